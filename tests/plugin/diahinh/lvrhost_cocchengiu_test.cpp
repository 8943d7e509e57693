// The stations a user puts in with cc on the national-grid route, followed
// through psc and bdtntd as an engineer works: each keeps its line, its
// section and its design whatever stands on its point (another cc station, a
// curve's middle), whatever the stations are called (the name box's default
// twice), when the mark psc keeps on its line was left behind by a build that
// does not remove it, and when that mark is damaged. On the worked terrain
// job, a cc station on psc's point takes the design of psc's station when
// the merging of lines on one point erases psc's line, and a curve's main
// point psc draws again keeps the station merged into its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "banghi_matram.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"
#include "tuyen_luoiquocgia_chay.h"

using lv::Str;
using TepDuAn = banvetracngang::TepDuAn;
namespace fs = std::filesystem;

using lvtest::doiMucBanGhi;
using lvtest::dongBao;
using lvtest::kBoThietKe;
using lvtest::kChonTuyen1;
using lvtest::kTenMacDinhCc;
using lvtest::stn;
using lvtest::suaBanVe;
using lvtest::tenVaCaoDoTai;

namespace {

constexpr const char* kLopVach = "LVRVITRICATNGANGTKT1";
const std::string kDoi = "Các trắc ngang sau dời theo cọc của chúng, thiết kế được giữ lại ở lý trình mới: ";
const std::string kGop =
    "Các trắc ngang sau đã nhập vào cọc đứng tại vị trí của chúng, thiết kế của chúng không được giữ lại: ";

// The lines of a saved drawing within 1 mm of p.
std::vector<lvtest::VachLuoi> vachTai(const fs::path& dxf, lv::cad::Point2d p) {
    std::vector<lvtest::VachLuoi> ra;
    for (const auto& v : lvtest::docVachLuoi(dxf, kLopVach))
        if (std::hypot(v.diem.x - p.x, v.diem.y - p.y) < 0.001) ra.push_back(v);
    return ra;
}

// "Km1+205.37", a chainage as the notices name it: two decimals, trailing
// zeros dropped as the sections keep the metres.
std::string km(double c) {
    const int k = static_cast<int>(std::floor(c / 1000 + 1e-9));
    std::string m = lv::format("%.2f", c - 1000.0 * k).toUtf8();
    while (m.back() == '0') m.pop_back();
    if (m.back() == '.') m.pop_back();
    return "Km" + std::to_string(k) + "+" + m;
}

// A point picked on the centre line, to the tenth of a micrometre.
std::string chon(lv::cad::Point2d p) { return lv::format("%.7f,%.7f\n", p.x, p.y).toUtf8(); }

// The mark of application ungDung ("LYTRINHCU" unless given) of the line of
// kind loai at p as saved: its values.
lv::cad::ValueList lyTrinhCuTai(const fs::path& dxf, lv::cad::Point2d p, int loai, const char* ungDung = "LYTRINHCU") {
    using namespace lv::cad;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return {};
    for (const ObjectId id : db->modelSpace()) {
        const auto* pl = db->peekAs<Polyline>(id);
        if (!pl || pl->layer() != Str(kLopVach)) continue;
        const ValueList tn = pl->xData(Str("TRACNGANG"));
        if (tn.size() == 6 && tn[4].str()->toInt() == loai &&
            std::hypot(tn[1].str()->toDouble() - p.x, tn[2].str()->toDouble() - p.y) < 0.001)
            return pl->xData(Str(ungDung));
    }
    return {};
}

// The drawing with the line of kind loai at p given the mark dau (the
// application's name first), as another build or program leaves it: without
// its section's number.
bool datLyTrinhCu(const fs::path& tu, const fs::path& den, lv::cad::Point2d p, int loai, lv::cad::ValueList dau) {
    using namespace lv::cad;
    const auto db = readDxf(Str(tu.string()));
    if (!db) return false;
    (void)db->regApp(Str("LYTRINHCU"));
    int dat = 0;
    for (const ObjectId id : db->modelSpace()) {
        Polyline* pl = nullptr;
        if (db->openAs(id, OpenMode::Write, pl) != Status::Ok) continue;
        const ValueList tn = pl->xData(Str("TRACNGANG"));
        if (pl->layer() == Str(kLopVach) && tn.size() == 6 && tn[4].str()->toInt() == loai &&
            std::hypot(tn[1].str()->toDouble() - p.x, tn[2].str()->toDouble() - p.y) < 0.001) {
            EXPECT_EQ(pl->setXData(dau), Status::Ok);
            EXPECT_EQ(pl->setXData({{code::XAppName, Str("MATRAM")}}), Status::Ok);
            ++dat;
        }
        EXPECT_EQ(pl->close(), Status::Ok);
    }
    return dat == 1 && writeDxf(*db, Str(den.string())) == Status::Ok;
}

class CocChenGiu : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = lvtest::processTempDir() / (std::string("lv_cocchengiu_") + t->name());
        fs::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf", goc, false, true);
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir); }

    lv::cad::Point2d luoi(lvtest::DiemLuoi d) const { return {goc.x + d.x, goc.y + d.y}; }
    // The point of the last straight s metres on from its middle.
    lv::cad::Point2d tren5(double s) const {
        const lvtest::DiemLuoi a = lvtest::kDinhLuoiQuocGia[4], b = lvtest::kDinhLuoiQuocGia[5];
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        const lvtest::DiemLuoi m = lvtest::giuaThangLuoi(5);
        return luoi({m.x + s * (b.x - a.x) / l, m.y + s * (b.y - a.y) / l});
    }
    std::string chay(const std::string& kichBan, const char* banVe) {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }
    std::string bdtntd(bool coTram) const { return lvtest::bdtntdLuoiQuocGia(goc, coTram); }
    // bdtntd ended with Esc at the sheets' start point: the sections are cut,
    // the sheets not drawn again.
    std::string bdtntdKhongVe() const {
        const std::string s = bdtntd(true);
        return s.substr(0, s.find("@dialog 142 ok\n")) + "@dialog 142 ok\n*cancel*\n";
    }
    std::string luu(const char* ten) const { return "SAVEAS " + (dir / ten).string() + "\n"; }
    std::string szq(const char* ten) const { return "szq\n@file " + (dir / ten).string() + "\n"; }

    // The chainage of the line of kind loai at p in a saved drawing.
    double lyTrinhVach(const char* banVe, lv::cad::Point2d p, int loai) const {
        for (const auto& v : vachTai(dir / banVe, p))
            if (v.loai == loai) return v.lytrinh;
        ADD_FAILURE() << "no line of kind " << loai << " at " << p.x << "," << p.y << " in " << banVe;
        return -1;
    }

    lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    fs::path dir;
};

