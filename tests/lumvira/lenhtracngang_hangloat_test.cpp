// Batch design over a range of sections, the cross-section settings and the
// kilometre-length table.
#include "dlgdaikm.h"
#include "lenhtracngang_fixture.h"
#include "thamsochuongtrinh_tracngang.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;

namespace {

using HangLoat = LenhTracNgang;

// Four sections with their own design values.
void cacMatCatCoThietKe(LenhTracNgang& t, ClumviraDoc& d) {
    (void)t;
    // The pavement and design level differ by section, so a value that lands in the wrong one
    // shows: section 3 gets a half width of 3.000 and level 13. The other values are the same in
    // all four.
    for (int i = 1; i <= 4; ++i) {
        d.matduong[i] = lv::format("-%d.000 \t2.000*\r\n%d.000 \t2.000*\r\n", i, i);
        d.caodothietke[i] = lv::format("%d", 10 + i);
        d.mucsosanh[i] = Str("5");
        d.dayboviatrai[i] = 0.2f;
        d.daokhuon_caododay[i] = 0.3f;
        d.ranhtrai[i] = 1;
        d.daokhuon[i] = 1;
        d.tunhien[i] = Str("0.000 \t8.000\r\n");
    }
}

// Choosing entry 1 of the list 19057 starts the range at section 2, as the list counts from 0, and
// the untouched end stays at section 4. Only the pavement is typed, so the other fields reach the
// command empty and must leave the stored values alone.
TEST_F(HangLoat, AnEmptyFieldLeavesTheSectionsValueAndOnlyTheRangeChanges) {
    matcatdeu(4);
    ClumviraDoc& d = doc();
    cacMatCatCoThietKe(*this, d);
    const Str matduong("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
    int dem = 0;
    ui.answerDialog(
        [&](DialogDriver& f) {
            // A missing list gives -1, which fails the count below instead of dereferencing null
            // inside the callback.
            dem = f.dialog().control(19057) ? f.dialog().control(19057)->count() : -1;
            f.select(19057, 1).type(1074, matduong).ok();
        },
        159);
    ASSERT_TRUE(key("Ctrl+H"));
    EXPECT_EQ(dem, 4);
    EXPECT_EQ(d.matduong[1], Str("-1.000 \t2.000*\r\n1.000 \t2.000*\r\n"));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(d.matduong[i], matduong) << i;
        EXPECT_EQ(d.caodothietke[i], lv::format("%d", 10 + i)) << i;
        EXPECT_EQ(d.mucsosanh[i], Str("5"));
        EXPECT_FLOAT_EQ(d.dayboviatrai[i], 0.2f);
        EXPECT_FLOAT_EQ(d.daokhuon_caododay[i], 0.3f);
        EXPECT_EQ(d.tunhien[i], Str("0.000 \t8.000\r\n"));
    }
    EXPECT_TRUE(d.isModified());
    // One undo brings back section 4's own pavement, so the snapshot has to be taken before the
    // first section is written.
    d.OnEditUndo();
    EXPECT_EQ(d.matduong[4], Str("-4.000 \t2.000*\r\n4.000 \t2.000*\r\n"));
}

// With 1003 ticked and nothing typed, empty strings and zeros overwrite the design values of all
// four sections. The ditch and box flags stay 1 because their switches are not ticked, and the
// ground and names are not touched.
TEST_F(HangLoat, TakeAllWritesEmptyFieldsButNotTheSwitchControlledFlags) {
    matcatdeu(4);
    ClumviraDoc& d = doc();
    cacMatCatCoThietKe(*this, d);
    ui.answerDialog([](DialogDriver& f) { f.check(1003, 1).ok(); }, 159);
    ASSERT_TRUE(app->dispatch(32783));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d.matduong[i], Str()) << i;
        EXPECT_EQ(d.caodothietke[i], Str()) << i;
        EXPECT_EQ(d.mucsosanh[i], Str()) << i;
        EXPECT_FLOAT_EQ(d.dayboviatrai[i], 0.0f);
        EXPECT_FLOAT_EQ(d.daokhuon_caododay[i], 0.0f);
        EXPECT_EQ(d.ranhtrai[i], 1);
        EXPECT_EQ(d.daokhuon[i], 1);
        EXPECT_EQ(d.tunhien[i], Str("0.000 \t8.000\r\n"));
        EXPECT_EQ(d.tenmatcat[i], lv::format("C%d", i));
    }
}

