// One screen paint of the plan and of the profile of a project at its
// capacities (1250 sections over 25 km, every list full), on Qt's raster
// engine at 1600 x 900, beside the floor of any paint: clearing the same
// frame. A paint at 60 frames a second has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <memory>

#include "gdi/painter_dc.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "vebinhdo.h"
#include "vetracdoc.h"

namespace {

using lv::Str;

// The arguments are static because QGuiApplication refers to them for as long as it lives. Each
// benchmark calls this first; after the first call it does nothing.
void ensureApp() {
    static int argc = 1;
    static char name[] = "sheet_paint_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the painter needs it for fonts.
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

constexpr double kPi = 3.14159265358979;

// Ground level at distance s along the route and offset o across it. The centre swings 2.1 either
// side of 12.6, and the cross slope reaches 4.5% and changes sign along the way: at o = 22 it adds
// or takes at most 0.99.
double mat(double s, double o) { return 12.6 + 2.1 * std::sin(s / 170.0) + 0.045 * o * std::sin(s / 230.0 + 0.7); }

// Sections every 20 m, a curve every 100 m, and the plan's and profile's lists
// full, laid along the route.
std::unique_ptr<ClumviraDoc> duAnDay() {
    auto p = std::make_unique<ClumviraDoc>();
    ClumviraDoc& d = *p;
    d.OnNewDocument();
    d.toadoxgoc = 5000.0f;
    d.toadoygoc = 10000.0f;
    d.gocdinhhuong = Str("45d00'00\"");
    const double offsets[] = {-22, -15, -10, -6.5, -3.5, -1.5, 0, 1.5, 3.5, 6.5, 10, 15, 22};
    d.sotracngang = lumvira::kSoMatCat - 1;
    for (int i = 1; i <= d.sotracngang; ++i) {
        // The first section stands at 0, and i = 52 gives m = 1020, written as km 1 and m 20. With
        // 1250 sections the last stands at 24980, the length the profile's points are spread over
        // below.
        const int m = 20 * (i - 1);
        d.tenmatcat[i] = lv::format("C%d", i);
        d.lytrinhkm[i] = lv::format("%d", m / 1000);
        d.lytrinhm[i] = lv::format("%d", m % 1000);
        Str tn;
        // Thirteen points a section, taken from the same surface as the profile's ground points,
        // so both sheets show one terrain.
        for (double o : offsets) tn += lv::format("%0.3f \t%0.3f\r\n", o, mat(m, o));
        d.tunhien[i] = tn;
        d.caodothietke[i] = lv::formatFixed(13.0 + std::sin(m / 400.0), 3);
        d.mucsosanh[i] = Str("5.000");
        d.matduong[i] = Str("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
        d.cohienhuu[i] = d.cochantaluytrai[i] = d.cochantaluyphai[i] = d.covaitrai[i] = d.covaiphai[i] = 1;
        d.hienhuutrai[i] = -3.0f;
        d.hienhuuphai[i] = 3.0f;
        d.chantaluytrai[i] = -9.0f;
        d.chantaluyphai[i] = 9.0f;
        d.vaitrai[i] = -4.5f;
        d.vaiphai[i] = 4.5f;
    }
    d.tracnganghienhanh = 1;

    d.soduongcongnam = lumvira::kSoDuongCongNam - 1;
    for (int k = 1; k <= d.soduongcongnam; ++k) {
        // Odd curves turn one way and even ones the other. The sign of the angle text and the pair
        // dc_rephai and dc_retrai all follow this flag and must agree.
        const bool phai = k % 2 == 1;
        d.dc_lytrinhphangiac[k] = static_cast<float>(100.0 * k);
        d.dc_bankinh[k] = 300.0f;
        // Every third curve has length 0 here and dc_cochuyentiep 0 below; the two conditions must
        // stay alike. k = 3 gives 0 and 0, k = 4 gives 20 and 1.
        d.dc_lchuyentiep[k] = k % 3 == 0 ? 0.0f : 20.0f;
        d.dc_goc[k] = Str(phai ? "8d30'00\"" : "-8d30'00\"");
        d.dc_ten[k] = lv::format("P%d", k);
        d.dc_thutu[k] = k;
        d.dc_morong[k] = Str("0.40");
        d.dc_sieucao[k] = Str("3");
        d.dc_rephai[k] = phai ? 1 : 0;
        d.dc_retrai[k] = phai ? 0 : 1;
        d.dc_cochuyentiep[k] = k % 3 == 0 ? 0 : 1;
        d.dc_t[k] = 22.3f;
        d.dc_p[k] = 0.8f;
        d.dc_kt2[k] = 22.2f;
    }

    d.sodinhtk = lumvira::kSoDinhTk - 1;
    for (int k = 1; k <= d.sodinhtk; ++k) {
        // Spreads the points evenly from 0 for the first to 24980 for the last, the place of the
        // last section. Dividing by the count less one needs at least two points.
        const double s = 24980.0 * (k - 1) / (d.sodinhtk - 1);
        d.lytrinhtk[k] = static_cast<float>(s);
        // The same curve as the sections' caodothietke, 13 + sin(s / 400), so the profile and the
        // sections agree.
        d.caodotk[k] = static_cast<float>(13.0 + std::sin(s / 400.0));
        d.bankinhdcdung[k] = k % 4 == 0 ? 3000.0f : 0.0f;
    }
    d.somucsosanh = lumvira::kSoMucSoSanh - 1;
    for (int k = 1; k <= d.somucsosanh; ++k) {
        d.lytrinhmss[k] = static_cast<float>(510.0 * (k - 1));
        d.caodomss[k] = 5.0f + static_cast<float>(k % 3);
    }
    d.sodiemtntd = lumvira::kSoDiemTnTd - 1;
    for (int k = 1; k <= d.sodiemtntd; ++k) {
        d.lytrinhtntd[k] = static_cast<float>(50.0 * k);
        // Offset 0 of the surface gives the level that the sections have at their centre.
        d.caodotntd[k] = static_cast<float>(mat(50.0 * k, 0));
        d.tencoctntd[k] = lv::format("T%d", k);
    }
    d.sochutd = lumvira::kSoChuTd - 1;
    for (int k = 1; k <= d.sochutd; ++k) {
        d.chutd_x[k] = static_cast<float>(125.0 * k);
        d.chutd_y[k] = 16.0f;
        d.chutd_noidung[k] = lv::format("Ghi chu %d", k);
        d.chutd_cao[k] = 20;
        d.chutd_dam[k] = 400;
    }
    d.socongtrinh = lumvira::kSoCongTrinh - 1;
    for (int k = 1; k <= d.socongtrinh; ++k) {
        d.ct_lytrinh[k] = static_cast<float>(100.0 * k + 50.0);
        d.ct_caodo[k] = 14.0f;
        // The four conditions split the items by k % 4, so each item has exactly one flag set and
        // the four kinds come in equal turns: k = 4 sets this one, k = 5 the next.
        d.ct_congtrinh[k] = k % 4 == 0;
        d.ct_caodomatnuoc[k] = k % 4 == 1;
        d.ct_moccaodo[k] = k % 4 == 2;
        d.ct_cockm[k] = k % 4 == 3;
        d.ct_chutren[k] = lv::format("CT%d", k);
        d.ct_chuduoi[k] = Str("Km");
    }
    d.soduongthangtd = lumvira::kSoDuongThangTd - 1;
    for (int k = 1; k <= d.soduongthangtd; ++k) {
        d.dttd_net[k] = 1;
        d.dttd_x1[k] = static_cast<float>(120.0 * k);
        d.dttd_x2[k] = static_cast<float>(120.0 * k + 30.0);
        d.dttd_y1[k] = 12.0f;
        d.dttd_y2[k] = 15.0f;
    }
    for (auto* n : {&d.soranhtraitd, &d.soranhphaitd}) *n = lumvira::kSoRanhTd - 1;
    for (int k = 1; k < lumvira::kSoRanhTd; ++k) {
        d.lytrinhranhtrai[k] = d.lytrinhranhphai[k] = static_cast<float>(55.0 * k);
        // Both sides get the same level, cycling through 11.0 to 11.4 in steps of 0.1.
        d.caodoranhtrai[k] = d.caodoranhphai[k] = 11.0f + static_cast<float>(k % 5) * 0.1f;
        d.kieuranhtrai[k] = d.kieuranhphai[k] = 1;
    }
    d.sohoga = lumvira::kSoHoGa - 1;
    for (int k = 1; k <= d.sohoga; ++k) {
        d.tenhoga[k] = lv::format("HG%d", k);
        d.lytrinhhoga[k] = static_cast<float>(55.0 * k + 10.0);
        d.caododayhoga[k] = 10.0f;
        d.caododinhhoga[k] = 12.0f;
        d.caodomiengcongphai[k] = d.caodomiengcongtrai[k] = 10.5f;
        d.duongkinhtrong[k] = 0.8f;
        d.beronghoga[k] = 1.0f;
        d.vehoga[k] = 1;
        d.veongtrai[k] = 1;
    }

    // The plan's items around the stations of the route.
    d.tinhtoadotuyen();
    // Puts a point at offset lech square to the route at a station. It reads tuyen_x, tuyen_y and
    // tuyen_goc, so it must run after tinhtoadotuyen.
    const auto quanh = [&](int k, double lech, float& x, float& y) {
        // Wraps any k into the stations 1 to sotracngang: with 1250 of them, k = 1249 gives 1250
        // and k = 1250 gives 1 again.
        const int i = 1 + k % d.sotracngang;
        const double g = d.tuyen_goc[i] + kPi / 2;
        x = static_cast<float>(d.tuyen_x[i] + lech * std::cos(g));
        y = static_cast<float>(d.tuyen_y[i] + lech * std::sin(g));
    };
    d.sodiemcaodobd = lumvira::kSoDiemCaoDoBd - 1;
    for (int k = 1; k <= d.sodiemcaodobd; ++k) {
        // Stepping by 7, which shares no factor with 1250, visits every station before one
        // repeats. Offsets run from -20 to 20 in steps of 5: k = 1 lands at station 8, offset -15.
        quanh(k * 7, (k % 9) * 5.0 - 20.0, d.cdbd_x[k], d.cdbd_y[k]);
        d.cdbd_caodo[k] = 12.0f + static_cast<float>(k % 10) * 0.1f;
        d.cdbd_ten[k] = lv::format("%d", k);
    }
    d.sochubd = lumvira::kSoChuBd - 1;
    for (int k = 1; k <= d.sochubd; ++k) {
        quanh(k * 5, 30.0, d.chubd_x[k], d.chubd_y[k]);
        d.chubd_noidung[k] = lv::format("Text %d", k);
        d.chubd_cao[k] = 20;
        d.chubd_dam[k] = 400;
    }
    d.soduongthangbd = lumvira::kSoDuongThangBd - 1;
    for (int k = 1; k <= d.soduongthangbd; ++k) {
        d.dtbd_net[k] = 1;
        quanh(k, -25.0, d.dtbd_x1[k], d.dtbd_y1[k]);
        // Each line ends where the next begins, so together they form a chain beside the route.
        // Should k pass the last station, one line runs back to the first.
        quanh(k + 1, -25.0, d.dtbd_x2[k], d.dtbd_y2[k]);
    }
    d.sodiemtamgiac = lumvira::kSoDiemTamGiac - 1;
    for (int k = 1; k <= d.sodiemtamgiac; ++k) {
        // Ten points share a station, at offsets from -18 to 18 in steps of 4, so k and k + 10
        // have the same offset at neighbouring stations. The first row lacks k = 0: points 1 to 9
        // are at station 1, 10 to 19 at station 2.
        quanh(k / 10, (k % 10) * 4.0 - 18.0, d.diemtg_x[k], d.diemtg_y[k]);
        d.diemtg_z[k] = 12.0f;
    }
    d.sotamgiac = lumvira::kSoTamGiac - 1;
    for (int k = 1; k <= d.sotamgiac; ++k) {
        // Keeps a between 1 and sodiemtamgiac - 11, so that a + 10 is still a filled point; once
        // the points run out the triangles repeat. For a = 10 the corners are 10, 11 and 20: two
        // neighbours in one row and the first one's match in the next.
        const int a = 1 + (k - 1) % (d.sodiemtamgiac - 11);
        d.tg_x1[k] = d.diemtg_x[a];
        d.tg_y1[k] = d.diemtg_y[a];
        d.tg_x2[k] = d.diemtg_x[a + 1];
        d.tg_y2[k] = d.diemtg_y[a + 1];
        d.tg_x3[k] = d.diemtg_x[a + 10];
        d.tg_y3[k] = d.diemtg_y[a + 10];
    }
    d.vediemcaodo = d.ghicaodo = d.ghitendiem = d.ghisothutu = 1;
    d.veluoitamgiac = d.vemathienhuu = d.vechantaluy = d.vevaiduong = 1;
    d.ghicaodotracngang = d.ghitencoc = d.ghithongsodinh = 1;
    d.setModifiedFlag(false);
    return p;
}

// Built at the first call and shared by the plan and the profile. Both ask for it before their
// timed loop, so building it is not measured.
ClumviraDoc& duAn() {
    static const std::unique_ptr<ClumviraDoc> d = duAnDay();
    return *d;
}

// One frame serves all three benchmarks, and its pixels carry over from one paint to the next.
QImage& manHinh() {
    static QImage img(1600, 900, QImage::Format_RGB32);
    return img;
}

void BM_ClearFrame(benchmark::State& state) {
    ensureApp();
    for (auto _ : state) {
        // The drawing context is made and closed within each iteration, as in the two paints
        // below, so its cost is part of the floor too.
        lv::gdi::PainterDC dc(manHinh());
        dc.setMapMode(lv::gdi::MapMode::LoEnglish);
        dc.fillSolidRect(dc.clientRect(), lv::gdi::colors::black);
    }
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond);

void BM_PaintPlan(benchmark::State& state) {
    ensureApp();
    ClumviraDoc& d = duAn();
    for (auto _ : state) {
        lv::gdi::PainterDC dc(manHinh());
        // The plan's painter is made anew for each frame, so whatever its constructor prepares is
        // counted in the paint.
        lumvira::VeBinhDo(dc, d, nullptr).ve();
    }
}
BENCHMARK(BM_PaintPlan)->Unit(benchmark::kMillisecond);

void BM_PaintProfile(benchmark::State& state) {
    ensureApp();
    ClumviraDoc& d = duAn();
    for (auto _ : state) {
        lv::gdi::PainterDC dc(manHinh());
        lumvira::VeTracDoc(dc, d, nullptr).ve();
    }
}
BENCHMARK(BM_PaintProfile)->Unit(benchmark::kMillisecond);

} // namespace
