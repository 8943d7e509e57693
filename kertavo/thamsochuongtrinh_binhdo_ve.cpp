// Number texts, the line through two points and the three drawing helpers of
// the plan: a horizontal curve's arc, the spot-height cross and a picture.
#include "chuoi/numbertext.h"
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/duongcong.h"

namespace kertavo {

Str thamsochuongtrinh_binhdo::doichuoi(int sole, float v) const { return lv::numbertext::fixed(sole, v); }

int thamsochuongtrinh_binhdo::chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const {
    return lv::tracdoc::chotoadox_tinhcaodoy_matcat(x, x1, y1, x2, y2, y);
}

void thamsochuongtrinh_binhdo::veduongcong(lv::gdi::DC* dc, int trai, int tren, int phai, int duoi, int xa, int ya,
                                           int xb, int yb, Str goc) const {
    if (!dc) return;
    const lv::gdi::Rect hop{trai, tren, phai, duoi};
    if (do_radian(goc) > 0) dc->arc(hop, {xb, yb}, {xa, ya});
    else dc->arc(hop, {xa, ya}, {xb, yb});
}

void thamsochuongtrinh_binhdo::vechuthapdiem(lv::gdi::DC* dc, int x, int y) const {
    if (!dc) return;
    dc->moveTo({x + 3, y});
    dc->lineTo({x - 3, y});
    dc->moveTo({x, y + 3});
    dc->lineTo({x, y - 3});
}

void thamsochuongtrinh_binhdo::vechuvuilongdoi(lv::gdi::DC* dc, int x, int y, const Str& duongdan) const {
    if (!dc) return;
    // A picture that cannot be read is not drawn.
    if (const auto hinh = lv::gdi::Bitmap::load(std::filesystem::path(duongdan.toUtf8()))) dc->bitBlt({x, y}, *hinh);
}

} // namespace kertavo
