// The cross-section sheets of the worked terrain job as every command that
// draws them again leaves them: stn gives what drawing every sheet again
// gives, a pick on a frame line two cells share takes the lower cell, a sheet
// the user copied or moved in another CAD program stays where it stands and
// is named, and a sheet of another route edits nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/selection.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "plugin_tuyen1.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tolai_banve.h"
#include "tuyen_khaosat.h"

using lv::Str;
using namespace lv::cad;
namespace fs = std::filesystem;

namespace {

using namespace tolai;

struct TenToLai {
    static constexpr const char* kThuMuc = "lv_tolai";
};

class ToLai : public BanVeViDu<TenToLai> {
protected:
    // atn on banVe after truoc names none of the user's cells and leaves what
    // erasing every sheet of the route and drawing them again leaves.
    static void atnNhuVeLai(const fs::path& banVe, const std::string& truoc = {}) {
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + truoc + "atn\n" + luu("atn_nhu.dxf"), banVe.string());
        EXPECT_EQ(soLan(ra, kThongBaoNgoai), 0u) << duoi(ra);
        EXPECT_EQ(soLan(ra, kThongBaoDuoi), 0u) << duoi(ra);
        (void)lvtest::chayLvrhost(lvtest::kChonTuyen1 + truoc + "xoa\n@dialog 19006 check 134 1 ok\natn\n" +
                                      luu("atn_lai.dxf"),
                                  banVe.string());
        const std::multiset<std::string> a = doiTuong(tep("atn_nhu.dxf")), b = doiTuong(tep("atn_lai.dxf"));
        ASSERT_GT(b.size(), 1000u);
        EXPECT_TRUE(a == b) << khac(a, b) << "\n" << khac(b, a);
    }
};

} // namespace

// stn three times on Km0+140's cell: the drawing holds what drawing every
// sheet again with tn gives, no more, no less (no note swatch twice, no text
// of an earlier design left beside the cell).
TEST_F(ToLai, StnLeavesWhatDrawingEverySheetAgainGives) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* o = dinhTai(dinh, 140);
    ASSERT_NE(o, nullptr);
    const std::string ra =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o->p, "71.111") + lvtest::stn(o->p, "90.000") +
                                lvtest::stn(o->p, "21.000") + luu("stn.dxf"),
                            goc().string());
    ASSERT_EQ(caoDo(tep("stn.dxf"))[140], "21.000") << ra;
    const std::string tn = lvtest::chayLvrhost(lvtest::kChonTuyen1 + kTn + luu("tn.dxf"), tep("stn.dxf").string());
    const std::multiset<std::string> sauStn = doiTuong(tep("stn.dxf")), sauTn = doiTuong(tep("tn.dxf"));
    EXPECT_GT(sauTn.size(), 1000u) << tn;
    EXPECT_TRUE(sauStn == sauTn) << khac(sauStn, sauTn) << "\n" << khac(sauTn, sauStn);
}

// stn down every column of sheets, each cell picked on its top frame line
// (the bottom frame line of the cell above) with a level of its own: each
// level lands on the station of the cell picked.
TEST_F(ToLai, StnDownTheColumnsPickedOnTopFrameLinesEditsEachCellsOwnStation) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    ASSERT_GT(dinh.size(), 30u);
    std::string kichBan = lvtest::kChonTuyen1;
    std::map<double, std::string> muon;
    for (std::size_t k = 0; k < dinh.size(); ++k) {
        const std::string muc = lv::format("%.3f", 30 + 0.111 * static_cast<double>(k + 1)).toUtf8();
        muon[dinh[k].c] = muc;
        kichBan += lvtest::stn(dinh[k].p, muc);
    }
    const std::string ra = lvtest::chayLvrhost(kichBan + luu("cot.dxf"), goc().string());
    const std::map<double, std::string> co = caoDo(tep("cot.dxf"));
    int sai = 0;
    for (const auto& [c, muc] : muon) {
        const auto it = co.find(c);
        if (it == co.end() || it->second != muc) ++sai;
        EXPECT_TRUE(it != co.end() && it->second == muc)
            << "Km0+" << c << " holds " << (it == co.end() ? "nothing" : it->second) << ", not " << muc;
    }
    EXPECT_EQ(sai, 0) << ra.substr(0, 2000);
}

