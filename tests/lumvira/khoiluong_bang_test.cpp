// The six quantity tables written as tab-separated files, over sections whose
// areas a stand-in computation chooses: whole files of the worked examples,
// the column of every quantity, lengths, marks, decimals and failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "khoiluong/khoiluong.h"
#include "khoiluong_fixture.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "text/format.h"
#include "text/vni.h"
#include "tracngang/odientich.h"

using lumvira::khoiluong::Bang;
using lv::Str;
using lvtest::cs;
using lvtest::o;
using lvtest::TinhGia;
namespace odt = lv::tracngang::odientich;

namespace {

// Column-number row shared by the outer cut/fill and stripping files, line end included.
const char* const kSoCot12 = " '(1)\t'(2)\t'(3)\t'(4)\t'(5)\t'(6)\t'(7)\t'(8)\t'(9)\t'(10)\t'(11)\t'(12)\r\n";

// Writes tables from a document that supplies names and stations, while tinh supplies the areas
// through tinh.ham(). Expected volumes can therefore be worked out by hand without real section
// geometry.
class BangKL : public ::testing::Test {
protected:
    void SetUp() override {
        d = lvtest::taoDoc();
        // Two decimals unless a test sets another number before writing.
        d->solekhoiluong = 2;
    }

    // Writes the table and gives the file's bytes.
    std::string ghi(Bang b) {
        // Every call uses the same path, so a second table in one test replaces the first.
        const std::string path = dir.path() + "/bang.txt";
        const Str loi = lumvira::khoiluong::ghibang(*d, b, path, tinh.ham());
        // A failure shows the returned error text but doesn't stop the test.
        EXPECT_TRUE(loi.isEmpty()) << loi.toUtf8();
        return lvtest::docBytes(path);
    }
    // Writes the table and reads it back as lines. With n sections there are 2n - 1 data rows and
    // one total after the header; six header lines and two sections thus give 10 lines, and eight
    // header lines give 12.
    std::vector<std::string> dong(Bang b) {
        ghi(b);
        return lvtest::docDong(dir.path() + "/bang.txt");
    }

    // K0 at 0 and K1 at 20 with the areas of the outer cut/fill example.
    void haiMatCatPhanNgoai() {
        lvtest::datMatCat(*d, {{"K0", "0"}, {"K1", "20"}});
        // matcat is indexed by section from 1. Entry 1 feeds the DAO column, 10 feeds DAP and 18
        // feeds GIA CO.
        tinh.matcat[1].muc = {{1, 10}, {10, 0}, {18, 1}};
        tinh.matcat[2].muc = {{1, 14}, {10, 2}, {18, 1}};
    }
    void haiMatCatVet() {
        lvtest::datMatCat(*d, {{"K0", "0"}, {"K1", "20"}});
        // Entry 19 feeds the VET column, 20 feeds DANH CAP and 23 feeds D KHUON.
        tinh.matcat[1].muc = {{19, 2}, {20, 0}, {23, 3}};
        tinh.matcat[2].muc = {{19, 4}, {20, 1}, {23, 3}};
    }

    std::unique_ptr<ClumviraDoc> d;
    TinhGia tinh;
    lvtest::ThuMucTam dir;
};

} // namespace

// ---------------------------------------------------------------- outer cut and fill

TEST_F(BangKL, OuterCutFillWorkedExampleWholeFile) {
    haiMatCatPhanNgoai();
    // Each volume is the mean of the two end areas times the length. Cut: (10 + 14) / 2 = 12,
    // times 20 gives 240. Fill: (0 + 2) / 2 = 1, times 20 gives 20. Comparing raw bytes also fixes
    // the tabs, the blank cells and the line ends.
    EXPECT_EQ(ghi(Bang::PhanNgoai),
              std::string("\r\n\r\n\tBANG TINH KHOI LUONG DAO DAP PHAN NGOAI\r\n"
                          "TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\r\n"
                          "COC\tTRINH\t  LY\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\r\n") +
                  kSoCot12 +
                  "K0\t0\t       \t10.00\t0.00\t1.00\r\n"
                  "\t\t20.00\t\t\t\t12.00\t1.00\t1.00\t240.00\t20.00\t20.00\t\r\n"
                  "K1\t20\t       \t14.00\t2.00\t1.00\r\n"
                  "TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t240.00\t20.00\t20.00\r\n");
    // Each section's areas were asked for once, in order.
    EXPECT_EQ(tinh.daTinh, (std::vector<int>{1, 2}));
}

