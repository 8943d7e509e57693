// Batch design and the cross-section sheet settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dlgthamsohieuchinh.h"
#include "f3f4dlg.h"
#include "headless.h"
#include "temp_dir.h"
#include "thamsochuongtrinh_tracngang.h"

using namespace kertavo;
using namespace lvtest;

namespace {

using BatchDialog = Headless;

// Checks the batch design dialog and the cross-section sheet settings: ranges, clean-up of grid
// texts, refusal of bad values, a file shared by two forms, and fonts. This helper gives the batch
// dialog three sections and the range 1 to 3, while projectValues does the like for the sheet
// settings. File and font answers are queued along with the dialog script and used up when a click
// in the script asks for them. The last test runs no dialog and examines the template's geometry.
void threeSections(dlgthamsohieuchinh& d) {
    const char* m[] = {"000", "050", "100"};
    const char* n[] = {"A", "B", "C"};
    for (int i = 1; i <= 3; ++i) {
        d.lytrinhkm[static_cast<size_t>(i)] = Str("0");
        d.lytrinhm[static_cast<size_t>(i)] = Str(m[i - 1]);
        d.tenmatcat[static_cast<size_t>(i)] = Str(n[i - 1]);
    }
    d.tumatcat = 1;
    d.denmatcat = 3;
}

TEST_F(BatchDialog, ListsTheSectionsAndKeepsTheRangeWhenUntouched) {
    dlgthamsohieuchinh d;
    threeSections(d);
    std::vector<Str> items;
    int selTu = -2, selDen = -2;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            items = dr.dialog().control(19058)->items();
            selTu = dr.dialog().control(19057)->curSel();
            selDen = dr.dialog().control(19058)->curSel();
            dr.ok();
        },
        159);
    ASSERT_EQ(d.DoModal(), IdOk);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], Str("2  Km0+050   B"));
    EXPECT_EQ(selTu, 0);
    EXPECT_EQ(selDen, 2);
    EXPECT_EQ(d.tumatcat, 1);
    EXPECT_EQ(d.denmatcat, 3);
}

TEST_F(BatchDialog, ChoosingInTheFirstListRereadsBoth) {
    dlgthamsohieuchinh d;
    threeSections(d);
    // Only the first list is touched. Position 1 gives section 2, while the second list still
    // stands at the third entry and gives 3.
    ui.answerDialog([](DialogDriver& dr) { dr.select(19057, 1).ok(); }, 159);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.tumatcat, 2);
    EXPECT_EQ(d.denmatcat, 3);
}

TEST_F(BatchDialog, NoSectionsListsNothing) {
    dlgthamsohieuchinh d;
    ui.answerDialog([](DialogDriver& dr) { dr.ok(); }, 159);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.denmatcat, 0);
}

TEST_F(BatchDialog, ClosingNormalisesAllFiveGridsEvenWithTheFocusInOne) {
    // Both ways of closing are tried, since the grids must come back normalised after Cancel as
    // well as after OK.
    for (bool ok : {true, false}) {
        dlgthamsohieuchinh d;
        ui.answerDialog([&](DialogDriver& dr) {
            // These four grids are filled without typing, so none of them is entered and left.
            // Only the fifth, 1090, is typed into and still has the focus when the dialog closes,
            // so closing itself has to normalise it.
            dr.dialog().setItemText(1074, Str("-3.5 3*\r\n3.5 3*\r\n"));
            dr.dialog().setItemText(1106, Str("0.05 0.5\r\n"));
            dr.dialog().setItemText(1108, Str("0.1 0.3\r\n"));
            dr.dialog().setItemText(1088, Str("0.05\r\n"));
            dr.type(1090, Str("0.12 x\r\n"));
            ok ? dr.ok() : dr.cancel();
        });
        d.DoModal();
        // Numbers get three decimals and the star moves to a column of its own: "-3.5 3*" becomes
        // -3.500, 3.000 and *.
        EXPECT_EQ(d.chuoimatduong, Str("-3.500 \t3.000\t*\r\n3.500 \t3.000\t*\r\n")) << ok;
        // In this grid the second number does not survive: 0.5 was typed and 0.000 comes back. The
        // next grid turns its 0.3 into 0.000 in the same way.
        EXPECT_EQ(d.chuoivlmr, Str("0.050 \t0.000\r\n")) << ok;
        EXPECT_EQ(d.chuoivlmd, Str("0.100 \t0.000\r\n")) << ok;
        EXPECT_EQ(d.giacole_daytrai, Str("0.050\r\n")) << ok;
        // The text after the number is dropped, so "0.12 x" leaves only 0.120.
        EXPECT_EQ(d.giacole_dayphai, Str("0.120\r\n")) << ok;
    }
}

