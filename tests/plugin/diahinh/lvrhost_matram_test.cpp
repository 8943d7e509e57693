// A station's number is given once in a drawing, whatever the drawing holds:
// the national-grid route cut by bdtntd, then its plan and sheets without the
// route's stored records (copied into a new drawing), its record's next number
// damaged, and a second route staked beside it over the same chainages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia_chay.h"

using lv::Str;
namespace fs = std::filesystem;

namespace {

using Tram = std::vector<std::pair<std::string, std::string>>; // the name and level of each station
using So = std::set<std::string>;

// The numbers a saved drawing's station lines (lopVach) and cells of route
// tuyen carry: the lines' "MATRAM", the last item of the cells' "LYTRINHTN"
// (on the layers of that route, whose names end in its digit).
struct SoTrenBanVe {
    So vach, o;
};
SoTrenBanVe soTrenBanVe(const fs::path& dxf, int tuyen) {
    using namespace lv::cad;
    SoTrenBanVe ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    const Str lopVach = lv::format("LVRVITRICATNGANGTKT%d", tuyen);
    const char16_t so = static_cast<char16_t>(u'0' + tuyen);
    for (const ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<Entity>(id);
        if (!e || e->layer().units().empty() || e->layer().units().back() != so) continue;
        if (e->layer() == lopVach) {
            const ValueList m = e->xData(Str("MATRAM"));
            ra.vach.insert(m.size() > 1 && m[1].str() ? m[1].str()->toUtf8() : std::string());
            continue;
        }
        const ValueList t = e->xData(Str("LYTRINHTN"));
        if (t.size() > 3 && t.back().str()) ra.o.insert(t.back().str()->toUtf8());
    }
    return ra;
}

So chung(const So& a, const So& b) {
    So c;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(c, c.end()));
    return c;
}

std::string noi(const So& s) {
    std::string t;
    for (const std::string& x : s) t += x + " ";
    return t;
}

class MaTramBanVe : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = lvtest::processTempDir() / (std::string("lv_matram_") + t->name());
        fs::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf", goc, false, true);
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string chay(const std::string& kichBan, const char* banVe) {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }
    // Route 1 staked and cut, its sheets drawn; saved as a.dxf.
    std::string catTuyen1() {
        return chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + lvtest::bdtntdLuoiQuocGia(goc) + luu("a.dxf"),
                    "khaosat.dxf");
    }
    std::string diem(double x, double y) const { return lv::format("%.4f,%.4f\n", goc.x + x, goc.y + y).toUtf8(); }
    static std::string chon(const lv::cad::Point3d& o) { return lv::format("%.4f,%.4f\n", o.x, o.y).toUtf8(); }
    std::string luu(const char* ten) const { return "SAVEAS " + (dir / ten).string() + "\n"; }
    std::string szq(const char* ten) const { return "szq\n@file " + (dir / ten).string() + "\n"; }
    // ttn of a station at Km0+m with a centre row and a design level.
    static std::string ttn(const char* ten, int m, const char* caoDo) {
        return lv::format("ttn\n@dialog 130 type 1059 %s type 1062 0 type 1065 %d type 1070 \"-15 53\\n0 53.5\\n15 "
                          "54\\n\" type 1072 %s ok\n",
                          Str(ten), m, Str(caoDo))
            .toUtf8();
    }
    lv::cad::Point3d oTai(const char* banVe, double c) const {
        lv::cad::Point3d o;
        EXPECT_TRUE(lvtest::diemTrenO((dir / banVe).string(), c, o)) << c;
        return o;
    }

    lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    fs::path dir;
};

