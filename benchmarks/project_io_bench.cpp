// Saving and opening a full-capacity project (1250 sections, every list full),
// beside a plain write and read of the same number of bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "lumviradoc.h"
#include "text/format.h"

namespace {

using lv::Str;

// The document must have been through OnNewDocument first, because entry 0 of vlmorong and
// vlmatduonghh is copied to each section. Sections are numbered from 1, which is why their count
// is the capacity less one.
void fill(ClumviraDoc& d) {
    Str grid;
    // Thirteen lines, with offsets from -21.000 to 21.000 and levels from 9.940 to 10.060, form
    // one text that every section then receives.
    for (int k = -6; k <= 6; ++k) grid += lv::format("%0.3f \t%0.3f\r\n", 3.5 * k, 10.0 + 0.01 * k);
    d.sotracngang = lumvira::kSoMatCat - 1;
    for (int i = 1; i <= d.sotracngang; ++i) {
        d.tenmatcat[i] = lv::format("C%d", i);
        // Sections lie 20 m apart, 50 to a kilometre: i = 51 gives km 1 here and m 20 on the next
        // line.
        d.lytrinhkm[i] = lv::format("%d", i / 50);
        d.lytrinhm[i] = lv::format("%d", (i % 50) * 20);
        d.tunhien[i] = grid;
        d.matduong[i] = Str("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
        d.caodothietke[i] = Str("12.345");
        d.vlmorong[i] = d.vlmorong[0];
        d.vlmatduonghh[i] = d.vlmatduonghh[0];
        d.cong_duongkinh[i] = 1.0f;
    }
    // Only the count is raised, to the last index of a list numbered from 1. The entries keep the
    // values they already had, apart from the two lists given contents below.
    const auto full = [](int& count, int capacity) { count = capacity - 1; };
    full(d.sodiemtntd, lumvira::kSoDiemTnTd);
    full(d.sodinhtk, lumvira::kSoDinhTk);
    full(d.somucsosanh, lumvira::kSoMucSoSanh);
    full(d.soduongcongnam, lumvira::kSoDuongCongNam);
    full(d.sochutd, lumvira::kSoChuTd);
    full(d.socongtrinh, lumvira::kSoCongTrinh);
    full(d.soduongthangtd, lumvira::kSoDuongThangTd);
    full(d.soranhtraitd, lumvira::kSoRanhTd);
    full(d.soranhphaitd, lumvira::kSoRanhTd);
    full(d.sohoga, lumvira::kSoHoGa);
    full(d.sodiemtuyen, lumvira::kSoDiemTuyen);
    full(d.sodiemcaodobd, lumvira::kSoDiemCaoDoBd);
    full(d.sochubd, lumvira::kSoChuBd);
    full(d.soduongthangbd, lumvira::kSoDuongThangBd);
    full(d.sotamgiac, lumvira::kSoTamGiac);
    full(d.sodiemtamgiac, lumvira::kSoDiemTamGiac);
    // The bound is the capacity itself but excluded, so this loop fills exactly the entries that
    // the count above covers.
    for (int i = 1; i < lumvira::kSoDiemCaoDoBd; ++i) d.cdbd_ten[i] = lv::format("%d", i);
    for (int i = 1; i < lumvira::kSoTamGiac; ++i) d.tg_z1[i] = static_cast<float>(i);
}

std::unique_ptr<ClumviraDoc> fullProject() {
    auto d = std::make_unique<ClumviraDoc>();
    d->OnNewDocument();
    fill(*d);
    return d;
}

// A default-made archive stores, while one made over bytes loads; Serialize serves both
// directions. Callers use this outside their timed loops to learn the size or to get the raw
// bytes.
std::vector<uint8_t> saved(ClumviraDoc& d) {
    lv::Archive ar;
    d.Serialize(ar);
    return ar.takeBytes();
}

// The process number keeps two runs at the same time from sharing a file, and each benchmark
// passes its own ending so that none meets another's file.
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("lvbench-") + std::to_string(::getpid()) + name))
        .string();
}

