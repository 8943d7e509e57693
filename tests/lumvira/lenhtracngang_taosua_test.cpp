// New sections from the template and the current section edited, reached by
// F3, F4 and the menu ids, with the forms answered by script.
#include "lenhtracngang/mangmatcat.h"
#include "lenhtracngang_fixture.h"
#include "truongform.h"

using namespace lvtest;
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdOk;

namespace {

using TaoSua = LenhTracNgang;

TEST_F(TaoSua, F3AppendsTheSectionOfTheFormAndTheTemplateFollowsIt) {
    matcatdeu(3); // 10, 20, 30 m
    ClumviraDoc& d = doc();
    d.tenmatcat[0] = Str("MAU");
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("15");
    d.daucau[0] = 1;
    d.tunhien[0] = Str("-1.000 \t5.000\r\n0.000 \t5.000\r\n");
    d.caodothietke[0] = Str("12.5");
    d.ranhtrai[0] = 1;
    d.daokhuon_caododay[0] = 0.75f;
    d.cong_duongkinh[0] = 1.5f;
    d.chuadung27[4] = 9.0f;
    d.vaiphai[4] = 3.25f; // a computed value: a new section leaves it
    const int lanluu = d.soluutam;

    struct Thay {
        Str ten, km, m, tunhien, caodo;
        int daucau = -1, ranhtrai = -1;
        double daokhuon = 0;
    } thay;
    ui.answerDialog(
        [&](DialogDriver& f) {
            thay = {f.text(1059), f.text(1062),    f.text(1065),    f.text(1070),
                    f.text(1072), f.checked(1071), f.checked(1093), f.text(1117).toDouble()};
            f.type(1059, Str("M25")).type(1065, Str("25")).type(1070, Str("-2 \t7\r\n0 \t7.5\r\n2 \t7.4\r\n"));
            f.type(1072, Str("9.75")).check(1094, 1).ok();
        },
        130);
    ASSERT_TRUE(key("F3"));

    // The form opened on the template, except the bridge-end mark and the ground.
    EXPECT_EQ(thay.ten, Str("MAU"));
    EXPECT_EQ(thay.m, Str("15"));
    EXPECT_EQ(thay.caodo, Str("12.5"));
    EXPECT_EQ(thay.daucau, 0);
    EXPECT_EQ(thay.tunhien, Str());
    EXPECT_EQ(thay.ranhtrai, 1);
    EXPECT_DOUBLE_EQ(thay.daokhuon, 0.75);

    ASSERT_EQ(d.sotracngang, 4);
    // Sorted: 10, 20, 25, 30; the new section is current.
    EXPECT_EQ(d.tenmatcat[3], Str("M25"));
    EXPECT_EQ(d.tracnganghienhanh, 3);
    EXPECT_EQ(d.caodothietke[3], Str("9.75"));
    EXPECT_EQ(d.ranhphai[3], 1);
    EXPECT_EQ(d.ranhtrai[3], 1);
    EXPECT_FLOAT_EQ(d.cong_duongkinh[3], 1.5f);
    EXPECT_FLOAT_EQ(d.daokhuon_caododay[3], 0.75f);
    // The ground was normalised on OK: three decimals.
    EXPECT_EQ(d.tunhien[3], Str("-2.000 \t7.000\r\n0.000 \t7.500\r\n2.000 \t7.400\r\n"));
    EXPECT_FLOAT_EQ(d.chuadung27[3], 0.0f);
    EXPECT_EQ(d.tenmatcat[4], Str("C3"));
    // Entry 0 is the exchange space of the sort; what it held after the form is
    // the new section's values, so its name and design changed.
    EXPECT_TRUE(d.isModified());
    EXPECT_EQ(d.soluutam, lanluu + 1);

    // The snapshot was taken before the change: undo brings back three sections.
    d.OnEditUndo();
    EXPECT_EQ(d.sotracngang, 3);
}

TEST_F(TaoSua, TheTemplateTakesTheNewSectionButKeepsItsCulvert) {
    ClumviraDoc& d = doc();
    d.cong_duongkinh[0] = 1.5f;
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("500");
    ui.answerDialog([](DialogDriver& f) { f.type(1059, Str("N1")).type(1065, Str("40")).type(1072, Str("3")).ok(); },
                    130);
    ASSERT_TRUE(app->dispatch(32772));
    ASSERT_EQ(d.sotracngang, 1);
    EXPECT_EQ(d.tenmatcat[0], Str("N1"));
    EXPECT_EQ(d.lytrinhm[0], Str("40"));
    EXPECT_EQ(d.caodothietke[0], Str("3"));
    EXPECT_FLOAT_EQ(d.cong_duongkinh[0], 1.5f);
}

TEST_F(TaoSua, WithNeitherInputModeNoFormOpensAndTheTemplateChainageChoosesTheSection) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    d.kieunhapdaydu = 0;
    d.kieunhapsotracngang = 0;
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("20.5");
    ASSERT_TRUE(key("F3"));
    EXPECT_TRUE(ui.dialogs().empty());
    EXPECT_EQ(d.sotracngang, 3);
    EXPECT_EQ(d.tracnganghienhanh, 2);
    EXPECT_TRUE(d.isModified());
}