// The first sheet copied beside the sheets (a sheet's width and the gap to
// the left of them), as a user copies one to draw a variant: every command
// that draws the sheets again leaves each entity of the copy where it stands,
// and names the copy's stations once, saying they show the values they had;
// ttn, which draws nothing, leaves it too.
TEST_F(ToLai, ASheetCopiedBesideTheSheetsStaysThroughEveryRedrawAndIsNamedOnce) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    const double dx = -(to[0].x2 - to[0].x1) - (to[0].y1 - to[1].y2);
    ASSERT_GT(to[0].y1 - to[1].y2, 0.0) << "the sheets have no gap";
    chep(goc(), tep("chep.dxf"), to[0], dx, 0);
    const HinhChuNhat ban = doi(to[0], dx, 0);
    const std::multiset<std::string> banSao = doiTuong(tep("chep.dxf"), {ban});
    ASSERT_GT(banSao.size(), 100u);
    // The copy's stations as the notice names them.
    std::vector<std::string> ten;
    for (const DinhO& d : dinhCacO(tep("chep.dxf"), &ban)) ten.push_back(d.ten);
    ASSERT_EQ(ten.size(), 2u);
    // A cell of the third sheet for xtn, another station's.
    const HinhChuNhat to3 = to[2];
    const std::vector<DinhO> o3 = dinhCacO(goc(), &to3);
    ASSERT_FALSE(o3.empty());
    const struct {
        const char* ten;
        std::string lenh;
        bool ve = true;
    } lenh[] = {
        {"xtn", "xtn\n" + diem(o3[0].p) + "@ok\n"},
        {"tn", kTn},
        {"atn", "atn\n"},
        {"ttn",
         "ttn\n@dialog 130 type 1059 C3 type 1062 0 type 1065 333 type 1070 \"-15 14.10\\n0 14.50\\n15 "
         "15.00\\n\" type 1072 13.8 ok\n",
         false},
        {"bdtntd", lvtest::bdtntdKhaoSat(20, true)},
    };
    for (const auto& l : lenh) {
        SCOPED_TRACE(l.ten);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + l.lenh + luu("sau.dxf"), tep("chep.dxf").string());
        const std::multiset<std::string> sau = doiTuong(tep("sau.dxf"), {ban});
        EXPECT_TRUE(sau == banSao) << khac(banSao, sau) << "\n" << ra.substr(ra.size() > 3000 ? ra.size() - 3000 : 0);
        if (!l.ve) continue;
        EXPECT_EQ(soLan(ra, kThongBaoNgoai), 1u) << ra.substr(ra.size() > 3000 ? ra.size() - 3000 : 0);
        // Each once, the list ending in a full stop.
        std::string bao = lvtest::dongBao(ra, kThongBaoNgoai);
        ASSERT_FALSE(bao.empty());
        bao.back() = ',';
        for (const std::string& t : ten) EXPECT_EQ(soLan(bao, " " + t + ","), 1u) << t << " in " << bao;
        // The sheets at their place drawn again all the same, and the copy.
        EXPECT_EQ(cacTo(tep("sau.dxf")).size(), to.size() + 1) << ra.substr(0, 500);
    }
}

// The second sheet moved beside the sheets, then stn on one of its cells: the
// level lands on that cell's station; the moved sheet stays as it was, and
// the sheets at their place are those stn gives where nothing was moved, the
// edited station's cell among them, said with its place.
TEST_F(ToLai, StnOnAMovedSheetEditsItsStationAndSaysWhereItsCellIsNowDrawn) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    const double dx = -2 * ((to[0].x2 - to[0].x1) + (to[0].y1 - to[1].y2));
    chep(goc(), tep("doi.dxf"), to[1], dx, 0, {"--move"});
    const HinhChuNhat ban = doi(to[1], dx, 0);
    const std::multiset<std::string> daDoi = doiTuong(tep("doi.dxf"), {ban});
    ASSERT_GT(daDoi.size(), 100u);
    const std::vector<DinhO> o = dinhCacO(tep("doi.dxf"), &ban);
    ASSERT_EQ(o.size(), 2u);
    const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o[1].p, "44.444") + luu("doi_stn.dxf"),
                                               tep("doi.dxf").string());
    EXPECT_EQ(caoDo(tep("doi_stn.dxf"))[o[1].c], "44.444") << ra;
    // The moved sheet as it was.
    const std::multiset<std::string> doiSau = doiTuong(tep("doi_stn.dxf"), {ban});
    EXPECT_TRUE(doiSau == daDoi) << khac(daDoi, doiSau);
    // At the sheets' place: what stn gives on the drawing where nothing moved.
    const std::vector<DinhO> tai = dinhCacO(goc(), &to[1]);
    ASSERT_EQ(tai.size(), 2u);
    const std::string mau =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(tai[1].p, "44.444") + luu("mau_stn.dxf"), goc().string());
    const std::multiset<std::string> sau = doiTuong(tep("doi_stn.dxf"), to), muon = doiTuong(tep("mau_stn.dxf"), to);
    EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau) << "\n" << mau.substr(0, 300);
    // Said: the picked sheet keeps its values; the edited cell's place.
    const std::string bao = lvtest::dongBao(ra, "Bản vẽ trắc ngang vừa chọn nằm ngoài");
    EXPECT_NE(bao.find("được giữ nguyên với số liệu cũ"), std::string::npos) << ra;
    const DinhO& o2 = tai[1];
    const double caoO = tai[0].p.y - o2.p.y;
    EXPECT_NE(bao.find(lv::format("trắc ngang %s đã sửa được vẽ lại ở ô từ (%.3f, %.3f) đến (%.3f, %.3f).", Str(o2.ten),
                                  o2.p.x - o2.nua, o2.p.y - caoO, o2.p.x + o2.nua, o2.p.y)
                           .toUtf8()),
              std::string::npos)
        << bao;
    EXPECT_EQ(soLan(ra, kThongBaoNgoai), 1u) << ra;
    // The picked sheet's station named once, by the pick's notice; the sheet's other station by the redraw's.
    std::string ngoai = lvtest::dongBao(ra, kThongBaoNgoai);
    ASSERT_FALSE(ngoai.empty());
    ngoai.back() = ',';
    EXPECT_EQ(soLan(ngoai, " " + o[1].ten + ","), 0u) << ngoai;
    EXPECT_EQ(soLan(ngoai, " " + o[0].ten + ","), 1u) << ngoai;
}

