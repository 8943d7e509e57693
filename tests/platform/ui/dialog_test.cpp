// Dialogs: data exchange in declaration order, refusals that keep the dialog
// open, notifications, multi-line texts and the destroy step.
#include <gtest/gtest.h>

#include "str_print.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

using namespace lv;
using namespace lv::ui;

namespace {

// The layout shared by both dialog classes below. The ids are fixed points for the exchange, the
// handlers and the tests, and 500 is the id that scripted answers are matched against. The radio
// button 1006 begins a group which 1007 belongs to, so choosing one clears the other.
DialogTemplate sampleTemplate() {
    DialogTemplate t;
    t.id = 500;
    t.caption = Str("SAMPLE");
    t.fontName = Str("Tahoma");
    t.cx = 200;
    t.cy = 120;
    t.controls = {
        {1001, ControlKind::Edit, {}, 10, 10, 60, 12},
        {1002, ControlKind::Edit, {}, 10, 25, 60, 12},
        {1003, ControlKind::Edit, {}, 10, 40, 60, 12},
        {1004, ControlKind::Edit, {}, 10, 55, 60, 12},
        {1005, ControlKind::Check, Str("Flag"), 80, 10, 60, 12},
        {1006, ControlKind::Radio, Str("Left"), 80, 25, 60, 12, cs::GroupStart},
        {1007, ControlKind::Radio, Str("Right"), 80, 40, 60, 12},
        {1070, ControlKind::Edit, {}, 10, 70, 100, 30, cs::Multiline | cs::WantReturn},
        {1080, ControlKind::Combo, {}, 120, 70, 60, 80, cs::DropDownList | cs::GroupStart},
        {1083, ControlKind::Button, Str("Double"), 120, 90, 40, 14},
        {IdOk, ControlKind::Button, Str("OK"), 100, 100, 40, 14, cs::DefaultButton},
        {IdCancel, ControlKind::Button, Str("Cancel"), 150, 100, 40, 14},
    };
    return t;
}

// A dialog in the shape the library's dialogs take: members, an exchange with
// checks, handlers that read, change and write back, and a destroy step.
class SampleDialog : public Dialog {
public:
    // The handlers are connected in the constructor, before any window exists, and so they also
    // work for the modeless case. The two on the combo box only write to the log, which lets a
    // test read the order of notifications.
    SampleDialog() : Dialog(sampleTemplate()) {
        on(1070, Notify::KillFocus, [this] { onKillFocusGrid(); });
        on(1083, Notify::Clicked, [this] { onDouble(); });
        on(1080, Notify::SelChange, [this] { log += "change "; });
        on(1080, Notify::SelEndOk, [this] { log += "endok "; });
    }

    // The tests count on these starting values. They pass the checks of the exchange, so a test
    // that types into one field knows that a refusal comes from that field.
    Str name = Str("road");
    int count = 5;
    float width = 3.5f;
    double level = 0.1;
    int flag = 0;
    int left = 1;
    int right = 0;
    Str grid;
    // Null until the exchange first runs and attaches it to control 1080.
    Control* combo = nullptr;
    Str log;
    Str seenAtDestroy;
    int destroyed = 0;

protected:
    bool onInitDialog() override {
        // Has to come first: the base call runs the exchange that sets combo, and the lines below
        // use that pointer.
        Dialog::onInitDialog();
        // Position -1 appends, 0 inserts in front and 2, the current count, appends again. The
        // items end as A, B, C, and selection 1 is B.
        combo->insertString(-1, Str("B"));
        combo->insertString(0, Str("A"));
        combo->insertString(2, Str("C"));
        combo->setCurSel(1);
        return true;
    }