// The box bottom is judged by its size without the sign: 0.00005 is ignored and 0.3 stays, yet
// -0.5 is taken. The kerb is judged by its sign, so -0.1 is ignored and 0.2 stays. With 1003
// ticked both small and negative values are written.
TEST_F(HangLoat, SmallBoxBottomsAndNegativeKerbsAreIgnoredUnlessTakeAll) {
    const struct {
        const char* day;
        const char* bovia;
        int tatca;
        float dayMoi;
        float boviaMoi;
    } cases[] = {
        {"0.00005", "-0.1", 0, 0.3f, 0.2f},
        {"-0.5", "0.15", 0, -0.5f, 0.15f},
        {"0.00005", "-0.1", 1, 0.00005f, -0.1f},
    };
    // The document lives on through the loop, so the sections are seeded again each round;
    // otherwise the second case's -0.5 and 0.15 would be the third case's starting values.
    for (const auto& c : cases) {
        matcatdeu(2);
        cacMatCatCoThietKe(*this, doc());
        ui.answerDialog(
            [&](DialogDriver& f) { f.type(1117, Str(c.day)).type(1111, Str(c.bovia)).check(1003, c.tatca).ok(); }, 159);
        ASSERT_TRUE(app->dispatch(32783));
        EXPECT_FLOAT_EQ(doc().daokhuon_caododay[2], c.dayMoi) << c.day;
        EXPECT_FLOAT_EQ(doc().dayboviatrai[2], c.boviaMoi) << c.bovia;
    }
}

// Both flags seeded as 1 must become 0 here, whereas taking all fields without these three
// switches leaves them at 1. A flag on the form therefore counts only with its switch.
TEST_F(HangLoat, TheSwitchesTakeTheDitchAndBoxFlags) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    cacMatCatCoThietKe(*this, d);
    ui.answerDialog([](DialogDriver& f) { f.check(1002, 1).check(1094, 1).check(1004, 1).ok(); }, 159);
    ASSERT_TRUE(app->dispatch(32783));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.ranhtrai[i], 0) << i;
        EXPECT_EQ(d.ranhphai[i], 1) << i;
        EXPECT_EQ(d.daokhuon[i], 0) << i;
    }
}

// The sections go in out of order, B at 30 m before A at 10 m. Sorting happens even when the form
// is cancelled, and it carries the whole section along: the pavement "x" given to B at index 1 is
// found at index 2. The typed "y" is dropped.
TEST_F(HangLoat, CancelChangesNoSectionButSortsAndMarksModified) {
    matcat(1, 0, 30, "B");
    matcat(2, 0, 10, "A");
    doc().matduong[1] = Str("x");
    ui.answerDialog([](DialogDriver& f) { f.type(1074, Str("y")).cancel(); }, 159);
    ASSERT_TRUE(app->dispatch(32783));
    EXPECT_EQ(doc().tenmatcat[1], Str("A"));
    EXPECT_EQ(doc().matduong[2], Str("x"));
    EXPECT_TRUE(doc().isModified());
}

// The settings mark the document modified but leave the counter soluutam as it was, so there is no
// undo step for them. The choice made here then decides which form F3 opens, 157 in place of 130.
TEST_F(HangLoat, SettingsSwitchTheNextF3ToTheFieldBookWithoutASnapshot) {
    ClumviraDoc& d = doc();
    const int lanluu = d.soluutam;
    ui.answerDialog([](DialogDriver& f) { f.check(1037, 1).type(1033, Str("150")).ok(); }, 158);
    ASSERT_TRUE(key("F8"));
    EXPECT_EQ(d.kieunhapdaydu, 0);
    EXPECT_EQ(d.kieunhapsotracngang, 1);
    EXPECT_EQ(d.chuatren, 150);
    EXPECT_EQ(d.soluutam, lanluu);
    EXPECT_TRUE(d.isModified());

    ui.answerDialog([](DialogDriver& f) { f.cancel(); }, 157);
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(ui.dialogs().back(), 157);
}

