// The plan of a road surveyed at national-grid coordinates, drawn by bdtntd
// from the route's start: the same as the plan of the same road surveyed near
// the origin, shifted; and every station on it where psc staked it on the
// drawn centre line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "tuyen_luoiquocgia_chay.h"

namespace {

using lvtest::DiemLuoi;

constexpr DiemLuoi kLuoi{604321.5, 1245678.25}, kGan{5000, 5000};

class BinhDoLuoiQuocGia : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        luoi_ = new lvtest::KetQuaLuoi(lvtest::chayLuoiQuocGia(kLuoi, "luoi"));
        gan_ = new lvtest::KetQuaLuoi(lvtest::chayLuoiQuocGia(kGan, "gan"));
    }
    static void TearDownTestSuite() {
        delete luoi_;
        delete gan_;
    }
    void SetUp() override {
        ASSERT_FALSE(luoi_->binhDo.empty()) << "ezdxf";
        ASSERT_TRUE(std::filesystem::exists(luoi_->binhDo)) << luoi_->ra;
        ASSERT_TRUE(std::filesystem::exists(gan_->binhDo)) << gan_->ra;
    }
    static lvtest::KetQuaLuoi* luoi_;
    static lvtest::KetQuaLuoi* gan_;
};
lvtest::KetQuaLuoi* BinhDoLuoiQuocGia::luoi_ = nullptr;
lvtest::KetQuaLuoi* BinhDoLuoiQuocGia::gan_ = nullptr;

// Every vertex of the plan's centre line (nine pieces, the four curves with
// their transitions' 2 m chords) and every position line agree with the plan
// drawn near the origin to a millimetre, and the curves' marks (elements and
// middle chainage) are the same texts.
TEST_F(BinhDoLuoiQuocGia, PlanAtNationalGridCoordinatesIsThePlanNearTheOriginShifted) {
    const auto a = lvtest::docDuongLuoi(luoi_->binhDo, "LVRBDTIMTUYENTKT1", "TSDUONGCONG");
    const auto b = lvtest::docDuongLuoi(gan_->binhDo, "LVRBDTIMTUYENTKT1", "TSDUONGCONG");
    ASSERT_EQ(a.size(), 9u);
    ASSERT_EQ(b.size(), a.size());
    double lechNhat = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].dinh.size(), b[i].dinh.size()) << i;
        for (std::size_t j = 0; j < a[i].dinh.size(); ++j)
            lechNhat = std::max(lechNhat, std::hypot(a[i].dinh[j].x - kLuoi.x - (b[i].dinh[j].x - kGan.x),
                                                     a[i].dinh[j].y - kLuoi.y - (b[i].dinh[j].y - kGan.y)));
        ASSERT_EQ(a[i].dau.size(), b[i].dau.size()) << i;
        // Values 13 to 23: name, angle, R, L, Lsc, widening, superelevation, P, T, K/2, middle chainage.
        for (std::size_t k = 12; k < a[i].dau.size(); ++k) EXPECT_EQ(a[i].dau[k], b[i].dau[k]) << i << " " << k;
    }
    EXPECT_LT(lechNhat, 0.001);

    const auto va = lvtest::docVachLuoi(luoi_->binhDo, "LVRBDVITRICATNGANGTKT1");
    const auto vb = lvtest::docVachLuoi(gan_->binhDo, "LVRBDVITRICATNGANGTKT1");
    ASSERT_GT(va.size(), 80u);
    ASSERT_EQ(va.size(), vb.size());
    for (std::size_t i = 0; i < va.size(); ++i) {
        EXPECT_EQ(va[i].chu, vb[i].chu);
        EXPECT_NEAR(va[i].diem.x - kLuoi.x, vb[i].diem.x - kGan.x, 0.001) << va[i].chu;
        EXPECT_NEAR(va[i].diem.y - kLuoi.y, vb[i].diem.y - kGan.y, 0.001) << va[i].chu;
    }
}

// The plan, drawn from the route's start, puts every station psc staked (on
// the straights, the transitions and the arcs, the curves' main points among
// them) where psc put it: the staked point lies on the plan's centre line at
// the station's chainage, to 5 mm along and across it. The sections keep a
// station's chainage in centimetres (0+617.75 for psc's 0+617.751925): the
// plan's line at the rounded chainage is measured along to the staked point.
TEST_F(BinhDoLuoiQuocGia, PlanStationsStandWherePscStakedThem) {
    for (const auto* k : {luoi_, gan_}) {
        const DiemLuoi goc = k == luoi_ ? kLuoi : kGan;
        const auto coc = lvtest::docVachLuoi(k->binhDo, "LVRVITRICATNGANGTKT1");
        const auto bd = lvtest::docVachLuoi(k->binhDo, "LVRBDVITRICATNGANGTKT1");
        ASSERT_GT(coc.size(), 80u);
        int diemChinh = 0;
        for (const auto& v : coc) {
            lvtest::LechVach lech;
            ASSERT_TRUE(lvtest::lechVach(v, bd, {0, 0}, lech)) << v.chu;
            EXPECT_LT(std::fabs(lech.doc), 0.005) << goc.x << " " << v.chu << " kind " << v.loai;
            EXPECT_LT(std::fabs(lech.ngang), 0.005) << goc.x << " " << v.chu << " kind " << v.loai;
            diemChinh += v.loai > 0;
        }
        // ND, TD, PG, TC, NC of the two curves with transitions; TD, PG, TC of the others.
        EXPECT_EQ(diemChinh, 16);
    }
}

// Transitions long against their radii, R 90 with 40 m and R 250 with 60 m:
// the plan lays the route out by the curves' formula K/2, psc stakes along
// the drawn 2 m chords; the two lengths differ by about a millimetre a
// transition, and every staked station still stands on the plan's line at
// its chainage to 5 mm.
TEST(BinhDoChuyenTiepDai, PlanStationsStandWherePscStakedThem) {
    const lvtest::CacCongLuoi cong{{{"D1", 90, 40}, {"D2", 250, 60}, {"D3", 90, 0}, {"D4", 600, 0}}};
    const auto k = lvtest::chayLuoiQuocGia(kLuoi, "chuyentiepdai", cong);
    ASSERT_FALSE(k.binhDo.empty()) << "ezdxf";
    ASSERT_TRUE(std::filesystem::exists(k.binhDo)) << k.ra;
    const auto coc = lvtest::docVachLuoi(k.binhDo, "LVRVITRICATNGANGTKT1");
    const auto bd = lvtest::docVachLuoi(k.binhDo, "LVRBDVITRICATNGANGTKT1");
    ASSERT_GT(coc.size(), 80u);
    int diemChinh = 0;
    for (const auto& v : coc) {
        lvtest::LechVach lech;
        ASSERT_TRUE(lvtest::lechVach(v, bd, {0, 0}, lech)) << v.chu;
        EXPECT_LT(std::fabs(lech.doc), 0.005) << v.chu << " kind " << v.loai;
        EXPECT_LT(std::fabs(lech.ngang), 0.005) << v.chu << " kind " << v.loai;
        diemChinh += v.loai > 0;
    }
    EXPECT_EQ(diemChinh, 16);
}

} // namespace
