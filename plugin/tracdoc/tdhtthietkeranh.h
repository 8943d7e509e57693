#pragma once
// The plug-in's ditch form (dialog 145, the dialog library's form with the
// plug-in's texts) and the six commands that add, edit and delete the bottom
// points of the left and right ditches on the drawn profile: rt, srt, xrt,
// rp, srp, xrp.
#include "thietkeranhtracdoc.h"

class tdhtthietkeranh : public kertavo::thietkeranhtracdoc {
public:
    tdhtthietkeranh();

    lv::Str& dongluuy = ghichu;

    void taosuaranhtrai_td();
    void suaranhtrai_td();
    void xoaranhtrai_td();
    void taosuaranhphai_td();
    void suaranhphai_td();
    void xoaranhphai_td();

private:
    void tao(bool trai);
    void sua(bool trai);
    void xoa(bool trai);
};