// cc CX and a second cc left with the name box's default, both at 0+131.50,
// and cc CY typed at the chainage of the middle of D3, where psc drew its PG
// line; a level on each of the three. psc stakes the route again: the four
// lines stay, and bdtntd keeps each level on its own station, naming none as
// gone.
TEST_F(CocChenGiu, PscKeepsEveryStationPutInWithCcBesideTheOtherLineOnItsPoint) {
    const lv::cad::Point2d pg = luoi(lvtest::hinhCongLuoi(3).giua);
    const std::string cam = chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + luu("r.dxf"), "khaosat.dxf");
    std::string chuPg;
    for (const auto& v : vachTai(dir / "r.dxf", pg))
        if (v.loai == 5) chuPg = v.chu;
    ASSERT_FALSE(chuPg.empty()) << cam;
    const std::string dau = chay(kChonTuyen1 + "cc\n@dialog 112 type 123 0+131.50 type 125 CX ok\n" +
                                     "cc\n@dialog 112 type 123 0+131.50 ok\ncc\n@dialog 112 type 123 " + chuPg +
                                     " type 125 CY ok\n" + bdtntd(false) + luu("a.dxf"),
                                 "r.dxf");
    ASSERT_EQ(vachTai(dir / "a.dxf", pg).size(), 2u) << dau;
    const double cPg = lyTrinhVach("a.dxf", pg, 5);
    struct Tram {
        double c;
        const char* ten;
        const char* caoDo;
    };
    const Tram muc[] = {{131.5, "CX", "25.50"}, {131.5, kTenMacDinhCc, "26.75"}, {cPg, "CY", "27.25"}};
    std::string go;
    for (const Tram& t : muc) {
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::oCoTen((dir / "a.dxf").string(), t.c, t.ten, o)) << t.ten << "\n" << dau;
        go += stn(o, t.caoDo);
    }

    const std::string lai =
        chay(kChonTuyen1 + go + szq("a.lvr") + "psc\n@dialog 103 ok\n" + luu("p.dxf") + bdtntd(true) + szq("b.lvr"),
             "a.dxf");
    const auto a = lvtest::docDuAn(dir / "a.lvr"), b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(a && b) << lai;
    // The levels were typed where they belong.
    for (const Tram& t : muc) {
        const auto tr = tenVaCaoDoTai(*a, t.c);
        EXPECT_EQ(std::count(tr.begin(), tr.end(), std::pair<std::string, std::string>(t.ten, t.caoDo)), 1)
            << t.ten << "\n"
            << lai;
    }
    // psc left both cc lines at 0+131.50 and the cc line beside its PG line.
    int cc131 = 0;
    for (const auto& v : lvtest::docVachLuoi(dir / "p.dxf", kLopVach)) cc131 += std::abs(v.lytrinh - 131.5) < 1e-6;
    EXPECT_EQ(cc131, 2) << lai;
    std::vector<int> loaiPg;
    for (const auto& v : vachTai(dir / "p.dxf", pg)) loaiPg.push_back(v.loai);
    std::sort(loaiPg.begin(), loaiPg.end());
    EXPECT_EQ(loaiPg, (std::vector<int>{5, 6})) << lai;

    for (const Tram& t : muc) {
        const auto tr = tenVaCaoDoTai(*b, t.c);
        EXPECT_EQ(tr.size(), 2u) << t.ten << "\n" << lai;
        EXPECT_EQ(std::count(tr.begin(), tr.end(), std::pair<std::string, std::string>(t.ten, t.caoDo)), 1)
            << t.ten << "\n"
            << lai;
    }
    EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
}

// Two stations picked with cc on the last straight 5 m apart, both left with
// the name box's default, a level on each; tsdh moves the start 5 m on, so
// the first one's new chainage is the second one's old one. psc and bdtntd:
// each keeps its own level at its new chainage, and both are said to move.
TEST_F(CocChenGiu, TwoStationsOfOneNameKeepTheirDesignsWhenOneTakesTheOthersChainage) {
    const lv::cad::Point2d p1 = tren5(-2.5), p2 = tren5(2.5);
    const std::string cc = "cc\n@dialog 112 check 122 1 ok\n";
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + cc + chon(p1) + cc + chon(p2) + bdtntd(false) + luu("a.dxf"),
             "khaosat.dxf");
    const double c1 = lyTrinhVach("a.dxf", p1, 7), c2 = lyTrinhVach("a.dxf", p2, 7);
    ASSERT_NEAR(c2 - c1, 5.0, 0.006) << dau;
    lv::cad::Point3d o1, o2;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c1, o1)) << dau;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c2, o2)) << dau;

    const std::string lai =
        chay(kChonTuyen1 + stn(o1, "31.25") + stn(o2, "32.50") + szq("a.lvr") +
                 "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n" + bdtntd(true) + szq("b.lvr"),
             "a.dxf");
    const auto a = lvtest::docDuAn(dir / "a.lvr"), b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(a && b) << lai;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    ASSERT_EQ(tenVaCaoDoTai(*a, c1), (Tram{{kTenMacDinhCc, "31.25"}})) << lai;
    ASSERT_EQ(tenVaCaoDoTai(*a, c2), (Tram{{kTenMacDinhCc, "32.50"}})) << lai;
    EXPECT_EQ(tenVaCaoDoTai(*b, c1 + 5), (Tram{{kTenMacDinhCc, "31.25"}})) << lai;
    EXPECT_EQ(tenVaCaoDoTai(*b, c2 + 5), (Tram{{kTenMacDinhCc, "32.50"}})) << lai;
    EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
    const std::string doi = dongBao(lai, kDoi);
    for (const double c : {c1, c2}) {
        const std::string mong = km(c) + " thành " + km(c + 5);
        EXPECT_NE(doi.find(mong), std::string::npos) << mong << "\n" << doi;
    }
}

// psc keeps on a station's line the station the sections knew it by; a
// build whose bdtntd does not take that mark off leaves it behind after the
// sections are cut again. Here: S picked on the last straight with a level,
// tsdh 5 m on, psc, bdtntd; T put in at S's old chainage with a level of its
// own; S's line then carries psc's mark again, as such a build leaves it.
// tsdh 5 m further, psc, bdtntd: S keeps its level, T keeps its own.
TEST_F(CocChenGiu, AMarkLeftBehindAfterTheSectionsWereCutAgainTakesNoOtherStationsDesign) {
    const lv::cad::Point2d p = tren5(0);
    const std::string dau = chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + "cc\n@dialog 112 check 122 1 ok\n" + chon(p) +
                                     bdtntd(false) + luu("a.dxf"),
                                 "khaosat.dxf");
    const double c = lyTrinhVach("a.dxf", p, 7);
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c, o)) << dau;
    const std::string t = lv::format("cc\n@dialog 112 type 123 %d+%.2f ok\n", static_cast<int>(c / 1000),
                                     c - 1000 * static_cast<int>(c / 1000))
                              .toUtf8();
    const std::string lai =
        chay(kChonTuyen1 + stn(o, "41.00") + "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n" +
                 luu("p.dxf") + bdtntd(true) + t + bdtntd(true) + luu("c.dxf"),
             "a.dxf");
    const lv::cad::ValueList dauPsc = lyTrinhCuTai(dir / "p.dxf", p, 7);
    ASSERT_GE(dauPsc.size(), 2u) << "psc kept no station on the line\n" << lai;
    ASSERT_TRUE(lyTrinhCuTai(dir / "c.dxf", p, 7).empty()) << lai;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "c.dxf").string(), c, o)) << lai;
    const std::string muc = chay(kChonTuyen1 + stn(o, "42.00") + luu("d.dxf"), "c.dxf");
    ASSERT_TRUE(datLyTrinhCu(dir / "d.dxf", dir / "e.dxf", p, 7, dauPsc));

    const std::string sau =
        chay(kChonTuyen1 + szq("e.lvr") + "tsdh\n@dialog 109 type 103 0+010 ok\npsc\n@dialog 103 ok\n" + bdtntd(true) +
                 szq("f.lvr"),
             "e.dxf");
    const auto e = lvtest::docDuAn(dir / "e.lvr"), f = lvtest::docDuAn(dir / "f.lvr");
    ASSERT_TRUE(e && f) << sau;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    ASSERT_EQ(tenVaCaoDoTai(*e, c + 5), (Tram{{kTenMacDinhCc, "41.00"}})) << muc;
    ASSERT_EQ(tenVaCaoDoTai(*e, c), (Tram{{kTenMacDinhCc, "42.00"}})) << muc;
    EXPECT_EQ(tenVaCaoDoTai(*f, c + 10), (Tram{{kTenMacDinhCc, "41.00"}})) << sau;
    EXPECT_EQ(tenVaCaoDoTai(*f, c), (Tram{{kTenMacDinhCc, "42.00"}})) << sau;
    EXPECT_EQ(dongBao(sau, kBoThietKe), "") << sau;
}

