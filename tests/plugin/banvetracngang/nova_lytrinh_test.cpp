// The NovaTDN files of the worked terrain job (docs/examples/host-terrain-job.txt)
// staked from Km0 and from Km1247, where a single-precision chainage steps by
// 1/8 m. The desktop's export (33172) of the project the plug-in saved writes
// the plug-in's own station rows, each at the chainage its texts give, and
// each curve apex in a row of its own at the project file's value; read back
// by the desktop (33174), every station stands where it stood. onova refuses a
// file whose chainage field is no number or past every kilometre, naming the
// row, and changes nothing; so do both programs, through their real entry
// points, for a number field that only begins with a number, one before Km0
// and a block written twice, and both read a file out of order into the same
// stations, two stations at one chainage among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../tep_duan.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> cacDong(const fs::path& tep) { return lvtest::fileLines(tep); }

std::vector<std::string> truong(const std::string& dong) { return lvtest::tabFields(dong); }

// A curve apex's POLE row: "P" and the curve's number, then a blank; 0 for
// any other row.
int soDinh(const std::vector<std::string>& t) {
    if (t.size() < 7 || t[0] != "POLE" || t[1].size() < 3 || t[1][0] != 'P' || t[1].back() != ' ') return 0;
    return std::atoi(t[1].c_str() + 1);
}

// The worked job in dir, staked from dau, truocCat run before its sections
// are cut, its project saved as duan.lvr and its NovaTDN file by snova as
// nova.ntd; what the host printed.
std::string congViec(const fs::path& dir, const std::string& dau, const std::string& truocCat = std::string()) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string py = lvtest::runPythonFile(LV_SOURCE_DIR "/tests/plugin/scripts/make_route_survey.py",
                                                 {(dir / "survey.dxf").string(), "CAODO"});
    if (py.find("OK") == std::string::npos) return py;
    std::string job = lvtest::fileText(LV_SOURCE_DIR "/docs/examples/host-terrain-job.txt");
    job.insert(job.find("\npsc\n") + 1, "tsdh\n@dialog 109 type 103 " + dau + " ok\n");
    job.insert(job.find("\nbdtntd\n") + 1, truocCat);
    std::ofstream(dir / "job.txt") << job << "snova\n@ok\n@file nova.ntd\n";
    const std::string lenh = "cd '" + dir.string() + "' && " + LV_HOST_PROGRAM + " --load " + LV_PLUGIN +
                             " --script job.txt survey.dxf > host.out 2>&1";
    EXPECT_EQ(std::system(lenh.c_str()), 0) << dau;
    return lvtest::fileText((dir / "host.out").string());
}

} // namespace

#ifdef LV_DESKTOP_PROGRAM

