#pragma once
// Station lines moved or copied in another CAD program, which carries a
// line's extended data with it: its "TRACNGANG" point then names a place the
// line does not stand on, and its other marks a station it is not.
#include <vector>

#include "cad/types.h"
#include "text/str.h"

// The lines of one cutting of the sections, taken one by one.
class VachDoiCho {
public:
    // A line whose "TRACNGANG" point lies more than 1 cm from the line
    // (motCm) stands for the station where it crosses the centre line: its
    // point and chainage are written there (as cc takes a picked point; kind
    // and name kept, a cc line placed at a point from now on) and the marks
    // of the station it was copied from go (its number, the station a
    // staking kept, where its section was cut), so that it is cut as a new
    // station. False when it crosses no piece of the centre line: the line
    // stays as it is and is left out of the sections. Other lines are left
    // alone. Each line so found is named by bao().
    bool cat(lv::cad::ObjectId vach);
    // The notices of the lines moved and of those left out.
    void bao() const;

private:
    struct Thanh {
        lv::cad::ObjectId id;
        double s = 0, e = 0;
    };
    const std::vector<Thanh>& cacThanh();

    bool daDocThanh_ = false;
    std::vector<Thanh> thanh_;          // the centre line's pieces, read at the first moved line
    std::vector<lv::Str> daDoi_, boRa_; // as the notices name them (lv::duan::tenTram)
};
