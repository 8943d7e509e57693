// The plan sheet painter: frame, axis cross, legend, route and curves, vertex
// labels and edit markers.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "diahinh/hinhhoc.h"
#include "dlgselectiontd.h"
#include "dodaiso.h"
#include "lumviradoc.h"
#include "suachuot/danhdau.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "tracngang/gridtext.h"
#include "vebinhdo.h"
#include "vetracdoc.h"

using lv::Str;
using lv::gdi::Pen;
using lv::gdi::PenStyle;
using lv::gdi::Point;
namespace colors = lv::gdi::colors;
namespace align = lv::gdi::align;

namespace lumvira {

namespace {

// The record arrays are indexed with int loop counters. The cast silences sign mismatches but
// checks nothing, and a negative index would turn into a huge one.
inline size_t z(int i) { return static_cast<size_t>(i); }

// One formatter object, built on first use and shared by the functions below. It turns numbers
// into text and angle texts into radians.
const kertavo::dlgselectiontd& dinhdang() {
    static const kertavo::dlgselectiontd f;
    return f;
}

} // namespace

// The painter keeps references to the device context and the document, and tinhtoan_ captures the
// document by reference too, so both must outlive it. chedo may be null, in which case vedanhdau
// draws no markers.
VeBinhDo::VeBinhDo(lv::gdi::DC& dc, ClumviraDoc& d, const CheDoSuaBinhDo* chedo)
    : dc_(dc), d_(d), chedo_(chedo), tinhtoan_([&d] { d.tinhtoadotuyen(); }) {}

// Plan coordinates are multiplied by 1000 / scale x zoom, then shifted by the pan. dx and dy are
// added after the scaling, so they are in logical units and do not grow with the zoom. At scale
// 1000 and zoom 3, X = 100 with dx = 5 and no pan gives 305. The cast cuts off the fraction, and
// tylebinhdo must not be zero.
Point VeBinhDo::P(double X, double Y, double dx, double dy) const {
    const double k = 1000.0 / d_.tylebinhdo * d_.phongtobd;
    return {static_cast<int>(X * k + dx + d_.dichxbd), static_cast<int>(Y * k + dy + d_.dichybd)};
}

void VeBinhDo::duong(Point a, Point b) {
    dc_.moveTo(a);
    dc_.lineTo(b);
}

// Runs before the other drawing steps because they use the pens, fonts and sizes set here. The
// mapping mode is set before the client rectangle is read, so that W_ and H_ are measured under
// the mapping used for drawing.
void VeBinhDo::caidat() {
    dc_.setMapMode(lv::gdi::MapMode::LoEnglish);
    dc_.setBkMode(lv::gdi::BkMode::Transparent);
    const lv::gdi::Rect r = dc_.clientRect();
    dc_.fillSolidRect(r, colors::black);
    dc_.setBkColor(colors::black);
    W_ = r.right - r.left;
    H_ = r.bottom - r.top;
    do_ = Pen{PenStyle::Solid, 1, colors::red};
    vang_ = Pen{PenStyle::Solid, 1, colors::yellow};
    xanhla_ = Pen{PenStyle::Solid, 1, colors::green};
    tim_ = Pen{PenStyle::Solid, 1, colors::magenta};
    xanh_ = Pen{PenStyle::Solid, 1, colors::blue};
    lam_ = Pen{PenStyle::Solid, 1, colors::cyan};
    trang_ = Pen{PenStyle::Solid, 3, colors::white};
    // On a zoom step of the ladder the label height is worked out again and stored in the
    // document, so painting changes caochubd. Off the ladder bac is negative and the last height
    // stays in use. abs is needed because a font height may be negative.
    const int bac = bacphongto(d_.phongtobd);
    if (bac >= 0) d_.caochubd = std::abs(static_cast<int>(d_.fontbinhdo.lfHeight * kHeSoChu[z(bac)]));
    // A level font of fixed height for the axis cross, the legend and the elevation points, which
    // therefore keep their text size at each zoom.
    fontbd_ = d_.fontbinhdo;
    fontbd_.lfHeight = 16;
    fontbd_.lfEscapement = 0;
    dc_.selectPen(lam_);
    dc_.selectFont(fontbd_);
    dc_.setTextAlign(align::baseline | align::center);
    dc_.setTextColor(colors::cyan);
    // Has the document work out the route coordinates again on each paint. It must come before
    // vetuyen, which reads the curve points.
    tinhtoan_();
}

// Placed from the window size and not through P, so the cross stays in its corner when the plan is
// panned or zoomed. Y grows upward here and H_ is negative: with H_ = -600 the origin lies at y =
// -590, just above the bottom edge.
void VeBinhDo::vetruc() {
    const Point o{W_ / 80, H_ - H_ / 60};
    const auto q = [&](int dx, int dy) { return Point{o.x + dx, o.y + dy}; };
    duong(o, q(0, 150));
    duong(o, q(160, 0));
    duong(q(-5, -5), q(5, -5));
    duong(q(-5, -5), q(-5, 5));
    duong(q(-5, 5), q(5, 5));
    duong(q(5, 5), q(5, -5));
    dc_.textOut(q(170, 0), Str("X"));
    dc_.textOut(q(10, 160), Str("Y"));
}

void VeBinhDo::vechuthich() {
    dc_.setTextAlign(align::baseline | align::left);
    // Both columns are found by measuring sample strings back from the right edge, so the legend
    // font must still be selected. The longer string makes room for the words plus the line
    // sample, the dashes alone for the sample. A longer legend text needs a longer sample string
    // here.
    const int xchu = W_ - dc_.textExtent(Str("Mat duong hien huu -------------------")).cx - 5;
    const int xmau = W_ - dc_.textExtent(Str("-------------------")).cx - 5;
    // The legend is built from the bottom up: y starts near the lower edge and each row adds 18,
    // so the calls below stand in the reverse of reading order.
    int y = H_ - H_ / 60;
    // A null pen gives a row of text without a line sample, as for the headings and notes.
    const auto dong = [&](const char* t, lv::gdi::Color mau, const Pen* but) {
        dc_.setTextColor(mau);
        dc_.textOut({xchu, y}, Str(t));
        if (but) {
            const Pen cu = dc_.selectPen(*but);
            duong({xmau, y + 3}, {W_ - 5, y + 3});
            dc_.selectPen(cu);
        }
        y += 18;
    };
    // A row appears under the same switch that makes vebien draw its lines, and a row left out
    // leaves no gap. The pens must stay the same as in vebien and vetuyen, or the legend shows the
    // wrong colours.
    if (d_.vemathienhuu) dong("Maët ñöôøng hieän höõu", colors::green, &xanh_);
    if (d_.vechantaluy) dong("Ñöôøng chaân ta luy", colors::green, &vang_);
    if (d_.vevaiduong) dong("Vai ñöôøng thieát keá", colors::green, &trang_);
    dong("Ñònh vò tim ñöôøng", colors::green, &xanhla_);
    dong("Tim ñöôøng thieát keá", colors::green, &do_);
    dong("GHI CHUÙ :", colors::cyan, nullptr);
    dong("veõ chính xaùc hôn", colors::green, nullptr);
    dong("söû duïng lumvira_zoz2015.arx", colors::green, nullptr);
    dong("Khi naøo caàn xuaát qua Autocad baïn", colors::green, nullptr);
    dong("THOÂNG BAÙO :", colors::cyan, nullptr);
}

// Each route point has 14 curve points, 0 to 13, where 0 is the start of its curve and 13 the end.
// The straights join point 13 of one vertex to point 0 of the next, so these must be filled for
// the first and last route points as well.
void VeBinhDo::vetuyen() {
    const int n = d_.sodiemtuyen;
    const auto cong = [&](int k, int i) { return P(d_.diemcong_x[z(k)][z(i)], d_.diemcong_y[z(k)][z(i)]); };
    const auto dinh = [&](int i) { return P(d_.tuyen_toadox[z(i)], d_.tuyen_toadoy[z(i)]); };
    // The arc of the circle of radius r about the curve's centre from one
    // curve point to the other, counter-clockwise: a right turn (positive
    // angle) starts at the second point.
    const auto veduongcong = [&](int i, double r, Point p1, Point p2) {
        // The corners of the box pass through P like the end points, so the arc follows scale,
        // zoom and pan together with the straights.
        const double xt = d_.dinh_xtam[z(i)], yt = d_.dinh_ytam[z(i)];
        const Point a = P(xt - r, yt + r), b = P(xt + r, yt - r);
        const lv::gdi::Rect box{a.x, a.y, b.x, b.y};
        if (dinhdang().do_radian(d_.dinh_goc[z(i)]) > 0) dc_.arc(box, p2, p1);
        else dc_.arc(box, p1, p2);
    };
    dc_.selectPen(do_);
    for (int i = 1; i < n; ++i) {
        duong(cong(13, i), cong(0, i + 1));
        // The first route point has no curve, and the last is not reached by the loop, so curves
        // are drawn for the inner vertices 2 to n - 1.
        if (i < 2) continue;
        const double R = d_.tuyen_giatri1[z(i)], L = d_.tuyen_giatri2[z(i)];
        // A length L under 0.01 counts as no transition, and a single arc of radius R runs from
        // point 0 to point 13. A vertex with a zero radius gets no curve.
        if (L < 0.01 && R > 0.001) {
            veduongcong(i, R, cong(0, i), cong(13, i));
        } else if (L > 0.1 && R > 0.001) {
            // With transitions, points 0 to 6 trace the first one and 7 to 13 the second, each as
            // a polyline. The circular arc fills the stretch between points 6 and 7.
            std::array<Point, 7> a{}, b{};
            for (int k = 0; k <= 6; ++k) {
                a[z(k)] = cong(k, i);
                b[z(k)] = cong(k + 7, i);
            }
            dc_.polyline(a);
            const float Rf = static_cast<float>(R), Lf = static_cast<float>(L);
            // The arc is drawn with a radius worked out from R and L instead of R itself. For R =
            // 100 and L = 50 this is (100 - 4.17) / cos(0.25), about 98.9.
            const float r = (Rf - Lf * Lf / (6 * Rf)) / std::cos(Lf / (2 * Rf));
            veduongcong(i, r, cong(6, i), cong(7, i));
            dc_.polyline(b);
        }
    }
    // The tangents run from the start of the curve to the vertex and on to its end. They are drawn
    // after the red design line and so lie on top where the two meet.
    dc_.selectPen(xanhla_);
    const double s = 1.5 * d_.phongtobd;
    for (int i = 1; i < n; ++i) {
        dc_.moveTo(cong(0, i));
        dc_.lineTo(dinh(i));
        dc_.lineTo(cong(13, i));
        if (i < 2) continue;
        // The vertex is scaled here as in P but kept in double, so the small triangle offsets are
        // added before the single cut to int. At zoom 4 the triangle reaches 6 units from the
        // vertex on each side.
        const double k = 1000.0 / d_.tylebinhdo * d_.phongtobd;
        const double x = d_.tuyen_toadox[z(i)] * k, y = d_.tuyen_toadoy[z(i)] * k;
        const auto q = [&](double dx, double dy) {
            return Point{static_cast<int>(x + dx + d_.dichxbd), static_cast<int>(y + dy + d_.dichybd)};
        };
        dc_.moveTo(q(0, s));
        dc_.lineTo(q(s, -s));
        dc_.lineTo(q(-s, -s));
        dc_.lineTo(q(0, s));
    }
    // These settings must stand before the early return. vethongsodinh relies on both, and
    // vetencoc sets no text colour, so the station names take this green even when the vertex data
    // is switched off.
    dc_.setTextAlign(align::baseline | align::center);
    dc_.setTextColor(colors::green);
    if (!d_.ghithongsodinh) return;
    // For these two switches 0 means on. Each side tests its own flag, so the data can appear on
    // both sides at once. The end points of the route have no curve data and are skipped.
    if (d_.thongsodinhphai == 0)
        for (int i = 2; i <= n - 1; ++i) vethongsodinh(i, true);
    if (d_.thongsodinhtrai == 0)
        for (int i = 2; i <= n - 1; ++i) vethongsodinh(i, false);
}

// Writes six rows of curve data beside a vertex inside a frame, with a leader line and the
// station. The angle a is the direction at the vertex, and u turns it a quarter turn to the chosen
// side.
void VeBinhDo::vethongsodinh(int i, bool benthu1) {
    const float a = d_.dinh_huong[z(i)];
    const float u = benthu1 ? a + 1.57f : a - 1.57f;
    const int h = d_.caochubd;
    const float cu = std::cos(u), su = std::sin(u);
    lv::LogFont fnhan = d_.fontbinhdo;
    fnhan.lfHeight = static_cast<int>(1.2 * h);
    lv::LogFont flt = fnhan;
    // Escapement counts tenths of a degree, so radians are multiplied by 1800 / pi. The station
    // font is turned 90 degrees from the data font: a = 1 gives 1227 for the rows and 327 for the
    // station.
    fnhan.lfEscapement = static_cast<int>(1800 - a * 1800 / 3.1415);
    flt.lfEscapement = static_cast<int>(900 - a * 1800 / 3.1415);
    const lv::LogFont truoc = dc_.selectFont(fnhan);

    const double X = d_.tuyen_toadox[z(i)], Y = d_.tuyen_toadoy[z(i)];
    const double d1 = d_.kcthongsodinh1, d2 = d_.kcthongsodinh2;
    const double D0 = d1 * 1000 / d_.tylebinhdo * d_.phongtobd;
    const double R = d_.tuyen_giatri1[z(i)], L = d_.tuyen_giatri2[z(i)];
    const Str dong[6] = {
        d_.tuyen_ten[z(i)],
        lv::format("I=%s", d_.dinh_goc[z(i)]),
        lv::format("R=%0.1f Lct=%0.1f", R, L),
        lv::format("W=%s Isc=%s",
                   dinhdang().doichuoi(2, static_cast<float>(lv::toDouble(d_.dinh_morong[z(i)].units()))),
                   dinhdang().doichuoi(1, static_cast<float>(lv::toDouble(d_.dinh_sieucao[z(i)].units())))),
        lv::format("P=%0.2f T=%0.2f", d_.dinh_p[z(i)], d_.dinh_t[z(i)]),
        lv::format("KT/2=%0.2f", d_.dinh_kt2[z(i)]),
    };
    // Row distances from the end of the leader, in label heights. The second side counts down, so
    // that the rows run in the opposite order outward. With h = 20 the first side puts its rows at
    // 18, 34 and so on to 98, and the second at 84 down to 4. Both fit the frame depth of 5.2 x h
    // = 104.
    const double k1[6] = {0.9, 1.7, 2.5, 3.3, 4.1, 4.9};
    const double k2[6] = {4.2, 3.4, 2.6, 1.8, 1.0, 0.2};
    for (int j = 0; j < 6; ++j) {
        const double t = D0 + (benthu1 ? k1[j] : k2[j]) * h;
        dc_.textOut(P(X, Y, static_cast<float>(t * cu), static_cast<float>(t * su)), dong[j]);
    }
    // The leader covers the last d2 of the distance d1 from the vertex. With d1 = 30 and d2 = 10
    // it runs from 20 to 30, and the station is written at its middle, 25.
    const Point gan = P(X + (d1 - d2) * cu, Y + (d1 - d2) * su);
    const Point xa = P(X + d1 * cu, Y + d1 * su);
    duong(gan, xa);
    // The frame width comes from a sample text and not from the rows themselves, so frames on one
    // side are equally wide. It must be measured while the row font is selected, which is why the
    // station font is selected only further down. Half the width goes to each side of the leader's
    // end.
    const Str mau = benthu1 ? Str("    I=00d00'00\"      ") : Str("     I=00d00'00\"     ");
    const int w = std::abs(dc_.textExtent(mau).cx / 2);
    const float ca = std::cos(a), sa = std::sin(a);
    const float cb = std::cos(a + 3.14f), sb = std::sin(a + 3.14f);
    const auto dich = [&](Point p, double dx, double dy) {
        return Point{static_cast<int>(p.x + static_cast<float>(dx)), static_cast<int>(p.y + static_cast<float>(dy))};
    };
    const Point e1 = dich(xa, w * ca, w * sa), e2 = dich(xa, w * cb, w * sb);
    // The two far corners are the near ones pushed outward along u by 5.2 label heights, enough to
    // take in the outermost row at 4.9.
    const Point e1p = dich(e1, 5.2 * h * cu, 5.2 * h * su), e2p = dich(e2, 5.2 * h * cu, 5.2 * h * su);
    duong(e1, e2);
    duong(e1, e1p);
    duong(e2, e2p);
    duong(e1p, e2p);
    int km = 0;
    // The call returns the metres and puts the kilometres in km, so it must run before the text is
    // built. A km of 1 and an m of 234.5 are printed as "1 +234.50".
    const float m = d_.doilytrinhrakm(d_.dinh_lytrinh[z(i)], km);
    dc_.selectFont(flt);
    const Point giua = P(X + (d1 - d2 / 2) * cu, Y + (d1 - d2 / 2) * su);
    dc_.textOut(giua, lv::format("%d +%.2f ", km, m));
    dc_.selectFont(truoc);
}

// ------------------------------------------------------- stations

void VeBinhDo::vetencoc1(int i, bool benphai) {
    // Built like the vertex labels, but from the direction and position of the station: the name
    // stands at the outer end of the leader, and the chainage at its middle in a font turned a
    // quarter turn from the name.
    const float g = d_.tuyen_goc[z(i)];
    const float u = benphai ? g + 1.57f : g - 1.57f;
    const float cu = std::cos(u), su = std::sin(u);
    const int h = d_.caochubd;
    lv::LogFont ften = d_.fontbinhdo;
    ften.lfHeight = static_cast<int>(1.2 * h);
    lv::LogFont flt = ften;
    ften.lfEscapement = static_cast<int>(1800 - g * 1800 / 3.1415);
    flt.lfEscapement = static_cast<int>(900 - g * 1800 / 3.1415);
    const lv::LogFont truoc = dc_.selectFont(ften);
    const double X = d_.tuyen_x[z(i)], Y = d_.tuyen_y[z(i)];
    const double d1 = d_.kctencoc1, d2 = d_.kctencoc2;
    const Point N = P(X + d1 * cu, Y + d1 * su);
    dc_.setTextAlign(benphai ? (align::top | align::center) : (align::baseline | align::center));
    dc_.textOut(N, d_.tenmatcat[z(i)]);
    duong(P(X + (d1 - d2) * cu, Y + (d1 - d2) * su), N);
    // With kilometre "1" and metres "234.50" the text is " 1+234.50", or " +234.50" when the
    // kilometre is left out.
    const Str lt =
        d_.khongghikm ? Str(" +") + d_.lytrinhm[z(i)] : Str(" ") + d_.lytrinhkm[z(i)] + "+" + d_.lytrinhm[z(i)];
    dc_.selectFont(flt);
    dc_.setTextAlign(align::baseline | align::center);
    dc_.textOut(P(X + (d1 - d2 / 2) * cu, Y + (d1 - d2 / 2) * su), lt);
    dc_.selectFont(truoc);
}

// Three layouts, each on when its own flag is 0: names on one side, on the other, or alternating.
// In the alternating layout the even stations take the side of tencocphai and the odd ones the
// side of tencoctrai.
void VeBinhDo::vetencoc() {
    dc_.selectPen(do_);
    if (d_.ghitencoc) {
        if (d_.tencocphai == 0)
            for (int i = 1; i <= d_.sotracngang; ++i) vetencoc1(i, true);
        if (d_.tencoctrai == 0)
            for (int i = 1; i <= d_.sotracngang; ++i) vetencoc1(i, false);
        if (d_.tencocsole == 0)
            for (int i = 1; i <= d_.sotracngang; ++i) vetencoc1(i, i % 2 == 0);
    }
    // Done even when the names are off, because vecaodotunhien writes its elevations without
    // setting an alignment.
    dc_.setTextAlign(align::baseline | align::center);
}

void VeBinhDo::vecaodotunhien() {
    dc_.setTextColor(colors::yellow);
    if (!d_.ghicaodotracngang) return;
    for (int i = 1; i <= d_.sotracngang; ++i) {
        const float g = d_.tuyen_goc[z(i)];
        lv::LogFont f = d_.fontbinhdo;
        f.lfHeight = d_.caochubd;
        f.lfEscapement = static_cast<int>(1800 - g * 1800 / 3.1415);
        const lv::LogFont truoc = dc_.selectFont(f);
        // Each row of the station's ground text becomes one elevation label. The row "-5.2 12.34"
        // writes 12.34 at 5.2 from the station, on the g - 1.57 side, while the row "12.34" writes
        // it at the station itself. Rows of fewer than three characters, empty ones included, draw
        // nothing.
        lv::tracngang::gridtext::forEachRow(d_.tunhien[z(i)], 98, 0, 0, [&](const Str& dong) {
            if (dong.length() < 3) return;
            // Offset, a blank, the elevation; a line without a blank is an
            // elevation at the station.
            const std::u16string_view line = dong.units();
            const size_t trong = line.find(u' ');
            const bool coTrong = trong != std::u16string_view::npos;
            // The whole row is passed on, so this relies on the conversion stopping at the blank
            // after the offset.
            const double lech = coTrong ? lv::toDouble(line) : 0.0;
            const double cao = lv::toDouble(coTrong ? line.substr(trong + 1) : line);
            // The sign of the offset picks the side and its absolute value the distance. Using the
            // signed offset together with the turned angle would put negative offsets back on the
            // positive side.
            const float v = lech > 0 ? g + 1.57f : g - 1.57f;
            const double a = std::abs(lech);
            const Point p = P(d_.tuyen_x[z(i)] + a * std::cos(v), d_.tuyen_y[z(i)] + a * std::sin(v));
            // The device context is asked with the length of the number before the text is
            // formatted, so a label that is left out costs no string.
            if (!dc_.leavesOutText(p, dodaiso(cao)))
                dc_.textOut(p, dinhdang().doichuoi(d_.solebd, static_cast<float>(cao)));
        });
        dc_.selectFont(truoc);
    }
}

// Joins matching edge points of neighbouring stations. Left and right edges share one angle, g +
// 1.57, so the sign of the stored offset carries the side: -4 lies 4 away on the opposite side.
void VeBinhDo::vebien() {
    const int n = d_.sotracngang;
    const auto diem = [&](int j, double off) {
        const float g = d_.tuyen_goc[z(j)] + 1.57f;
        return P(d_.tuyen_x[z(j)] + off * std::cos(g), d_.tuyen_y[z(j)] + off * std::sin(g));
    };
    // A segment needs a point at both stations. If station 3 has none, the line runs from 1 to 2
    // and from 4 to 5 and does not bridge the gap.
    const auto noi = [&](const auto& co, const auto& off) {
        for (int j = 1; j < n; ++j)
            if (co[z(j)] && co[z(j + 1)]) duong(diem(j, off[z(j)]), diem(j + 1, off[z(j + 1)]));
    };
    // One flag per station covers both edges of the existing surface, whereas the other two kinds
    // of line have a flag for each side.
    if (d_.vemathienhuu) {
        dc_.selectPen(xanh_);
        for (int j = 1; j < n; ++j) {
            if (!d_.cohienhuu[z(j)] || !d_.cohienhuu[z(j + 1)]) continue;
            duong(diem(j, d_.hienhuutrai[z(j)]), diem(j + 1, d_.hienhuutrai[z(j + 1)]));
            duong(diem(j, d_.hienhuuphai[z(j)]), diem(j + 1, d_.hienhuuphai[z(j + 1)]));
        }
    }
    if (d_.vechantaluy) {
        dc_.selectPen(vang_);
        noi(d_.cochantaluytrai, d_.chantaluytrai);
        noi(d_.cochantaluyphai, d_.chantaluyphai);
    }
    if (d_.vevaiduong) {
        dc_.selectPen(trang_);
        noi(d_.covaitrai, d_.vaitrai);
        noi(d_.covaiphai, d_.vaiphai);
    }
}

// -------------------------------------------------- terrain, texts, lines

void VeBinhDo::vediemcaodo() {
    // Four separate switches govern the cross, elevation, name and number of a point. The three
    // texts share the point as anchor but differ in alignment: the elevation stands above it, the
    // name hangs to the lower right and the number to the lower left. Changing one alignment makes
    // texts overlap.
    dc_.selectPen(do_);
    // Replaces the rotated and scaled fonts of the station labels with the fixed one. The arms of
    // the crosses are fixed as well, 3 units at each zoom.
    dc_.selectFont(fontbd_);
    dc_.setTextAlign(align::baseline | align::center);
    const int n = d_.sodiemcaodobd;
    const auto p = [&](int i) { return P(d_.cdbd_x[z(i)], d_.cdbd_y[z(i)]); };
    if (d_.vediemcaodo)
        for (int i = 1; i <= n; ++i) {
            const Point q = p(i);
            dc_.setPixel(q, colors::red);
            duong({q.x + 3, q.y}, {q.x - 3, q.y});
            duong({q.x, q.y + 3}, {q.x, q.y - 3});
        }
    dc_.setTextColor(colors::yellow);
    if (d_.ghicaodo)
        for (int i = 1; i <= n; ++i) {
            const Point q = p(i);
            if (!dc_.leavesOutText(q, dodaiso(d_.cdbd_caodo[z(i)])))
                dc_.textOut(q, dinhdang().doichuoi(d_.solebd, d_.cdbd_caodo[z(i)]));
        }
    dc_.setTextAlign(align::top | align::left);
    dc_.setTextColor(colors::green);
    if (d_.ghitendiem)
        for (int i = 1; i <= n; ++i) dc_.textOut(p(i), d_.cdbd_ten[z(i)]);
    dc_.setTextAlign(align::top | align::right);
    dc_.setTextColor(colors::cyan);
    if (d_.ghisothutu)
        for (int i = 1; i <= n; ++i) {
            const Point q = p(i);
            if (!dc_.leavesOutText(q, dodaiso(i))) dc_.textOut(q, lv::format("%d", i));
        }
}

// Each text starts from the plan font and overrides height, rotation and style with its own stored
// values. The stored height is the one for a factor of 1. Off the ladder at zoom 4.5 the factor is
// 1.5, and a height of 12 becomes 18.
void VeBinhDo::vechu() {
    dc_.setTextColor(colors::yellow);
    dc_.setTextAlign(align::top | align::left);
    const int bac = bacphongto(d_.phongtobd);
    // Off the ladder the texts scale like the zoom: 1.0 at zoom 3.
    const double heso = bac >= 0 ? kHeSoChu[z(bac)] : d_.phongtobd / 3.0;
    for (int i = 1; i <= d_.sochubd; ++i) {
        lv::LogFont f = d_.fontbinhdo;
        f.lfHeight = static_cast<int>(d_.chubd_cao[z(i)] * heso);
        f.lfEscapement = d_.chubd_goc[z(i)];
        f.lfWeight = d_.chubd_dam[z(i)];
        f.lfItalic = d_.chubd_nghieng[z(i)];
        f.lfUnderline = d_.chubd_gachchan[z(i)];
        f.lfStrikeOut = d_.chubd_gachngang[z(i)];
        const lv::LogFont truoc = dc_.selectFont(f);
        dc_.textOut(P(d_.chubd_x[z(i)], d_.chubd_y[z(i)]), d_.chubd_noidung[z(i)]);
        dc_.selectFont(truoc);
    }
}

// Each line has its own pen width, which does not change with the zoom. The former pen is put back
// after each line, so the width does not carry over into later drawing.
void VeBinhDo::veduongthang() {
    for (int i = 1; i <= d_.soduongthangbd; ++i) {
        const Pen cu = dc_.selectPen(Pen{PenStyle::Solid, d_.dtbd_net[z(i)], colors::green});
        duong(P(d_.dtbd_x1[z(i)], d_.dtbd_y1[z(i)]), P(d_.dtbd_x2[z(i)], d_.dtbd_y2[z(i)]));
        dc_.selectPen(cu);
    }
}

// Triangles are drawn one by one, so an edge shared by two of them is drawn once for each.
void VeBinhDo::vetamgiac() {
    if (!d_.veluoitamgiac) return;
    dc_.selectPen(tim_);
    for (int i = 1; i <= d_.sotamgiac; ++i) {
        const Point a = P(d_.tg_x1[z(i)], d_.tg_y1[z(i)]);
        const Point b = P(d_.tg_x2[z(i)], d_.tg_y2[z(i)]);
        const Point c = P(d_.tg_x3[z(i)], d_.tg_y3[z(i)]);
        duong(a, b);
        duong(a, c);
        duong(b, c);
    }
}

void VeBinhDo::vedongmuc() {
    if (!d_.vedongmuc) return;
    const Str thumuc = d_.thumucluutam();
    // With an empty folder the path below would be just the file name and would be looked up in
    // the working directory.
    if (thumuc.isEmpty()) return;
    // No contour file yet: no contours; the rest of the paint goes on.
    lv::TextFileReader tep((std::filesystem::path(thumuc.toUtf8()) / "dongmuc.txt").string());
    if (!tep.ok()) return;
    Str dong;
    // The file is read again on each paint while contours are switched on, one segment per line.
    // The values start at zero for each line, so nothing carries over from the line before.
    while (tep.readLine(dong)) {
        int z10 = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        lv::diahinh::phantichchuoidongmuc(dong, z10, x1, y1, x2, y2);
        const int buoc = d_.khoangdongmuccm;
        // Contours at a multiple of the interval are green, the rest red: with buoc = 50, a z10 of
        // 100 is green and 120 is red. The test for a positive interval must come first, since a
        // remainder by zero is undefined.
        dc_.selectPen(buoc > 0 && z10 % buoc == 0 ? xanhla_ : do_);
        duong(P(x1, y1), P(x2, y2));
    }
}

// Inverts what is already on the sheet, so the mark shows on dark and bright parts alike. For the
// same reason a second mark on the same spot cancels the first. The former drawing mode must be
// put back, or later drawing would be inverted too.
void VeBinhDo::odanhdau(Point p) {
    const lv::gdi::Rop2 cu = dc_.setROP2(lv::gdi::Rop2::Not);
    dc_.rectangle({p.x - 5, p.y + 5, p.x + 5, p.y - 5});
    dc_.setROP2(cu);
}

// Several kinds of marker can show at once, since each is asked for separately under the current
// edit modes.
void VeBinhDo::vedanhdau() {
    if (!chedo_) return;
    const CheDoSuaBinhDo& f = *chedo_;
    dc_.selectPen(trang_);
    if (hienDanhDau(f, DanhDau::DiemTuyen))
        for (int i = 1; i <= d_.sodiemtuyen; ++i) odanhdau(P(d_.tuyen_toadox[z(i)], d_.tuyen_toadoy[z(i)]));
    if (hienDanhDau(f, DanhDau::TracNgang))
        for (int i = 1; i <= d_.sotracngang; ++i) odanhdau(P(d_.tuyen_x[z(i)], d_.tuyen_y[z(i)]));
    // Inner vertices get three marks: the start and end of the curve and the point held in
    // dinh_xpg and dinh_ypg. The end points of the route have no curve and are left out.
    if (hienDanhDau(f, DanhDau::DiemChinh))
        for (int i = 2; i <= d_.sodiemtuyen - 1; ++i) {
            odanhdau(P(d_.diemcong_x[0][z(i)], d_.diemcong_y[0][z(i)]));
            odanhdau(P(d_.diemcong_x[13][z(i)], d_.diemcong_y[13][z(i)]));
            odanhdau(P(d_.dinh_xpg[z(i)], d_.dinh_ypg[z(i)]));
        }
    if (hienDanhDau(f, DanhDau::DiemTamGiac))
        for (int i = 1; i <= d_.sodiemtamgiac; ++i) odanhdau(P(d_.diemtg_x[z(i)], d_.diemtg_y[z(i)]));
    if (hienDanhDau(f, DanhDau::DiemCaoDo))
        for (int i = 1; i <= d_.sodiemcaodobd; ++i) odanhdau(P(d_.cdbd_x[z(i)], d_.cdbd_y[z(i)]));
    if (hienDanhDau(f, DanhDau::ChuBinhDo))
        for (int i = 1; i <= d_.sochubd; ++i) odanhdau(P(d_.chubd_x[z(i)], d_.chubd_y[z(i)]));
    // Only the first end of a line gets a marker.
    if (hienDanhDau(f, DanhDau::DuongThangBinhDo))
        for (int i = 1; i <= d_.soduongthangbd; ++i) odanhdau(P(d_.dtbd_x1[z(i)], d_.dtbd_y1[z(i)]));
}

// The order of the calls is the stacking order, with later layers covering earlier ones. caidat
// must come first because it clears the background. vedanhdau must come last because its marks
// invert the finished picture.
void VeBinhDo::ve() {
    const lv::gdi::MapMode truoc = dc_.mapMode();
    {
        // The inner block ends the life of the saved state before the mapping mode is set back, so
        // the caller gets its device context back without the pens, fonts and colours used here.
        lv::gdi::SavedState giu(dc_);
        caidat();
        vetruc();
        vechuthich();
        vetuyen();
        vetencoc();
        vecaodotunhien();
        vediemcaodo();
        vechu();
        veduongthang();
        vebien();
        vetamgiac();
        vedongmuc();
        vedanhdau();
    }
    dc_.setMapMode(truoc);
}

} // namespace lumvira