// A kept station's mark whose values are no chainage, or whose ground mark
// is not one (a damaged drawing, or one another program wrote), is no mark:
// bdtntd cuts the sections again and every design stays on its chainage, the
// station at Km0+000 keeping its own; psc over such a mark writes its own.
TEST_F(CocChenGiu, AMarkThatCannotBeReadIsNoMark) {
    using lv::cad::TypedValue;
    namespace code = lv::cad::code;
    const lv::cad::Point2d p = tren5(0);
    const std::string dau = chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + "cc\n@dialog 112 check 122 1 ok\n" + chon(p) +
                                     bdtntd(false) + luu("a.dxf"),
                                 "khaosat.dxf");
    const double c = lyTrinhVach("a.dxf", p, 7);
    lv::cad::Point3d o, o0;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c, o)) << dau;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), 0, o0)) << dau;
    const std::string muc = chay(kChonTuyen1 + stn(o, "43.00") + stn(o0, "44.00") + luu("b.dxf"), "a.dxf");

    const auto chu = [](const char* s) { return TypedValue(code::XString, Str(s)); };
    const TypedValue ten(code::XAppName, Str("LYTRINHCU"));
    struct Ca {
        const char* ten;
        lv::cad::ValueList dau;
        bool psc; // psc stakes the route 5 m on before bdtntd
    };
    const Ca bang[] = {
        {"nan", {ten, chu("nan")}, false},
        {"inf", {ten, chu("inf")}, false},
        {"letters", {ten, chu("abc")}, false},
        {"empty", {ten, chu("")}, false},
        {"a real where the text belongs", {ten, TypedValue(code::XReal, 131.5)}, false},
        {"an integer where the text belongs", {ten, TypedValue(code::XInt16, std::int16_t{0})}, false},
        {"a ground mark that is none", {ten, chu("0+000"), chu("not-a-ground-mark")}, false},
        {"nan, then psc 5 m on", {ten, chu("nan")}, true},
    };
    using Tram = std::vector<std::pair<std::string, std::string>>;
    for (const Ca& k : bang) {
        SCOPED_TRACE(k.ten);
        ASSERT_TRUE(datLyTrinhCu(dir / "b.dxf", dir / "e.dxf", p, 7, k.dau));
        const std::string sau =
            chay(kChonTuyen1 + (k.psc ? "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n" : "") +
                     bdtntd(true) + szq("f.lvr"),
                 "e.dxf");
        const auto f = lvtest::docDuAn(dir / "f.lvr");
        ASSERT_TRUE(f) << sau;
        const double dich = k.psc ? 5 : 0;
        EXPECT_EQ(tenVaCaoDoTai(*f, c + dich), (Tram{{kTenMacDinhCc, "43.00"}})) << muc << sau;
        EXPECT_EQ(dongBao(sau, kDoi).find("Km0+0"), std::string::npos) << sau;
        if (k.psc) {
            // The station at Km0+000 is off the route now that it starts at 0+005.
            EXPECT_EQ(dongBao(sau, kBoThietKe).find(km(c)), std::string::npos) << sau;
            EXPECT_NE(dongBao(sau, kDoi).find(km(c) + " thành " + km(c + 5)), std::string::npos) << sau;
            continue;
        }
        const Tram dau0 = tenVaCaoDoTai(*f, 0);
        ASSERT_EQ(dau0.size(), 1u) << sau;
        EXPECT_EQ(dau0[0].second, "44.00") << sau;
        EXPECT_EQ(dongBao(sau, kBoThietKe), "") << sau;
        EXPECT_EQ(dongBao(sau, kDoi), "") << sau;
    }
}

// A station is known by its number, not by its ground: CX picked on the last
// straight, a default-named cc on the straight before it and the PG of D3,
// each with a level; tsdh moves the start 5 m on, psc stakes again, and ncdtn
// raises every station's ground 0.10 m before bdtntd cuts the sections
// again: each keeps its level at its new chainage, none is named as gone.
TEST_F(CocChenGiu, AGroundEditBetweenPscAndBdtntdKeepsEveryKeptDesign) {
    const lv::cad::Point2d p1 = tren5(0), p2 = tren5(-40), pg = luoi(lvtest::hinhCongLuoi(3).giua);
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + "cc\n@dialog 112 check 122 1 type 125 CX ok\n" + chon(p1) +
                 "cc\n@dialog 112 check 122 1 ok\n" + chon(p2) + bdtntd(false) + luu("a.dxf"),
             "khaosat.dxf");
    const double c1 = lyTrinhVach("a.dxf", p1, 6), c2 = lyTrinhVach("a.dxf", p2, 7), c3 = lyTrinhVach("a.dxf", pg, 5);
    lv::cad::Point3d o1, o2, o3;
    ASSERT_TRUE(lvtest::oCoTen((dir / "a.dxf").string(), c1, "CX", o1)) << dau;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c2, o2)) << dau;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c3, o3)) << dau;
    const std::string lai =
        chay(kChonTuyen1 + stn(o1, "111.11") + stn(o2, "112.22") + stn(o3, "113.33") + szq("a.lvr") +
                 "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\n" + "ncdtn\n@dialog 106 type 114 0.1 ok\n" +
                 szq("n.lvr") + bdtntd(true) + szq("b.lvr"),
             "a.dxf");
    const auto a = lvtest::docDuAn(dir / "a.lvr"), n = lvtest::docDuAn(dir / "n.lvr"),
               b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(a && n && b) << lai;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    ASSERT_EQ(tenVaCaoDoTai(*a, c1), (Tram{{"CX", "111.11"}})) << lai;
    ASSERT_EQ(tenVaCaoDoTai(*a, c2), (Tram{{kTenMacDinhCc, "112.22"}})) << lai;
    ASSERT_EQ(tenVaCaoDoTai(*a, c3).size(), 1u) << lai;
    EXPECT_EQ(tenVaCaoDoTai(*a, c3)[0].second, "113.33") << lai;
    // ncdtn did raise the ground it was given.
    for (int i = 1; i <= n->sotracngang; ++i)
        EXPECT_NE(n->tunhien[static_cast<std::size_t>(i)], a->tunhien[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(tenVaCaoDoTai(*b, c1 + 5), (Tram{{"CX", "111.11"}})) << lai;
    EXPECT_EQ(tenVaCaoDoTai(*b, c2 + 5), (Tram{{kTenMacDinhCc, "112.22"}})) << lai;
    const Tram pg5 = tenVaCaoDoTai(*b, c3 + 5);
    ASSERT_EQ(pg5.size(), 1u) << lai;
    EXPECT_EQ(pg5[0].second, "113.33") << lai;
    EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
}

// A sheet edits the station it was drawn for: psc's station at 0+100 with
// its sheet drawn; cc CONG1 typed at 0+100, bdtntd ended with Esc at the
// sheets' start point (the sections cut, the sheets not drawn again); stn on
// the old 0+100 cell types its level into psc's station, not into CONG1,
// and xtn there deletes psc's station.
TEST_F(CocChenGiu, ASheetDrawnBeforeAStationOfItsChainageWasPutInEditsItsOwn) {
    const std::string dau = chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + bdtntd(false) + luu("a.dxf"), "khaosat.dxf");
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), 100, o)) << dau;
    const std::string lai = chay(kChonTuyen1 + "cc\n@dialog 112 type 123 0+100 type 125 CONG1 ok\n" + bdtntdKhongVe() +
                                     stn(o, "77.75") + szq("b.lvr"),
                                 "a.dxf");
    const auto b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << lai;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    Tram tai100 = tenVaCaoDoTai(*b, 100);
    std::sort(tai100.begin(), tai100.end());
    EXPECT_EQ(tai100, (Tram{{"CONG1", ""}, {"khongten", "77.75"}})) << lai;

    // xtn on that cell deletes psc's station, not CONG1.
    const std::string xoa = chay(kChonTuyen1 + "cc\n@dialog 112 type 123 0+100 type 125 CONG1 ok\n" + bdtntdKhongVe() +
                                     "xtn\n" + lv::format("%.4f,%.4f\n", o.x, o.y).toUtf8() + "@ok\n" + szq("x.lvr"),
                                 "a.dxf");
    const auto x = lvtest::docDuAn(dir / "x.lvr");
    ASSERT_TRUE(x) << xoa;
    EXPECT_EQ(tenVaCaoDoTai(*x, 100), (Tram{{"CONG1", ""}})) << xoa;
}