// The plan and the sheets copied into a new drawing, which has no stored
// records of the route, or another program left the route's dictionaries
// there, empty (their records erased); the project, saved after 0+020 was
// deleted, read into it with opzq, the sheets not drawn again. The stations
// take no number the old sheets and lines carry: stn on the old 0+100 sheet
// types its level into 0+100 (its cell's texts decide), not into the station
// that took its number. Choosing the route says it made the records.
TEST_F(MaTramBanVe, ANewNumberIsAboveEveryNumberTheDrawingCarriesWithoutTheRoutesRecord) {
    const std::string dau = catTuyen1();
    const lv::cad::Point3d o20 = oTai("a.dxf", 20), o100 = oTai("a.dxf", 100);
    const std::string xoa = chay(lvtest::kChonTuyen1 + "xtn\n" + chon(o20) + "@ok\n" + szq("b.lvr"), "a.dxf");
    const auto b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << dau << xoa;
    ASSERT_TRUE(lvtest::tenVaCaoDoTai(*b, 20).empty()) << xoa;
    // Each way, on the route's two dictionaries.
    enum class Mat { TuDien, BanGhi };
    const auto boBanGhi = [](lv::cad::Database& db, Mat cach) {
        using namespace lv::cad;
        DbObject* w = nullptr;
        if (db.open(db.namedObjectsDictionaryId(), OpenMode::Write, w) != Status::Ok) return false;
        auto* nod = cast<Dictionary>(w);
        bool bo = nod != nullptr;
        for (const char* khoa : {"TUYEN11", "TUYEN21"}) {
            ObjectId id;
            if (!bo || nod->getAt(Str(khoa), id) != Status::Ok) {
                bo = false;
                break;
            }
            if (cach == Mat::TuDien) {
                bo = nod->remove(Str(khoa)) == Status::Ok;
                continue;
            }
            DbObject* td = nullptr;
            if (db.open(id, OpenMode::Write, td) != Status::Ok) return false;
            auto* tuDien = cast<Dictionary>(td);
            std::vector<std::pair<Str, ObjectId>> muc;
            if (tuDien) muc = tuDien->entries();
            bo = !muc.empty();
            for (const auto& [ten, ma] : muc) bo = bo && tuDien->remove(ten) == Status::Ok;
            bo = td->close() == Status::Ok && bo;
        }
        return w->close() == Status::Ok && bo;
    };
    // Every number the copied lines and cells carry.
    const SoTrenBanVe cu = soTrenBanVe(dir / "a.dxf", 1);
    ASSERT_FALSE(cu.vach.empty());
    So tatCa = cu.vach;
    tatCa.insert(cu.o.begin(), cu.o.end());
    long lonNhat = 0;
    for (const std::string& s : tatCa) lonNhat = std::max(lonNhat, std::stol(s));
    for (const Mat cach : {Mat::TuDien, Mat::BanGhi}) {
        SCOPED_TRACE(static_cast<int>(cach));
        const std::string c = cach == Mat::TuDien ? "c" : "e";
        ASSERT_TRUE(
            lvtest::suaBanVe(dir / "a.dxf", dir / "n.dxf", [&](lv::cad::Database& db) { return boBanGhi(db, cach); }));
        ASSERT_TRUE(lvtest::soCuaBanGhi(dir / "n.dxf").empty());

        const std::string lai =
            chay(lvtest::kChonTuyen1 + "opzq\n@file " + (dir / "b.lvr").string() + "\n@dialog 142 ok\n*cancel*\n" +
                     lvtest::stn(o100, "31.25") + szq((c + ".lvr").c_str()) + luu((c + ".dxf").c_str()),
                 "n.dxf");
        EXPECT_NE(lai.find("Đã tạo cơ sở dữ liệu mới (luudulieuquacad) cho tuyến đường hiện hành 1"), std::string::npos)
            << lai;
        EXPECT_NE(lai.find("Đã tạo cơ sở dữ liệu mới (luudulieuquacad2) cho tuyến đường hiện hành 1"),
                  std::string::npos)
            << lai;
        const auto duAn = lvtest::docDuAn(dir / (c + ".lvr"));
        ASSERT_TRUE(duAn) << lai;
        EXPECT_EQ(lvtest::tenVaCaoDoTai(*duAn, 100), (Tram{{"khongten", "31.25"}})) << lai;
        const Tram t120 = lvtest::tenVaCaoDoTai(*duAn, 120);
        ASSERT_EQ(t120.size(), 1u) << lai;
        EXPECT_NE(t120[0].second, "31.25") << lai;
        // Every station's number is above all those the copied lines and cells carry.
        const std::vector<std::string> moi = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / (c + ".dxf")));
        ASSERT_EQ(moi.size(), static_cast<std::size_t>(duAn->sotracngang)) << lai;
        long nhoNhat = -1;
        for (const std::string& s : moi) nhoNhat = nhoNhat < 0 ? std::stol(s) : std::min(nhoNhat, std::stol(s));
        EXPECT_GT(nhoNhat, lonNhat) << lai;
    }
}

