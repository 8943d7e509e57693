/*
 * Ties class and method names to calls on htbinhdothongso through a static table: each entry holds
 * a function that builds a fresh object and runs one method on it, and only xem3D reads the
 * switches of DongLenh first.
 */
#include "htbinhdothongso.h"
#include "lenh.h"
#include "tinhnang.h"

namespace {

// The plan object with the command's switches set (-1 keeps the constructor's).
void xem3D(const DongLenh& d) {
    htbinhdothongso bd;
    if (d.hienthongso >= 0) bd.hienthongso = d.hienthongso;
    if (d.chondiembatdau >= 0) bd.chondiembatdau = d.chondiembatdau;
    bd.xemhientrangmatbang3d();
}

} // namespace

BangTinhNang tinhNangMoHinh3D() {
    // Static, so that the entries outlive the call that returns the table.
    static const TinhNangDung bang[] = {
        {"htbinhdothongso", "xemhientrangmatbang3d", xem3D},
        {"htbinhdothongso", "AAAMyGroupMyCommand", [](const DongLenh&) { htbinhdothongso().AAAMyGroupMyCommand(); }},
        {"htbinhdothongso", "veluoibang2duongpolyline3dh1",
         [](const DongLenh&) { htbinhdothongso().veluoibang2duongpolyline3dh1(); }},
        {"htbinhdothongso", "vecochai_h2", [](const DongLenh&) { htbinhdothongso().vecochai_h2(); }},
        {"htbinhdothongso", "veBlendSurfacetupolyline_h3",
         [](const DongLenh&) { htbinhdothongso().veBlendSurfacetupolyline_h3(); }},
        {"htbinhdothongso", "veLoftSurface_h4", [](const DongLenh&) { htbinhdothongso().veLoftSurface_h4(); }},
    };
    return bang;
}