TEST_F(BatchDialog, LeavingThePavementGridNormalisesItAtOnce) {
    dlgthamsohieuchinh d;
    Str seen;
    ui.answerDialog([&](DialogDriver& dr) {
        // Moving the focus to 1069 is what triggers the clean-up. The text is read back before the
        // cancel, so closing the dialog cannot be what changed it.
        dr.type(1074, Str("3.5 2\r\n")).focus(1069);
        seen = dr.text(1074);
        dr.cancel();
    });
    d.DoModal();
    // A row without a star still ends in a tab, which keeps the third column in place though
    // empty.
    EXPECT_EQ(seen, Str("3.500 \t2.000\t\r\n"));
}

TEST_F(BatchDialog, KerbAndTroughMustBeNumbers) {
    dlgthamsohieuchinh d;
    bool stayed = false;
    ui.answerDialog([&](DialogDriver& dr) {
        dr.type(1117, Str("abc")).ok();
        stayed = !dr.ended();
        dr.type(1117, Str("99.5")).type(1111, Str("0.15")).ok();
    });
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(d.daokhuon_caododay, 99.5);
    // The f suffix matters: 0.15 has no exact binary form, so a float member would not equal the
    // double 0.15. The 99.5 above is exact in either type.
    EXPECT_EQ(d.dayboviatrai, 0.15f);
}

TEST_F(BatchDialog, StructureFileIsSharedWithTheCrossSectionForm) {
    const auto dir = lvtest::processTempDir() / "lv_batch_mat";
    std::filesystem::create_directories(dir);
    const Str path = Str((dir / "a.mat").string());
    // The cleanup at the end is skipped when an ASSERT fails, so a file from an earlier run may
    // still be here. Removing it makes sure that the forms below read what this run wrote. A
    // missing file is not an error for remove.
    std::filesystem::remove(dir / "a.mat");

    dlgthamsohieuchinh d;
    ui.answerFile(path);
    // The click on 1084 writes the file while the dialog is still open and uses the queued path,
    // so both values have to be typed before it.
    ui.answerDialog([&](DialogDriver& dr) { dr.type(1073, Str("0.5")).type(1109, Str("1.5")).click(1084).ok(); });
    ASSERT_EQ(d.DoModal(), IdOk);
    // One event for the dialog and one for the file prompt, in that order, which is why the prompt
    // is read at index 1.
    ASSERT_EQ(ui.events().size(), 2u);
    const auto& save = ui.events()[1].file;
    EXPECT_EQ(u8(save.title), "CHO ĐƯỜNG DẪN VÀ TÊN FILE CẦN GHI KẾT CẤU MẶT");
    EXPECT_EQ(u8(save.fileName), "tn.mat");
    EXPECT_FALSE(save.overwritePrompt);

    // The cross-section form reads what the batch form wrote.
    f3f4dlg f;
    ui.answerFile(path);
    ui.answerDialog([](DialogDriver& dr) { dr.click(1083).ok(); }, 130);
    ASSERT_EQ(f.DoModal(), IdOk);
    // The offset typed into field 1073 of the batch form arrives here as the same text, 0.5, and
    // the 1.5 from field 1109 arrives in ranhphai_docphai.
    EXPECT_EQ(f.lechtam, Str("0.5"));
    EXPECT_EQ(f.ranhphai_docphai, Str("1.5"));

    // And the batch form opens it through a save-style dialog, keeping the
    // fields that are not in the file.
    dlgthamsohieuchinh e;
    ui.answerFile(path);
    ui.answerDialog([](DialogDriver& dr) { dr.type(1069, Str("12")).click(1083).ok(); });
    ASSERT_EQ(e.DoModal(), IdOk);
    // Takes the newest event, or the one before it when the newest is the dialog itself, so that a
    // file prompt is compared in either case.
    const auto& open = ui.events().back().kind == lv::ui::HeadlessBackend::Event::Kind::Dialog
                           ? ui.events()[ui.events().size() - 2].file
                           : ui.events().back().file;
    EXPECT_FALSE(open.open);
    EXPECT_EQ(u8(open.title), "CHO ĐƯỜNG DẪN VÀ TÊN FILE KẾT CẤU MẶT");
    EXPECT_EQ(e.lechtam, Str("0.5"));
    EXPECT_EQ(e.mucsosanh, Str("12"));
    std::filesystem::remove_all(dir);
}