// The record's next number damaged to the last a mark can carry: 0+060
// deleted with xtn (its line stays, carrying its number), two stations typed
// in with ttn. The numbers go on from 1 past every number the drawing
// carries: NEW2 takes none of the lines', and bdtntd gives 0+060's line no
// design of NEW2's; every station and line has a number of its own.
TEST_F(MaTramBanVe, PastTheLastNumberNoNumberTheDrawingCarriesIsGivenAgain) {
    const std::string dau = catTuyen1();
    const lv::cad::Point3d o60 = oTai("a.dxf", 60);
    ASSERT_TRUE(lvtest::suaBanVe(dir / "a.dxf", dir / "d.dxf", [](lv::cad::Database& db) {
        return lvtest::doiMucBanGhi(db, [](lv::cad::ValueList& ds) {
            ds[1] = {lv::cad::code::XString, Str("2147483647")};
        });
    })) << dau;
    const std::string lai = chay(lvtest::kChonTuyen1 + "xtn\n" + chon(o60) + "@ok\n" + ttn("NEW1", 30, "44.444") +
                                     ttn("NEW2", 50, "55.555") + luu("t.dxf") + lvtest::bdtntdLuoiQuocGia(goc, true) +
                                     szq("b.lvr") + luu("b.dxf"),
                                 "d.dxf");
    // After ttn: the stations' numbers are their own, none a line's of another station.
    const std::vector<std::string> t = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "t.dxf"));
    const So soT(t.begin(), t.end());
    EXPECT_EQ(soT.size(), t.size()) << lai;
    EXPECT_EQ(soT.count("0"), 0u) << lai;
    const SoTrenBanVe vachT = soTrenBanVe(dir / "t.dxf", 1);
    EXPECT_EQ(chung(soT, vachT.vach).size(), vachT.vach.size() - 1) << noi(chung(soT, vachT.vach)) << lai;
    // After bdtntd: 0+060 holds no typed design, and each station and line a number of its own.
    const auto b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << lai;
    const Tram t60 = lvtest::tenVaCaoDoTai(*b, 60);
    ASSERT_EQ(t60.size(), 1u) << lai;
    EXPECT_NE(t60[0].second, "55.555") << lai;
    const std::vector<std::string> sau = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "b.dxf"));
    const So soSau(sau.begin(), sau.end());
    EXPECT_EQ(soSau.size(), static_cast<std::size_t>(b->sotracngang)) << lai;
    EXPECT_EQ(soSau.count("0"), 0u) << lai;
    EXPECT_EQ(soTrenBanVe(dir / "b.dxf", 1).vach, soSau) << lai;
}

