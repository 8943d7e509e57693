// Cost of opening a large drawing: a file of LINEs (10^6 by default, about
// 130 MB; LV_DXF_READ_LINES sets another count) read as lvrhost opens it,
// beside a plain parse of the same file: its lines split, codes read with
// strtol and coordinates with strtod into one record per LINE. The same LINEs
// are also read from a file as survey programs write release 12: no header,
// no handles, the entities alone. Then the plug-in's cross-section sheets as
// the host saves them, beside the same lines unmarked: 200,000 lines, each
// with its cell's station mark (a list the cell's 300 entities share) and
// where it was drawn, a 32-bit digest of it or the point itself as earlier
// builds held it; and one entity carrying many applications' data. Each
// opening tells its allocations an entity, the most heap it held above what
// was in use before and what the drawing holds once open.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_sheets_bench.h"

namespace {

using namespace lv;
using namespace lv::cad;

int lineCount() {
    const char* n = std::getenv("LV_DXF_READ_LINES");
    return n ? std::max(1, std::atoi(n)) : 1000000;
}

Point3d startOf(int i) { return {(i % 1000) * 12.5 + 0.125, (i / 1000) * 9.75 + 0.375, 0}; }
Point3d endOf(int i) {
    const Point3d a = startOf(i);
    return {a.x + 10.25, a.y + 3.5, 1.5};
}

// A drawing file, written once and removed at exit.
class LinesFile {
public:
    enum class Writer { Host, Survey };
    explicit LinesFile(Writer writer) {
        path_ = std::filesystem::temp_directory_path() /
                ("lv_dxf_read_bench_" + std::to_string(::getpid()) + (writer == Writer::Host ? ".dxf" : "_r12.dxf"));
        if (writer == Writer::Host) writeHost();
        else writeSurvey();
        size_ = std::filesystem::file_size(path_);
    }
    ~LinesFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::uintmax_t size() const { return size_; }

private:
    void writeHost() const {
        Database db;
        // A new drawing and one layer made here: nothing is refused.
        (void)db.addLayer(Str("LVRTN1"), 3);
        for (int i = 0, n = lineCount(); i < n; ++i) {
            auto l = std::make_unique<Line>(startOf(i), endOf(i));
            (void)l->setLayer(Str("LVRTN1"));
            (void)db.appendEntity(std::move(l));
        }
        if (writeDxf(db, Str(path_.string())) != Status::Ok)
            throw std::runtime_error("the benchmark's drawing could not be written");
    }
    void writeSurvey() const {
        std::ofstream out(path_, std::ios::binary);
        out << "  0\nSECTION\n  2\nENTITIES\n";
        char number[32];
        auto put = [&](const char* code, double v) {
            const auto r = std::to_chars(number, number + sizeof number, v);
            out << code << std::string_view(number, static_cast<std::size_t>(r.ptr - number)) << '\n';
        };
        for (int i = 0, n = lineCount(); i < n; ++i) {
            const Point3d a = startOf(i), b = endOf(i);
            out << "  0\nLINE\n  8\nLVRTN1\n";
            put(" 10\n", a.x), put(" 20\n", a.y), put(" 30\n", a.z);
            put(" 11\n", b.x), put(" 21\n", b.y), put(" 31\n", b.z);
        }
        out << "  0\nENDSEC\n  0\nEOF\n";
        if (!out.flush()) throw std::runtime_error("the benchmark's drawing could not be written");
    }

    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
};

const LinesFile& hostFile() {
    static const LinesFile f(LinesFile::Writer::Host);
    return f;
}

const LinesFile& surveyFile() {
    static const LinesFile f(LinesFile::Writer::Survey);
    return f;
}

// Opens the file as lvrhost does; a LinesFile or a SavedFile.
template <class File>
void openDrawing(benchmark::State& state, const File& f) {
    std::size_t count = 0, allocations = 0, peak = 0, held = 0;
    for (auto _ : state) {
        const std::size_t before = lvbench::heap.mark(), made = lvbench::heap.allocations;
        auto db = readDxf(Str(f.path().string()));
        count = db ? db->modelSpace().size() : 0;
        benchmark::DoNotOptimize(db);
        state.PauseTiming(); // closing the drawing is not opening it
        allocations = lvbench::heap.allocations - made;
        peak = lvbench::heap.peak - before;
        held = lvbench::heap.live - before;
        db.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = static_cast<double>(count);
    state.counters["allocs/entity"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::size_t>(count, 1));
    state.counters["peak_MiB"] = static_cast<double>(peak) / lvbench::kMiB;
    state.counters["held_MiB"] = static_cast<double>(held) / lvbench::kMiB;
    state.counters["file_MiB"] = static_cast<double>(f.size()) / lvbench::kMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.size()));
}

