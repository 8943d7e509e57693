// Texts a cell writes about its own section: design minus natural at the
// centre, widening dimensions, slopes, elevations, distances, and the grid
// and numbers of the four band rows.
#include <algorithm>
#include <cmath>

#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

namespace {
// Drops the fraction toward zero, so coordinates are summed in floating point and cut once at the
// end: 12.9 becomes 12 and -3.7 becomes -3.
int cat(long double v) { return static_cast<int>(v); }
} // namespace

// Formats the slope, reads that text back as a number and formats its absolute value again without
// spare zeros. The sign is lost here, so callers have to show the direction themselves, with an
// arrow or a diagonal.
lv::Str VeO::chuDoDoc(double s) const {
    const double doc = std::fabs(luoi_.doichuoi(1, static_cast<float>(s)).toDouble());
    return luoi_.doichuoibo0(static_cast<float>(doc)) + "%";
}

// The label sits 5 units above whichever line is higher at the centre and is never negative:
// design 12.5 over natural 12.0 gives 0.5 above the design line. Equal levels take the second
// branch and print a zero difference. Font and alignment are those the caller left selected.
void VeO::ghiHieuCaoDo() {
    const float tk = kq_.thongsotinh.caodothietke, tn = kq_.caodotunhientim;
    const float d = tk - tn;
    if (d > 0) text(cx_, Y(tk) + 5, luoi_.doichuoi(doc_.solecaodo, d));
    else text(cx_, Y(tn) + 5, luoi_.doichuoi(doc_.solecaodo, tn - tk));
}

// Widths are written only where the design lies above the ground at the centre; in cut or at equal
// levels nothing is drawn.
void VeO::ghiMoRong() {
    if (!(kq_.thongsotinh.caodothietke - kq_.caodotunhientim > 0)) return;
    dc_.selectPen(o_.but.butkhung);
    const long double u = Yl(kq_.thongsotinh.caodothietke);
    // Draws one dimension for points 1 to n: the line overshoots both ends by k(10), each end gets
    // a slash and a short upright, and the text goes over the middle. Ends at 3.5 and 5.5 give a
    // width of 2 written at 4.5.
    const auto mot = [&](int n, const float* x) {
        const float x1 = x[1], xn = x[n];
        const float W = xn - x1;
        const Str s = manhinh() ? luoi_.doichuoibo0(W) : luoi_.doichuoibo0(doc_.solekhoangcach, W);
        text(X((x1 + xn) / 2), cat(u + (manhinh() ? k(65) : 60)), s);
        const long double a = Xl(x1), b = Xl(xn);
        line(cat(a - k(10)), cat(u + k(60)), cat(b + k(10)), cat(u + k(60)));
        line(cat(a + k(10)), cat(u + k(70)), cat(a - k(10)), cat(u + k(50)));
        line(cat(b + k(10)), cat(u + k(70)), cat(b - k(10)), cat(u + k(50)));
        line(X(xn), cat(u + k(70)), X(xn), cat(u + k(30)));
        line(X(x1), cat(u + k(70)), X(x1), cat(u + k(30)));
    };
    // Two points are the least that give a width; with one, both ends would be the same point.
    if (kq_.comorongtrai != 0 && kq_.sodiemmorongtrai >= 2) mot(kq_.sodiemmorongtrai, kq_.morongtrai_x.data());
    if (kq_.comorongphai != 0 && kq_.sodiemmorongphai >= 2) mot(kq_.sodiemmorongphai, kq_.morongphai_x.data());
}