// A station renamed by dtc keeps its design when a newcomer takes its old
// name: CX and a default-named cc at 0+131.50, a level on the default-named
// one; dtc names it (its section keeps the default name until bdtntd cuts
// the sections again); a third cc at 0+131.50 with the default name; bdtntd:
// the level stays on the renamed station, the newcomer has none.
TEST_F(CocChenGiu, ARenamedStationsDesignStaysWithItWhenANewcomerTakesItsOldName) {
    const std::string cc = "cc\n@dialog 112 type 123 0+131.50 ok\n";
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + "cc\n@dialog 112 type 123 0+131.50 type 125 CX ok\n" + cc +
                 bdtntd(false) + luu("a.dxf"),
             "khaosat.dxf");
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::oCoTen((dir / "a.dxf").string(), 131.5, kTenMacDinhCc, o)) << dau;
    const std::string lai =
        chay(kChonTuyen1 + stn(o, "22.25") + "dtc\n@dialog 139 ok\n" + szq("d.lvr") + cc + bdtntd(true) + szq("b.lvr"),
             "a.dxf");
    const auto d = lvtest::docDuAn(dir / "d.lvr"), b = lvtest::docDuAn(dir / "b.lvr");
    ASSERT_TRUE(d && b) << lai;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    Tram truoc = tenVaCaoDoTai(*d, 131.5);
    std::sort(truoc.begin(), truoc.end());
    ASSERT_EQ(truoc, (Tram{{"CX", ""}, {kTenMacDinhCc, "22.25"}})) << lai;
    Tram sau = tenVaCaoDoTai(*b, 131.5);
    ASSERT_EQ(sau.size(), 3u) << lai;
    // The renamed station is the one dtc named: neither CX nor the default.
    std::string moiTen;
    for (const auto& [ten, caoDo] : sau)
        if (ten != "CX" && ten != kTenMacDinhCc) moiTen = ten;
    ASSERT_FALSE(moiTen.empty()) << lai;
    std::sort(sau.begin(), sau.end());
    Tram mong{{"CX", ""}, {kTenMacDinhCc, ""}, {moiTen, "22.25"}};
    std::sort(mong.begin(), mong.end());
    EXPECT_EQ(sau, mong) << lai;
    EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
}

// psc names every line of the last staking it erased: those in its range
// and the ordinary line that a cc station typed on its point replaced.
TEST_F(CocChenGiu, PscCountsEveryLineOfTheLastStakingItErased) {
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + "cc\n@dialog 112 type 123 0+140 type 125 K1 ok\n" + luu("a.dxf"),
             "khaosat.dxf");
    int cuaPsc = 0, tai140 = 0;
    for (const auto& v : lvtest::docVachLuoi(dir / "a.dxf", kLopVach)) {
        cuaPsc += v.loai != 6 && v.loai != 7;
        tai140 += std::abs(v.lytrinh - 140) < 1e-6;
    }
    ASSERT_EQ(tai140, 2) << dau;
    const std::string lai = chay(kChonTuyen1 + "psc\n@dialog 103 ok\n", "a.dxf");
    EXPECT_NE(lai.find(lv::format(u"Đã xóa %d vạch trắc ngang của lần cắm cọc trước", cuaPsc).toUtf8()),
              std::string::npos)
        << cuaPsc << "\n"
        << dongBao(lai, "Đã xóa");
}

// The number item of the record's entry at Km0+m.
std::size_t mucSoCua(const lv::cad::ValueList& ds, double m) {
    for (std::size_t k = 2; k + 2 < ds.size() && ds[k].str() && !ds[k].str()->units().starts_with(u"#"); k += 3)
        if (ds[k + 1].str() && ds[k + 2].str() && ds[k + 1].str()->toInt() == 0 && ds[k + 2].str()->toDouble() == m)
            return k;
    return 0;
}

