// Natural-ground rows cut from the terrain model along one half of a station's
// section line: row form, scale, crossings shared by two triangles, a
// crossing at the centre, ends inside a triangle and an empty model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diahinh/delaunay.h"

using namespace lv::diahinh;

namespace {

// A 10 by 10 square of drawing coordinates on the plane z = 100 + 0.469 X:
// two triangles sharing a diagonal through (5, 5).
void buildSquare(CDelaunay& d) {
    const DiemBinhDo corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    d.prepare(4);
    for (const DiemBinhDo& c : corners) d.points.AddPoint(PT3D(c.y, c.x, 100 + 0.469 * c.x));
    ASSERT_EQ(d.createSuperTriangle(), 0);
    d.triangulate();
}

std::vector<std::string> rows(const lv::Str& text) {
    std::vector<std::string> out;
    std::string s = text.toUtf8();
    for (std::size_t start = 0; start < s.size();) {
        const std::size_t end = s.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(s.substr(start));
            break;
        }
        out.push_back(s.substr(start, end + 2 - start));
        start = end + 2;
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct CutCase {
    const char* name;
    DiemBinhDo end, centre;
    int scale;
    std::vector<std::string> right; // sorted rows of the right half
    std::vector<std::string> left;
};

TEST(DiaHinhCatMatCat, RowsOfTheCrossedSides) {
    const std::string r7 = "7.250 \t102.345\r\n", l7 = "-7.250 \t102.345\r\n";
    const CutCase cases[] = {
        // The side X = 0 once, the shared diagonal twice; the end lies inside a
        // triangle and gives no row of its own.
        {"crossings", {9, 5}, {-2.25, 5}, 1000, {"2.250 \t100.000\r\n", r7, r7}, {"-2.250 \t100.000\r\n", l7, l7}},
        {"half scale",
         {9, 5},
         {-2.25, 5},
         500,
         {"1.125 \t100.000\r\n", "3.625 \t102.345\r\n", "3.625 \t102.345\r\n"},
         {"-1.125 \t100.000\r\n", "-3.625 \t102.345\r\n", "-3.625 \t102.345\r\n"}},
        // The centre on the diagonal: offset 0 on both sides, the sign on the left.
        {"crossing at the centre",
         {8, 5},
         {5, 5},
         1000,
         {"0.000 \t102.345\r\n", "0.000 \t102.345\r\n"},
         {"-0.000 \t102.345\r\n", "-0.000 \t102.345\r\n"}},
        // A section half wholly outside the model.
        {"outside", {20, 20}, {15, 20}, 1000, {}, {}},
    };
    CDelaunay d;
    buildSquare(d);
    for (const CutCase& c : cases) {
        lv::Str right, left;
        EXPECT_EQ(d.cutSectionRight(c.end, c.centre, c.scale, right), c.right.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(d.cutSectionLeft(c.end, c.centre, c.scale, left), c.left.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(rows(right), c.right) << c.name;
        EXPECT_EQ(rows(left), c.left) << c.name;
    }
}

TEST(DiaHinhCatMatCat, SectionThroughACornerGivesItsElevation) {
    CDelaunay d;
    buildSquare(d);
    lv::Str right;
    ASSERT_EQ(d.cutSectionRight({10, -5}, {10, 5}, 1000, right), 1);
    // Every row lies on X = 10, on the corner (offset 5) or along the side.
    for (const std::string& row : rows(right)) EXPECT_NE(row.find("\t104.690\r\n"), std::string::npos) << row;
    EXPECT_NE(rows(right).front().find("5.000 \t"), std::string::npos);
}

TEST(DiaHinhCatMatCat, ModelWithoutPointsGivesNothing) {
    CDelaunay d;
    d.prepare(0);
    EXPECT_EQ(d.createSuperTriangle(), -1);
    lv::Str out("old");
    EXPECT_EQ(d.cutSectionRight({1, 1}, {0, 0}, 1000, out), 0);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(d.cutSectionLeft({1, 1}, {0, 0}, 1000, out), 0);
    EXPECT_TRUE(out.isEmpty());
}

} // namespace
