// Design of the pavement by elevations in the plug-in: the ditch bottom put
// into a design grid as the profile does it, the tidying of a typed
// elevation grid, and the editor's button that opens the elevation form.
#include <gtest/gtest.h>

#include "nhapmatduongtheocaodo.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// The elevation form with the plug-in's grid rules.
struct TheoCaoDo : kertavo::nhapmatduongtheocaodo {
    TheoCaoDo() { luoi = kertavo::QuyTacLuoi::trinhCam(); }
};

} // namespace

// The "R" point takes the ditch bottom 9.5; the crossfalls of its two
// segments change so that every other point keeps its elevation.
TEST(CaoDoTrinhCam, TheDitchBottomMovesOnlyTheCodedPoint) {
    const TheoCaoDo d;
    const Str luoi("-7 2\r\n-5 2 R\r\n-3.5 2\r\n3.5 2\r\n");
    Str caoDo;
    d.chuyentudodoc_vecaodo(2, 0, 9.5f, 0.0f, Str("10"), luoi, caoDo);
    EXPECT_EQ(caoDo, Str("-7.000 \t9.860\r\n-5.000 \t9.500\tR\r\n-3.500 \t9.930\r\n3.500 \t9.930\r\n"));
    EXPECT_EQ(d.chencaodoranhvaochuoitk(2, 0, 9.5f, 0.0f, Str("10"), luoi),
              Str("-7.000 \t-18.000\r\n-5.000 \t28.667\tR\r\n-3.500 \t2.000\r\n3.500 \t2.000\r\n"));
}

TEST(CaoDoTrinhCam, TypedElevationGridsAreTidiedAndSorted) {
    const TheoCaoDo d;
    const struct {
        const char* go;
        const char* ra;
    } ca[] = {
        {"  -3.5\t9.93\r\n-7 9.86 V\r\n", "-7.000 \t9.860\tV\r\n-3.500 \t9.930\r\n"},
        {"10\t2\r\n", "10.000 \t2.000\r\n"},
        // The first tab at index 1 stops every replacement: no row has a blank.
        {"1\t2\r\n3\t4\r\n", ""},
        {"-3.5 9.93\r\n7 9.86", "-3.500 \t9.930\r\n"},
    };
    for (const auto& c : ca) EXPECT_EQ(d.xulychuoichodep(Str(c.go)), Str(c.ra)) << c.go;
}

TEST(CaoDoTrinhCam, ConversionsDropTheCentreRowAndStopAtAShortFirstRow) {
    const TheoCaoDo d;
    const struct {
        const char* doc;
        const char* caoDo;
    } ca[] = {
        {"", ""},
        {"0 0\r\n-3.5 2\r\n", ""},
        {"-3.5 2\r\n-0 5\r\n0.000 1\r\n3.5 2\r\n", "-3.500 \t9.930\r\n3.500 \t9.930\r\n"},
    };
    for (const auto& c : ca) {
        Str ra;
        d.chuyentudodoc_vecaodo(0, 0, 0.0f, 0.0f, Str("10"), Str(c.doc), ra);
        EXPECT_EQ(ra, Str(c.caoDo)) << c.doc;
    }
    // And back: the crossfalls it started from, up to the rounding of the
    // elevations to three decimals.
    EXPECT_EQ(d.chuyensltucaodo_vedodoc(Str("10"), Str("-3.500 \t9.930\r\n3.500 \t9.930\r\n")),
              Str("-3.500 \t2.000\r\n3.500 \t2.000\r\n"));
}

// From the editor's button: a new centre elevation typed in the elevation
// form changes the crossfalls of the two innermost segments only.
TEST(CaoDoTrinhCam, TheEditorsButtonHandsBackTheSlopeForm) {
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    htF3F4nhapsuatracngang e;
    e.caodothietke = Str("10");
    e.matduong = Str("-7 2\r\n-3.5 2 *\r\n3.5 2 *\r\n7 2\r\n");
    Str thay;
    ui.answerDialog([](lv::ui::DialogDriver& d) { d.click(1055).cancel(); }, 130);
    ui.answerDialog(
        [&thay](lv::ui::DialogDriver& d) {
            thay = d.text(1074);
            d.type(1072, Str("10.5")).ok();
        },
        167);
    e.DoModal();
    EXPECT_EQ(thay, Str("-7.000 \t9.860\r\n-3.500 \t9.930\t*\r\n3.500 \t9.930\t*\r\n7.000 \t9.860\r\n"));
    EXPECT_EQ(e.caodothietke, Str("10.5"));
    EXPECT_EQ(e.matduong, Str("-7.000 \t2.000\r\n-3.500 \t16.286\t*\r\n3.500 \t16.286\t*\r\n7.000 \t2.000\r\n"));
}