// A sheet of route 2 (route 1's first sheet copied beside the sheets onto
// route 2's layers) picked with route 1 current: stn and xtn refuse it in a
// box naming route 2, stop a script there, and edit nothing.
TEST_F(ToLai, StnAndXtnOnASheetOfAnotherRouteRefuseNamingTheRoute) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    const double dx = -(to[0].x2 - to[0].x1) - (to[0].y1 - to[1].y2);
    chep(goc(), tep("tuyen2.dxf"), to[0], dx, 0, {"--layers", "TKT1", "TKT2"});
    const HinhChuNhat ban = doi(to[0], dx, 0);
    const std::vector<DinhO> o = dinhCacO(tep("tuyen2.dxf"), &ban, "LVRKHUNGTRONGTNTKT2");
    ASSERT_FALSE(o.empty());
    for (const std::string& lenh : {lvtest::stn(o[0].p, "55.555"), "xtn\n" + diem(o[0].p) + "@ok\n"}) {
        SCOPED_TRACE(lenh);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + lenh + luu("tuyen2_sau.dxf"), tep("tuyen2.dxf").string(), 2);
        EXPECT_NE(ra.find("[Message] \nBản vẽ trắc ngang vừa chọn thuộc tuyến đường thứ 2, không phải tuyến đường "
                          "hiện hành (tuyến đường thứ 1)"),
                  std::string::npos)
            << ra;
        EXPECT_NE(ra.find("failed: Bản vẽ trắc ngang vừa chọn thuộc tuyến đường thứ 2"), std::string::npos) << ra;
        EXPECT_EQ(ra.find("Co tim duoc cat ngang"), std::string::npos) << ra;
        EXPECT_FALSE(fs::exists(tep("tuyen2_sau.dxf")));
    }
}

// tn's dialog set to three cells a sheet, its start point cancelled (the
// setting kept, nothing drawn), a sheet copied beside the sheets and the
// drawing saved: stn on the sheets as drawn erases them where they were drawn,
// by the place the saved drawing holds, not by where three cells a sheet would
// lay them, and draws them anew; the copy stays.
TEST_F(ToLai, TheSheetsAreErasedWhereTheyWereDrawnAfterTheSettingsChangedAndASave) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    const std::string dat = lvtest::chayLvrhost(
        lvtest::kChonTuyen1 + "tn\n@dialog 142 type 1023 3 ok\n*cancel*\n" + luu("dat.dxf"), goc().string());
    const double dx = -(to[0].x2 - to[0].x1) - (to[0].y1 - to[1].y2);
    chep(tep("dat.dxf"), tep("dat_chep.dxf"), to[0], dx, 0);
    const HinhChuNhat ban = doi(to[0], dx, 0);
    const std::multiset<std::string> banSao = doiTuong(tep("dat_chep.dxf"), {ban});
    ASSERT_GT(banSao.size(), 100u);
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* o = dinhTai(dinh, 140);
    ASSERT_NE(o, nullptr);
    const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o->p, "33.333") + luu("dat_stn.dxf"),
                                               tep("dat_chep.dxf").string());
    EXPECT_EQ(caoDo(tep("dat_stn.dxf"))[140], "33.333") << ra;
    const std::string tn =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + kTn + luu("dat_tn.dxf"), tep("dat_stn.dxf").string());
    const std::multiset<std::string> sauStn = doiTuong(tep("dat_stn.dxf")), sauTn = doiTuong(tep("dat_tn.dxf"));
    EXPECT_TRUE(sauStn == sauTn) << khac(sauStn, sauTn) << "\n" << khac(sauTn, sauStn) << "\n" << dat.substr(0, 300);
    EXPECT_TRUE(doiTuong(tep("dat_stn.dxf"), {ban}) == banSao);
    // Three cells a sheet: fewer sheets than before.
    EXPECT_LT(cacTo(tep("dat_tn.dxf")).size(), to.size() + 1) << tn.substr(0, 300);
}

