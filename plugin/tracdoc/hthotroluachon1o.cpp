/*
 * Gives the profile's edit commands their common tools: the one-value prompt, the square marker,
 * the silent redraw and the preparation of the datum list. The commands draw markers, take a pick,
 * ask for a value through hoi, change the shared CData and finish with veLaiTracDoc.
 */
#include "hthotroluachon1o.h"

#include <array>
#include <vector>

#include "banghi.h"
#include "cad/classes.h"
#include "cad/database.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

void hthotroluachon1o::postToDb(std::unique_ptr<Entity> entity, ObjectId* id) {
    htbinhdothongso::postToDb(std::move(entity), id);
}

void hthotroluachon1o::vecaihoproixoa(double x, double y) {
    const Str layer(kLayerDanhDau);
    auto hatch = std::make_unique<Hatch>();
    hatch->normal = {0, 0, 1};
    (void)hatch->setLayer(layer);
    hatch->elevation = 0;
    hatch->setPattern(HatchPatternType::Predefined, Str(u"SOLID"));
    hatch->associative = true;

    // Corners run clockwise from the top left: for (100, 50) they are (98, 52), (102, 52), (102,
    // 48) and (98, 48).
    const std::array<Point2d, 4> goc{Point2d{x - 2, y + 2}, Point2d{x + 2, y + 2}, Point2d{x + 2, y - 2},
                                     Point2d{x - 2, y - 2}};
    Hatch::Loop vong;
    vong.flags = 1;
    for (int i = 0; i < 4; ++i) {
        const Point2d& a = goc[i];
        // The remainder brings the fourth line back to the first corner and closes the square.
        const Point2d& b = goc[(i + 1) % 4];
        auto canh = std::make_unique<Line>(Point3d{a.x, a.y, 0}, Point3d{b.x, b.y, 0});
        (void)canh->setLayer(layer);
        ObjectId id;
        // The lines go into the drawing before the hatch, which needs their ids as its boundary
        // sources.
        postToDb(std::move(canh), &id);
        vong.points.push_back(a);
        if (id) vong.sources.push_back(id);
    }
    // Copied because the loop is moved into the hatch on the next line, while the ids are still
    // needed for the reactors.
    const auto lienket = vong.sources;
    hatch->loops.push_back(std::move(vong));

    ObjectId idHatch;
    postToDb(std::move(hatch), &idHatch);
    Database* db = workingDatabase();
    if (!db || !idHatch) return;
    // A boundary line that will not open keeps its layer and gets no reactor.
    for (ObjectId id : lienket) {
        const Opened<DbObject> o(*db, id, OpenMode::Write);
        if (!o) continue;
        // Possible only now, since the hatch has no id until it has been appended.
        o->addPersistentReactor(idHatch);
        if (auto* e = cast<Entity>(o.get())) (void)e->setLayer(layer);
    }
}

bool hthotroluachon1o::hoi(const Str& tieude, const Str& donvi, const Str& giatriDeNghi) {
    dongtieude = tieude;
    dongdonvi = donvi;
    giatri = giatriDeNghi;
    return DoModal() == lv::ui::IdOk;
}

void veLaiTracDoc() {
    httracdocthongso td;
    td.hienthongso = false;
    td.chondiembatdau = false;
    td.vetracdoc_td();
}

void chuanBiMucSoSanh() {
    CData& d = layCData();
    // A list that is already filled is kept, so the profile is computed only when needed.
    if (d.sodanhsachgop > 0) return;
    httracdocthongso td;
    td.laytucdata(d);
    td.tinhtoantd();
}