// A number is believed only where it surely is its station's: the worked
// route with a level on every station; the numbers the drawing holds then
// damaged as another program leaves them (a line's number past any a route
// gives, the record's next number so, the record's list taken off while the
// lines keep theirs, 0+000's entry given 0+080's number). Two stations put
// in with cc, then bdtntd: every station keeps its own level, no number is
// given twice, none is named as gone.
TEST_F(CocChenGiu, ADamagedNumberGivesNoNumberTwiceAndMovesNoDesign) {
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + bdtntd(false) + szq("a.lvr") + luu("a.dxf"), "khaosat.dxf");
    const auto a = lvtest::docDuAn(dir / "a.lvr");
    ASSERT_TRUE(a) << dau;
    std::string go;
    std::vector<std::pair<double, std::string>> caoDo;
    for (int i = 1; i <= a->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double c = lvtest::lytrinhCua(a->lytrinhkm[k], a->lytrinhm[k]);
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), c, o)) << c;
        caoDo.emplace_back(c, lv::format("%d.25", 100 + i).toUtf8());
        go += stn(o, caoDo.back().second);
    }
    const std::string muc = chay(kChonTuyen1 + go + luu("l.dxf"), "a.dxf");

    using Doi = std::function<bool(lv::cad::Database&)>;
    const auto vachCuoi = [](lv::cad::Database& db) {
        using namespace lv::cad;
        ObjectId cuoi;
        for (const ObjectId id : db.modelSpace())
            if (const auto* pl = db.peekAs<Polyline>(id); pl && pl->layer() == Str(kLopVach)) cuoi = id;
        DbObject* w = nullptr;
        if (db.open(cuoi, OpenMode::Write, w) != Status::Ok) return false;
        const Status s = w->setXData({{code::XAppName, Str("MATRAM")}, {code::XString, Str("4294967295")}});
        return w->close() == Status::Ok && s == Status::Ok;
    };
    const struct {
        const char* ten;
        Doi doi;
        std::string truoc; // what runs before bdtntd
    } bang[] = {
        {"a line's number past any a route gives", vachCuoi, ""},
        {"the record's next number so",
         [](lv::cad::Database& db) {
             return doiMucBanGhi(db, [](lv::cad::ValueList& ds) {
                 ds[1] = {lv::cad::code::XString, Str("4294967295")};
             });
         },
         ""},
        {"the record's list taken off",
         [](lv::cad::Database& db) { return doiMucBanGhi(db, [](lv::cad::ValueList& ds) { ds.resize(1); }); },
         "psc\n@dialog 103 ok\n"},
        {"0+000's entry given 0+080's number",
         [](lv::cad::Database& db) {
             return doiMucBanGhi(db, [](lv::cad::ValueList& ds) {
                 const std::size_t o0 = mucSoCua(ds, 0), o80 = mucSoCua(ds, 80);
                 if (o0 != 0 && o80 != 0) ds[o0] = ds[o80];
             });
         },
         ""},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        ASSERT_TRUE(suaBanVe(dir / "l.dxf", dir / "d.dxf", c.doi));
        // Two stations put in, which take new numbers.
        const std::string lai =
            chay(kChonTuyen1 + c.truoc + "cc\n@dialog 112 type 123 0+131.50 type 125 CX ok\n" +
                     "cc\n@dialog 112 type 123 0+151.50 type 125 CY ok\n" + bdtntd(true) + szq("b.lvr") + luu("b.dxf"),
                 "d.dxf");
        const auto b = lvtest::docDuAn(dir / "b.lvr");
        ASSERT_TRUE(b) << muc << lai;
        for (const auto& [ch, cd] : caoDo) {
            const auto tr = tenVaCaoDoTai(*b, ch);
            ASSERT_EQ(tr.size(), 1u) << ch << "\n" << lai;
            EXPECT_EQ(tr[0].second, cd) << ch << "\n" << lai;
        }
        EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
        // Every station of the saved record and every line a number of its own.
        const auto db = lv::cad::readDxf(Str((dir / "b.dxf").string()));
        ASSERT_TRUE(db);
        const lv::cad::DbObject* o = lvtest::banGhiMaTram(*db);
        ASSERT_TRUE(o);
        const lv::cad::ValueList ds = o->xData(Str("MATRAM"));
        std::set<std::string> so;
        const auto chu = [](const lv::cad::ValueList& l, std::size_t k) {
            return k < l.size() && l[k].str() ? l[k].str()->toUtf8() : std::string();
        };
        for (int i = 1; i <= b->sotracngang; ++i) so.insert(chu(ds, static_cast<std::size_t>(3 * i - 1)));
        EXPECT_EQ(so.size(), static_cast<std::size_t>(b->sotracngang));
        EXPECT_EQ(so.count("0"), 0u);
        std::set<std::string> cuaVach;
        int soVach = 0;
        for (const lv::cad::ObjectId id : db->modelSpace())
            if (const auto* pl = db->peekAs<lv::cad::Polyline>(id); pl && pl->layer() == Str(kLopVach)) {
                ++soVach;
                const lv::cad::ValueList m = pl->xData(Str("MATRAM"));
                cuaVach.insert(chu(m, 1));
            }
        EXPECT_EQ(cuaVach, so);
        EXPECT_EQ(soVach, b->sotracngang);
    }
}

// The project read back: szq, then opzq of the same file, or of the file the
// desktop program saved from it, with the sheets not drawn again (Esc at
// their start point): every sheet drawn before still edits its station.
TEST_F(CocChenGiu, TheProjectReadBackKeepsEverySheetItsStation) {
    const std::string dau =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + bdtntd(false) + szq("a.lvr") + luu("a.dxf"), "khaosat.dxf");
    lv::cad::Point3d o100, o200;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), 100, o100)) << dau;
    ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), 200, o200)) << dau;
    const fs::path kichBan = dir / "desktop.txt";
    std::ofstream(kichBan) << "file " << (dir / "d.lvr").string() << "\ncommand 57604\n";
    const std::string desktop = "QT_QPA_PLATFORM=offscreen " + std::string(LV_DESKTOP_PROGRAM) + " --script " +
                                kichBan.string() + " " + (dir / "a.lvr").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(desktop.c_str()), 0);
    for (const char* duAn : {"a.lvr", "d.lvr"}) {
        SCOPED_TRACE(duAn);
        const std::string lai =
            chay(kChonTuyen1 + "opzq\n@file " + (dir / duAn).string() + "\n@dialog 142 ok\n*cancel*\n" +
                     stn(o100, "31.25") + stn(o200, "32.50") + szq("b.lvr"),
                 "a.dxf");
        EXPECT_EQ(lai.find("Khong thuoc cat ngang"), std::string::npos) << lai;
        const auto b = lvtest::docDuAn(dir / "b.lvr");
        ASSERT_TRUE(b) << lai;
        using Tram = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(tenVaCaoDoTai(*b, 100), (Tram{{"khongten", "31.25"}})) << lai;
        EXPECT_EQ(tenVaCaoDoTai(*b, 200), (Tram{{"khongten", "32.50"}})) << lai;
    }
    // A project of other stations: the sheets of those it replaced name none, and say why.
    const std::string khac = chay(kChonTuyen1 + "opzq\n@file " + std::string(LV_SOURCE_DIR) +
                                      "/examples/sample.lvr\n@dialog 142 ok\n*cancel*\nstn\n" +
                                      lv::format("%.4f,%.4f\n", o100.x, o100.y).toUtf8(),
                                  "a.dxf");
    EXPECT_NE(khac.find("Khong thuoc cat ngang"), std::string::npos) << khac;
    EXPECT_NE(khac.find("vẽ trước khi đọc dự án đang có trong bản vẽ"), std::string::npos) << khac;
}

