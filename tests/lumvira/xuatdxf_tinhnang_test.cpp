// A project whose sections switch on every cell feature, written to a file by
// the test, opened as a user opens it, exported by the cross-section DXF
// command and checked by the strict reader and by LibreCAD's renderer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <algorithm>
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
#include "tinhnang_duan.h"
#include "ui/prompt.h"
#include "ui/script.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using TinhNang = lvtest::TinhNang<ClumviraDoc, lumvira::KetQuaTracNgang>;
const std::vector<TinhNang>& bang() { return lvtest::bangTinhNang<ClumviraDoc, lumvira::KetQuaTracNgang>(); }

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
    lvtest::ThuMucTam dir;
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

    const auto es = lvtest::docEntities(dxf);
    ASSERT_GT(es.size(), 500u);
    int count = 0;
    EXPECT_EQ(lvtest::kiemTraEzdxf(dxf, count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
    std::map<std::string, int> lop;
    for (const auto& en : es) ++lop[en.get(8)];
    // Each feature's own layer is in the drawing.
    for (const char* l : {"DUONGBOVIA", "DUONGLOPKETCAU", "DUONGVETHUUCO", "DUONGDANHCAP", "DUONGGIACO", "TUONGDAUCONG",
                          "DUONGONGCONG", "DUONGTHIETKE", "DUONGTUNHIEN"})
        EXPECT_GT(lop[l], 0) << l;

    // LibreCAD draws it; the first page is kept beside the build for looking at.
    EXPECT_GT(lvtest::veLibreCad(dxf, dir.path(), 150), 5000);
    for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.path().extension() == ".png")
            fs::copy_file(f.path(), fs::path(LV_BINARY_DIR) / "tinhnang_tracngang_dxf.png",
                          fs::copy_options::overwrite_existing);
}

// A section whose design centre stands off the existing one, typed as a user
// types it: the export computes the section and draws the existing centre
// line, "cuõ", the offset dimension and its text on DUONGDICHTIM.
TEST_F(TinhNangDxf, OffsetCentreOfAComputedSection) {
    const std::string duan = dir.path() + "/lech.lvr";
    int tyle = 0;
    {
        ClumviraDoc& d = app->document();
        ASSERT_TRUE(d.onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
        for (int k = d.sotracngang; k >= 2; --k) d.xoamatcat(k);
        d.lechtam[1] = Str("-2");
        tyle = d.tylengang;
        ASSERT_TRUE(d.onSaveDocument(Str::fromUtf8(duan)));
    }
    const std::string dxf = dir.path() + "/lech.dxf";
    std::ostringstream o, e;
    ScriptRunner runner(*app, backend, o, e);
    ASSERT_EQ(
        runner.run(Str::fromUtf8("open " + duan + "\nmessage ok\ndialog 142\n  ok\nfile " + dxf + "\ncommand 32890\n")),
        0)
        << e.str();
    const auto es = lvtest::docEntities(dxf);
    std::vector<const lvtest::Entity*> tim, dich;
    std::vector<std::string> chu;
    for (const auto& en : es) {
        if (en.get(8) == "DUONGTIM") tim.push_back(&en);
        if (en.get(8) == "DUONGDICHTIM") dich.push_back(&en);
        if (en.type == "TEXT" && en.get(8) == "TEXTTHIETKE") chu.push_back(en.get(1));
    }
    // The mark and its vertical, the dimension line and its two ticks.
    ASSERT_EQ(dich.size(), 10u);
    ASSERT_FALSE(tim.empty());
    // The existing centre stands 2 m right of the design centre, at the scale.
    EXPECT_NEAR(std::stod(dich[0]->get(10)) - std::stod(tim[0]->get(10)), 2000.0 / tyle, 1e-3);
    // "cuõ" in the file's single-byte text.
    EXPECT_NE(std::find_if(chu.begin(), chu.end(), [](const std::string& t) { return t.rfind("cu", 0) == 0; }),
              chu.end());
    EXPECT_NE(std::find(chu.begin(), chu.end(), "-2"), chu.end());
    int count = 0;
    EXPECT_EQ(lvtest::kiemTraEzdxf(dxf, count), 0);
}