// Every number set aside (a damaged record: the last number a mark can carry
// next, all below it not believed): the staking at 10 m cut by bdtntd, then a
// station typed with ttn. The first new station takes the last number, the
// others none, and each command names the stations it left without one; the
// old stations keep theirs, and no line carries a number that is not its
// station's.
TEST_F(MaTramBanVe, WhenNoNumberIsLeftTheStationsLeftWithoutOneAreNamed) {
    const std::string dau = catTuyen1();
    const std::vector<std::string> a = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "a.dxf"));
    ASSERT_FALSE(a.empty()) << dau;
    ASSERT_TRUE(lvtest::suaBanVe(dir / "a.dxf", dir / "d.dxf", [](lv::cad::Database& db) {
        return lvtest::doiMucBanGhi(db, [](lv::cad::ValueList& ds) {
            ds[1] = {lv::cad::code::XString, Str("2147483647")};
            lv::cad::ValueList moi;
            for (const lv::cad::TypedValue& v : ds) {
                moi.push_back(v);
                if (v.str() && *v.str() == Str("#NGHI")) moi.emplace_back(lv::cad::code::XString, Str("1-2147483646"));
            }
            ds = std::move(moi);
        });
    })) << dau;
    const std::string lai =
        chay(lvtest::kChonTuyen1 + "psc\n@dialog 103 type 105 10 ok\n" + lvtest::bdtntdLuoiQuocGia(goc, true) +
                 luu("b.dxf") + ttn("NEW", 30, "44.444") + luu("t.dxf"),
             "d.dxf");
    const std::string khongCo = "Không còn số hiệu cọc nào để cấp";
    const std::size_t bao1 = lai.find(khongCo), bao2 = lai.find(khongCo, bao1 + 1);
    ASSERT_NE(bao1, std::string::npos) << lai;
    ASSERT_NE(bao2, std::string::npos) << lai;
    const std::string cuaBdtntd = lai.substr(bao1, lai.find('\n', bao1) - bao1);
    EXPECT_EQ(lai.find(khongCo, bao2 + 1), std::string::npos) << lai;
    EXPECT_NE(lai.substr(bao2, lai.find('\n', bao2) - bao2).find(": NEW Km0+30."), std::string::npos) << lai;

    const lv::cad::ValueList b = lvtest::soCuaBanGhi(dir / "b.dxf");
    const std::vector<std::string> soB = lvtest::soCacTram(b);
    ASSERT_GT(soB.size(), a.size() + 1) << lai;
    So coSo;
    std::size_t khong = 0;
    for (std::size_t e = 0; e < soB.size(); ++e) {
        const std::string ten = "Km" + b[3 + 3 * e].str()->toUtf8() + "+" + b[4 + 3 * e].str()->toUtf8();
        if (soB[e] != "0") {
            EXPECT_TRUE(coSo.insert(soB[e]).second) << soB[e];
            EXPECT_EQ(cuaBdtntd.find(" " + ten + ","), std::string::npos) << ten;
            continue;
        }
        ++khong;
        EXPECT_NE(cuaBdtntd.find(ten), std::string::npos) << ten << "\n" << cuaBdtntd;
    }
    EXPECT_EQ(khong, soB.size() - a.size() - 1) << lai;
    EXPECT_EQ(coSo.count("2147483647"), 1u) << lai;
    for (const std::string& s : a) EXPECT_EQ(coSo.count(s), 1u) << s;
    // A line carries its station's number, or none.
    So vach = soTrenBanVe(dir / "b.dxf", 1).vach;
    vach.erase("");
    EXPECT_EQ(vach, coSo) << lai;

    const std::vector<std::string> soT = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "t.dxf"));
    ASSERT_EQ(soT.size(), soB.size() + 1) << lai;
    EXPECT_EQ(std::count(soT.begin(), soT.end(), "0"), static_cast<std::ptrdiff_t>(khong + 1)) << lai;
}

