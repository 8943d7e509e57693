// Kilometre lengths, the value boxes, the section-range lists and the text box.
#include <gtest/gtest.h>

#include "dlgdaikm.h"
#include "dlgphucvuduongthietke.h"
#include "dlgphucvuthietketuden.h"
#include "headless.h"
#include "mcthuchien.h"
#include "text/format.h"
#include "text/vni.h"
#include "xemkhoiluongsobof2.h"

using namespace kertavo;
using namespace lvtest;

namespace {

// Checks how dialogs fill their lists and boxes from the caller's members and what they write back
// on OK or Cancel. This helper gives a dialog n sections 20 m apart, and lists() copies both range
// lists while a script is running, so that the copies can be compared after DoModal has returned.
// Sections count from 1 but list positions from 0, so position p stands for section p + 1. The
// later tests cover kilometre lengths, the pair of value boxes and the text box.
template <class D>
void fillSections(D& d, int n) {
    d.denmatcat = n;
    d.tumatcat = 1;
    for (int i = 1; i <= n; ++i) {
        // Whole-number division splits the distance into kilometres and metres. Section 1250 lies
        // at 1249 * 20 = 24980 m, which gives 24 here and 980 on the next line.
        d.lytrinhkm[static_cast<size_t>(i)] = lv::format("%d", (i - 1) * 20 / 1000);
        d.lytrinhm[static_cast<size_t>(i)] = lv::format("%d", (i - 1) * 20 % 1000);
        // The letters start again after 26 sections: for section 1250, 1249 % 26 is 1, so its name
        // is B.
        d.tenmatcat[static_cast<size_t>(i)] = Str(std::u16string(1, static_cast<char16_t>(u'A' + (i - 1) % 26)));
    }
}

// The selections start at -2 because -1 is a real answer, that of a list with nothing selected. A
// value of -2 after the dialog means that the script never ran.
struct Lists {
    std::vector<Str> tu, den;
    int selTu = -2, selDen = -2;
};

Lists lists(DialogDriver& d) {
    Lists l;
    l.tu = d.dialog().control(19057)->items();
    l.den = d.dialog().control(19058)->items();
    l.selTu = d.dialog().control(19057)->curSel();
    l.selDen = d.dialog().control(19058)->curSel();
    return l;
}

using RangeDialogs = Headless;

// OK without touching a list must leave the range alone. The range 1 to 3 opens with positions 0
// and 2 selected.
TEST_F(RangeDialogs, ThreeSectionsAreListedAndOkKeepsTheCallersRange) {
    mcthuchien d;
    fillSections(d, 3);
    Lists l;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            l = lists(dr);
            dr.ok();
        },
        136);
    ASSERT_EQ(d.DoModal(), IdOk);
    // Stops the test before tu[1] is read from a list that may be too short.
    ASSERT_EQ(l.tu.size(), 3u);
    EXPECT_EQ(l.tu, l.den);
    EXPECT_EQ(l.tu[1], Str("2  Km0+20   B"));
    EXPECT_EQ(l.selTu, 0);
    EXPECT_EQ(l.selDen, 2);
    EXPECT_EQ(d.tumatcat, 1);
    EXPECT_EQ(d.denmatcat, 3);
    EXPECT_EQ(u8(lv::vniToUnicode(ui.events()[0].caption)), "HỘP THOẠI XỬ LÝ TRONG CÁC MẶT CẮT");
}

TEST_F(RangeDialogs, AChoiceInEitherListReadsBoth) {
    const struct {
        int list;
        int position;
        int tu, den;
    } cases[] = {{19057, 1, 2, 3}, {19058, 1, 1, 2}, {19057, 2, 3, 3}};
    for (const auto& c : cases) {
        mcthuchien d;
        fillSections(d, 3);
        d.tumatcat = 7; // the caller's values are replaced by both lists
        // The row {19058, 1} touches the second list only, yet tumatcat goes from 7 to 1. One
        // selection reads both lists, and the first one stands at position 0, which is section 1.
        ui.answerDialog([&](DialogDriver& dr) { dr.select(c.list, c.position).ok(); }, 136);
        ASSERT_EQ(d.DoModal(), IdOk);
        EXPECT_EQ(d.tumatcat, c.tu) << c.list << " " << c.position;
        EXPECT_EQ(d.denmatcat, c.den) << c.list << " " << c.position;
    }
}

