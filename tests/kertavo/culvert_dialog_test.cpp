// The transverse culvert, the manhole of a longitudinal culvert and the
// mouth-elevation dialog.
#include <gtest/gtest.h>

#include "congdocdieuchinhcaodotheododoc.h"
#include "headless.h"
#include "thongso_congdoc.h"
#include "thongsocong.h"

using namespace kertavo;
using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdOk;

namespace {

using CulvertDialogs = Headless;

TEST_F(CulvertDialogs, ThePipeListSelectsTheStandardPipeOfTheDiameter) {
    // The match tolerates a fraction of a centimetre: 1.009 still selects entry 2, while 0.61, a
    // full centimetre off entry 0, selects nothing (-1).
    const struct {
        float d;
        int selected;
    } cases[] = {{1.2f, -1}, {1.0f, 2}, {0.6f, 0}, {0.8f, 1}, {1.5f, 3}, {0.61f, -1}, {1.009f, 2}};
    for (const auto& c : cases) {
        thongsocong t;
        t.duongkinhongcong = c.d;
        // Starting at -2 keeps a script that never ran distinct from a list with no selection,
        // which reads -1.
        int selected = -2;
        std::vector<Str> items;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                selected = dr.dialog().control(1034)->curSel();
                items = dr.dialog().control(1034)->items();
                dr.cancel();
            },
            178);
        t.DoModal();
        EXPECT_EQ(selected, c.selected) << c.d;
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[2], Str("OÁng coáng Þ100"));
    }
}

TEST_F(CulvertDialogs, ChoosingAPipeOverwritesItsFourValues) {
    thongsocong t;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // The typing has to come before the selection, because the test is about the choice
            // replacing what the boxes already hold. Box 1044 lies outside the pipe's four values
            // and must keep its 2.
            dr.type(1037, Str("0.9")).type(1036, Str("0.9")).type(1044, Str("2"));
            dr.select(1034, 3).ok();
        },
        178);
    ASSERT_EQ(t.DoModal(), IdOk);
    EXPECT_EQ(t.bedaybetonglot, 0.1f);
    EXPECT_EQ(t.bedaydecong, 0.3f);
    EXPECT_EQ(t.bedaythanhcong, 0.16f);
    EXPECT_EQ(t.duongkinhongcong, 1.5f);
    EXPECT_EQ(t.chieucaotuongcanh, 2.0f); // typed values elsewhere are kept
}

TEST_F(CulvertDialogs, StandardSizesChangeOnlyTheHeadwallsAndWingWalls) {
    thongsocong t;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // All eight boxes get 9, so after the button a 9 marks a field it left alone and any
            // other value one it wrote. Six fields change below and two keep the 9.
            for (int id : {1044, 1043, 1041, 1039, 1042, 1040, 1038, 1031}) dr.type(id, Str("9"));
            dr.click(1045).ok();
        },
        178);
    ASSERT_EQ(t.DoModal(), IdOk);
    EXPECT_EQ(t.chieucaotuongcanh, 0.3f);
    EXPECT_EQ(t.dodoctuongcanh, 1.5f);
    EXPECT_EQ(t.berongdetuongdau, 0.5f);
    EXPECT_EQ(t.berongdinhtuongdau, 0.25f);
    EXPECT_EQ(t.chieucaodetuongdau, 0.7f);
    EXPECT_EQ(t.chieucaodinhtuongdau, 0.3f);
    EXPECT_EQ(t.bedaybetonglot, 9.0f);
    EXPECT_EQ(t.caododinhtuongdauphai, 9.0f);
}

TEST_F(CulvertDialogs, ANonNumberIsRefusedAndTheHandlerGoesOn) {
    thongsocong t;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // The button is pressed while box 1029 still holds a word. That costs one message and
            // leaves the dialog open, and the corrected 2 then passes OK without a second message.
            dr.type(1029, Str("two")).click(1045);
            EXPECT_FALSE(dr.ended());
            dr.type(1029, Str("2")).ok();
        },
        178);
    ASSERT_EQ(t.DoModal(), IdOk);
    EXPECT_EQ(shown(), std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(t.tongsodotcong, 2);
}

