// The profile sheet: its settings exchanged with the route record and dialog
// 131, the start point, then the band table, the ruler, the datum labels,
// the natural and design lines, the curve band, the ditches and the culvert,
// each item above the table drawn once per datum segment it lies in.
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "banghi.h"
#include "cad/host.h"
#include "httracdocthongso.h"
#include "khelop.h"
#include "khoiluong/tramtrentuyen.h"
#include "lenh.h"
#include "mohopthoai.h"
#include "text/format.h"
#include "tracdoc/nhanduongcong.h"
#include "tshethongtd.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Redraws a route's longitudinal profile: settings go from CData into the sheet object, may be
// edited in a dialog, are written back, and are then turned into lines and texts. vetracdoc_td
// fixes the order, settling settings, start point and scales before it calls tinhtoantd and
// xoatracdoc. veBang must draw first, because it fills daydongbang, from which Khung finds the
// rows for the methods that follow. Khung also holds the chainage and level scaling they share.
// Record arrays and point lists are read from index 1, the sheet's own row arrays from 0.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

// Where the sheet puts chainages and levels, and its rows.
struct Khung {
    // Khung holds references and is built on the stack by each drawing method, so it must not
    // outlive the sheet or the record it was made from.
    const httracdocthongso& p;
    const CData& d;
    double x0, y0;

    // Metres become millimetres, then are divided by the scale. With an origin of -10 and a scale
    // of 1000, chainage 90 lands at x0 + 100.
    double X(double ch) const { return x0 + (ch - p.gocxtd) * 1000.0 / p.tylextd; }
    // A level is measured from its segment's datum mss, which itself lies on y0, the top edge of
    // the table. Level 12.5 over datum 10 at scale 100 gives 2500 / 100 = 25 above y0.
    double Y(float caodo, float mss) const {
        const float h = (caodo - mss) * 1000.0f;
        return y0 + static_cast<double>(h) / p.tyleytd;
    }
    int H(int k) const { return d.caodongbang[z(k)]; }
    // A height below 1 hides the row. Callers test this before writing into a row, since a hidden
    // one has no space of its own.
    bool hien(int k) const { return H(k) >= 1; }
    // Depth from the table top to the bottom of row k, with row 0 standing for the top edge
    // itself. The values are valid only after veBang has filled daydongbang for the current
    // heights.
    double D(int k) const { return k == 0 ? 0.0 : static_cast<double>(p.daydongbang[z(k - 1)]); }
    // The top of row k is the bottom of row k - 1. This holds under a hidden row too, because that
    // row repeats the depth of the one above it.
    double tren(int k) const { return y0 - D(k - 1); }
    double duoi(int k) const { return y0 - D(k); }
    double giua(int k) const { return y0 - (D(k - 1) + D(k)) / 2; }
    const Str& lop(int slot) const { return d.tenlayer[z(slot)]; }

    // Calls lam(a, b, mss) for each datum segment [a, b] of the merged datum list.
    template <class F>
    void moiDoanMss(F&& lam) const {
        // Point k opens a segment and supplies its datum; point k + 1 closes it. The last point
        // therefore only ends a segment, and a list with fewer than two points draws nothing.
        for (int k = 1; k < d.sodanhsachgop; ++k)
            lam(d.danhsachgop_x[z(k)], d.danhsachgop_x[z(k + 1)], d.danhsachgop_y[z(k)]);
    }
};

// Both ends count as inside, so an item exactly on a datum boundary is drawn in both neighbouring
// segments, once against each datum. A line piece needs both of its ends in one segment, so the
// lists need a point on the boundary for the line to reach it from both sides.
bool trong(double x, double a, double b) { return a <= x && x <= b; }

// The sheet's settings paired with the route record's fields: f(member,
// field), one list for taking them from the record and giving them back.
template <class S, class D, class F>
void capCData(S& s, D& d, F&& f) {
    // A setting added to the sheet has to be listed here to be loaded and saved. The switches
    // hienthongso, chondiembatdau and baotramngoaituyen are not in the list, so loading the record
    // leaves the caller's choice for them alone.
    f(s.maxghichu, d.maxghichu);
    f(s.rongghichu, d.rongghichu);
    for (int k = 1; k <= httracdocthongso::kSoDong; ++k) {
        // The sheet keeps row k at index k - 1, the record at index k. The shift is made here once
        // for both directions.
        f(s.tendongbang[z(k - 1)], d.tendongbang[z(k)]);
        f(s.caodongbang[z(k - 1)], d.caodongbang[z(k)]);
    }
    f(s.tylextd, d.tylextd);
    f(s.tyleytd, d.tyleytd);
    f(s.gocxtd, d.gocxtd);
    f(s.gocytd, d.gocytd);
    f(s.lytrinhtuongdoi, d.lytrinhtuongdoi);
    f(s.soletd, d.soletd);
    f(s.vehieucd, d.vehieucd);
    f(s.kchieucdtktn, d.kchieucdtktn);
    f(s.veranhtrai, d.veranhtrai);
    f(s.veranhphai, d.veranhphai);
    f(s.caothuocdong, d.caothuocdong);
    f(s.tnvetaitim, d.tnvetaitim);
    f(s.vecongdoc, d.vecongdoc);
    f(s.caochutracdoc, d.caochutracdoc);
}

using P = httracdocthongso;

} // namespace

httracdocthongso::httracdocthongso() = default;

// The record is const here and the sheet is the target. The cast to the member's own type lets the
// two sides of a pair differ in type.
void httracdocthongso::laytucdata(const CData& d) {
    capCData(*this, d, [](auto& thanhvien, const auto& truong) {
        thanhvien = static_cast<std::remove_cvref_t<decltype(thanhvien)>>(truong);
    });
}

