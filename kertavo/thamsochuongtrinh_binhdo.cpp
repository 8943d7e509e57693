/*
 * Hands the form's angle and route calculations to the free functions of lv::tracdoc and returns
 * their results unchanged. No dialog field is read or written here, so the methods work on a form
 * that is never shown. The two calls that also take hop report their notices through a message
 * box.
 */
#include "thamsochuongtrinh_binhdo.h"

#include "tracdoc/binhdo.h"
#include "ui/prompt.h"

namespace kertavo {

namespace {

namespace td = lv::tracdoc;

void hop(const Str& thongbao) { lv::ui::messageBox(thongbao); }

} // namespace

using T = thamsochuongtrinh_binhdo;

float T::do_radian(Str goc) const { return td::do_radian_binhdo(goc); }

Str T::doiradian_rado(float rad) const { return td::doiradian_rado(rad); }

int T::tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc) const {
    return td::tinhgocduongthang(x1, y1, x2, y2, goc);
}

int T::tinhtoado(float x1, float y1, float x2, float y2, Str goc, float d, float& dx, float& dy) const {
    return td::tinhtoado(x1, y1, x2, y2, goc, d, dx, dy);
}

// The tangent output is called Tt because T already names the class in this file.
void T::tinhthongsodcnam(float R, Str goc, float L, float& P, float& Tt, float& K2) const {
    td::tinhthongsodcnam_binhdo(R, goc, L, P, Tt, K2);
}

int T::hesogoccua_dt_vgoc(float x1, float y1, float x2, float y2, float& k) const {
    return td::hesogoccua_dt_vgoc(x1, y1, x2, y2, k);
}

int T::tinhtoado_tamduongtron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                              float& x, float& y, int n) const {
    return td::tinhtoado_tamduongtron(ax1, ay1, bx1, by1, ax2, ay2, bx2, by2, x, y, n, hop);
}

int T::tinhtoado_khoangcach(float x1, float y1, float x2, float y2, float d, float& x, float& y) const {
    return td::tinhtoado_khoangcach(x1, y1, x2, y2, d, x, y, hop);
}

} // namespace kertavo
