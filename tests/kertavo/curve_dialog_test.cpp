// The horizontal-curve dialog run with scripted answers: the elements shown,
// the angle and pavement normalisation, the group check boxes, the apply box
// checks, the speed list and the design-table button.
#include <gtest/gtest.h>

#include "dlgsuaduongcongnamtd.h"
#include "headless.h"

namespace kertavo {
namespace {

using namespace lvtest;

class CurveDialog : public lvtest::Headless {};

TEST_F(CurveDialog, AngleTextsAreNormalised) {
    // Minutes and seconds are padded to two digits and a fraction of a second is cut. A lone
    // number after the d becomes seconds, and a text without a d, or with nothing after it,
    // becomes zero.
    const struct {
        const char* in;
        const char* out;
        int right;
    } cases[] = {
        {"30d5'9", "30d05'09\"", 1}, {"-30D5'9", "-30d05'09\"", 0},   {"30.5", "0d00'00\"", 1},
        {"30d15", "30d00'15\"", 1},  {"12d30'15.5", "12d30'15\"", 1}, {"5d", "0d00'00\"", 1},
    };
    for (const auto& c : cases) {
        // Both flags are outputs and start at -1, a value neither may keep. They must come out
        // opposite, and a zero angle counts as a right turn.
        int phai = -1, trai = -1;
        EXPECT_EQ(dlgsuaduongcongnamtd::chuanHoaGoc(Str(c.in), phai, trai), Str(c.out)) << c.in;
        EXPECT_EQ(phai, c.right) << c.in;
        EXPECT_EQ(trai, 1 - c.right) << c.in;
    }
}

TEST_F(CurveDialog, CircularCurveElementsAndMainPoints) {
    const dlgsuaduongcongnamtd d;
    float P, T, K2, ND, TD, TC, NC;
    // With radius 100 and a right angle, T is 100 * tan 45 = 100 and K2 is half the arc, 100 * pi
    // / 4 = 78.54. The station 500 is the middle of the arc, so TD is 500 - 78.54 and TC is 500 +
    // 78.54. With both lengths 0 and a widening of 1.0, ND and NC still lie 5 beyond the arc ends.
    d.tinhcacthongsoduongcong(500, 100, Str("90d00'00\""), 0, 0, Str("1.0"), P, T, K2, ND, TD, TC, NC);
    EXPECT_NEAR(P, 41.42f, 0.01f);
    EXPECT_NEAR(T, 100.0f, 0.01f);
    EXPECT_NEAR(K2, 78.54f, 0.01f);
    EXPECT_NEAR(TD, 421.46f, 0.01f);
    EXPECT_NEAR(TC, 578.54f, 0.01f);
    EXPECT_NEAR(ND, 416.46f, 0.01f);
    EXPECT_NEAR(NC, 583.54f, 0.01f);
    // Only the fifth argument changes. Half of its 40 goes outside each arc end, so ND is 421.46 -
    // 20 = 401.46 and NC is 578.54 + 20 = 598.54.
    d.tinhcacthongsoduongcong(500, 100, Str("90d00'00\""), 0, 40, Str("1.0"), P, T, K2, ND, TD, TC, NC);
    EXPECT_NEAR(ND, 401.46f, 0.01f);
    EXPECT_NEAR(NC, 598.54f, 0.01f);
    // The part before the plus counts thousands: 2 * 1000 + 150.5. Without a plus the text is the
    // plain number.
    EXPECT_FLOAT_EQ(d.laytoadotustring(Str("2+150.5")), 2150.5f);
    EXPECT_FLOAT_EQ(d.laytoadotustring(Str("150.5")), 150.5f);
}

TEST_F(CurveDialog, FieldsRecomputeAsTheyAreLeft) {
    dlgsuaduongcongnamtd d;
    d.lytrinhphangiac = Str("0+500");
    d.bankinh = 100;
    d.gocduongcong = Str("90d00'00\"");
    d.morong = Str("1.0");
    Str tangent, kind;
    int transition = -1;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            // This is read before any typing, so the 100 comes from the computation made on
            // opening.
            tangent = dr.text(1035);
            dr.type(1025, Str("-90d0'0"));
            dr.type(1026, Str("50"));
            // A field's handler runs when the focus leaves it. Moving on from box 1026 is what
            // fills box 1037 with 50 and checks 19050, so both reads must come after this line.
            dr.focus(1037);
            transition = dr.checked(19050);
            kind = dr.text(1037);
            dr.ok();
        },
        169);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(tangent, Str("100"));
    EXPECT_EQ(d.gocduongcong, Str("-90d00'00\""));
    EXPECT_EQ(d.retrai, 1);
    EXPECT_EQ(d.rephai, 0);
    EXPECT_EQ(transition, 1);
    EXPECT_EQ(kind, Str("50"));
    EXPECT_FLOAT_EQ(d.lnoisieucao, 50);
    EXPECT_EQ(d.duongcongchuyentiep, 1);
    // With transitions the main points move apart from the arc ends.
    EXPECT_LT(d.lytrinhnoidau, d.lytrinhtiepdau);
    EXPECT_GT(d.lytrinhnoicuoi, d.lytrinhtiepcuoi);
}