// The same list with the roles turned round: the sheet is const, and each value is cast to the
// type of the record's field.
void httracdocthongso::ghivaocdata(CData& d) const {
    capCData(*this, d, [](const auto& thanhvien, auto& truong) {
        truong = static_cast<std::remove_cvref_t<decltype(truong)>>(thanhvien);
    });
}

// The dialog is tied to the sheet's members, not to the record. The caller decides from the
// returned id whether the edited values are written back or replaced by the stored ones.
int httracdocthongso::DoModal() {
    kertavo::tshethongtd dlg(kertavo::tshethongtd::BoTri::PlugIn);
    const bool ok = kertavo::moVoiBanGhi(dlg, [&](auto&& ghep) {
        ghep(dlg.maxghichu, maxghichu);
        ghep(dlg.rongghichu, rongghichu);
        for (int k = 1; k <= kSoDong; ++k) {
            // The dialog numbers its rows from 1 like the record, so the members are again reached
            // with k - 1.
            ghep(dlg.textghichu[z(k)], tendongbang[z(k - 1)]);
            ghep(dlg.caohang[z(k)], caodongbang[z(k - 1)]);
        }
        ghep(dlg.tylex, tylextd);
        ghep(dlg.tyley, tyleytd);
        ghep(dlg.toadogocx, gocxtd);
        ghep(dlg.toadogocy, gocytd);
        ghep(dlg.sole, soletd);
        ghep(dlg.vehieucaodo, vehieucd);
        ghep(dlg.khoangcachvehieu, kchieucdtktn);
        ghep(dlg.chieucaothuocdung, caothuocdong);
        ghep(dlg.veranhtrai, veranhtrai);
        ghep(dlg.veranhphai, veranhphai);
        ghep(dlg.tunhientaitimkhaosat, tnvetaitim);
        ghep(dlg.vecongdoc, vecongdoc);
        ghep(dlg.lytrinhtuongdoi, lytrinhtuongdoi);
        ghep(dlg.caochu, caochutracdoc);
    });
    return ok ? lv::ui::IdOk : lv::ui::IdCancel;
}

// A new route's sheet begins 10 m before chainage 0. A route whose first
// station lies elsewhere (a start chainage of Km2+350, say) is offered a sheet
// that begins 10 m before that station instead of a band empty up to it; so
// is one whose stored origin lies after its first station (the start moved
// back after a first profile), which would draw the first stations left of
// the sheet.
void httracdocthongso::deNghiGocLyTrinh(const CDocData& doc) {
    // Without stations there is no first chainage to measure from, and the stored origin stays.
    if (doc.sotracngang < 1) return;
    const double dau = lytrinhCoc(doc, 1);
    // An origin equal to the new-route value counts as not yet chosen. With that value at -10 and
    // a first station at 2350, the offer is 2340. A stored origin of 500 with a first station at
    // 300 becomes 290, while a stored 200 is kept. A first station at 0 leaves -10 as it is.
    if (gocxtd == kGocLyTrinhMoi || gocxtd > dau) gocxtd = dau + kGocLyTrinhMoi;
}

// Runs the whole drawing. A caller that wants a silent redraw clears hienthongso and
// chondiembatdau first; the stored settings and the stored start point are then used.
void httracdocthongso::vetracdoc_td() {
    CData& d = layCData();
    const CDocData& doc = layCDocData();
    laytucdata(d);
    if (hienthongso) {
        // The proposed origin is put into the member before the dialog opens, so the user sees it
        // there. It reaches the record only through OK; on Cancel the reload from the record
        // discards it.
        deNghiGocLyTrinh(doc);
        // Cancel keeps the stored settings, and the sheet is drawn with them.
        if (DoModal() == lv::ui::IdOk) ghivaocdata(d);
        else laytucdata(d);
    }
    if (chondiembatdau) {
        lv::cad::Point3d p;
        // A cancelled pick ends the command before xoatracdoc is called. Settings confirmed in the
        // dialog have already been written to the record by then.
        if (lv::cad::input().getPoint(Str("\nChọn điểm bắt đầu vẽ trắc dọc : "), p) != lv::cad::InputStatus::Normal)
            throw DungLenh{};
        // The point is stored as float and read back from the record below, so this drawing and a
        // later one from the stored point use the same rounded position.
        d.diembatdauvetd_x = static_cast<float>(p.x);
        d.diembatdauvetd_y = static_cast<float>(p.y);
    }
    // A sheet needs both scales: a zero scale would put every item at infinity.
    if (!(tylextd > 0) || !(tyleytd > 0)) {
        // The test is written as "not greater than 0", which also catches a scale that is not a
        // number. It comes before xoatracdoc.
        lv::ui::messageBox(Str("Tỷ lệ trắc dọc phải lớn hơn 0."));
        return;
    }
    const double x0 = d.diembatdauvetd_x, y0 = d.diembatdauvetd_y;
    // Called only once settings and start point are final, since the drawing steps below take both
    // as fixed.
    tinhtoantd();
    xoatracdoc();
    // Has to precede the other drawing calls: they place their rows from the depths stored here.
    veBang(x0, y0, d);
    veTuNhienThietKe(x0, y0, d, doc);
    veDuongCong(x0, y0, d, doc);
    veThietKe(x0, y0, d, doc);
    veRanh(x0, y0, d, doc, true);
    veRanh(x0, y0, d, doc, false);
    if (vecongdoc) veCongDoc(x0, y0, d, doc);
    if (baotramngoaituyen) baoTramNgoaiTuyen(tramTrenTuyen(doc), true);
}

