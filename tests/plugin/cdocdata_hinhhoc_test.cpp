// Section geometry, point texts, curve elements and superelevation of the
// station record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cdocdata.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Hands each test a copy: a value-initialised record is built, copy-constructed into a second one
// and destroyed on return. The expectations therefore hold for copied records, and the copy must
// not depend on anything the source frees.
std::unique_ptr<CDocData> banGhi() {
    const auto mau = std::make_unique<CDocData>();
    return std::make_unique<CDocData>(*mau);
}

} // namespace

TEST(HinhHoc, HeightOnASegment) {
    const auto d = banGhi();
    struct Ca {
        double x, x1, y1, x2, y2, y;
        int kq;
    };
    // The result is 1 while x lies between the two ends, ends included and in either order.
    // Outside them the line is still extended and y written: x 12 on (0,10)-(10,20) gives 10 + 12
    // * 1 = 22 with result 0. A vertical segment has no single height, so y becomes -1111.
    const Ca bang[] = {
        {5, 0, 10, 10, 20, 15, 1}, {12, 0, 10, 10, 20, 22, 0}, {5, 10, 20, 0, 10, 15, 1},
        {5, 3, 1, 3, 9, -1111, 0}, {0, 0, 10, 10, 20, 10, 1},  {10, 0, 10, 10, 20, 20, 1},
    };
    for (const Ca& c : bang) {
        // Starting from 7, a value no row expects, shows that y is written on the refused rows
        // too.
        double y = 7;
        EXPECT_EQ(d->chotoadox_tinhcaodoy(c.x, c.x1, c.y1, c.x2, c.y2, y), c.kq) << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
    }
    float y = 0;
    // The ends come right to left here, which chotoadox_tinhcaodoy accepts and noisuycaodo
    // refuses; y is interpolated all the same, so a caller that needs an accepted height has to
    // look at the result.
    EXPECT_EQ(d->noisuycaodo(5, 10, 20, 0, 10, y), 0); // one order only
    EXPECT_FLOAT_EQ(y, 15);
    EXPECT_EQ(d->noisuycaodo(5, 0, 10, 10, 20, y), 1);
    EXPECT_FLOAT_EQ(y, 15);
}

TEST(HinhHoc, MeetingPointOfTwoSegments) {
    const auto d = banGhi();
    struct Ca {
        double x1, y1, x2, y2, x3, y3, x4, y4, x, y;
        int kq;
    };
    // Acceptance needs more than a crossing of the two lines: it must lie on both segments, and
    // the points must run left to right. In the fourth row y = x and y = 10 - x meet at (5,5), but
    // the first segment ends at 4, so the point is reported with result 0.
    const Ca bang[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, 5, 5, 1},
        {10, 10, 0, 0, 10, 0, 0, 10, 5, 5, 0}, // right to left: point found, not accepted
        {0, 0, 10, 0, 0, 5, 10, 5, 0, 0, 0},   // parallel
        {0, 0, 4, 4, 0, 10, 10, 0, 5, 5, 0},   // meets beyond the first segment
        {3, -5, 3, 5, 0, 0, 10, 10, 3, 3, 1},  // first segment vertical
        {0, 0, 10, 10, 7, -5, 7, 20, 7, 7, 1}, // second segment vertical
    };
    for (const Ca& c : bang) {
        // The 9s prove that parallel lines overwrite the outputs with 0,0. That pair could also be
        // a real meeting point, so only the result tells the two apart.
        double x = 9, y = 9;
        EXPECT_EQ(d->chogiaodiemgiua(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.kq) << c.x1;
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}

TEST(HinhHoc, SlopeToes) {
    const auto d = banGhi();
    double x = 0, y = 0;
    // Fill slope 1:1.5 from (0, 10) over level ground at 0.
    EXPECT_EQ(d->chogiaodiemphai(1.5, 0, 10, 0, 0, 20, 0, x, y), 1);
    // The toe lies 10 below the edge, and at 1.5 across for 1 down that is 15 out.
    EXPECT_DOUBLE_EQ(x, 15);
    EXPECT_NEAR(y, 0, 1e-12);
    // Ground above the edge: the rising line.
    EXPECT_EQ(d->chogiaodiemphai(1.5, 0, 10, 0, 12, 20, 12, x, y), 1);
    // The ground is 2 above the edge, so the line rises instead and reaches it after 2 * 1.5 = 3.
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 12);
    // An edge away from the centre line, ground falling.
    EXPECT_EQ(d->chogiaodiemphai(2, 4, 10, 4, 9, 24, 7, x, y), 1);
    // With t measured from the edge at x 4, the slope is 10 - t/2 and the ground 9 - t/10. They
    // meet at t = 2.5, which gives x 6.5 and y 8.75.
    EXPECT_NEAR(x, 6.5, 1e-12);
    EXPECT_NEAR(y, 8.75, 1e-12);
    // Left side, mirrored.
    EXPECT_EQ(d->chogiaodiemtrai(1.5, -4, 10, -30, 0, -4, 0, x, y), 1);
    // The left side subtracts the run: -4 - 1.5 * 10 = -19, and for the higher ground below, -4 -
    // 1.5 * 2 = -7.
    EXPECT_DOUBLE_EQ(x, -19);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(d->chogiaodiemtrai(1.5, -4, 10, -30, 12, -4, 12, x, y), 1);
    EXPECT_DOUBLE_EQ(x, -7);
    EXPECT_DOUBLE_EQ(y, 12);
    // A toe exactly at x1: the left side takes it, the right side does not.
    EXPECT_EQ(d->chogiaodiemtrai(1, 0, 10, -10, 0, -5, 0, x, y), 1);
    EXPECT_DOUBLE_EQ(x, -10);
    EXPECT_EQ(d->chogiaodiemphai(1, 0, 10, 10, 0, 20, 0, x, y), 0);
    // No slope ratio, or a vertical ground segment.
    EXPECT_EQ(d->chogiaodiemphai(0, 0, 10, 0, 0, 20, 0, x, y), 0);
    // -1111 in the outputs marks that no toe could be computed, for a zero ratio as for a vertical
    // ground segment.
    EXPECT_DOUBLE_EQ(x, -1111);
    EXPECT_DOUBLE_EQ(y, -1111);
    EXPECT_EQ(d->chogiaodiemtrai(1, 0, 10, 3, 0, 3, 9, x, y), 0);
    EXPECT_DOUBLE_EQ(x, -1111);
}

