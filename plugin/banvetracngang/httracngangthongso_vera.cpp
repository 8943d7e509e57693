// The sheet's drawing primitives: every entity of a drawn section is put on
// its layer, tagged with its station's chainage and appended to model space.
#include <array>
#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/opened.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracngangthongso.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Point3d;
using lv::cad::TextHorzMode;
using lv::cad::TextVertMode;

namespace {

// Pi/2, so the angles handed to chu, goc of TextTNgocCenterMid among them, are in radians.
constexpr double kGoc90 = 1.570796326795;
// The strip writers' smallest width: the single-precision value of 0.005.
constexpr double kRongNhoNhat = static_cast<double>(0.005f);

// Tag and place, layer, model space. A layer the drawing lacks leaves the
// entity where a new entity lies; the append refused drops it.
ObjectId ganVaThem(std::unique_ptr<lv::cad::Entity> e, const Str& layer, int i) {
    // Tagged while e is still owned here: the return moves the entity out, and e holds nothing
    // after it.
    layCDocData().ghidauvetn(*e, i);
    (void)e->setLayer(layer);
    return htbinhdothongso::veraEntity(std::move(e));
}

// The five TextTN writers end here and differ only in the angle and the alignment they pass. The
// id of the new text is dropped, so a caller has no handle to change it by later.
void chu(double x, double y, double h, double goc, const Str& text, const Str& layer, int i, TextHorzMode ngang,
         TextVertMode doc) {
    (void)ganVaThem(htbinhdothongso::taoText(Point3d{x, y, 0}, h, goc, text, ngang, doc), layer, i);
}

// The crossing of the two segments over [x1, x2]; false when they do not cross there.
bool giaoDiem(double x1, double x2, double yA1, double yA2, double yB1, double yB2, double& xi, double& yi) {
    xi = 0;
    yi = 0;
    // Only an answer of exactly 1 counts as a crossing. The strip writers read xi and yi only
    // after a true result.
    return layCDocData().chogiaodiemgiua(x1, yA1, x2, yA2, x1, yB1, x2, yB2, xi, yi) == 1;
}

} // namespace

void httracngangthongso::TextTN0BottomLeft(double x, double y, double h, const Str& text, const Str& layer, int i) {
    chu(x, y, h, 0, text, layer, i, TextHorzMode::Left, TextVertMode::Bottom);
}

void httracngangthongso::TextTN0BottomRight(double x, double y, double h, const Str& text, const Str& layer, int i) {
    chu(x, y, h, 0, text, layer, i, TextHorzMode::Right, TextVertMode::Bottom);
}

void httracngangthongso::TextTN0CenterMid(double x, double y, double h, const Str& text, const Str& layer, int i) {
    chu(x, y, h, 0, text, layer, i, TextHorzMode::Center, TextVertMode::Middle);
}

void httracngangthongso::TextTN90CenterMid(double x, double y, double h, const Str& text, const Str& layer, int i) {
    chu(x, y, h, kGoc90, text, layer, i, TextHorzMode::Center, TextVertMode::Middle);
}

void httracngangthongso::TextTNgocCenterMid(double x, double y, double h, double goc, const Str& text, const Str& layer,
                                            int i) {
    chu(x, y, h, goc, text, layer, i, TextHorzMode::Center, TextVertMode::Middle);
}

void httracngangthongso::veraLineEntity(double x1, double y1, double x2, double y2, const Str& layer, int i) {
    (void)ganVaThem(std::make_unique<lv::cad::Line>(Point3d{x1, y1, 0}, Point3d{x2, y2, 0}), layer, i);
}

// Takes ownership of an entity of whatever kind and returns its id, so the caller can refer to it
// afterwards. A null pointer draws nothing and gives a default id.
ObjectId httracngangthongso::verapolylineEntity(std::unique_ptr<lv::cad::Entity> entity, const Str& layer, int i) {
    if (!entity) return ObjectId();
    return ganVaThem(std::move(entity), layer, i);
}

// Hatches the area between segment A (yA1 at x1 to yA2 at x2) and segment B. The order is fixed by
// the ids: the four boundary lines are appended first because the loop lists them as sources, then
// the hatch, and only then can the lines name the hatch as their reactor. A and B must not cross
// between x1 and x2, or the outline would cross itself; the strip writers split there first.
void httracngangthongso::tohatch(double x1, double x2, double yA1, double yA2, double yB1, double yB2, const Str& mau,
                                 double tyle, const Str& layerHatch, const Str& layerBien, int i) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    auto h = std::make_unique<lv::cad::Hatch>();
    h->normal = Point3d{0, 0, 1};
    (void)h->setLayer(layerHatch);
    h->elevation = 0;
    h->patternScale = tyle;
    h->setPattern(lv::cad::HatchPatternType::Predefined, mau);
    h->associative = true;

    // Out along A and back along B: for x 0 to 10 with A at 3 and B at 1, the corners are (0,3),
    // (10,3), (10,1), (0,1). Where A and B meet at one end, two corners coincide and the outline
    // is a triangle with one side of no length.
    const std::array<Point3d, 4> goc{Point3d{x1, yA1, 0}, Point3d{x2, yA2, 0}, Point3d{x2, yB2, 0},
                                     Point3d{x1, yB1, 0}};
    lv::cad::Hatch::Loop vong;
    vong.flags = 1;
    for (std::size_t k = 0; k < 4; ++k) {
        // The boundary carries no mark: the hatch it bounds, its reactor,
        // tells whose it is.
        auto l = std::make_unique<lv::cad::Line>(goc[k], goc[(k + 1) % 4]);
        (void)l->setLayer(layerHatch);
        ObjectId id;
        postToDb(std::move(l), &id);
        // The corner is kept even when its line got no id, so the outline stays whole though a
        // source is lacking.
        vong.points.push_back({goc[k].x, goc[k].y});
        if (!id.isNull()) vong.sources.push_back(id);
    }
    // Copied before the loop is moved into the hatch, since the last step still needs the lines'
    // ids.
    const auto bien = vong.sources;
    h->loops.push_back(std::move(vong));
    layCDocData().ghidauvetn(*h, i);
    ObjectId idHatch;
    postToDb(std::move(h), &idHatch);

    // A hatch without an id leaves the lines without a reactor, but they still move from
    // layerHatch to layerBien. PhanBanVe::chuanBiBienHatch later finds a line's hatch through this
    // reactor.
    for (const ObjectId id : bien) {
        const lv::cad::Opened<lv::cad::Entity> e(*db, id, lv::cad::OpenMode::Write);
        if (!e) continue;
        if (!idHatch.isNull()) e->addPersistentReactor(idHatch);
        (void)e->setLayer(layerBien);
    }
}

