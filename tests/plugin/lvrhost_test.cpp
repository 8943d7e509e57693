// The plug-in built as a shared library and loaded by the host program from a
// script: the route dialog answered by the script, the route's records created
// and saved in a drawing that an independent reader accepts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "tuyen_matcat_luoiquocgia.h"

namespace {

std::string chay(const std::string& kichBan) { return lvtest::chayLvrhost(kichBan); }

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

namespace {

// The road at national-grid coordinates staked, its sections cut from the
// survey and the drawing saved: made once for the tests of this program.
const std::filesystem::path& banVeMatCatLuoi() {
    static const std::filesystem::path tep = [] {
        const auto dir = lvtest::processTempDir() / "luoi-quoc-gia";
        std::filesystem::create_directories(dir);
        (void)lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf");
        (void)lvtest::chayLvrhost(lvtest::dungTuyenLuoiQuocGia() + lvtest::bdtntdLuoiQuocGia() + "SAVEAS " +
                                      (dir / "duong.dxf").string() + "\n",
                                  (dir / "khaosat.dxf").string());
        return dir / "duong.dxf";
    }();
    return tep;
}

std::string catTrang(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(" \r") + 1);
    return s;
}

// Group n (0 the first) after a stored record's version word: where its value
// line starts, its code and its value.
struct NhomLuu {
    std::size_t viTri = std::string::npos;
    std::string ma, giaTri;
};
NhomLuu nhomSauPhienBan(const std::string& dxf, const std::string& lop, int n) {
    const std::string dau = "\n" + lop + "\n 91\n2014\n";
    std::size_t p = dxf.find(dau);
    if (p == std::string::npos) return {};
    p += dau.size();
    for (int k = 0; k < 2 * n; ++k) p = dxf.find('\n', p) + 1;
    const std::size_t cuoiMa = dxf.find('\n', p);
    const std::size_t cuoiGiaTri = dxf.find('\n', cuoiMa + 1);
    return {cuoiMa + 1, catTrang(dxf.substr(p, cuoiMa - p)), catTrang(dxf.substr(cuoiMa + 1, cuoiGiaTri - cuoiMa - 1))};
}

// The values filed before each count: the station record's 85 fields before
// its station count hold 5 + 15 + 15 + 78 values; the route record's 37 fields
// before its curve count hold 3 + 2 * 18 + 21 + 3 * 249 + 1 + 4 * 750 + 1 + 2 * 29.
constexpr int kNhomSoTram = 113;
constexpr int kNhomSoCong = 3867;

} // namespace

// A count in the stored records that lists past their ends (900 stations of
// 749 places, 300 curves of 209) or below zero: the record is damaged, the
// route is refused as for any other damage, and nothing reads past a list or
// saves an empty project. One station more than the record holds counts a
// blank station, which is no damage: the route is read.
TEST(PlugInHostProgram, StoredRecordWithADamagedCountIsRefused) {
    const std::string goc = docHet(banVeMatCatLuoi());
    const NhomLuu soTram = nhomSauPhienBan(goc, "luudulieuquacad", kNhomSoTram);
    const NhomLuu soCong = nhomSauPhienBan(goc, "luudulieuquacad2", kNhomSoCong);
    ASSERT_EQ(soTram.ma, "70") << goc.substr(0, 2000);
    ASSERT_EQ(soCong.ma, "70");
    ASSERT_EQ(soCong.giaTri, "4");
    const int n = std::stoi(soTram.giaTri);
    ASSERT_GT(n, 60);

    struct Hong {
        const char* ten;
        const char* lop;
        NhomLuu nhom;
        std::string giaTri;
    };
    const Hong bang[] = {
        {"900 stations", "luudulieuquacad", soTram, "900"},
        {"-5 stations", "luudulieuquacad", soTram, "-5"},
        {"300 curves", "luudulieuquacad2", soCong, "300"},
    };
    const auto dir = banVeMatCatLuoi().parent_path();
    for (const Hong& h : bang) {
        std::string banVe = goc;
        banVe.replace(h.nhom.viTri, banVe.find('\n', h.nhom.viTri) - h.nhom.viTri, h.giaTri);
        const auto hong = dir / "hong.dxf";
        const auto luu = dir / "luu.dxf";
        std::filesystem::remove(luu);
        std::ofstream(hong, std::ios::binary) << banVe;
        std::string kichBan;
        for (const char* lenh : {"bkl", "szq", "bytc", "td"})
            kichBan += std::string(lenh) + "\n@dialog 102 select 100 0 ok\n@ok\n";
        const std::string ra = lvtest::chayLvrhost(kichBan + "SAVEAS " + luu.string() + "\n", hong.string());
        for (const char* lenh : {"bkl", "szq", "bytc", "td"})
            EXPECT_NE(ra.find(std::string("[Message] Lệnh ") + lenh + " không thực hiện.\nDữ liệu (" + h.lop +
                              ") của tuyến đường 1 lưu trong bản vẽ bị hỏng, không đọc được."),
                      std::string::npos)
                << h.ten << " " << lenh << "\n"
                << ra;
        EXPECT_EQ(ra.find("[File dialog]"), std::string::npos) << h.ten << "\n" << ra;
        const std::string daLuu = docHet(luu);
        ASSERT_FALSE(daLuu.empty()) << h.ten << "\n" << ra;
        EXPECT_EQ(
            nhomSauPhienBan(daLuu, h.lop, h.lop == std::string("luudulieuquacad") ? kNhomSoTram : kNhomSoCong).giaTri,
            h.giaTri)
            << h.ten;
    }

    std::string mot = goc;
    mot.replace(soTram.viTri, mot.find('\n', soTram.viTri) - soTram.viTri, std::to_string(n + 1));
    std::ofstream(dir / "mot.dxf", std::ios::binary) << mot;
    const std::string ra = lvtest::chayLvrhost(
        "cs\n@dialog 102 select 100 0 ok\nbkl\n@file " + (dir / "mot.txt").string() + "\n", (dir / "mot.dxf").string());
    EXPECT_EQ(ra.find("không đọc được"), std::string::npos) << ra;
    EXPECT_NE(ra.find("[File dialog]"), std::string::npos) << ra;
}

