// Stations typed with cc whose chainage the route no longer holds, on the
// worked terrain job: CS at the start, CA at Km0+060 and CB at Km0+100, cut by
// bdtntd and given a level each; tsdh then moves the start to Km2+350 and psc
// stakes the route again. Each takes the chainage where its line stands, with
// its name, kind and level, and psc names them; the sections, the quantity
// tables, the project, the profile and the NovaTDN file run over the
// route's 727.82 m alone. A drawing an earlier build left, with the lines
// still at their old chainages and the sections cut under them, is mended by
// the next psc the same way. Where no line carries a section's chainage any
// more (psc staked the route again), the notices send the user to bdtntd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

using lv::Str;
namespace fs = std::filesystem;

namespace {

constexpr const char* kLopVach = "LVRVITRICATNGANGTKT1";

double met(const Str& lytrinh) {
    const int cong = lytrinh.find(u'+');
    return lytrinh.left(cong).toDouble() * 1000 + lytrinh.mid(cong + 1).toDouble();
}

// A station line as saved: chainage text, kind, name, point.
struct Vach {
    std::string lytrinh, ten;
    int loai = 0;
    lv::cad::Point2d diem;
};

std::vector<Vach> docVach(const fs::path& dxf) {
    std::vector<Vach> ra;
    const auto db = lv::cad::readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* pl = db->peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str(kLopVach)) continue;
        const lv::cad::ValueList tn = pl->xData(Str("TRACNGANG"));
        if (tn.size() != 6) continue;
        ra.push_back({tn[3].str()->toUtf8(),
                      tn[5].str()->toUtf8(),
                      tn[4].str()->toInt(),
                      {tn[1].str()->toDouble(), tn[2].str()->toDouble()}});
    }
    return ra;
}

// The route's start and end chainages, from its centre-line pieces.
std::pair<double, double> tuyen(const fs::path& dxf) {
    double dau = 1e300, cuoi = -1e300;
    const auto db = lv::cad::readDxf(Str(dxf.string()));
    if (!db) return {NAN, NAN};
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* pl = db->peekAs<lv::cad::Polyline>(id);
        if (!pl || pl->layer() != Str("LVRTIMTUYENTKT1")) continue;
        const lv::cad::ValueList lt = pl->xData(Str("LYTRINH"));
        if (lt.size() != 3) continue;
        dau = std::min(dau, met(*lt[1].str()));
        cuoi = std::max(cuoi, met(*lt[2].str()));
    }
    return {dau, cuoi};
}

// The x of the profile's ordinates, one at each station, from the first.
std::vector<double> tungDoTracDoc(const fs::path& dxf) {
    std::vector<double> ra;
    const auto db = lv::cad::readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const lv::cad::ObjectId id : db->modelSpace())
        if (const auto* l = db->peekAs<lv::cad::Line>(id); l && l->layer() == Str("LVRDONGTUNHIENTDT1"))
            ra.push_back(l->start.x);
    std::sort(ra.begin(), ra.end());
    return ra;
}

// The lengths of the intervals of a quantity table: the rows that begin with
// two empty cells.
std::vector<double> doanCuaBang(const fs::path& txt) {
    std::vector<double> ra;
    std::ifstream f(txt);
    for (std::string dong; std::getline(f, dong);) {
        if (dong.rfind("\t\t", 0) != 0) continue;
        const std::string o = dong.substr(2, dong.find('\t', 2) - 2);
        if (!o.empty() && (std::isdigit(static_cast<unsigned char>(o[0])) != 0)) ra.push_back(std::stod(o));
    }
    return ra;
}

