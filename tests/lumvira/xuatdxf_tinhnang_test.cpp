// A project whose sections switch on every cell feature, written to a file by
// the test, opened as a user opens it, exported by the cross-section DXF
// command and checked by the strict reader and by LibreCAD's renderer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "text/format.h"
#include "ui/prompt.h"
#include "ui/script.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

// What a section switches on, and how the computed record shows it.
struct TinhNang {
    const char* ten;
    int matcat; // section of the sample it is put on
    std::function<void(ClumviraDoc&, size_t)> bat;
    std::function<bool(const ClumviraDoc&, const lumvira::KetQuaTracNgang&, size_t)> co;
};

// Ten structure layers; with widths, each layer steps out past the one above.
Str muoiLop(bool bac) {
    Str s;
    for (int i = 1; i <= 10; ++i) s += bac ? lv::format("0.050 0.100\r\n") : Str("0.050\r\n");
    return s;
}

// Two lanes between kerbs: the kerb face V, the kerb back K, the pavement edges.
Str matDuongBoVia() {
    return Str("-4.000 \t2.000\tV\r\n-3.800 \t2.000\tK\r\n-3.500 \t2.000\t*\r\n"
               "3.500 \t2.000\t*\r\n3.800 \t2.000\tK\r\n4.000 \t2.000\tV\r\n");
}

// The natural elevation of a section's centre row.
float caoTim(const ClumviraDoc& d, size_t i) {
    const std::string rows = d.tunhien[i].toUtf8();
    const size_t p = rows.find("\n0.000 ");
    return p == std::string::npos ? 0.0f : std::stof(rows.substr(p + 7));
}

// Ground rows of a section falling steeply to the right, 1 m in 4.
Str nenDoc(float tim) {
    Str s;
    for (int o = -21; o <= 21; o += 3)
        s += lv::format("%0.3f \t%0.3f\r\n", static_cast<double>(o), static_cast<double>(tim - o / 4.0f));
    return s;
}

// Vertical steps of a line: the benching cuts steps into the ground.
bool coBac(int n, const float* x, const float* y) {
    for (int i = 1; i < n; ++i)
        if (std::fabs(x[i + 1] - x[i]) < 0.01f && std::fabs(y[i + 1] - y[i]) > 0.05f) return true;
    return false;
}

const std::vector<TinhNang>& bang() {
    using K = lumvira::KetQuaTracNgang;
    static const std::vector<TinhNang> b = {
        {"kerbs", 5,
         [](ClumviraDoc& d, size_t i) {
             d.matduong[i] = matDuongBoVia();
             d.dayboviatrai[i] = d.dayboviaphai[i] = 0.3f;
         },
         [](const ClumviraDoc&, const K& k, size_t) { return k.sodiemboviatrai > 0 && k.sodiemboviaphai > 0; }},
        {"layers under the kerbs", 5, [](ClumviraDoc& d, size_t i) { d.vlmatduonghh[i] = muoiLop(false); },
         [](const ClumviraDoc&, const K& k, size_t) { return k.sodiemdayviatrai > 0; }},
        {"ten layers", 9, [](ClumviraDoc& d, size_t i) { d.vlmatduonghh[i] = muoiLop(false); },
         [](const ClumviraDoc&, const K& k, size_t) { return k.solopvlhh == 10; }},
        {"stepped edges", 13, [](ClumviraDoc& d, size_t i) { d.vlmatduonghh[i] = muoiLop(true); },
         [](const ClumviraDoc&, const K& k, size_t) { return k.covlhhthem == 1; }},
        {"widening of an existing pavement", 17,
         [](ClumviraDoc& d, size_t i) {
             // The existing pavement 2.5 m each side of the centre, marked in the ground rows.
             const std::string rows = d.tunhien[i].toUtf8();
             std::string tn;
             for (size_t a = 0; a < rows.size();) {
                 const size_t e = rows.find("\r\n", a);
                 if (e == std::string::npos) break;
                 std::string row = rows.substr(a, e - a);
                 if (row.rfind("-1.500 ", 0) == 0 || row.rfind("1.500 ", 0) == 0) row += "\t*";
                 tn += row + "\r\n";
                 a = e + 2;
             }
             d.tunhien[i] = Str::fromUtf8(tn);
         },
         [](const ClumviraDoc&, const K& k, size_t) { return k.comorongtrai == 1 && k.comorongphai == 1; }},
        {"shoulder strengthening", 21,
         [](ClumviraDoc& d, size_t i) {
             d.giacole_daytrai[i] = d.giacole_dayphai[i] = Str("0.100\r\n0.200\r\n");
             d.giacole_rongtrai[i] = d.giacole_rongphai[i] = Str("1");
         },
         [](const ClumviraDoc&, const K& k, size_t) { return k.solopgctrai == 2 && k.solopgcphai == 2; }},
        {"stripping", 25, [](ClumviraDoc& d, size_t i) { d.vethuuco_day[i] = Str("0.3"); },
         [](const ClumviraDoc&, const K& k, size_t) { return k.sodiemranh[0] > 2 && k.sodiemranh[1] > 2; }},
        {"benching", 29,
         [](ClumviraDoc& d, size_t i) {
             d.tunhien[i] = nenDoc(caoTim(d, i) - 2.0f);
             d.ranhtrai[i] = d.ranhphai[i] = 0;
         },
         [](const ClumviraDoc&, const K& k, size_t) {
             return coBac(k.sodiemranh[2], k.captrai_x.data(), k.captrai_y.data()) ||
                    coBac(k.sodiemranh[3], k.capphai_x.data(), k.capphai_y.data());
         }},
        {"separate ditches", 45,
         [](ClumviraDoc& d, size_t i) {
             d.ranhtrai[i] = d.ranhphai[i] = 1;
             d.bthemtrai[i] = d.bthemphai[i] = Str("2");
             d.ranhtrai_caododay[i] = d.ranhphai_caododay[i] = lv::format("%0.3f", caoTim(d, i) - 1.0f);
         },
         [](const ClumviraDoc&, const K& k, size_t) { return k.sodiemtktrai > 2 && k.sodiemtkphai > 2; }},
        {"transverse culvert", 33, [](ClumviraDoc&, size_t) {},
         [](const ClumviraDoc& d, const K&, size_t i) { return d.congngang[i] == 1 && d.cong_sodot[i] > 0; }},
        {"curve with superelevation", 20, [](ClumviraDoc&, size_t) {},
         [](const ClumviraDoc& d, const K& k, size_t i) {
             // The pavement leans to one side: its two edges stand at different heights.
             return d.thuocdcnam[i] == 1 && d.sieucao[i].toDouble() > 0 && k.sodiemtk > 2;
         }},
    };
    return b;
}

