#pragma once
// Plan geometry of the terrain model, free of any window so that both
// programs can use it: triangle tests, the contour piece inside a triangle,
// end-point matching and the triangle and contour records. The plan-parameters
// form offers the same functions as its methods.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "text/str.h"
#include "text/textfile.h"

namespace lv::diahinh {

// A terrain triangle: x1, y1, z1, x2, y2, z2, x3, y3, z3.
using tamgiac = std::array<float, 9>;

// Euclidean distance, the square root taken in single precision.
inline float khoangcach2diem(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// Triangle tests. Results are 1 (yes) or 0 (no). The terrain search calls the
// inline ones some million times per mesh.
int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3);

// badiem0namtrenduongthang with points 1 and 2 fixed, the slope worked out once
// for many third points.
class DuongQuaHaiDiem {
public:
    DuongQuaHaiDiem(float tol, float x1, float y1, float x2, float y2)
        : tol_(tol), x1_(x1), y1_(y1), x2_(x2), doc_(x2 - tol < x1 && x1 < x2 + tol), ngang_(y1 == y2) {
        // With no tolerance, equal x would divide by zero; no point is within 0.
        if (!doc_ && x1 != x2) k_ = (y1 - y2) / (x1 - x2);
        bang_ = !doc_ && x1 == x2;
    }
    int voi(float x3, float y3) const {
        // Both sides of each test are always worked out: no branch to guess.
        if (doc_)
            return ((static_cast<int>(x2_ - tol_ < x3) & static_cast<int>(x3 < x2_ + tol_)) | ngang_) != 0 ? 0 : 1;
        if (bang_) return 1;
        const float yl = y1_ + k_ * (x3 - x1_);
        return (static_cast<int>(yl - tol_ < y3) & static_cast<int>(y3 < yl + tol_)) != 0 ? 0 : 1;
    }

private:
    float tol_, x1_, y1_, x2_, k_ = 0;
    bool doc_, ngang_, bang_ = false;
};
int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3);
int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3);
inline int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                         float yc);
// 1 when an edge of one crosses an edge of the other; tot receives the
// triangle whose longest side is shorter (the first on a tie) either way.
int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot);
// The crossing answer of haitamgiaccatnhau alone (true for 1).
inline bool haitamgiaccat(const tamgiac& t1, const tamgiac& t2);
// The longest side, as haitamgiaccatnhau compares them.
inline float canhdainhat(const tamgiac& t);
int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3);
int haitamgiackhongtrungnhau(Str record1, Str record2);
// Triangle record: number, then the nine reals, tab separated.
Str chuoitamgiac(int so, const tamgiac& t);
void savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t);
void phantichchuoitamgiac(Str record, tamgiac& t);

// Contours: the piece of level z inside one triangle, end-point matching,
// and the records of the two contour files.
int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                            float z3, float& xa, float& ya, float& xb, float& yb);
int kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2, float& xn, float& yn);
Str chuoidongmuc2(float z, float x1, float y1, float x2, float y2);
Str chuoidongmucmoi(float z);
Str chuoidiemdongmuc(float z, float x, float y);
void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2);
void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2);
void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y);
void phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2, float& y2);