void VeO::ghiDoDocTrenDuong() {
    const DuongGap d = thietKe();
    if (d.n < 3) return;
    dc_.setTextAlign(14);
    dc_.selectPen(o_.but.butkhung);
    const double toithieu = doc_.giatridodoc;
    for (int i = 1; i <= d.n - 1; ++i) {
        const float dx = d.x[i + 1] - d.x[i];
        // Segments no wider than giatridodoc are skipped. With a setting of zero or more this also
        // keeps vertical steps out of the division below.
        if (!(dx > toithieu)) continue;
        // Positive means falling to the right: from 10.0 down to 9.9 over a width of 5 gives 2
        // percent.
        const double s = (static_cast<double>(d.y[i]) - d.y[i + 1]) / dx * 100;
        const long double Xm = Xl((d.x[i] + d.x[i + 1]) / 2.0), Ym = Yl((d.y[i] + d.y[i + 1]) / 2.0);
        // Slopes under 20 percent get a percentage over an arrow; steeper ones get a 1:m ratio
        // turned along the line.
        if (std::fabs(s) < 20) {
            // The small dead band treats rounding noise as level, and a level segment gets neither
            // text nor arrow.
            const bool phai = s > 0.00001, trai = s < -0.00001;
            if (!phai && !trai) continue;
            text(cat(Xm), cat(Ym + (manhinh() ? k(20) : 15)), chuDoDoc(s));
            const int yc = cat(Ym + k(15));
            line(cat(Xm - k(35)), yc, cat(Xm + k(35)), yc);
            // One sign mirrors the arrow head, so the tip lies 35 steps from the middle on the
            // downhill side and the barbs start 20 steps behind it.
            const double dau = phai ? 1 : -1;
            const int mui = cat(Xm + dau * k(35)), goc = cat(Xm + dau * k(15));
            dc_.moveTo({goc, cat(Ym + k(19))});
            dc_.lineTo({mui, yc});
            dc_.lineTo({goc, cat(Ym + k(11))});
            line(goc, cat(Ym + k(19)), goc, cat(Ym + k(11)));
        } else {
            float theta = 0;
            tinhgocduongthang(d.x[i], d.y[i], d.x[i + 1], d.y[i + 1], theta);
            // A copy is turned, so the document's font keeps its own escapement. The previous font
            // goes back in after this one label; otherwise the percentages that follow would be
            // slanted too.
            lv::LogFont f = doc_.fonttracngang;
            // Radians become tenths of a degree, the unit of lfEscapement, so an angle of 0 gives
            // 1800.
            f.lfEscapement = static_cast<int32_t>(1800 - theta * 1800 / 3.1415);
            const lv::LogFont cu = dc_.selectFont(f);
            text(cat(Xm), cat(Ym + k(5)), Str("1:") + luoi_.tinhmmaidoc(static_cast<float>(s)));
            dc_.selectFont(cu);
        }
    }
}

void VeO::ghiDoDocTrongKhung(const DuongGap& d) {
    dc_.selectPen(o_.but.butgiongthietke);
    dc_.selectFont(o_.font.fontngang);
    dc_.setTextAlign(6);
    const long double yt =
        manhinh() ? R3_ + doc_.khungcaodotk * z_ / 2 + h_ / 1.5 * z_ : R3_ + doc_.khungcaodotk / 2 + h_ / 1.5;
    for (int i = 1; i <= d.n - 1; ++i) {
        const float dx = d.x[i + 1] - d.x[i];
        // Segments up to 0.6 wide get neither diagonal nor text.
        if (!(dx > 0.6f)) continue;
        double s = 0;
        // R2_ is the top of this row and R3_ its bottom, so the diagonal falls the way the road
        // does. The slope is taken positive in both branches: 5.20 to 5.10 over 2.5 gives 4
        // percent.
        if (d.y[i] > d.y[i + 1]) {
            line(X(d.x[i]), cat(R2_), X(d.x[i + 1]), cat(R3_));
            s = (static_cast<double>(d.y[i]) - d.y[i + 1]) / dx * 100;
        } else if (d.y[i] < d.y[i + 1]) {
            line(X(d.x[i]), cat(R3_), X(d.x[i + 1]), cat(R2_));
            s = (static_cast<double>(d.y[i + 1]) - d.y[i]) / dx * 100;
        } else {
            continue;
        }
        Str t;
        // dodocthietke gets the first chance to supply the text; the computed percentage is used
        // only when it returns false.
        if (!luoi_.dodocthietke(static_cast<float>(s), t)) t = chuDoDoc(s);
        text(X((d.x[i] + d.x[i + 1]) / 2.0), cat(yt), t);
    }
}

