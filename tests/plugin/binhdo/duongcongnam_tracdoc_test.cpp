// tcn, scn, xcn: the route's horizontal curves added, edited and deleted by
// picking their bisector chainages on the drawn profile sheet.
#include "nenbinhdo.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

// The fixture answers dialogs by this id, and the marker test rules it out by the same number.
constexpr int kDlgCong = 179;

// The small route's profile drawn at (0, 0) with origin chainage -10 at scale
// 1:1000, so chainage c stands at X = c + 10.
class DuongCongTracDoc : public NenBinhDo {
protected:
    void SetUp() override {
        NenBinhDo::SetUp();
        hoSoMau();
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
        // Drops the record of dialog 131 raised by td, so the tests that compare ui_.dialogs() and
        // ui_.messages() see just their own commands.
        ui_.clear();
    }
    CData& d() { return layCData(); }
    // Curves at the chainages, each turning 20 degrees with R = 300.
    void cacCong(std::initializer_list<float> lytrinh) {
        // The list counts from 1: the count is raised first and then used as the index. For {100,
        // 150} entries 1 and 2 are filled and named D1 and D2, and entry 0 is not touched.
        d().soduongcongnam = 0;
        for (float c : lytrinh) {
            const auto i = static_cast<size_t>(++d().soduongcongnam);
            d().dc_lytrinhphangiac[i] = c;
            d().dc_bankinh[i] = 300;
            d().dc_goc[i] = Str("20d00'00\"");
            d().dc_ten[i] = Str("D") + Str(std::to_string(i).c_str());
        }
    }
    // Answers the curve dialog: checks the chainage it shows, types the steps, OK or Cancel.
    void hopThoai(const char* lytrinh, std::vector<std::pair<int, const char*>> go, bool dongY = true) {
        // The answer runs later, inside lenh, so everything is captured by value. Calls made
        // before one command are used up in order, one for each dialog.
        ui_.answerDialog(
            [=](lv::ui::DialogDriver& dl) {
                EXPECT_EQ(dl.text(1060).toUtf8(), std::string(lytrinh));
                for (const auto& [id, text] : go) dl.type(id, Str(text));
                if (dongY) dl.ok();
                else dl.cancel();
            },
            kDlgCong);
    }
    size_t danhDau() { return cac<Hatch>(Str(u"LVRDEXOA")).size(); }
};