namespace {

// A file's stations, each its POLE row up to its angle (which each program
// adds to pi in its own precision, and which a curve's own precision may put
// on a station or not) and the rows of its ground; and its curve apexes
// without a station (number, row).
struct CacCoc {
    std::vector<std::string> tram;
    std::vector<std::pair<int, std::vector<std::string>>> dinh;
};

CacCoc cacCoc(const std::vector<std::string>& dong) {
    CacCoc c;
    for (const std::string& d : dong) {
        const std::vector<std::string> t = truong(d);
        if (const int k = soDinh(t); k != 0 && t[3] == "0.00000") c.dinh.emplace_back(k, t);
        else if (!t.empty() && t[0] == "POLE") c.tram.push_back(d.substr(0, d.rfind('\t')));
        else if (!c.tram.empty() && !t.empty() && t[0].rfind("TARGET", 0) == 0) c.tram.back() += "\n" + d;
    }
    return c;
}

// The desktop's export of dir/duan.lvr, the project the plug-in saved, beside
// the plug-in's own file dir/nova.ntd; then the export read back by the
// desktop. Far along the table (xa) the notice before the file says once
// that the apexes are kept to the project file's precision.
void xuatVaDocLai(const fs::path& dir, bool xa) {
    const auto duAn = lvtest::docDuAn(dir / "duan.lvr");
    ASSERT_TRUE(duAn);
    ASSERT_GT(duAn->soduongcongnam, 0);
    // A notice for each apex no station stands at.
    std::string thongBao;
    std::size_t soDinhRieng = 0;
    for (int k = 1; k <= duAn->soduongcongnam; ++k) {
        bool coTram = false;
        for (int i = 1; i <= duAn->sotracngang; ++i) {
            const auto j = static_cast<std::size_t>(i);
            coTram = coTram || std::abs(lvtest::lytrinhCua(duAn->lytrinhkm[j], duAn->lytrinhm[j]) -
                                        duAn->dc_lytrinhphangiac[static_cast<std::size_t>(k)]) < 0.0005;
        }
        if (!coTram) {
            thongBao += "message ok\n";
            ++soDinhRieng;
        }
    }
    std::ofstream(dir / "lum.txt") << "message ok\nfile desk.ntd\n" + thongBao +
                                          "command 33172\ndialog 19007\n  ok\nfile desk.ntd\ncommand 33174\n"
                                          "file back.lvr\ncommand 57604\n";
    const std::string lenh = "cd '" + dir.string() +
                             "' && QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM
                             " --script lum.txt duan.lvr > lum.out 2>&1";
    const int rc = std::system(lenh.c_str());
    const std::string ra = lvtest::fileText((dir / "lum.out").string());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << ra;
    const std::size_t luuY = ra.find("quá Km131");
    EXPECT_EQ(luuY != std::string::npos, xa) << ra;
    if (xa) {
        EXPECT_EQ(ra.find("quá Km131", luuY + 1), std::string::npos) << ra;
    }

    // Every station's rows as the plug-in wrote them; each apex no station
    // stands at a row of its own at the chainage the project file holds;
    // every row at its place.
    const std::vector<std::string> dongDesk = cacDong(dir / "desk.ntd");
    const CacCoc desk = cacCoc(dongDesk), nova = cacCoc(cacDong(dir / "nova.ntd"));
    EXPECT_EQ(desk.tram, nova.tram);
    ASSERT_EQ(desk.dinh.size(), soDinhRieng);
    for (const auto& [k, d] : desk.dinh) {
        ASSERT_TRUE(k >= 1 && k <= duAn->soduongcongnam);
        const float lytrinh = duAn->dc_lytrinhphangiac[static_cast<std::size_t>(k)];
        EXPECT_EQ(d[2], lv::format("%0.5f ", static_cast<double>(lytrinh)).toUtf8()) << "apex " << k;
    }
    double truoc = -1e300;
    for (const std::string& d : dongDesk) {
        const std::vector<std::string> t = truong(d);
        if (t.size() < 3 || t[0] != "POLE") continue;
        EXPECT_LT(truoc, std::stod(t[2])) << d;
        truoc = std::stod(t[2]);
    }

    // Read back: the project's stations in their order and place, each apex
    // a section of its own among them.
    const auto lai = lvtest::docDuAn(dir / "back.lvr");
    ASSERT_TRUE(lai) << ra;
    ASSERT_EQ(lai->sotracngang, duAn->sotracngang + static_cast<int>(desk.dinh.size()));
    int j = 0;
    for (int i = 1; i <= lai->sotracngang; ++i) {
        const auto b = static_cast<std::size_t>(i);
        if (soDinh({"POLE", lai->tenmatcat[b].toUtf8(), "", "0.00000", "", "", ""}) != 0) continue;
        const auto a = static_cast<std::size_t>(++j);
        ASSERT_LE(j, duAn->sotracngang);
        EXPECT_EQ(lai->tenmatcat[b].toUtf8(), duAn->tenmatcat[a].toUtf8());
        EXPECT_EQ(lai->lytrinhkm[b].toUtf8(), duAn->lytrinhkm[a].toUtf8());
        EXPECT_NEAR(lvtest::lytrinhCua(lai->lytrinhkm[b], lai->lytrinhm[b]),
                    lvtest::lytrinhCua(duAn->lytrinhkm[a], duAn->lytrinhm[a]), 0.0005)
            << "station " << j << " read back as Km" << lai->lytrinhkm[b].toUtf8() << "+" << lai->lytrinhm[b].toUtf8();
    }
    EXPECT_EQ(j, duAn->sotracngang);
}

} // namespace

namespace {

// A NovaTDN file's rows, CR LF after each.
std::string tepNova(const std::vector<std::string>& dong) {
    std::string s = "TDN\tVersion 3.2\r\nSYMBOLS\tND\tTD\tP\tTC\tNC\r\n";
    for (const std::string& d : dong) s += d + "\r\n";
    return s;
}

std::string coc(const std::string& ten, const std::string& lytrinh, const std::string& caodo = "5.00000") {
    return "POLE\t" + ten + "\t" + lytrinh + " \t" + caodo + " \t9000000.00000\t0.00000\t3.141592653590";
}

// What each program makes of the file dir/in.ntd, through its real entry
// point: the host's onova (its refusal answered, or the sheets drawn), then
// snova into host.ntd; the desktop's import (33174, its refusal answered),
// then its export (33172) into desk.ntd, its notice of each of soDinhRieng
// curve apexes without a section answered. Each must end with status 0.
struct HaiBen {
    std::string host, desk;
};

HaiBen docHaiBen(const fs::path& dir, bool nhan, int soDinhRieng = 0) {
    fs::remove(dir / "host.ntd");
    fs::remove(dir / "desk.ntd");
    HaiBen r;
    r.host = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "onova\n@file " + (dir / "in.ntd").string() +
                                 (nhan ? "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n" : "\n@ok\n") +
                                 "snova\n@ok\n@file " + (dir / "host.ntd").string() + "\n");
    std::string dinh;
    for (int k = 0; k < soDinhRieng; ++k) dinh += "message ok\n";
    std::ofstream(dir / "lum.txt") << std::string("dialog 19007\n  ok\nfile in.ntd\n") + (nhan ? "" : "message ok\n") +
                                          "command 33174\nmessage ok\nfile desk.ntd\n" + dinh + "command 33172\n";
    const std::string lenh = "cd '" + dir.string() + "' && XDG_CONFIG_HOME='" + (dir / "config").string() +
                             "' QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM " --script lum.txt > lum.out 2>&1";
    const int rc = std::system(lenh.c_str());
    r.desk = lvtest::fileText((dir / "lum.out").string());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << r.desk;
    return r;
}

} // namespace

