// Which entities lie in the sheets where the program drew them: those every
// redraw erases; the rest (a sheet the user copied beside them) stays.
#include <gtest/gtest.h>

#include "cad/entities.h"
#include "httracngangthongso.h"

using lv::cad::Line;
using lv::cad::Point3d;

namespace {

KhungTracNgang khung(double cach, int sotrangcot, int sotrang) {
    KhungTracNgang k;
    k.rong = 420;
    k.cao = 297;
    k.cach = cach;
    k.sotrangcot = sotrangcot;
    k.sotrang = sotrang;
    return k;
}

// Two columns of two 420 x 297 sheets from (0, 0), 20 apart, three drawn:
// the second column holds one sheet, at x 440..860, y 0..-297.
const KhungTracNgang kKhung = khung(20, 2, 3);

bool trong(const KhungTracNgang& k, Point3d a, Point3d b) { return trongKhungTracNgang(k, Line(a, b)); }

} // namespace

TEST(KhungTracNgang, AnEntityLiesInTheSheetsByAPointInsideOrWhollyOnAFrame) {
    const struct {
        const char* ten;
        Point3d a, b;
        bool trong;
    } ca[] = {
        {"inside the first sheet", {10, -10, 0}, {100, -100, 0}, true},
        {"a high fill line drawn on past the top", {200, -50, 0}, {200, 80, 0}, true},
        {"the top frame line", {0, 0, 0}, {420, 0, 0}, true},
        {"the right frame line of the third sheet", {860, 0, 0}, {860, -297, 0}, true},
        {"a line of no length on a corner", {420, -297, 0}, {420, -297, 0}, true},
        {"in the gap between two sheets of a column", {10, -300, 0}, {400, -310, 0}, false},
        {"a sheet's frame line copied a gap to the left", {-20, 0, 0}, {-20, -297, 0}, false},
        {"where a fourth sheet would stand", {450, -350, 0}, {800, -500, 0}, false},
        {"touching the first sheet's side from outside", {-100, -10, 0}, {0, -10, 0}, false},
        {"along the top from a sheet into the gap", {400, 0, 0}, {430, 0, 0}, false},
    };
    for (const auto& c : ca) EXPECT_EQ(trong(kKhung, c.a, c.b), c.trong) << c.ten;
}

// Sheets with no gap: a sheet copied onto the place a next column would take
// touches the last column along its side, and stays.
TEST(KhungTracNgang, ACopyTouchingSheetsWithNoGapStaysOutside) {
    const KhungTracNgang k = khung(0, 1, 2);
    EXPECT_TRUE(trong(k, {420, 0, 0}, {420, -297, 0}));     // the first sheet's right side
    EXPECT_TRUE(trong(k, {430, -10, 0}, {500, -100, 0}));   // inside the second
    EXPECT_FALSE(trong(k, {840, 0, 0}, {1260, 0, 0}));      // a copy's top line beyond
    EXPECT_FALSE(trong(k, {850, -10, 0}, {1000, -100, 0})); // inside the copy
}
