// The rows of the NovaTDN exchange file as both programs write and read them.
#include <gtest/gtest.h>

#include "duan/novatdn.h"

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
    EXPECT_DOUBLE_EQ(c.goc, 3.4906585040);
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
        bool danhDau;
    };
    const Ca bang[] = {
        {"TARGETL\t-3.500\t10.200\t0\t0\n", "-3.500\t", "10.200\t", false},
        {"TARGETR\t4.000\t9.800\t0\t1\n", "4.000\t", "9.800\t", true},
        {"TARGETR\t4.000\t9.800\t0\t2\n", "4.000\t", "9.800\t", true},
        // The mark is the fifth field's: a 1 in the fourth does not count.
        {"TARGETL\t-1.000\t9.000\t1\t0\n", "-1.000\t", "9.000\t", false},
        {"TARGETR\t7.5", "7.5", "", false},
    };
    for (const Ca& c : bang) {
        const nova::DongDiem d = nova::docDongDiem(Str(c.dong));
        EXPECT_EQ(d.khoangcach, Str(c.khoangcach)) << c.dong;
        EXPECT_EQ(d.caodo, Str(c.caodo)) << c.dong;
        EXPECT_EQ(d.danhDau, c.danhDau) << c.dong;
    }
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

} // namespace
