// Range tools: natural ground raised or shifted, datum below the centre
// ground, ditch bottoms below the shoulders or the toes of slope.
#include "lenhtracngang_fixture.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;

namespace {

using PhamVi = LenhTracNgang;

// What the range chooser showed before it was answered: the preset value, the two caption lines
// and the number of entries in the end list.
struct Hop {
    Str giatri, dong1, dong2;
    int dem = 0;
};

// Answers the range chooser: positions tu and den (0-based, -1 keeps the
// preset) and the value (nullptr keeps the preset); records what it showed.
void traloiPhamVi(lv::ui::HeadlessBackend& ui, Hop& hop, int tu, int den, const char* giatri, bool ok = true) {
    // The callback runs later, when the command opens form 160, so the plain arguments are
    // captured by value. The Hop is captured by reference and must outlive the dispatch, as must
    // the text giatri points to.
    ui.answerDialog(
        [&hop, tu, den, giatri, ok](DialogDriver& f) {
            // These reads come before any selection or typing, so the Hop holds the presets and
            // not the answer.
            hop.giatri = f.text(1023);
            hop.dong1 = f.text(1007);
            hop.dong2 = f.text(1022);
            hop.dem = f.dialog().control(19058)->count();
            if (tu >= 0) f.select(19057, tu);
            if (den >= 0) f.select(19058, den);
            if (giatri) f.type(1023, Str(giatri));
            if (ok) f.ok();
            else f.cancel();
        },
        160);
}

// Positions 2 to 4 count from 0 and mean sections 3 to 5, whose ground goes from 8.000 to 8.500.
// The right edge of 4.5 is expected in all ten, so sections outside the range are recomputed as
// well.
TEST_F(PhamVi, RaiseChangesOnlyTheRangeAndRecomputesEverySection) {
    matcatdeu(10);
    for (int i = 1; i <= 10; ++i) thietke(i);
    Hop hop;
    traloiPhamVi(ui, hop, 2, 4, "0.5");
    ASSERT_TRUE(app->dispatch(32859));
    EXPECT_EQ(hop.giatri, Str("-0.00"));
    EXPECT_EQ(hop.dong1, Str("Cho Cho Biết Chiều Cao Nâng (m)"));
    EXPECT_EQ(hop.dong2, Str("Nâng +, Hạ -"));
    EXPECT_EQ(hop.dem, 10);
    ClumviraDoc& d = doc();
    for (int i = 1; i <= 10; ++i) {
        const bool trong = i >= 3 && i <= 5;
        EXPECT_EQ(d.tunhien[i].find(Str(trong ? "8.500" : "8.000")) >= 0, true) << i;
        EXPECT_FLOAT_EQ(d.vaiphai[i], 4.5f) << i;
    }
    EXPECT_TRUE(d.isModified());
    d.OnEditUndo();
    EXPECT_EQ(d.tunhien[4], Str("-20.000 8.000\r\n0.000 8.000\r\n20.000 8.000\r\n"));
}

// The ground at the centre is 8.125, so 3.5 gives 4.625 and -1 gives 9.125. The cases share one
// document and their order matters: the refused "x" leaves the 4.625 of the case before, where
// reading it as 0 would give 8.125.
TEST_F(PhamVi, DatumIsTheCentreGroundLessTheValue) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    for (int i = 1; i <= 3; ++i) d.tunhien[i] = Str("-5.000 \t7.000\r\n0.000 \t8.125\r\n5.000 \t9.000\r\n");
    d.mucsosanh[3] = Str("1");
    const struct {
        const char* giatri;
        const char* mss;
    } cases[] = {{nullptr, "8.125"}, {"3.5", "4.625"}, {"x", "4.625"}, {"-1", "9.125"}}; // "x" is refused
    for (const auto& c : cases) {
        Hop hop;
        // End position 1 is section 2, so section 3 lies outside the range and keeps its datum of
        // 1.
        traloiPhamVi(ui, hop, -1, 1, c.giatri);
        ASSERT_TRUE(app->dispatch(32861));
        EXPECT_EQ(hop.giatri, Str("-0.00"));
        EXPECT_EQ(hop.dong1, Str("Cho Biết Mức So Sánh Thấp Hơn"));
        EXPECT_EQ(hop.dong2, Str("Cao Độ Tim Đường Bao Nhiêu (m)"));
        EXPECT_EQ(d.mucsosanh[1], Str(c.mss)) << (c.giatri ? c.giatri : "preset");
        EXPECT_EQ(d.mucsosanh[2], Str(c.mss));
        EXPECT_EQ(d.mucsosanh[3], Str("1"));
    }
}

// The ground of section 1 begins at 2.000 and has no level at the centre, which brings one message
// and leaves the datum alone. The run still goes on to section 2, where the centre level is
// interpolated halfway between 7 and 9: 8 less 2 gives 6.000.
TEST_F(PhamVi, ASectionWhoseGroundMissesTheCentreKeepsItsDatum) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.tunhien[1] = Str("2.000 \t7.000\r\n5.000 \t9.000\r\n");
    d.tunhien[2] = Str("-1.000 \t7.000\r\n1.000 \t9.000\r\n");
    d.mucsosanh[1] = Str("4.000");
    Hop hop;
    traloiPhamVi(ui, hop, -1, -1, "2");
    ASSERT_TRUE(app->dispatch(32861));
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(d.mucsosanh[1], Str("4.000"));
    EXPECT_EQ(d.mucsosanh[2], Str("6.000"));
}