// The same file through both programs' real entry points. Every number of a
// row is read whole ("40,5" is 40.5, "20,24" 20.24, where both used to read
// 40 and 20) and a file out of order gives the stations in order of chainage
// in both (the desktop used to keep the file's order); two stations at one
// chainage, which both write, come back both. A field that only begins with
// a number or is empty, a missing one, a chainage before Km0 and a block
// written twice refuse the file in both with the same words, and both leave
// the route or project as it was.
TEST(NovaLyTrinh, BothProgramsReadAFileWholeInOrderOfChainageOrRefuseItAlike) {
    const fs::path dir = lvtest::processTempDir() / "nova-haiben";
    fs::remove_all(dir);
    fs::create_directories(dir / "config");

    std::ofstream(dir / "in.ntd", std::ios::binary) << tepNova(
        {coc("C", "80.00000", "7.00000"), "TARGETR\t3.00000\t7.50000\tNOBLOCK*0*\t0", coc("A", "0.00000"),
         "TARGETL\t-4.00000\t4.80000\tNOBLOCK*0*\t0", coc("B", "40,5", "6.00000"), coc("D", "60.25000", "6.50000")});
    HaiBen r = docHaiBen(dir, true);
    const std::vector<std::string> mong = {coc("A", "0.00000"), coc("B", "40.50000", "6.00000"),
                                           coc("D", "60.25000", "6.50000"), coc("C", "80.00000", "7.00000")};
    const auto cacDongCoc = [](const fs::path& p) {
        std::vector<std::string> ra;
        for (const std::string& d : cacDong(p))
            if (d.rfind("POLE\t", 0) == 0) ra.push_back(d);
        return ra;
    };
    EXPECT_EQ(cacDongCoc(dir / "host.ntd"), mong) << r.host;
    EXPECT_EQ(cacDongCoc(dir / "desk.ntd"), mong) << r.desk;

    // Decimal commas in the levels and offsets; a station put in where one
    // stands. Each program writes back every row it read.
    const std::vector<std::string> phay = {
        coc("A", "0.00000", "20,24"),      "TARGETL\t-5,5\t20,252\tNOBLOCK*0*\t0",
        coc("Khongten", "40.00000"),       "TARGETR\t3.00000\t5.50000\tNOBLOCK*0*\t0",
        coc("CW1", "40.00000", "6.00000"), "TARGETL\t-2.00000\t5.80000\tNOBLOCK*0*\t0"};
    std::ofstream(dir / "in.ntd", std::ios::binary) << tepNova(phay);
    r = docHaiBen(dir, true);
    const std::vector<std::string> lai = {"TDN\tVersion 3.2",
                                          "SYMBOLS\tND\tTD\tP\tTC\tNC",
                                          coc("A", "0.00000", "20.24000"),
                                          "TARGETL\t-5.50000\t20.25200\tNOBLOCK*0*\t0",
                                          coc("Khongten", "40.00000"),
                                          "TARGETR\t3.00000\t5.50000\tNOBLOCK*0*\t0",
                                          coc("CW1", "40.00000", "6.00000"),
                                          "TARGETL\t-2.00000\t5.80000\tNOBLOCK*0*\t0"};
    EXPECT_EQ(cacDong(dir / "host.ntd"), lai) << r.host;
    EXPECT_EQ(cacDong(dir / "desk.ntd"), lai) << r.desk;

    struct Ca {
        std::vector<std::string> dong;
        std::string loi;
    };
    const std::vector<std::string> khoi = {coc("TD1", "0.00000"), "TARGETL\t-4.00000\t4.80000\tNOBLOCK*0*\t0",
                                           coc("P1", "50.00000", "5.20000"), coc("TC1", "100.00000", "5.40000")};
    std::vector<std::string> haiLan = khoi;
    haiLan.insert(haiLan.end(), khoi.begin(), khoi.end());
    const Ca bang[] = {
        {{coc("A", "0.00000"), coc("B", "40.5abc")}, "Dòng 4, cọc B: lý trình \"40.5abc\" không phải là số."},
        {{coc("A", "0.00000"), coc("B", "0x10")}, "Dòng 4, cọc B: lý trình \"0x10\" không phải là số."},
        {{coc("A", "0.00000"), coc("B", "80.5.1")}, "Dòng 4, cọc B: lý trình \"80.5.1\" không phải là số."},
        {{coc("A", "0.00000"), coc("B", "1e3x")}, "Dòng 4, cọc B: lý trình \"1e3x\" không phải là số."},
        {{coc("A", "0.00000"), coc("B", "-20")},
         "Dòng 4, cọc B: lý trình -20 nằm trước Km0+000: lý trình các cọc không có số km âm."},
        {haiLan, "Dòng 7, cọc TD1 (lý trình 0.00000) đã có ở dòng 3; mỗi cọc chỉ ghi một lần."},
        {{coc("A", "0.00000"), coc("B", "40.00000", "20.24abc")},
         "Dòng 4, cọc B: cao độ \"20.24abc\" không phải là số."},
        {{coc("A", "0.00000", "0x14")}, "Dòng 3, cọc A: cao độ \"0x14\" không phải là số."},
        {{coc("A", "0.00000", "")}, "Dòng 3, cọc A: cao độ \"\" không phải là số."},
        {{coc("A", "0.00000"), "POLE\tB\t40.00000 "}, "Dòng 4, cọc B: cao độ \"\" không phải là số."},
        {{"POLE\tA\t0.00000 \t5.00000 \t9000000.00000\t0.00000\t3,14abc"},
         "Dòng 3, cọc A: góc \"3,14abc\" không phải là số."},
        {{coc("A", "0.00000"), "TARGETL\t-5,5m\t20.25200\tNOBLOCK*0*\t0"},
         "Dòng 4, điểm TARGETL của cọc A: khoảng cách \"-5,5m\" không phải là số."},
        {{coc("A", "0.00000"), "TARGETL\t-5.50000\t20.252abc\tNOBLOCK*0*\t0"},
         "Dòng 4, điểm TARGETL của cọc A: cao độ \"20.252abc\" không phải là số."},
        {{coc("A", "0.00000"), "TARGETL\t-5.50000\t\tNOBLOCK*0*\t0"},
         "Dòng 4, điểm TARGETL của cọc A: cao độ \"\" không phải là số."},
        {{coc("A", "0.00000"), "TARGETR\t5.50000"}, "Dòng 4, điểm TARGETR của cọc A: cao độ \"\" không phải là số."},
    };
    for (const Ca& ca : bang) {
        SCOPED_TRACE(ca.loi);
        std::ofstream(dir / "in.ntd", std::ios::binary) << tepNova(ca.dong);
        r = docHaiBen(dir, false);
        EXPECT_NE(r.host.find(ca.loi), std::string::npos) << r.host;
        EXPECT_NE(r.host.find("Dữ liệu của tuyến vẫn giữ nguyên."), std::string::npos) << r.host;
        // The desktop's output writes a box's quotes as \".
        std::string loiDesk;
        for (const char k : ca.loi) loiDesk += k == '"' ? std::string("\\\"") : std::string(1, k);
        EXPECT_NE(r.desk.find(loiDesk), std::string::npos) << r.desk;
        EXPECT_NE(r.desk.find("Dự án đang mở vẫn giữ nguyên."), std::string::npos) << r.desk;
        EXPECT_EQ(r.desk.find("tinhtoado_khoangcach"), std::string::npos) << r.desk;
        // Nothing read: both write the head rows alone.
        EXPECT_TRUE(cacDongCoc(dir / "host.ntd").empty()) << r.host;
        EXPECT_TRUE(cacDongCoc(dir / "desk.ntd").empty()) << r.desk;
    }
}

