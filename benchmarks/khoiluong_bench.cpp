// The quantity summary and the one-table file over a full project: 1250
// sections of 2 x 3.5 m pavement with shoulders, side slopes, existing layers
// and stripping. BM_TinhMoiMatCat is one computation of every section, the
// yardstick of the summary: the summary computes each section once, so its
// time should stay within twice that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "khoiluong/khoiluong.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace {

std::unique_ptr<ClumviraDoc> duAn() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    d->sotracngang = 1250;
    for (int i = 1; i <= 1250; ++i) {
        lv::Str tn;
        const double nen = 8 + 2 * ((i % 7) - 3) * 0.25;
        for (int k = -10; k <= 10; ++k) tn += lv::format("%0.3f %0.3f\r\n", k * 3.0, nen + 0.05 * k + 0.02 * (k % 3));
        d->tenmatcat[i] = lv::format("C%d", i);
        d->lytrinhkm[i] = lv::format("%d", (i * 20) / 1000);
        d->lytrinhm[i] = lv::format("%d", (i * 20) % 1000);
        d->tunhien[i] = tn;
        d->matduong[i] = "-3.500 \t2.000*\r\n3.500 \t2.000*\r\n";
        d->caodothietke[i] = lv::format("%0.3f", 9.5 + 0.001 * i);
        d->lechtam[i] = "0";
        d->bletrai[i] = d->blephai[i] = "1";
        d->iletrai[i] = d->ilephai[i] = "6";
        d->mnentrai[i] = d->mnenphai[i] = "1.5";
        d->vlmatduonghh[i] = "0.050\r\n0.150\r\n0.300\r\n";
        d->vethuuco_day[i] = "0.2";
        d->danhcap_doc[i] = "20";
        d->danhcap_rong[i] = "1";
    }
    return d;
}

void BM_TongHopKhoiLuong(benchmark::State& state) {
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    auto d = duAn();
    for (auto _ : state) benchmark::DoNotOptimize(lumvira::khoiluong::tonghopkhoiluong(*d));
}
BENCHMARK(BM_TongHopKhoiLuong)->Unit(benchmark::kMillisecond);

void BM_TinhMoiMatCat(benchmark::State& state) {
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    auto d = duAn();
    for (auto _ : state)
        for (int i = 1; i <= d->sotracngang; ++i) {
            d->tinhtoantracngang(i);
            benchmark::DoNotOptimize(d->ketquatracngang.dientich);
        }
}
BENCHMARK(BM_TinhMoiMatCat)->Unit(benchmark::kMillisecond);

void BM_XuatMotBang(benchmark::State& state) {
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    auto d = duAn();
    const std::string path = "/tmp/lumvira_khoiluong_bench.txt";
    for (auto _ : state)
        benchmark::DoNotOptimize(lumvira::khoiluong::ghibang(*d, lumvira::khoiluong::Bang::MotBang, path));
    std::remove(path.c_str());
}
BENCHMARK(BM_XuatMotBang)->Unit(benchmark::kMillisecond);

} // namespace