// The drawing as an earlier build's psc left it: each cc line named in go
// back at its typed chainage, without the kept station's mark.
bool veLyTrinhGo(const fs::path& tu, const fs::path& den, const std::map<std::string, std::string>& go) {
    using namespace lv::cad;
    const auto db = readDxf(Str(tu.string()));
    if (!db) return false;
    std::size_t dat = 0;
    for (const ObjectId id : db->modelSpace()) {
        Polyline* pl = nullptr;
        if (db->openAs(id, OpenMode::Write, pl) != Status::Ok) continue;
        ValueList tn = pl->xData(Str("TRACNGANG"));
        if (pl->layer() == Str(kLopVach) && tn.size() == 6 && tn[4].str()->toInt() == 6) {
            if (const auto g = go.find(tn[5].str()->toUtf8()); g != go.end()) {
                tn[3] = TypedValue(code::XString, Str(g->second.c_str()));
                EXPECT_EQ(pl->setXData(tn), Status::Ok);
                EXPECT_EQ(pl->setXData({{code::XAppName, Str("LYTRINHCU")}}), Status::Ok);
                ++dat;
            }
        }
        EXPECT_EQ(pl->close(), Status::Ok);
    }
    return dat == go.size() && writeDxf(*db, Str(den.string())) == Status::Ok;
}

struct Coc {
    const char* ten;
    const char* go;    // typed in cc
    double x, y;       // where its line stands
    const char* caoDo; // the level typed on its sheet
    double lyTrinhMoi; // after the start moved to Km2+350
};
const Coc kCoc[] = {
    {"CS", "0+000", 0, 0, "30.05", 2350},
    {"CA", "0+060", 60, 0, "31.11", 2410},
    {"CB", "0+100", 100, 0, "32.22", 2450},
};

class CocNgoaiTuyen : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = lvtest::processTempDir() / (std::string("lv_cocngoaituyen_") + t->name());
        fs::create_directories(dir_);
        const std::string made = lvtest::ghiBanVeKhaoSat(dir_ / "khaosat.dxf");
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string tep(const char* ten) const { return (dir_ / ten).string(); }

    // a.dxf: each station of kCoc typed with cc and cut; stn_, the script
    // that gives each its level on its sheet.
    void datCoc() {
        std::string chen;
        for (const Coc& c : kCoc)
            chen += std::string("cc\n@dialog 112 type 123 ") + c.go + " type 125 " + c.ten + " ok\n";
        const std::string dau = lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + chen + lvtest::bdtntdKhaoSat(20) +
                                                        "SAVEAS " + tep("a.dxf") + "\n",
                                                    tep("khaosat.dxf"));
        stn_.clear();
        for (const Coc& c : kCoc) {
            lv::cad::Point3d o;
            ASSERT_TRUE(lvtest::oCoTen(tep("a.dxf"), met(Str(c.go)), c.ten, o)) << c.ten << dau;
            stn_ += lvtest::stn(o, c.caoDo);
        }
    }

    // cu.dxf: the levelled drawing as an earlier build left it after tsdh
    // moved the start: the lines kept at their typed chainages, and bdtntd
    // cut the sections under them.
    void veBanVeCu() {
        const std::string doi =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + stn_ + kDoiDau + "SAVEAS " + tep("b.dxf") + "\n", tep("a.dxf"));
        std::map<std::string, std::string> go;
        for (const Coc& c : kCoc) go[c.ten] = c.go;
        ASSERT_TRUE(veLyTrinhGo(tep("b.dxf"), tep("cu.dxf"), go)) << doi;
        const std::string cu =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("cu.lvr") +
                                    "\nSAVEAS " + tep("cu.dxf") + "\n",
                                tep("cu.dxf"));
        const auto duAnCu = lvtest::docDuAn(tep("cu.lvr"));
        ASSERT_TRUE(duAnCu) << cu;
        for (const Coc& c : kCoc)
            ASSERT_EQ(lvtest::tenVaCaoDoTai(*duAnCu, met(Str(c.go))),
                      (std::vector<std::pair<std::string, std::string>>{{c.ten, c.caoDo}}))
                << cu;
    }

    static inline const std::string kDoiDau = "tsdh\n@dialog 109 type 103 2+350 ok\npsc\n@dialog 103 ok\n";

    fs::path dir_;
    std::string stn_;
};