// The band table, the level ruler and the datum labels.
void httracdocthongso::veBang(double x0, double y0, const CData& d) {
    const double h = caochutracdoc;
    const Str& l54 = d.tenlayer[kLopDuongKhungTd];
    const Str& l55 = d.tenlayer[kLopTextGhiChuTd];
    double m = 0;
    P::veraLineEntity(x0 - 5, y0, x0 + maxghichu, y0, l54);
    for (int k = 1; k <= kSoDong; ++k) {
        const int H = d.caodongbang[z(k)];
        if (H >= 1) {
            // m is the running depth below y0. Heights 10, 0 and 15 put the bottom of row 1 at 10
            // and of row 3 at 25, with the number of row 3 centred at 25 - 7.5 = 17.5 below y0.
            m += H;
            P::veraLineEntity(x0 - 5, y0 - m, x0 + maxghichu, y0 - m, l54);
            P::TextTN0CenterMid(x0 - 2.5, y0 - m + H / 2.0, h, lv::format("%d", k), l55);
        }
        // Stored for hidden rows as well, with the depth unchanged. Left out, a hidden row would
        // keep an old depth and shift the top of the row after it.
        daydongbang[z(k - 1)] = static_cast<float>(m);
    }
    P::veraLineEntity(x0 - 5.5, y0, x0 - 5.5, y0 - m, l54);
    P::veraLineEntity(x0, y0, x0, y0 - m, l54);

    // The depth starts again from 0 for the heading column, which is rongghichu wide and ends at
    // x0.
    m = 0;
    P::veraLineEntity(x0 - rongghichu, y0, x0, y0, l54);
    for (int k = 1; k <= kSoDong; ++k) {
        const int H = d.caodongbang[z(k)];
        if (H < 1) continue;
        m += H;
        P::veraLineEntity(x0 - rongghichu, y0 - m, x0, y0 - m, l54);
        P::TextTN0MidLeft(x0 - rongghichu + 3, y0 - m + H / 2.0, 1.25 * h, d.tendongbang[z(k)], l55);
    }
    P::veraLineEntity(x0 - rongghichu, y0, x0 - rongghichu, y0 - m, l54);

    // Each ruler step is 10 drawing units high, whatever the scale.
    for (int k = 1; k <= caothuocdong; ++k) {
        const double a = y0 + 10.0 * (k - 1), b = y0 + 10.0 * k;
        for (double x : {x0 - 2, x0, x0 - 1}) P::veraLineEntity(x, a, x, b, l54);
        P::veraLineEntity(x0 - 2, b, x0, b, l54);
        P::veraLineEntity(x0 - 2, a, x0, a, l54);
        // The label belongs to the top of its step. With gocytd 5 and scale 100, step 3 reads 5 +
        // 10 * 3 * 100 / 1000 = 8.00. The ruler counts from gocytd, whereas the profile lines use
        // the datum of their own segment, given by the MSS labels below.
        P::TextTN0BottomRight(x0 - 4, b, h, lv::format("%.2f", gocytd + 10.0 * k * tyleytd / 1000.0), l55);
    }
    const Khung K{*this, d, x0, y0};
    // One label at the start of each datum segment. The last list point gets none because no
    // segment starts there.
    for (int k = 1; k < d.sodanhsachgop; ++k)
        P::TextTN0BottomRight(K.X(d.danhsachgop_x[z(k)]) - 2, y0 + 2, h, lv::format("MSS: %.2f", d.danhsachgop_y[z(k)]),
                              l55);
}

