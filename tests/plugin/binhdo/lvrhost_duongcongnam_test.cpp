// The curve commands reached from a host script: the centre line's pieces
// numbered (dmb), a curve with transitions put between them (cn), curves added,
// edited and deleted on the drawn profile (tcn, scn, xcn); the drawing saved,
// read back and checked by an independent reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

using namespace lv::cad;

namespace {

TEST(DuongCongNamLvrhost, NumberingCurveAndProfileCurvesFromAScript) {
    const auto dir = lvtest::processTempDir() / "lv_duongcongnam";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", ra = dir / "ra.dxf";
    {
        // Two tangents meeting at (10100, 10000) with a right turn of 90 degrees.
        Database db;
        for (auto [a, b] : {std::pair<Point2d, Point2d>{{10000, 10000}, {10100, 10000}},
                            std::pair<Point2d, Point2d>{{10100, 10000}, {10100, 9900}}}) {
            auto pl = std::make_unique<Polyline>();
            pl->addVertexAt(0, a);
            pl->addVertexAt(1, b);
            EXPECT_EQ(db.appendEntity(std::move(pl)), lv::cad::Status::Ok);
        }
        ASSERT_EQ(writeDxf(db, lv::Str(vao.string().c_str())), Status::Ok);
    }
    const std::string dong =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                            "dmb\n10050,10000\n@dialog 133 ok\n10100,9950\n@dialog 133 ok\n\n"
                            "cn\n10050,10000\n10100,9950\n@dialog 179 type 1061 D1 type 1024 30 type 1026 20 ok\n"
                            "td\n@dialog 131 ok\n0,0\n"
                            "tcn\n110,0\n@dialog 179 type 1024 300 type 1025 20d type 1061 P1 ok\n"
                            "tcn\n160,0\n@dialog 179 type 1024 250 type 1025 -15d ok\n"
                            "scn\n110,0\n@dialog 179 type 1024 450 ok\n"
                            "xcn\n160,0\n"
                            "SAVEAS " +
                                ra.string() + "\n",
                            vao.string());
    for (const char* mong :
         {"Command: dmb", "[Dialog 133]", "Command: cn", "[Dialog 179] NHAP THONG SO ÐUONG CONG NAM -> OK",
          "Chọn vị trí đường cong nằm để sửa : 110,0", "Chọn vị trí đường cong nằm để xóa : 160,0"})
        EXPECT_NE(dong.find(mong), std::string::npos) << mong << "\n" << dong;
    EXPECT_EQ(dong.find("Error"), std::string::npos) << dong;

    const auto kiem = lvtest::auditDxf(ra.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    // The profile's curve band shows the edited curve; the deleted one is gone.
    std::ifstream tep(ra, std::ios::binary);
    const std::string noiDung((std::istreambuf_iterator<char>(tep)), std::istreambuf_iterator<char>());
    EXPECT_NE(noiDung.find("I=20d00'00\" R=450"), std::string::npos);
    EXPECT_EQ(noiDung.find("R=300"), std::string::npos);
    EXPECT_EQ(noiDung.find("R=250"), std::string::npos);

    auto db = readDxf(lv::Str(ra.string().c_str()));
    ASSERT_TRUE(db);
    int soTim = 0, soCong = 0;
    for (ObjectId id : db->modelSpace()) {
        const auto* pl = db->peekAs<Polyline>(id);
        if (!pl || pl->isErased()) continue;
        if (pl->layer() == lv::Str("LVRTIMTUYENTKT1")) {
            ++soTim;
            EXPECT_EQ(pl->xData(lv::Str("THUTUTHANH")).size(), 2u);
        }
        if (pl->layer() == lv::Str("LVRTDXANHTAM1")) {
            ++soCong;
            // L = 20 on R = 30: spiral points at 2 .. 18 m on each side.
            EXPECT_EQ(pl->numVerts(), 2 * 9 + 4);
            EXPECT_EQ(pl->xData(lv::Str("TSDUONGCONG")).size(), 24u);
        }
    }
    EXPECT_EQ(soTim, 2);
    EXPECT_EQ(soCong, 1);
    std::filesystem::remove_all(dir);
}

} // namespace
