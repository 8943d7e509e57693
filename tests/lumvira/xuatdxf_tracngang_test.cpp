// The cross-section sheet's DXF drawing: the sheet layout and its handles,
// what each cell feature writes, and the export of whole projects checked by
// two independent readers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "dlgselectiontd.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "text/textfile.h"
#include "ui/keys.h"
#include "ui/prompt.h"
#include "xuatdxf/xuatdxftracngang.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using namespace lv::ui;
using lvtest::Entity;

namespace {

namespace fs = std::filesystem;
using lumvira::KetQuaTracNgang;
using lumvira::xuatdxf::BanVeTracNgangDxf;
using lumvira::xuatdxf::TrangDxf;

// Group code 8 of a DXF entity is its layer name. Layers without entities get no key, so callers
// that use at() on the result throw for an absent layer instead of reading 0.
std::map<std::string, int> demLop(const std::vector<Entity>& es) {
    std::map<std::string, int> m;
    for (const auto& e : es) ++m[e.get(8)];
    return m;
}

// Points are stored from index 1, because n is raised before each store. Element 0 keeps its old
// value, and n ends as both the point count and the last valid index. A second call replaces the
// earlier points logically by restarting n, while old values past the new n stay in the arrays.
// The lengths of x and y are not checked here, so the list must fit them.
void dat(int& n, float* x, float* y, std::initializer_list<std::pair<float, float>> p) {
    n = 0;
    for (const auto& [a, b] : p) {
        ++n;
        x[n] = a;
        y[n] = b;
    }
}

// One section cell written from a working record filled by hand: a default
// project, the design outline and the ground, nothing else.
struct O {
    std::unique_ptr<ClumviraDoc> doc = lvtest::taoDoc();
    std::unique_ptr<KetQuaTracNgang> kq = std::make_unique<KetQuaTracNgang>();
    TrangDxf trang;
    O() {
        ClumviraDoc& d = *doc;
        d.sotracngang = 1;
        d.lytrinhkm[1] = Str("0");
        d.lytrinhm[1] = Str("100");
        d.tenmatcat[1] = Str("C1");
        // The optional outputs are switched off so that the plain cell gives a fixed baseline. A
        // feature that needs one of these flags has to set it again itself, as the widening row
        // does with ghimorong.
        d.ghidaodapmdmr = d.ghidaodapngoai = d.ghivlmdvlmr = d.ghivet = d.ghidanhcap = d.ghigiacole = 0;
        d.veduongtntk = d.ghityle = d.ghivetchitiet = d.ghicapchitiet = d.ghitongdao = d.ghitongdap = 0;
        d.ghihieucd = 0;
        d.ghimorong = 0;
        d.ghisieucao = 0;
        d.congngang[1] = 0;
        kq->thongsotinh.mucsosanh = 8;
        kq->thongsotinh.caodothietke = 10.5f;
        kq->caodotunhientim = 10.0f;
        // Four outline points give the three DUONGTHIETKE lines expected below. The ground spans
        // 60 m, which is 600 mm at 1:100 against a cell 180 mm wide, so both of its lines run past
        // the cell and have to be clipped.
        dat(kq->sodiemtk, kq->tk_x.data(), kq->tk_y.data(), {{-6, 10}, {-4, 10.5f}, {4, 10.5f}, {6, 10}});
        dat(kq->sodiemtn, kq->tn_x.data(), kq->tn_y.data(), {{-30, 10}, {0, 10}, {30, 10}});
        kq->xmeptrai = kq->xviatrai = -4;
        kq->xmepphai = kq->xviaphai = 4;
        trang.dxfcaoo = 150;
        trang.dxfrongo = 180;
        trang.dxfcaochu = 2;
    }
    // Writes a complete file, header first and end part last, with the one cell between them, and
    // reads its entities back. The name is the same for each call, so a later call in the same
    // directory overwrites the file. A test that opens o.dxf itself therefore sees the last cell
    // written.
    std::vector<Entity> ghi(const lvtest::ThuMucTam& dir, int* handles = nullptr) {
        const std::string path = dir.path() + "/o.dxf";
        {
            // The inner block ends the writer's life before docEntities opens the path. close() is
            // checked explicitly so that a failed write is reported here and not as a puzzling
            // entity count later.
            lv::TextFileWriter f(path);
            kertavo::dlgselectiontd dau;
            dau.dxfdaufile(&f);
            BanVeTracNgangDxf b(*doc, f, trang);
            // The last argument, 1, is the section index, matching the element 1 of the document
            // arrays that the constructor fills.
            b.ghiO(*kq, 100, 50, 1);
            dau.dxfcuoifile(&f);
            EXPECT_TRUE(f.close());
            // Handles start at 9001, so subtracting 9000 turns the last number used into the
            // number of handles taken. With three entities the counter stands at 9003 and the
            // result is 3.
            if (handles) *handles = b.mucquan() - 9000;
        }
        return lvtest::docEntities(path);
    }
};

using lvtest::veLibreCad;

// One row of the feature table. The function changes a freshly built cell, and the map holds the
// expected increase for the named layers only. Extra entities on a layer that is not listed go
// unnoticed by the count test.
struct TinhNang {
    const char* ten;
    std::function<void(O&)> bat;
    std::map<std::string, int> them; // entities more than the plain cell, by layer
};

// The left kerb has three points and the right one two, so they give 2 + 1 = 3 lines, the number
// both kerb rows of the table expect.
void kerbs(O& o) {
    KetQuaTracNgang& k = *o.kq;
    dat(k.sodiemboviatrai, k.boviatrai_x.data(), k.boviatrai_y.data(), {{-4.3f, 10.2f}, {-4.1f, 10.2f}, {-4, 10.2f}});
    dat(k.sodiemboviaphai, k.boviaphai_x.data(), k.boviaphai_y.data(), {{4, 10.2f}, {4.3f, 10.2f}});
}

// Lays n layers of 0.05 m under a surface from -3 to 3, with a strip mark at each end of it. Layer
// thicknesses are indexed from 1. A later call with a smaller n leaves the old thicknesses in
// place and lowers only the layer count.
void layers(O& o, int n) {
    KetQuaTracNgang& k = *o.kq;
    dat(k.sodiemmdtrenhh, k.mdtrenhh_x.data(), k.mdtrenhh_y.data(), {{-3, 10.5f}, {3, 10.5f}});
    k.sodanhdaumd = 2;
    k.danhdaumd_x[1] = -3;
    k.danhdaumd_x[2] = 3;
    k.solopvlhh = n;
    for (int i = 1; i <= n; ++i) k.dayvlhh[static_cast<size_t>(i)] = 0.05f;
}

// The table is built once and shared by the two cell tests below, so a new row is checked alone
// and also in combination with the others. Rows must therefore tolerate the settings that earlier
// rows leave behind.
const std::vector<TinhNang>& bang() {
    static const std::vector<TinhNang> b = {
        {"kerbs", kerbs, {{"DUONGBOVIA", 3}}},
        {"widening with its dimension",
         [](O& o) {
             KetQuaTracNgang& k = *o.kq;
             o.doc->ghimorong = 1;
             k.comorongtrai = 1;
             dat(k.sodiemmorongtrai, k.morongtrai_x.data(), k.morongtrai_y.data(), {{-5, 10.3f}, {-4, 10.5f}});
             k.solopvlmr = 3;
             for (int i = 1; i <= 3; ++i) k.dayvlmr[static_cast<size_t>(i)] = 0.1f;
         },
         // three layer lines of 2 lines each (the inner end closes), the dimension
         {{"DUONGLOPKETCAU", 6}, {"KICHTHUOCTN", 5}, {"TEXTTHIETKE", 1}}},
        {"stripping",
         [](O& o) {
             KetQuaTracNgang& k = *o.kq;
             // An open line of p points gives p - 1 entities: here 2 on the left and 1 on the
             // right, together the 3 expected. The benching row follows the same rule with 4
             // points and 3 lines.
             dat(k.sodiemranh[0], k.vettrai_x.data(), k.vettrai_y.data(), {{-9, 10}, {-8, 9.8f}, {-6, 9.8f}});
             dat(k.sodiemranh[1], k.vetphai_x.data(), k.vetphai_y.data(), {{6, 9.8f}, {9, 10}});
         },
         {{"DUONGVETHUUCO", 3}}},
        {"benching",
         [](O& o) {
             KetQuaTracNgang& k = *o.kq;
             dat(k.sodiemranh[2], k.captrai_x.data(), k.captrai_y.data(), {{-9, 9}, {-8, 9}, {-8, 9.5f}, {-7, 9.5f}});
         },
         {{"DUONGDANHCAP", 3}}},
        {"shoulder strengthening of two layers",
         [](O& o) {
             KetQuaTracNgang& k = *o.kq;
             k.thongsotinh.giacole_rongtrai = 1;
             k.thongsotinh.giacole_tongdaytrai = 0.3f;
             k.solopgctrai = 2;
             k.daygctrai[1] = 0.1f;
             k.daygctrai[2] = 0.2f;
             k.sodiemgctrai = 3;
             // Element 0 of both lists is only a filler, so that the loop can use the same index
             // from 1 for source and target.
             const float x[] = {0, -6, -5.5f, -5}, y[] = {0, 9.7f, 9.8f, 9.9f};
             for (int i = 1; i <= 3; ++i) {
                 k.gctrai_xduoi[static_cast<size_t>(i)] = x[i];
                 k.gctrai_yduoi[static_cast<size_t>(i)] = y[i];
             }
         },
         {{"DUONGGIACO", 5}}},
        {"separate left ditch",
         [](O& o) {
             KetQuaTracNgang& k = *o.kq;
             dat(k.sodiemtktrai, k.tktrai_x.data(), k.tktrai_y.data(), {{-9, 10}, {-8, 9}, {-7, 10}});
         },
         // outline, leaders, ticks, two slopes with texts, three elevations,
         // and three more distances in row 4
         {{"DUONGTHIETKE", 2}, {"DONGTHIETKE", 3}, {"DUONGKHUNGTHIETKE", 5}, {"TEXTTHIETKE", 8}}},
        {"culvert of two segments",
         [](O& o) {
             o.doc->congngang[1] = 1;
             o.doc->cong_sodot[1] = 2;
             o.doc->cong_duongkinh[1] = 1;
             o.doc->cong_daythanh[1] = 0.1f;
         },
         {{"TUONGDAUCONG", 38}, {"DUONGONGCONG", 16}, {"KTCONGDUOI", 4}, {"KTCONGTREN", 16}, {"TEXTTHIETKE", 4}}},
        // each layer line steps up to the surface at both strip marks: 3 lines
        {"layers 1 to 10", [](O& o) { layers(o, 10); }, {{"DUONGLOPKETCAU", 30}}},
        {"stepped layer edges",
         [](O& o) {
             layers(o, 2);
             KetQuaTracNgang& k = *o.kq;
             k.covlhhthem = 1;
             k.themvlhh[1] = 0.3f;
             k.themvlhh[2] = 0.0004f; // too narrow for a step
         },
         // both edges have no kerb: one step of 3 lines each side
         {{"DUONGLOPKETCAU", 2 * 3 + 3 + 3}}},
        {"layers under the kerbs",
         [](O& o) {
             // This row starts from the two helpers and then moves the layer edges out to x = -4.3
             // and 4.3, the outer ends of the kerbs, so that layers can reach below them. The
             // order matters only in that the edges differ from the constructor's -4 and 4.
             kerbs(o);
             layers(o, 3);
             KetQuaTracNgang& k = *o.kq;
             k.xviatrai = -4.3f;
             k.xviaphai = 4.3f;
             o.doc->dayboviatrai[1] = 0.1f;
             o.doc->dayboviaphai[1] = 0.1f;
             dat(k.sodiemdayviatrai, k.dayviatrai_x.data(), k.dayviatrai_y.data(), {{-4.1f, 10.2f}, {-4, 10.2f}});
         },
         // layers 3 and 2 under the left kerb, each one line; no steps beside kerbs
         {{"DUONGBOVIA", 3}, {"DUONGLOPKETCAU", 3 * 3 + 2}}},
    };
    return b;
}

} // namespace

