// The plug-in's cross-section sheets of a full project: 1250 cells drawn in
// the host's drawing, each step timed on its own and given in cells per
// second: the computation of the section, the first drawing of the cells
// (which computes their sections first), a redraw as the sheets' commands do
// it (the earlier cells erased, then drawn again) and the saving of the
// drawing as DXF. A route holds at most 749 stations, so the 1250 cells are
// the whole route and then its first 501 stations again, further down the
// sheet. Then the sample project's sheets as `tn` draws them: the first time,
// and again over the drawing already there. Then what the cells' station
// marks cost on a route whose every 25th station is a cc station beside
// another on one chainage: `stn` on 716 sections beside the redraw of every
// sheet, the redraws of 150 to 716 stations that `tn` and bdtntd make, and the marks of
// 716 cells written and read, beside the mark of the chainage alone as
// earlier builds wrote and read it. Last the commands on a long surveyed
// route the host program made: psc staking again 716 stations whose sections
// were cut, beside its first staking of the route; bdtntd cutting again
// 150 to 716 designed sections (its sheets' share is BM_TnVeLai's); psc,
// dtc and bdtntd making the 716 stations in one go; and the cut drawing
// opened with its route chosen, beside the drawing read alone. Last, whole
// host runs of those commands, of bdtntd again on the worked terrain job, of
// 21 commands cancelled at once (their fixed cost), of stn on 20 cells, xtn
// on 5 and tn among the 716 sections, each a process of its
// own, with the process's peak memory, beside an earlier build's runs where LV_REFERENCE_HOST and
// LV_REFERENCE_PLUGIN name its lvrhost and lumviraarx.so; run pinned with
// --benchmark_filter=BM_Host --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true so the two builds alternate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/dxf.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "clumviraarxapp.h"
#include "htthaydoituyenthietke.h"
#include "httracngangthongso.h"
#include "text/format.h"
#include "tuyen/htcamcoccatngangtrentuyen.h"
#include "ui/prompt.h"

namespace {

constexpr int kSoO = 1250;

int diemVao(int message, void* packet) {
    return static_cast<int>(ClumviraarxApp::instance().dispatch(static_cast<lv::cad::AppMessage>(message), packet));
}

// The host with the plug-in, route 1 current and a full route of stations:
// 2 x 3.5 m pavement at 2 %, shoulders, side slopes, stripping, benching,
// three structure layers, and every few stations kerbs, ten stepped layers,
// an existing pavement or a culvert.
struct Host {
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope{ui};
    std::unique_ptr<httracngangthongso> bt;

