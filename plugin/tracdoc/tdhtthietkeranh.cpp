/*
 * Keeps the bottom points of the two roadside ditches as parallel arrays of chainage, level and
 * type in the shared route record. The public commands only choose a side; tao, sua and xoa do the
 * work through ben, which binds the side's arrays. Chainage and level pass through the dialog as
 * one line of text, which is parsed back after OK and stored only when the parse succeeds. Changed
 * lists are followed by a redraw of the profile.
 */
#include "tdhtthietkeranh.h"

#include "banghi.h"
#include "hthotroluachon1o.h"
#include "text/format.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// One side's ditch points in the route record.
struct Ranh {
    // The members are references, so writing through a Ranh changes the route record itself, even
    // when the Ranh is const. The same index in the three arrays describes one point.
    int& so;
    std::array<float, CData::kSoDiemRanh>& lytrinh;
    std::array<float, CData::kSoDiemRanh>& caodo;
    std::array<int, CData::kSoDiemRanh>& kieu;
};

Ranh ben(CData& d, bool trai) {
    return trai ? Ranh{d.soranhtraitd, d.lytrinhranhtrai, d.caodoranhtrai, d.kieuranhtrai}
                : Ranh{d.soranhphaitd, d.lytrinhranhphai, d.caodoranhphai, d.kieuranhphai};
}

const char* const kTieuDe = "Nhaäp Lyù Trình Vaø Cao Ñoä Raõnh";
const char* const kTieuDeCot = "Lyù Trình    Cao Ñoä";

// Markers on the side's points, then the pick's window.
bool chonCuaSo(bool trai, const char* loiNhac, ToaDoTracDoc::CuaSo& w) {
    chuanBiMucSoSanh();
    CData& d = layCData();
    const Ranh r = ben(d, trai);
    const ToaDoTracDoc td(d);
    td.veDanhDau(r.so, r.lytrinh.data(), r.caodo.data());
    lv::cad::Point3d p;
    // On a failed pick w is left untouched, so callers must use it only after true.
    if (!chonDiemTrenTracDoc(Str(loiNhac), p)) return false;
    w = td.cuaSo(p.x);
    return true;
}

} // namespace

tdhtthietkeranh::tdhtthietkeranh() : thietkeranhtracdoc(kertavo::KieuThietKeRanh::trinhCam()) {}

void tdhtthietkeranh::taosuaranhtrai_td() { tao(true); }
void tdhtthietkeranh::suaranhtrai_td() { sua(true); }
void tdhtthietkeranh::xoaranhtrai_td() { xoa(true); }
void tdhtthietkeranh::taosuaranhphai_td() { tao(false); }
void tdhtthietkeranh::suaranhphai_td() { sua(false); }
void tdhtthietkeranh::xoaranhphai_td() { xoa(false); }

void tdhtthietkeranh::tao(bool trai) {
    chuanBiMucSoSanh();
    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(
            Str(trai ? "\nChọn vị trí rãnh trái trên trắc dọc :  " : "\nChọn vị trí rãnh phải trên trắc dọc :  "), p))
        return;
    CData& d = layCData();
    const ToaDoTracDoc td(d);
    // The chainage has to be known first: the level of the pick depends on the datum in force
    // there.
    const float c = td.lytrinh(p.x);
    // A pick at chainage 125.5 and level 12.34 gives "125.500     12.340", which the user can
    // correct before OK.
    chuoiranh = lv::format("%.3f     %.3f", c, td.caodo(p.y, td.mss(c)));
    dongtieude = Str(kTieuDe);
    tieudecot = Str(kTieuDeCot);
    if (DoModal() != lv::ui::IdOk) return;
    double lt = 0, gt = 0;
    Str conlai;
    // A result other than 1 drops the input before the list is touched.
    if (layCDocData().phantichchuoilytrinh(chuoiranh, lt, gt, conlai) != 1) return;
    const Ranh r = ben(d, trai);
    // Slot 0 is unused, so an array of 5 slots would take 4 points. Testing before the increment
    // keeps both the count and the index within the arrays.
    if (r.so >= CData::kSoDiemRanh - 1) {
        lv::ui::messageBox(lv::format("Rãnh %s đã đủ %d điểm: không thêm được điểm mới.", trai ? "trái" : "phải",
                                      CData::kSoDiemRanh - 1));
        return;
    }
    // The new point goes to the end of the list, whatever its chainage; the list is not sorted
    // here.
    const size_t n = z(++r.so);
    r.lytrinh[n] = static_cast<float>(lt);
    r.caodo[n] = static_cast<float>(gt);
    r.kieu[n] = thietketieptuc;
    veLaiTracDoc();
}

void tdhtthietkeranh::sua(bool trai) {
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(trai,
                   trai ? "\nChọn vị trí rãnh trái trên trắc dọc để sửa :  "
                        : "\nChọn vị trí rãnh phải trên trắc dọc để sửa :  ",
                   w))
        return;
    const Ranh r = ben(layCData(), trai);
    for (int k = 1; k <= r.so; ++k) {
        if (!w.chua(r.lytrinh[z(k)])) continue;
        dongtieude = Str(kTieuDe);
        tieudecot = Str(kTieuDeCot);
        chuoiranh = lv::format("%.3f     %.3f", r.lytrinh[z(k)], r.caodo[z(k)]);
        thietketieptuc = r.kieu[z(k)];
        // Cancel does not end the command: the next point within the same window is offered
        // instead. This is how a point close behind another can be reached. Text that fails to
        // parse also moves on, and the first stored edit ends the search.
        if (DoModal() != lv::ui::IdOk) continue;
        double lt = 0, gt = 0;
        Str conlai;
        if (layCDocData().phantichchuoilytrinh(chuoiranh, lt, gt, conlai) != 1) continue;
        r.lytrinh[z(k)] = static_cast<float>(lt);
        r.caodo[z(k)] = static_cast<float>(gt);
        r.kieu[z(k)] = thietketieptuc;
        veLaiTracDoc();
        return;
    }
}

// Removes the first point in list order that lies within the window, without a question; a pick
// that meets no point changes nothing.
void tdhtthietkeranh::xoa(bool trai) {
    ToaDoTracDoc::CuaSo w;
    if (!chonCuaSo(trai,
                   trai ? "\nChọn vị trí rãnh trái trên trắc dọc để xóa :  "
                        : "\nChọn vị trí rãnh phải trên trắc dọc để xóa :  ",
                   w))
        return;
    const Ranh r = ben(layCData(), trai);
    for (int k = 1; k <= r.so; ++k) {
        if (!w.chua(r.lytrinh[z(k)])) continue;
        // The three arrays must move together, or levels would end up at other chainages. Deleting
        // point 2 of 4 copies 3 to 2 and 4 to 3; the old slot 4 keeps its data but falls outside
        // the count.
        for (int j = k; j < r.so; ++j) {
            r.lytrinh[z(j)] = r.lytrinh[z(j + 1)];
            r.caodo[z(j)] = r.caodo[z(j + 1)];
            r.kieu[z(j)] = r.kieu[z(j + 1)];
        }
        --r.so;
        veLaiTracDoc();
        return;
    }
}
