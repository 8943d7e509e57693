// The profile and plan settings, the plan export notice, the quick curve
// table and the spreadsheet paste of manholes, run as scripts through the
// program's menus and keys.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "tracdoc/nhanexcel.h"
#include "tracdoc_mau.h"
#include "ui/prompt.h"
#include "ui/script.h"

using lv::Str;
using namespace lv::ui;
using lvtest::u8;

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory and a freshly started program, and drives it with
// short scripts. The scripts of one test run on the same program and document, so sheets, settings
// and curves left by one call are still there for the next. Answers to dialogs, fonts and message
// boxes are written before the command or key that opens them.
class SettingsCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        // The two directories are set before this because the program is to find its configuration
        // under the test's own directory from the moment it is built.
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        // Anything recorded during start-up is dropped, so the message checks see what the test
        // itself caused.
        backend.clear();
    }
    // The program goes while the backend, its scope and the directory still exist.
    void TearDown() override { app.reset(); }
    ClumviraDoc& d() { return app->document(); }

    // Runs the script; the text written is kept in out.
    int chay(const char* script) {
        // Both streams are emptied first, so a check on out or err sees the latest run alone.
        out.str({});
        err.str({});
        ScriptRunner runner(*app, backend, out, err);
        return runner.run(Str(script));
    }

    // The order of these members matters: scope takes backend when it is built, and app, declared
    // after them, is destroyed before them.
    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
    std::ostringstream out, err;
};

// Two of the entries carry F8. Which settings the key opens depends on the sheet shown, which the
// next two tests exercise.
TEST_F(SettingsCommands, MenuItems) {
    const struct {
        int id;
        const char* text;
    } items[] = {
        {32912, "Thông Số Trong Phần Trắc &Dọc\tF8"},      {33061, "Nhập Nhanh Đường Cong Nằm Theo &Bảng"},
        {33271, "Nhận Số Liệu Từ Microsoft Excel "},       {33068, "Định &Dạng Các Thông Số Ghi Chú\tF8"},
        {33090, "Xuất &Qua Autocad Dạng File.dxf\tAlt+X"},
    };
    for (const auto& it : items) {
        const MenuItem* m = app->mainFrame().menu().findById(it.id);
        // A fatal check, since the pointer is dereferenced on the next line; the id tells which
        // row of the table failed.
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(u8(m->text), it.text);
        EXPECT_TRUE(app->isEnabled(it.id)) << it.id;
    }
}

TEST_F(SettingsCommands, ProfileSettingsFromMenuAndF8) {
    // A band height of 101 is refused and the dialog stays open: the run stops there.
    const int cao = d().caodongbang[1];
    EXPECT_EQ(chay("command 32905\ndialog 131\n  type 1030 101\n  ok\ncommand 32912\n"), 2);
    EXPECT_NE(err.str().find("line 5"), std::string::npos) << err.str();
    EXPECT_EQ(d().caodongbang[1], cao);
    ASSERT_FALSE(backend.messages().empty());
    EXPECT_EQ(u8(backend.messages().back()), "Please enter an integer between 0 and 100.");

    // The flag is cleared so that the later check proves this run set it.
    d().setModifiedFlag(false);
    ASSERT_EQ(
        chay(
            "command 32905\n"
            "font -20 700 Arial\n"
            "dialog 131\n  type 1003 2000\n  type 1030 100\n  type 1031 Lý trình\n  click 1052\n  check 19016 1\n  ok\n"
            "command 32912\n"),
        0)
        << err.str();
    EXPECT_FLOAT_EQ(d().tylextd, 2000);
    // 100 is the upper limit itself and is accepted, where 101 was refused above.
    EXPECT_EQ(d().caodongbang[1], 100);
    EXPECT_EQ(u8(d().tendongbang[1]), "Lý trình");
    EXPECT_EQ(d().tnvetaitim, 1);
    EXPECT_EQ(d().fonttracdoc.lfHeight, -20);
    EXPECT_TRUE(d().isModified());

    // F8 on the profile sheet; cancel keeps every setting but still leaves a
    // snapshot and the modified mark.
    d().setModifiedFlag(false);
    // The snapshot counter runs from 0 to 100 and then starts again, hence the modulo below: after
    // 100 comes 0.
    const int snap = d().soluutam;
    ASSERT_EQ(chay("dialog 131\n  type 1003 5\n  cancel\nkey F8\n"), 0) << err.str();
    EXPECT_FLOAT_EQ(d().tylextd, 2000);
    EXPECT_EQ(d().soluutam, (snap + 1) % 101);
    EXPECT_TRUE(d().isModified());
}