    // soTram stations; with capTram every 25th is a cc station put in on the
    // chainage of the station before it, as its neighbour's twin.
    explicit Host(int soTram = CDocData::kSoTracNgangToiDa, bool capTram = false) {
        using namespace lv::cad;
        host().newDocument();
        lv::Str loi;
        if (host().loadApplication(lv::Str("lumviraarx"), &diemVao, &loi) != Status::Ok) std::abort();
        ui.answerDialog([](lv::ui::DialogDriver& d) {
            d.select(htthaydoituyenthietke::IDC_COMBO_TUYEN, 0);
            d.ok();
        });
        (void)host().commands().run(lv::Str("cs"));
        CDocData& d = layCDocData();
        d.sotracngang = soTram;
        for (int i = 1; i <= d.sotracngang; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const bool cc = capTram && i % 25 == 0;
            const int met = 20 * (cc ? i - 1 : i);
            lv::Str tn;
            const double nen = 8 + 2 * ((i % 7) - 3) * 0.25;
            for (int k = -10; k <= 10; ++k) {
                tn += lv::format("%0.3f %0.3f", k * 3.0, nen + 0.05 * k + 0.02 * (k % 3));
                if (i % 5 == 0 && (k == -1 || k == 1)) tn += "\t*";
                tn += "\r\n";
            }
            d.tenmatcat[s] = cc ? lv::Str("Khoâng teân") : lv::format("C%d", i);
            d.lytrinhkm[s] = lv::format("%d", met / 1000);
            d.lytrinhm[s] = lv::format("%d", met % 1000);
            d.mucsosanh[s] = lv::format("%0.3f", nen - 3);
            d.tunhien[s] = tn;
            d.matduong[s] = i % 4 == 0 ? lv::Str("-4.000 \t2.000\tV\r\n-3.800 \t2.000\tK\r\n-3.500 \t2.000\t*\r\n"
                                                 "3.500 \t2.000\t*\r\n3.800 \t2.000\tK\r\n4.000 \t2.000\tV\r\n")
                                       : lv::Str("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
            d.dayboviatrai[s] = d.dayboviaphai[s] = 0.3f;
            d.caodothietke[s] = lv::format("%0.3f", 9.5 + 0.001 * i);
            d.lechtam[s] = lv::Str("0");
            d.bletrai[s] = d.blephai[s] = lv::Str("1");
            d.iletrai[s] = d.ilephai[s] = lv::Str("6");
            d.mnentrai[s] = d.mnenphai[s] = lv::Str("1.5");
            lv::Str lop;
            for (int k = 1; k <= (i % 3 == 0 ? 10 : 3); ++k) lop += i % 3 == 0 ? "0.050 0.100\r\n" : "0.100\r\n";
            d.vlmatduonghh[s] = d.vlmorong[s] = lop;
            d.vethuuco_day[s] = lv::Str("0.2");
            d.danhcap_doc[s] = lv::Str("20");
            d.danhcap_rong[s] = lv::Str("1");
            if (i % 10 == 0) {
                d.congngang[s] = 1;
                d.cong_sodot[s] = 12;
                d.cong_caodotdtrai[s] = d.cong_caodotdphai[s] = static_cast<float>(nen + 1);
                d.cong_kcmieng[s] = 2;
                d.cong_caodinhtd[s] = 0.4f;
                d.cong_rongdinhtd[s] = 0.5f;
                d.cong_rongdetd[s] = 0.8f;
                d.cong_caodetd[s] = 0.5f;
                d.cong_caotuongcanh[s] = 1.5f;
                d.cong_doctuongcanh[s] = 1.5f;
                d.cong_duongkinh[s] = 1;
                d.cong_daythanh[s] = 0.1f;
                d.cong_dayde[s] = 0.2f;
                d.cong_daylot[s] = 0.1f;
            }
        }
        // Each station with its number, as the stations a route's commands make.
        d.capmatramconthieu();
        bt = std::make_unique<httracngangthongso>();
        bt->layTuBanGhi();
        bt->rongomatcat = 380;
        bt->caoomatcat = 128.5;
    }
    ~Host() {
        bt.reset();
        lv::cad::host().unloadAll();
        lv::cad::DocumentManager::instance().closeAll();
    }
    static int tram(int o) { return (o - 1) % CDocData::kSoTracNgangToiDa + 1; }
    void veHet() {
        for (int o = 1; o <= kSoO; ++o) bt->vequa_acad(400.0 * ((o - 1) % 10), -150.0 * ((o - 1) / 10), tram(o));
    }
    // Every entity erased: the drawing as empty as before the first drawing.
    static void xoaHet() {
        lv::cad::Database* db = lv::cad::workingDatabase();
        const std::vector<lv::cad::ObjectId> ids = db->modelSpace();
        for (lv::cad::ObjectId id : ids) {
            lv::cad::Entity* e = nullptr;
            if (db->openAs(id, lv::cad::OpenMode::Write, e) != lv::cad::Status::Ok || !e) continue;
            (void)e->erase();
            // The open made above.
            (void)e->close();
        }
    }
    // The sample project read as the plug-in's `opzq` reads it, its sheets
    // drawn by `tn` with the settings of the file, from the start point kept.
    void docMau() {
        std::ifstream in(LV_SOURCE_DIR "/examples/sample.lvr", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (httracngangthongso::docTepDuAn(std::move(bytes)) != httracngangthongso::KetQuaDocDuAn::Xong) std::abort();
        bt->layTuBanGhi();
        bt->hienthongso = false;
        bt->chondiembatdau = false;
    }
};

void soO(benchmark::State& state) {
    state.counters["cells/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSoO, benchmark::Counter::kIsRate);
}

void BM_TinhMatCat(benchmark::State& state) {
    Host h;
    CDocData& d = layCDocData();
    for (auto _ : state) {
        for (int o = 1; o <= kSoO; ++o) d.tinhtoantracngang(Host::tram(o));
        benchmark::DoNotOptimize(d.ketquatracngang.tongdientichdap);
    }
    soO(state);
}
BENCHMARK(BM_TinhMatCat)->Unit(benchmark::kMillisecond);

// The first drawing: each time on a model space left empty by erasing.
void BM_VeO(benchmark::State& state) {
    Host h;
    for (auto _ : state) {
        state.PauseTiming();
        Host::xoaHet();
        state.ResumeTiming();
        h.veHet();
    }
    soO(state);
}
BENCHMARK(BM_VeO)->Unit(benchmark::kMillisecond)->Iterations(3);

// A redraw: the cells drawn before are erased by the sheets' own eraser, all
// in the timing, then drawn again; it should cost what the first drawing does.
void BM_VeLai(benchmark::State& state) {
    Host h;
    h.veHet();
    for (auto _ : state) {
        httracngangthongso::xoatracngang();
        h.veHet();
    }
    soO(state);
}
BENCHMARK(BM_VeLai)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_LuuBanVe(benchmark::State& state) {
    Host h;
    h.veHet();
    const auto tep =
        std::filesystem::temp_directory_path() / ("lv_banvetracngang_bench_" + std::to_string(::getpid()) + ".dxf");
    std::size_t so = 0;
    for (const lv::cad::ObjectId id : lv::cad::workingDatabase()->modelSpace()) {
        (void)id;
        ++so;
    }
    for (auto _ : state)
        if (lv::cad::writeDxf(*lv::cad::workingDatabase(), lv::Str(tep.string())) != lv::cad::Status::Ok)
            state.SkipWithError("the drawing was not saved");
    soO(state);
    state.counters["entities"] = static_cast<double>(so);
    std::filesystem::remove(tep);
}
BENCHMARK(BM_LuuBanVe)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sample's sheets by `tn` on an empty model space...
void BM_TnMauLanDau(benchmark::State& state) {
    Host h;
    h.docMau();
    for (auto _ : state) {
        state.PauseTiming();
        Host::xoaHet();
        state.ResumeTiming();
        h.bt->vetracngang_tn();
    }
}
BENCHMARK(BM_TnMauLanDau)->Unit(benchmark::kMillisecond)->Iterations(6);

// ...and six times over: each `tn` erases the sheets drawn before.
void BM_TnMauVeLai(benchmark::State& state) {
    Host h;
    h.docMau();
    h.bt->vetracngang_tn();
    for (auto _ : state) h.bt->vetracngang_tn();
}
BENCHMARK(BM_TnMauVeLai)->Unit(benchmark::kMillisecond)->Iterations(6);

// The sheets of a route of stations, every 25th a cc station beside its
// neighbour on one chainage, as `tn`, `stn` and bdtntd draw them: at the
// record's start point with its sheet settings, over the sheets drawn before.
void veBanVe(Host& h) {
    h.bt->hienthongso = false;
    h.bt->chondiembatdau = false;
    h.bt->vetracngang_tn();
}

// The title text of station i's cell on the sheets drawn last: what a user picks.
lv::cad::ObjectId tieuDe(int i) {
    const CDocData& d = layCDocData();
    const auto s = static_cast<std::size_t>(i);
    const lv::Str ten = lv::Str("KM") + d.lytrinhkm[s] + lv::Str("+") + d.lytrinhm[s];
    const lv::cad::Database* db = lv::cad::workingDatabase();
    const std::vector<lv::cad::ObjectId>& ids = db->modelSpace();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const auto* t = db->peekAs<lv::cad::Text>(*it);
        if (t && !t->isErased() && t->text == ten) return *it;
    }
    return {};
}

// `stn` as a user runs it: a cell picked, the editor's OK, the stations
// sorted and every sheet drawn again. Beside the redraw of every sheet
// (BM_TnVeLai at the same count), which it should cost.
void BM_Stn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Host h(n, true);
    veBanVe(h);
    lv::cad::ScriptedAnswers tra;
    lv::cad::input().setSource(tra.source());
    for (auto _ : state) {
        state.PauseTiming();
        const lv::cad::ObjectId o = tieuDe(n / 2);
        char hand[24];
        std::snprintf(hand, sizeof hand, "#%llX", static_cast<unsigned long long>(o.handle));
        tra.add(lv::Str(hand));
        h.ui.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); });
        state.ResumeTiming();
        (void)lv::cad::host().commands().run(lv::Str("stn"));
    }
    if (h.ui.pendingAnswers() != 0 || !tra.empty()) state.SkipWithError("stn did not reach its editor");
    lv::cad::input().setSource({});
}
BENCHMARK(BM_Stn)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// The sheets drawn again, as `tn` does and as bdtntd does after it has cut
// the sections: 150 to 716 stations.
void BM_TnVeLai(benchmark::State& state) {
    Host h(static_cast<int>(state.range(0)), true);
    veBanVe(h);
    for (auto _ : state) veBanVe(h);
}
BENCHMARK(BM_TnVeLai)->Arg(150)->Arg(300)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// Each station's cell drawn on its own: the entities it appended that carry
// a station mark.
struct OCuaTram {
    int tram;
    std::vector<lv::cad::ObjectId> ids;
};
std::vector<OCuaTram> veTungO(Host& h) {
    const lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<OCuaTram> o;
    for (int i = 1; i <= layCDocData().sotracngang; ++i) {
        const std::size_t truoc = db->modelSpace().size();
        h.bt->vequa_acad(400.0 * ((i - 1) % 10), -150.0 * ((i - 1) / 10), i);
        OCuaTram c{i, {}};
        const std::vector<lv::cad::ObjectId>& ids = db->modelSpace();
        for (std::size_t k = truoc; k < ids.size(); ++k)
            if (!db->peek(ids[k])->xData(lv::Str("LYTRINHTN")).empty()) c.ids.push_back(ids[k]);
        o.push_back(std::move(c));
    }
    return o;
}

