/*
 * Builds single texts, lines, circles and cubic splines at z = 0 and adds each to the drawing. The
 * text functions differ only in the angle and the pair of alignments they pass to chu. Every shape
 * ends in themVaoBanVe, which sets the layer while it still holds the entity and then gives up
 * ownership by the move. Both results are dropped there, so a caller gets neither an id nor a sign
 * of failure.
 */
#include <memory>

#include "cad/entities.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"

using lv::Str;
using lv::cad::Point3d;
using lv::cad::TextHorzMode;
using lv::cad::TextVertMode;

namespace {

// 90 degrees to twelve decimals, as the vertical texts have always been turned.
constexpr double kGoc90 = 1.570796326795;

// A layer the drawing lacks is not reported: the entity stays on the layer a
// new entity gets.
void themVaoBanVe(std::unique_ptr<lv::cad::Entity> e, const Str& layer) {
    (void)e->setLayer(layer);
    (void)htbinhdothongso::veraEntity(std::move(e));
}

// The point (x, y) is the anchor that ngang and doc name, not always the text's lower left corner;
// goc is in radians.
void chu(double x, double y, double h, const Str& text, const Str& layer, double goc, TextHorzMode ngang,
         TextVertMode doc) {
    themVaoBanVe(htbinhdothongso::taoText(Point3d{x, y, 0}, h, goc, text, ngang, doc), layer);
}

} // namespace

void httracdocthongso::TextTN0BottomRight(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, 0, TextHorzMode::Right, TextVertMode::Bottom);
}

void httracdocthongso::TextTN0CenterMid(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, 0, TextHorzMode::Center, TextVertMode::Middle);
}

void httracdocthongso::TextTN0MidLeft(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, 0, TextHorzMode::Left, TextVertMode::Middle);
}

void httracdocthongso::TextTN0MidRight(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, 0, TextHorzMode::Right, TextVertMode::Middle);
}

// Alignment follows the turned text: it reads upwards from y, and its bottom faces right, so the
// letters lie left of x. At x = 10 with h = 2 they fill roughly x 8 to 10.
void httracdocthongso::TextTN90BottomLeft(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, kGoc90, TextHorzMode::Left, TextVertMode::Bottom);
}

void httracdocthongso::TextTN90CenterMid(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, kGoc90, TextHorzMode::Center, TextVertMode::Middle);
}

// Here the letters lie right of x instead, roughly 10 to 12 for the same x and h.
void httracdocthongso::TextTN90TopLeft(double x, double y, double h, const Str& text, const Str& layer) {
    chu(x, y, h, text, layer, kGoc90, TextHorzMode::Left, TextVertMode::Top);
}

void httracdocthongso::veraLineEntity(double x1, double y1, double x2, double y2, const Str& layer) {
    themVaoBanVe(std::make_unique<lv::cad::Line>(Point3d{x1, y1, 0}, Point3d{x2, y2, 0}), layer);
}

void httracdocthongso::veraCircleEntity(double x, double y, double r, const Str& layer) {
    auto c = std::make_unique<lv::cad::Circle>();
    c->radius = r;
    c->center = Point3d{x, y, 0};
    themVaoBanVe(std::move(c), layer);
}

void httracdocthongso::veraSplineEntity(double x1, double y1, double x2, double y2, double x3, double y3,
                                        const Str& layer) {
    auto s = std::make_unique<lv::cad::Spline>();
    s->degree = 3;
    // With zero tolerance the curve passes through all three fit points, not merely near them.
    s->fitTolerance = 0.0;
    s->fitPoints = {Point3d{x1, y1, 0}, Point3d{x2, y2, 0}, Point3d{x3, y3, 0}};
    themVaoBanVe(std::move(s), layer);
}
