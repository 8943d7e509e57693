// The terrain mesh search: the full search over every triple (the reference)
// against the program's grid search, on 1,000, 4,000 and 12,508 points of a
// random field and of a survey-like field of cross-section rows, longest side
// 30 m. Each size runs the reference first, once; the program's search then
// reports both times and their ratio, and stops with an error if its list
// differs from the reference's in any bit. The counters reference_s and
// program_s are processor seconds of the benchmark's thread.
//
// The reference at 12,508 points takes minutes; it runs only when
// LV_BENCH_FULL=1 is set. Without it the 12,508 ratio is left out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <string>

#include "diahinh/luoitamgiac.h"

namespace {

namespace bd = lv::diahinh;

constexpr float kCanh = 30.0f;

// Processor time of this thread: the machine may be shared while it runs.
double cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Field {
    std::vector<bd::DiemDiaHinh> diem;
    std::vector<bd::DiemTuyen> tuyen;
};

// About 30 points closer than 30 m to each point.
Field random(int n) {
    Field f;
    const float side = std::sqrt(static_cast<float>(n) / 0.0106f);
    std::mt19937 g(static_cast<unsigned>(n));
    std::uniform_real_distribution<float> u(0.0f, side), h(5.0f, 40.0f);
    for (int i = 0; i < n; ++i) f.diem.push_back({u(g) + 500000.0f, u(g) + 1200000.0f, h(g)});
    return f;
}

// Sections every 20 m along a winding route, 21 natural-ground points from
// 30 m left to 30 m right, the stations forming the route.
Field survey(int n) {
    Field f;
    std::mt19937 g(static_cast<unsigned>(n) + 1);
    std::uniform_real_distribution<float> e(-0.3f, 0.3f);
    float x = 500000.0f, y = 1200000.0f, dir = 0.4f, z = 20.0f;
    for (int r = 0; static_cast<int>(f.diem.size()) < n; ++r) {
        f.tuyen.push_back({x, y});
        for (int a = -10; a <= 10 && static_cast<int>(f.diem.size()) < n; ++a) {
            const float o = static_cast<float>(a) * 3.0f;
            const float goc = a > 0 ? dir + 1.57f : dir - 1.57f;
            f.diem.push_back(
                {std::cos(goc) * std::fabs(o) + x, std::sin(goc) * std::fabs(o) + y, z - 0.04f * std::fabs(o) + e(g)});
        }
        x += std::cos(dir) * 20.0f;
        y += std::sin(dir) * 20.0f;
        dir += 0.02f * std::sin(static_cast<float>(r) * 0.05f);
        z += e(g);
    }
    return f;
}

const Field& field(bool khaosat, int n) {
    static std::map<std::pair<bool, int>, Field> cache;
    auto it = cache.find({khaosat, n});
    if (it == cache.end()) it = cache.emplace(std::pair{khaosat, n}, khaosat ? survey(n) : random(n)).first;
    return it->second;
}

struct Reference {
    double seconds;
    bd::LuoiTamGiac luoi;
};
std::map<std::pair<bool, int>, Reference>& references() {
    static std::map<std::pair<bool, int>, Reference> r;
    return r;
}

bool sameBits(const bd::LuoiTamGiac& a, const bd::LuoiTamGiac& b) {
    return a.ds.size() == b.ds.size() && a.sotamgiacbotran == b.sotamgiacbotran &&
           (a.ds.empty() || std::memcmp(a.ds.data(), b.ds.data(), a.ds.size() * sizeof(bd::tamgiac)) == 0);
}

void BM_Reference(benchmark::State& state, bool khaosat) {
    const int n = static_cast<int>(state.range(0));
    const Field& f = field(khaosat, n);
    for (auto _ : state) {
        const double t0 = cpu();
        bd::LuoiTamGiac l = bd::bolotamgiacvetcan(f.diem, f.tuyen, kCanh);
        const double s = cpu() - t0;
        state.counters["triangles"] = static_cast<double>(l.ds.size());
        references()[{khaosat, n}] = Reference{s, std::move(l)};
    }
}

void BM_Program(benchmark::State& state, bool khaosat) {
    const int n = static_cast<int>(state.range(0));
    const Field& f = field(khaosat, n);
    bd::LuoiTamGiac l;
    double tong = 0;
    for (auto _ : state) {
        const double t0 = cpu();
        l = bd::bolotamgiac(f.diem, f.tuyen, kCanh);
        tong += cpu() - t0;
        benchmark::DoNotOptimize(l.ds.data());
    }
    state.counters["triangles"] = static_cast<double>(l.ds.size());
    const double moi = tong / static_cast<double>(state.iterations());
    state.counters["program_s"] = moi;
    const auto it = references().find({khaosat, n});
    if (it == references().end()) return;
    if (!sameBits(it->second.luoi, l)) {
        state.SkipWithError("the program's triangle list differs from the reference");
        return;
    }
    state.counters["reference_s"] = it->second.seconds;
    state.counters["ratio"] = it->second.seconds / moi;
}

bool full() {
    const char* v = std::getenv("LV_BENCH_FULL");
    return v && std::string(v) == "1";
}

int dangKy() {
    for (bool khaosat : {false, true}) {
        const std::string ten = khaosat ? "Survey" : "Random";
        for (int n : {1000, 4000, 12508}) {
            if (n < 12508 || full())
                benchmark::RegisterBenchmark(("BM_Reference" + ten).c_str(), BM_Reference, khaosat)
                    ->Arg(n)
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
            benchmark::RegisterBenchmark(("BM_Program" + ten).c_str(), BM_Program, khaosat)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return 0;
}
const int dangKyXong = dangKy();

} // namespace
