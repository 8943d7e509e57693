// The bottom points of the left and right ditches added, edited and deleted
// on the drawn profile: rt, srt, xrt, rp, srp, xrp with the ditch form.
#include <string>
#include <vector>

#include "cdata.h"
#include "nentracdoc.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// The small route drawn at (0, 0): chainage c at X = c + 10, level v at
// Y = (v - 90) * 10.
class Ranh : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
        ui_.clear();
    }

    // Answers the ditch form: checks the proposed line, types another, sets
    // the continue box when asked, OK.
    void tra(const char* deNghi, const char* go, int tiepTuc = -1) {
        ui_.answerDialog(
            [deNghi, go, tiepTuc](lv::ui::DialogDriver& d) {
                EXPECT_EQ(d.text(1023).toUtf8(), std::string(deNghi));
                EXPECT_EQ(d.text(1021).toUtf8(), "Nhaäp Lyù Trình Vaø Cao Ñoä Raõnh");
                EXPECT_EQ(d.text(1022).toUtf8(), "Lyù Trình    Cao Ñoä");
                if (go) d.type(1023, Str(go));
                if (tiepTuc >= 0) d.check(19009, tiepTuc);
                d.ok();
            },
            145);
    }
    void huy() {
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.cancel(); }, 145);
    }
    size_t danhDau() { return cac<Hatch>(Str(u"LVRDEXOA")).size(); }
    CData& d() { return layCData(); }
};

TEST_F(Ranh, PointsCreatedFromThePickAndSortedByTheRedraw) {
    // The pick proposes its chainage and level; a kilometre text is counted
    // through the kilometre table.
    tra("50.000     98.000", "1+250.5 97");
    ASSERT_EQ(lenh("rt", {"60,80"}), Status::Ok);
    tra("20.000     97.000", nullptr, 0);
    ASSERT_EQ(lenh("rt", {"30,70"}), Status::Ok);
    ASSERT_EQ(d().soranhtraitd, 2);
    EXPECT_FLOAT_EQ(d().lytrinhranhtrai[1], 20);
    EXPECT_FLOAT_EQ(d().caodoranhtrai[1], 97);
    // A cleared box ends a ditch run at the point.
    EXPECT_EQ(d().kieuranhtrai[1], 0);
    EXPECT_FLOAT_EQ(d().lytrinhranhtrai[2], 1250.5f);
    EXPECT_EQ(d().kieuranhtrai[2], 1);
    EXPECT_EQ(d().soranhphaitd, 0);

    // Cancel, or a line that does not read, adds nothing.
    huy();
    ASSERT_EQ(lenh("rp", {"60,80"}), Status::Ok);
    tra("50.000     98.000", "x");
    ASSERT_EQ(lenh("rp", {"60,80"}), Status::Ok);
    EXPECT_EQ(d().soranhphaitd, 0);
    tra("50.000     98.000", nullptr);
    ASSERT_EQ(lenh("rp", {"60,80"}), Status::Ok);
    ASSERT_EQ(d().soranhphaitd, 1);
    EXPECT_FLOAT_EQ(d().caodoranhphai[1], 98);
    EXPECT_EQ(d().soranhtraitd, 2);
}

TEST_F(Ranh, EmptySideMarksNothingAndChangesNothing) {
    for (const char* lenhSua : {"srp", "xrp", "srt", "xrt"}) {
        ASSERT_EQ(lenh(lenhSua, {"60,80"}), Status::Ok) << lenhSua;
        EXPECT_EQ(danhDau(), 0u) << lenhSua;
    }
    EXPECT_TRUE(ui_.dialogs().empty());
    const std::string dong = host().commandLine().text().toUtf8();
    EXPECT_NE(dong.find("Chọn vị trí rãnh phải trên trắc dọc để sửa :  "), std::string::npos);
    EXPECT_NE(dong.find("Chọn vị trí rãnh trái trên trắc dọc để xóa :  "), std::string::npos);
}