using SheetSettings = Headless;

// Settings as the project gives them.
void projectValues(thamsochuongtrinh_tracngang& t) {
    // Every value set here is above zero. A new dialog is refused on OK for its pen widths, so
    // tests that expect IdOk have to start from these settings.
    t.tylengang = 200;
    t.tyledung = 200;
    t.socot = 2;
    t.sohang = 3;
    t.netdongtk = 5;
    t.netdongtn = 2;
    t.netkhung = 5;
    t.netmatduong = 1;
    t.netthietke = 1;
    t.nettunhien = 2;
}

TEST_F(SheetSettings, ProjectDefaultsPassAndRadiosExcludeEachOther) {
    thamsochuongtrinh_tracngang t;
    projectValues(t);
    int both = -1;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.click(1037);
            // The sum is 1 only if clicking 1037 also cleared 1025. A sum of 2 would mean that
            // both radios stayed on.
            both = dr.checked(1025) + dr.checked(1037);
            dr.ok();
        },
        158);
    ASSERT_EQ(t.DoModal(), IdOk);
    EXPECT_EQ(both, 1);
    EXPECT_EQ(t.kieunhaptheoso, 1);
    EXPECT_EQ(t.kieunhapdaydu, 0);
}

TEST_F(SheetSettings, ValuesOutOfRangeAreRefused) {
    // Limits are tried from both sides where rows come in pairs: 1000 passes and 1001 does not for
    // 1008, 5000 and 5001 for 1054, 30 and 31 characters for 1019. Field 1034 accepts 40
    // characters, so the limit of 30 does not apply to it.
    const struct {
        int id;
        const char* typed;
        bool refused;
    } cases[] = {
        {1015, "0", true},
        {1008, "1000", false},
        {1008, "1001", true},
        {1054, "5000", false},
        {1054, "5001", true},
        {1058, "0", true},
        {1026, "201", true},
        {1023, "200", false},
        {1020, "11", true},
        {1024, "10", false},
        {1022, "-1", true},
        {1019, "0123456789012345678901234567890", true}, // 31 characters
        {1019, "012345678901234567890123456789", false}, // 30
        {1034, "0123456789012345678901234567890123456789", false},
        {1067, "x", true},
    };
    for (const auto& c : cases) {
        ui.clear();
        thamsochuongtrinh_tracngang t;
        // All other fields hold accepted values, so a refusal can only come from the one value
        // under test.
        projectValues(t);
        bool stayed = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.dialog().setItemText(c.id, Str(c.typed));
                dr.ok();
                stayed = !dr.ended();
                // Only a refused value leaves the dialog open and in need of closing. The result
                // is then IdCancel, while an accepted value has already ended it with IdOk.
                if (stayed) dr.cancel();
            },
            158);
        const int r = t.DoModal();
        EXPECT_EQ(stayed, c.refused) << c.id << " " << c.typed;
        EXPECT_EQ(r, c.refused ? IdCancel : IdOk) << c.id << " " << c.typed;
    }
}

