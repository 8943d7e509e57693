/*
 * Connects and disconnects the plug-in's features. Every feature group supplies a table of class
 * name, method name and function; dangKyTinhNang walks all the tables and hands each row to
 * datTinhNang, and huyTinhNang walks the same tables to take the rows back. The file also holds
 * the table of the file and help group.
 */
#include "tinhnang.h"

#include "hopthongtin.h"
#include "httracngangthongso.h"
#include "htxoacachangmuc.h"
#include "lenh.h"

namespace {

// The maker's web pages are not part of this build: every information
// command shows the program's about box instead.
void hopThongTin(const DongLenh&) {
    hopthongtin dlg;
    dlg.doModal();
}

} // namespace

BangTinhNang tinhNangTepVaTroGiup() {
    static const TinhNangDung bang[] = {
        {"htgioithieuchuongtrinh", "thongtinvechuongtrinh", hopThongTin},
        {"htgioithieuchuongtrinh", "OnHelpHdcaidatct", hopThongTin},
        {"httracngangthongso", "taodiemcaotrinhtutepsolieu",
         [](const DongLenh&) { httracngangthongso().taodiemcaotrinhtutepsolieu(); }},
        {"htxoacachangmuc", "choncachangmucdexoa", [](const DongLenh&) { htxoacachangmuc().choncachangmucdexoa(); }},
        {"httracngangthongso", "OnDocdulieuhaihoa", [](const DongLenh&) { httracngangthongso().OnDocdulieuhaihoa(); }},
        {"httracngangthongso", "OnGhiquahaihoa", [](const DongLenh&) { httracngangthongso().OnGhiquahaihoa(); }},
    };
    return bang;
}

namespace {

// Holds functions rather than tables, so each group's static rows are built when first asked for.
// A new group has to be listed here to be connected at all.
constexpr BangTinhNang (*cacNhom[])() = {
    tinhNangTepVaTroGiup, tinhNangBanVeTracNgang, tinhNangKhoiLuong, tinhNangNhapTracNgang, tinhNangTracDoc,
    tinhNangBinhDo,       tinhNangDiaHinh,        tinhNangTuyen,     tinhNangMoHinh3D,
};

} // namespace

void dangKyTinhNang() {
    for (auto nhom : cacNhom)
        for (const TinhNangDung& t : nhom()) datTinhNang(t.lop, t.phuongThuc, t.f);
}

// Passes a null function for the same name pairs that were registered, so the tables must give the
// same rows both times.
void huyTinhNang() {
    for (auto nhom : cacNhom)
        for (const TinhNangDung& t : nhom()) datTinhNang(t.lop, t.phuongThuc, nullptr);
}
