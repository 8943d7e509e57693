// Duplicate chainages, deleting the current section, a number range or a
// chainage range, and finding a section by number.
#include "lenhtracngang_fixture.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdCancel;
using lv::ui::IdOk;

namespace {

using XoaTim = LenhTracNgang;

TEST_F(XoaTim, OnlyExactlyEqualNeighboursAreDuplicates) {
    const struct {
        const char* m2;
        bool trung;
    } cases[] = {{"100.000", true}, {"100.0004", false}, {"100", true}, {"99.999", false}};
    // Section 3 is compared with section 2 at 100 m by value, not by text: "100" equals "100.000",
    // while 100.0004 differs by 0.4 mm and is no duplicate.
    for (const auto& c : cases) {
        matcat(1, 0, 50);
        matcat(2, 0, 100);
        matcat(3, 0, 0);
        doc().lytrinhm[3] = Str(c.m2);
        doc().sotracngang = 3;
        doc().tracnganghienhanh = 1;
        // Reset with the current section and the messages, so that no case depends on the one
        // before.
        doc().tracngangtrungdabao = Str();
        ui.clear();
        doc().kiemtratracngangtrung();
        if (c.trung) {
            EXPECT_EQ(messages(), std::vector<std::string>{"MAT CAT TAI  KM0+" + std::string(c.m2) + " DA CO ROI"});
            // The later of the equal pair becomes current: 3, not 2.
            EXPECT_EQ(doc().tracnganghienhanh, 3) << c.m2;
        } else {
            EXPECT_TRUE(messages().empty()) << c.m2;
            EXPECT_EQ(doc().tracnganghienhanh, 1) << c.m2;
        }
        EXPECT_FALSE(doc().isModified());
    }
}

TEST_F(XoaTim, ADuplicateIsReportedOnceUntilItChanges) {
    matcatdeu(4);
    ClumviraDoc& d = doc();
    d.lytrinhm[3] = Str("20");
    d.kiemtratracngangtrung();
    EXPECT_EQ(d.tracnganghienhanh, 3);
    // Repaints after paging away neither report it again nor take the page back.
    d.tracnganghienhanh = 1;
    d.kiemtratracngangtrung();
    d.kiemtratracngangtrung();
    EXPECT_EQ(d.tracnganghienhanh, 1);
    EXPECT_EQ(messages().size(), 1u);
    // Mended, then made again: reported again.
    d.lytrinhm[3] = Str("30");
    // The check has to see the mended chainage. Without this call the text would go straight from
    // 20 to 20.000, which is a different case.
    d.kiemtratracngangtrung();
    EXPECT_EQ(messages().size(), 1u);
    d.lytrinhm[3] = Str("20.000");
    d.kiemtratracngangtrung();
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(d.tracnganghienhanh, 3);
}

TEST_F(XoaTim, DeletingTheCurrentSectionClosesTheGapInEveryArray) {
    matcatdeu(4);
    ClumviraDoc& d = doc();
    // Values differ by index, so a missed shift in one of these arrays shows: vaiphai[3] = 4.5
    // must turn up at 2 and cong_sodot[4] = 4 at 3.
    for (int i = 1; i <= 4; ++i) {
        d.vaiphai[i] = 1.5f * i;
        d.cong_sodot[i] = i;
        d.daokhuon_caododay[i] = 0.1f * i;
    }
    d.tracnganghienhanh = 2;
    ui.answerMessage(IdOk);
    ASSERT_TRUE(key("Delete"));
    EXPECT_EQ(messages(), std::vector<std::string>{"CAN XEM LAI\nMat cat ngang tai KM0+20.000  se bi xoa ?"});
    EXPECT_EQ(ui.events().back().message.icon, lv::ui::Icon::Error);
    ASSERT_EQ(d.sotracngang, 3);
    EXPECT_EQ(d.tenmatcat[2], Str("C3"));
    EXPECT_FLOAT_EQ(d.vaiphai[2], 4.5f);
    EXPECT_EQ(d.cong_sodot[3], 4);
    EXPECT_FLOAT_EQ(d.daokhuon_caododay[3], 0.4f);
    // The index stays 2 and now stands for C3, the section that closed the gap.
    EXPECT_EQ(d.tracnganghienhanh, 2);
    EXPECT_TRUE(d.isModified());
    d.OnEditUndo();
    EXPECT_EQ(d.sotracngang, 4);
}

TEST_F(XoaTim, DeletingTheLastSectionMakesTheNewLastCurrent) {
    matcatdeu(3);
    doc().tracnganghienhanh = 3;
    ui.answerMessage(IdOk);
    ASSERT_TRUE(app->dispatch(32781));
    EXPECT_EQ(doc().sotracngang, 2);
    // Index 3 would lie past the two sections left, so it drops to the new count.
    EXPECT_EQ(doc().tracnganghienhanh, 2);
}

TEST_F(XoaTim, CancelOrNoCurrentSectionDeletesNothingButMarksModified) {
    matcatdeu(3);
    doc().tracnganghienhanh = 1;
    ui.answerMessage(IdCancel);
    ASSERT_TRUE(app->dispatch(32781));
    EXPECT_EQ(doc().sotracngang, 3);
    EXPECT_TRUE(doc().isModified());

    doc().tracnganghienhanh = 0;
    // The question from the cancelled run is dropped first; with index 0 the command ends without
    // asking.
    ui.clear();
    ASSERT_TRUE(app->dispatch(32781));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc().sotracngang, 3);
}