lv::cad::DbObject* moDoc(lv::cad::ObjectId id) {
    lv::cad::DbObject* o = nullptr;
    if (lv::cad::workingDatabase()->open(id, lv::cad::OpenMode::Read, o) != lv::cad::Status::Ok) std::abort();
    return o;
}

void soDau(benchmark::State& state, const std::vector<OCuaTram>& o) {
    std::size_t so = 0;
    for (const OCuaTram& c : o) so += c.ids.size();
    state.counters["marks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * so), benchmark::Counter::kIsRate);
}

// Every entity of 716 cells marked with its station as the cells' drawing
// marks it, the mark worked out once a cell...
void BM_GhiDauO(benchmark::State& state) {
    Host h(716, true);
    const std::vector<OCuaTram> o = veTungO(h);
    CDocData& d = layCDocData();
    for (auto _ : state)
        for (const OCuaTram& c : o) {
            const CDocData::DangVeO dangVe(d, c.tram);
            for (const lv::cad::ObjectId id : c.ids) d.ghixdatalytrinhtn(moDoc(id), c.tram);
        }
    soDau(state, o);
}
BENCHMARK(BM_GhiDauO)->Unit(benchmark::kMillisecond)->Iterations(6);

// ...and the reference: the mark of the chainage alone, as earlier builds
// wrote it on every entity.
void BM_GhiDauLyTrinh(benchmark::State& state) {
    using namespace lv::cad;
    Host h(716, true);
    const std::vector<OCuaTram> o = veTungO(h);
    const CDocData& d = layCDocData();
    Database* db = workingDatabase();
    for (auto _ : state)
        for (const OCuaTram& c : o) {
            const auto s = static_cast<std::size_t>(c.tram);
            for (const ObjectId id : c.ids) {
                DbObject* e = moDoc(id);
                ValueList ds;
                ds.reserve(3);
                ds.emplace_back(code::XAppName, db->sharedName(u"LYTRINHTN"));
                (void)db->regApp(*ds.front().str());
                ds.emplace_back(code::XString, d.lytrinhkm[s]);
                ds.emplace_back(code::XString, d.lytrinhm[s]);
                if (e->upgradeOpen() != Status::Ok || e->setXData(std::move(ds)) != Status::Ok) std::abort();
                (void)e->close();
            }
        }
    soDau(state, o);
}
BENCHMARK(BM_GhiDauLyTrinh)->Unit(benchmark::kMillisecond)->Iterations(6);

// The station of each of 716 cells read from the mark of one of its
// entities, as `stn` reads the entity picked...
void BM_DocDauO(benchmark::State& state) {
    Host h(716, true);
    const std::vector<OCuaTram> o = veTungO(h);
    CDocData& d = layCDocData();
    for (auto _ : state)
        for (const OCuaTram& c : o) {
            int i = 0;
            lv::cad::DbObject* e = moDoc(c.ids.back());
            if (!d.docxdatalytrinhtn(e, i) || i != c.tram) state.SkipWithError("a cell found another station");
            (void)e->close();
        }
}
BENCHMARK(BM_DocDauO)->Unit(benchmark::kMillisecond);

// ...and the reference: the chainage rule on the mark's two texts, as earlier
// builds read it.
void BM_DocDauLyTrinh(benchmark::State& state) {
    Host h(716, true);
    const std::vector<OCuaTram> o = veTungO(h);
    const CDocData& d = layCDocData();
    for (auto _ : state)
        for (const OCuaTram& c : o) {
            lv::cad::DbObject* e = moDoc(c.ids.back());
            const lv::cad::ValueList ds = e->xData(lv::Str("LYTRINHTN"));
            benchmark::DoNotOptimize(d.timtracngangcuao(*ds[1].str(), *ds[2].str()));
            (void)e->close();
        }
}
BENCHMARK(BM_DocDauLyTrinh)->Unit(benchmark::kMillisecond);

// A build's host program and plug-in: this build's, or an earlier build's
// named by LV_REFERENCE_HOST and LV_REFERENCE_PLUGIN, whose whole runs are
// then timed beside this build's in the same run (BM_Host*).
struct Ban {
    std::string host, plugin;
};
const Ban& banNay() {
    static const Ban b{LV_HOST_PROGRAM, LV_PLUGIN};
    return b;
}
const Ban* banThamChieu() {
    static const std::optional<Ban> b = []() -> std::optional<Ban> {
        const char* h = std::getenv("LV_REFERENCE_HOST");
        const char* p = std::getenv("LV_REFERENCE_PLUGIN");
        if (!h || !p || !*h || !*p) return std::nullopt;
        return Ban{h, p};
    }();
    return b ? &*b : nullptr;
}

// The long route of tests/plugin/scripts/make_long_route.py (24 bends, 9.7
// km at national-grid coordinates among spot heights) as the host program
// leaves it, made once a process for each spacing and build: `tuyen.dxf`
// with the pieces fitted and numbered and no station yet, and `cat.dxf`
// staked every `cach` metres with psc, named with dtc and cut with bdtntd.
struct TuyenDai {
    std::filesystem::path tuyen, cat;
    lv::Str bien; // a point on the survey's boundary edge
};

constexpr double kGocX = 436000, kGocY = 2357000;

lv::Str diemLuoi(double x, double y) { return lv::format("%.4f,%.4f", kGocX + x, kGocY + y); }

std::string chayLenh(const std::string& lenh) {
    std::string ra;
    if (FILE* p = popen((lenh + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
        if (pclose(p) != 0) ra += "\nexit status not 0";
    }
    return ra;
}

// The answers of bdtntd as a designer gives them: 20 m each side, rows every
// 10 m with the triangle sides' crossings, the boundary picked on its edge,
// the sheets, the profile and the plan far from the route. Its dialogs in
// order are 108, 142, 131 and 19005.
std::vector<lv::Str> diemBdtntd(const lv::Str& bien) {
    return {bien, diemLuoi(0, -30000), diemLuoi(0, -60000), diemLuoi(0, 0)};
}
std::string kichBanBdtntd(const lv::Str& bien) {
    const std::vector<lv::Str> d = diemBdtntd(bien);
    return "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + d[0].toUtf8() +
           "\n@dialog 142 ok\n" + d[1].toUtf8() + "\n@dialog 131 ok\n" + d[2].toUtf8() + "\n" + d[3].toUtf8() +
           "\n@dialog 19005 type 1007 8 ok\n";
}
void traLoiBdtntd(lv::ui::HeadlessBackend& ui, lv::cad::ScriptedAnswers& tra, const lv::Str& bien) {
    ui.answerDialog([](lv::ui::DialogDriver& d) {
        d.type(1071, lv::Str("20")).type(1072, lv::Str("20")).check(119, 1).type(1073, lv::Str("10")).ok();
    });
    ui.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); });
    ui.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); });
    ui.answerDialog([](lv::ui::DialogDriver& d) { d.type(1007, lv::Str("8")).ok(); });
    for (const lv::Str& d : diemBdtntd(bien)) tra.add(d);
}