// The worked terrain job with cc C1 typed where psc drew a station (Km0+100,
// and the route's start), both cut by bdtntd, and a level typed on psc's
// station's sheet. The merging of lines on one point (dtc, psc) erases psc's
// line beside C1's: bdtntd gives C1 that level and names no design as gone.
// Where C1 holds a level of its own, it keeps it and bdtntd names psc's as
// merged into C1.
TEST(CocChenGopKhaoSat, TheStationLeftOnAPointTakesTheDesignOfALineMergedIntoIt) {
    struct Ca {
        const char* ten;
        int c;
        const char* lenh;    // the command that merges the lines
        const char* caoDoCc; // a level typed on C1 too, or none
    };
    const Ca bang[] = {
        {"dtc at Km0+100", 100, "dtc\n@dialog 139 ok\n", nullptr},
        {"dtc at the route's start", 0, "dtc\n@dialog 139 ok\n", nullptr},
        {"psc at Km0+100", 100, "psc\n@dialog 103 ok\n", nullptr},
        {"both hold a level", 100, "dtc\n@dialog 139 ok\n", "41.11"},
        {"both hold a level, psc", 100, "psc\n@dialog 103 ok\n", "41.11"},
    };
    const fs::path dir = lvtest::processTempDir() / "lv_cocchengop";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    using Tram = std::vector<std::pair<std::string, std::string>>;
    for (const Ca& k : bang) {
        SCOPED_TRACE(k.ten);
        const std::string dau = lvtest::chayLvrhost(
            lvtest::kDungTuyenKhaoSat + lv::format("cc\n@dialog 112 type 123 0+%03d type 125 C1 ok\n", k.c).toUtf8() +
                lvtest::bdtntdKhaoSat(20) + "SAVEAS " + tep("a.dxf") + "\n",
            tep("khaosat.dxf"));
        lv::cad::Point3d oPsc, oCc;
        ASSERT_TRUE(lvtest::diemTrenO(tep("a.dxf"), k.c, oPsc, "khongten")) << dau;
        ASSERT_TRUE(lvtest::oCoTen(tep("a.dxf"), k.c, "C1", oCc)) << dau;
        lv::cad::Point2d p;
        for (const auto& v : lvtest::docVachLuoi(dir / "a.dxf", kLopVach))
            if (v.loai == 6) p = v.diem;
        ASSERT_EQ(vachTai(dir / "a.dxf", p).size(), 2u) << dau;

        const std::string lai = lvtest::chayLvrhost(
            kChonTuyen1 + stn(oPsc, "39.99") + (k.caoDoCc ? stn(oCc, k.caoDoCc) : "") + "szq\n@file " + tep("b.lvr") +
                "\n" + k.lenh + "SAVEAS " + tep("g.dxf") + "\n" + lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " +
                tep("c.lvr") + "\nSAVEAS " + tep("c.dxf") + "\n",
            tep("a.dxf"));
        const auto b = lvtest::docDuAn(dir / "b.lvr"), c = lvtest::docDuAn(dir / "c.lvr");
        ASSERT_TRUE(b && c) << lai;
        Tram truoc = tenVaCaoDoTai(*b, k.c);
        std::sort(truoc.begin(), truoc.end());
        ASSERT_EQ(truoc, (Tram{{"C1", k.caoDoCc ? k.caoDoCc : ""}, {"khongten", "39.99"}})) << lai;
        ASSERT_EQ(vachTai(dir / "g.dxf", p).size(), 1u) << lai;
        EXPECT_EQ(tenVaCaoDoTai(*c, k.c), (Tram{{"C1", k.caoDoCc ? k.caoDoCc : "39.99"}})) << lai;
        EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
        const std::string gop = dongBao(lai, kGop);
        if (k.caoDoCc) EXPECT_EQ(gop, kGop + km(k.c) + " (vào C1 " + km(k.c) + ").") << lai;
        else EXPECT_EQ(gop, "") << lai;
        // The merge left its mark on C1's line, and bdtntd spent it.
        EXPECT_FALSE(lyTrinhCuTai(dir / "g.dxf", p, 6, "MATRAMGOP").empty()) << lai;
        EXPECT_TRUE(lyTrinhCuTai(dir / "c.dxf", p, 6, "MATRAMGOP").empty()) << lai;
    }
    fs::remove_all(dir);
}

// An ordinary line X1 on D1's middle beside psc's PG line, as a drawing may
// hold it, both cut by bdtntd and a level typed on X1. psc merges the lines and draws the PG line again: it keeps the
// number merged into it, and bdtntd gives the station at PG the level.
TEST(CocChenGopKhaoSat, PscKeepsTheNumbersMergedIntoAMainPointItDrawsAgain) {
    using namespace lv::cad;
    const fs::path dir = lvtest::processTempDir() / "lv_cocchengop_pg";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    const std::string dau =
        lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + "SAVEAS " + tep("a.dxf") + "\n", tep("khaosat.dxf"));
    const lvtest::VachLuoi* pg = nullptr;
    const auto vach = lvtest::docVachLuoi(dir / "a.dxf", kLopVach);
    for (const auto& v : vach)
        if (v.loai == 5 && (!pg || v.lytrinh < pg->lytrinh)) pg = &v;
    ASSERT_TRUE(pg) << dau;
    {
        const auto db = readDxf(Str(tep("a.dxf")));
        ASSERT_TRUE(db);
        auto pl = std::make_unique<Polyline>();
        pl->addVertexAt(0, pg->dau);
        pl->addVertexAt(1, pg->cuoi);
        (void)pl->setLayer(Str(kLopVach));
        const auto chu = [](const std::string& t) { return TypedValue(code::XString, Str(t.c_str())); };
        ASSERT_EQ(pl->setXData({{code::XAppName, Str("TRACNGANG")},
                                chu(lv::format("%.6f", pg->diem.x).toUtf8()),
                                chu(lv::format("%.6f", pg->diem.y).toUtf8()),
                                chu(pg->chu),
                                chu("-1"),
                                chu("X1")}),
                  Status::Ok);
        ASSERT_EQ(db->appendEntity(std::move(pl)), Status::Ok);
        ASSERT_EQ(writeDxf(*db, Str(tep("b.dxf"))), Status::Ok);
    }
    const std::string cat =
        lvtest::chayLvrhost(kChonTuyen1 + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + tep("c.dxf") + "\n", tep("b.dxf"));
    ASSERT_EQ(vachTai(dir / "c.dxf", pg->diem).size(), 2u) << cat;
    Point3d o;
    ASSERT_TRUE(lvtest::oCoTen(tep("c.dxf"), pg->lytrinh, "X1", o)) << cat;

    const std::string lai =
        lvtest::chayLvrhost(kChonTuyen1 + stn(o, "39.99") + "szq\n@file " + tep("c.lvr") + "\npsc\n@dialog 103 ok\n" +
                                lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("d.lvr") + "\n",
                            tep("c.dxf"));
    const auto c = lvtest::docDuAn(dir / "c.lvr"), d = lvtest::docDuAn(dir / "d.lvr");
    ASSERT_TRUE(c && d) << lai;
    using Tram = std::vector<std::pair<std::string, std::string>>;
    const Tram truoc = tenVaCaoDoTai(*c, pg->lytrinh), sau = tenVaCaoDoTai(*d, pg->lytrinh);
    ASSERT_EQ(std::count(truoc.begin(), truoc.end(), Tram::value_type("X1", "39.99")), 1) << lai;
    ASSERT_EQ(truoc.size(), 2u) << lai;
    ASSERT_EQ(sau.size(), 1u) << lai;
    EXPECT_EQ(sau[0].second, "39.99") << lai;
    EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
    fs::remove_all(dir);
}

// The line whose data names the point p: the values of its mark of
// application ungDung, and the mark replaced by ds (its name first) where ds
// is given.
lv::cad::ValueList dauVach(lv::cad::Database& db, lv::cad::Point2d p, const char* ungDung,
                           const lv::cad::ValueList* ds = nullptr) {
    using namespace lv::cad;
    for (const ObjectId id : db.modelSpace()) {
        const auto* pl = db.peekAs<Polyline>(id);
        if (!pl || pl->layer() != Str(kLopVach)) continue;
        const ValueList tn = pl->xData(Str("TRACNGANG"));
        if (tn.size() != 6 || std::hypot(tn[1].str()->toDouble() - p.x, tn[2].str()->toDouble() - p.y) > 0.001)
            continue;
        const ValueList cu = pl->xData(Str(ungDung));
        if (ds) {
            (void)db.regApp(Str(ungDung));
            DbObject* w = nullptr;
            if (db.open(id, OpenMode::Write, w) != Status::Ok) return {};
            const Status st = w->setXData(*ds);
            if (w->close() != Status::Ok || st != Status::Ok) return {};
        }
        return cu;
    }
    return {};
}

