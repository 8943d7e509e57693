// The kilometre-length table: a length typed with more digits than the route
// record keeps is stored narrowed, and shows so when the table opens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "banghi.h"
#include "cad/host.h"
#include "cdocdata.h"
#include "htthaydoituyenthietke.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tuyen/htnhapchieudaikilomet.h"
#include "ui/prompt.h"

using lv::Str;
using H = htnhapchieudaikilomet;

namespace {

TEST(ChieuDaiKm, LengthTypedPastSinglePrecisionComesBackNarrowed) {
    const auto dir = lvtest::processTempDir() / "lv_daikm";
    std::filesystem::create_directories(dir);
    const std::string tep = (dir / "km.dxf").string();
    const std::string out =
        lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                            "km\n@dialog 140 type 1098 1000.123456789 type 1101 980 type 1105 5000.0001 ok\n"
                            "SAVEAS " +
                            tep + "\n");
    ASSERT_NE(out.find("[Dialog 140] CHIEU DAI CAY SO (m) -> OK"), std::string::npos) << out;

    // The saved drawing opened again, with the record classes the plug-in registers.
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    luudulieuquacad::rxInit();
    luudulieuquacad2::rxInit();
    ASSERT_NE(lv::cad::host().openDocument(Str(tep)), nullptr);
    htthaydoituyenthietke().napTuyen(1);
    EXPECT_EQ(layCDocData().chieudaikm[1], 1000.123456789f);
    EXPECT_EQ(layCDocData().chieudaikm[2], 980.0f);
    // The range is checked on the narrowed value, which is 5000.
    EXPECT_EQ(layCDocData().chieudaikm[3], 5000.0f);
    H dlg;
    Str hop1, hop2;
    ui.answerDialog(
        [&](lv::ui::DialogDriver&) {
            hop1 = dlg.control(H::lengthIds[0])->text();
            hop2 = dlg.control(H::lengthIds[1])->text();
            dlg.userClick(lv::ui::IdCancel);
        },
        140);
    dlg.nhapchieudaikilomet_km();
    // The single-precision value, widened and shown with fifteen digits.
    EXPECT_EQ(hop1.toUtf8(), "1000.12347412109");
    EXPECT_EQ(hop2.toUtf8(), "980");

    // OK on the boxes as shown keeps the stored lengths to the last bit.
    ui.answerDialog([&](lv::ui::DialogDriver&) { dlg.userClick(lv::ui::IdOk); }, 140);
    dlg.nhapchieudaikilomet_km();
    EXPECT_EQ(layCDocData().chieudaikm[1], 1000.123456789f);
    EXPECT_EQ(layCDocData().chieudaikm[3], 5000.0f);
    lv::cad::DocumentManager::instance().closeAll();
    luudulieuquacad2::rxUninit();
    luudulieuquacad::rxUninit();
    std::filesystem::remove_all(dir);
}

} // namespace
