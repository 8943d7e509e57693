// Every script and command run that the pages under docs/ and README.md show
// runs as written from the top of a built clone, and gives what the page says.
//
// The pages mark their examples (tests/support/vidu_tailieu.h tells how):
//   <!-- example NAME: file PATH -->  before the text of a file the run uses
//   <!-- example NAME: run -->        before the shell lines that run it
// Each NAME runs in a clone of its own: a new folder holding build/, docs/
// and tests/ of this tree, where the page's files are written (those under
// docs/examples/ must already be there, equal to the page) and the run lines
// go through bash from the top, failing at the first command that fails. The
// run must end with status 0, print no refusal of the host (an answer of the
// wrong kind, a dialog line that does not fit, an unknown command, a command
// that failed), and leave the figures below in its output or its files.
//
// The pages' tables stay tables to scan: a cell that needs more than a few
// lines of text goes on in a paragraph under its table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "vidu_tailieu.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoc = LV_SOURCE_DIR;

std::string docTep(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// A text the run must leave: in its output (tep empty) or in the file tep,
// a path from the clone's top.
struct Mong {
    const char* tep;
    const char* chu;
};

struct ViDu {
    const char* ten;
    std::vector<Mong> mong;
};

// gtest names a failing case by its example.
void PrintTo(const ViDu& v, std::ostream* os) { *os << v.ten; }

const std::vector<ViDu>& cacViDu() {
    static const std::vector<ViDu> v = {
        {"host-job",
         {{"", "Ly trinh cuoi 0+209.167"},
          {"", "Ly trinh cuoi 0+385.568"},
          {"", "Co 39 thanh TN"},
          {"", "Saved duong.dxf"},
          {"job/khoiluong.txt", "TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"}}},
        {"host-commands",
         {{"", "Co tim duoc cat ngang"},
          {"", "[Message] Xóa Mặt Cắt Số 4 Đến Mặt Cắt Sô 4 ? -> OK"},
          {"", "Created blended surface !"},
          {"", "Ly trinh cuoi 0+224.306091"},
          {"", "Ly trinh cuoi 0+371.306741"},
          {"", "Ly trinh cuoi 0+656.167960"},
          {"", "P1 Km0+297.37 R=300"},
          {"", "Saved duong2.dxf"},
          {"job/duan.lvr", ""},
          {"job/khoiluong.txt", "TONG KHOI LUONG (M3)"},
          {"job/tuyen.ntd", "POLE\tKM0\t0.00000 \t12.60000 \t"},
          {"job/tuyen.ntd", "POLE\tC2\t40.00000 \t14.20000 \t"},
          {"job/tuyen.ntd", "POLE\tP1 \t297.36770 \t"}}},
        {"host-terrain-job",
         {{"", "[Dialog 113] TAO MO HINH LUOI TAM GIAC -> OK"},
          {"", "Co 44 thanh TN"},
          {"", "Saved duong.dxf"},
          {"terrain/duan.lvr", ""}}},
        {"route3",
         {{"", "[Dialog 102] KHAI BAO THAY DOI THIET KE TUYEN -> OK"},
          {"", "cho tuyến đường hiện hành 3"},
          {"", "Saved route3.dxf"}}},
        {"sample-plugin",
         {{"", "Hello from the sample plug-in (1)"},
          {"", "Note stored."},
          {"", "[Message] Continue? -> Cancel"},
          {"", "Answer 2"},
          {"", "Saved out.dxf"},
          {"job/out.dxf", "LVSAMPLE"}}},
        {"sample-snap", {{"", "Point 4.250000,0.000000"}, {"", " at 10.0,0.0"}}},
        {"desktop-job",
         {{"job/khoiluong.txt", "TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t20.88\t56.41\t0.00"},
          {"job/tracdoc.dxf", "I=12d00'00\" R=200"},
          {"job/tracngang.dxf", "EOF"},
          {"job/duong.lvr", ""}}},
        {"desktop-grade",
         {{"grade/khoiluong.txt", "TONG KHOI LUONG (M3)\t\t\t\t\t\t\t\t\t9.86\t31.78\t0.00"},
          {"grade/duong.ntd", "POLE\tKM0\t0.00000 \t12.60000 \t9000000.00000\t0.00000\t3.141592653590\r\n"
                              "TARGETL\t-6.00000\t12.40000\tNOBLOCK*0*\t0\r\n"},
          {"grade/nova.lvr", ""}}},
        {"desktop-older",
         {{"", "không có trong file, thiết kế của chúng không được giữ lại:\\nD3 Km0+60\" [OK] -> OK"},
          {"older/duong.lvr", ""}}},
        {"desktop-script",
         {{"", "dialog 133 \"HOP THOAI \" \"Tạo mức so sánh \" \"Tọa Độ X     MSS Y\""},
          {"", "file save \"\" \"Untitled.lvr\" -> \"road.lvr\""},
          {"job/road.lvr", ""}}},
    };
    return v;
}

// The pages: README.md and every page of docs/.
std::vector<std::string> cacTrang() {
    std::vector<std::string> t = {"README.md"};
    for (const auto& e : fs::directory_iterator(kGoc / "docs"))
        if (e.path().extension() == ".md") t.push_back("docs/" + e.path().filename().string());
    std::sort(t.begin(), t.end());
    return t;
}

// A mark's parts: "example NAME: run" or "example NAME: file PATH".
struct DauHieu {
    std::string ten, loai, duongDan;
};

bool docDauHieu(const std::string& s, DauHieu& d) {
    static const std::regex mau(R"(example ([A-Za-z0-9_-]+): (run|file) ?(\S*))");
    std::smatch m;
    if (!std::regex_match(s, m, mau)) return false;
    d = {m[1], m[2], m[3]};
    return (d.loai == "run") == d.duongDan.empty();
}

std::vector<lvtest::KhoiTaiLieu> tatCaKhoi() {
    std::vector<lvtest::KhoiTaiLieu> ra;
    for (const std::string& trang : cacTrang())
        for (auto& k : lvtest::khoiCuaTrang(kGoc, trang)) ra.push_back(std::move(k));
    return ra;
}

// Characters, not bytes: the pages hold Vietnamese.
std::size_t soKyTu(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The cells of a table row "| a | b |", trimmed; a pipe escaped as \| stays in its cell.
std::vector<std::string> oCuaHang(const std::string& hang) {
    std::vector<std::string> ra;
    std::string o;
    for (std::size_t i = 1; i < hang.size(); ++i) {
        if (hang[i] == '\\' && i + 1 < hang.size() && hang[i + 1] == '|') {
            o += hang[++i];
        } else if (hang[i] == '|') {
            ra.push_back(o);
            o.clear();
        } else {
            o += hang[i];
        }
    }
    for (std::string& x : ra) {
        x.erase(0, std::min(x.find_first_not_of(' '), x.size()));
        x.erase(x.find_last_not_of(' ') + 1);
    }
    return ra;
}

std::string noi(const lvtest::KhoiTaiLieu& k) { return k.trang + ":" + std::to_string(k.dong); }

} // namespace

TEST(DocsExamples, EveryScriptOnThePagesIsMarkedAndEveryMarkRuns) {
    std::map<std::string, int> soLanChay;
    for (const auto& k : tatCaKhoi()) {
        if (k.dauHieu.empty()) {
            EXPECT_FALSE(lvtest::laKichBan(k.noiDung)) << noi(k) << " shows a script no test runs:\n" << k.noiDung;
            continue;
        }
        DauHieu d;
        if (!docDauHieu(k.dauHieu, d)) {
            ADD_FAILURE() << noi(k) << ": the mark is not understood: " << k.dauHieu;
            continue;
        }
        const bool biet =
            std::any_of(cacViDu().begin(), cacViDu().end(), [&](const ViDu& v) { return d.ten == v.ten; });
        EXPECT_TRUE(biet) << noi(k) << ": no figures are checked for the example " << d.ten;
        if (d.loai == "run") ++soLanChay[d.ten];
    }
    for (const ViDu& v : cacViDu()) EXPECT_GT(soLanChay[v.ten], 0) << "no page runs the example " << v.ten;
}

// The paths under build/ that the pages name are the build tree's.
TEST(DocsExamples, TheBuildPathsThePagesNameExist) {
    static const std::regex mau(R"((^|[\s`(]|\.\./)build/([A-Za-z0-9_./-]*[A-Za-z0-9_]))");
    for (const std::string& trang : cacTrang()) {
        const std::string s = docTep(kGoc / trang);
        for (std::sregex_iterator it(s.begin(), s.end(), mau), het; it != het; ++it) {
            const fs::path p = fs::path(LV_BINARY_DIR) / (*it)[2].str();
            EXPECT_TRUE(fs::exists(p)) << trang << " names build/" << (*it)[2] << ", which the build tree lacks";
        }
    }
}

TEST(DocsTables, NoCellOfAPageTableIsLongerThan250Characters) {
    constexpr std::size_t kDaiNhat = 250;
    for (const std::string& trang : cacTrang()) {
        std::ifstream f(kGoc / trang, std::ios::binary);
        int so = 0;
        for (std::string dong; std::getline(f, dong);) {
            ++so;
            if (dong.empty() || dong[0] != '|') continue;
            for (const std::string& o : oCuaHang(dong))
                EXPECT_LE(soKyTu(o), kDaiNhat) << trang << ":" << so << ": " << o.substr(0, 80) << "...";
        }
    }
}

class DocsExampleRun : public testing::TestWithParam<ViDu> {};

TEST_P(DocsExampleRun, RunsAsWrittenAndGivesWhatThePageSays) {
    const ViDu& v = GetParam();
    const fs::path ban = lvtest::processTempDir() / ("docs-" + std::string(v.ten));
    fs::remove_all(ban);
    fs::create_directories(ban / ".config");
    for (const char* thuMuc : {"docs", "tests"}) fs::create_directory_symlink(kGoc / thuMuc, ban / thuMuc);
    fs::create_directory_symlink(LV_BINARY_DIR, ban / "build");

    std::vector<lvtest::KhoiTaiLieu> chay;
    for (const auto& k : tatCaKhoi()) {
        DauHieu d;
        if (!docDauHieu(k.dauHieu, d) || d.ten != v.ten) continue;
        if (d.loai == "run") {
            chay.push_back(k);
        } else if (d.duongDan.rfind("docs/", 0) == 0) {
            // A file the clone ships: the page shows it as it is.
            EXPECT_EQ(docTep(kGoc / d.duongDan), k.noiDung) << noi(k) << " differs from " << d.duongDan;
        } else {
            ASSERT_EQ(d.duongDan.find(".."), std::string::npos) << noi(k);
            fs::create_directories((ban / d.duongDan).parent_path());
            std::ofstream(ban / d.duongDan, std::ios::binary) << k.noiDung;
        }
    }
    ASSERT_FALSE(chay.empty()) << v.ten;

    std::string ra;
    for (std::size_t i = 0; i < chay.size(); ++i) {
        const fs::path lenh = ban / (".chay" + std::to_string(i) + ".sh");
        std::ofstream(lenh) << "set -e -o pipefail\n" << chay[i].noiDung;
        const fs::path raTep = ban / (".chay" + std::to_string(i) + ".txt");
        const std::string goi = "cd '" + ban.string() + "' && XDG_CONFIG_HOME='" + (ban / ".config").string() +
                                "' QT_QPA_PLATFORM=offscreen bash '" + lenh.string() + "' > '" + raTep.string() +
                                "' 2>&1";
        const int trangThai = std::system(goi.c_str());
        const std::string raKhoi = docTep(raTep);
        ra += raKhoi;
        ASSERT_EQ(trangThai, 0) << noi(chay[i]) << "\n" << raKhoi;
        EXPECT_EQ(lvtest::dongTuChoi(raKhoi), "") << noi(chay[i]) << "\n" << raKhoi;
    }
    for (const Mong& m : v.mong) {
        if (!*m.tep) {
            EXPECT_NE(ra.find(m.chu), std::string::npos) << m.chu << "\n" << ra;
            continue;
        }
        ASSERT_TRUE(fs::exists(ban / m.tep)) << m.tep << "\n" << ra;
        EXPECT_NE(docTep(ban / m.tep).find(m.chu), std::string::npos) << m.tep << ": " << m.chu;
    }
    fs::remove_all(ban);
}

INSTANTIATE_TEST_SUITE_P(Pages, DocsExampleRun, testing::ValuesIn(cacViDu()),
                         [](const testing::TestParamInfo<ViDu>& i) {
                             std::string s = i.param.ten;
                             std::replace(s.begin(), s.end(), '-', '_');
                             return s;
                         });
