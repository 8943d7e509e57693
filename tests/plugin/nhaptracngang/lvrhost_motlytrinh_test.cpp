// Two stations of one chainage on the national-grid route, as a user puts
// them in: two cc stations at 0+131.50, cc stations at 0+131.50 and
// 0+131.505, a cc station at 0+140.005 beside psc's 0+140. bdtntd keeps the
// chainage to two decimals, so each pair's cells carry the same km and metre
// texts. stn on each one's cell of the saved drawing types into that station,
// and the other keeps its own; so again once a station put in before them has
// moved both one place on while their old cells are still drawn. The plan
// names each station line after its own station.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "htthaydoituyenthietke.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "plugin_tuyen1.h"
#include "str_print.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia_chay.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

// The positions of the title texts ("KM0+140") of the drawn cells, in the
// order they were drawn: the cells of the stations in station order.
std::vector<Point3d> oCoTieuDe(const std::filesystem::path& dxf, const std::string& tieuDe) {
    std::vector<Point3d> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (t && t->text.toUtf8() == tieuDe && !t->xData(Str("LYTRINHTN")).empty()) ra.push_back(t->position);
    }
    return ra;
}

using lvtest::DocLai;

// The design levels of the stations at chainage c (within 1 mm), in station
// order, with their names.
struct MucTram {
    std::string ten, caoDo;
};
std::vector<MucTram> mucTai(const std::filesystem::path& dxf, double c) {
    DocLai doc(dxf);
    std::vector<MucTram> ra;
    const CDocData& d = doc.d();
    for (int i = 1; i <= d.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::abs(lvtest::lytrinhCua(d.lytrinhkm[k], d.lytrinhm[k]) - c) < 0.001)
            ra.push_back({d.tenmatcat[k].toUtf8(), d.caodothietke[k].toUtf8()});
    }
    return ra;
}

std::string diem(const Point3d& p) { return lv::format("%.4f,%.4f\n", p.x, p.y).toUtf8(); }

std::string stn(const Point3d& o, const char* caoDo) {
    return "stn\n" + diem(o) + "@dialog 130 type 1072 " + caoDo + " ok\n";
}

const std::string kTuyen1 = "cs\n@dialog 102 select 100 0 ok\n";

struct Ca {
    const char* ten;
    std::vector<const char*> chen; // the chainages cc puts in
    double lyTrinh;                // the pair's chainage as bdtntd keeps it
    const char* tieuDe;            // their cells' title
};

const Ca kCa[] = {
    {"hai_cc", {"0+131.50", "0+131.50"}, 131.5, "KM0+131.5"},
    {"cc_lech5mm", {"0+131.50", "0+131.505"}, 131.5, "KM0+131.5"},
    {"cc_canh_psc", {"0+140.005"}, 140, "KM0+140"},
};

