// The mountain road of make_long_route.py (bends of R 60 to 250 at national-
// grid coordinates, from Km12+480), staked, cut, levels typed with stn on a
// few stations. D10 (R 250, no transitions) is then fitted again with R 120,
// so the route after it is 0.37 m longer, and psc stakes it again: a
// station picked on the straight after D10 keeps its place under a new
// chainage, one picked on D10's arc moves onto the new arc, and D11's middle
// stands where it stood, under a new chainage. bdtntd gives each its own
// design at its new chainage and says so; after tsdh moves the start, the
// same. Two stations at one chainage keep each its own design. A drawing
// whose lines do not carry the chainage psc kept (as an earlier build saved
// it) keeps each design on its chainage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "duan/giuthietke.h"
#include "duan/truongmatcat.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "str_print.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia_chay.h"

using lv::Str;
using TepDuAn = banvetracngang::TepDuAn;
namespace fs = std::filesystem;

using lvtest::docDuAn;

namespace {

constexpr const char* kLopVach = "LVRVITRICATNGANGTKT1";

double lyTrinh(const TepDuAn& t, int i) {
    const auto k = static_cast<std::size_t>(i);
    return lvtest::lytrinhCua(t.lytrinhkm[k], t.lytrinhm[k]);
}

// The stations of t at chainage c (within 6 mm: the project keeps two decimals).
std::vector<int> tramTai(const TepDuAn& t, double c) {
    std::vector<int> ra;
    for (int i = 1; i <= t.sotracngang; ++i)
        if (std::abs(lyTrinh(t, i) - c) < 0.006) ra.push_back(i);
    return ra;
}

// "Km13+128.85", the chainage of the one station of t at c.
std::string kmTai(const TepDuAn& t, double c) {
    const auto i = tramTai(t, c);
    if (i.size() != 1) return "(" + std::to_string(i.size()) + " stations)";
    const auto k = static_cast<std::size_t>(i[0]);
    return lv::format("Km%s+%s", t.lytrinhkm[k], t.lytrinhm[k]).toUtf8();
}

std::string caoDoTai(const TepDuAn& t, double c) {
    const auto i = tramTai(t, c);
    return i.size() == 1 ? t.caodothietke[static_cast<std::size_t>(i[0])].toUtf8()
                         : "(" + std::to_string(i.size()) + " stations)";
}

// What bdtntd writes of a station, and what the curves write into it.
template <class T>
constexpr bool khongPhaiThietKe() {
    using namespace lv::duan::truong;
    return std::is_same_v<T, tenmatcat> || std::is_same_v<T, lytrinhkm> || std::is_same_v<T, lytrinhm> ||
           std::is_same_v<T, tunhien> || std::is_same_v<T, mucsosanh> || lv::duan::laTruongTuDuongCong(T::ten);
}

// Every design field of station i of a against station j of b.
void kiemCungThietKe(const TepDuAn& a, int i, const TepDuAn& b, int j, const std::string& lan) {
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::nhom == lv::duan::NhomTruong::Nhap && !khongPhaiThietKe<T>()) {
            EXPECT_EQ(lv::duan::mangCua<T>(a)[static_cast<std::size_t>(i)],
                      lv::duan::mangCua<T>(b)[static_cast<std::size_t>(j)])
                << lan << ": " << T::ten << " at " << lyTrinh(a, i);
        }
    });
}

// The line of the command-line notice that starts with dau, "" when none.
std::string dong(const std::string& ra, const std::string& dau) {
    const std::size_t o = ra.find(dau);
    return o == std::string::npos ? std::string() : ra.substr(o, ra.find('\n', o) - o);
}
const std::string kDoi = "Các trắc ngang sau dời theo cọc của chúng, thiết kế được giữ lại ở lý trình mới: ";
const std::string kBo = "Các trắc ngang sau không còn trên tuyến";

// The station line of kind loai nearest to p.
const lvtest::VachLuoi* vachGan(const std::vector<lvtest::VachLuoi>& ds, lv::cad::Point2d p, int loai) {
    const lvtest::VachLuoi* tot = nullptr;
    for (const auto& v : ds)
        if (v.loai == loai &&
            (!tot || std::hypot(v.diem.x - p.x, v.diem.y - p.y) < std::hypot(tot->diem.x - p.x, tot->diem.y - p.y)))
            tot = &v;
    return tot;
}