// The route staked at that spacing, named and cut, as the host's script says it.
std::string kichBanCamCatTuyen(double cach, const lv::Str& bien) {
    return "psc\n@dialog 103 type 105 " + lv::format("%g", cach).toUtf8() +
           " ok\ndtc\n@dialog 139 click 1010 type 1020 C type 1021 1 ok\n" + kichBanBdtntd(bien);
}

const std::filesystem::path& thuMucTam() {
    static const struct Don {
        std::filesystem::path thuMuc =
            std::filesystem::temp_directory_path() / ("lv_banvetracngang_bench_tuyen_" + std::to_string(::getpid()));
        ~Don() { std::filesystem::remove_all(thuMuc); }
    } don;
    return don.thuMuc;
}

const TuyenDai& tuyenDai(double cach, const Ban& ban = banNay()) {
    static std::map<std::pair<double, std::string>, TuyenDai> daLam;
    if (const auto i = daLam.find({cach, ban.plugin}); i != daLam.end()) return i->second;
    const std::filesystem::path thuMuc =
        thuMucTam() / (lv::format("%g_", cach).toUtf8() + std::to_string(daLam.size()));
    std::filesystem::create_directories(thuMuc);
    TuyenDai t{thuMuc / "tuyen.dxf", thuMuc / "cat.dxf", {}};
    const auto khaoSat = thuMuc / "khaosat.dxf", cam = thuMuc / "cam.txt", kichBan = thuMuc / "chay.txt";
    const std::string py = chayLenh("/usr/bin/python3 " LV_SOURCE_DIR "/tests/plugin/scripts/make_long_route.py '" +
                                    khaoSat.string() + "' '" + cam.string() + "'");
    // "OK <spot heights> <length> <a point on the boundary>"
    std::istringstream dong(py);
    std::string ok, soDiem, dai, bien;
    dong >> ok >> soDiem >> dai >> bien;
    if (ok != "OK") {
        std::fprintf(stderr, "make_long_route.py: %s\n", py.c_str());
        std::abort();
    }
    t.bien = lv::Str(bien);
    std::ifstream f(cam);
    std::string camCoc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // The script ends with psc at 20 m: stopped before it, then psc at this spacing.
    const std::size_t psc = camCoc.rfind("psc\n");
    if (psc == std::string::npos) std::abort();
    camCoc.resize(psc);
    std::ofstream(kichBan) << camCoc << "SAVEAS " << t.tuyen.string() << "\n"
                           << kichBanCamCatTuyen(cach, t.bien) << "SAVEAS " << t.cat.string() << "\n";
    const std::string ra = chayLenh(ban.host + " --load " + ban.plugin + " --script '" + kichBan.string() + "' '" +
                                    khaoSat.string() + "'");
    if (!std::filesystem::exists(t.cat)) {
        std::fprintf(stderr, "the host program did not cut the route:\n%s\n", ra.c_str());
        std::abort();
    }
    return daLam.emplace(std::make_pair(cach, ban.plugin), std::move(t)).first->second;
}