// The first run reaches the dialog by F8 on the plan sheet, the second by its menu command, so
// both routes are covered.
TEST_F(SettingsCommands, PlanSettingsFromMenuAndF8) {
    ASSERT_EQ(chay("command 32907\n"
                   "font 30 400 Tahoma\n"
                   "dialog 19016\n  type 1001 1000\n  click 1006\n  click 1029\n  ok\n"
                   "key F8\n"),
              0)
        << err.str();
    EXPECT_FLOAT_EQ(d().tylebinhdo, 1000);
    EXPECT_EQ(d().tencoctrai, 0);
    EXPECT_EQ(d().tencocphai, 1);
    EXPECT_EQ(d().fontbinhdo.lfHeight, 30);
    EXPECT_EQ(u8(Str(lv::faceName(d().fontbinhdo))), "Tahoma");

    d().setModifiedFlag(false);
    // The font answer is given here too, but the cancel that follows must discard it with the
    // scale of 7: the height stays 30 and the scale 1000.
    ASSERT_EQ(chay("font 12 400 Arial\ndialog 19016\n  type 1001 7\n  click 1029\n  cancel\ncommand 33068\n"), 0)
        << err.str();
    EXPECT_FLOAT_EQ(d().tylebinhdo, 1000);
    EXPECT_EQ(d().fontbinhdo.lfHeight, 30);
    // As with the profile settings, a cancelled dialog still leaves the document marked as
    // modified.
    EXPECT_TRUE(d().isModified());
}

TEST_F(SettingsCommands, PlanExportOnlyTellsWhereTheExportIs) {
    ASSERT_EQ(chay("command 32907\n"), 0) << err.str();
    // Cleared after the plan sheet is shown, so the flag checked at the end speaks for the export
    // alone.
    d().setModifiedFlag(false);
    ASSERT_EQ(chay("message cancel\ncommand 33090\nmessage ok\nkey Alt+X\n"), 0) << err.str();
    const auto m = backend.messages();
    // One box from the menu and one from Alt+X. The first is answered with cancel and the second
    // with ok, and neither answer leads to anything further.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(u8(m[0]), "Chương trình không hỗ trợ cho bạn phần này nữa\nBạn sử dụng chương trình chạy trong "
                        "\nAutocad : lumvira_zoz2015.arx hay hơn\nSau khi load file.arx xong bạn vào menu như sau "
                        ":\n\"Phần chung -> Mở File Phần Mềm Vemo Rika\"\nCẢM ƠN.");
    EXPECT_EQ(m[1], m[0]);
    EXPECT_FALSE(d().isModified());
}

TEST_F(SettingsCommands, QuickCurveTable) {
    ASSERT_EQ(chay("command 32905\n"
                   "dialog 134\n"
                   "  type 1059 0+500\n  type 1024 300\n  type 1026 \n"
                   "  type 1039 1+200\n  type 1040 100\n  type 1041 -90d00'00\"\n  type 1042 0\n"
                   "  type 1055 2000\n  type 1056 250\n  type 1057 30d\n  type 1058 40\n"
                   "  type 1051 5\n  type 1052 300\n"
                   "  ok\n"
                   "command 33061\n"),
              0)
        << err.str();
    // The repaint's profile rebuild tidies the list (the zero-angle curve of
    // row 1 may go): find each curve by its chainage.
    const int n = d().soduongcongnam;
    // The two curves that have an angle must survive; the exact count is kept for the cancel check
    // at the end.
    ASSERT_GE(n, 2);
    // Curves are numbered from 1, so 0 can stand for not found. The exact comparison works because
    // 1200 and 2000 have exact float values.
    const auto tim = [&](float x) {
        for (int i = 1; i <= d().soduongcongnam; ++i)
            if (d().dc_lytrinhphangiac[static_cast<size_t>(i)] == x) return static_cast<size_t>(i);
        return size_t{0};
    };
    const size_t b = tim(1200), c = tim(2000);
    ASSERT_TRUE(b && c);
    // The circular curve of row 4.
    EXPECT_EQ(u8(d().dc_goc[b]), "-90d00'00\"");
    // With R = 100 and 90 degrees, T = 100 * tan 45 = 100, P = 100 * (1 / cos 45 - 1) = 41.42, and
    // the arc is 100 * pi / 2 = 157.08, of which half is stored.
    EXPECT_NEAR(d().dc_t[b], 100, 0.01);
    EXPECT_NEAR(d().dc_p[b], 41.42, 0.01);
    EXPECT_NEAR(d().dc_kt2[b], 157.08 / 2, 0.01);
    // The angle was typed with a minus sign, which means a turn to the left.
    EXPECT_EQ(d().dc_retrai[b], 1);
    // Row 9 with a transition.
    EXPECT_FLOAT_EQ(d().dc_lchuyentiep[c], 40);
    EXPECT_GT(d().dc_t[c], 0);
    // The script types no name for this curve.
    EXPECT_TRUE(d().dc_ten[c].isEmpty());
    EXPECT_TRUE(d().isModified());

    // Cancel adds nothing.
    ASSERT_EQ(chay("dialog 134\n  type 1059 3+000\n  cancel\ncommand 33061\n"), 0) << err.str();
    EXPECT_EQ(d().soduongcongnam, n);
}