class TramMotLyTrinh : public ::testing::Test {
protected:
    void SetUp() override {
        dir = lvtest::processTempDir() / "lv_stn_motlytrinh";
        std::filesystem::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf", goc);
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The route staked every 20 m, the case's cc stations, bdtntd; saved.
    std::filesystem::path veCa(const Ca& c) {
        std::string kichBan = lvtest::dungTuyenLuoiQuocGia(goc, 20);
        for (const char* l : c.chen) kichBan += std::string("cc\n@dialog 112 type 123 ") + l + " ok\n";
        const auto tep = dir / (std::string(c.ten) + ".dxf");
        ra = lvtest::chayLvrhost(kichBan + lvtest::bdtntdLuoiQuocGia(goc) + "SAVEAS " + tep.string() + "\n",
                                 (dir / "khaosat.dxf").string());
        return tep;
    }

    lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    std::filesystem::path dir;
    std::string ra;
};

TEST_F(TramMotLyTrinh, StnOnEachCellTypesIntoItsOwnStation) {
    for (const Ca& c : kCa) {
        SCOPED_TRACE(c.ten);
        const auto banVe = veCa(c);
        const std::vector<MucTram> truoc = mucTai(banVe, c.lyTrinh);
        ASSERT_EQ(truoc.size(), 2u) << ra;
        const std::vector<Point3d> o = oCoTieuDe(banVe, c.tieuDe);
        ASSERT_EQ(o.size(), 2u) << ra;

        // The first cell's stn redraws the sheets where they were: the
        // second cell is picked on the redrawn sheet.
        const auto sua = dir / (std::string(c.ten) + "_sua.dxf");
        const std::string lai = lvtest::chayLvrhost(
            kTuyen1 + stn(o[0], "25.5") + stn(o[1], "26.75") + "SAVEAS " + sua.string() + "\n", banVe.string());
        EXPECT_EQ(lai.find("Khong thuoc cat ngang"), std::string::npos) << lai;
        const std::vector<MucTram> sau = mucTai(sua, c.lyTrinh);
        ASSERT_EQ(sau.size(), 2u) << lai;
        EXPECT_EQ(sau[0].ten, truoc[0].ten);
        EXPECT_EQ(sau[0].caoDo, "25.5") << lai;
        EXPECT_EQ(sau[1].caoDo, "26.75") << lai;
    }
}

// The plan bdtntd draws names the psc line at 0+140 after the psc station
// and the cc line beside it after the cc station, not both after one.
TEST_F(TramMotLyTrinh, ThePlanNamesEachLineOfOneChainageAfterItsOwnStation) {
    const Ca& c = kCa[2];
    const auto banVe = veCa(c);
    const std::vector<MucTram> tram = mucTai(banVe, c.lyTrinh);
    ASSERT_EQ(tram.size(), 2u) << ra;
    ASSERT_NE(tram[0].ten, tram[1].ten) << ra;
    const auto db = readDxf(Str(banVe.string()));
    ASSERT_TRUE(db);
    // The names written on the plan beside the two lines of 0+140.
    std::vector<std::string> ten;
    for (const ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<Text>(id);
        if (!t || t->layer() != Str("LVRBDGHICHUTENCOCTKT1")) continue;
        for (const MucTram& m : tram)
            if (t->text.toUtf8() == m.ten) ten.push_back(m.ten);
    }
    int soCc = 0, soPsc = 0;
    for (const std::string& t : ten) (t == tram[1].ten ? soCc : soPsc) += 1;
    EXPECT_EQ(soCc, 1) << ra;
    EXPECT_GT(soPsc, 1) << ra;
}

// The sheets of the cc station beside psc's 0+140 stay drawn while cc puts a
// station in at 0+50 and bdtntd cuts the sections again without drawing them
// (its start point cancelled): the old cells, now one station off, still
// edit their own stations, each in a session of its own.
TEST_F(TramMotLyTrinh, OldCellsEditTheirOwnStationsAfterAStationIsPutInBefore) {
    const Ca& c = kCa[2];
    const auto banVe = veCa(c);
    const std::vector<Point3d> o = oCoTieuDe(banVe, c.tieuDe);
    ASSERT_EQ(o.size(), 2u) << ra;
    const auto chen = dir / "chen.dxf";
    const std::string bdtntd =
        lvtest::bdtntdLuoiQuocGia(goc, true).substr(0, lvtest::bdtntdLuoiQuocGia(goc, true).find("@dialog 142"));
    const std::string raChen =
        lvtest::chayLvrhost(kTuyen1 + "cc\n@dialog 112 type 123 0+50 type 125 C50 ok\n" + bdtntd +
                                "@dialog 142 ok\n*cancel*\nSAVEAS " + chen.string() + "\n",
                            banVe.string());
    ASSERT_EQ(mucTai(chen, 50).size(), 1u) << raChen;
    EXPECT_EQ(oCoTieuDe(chen, c.tieuDe).size(), 2u) << raChen;
    const std::vector<MucTram> truoc = mucTai(chen, c.lyTrinh);
    ASSERT_EQ(truoc.size(), 2u) << raChen;

    const char* caoDo[] = {"25.5", "26.75"};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto sua = dir / ("sua" + std::to_string(k) + ".dxf");
        const std::string lai =
            lvtest::chayLvrhost(kTuyen1 + stn(o[k], caoDo[k]) + "SAVEAS " + sua.string() + "\n", chen.string());
        const std::vector<MucTram> sau = mucTai(sua, c.lyTrinh);
        ASSERT_EQ(sau.size(), 2u) << lai;
        EXPECT_EQ(sau[k].caoDo, caoDo[k]) << lai;
        EXPECT_EQ(sau[1 - k].caoDo, truoc[1 - k].caoDo) << lai;
    }
}

} // namespace
