// Erasing what a drawing command drew before it draws again: every entity of
// one kind on one layer of the current drawing, or of any of several such pairs.
#include <utility>
#include <vector>

#include "cad/document.h"
#include "cad/opened.h"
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
    std::vector<lv::cad::ObjectId> ids;
    if (lv::cad::selectAll(*db, loc, ids) != lv::cad::InputStatus::Normal) return;
    for (const lv::cad::ObjectId id : ids) {
        if (id.isNull()) continue;
        // An entity that cannot be opened for write (a locked layer) stays.
        const lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Write);
        if (!dt) continue;
        // Opened for write, so the erase is not refused.
        (void)dt->erase(true);
    }
}