    // Serves both directions, showing members and reading them back. A read stops at the first
    // refusal, so the order of lines decides which members have already changed by then. Each
    // check stands directly after the transfer of its member and sees the value just read.
    void doDataExchange(DataExchange& dx) override {
        dx.text(1001, name);
        dx.maxChars(name, 10);
        dx.text(1002, count);
        dx.minMax(count, 1, 200);
        dx.text(1003, width);
        dx.minMax(width, 0.0f, 100000.0f);
        dx.text(1004, level);
        dx.check(1005, flag);
        dx.check(1006, left);
        dx.check(1007, right);
        dx.text(1070, grid);
        dx.control(1080, combo);
    }

    // Keeps the name as it was on arrival and then changes it. The tests can thus tell that the
    // step ran after the read and that its change remains in the object once the dialog has
    // closed.
    void onDestroy() override {
        ++destroyed;
        seenAtDestroy = name;
        name += "!";
    }

private:
    // Keeps only the rows ended by CR LF, as the grid parsers do.
    void onKillFocusGrid() {
        // The result is ignored: the handler goes on with whatever the members hold, even if a
        // field was refused.
        updateData(true);
        // For "1\t2\r\n3\t4" the last line feed is at 4, so five units stay and the unfinished row
        // "3\t4" goes. Text without a line feed becomes empty.
        const int end = grid.reverseFind(u'\n');
        grid = end < 0 ? Str() : grid.left(end + 1);
        log += "grid ";
        updateData(false);
    }