TEST_F(PhamVi, DitchBottomsBelowTheShoulders) {
    matcat(1, 0, 10);
    ClumviraDoc& d = doc();
    thietke(1);
    // No shoulders: the shoulder edges are the pavement edges, 12.3 left and 12.4 right.
    d.caodothietke[1] = Str("12.5");
    d.matduong[1] = Str("-5.000 \t4.000*\r\n5.000 \t2.000*\r\n");
    d.bletrai[1] = d.blephai[1] = Str("0");
    Hop hop;
    traloiPhamVi(ui, hop, -1, -1, "0.6");
    ASSERT_TRUE(app->dispatch(32834));
    EXPECT_EQ(hop.giatri, Str("0.0"));
    EXPECT_EQ(hop.dong1, Str("Tính cao độ đáy rãnh thấp hơn CĐ vai đường"));
    EXPECT_EQ(hop.dong2, Str("Đơn Vị (m) ____________:"));
    // The left edge falls 5 m at 4 % from 12.5 to 12.3 and the right one 5 m at 2 % to 12.4; less
    // 0.6 they give 11.700 and 11.800.
    EXPECT_EQ(d.ranhtrai_caododay[1], Str("11.700"));
    EXPECT_EQ(d.ranhphai_caododay[1], Str("11.800"));
    EXPECT_TRUE(d.isModified());
}

TEST_F(PhamVi, DitchBottomsBelowTheToesAndASideWithoutAToeKeepsItsBottom) {
    matcat(1, 0, 10);
    matcat(2, 0, 20);
    ClumviraDoc& d = doc();
    thietke(1); // in fill: both toes on the ground at 8
    thietke(2);
    // In cut with a left ditch: the left side has no toe of slope.
    d.tunhien[2] = Str("-20.000 12.000\r\n0.000 12.000\r\n20.000 12.000\r\n");
    // The ditch takes the place of the toe on this side, so there is no level to subtract from and
    // the bottom of 9.100 must survive.
    d.ranhtrai[2] = 1;
    d.ranhtrai_docphai[2] = d.ranhtrai_doctrai[2] = Str("1");
    d.ranhtrai_rongday[2] = Str("0.4");
    d.ranhtrai_caododay[2] = Str("9.100");
    Hop hop;
    traloiPhamVi(ui, hop, -1, -1, "0.5");
    ASSERT_TRUE(app->dispatch(32836));
    EXPECT_EQ(hop.dong1, Str("Tính cao độ đáy rãnh thấp hơn chân ta luy"));
    EXPECT_EQ(d.ranhtrai_caododay[1], Str("7.500"));
    EXPECT_EQ(d.ranhphai_caododay[1], Str("7.500"));
    EXPECT_EQ(d.ranhtrai_caododay[2], Str("9.100"));
    // The right side of the cut has no ditch set here, so its slope meets the ground at 12 and the
    // bottom is 12 less 0.5.
    EXPECT_EQ(d.ranhphai_caododay[2], Str("11.500"));
}

// A positive value is added to the offsets: -1.5, 0 and 3 become 0, 1.5 and 4.5, with their levels
// unchanged. The first row lands exactly on the centre, so the level there is now 8.000. End
// position 0 limits the change to section 1.
TEST_F(PhamVi, ShiftMovesTheGroundAndANewCentreRowIsInterpolated) {
    matcat(1, 0, 10);
    matcat(2, 0, 20);
    ClumviraDoc& d = doc();
    d.tunhien[1] = Str("-1.500 \t8.000\r\n0.000 \t8.500\r\n3.000 \t9.000\r\n");
    d.tunhien[2] = d.tunhien[1];
    Hop hop;
    traloiPhamVi(ui, hop, -1, 0, "1.5");
    ASSERT_TRUE(app->dispatch(32863));
    EXPECT_EQ(hop.giatri, Str("+0.00"));
    EXPECT_EQ(hop.dong1, Str("Cho Biết Khoảng Cách Dịch Tim (m)"));
    EXPECT_EQ(hop.dong2, Str("Trái +, Phải - :"));
    const Str t = d.tunhien[1];
    EXPECT_TRUE(t.find(Str("0.000 \t8.000")) >= 0) << t.toUtf8();
    EXPECT_TRUE(t.find(Str("1.500 \t8.500")) >= 0) << t.toUtf8();
    EXPECT_TRUE(t.find(Str("4.500 \t9.000")) >= 0) << t.toUtf8();
    EXPECT_EQ(d.tunhien[2], Str("-1.500 \t8.000\r\n0.000 \t8.500\r\n3.000 \t9.000\r\n"));
    EXPECT_TRUE(d.isModified());
}

// Each of the five commands takes its snapshot even if its form is cancelled, hence the count of 5
// more. The flag is cleared every round so that each command has to set it itself.
TEST_F(PhamVi, CancelChangesNoSectionButTakesASnapshotAndMarksModified) {
    matcatdeu(2);
    doc().tunhien[1] = Str("0.000 \t8.000\r\n");
    const int lanluu = doc().soluutam;
    for (int lenh : {32859, 32861, 32834, 32836, 32863}) {
        Hop hop;
        traloiPhamVi(ui, hop, -1, -1, "2", false);
        doc().setModifiedFlag(false);
        ASSERT_TRUE(app->dispatch(lenh)) << lenh;
        EXPECT_TRUE(doc().isModified()) << lenh;
    }
    EXPECT_EQ(doc().tunhien[1], Str("0.000 \t8.000\r\n"));
    EXPECT_EQ(doc().mucsosanh[1], Str());
    EXPECT_EQ(doc().ranhtrai_caododay[1], Str());
    EXPECT_EQ(doc().soluutam, lanluu + 5);
}

} // namespace