TEST_F(BangKL, OuterCutFillStrengtheningTotalKeepsTwoDecimals) {
    haiMatCatPhanNgoai();
    d->solekhoiluong = 3;
    const auto l = dong(Bang::PhanNgoai);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(o(l[7]), cs(",,20.000,,,,12.000,1.000,1.000,240.000,20.000,20.000,"));
    // With three decimals set, the last total still shows 20.00 while the other two follow the
    // setting.
    EXPECT_EQ(o(l[9]), cs("TONG KHOI LUONG (M3),,,,,,,,,240.000,20.000,20.00"));
}

TEST_F(BangKL, OuterCutFillBridgeEndKeepsTheAveragesAndZeroesTheVolumes) {
    haiMatCatPhanNgoai();
    // A fractional station shows two things: its text is copied unchanged into the row, and the
    // 20.5 m gap must not reach the length cell.
    d->lytrinhm[2] = Str("20.5");
    // The mark on section 1 governs the interval that starts there. Its length becomes 0, so the
    // volumes and totals are 0, yet the averages 12, 1 and 1 are still written.
    d->daucau[1] = 1;
    const auto l = dong(Bang::PhanNgoai);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(o(l[7]), cs(",,0.00,,,,12.00,1.00,1.00,0.00,0.00,0.00,"));
    EXPECT_EQ(o(l[8])[1], "20.5");
    EXPECT_EQ(o(l[9]), cs("TONG KHOI LUONG (M3),,,,,,,,,0.00,0.00,0.00"));
}

// ---------------------------------------------------------------- stripping, benching, box cut

TEST_F(BangKL, StrippingWorkedExampleWholeFile) {
    haiMatCatVet();
    // Worked numbers: stripping (2 + 4) / 2 = 3, times 20 gives 60; benching (0 + 1) / 2 = 0.5
    // gives 10; box cut stays at 3 and gives 60. Unlike the outer table, stations here are written
    // with a leading '+.
    EXPECT_EQ(
        ghi(Bang::VetDanhCap),
        std::string("\r\n\r\n\tBANG TINH KHOI LUONG VET, DANH CAP & DAO KHUON\r\n"
                    "TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\r\n"
                    "COC\tTRINH\t  LY\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\r\n") +
            kSoCot12 +
            "K0\t'+0\t\t2.00\t0.00\t3.00\r\n"
            "\t\t20.00\t\t\t\t3.00\t0.50\t3.00\t60.00\t10.00\t60.00\t\r\n"
            "K1\t'+20\t       \t4.00\t1.00\t3.00\r\n"
            "TONG KHOI LUONG VET & DANH CAP (M3)\t\t\t\t\t\t\t\t\t60.00\t10.00\t60.00\r\n");
}

TEST_F(BangKL, StrippingSevenBlanksOnlyInTheLastAreaRowAndAllTotalsInProjectDecimals) {
    haiMatCatVet();
    // Replaces the two sections with three; the areas already set for the first two stay in tinh.
    lvtest::datMatCat(*d, {{"K0", "0"}, {"K1", "20"}, {"K2", "20.5"}});
    // K2 gets K1's areas, so the second interval's averages equal them: 4, 1 and 3 over 0.5 m give
    // 2, 0.5 and 1.5.
    tinh.matcat[3] = tinh.matcat[2];
    d->solekhoiluong = 3;
    const auto l = dong(Bang::VetDanhCap);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(o(l[6]), cs("K0,'+0,,2.000,0.000,3.000"));
    EXPECT_EQ(o(l[8]), cs("K1,'+20,,4.000,1.000,3.000"));
    // Only the last section's row carries the seven blanks in its third cell; the two rows before
    // it leave that cell empty.
    EXPECT_EQ(o(l[10]), cs("K2,'+20.5,       ,4.000,1.000,3.000"));
    EXPECT_EQ(o(l[9]), cs(",,0.500,,,,4.000,1.000,3.000,2.000,0.500,1.500,"));
    // Sums of both intervals: 60 + 2, 10 + 0.5 and 60 + 1.5, all three in the project's decimals.
    EXPECT_EQ(o(l[11]), cs("TONG KHOI LUONG VET & DANH CAP (M3),,,,,,,,,62.000,10.500,61.500"));
    // Section 2 is computed twice, once as the end of the first interval and once as the start of
    // the second.
    EXPECT_EQ(tinh.daTinh, (std::vector<int>{1, 2, 2, 3}));
}

