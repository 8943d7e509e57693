// The DXF export commands reached from their menu items through the
// program's routing, with scripted notices, save dialogs and prompts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "str_print.h"
#include "ui/keys.h"
#include "ui/prompt.h"
#include "ui/script.h"
#include "xuatdxf_fixture.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

using lvtest::u8;

class DxfRouting : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    void TearDown() override { app.reset(); }

    std::vector<const HeadlessBackend::Event*> fileDialogs() const {
        std::vector<const HeadlessBackend::Event*> v;
        for (const auto& e : backend.events())
            if (e.kind == HeadlessBackend::Event::Kind::FileDialog) v.push_back(&e);
        return v;
    }
    void height(const char* text) {
        backend.answerDialog([t = Str(text)](DialogDriver& d) { d.type(1023, t).ok(); }, 133);
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST_F(DxfRouting, ProfileExportHasItsMenuItem) {
    const MenuItem* m = app->mainFrame().menu().findById(33057);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(u8(m->text), "Xuất &Qua Autocad Dạng File.dxf\tAlt+X");
    EXPECT_TRUE(app->isEnabled(33057));
}

TEST_F(DxfRouting, ProfileExportWritesTheFileAndRemembersThePath) {
    const Str path = dir.tep("doc.dxf");
    backend.answerFile(path);
    height("2.5");
    ASSERT_TRUE(app->dispatch(33057));
    ASSERT_EQ(backend.messages().size(), 2u);
    EXPECT_TRUE(u8(backend.messages()[0]).starts_with("Chương trình không hộ trợ cho bạn phần này nữa\n"));
    EXPECT_TRUE(u8(backend.messages()[1]).ends_with("bạn có thể sử dụng lệnh AUDIT để sửa lỗi này."));
    auto fd = fileDialogs();
    ASSERT_EQ(fd.size(), 1u);
    EXPECT_FALSE(fd[0]->file.open);
    EXPECT_EQ(u8(fd[0]->file.title), "CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG DXF");
    EXPECT_EQ(u8(fd[0]->file.filter), "Files (*.dxf)|*.dxf||");
    EXPECT_EQ(u8(fd[0]->file.fileName), "*.dxf");
    const auto es = lvtest::docEntities(path.toUtf8());
    ASSERT_FALSE(es.empty());
    EXPECT_EQ(es.front().handle(), 9001);
    bool coChu = false;
    for (const auto& e : es)
        if (e.type == "TEXT" && e.get(8) == "TEXTTHIETKE") {
            EXPECT_EQ(e.get(40), "2.50000");
            coChu = true;
        }
    EXPECT_TRUE(coChu);

    // A height that is no number is refused and the prompt left open: nothing
    // is written (it used to give texts of height 0).
    backend.clear();
    const Str path2 = dir.tep("doc2.dxf");
    backend.answerFile(path2);
    height("abc");
    ASSERT_TRUE(app->dispatch(33057));
    EXPECT_FALSE(fs::exists(path2.toUtf8()));
    const auto m = backend.messages();
    EXPECT_NE(std::find(m.begin(), m.end(),
                        Str("\"abc\" không phải là số.\nSố gõ bằng chữ số, dấu thập phân là dấu chấm hoặc dấu "
                            "phẩy: 2.5 hoặc 2,5.")),
              m.end());

    // A second run proposes the first run's path and starts again at 9001.
    backend.clear();
    backend.answerFile(path2);
    height("3");
    ASSERT_TRUE(app->dispatch(33057));
    fd = fileDialogs();
    ASSERT_EQ(fd.size(), 1u);
    EXPECT_EQ(fd[0]->file.fileName, path);
    const auto es2 = lvtest::docEntities(path2.toUtf8());
    ASSERT_EQ(es2.size(), es.size());
    EXPECT_EQ(es2.front().handle(), 9001);
    for (const auto& e : es2)
        if (e.type == "TEXT" && e.get(8) == "TEXTTHIETKE") {
            EXPECT_EQ(e.get(40), "3.00000");
        }
}

// The height is the number the text begins with: "2.5mm" was refused; only a
// text with no number in front is, and then nothing is written. The number
// is read as typed: "2,5mm" is 2.5, not 2.
TEST_F(DxfRouting, ProfileTextHeightIsTheLeadingNumber) {
    const struct {
        const char* go;
        const char* cao; // the texts' height; null: refused
    } bang[] = {{"2.5mm", "2.50000"},     {" 1.75 (mm)", "1.75000"}, {"3", "3.00000"}, {"2,5mm", "2.50000"},
                {"1,75 (mm)", "1.75000"}, {"mm2.5", nullptr},        {"abc", nullptr}, {"1e39mm", nullptr},
                {"2,5,1mm", nullptr},     {"1e3", nullptr}};
    int lan = 0;
    for (const auto& c : bang) {
        SCOPED_TRACE(c.go);
        backend.clear();
        const Str path = dir.tep(("cao" + std::to_string(++lan) + ".dxf").c_str());
        backend.answerFile(path);
        height(c.go);
        ASSERT_TRUE(app->dispatch(33057));
        const auto m = backend.messages();
        const bool tuChoi = std::any_of(
            m.begin(), m.end(), [](const Str& t) { return t.toUtf8().find("không phải là số.") != std::string::npos; });
        EXPECT_EQ(tuChoi, c.cao == nullptr);
        if (!c.cao) {
            EXPECT_FALSE(fs::exists(path.toUtf8()));
            continue;
        }
        int soChu = 0;
        for (const auto& e : lvtest::docEntities(path.toUtf8()))
            if (e.type == "TEXT" && e.get(8) == "TEXTTHIETKE") {
                EXPECT_EQ(e.get(40), c.cao);
                ++soChu;
            }
        EXPECT_GT(soChu, 0);
    }
}

// The project file keeps a curve apex's and a profile natural point's
// chainage in single precision, which past Km131 holds no centimetre; the
// curve band measures its straights between the apexes. The notice before
// the file says so once, as the NovaTDN export does; with every such
// chainage short of Km131+072 it is the notice it always was.
TEST_F(DxfRouting, ProfileNoticeSaysOnceWhereAnApexOrANaturalPointLiesPastKm131) {
    const std::string luuY =
        "\nLưu ý: tệp dự án giữ lý trình đỉnh đường cong và điểm tự nhiên trắc dọc bằng số thực đơn, quá Km131 "
        "không giữ được tới centimét; các lý trình này và chiều dài đoạn thẳng ở hàng đoạn thẳng đoạn cong được vẽ "
        "theo độ chính xác đó.";
    const struct {
        const char* ten;
        float dinh, tunhien; // the apex's and the natural point's chainage
        bool xa;
    } bang[] = {
        {"near the start", 248.65f, 500.0f, false},
        {"an apex at Km1247", 1247248.65f, 500.0f, true},
        {"a natural point at Km1062", 248.65f, 1062100.0f, true},
        {"an apex just short of Km131+072", 131071.98f, 500.0f, false},
        {"an apex at Km131+072", 131072.0f, 500.0f, true},
    };
    ClumviraDoc& d = app->document();
    d.soduongcongnam = 1;
    d.sodiemtntd = 1;
    d.caodotntd[1] = 10.0f;
    for (const auto& c : bang) {
        SCOPED_TRACE(c.ten);
        d.dc_lytrinhphangiac[1] = c.dinh;
        d.lytrinhtntd[1] = c.tunhien;
        backend.clear();
        const Str path = dir.tep("luuy.dxf");
        backend.answerFile(path);
        height("1.75");
        ASSERT_TRUE(app->dispatch(33057));
        ASSERT_EQ(backend.messages().size(), 2u);
        const std::string thongBao = u8(backend.messages()[1]);
        EXPECT_TRUE(thongBao.starts_with("THÔNG BÁO :\n")) << thongBao;
        EXPECT_TRUE(thongBao.ends_with("bạn có thể sử dụng lệnh AUDIT để sửa lỗi này." + (c.xa ? luuY : "")))
            << thongBao;
        EXPECT_TRUE(fs::exists(path.toUtf8()));
    }
}

TEST_F(DxfRouting, CancelWritesNothingAndKeepsTheRememberedPath) {
    const Str first = dir.tep("first.dxf");
    backend.answerFile(first);
    height("1.75");
    ASSERT_TRUE(app->dispatch(33057));

    // Cancel in the save dialog, then in the height prompt.
    backend.clear();
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(33057));
    const Str other = dir.tep("other.dxf");
    backend.answerFile(other);
    backend.answerDialog([](DialogDriver& d) { d.cancel(); }, 133);
    ASSERT_TRUE(app->dispatch(33057));
    EXPECT_FALSE(fs::exists(other.toUtf8()));

    backend.clear();
    backend.cancelFile();
    ASSERT_TRUE(app->dispatch(33057));
    const auto fd = fileDialogs();
    ASSERT_EQ(fd.size(), 1u);
    EXPECT_EQ(fd[0]->file.fileName, first);
}