TEST_F(SettingsCommands, SpreadsheetRowsFromTheClipboard) {
    ASSERT_EQ(
        chay("command 32905\n"
             "clipboard HG1\\t125,5\\t1.6\\t10.2\\t8.4\\t8.6\\t8.5\\t0.6\\r\\nHG2\\t5\\t1\\t2\\t3\\t4\\t5\\t0.6\\r\\n\n"
             "dialog 19006\n  paste 19055\n  ok\n"
             "command 33271\n"),
        0)
        << err.str();
    // Two rows are on the clipboard, but one manhole, HG1, is expected in the document.
    ASSERT_EQ(d().sohoga, 1);
    // The name keeps the tab that ended its cell; the numbers beside it are read as usual, and
    // 125,5 arrives as 125.5.
    EXPECT_EQ(u8(d().tenhoga[1]), "HG1\t");
    EXPECT_FLOAT_EQ(d().lytrinhhoga[1], 125.5f);
    EXPECT_FLOAT_EQ(d().beronghoga[1], 1.6f);
    EXPECT_FLOAT_EQ(d().caododinhhoga[1], 10.2f);
    EXPECT_FLOAT_EQ(d().caododayhoga[1], 8.4f);
    EXPECT_FLOAT_EQ(d().caodomiengcongtrai[1], 8.6f);
    EXPECT_FLOAT_EQ(d().caodomiengcongphai[1], 8.5f);
    // The pasted cells hold names and measures, so these drawing flags come from the import
    // itself.
    EXPECT_EQ(d().vehoga[1], 1);
    EXPECT_EQ(d().veongtrai[1], 1);
    EXPECT_FALSE(d().ghichucongtrai[1].isEmpty());
    EXPECT_TRUE(d().isModified());
    // The echoed script line still shows the escapes and the comma as written, before the import
    // changes them.
    EXPECT_NE(out.str().find("clipboard \"HG1\\t125,5"), std::string::npos) << out.str();

    // Cancel changes nothing.
    d().setModifiedFlag(false);
    ASSERT_EQ(chay("clipboard HG3\\t300\\t1\\t2\\t3\\t4\\t5\\t0.6\\r\\n\ndialog 19006\n  paste 19055\n  cancel\n"
                   "command 33271\n"),
              0)
        << err.str();
    EXPECT_EQ(d().sohoga, 1);
    // Unlike the two settings dialogs, a cancelled paste leaves the document unmarked.
    EXPECT_FALSE(d().isModified());
}

// Calls the row splitter directly, without a dialog. Each returned row is indexed by cell, and
// each cell checked here still carries the tab or line break that closed it.
TEST(SpreadsheetRows, Rules) {
    using lumvira::tracdoc::tachhangexcel;
    // A last row without its line break is not taken.
    EXPECT_EQ(tachhangexcel(Str("HG1\t125.5\t1.6\t10.2\t8.4\t8.6\t8.5\t0.6")).size(), 0u);
    // A comma in the first two places stops every replacement.
    const auto r = tachhangexcel(Str(",A\t125,5\t1.6\t10.2\t8.4\t8.6\t8.5\t0.6\r\n"));
    ASSERT_EQ(r.size(), 1u);
    // The row is still accepted, but the comma at position 0 leaves 125,5 as it was.
    EXPECT_EQ(u8(r[0][1]), "125,5\t");
    const auto ok = tachhangexcel(Str("  HG1\t125,5\t1,6\t10.2\t8.4\t8.6\t8.5\t0.6\r\n"));
    ASSERT_EQ(ok.size(), 1u);
    // The two leading blanks are gone, and as the first comma lies further in, both decimal commas
    // become points.
    EXPECT_EQ(u8(ok[0][0]), "HG1\t");
    EXPECT_EQ(u8(ok[0][2]), "1.6\t");
    EXPECT_EQ(u8(ok[0][7]), "0.6\r\n");
}

} // namespace
