// The terrain and contour parameters dialog run with scripted answers.
#include <gtest/gtest.h>

#include "contour_dialog_fixture.h"
#include "text/number.h"

namespace kertavo {
namespace {

using namespace lvtest;

// Runs the contour dialog with scripted answers and checks the fields it leaves behind. A test
// sets the fields, queues a script with ui.answerDialog for dialog 175, and only then calls
// DoModal, which plays it. Results are read from the same object afterwards, messages through
// shown(). Loops that expect a message call ui.clear() first, so that one case's message can't
// pass for the next.
class ContourDialog : public lvtest::ContourDialogTest {};

// The chosen button (the one whose flag is 0), or -1.
int chosen(const dlgveduongdongmuc& d) {
    const int flags[6] = {d.dongmuc01m, d.dongmuc02m, d.dongmuc05m, d.dongmuc1m, d.dongmuc2m, d.dongmuc5m};
    int found = -1;
    // A second 0 turns the index into -2, which then stays: flags 1,0,0,1,1,1 give 1 and then -2.
    // Two chosen buttons therefore fail the comparisons just as none does.
    for (int i = 0; i < 6; ++i)
        if (flags[i] == 0) found = found == -1 ? i : -2;
    return found;
}

TEST_F(ContourDialog, PresetIntervalSelectsItsButton) {
    struct Case {
        int presetCm;
        int shown; // button checked at open
        float interval;
    };
    // 0 and 30 cm belong to no button: the 1 m button (index 3) is shown, yet the interval comes
    // back as 0.5 and the preset keeps its 0 or 30.
    for (const Case& c : {Case{10, 0, 0.1f}, Case{20, 1, 0.2f}, Case{50, 2, 0.5f}, Case{100, 3, 1.0f},
                          Case{200, 4, 2.0f}, Case{500, 5, 5.0f}, Case{0, 3, 0.5f}, Case{30, 3, 0.5f}}) {
        dlgveduongdongmuc d;
        d.khoangdongmuccm = c.presetCm;
        int shown = -1;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                const std::vector<int> m = marked(dr);
                // Takes the last marked button, so several marks at open are tolerated here; with
                // none, shown stays -1 and the case fails.
                if (!m.empty()) shown = m.back();
                dr.ok();
            },
            175);
        ASSERT_EQ(d.DoModal(), IdOk);
        EXPECT_EQ(shown, c.shown) << c.presetCm;
        EXPECT_EQ(chosen(d), c.shown) << c.presetCm;
        EXPECT_EQ(d.khoangdongmuc, c.interval) << c.presetCm;
        EXPECT_EQ(d.khoangdongmuccm, c.presetCm) << c.presetCm;
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(ContourDialog, ClickingAButtonTakesItsInterval) {
    dlgveduongdongmuc d;
    d.caodolonnhat = 120.5f;
    d.caodonhonhat = 80.25f;
    ui.answerDialog(
        [](DialogDriver& dr) {
            dr.type(19020, Str("45"));
            dr.check(19013, 1); // 2 m
            dr.ok();
        },
        175);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(chosen(d), 4);
    EXPECT_EQ(d.khoangdongmuccm, 200);
    EXPECT_EQ(d.khoangdongmuc, 2.0f);
    EXPECT_EQ(d.chieudaicanhtoida, 45.0f);
    EXPECT_EQ(d.caodolonnhat, 120.5f);
    EXPECT_EQ(d.caodonhonhat, 80.25f);
}

TEST_F(ContourDialog, LongestSideOutsideItsRangeKeepsTheDialogOpen) {
    for (const char* typed : {"0.5", "151", "abc"}) {
        ui.clear();
        dlgveduongdongmuc d;
        const Run r = typeLongestSide(d, typed);
        EXPECT_EQ(r.result, IdCancel) << typed;
        EXPECT_TRUE(r.stayed) << typed;
        EXPECT_FALSE(shown().empty()) << typed;
    }
    // Both ends of the range are accepted, 1 and 150 included.
    for (const char* typed : {"1", "150", "22.5"}) {
        dlgveduongdongmuc d;
        ui.answerDialog(
            {175,
             {{lv::ui::DialogStep::Kind::Type, 19020, Str(typed), 0}, {lv::ui::DialogStep::Kind::Ok, 0, {}, 0}},
             {}});
        EXPECT_EQ(d.DoModal(), IdOk) << typed;
        EXPECT_EQ(d.chieudaicanhtoida, static_cast<float>(lv::toDouble(Str(typed)))) << typed;
    }
}

TEST_F(ContourDialog, PresetSideOfZeroIsRefusedAtOpen) {
    dlgveduongdongmuc d;
    d.chieudaicanhtoida = 0;
    std::vector<std::string> atOpen;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // Read inside the script, before cancel, so the message must have come up while the
            // dialog was opening and not in answer to a button.
            atOpen = shown();
            dr.cancel();
        },
        175);
    EXPECT_EQ(d.DoModal(), IdCancel);
    EXPECT_EQ(atOpen, std::vector<std::string>{"Please enter a number between 1 and 150."});
}

} // namespace
} // namespace kertavo
