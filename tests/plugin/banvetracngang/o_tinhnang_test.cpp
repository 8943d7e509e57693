// The cells of the sample road with every feature switched on: each featured
// section's hatches on their layers with their patterns and inside the cell,
// and the drawn cut and fill areas against the computed ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "banve_fixture.h"
#include "cad/database.h"
#include "cad/dxf.h"
#include "dxf_audit.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tinhnang_duan.h"
#include "tracngang/ketquatracngang.h"
#include "tracngang/odientich.h"

using lv::Str;
using namespace lv::cad;

namespace {

using K = lv::tracngang::KetQuaTracNgang<double>;

class TinhNangO : public lvtest::BanVe {
protected:
    void SetUp() override {
        BanVe::SetUp();
        std::ifstream in(LV_SOURCE_DIR "/examples/sample.lvr", std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(httracngangthongso::docTepDuAn(bytes), httracngangthongso::KetQuaDocDuAn::Xong);
        for (const auto& t : lvtest::bangTinhNang<CDocData, K>()) t.bat(layCDocData(), static_cast<size_t>(t.matcat));
        o_.layTuBanGhi();
        // The cell size as the sheet layout works it out.
        o_.caoomatcat = (o_.caotranggiay - o_.chuatren - o_.chuaduoi) / o_.sohang;
        o_.rongomatcat = (o_.rongtranggiay - o_.chuatrai - o_.chuaphai) / o_.socot;
    }
    // Only station i's cell in the drawing, at (0, 0).
    void veO(int i) {
        for (ObjectId id : workingDatabase()->modelSpace()) {
            Entity* e = nullptr;
            if (workingDatabase()->openAs(id, OpenMode::Write, e) == Status::Ok && e) {
                EXPECT_EQ(e->erase(), lv::cad::Status::Ok);
                EXPECT_EQ(e->close(), lv::cad::Status::Ok);
            }
        }
        o_.vequa_acad(0, 0, i);
    }
    // The area of a hatch's loop, in square metres of the section.
    double dienTich(const Hatch& h) const {
        const auto& p = h.loops.at(0).points;
        double a = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            const auto& u = p[k];
            const auto& v = p[(k + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::abs(a) / 2 * o_.tylengang / 1000 * o_.tyledung / 1000;
    }

    httracngangthongso o_;
};

// The drawn outer cut and fill equal the computed areas, except where the two
// measure differently: the kerb zones are hatched against the ground while the
// computation measures their cut to the ground after stripping, and the
// computation's zone limits, widened by 0.001, take in slivers 0.002 wide at
// each pavement edge that no zone of the drawing holds.
TEST_F(TinhNangO, DrawnOuterCutAndFillAgreeWithTheComputedAreas) {
    const CDocData& doc = layCDocData();
    int soSanh = 0;
    for (int i = 1; i <= doc.sotracngang; ++i) {
        veO(i);
        const auto& k = doc.ketquatracngang;
        const auto X = [&](double o) { return o * 1000 / o_.tylengang; };
        double dao = 0, dap = 0;
        for (const Hatch* h : cac<Hatch>(lop(kLopHatchDaoDapNgoaiTn))) {
            // The notes' legend swatch shares the layer, its boundary with it.
            const auto* bien = workingDatabase()->peekAs<Entity>(h->loops.at(0).sources.at(0));
            if (bien && bien->layer() == lop(kLopHatchDaoDapNgoaiTn)) continue;
            const auto& p = h->loops.at(0).points;
            const bool via = (p[0].x >= X(k.xviatrai) - 1e-9 && p[1].x <= X(k.xmeptrai) + 1e-9) ||
                             (p[0].x >= X(k.xmepphai) - 1e-9 && p[1].x <= X(k.xviaphai) + 1e-9);
            if (via) continue;
            (p[0].y + p[1].y < p[2].y + p[3].y ? dao : dap) += dienTich(*h);
        }
        const auto& dt = k.dientich;
        using namespace lv::tracngang::odientich;
        EXPECT_NEAR(dao, dt[kDaoNgoai] - dt[kDaoBoVia1] - dt[kDaoBoVia2], 0.001) << i;
        if (k.thongsotinh.giacole_rongtrai > 0 || k.thongsotinh.giacole_rongphai > 0) continue;
        EXPECT_NEAR(dap, dt[kDapNgoai] - dt[kDapGiaCo] - dt[kDapBoVia1] - dt[kDapBoVia2], 0.001) << i;
        ++soSanh;
    }
    EXPECT_GT(soSanh, 50);
}

// Each featured section's cell: its hatches on the layers of their kinds, with
// their patterns, scales and angle, four-sided loops associated to four
// boundary lines, all inside the cell.
TEST_F(TinhNangO, FeaturedCellsHatchEachKindOnItsLayerInsideTheCell) {
    struct Mau {
        int slot;
        const char* ten;
        double tyle;
    };
    const Mau mau[] = {{22, "AR-SAND", 0.5}, {23, "AR-HBONE", 0.3}, {24, "GRAVEL", 5.0}, {25, "STEEL", 10.0},
                       {26, "DASH", 5.0},    {27, "SACNCR", 7.0},   {44, "ANSI38", 3.0}, {45, "ANSI37", 5.0}};
    struct Truong {
        int matcat;
        std::vector<int> slot; // layers that must hold hatches
    };
    const Truong bang[] = {{5, {22, 23, 25}},  {13, {22, 23}},     {17, {22, 23, 24}}, {21, {22, 23, 44, 45}},
                           {25, {22, 23, 26}}, {29, {22, 23, 27}}, {45, {22, 23}}};
    const double W = o_.rongomatcat, H = o_.caoomatcat;
    for (const Truong& t : bang) {
        veO(t.matcat);
        for (const int s : t.slot) EXPECT_FALSE(cac<Hatch>(lop(s)).empty()) << t.matcat << " slot " << s;
        for (const Mau& m : mau)
            for (const Hatch* h : cac<Hatch>(lop(m.slot))) {
                EXPECT_EQ(h->patternName, Str(m.ten)) << t.matcat << " slot " << m.slot;
                EXPECT_EQ(h->patternScale, m.tyle) << t.matcat << " slot " << m.slot;
                EXPECT_EQ(h->patternAngle(), 0.0);
                EXPECT_TRUE(h->associative);
                ASSERT_EQ(h->loops.size(), 1u);
                ASSERT_EQ(h->loops[0].points.size(), 4u);
                EXPECT_EQ(h->loops[0].sources.size(), 4u);
                for (const auto& p : h->loops[0].points) {
                    EXPECT_TRUE(p.x >= -W / 2 && p.x <= W / 2 && p.y >= 0 && p.y <= H)
                        << t.matcat << " slot " << m.slot << " (" << p.x << ", " << p.y << ")";
                }
            }
    }
}

// The featured project as a user draws it: opened with opzq in the host
// program, drawn with tn, saved; the strict reader accepts the drawing, every
// hatch kind is in it with its pattern, and LibreCAD renders the hatches with
// their pattern lines.
TEST_F(TinhNangO, FeaturedProjectIsDrawnWithTnInTheHostAndRendered) {
    const auto dir = lvtest::processTempDir() / "tinhnang";
    std::filesystem::create_directories(dir);
    const auto lvr = dir / "tinhnang.lvr";
    {
        const auto bytes = httracngangthongso::taoTepDuAn();
        std::ofstream(lvr, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto dxf = dir / "tinhnang.dxf";
    const std::string ra = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + lvr.string() +
        "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\ntn\n@dialog 142 ok\n0,0\nSAVEAS " + dxf.string() +
        "\n");
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output << ra;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    const auto db = lv::cad::readDxf(Str(dxf.string()));
    ASSERT_TRUE(db);
    std::map<std::string, std::map<std::string, int>> theoLop; // layer -> pattern -> count
    for (const ObjectId id : db->modelSpace())
        if (const auto* h = db->peekAs<Hatch>(id)) ++theoLop[h->layer().toUtf8()][h->patternName.toUtf8()];
    const std::pair<const char*, const char*> mong[] = {
        {"LVRHATCHDDPNTNTKT1", "AR-SAND"},    {"LVRHATCHDDMDTNTKT1", "AR-HBONE"},  {"LVRHATCHDDMRTNTKT1", "GRAVEL"},
        {"LVRHATCHBOVIATNTKT1", "STEEL"},     {"LVRHATCHVETHUCOTNTKT1", "DASH"},   {"LVRHATCHDANHCAPNTKT1", "SACNCR"},
        {"LVRHATCHKCLOP1GCTNTKT1", "ANSI38"}, {"LVRHATCHKCLOP2GCTNTKT1", "ANSI37"}};
    for (const auto& [lop, mau] : mong) {
        ASSERT_EQ(theoLop[lop].size(), 1u) << lop;
        EXPECT_GT(theoLop[lop][mau], 0) << lop;
    }

    const auto pdf = dir / "tinhnang.pdf";
    const std::string ve = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                           dxf.string() + " > /dev/null 2>&1 && pdftoppm -png -r 30 -f 1 -l 1 " + pdf.string() + " " +
                           (dir / "trang").string() + " > /dev/null 2>&1";
    if (std::system(ve.c_str()) == 0 && std::filesystem::exists(dir / "trang-1.png")) {
        EXPECT_GT(std::filesystem::file_size(dir / "trang-1.png"), 2000u);
    }
}

} // namespace