// To the tenth of a micrometre: a picked point must lie on the centre line.
std::string diem(lv::cad::Point2d p) { return lv::format("%.7f,%.7f\n", p.x, p.y).toUtf8(); }

std::string stn(const lv::cad::Point3d& o, const std::string& caoDo) {
    return lv::format("stn\n%.4f,%.4f\n@dialog 130 type 1072 ", o.x, o.y).toUtf8() + caoDo + " ok\n";
}

const std::string kTuyen1 = "cs\n@dialog 102 select 100 0 ok\n";

// One of the stations followed: where it was picked or stands, its kind, its level.
struct Theo {
    const char* ten;
    lv::cad::Point2d noi;
    int loai;
    const char* caoDo;
    double truoc = 0; // its chainage when the levels were typed
};

// The drawing as an earlier build's psc leaves it: no line keeps the
// chainage the sections knew its station by, nor its section's number.
bool boLyTrinhCu(const fs::path& tu, const fs::path& den) {
    using namespace lv::cad;
    const auto db = readDxf(Str(tu.string()));
    if (!db) return false;
    for (const ObjectId id : db->modelSpace()) {
        DbObject* o = nullptr;
        if (db->open(id, OpenMode::Write, o) != Status::Ok) continue;
        for (const char* ungDung : {"LYTRINHCU", "MATRAM"})
            if (!o->xData(Str(ungDung)).empty()) {
                EXPECT_EQ(o->setXData({{code::XAppName, Str(ungDung)}}), Status::Ok);
            }
        EXPECT_EQ(o->close(), Status::Ok);
    }
    return writeDxf(*db, Str(den.string())) == Status::Ok;
}

class TramGiuThietKe : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = lvtest::processTempDir() / (std::string("lv_tramgiu_") + t->name());
        fs::create_directories(dir);
        const std::string py = lvtest::runPythonFile(
            std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_long_route.py",
            {(dir / "khaosat.dxf").string(), (dir / "cam.txt").string(), "--route", "mountain", "--points",
             (dir / "diem.txt").string(), "--remake", "10", "120", "0", (dir / "lamlai.txt").string()});
        if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
        std::istringstream ok(py);
        std::string chu, soDiem, dai;
        ok >> chu >> soDiem >> dai >> bien;
        ASSERT_EQ(chu, "OK") << py;
        camCoc = docTep(dir / "cam.txt");
        lamLaiD10 = docTep(dir / "lamlai.txt");
        std::ifstream f(dir / "diem.txt");
        for (std::string loai; f >> loai;) {
            int k = 0;
            lv::cad::Point2d p;
            f >> k >> p.x >> p.y;
            diemTuyen[{loai, k}] = p;
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string docTep(const fs::path& p) {
        std::ifstream f(p);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    lv::cad::Point2d d(const char* loai, int k) const { return diemTuyen.at({loai, k}); }

    // bdtntd 20 m each side; the sheets, the profile and the plan far off, or
    // ended by Esc at the sheets' start point once the sections are cut.
    std::string bdtntd(bool coTram, bool veToBan) const {
        std::string s = std::string("bdtntd\n") + (coTram ? "@ok\n" : "") +
                        "@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + bien +
                        "\n@dialog 142 ok\n";
        if (!veToBan) return s + "*cancel*\n";
        return s + "436000,2327000\n@dialog 131 ok\n436000,2297000\n436000,2357000\n@dialog 19005 ok\n";
    }
    std::string szq(const char* ten) const { return "szq\n@file " + (dir / ten).string() + "\n"; }
    std::string luu(const char* ten) const { return "SAVEAS " + (dir / ten).string() + "\n"; }
    std::string chay(const std::string& kichBan, const char* banVe) {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }

    // A: picked on the straight after D10, 8 m past where cn picks it; B:
    // picked on D10's arc; the middle of D11.
    std::vector<Theo> cacTram() const {
        const lv::cad::Point2d g = d("thang", 10), v10 = d("dinh", 10), v11 = d("dinh", 11);
        const double l = std::hypot(v11.x - v10.x, v11.y - v10.y);
        const lv::cad::Point2d a{g.x + 8 * (v11.x - v10.x) / l, g.y + 8 * (v11.y - v10.y) / l};
        return {{"A picked after D10", a, 7, "101.25"},
                {"B picked on D10's arc", d("congphan", 10), 7, "102.25"},
                {"the middle of D11", d("cong", 11), 5, "103.25"}};
    }

    // Staked, A and B put in with cc, bdtntd, saved as a.dxf; each station's
    // chainage there; the stn commands that type their levels.
    void datMuc(std::vector<Theo>& theo, std::string& go) {
        const std::string chen = "cc\n@dialog 112 check 122 1 ok\n" + diem(theo[0].noi) +
                                 "cc\n@dialog 112 check 122 1 ok\n" + diem(theo[1].noi);
        const std::string dau = chay(camCoc + chen + bdtntd(false, true) + luu("a.dxf"), "khaosat.dxf");
        const auto vachA = lvtest::docVachLuoi(dir / "a.dxf", kLopVach);
        ASSERT_GT(vachA.size(), 250u) << dau;
        go.clear();
        for (Theo& t : theo) {
            const auto* v = vachGan(vachA, t.noi, t.loai);
            ASSERT_TRUE(v) << t.ten << "\n" << dau;
            ASSERT_LT(std::hypot(v->diem.x - t.noi.x, v->diem.y - t.noi.y), 0.01) << t.ten << "\n" << dau;
            t.truoc = v->lytrinh;
            lv::cad::Point3d o;
            ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), t.truoc, o)) << t.ten;
            go += stn(o, t.caoDo);
        }
    }

    fs::path dir;
    std::string bien, camCoc, lamLaiD10;
    std::map<std::pair<std::string, int>, lv::cad::Point2d> diemTuyen;
};

