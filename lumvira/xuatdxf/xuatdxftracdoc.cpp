/*
 * Draws the longitudinal profile as a DXF file: a table of up to 18 rows hangs below y = 0 and the
 * profile stands above it. The menu handler at the end asks for a path and a text height, then has
 * a BanVeTracDocDxf write the drawing through ghi(). The table frame has to come first, because it
 * stores the row bottoms from which later steps place their texts. Lines that follow the
 * comparison datum are drawn stretch by stretch through moidoan(), which sets the mss_ that Y()
 * subtracts. The document's arrays are read from index 1 up to their counts.
 */
#include "xuatdxftracdoc.h"

#include <algorithm>
#include <cmath>

#include "chuoi/numbertext.h"
#include "docsogo.h"
#include "lumviradoc.h"
#include "lytrinhdon.h"
#include "text/format.h"
#include "tracdoc/nhanduongcong.h"
#include "xuatdxf/menu_xuatdxf.h"
#include "xuatdxf/xuatdxftracngang.h"
#include <string>

#include "text/textfile.h"
#include "ui/prompt.h"

using lv::Str;

namespace lumvira::xuatdxf {

namespace {

// Takes a 1-based counter. A negative one would turn into a huge index, so the loops have to keep
// it in range.
size_t z(int i) { return static_cast<size_t>(i); }

} // namespace

// The reference to a function-local static lets the menu handler replace the pattern with the
// chosen path, so the next export in the same run starts from that path.
Str& tenfiletracdocdxf() {
    static Str s("*.dxf");
    return s;
}

BanVeTracDocDxf::BanVeTracDocDxf(const ClumviraDoc& doc, lv::TextFileWriter& file, float caochu, int mucquan)
    : doc_(doc), file_(file), caochu_(caochu), mucquan_(mucquan) {}

// The header and tail calls must enclose the entities of the other steps. Steps that fill a table
// row test hien() themselves; vehieucd and vecongdoc switch a whole step off here.
void BanVeTracDocDxf::ghi() {
    w_.dxfdaufile(&file_);
    ghikhungbang();
    ghikhoangcachle();
    ghitencoc();
    ghitendinh();
    ghicaodotunhien();
    ghikhoangcachcongdon();
    ghicaodothietke();
    ghidodoc();
    ghinhanduongcong();
    ghidoanthangcong();
    ghiduongtunhien();
    ghidadinhthietke();
    ghidauduongcongdung();
    ghitamgiacdinh();
    ghiduongthietke();
    if (doc_.vehieucd != 0) ghihieucd();
    ghichutudo();
    ghicongtrinh();
    ghithuocdo();
    ghimucsosanh();
    ghiduongthang();
    ghiranh(true);
    ghiranh(false);
    if (doc_.vecongdoc != 0) ghicongdoc();
    w_.dxfcuoifile(&file_);
}

// Goes through the same row heights twice: first for the part from x = -5 to the right with the
// row numbers, then for the heading column from -rong to 0 with the row names. Row 1 is on top and
// depth grows downwards, so y is the negated running sum.
void BanVeTracDocDxf::ghikhungbang() {
    const float maxghichu = static_cast<float>(doc_.maxghichu);
    const float rong = static_cast<float>(doc_.rongghichu);
    auto cao = [&](int i) { return doc_.caodongbang[static_cast<size_t>(i)]; };

    float sau = 0;
    w_.dxfduongkhung(&file_, -5.0f, 0.0f, maxghichu, 0.0f, tiep());
    for (int i = 1; i <= 18; ++i) {
        const int h = cao(i);
        if (h >= 1) {
            sau += static_cast<float>(h);
            w_.dxfduongkhung(&file_, -5.0f, -sau, maxghichu, -sau, tiep());
            // h / 2 is a whole-number division: a row 15 high has its number 7 above the bottom,
            // not 7.5.
            w_.dxftextthietke0(&file_, -2.5f, -sau + static_cast<float>(h / 2), caochu_, Str(std::to_string(i)),
                               tiep());
        }
        // Stored for hidden rows too, which then share the bottom of the row above. Heights of 10,
        // 0 and 15 give bottoms of 10, 10 and 25.
        dayhang_[i] = sau;
    }
    const float tong = sau;
    w_.dxfduongkhung(&file_, -5.5f, 0.0f, -5.5f, -tong, tiep());
    w_.dxfduongkhung(&file_, -0.0f, 0.0f, -0.0f, -tong, tiep());

    // The sum restarts so that the headings land on the same lines as the numbered part; tong has
    // kept the full depth for the verticals.
    sau = 0;
    w_.dxfduongkhung(&file_, -rong, 0.0f, 0.0f, 0.0f, tiep());
    for (int i = 1; i <= 18; ++i) {
        const int h = cao(i);
        if (h < 1) continue;
        sau += static_cast<float>(h);
        w_.dxfduongkhung(&file_, -rong, -sau, 0.0f, -sau, tiep());
        w_.dxftextghichu0middleleft(&file_, -rong + 3.0f, -sau + static_cast<float>(h / 2), 1.25f * caochu_,
                                    doc_.tendongbang[static_cast<size_t>(i)], tiep());
    }
    w_.dxfduongkhung(&file_, -rong, 0.0f, -rong, -tong, tiep());
}

// Uses the same limit of 1 as the frame, so the steps that ask here agree with the rows that were
// drawn.
bool BanVeTracDocDxf::hien(int i) const { return doc_.caodongbang[z(i)] >= 1; }

// Valid only after ghikhungbang() has filled dayhang_. A bottom of 25 and a height of 10 give -20.
float BanVeTracDocDxf::giuabang(int i) const { return -dayhang_[i] + static_cast<float>(doc_.caodongbang[z(i)] / 2); }

// The sheet's abscissa, worked out in double from the chainage: far along the
// kilometre table a float chainage steps by 1/8 m.
float BanVeTracDocDxf::X(double c) const {
    // Chainage 1250 with origin 1000 at scale 1000 gives 250. The result is narrowed to float only
    // after the origin has been taken off, when the large part of the number is gone.
    return static_cast<float>((c - static_cast<double>(doc_.gocxtd)) * 1000.0 / static_cast<double>(doc_.tylextd));
}

// The clamp holds the decimals within 0 to 5 whatever the document's setting is.
Str BanVeTracDocDxf::N(float v) const { return w_.doichuoi(std::clamp(doc_.soletd, 0, 5), v); }

// Takes a double, unlike N(), since a large chainage would lose its last decimals in a float.
Str BanVeTracDocDxf::NLyTrinh(double v) const { return lv::numbertext::fixedLyTrinh(doc_.soletd, v); }

void BanVeTracDocDxf::khung(float x1, float y1, float x2, float y2) {
    w_.dxfduongkhungthietke(&file_, x1, y1, x2, y2, tiep());
}

void BanVeTracDocDxf::chu0(float x, float y, const Str& s) { w_.dxftextthietke0(&file_, x, y, caochu_, s, tiep()); }

void BanVeTracDocDxf::chu90(float x, float y, const Str& s) { w_.dxftextthietke90(&file_, x, y, caochu_, s, tiep()); }

// Row 14 shows the distance between neighbouring ground points, written midway between them.
void BanVeTracDocDxf::ghikhoangcachle() {
    if (!hien(14)) return;
    const int K = doc_.socaodotn;
    const auto& c = doc_.caodotn_x;
    // Gaps of 0.02 or less get no number, though their strokes are still drawn below. K points
    // have K - 1 gaps, hence the strict bound.
    for (int i = 1; i < K; ++i)
        if (c[z(i + 1)] - c[z(i)] > 0.02)
            chu0(X((c[z(i)] + c[z(i + 1)]) / 2.0), giuabang(14),
                 w_.doichuoibo0(static_cast<float>(c[z(i + 1)] - c[z(i)])));
    for (int i = 1; i <= K; ++i) khung(X(c[z(i)]), tren(14), X(c[z(i)]), duoi(14));
}

void BanVeTracDocDxf::ghitencoc() {
    if (!hien(16)) return;
    for (int i = 1; i <= doc_.sococtd; ++i) chu0(X(doc_.lytrinhcoctd[z(i)]), giuabang(16), doc_.tencoctd[z(i)]);
}

// Row 17 uses the same positions as the curve notes of row 18, so a name stands above its note.
void BanVeTracDocDxf::ghitendinh() {
    if (!hien(17)) return;
    for (int i = 1; i <= doc_.soduongcongnam; ++i)
        chu0(X(doc_.dc_lytrinhphangiac[z(i)]), giuabang(17), doc_.dc_ten[z(i)]);
}

void BanVeTracDocDxf::ghicaodotunhien() {
    if (!hien(13)) return;
    for (int i = 1; i <= doc_.socaodotn; ++i) chu90(X(doc_.caodotn_x[z(i)]), giuathat(13), N(doc_.caodotn_y[z(i)]));
}

void BanVeTracDocDxf::ghikhoangcachcongdon() {
    if (!hien(15)) return;
    for (int i = 1; i <= doc_.socaodotn; ++i) {
        const double c = doc_.caodotn_x[z(i)];
        int km = 0;
        // The text may show a converted chainage, but its place comes from the plain c; placing it
        // by v would move it off its point. km is an output the call needs and is not printed.
        const double v = doc_.lytrinhtuongdoi != 0 ? doc_.doilytrinhrakmkep(c, km) : c;
        chu90(X(c), giuathat(15), NLyTrinh(v));
    }
}

void BanVeTracDocDxf::ghicaodothietke() {
    if (!hien(12)) return;
    for (int i = 1; i <= doc_.socaodotk; ++i) chu90(X(doc_.caodotk_x[z(i)]), giuathat(12), N(doc_.caodotk_y[z(i)]));
}

// Row 11 walks the tangent points in pairs. The kind stored with the first point of a pair chooses
// between a straight grade (0) and a vertical curve (1 or 2); strokes bound the pair whatever its
// kind.
void BanVeTracDocDxf::ghidodoc() {
    if (!hien(11)) return;
    const float t = caochu_;
    const float m = giuabang(11), top = tren(11), bot = duoi(11);
    for (int i = 1; i < doc_.sodiemtieptk; ++i) {
        const double xa = doc_.diemtieptk_x[z(i)], xb = doc_.diemtieptk_x[z(i + 1)];
        const float ea = doc_.diemtieptk_y[z(i)], eb = doc_.diemtieptk_y[z(i + 1)];
        const int k = static_cast<int>(doc_.diemtieptk_z[z(i)]);
        const double L = xb - xa;
        khung(X(xa), top, X(xa), bot);
        khung(X(xb), top, X(xb), bot);
        // Testing xb != xa keeps a zero-length pair out of the division by L. From chainage 100 to
        // 200 with elevations 10 and 12, the grade is 2 percent and the length 100.
        if (k == 0 && xb != xa) {
            const Str g = N(static_cast<float>(std::fabs((eb - ea) / L * 100.0)));
            const Str l = N(static_cast<float>(std::fabs(L)));
            // The diagonal of a climb leaves the upper left and lower right corners free, so the
            // grade goes above the middle at one third and the length below it at two thirds. A
            // fall swaps the thirds, and a level pair centres both over a flat line. The numbers
            // carry no sign, as the diagonal shows the direction.
            if (eb > ea) {
                chu0(X(xa + L / 3.0), m + t, g);
                chu0(X(xa + 2.0 * L / 3.0), m - t, l);
                khung(X(xa), bot, X(xb), top);
            } else if (eb < ea) {
                chu0(X(xa + 2.0 * L / 3.0), m + t, g);
                chu0(X(xa + L / 3.0), m - t, l);
                khung(X(xa), top, X(xb), bot);
            } else {
                chu0(X(xa + L / 2.0), m + t, g);
                chu0(X(xa + L / 2.0), m - t, l);
                khung(X(xa), m, X(xb), m);
            }
        } else if (k == 1 || k == 2) {
            const float Xm = X((xa + xb) / 2.0);
            // The radius and tangent come from the vertex strictly between the curve's ends. The
            // first and last vertices are not searched, and without a match the curve is drawn but
            // not labelled.
            for (int v = 2; v <= doc_.sodinhtk - 1; ++v) {
                const float cv = doc_.lytrinhtk[z(v)];
                if (!(xa < cv && cv < xb)) continue;
                const float R = doc_.bankinhdcdung[z(v)], T = doc_.tiepcudcdung[z(v)];
                // A tangent below 25 means a short cell, so R and T are stacked on two lines; from
                // 25 up they share one.
                if (T < 25.0f) {
                    if (k == 1) {
                        chu0(Xm, m + t, lv::format("R=%.2f", R));
                        chu0(Xm, m - 0.8f * t, lv::format("T=%.2f", T));
                    } else {
                        chu0(Xm, m + 0.8f * t, lv::format("T=%.2f", T));
                        chu0(Xm, m - t, lv::format("R=%.2f", R));
                    }
                } else {
                    chu0(Xm, m, lv::format("R=%.2f T=%.2f", R, T));
                }
            }
            // Element 0 is a filler, as the three points start at index 1. Kind 1 dips from the
            // top edge to the bottom and back; kind 2 is the same shape turned over.
            const float xs[4] = {0, X(xa), Xm, X(xb)};
            const float ys[4] = {0, k == 1 ? top : bot, k == 1 ? bot : top, k == 1 ? top : bot};
            w_.dxfslinekhung(&file_, xs, ys, 3, tiep());
        }
    }
}

// Row 18 notes for the horizontal curves. The sign of the angle, read from its text, decides how
// the note is placed around the middle of the row.
void BanVeTracDocDxf::ghinhanduongcong() {
    if (!hien(18)) return;
    const float m = giuathat(18);
    const auto& cap = doc_.tduongcong;
    const int sole = std::clamp(doc_.soletd, 0, 3);
    for (int i = 1; i <= doc_.soduongcongnam; ++i) {
        const float Xk = X(doc_.dc_lytrinhphangiac[z(i)]);
        const float R = doc_.dc_bankinh[z(i)];
        const Str& goc = doc_.dc_goc[z(i)];
        const float a = w_.do_radian(goc);
        // Without its first character a negative angle loses its minus sign; the position of the
        // note shows the direction instead.
        const Str s1 = goc.mid(1);
        // A radius up to 0.01 counts as a bend without a curve: only the angle is written, above
        // the middle when negative and below it otherwise.
        if (R <= 0.01f) {
            if (a < 0) chu0(Xk, m + 2.0f, Str("I=") + s1);
            else chu0(Xk, m - 3.0f, Str("I=") + goc);
            continue;
        }
        const auto [h1, h2, h3] = lv::tracdoc::nhanDuongCong<float>(doc_, z(i), a > 0 ? goc : s1, cap,
                                                                    [&](float v) { return w_.doichuoibo0(sole, v); });
        // Both layouts keep 2.6 to 2.8 between their lines; the block of a positive angle sits 0.6
        // to 0.8 lower than the other.
        const bool duong = a > 0;
        chu0(Xk, duong ? m + 1.6f : m + 2.4f, h1);
        chu0(Xk, duong ? m - 1.0f : m - 0.4f, h2);
        chu0(Xk, duong ? m - 3.8f : m - 3.2f, h3);
    }
}

// An element ends where the next one starts, so the last record only closes the one before it, and
// fewer than two records draw nothing.
void BanVeTracDocDxf::ghidoanthangcong() {
    if (!hien(18) || doc_.sodiemdcnam < 2) return;
    const float m = giuathat(18), top = tren(18), bot = duoi(18);
    for (int i = 1; i < doc_.sodiemdcnam; ++i) {
        // The band keeps each element's kind in x and its start chainage in y.
        const int loai = static_cast<int>(doc_.diemdcnam_x[z(i)]);
        const double ca = doc_.diemdcnam_y[z(i)], cb = doc_.diemdcnam_y[z(i + 1)];
        const float xa = X(ca), xb = X(cb);
        switch (loai) {
            case 0:
                khung(xa, m, xb, m);
                chu0(X((ca + cb) / 2.0), m + 2.0f, lv::format("L=%0.2f", cb - ca));
                break;
            case 1:
            case 2: {
                // Kind 1 bends towards the bottom edge of the row and kind 2 towards the top. For
                // kind 1 the line drops from the middle to 2 above the edge, slants to 1 above it
                // over a width of 1, runs level, and returns the same way at the far end.
                const float y2 = loai == 1 ? bot + 2.0f : top - 2.0f;
                const float y1 = loai == 1 ? bot + 1.0f : top - 1.0f;
                khung(xa, m, xa, y2);
                khung(xa, y2, xa + 1.0f, y1);
                khung(xa + 1.0f, y1, xb - 1.0f, y1);
                khung(xb - 1.0f, y1, xb, y2);
                khung(xb, y2, xb, m);
                break;
            }
            case 3:
                // Kinds 3 and 4 mark only the start chainage, with a point 4 high and 3.6 wide,
                // upwards for 3 and downwards for 4.
                khung(xa - 1.8f, m, xa, m + 4.0f);
                khung(xa, m + 4.0f, xa + 1.8f, m);
                break;
            case 4:
                khung(xa - 1.8f, m, xa, m - 4.0f);
                khung(xa, m - 4.0f, xa + 1.8f, m);
                break;
            default: break;
        }
    }
}

// Valid only inside a moidoan() callback, because mss_ belongs to the current stretch. Elevation
// 12.5 over a datum of 10 at scale 100 gives 25.
float BanVeTracDocDxf::Y(float zz) const { return (zz - mss_) * 1000.0f / doc_.tyleytd; }

// Measures from the fixed origin gocytd, so it needs no current stretch and agrees with the ruler
// of ghithuocdo().
float BanVeTracDocDxf::Yo(float zz) const { return (zz - doc_.gocytd) * 1000.0f / doc_.tyleytd; }

// Calls f once per datum stretch with the chainages of its start and end, after setting mss_ to
// its datum. The last record serves only as the end of the stretch before it: 3 records make 2
// stretches, and a single one makes none.
template <class F>
void BanVeTracDocDxf::moidoan(F f) {
    for (int s = 1; s < doc_.sodoanmss; ++s) {
        mss_ = doc_.doanmss_y[z(s)];
        f(doc_.doanmss_x[z(s)], doc_.doanmss_x[z(s + 1)]);
    }
}

namespace {

// Both ends count as inside, so a point on the boundary of two stretches is handled in both, once
// with either datum. This lets a line reach the boundary from both sides.
bool trong(double c, double a, double b) { return a <= c && c <= b; }

} // namespace

// A segment is drawn in the stretch that holds both its ends. One that straddles a boundary is
// left out, so the line stays unbroken only if tnmss has a point at the boundary.
void BanVeTracDocDxf::ghiduongtunhien() {
    const int n = doc_.sotnmss;
    const auto& c = doc_.tnmss_x;
    const auto& e = doc_.tnmss_y;
    moidoan([&](double a, double b) {
        for (int i = 1; i < n; ++i)
            if (trong(c[z(i)], a, b) && trong(c[z(i + 1)], a, b))
                w_.dxfduongtunhien(&file_, X(c[z(i)]), Y(e[z(i)]), X(c[z(i + 1)]), Y(e[z(i + 1)]), tiep());
    });
    // These lines drop to y = 0, the top edge of the table, and so tie a ground point to its
    // column.
    moidoan([&](double a, double b) {
        for (int i = 1; i <= n; ++i)
            if (trong(c[z(i)], a, b)) w_.dxfdongtunhien(&file_, X(c[z(i)]), Y(e[z(i)]), X(c[z(i)]), 0.0f, tiep());
    });
}

// Follows the scheme of the ground line, here for the straight lines between design vertices and
// their drop lines.
void BanVeTracDocDxf::ghidadinhthietke() {
    const int n = doc_.sodinhtkmss;
    const auto& c = doc_.dinhtkmss_x;
    const auto& e = doc_.dinhtkmss_y;
    moidoan([&](double a, double b) {
        for (int i = 1; i < n; ++i)
            if (trong(c[z(i)], a, b) && trong(c[z(i + 1)], a, b))
                w_.dxfduongthietkephu(&file_, X(c[z(i)]), Y(e[z(i)]), X(c[z(i + 1)]), Y(e[z(i + 1)]), tiep());
    });
    moidoan([&](double a, double b) {
        for (int i = 1; i <= n; ++i)
            if (trong(c[z(i)], a, b)) w_.dxfdongthietke(&file_, X(c[z(i)]), Y(e[z(i)]), X(c[z(i)]), 0.0f, tiep());
    });
}

// Marks both ends of a vertical curve with a drop line and a small circle. Only the start is
// tested against the stretch; the end is placed with the same datum.
void BanVeTracDocDxf::ghidauduongcongdung() {
    const auto& x = doc_.diemtieptk_x;
    const auto &e = doc_.diemtieptk_y, &k = doc_.diemtieptk_z;
    moidoan([&](double a, double b) {
        for (int i = 1; i < doc_.sodiemtieptk; ++i) {
            const int loai = static_cast<int>(k[z(i)]);
            if ((loai != 1 && loai != 2) || !trong(x[z(i)], a, b)) continue;
            w_.dxfdongthietke(&file_, X(x[z(i)]), Y(e[z(i)]), X(x[z(i)]), 0.0f, tiep());
            w_.dxfdongthietke(&file_, X(x[z(i + 1)]), Y(e[z(i + 1)]), X(x[z(i + 1)]), 0.0f, tiep());
            w_.dxfdtronthietke(&file_, X(x[z(i)]), Y(e[z(i)]), 0.7f, tiep());
            w_.dxfdtronthietke(&file_, X(x[z(i + 1)]), Y(e[z(i + 1)]), 0.7f, tiep());
        }
    });
}

// The vertex is the centre of the mark: the apex lies 1.5 above it and the base 1.5 below.
void BanVeTracDocDxf::ghitamgiacdinh() {
    moidoan([&](double a, double b) {
        for (int i = 1; i <= doc_.sodinhtkmss; ++i) {
            if (!trong(doc_.dinhtkmss_x[z(i)], a, b)) continue;
            const float x = X(doc_.dinhtkmss_x[z(i)]), y = Y(doc_.dinhtkmss_y[z(i)]);
            w_.dxfduongthietkephu(&file_, x, y + 1.5f, x + 1.5f, y - 1.5f, tiep());
            w_.dxfduongthietkephu(&file_, x - 1.5f, y - 1.5f, x + 1.5f, y - 1.5f, tiep());
            w_.dxfduongthietkephu(&file_, x - 1.5f, y - 1.5f, x, y + 1.5f, tiep());
        }
    });
}

// Joins neighbouring points of diemvetk under the same rule as the ground line, both ends within
// one stretch.
void BanVeTracDocDxf::ghiduongthietke() {
    const auto& c = doc_.diemvetk_x;
    const auto& e = doc_.diemvetk_y;
    moidoan([&](double a, double b) {
        for (int i = 1; i < doc_.sodiemvetk; ++i)
            if (trong(c[z(i)], a, b) && trong(c[z(i + 1)], a, b))
                w_.dxfduongthietke(&file_, X(c[z(i)]), Y(e[z(i)]), X(c[z(i + 1)]), Y(e[z(i + 1)]), tiep());
    });
}

// Writes design minus ground elevation beside the design line, at chainages that occur in both
// lists.
void BanVeTracDocDxf::ghihieucd() {
    const float kc = static_cast<float>(doc_.kchieucdtktn);
    moidoan([&](double a, double b) {
        for (int j = 1; j <= doc_.socaodotk; ++j) {
            const double c = doc_.caodotk_x[z(j)];
            const float tk = doc_.caodotk_y[z(j)];
            if (!trong(c, a, b)) continue;
            for (int k = 1; k <= doc_.socaodotn; ++k) {
                // This is an exact comparison, so the two lists must hold the identical value; a
                // design point without such a ground point gets no text.
                if (doc_.caodotn_x[z(k)] != c) continue;
                const float D = tk - doc_.caodotn_y[z(k)];
                // Design 12.5 over ground 11 gives 1.5, placed kc above the design elevation. A
                // negative difference goes kc below it and keeps its sign.
                chu90(X(c), D >= 0 ? Y(tk) + kc : Y(tk) - kc, N(D));
            }
        }
    });
}

void BanVeTracDocDxf::ghichutudo() {
    moidoan([&](double a, double b) {
        for (int i = 1; i <= doc_.sochutd; ++i) {
            if (!trong(doc_.chutd_x[z(i)], a, b)) continue;
            // The stored height is in tenths of the drawing's text height: 15 gives one and a half
            // times caochu_, and so does -15.
            const float cao = std::fabs(static_cast<float>(doc_.chutd_cao[z(i)]) / 10.0f) * caochu_;
            // The stored angle is in tenths of a degree and counts in the opposite sense, so 900
            // becomes 270.
            const float goc = 360.0f - static_cast<float>(doc_.chutd_goc[z(i)]) / 10.0f;
            w_.dxftextthuong(&file_, X(doc_.chutd_x[z(i)]), Y(doc_.chutd_y[z(i)]), cao, goc, doc_.chutd_noidung[z(i)],
                             tiep());
        }
    });
}

// One record can carry several symbols: the four flags are tested independently, and the symbols
// share the texts s1 and s2.
void BanVeTracDocDxf::ghicongtrinh() {
    const float t = caochu_;
    moidoan([&](double a, double b) {
        for (int i = 1; i <= doc_.socongtrinh; ++i) {
            const float c = doc_.ct_lytrinh[z(i)];
            if (!trong(c, a, b)) continue;
            const float x = X(c), y = Y(doc_.ct_caodo[z(i)]);
            const Str& s1 = doc_.ct_chutren[z(i)];
            const Str& s2 = doc_.ct_chuduoi[z(i)];
            // The character counts stand in for text widths; the lines along the texts allow 0.8 *
            // t a character.
            const float L1 = static_cast<float>(s1.length()), L2 = static_cast<float>(s2.length());
            if (doc_.ct_congtrinh[z(i)] != 0) {
                auto l = [&](float x1, float y1, float x2, float y2) {
                    w_.dxfduongvitricongtrinh(&file_, x1, y1, x2, y2, tiep());
                };
                // An arrowhead with its tip on the point, under a stem of 1.5 * t. The two lines
                // along the texts start together at the stem's top, so the longer text sets the
                // visible length.
                l(x, y, x - 0.25f * t, y + 0.5f * t);
                l(x + 0.25f * t, y + 0.5f * t, x - 0.25f * t, y + 0.5f * t);
                l(x + 0.25f * t, y + 0.5f * t, x, y);
                l(x, y + 1.5f * t, x, y);
                w_.dxftextvitricongtrinh(&file_, x - 0.2f * t, y + 1.5f * t, t, s1, tiep());
                w_.dxftextvitricongtrinh(&file_, x + 1.7f * t, y + 1.5f * t, t, s2, tiep());
                l(x, y + 1.5f * t, x, y + 1.5f * t + 0.8f * t * L1);
                l(x, y + 1.5f * t, x, y + 1.5f * t + 0.8f * t * L2);
            }
            if (doc_.ct_caodomatnuoc[z(i)] != 0) {
                auto l = [&](float x1, float y1, float x2, float y2) {
                    w_.dxfduongmucnuoc(&file_, x1, y1, x2, y2, tiep());
                };
                w_.dxftextmucnuoc(&file_, x + t, y + 6.0f, t, s1, tiep());
                w_.dxftextmucnuoc(&file_, x + t, y + 6.0f - 1.5f * t, t, s2, tiep());
                // Three bars that shorten downwards with a triangle standing on the top one, then
                // a stem of 6 up to the line between the two texts.
                l(x - t, y, x + t, y);
                l(x - 0.75f * t, y - t / 6.0f, x + 0.75f * t, y - t / 6.0f);
                l(x - 0.25f * t, y - 2.0f * t / 6.0f, x + 0.25f * t, y - 2.0f * t / 6.0f);
                l(x, y, x - 0.5f * t, y + 0.25f * t);
                l(x - 0.5f * t, y + 0.25f * t, x + 0.5f * t, y + 0.25f * t);
                l(x + 0.5f * t, y + 0.25f * t, x, y);
                l(x, y, x, y + 6.0f);
                l(x, y + 6.0f, x + 2.0f * t, y + 6.0f);
                l(x + t, y + 6.0f, x + t + 0.8f * t * L1, y + 6.0f);
                l(x + t, y + 6.0f, x + t + 0.8f * t * L2, y + 6.0f);
            }
            if (doc_.ct_moccaodo[z(i)] != 0) {
                w_.dxfdtroncockm(&file_, x, y, 1.2f * t, tiep());
                w_.dxfduongmoccaodo(&file_, x, y, x + 1.5f * t, y, tiep());
                w_.dxftextmoccaodo(&file_, x + 1.5f * t, y + 0.2f * t, t, s1, tiep());
                w_.dxftextmoccaodo(&file_, x + 1.5f * t, y - 1.7f * t, t, s2, tiep());
                w_.dxfduongmoccaodo(&file_, x + 1.5f * t + 0.8f * t * L1, y, x + 1.5f * t, y, tiep());
                w_.dxfduongmoccaodo(&file_, x + 1.5f * t + 0.8f * t * L2, y, x + 1.5f * t, y, tiep());
            }
            if (doc_.ct_cockm[z(i)] != 0) {
                // Placed from the fixed origin, so this mark does not shift with the datum of its
                // stretch as y does.
                const float yo = Yo(doc_.ct_caodo[z(i)]);
                w_.dxfdtroncockm(&file_, x, yo, 1.2f * t, tiep());
                w_.dxftextcockm(&file_, x + 1.2f * t, yo - 0.9f * t, 1.2f * t, s1, tiep());
            }
        }
    });
}

// The ruler left of x = 0 is built from caothuocdong steps, each 10 high and split into two
// columns.
void BanVeTracDocDxf::ghithuocdo() {
    for (int k = 1; k <= doc_.caothuocdong; ++k) {
        const float tr = 10.0f * static_cast<float>(k), du = 10.0f * static_cast<float>(k - 1);
        w_.dxfduongkhung(&file_, -2.0f, tr, -2.0f, du, tiep());
        w_.dxfduongkhung(&file_, 0.0f, tr, 0.0f, du, tiep());
        w_.dxfduongkhung(&file_, -1.0f, tr, -1.0f, du, tiep());
        w_.dxfduongkhung(&file_, -2.0f, tr, 0.0f, tr, tiep());
        w_.dxfduongkhung(&file_, -2.0f, du, 0.0f, du, tiep());
        // This is Yo() solved for the elevation: at scale 100 the top of the second step, 20,
        // reads 2 above gocytd.
        w_.dxftextbottomright(&file_, -4.0f, tr, caochu_, lv::format("%.2f", tr * doc_.tyleytd / 1000.0f + doc_.gocytd),
                              tiep());
    }
}

// Writes the datum at the start of its stretch, reading the records directly, so mss_ plays no
// part.
void BanVeTracDocDxf::ghimucsosanh() {
    for (int s = 1; s < doc_.sodoanmss; ++s)
        w_.dxftextbottomright(&file_, X(doc_.doanmss_x[z(s)]) - 2.0f, 2.0f, caochu_,
                              lv::format("MSS: %.2f", doc_.doanmss_y[z(s)]), tiep());
}

// Placed with Yo(), so these lines are drawn whole and not split at datum boundaries.
void BanVeTracDocDxf::ghiduongthang() {
    for (int i = 1; i <= doc_.soduongthangtd; ++i)
        w_.dxfduongthang(&file_, X(doc_.dttd_x1[z(i)]), Yo(doc_.dttd_y1[z(i)]), X(doc_.dttd_x2[z(i)]),
                         Yo(doc_.dttd_y2[z(i)]), tiep());
}

// Fills one slope cell, for the ditch rows and the pipe row alike. chenh and dai give the numbers
// while ca and cb only give the places, so dai may be shorter than the cell. It must not be zero,
// as the grade divides by it.
void BanVeTracDocDxf::dodocbang(int r, float ca, float cb, float chenh, float dai, float rut) {
    const int h = doc_.caodongbang[z(r)];
    const float top = tren(r), bot = duoi(r);
    const float L = cb - ca;
    const Str g = N(std::fabs(chenh / dai * 100.0f));
    const Str l = N(std::fabs(dai));
    // Whole-number divisions again: in a row 10 high the grade stands 7 and the length 3 above the
    // bottom.
    const float yg = bot + static_cast<float>(3 * h / 4), yl = bot + static_cast<float>(h / 3);
    auto chu = [&](float c, float y, const Str& t) {
        w_.dxftextranh0middlecenter(&file_, X(c), y, caochu_, t, tiep());
    };
    if (chenh > 0) {
        chu(ca + L / 3.0f, yg, g);
        chu(ca + 2.0f * L / 3.0f, yl, l);
        w_.dxfduongdodocranhtd(&file_, X(ca), bot, X(cb), top, tiep());
    } else if (chenh < 0) {
        chu(ca + 2.0f * L / 3.0f, yg, g);
        chu(ca + L / 3.0f, yl, l);
        w_.dxfduongdodocranhtd(&file_, X(ca), top, X(cb), bot, tiep());
    } else {
        chu(ca + L / 2.0f, yg, g);
        chu(ca + L / 2.0f, yl, l);
        const float ym = bot + static_cast<float>(h / 2);
        // Only the level line is shortened by rut, because it runs at mid-height, where upright
        // texts at the cell's ends would be crossed.
        w_.dxfduongdodocranhtd(&file_, X(ca) + rut, ym, X(cb) - rut, ym, tiep());
    }
}

// Both sides share this code and differ in arrays, rows and output calls. The table rows depend on
// hien(), the chainage labels and the profile on ve, so either part can appear without the other.
void BanVeTracDocDxf::ghiranh(bool trai) {
    const int n = trai ? doc_.soranhtraitd : doc_.soranhphaitd;
    const auto& c = trai ? doc_.lytrinhranhtrai : doc_.lytrinhranhphai;
    const auto& e = trai ? doc_.caodoranhtrai : doc_.caodoranhphai;
    const auto& k = trai ? doc_.kieuranhtrai : doc_.kieuranhphai;
    const int r = trai ? 5 : 4;
    const int rb = trai ? 3 : 2;
    const bool ve = (trai ? doc_.veranhtrai : doc_.veranhphai) != 0;
    auto chu90 = [&](float x, float y, const Str& t) {
        w_.dxftextranhtd90middlecenter(&file_, x, y, caochu_, t, tiep());
    };

    if (hien(r))
        for (int i = 1; i <= n; ++i) chu90(X(c[z(i)]), giuathat(r), N(e[z(i)]));
    if (hien(rb)) {
        const int nb = trai ? doc_.socaodoranhtrai : doc_.socaodoranhphai;
        const auto& bx = trai ? doc_.caodoranhtrai_x : doc_.caodoranhphai_x;
        const auto& by = trai ? doc_.caodoranhtrai_y : doc_.caodoranhphai_y;
        for (int i = 1; i <= nb; ++i) chu90(X(bx[z(i)]), giuathat(rb), N(by[z(i)]));
    }
    if (ve) {
        for (int i = 1; i <= n; ++i) {
            int km = 0;
            // The call returns the remainder and sets km, so it must finish before the text is
            // formatted. With km 1 and a remainder of 250.5 the label reads 1+250.50 between two
            // spaces.
            const float m = doc_.doilytrinhrakm(c[z(i)], km);
            const Str t = lv::format(" %d+%.2f ", km, m);
            if (trai) w_.dxftextranhtd90bottomleft(&file_, X(c[z(i)]), 0.0f, caochu_, t, tiep());
            else w_.dxftextranhtd90topleft(&file_, X(c[z(i)]), 0.0f, caochu_, t, tiep());
        }
    }
    // The kind of a point covers the stretch to the next one, and zero leaves a gap. Equal
    // chainages are skipped because dodocbang() would divide by a length of zero.
    if (hien(r))
        for (int i = 1; i < n; ++i)
            if (k[z(i)] != 0 && c[z(i + 1)] != c[z(i)]) {
                const float L = c[z(i + 1)] - c[z(i)];
                dodocbang(r, c[z(i)], c[z(i + 1)], e[z(i + 1)] - e[z(i)], L, 0.0f);
            }
    if (!ve) return;

    // The profile has its own point arrays and count, so an index here does not match one in c, e
    // or k.
    const int m = trai ? doc_.soranhtraimss : doc_.soranhphaimss;
    const auto& vx = trai ? doc_.ranhtraimss_x : doc_.ranhphaimss_x;
    const auto& vy = trai ? doc_.ranhtraimss_y : doc_.ranhphaimss_y;
    const auto& vk = trai ? doc_.ranhtraimss_z : doc_.ranhphaimss_z;
    // Reads point i + 1 as well, so i has to stay below m.
    auto duoc = [&](int i, double a, double b) {
        return vk[z(i)] != 0 && trong(vx[z(i)], a, b) && trong(vx[z(i + 1)], a, b);
    };
    moidoan([&](double a, double b) {
        for (int i = 1; i < m; ++i) {
            if (!duoc(i, a, b)) continue;
            const float x1 = X(vx[z(i)]), y1 = Y(vy[z(i)]), x2 = X(vx[z(i + 1)]), y2 = Y(vy[z(i + 1)]);
            if (trai) w_.dxfduongtkranhtrai(&file_, x1, y1, x2, y2, tiep());
            else w_.dxfduongtkranhphai(&file_, x1, y1, x2, y2, tiep());
        }
    });
    moidoan([&](double a, double b) {
        for (int i = 1; i < m; ++i) {
            if (!duoc(i, a, b)) continue;
            // Dropping a line from both ends gives the last point before a gap its line too.
            for (int j : {i, i + 1}) {
                const float x = X(vx[z(j)]), y = Y(vy[z(j)]);
                if (trai) w_.dxfduongdongranhtrai(&file_, x, y, x, 0.0f, tiep());
                else w_.dxfduongdongranhphai(&file_, x, y, x, 0.0f, tiep());
            }
        }
    });
}

// Draws the manholes as boxes and the pipes as four-sided outlines, then fills rows 6 to 10 and
// adds the pipe notes.
void BanVeTracDocDxf::ghicongdoc() {
    const int K = doc_.sohoga;
    const auto& x = doc_.lytrinhhoga;
    const auto& w = doc_.beronghoga;
    const float t = caochu_;
    auto hop = [&](float x1, float y1, float x2, float y2) { w_.dxfduonghogacongdoc(&file_, x1, y1, x2, y2, tiep()); };
    auto chu90 = [&](float xx, float y, const Str& s) { w_.dxftextranhtd90middlecenter(&file_, xx, y, t, s, tiep()); };
    auto chu0 = [&](float xx, float y, const Str& s) { w_.dxftextranh0middlecenter(&file_, xx, y, t, s, tiep()); };
    // The pipe of manhole i comes from manhole i - 1.
    struct Ong {
        float xa, xb, z1, z2, d, Lc, Lp;
    };
    // Needs i of at least 2. The pipe runs from the right wall of manhole i - 1 to the left wall
    // of manhole i: centres at 100 and 130 with widths 1 and 2 give xa = 100.5, xb = 129, Lc = 30
    // and Lp = 28.5.
    auto ong = [&](int i) {
        const float xa = x[z(i - 1)] + w[z(i - 1)] / 2.0f, xb = x[z(i)] - w[z(i)] / 2.0f;
        const float Lc = x[z(i)] - x[z(i - 1)];
        return Ong{xa,
                   xb,
                   doc_.caodomiengcongphai[z(i - 1)],
                   doc_.caodomiengcongtrai[z(i)],
                   doc_.duongkinhtrong[z(i)],
                   Lc,
                   Lc - w[z(i)] / 2.0f - w[z(i - 1)] / 2.0f};
    };

    moidoan([&](double a, double b) {
        for (int i = 1; i <= K; ++i) {
            // The centre alone picks the stretch, so the box is drawn whole with one datum even
            // where a wall lies past the boundary.
            if (doc_.vehoga[z(i)] == 0 || !trong(x[z(i)], a, b)) continue;
            const float l = X(x[z(i)] - w[z(i)] / 2.0f), r = X(x[z(i)] + w[z(i)] / 2.0f);
            const float zc = Y(doc_.caododinhhoga[z(i)]), zb = Y(doc_.caododayhoga[z(i)]);
            hop(l, zc, r, zc);
            hop(r, zc, r, zb);
            hop(r, zb, l, zb);
            hop(l, zb, l, zc);
        }
    });
    moidoan([&](double a, double b) {
        for (int i = 2; i <= K; ++i) {
            // The pipe goes with the stretch of manhole i, and its far end at manhole i - 1 is
            // placed with that same datum.
            if (doc_.veongtrai[z(i)] == 0 || !trong(x[z(i)], a, b)) continue;
            const Ong o = ong(i);
            // Runs along the lower edge from z1 to z2, up by the diameter, and back along the
            // upper edge.
            hop(X(o.xa), Y(o.z1), X(o.xb), Y(o.z2));
            hop(X(o.xb), Y(o.z2), X(o.xb), Y(o.z2 + o.d));
            hop(X(o.xb), Y(o.z2 + o.d), X(o.xa), Y(o.z1 + o.d));
            hop(X(o.xa), Y(o.z1 + o.d), X(o.xa), Y(o.z1));
        }
    });
    moidoan([&](double a, double b) {
        for (int i = 1; i <= K; ++i)
            if (doc_.vehoga[z(i)] != 0 && trong(x[z(i)], a, b))
                w_.dxfduongdonghogacongdoc(&file_, X(x[z(i)]), Y(doc_.caododayhoga[z(i)]), X(x[z(i)]), 0.0f, tiep());
    });
    if (hien(6))
        for (int i = 1; i <= K; ++i)
            if (doc_.vehoga[z(i)] != 0) chu90(X(x[z(i)]), giuathat(6), N(doc_.caododinhhoga[z(i)]));
    if (hien(7))
        for (int i = 1; i <= K; ++i)
            if (doc_.vehoga[z(i)] != 0) chu90(X(x[z(i)]), giuathat(7), N(doc_.caododayhoga[z(i)]));
    if (hien(8)) {
        for (int i = 1; i <= K; ++i) {
            // The elevations of the left and right mouths stand side by side; their shifts put
            // them 4/3 of the text height apart, so the upright texts do not overlap.
            chu90(X(x[z(i)]) - 2.0f * t / 3.0f, giuathat(8), N(doc_.caodomiengcongtrai[z(i)]));
            chu90(X(x[z(i)]) + 2.0f * t / 3.0f, giuathat(8), N(doc_.caodomiengcongphai[z(i)]));
        }
        for (int i = 2; i <= K; ++i) {
            if (doc_.veongtrai[z(i)] == 0 || x[z(i)] == x[z(i - 1)]) continue;
            const Ong o = ong(i);
            // The cell reaches from centre to centre, but the grade and length are those of the
            // pipe between the walls. Pulling the level line in by 2 * t keeps it clear of the
            // upright mouth elevations.
            dodocbang(8, x[z(i - 1)], x[z(i)], o.z2 - o.z1, o.Lp, 2.0f * t);
        }
    }
    if (hien(9)) {
        for (int i = 1; i <= K; ++i) {
            int km = 0;
            // As in row 15, only the printed number is converted; the position keeps the plain
            // chainage.
            const float v = doc_.lytrinhtuongdoi != 0 ? doc_.doilytrinhrakm(x[z(i)], km) : x[z(i)];
            chu90(X(x[z(i)]), giuathat(9), N(v));
        }
        for (int i = 2; i <= K; ++i)
            chu0(X((x[z(i - 1)] + x[z(i)]) / 2.0f), giuabang(9), w_.doichuoibo0(x[z(i)] - x[z(i - 1)]));
    }
    if (hien(10))
        for (int i = 1; i <= K; ++i)
            if (doc_.vehoga[z(i)] != 0) chu0(X(x[z(i)]), giuabang(10), doc_.tenhoga[z(i)]);
    const float k3 = static_cast<float>(doc_.kchieucdtktn / 3);
    moidoan([&](double a, double b) {
        for (int i = 2; i <= K; ++i) {
            if (doc_.veongtrai[z(i)] == 0 || !trong(x[z(i)], a, b)) continue;
            const Ong o = ong(i);
            const float Xp = X((x[z(i - 1)] + x[z(i)]) / 2.0f);
            // The length hangs k3 below the pipe's lower edge at mid-span, and the note stands k3
            // above the upper edge, which is o.d higher.
            chu0(Xp, Y((o.z1 + o.z2) / 2.0f) - k3, Str("L=") + N(std::fabs(o.Lp)) + Str("m"));
            chu0(Xp, Y((o.z1 + o.z2) / 2.0f + o.d) + k3, doc_.ghichucongtrai[z(i)]);
        }
    });
}

} // namespace lumvira::xuatdxf

