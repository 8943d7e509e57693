#pragma once
// The station-range object of the quantity and editing commands. Its datum
// computation is also used without the dialog after natural ground has been
// brought in from elsewhere.
class hthotroluachotuden {
public:
    // Datum of stations tu..den (den lowered to the station count) = the
    // natural level at the centre line minus sau, written "%0.3f".
    void tinhmucsosanh(int tu, int den, double sau);
};
