// The survey's boundary: which points it takes, and which triangles of the
// model lie outside it and so make no ground.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "diahinh/delaunay.h"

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

void CDelaunay::boNgoaiBien(const std::vector<DiemBinhDo>& bien, double dungSai) {
    ngoaiBien_.assign(triangles.items.size(), false);
    for (std::size_t i = 1; i < triangles.items.size(); ++i) {
        const CTriangle& t = triangles.items[i];
        if (!t.isModelTriangle()) continue;
        const DiemBinhDo a = diemBanVe(*t.vertex[0]), b = diemBanVe(*t.vertex[1]), c = diemBanVe(*t.vertex[2]);
        ngoaiBien_[i] = !trongBien({(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3}, bien, dungSai);
    }
}

bool CDelaunay::laMatDat(const CTriangle& t) const {
    if (!t.isModelTriangle()) return false;
    if (ngoaiBien_.empty()) return true;
    const auto i = static_cast<std::size_t>(&t - triangles.items.data());
    return i >= ngoaiBien_.size() || !ngoaiBien_[i];
}

bool CDelaunay::phuKin(DiemBinhDo a, DiemBinhDo b, double dungSai) const {
    // The stretches of the segment (as fractions from a) that lie within
    // dungSai of each ground triangle: inside all three of its sides moved
    // out by dungSai.
    std::vector<std::pair<double, double>> doan;
    const double xMin = std::min(a.x, b.x) - dungSai, xMax = std::max(a.x, b.x) + dungSai;
    const double yMin = std::min(a.y, b.y) - dungSai, yMax = std::max(a.y, b.y) + dungSai;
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
        if (tu <= den) doan.emplace_back(tu, den);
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