// An earlier build, which keeps no place of the sheets, drew them again with
// three cells a sheet from another start point (tests/plugin/data/README.md):
// back here, the next redraw erases its sheets as the program's own, names
// none as the user's, and leaves what erasing every sheet of the route and
// drawing them again leaves; stn on one of its cells edits that cell's
// station the same way.
TEST_F(ToLai, SheetsAnEarlierBuildDrewWhereItsSettingsPutThemAreTakenAsTheProgramsOwn) {
    const fs::path cu = lvtest::moBanVeMau("earlier_tn", tep("cu"));
    ASSERT_FALSE(cu.empty());
    const std::vector<DinhO> dinh = dinhCacO(cu);
    const DinhO* o = dinhTai(dinh, 140);
    ASSERT_NE(o, nullptr);
    const std::string xoaHet = "xoa\n@dialog 19006 check 134 1 ok\natn\n";
    const struct {
        const char* ten;
        std::string lenh;
    } bang[] = {{"atn", "atn\n"}, {"stn", lvtest::stn(o->p, "66.666")}};
    for (const auto& l : bang) {
        SCOPED_TRACE(l.ten);
        const std::string sau = std::string("cu_") + l.ten + ".dxf", lai = std::string("cu_") + l.ten + "_lai.dxf";
        const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + l.lenh + luu(sau), cu.string());
        EXPECT_EQ(soLan(ra, kThongBaoNgoai), 0u) << ra.substr(ra.size() > 3000 ? ra.size() - 3000 : 0);
        (void)lvtest::chayLvrhost(lvtest::kChonTuyen1 + xoaHet + luu(lai), tep(sau).string());
        const std::multiset<std::string> a = doiTuong(tep(sau)), b = doiTuong(tep(lai));
        EXPECT_TRUE(a == b) << khac(a, b) << "\n" << khac(b, a);
    }
    EXPECT_EQ(caoDo(tep("cu_stn.dxf"))[140], "66.666");
}

// Sheets an earlier build drew, whose place keeps no cells: its own with
// three cells a sheet from another start point (the place then names where
// this build drew before), and this build's with the record of the cells
// dropped (as an earlier build leaves it). The cells a sheet changed here
// (tn's dialog, its start point cancelled), then atn: the old sheets are
// erased as the program's, none named as the user's, and the drawing is what
// erasing every sheet and drawing them again leaves.
TEST_F(ToLai, AnEarlierBuildsSheetsAreErasedAfterTheCellsASheetChangedHere) {
    const fs::path cu = lvtest::moBanVeMau("earlier_tn", tep("cu_bocuc"));
    ASSERT_FALSE(cu.empty());
    sua(goc(), tep("khong_o.dxf"), {"--drop", "OTRACNGANG"});
    const struct {
        const char* ten;
        fs::path banVe;
        int soO;
    } bang[] = {
        {"the earlier build's three, one now", cu, 1},
        {"the earlier build's three, two now", cu, 2},
        {"the earlier build's three, five now", cu, 5},
        {"this build's two without the cells' record, one now", tep("khong_o.dxf"), 1},
        {"this build's two without the cells' record, three now", tep("khong_o.dxf"), 3},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        atnNhuVeLai(c.banVe, lv::format("tn\n@dialog 142 type 1023 %d ok\n*cancel*\n", c.soO).toUtf8());
    }
}

