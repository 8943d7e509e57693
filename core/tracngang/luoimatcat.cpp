// How the grid operations speak to the user.
#include "tracngang/luoimatcat.h"

#include <utility>

namespace lv::tracngang {

LuoiMatCat::LuoiMatCat(QuyTacLuoi luoi, ThongBao thongbao, ThongBao hoi)
    : luoi_(luoi), thongbao_(std::move(thongbao)), hoi_(std::move(hoi)) {}

void LuoiMatCat::baoTin(const char* text) const {
    if (thongbao_) thongbao_(Str(text));
}

void LuoiMatCat::hoiLai(const char* text) const {
    if (hoi_) hoi_(Str(text));
    else baoTin(text);
}

} // namespace lv::tracngang