// ---------------------------------------------------------------- layer tables

TEST_F(BangKL, LayerTablesHeadersAndTheirOnlyDifferences) {
    lvtest::datMatCat(*d, {{"C1", "0"}, {"C2", ""}});
    // After the assignments below, C2 has an empty metre text and the km text 1, so it lies at
    // 1000 m. Its station cell then shows only the '+ prefix.
    d->lytrinhm[2] = Str();
    d->lytrinhkm[2] = Str("0");
    d->lytrinhm[2] = Str("");
    // C2 lies at km 0 + 0 as well; move it with the km text.
    d->lytrinhkm[2] = Str("1");
    // Layer areas are keyed by array and layer. Array 1 is read by the pavement table and array 4
    // by the widening table, so each must ignore the other's values.
    for (int l = 1; l <= 3; ++l) tinh.matcat[2].lop[{1, l}] = 0.5f * static_cast<float>(l); // existing pavement
    tinh.matcat[2].lop[{4, 2}] = 1.5f;                                                      // widening, both sides
    // Entries 21 and 22 are the pavement table's DAO and DAP; 24 and 25 are those of the widening
    // table.
    tinh.matcat[1].muc = {{21, 4}, {22, 6}, {24, 8}, {25, 2}};

    const auto hh = dong(Bang::MatDuong);
    // Ten layers plus cut and fill make twelve columns, used once for areas and once for volumes;
    // with the three leading columns that is the 27 of the number row.
    const std::string lopHang = "\tLOP 1\tLOP 2\tLOP 3\tLOP 4\tLOP 5\tLOP 6\tLOP 7\tLOP 8\tLOP 9\tLOP 10\tDAO\tDAP";
    const std::vector<std::string> dau{
        "",
        "",
        "\tBANG TINH KHOI LUONG PHAN MAT DUONG",
        "TEN\tLY\tCU\tDIEN TICH (M2)\t\t\t\t\t\t\t\t\t\t\t\tKHOI LUONG (M3)",
        "COC\tTRINH\tLY" + lopHang + lopHang,
        " '(1)\t'(2)\t'(3)\t'(4)\t'(5)\t'(6)\t'(7)\t'(8)\t'(9)\t'(10)\t'(11)\t'(12)\t'(13)"
        "\t'(14)\t'(15)\t'(16)\t'(17)\t'(18)\t'(19)\t'(20)\t'(21)\t'(22)\t'(23)\t'(24)\t'(25)"
        "\t'(26)\t'(27)"};
    ASSERT_EQ(hh.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(hh.begin(), hh.begin() + 6), dau);
    EXPECT_EQ(o(hh[6]), cs("C1,'+0,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,4.00,6.00"));
    // Layers the first section lacks: half the neighbour's area times L = 1000.
    EXPECT_EQ(o(hh[7]),
              cs(",,1000.00,,,,,,,,,,,,,250.00,500.00,750.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,2000.00,3000.00"));
    EXPECT_EQ(o(hh[8]), cs("C2,'+,,0.50,1.00,1.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"));
    // With a single interval the totals repeat its volumes.
    EXPECT_EQ(o(hh[9]), cs("TONG KHOI LUONG (M3),,,,,,,,,,,,,,,250.00,500.00,750.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                           "2000.00,3000.00"));

    const auto mr = dong(Bang::MoRong);
    ASSERT_EQ(mr.size(), 10u);
    EXPECT_EQ(mr[2], "\tBANG TINH KHOI LUONG PHAN MO RONG");
    for (size_t i : {0u, 1u, 3u, 4u, 5u}) EXPECT_EQ(mr[i], hh[i]) << i;
    // The widening table writes the station without the '+ prefix, so C2's empty metre text gives
    // an empty cell further down.
    EXPECT_EQ(o(mr[6]), cs("C1,0,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,8.00,2.00"));
    // Only layer 2 has an area: (0 + 1.5) / 2 times 1000 is 750. Cut gives 8 / 2 times 1000 = 4000
    // and fill 2 / 2 times 1000 = 1000.
    EXPECT_EQ(o(mr[7]),
              cs(",,1000.00,,,,,,,,,,,,,0.00,750.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,4000.00,1000.00"));
    EXPECT_EQ(o(mr[8]), cs("C2,,,0.00,1.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"));
}

TEST_F(BangKL, LayerTableBridgeEndGivesZeroLengthAndTwelveZeroVolumes) {
    lvtest::datMatCat(*d, {{"C1", "0"}, {"C2", "20"}});
    d->daucau[1] = 1;
    d->daucau[2] = 1; // the last section's mark is never read
    tinh.matcat[1].lop[{1, 1}] = 3;
    tinh.matcat[2].lop[{1, 1}] = 5;
    const auto l = dong(Bang::MatDuong);
    ASSERT_EQ(l.size(), 10u);
    // Without the mark, layer 1 would give (3 + 5) / 2 times 20 = 80. The area rows on either side
    // keep their 3.00 and 5.00.
    EXPECT_EQ(o(l[7]), cs(",,0.00,,,,,,,,,,,,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"));
    EXPECT_EQ(o(l[6])[3], "3.00");
    EXPECT_EQ(o(l[8])[3], "5.00");
}

// ---------------------------------------------------------------- one table of everything

namespace {

// Where each of the thirty quantities of the one-table file comes from:
// {entry, 0} for an area entry, {array, layer} with array < 0 for a layer area.
struct Nguon {
    int muc;
    int lop;
};

// The order is the column order of the file: position q belongs to area cell 3 + q and volume cell
// 33 + q. Twelve pavement, twelve widening and six remaining quantities make 30.
std::vector<Nguon> nguonMotBang() {
    std::vector<Nguon> v;
    for (int l = 1; l <= 10; ++l) v.push_back({-1, l});
    v.push_back({21, 0}), v.push_back({22, 0});
    for (int l = 1; l <= 10; ++l) v.push_back({-4, l});
    for (int m : {24, 25, 1, 10, 18, 19, 20, 23}) v.push_back({m, 0});
    return v;
}

// Turns a source back into the place the table reads: {-4, 2} sets layer 2 of array 4, and {21, 0}
// sets entry 21.
void dat(lvtest::DienTich& t, const Nguon& n, float v) {
    if (n.muc < 0) t.lop[{-n.muc, n.lop}] = v;
    else t.muc[n.muc] = v;
}

} // namespace

TEST_F(BangKL, OneTableHeaderBlock) {
    lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}});
    const auto l = dong(Bang::MotBang);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "\tBANG TINH TONG CAC KHOI LUONG");
    EXPECT_EQ(l[3], "");
    // Three tabs put the area heading in cell 3 and thirty more put the volume heading in cell 33,
    // the first cell of each half.
    EXPECT_EQ(l[4], "\t\t\tDIEN TICH (M2)" + std::string(30, '\t') + "KHOI LUONG (M3)");
    // Three leading cells plus two halves of thirty.
    std::vector<std::string> h2(63), h3(63);
    h2[0] = "TEN", h2[1] = "LY", h2[2] = "CU";
    h3[0] = "COC", h3[1] = "TRINH", h3[2] = "LY";
    const std::vector<std::string> nhan{"LOP 1", "LOP 2",  "LOP 3",  "LOP 4", "LOP 5", "LOP 6",  "LOP 7", "LOP 8",
                                        "LOP 9", "LOP 10", "DAO",    "DAP",   "LOP 1", "LOP 2",  "LOP 3", "LOP 4",
                                        "LOP 5", "LOP 6",  "LOP 7",  "LOP 8", "LOP 9", "LOP 10", "DAO",   "DAP",
                                        "DAO",   "DAP",    "GIA CO", "VET",   "D/CAP", "KHUON"};
    // Both halves carry the same headings. Groups start at offsets 0, 12, 24, 27 and 29, so the
    // last DAO stands directly above KHUON.
    for (int goc : {3, 33}) {
        for (size_t j = 0; j < 30; ++j) h3[static_cast<size_t>(goc) + j] = nhan[j];
        h2[static_cast<size_t>(goc)] = "PHAN MAT DUONG";
        h2[static_cast<size_t>(goc) + 12] = "PHAN MO RONG";
        h2[static_cast<size_t>(goc) + 24] = "PHAN NGOAI";
        h2[static_cast<size_t>(goc) + 27] = "VET D/CAP";
        h2[static_cast<size_t>(goc) + 29] = "DAO";
    }
    EXPECT_EQ(o(l[5]), h2);
    EXPECT_EQ(o(l[6]), h3);
    const auto so = o(l[7]);
    ASSERT_EQ(so.size(), 63u);
    // Cells 1 and 18 have a space before the apostrophe, the others do not.
    for (int k = 1; k <= 63; ++k)
        EXPECT_EQ(so[static_cast<size_t>(k - 1)], (k == 1 || k == 18 ? " '(" : "'(") + std::to_string(k) + ")");
    // Cell counts of the data rows: 33, 63, 33, 63.
    EXPECT_EQ(o(l[8]).size(), 33u);
    EXPECT_EQ(o(l[9]).size(), 63u);
    EXPECT_EQ(o(l[10]).size(), 33u);
    EXPECT_EQ(o(l[11]).size(), 63u);
    EXPECT_EQ(o(l[11])[0], "TONG KHOI LUONG (M3)");
}