// Km0+60's level set high: its label stands above its frame, in the frame of
// the cell above it. Where the record of the cells is gone (as a build that
// kept no record of what a cell drew beyond its frame leaves it), atn
// erases that label with its cell: it lies in a cell that stands, so no
// neighbouring cell took it away. Before, it was kept as the user's, named,
// and drawn a second time.
TEST_F(ToLai, ALabelOverTheCellAboveIsErasedWithItsCellWhereNoRecordKeepsIt) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* o = dinhTai(dinh, 60);
    ASSERT_NE(o, nullptr);
    const std::string stn =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o->p, "44.4") + luu("nhan.dxf"), goc().string());
    ASSERT_TRUE(fs::exists(tep("nhan.dxf"))) << duoi(stn);
    sua(tep("nhan.dxf"), tep("nhan_khong_o.dxf"), {"--drop", "OTRACNGANG"});
    atnNhuVeLai(tep("nhan_khong_o.dxf"));
}

// tn's dialog set to one row of cells a sheet with its start point
// cancelled, then atn draws every sheet by the new setting, more sheets than
// before, and the drawing is saved. Opened
// again, in a new run or the same, tn erases the sheets atn drew, as it does
// straight after atn: no sheet of them is taken for one the user moved, none
// is drawn twice.
TEST_F(ToLai, TheSheetsAtnDrewAreErasedWhereItDrewThemAfterASave) {
    const std::string dat = "tn\n@dialog 142 type 1023 1 ok\n*cancel*\natn\n";
    const std::string cung = lvtest::chayLvrhost(lvtest::kChonTuyen1 + dat + kTn + luu("atn_cung.dxf"), goc().string());
    const std::multiset<std::string> mong = doiTuong(tep("atn_cung.dxf"));
    ASSERT_GT(mong.size(), 1000u) << cung.substr(0, 300);
    const std::string atn = lvtest::chayLvrhost(lvtest::kChonTuyen1 + dat + luu("atn.dxf"), goc().string());
    ASSERT_TRUE(fs::exists(tep("atn.dxf"))) << atn.substr(0, 300);
    struct Ca {
        const char* ten;
        std::string kichBan;
        std::string banVe;
    };
    for (const Ca& k : {Ca{"a new run", lvtest::kChonTuyen1 + kTn + luu("atn_tn.dxf"), tep("atn.dxf").string()},
                        Ca{"the same run",
                           lvtest::kChonTuyen1 + dat + luu("atn.dxf") + "OPEN " + tep("atn.dxf").string() + "\n" +
                               lvtest::kChonTuyen1 + kTn + luu("atn_tn.dxf"),
                           goc().string()}}) {
        SCOPED_TRACE(k.ten);
        fs::remove(tep("atn_tn.dxf"));
        const std::string ra = lvtest::chayLvrhost(k.kichBan, k.banVe);
        EXPECT_EQ(ra.find(kThongBaoNgoai), std::string::npos) << ra.substr(0, 600);
        const std::multiset<std::string> sau = doiTuong(tep("atn_tn.dxf"));
        EXPECT_TRUE(sau == mong) << khac(sau, mong) << "\n" << khac(mong, sau);
    }
}

// A design level far above the ground: Km0+140's cell draws part of it
// wholly above its sheet. stn back to a level on the ground, in a new run
// after a save, erases that part too as the program's own: no notice, and
// what erasing every sheet of the route and drawing them again leaves.
TEST_F(ToLai, WhatACellDrewWhollyAboveItsSheetIsErasedByTheNextRedraw) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const DinhO* o = dinhTai(dinh, 140);
    ASSERT_NE(o, nullptr);
    const std::string cao =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o->p, "400.000") + luu("cao.dxf"), goc().string());
    ASSERT_EQ(caoDo(tep("cao.dxf"))[140], "400.000") << cao.substr(0, 600);
    const std::vector<HinhChuNhat> to = cacTo(tep("cao.dxf"));
    ASSERT_FALSE(to.empty());
    ASSERT_GT(doiTuong(tep("cao.dxf")).size(), doiTuong(tep("cao.dxf"), to).size()) << "nothing drawn off the sheets";

    const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::stn(o->p, "21.000") + luu("thap.dxf"),
                                               tep("cao.dxf").string());
    EXPECT_EQ(caoDo(tep("thap.dxf"))[140], "21.000");
    EXPECT_EQ(soLan(ra, kThongBaoNgoai), 0u) << ra.substr(ra.size() > 3000 ? ra.size() - 3000 : 0);
    (void)lvtest::chayLvrhost(lvtest::kChonTuyen1 + "xoa\n@dialog 19006 check 134 1 ok\natn\n" + luu("thap_lai.dxf"),
                              tep("thap.dxf").string());
    const std::multiset<std::string> a = doiTuong(tep("thap.dxf")), b = doiTuong(tep("thap_lai.dxf"));
    EXPECT_GT(b.size(), 1000u);
    EXPECT_TRUE(a == b) << khac(a, b) << "\n" << khac(b, a);
}