void VeO::ghiCaoDoRanh(const DuongGap& d) {
    if (d.n < 2) return;
    dc_.selectFont(o_.font.fontdung);
    dc_.setTextAlign(6);
    const int yt = cat(manhinh() ? R3_ + doc_.khungcaodotk * z_ / 2 : R3_ + doc_.khungcaodotk / 2);
    // Keeps labels of close points apart. State 2 or 1 puts a label one step left of its leader,
    // or two steps if the next point is nearer than 0.4, and then goes to -1. State -1 puts the
    // next label on its leader and goes to 1.
    int trangthai = 2;
    const double mot = k(h2_), hai = k(2.0 * h2_);
    for (int i = 1; i <= d.n - 1; ++i) {
        const bool gan = d.x[i + 1] - d.x[i] < 0.4f;
        const long double x = Xl(d.x[i]);
        long double xv = x;
        if (trangthai == 2) {
            xv = gan ? x - hai : x - mot;
            if (gan) trangthai = -1;
        } else if (trangthai == -1) {
            trangthai = 1;
        } else {
            xv = gan ? x - hai : x - mot;
            trangthai = gan ? -1 : 2;
        }
        text(cat(xv), yt, luoi_.doichuoi(doc_.solecaodo, d.y[i]));
    }
    const long double xn = Xl(d.x[d.n]);
    // A last point that follows a close pair, or is the second of one, is written on its leader;
    // otherwise it moves one step left like the rest.
    text(cat(trangthai == 2 ? xn - mot : xn), yt, luoi_.doichuoi(doc_.solecaodo, d.y[d.n]));
}

void VeO::ghiCaoDoThietKe() {
    const DuongGap d = thietKe();
    if (d.n < 4) return;
    dc_.selectFont(o_.font.fontdung);
    dc_.setTextAlign(6);
    const int yt = cat(manhinh() ? R3_ + doc_.khungcaodotk * z_ / 2 : R3_ + doc_.khungcaodotk / 2);
    const double mot = k(h2_), hai = k(2.0 * h2_);
    int p = 0;
    for (int i = 1; i <= d.n; ++i) {
        const long double x = Xl(d.x[i]);
        long double xv;
        // The last point is tested first because x[i + 1] would lie past the outline. It always
        // moves one step left, even after a close neighbour, unlike in the ditch labels.
        if (i == d.n) {
            xv = x - mot;
        } else if (d.x[i + 1] - d.x[i] < 0.4f && p == 0) {
            xv = x - hai;
            p = 1;
        } else if (p == 1) {
            xv = x;
            p = 0;
        } else {
            xv = x - mot;
        }
        text(cat(xv), yt, luoi_.doichuoi(doc_.solecaodo, d.y[i]));
    }
}

void VeO::ghiCaoDoTuNhien() {
    dc_.selectFont(o_.font.fontdung);
    dc_.setTextAlign(6);
    // The same margin and strict comparison as in veGiongTuNhien, so every level stands beside a
    // leader. Change both together.
    const float bien = manhinh() ? 0.0f : 0.05f;
    const float trai = static_cast<float>(xl_) + bien, phai = static_cast<float>(xr_) - bien;
    const int yt =
        manhinh() ? cat(R4_ + doc_.khungcaodotn * z_ / 2) : cy_ + doc_.khungkctunhien + doc_.khungcaodotn / 2;
    for (const Diem& p : tn_.du) {
        if (!(trai < p.x && p.x < phai)) continue;
        text(cat(Xl(p.x) - k(h2_)), yt, luoi_.doichuoi(doc_.solecaodo, p.y));
    }
}

