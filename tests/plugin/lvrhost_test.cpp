// The plug-in built as a shared library and loaded by the host program from a
// script: the route dialog answered by the script, the route's records created
// and saved in a drawing that an independent reader accepts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dxf_audit.h"

namespace {

std::string chay(const std::string& kichBan) {
    // One script file per test process: the tests of this file run side by side.
    const auto dir = std::filesystem::temp_directory_path() / ("lv_plugin_host_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string tep = (dir / "script.txt").string();
    std::ofstream(tep) << kichBan;
    const std::string lenh = std::string(LV_HOST_PROGRAM) + " --load " + LV_PLUGIN + " --script " + tep + " 2>&1";
    FILE* p = popen(lenh.c_str(), "r");
    std::string ra;
    std::array<char, 4096> buf;
    while (p && std::fgets(buf.data(), static_cast<int>(buf.size()), p)) ra += buf.data();
    if (p) pclose(p);
    return ra;
}

} // namespace

TEST(PlugInHostProgram, Route3ChosenFromAScriptIsSavedInTheDrawing) {
    const std::string dxf =
        (std::filesystem::temp_directory_path() / ("lv_plugin_route3_" + std::to_string(::getpid()) + ".dxf")).string();
    std::filesystem::remove(dxf);
    const std::string ra = chay("cs\n@dialog 102 select 100 2 ok\nSAVEAS " + dxf + "\nMyCommand\nQUIT\n");
    EXPECT_NE(ra.find("TextStyle VemoRika is created"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 102] KHAI BAO THAY DOI THIET KE TUYEN -> OK"), std::string::npos) << ra;
    EXPECT_NE(ra.find("Đã tạo cơ sở dữ liệu mới (luudulieuquacad) cho tuyến đường hiện hành 3"), std::string::npos);
    EXPECT_NE(ra.find("Đã tạo cơ sở dữ liệu mới (luudulieuquacad2) cho tuyến đường hiện hành 3"), std::string::npos);
    const auto kiem = lvtest::auditDxf(dxf);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    std::ifstream in(dxf);
    const std::string noiDung((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(noiDung.find("TUYEN13"), std::string::npos);
    EXPECT_NE(noiDung.find("TUYEN23"), std::string::npos);
    EXPECT_NE(noiDung.find("LUUDULIEUQUACAD2"), std::string::npos);

    // Opened again: choosing route 3 reads what was stored.
    const std::string lai = chay("OPEN " + dxf + "\ncs\n@dialog 102 select 100 2 ok\nQUIT\n");
    EXPECT_NE(lai.find("Đã đọc cơ sở dữ liệu (luudulieuquacad) cho tuyến đường hiện hành 3"), std::string::npos) << lai;
    EXPECT_NE(lai.find("Đã đọc cơ sở dữ liệu (luudulieuquacad2) cho tuyến đường hiện hành 3"), std::string::npos);
}

TEST(PlugInHostProgram, SpotHeightsFromAScriptAreSavedAsADrawingOthersRead) {
    const auto dir =
        std::filesystem::path(::testing::TempDir()) / ("lv_plugin_host_cdtep_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string diem = (dir / "diem.txt").string();
    const std::string dxf = (dir / "diem.dxf").string();
    std::ofstream(diem, std::ios::binary) << "P1\t1000.5\t2000.25\t12.3456\r\nP2\t1010\t2005\t13.1\r\n";
    const std::string ra =
        chay("cs\n@dialog 102 select 100 0 ok\ncdtep\n@file " + diem + "\nttct\n@dialog 100 ok\nSAVEAS " + dxf + "\n");
    EXPECT_NE(ra.find("[File dialog] CHO ĐƯỜNG DẪN VÀ TÊN TỌA ĐỘ file.txt -> " + diem), std::string::npos) << ra;
    EXPECT_NE(ra.find("[Dialog 100] Thông Tin Về Chương Trình -> OK"), std::string::npos) << ra;
    const auto kiem = lvtest::auditDxf(dxf);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    std::ifstream in(dxf);
    const std::string noiDung((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(noiDung.find("LVRDHCDCTRINHTEXT1"), std::string::npos);
    EXPECT_NE(noiDung.find("\n12.35\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}
