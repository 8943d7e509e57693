// The 3D model of a road surveyed at national-grid coordinates: laid out from
// the drawing's origin, every station stands where psc staked it on the drawn
// centre line, moved by the route's start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tuyen_luoiquocgia_chay.h"

namespace {

TEST(MoHinh3DLuoiQuocGia, StationsStandWherePscStakedThemFromTheOrigin) {
    constexpr lvtest::DiemLuoi goc{604321.5, 1245678.25};
    const lvtest::KetQuaLuoi k = lvtest::chayLuoiQuocGia(goc, "3d");
    ASSERT_FALSE(k.moHinh3d.empty()) << "ezdxf";
    ASSERT_TRUE(std::filesystem::exists(k.moHinh3d)) << k.ra;
    const auto coc = lvtest::docVachLuoi(k.moHinh3d, "LVRVITRICATNGANGTKT1");
    const auto md = lvtest::docVachLuoi(k.moHinh3d, "LVRBDVITRICATNGANG3D1");
    ASSERT_GT(coc.size(), 80u);
    ASSERT_EQ(md.size(), coc.size());
    // On the model's centre line at the station's chainage, to 5 mm along and across it.
    for (const auto& v : coc) {
        lvtest::LechVach lech;
        ASSERT_TRUE(lvtest::lechVach(v, md, {goc.x, goc.y}, lech)) << v.chu;
        EXPECT_LT(std::fabs(lech.doc), 0.005) << v.chu << " kind " << v.loai;
        EXPECT_LT(std::fabs(lech.ngang), 0.005) << v.chu << " kind " << v.loai;
    }
}

} // namespace