namespace {

std::string chonTuyen1() { return "cs\n@dialog 102 select 100 0 ok\n"; }

// Where each of bdtntd's later steps asks for its point.
constexpr const char* kHoiTracDoc = "Chọn điểm bắt đầu vẽ trắc dọc";
constexpr const char* kHoiBinhDo = "Chọn điểm bắt đầu vẽ bình đồ";

} // namespace

// Esc at a point ends the command there: no later step of bdtntd or td asks
// anything.
TEST(PlugInHostProgram, EscAtAPointEndsTheCommand) {
    const std::string banVe = banVeMatCatLuoi().string();
    struct Buoc {
        const char* ten;
        std::string kichBan;
        std::vector<const char*> khongHoi; // what must not be asked after it
    };
    lvtest::BuocBdtntd escTracNgang;
    escTracNgang.tracNgang = "@dialog 142 ok\n*cancel*\n";
    escTracNgang.tracDoc = escTracNgang.binhDo = "";
    lvtest::BuocBdtntd escTracDoc;
    escTracDoc.tracDoc = "@dialog 131 ok\n*cancel*\n";
    escTracDoc.binhDo = "";
    const Buoc bang[] = {
        {"Esc at bdtntd's sheets point", lvtest::bdtntdLuoiQuocGia(escTracNgang, true), {"[Dialog 131]", kHoiBinhDo}},
        {"Esc at bdtntd's profile point", lvtest::bdtntdLuoiQuocGia(escTracDoc, true), {kHoiBinhDo}},
        {"Esc at td's point", "td\n@dialog 131 ok\n*cancel*\n", {}},
    };
    for (const Buoc& b : bang) {
        const std::string ra = lvtest::chayLvrhost(chonTuyen1() + b.kichBan + "bkl\n@file " +
                                                       (banVeMatCatLuoi().parent_path() / "kl.txt").string() + "\n",
                                                   banVe);
        for (const char* hoi : b.khongHoi)
            EXPECT_EQ(ra.find(hoi), std::string::npos) << b.ten << ": " << hoi << "\n" << ra;
        // The command after it runs as typed.
        EXPECT_NE(ra.find("[File dialog]"), std::string::npos) << b.ten << "\n" << ra;
    }
}

