// Designs typed with stn on the stations of the national-grid route (a curve's
// middle among them) stay on their own chainages when bdtntd cuts the sections
// again: at once, after cc added a station, after psc staked the route at
// another spacing. A design whose station is gone is named, never moved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../tep_duan.h"
#include "banvetracngang/tepduan.h"
#include "duan/truongmatcat.h"
#include "lvrhost_chay.h"
#include "o_tracngang.h"
#include "str_print.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_luoiquocgia_chay.h"

using lv::Str;
using TepDuAn = banvetracngang::TepDuAn;

using lvtest::docDuAn;

namespace {

double lyTrinh(const TepDuAn& t, int i) {
    const auto k = static_cast<std::size_t>(i);
    return lvtest::lytrinhCua(t.lytrinhkm[k], t.lytrinhm[k]);
}

// The station of t at chainage c (within 1 mm), 0 when none.
int tramTai(const TepDuAn& t, double c) {
    for (int i = 1; i <= t.sotracngang; ++i)
        if (std::abs(lyTrinh(t, i) - c) < 0.001) return i;
    return 0;
}

// What bdtntd writes of a station: the rest is the station's design.
template <class T>
constexpr bool cuaLenh() {
    using namespace lv::duan::truong;
    return std::is_same_v<T, tenmatcat> || std::is_same_v<T, lytrinhkm> || std::is_same_v<T, lytrinhm> ||
           std::is_same_v<T, tunhien> || std::is_same_v<T, mucsosanh>;
}

// Every entered field but bdtntd's own, of station i of a against station j of b.
void kiemCungThietKe(const TepDuAn& a, int i, const TepDuAn& b, int j, const std::string& lan) {
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::nhom == lv::duan::NhomTruong::Nhap && !cuaLenh<T>()) {
            EXPECT_EQ(lv::duan::mangCua<T>(a)[static_cast<std::size_t>(i)],
                      lv::duan::mangCua<T>(b)[static_cast<std::size_t>(j)])
                << lan << ": " << T::ten << " at " << lyTrinh(a, i);
        }
    });
}

std::string dongBo(const std::string& ra) {
    const std::size_t o = ra.find("Các trắc ngang sau không còn trên tuyến");
    return o == std::string::npos ? std::string() : ra.substr(o, ra.find('\n', o) - o);
}