    // Does not ask whether the read succeeded. The count stands before the width in the exchange,
    // so a bad width does not stop the new count from being read, doubled and shown.
    void onDouble() {
        updateData(true);
        count *= 2;
        updateData(false);
    }
};

// Sends prompts and dialogs to the headless backend for the length of one test. The scope refers
// to the backend, so it is declared after it and ends before it.
struct Fixture : ::testing::Test {
    HeadlessBackend backend;
    BackendScope scope{backend};
};

using DialogExchange = Fixture;

// Texts of controls can be asked for before the dialog opens; they then come from the template.
TEST_F(DialogExchange, ConstructedDialogShowsNothingAndKeepsItsCaptions) {
    SampleDialog d;
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(d.itemText(1005), Str("Flag"));
    EXPECT_EQ(d.caption(), Str("SAMPLE"));
    EXPECT_TRUE(backend.events().empty());
}

// A float is shown with at most 6 significant digits and a double with at most 15: one third gives
// 0.333333 and 0.333333333333333. Trailing zeros are dropped, and large values change to an
// exponent.
TEST_F(DialogExchange, MembersAreShownWithTheFrameworkFormats) {
    struct Case {
        float f;
        double d;
        const char* fText;
        const char* dText;
    } cases[] = {
        {3.5f, 0.1, "3.5", "0.1"},
        {0.1f, 1.0 / 3.0, "0.1", "0.333333333333333"},
        {1.0f / 3.0f, 1e20, "0.333333", "1e+20"},
        {20.0f, -2.5, "20", "-2.5"},
        {123456789.0f, 0.0, "1.23457e+08", "0"},
    };
    for (const auto& c : cases) {
        SampleDialog d;
        d.width = c.f;
        d.level = c.d;
        Str shownWidth, shownLevel;
        // This function runs inside doModal, while the controls exist. It copies the texts out and
        // cancels, so nothing is read back into the members.
        backend.answerDialog([&](DialogDriver& drv) {
            shownWidth = drv.text(1003);
            shownLevel = drv.text(1004);
            drv.cancel();
        });
        EXPECT_EQ(d.doModal(), IdCancel);
        EXPECT_EQ(shownWidth, Str(c.fText)) << c.fText;
        EXPECT_EQ(shownLevel, Str(c.dText)) << c.dText;
    }
}

TEST_F(DialogExchange, OkReadsEveryControlInOrder) {
    SampleDialog d;
    // The steps run in the order listed. The blanks around 42 are accepted, and the answer names
    // dialog 500, the id of the template.
    backend.answerDialog(DialogAnswer{500,
                                      {{DialogStep::Kind::Type, 1001, Str("street"), 0},
                                       {DialogStep::Kind::Type, 1002, Str(" 42 "), 0},
                                       {DialogStep::Kind::Type, 1003, Str("12.25"), 0},
                                       {DialogStep::Kind::Type, 1004, Str("-1e-3"), 0},
                                       {DialogStep::Kind::Check, 1005, {}, 1},
                                       {DialogStep::Kind::Check, 1007, {}, 1},
                                       {DialogStep::Kind::Ok, 0, {}, 0}},
                                      {}});
    ASSERT_EQ(d.doModal(), IdOk);
    EXPECT_EQ(d.seenAtDestroy, Str("street")); // the destroy step ran after the read
    EXPECT_EQ(d.name, Str("street!"));         // and its change reaches the caller
    EXPECT_EQ(d.count, 42);
    EXPECT_FLOAT_EQ(d.width, 12.25f);
    EXPECT_DOUBLE_EQ(d.level, -0.001);
    EXPECT_EQ(d.flag, 1);
    EXPECT_EQ(d.left, 0); // clicking Right cleared Left
    EXPECT_EQ(d.right, 1);
    EXPECT_EQ(d.destroyed, 1);
}

TEST_F(DialogExchange, RefusedValueKeepsTheDialogOpenWithTheFocusOnIt) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {1002, "0", "Please enter an integer between 1 and 200."},
        {1002, "201", "Please enter an integer between 1 and 200."},
        {1002, "12x", "Please enter an integer."},
        {1002, "", "Please enter an integer."},
        {1002, "99999999999", "Please enter an integer."},
        {1003, "-0.5", "Please enter a number between 0 and 100000."},
        {1003, "3,5", "Please enter a number."},
        {1003, "1e40", "Please enter a number."},
        {1004, "abc", "Please enter a number."},
        {1001, "elevenchars", "Please enter no more than 10 characters."},
    };
    for (const auto& c : cases) {
        backend.clear();
        SampleDialog d;
        int focusAfter = 0;
        bool stillOpen = false;
        backend.answerDialog([&](DialogDriver& drv) {
            drv.dialog().control(1001)->setLimitText(0); // let the test type past the limit
            drv.type(c.id, Str(c.typed)).ok();
            // Noted before the cancel below, which would end the dialog and hide whether OK had
            // been refused.
            stillOpen = !drv.ended();
            focusAfter = drv.dialog().focusedId();
            drv.cancel();
        });
        EXPECT_EQ(d.doModal(), IdCancel) << c.typed;
        EXPECT_TRUE(stillOpen) << c.typed;
        EXPECT_EQ(focusAfter, c.id) << c.typed;
        // Exactly one message: the exchange stops at the refused field and does not go on to
        // complain about others.
        ASSERT_EQ(backend.messages().size(), 1u) << c.typed;
        EXPECT_EQ(backend.messages()[0], Str(c.message));
    }
}

TEST_F(DialogExchange, MembersBeforeARefusalKeepTheirNewValues) {
    SampleDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        drv.type(1001, Str("new")).type(1002, Str("7")).type(1003, Str("oops")).type(1004, Str("9"));
        // The name and the count come before the bad width in the exchange and are stored; the
        // level after it is never reached, although "9" would be valid.
        EXPECT_FALSE(drv.dialog().updateData(true));
        drv.cancel();
    });
    d.doModal();
    EXPECT_EQ(d.name, Str("new!"));
    EXPECT_EQ(d.count, 7);
    EXPECT_FLOAT_EQ(d.width, 3.5f); // did not read: old value
    EXPECT_DOUBLE_EQ(d.level, 0.1); // after the refusal: not exchanged
}

