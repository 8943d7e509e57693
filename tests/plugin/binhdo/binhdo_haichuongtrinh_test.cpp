// The sample project's plan: every station's position drawn by bd against the
// desktop program's route table of the same file. The desktop lays the first
// leg out as a bearing from +Y in metres, the plug-in as an angle from +X in
// drawing units at the plan scale; after that rotation the two must agree.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "htbinhdothongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "lumviradoc.h"
#include "nenbinhdo.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

const char* const kMau = LV_SOURCE_DIR "/examples/sample.lvr";

class BinhDoHaiChuongTrinh : public NenBinhDo {};

TEST_F(BinhDoHaiChuongTrinh, StationsOfTheSampleStandWhereTheDesktopsRouteTablePutsThem) {
    auto desktop = std::make_unique<ClumviraDoc>();
    desktop->OnNewDocument();
    ASSERT_TRUE(desktop->onOpenDocument(Str(kMau)));
    // Near the origin the desktop's single-precision coordinates keep their millimetres.
    desktop->toadoxgoc = 0;
    desktop->toadoygoc = 0;
    desktop->tinhtoadotuyen();

    ui_.answerFile(Str(kMau));
    httracngangthongso().Openfilevemorika2014();
    CDocData& doc = layCDocData();
    ASSERT_EQ(doc.sotracngang, desktop->sotracngang);
    CData& data = layCData();
    data.tylebinhdo = 1000;
    data.toadoxgoc = 0;
    data.toadoygoc = 0;
    htbinhdothongso bd;
    bd.hienthongso = 0;
    bd.chondiembatdau = 0;
    bd.vebinhdotutntd();

    // The plug-in's position lines by their chainage text.
    std::map<std::string, Point2d> phut;
    for (Polyline* vach : sua<Polyline>(lop(kLopBdViTriCatNgang))) {
        double x = 0, y = 0;
        Str lytrinh, ten;
        int kieu = 0;
        doc.docxdatatracngang(vach, x, y, lytrinh, kieu, ten);
        phut.emplace(lytrinh.toUtf8(), Point2d{x, y});
    }
    ASSERT_FALSE(phut.empty());
    // The rotation between the two layouts: the first leg's direction in each.
    const std::string dau = (doc.lytrinhkm[1] + Str("+") + doc.lytrinhm[1]).toUtf8();
    const std::string hai = (doc.lytrinhkm[2] + Str("+") + doc.lytrinhm[2]).toUtf8();
    ASSERT_TRUE(phut.count(dau) && phut.count(hai));
    const Point2d P1 = phut[dau], P2 = phut[hai];
    const double quay = std::atan2(P2.y - P1.y, P2.x - P1.x) - std::atan2(desktop->tuyen_y[2] - desktop->tuyen_y[1],
                                                                          desktop->tuyen_x[2] - desktop->tuyen_x[1]);
    auto xoay = [&](double x, double y) {
        return Point2d{x * std::cos(quay) - y * std::sin(quay), x * std::sin(quay) + y * std::cos(quay)};
    };
    const Point2d Q1 = xoay(desktop->tuyen_x[1], desktop->tuyen_y[1]);
    // On the straight legs the two agree to the millimetre, before and past
    // the curves: both programs take a curve's half length from the same
    // formula. Inside the curves each program builds the curve by its own
    // rules, and the stations there are held to the difference those rules
    // make (measured on this sample):
    // - the circular curve (R 400, 0+300 .. 0+460): within 5 mm;
    // - the second curve's transitions (0+760 .. 0+800, 0+920 .. 0+960): both
    //   on the clothoid, the desktop's six chords through its points at L/6
    //   steps, the plug-in's 2 m chords: 16 mm, under the rise of a chord of
    //   a sixth of the transition, (L/6)^2 / 8R = 29 mm;
    // - its arc (0+820 .. 0+900): within a millimetre.
    enum Vung { Thang, CongTron, ChuyenTiep, CungChuyenTiep };
    auto vung = [&](double c) {
        for (int j = 1; j <= data.soduongcongnam; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const double nd = data.dc_lytrinhnoidau[k], nc = data.dc_lytrinhnoicuoi[k], L = data.dc_lchuyentiep[k];
            if (!(nd < c && c < nc)) continue;
            if (L <= 0) return CongTron;
            return (c <= nd + L || c >= nc - L) ? ChuyenTiep : CungChuyenTiep;
        }
        return Thang;
    };
    const double gioiHan[] = {0.001, 0.005, 0.02, 0.001};
    double lonNhat[4] = {};
    int dem[4] = {};
    for (int i = 1; i <= doc.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string lt = (doc.lytrinhkm[k] + Str("+") + doc.lytrinhm[k]).toUtf8();
        ASSERT_TRUE(phut.count(lt)) << lt;
        const Point2d Q = xoay(desktop->tuyen_x[k], desktop->tuyen_y[k]);
        const double lech = std::hypot(phut[lt].x - P1.x - (Q.x - Q1.x), phut[lt].y - P1.y - (Q.y - Q1.y));
        const double c = doc.tinhlytrinhkm(doc.lytrinhkm[k].toInt()) + doc.lytrinhm[k].toDouble();
        const Vung v = vung(c);
        EXPECT_LT(lech, gioiHan[v]) << "station " << i << " at " << lt;
        lonNhat[v] = std::max(lonNhat[v], lech);
        ++dem[v];
    }
    std::printf("largest differences: straights %.4f m, arc %.4f m, transitions %.4f m, arc between them %.4f m\n",
                lonNhat[Thang], lonNhat[CongTron], lonNhat[ChuyenTiep], lonNhat[CungChuyenTiep]);
    EXPECT_EQ(dem[CongTron], 9);
    EXPECT_EQ(dem[ChuyenTiep], 6);
    EXPECT_EQ(dem[CungChuyenTiep], 5);
    const int thang = dem[Thang];
    EXPECT_GT(thang, 20);

    // The first curve of the sample is circular: its stations lie on the arc
    // worked out by hand from the first leg, PG, R and the deflection.
    ASSERT_EQ(data.dc_lchuyentiep[1], 0);
    const double huong = std::atan2(P2.y - P1.y, P2.x - P1.x), R = data.dc_bankinh[1];
    const double goc = doc.doidophutgiaysangradian(data.dc_goc[1]);
    const double c1 = doc.tinhlytrinhkm(doc.lytrinhkm[1].toInt()) + doc.lytrinhm[1].toDouble();
    const double nd = data.dc_lytrinhphangiac[1] - R * std::fabs(goc) / 2 - c1;
    const double phai = goc > 0 ? -1 : 1; // the centre lies on the side of the turn
    const Point2d TD{P1.x + nd * std::cos(huong), P1.y + nd * std::sin(huong)};
    const Point2d O{TD.x + R * std::cos(huong + phai * std::numbers::pi / 2),
                    TD.y + R * std::sin(huong + phai * std::numbers::pi / 2)};
    int trenCung = 0;
    for (int i = 1; i <= doc.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double c = doc.tinhlytrinhkm(doc.lytrinhkm[k].toInt()) + doc.lytrinhm[k].toDouble() - c1;
        if (!(nd < c && c < nd + R * std::fabs(goc))) continue;
        const double g = std::atan2(TD.y - O.y, TD.x - O.x) + phai * (c - nd) / R;
        const Point2d P = phut[(doc.lytrinhkm[k] + Str("+") + doc.lytrinhm[k]).toUtf8()];
        EXPECT_NEAR(P.x, O.x + R * std::cos(g), 0.001) << "station " << i;
        EXPECT_NEAR(P.y, O.y + R * std::sin(g), 0.001) << "station " << i;
        ++trenCung;
    }
    EXPECT_GT(trenCung, 5);
}

} // namespace
