// Cost of saving a drawing: 100,000 mixed entities (lines, texts, polylines,
// pattern hatches) written as DXF text and to a file, beside plain formatted
// output of the same groups. Then the extended data of the plug-in's
// cross-section sheets, beside the same entities unmarked: 200,000 lines,
// each with its cell's station mark (a list the cell's 300 entities share)
// and where it was drawn, held beside that list: a 32-bit digest of it, or
// the point itself as earlier builds held it. Each tells its allocations an
// entity, the heap its drawing holds and the most a save to a file holds
// above that. Last, one entity carrying many applications' data, whose cost
// grows with their number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_sheets_bench.h"

namespace {

using namespace lv;
using namespace lv::cad;

constexpr int kEntities = 100000;

const Database& drawing() {
    static const std::unique_ptr<Database> db = [] {
        auto d = std::make_unique<Database>();
        // A new drawing and one layer made here: nothing is refused.
        (void)d->addLayer(Str("LVRTN1"), 3);
        for (int i = 0; i < kEntities; ++i) {
            const double x = (i % 400) * 12.5, y = (i / 400) * 9.75;
            std::unique_ptr<Entity> e;
            switch (i % 4) {
                case 0: e = std::make_unique<Line>(Point3d{x, y, 0}, Point3d{x + 10.25, y + 3.5, 0}); break;
                case 1: {
                    auto t = std::make_unique<Text>();
                    t->position = t->alignmentPoint = {x, y, 0};
                    t->height = 1.75;
                    t->text = Str("Km1+" + std::to_string(i % 1000) + ".25");
                    e = std::move(t);
                    break;
                }
                case 2: {
                    auto p = std::make_unique<Polyline>();
                    for (int k = 0; k < 6; ++k)
                        p->addVertexAt(static_cast<unsigned>(k), {x + k * 1.5, y + (k % 2) * 0.75});
                    e = std::move(p);
                    break;
                }
                default: {
                    auto h = std::make_unique<Hatch>();
                    h->setPattern(HatchPatternType::Predefined, Str("ANSI31"));
                    h->patternScale = 0.5;
                    Hatch::Loop loop;
                    loop.points = {{x, y}, {x + 8, y}, {x + 8, y + 5}, {x, y + 5}};
                    h->loops.push_back(loop);
                    e = std::move(h);
                }
            }
            (void)e->setLayer(Str("LVRTN1"));
            (void)d->appendEntity(std::move(e));
        }
        return d;
    }();
    return *db;
}

void BM_DxfText(benchmark::State& state) {
    const Database& db = drawing();
    for (auto _ : state) benchmark::DoNotOptimize(dxfText(db));
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void BM_DxfFile(benchmark::State& state) {
    const Database& db = drawing();
    const auto path = std::filesystem::temp_directory_path() / ("lv_dxf_bench_" + std::to_string(::getpid()) + ".dxf");
    for (auto _ : state)
        if (writeDxf(db, Str(path.string())) != Status::Ok) {
            state.SkipWithError("the drawing could not be written");
            break;
        }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kEntities);
}

// The same groups as a plain formatted stream: the floor a writer can reach.
void BM_PlainFormattedSameGroups(benchmark::State& state) {
    const std::string text = dxfText(drawing());
    std::vector<std::pair<int, std::string>> groups;
    for (std::size_t p = 0; p < text.size();) {
        const auto a = text.find('\n', p);
        const auto b = text.find('\n', a + 1);
        if (a == std::string::npos || b == std::string::npos) break;
        groups.emplace_back(std::stoi(text.substr(p, a - p)), text.substr(a + 1, b - a - 1));
        p = b + 1;
    }
    for (auto _ : state) {
        std::string out;
        out.reserve(text.size());
        char buf[320];
        for (const auto& [code, value] : groups) {
            const int n = std::snprintf(buf, sizeof buf, "%3d\n%s\n", code, value.c_str());
            out.append(buf, static_cast<std::size_t>(n));
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

struct Sheets {
    std::unique_ptr<Database> db;
    std::size_t bytes = 0; // the heap it holds
};

Sheets made(lvbench::Place place) {
    const std::size_t before = lvbench::heap.live;
    Sheets s{lvbench::sheets(place)};
    s.bytes = lvbench::heap.live - before;
    return s;
}

// Made when first asked: a drawing one case saves is not what another holds.
const Sheets& sheetsOf(lvbench::Place place) {
    using lvbench::Place;
    if (place == Place::Point) {
        static const Sheets s = made(place);
        return s;
    }
    if (place == Place::Integer) {
        static const Sheets s = made(place);
        return s;
    }
    static const Sheets s = made(place);
    return s;
}

void saveSheets(benchmark::State& state, lvbench::Place place) {
    const Sheets& s = sheetsOf(place);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t made = lvbench::heap.allocations;
        benchmark::DoNotOptimize(dxfText(*s.db));
        allocations = lvbench::heap.allocations - made;
    }
    state.SetItemsProcessed(state.iterations() * lvbench::kSheetEntities);
    state.counters["allocs/entity"] = static_cast<double>(allocations) / lvbench::kSheetEntities;
    state.counters["drawing_MiB"] = static_cast<double>(s.bytes) / lvbench::kMiB;
    // A save to a file, as lvrhost saves: the most it holds beside the drawing.
    const auto path =
        std::filesystem::temp_directory_path() / ("lv_dxf_bench_sheets_" + std::to_string(::getpid()) + ".dxf");
    const std::size_t before = lvbench::heap.mark();
    if (writeDxf(*s.db, Str(path.string())) != Status::Ok) state.SkipWithError("the drawing could not be written");
    state.counters["save_peak_MiB"] = static_cast<double>(lvbench::heap.peak - before) / lvbench::kMiB;
    std::filesystem::remove(path);
}

// Each line's place a digest held beside its cell's list.
void BM_DxfTextDigestMarkedSheets(benchmark::State& state) { saveSheets(state, lvbench::Place::Integer); }
// Beside it: the point, as earlier builds held it.
void BM_DxfTextMarkedSheets(benchmark::State& state) { saveSheets(state, lvbench::Place::Point); }
// The reference: the same lines without their marks.
void BM_DxfTextUnmarkedSheets(benchmark::State& state) { saveSheets(state, lvbench::Place::None); }

// The line carrying the data of state.range(0) applications.
void BM_DxfTextManyApplications(benchmark::State& state) {
    const auto apps = static_cast<int>(state.range(0));
    const std::unique_ptr<Database> db = lvbench::manyApplications(apps);
    if (!db) {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(dxfText(*db));
    state.SetItemsProcessed(state.iterations() * apps);
}

} // namespace

BENCHMARK(BM_DxfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFormattedSameGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfTextDigestMarkedSheets)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DxfTextMarkedSheets)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DxfTextUnmarkedSheets)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DxfTextManyApplications)
    ->Unit(benchmark::kMillisecond)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Repetitions(3);
