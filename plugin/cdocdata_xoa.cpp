// Erasing what a drawing command drew before it draws again: every entity of
// one kind on one layer of the current drawing, or of any of several such pairs.
#include <utility>
#include <vector>

#include "cad/document.h"
#include "cad/selection.h"
#include "cdocdata.h"

void CDocData::xoadoituongtheolayer(lv::Str loai, lv::Str layer) {
    xoadoituongtheocap({{std::move(loai), std::move(layer)}});
}

void CDocData::xoadoituongtheocap(const std::vector<std::pair<lv::Str, lv::Str>>& cap) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (db == nullptr || cap.empty()) return;
    lv::cad::SelectionFilter loc;
    loc.kindsOnLayers = cap;
    // One pass over the drawing, no list of what it finds; an entity that
    // cannot be opened for write (a locked layer) stays. How many went is of
    // no use here.
    (void)lv::cad::eraseAll(*db, loc);
}
