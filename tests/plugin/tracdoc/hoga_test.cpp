// The manholes of the longitudinal culvert added, edited and deleted on the
// drawn profile (hg, shg, xhg with the manhole form), and the grade of one
// span set by keeping one mouth's level (ddhg).
#include <string>
#include <vector>

#include "cdata.h"
#include "nentracdoc.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// The small route drawn at (0, 0): chainage c at X = c + 10.
class HoGa : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
        ui_.clear();
    }

    void them(int k, float c, float rong = 1.4f) {
        CData& dd = d();
        dd.hoga_so1[z(k)] = c;
        dd.hoga_so2[z(k)] = 93;
        dd.hoga_so3[z(k)] = 100;
        dd.hoga_so4[z(k)] = 95;
        dd.hoga_so5[z(k)] = 95;
        dd.hoga_so6[z(k)] = 1;
        dd.hoga_so7[z(k)] = rong;
        dd.hoga_co1[z(k)] = 1;
        dd.hoga_co2[z(k)] = 1;
        dd.tenhoga[z(k)] = lv::format("H%d", k);
    }
    std::vector<Point2d> danhDau() {
        std::vector<Point2d> tam;
        for (const Hatch* h : cac<Hatch>(Str(u"LVRDEXOA"))) {
            Point2d c{0, 0};
            for (const Point2d& p : h->loops.at(0).points) c = {c.x + p.x / 4, c.y + p.y / 4};
            tam.push_back(c);
        }
        return tam;
    }
    CData& d() { return layCData(); }
};

TEST_F(HoGa, CreatedAtThePickWithTheTypeListAndSortedByTheRedraw) {
    auto ok = [this]() { ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.ok(); }, 180); };
    ok();
    ASSERT_EQ(lenh("hg", {"60,0"}), Status::Ok);
    ok();
    ASSERT_EQ(lenh("hg", {"160,0"}), Status::Ok);
    ui_.answerDialog(
        [](lv::ui::DialogDriver& dr) {
            // A new manhole starts from the form's own values and the pick.
            EXPECT_EQ(dr.text(19023).toUtf8(), "100");
            EXPECT_EQ(dr.text(19034).toUtf8(), "1.4");
            EXPECT_EQ(dr.text(19032).toUtf8(), "d100");
            EXPECT_EQ(dr.text(19031).toUtf8(), "1");
            EXPECT_EQ(dr.checked(19024), 1);
            EXPECT_EQ(dr.checked(19030), 1);
            dr.select(19033, 12);
            EXPECT_EQ(dr.text(19031).toUtf8(), "2");
            EXPECT_EQ(dr.text(19032).toUtf8(), "1.6m x 2.0m");
            dr.select(19033, 5);
            EXPECT_EQ(dr.text(19031).toUtf8(), "1");
            EXPECT_EQ(dr.text(19032).toUtf8(), "Coáng Þ100");
            dr.type(19029, Str("HG2")).type(19025, Str("103.5")).type(19027, Str("96.2"));
            dr.check(19030, 0);
            dr.ok();
        },
        180);
    ASSERT_EQ(lenh("hg", {"110,40"}), Status::Ok);
    EXPECT_EQ(ui_.events().back().caption.toUtf8(), "NHAP THONG SO CONG DOC");
    // Appended last, then put between the other two by the redraw.
    ASSERT_EQ(d().sohoga, 3);
    const float x[] = {50, 100, 150};
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(d().hoga_so1[z(k)], x[k - 1]);
    EXPECT_EQ(d().tenhoga[2], Str("HG2"));
    EXPECT_FLOAT_EQ(d().hoga_so3[2], 103.5f);
    EXPECT_FLOAT_EQ(d().hoga_so5[2], 96.2f);
    EXPECT_FLOAT_EQ(d().hoga_so6[2], 1);
    EXPECT_EQ(d().hoga_chuoi[2], Str("Coáng Þ100"));
    EXPECT_FLOAT_EQ(d().hoga_so7[2], 1.4f);
    EXPECT_EQ(d().hoga_co1[2], 1);
    EXPECT_EQ(d().hoga_co2[2], 0);
    EXPECT_EQ(d().hoga_chuoi[1], Str("d100"));

    // Cancel adds nothing.
    ASSERT_EQ(lenh("hg", {"130,0"}), Status::Ok);
    EXPECT_EQ(d().sohoga, 3);
}

TEST_F(HoGa, TheHundredthManholeReplacesTheNinetyNinth) {
    for (int k = 1; k <= 99; ++k) them(k, 2.0f * static_cast<float>(k));
    d().sohoga = 99;
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.ok(); }, 180);
    ASSERT_EQ(lenh("hg", {"185,0"}), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].toUtf8(), "Số lượng hố ga tối đa trong chuong trình chỉ cho 99 hố ga");
    ASSERT_EQ(d().sohoga, 99);
    bool moi = false, cu = false;
    for (int k = 1; k <= 99; ++k) {
        moi |= d().hoga_so1[z(k)] == 175;
        cu |= d().hoga_so1[z(k)] == 198;
    }
    EXPECT_TRUE(moi);
    EXPECT_FALSE(cu);
}

