#include "httracdocthongso.h"
#include "lenh.h"
#include "tinhnang.h"

namespace {

// td, tstd, atd and the redraws of other commands: the switches come from the row.
void veTracDoc(const DongLenh& d)
{
    httracdocthongso td;
    if (d.hienthongso >= 0) td.hienthongso = d.hienthongso != 0;
    if (d.chondiembatdau >= 0) td.chondiembatdau = d.chondiembatdau != 0;
    td.vetracdoc_td();
}

} // namespace

BangTinhNang tinhNangTracDoc()
{
    static const TinhNangDung bang[] = {
        {"httracdocthongso", "vetracdoc_td", veTracDoc},
    };
    return bang;
}
