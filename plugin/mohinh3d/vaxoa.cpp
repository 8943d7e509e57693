// A surface lofted through section curves onto a layer.
#include "cad/surface.h"
#include "htbinhdothongso.h"

void htbinhdothongso::vevaxoacrossSectionCurves(std::vector<std::unique_ptr<lv::cad::Entity>> curves, lv::Str lop) {
    std::vector<const lv::cad::Entity*> matCat;
    for (const auto& c : curves) matCat.push_back(c.get());
    std::unique_ptr<lv::cad::Surface> s;
    if (lv::cad::Surface::createLofted(matCat, s) != lv::cad::Status::Ok) return;
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)s->setLayer(lop);
    postToDb(std::move(s), nullptr);
    // The curves were never in the drawing: they go with this call.
}
