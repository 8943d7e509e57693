#include "httracdocthongso.h"
#include "lenh.h"
#include "tinhnang.h"
#include "tracdoc/hthotroluachon1o.h"

namespace {

// td, tstd, atd and the redraws of other commands: the switches come from the row.
void veTracDoc(const DongLenh& d) {
    httracdocthongso td;
    if (d.hienthongso >= 0) td.hienthongso = d.hienthongso != 0;
    if (d.chondiembatdau >= 0) td.chondiembatdau = d.chondiembatdau != 0;
    td.vetracdoc_td();
}

// One profile edit on a prompt object made for it.
template <void (hthotroluachon1o::*Sua)()>
void suaTracDoc(const DongLenh&) {
    hthotroluachon1o p;
    (p.*Sua)();
}

} // namespace

BangTinhNang tinhNangTracDoc() {
    using P = hthotroluachon1o;
    static const TinhNangDung bang[] = {
        {"httracdocthongso", "vetracdoc_td", veTracDoc},
        {"hthotroluachon1o", "taoduongtunhien", suaTracDoc<&P::taoduongtunhien>},
        {"hthotroluachon1o", "taosuaduongtunhien", suaTracDoc<&P::taosuaduongtunhien>},
        {"hthotroluachon1o", "suaduongtunhien", suaTracDoc<&P::suaduongtunhien>},
        {"hthotroluachon1o", "xoaduongtunhien", suaTracDoc<&P::xoaduongtunhien>},
        {"hthotroluachon1o", "taoduongthietke", suaTracDoc<&P::taoduongthietke>},
        {"hthotroluachon1o", "taosuaduongthietke", suaTracDoc<&P::taosuaduongthietke>},
        {"hthotroluachon1o", "suaduongthietke", suaTracDoc<&P::suaduongthietke>},
        {"hthotroluachon1o", "xoaduongthietke", suaTracDoc<&P::xoaduongthietke>},
        {"hthotroluachon1o", "lumviracongdung", suaTracDoc<&P::lumviracongdung>},
        {"hthotroluachon1o", "taomucsosanh", suaTracDoc<&P::taomucsosanh>},
        {"hthotroluachon1o", "suamucsosanh", suaTracDoc<&P::suamucsosanh>},
        {"hthotroluachon1o", "xoamucsosanh", suaTracDoc<&P::xoamucsosanh>},
    };
    return bang;
}
