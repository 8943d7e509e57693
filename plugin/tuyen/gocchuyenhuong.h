#pragma once
// The route's horizontal-curve table rebuilt from the centre line drawn on the
// plan: one entry per curve piece with the data stored on it, then one per
// vertex where two straight pieces meet, with radius 0 and the deflection
// angle there. The table's earlier entries are replaced.
void laygocchuyenhuongduavaobonho();
// After the centre line's curves, numbers or start changed: when its pieces
// make one route (kiemtratimtuyenlien, the box with baoLoi), every piece's
// chainage is worked out again and the curve table rebuilt from them, so the
// table, the profile and the plan read the curves as drawn; rows of the
// table the rebuild replaces by others (added with tcn, changed with scn)
// are named on the command line. false, with nothing changed, when they do
// not make one route.
bool capnhattimtuyen(bool baoLoi);
