// The terrain triangulation on random fields and a survey-like field (rows of
// points along cross-sections), beside CGAL's 2D Delaunay triangulation of the
// same points when CGAL is found. Counter bytes_per_point: heap in use after
// the build (malloc statistics) per input point.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "diahinh/delaunay.h"
#include "diahinh/duongdongmuc.h"
#include "text/textfile.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#ifdef LV_HAVE_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

namespace {

// Large blocks are mapped separately and counted apart by malloc.
std::size_t heapInUse() {
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct Pt {
    double x, y, z;
};

std::vector<Pt> randomField(std::size_t n) {
    std::mt19937_64 gen(42);
    const double side = std::sqrt(double(n)) * 5.0; // about one point per 25 m2
    std::uniform_real_distribution<double> u(0.0, side);
    std::vector<Pt> pts(n);
    for (Pt& p : pts) p = {2300000.0 + u(gen), 500000.0 + u(gen), u(gen) * 0.01};
    return pts;
}

// Sections 20 m apart across a winding route, a point every 2 m over 60 m.
std::vector<Pt> surveyField(std::size_t n) {
    std::mt19937_64 gen(7);
    std::normal_distribution<double> jitter(0.0, 0.05);
    std::vector<Pt> pts;
    pts.reserve(n);
    for (int s = 0; pts.size() < n; ++s) {
        const double t = s * 20.0;
        const double cx = 2300000.0 + t, cy = 500000.0 + 300.0 * std::sin(t / 2000.0);
        const double dir = std::atan2(0.15 * std::cos(t / 2000.0), 1.0) + M_PI / 2;
        for (int k = -15; k <= 15 && pts.size() < n; ++k) {
            const double o = k * 2.0 + jitter(gen);
            pts.push_back({cx + o * std::cos(dir), cy + o * std::sin(dir), 100 + 0.1 * k});
        }
    }
    return pts;
}

const std::vector<Pt>& field(int kind, std::size_t n) {
    static std::vector<Pt> cache[2][3];
    const int slot = n == 10000 ? 0 : n == 100000 ? 1 : 2;
    auto& v = cache[kind][slot];
    if (v.empty()) v = kind == 0 ? randomField(n) : surveyField(n);
    return v;
}

void Lumvira(benchmark::State& state, int kind) {
    const auto& pts = field(kind, std::size_t(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        lv::diahinh::CDelaunay d;
        d.prepare(unsigned(pts.size()));
        for (const Pt& p : pts) d.points.AddPoint(lv::diahinh::PT3D(p.x, p.y, p.z));
        d.createSuperTriangle();
        d.triangulate();
        bytes = double(heapInUse() - before);
        benchmark::DoNotOptimize(d.triangles.items.data());
    }
    state.counters["bytes_per_point"] = bytes / double(pts.size());
}

#ifdef LV_HAVE_CGAL
void Cgal(benchmark::State& state, int kind) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using DT = CGAL::Delaunay_triangulation_2<K>;
    const auto& pts = field(kind, std::size_t(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        std::vector<K::Point_2> in;
        in.reserve(pts.size());
        for (const Pt& p : pts) in.emplace_back(p.x, p.y);
        DT dt(in.begin(), in.end());
        bytes = double(heapInUse() - before);
        benchmark::DoNotOptimize(dt.number_of_faces());
    }
    state.counters["bytes_per_point"] = bytes / double(pts.size());
}
BENCHMARK_CAPTURE(Cgal, random, 0)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cgal, survey, 1)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
#endif

// Contours at a 1 m interval over the model of the random field's positions
// on a smooth hill-and-valley surface (about 36 levels), traced and joined into
// the segment and line files; the model is built once, outside the timing.
void Contours(benchmark::State& state) {
    const auto& pts = field(0, std::size_t(state.range(0)));
    lv::diahinh::CDelaunay d;
    d.prepare(unsigned(pts.size()));
    for (const Pt& p : pts)
        d.points.AddPoint(lv::diahinh::PT3D(p.x, p.y, 100 + 10 * std::sin(p.x / 150) + 8 * std::cos(p.y / 110)));
    d.createSuperTriangle();
    d.triangulate();
    // Single-precision records, so the positions are taken from the box's corner.
    const double ox = d.points.minX, oy = d.points.minY;
    std::vector<lv::diahinh::tamgiac> tg;
    float low = 1e30f, high = -1e30f;
    for (std::size_t i = 1; i < d.triangles.items.size(); ++i) {
        const auto& t = d.triangles.items[i];
        if (!t.isModelTriangle()) continue;
        lv::diahinh::tamgiac r;
        for (int k = 0; k < 3; ++k) {
            r[3 * k] = float(t.vertex[k]->y - oy);
            r[3 * k + 1] = float(t.vertex[k]->x - ox);
            r[3 * k + 2] = float(t.vertex[k]->z);
            low = std::min(low, r[3 * k + 2]);
            high = std::max(high, r[3 * k + 2]);
        }
        tg.push_back(r);
    }
    const auto dir = std::filesystem::temp_directory_path() / ("lv_contour_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    int levels = 0;
    for (auto _ : state) {
        lv::TextFileWriter doan((dir / "doan.txt").string()), duong((dir / "duong.txt").string());
        const auto r = lv::diahinh::veduongdongmuc(tg, lv::diahinh::mucdongmucdautien(low, 1.0f), high, 1.0f, doan,
                                                   duong, [](float) {});
        doan.close();
        duong.close();
        levels = r.somuc;
    }
    std::filesystem::remove_all(dir);
    state.counters["levels"] = levels;
    state.counters["triangles"] = double(tg.size());
}
BENCHMARK(Contours)->Arg(100000)->Unit(benchmark::kMillisecond);

// The survey field's model cut to a boundary 25 m each side of the route,
// between the rows of points at 24 and 26 m, and every section cut from it
// 30 m each side, as bdtntd does: the triangulation, the boundary and the cuts.
void BoundaryAndSections(benchmark::State& state) {
    const auto& pts = field(1, std::size_t(state.range(0)));
    const int sections = int(pts.size() / 31);
    auto centre = [](int s, double o) {
        const double t = s * 20.0;
        const double cx = 2300000.0 + t, cy = 500000.0 + 300.0 * std::sin(t / 2000.0);
        const double dir = std::atan2(0.15 * std::cos(t / 2000.0), 1.0) + M_PI / 2;
        // Drawing X is the model's y.
        return lv::diahinh::DiemBinhDo{cy + o * std::sin(dir), cx + o * std::cos(dir)};
    };
    std::vector<lv::diahinh::DiemBinhDo> bien;
    for (int s = 0; s < sections; s += 5) bien.push_back(centre(s, -25));
    bien.push_back(centre(sections - 1, -25));
    for (int s = sections - 1; s >= 0; s -= 5) bien.push_back(centre(s, 25));
    if ((sections - 1) % 5 != 0) bien.push_back(centre(0, 25));
    std::size_t rows = 0;
    for (auto _ : state) {
        lv::diahinh::CDelaunay d;
        d.prepare(unsigned(pts.size()));
        for (const Pt& p : pts) d.points.AddPoint(lv::diahinh::PT3D(p.x, p.y, p.z));
        d.createSuperTriangle();
        d.triangulate();
        d.boNgoaiBien(bien, 0.001);
        rows = 0;
        lv::Str out;
        for (int s = 0; s < sections; ++s) {
            d.cutSectionLeft(centre(s, 30), centre(s, 0), 1000, out);
            rows += std::size_t(out.length());
            d.cutSectionRight(centre(s, -30), centre(s, 0), 1000, out);
            rows += std::size_t(out.length());
        }
    }
    state.counters["text"] = double(rows);
}
BENCHMARK(BoundaryAndSections)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Lumvira, random, 0)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lumvira, survey, 1)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