// Cancel in dialog 131 keeps the stored settings and draws the sheet with
// them, the start point still asked: each command that shows the dialog
// leaves the same drawing as when the dialog is accepted unchanged, though a
// scale and an origin were typed before the Cancel.
TEST(PlugInHostProgram, CancelInTheProfileDialogDrawsWithTheStoredSettings) {
    const auto dir = banVeMatCatLuoi().parent_path() / "huy131";
    std::filesystem::create_directories(dir);
    const std::string duAn = (dir / "duan.lvr").string(), nova = (dir / "tuyen.ntd").string();
    // The route's project and NovaTDN file, which opzq and onova read.
    (void)lvtest::chayLvrhost(chonTuyen1() + "szq\n@file " + duAn + "\nsnova\n@ok\n@file " + nova + "\n",
                              banVeMatCatLuoi().string());
    const std::string diemTd = lvtest::diemLuoi(0, -3000);
    struct Lenh {
        const char* ten;
        std::function<std::string(const std::string& hop131)> kichBan;
        bool hoiDiem;          // the command asks the profile's start point
        bool banVeMoi = false; // run on a new drawing (onova takes no route that has stations)
    };
    const Lenh bang[] = {
        {"td", [&](const std::string& h) { return "td\n" + h + diemTd; }, true},
        {"tstd", [&](const std::string& h) { return "tstd\n" + h; }, false},
        {"bdtntd",
         [&](const std::string& h) {
             lvtest::BuocBdtntd b;
             b.tracDoc = h + diemTd;
             return lvtest::bdtntdLuoiQuocGia(b, true);
         },
         true},
        {"opzq",
         [&](const std::string& h) {
             return "opzq\n@yes\n@file " + duAn + "\n@dialog 142 ok\n" + lvtest::diemLuoi(0, -1000) + h + diemTd +
                    lvtest::diemLuoi(2000, 0) + "@dialog 19005 ok\n";
         },
         true},
        {"onova",
         [&](const std::string& h) {
             return "onova\n@file " + nova + "\n@dialog 142 ok\n" + lvtest::diemLuoi(0, -1000) + h + diemTd +
                    "*cancel*\n";
         },
         true, true},
    };
    for (const Lenh& l : bang) {
        std::string banVe[2], ra[2];
        const std::string hop[2] = {"@dialog 131 ok\n", "@dialog 131 type 1003 500 type 1006 300 cancel\n"};
        for (int i = 0; i < 2; ++i) {
            const std::string tep = (dir / (std::string(l.ten) + std::to_string(i) + ".dxf")).string();
            ra[i] = lvtest::chayLvrhost(chonTuyen1() + l.kichBan(hop[i]) + "SAVEAS " + tep + "\n",
                                        l.banVeMoi ? std::string() : banVeMatCatLuoi().string());
            banVe[i] = docHet(tep);
            ASSERT_FALSE(banVe[i].empty()) << l.ten << "\n" << ra[i];
        }
        const std::size_t huy = ra[1].find("[Dialog 131]");
        ASSERT_NE(huy, std::string::npos) << l.ten << "\n" << ra[1];
        EXPECT_NE(ra[1].find("-> Cancel", huy), std::string::npos) << l.ten << "\n" << ra[1];
        if (l.hoiDiem) {
            EXPECT_NE(ra[1].find(kHoiTracDoc, huy), std::string::npos) << l.ten << "\n" << ra[1];
        }
        EXPECT_TRUE(banVe[1] == banVe[0]) << l.ten << "\n" << ra[1];
    }
}

// A cancelled plan dialog (bd, 3dht, bdtntd) changes nothing of the project,
// and the project saved from the drawing opened again is the same file.
TEST(PlugInHostProgram, CancelledPlanAndReopenedDrawingKeepTheProject) {
    const auto dir = banVeMatCatLuoi().parent_path();
    const auto tep = [&](const char* ten) { return (dir / ten).string(); };
    lvtest::BuocBdtntd huyBinhDo;
    huyBinhDo.binhDo = lvtest::diemLuoi(5000, 5000) + "@dialog 19005 cancel\n";
    const std::string ra = lvtest::chayLvrhost(
        chonTuyen1() + "szq\n@file " + tep("truoc.lvr") + "\nbd\n" + lvtest::diemLuoi(5000, 5000) +
            "@dialog 19005 cancel\n3dht\n@dialog 19005 cancel\n" + lvtest::bdtntdLuoiQuocGia(huyBinhDo, true) +
            "szq\n@file " + tep("sau.lvr") + "\nSAVEAS " + tep("molai.dxf") + "\n",
        banVeMatCatLuoi().string());
    const std::string truoc = docHet(tep("truoc.lvr"));
    ASSERT_FALSE(truoc.empty()) << ra;
    EXPECT_TRUE(docHet(tep("sau.lvr")) == truoc) << ra;

    const std::string lai =
        lvtest::chayLvrhost(chonTuyen1() + "szq\n@file " + tep("molai.lvr") + "\n", tep("molai.dxf"));
    EXPECT_TRUE(docHet(tep("molai.lvr")) == truoc) << lai;
}

