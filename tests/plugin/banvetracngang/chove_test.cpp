// Where an entity of the sheets was drawn, as its mark keeps it: a digest of
// the point to a thousandth of a unit, read within another writer's rounding
// and told from a move of a thousandth or more; the build before's point
// read as well; a mark that names no place never where the entity stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "banvetracngang/chove.h"
#include "cad/database.h"
#include "cad/entities.h"

using lv::Str;
using namespace lv::cad;

namespace {

// Points at national-grid coordinates and near zero, as a drawing holds them.
TEST(ChoVe, ADigestHoldsWithinAWritersRoundingAndNotAcrossAMove) {
    struct Ca {
        double x, y, dx, dy;
        bool dung;
    } const bang[] = {
        {436123.4567891234, 2357890.1234567891, 0, 0, true},
        {436123.4567891234, 2357890.1234567891, 5e-7, -5e-7, true}, // printed to 12 digits
        {436123.4567891234, 2357890.1234567891, 2e-4, 0, true},     // a quarter of a thousandth
        {436123.4567891234, 2357890.1234567891, 2e-3, 0, false},    // moved two thousandths
        {436123.4567891234, 2357890.1234567891, 0, -1, false},      // the sheets moved a unit
        {436123.4567891234, 2357890.1234567891, -159.6, 0, false},  // a cell moved part-way
        {0.0005, -0.0005, 1e-9, -1e-9, true},                       // on a rounding boundary
        {-1020.25, 30.125, 0, 0, true},
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " moved " << c.dx << "," << c.dy);
        EXPECT_EQ(dungMaChoVe(maChoVe(c.x, c.y), c.x + c.dx, c.y + c.dy), c.dung);
    }
    // No place beyond any sheet has a digest.
    EXPECT_FALSE(dungMaChoVe(maChoVe(1e300, 0), 1e300, 0));
    EXPECT_FALSE(dungMaChoVe(0, std::nan(""), 0));
}

TEST(ChoVe, AMarkOfAPlaceNotKnownIsNeverWhereTheEntityStands) {
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0005, 0.0005}, {436000.25, 2357000.75}}) {
        const std::int32_t khac = maKhacChoVe(x, y);
        EXPECT_FALSE(dungMaChoVe(khac, x, y)) << x << "," << y;
    }
}

// An entity of the sheets as this build marks it, as the build before did
// (the point itself), moved by (dx, dy) when given, and without a mark.
TEST(ChoVe, AnEntityIsWhereItsMarkSaysItWasDrawnInEitherForm) {
    Database db;
    const SharedText cho = db.sharedName(kChoVe), choTN = db.sharedName(kChoVeTN);
    const auto duong = [](double dx) {
        auto l = std::make_unique<Line>(Point3d{436030 + dx, 2356000, 0}, Point3d{436410 + dx, 2356000, 0});
        return l;
    };
    auto moi = duong(0), truoc = duong(0), doi = duong(-159.6), doiTruoc = duong(-159.6), khong = duong(0);
    for (Line* l : {moi.get(), doi.get()}) {
        ASSERT_EQ(l->setXDataLong(cho, maChoVe(436030, 2356000)), Status::Ok);
    }
    for (Line* l : {truoc.get(), doiTruoc.get()}) {
        ASSERT_EQ(l->setXDataPoint(choTN, Point3d{436030, 2356000, 0}), Status::Ok);
    }
    EXPECT_EQ(choVe(*moi), ChoVe::DungCho);
    EXPECT_EQ(choVe(*truoc), ChoVe::DungCho);
    EXPECT_EQ(choVe(*doi), ChoVe::LechCho);
    EXPECT_EQ(choVe(*doiTruoc), ChoVe::LechCho);
    EXPECT_EQ(choVe(*khong), ChoVe::KhongCo);
    // Moved as far as a cell it stands with.
    EXPECT_TRUE(doiBang(*doi, -159.6, 0));
    EXPECT_TRUE(doiBang(*doiTruoc, -159.6, 0));
    EXPECT_FALSE(doiBang(*doi, -159.6, 1));
    EXPECT_FALSE(doiBang(*khong, 0, 0));
}

} // namespace