TEST_F(Ranh, TwoPointsInTheWindowLowerIndexFirst) {
    // Entered as the record holds them, unsorted: 101 before 100.
    d().soranhphaitd = 2;
    d().lytrinhranhphai[1] = 101;
    d().caodoranhphai[1] = 96;
    d().kieuranhphai[1] = 1;
    d().lytrinhranhphai[2] = 100;
    d().caodoranhphai[2] = 95;
    d().kieuranhphai[2] = 0;

    // The edit offers 101 first, after Cancel 100, with its continue flag.
    huy();
    ui_.answerDialog(
        [](lv::ui::DialogDriver& dr) {
            EXPECT_EQ(dr.text(1023).toUtf8(), "100.000     95.000");
            EXPECT_EQ(dr.checked(19009), 0);
            dr.type(1023, Str("100 95.5"));
            dr.ok();
        },
        145);
    ASSERT_EQ(lenh("srp", {"110.5,0"}), Status::Ok);
    EXPECT_EQ(ui_.dialogs().size(), 2u);
    EXPECT_EQ(danhDau(), 0u);
    ASSERT_EQ(d().soranhphaitd, 2);
    EXPECT_FLOAT_EQ(d().caodoranhphai[1], 95.5f);
    EXPECT_FLOAT_EQ(d().caodoranhphai[2], 96);

    // Markers on both points; the delete takes the lower index only, at once.
    ui_.clear();
    ASSERT_EQ(lenh("xrp", {"110.5,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    ASSERT_EQ(d().soranhphaitd, 1);
    EXPECT_FLOAT_EQ(d().lytrinhranhphai[1], 101);
    // A pick exactly 3 units away matches nothing and leaves the marker.
    ASSERT_EQ(lenh("xrp", {"114,0"}), Status::Ok);
    EXPECT_EQ(d().soranhphaitd, 1);
    EXPECT_EQ(danhDau(), 1u);
}

// A side that holds its 149 points refuses the 150th with a box naming the
// side, and keeps its points; the other side still takes one.
TEST_F(Ranh, FullSideRefusesAPointAndNamesTheSide) {
    struct Ben {
        const char* lenh;
        int CData::*so;
        const char* hop;
    };
    const Ben bang[] = {
        {"rt", &CData::soranhtraitd, "Rãnh trái đã đủ 149 điểm: không thêm được điểm mới."},
        {"rp", &CData::soranhphaitd, "Rãnh phải đã đủ 149 điểm: không thêm được điểm mới."},
    };
    for (const Ben& b : bang) {
        d().soranhtraitd = d().soranhphaitd = 0;
        d().*b.so = 149;
        ui_.clear();
        tra("50.000     98.000", nullptr);
        ASSERT_EQ(lenh(b.lenh, {"60,80"}), Status::Ok) << b.lenh;
        ASSERT_EQ(ui_.messages().size(), 1u) << b.lenh;
        EXPECT_EQ(ui_.messages()[0].toUtf8(), b.hop);
        EXPECT_EQ(d().*b.so, 149) << b.lenh;
    }
    // The right side full, the left one empty: rt adds its point.
    ui_.clear();
    tra("50.000     98.000", nullptr);
    ASSERT_EQ(lenh("rt", {"60,80"}), Status::Ok);
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(d().soranhtraitd, 1);
}

// The continue box rewrites the form's texts in the plug-in's wording.
TEST_F(Ranh, ContinueBoxTellsTheLastPointOfTheDitch) {
    Str dauTien, luuY, cot, sauLai;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& dr) {
            EXPECT_EQ(dr.text(1024).toUtf8(), "Coøn thieát keá raõnh tieáp theo");
            dr.check(19009, 0);
            dauTien = dr.text(1021);
            luuY = dr.text(1024);
            cot = dr.text(1022);
            dr.click(19009);
            sauLai = dr.text(1021);
            dr.cancel();
        },
        145);
    ASSERT_EQ(lenh("rt", {"60,80"}), Status::Ok);
    EXPECT_EQ(dauTien.toUtf8(), "Löu yù : Ñaây laø ñieåm cuoái cuûa raõnh");
    EXPECT_EQ(luuY, dauTien);
    EXPECT_EQ(cot.toUtf8(), "Lyù trình       Cao ñoä");
    EXPECT_EQ(sauLai.toUtf8(), "Nhaäp lyù trình vaø cao ñoä raõnh");
    EXPECT_EQ(d().soranhtraitd, 0);
}

} // namespace