// The project szq writes is that of what the drawing holds, whatever ran
// before it: after the documented order (the plan drawn last), after the
// drawing saved and opened again (no profile computed since), and after a 3dht
// or a bdtntd whose plan dialog is cancelled (the profile computed last), in
// the same session or the reopened drawing.
TEST(PlugInHostProgram, SzqWritesOneProjectWhateverRanBeforeIt) {
    const auto khaoSat = banVeMatCatLuoi().parent_path() / "khaosat.dxf";
    const auto dir = banVeMatCatLuoi().parent_path() / "szq";
    std::filesystem::create_directories(dir);
    const auto tep = [&](const std::string& ten) { return (dir / ten).string(); };
    const std::string ba = "3dht\n@dialog 19005 cancel\n";
    lvtest::BuocBdtntd huyBinhDo;
    huyBinhDo.binhDo = lvtest::diemLuoi(5000, 5000) + "@dialog 19005 cancel\n";
    const std::string bdtntd = lvtest::bdtntdLuoiQuocGia(huyBinhDo, true);
    const std::string ra =
        lvtest::chayLvrhost(lvtest::dungTuyenLuoiQuocGia() + lvtest::bdtntdLuoiQuocGia() + "szq\n@file " +
                                tep("thutu.lvr") + "\nSAVEAS " + tep("duong.dxf") + "\n" + ba + "szq\n@file " +
                                tep("3dht.lvr") + "\n" + bdtntd + "szq\n@file " + tep("bdtntd.lvr") + "\n",
                            khaoSat.string());
    const std::string goc = docHet(tep("thutu.lvr"));
    ASSERT_FALSE(goc.empty()) << ra;

    const struct {
        const char* ten;
        std::string truoc; // what the reopened drawing runs first
    } bang[] = {
        {"reopened", ""},
        {"reopened, 3dht with the plan cancelled", ba},
        {"reopened, bdtntd with the plan cancelled", bdtntd},
    };
    for (const auto& b : bang) {
        std::filesystem::remove(tep("lai.lvr"));
        const std::string lai =
            lvtest::chayLvrhost(chonTuyen1() + b.truoc + "szq\n@file " + tep("lai.lvr") + "\n", tep("duong.dxf"));
        EXPECT_TRUE(docHet(tep("lai.lvr")) == goc) << b.ten << "\n" << lai;
    }
    EXPECT_TRUE(docHet(tep("3dht.lvr")) == goc) << "3dht with the plan cancelled";
    EXPECT_TRUE(docHet(tep("bdtntd.lvr")) == goc) << "bdtntd with the plan cancelled";
}

// The profile of a route that starts at Km2+350 is offered an origin 10 m
// before its first station, as a route from Km0+000 is offered -10: the band
// does not run 2.36 km empty before the route.
TEST(PlugInHostProgram, ProfileOriginFollowsTheRoutesFirstStation) {
    const auto dir = lvtest::processTempDir() / "goc-tracdoc";
    std::filesystem::create_directories(dir);
    (void)lvtest::ghiBanVeLuoiQuocGia(dir / "khaosat.dxf");
    std::string tuyen = lvtest::dungTuyenLuoiQuocGia();
    tuyen.insert(tuyen.find("\npsc\n") + 1, "tsdh\n@dialog 109 type 103 2350 ok\n");
    lvtest::BuocBdtntd buoc;
    buoc.tracDoc = "@dialog 131 ok\n" + lvtest::diemLuoi(-50000, -50000);
    const std::string ra =
        lvtest::chayLvrhost(tuyen + lvtest::bdtntdLuoiQuocGia(buoc) + "SAVEAS " + (dir / "duong.dxf").string() + "\n",
                            (dir / "khaosat.dxf").string());
    auto db = lv::cad::readDxf(lv::Str((dir / "duong.dxf").string().c_str()));
    ASSERT_TRUE(db) << ra;
    // The sheet's start point x0: at 1:1000 a chainage c stands at x0 + c - origin.
    const double x0 = lvtest::kGocLuoiQuocGia.x - 50000, y0 = lvtest::kGocLuoiQuocGia.y - 50000;
    int gan = 0, xa = 0;
    for (const lv::cad::ObjectId id : db->modelSpace()) {
        const auto* t = db->peekAs<lv::cad::Text>(id);
        if (t == nullptr || std::abs(t->position.y - y0) > 1000) continue;
        if (t->position.x > x0 + 2000) ++xa;
        else if (t->position.x > x0) ++gan;
    }
    EXPECT_EQ(xa, 0) << ra;
    EXPECT_GT(gan, 100);
    std::filesystem::remove_all(dir);
}

