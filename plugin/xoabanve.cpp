// Erasing the drawn profile and plan of the current route: each by entity
// type and layer, nothing else on those layers.
#include <cstddef>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"

using lv::Str;

namespace {

struct CanXoa {
    const char* loai;
    int lop;  // slot of CData::tenlayer, or -1 for the edit markers' layer
};

void xoaTheoBang(const CanXoa* bang, std::size_t so)
{
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    for (std::size_t i = 0; i < so; ++i) {
        const Str lop = bang[i].lop < 0 ? Str("LVRDEXOA") : data.tenlayer[static_cast<std::size_t>(bang[i].lop)];
        doc.xoadoituongtheolayer(Str(bang[i].loai), lop);
    }
}

} // namespace

void httracdocthongso::xoatracdoc()
{
    static const CanXoa bang[] = {
        {"LINE", -1}, {"HATCH", -1}, {"LINE", 54},   {"TEXT", 55},   {"TEXT", 56},   {"LINE", 57},
        {"LINE", 58}, {"LINE", 59},  {"LINE", 60},   {"LINE", 61},   {"LINE", 62},   {"LINE", 63},
        {"LINE", 64}, {"LINE", 65},  {"LINE", 66},   {"LINE", 67},   {"CIRCLE", 60}, {"SPLINE", 57},
    };
    xoaTheoBang(bang, std::size(bang));
}

void htbinhdothongso::xoabinhdo()
{
    static const CanXoa bang[] = {
        {"LWPOLYLINE", 76}, {"LWPOLYLINE", 77}, {"TEXT", 68},       {"POINT", 78}, {"LWPOLYLINE", 69},
        {"TEXT", 70},       {"TEXT", 71},       {"TEXT", 72},       {"LINE", 72},  {"LWPOLYLINE", 79},
        {"LWPOLYLINE", 80}, {"LINE", 73},       {"LINE", 74},       {"LINE", 75},
    };
    xoaTheoBang(bang, std::size(bang));
}