void VeO::ghiKhoangCachTuNhien() {
    dc_.selectFont(o_.font.fontngang);
    const long double yt =
        manhinh() ? cy_ + doc_.khungkctunhien * z_ / 2 + h_ / 1.5 * z_ : cy_ + doc_.khungkctunhien / 2 + h_ / 1.5;
    const auto& p = tn_.trong;
    // Writing the bound as j + 1 keeps an empty list from wrapping the unsigned size.
    for (size_t j = 0; j + 1 < p.size(); ++j)
        text(X((p[j].x + p[j + 1].x) / 2.0), cat(yt), luoi_.doichuoibo0(doc_.solekhoangcach, p[j + 1].x - p[j].x));
}

void VeO::ghiKhoangCachThietKe() {
    dc_.selectFont(o_.font.fontngang);
    std::vector<float> a;
    for (const DuongGap& d : {thietKe(), ranhTrai(), ranhPhai()})
        for (int i = 1; i <= d.n; ++i) a.push_back(d.x[i]);
    // Sorting the three outlines together gives distances between neighbours whichever outline
    // they belong to. Points shared by ditch and design become gaps of about zero, which the next
    // test drops.
    std::stable_sort(a.begin(), a.end());
    const long double trong =
        manhinh() ? R2_ + doc_.khungkcthietke * z_ / 2 + h_ / 1.5 * z_ : R2_ + doc_.khungkcthietke / 2 + h_ / 1.5;
    const long double tren = T1_ + k(3);
    for (size_t j = 1; j < a.size(); ++j) {
        const float d = a[j] - a[j - 1];
        if (!(d > 0.051f)) continue;
        const int x = X((a[j - 1] + a[j]) / 2.0);
        // Wide gaps are written inside the row, narrow ones above its top line: 0.30 goes inside,
        // 0.25 above, 0.04 nowhere. The limit just under 0.3 keeps a gap of 0.3 inside despite
        // rounding in the subtraction.
        if (d > 0.299f) {
            dc_.setTextAlign(6);
            text(x, cat(trong), luoi_.doichuoibo0(doc_.solekhoangcach, d));
        } else {
            dc_.setTextAlign(30);
            text(x, cat(tren), luoi_.doichuoibo0(doc_.solekhoangcach, d));
        }
    }
}

void VeO::veLuoiKhung() {
    dc_.selectPen(o_.but.butkhung);
    dc_.setTextAlign(6);
    const int trai = cx_ - o_.rongo / 2, phai = cx_ + o_.rongo / 2;
    for (const double y : {R4_, R3_, R2_, T1_}) line(trai, cat(y), phai, cat(y));
    // The upright cuts off a 40 unit column at the left for the row numbers, which are centred on
    // its middle.
    line(trai + 40, cat(T1_), trai + 40, cy_);
    dc_.selectFont(o_.font.fontngang);
    const int xs = trai + 20;
    if (manhinh()) {
        const double n = h_ / 1.5 * z_;
        text(xs, cat(R2_ + doc_.khungkcthietke * z_ / 2 + n), Str("1"));
        text(xs, cat(R3_ + doc_.khungcaodotk * z_ / 2 + n), Str("2"));
        text(xs, cat(R4_ + doc_.khungcaodotn * z_ / 2 + n), Str("3"));
        text(xs, cat(cy_ + doc_.khungkctunhien * z_ / 2 + n), Str("4"));
    } else {
        dc_.setTextAlign(14);
        text(xs, cat(R2_ + 5), Str("1"));
        text(xs, cat(R3_ + 5), Str("2"));
        text(xs, cat(R4_ + 5), Str("3"));
        text(xs, cy_ + 5, Str("4"));
    }
}

} // namespace lumvira::vetracngang
