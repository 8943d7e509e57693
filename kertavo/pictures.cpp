#include "pictures.h"

#include "dlgvuilongdoi.h"
#include "thamsochuongtrinh_binhdo.h"
#include "thamsochuongtrinh_tracngang.h"
#include "tshethongtd.h"
#include "ui/pictures.h"

namespace kertavo {

void addPictures() {
    using lv::ui::Picture;
    constexpr lv::gdi::Color red = lv::gdi::colors::red;
    constexpr lv::gdi::Color white = lv::gdi::colors::white;
    static_assert(thamsochuongtrinh_tracngang::kBitmapFont == thamsochuongtrinh_binhdo::kBitmapFont);
    lv::ui::addPicture(thamsochuongtrinh_tracngang::kBitmapFont, Picture{50, 50, lv::Str("Font\nchữ"), red, white});
    // The band sheet's font button is a low one: the words on one line.
    lv::ui::addPicture(tshethongtd::kBitmapFont, Picture{80, 20, lv::Str("Font chữ"), red, white});
    lv::ui::addPicture(dlgvuilongdoi::kBitmap, Picture{450, 50, lv::Str("VUI LÒNG ĐỢI VÀI PHÚT"), red, white});
}

} // namespace kertavo