TEST_F(XoaTim, FindTakesTheNumberOrElseTheLastSectionAndRefusesAText) {
    matcatdeu(10);
    // A fraction is cut off, with a point or a comma: 3.9 and 3,9 give 3. Numbers outside 1 to 10,
    // such as 0, -2 and 11, give the last section, 10.
    const struct {
        const char* go;
        int hienhanh;
    } cases[] = {{"3", 3},   {"3.9", 3}, {"3,9", 3}, {"0", 10},
                 {"-2", 10}, {"abc", 5}, // no number: refused, the prompt left open, the current section kept
                 {"x3", 5},  {"10", 10}, {"9", 9},   {"11", 10}};
    for (const auto& c : cases) {
        // No accepted input in the table leads to 5, so a current section of 5 afterwards means
        // refused, and the message check below relies on that.
        doc().tracnganghienhanh = 5;
        ui.clear();
        Str dong1, dong2, giatri;
        ui.answerDialog(
            [&](DialogDriver& f) {
                dong1 = f.text(1021);
                dong2 = f.text(1022);
                giatri = f.text(1023);
                f.type(1023, Str(c.go)).ok();
            },
            133);
        ASSERT_TRUE(key("Ctrl+G"));
        EXPECT_EQ(doc().tracnganghienhanh, c.hienhanh) << c.go;
        EXPECT_EQ(messages().empty(), c.hienhanh != 5) << c.go;
        EXPECT_EQ(dong1, Str("Cho Biết Mặt Cắt Cần Tìm"));
        EXPECT_EQ(dong2, Str("Thứ Mấy ?"));
        EXPECT_EQ(giatri, Str("1"));
    }
    EXPECT_FALSE(doc().isModified());
    // Cancel leaves the current section.
    ui.answerDialog([](DialogDriver& f) { f.cancel(); }, 133);
    ASSERT_TRUE(app->dispatch(32855));
    EXPECT_EQ(doc().tracnganghienhanh, 10);
}

// Runs delete-by-chainage with the range typed.
void xoaTheoLyTrinh(lv::ui::HeadlessBackend& ui, ClumviraApp& app, const char* phamvi) {
    ui.answerDialog([phamvi](DialogDriver& f) { f.type(1023, Str(phamvi)).ok(); }, 133);
    // A free function has no fixture key(), so the chord is parsed by hand; parseKeyChord must
    // succeed, since its result is dereferenced at once.
    ASSERT_TRUE(app.keyDown(*lv::ui::parseKeyChord(Str("Ctrl+Shift+Delete"))));
}

TEST_F(XoaTim, DeleteByChainageKeepsTheEndsAndRemovesWhatIsStrictlyInside) {
    matcat(1, 0, 100, "A");
    matcat(2, 0, 150, "B");
    matcat(3, 0, 200, "C");
    matcat(4, 0, 250, "D");
    ClumviraDoc& d = doc();
    d.sodiemtntd = 3;
    // 100 and 200 lie on the ends and stay, 120 goes. Point 3 moves to 2, and its name T3 has to
    // move with it.
    d.lytrinhtntd[1] = 100;
    d.lytrinhtntd[2] = 120;
    d.lytrinhtntd[3] = 200;
    d.tencoctntd[3] = Str("T3");
    d.soduongthangtd = 2;
    d.dttd_x1[1] = 50; // x2 inside: the line stays
    d.dttd_x2[1] = 150;
    d.dttd_x1[2] = 160;
    d.dttd_net[2] = 7;
    d.sohoga = 1;
    d.lytrinhhoga[1] = 199.9f;
    xoaTheoLyTrinh(ui, *app, "0+100 0+200");
    ASSERT_EQ(d.sotracngang, 3);
    EXPECT_EQ(d.tenmatcat[1], Str("A"));
    EXPECT_EQ(d.tenmatcat[2], Str("C"));
    ASSERT_EQ(d.sodiemtntd, 2);
    EXPECT_FLOAT_EQ(d.lytrinhtntd[2], 200.0f);
    EXPECT_EQ(d.tencoctntd[2], Str("T3"));
    EXPECT_EQ(d.soduongthangtd, 1);
    EXPECT_FLOAT_EQ(d.dttd_x1[1], 50.0f);
    EXPECT_EQ(d.sohoga, 0);
    EXPECT_TRUE(d.isModified());
}