TEST_F(BangKL, OneTableEveryQuantityInItsColumns) {
    const auto nguon = nguonMotBang();
    ASSERT_EQ(nguon.size(), 30u);
    // Sets one quantity at a time to 3 and 5 and expects (3 + 5) / 2 times 20 = 80 in its own
    // volume column and zero in the others, so two swapped columns can't go unnoticed.
    for (size_t q = 0; q < nguon.size(); ++q) {
        lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20.00"}});
        // Removes the previous quantity's areas, which would otherwise fill a second column.
        tinh.matcat.clear();
        dat(tinh.matcat[1], nguon[q], 3);
        dat(tinh.matcat[2], nguon[q], 5);
        const auto l = dong(Bang::MotBang);
        ASSERT_EQ(l.size(), 12u);
        const auto a1 = o(l[8]), v = o(l[9]), a2 = o(l[10]), t = o(l[11]);
        // The station is the text as typed, with both decimals, and not a reformatted number.
        EXPECT_EQ(a2[1], "'+20.00");
        EXPECT_EQ(v[2], "20.00");
        for (size_t c = 3; c < 33; ++c) {
            const bool day = c == 3 + q;
            EXPECT_EQ(a1[c], day ? "3.00" : "0.00") << q << " " << c;
            EXPECT_EQ(a2[c], day ? "5.00" : "0.00") << q << " " << c;
            // Interval and total rows leave their area cells empty instead of writing zeros.
            EXPECT_EQ(v[c], "") << q << " " << c;
            EXPECT_EQ(t[c], "") << q << " " << c;
        }
        for (size_t c = 33; c < 63; ++c) {
            const bool day = c == 33 + q;
            EXPECT_EQ(v[c], day ? "80.00" : "0.00") << q << " " << c;
            EXPECT_EQ(t[c], day ? "80.00" : "0.00") << q << " " << c;
        }
    }
}

