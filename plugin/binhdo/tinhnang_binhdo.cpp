/*
 * Connects command names to the plan and curve operations. Each row of the table pairs a class
 * name and a method name with a function taking a DongLenh, and that function builds a new object
 * for the call, so no dialog values carry over from one command to the next.
 */
#include "htbinhdothongso.h"
#include "lenh.h"
#include "tdhtsuaduongcongnam.h"
#include "tinhnang.h"

namespace {

// The plan object with the command's switches set (-1 keeps the constructor's).
void veBinhDo(const DongLenh& d) {
    htbinhdothongso bd;
    if (d.hienthongso >= 0) bd.hienthongso = d.hienthongso;
    if (d.chondiembatdau >= 0) bd.chondiembatdau = d.chondiembatdau;
    bd.vebinhdotutntd();
}

// One operation of a curve object made for it: every dialog member at its default.
template <void (tdhtsuaduongcongnam::*Viec)()>
void duongCong(const DongLenh&) {
    // The method is a template argument, so each instance is an ordinary function with the
    // signature the table expects.
    tdhtsuaduongcongnam dc;
    (dc.*Viec)();
}

} // namespace

BangTinhNang tinhNangBinhDo() {
    using D = tdhtsuaduongcongnam;
    // Built once and kept for the life of the program. A new curve operation without parameters
    // needs just a row using duongCong.
    static const TinhNangDung bang[] = {
        {"htbinhdothongso", "vebinhdotutntd", veBinhDo},
        {"htbinhdothongso", "nhapsolieuchokertavo", [](const DongLenh&) { htbinhdothongso().nhapsolieuchokertavo(); }},
        {"htbinhdothongso", "xuatbangtoadococ", [](const DongLenh&) { htbinhdothongso().xuatbangtoadococ(); }},
        {"tdhtsuaduongcongnam", "dinhnghiatimtuyenthietke_dmb", duongCong<&D::dinhnghiatimtuyenthietke_dmb>},
        {"tdhtsuaduongcongnam", "duongcongnamsieucaomorong_cn", duongCong<&D::duongcongnamsieucaomorong_cn>},
        {"tdhtsuaduongcongnam", "taosuaduongcongnam", duongCong<&D::taosuaduongcongnam>},
        {"tdhtsuaduongcongnam", "suaduongcongnam", duongCong<&D::suaduongcongnam>},
        {"tdhtsuaduongcongnam", "xoaduongcongnam", duongCong<&D::xoaduongcongnam>},
    };
    return bang;
}
