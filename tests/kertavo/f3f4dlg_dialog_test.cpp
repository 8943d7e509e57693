// The cross-section form run as a dialog: the metres field, the turn checks,
// the three natural-ground buttons with their prompt, the refusals of the
// exchange, the grids normalised on leaving them and the companion dialogs.
#include <gtest/gtest.h>

#include "dlgselectiontd.h"
#include "f3f4dlg.h"
#include "headless.h"
#include "text/vni.h"
#include "ui/dialog.h"

using namespace kertavo;
using namespace lvtest;

namespace {

using FormDialog = Headless;

// Trailing zeros are cut, so 125.5000 becomes 125.5 and 7.10 becomes 7.1, while a plain 0 is
// written out as 0.000.
TEST_F(FormDialog, MetresAreRewrittenWhenTheFieldLosesTheFocus) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"125.5000", "125.5"}, {"12", "12"}, {"0", "0.000"}, {"7.10", "7.1"}};
    for (const auto& c : cases) {
        f3f4dlg f;
        Str seen;
        // The script is queued first and runs inside DoModal below. It holds references to locals,
        // so those must outlive that call.
        ui.answerDialog(
            [&](DialogDriver& d) {
                // Moving the focus to another control triggers the rewrite. The text is read
                // before OK, which shows that the rewrite does not wait for the exchange.
                d.type(1065, Str(c.typed)).focus(1069);
                seen = d.text(1065);
                d.ok();
            },
            130);
        ASSERT_EQ(f.DoModal(), IdOk) << c.typed;
        EXPECT_EQ(seen, Str(c.shown)) << c.typed;
        EXPECT_EQ(f.lytrinhm, Str(c.shown)) << c.typed;
    }
}

TEST_F(FormDialog, AtMostOneTurnDirectionIsTicked) {
    f3f4dlg f;
    // The form starts with the right turn set, so ticking the left one below has something to
    // clear.
    ASSERT_EQ(f.rephai, 1);
    ui.answerDialog([&](DialogDriver& d) {
        d.check(19050, 1);
        EXPECT_EQ(d.checked(19050), 1);
        EXPECT_EQ(d.checked(19051), 0);
        d.check(19051, 1);
        EXPECT_EQ(d.checked(19050), 0);
        d.check(19051, 0); // clearing one leaves the other as it was
        EXPECT_EQ(d.checked(19050), 0);
        // Ends on the opposite of the starting state, so the members checked after OK must have
        // come from the controls.
        d.check(19050, 1).ok();
    });
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(f.retrai, 1);
    EXPECT_EQ(f.rephai, 0);
}

// A grid already in the form's own row layout, with offset 0 at elevation 98.5. Being normalised,
// it comes back unchanged when nothing edits it.
const char* const ground = "-2.000 \t98.000\r\n0.000 \t98.500\r\n2.000 \t98.700\r\n";

// Opens the form on a grid, clicks a button, answers the prompt with value
// (or cancels it when value is null) and returns the grid shown afterwards.
struct ButtonRun {
    Str shown;
    // The member while the form is still open, used to tell a change of the control from a change
    // of the data.
    Str memberBeforeOk;
    std::vector<Str> captions;
};

// Two scripts are queued before DoModal: one for the form and one for prompt 133. The second runs
// nested inside the click of the first, so queuing it later would be too late.
ButtonRun runButton(lv::ui::HeadlessBackend& ui, f3f4dlg& f, int button, const char* value) {
    ButtonRun r;
    ui.answerDialog([&](DialogDriver& d) {
        d.click(button);
        // The click returns after the prompt has closed, so the grid already shows the result
        // here.
        r.shown = d.text(1070);
        r.memberBeforeOk = f.chuoitunhien;
        d.ok();
    });
    // A null value means the prompt is cancelled. The captions are then left empty, as they are
    // read in the other branch.
    if (value) {
        ui.answerDialog(
            [&](DialogDriver& d) {
                r.captions = {d.text(1021), d.text(1022)};
                d.type(1023, Str(value)).ok();
            },
            133);
    } else {
        ui.answerDialog([](DialogDriver& d) { d.cancel(); }, 133);
    }
    EXPECT_EQ(f.DoModal(), IdOk);
    return r;
}

