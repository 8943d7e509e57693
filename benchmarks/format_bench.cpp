// Number texts are made for every number drawn on a sheet; these compare the
// exact formatter with the C library's on typical levels and chainages.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "text/format.h"

namespace {

// The 1024 values run from 12.0 to about 152.15 in steps of 0.137. The count must stay a power of
// two, because the callers wrap their index with & 1023.
std::vector<float> levels() {
    std::vector<float> v;
    for (int i = 0; i < 1024; ++i) v.push_back(12.0f + static_cast<float>(i) * 0.137f);
    return v;
}

void BM_FormatFixedLevels(benchmark::State& state) {
    const auto values = levels();
    const int decimals = static_cast<int>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lv::formatFixed(values[i++ & 1023], decimals));
    }
}
BENCHMARK(BM_FormatFixedLevels)->Arg(0)->Arg(3)->Arg(5);

void BM_FormatFixedTies(benchmark::State& state) {
    // Exact halves take the slower path that rounds them away from zero.
    size_t i = 0;
    for (auto _ : state) {
        // 0.0625 is a sixteenth, exact in binary even after adding up to 1023, so at three
        // decimals each value lies exactly halfway: 0.0625 is as far from 0.062 as from 0.063.
        benchmark::DoNotOptimize(lv::formatFixed(static_cast<double>(i++ & 1023) + 0.0625, 3));
    }
}
BENCHMARK(BM_FormatFixedTies);

void BM_FormatLevelPattern(benchmark::State& state) {
    const auto values = levels();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lv::format("%0.3f", values[i++ & 1023]));
    }
}
BENCHMARK(BM_FormatLevelPattern);

void BM_FormatChainageLabel(benchmark::State& state) {
    const auto values = levels();
    size_t i = 0;
    for (auto _ : state) {
        // Two neighbouring values fill one label, so i is advanced on its own line: an i++ among
        // these arguments would clash with the other use of i. At i = 1023 the second index wraps
        // to 0.
        benchmark::DoNotOptimize(lv::format("  KM%d+%.0f,H=%.1fm", 3, values[i & 1023] * 7.0f, values[(i + 1) & 1023]));
        ++i;
    }
}
BENCHMARK(BM_FormatChainageLabel);

void BM_SnprintfLevels(benchmark::State& state) {
    const auto values = levels();
    const int decimals = static_cast<int>(state.range(0));
    char buf[64];
    size_t i = 0;
    for (auto _ : state) {
        // The precision comes through the *, with the same arguments as BM_FormatFixedLevels, so
        // the two compare row by row.
        std::snprintf(buf, sizeof buf, "%0.*f", decimals, static_cast<double>(values[i++ & 1023]));
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_SnprintfLevels)->Arg(0)->Arg(3)->Arg(5);

void BM_FormatScientific(benchmark::State& state) {
    const auto values = levels();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lv::format("%g", values[i++ & 1023]));
    }
}
BENCHMARK(BM_FormatScientific);

} // namespace