class GiuThietKe : public ::testing::Test {
protected:
    void SetUp() override {
        dir = lvtest::processTempDir() / "lv_bdtntd_giuthietke";
        std::filesystem::create_directories(dir);
        const std::string made = lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf", goc);
        if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
        ASSERT_NE(made.find("OK"), std::string::npos) << made;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string chay(const std::string& kichBan, const std::string& banVe) {
        return lvtest::chayLvrhost(kichBan, (dir / banVe).string());
    }
    std::string szq(const char* ten) { return "szq\n@file " + (dir / ten).string() + "\n"; }
    std::string luu(const char* ten) { return "SAVEAS " + (dir / ten).string() + "\n"; }
    std::string bdtntd() { return lvtest::bdtntdLuoiQuocGia(goc, true); }

    lvtest::DiemLuoi goc = lvtest::kGocLuoiQuocGia;
    std::filesystem::path dir;
};

TEST_F(GiuThietKe, DesignsStayOnTheirChainagesWhenSectionsAreCutAgain) {
    const std::string dung =
        chay(lvtest::dungTuyenLuoiQuocGia(goc, 20) + lvtest::bdtntdLuoiQuocGia(goc) + szq("a.lvr") + luu("a.dxf"),
             "khaosat.dxf");
    const auto a = docDuAn(dir / "a.lvr");
    ASSERT_TRUE(a) << dung;
    ASSERT_GT(a->sotracngang, 40) << dung;

    // Five stations: the second, one in the first curve, a curve's middle off
    // the 20 m spacing in the R 90 bend, one further on and the last.
    std::vector<double> chon;
    const int n = a->sotracngang;
    for (int i : {2, n / 4, n / 2, 3 * n / 4, n}) chon.push_back(lyTrinh(*a, i));
    for (int i = n / 2 + 1; i < 3 * n / 4; ++i)
        if (std::fmod(lyTrinh(*a, i), 20.0) > 0.005 && std::fmod(lyTrinh(*a, i), 20.0) < 19.995) {
            chon[2] = lyTrinh(*a, i);
            break;
        }
    ASSERT_GT(std::fmod(chon[2], 20.0), 0.005) << "no curve station in the second half";
    std::string stn = "cs\n@dialog 102 select 100 0 ok\n";
    for (std::size_t k = 0; k < chon.size(); ++k) {
        lv::cad::Point3d o;
        ASSERT_TRUE(lvtest::diemTrenO((dir / "a.dxf").string(), chon[k], o)) << chon[k];
        stn += lv::format("stn\n%.4f,%.4f\n@dialog 130 type 1072 %d.25 ok\n", o.x, o.y, 101 + static_cast<int>(k))
                   .toUtf8();
    }

    // Cut again with nothing else changed.
    const std::string lai = chay(stn + szq("b0.lvr") + bdtntd() + szq("b1.lvr") + luu("b.dxf"), "a.dxf");
    const auto b0 = docDuAn(dir / "b0.lvr"), b1 = docDuAn(dir / "b1.lvr");
    ASSERT_TRUE(b0 && b1) << lai;
    ASSERT_EQ(b1->sotracngang, b0->sotracngang) << lai;
    for (std::size_t k = 0; k < chon.size(); ++k)
        EXPECT_EQ(b0->caodothietke[static_cast<std::size_t>(tramTai(*b0, chon[k]))],
                  lv::format("%d.25", 101 + static_cast<int>(k)))
            << "stn did not type the level at " << chon[k] << "\n"
            << lai;
    for (int i = 1; i <= b0->sotracngang; ++i) {
        const int j = tramTai(*b1, lyTrinh(*b0, i));
        ASSERT_NE(j, 0) << lyTrinh(*b0, i);
        kiemCungThietKe(*b0, i, *b1, j, "bdtntd again");
    }
    EXPECT_EQ(dongBo(lai), "") << lai;

    // cc adds a station at 0+50: it takes a new station's values.
    const std::string chen = chay("cs\n@dialog 102 select 100 0 ok\ncc\n@dialog 112 type 123 0+50 ok\n" + bdtntd() +
                                      szq("c.lvr") + luu("c.dxf"),
                                  "b.dxf");
    const auto c = docDuAn(dir / "c.lvr");
    ASSERT_TRUE(c) << chen;
    ASSERT_EQ(c->sotracngang, b1->sotracngang + 1) << chen;
    const int moi = tramTai(*c, 50);
    ASSERT_NE(moi, 0) << chen;
    EXPECT_EQ(c->caodothietke[static_cast<std::size_t>(moi)], Str()) << chen;
    for (int i = 1; i <= b1->sotracngang; ++i) kiemCungThietKe(*b1, i, *c, tramTai(*c, lyTrinh(*b1, i)), "cc");
    EXPECT_EQ(dongBo(chen), "") << chen;

    // psc at 25 m: the stations off that spacing go; their designs are named.
    const std::string psc =
        chay("cs\n@dialog 102 select 100 0 ok\npsc\n@dialog 103 type 105 25 ok\n" + bdtntd() + szq("d.lvr"), "c.dxf");
    const auto d = docDuAn(dir / "d.lvr");
    ASSERT_TRUE(d) << psc;
    const std::string bo = dongBo(psc);
    int soBo = 0;
    for (int i = 1; i <= c->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int j = tramTai(*d, lyTrinh(*c, i));
        const std::string ten = lv::format("Km%s+%s", c->lytrinhkm[k], c->lytrinhm[k]).toUtf8();
        if (j != 0) {
            kiemCungThietKe(*c, i, *d, j, "psc 25");
        } else if (!c->caodothietke[k].isEmpty()) {
            ++soBo;
            EXPECT_NE(bo.find(ten), std::string::npos) << ten << "\n" << bo;
        } else {
            EXPECT_EQ(bo.find(ten + ","), std::string::npos) << ten << "\n" << bo;
        }
    }
    EXPECT_GT(soBo, 0) << psc;
    for (int j = 1; j <= d->sotracngang; ++j)
        if (tramTai(*c, lyTrinh(*d, j)) == 0) {
            EXPECT_EQ(d->caodothietke[static_cast<std::size_t>(j)], Str()) << j;
        }
}

} // namespace
