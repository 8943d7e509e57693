// The F2 quantity summary and the special-sections report, over sections
// whose areas a stand-in computation chooses, and the chainage rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "khoiluong/khoiluong.h"
#include "khoiluong_fixture.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "text/format.h"

using lv::Str;
using lvtest::DienTich;
using lvtest::TinhGia;

namespace {

// Checks the quantity summary, the special-sections report and the chainage functions, mostly by
// comparing the whole output text with one built here. The summary tests choose each section's
// areas through TinhGia, whose callback replaces the real computation, so the totals can be worked
// out by hand as mean end area times interval length. One helper gives every summary line its own
// area and another builds the expected text from thirty numbers in the same order, so an area read
// from the wrong entry shows up in its line. The report and chainage tests only set document
// fields.
const char* const kNhan[30] = {
    "Khối lượng gia cố lề \t\t\t\t",
    "Khối lượng đào phần ngoài \t\t\t",
    "Khối lượng đắp phần ngoài \t\t\t",
    "Khối lượng lớp thứ 1 (mở rộng) \t\t",
    "Khối lượng lớp thứ 2 (mở rộng) \t\t",
    "Khối lượng lớp thứ 3 (mở rộng) \t\t",
    "Khối lượng lớp thứ 4 (mở rộng) \t\t",
    "Khối lượng lớp thứ 5 (mở rộng) \t\t",
    "Khối lượng lớp thứ 6 (mở rộng) \t\t",
    "Khối lượng lớp thứ 7 (mở rộng) \t\t",
    "Khối lượng lớp thứ 8 (mở rộng) \t\t",
    "Khối lượng lớp thứ 9 (mở rộng) \t\t",
    "Khối lượng lớp thứ 10 (mở rộng) \t\t",
    "Khối lượng đào trong phần mở rộng \t\t",
    "Khối lượng đắp trong phần mở rộng \t\t",
    "Khối lượng lớp thứ 1 (mặt đường) \t\t",
    "Khối lượng lớp thứ 2 (mặt đường) \t\t",
    "Khối lượng lớp thứ 3 (mặt đường) \t\t",
    "Khối lượng lớp thứ 4 (mặt đường) \t\t",
    "Khối lượng lớp thứ 5 (mặt đường) \t\t",
    "Khối lượng lớp thứ 6 (mặt đường) \t\t",
    "Khối lượng lớp thứ 7 (mặt đường) \t\t",
    "Khối lượng lớp thứ 8 (mặt đường) \t\t",
    "Khối lượng lớp thứ 9 (mặt đường) \t\t",
    "Khối lượng lớp thứ 10 (mặt đường) \t\t",
    "Khối lượng đào phần mặt đường \t\t",
    "Khối lượng đắp phần mặt đường \t\t",
    "Khối lượng vét\t\t\t\t",
    "Khối lượng đánh cấp\t\t\t",
    "Khối lượng đào khuôn đường \t\t\t",
};

const char* const kTieuDe = "\tBẢNG TỔNG HỢP KHỐI LƯỢNG (M3)\r\n";

// The summary text with these 30 number texts.
std::string vanBan(const std::vector<std::string>& so) {
    // The entries of so follow the order of kNhan and there must be at least 30 of them. The tabs
    // that align the numbers belong to the labels, so each number is appended directly.
    std::string s = kTieuDe;
    for (size_t q = 0; q < 30; ++q) s += std::string(kNhan[q]) + so[q] + "\r\n";
    return s;
}

// Section areas where every quantity of the summary has its own value:
// line q + 1 of the summary reads an area of base + q.
DienTich moiDongMotGiaTri(float base) {
    DienTich t;
    // The first three summary lines read entries 18, 1 and 10, in that order; the entries do not
    // follow the line order.
    const int muc[] = {18, 1, 10};
    for (int q = 0; q < 3; ++q) t.muc[muc[q]] = base + static_cast<float>(q);
    for (int l = 1; l <= 10; ++l) t.lop[{4, l}] = base + static_cast<float>(2 + l);
    t.muc[24] = base + 13;
    t.muc[25] = base + 14;
    for (int l = 1; l <= 10; ++l) t.lop[{1, l}] = base + static_cast<float>(14 + l);
    t.muc[21] = base + 25;
    t.muc[22] = base + 26;
    t.muc[19] = base + 27;
    t.muc[20] = base + 28;
    t.muc[23] = base + 29;
    // Areas the summary does not read.
    t.muc[2] = 999;
    // Large enough to spoil a total visibly if the summary picked up an entry it should leave
    // alone.
    t.lop[{2, 1}] = 999;
    t.dao = 999;
    return t;
}

class TongHop : public ::testing::Test {
protected:
    void SetUp() override { d = lvtest::taoDoc(); }
    std::unique_ptr<ClumviraDoc> d;
    // The callback from ham() keeps a pointer to this object, so it has to outlive every call that
    // uses the callback. As a fixture member it does.
    TinhGia tinh;
};

} // namespace

