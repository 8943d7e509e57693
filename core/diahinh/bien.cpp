// The survey's boundary: which points it takes, and which triangles of the
// model lie outside it and so make no ground.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "diahinh/delaunay.h"
#include "diahinh/vitu.h"

namespace lv::diahinh {

namespace {

double khoangCachDenDoan(DiemBinhDo p, DiemBinhDo a, DiemBinhDo b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dd = dx * dx + dy * dy;
    const double t = dd > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / dd, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The drawing point of a model vertex (the model keeps Y in x, X in y).
DiemBinhDo diemBanVe(const PT3D& v) { return {v.y, v.x}; }

double tichCheo(DiemBinhDo o, DiemBinhDo a, DiemBinhDo b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

} // namespace

bool trongBien(DiemBinhDo p, const std::vector<DiemBinhDo>& bien, double dungSai) {
    const std::size_t n = bien.size();
    if (n == 0) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (khoangCachDenDoan(p, bien[i], bien[(i + 1) % n]) <= dungSai) return true;
    // Off every side by more than dungSai: the crossing count is sure.
    bool trong = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const DiemBinhDo& a = bien[i];
        const DiemBinhDo& b = bien[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) trong = !trong;
    }
    return trong;
}

namespace {

enum : unsigned char { kTrong = 0, kNgoai = 1, kCat = 2 };

DiemBinhDo tru(DiemBinhDo a, DiemBinhDo o) { return {a.x - o.x, a.y - o.y}; }

// The fraction along a-b where it meets the side c-d (both bounded, touching
// ends counted, a crossing at a corner of c-d not lost to rounding); false
// when they do not meet or run parallel.
bool giaoDoan(DiemBinhDo a, DiemBinhDo b, DiemBinhDo c, DiemBinhDo d, double& u) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double mau = rx * sy - ry * sx;
    if (mau == 0) return false;
    const double qx = c.x - a.x, qy = c.y - a.y;
    u = (qx * sy - qy * sx) / mau;
    const double v = (qx * ry - qy * rx) / mau;
    constexpr double kLe = 1e-9;
    if (u < 0 || u > 1 || v < -kLe || v > 1 + kLe) return false;
    return true;
}

// Some side of the boundary comes within dungSai of the triangle: crosses
// it, ends in it or passes that close.
bool bienGan(const DiemBinhDo (&p)[3], const std::vector<DiemBinhDo>& bien, double dungSai) {
    const double xMin = std::min({p[0].x, p[1].x, p[2].x}) - dungSai;
    const double xMax = std::max({p[0].x, p[1].x, p[2].x}) + dungSai;
    const double yMin = std::min({p[0].y, p[1].y, p[2].y}) - dungSai;
    const double yMax = std::max({p[0].y, p[1].y, p[2].y}) + dungSai;
    const double huong = tichCheo(p[0], p[1], p[2]) > 0 ? 1.0 : -1.0;
    const std::size_t n = bien.size();
    for (std::size_t i = 0; i < n; ++i) {
        const DiemBinhDo& a = bien[i];
        const DiemBinhDo& b = bien[(i + 1) % n];
        if (std::max(a.x, b.x) < xMin || std::min(a.x, b.x) > xMax || std::max(a.y, b.y) < yMin ||
            std::min(a.y, b.y) > yMax)
            continue;
        bool trongA = true;
        for (int k = 0; k < 3; ++k) {
            const DiemBinhDo& f = p[k];
            const DiemBinhDo& s = p[(k + 1) % 3];
            double u = 0;
            if (giaoDoan(a, b, f, s, u)) return true;
            if (huong * tichCheo(f, s, a) < 0) trongA = false;
            if (khoangCachDenDoan(a, f, s) <= dungSai || khoangCachDenDoan(b, f, s) <= dungSai ||
                khoangCachDenDoan(f, a, b) <= dungSai)
                return true;
        }
        if (trongA) return true;
    }
    return false;
}

// The area of the triangle's part inside the boundary: the boundary clipped
// by the triangle's three sides (a boundary that leaves and re-enters the
// triangle comes out joined along its sides, which adds no area). Taken
// from the triangle's first corner, so that survey coordinates lose nothing.
double dienTichTrongBien(const DiemBinhDo (&p)[3], const std::vector<DiemBinhDo>& bien) {
    DiemBinhDo t[3] = {{0, 0}, tru(p[1], p[0]), tru(p[2], p[0])};
    if (tichCheo(t[0], t[1], t[2]) < 0) std::swap(t[1], t[2]);
    std::vector<DiemBinhDo> vong, tiep;
    vong.reserve(bien.size() + 6);
    for (const DiemBinhDo& d : bien) vong.push_back(tru(d, p[0]));
    for (int k = 0; k < 3 && !vong.empty(); ++k) {
        const DiemBinhDo f = t[k], s = t[(k + 1) % 3];
        tiep.clear();
        const std::size_t m = vong.size();
        for (std::size_t i = 0; i < m; ++i) {
            const DiemBinhDo& truoc = vong[(i + m - 1) % m];
            const DiemBinhDo& nay = vong[i];
            const double dt = tichCheo(f, s, truoc), dn = tichCheo(f, s, nay);
            if ((dn >= 0) != (dt >= 0)) {
                const double u = dt / (dt - dn);
                tiep.push_back({truoc.x + u * (nay.x - truoc.x), truoc.y + u * (nay.y - truoc.y)});
            }
            if (dn >= 0) tiep.push_back(nay);
        }
        std::swap(vong, tiep);
    }
    double s = 0;
    for (std::size_t i = 0, j = vong.size() - 1; i < vong.size(); j = i++)
        s += vong[j].x * vong[i].y - vong[i].x * vong[j].y;
    return std::fabs(s) / 2;
}

unsigned char phanCuaBien(const DiemBinhDo (&p)[3], const std::vector<DiemBinhDo>& bien, double dungSai) {
    const bool trongTam = trongBien({(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3}, bien, dungSai);
    if (!bienGan(p, bien, dungSai)) return trongTam ? kTrong : kNgoai;
    // A part thinner than the tolerance along the triangle's sides counts for nothing.
    const double chuVi = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) + std::hypot(p[2].x - p[1].x, p[2].y - p[1].y) +
                         std::hypot(p[0].x - p[2].x, p[0].y - p[2].y);
    const double bang = dungSai * chuVi;
    const double dienTich = std::fabs(tichCheo(tru(p[0], p[0]), tru(p[1], p[0]), tru(p[2], p[0]))) / 2;
    const double trong = dienTichTrongBien(p, bien);
    const bool ngoaiNho = dienTich - trong <= bang, trongNho = trong <= bang;
    if (ngoaiNho == trongNho) return ngoaiNho ? (trongTam ? kTrong : kNgoai) : kCat;
    return ngoaiNho ? kTrong : kNgoai;
}

void diemTamGiac(const CTriangle& t, DiemBinhDo (&p)[3]) {
    for (int k = 0; k < 3; ++k) p[k] = diemBanVe(*t.vertex[k]);
}

} // namespace

void CDelaunay::boNgoaiBien(const std::vector<DiemBinhDo>& bien, double dungSai) {
    bien_ = bien;
    dungSaiBien_ = dungSai;
    phanBien_.assign(triangles.items.size(), kTrong);
    for (std::size_t i = 1; i < triangles.items.size(); ++i) {
        const CTriangle& t = triangles.items[i];
        if (!t.isModelTriangle()) continue;
        DiemBinhDo p[3];
        diemTamGiac(t, p);
        phanBien_[i] = phanCuaBien(p, bien, dungSai);
    }
}

std::size_t CDelaunay::chiSo(const CTriangle& t) const { return static_cast<std::size_t>(&t - triangles.items.data()); }

bool CDelaunay::laMatDat(const CTriangle& t) const {
    if (!t.isModelTriangle()) return false;
    const std::size_t i = chiSo(t);
    return i >= phanBien_.size() || phanBien_[i] != kNgoai;
}

bool CDelaunay::catBoiBien(const CTriangle& t) const {
    const std::size_t i = chiSo(t);
    return i < phanBien_.size() && phanBien_[i] == kCat && t.isModelTriangle();
}

bool CDelaunay::trongBienMoHinh(DiemBinhDo p) const { return bien_.empty() || trongBien(p, bien_, dungSaiBien_); }

std::vector<std::pair<double, double>> CDelaunay::doanTrongBien(DiemBinhDo a, DiemBinhDo b) const {
    std::vector<std::pair<double, double>> ra;
    if (bien_.empty()) {
        ra.emplace_back(0.0, 1.0);
        return ra;
    }
    std::vector<double> moc{0.0, 1.0};
    const std::size_t n = bien_.size();
    for (std::size_t i = 0; i < n; ++i) {
        double u = 0;
        if (giaoDoan(a, b, bien_[i], bien_[(i + 1) % n], u)) moc.push_back(u);
    }
    std::sort(moc.begin(), moc.end());
    moc.erase(std::unique(moc.begin(), moc.end()), moc.end());
    auto diem = [&](double u) { return DiemBinhDo{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)}; };
    // A stretch is inside when its ends and its middle are: a stretch that
    // ends beyond the tolerance is not, however close its middle.
    auto trong = [&](double u) { return trongBien(diem(u), bien_, dungSaiBien_); };
    for (std::size_t k = 0; k + 1 < moc.size(); ++k) {
        if (!trong((moc[k] + moc[k + 1]) / 2) || !trong(moc[k]) || !trong(moc[k + 1])) continue;
        if (!ra.empty() && ra.back().second == moc[k]) ra.back().second = moc[k + 1];
        else ra.emplace_back(moc[k], moc[k + 1]);
    }
    return ra;
}