TEST(HinhHoc, DitchSides) {
    const auto d = banGhi();
    struct Ca {
        bool phai;
        double m, l, x0, y0, x, y;
        int kq;
    };
    // On the right x = x0 + m * (y0 - l), on the left x = x0 - m * (y0 - l). A level above the
    // edge puts x on the wrong side of x0, as 0 + 1.5 * (10 - 11) = -1.5 does on the right; x is
    // then still written but the result is 0. A level equal to the edge height is refused as well,
    // and a zero m gives -1111.
    const Ca bang[] = {
        {true, 1.5, 9, 0, 10, 1.5, 9, 1},  {true, 1.5, 11, 0, 10, -1.5, 11, 0},  {false, 1.5, 9, 0, 10, -1.5, 9, 1},
        {false, 1.5, 10, 0, 10, 0, 10, 0}, {true, 0, 9, 0, 10, -1111, -1111, 0},
    };
    for (const Ca& c : bang) {
        double x = 0, y = 0;
        const int kq = c.phai ? d->chogiaodiemx_ranhphai(c.m, c.l, c.x0, c.y0, x, y)
                              : d->chogiaodiemx_ranhtrai(c.m, c.l, c.x0, c.y0, x, y);
        EXPECT_EQ(kq, c.kq) << c.phai << c.l;
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(HinhHoc, GroundAngleAgainstALimit) {
    const auto d = banGhi();
    double goc = 5;
    EXPECT_EQ(d->hamvethuuco(20, 0, 0, 10, 2, goc), 1);
    // The conversion to degrees uses 3.14, and the expected value has to use it too: with a full
    // pi the angle would be 11.3099 instead of 11.3157, far outside the tolerance.
    EXPECT_NEAR(goc, std::atan(0.2) * 180 / 3.14, 1e-12);
    EXPECT_NEAR(goc, 11.3157, 1e-4);
    EXPECT_EQ(d->hamvethuuco(5, 0, 0, 10, 2, goc), 0);
    // The angle is signed by the direction from point 1 to point 2, and the signed value is what
    // is compared: a fall of about 11 degrees passes a limit of 5.
    EXPECT_EQ(d->hamvethuuco(5, 10, 2, 0, 0, goc), 1); // falling from point 1
    EXPECT_LT(goc, 0);
    // A vertical segment reports angle 0 and result 1. With the limit at -1 an ordinary angle of 0
    // would not be below it, so this case does not go through the comparison.
    EXPECT_EQ(d->hamvethuuco(-1, 3, 0, 3, 9, goc), 1);
    EXPECT_DOUBLE_EQ(goc, 0);
}

TEST(HinhHoc, CutAndFillOfOneInterval) {
    const auto d = banGhi();
    struct Ca {
        double xa, xb, tka, tkb, tna, tnb, dao, dap;
        int kq;
    };
    // The design line runs from tka to tkb and the ground from tna to tnb; ground above design
    // counts as dao, design above ground as dap. Where the lines cross, each side is a triangle of
    // its own: in the third row both are 5 * 2 / 2 = 5.
    const Ca bang[] = {
        {0, 10, 2, 2, 1, 1, 0, 10, 1}, {0, 10, 1, 1, 2, 2, 10, 0, 1},
        {0, 10, 0, 2, 2, 0, 5, 5, 1}, // crossing at 5, ground above at the left
        {0, 10, 2, 0, 0, 2, 5, 5, 1}, // crossing at 5, design above at the left
        {4, 4, 2, 2, 1, 1, 0, 0, 1},  // zero width
    };
    for (const Ca& c : bang) {
        double dao = 9, dap = 9;
        EXPECT_EQ(d->tinhkhoiluong(c.xa, c.xb, c.tka, c.tkb, c.tna, c.tnb, dao, dap), c.kq) << c.tka;
        EXPECT_DOUBLE_EQ(dao, c.dao) << c.tka << " " << c.tna;
        EXPECT_DOUBLE_EQ(dap, c.dap) << c.tka << " " << c.tna;
    }
    // Lines agreeing within a millimetre give two tiny areas of opposite sign.
    double dao = 0, dap = 0;
    EXPECT_EQ(d->tinhkhoiluong(0, 10, 1, 1, 1.0005, 1.0005, dao, dap), 1);
    // The gap of 0.0005 over a width of 10 is 0.005. The same area goes into dap with a minus
    // sign, so the two add up to zero and dap can be negative.
    EXPECT_NEAR(dao, 0.005, 1e-9);
    EXPECT_NEAR(dap, -0.005, 1e-9);
}

TEST(HinhHoc, AzimuthsAndTheNextIntersectionPoint) {
    const auto d = banGhi();
    struct Ca {
        float x1, y1, x2, y2, a;
    };
    // The angle is that of point 1 seen from point 2, clockwise from the positive y axis. Straight
    // up gives a full turn, 2 pi, and not 0; code that compares azimuths has to allow for that.
    const Ca bang[] = {{0, 10, 0, 0, 6.2831855f}, {10, 0, 0, 0, 1.5707964f},  {0, -10, 0, 0, 3.1415927f},
                       {-10, 0, 0, 0, 4.712389f}, {10, 10, 0, 0, 0.7853982f}, {10, -10, 0, 0, 2.3561945f}};
    for (const Ca& c : bang) {
        float a = -1;
        EXPECT_EQ(d->tinhgocphuongvi(c.x1, c.y1, c.x2, c.y2, a), 1);
        EXPECT_FLOAT_EQ(a, c.a) << c.x1 << "," << c.y1;
    }
    float a = -1;
    EXPECT_EQ(d->tinhgocphuongvi(3, 3, 3, 3, a), 0);
    // For coinciding points there is no direction, and the output keeps the caller's value.
    EXPECT_FLOAT_EQ(a, -1);

    // Previous point north of the current one: the leg ran south; a 90° right turn heads west.
    float dx = 0, dy = 0;
    EXPECT_EQ(d->tinhtoadodinhketiep(0, 100, 0, 0, Str("90"), 50, dx, dy), 1);
    EXPECT_NEAR(dx, -50, 1e-3);
    EXPECT_NEAR(dy, 0, 1e-3);
    // A turn of 0 carries the leg straight on, 50 further south.
    EXPECT_EQ(d->tinhtoadodinhketiep(0, 100, 0, 0, Str("0"), 50, dx, dy), 1);
    EXPECT_NEAR(dx, 0, 1e-3);
    EXPECT_NEAR(dy, -50, 1e-3);
    dx = dy = 7;
    EXPECT_EQ(d->tinhtoadodinhketiep(1, 1, 1, 1, Str("90"), 50, dx, dy), 0);
    // Without a previous leg the turn has nothing to start from: the result is 0 and the caller's
    // value stays.
    EXPECT_FLOAT_EQ(dx, 7);
}

// --- point texts -------------------------------------------------------------

TEST(ChuoiTN, SortReordersRowsByOffset) {
    const auto d = banGhi();
    // Offsets are compared as signed numbers, and a row whose offset is clear of its neighbour
    // keeps its text, including the way its numbers were typed.
    EXPECT_EQ(d->sapxepchuoinho_lon(Str("5 10\r\n-3 12\r\n0 11\r\n")), Str("-3 12\r\n0 11\r\n5 10\r\n"));
    // Leading blanks and tabs go; rows stay otherwise as typed.
    EXPECT_EQ(d->sapxepchuoinho_lon(Str("  \t2 1*\r\n \t\t-1  5\r\n")), Str("-1  5\r\n2 1*\r\n"));
    // A repeated point moves out like any other point at one offset; a repeated
    // row without a blank is written once.
    EXPECT_EQ(d->sapxepchuoinho_lon(Str("1 5\r\n3 4\r\n3 4\r\n")), Str("1 5\r\n3 4\r\n3.001 \t4.000\r\n"));
    EXPECT_EQ(d->sapxepchuoinho_lon(Str("12345\r\n12345\r\n")), Str("12345\r\n"));
    EXPECT_EQ(d->sapxepchuoinho_lon(Str("")), Str(""));
}

TEST(ChuoiTN, EqualOffsetsKeepTheirOrderAndStayIncreasing) {
    const auto d = banGhi();
    struct Ca {
        const char* vao;
        const char* ra;
    };
    // A row closer than about half a millimetre to the one before it is set to that row's offset
    // plus 0.001: 4.0003 after 4 moves, 1.0006 after 1 stays. The comparison uses the offset
    // already moved, so the third row at 0 follows 0.001 and becomes 0.002. Only moved rows are
    // rewritten, with three decimals, and they keep their asterisk.
    const Ca bang[] = {
        // A step in the ground: the later point moves 1 mm outward.
        {"2 10\r\n2 12*\r\n", "2 10\r\n2.001 \t12.000*\r\n"},
        {"2 12*\r\n2 10\r\n", "2 12*\r\n2.001 \t10.000\r\n"},
        {"4 1\r\n4.0003 2\r\n", "4 1\r\n4.001 \t2.000\r\n"},
        // Three at one offset stay in increasing order.
        {"0 1\r\n0 2\r\n0 3\r\n", "0 1\r\n0.001 \t2.000\r\n0.002 \t3.000\r\n"},
        {"1 1\r\n1.0006 2\r\n", "1 1\r\n1.0006 2\r\n"},
    };
    for (const Ca& c : bang) EXPECT_EQ(d->sapxepchuoinho_lon(Str(c.vao)), Str(c.ra)) << c.vao;
}

TEST(ChuoiTN, SortKeepsEveryRow) {
    const auto d = banGhi();
    Str vao, ra;
    // The rows go in from 150 down to 1, so the sort has to reverse the whole list without losing
    // any.
    for (int i = 150; i >= 1; --i) vao += Str(std::to_string(i)) + " 1\r\n";
    for (int i = 1; i <= 150; ++i) ra += Str(std::to_string(i)) + " 1\r\n";
    EXPECT_EQ(d->sapxepchuoinho_lon(vao), ra);
}

TEST(ChuoiTN, ElevationBetweenTwoRows) {
    const auto d = banGhi();
    double y = 0;
    EXPECT_EQ(d->chotoadox_tinhcaodoy_st(1, Str("0 10\r\n"), Str("2 12\r\n"), y), 1);
    EXPECT_DOUBLE_EQ(y, 11);
    EXPECT_EQ(d->chotoadox_tinhcaodoy_st(3, Str("0 10\r\n"), Str("2 12\r\n"), y), 0);
    // Beyond the second row the line is extended at 1 per unit: 10 + 3 = 13, with result 0 as for
    // the numeric form.
    EXPECT_DOUBLE_EQ(y, 13);
    EXPECT_EQ(d->chotoadox_tinhcaodoy_st(1, Str("2 10"), Str("2 12"), y), 0);
    EXPECT_DOUBLE_EQ(y, -1111);
    // A row without a blank is offset 0 with the row's value as elevation.
    EXPECT_EQ(d->chotoadox_tinhcaodoy_st(1, Str("7"), Str("2 11"), y), 1);
    EXPECT_DOUBLE_EQ(y, 9);
}

TEST(ChuoiTN, NaturalElevationAtAnOffset) {
    const auto d = banGhi();
    lv::ui::HeadlessBackend ui;
    // The scope must be in place before the first call, so that the message of the out-of-range
    // case lands in ui and can be read back.
    lv::ui::BackendScope scope(ui);
    // The rows are deliberately out of order. At -5 the neighbours by offset are -10 and 0, giving
    // (7 + 6) / 2 = 6.5, while neighbours in the text would give something else.
    const Str tn("10 5\r\n-10 7\r\n0 6\r\n");
    Str cd("x");
    EXPECT_EQ(d->tinhcaodotrenchuoiTN(-5, tn, cd), 1);
    EXPECT_EQ(cd, Str("6.500"));
    EXPECT_EQ(d->tinhcaodotrenchuoiTN(10, tn, cd), 1);
    EXPECT_EQ(cd, Str("5.000"));
    EXPECT_TRUE(ui.events().empty());
    EXPECT_EQ(d->tinhcaodotrenchuoiTN(11, tn, cd), 0);
    // Outside the ground the text is cleared, so the 5.000 of the call before cannot be taken for
    // an answer.
    EXPECT_TRUE(cd.isEmpty());
    ASSERT_EQ(ui.events().size(), 1u);
    EXPECT_EQ(ui.events()[0].message.text,
              Str("THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\nXem dữ liệu \n"
                  "Có thể kiểm tra và phục hồi dữ liệu cũ !"));
    // A ground of more than a hundred points is read to its end.
    Str dai;
    // Elevation is twice the offset, and 119.5 falls in the last interval of the 121 rows, so
    // 239.000 comes out only if the final row was read.
    for (int i = 0; i <= 120; ++i) dai += Str(std::to_string(i)) + " " + Str(std::to_string(2 * i)) + "\r\n";
    EXPECT_EQ(d->tinhcaodotrenchuoiTN(119.5, dai, cd), 1);
    EXPECT_EQ(cd, Str("239.000"));
}

TEST(ChuoiTN, CentreLineElevation) {
    const auto d = banGhi();
    struct Ca {
        const char* vao;
        float truoc;
        float sau;
    };
    // An offset counts as the centre line up to about half a millimetre: 0.0004 is taken, 0.0006
    // is not. When no row qualifies, the caller's elevation stays, which is why it is preset from
    // the table.
    const Ca bang[] = {
        {"-3 12\r\n0 11.5\r\n3 12\r\n", -1, 11.5f},
        {"-3 12\r\n0.0004 11.5\r\n3 12\r\n", -1, 11.5f},
        {"-3 12\r\n0.0006 11.5\r\n", -1, -1},
        {"-3 12\r\n3 12\r\n", 4, 4},
        {"0 1\r\n0 2\r\n", 0, 2}, // the last centre row wins
        {"0 \r\n", 8, 8},         // a row of three characters is no row
    };
    for (const Ca& c : bang) {
        float cd = c.truoc;
        d->laycaodotimduong(Str(c.vao), cd);
        EXPECT_FLOAT_EQ(cd, c.sau) << c.vao;
    }
}

// --- curve elements ----------------------------------------------------------

TEST(DuongCong, HorizontalCurveElements) {
    const auto d = banGhi();
    float p = 0, t = 0, k2 = 0;
    d->tinhyeutoduongcong(100, Str("90"), 0, p, t, k2);
    // For a plain arc p = R * (1 / cos 45 - 1), t = R * tan 45, and k2 is half the arc length: 100
    // * 1.5708 / 2 = 78.54.
    EXPECT_NEAR(p, 41.42136f, 1e-3);
    EXPECT_NEAR(t, 100, 1e-3);
    EXPECT_NEAR(k2, 78.5398f, 1e-3);
    d->tinhyeutoduongcong(100, Str("0"), 50, p, t, k2);
    EXPECT_FLOAT_EQ(p, 0);
    EXPECT_FLOAT_EQ(t, 0);
    EXPECT_FLOAT_EQ(k2, 0);
    // With transitions: R 200, 30°, Lct 40.
    d->tinhyeutoduongcong(200, Str("30d0'0"), 40, p, t, k2);
    // End of a transition of 40 on R 200: x = 40 - 0.04 = 39.96 along the tangent, y = 1.333 off
    // it, and phi = 0.1 the angle it uses up at each end.
    const double x = 40 - 40.0 * 40 * 40 / 40 / 200 / 200, y = 40.0 * 40 / 6 / 200, phi = 40.0 / 200 / 2;
    const double th = 30 * 3.14159265358979 / 180;
    EXPECT_NEAR(p, 200 / std::cos(th / 2) - (200 - y) / std::cos(phi), 1e-3);
    EXPECT_NEAR(t, 200 * std::tan(th / 2) + x - (200 - y) * std::tan(phi), 1e-3);
    // The arc left between the transitions turns th - 2 * phi on the radius (200 - y) / cos(phi),
    // about 199.66. Adding both transitions, 80, and halving gives about 72.31.
    EXPECT_NEAR(k2, ((200 - y) / std::cos(phi) * (th - 2 * phi) + 80) / 2, 1e-3);
}

TEST(DuongCong, MainPointsAndRunOff) {
    const auto d = banGhi();
    float p, t, k2, a, b, c, e;
    d->tinhlytrinhduongcong(1000, 200, Str("30"), 0, 40, Str("1.0"), p, t, k2, a, b, c, e);
    EXPECT_NEAR(k2, 52.35988f, 1e-3);
    EXPECT_NEAR(b, 947.640f, 1e-3);
    EXPECT_NEAR(c, 1052.360f, 1e-3);
    // Without transitions the run-off of 40 is centred on the start and end of the arc, so half of
    // it lies outside at each end.
    EXPECT_NEAR(b - a, 20, 1e-3);
    EXPECT_NEAR(e - c, 20, 1e-3);
    // An Lsc of 3 is too short to be used; the run-off becomes ten times the widening, 6, and half
    // of that lies outside the arc.
    d->tinhlytrinhduongcong(1000, 200, Str("30"), 0, 3, Str("0.6"), p, t, k2, a, b, c, e);
    EXPECT_NEAR(b - a, 3, 1e-3);
    EXPECT_NEAR(e - c, 3, 1e-3);
    // A zero angle with transitions still takes the transition branch.
    d->tinhlytrinhduongcong(500, 100, Str("0"), 50, 0, Str("0"), p, t, k2, a, b, c, e);
    // Unlike tinhyeutoduongcong, which returns zeros for a zero angle even with transitions, this
    // call gives a curve with length.
    EXPECT_GT(k2, 0);
    EXPECT_NEAR(a, 500 - k2, 1e-3);
    EXPECT_NEAR(e, 500 + k2, 1e-3);
}

TEST(DuongCong, RangeAndKindForTheProfileBand) {
    const auto d = banGhi();
    struct Ca {
        float r;
        const char* goc;
        int kieu;
        int kq;
    };
    // The sign of the angle and the radius choose the kind. A radius of 1 or less gives 3 for a
    // positive and 4 for a negative angle; the larger ones give 2 for positive and 1 for negative
    // or zero. Radius 0 means no curve: kind 5 and result 0.
    const Ca bang[] = {{0, "0", 5, 0},     {0.5f, "-10", 4, 1}, {250, "10", 2, 1},
                       {250, "-10", 1, 1}, {1, "10", 3, 1},     {100, "0", 1, 1}};
    for (const Ca& c : bang) {
        float dau = 0, cuoi = 0, thu4 = 9;
        int kieu = 0;
        EXPECT_EQ(d->tinhphamviduongcong(1000, c.r, 0, Str(c.goc), dau, kieu, cuoi, thu4), c.kq) << c.goc;
        EXPECT_EQ(kieu, c.kieu) << c.r << " " << c.goc;
        EXPECT_FLOAT_EQ(thu4, 0);
    }
    float dau = 0, cuoi = 0, thu4 = 0;
    int kieu = 0;
    d->tinhphamviduongcong(1000, 200, 0, Str("30"), dau, kieu, cuoi, thu4);
    EXPECT_NEAR(dau, 947.640f, 1e-3);
    EXPECT_NEAR(cuoi, 1052.360f, 1e-3);
}

TEST(DuongCong, VerticalCurves) {
    const auto d = banGhi();
    int kieu = -1;
    // The tangent is R times half the grade difference: 3000 * 0.05 / 2 = 75. Kind 2 is a crest, 1
    // a sag and 0 no change of grade.
    EXPECT_NEAR(d->tinhtduongcongdung(0.02f, -0.03f, 3000, kieu), 75, 1e-3);
    EXPECT_EQ(kieu, 2);
    EXPECT_NEAR(d->tinhtduongcongdung(-0.01f, 0.03f, 2000, kieu), 40, 1e-3);
    EXPECT_EQ(kieu, 1);
    EXPECT_FLOAT_EQ(d->tinhtduongcongdung(0.01f, 0.01f, 2000, kieu), 0);
    EXPECT_EQ(kieu, 0);

    float lt = 0, cd = 0;
    EXPECT_EQ(d->tinhcaododuongcongdung(0.02f, -0.02f, 2000, 100, 50, 140, lt, cd), 1);
    EXPECT_FLOAT_EQ(lt, 140);
    // Start height plus grade minus the parabola: 50 + 0.02 * 40 - 40 * 40 / (2 * 2000) = 50.4.
    EXPECT_NEAR(cd, 50.4f, 1e-4);
    EXPECT_EQ(d->tinhcaododuongcongdung(0.02f, -0.02f, 2000, 100, 50, 100, lt, cd), 1);
    EXPECT_NEAR(cd, 50.0f, 1e-4);
    // Sag from (100, 50) falling at 2 %: the low point 40 m on, 0.4 m down.
    EXPECT_EQ(d->tinhcaododuongcongdung(-0.02f, 0.02f, 2000, 100, 50, 140, lt, cd), 1);
    EXPECT_NEAR(cd, 49.6f, 1e-4);
    cd = 3;
    EXPECT_EQ(d->tinhcaododuongcongdung(0.01f, 0.01f, 2000, 100, 50, 140, lt, cd), 1);
    // Equal grades leave the elevation untouched although the result is 1, whereas radius 0 clears
    // both outputs and returns 0.
    EXPECT_FLOAT_EQ(cd, 3);
    EXPECT_EQ(d->tinhcaododuongcongdung(0.02f, -0.02f, 0, 100, 50, 140, lt, cd), 0);
    EXPECT_FLOAT_EQ(lt, 0);
    EXPECT_FLOAT_EQ(cd, 0);
}

// --- superelevation and widening ---------------------------------------------

namespace {

// The defaults describe a right turn with 4 % superelevation, a widening of 1.0 on the inner side,
// no transitions and an Lsc of 40. Each test changes just the fields it is about.
struct SieuCao {
    const char* sieucao = "4";
    const char* morong = "1.0";
    float lct = 0, lsc = 40;
    int rephai = 1, retrai = 0, haiben = 0, bung = 1, lung = 0;
};

// Rows are offset and crossfall. Inside the curve this section is the one that gets adjusted;
// outside it the result is kMatCong, unchanged.
const Str kMatCoc("-6 -4\r\n-3.5 2*\r\n0 2\r\n3.5 2*\r\n6 -4\r\n");
const Str kMatCong("-3.5 2*\r\n0 2\r\n3.5 2*\r\n");

// The curve is fixed here: middle at 1000, radius 200, angle 30. The tests get their main points
// from tinhlytrinhduongcong with the same three values, so both places have to change together.
Str ap(const CDocData& d, float x, const SieuCao& c, Str& trai, Str& phai) {
    return d.apsieucaomorongtaicoc(x, kMatCoc, 1000, 200, Str("30"), c.lct, c.lsc, kMatCong, Str(c.morong),
                                   Str(c.sieucao), c.rephai, c.retrai, c.haiben, c.bung, c.lung, trai, phai);
}

} // namespace

TEST(SieuCao, WorkedExampleRightTurnInnerWidening) {
    const auto d = banGhi();
    float p, t, k2, a, b, c, e;
    d->tinhlytrinhduongcong(1000, 200, Str("30"), 0, 40, Str("1.0"), p, t, k2, a, b, c, e);
    EXPECT_NEAR(a, 927.640f, 1e-3);
    EXPECT_NEAR(e, 1072.360f, 1e-3);

    struct Ca {
        float x;
        const char* trai;
        const char* phai;
        const char* mat;
    };
    // At 950 the run-off is (950 - 927.64) / 40 = 0.559 done. The right crossfall is 2 + 2 * 0.559
    // = 3.118, the left 2 - 6 * 0.559 = -1.354, and the right rows move out by 0.559 * 1.0. 1050
    // mirrors 950 about the middle, and 1072.5 is just past the end at 1072.36. The outermost rows
    // keep their crossfall of -4.
    const Ca bang[] = {
        {980, "-4.000", "4.000",
         "-6.000 \t-4.000\r\n-3.500 \t-4.000*\r\n1.000 \t4.000\r\n4.500 \t4.000*\r\n7.000 \t-4.000\r\n"},
        {950, "-1.354", "3.118",
         "-6.000 \t-4.000\r\n-3.500 \t-1.354*\r\n0.559 \t3.118\r\n4.059 \t3.118*\r\n6.559 \t-4.000\r\n"},
        {1050, "-1.354", "3.118",
         "-6.000 \t-4.000\r\n-3.500 \t-1.354*\r\n0.559 \t3.118\r\n4.059 \t3.118*\r\n6.559 \t-4.000\r\n"},
        {900, "0.000", "0.000", "-3.5 2*\r\n0 2\r\n3.5 2*\r\n"},
        {1072.5f, "0.000", "0.000", "-3.5 2*\r\n0 2\r\n3.5 2*\r\n"},
    };
    for (const Ca& ca : bang) {
        Str trai("x"), phai("x");
        EXPECT_EQ(ap(*d, ca.x, SieuCao{}, trai, phai), Str(ca.mat)) << ca.x;
        EXPECT_EQ(trai, Str(ca.trai)) << ca.x;
        EXPECT_EQ(phai, Str(ca.phai)) << ca.x;
    }
}

TEST(SieuCao, TurnFlagsAndWideningSides) {
    const auto d = banGhi();
    struct Ca {
        int rephai, retrai, haiben, bung, lung;
        const char* trai;
        const char* phai;
        const char* mat;
    };
    // The centre row goes with the right side: it takes the right crossfall, moves out by 1.000 or
    // 0.500 when the right side widens, and stays at 0.000 when only the left does.
    const Ca bang[] = {
        // Left turn, inner side: the left side widens, crossfalls mirror.
        {0, 1, 0, 1, 0, "4.000", "-4.000",
         "-7.000 \t-4.000\r\n-4.500 \t4.000*\r\n0.000 \t-4.000\r\n3.500 \t-4.000*\r\n6.000 \t-4.000\r\n"},
        // Both flags: the left turn wins. Both sides: half each.
        {1, 1, 1, 0, 0, "4.000", "-4.000",
         "-6.500 \t-4.000\r\n-4.000 \t4.000*\r\n0.500 \t-4.000\r\n4.000 \t-4.000*\r\n6.500 \t-4.000\r\n"},
        // No turn: crossfalls 0; outer side of nothing leaves the widening at 0.
        {0, 0, 0, 0, 1, "0.000", "0.000",
         "-6.000 \t-4.000\r\n-3.500 \t0.000*\r\n0.000 \t0.000\r\n3.500 \t0.000*\r\n6.000 \t-4.000\r\n"},
        // Right turn, outer side: the left side widens.
        {1, 0, 0, 0, 1, "-4.000", "4.000",
         "-7.000 \t-4.000\r\n-4.500 \t-4.000*\r\n0.000 \t4.000\r\n3.500 \t4.000*\r\n6.000 \t-4.000\r\n"},
    };
    for (const Ca& ca : bang) {
        SieuCao c;
        c.rephai = ca.rephai;
        c.retrai = ca.retrai;
        c.haiben = ca.haiben;
        c.bung = ca.bung;
        c.lung = ca.lung;
        Str trai, phai;
        // 980 lies past the end of the run-off at 967.64, so crossfall and widening have their
        // full values.
        EXPECT_EQ(ap(*d, 980, c, trai, phai), Str(ca.mat)) << ca.rephai << ca.retrai << ca.haiben;
        EXPECT_EQ(trai, Str(ca.trai));
        EXPECT_EQ(phai, Str(ca.phai));
    }
}

TEST(SieuCao, WithoutSuperelevationOnlyTheWideningApplies) {
    const auto d = banGhi();
    // Empty, zero, negative and non-numeric texts all count as no superelevation: the crossfalls
    // of 2 stay, and the two output texts are empty instead of the 0.000 given outside the curve.
    for (const char* sc : {"", "0", "-2", "abc"}) {
        SieuCao c;
        c.sieucao = sc;
        Str trai("x"), phai("x");
        EXPECT_EQ(ap(*d, 980, c, trai, phai),
                  Str("-6.000 \t-4.000\r\n-3.500 \t2.000*\r\n1.000 \t2.000\r\n4.500 \t2.000*\r\n7.000 \t-4.000\r\n"))
            << sc;
        EXPECT_TRUE(trai.isEmpty());
        EXPECT_TRUE(phai.isEmpty());
    }
}

TEST(SieuCao, RunOffLengths) {
    const auto d = banGhi();
    float p, t, k2, a, b, c, e;
    Str trai, phai;
    // Long transitions make the run-off: halfway along the first one, half the change.
    SieuCao dai;
    dai.lct = 10;
    d->tinhlytrinhduongcong(1000, 200, Str("30"), 10, 40, Str("1.0"), p, t, k2, a, b, c, e);
    // Halfway, the right crossfall is 2 + 2 * 0.5 = 3 and the left 2 - 6 * 0.5 = -1.
    ap(*d, (a + b) / 2, dai, trai, phai);
    EXPECT_EQ(phai, Str("3.000"));
    EXPECT_EQ(trai, Str("-1.000"));
    // Short transitions: their arc, but the run-off from Lsc centred on the arc's start.
    SieuCao ngan;
    ngan.lct = 5;
    d->tinhlytrinhduongcong(1000, 200, Str("30"), 5, 40, Str("1.0"), p, t, k2, a, b, c, e);
    ap(*d, b, ngan, trai, phai);
    EXPECT_EQ(phai, Str("3.000"));
    // The run-off of 40 starts 20 before b, and the probes at 19.5 and 20.5 stand on either side
    // of that start.
    ap(*d, b - 19.5f, ngan, trai, phai);
    EXPECT_NE(phai, Str("0.000"));
    ap(*d, b - 20.5f, ngan, trai, phai);
    EXPECT_EQ(phai, Str("0.000"));
    // Lsc not above 3.01: ten times the widening, 6 m.
    SieuCao sc3;
    sc3.lsc = 3;
    sc3.morong = "0.6";
    ap(*d, 947.64f, sc3, trai, phai);
    EXPECT_EQ(phai, Str("3.000"));
    // The 6 m run-off begins at 947.64 - 3 = 944.64, so 944.5 is still before it.
    ap(*d, 944.5f, sc3, trai, phai);
    EXPECT_EQ(phai, Str("0.000"));
    // A run-off longer than the curve: full superelevation only at the middle.
    SieuCao tran;
    tran.lsc = 200;
    // The run-off starts 100 before the arc, at 847.64, but has to finish at the middle, 1000. At
    // 980 it is 132.36 / 152.36 = 0.869 done, hence 2 + 2 * 0.869 = 3.737; 1020 mirrors it.
    ap(*d, 980, tran, trai, phai);
    EXPECT_EQ(phai, Str("3.737"));
    ap(*d, 1000, tran, trai, phai);
    EXPECT_EQ(phai, Str("4.000"));
    ap(*d, 1020, tran, trai, phai);
    EXPECT_EQ(phai, Str("3.737"));
}
