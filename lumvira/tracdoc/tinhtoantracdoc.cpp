// The profile rebuild: tidies the profile lists the designer edits, derives
// the lists the profile sheet draws and writes the design elevations, curve
// fields and ditch bottoms back into the cross-sections.
#include <algorithm>
#include <cmath>
#include <utility>

#include "chung/thongbao.h"
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "sieucaomorong.h"
#include "text/format.h"
#include "tracdoc/danhsach.h"
#include "tracdoc/dongduongcong.h"
#include "tracdoc/duongcongcoc.h"
#include "tracdoc/hinhhoc.h"
#include "tracdoc/vantay.h"
#include "tracngang/docchuoi.h"
#include "tracngang/luoimatcat.h"
#include "tracngang/matduongcaodo.h"
#include "ui/prompt.h"

using lumvira::tracdoc::DanhSach;
using lv::Str;
namespace td = lumvira::tracdoc;

namespace {

// Rebuilds the profile from the lists the designer edits. The input lists are cut to size, sorted
// and thinned, then a fixed chain of steps fills derived tables: grade line, stations, natural and
// design levels, datum changes, curves and ditches. The steps hand their results on through the
// document's arrays, so a later step depends on the earlier ones having run. Design levels, curve
// fields and ditch bottoms end up in the cross-sections. A fingerprint of the document lets an
// unchanged profile skip the work.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

float so(const Str& t) { return static_cast<float>(t.toDouble()); }

// Slot 0 of the arrays is unused, so an array of 100 holds 99 rows.
template <class A>
constexpr int sucChua(const A& a) {
    return static_cast<int>(a.size()) - 1;
}

// A derived table of two (or three) parallel arrays: appends while there is
// room. The chainage x is held as its array holds it (double in the tables
// the rebuild derives).
template <class AX, class AY>
bool them(int& dem, AX& ax, AY& ay, double x, float y) {
    // A full table refuses the row and keeps its count; most callers go on without it.
    if (dem >= sucChua(ax)) return false;
    ++dem;
    ax[z(dem)] = static_cast<std::remove_cvref_t<decltype(ax[0])>>(x);
    ay[z(dem)] = y;
    return true;
}

template <class AX, class AY>
bool them(int& dem, AX& ax, AY& ay, AY& az, double x, float y, float w) {
    if (!them(dem, ax, ay, x, y)) return false;
    // The two-array version has already raised the count, so the third value lands in the same
    // row.
    az[z(dem)] = w;
    return true;
}

// Wraps parallel arrays as one list: a count, a capacity, the sort key and a way to copy a row.
// The lambdas hold references, so the list must not outlive the arrays.
template <class AX, class AY>
DanhSach bang(int& dem, AX& ax, AY& ay) {
    return {dem, sucChua(ax), [&ax](int i) { return double(ax[z(i)]); },
            [&ax, &ay](int den, int tu) {
                ax[z(den)] = ax[z(tu)];
                ay[z(den)] = ay[z(tu)];
            }};
}

template <class AX, class AY>
DanhSach bang(int& dem, AX& ax, AY& ay, AY& az) {
    return {dem, sucChua(ax), [&ax](int i) { return double(ax[z(i)]); },
            [&ax, &ay, &az](int den, int tu) {
                ax[z(den)] = ax[z(tu)];
                ay[z(den)] = ay[z(tu)];
                az[z(den)] = az[z(tu)];
            }};
}

// Interpolates y at x on every neighbouring pair of (xs, ys) 1..n that encloses
// x, the chainages in double.
template <class AX, class AY, class F>
void moiCapBaoQuanh(int n, const AX& xs, const AY& ys, double x, F&& lam) {
    // The walk does not stop at the first hit: lam runs for each enclosing pair, so a caller that
    // appends may add more than one row for the same x, and one that assigns keeps the last.
    for (int k = 1; k < n; ++k) {
        float y = 0;
        if (td::chotoadox_tinhcaodoy(x, double(xs[z(k)]), ys[z(k)], double(xs[z(k + 1)]), ys[z(k + 1)], y) == 1)
            lam(k, y);
    }
}

// One rebuild of one document. Apart from the notice function and the section helper it holds no
// state; the steps communicate through the document.
class TracDoc {
public:
    // thongbao_ is declared before matcat_ and so is filled first; matcat_ is built from the
    // stored member, not from the parameter that was moved away.
    TracDoc(ClumviraDoc& d, lv::ThongBao thongbao)
        : d_(d), thongbao_(std::move(thongbao)), matcat_(lv::tracngang::QuyTacLuoi::chuongTrinh(), thongbao_) {}
    void chay();

private:
    ClumviraDoc& d_;
    const lv::ThongBao thongbao_;
    const lv::tracngang::LuoiMatCat matcat_;

