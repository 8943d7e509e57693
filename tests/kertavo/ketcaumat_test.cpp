// The pavement-structure file: its bytes, its file dialogs, the names they
// remember, and what a damaged file leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "archive/archive.h"
#include "f3f4dlg.h"
#include "headless.h"
#include "ketcaumat.h"
#include "ui/document.h"

namespace kertavo {
namespace {

using lvtest::u8;
namespace fs = std::filesystem;

// A form whose one "control" is the section name, to see the exchanges.
class FormWithControls : public f3f4dlg {
public:
    Str nameControl;
    // Counts the calls of writeControls, so a test can tell a form that was refreshed from one
    // that was left alone.
    int writes = 0;

protected:
    // Hands the typed text to the member, from which writeControls later gives it back; this round
    // trip is what keeps a typed name over a cancelled dialog.
    bool readControls() override {
        tenmatcat = nameControl;
        return true;
    }
    void writeControls() override {
        nameControl = tenmatcat;
        ++writes;
    }
};

// Gives each test a folder of its own and resets the remembered file names. Dialogs are answered
// in advance through ui, so an answer or a cancel must be queued before the click that uses it.
class PavementFile : public lvtest::Headless {
protected:
    fs::path dir;

    void SetUp() override {
        // The process id and the test name keep the folders apart when several tests run at the
        // same time.
        dir = fs::temp_directory_path() / ("lv_ketcaumat_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // These names are reached without a form and outlive one, so a path left by an earlier
        // test would otherwise be offered here instead of "tn.mat".
        f3f4dlg::tenfileluuketcaumat() = Str("tn.mat");
        f3f4dlg::tenfilemoketcaumat() = Str("tn.mat");
    }
    void TearDown() override { fs::remove_all(dir); }

    Str path(const char* name) const { return Str::fromUtf8((dir / name).string()); }

    static std::vector<uint8_t> bytesOf(const Str& p) {
        std::vector<uint8_t> b;
        EXPECT_TRUE(lv::readFile(p.toUtf8(), b));
        return b;
    }
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // next read. Opening it this way also empties an existing file, which lets a shortened copy
    // replace a longer one.
    static void writeBytes(const Str& p, const std::vector<uint8_t>& b) {
        std::ofstream(p.toUtf8(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }

    // Sets each of the 29 texts to its own value: "v1" ... "v29", in file order.
    static void fill(f3f4dlg& d) {
        lv::Archive ar;
        for (int i = 1; i <= 29; ++i) ar.writeString(Str("v" + std::to_string(i)));
        // An archive made from bytes reads and an empty one collects, so the same exchange fills a
        // form here and produces bytes in the tests.
        lv::Archive in(ar.takeBytes());
        d.exchangeKetcaumat(in);
    }
};

TEST_F(PavementFile, EmptyFieldsGive116BytesAndReadBackEmpty) {
    f3f4dlg dlg;
    const Str p = path("empty.mat");
    ui.answerFile(p);
    dlg.OnClickedSaveKetcaumat();

    std::vector<uint8_t> expected;
    // An empty text takes four bytes, the mark FF FE FF and a zero count, and 29 * 4 = 116.
    for (int i = 0; i < 29; ++i) expected.insert(expected.end(), {0xFF, 0xFE, 0xFF, 0x00});
    EXPECT_EQ(bytesOf(p), expected);

    FormWithControls other;
    // Filled first so that the open has 29 values to clear; an empty form would pass even if
    // nothing were read.
    fill(other);
    ui.answerFile(p);
    other.OnClickedOpenKetcaumat();
    f3f4dlg blank;
    // Comparing the exchanged bytes of two copies covers all 29 texts at once and leaves out
    // members that the file does not hold.
    KetCauMat a, b;
    copyKetcaumat(a, other);
    copyKetcaumat(b, blank);
    lv::Archive x, y;
    exchangeKetcaumat(x, a);
    exchangeKetcaumat(y, b);
    EXPECT_EQ(x.bytes(), y.bytes());
    EXPECT_TRUE(shown().empty());
}

TEST_F(PavementFile, SaveShowsTheSaveDialogAndWritesTheTextsInFileOrder) {
    f3f4dlg dlg;
    fill(dlg);
    dlg.tenmatcat = Str("not in the file");
    // This is the second text of the file, so it replaces "v2"; its tabs and line ends must come
    // back unchanged.
    dlg.chuoimatduong = Str("-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
    const Str p = path("full.mat");
    ui.answerFile(p);
    dlg.OnClickedSaveKetcaumat();

    ASSERT_EQ(ui.events().size(), 1u);
    const lv::ui::FileDialogRequest& r = ui.events()[0].file;
    EXPECT_FALSE(r.open);
    EXPECT_EQ(u8(r.title), "CHO ĐƯỜNG DẪN  VÀ TÊN FILE CẦN GHI");
    EXPECT_EQ(u8(r.filter), "Files (*.mat)|*.mat||");
    EXPECT_EQ(u8(r.defaultExt), "mat");
    EXPECT_EQ(u8(r.fileName), "tn.mat");
    EXPECT_TRUE(r.overwritePrompt);

    lv::Archive in(bytesOf(p));
    std::vector<std::string> texts;
    for (int i = 0; i < 29; ++i) texts.push_back(u8(in.readString()));
    // Nothing may be left after 29 texts, which shows that tenmatcat was not written.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(texts[0], "v1");
    EXPECT_EQ(texts[1], "-3.500 \t2.000\t*\r\n3.500 \t2.000\t*\r\n");
    for (int i = 2; i < 29; ++i) EXPECT_EQ(texts[i], "v" + std::to_string(i + 1));
    // Spot checks of the order against the member names.
    EXPECT_EQ(u8(dlg.rongthemtrai), "v10");
    EXPECT_EQ(u8(dlg.chuoivlmd), "v12");
    EXPECT_EQ(u8(dlg.vethuuco_beday), "v19");
    EXPECT_EQ(u8(dlg.ranhtrai_doctrai), "v29");
}

TEST_F(PavementFile, OpenFillsTheSameMembersAndNothingElse) {
    f3f4dlg source;
    fill(source);
    const Str p = path("round.mat");
    ui.answerFile(p);
    source.OnClickedSaveKetcaumat();

    f3f4dlg target;
    // Neither of these two is in the file, so both must survive the open.
    target.tenmatcat = Str("K1");
    target.chuoitunhien = Str("0 1\r\n");
    ui.answerFile(p);
    target.OnClickedOpenKetcaumat();
    const lv::ui::FileDialogRequest& r = ui.events().back().file;
    EXPECT_TRUE(r.open);
    EXPECT_EQ(u8(r.title), "CHO ĐƯỜNG DẪN VÀ TÊN FILE CẦN MỞ");
    EXPECT_EQ(u8(r.filter), "Files (*.mat)|*.mat||");
    EXPECT_EQ(u8(r.fileName), "tn.mat");

    KetCauMat a, b;
    copyKetcaumat(a, source);
    copyKetcaumat(b, target);
    lv::Archive x, y;
    exchangeKetcaumat(x, a);
    exchangeKetcaumat(y, b);
    EXPECT_EQ(x.bytes(), y.bytes());
    EXPECT_EQ(u8(target.tenmatcat), "K1");
    EXPECT_EQ(u8(target.chuoitunhien), "0 1\r\n");
}

TEST_F(PavementFile, SaveAndOpenRememberTheirOwnNamesAcrossForms) {
    const Str saved = path("a.mat");
    {
        // This form is gone before the next one is made, so the name cannot have been kept in it.
        f3f4dlg dlg;
        ui.answerFile(saved);
        dlg.OnClickedSaveKetcaumat();
    }
    f3f4dlg again;
    // A cancelled dialog still records its request, which is how the offered name can be read.
    ui.cancelFile();
    again.OnClickedSaveKetcaumat();
    EXPECT_EQ(u8(ui.events().back().file.fileName), u8(saved));
    ui.cancelFile();
    again.OnClickedOpenKetcaumat();
    EXPECT_EQ(u8(ui.events().back().file.fileName), "tn.mat");

    ui.answerFile(saved);
    again.OnClickedOpenKetcaumat();
    ui.cancelFile();
    again.OnClickedOpenKetcaumat();
    EXPECT_EQ(u8(ui.events().back().file.fileName), u8(saved));
}

TEST_F(PavementFile, CancelledOpenKeepsWhatTheUserTyped) {
    FormWithControls dlg;
    dlg.tenmatcat = Str("old name");
    dlg.nameControl = Str("typed name");
    ui.cancelFile();
    dlg.OnClickedOpenKetcaumat();
    // The member still held "old name", so writing it back without first reading the control would
    // have lost the typed text.
    EXPECT_EQ(u8(dlg.nameControl), "typed name");
    EXPECT_EQ(dlg.writes, 1);

    ui.cancelFile();
    dlg.OnClickedSaveKetcaumat();
    EXPECT_EQ(dlg.writes, 2);
}

TEST_F(PavementFile, DamagedFileChangesNothing) {
    f3f4dlg source;
    fill(source);
    const Str p = path("short.mat");
    ui.answerFile(p);
    source.OnClickedSaveKetcaumat();
    std::vector<uint8_t> b = bytesOf(p);
    // The last text is "v29", so taking off three bytes cuts into its characters, after 28 texts
    // that can still be read in full.
    b.resize(b.size() - 3);
    writeBytes(p, b);

    FormWithControls dlg;
    dlg.lechtam = Str("0.5");
    ui.answerFile(p);
    dlg.OnClickedOpenKetcaumat();
    // The first and the last text of the file are checked: the readable part must not reach the
    // form either.
    EXPECT_EQ(u8(dlg.lechtam), "0.5");
    EXPECT_EQ(u8(dlg.ranhtrai_doctrai), "");
    // Unlike a cancelled dialog, a failed read leaves the controls unwritten.
    EXPECT_EQ(dlg.writes, 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(u8(ui.messages()[0]), u8(lv::ui::Document::readFailedMessage(p)));
}

TEST_F(PavementFile, MissingFileIsReported) {
    FormWithControls dlg;
    const Str p = path("none.mat");
    ui.answerFile(p);
    dlg.OnClickedOpenKetcaumat();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(u8(ui.messages()[0]), u8(lv::ui::Document::cannotOpenMessage(p)));
    EXPECT_EQ(dlg.writes, 0);
}

TEST_F(PavementFile, UnwritableFileIsReported) {
    f3f4dlg dlg;
    // The folders in this path are never created, so the file cannot be opened for writing.
    const Str p = path("no/such/folder/x.mat");
    ui.answerFile(p);
    dlg.OnClickedSaveKetcaumat();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(u8(ui.messages()[0]), u8(lv::ui::Document::cannotSaveMessage(p)));
}

TEST_F(PavementFile, OneByteTextsAndTrailingBytesAreAccepted) {
    // A short text is a count and one byte per character, and byte F9 becomes the unit U+00F9.
    // With the 28 empty texts that follow, this makes 29; the text "Z" after them is surplus and
    // ignored.
    std::vector<uint8_t> b = {0x03, 'A', 'B', 0xF9};
    for (int i = 0; i < 28; ++i) b.push_back(0x00);
    b.insert(b.end(), {0xFF, 0xFE, 0xFF, 0x01, 'Z', 0x00});
    const Str p = path("old.mat");
    writeBytes(p, b);

    f3f4dlg dlg;
    dlg.chuoimatduong = Str("x");
    ui.answerFile(p);
    dlg.OnClickedOpenKetcaumat();
    EXPECT_EQ(dlg.lechtam.units(), std::u16string(u"AB\u00F9"));
    EXPECT_EQ(u8(dlg.chuoimatduong), "");
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace kertavo