// minMax checks the member and not the text, so 500 is already in count when the range refuses it,
// and it stays there after Cancel. Code that uses members after a failed read has to reckon with
// this.
TEST_F(DialogExchange, OutOfRangeValueIsStoredBeforeItsCheckRefusesIt) {
    SampleDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        drv.type(1002, Str("500"));
        EXPECT_FALSE(drv.dialog().updateData(true));
        drv.cancel();
    });
    d.doModal();
    EXPECT_EQ(d.count, 500);
}

TEST_F(DialogExchange, CancelReadsNothingButTheDestroyStepRuns) {
    SampleDialog d;
    // An answer with id 0 is taken by dialog 500, whereas the strict test below shows that another
    // non-zero id is not.
    backend.answerDialog(
        DialogAnswer{0, {{DialogStep::Kind::Type, 1002, Str("9"), 0}, {DialogStep::Kind::Cancel, 0, {}, 0}}, {}});
    EXPECT_EQ(d.doModal(), IdCancel);
    EXPECT_EQ(d.count, 5);
    EXPECT_EQ(d.destroyed, 1);
    EXPECT_EQ(d.seenAtDestroy, Str("road"));
}

TEST_F(DialogExchange, HandlerGoesOnAfterARefusal) {
    SampleDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        // The read stops at 1003, after count took 4; the handler doubles it.
        drv.type(1003, Str("x")).type(1002, Str("4")).click(1083);
        EXPECT_EQ(drv.text(1002), Str("8"));
        // With the width valid again the whole read succeeds: the 8 on display is read and doubled
        // to 16. That adds no message, so one remains in total.
        drv.type(1003, Str("2")).click(1083);
        EXPECT_EQ(drv.text(1002), Str("16"));
        drv.cancel();
    });
    d.doModal();
    EXPECT_EQ(backend.messages().size(), 1u);
}

TEST_F(DialogExchange, KillFocusFiresWhenTheFocusLeavesAnEdit) {
    SampleDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        drv.type(1070, Str("1\t2\r\n3\t4"));
        // Typing alone does not fire the notification; the focus has to leave the field.
        EXPECT_EQ(d.log, Str());
        drv.focus(1001);
        EXPECT_EQ(d.log, Str("grid "));
        EXPECT_EQ(drv.text(1070), Str("1\t2\r\n"));
        // Clicking OK takes the focus too: the grid is tidied before OK reads it.
        drv.type(1070, Str("5\r\n6")).ok();
    });
    ASSERT_EQ(d.doModal(), IdOk);
    EXPECT_EQ(d.grid, Str("5\r\n"));
    // One entry for each time the grid lost the focus, first to control 1001 and then to the OK
    // button.
    EXPECT_EQ(d.log, Str("grid grid "));
}

TEST_F(DialogExchange, ComboInsertsAtPositionsAndNotifiesSelection) {
    SampleDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        const Control* c = drv.dialog().control(1080);
        EXPECT_EQ(c->items(), (std::vector<Str>{Str("A"), Str("B"), Str("C")}));
        EXPECT_EQ(c->curSel(), 1);
        // With three items, position 9 is out of reach: the insert returns -1 and adds nothing.
        EXPECT_EQ(drv.dialog().control(1080)->insertString(9, Str("Z")), -1);
        drv.select(1080, 2);
        EXPECT_EQ(c->curSel(), 2);
        EXPECT_EQ(c->text(), Str("C"));
        drv.cancel();
    });
    d.doModal();
    // The selection set by the program at the start has left no entry; the user's choice gives the
    // change first and then its end.
    EXPECT_EQ(d.log, Str("change endok "));
}

// Outside strict mode a dialog nobody answers closes as if cancelled. The event stays marked as
// unanswered, so a test can still notice it.
TEST_F(DialogExchange, UnansweredDialogIsCancelledAndRecorded) {
    SampleDialog d;
    EXPECT_EQ(d.doModal(), IdCancel);
    ASSERT_EQ(backend.events().size(), 1u);
    EXPECT_EQ(backend.events()[0].dialogId, 500);
    EXPECT_FALSE(backend.events()[0].answered);
    EXPECT_EQ(d.destroyed, 1);
}

