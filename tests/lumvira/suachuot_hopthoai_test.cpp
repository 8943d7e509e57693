// Mouse actions that open a dialog: horizontal curves, texts, structure
// markers and ditch points on the profile; curves and texts on the plan.
// Each dialog is checked for what it shows and what it writes back.
#include <gtest/gtest.h>

#include <string>

#include "dlgsuaduongcongnamtd.h"
#include "suachuot/toado.h"
#include "suachuot_fixture.h"
#include "taotexttd.h"
#include "text/format.h"

using lv::Str;
using namespace lv::ui;

namespace {

// Callbacks use this to read members of the concrete dialog class that the driver's text interface
// does not expose. A dialog of another class makes the cast give null, and the throw keeps the
// callers from reading members through it.
template <class T>
T& hopThoai(DialogDriver& dlg) {
    auto* p = dynamic_cast<T*>(&dlg.dialog());
    if (!p) throw std::runtime_error("unexpected dialog");
    return *p;
}

} // namespace

// Creation starts from the document's defaults and a blank angle. Editing walks the curves near
// the click one dialog at a time until one is accepted.
TEST_F(SuaChuot, HorizontalCurvesCreatedAndEditedOnTheProfile) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.gocxtd = 0.5f; // a click at 1234 is chainage 1234.5
    // The two defaults reach the dialog as vantocthietke and solanxe, so 80 and 4 must come back
    // out of it below.
    d.dcnam_macdinh1 = 80;
    d.dcnam_macdinh2 = 4;
    d.dcnam_matduong = Str("3.5 2\r\n");
    // Taken once the setup is complete, so the comparison after Ctrl+Z covers the one created
    // curve and nothing else.
    const auto truoc = lvtest::luu(d);

    Str lytrinh, goc, matduong;
    int vantoc = 0, solan = 0;
    // The answer is queued before the script runs, because the click opens the dialog while chay
    // is still executing. Values are copied out to locals here and compared once the script has
    // ended.
    backend.answerDialog([&](DialogDriver& dlg) {
        auto& h = hopThoai<kertavo::dlgsuaduongcongnamtd>(dlg);
        lytrinh = dlg.text(1060);
        goc = dlg.text(1025);
        vantoc = h.vantocthietke;
        solan = h.solanxe;
        matduong = h.matduongtruoc;
        dlg.type(1061, Str("Đ1")).type(1024, Str("300")).type(1025, Str("12d30'00\"")).ok();
    });
    ASSERT_EQ(chay("command 32953\nmouse click left 1234 50\n"), 0) << err;
    EXPECT_EQ(lytrinh, Str("1234.500"));
    EXPECT_EQ(goc, Str("00d00'00\""));
    EXPECT_EQ(vantoc, 80);
    EXPECT_EQ(solan, 4);
    EXPECT_EQ(matduong, Str("3.5 2\r\n"));
    // The lists count from 1, so the first curve lies at index 1 and the count is also the index
    // of the last entry.
    ASSERT_EQ(d.soduongcongnam, 1);
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[1], 1234.5f);
    EXPECT_EQ(d.dc_ten[1], Str("Đ1"));
    EXPECT_EQ(d.dc_goc[1], Str("12d30'00\""));
    EXPECT_FLOAT_EQ(d.dc_bankinh[1], 300.0f);
    ASSERT_EQ(chay("key Ctrl+Z\n"), 0) << err;
    EXPECT_EQ(lvtest::luu(d), truoc);

    // Two curves in the window: cancelling the first offers the second.
    d.soduongcongnam = 2;
    d.dc_lytrinhphangiac[1] = 1234.5f;
    d.dc_ten[1] = Str("Đ1");
    d.dc_goc[1] = Str("12d30'00\"");
    // The click at 1236 is chainage 1236.5, which is 2 m from the curve at 1234.5 and 3.5 m from
    // this one at 1240.
    const size_t n = 2;
    d.dc_lytrinhphangiac[n] = 1240.0f;
    d.dc_ten[n] = Str("Đ2");
    d.dc_bankinh[n] = 250.0f;
    d.dc_goc[n] = Str("25d30'00\"");
    std::vector<Str> offered;
    // Dialog answers are used in the order they were queued: this one cancels the first curve
    // offered, the next one accepts the second.
    backend.answerDialog([&](DialogDriver& dlg) {
        offered.push_back(dlg.text(1060));
        dlg.cancel();
    });
    backend.answerDialog([&](DialogDriver& dlg) {
        offered.push_back(dlg.text(1060));
        EXPECT_EQ(dlg.text(1061), Str("Đ2"));
        EXPECT_EQ(dlg.text(1025), Str("25d30'00\""));
        // Only the name is typed. Radius and angle must survive the trip through their boxes
        // unchanged, which the checks on 250 and 25d30'00" confirm.
        dlg.type(1061, Str("Đ2b")).ok();
    });
    ASSERT_EQ(chay("command 32954\nmouse click left 1236 50\n"), 0) << err;
    EXPECT_EQ(offered, (std::vector<Str>{Str("1234.500"), Str("1240.000")}));
    EXPECT_EQ(d.dc_ten[1], Str("Đ1"));
    EXPECT_EQ(d.dc_ten[2], Str("Đ2b"));
    EXPECT_FLOAT_EQ(d.dc_bankinh[2], 250.0f);
    EXPECT_EQ(d.dc_goc[2], Str("25d30'00\""));
}