void BM_SaveProjectToMemory(benchmark::State& state) {
    auto d = fullProject();
    size_t n = 0;
    for (auto _ : state) {
        // A new archive for each iteration makes the growth of its buffer part of the measured
        // save.
        lv::Archive ar;
        d->Serialize(ar);
        n = ar.bytes().size();
        benchmark::DoNotOptimize(ar.bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
    state.counters["file_bytes"] = static_cast<double>(n);
}
BENCHMARK(BM_SaveProjectToMemory)->Unit(benchmark::kMillisecond);

void BM_LoadProjectFromMemory(benchmark::State& state) {
    auto d = fullProject();
    const auto bytes = saved(*d);
    // One target is loaded again and again, so making the document is not timed, and from the
    // second iteration on each load replaces a full project rather than an empty one.
    auto target = std::make_unique<ClumviraDoc>();
    for (auto _ : state) {
        lv::Archive ar(bytes);
        target->Serialize(ar);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadProjectFromMemory)->Unit(benchmark::kMillisecond);

void BM_RawCopySameBytes(benchmark::State& state) {
    auto d = fullProject();
    const auto bytes = saved(*d);
    std::vector<uint8_t> out(bytes.size());
    for (auto _ : state) {
        // The destination is allocated before the loop, so this is the copy alone, a floor for the
        // two in-memory cases above.
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawCopySameBytes)->Unit(benchmark::kMillisecond);

void BM_SaveProjectFile(benchmark::State& state) {
    auto d = fullProject();
    const Str path = Str::fromUtf8(tempPath("-save.lvr"));
    // The size comes from a save to memory before the loop, so the rate counts the serialized
    // bytes and finding them costs no measured time.
    size_t n = saved(*d).size();
    for (auto _ : state) {
        if (!d->onSaveDocument(path)) state.SkipWithError("cannot save");
    }
    std::filesystem::remove(path.toUtf8());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMillisecond);

void BM_RawWriteSameBytes(benchmark::State& state) {
    auto d = fullProject();
    const auto bytes = saved(*d);
    const std::string path = tempPath("-raw.bin");
    for (auto _ : state) {
        // The same project's bytes go out already serialized, so the difference from
        // BM_SaveProjectFile is the work around the write.
        if (!lv::writeFileAtomically(path, bytes)) state.SkipWithError("cannot write");
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_OpenProjectFile(benchmark::State& state) {
    auto d = fullProject();
    const Str path = Str::fromUtf8(tempPath("-open.lvr"));
    // The file is written once, before timing starts; the loop opens it into a second document and
    // leaves d untouched.
    d->onSaveDocument(path);
    const size_t n = saved(*d).size();
    auto target = std::make_unique<ClumviraDoc>();
    for (auto _ : state) {
        if (!target->onOpenDocument(path)) state.SkipWithError("cannot open");
    }
    std::filesystem::remove(path.toUtf8());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

void BM_RawReadSameBytes(benchmark::State& state) {
    auto d = fullProject();
    const std::string path = tempPath("-rawread.bin");
    const auto bytes = saved(*d);
    lv::writeFileAtomically(path, bytes);
    for (auto _ : state) {
        // The vector starts empty on each pass, so any allocation made while reading is timed. The
        // file has just been written, so the reads normally come from the system's cache rather
        // than from the disk.
        std::vector<uint8_t> in;
        if (!lv::readFile(path, in)) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(in.data());
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawReadSameBytes)->Unit(benchmark::kMillisecond);

// An undo snapshot is a save of the same bytes into the working folder.
void BM_UndoSnapshot(benchmark::State& state) {
    auto d = fullProject();
    for (auto _ : state) d->luutam();
    // The extra save that gives the size runs after the loop and is not timed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * saved(*d).size()));
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

} // namespace