// Strict mode turns four mistakes of a script into a ScriptError: no answer, an answer for another
// dialog, steps that run out while the dialog is still open, and a step for a control that does
// not exist. Each has a block and a dialog of its own, so no state carries over.
TEST_F(DialogExchange, StrictRunsStopAtAnUnansweredOrMismatchedDialog) {
    backend.setStrict(true);
    {
        SampleDialog d;
        EXPECT_THROW(d.doModal(), ScriptError);
        // The destroy step runs even when the dialog is left by an exception.
        EXPECT_EQ(d.destroyed, 1);
    }
    {
        SampleDialog d;
        backend.answerDialog(DialogAnswer{133, {{DialogStep::Kind::Ok, 0, {}, 0}}, {}});
        EXPECT_THROW(d.doModal(), ScriptError);
    }
    {
        SampleDialog d; // an answer that leaves the dialog open
        backend.answerDialog(
            DialogAnswer{0, {{DialogStep::Kind::Type, 1002, Str("0"), 0}, {DialogStep::Kind::Ok, 0, {}, 0}}, {}});
        EXPECT_THROW(d.doModal(), ScriptError);
    }
    {
        SampleDialog d;
        backend.answerDialog(DialogAnswer{0, {{DialogStep::Kind::Type, 4242, Str("0"), 0}}, {}});
        EXPECT_THROW(d.doModal(), ScriptError);
    }
}

TEST_F(DialogExchange, DisabledControlsTakeNoInput) {
    SampleDialog d;
    // The refused typing is expected as an exception, which is how strict mode reports it. OK
    // still reads the disabled field, and finds the unchanged 5 there.
    backend.setStrict(true);
    backend.answerDialog([&](DialogDriver& drv) {
        drv.dialog().control(1002)->enable(false);
        EXPECT_THROW(drv.type(1002, Str("3")), ScriptError);
        drv.ok();
    });
    EXPECT_EQ(d.doModal(), IdOk);
    EXPECT_EQ(d.count, 5);
}

// Numbers held as the text typed, as the road dialogs keep most of their
// values, and a check of the dialog's own after them.
class TextNumberDialog : public Dialog {
public:
    // Uses the sample template but leaves 1003 out of its exchange; the field serves as a place
    // whose loss of focus starts the handler. The handler gives up on a refused read, because
    // updateData(false) would otherwise write old members over what the user typed.
    TextNumberDialog() : Dialog(sampleTemplate()) {
        on(1003, Notify::KillFocus, [this] {
            if (!readDataQuietly()) return;
            // The added zero is a visible trace that the handler ran to its end: "4" becomes "40".
            level = level.isEmpty() ? level : level + Str("0");
            updateData(false);
        });
    }
    Str level = Str("12.5");
    Str offset;
    Str grid;
    double depth = 0.0;

protected:
    void doDataExchange(DataExchange& dx) override {
        // number checks that the text is a number but keeps it as typed, so an empty field or "
        // -3.25 " stays as it is.
        dx.number(1001, level);
        dx.number(1002, offset);
        dx.text(1004, depth);
        dx.text(1070, grid);
        // A non-empty text refuses the read. It comes after the grid has been read, and the focus
        // then goes to the grid, the last field exchanged.
        dx.validate(grid.find(u'x') >= 0 ? Str("no x in the grid") : Str());
    }
};