// What the user copied stays whole wherever the program's sheets come to
// lie: the sheets grown over a copy of Km0+140's cell (psc every 10 m, then
// bdtntd, then atn), and laid out again over a copy of a sheet (tn from
// another start point, then atn). After every command each entity of the
// copy stands, and where the new sheets lie over it a notice says so,
// naming the station and where it stands.
TEST_F(ToLai, ACopyTheSheetsComeToLieOverStaysWholeThroughEveryRedraw) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    double phai = to[0].x2;
    for (const HinhChuNhat& h : to) phai = std::max(phai, h.x2);
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o140 = oCua(dinh, 140), o100 = oCua(dinh, 100);
    ASSERT_LT(o140.x1, o140.x2);
    ASSERT_LT(o100.x1, o100.x2);
    const auto to100 = std::find_if(to.begin(), to.end(), [&](const HinhChuNhat& h) {
        return h.chua({o100.x1, o100.y1, 0}) && h.chua({o100.x2, o100.y2, 0});
    });
    ASSERT_NE(to100, to.end());
    const struct {
        const char* ten;
        HinhChuNhat ban; // what is copied
        double dx;
        std::vector<std::string> lenh; // one run each, saved between
        const char* tram;              // the copy's station, as the notices name it
    } bang[] = {
        {"the sheets grow over a copy",
         o140,
         phai + 353.7 - o140.x1,
         {"psc\n@dialog 103 type 105 10 ok\n" + lvtest::bdtntdKhaoSat(20, true), "atn\n"},
         "Km0+140"},
        {"the sheets laid out again over a copy",
         *to100,
         phai + 100 - to100->x1,
         {"tn\n@dialog 142 ok\n2000,-1000\n", "atn\n"},
         "Km0+100"},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        chep(goc(), tep("ban.dxf"), c.ban, c.dx, 0);
        const HinhChuNhat noi = doi(c.ban, c.dx, 0);
        const std::multiset<std::string> banSao = doiTuong(tep("ban.dxf"), {noi});
        ASSERT_GT(banSao.size(), 100u);
        fs::path truoc = tep("ban.dxf");
        bool daDuoi = false;
        for (std::size_t k = 0; k < c.lenh.size(); ++k) {
            const fs::path sau = tep("ban_" + std::to_string(k) + ".dxf");
            const std::string ra =
                lvtest::chayLvrhost(lvtest::kChonTuyen1 + c.lenh[k] + "SAVEAS " + sau.string() + "\n", truoc.string());
            ASSERT_TRUE(fs::exists(sau)) << duoi(ra);
            EXPECT_EQ(conLai(banSao, doiTuong(sau, {noi})), banSao.size()) << c.lenh[k] << "\n" << duoi(ra);
            // The new sheets lie over the copy: said with where it stands, and not called away from them.
            const std::vector<HinhChuNhat> moi = cacTo(sau);
            const bool duoiTo = std::any_of(moi.begin(), moi.end(), [&](const HinhChuNhat& h) {
                return h.x1 < noi.x2 - 1 && noi.x1 + 1 < h.x2 && h.y1 < noi.y2 - 1 && noi.y1 + 1 < h.y2;
            });
            daDuoi = daDuoi || duoiTo;
            const std::string bao = lvtest::dongBao(ra, kThongBaoDuoi);
            if (duoiTo) {
                EXPECT_NE(bao.find(std::string(c.tram) + " từ ("), std::string::npos) << duoi(ra);
                EXPECT_EQ(lvtest::dongBao(ra, kThongBaoNgoai).find(std::string(" ") + c.tram + ","), std::string::npos);
            }
            truoc = sau;
        }
        EXPECT_TRUE(daDuoi) << "the sheets never came to lie over the copy";
    }
}

