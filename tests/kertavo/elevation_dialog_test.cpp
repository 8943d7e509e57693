// Design by elevations: the slope and elevation forms of the pavement grid,
// the ditch insertion of the profile rebuild, the tidying of a typed
// elevation grid and the dialog that hands the slope form back.
#include <gtest/gtest.h>

#include "headless.h"
#include "nhapmatduongtheocaodo.h"
#include "text/format.h"
#include "text/vni.h"

using namespace kertavo;
using namespace lvtest;

namespace {

Str toElevations(const nhapmatduongtheocaodo& d, const char* design, const char* slopes) {
    Str out(u"junk");
    d.chuyentudodoc_vecaodo(0, 0, 0.0f, 0.0f, Str(design), Str(slopes), out);
    return out;
}

TEST(ElevationForm, SlopesBecomeElevationsAndBack) {
    const nhapmatduongtheocaodo d;
    const struct {
        const char* slopes;
        const char* elevations;
        const char* back;
    } cases[] = {
        {"-7 3 *\r\n-3.5 2 T\r\n3.5 2 T\r\n7 3 *\r\n",
         "-7.000 \t99.825\t*\r\n-3.500 \t99.930\tT\r\n3.500 \t99.930\tT\r\n7.000 \t99.825\t*\r\n",
         "-7.000 \t3.000\t*\r\n-3.500 \t2.000\tT\r\n3.500 \t2.000\tT\r\n7.000 \t3.000\t*\r\n"},
        // Left rows chain from the centre outward in reverse listing order,
        // whatever their offsets.
        {"-7 4\r\n-3.5 2\r\n", "-7.000 \t99.790\r\n-3.500 \t99.930\r\n", "-7.000 \t4.000\r\n-3.500 \t2.000\r\n"},
        {"-3.5 2\r\n-7 4\r\n", "-3.500 \t99.790\r\n-7.000 \t99.720\r\n", "-3.500 \t2.000\r\n-7.000 \t4.000\r\n"},
        // The centre row is dropped; right rows come after the left ones.
        {"3.5 2\r\n0 1\r\n-3.5 2\r\n", "-3.500 \t99.930\r\n3.500 \t99.930\r\n", "-3.500 \t2.000\r\n3.500 \t2.000\r\n"},
        // A last line without CR LF, and everything after an empty line, is not read.
        {"-3.5 2\r\n3.5 2", "-3.500 \t99.930\r\n", "-3.500 \t2.000\r\n"},
        {"-3.5 2\r\n\r\n3.5 2\r\n", "-3.500 \t99.930\r\n", "-3.500 \t2.000\r\n"},
        // Codes: the last test that holds wins; letters outside the nine are lost.
        {"3.5 2 *V\r\n7 2 TVK\r\n9 2 N\r\n10 2 *T\r\n11 2 L\r\n",
         "3.500 \t99.930\tV\r\n7.000 \t99.860\tVK\r\n9.000 \t99.820\r\n10.000 \t99.800\t*T\r\n11.000 \t99.780\r\n",
         "3.500 \t2.000\tV\r\n7.000 \t2.000\tVK\r\n9.000 \t2.000\r\n10.000 \t2.000\t*T\r\n11.000 \t2.000\r\n"},
        // A line without a value text passes over without moving the chain.
        {"3.5 \r\n7 2\r\n", "7.000 \t99.860\r\n", "7.000 \t2.000\r\n"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const Str e = toElevations(d, "100", c.slopes);
        EXPECT_EQ(e, Str(c.elevations)) << c.slopes;
        EXPECT_EQ(d.chuyensltucaodo_vedodoc(Str("100"), e), Str(c.back)) << c.slopes;
    }
}

TEST(ElevationForm, OnlyTheFirst98LinesAreRead) {
    const nhapmatduongtheocaodo d;
    Str slopes;
    for (int i = 1; i <= 120; ++i) slopes += lv::format("%d.0 1\r\n", i);
    const Str e = toElevations(d, "100", slopes.toUtf8().c_str());
    EXPECT_EQ(e.find(Str("98.000 \t99.020\r\n")), e.length() - 16);
}

TEST(ElevationForm, TwoPointsAtOneOffsetGiveALevelStep) {
    const nhapmatduongtheocaodo d;
    EXPECT_EQ(d.chuyensltucaodo_vedodoc(Str("100"), Str("3.000 \t99.930\r\n3.000 \t99.000\r\n")),
              Str("3.000 \t2.333\r\n3.000 \t0.000\r\n"));
}

TEST(DitchInsertion, MovesTheCodedPointAndKeepsTheOthers) {
    const nhapmatduongtheocaodo d;
    const Str rows("-9 4 *\r\n-7 3 R\r\n-3.5 2 T\r\n3.5 2 T\r\n");
    Str elevations;
    d.chuyentudodoc_vecaodo(2, 0, 99.5f, 0.0f, Str("100"), rows, elevations);
    EXPECT_EQ(elevations,
              Str("-9.000 \t99.745\t*\r\n-7.000 \t99.500\tR\r\n-3.500 \t99.930\tT\r\n3.500 \t99.930\tT\r\n"));
    EXPECT_EQ(d.chencaodoranhvaochuoitk(2, 0, 99.5f, 0.0f, Str("100"), rows),
              Str("-9.000 \t-12.250\t*\r\n-7.000 \t12.286\tR\r\n-3.500 \t2.000\tT\r\n3.500 \t2.000\tT\r\n"));
    EXPECT_EQ(d.chencaodoranhvaochuoitk(0, 0, 99.5f, 0.0f, Str("100"), rows),
              Str("-9.000 \t4.000\t*\r\n-7.000 \t3.000\tR\r\n-3.500 \t2.000\tT\r\n3.500 \t2.000\tT\r\n"));
    // The right ditch moves the "M" point.
    EXPECT_EQ(d.chencaodoranhvaochuoitk(0, 2, 0.0f, 99.0f, Str("100"), Str("3.5 2\r\n7 3 M\r\n9 4\r\n")),
              Str("3.500 \t2.000\r\n7.000 \t26.571\tM\r\n9.000 \t-37.250\r\n"));
}

TEST(ElevationTidying, TypedRowsAreWrittenInTheRowLayoutAndSorted) {
    const nhapmatduongtheocaodo d;
    const struct {
        const char* typed;
        const char* tidy;
    } cases[] = {
        {"3.5\t99.93\tT\r\n-3.5 99.93 T\r\n", "-3.500 \t99.930\tT\r\n3.500 \t99.930\tT\r\n"},
        {"  -7 99.8 *\r\n", "-7.000 \t99.800\t*\r\n"},
        // A code letter straight after the blank is not seen, and the value reads 0.
        {"3.5 T 99.9\r\n", "3.500 \t0.000\r\n"},
        // Empty lines are passed over; a last line without CR LF is gone.
        {"-3.5 99.93\r\n\r\n3.5 99.9\r\n7 99.8", "-3.500 \t99.930\r\n3.500 \t99.900\r\n"},
        {"5\r\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(d.xulychuoichodep(Str(c.typed)), Str(c.tidy)) << c.typed;
}

using ElevationDialog = Headless;

TEST_F(ElevationDialog, ShowsTheElevationFormAndHandsBackSlopesAfterOk) {
    nhapmatduongtheocaodo d;
    d.caodothietke = Str("100");
    d.chuoimatduong = Str("-7 3 *\r\n-3.5 2 T\r\n3.5 2 T\r\n7 3 *\r\n");
    Str shownGrid, tidied;
    int focus = 0;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            focus = dr.dialog().focusedId();
            shownGrid = dr.text(1074);
            dr.type(1072, Str("101"));
            dr.type(1074, Str("3.5 100.9 T\r\n-3.5 100.93\tT\r\n"));
            dr.focus(1072);
            tidied = dr.text(1074);
            dr.ok();
        },
        167);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(focus, 1072);
    EXPECT_EQ(shownGrid, Str("-7.000 \t99.825\t*\r\n-3.500 \t99.930\tT\r\n3.500 \t99.930\tT\r\n7.000 \t99.825\t*\r\n"));
    EXPECT_EQ(tidied, Str("-3.500 \t100.930\tT\r\n3.500 \t100.900\tT\r\n"));
    EXPECT_EQ(d.chuoimatduong, Str("-3.500 \t2.000\tT\r\n3.500 \t2.857\tT\r\n"));
    EXPECT_EQ(u8(lv::vniToUnicode(ui.events()[0].caption)), "NHẬP MẶT ĐƯỜNG THIẾT KẾ THEO CAO ĐỘ");
}

TEST_F(ElevationDialog, OkOnAnEmptyGridGivesAnEmptyPavement) {
    nhapmatduongtheocaodo d;
    d.caodothietke = Str("100");
    d.chuoimatduong = Str("-3.5 2 T\r\n");
    ui.answerDialog([](DialogDriver& dr) { dr.type(1074, Str()).ok(); }, 167);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_TRUE(d.chuoimatduong.isEmpty());
}

} // namespace
