#include "httracngangthongso.h"
#include "tinhnang.h"

namespace {

// tn, tstn, atn and every redraw of the sections: the row says whether the
// dialog shows and whether the start point is asked for.
void veTracNgang(const DongLenh& d) {
    httracngangthongso o;
    if (d.hienthongso >= 0) o.hienthongso = d.hienthongso != 0;
    if (d.chondiembatdau >= 0) o.chondiembatdau = d.chondiembatdau != 0;
    o.vetracngang_tn();
}

} // namespace

BangTinhNang tinhNangBanVeTracNgang() {
    static const TinhNangDung bang[] = {
        {"httracngangthongso", "vetracngang_tn", veTracNgang},
        {"httracngangthongso", "Openfilevemorika2014",
         [](const DongLenh&) {
             // opzq draws what it read: without a project there is nothing to draw.
             if (!httracngangthongso().Openfilevemorika2014()) throw KetThucLenh{};
         }},
        {"httracngangthongso", "savequavemorika2014",
         [](const DongLenh&) { httracngangthongso().savequavemorika2014(); }},
    };
    return bang;
}