// The worked terrain job cut, a level on the station at Km0+100. The line of
// Km0+120 then says the station of Km0+100 was merged into it, as a mark left
// behind or forged says it, while the line of Km0+100 stands with a number
// that cannot be read, or one the route never gave. bdtntd: the station of
// Km0+100 keeps its level, that of Km0+120 takes none, no design is named as
// dropped or merged, and the mark goes, as one whose number cannot be read
// does.
TEST(CocChenGopKhaoSat, AMergedNumberOfAStationWhoseLineStandsMovesNoDesign) {
    using namespace lv::cad;
    const fs::path dir = lvtest::processTempDir() / "lv_cocchengop_dung";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    const std::string dau = lvtest::chayLvrhost(
        lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + tep("a.dxf") + "\n", tep("khaosat.dxf"));
    Point3d o;
    ASSERT_TRUE(lvtest::diemTrenO(tep("a.dxf"), 100, o)) << dau;
    const std::string muc =
        lvtest::chayLvrhost(kChonTuyen1 + stn(o, "39.99") + "SAVEAS " + tep("l.dxf") + "\n", tep("a.dxf"));
    const Point2d p100{100, 0}, p120{120, 0};
    const auto chu = [](const char* t) { return TypedValue(code::XString, Str(t)); };
    const struct {
        const char* ten;
        const char* so; // what the line of Km0+100 holds for its number
    } bang[] = {{"a number that cannot be read", "zz"}, {"a number the route never gave", "99999"}};
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        ASSERT_TRUE(suaBanVe(dir / "l.dxf", dir / "d.dxf", [&](Database& db) {
            const ValueList so = dauVach(db, p100, "MATRAM");
            if (so.size() != 2 || !so[1].str()) return false;
            const ValueList gop{{code::XAppName, Str("MATRAMGOP")}, so[1]};
            if (dauVach(db, p120, "MATRAMGOP", &gop).size() != 0) return false;
            const ValueList hong{{code::XAppName, Str("MATRAM")}, chu(c.so)};
            return dauVach(db, p100, "MATRAM", &hong).size() == 2;
        }));
        const std::string lai = lvtest::chayLvrhost(kChonTuyen1 + lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " +
                                                        tep("c.lvr") + "\nSAVEAS " + tep("c.dxf") + "\n",
                                                    tep("d.dxf"));
        const auto b = lvtest::docDuAn(dir / "c.lvr");
        ASSERT_TRUE(b) << muc << lai;
        using Tram = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(tenVaCaoDoTai(*b, 100), (Tram{{"khongten", "39.99"}})) << lai;
        EXPECT_EQ(tenVaCaoDoTai(*b, 120), (Tram{{"khongten", ""}})) << lai;
        EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
        EXPECT_EQ(dongBao(lai, kGop), "") << lai;
        const auto db = readDxf(Str(tep("c.dxf")));
        ASSERT_TRUE(db);
        EXPECT_TRUE(dauVach(*db, p120, "MATRAMGOP").empty());
    }

    // A mark whose number cannot be read is no mark: bdtntd removes it.
    ASSERT_TRUE(suaBanVe(dir / "l.dxf", dir / "d.dxf", [&](Database& db) {
        const ValueList gop{{code::XAppName, Str("MATRAMGOP")}, chu("zz")};
        return dauVach(db, p120, "MATRAMGOP", &gop).empty();
    }));
    const std::string lai = lvtest::chayLvrhost(
        kChonTuyen1 + lvtest::bdtntdKhaoSat(20, true) + "SAVEAS " + tep("c.dxf") + "\n", tep("d.dxf"));
    const auto db = readDxf(Str(tep("c.dxf")));
    ASSERT_TRUE(db);
    EXPECT_TRUE(dauVach(*db, p120, "MATRAMGOP").empty()) << lai;
    fs::remove_all(dir);
}

// The worked terrain job with CX and CY picked on the first straight, cut,
// and a level typed on CX. CY's line and D1's middle then say CX was merged
// into them, as a mark left behind or forged says it, while CX's line stands
// with its number, with one that cannot be read or with one the route never
// gave. tsdh moves the start 5 m on, psc stakes again (it keeps CX's line and
// draws D1's middle again with the mark) and bdtntd cuts the sections: CX
// keeps its level at its new chainage and is named as moved with it, CY and
// D1's middle take none, nothing is named as dropped or merged.
TEST(CocChenGopKhaoSat, AMergedNumberOfAStationWhoseLineStandsMovesNoDesignThroughAStaking) {
    using namespace lv::cad;
    const fs::path dir = lvtest::processTempDir() / "lv_cocchengop_camlai";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    const Point2d pCx{137.3, 0}, pCy{177.3, 0};
    const std::string dau =
        lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 check 122 1 type 125 CX ok\n" + chon(pCx) +
                                "cc\n@dialog 112 check 122 1 type 125 CY ok\n" + chon(pCy) + lvtest::bdtntdKhaoSat(20) +
                                "SAVEAS " + tep("a.dxf") + "\n",
                            tep("khaosat.dxf"));
    Point3d o;
    ASSERT_TRUE(lvtest::oCoTen(tep("a.dxf"), 137.3, "CX", o)) << dau;
    const lvtest::VachLuoi* pg = nullptr;
    const auto vach = lvtest::docVachLuoi(dir / "a.dxf", kLopVach);
    for (const auto& v : vach)
        if (v.loai == 5 && (!pg || v.lytrinh < pg->lytrinh)) pg = &v;
    ASSERT_TRUE(pg) << dau;
    const std::string muc =
        lvtest::chayLvrhost(kChonTuyen1 + stn(o, "41.11") + "SAVEAS " + tep("l.dxf") + "\n", tep("a.dxf"));
    const auto chu = [](const char* t) { return TypedValue(code::XString, Str(t)); };
    const struct {
        const char* ten;
        const char* so; // what CX's line holds for its number; its own where none
    } bang[] = {{"its own number", nullptr},
                {"a number that cannot be read", "zz"},
                {"a number the route never gave", "99999"}};
    using Tram = std::vector<std::pair<std::string, std::string>>;
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        ASSERT_TRUE(suaBanVe(dir / "l.dxf", dir / "d.dxf", [&](Database& db) {
            const ValueList so = dauVach(db, pCx, "MATRAM");
            if (so.size() != 2 || !so[1].str()) return false;
            const ValueList gop{{code::XAppName, Str("MATRAMGOP")}, so[1]};
            if (!dauVach(db, pCy, "MATRAMGOP", &gop).empty() || !dauVach(db, pg->diem, "MATRAMGOP", &gop).empty())
                return false;
            const ValueList hong{{code::XAppName, Str("MATRAM")}, chu(c.so)};
            return !c.so || dauVach(db, pCx, "MATRAM", &hong).size() == 2;
        }));
        const std::string lai = lvtest::chayLvrhost(
            kChonTuyen1 + "tsdh\n@dialog 109 type 103 0+005 ok\npsc\n@dialog 103 ok\nSAVEAS " + tep("p.dxf") + "\n" +
                lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("c.lvr") + "\nSAVEAS " + tep("c.dxf") + "\n",
            tep("d.dxf"));
        const auto b = lvtest::docDuAn(dir / "c.lvr");
        ASSERT_TRUE(b) << muc << lai;
        // The staking kept the marks on both lines.
        const auto p = readDxf(Str(tep("p.dxf")));
        ASSERT_TRUE(p);
        ASSERT_FALSE(dauVach(*p, pCy, "MATRAMGOP").empty()) << lai;
        ASSERT_FALSE(dauVach(*p, pg->diem, "MATRAMGOP").empty()) << lai;
        EXPECT_EQ(tenVaCaoDoTai(*b, 142.3), (Tram{{"CX", "41.11"}})) << lai;
        EXPECT_EQ(tenVaCaoDoTai(*b, 182.3), (Tram{{"CY", ""}})) << lai;
        const Tram giua = tenVaCaoDoTai(*b, pg->lytrinh + 5);
        ASSERT_EQ(giua.size(), 1u) << lai;
        EXPECT_EQ(giua[0].second, "") << lai;
        EXPECT_EQ(dongBao(lai, kDoi), kDoi + "CX Km0+137.3 thành Km0+142.3.") << lai;
        EXPECT_EQ(dongBao(lai, kBoThietKe), "") << lai;
        EXPECT_EQ(dongBao(lai, kGop), "") << lai;
        const auto db = readDxf(Str(tep("c.dxf")));
        ASSERT_TRUE(db);
        EXPECT_TRUE(dauVach(*db, pCy, "MATRAMGOP").empty());
        EXPECT_TRUE(dauVach(*db, pg->diem, "MATRAMGOP").empty());
    }
    fs::remove_all(dir);
}

