// The edit bracket of the project's commands: the undo snapshot when the edit
// begins; the modified flag and the redraw when it ends, or only the redraw,
// or neither; and an edit left by an exception.
#include <optional>
#include <stdexcept>

#include "lumvira.h"
#include "lumviradoc_fixture.h"
#include "luotsua.h"
#include "mainfrm.h"
#include "temp_dir.h"
#include "ui/headless_window.h"

using lv::Str;
using namespace lvtest;

namespace {

struct DemVe : lv::ui::DocumentView {
    int lan = 0;
    void onDocumentUpdate() override { ++lan; }
};

class LuotSuaTest : public CoHopThoai {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        oldRuntime_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        d = taoDoc();
        d->addView(&ve);
        d->sotracngang = 1;
        d->tenmatcat[1] = Str("TRUOC");
        d->setModifiedFlag(false);
    }
    void TearDown() override {
        d->removeView(&ve);
        d.reset();
        if (oldRuntime_) ::setenv("XDG_RUNTIME_DIR", oldRuntime_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    bool coTep(int n) { return std::filesystem::exists(d->duongdanluutam(n).toUtf8()); }

    ThuMucTam runtime;
    DemVe ve;
    std::unique_ptr<ClumviraDoc> d;

private:
    std::optional<std::string> oldRuntime_;
};

TEST_F(LuotSuaTest, SnapshotOnEntryThenTheEndTheCommandChose) {
    enum class Ket { SuaDoi, ChiVeLai, KhongDoi };
    const struct {
        Ket ket;
        bool suadoi;
        int vele;
    } cases[] = {
        {Ket::SuaDoi, true, 1},
        {Ket::ChiVeLai, false, 1},
        {Ket::KhongDoi, false, 0},
    };
    for (const auto& c : cases) {
        d->setModifiedFlag(false);
        const int truoc = d->soluutam;
        {
            lumvira::LuotSua sua(*d);
            // The snapshot is on disk before the command changes anything;
            // the flag and the redraw of the edit wait for its end (storing
            // the snapshot repaints on its own).
            EXPECT_EQ(d->soluutam, truoc + 1);
            EXPECT_TRUE(coTep(d->soluutam));
            EXPECT_FALSE(d->isModified());
            ve.lan = 0;
            d->tenmatcat[1] = Str("SAU");
            if (c.ket == Ket::ChiVeLai) sua.chiVeLai();
            if (c.ket == Ket::KhongDoi) sua.khongDoi();
        }
        EXPECT_EQ(d->isModified(), c.suadoi) << static_cast<int>(c.ket);
        EXPECT_EQ(ve.lan, c.vele) << static_cast<int>(c.ket);
        // Undo goes back to the state the edit began from.
        d->OnEditUndo();
        EXPECT_EQ(d->tenmatcat[1], Str("TRUOC")) << static_cast<int>(c.ket);
    }
}

TEST_F(LuotSuaTest, AnEditLeftByAnExceptionIsMarkedRedrawnAndCanBeUndone) {
    EXPECT_THROW(
        {
            lumvira::LuotSua sua(*d);
            ve.lan = 0;
            d->tenmatcat[1] = Str("NUA CHUNG");
            throw std::runtime_error("stopped part-way");
        },
        std::runtime_error);
    EXPECT_TRUE(d->isModified());
    EXPECT_EQ(ve.lan, 1);
    EXPECT_EQ(d->tenmatcat[1], Str("NUA CHUNG"));
    d->OnEditUndo();
    EXPECT_EQ(d->tenmatcat[1], Str("TRUOC"));
}

TEST_F(LuotSuaTest, EveryEditIsItsOwnUndoStep) {
    for (const char* ten : {"A", "B", "C"}) {
        lumvira::LuotSua sua(*d);
        d->tenmatcat[1] = Str(ten);
    }
    const char* lui[] = {"B", "A", "TRUOC"};
    for (const char* ten : lui) {
        d->OnEditUndo();
        EXPECT_EQ(d->tenmatcat[1], Str(ten));
    }
}

// A command whose cancel must leave no undo step opens its edit only once the
// user confirmed: the spreadsheet paste cancelled takes no snapshot, leaves the
// flag and repaints nothing.
TEST(LuotSuaLenh, CancelBeforeTheEditOpensLeavesSnapshotFlagAndViewsAlone) {
    lv::ui::HeadlessBackend hop;
    lv::ui::BackendScope scope{hop};
    const std::filesystem::path dir = lvtest::processTempDir() / "luotsua_lenh";
    std::filesystem::create_directories(dir / "config");
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ClumviraApp app;
    ASSERT_TRUE(app.InitInstance(lv::ui::CommandLineInfo{}, false));
    ClumviraDoc& d = app.document();
    ASSERT_TRUE(app.dispatch(32905));
    app.mainFrame().updateView();
    d.setModifiedFlag(false);
    const int soluutam = d.soluutam;
    const int ve = app.headlessWindow()->paintCount();
    hop.answerDialog(lv::ui::DialogAnswer{19006, {{lv::ui::DialogStep::Kind::Cancel, 0, {}, 0}}, {}});
    ASSERT_TRUE(app.dispatch(33271));
    EXPECT_EQ(d.soluutam, soluutam);
    EXPECT_FALSE(d.isModified());
    EXPECT_FALSE(app.headlessWindow()->isInvalid());
    app.mainFrame().updateView();
    EXPECT_EQ(app.headlessWindow()->paintCount(), ve);
}

} // namespace
