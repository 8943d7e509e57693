// The plug-in built as a shared library and loaded by the host program from a
// script: the route dialog answered by the script, the route's records created
// and saved in a drawing that an independent reader accepts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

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

namespace {

std::string docHet(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stored station record of a drawing's text, from its type line to the next object.
std::string banGhiTram(const std::string& dxf) {
    const auto dau = dxf.find("\n  0\nLUUDULIEUQUACAD\n");
    if (dau == std::string::npos) return {};
    return dxf.substr(dau, dxf.find("\n  0\n", dau + 1) - dau);
}

} // namespace

// The drawing of the worked job with its stored station record made by a newer
// version, or cut short: nothing reads it as an empty route. The commands that
// report, save or edit the route's data refuse and say why, before any file
// dialog, and the record stays in the drawing as it was.
TEST(PlugInHostProgram, UnreadableStoredRecordIsKeptAndTheRoutesCommandsRefuse) {
    const auto dir = lvtest::processTempDir() / "stored-record";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string lenh = "cd '" + dir.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script " LV_SOURCE_DIR "/docs/examples/host-job.txt " LV_SOURCE_DIR
                             "/docs/examples/centreline.dxf > /dev/null 2>&1";
    ASSERT_EQ(std::system(lenh.c_str()), 0);
    const std::string goc = docHet(dir / "duong.dxf");
    const std::string phienBan = "\nluudulieuquacad\n 91\n2014\n";
    const auto viTri = goc.find(phienBan);
    ASSERT_NE(viTri, std::string::npos);

    std::string moiHon = goc;
    moiHon.replace(viTri, phienBan.size(), "\nluudulieuquacad\n 91\n2099\n");
    // 2000 lines (1000 groups) out of the middle of the record.
    std::string catNgan = goc;
    size_t tu = viTri;
    for (int k = 0; k < 10000; ++k) tu = catNgan.find('\n', tu + 1);
    size_t den = tu;
    for (int k = 0; k < 2000; ++k) den = catNgan.find('\n', den + 1);
    catNgan.erase(tu, den - tu);

    struct Truong {
        const char* ten;
        const std::string& banVe;
        std::string truoc; // what the script does first
        const char* lyDo;
    };
    const Truong bang[] = {
        {"newer version", moiHon, "",
         "lưu trong bản vẽ do phiên bản mới hơn của chương trình tạo ra, bản này không đọc được."},
        {"cut short", catNgan, "", "lưu trong bản vẽ bị hỏng, không đọc được."},
        // A sound record read while the plug-in was not loaded is no damage.
        {"read before the plug-in was loaded", goc, "APPUNLOAD lumviraarx\nAPPLOAD " + std::string(LV_PLUGIN) + "\n",
         "được đọc khi chương trình chưa được nạp"},
    };
    for (const Truong& b : bang) {
        const auto hong = dir / "hong.dxf";
        const auto luu = dir / "luu.dxf";
        const auto baoCao = dir / "khoiluong.txt";
        std::ofstream(hong, std::ios::binary) << b.banVe;
        std::ofstream(baoCao, std::ios::binary) << "the user's table";
        std::string kichBan = b.truoc;
        for (const char* lenhDung : {"bkl", "stn", "tn", "szq"})
            kichBan += std::string(lenhDung) + "\n@dialog 102 select 100 0 ok\n@ok\n";
        const std::string ra = lvtest::chayLvrhost(kichBan + "SAVEAS " + luu.string() + "\n", hong.string());
        for (const char* lenhDung : {"bkl", "stn", "tn", "szq"})
            EXPECT_NE(ra.find(std::string("[Message] Lệnh ") + lenhDung +
                              " không thực hiện.\nDữ liệu (luudulieuquacad) "
                              "của tuyến đường 1 " +
                              b.lyDo),
                      std::string::npos)
                << b.ten << " " << lenhDung << "\n"
                << ra;
        EXPECT_EQ(ra.find("[File dialog]"), std::string::npos) << b.ten << "\n" << ra;
        EXPECT_EQ(docHet(baoCao), "the user's table") << b.ten;
        const std::string daLuu = docHet(luu);
        ASSERT_FALSE(daLuu.empty()) << b.ten << "\n" << ra;
        EXPECT_EQ(banGhiTram(daLuu), banGhiTram(b.banVe)) << b.ten;
    }
    std::filesystem::remove_all(dir);
}