TEST_F(CocNgoaiTuyen, ATypedStationTheRouteNoLongerHoldsTakesTheChainageWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(datCoc());
    const std::string ketQua = lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("c.lvr") + "\nklmd\n@file " +
                               tep("klmd.txt") + "\nsnova\n@ok\n@file " + tep("tuyen.ntd") + "\n@ok\nSAVEAS " +
                               tep("c.dxf") + "\n";

    struct Ca {
        const char* ten;
        bool banVeCu; // the drawing an earlier build left after the start moved
    };
    for (const Ca& k : {Ca{"psc after the start moved", false}, Ca{"a drawing an earlier build left", true}}) {
        SCOPED_TRACE(k.ten);
        fs::remove(tep("c.lvr"));
        fs::remove(tep("klmd.txt"));
        fs::remove(tep("tuyen.ntd"));
        std::string ra;
        if (!k.banVeCu) {
            ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + stn_ + kDoiDau + ketQua, tep("a.dxf"));
        } else {
            ASSERT_NO_FATAL_FAILURE(veBanVeCu());
            ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "psc\n@dialog 103 ok\n" + ketQua, tep("cu.dxf"));
        }

        // psc names each station it re-chained, as it names a picked one.
        std::string bao = "Cọc chèn bằng lệnh cc theo tim tuyến mới: ";
        for (const Coc& c : kCoc)
            bao += lv::format("%s%s Km%s thành Km2+%.2f", &c == kCoc ? "" : "; ", c.ten, c.go, c.lyTrinhMoi - 2000)
                       .toUtf8();
        EXPECT_EQ(lvtest::dongBao(ra, "Cọc chèn bằng lệnh cc"), bao + ".") << ra;
        EXPECT_EQ(lvtest::dongBao(ra, lvtest::kBoThietKe), "") << ra;

        // Each line where it stood, alone on its point: at the start the cc
        // station is the route's station there.
        const auto [dauTuyen, cuoiTuyen] = tuyen(tep("c.dxf"));
        ASSERT_NEAR(dauTuyen, 2350, 1e-6);
        const std::vector<Vach> vach = docVach(tep("c.dxf"));
        for (const Coc& c : kCoc) {
            std::vector<const Vach*> tai;
            for (const Vach& v : vach)
                if (std::hypot(v.diem.x - c.x, v.diem.y - c.y) < 1e-3) tai.push_back(&v);
            EXPECT_EQ(tai.size(), 1u) << c.ten;
            if (tai.empty()) continue;
            EXPECT_EQ(tai[0]->ten, c.ten);
            EXPECT_EQ(tai[0]->loai, 6) << c.ten;
            EXPECT_NEAR(met(Str(tai[0]->lytrinh)), c.lyTrinhMoi, 1e-6) << c.ten << " " << tai[0]->lytrinh;
        }
        for (const Vach& v : vach) {
            EXPECT_GE(met(Str(v.lytrinh)), dauTuyen - 1e-6) << v.ten << " " << v.lytrinh;
            EXPECT_LE(met(Str(v.lytrinh)), cuoiTuyen + 1e-6) << v.ten << " " << v.lytrinh;
        }

        // Every section on the route, each level on its station's new chainage.
        const auto duAn = lvtest::docDuAn(tep("c.lvr"));
        ASSERT_TRUE(duAn) << ra;
        for (int i = 1; i <= duAn->sotracngang; ++i) {
            const auto j = static_cast<std::size_t>(i);
            const double c = lvtest::lytrinhCua(duAn->lytrinhkm[j], duAn->lytrinhm[j]);
            EXPECT_GE(c, dauTuyen - 0.006) << duAn->tenmatcat[j].toUtf8();
            EXPECT_LE(c, cuoiTuyen + 0.006) << duAn->tenmatcat[j].toUtf8();
        }
        for (const Coc& c : kCoc)
            EXPECT_EQ(lvtest::tenVaCaoDoTai(*duAn, c.lyTrinhMoi),
                      (std::vector<std::pair<std::string, std::string>>{{c.ten, c.caoDo}}))
                << c.ten;

        // The profile's stations, and the NovaTDN file's.
        const std::vector<double> tung = tungDoTracDoc(tep("c.dxf"));
        ASSERT_EQ(static_cast<int>(tung.size()), duAn->sotracngang) << ra;
        EXPECT_NEAR(tung.back() - tung.front(), cuoiTuyen - dauTuyen, 0.006);
        std::vector<std::pair<std::string, double>> coc;
        {
            std::ifstream f(tep("tuyen.ntd"));
            for (std::string dong; std::getline(f, dong);) {
                if (dong.rfind("POLE\t", 0) != 0) continue;
                const std::size_t a = dong.find('\t', 5);
                coc.emplace_back(dong.substr(5, a - 5), std::stod(dong.substr(a + 1)));
            }
        }
        ASSERT_FALSE(coc.empty()) << ra;
        for (const auto& [ten, c] : coc) {
            EXPECT_GE(c, dauTuyen - 0.006) << ten;
            EXPECT_LE(c, cuoiTuyen + 0.006) << ten;
        }
        for (const Coc& c : kCoc)
            EXPECT_EQ(std::count(coc.begin(), coc.end(), std::pair<std::string, double>(c.ten, c.lyTrinhMoi)), 1)
                << c.ten;

        // klmd's intervals make the route's length, none longer than the spacing.
        const std::vector<double> doan = doanCuaBang(tep("klmd.txt"));
        ASSERT_FALSE(doan.empty()) << ra;
        double tong = 0;
        for (const double d : doan) tong += d;
        EXPECT_NEAR(tong, cuoiTuyen - dauTuyen, 0.011);
        EXPECT_LE(*std::max_element(doan.begin(), doan.end()), 20.005);
    }
}