// Km0+140's cell moved, not clear of its old place (0.4 of its width to the
// left, or 15 units): atn leaves every moved entity where the user put it,
// draws the cell again at its place as atn does where nothing moved, and
// names the station once, as lying under the new sheets.
TEST_F(ToLai, ACellMovedHalfOverItsOldPlaceStaysWholeAndIsDrawnAgainAtItsPlace) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const HinhChuNhat o = oCua(dinh, 140);
    ASSERT_LT(o.x1, o.x2);
    const std::string mau = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu("mau_atn.dxf"), goc().string());
    const std::vector<HinhChuNhat> to = cacTo(tep("mau_atn.dxf"));
    ASSERT_FALSE(to.empty()) << mau.substr(0, 300);
    const std::multiset<std::string> muon = doiTuong(tep("mau_atn.dxf"));
    for (const double dx : {-0.4 * (o.x2 - o.x1), -15.0}) {
        SCOPED_TRACE(dx);
        chep(goc(), tep("dich.dxf"), o, dx, 0, {"--move"});
        const HinhChuNhat noi = doi(o, dx, 0);
        const std::multiset<std::string> daDoi = doiTuong(tep("dich.dxf"), {noi});
        ASSERT_GT(daDoi.size(), 20u);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu("dich_atn.dxf"), tep("dich.dxf").string());
        const std::multiset<std::string> sau = doiTuong(tep("dich_atn.dxf"));
        EXPECT_EQ(conLai(daDoi, sau), daDoi.size()) << duoi(ra);
        // Besides the moved cell, what atn gives where nothing moved.
        std::multiset<std::string> ngoaiDoi = sau;
        for (const std::string& e : daDoi)
            if (const auto it = ngoaiDoi.find(e); it != ngoaiDoi.end()) ngoaiDoi.erase(it);
        EXPECT_TRUE(ngoaiDoi == muon) << khac(ngoaiDoi, muon) << "\n" << khac(muon, ngoaiDoi);
        EXPECT_EQ(soLan(ra, "Km0+140"), 1u) << duoi(ra);
        EXPECT_NE(lvtest::dongBao(ra, kThongBaoDuoi).find("Km0+140 từ ("), std::string::npos) << duoi(ra);
    }
}

// Another build drew the sheets again elsewhere (emulated: tn from 0,-8000,
// then the records' marks of where the sheets were put back as they were,
// as that build keeps them), and the user copied a sheet into the place the
// sheets left. The next redraw erases that build's sheets as the program's
// own and leaves the copy whole.
TEST_F(ToLai, ACopyWhereTheSheetsStoodBeforeAnotherBuildMovedThemStays) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 2u);
    const std::string tn =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + "tn\n@dialog 142 ok\n0,-8000\n" + luu("khac.dxf"), goc().string());
    const std::vector<HinhChuNhat> toMoi = cacTo(tep("khac.dxf"));
    ASSERT_EQ(toMoi.size(), to.size()) << tn.substr(0, 300);
    sua(tep("khac.dxf"), tep("khac_cu.dxf"), {"--from", goc().string()});
    // The second of the new sheets copied onto where the first sheet stood.
    const double dx = to[0].x1 - toMoi[1].x1, dy = to[0].y2 - toMoi[1].y2;
    chep(tep("khac_cu.dxf"), tep("khac_chep.dxf"), toMoi[1], dx, dy);
    const HinhChuNhat noi = doi(toMoi[1], dx, dy);
    const std::multiset<std::string> banSao = doiTuong(tep("khac_chep.dxf"), {noi});
    ASSERT_GT(banSao.size(), 100u);
    for (const std::string lenh : {"atn\n", "tn\n@dialog 142 ok\n0,-8000\n"}) {
        SCOPED_TRACE(lenh);
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + lenh + luu("khac_sau.dxf"), tep("khac_chep.dxf").string());
        EXPECT_TRUE(doiTuong(tep("khac_sau.dxf"), {noi}) == banSao) << duoi(ra);
        EXPECT_EQ(cacTo(tep("khac_sau.dxf")).size(), to.size() + 1) << duoi(ra);
        const std::multiset<std::string> moi = doiTuong(tep("khac_sau.dxf"), toMoi),
                                         truoc = doiTuong(tep("khac.dxf"), toMoi);
        EXPECT_TRUE(moi == truoc) << khac(moi, truoc) << "\n" << khac(truoc, moi);
    }
}