TEST_F(TongHop, WithoutTwoSectionsNothingIsComputedAndEveryTotalIsZero) {
    // A quantity needs an interval between two sections. Section 1 is given non-zero areas so that
    // the zeros can come only from the missing interval.
    for (int n : {0, 1}) {
        d->sotracngang = n;
        d->tenmatcat[1] = Str("K0");
        tinh.matcat[1] = moiDongMotGiaTri(5);
        EXPECT_EQ(lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham()).toUtf8(),
                  vanBan(std::vector<std::string>(30, "0.00")))
            << n;
        // The callback must not run even for the single section, so the working record stays
        // untouched too.
        EXPECT_TRUE(tinh.daTinh.empty()) << n;
    }
}

TEST_F(TongHop, EqualAreasOverOneHundredMetresGiveOneHundredTimesEachArea) {
    lvtest::datMatCat(*d, {{"K0", "0"}, {"K1", "100"}});
    d->solekhoiluong = 4; // the summary always shows two decimals
    // 1.25 plus a whole number is exact in a float, so the expected values carry no rounding
    // error.
    tinh.matcat[1] = moiDongMotGiaTri(1.25f);
    tinh.matcat[2] = moiDongMotGiaTri(1.25f);
    std::vector<std::string> so;
    for (int q = 0; q < 30; ++q) so.push_back(lv::format("%0.2f", 100.0 * (1.25 + q)).toUtf8());
    EXPECT_EQ(lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham()).toUtf8(), vanBan(so));
}

TEST_F(TongHop, OnlyTheBridgeEndMarkOfTheFirstSectionOfAnIntervalCounts) {
    lvtest::datMatCat(*d, {{"K0", "0"}, {"K1", "100"}});
    tinh.matcat[1] = moiDongMotGiaTri(2);
    tinh.matcat[2] = moiDongMotGiaTri(2);
    const Str khongDanhDau = lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham());

    // Section 2 only ends the single interval here, so its mark must leave every total as it was.
    d->daucau[2] = 1;
    EXPECT_EQ(lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham()), khongDanhDau);

    d->daucau[2] = 0;
    // The mark now sits on the section that starts the interval, which makes its length zero. The
    // value 2 shows that marks other than 1 count as well.
    d->daucau[1] = 2;
    EXPECT_EQ(lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham()).toUtf8(),
              vanBan(std::vector<std::string>(30, "0.00")));
}

TEST_F(TongHop, AverageEndAreasOverSeveralIntervalsWithDecreasingChainage) {
    // Shoulder strengthening 2, 4, 6 at 0, 20 and 10: (2+4)/2*20 + (4+6)/2*(-10) = 60 - 50 = 10.
    // Box cut 1, 0, 3 at the same places: 0.5*20 + 1.5*(-10) = -5.
    lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}, {"C", "10"}});
    for (int i = 1; i <= 3; ++i) {
        tinh.matcat[i].muc[18] = 2.0f * static_cast<float>(i);
        // Entry 23 feeds the last line, as entry 18 feeds the first, so the test covers both ends
        // of the list.
        tinh.matcat[i].muc[23] = i == 1 ? 1.0f : (i == 2 ? 0.0f : 3.0f);
    }
    std::vector<std::string> so(30, "0.00");
    so[0] = "10.00";
    // Falling chainage gives a negative length, and the total keeps its sign instead of being cut
    // at zero.
    so[29] = "-5.00";
    EXPECT_EQ(lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham()).toUtf8(), vanBan(so));
}