// ---------------------------------------------------------------- cut/fill detail

TEST_F(BangKL, DetailWorkedExampleAndHeaderBlock) {
    lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}});
    // Entries 2 and 3 add up to the ditch cut: 1 + 0.5 = 1.5 here and 2 + 0.5 = 2.5 at B. The
    // volume is (1.5 + 2.5) / 2 times 20 = 40.
    tinh.matcat[1].muc = {{2, 1}, {3, 0.5f}};
    // The total cut is supplied separately from the entries, so it is set to the same sum by hand.
    tinh.matcat[1].dao = 1.5f;
    tinh.matcat[2].muc = {{2, 2}, {3, 0.5f}};
    tinh.matcat[2].dao = 2.5f;
    const auto l = dong(Bang::ChiTietDaoDap);
    ASSERT_EQ(l.size(), 12u);
    const std::vector<std::string> dau{
        "",
        "",
        "\tBANG CHI TIET TONG HOP KHOI LUONG DAO DAP",
        "",
        "\t\t\tDIEN TICH (M2)" + std::string(18, '\t') + "KHOI LUONG (M3)",
        "TEN\tLY\tCU\tDAO\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tTONG\tTONG\tDAO\tDAO\t"
        "DAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tTONG\tTONG",
        "COC\tTRINH\tLY\tRANH\tM TLUY\tM TALUY\tP NGOAI\tP NGOAI\tGIA CO\tGIA CO\tMRKC\tMRKC\tBO VIA\tBO VIA\tMO R\tMO R\t"
        "MAT D\tMAT D\tKHUON\tDAO\tDAP\tRANH\tM TLUY\tM TALUY\tP NGOAI\tP NGOAI\tGIA CO\tGIA CO\tMRKC\tMRKC\tBO VIA\t"
        "BO VIA\tMO R\tMO R\tMAT D\tMAT D\tKHUON\tDAO\tDAP",
        " '(1)\t'(2)\t'(3)\t'(4)\t'(5)\t'(6)\t'(7)\t'(8)\t'(9)\t'(10)\t'(11)\t'(12)\t'(13)\t'(14)\t'(15)\t'(16)\t'(17)\t"
        " '(18)\t'(19)\t'(20)\t'(21)\t'(22)\t'(23)\t'(24)\t'(25)\t'(26)\t'(27)\t'(28)\t'(29)\t'(30)\t '(31)\t'(32)\t"
        "'(33)\t'(34)\t'(35)\t'(36)\t'(37)\t'(38)\t'(39)"};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8), dau);
    // Builds an expected row: the leading cells come from dauHang, cells tu up to but not
    // including den become 0.00, and the rest stay empty up to soO cells. Keys in giaTri count
    // columns from 1, as the header does, so key 4 fills c[3].
    auto hang = [](const std::string& dauHang, std::vector<std::pair<size_t, std::string>> giaTri, size_t tu,
                   size_t den, size_t soO) {
        std::vector<std::string> c = cs(dauHang);
        c.resize(soO);
        for (size_t k = tu; k < den; ++k) c[k] = "0.00";
        for (auto& [k, s] : giaTri) c[k - 1] = s;
        return c;
    };
    // An area row has 3 leading cells, 18 quantities and one empty cell at the end, 22 in all.
    // Ditch cut is column 4 and total cut column 20; their volumes stand 18 columns further on, at
    // 22 and 38.
    EXPECT_EQ(o(l[8]), hang("A,'+0,", {{4, "1.50"}, {20, "1.50"}}, 3, 21, 22));
    EXPECT_EQ(o(l[9]), hang(",,20.00", {{22, "40.00"}, {38, "40.00"}}, 21, 39, 39));
    EXPECT_EQ(o(l[10]), hang("B,'+20,", {{4, "2.50"}, {20, "2.50"}}, 3, 21, 22));
    EXPECT_EQ(o(l[11]), hang("TONG KHOI LUONG (M3)", {{22, "40.00"}, {38, "40.00"}}, 21, 39, 39));
}