TEST_F(FormDialog, RaiseToACentreElevationRaisesByTheDifference) {
    f3f4dlg f;
    f.chuoitunhien = Str(ground);
    const ButtonRun r = runButton(ui, f, 1008, "100");
    // The prompt gives the wanted centre elevation, not the rise. The centre is at 98.5, so the
    // rise is 100 - 98.5 = 1.5 and the outer rows go from 98 to 99.5 and from 98.7 to 100.2.
    EXPECT_EQ(r.shown, Str("-2.000 \t99.500\r\n0.000 \t100.000\r\n2.000 \t100.200\r\n"));
    // The window text changed; the member follows at the next exchange.
    EXPECT_EQ(r.memberBeforeOk, Str(ground));
    // OK performs the exchange, and only then does the member hold the raised grid.
    EXPECT_EQ(f.chuoitunhien, r.shown);
    EXPECT_EQ(r.captions,
              (std::vector<Str>{Str("Nang Cao Do Tu Nhien theo Cao Do Tim"), Str("Cho biet cao do tai tim")}));
    EXPECT_TRUE(shown().empty());
}

// Without a recognised centre there is nothing to subtract, so the typed 100 itself becomes the
// rise after the warning.
TEST_F(FormDialog, RaiseToACentreWithoutACentreRowWarnsAndRaisesByTheWholeValue) {
    const char* const grids[] = {
        "-2.000 \t98.000\r\n2.000 \t98.700\r\n", // no row at offset 0
        "-2 98\r\n0\t98.5\r\n2 98.7\r\n",        // the centre separated by a tab only
    };
    for (const char* g : grids) {
        // Recorded messages outlast a dialog, so they are dropped before the next grid. Otherwise
        // the exact comparison below would see two warnings.
        ui.clear();
        f3f4dlg f;
        f.chuoitunhien = Str(g);
        const ButtonRun r = runButton(ui, f, 1008, "100");
        EXPECT_EQ(shown(), std::vector<std::string>{"MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI"}) << g;
        EXPECT_EQ(r.shown, f.nangcaodochuoi(Str(g), 100.0f)) << g;
    }
}

TEST_F(FormDialog, ACentreWrittenWithDecimalsIsFound) {
    f3f4dlg f;
    f.chuoitunhien = Str("-1 9\r\n0.000 10\r\n");
    const ButtonRun r = runButton(ui, f, 1008, "12.5");
    EXPECT_TRUE(shown().empty());
    // The centre row 0.000 is at 10, so asking for 12.5 raises the grid by 2.5. The expected text
    // comes from the form's own function, which ties the button to it.
    EXPECT_EQ(r.shown, f.nangcaodochuoi(Str("-1 9\r\n0.000 10\r\n"), 2.5f));
}

TEST_F(FormDialog, RaiseAndShiftUseTheirPromptValue) {
    {
        f3f4dlg f;
        f.chuoitunhien = Str(ground);
        // This button takes the rise directly: 0.25 turns 98 into 98.25, with no reference to the
        // centre.
        const ButtonRun r = runButton(ui, f, 1007, "0.25");
        EXPECT_EQ(r.shown, Str("-2.000 \t98.250\r\n0.000 \t98.750\r\n2.000 \t98.950\r\n"));
        EXPECT_EQ(r.captions, (std::vector<Str>{Str("Nang Cao Do Tu Nhien"), Str("Len +/- Don Vi")}));
    }
    {
        f3f4dlg f;
        f.chuoitunhien = Str("-2.000 \t3.000\r\n0.000 \t3.500 \t*\r\n2.000 \t3.100\r\n");
        const ButtonRun r = runButton(ui, f, 1014, "1");
        // Shifting by 1 moves the offsets -2, 0, 2 to -1, 1, 3. No row is left at 0, so one is
        // interpolated between 3.0 at -1 and 3.5 at 1, giving 3.25. The code * travels with its
        // moved point.
        EXPECT_EQ(r.shown, Str("-1.000 \t3.000\r\n0.000 \t3.250\r\n1.000 \t3.500*\r\n3.000 \t3.100\r\n"));
        EXPECT_EQ(r.captions, (std::vector<Str>{Str("Dich Duong Tu Nhien Qua Trai hoac Phai"), Str(" +/- Don Vi  ")}));
    }
}

