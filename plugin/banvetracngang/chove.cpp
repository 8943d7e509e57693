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
        const bool canh =
            t.horizontalMode != lv::cad::TextHorzMode::Left || t.verticalMode != lv::cad::TextVertMode::Base;
        return canh ? t.alignmentPoint : t.position;
    }
    if (loai == lv::cad::Hatch::desc()) {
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

// The point the mark says the entity was drawn at: null without the mark,
// and where it holds no point. The entity holds it beside its list, or
// another writer's order put it in the list.
const Point3d* diemGhi(const lv::cad::Entity& e, const lv::cad::ValueList& ds, bool& coDau) {
    static const lv::Str ten(kChoVeTN);
    coDau = false;
    if (const lv::cad::DbObject::XDataPoint* p = e.xdataPoint(); p && lv::cad::sameName(*p->app, ten)) {
        coDau = true;
        return &p->point;
    }
    for (std::size_t k = 0; k < ds.size(); ++k) {
        if (ds[k].code != lv::cad::code::XAppName || !ds[k].str() || !lv::cad::sameName(*ds[k].str(), ten)) continue;
        coDau = true;
        return k + 1 < ds.size() && ds[k + 1].code == lv::cad::code::XPoint ? std::get_if<Point3d>(&ds[k + 1].value)
                                                                            : nullptr;
    }
    return nullptr;
}

} // namespace

ChoVe choVe(const lv::cad::Entity& e) {
    bool coDau = false;
    const Point3d* cho = diemGhi(e, e.allXData(), coDau);
    return choVe(e, coDau, cho);
}

ChoVe choVe(const lv::cad::Entity& e, bool coDau, const Point3d* cho) {
    if (!coDau) return ChoVe::KhongCo;
    const std::optional<Point3d> la = diemChoVe(e);
    constexpr double kLe = 1e-3;
    if (!cho || !la) return ChoVe::LechCho;
    return std::abs(cho->x - la->x) <= kLe && std::abs(cho->y - la->y) <= kLe ? ChoVe::DungCho : ChoVe::LechCho;
}

std::optional<Point3d> doiCho(const lv::cad::Entity& e) {
    bool coDau = false;
    const Point3d* cho = diemGhi(e, e.allXData(), coDau);
    const std::optional<Point3d> la = diemChoVe(e);
    if (!cho || !la) return std::nullopt;
    return Point3d{la->x - cho->x, la->y - cho->y, 0};
}