// With a count of 0 the lists stay empty and the second has no selection. OK must then leave the
// range as given, 1 and 0, and not turn position -1 into a section number.
TEST_F(RangeDialogs, NoSectionsListsNothing) {
    mcthuchien d;
    d.tumatcat = 1;
    Lists l;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            l = lists(dr);
            dr.ok();
        },
        136);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_TRUE(l.tu.empty());
    EXPECT_EQ(l.selDen, -1);
    EXPECT_EQ(d.tumatcat, 1);
    EXPECT_EQ(d.denmatcat, 0);
}

TEST_F(RangeDialogs, AFullProjectOf1250SectionsIsListedWhole) {
    mcthuchien d;
    fillSections(d, 1250);
    Lists l;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            l = lists(dr);
            // Position 1249 is the last of 1250 entries, so denmatcat must come back as 1250.
            dr.select(19058, 1249).ok();
        },
        136);
    ASSERT_EQ(d.DoModal(), IdOk);
    ASSERT_EQ(l.den.size(), 1250u);
    EXPECT_EQ(l.den[1249], Str("1250  Km24+980   B"));
    EXPECT_EQ(d.denmatcat, 1250);
}

TEST_F(RangeDialogs, ACountBeyondTheListsIsBounded) {
    mcthuchien d;
    fillSections(d, 1250);
    // Only the count is raised, after 1250 sections have been filled in. The lists must stop at
    // 1250 entries, with the last one, position 1249, selected.
    d.denmatcat = 5000;
    Lists l;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            l = lists(dr);
            dr.ok();
        },
        136);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(l.tu.size(), 1250u);
    EXPECT_EQ(l.selDen, 1249);
}

TEST_F(RangeDialogs, ValueAndRangeDialogReturnsBoth) {
    dlgphucvuthietketuden d;
    fillSections(d, 3);
    // Replaces the 0+40 that fillSections gave section 3, so the expected line Km1+250 shows that
    // both parts and a name of two characters are taken from the members.
    d.lytrinhkm[3] = Str("1");
    d.lytrinhm[3] = Str("250");
    d.tenmatcat[3] = Str("C3");
    d.giatri = Str("-0.00");
    d.dongtieude = Str("Cho Cho Biết Chiều Cao Nâng (m)");
    d.dongdonvi = Str("Nâng +, Hạ -");
    Lists l;
    Str title;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            l = lists(dr);
            title = dr.text(1007);
            // The selection comes after the typing, so the test also shows that reading the lists
            // does not lose the typed 0.35. Position 1 gives section 2, and the untouched second
            // list still gives 3.
            dr.type(1023, Str("0.35")).select(19057, 1).ok();
        },
        160);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(l.tu[2], Str("3  Km1+250   C3"));
    EXPECT_EQ(title, Str("Cho Cho Biết Chiều Cao Nâng (m)"));
    EXPECT_EQ(d.giatri, Str("0.35"));
    EXPECT_EQ(d.tumatcat, 2);
    EXPECT_EQ(d.denmatcat, 3);
}

TEST_F(RangeDialogs, CancelReadsNothing) {
    dlgphucvuthietketuden d;
    fillSections(d, 3);
    d.giatri = Str("-0.00");
    ui.answerDialog([](DialogDriver& dr) { dr.type(1023, Str("5")).cancel(); }, 160);
    ASSERT_EQ(d.DoModal(), IdCancel);
    EXPECT_EQ(d.giatri, Str("-0.00"));
}

using KmLengths = Headless;