// A file's station blocks: each station's POLE row without its angle, and
// its TARGET rows; the rows of a curve apex without a station ("P1 ") aside.
std::vector<std::string> khoiCoc(const fs::path& tep) {
    std::vector<std::string> ra;
    bool trongKhoi = false;
    for (const std::string& d : cacDong(tep)) {
        const std::vector<std::string> t = truong(d);
        if (!t.empty() && t[0] == "POLE") {
            trongKhoi = soDinh(t) == 0;
            if (trongKhoi) ra.push_back(d.substr(0, d.rfind('\t')));
        } else if (trongKhoi && !t.empty() && t[0].rfind("TARGET", 0) == 0) {
            ra.back() += "\n" + d;
        }
    }
    return ra;
}

// The POLE rows of a file at the chainage field lytrinh, as written.
std::vector<std::vector<std::string>> cocTai(const fs::path& tep, const std::string& lytrinh) {
    std::vector<std::vector<std::string>> ra;
    for (const std::string& d : cacDong(tep))
        if (const std::vector<std::string> t = truong(d); t.size() >= 7 && t[0] == "POLE" && t[2] == lytrinh)
            ra.push_back(t);
    return ra;
}

// The POLE rows of a file that carry a curve's angle.
int soCocCong(const fs::path& tep) {
    int n = 0;
    for (const std::string& d : cacDong(tep))
        if (const std::vector<std::string> t = truong(d); t.size() >= 7 && t[0] == "POLE")
            n += t[6] != "3.141592653590";
    return n;
}

// cc's name box default as the file keeps it: its VNI letters, one byte each.
const std::string kKhongTenTep = "Kho\xe2ng te\xe2n";