// A new text takes its size from the profile font, while an edited one brings its own size, weight
// and slant into the dialog.
TEST_F(SuaChuot, ProfileTextsKeepTheirAngleFontAndPlace) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.gocxtd = 0.5f;
    d.fontchutd.lfHeight = -20;
    d.fontchutd.lfWeight = 400;
    lv::setFaceName(d.fontchutd, u"Arial");

    Str x;
    backend.answerDialog([&](DialogDriver& dlg) {
        x = dlg.text(1060);
        EXPECT_EQ(hopThoai<kertavo::taotexttd>(dlg).phongchu, d.fontchutd);
        // The angle is stored in tenths of a degree with the fraction of the typed degrees
        // dropped: 45.7 becomes 45 and is kept as 450, not 457.
        dlg.type(1062, Str("Cầu Rạch Miễu")).type(1024, Str("45.7")).ok();
    });
    ASSERT_EQ(chay("command 32964\nmouse click left 1234 50\n"), 0) << err;
    // Creation shows the chainage with six decimals, while the edit dialog further down shows
    // three.
    EXPECT_EQ(x, Str("1234.500000"));
    ASSERT_EQ(d.sochutd, 1);
    EXPECT_FLOAT_EQ(d.chutd_x[1], 1234.5f);
    // The click's height of 50 units is 5 m, at a tenth of a metre a unit.
    EXPECT_FLOAT_EQ(d.chutd_y[1], 5.0f);
    EXPECT_EQ(d.chutd_goc[1], 450);
    EXPECT_EQ(d.chutd_noidung[1], Str("Cầu Rạch Miễu"));
    EXPECT_EQ(d.chutd_cao[1], -20);

    // Editing shows the profile font with the text's own size and style.
    d.chutd_cao[1] = -30;
    // Weight, slant and size now all differ from the profile font's, so the values seen in the
    // dialog tell which source they came from.
    d.chutd_dam[1] = 700;
    d.chutd_nghieng[1] = 1;
    lv::LogFont shown{};
    backend.answerDialog([&](DialogDriver& dlg) {
        x = dlg.text(1060);
        // The stored 450 is shown as whole degrees, and accepting the box untouched must give 450
        // again.
        EXPECT_EQ(dlg.text(1024), Str("45"));
        shown = hopThoai<kertavo::taotexttd>(dlg).phongchu;
        dlg.type(1062, Str("Cầu B")).ok();
    });
    ASSERT_EQ(chay("command 32965\nmouse click left 1234 50\n"), 0) << err;
    EXPECT_EQ(x, Str("1234.500"));
    EXPECT_EQ(shown.lfHeight, -30);
    EXPECT_EQ(shown.lfWeight, 700);
    EXPECT_EQ(shown.lfItalic, 1);
    EXPECT_EQ(lv::faceName(shown), u"Arial");
    EXPECT_EQ(d.chutd_noidung[1], Str("Cầu B"));
    EXPECT_EQ(d.chutd_goc[1], 450);
    EXPECT_EQ(d.chutd_cao[1], -30);
}