TEST_F(TramGiuThietKe, AStationPscKeepsKeepsItsDesignAtItsNewChainage) {
    std::vector<Theo> theo = cacTram();
    std::string go;
    ASSERT_NO_FATAL_FAILURE(datMuc(theo, go));

    // D10 fitted again with R 120 and staked: the lines as psc leaves them.
    const std::string lai = chay(kTuyen1 + go + szq("b0.lvr") + lamLaiD10 + luu("p.dxf") + bdtntd(true, false) +
                                     szq("b1.lvr") + luu("b.dxf"),
                                 "a.dxf");
    const auto b0 = docDuAn(dir / "b0.lvr"), b1 = docDuAn(dir / "b1.lvr");
    ASSERT_TRUE(b0 && b1) << lai;
    const auto vachP = lvtest::docVachLuoi(dir / "p.dxf", kLopVach);
    const std::string doi = dong(lai, kDoi);
    for (const Theo& t : theo) {
        SCOPED_TRACE(t.ten);
        ASSERT_EQ(caoDoTai(*b0, t.truoc), t.caoDo) << "stn did not type the level\n" << lai;
        const auto* v = vachGan(vachP, t.noi, t.loai);
        ASSERT_TRUE(v);
        ASSERT_GT(std::fabs(v->lytrinh - t.truoc), 0.1) << "psc kept the chainage";
        EXPECT_EQ(caoDoTai(*b1, v->lytrinh), t.caoDo) << lai;
        const auto i = tramTai(*b0, t.truoc), j = tramTai(*b1, v->lytrinh);
        if (i.size() == 1 && j.size() == 1) kiemCungThietKe(*b0, i[0], *b1, j[0], t.ten);
        const std::string mong = kmTai(*b0, t.truoc) + " thành " + kmTai(*b1, v->lytrinh);
        EXPECT_NE(doi.find(mong), std::string::npos) << mong << "\n" << doi;
    }
    EXPECT_EQ(dong(lai, kBo), "") << lai;
    // The other stations keep their chainages' designs: no other level was typed.
    int soMuc = 0;
    for (int j = 1; j <= b1->sotracngang; ++j) soMuc += !b1->caodothietke[static_cast<std::size_t>(j)].isEmpty();
    EXPECT_EQ(soMuc, 3) << lai;

    // tsdh moves the start back 3.65 m; psc stakes the route again: every
    // station keeps its place under a chainage 3.65 m less.
    const std::string tsdh = chay(kTuyen1 + "tsdh\n@dialog 109 type 103 12+476.35 ok\npsc\n@dialog 103 ok\n" +
                                      bdtntd(true, false) + szq("c.lvr"),
                                  "b.dxf");
    const auto c = docDuAn(dir / "c.lvr");
    ASSERT_TRUE(c) << tsdh;
    const auto vachB = lvtest::docVachLuoi(dir / "b.dxf", kLopVach);
    for (const Theo& t : theo) {
        SCOPED_TRACE(t.ten);
        const auto* v = vachGan(vachB, t.noi, t.loai);
        ASSERT_TRUE(v);
        EXPECT_EQ(caoDoTai(*c, v->lytrinh - 3.65), t.caoDo) << tsdh;
        const std::string mong = kmTai(*b1, v->lytrinh) + " thành " + kmTai(*c, v->lytrinh - 3.65);
        EXPECT_NE(dong(tsdh, kDoi).find(mong), std::string::npos) << mong << "\n" << dong(tsdh, kDoi);
    }
    EXPECT_EQ(dong(tsdh, kBo), "") << tsdh;
}

