// The exact text of the entity records of an exported DXF file.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dxf_support.h"
#include "dxfrecords.h"
#include "text/vni.h"

using namespace kertavo::dxf;
using lv::Str;
using lvtest::linesOf;
using Lines = std::vector<std::string>;

namespace {

const Lines kSplineHead = {
    "SPLINE",
    "  5",
    "77",
    "100",
    "AcDbEntity",
    "  8",
    "DUONGKHUNGTHIETKE",
    "100",
    "AcDbSpline",
    "210",
    "0.0",
    "220",
    "0.0",
    "230",
    "-1.0",
    " 70",
    "     8",
    " 71",
    "     3",
    " 72",
    "     9",
    " 73",
    "     5",
    " 74",
    "     3",
    " 42",
    "0.0000001",
    " 43",
    "0.0000001",
    " 44",
    "0.0000000001",
    " 40",
    "0.0",
    " 40",
    "0.0",
    " 40",
    "0.0",
    " 40",
    "0.0",
    " 40",
    "215.6371129609067",
    " 40",
    "420.0719273886442",
    " 40",
    "420.0719273886442",
    " 40",
    "420.0719273886442",
    " 40",
    "420.0719273886442",
    " 10",
    "68.85040206440328",
    " 20",
    "63.13895439253065",
    " 30",
    "0.0",
    " 10",
    "117.4131284849473",
    " 20",
    "139.9927587955455",
    " 30",
    "0.0",
    " 10",
    "212.0157588328305",
    " 20",
    "289.7078300995153",
    " 30",
    "0.0",
    " 10",
    "321.8636893812379",
    " 20",
    "153.4411110670068",
    " 30",
    "0.0",
    " 10",
    "375.3229658354772",
    " 20",
    "87.12470284791152",
    " 30",
    "0.0",
};

TEST(DxfRecords, LineOnTheFrameLayer) {
    const Lines expected = {
        "LINE", "  5",        "123",      "330",      "B6",       "100",     "AcDbEntity", "  8",     "DUONGKHUNG",
        "  6",  "Continuous", "100",      "AcDbLine", " 10",      "0.00000", " 20",        "0.00000", "  30",
        "0.0",  " 11",        "10.50000", "  21",     "-2.00000", "   31",   "0.0",        "  0",
    };
    EXPECT_EQ(linesOf(lineRecord("DUONGKHUNG", 0.0f, 0.0f, 10.5f, -2.0f, 123)), expected);
}

TEST(DxfRecords, CircleRecord) {
    const Lines expected = {
        "CIRCLE",     "  5", "9001",       "330", "B6",         "100", "AcDbEntity", "  8",
        "COCKM",      "  6", "Continuous", "100", "AcDbCircle", " 10", "-0.25000",   " 20",
        "1234.56775", " 30", "0.0",        " 40", "0.10000",    "  0",
    };
    EXPECT_EQ(linesOf(circleRecord("COCKM", -0.25f, 1234.5678f, 0.1f, 9001)), expected);
}

TEST(DxfRecords, NumbersRoundExactHalvesAwayFromZero) {
    // 0.015625 and -0.015625 are exact binary values halfway between two
    // five-decimal texts; 1e6 + 0.0625 keeps five decimals of a large value.
    const Lines l = linesOf(lineRecord("L", 0.015625f, -0.015625f, 1000000.0625f, -0.0f, -5));
    EXPECT_EQ(l[2], "-5");
    EXPECT_EQ(l[14], "0.01563");
    EXPECT_EQ(l[16], "-0.01563");
    EXPECT_EQ(l[20], "1000000.06250");
    EXPECT_EQ(l[22], "-0.00000");
}

TEST(DxfRecords, TextInMiddleCentreLayout) {
    const Lines expected = {
        "TEXT",       "  5",        "9002",     "330",         "B6",
        "100",        "AcDbEntity", "  8",      "TEXTTHIETKE", "  6",
        "Continuous", "100",        "AcDbText", " 10",         "-2.791666666666666",
        " 20",        "-5.875",     " 30",      "0.0",         " 40",
        "1.75000",    "  1",        "Km0+100",  " 72",         "     1",
        " 11",        "12.00000",   " 21",      "-3.50000",    " 31",
        "0.0",        "100",        "AcDbText", " 73",         "     2",
        "  0",
    };
    EXPECT_EQ(linesOf(textRecord(TextLayout::T2, "TEXTTHIETKE", 12.0f, -3.5f, 1.75f, 0.0f, Str("Km0+100"), 9002)),
              expected);
}

TEST(DxfRecords, EveryTextLayoutHasItsFixedPointRotationAndJustification) {
    struct Case {
        TextLayout layout;
        size_t lines;
        const char* firstX;
        const char* firstY;
        Lines afterText; // rotation and horizontal justification lines
        const char* secondXCode;
        const char* vertical;
    };
    const Case cases[] = {
        {TextLayout::T1, 34, "-97", "-7.27083", {}, "11", "     2"},
        {TextLayout::T2, 36, "-2.791666666666666", "-5.875", {" 72", "     1"}, " 11", "     2"},
        {TextLayout::T3, 36, "-9.541666666666667", "10.58333333333333", {" 72", "     2"}, " 11", "     1"},
        {TextLayout::T4, 34, "-9.541666666666667", "10.58333333333333", {}, " 11", "     1"},
        {TextLayout::T5, 34, "251.8750005", "-48.14583741666666", {}, " 11", "     1"},
        {TextLayout::T6, 38, "251.8750005", "-48.14583741666666", {" 50", "90.0", " 72", "     1"}, " 11", "     2"},
        {TextLayout::T7, 36, "251.8750005", "-48.14583741666666", {" 50", "90.0"}, " 11", "     1"},
        {TextLayout::T8, 36, "251.8750005", "-48.14583741666666", {" 50", "90.0"}, " 11", "     3"},
        {TextLayout::T9, 36, "251.8750005", "-48.14583741666666", {" 50", "345.50000"}, " 11", "     3"},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.layout) + 1;
        const Lines l = linesOf(textRecord(c.layout, "LAYER", 7.0f, 8.0f, 2.0f, 345.5f, Str("ab"), 42));
        ASSERT_EQ(l.size(), c.lines) << "T" << n;
        EXPECT_EQ(l[14], c.firstX) << "T" << n;
        EXPECT_EQ(l[16], c.firstY) << "T" << n;
        EXPECT_EQ(l[22], "ab") << "T" << n;
        EXPECT_EQ(Lines(l.begin() + 23, l.begin() + 23 + static_cast<long>(c.afterText.size())), c.afterText)
            << "T" << n;
        const size_t s = 23 + c.afterText.size();
        const Lines tail = {c.secondXCode, "7.00000",  " 21", "8.00000",  " 31", "0.0",
                            "100",         "AcDbText", " 73", c.vertical, "  0"};
        EXPECT_EQ(Lines(l.begin() + static_cast<long>(s), l.end()), tail) << "T" << n;
    }
}