TEST(CrossSectionDxfCell, EachFeatureWritesItsEntities) {
    lvtest::ThuMucTam dir;
    O tron;
    // The plain cell is measured once. Each feature is then judged by its difference from this
    // baseline, so a row need not know how many lines the frame, the centre mark or the outline
    // take.
    const auto goc = demLop(tron.ghi(dir));
    EXPECT_EQ(goc.at("DUONGTHIETKE"), 3);
    EXPECT_EQ(goc.at("DONGTHIETKE"), 4);
    EXPECT_EQ(goc.at("DUONGTUNHIEN"), 2); // clipped at both cell edges
    EXPECT_EQ(goc.at("DUONGTIM"), 7);
    for (const TinhNang& t : bang()) {
        // A new cell for each row keeps the flags and points of one feature from leaking into the
        // counts of the next.
        O o;
        t.bat(o);
        const auto dem = demLop(o.ghi(dir));
        for (const auto& [lop, n] : t.them) {
            // A layer may be missing from the plain cell, from the feature cell or from both, and
            // at() would throw then. Absence counts as 0, so a feature that writes nothing is
            // reported as a wrong number together with its name.
            const int co = dem.count(lop) ? dem.at(lop) : 0;
            const int truoc = goc.count(lop) ? goc.at(lop) : 0;
            EXPECT_EQ(co - truoc, n) << t.ten << ": " << lop;
        }
    }
}

