// What is typed in the desktop's prompts, run as a user runs the program on
// a script (lumvira --script): a number or chainage is read as typed, a
// decimal comma as the point, and a text that is no number is refused with a
// word, the run stopping with status 2 on the line that opened the prompt.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "lumviradoc_fixture.h"
#include "str_print.h"

using lv::Str;

namespace {

namespace fs = std::filesystem;

std::string docChu(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

struct KetQua {
    int trangThai = -1;
    std::string loi;
    std::unique_ptr<ClumviraDoc> duAn; // the project saved, where the script saved it
};

// Runs the script in a folder of its own; it saves the project as road.lvr.
KetQua chay(const std::string& kichBan, const lvtest::ThuMucTam& dir) {
    const fs::path o(dir.path());
    fs::remove(o / "road.lvr");
    std::ofstream(o / "run.txt", std::ios::binary) << kichBan;
    const std::string lenh = "cd " + o.string() + " && XDG_CONFIG_HOME=" + (o / "config").string() +
                             " XDG_RUNTIME_DIR=" + o.string() + " QT_QPA_PLATFORM=offscreen " +
                             std::string(LV_DESKTOP_PROGRAM) + " --script run.txt > out.txt 2> err.txt";
    KetQua k;
    const int s = std::system(lenh.c_str());
    k.trangThai = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    k.loi = docChu(o / "err.txt");
    if (fs::exists(o / "road.lvr")) {
        k.duAn = lvtest::taoDoc();
        lvtest::doc(*k.duAn, lvtest::docTep(Str((o / "road.lvr").string())));
    }
    return k;
}

// The worked script's start (docs/script-format.md): the profile with two
// grade points; then the datum mark at chainage 250 (the point 1050, 40) with
// the text typed, on line 9, and the project saved.
std::string mocSoSanh(const char* go) {
    return std::string("command 32905\ncommand 32931\nmouse click left 450 40\nmouse click left 750 40\n"
                       "command 32988\ndialog 133\n  type 1023 ") +
           go + "\n  ok\nmouse click left 1050 40\nfile road.lvr\ncommand 57604\n";
}

} // namespace

TEST(DocSoGo, TheDatumMarkReadsWhatIsTypedOrRefusesIt) {
    struct Ca {
        const char* go;
        float lytrinh, caodo; // stored, where the text is read
        const char* loi;      // else the box's first line
    };
    const Ca bang[] = {
        {"250.000     2.500", 250.0f, 2.5f, nullptr},
        {"250,000 2,500", 250.0f, 2.5f, nullptr},
        {"250 2,5", 250.0f, 2.5f, nullptr},
        {"0+250,5 -1,25", 250.5f, -1.25f, nullptr},
        {"250 abc", 0, 0, "\\\"abc\\\" không phải là số."},
        {"nea 250,2.5", 0, 0, "\\\"nea\\\" không phải là lý trình."},
        {"250 2,5,1", 0, 0, "\\\"2,5,1\\\" không phải là số."},
        {"250 1e3", 0, 0, "\\\"1e3\\\" không phải là số."},
        {"250 2 5", 0, 0, "\\\"5\\\" thừa."},
        {"250", 0, 0, "\\\"250\\\" thiếu số."},
        // Past Km100000, where the kilometre walk ends: a km after it used to be
        // stored as Km100000, metres beyond it as typed.
        {"100001+000 2.5", 0, 0, "\\\"100001+000\\\" vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000."},
        {"2147483647+000 2.5", 0, 0,
         "\\\"2147483647+000\\\" vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000."},
        {"100001000 2.5", 0, 0, "\\\"100001000\\\" vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000."},
    };
    lvtest::ThuMucTam dir;
    fs::create_directories(fs::path(dir.path()) / "config");
    for (const Ca& c : bang)
        [&] {
            SCOPED_TRACE(c.go);
            const KetQua k = chay(mocSoSanh(c.go), dir);
            if (!c.loi) {
                ASSERT_EQ(k.trangThai, 0) << k.loi;
                ASSERT_TRUE(k.duAn);
                ASSERT_EQ(k.duAn->somucsosanh, 1);
                EXPECT_EQ(k.duAn->lytrinhmss[1], c.lytrinh);
                EXPECT_EQ(k.duAn->caodomss[1], c.caodo);
                return;
            }
            EXPECT_EQ(k.trangThai, 2) << k.loi;
            EXPECT_FALSE(k.duAn);
            EXPECT_EQ(k.loi.rfind("lumvira: script error: line 9: no answer in the script for the message box \"", 0),
                      0u)
                << k.loi;
            EXPECT_NE(k.loi.find(c.loi), std::string::npos) << k.loi;
        }();
}

// The desktop's other prompts read the same way: a decimal comma is the point
// (it used to cut the number there), a text that is no number is refused.
TEST(DocSoGo, TheOtherPromptsReadTheSameWay) {
    const std::string baDinh =
        "command 32905\ncommand 32931\nmouse click left 450 40\nmouse click left 750 40\nmouse click left 1050 40\n";
    const std::string luu = "file road.lvr\ncommand 57604\n";
    struct Ca {
        const char* ten;
        std::string kichBan;
        std::function<void(const ClumviraDoc&)> kiemTra; // the project saved; null: refused
        const char* loi;                                 // the refusal's box
    };
    const Ca bang[] = {
        {"vertical curve radius (32959)",
         baDinh + "command 32959\ndialog 133\n  type 1023 2500,5\n  ok\nmouse click left 750 40\n" + luu,
         [](const ClumviraDoc& d) { EXPECT_EQ(d.bankinhdcdung[2], 2500.5f); }, nullptr},
        {"structure marker chainage (32973)",
         "command 32905\ncommand 32973\ndialog 171\n  type 1060 0+234,5\n  ok\nmouse click left 1000 40\n" + luu,
         [](const ClumviraDoc& d) {
             ASSERT_EQ(d.socongtrinh, 1);
             EXPECT_EQ(d.ct_lytrinh[1], 234.5f);
         },
         nullptr},
        {"curves by table (33061)",
         "dialog 134\n  type 1059 0+380,5\n  type 1024 200,5\n  type 1025 25d30'00\"\n  type 1026 0\n  ok\n"
         "command 33061\n" +
             luu,
         [](const ClumviraDoc& d) {
             ASSERT_EQ(d.soduongcongnam, 1);
             EXPECT_EQ(d.dc_lytrinhphangiac[1], 380.5f);
             EXPECT_EQ(d.dc_bankinh[1], 200.5f);
         },
         nullptr},
        {"delete by chainage (33049)", "dialog 133\n  type 1023 0+100 abc\n  ok\ncommand 33049\n" + luu, nullptr,
         "\\\"abc\\\" không phải là lý trình."},
        {"delete by chainage past Km100000", "dialog 133\n  type 1023 0+100 100001+000\n  ok\ncommand 33049\n" + luu,
         nullptr, "\\\"100001+000\\\" vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000."},
        {"structure marker past Km100000",
         "command 32905\ncommand 32973\ndialog 171\n  type 1060 2147483647+000\n  ok\nmouse click left 1000 40\n" + luu,
         nullptr, "\\\"2147483647+000\\\" vượt quá Km100000: lý trình chỉ ghi được tới hết Km100000."},
        {"curves by table, a radius that is no number",
         "dialog 134\n  type 1059 0+380\n  type 1024 R200\n  type 1025 25d30'00\"\n  ok\ncommand 33061\n" + luu,
         nullptr, "\\\"R200\\\" không phải là số."},
    };
    lvtest::ThuMucTam dir;
    fs::create_directories(fs::path(dir.path()) / "config");
    for (const Ca& c : bang)
        [&] {
            SCOPED_TRACE(c.ten);
            const KetQua k = chay(c.kichBan, dir);
            if (c.kiemTra) {
                ASSERT_EQ(k.trangThai, 0) << k.loi;
                ASSERT_TRUE(k.duAn);
                c.kiemTra(*k.duAn);
                return;
            }
            EXPECT_EQ(k.trangThai, 2) << k.loi;
            EXPECT_FALSE(k.duAn);
            EXPECT_NE(k.loi.find(c.loi), std::string::npos) << k.loi;
        }();
}