class TinhNangDxf : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
    }
    void TearDown() override { app.reset(); }

    HeadlessBackend backend;
    BackendScope scope{backend};
    doctest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

// The sample road cut down to the sections that carry a feature, each
// switched on as a designer would type it; the sections keep their order.
void lapDuAnTinhNang(ClumviraDoc& d) {
    ASSERT_TRUE(d.onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    std::set<int> giu;
    for (const TinhNang& t : bang()) {
        t.bat(d, static_cast<size_t>(t.matcat));
        giu.insert(t.matcat);
    }
    for (int k = d.sotracngang; k >= 1; --k)
        if (!giu.count(k)) d.xoamatcat(k);
    ASSERT_EQ(d.sotracngang, static_cast<int>(giu.size()));
}

// Where a section of the sample stands in the cut-down project.
int viTriMoi(int matcat) {
    std::set<int> giu;
    for (const TinhNang& t : bang()) giu.insert(t.matcat);
    return static_cast<int>(std::distance(giu.begin(), giu.find(matcat))) + 1;
}

TEST_F(TinhNangDxf, EveryCellFeatureOfAProjectFile) {
    const std::string duan = dir.path() + "/tinhnang.lvr";
    {
        ClumviraDoc& d = app->document();
        lapDuAnTinhNang(d);
        ASSERT_TRUE(d.onSaveDocument(Str::fromUtf8(duan)));
    }
    // Opened from its file and exported as a user does it.
    const std::string dxf = dir.path() + "/tinhnang.dxf";
    std::ostringstream o, e;
    ScriptRunner runner(*app, backend, o, e);
    ASSERT_EQ(
        runner.run(Str::fromUtf8("open " + duan + "\nmessage ok\ndialog 142\n  ok\nfile " + dxf + "\ncommand 32890\n")),
        0)
        << e.str();
    ClumviraDoc& d = app->document();
    for (const TinhNang& t : bang()) {
        const int k = viTriMoi(t.matcat);
        d.tinhtoantracngang(k);
        EXPECT_TRUE(t.co(d, d.ketquatracngang, static_cast<size_t>(k))) << t.ten << " on section " << k;
    }

    const auto es = xuatdxftest::docEntities(dxf);
    ASSERT_GT(es.size(), 500u);
    int count = 0;
    EXPECT_EQ(xuatdxftest::kiemTraEzdxf(dxf, count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
    std::map<std::string, int> lop;
    for (const auto& en : es) ++lop[en.get(8)];
    // Each feature's own layer is in the drawing.
    for (const char* l : {"DUONGBOVIA", "DUONGLOPKETCAU", "DUONGVETHUUCO", "DUONGDANHCAP", "DUONGGIACO", "TUONGDAUCONG",
                          "DUONGONGCONG", "DUONGTHIETKE", "DUONGTUNHIEN"})
        EXPECT_GT(lop[l], 0) << l;

    // LibreCAD draws it; the first page is kept beside the build for looking at.
    EXPECT_GT(xuatdxftest::veLibreCad(dxf, dir.path(), 150), 5000);
    for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.path().extension() == ".png")
            fs::copy_file(f.path(), fs::path(LV_BINARY_DIR) / "tinhnang_tracngang_dxf.png",
                          fs::copy_options::overwrite_existing);
}