// The spacing at which psc stakes that many stations on the long route, its
// curves' main points among them.
double cachCho(int soTram) {
    switch (soTram) {
        case 150: return 202;
        case 300: return 48.6;
        default: return 15.65;
    }
}

// The plug-in in the host with a drawing of the long route open, opened
// afresh before each timed command.
struct MoTuyen {
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope{ui};
    lv::cad::ScriptedAnswers tra;
    std::filesystem::path tep;

    explicit MoTuyen(std::filesystem::path t) : tep(std::move(t)) {
        lv::Str loi;
        if (lv::cad::host().loadApplication(lv::Str("lumviraarx"), &diemVao, &loi) != lv::cad::Status::Ok) std::abort();
        lv::cad::input().setSource(tra.source());
        moLai();
    }
    ~MoTuyen() {
        lv::cad::input().setSource({});
        lv::cad::host().unloadAll();
        lv::cad::DocumentManager::instance().closeAll();
    }
    void moLai() {
        lv::cad::DocumentManager::instance().closeAll();
        ui.clear();
        lv::cad::host().commandLine().clear();
        if (!lv::cad::host().openDocument(lv::Str(tep.string()))) std::abort();
        // Route 1 made current, as a designer's first command on the drawing asks.
        ui.answerDialog([](lv::ui::DialogDriver& d) {
            d.select(htthaydoituyenthietke::IDC_COMBO_TUYEN, 0);
            d.ok();
        });
        chay("cs");
    }
    // Every answer taken: the command ran to its end as a designer runs it.
    bool daTraLoiHet() const { return ui.pendingAnswers() == 0 && tra.empty(); }
    void chay(const char* lenh) { (void)lv::cad::host().commands().run(lv::Str(lenh)); }
};

