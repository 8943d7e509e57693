// A station line copied or moved in another CAD program carries the data of
// the line it was copied from. On the worked terrain job, CX put in with cc
// at Km0+131.50 and given a level with stn; its line copied elsewhere: bdtntd
// cuts the copy where it stands, at that place's chainage, as a station of
// its own, and CX keeps its section and level. Its line moved instead: CX
// is cut where its line now stands, with its level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "hang_tunhien.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using lv::Str;
namespace fs = std::filesystem;

namespace {

const std::string kDoi = "Các vạch trắc ngang sau đã bị dời khỏi vị trí ghi trong dữ liệu của chúng, trắc ngang "
                         "được cắt tại vị trí mới: ";
const std::string kDoiThietKe = "Các trắc ngang sau dời theo cọc của chúng, thiết kế được giữ lại ở lý trình mới: ";
const std::string kBoRa = "Các vạch trắc ngang sau đã bị dời khỏi vị trí ghi trong dữ liệu của chúng và không cắt "
                          "tim tuyến, không lấy trắc ngang: ";

// The line of the command-line notice that starts with dau, "" when none.
std::string dong(const std::string& ra, const std::string& dau) {
    const std::size_t o = ra.find(dau);
    return o == std::string::npos ? std::string() : ra.substr(o, ra.find('\n', o) - o);
}

// A station line named CX as saved: its "TRACNGANG" point and chainage, its
// number, and where it stands (its middle).
struct VachCX {
    lv::cad::Point2d diem, giua;
    std::string lytrinh, so;
};
std::vector<VachCX> vachCX(const fs::path& dxf) {
    using namespace lv::cad;
    std::vector<VachCX> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* pl = db->peekAs<Polyline>(id);
        if (!pl || pl->layer() != Str("LVRVITRICATNGANGTKT1")) continue;
        const ValueList tn = pl->xData(Str("TRACNGANG"));
        if (tn.size() != 6 || *tn[5].str() != Str("CX")) continue;
        Point3d a, b;
        (void)pl->getPointAt(0, a);
        (void)pl->getPointAt(1, b);
        const ValueList ma = pl->xData(Str("MATRAM"));
        ra.push_back({{tn[1].str()->toDouble(), tn[2].str()->toDouble()},
                      {(a.x + b.x) / 2, (a.y + b.y) / 2},
                      tn[3].str()->toUtf8(),
                      ma.size() == 2 && ma[1].str() ? ma[1].str()->toUtf8() : std::string()});
    }
    return ra;
}

// The stations of a project at chainage c (within 6 mm: the project keeps two decimals).
std::vector<int> tramTai(const banvetracngang::TepDuAn& t, double c) {
    std::vector<int> ra;
    for (int i = 1; i <= t.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::abs(lvtest::lytrinhCua(t.lytrinhkm[k], t.lytrinhm[k]) - c) < 0.006) ra.push_back(i);
    }
    return ra;
}

// The ground's elevation on the centre line of station i.
double caoDoTim(const banvetracngang::TepDuAn& t, int i) {
    for (const lvtest::Hang& h : lvtest::docHang(t.tunhien[static_cast<std::size_t>(i)]))
        if (h.offset == 0) return h.z;
    return NAN;
}

// How many TEXTs of the saved drawing read chu.
int soChu(const fs::path& dxf, const std::string& chu) {
    const auto db = lv::cad::readDxf(Str(dxf.string()));
    int so = 0;
    for (const lv::cad::ObjectId id : db ? db->modelSpace() : std::vector<lv::cad::ObjectId>{})
        if (const auto* t = db->peekAs<lv::cad::Text>(id); t && t->text.toUtf8() == chu) ++so;
    return so;
}