TEST_F(HangLoat, SettingsGoIntoTheFormAndCancelKeepsThem) {
    ClumviraDoc& d = doc();
    d.netve = {7, 8, 9, 10, 11, 12};
    d.tduongcong = {Str("a"), Str("b"), Str("c"), Str("d"), Str("e"), Str("f")};
    d.vekyhieu = {1, 0, 1, 0, 1, 0, 1, 0};
    d.giatridodoc = 0.25;
    // The starting values differ from those expected later, so a callback that never ran cannot
    // pass; chon starts at -1 because 0 is a valid result.
    struct {
        Str ghichu1, ghichu2, ghichu3;
        int net = 0;
        int chon = -1;
        double doc = 0;
    } thay;
    ui.answerDialog(
        [&](DialogDriver& f) {
            // The cast is unchecked and holds only while form 158 is of this class. The fields are
            // copied out here, while the form is still open.
            auto& t = static_cast<kertavo::thamsochuongtrinh_tracngang&>(f.dialog());
            thay = {t.textghichu1, t.textghichu2, t.textghichu3, t.netkhung, t.chondaodapmr, t.giatridodoc};
            f.type(1033, Str("123")).cancel();
        },
        158);
    ASSERT_TRUE(app->dispatch(32785));
    // The notes do not follow the order of the array: its first entry goes to ghichu2, its second
    // to ghichu1 and its fifth to ghichu3.
    EXPECT_EQ(thay.ghichu2, Str("a"));
    EXPECT_EQ(thay.ghichu1, Str("b"));
    EXPECT_EQ(thay.ghichu3, Str("e"));
    EXPECT_EQ(thay.net, 12);
    EXPECT_EQ(thay.chon, 0);
    EXPECT_DOUBLE_EQ(thay.doc, 0.25);
    EXPECT_EQ(d.chuatren, 200);
    EXPECT_TRUE(d.isModified());
}

// The distance is the sum of the kilometres before the section plus its metres. B at km 3 + 100
// goes from 3 x 1000 + 100 = 3100 to 1000 + 1000 + 950 + 100 = 3050. A at km 1 + 500 lies before
// the short kilometre and stays at 1500, and B's stored metres do not change.
TEST_F(HangLoat, AShortKilometreMovesTheSectionsBehindIt) {
    matcat(1, 1, 500, "A");
    matcat(2, 3, 100, "B");
    ClumviraDoc& d = doc();
    thietke(1);
    thietke(2);
    EXPECT_FLOAT_EQ(d.lytrinhmatcat(2), 3100.0f);
    // The second row names kilometre 2.
    ui.answerDialog([](DialogDriver& f) { f.type(kertavo::dlgdaikm::lengthIds[1], Str("950")).ok(); }, 140);
    ASSERT_TRUE(key("Ctrl+K"));
    EXPECT_EQ(d.kmchieudai[2], 2);
    EXPECT_FLOAT_EQ(d.chieudaikm[2], 950.0f);
    EXPECT_FLOAT_EQ(d.lytrinhmatcat(1), 1500.0f);
    EXPECT_FLOAT_EQ(d.lytrinhmatcat(2), 3050.0f);
    EXPECT_EQ(d.lytrinhm[2], Str("100.000"));
    // Every section was computed again and left its plan values.
    EXPECT_FLOAT_EQ(d.vaiphai[1], 4.5f);
    EXPECT_FLOAT_EQ(d.vaiphai[2], 4.5f);
    d.OnEditUndo();
    EXPECT_FLOAT_EQ(d.chieudaikm[2], 1000.0f);
}

// Kilometre 2 is counted with both rows, 950 + 1000 = 1950, and kilometre 1 still counts as 1000,
// so the section lies at 4050.
TEST_F(HangLoat, TwoRowsNamingOneKilometreBothCount) {
    matcat(1, 3, 100, "B");
    // The first row now also names kilometre 2; kilometre 1 is left without a row.
    ui.answerDialog(
        [](DialogDriver& f) {
            f.type(kertavo::dlgdaikm::kmIds[0], Str("2")).type(kertavo::dlgdaikm::lengthIds[0], Str("950")).ok();
        },
        140);
    ASSERT_TRUE(app->dispatch(32788));
    EXPECT_FLOAT_EQ(doc().lytrinhmatcat(1), 1000.0f + 1000.0f + 1950.0f + 100.0f);
}

TEST_F(HangLoat, KilometreLengthsCancelledStillRecomputeAndMarkModified) {
    matcat(1, 0, 10);
    thietke(1);
    // Zeroed so that 4.5, the 3.5 m half pavement plus the 1 m shoulder, can come only from the
    // recomputation that follows the cancelled form.
    doc().vaiphai[1] = 0;
    ui.answerDialog([](DialogDriver& f) { f.cancel(); }, 140);
    ASSERT_TRUE(app->dispatch(32788));
    EXPECT_FLOAT_EQ(doc().vaiphai[1], 4.5f);
    EXPECT_TRUE(doc().isModified());
}

} // namespace
