// Quantities over sections designed by the program's own cross-section
// computation, with areas that can be checked by hand: a 7 m pavement over
// existing layers, whose layer areas are thickness times 7 m.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "khoiluong/khoiluong.h"
#include "khoiluong_fixture.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "text/format.h"
#include "ui/prompt.h"

using lumvira::khoiluong::Bang;
using lv::Str;
using lvtest::cs;
using lvtest::o;

namespace {

// Flat ground at 8, design centre at 9, 2 x 3.5 m pavement at 2 %, 1 m
// shoulders; existing pavement layers of the given thicknesses.
void matCat(ClumviraDoc& d, int i, const char* ten, const char* m, const char* lop) {
    Str tn;
    for (int k = -10; k <= 10; ++k) tn += lv::format("%0.3f %0.3f\r\n", k * 3.0, 8.0);
    d.tenmatcat[i] = Str(ten);
    d.lytrinhkm[i] = Str("0");
    d.lytrinhm[i] = Str(m);
    d.tunhien[i] = tn;
    d.matduong[i] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    d.caodothietke[i] = Str("9");
    d.lechtam[i] = Str("0");
    d.bletrai[i] = d.blephai[i] = Str("1");
    d.iletrai[i] = d.ilephai[i] = Str("6");
    d.mnentrai[i] = d.mnenphai[i] = Str("1.5");
    d.vlmatduonghh[i] = Str(lop);
}

class KhoiLuongThuc : public ::testing::Test {
protected:
    void SetUp() override {
        d = lvtest::taoDoc();
        d->sotracngang = 2;
        matCat(*d, 1, "K0", "0", "0.050\r\n0.150\r\n0.300\r\n");
        matCat(*d, 2, "K1", "20", "0.100\r\n0.150\r\n");
        d->solekhoiluong = 2;
    }

    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope{hb};
    std::unique_ptr<ClumviraDoc> d;
    lvtest::ThuMucTam dir;
};

} // namespace

TEST_F(KhoiLuongThuc, SummaryOfExistingPavementLayers) {
    const std::string text = lumvira::khoiluong::tonghopkhoiluong(*d).toUtf8();
    // (0.35 + 0.70) / 2 x 20, (1.05 + 1.05) / 2 x 20, (2.10 + 0) / 2 x 20.
    EXPECT_NE(text.find("Khối lượng lớp thứ 1 (mặt đường) \t\t10.50\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Khối lượng lớp thứ 2 (mặt đường) \t\t21.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("Khối lượng lớp thứ 3 (mặt đường) \t\t21.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("Khối lượng lớp thứ 4 (mặt đường) \t\t0.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("Khối lượng lớp thứ 1 (mở rộng) \t\t0.00\r\n"), std::string::npos);
    EXPECT_TRUE(hb.messages().empty());
}

TEST_F(KhoiLuongThuc, ExistingPavementTableOfTheSameSections) {
    const std::string path = dir.path() + "/hh.txt";
    ASSERT_TRUE(lumvira::khoiluong::ghibang(*d, Bang::MatDuong, path).isEmpty());
    const auto l = lvtest::docDong(path);
    ASSERT_EQ(l.size(), 10u);
    const auto a1 = o(l[6]), v = o(l[7]), a2 = o(l[8]);
    EXPECT_EQ(std::vector<std::string>(a1.begin(), a1.begin() + 6), cs("K0,'+0,,0.35,1.05,2.10"));
    EXPECT_EQ(std::vector<std::string>(a2.begin(), a2.begin() + 6), cs("K1,'+20,,0.70,1.05,0.00"));
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 3), cs(",,20.00"));
    EXPECT_EQ(std::vector<std::string>(v.begin() + 15, v.begin() + 19), cs("10.50,21.00,21.00,0.00"));
    EXPECT_EQ(o(l[9])[15], "10.50");
    // The working record holds the last section afterwards.
    const auto sau = d->ketquatracngang.dientichlop;
    d->tinhtoantracngang(2);
    EXPECT_EQ(sau, d->ketquatracngang.dientichlop);
}

// The summary computes each section once and reuses its areas for both of its
// intervals; that gives the same totals, to the last digit, only because a
// section's areas do not depend on what was computed before it. Computing
// another section (cut after fill, fill after cut) right before each one must
// change nothing.
TEST_F(KhoiLuongThuc, SummaryDoesNotDependOnWhatWasComputedBefore) {
    d->sotracngang = 4;
    matCat(*d, 3, "K2", "40", "0.050\r\n");
    matCat(*d, 4, "K3", "60", "");
    const double nen[] = {0, 8.0, 10.5, 6.2, 9.4};
    for (int i = 1; i <= 4; ++i) {
        Str tn;
        for (int k = -10; k <= 10; ++k) tn += lv::format("%0.3f %0.3f\r\n", k * 3.0, nen[i] + 0.07 * k);
        d->tunhien[static_cast<size_t>(i)] = tn;
    }
    d->vethuuco_day[2] = Str("0.2");
    const Str motLan = lumvira::khoiluong::tonghopkhoiluong(*d);
    std::vector<int> daTinh;
    const Str xenKe = lumvira::khoiluong::tonghopkhoiluong(*d, [&daTinh](ClumviraDoc& doc, int i) {
        doc.tinhtoantracngang(5 - i);
        doc.tinhtoantracngang(i);
        daTinh.push_back(i);
    });
    EXPECT_EQ(daTinh, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(xenKe, motLan);
    EXPECT_EQ(motLan.toUtf8().find("\t0.00\r\nKhối lượng đắp phần ngoài"), std::string::npos) << motLan.toUtf8();
}