// Markers and ditch points share the click conversion but use different dialogs: a marker has a
// box for each value, a ditch point one row holding chainage and elevation.
TEST_F(SuaChuot, StructureMarkersAndDitchPointsByMouse) {
    sheet(0, 1, 0);
    matbang();
    ClumviraDoc& d = doc();
    d.gocxtd = 0.5f;
    Str lytrinh;
    backend.answerDialog([&](DialogDriver& dlg) {
        lytrinh = dlg.text(1060);
        dlg.type(1067, Str("Cống D1500")).ok();
    });
    ASSERT_EQ(chay("command 32973\nmouse click left 1234 50\n"), 0) << err;
    // Two decimals on creation, against three when the same marker is edited.
    EXPECT_EQ(lytrinh, Str("1234.50"));
    ASSERT_EQ(d.socongtrinh, 1);
    EXPECT_FLOAT_EQ(d.ct_lytrinh[1], 1234.5f);
    EXPECT_FLOAT_EQ(d.ct_caodo[1], 5.0f);
    EXPECT_EQ(d.ct_congtrinh[1], 1);
    EXPECT_EQ(d.ct_chutren[1], Str("Cống D1500"));
    backend.answerDialog([&](DialogDriver& dlg) {
        lytrinh = dlg.text(1060);
        EXPECT_EQ(dlg.text(1067), Str("Cống D1500"));
        // Box 1069 is the lower text and check 1065 the water level flag. The chainage is left
        // alone and must still be 1234.5 after its text is read back.
        dlg.type(1069, Str("Km1+234.5")).check(1065, 1).ok();
    });
    ASSERT_EQ(chay("command 32974\nmouse click left 1234 50\n"), 0) << err;
    EXPECT_EQ(lytrinh, Str("1234.500"));
    EXPECT_EQ(d.ct_chuduoi[1], Str("Km1+234.5"));
    EXPECT_EQ(d.ct_caodomatnuoc[1], 1);
    EXPECT_FLOAT_EQ(d.ct_lytrinh[1], 1234.5f);

    // Ditch points: created through dialog 145 with the click's chainage and elevation.
    d.gocxtd = 0.0f;
    Str hang, tieude, cot;
    // Starts at -1, so a callback that never ran cannot pass for an unticked or a ticked box.
    int tieptuc = -1;
    backend.answerDialog([&](DialogDriver& dlg) {
        hang = dlg.text(1023);
        tieude = dlg.text(1021);
        cot = dlg.text(1022);
        tieptuc = dlg.checked(19009);
        dlg.ok();
    });
    ASSERT_EQ(chay("command 33158\nmouse click left 100 30\n"), 0) << err;
    EXPECT_EQ(hang, Str("100.000     3.000"));
    EXPECT_EQ(tieude, Str("Nhập Lý Trình Và Cao Độ Rãnh"));
    EXPECT_EQ(cot, Str("Lý Trình    Cao Độ"));
    // The tick is on by default and is stored with the point, which is why kieuranhtrai is 1
    // below.
    EXPECT_EQ(tieptuc, 1);
    ASSERT_EQ(d.soranhtraitd, 1);
    EXPECT_FLOAT_EQ(d.lytrinhranhtrai[1], 100.0f);
    EXPECT_FLOAT_EQ(d.caodoranhtrai[1], 3.0f);
    EXPECT_EQ(d.kieuranhtrai[1], 1);
    // This command adds to the left ditch only; the right list has to stay empty.
    EXPECT_EQ(d.soranhphaitd, 0);

    // Editing: a row that is no chainage and elevation is refused in its
    // box and the dialog stays open; cancelled, it leaves that point and
    // offers the next.
    d.soranhphaitd = 2;
    d.lytrinhranhphai[1] = 100.0f, d.caodoranhphai[1] = 3.0f, d.kieuranhphai[1] = 1;
    d.lytrinhranhphai[2] = 104.0f, d.caodoranhphai[2] = 2.8f, d.kieuranhphai[2] = 1;
    // The refused row raises a message box, so its answer has to be waiting before the dialog's OK
    // is pressed.
    backend.answerMessage(IdOk);
    backend.answerDialog([&](DialogDriver& dlg) {
        dlg.type(1023, Str("rãnh")).ok();
        EXPECT_FALSE(dlg.ended());
        // After the refusal the dialog is still open, so the same callback has to close it.
        dlg.cancel();
    });
    backend.answerDialog([&](DialogDriver& dlg) {
        hang = dlg.text(1023);
        // Both columns are replaced in one row, and clearing the tick turns kieuranhphai from 1 to
        // 0.
        dlg.type(1023, Str("104.5     2.5")).check(19009, 0).ok();
    });
    ASSERT_EQ(chay("command 33165\nmouse click left 102 30\n"), 0) << err;
    EXPECT_EQ(backend.messages().back(),
              Str("\"rãnh\" không phải là lý trình.\nLý trình gõ km+m hoặc số mét, dấu thập phân là dấu chấm hoặc "
                  "dấu phẩy: 1+250.5 hoặc 1250,5."));
    EXPECT_EQ(hang, Str("104.000     2.800"));
    EXPECT_FLOAT_EQ(d.lytrinhranhphai[1], 100.0f);
    EXPECT_FLOAT_EQ(d.caodoranhphai[1], 3.0f);
    EXPECT_FLOAT_EQ(d.lytrinhranhphai[2], 104.5f);
    EXPECT_FLOAT_EQ(d.caodoranhphai[2], 2.5f);
    EXPECT_EQ(d.kieuranhphai[2], 0);
    // The left point must not be touched by an edit of the right ditch.
    EXPECT_EQ(d.kieuranhtrai[1], 1);
}

