// The profile computation on a small route: list cleaning, the station
// table, the design line with its vertical curves, the datum breakpoints, the
// curve band, the ditches and the manholes.
#include <cmath>

#include "cdata.h"
#include "cdocdata.h"
#include "httracdocthongso.h"
#include "nentracdoc.h"
#include "text/format.h"

using lv::Str;
using lvtest::NenTracDoc;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

class TinhToanTd : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
    }

    struct Dinh {
        float x, y, R;
    };
    void dinh(std::initializer_list<Dinh> ds) {
        CData& d = layCData();
        d.sodinhtk = 0;
        for (const Dinh& p : ds) {
            ++d.sodinhtk;
            d.lytrinhtk[z(d.sodinhtk)] = p.x;
            d.caodotk[z(d.sodinhtk)] = p.y;
            d.bankinhdcdung[z(d.sodinhtk)] = p.R;
        }
    }

    httracdocthongso tinh() {
        httracdocthongso td;
        td.laytucdata(layCData());
        td.tinhtoantd();
        return td;
    }

    static float tai(const DanhSachTracDoc& ds, float x) {
        for (int i = 1; i <= ds.so; ++i)
            if (ds.x[z(i)] == x) return ds.y[z(i)];
        return NAN;
    }
};

TEST_F(TinhToanTd, VerticalCurveOf3000BetweenTwoAndMinusOnePercent) {
    const httracdocthongso td = tinh();
    const CData& d = layCData();
    EXPECT_FLOAT_EQ(d.tiepcudcdung[2], 45.0f);

    // The grade line by tangent points: the crest starts at 55.
    ASSERT_EQ(td.dsdinhtiepdau.so, 4);
    const float tx[] = {0, 0, 55, 145, 200};
    const float ty[] = {0, 100, 101.1f, 101.55f, 101};
    const int tk[] = {0, 0, 2, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(td.dsdinhtiepdau.x[z(i)], tx[i]) << i;
        EXPECT_NEAR(td.dsdinhtiepdau.y[z(i)], ty[i], 1e-4) << i;
        EXPECT_EQ(td.dsdinhtiepdau.kieu[z(i)], tk[i]) << i;
    }

    // Curve points every 5 m out to the tangent points; the vertex 0.3375 below.
    EXPECT_NEAR(tai(td.dsthietke, 100), 102 - 0.3375f, 1e-4);
    for (float x = 60; x <= 140; x += 5) EXPECT_FALSE(std::isnan(tai(td.dsthietke, x))) << x;
    EXPECT_TRUE(std::isnan(tai(td.dsthietke, 57.5f)));
    // On the parabola: 20 m past the start, 0.02 * 20 - 20^2 / 6000 above it.
    EXPECT_NEAR(tai(td.dsthietke, 75), 101.1f + 0.4f - 400.0f / 6000.0f, 1e-4);
    for (int i = 1; i < td.dsthietke.so; ++i) EXPECT_LE(td.dsthietke.x[z(i)], td.dsthietke.x[z(i + 1)]);

    // Station design levels through the curve; the stations in the curve read it.
    const CDocData& doc = layCDocData();
    EXPECT_EQ(doc.caodothietke[1], Str("100.000"));
    EXPECT_EQ(doc.caodothietke[3].toUtf8(), "101.662");
    EXPECT_EQ(doc.caodothietke[5], Str("101.000"));

    // Datum breakpoints without marks: the origin and 10000 m past the end.
    ASSERT_EQ(d.sodanhsachgop, 2);
    EXPECT_FLOAT_EQ(d.danhsachgop_x[1], -10);
    EXPECT_FLOAT_EQ(d.danhsachgop_y[1], 90);
    EXPECT_FLOAT_EQ(d.danhsachgop_x[2], 10200);
    EXPECT_FLOAT_EQ(d.danhsachgop_y[2], 90);
}