namespace chitiet {

// std::min and std::max of two floats, written so that they compile to one
// instruction instead of a branch.
inline float nho(float a, float b) { return b < a ? b : a; }
inline float lon(float a, float b) { return a < b ? b : a; }

// Strictly between a and b, in either order; never when a = b.
inline bool giuahai(float v, float a, float b) { return (a < v && v < b) || (b < v && v < a); }

// Corner pairs of the edges 1-2, 1-3 and 2-3, as offsets into the record.
inline constexpr int kCanh[3][2] = {{0, 3}, {0, 6}, {3, 6}};

// A segment as given, its slope worked out when asked.
struct DoanTho {
    float x1, y1, x2, y2;
    float thap() const { return std::min(y1, y2); }
    float cao() const { return std::max(y1, y2); }
    float k() const { return (y1 - y2) / (x1 - x2); }
};

// The crossing test of haiduongthanggiaonhau on segments that give their
// ends, y range and slope.
template <class A, class B>
[[gnu::always_inline]] inline int giaonhau(const A& a, const B& b) {
    const float x1 = a.x1, y1 = a.y1, x2 = a.x2, y2 = a.y2;
    const float x3 = b.x1, y3 = b.y1, x4 = b.x2, y4 = b.y2;
    // Every crossing below lies inside the y range of both segments (or on
    // the level of a level one): segments whose y ranges do not meet never
    // cross, and the divisions are spared.
    if (std::max(a.thap(), b.thap()) > std::min(a.cao(), b.cao())) return 0;
    if (x1 == x2) {
        if (x3 == x4 || y1 == y2) return 0;
        const float k = b.k();
        const float yv = k * x1 - k * x3 + y3;
        if (y3 != y4) return (giuahai(yv, y1, y2) && giuahai(yv, y3, y4)) ? 1 : 0;
        return (giuahai(yv, y1, y2) && yv == y3 && giuahai(x1, x3, x4)) ? 1 : 0;
    }
    if (x3 == x4) {
        if (y3 == y4) return 0;
        const float k = a.k();
        const float yv = k * x3 - k * x1 + y1;
        if (y1 != y2) return (giuahai(yv, y1, y2) && giuahai(yv, y3, y4)) ? 1 : 0;
        return (giuahai(yv, y3, y4) && yv == y1 && giuahai(x3, x1, x2)) ? 1 : 0;
    }
    const float k1 = a.k();
    const float k2 = b.k();
    if (k1 == k2) return 0;
    const float xi = (k1 * x1 - k2 * x3 - y1 + y3) / (k1 - k2);
    const float yi = k1 * xi - k1 * x1 + y1;
    if (y1 != y2 && y3 != y4) return (giuahai(yi, y1, y2) && giuahai(yi, y3, y4)) ? 1 : 0;
    if (y1 != y2) return (giuahai(yi, y1, y2) && yi == y3 && giuahai(xi, x3, x4)) ? 1 : 0;
    return (yi == y2 && giuahai(yi, y3, y4) && giuahai(xi, x1, x2)) ? 1 : 0;
}

} // namespace chitiet

inline int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return chitiet::giaonhau(chitiet::DoanTho{x1, y1, x2, y2}, chitiet::DoanTho{x3, y3, x4, y4});
}

// A segment prepared for meeting many others: the same answers as
// haiduongthanggiaonhau, with the slope and y range worked out once.
struct DoanCat {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float hs = 0, ythap = 0, ycao = 0;

    DoanCat() = default;
    DoanCat(float ax, float ay, float bx, float by) : DoanCat(ax, ay, bx, by, hesogoc(ax, ay, bx, by)) {}
    DoanCat(float ax, float ay, float bx, float by, float k)
        : DoanCat(ax, ay, bx, by, k, chitiet::nho(ay, by), chitiet::lon(ay, by)) {}
    // With the y range already known.
    DoanCat(float ax, float ay, float bx, float by, float k, float thap, float cao)
        : x1(ax), y1(ay), x2(bx), y2(by), hs(k), ythap(thap), ycao(cao) {}
    float thap() const { return ythap; }
    float cao() const { return ycao; }
    // Read only when the ends differ in x.
    float k() const { return hs; }
    // The slope kept for a segment: 0 for a vertical one, never read.
    static float hesogoc(float ax, float ay, float bx, float by) { return ax == bx ? 0.0f : (ay - by) / (ax - bx); }
};

inline int giaonhau(const DoanCat& a, const DoanCat& b) { return chitiet::giaonhau(a, b); }

// A triangle's corners in plan prepared for crossing tests: the slopes of its
// sides 1-2, 1-3 and 2-3 and its y range.
struct TamGiacCat {
    // In this order, one after another: BonDoan reads four floats at a time.
    float x[3] = {}, y[3] = {}, hs[3] = {};
    float thap[3] = {}, cao[3] = {}; // of each side
    float ythap = 0, ycao = 0;

    TamGiacCat() = default;
    explicit TamGiacCat(const tamgiac& t)
        : TamGiacCat(t, DoanCat::hesogoc(t[0], t[1], t[3], t[4]), DoanCat::hesogoc(t[0], t[1], t[6], t[7]),
                     DoanCat::hesogoc(t[3], t[4], t[6], t[7])) {}
    // With the slopes (DoanCat::hesogoc) of sides 1-2, 1-3 and 2-3 already known.
    TamGiacCat(const tamgiac& t, float hs12, float hs13, float hs23) : hs{hs12, hs13, hs23} {
        for (int v = 0; v < 3; ++v) x[v] = t[3 * v], y[v] = t[3 * v + 1];
        for (int e = 0; e < 3; ++e)
            thap[e] = chitiet::nho(y[dau(e)], y[cuoi(e)]), cao[e] = chitiet::lon(y[dau(e)], y[cuoi(e)]);
        ythap = chitiet::nho(thap[0], y[2]);
        ycao = chitiet::lon(cao[0], y[2]);
    }
    DoanCat canh(int e) const { return DoanCat(x[dau(e)], y[dau(e)], x[cuoi(e)], y[cuoi(e)], hs[e], thap[e], cao[e]); }

private:
    static constexpr int dau(int e) { return e == 2 ? 1 : 0; }
    static constexpr int cuoi(int e) { return e == 0 ? 1 : 2; }
};

