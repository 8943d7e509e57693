// The field-book form as a dialog: captions that follow the modes, the
// conversion when a grid loses the focus, the review button and OK.
#include <gtest/gtest.h>

#include "dlgnhaptheocdmia.h"
#include "headless.h"
#include "ui/dialog.h"

using namespace kertavo;
using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdOk;

namespace {

using FieldBookDialog = Headless;

// Runs the form as a modal dialog: each test hands ui.answerDialog a function that plays the user,
// and DoModal then runs it against the open window. The function has to be registered before
// DoModal, and what it reads from controls is copied into variables outside it for checking after
// the dialog closes. Typing alone converts nothing; moving the focus away from a grid does. Fields
// of the form set before DoModal decide the opening state, and after OK they hold the result.
struct Captions {
    Str instrument, distRight, readRight, distLeft, readLeft;
    // State of control 1024, which takes the instrument height; elevation and difference modes
    // disable it.
    bool enabled;
};

// Filled by position, so the order of the control numbers must follow the order of the fields in
// Captions: right-hand captions before left-hand ones.
Captions captions(DialogDriver& d) {
    return {d.text(1046), d.text(1052), d.text(1067),
            d.text(1049), d.text(1056), d.dialog().control(1024)->isEnabled()};
}

// The flags are set before DoModal, so this covers the captions built on opening. With no mode set
// the reading caption is empty and control 1024 stays enabled. With staff and difference both set,
// difference decides the captions and the enabled state.
TEST_F(FieldBookDialog, OpeningCaptionsFollowTheModes) {
    const struct {
        int odd, staff, elev, diff;
        const char *instrument, *distRight, *distLeft, *reading;
        bool enabled;
    } cases[] = {
        {0, 0, 1, 0, "", "K&g Caùch", "&Kg Caùch", "Cao Ñoä", false},
        {1, 1, 0, 0, "C&h Cao Maùy :", "KC &Leû", "&KC Leû", "SÑoïcMia", true},
        {0, 0, 0, 1, "", "K&g Caùch", "&Kg Caùch", "Cheânh cao", false},
        {0, 0, 0, 0, "", "K&g Caùch", "&Kg Caùch", "", true},
        // A later mode overwrites an earlier one.
        {0, 1, 0, 1, "", "K&g Caùch", "&Kg Caùch", "Cheânh cao", false},
    };
    for (const auto& c : cases) {
        dlgnhaptheocdmia f;
        f.khoangcachle = c.odd;
        f.theosodocmia = c.staff;
        f.theocaodo = c.elev;
        f.theochenhcao = c.diff;
        Captions got;
        ui.answerDialog(
            [&](DialogDriver& d) {
                // Must be read before cancel, while the window and its controls still exist.
                got = captions(d);
                d.cancel();
            },
            157);
        f.DoModal();
        EXPECT_EQ(got.instrument, Str(c.instrument)) << c.reading;
        EXPECT_EQ(got.distRight, Str(c.distRight)) << c.reading;
        EXPECT_EQ(got.distLeft, Str(c.distLeft)) << c.reading;
        EXPECT_EQ(got.readRight, Str(c.reading)) << c.reading;
        EXPECT_EQ(got.readLeft, Str(c.reading)) << c.reading;
        EXPECT_EQ(got.enabled, c.enabled) << c.reading;
    }
}

// Switching the mode relabels the form but leaves rows already converted as they are, until the
// next conversion.
TEST_F(FieldBookDialog, ModeButtonsChangeCaptionsButNotTheGroundRows) {
    dlgnhaptheocdmia f;
    Captions staff, diff, odd;
    Str groundBefore, groundAfter;
    ui.answerDialog(
        [&](DialogDriver& d) {
            // Moving the focus to 1038 leaves grid 1021 and so triggers the conversion;
            // groundBefore is read only after that.
            d.type(1038, Str("100")).type(1021, Str("5 99.8\r\n")).focus(1038);
            groundBefore = d.text(1029);
            d.click(19004);
            staff = captions(d);
            d.type(1024, Str("1.5"));
            // Read after the switch to staff mode and after an instrument height was typed, so
            // neither of these may recalculate the ground.
            groundAfter = d.text(1029);
            d.click(19005);
            diff = captions(d);
            d.check(1041, 1);
            odd = captions(d);
            d.ok();
        },
        157);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(staff.instrument, Str("C&h Cao Maùy :"));
    EXPECT_TRUE(staff.enabled);
    EXPECT_EQ(diff.readLeft, Str("Cheânh cao"));
    EXPECT_FALSE(diff.enabled);
    EXPECT_EQ(odd.distRight, Str("KC &Leû"));
    EXPECT_EQ(groundAfter, groundBefore);
    // Staff was clicked before difference, so these values also show that the later button cleared
    // the earlier mode.
    EXPECT_EQ(f.theochenhcao, 1);
    EXPECT_EQ(f.theosodocmia, 0);
    EXPECT_EQ(f.theocaodo, 0);
    EXPECT_EQ(f.khoangcachle, 1);
}

// Equal heights leave the distances as the sole difference between grid and ground: 2, 3, 5 stay
// in the grid and become 2, 5, 10 in the ground.
TEST_F(FieldBookDialog, OddDistancesAccumulateInTheGroundRows) {
    dlgnhaptheocdmia f;
    f.khoangcachle = 1;
    Str grid;
    ui.answerDialog(
        [&](DialogDriver& d) {
            d.type(1038, Str("10")).type(1027, Str("2 10\r\n3 10\r\n5 10\r\n")).focus(1038);
            grid = d.text(1027);
            d.ok();
        },
        157);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(grid, Str("2.000 \t10.000\r\n3.000 \t10.000\r\n5.000 \t10.000\r\n"));
    EXPECT_EQ(f.chuoitunhien, Str("0.000 \t10.000\r\n2.000 \t10.000\r\n5.000 \t10.000\r\n10.000 \t10.000\r\n"));
}

// 5.0004 coincides with 5 and replaces its height by 8, but 5.001 remains a row of its own. The
// grid is rewritten without the duplicate, so pressing OK afterwards brings no second message.
TEST_F(FieldBookDialog, EqualDistancesShowOneMessagePerRowLeftOut) {
    dlgnhaptheocdmia f;
    ui.answerDialog([&](DialogDriver& d) { d.type(1021, Str("5 9\r\n5.0004 8\r\n5.001 7\r\n")).focus(1038).ok(); },
                    157);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(f.chuoibentrai, Str("5.000 \t8.000\r\n5.001 \t7.000\r\n"));
}

// The text stays "0 5" without three decimals or a tab, which shows that OK does not convert
// again. A conversion of the empty grids would have replaced it with a centre row.
TEST_F(FieldBookDialog, OkTakesTheGroundRowsAsEditedByHand) {
    dlgnhaptheocdmia f;
    ui.answerDialog([](DialogDriver& d) { d.type(1029, Str("0 5\r\n")).ok(); }, 157);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(f.chuoitunhien, Str("0 5\r\n"));
}

TEST_F(FieldBookDialog, ReviewRebuildsTheFieldBookFromTheGroundRows) {
    dlgnhaptheocdmia f;
    f.chuoitunhien = Str("-12.000 \t9.100\r\n-5.000 \t9.800\r\n0.000 \t10.000\r\n3.000 \t10.200*\r\n");
    Str left, right, centre;
    ui.answerDialog(
        [&](DialogDriver& d) {
            // Reads the ground from its control, which DoModal filled from chuoitunhien.
            d.click(19006);
            left = d.text(1021);
            right = d.text(1027);
            centre = d.text(1038);
            d.cancel();
        },
        157);
    f.DoModal();
    EXPECT_EQ(left, Str("5.000 \t9.800\r\n12.000 \t9.100\r\n"));
    EXPECT_EQ(right, Str("3.000 \t10.200*\r\n"));
    EXPECT_EQ(centre, Str("10.000"));
}

} // namespace
