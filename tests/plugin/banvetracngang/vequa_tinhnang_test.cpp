// The sample road with every cell feature switched on, written as a project
// file, opened with opzq and drawn with tn by the host program from a
// script: the saved drawing passes the strict reader, holds the structure,
// ditch, note and culvert entities of the cells, and LibreCAD renders it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "banvetracngang/tepduan.h"
#include "cad/dxf.h"
#include "dxf_audit.h"
#include "khelop.h"
#include "lvrhost_chay.h"
#include "tinhnang_duan.h"
#include "vequa_fixture.h"

namespace {

using namespace lvtest;
using K = lv::tracngang::KetQuaTracNgang<double>;
using banvetracngang::TepDuAn;
namespace fs = std::filesystem;

std::vector<std::uint8_t> docBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TinhNangLvrhost : public OCat {};

TEST_F(TinhNangLvrhost, EveryCellFeatureOfTheSampleIsDrawnByTn) {
    // The project file, built from the sample through the plug-in's own record of it.
    auto tep = std::make_unique<TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(docBytes(fs::path(LV_SOURCE_DIR) / "examples/sample.lvr"), *tep),
              httracngangthongso::KetQuaDocDuAn::Xong);
    for (const auto& t : lvtest::bangTinhNang<TepDuAn, K>()) t.bat(*tep, static_cast<std::size_t>(t.matcat));
    lv::Archive ar;
    ar.writeInt32(2014);
    lv::duan::moiTepDuAn(ar, *tep, banvetracngang::kSucChua);
    const std::vector<std::uint8_t> bytes = ar.takeBytes();
    const fs::path duan = thuMuc() / "tinhnang.lvr";
    std::ofstream(duan, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    // The plug-in's computation sees every feature in its section.
    ASSERT_EQ(httracngangthongso::docTepDuAn(bytes), httracngangthongso::KetQuaDocDuAn::Xong);
    for (const auto& t : lvtest::bangTinhNang<TepDuAn, K>()) {
        doc().tinhtoantracngang(t.matcat);
        EXPECT_TRUE(t.co(*tep, kq(), static_cast<std::size_t>(t.matcat))) << t.ten;
    }

    const fs::path dxf = thuMuc() / "tinhnang.dxf";
    const std::string bocuc = "type 1023 2 type 1026 1 type 1033 20 type 1040 20 type 1061 30 type 1064 10 "
                              "type 1006 5 type 1009 9 type 1013 9 type 1016 5 type 1070 1.75";
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + duan.string() +
                                               "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n*cancel*\n"
                                               "tn\n@dialog 142 " +
                                               bocuc + " ok\n0,0\nSAVEAS " + dxf.string() + "\n");
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output << ra;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    const auto db = lv::cad::readDxf(lv::Str(dxf.string()));
    ASSERT_TRUE(db);
    // The cells, found by their titles: 380 wide, 128.5 high, the title
    // 95 + 2.6 h above the bottom.
    struct Cell {
        double x, y;
    };
    std::vector<Cell> o;
    std::map<Str, int> soDuong, soHatch, soChu;
    std::vector<const lv::cad::Hatch*> ketCau;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<lv::cad::Entity>(id);
        if (!e || e->isErased()) continue;
        if (const auto* t = db->peekAs<lv::cad::Text>(id)) {
            ++soChu[t->layer()];
            if (t->layer() == lop(kLopTextThietKeTn) && t->text.left(2) == Str("KM") &&
                std::abs(t->height - 1.1 * 1.75) < 1e-9)
                o.push_back({t->alignmentPoint.x, t->alignmentPoint.y - 95 - 2.6 * 1.75});
        } else if (db->peekAs<lv::cad::Line>(id)) {
            ++soDuong[e->layer()];
        } else if (const auto* h = db->peekAs<lv::cad::Hatch>(id)) {
            ++soHatch[h->layer()];
            for (int s = kLopHatchKcLop1MatDuongTn; s < kLopHatchKcLop1GiaCoTn; ++s)
                if (h->layer() == lop(s)) ketCau.push_back(h);
        }
    }
    ASSERT_EQ(static_cast<int>(o.size()), tep->sotracngang);
    // Structure lines and the eight hatched layers of each structure.
    EXPECT_GT(soDuong[lop(kLopKetCauHienHuuTn)], 0);
    EXPECT_GT(soDuong[lop(kLopKetCauMoRongTn)], 0);
    for (int j = 1; j <= 8; ++j) EXPECT_GT(soHatch[lop(kLopHatchKcLop1MatDuongTn + j - 1)], 0) << j;
    for (const auto* h : ketCau) {
        const int j = [&] {
            for (int s = kLopHatchKcLop1MatDuongTn; s < kLopHatchKcLop1GiaCoTn; ++s)
                if (h->layer() == lop(s)) return (s - kLopHatchKcLop1MatDuongTn) % 8 + 1;
            return 0;
        }();
        EXPECT_EQ(h->patternName, bt_->hatchkclop[static_cast<std::size_t>(j - 1)].mau);
        EXPECT_DOUBLE_EQ(h->patternScale, bt_->hatchkclop[static_cast<std::size_t>(j - 1)].tyle);
        ASSERT_EQ(h->loops.size(), 1u);
        const auto& v = h->loops[0].points;
        ASSERT_GE(v.size(), 3u);
        bool trong = false;
        for (const Cell& c : o) {
            bool het = true;
            for (const auto& p : v)
                het = het && p.x >= c.x - 190 - 1e-6 && p.x <= c.x + 190 + 1e-6 && p.y >= c.y - 1e-6 &&
                      p.y <= c.y + 128.5 + 1e-6;
            trong = trong || het;
        }
        EXPECT_TRUE(trong) << h->layer().toUtf8();
    }
    // Band annotation, separate ditches, notes and the culvert.
    EXPECT_GT(soDuong[lop(kLopDongThietKeTn)], 0);
    EXPECT_GT(soDuong[lop(kLopDuongThietKeTn)], 0);
    EXPECT_GT(soChu[lop(kLopTextGhiChuTn)], 0);
    for (int s : {18, 19, 20}) EXPECT_GT(soDuong[lop(s)], 0) << s;

    // LibreCAD renders the sheets; the first page is kept beside the build for looking at.
    const fs::path pdf = thuMuc() / "tinhnang.pdf";
    const std::string ve = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                           dxf.string() + " > /dev/null 2>&1 && pdftoppm -png -r 50 -f 1 -l 1 " + pdf.string() + " " +
                           (thuMuc() / "trang").string() + " > /dev/null 2>&1";
    if (std::system(ve.c_str()) == 0)
        for (const auto& f : fs::directory_iterator(thuMuc()))
            if (f.path().extension() == ".png") {
                EXPECT_GT(fs::file_size(f.path()), 5000u);
                fs::copy_file(f.path(), fs::path(LV_BINARY_DIR) / "tinhnang_tracngang_lvrhost.png",
                              fs::copy_options::overwrite_existing);
            }
}

} // namespace