TEST_F(XoaTim, DeleteByChainageRemovesARunOfSectionsAndEveryItemOfALongList) {
    // Sections 2 to 10, at 110 to 190 m, lie strictly inside; 100 and 200 stay, which leaves two.
    for (int i = 1; i <= 11; ++i) matcat(i, 0, 100 + 10.0 * (i - 1)); // 100..200
    ClumviraDoc& d = doc();
    d.sodinhtk = 1201;
    // These run from 100.55 to 160.5, so all 1200 lie inside the range.
    for (int i = 1; i <= 1200; ++i) d.lytrinhtk[i] = 100.5f + 0.05f * i;
    d.lytrinhtk[1201] = 200.0f; // on the end: stays
    xoaTheoLyTrinh(ui, *app, "   100   200");
    EXPECT_EQ(d.sotracngang, 2);
    EXPECT_EQ(d.tenmatcat[2], Str());
    EXPECT_FLOAT_EQ(d.lytrinhmatcat(2), 200.0f);
    // More than 999 vertices inside: none is left behind.
    ASSERT_EQ(d.sodinhtk, 1);
    EXPECT_FLOAT_EQ(d.lytrinhtk[1], 200.0f);
}

TEST_F(XoaTim, DeleteByChainageWithAReversedOrUnreadableRangeOrCancelRemovesNothing) {
    matcatdeu(5);
    // The bounds are not swapped: read as 10 to 40, the first range would take the sections at 20
    // and 30 m.
    for (const char* phamvi : {"0+040 0+010", "abc def"}) {
        xoaTheoLyTrinh(ui, *app, phamvi);
        EXPECT_EQ(doc().sotracngang, 5) << phamvi;
    }
    ui.answerDialog([](DialogDriver& f) { f.cancel(); }, 133);
    // Cleared last, so the mark must come from the cancelled command.
    doc().setModifiedFlag(false);
    ASSERT_TRUE(app->dispatch(33049));
    EXPECT_EQ(doc().sotracngang, 5);
    EXPECT_TRUE(doc().isModified());
}

// Runs delete-sections with the two list positions chosen (0-based), answering the question.
std::vector<std::string> xoaNhieu(lv::ui::HeadlessBackend& ui, ClumviraApp& app, int tu, int den, int traloi) {
    ui.clear();
    ui.answerDialog([tu, den](DialogDriver& f) { f.select(19057, tu).select(19058, den).ok(); }, 136);
    ui.answerMessage(traloi);
    EXPECT_TRUE(app.keyDown(*lv::ui::parseKeyChord(Str("Ctrl+Delete"))));
    std::vector<std::string> m;
    for (const Str& s : ui.messages()) m.push_back(s.toUtf8());
    return m;
}

TEST_F(XoaTim, DeleteSectionsFromTo) {
    matcatdeu(10);
    doc().tracnganghienhanh = 10;
    // Positions 3 and 6 are sections 4 and 7. Four go, 10 - 4 = 6 remain, C8 moves to 4, and the
    // current index 10 drops to 6.
    EXPECT_EQ(xoaNhieu(ui, *app, 3, 6, IdOk), std::vector<std::string>{"Xóa Mặt Cắt Số 4 Đến Mặt Cắt Sô 7 ?"});
    ASSERT_EQ(doc().sotracngang, 6);
    EXPECT_EQ(doc().tenmatcat[4], Str("C8"));
    EXPECT_EQ(doc().tracnganghienhanh, 6);
    EXPECT_TRUE(doc().isModified());
}

TEST_F(XoaTim, DeleteSectionsFiveToThreeDeletesOnlyThree) {
    matcatdeu(6);
    // Positions 4 and 2 are sections 5 and 3. A start beyond the end is pulled down to the end, so
    // the range is 3 to 3 and C4 moves to 3.
    EXPECT_EQ(xoaNhieu(ui, *app, 4, 2, IdOk), std::vector<std::string>{"Xóa Mặt Cắt Số 3 Đến Mặt Cắt Sô 3 ?"});
    ASSERT_EQ(doc().sotracngang, 5);
    EXPECT_EQ(doc().tenmatcat[3], Str("C4"));
}

TEST_F(XoaTim, DeleteSectionsAnsweredCancelOrWithNoSectionsDeletesNothing) {
    matcatdeu(4);
    xoaNhieu(ui, *app, 0, 3, IdCancel);
    EXPECT_EQ(doc().sotracngang, 4);
    EXPECT_TRUE(doc().isModified());

    doc().sotracngang = 0;
    doc().tenmatcat[0] = Str("MAU");
    ui.clear();
    // Without sections the command asks nothing and leaves entry 0, the template, as it was, even
    // if the form is confirmed.
    ui.answerDialog([](DialogDriver& f) { f.ok(); }, 136);
    ASSERT_TRUE(app->dispatch(32851));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc().sotracngang, 0);
    EXPECT_EQ(doc().tenmatcat[0], Str("MAU"));
}

} // namespace