// Rows 11 to 16, the natural line and the design line.
void httracdocthongso::veTuNhienThietKe(double x0, double y0, const CData& d, const CDocData& doc) {
    const Khung K{*this, d, x0, y0};
    const double h = caochutracdoc;
    const Str& l56 = K.lop(kLopTextThietKeTd);
    const Str& l57 = K.lop(kLopKhungThietKeTd);
    const DanhSachTracDoc& tn = dstunhien;

    if (K.hien(14)) {
        for (int i = 1; i < tn.so; ++i) {
            const double dd = tn.x[z(i + 1)] - tn.x[z(i)];
            // Points 0.02 or less apart get no distance text, as there is no room for it. Their
            // dividing lines are still drawn by the loop below.
            if (dd > 0.02)
                P::TextTN0CenterMid(K.X((tn.x[z(i)] + tn.x[z(i + 1)]) / 2), K.duoi(14) + K.H(14) / 2.0, h,
                                    doc.doichuoibo0(soletd, dd), l56);
        }
        for (int i = 1; i <= tn.so; ++i)
            P::veraLineEntity(K.X(tn.x[z(i)]), K.tren(14), K.X(tn.x[z(i)]), K.duoi(14), l57);
    }
    if (K.hien(16))
        for (int i = 1; i <= d.sococtd; ++i)
            P::TextTN0CenterMid(K.X(d.lytrinhcoctd[z(i)]), K.duoi(16) + K.H(16) / 2.0, h, d.tencoctd[z(i)], l56);
    if (K.hien(13))
        for (int i = 1; i <= tn.so; ++i)
            P::TextTN90CenterMid(K.X(tn.x[z(i)]), K.giua(13), h, doc.doichuoi(soletd, tn.y[z(i)]), l56);
    if (K.hien(15))
        for (int i = 1; i <= tn.so; ++i) {
            double v = tn.x[z(i)];
            // With relative chainages the text shows the metres past the kilometre, and km is
            // dropped. The position still uses the full chainage, so only the wording changes.
            if (lytrinhtuongdoi) {
                int km = 0;
                v = doc.doilytrinhrakm(v, km);
            }
            P::TextTN90CenterMid(K.X(tn.x[z(i)]), K.giua(15), h, doc.doichuoi(soletd, v), l56);
        }

    // The natural line and its leaders, per datum segment.
    const DanhSachTracDoc& tnm = dstunhienmss;
    // Piece i joins points i and i + 1 and is drawn only where both lie in the same segment, since
    // one datum has to serve both ends.
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < tnm.so; ++i)
            if (trong(tnm.x[z(i)], a, b) && trong(tnm.x[z(i + 1)], a, b))
                P::veraLineEntity(K.X(tnm.x[z(i)]), K.Y(tnm.y[z(i)], mss), K.X(tnm.x[z(i + 1)]),
                                  K.Y(tnm.y[z(i + 1)], mss), K.lop(kLopDuongTuNhienTd));
    });
    // Leaders drop from the line to y0, where they meet the table.
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i <= tnm.so; ++i)
            if (trong(tnm.x[z(i)], a, b))
                P::veraLineEntity(K.X(tnm.x[z(i)]), K.Y(tnm.y[z(i)], mss), K.X(tnm.x[z(i)]), y0,
                                  K.lop(kLopDongTuNhienTd));
    });

    if (K.hien(12))
        for (int i = 1; i <= dsthietketaitn.so; ++i)
            P::TextTN90CenterMid(K.X(dsthietketaitn.x[z(i)]), K.giua(12), h,
                                 doc.doichuoi(soletd, dsthietketaitn.y[z(i)]), l56);

    if (K.hien(11)) {
        const DanhSachTracDoc& td = dsdinhtiepdau;
        // H is an int, so H / 2 is a whole number: a row 15 high puts ym at 7 above its bottom.
        const double tren = K.tren(11), duoi = K.duoi(11), ym = duoi + K.H(11) / 2;
        for (int i = 1; i < td.so; ++i) {
            const double a = td.x[z(i)], b = td.x[z(i + 1)], dx = b - a;
            P::veraLineEntity(K.X(a), tren, K.X(a), duoi, l57);
            P::veraLineEntity(K.X(b), tren, K.X(b), duoi, l57);
            // kieu at point i describes the piece from i to i + 1: 0 is a straight grade, other
            // values a vertical curve.
            const int kieu = td.kieu[z(i)];
            if (kieu == 0) {
                // Two points at one chainage have no length, and the grade would divide by zero.
                if (a == b) continue;
                // Rising from 12 to 13.5 over 100 m gives 1.5. The sign is dropped in the text,
                // because the direction of the diagonal shows it.
                const double g = (td.y[z(i + 1)] - td.y[z(i)]) / dx * 100.0;
                const Str sg = doc.doichuoi(soletd, std::fabs(g)), sl = doc.doichuoi(soletd, std::fabs(dx));
                // The diagonal climbs from bottom left to top right. At one third it is still low,
                // so the grade fits above it; at two thirds it is high, so the length fits below.
                if (td.y[z(i + 1)] > td.y[z(i)]) {
                    P::TextTN0CenterMid(K.X(a + dx / 3), ym + h, h, sg, l56);
                    P::TextTN0CenterMid(K.X(a + 2 * dx / 3), ym - h, h, sl, l56);
                    P::veraLineEntity(K.X(a), duoi, K.X(b), tren, l57);
                } else if (td.y[z(i)] > td.y[z(i + 1)]) {
                    // Downhill is the mirror image: the texts change thirds so that they again
                    // keep off the diagonal.
                    P::TextTN0CenterMid(K.X(a + 2 * dx / 3), ym + h, h, sg, l56);
                    P::TextTN0CenterMid(K.X(a + dx / 3), ym - h, h, sl, l56);
                    P::veraLineEntity(K.X(a), tren, K.X(b), duoi, l57);
                } else {
                    // With equal levels the line runs along the middle, so both texts can be
                    // centred, one above and one below.
                    P::TextTN0CenterMid(K.X(a + dx / 2), ym + h, h, sg, l56);
                    P::TextTN0CenterMid(K.X(a + dx / 2), ym - h, h, sl, l56);
                    P::veraLineEntity(K.X(a), ym, K.X(b), ym, l57);
                }
                continue;
            }
            const double xm = K.X((a + b) / 2);
            // Looks up the design vertex strictly between the two curve ends to get its radius and
            // tangent. The first and last vertices are left out, since a curve needs a grade on
            // either side.
            for (int j = 2; j < d.sodinhtk; ++j) {
                if (!(a < d.lytrinhtk[z(j)] && d.lytrinhtk[z(j)] < b)) continue;
                const float R = d.bankinhdcdung[z(j)], T = d.tiepcudcdung[z(j)];
                // A short tangent means a narrow cell, so R and T go on two lines. From 25 upwards
                // they share one line in the middle.
                if (T < 25) {
                    const Str sr = lv::format("R=%.2f", R), st = lv::format("T=%.2f", T);
                    if (kieu == 1) {
                        P::TextTN0CenterMid(xm, ym + h, h, sr, l56);
                        P::TextTN0CenterMid(xm, ym - 0.8 * h, h, st, l56);
                    } else {
                        P::TextTN0CenterMid(xm, ym + 0.8 * h, h, st, l56);
                        P::TextTN0CenterMid(xm, ym - h, h, sr, l56);
                    }
                } else {
                    P::TextTN0CenterMid(xm, ym, h, lv::format("R=%.2f T=%.2f", R, T), l56);
                }
            }
            // The spline through three points dips to the row's bottom for kind 1 and rises to its
            // top for any other curve kind.
            if (kieu == 1) P::veraSplineEntity(K.X(a), tren, xm, duoi, K.X(b), tren, l57);
            else P::veraSplineEntity(K.X(a), duoi, xm, tren, K.X(b), duoi, l57);
        }
    }
}