TEST(DxfRecords, RotatedTextWritesItsAngleEvenWhenZero) {
    const Lines l = linesOf(textRecord(TextLayout::T9, "TENCAODOTUNHIENBD", 1, 2, 1.75f, 0.0f, Str("12.34"), 1));
    EXPECT_EQ(l[23], " 50");
    EXPECT_EQ(l[24], "0.00000");
}

TEST(DxfRecords, TextIsWrittenUnchangedAndAnEmptyTextIsAnEmptyLine) {
    const Lines empty = linesOf(textRecord(TextLayout::T4, "COCKM", 1, 2, 0.1f, 0, Str(), 3));
    ASSERT_EQ(empty.size(), 34u);
    EXPECT_EQ(empty[20], "0.10000");
    EXPECT_EQ(empty[21], "  1");
    EXPECT_EQ(empty[22], "");
    // VNI labels are single-byte units and pass through as they are.
    const Str vni = Str::fromLatin1("C\xD4NG S\xD6\xC1");
    const Str record = textRecord(TextLayout::T4, "COCKM", 1, 2, 1, 0, vni, 3);
    EXPECT_EQ(linesOf(record)[22], "C\xD4NG S\xD6\xC1");
}

TEST(DxfRecords, AUnicodeLabelIsWrittenInVniAndLineBreaksCannotSplitTheValue) {
    const Lines u = linesOf(textRecord(TextLayout::T4, "COCKM", 1, 2, 1, 0, Str("Cống Km1"), 3));
    ASSERT_EQ(u.size(), 34u);
    EXPECT_EQ(Str::fromLatin1(u[22]), lv::unicodeToVni(Str("Cống Km1")));
    EXPECT_EQ(lv::vniToUnicode(Str::fromLatin1(u[22])), Str("Cống Km1"));
    const Lines broken = linesOf(textRecord(TextLayout::T2, "TEXTTHIETKE", 1, 2, 1, 0, Str("K1\r\nK2\n"), 3));
    ASSERT_EQ(broken.size(), 36u);
    EXPECT_EQ(broken[22], "K1  K2 ");
    EXPECT_EQ(broken[23], " 72");
}

TEST(DxfRecords, SplineWithThreeFitPoints) {
    const std::array<float, 4> xs = {99.0f, 12.5f, 20.0625f, 31.0f};
    const std::array<float, 4> ys = {99.0f, -1.0f, 0.0005f, 40.25f};
    const Lines l = linesOf(splineRecord(xs, ys, 3, 77));
    ASSERT_EQ(l.size(), 98u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 79), kSplineHead);
    const Lines fit = {" 11", "12.500", " 21", "-1.000", " 31", "0.0",    " 11", "20.063", " 21", "0.001",
                       " 31", "0.0",    " 11", "31.000", " 21", "40.250", " 31", "0.0",    "  0"};
    EXPECT_EQ(Lines(l.begin() + 79, l.end()), fit);
}

TEST(DxfRecords, SplineDeclaresOnlyTheFitPointsItWrites) {
    const std::array<float, 3> xs = {0.0f, 1.0f, 2.0f};
    const std::array<float, 3> ys = {0.0f, 3.0f, 4.0f};
    const struct {
        int count;
        size_t lines;
        const char* declared;
    } cases[] = {{2, 92, "     2"}, {5, 92, "     2"}, {0, 80, "     0"}, {-1, 80, "     0"}};
    for (const auto& c : cases) {
        const Lines l = linesOf(splineRecord(xs, ys, c.count, 1));
        ASSERT_EQ(l.size(), c.lines) << c.count;
        EXPECT_EQ(l[24], c.declared) << c.count;
        EXPECT_EQ(l.back(), "  0") << c.count;
    }
}

} // namespace