// The four tests follow one another: a strip whose segments meet at both ends
// passes the first two and is hatched twice, as it always has been.
void httracngangthongso::tomaupolygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2,
                                      const Str& mau, double tyle, const Str& layerHatch, const Str& layerBien, int i) {
    // Negative when x2 lies left of x1, which fails the width tests below.
    const double w = x2 - x1;
    if (yA1 >= yB1 && yA2 >= yB2 && w > kRongNhoNhat)
        tohatch(x1, x2, yA1, yA2, yB1, yB2, mau, tyle, layerHatch, layerBien, i);
    if (yA1 <= yB1 && yA2 <= yB2 && w > kRongNhoNhat)
        tohatch(x1, x2, yA1, yA2, yB1, yB2, mau, tyle, layerHatch, layerBien, i);
    // Strict at both ends, so segments that only touch at an end are left to the whole-strip tests
    // above.
    const bool cat = (yA1 < yB1 && yA2 > yB2) || (yA1 > yB1 && yA2 < yB2);
    double xi = 0, yi = 0;
    if (cat && giaoDiem(x1, x2, yA1, yA2, yB1, yB2, xi, yi)) {
        // With x 0 to 10, A rising from 0 to 4 and B level at 2, the crossing is (5, 2) and each
        // side gets a triangle. A piece no wider than kRongNhoNhat is left out alone.
        if (xi - x1 > kRongNhoNhat) tohatch(x1, xi, yA1, yi, yB1, yi, mau, tyle, layerHatch, layerBien, i);
        if (x2 - xi > kRongNhoNhat) tohatch(xi, x2, yi, yA2, yi, yB2, mau, tyle, layerHatch, layerBien, i);
    }
}

// Hatches only where A lies at or below B; tomau_dap_polygon takes the parts where A lies at or
// above it.
void httracngangthongso::tomau_dao_polygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2,
                                           const Str& mau, double tyle, const Str& layerHatch, const Str& layerBien,
                                           int i) {
    const double w = x2 - x1;
    double xi = 0, yi = 0;
    if (yA1 <= yB1 && yA2 <= yB2 && w > kRongNhoNhat)
        tohatch(x1, x2, yA1, yA2, yB1, yB2, mau, tyle, layerHatch, layerBien, i);
    // A starts below B and ends above it, so only the part left of the crossing counts. The order
    // of the tests matters: xi is set by giaoDiem before it is compared.
    if (yA1 < yB1 && yA2 > yB2 && giaoDiem(x1, x2, yA1, yA2, yB1, yB2, xi, yi) && xi - x1 > kRongNhoNhat)
        tohatch(x1, xi, yA1, yi, yB1, yi, mau, tyle, layerHatch, layerBien, i);
    if (yA1 > yB1 && yA2 < yB2 && giaoDiem(x1, x2, yA1, yA2, yB1, yB2, xi, yi) && x2 - xi > kRongNhoNhat)
        tohatch(xi, x2, yi, yA2, yi, yB2, mau, tyle, layerHatch, layerBien, i);
}

void httracngangthongso::tomau_dap_polygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2,
                                           const Str& mau, double tyle, const Str& layerHatch, const Str& layerBien,
                                           int i) {
    const double w = x2 - x1;
    double xi = 0, yi = 0;
    if (yA1 >= yB1 && yA2 >= yB2 && w > kRongNhoNhat)
        tohatch(x1, x2, yA1, yA2, yB1, yB2, mau, tyle, layerHatch, layerBien, i);
    // The mirror of tomau_dao_polygon: for A from 0 to 4 over B at 2, x 0 to 10, this hatches 5 to
    // 10 and the other 0 to 5.
    if (yA1 < yB1 && yA2 > yB2 && giaoDiem(x1, x2, yA1, yA2, yB1, yB2, xi, yi) && x2 - xi > kRongNhoNhat)
        tohatch(xi, x2, yi, yA2, yi, yB2, mau, tyle, layerHatch, layerBien, i);
    if (yA1 > yB1 && yA2 < yB2 && giaoDiem(x1, x2, yA1, yA2, yB1, yB2, xi, yi) && xi - x1 > kRongNhoNhat)
        tohatch(x1, xi, yA1, yi, yB1, yi, mau, tyle, layerHatch, layerBien, i);
}