TEST_F(BangKL, DetailEveryQuantityInItsColumns) {
    // {entries added into the quantity}, or {-1} for the total cut and {-2} for the total fill.
    const std::vector<std::vector<int>> nguon{{2, 3}, {4},      {11}, {5},  {12}, {6},  {13}, {7},  {14, 15},
                                              {8, 9}, {16, 17}, {24}, {25}, {21}, {22}, {23}, {-1}, {-2}};
    for (size_t q = 0; q < nguon.size(); ++q) {
        lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}});
        tinh.matcat.clear();
        for (int i : {1, 2}) {
            const float a = i == 1 ? 3.0f : 5.0f;
            for (int m : nguon[q]) {
                // The two totals are set directly. Any other quantity is divided evenly among its
                // entries, so for {2, 3} each gets 1.5 at A and the table must add them back to 3.
                if (m == -1) tinh.matcat[i].dao = a;
                else if (m == -2) tinh.matcat[i].dap = a;
                else tinh.matcat[i].muc[m] = a / static_cast<float>(nguon[q].size());
            }
        }
        const auto l = dong(Bang::ChiTietDaoDap);
        ASSERT_EQ(l.size(), 12u);
        const auto a1 = o(l[8]), v = o(l[9]), t = o(l[11]);
        ASSERT_EQ(a1.size(), 22u);
        EXPECT_EQ(a1[21], "");
        for (size_t c = 3; c < 21; ++c) EXPECT_EQ(a1[c], c == 3 + q ? "3.00" : "0.00") << q << " " << c;
        for (size_t c = 21; c < 39; ++c) {
            // The total columns must stay at zero while a single entry is tested, so they come
            // from dao and dap and are not summed from the other columns.
            EXPECT_EQ(v[c], c == 21 + q ? "80.00" : "0.00") << q << " " << c;
            EXPECT_EQ(t[c], c == 21 + q ? "80.00" : "0.00") << q << " " << c;
        }
    }
}