TEST_F(TaoSua, CancelKeepsTheSectionsAndATemplateFarFromEverySectionLeavesNoneCurrent) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 2;
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("500");
    ui.answerDialog([](DialogDriver& f) { f.type(1065, Str("20")).cancel(); }, 130);
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(d.sotracngang, 3);
    EXPECT_EQ(d.tracnganghienhanh, 0);
    EXPECT_TRUE(d.isModified());
}

TEST_F(TaoSua, ASectionAtAnExistingChainageLeavesTheLastMatchCurrent) {
    matcatdeu(3);
    ClumviraDoc& d = doc();
    d.lytrinhkm[0] = Str("0");
    ui.answerDialog([](DialogDriver& f) { f.type(1059, Str("X")).type(1065, Str("20.4")).ok(); }, 130);
    ASSERT_TRUE(key("F3"));
    ASSERT_EQ(d.sotracngang, 4);
    // 10, 20, 20.4, 30: both 20 and 20.4 lie within 1 m; the later one wins.
    EXPECT_EQ(d.tenmatcat[3], Str("X"));
    EXPECT_EQ(d.tracnganghienhanh, 3);
}

TEST_F(TaoSua, TheFieldBookFormGivesEmptyDesignAndTheStandardCulvert) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.kieunhapdaydu = 0;
    d.kieunhapsotracngang = 1;
    d.nhaptheocaodo = 1;
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("15");
    d.mucsosanh[0] = Str("3");
    d.caodothietke[0] = Str("99");
    d.ranhtrai[0] = 1;
    d.cong_duongkinh[0] = 2.0f;
    d.caodothietke[3] = Str("old");
    d.vaitrai[3] = -4.5f;
    Str chainage;
    int hieu = -1;
    ui.answerDialog(
        [&](DialogDriver& f) {
            chainage = f.text(1065);
            hieu = f.checked(19005);
            f.type(1059, Str("SD")).type(1065, Str("15")).check(1071, 1).check(19005, 1).ok();
        },
        157);
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(chainage, Str("15"));
    EXPECT_EQ(hieu, 0);
    ASSERT_EQ(d.sotracngang, 3);
    const int n = 2; // sorted between 10 and 20
    EXPECT_EQ(d.tenmatcat[n], Str("SD"));
    EXPECT_EQ(d.tracnganghienhanh, n);
    EXPECT_EQ(d.daucau[n], 1);
    EXPECT_EQ(d.mucsosanh[n], Str("3"));
    EXPECT_EQ(d.caodothietke[n], Str());
    EXPECT_EQ(d.ranhtrai[n], 0);
    const float macdinh[] = {0.3f, 1.5f, 0.5f, 0.25f, 0.7f, 0.3f, 0.1f, 0.25f, 0.1f, 1.0f};
    const float thuc[] = {d.cong_caotuongcanh[n], d.cong_doctuongcanh[n], d.cong_rongdetd[n], d.cong_rongdinhtd[n],
                          d.cong_caodetd[n],      d.cong_caodinhtd[n],    d.cong_daylot[n],   d.cong_dayde[n],
                          d.cong_daythanh[n],     d.cong_duongkinh[n]};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(thuc[i], macdinh[i]) << i;
    // The reading option chosen in the form is remembered.
    EXPECT_EQ(d.nhaptheochenhcao, 1);
    EXPECT_EQ(d.nhaptheocaodo, 0);
}

