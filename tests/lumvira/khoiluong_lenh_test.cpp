// The quantity commands reached from the program: their menu items and keys,
// the two text boxes and the six tables through scripted save dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "khoiluong/khoiluong.h"
#include "khoiluong/lenh_khoiluong.h"
#include "khoiluong_fixture.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "str_print.h"
#include "ui/prompt.h"

using lumvira::khoiluong::Bang;
using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using lvtest::u8;

// Runs the quantity commands inside a whole application on a headless backend, so menus, keys,
// boxes and files are exercised without a screen. Each test first queues the answers its dialogs
// will need, then sends a command id or key chord, and afterwards reads what the backend recorded.
// Expected texts and tables come from calling the khoiluong functions directly on the same
// document, so a command passes only when it hands over exactly their result. The three sections
// prepared in SetUp are shared by the tests that look at contents.
class LenhKL : public ::testing::Test {
protected:
    // The environment variables are set before the application is constructed, so that its
    // configuration lands in the temporary directory and not in the user's own.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        // Events recorded while the application started are dropped, so the counts in the tests
        // cover only what the test itself causes.
        backend.clear();
        // Three sections the real computation can design.
        ClumviraDoc& d = app->document();
        lvtest::dienDayDu(d, 3);
        // The marks are cleared first so that section 2 is the one bridge end. The interval from
        // section 2 to section 3 then has length zero, and the special-sections report has one
        // entry for its first list.
        for (int i = 1; i <= 3; ++i) d.daucau[i] = 0;
        d.daucau[2] = 1;
        // Filling the document here must not count as an edit, because several tests assert that a
        // command leaves the document unmodified.
        d.setModifiedFlag(false);
    }
    void TearDown() override { app.reset(); }

    // Returns copies in recorded order, so back() is the latest event of that kind and the result
    // stays valid after the backend is cleared.
    std::vector<HeadlessBackend::Event> events(HeadlessBackend::Event::Kind k) const {
        std::vector<HeadlessBackend::Event> v;
        for (const auto& e : backend.events())
            if (e.kind == k) v.push_back(e);
        return v;
    }

    // Runs the command with the text box answered; gives the box's caption and text.
    std::pair<Str, Str> hop(int lenh, const char* phim = nullptr) {
        // The callback fills this by reference while the box is open. That works because the
        // command returns only after the box has been closed by ok().
        Str text;
        backend.answerDialog(
            [&text](DialogDriver& dd) {
                text = dd.text(19055);
                dd.ok();
            },
            19006);
        // With a key given, lenh is ignored and the command can be reached only through the
        // accelerator table. Without one, the id is dispatched directly.
        if (phim) app->keyDown(*parseKeyChord(Str(phim)));
        else EXPECT_TRUE(app->dispatch(lenh));
        const auto d = events(HeadlessBackend::Event::Kind::Dialog);
        // A function returning a value cannot use ASSERT, so a missing dialog is recorded as a
        // failure and the return below avoids calling back() on an empty list.
        EXPECT_FALSE(d.empty());
        return {d.empty() ? Str() : d.back().caption, text};
    }

    // Members are destroyed in reverse order, so the scope ends before the backend it refers to.
    // Keep the backend declared first.
    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

// Two commands share one title, so the title alone cannot tell which table was asked for. The
// tests tell them apart by the bytes of the written file.
const struct {
    int lenh;
    Bang bang;
    const char* tieude;
} kBang[] = {
    {33230, Bang::MotBang, "CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG"},
    {32875, Bang::PhanNgoai, "CHO TÊN FILE.TXT KHỐI LƯỢNG ĐÀO ĐẮP PHẦN NGOÀI"},
    {32877, Bang::MoRong, "CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MỞ RỘNG"},
    {32879, Bang::MatDuong, "CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MẶT ĐƯỜNG"},
    {32881, Bang::VetDanhCap, "CHO TÊN FILE.TXT KHỐI LƯỢNG VÉT + ĐÁNH CẤP"},
    {33273, Bang::ChiTietDaoDap, "CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG"},
};

} // namespace