TEST_F(CurveDialog, ZeroRadiusClearsTransitionBeforeComputing) {
    dlgsuaduongcongnamtd d;
    // These fields start out non-zero or non-empty, so the cleared values checked below must come
    // from the radius of 0 and not from the constructor.
    d.bankinh = 50;
    d.lchuyentiep = 50;
    d.lnoisieucao = 50;
    d.morong = Str("1.0");
    d.gocduongcong = Str("30d00'00\"");
    ui.answerDialog(
        [](DialogDriver& dr) {
            dr.type(1024, Str("0"));
            dr.ok();
        },
        169);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_FLOAT_EQ(d.lchuyentiep, 0);
    EXPECT_FLOAT_EQ(d.lnoisieucao, 0);
    EXPECT_TRUE(d.morong.isEmpty());
    EXPECT_FLOAT_EQ(d.phancu, 0);
}

TEST_F(CurveDialog, TurnAndGroupBoxesActAsChoices) {
    dlgsuaduongcongnamtd d;
    d.gocduongcong = Str("30d05'09\"");
    ui.answerDialog(
        [](DialogDriver& dr) {
            dr.click(19047).click(19047); // left turn twice: one minus
            // These three clicks each act on a different choice. Where a neighbour is checked it
            // must go to 0 as the clicked one goes to 1: morongchibung against morongcalungvabung,
            // and dongxemoocty against dongxecon.
            dr.click(19059);
            dr.click(19056);
            dr.click(19049);
            dr.ok();
        },
        169);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.gocduongcong, Str("-30d05'09\""));
    EXPECT_EQ(d.retrai, 1);
    EXPECT_EQ(d.morongchibung, 1);
    EXPECT_EQ(d.morongcalungvabung, 0);
    EXPECT_EQ(d.dongxemoocty, 1);
    EXPECT_EQ(d.dongxecon, 0);
    EXPECT_EQ(d.duongcongtron, 1);

    // The opposite direction needs its own dialog: a right turn takes the minus off an angle that
    // starts out negative.
    dlgsuaduongcongnamtd r;
    r.gocduongcong = Str("-30d05'09\"");
    ui.answerDialog([](DialogDriver& dr) { dr.click(19048).ok(); }, 169);
    ASSERT_EQ(r.DoModal(), IdOk);
    EXPECT_EQ(r.gocduongcong, Str("30d05'09\""));
    EXPECT_EQ(r.rephai, 1);
}