// The project each program makes of dir/in.ntd: the host's onova (Esc at
// the sheets' start point: the route as the file gives it, before the
// profile tidies its curves), then szq into host.lvr; the desktop's import
// (33174), saved as desk.lvr.
std::pair<std::string, std::string> duAnHaiBen(const fs::path& dir) {
    fs::remove(dir / "host.lvr");
    fs::remove(dir / "desk.lvr");
    const std::string host =
        lvtest::chayLvrhost(lvtest::kChonTuyen1 + "onova\n@file " + (dir / "in.ntd").string() +
                            "\n@dialog 142 ok\n*cancel*\nszq\n@file " + (dir / "host.lvr").string() + "\n");
    std::ofstream(dir / "lum.txt") << "dialog 19007\n  ok\nfile in.ntd\ncommand 33174\nfile desk.lvr\ncommand 57604\n";
    const std::string lenh = "cd '" + dir.string() + "' && XDG_CONFIG_HOME='" + (dir / "config").string() +
                             "' QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM " --script lum.txt > lum.out 2>&1";
    const int rc = std::system(lenh.c_str());
    const std::string desk = lvtest::fileText((dir / "lum.out").string());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << desk;
    return {host, desk};
}

// cc typed twice without a name at 0+27.37, then bdtntd: two stations of one
// name, chainage and ground, whose blocks snova writes alike (lines 23 and
// 37). Both programs refused their own file ("Dòng 37, cọc Khoâng teân (lý
// trình 27.37000) đã có ở dòng 23; mỗi cọc chỉ ghi một lần."). Each reads it
// whole, every station with its ground in the file's order, and writes the
// same blocks back. The file with a block written again past its end (the
// road gone back between the two) is still refused, and a spoiled level
// too, each naming the station as the user typed it, in both programs.
TEST(NovaLyTrinh, TwinsOfOneNameAndGroundAreReadBackByBothPrograms) {
    const fs::path dir = lvtest::processTempDir() / "nova-sinhdoi";
    const std::string cc = "cc\n@dialog 112 type 123 0+027.37 ok\n";
    const std::string host = congViec(dir, "0+000", cc + cc);
    if (host.find("No module named") != std::string::npos) GTEST_SKIP() << host;
    fs::create_directories(dir / "config");
    const std::vector<std::string> goc = khoiCoc(dir / "nova.ntd");
    std::vector<std::string> sinhDoi;
    for (const std::string& k : goc)
        if (k.find("\t27.37000 \t") != std::string::npos) sinhDoi.push_back(k);
    ASSERT_EQ(sinhDoi.size(), 2u) << host;
    ASSERT_EQ(sinhDoi[0], sinhDoi[1]);
    ASSERT_EQ(sinhDoi[0].rfind("POLE\t" + kKhongTenTep + "\t27.37000 \t", 0), 0u) << sinhDoi[0];
    ASSERT_NE(sinhDoi[0].find("\nTARGETR"), std::string::npos) << sinhDoi[0];

    fs::copy_file(dir / "nova.ntd", dir / "in.ntd", fs::copy_options::overwrite_existing);
    const HaiBen r = docHaiBen(dir, true, 2);
    EXPECT_EQ(r.host.find("Không đọc được file"), std::string::npos) << r.host;
    EXPECT_EQ(r.desk.find("Không đọc được file"), std::string::npos) << r.desk;
    EXPECT_EQ(khoiCoc(dir / "host.ntd"), goc) << r.host;
    EXPECT_EQ(khoiCoc(dir / "desk.ntd"), goc) << r.desk;

    const std::vector<std::string> dong = cacDong(dir / "nova.ntd");
    ASSERT_EQ(truong(dong[22])[1], kKhongTenTep);
    std::size_t hetKhoi = 23;
    while (hetKhoi < dong.size() && dong[hetKhoi].rfind("TARGET", 0) == 0) ++hetKhoi;
    std::vector<std::string> lap = dong;
    lap.insert(lap.end(), dong.begin() + 22, dong.begin() + static_cast<std::ptrdiff_t>(hetKhoi));
    std::vector<std::string> hong = dong;
    std::vector<std::string> t = truong(hong[36]);
    ASSERT_EQ(t[1], kKhongTenTep);
    t[3] = "20.08x";
    hong[36] = t[0];
    for (std::size_t k = 1; k < t.size(); ++k) hong[36] += "\t" + t[k];
    struct Ca {
        std::vector<std::string> dong;
        std::string loi;
    };
    const Ca bang[] = {
        {lap, "Dòng " + std::to_string(dong.size() + 1) +
                  ", cọc Không tên (lý trình 27.37000) đã có ở dòng 23; mỗi cọc chỉ ghi một lần."},
        {hong, "Dòng 37, cọc Không tên: cao độ \"20.08x\" không phải là số."},
    };
    for (const Ca& ca : bang) {
        SCOPED_TRACE(ca.loi);
        std::string tep;
        for (const std::string& d : ca.dong) tep += d + "\r\n";
        std::ofstream(dir / "in.ntd", std::ios::binary) << tep;
        const HaiBen loi = docHaiBen(dir, false);
        EXPECT_NE(loi.host.find(ca.loi), std::string::npos) << loi.host;
        std::string loiDesk;
        for (const char k : ca.loi) loiDesk += k == '"' ? std::string("\\\"") : std::string(1, k);
        EXPECT_NE(loi.desk.find(loiDesk), std::string::npos) << loi.desk;
    }
}

