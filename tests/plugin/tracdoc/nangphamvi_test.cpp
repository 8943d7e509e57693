// Raising and lowering the profile over a chainage range: ntntd, nddstn,
// nddsdd with the two-value form, then the silent redraw.
#include <algorithm>
#include <string>
#include <vector>

#include "cdata.h"
#include "nentracdoc.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

class NangPhamVi : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
        ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
        ui_.clear();
    }

    // Answers the form with a range line and an amount; checks its presets.
    void phamVi(const std::string& dong, const char* nang, const char* tieuDe = nullptr) {
        ui_.answerDialog(
            [dong, nang, tieuDe](lv::ui::DialogDriver& d) {
                EXPECT_EQ(d.text(1023).toUtf8(), "0+000.00   0+000.00");
                EXPECT_EQ(d.text(1101).toUtf8(), "+0");
                EXPECT_EQ(d.text(1022).toUtf8(), "Töø Lyù Trình      Ñeán Lyù Trình");
                EXPECT_EQ(d.text(1025).toUtf8(), "Leân +/xuoáng -");
                if (tieuDe) {
                    EXPECT_EQ(d.text(1021).toUtf8(), tieuDe);
                }
                d.type(1023, Str(dong.c_str()));
                d.type(1101, Str(nang));
                d.ok();
            },
            148);
    }

    // Level of the grade point at a chainage; NaN when there is none.
    static float caoDoTk(float c) {
        const CData& d = layCData();
        for (int i = 1; i <= d.sodinhtk; ++i)
            if (d.lytrinhtk[z(i)] == c) return d.caodotk[z(i)];
        return std::numeric_limits<float>::quiet_NaN();
    }

    size_t danhDau() { return cac<Hatch>(Str(u"LVRDEXOA")).size(); }
};

// Grade points from 1099.9 to 1300.1 m; each case gives the range line, the
// amount and which of them move (the kilometre table at its default).
TEST_F(NangPhamVi, GradePointsInTheRangeMoveBothEndsIncluded) {
    const float x[] = {1099.9f, 1100, 1200, 1300, 1300.1f};
    struct Ca {
        std::string dong;
        const char* nang;
        float doi;
        bool nang5[5];
    };
    const Ca cac[] = {
        {"1+100   1+300", "+0.5", 0.5f, {false, true, true, true, false}},
        {"1100 1300", "-1", -1, {false, true, true, true, false}},
        // Fourteen leading blanks are passed over, a fifteenth empties the
        // from-text: the range runs from 0 to the line's first chainage.
        {std::string(14, ' ') + "1100 1300", "2", 2, {false, true, true, true, false}},
        {std::string(15, ' ') + "1100 1300", "2", 2, {true, true, false, false, false}},
        // No blank: all of it is the to-chainage.
        {"1+300", "+0.25", 0.25f, {true, true, true, true, false}},
        {"1300 1100", "+1", 1, {false, false, false, false, false}},
        {"1100 1300", "x", 0, {false, false, false, false, false}},
    };
    for (const Ca& ca : cac) {
        CData& d = layCData();
        d.sodinhtk = 5;
        for (int i = 1; i <= 5; ++i) {
            d.lytrinhtk[z(i)] = x[i - 1];
            d.caodotk[z(i)] = 100;
            d.bankinhdcdung[z(i)] = 0;
        }
        phamVi(ca.dong, ca.nang, "NAÂNG CAO ÑOÄ ÑÖÔØNG ÑOÛ SO VÔÙI ÑÖÔØNG ÑOÛ ÑAÕ COÙ");
        ASSERT_EQ(lenh("nddsdd"), Status::Ok) << ca.dong;
        ASSERT_EQ(d.sodinhtk, 5) << ca.dong;
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(caoDoTk(x[i]), ca.nang5[i] ? 100 + ca.doi : 100) << ca.dong << " at " << x[i];
    }
}

