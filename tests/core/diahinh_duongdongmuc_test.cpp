// Contours traced through a triangle list: the joining of pieces into lines,
// the piece limit of a level and the level limit of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "diahinh/duongdongmuc.h"
#include "temp_dir.h"

namespace lv::diahinh {
namespace {

namespace fs = std::filesystem;

class TerrainContours : public ::testing::Test {
protected:
    void SetUp() override {
        thuMuc = lvtest::processTempDir() /
                 ("lv_contours_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                  std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(thuMuc);
    }
    void TearDown() override { fs::remove_all(thuMuc); }

    // Runs the tracing and returns the two files' texts.
    KetQuaDongMuc chay(const std::vector<tamgiac>& tg, float z0, float cao, float buoc, std::string& doan,
                       std::string& duong, int* tran = nullptr) {
        KetQuaDongMuc kq;
        {
            lv::TextFileWriter a((thuMuc / "dongmuc.txt").string()), b((thuMuc / "vedongmuc.txt").string());
            kq = veduongdongmuc(tg, z0, cao, buoc, a, b, [tran](float) {
                if (tran) ++*tran;
            });
            EXPECT_TRUE(a.close());
            EXPECT_TRUE(b.close());
        }
        doan = doc("dongmuc.txt");
        duong = doc("vedongmuc.txt");
        return kq;
    }
    std::string doc(const char* ten) {
        std::ifstream f(thuMuc / ten, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static size_t dem(const std::string& s, const std::string& w) {
        size_t n = 0;
        for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1)) ++n;
        return n;
    }
    fs::path thuMuc;
};

// A strip of triangles rising along x: level 0.5 crosses each of them.
std::vector<tamgiac> dai(int n, float buoc = 1.0f) {
    std::vector<tamgiac> tg;
    for (int i = 0; i < n; ++i) {
        const float y = static_cast<float>(i) * buoc;
        tg.push_back({0, y, 0, 1, y, 1, 0, y + buoc, 0});
        tg.push_back({1, y, 1, 1, y + buoc, 1, 0, y + buoc, 0});
    }
    return tg;
}

TEST_F(TerrainContours, LinesGrowOnlyFromTheSecondEndOfTheirFirstPiece) {
    // Eight pieces of the straight contour x = 0.5, traced in order except
    // that the first and the fifth change places: the line begun at y = 2
    // grows to y = 4, the one begun at y = 0.5 to y = 2, and the first piece
    // is left as a line of its own.
    std::vector<tamgiac> tg = dai(4);
    std::swap(tg[0], tg[4]);
    std::string doan, duong;
    const auto kq = chay(tg, 0.5f, 0.5f, 1.0f, doan, duong);
    EXPECT_EQ(kq.somuc, 1);
    EXPECT_EQ(dem(doan, "DONGMUC\t0.500\t"), 8u);
    EXPECT_EQ(dem(duong, "MOI\t0.500\r\n"), 3u);
    EXPECT_EQ(dem(duong, "DONGMUC\t0.500\t"), 5u + 4u + 2u);
}

TEST_F(TerrainContours, EndsJoinWithin2cmNot3cm) {
    for (const auto& [gap, lines] : {std::pair{0.015f, 1u}, std::pair{0.03f, 2u}}) {
        // Pieces from (0.5, 0) to (0.5, 0.5) and from (0.5, 0.5 + gap) on.
        const std::vector<tamgiac> tg{{0, 0, 0, 1, 0, 1, 0, 1, 0}, {1, gap, 1, 1, 1 + gap, 1, 0, 1 + gap, 0}};
        std::string doan, duong;
        chay(tg, 0.5f, 0.5f, 1.0f, doan, duong);
        EXPECT_EQ(dem(duong, "MOI\t"), lines) << gap;
    }
}

TEST_F(TerrainContours, AFullLevelKeepsItsFirstPiecesAndSaysSoOncePerLevel) {
    const std::vector<tamgiac> tg = dai((kToiDaDoanDongMuc + 10) / 2);
    std::string doan, duong;
    int tran = 0;
    const auto kq = chay(tg, 0.5f, 1.4f, 0.5f, doan, duong, &tran);
    EXPECT_EQ(kq.somuc, 2);
    // Level 1.0 touches every triangle at a corner: a piece of no length each,
    // so it overflows too.
    EXPECT_EQ(tran, 2);
    EXPECT_EQ(dem(doan, "DONGMUC\t0.500\t"), static_cast<size_t>(kToiDaDoanDongMuc));
}

TEST_F(TerrainContours, LevelsStopWhereTheIntervalIsLostOrTooMany) {
    const std::vector<tamgiac> tg = dai(1);
    std::string doan, duong;
    auto kq = chay(tg, 1.0e9f, 2.0e9f, 0.5f, doan, duong);
    EXPECT_TRUE(kq.hetmuc);
    EXPECT_EQ(kq.somuc, 1);
    kq = chay(tg, 0.0f, 1.0e7f, 0.1f, doan, duong);
    EXPECT_TRUE(kq.hetmuc);
    EXPECT_EQ(kq.somuc, kToiDaMucDongMuc);
    // A start at or above the highest elevation still gives one level; a
    // level that meets no triangle writes nothing.
    kq = chay(tg, 5.0f, 1.0f, 1.0f, doan, duong);
    EXPECT_FALSE(kq.hetmuc);
    EXPECT_EQ(kq.somuc, 1);
    EXPECT_TRUE(doan.empty());
    EXPECT_TRUE(duong.empty());
}

} // namespace
} // namespace lv::diahinh
