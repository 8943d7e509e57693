// Erasing what a drawing command drew before it draws again: every entity of
// one kind on one layer of the current drawing, or of any of several such pairs.
#include <cstddef>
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
    // The entities lie scattered over the heap: each is asked for a few steps
    // before it is opened, so that the pass does not wait on every one.
    constexpr std::size_t kTruoc = lv::cad::Database::kPrefetchAhead;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (k + kTruoc < ids.size()) db->prefetch(ids[k + kTruoc]);
        const lv::cad::ObjectId id = ids[k];
        if (id.isNull()) continue;
        // An entity that cannot be opened for write (a locked layer) stays.
        const lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Write);
        if (!dt) continue;
        // Opened for write, so the erase is not refused.
        (void)dt->erase(true);
    }
}