// haitamgiaccat on prepared triangles.
inline bool haitamgiaccat(const TamGiacCat& t1, const TamGiacCat& t2) {
    // No pair of sides whose y ranges do not meet crosses.
    if (std::max(t1.ythap, t2.ythap) > std::min(t1.ycao, t2.ycao)) return false;
    const DoanCat b[3] = {t2.canh(0), t2.canh(1), t2.canh(2)};
    for (int e = 0; e < 3; ++e) {
        const DoanCat a = t1.canh(e);
        for (const auto& c : b)
            if (giaonhau(a, c) == 1) return true;
    }
    return false;
}

inline bool haitamgiaccat(const tamgiac& t1, const tamgiac& t2) {
    return haitamgiaccat(TamGiacCat(t1), TamGiacCat(t2));
}

namespace chitiet {

using So4 = float __attribute__((vector_size(16)));
using Mat4 = int __attribute__((vector_size(16)));

[[gnu::always_inline]] inline bool coLan(Mat4 m) {
#if defined(__SSE__)
    return _mm_movemask_ps(reinterpret_cast<__m128>(m)) != 0;
#else
    return (m[0] | m[1] | m[2] | m[3]) != 0;
#endif
}
// The lanes' answers as the low four bits.
[[gnu::always_inline]] inline unsigned matna(Mat4 m) {
#if defined(__SSE__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
    return (m[0] ? 1u : 0u) | (m[1] ? 2u : 0u) | (m[2] ? 4u : 0u) | (m[3] ? 8u : 0u);
#endif
}

[[gnu::always_inline]] inline Mat4 giuahai4(So4 v, So4 a, So4 b) { return ((a < v) & (v < b)) | ((b < v) & (v < a)); }

} // namespace chitiet

// Up to four segments side by side, met lane by lane with four others in the
// same operations; a triangle's sides 1-2, 1-3 and 2-3 fill lanes 0 to 2 and
// lane 3 repeats side 1-2. For ends without a missing coordinate.
struct BonDoan {
    // Left unset by the default constructor: the search makes many it may not fill.
    chitiet::So4 x1, y1, x2, y2, hs, thap, cao;
    float ythap, ycao; // over all lanes
    bool thang;        // some lane is vertical or level

    BonDoan() = default;
    explicit BonDoan(const TamGiacCat& t) {
        // Four floats from each array (the fourth is the next member's first),
        // spread to the ends of sides 1-2, 1-3, 2-3 and 1-2 again.
        const chitiet::So4 x = nap(t, offsetof(TamGiacCat, x)), y = nap(t, offsetof(TamGiacCat, y));
        x1 = __builtin_shufflevector(x, x, 0, 0, 1, 0), x2 = __builtin_shufflevector(x, x, 1, 2, 2, 1);
        y1 = __builtin_shufflevector(y, y, 0, 0, 1, 0), y2 = __builtin_shufflevector(y, y, 1, 2, 2, 1);
        const chitiet::So4 h = nap(t, offsetof(TamGiacCat, hs)), th = nap(t, offsetof(TamGiacCat, thap)),
                           ca = nap(t, offsetof(TamGiacCat, cao));
        hs = __builtin_shufflevector(h, h, 0, 1, 2, 0), thap = __builtin_shufflevector(th, th, 0, 1, 2, 0);
        cao = __builtin_shufflevector(ca, ca, 0, 1, 2, 0);
        ythap = t.ythap;
        ycao = t.ycao;
        datthang();
    }
    explicit BonDoan(const DoanCat& d) {
        x1 = rai(d.x1), y1 = rai(d.y1), x2 = rai(d.x2), y2 = rai(d.y2);
        hs = rai(d.hs), thap = rai(d.ythap), cao = rai(d.ycao);
        ythap = d.ythap;
        ycao = d.ycao;
        thang = d.x1 == d.x2 || d.y1 == d.y2;
    }
    explicit BonDoan(const DoanCat (&d)[4]) {
        for (int l = 0; l < 4; ++l) dat(l, d[l]);
        ythap = std::min({d[0].ythap, d[1].ythap, d[2].ythap, d[3].ythap});
        ycao = std::max({d[0].ycao, d[1].ycao, d[2].ycao, d[3].ycao});
        datthang();
    }
    DoanCat lan(int l) const { return DoanCat(x1[l], y1[l], x2[l], y2[l], hs[l]); }

private:
    static chitiet::So4 rai(float v) { return chitiet::So4{v, v, v, v}; }
    void datthang() { thang = chitiet::coLan((x1 == x2) | (y1 == y2)); }
    static chitiet::So4 nap(const TamGiacCat& t, size_t vitri) {
        chitiet::So4 v;
        std::memcpy(&v, reinterpret_cast<const char*>(&t) + vitri, sizeof v);
        return v;
    }
    void dat(int l, const DoanCat& d) {
        x1[l] = d.x1, y1[l] = d.y1, x2[l] = d.x2, y2[l] = d.y2, hs[l] = d.hs, thap[l] = d.ythap, cao[l] = d.ycao;
    }
};

