#pragma once
// Station lines moved or copied in another CAD program, which carries a
// line's extended data with it: its "TRACNGANG" point then names a place the
// line does not stand on, and its other marks a station it is not.
#include <cstdint>
#include <optional>
#include <vector>

#include "cad/types.h"
#include "duan/giuthietke.h"
#include "text/str.h"

// The lines of one cutting of the sections, taken one by one.
class VachDoiCho {
public:
    // A line whose "TRACNGANG" point lies more than 1 cm from the line
    // (motCm) stands for the station where it crosses the centre line: its
    // point and chainage are written there (as cc takes a picked point; kind
    // and name kept, a cc line placed at a point from now on), and the
    // station it was placed for is cut there. False when it crosses no piece
    // of the centre line: the line stays as it is and is left out of the
    // sections. Other lines are left alone.
    bool cat(lv::cad::ObjectId vach);
    // Once every line is read (vach[j] the line of new station j of the
    // list, carrying number so[j], 0 for none or one that cannot be read; cu
    // the old stations): a moved line whose number no other line carries is
    // its station moved, keeps its number and is named where its design is
    // kept. So is one without a number, or whose number is not believed,
    // where what it carried surely names its old station
    // (lv::duan::tramCuaVachDoi): truoc[j] names that station. Any other,
    // and one whose number another line carries too (a copy), is a new
    // station: its number and the station a staking kept on it go (so[j] and
    // truoc[j] cleared), and it is named by bao().
    void tachBanSao(const std::vector<lv::cad::ObjectId>& vach, std::vector<std::uint32_t>& so,
                    std::vector<std::optional<lv::duan::TramGiu>>& truoc, const std::vector<lv::duan::TramGhep>& cu);
    // The notices of the copies and of the lines left out.
    void bao() const;

private:
    struct Thanh {
        lv::cad::ObjectId id;
        double s = 0, e = 0;
    };
    const std::vector<Thanh>& cacThanh();
    // Each line of vach as it was read: the chainage and name its data
    // carried (a moved line's before it was cut where it stands), its number.
    std::vector<lv::duan::TramGhep> vachDaDoc(const std::vector<lv::cad::ObjectId>& vach,
                                              const std::vector<std::uint32_t>& so) const;

    struct Doi {
        lv::cad::ObjectId id;
        lv::Str ten;      // as the notices name it (lv::duan::tenTram)
        double lyTrinhCu; // the chainage its data carried before it was cut where it stands
    };

    bool daDocThanh_ = false;
    std::vector<Thanh> thanh_;          // the centre line's pieces, read at the first moved line
    std::vector<Doi> doi_;              // the moved lines cut, in order
    std::vector<lv::Str> daDoi_, boRa_; // as the notices name them (lv::duan::tenTram)
};