TEST_F(CurveDialog, PavementRowsNormalisedAndMarkChecked) {
    // Each number gets three decimals and the pair is joined by a space and a tab. The star stays
    // attached to the second number.
    EXPECT_EQ(dlgsuaduongcongnamtd::chuanHoaMatDuong(Str("-3.5\t2*\r\n3.5\t2*\r\n")),
              Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n"));
    // A last row without a line break is dropped.
    EXPECT_EQ(dlgsuaduongcongnamtd::chuanHoaMatDuong(Str("-3.5 2*\r\n3.5 2*")), Str("-3.500 \t2.000*\r\n"));

    dlgsuaduongcongnamtd d;
    ui.answerDialog(
        [](DialogDriver& dr) {
            // The rows are typed with the positive offset first and stored with the negative one
            // first, so they are sorted as well as reformatted. No row carries a star, which
            // brings up the message, yet OK still ends the dialog.
            dr.type(1074, Str("3.5 2\r\n-3.5 2\r\n"));
            dr.ok();
        },
        169);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(d.chuoimatduong, Str("-3.500 \t2.000\r\n3.500 \t2.000\r\n"));
    EXPECT_EQ(shown(), std::vector<std::string>{"Chưa đánh đấu mặt đường ?\nVí dụ :\n-3.5 \t3*\n3.5 \t3*"});
}

TEST_F(CurveDialog, ApplyBoxChecks) {
    const std::string R = "Khi bạn thiết kế siêu cao thì bạn phải thiết kế luôn đoạn nối siêu cao !\nNhập đoạn nối "
                          "siêu cao ???";
    // The texts w and i and the length Lsc are loaded into the dialog before it opens. The field
    // stays is the apply flag expected after OK, and an empty message means that none may appear.
    struct Case {
        const char* w;
        const char* i;
        float Lsc;
        int stays;
        std::string message;
    };
    // A superelevation without its run-off length is refused, while a widening alone is accepted
    // with a warning. The last row shows that a widening of 0.1 is accepted silently.
    const Case cases[] = {
        {"", "", 0, 0, "Chưa nhập thiết kế mở rộng w và siêu cao i (%) ?"},
        {"", "4", 0, 0, R},
        {"1.0", "", 0, 1,
         "Cảnh báo cho bạn\nBạn chỉ thiết kế mở rộng, không thiết kế siêu cao\nChương trình sẽ áp mở rộng các cho "
         "cắt ngang đã thiết kế cho đường cong này ?"},
        {"1.0", "4", 40, 1,
         "Cảnh báo cho bạn\nBạn đã nhập thông số mở rộng và siêu cao\nChương trình sẽ áp mở rộng và siêu cao cho các "
         "cắt ngang đã thiết kế cho đường cong này ?"},
        {"0.1", "", 0, 1, ""},
    };
    for (const Case& c : cases) {
        // Shown messages pile up across dialogs, so the list is emptied before each case is
        // compared.
        ui.clear();
        dlgsuaduongcongnamtd d;
        d.morong = Str(c.w);
        d.sieucao = Str(c.i);
        d.lnoisieucao = c.Lsc;
        ui.answerDialog([](DialogDriver& dr) { dr.click(19051).ok(); }, 169);
        // Even a refused case returns IdOk. The refusal shows only in the cleared flag and the
        // message, not in the dialog staying open.
        ASSERT_EQ(d.DoModal(), IdOk);
        EXPECT_EQ(d.apmorongsieucao, c.stays) << c.w << "/" << c.i;
        // No message has to become an empty list. A list holding one empty string would never
        // equal what shown() returns.
        const std::vector<std::string> want =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(shown(), want) << c.w << "/" << c.i;
    }
}

TEST_F(CurveDialog, SpeedListAndStandardButton) {
    dlgsuaduongcongnamtd d;
    d.bankinh = 160;
    d.solanxe = 3;
    int sel = -2;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            sel = dr.dialog().control(19053)->curSel();
            // The lookup behind button 1075 uses the speed now selected, so this choice has to
            // come first. It then works with 60 km/h, radius 160 and three lanes, the same input
            // as a row in the curve table tests.
            dr.select(19053, 3); // 60 km/h
            dr.click(1075);
            dr.ok();
        },
        169);
    // Setting the speed after the script is registered still works, because the script runs only
    // inside DoModal. The list therefore opens at position 4.
    d.vantocthietke = 80;
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_EQ(sel, 4);
    EXPECT_EQ(d.vantocthietke, 60);
    EXPECT_EQ(d.sieucao, Str("6"));
    EXPECT_FLOAT_EQ(d.lchuyentiep, 72);
    EXPECT_FLOAT_EQ(d.lnoisieucao, 72);
    EXPECT_EQ(d.morong, Str("0.9"));

    dlgsuaduongcongnamtd odd;
    // A speed of 50 is not in the list, so nothing is selected. The variable still holds 4 from
    // the run above, so a script that did not run would fail the check.
    odd.vantocthietke = 50;
    ui.answerDialog([&](DialogDriver& dr) {
        sel = dr.dialog().control(19053)->curSel();
        dr.cancel();
    });
    EXPECT_EQ(odd.DoModal(), IdCancel);
    EXPECT_EQ(sel, -1);
}