TEST_F(DialogExchange, LettersInANumberKeptAsTextAreRefused) {
    struct Case {
        int id;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {1001, "abc", "Please enter a number."},
        {1001, "12abc", "Please enter a number."},
        {1001, "1,5", "Please enter a number."},
        {1001, "1e39", "Please enter a number."},
        {1002, "1e999", "Please enter a number."},
        {1004, "1e999", "Please enter a number."},
        {1070, "1 x\r\n", "no x in the grid"},
        {1001, " -3.25 ", ""},
        {1002, "", ""},
        {1002, "2e3", ""},
    };
    for (const auto& c : cases) {
        backend.clear();
        TextNumberDialog d;
        int focusAfter = 0;
        bool stillOpen = false;
        backend.answerDialog([&](DialogDriver& drv) {
            drv.type(c.id, Str(c.typed)).ok();
            stillOpen = !drv.ended();
            focusAfter = drv.dialog().focusedId();
            // Holds for refused and accepted texts alike: neither outcome may rewrite the field.
            EXPECT_EQ(drv.text(c.id), Str(c.typed)) << c.typed;
            if (stillOpen) drv.cancel();
        });
        const int result = d.doModal();
        if (*c.message) {
            EXPECT_EQ(result, IdCancel) << c.typed;
            EXPECT_TRUE(stillOpen) << c.typed;
            EXPECT_EQ(focusAfter, c.id) << c.typed;
            ASSERT_EQ(backend.messages().size(), 1u) << c.typed;
            EXPECT_EQ(backend.messages()[0], Str(c.message));
        } else {
            EXPECT_EQ(result, IdOk) << c.typed;
            EXPECT_TRUE(backend.messages().empty()) << c.typed;
        }
    }
}

TEST_F(DialogExchange, QuietReadLeavesTheTypedTextsAndTheFocus) {
    TextNumberDialog d;
    backend.answerDialog([&](DialogDriver& drv) {
        // Leaving 1003 reads quietly: the refused level stops the handler, so
        // nothing typed is written over and no message comes before OK.
        drv.type(1001, Str("abc")).type(1003, Str("")).type(1002, Str("7"));
        EXPECT_EQ(drv.text(1001), Str("abc"));
        EXPECT_TRUE(backend.messages().empty());
        EXPECT_EQ(drv.dialog().focusedId(), 1002);
        // Now the level is valid, so leaving 1003 lets the handler finish. It writes back all
        // fields, and the 7 in 1002 survives because the same read took it into offset first.
        drv.type(1001, Str("4")).type(1003, Str("")).focus(1002);
        EXPECT_EQ(drv.text(1001), Str("40"));
        drv.ok();
    });
    EXPECT_EQ(d.doModal(), IdOk);
    EXPECT_EQ(d.level, Str("40"));
    EXPECT_EQ(d.offset, Str("7"));
}