TEST(PipeNotes, DiameterToNote) {
    const thongso_congdoc c;
    // A diameter outside the known sizes falls back to the note for 100 together with 1.2, as 0.5,
    // 0.21, 3.0 and -1.0 show. A real 1.0 gives the same note with 1.0, so the note alone does not
    // tell the two apart.
    const struct {
        float d;
        const char* note;
        float dn;
    } cases[] = {{0.2f, "Coáng þ20", 0.2f},  {0.5f, "Coáng þ100", 1.2f}, {0.21f, "Coáng þ100", 1.2f},
                 {1.0f, "Coáng þ100", 1.0f}, {1.5f, "Coáng þ150", 1.5f}, {2.0f, "Coáng þ200", 2.0f},
                 {0.3f, "Coáng þ30", 0.3f},  {3.0f, "Coáng þ100", 1.2f}, {-1.0f, "Coáng þ100", 1.2f}};
    for (const auto& k : cases) {
        Str note;
        // No case expects 0, so an output that is left unwritten fails the check.
        float dn = 0;
        c.quydoiduongkinhcong(k.d, note, dn);
        EXPECT_EQ(note, Str(k.note)) << k.d;
        EXPECT_EQ(dn, k.dn) << k.d;
    }
}

TEST_F(CulvertDialogs, ManholeTypeListFillsTheNoteAndDiameter) {
    // Positions 0 and 15 are the two ends of the list of 16. For the rectangular entry 12 the
    // diameter is the second measure, 2.0, not the 1.6.
    const struct {
        int position;
        const char* note;
        float d;
    } cases[] = {{0, "Coáng þ20", 0.2f}, {6, "Coáng þ120", 1.2f}, {12, "1.6m x 2.0m", 2.0f}, {15, "3.0m x 3.0m", 3.0f}};
    for (const auto& c : cases) {
        // A new object for each case keeps the previous choice from leaking into the selection
        // read on opening.
        thongso_congdoc m;
        int before = 0;
        size_t count = 0;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                // The selection must be read before select changes it. It is -1 even though the
                // object already carries a default note.
                before = dr.dialog().control(19033)->curSel();
                count = dr.dialog().control(19033)->items().size();
                dr.select(19033, c.position).ok();
            },
            19003);
        ASSERT_EQ(m.DoModal(), IdOk);
        EXPECT_EQ(before, -1);
        EXPECT_EQ(count, 16u);
        EXPECT_EQ(m.ghichucongtrai, Str(c.note));
        EXPECT_EQ(m.duongkinhtrong, c.d);
    }
    // This object never opens a dialog, so the checks below pin what the constructor alone sets.
    thongso_congdoc m;
    EXPECT_EQ(m.ghichucongtrai, Str("Coáng þ100"));
    EXPECT_EQ(m.beronghoga, 1.6f);
    EXPECT_EQ(m.vehoga, 1);
    EXPECT_EQ(m.veongtrai, 1);
}

TEST_F(CulvertDialogs, MouthElevationsFollowTheSlope) {
    congdocdieuchinhcaodotheododoc c;
    c.chieudaicong = 50.0f;
    c.dodoc = 2.0f;
    c.caodomiengtrai = 10.0f;
    Str right, left;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // The right mouth is the left one less length times slope in percent: 10 - 50 * 2 /
            // 100 = 9.
            dr.click(19037);
            right = dr.text(19039);
            // Overwriting the left box with 0 proves that the next click really computes it. Going
            // back from the right mouth gives 9 + 50 * 2 / 100 = 10.
            dr.dialog().setItemText(19040, Str("0"));
            dr.click(19038);
            left = dr.text(19040);
            // With slope -2 the same formula gives 10 - 50 * (-2) / 100 = 11, so the right value
            // ends above the left one. OK then stores it in the field.
            dr.type(19035, Str("-2")).click(19037).ok();
        },
        19004);
    ASSERT_EQ(c.DoModal(), IdOk);
    EXPECT_EQ(right, Str("9"));
    EXPECT_EQ(left, Str("10"));
    // A negative slope makes the right manhole's mouth the lower one.
    EXPECT_EQ(c.caodomiengphai, 11.0f);
}

} // namespace