TEST(CrossSectionDxfCell, EveryFeatureAtOncePassesBothReaders) {
    lvtest::ThuMucTam dir;
    O o;
    // The rows are applied in table order to one cell, and later rows overwrite shared fields: the
    // layer count goes 10, 2, 3, while covlhhthem stays set. The per-row increases do not add up
    // here, so the test compares totals and handles instead.
    for (const TinhNang& t : bang()) t.bat(o);
    o.doc->ghihieucd = 1;
    // The centre offset is held twice, as a number in the working record and as typed text in the
    // document. Both are set to the same -2 m so the two sources agree.
    o.kq->thongsotinh.lechtamtk = -2;
    o.doc->lechtam[1] = Str("-2");
    int handles = 0;
    const auto es = o.ghi(dir, &handles);
    // ghiO gives each entity one handle and wastes none, so the count of handles equals the count
    // of entities and the numbers run on from 9001 without a gap.
    EXPECT_EQ(static_cast<int>(es.size()), handles);
    for (size_t i = 0; i < es.size(); ++i) EXPECT_EQ(es[i].handle(), 9001 + static_cast<int>(i));
    int count = 0;
    const std::string path = dir.path() + "/o.dxf";
    EXPECT_EQ(lvtest::kiemTraEzdxf(path, count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
    // The existing centre stands 20 mm right of the design centre at 1:100.
    const auto m = demLop(es);
    EXPECT_EQ(m.at("DUONGDICHTIM"), 7 + 3); // the mark, the dimension and its two ticks
    EXPECT_GT(veLibreCad(path, dir.path()), 200);
}

TEST(CrossSectionDxfSheets, EmptyProjectWritesTheFramesOfOneColumn) {
    auto d = lvtest::taoDoc();
    d->sotracngang = 0;
    // Two rows of three columns make six cells per sheet, the number of handles that the later
    // expectation finds skipped between two sheets.
    d->sohang = 2;
    d->socot = 3;
    TrangDxf t;
    t.tinhO(*d);
    lvtest::ThuMucTam dir;
    const std::string path = dir.path() + "/s.dxf";
    {
        lv::TextFileWriter f(path);
        BanVeTracNgangDxf(*d, f, t).ghi();
        ASSERT_TRUE(f.close());
    }
    const auto es = lvtest::docEntities(path);
    ASSERT_EQ(es.size(), 20u); // 5 sheets of 4 lines
    EXPECT_EQ(es[0].handle(), 9001);
    EXPECT_EQ(es[3].handle(), 9004);
    // The first sheet's frame takes 9001 to 9004, the empty cells use up 9005 to 9010, and the
    // second frame starts at 9011.
    EXPECT_EQ(es[4].handle(), 9004 + 6 + 1); // six cells skipped one handle each
    // The second sheet lies below the first, a gap of 10 mm between them.
    EXPECT_EQ(es[4].get(20), "-307.00000");
}

TEST(CrossSectionDxfSheets, SevenSectionsOnSheetsOfOneCellFillTwoColumns) {
    auto d = lvtest::taoDoc();
    d->sotracngang = 7;
    d->sohang = 1;
    d->socot = 1;
    d->chuatren = d->chuaduoi = d->chuatrai = d->chuaphai = 205; // 20 mm, not 20.5
    for (int i = 1; i <= 7; ++i) d->congngang[static_cast<size_t>(i)] = 0;
    TrangDxf t;
    t.tinhO(*d);
    // Each margin of 205 becomes 20 mm, and two of them come off each direction: 297 - 40 = 257
    // high and 210 - 40 = 170 wide. With rounding to 20.5 the results would be 256 and 169.
    EXPECT_FLOAT_EQ(t.dxfcaoo, 297.0f - 40.0f);
    EXPECT_FLOAT_EQ(t.dxfrongo, 210.0f - 40.0f);
    lvtest::ThuMucTam dir;
    const std::string path = dir.path() + "/s.dxf";
    {
        lv::TextFileWriter f(path);
        BanVeTracNgangDxf(*d, f, t).ghi();
        ASSERT_TRUE(f.close());
    }
    const auto es = lvtest::docEntities(path);
    int khung = 0;
    for (const auto& e : es) khung += e.get(8) == "DUONGKHUNG";
    // Seven sections need seven one-cell sheets, but sheets are framed in whole columns of five,
    // so ten frames of four lines are written.
    EXPECT_EQ(khung, 40); // ten sheets
    // The first entity of section 1 (its cell's top edge) is 9006.
    EXPECT_EQ(es[4].handle(), 9006);
    EXPECT_EQ(es[4].get(8), "DUONGKHUNGTHIETKE");
    int truoc = 9000;
    for (const auto& e : es) {
        // Handles only have to rise here, not follow on directly, because a cell uses up one
        // number before its first entity: the frame ends at 9004 and the cell begins at 9006.
        EXPECT_GT(e.handle(), truoc);
        truoc = e.handle();
    }
    // Sheet 6 starts the second column of sheets, 220 mm to the right.
    bool cot2 = false;
    for (const auto& e : es)
        if (e.get(8) == "DUONGKHUNG" && e.get(10) == "220.00000" && std::stof(e.get(20)) == 0.0f) cot2 = true;
    EXPECT_TRUE(cot2);
}

namespace {

class CrossSectionDxfCommand : public ::testing::Test {
protected:
    // The environment is redirected into the temporary directory before the application is
    // created, so that settings lookups during start-up do not reach the user's own configuration.
    // The backend is cleared last, which discards whatever start-up left in it and gives each test
    // an empty answer queue.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    // The application goes first, while the backend scope and the temporary directory still exist.
    // The remaining members are then destroyed in reverse order of declaration, so the scope ends
    // before the backend it refers to.
    void TearDown() override { app.reset(); }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(CrossSectionDxfCommand, SampleProjectPassesBothReaders) {
    ASSERT_TRUE(app->openDocumentFile(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    ClumviraDoc& d = app->document();
    // The export command follows the current mode, so cross-sections are selected and the other
    // two modes are cleared before the key is pressed.
    d.chedotracngang = 1;
    d.chedotracdoc = d.chedobinhdo = 0;
    const Str path = dir.tep("tn.dxf");
    // The answers are queued before the key press, because the command runs its message, page
    // dialog and file dialog to the end inside keyDown. An empty queue afterwards shows that each
    // of the three was really asked for.
    backend.answerMessage(IdOk);
    backend.answerDialog([](DialogDriver& dd) { dd.ok(); }, 142);
    backend.answerFile(path);
    ASSERT_TRUE(app->keyDown(*parseKeyChord(Str("Alt+X"))));
    EXPECT_EQ(backend.pendingAnswers(), 0u);
    const auto es = lvtest::docEntities(path.toUtf8());
    ASSERT_GT(es.size(), 1000u);
    int count = 0;
    EXPECT_EQ(lvtest::kiemTraEzdxf(path.toUtf8(), count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
    const auto m = demLop(es);
    EXPECT_GT(m.at("DUONGTHIETKE"), d.sotracngang);
    EXPECT_GT(m.at("DUONGTUNHIEN"), d.sotracngang);

    EXPECT_GT(veLibreCad(path.toUtf8(), dir.path()), 1000);
}

TEST_F(CrossSectionDxfCommand, CancelInThePageDialogWritesNothing) {
    const MenuItem* m = app->mainFrame().menu().findById(32890);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text.toUtf8(), "Xuất &Qua Autocad Dạng File.dxf\tAlt+X");
    app->document().sotracngang = 0;
    // A width of 300 differs from the typed 420, so the value after each run tells whether the
    // dialog's input was taken over. After Cancel it must still be 300.
    app->view().dxf_trang.dxfrongtrang = 300;
    backend.answerDialog(
        [](DialogDriver& dd) {
            dd.type(1066, Str("420"));
            dd.cancel();
        },
        142);
    ASSERT_TRUE(app->dispatch(32890));
    EXPECT_FLOAT_EQ(app->view().dxf_trang.dxfrongtrang, 300);
    // Cancel in the file dialog keeps the new page settings.
    backend.answerDialog(
        [](DialogDriver& dd) {
            dd.type(1066, Str("420"));
            dd.ok();
        },
        142);
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(32890));
    EXPECT_FLOAT_EQ(app->view().dxf_trang.dxfrongtrang, 420);
    // Accepting the page dialog also recomputes the cell width from the new page, and this happens
    // before the file dialog is answered, so it survives the cancelled file choice.
    EXPECT_GT(app->view().dxf_trang.dxfrongo, 0);
    EXPECT_EQ(backend.pendingAnswers(), 0u);
}

// The superelevation is a text as typed ("4" or "4%"); the curve label on a
// transition writes it with one percent sign either way, as the screen does.
TEST(CrossSectionDxfCell, TheCurveLabelWritesTheSuperelevationWithOnePercentSign) {
    lvtest::ThuMucTam dir;
    // The first item is the text as typed and the second the ending expected in the label. A bare
    // 4 gains a sign, 4% gets no second one, and the space in "2.5 %" is kept.
    const std::pair<const char*, const char*> bang[] = {{"4", "4%"}, {"4%", "4%"}, {"2.5 %", "2.5 %"}};
    for (const auto& [go, mong] : bang) {
        O o;
        ClumviraDoc& d = *o.doc;
        d.ghisieucao = 1;
        d.thuocdcnam[1] = 1;
        d.dcrephai[1] = 1;
        d.lchuyentiep[1] = 30;
        d.bankinhr[1] = 200;
        d.morongw[1] = Str("0.50");
        d.sieucao[1] = Str(go);
        std::vector<std::string> nhan;
        // The widening of 0.50 serves as a marker to find the curve label among the other texts.
        // Exactly one must match, since the checks below look only at the first.
        for (const auto& e : o.ghi(dir))
            if (e.type == "TEXT" && e.get(1).find("0.50m ") != std::string::npos) nhan.push_back(e.get(1));
        ASSERT_EQ(nhan.size(), 1u) << go;
        const std::string& t = nhan[0];
        // The subtraction cannot wrap below zero: the label contains the six characters of the
        // marker, and the longest expected ending has five.
        EXPECT_EQ(t.substr(t.size() - std::string(mong).size()), mong) << go << ": " << t;
        EXPECT_EQ(t.find("%%"), std::string::npos) << go << ": " << t;
    }
}
