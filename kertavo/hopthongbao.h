#pragma once
// The core's message callbacks bound to the program's message boxes: the one
// place where a computation's notices become boxes on the screen.
#include "chung/thongbao.h"
#include "tracngang/luoimatcat.h"

namespace kertavo {

// A notice in a box with OK.
lv::ThongBao hopThongBao();
// A question in a box with OK and Cancel; the answer is not read.
lv::ThongBao hopHoi();
// The cross-section grids with their notices in boxes.
lv::tracngang::LuoiMatCat luoiMatCat(lv::tracngang::QuyTacLuoi luoi = lv::tracngang::QuyTacLuoi::chuongTrinh());

} // namespace kertavo