// On the plan, box 1060 holds the point's y and box 1028 its x, the reverse of the order in which
// a click gives them.
TEST_F(SuaChuot, PlanTextsSwapTheirFieldsAndTakeTheProfileFont) {
    sheet(0, 0, 1);
    matbang();
    ClumviraDoc& d = doc();
    // The two fonts get different heights so that the one shown in the dialog and the one stored
    // with the text can be told apart.
    d.fontbinhdo.lfHeight = -50;
    d.fontchutd.lfHeight = -20;
    d.fontchutd.lfWeight = 700;
    view().invalidate();
    view().update();
    Str ox, oy;
    lv::LogFont shown{};
    backend.answerDialog([&](DialogDriver& dlg) {
        ox = dlg.text(1060);
        oy = dlg.text(1028);
        shown = hopThoai<kertavo::taotexttd>(dlg).phongchu;
        dlg.type(1062, Str("Hà Nội")).ok();
    });
    ASSERT_EQ(chay("command 33233\nmouse click left 20 35\n"), 0) << err;
    EXPECT_EQ(ox, Str("35.000000"));
    // Compared as a number, so the decimals shown in this box are left open.
    EXPECT_EQ(oy.toDouble(), 20.0);
    EXPECT_EQ(shown.lfHeight, -50);
    ASSERT_EQ(d.sochubd, 1);
    EXPECT_FLOAT_EQ(d.chubd_x[1], 20.0f);
    EXPECT_FLOAT_EQ(d.chubd_y[1], 35.0f);
    EXPECT_EQ(d.chubd_noidung[1], Str("Hà Nội"));
    // The dialog showed the plan font at -50, yet the text is stored with the profile font's
    // height -20 and weight 700.
    EXPECT_EQ(d.chubd_cao[1], -20);
    EXPECT_EQ(d.chubd_dam[1], 700);

    backend.answerDialog([&](DialogDriver& dlg) {
        ox = dlg.text(1060);
        // Typing 36 into box 1060 moves y from 35 to 36 and leaves x at 20; 90 degrees is stored
        // as 900.
        dlg.type(1060, Str("36")).type(1024, Str("90")).ok();
    });
    ASSERT_EQ(chay("command 33234\nmouse click left 20 35\n"), 0) << err;
    EXPECT_EQ(ox, Str("35.000"));
    EXPECT_FLOAT_EQ(d.chubd_y[1], 36.0f);
    EXPECT_FLOAT_EQ(d.chubd_x[1], 20.0f);
    EXPECT_EQ(d.chubd_goc[1], 900);
}

