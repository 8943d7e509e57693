// The curve object as the plan uses it: the host's curve dialog and the
// double-precision elements and arc centre of the core.
#include "tdhtsuaduongcongnam.h"

#include "tracdoc/duongcong.h"
#include "ui/prompt.h"

namespace {

// Collects what sets this dialog apart from other uses of the shared base class. It is a function
// so that the fields can be filled before the base constructor runs.
kertavo::dlgsuaduongcongnamtd::Kieu kieuMayChu() {
    kertavo::dlgsuaduongcongnamtd::Kieu k;
    k.templateId = 179;
    k.caption = lv::Str("NHAP THONG SO ÐUONG CONG NAM");
    k.soDon = true;
    return k;
}

} // namespace

tdhtsuaduongcongnam::tdhtsuaduongcongnam() : kertavo::dlgsuaduongcongnamtd(kieuMayChu()) {}

void tdhtsuaduongcongnam::tinhthongsodcnam(double R, double goc, double& P, double& T, double& K2) const {
    lv::tracdoc::tinhthongsodcnam(R, goc, P, T, K2);
}

// The overload with L passes the transition length on to the core; the one above works from radius
// and angle alone. Both return their results through P, T and K2.
void tdhtsuaduongcongnam::tinhthongsodcnam(double R, double goc, double L, double& P, double& T, double& K2) const {
    lv::tracdoc::tinhthongsodcnam(R, goc, L, P, T, K2);
}

int tdhtsuaduongcongnam::hesogoccua_dt_vgoc(double x1, double y1, double x2, double y2, double& k) const {
    return lv::tracdoc::hesogoccua_dt_vgoc(x1, y1, x2, y2, k);
}

int tdhtsuaduongcongnam::tinhtoado_tamduongtron(double xA, double yA, double xB, double yB, double xT1, double yT1,
                                                double xT2, double yT2, double& xO, double& yO) const {
    // Returns 1 with the centre in xO and yO, or 0 once the user has been told, so a caller need
    // not show a message of its own.
    if (lv::tracdoc::tinhtoado_tamduongtron(xA, yA, xB, yB, xT1, yT1, xT2, yT2, xO, yO)) return 1;
    lv::ui::messageBox(lv::Str("THÔNG BÁO\nKhông tìm thấy tâm trong phần tính đường cong nằm  "
                               "htduongcongnambd::tinhtoado_tamduongtron"));
    return 0;
}
