/*
 * Calls luutam() at construction; the destructor then flags and redraws as the last ketThuc_ value
 * asks.
 */
#include "luotsua.h"

#include "lumviradoc.h"

namespace lumvira {

LuotSua::LuotSua(ClumviraDoc& d) : d_(d) { d_.luutam(); }

LuotSua::~LuotSua() {
    if (ketThuc_ == KetThuc::KhongDoi) return;
    if (ketThuc_ == KetThuc::SuaDoi) d_.setModifiedFlag(true);
    d_.updateAllViews();
}

} // namespace lumvira
