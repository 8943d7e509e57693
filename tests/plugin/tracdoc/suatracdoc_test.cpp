// Editing the drawn profile by picks: natural-ground points, grade points,
// vertical curves and datum marks, with the prompt and the markers.
#include "cdata.h"
#include "httracdocthongso.h"
#include "nentracdoc.h"
#include "tracdoc/hthotroluachon1o.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

// The small route drawn at (0, 0): scales 1:1000 and 1:100, origin chainage
// -10 and datum 90, so chainage c stands at X = c + 10 and level v at
// Y = (v - 90) * 10.
class SuaTracDoc : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
        ui_.clear();
    }

    // Answers the next prompt: checks the proposed line, types another, OK.
    void tra(const char* deNghi, const char* go) {
        ui_.answerDialog(
            [deNghi, go](lv::ui::DialogDriver& d) {
                EXPECT_EQ(d.text(1023).toUtf8(), std::string(deNghi));
                if (go) d.type(1023, Str(go));
                d.ok();
            },
            133);
    }
    void huy() {
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.cancel(); }, 133);
    }

    size_t danhDau() { return cac<Hatch>(Str(u"LVRDEXOA")).size(); }
    CData& d() { return layCData(); }
};

TEST_F(SuaTracDoc, GradePointsAddedEditedAndDeletedByPick) {
    // dd on the chainage of a grade point: the new point replaces it.
    ASSERT_EQ(lenh("dd", {"110,130"}), Status::Ok);
    ASSERT_EQ(d().sodinhtk, 3);
    EXPECT_FLOAT_EQ(d().lytrinhtk[2], 100);
    EXPECT_FLOAT_EQ(d().caodotk[2], 103);
    EXPECT_FLOAT_EQ(d().bankinhdcdung[2], 0);

    // lvrd proposes the pick and takes a chainage typed in kilometres.
    tra("160.000     115.000", "0+150 101.5");
    ASSERT_EQ(lenh("lvrd", {"170,250"}), Status::Ok);
    ASSERT_EQ(d().sodinhtk, 4);
    EXPECT_FLOAT_EQ(d().lytrinhtk[3], 150);
    EXPECT_FLOAT_EQ(d().caodotk[3], 101.5f);

    // sdd: a pick exactly 3 units away matches nothing: no prompt, no redraw,
    // the markers stay.
    ui_.clear();
    ASSERT_EQ(lenh("sdd", {"163,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    EXPECT_EQ(danhDau(), 4u);
    // At 2.9 units the point is offered; Cancel changes nothing.
    huy();
    ASSERT_EQ(lenh("sdd", {"162.9,0"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().caodotk[3], 101.5f);
    tra("150.000     101.500", "150 101.8");
    ASSERT_EQ(lenh("sdd", {"162.9,0"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().caodotk[3], 101.8f);
    EXPECT_EQ(danhDau(), 0u);

    // xdd deletes the point in the window, and redraws even without one.
    ASSERT_EQ(lenh("xdd", {"160,0"}), Status::Ok);
    ASSERT_EQ(d().sodinhtk, 3);
    EXPECT_FLOAT_EQ(d().lytrinhtk[3], 200);
    ASSERT_EQ(lenh("xdd", {"60,0"}), Status::Ok);
    EXPECT_EQ(d().sodinhtk, 3);
    EXPECT_EQ(danhDau(), 0u);

    // A cancelled pick changes nothing and leaves its markers.
    ASSERT_EQ(lenh("xdd", {"*cancel*"}), Status::Ok);
    EXPECT_EQ(d().sodinhtk, 3);
    EXPECT_EQ(danhDau(), 3u);
}

TEST_F(SuaTracDoc, VerticalCurveOnlyAtInnerPointsInsideTheLevelWindow) {
    // The first grade point is never offered, even inside the window.
    ASSERT_EQ(lenh("cd", {"10,100"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    // The vertex at (100, 102) stands at (110, 120): a pick 3 units below misses.
    ASSERT_EQ(lenh("cd", {"110,117"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    tra("3000.0", "1500");
    ASSERT_EQ(lenh("cd", {"110,118"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().bankinhdcdung[2], 1500);
    EXPECT_FLOAT_EQ(d().tiepcudcdung[2], 22.5f);
    // An emptied line removes the curve.
    tra("1500.0", "");
    ASSERT_EQ(lenh("cd", {"110,121"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().bankinhdcdung[2], 0);
}

TEST_F(SuaTracDoc, NaturalGroundPointsAddedAndDeletedByPick) {
    ASSERT_EQ(lenh("ccm", {"35,105"}), Status::Ok);
    ASSERT_EQ(d().sodiemtntd, 1);
    EXPECT_FLOAT_EQ(d().lytrinhtntd[1], 25);
    EXPECT_FLOAT_EQ(d().caodotntd[1], 100.5f);
    EXPECT_EQ(d().tencoctntd[1], Str(" "));

    tra("75.000     101.000", "75 101.2 P2");
    ASSERT_EQ(lenh("cco", {"85,110"}), Status::Ok);
    ASSERT_EQ(d().sodiemtntd, 2);
    EXPECT_EQ(d().tencoctntd[2], Str("P2"));
    // An unreadable line adds nothing.
    tra("75.000     101.000", "x");
    ASSERT_EQ(lenh("cco", {"85,110"}), Status::Ok);
    EXPECT_EQ(d().sodiemtntd, 2);

    // sco offers the point in the window and stores the typed line.
    tra("75.000     101.200     P2", "76 101.3 P3");
    ASSERT_EQ(lenh("sco", {"85,0"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().lytrinhtntd[2], 76);
    EXPECT_EQ(d().tencoctntd[2], Str("P3"));

    // xco deletes the lower index of the window at once.
    ASSERT_EQ(lenh("xco", {"35,0"}), Status::Ok);
    ASSERT_EQ(d().sodiemtntd, 1);
    EXPECT_FLOAT_EQ(d().lytrinhtntd[1], 76);
}

TEST_F(SuaTracDoc, DatumMarksCreatedFromTheDatumInForce) {
    tra("120.000     90.000", "120 95");
    ASSERT_EQ(lenh("mss", {"130,0"}), Status::Ok);
    ASSERT_EQ(d().somucsosanh, 1);
    EXPECT_FLOAT_EQ(d().caodomss[1], 95);
    ASSERT_EQ(d().sodanhsachgop, 3);

    // The mark's marker and the origin's; a pick on the origin edits nothing.
    ui_.clear();
    ASSERT_EQ(lenh("smss", {"0,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    EXPECT_EQ(danhDau(), 2u);
    tra("120.000     95.000", "120 96");
    ASSERT_EQ(lenh("smss", {"131,0"}), Status::Ok);
    EXPECT_FLOAT_EQ(d().caodomss[1], 96);

    // xmss without a match keeps the markers; with one it deletes and redraws.
    ASSERT_EQ(lenh("xmss", {"60,0"}), Status::Ok);
    EXPECT_EQ(d().somucsosanh, 1);
    EXPECT_EQ(danhDau(), 2u);
    ASSERT_EQ(lenh("xmss", {"129,0"}), Status::Ok);
    EXPECT_EQ(d().somucsosanh, 0);
    EXPECT_EQ(danhDau(), 0u);
}

// A pick on the natural line at a station with no natural-ground point of its
// own: sco opens that station's cross-section form, xco asks before deleting
// the station and deletes it on OK.
TEST_F(SuaTracDoc, StationAtThePickOpenedAndDeletedFromTheProfile) {
    ui_.clear();
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.cancel(); }, 130);
    ASSERT_EQ(lenh("sco", {"61,0"}), Status::Ok);
    ASSERT_EQ(ui_.dialogs(), std::vector<int>{130});
    EXPECT_EQ(layCDocData().sotracngang, 5);

    // Cancel keeps the station; OK deletes the one at 0+50 only.
    ui_.clear();
    ui_.answerMessage(lv::ui::IdCancel);
    ASSERT_EQ(lenh("xco", {"61,0"}), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].toUtf8(), "CAN XEM LAI\nMat cat ngang tai KM0+50  se bi xoa ?");
    EXPECT_EQ(layCDocData().sotracngang, 5);
    ui_.answerMessage(lv::ui::IdOk);
    ASSERT_EQ(lenh("xco", {"61,0"}), Status::Ok);
    ASSERT_EQ(layCDocData().sotracngang, 4);
    EXPECT_EQ(layCDocData().lytrinhm[2], Str("100"));

    // A pick between stations opens and deletes nothing.
    ui_.clear();
    ASSERT_EQ(lenh("sco", {"45,0"}), Status::Ok);
    ASSERT_EQ(lenh("xco", {"45,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(layCDocData().sotracngang, 4);
}

} // namespace
