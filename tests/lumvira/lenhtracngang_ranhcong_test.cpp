// Ditch switches and the transverse culvert of the current section, and the
// chainage shift over a range.
#include "lenhtracngang_fixture.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;

namespace {

using RanhCong = LenhTracNgang;

TEST_F(RanhCong, AltTTwiceLeavesTheLeftDitchAsItWasAndEachSwitchCanBeUndone) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 2;
    // Read before the first key, so the later check counts one snapshot per key press: three in
    // all, including the press that put the left ditch back to 0.
    const int lanluu = d.soluutam;
    ASSERT_TRUE(key("Alt+T"));
    EXPECT_EQ(d.ranhtrai[2], 1);
    EXPECT_EQ(d.ranhtrai[1], 0);
    ASSERT_TRUE(key("Alt+T"));
    EXPECT_EQ(d.ranhtrai[2], 0);
    // 5 is neither of the switch's own values. A nonzero entry counts as on and goes to 0;
    // computing 1 - x would give -4.
    d.ranhphai[2] = 5;
    ASSERT_TRUE(key("Alt+P"));
    EXPECT_EQ(d.ranhphai[2], 0);
    // Each switch changes the project: it is marked modified and each can be undone.
    EXPECT_TRUE(d.isModified());
    EXPECT_EQ(d.soluutam, lanluu + 3);
    // Snapshots come back newest first. The one taken before Alt+P still holds the 5; the next was
    // taken before the second Alt+T, when the left ditch was 1.
    d.OnEditUndo();
    EXPECT_EQ(d.ranhphai[2], 5);
    d.OnEditUndo();
    EXPECT_EQ(d.ranhtrai[2], 1);
}

// Entry 0 is the template. With tracnganghienhanh at 0 the same commands write there, and F3 then
// carries ditch and culvert from entry 0 into section 1.
TEST_F(RanhCong, WithNoCurrentSectionTheTemplateTakesTheChangesAndTheNextSectionInheritsThem) {
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 0;
    ASSERT_TRUE(app->dispatch(32843));
    EXPECT_EQ(d.ranhphai[0], 1);
    // The answer has to be queued before the key, because the form opens and closes inside the key
    // call.
    ui.answerDialog([](DialogDriver& f) { f.check(1085, 1).type(1035, Str("1.25")).ok(); }, 178);
    ASSERT_TRUE(key("F7"));
    EXPECT_EQ(d.congngang[0], 1);
    EXPECT_FLOAT_EQ(d.cong_duongkinh[0], 1.25f);

    int ranh = -1;
    ui.answerDialog(
        [&](DialogDriver& f) {
            ranh = f.checked(1094);
            f.type(1065, Str("10")).ok();
        },
        130);
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(ranh, 1);
    ASSERT_EQ(d.sotracngang, 1);
    EXPECT_EQ(d.ranhphai[1], 1);
    EXPECT_EQ(d.congngang[1], 1);
    EXPECT_FLOAT_EQ(d.cong_duongkinh[1], 1.25f);
}

TEST_F(RanhCong, TheCulvertFormShowsAndStoresTheSeventeenValues) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 1;
    d.cong_sodot[1] = 6;
    d.cong_caodotdphai[1] = 11.5f;
    d.cong_daythanh[1] = 0.12f;
    Str sodot, caodo;
    ui.answerDialog(
        [&](DialogDriver& f) {
            sodot = f.text(1029);
            caodo = f.text(1031);
            // Box 1031 is left alone: its 11.5 has to pass from the float to the text and back
            // unchanged, while the retyped boxes replace their fields.
            f.type(1029, Str("8")).type(1026, Str("7.5")).type(1036, Str("0.15")).ok();
        },
        178);
    ASSERT_TRUE(app->dispatch(33215));
    EXPECT_EQ(sodot, Str("6"));
    EXPECT_EQ(caodo, Str("11.5"));
    EXPECT_EQ(d.cong_sodot[1], 8);
    EXPECT_FLOAT_EQ(d.cong_kcmieng[1], 7.5f);
    EXPECT_FLOAT_EQ(d.cong_daythanh[1], 0.15f);
    EXPECT_FLOAT_EQ(d.cong_caodotdphai[1], 11.5f);
    EXPECT_EQ(d.cong_sodot[2], 0);
    d.OnEditUndo();
    EXPECT_EQ(d.cong_sodot[1], 6);
}

TEST_F(RanhCong, CancelInTheCulvertFormChangesNothingButMarksModified) {
    matcatdeu(1);
    doc().tracnganghienhanh = 1;
    ui.answerDialog([](DialogDriver& f) { f.type(1029, Str("8")).cancel(); }, 178);
    ASSERT_TRUE(key("F7"));
    EXPECT_EQ(doc().cong_sodot[1], 0);
    EXPECT_TRUE(doc().isModified());
}