TEST_F(FormDialog, ACancelledPromptChangesNothing) {
    for (int button : {1007, 1008, 1014}) {
        f3f4dlg f;
        f.chuoitunhien = Str(ground);
        const ButtonRun r = runButton(ui, f, button, nullptr);
        EXPECT_EQ(r.shown, Str(ground)) << button;
        EXPECT_EQ(f.chuoitunhien, Str(ground)) << button;
    }
    EXPECT_TRUE(shown().empty());
}

// Both grids are typed untidy, then just one is focused and left. The two texts must come out the
// same whichever it was.
TEST_F(FormDialog, LeavingEitherGridNormalisesBoth) {
    for (int left : {1070, 1074}) {
        f3f4dlg f;
        // These locals hide the file-level ground inside the loop.
        Str ground, pavement;
        ui.answerDialog([&](DialogDriver& d) {
            d.type(1070, Str("5.5 2.789\r\n-2.56 2.56\r\n0 3.564 *\r\n"));
            d.type(1074, Str("-3.5 3*\r\n3.5 3*\r\n"));
            // Focusing the grid first matters: the normalising is tied to leaving it.
            d.focus(left).focus(1059);
            ground = d.text(1070);
            pavement = d.text(1074);
            d.cancel();
        });
        EXPECT_EQ(f.DoModal(), IdCancel);
        // Rows are sorted by offset and written with three decimals. The pavement grid separates
        // its code from the value even when it was typed attached, as in 3*.
        EXPECT_EQ(ground, Str("-2.560 \t2.560\r\n0.000 \t3.564 \t*\r\n5.500 \t2.789\r\n")) << left;
        EXPECT_EQ(pavement, Str("-3.500 \t3.000\t*\r\n3.500 \t3.000\t*\r\n")) << left;
    }
}

TEST_F(FormDialog, LayerAndStrengtheningGridsAreNormalisedOnLeaving) {
    f3f4dlg f;
    ui.answerDialog([&](DialogDriver& d) {
        // The first row's second value is replaced by 0, a missing second value also reads 0, and
        // the row with thickness 0 is dropped.
        d.type(1106, Str("0.05 0.5\r\n0.1 0.3\r\n0.12\r\n0\r\n"));
        d.type(1108, Str("0.05 0.5\r\n"));
        // This grid keeps one number per row: zero and negative rows go, and the text after 0.12
        // is ignored.
        d.type(1088, Str("0.05\r\n0\r\n-1\r\n0.12 x\r\n"));
        // The pair brackets the smallest value kept: 0.0009 is dropped and 0.001 stays.
        d.type(1090, Str("0.0009\r\n0.001\r\n"));
        d.focus(1059).ok();
    });
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(f.chuoivlmr, Str("0.050 \t0.000\r\n0.100 \t0.300\r\n0.120 \t0.000\r\n"));
    EXPECT_EQ(f.chuoivlmd, f.xulychuoivlmrvlmd(Str("0.05 0.5\r\n")));
    EXPECT_EQ(f.giacole_daytrai, Str("0.050\r\n0.120\r\n"));
    EXPECT_EQ(f.giacole_dayphai, Str("0.001\r\n"));
}

