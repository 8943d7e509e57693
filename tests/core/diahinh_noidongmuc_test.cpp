// The plug-in's contour joining: end matching, chains grown at both ends,
// and the rule that sends a level to the major or the minor layer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "diahinh/duongdongmuc.h"
#include "diahinh/noidongmuc.h"

using namespace lv::diahinh;

namespace {

TEST(DiaHinhNoiDongMuc, EndMatchingKeepsTheFirstFlagInOrder) {
    struct Case {
        const char* name;
        float px, py, qx, qy;
        int dd, dc, cd, cc;
    };
    // Chain from (0, 0) to (10, 0); tolerance 0.2, open on both sides.
    const Case cases[] = {
        {"P at the first point", 0.1f, -0.1f, 5, 5, 1, 0, 0, 0},
        {"Q at the first point", 5, 5, -0.19f, 0, 0, 1, 0, 0},
        {"P at the last point", 10.1f, 0, 20, 20, 0, 0, 1, 0},
        {"Q at the last point", 20, 20, 10, 0.15f, 0, 0, 0, 1},
        {"both ends: the first in order wins", 10, 0, 0, 0, 0, 1, 0, 0},
        {"exactly the tolerance away", 0.2f, 0, 10, 0.2f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int dd = 9, dc = 9, cd = 9, cc = 9;
        const int any = phathiencodiemnoi(0.2f, 0, 0, 10, 0, c.px, c.py, c.qx, c.qy, dd, dc, cd, cc);
        EXPECT_EQ(any, c.dd + c.dc + c.cd + c.cc) << c.name;
        EXPECT_EQ(dd, c.dd) << c.name;
        EXPECT_EQ(dc, c.dc) << c.name;
        EXPECT_EQ(cd, c.cd) << c.name;
        EXPECT_EQ(cc, c.cc) << c.name;
    }
}

TEST(DiaHinhNoiDongMuc, PiecesInAnyOrderAndDirectionMakeOneChain) {
    // A square loop cut into four pieces, listed out of order and some reversed,
    // and a separate piece far away.
    const std::vector<DoanDongMuc> doan = {
        {0, 0, 10, 0}, {10, 10, 0, 10}, {500, 500, 510, 500}, {10, 0.1f, 10, 10}, {0, 0.05f, 0, 10},
    };
    const auto chuoi = noichuoidongmuc(doan);
    ASSERT_EQ(chuoi.size(), 2u);
    const auto& vong = chuoi[0];
    ASSERT_EQ(vong.size(), 5u) << "four pieces: five points, the loop left open";
    EXPECT_LT(std::fabs(vong.front().x - vong.back().x), 0.2f);
    EXPECT_LT(std::fabs(vong.front().y - vong.back().y), 0.2f);
    for (std::size_t i = 1; i < vong.size(); ++i)
        EXPECT_NEAR(std::hypot(vong[i].x - vong[i - 1].x, vong[i].y - vong[i - 1].y), 10, 0.2) << i;
    EXPECT_EQ(chuoi[1].size(), 2u);
    EXPECT_TRUE(noichuoidongmuc({}).empty());
}

TEST(DiaHinhNoiDongMuc, MajorLevelsAndTheFirstLevel) {
    EXPECT_TRUE(ladongmucchinh(15.0f, 50));
    EXPECT_TRUE(ladongmucchinh(20.0f, 50));
    EXPECT_FALSE(ladongmucchinh(15.5f, 50));
    // Levels accumulated in single precision by repeated addition.
    float a = 100.0f, b = 11.0f;
    for (int i = 0; i < 10; ++i) {
        a += 0.1f;
        b += 0.1f;
    }
    EXPECT_FALSE(ladongmucchinh(a, 10)) << "100.99998 is a minor contour";
    EXPECT_TRUE(ladongmucchinh(b, 10)) << "12.000004 is a major contour";
    EXPECT_FALSE(ladongmucchinh(10.0f, 0));

    struct First {
        float lowest, interval, first;
    };
    for (const First& f : {First{12.3f, 0.5f, 11}, First{12.3f, 2, 10}, First{12.3f, 5, 10}, First{12.7f, 1, 12}})
        EXPECT_EQ(mucdongmucdautien(f.lowest, f.interval), f.first) << f.lowest << " " << f.interval;
}

} // namespace