void demTram(benchmark::State& state) { state.counters["stations"] = layCDocData().sotracngang; }

// psc with the settings kept, as after a bend is fitted again: the stations
// staked again over the lines of the last staking, each section kept with
// the line of its station...
void BM_PscLai(benchmark::State& state) {
    MoTuyen h(tuyenDai(cachCho(static_cast<int>(state.range(0)))).cat);
    for (auto _ : state) {
        state.PauseTiming();
        h.moLai();
        h.ui.answerDialog([](lv::ui::DialogDriver& d) { d.ok(); });
        state.ResumeTiming();
        h.chay("psc");
    }
    if (!h.daTraLoiHet()) state.SkipWithError("psc did not run");
    demTram(state);
}
BENCHMARK(BM_PscLai)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// ...and the reference: the route's first staking at that spacing, no line
// and no section there before.
void BM_PscLanDau(benchmark::State& state) {
    const int soTram = static_cast<int>(state.range(0));
    const TuyenDai& t = tuyenDai(cachCho(soTram));
    MoTuyen h(t.tuyen);
    for (auto _ : state) {
        state.PauseTiming();
        h.moLai();
        h.ui.answerDialog([&](lv::ui::DialogDriver& d) {
            d.type(htcamcoccatngangtrentuyen::IDC_KHOANGCACHCOC, lv::format("%g", cachCho(soTram))).ok();
        });
        state.ResumeTiming();
        h.chay("psc");
    }
    if (!h.daTraLoiHet()) state.SkipWithError("psc did not run");
}
BENCHMARK(BM_PscLanDau)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// bdtntd over a route whose sections were cut and named before: the terrain
// triangulated, the sections cut again and paired with the old ones, the
// sheets, the profile and the plan drawn. The sheets alone are BM_TnVeLai.
void BM_Bdtntd(benchmark::State& state) {
    const TuyenDai& t = tuyenDai(cachCho(static_cast<int>(state.range(0))));
    MoTuyen h(t.cat);
    for (auto _ : state) {
        state.PauseTiming();
        h.moLai();
        traLoiBdtntd(h.ui, h.tra, t.bien);
        state.ResumeTiming();
        h.chay("bdtntd");
    }
    if (!h.daTraLoiHet()) state.SkipWithError("bdtntd did not run to its end");
    demTram(state);
}
BENCHMARK(BM_Bdtntd)->Arg(150)->Arg(300)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// The long route's stations made from its pieces in one go: psc at the
// spacing, dtc naming them, bdtntd cutting them (the sum of BM_PscLanDau,
// dtc and a first BM_Bdtntd).
void BM_PscDtcBdtntd(benchmark::State& state) {
    const int soTram = static_cast<int>(state.range(0));
    const TuyenDai& t = tuyenDai(cachCho(soTram));
    MoTuyen h(t.tuyen);
    for (auto _ : state) {
        state.PauseTiming();
        h.moLai();
        h.ui.answerDialog([&](lv::ui::DialogDriver& d) {
            d.type(htcamcoccatngangtrentuyen::IDC_KHOANGCACHCOC, lv::format("%g", cachCho(soTram))).ok();
        });
        h.ui.answerDialog(
            [](lv::ui::DialogDriver& d) { d.click(1010).type(1020, lv::Str("C")).type(1021, lv::Str("1")).ok(); });
        traLoiBdtntd(h.ui, h.tra, t.bien);
        state.ResumeTiming();
        h.chay("psc");
        h.chay("dtc");
        h.chay("bdtntd");
    }
    if (!h.daTraLoiHet()) state.SkipWithError("psc, dtc or bdtntd did not run to its end");
    demTram(state);
}
BENCHMARK(BM_PscDtcBdtntd)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// The cut route's drawing opened as a designer opens it: read, then route 1
// chosen, which reads the stations' record, tells which stored numbers are
// still their stations' and gathers the numbers the route's lines and cells
// carry...
void BM_MoTuyen(benchmark::State& state) {
    MoTuyen h(tuyenDai(cachCho(static_cast<int>(state.range(0)))).cat);
    for (auto _ : state) h.moLai();
    if (!h.daTraLoiHet()) state.SkipWithError("cs did not run");
    demTram(state);
}
BENCHMARK(BM_MoTuyen)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// ...and the reference: the drawing read alone.
void BM_MoBanVe(benchmark::State& state) {
    MoTuyen h(tuyenDai(cachCho(static_cast<int>(state.range(0)))).cat);
    for (auto _ : state) {
        lv::cad::DocumentManager::instance().closeAll();
        if (!lv::cad::host().openDocument(lv::Str(h.tep.string()))) std::abort();
    }
}
BENCHMARK(BM_MoBanVe)->Arg(716)->Unit(benchmark::kMillisecond)->Iterations(6);