bool trongTamGiac(const CTriangle& t, DiemBinhDo p, double& z) {
    DiemBinhDo q[3];
    diemTamGiac(t, q);
    const DiemBinhDo o = q[0];
    for (DiemBinhDo& d : q) d = tru(d, o);
    p = tru(p, o);
    const double dienTich = tichCheo(q[0], q[1], q[2]);
    if (dienTich == 0) return false;
    const double w[3] = {tichCheo(q[1], q[2], p) / dienTich, tichCheo(q[2], q[0], p) / dienTich,
                         tichCheo(q[0], q[1], p) / dienTich};
    constexpr double kLe = -1e-9; // rounding of a point on a side
    if (w[0] < kLe || w[1] < kLe || w[2] < kLe) return false;
    z = w[0] * t.vertex[0]->z + w[1] * t.vertex[1]->z + w[2] * t.vertex[2]->z;
    return true;
}

std::vector<std::array<PT3D, 3>> CDelaunay::manhMatDat(const CTriangle& t) const {
    std::vector<std::array<PT3D, 3>> ra;
    if (!catBoiBien(t)) return ra;
    // Strips between the x of the corners, of the boundary's vertices and of
    // where it crosses the triangle's sides: within a strip no two sides
    // cross, so the ground there lies in trapezoids between them.
    DiemBinhDo q[3];
    diemTamGiac(t, q);
    const DiemBinhDo o = q[0];
    for (DiemBinhDo& d : q) d = tru(d, o);
    std::vector<DiemBinhDo> b;
    b.reserve(bien_.size());
    for (const DiemBinhDo& d : bien_) b.push_back(tru(d, o));
    const std::size_t n = b.size();
    const double xMin = std::min({q[0].x, q[1].x, q[2].x}), xMax = std::max({q[0].x, q[1].x, q[2].x});
    std::vector<double> xs{q[0].x, q[1].x, q[2].x};
    for (std::size_t i = 0; i < n; ++i) {
        const DiemBinhDo& a = b[i];
        const DiemBinhDo& c = b[(i + 1) % n];
        if (a.x > xMin && a.x < xMax) xs.push_back(a.x);
        for (int k = 0; k < 3; ++k) {
            double u = 0;
            if (giaoDoan(a, c, q[k], q[(k + 1) % 3], u)) {
                const double x = a.x + u * (c.x - a.x);
                if (x > xMin && x < xMax) xs.push_back(x);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    struct Canh {
        double y0, y1, ym;
        bool tamGiac;
    };
    auto yTai = [](DiemBinhDo f, DiemBinhDo s, double x) { return f.y + (x - f.x) * (s.y - f.y) / (s.x - f.x); };
    const double nhoNhat = std::fabs(tichCheo(q[0], q[1], q[2])) * 1e-12;
    const PT3D& A = *t.vertex[0];
    const PT3D& B = *t.vertex[1];
    const PT3D& C = *t.vertex[2];
    const bool xuoi = Orientation(A, B, C) > 0;
    const double mau = tichCheo(q[0], q[1], q[2]);
    auto dinh = [&](double x, double y) {
        const double w1 = tichCheo(q[2], q[0], {x, y}) / mau, w2 = tichCheo(q[0], q[1], {x, y}) / mau;
        return PT3D(o.y + y, o.x + x, (1 - w1 - w2) * A.z + w1 * B.z + w2 * C.z);
    };
    auto them = [&](DiemBinhDo a, DiemBinhDo c, DiemBinhDo d) {
        const double s = tichCheo(a, c, d);
        if (std::fabs(s) <= nhoNhat) return;
        std::array<PT3D, 3> m{dinh(a.x, a.y), dinh(c.x, c.y), dinh(d.x, d.y)};
        // The corners turn the way the triangle's do.
        if ((Orientation(m[0], m[1], m[2]) > 0) != xuoi) std::swap(m[1], m[2]);
        ra.push_back(m);
    };
    std::vector<Canh> canh;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double x0 = xs[k], x1 = xs[k + 1], xm = (x0 + x1) / 2;
        if (!(x1 > x0)) continue;
        canh.clear();
        auto qua = [&](DiemBinhDo f, DiemBinhDo s, bool tamGiac) {
            if (f.x == s.x || xm < std::min(f.x, s.x) || xm > std::max(f.x, s.x)) return;
            canh.push_back({yTai(f, s, x0), yTai(f, s, x1), yTai(f, s, xm), tamGiac});
        };
        for (int i = 0; i < 3; ++i) qua(q[i], q[(i + 1) % 3], true);
        for (std::size_t i = 0; i < n; ++i) qua(b[i], b[(i + 1) % n], false);
        std::sort(canh.begin(), canh.end(), [](const Canh& u, const Canh& v) { return u.ym < v.ym; });
        bool trongT = false, trongB = false;
        for (std::size_t i = 0; i + 1 < canh.size(); ++i) {
            if (canh[i].tamGiac) trongT = !trongT;
            else trongB = !trongB;
            if (!trongT || !trongB) continue;
            const Canh& duoi = canh[i];
            const Canh& tren = canh[i + 1];
            them({x0, duoi.y0}, {x1, duoi.y1}, {x1, tren.y1});
            them({x0, duoi.y0}, {x1, tren.y1}, {x0, tren.y0});
        }
    }
    return ra;
}

bool CDelaunay::phuKin(DiemBinhDo a, DiemBinhDo b, double dungSai) const {
    // The stretches of the segment (as fractions from a) that lie within
    // dungSai of each ground triangle: inside all three of its sides moved
    // out by dungSai.
    std::vector<std::pair<double, double>> doan;
    const double xMin = std::min(a.x, b.x) - dungSai, xMax = std::max(a.x, b.x) + dungSai;
    const double yMin = std::min(a.y, b.y) - dungSai, yMax = std::max(a.y, b.y) + dungSai;
    std::vector<std::pair<double, double>> trong; // of the segment inside the boundary, when a triangle is cut
    bool daTinh = false;
    for (const CTriangle& t : triangles.items) {
        if (!laMatDat(t)) continue;
        const DiemBinhDo p[3] = {diemBanVe(*t.vertex[0]), diemBanVe(*t.vertex[1]), diemBanVe(*t.vertex[2])};
        if (std::max({p[0].x, p[1].x, p[2].x}) < xMin || std::min({p[0].x, p[1].x, p[2].x}) > xMax ||
            std::max({p[0].y, p[1].y, p[2].y}) < yMin || std::min({p[0].y, p[1].y, p[2].y}) > yMax)
            continue;
        const double dienTich = tichCheo(p[0], p[1], p[2]);
        if (dienTich == 0) continue;
        const double huong = dienTich > 0 ? 1.0 : -1.0;
        double tu = 0, den = 1;
        for (int k = 0; k < 3 && tu <= den; ++k) {
            const DiemBinhDo& f = p[k];
            const DiemBinhDo& s = p[(k + 1) % 3];
            const double dai = std::hypot(s.x - f.x, s.y - f.y);
            // Signed distances of a and b from the side, positive inside.
            const double da = huong * tichCheo(f, s, a) / dai;
            const double db = huong * tichCheo(f, s, b) / dai;
            if (da == db) {
                if (da < -dungSai) den = -1;
                continue;
            }
            const double tBien = (-dungSai - da) / (db - da);
            if (db > da) tu = std::max(tu, tBien);
            else den = std::min(den, tBien);
        }
        if (tu > den) continue;
        if (!catBoiBien(t)) {
            doan.emplace_back(tu, den);
            continue;
        }
        if (!daTinh) {
            trong = doanTrongBien(a, b);
            daTinh = true;
        }
        for (const auto& [u0, u1] : trong)
            if (std::max(tu, u0) <= std::min(den, u1)) doan.emplace_back(std::max(tu, u0), std::min(den, u1));
    }
    std::sort(doan.begin(), doan.end());
    constexpr double kKhe = 1e-9; // rounding of the fractions
    double toi = 0;
    for (const auto& [tu, den] : doan) {
        if (tu > toi + kKhe) return false;
        toi = std::max(toi, den);
        if (toi >= 1 - kKhe) return true;
    }
    return false;
}

} // namespace lv::diahinh