TEST_F(DxfRouting, AFileThatCannotBeCreatedIsReported) {
    const Str path = dir.tep("no/such/folder/x.dxf");
    backend.answerFile(path);
    height("1.75");
    ASSERT_TRUE(app->dispatch(33057));
    ASSERT_EQ(backend.messages().size(), 3u);
    EXPECT_EQ(u8(backend.messages()[2]), "Không ghi được tệp " + path.toUtf8() + ".");
}

TEST_F(DxfRouting, SampleProjectProfilePassesAStrictReader) {
    ASSERT_TRUE(app->document().onOpenDocument(Str(LV_SOURCE_DIR "/examples/sample.lvr")));
    app->document().tinhtoantracdoc();
    const Str path = dir.tep("sample.dxf");
    backend.answerFile(path);
    height("1.75");
    ASSERT_TRUE(app->dispatch(33057));
    const auto es = lvtest::docEntities(path.toUtf8());
    int count = 0;
    EXPECT_EQ(lvtest::kiemTraEzdxf(path.toUtf8(), count), 0);
    EXPECT_EQ(count, static_cast<int>(es.size()));
}

TEST_F(DxfRouting, AltXExportsTheProfileOnlyOnTheProfileSheet) {
    EXPECT_EQ(app->mainFrame().accelerators().find(*parseKeyChord(Str("Alt+X"))), 33184);
    ClumviraDoc& d = app->document();
    d.chedotracngang = 0;
    d.chedobinhdo = 0;
    d.chedotracdoc = 0;
    ASSERT_TRUE(app->dispatch(33184));
    EXPECT_TRUE(backend.events().empty());

    d.chedotracdoc = 1;
    const Str path = dir.tep("altx.dxf");
    backend.answerFile(path);
    height("1.75");
    ASSERT_TRUE(app->dispatch(33184));
    EXPECT_TRUE(fs::exists(path.toUtf8()));
    EXPECT_EQ(backend.pendingAnswers(), 0u);
}