// Whole runs of the host program on the long route, each in a process of its
// own: the time is the process's processor time (user and system), and
// peak_MiB its largest resident size, the memory a designer's machine needs
// for a drawing of that many sections. Run pinned (taskset) for steady
// figures. With LV_REFERENCE_HOST and LV_REFERENCE_PLUGIN set to an earlier
// build's lvrhost and lumviraarx.so, each is run with that build too
// ("/ref"), on drawings that build made, alternately with this build's.
struct ChayHost {
    double cpu = 0, peakMiB = 0;
    bool ok = false;
};

ChayHost chayHost(const Ban& ban, const std::filesystem::path& kichBan, const std::filesystem::path& banVe) {
    std::vector<std::string> thamSo{ban.host, "--load", ban.plugin, "--script", kichBan.string(), banVe.string()};
    std::vector<char*> argv;
    for (std::string& t : thamSo) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t ra;
    posix_spawn_file_actions_init(&ra);
    posix_spawn_file_actions_addopen(&ra, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&ra, 1, 2);
    pid_t pid = 0;
    const int loi = posix_spawn(&pid, argv[0], &ra, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&ra);
    ChayHost c;
    if (loi != 0) return c;
    int st = 0;
    rusage ru{};
    if (wait4(pid, &st, 0, &ru) != pid) return c;
    const auto giay = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    c.cpu = giay(ru.ru_utime) + giay(ru.ru_stime);
    c.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0; // kilobytes on Linux
    c.ok = WIFEXITED(st) && WEXITSTATUS(st) == 0;
    return c;
}