TEST_F(FormDialog, OutOfRangeValuesKeepTheFormOpen) {
    // Three kinds of refusal are covered: a number outside its range, text that isn't a number,
    // and text that is too long. A decimal comma counts as no number, and 1e39 is refused because
    // it exceeds what a float can hold.
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {19046, "100001", "Please enter a number between 0 and 100000."},
        {19054, "-1", "Please enter a number between 0 and 10000."},
        {19053, "10000.5", "Please enter a number between 0 and 10000."},
        {1111, "1,5", "Please enter a number."},
        {1117, "x", "Please enter a number."},
        {19055, "12345678901", "Please enter no more than 10 characters."},
        // Numbers kept as the text typed.
        {1072, "abc", "Please enter a number."},
        {1065, "1e39", "Please enter a number."},
        {1065, "abc", "Please enter a number."}, // used to become 0.000
        {19049, "2%", "Please enter a number."},
        {1113, "1:1.5", "Please enter a number."},
    };
    for (const auto& c : cases) {
        ui.clear();
        f3f4dlg f;
        f.tenmatcat = Str("A");
        bool stayed = false;
        int focus = 0;
        ui.answerDialog([&](DialogDriver& d) {
            d.type(1059, Str("B"));
            // The edit limits the superelevation text as it is typed: put the
            // long text there as code would.
            d.dialog().setItemText(c.id, Str(c.typed));
            d.ok();
            // A refused OK must leave the dialog running, with the focus on the offending field so
            // that it can be corrected.
            stayed = !d.ended();
            focus = d.dialog().focusedId();
            // The refused form is still open, so the script has to cancel it for DoModal to
            // return.
            d.cancel();
        });
        EXPECT_EQ(f.DoModal(), IdCancel) << c.id;
        EXPECT_TRUE(stayed) << c.id;
        EXPECT_EQ(focus, c.id) << c.id;
        EXPECT_EQ(shown(), std::vector<std::string>{c.message}) << c.id;
    }
}

TEST_F(FormDialog, TheLimitsThemselvesPass) {
    f3f4dlg f;
    ui.answerDialog([&](DialogDriver& d) {
        // Both ends are inclusive: 100000, 10000 and 0 are accepted where the test above has
        // values just beyond them refused.
        d.type(19046, Str("100000")).type(19054, Str("10000")).type(19053, Str("0"));
        d.type(19055, Str("1234567890")).type(1117, Str("12.345678901")).ok();
    });
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(f.bankinh, 100000.0f);
    EXPECT_EQ(f.lnoisieucao, 10000.0f);
    EXPECT_EQ(f.sieucao, Str("1234567890"));
    // This field is a double. A float would keep about seven digits and lose the end of
    // 12.345678901.
    EXPECT_DOUBLE_EQ(f.daokhuon_caododay, 12.345678901);
}

// The superelevation is a note that enters no computation: any text of ten
// characters at most, kept as typed; "4%" used to be refused as no number.
TEST_F(FormDialog, TheSuperelevationIsKeptAsTyped) {
    for (const char* typed : {"4%", "i=4%", "4,5", "2 - 4 %", "", "1234567890"}) {
        ui.clear();
        f3f4dlg f;
        // A starting value that is not among the typed texts, so a member left untouched would be
        // noticed, even for the empty text.
        f.sieucao = Str("6");
        ui.answerDialog([&](DialogDriver& d) { d.type(19055, Str(typed)).ok(); });
        EXPECT_EQ(f.DoModal(), IdOk) << typed;
        EXPECT_EQ(f.sieucao, Str(typed));
        EXPECT_TRUE(shown().empty()) << typed;
    }
}

TEST_F(FormDialog, FieldBookButtonFillsTheNaturalGround) {
    f3f4dlg f;
    f.tenmatcat = Str("C7");
    f.lytrinhkm = Str("1");
    f.lytrinhm = Str("250");
    Str headingLeft;
    bool instrumentEnabled = true;
    // Clicking 1010 opens dialog 157, which the next script answers while this click is still in
    // progress.
    ui.answerDialog([&](DialogDriver& d) { d.click(1010).ok(); }, 130);
    ui.answerDialog(
        [&](DialogDriver& d) {
            EXPECT_EQ(d.text(1059), Str("C7"));
            EXPECT_EQ(d.text(1065), Str("250"));
            headingLeft = d.text(1056);
            instrumentEnabled = d.dialog().control(1024)->isEnabled();
            // The value in 1038 becomes the row at offset 0, giving 0.000 with 10.000 in the
            // result.
            d.type(1038, Str("10"));
            // Left-hand rows are typed as positive distances and come out negative, farthest
            // first: 12 becomes -12.000 and precedes -5.000.
            d.type(1021, Str("5 9.8\r\n12 9.1\r\n"));
            // On the right-hand side the typed minus sign does not count: -3 comes out as 3.000,
            // with the code kept.
            d.type(1027, Str("-3 10.2*\r\n"));
            d.focus(1038);
            d.type(1059, Str("C7a")).ok();
        },
        157);
    ASSERT_EQ(f.DoModal(), IdOk);
    // The heading is compared in its VNI spelling, without conversion to Unicode.
    EXPECT_EQ(headingLeft, Str("Cao Ñoä"));
    EXPECT_FALSE(instrumentEnabled);
    EXPECT_EQ(f.chuoitunhien, Str("-12.000 \t9.100\r\n-5.000 \t9.800\r\n0.000 \t10.000\r\n3.000 \t10.200*\r\n"));
    // The companion hands back the name as well, so an edit made there replaces the form's own.
    EXPECT_EQ(f.tenmatcat, Str("C7a"));
}