TEST_F(DuongCongTracDoc, AddProposesThePickedChainageAndKeepsTheDefaults) {
    layCDocData().dcnam_macdinh1 = 80;
    layCDocData().dcnam_matduong = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    hopThoai("100.000", {{1024, "300"}, {1025, "20d"}, {1061, "D1"}, {1033, "4"}});
    // X 110 is chainage 110 - 10 = 100, which the dialog must propose as 100.000; the 57 in Y
    // plays no part.
    ASSERT_EQ(lenh("tcn", {"110,57"}), Status::Ok);
    ASSERT_EQ(d().soduongcongnam, 1);
    EXPECT_FLOAT_EQ(d().dc_lytrinhphangiac[1], 100);
    EXPECT_FLOAT_EQ(d().dc_bankinh[1], 300);
    EXPECT_EQ(d().dc_ten[1], Str("D1"));
    EXPECT_EQ(d().dc_matduong[1], Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n"));
    // A new record holds 1 in this field, so the 0 shows that adding the curve wrote it.
    EXPECT_EQ(d().dc_apvaotracngang[1], 0);
    EXPECT_EQ(layCDocData().dcnam_macdinh1, 80);
    // The 4 typed into control 1033 is kept as a default for later curves, while the 80 set above
    // stays because nothing typed changes it.
    EXPECT_EQ(layCDocData().dcnam_macdinh2, 4);
}

TEST_F(DuongCongTracDoc, AddedChainageTextsZeroAnglesAndCancel) {
    // Expected count and chainage after each run: "1+250" is 1 x 1000 + 250 = 1250. The last two
    // cases end with no curve, so their chainage of 0 is not compared.
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> go;
        bool dongY;
        int soCong;
        float lytrinh;
    } cases[] = {
        {"kilometre and metres", {{1060, "1+250"}, {1024, "300"}, {1025, "20d"}}, true, 1, 1250},
        {"the preset zero angle is dropped by the redraw", {{1024, "300"}}, true, 0, 0},
        {"cancelled", {{1024, "300"}, {1025, "20d"}}, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The record lives through the whole loop, so the curve left by the case before has to be
        // taken out of the count.
        d().soduongcongnam = 0;
        hopThoai("100.000", k.go, k.dongY);
        ASSERT_EQ(lenh("tcn", {"110,0"}), Status::Ok);
        ASSERT_EQ(d().soduongcongnam, k.soCong);
        if (k.soCong) {
            EXPECT_FLOAT_EQ(d().dc_lytrinhphangiac[1], k.lytrinh);
        }
    }
}

TEST_F(DuongCongTracDoc, AddedNextToAnotherCurveOnlyOneRemains) {
    // The new curve at 100 stands 0.8 from the one at 100.8. Keeping all would give three; a count
    // of 2 with 150 still second means one of the close pair went, and the checks hold whichever
    // stays.
    cacCong({100.8f, 150});
    hopThoai("100.000", {{1024, "200"}, {1025, "10d"}});
    ASSERT_EQ(lenh("tcn", {"110,0"}), Status::Ok);
    ASSERT_EQ(d().soduongcongnam, 2);
    EXPECT_FLOAT_EQ(d().dc_lytrinhphangiac[2], 150);
}

TEST_F(DuongCongTracDoc, AddToAFullListIsRefused) {
    // With entry 0 unused, this is the highest count the list takes. The refusal comes as one
    // message before any dialog opens, and the command still returns Ok.
    d().soduongcongnam = CData::kSoDuongCong - 1;
    ASSERT_EQ(lenh("tcn", {"110,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(d().soduongcongnam, CData::kSoDuongCong - 1);
}

TEST_F(DuongCongTracDoc, EditOffersTheCurvesInTheWindowInIndexOrder) {
    cacCong({100, 101.5f, 150});
    // The first offered is cancelled, the second changed.
    hopThoai("100.000", {}, false);
    hopThoai("101.500", {{1024, "450"}});
    // X 111 is chainage 101, so the curves at 100 and 101.5 are 1 and 0.5 away. The one at 100 is
    // offered first although it is farther, since the index decides and not the distance.
    ASSERT_EQ(lenh("scn", {"111,500"}), Status::Ok);
    EXPECT_EQ(ui_.dialogs(), (std::vector<int>{kDlgCong, kDlgCong})) << "the redraws ask nothing";
    EXPECT_FLOAT_EQ(d().dc_bankinh[1], 300);
    EXPECT_FLOAT_EQ(d().dc_bankinh[2], 450);
    EXPECT_FLOAT_EQ(d().dc_bankinh[3], 300);
}

TEST_F(DuongCongTracDoc, MarkersAndTheStrictWindow) {
    cacCong({100, 150});
    // 3 units from the bisector is outside: no dialog, no second redraw.
    ASSERT_EQ(lenh("scn", {"113,0"}), Status::Ok);
    EXPECT_EQ(danhDau(), 2u) << "one marker per curve, kept after the pick";
    for (int id : ui_.dialogs()) EXPECT_NE(id, kDlgCong);
    ASSERT_EQ(lenh("xcn", {"113,0"}), Status::Ok);
    EXPECT_EQ(d().soduongcongnam, 2);
    EXPECT_EQ(danhDau(), 0u) << "xcn redraws even without a match";
    // An Escape at the prompt leaves the markers.
    ASSERT_EQ(lenh("xcn", {"*cancel*"}), Status::Ok);
    // Two markers again after none: they are drawn before the prompt, so a cancelled pick finds
    // them already in place.
    EXPECT_EQ(danhDau(), 2u);
}

TEST_F(DuongCongTracDoc, DeleteRemovesOnlyTheLowerIndex) {
    cacCong({100, 101.5f, 150});
    // The pick at chainage 101 has two curves in reach and takes entry 1 alone. The later entries
    // move down one place and keep their names, so D2 now stands at index 1.
    ASSERT_EQ(lenh("xcn", {"111,-40"}), Status::Ok);
    ASSERT_EQ(d().soduongcongnam, 2);
    EXPECT_FLOAT_EQ(d().dc_lytrinhphangiac[1], 101.5f);
    EXPECT_EQ(d().dc_ten[1], Str("D2"));
    EXPECT_FLOAT_EQ(d().dc_lytrinhphangiac[2], 150);
    ASSERT_EQ(lenh("xcn", {"111.5,0"}), Status::Ok);
    // Chainage 150 has moved to entry 1 by now, so this also shows that the list stays usable
    // after two shifts.
    ASSERT_EQ(lenh("xcn", {"160,0"}), Status::Ok);
    EXPECT_EQ(d().soduongcongnam, 0);
}

} // namespace
