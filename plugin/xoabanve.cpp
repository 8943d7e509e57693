// Erasing the drawn profile and plan of the current route: each by entity
// type and layer, nothing else on those layers.
#include <cstddef>
#include <utility>
#include <vector>

#include "cad/document.h"
#include "cad/entities.h"
#include "cad/opened.h"
#include "cad/selection.h"

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"

using lv::Str;

namespace {

struct CanXoa {
    const char* loai;
    int lop; // slot of CData::tenlayer, or -1 for the edit markers' layer
};

// All pairs of the table in one pass over the drawing.
void xoaTheoBang(const CanXoa* bang, std::size_t so) {
    const CData& data = layCData();
    std::vector<std::pair<Str, Str>> cap;
    cap.reserve(so);
    for (std::size_t i = 0; i < so; ++i) {
        const Str lop = bang[i].lop < 0 ? Str("LVRDEXOA") : data.tenlayer[static_cast<std::size_t>(bang[i].lop)];
        cap.emplace_back(Str(bang[i].loai), lop);
    }
    layCDocData().xoadoituongtheocap(cap);
}

} // namespace

void httracdocthongso::xoatracdoc() {
    static const CanXoa bang[] = {
        {"LINE", -1}, {"HATCH", -1}, {"LINE", 54}, {"TEXT", 55}, {"TEXT", 56},   {"LINE", 57},
        {"LINE", 58}, {"LINE", 59},  {"LINE", 60}, {"LINE", 61}, {"LINE", 62},   {"LINE", 63},
        {"LINE", 64}, {"LINE", 65},  {"LINE", 66}, {"LINE", 67}, {"CIRCLE", 60}, {"SPLINE", 57},
    };
    xoaTheoBang(bang, std::size(bang));
}

void htbinhdothongso::xoabinhdo() {
    static const CanXoa bang[] = {
        {"LWPOLYLINE", 76}, {"LWPOLYLINE", 77}, {"TEXT", 68}, {"POINT", 78}, {"LWPOLYLINE", 69},
        {"TEXT", 70},       {"TEXT", 71},       {"TEXT", 72}, {"LINE", 72},  {"LWPOLYLINE", 79},
        {"LWPOLYLINE", 80}, {"LINE", 73},       {"LINE", 74}, {"LINE", 75},
    };
    xoaTheoBang(bang, std::size(bang));
}

void httracngangthongso::xoatracngang() {
    std::vector<CanXoa> bang;
    for (int lop : {0, 1, 2, 3, 4}) bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", 5});
    for (int lop : {6, 7, 8}) bang.push_back({"LINE", lop});
    bang.push_back({"LWPOLYLINE", 8});
    for (int lop = 9; lop <= 16; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", 17});
    for (int lop : {17, 18, 19, 20}) bang.push_back({"LINE", lop});
    for (int lop = 22; lop <= 27; ++lop) {
        bang.push_back({"LINE", lop});
        bang.push_back({"HATCH", lop});
    }
    for (int lop = 28; lop <= 51; ++lop) bang.push_back({"HATCH", lop});
    for (int lop = 28; lop <= 51; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"LINE", 21});
    xoaTheoBang(bang.data(), bang.size());

    // Lines of no length, wherever they are: a section cell leaves them where
    // two of its points meet.
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    std::vector<lv::cad::ObjectId> ids;
    const auto loc = lv::cad::SelectionFilter::fromValues({{lv::cad::code::EntityType, Str("LINE")}});
    if (lv::cad::selectAll(*db, loc, ids) != lv::cad::InputStatus::Normal) return;
    constexpr double kGan = 1e-5;
    for (const lv::cad::ObjectId id : ids) {
        const lv::cad::Opened<lv::cad::Line> l(*db, id, lv::cad::OpenMode::Write);
        if (!l) continue;
        const bool diem = l->end.x > l->start.x - kGan && l->end.x < l->start.x + kGan &&
                          l->end.y > l->start.y - kGan && l->end.y < l->start.y + kGan;
        // Opened for write, so the erase is not refused.
        if (diem) (void)l->erase(true);
    }
}