TEST_F(FormDialog, CancelledCompanionsLeaveTheFormAsItWas) {
    f3f4dlg f;
    f.chuoitunhien = Str(ground);
    f.caodothietke = Str("100");
    f.chuoimatduong = Str("-3.500 \t2.000\tT\r\n");
    // Three companions are opened in turn from one script; each click returns when its companion
    // has closed, so their scripts are used in the same order.
    ui.answerDialog([&](DialogDriver& d) { d.click(1010).click(1055).click(1086).ok(); }, 130);
    // Moving through the grids runs their on-leave handling before the cancel, so even rows
    // already processed must not reach the form.
    ui.answerDialog([](DialogDriver& d) { d.type(1038, Str("7")).focus(1021).focus(1027).cancel(); }, 157);
    ui.answerDialog([](DialogDriver& d) { d.type(1072, Str("50")).cancel(); }, 167);
    ui.answerDialog([](DialogDriver& d) { d.check(1085, 1).cancel(); }, 178);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(f.chuoitunhien, Str(ground));
    EXPECT_EQ(f.caodothietke, Str("100"));
    EXPECT_EQ(f.chuoimatduong, Str("-3.500 \t2.000\tT\r\n"));
    EXPECT_EQ(f.thietkecongngang, 0);
}

TEST_F(FormDialog, ElevationButtonHandsBackTheSlopeForm) {
    f3f4dlg f;
    f.caodothietke = Str("100");
    f.chuoimatduong = Str("-7 3 *\r\n-3.5 2 T\r\n3.5 2 T\r\n7 3 *\r\n");
    Str elevations;
    ui.answerDialog([&](DialogDriver& d) { d.click(1055).ok(); }, 130);
    ui.answerDialog(
        [&](DialogDriver& d) {
            // Slopes in percent turned into elevations from the centre outward: 100 - 3.5 x 2% =
            // 99.93, then 99.93 - 3.5 x 3% = 99.825.
            elevations = d.text(1074);
            d.ok();
        },
        167);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(elevations,
              Str("-7.000 \t99.825\t*\r\n-3.500 \t99.930\tT\r\n3.500 \t99.930\tT\r\n7.000 \t99.825\t*\r\n"));
    // The values survive the round trip, but the text is rewritten in the three-decimal row
    // layout.
    EXPECT_EQ(f.chuoimatduong,
              Str("-7.000 \t3.000\t*\r\n-3.500 \t2.000\tT\r\n3.500 \t2.000\tT\r\n7.000 \t3.000\t*\r\n"));
}

