// The natural-line table, spot-height and straight-line dialogs run with
// scripted answers.
#include <gtest/gtest.h>

#include "bangtunhientd.h"
#include "diemcaodobinhdo.h"
#include "dlgtoadoduongthang.h"
#include "headless.h"

namespace kertavo {
namespace {

using namespace lvtest;

// Runs three small dialogs with scripted answers: the natural-line table (132), the spot height
// (172) and the straight line (144). In each test the fields are set first, the script is queued
// next, and DoModal then plays it; what OK stored, or cancel left alone, is read from the object.
class PlanSmallDialogs : public lvtest::Headless {};

TEST_F(PlanSmallDialogs, NaturalLineTableKeepsRowsAsTyped) {
    bangtunhientd d;
    EXPECT_TRUE(d.bangtunhien.isEmpty());
    // Tabs and line ends must survive unchanged, the last \r\n included, since the rows are kept
    // as one text.
    const Str rows("0\t12.5\tA\r\n20.5\t13.25\tB\r\n");
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.type(1019, rows);
            dr.ok();
        },
        132);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.bangtunhien, rows);

    bangtunhientd again;
    again.bangtunhien = Str("kept");
    ui.answerDialog(
        [](DialogDriver& dr) {
            dr.type(1019, Str("typed"));
            dr.cancel();
        },
        132);
    EXPECT_EQ(again.DoModal(), IdCancel);
    // Cancel throws away what was typed: the field keeps its earlier text.
    EXPECT_EQ(again.bangtunhien, Str("kept"));
}

TEST_F(PlanSmallDialogs, SpotHeightShowsItsNumberAndTakesTheRest) {
    diemcaodobinhdo d;
    d.thutudiem = 17;
    d.caodo = 12.5f;
    d.tendiem = Str("M1");
    Str number;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // Read before anything is typed, so it is the number as the dialog showed it at open.
            number = dr.text(1028);
            dr.type(1019, Str("15.75"));
            dr.type(1024, Str("Moác 2"));
            dr.type(19021, Str("512345.5"));
            dr.type(19020, Str("-20"));
            dr.ok();
        },
        172);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(number, Str("17"));
    EXPECT_EQ(d.caodo, 15.75f);
    EXPECT_EQ(d.tendiem, Str("Moác 2"));
    EXPECT_EQ(d.toadox, 512345.5f);
    EXPECT_EQ(d.toadoy, -20.0f);
    // The order number is only displayed here; OK hands back the same 17.
    EXPECT_EQ(d.thutudiem, 17);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PlanSmallDialogs, StraightLineRangesAreChecked) {
    // Limits count as inside: 1 and 100 pass for the pen width (1027), 0 and 101 do not.
    // Coordinates pass up to 1e10 in either direction, so 1.5e10 is refused, as is text that is no
    // number.
    const struct {
        int id;
        const char* typed;
        bool refused;
    } cases[] = {
        {1027, "0", true},      {1027, "101", true},  {1027, "1", false},    {1027, "100", false},
        {1072, "1e10", false},  {1072, "2e10", true}, {1025, "-2e10", true}, {1024, "-1e10", false},
        {1026, "1.5e10", true}, {1026, "x", true},
    };
    for (const auto& c : cases) {
        ui.clear();
        dlgtoadoduongthang d;
        // A valid width is needed in every case, otherwise the coordinate cases would be refused
        // because of the width and not the typed value.
        d.dodaynet = 3;
        bool stayed = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(c.id, Str(c.typed));
                dr.ok();
                stayed = !dr.ended();
                // An accepted OK has already ended the dialog, so cancel is sent only when it
                // stayed open; it also lets DoModal return.
                if (stayed) dr.cancel();
            },
            144);
        const int r = d.DoModal();
        EXPECT_EQ(stayed, c.refused) << c.id << " " << c.typed;
        EXPECT_EQ(r, c.refused ? IdCancel : IdOk) << c.id << " " << c.typed;
        // A refusal must come with a message, and an accepted value must come without one.
        EXPECT_EQ(shown().empty(), !c.refused) << c.id << " " << c.typed;
    }
}

TEST_F(PlanSmallDialogs, StraightLineNeedsItsPenWidthPreset) {
    dlgtoadoduongthang d;
    // The width is left as the constructor set it, which OK does not accept; cancel then closes
    // the dialog.
    ui.answerDialog([](DialogDriver& dr) { dr.ok().cancel(); }, 144);
    EXPECT_EQ(d.DoModal(), IdCancel);
    // One message in all: the coordinates raise none of their own.
    EXPECT_EQ(shown(), std::vector<std::string>{"Please enter an integer between 1 and 100."});

    ui.clear();
    dlgtoadoduongthang e;
    e.dodaynet = 2;
    ui.answerDialog(
        [](DialogDriver& dr) {
            // type() returns the driver, so steps can be chained. Controls 1072, 1024, 1025 and
            // 1026 fill x1, y1, x2 and y2 in that order.
            dr.type(1072, Str("10")).type(1024, Str("20")).type(1025, Str("30"));
            dr.type(1026, Str("40.5"));
            dr.ok();
        },
        144);
    ASSERT_EQ(e.DoModal(), IdOk);
    EXPECT_EQ(e.toadox1, 10.0f);
    EXPECT_EQ(e.toadoy1, 20.0f);
    EXPECT_EQ(e.toadox2, 30.0f);
    EXPECT_EQ(e.toadoy2, 40.5f);
    EXPECT_EQ(e.dodaynet, 2);
}

} // namespace
} // namespace kertavo
