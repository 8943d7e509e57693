// Every section of a full project computed once, as the importers and the
// join do: 1250 sections with 2 x 3.5 m pavement at 2 %, shoulders, side
// slopes, layers and natural ground rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "lumviradoc.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace {

// Builds the project as texts, filling indexes 1 to 1250, the same range the timed loop walks.
std::unique_ptr<ClumviraDoc> duAn() {
    auto d = std::make_unique<ClumviraDoc>();
    d->sotracngang = 1250;
    for (int i = 1; i <= 1250; ++i) {
        lv::Str tn;
        // The ground level at the axis cycles with i % 7 from 6.5 to 9.5, below the design levels
        // of 9.501 to 10.75 set further down.
        const double nen = 8 + 2 * ((i % 7) - 3) * 0.25;
        // Offsets run from -30 to 30; k % 3 is negative for negative k, so the ripple spans -0.04
        // to 0.04.
        for (int k = -10; k <= 10; ++k) tn += lv::format("%0.3f %0.3f\r\n", k * 3.0, nen + 0.05 * k + 0.02 * (k % 3));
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

void BM_TinhMoiMatCat(benchmark::State& state) {
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope(hb);
    // Built before the loop, so filling the project is not timed; later iterations recompute the
    // same document.
    auto d = duAn();
    for (auto _ : state) {
        for (int i = 1; i <= d->sotracngang; ++i) d->tinhtoantracngang(i);
        benchmark::DoNotOptimize(d->ketquatracngang.tongdientichdap);
    }
    // One iteration covers 1250 sections, so the iteration count is scaled before the library
    // divides it by time.
    state.counters["sections/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * d->sotracngang, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TinhMoiMatCat)->Unit(benchmark::kMillisecond);

} // namespace