class VachDoi : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = lvtest::processTempDir() / (std::string("lv_vachdoi_") + t->name());
        fs::create_directories(dir);
        const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string chay(const std::string& kichBan, const char* banVe) const {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }
    std::string luu(const char* ten) const { return "SAVEAS " + (dir / ten).string() + "\n"; }
    std::string szq(const char* ten) const { return "szq\n@file " + (dir / ten).string() + "\n"; }
    // The drawing den: tu with CX's line copied (or moved) by (dx, dy), as a CAD program copies it.
    std::string chepVach(const char* tu, const char* den, double dx, double dy, bool doi = false) const {
        std::vector<std::string> thamSo{(dir / tu).string(), (dir / den).string(), "TRACNGANG",
                                        std::to_string(dx),  std::to_string(dy),   "CX",
                                        "0+131.50"};
        if (doi) thamSo.insert(thamSo.begin(), "--move");
        return lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/copy_marked.py", thamSo);
    }

    // The terrain job with CX typed at Km0+131.50 and cut by bdtntd, saved as
    // a.dxf: a point on CX's cell, and CX's one line, which carries a number.
    void catCX(lv::cad::Point3d& o, std::vector<VachCX>& goc) const {
        const std::string dau = chay(lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 type 123 0+131.50 type 125 CX ok\n" +
                                         lvtest::bdtntdKhaoSat(20) + luu("a.dxf"),
                                     "khaosat.dxf");
        ASSERT_TRUE(lvtest::oCoTen((dir / "a.dxf").string(), 131.5, "CX", o)) << dau;
        goc = vachCX(dir / "a.dxf");
        ASSERT_EQ(goc.size(), 1u) << dau;
        ASSERT_FALSE(goc[0].so.empty()) << dau;
    }

    fs::path dir;
};

// CX's line copied 30 m on along the first straight, to Km0+161.50, and 30 m
// aside of the route, where it crosses no piece of the centre line.
TEST_F(VachDoi, BdtntdCutsACopiedLineWhereItStandsOrLeavesItOutOffTheRoute) {
    lv::cad::Point3d o;
    std::vector<VachCX> goc;
    ASSERT_NO_FATAL_FAILURE(catCX(o, goc));

    std::string bdtntd = lvtest::bdtntdKhaoSat(20);
    bdtntd.insert(std::string("bdtntd\n").size(), "@ok\n");
    const std::string lai = "cs\n@dialog 102 select 100 0 ok\n" +
                            lv::format("stn\n%.4f,%.4f\n@dialog 130 type 1072 111.111 ok\n", o.x, o.y).toUtf8() +
                            bdtntd + szq("b.lvr") + luu("c.dxf");
    struct Ca {
        const char* ten;
        double dx, dy;
        bool catDuoc;
    } ca[] = {{"along the straight", 30, 0, true}, {"off the route", 0, 30, false}};
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        const std::string chep = chepVach("a.dxf", "chep.dxf", c.dx, c.dy);
        ASSERT_EQ(chep.substr(0, 4), "OK 1") << chep;
        const std::string ra = chay(lai, "chep.dxf");
        const auto b = lvtest::docDuAn(dir / "b.lvr");
        ASSERT_TRUE(b) << ra;

        // CX keeps its section and its level, alone at its chainage.
        const std::vector<int> cx = tramTai(*b, 131.5);
        ASSERT_EQ(cx.size(), 1u) << ra;
        const auto k = static_cast<std::size_t>(cx[0]);
        EXPECT_EQ(b->tenmatcat[k].toUtf8(), "CX");
        EXPECT_EQ(b->caodothietke[k].toUtf8(), "111.111");
        EXPECT_NEAR(caoDoTim(*b, cx[0]), lvtest::caoDoKhaoSat(131.5, 0), 0.0006);
        EXPECT_EQ(soChu(dir / "c.dxf", "KM0+131.5"), 1) << ra;

        const std::vector<VachCX> vach = vachCX(dir / "c.dxf");
        ASSERT_EQ(vach.size(), 2u) << ra;
        const bool dauLaGoc = std::hypot(vach[0].giua.x - 131.5, vach[0].giua.y) < 0.01;
        const VachCX& chinh = dauLaGoc ? vach[0] : vach[1];
        const VachCX& ban = dauLaGoc ? vach[1] : vach[0];
        EXPECT_LT(std::hypot(chinh.giua.x - 131.5, chinh.giua.y), 0.01) << ra;
        EXPECT_EQ(chinh.so, goc[0].so);
        EXPECT_EQ(chinh.lytrinh, "0+131.50");
        if (c.catDuoc) {
            // The copy: a section of its own at Km0+161.50, cut on its ground,
            // without CX's level, a sheet of its own title, its line's data
            // and number its own.
            EXPECT_EQ(dong(ra, kDoi), kDoi + "CX Km0+161.5.") << ra;
            EXPECT_EQ(dong(ra, kBoRa), "") << ra;
            const std::vector<int> moi = tramTai(*b, 161.5);
            ASSERT_EQ(moi.size(), 1u) << ra;
            const auto m = static_cast<std::size_t>(moi[0]);
            EXPECT_EQ(b->tenmatcat[m].toUtf8(), "CX");
            EXPECT_NE(b->caodothietke[m].toUtf8(), "111.111");
            EXPECT_NEAR(caoDoTim(*b, moi[0]), lvtest::caoDoKhaoSat(161.5, 0), 0.0006);
            EXPECT_EQ(soChu(dir / "c.dxf", "KM0+161.5"), 1) << ra;
            EXPECT_NEAR(ban.diem.x, 161.5, 1e-6);
            EXPECT_NEAR(ban.diem.y, 0, 1e-6);
            EXPECT_EQ(ban.lytrinh, "0+161.50");
            EXPECT_FALSE(ban.so.empty());
            EXPECT_NE(ban.so, goc[0].so);
        } else {
            // Left out and named where it stands, its data as it was.
            EXPECT_EQ(dong(ra, kBoRa), kBoRa + "CX Km0+131.5 tại X=131.50 Y=30.00.") << ra;
            EXPECT_EQ(dong(ra, kDoi), "") << ra;
            EXPECT_EQ(b->sotracngang, 45) << ra;
            EXPECT_EQ(ban.lytrinh, "0+131.50");
        }
    }
}

