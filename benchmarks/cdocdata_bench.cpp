// The plug-in station record: sorting a full route of 749 stations given in
// reverse order, and sorting a natural-ground text of 110 points.
#include <benchmark/benchmark.h>

#include <memory>

#include "cdocdata.h"
#include "text/format.h"

namespace {

std::unique_ptr<CDocData> tuyenNguoc() {
    const auto mau = std::make_unique<CDocData>();
    auto d = std::make_unique<CDocData>(*mau);
    d->sotracngang = CDocData::kSoTracNgangToiDa;
    // Stations fill slots from 1 up to the count; slot 0 stays as copied.
    for (int i = 1; i <= d->sotracngang; ++i) {
        // Distance falls as the index rises, so the sort gets fully reversed input: with 749
        // stations, i = 1 lies at 14960 m and i = 749 at 0.
        const int met = (d->sotracngang - i) * 20;
        lv::Str tn;
        for (int k = -10; k <= 10; ++k) tn += lv::format("%0.3f %0.3f\r\n", k * 3.0, 8 + 0.05 * k);
        d->tenmatcat[static_cast<size_t>(i)] = lv::format("C%d", i);
        d->lytrinhkm[static_cast<size_t>(i)] = lv::format("%d", met / 1000);
        // The remainder is not zero-padded: 1020 m becomes "1" and "20".
        d->lytrinhm[static_cast<size_t>(i)] = lv::format("%d", met % 1000);
        d->tunhien[static_cast<size_t>(i)] = tn;
        d->matduong[static_cast<size_t>(i)] = lv::Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    }
    return d;
}

void BM_SapXepTracNgang(benchmark::State& state) {
    for (auto _ : state) {
        // The sort reorders the record in place, so each pass needs a fresh reversed one, built
        // off the clock.
        state.PauseTiming();
        auto d = tuyenNguoc();
        state.ResumeTiming();
        d->sapxeptracngang();
        benchmark::DoNotOptimize(d->tenmatcat[1]);
    }
}
BENCHMARK(BM_SapXepTracNgang)->Unit(benchmark::kMillisecond);

void BM_SapXepChuoiTN(benchmark::State& state) {
    const auto mau = std::make_unique<CDocData>();
    lv::Str tn;
    // Counting 55 down to -54 gives 110 points, their offsets falling from 27.5 to -27.0.
    for (int k = 55; k >= -54; --k) tn += lv::format("%0.3f %0.3f\r\n", k * 0.5, 8 + 0.01 * k);
    for (auto _ : state) benchmark::DoNotOptimize(mau->sapxepchuoinho_lon(tn));
}
BENCHMARK(BM_SapXepChuoiTN)->Unit(benchmark::kMicrosecond);

} // namespace