// Shows two notices, then asks for the path and the text height. Leaving either of those two
// questions ends the command before a file is written.
void ClumviraDoc::OnTracdocXuatfiledxf() {
    namespace ui = lv::ui;
    ui::messageBox(Str("Chương trình không hộ trợ cho bạn phần này nữa\nBạn sử dụng chương trình chạy trong \n"
                       "Autocad : lumvira_zoz2015.arx hay hơn\nSau khi load file.arx xong bạn vào menu như sau :\n"
                       "\"Phần chung -> Mở File Phần Mềm Vemo Rika\"\nCẢM ƠN."),
                   ui::Buttons::OkCancel);
    Str& nho = lumvira::xuatdxf::tenfiletracdocdxf();
    kertavo::dlgselectiontd hoi;
    Str thongbao("THÔNG BÁO :\nSử dụng AUTOCAD 2004 trở lên thấp hơn không sử dụng được.\n"
                 "Qua Autocad chỉ cần Format -> Text Style -> chọn Font VNI-Hele và chọn màu trong Layer là xong\n"
                 "LƯU Ý :\nTrong quá trình soạn thảo trong Autocad, nếu có gặp lỗi nào đó\n"
                 "bạn có thể sử dụng lệnh AUDIT để sửa lỗi này.");
    // The extra note is appended only when luuYLyTrinhDon() returns some text for this document.
    if (const Str luuy = lumvira::luuYLyTrinhDon(*this, lumvira::TepLyTrinhDon::TracDocDxf); !luuy.isEmpty())
        thongbao += Str("\n") + luuy;
    ui::messageBox(thongbao, ui::Buttons::OkCancel);
    Str duongdan;
    if (!lumvira::xuatdxf::hoiduongdandxf(Str("CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG DXF"), nho, duongdan)) return;

    // 1.75 is only the starting value; the confirmed number becomes caochu_, from which most
    // symbol sizes are also derived.
    hoi.giatri = Str("1.75");
    hoi.kiemtra = lumvira::lasodau();
    hoi.dongtieude = Str("NHẬP CHIỀU CAO CHỮ TRONG BẢN VẼ ACAD.DWG");
    hoi.dongdonvi = Str("Chiều Cao Thông Thường Là  1.75 (mm) ?");
    if (hoi.DoModal() != ui::IdOk) return;
    const float caochu = static_cast<float>(hoi.giatri.toDouble());
    // Stored after the height is confirmed but before writing, so the path is remembered even if
    // the file cannot be written.
    nho = duongdan;

    // The drawing is produced inside the callback, on the writer that ghifileantoan() supplies; a
    // false result leads to the error message.
    const bool ok = lumvira::xuatdxf::ghifileantoan(
        duongdan, [&](lv::TextFileWriter& f) { lumvira::xuatdxf::BanVeTracDocDxf(*this, f, caochu).ghi(); });
    if (!ok) ui::cannotWrite(cannotSaveMessage(duongdan), ui::Buttons::Ok, ui::Icon::Error);
}

// Registers the whole export table with this document as the target.
void ClumviraDoc::ganlenhxuatdxf() { lumvira::dangKyLenh(lumvira::xuatdxf::bangLenh(), *this); }