// A script run paints what it shows, as the window does: the profile sheet
// shown by the script has been rebuilt when the export reads its lists.
TEST_F(DxfRouting, ScriptThatShowsTheProfileExportsTheWholeProfile) {
    const Str path = dir.tep("script.dxf");
    const std::string script = "open " LV_SOURCE_DIR "/examples/sample.lvr\n"
                               "command 32905\n"
                               "message ok\nmessage ok\nfile " +
                               path.toUtf8() +
                               "\n"
                               "dialog 133\n  type 1023 1.75\n  ok\n"
                               "command 33057\n";
    std::ostringstream out, err;
    ScriptRunner runner(*app, backend, out, err);
    ASSERT_EQ(runner.run(Str::fromUtf8(script)), 0) << err.str();
    ASSERT_NE(app->headlessWindow(), nullptr);
    EXPECT_GT(app->headlessWindow()->paintCount(), 0);
    const auto es = lvtest::docEntities(path.toUtf8());

    // The same export after an explicit rebuild writes the same entities.
    backend.setStrict(false);
    app->document().tinhtoantracdoc();
    const Str again = dir.tep("again.dxf");
    backend.answerFile(again);
    height("1.75");
    ASSERT_TRUE(app->dispatch(33057));
    const auto ref = lvtest::docEntities(again.toUtf8());
    EXPECT_GT(ref.size(), 500u); // frame, ruler and captions alone are 145
    EXPECT_EQ(es.size(), ref.size());
    int n = 0;
    for (const auto& e : es) n += e.get(8) == "DUONGTHIETKE";
    EXPECT_GT(n, 20);
}