TEST_F(HoGa, EditAndDeleteTakeTheLowerIndexInTheWindowOnly) {
    them(1, 101);
    them(2, 100);
    d().sohoga = 2;
    // Cancel ends the edit: the other manhole is not offered.
    ui_.answerDialog(
        [](lv::ui::DialogDriver& dr) {
            EXPECT_EQ(dr.text(19023).toUtf8(), "101");
            EXPECT_EQ(dr.text(19029).toUtf8(), "H1");
            dr.cancel();
        },
        180);
    ASSERT_EQ(lenh("shg", {"110.5,0"}), Status::Ok);
    EXPECT_EQ(ui_.dialogs().size(), 1u);
    EXPECT_EQ(danhDau().size(), 2u);
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.type(19026, Str("91.25")).ok(); }, 180);
    ASSERT_EQ(lenh("shg", {"110.5,0"}), Status::Ok);
    // Sorted by the redraw: 100 first.
    EXPECT_FLOAT_EQ(d().hoga_so1[2], 101);
    EXPECT_FLOAT_EQ(d().hoga_so2[2], 91.25f);
    EXPECT_FLOAT_EQ(d().hoga_so2[1], 93);

    ui_.clear();
    ASSERT_EQ(lenh("xhg", {"110.5,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    ASSERT_EQ(d().sohoga, 1);
    EXPECT_FLOAT_EQ(d().hoga_so1[1], 101);
    EXPECT_EQ(d().tenhoga[1], Str("H1"));
    // No manhole in the window: nothing deleted.
    ASSERT_EQ(lenh("xhg", {"150,0"}), Status::Ok);
    EXPECT_EQ(d().sohoga, 1);
}

// Two manholes 21.4 m apart, 1.4 m wide: a 20 m span from the right mouth of
// the left one (95) to the left mouth of the right one (94.8).
TEST_F(HoGa, SpanGradeKeepsOneMouthAndMovesTheOther) {
    them(1, 100);
    them(2, 121.4f);
    d().hoga_so5[2] = 94.8f;
    d().sohoga = 2;

    // Button 19038 with -1.5 %: the right end 0.3 m below the left one.
    Str doc, trai, phai;
    ui_.answerDialog(
        [&](lv::ui::DialogDriver& dr) {
            doc = dr.text(19035);
            phai = dr.text(19039);
            dr.type(19035, Str("-1.5")).click(19038);
            trai = dr.text(19040);
            dr.ok();
        },
        19004);
    ASSERT_EQ(lenh("ddhg", {"120.7,500"}), Status::Ok);
    // Worked in single precision, shown with six significant digits.
    EXPECT_EQ(doc.toUtf8(), "-0.999985");
    EXPECT_EQ(phai.toUtf8(), "95");
    EXPECT_EQ(trai.toUtf8(), "94.7");
    EXPECT_FLOAT_EQ(d().hoga_so4[1], 95);
    EXPECT_FLOAT_EQ(d().hoga_so5[2], 94.7f);

    // Button 19037 keeps the left mouth of the right manhole.
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.type(19035, Str("2")).click(19037).ok(); }, 19004);
    ASSERT_EQ(lenh("ddhg", {"120.7,0"}), Status::Ok);
    EXPECT_NEAR(d().hoga_so4[1], 94.3f, 1e-5);
    EXPECT_FLOAT_EQ(d().hoga_so5[2], 94.7f);

    // A changed grade without a button leaves both levels as shown.
    ui_.answerDialog([](lv::ui::DialogDriver& dr) { dr.type(19035, Str("7")).ok(); }, 19004);
    ASSERT_EQ(lenh("ddhg", {"120.7,0"}), Status::Ok);
    EXPECT_NEAR(d().hoga_so4[1], 94.3f, 1e-5);
    EXPECT_FLOAT_EQ(d().hoga_so5[2], 94.7f);

    // The span's marker sits at mid-span in the middle of band row 8.
    ASSERT_EQ(lenh("ddhg", {"*cancel*"}), Status::Ok);
    const auto tam = danhDau();
    ASSERT_EQ(tam.size(), 1u);
    double duoi = 0, tren = 0;
    for (int r = 1; r <= 8; ++r) {
        tren = duoi;
        if (d().caodongbang[z(r)] >= 1) duoi += d().caodongbang[z(r)];
    }
    EXPECT_NEAR(tam[0].x, 120.7, 1e-4);
    EXPECT_NEAR(tam[0].y, -(tren + duoi) / 2, 1e-4);
}

TEST_F(HoGa, WithoutASpanTheGradePromptChangesNothing) {
    them(1, 100);
    d().sohoga = 1;
    ASSERT_EQ(lenh("ddhg", {"110,0"}), Status::Ok);
    EXPECT_TRUE(ui_.dialogs().empty());
    EXPECT_TRUE(danhDau().empty());
    EXPECT_NE(host().commandLine().text().toUtf8().find("Kích vào ô màu trắng trong khung để sửa độ dốc : "),
              std::string::npos);
    EXPECT_FLOAT_EQ(d().hoga_so4[1], 95);
}

} // namespace