// Row 18 and the curve band (drawn between the grade row and the design line).
void httracdocthongso::veDuongCong(double x0, double y0, const CData& d, const CDocData& doc) {
    const Khung K{*this, d, x0, y0};
    if (!K.hien(18)) return;
    const double h = caochutracdoc;
    const Str& l56 = K.lop(kLopTextThietKeTd);
    const Str& l57 = K.lop(kLopKhungThietKeTd);
    const double giua = K.giua(18), tren = K.tren(18), duoi = K.duoi(18);
    const auto& tg = doc.tduongcong;
    for (int c = 1; c <= d.soduongcongnam; ++c) {
        // The computed curve middle is used where giuacong has an entry for this curve. Otherwise
        // the chainage of the bisector from the record stands in.
        const double xm = K.X(z(c) < giuacong.size() ? giuacong[z(c)] : double(d.dc_lytrinhphangiac[z(c)]));
        const float goc = doc.doidophutgiaysangradian(d.dc_goc[z(c)]);
        // The angle is kept as text. For a negative one the leading sign is cut off, so the label
        // shows its size.
        const Str a = goc > 0 ? d.dc_goc[z(c)] : d.dc_goc[z(c)].mid(1);
        const float R = d.dc_bankinh[z(c)];
        // A radius this small means a bend without a curve. It has no curve elements to list, so
        // only the angle is written.
        if (R <= 0.01f) {
            P::TextTN0CenterMid(xm, goc < 0 ? giua + 2 : giua - 3, h, lv::format("I=%s", a), l56);
            continue;
        }
        const auto [ti, tw, tp] =
            lv::tracdoc::nhanDuongCong<double>(d, z(c), a, tg, [&](float v) { return doc.doichuoibo0(soletd, v); });
        const bool duong = goc > 0;
        // The three lines sit 0.6 to 0.8 lower for a positive angle than for a negative one.
        P::TextTN0CenterMid(xm, giua + (duong ? 1.6 : 2.4), h, ti, l56);
        P::TextTN0CenterMid(xm, giua + (duong ? -1.0 : -0.4), h, tw, l56);
        P::TextTN0CenterMid(xm, giua + (duong ? -3.8 : -3.2), h, tp, l56);
    }
    const DanhSachTracDoc& ds = dsduongcongnam;
    if (ds.so <= 1) return;
    for (int i = 1; i < ds.so; ++i) {
        const double a = ds.x[z(i)], b = ds.x[z(i + 1)];
        const double xa = K.X(a), xb = K.X(b);
        // kieu again belongs to the piece from i to i + 1. A kind not handled here draws nothing.
        switch (ds.kieu[z(i)]) {
            case 0:
                P::veraLineEntity(xa, giua, xb, giua, l57);
                P::TextTN0CenterMid(K.X((a + b) / 2), giua + 2, h, lv::format("L=%0.2f", b - a), l56);
                break;
            case 1:
            case 2: {
                // s points from the row's edge into the row: up from the bottom for kind 1, down
                // from the top for kind 2. The long side thus runs one unit inside the edge, with
                // a cut corner of one unit at each end. With the bottom at -40 the corners go from
                // -38 to -39.
                const double s = ds.kieu[z(i)] == 1 ? 1 : -1;
                const double bien = ds.kieu[z(i)] == 1 ? duoi : tren;
                P::veraLineEntity(xa, giua, xa, bien + 2 * s, l57);
                P::veraLineEntity(xa, bien + 2 * s, xa + 1, bien + s, l57);
                P::veraLineEntity(xa + 1, bien + s, xb - 1, bien + s, l57);
                P::veraLineEntity(xb - 1, bien + s, xb, bien + 2 * s, l57);
                P::veraLineEntity(xb, bien + 2 * s, xb, giua, l57);
                break;
            }
            case 3:
            case 4: {
                // A bend without length is a notch at the start point alone: 1.8 to either side
                // and 4 high, upwards for kind 3 and downwards for kind 4.
                const double dy = ds.kieu[z(i)] == 4 ? -4 : 4;
                P::veraLineEntity(xa - 1.8, giua, xa, giua + dy, l57);
                P::veraLineEntity(xa, giua + dy, xa + 1.8, giua, l57);
                break;
            }
            default: break;
        }
    }
}