// The worked job staked with chainages to three decimals: the staking's
// station at D1's middle, 0+248.645, stands at its apex (to half a
// millimetre) and carries the curve in the file. cc typed there, CA, puts a
// second station at the apex. The writers gave both the curve's angle, and
// each program read them back as two curves at one chainage. The first
// carries the curve, the other is straight; read back by either program,
// the route has its two curves and the stations as they were. A file an
// earlier build wrote, both rows a curve's, reads back with one curve there
// too. Each program writes two stations at an apex so.
TEST(NovaLyTrinh, TwoStationsAtACurvesApexAreOneCurveInBothPrograms) {
    const fs::path dir = lvtest::processTempDir() / "nova-dinh";
    const std::string baSo = "0+000 type 105 3";
    const std::string dau = congViec(dir, baSo);
    if (dau.find("No module named") != std::string::npos) GTEST_SKIP() << dau;
    std::string dinh;
    for (const std::string& d : cacDong(dir / "nova.ntd"))
        if (const std::vector<std::string> t = truong(d);
            dinh.empty() && t.size() >= 7 && t[0] == "POLE" && t[6] != "3.141592653590")
            dinh = t[2];
    ASSERT_EQ(dinh, "248.64500 ") << dau;
    const std::string host = congViec(dir, baSo, "cc\n@dialog 112 type 123 0+248.645 type 125 CA ok\n");
    fs::create_directories(dir / "config");
    const std::vector<std::vector<std::string>> haiCoc = cocTai(dir / "nova.ntd", dinh);
    ASSERT_EQ(haiCoc.size(), 2u) << host;
    EXPECT_EQ(haiCoc[0][1], "Khongten");
    EXPECT_EQ(haiCoc[1][1], "CA");
    EXPECT_NE(haiCoc[0][6], "3.141592653590");
    EXPECT_EQ(haiCoc[1][6], "3.141592653590");
    EXPECT_EQ(soCocCong(dir / "nova.ntd"), 2) << host;

    // Both rows a curve's, as an earlier build wrote them.
    std::string cu;
    for (const std::string& d : cacDong(dir / "nova.ntd")) {
        std::vector<std::string> t = truong(d);
        if (t.size() >= 7 && t[0] == "POLE" && t[2] == dinh) t[6] = haiCoc[0][6];
        std::string hang = t.empty() ? d : t[0];
        for (std::size_t k = 1; k < t.size(); ++k) hang += "\t" + t[k];
        cu += hang + "\r\n";
    }
    for (const bool cuaBanCu : {false, true}) {
        SCOPED_TRACE(cuaBanCu ? "an earlier build's file" : "snova's file");
        if (cuaBanCu) std::ofstream(dir / "in.ntd", std::ios::binary) << cu;
        else fs::copy_file(dir / "nova.ntd", dir / "in.ntd", fs::copy_options::overwrite_existing);
        const auto [hostRa, deskRa] = duAnHaiBen(dir);
        for (const auto& [tep, ra] : {std::pair(dir / "host.lvr", hostRa), std::pair(dir / "desk.lvr", deskRa)}) {
            const auto duAn = lvtest::docDuAn(tep);
            ASSERT_TRUE(duAn) << ra;
            EXPECT_EQ(duAn->soduongcongnam, 2) << tep << "\n" << ra;
            std::vector<std::string> ten;
            for (const auto& [t, caoDo] : lvtest::tenVaCaoDoTai(*duAn, 248.645)) ten.push_back(t);
            EXPECT_EQ(ten, (std::vector<std::string>{"Khongten", "CA"})) << tep << "\n" << ra;
        }
    }

    // Each program's own file of two stations at a curve's apex: the first
    // carries the curve.
    const std::string cong = "POLE\tB\t50.00000 \t5.00000 \t9000000.00000\t0.00000\t3.4906585040";
    std::ofstream(dir / "in.ntd", std::ios::binary)
        << tepNova({coc("TD1", "0.00000"), cong, coc("CA", "50.00000"), coc("TC1", "100.00000")});
    const HaiBen r = docHaiBen(dir, true);
    for (const auto& [tep, ra] : {std::pair(dir / "host.ntd", r.host), std::pair(dir / "desk.ntd", r.desk)}) {
        const std::vector<std::vector<std::string>> lai = cocTai(tep, "50.00000 ");
        ASSERT_EQ(lai.size(), 2u) << tep << "\n" << ra;
        EXPECT_EQ(lai[0][1], "B") << tep;
        EXPECT_NE(lai[0][6], "3.141592653590") << tep;
        EXPECT_EQ(lai[1][6], "3.141592653590") << tep;
    }
}