TEST_F(BangKL, DetailKeepsLengthsVolumesAndTotalsInDoublePrecision) {
    // 0.1 m apart many times: single-precision sums drift, double ones do not.
    const int n = 201;
    // The sections are filled in directly, with stations from 0.0 to 20.0 as one-decimal texts, so
    // each length is a difference of two parsed numbers.
    d->sotracngang = n;
    for (int i = 1; i <= n; ++i) {
        d->tenmatcat[i] = Str("S");
        d->lytrinhkm[i] = Str("0");
        d->lytrinhm[i] = lv::format("%0.1f", 0.1 * (i - 1));
        // Entry 4 alone is set; its volume is the second volume column, which is cell 22 of the
        // total row.
        tinh.matcat[i].muc[4] = 0.3f;
    }
    // Five decimals make a drift of 0.00001 visible.
    d->solekhoiluong = 5;
    const auto l = dong(Bang::ChiTietDaoDap);
    // 200 intervals of 0.1 m with 0.3 m2: 6 m3; a single-precision run would give 6.00001 or so.
    EXPECT_EQ(o(l.back())[22], "6.00000");
}

// ---------------------------------------------------------------- frame

TEST_F(BangKL, NumbersFollowTheProjectDecimalsClampedToZeroToFive) {
    const struct {
        // The area 12.3456 shows the range: 7 is taken as 5 and gives 12.34560, while -1 is taken
        // as 0 and gives 12.
        int sole;
        const char* so;
    } cases[] = {{3, "12.346"}, {0, "12"}, {7, "12.34560"}, {-1, "12"}, {2, "12.35"}};
    for (const auto& c : cases) {
        lvtest::datMatCat(*d, {{"A", "0"}, {"B", "20"}});
        tinh.matcat[1].muc[21] = 12.3456f;
        d->solekhoiluong = c.sole;
        for (Bang b : {Bang::MatDuong, Bang::MotBang}) {
            const auto l = dong(b);
            // Entry 21 stands in column 14 of both tables.
            EXPECT_EQ(o(l[b == Bang::MotBang ? 8 : 6])[13], c.so) << c.sole;
        }
    }
}

TEST_F(BangKL, SectionsOutOfOrderGiveNegativeLengthsAndVolumes) {
    lvtest::datMatCat(*d, {{"A", "50"}, {"B", "30"}});
    // Equal areas keep the average at 2, so the sign comes from the length alone: 30 - 50 = -20,
    // and 2 times -20 = -40.
    tinh.matcat[1].muc[19] = 2;
    tinh.matcat[2].muc[19] = 2;
    const auto l = dong(Bang::VetDanhCap);
    // A zero area over a negative length is a negative zero, written with its sign.
    EXPECT_EQ(o(l[7]), cs(",,-20.00,,,,2.00,0.00,0.00,-40.00,-0.00,-0.00,"));
    // The totals lose the minus sign because adding a negative zero to a positive zero gives a
    // positive zero.
    EXPECT_EQ(o(l[9]), cs("TONG KHOI LUONG VET & DANH CAP (M3),,,,,,,,,-40.00,0.00,0.00"));
}