// The worked terrain job of docs/examples/host-terrain-job.txt on the survey
// of tests/plugin/scripts/make_route_survey.py, run by that build up to its
// bdtntd (44 stations cut) and saved: made once a process for each build.
const std::filesystem::path& banVeDiaHinh(const Ban& ban) {
    static std::map<std::string, std::filesystem::path> daLam;
    if (const auto i = daLam.find(ban.plugin); i != daLam.end()) return i->second;
    const std::filesystem::path thuMuc = thuMucTam() / ("diahinh_" + std::to_string(daLam.size()));
    std::filesystem::create_directories(thuMuc);
    const auto khaoSat = thuMuc / "khaosat.dxf", kichBan = thuMuc / "viec.txt", cat = thuMuc / "cat.dxf";
    const std::string py = chayLenh("/usr/bin/python3 " LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py '" +
                                    khaoSat.string() + "' CAODO");
    std::ifstream f(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt");
    std::string viec{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // Its steps up to the sections cut; the project file and the save left out.
    const std::size_t buoc5 = viec.find("; 5.");
    if (py.rfind("OK", 0) != 0 || buoc5 == std::string::npos) {
        std::fprintf(stderr, "the terrain job was not made: %s\n", py.c_str());
        std::abort();
    }
    viec.resize(buoc5);
    std::ofstream(kichBan) << viec << "SAVEAS " << cat.string() << "\n";
    const std::string ra = chayLenh(ban.host + " --load " + ban.plugin + " --script '" + kichBan.string() + "' '" +
                                    khaoSat.string() + "'");
    if (!std::filesystem::exists(cat)) {
        std::fprintf(stderr, "the host program did not run the terrain job:\n%s\n", ra.c_str());
        std::abort();
    }
    return daLam.emplace(ban.plugin, cat).first->second;
}

// bdtntd again on the terrain job's drawing, with the job's answers; the
// terrain model's points were gathered by its first run.
constexpr const char* kBdtntdDiaHinh =
    "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 5 check 118 1 ok\n300,-50\n"
    "@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n";

// What each whole run does after the drawing is opened and route 1 chosen.
// HuyLenh: stn, its pick cancelled, 21 times: what every command costs
// before and after its work (the route's check, the records written back).
// Stn: stn with its editor's OK on 20 cells spread over the sheets, each
// drawing every sheet again; Xtn: xtn on the last five cells, one after
// another; Tn: tn from the start point the sheets were drawn at.
enum class Viec { Mo, Bdtntd, PscLai, PscDtcBdtntd, BdtntdDiaHinh, HuyLenh, Stn, Xtn, Tn };

// Where a user picks the cells of the sheets a drawing holds: the title text
// ("KM0+20") of every station's cell, in the stations' order.
std::vector<lv::Str> diemTieuDe(const std::filesystem::path& banVe) {
    std::vector<std::pair<std::string, lv::Str>> ra;
    const auto db = lv::cad::readDxf(lv::Str(banVe.string()));
    if (!db) return {};
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<lv::cad::Text>(id);
        if (!t || t->isErased() || t->text.left(2) != lv::Str("KM")) continue;
        const lv::cad::ValueList dau = t->xData(lv::Str("LYTRINHTN"));
        if (dau.size() < 3 || !dau[1].str() || !dau[2].str()) continue;
        ra.emplace_back(lv::format("%012.3f", 1000 * dau[1].str()->toDouble() + dau[2].str()->toDouble()).toUtf8(),
                        lv::format("%.4f,%.4f", t->position.x, t->position.y));
    }
    std::stable_sort(ra.begin(), ra.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<lv::Str> diem;
    for (const auto& [c, d] : ra) diem.push_back(d);
    return diem;
}

void BM_Host(benchmark::State& state, Viec viec, const Ban* ban) {
    const int soTram = static_cast<int>(state.range(0));
    const double cach = cachCho(soTram);
    const bool diaHinh = viec == Viec::BdtntdDiaHinh;
    const TuyenDai* t = diaHinh ? nullptr : &tuyenDai(cach, *ban);
    const std::filesystem::path kichBan =
        thuMucTam() /
        lv::format("host_%d_%d_%d.txt", static_cast<int>(viec), soTram, ban == banThamChieu() ? 1 : 0).toUtf8();
    std::string lenh = "cs\n@dialog 102 select 100 0 ok\n";
    switch (viec) {
        case Viec::Mo: break;
        case Viec::Bdtntd: lenh += kichBanBdtntd(t->bien); break;
        case Viec::PscLai: lenh += "psc\n@dialog 103 ok\n"; break;
        case Viec::PscDtcBdtntd: lenh += kichBanCamCatTuyen(cach, t->bien); break;
        case Viec::BdtntdDiaHinh: lenh += kBdtntdDiaHinh; break;
        case Viec::HuyLenh:
            for (int k = 0; k < 21; ++k) lenh += "stn\n*cancel*\n";
            break;
        case Viec::Stn:
        case Viec::Xtn: {
            const std::vector<lv::Str> diem = diemTieuDe(t->cat);
            if (diem.size() < 20) {
                state.SkipWithError("the drawing holds too few cells");
                return;
            }
            if (viec == Viec::Stn)
                for (std::size_t k = 0; k < 20; ++k)
                    lenh += "stn\n" + diem[k * (diem.size() - 1) / 19].toUtf8() + "\n@dialog 130 ok\n";
            else
                for (std::size_t k = 1; k <= 5; ++k) lenh += "xtn\n" + diem[diem.size() - k].toUtf8() + "\n@ok\n";
            break;
        }
        case Viec::Tn: lenh += "tn\n@dialog 142 ok\n" + diemBdtntd(t->bien)[1].toUtf8() + "\n"; break;
    }
    // The drawing first: its making makes the folder the script goes into.
    const std::filesystem::path& banVe = diaHinh ? banVeDiaHinh(*ban) : viec == Viec::PscDtcBdtntd ? t->tuyen : t->cat;
    std::ofstream(kichBan) << lenh;
    double peak = 0;
    for (auto _ : state) {
        const ChayHost c = chayHost(*ban, kichBan, banVe);
        if (!c.ok) {
            state.SkipWithError("the host program did not run the script to its end");
            break;
        }
        state.SetIterationTime(c.cpu);
        peak = std::max(peak, c.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
}

// Registered before main: this build's runs, each beside the reference
// build's where one is named.
const bool daDangKy = [] {
    const std::pair<const char*, Viec> viec[] = {{"BM_HostMo", Viec::Mo},
                                                 {"BM_HostBdtntd", Viec::Bdtntd},
                                                 {"BM_HostPscLai", Viec::PscLai},
                                                 {"BM_HostPscDtcBdtntd", Viec::PscDtcBdtntd},
                                                 {"BM_HostBdtntdDiaHinh", Viec::BdtntdDiaHinh},
                                                 {"BM_HostHuyLenh", Viec::HuyLenh},
                                                 {"BM_HostStn", Viec::Stn},
                                                 {"BM_HostXtn", Viec::Xtn},
                                                 {"BM_HostTn", Viec::Tn}};
    for (const auto& [ten, v] : viec)
        for (const Ban* ban : {&banNay(), banThamChieu()}) {
            if (!ban) continue;
            auto* b = benchmark::RegisterBenchmark((std::string(ten) + (ban == &banNay() ? "" : "_ref")).c_str(),
                                                   [v = v, ban](benchmark::State& s) { BM_Host(s, v, ban); });
            // The terrain job's 44 stations; the long route's at the counts.
            if (v == Viec::BdtntdDiaHinh) b->Arg(44);
            else {
                if (v == Viec::Bdtntd) b->Arg(150);
                b->Arg(716);
            }
            b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        }
    return true;
}();

} // namespace