TEST_F(TinhToanTd, GradePointListsAreCleanedBeforeUse) {
    // Deleted neighbours go; of three equal chainages the last stays; a
    // radius of 0.005 gives no tangent points but a sampled curve.
    dinh({{-300, 5, 0}, {-250, 6, 0}, {0, 100, 0}, {100, 101, 0}, {100, 102, 0}, {100, 103, 0.005f}, {200, 101, 0}});
    const httracdocthongso td = tinh();
    const CData& d = layCData();
    ASSERT_EQ(d.sodinhtk, 3);
    EXPECT_FLOAT_EQ(d.caodotk[2], 103);
    EXPECT_FLOAT_EQ(d.bankinhdcdung[2], 0.005f);
    EXPECT_EQ(td.dsdinhtiepdau.so, 3);
    // Two tangent points and the vertex twice, as the grade point sampled.
    EXPECT_EQ(td.dsthietke.so, 6);

    // Equal grades with a radius: T = 0, everything on the grade point.
    dinh({{0, 100, 0}, {100, 101, 500}, {200, 102, 0}});
    const httracdocthongso td2 = tinh();
    EXPECT_FLOAT_EQ(layCData().tiepcudcdung[2], 0);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(td2.dsthietke.x[z(i)], 100) << i;
        EXPECT_FLOAT_EQ(td2.dsthietke.y[z(i)], 101) << i;
    }
}

TEST_F(TinhToanTd, StationTableTakesNaturalLevelsAndProfilePoints) {
    CDocData& doc = layCDocData();
    CData& d = layCData();
    // No row at offset 0: level 1000 and the message.
    doc.tunhien[2] = Str("-5 \t1\r\n5 \t2\r\n7 \t3");
    // A design offset of 2.5 takes the level there; with the switch, the centre.
    doc.lechtam[4] = Str("2.5");
    // A profile natural point on station 5's chainage replaces it; one 0.04 m
    // from station 1 does too; one 0.05 m away stays beside it.
    d.sodiemtntd = 3;
    d.lytrinhtntd[1] = 200;
    d.caodotntd[1] = 110;
    d.tencoctntd[1] = Str("P");
    d.lytrinhtntd[2] = 0.04f;
    d.caodotntd[2] = 99;
    d.tencoctntd[2] = Str("Q");
    d.lytrinhtntd[3] = -250;

    // The count the project file takes is the table's, counted with nothing
    // told or changed: the deleted point still waits in the list.
    EXPECT_EQ(httracdocthongso::soCocTracDoc(d, doc), 5);
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(d.sodiemtntd, 3);
    EXPECT_EQ(d.sococtd, 0);

    tinh();
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0], Str("Tại Km0+50  không thể tính được cao độ tự nhiên trên trắc dọc. Cần xem lại"));
    EXPECT_EQ(d.sodiemtntd, 2);
    ASSERT_EQ(d.sococtd, 5);
    EXPECT_FLOAT_EQ(d.lytrinhcoctd[1], 0.04f);
    EXPECT_EQ(d.tencoctd[1], Str("Q"));
    EXPECT_FLOAT_EQ(d.caodotntaicoc[2], 1000);
    EXPECT_FLOAT_EQ(d.caodotntaicoc[4], 103.5f);
    EXPECT_EQ(d.tencoctd[5], Str("P"));
    EXPECT_FLOAT_EQ(d.caodotntaicoc[5], 110);

    d.tnvetaitim = 1;
    ui_.clear();
    tinh();
    EXPECT_FLOAT_EQ(d.caodotntaicoc[4], 103);
}

TEST_F(TinhToanTd, DatumMarksSplitTheDesignLine) {
    CData& d = layCData();
    d.somucsosanh = 1;
    d.lytrinhmss[1] = 120;
    d.caodomss[1] = 95;
    const httracdocthongso td = tinh();
    ASSERT_EQ(d.sodanhsachgop, 3);
    EXPECT_FLOAT_EQ(d.danhsachgop_x[2], 120);
    EXPECT_FLOAT_EQ(d.danhsachgop_y[2], 95);
    // The breakpoint carries a point on each drawn line.
    EXPECT_FALSE(std::isnan(tai(td.dsthietke, 120)));
    EXPECT_NEAR(tai(td.dsthietkemss, 120), 102 - 0.2f, 1e-4);
    EXPECT_NEAR(tai(td.dstunhienmss, 120), 102.4f, 1e-4);
}