// The same change with dtc run after psc: the stations are named again (C1,
// C2, ... along the route), so the names the sections knew them by are gone,
// and each still takes its own design at its new chainage.
TEST_F(TramGiuThietKe, AStationNamedAgainByDtcAfterPscKeepsItsDesign) {
    std::vector<Theo> theo = cacTram();
    std::string go;
    ASSERT_NO_FATAL_FAILURE(datMuc(theo, go));
    const std::string lai =
        chay(kTuyen1 + go + szq("b0.lvr") + lamLaiD10 + "dtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n" +
                 luu("p.dxf") + bdtntd(true, false) + szq("b1.lvr"),
             "a.dxf");
    const auto b0 = docDuAn(dir / "b0.lvr"), b1 = docDuAn(dir / "b1.lvr");
    ASSERT_TRUE(b0 && b1) << lai;
    const auto vachP = lvtest::docVachLuoi(dir / "p.dxf", kLopVach);
    int doiTen = 0;
    for (const Theo& t : theo) {
        SCOPED_TRACE(t.ten);
        const auto* v = vachGan(vachP, t.noi, t.loai);
        ASSERT_TRUE(v);
        EXPECT_EQ(caoDoTai(*b1, v->lytrinh), t.caoDo) << lai;
        const auto i = tramTai(*b0, t.truoc), j = tramTai(*b1, v->lytrinh);
        ASSERT_TRUE(i.size() == 1 && j.size() == 1);
        doiTen += b0->tenmatcat[static_cast<std::size_t>(i[0])] != b1->tenmatcat[static_cast<std::size_t>(j[0])];
    }
    EXPECT_GT(doiTen, 0) << "dtc named no station again";
    EXPECT_EQ(dong(lai, kBo), "") << lai;
}

// cc puts CC-D in at Km13+200, where psc staked a station too; a level is
// typed on CC-D's sheet; psc again makes the two lines on one point the CC-D
// line; bdtntd again: the level stays on CC-D, nothing is named as gone.
TEST_F(TramGiuThietKe, OfTwoStationsAtOneChainageEachKeepsItsOwnDesign) {
    const std::string dau =
        chay(camCoc + "cc\n@dialog 112 type 123 13+200 type 125 CC-D ok\n" + bdtntd(false, true) + luu("e.dxf"),
             "khaosat.dxf");
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::oCoTen((dir / "e.dxf").string(), 13200, "CC-D", o)) << dau;
    const std::string lai =
        chay(kTuyen1 + stn(o, "104.25") + szq("e0.lvr") + "psc\n@dialog 103 ok\n" + bdtntd(true, false) + szq("e1.lvr"),
             "e.dxf");
    const auto e0 = docDuAn(dir / "e0.lvr"), e1 = docDuAn(dir / "e1.lvr");
    ASSERT_TRUE(e0 && e1) << lai;
    const auto hai = tramTai(*e0, 13200);
    ASSERT_EQ(hai.size(), 2u) << lai;
    for (const int i : hai) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(e0->caodothietke[k].toUtf8(), e0->tenmatcat[k] == Str("CC-D") ? "104.25" : "")
            << e0->tenmatcat[k].toUtf8();
    }
    const auto mot = tramTai(*e1, 13200);
    ASSERT_EQ(mot.size(), 1u) << lai;
    EXPECT_EQ(e1->tenmatcat[static_cast<std::size_t>(mot[0])].toUtf8(), "CC-D");
    EXPECT_EQ(e1->caodothietke[static_cast<std::size_t>(mot[0])].toUtf8(), "104.25") << lai;
    EXPECT_EQ(dong(lai, kBo), "") << lai;
    EXPECT_EQ(dong(lai, kDoi), "") << lai;
}