TEST_F(LenhKL, PopupHoldsTheItemsAndEveryCommandIsEnabledOnEverySheet) {
    Menu* p = app->mainFrame().menu().subMenu(6);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(u8(app->mainFrame().menu().at(6)->text), "&Khối Lượng");
    ASSERT_EQ(p->count(), 4);
    EXPECT_EQ(p->at(0)->id, 32870);
    EXPECT_EQ(u8(p->at(0)->text), "&Xem khối Lượng\tF2");
    EXPECT_EQ(p->at(1)->id, 32867);
    EXPECT_EQ(u8(p->at(1)->text), "&Kiểm Tra Các Mặt Cắt Đặt Biệt ");
    EXPECT_TRUE(p->at(2)->isSeparator());
    EXPECT_EQ(u8(p->at(3)->text), "Xuất Ra File Theo &Dạng Microsoft excel");
    Menu* x = p->subMenu(3);
    ASSERT_NE(x, nullptr);
    const struct {
        int id;
        const char* text;
    } items[] = {
        {0, ""},
        {33230, "&Xuất 1 Bảng Khối Lượng\tAlt+0"},
        {0, ""},
        {32875, "&Khối Lượng Đào Đắp Phần Ngoài\tAlt+1"},
        {32877, "Khối Lượng &Phần Mở Rộng\tAlt+2"},
        {32879, "Khối Lượng Phần &Mặt Đường Hiện Hữu\tAlt+3"},
        {32881, "Khối &Lượng Vét Hữu Cơ - Đánh Cấp - Đào Khuôn\tAlt+4"},
        {0, ""},
        {33273, "&Chi Tiết Khối Lượng Đào Đắp"},
    };
    // Stops the test on a wrong count, since the loop below indexes items by menu position. An id
    // of 0 in items stands for a separator.
    ASSERT_EQ(x->count(), static_cast<int>(std::size(items)));
    for (int i = 0; i < x->count(); ++i) {
        const auto& e = items[i];
        if (e.id == 0) {
            EXPECT_TRUE(x->at(i)->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(x->at(i)->id, e.id) << i;
        EXPECT_EQ(u8(x->at(i)->text), e.text) << i;
    }
    // Images beside the items, in the popup and in its sub-popup.
    EXPECT_EQ(p->findById(32870)->bitmap, 376);
    EXPECT_EQ(x->findById(33273)->bitmap, 395);
    EXPECT_EQ(x->findById(32881)->bitmap, 398);
    // Switches to each sheet in turn and checks the commands again, because enabling could depend
    // on the active sheet.
    for (int sheet : {32905, 32907, 32904}) {
        ASSERT_TRUE(app->dispatch(sheet));
        for (int id : {32867, 32870, 33230, 32875, 32877, 32879, 32881, 33273})
            EXPECT_TRUE(app->isEnabled(id)) << sheet << " " << id;
    }
}

TEST_F(LenhKL, KeysOfTheSummaryAndTheTables) {
    const struct {
        const char* key;
        int lenh;
    } keys[] = {
        {"F2", 32870},    {"Alt+0", 33230},    {"Alt+5", 33230}, {"Alt+Num5", 33230},
        {"Alt+1", 32875}, {"Alt+Num1", 32875}, {"Alt+2", 32877}, {"Alt+Num2", 32877},
        {"Alt+3", 32879}, {"Alt+Num3", 32879}, {"Alt+4", 32881}, {"Alt+Num4", 32881},
    };
    auto& acc = app->mainFrame().accelerators();
    // Digit-row and keypad digits are separate chords and need separate entries. Alt+5 also
    // reaches 33230, although its menu text shows only Alt+0.
    for (const auto& k : keys) EXPECT_EQ(acc.find(*parseKeyChord(Str(k.key))), k.lenh) << k.key;
    // Command 33273 is reachable by menu only, so the whole table is searched for it instead of
    // trying single keys.
    for (const auto& a : acc.entries()) EXPECT_NE(a.command, 33273) << u8(keyChordText(a.chord));
}

TEST_F(LenhKL, F2ShowsTheSummaryAndChangesNothing) {
    ClumviraDoc& d = app->document();
    // Computed before the key is pressed, so equality also shows that running the summary twice
    // gives the same text.
    const Str mongDoi = lumvira::khoiluong::tonghopkhoiluong(d);
    const auto [caption, text] = hop(0, "F2");
    EXPECT_EQ(u8(caption), "TONG HOP KHOI LUONG");
    EXPECT_EQ(text, mongDoi);
    EXPECT_FALSE(d.isModified());
}

TEST_F(LenhKL, SpecialSectionsReportInItsBox) {
    ClumviraDoc& d = app->document();
    // The capital T stands at index 13, past the limit of 10, so section 3 is listed as having its
    // centre mark off the centre.
    d.matduong[3] = Str("-3.500 \t2\t*\r\nT\t0\r\n");
    const auto [caption, text] = hop(32867);
    EXPECT_EQ(u8(caption), "CÁC MẶT CẮT ĐẶC BIỆT");
    EXPECT_EQ(text, lumvira::khoiluong::matcatdacbiet(d));
    EXPECT_NE(text.find(Str("đầu cầu tại KM0+40\r\n")), -1);
    EXPECT_NE(text.find(Str("có lý trình : KM0+60\r\n")), -1);
}

TEST_F(LenhKL, EachTableCommandAsksForItsFileAndWritesItsTable) {
    ClumviraDoc& d = app->document();
    for (const auto& b : kBang) {
        // Without this the file dialogs of earlier rounds would add up and the size check below
        // would fail from the second round on.
        backend.clear();
        const Str path = dir.tep(("t" + std::to_string(b.lenh) + ".txt").c_str());
        backend.answerFile(path);
        ASSERT_TRUE(app->dispatch(b.lenh)) << b.lenh;
        const auto f = events(HeadlessBackend::Event::Kind::FileDialog);
        ASSERT_EQ(f.size(), 1u) << b.lenh;
        EXPECT_FALSE(f[0].file.open);
        EXPECT_EQ(u8(f[0].file.title), b.tieude);
        EXPECT_EQ(u8(f[0].file.filter), "Files (*.txt)|*.txt||");
        EXPECT_EQ(u8(f[0].file.fileName), "*.txt");
        EXPECT_EQ(u8(f[0].file.defaultExt), "txt");
        EXPECT_TRUE(f[0].file.overwritePrompt);
        EXPECT_TRUE(backend.messages().empty()) << b.lenh;
        // The wait state entered for the work must have been left again by the time the command
        // returns.
        EXPECT_EQ(backend.waitDepth(), 0);

        // The same table written directly with the real computation.
        const std::string ref = dir.path() + "/ref.txt";
        // An empty string means the table was written; otherwise the result is not empty.
        ASSERT_TRUE(lumvira::khoiluong::ghibang(d, b.bang, ref).isEmpty());
        EXPECT_EQ(lvtest::docBytes(path.toUtf8()), lvtest::docBytes(ref)) << b.lenh;
        // Three sections give 3 section rows and 2 interval rows between them, hence the 5. The 9
        // or 7 covers the lines that do not depend on the number of sections, so the files have 14
        // or 12 lines.
        EXPECT_EQ(lvtest::docDong(ref).size(),
                  (b.bang == Bang::MotBang || b.bang == Bang::ChiTietDaoDap ? 9u : 7u) + 5u);
    }
    EXPECT_FALSE(d.isModified());
}

TEST_F(LenhKL, EachTableRemembersItsOwnPathForTheRun) {
    // Answers are used in the order they are queued, so the first two runs are cancelled and the
    // third gets a path.
    backend.cancelFile();
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(32875));
    ASSERT_TRUE(app->dispatch(32875));
    const Str path = dir.tep("ngoai.txt");
    backend.answerFile(path);
    ASSERT_TRUE(app->dispatch(32875));
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(32875));
    for (const auto& b : kBang) {
        if (b.lenh == 32875) continue;
        backend.cancelFile();
        ASSERT_TRUE(app->dispatch(b.lenh));
    }
    const auto f = events(HeadlessBackend::Event::Kind::FileDialog);
    // Four dialogs for 32875 and one for each of the other five commands.
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(u8(f[0].file.fileName), "*.txt");
    EXPECT_EQ(u8(f[1].file.fileName), "*.txt");
    EXPECT_EQ(u8(f[2].file.fileName), "*.txt");
    // The third dialog still opened on the pattern, as the path was chosen in it. Only the fourth
    // shows the path, and the cancelled runs before left nothing behind.
    EXPECT_EQ(f[3].file.fileName, path);
    for (size_t i = 4; i < 9; ++i) EXPECT_EQ(u8(f[i].file.fileName), "*.txt") << i;
    // Cancel writes nothing and shows nothing.
    EXPECT_TRUE(backend.messages().empty());
    EXPECT_EQ(backend.dialogs().size(), 0u);
}

TEST_F(LenhKL, AFileThatCannotBeWrittenIsReported) {
    // The directories khong/co are not created, so opening the file for writing fails.
    const Str path = dir.tep("khong/co/bang.txt");
    backend.answerFile(path);
    // The command still counts as handled when writing fails; the failure is told by the message
    // box alone.
    ASSERT_TRUE(app->dispatch(32881));
    const auto m = events(HeadlessBackend::Event::Kind::Message);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].message.icon, Icon::Error);
    EXPECT_NE(m[0].message.text.find(path), -1);
    EXPECT_EQ(backend.waitDepth(), 0);
    // The path chosen is still the one the dialog opens on next time.
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(32881));
    EXPECT_EQ(events(HeadlessBackend::Event::Kind::FileDialog).back().file.fileName, path);
}
