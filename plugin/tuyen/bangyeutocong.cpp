// bytc: the curve-element table ("BAÛNG GOÙC") of the current route.
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cdata.h"
#include "cdocdata.h"
#include "gocchuyenhuong.h"
#include "hthotroluachotuden.h"
#include "httracdocthongso.h"
#include "text/format.h"
#include "tracdoc/giuacong.h"

using lv::Str;

// Draws the table downwards and to the right from the picked point, as separate lines and texts on
// layer 0. Header, rows and borders share the column edges in x, and the row count fixes how far
// down the borders reach.
void hthotroluachotuden::xuatbangyeutocong() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // The stored list is drawn as it is; an empty one is filled from the
    // centre line first: its curves, then the bends between straights.
    if (data.soduongcongnam < 1) laygocchuyenhuongduavaobonho();

    lv::cad::Point3d P;
    if (lv::cad::input().getPoint(Str(u"\nChọn điểm bắt đầu vẽ bảng yếu tố cong : "), P) !=
        lv::cad::InputStatus::Normal)
        return;
    // The record's text height is the unit of the whole layout: widths, row spacing and offsets
    // are multiples of it, so the table scales as one.
    const double L = data.caochughichudh;
    const int n = data.solebandodiahinh;
    // Twelve edges bound eleven columns. The total width is 2.5 + 10 + 10 + 7 * 6 + 7 = 71.5 times
    // L, or 143 units for L = 2.
    double x[12];
    x[0] = P.x;
    x[1] = x[0] + 2.5 * L;
    x[2] = x[1] + 10 * L;
    x[3] = x[2] + 10 * L;
    for (int i = 4; i <= 10; ++i) x[i] = x[i - 1] + 6 * L;
    x[11] = x[10] + 7 * L;
    const double y0 = P.y;
    const Str lop0("0");
    using T = httracdocthongso;

    T::veraLineEntity(x[0], y0, x[11], y0, lop0);
    struct Cot {
        const char* tieuDe;
        double x;
    };
    // Header texts are anchored at their right end, so each position is the column's right edge
    // less an offset that suits the length of the word.
    const Cot cot[] = {{"TT", x[1]},         {"Lyù trình", x[2] - 2 * L}, {"I", x[3] - 4 * L},
                       {"R", x[4] - 2 * L},  {"P", x[5] - 2 * L},         {"T", x[6] - 2 * L},
                       {"KT/2", x[7] - L},   {"Isc", x[8] - 1.75 * L},    {"Lct", x[9] - 1.75 * L},
                       {"W", x[10] - 2 * L}, {"H", x[11] - 3 * L}};
    for (const Cot& c : cot) T::TextTN0MidRight(c.x, y0 - L, 1.25 * L, Str(c.tieuDe), lop0);
    T::veraLineEntity(x[0], y0 - 2 * L, x[11], y0 - 2 * L, lop0);

    // Read only now, because the fill from the centre line above can change the count.
    const int dem = data.soduongcongnam;
    // The middles in full: the table's own step past Km1048 is 1/8 m.
    const std::vector<double> giua = tracdoc::giuaCongDayDu(data, doc);
    for (int k = 1; k <= dem; ++k) {
        const auto i = static_cast<size_t>(k);
        // The header takes 2 L and a row 1.5 L. Row 1 is centred 3 L below the top line and row 2
        // at 4.5 L.
        const double Y = y0 - 2 * L - 1.5 * L * (k - 1) - L;
        T::TextTN0MidRight(x[1] - 0.2 * L, Y, L, lv::format("%d", k), lop0);
        // Index i is 1-based in both lists. If the full-precision list is too short, the row falls
        // back to the stored single-precision middle.
        const double lytrinh = i < giua.size() ? giua[i] : double(data.dc_lytrinhphangiac[i]);
        T::TextTN0MidRight(x[2] - 0.2 * L, Y, L, Str("Km") + doc.doimetsanglytrinh(lytrinh, n), lop0);
        T::TextTN0MidRight(x[3], Y, L, data.dc_goc[i], lop0);
        T::TextTN0MidRight(x[4], Y, L, doc.doichuoi(n, data.dc_bankinh[i]), lop0);
        T::TextTN0MidRight(x[5], Y, L, doc.doichuoi(n, data.dc_p[i]), lop0);
        T::TextTN0MidRight(x[6], Y, L, doc.doichuoi(n, data.dc_t[i]), lop0);
        T::TextTN0MidRight(x[7], Y, L, doc.doichuoi(n, data.dc_kt2[i]), lop0);
        T::TextTN0MidRight(x[8], Y, L, data.dc_sieucao[i], lop0);
        T::TextTN0MidRight(x[9], Y, L, doc.doichuoi(n, data.dc_lchuyentiep[i]), lop0);
        T::TextTN0MidRight(x[10], Y, L, data.dc_morong[i], lop0);
        // A step up for a clockwise turn, down for a counter-clockwise one.
        const double q = data.dc_goc[i].find(u'-') < 0 ? 0.25 * L : -0.25 * L;
        // The symbol fills the last column in place of a text. It runs from X + L to X + 6 L in a
        // column 7 L wide, which leaves L free on both sides.
        const double X = x[10];
        T::veraLineEntity(X + L, Y - q, X + 2 * L, Y - q, lop0);
        T::veraLineEntity(X + 2 * L, Y - q, X + 2 * L, Y + q, lop0);
        T::veraLineEntity(X + 2 * L, Y + q, X + 5 * L, Y + q, lop0);
        T::veraLineEntity(X + 5 * L, Y + q, X + 5 * L, Y - q, lop0);
        T::veraLineEntity(X + 5 * L, Y - q, X + 6 * L, Y - q, lop0);
    }
    // The bottom line lies 0.8 L below the centre of the last row. With 2 rows that is 5.3 L below
    // the top line, the last row being at 4.5 L.
    const double yb = y0 - 2 * L - 1.5 * L * dem - 0.3 * L;
    // The vertical lines come after the rows and run through header and body in one piece.
    for (const double xi : x) T::veraLineEntity(xi, y0, xi, yb, lop0);
    T::veraLineEntity(x[0], yb, x[11], yb, lop0);
    T::TextTN0CenterMid((x[0] + x[11]) / 2, y0 + 2.5 * L, 2.5 * L, Str("BAÛNG GOÙC"), lop0);
}