// Unlike a reader that stops at the first unit it cannot use, these two accept a text only as a
// whole, apart from blanks around it: "1.5" is no integer and "1 2" no number. Empty text is
// refused as an integer but read as 0 for a double. An integer out of range is refused, not
// saturated.
TEST(DialogNumbers, WholeTextReading) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    } ints[] = {{"12", true, 12},         {" -7 ", true, -7},
                {"+3", true, 3},          {"", false, 0},
                {"1.5", false, 0},        {"0x10", false, 0},
                {"-", false, 0},          {"2147483647", true, 2147483647},
                {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}};
    for (const auto& c : ints) {
        int v = 0;
        EXPECT_EQ(parseWholeInt(Str(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    struct DoubleCase {
        const char* text;
        bool ok;
        double value;
    } doubles[] = {
        {"1.5", true, 1.5},  {"  -2e3\t", true, -2000.0}, {"", true, 0.0},   {"   ", true, 0.0}, {".5", true, 0.5},
        {"1.5.2", false, 0}, {"3,5", false, 0},           {"nan", false, 0}, {"inf", false, 0},  {"1 2", false, 0}};
    for (const auto& c : doubles) {
        // Starts at -1 so that empty text proves the value 0 was really written.
        double v = -1;
        EXPECT_EQ(parseWholeDouble(Str(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

} // namespace

namespace {

using OtherPrompts = Fixture;

TEST_F(OtherPrompts, ModelessWaitBoxOpensAndCloses) {
    SampleDialog box;
    ASSERT_TRUE(box.create());
    EXPECT_TRUE(box.isOpen());
    // create has run the same start as doModal, so the exchange has already put the count into its
    // field.
    EXPECT_EQ(box.itemText(1002), Str("5")); // initialised like a modal dialog
    box.destroyWindow();
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(box.destroyed, 1);
    ASSERT_EQ(backend.events().size(), 1u);
    EXPECT_EQ(backend.events()[0].kind, HeadlessBackend::Event::Kind::Modeless);
}

TEST_F(OtherPrompts, FontDialogReturnsTheWholeFontOrLeavesItOnCancel) {
    LogFont start{};
    start.lfHeight = -13;
    start.lfFaceName[0] = u'V';
    LogFont chosen{};
    chosen.lfHeight = -20;
    chosen.lfWeight = 700;
    chosen.lfItalic = 1;
    chosen.lfFaceName[0] = u'A';
    // Answers are used up in the order they were queued: the first dialog gets the chosen font,
    // the second is cancelled.
    backend.answerFont(chosen);
    backend.cancelFont();
    LogFont f = start;
    EXPECT_TRUE(fontDialog(f));
    EXPECT_EQ(f, chosen);
    // Set back to the starting font, so that the comparison after Cancel cannot be met by the font
    // chosen before.
    f = start;
    EXPECT_FALSE(fontDialog(f));
    EXPECT_EQ(f, start);
    EXPECT_EQ(backend.events().size(), 2u);
}

TEST_F(OtherPrompts, WaitCursorNests) {
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(backend.waitDepth(), 2);
            // restore leaves the depth alone; it falls when each object goes out of scope, inner
            // before outer.
            inner.restore();
            EXPECT_EQ(backend.waitDepth(), 2);
        }
        EXPECT_EQ(backend.waitDepth(), 1);
    }
    EXPECT_EQ(backend.waitDepth(), 0);
}

// A file of one extension: the request made from the extension, the remembered
// path proposed and replaced only by a chosen file.
TEST(FileDialogFor, ProposesTheRememberedPathAndKeepsTheChoice) {
    HeadlessBackend backend;
    BackendScope scope{backend};
    // The remembered text starts as a pattern, and that pattern is what the first dialog proposes.
    // After a choice it holds the chosen path, which the second dialog proposes in turn; Cancel
    // leaves it alone.
    Str nho("*.ntd");
    Str duongDan;
    backend.answerFile(Str("/du an/tuyen 1.ntd"));
    ASSERT_TRUE(fileDialogFor(false, "ntd", Str("GHI"), nho, duongDan));
    EXPECT_EQ(duongDan, Str("/du an/tuyen 1.ntd"));
    EXPECT_EQ(nho, duongDan);
    backend.cancelFile();
    EXPECT_FALSE(fileDialogFor(true, "ntd", Str("ĐỌC"), nho, duongDan));
    EXPECT_EQ(nho, Str("/du an/tuyen 1.ntd"));

    ASSERT_EQ(backend.events().size(), 2u);
    // The first argument false gave a save request, which asks before overwriting. The filter is
    // made from the extension alone, without an entry for all files.
    const FileDialogRequest& ghi = backend.events()[0].file;
    EXPECT_FALSE(ghi.open);
    EXPECT_TRUE(ghi.overwritePrompt);
    EXPECT_EQ(ghi.defaultExt, Str("ntd"));
    EXPECT_EQ(ghi.filter, Str("Files (*.ntd)|*.ntd||"));
    EXPECT_EQ(ghi.fileName, Str("*.ntd"));
    EXPECT_EQ(ghi.title, Str("GHI"));
    const FileDialogRequest& doc = backend.events()[1].file;
    EXPECT_TRUE(doc.open);
    EXPECT_EQ(doc.fileName, Str("/du an/tuyen 1.ntd"));
    EXPECT_EQ(doc.title, Str("ĐỌC"));
}

} // namespace