TEST(NovaLyTrinh, TheDesktopWritesThePluginsStationRowsAndEveryApexAndReadsThemBackInPlace) {
    for (const char* dau : {"0+000", "1247+000"}) {
        SCOPED_TRACE(dau);
        const fs::path dir = lvtest::processTempDir() / "nova-lytrinhxa";
        const std::string host = congViec(dir, dau);
        if (host.find("No module named") != std::string::npos) GTEST_SKIP() << host;
        ASSERT_EQ(cacCoc(cacDong(dir / "nova.ntd")).tram.size(), 44u) << host;
        xuatVaDocLai(dir, std::string(dau) != "0+000");
    }
}

// The mountain road staked from Km1247+300, its sections cut from its survey
// (Esc at the sheets' start point ends bdtntd with them cut).
TEST(NovaLyTrinh, TheDesktopWritesTheMountainRoadFromKm1247AsThePluginDoes) {
    const fs::path dir = lvtest::processTempDir() / "nova-lytrinhnui";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string py = lvtest::runPythonFile(
        LV_SOURCE_DIR "/tests/plugin/scripts/make_long_route.py",
        {(dir / "khaosat.dxf").string(), (dir / "cam.txt").string(), "--route", "mountain", "--start", "1247+300"});
    if (py.find("No module named") != std::string::npos) GTEST_SKIP() << py;
    std::istringstream ok(py);
    std::string chu, soDiem, dai, bien;
    ok >> chu >> soDiem >> dai >> bien;
    ASSERT_EQ(chu, "OK") << py;
    const std::string ra =
        lvtest::chayLvrhost(lvtest::fileText((dir / "cam.txt").string()) +
                                "bdtntd\n@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 10 ok\n" + bien +
                                "\n@dialog 142 ok\n*cancel*\nszq\n@file " + (dir / "duan.lvr").string() +
                                "\nsnova\n@ok\n@file " + (dir / "nova.ntd").string() + "\n",
                            (dir / "khaosat.dxf").string());
    ASSERT_GT(cacCoc(cacDong(dir / "nova.ntd")).tram.size(), 350u) << ra;
    xuatVaDocLai(dir, true);
}

#endif

// A chainage field with no number used to give a station at Km0+000, and
// 1e300 one at "Km2147483646+inf"; one that only begins with a number
// ("40.5abc", "0x10", "80.5.1", "1e3x") read as that number, and "-20" gave
// "Km-1+-20". The worked job's file, one row's chainage spoiled (or set to
// that of an earlier station of its name), is refused with that row named,
// and the route stays empty: snova then writes the head rows alone. The file
// as written reads whole.
TEST(NovaLyTrinh, OnovaRefusesARowWhoseChainageIsNoNumberOrPastEveryKilometre) {
    const fs::path dir = lvtest::processTempDir() / "nova-lytrinhhong";
    const std::string host = congViec(dir, "0+000");
    if (host.find("No module named") != std::string::npos) GTEST_SKIP() << host;
    const std::vector<std::string> goc = cacDong(dir / "nova.ntd");
    // The POLE row of the station at 302.69 (line numbers from 1).
    std::size_t dong = 0;
    for (std::size_t i = 0; i < goc.size() && dong == 0; ++i)
        if (goc[i].find("\t302.69000 \t") != std::string::npos) dong = i + 1;
    ASSERT_NE(dong, 0u);

    struct Ca {
        const char* lytrinh;
        std::string loi;
    } bang[] = {
        {"nan", ": lý trình \"nan\" không phải là số."},
        {"abc", ": lý trình \"abc\" không phải là số."},
        {"", ": lý trình \"\" không phải là số."},
        {"1e300", ": lý trình \"1e300\" không phải là số."},
        {"2000000000000", ": lý trình 2000000000000 vượt quá các lý trình chương trình ghi được (tới hết "
                          "Km1000000000)."},
        {"40.5abc", ": lý trình \"40.5abc\" không phải là số."},
        {"0x10", ": lý trình \"0x10\" không phải là số."},
        {"80.5.1", ": lý trình \"80.5.1\" không phải là số."},
        {"1e3x", ": lý trình \"1e3x\" không phải là số."},
        {"-20", ": lý trình -20 nằm trước Km0+000: lý trình các cọc không có số km âm."},
        // The chainage of the main point before it, named as it is: a block
        // written twice, its row and the line it repeats named.
        {"248.65", " (lý trình 248.65) đã có ở dòng "},
    };
    for (const Ca& ca : bang) {
        SCOPED_TRACE(ca.lytrinh);
        std::vector<std::string> t = truong(goc[dong - 1]);
        t[2] = std::string(ca.lytrinh) + " ";
        std::string hong;
        for (std::size_t i = 0; i < goc.size(); ++i) {
            std::string d = goc[i];
            if (i + 1 == dong) {
                d = t[0];
                for (std::size_t k = 1; k < t.size(); ++k) d += "\t" + t[k];
            }
            hong += d + "\r\n";
        }
        std::ofstream(dir / "hong.ntd", std::ios::binary) << hong;
        fs::remove(dir / "sau.ntd");
        const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "onova\n@file " + (dir / "hong.ntd").string() +
                                                   "\nsnova\n@ok\n@file " + (dir / "sau.ntd").string() + "\n");
        const std::string bao = lvtest::dongBao(ra, "[Message] Không đọc được file");
        EXPECT_NE(ra.find("Dòng " + std::to_string(dong) + ", cọc " + t[1] + ca.loi), std::string::npos) << ra;
        EXPECT_NE(ra.find("Dữ liệu của tuyến vẫn giữ nguyên."), std::string::npos) << ra;
        EXPECT_EQ(cacDong(dir / "sau.ntd"),
                  (std::vector<std::string>{"TDN\tVersion 3.2", "SYMBOLS\tND\tTD\tP\tTC\tNC"}))
            << bao;
    }

    // The file as snova wrote it: 44 stations and the 2 apexes, each a
    // station (whose elevation field ends with a blank) in the route read.
    const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "onova\n@file " + (dir / "nova.ntd").string() +
                                               "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n"
                                               "snova\n@ok\n@file " +
                                               (dir / "sau.ntd").string() + "\n");
    int soCoc = 0;
    for (const std::string& d : cacDong(dir / "sau.ntd")) {
        const std::vector<std::string> t = truong(d);
        soCoc += t.size() > 3 && t[0] == "POLE" && t[3].back() == ' ';
    }
    EXPECT_EQ(soCoc, 46) << ra;
}