TEST_F(NangPhamVi, GradePointsAtTheNaturalLevelOfEachStationInTheRange) {
    CData& d = layCData();
    ASSERT_EQ(d.sococtd, 5);
    // The table of the last computation is used as it stands.
    d.caodotntaicoc[3] = 1000;
    phamVi("40 160", "+1", "NAÂNG CAO ÑOÄ ÑÖÔØNG ÑOÛ SO VÔÙI Ñ_TN");
    ASSERT_EQ(lenh("nddstn"), Status::Ok);
    // Three new points, radius 0; the one at 100 replaces the vertex there.
    ASSERT_EQ(d.sodinhtk, 5);
    const float x[] = {0, 50, 100, 150, 200}, y[] = {100, 102, 1001, 104, 101};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(d.lytrinhtk[z(i)], x[i - 1]);
        EXPECT_FLOAT_EQ(d.caodotk[z(i)], y[i - 1]);
        EXPECT_FLOAT_EQ(d.bankinhdcdung[z(i)], 0);
    }

    // An empty table adds nothing, and the profile is drawn again.
    d.sococtd = 0;
    phamVi("0 200", "+1");
    ASSERT_EQ(lenh("nddstn"), Status::Ok);
    EXPECT_EQ(d.sodinhtk, 5);
    EXPECT_EQ(d.sococtd, 5);

    // A range that would overrun the grade points adds none of them.
    d.sodinhtk = 747;
    phamVi("0 200", "+1");
    ASSERT_EQ(lenh("nddstn"), Status::Ok);
    EXPECT_EQ(d.sodinhtk, 747);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].toUtf8().find("750"), std::string::npos);
}

TEST_F(NangPhamVi, NaturalGroundAndCrossSectionsRaisedAfterTheWarning) {
    CDocData& doc = layCDocData();
    CData& d = layCData();
    doc.lytrinhm[4] = Str("100.001");
    d.sodiemtntd = 2;
    d.lytrinhtntd[1] = 60;
    d.caodotntd[1] = 99;
    d.lytrinhtntd[2] = 100.5f;
    d.caodotntd[2] = 99;
    const std::vector<Str> truoc(doc.tunhien.begin(), doc.tunhien.begin() + 6);

    // Cancel in the warning: nothing changes and the markers an edit left stay.
    ASSERT_EQ(lenh("sco", {"*cancel*"}), Status::Ok);
    const size_t dau = danhDau();
    ASSERT_GT(dau, 0u);
    phamVi("0+050 0+100", "+0.5", "NAÂNG CAO ÑOÄ TÖÏ NHIEÂN");
    ui_.answerMessage(lv::ui::IdCancel);
    ASSERT_EQ(lenh("ntntd"), Status::Ok);
    EXPECT_EQ(danhDau(), dau);
    EXPECT_FLOAT_EQ(d.caodotntd[1], 99);
    EXPECT_EQ(doc.tunhien[2], truoc[2]);

    ui_.clear();
    phamVi("0+050 0+100", "+0.5");
    ASSERT_EQ(lenh("ntntd"), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].toUtf8(),
              "CẢNH BÁO NGUY HIỂM\nCác cao độ trong từng cắt ngang sẽ thay đổi theo\nXem xét kỹ ?");
    EXPECT_EQ(danhDau(), 0u);
    EXPECT_FLOAT_EQ(d.caodotntd[1], 99.5f);
    EXPECT_FLOAT_EQ(d.caodotntd[2], 99);
    // Stations at 50 and 100 raised; the one 1 mm beyond the range is not.
    const htF3F4nhapsuatracngang matcat;
    EXPECT_EQ(doc.tunhien[1], truoc[1]);
    EXPECT_EQ(doc.tunhien[2], matcat.nangcaodochuoi(truoc[2], 0.5f));
    EXPECT_EQ(doc.tunhien[3], matcat.nangcaodochuoi(truoc[3], 0.5f));
    EXPECT_EQ(doc.tunhien[4], truoc[4]);
    EXPECT_NE(doc.tunhien[3].toUtf8().find("102.500"), std::string::npos) << doc.tunhien[3].toUtf8();
    // The profile's natural line follows the ground lines.
    int tai50 = 0;
    for (int j = 1; j <= d.sococtd; ++j)
        if (d.lytrinhcoctd[z(j)] == 50) {
            ++tai50;
            EXPECT_FLOAT_EQ(d.caodotntaicoc[z(j)], 101.5f);
        }
    EXPECT_EQ(tai50, 1);
}

} // namespace