// A batch job must learn that its script went wrong: the run stops at the first
// line it cannot do, says which line on stderr, ends with status 2, and no
// later line runs (the closing SAVEAS writes nothing). The same job without the
// mistake ends with 0 and saves its stations.
TEST(PlugInHostProgram, AScriptStopsAtItsFirstMistakeAndNamesTheLine) {
    const auto dir = lvtest::processTempDir() / "script-mistakes";
    std::filesystem::create_directories(dir);
    const std::string banVe = LV_SOURCE_DIR "/docs/examples/centreline.dxf";
    const std::string ra = (dir / "ra.dxf").string();
    // Lines 1 to 12: the route, its curve and its numbered pieces.
    const std::string dau = "; the route\ncs\n@dialog 102 select 100 0 ok\n"
                            "cn\n1150,1000\n1450,900\n@dialog 179 type 1061 P1 type 1024 300 type 1026 0 ok\n"
                            "dmb\n1100,1000\n@dialog 133 ok\n1209.2,1000\n@dialog 133 ok\n1500,866.67\n@dialog 133 ok\n"
                            "\n";
    const std::string cuoi = "psc\n@dialog 103 type 105 20 ok\nSAVEAS " + ra + "\n";

    std::filesystem::remove(ra);
    const std::string sach = lvtest::chayLvrhost(dau + cuoi, banVe);
    EXPECT_EQ(sach.find("script error"), std::string::npos) << sach;
    EXPECT_TRUE(std::filesystem::exists(ra)) << sach;

    struct Loi {
        const char* ten;
        std::string dong; // put after the route's lines
        std::string noi;  // what stderr says of line N
    };
    const Loi bang[] = {
        {"unknown command", "psx\n", "line 16: unknown command \"psx\""},
        {"mistyped dialog step", "psc\n@dialog 103 tpye 105 20 ok\n", "line 17: unknown dialog step tpye"},
        {"answer for another dialog", "psc\n@dialog 102 select 100 0 ok\n",
         "line 17: the script answers dialog 102, but dialog 103 is open"},
        {"text where a point is asked", "cn\nP1\n", "line 17: \"P1\": The answer is not"},
        {"missing drawing opened", "OPEN " + (dir / "khong-co.dxf").string() + "\n", "line 16: "},
        {"box answer at the prompt", "@ok\n", "line 16: \"@ok\" answers a box or dialog, but none is showing"},
        {"stations answered without ok", "psc\n@dialog 103 type 105 20\n",
         "line 17: the dialog answer has no closing ok or cancel"},
        {"stations every 2O m", "psc\n@dialog 103 type 105 2O ok\n",
         "line 17: dialog 103 refused ok: Please enter a number."},
    };
    for (const Loi& l : bang) {
        std::filesystem::remove(ra);
        const std::string out = lvtest::chayLvrhost(dau + l.dong + cuoi, banVe, 2);
        const auto baoLoi = out.find("lvrhost: script error: ");
        ASSERT_NE(baoLoi, std::string::npos) << l.ten << "\n" << out;
        EXPECT_NE(out.find(".txt: " + l.noi, baoLoi), std::string::npos) << l.ten << "\n" << out.substr(baoLoi);
        EXPECT_FALSE(std::filesystem::exists(ra)) << l.ten;
        EXPECT_EQ(out.find("Command: SAVEAS"), std::string::npos) << l.ten;
    }
    std::filesystem::remove_all(dir);
}