// cc typed at 0+40, where the staking's station stands, makes two sections
// at one chainage, and snova writes a row for each. onova used to refuse
// that file ("Dòng 33, cọc CW1: lý trình 40.00000 trùng với cọc khongten ở
// dòng 23; mỗi lý trình chỉ có một cọc"), and so did the desktop's import
// (33174). Each reads every station back: written again by snova, the file
// names the same stations at the same chainages; saved by the desktop, the
// project holds every station of the file at its chainage, in its order.
TEST(NovaLyTrinh, TwoStationsAtOneChainageAreReadBackByBothPrograms) {
    const fs::path dir = lvtest::processTempDir() / "nova-haicoc";
    const std::string host = congViec(dir, "0+000", "cc\n@dialog 112 type 123 0+040 type 125 CW1 ok\n");
    if (host.find("No module named") != std::string::npos) GTEST_SKIP() << host;
    // Each station's name and chainage; a curve apex's rows ("P1 ") aside,
    // which come back as stations beside it, at the chainage their texts give.
    const auto cacCocVaLyTrinh = [](const fs::path& tep) {
        std::vector<std::string> ra;
        for (const std::string& d : cacDong(tep))
            if (const std::vector<std::string> t = truong(d); t.size() > 2 && t[0] == "POLE" && soDinh(t) == 0)
                ra.push_back(t[1] + "\t" + t[2]);
        return ra;
    };
    const std::vector<std::string> goc = cacCocVaLyTrinh(dir / "nova.ntd");
    ASSERT_EQ(std::count_if(goc.begin(), goc.end(), [](const std::string& c) { return c.ends_with("\t40.00000 "); }), 2)
        << host;
    ASSERT_NE(std::find(goc.begin(), goc.end(), "CW1\t40.00000 "), goc.end()) << host;

    const std::string ra = lvtest::chayLvrhost(lvtest::kChonTuyen1 + "onova\n@file " + (dir / "nova.ntd").string() +
                                               "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n"
                                               "snova\n@ok\n@file " +
                                               (dir / "sau.ntd").string() + "\n");
    EXPECT_EQ(ra.find("Không đọc được file"), std::string::npos) << ra;
    EXPECT_EQ(cacCocVaLyTrinh(dir / "sau.ntd"), goc) << ra;

#ifdef LV_DESKTOP_PROGRAM
    std::ofstream(dir / "lum.txt")
        << "dialog 19007\n  ok\nfile nova.ntd\ncommand 33174\nfile back.lvr\ncommand 57604\n";
    const std::string lenh = "cd '" + dir.string() + "' && XDG_CONFIG_HOME='" + (dir / "config").string() +
                             "' QT_QPA_PLATFORM=offscreen " LV_DESKTOP_PROGRAM " --script lum.txt > lum.out 2>&1";
    const int rc = std::system(lenh.c_str());
    const std::string desk = lvtest::fileText((dir / "lum.out").string());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << desk;
    const auto lai = lvtest::docDuAn(dir / "back.lvr");
    ASSERT_TRUE(lai) << desk;
    std::vector<std::string> tram, tramGoc;
    for (int i = 1; i <= lai->sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (soDinh({"POLE", lai->tenmatcat[k].toUtf8(), "", "", "", "", ""}) != 0) continue;
        tram.push_back(lai->tenmatcat[k].toUtf8() + "\t" +
                       lv::format("%.2f", lvtest::lytrinhCua(lai->lytrinhkm[k], lai->lytrinhm[k])).toUtf8());
    }
    for (const std::string& c : goc) {
        const std::size_t tab = c.find('\t');
        tramGoc.push_back(c.substr(0, tab + 1) + lv::format("%.2f", std::stod(c.substr(tab + 1))).toUtf8());
    }
    EXPECT_EQ(tram, tramGoc) << desk;
#endif
}
