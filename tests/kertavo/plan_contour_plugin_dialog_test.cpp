// The contour dialog in the plug-in's form: its own longest-side range and
// start value, one-button radio groups, and the three entity boxes.
#include <gtest/gtest.h>

#include "contour_dialog_fixture.h"

namespace kertavo {
namespace {

using namespace lvtest;

// Runs the same dialog built with KieuHopDongMuc::TrinhCam and checks where it differs: a longest
// side that starts at 100 and may reach 250, and a single mark among the interval buttons and
// among the entity boxes. Marks are read with marked() while the script runs, the fields once
// DoModal has returned.
class PlugInContourDialog : public lvtest::ContourDialogTest {};

TEST_F(PlugInContourDialog, PresetTwoMetresOpensWithOnlyThatButton) {
    dlgveduongdongmuc d(KieuHopDongMuc::TrinhCam);
    EXPECT_EQ(d.chieudaicanhtoida, 100.0f);
    d.khoangdongmuccm = 200;
    std::vector<int> atOpen;
    bool twoD = false;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            atOpen = marked(dr);
            twoD = dr.checked(dlgveduongdongmuc::IDC_CHECK_VEDM2DPOLYLINE);
            dr.ok();
        },
        175);
    ASSERT_EQ(d.DoModal(), IdOk);
    // The whole list is compared, so a second marked button would fail; index 4 is the 2 m one.
    EXPECT_EQ(atOpen, std::vector<int>{4});
    EXPECT_TRUE(twoD) << "every run opens on the 2D polyline";
    EXPECT_EQ(d.khoangdongmuc, 2.0f);
    EXPECT_EQ(d.khoangdongmuccm, 200);
    EXPECT_EQ(d.dongmuc2m, 0);
    // The sum proves that exactly one entity is taken, whichever it is, provided the fields hold 0
    // or 1.
    EXPECT_EQ(d.vedm2dpolyline + d.vedmpolyline + d.vedmspline, 1);
}

TEST_F(PlugInContourDialog, ButtonsAndBoxesKeepOneChoice) {
    dlgveduongdongmuc d(KieuHopDongMuc::TrinhCam);
    std::vector<int> afterClicks;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.click(19014); // 5 m
            dr.click(19018); // then 0.1 m
            // Read after both clicks: the 5 m mark has to be gone and only index 0 left.
            afterClicks = marked(dr);
            dr.click(dlgveduongdongmuc::IDC_CHECK_VEDMSPLINE);
            // A plain check box would clear on the second click; vedmspline must still be 1 at the
            // end.
            dr.click(dlgveduongdongmuc::IDC_CHECK_VEDMSPLINE); // already ticked: stays ticked
            dr.type(19016, Str("80"));
            // No order is enforced between the two levels: 95.5 as lowest and 80 as highest both
            // come back.
            dr.type(19015, Str("95.5")); // the lowest above the highest, kept as typed
            dr.ok();
        },
        175);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(afterClicks, std::vector<int>{0});
    EXPECT_EQ(d.khoangdongmuc, 0.1f);
    EXPECT_EQ(d.khoangdongmuccm, 10);
    EXPECT_EQ(d.vedmspline, 1);
    EXPECT_EQ(d.vedmpolyline, 0);
    EXPECT_EQ(d.vedm2dpolyline, 0);
    EXPECT_EQ(d.caodolonnhat, 80.0f);
    EXPECT_EQ(d.caodonhonhat, 95.5f);
}

TEST_F(PlugInContourDialog, LongestSideUpTo250) {
    for (const char* typed : {"300", "0.5"}) {
        ui.clear();
        dlgveduongdongmuc d(KieuHopDongMuc::TrinhCam);
        const Run r = typeLongestSide(d, typed);
        EXPECT_EQ(r.result, IdCancel) << typed;
        EXPECT_TRUE(r.stayed) << typed;
        // Exactly one message per refused value, naming this form's own limit of 250.
        EXPECT_EQ(shown(), std::vector<std::string>{"Please enter a number between 1 and 250."}) << typed;
    }
    dlgveduongdongmuc d(KieuHopDongMuc::TrinhCam);
    ui.answerDialog(
        [](DialogDriver& dr) {
            // The upper limit itself is accepted.
            dr.type(19020, Str("250"));
            dr.click(dlgveduongdongmuc::IDC_CHECK_VEDMPOLYLINE);
            dr.ok();
        },
        175);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.chieudaicanhtoida, 250.0f);
    EXPECT_EQ(d.vedmpolyline, 1);
    EXPECT_EQ(d.vedm2dpolyline, 0);
}

} // namespace
} // namespace kertavo