// Runs the chainage shift with the range and the shift typed; returns the preset range.
Str suaLyTrinh(lv::ui::HeadlessBackend& ui, ClumviraApp& app, const char* phamvi, const char* dich,
               std::vector<Str>* dong = nullptr) {
    Str preset;
    ui.answerDialog(
        [&](DialogDriver& f) {
            // Read before the box is overwritten below; after type() the preset would be gone.
            preset = f.text(1023);
            if (dong) *dong = {f.text(1021), f.text(1022), f.text(1025), f.text(1101)};
            f.type(1023, Str(phamvi)).type(1101, Str(dich)).ok();
        },
        148);
    // EXPECT, since an ASSERT returns without a value and cannot stand in a function that returns
    // Str.
    EXPECT_TRUE(app.dispatch(33259));
    return preset;
}

TEST_F(RanhCong, ShiftTheMiddleSectionAcrossTheKilometre) {
    matcat(1, 0, 980, "A");
    matcat(2, 0, 990, "B");
    matcat(3, 1, 10, "C");
    std::vector<Str> dong;
    // Of 980, 990 and 1010 m the range holds just 990. 990 + 20 = 1010, which carries into the
    // kilometre and is stored as 1 and 10.000. The preset runs from zero to the last section.
    EXPECT_EQ(suaLyTrinh(ui, *app, "0+985 0+995", "20", &dong), Str("0+0.000      1+10.000"));
    EXPECT_EQ(dong, (std::vector<Str>{Str("Sửa lý trình cho cả Trắc ngang - Trắc dọc - Bình đồ"),
                                      Str("Chỉ sửa từ lý trình đến lý trình"),
                                      Str("Cho biết đoạn lý trình thay đổi +/- (m)"), Str("0")}));
    ClumviraDoc& d = doc();
    EXPECT_EQ(d.lytrinhkm[2], Str("1"));
    EXPECT_EQ(d.lytrinhm[2], Str("10.000"));
    // Not sorted here.
    EXPECT_EQ(d.tenmatcat[2], Str("B"));
    EXPECT_EQ(d.lytrinhm[1], Str("980.000"));
    EXPECT_TRUE(d.isModified());
}

TEST_F(RanhCong, ShiftMovesProfileItemsOnTheBoundsAndLinesByTheirFirstEnd) {
    matcat(1, 0, 100, "A");
    ClumviraDoc& d = doc();
    d.sodiemtntd = 3;
    d.lytrinhtntd[1] = 100;
    d.lytrinhtntd[2] = 150;
    d.lytrinhtntd[3] = 200.5f;
    d.caodotntd[1] = 7;
    d.soduongthangtd = 2;
    d.dttd_x1[1] = 90;
    d.dttd_x2[1] = 120;
    d.dttd_x1[2] = 200;
    d.dttd_x2[2] = 250;
    d.soduongcongnam = 1;
    d.dc_lytrinhphangiac[1] = 120;
    d.sohoga = 1;
    d.lytrinhhoga[1] = 199;
    d.soranhphaitd = 1;
    d.lytrinhranhphai[1] = 101;
    // Plain metres are read as well as km+m. Both bounds belong to the range: 100 becomes 95 and
    // 200 becomes 195, while 200.5 stays.
    suaLyTrinh(ui, *app, "100 200", "-5");
    EXPECT_EQ(d.lytrinhm[1], Str("95.000"));
    EXPECT_FLOAT_EQ(d.lytrinhtntd[1], 95.0f);
    EXPECT_FLOAT_EQ(d.caodotntd[1], 7.0f);
    EXPECT_FLOAT_EQ(d.lytrinhtntd[2], 145.0f);
    EXPECT_FLOAT_EQ(d.lytrinhtntd[3], 200.5f);
    EXPECT_FLOAT_EQ(d.dttd_x1[1], 90.0f);
    EXPECT_FLOAT_EQ(d.dttd_x2[1], 120.0f);
    EXPECT_FLOAT_EQ(d.dttd_x1[2], 195.0f);
    EXPECT_FLOAT_EQ(d.dttd_x2[2], 245.0f);
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[1], 115.0f);
    EXPECT_FLOAT_EQ(d.lytrinhhoga[1], 194.0f);
    EXPECT_FLOAT_EQ(d.lytrinhranhphai[1], 96.0f);
}

TEST_F(RanhCong, ATinyShiftOrCancelChangesNothing) {
    matcat(1, 0, 100);
    EXPECT_EQ(suaLyTrinh(ui, *app, "0 200", "0.0005"), Str("0+0.000      0+100.000"));
    EXPECT_EQ(doc().lytrinhm[1], Str("100.000"));
    ui.answerDialog([](DialogDriver& f) { f.type(1101, Str("5")).cancel(); }, 148);
    // Cleared just before the command, so the mark found afterwards comes from the cancelled run
    // and not from an earlier one.
    doc().setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33259));
    EXPECT_EQ(doc().lytrinhm[1], Str("100.000"));
    EXPECT_TRUE(doc().isModified());
}

TEST_F(RanhCong, WithNoSectionsThePresetRangeIsZeroToZero) {
    // With no last section to give the upper end, the preset falls back to zero.
    EXPECT_EQ(suaLyTrinh(ui, *app, "0 0", "0"), Str("0+0.000      0+0.000"));
}

} // namespace
