// The rows of the NovaTDN exchange file as both programs write and read them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "duan/novatdn.h"
#include "duan/thututram.h"

namespace nova = lv::duan::novatdn;
using lv::Str;

namespace {

TEST(NovaTdn, PoleRowWrittenIsReadBack) {
    const Str dong = nova::dongCoc(Str("TD1"), Str("120.50000 "), Str("35.25000 "), Str("3.4906585040"));
    EXPECT_EQ(dong.toUtf8(), "POLE\tTD1\t120.50000 \t35.25000 \t9000000.00000\t0.00000\t3.4906585040\n");
    const nova::DongCoc c = nova::docDongCoc(dong);
    EXPECT_EQ(c.ten, Str("TD1"));
    EXPECT_TRUE(c.tiepDau);
    EXPECT_DOUBLE_EQ(c.lytrinh, 120.5);
    EXPECT_EQ(c.caodo, Str("35.25000 \t"));
    EXPECT_DOUBLE_EQ(c.z, 35.25);
    EXPECT_DOUBLE_EQ(c.goc, 3.4906585040);
    EXPECT_TRUE(nova::loiDongCoc(dong, 3, 1e9, 1000000).isEmpty());
    EXPECT_TRUE(nova::laDinhCong(c.goc));
}

TEST(NovaTdn, TangentStartAndStraightPoles) {
    struct Ca {
        const char16_t* dong;
        bool tiepDau;
        bool dinhCong;
    };
    const Ca bang[] = {
        {u"POLE\tC1\t0.0\t10.0\t9000000.00000\t0.00000\t3.141592653590\n", false, false},
        {u"POLE\tTĐ2\t50.0\t10.0\t9000000.00000\t0.00000\t3.141592653590\n", true, false},
        {u"POLE\tT\u00d13\t50.0\t10.0\t9000000.00000\t0.00000\t3.141592653590\n", true, false},
        // The single-precision pi and the value just below it still read as straight.
        {u"POLE\tP1\t80.0\t10.0\t9000000.00000\t0.00000\t3.1415927410125732\n", false, false},
        {u"POLE\tP1\t80.0\t10.0\t9000000.00000\t0.00000\t3.141592502593994\n", false, false},
        {u"POLE\tP1\t80.0\t10.0\t9000000.00000\t0.00000\t3.1415928\n", false, true},
        {u"POLE\tP1\t80.0\t10.0\t9000000.00000\t0.00000\t3.1415924\n", false, true},
    };
    for (const Ca& c : bang) {
        const nova::DongCoc coc = nova::docDongCoc(Str(c.dong));
        EXPECT_EQ(coc.tiepDau, c.tiepDau) << Str(c.dong).toUtf8();
        EXPECT_EQ(nova::laDinhCong(coc.goc), c.dinhCong) << Str(c.dong).toUtf8();
    }
}

TEST(NovaTdn, TargetRowFieldsAndMark) {
    struct Ca {
        const char* dong;
        const char* khoangcach;
        const char* caodo;
        double x, z;
        bool danhDau;
    };
    const Ca bang[] = {
        {"TARGETL\t-3.500\t10.200\t0\t0\n", "-3.500\t", "10.200\t", -3.5, 10.2, false},
        {"TARGETR\t4.000\t9.800\t0\t1\n", "4.000\t", "9.800\t", 4, 9.8, true},
        {"TARGETR\t4.000\t9.800\t0\t2\n", "4.000\t", "9.800\t", 4, 9.8, true},
        // The mark is the fifth field's: a 1 in the fourth does not count.
        {"TARGETL\t-1.000\t9.000\t1\t0\n", "-1.000\t", "9.000\t", -1, 9, false},
        // A decimal comma is the point, in the number and in the grid's text.
        {"TARGETL\t-5,5\t20,252 \tNOBLOCK*0*\t0", "-5.5\t", "20.252 \t", -5.5, 20.252, false},
    };
    for (const Ca& c : bang) {
        EXPECT_TRUE(nova::loiDongDiem(Str(c.dong), 9, nullptr).isEmpty()) << c.dong;
        const nova::DongDiem d = nova::docDongDiem(Str(c.dong));
        EXPECT_EQ(d.khoangcach, Str(c.khoangcach)) << c.dong;
        EXPECT_EQ(d.caodo, Str(c.caodo)) << c.dong;
        EXPECT_DOUBLE_EQ(d.x, c.x) << c.dong;
        EXPECT_DOUBLE_EQ(d.z, c.z) << c.dong;
        EXPECT_EQ(d.danhDau, c.danhDau) << c.dong;
    }
}

// The centre level and the angle of a pole row are read whole, as its
// chainage is: the readers used to take the number a field starts with
// ("20,24" as 20, "20.24abc" as 20.24) and an empty, missing or "0x14" level
// as 0, which then put the section's datum at -3.000. Such a field refuses
// the row, naming its line, station and field.
TEST(NovaTdn, PoleLevelAndAngleAreReadWholeOrRefusedWithTheirLine) {
    struct Ca {
        const char* sau; // the fields after the chainage
        double z, goc;   // read, where the row is taken
        const char* loi;
    };
    const Ca bang[] = {
        {"\t20,24\t9000000.00000\t0.00000\t3.141592653590", 20.24, 3.141592653590, ""},
        {"\t 7 \t9000000.00000\t0.00000\t3,5", 7, 3.5, ""},
        {"\t20.24abc\t9000000.00000\t0.00000\t3.141592653590", 0, 0,
         "Dòng 6, cọc B: cao độ \"20.24abc\" không phải là số."},
        {"\t0x14\t9000000.00000\t0.00000\t3.141592653590", 0, 0, "Dòng 6, cọc B: cao độ \"0x14\" không phải là số."},
        {"\t\t9000000.00000\t0.00000\t3.141592653590", 0, 0, "Dòng 6, cọc B: cao độ \"\" không phải là số."},
        {"", 0, 0, "Dòng 6, cọc B: cao độ \"\" không phải là số."},
        {"\t5.00000 \t9000000.00000\t0.00000\t3.14abc", 0, 0, "Dòng 6, cọc B: góc \"3.14abc\" không phải là số."},
        {"\t5.00000 \t9000000.00000\t0.00000", 0, 0, "Dòng 6, cọc B: góc \"\" không phải là số."},
    };
    for (const Ca& ca : bang) {
        const Str dong = Str("POLE\tB\t20.00000 ") + Str(ca.sau);
        EXPECT_EQ(nova::loiDongCoc(dong, 6, 1e9, 1000000).toUtf8(), ca.loi) << ca.sau;
        if (*ca.loi == 0) {
            const nova::DongCoc c = nova::docDongCoc(dong);
            EXPECT_DOUBLE_EQ(c.z, ca.z) << ca.sau;
            EXPECT_DOUBLE_EQ(c.goc, ca.goc) << ca.sau;
        }
    }
    // The chainage is looked at first.
    EXPECT_EQ(nova::loiDongCoc(Str("POLE\tB\tabc"), 6, 1e9, 1000000).toUtf8(),
              "Dòng 6, cọc B: lý trình \"abc\" không phải là số.");
    // The grid takes the level with a point: its centre row at 20.24, not 20.
    const lv::tracngang::LuoiMatCat luoi;
    const nova::DongCoc c = nova::docDongCoc(Str("POLE\tB\t20\t20,24 \t9000000.00000\t0.00000\t3.14"));
    EXPECT_EQ(nova::TuNhienCoc::dongTim(luoi, c.caodo).toUtf8(), "0.000 \t20.240\r\n");
}

// A target row's offset and level likewise: "-5,5" used to read as -5,
// "20,252" as 20, "20.252abc" as 20.252 and an empty or missing level as 0.
TEST(NovaTdn, TargetOffsetAndLevelAreReadWholeOrRefusedWithTheirLine) {
    struct Ca {
        const char* dong;
        const char* loi;
    };
    const Ca bang[] = {
        {"TARGETL\t-5,5x\t20.25200\tNOBLOCK*0*\t0", "Dòng 9, điểm TARGETL của cọc B: khoảng cách \"-5,5x\" không "
                                                    "phải là số."},
        {"TARGETL\t\t20.25200\tNOBLOCK*0*\t0", "Dòng 9, điểm TARGETL của cọc B: khoảng cách \"\" không phải là số."},
        {"TARGETR\t5.00000\t20.252abc\tNOBLOCK*0*\t0", "Dòng 9, điểm TARGETR của cọc B: cao độ \"20.252abc\" không "
                                                       "phải là số."},
        {"TARGETR\t5.00000\t0x14\tNOBLOCK*0*\t0", "Dòng 9, điểm TARGETR của cọc B: cao độ \"0x14\" không phải là số."},
        {"TARGETR\t5.00000\t\tNOBLOCK*0*\t0", "Dòng 9, điểm TARGETR của cọc B: cao độ \"\" không phải là số."},
        {"TARGETR\t5.00000", "Dòng 9, điểm TARGETR của cọc B: cao độ \"\" không phải là số."},
    };
    const Str ten("B");
    for (const Ca& ca : bang) EXPECT_EQ(nova::loiDongDiem(Str(ca.dong), 9, &ten).toUtf8(), ca.loi) << ca.dong;
    // A row before the first pole belongs to no station.
    EXPECT_EQ(nova::loiDongDiem(Str("TARGETR\t5.00000"), 3, nullptr).toUtf8(),
              "Dòng 3, điểm TARGETR: cao độ \"\" không phải là số.");
}

// A station's ground as the file gives it: 97 targets and the pole's centre
// fill a section; one more refuses the station, naming it and every row the
// file gives it, where the readers used to name 99 rows or keep 98 silently.
TEST(NovaTdn, StationGroundBeyondASectionIsRefusedWithItsRealNumberOfRows) {
    struct Ca {
        int soTarget;
        const char* tuChoi; // empty: every row kept
    } bang[] = {
        {0, ""},
        {97, ""},
        {98, "Mặt cắt DAY: đường tự nhiên có 99 dòng (98 dòng TARGET); một mặt cắt chỉ giữ được 98 dòng.\nXin bớt "
             "điểm để không điểm nào bị bỏ đi."},
        {121, "Mặt cắt DAY: đường tự nhiên có 122 dòng (121 dòng TARGET); một mặt cắt chỉ giữ được 98 dòng.\nXin "
              "bớt điểm để không điểm nào bị bỏ đi."},
    };
    const lv::tracngang::LuoiMatCat luoi;
    for (const Ca& ca : bang) {
        nova::TuNhienCoc coc(luoi, Str("DAY"), nova::TuNhienCoc::dongTim(luoi, Str("5.00000 \t")));
        for (int i = 1; i <= ca.soTarget; ++i) coc.them(lv::format("%d.00000\t \t5.00000\t\r\n", i));
        EXPECT_EQ(coc.thongBaoQuaNhieu().toUtf8(), ca.tuChoi) << ca.soTarget;
        if (*ca.tuChoi == 0) {
            const std::string tn = coc.tunhien().toUtf8();
            EXPECT_EQ(tn.rfind("0.000 \t5.000\r\n", 0), 0u) << tn;
            if (ca.soTarget > 0) {
                EXPECT_EQ(tn.substr(tn.rfind("\r\n", tn.size() - 3) + 2), "97.000 \t5.000\r\n");
            }
        }
    }
}

// A pole row's chainage field is read whole, as a typed number is: a decimal
// comma is the point, and a field that only begins with a number is none. The
// readers used to take the number it starts with ("40,5" as 40, "80.5.1" as
// 80.5, "0x10" as 0) and put a station before Km0 at "Km-1+-20".
TEST(NovaTdn, PoleChainageFieldIsReadWholeOrRefusedWithItsLine) {
    struct Ca {
        const char* truong;
        double lytrinh; // read, where the row is taken
        const char* loi;
    };
    const Ca bang[] = {
        {"20.00000 ", 20, ""},
        {"40,5", 40.5, ""},
        {" 1247602.69 ", 1247602.69, ""},
        {"+7", 7, ""},
        {"-0", 0, ""},
        {"40.5abc", 0, "Dòng 7, cọc B: lý trình \"40.5abc\" không phải là số."},
        {"0x10", 0, "Dòng 7, cọc B: lý trình \"0x10\" không phải là số."},
        {"80.5.1", 0, "Dòng 7, cọc B: lý trình \"80.5.1\" không phải là số."},
        {"1e3x", 0, "Dòng 7, cọc B: lý trình \"1e3x\" không phải là số."},
        {"1e300", 0, "Dòng 7, cọc B: lý trình \"1e300\" không phải là số."},
        {"0+040", 0, "Dòng 7, cọc B: lý trình \"0+040\" không phải là số."},
        {"40,5,1", 0, "Dòng 7, cọc B: lý trình \"40,5,1\" không phải là số."},
        {"nan", 0, "Dòng 7, cọc B: lý trình \"nan\" không phải là số."},
        {"", 0, "Dòng 7, cọc B: lý trình \"\" không phải là số."},
        {"-20", 0, "Dòng 7, cọc B: lý trình -20 nằm trước Km0+000: lý trình các cọc không có số km âm."},
        {"-0,001", 0, "Dòng 7, cọc B: lý trình -0,001 nằm trước Km0+000: lý trình các cọc không có số km âm."},
        {"100001000", 0,
         "Dòng 7, cọc B: lý trình 100001000 vượt quá các lý trình chương trình ghi được (tới hết Km100000)."},
        {"100000999.5", 100000999.5, ""},
    };
    for (const Ca& ca : bang) {
        const Str dong = Str("POLE\tB\t") + Str(ca.truong) + Str("\t5.00000 \t9000000.00000\t0.00000\t3.141592653590");
        EXPECT_EQ(nova::loiLyTrinhCoc(dong, 7, 100001000.0, 100000).toUtf8(), ca.loi) << ca.truong;
        if (*ca.loi == 0) {
            EXPECT_DOUBLE_EQ(nova::docDongCoc(dong).lytrinh, ca.lytrinh) << ca.truong;
            EXPECT_FALSE(std::signbit(nova::docDongCoc(dong).lytrinh)) << ca.truong;
        }
    }
}

// Two stations may stand at one chainage (the plug-in's cc puts one in where
// a station stands), one name and one ground too (cc twice without a name,
// cut from one terrain), and both programs write a row for each, in order of
// chainage. Such rows used to refuse the file ("khongten" at 40 twice, "C"
// at 10 and 9.99951). A row with the name and chainage (to half a
// millimetre) of an earlier one is refused only where the file went back
// along the road between the two (by more than 2 mm), as a file written
// twice does; naming it once, as the user typed it, and the first line it
// repeats.
TEST(NovaTdn, ARowRepeatingAnEarlierOneIsRefusedOnlyWhereTheFileWentBackBetweenThem) {
    const auto dong = [](const char* ten, const char* lytrinh) {
        return Str("POLE\t") + Str(ten) + Str("\t") + Str(lytrinh) + Str(" \t5.00000 \t9000000.00000\t0.00000\t3.14");
    };
    struct Ca {
        const char* ten;
        const char* lytrinh;
        int soDong;
        const char* loi;
    };
    const Ca bang[] = {
        {"A", "0.00000", 3, ""},
        {"khongten", "40.00000", 5, ""},
        {"khongten", "40.00000", 6, ""},
        {"CW1", "40.00000", 8, ""},
        {"P1 ", "40,0004", 9, ""},
        {"khongten", "40.00060", 10, ""},
        // Within a millimetre of the rows before it: one chainage.
        {"khongten", "39.9996", 11, ""},
        {"C", "10.00000", 12, ""},
        {"Kho\u00e2ng te\u00e2n", "10.00000", 13, ""},
        {"A", "0.00000", 14, "Dòng 14, cọc A (lý trình 0.00000) đã có ở dòng 3; mỗi cọc chỉ ghi một lần."},
        {"CW1", "39.9996", 15, "Dòng 15, cọc CW1 (lý trình 39.9996) đã có ở dòng 8; mỗi cọc chỉ ghi một lần."},
        {"khongten", "40,0004", 16,
         "Dòng 16, cọc khongten (lý trình 40,0004) đã có ở dòng 5; mỗi cọc chỉ ghi một lần."},
        {"C", "9.99951", 17, ""},
        {"C", "9.9994", 18, ""},
        {"P1", "40.00000", 19, ""},
        {"Kho\u00e2ng te\u00e2n", "10.0001", 20,
         "Dòng 20, cọc Không tên (lý trình 10.0001) đã có ở dòng 13; mỗi cọc chỉ ghi một lần."},
    };
    nova::CocDaDoc daDoc;
    for (const Ca& ca : bang) EXPECT_EQ(daDoc.them(dong(ca.ten, ca.lytrinh), ca.soDong).toUtf8(), ca.loi) << ca.soDong;
}

// The programs keep a station's name in VNI letters, one byte a unit: cc's
// "Không tên" is "Khoâng teân". Every refusal that names a station names it
// as the user typed it.
TEST(NovaTdn, RefusalsNameTheStationAsTyped) {
    const Str ten(u"Kho\u00e2ng te\u00e2n");
    const Str coc = Str("POLE\t") + ten + Str("\t40.5abc \t5.00000 \t9000000.00000\t0.00000\t3.14");
    EXPECT_EQ(nova::loiDongCoc(coc, 4, 1e9, 1000000).toUtf8(),
              "Dòng 4, cọc Không tên: lý trình \"40.5abc\" không phải là số.");
    const Str caoDo = Str("POLE\t") + ten + Str("\t40.5 \tx \t9000000.00000\t0.00000\t3.14");
    EXPECT_EQ(nova::loiDongCoc(caoDo, 4, 1e9, 1000000).toUtf8(),
              "Dòng 4, cọc Không tên: cao độ \"x\" không phải là số.");
    EXPECT_EQ(nova::loiDongDiem(Str("TARGETL\t-5,5m\t20.25200\tNOBLOCK*0*\t0"), 9, &ten).toUtf8(),
              "Dòng 9, điểm TARGETL của cọc Không tên: khoảng cách \"-5,5m\" không phải là số.");
    const lv::tracngang::LuoiMatCat luoi;
    nova::TuNhienCoc tuNhien(luoi, ten, nova::TuNhienCoc::dongTim(luoi, Str("5.00000 \t")));
    for (int i = 1; i <= 98; ++i) tuNhien.them(lv::format("%d.00000\t \t5.00000\t\r\n", i));
    EXPECT_EQ(tuNhien.thongBaoQuaNhieu().toUtf8(),
              "Mặt cắt Không tên: đường tự nhiên có 99 dòng (98 dòng TARGET); một mặt cắt chỉ giữ được 98 dòng.\nXin "
              "bớt điểm để không điểm nào bị bỏ đi.");
}

// The stations' order, both programs': by chainage, stations of one chainage
// in the order they came; entry 0 left with the station the last exchange
// moved up, as the records' exchange through it always left it.
TEST(ThuTuTram, ByChainageKeepingTheOrderOfEqualOnes) {
    const lv::duan::ThuTuTram t = lv::duan::thuTuTheoLyTrinh({0, 40, 20, 20, 0, 60});
    EXPECT_EQ(t.thuTu, (std::vector<int>{0, 4, 2, 3, 1, 5}));
    EXPECT_EQ(t.cuoi, 2);
    std::vector<int> a{99, 10, 11, 12, 13, 14};
    lv::duan::theoThuTu(a, t);
    EXPECT_EQ(a, (std::vector<int>{11, 13, 11, 12, 10, 14}));

    const lv::duan::ThuTuTram thang = lv::duan::thuTuTheoLyTrinh({0, 1, 2, 2, 3});
    EXPECT_EQ(thang.cuoi, 0);
    std::vector<int> b{99, 1, 2, 3, 4};
    lv::duan::theoThuTu(b, thang);
    EXPECT_EQ(b, (std::vector<int>{99, 1, 2, 3, 4}));
    EXPECT_EQ(lv::duan::thuTuTheoLyTrinh({}).thuTu, std::vector<int>{0});
}

// Stations cut again from lines another program saved in another order:
// those of one chainage that the record held keep the record's order in the
// places they hold, whatever order they came in; one it did not hold (0)
// keeps its place.
TEST(ThuTuTram, StationsOfOneChainageTheRecordHeldKeepItsOrder) {
    const lv::duan::ThuTuTram t = lv::duan::thuTuTheoLyTrinh({0, 20, 10, 20, 20, 20}, {0, 3, 0, 0, 2, 1});
    EXPECT_EQ(t.thuTu, (std::vector<int>{0, 2, 5, 3, 4, 1}));
    EXPECT_EQ(t.cuoi, 2);

    const lv::duan::ThuTuTram dao = lv::duan::thuTuTheoLyTrinh({0, 5, 5}, {0, 2, 1});
    EXPECT_EQ(dao.thuTu, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(dao.cuoi, 2);
    std::vector<int> a{99, 46, 45};
    lv::duan::theoThuTu(a, dao);
    EXPECT_EQ(a, (std::vector<int>{46, 45, 46}));

    EXPECT_EQ(lv::duan::thuTuTheoLyTrinh({0, 5, 5}, {0, 0, 0}).cuoi, 0);
    EXPECT_EQ(lv::duan::thuTuTheoLyTrinh({0, 5, 5}, {}).cuoi, 0);

    // The station lines' own order, from place 0.
    std::vector<int> vach{0, 1, 2, 3};
    EXPECT_EQ(lv::duan::theoBanGhi(vach, 0, std::vector<double>{131.5, 131.5, 131.5, 140}, {2, 0, 1, 0}), 2u);
    EXPECT_EQ(vach, (std::vector<int>{2, 1, 0, 3}));
}

} // namespace