TEST_F(TongHop, EverySectionIsComputedOnceInOrder) {
    lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}, {"C", "40"}, {"D", "60"}});
    // Sections B and C each belong to two intervals, yet the areas from one computation must serve
    // both.
    lumvira::khoiluong::tonghopkhoiluong(*d, tinh.ham());
    EXPECT_EQ(tinh.daTinh, (std::vector<int>{1, 2, 3, 4})); // the last one computed is section n
}

TEST_F(TongHop, TheRealComputationLeavesTheLastSectionInTheWorkingRecord) {
    lvtest::dienDayDu(*d, 3);
    for (int i = 1; i <= 3; ++i) d->daucau[i] = 0;
    const Str text = lumvira::khoiluong::tonghopkhoiluong(*d);
    // This is a copy, and it must be taken before the next line recomputes section 3 into the same
    // record.
    auto sau = d->ketquatracngang.dientich;
    d->tinhtoantracngang(3);
    EXPECT_EQ(sau, d->ketquatracngang.dientich);
    // Only the start of the text is compared, because the totals of these filled-in sections are
    // not worked out here.
    EXPECT_EQ(text.left(32), Str(kTieuDe).left(32));
    EXPECT_FALSE(d->isModified());
}

TEST(LyTrinh, KmTextIsReadAsANumberCutTowardZero) {
    auto d = lvtest::taoDoc();
    // Text without a leading number counts as 0, and trailing characters are ignored, so "20m" is
    // 20. The km text is cut to a whole number: "2.9" gives km 2, hence 2150. For "-1.5" the
    // negative km adds nothing and only the 5 m remain.
    const struct {
        const char* km;
        const char* m;
        double lytrinh;
    } cases[] = {
        {"2", "150", 2150},  {"2.9", "150", 2150}, {"abc", "12.5", 12.5}, {"", "", 0},
        {" 1", "950", 1950}, {"-1.5", "5", 5},     {"0", "20m", 20},      {"3", "x", 3000},
    };
    for (const auto& c : cases) {
        d->sotracngang = 1;
        d->lytrinhkm[1] = Str(c.km);
        d->lytrinhm[1] = Str(c.m);
        EXPECT_DOUBLE_EQ(lumvira::khoiluong::lytrinh(*d, 1), c.lytrinh) << c.km << "+" << c.m;
    }
    // A km-length table that makes km 1 1200 m long moves every later km.
    d->kmchieudai[1] = 1;
    // The two arrays are paired by index: one names the km, the other gives its length in metres.
    // Km 0 keeps 1000 m, so the result is 1000 + 1200 + 150 = 2350.
    d->chieudaikm[1] = 1200.0f;
    d->lytrinhkm[1] = Str("2");
    d->lytrinhm[1] = Str("150");
    EXPECT_DOUBLE_EQ(lumvira::khoiluong::lytrinh(*d, 1), 2350);
}

TEST(LyTrinh, IntervalLengthAcrossAKmAndWithBridgeEnds) {
    auto d = lvtest::taoDoc();
    d->sotracngang = 3;
    d->lytrinhkm[1] = Str("1"), d->lytrinhm[1] = Str("950");
    d->lytrinhkm[2] = Str("2"), d->lytrinhm[2] = Str("20");
    d->lytrinhkm[3] = Str("1.9"), d->lytrinhm[3] = Str("990");
    // Interval i runs from section i to section i + 1: 2020 - 1950 = 70. The next one is 1990 -
    // 2020 = -30, since km "1.9" is read as 1.
    EXPECT_DOUBLE_EQ(lumvira::khoiluong::chieudaidoan(*d, 1), 70);
    EXPECT_DOUBLE_EQ(lumvira::khoiluong::chieudaidoan(*d, 2), -30);
    // Section 2 starts interval 2, which drops to zero, and ends interval 1, which keeps its 70 m.
    d->daucau[2] = 1;
    EXPECT_DOUBLE_EQ(lumvira::khoiluong::chieudaidoan(*d, 2), 0);
    EXPECT_DOUBLE_EQ(lumvira::khoiluong::chieudaidoan(*d, 1), 70);
}