TEST_F(BangKL, FewerThanTwoSectionsWriteNoStaleRow) {
    // No section: the header block and a total row of zeros; the template
    // entry 0 and whatever the working record holds are not written.
    d->sotracngang = 0;
    d->tenmatcat[0] = Str("TEMPLATE");
    // A recognisable value in the working record: a row written without computing its section
    // would show 77.
    d->ketquatracngang.dientich[odt::kDaoNgoai] = 77;
    auto l = dong(Bang::PhanNgoai);
    // Six header lines and the total row, nothing between them.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(o(l[6]), cs("TONG KHOI LUONG (M3),,,,,,,,,0.00,0.00,0.00"));
    EXPECT_TRUE(tinh.daTinh.empty());

    // One section: computed for its own row.
    lvtest::datMatCat(*d, {{"K0", "5"}});
    tinh.matcat[1].muc[1] = 9;
    l = dong(Bang::PhanNgoai);
    // One section adds its own row but no interval, so the totals stay at zero.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(o(l[6]), cs("K0,5,       ,9.00,0.00,0.00"));
    EXPECT_EQ(o(l[7]), cs("TONG KHOI LUONG (M3),,,,,,,,,0.00,0.00,0.00"));
    // Nothing was computed for the empty project, so the single entry belongs to this section.
    EXPECT_EQ(tinh.daTinh, std::vector<int>{1});
}

TEST_F(BangKL, ProjectTextsStayInTheirCell) {
    // A tab in a name would shift the later cells and a line break in a station would split the
    // row, so both texts carry one.
    lvtest::datMatCat(*d, {{"A\tB", "0"}, {"Cọc 2", "1\r\n0"}});
    const std::string b = ghi(Bang::PhanNgoai);
    const auto l = lvtest::docDong(dir.path() + "/bang.txt");
    // Still 10 lines: the line break in the station added none.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(o(l[6])[0], "A B");
    EXPECT_EQ(o(l[8]).size(), 6u);
    // The name is written in VNI encoding, one byte per character.
    EXPECT_EQ(o(l[8])[0], lv::unicodeToVni(Str("Cọc 2")).toLatin1());
    // Carriage return and line feed each become one space, which gives two between the digits.
    EXPECT_EQ(o(l[8])[1], "1  0");
}

TEST_F(BangKL, AnExistingFileIsReplacedAndAFailedWriteIsReported) {
    haiMatCatPhanNgoai();
    const std::string path = dir.path() + "/bang.txt";
    // 5000 bytes is longer than the new table, so a file overwritten without being shortened would
    // still end in x. The table itself contains no lower-case x.
    lvtest::ghiTep(Str::fromUtf8(path), std::vector<uint8_t>(5000, 'x'));
    EXPECT_TRUE(lumvira::khoiluong::ghibang(*d, Bang::PhanNgoai, path, tinh.ham()).isEmpty());
    EXPECT_EQ(lvtest::docBytes(path).find('x'), std::string::npos);

    // The subdirectory doesn't exist, so the file can't be created, and the returned text must
    // name the path.
    const Str khongTao = lumvira::khoiluong::ghibang(*d, Bang::PhanNgoai, dir.path() + "/khong/co.txt", tinh.ham());
    EXPECT_FALSE(khongTao.isEmpty());
    EXPECT_NE(khongTao.find(Str("khong/co.txt")), -1);
    // On Linux, writing to /dev/full fails as a full disk does, and this must also come back as a
    // non-empty text.
    EXPECT_FALSE(lumvira::khoiluong::ghibang(*d, Bang::PhanNgoai, "/dev/full", tinh.ham()).isEmpty());
}