// The worked terrain job with two cc stations at 0+131.50 and V typed at
// 0+150, cut, levels typed on the stations of Km0+40 to Km0+80 (U, the
// station of Km0+60, holds 100.04) and none on V. V's line then says U was
// merged into it, as a stale or forged mark says it, or carries U's number
// as its own, while U stands: psc stakes U again (after tsdh moves the
// start, or at the same places; U's line with its number, without it, or
// with one that cannot be read), or U's line stands as it was cut without
// its number, renamed by dtc or not, or with a number that cannot be read.
// bdtntd: U keeps its level on its chainage, V takes none, and no design is
// named as moved to V, dropped or merged.
TEST(CocChenGopKhaoSat, AStationStakedAgainOrStandingWithoutItsNumberIsNotMergedIntoAnother) {
    using namespace lv::cad;
    const fs::path dir = lvtest::processTempDir() / "lv_cocchengop_conlai";
    fs::create_directories(dir);
    const std::string made = lvtest::ghiBanVeKhaoSat(dir / "khaosat.dxf");
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    const std::string dau = lvtest::chayLvrhost(
        lvtest::kDungTuyenKhaoSat + "cc\n@dialog 112 type 123 0+131.50 ok\ncc\n@dialog 112 type 123 0+131.50 ok\n" +
            "cc\n@dialog 112 type 123 0+150 type 125 V ok\n" + lvtest::bdtntdKhaoSat(20) + "SAVEAS " + tep("a.dxf") +
            "\n",
        tep("khaosat.dxf"));
    const std::pair<double, const char*> mucCaoDo[] = {{40, "100.03"}, {60, "100.04"}, {80, "100.05"}};
    std::string go;
    for (const auto& [c, caoDo] : mucCaoDo) {
        Point3d o;
        ASSERT_TRUE(lvtest::diemTrenO(tep("a.dxf"), c, o)) << c << "\n" << dau;
        go += stn(o, caoDo);
    }
    const std::string muc = lvtest::chayLvrhost(kChonTuyen1 + go + "SAVEAS " + tep("l.dxf") + "\n", tep("a.dxf"));
    const Point2d pU{60, 0}, pV{150, 0};
    const auto chu = [](const char* t) { return TypedValue(code::XString, Str(t)); };
    const std::string camLai = "tsdh\n@dialog 109 type 103 0+033.70 ok\npsc\n@dialog 103 type 105 20 ok\n";
    const struct {
        const char* ten;
        bool soLaCuaV;   // V's line carries U's number as its own, rather than merged into it
        const char* soU; // what U's line holds for its number: its own where "=", none where null
        std::string truoc;
    } bang[] = {
        {"psc stakes U again after tsdh", false, "=", camLai},
        {"psc stakes U again after tsdh, V's line numbered as U", true, "=", camLai},
        {"psc stakes U again, V's line numbered as U", true, "=", "psc\n@dialog 103 type 105 20 ok\n"},
        {"psc stakes U's line without its number again after tsdh", false, nullptr, camLai},
        {"psc stakes U's line numbered abc again after tsdh", false, "abc", camLai},
        {"psc stakes U's line without its number again", false, nullptr, "psc\n@dialog 103 type 105 20 ok\n"},
        {"U's line without its number", false, nullptr, ""},
        {"U's line without its number, named by dtc", false, nullptr, "dtc\n@dialog 139 ok\n"},
        {"U's number unreadable, named by dtc", false, "zz", "dtc\n@dialog 139 ok\n"},
    };
    using Tram = std::vector<std::pair<std::string, std::string>>;
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        ASSERT_TRUE(suaBanVe(dir / "l.dxf", dir / "d.dxf", [&](Database& db) {
            const ValueList so = dauVach(db, pU, "MATRAM");
            if (so.size() != 2 || !so[1].str()) return false;
            const ValueList cuaV{{code::XAppName, Str(c.soLaCuaV ? "MATRAM" : "MATRAMGOP")}, so[1]};
            if (dauVach(db, pV, c.soLaCuaV ? "MATRAM" : "MATRAMGOP", &cuaV).size() != (c.soLaCuaV ? 2u : 0u))
                return false;
            if (c.soU && std::string(c.soU) == "=") return true;
            ValueList soU{{code::XAppName, Str("MATRAM")}};
            if (c.soU) soU.push_back(chu(c.soU));
            return dauVach(db, pU, "MATRAM", &soU).size() == 2;
        }));
        const std::string lai =
            lvtest::chayLvrhost(kChonTuyen1 + c.truoc + lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("c.lvr") +
                                    "\nSAVEAS " + tep("c.dxf") + "\n",
                                tep("d.dxf"));
        const auto b = lvtest::docDuAn(dir / "c.lvr");
        ASSERT_TRUE(b) << muc << lai;
        const Tram u = tenVaCaoDoTai(*b, 60);
        ASSERT_EQ(u.size(), 1u) << lai;
        EXPECT_EQ(u[0].second, "100.04") << lai;
        EXPECT_EQ(tenVaCaoDoTai(*b, 150), (Tram{{"V", ""}})) << lai;
        EXPECT_EQ(dongBao(lai, kDoi).find("Km0+60 "), std::string::npos) << lai;
        const std::string bo = dongBao(lai, kBoThietKe);
        EXPECT_TRUE(bo.find("Km0+60,") == std::string::npos && bo.find("Km0+60.") == std::string::npos) << lai;
        EXPECT_EQ(dongBao(lai, kGop), "") << lai;
        const auto db = readDxf(Str(tep("c.dxf")));
        ASSERT_TRUE(db);
        EXPECT_TRUE(dauVach(*db, {c.truoc == camLai ? 116.3 : 150, 0}, "MATRAMGOP").empty());
    }
    fs::remove_all(dir);
}

} // namespace