struct LineRecord {
    double x[6];
    int layer;
};

// The reference: the file read whole, then every group taken with strtol and
// strtod straight from the text, the LINEs kept as records. Its buffers are
// made once: whether the heap the program left could hold them again, or the
// system has to map new pages, is not what the reference times.
void plainStrtodParse(benchmark::State& state, const LinesFile& f) {
    std::size_t count = 0;
    std::string text(f.size(), '\0');
    std::vector<LineRecord> records;
    std::vector<std::string> layers;
    for (auto _ : state) {
        {
            std::ifstream in(f.path(), std::ios::binary);
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
        }
        records.clear();
        layers.clear();
        const char* p = text.c_str();
        const char* end = p + text.size();
        LineRecord* current = nullptr;
        while (p < end) {
            char* next = nullptr;
            const long code = std::strtol(p, &next, 10);
            p = static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
            if (!p) break;
            const char* value = ++p;
            const char* nl = static_cast<const char*>(std::memchr(value, '\n', static_cast<std::size_t>(end - value)));
            if (!nl) nl = end;
            if (code == 0) {
                current = std::strncmp(value, "LINE\n", 5) == 0 ? &records.emplace_back() : nullptr;
            } else if (current && code >= 10 && code <= 31) {
                const int k = (code % 10) * 3 + (code / 10 - 1);
                current->x[k] = std::strtod(value, nullptr);
            } else if (current && code == 8) {
                const std::string name(value, nl);
                std::size_t i = 0;
                while (i < layers.size() && layers[i] != name) ++i;
                if (i == layers.size()) layers.push_back(name);
                current->layer = static_cast<int>(i);
            }
            p = nl + 1;
        }
        count = records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["entities"] = static_cast<double>(count);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.size()));
}

// A drawing file the host wrote, removed at exit.
class SavedFile {
public:
    SavedFile(const Database& db, const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("lv_dxf_read_bench_" + std::to_string(::getpid()) + "_" + name + ".dxf")) {
        if (writeDxf(db, Str(path_.string())) != Status::Ok)
            throw std::runtime_error("the benchmark's drawing could not be written");
        size_ = std::filesystem::file_size(path_);
    }
    ~SavedFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::uintmax_t size() const { return size_; }

private:
    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
};

// Made when first asked: a drawing one case opens is not what another holds.
const SavedFile& sheetsFile(lvbench::Place place) {
    using lvbench::Place;
    if (place == Place::Point) {
        static const SavedFile f(*lvbench::sheets(place), "marked");
        return f;
    }
    if (place == Place::Integer) {
        static const SavedFile f(*lvbench::sheets(place), "digests");
        return f;
    }
    static const SavedFile f(*lvbench::sheets(place), "unmarked");
    return f;
}

// Each line's place a digest held beside its cell's list.
void BM_OpenDigestMarkedSheets(benchmark::State& state) { openDrawing(state, sheetsFile(lvbench::Place::Integer)); }
// Beside it: the point, as earlier builds saved it.
void BM_OpenMarkedSheets(benchmark::State& state) { openDrawing(state, sheetsFile(lvbench::Place::Point)); }
// The reference: the same lines without their marks.
void BM_OpenUnmarkedSheets(benchmark::State& state) { openDrawing(state, sheetsFile(lvbench::Place::None)); }

// The line carrying the data of state.range(0) applications, as the host saves it.
void BM_OpenManyApplications(benchmark::State& state) {
    const auto apps = static_cast<int>(state.range(0));
    const std::unique_ptr<Database> db = lvbench::manyApplications(apps);
    if (!db) {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    const SavedFile saved(*db, "apps" + std::to_string(apps));
    openDrawing(state, saved);
    state.SetItemsProcessed(state.iterations() * apps);
}

void BM_PlainStrtodParse(benchmark::State& state) { plainStrtodParse(state, hostFile()); }
void BM_OpenDrawing(benchmark::State& state) { openDrawing(state, hostFile()); }
void BM_PlainStrtodParseWithoutHandles(benchmark::State& state) { plainStrtodParse(state, surveyFile()); }
void BM_OpenDrawingWithoutHandles(benchmark::State& state) { openDrawing(state, surveyFile()); }

} // namespace

BENCHMARK(BM_PlainStrtodParse)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_PlainStrtodParseWithoutHandles)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_OpenDrawingWithoutHandles)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_OpenDigestMarkedSheets)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_OpenMarkedSheets)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_OpenUnmarkedSheets)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(BM_OpenManyApplications)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(20000)->Arg(40000)->Repetitions(3);

BENCHMARK_MAIN();
