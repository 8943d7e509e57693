// The profile sheet drawn by td, tstd and atd: the band table, the lines
// where their own labels say, a drawing others read, and the redraw in place.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "cad/dxf.h"
#include "cdata.h"
#include "dxf_audit.h"
#include "httracdocthongso.h"
#include "khelop.h"
#include "nentracdoc.h"
#include "tshethongtd.h"

using lv::Str;
using lvtest::NenTracDoc;
using namespace lv::cad;

namespace {

class VeTracDoc : public NenTracDoc {
protected:
    void SetUp() override {
        NenTracDoc::SetUp();
        hoSoMau();
    }

    void ok131() {
        ui_.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); }, 131);
    }

    std::map<std::string, int> demTheoLop() {
        std::map<std::string, int> m;
        for (ObjectId id : db().modelSpace()) {
            const Entity* e = db().peekAs<Entity>(id);
            if (e && !e->isErased()) ++m[e->layer().toUtf8() + " " + e->dxfName().toUtf8()];
        }
        return m;
    }
};

TEST_F(VeTracDoc, LinesPassThroughTheLevelsTheirLabelsState) {
    ok131();
    ASSERT_EQ(lenh("td", {"100,50"}), Status::Ok);
    const CData& d = layCData();
    EXPECT_FLOAT_EQ(d.diembatdauvetd_x, 100);
    EXPECT_FLOAT_EQ(d.diembatdauvetd_y, 50);

    // Row 13 (natural) and row 12 (design) labels stand at their chainage;
    // each names the level at which the line passes there.
    const double y0 = 50, tyleY = 1000.0 / d.tyleytd;
    auto hang = [&](int k) {
        double m = 0, tren = 0;
        for (int r = 1; r <= k; ++r) {
            tren = m;
            if (d.caodongbang[static_cast<size_t>(r)] >= 1) m += d.caodongbang[static_cast<size_t>(r)];
        }
        return y0 - (tren + m) / 2;
    };
    auto kiemTra = [&](int row, const char* lopDuong) {
        int soNhan = 0;
        for (const Text* t : cac<Text>(d.tenlayer[kLopTextThietKeTd])) {
            if (t->rotation() == 0 || std::fabs(t->alignmentPoint.y - hang(row)) > 1e-6) continue;
            ++soNhan;
            const double X = t->alignmentPoint.x;
            const double Y = y0 + (t->text.toDouble() - d.gocytd) * tyleY;
            bool qua = false;
            for (const Line* l : cac<Line>(Str(lopDuong))) {
                const Point3d& a = l->start;
                const Point3d& b = l->end;
                if (X < std::min(a.x, b.x) - 1e-6 || X > std::max(a.x, b.x) + 1e-6 || a.x == b.x) continue;
                const double y = a.y + (b.y - a.y) * (X - a.x) / (b.x - a.x);
                if (std::fabs(y - Y) < 0.051) qua = true;
            }
            EXPECT_TRUE(qua) << lopDuong << " at " << X << " level " << t->text.toUtf8();
        }
        return soNhan;
    };
    EXPECT_GE(kiemTra(13, "LVRDUONGTUNHIENTDT1"), 5);
    EXPECT_GE(kiemTra(12, "LVRTHIETKECHINHTDT1"), 5);

    // The grade row shows the crest with R and T on one line.
    bool crest = false;
    for (const Text* t : cac<Text>(d.tenlayer[kLopTextThietKeTd])) crest |= t->text == Str("R=3000.00 T=45.00");
    EXPECT_TRUE(crest);
    EXPECT_EQ(cac<Spline>(d.tenlayer[kLopKhungThietKeTd]).size(), 1u);
    EXPECT_EQ(cac<Circle>(d.tenlayer[kLopThietKePhuTd]).size(), 2u);
    // One datum label, 2 units above the table left of the origin.
    const auto ghichu = cac<Text>(d.tenlayer[kLopTextGhiChuTd]);
    int mss = 0;
    for (const Text* t : ghichu)
        if (t->text == Str("MSS: 90.00")) {
            ++mss;
            EXPECT_EQ(t->alignmentPoint, (Point3d{98, 52, 0}));
        }
    EXPECT_EQ(mss, 1);

    const std::string tep = (thuMuc() / "tracdoc.dxf").string();
    ASSERT_EQ(writeDxf(db(), Str(tep.c_str())), Status::Ok);
    if (std::getenv("LV_GIU_DXF"))
        std::filesystem::copy_file(tep, std::getenv("LV_GIU_DXF"), std::filesystem::copy_options::overwrite_existing);
    const auto kiem = lvtest::auditDxf(tep);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
}