// The drawing an earlier build left, sent to the tables before any psc:
// klmd and the NovaTDN file run over the stations of the route's 727.82 m
// alone, those off it (their sections cut at Km0+000, Km0+060 and Km0+100)
// left out and named; so do they after bdtntd, which names them too, and
// the profile it draws spans those on the route alone. Each
// keeps its level, so psc and bdtntd then put it on its new chainage.
TEST_F(CocNgoaiTuyen, TheTablesOfADrawingWithStationsOffTheRouteRunOverTheRouteAlone) {
    ASSERT_NO_FATAL_FAILURE(datCoc());
    ASSERT_NO_FATAL_FAILURE(veBanVeCu());
    const auto [dauTuyen, cuoiTuyen] = tuyen(tep("cu.dxf"));
    ASSERT_NEAR(dauTuyen, 2350, 1e-6);
    const std::string ngoai = "Các trắc ngang sau nằm ngoài tim tuyến";
    const std::string cacCoc = "CS Km0+0.00, CA Km0+60, CB Km0+100. Chạy psc để đưa chúng về vị trí trên tim tuyến.";
    // The stations on the route: CS's line stands at its start, so the first
    // of them is the staking's next.
    const auto duAnCu = lvtest::docDuAn(tep("cu.lvr"));
    ASSERT_TRUE(duAnCu);
    double dau = 1e300, cuoi = -1e300;
    int soTren = 0;
    for (int i = 1; i <= duAnCu->sotracngang; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double c = lvtest::lytrinhCua(duAnCu->lytrinhkm[j], duAnCu->lytrinhm[j]);
        if (c < dauTuyen - 0.006 || c > cuoiTuyen + 0.006) continue;
        ++soTren;
        dau = std::min(dau, c);
        cuoi = std::max(cuoi, c);
    }
    ASSERT_LT(dau, dauTuyen + 20);
    ASSERT_NEAR(cuoi, cuoiTuyen, 0.006);
    const std::string klmd = "klmd\n@file " + tep("klmd.txt") + "\nsnova\n@ok\n@file " + tep("tuyen.ntd") + "\n@ok\n";
    struct Ca {
        const char* ten;
        std::string truoc;  // run before klmd
        std::string baoCat; // bdtntd's notice
    };
    for (const Ca& k :
         {Ca{"klmd", "", ""}, Ca{"bdtntd then klmd", lvtest::bdtntdKhaoSat(20, true) + "SAVEAS " + tep("p.dxf") + "\n",
                                 ngoai + ": " + cacCoc}}) {
        SCOPED_TRACE(k.ten);
        fs::remove(tep("klmd.txt"));
        fs::remove(tep("tuyen.ntd"));
        fs::remove(tep("c.lvr"));
        const std::string ra =
            lvtest::chayLvrhost(lvtest::kChonTuyen1 + k.truoc + klmd + "psc\n@dialog 103 ok\n" +
                                    lvtest::bdtntdKhaoSat(20, true) + "szq\n@file " + tep("c.lvr") + "\n",
                                tep("cu.dxf"));
        EXPECT_EQ(lvtest::dongBao(ra, ngoai + ", "), ngoai + ", không được tính: " + cacCoc) << ra;
        EXPECT_EQ(lvtest::dongBao(ra, ngoai + ": "), k.baoCat) << ra;
        if (!k.baoCat.empty()) {
            // The profile bdtntd drew: an ordinate at each station on the route, and no further.
            const std::vector<double> tung = tungDoTracDoc(tep("p.dxf"));
            ASSERT_EQ(static_cast<int>(tung.size()), soTren) << ra;
            EXPECT_NEAR(tung.back() - tung.front(), cuoi - dau, 0.006);
        }
        const std::vector<double> doan = doanCuaBang(tep("klmd.txt"));
        ASSERT_FALSE(doan.empty()) << ra;
        double tong = 0;
        for (const double d : doan) tong += d;
        EXPECT_NEAR(tong, cuoi - dau, 0.011);
        EXPECT_LE(*std::max_element(doan.begin(), doan.end()), 20.005);
        // The NovaTDN file's stations from the first on the route to the last.
        std::vector<double> coc;
        {
            std::ifstream f(tep("tuyen.ntd"));
            for (std::string dong; std::getline(f, dong);)
                if (dong.rfind("POLE\t", 0) == 0) coc.push_back(std::stod(dong.substr(dong.find('\t', 5) + 1)));
        }
        ASSERT_FALSE(coc.empty()) << ra;
        EXPECT_NEAR(*std::min_element(coc.begin(), coc.end()), dau, 0.006);
        EXPECT_NEAR(*std::max_element(coc.begin(), coc.end()), cuoi, 0.006);
        const auto duAn = lvtest::docDuAn(tep("c.lvr"));
        ASSERT_TRUE(duAn) << ra;
        for (const Coc& c : kCoc)
            EXPECT_EQ(lvtest::tenVaCaoDoTai(*duAn, c.lyTrinhMoi),
                      (std::vector<std::pair<std::string, std::string>>{{c.ten, c.caoDo}}))
                << c.ten;
    }
}

