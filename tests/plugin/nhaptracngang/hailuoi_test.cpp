// Grids typed alike into the desktop's form and the plug-in's editor give the
// same sections: the desktop computes in single precision, the plug-in in
// double, and their areas agree within 0.01 m2.
#include <gtest/gtest.h>

#include <memory>

#include "../../core/tracngang_mau.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "ui/prompt.h"

using lv::Str;
using lvtest::mau::KetQua;
using lvtest::mau::MatCat;

namespace {

struct Go {
    const char* ten;
    const char* tunhien;
    const char* matduong;
    const char* caodothietke;
};

// As a designer types them: unsorted rows, single blanks or blank and tab,
// codes right after the crossfall, marked ground points.
const Go cacGo[] = {
    {"dap", "20 8\r\n-20 8\r\n0 8\r\n", "3.5 2*\r\n-3.5 2*\r\n", "10"},
    {"dao", "-20 \t12\r\n0 \t12.4\r\n20 \t12.1\r\n", "-3.5 \t2*\r\n3.5 \t2*\r\n", "10"},
    {"hienhuu", "-30 8\r\n-3 8 *\r\n3 8*\r\n0 8\r\n10 8.6\r\n30 9\r\n", "-7 2*\r\n-3.5 2\r\n3.5 2\r\n7 2*\r\n", "10"},
    {"doc", "-25 7.5\r\n-12 4\r\n-8 8\r\n-6 8.6\r\n0 9\r\n6 10.4\r\n25 11.5\r\n", "-3 2*\r\n4 3*\r\n", "9.8"},
};

MatCat matCat(const Go& g, const Str& tunhien, const Str& matduong) {
    MatCat m;
    m.tunhien = tunhien;
    m.matduong = matduong;
    m.caodothietke = g.caodothietke;
    m.bletrai = m.blephai = "1";
    m.iletrai = m.ilephai = "6";
    m.mnentrai = m.mnenphai = "1.5";
    return m;
}

} // namespace

TEST(HaiLuoi, TheSameTypedGridsGiveTheSameSectionsInBothPrograms) {
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope{hb};
    const kertavo::f3f4dlg desktop;
    htF3F4nhapsuatracngang plugin;
    for (const Go& g : cacGo) {
        SCOPED_TRACE(g.ten);
        // The editor tidies both grids as the user leaves the ground box.
        const MatCat mDesk =
            matCat(g, desktop.xulychuoitunhien(Str(g.tunhien)), desktop.xulychuoimatduong(Str(g.matduong)));
        const MatCat mPlug =
            matCat(g, plugin.xulychuoitunhien(Str(g.tunhien)), plugin.xulychuoimatduong(Str(g.matduong)));
        EXPECT_EQ(mDesk.tunhien.toUtf8(), mPlug.tunhien.toUtf8());
        EXPECT_EQ(mDesk.matduong.toUtf8(), mPlug.matduong.toUtf8());
        EXPECT_TRUE(hb.messages().empty());

        // The plug-in's record feeds the double build with its own tolerances
        // exactly (the record's own tests show it); the desktop the single one.
        KetQua<float> desk;
        desk.tinh(mDesk);
        KetQua<double, lv::tracngang::BanPlugIn> plug;
        plug.tinh(mPlug);
        const auto& kq = plug.kq;
        EXPECT_EQ(plug.thongbao, desk.thongbao);
        EXPECT_EQ(kq.sodiemtk, desk.kq.sodiemtk);
        EXPECT_NEAR(kq.caodotunhientim, desk.kq.caodotunhientim, 1e-4);
        for (int i = 0; i < 25; ++i) EXPECT_NEAR(kq.dientich[i], desk.kq.dientich[i], 0.01) << i;
        EXPECT_NEAR(kq.tongdientichdao, desk.kq.tongdientichdao, 0.01);
        EXPECT_NEAR(kq.tongdientichdap, desk.kq.tongdientichdap, 0.01);
        EXPECT_GT(kq.tongdientichdao + kq.tongdientichdap, 1.0);
    }
}