// giaonhau(a's lane l, b's lane l) == 1 in every lane l: the same operations
// in the same order, so the same roundings. Lanes with a vertical segment go
// through the scalar test.
[[gnu::always_inline]] inline chitiet::Mat4 giaonhau4(const BonDoan& a, const BonDoan& b) {
    using chitiet::giuahai4;
    using chitiet::Mat4;
    using chitiet::So4;
    // max(thap) > min(cao) of the scalar test, for ranges with thap <= cao.
    const Mat4 chom = (a.thap <= b.cao) & (b.thap <= a.cao);
    if (!(a.thang || b.thang)) {
        // No vertical or level segment: the first case of the scalar test alone.
        const So4 k1 = a.hs, k2 = b.hs;
        const So4 t = k1 * a.x1;
        const So4 xi = (t - k2 * b.x1 - a.y1 + b.y1) / (k1 - k2);
        const So4 yi = k1 * xi - t + a.y1;
        return chom & (k1 != k2) & giuahai4(yi, a.y1, a.y2) & giuahai4(yi, b.y1, b.y2);
    }
    const Mat4 dung = (a.x1 == a.x2) | (b.x1 == b.x2);
    const So4 k1 = a.hs, k2 = b.hs;
    const So4 t = k1 * a.x1;
    const So4 xi = (t - k2 * b.x1 - a.y1 + b.y1) / (k1 - k2);
    const So4 yi = k1 * xi - t + a.y1;
    // Never strictly between the ends of a level segment: this alone is the
    // answer where neither segment is level.
    Mat4 cat = giuahai4(yi, a.y1, a.y2) & giuahai4(yi, b.y1, b.y2);
    const Mat4 angang = a.y1 == a.y2, bngang = b.y1 == b.y2;
    if (chitiet::coLan(chom & (angang | bngang)))
        cat |= (~angang & bngang & giuahai4(yi, a.y1, a.y2) & (yi == b.y1) & giuahai4(xi, b.x1, b.x2)) |
               (angang & (yi == a.y2) & giuahai4(yi, b.y1, b.y2) & giuahai4(xi, a.x1, a.x2));
    Mat4 kq = chom & ~dung & (k1 != k2) & cat;
    const Mat4 le = chom & dung;
    if (chitiet::coLan(le))
        for (int l = 0; l < 4; ++l)
            if (le[l]) kq[l] = giaonhau(a.lan(l), b.lan(l)) == 1 ? -1 : 0;
    return kq;
}

// haitamgiaccat with the first triangle's sides side by side.
inline bool haitamgiaccat(const BonDoan& t1, const TamGiacCat& t2) {
    if (std::max(t1.ythap, t2.ythap) > std::min(t1.ycao, t2.ycao)) return false;
    const chitiet::Mat4 m =
        giaonhau4(t1, BonDoan(t2.canh(0))) | giaonhau4(t1, BonDoan(t2.canh(1))) | giaonhau4(t1, BonDoan(t2.canh(2)));
    return chitiet::coLan(m);
}

// A triangle's sides 1-2, 1-3 and 2-3, each in every lane.
struct BaCanh {
    BonDoan canh[3];
    explicit BaCanh(const TamGiacCat& t) : canh{BonDoan(t.canh(0)), BonDoan(t.canh(1)), BonDoan(t.canh(2))} {}
};

// haitamgiaccat for triangles whose y ranges meet, the second's sides side by side.
inline bool haitamgiaccatchom(const BaCanh& t1, const BonDoan& t2) {
    return chitiet::coLan(giaonhau4(t1.canh[0], t2) | giaonhau4(t1.canh[1], t2) | giaonhau4(t1.canh[2], t2));
}

inline float canhdainhat(const tamgiac& t) {
    float m = 0.0f;
    for (const auto& e : chitiet::kCanh) m = std::max(m, khoangcach2diem(t[e[0]], t[e[0] + 1], t[e[1]], t[e[1] + 1]));
    return m;
}

} // namespace lv::diahinh