TEST_F(SuaChuot, PlanCurveEditedAtItsRoutePoint) {
    ClumviraDoc& d = doc();
    ASSERT_TRUE(d.onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    sheet(0, 0, 1);
    view().invalidate();
    view().update();
    // A route point with its curve, well apart from every other route point.
    int dinh = 0, cong = 0;
    // Both ends of the route are skipped. The inner break leaves only the curve loop, so the test
    // on dinh is what stops the outer one. Chainages are floats and match within 0.01.
    for (int i = 2; i < d.sodiemtuyen && !dinh; ++i)
        for (int j = 1; j <= d.soduongcongnam; ++j)
            if (std::fabs(d.dc_lytrinhphangiac[j] - d.dinh_lytrinh[i]) < 0.01f) {
                dinh = i;
                cong = j;
                break;
            }
    ASSERT_GT(dinh, 0) << "the sample has no curve on its route";
    // Scripted clicks take sheet units, so the route point is converted with the plan's own scale
    // and shift. The result serves the later clicks too.
    const int px = lumvira::xbd(d, d.tuyen_toadox[dinh]);
    const int py = lumvira::ybd(d, d.tuyen_toadoy[dinh]);
    const Str ten = d.dc_ten[cong];
    const auto truoc = lvtest::luu(d);

    Str lytrinh;
    backend.answerDialog([&](DialogDriver& dlg) {
        lytrinh = dlg.text(1060);
        EXPECT_EQ(dlg.text(1061), ten);
        dlg.type(1061, Str("ĐC sửa")).ok();
    });
    ASSERT_EQ(chay(lv::format("command 33095\nmouse click left %d %d\n", px, py).toUtf8()), 0) << err;
    EXPECT_EQ(lytrinh, lv::format("%0.3f", d.dc_lytrinhphangiac[cong]));
    EXPECT_EQ(d.dc_ten[cong], Str("ĐC sửa"));
    ASSERT_EQ(chay("key Ctrl+Z\n"), 0) << err;
    EXPECT_EQ(lvtest::luu(d), truoc);

    // Cancel changes nothing; a click away from every route point opens nothing.
    backend.answerDialog([](DialogDriver& dlg) { dlg.cancel(); });
    // The edit mode is still on from the first script, so a click alone is enough.
    ASSERT_EQ(chay(lv::format("mouse click left %d %d\n", px, py).toUtf8()), 0) << err;
    EXPECT_EQ(d.dc_ten[cong], ten);
    // Empties the dialog record, so the check below sees only what the far click opened.
    backend.clear();
    ASSERT_EQ(chay(lv::format("mouse click left %d %d\n", px + 500, py + 500).toUtf8()), 0) << err;
    EXPECT_TRUE(backend.dialogs().empty());
}
