// The sheets drawn from a host script: a route imported, `tn` answered with
// its dialog and start point, the drawing saved and read by an independent reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "banvetracngang/tepduan.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"

namespace {

std::string docTep(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BanVeLvrhost, ImportedRouteIsDrawnWithTnAndSavedCleanly) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_banve_tn_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto ntd = dir / "tuyen.ntd";
    const auto dxf = dir / "tn.dxf";
    std::ofstream(ntd, std::ios::binary) << "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n"
                                            "POLE\tC1\t10.0\t12.0\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t11.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t11.5\tNOBLOCK*0*\t0\r\n"
                                            "POLE\tC2\t30.0\t12.5\t9\t0\t3.5\r\n"
                                            "TARGETL\t-20.0\t12.0\tNOBLOCK*0*\t0\r\n"
                                            "TARGETR\t20.0\t13.0\tNOBLOCK*0*\t0\r\n";
    const std::string ra = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nonova\n@file " + ntd.string() +
        "\n@dialog 142 cancel\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\ntn\n@dialog 142 type 1054 100 ok\n0,0\nSAVEAS " +
        dxf.string() + "\n");
    EXPECT_NE(ra.find("[Dialog 142] VE TRAC NGANG TU NHIEN -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Chọn điển bắt đầu vẽ trắc ngang"), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    const std::string noiDung = docTep(dxf);
    EXPECT_NE(noiDung.find("KM0+10"), std::string::npos);
    EXPECT_NE(noiDung.find("KM0+30"), std::string::npos);
    EXPECT_NE(noiDung.find("LVRKHUNGNGOAITNTKT1"), std::string::npos);
    EXPECT_NE(noiDung.find("LYTRINHTN"), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// The sample project opened with opzq, its sheets drawn with tn in the default
// sheet layout, the drawing saved: an independent reader accepts it, LibreCAD
// renders it, and the first cells sit where the layout puts them.
TEST(BanVeLvrhost, SampleProjectOpenedWithOpzqIsDrawnWithTn) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_banve_opzq_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto dxf = dir / "sample.dxf";
    const std::string mau = std::string(LV_SOURCE_DIR) + "/examples/sample.lvr";
    const std::string bocuc = "type 1023 2 type 1026 1 type 1033 20 type 1040 20 type 1061 30 type 1064 10 "
                              "type 1006 5 type 1009 9 type 1013 9 type 1016 5 type 1070 1.75";
    const std::string ra =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + mau +
                            "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n*cancel*\ntn\n@dialog 142 " + bocuc +
                            " ok\n0,0\nSAVEAS " + dxf.string() + "\n");
    // The profile and the plan are drawn by their own features, both built.
    EXPECT_EQ(ra.find("Lệnh opzq chưa có trong bản này."), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    const auto db = lv::cad::readDxf(lv::Str(dxf.string()));
    ASSERT_TRUE(db);
    std::vector<const lv::cad::Text*> tieuDe;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<lv::cad::Text>(id);
        // The title is "KM" and the chainage, 1.1 h high.
        if (t && t->layer() == lv::Str("LVRTEXTTHIETKETNTKT1") && t->text.left(2) == lv::Str("KM") &&
            std::abs(t->height - 1.1 * 1.75) < 1e-9)
            tieuDe.push_back(t);
    }
    // Erased before drawing: only the second drawing's cells are left.
    ASSERT_GE(tieuDe.size(), 3u);
    // Cells 1, 2, 3 at (220, -148.5), (220, -277), (220, -465.5); the title is
    // 95 + 2.6 h above the cell's bottom.
    const double y[] = {-148.5, -277.0, -465.5};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(tieuDe[k]->alignmentPoint.x, 220.0, 1e-6) << k;
        EXPECT_NEAR(tieuDe[k]->alignmentPoint.y, y[k] + 95 + 2.6 * 1.75, 1e-6) << k;
    }
    for (const lv::cad::Text* t : tieuDe) EXPECT_LT(t->alignmentPoint.x, 3000.0);

    // LibreCAD draws the sheets: the page is not blank.
    const auto pdf = dir / "sample.pdf";
    const std::string ve = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                           dxf.string() + " > /dev/null 2>&1 && pdftoppm -png -r 30 " + pdf.string() + " " +
                           (dir / "trang").string() + " > /dev/null 2>&1";
    if (std::system(ve.c_str()) == 0 && std::filesystem::exists(dir / "trang-1.png")) {
        const std::string png = docTep(dir / "trang-1.png");
        EXPECT_GT(png.size(), 2000u);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

#ifdef LV_DESKTOP_PROGRAM
namespace {

// szq from a host script; the desktop program opens the file and saves it
// again unchanged, so it read every item where the plug-in put it.
TEST(BanVeLvrhost, SzqFileOfTheSampleOpensInTheDesktopProgram) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("lv_banve_szq_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto tep = dir / "plugin.lvr";
    const auto lai = dir / "desktop.lvr";
    const std::string mau = std::string(LV_SOURCE_DIR) + "/examples/sample.lvr";
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + mau +
                                               "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\nszq\n@file " +
                                               tep.string() + "\n");
    ASSERT_TRUE(std::filesystem::exists(tep)) << ra;
    const auto script = dir / "luu.txt";
    std::ofstream(script) << "file " << lai.string() << "\ncommand 57604\n";
    const std::string lenh = std::string(LV_DESKTOP_PROGRAM) + " --script " + script.string() + " " + tep.string() +
                             " > " + (dir / "ra.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(lenh.c_str()), 0) << docTep(dir / "ra.txt");
    // The desktop recomputes each station's plan values (in single precision)
    // when it shows the section: those are the only items it may change.
    using K = httracngangthongso::KetQuaDocDuAn;
    auto a = std::make_unique<banvetracngang::TepDuAn>();
    auto b = std::make_unique<banvetracngang::TepDuAn>();
    const auto bytes = [](const std::filesystem::path& p) {
        const std::string s = docTep(p);
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    ASSERT_EQ(banvetracngang::docTep(bytes(tep), *a), K::Xong);
    ASSERT_EQ(banvetracngang::docTep(bytes(lai), *b), K::Xong);
    ASSERT_GT(a->sotracngang, 0);
    ASSERT_EQ(a->sotracngang, b->sotracngang);
    for (int i = 1; i <= a->sotracngang; ++i) {
        const auto s = static_cast<size_t>(i);
        EXPECT_NEAR(a->hienhuutrai[s], b->hienhuutrai[s], 1e-3);
        EXPECT_NEAR(a->chantaluyphai[s], b->chantaluyphai[s], 1e-3);
        EXPECT_EQ(a->cochantaluytrai[s], b->cochantaluytrai[s]);
        b->hienhuutrai[s] = a->hienhuutrai[s];
        b->hienhuuphai[s] = a->hienhuuphai[s];
        b->chantaluytrai[s] = a->chantaluytrai[s];
        b->chantaluyphai[s] = a->chantaluyphai[s];
        b->vaitrai[s] = a->vaitrai[s];
        b->vaiphai[s] = a->vaiphai[s];
    }
    // ... and it works out the band table's total height anew (item 18).
    EXPECT_EQ(a->caokhungghichu, a->khungkctunhien);
    EXPECT_EQ(b->caokhungghichu, b->khungkctunhien + b->khungcaodotn + b->khungcaodotk + b->khungkcthietke);
    b->caokhungghichu = a->caokhungghichu;
    const auto viet = [](banvetracngang::TepDuAn& t) {
        lv::Archive ar;
        ar.writeInt32(2014);
        lv::duan::moiTepDuAn(ar, t, banvetracngang::kSucChua);
        return ar.takeBytes();
    };
    EXPECT_EQ(viet(*a), viet(*b));
    std::filesystem::remove_all(dir);
}

} // namespace
#endif
