// The cross-section sheets of the worked terrain job where the route's record
// of them does not tell what the program drew: an earlier build's drawing
// (its labels beyond the cells' frames, its record or another's), a record
// damaged so that it is not believed, the route's dictionaries emptied by
// another program. The drawing's own frames tell then: after every redraw
// each station's cell stands once and nothing of the program's earlier
// sheets beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "o_tracngang.h"
#include "tolai_banve.h"

using namespace tolai;

namespace {

struct TenGhiNhan {
    static constexpr const char* kThuMuc = "lv_tolai_ghinhan";
};

class ToLaiGhiNhan : public BanVeViDu<TenGhiNhan> {
protected:
    // No notice of cells kept: nothing of the user's was there.
    static std::size_t soThongBao(const std::string& ra) {
        return soLan(ra, kThongBaoNgoai) + soLan(ra, kThongBaoDuoi) + soLan(ra, kThongBaoChuaRo);
    }
};

// An earlier build ran the job and typed a level on every cell
// (tests/plugin/data/README.md): each cell's fill label stands above its
// frame, the first cell of a sheet's in the sheet's top margin, in no frame.
// As it saved it, with the route's settings record emptied, and with another
// drawing's record of the sheets: atn, and tn from the start point, each
// leave what erasing every sheet of the route and drawing them again leaves,
// and name nothing.
TEST_F(ToLaiGhiNhan, AnEarlierBuildsLabelsBeyondTheFramesGoWithTheirCells) {
    const fs::path cu = lvtest::moBanVeMau("earlier_levels", tep("cu"));
    ASSERT_FALSE(cu.empty());
    sua(cu, tep("cu_rong.dxf"), {"--empty", "TUYEN21"});
    sua(cu, tep("cu_khac.dxf"), {"--from", goc().string()});
    const struct {
        const char* ten;
        fs::path banVe;
    } bang[] = {
        {"as the earlier build saved it", cu},
        {"the route's settings record emptied", tep("cu_rong.dxf")},
        {"another drawing's record of the sheets", tep("cu_khac.dxf")},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        (void)chay("xoa\n@dialog 19006 check 134 1 ok\natn\n", c.banVe, "cu_lai.dxf");
        const std::multiset<std::string> muon = doiTuong(tep("cu_lai.dxf"));
        ASSERT_GT(muon.size(), 1000u);
        for (const std::string& lenh : {std::string("atn\n"), kTn}) {
            SCOPED_TRACE(lenh.substr(0, lenh.find('\n')));
            const std::string ra = chay(lenh, c.banVe, "cu_sau.dxf");
            const std::multiset<std::string> sau = doiTuong(tep("cu_sau.dxf"));
            EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau);
            EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra);
        }
    }
}

// The route's record of the sheets damaged so that it is not believed (its
// cells' keys each taken one on, reversed, or of no station; the sheets'
// place moved a sheet or a cell), then a command that changes the stations:
// xtn on Km0+100's cell, psc every 10 m. Each leaves the sheets it leaves
// where the record is whole: one cell a station, none of the old sheets
// beside them, nothing named.
TEST_F(ToLaiGhiNhan, ARecordNotBelievedLeavesNoOldSheetAfterTheStationsChange) {
    const std::vector<DinhO> dinh = dinhCacO(goc());
    const std::vector<HinhChuNhat> to = cacTo(goc());
    ASSERT_GT(to.size(), 2u);
    const HinhChuNhat o100 = oCua(dinh, 100);
    const Point3d p{(o100.x1 + o100.x2) / 2, o100.y2 - 40, 0};
    const auto f = [](double v) { return lv::format("%.6f", v).toUtf8(); };
    const double buocTo = to[0].y1 - to[1].y1, caoO = o100.y2 - o100.y1;
    const HongGhiNhan hong[] = {
        {"the cells' keys each one on", {"--cells", "shift"}},
        {"the cells in reverse order", {"--cells", "reverse"}},
        {"the cells of no station", {"--cells", "ones"}},
        {"the place a sheet down", {"--set", "2=" + f(to[0].y2 - buocTo)}},
        {"the place a cell down", {"--set", "2=" + f(to[0].y2 - caoO)}},
    };
    const struct {
        const char* ten;
        std::string lenh;
    } lenh[] = {
        {"xtn", "xtn\n" + diem(p) + "@ok\n"},
        {"psc", "psc\n@dialog 103 type 105 10 ok\n"},
    };
    for (const auto& l : lenh) {
        SCOPED_TRACE(l.ten);
        (void)chay(l.lenh, goc(), "nguyen.dxf");
        const std::multiset<std::string> muon = doiTuong(tep("nguyen.dxf"));
        ASSERT_GT(muon.size(), 1000u);
        for (const auto& h : hong) {
            SCOPED_TRACE(h.ten);
            sua(goc(), tep("hong.dxf"), h.hong);
            const std::string ra = chay(l.lenh, tep("hong.dxf"), "hong_sau.dxf");
            const std::multiset<std::string> sau = doiTuong(tep("hong_sau.dxf"));
            EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau);
            EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra);
        }
    }
}

// Another program emptied the route's settings and stations dictionaries;
// the project is read again with opzq, its start point of the sheets
// cancelled (nothing drawn, the stations numbered anew), then atn: the
// sheets' cells, whose marks name no station now, are found by the sheets
// they stand in, and erased as the program's. One cell a station, as where
// the sheets were erased before, nothing named.
TEST_F(ToLaiGhiNhan, TheRoutesDictionariesEmptiedThenOpzqDrawsOneSet) {
    const fs::path duAn = tep("duan.lvr");
    (void)chay("szq\n@file " + duAn.string() + "\n", goc(), "co_duan.dxf");
    ASSERT_TRUE(fs::exists(duAn));
    sua(goc(), tep("rong1.dxf"), {"--empty", "TUYEN21"});
    sua(tep("rong1.dxf"), tep("rong.dxf"), {"--empty", "TUYEN11"});
    const std::string mo = "opzq\n@file " + duAn.string() + "\n@dialog 142 ok\n*cancel*\n";
    (void)chay("xoa\n@dialog 19006 check 134 1 ok\n" + mo + "atn\n", tep("rong.dxf"), "rong_lai.dxf");
    const std::multiset<std::string> muon = doiTuong(tep("rong_lai.dxf"));
    ASSERT_GT(muon.size(), 1000u);
    const std::string ra = chay(mo + "atn\n", tep("rong.dxf"), "rong_sau.dxf");
    const std::multiset<std::string> sau = doiTuong(tep("rong_sau.dxf"));
    EXPECT_TRUE(sau == muon) << khac(sau, muon) << "\n" << khac(muon, sau);
    EXPECT_EQ(soThongBao(ra), 0u) << duoi(ra);
}

} // namespace