// The same change on a drawing whose lines keep no chainage from psc, as an
// earlier build saved it: each design stays on its chainage, and the three,
// whose chainages no station holds any more, are named as gone.
TEST_F(TramGiuThietKe, ADrawingWithoutTheKeptChainageKeepsEachDesignOnItsChainage) {
    std::vector<Theo> theo = cacTram();
    std::string go;
    ASSERT_NO_FATAL_FAILURE(datMuc(theo, go));
    const std::string lai = chay(kTuyen1 + go + szq("b0.lvr") + lamLaiD10 + luu("p.dxf"), "a.dxf");
    const auto b0 = docDuAn(dir / "b0.lvr");
    ASSERT_TRUE(b0) << lai;
    // psc kept on each of the three lines the chainage its station had.
    const auto db = lv::cad::readDxf(Str((dir / "p.dxf").string()));
    ASSERT_TRUE(db) << lai;
    const auto vachP = lvtest::docVachLuoi(dir / "p.dxf", kLopVach);
    for (const Theo& t : theo) {
        const auto* v = vachGan(vachP, t.noi, t.loai);
        ASSERT_TRUE(v) << t.ten;
        std::string giu;
        for (const lv::cad::ObjectId id : db->modelSpace()) {
            const auto* pl = db->peekAs<lv::cad::Polyline>(id);
            if (!pl || pl->layer() != Str(kLopVach)) continue;
            const auto ds = pl->xData(Str("TRACNGANG"));
            if (ds.size() == 6 && ds[3].str()->toUtf8() == v->chu && pl->xData(Str("LYTRINHCU")).size() >= 2)
                giu = pl->xData(Str("LYTRINHCU"))[1].str()->toUtf8();
        }
        EXPECT_NEAR(lvtest::lytrinhCua(Str(giu.substr(0, giu.find('+'))), Str(giu.substr(giu.find('+') + 1))), t.truoc,
                    0.006)
            << t.ten << " " << giu;
    }

    ASSERT_TRUE(boLyTrinhCu(dir / "p.dxf", dir / "cu.dxf"));
    const std::string cat = chay(kTuyen1 + bdtntd(true, false) + szq("d.lvr"), "cu.dxf");
    const auto d = docDuAn(dir / "d.lvr");
    ASSERT_TRUE(d) << cat;
    // Each name ends with "," or, the last, ".".
    std::string bo = dong(cat, kBo);
    if (!bo.empty()) bo.back() = ',';
    for (const Theo& t : theo) {
        SCOPED_TRACE(t.ten);
        const auto* v = vachGan(vachP, t.noi, t.loai);
        ASSERT_TRUE(v);
        EXPECT_EQ(caoDoTai(*d, v->lytrinh), "") << cat;
        EXPECT_NE(bo.find(kmTai(*b0, t.truoc) + ","), std::string::npos) << kmTai(*b0, t.truoc) << "\n" << bo;
    }
    EXPECT_EQ(dong(cat, kDoi), "") << cat;
}

// The number the line named ten carries in a saved drawing, "" when none.
std::string soVach(const fs::path& dxf, const char* ten) {
    const auto db = lv::cad::readDxf(Str(dxf.string()));
    for (const lv::cad::ObjectId id : db ? db->modelSpace() : std::vector<lv::cad::ObjectId>{}) {
        const auto* pl = db->peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str(kLopVach)) continue;
        const auto tn = pl->xData(Str("TRACNGANG"));
        const auto so = pl->xData(Str("MATRAM"));
        if (tn.size() == 6 && tn[5].str() && *tn[5].str() == Str(ten) && so.size() == 2 && so[1].str())
            return so[1].str()->toUtf8();
    }
    return "";
}