TEST_F(FormDialog, CulvertButtonCopiesTheSeventeenValues) {
    f3f4dlg f;
    f.tongsodotcong = 3;
    f.duongkinhongcong = 1.2f;
    int selected = 0;
    ui.answerDialog([&](DialogDriver& d) { d.click(1086).ok(); }, 130);
    ui.answerDialog(
        [&](DialogDriver& d) {
            // The list opens with nothing selected although the form already holds a diameter of
            // 1.2.
            selected = d.dialog().control(1034)->curSel();
            EXPECT_EQ(d.text(1029), Str("3"));
            d.check(1085, 1).select(1034, 3).type(1031, Str("12.5")).ok();
        },
        178);
    ASSERT_EQ(f.DoModal(), IdOk);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(f.thietkecongngang, 1);
    EXPECT_EQ(f.caododinhtuongdauphai, 12.5f);
    // Choosing entry 3 of the list sets three members together: the base thickness 0.3, the wall
    // thickness 0.16 and the diameter 1.5, replacing the earlier 1.2.
    EXPECT_EQ(f.bedaydecong, 0.3f);
    EXPECT_EQ(f.bedaythanhcong, 0.16f);
    EXPECT_EQ(f.duongkinhongcong, 1.5f);
    EXPECT_EQ(f.tongsodotcong, 3);
}

TEST_F(FormDialog, OpeningAStructureFileRewritesTheControlsFromTheMembers) {
    // Cancelling the file dialog keeps what the user typed: the controls are
    // read before the members are written back.
    f3f4dlg f;
    f.tenmatcat = Str("old");
    ui.cancelFile();
    Str after;
    ui.answerDialog([&](DialogDriver& d) {
        // At the click, the new name exists only in the control while the member still says old.
        // Writing the members back without reading first would bring old back.
        d.type(1059, Str("new")).click(1083);
        after = d.text(1059);
        d.cancel();
    });
    f.DoModal();
    EXPECT_EQ(after, Str("new"));
}

TEST_F(FormDialog, TheFormCaptionReadsAsVietnamese) {
    f3f4dlg f;
    ui.answerDialog([](DialogDriver& d) { d.cancel(); }, 130);
    f.DoModal();
    // Stops the test before the indexing if no dialog was recorded. The caption is stored in VNI,
    // so it is converted before the comparison.
    ASSERT_EQ(ui.events().size(), 1u);
    EXPECT_EQ(u8(lv::vniToUnicode(ui.events()[0].caption)), "THÔNG SỐ TRONG MẶT CẮT NGANG ĐƯỜNG");
}

using Prompt = Headless;

TEST_F(Prompt, ReturnsTheTextAsTypedAfterOkOnly) {
    {
        dlgselectiontd p;
        ui.answerDialog([](DialogDriver& d) { d.ok(); }, 133);
        EXPECT_EQ(p.DoModal(), IdOk);
        // OK on an untouched prompt gives an empty text, not a default.
        EXPECT_TRUE(p.giatri.isEmpty());
        EXPECT_EQ(u8(ui.events().back().caption), "HOP THOAI ");
    }
    {
        dlgselectiontd p;
        p.giatri = Str("1.75");
        // The typed 9 must be discarded on cancel, leaving the earlier 1.75 in the member.
        ui.answerDialog([](DialogDriver& d) { d.type(1023, Str("9")).cancel(); }, 133);
        EXPECT_EQ(p.DoModal(), IdCancel);
        EXPECT_EQ(p.giatri, Str("1.75"));
    }
    {
        dlgselectiontd p;
        // The prompt takes free text, not just a number: the run of blanks between the two
        // stations must come back intact.
        p.giatri = Str("0+000.00   0+100.00");
        p.dongtieude = Str("NÂNG CAO ĐỘ TỰ NHIÊN");
        p.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
        Str captionShown;
        ui.answerDialog(
            [&](DialogDriver& d) {
                captionShown = d.text(1021);
                d.type(1023, Str("0+000.00   0+250.00")).ok();
            },
            133);
        EXPECT_EQ(p.DoModal(), IdOk);
        EXPECT_EQ(captionShown, Str("NÂNG CAO ĐỘ TỰ NHIÊN"));
        EXPECT_EQ(p.giatri, Str("0+000.00   0+250.00"));
        // The title and unit lines are inputs: they are shown in the prompt but stay as the caller
        // set them after OK.
        EXPECT_EQ(p.dongtieude, Str("NÂNG CAO ĐỘ TỰ NHIÊN"));
        EXPECT_EQ(p.dongdonvi, Str("Từ Lý Trình      Đến Lý Trình"));
    }
}

} // namespace