// Two routes in one drawing: route 2 staked on a straight beside route 1's
// first, over the same chainages, its record made from route 1's when it was
// first chosen; both cut by bdtntd, each with its sheets. No number is both
// routes': not on their lines, their cells or their records. A station typed
// into route 1 afterwards takes none of route 2's either.
TEST_F(MaTramBanVe, EachRoutesStationsTakeNumbersOfTheirOwn) {
    const std::string dau = catTuyen1();
    // Route 2's ground: the survey's spot heights on route 2's terrain layer;
    // its centre line 150 m north of route 1's first straight.
    ASSERT_TRUE(lvtest::suaBanVe(dir / "a.dxf", dir / "h.dxf", [this](lv::cad::Database& db) {
        return lvtest::datTuyen2(db, {goc.x, goc.y + 150}, {goc.x + 250, goc.y + 150}) > 0;
    })) << dau;
    const std::string tuyen2 = "cs\n@dialog 102 select 100 1 ok\ndmb\n" + diem(125, 150) +
                               "@dialog 133 ok\n\npsc\n@dialog 103 type 105 20 ok\n" +
                               "bdtntd\n@ok\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" +
                               diem(605, -60) + "@dialog 142 ok\n" + diem(6000, -3000) + "@dialog 131 ok\n" +
                               diem(6000, -6000) + diem(0, 150) + "@dialog 19005 ok\n" + luu("r.dxf");
    const std::string lai = chay(tuyen2 + lvtest::kChonTuyen1 + ttn("NEW", 30, "44.444") + luu("s.dxf"), "h.dxf");

    const SoTrenBanVe t1 = soTrenBanVe(dir / "r.dxf", 1), t2 = soTrenBanVe(dir / "r.dxf", 2);
    const std::vector<std::string> b1 = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "r.dxf", 1)),
                                   b2 = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "r.dxf", 2));
    ASSERT_GT(t2.vach.size(), 5u) << lai;
    ASSERT_FALSE(t2.o.empty()) << lai;
    ASSERT_EQ(b2.size(), t2.vach.size()) << lai;
    const So r1(b1.begin(), b1.end()), r2(b2.begin(), b2.end());
    EXPECT_EQ(t2.vach, r2) << lai;
    EXPECT_EQ(t1.vach, r1) << lai;
    EXPECT_EQ(chung(t1.vach, t2.vach), So()) << lai;
    EXPECT_EQ(chung(t1.o, t2.o), So()) << lai;
    EXPECT_EQ(chung(r1, r2), So()) << lai;

    const std::vector<std::string> s1 = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "s.dxf", 1));
    ASSERT_EQ(s1.size(), b1.size() + 1) << lai;
    So moi(s1.begin(), s1.end());
    for (const std::string& s : b1) moi.erase(s);
    ASSERT_EQ(moi.size(), 1u) << lai;
    EXPECT_EQ(chung(moi, r2), So()) << lai;
    EXPECT_EQ(chung(moi, t2.o), So()) << lai;

    // The drawing as an earlier build left it: route 2's stations, lines and
    // cells carry route 1's numbers where their chainage texts agree. Route 2
    // chosen and a station typed into it: its stations take numbers of their own.
    const lv::cad::ValueList m1 = lvtest::soCuaBanGhi(dir / "r.dxf", 1), m2 = lvtest::soCuaBanGhi(dir / "r.dxf", 2);
    std::map<std::string, std::string> cuaTuyen1, doi;
    const auto chu = [](const lv::cad::ValueList& ds, std::size_t k) { return ds[k].str()->toUtf8(); };
    for (std::size_t k = 2; k < 2 + 3 * b1.size(); k += 3)
        cuaTuyen1[chu(m1, k + 1) + "+" + chu(m1, k + 2)] = chu(m1, k);
    for (std::size_t k = 2; k < 2 + 3 * b2.size(); k += 3)
        if (const auto t = cuaTuyen1.find(chu(m2, k + 1) + "+" + chu(m2, k + 2)); t != cuaTuyen1.end())
            doi[chu(m2, k)] = t->second;
    ASSERT_GT(doi.size(), 5u) << lai;
    ASSERT_TRUE(lvtest::suaBanVe(dir / "r.dxf", dir / "e.dxf", [&](lv::cad::Database& db) {
        using namespace lv::cad;
        const auto thay = [&](ValueList ds, std::size_t k) {
            if (k < ds.size() && ds[k].str())
                if (const auto t = doi.find(ds[k].str()->toUtf8()); t != doi.end())
                    ds[k] = {code::XString, Str(t->second.c_str())};
            return ds;
        };
        for (const ObjectId id : db.modelSpace()) {
            DbObject* w = nullptr;
            const auto* e = db.peekAs<Entity>(id);
            if (!e || e->layer().units().empty() || e->layer().units().back() != u'2') continue;
            const ValueList m = e->xData(Str("MATRAM")), t = e->xData(Str("LYTRINHTN"));
            if ((m.size() < 2 && t.size() < 4) || db.open(id, OpenMode::Write, w) != Status::Ok) continue;
            if (m.size() >= 2) (void)w->setXData(thay(m, 1));
            if (t.size() >= 4) (void)w->setXData(thay(t, t.size() - 1));
            (void)w->close();
        }
        return lvtest::doiMucBanGhi(
            db,
            [&](ValueList& ds) {
                for (std::size_t k = 2; k < 2 + 3 * b2.size(); k += 3) ds = thay(ds, k);
            },
            2);
    }));
    const std::vector<std::string> e2 = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "e.dxf", 2));
    ASSERT_FALSE(chung(So(e2.begin(), e2.end()), r1).empty());
    const std::string cu =
        chay("cs\n@dialog 102 select 100 1 ok\n" + ttn("NEWB", 30, "44.444") + luu("f.dxf"), "e.dxf");
    const std::vector<std::string> f2 = lvtest::soCacTram(lvtest::soCuaBanGhi(dir / "f.dxf", 2));
    ASSERT_EQ(f2.size(), b2.size() + 1) << cu;
    EXPECT_EQ(chung(So(f2.begin(), f2.end()), r1), So()) << cu;
    EXPECT_EQ(So(f2.begin(), f2.end()).size(), f2.size()) << cu;
}

} // namespace