// How many times s holds t.
std::size_t soLan(const std::string& s, const std::string& t) {
    std::size_t n = 0;
    for (std::size_t o = s.find(t); o != std::string::npos; o = s.find(t, o + t.size())) ++n;
    return n;
}

// The worked terrain job cut, then tsdh moves the start to Km2+350 and psc
// stakes the route again: every section stands at its old chainage, off the
// route, with no line of its chainage left. Each table, xkl, snova and each
// of the profile's commands names them once, and the command that mends
// them: bdtntd, not psc, which changes nothing when run again. After
// bdtntd no station is off the route, and klmd runs over all of it.
TEST_F(CocNgoaiTuyen, AfterTsdhAndPscTheNoticesNameBdtntdAsTheRemedy) {
    const std::string dau = lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(20) + "szq\n@file " +
                                                    tep("a.lvr") + "\nSAVEAS " + tep("a.dxf") + "\n",
                                                tep("khaosat.dxf"));
    const auto duAn = lvtest::docDuAn(tep("a.lvr"));
    ASSERT_TRUE(duAn) << dau;
    const std::string doi =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + kDoiDau + "SAVEAS " + tep("b.dxf") + "\n", tep("a.dxf"));
    ASSERT_NE(doi.find("lệnh bdtntd cắt lại trắc ngang tại các cọc mới"), std::string::npos) << doi;

    const std::string ngoai = "Các trắc ngang sau nằm ngoài tim tuyến";
    const std::string chuaBdtntd = ". Chạy bdtntd để cắt lại chúng tại các cọc trên tim tuyến.";
    std::string cacCoc; // the stations as the first notice names them
    struct Ca {
        const char* lenh;
        std::string kichBan;
    };
    for (const Ca& k :
         {Ca{"klmd", "klmd\n@file " + tep("klmd.txt") + "\n"}, Ca{"ddpn", "ddpn\n@file " + tep("ddpn.txt") + "\n"},
          Ca{"xkl", "xkl\n100,-500\n"}, Ca{"snova", "snova\n@ok\n@file " + tep("tuyen.ntd") + "\n@ok\n"},
          Ca{"td", "td\n@dialog 131 ok\n0,-3000\n"}, Ca{"atd", "atd\n"}, Ca{"tstd", "tstd\n@dialog 131 ok\n"}}) {
        SCOPED_TRACE(k.lenh);
        const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + k.kichBan, tep("b.dxf"));
        EXPECT_EQ(soLan(ra, ngoai), 1u) << ra;
        const std::string bao = lvtest::dongBao(ra, ngoai);
        const std::string dauBao = ngoai + ", không được tính: ";
        const bool du = bao.rfind(dauBao, 0) == 0 && bao.size() >= dauBao.size() + chuaBdtntd.size();
        EXPECT_TRUE(du) << ra;
        if (!du) continue;
        EXPECT_EQ(bao.substr(bao.size() - chuaBdtntd.size()), chuaBdtntd) << ra;
        const std::string ten = bao.substr(dauBao.size(), bao.size() - dauBao.size() - chuaBdtntd.size());
        if (cacCoc.empty()) cacCoc = ten;
        EXPECT_EQ(ten, cacCoc);
    }
    // Every station, from the first.
    EXPECT_EQ(soLan(cacCoc, ", ") + 1, static_cast<std::size_t>(duAn->sotracngang)) << cacCoc;
    EXPECT_EQ(cacCoc.rfind("Km0+0", 0), 0u) << cacCoc;

    // psc again changes nothing; bdtntd cuts the sections at the route's
    // stations, and nothing is left out.
    fs::remove(tep("klmd.txt"));
    const std::string lai = lvtest::chayLvrhost(
        lvtest::kChonTuyen1 + "psc\n@dialog 103 ok\nklmd\n@file " + tep("klmd.txt") + "\n" +
            lvtest::bdtntdKhaoSat(20, true) + "klmd\n@file " + tep("klmd2.txt") + "\nSAVEAS " + tep("c.dxf") + "\n",
        tep("b.dxf"));
    EXPECT_EQ(lvtest::dongBao(lai, ngoai), ngoai + ", không được tính: " + cacCoc + chuaBdtntd) << lai;
    EXPECT_EQ(soLan(lai, ngoai), 1u) << lai;
    const auto [dauTuyen, cuoiTuyen] = tuyen(tep("c.dxf"));
    ASSERT_NEAR(dauTuyen, 2350, 1e-6);
    const std::vector<double> doan = doanCuaBang(tep("klmd2.txt"));
    double tong = 0;
    for (const double d : doan) tong += d;
    EXPECT_NEAR(tong, cuoiTuyen - dauTuyen, 0.011) << lai;
}

} // namespace