TEST_F(TaoSua, F4EditsTheCurrentSectionAndItsNewChainageMovesIt) {
    matcatdeu(4);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 1;
    d.caodothietke[1] = Str("5");
    d.cong_sodot[1] = 3;
    Str ten;
    ui.answerDialog(
        [&](DialogDriver& f) {
            ten = f.text(1059);
            f.type(1065, Str("35")).type(1072, Str("6")).ok();
        },
        130);
    ASSERT_TRUE(key("F4"));
    EXPECT_EQ(ten, Str("C1"));
    EXPECT_EQ(d.sotracngang, 4);
    // 20, 30, 35, 40.
    EXPECT_EQ(d.tenmatcat[3], Str("C1"));
    EXPECT_EQ(d.lytrinhm[3], Str("35"));
    EXPECT_EQ(d.caodothietke[3], Str("6"));
    EXPECT_EQ(d.cong_sodot[3], 3);
    EXPECT_EQ(d.tracnganghienhanh, 3);
    EXPECT_EQ(d.tenmatcat[1], Str("C2"));
}

TEST_F(TaoSua, F4CancelledStillMakesTheCurrentSectionTheTemplate) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 2;
    d.caodothietke[2] = Str("7.25");
    d.cong_duongkinh[0] = 1.8f;
    d.cong_duongkinh[2] = 0.6f;
    ui.answerDialog([](DialogDriver& f) { f.type(1072, Str("1")).cancel(); }, 130);
    ASSERT_TRUE(app->dispatch(32773));
    EXPECT_EQ(d.caodothietke[2], Str("7.25"));
    // A sort with nothing to move leaves entry 0 as the edit left it.
    EXPECT_EQ(d.caodothietke[0], Str("7.25"));
    EXPECT_EQ(d.tenmatcat[0], Str("C2"));
    EXPECT_FLOAT_EQ(d.cong_duongkinh[0], 1.8f);
    EXPECT_EQ(d.tracnganghienhanh, 2);
    EXPECT_TRUE(d.isModified());
}

TEST_F(TaoSua, F4WithNoCurrentSectionEditsTheTemplate) {
    matcatdeu(2);
    ClumviraDoc& d = doc();
    d.tracnganghienhanh = 0;
    d.caodothietke[0] = Str("1");
    ui.answerDialog([](DialogDriver& f) { f.type(1072, Str("2.5")).ok(); }, 130);
    ASSERT_TRUE(key("F4"));
    EXPECT_EQ(d.caodothietke[0], Str("2.5"));
    EXPECT_EQ(d.sotracngang, 2);
}

TEST_F(TaoSua, AFullStoreRefusesANewSectionWithAMessage) {
    ClumviraDoc& d = doc();
    for (int i = 1; i <= 1250; ++i) {
        d.lytrinhkm[i] = Str("0");
        d.lytrinhm[i] = lv::format("%d", i);
    }
    d.sotracngang = 1250;
    d.lytrinhkm[0] = Str("0");
    d.lytrinhm[0] = Str("7");
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(d.sotracngang, 1250);
    EXPECT_TRUE(ui.dialogs().empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("1250"), std::string::npos);
    // Sections at 6, 7 and 8 m lie within 1 m of the template; the last of them is chosen.
    EXPECT_EQ(d.tracnganghienhanh, 8);
}

TEST_F(TaoSua, F3OnEachSheet) {
    ClumviraDoc& d = doc();
    // The plan sheet makes a section the same way; the profile sheet's F3 is not a section command.
    d.chedotracngang = 0;
    d.chedobinhdo = 1;
    ui.answerDialog([](DialogDriver& f) { f.type(1065, Str("5")).ok(); }, 130);
    ASSERT_TRUE(key("F3"));
    EXPECT_EQ(d.sotracngang, 1);
    d.chedobinhdo = 0;
    d.chedotracdoc = 1;
    key("F3");
    EXPECT_EQ(d.sotracngang, 1);
    EXPECT_EQ(ui.dialogs(), std::vector<int>{130});
    ui.answerDialog([](DialogDriver& f) { f.type(1065, Str("6")).ok(); }, 130);
    ASSERT_TRUE(app->dispatch(33188));
    EXPECT_EQ(d.sotracngang, 2);
}

// The form's copies are made from the field list: every entered field of a
// section goes into the form and back, each to its own member.
TEST_F(TaoSua, EveryEnteredFieldGoesThroughTheFormAndBack) {
    using namespace lumvira::lenhtracngang;
    ClumviraDoc& d = doc();
    lvtest::datGiaTriRieng(d, 1);
    kertavo::f3f4dlg f;
    capMauF3F4(d, f, vaoForm(1));
    capCong(d, f, vaoForm(1));
    capMauF3F4(d, f, raMang(2));
    capCong(d, f, raMang(2));
    EXPECT_EQ(lvtest::truongKhac(d, 1, 2), "");
}

} // namespace