// CX's line moved 20 m on along the first straight, to where the culvert
// is: the line is CX moved. bdtntd cuts CX where the line stands, with its
// number, its name and its level, cut on the ground there, and names it as
// a station a staking re-chains. No section is left at Km0+131.50.
TEST_F(VachDoi, BdtntdCutsAMovedLineAsItsStationMovedWithItsDesign) {
    lv::cad::Point3d o;
    std::vector<VachCX> goc;
    ASSERT_NO_FATAL_FAILURE(catCX(o, goc));
    const std::string doi = chepVach("a.dxf", "doi.dxf", 20, 0, true);
    ASSERT_EQ(doi.substr(0, 4), "OK 1") << doi;

    const std::string ra =
        chay("cs\n@dialog 102 select 100 0 ok\n" +
                 lv::format("stn\n%.4f,%.4f\n@dialog 130 type 1072 111.111 ok\n", o.x, o.y).toUtf8() +
                 lvtest::bdtntdKhaoSat(20, true) + szq("b.lvr") + luu("c.dxf"),
             "doi.dxf");
    const auto b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << ra;
    EXPECT_EQ(dong(ra, kDoiThietKe), kDoiThietKe + "CX Km0+131.5 thành Km0+151.5.") << ra;
    EXPECT_EQ(dong(ra, kDoi), "") << ra;
    EXPECT_EQ(dong(ra, lvtest::kBoThietKe), "") << ra;
    EXPECT_TRUE(tramTai(*b, 131.5).empty()) << ra;
    const std::vector<int> cx = tramTai(*b, 151.5);
    ASSERT_EQ(cx.size(), 1u) << ra;
    const auto k = static_cast<std::size_t>(cx[0]);
    EXPECT_EQ(b->tenmatcat[k].toUtf8(), "CX");
    EXPECT_EQ(b->caodothietke[k].toUtf8(), "111.111");
    EXPECT_NEAR(caoDoTim(*b, cx[0]), lvtest::caoDoKhaoSat(151.5, 0), 0.0006);
    EXPECT_EQ(soChu(dir / "c.dxf", "KM0+151.5"), 1) << ra;
    EXPECT_EQ(soChu(dir / "c.dxf", "KM0+131.5"), 0) << ra;

    // The line's data says where it stands; its number is CX's.
    const std::vector<VachCX> vach = vachCX(dir / "c.dxf");
    ASSERT_EQ(vach.size(), 1u) << ra;
    EXPECT_NEAR(vach[0].diem.x, 151.5, 1e-6);
    EXPECT_NEAR(vach[0].diem.y, 0, 1e-6);
    EXPECT_EQ(vach[0].lytrinh, "0+151.50");
    EXPECT_EQ(vach[0].so, goc[0].so);
}