TEST_F(VeTracDoc, RedrawReplacesTheSheetAndCancelKeepsIt) {
    ok131();
    ASSERT_EQ(lenh("td", {"0,0"}), Status::Ok);
    const auto truoc = demTheoLop();
    // atd: no dialog, no point, the same sheet in the same place.
    ASSERT_EQ(lenh("atd"), Status::Ok);
    EXPECT_EQ(demTheoLop(), truoc);
    EXPECT_EQ(ui_.pendingAnswers(), 0u);

    // A cancelled start point leaves the sheet as it was.
    ok131();
    ASSERT_EQ(lenh("td", {"*cancel*"}), Status::Ok);
    EXPECT_EQ(demTheoLop(), truoc);

    // tstd: the dialog without a start point; its values are kept.
    ui_.answerDialog(
        [](lv::ui::DialogDriver& dr) {
            dr.type(kertavo::tshethongtd::heightIdPlugIn(14), Str("0"));
            dr.type(1003, Str("500"));
            dr.ok();
        },
        131);
    ASSERT_EQ(lenh("tstd"), Status::Ok);
    EXPECT_FLOAT_EQ(layCData().tylextd, 500);
    EXPECT_EQ(layCData().caodongbang[14], 0);
    EXPECT_FLOAT_EQ(layCData().diembatdauvetd_x, 0);
    const auto sau = demTheoLop();

    // Cancel leaves the record as it was; the sheet is drawn again with it.
    ui_.answerDialog(
        [](lv::ui::DialogDriver& dr) {
            dr.type(1003, Str("2000"));
            dr.type(kertavo::tshethongtd::heightIdPlugIn(14), Str("10"));
            dr.cancel();
        },
        131);
    ASSERT_EQ(lenh("tstd"), Status::Ok);
    EXPECT_FLOAT_EQ(layCData().tylextd, 500);
    EXPECT_EQ(layCData().caodongbang[14], 0);
    EXPECT_EQ(demTheoLop(), sau);
}

TEST_F(VeTracDoc, HiddenRowsLeaveNoGap) {
    CData& d = layCData();
    for (int k = 1; k <= 18; ++k) d.caodongbang[static_cast<size_t>(k)] = k == 2 ? 0 : (k == 3 ? -4 : 10);
    httracdocthongso td;
    td.hienthongso = false;
    td.chondiembatdau = false;
    td.vetracdoc_td();
    EXPECT_FLOAT_EQ(td.daydongbang[0], 10);
    EXPECT_FLOAT_EQ(td.daydongbang[1], 10);
    EXPECT_FLOAT_EQ(td.daydongbang[2], 10);
    EXPECT_FLOAT_EQ(td.daydongbang[3], 20);
    EXPECT_FLOAT_EQ(td.daydongbang[17], 160);
    // Row numbers: 16 visible rows.
    int so = 0;
    for (const Text* t : cac<Text>(d.tenlayer[kLopTextGhiChuTd]))
        so += t->text == Str("2") || t->text == Str("3") ? 100 : 0;
    EXPECT_EQ(so, 0);
}

} // namespace

namespace {

// A ground text whose last row, the centre, has no line end (another program
// wrote it): the profile takes the centre's level from that row, as the
// section does, instead of missing it.
TEST_F(VeTracDoc, CentreInALastRowWithoutALineEndIsTheNaturalLevel) {
    layCDocData().tunhien[3] = Str("-5 \t101.000\r\n5 \t103.000\r\n0 \t102.500");
    httracdocthongso td;
    td.tinhtoantd();
    const CData& d = layCData();
    ASSERT_GE(d.sococtd, 3);
    EXPECT_FLOAT_EQ(d.lytrinhcoctd[3], 100);
    EXPECT_FLOAT_EQ(d.caodotntaicoc[3], 102.5f);
}

} // namespace
