// The profile settings, ditch, structure and text dialogs, the plan
// parameters dialog and the wait box, run with scripted answers.
#include <gtest/gtest.h>

#include "dlgvuilongdoi.h"
#include "dllmain.h"
#include "headless.h"
#include "taotexttd.h"
#include "thamsochuongtrinh_binhdo.h"
#include "thietkeranhtracdoc.h"
#include "tshethongtd.h"
#include "vitricongtrinhtd.h"

namespace kertavo {
namespace {

using namespace lvtest;

// Runs modal dialogs without a user. Each test queues a script for a dialog template number, and
// font answers where the dialog asks for one, then calls DoModal, during which the script types,
// clicks and closes. The queueing therefore has to come before DoModal. Scripts capture locals by
// reference to carry out what only exists while the dialog is open, such as a control's text or
// whether OK was refused. The members are compared after DoModal returns. The wait box alone runs
// no script: it is created, inspected and destroyed directly.
class ProfileDialogs : public lvtest::Headless {};

TEST_F(ProfileDialogs, SettingsRefuseOutOfRangeAndStayOpen) {
    const struct {
        int id;
        const char* bad;
        const char* good;
        const char* message;
    } cases[] = {
        {tshethongtd::heightId(18), "101", "100", "Please enter an integer between 0 and 100."},
        {1014, "7", "6", "Please enter an integer between 0 and 6."},
        {1017, "102", "101", "Please enter an integer between 0 and 101."},
        {1012, "-101", "-100", "Please enter an integer between -100 and 1000."},
        {1003, "100001", "100000", "Please enter a number between 0 and 100000."},
        {1004, "-1", "0", "Please enter a number between 0 and 100000."},
    };
    for (const auto& c : cases) {
        // Each case compares shown() with exactly one message, so whatever the earlier cases left
        // has to be dropped first.
        ui.clear();
        tshethongtd d;
        bool open = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(c.id, Str(c.bad));
                dr.ok();
                // Sampled between the two OKs, because the final IdOk alone would not tell whether
                // the bad value had been accepted. For the first row 101 must leave the dialog
                // open and 100 must then close it.
                open = !dr.ended();
                dr.type(c.id, Str(c.good));
                dr.ok();
            },
            131);
        EXPECT_EQ(d.DoModal(), IdOk) << c.id;
        EXPECT_TRUE(open) << c.id;
        EXPECT_EQ(shown(), std::vector<std::string>{c.message}) << c.id;
    }
}

TEST_F(ProfileDialogs, SettingsDefaultsRowsAndFont) {
    tshethongtd d;
    EXPECT_EQ(d.vehieucaodo, 1);
    EXPECT_EQ(d.chieucaothuocdung, 10);
    EXPECT_EQ(d.veranhtrai, 1);
    EXPECT_EQ(Str(lv::faceName(d.phongchu)), Str("VNI-Helve"));
    EXPECT_EQ(d.phongchu.lfPitchAndFamily, 18);
    d.textghichu[5] = Str("Cao độ thiết kế");
    lv::LogFont chosen{};
    chosen.lfHeight = -20;
    chosen.lfWeight = 700;
    lv::setFaceName(chosen, u"Arial");
    // Font answers are used in the order they are queued, so the first click on 1052 gets the
    // cancel and the second gets the chosen font.
    ui.cancelFont();
    ui.answerFont(chosen);
    Str row5;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // Read before anything is typed, so it shows that element 5 of textghichu reached its
            // own row when the dialog opened.
            row5 = dr.text(tshethongtd::textId(5));
            dr.type(tshethongtd::heightId(1), Str("25"));
            dr.click(1052); // cancelled: the font stays
            dr.click(1052); // chosen: replaced whole
            dr.ok();
        },
        131);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(row5, Str("Cao độ thiết kế"));
    EXPECT_EQ(d.caohang[1], 25);
    EXPECT_EQ(d.phongchu.lfHeight, -20);
    EXPECT_EQ(Str(lv::faceName(d.phongchu)), Str("Arial"));
}

TEST_F(ProfileDialogs, DitchContinueBoxRewritesItsTexts) {
    thietkeranhtracdoc d;
    EXPECT_EQ(d.ghichu, Str("Còn thiết kế rãnh tiếp theo"));
    // These hold the texts after the first click only. The second click on 19009 puts the
    // originals back, so the members checked after DoModal cannot show the state in between.
    Str first, note, column;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.type(1023, Str("100 12.5\r\n"));
            dr.click(19009);
            first = dr.text(1021);
            note = dr.text(1024);
            column = dr.text(1022);
            dr.click(19009);
            dr.ok();
        },
        145);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(first, Str("Lưu ý : Đây là điểm cuối của rãnh"));
    EXPECT_EQ(note, first);
    EXPECT_EQ(column, Str("Lý trình       Cao độ"));
    EXPECT_EQ(d.dongtieude, Str("Nhập lý trình và cao độ rãnh"));
    EXPECT_EQ(d.ghichu, Str("Còn thiết kế rãnh tiếp theo"));
    EXPECT_EQ(d.thietketieptuc, 1);
    EXPECT_EQ(d.chuoiranh, Str("100 12.5\r\n"));
}

