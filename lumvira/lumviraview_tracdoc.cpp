// The profile sheet painter: frame, band rows, lines, texts, ditches,
// structures, culvert, straight lines, edit markers, ruler and band table.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "chuoi/numbertext.h"
#include "dlgselectiontd.h"
#include "dodaiso.h"
#include "gdi/recording_dc.h"
#include "lumviradoc.h"
#include "suachuot/danhdau.h"
#include "text/format.h"
#include "text/number.h"
#include "tracdoc/nhanduongcong.h"
#include "vetracdoc.h"

using lv::Str;
using lv::gdi::Color;
using lv::gdi::Pen;
using lv::gdi::PenStyle;
using lv::gdi::Point;
namespace colors = lv::gdi::colors;
namespace align = lv::gdi::align;

namespace lumvira {

namespace {

// The lists are read from entry 1, so callers pass indexes of 1 or more, or 0 for the top of the
// band table; a negative one would turn into a huge size_t.
inline size_t z(int i) { return static_cast<size_t>(i); }
// Cuts toward zero, not down: 2.9 gives 2 and -2.9 gives -2. Coordinates pass through p, so they
// lose their fraction only at the moment of drawing.
inline int t(double v) { return static_cast<int>(v); }
inline Point p(double x, double y) { return {t(x), t(y)}; }

// One shared formatter, built at the first call and kept to the end of the program, so that
// composing a number does not construct the dialog object again.
const kertavo::dlgselectiontd& dinhdang() {
    static const kertavo::dlgselectiontd f;
    return f;
}

// The value is narrowed to float before it is formatted, so long numbers carry only about seven
// significant digits.
Str doichuoi(int sole, double v) { return dinhdang().doichuoi(sole, static_cast<float>(v)); }

constexpr Color kTim = colors::magenta;

} // namespace

// Compares exactly, so a zoom counts as a rung only when it holds the very float of the ladder.
// Callers must handle -1: backetiep keeps the zoom, caidat keeps the text height, and vechu falls
// back to a proportional factor.
int bacphongto(float zoom) {
    for (size_t i = 0; i < kThangPhongTo.size(); ++i)
        if (zoom == kThangPhongTo[i]) return static_cast<int>(i);
    return -1;
}

// Counts the printed pages by a trial drawing of page 1 and a division rounded up. The document is
// not const because painting rebuilds the profile and stores a text height in it.
int demsotrangtracdoc(ClumviraDoc& d, int rongtrang, int caotrang) {
    const int trai = d.chuatd[2];
    const int rong = rongtrang - trai - d.chuatd[1];
    // Margins that use up the whole page width leave nothing to divide by, so the answer is one
    // page.
    if (rong <= 0) return 1;
    // Page 1 drawn on a recording context: everything right of its left margin
    // is spread over the pages, a printable width each.
    lv::gdi::RecordingDC dc({rongtrang, caotrang}, 254, true);
    dc.setMapMode(lv::gdi::MapMode::LoMetric);
    VeTracDoc(dc, d, TrangInTracDoc{1, rongtrang, caotrang}).ve();
    // Starting at the left margin makes an empty drawing count as width 0 instead of a negative
    // width.
    long long phai = trai;
    for (const lv::gdi::DrawOp& op : dc.ops()) phai = std::max<long long>(phai, op.bounds().right);
    // Rounds up: with a left margin of 100 and a printable width of 1800, a right edge at 1900
    // gives 1 page and one at 1901 gives 2. An empty drawing gives 0, which the clamp raises to 1.
    const long long trang = (phai - trai + rong - 1) / rong;
    return static_cast<int>(std::clamp<long long>(trang, 1, 100000));
}

// Screen painter. The rebuild is stored as a callable and runs inside caidat, not here. The
// context and document are held by reference and must outlive the painter; chedo may be null, and
// then no edit markers are drawn.
VeTracDoc::VeTracDoc(lv::gdi::DC& dc, ClumviraDoc& d, const CheDoSuaTracDoc* chedo)
    : dc_(dc), d_(d), tinhtoan_([&d] { d.capnhattracdoc(); }), chedo_(chedo), giay_(false) {}

// Paper painter for one page. It has no edit mode, and giay_ switches the coordinates, fonts, pens
// and origin to page units of 0.1 mm.
VeTracDoc::VeTracDoc(lv::gdi::DC& dc, ClumviraDoc& d, const TrangInTracDoc& trang)
    : dc_(dc), d_(d), tinhtoan_([&d] { d.capnhattracdoc(); }), trang_(trang), giay_(true) {}

// ------------------------------------------------------------------ frame

double VeTracDoc::X(double c) const {
    // Paper counts 0.1 mm units, hence 10000 for a metre; the screen counts sheet millimetres
    // times the zoom. At a scale of 1000, a point 50 m past gocxtd lies 500 units from the origin
    // on paper, and 150 units from it on screen at zoom 3.
    if (giay_) return (c - d_.gocxtd) * 10000.0 / d_.tylextd + gocxin_;
    return (c - d_.gocxtd) * 1000.0 / d_.tylextd * d_.phongtotd + d_.dichxtd;
}

// muc is the datum that falls on the top line of the band table: an elevation equal to it lands
// exactly on yd_. Since segments have their own datums, the caller must pass the one of the
// segment it is drawing.
double VeTracDoc::Y(double e, double muc) const {
    if (giay_) return (e - muc) * 10000.0 / d_.tyleytd + gocyin_;
    return (e - muc) * 1000.0 / d_.tyleytd * d_.phongtotd + d_.dichytd;
}

int VeTracDoc::hcao(int i) const { return d_.caodongbang[z(i)]; }
// A height below 1 hides the row. The painters test this before writing, as a hidden row has no
// space of its own.
bool VeTracDoc::hienhang(int i) const { return hcao(i) >= 1; }

// Middle of row i, measured up from its lower edge. The screen halves the height as a whole number
// first, so a height of 15 counts as 7 before the zoom, while paper takes the exact 75 units.
double VeTracDoc::M(int i) const {
    if (giay_) return yd_ - b_[z(i)] + 5.0 * hcao(i);
    return yd_ - b_[z(i)] + (hcao(i) / 2) * static_cast<double>(d_.phongtotd);
}

// Middle of row i from its two edges, rounded to a whole unit; i must be at least 1. Rotated texts
// use it, while horizontal texts start from M.
int VeTracDoc::C(int i) const { return yd_ - (b_[z(i - 1)] + b_[z(i)]) / 2; }

// b_[i] is the distance from yd_ down to the lower edge of row i, and b_[18] is the depth of the
// whole table. A hidden row repeats the edge before it. Paper heights 15, 0 and 10 give 150, 150
// and 250. On screen the sum is cut to a whole number at each row, so rows of 15 and 15 at zoom
// 0.75 end at 11 and 22. u_ must be set first.
void VeTracDoc::tinhdaybang() {
    b_[0] = 0;
    for (int i = 1; i <= 18; ++i) {
        if (hienhang(i)) b_[z(i)] = giay_ ? b_[z(i - 1)] + 10 * hcao(i) : t(b_[z(i - 1)] + hcao(i) * u_);
        else b_[z(i)] = b_[z(i - 1)];
    }
}

// Counts the points where segments begin or end, so there is one segment fewer; that is why the
// loops run k from 1 while k is below this number.
int VeTracDoc::somucsosanh() const { return d_.sodoanmss; }

// Both ends belong to the segment. A point exactly on a shared boundary is therefore in two
// segments and is drawn once against each datum.
bool VeTracDoc::trongdoan(int k, double c) const { return d_.doanmss_x[z(k)] <= c && c <= d_.doanmss_x[z(k + 1)]; }

double VeTracDoc::mucdoan(int k) const { return d_.doanmss_y[z(k)]; }

void VeTracDoc::chu(double x, double y, const Str& s) { dc_.textOut(p(x, y), s); }

// Most numbers of a long sheet lie off the window: composing their texts was
// most of a screen paint.
template <class F>
void VeTracDoc::chu(double x, double y, size_t toida, const F& noidung) {
    // toida must be no smaller than the length of the text, or a text that reaches into the window
    // could be left out. noidung runs only when the text is drawn, so nothing else may depend on
    // it having run.
    const Point o = p(x, y);
    if (!dc_.leavesOutText(o, toida)) dc_.textOut(o, noidung());
}

// Leaves the current position at the second point, so a chain of lineTo calls that follows must
// set its own start.
void VeTracDoc::duong(double x1, double y1, double x2, double y2) {
    dc_.moveTo(p(x1, y1));
    dc_.lineTo(p(x2, y2));
}

void VeTracDoc::chonbut(int i) { dc_.selectPen(but_[z(i)]); }
void VeTracDoc::chonfont(bool xoay) { dc_.selectFont(xoay ? fontxoay_ : fontngang_); }

// Prepares the scale, fonts, pens, row edges and origin that the painters share; ve calls it
// before any of them. The order matters: u_ comes before tinhdaybang, and the row edges come
// before the paper origin, which needs b_[18]. The profile is rebuilt in here too, before the
// lists are painted.
void VeTracDoc::caidat() {
    // Drawing units for one sheet millimetre: 10 on paper, the zoom on screen. Symbol sizes
    // written as multiples of u_ thus keep their proportion to the sheet in both.
    u_ = giay_ ? 10.0 : static_cast<double>(d_.phongtotd);
    const lv::LogFont& f = d_.fonttracdoc;
    if (giay_) {
        // The rebuild comes first on paper: the page origin needs the band rows.
        tinhtoan_();
        dc_.setMapMode(lv::gdi::MapMode::LoMetric);
        dc_.setBkMode(lv::gdi::BkMode::Transparent);
        dc_.setTextColor(colors::blue);
        // Turns the font height into page units without its sign: a height of -12 becomes 42
        // units, or 4.2 mm. It is stored in the document as well, since vecongtrinh takes its
        // symbol size from there.
        h_ = std::abs(t(f.lfHeight * 3.5));
        d_.caochutd = h_;
        fontxoay_ = lv::LogFont{};
        fontxoay_.lfHeight = h_;
        fontxoay_.lfWidth = f.lfWidth;
        // Escapement counts tenths of a degree, so 2700 is 270 degrees and the text stands upright
        // in its row.
        fontxoay_.lfEscapement = 2700;
        fontxoay_.lfWeight = f.lfWeight;
        fontxoay_.lfItalic = f.lfItalic;
        fontxoay_.lfUnderline = f.lfUnderline;
        fontxoay_.lfStrikeOut = f.lfStrikeOut;
        fontxoay_.lfCharSet = f.lfCharSet;
        fontxoay_.lfClipPrecision = 16;
        fontxoay_.lfQuality = 2;
        fontxoay_.lfPitchAndFamily = 18;
        fontxoay_.lfFaceName = f.lfFaceName;
        fontngang_ = f;
        fontngang_.lfHeight = h_;
        fontngang_.lfEscapement = 0;
    } else {
        dc_.setMapMode(lv::gdi::MapMode::LoEnglish);
        dc_.setBkMode(lv::gdi::BkMode::Transparent);
        dc_.fillSolidRect(dc_.clientRect(), colors::black);
        dc_.setTextColor(colors::yellow);
        const int bac = bacphongto(d_.phongtotd);
        // Off the ladder there is no factor for the text height, and d_.caochutd keeps the value
        // it had.
        if (bac >= 0) d_.caochutd = t(f.lfHeight * kHeSoChu[z(bac)]);
        // On screen h_ keeps the sign of the font height, unlike on paper. Painters that use it as
        // a distance take std::abs first.
        h_ = d_.caochutd;
        fontxoay_ = f;
        fontxoay_.lfHeight = h_;
        fontxoay_.lfEscapement = 2700;
        fontngang_ = f;
        fontngang_.lfHeight = h_;
        fontngang_.lfEscapement = 0;
    }
    const int w = giay_ ? 3 : 1;
    // Pens are picked by index through chonbut, and several colours differ between the black
    // screen and white paper. The paper width of 3 is 0.3 mm.
    but_[1] = Pen{PenStyle::Solid, w, giay_ ? colors::blue : colors::green};
    but_[2] = Pen{PenStyle::Solid, giay_ ? 3 : 2, colors::red};
    but_[3] = Pen{PenStyle::Solid, w, colors::blue};
    but_[4] = Pen{PenStyle::Solid, w, colors::red};
    but_[5] = Pen{PenStyle::Dot, w, giay_ ? colors::blue : colors::green};
    but_[6] = Pen{PenStyle::Dot, w, colors::red};
    but_[7] = Pen{PenStyle::Solid, w, giay_ ? colors::blue : kTim};
    but_[8] = Pen{PenStyle::Solid, w, giay_ ? kTim : colors::cyan};
    chonbut(3);
    chonfont(false);
    tinhdaybang();
    if (giay_) {
        const int trai = d_.chuatd[2], phai = d_.chuatd[1], duoi = d_.chuatd[0];
        // Each further page shifts the same sheet left by one printable width. With rongghichu 50,
        // a page 2000 wide and side margins of 100, the origin is 600 on page 1 and -1200 on page
        // 2. On page 1 the sheet's left edge then falls on the left margin.
        gocxin_ = d_.rongghichu * 10 + trai - (trang_.trang - 1) * (trang_.rongtrang - trai - phai);
        // With y pointing up from the top of the page, the page ends at -caotrang. This places the
        // bottom of the band table just above the lower margin and gives the table's top line,
        // which becomes yd_.
        gocyin_ = b_[18] + duoi - trang_.caotrang;
        x0_ = gocxin_;
        yd_ = gocyin_;
    } else {
        x0_ = d_.dichxtd;
        yd_ = d_.dichytd;
        tinhtoan_();
    }
    dc_.setTextAlign(align::baseline | align::center);
}

// Paints one screen view or one page. caidat must run first, because it sets the shared measures
// and rebuilds the data. The painters then run in a fixed order, later ones over earlier ones, and
// pass on the selected pen, font, alignment and text colour; the calls between them reset what the
// next one relies on.
void VeTracDoc::ve() {
    // Everything the sheet changes on the context is put back at the end; on
    // paper the mapping set for the page stays.
    const lv::gdi::MapMode truoc = dc_.mapMode();
    {
        // The inner block ends before the mapping mode is set below, so putting the saved state
        // back cannot undo that last setting.
        lv::gdi::SavedState giu(dc_);
        caidat();
        vehanggiatri();
        chonbut(4);
        chonfont(false);
        vehangdodoc();
        dc_.setTextAlign(align::baseline | align::center);
        vehangthangcong();
        vechu();
        veduongtnvatk();
        chonbut(4);
        dc_.setTextAlign(align::baseline | align::left);
        vecongtrinh();
        veranh(true);
        veranh(false);
        vecongdoc();
        veduongthang();
        vedanhdau();
        vethuocdong();
        vebang();
    }
    if (giay_) dc_.setMapMode(lv::gdi::MapMode::LoMetric);
    else dc_.setMapMode(truoc);
}

// ---------------------------------------------------------------- grade cell

template <class Doc, class Dai>
void VeTracDoc::veodoc(int hang, double a, double b, KieuDoc kieu, size_t toida, const Doc& doc, const Dai& dai,
                       bool manhinh) {
    // Draws one grade cell between chainages a and b: a line showing the direction, with the grade
    // above it and the length below. A zero-length cell is skipped. manhinh picks the screen's
    // text offsets even on paper; M still follows the real device.
    if (b == a) return;
    const double L = b - a;
    const double m = M(hang);
    const double tren = yd_ - b_[z(hang - 1)];
    const double duoi = yd_ - b_[z(hang)];
    const double ha = std::abs(h_);
    const bool man = manhinh || !giay_;
    switch (kieu) {
        // The rising diagonal leaves its free corners at upper left and lower right, so the grade
        // goes to the first third and the length to the second. The falling case mirrors this, and
        // the level case puts both at the middle, on either side of a flat line.
        case KieuDoc::Len:
            chu(X(a + L / (man ? 3.0 : 3.3)), man ? m : m + 0.25 * ha, toida, doc);
            chu(X(a + 2 * L / 3), man ? m - ha / 1.5 : m - 0.95 * ha, toida, dai);
            duong(X(a), duoi, X(b), tren);
            break;
        case KieuDoc::Xuong:
            chu(X(a + 2 * L / 3), man ? m : m + 0.25 * ha, toida, doc);
            chu(X(a + L / 3), man ? m - ha / 1.5 : m - 0.95 * ha, toida, dai);
            duong(X(a), tren, X(b), duoi);
            break;
        case KieuDoc::Bang:
            chu(X(a + L / 2), man ? m + 0.3 * ha : m + 0.25 * ha, toida, doc);
            chu(X(a + L / 2), man ? m - 0.9 * ha : m - 0.95 * ha, toida, dai);
            duong(X(a), m, X(b), m);
            break;
    }
}

void VeTracDoc::veodoc(int hang, double a, double za, double b, double zb, bool manhinh) {
    if (b == a) return;
    const KieuDoc k = zb > za ? KieuDoc::Len : (zb < za ? KieuDoc::Xuong : KieuDoc::Bang);
    const double doc = std::abs((zb - za) / (b - a) * 100), dai = std::abs(b - a);
    veodoc(
        hang, a, b, k, std::max(dodaiso(doc), dodaiso(dai)), [&] { return doichuoi(d_.soletd, doc); },
        [&] { return doichuoi(d_.soletd, dai); }, manhinh);
}

// ------------------------------------------------------------ value rows

void VeTracDoc::vehanggiatri() {
    // Fills the rows of plain values: first the horizontal texts of rows 14, 16 and 17, then the
    // upright ones of 13, 15 and 12. This order needs only one change of font.
    const double ha = std::abs(h_);
    const double hangchu = giay_ ? 0.3 * ha : ha / 2.5;
    chonfont(false);
    if (hienhang(14)) {
        if (d_.socaodotn >= 2) {
            for (int k = 1; k < d_.socaodotn; ++k) {
                const double a = d_.caodotn_x[z(k)], b = d_.caodotn_x[z(k + 1)];
                // Stations closer than 5 mm get no distance between them, as it would be a
                // near-zero number with no room; their ticks are still drawn below.
                if (std::abs(b - a) > 0.005)
                    chu(X((a + b) / 2), M(14) - hangchu, dodaiso(b - a),
                        [&] { return dinhdang().doichuoibo0(static_cast<float>(b - a)); });
            }
        }
        for (int k = 1; k <= d_.socaodotn; ++k) {
            const double x = X(d_.caodotn_x[z(k)]);
            duong(x, yd_ - b_[13], x, yd_ - b_[14]);
        }
    }
    if (hienhang(16))
        for (int k = 1; k <= d_.sococtd; ++k) chu(X(d_.lytrinhcoctd[z(k)]), M(16) - hangchu, d_.tencoctd[z(k)]);
    if (hienhang(17))
        for (int k = 1; k <= d_.soduongcongnam; ++k)
            chu(X(d_.dc_lytrinhphangiac[z(k)]), M(17) - hangchu, d_.dc_ten[z(k)]);

    chonfont(true);
    // Upright texts are aligned by their baseline, so they are moved sideways by part of the text
    // height to sit at their station.
    const auto xxoay = [&](double c) { return giay_ ? X(c) + 0.28 * ha : X(c) + std::abs(h_) / 2; };
    if (hienhang(13))
        for (int k = 1; k <= d_.socaodotn; ++k)
            chu(xxoay(d_.caodotn_x[z(k)]), C(13), dodaiso(d_.caodotn_y[z(k)]),
                [&] { return doichuoi(d_.soletd, d_.caodotn_y[z(k)]); });
    if (hienhang(15))
        for (int k = 1; k <= d_.socaodotn; ++k) {
            const double c = d_.caodotn_x[z(k)];
            // The number shown may be a converted chainage, so the length of c itself would be no
            // reliable bound; infinity is passed to dodaiso instead.
            chu(xxoay(c), C(15), dodaiso(std::numeric_limits<double>::infinity()), [&] {
                double v = c;
                // Relative chainage prints the converted value alone; the kilometre number that
                // comes back in km is not shown in this row.
                if (d_.lytrinhtuongdoi) {
                    int km = 0;
                    v = d_.doilytrinhrakmkep(c, km);
                }
                return lv::numbertext::fixedLyTrinh(d_.soletd, v);
            });
        }
    // On paper this red also colours the grade row, which is painted next, until vehangthangcong
    // sets blue again.
    if (giay_) dc_.setTextColor(colors::red);
    if (hienhang(12))
        for (int k = 1; k <= d_.socaodotk; ++k)
            chu(xxoay(d_.caodotk_x[z(k)]), C(12), dodaiso(d_.caodotk_y[z(k)]),
                [&] { return doichuoi(d_.soletd, d_.caodotk_y[z(k)]); });
}

// ------------------------------------------------------------ grade row

void VeTracDoc::vehangdodoc() {
    // Fills row 11 from consecutive tangent points. The kind stored with a point describes the
    // stretch to the next one: 0 is a straight grade, 1 and 2 are vertical curves, and other kinds
    // get just the two ticks.
    if (!hienhang(11)) return;
    const double ha = std::abs(h_);
    const double tren = yd_ - b_[10], duoi = yd_ - b_[11];
    const double m = M(11);
    const int giua = C(11);
    // Tested once before the loop, since checking the order walks the whole list.
    const bool tangdinh = tangdan(d_.sodinhtk, d_.lytrinhtk);
    for (int k = 1; k < d_.sodiemtieptk; ++k) {
        const double a = d_.diemtieptk_x[z(k)], za = d_.diemtieptk_y[z(k)];
        const double b = d_.diemtieptk_x[z(k + 1)], zb = d_.diemtieptk_y[z(k + 1)];
        const int kieu = t(d_.diemtieptk_z[z(k)]);
        duong(X(a), tren, X(a), duoi);
        duong(X(b), tren, X(b), duoi);
        if (kieu == 0) {
            veodoc(11, a, za, b, zb, false);
            continue;
        }
        if (kieu != 1 && kieu != 2) continue;
        const double xg = X((a + b) / 2);
        const auto [dau, cuoi] =
            phamvi(d_.diemtieptk_x[z(k)], d_.diemtieptk_x[z(k + 1)], d_.sodinhtk, d_.lytrinhtk, tangdinh);
        // The first and last vertices carry no curve, so j stays between 2 and sodinhtk - 1.
        // phamvi only narrows the walk; the strict test inside decides which vertex lies within
        // the curve.
        for (int j = std::max(dau, 2); j <= d_.sodinhtk - 1 && j <= cuoi; ++j) {
            const double c = d_.lytrinhtk[z(j)];
            if (!(a < c && c < b)) continue;
            const double R = d_.bankinhdcdung[z(j)], T = d_.tiepcudcdung[z(j)];
            const Str r = lv::format("R=%.2f", R), tt = lv::format("T=%.2f", T);
            // From a tangent length of 25 the radius and tangent share one line, on the open side
            // of the bracket. Shorter curves have less room, so the two go one above the other.
            if (T >= 25) {
                const double y = kieu == 1 ? (giay_ ? m + 0.25 * ha : m) : (giay_ ? m - 0.95 * ha : m - ha / 1.5);
                chu(xg, y, lv::format("R=%.2f T=%.2f", R, T));
            } else if (kieu == 1) {
                chu(xg, m + 0.3 * ha, r);
                chu(xg, giay_ ? m - 0.8 * ha : m - 0.9 * ha, tt);
            } else {
                chu(xg, giay_ ? m + 0.3 * ha : m + 0.2 * ha, tt);
                chu(xg, giay_ ? m - 0.8 * ha : m - ha, r);
            }
        }
        // Kind 1 hangs from the top edge and touches the bottom across its middle third; kind 2 is
        // the same figure upside down. The bevels start at mid-height.
        const double y1 = kieu == 1 ? tren : duoi;
        const double y3 = kieu == 1 ? duoi : tren;
        const Point pts[7] = {p(X(a), y1),
                              p(X(a), giua),
                              p(X(a + (b - a) / 3), y3),
                              p(X((a + b) / 2), y3),
                              p(X(a + 2 * (b - a) / 3), y3),
                              p(X(b), giua),
                              p(X(b), y1)};
        dc_.polyline(pts);
    }
}

// ------------------------------------------------- straights and curves row

void VeTracDoc::vehangthangcong() {
    // Fills row 18: first the angle and curve texts at each bisector, then one connected line
    // through the row's points. The angle's sign decides the side of the texts, and the row's
    // points decide the side of the brackets.
    if (giay_) dc_.setTextColor(colors::blue);
    const double ha = std::abs(h_);
    const int c = C(18);
    const auto& tdc = d_.tduongcong;
    if (hienhang(18)) {
        for (int i = 1; i <= d_.soduongcongnam; ++i) {
            const double x = X(d_.dc_lytrinhphangiac[z(i)]);
            const Str I = d_.dc_goc[z(i)];
            const float goc = dinhdang().do_radian(I);
            const double R = d_.dc_bankinh[z(i)];
            // A radius of 0.01 or less means a bend without a curve, so only the angle is written.
            // A negative angle goes above the middle and loses its first character, the sign:
            // \"-30\" becomes \"I=30\".
            if (R <= 0.01) {
                if (goc < 0) chu(x, c + 0.5 * ha, lv::format("I=%s", I.mid(1)));
                else chu(x, c - 1.5 * ha, lv::format("I=%s", I));
                continue;
            }
            const int sole = d_.soletd;
            const auto [dong1, dong2, dong3] = lv::tracdoc::nhanDuongCong<double>(
                d_, z(i), goc > 0 ? I : I.mid(1), tdc, [&](float v) { return dinhdang().doichuoibo0(sole, v); });
            if (goc > 0) {
                chu(x, c + 0.6 * ha, dong1);
                chu(x, c - 0.5 * ha, dong2);
                chu(x, c - 1.7 * ha, dong3);
            } else {
                chu(x, c + ha, dong1);
                chu(x, c - 0.2 * ha, dong2);
                chu(x, c - 1.4 * ha, dong3);
            }
        }
    }
    // The band's points: kind in the first field, chainage in the second.
    const int n = d_.sodiemdcnam;
    if (n < 2) return;
    const auto lytrinh = [&](int k) { return static_cast<double>(d_.diemdcnam_y[z(k)]); };
    // Sets the start for the lineTo calls below, which continue from one stretch into the next;
    // another moveTo between them would break the line.
    dc_.moveTo(p(X(lytrinh(1)), c));
    if (!hienhang(18)) return;
    const double u = u_;
    const double day = yd_ - b_[18], dinh = yd_ - b_[17];
    for (int k = 1; k < n; ++k) {
        const double xa = X(lytrinh(k)), xb = X(lytrinh(k + 1));
        const auto qua = [&](double x, double y) { dc_.lineTo(p(x, y)); };
        switch (t(d_.diemdcnam_x[z(k)])) {
            case 0:
                qua(xa, c);
                qua(xb, c);
                chu(X((lytrinh(k) + lytrinh(k + 1)) / 2), c + 0.5 * ha,
                    lv::format("L=%0.2f", lytrinh(k + 1) - lytrinh(k)));
                break;
            // Kinds 1 and 2 are brackets, to the bottom or the top of the row, kept one sheet
            // millimetre off its edge and with corners cut by the same amount.
            case 1:
                qua(xa, c);
                qua(xa, day + 2 * u);
                qua(xa + u, day + u);
                qua(xb - u, day + u);
                qua(xb, day + 2 * u);
                qua(xb, c);
                break;
            case 2:
                qua(xa, c);
                qua(xa, dinh - 2 * u);
                qua(xa + u, dinh - u);
                qua(xb - u, dinh - u);
                qua(xb, dinh - 2 * u);
                qua(xb, c);
                break;
            // Kinds 3 and 4 are small peaks, up or down. Their feet stand 1.8u outside the two
            // ends, so the mark stays visible even when xa and xb coincide.
            case 3:
                qua(xa - 1.8 * u, c);
                qua(xa, c + 4 * u);
                qua(xb + 1.8 * u, c);
                break;
            case 4:
                qua(xa - 1.8 * u, c);
                qua(xa, c - 4 * u);
                qua(xb + 1.8 * u, c);
                break;
            default: break;
        }
    }
}

// ------------------------------------------------------------ profile texts

void VeTracDoc::vechu() {
    // Writes the free texts of the profile, each with its own height, angle and style over the
    // face of fontchutd. A text appears once in each segment that contains its chainage, placed
    // from that segment's datum.
    dc_.setTextAlign(giay_ ? (align::baseline | align::left) : (align::top | align::left));
    const int bac = bacphongto(d_.phongtotd);
    // A zoom off the ladder scales the texts like the sheet: 1.0 at zoom 3.
    const double heso = bac >= 0 ? kHeSoChu[z(bac)] : d_.phongtotd / 3.0;
    const lv::LogFont& f = d_.fontchutd;
    for (int k = 1; k < somucsosanh(); ++k) {
        for (int i = 1; i <= d_.sochutd; ++i) {
            if (!trongdoan(k, d_.chutd_x[z(i)])) continue;
            lv::LogFont ft = f;
            ft.lfHeight = giay_ ? t(d_.chutd_cao[z(i)] * 3.5) : t(d_.chutd_cao[z(i)] * heso);
            ft.lfEscapement = d_.chutd_goc[z(i)];
            ft.lfWeight = d_.chutd_dam[z(i)];
            ft.lfItalic = d_.chutd_nghieng[z(i)];
            ft.lfUnderline = d_.chutd_gachchan[z(i)];
            ft.lfStrikeOut = d_.chutd_gachngang[z(i)];
            // The caller's font is kept and put back after each text, so the change does not reach
            // the next painter.
            const lv::LogFont cu = dc_.selectFont(ft);
            chu(X(d_.chutd_x[z(i)]), Y(d_.chutd_y[z(i)], mucdoan(k)), d_.chutd_noidung[z(i)]);
            dc_.selectFont(cu);
        }
    }
}

// ------------------------------------------------ natural and design lines

void VeTracDoc::diden(double x, double y) {
    // Filled dot, 0.7 mm in radius on paper and one sheet millimetre on screen. The old brush goes
    // back at once, since later ellipses and rectangles would otherwise come out filled too.
    const double r = giay_ ? 7.0 : static_cast<double>(d_.phongtotd);
    const lv::gdi::Brush cu = dc_.selectBrush(maudo_);
    dc_.ellipse({t(x - r), t(y + r), t(x + r), t(y - r)});
    dc_.selectBrush(cu);
}

namespace {

// Whether entries 1..so of a list are in chainage order.
template <class T>
bool tangDan(int so, std::span<const T> xs) {
    // Entry 0 is not part of the list, so the span must hold so + 1 values. Equal neighbours count
    // as ordered. The negated comparison makes a NaN fail, and the test at the end catches a NaN
    // in a list of one entry, where no comparison takes place.
    if (so < 1 || z(so) >= xs.size()) return false;
    for (int i = 1; i < so; ++i)
        if (!(xs[z(i)] <= xs[z(i + 1)])) return false;
    return !std::isnan(xs[1]);
}

template <class T>
std::pair<int, int> phamViTrong(double tu, double den, int so, std::span<const T> xs, bool tang) {
    // Gives an inclusive run counted from 1. For 10, 20, 30, 40 and the range 15 to 30 it is {2,
    // 3}; entries equal to a limit are included. If nothing lies between, as for 21 to 29, the
    // first exceeds the last and the caller's loop does not start. An unordered list cannot be
    // searched this way and comes back whole.
    if (!tang) return {1, so};
    const auto dau = xs.begin() + 1, cuoi = xs.begin() + 1 + so;
    const auto a = std::lower_bound(dau, cuoi, tu);
    const auto b = std::upper_bound(dau, cuoi, den);
    return {1 + static_cast<int>(a - dau), static_cast<int>(b - dau)};
}

} // namespace

bool VeTracDoc::tangdan(int so, std::span<const float> xs) { return tangDan(so, xs); }
bool VeTracDoc::tangdan(int so, std::span<const double> xs) { return tangDan(so, xs); }

// Entries 1..so of a list that may lie from chainage tu to den: for a list in
// chainage order only the run between them, otherwise all of them. The callers
// still test each entry, so the run only spares the walk.
std::pair<int, int> VeTracDoc::phamvi(double tu, double den, int so, std::span<const float> xs, bool tang) {
    return phamViTrong(tu, den, so, xs, tang);
}
std::pair<int, int> VeTracDoc::phamvi(double tu, double den, int so, std::span<const double> xs, bool tang) {
    return phamViTrong(tu, den, so, xs, tang);
}

void VeTracDoc::veduongtnvatk() {
    // Draws, for each datum segment, the natural line, its drop lines, the design vertices, the
    // curve ends and the design line, and last the height differences. The work goes pen by pen,
    // so later layers lie over earlier ones. The order of the lists is tested once here, not again
    // per segment.
    const int n = somucsosanh();
    const auto doan = [&](int k, int so, std::span<const double> xs, bool tang) {
        return phamvi(d_.doanmss_x[z(k)], d_.doanmss_x[z(k + 1)], so, xs, tang);
    };
    const bool tangtn = tangdan(d_.sotnmss, d_.tnmss_x), tangtk = tangdan(d_.sodinhtkmss, d_.dinhtkmss_x);
    const bool tangve = tangdan(d_.sodiemvetk, d_.diemvetk_x), tangcd = tangdan(d_.socaodotk, d_.caodotk_x);
    chonbut(1);
    // Chainages beyond which the device leaves out every line and marker
    // below (they reach at most 2u from their chainage): lists in chainage
    // order are walked only across the window.
    double cmin = -std::numeric_limits<double>::infinity(), cmax = std::numeric_limits<double>::infinity();
    // The window is used only on screen and only when the device reports real limits. Otherwise
    // cmin and cmax stay infinite and the lists are walked whole.
    if (const auto [trai, phai] = dc_.keptColumns();
        !giay_ && trai > std::numeric_limits<int>::min() && phai < std::numeric_limits<int>::max()) {
        const double k = 1000.0 / d_.tylextd * d_.phongtotd;
        const double le = 2 * u_ + 3;
        // The limits come from solving X for the chainage, which needs a finite scale above zero;
        // with any other the window stays open.
        if (std::isfinite(k) && k > 0) {
            // A metre and a little more, for the lists' single precision.
            cmin = (trai - le - d_.dichxtd) / k + d_.gocxtd;
            cmax = (phai + le - d_.dichxtd) / k + d_.gocxtd;
            cmin -= 1 + std::abs(cmin) * 1e-6;
            cmax += 1 + std::abs(cmax) * 1e-6;
        }
    }
    const auto cuaso = [&](int so, std::span<const double> xs, bool tang) {
        if (std::isinf(cmin)) return std::pair<int, int>{1, so};
        const auto [dau, cuoi] = phamvi(cmin, cmax, so, xs, tang);
        // One entry before the window is added, because its line can still cross the left edge.
        // With points at 0, 100 and 200 and a window from 120 to 180, the search gives {3, 2};
        // starting one earlier draws the line from 100 to 200. The right side needs no extra, as
        // each entry is joined to the one after it.
        return std::pair<int, int>{dau - 1, cuoi};
    };
    const auto noi = [&](int so, const auto& xs, const auto& ys, int k, bool tang) {
        auto [dau, cuoi] = doan(k, so, xs, tang);
        const auto [tu, den] = cuaso(so, xs, tang);
        dau = std::max(dau, tu);
        cuoi = std::min(cuoi, den);
        // The window may begin at entry 0, which is not part of the list, so the walk starts at 1
        // or later.
        for (int i = std::max(dau, 1); i < so && i <= cuoi; ++i) {
            const double a = xs[z(i)], b = xs[z(i + 1)];
            // Both ends must lie in the segment, since a line is drawn against a single datum; one
            // that crosses a boundary is left out.
            if (trongdoan(k, a) && trongdoan(k, b))
                duong(X(a), Y(ys[z(i)], mucdoan(k)), X(b), Y(ys[z(i + 1)], mucdoan(k)));
        }
    };
    const auto dong = [&](int so, const auto& xs, const auto& ys, int k, bool tang) {
        auto [dau, cuoi] = doan(k, so, xs, tang);
        const auto [tu, den] = cuaso(so, xs, tang);
        dau = std::max(dau, tu);
        cuoi = std::min(cuoi, den);
        // Unlike noi this includes the last entry, because a drop line needs just its own point.
        for (int i = std::max(dau, 1); i <= so && i <= cuoi; ++i)
            if (trongdoan(k, xs[z(i)])) duong(X(xs[z(i)]), Y(ys[z(i)], mucdoan(k)), X(xs[z(i)]), yd_);
    };
    for (int k = 1; k < n; ++k) noi(d_.sotnmss, d_.tnmss_x, d_.tnmss_y, k, tangtn);
    chonbut(5);
    for (int k = 1; k < n; ++k) dong(d_.sotnmss, d_.tnmss_x, d_.tnmss_y, k, tangtn);
    chonbut(6);
    for (int k = 1; k < n; ++k) noi(d_.sodinhtkmss, d_.dinhtkmss_x, d_.dinhtkmss_y, k, tangtk);
    for (int k = 1; k < n; ++k) dong(d_.sodinhtkmss, d_.dinhtkmss_x, d_.dinhtkmss_y, k, tangtk);
    const bool tangtiep = tangdan(d_.sodiemtieptk, d_.diemtieptk_x);
    const auto [tutiep, dentiep] = cuaso(d_.sodiemtieptk, d_.diemtieptk_x, tangtiep);
    for (int k = 1; k < n; ++k) {
        for (int j = std::max(tutiep, 1); j < d_.sodiemtieptk && j <= dentiep; ++j) {
            const int kieu = t(d_.diemtieptk_z[z(j)]);
            // The kind of point j covers the stretch to j + 1, so both ends of the curve get a
            // drop line and a dot. Only the first end is tested against the segment, and the
            // second is drawn with the same datum.
            if ((kieu != 1 && kieu != 2) || !trongdoan(k, d_.diemtieptk_x[z(j)])) continue;
            const double x1 = X(d_.diemtieptk_x[z(j)]), y1 = Y(d_.diemtieptk_y[z(j)], mucdoan(k));
            const double x2 = X(d_.diemtieptk_x[z(j + 1)]), y2 = Y(d_.diemtieptk_y[z(j + 1)], mucdoan(k));
            duong(x1, y1, x1, yd_);
            duong(x2, y2, x2, yd_);
            diden(x1, y1);
            diden(x2, y2);
        }
    }
    chonbut(2);
    const double u = u_;
    for (int k = 1; k < n; ++k) {
        auto [dau, cuoi] = doan(k, d_.sodinhtkmss, d_.dinhtkmss_x, tangtk);
        const auto [tu, den] = cuaso(d_.sodinhtkmss, d_.dinhtkmss_x, tangtk);
        dau = std::max(dau, tu);
        cuoi = std::min(cuoi, den);
        for (int i = std::max(dau, 1); i <= d_.sodinhtkmss && i <= cuoi; ++i) {
            if (!trongdoan(k, d_.dinhtkmss_x[z(i)])) continue;
            const double x = X(d_.dinhtkmss_x[z(i)]), y = Y(d_.dinhtkmss_y[z(i)], mucdoan(k));
            // A triangle around the vertex, 3u high and 3u wide. It is drawn as lines, so the
            // current brush does not fill it.
            dc_.moveTo(p(x, y + 1.5 * u));
            dc_.lineTo(p(x + 1.5 * u, y - 1.5 * u));
            dc_.lineTo(p(x - 1.5 * u, y - 1.5 * u));
            dc_.lineTo(p(x, y + 1.5 * u));
        }
    }
    for (int k = 1; k < n; ++k) noi(d_.sodiemvetk, d_.diemvetk_x, d_.diemvetk_y, k, tangve);
    if (!d_.vehieucd) return;
    chonfont(true);
    dc_.setTextAlign(align::baseline | align::center);
    // Distance of the height differences from the design line, nearly as many sheet millimetres as
    // kchieucdtktn on paper and the same number on screen.
    const double D = giay_ ? d_.kchieucdtktn * 9.0 : d_.kchieucdtktn * static_cast<double>(d_.phongtotd);
    // The natural elevations at each chainage, in list order, found once
    // rather than by a walk of the whole list for every design elevation.
    std::vector<std::pair<double, int>> tn;
    tn.reserve(z(std::max(d_.socaodotn, 0)));
    for (int j = 1; j <= d_.socaodotn; ++j)
        if (!std::isnan(d_.caodotn_x[z(j)])) tn.emplace_back(d_.caodotn_x[z(j)], j);
    // The sort must be stable: elevations at one chainage then keep the order they have in the
    // list, and so does the drawing order of their texts.
    std::stable_sort(tn.begin(), tn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 1; k < n; ++k) {
        const auto [dau, cuoi] = doan(k, d_.socaodotk, d_.caodotk_x, tangcd);
        for (int i = std::max(dau, 1); i <= d_.socaodotk && i <= cuoi; ++i) {
            const double c = d_.caodotk_x[z(i)];
            if (!trongdoan(k, c)) continue;
            // Matches chainages by exact equality, so a design station without the very same
            // natural one gets no text. These two names hide the loop limits of the same name,
            // which the loop condition still uses.
            const auto [dau, cuoi] = std::equal_range(tn.begin(), tn.end(), std::pair<double, int>{c, 0},
                                                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto it = dau; it != cuoi; ++it) {
                const int j = it->second;
                // Design minus natural: 12.50 over 10.00 gives 2.50, written above the design
                // line. Negative differences go below it.
                const double hieu = static_cast<double>(d_.caodotk_y[z(i)]) - d_.caodotn_y[z(j)];
                const double y = Y(d_.caodotk_y[z(i)], mucdoan(k));
                chu(X(c) + std::abs(h_) / 2, hieu >= 0 ? y + D : y - D, dodaiso(hieu),
                    [&] { return doichuoi(d_.soletd, hieu); });
            }
        }
    }
}

// ---------------------------------------------------- structure markers

void VeTracDoc::vecongtrinh() {
    // Draws the symbols of the structures in each datum segment. The four flags are independent,
    // so one structure can get several symbols, all sharing its upper and lower text. H, the text
    // height, sets the size of the symbols.
    chonbut(4);
    dc_.setTextAlign(align::baseline | align::left);
    const double u = u_;
    for (int s = 1; s < somucsosanh(); ++s) {
        for (int j = 1; j <= d_.socongtrinh; ++j) {
            const double c = d_.ct_lytrinh[z(j)];
            if (!trongdoan(s, c)) continue;
            const double x = X(c), y = Y(d_.ct_caodo[z(j)], mucdoan(s));
            const Str& tren = d_.ct_chutren[z(j)];
            const Str& duoi = d_.ct_chuduoi[z(j)];
            // Measures with the font that is selected at the moment, so chonfont has to come
            // before it. An empty text counts as no length.
            const auto rong = [&](const Str& s2) { return s2.isEmpty() ? 0 : dc_.textExtent(s2).cx; };
            // Makes the stored height positive in the document itself, as H is used as a distance
            // in both directions.
            const auto lamduong = [&] {
                d_.caochutd = std::abs(d_.caochutd);
                return d_.caochutd;
            };
            if (d_.ct_congtrinh[z(j)] == 1) {
                const int H = lamduong();
                chonfont(true);
                dc_.moveTo(p(x, y));
                dc_.lineTo(p(x - H / 4, y + H / 2));
                dc_.lineTo(p(x + H / 4, y + H / 2));
                dc_.lineTo(p(x, y));
                dc_.lineTo(p(x, y + 1.5 * H));
                if (!tren.isEmpty()) chu(x - 0.3 * H, y + 1.5 * H, tren);
                if (!duoi.isEmpty()) chu(x + H, y + 1.5 * H, duoi);
                // Going to the end of one text and then of the other makes the leader cover the
                // longer one without comparing them. The other symbols with leaders do the same.
                dc_.lineTo(p(x, y + 1.5 * H + rong(tren)));
                dc_.lineTo(p(x, y + 1.5 * H + rong(duoi)));
            }
            if (d_.ct_caodomatnuoc[z(j)] == 1) {
                const int H = lamduong();
                chonfont(false);
                // The leader rises 6 sheet millimetres: 60 units on paper, 6u on screen.
                const double cao = giay_ ? 60.0 : 6 * u;
                if (!tren.isEmpty()) chu(x + H, y + cao + H / 4, tren);
                if (!duoi.isEmpty()) chu(x + H, giay_ ? y + 60 - (3 * H) / 4 : y + cao - (5 * H) / 4, duoi);
                // Three lines, each shorter than the one above, under a triangle that stands on
                // its tip at the water level.
                duong(x - H, y, x + H, y);
                duong(x - (3 * H) / 4, y - H / 6, x + (3 * H) / 4, y - H / 6);
                duong(x - H / 4, y - 2 * (H / 6), x + H / 4, y - 2 * (H / 6));
                dc_.moveTo(p(x, y));
                dc_.lineTo(p(x - H / 2, y + H / 4));
                dc_.lineTo(p(x + H / 2, y + H / 4));
                dc_.lineTo(p(x, y));
                dc_.moveTo(p(x, y));
                dc_.lineTo(p(x, y + cao));
                dc_.lineTo(p(x + 2 * H, y + cao));
                dc_.lineTo(p(x + H + rong(tren), y + cao));
                dc_.lineTo(p(x + H + rong(duoi), y + cao));
            }
            if (d_.ct_moccaodo[z(j)] == 1) {
                const int H = lamduong();
                chonfont(false);
                const int r = (3 * H) / 4;
                const lv::gdi::Rect o{t(x - r), t(y + r), t(x + r), t(y - r)};
                dc_.ellipse(o);
                const lv::gdi::Brush cu = dc_.selectBrush(maudo_);
                // The two pies fill opposite quarters of the circle drawn just before.
                dc_.pie(o, p(x + r, y), p(x, y + r));
                dc_.pie(o, p(x - r, y), p(x, y - r));
                dc_.selectBrush(cu);
                dc_.moveTo(p(x, y));
                dc_.lineTo(p(x + 1.5 * H, y));
                if (!tren.isEmpty()) chu(x + 1.5 * H, y + 0.3 * H, tren);
                if (!duoi.isEmpty()) chu(x + 1.5 * H, y - 1.1 * H, duoi);
                dc_.lineTo(p(x + 1.5 * H + rong(tren), y));
                dc_.lineTo(p(x + 1.5 * H + rong(duoi), y));
            }
            if (d_.ct_cockm[z(j)] == 1) {
                const int H = lamduong();
                chonfont(false);
                const int r = (3 * H) / 4;
                // This symbol takes its height from gocytd instead of the segment's datum, which
                // serves only to decide whether it is drawn. It carries just the upper text.
                const double yk = Y(d_.ct_caodo[z(j)], d_.gocytd);
                const lv::gdi::Rect o{t(x - r), t(yk + r), t(x + r), t(yk - r)};
                dc_.ellipse(o);
                const lv::gdi::Brush cu = dc_.selectBrush(maudo_);
                dc_.pie(o, p(x, yk + r), p(x, yk - r));
                dc_.selectBrush(cu);
                if (!tren.isEmpty()) chu(x + 0.7 * H, yk - 0.3 * H, tren);
            }
        }
    }
    // Brings h_ in line with the document's height, whose sign may have changed above; the
    // painters after this one read h_.
    h_ = d_.caochutd;
}

// ------------------------------------------------------------------ ditches

void VeTracDoc::veranh(bool trai) {
    // Paints one side's ditch: elevations, grades, chainages and lines. Left uses rows 5 and 3,
    // right uses rows 4 and 2; the choices up front pick that side's lists, and the rest is shared
    // code. Row texts appear whatever veranhtrai or veranhphai says; the chainages at the table's
    // top line and the ditch lines depend on it.
    const int hangP = trai ? 5 : 4;
    const int hangE = trai ? 3 : 2;
    const int n = trai ? d_.soranhtraitd : d_.soranhphaitd;
    const auto& xs = trai ? d_.lytrinhranhtrai : d_.lytrinhranhphai;
    const auto& zs = trai ? d_.caodoranhtrai : d_.caodoranhphai;
    const auto& ks = trai ? d_.kieuranhtrai : d_.kieuranhphai;
    const int ve = trai ? d_.veranhtrai : d_.veranhphai;
    const double nuaH = std::abs(h_) / 2;

    chonfont(true);
    dc_.setTextAlign(align::baseline | align::center);
    if (hienhang(hangP))
        for (int i = 1; i <= n; ++i)
            chu(X(xs[z(i)]) + nuaH, C(hangP), dodaiso(zs[z(i)]), [&] { return doichuoi(d_.soletd, zs[z(i)]); });
    // Screen: the elevations found in the cross-sections; paper: at the stations.
    const int ne =
        giay_ ? (trai ? d_.socaodoranhtrai : d_.socaodoranhphai) : (trai ? d_.somepmattrai : d_.somepmatphai);
    using Day = std::span<const float>;
    using DayX = std::span<const double>;
    // The spans only refer to the document's lists, so those must not change size while this
    // method runs.
    const DayX ex =
        giay_ ? DayX(trai ? d_.caodoranhtrai_x : d_.caodoranhphai_x) : DayX(trai ? d_.mepmattrai_x : d_.mepmatphai_x);
    const Day ey =
        giay_ ? Day(trai ? d_.caodoranhtrai_y : d_.caodoranhphai_y) : Day(trai ? d_.mepmattrai_y : d_.mepmatphai_y);
    if (hienhang(hangE))
        for (int j = 1; j <= ne; ++j)
            chu(X(ex[z(j)]) + nuaH, C(hangE), dodaiso(ey[z(j)]), [&] { return doichuoi(d_.soletd, ey[z(j)]); });
    if (!giay_) {
        chonbut(4);
        chonfont(false);
        dc_.setTextAlign(align::baseline | align::center);
        if (hienhang(hangE))
            for (int j = 1; j < ne; ++j) veodoc(hangE, ex[z(j)], ey[z(j)], ex[z(j + 1)], ey[z(j + 1)], true);
    }
    dc_.setTextAlign(trai ? (align::bottom | align::left) : (align::top | align::left));
    // This condition covers just the loop under it; the pen, font and alignment after it are set
    // in any case, because the grade cells need them.
    if (ve)
        for (int i = 1; i <= n; ++i) {
            // Two spaces, a km of up to 11 characters, "+" and the metres.
            chu(X(xs[z(i)]), yd_, 14 + dodaiso(std::numeric_limits<double>::infinity()), [&] {
                int km = 0;
                const float m = d_.doilytrinhrakm(xs[z(i)], km);
                return lv::format(" %d+%.2f ", km, m);
            });
        }
    chonbut(4);
    chonfont(false);
    dc_.setTextAlign(align::baseline | align::center);
    if (hienhang(hangP))
        for (int i = 1; i < n; ++i)
            if (ks[z(i)] == 1) veodoc(hangP, xs[z(i)], zs[z(i)], xs[z(i + 1)], zs[z(i + 1)], true);

    if (!ve) return;
    const int m = trai ? d_.soranhtraimss : d_.soranhphaimss;
    const auto& vx = trai ? d_.ranhtraimss_x : d_.ranhphaimss_x;
    const auto& vy = trai ? d_.ranhtraimss_y : d_.ranhphaimss_y;
    const auto& vk = trai ? d_.ranhtraimss_z : d_.ranhphaimss_z;
    // The first pass draws the ditch lines and the second the dotted drop lines over them, with
    // one choice of pen for a whole pass.
    for (int lan = 0; lan < 2; ++lan) {
        chonbut(lan == 0 ? (trai ? 7 : 8) : 6);
        for (int s = 1; s < somucsosanh(); ++s) {
            for (int j = 1; j < m; ++j) {
                if (t(vk[z(j)]) != 1) continue;
                const double a = vx[z(j)], b = vx[z(j + 1)];
                // The whole stretch must fit into the segment, as it is drawn against one datum; a
                // stretch across a boundary is not drawn.
                if (!(d_.doanmss_x[z(s)] <= a && b <= d_.doanmss_x[z(s + 1)])) continue;
                const double ya = Y(vy[z(j)], mucdoan(s)), yb = Y(vy[z(j + 1)], mucdoan(s));
                if (lan == 0) {
                    duong(X(a), ya, X(b), yb);
                } else {
                    duong(X(a), ya, X(a), yd_);
                    duong(X(b), yb, X(b), yd_);
                }
            }
        }
    }
}

// ---------------------------------------------------------------- culvert

void VeTracDoc::vecongdoc() {
    // Paints the culvert in layers: manholes, pipes, drop lines, the texts of rows 6 to 10, and
    // the labels along the pipes. Pipe j joins manholes j - 1 and j and takes its flag, diameter
    // and note from entry j, so pipe loops start at 2.
    if (!d_.vecongdoc) return;
    const int n = d_.sohoga;
    const auto x = [&](int j) { return static_cast<double>(d_.lytrinhhoga[z(j)]); };
    const auto w = [&](int j) { return static_cast<double>(d_.beronghoga[z(j)]); };
    // Clear length of the pipe between the manhole walls: chainages 100 and 150 with widths 1 and
    // 2 give 50 - 1 - 0.5 = 48.5. It is zero or negative when the manholes touch or overlap.
    const auto dai = [&](int j) { return static_cast<float>((x(j) - x(j - 1)) - w(j) / 2 - w(j - 1) / 2); };
    const int soDoan = somucsosanh();
    chonbut(8);
    for (int k = 1; k < soDoan; ++k)
        for (int j = 1; j <= n; ++j) {
            if (d_.vehoga[z(j)] == 0 || !trongdoan(k, x(j))) continue;
            const double xt = X(x(j) - w(j) / 2), xp = X(x(j) + w(j) / 2);
            const double yd = Y(d_.caododayhoga[z(j)], mucdoan(k)), yt = Y(d_.caododinhhoga[z(j)], mucdoan(k));
            dc_.moveTo(p(xt, yt));
            dc_.lineTo(p(xp, yt));
            dc_.lineTo(p(xp, yd));
            dc_.lineTo(p(xt, yd));
            dc_.lineTo(p(xt, yt));
        }
    for (int k = 1; k < soDoan; ++k)
        for (int j = 2; j <= n; ++j) {
            // The segment is the one that holds manhole j, and its datum serves both ends of the
            // pipe, even when manhole j - 1 lies in the segment before.
            if (d_.veongtrai[z(j)] == 0 || !trongdoan(k, x(j))) continue;
            const double mk = mucdoan(k);
            const double xa = X(x(j - 1) + w(j - 1) / 2), xb = X(x(j) - w(j) / 2);
            const double b1 = d_.caodomiengcongphai[z(j - 1)], a2 = d_.caodomiengcongtrai[z(j)];
            const double dk = d_.duongkinhtrong[z(j)];
            // The lower edge runs from the right mouth of the previous manhole to the left mouth
            // of this one; adding the inner diameter gives the upper edge.
            dc_.moveTo(p(xa, Y(b1, mk)));
            dc_.lineTo(p(xb, Y(a2, mk)));
            dc_.lineTo(p(xb, Y(a2 + dk, mk)));
            dc_.lineTo(p(xa, Y(b1 + dk, mk)));
            dc_.lineTo(p(xa, Y(b1, mk)));
        }
    chonbut(6);
    for (int k = 1; k < soDoan; ++k)
        for (int j = 1; j <= n; ++j) {
            if (d_.vehoga[z(j)] == 0 || !trongdoan(k, x(j))) continue;
            duong(X(x(j)), Y(d_.caododayhoga[z(j)], mucdoan(k)), X(x(j)), yd_);
        }
    const int ha = std::abs(h_);
    chonfont(true);
    dc_.setTextAlign(align::baseline | align::center);
    for (int j = 1; j <= n; ++j) {
        if (d_.vehoga[z(j)] != 0) {
            if (hienhang(6))
                chu(X(x(j)) + ha / 2, C(6), dodaiso(d_.caododinhhoga[z(j)]),
                    [&] { return doichuoi(d_.soletd, d_.caododinhhoga[z(j)]); });
            if (hienhang(7))
                chu(X(x(j)) + ha / 2, C(7), dodaiso(d_.caododayhoga[z(j)]),
                    [&] { return doichuoi(d_.soletd, d_.caododayhoga[z(j)]); });
        }
        if (hienhang(8)) {
            // Row 8 shows both mouth levels at each manhole, the left one at the chainage and the
            // right one a text height further on. Unlike rows 6 and 7 it does not depend on the
            // manhole being drawn.
            chu(X(x(j)), C(8), dodaiso(d_.caodomiengcongtrai[z(j)]),
                [&] { return doichuoi(d_.soletd, d_.caodomiengcongtrai[z(j)]); });
            chu(X(x(j)) + ha, C(8), dodaiso(d_.caodomiengcongphai[z(j)]),
                [&] { return doichuoi(d_.soletd, d_.caodomiengcongphai[z(j)]); });
        }
    }
    chonbut(4);
    chonfont(false);
    dc_.setTextAlign(align::baseline | align::center);
    if (hienhang(8))
        for (int j = 2; j <= n; ++j) {
            // Two manholes at the same chainage leave no width for a cell.
            if (d_.veongtrai[z(j)] == 0 || x(j) == x(j - 1)) continue;
            const float L = dai(j);
            // The direction comes from the mouth levels, the grade from the clear length: 2.00 to
            // 2.50 over 50 is 1 percent, rising. The cell itself spans the full distance between
            // the manhole centres.
            const double b1 = d_.caodomiengcongphai[z(j - 1)], a2 = d_.caodomiengcongtrai[z(j)];
            const KieuDoc kieu = a2 > b1 ? KieuDoc::Len : (a2 < b1 ? KieuDoc::Xuong : KieuDoc::Bang);
            // Touching or overlapping manholes leave no pipe length to take a grade over.
            const float doc = L > 0 ? std::abs(static_cast<float>((a2 - b1) / L * 100)) : 0.0f;
            veodoc(
                8, x(j - 1), x(j), kieu, std::max(dodaiso(doc), dodaiso(L)),
                [&] { return L > 0 ? doichuoi(d_.soletd, doc) : Str("-"); },
                [&] { return doichuoi(d_.soletd, std::abs(L)); }, true);
        }
    chonfont(true);
    if (hienhang(9))
        for (int j = 1; j <= n; ++j) {
            chu(X(x(j)) + ha / 2, C(9), dodaiso(std::numeric_limits<double>::infinity()), [&] {
                float v = d_.lytrinhhoga[z(j)];
                if (d_.lytrinhtuongdoi) {
                    int km = 0;
                    v = d_.doilytrinhrakm(v, km);
                }
                return doichuoi(d_.soletd, v);
            });
        }
    chonfont(false);
    if (hienhang(9))
        for (int j = 2; j <= n; ++j)
            chu(X(x(j - 1) + (x(j) - x(j - 1)) / 2), M(9) - ha / 2.5, dodaiso(x(j) - x(j - 1)),
                [&] { return dinhdang().doichuoibo0(static_cast<float>(x(j) - x(j - 1))); });
    if (hienhang(10))
        for (int j = 1; j <= n; ++j)
            if (d_.vehoga[z(j)] != 0) chu(X(x(j)), M(10) - ha / 2.5, d_.tenhoga[z(j)]);
    // The length label sits below the pipe by half of kchieucdtktn, the note above it by a third.
    const double duoi = giay_ ? (10 * d_.kchieucdtktn) / 2 : (d_.kchieucdtktn / 2) * static_cast<double>(d_.phongtotd);
    const double tren = giay_ ? (10 * d_.kchieucdtktn) / 3 : (d_.kchieucdtktn / 3) * static_cast<double>(d_.phongtotd);
    for (int k = 1; k < soDoan; ++k)
        for (int j = 2; j <= n; ++j) {
            if (d_.veongtrai[z(j)] == 0 || !trongdoan(k, x(j))) continue;
            // Mean level of the two mouths, the pipe's lower edge at half its length; the note
            // adds the diameter to start from the upper edge.
            const double m = (static_cast<double>(d_.caodomiengcongphai[z(j - 1)]) + d_.caodomiengcongtrai[z(j)]) / 2;
            const double xm = X((x(j - 1) + x(j)) / 2);
            // The extra 3 allows for the characters of \"L=\" and \"m\" around the number.
            chu(xm, Y(m, mucdoan(k)) - duoi, 3 + dodaiso(dai(j)),
                [&] { return Str("L=") + doichuoi(d_.soletd, std::abs(dai(j))) + "m"; });
            chu(xm, Y(m + d_.duongkinhtrong[z(j)], mucdoan(k)) + tren, d_.ghichucongtrai[z(j)]);
        }
}

// ------------------------------------------------------- straight lines

void VeTracDoc::veduongthang() {
    // Draws the free straight lines. Paper draws each one once, measured from gocytd; the screen
    // draws it in the segments that hold its first end, with both ends on that segment's datum.
    // Each line has its own pen width, so the pen is changed and put back line by line.
    const lv::gdi::Pen cu = dc_.pen();
    for (int i = 1; i <= d_.soduongthangtd; ++i) {
        const double x1 = d_.dttd_x1[z(i)], x2 = d_.dttd_x2[z(i)];
        if (giay_) {
            dc_.selectPen(Pen{PenStyle::Solid, d_.dttd_net[z(i)], colors::black});
            duong(X(x1), Y(d_.dttd_y1[z(i)], d_.gocytd), X(x2), Y(d_.dttd_y2[z(i)], d_.gocytd));
            dc_.selectPen(cu);
            continue;
        }
        for (int k = 1; k < somucsosanh(); ++k) {
            if (!trongdoan(k, x1)) continue;
            dc_.selectPen(Pen{PenStyle::Solid, d_.dttd_net[z(i)], kTim});
            duong(X(x1), Y(d_.dttd_y1[z(i)], mucdoan(k)), X(x2), Y(d_.dttd_y2[z(i)], mucdoan(k)));
            dc_.selectPen(cu);
        }
    }
}

// ---------------------------------------------------------- edit markers

void VeTracDoc::odanhdau(double x, double y) {
    // Inverts what lies beneath, so the box shows on any colour; a second box on exactly the same
    // spot takes the first away again.
    const lv::gdi::Rop2 cu = dc_.setROP2(lv::gdi::Rop2::Not);
    dc_.rectangle({t(x - 5), t(y + 5), t(x + 5), t(y - 5)});
    dc_.setROP2(cu);
}

// Marks the points that the current edit mode works on with small boxes. Paper and a view without
// an edit mode get none. hienDanhDau decides for each kind of point, so several kinds can show at
// once.
void VeTracDoc::vedanhdau() {
    if (giay_ || !chedo_) return;
    const CheDoSuaTracDoc& f = *chedo_;
    const int n = somucsosanh();
    const auto moidoan = [&](int so, const auto& xs, const auto& ys) {
        // A point on a segment boundary gets a box at each of its two heights, matching the way
        // the points themselves are drawn.
        for (int k = 1; k < n; ++k)
            for (int i = 1; i <= so; ++i)
                if (trongdoan(k, xs[z(i)])) odanhdau(X(xs[z(i)]), Y(ys[z(i)], mucdoan(k)));
    };
    if (hienDanhDau(f, DanhDau::DocCong))
        for (int j = 2; j <= d_.sohoga; ++j)
            odanhdau(X((static_cast<double>(d_.lytrinhhoga[z(j - 1)]) + d_.lytrinhhoga[z(j)]) / 2), C(8));
    if (hienDanhDau(f, DanhDau::HoGa)) moidoan(d_.sohoga, d_.lytrinhhoga, d_.caododinhhoga);
    if (hienDanhDau(f, DanhDau::RanhPhai)) moidoan(d_.soranhphaitd, d_.lytrinhranhphai, d_.caodoranhphai);
    if (hienDanhDau(f, DanhDau::RanhTrai)) moidoan(d_.soranhtraitd, d_.lytrinhranhtrai, d_.caodoranhtrai);
    if (hienDanhDau(f, DanhDau::DinhThietKe)) moidoan(d_.sodinhtk, d_.lytrinhtk, d_.caodotk);
    if (hienDanhDau(f, DanhDau::DiemTuNhien)) moidoan(d_.sococtd, d_.lytrinhcoctd, d_.caodotntaicoc);
    if (hienDanhDau(f, DanhDau::CongTrinh)) moidoan(d_.socongtrinh, d_.ct_lytrinh, d_.ct_caodo);
    if (hienDanhDau(f, DanhDau::ChuTracDoc)) moidoan(d_.sochutd, d_.chutd_x, d_.chutd_y);
    if (hienDanhDau(f, DanhDau::CongNam))
        for (int i = 1; i <= d_.soduongcongnam; ++i) odanhdau(X(d_.dc_lytrinhphangiac[z(i)]), C(18));
    if (hienDanhDau(f, DanhDau::DuongThangTracDoc)) moidoan(d_.soduongthangtd, d_.dttd_x1, d_.dttd_y1);
    if (hienDanhDau(f, DanhDau::MucSoSanh))
        for (int k = 1; k < n; ++k) odanhdau(X(d_.doanmss_x[z(k)]), yd_);
}

// ----------------------------------------------------- ruler and datums

void VeTracDoc::vethuocdong() {
    // Draws the elevation ruler to the left of the origin and the datum labels. A ruler step is 10
    // sheet millimetres high and 2 wide.
    chonbut(3);
    chonfont(false);
    dc_.setTextAlign(align::right | align::baseline);
    const double u = u_;
    const double x0 = x0_;
    const double ha = std::abs(h_);
    for (int i = 1; i <= d_.caothuocdong; ++i) {
        const double y1 = yd_ + 10.0 * (i - 1) * u, y2 = yd_ + 10.0 * i * u;
        dc_.rectangle({t(x0 - 2 * u), t(y2), t(x0), t(y1)});
        // Elevation at the top of the step: at a vertical scale of 100, 10 mm stand for 1 m, so
        // with gocytd 50 the second step reads 52.00. The ruler counts from gocytd, not from the
        // datum of any later segment.
        chu(x0 - 2 * u - 0.5 * ha, y2, lv::format("%.2f", d_.gocytd + 10.0 * i * d_.tyleytd / 1000.0));
        const lv::gdi::Brush cu = dc_.selectBrush(maudo_);
        // The filled half changes sides from step to step, which gives the chequered look; the
        // outline above has already drawn both halves.
        if (i % 2 == 1) dc_.rectangle({t(x0 - u), t(y2), t(x0), t(y1)});
        else dc_.rectangle({t(x0 - 2 * u), t(y2), t(x0 - u), t(y1)});
        dc_.selectBrush(cu);
    }
    for (int k = 1; k < somucsosanh(); ++k)
        chu(X(d_.doanmss_x[z(k)]), giay_ ? yd_ + 2.0 : yd_ + 2 * u, lv::format("MSS: %.2f", d_.doanmss_y[z(k)]));
    dc_.setTextAlign(align::baseline | align::center);
}

// ------------------------------------------------------------ band table

void VeTracDoc::vebang() {
    // Draws the frame of the band table, the row numbers and the names. Hidden rows get no line,
    // number or name, and the rows below close up because their edge repeats in b_.
    chonbut(3);
    chonfont(false);
    dc_.setTextAlign(align::baseline | align::center);
    const double u = u_;
    const double x0 = x0_;
    const double ha = std::abs(h_);
    const double trai = x0 - 1.5 * ha;
    const double phai = x0 + d_.maxghichu * u;
    // On paper the long lines go in pieces of 10 mm.
    const auto dai = [&](double tu, double y) {
        if (!giay_) {
            duong(tu, y, phai, y);
            return;
        }
        dc_.moveTo(p(tu, y));
        // Stops before the right end, and the last piece then goes exactly to it, however short it
        // is.
        for (double x = tu + 100; x < phai; x += 100) dc_.lineTo(p(x, y));
        dc_.lineTo(p(phai, y));
    };
    // Baseline for numbers and names. The row height is halved as a whole number on paper too, so
    // a height of 15 gives 70 units here where M gives 75.
    const auto dongchu = [&](int i) { return yd_ - b_[z(i)] + (hcao(i) / 2) * u - ha / 2.5; };
    dai(trai, yd_);
    for (int i = 1; i <= 18; ++i) {
        if (!hienhang(i)) continue;
        dai(trai, yd_ - b_[z(i)]);
        chu(x0 - std::abs(t(0.75 * h_)), dongchu(i), lv::format("%d", i));
    }
    duong(trai, yd_, trai, yd_ - b_[18]);
    duong(x0, yd_, x0, yd_ - b_[18]);
    if (giay_) {
        const double xk = x0 - 10.0 * d_.rongghichu;
        // The top of the page is 0 and y points up, so the upper margin is a negative coordinate.
        // The line on the left and the one at the top complete the page frame.
        const double yt = -d_.chuatd[3];
        duong(xk, yd_, xk, yt);
        dai(xk, yt);
    }
    dc_.setTextAlign(align::baseline | align::left);
    // The column of names is rongghichu sheet millimetres wide and ends at the origin; on paper
    // its left edge falls on the same line as the page frame.
    const double xc = x0 - d_.rongghichu * u;
    duong(xc, yd_, x0, yd_);
    for (int i = 1; i <= 18; ++i) {
        if (!hienhang(i)) continue;
        duong(xc, yd_ - b_[z(i)], x0, yd_ - b_[z(i)]);
        chu(xc + std::abs(h_ / 2), dongchu(i), d_.tendongbang[z(i)]);
    }
    duong(xc, yd_, xc, yd_ - b_[18]);
}

} // namespace lumvira
