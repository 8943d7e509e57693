/*
 * Draws the sheets, runs the profile feature, then draws the sheets again only if the first pass
 * added to the drawing and the profile run changed the station data. Both passes share one
 * daNeuNgoai list, and the second checks its notices against those recorded by the first.
 */
#include "banvetracngang/vetruoctracdoc.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cdocdata_mang.h"
#include "hopthongbao.h"
#include "httracngangthongso.h"

using lv::Str;

void veTracNgangRoiTracDoc(const DongLenh& lenh) {
    const lv::ThongBao hop = kertavo::hopThongBao();
    std::vector<Str> daBao;
    std::vector<Str> daNeuNgoai;
    httracngangthongso dau;
    dau.daNeuNgoai = &daNeuNgoai;
    dau.hienthongso = true;
    dau.chondiembatdau = true;
    dau.thongBaoMatCat = [&](const Str& s) {
        daBao.push_back(s);
        hop(s);
    };
    const lv::cad::Database* db = lv::cad::workingDatabase();
    // The handle seed moves when objects are added, so comparing it across the first pass tells
    // whether anything was drawn; without a database no redraw follows.
    const std::uint64_t truoc = db ? db->handseed() : 0;
    dau.vetracngang_tn();
    const bool daVe = db && db->handseed() != truoc;

    // Copied after the first drawing, so only what the profile run changes counts as a difference.
    const BanSaoTram truocTracDoc(layCDocData());
    (void)goiTinhNang({lenh.ten, lenh.mau, "httracdocthongso", "vetracdoc_td", 1, 1});
    if (!daVe || BanSaoTram(layCDocData()) == truocTracDoc) return;

    // Each notice the first drawing showed answers for one of the redraw's.
    httracngangthongso lai;
    lai.daNeuNgoai = &daNeuNgoai;
    lai.hienthongso = false;
    lai.chondiembatdau = false;
    lai.thongBaoMatCat = [&](const Str& s) {
        const auto it = std::find(daBao.begin(), daBao.end(), s);
        if (it == daBao.end()) hop(s);
        else daBao.erase(it);
    };
    lai.vetracngang_tn();
}