// ---------------------------------------------------------------- special sections

namespace {

const char* const kDauA = "\t\tBẢNG THÔNG BÁO CÁC MẶT CẮT ĐẶC BIỆT\r\nA. Các mặt cắt đã đánh dấu đầu cầu\r\n";
// This heading starts with a bare line feed, not CR LF, and the comparisons are exact, so it must
// stay that way.
const char* const kDauB = "\nB. Các mặt cắt đã định vị tim đường (Định \"T\" trong mặt đường) không tại tim\r\n";

std::string dongA(const char* lt) { return std::string("\tMặt cắt đã đánh dấu đầu cầu tại KM") + lt + "\r\n"; }
std::string dongB(const char* lt) {
    return std::string("\tMặt cắt đã định vị tim đường \"T\" không tại tim có lý trình : KM") + lt + "\r\n";
}

} // namespace

TEST(MatCatDacBiet, NoSectionGivesTheHeadingsOnly) {
    auto d = lvtest::taoDoc();
    d->sotracngang = 0;
    // The mark lies beyond the section count and must be ignored, while both headings are still
    // written.
    d->daucau[1] = 1;
    EXPECT_EQ(lumvira::khoiluong::matcatdacbiet(*d).toUtf8(), std::string(kDauA) + kDauB);
}

TEST(MatCatDacBiet, BridgeEndsAndCentreMarksBeyondTheEleventhCharacter) {
    auto d = lvtest::taoDoc();
    // The comments give the zero-based index of the T. The limit lies between 10 and 11, and the
    // search is case-sensitive.
    const struct {
        const char* km;
        const char* m;
        int daucau;
        const char* matduong;
    } mc[] = {
        {"0", "0", 0, "-3.5\t2\r\nT\t0\r\n"},            // "T" at 8
        {"0", "20", 1, "-3.5\t2.0\r\nT"},                // "T" at 10: not listed
        {"2", "150.5", 0, "-3.50\t2.0\r\nT"},            // "T" at 11: listed
        {"", "", 2, "t lower case only, long enough"},   // no capital T
        {"3", "5", 7, "-3.500\t2.000\r\n0.0\t0\tT\r\n"}, // both lists
        {"4", "0", 0, ""},
    };
    d->sotracngang = static_cast<int>(std::size(mc));
    for (size_t i = 0; i < std::size(mc); ++i) {
        d->lytrinhkm[i + 1] = Str(mc[i].km);
        d->lytrinhm[i + 1] = Str(mc[i].m);
        d->daucau[i + 1] = mc[i].daucau;
        d->matduong[i + 1] = Str(mc[i].matduong);
    }
    // Any non-zero mark puts a section in the first list, here 1, 2 and 7. Chainage texts are
    // copied as typed, so two empty texts leave just "+". Each list keeps section order, and
    // section 5 appears in both.
    const std::string mongDoi =
        std::string(kDauA) + dongA("0+20") + dongA("+") + dongA("3+5") + kDauB + dongB("2+150.5") + dongB("3+5");
    EXPECT_EQ(lumvira::khoiluong::matcatdacbiet(*d).toUtf8(), mongDoi);
}

TEST(MatCatDacBiet, ACountBeyondTheSectionArraysStopsAtTheLastSection) {
    auto d = lvtest::taoDoc();
    // Far more than the arrays hold, so the report has to limit its loop itself. The mark on
    // section 1250 shows that the limit still includes the last section.
    d->sotracngang = 99999;
    d->daucau[1250] = 1;
    d->lytrinhkm[1250] = Str("24");
    d->lytrinhm[1250] = Str("980");
    EXPECT_EQ(lumvira::khoiluong::matcatdacbiet(*d).toUtf8(), std::string(kDauA) + dongA("24+980") + kDauB);
}