// CC-S1 picked on the straight after D10, 10 m before its middle, cut and
// given a level; its line then moved (not copied) 20 m on along that
// straight in another CAD program, to where the culvert is: bdtntd cuts
// CC-S1 where its line stands, with its number, name and level, and names it
// as a station moved with its design. No section is left where it was.
TEST_F(TramGiuThietKe, AStationLineMovedAlongTheStraightIsItsStationMovedWithItsDesign) {
    const lv::cad::Point2d g = d("thang", 10), v10 = d("dinh", 10), v11 = d("dinh", 11);
    const double l = std::hypot(v11.x - v10.x, v11.y - v10.y);
    const lv::cad::Point2d u{(v11.x - v10.x) / l, (v11.y - v10.y) / l};
    const lv::cad::Point2d p{g.x - 10 * u.x, g.y - 10 * u.y}, q{g.x + 10 * u.x, g.y + 10 * u.y};
    const std::string dau =
        chay(camCoc + "cc\n@dialog 112 check 122 1 type 125 CC-S1 ok\n" + diem(p) + bdtntd(false, true) + luu("a.dxf"),
             "khaosat.dxf");
    const auto vachA = lvtest::docVachLuoi(dir / "a.dxf", kLopVach);
    const auto* v = vachGan(vachA, p, 6);
    ASSERT_TRUE(v) << dau;
    ASSERT_LT(std::hypot(v->diem.x - p.x, v->diem.y - p.y), 0.01) << dau;
    const double c = v->lytrinh;
    lv::cad::Point3d o;
    ASSERT_TRUE(lvtest::oCoTen((dir / "a.dxf").string(), c, "CC-S1", o)) << dau;
    const std::string muc = chay(kTuyen1 + stn(o, "105.25") + szq("a.lvr") + luu("l.dxf"), "a.dxf");
    const auto a = docDuAn(dir / "a.lvr");
    ASSERT_TRUE(a) << muc;
    ASSERT_EQ(caoDoTai(*a, c), "105.25") << muc;
    const std::string so = soVach(dir / "l.dxf", "CC-S1");
    ASSERT_FALSE(so.empty()) << muc;
    // The station line alone, not the plan's line of CC-S1.
    const std::string doi =
        lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/copy_marked.py",
                              {"--move", (dir / "l.dxf").string(), (dir / "m.dxf").string(), "TRACNGANG",
                               lv::format("%.9f", 20 * u.x).toUtf8(), lv::format("%.9f", 20 * u.y).toUtf8(), "CC-S1",
                               lv::format("%.6f", v->diem.x).toUtf8()});
    ASSERT_EQ(doi.substr(0, 4), "OK 1") << doi;

    const std::string lai = chay(kTuyen1 + bdtntd(true, false) + szq("b.lvr") + luu("c.dxf"), "m.dxf");
    const auto b = docDuAn(dir / "b.lvr");
    ASSERT_TRUE(b) << lai;
    EXPECT_TRUE(tramTai(*b, c).empty()) << lai;
    ASSERT_EQ(tramTai(*b, c + 20).size(), 1u) << lai;
    EXPECT_EQ(b->tenmatcat[static_cast<std::size_t>(tramTai(*b, c + 20)[0])].toUtf8(), "CC-S1");
    EXPECT_EQ(caoDoTai(*b, c + 20), "105.25") << lai;
    kiemCungThietKe(*a, tramTai(*a, c)[0], *b, tramTai(*b, c + 20)[0], "CC-S1");
    EXPECT_EQ(dong(lai, kDoi), kDoi + "CC-S1 " + kmTai(*a, c) + " thành " + kmTai(*b, c + 20) + ".") << lai;
    EXPECT_EQ(dong(lai, kBo), "") << lai;
    // The line stands for CC-S1 where it is, with its number.
    const auto vachC = lvtest::docVachLuoi(dir / "c.dxf", kLopVach);
    const auto* w = vachGan(vachC, q, 6);
    ASSERT_TRUE(w) << lai;
    EXPECT_LT(std::hypot(w->diem.x - q.x, w->diem.y - q.y), 0.001) << lai;
    EXPECT_NEAR(w->lytrinh, c + 20, 0.006) << lai;
    EXPECT_EQ(soVach(dir / "c.dxf", "CC-S1"), so) << lai;
}

} // namespace
