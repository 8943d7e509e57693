// Station lines lying on one another, merged by the commands that read them
// (here tdc, its table's point not given, so nothing else is drawn; psc the
// same way once its dialog is confirmed): which line of a pair stays.
#include <gtest/gtest.h>

#include <algorithm>

#include "ghichu_chay.h"

using lv::Str;
using lvtest::ThanhTuyen;
using lvtest::VachDoc;
using lvtest::VachVe;

namespace {

class VachTrung : public lvtest::ChayGhiChu {
protected:
    // The names of the lines left on a station-line layer, in drawing order.
    std::vector<std::string> conLai(const char* lop = "LVRVITRICATNGANGTKT1") const {
        std::vector<std::string> ra;
        for (const VachDoc& v : lvtest::docVachTracNgang(*db_, lop)) ra.push_back(v.ten.toUtf8());
        return ra;
    }
};

// Kinds and the name box's default of a line put in with cc.
constexpr int kCc = 6, kCcKhongTen = 7;
constexpr const char* kMacDinh = "Kho\u00e2ng te\u00e2n";

const ThanhTuyen kTuyen{{{0, 0}, {200, 0}}, {}, 1, {}, false, "LVRTIMTUYENTKT1", {}};
const std::string kGop = "tdc\n*cancel*\n";

VachVe mot(double x, double y, const char* lytrinh, int loai, const char* ten) {
    return {{x, y}, 0, Str(lytrinh), loai, Str(ten)};
}

TEST_F(VachTrung, WhichLineOfAPairStays) {
    VachVe doiCho = mot(10, 0, "0+010", -1, "B");
    doiCho.lech = {0, 5};
    VachVe tuyen2a = mot(10, 0, "0+010", -1, "A2");
    tuyen2a.lop = "LVRVITRICATNGANGTKT2";
    VachVe tuyen2b = mot(10, 0, "0+010", -1, "B2");
    tuyen2b.lop = "LVRVITRICATNGANGTKT2";
    VachVe veTai30 = mot(40, 0, "0+040", -1, "D");
    veTai30.lech = {-10, 0};
    struct Ca {
        const char* ten;
        std::vector<VachVe> vach;
        std::vector<std::string> conLai;
    } ca[] = {
        {"two ordinary lines, equal chainage: the first selected goes",
         {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010", -1, "B")},
         {"B"}},
        {"two ordinary lines: the first in chainage order goes",
         {mot(10, 0, "0+010.5", -1, "A"), mot(10, 0, "0+010", -1, "B")},
         {"A"}},
        {"ordinary line sorted first, main point kept",
         {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010.005", 2, "TC")},
         {"TC"}},
        {"main point sorted first, main point kept",
         {mot(10, 0, "0+010", 2, "TC"), mot(10, 0, "0+010.005", -1, "B")},
         {"TC"}},
        {"two main points: the second goes", {mot(10, 0, "0+010", 1, "TD"), mot(10, 0, "0+010", 2, "TC")}, {"TD"}},
        // Three on one point leave one in a single pass, so a run of psc
        // never leaves a duplicate behind.
        {"three lines on one point",
         {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010", -1, "B"), mot(10, 0, "0+010", -1, "C")},
         {"C"}},
        {"0.0009 apart in X and Y", {mot(10, 0, "0+010", -1, "A"), mot(10.0009, 0.0009, "0+010", -1, "B")}, {"B"}},
        {"0.002 apart in X", {mot(10, 0, "0+010", -1, "A"), mot(10.002, 0, "0+010", -1, "B")}, {"A", "B"}},
        {"0.002 apart in Y", {mot(10, 0, "0+010", -1, "A"), mot(10, 0.002, "0+010", -1, "B")}, {"A", "B"}},
        {"a line elsewhere between them in chainage order",
         {mot(10, 0, "0+010", -1, "A"), mot(50, 0, "0+011", -1, "M"), mot(10, 0, "0+012", -1, "B")},
         {"A", "M", "B"}},
        // The lines put in with cc are the user's stations: an ordinary line
        // on one goes, but nothing else on its point takes it away.
        {"a cc line and an ordinary line: the ordinary one goes",
         {mot(10, 0, "0+010", kCc, "CX"), mot(10, 0, "0+010", -1, "B")},
         {"CX"}},
        {"two cc lines on one point are two stations",
         {mot(10, 0, "0+010", kCc, "CX"), mot(10, 0, "0+010", kCcKhongTen, kMacDinh)},
         {"CX", kMacDinh}},
        {"a cc line on a main point: both stay",
         {mot(10, 0, "0+010", 5, "PG"), mot(10, 0, "0+010", kCc, "CX")},
         {"PG", "CX"}},
        {"an unnamed cc line on a main point: both stay",
         {mot(10, 0, "0+010", kCcKhongTen, kMacDinh), mot(10, 0, "0+010.004", 5, "PG")},
         {kMacDinh, "PG"}},
        {"an earlier build's unnamed cc line before an ordinary line",
         {mot(10, 0, "0+010", -1, kMacDinh), mot(10, 0, "0+010", -1, "B")},
         {kMacDinh}},
        {"two cc lines, a main point and an ordinary line on one point",
         {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010", kCc, "CX"), mot(10, 0, "0+010", 5, "PG"),
          mot(10, 0, "0+010", kCcKhongTen, kMacDinh)},
         {"CX", "PG", kMacDinh}},
        {"a cc line between two main points on one point: one main point stays",
         {mot(10, 0, "0+010", 5, "PG"), mot(10, 0, "0+010", kCc, "CX"), mot(10, 0, "0+010", 5, "PG2")},
         {"PG", "CX"}},
        // Judged by the recorded point, not by where the line is drawn.
        {"lines moved after staking",
         {mot(10, 0, "0+010", -1, "A"), doiCho, mot(30, 0, "0+030", -1, "C"), veTai30},
         {"B", "C", "D"}},
    };
    for (const Ca& c : ca) {
        SCOPED_TRACE(c.ten);
        chay({kTuyen}, c.vach, kGop);
        EXPECT_EQ(conLai(), c.conLai) << out_;
    }

    // A cancelled psc changes nothing, duplicates included.
    {
        SCOPED_TRACE("psc cancelled");
        chay({kTuyen}, {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010", -1, "B")}, "psc\n@dialog 103 cancel\n");
        EXPECT_EQ(conLai(), (std::vector<std::string>{"A", "B"})) << out_;
        EXPECT_NE(out_.find("[Dialog 103] CAM COC TRAC NGANG TREN TUYEN -> Cancel"), std::string::npos) << out_;
    }

    SCOPED_TRACE("another route's lines");
    chay({kTuyen}, {mot(10, 0, "0+010", -1, "A"), mot(10, 0, "0+010", -1, "B"), tuyen2a, tuyen2b}, kGop);
    EXPECT_EQ(conLai(), std::vector<std::string>{"B"});
    EXPECT_EQ(conLai("LVRVITRICATNGANGTKT2"), (std::vector<std::string>{"A2", "B2"}));
}

TEST_F(VachTrung, FiveThousandLinesAreMergedAndOneMoreIsRefusedWhole) {
    const std::string hop =
        "[Message] So luong trac ngang quy dinh trong chuong trinh <5000, Ban co the cat nho file de "
        "thiet ke. Loi trong << dientencoctracngang_dtc >>";
    for (const int n : {5000, 5001}) {
        SCOPED_TRACE(n);
        // n - 1 stations one unit apart and one more on the first one.
        std::vector<VachVe> ds;
        for (int i = 0; i + 1 < n; ++i) ds.push_back(mot(i, 0, lv::format("0+%d", i).toUtf8().c_str(), -1, "A"));
        ds.push_back(mot(0, 0, "0+0", -1, "B"));
        chay({kTuyen}, ds, kGop);
        const auto con = conLai();
        if (n == 5000) {
            EXPECT_EQ(con.size(), 4999u);
            EXPECT_EQ(con.back(), "B");
            EXPECT_EQ(out_.find(hop), std::string::npos);
        } else {
            EXPECT_EQ(con.size(), 5001u);
            EXPECT_NE(out_.find(hop), std::string::npos) << out_.substr(0, 2000);
        }
    }
}

} // namespace