TEST_F(KmLengths, OpensOnKilometres1To15Of1000Metres) {
    dlgdaikm d;
    std::vector<Str> km, len;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            for (int i = 0; i < 15; ++i) {
                // kmIds and lengthIds run in parallel: index i is the row that opens with
                // kilometre i + 1. Index 1 below is therefore kilometre 2, and its length ends up
                // in chieudaikm[1].
                km.push_back(dr.text(dlgdaikm::kmIds[i]));
                len.push_back(dr.text(dlgdaikm::lengthIds[i]));
            }
            dr.type(dlgdaikm::kmIds[1], Str("2")).type(dlgdaikm::lengthIds[1], Str("950")).ok();
        },
        140);
    ASSERT_EQ(d.DoModal(), IdOk);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(km[static_cast<size_t>(i)], lv::format("%d", i + 1));
        EXPECT_EQ(len[static_cast<size_t>(i)], Str("1000"));
    }
    EXPECT_EQ(d.chieudaikm[1], 950.0f);
}

TEST_F(KmLengths, ValuesOutOfRangeKeepTheDialogOpen) {
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {dlgdaikm::kmIds[4], "5001", "Please enter an integer between 0 and 5000."},
        {dlgdaikm::kmIds[0], "-1", "Please enter an integer between 0 and 5000."},
        {dlgdaikm::kmIds[0], "2.5", "Please enter an integer."},
        {dlgdaikm::lengthIds[14], "-1", "Please enter a number between 0 and 5000."},
        {dlgdaikm::lengthIds[3], "5000.5", "Please enter a number between 0 and 5000."},
    };
    for (const auto& c : cases) {
        ui.clear();
        dlgdaikm d;
        bool stayed = false;
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(c.id, Str(c.typed)).ok();
                stayed = !dr.ended();
                // A refused value must also bring the focus back to its own field. This can only
                // be seen while the dialog is open, so the check sits inside the script.
                EXPECT_EQ(dr.dialog().focusedId(), c.id);
                // 5000 is the upper limit, inclusive, of both the kilometre and the length fields,
                // so one correction lets every row close with OK.
                dr.type(c.id, Str("5000")).ok();
            },
            140);
        EXPECT_EQ(d.DoModal(), IdOk) << c.typed;
        EXPECT_TRUE(stayed) << c.typed;
        EXPECT_EQ(shown(), std::vector<std::string>{c.message}) << c.typed;
    }
}

using ValueBoxes = Headless;

TEST_F(ValueBoxes, TwoValuesUnderTheCallersCaptions) {
    dlgphucvuduongthietke d;
    d.giatri = Str("0+000.00   0+000.00");
    d.giatri2 = Str("+0");
    d.dongtieude = Str("NÂNG CAO ĐỘ TỰ NHIÊN");
    d.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
    std::vector<Str> labels;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // The third caption is expected to be empty, as the test sets only dongtieude and
            // dongdonvi.
            labels = {dr.text(1021), dr.text(1022), dr.text(1025)};
            dr.type(1023, Str("0+100.00   0+300.00")).type(1101, Str("+0.5")).ok();
        },
        148);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(labels, (std::vector<Str>{Str("NÂNG CAO ĐỘ TỰ NHIÊN"), Str("Từ Lý Trình      Đến Lý Trình"), Str()}));
    EXPECT_EQ(d.giatri, Str("0+100.00   0+300.00"));
    EXPECT_EQ(d.giatri2, Str("+0.5"));
}

TEST_F(ValueBoxes, TextBoxTakesTheCallersTitleAndReturnsThePastedText) {
    {
        // A separate object with no title set, to show the caption used when the caller gives
        // none.
        xemkhoiluongsobof2 d;
        ui.answerDialog([](DialogDriver& dr) { dr.ok(); }, 19006);
        d.DoModal();
        EXPECT_EQ(u8(d.caption()), "Hop Thoai");
    }
    xemkhoiluongsobof2 d;
    d.tieude = Str("COPY SỐ LIỆU TỪ EXCEL VÀO ĐÂY");
    Str title;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            title = dr.dialog().caption();
            // Tabs and line ends separate the pasted cells, so they must come back unchanged in
            // noidung.
            dr.type(19055, Str("1\t2\r\n3\t4\r\n")).ok();
        },
        19006);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(title, Str("COPY SỐ LIỆU TỪ EXCEL VÀO ĐÂY"));
    EXPECT_EQ(d.noidung, Str("1\t2\r\n3\t4\r\n"));
}

} // namespace
