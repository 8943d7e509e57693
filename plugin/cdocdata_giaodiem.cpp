// The meeting points of two drawn polylines, as the plan tools ask for them.
#include <cmath>
#include <string>
#include <vector>

#include "cad/entities.h"
#include "cad/host.h"
#include "cdocdata.h"

namespace {

using lv::cad::Point2d;
using lv::cad::Point3d;

constexpr double kSaiSo = 1e-9;

// A straight piece, or an arc given by the bulge of its start vertex.
struct Doan {
    Point2d dau, cuoi;
    double bulge = 0;
    bool laCung() const { return bulge != 0; }
    Point2d tam() const {
        const double k = (1 - bulge * bulge) / (4 * bulge);
        return {(dau.x + cuoi.x) / 2 - (cuoi.y - dau.y) * k, (dau.y + cuoi.y) / 2 + (cuoi.x - dau.x) * k};
    }
    double banKinh() const {
        const double c = std::hypot(cuoi.x - dau.x, cuoi.y - dau.y);
        return c * (1 + bulge * bulge) / (4 * std::fabs(bulge));
    }
    // True when a point of the arc's circle lies on the arc itself.
    bool trenCung(const Point2d& p) const {
        const Point2d o = tam();
        const double quet = 4 * std::atan(bulge);   // signed sweep
        const double a0 = std::atan2(dau.y - o.y, dau.x - o.x);
        double a = std::atan2(p.y - o.y, p.x - o.x) - a0;
        if (quet < 0) a = -a;
        const double vong = 2 * 3.14159265358979323846;
        a = std::fmod(a, vong);
        if (a < 0) a += vong;
        if (a > vong - 1e-12) a = 0;
        return a <= std::fabs(quet) + 1e-12;
    }
};

std::vector<Doan> cacDoan(const lv::cad::Polyline& pl) {
    std::vector<Doan> ds;
    const int n = pl.numVerts();
    for (int i = 0; i + 1 < n || (pl.closed && i < n && n > 1); ++i) {
        const auto& a = pl.vertices[static_cast<size_t>(i)];
        const auto& b = pl.vertices[static_cast<size_t>((i + 1) % n)];
        ds.push_back({a.point, b.point, a.bulge});
    }
    return ds;
}

void themDiem(std::vector<Point2d>& ds, Point2d p) {
    for (const Point2d& q : ds)
        if (std::fabs(q.x - p.x) < kSaiSo && std::fabs(q.y - p.y) < kSaiSo) return;
    ds.push_back(p);
}

void giaoThangThang(const Doan& a, const Doan& b, std::vector<Point2d>& ds) {
    const double rx = a.cuoi.x - a.dau.x, ry = a.cuoi.y - a.dau.y;
    const double sx = b.cuoi.x - b.dau.x, sy = b.cuoi.y - b.dau.y;
    const double mau = rx * sy - ry * sx;
    if (mau == 0) return;
    const double qx = b.dau.x - a.dau.x, qy = b.dau.y - a.dau.y;
    const double t = (qx * sy - qy * sx) / mau;
    const double u = (qx * ry - qy * rx) / mau;
    if (t < -kSaiSo || t > 1 + kSaiSo || u < -kSaiSo || u > 1 + kSaiSo) return;
    themDiem(ds, {a.dau.x + t * rx, a.dau.y + t * ry});
}

void giaoThangCung(const Doan& l, const Doan& c, std::vector<Point2d>& ds) {
    const Point2d o = c.tam();
    const double r = c.banKinh();
    const double dx = l.cuoi.x - l.dau.x, dy = l.cuoi.y - l.dau.y;
    const double fx = l.dau.x - o.x, fy = l.dau.y - o.y;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), k = fx * fx + fy * fy - r * r;
    if (a == 0) return;
    const double delta = b * b - 4 * a * k;
    if (delta < 0) return;
    const double can = std::sqrt(delta);
    for (const double t : {(-b - can) / (2 * a), (-b + can) / (2 * a)}) {
        if (t < -kSaiSo || t > 1 + kSaiSo) continue;
        const Point2d p{l.dau.x + t * dx, l.dau.y + t * dy};
        if (c.trenCung(p)) themDiem(ds, p);
    }
}

void giaoCungCung(const Doan& c1, const Doan& c2, std::vector<Point2d>& ds) {
    const Point2d o1 = c1.tam(), o2 = c2.tam();
    const double r1 = c1.banKinh(), r2 = c2.banKinh();
    const double d = std::hypot(o2.x - o1.x, o2.y - o1.y);
    if (d == 0 || d > r1 + r2 || d < std::fabs(r1 - r2)) return;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
    const double mx = o1.x + a * (o2.x - o1.x) / d, my = o1.y + a * (o2.y - o1.y) / d;
    for (const double dau : {1.0, -1.0}) {
        const Point2d p{mx + dau * h * (o2.y - o1.y) / d, my - dau * h * (o2.x - o1.x) / d};
        if (c1.trenCung(p) && c2.trenCung(p)) themDiem(ds, p);
    }
}

void giao(const Doan& a, const Doan& b, std::vector<Point2d>& ds) {
    if (!a.laCung() && !b.laCung()) giaoThangThang(a, b, ds);
    else if (!a.laCung()) giaoThangCung(a, b, ds);
    else if (!b.laCung()) giaoThangCung(b, a, ds);
    else giaoCungCung(a, b, ds);
}

} // namespace

int CDocData::chogiaodiemhaipolyline(const lv::cad::Polyline& pl1, const lv::cad::Polyline& pl2,
                                     std::vector<Point3d>& diem) const {
    diem.clear();
    lv::cad::Status st = lv::cad::Status::Ok;
    // A polyline whose first piece is an arc meets the other as that piece's chord.
    auto toanTu = [&st](const lv::cad::Polyline& pl, std::vector<Doan>& ds) {
        double bulge = 0;
        Point2d p0, p1;
        lv::cad::Status s = pl.getBulgeAt(0, bulge);
        if (s == lv::cad::Status::Ok) s = pl.getPointAt(0, p0);
        if (s == lv::cad::Status::Ok) s = pl.getPointAt(1, p1);
        if (s != lv::cad::Status::Ok) {
            st = s;
            return;
        }
        ds = bulge != 0 ? std::vector<Doan>{{p0, p1, 0}} : cacDoan(pl);
    };
    std::vector<Doan> d1, d2;
    toanTu(pl1, d1);
    toanTu(pl2, d2);
    std::vector<Point2d> ds;
    if (st == lv::cad::Status::Ok)
        for (const Doan& b : d2)
            for (const Doan& a : d1) giao(b, a, ds);
    if (st != lv::cad::Status::Ok || ds.empty()) {
        lv::cad::commandLine().printf("\nKhong co giao diem : %s", lv::Str(std::string(lv::cad::statusText(st))));
        return 0;
    }
    for (const Point2d& p : ds) diem.push_back({p.x, p.y, 0});
    lv::cad::commandLine().printf("\nDiem giao la : %.6f %.6f %.6f", diem[0].x, diem[0].y, diem[0].z);
    return 1;
}