// The jobs of a user who put an answer before the command that opens its box,
// or whose command could not write the file named: each stopped the script
// with status 2 and the line, where it once ended with 0 and did less than
// its script said.
TEST(PlugInHostProgram, AScriptThatSkippedAStepStopsWithStatus2) {
    const auto dir = lvtest::processTempDir() / "script-skipped";
    std::filesystem::create_directories(dir);
    const std::string banVe = LV_SOURCE_DIR "/docs/examples/centreline.dxf";
    const std::string ra = (dir / "ra.dxf").string();
    const std::string tuyen = "cs\n@dialog 102 select 100 0 ok\n"
                              "cn\n1150,1000\n1450,900\n@dialog 179 type 1061 P1 type 1024 300 type 1026 0 ok\n";
    const std::string manh = "dmb\n1100,1000\n@dialog 133 ok\n1209.2,1000\n@dialog 133 ok\n1500,866.67\n"
                             "@dialog 133 ok\n\n";
    // Lines 1 to 16: the route, its numbered pieces and its stations.
    const std::string dau = tuyen + manh + "psc\n@dialog 103 type 105 20 ok\n";
    const std::string khongCo = "/khong-co-thu-muc/";
    const std::string cuoi = "SAVEAS " + ra + "\n";

    struct Loi {
        const char* ten;
        std::string kichBan;
        std::string noi; // what stderr says of line N
    };
    const Loi bang[] = {
        {"route answered before cs", "@dialog 102 select 100 0 ok\n" + dau,
         "line 1: \"@dialog 102 select 100 0 ok\" answers a box or dialog, but none is showing"},
        // The second pick misses the lines: dmb ends there, and the answer for
        // the piece's number meets the prompt.
        {"answer after a pick that ended dmb",
         tuyen + "dmb\n1100,1000\n@dialog 133 ok\n1209.2,1300\n@dialog 133 ok\n1500,866.67\n\npsc\n"
                 "@dialog 103 type 105 20 ok\n",
         "line 11: \"@dialog 133 ok\" answers a box or dialog, but none is showing"},
        {"file named before ddpn", dau + "@file " + (dir / "dp.txt").string() + "\nddpn\n",
         "line 17: \"@file " + (dir / "dp.txt").string() + "\" answers a box or dialog, but none is showing"},
        {"a level of 13.8O",
         dau + "ttn\n@dialog 130 type 1059 C3 type 1065 60 type 1070 \"-15 14.10\\n0 14.50\\n15 15.00\\n\" "
               "type 1072 13.8O ok\n",
         "line 18: dialog 130 refused ok: Please enter a number."},
        {"szq into a folder that does not exist", dau + "szq\n@file " + khongCo + "duan.lvr\n",
         "line 18: the command \"szq\" failed: Không ghi được tệp " + khongCo + "duan.lvr."},
        {"ddpn into a folder that does not exist", dau + "ddpn\n@file " + khongCo + "dp.txt\n",
         "line 18: the command \"ddpn\" failed: Không ghi được tệp " + khongCo + "dp.txt."},
        {"bkl into a folder that does not exist", dau + "bkl\n@file " + khongCo + "q.txt\n",
         "line 18: the command \"bkl\" failed: Không ghi được tệp " + khongCo + "q.txt."},
        {"snova into a folder that does not exist", dau + "snova\n@ok\n@file " + khongCo + "tuyen.ntd\n",
         "line 19: the command \"snova\" failed: Không ghi được tệp " + khongCo + "tuyen.ntd."},
    };
    for (const Loi& l : bang) {
        std::filesystem::remove(ra);
        const std::string out = lvtest::chayLvrhost(l.kichBan + cuoi, banVe, 2);
        const auto baoLoi = out.find("lvrhost: script error: ");
        ASSERT_NE(baoLoi, std::string::npos) << l.ten << "\n" << out;
        EXPECT_NE(out.find(".txt: " + l.noi, baoLoi), std::string::npos) << l.ten << "\n" << out.substr(baoLoi);
        EXPECT_FALSE(std::filesystem::exists(ra)) << l.ten;
    }

    // The same job with each answer after its command, the files in a folder
    // that is there, writes them all and ends with 0.
    const std::string dung = dau + "ddpn\n@file " + (dir / "dp.txt").string() + "\nbkl\n@file " +
                             (dir / "q.txt").string() + "\nszq\n@file " + (dir / "duan.lvr").string() + "\n" + cuoi;
    const std::string sach = lvtest::chayLvrhost(dung, banVe);
    EXPECT_EQ(sach.find("script error"), std::string::npos) << sach;
    for (const char* tep : {"dp.txt", "q.txt", "duan.lvr", "ra.dxf"})
        EXPECT_TRUE(std::filesystem::exists(dir / tep)) << tep << "\n" << sach;
    std::filesystem::remove_all(dir);
}