// The straight grade line with its leaders, the vertical-curve ends, the grade
// point markers, the design line and the design-minus-natural labels.
void httracdocthongso::veThietKe(double x0, double y0, const CData& d, const CDocData& doc) {
    const Khung K{*this, d, x0, y0};
    const Str& l60 = K.lop(kLopThietKePhuTd);
    const Str& l61 = K.lop(kLopDongThietKeTd);
    const DanhSachTracDoc& m = dsthietkemss;
    const DanhSachTracDoc& td = dsdinhtiepdau;
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < m.so; ++i)
            if (trong(m.x[z(i)], a, b) && trong(m.x[z(i + 1)], a, b))
                P::veraLineEntity(K.X(m.x[z(i)]), K.Y(m.y[z(i)], mss), K.X(m.x[z(i + 1)]), K.Y(m.y[z(i + 1)], mss),
                                  l60);
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i <= m.so; ++i)
            if (trong(m.x[z(i)], a, b)) P::veraLineEntity(K.X(m.x[z(i)]), K.Y(m.y[z(i)], mss), K.X(m.x[z(i)]), y0, l61);
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < td.so; ++i) {
            // The start of the curve picks the segment, and both curve ends are then plotted
            // against that segment's datum.
            if (!trong(td.x[z(i)], a, b) || (td.kieu[z(i)] != 1 && td.kieu[z(i)] != 2)) continue;
            for (int e : {i, i + 1}) P::veraLineEntity(K.X(td.x[z(e)]), K.Y(td.y[z(e)], mss), K.X(td.x[z(e)]), y0, l61);
            for (int e : {i, i + 1}) P::veraCircleEntity(K.X(td.x[z(e)]), K.Y(td.y[z(e)], mss), 0.7, l60);
        }
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i <= m.so; ++i) {
            if (!trong(m.x[z(i)], a, b)) continue;
            const double px = K.X(m.x[z(i)]), q = K.Y(m.y[z(i)], mss);
            // A triangle 3 units wide and 3 high centred on the point, in drawing units, so it
            // keeps its size at any scale.
            P::veraLineEntity(px, q + 1.5, px + 1.5, q - 1.5, l60);
            P::veraLineEntity(px - 1.5, q - 1.5, px + 1.5, q - 1.5, l60);
            P::veraLineEntity(px - 1.5, q - 1.5, px, q + 1.5, l60);
        }
    });
    const DanhSachTracDoc& tk = dsthietke;
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < tk.so; ++i)
            if (trong(tk.x[z(i)], a, b) && trong(tk.x[z(i + 1)], a, b))
                P::veraLineEntity(K.X(tk.x[z(i)]), K.Y(tk.y[z(i)], mss), K.X(tk.x[z(i + 1)]), K.Y(tk.y[z(i + 1)], mss),
                                  K.lop(kLopThietKeChinhTd));
    });
    if (!vehieucd) return;
    const DanhSachTracDoc& tktn = dsthietketaitn;
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i <= tktn.so; ++i) {
            if (!trong(tktn.x[z(i)], a, b)) continue;
            for (int j = 1; j <= dstunhien.so; ++j) {
                // The chainages must be exactly equal, so a design point with no natural point at
                // the same value gets no label.
                if (dstunhien.x[z(j)] != tktn.x[z(i)]) continue;
                // Design minus natural: 12.5 over 12.0 gives 0.5, written kchieucdtktn above the
                // design line. A negative difference is written the same distance below it.
                const float v = tktn.y[z(i)] - dstunhien.y[z(j)];
                const double y = K.Y(tktn.y[z(i)], mss) + (v >= 0 ? kchieucdtktn : -kchieucdtktn);
                P::TextTN90CenterMid(K.X(tktn.x[z(i)]), y, caochutracdoc, doc.doichuoi(soletd, v),
                                     K.lop(kLopTextThietKeTd));
            }
        }
    });
}

// One side's ditch: its rows, its chainage labels, its line and leaders.
void httracdocthongso::veRanh(double x0, double y0, const CData& d, const CDocData& doc, bool trai) {
    const Khung K{*this, d, x0, y0};
    const double h = caochutracdoc;
    const Str& l56 = K.lop(kLopTextThietKeTd);
    const Str& l57 = K.lop(kLopKhungThietKeTd);
    const int n = trai ? d.soranhtraitd : d.soranhphaitd;
    const auto& x = trai ? d.lytrinhranhtrai : d.lytrinhranhphai;
    const auto& y = trai ? d.caodoranhtrai : d.caodoranhphai;
    const auto& kieu = trai ? d.kieuranhtrai : d.kieuranhphai;
    const int hangDiem = trai ? 5 : 4, hangTn = trai ? 3 : 2;
    // This switch covers the chainage labels, the ditch line and its leaders. The table rows are
    // written whenever they have a height, whatever it says.
    const bool ve = trai ? veranhtrai : veranhphai;
    const DanhSachTracDoc& taitn = trai ? dsranhtraitaitn : dsranhphaitaitn;
    const DanhSachTracDoc& ds = trai ? dsranhtrai : dsranhphai;

    if (K.hien(hangDiem))
        for (int i = 1; i <= n; ++i)
            P::TextTN90CenterMid(K.X(x[z(i)]), K.giua(hangDiem), h, doc.doichuoi(soletd, y[z(i)]), l56);
    if (K.hien(hangTn))
        for (int i = 1; i <= taitn.so; ++i)
            P::TextTN90CenterMid(K.X(taitn.x[z(i)]), K.giua(hangTn), h, doc.doichuoi(soletd, taitn.y[z(i)]), l56);
    if (ve)
        for (int i = 1; i <= n; ++i) {
            int km = 0;
            const double m = doc.doilytrinhrakm(x[z(i)], km);
            const Str t = lv::format(" %d+%.2f ", km, m);
            // The two sides use opposite anchors, which keeps their labels apart where both
            // ditches have a point at the same chainage.
            if (trai) P::TextTN90BottomLeft(K.X(x[z(i)]), y0, h, t, l56);
            else P::TextTN90TopLeft(K.X(x[z(i)]), y0, h, t, l56);
        }
    if (K.hien(hangDiem)) {
        const int H = K.H(hangDiem);
        const double tren = K.tren(hangDiem), duoi = K.duoi(hangDiem);
        // Whole-number division: a row 15 high puts the upper text at 45 / 4 = 11 and the lower
        // one at 5 above its bottom.
        const double yLen = duoi + (3 * H / 4), yXuong = duoi + (H / 3);
        for (int i = 1; i < n; ++i) {
            // Here kind 0 means no ditch between the two points, unlike the grade row, where 0 is
            // a straight grade. Equal chainages are skipped because dx is a divisor.
            if (kieu[z(i)] == 0 || x[z(i)] == x[z(i + 1)]) continue;
            const float a = x[z(i)], b = x[z(i + 1)], dx = b - a;
            const float g = (y[z(i + 1)] - y[z(i)]) / dx * 100.0f;
            const Str sg = doc.doichuoi(soletd, std::fabs(g)), sl = doc.doichuoi(soletd, std::fabs(dx));
            // The texts follow the same thirds as the grade row, so they keep clear of the
            // diagonal.
            if (y[z(i + 1)] > y[z(i)]) {
                P::TextTN0CenterMid(K.X(a + dx / 3), yLen, h, sg, l56);
                P::TextTN0CenterMid(K.X(a + 2 * dx / 3), yXuong, h, sl, l56);
                P::veraLineEntity(K.X(a), duoi, K.X(b), tren, l57);
            } else if (y[z(i)] > y[z(i + 1)]) {
                P::TextTN0CenterMid(K.X(a + 2 * dx / 3), yLen, h, sg, l56);
                P::TextTN0CenterMid(K.X(a + dx / 3), yXuong, h, sl, l56);
                P::veraLineEntity(K.X(a), tren, K.X(b), duoi, l57);
            } else {
                P::TextTN0CenterMid(K.X(a + dx / 2), yLen, h, sg, l56);
                P::TextTN0CenterMid(K.X(a + dx / 2), yXuong, h, sl, l56);
                P::veraLineEntity(K.X(a), duoi + (H / 2), K.X(b), duoi + (H / 2), l57);
            }
        }
    }
    if (!ve) return;
    const Str& lopDuong = K.lop(trai ? kLopRanhTraiTd : kLopRanhPhaiTd);
    const Str& lopDong = K.lop(trai ? kLopDongRanhTraiTd : kLopDongRanhPhaiTd);
    // Pieces of kind 0 are left out, so the ditch line shows a gap there.
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < ds.so; ++i)
            if (ds.kieu[z(i)] != 0 && trong(ds.x[z(i)], a, b) && trong(ds.x[z(i + 1)], a, b))
                P::veraLineEntity(K.X(ds.x[z(i)]), K.Y(ds.y[z(i)], mss), K.X(ds.x[z(i + 1)]), K.Y(ds.y[z(i + 1)], mss),
                                  lopDuong);
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int i = 1; i < ds.so; ++i)
            if (ds.kieu[z(i)] != 0 && trong(ds.x[z(i)], a, b) && trong(ds.x[z(i + 1)], a, b))
                for (int e : {i, i + 1})
                    P::veraLineEntity(K.X(ds.x[z(e)]), K.Y(ds.y[z(e)], mss), K.X(ds.x[z(e)]), y0, lopDong);
    });
}