// CX's line (or a copy of it) whose middle is x metres on, numbered so;
// without its number mark where so is null.
bool doiSoVachTai(lv::cad::Database& db, double x, const char* so) {
    using namespace lv::cad;
    for (const ObjectId id : db.modelSpace()) {
        const auto* pl = db.peekAs<Polyline>(id);
        Point3d a, b;
        if (!pl || pl->layer() != Str("LVRVITRICATNGANGTKT1") || pl->getPointAt(0, a) != Status::Ok ||
            pl->getPointAt(1, b) != Status::Ok || std::abs((a.x + b.x) / 2 - x) > 0.01)
            continue;
        DbObject* w = nullptr;
        if (db.open(id, OpenMode::Write, w) != Status::Ok) return false;
        ValueList ma{{code::XAppName, Str("MATRAM")}};
        if (so) ma.emplace_back(code::XString, Str(so));
        const Status s = w->setXData(ma);
        return w->close() == Status::Ok && s == Status::Ok;
    }
    return false;
}

// The drawing's numbers not believed: the route's stored list of numbers
// taken off, as an earlier build's rewrite of the record leaves it, the
// stations numbered anew when the drawing is read. CX's line moved 20 m on
// is still surely CX, the one station of the chainage and name the line
// carried: bdtntd cuts CX where it stands, with its level. Not where that
// is not sure: a copy of CX's line numbered on its own leaves CX's line
// standing, and a copy and CX's line both moved carry CX's chainage and name
// alike: each is a new station, without the level. A moved line whose number
// cannot be read, the numbers otherwise believed, is CX the same, and so are
// one whose number mark was taken off, the moved line of a drawing whose
// lines carry no number (as a build before the numbers drew them), and the
// moved line of a drawing without the route's records, the project read
// back into it with opzq, which numbers its stations anew.
TEST_F(VachDoi, AMovedLineWhoseNumberIsNotBelievedIsItsStationWhereWhatItCarriesSurelyNamesIt) {
    lv::cad::Point3d o;
    std::vector<VachCX> goc;
    ASSERT_NO_FATAL_FAILURE(catCX(o, goc));
    const std::string muc = chay(lv::format("cs\n@dialog 102 select 100 0 ok\nstn\n%.4f,%.4f\n@dialog 130 type 1072 "
                                            "111.111 ok\n",
                                            o.x, o.y)
                                         .toUtf8() +
                                     szq("l.lvr") + luu("l.dxf"),
                                 "a.dxf");
    // What the drawing's numbers are made: the record's list taken off, the
    // moved line's number made unreadable, the route's records taken away.
    enum class So { BoDanhSach, Hong, BoDau, KhongVachNao, BoBanGhi };
    const auto doiSo = [](lv::cad::Database& db, So so) {
        using namespace lv::cad;
        if (so == So::Hong) return doiSoVachTai(db, 151.5, "zz");
        if (so == So::BoDau) return doiSoVachTai(db, 151.5, nullptr);
        if (so == So::KhongVachNao) {
            for (const ObjectId id : db.modelSpace()) {
                const auto* pl = db.peekAs<Polyline>(id);
                if (!pl || pl->xData(Str("MATRAM")).empty()) continue;
                DbObject* w = nullptr;
                if (db.open(id, OpenMode::Write, w) != Status::Ok) return false;
                const Status s = w->setXData({{code::XAppName, Str("MATRAM")}});
                if (w->close() != Status::Ok || s != Status::Ok) return false;
            }
            return lvtest::doiMucBanGhi(db, [](ValueList& ds) { ds.resize(1); });
        }
        if (so == So::BoDanhSach) return lvtest::doiMucBanGhi(db, [](ValueList& ds) { ds.resize(1); });
        DbObject* w = nullptr;
        if (db.open(db.namedObjectsDictionaryId(), OpenMode::Write, w) != Status::Ok) return false;
        auto* nod = cast<Dictionary>(w);
        const bool bo = nod && nod->remove(Str("TUYEN11")) == Status::Ok && nod->remove(Str("TUYEN21")) == Status::Ok;
        return w->close() == Status::Ok && bo;
    };
    const std::string chepSo =
        std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/copy_marked.py"; // by the number the line carries
    struct Ca {
        const char* ten;
        bool doi;       // CX's line moved 20 m on rather than copied there
        bool doiGocNua; // and then CX's own line moved 40 m on
        So so;
        const char *cx131, *cx151, *cx171; // the level at each chainage, nullptr for no station
    } bang[] = {
        {"moved", true, false, So::BoDanhSach, nullptr, "111.111", nullptr},
        {"moved, its number unreadable", true, false, So::Hong, nullptr, "111.111", nullptr},
        {"moved, its number mark taken off", true, false, So::BoDau, nullptr, "111.111", nullptr},
        {"moved, no line carrying a number", true, false, So::KhongVachNao, nullptr, "111.111", nullptr},
        {"moved, without the route's records", true, false, So::BoBanGhi, nullptr, "111.111", nullptr},
        {"a copy numbered on its own", false, false, So::BoDanhSach, "111.111", "", nullptr},
        {"a copy numbered on its own and CX's line both moved", false, true, So::BoDanhSach, nullptr, "", ""},
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.ten);
        const std::string chep = chepVach("l.dxf", "m.dxf", 20, 0, c.doi);
        ASSERT_EQ(chep.substr(0, 4), "OK 1") << chep;
        ASSERT_TRUE(lvtest::suaBanVe(dir / "m.dxf", dir / "n.dxf", [&](lv::cad::Database& db) {
            return doiSo(db, c.so) && (c.doi || doiSoVachTai(db, 151.5, "99999"));
        }));
        if (c.doiGocNua) {
            const std::string doi = lvtest::runPythonFile(
                chepSo, {"--move", (dir / "n.dxf").string(), (dir / "n.dxf").string(), "MATRAM", "40", "0", goc[0].so});
            ASSERT_EQ(doi.substr(0, 4), "OK 1") << doi;
        }
        const std::string opzq =
            c.so == So::BoBanGhi ? "opzq\n@file " + (dir / "l.lvr").string() + "\n@dialog 142 ok\n*cancel*\n" : "";
        const std::string ra = chay("cs\n@dialog 102 select 100 0 ok\n" + opzq + lvtest::bdtntdKhaoSat(20, true) +
                                        szq("b.lvr") + luu("c.dxf"),
                                    "n.dxf");
        const auto b = lvtest::docDuAn(dir / "b.lvr");
        ASSERT_TRUE(b) << muc << ra;
        const std::pair<double, const char*> tai[] = {{131.5, c.cx131}, {151.5, c.cx151}, {171.5, c.cx171}};
        for (const auto& [ch, caoDo] : tai) {
            const std::vector<int> cx = tramTai(*b, ch);
            ASSERT_EQ(cx.size(), caoDo ? 1u : 0u) << ch << "\n" << ra;
            if (!caoDo) continue;
            const auto k = static_cast<std::size_t>(cx[0]);
            EXPECT_EQ(b->tenmatcat[k].toUtf8(), "CX") << ch;
            EXPECT_EQ(b->caodothietke[k].toUtf8(), caoDo) << ch << "\n" << ra;
            EXPECT_NEAR(caoDoTim(*b, cx[0]), lvtest::caoDoKhaoSat(ch, 0), 0.0006) << ch;
        }
        if (c.doi) {
            EXPECT_EQ(dong(ra, kDoiThietKe), kDoiThietKe + "CX Km0+131.5 thành Km0+151.5.") << ra;
            EXPECT_EQ(dong(ra, lvtest::kBoThietKe), "") << ra;
        } else {
            EXPECT_EQ(dong(ra, kDoiThietKe), "") << ra;
            EXPECT_EQ(dong(ra, lvtest::kBoThietKe).find("CX Km0+131.5") != std::string::npos, c.doiGocNua) << ra;
        }
    }
}

} // namespace