TEST_F(TinhToanTd, CurvesDitchesAndManholesAreTidiedAndCarriedIntoStations) {
    CData& d = layCData();
    CDocData& doc = layCDocData();
    auto cong = [&d](int k, float m, const char* goc) {
        d.dc_lytrinhphangiac[z(k)] = m;
        d.dc_bankinh[z(k)] = 200;
        d.dc_goc[z(k)] = Str(goc);
        d.dc_lchuyentiep[z(k)] = 0;
        d.dc_lnoisieucao[z(k)] = 40;
        d.dc_morong[z(k)] = Str("0");
        d.dc_sieucao[z(k)] = Str("6");
        d.dc_matduong[z(k)] = Str("-3.5 \t2*\r\n3.5 \t2*\r\n");
        d.dc_rephai[z(k)] = 1;
        d.dc_retrai[z(k)] = 0;
        d.dc_apvaotracngang[z(k)] = 1;
    };
    // 1.0 m apart: the earlier goes; a zero angle goes.
    d.soduongcongnam = 3;
    cong(1, 99, "30");
    cong(2, 100, "30");
    cong(3, 160, "0d0'0\"");
    doc.matduong[3] = Str("-3.5 \t2*\r\n3.5 \t2*\r\n");
    // Left ditch: a run from 0 to 100, then a single point 0.04 m from 150.
    d.soranhtraitd = 3;
    const float rx[] = {0, 0, 100, 150.04f}, ry[] = {0, 98, 99, 97};
    const int rk[] = {0, 1, 0, 0};
    for (int i = 1; i <= 3; ++i) {
        d.lytrinhranhtrai[z(i)] = rx[i];
        d.caodoranhtrai[z(i)] = ry[i];
        d.kieuranhtrai[z(i)] = rk[i];
    }
    // Two manholes 0.05 m apart: the earlier goes.
    d.sohoga = 2;
    d.hoga_so1[1] = 60;
    d.tenhoga[1] = Str("H1");
    d.hoga_so1[2] = 60.05f;
    d.tenhoga[2] = Str("H2");

    const httracdocthongso td = tinh();
    ASSERT_EQ(d.soduongcongnam, 1);
    EXPECT_FLOAT_EQ(d.dc_lytrinhphangiac[1], 100);
    EXPECT_EQ(d.dc_apvaotracngang[1], 0);
    // Band: route start, curve start and end, route end.
    ASSERT_EQ(td.dsduongcongnam.so, 4);
    EXPECT_EQ(td.dsduongcongnam.kieu[2], 2);
    EXPECT_NEAR(td.dsduongcongnam.x[2], 100 - 52.36f, 1e-2);
    // The station at 100 lies on the curve, fully superelevated.
    EXPECT_EQ(doc.thuocdcnam[3], 1);
    EXPECT_EQ(doc.matduong[3], Str("-3.500 \t-6.000*\r\n3.500 \t6.000*\r\n"));
    EXPECT_EQ(doc.iletrai[3], Str("-6.000"));
    EXPECT_EQ(doc.thuocdcnam[1], 0);
    // A second run changes only the curve fields.
    doc.matduong[3] = Str("-3.5 \t2*\r\n3.5 \t2*\r\n");
    tinh();
    EXPECT_EQ(doc.matduong[3], Str("-3.5 \t2*\r\n3.5 \t2*\r\n"));
    EXPECT_EQ(doc.idoctrai[3], Str("-6.000"));

    // Ditch levels: on the run at 50, at the lone point 0.04 m away at 150.
    EXPECT_EQ(doc.ranhtrai_caododay[2], Str("98.500"));
    EXPECT_EQ(doc.ranhtrai_caododay[4], Str("97.000"));
    EXPECT_TRUE(doc.ranhtrai_caododay[5].isEmpty());
    ASSERT_EQ(d.sohoga, 1);
    EXPECT_EQ(d.tenhoga[1], Str("H2"));
}

} // namespace