TEST_F(CurveDialog, ReadOnlyFieldsAndPreviousPavement) {
    dlgsuaduongcongnamtd d;
    // The text is already in normal form, so normalising it on OK leaves it unchanged and it can
    // be compared directly after the copy made by button 1076.
    d.matduongtruoc = Str("-4.000 \t2.000*\r\n4.000 \t2.000*\r\n");
    bool disabled = false;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            disabled = !dr.dialog().control(1034)->isEnabled() && !dr.dialog().control(1062)->isEnabled();
            dr.click(1076);
            dr.ok();
        },
        169);
    ASSERT_EQ(d.DoModal(), IdOk);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(d.chuoimatduong, d.matduongtruoc);
}

TEST_F(CurveDialog, NotANumberKeepsItOpen) {
    dlgsuaduongcongnamtd d;
    bool open = false;
    ui.answerDialog(
        [&](DialogDriver& dr) {
            dr.type(1033, Str("abc"));
            dr.ok();
            // This has to be read between ok and cancel, because cancel ends the dialog in any
            // case.
            open = !dr.ended();
            dr.cancel();
        },
        169);
    EXPECT_EQ(d.DoModal(), IdCancel);
    EXPECT_TRUE(open);
    EXPECT_EQ(shown(), std::vector<std::string>{"Please enter an integer."});

    // A number field whose handler runs on leaving it keeps the text typed;
    // OK refuses it, stays open and puts the focus there. The widening and
    // superelevation used to be taken as 0 without a word.
    const struct {
        int id;
        const char* text;
    } fields[] = {{1024, "abc"}, {1026, "1e39"}, {1027, "1,5"}, {1028, "abc"}, {1037, "x"}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.id);
        dlgsuaduongcongnamtd r;
        // Known starting values let the checks after the cancel show that a refused text never
        // reached the fields.
        r.bankinh = 75;
        r.morong = Str("0.6");
        r.sieucao = Str("4");
        bool open = false;
        int focus = 0;
        Str kept;
        // The integer message from the first part of this test, or the one from the previous
        // field, is still listed and would spoil the comparison.
        ui.clear();
        ui.answerDialog(
            [&](DialogDriver& dr) {
                dr.type(f.id, Str(f.text)).ok();
                open = !dr.ended();
                focus = dr.dialog().focusedId();
                kept = dr.text(f.id);
                dr.cancel();
            },
            169);
        EXPECT_EQ(r.DoModal(), IdCancel);
        EXPECT_TRUE(open);
        EXPECT_EQ(focus, f.id);
        EXPECT_EQ(kept, Str(f.text));
        // Exactly one message is allowed, so leaving the field may not complain in addition to OK.
        EXPECT_EQ(shown(), std::vector<std::string>{"Please enter a number."});
        EXPECT_FLOAT_EQ(r.bankinh, 75);
        EXPECT_EQ(r.morong, Str("0.6"));
        EXPECT_EQ(r.sieucao, Str("4"));
    }

    // Blank widening and superelevation stay blank.
    dlgsuaduongcongnamtd b;
    // Both start filled, so the empty results come from the blanks typed. Unlike "abc", an empty
    // text in these two boxes passes OK without a message.
    b.morong = Str("0.6");
    b.sieucao = Str("4");
    ui.clear();
    ui.answerDialog([](DialogDriver& dr) { dr.type(1027, Str("")).type(1028, Str("")).ok(); }, 169);
    EXPECT_EQ(b.DoModal(), IdOk);
    EXPECT_TRUE(b.morong.isEmpty());
    EXPECT_TRUE(b.sieucao.isEmpty());
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kertavo
