/*
 * Decides whether an entity still stands where its mark says it was drawn. One placing point is
 * derived from the entity, and the mark is read from its extended data as a digest or, in the
 * older form, a point. The two are then compared in place, or after undoing a given move. Writing
 * and checking share one hash, so a change to the placing point or the hash makes marks already
 * stored in drawings stop matching.
 */
#include "banvetracngang/chove.h"

#include <cmath>

#include "cad/object.h"
#include "cad/selection.h"

using lv::cad::Point3d;

std::optional<Point3d> diemChoVe(const lv::cad::Entity& e) {
    // The class itself first: a cast walks the classes up to the root.
    const lv::cad::ClassDesc* loai = e.isA();
    if (loai == lv::cad::Line::desc()) return static_cast<const lv::cad::Line&>(e).start;
    if (loai == lv::cad::Text::desc()) {
        const auto& t = static_cast<const lv::cad::Text&>(e);
        // Any justification other than left and baseline places the text by its alignment point.
        const bool canh =
            t.horizontalMode != lv::cad::TextHorzMode::Left || t.verticalMode != lv::cad::TextVertMode::Base;
        return canh ? t.alignmentPoint : t.position;
    }
    if (loai == lv::cad::Hatch::desc()) {
        // Empty loops are skipped; z is set to 0 since the marks compare x and y alone.
        for (const auto& vong : static_cast<const lv::cad::Hatch&>(e).loops)
            if (!vong.points.empty()) return Point3d{vong.points.front().x, vong.points.front().y, 0};
        return std::nullopt;
    }
    if (loai == lv::cad::Polyline::desc()) {
        const auto& p = static_cast<const lv::cad::Polyline&>(e);
        if (p.vertices.empty()) return std::nullopt;
        return Point3d{p.vertices.front().point.x, p.vertices.front().point.y, 0};
    }
    const std::vector<Point3d> diem = lv::cad::entityPoints(e);
    if (diem.empty()) return std::nullopt;
    return diem.front();
}

namespace {

constexpr double kNghin = 1000;   // thousandths of a unit
// Scaled by 1000 this stays below 10^18, which fits the 64-bit integers.
constexpr double kXaNhat = 1e15;  // beyond it a place has no digest
constexpr double kLechDoc = 0.25; // another writer's rounding, in thousandths

// Bytes are taken by shifting, lowest first, so the digest does not depend on the machine's byte
// order.
std::int32_t ma(std::int64_t qx, std::int64_t qy) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::int64_t q : {qx, qy})
        for (int k = 0; k < 8; ++k) {
            h ^= (static_cast<std::uint64_t>(q) >> (8 * k)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
}

// NaN and infinity fail these comparisons too.
bool coMa(double x, double y) { return std::abs(x) < kXaNhat && std::abs(y) < kXaNhat; }

// The one or two thousandths a coordinate rounds to within the rounding of
// another writer.
int nghinGan(double v, std::int64_t (&q)[2]) {
    // 12.3452 gives 12345 both ways, so one candidate; 12.3456 gives 12345 and 12346, so two.
    q[0] = std::llround(v * kNghin - kLechDoc);
    q[1] = std::llround(v * kNghin + kLechDoc);
    return q[0] == q[1] ? 1 : 2;
}

} // namespace

std::int32_t maChoVe(double x, double y) {
    if (!coMa(x, y)) return 0;
    return ma(std::llround(x * kNghin), std::llround(y * kNghin));
}

bool dungMaChoVe(std::int32_t m, double x, double y) {
    if (!coMa(x, y)) return false;
    std::int64_t qx[2], qy[2];
    const int nx = nghinGan(x, qx), ny = nghinGan(y, qy);
    // Each axis has one or two candidates, so up to four digests are tried.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            if (ma(qx[i], qy[j]) == m) return true;
    return false;
}

std::int32_t maKhacChoVe(double x, double y) {
    // The flipped bits rule out the place's own digest, but a neighbouring rounding could still
    // match, hence the loop.
    std::int32_t m = maChoVe(x, y) ^ 0x5a5a5a5a;
    while (dungMaChoVe(m, x, y)) ++m;
    return m;
}

DauChoVe docDauChoVe(const lv::cad::Entity& e) {
    static const lv::Str ten(kChoVe), tenTN(kChoVeTN);
    DauChoVe d;
    // The single-value forms are tried before the general list is walked.
    if (const lv::cad::DbObject::XDataLong* l = e.xdataLong(); l && lv::cad::sameName(*l->app, ten)) {
        d.coDau = true;
        d.ma = l->value;
        return d;
    }
    if (const lv::cad::DbObject::XDataPoint* p = e.xdataPoint(); p && lv::cad::sameName(*p->app, tenTN)) {
        d.coDau = true;
        d.diem = &p->point;
        return d;
    }
    // Another writer's order put it in the list.
    const lv::cad::ValueList& ds = e.allXData();
    for (std::size_t k = 0; k < ds.size(); ++k) {
        if (ds[k].code != lv::cad::code::XAppName || !ds[k].str()) continue;
        const bool moi = lv::cad::sameName(*ds[k].str(), ten);
        if (!moi && !lv::cad::sameName(*ds[k].str(), tenTN)) continue;
        d.coDau = true;
        // A mark without a readable value still counts as present, so choVe answers LechCho rather
        // than KhongCo.
        if (k + 1 < ds.size()) {
            if (moi && ds[k + 1].code == lv::cad::code::XInt32)
                if (const auto* v = std::get_if<std::int32_t>(&ds[k + 1].value)) d.ma = *v;
            if (!moi && ds[k + 1].code == lv::cad::code::XPoint) d.diem = std::get_if<Point3d>(&ds[k + 1].value);
        }
        // CHOVE ends the search; after CHOVETN it goes on, as a CHOVE may follow.
        if (moi) return d;
    }
    return d;
}

ChoVe choVe(const lv::cad::Entity& e) { return choVe(e, docDauChoVe(e)); }

ChoVe choVe(const lv::cad::Entity& e, const DauChoVe& dau) {
    if (!dau.coDau) return ChoVe::KhongCo;
    const std::optional<Point3d> la = diemChoVe(e);
    if (!la) return ChoVe::LechCho;
    // The digest decides alone when there is one; the older point is not consulted.
    if (dau.ma) return dungMaChoVe(*dau.ma, la->x, la->y) ? ChoVe::DungCho : ChoVe::LechCho;
    if (!dau.diem) return ChoVe::LechCho;
    constexpr double kLe = 1e-3;
    return std::abs(dau.diem->x - la->x) <= kLe && std::abs(dau.diem->y - la->y) <= kLe ? ChoVe::DungCho
                                                                                        : ChoVe::LechCho;
}

bool doiBang(const lv::cad::Entity& e, double dx, double dy) {
    const DauChoVe dau = docDauChoVe(e);
    const std::optional<Point3d> la = diemChoVe(e);
    if (!la) return false;
    // A digest cannot be shifted, so the move is taken off the current point: standing at (110,
    // 50) after a move of (10, 0), it is checked at (100, 50).
    if (dau.ma) return dungMaChoVe(*dau.ma, la->x - dx, la->y - dy);
    constexpr double kLe = 1e-3;
    // Without a mark there is neither digest nor point, and the answer is false.
    return dau.diem && std::abs(dau.diem->x + dx - la->x) <= kLe && std::abs(dau.diem->y + dy - la->y) <= kLe;
}