// The sheets' place on the route's record damaged, with or without what was
// drawn: a place no sheets can have been drawn at is no place, and a box of
// what was drawn outside the sheets as large as a copy beside them is none:
// the copy stays whole and is named as kept, and the sheets are drawn once.
TEST_F(ToLai, ADamagedPlaceOfTheSheetsErasesNoCopyBesideThem) {
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 6u);
    const double dx = -(to[0].x2 - to[0].x1) - (to[0].y1 - to[1].y2);
    chep(goc(), tep("hong_chep.dxf"), to[0], dx, 0);
    const HinhChuNhat ban = doi(to[0], dx, 0);
    const std::multiset<std::string> banSao = doiTuong(tep("hong_chep.dxf"), {ban});
    ASSERT_GT(banSao.size(), 100u);
    const std::vector<std::string> hop{"--box", lv::format("%.6f", ban.x1).toUtf8(),
                                       lv::format("%.6f", ban.y1).toUtf8(), lv::format("%.6f", ban.x2).toUtf8(),
                                       lv::format("%.6f", ban.y2).toUtf8()};
    const HongGhiNhan bang[] = {
        {"a sheet 1e300 wide", {"--set", "3=1e300"}},
        {"a sheet 1e300 high", {"--set", "4=1e300"}},
        {"a corner at -1e300", {"--set", "1=-1e300"}},
        {"a million sheets", {"--set", "7=1000000"}},
        {"a box over the copy", hop},
    };
    for (const bool daVe : {false, true}) {
        for (const auto& c : bang) {
            SCOPED_TRACE(std::string(c.ten) + (daVe ? ", what was drawn kept" : ", nothing kept of what was drawn"));
            std::vector<std::string> cach = c.hong;
            if (!daVe) cach.insert(cach.end(), {"--drop", "DAVETRACNGANG"});
            sua(tep("hong_chep.dxf"), tep("hong.dxf"), cach);
            const std::string ra =
                lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + luu("hong_atn.dxf"), tep("hong.dxf").string());
            EXPECT_TRUE(doiTuong(tep("hong_atn.dxf"), {ban}) == banSao) << duoi(ra);
            EXPECT_EQ(cacTo(tep("hong_atn.dxf")).size(), to.size() + 1) << duoi(ra);
            EXPECT_EQ(soLan(ra, kThongBaoNgoai), 1u) << duoi(ra);
        }
    }
}

// The sheets laid out with fewer rows of cells, so that the last sheet keeps
// frames empty; Km0+20's cell copied into one of them. The next redraws (atn,
// then stn on a station the program drew) leave each entity of the copy and
// say the sheets lie over it, once a command.
TEST_F(ToLai, ACopyInAFrameTheProgramLeftEmptyStays) {
    std::optional<HinhChuNhat> trong;
    std::vector<DinhO> dinh;
    std::vector<HinhChuNhat> to;
    for (const int hang : {3, 4, 5}) {
        const std::string tn = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "tn\n@dialog 142 type 1023 " +
                                                       std::to_string(hang) + " ok\n0,-1000\n" + luu("it.dxf"),
                                                   goc().string());
        dinh = dinhCacO(tep("it.dxf"));
        to = cacTo(tep("it.dxf"));
        ASSERT_GT(to.size(), 1u) << tn.substr(0, 300);
        const auto cuoi =
            std::max_element(dinh.begin(), dinh.end(), [](const DinhO& a, const DinhO& b) { return a.c < b.c; });
        const auto toCuoi = std::find_if(to.begin(), to.end(), [&](const HinhChuNhat& h) { return h.chua(cuoi->p); });
        ASSERT_NE(toCuoi, to.end());
        // A frame of the last sheet no cell was drawn in, where the first sheet, full, has one.
        const double dx = toCuoi->x1 - to[0].x1, dy = toCuoi->y2 - to[0].y2;
        for (const DinhO& d : dinhCacO(tep("it.dxf"), &to[0])) {
            const Point3d p{d.p.x + dx, d.p.y + dy, 0};
            if (std::none_of(dinh.begin(), dinh.end(),
                             [&](const DinhO& e) { return std::abs(e.p.x - p.x) < 1 && std::abs(e.p.y - p.y) < 1; })) {
                trong = doi(oCua(dinh, d.c), dx, dy);
                break;
            }
        }
        if (trong) break;
    }
    ASSERT_TRUE(trong) << "no frame left empty";
    const HinhChuNhat o20 = oCua(dinh, 20);
    ASSERT_LT(o20.x1, o20.x2);
    chep(tep("it.dxf"), tep("trong.dxf"), o20, trong->x1 - o20.x1, trong->y1 - o20.y1);
    const std::multiset<std::string> banSao = doiTuong(tep("trong.dxf"), {*trong});
    ASSERT_GT(banSao.size(), 20u);
    const std::vector<DinhO> o = dinhCacO(tep("it.dxf"), &to[1]);
    ASSERT_FALSE(o.empty());
    const std::string ra =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + "atn\n" + lvtest::stn(o[0].p, "55.555") + luu("trong_sau.dxf"),
                            tep("trong.dxf").string());
    EXPECT_EQ(caoDo(tep("trong_sau.dxf"))[o[0].c], "55.555") << duoi(ra);
    EXPECT_TRUE(doiTuong(tep("trong_sau.dxf"), {*trong}) == banSao) << duoi(ra);
    // The copy's window took the frame lines it shares with the cells above and below, with their marks.
    EXPECT_EQ(soLan(ra, kThongBaoDuoi), 2u) << duoi(ra);
    EXPECT_EQ(soLan(ra, " Km0+20 từ ("), 2u) << duoi(ra);
}
