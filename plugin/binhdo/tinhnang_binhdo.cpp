#include "htbinhdothongso.h"
#include "lenh.h"
#include "tinhnang.h"

namespace {

// The plan object with the command's switches set (-1 keeps the constructor's).
void veBinhDo(const DongLenh& d) {
    htbinhdothongso bd;
    if (d.hienthongso >= 0) bd.hienthongso = d.hienthongso;
    if (d.chondiembatdau >= 0) bd.chondiembatdau = d.chondiembatdau;
    bd.vebinhdotutntd();
}

} // namespace

BangTinhNang tinhNangBinhDo() {
    static const TinhNangDung bang[] = {
        {"htbinhdothongso", "vebinhdotutntd", veBinhDo},
        {"htbinhdothongso", "nhapsolieuchokertavo", [](const DongLenh&) { htbinhdothongso().nhapsolieuchokertavo(); }},
        {"htbinhdothongso", "xuatbangtoadococ", [](const DongLenh&) { htbinhdothongso().xuatbangtoadococ(); }},
    };
    return bang;
}
