#include "tinhnang.h"

#include "hopthongtin.h"
#include "httracngangthongso.h"
#include "htxoacachangmuc.h"
#include "lenh.h"

namespace {

// The maker's web pages are not part of this build: every information
// command shows the program's about box instead.
void hopThongTin(const DongLenh&)
{
    hopthongtin dlg;
    dlg.doModal();
}

struct TinhNangDung {
    const char* lop;
    const char* phuongThuc;
    TinhNang f;
};

const TinhNangDung* cacTinhNangDung(std::size_t& so)
{
    static const TinhNangDung bang[] = {
        {"htgioithieuchuongtrinh", "thongtinvechuongtrinh", hopThongTin},
        {"htgioithieuchuongtrinh", "OnHelpHdcaidatct", hopThongTin},
        {"httracngangthongso", "taodiemcaotrinhtutepsolieu",
         [](const DongLenh&) { httracngangthongso().taodiemcaotrinhtutepsolieu(); }},
        {"htxoacachangmuc", "choncachangmucdexoa", [](const DongLenh&) { htxoacachangmuc().choncachangmucdexoa(); }},
        {"httracngangthongso", "OnDocdulieuhaihoa", [](const DongLenh&) { httracngangthongso().OnDocdulieuhaihoa(); }},
        {"httracngangthongso", "OnGhiquahaihoa", [](const DongLenh&) { httracngangthongso().OnGhiquahaihoa(); }},
    };
    so = std::size(bang);
    return bang;
}

} // namespace

void dangKyTinhNang()
{
    std::size_t so = 0;
    const TinhNangDung* bang = cacTinhNangDung(so);
    for (std::size_t i = 0; i < so; ++i) datTinhNang(bang[i].lop, bang[i].phuongThuc, bang[i].f);
}

void huyTinhNang()
{
    std::size_t so = 0;
    const TinhNangDung* bang = cacTinhNangDung(so);
    for (std::size_t i = 0; i < so; ++i) datTinhNang(bang[i].lop, bang[i].phuongThuc, nullptr);
}
