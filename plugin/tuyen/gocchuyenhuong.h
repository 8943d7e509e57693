#pragma once
// The route's horizontal-curve table rebuilt from the centre line drawn on the
// plan: one entry per curve piece with the data stored on it, then one per
// vertex where two straight pieces meet, with radius 0 and the deflection
// angle there. The table's earlier entries are replaced.
void laygocchuyenhuongduavaobonho();