TEST_F(ProfileDialogs, StructureKindAndText) {
    vitricongtrinhtd d;
    ui.answerDialog(
        [](DialogDriver& dr) {
            dr.check(1066, 1);
            dr.type(1060, Str("1+250"));
            dr.type(1028, Str("12.5"));
            dr.type(1067, Str("Km1"));
            dr.ok();
        },
        171);
    ASSERT_EQ(d.DoModal(), IdOk);
    // Checking the 1066 button must set one kind and clear the other, so both members are
    // compared.
    EXPECT_EQ(d.cockm, 1);
    EXPECT_EQ(d.congtrinh, 0);
    EXPECT_EQ(d.lytrinh, Str("1+250"));
    EXPECT_FLOAT_EQ(d.toadoy, 12.5f);
    EXPECT_EQ(d.chutren, Str("Km1"));

    // Not a number: refused, still open. The rotation used to become 0.
    for (const int id : {1028, 1024}) {
        SCOPED_TRACE(id);
        taotexttd t;
        // The preset 3 and "15" differ from the 0 that a failed conversion could leave, so the
        // checks after the cancel would notice a member overwritten by the refused text.
        t.toadoy = 3;
        t.gocquay = Str("15");
        bool open = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(id, Str("x"));
                dr.ok();
                open = !dr.ended();
                dr.cancel();
            },
            170);
        EXPECT_EQ(t.DoModal(), IdCancel);
        EXPECT_TRUE(open);
        EXPECT_FLOAT_EQ(t.toadoy, 3);
        EXPECT_EQ(t.gocquay, Str("15"));
    }
}

TEST_F(ProfileDialogs, PlanRadioFlagsKeepTypedValues) {
    thamsochuongtrinh_binhdo d;
    // Before the dialog has run the flag is -1, neither on nor off. After OK the flags checked
    // below hold 0 or 1.
    EXPECT_EQ(d.vetencocbenphai, -1);
    EXPECT_FLOAT_EQ(d.tylebando, 500);
    EXPECT_EQ(d.gocdinhhuong, Str("00d00'00\""));
    Str scale;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.type(1001, Str("1000"));
            dr.click(1006);
            // The member still holds 500 while the box shows the typed 1000. Reading 1000 here
            // proves that the radio click did not refill the box from the member.
            scale = dr.text(1001);
            dr.click(1027);
            dr.ok();
        },
        19016);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(scale, Str("1000"));
    EXPECT_FLOAT_EQ(d.tylebando, 1000);
    EXPECT_EQ(d.vetencocbentrai, 0);
    EXPECT_EQ(d.vetencocbenphai, 1);
    EXPECT_EQ(d.vetencocsole, 1);
    EXPECT_EQ(d.vetsdinhbenphai, 0);
    EXPECT_EQ(d.vetsdinhbentrai, 1);
}

TEST_F(ProfileDialogs, PlanDecimalsAndFont) {
    thamsochuongtrinh_binhdo d;
    bool open = false;
    lv::LogFont chosen{};
    chosen.lfHeight = 30;
    lv::setFaceName(chosen, u"Tahoma");
    ui.answerFont(chosen);
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.type(1021, Str("7"));
            dr.ok();
            // The 7 is refused here. The 6 typed next is in range, so the list of messages ends
            // with this one refusal.
            open = !dr.ended();
            dr.type(1021, Str("6"));
            dr.click(1029);
            dr.cancel();
        },
        19016);
    EXPECT_EQ(d.DoModal(), IdCancel);
    EXPECT_TRUE(open);
    EXPECT_EQ(shown(), std::vector<std::string>{"Please enter an integer between 0 and 6."});
    // The font dialog's choice is the member's at once; the caller copies it only after OK.
    EXPECT_EQ(Str(lv::faceName(d.phongchu)), Str("Tahoma"));
}

TEST_F(ProfileDialogs, WaitBoxShowsAndClosesWithItsObject) {
    {
        // The inner block ends the life of the box before the events are read. The test calls no
        // close itself, so the closing is left to the destruction of the object.
        auto box = std::make_unique<dlgvuilongdoi>();
        ASSERT_TRUE(box->create());
        EXPECT_TRUE(box->isOpen());
        EXPECT_NE(box->nuthinh, nullptr);
        EXPECT_EQ(box->nuthinh->spec().image, 19008);
    }
    // Calling back() on an empty container is undefined, so the test stops here if nothing was
    // recorded. The same holds for front() on the traces below.
    ASSERT_FALSE(ui.events().empty());
    EXPECT_EQ(ui.events().back().dialogId, 19009);
    const auto traces = startupTraces();
    ASSERT_FALSE(traces.empty());
    EXPECT_EQ(traces.front(), "kertavo.DLL Initializing!\n");
}

} // namespace
} // namespace kertavo