// The longitudinal culvert: manholes, pipes, leaders, rows 6 to 10, pipe labels.
void httracdocthongso::veCongDoc(double x0, double y0, const CData& d, const CDocData& doc) {
    const Khung K{*this, d, x0, y0};
    const double h = caochutracdoc;
    const Str& l56 = K.lop(kLopTextThietKeTd);
    const Str& l57 = K.lop(kLopKhungThietKeTd);
    const Str& l67 = K.lop(kLopCongDocTd);
    const int n = d.sohoga;
    auto c = [&d](int g) { return d.hoga_so1[z(g)]; };
    auto w = [&d](int g) { return d.hoga_so7[z(g)]; };
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int g = 1; g <= n; ++g) {
            if (!d.hoga_co1[z(g)] || !trong(c(g), a, b)) continue;
            // The box is centred on the manhole's chainage: at 100 with width 1 it runs from 99.5
            // to 100.5. Its centre alone decides the datum segment.
            const double xa = K.X(c(g) - w(g) / 2), xb = K.X(c(g) + w(g) / 2);
            const double yd = K.Y(d.hoga_so2[z(g)], mss), yt = K.Y(d.hoga_so3[z(g)], mss);
            P::veraLineEntity(xa, yt, xb, yt, l67);
            P::veraLineEntity(xb, yt, xb, yd, l67);
            P::veraLineEntity(xb, yd, xa, yd, l67);
            P::veraLineEntity(xa, yd, xa, yt, l67);
        }
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int g = 2; g <= n; ++g) {
            if (!d.hoga_co2[z(g)] || !trong(c(g), a, b)) continue;
            // The pipe runs from the right wall of manhole g - 1 to the left wall of g. Its lower
            // edge goes from level hoga_so4 of the first to hoga_so5 of the second, and hoga_so6
            // is added for the upper edge. Manhole g picks the segment, and both ends use its
            // datum.
            const double xr = K.X(c(g - 1) + w(g - 1) / 2), xl = K.X(c(g) - w(g) / 2);
            const float zo = d.hoga_so4[z(g - 1)], zi = d.hoga_so5[z(g)], dd = d.hoga_so6[z(g)];
            P::veraLineEntity(xr, K.Y(zo, mss), xl, K.Y(zi, mss), l67);
            P::veraLineEntity(xl, K.Y(zi, mss), xl, K.Y(zi + dd, mss), l67);
            P::veraLineEntity(xl, K.Y(zi + dd, mss), xr, K.Y(zo + dd, mss), l67);
            P::veraLineEntity(xr, K.Y(zo + dd, mss), xr, K.Y(zo, mss), l67);
        }
    });
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int g = 1; g <= n; ++g)
            if (d.hoga_co1[z(g)] && trong(c(g), a, b))
                P::veraLineEntity(K.X(c(g)), K.Y(d.hoga_so2[z(g)], mss), K.X(c(g)), y0, K.lop(kLopDongThietKeTd));
    });
    for (int g = 1; g <= n; ++g) {
        // Rows 6, 7 and 10 respect the manhole switch. The mouth levels in row 8 and the chainages
        // in row 9 are written for each g regardless of it.
        if (!d.hoga_co1[z(g)]) continue;
        if (K.hien(6)) P::TextTN90CenterMid(K.X(c(g)), K.giua(6), h, doc.doichuoi(soletd, d.hoga_so3[z(g)]), l56);
        if (K.hien(7)) P::TextTN90CenterMid(K.X(c(g)), K.giua(7), h, doc.doichuoi(soletd, d.hoga_so2[z(g)]), l56);
    }
    if (K.hien(8)) {
        for (int g = 1; g <= n; ++g) {
            // Two levels share one chainage: the mouth of the arriving pipe goes 2h/3 to the left,
            // that of the leaving pipe as far to the right.
            P::TextTN90CenterMid(K.X(c(g)) - 2 * h / 3, K.giua(8), h, doc.doichuoi(soletd, d.hoga_so5[z(g)]), l56);
            P::TextTN90CenterMid(K.X(c(g)) + 2 * h / 3, K.giua(8), h, doc.doichuoi(soletd, d.hoga_so4[z(g)]), l56);
        }
        const int H = K.H(8);
        const double tren = K.tren(8), duoi = K.duoi(8);
        for (int g = 2; g <= n; ++g) {
            // hoga_co2 at g tells whether there is a pipe back to g - 1. Manholes at the same
            // chainage leave no cell to write in.
            if (!d.hoga_co2[z(g)] || c(g) == c(g - 1)) continue;
            const float a = c(g - 1), b = c(g), dx = b - a;
            // The grade is taken over the clear length between the walls, not from centre to
            // centre. Centres 50 apart with widths of 1 leave 49, and a drop of 0.49 then gives a
            // grade of 1.
            const float L = dx - w(g) / 2 - w(g - 1) / 2;
            const float zo = d.hoga_so4[z(g - 1)], zi = d.hoga_so5[z(g)];
            const Str sg = doc.doichuoi(soletd, std::fabs((zi - zo) / L * 100.0f));
            const Str sl = doc.doichuoi(soletd, std::fabs(L));
            if (zi > zo) {
                P::TextTN0CenterMid(K.X(a + dx / 3), duoi + 3.0 * H / 4, h, sg, l56);
                P::TextTN0CenterMid(K.X(a + 2 * dx / 3), duoi + H / 3.0, h, sl, l56);
                P::veraLineEntity(K.X(a), duoi, K.X(b), tren, l57);
            } else if (zo > zi) {
                P::TextTN0CenterMid(K.X(a + 2 * dx / 3), duoi + 3.0 * H / 4, h, sg, l56);
                P::TextTN0CenterMid(K.X(a + dx / 3), duoi + H / 3.0, h, sl, l56);
                P::veraLineEntity(K.X(a), tren, K.X(b), duoi, l57);
            } else {
                P::TextTN0CenterMid(K.X(a + dx / 2), duoi + (3 * H / 4), h, sg, l56);
                P::TextTN0CenterMid(K.X(a + dx / 2), duoi + (H / 3), h, sl, l56);
                // The level line stops 2h short of each manhole, because the mouth levels are
                // written there.
                P::veraLineEntity(K.X(a) + 2 * h, duoi + (H / 2), K.X(b) - 2 * h, duoi + (H / 2), l57);
            }
        }
    }
    if (K.hien(9)) {
        for (int g = 1; g <= n; ++g) {
            double v = c(g);
            if (lytrinhtuongdoi) {
                int km = 0;
                v = doc.doilytrinhrakm(v, km);
            }
            P::TextTN90CenterMid(K.X(c(g)), K.giua(9), h, doc.doichuoi(soletd, v), l56);
        }
        // These distances run from centre to centre, so they are longer than the clear lengths in
        // row 8 by half of both widths.
        for (int g = 2; g <= n; ++g)
            P::TextTN0CenterMid(K.X((c(g - 1) + c(g)) / 2), K.duoi(9) + K.H(9) / 2.0, h,
                                doc.doichuoibo0_2le(c(g) - c(g - 1)), l56);
    }
    if (K.hien(10))
        for (int g = 1; g <= n; ++g)
            if (d.hoga_co1[z(g)]) P::TextTN0CenterMid(K.X(c(g)), K.duoi(10) + K.H(10) / 2.0, h, d.tenhoga[z(g)], l56);
    // Stored as an int, so the fraction is lost: a setting of 10 gives an offset of 3.
    const int lech = kchieucdtktn / 3;
    K.moiDoanMss([&](double a, double b, float mss) {
        for (int g = 2; g <= n; ++g) {
            if (!d.hoga_co2[z(g)] || !trong(c(g), a, b)) continue;
            const float zo = d.hoga_so4[z(g - 1)], zi = d.hoga_so5[z(g)], dd = d.hoga_so6[z(g)];
            const float L = c(g) - c(g - 1) - w(g) / 2 - w(g - 1) / 2;
            const double xm = K.X((c(g - 1) + c(g)) / 2);
            // Middle of the pipe's lower edge. The length goes lech below it, and the pipe's own
            // text lech above the upper edge, which is dd higher.
            const float zm = (zo + zi) / 2;
            P::TextTN0CenterMid(xm, K.Y(zm, mss) - lech, h, Str("L=") + doc.doichuoi(soletd, std::fabs(L)) + Str("m"),
                                l56);
            P::TextTN0CenterMid(xm, K.Y(zm + dd, mss) + lech, h, d.hoga_chuoi[z(g)], l56);
        }
    });
}