    DanhSach tuNhienTd();
    DanhSach dinhTk();
    DanhSach ranh(bool trai);
    DanhSach duongCong();
    DanhSach hoGa();

    // The grade between two points as a ratio, not in percent. It divides by their distance, so
    // chay sorts and thins the grade points before any step asks for it.
    float doc(int a, int b) const {
        return (d_.caodotk[z(b)] - d_.caodotk[z(a)]) / (d_.lytrinhtk[z(b)] - d_.lytrinhtk[z(a)]);
    }
    // Level at chainage x on the grade line through grade points a and b.
    float caoDoTk(int a, int b, double x) const {
        // Stays 0 if the helper writes no level.
        float y = 0;
        td::chotoadox_tinhcaodoy(x, double(d_.lytrinhtk[z(a)]), d_.caodotk[z(a)], double(d_.lytrinhtk[z(b)]),
                                 d_.caodotk[z(b)], y);
        return y;
    }
    void duongTiepTuyen();
    void diemVeTk();
    void mepMat();
    void bangCoc();
    float caoDoTuNhienTaiTim(int s);
    void caoDoTuNhien();
    void caoDoThietKe();
    void doanMss();
    void chenMssVaoDiemVe();
    void ghiCaoDoThietKe();
    void dinhTkMss();
    void tuNhienMss();
    void tiaDuongCong();
    void bangDuongCong();
    void duongCongVaoMatCat();
    void ranhTd(bool trai);
    DanhSach bangCocTd();
};

// The natural-line points as a list. The row copy must cover every parallel array, or sorting
// would part a level or name from its chainage; the same holds for the lists below.
DanhSach TracDoc::tuNhienTd() {
    auto& d = d_;
    return {d.sodiemtntd, sucChua(d.lytrinhtntd), [&d](int i) { return d.lytrinhtntd[z(i)]; },
            [&d](int den, int tu) {
                d.lytrinhtntd[z(den)] = d.lytrinhtntd[z(tu)];
                d.caodotntd[z(den)] = d.caodotntd[z(tu)];
                d.tencoctntd[z(den)] = d.tencoctntd[z(tu)];
            }};
}

// The radius and tangent length of the vertical curve move with their grade point.
DanhSach TracDoc::dinhTk() {
    auto& d = d_;
    return {d.sodinhtk, sucChua(d.lytrinhtk), [&d](int i) { return d.lytrinhtk[z(i)]; },
            [&d](int den, int tu) {
                d.lytrinhtk[z(den)] = d.lytrinhtk[z(tu)];
                d.caodotk[z(den)] = d.caodotk[z(tu)];
                d.bankinhdcdung[z(den)] = d.bankinhdcdung[z(tu)];
                d.tiepcudcdung[z(den)] = d.tiepcudcdung[z(tu)];
            }};
}

// One body for both ditches; trai picks the count and the arrays, and the kind of each point moves
// with it.
DanhSach TracDoc::ranh(bool trai) {
    auto& d = d_;
    auto& x = trai ? d.lytrinhranhtrai : d.lytrinhranhphai;
    auto& y = trai ? d.caodoranhtrai : d.caodoranhphai;
    auto& k = trai ? d.kieuranhtrai : d.kieuranhphai;
    return {trai ? d.soranhtraitd : d.soranhphaitd, sucChua(x), [&x](int i) { return x[z(i)]; },
            [&x, &y, &k](int den, int tu) {
                x[z(den)] = x[z(tu)];
                y[z(den)] = y[z(tu)];
                k[z(den)] = k[z(tu)];
            }};
}

// Curves have many fields, so the row copy is left to a shared helper instead of being listed
// here.
DanhSach TracDoc::duongCong() {
    auto& d = d_;
    return {d.soduongcongnam, sucChua(d.dc_lytrinhphangiac), [&d](int i) { return d.dc_lytrinhphangiac[z(i)]; },
            [&d](int den, int tu) { lv::tracdoc::chepDongDuongCong(d, z(den), z(tu)); }};
}

// Pipe inlets, diameter, label and the drawing flags move with the manhole, as sorting by chainage
// may change its number.
DanhSach TracDoc::hoGa() {
    auto& d = d_;
    return {d.sohoga, sucChua(d.lytrinhhoga), [&d](int i) { return d.lytrinhhoga[z(i)]; },
            [&d](int den, int tu) {
                const size_t a = z(den), b = z(tu);
                d.tenhoga[a] = d.tenhoga[b];
                d.lytrinhhoga[a] = d.lytrinhhoga[b];
                d.caododayhoga[a] = d.caododayhoga[b];
                d.caododinhhoga[a] = d.caododinhhoga[b];
                d.caodomiengcongphai[a] = d.caodomiengcongphai[b];
                d.caodomiengcongtrai[a] = d.caodomiengcongtrai[b];
                d.duongkinhtrong[a] = d.duongkinhtrong[b];
                d.ghichucongtrai[a] = d.ghichucongtrai[b];
                d.beronghoga[a] = d.beronghoga[b];
                d.vehoga[a] = d.vehoga[b];
                d.veongtrai[a] = d.veongtrai[b];
            }};
}

// The station table that bangCoc fills; it is sorted by chainage while natural level and name
// follow.
DanhSach TracDoc::bangCocTd() {
    auto& d = d_;
    return {d.sococtd, sucChua(d.lytrinhcoctd), [&d](int i) { return d.lytrinhcoctd[z(i)]; },
            [&d](int den, int tu) {
                d.lytrinhcoctd[z(den)] = d.lytrinhcoctd[z(tu)];
                d.caodotntaicoc[z(den)] = d.caodotntaicoc[z(tu)];
                d.tencoctd[z(den)] = d.tencoctd[z(tu)];
            }};
}

// Grade line by its tangent points; stores the tangent length of every
// grade point that carries a vertical curve.
void TracDoc::duongTiepTuyen() {
    auto& d = d_;
    const int n = d.sodinhtk;
    if (n < 1) return;
    auto them3 = [&d](double x, float y, int loai) {
        them(d.sodiemtieptk, d.diemtieptk_x, d.diemtieptk_y, d.diemtieptk_z, x, y, static_cast<float>(loai));
    };
    // The first point has no grade before it and the last none after it, so both go in as they
    // stand and only the points between can carry a curve.
    them3(d.lytrinhtk[1], d.caodotk[1], 0);
    for (int S = 2; S < n; ++S) {
        const float R = d.bankinhdcdung[z(S)];
        if (R > 0.0f) {
            int loai = 0;
            const float T = td::tinhtieptuyen(doc(S - 1, S), doc(S, S + 1), R, loai);
            d.tiepcudcdung[z(S)] = T;
            // The tangent points lie T before and after the grade point: with T = 20 at chainage
            // 100 they are at 80 and 120, the first levelled on the incoming grade, the second on
            // the outgoing one.
            const double xs = double(d.lytrinhtk[z(S)]) - T, xe = double(d.lytrinhtk[z(S)]) + T;
            const float ys = caoDoTk(S - 1, S, xs), ye = caoDoTk(S, S + 1, xe);
            // The kind of the curve is stored with its first tangent point; the second gets 0.
            them3(xs, ys, loai);
            them3(xe, ye, 0);
        } else {
            them3(d.lytrinhtk[z(S)], d.caodotk[z(S)], 0);
        }
    }
    them3(d.lytrinhtk[z(n)], d.caodotk[z(n)], 0);
}

// Drawing points of the grade line: vertical curves sampled every 5 m from
// the grade point outward to their tangent points.
void TracDoc::diemVeTk() {
    auto& d = d_;
    const int n = d.sodinhtk;
    // A line needs two grade points; with fewer the drawing table stays empty and the steps that
    // interpolate on it find nothing.
    if (n < 2) return;
    auto them2 = [&d](double x, float y) { return them(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y, x, y); };
    them2(d.lytrinhtk[1], d.caodotk[1]);
    for (int S = 2; S < n; ++S) {
        const double xS = d.lytrinhtk[z(S)];
        const float R = d.bankinhdcdung[z(S)];
        // No radius means a plain corner, and the grade point itself is drawn.
        if (!(R > 0.0f)) {
            them2(xS, d.caodotk[z(S)]);
            continue;
        }
        const float i1 = doc(S - 1, S), i2 = doc(S, S + 1);
        int loai = 0;
        const float T = td::tinhtieptuyen(i1, i2, R, loai);
        const double xs = xS - T, xe = xS + T;
        const float ys = caoDoTk(S - 1, S, xs), ye = caoDoTk(S, S + 1, xe);
        // The tangent points are entered apart from the 5 m samples, because T is seldom a
        // multiple of 5.
        them2(xs, ys);
        them2(xe, ye);
        for (int huong = -1; huong <= 1; huong += 2)
            for (int k = 0;; ++k) {
                const double x = xS + huong * 5.0 * k;
                // The samples stop short of the tangent points. With the grade point at 100 and T
                // = 12, the left pass gives 100, 95 and 90 and ends before 85, since the tangent
                // point is at 88.
                if (k > 0 && !(huong < 0 ? x > xs : x < xe)) break;
                double xo = 0;
                float yo = 0;
                td::tinhdiemgoctoado(i1, i2, R, xs, ys, x, xo, yo);
                // A full table ends this pass; without the break the loop would go on to no
                // purpose.
                if (!them2(x, yo)) break;
            }
    }
    them2(d.lytrinhtk[z(n)], d.caodotk[z(n)]);
    // The samples were added from the middle outward, so the table must be sorted before
    // neighbouring pairs can be interpolated.
    bang(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y).sapXep();
}

// Pavement-edge lines from each section's rows coded "L" (left) and "N"
// (right), chained outward from the design centre elevation.
void TracDoc::mepMat() {
    auto& d = d_;
    for (int s = 1; s <= d.sotracngang; ++s) {
        Str con = d.matduong[z(s)];
        Str trai, phai;
        for (int n = 0; n < 148; ++n) {
            // Cuts the section text into rows ending in CR; a last piece without one is left out.
            const int cr = con.find(u'\r', 4);
            if (cr < 0) break;
            const Str dong = con.left(cr + 1);
            con = con.mid(cr + 1);
            const int blank = dong.find(u' ');
            if (blank <= 0 || dong.length() <= 2) continue;
            const float v = so(dong.left(blank));
            // Left rows are put in front and right rows behind, so rows stored from left to right
            // read outward from the centre on both sides. A row at offset 0 goes to neither.
            if (v < 0.0f) trai = dong + trai;
            else if (v > 0.0f) phai += dong;
        }
        const double c = d.lytrinhmatcatkep(s);
        const float zc = so(d.caodothietke[z(s)]);
        for (int ben = 0; ben < 2; ++ben) {
            const bool benTrai = ben == 0;
            const char16_t ma = benTrai ? u'L' : u'N';
            Str r = benTrai ? trai : phai;
            // A side without its code adds no edge point, so the edge tables can be shorter than
            // the list of sections.
            if (r.find(ma, 11) < 0) continue;
            float px = 0.0f, y = zc;
            // Rows are added up while the code still occurs in the remaining text, so the level
            // ends at the edge and not at the outer end of the section.
            for (int n = 0; n < 248 && r.find(ma, 11) >= 0; ++n) {
                const int cr = r.find(u'\r');
                const Str dong = cr < 0 ? r : r.left(cr + 1);
                r = cr < 0 ? Str() : r.mid(cr + 1);
                const int blank = dong.find(u' ');
                if (blank < 0) continue;
                const Str a = dong.left(blank), b = dong.mid(blank + 1);
                if (a.isEmpty() || b.isEmpty()) continue;
                const float x = so(a), i = so(b);
                // The slope is in percent over the step from the previous row. From level 10 at
                // the centre, a left row at -3.5 with slope 2 gives 10 - 2 * 3.5 / 100 = 9.93.
                y = benTrai ? y - i * (px - x) / 100.0f : y - i * (x - px) / 100.0f;
                px = x;
            }
            if (benTrai) them(d.somepmattrai, d.mepmattrai_x, d.mepmattrai_y, c, y);
            else them(d.somepmatphai, d.mepmatphai_x, d.mepmatphai_y, c, y);
        }
    }
}

// Natural level of section s for the profile, read at the section's offset or at its centre. When
// neither gives a level, a notice names the station and 1000 is returned, so the rebuild goes on.
float TracDoc::caoDoTuNhienTaiTim(int s) {
    auto& d = d_;
    const Str& lt = d.lechtam[z(s)];
    // The offset counts only when it is not zero and tnvetaitim is 0. If interpolation at the
    // offset fails, the centre row is not tried and the notice follows.
    if (!lt.isEmpty() && so(lt) != 0.0f && d.tnvetaitim == 0) {
        Str zt;
        if (matcat_.tinhcaodotrenchuoiTN(so(lt), d.tunhien[z(s)], zt) == 1) return so(zt);
    } else {
        bool co = false;
        float zt = 1000.0f;
        auto doc = lv::tracngang::DocDong::luoiTuNhien(d.tunhien[z(s)].units(), 1, 0);
        lv::tracngang::View dong, so1, so2;
        while (doc.tiep(dong)) {
            if (!lv::tracngang::tachDong(dong, so1, so2)) continue;
            // The reading goes on after a hit, so with several rows at offset 0 the last one gives
            // the level.
            if (lv::tracngang::docSo<float>(so1) == 0.0f) {
                zt = lv::tracngang::docSo<float>(so2);
                co = true;
            }
        }
        if (co) return zt;
    }
    thongbao_(Str("Tại Km") + d.lytrinhkm[z(s)] + Str("+") + d.lytrinhm[z(s)] +
              Str("  không thể tính được cao độ tự nhiên trên trắc dọc. Cần xem lại"));
    return 1000.0f;
}

// Station table: one entry per section, then the natural-line points; close
// stations give way to the later one.
void TracDoc::bangCoc() {
    auto& d = d_;
    const DanhSach ds = bangCocTd();
    auto them3 = [&](double x, float y, const Str& ten) {
        if (!ds.conCho()) return;
        const int k = ++d.sococtd;
        d.lytrinhcoctd[z(k)] = x;
        d.caodotntaicoc[z(k)] = y;
        d.tencoctd[z(k)] = ten;
    };
    for (int s = 1; s <= d.sotracngang; ++s) {
        d.ketquatracngang.sodiemtn = 0;
        // Tested before the level is read, so a section with no room in the table raises no
        // notice.
        if (!ds.conCho()) continue;
        const float zt = caoDoTuNhienTaiTim(s);
        them3(d.lytrinhmatcatkep(s), zt, d.tenmatcat[z(s)]);
    }
    for (int i = 1; i <= d.sodiemtntd; ++i) them3(d.lytrinhtntd[z(i)], d.caodotntd[z(i)], d.tencoctntd[z(i)]);
    // Sections and natural-line points were entered one group after the other; sorting mixes them
    // by chainage, which the thinning and all later interpolation between neighbours need.
    ds.sapXep();
    ds.boGanTruoc(0.05f);
}

void TracDoc::caoDoTuNhien() {
    auto& d = d_;
    auto them2 = [&d](double x, float y) { them(d.socaodotn, d.caodotn_x, d.caodotn_y, x, y); };
    // Starts with the stations, then adds the natural level at tangent points and grade points, so
    // these chainages are labelled too.
    for (int k = 1; k <= d.sococtd; ++k) them2(d.lytrinhcoctd[z(k)], d.caodotntaicoc[z(k)]);
    auto noisuy = [&](double x) {
        // Interpolates on the finished station table, not on the table being filled, so rows added
        // here do not affect later ones.
        moiCapBaoQuanh(d.sococtd, d.lytrinhcoctd, d.caodotntaicoc, x, [&](int, float y) { them2(x, y); });
    };
    for (int e = 1; e <= d.sodiemtieptk; ++e) noisuy(d.diemtieptk_x[z(e)]);
    for (int g = 1; g <= d.sodinhtk; ++g) noisuy(d.lytrinhtk[z(g)]);
    const DanhSach ds = bang(d.socaodotn, d.caodotn_x, d.caodotn_y);
    // The added chainages stand behind the stations until this sort; the thinning then compares
    // neighbours within 0.05.
    ds.sapXep();
    ds.boGanSau(0.05f);
}

void TracDoc::caoDoThietKe() {
    auto& d = d_;
    // Takes its chainages from the natural levels. One outside the drawn grade line gets no row,
    // so a row number need not mean the same chainage in both tables.
    for (int e = 1; e <= d.socaodotn; ++e) {
        const double x = d.caodotn_x[z(e)];
        moiCapBaoQuanh(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y, x,
                       [&](int, float y) { them(d.socaodotk, d.caodotk_x, d.caodotk_y, x, y); });
    }
}

void TracDoc::doanMss() {
    auto& d = d_;
    // The greatest chainage among stations and grade points, but not below 0.
    double M = 0.0;
    for (int k = 1; k <= d.sococtd; ++k) M = std::max(M, d.lytrinhcoctd[z(k)]);
    for (int g = 1; g <= d.sodinhtk; ++g) M = std::max(M, double(d.lytrinhtk[z(g)]));
    them(d.sodoanmss, d.doanmss_x, d.doanmss_y, d.gocxtd, d.gocytd);
    // A closing row far past the profile: with the greatest chainage at 1250 it stands at 11250.
    // The steps that walk the datum changes stop one row before the last. Both end rows go in
    // before the designer's datums, so a full table loses datums first.
    them(d.sodoanmss, d.doanmss_x, d.doanmss_y, M + 10000.0, d.gocytd);
    for (int m = 1; m <= d.somucsosanh; ++m)
        them(d.sodoanmss, d.doanmss_x, d.doanmss_y, d.lytrinhmss[z(m)], d.caodomss[z(m)]);
    bang(d.sodoanmss, d.doanmss_x, d.doanmss_y).sapXep();
}

void TracDoc::chenMssVaoDiemVe() {
    auto& d = d_;
    // The count is fixed before anything is appended. The new rows stand unsorted behind it, and
    // pairs formed with them would not be neighbours on the line.
    const int n = d.sodiemvetk;
    for (int e = 1; e < d.sodoanmss; ++e) {
        const double x = d.doanmss_x[z(e)];
        moiCapBaoQuanh(n, d.diemvetk_x, d.diemvetk_y, x,
                       [&](int, float y) { them(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y, x, y); });
    }
    // Restores the chainage order that ghiCaoDoThietKe needs for its own interpolation.
    bang(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y).sapXep();
}

void TracDoc::ghiCaoDoThietKe() {
    auto& d = d_;
    // Levels are written as text with three decimals. A section outside the drawn grade line is
    // not touched and keeps the level it had.
    for (int s = 1; s <= d.sotracngang; ++s)
        moiCapBaoQuanh(d.sodiemvetk, d.diemvetk_x, d.diemvetk_y, d.lytrinhmatcatkep(s),
                       [&](int, float y) { d.caodothietke[z(s)] = lv::format("%.3f", y); });
}

// The straight grades, without their vertical curves, split at the datum changes: interpolated
// levels first, then the grade points, then one sort. The search reads the input list, so the
// growing table does not disturb it.
void TracDoc::dinhTkMss() {
    auto& d = d_;
    auto them2 = [&d](double x, float y) { them(d.sodinhtkmss, d.dinhtkmss_x, d.dinhtkmss_y, x, y); };
    for (int e = 1; e < d.sodoanmss; ++e) {
        const double x = d.doanmss_x[z(e)];
        moiCapBaoQuanh(d.sodinhtk, d.lytrinhtk, d.caodotk, x, [&](int, float y) { them2(x, y); });
    }
    for (int g = 1; g <= d.sodinhtk; ++g) them2(d.lytrinhtk[z(g)], d.caodotk[z(g)]);
    bang(d.sodinhtkmss, d.dinhtkmss_x, d.dinhtkmss_y).sapXep();
}

// Does for the natural line what dinhTkMss does for the grades, reading the station table of
// bangCoc.
void TracDoc::tuNhienMss() {
    auto& d = d_;
    auto them2 = [&d](double x, float y) { them(d.sotnmss, d.tnmss_x, d.tnmss_y, x, y); };
    for (int e = 1; e < d.sodoanmss; ++e) {
        const double x = d.doanmss_x[z(e)];
        moiCapBaoQuanh(d.sococtd, d.lytrinhcoctd, d.caodotntaicoc, x, [&](int, float y) { them2(x, y); });
    }
    for (int k = 1; k <= d.sococtd; ++k) them2(d.lytrinhcoctd[z(k)], d.caodotntaicoc[z(k)]);
    bang(d.sotnmss, d.tnmss_x, d.tnmss_y).sapXep();
}

void TracDoc::tiaDuongCong() {
    auto& d = d_;
    const DanhSach ds = duongCong();
    ds.sapXep();
    ds.boGanTruoc(1.1f);
    // After a removal h stays where it is, because the next curve has moved into that place and
    // must be tested as well.
    for (int h = 1; h <= d.soduongcongnam;) {
        const float a = td::do_radian(d.dc_goc[z(h)]);
        // Drops curves placed before -200 and curves whose angle is practically zero, which would
        // have no length to draw.
        if (d.dc_lytrinhphangiac[z(h)] < -200.0f || (a > -0.000005f && a < 0.000005f)) ds.xoa(h);
        else ++h;
    }
}

// The straights-and-curves band under the profile, and each curve's elements.
void TracDoc::bangDuongCong() {
    auto& d = d_;
    // The kind in x, the chainage in y.
    auto them2 = [&d](int loai, double x) {
        if (d.sodiemdcnam >= sucChua(d.diemdcnam_x)) return;
        const int k = ++d.sodiemdcnam;
        d.diemdcnam_x[z(k)] = static_cast<float>(loai);
        d.diemdcnam_y[z(k)] = x;
    };
    // The band opens at the first station and closes at the last, both with kind 0. With fewer
    // than two stations it holds the curves alone.
    if (d.sococtd > 1) them2(0, d.lytrinhcoctd[1]);
    for (int h = 1; h <= d.soduongcongnam; ++h) {
        double dau = 0, cuoi = 0;
        int ld = 0, lc = 0;
        td::tinhlytrinhdcnam(double(d.dc_lytrinhphangiac[z(h)]), d.dc_bankinh[z(h)], d.dc_lchuyentiep[z(h)],
                             d.dc_goc[z(h)], dau, ld, cuoi, lc);
        // Two rows a curve, its start and its end, each with the kind the helper returned.
        them2(ld, dau);
        them2(lc, cuoi);
    }
    if (d.sococtd > 1) them2(0, std::max(0.0, d.lytrinhcoctd[z(d.sococtd)]));
    // Runs over the curves themselves and not the band, so a full band does not keep a curve from
    // getting its elements.
    for (int h = 1; h <= d.soduongcongnam; ++h)
        td::tinhthongsodcnam(d.dc_bankinh[z(h)], d.dc_goc[z(h)], d.dc_lchuyentiep[z(h)], d.dc_p[z(h)], d.dc_t[z(h)],
                             d.dc_kt2[z(h)]);
}

void TracDoc::duongCongVaoMatCat() {
    auto& d = d_;
    // Has to stay ahead of the loop: run between two curves, it would take away what the earlier
    // curve had just given the stations.
    lv::tracdoc::boDuongCongKhoiCoc(d, d.sotracngang);
    for (int h = 1; h <= d.soduongcongnam; ++h) {
        const size_t c = z(h);
        float ND = 0, TD = 0, TC = 0, NC = 0;
        kertavo::duongcong::tinhCacThongSo(d.dc_lytrinhphangiac[c], d.dc_bankinh[c], d.dc_goc[c], d.dc_lchuyentiep[c],
                                           d.dc_lnoisieucao[c], d.dc_morong[c], d.dc_p[c], d.dc_t[c], d.dc_kt2[c], ND,
                                           TD, TC, NC);
        // These stored ends are the document's own record; the stations below are matched with the
        // double values instead.
        d.dc_lytrinhnoidau[c] = ND;
        d.dc_lytrinhtiepdau[c] = TD;
        d.dc_lytrinhtiepcuoi[c] = TC;
        d.dc_lytrinhnoicuoi[c] = NC;
        // The stations on the curve by its ends in double around the middle
        // the project keeps: the stored ends step by 1/8 m past Km1048.
        float P = 0, T = 0, K2 = 0;
        double nd = 0, td = 0, tc = 0, nc = 0;
        kertavo::duongcong::tinhCacThongSo(double(d.dc_lytrinhphangiac[c]), d.dc_bankinh[c], d.dc_goc[c],
                                           d.dc_lchuyentiep[c], d.dc_lnoisieucao[c], d.dc_morong[c], P, T, K2, nd, td,
                                           tc, nc);
        lv::tracdoc::apDuongCongVaoCoc(
            d, d.sotracngang, d, c, nd, nc, [&d](int s) { return d.lytrinhmatcatkep(s); },
            [&d, c](float x, size_t i) {
                return kertavo::duongcong::apMoRongSieuCao(
                    x, d.matduong[i], d.dc_lytrinhphangiac[c], d.dc_bankinh[c], d.dc_goc[c], d.dc_lchuyentiep[c],
                    d.dc_lnoisieucao[c], d.dc_matduong[c], d.dc_morong[c], d.dc_sieucao[c], d.dc_rephai[c],
                    d.dc_retrai[c], d.dc_morongcahaiben[c], d.dc_morongbung[c], d.dc_moronglung[c], d.idoctrai[i],
                    d.idocphai[i]);
            });
    }
}

// One ditch: its points tidied, split at the datum changes, its elevations at
// every labelled chainage, and the bottom written into the sections it meets.
void TracDoc::ranhTd(bool trai) {
    auto& d = d_;
    const DanhSach ds = ranh(trai);
    ds.sapXep();
    ds.boGanTruoc(0.0f);
    // The number of ditch points after thinning; the steps below read the input list only up to
    // it.
    const int n = ds.dem;
    const auto& x = trai ? d.lytrinhranhtrai : d.lytrinhranhphai;
    const auto& y = trai ? d.caodoranhtrai : d.caodoranhphai;
    const auto& noi = trai ? d.kieuranhtrai : d.kieuranhphai;
    int& somss = trai ? d.soranhtraimss : d.soranhphaimss;
    auto& mx = trai ? d.ranhtraimss_x : d.ranhphaimss_x;
    auto& my = trai ? d.ranhtraimss_y : d.ranhphaimss_y;
    auto& mz = trai ? d.ranhtraimss_z : d.ranhphaimss_z;
    int& socd = trai ? d.socaodoranhtrai : d.socaodoranhphai;
    auto& cx = trai ? d.caodoranhtrai_x : d.caodoranhphai_x;
    auto& cy = trai ? d.caodoranhtrai_y : d.caodoranhphai_y;

    // The points go in with their kind, and the rows added at the datum changes take the kind of
    // the point that opens their span.
    for (int i = 1; i <= n; ++i) them(somss, mx, my, mz, x[z(i)], y[z(i)], static_cast<float>(noi[z(i)]));
    for (int e = 1; e < d.sodoanmss; ++e) {
        const double xe = d.doanmss_x[z(e)];
        moiCapBaoQuanh(n, x, y, xe,
                       [&](int i, float ye) { them(somss, mx, my, mz, xe, ye, static_cast<float>(noi[z(i)])); });
    }
    bang(somss, mx, my, mz).sapXep();

    for (int e = 1; e <= d.socaodotn; ++e) {
        const double xe = d.caodotn_x[z(e)];
        moiCapBaoQuanh(n, x, y, xe, [&](int i, float ye) {
            // Kind 0 marks a span without labels: no level is interpolated between its points,
            // though the points themselves are entered below.
            if (noi[z(i)] != 0) them(socd, cx, cy, xe, ye);
        });
    }
    // Entered after the interpolated rows, and the section loop reads the table in order, so at
    // the same chainage the ditch's own point has the last word.
    for (int i = 1; i <= n; ++i) them(socd, cx, cy, x[z(i)], y[z(i)]);

    for (int s = 1; s <= d.sotracngang; ++s) {
        const double c = d.lytrinhmatcatkep(s);
        for (int e = 1; e <= socd; ++e) {
            // A section takes the level of a row less than 0.05 away: one at 100.00 accepts 100.04
            // but not 100.06.
            if (!(std::fabs(cx[z(e)] - c) < 0.05f)) continue;
            const float day = cy[z(e)];
            (trai ? d.ranhtrai_caododay : d.ranhphai_caododay)[z(s)] = lv::format("%.3f", day);
            // The bottom level is kept for every section met, but the pavement text is rebuilt
            // only when it holds the code of this side's ditch.
            if (d.matduong[z(s)].find(trai ? u'R' : u'M', 1) < 0) continue;
            const lv::tracngang::MatDuongCaoDo caodo;
            d.matduong[z(s)] =
                trai ? caodo.chencaodoranhvaochuoitk(2, 0, day, 0.0f, d.caodothietke[z(s)], d.matduong[z(s)])
                     : caodo.chencaodoranhvaochuoitk(0, 2, 0.0f, day, d.caodothietke[z(s)], d.matduong[z(s)]);
        }
    }
}

void TracDoc::chay() {
    auto& d = d_;
    // A count beyond its list (a damaged record) must not lead any walk past the arrays.
    auto kep = [](int& dem, int cap) { dem = std::clamp(dem, 0, cap); };
    // Each count is held to the rows its arrays can take, before any loop uses it.
    kep(d.sotracngang, sucChua(d.lytrinhm));
    kep(d.sodiemtntd, sucChua(d.lytrinhtntd));
    kep(d.sodinhtk, sucChua(d.lytrinhtk));
    kep(d.somucsosanh, sucChua(d.lytrinhmss));
    kep(d.soduongcongnam, sucChua(d.dc_lytrinhphangiac));
    kep(d.soranhtraitd, sucChua(d.lytrinhranhtrai));
    kep(d.soranhphaitd, sucChua(d.lytrinhranhphai));
    kep(d.sohoga, sucChua(d.lytrinhhoga));

    // The steps below append to these tables, so without the reset a second rebuild would add its
    // rows behind those of the first.
    d.sococtd = d.sodinhtkmss = d.sodoanmss = d.socaodotk = d.sodiemtieptk = d.sotnmss = d.socaodotn = 0;
    d.somepmattrai = d.somepmatphai = d.sodiemvetk = d.sodiemdcnam = 0;
    d.soranhtraimss = d.socaodoranhtrai = d.soranhphaimss = d.socaodoranhphai = 0;
    for (int h = 1; h <= d.soduongcongnam; ++h) d.dc_thutu[z(h)] = d.soduongcongnam;

    // Clears the lower end of the lists before sorting. Curves are not included; tiaDuongCong has
    // its own limit for them.
    tuNhienTd().boDuoi(-1000.0f);
    dinhTk().boDuoi(-1000.0f);
    ranh(true).boDuoi(-1000.0f);
    ranh(false).boDuoi(-1000.0f);
    const DanhSach tk = dinhTk();
    // Must come before duongTiepTuyen: grades are taken between neighbouring rows, which only
    // makes sense in chainage order and with no two points at one place.
    tk.sapXep();
    tk.boGanTruoc(0.0f);

    // The order carries the data: bangCoc feeds the natural levels, those feed the design levels,
    // and doanMss must precede each step that splits a line at the datum changes.
    duongTiepTuyen();
    diemVeTk();
    mepMat();
    bangCoc();
    caoDoTuNhien();
    caoDoThietKe();
    doanMss();
    chenMssVaoDiemVe();
    ghiCaoDoThietKe();
    dinhTkMss();
    tuNhienMss();
    tiaDuongCong();
    bangDuongCong();
    // Comes before the ditches, since both work on the pavement text and the ditch bottom is
    // placed into the text the curves leave behind.
    duongCongVaoMatCat();
    ranhTd(true);
    ranhTd(false);
    // No other step of this class reads the manholes, so they can be tidied at the end.
    const DanhSach hg = hoGa();
    hg.sapXep();
    hg.boGanTruoc(0.1f);
}

} // namespace

// Rebuilds without asking whether anything changed; notices go to the message box function.
void ClumviraDoc::tinhtoantracdoc() { TracDoc(*this, kertavo::hopThongBao()).chay(); }

void ClumviraDoc::capnhattracdoc() {
    // An empty fingerprint, as before the first rebuild, leads to a full one.
    if (vantaytracdoc_ && *vantaytracdoc_ == lumvira::vantaytracdoc(*this)) return;
    tinhtoantracdoc();
    // Taken again after the rebuild and not reused from the test above, because the rebuild itself
    // sorts lists and rewrites sections; the earlier value could differ next time and cause a
    // needless rebuild.
    vantaytracdoc_ = lumvira::vantaytracdoc(*this);
}