TEST_F(SheetSettings, ThePenWidthsOfANewDialogAreRefused) {
    thamsochuongtrinh_tracngang t;
    // Scales and counts are made valid so that a pen width is what stops OK. No width is set, yet
    // one message is expected: checking ends at the first bad field.
    t.tylengang = t.tyledung = 100;
    t.socot = t.sohang = 1;
    ui.answerDialog([](DialogDriver& dr) { dr.ok().cancel(); }, 158);
    EXPECT_EQ(t.DoModal(), IdCancel);
    EXPECT_EQ(shown(), std::vector<std::string>{"Please enter an integer between 1 and 1000."});
}

TEST_F(SheetSettings, FontButtonTakesTheChosenFontOnlyAfterOk) {
    thamsochuongtrinh_tracngang t;
    projectValues(t);
    EXPECT_EQ(lv::faceName(t.phongchu), u"VNI-Helve");
    EXPECT_EQ(t.phongchu.lfWeight, 400);
    EXPECT_EQ(t.phongchu.lfQuality, 2);
    EXPECT_EQ(t.phongchu.lfPitchAndFamily, 18);
    const lv::LogFont before = t.phongchu;
    // Starts from the current font and changes only the name and height, so the final comparison
    // of whole structures also covers the fields that should stay equal.
    lv::LogFont arial = before;
    lv::setFaceName(arial, u"Arial");
    arial.lfHeight = -14;
    // The first click on 1062 gets the cancel and the second gets Arial, in the order queued.
    ui.cancelFont();
    ui.answerFont(arial);
    ui.answerDialog([](DialogDriver& dr) { dr.click(1062).click(1062).ok(); }, 158);
    ASSERT_EQ(t.DoModal(), IdOk);
    EXPECT_EQ(t.phongchu, arial);
}

} // namespace

namespace {

bool overlap(const lv::ui::ControlSpec& a, const lv::ui::ControlSpec& b) {
    // All four comparisons are strict, so controls that merely touch do not overlap. With a at x 0
    // and width 10 and b at x 10, b.x < a.x + a.cx is 10 < 10, which is false.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

// The font button shows the library's bitmap, as the plan settings' does, and
// no control of the page covers another (group boxes hold controls by design).
TEST(SheetSettingsPage, FontButtonShowsItsImageAndNoControlCoversAnother) {
    const thamsochuongtrinh_tracngang t;
    const auto& tmpl = t.dialogTemplate();
    const lv::ui::ControlSpec* font = nullptr;
    for (const auto& c : tmpl.controls)
        if (c.id == 1062) font = &c;
    // Has to stop the test when no control is numbered 1062, because the pointer is dereferenced
    // right after.
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->image, 19030);
    EXPECT_TRUE(font->style & lv::ui::cs::Image);
    // The inner loop starts at i + 1, so each pair is compared once and no control is compared
    // with itself.
    for (size_t i = 0; i < tmpl.controls.size(); ++i)
        for (size_t j = i + 1; j < tmpl.controls.size(); ++j) {
            const auto& a = tmpl.controls[i];
            const auto& b = tmpl.controls[j];
            if (a.kind == lv::ui::ControlKind::Group || b.kind == lv::ui::ControlKind::Group) continue;
            EXPECT_FALSE(overlap(a, b)) << a.id << " covers " << b.id;
        }
    // A control may end exactly on the page's right edge but not beyond it.
    for (const auto& c : tmpl.controls) EXPECT_LE(c.x + c.cx, tmpl.cx) << c.id;
}
