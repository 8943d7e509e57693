// The undo ring: snapshot numbering, undo and redo, the ring's edges, and the
// private working folder.
#include <sys/stat.h>

#include <optional>

#include "lumviradoc_fixture.h"

using lv::Str;
using namespace lvtest;

namespace {

// Every test gets its own runtime folder, so the working folders it creates
// can be found and checked.
class UndoRing : public CoHopThoai {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        oldRuntime_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        d = taoDoc();
    }
    void TearDown() override {
        d.reset();
        if (oldRuntime_) ::setenv("XDG_RUNTIME_DIR", oldRuntime_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    // A project state told apart by its section count and first name.
    void datTrangThai(ClumviraDoc& doc, int s) {
        doc.sotracngang = 1;
        doc.tenmatcat[1] = Str("S") + Str(std::to_string(s));
        doc.tracnganghienhanh = s;
    }
    int trangThai() const { return d->tracnganghienhanh; }
    bool coTep(int n) { return std::filesystem::exists(d->duongdanluutam(n).toUtf8()); }

    ThuMucTam runtime;
    std::unique_ptr<ClumviraDoc> d;

private:
    std::optional<std::string> oldRuntime_;
};

} // namespace

TEST_F(UndoRing, WorkedSequenceFromNew) {
    datTrangThai(*d, 0);
    // edit A
    d->luutam();
    EXPECT_EQ(d->soluutam, 1);
    EXPECT_TRUE(coTep(1));
    EXPECT_FALSE(coTep(0));
    datTrangThai(*d, 1);
    // edit B
    d->luutam();
    EXPECT_EQ(d->soluutam, 2);
    datTrangThai(*d, 2);

    // Undo keeps the state it leaves in front of the counter, so Redo comes
    // back to it; the newest state (2) is not lost.
    struct Step {
        bool undo;
        int counter;
        int state;
    } steps[] = {{true, 1, 1}, {true, 0, 0}, {false, 1, 1}, {false, 2, 2}, {true, 1, 1}, {false, 2, 2}};
    for (const Step& s : steps) {
        s.undo ? d->OnEditUndo() : d->OnEditRedo();
        EXPECT_EQ(d->soluutam, s.counter);
        EXPECT_EQ(trangThai(), s.state);
        EXPECT_EQ(d->tenmatcat[1], Str("S") + Str(std::to_string(s.state)));
    }
    EXPECT_TRUE(hop.messages().empty());
}

// Redo with nothing in front, and Undo with nothing behind, used to open a
// snapshot file that was not there and name its cache path.
TEST_F(UndoRing, NothingLeftToRedoOrUndoOpensNoMissingSnapshot) {
    datTrangThai(*d, 0);
    d->luutam();
    datTrangThai(*d, 1);
    struct Case {
        void (ClumviraDoc::*lenh)();
        int state;
        const char* message; // empty: no message
    } cases[] = {
        {&ClumviraDoc::OnEditRedo, 1, "Không còn bản lưu tạm nào để lấy lại (Redo)."},
        {&ClumviraDoc::OnEditUndo, 0, ""},
        {&ClumviraDoc::OnEditUndo, 0, "Không còn bản lưu tạm nào để phục hồi (Undo)."},
        {&ClumviraDoc::OnEditRedo, 1, ""},
        {&ClumviraDoc::OnEditRedo, 1, "Không còn bản lưu tạm nào để lấy lại (Redo)."},
    };
    for (const Case& c : cases) {
        hop.clear();
        ((*d).*c.lenh)();
        EXPECT_EQ(trangThai(), c.state) << c.message;
        if (*c.message) {
            ASSERT_EQ(hop.messages().size(), 1u) << c.message;
            EXPECT_EQ(hop.messages()[0], Str(c.message));
        } else {
            EXPECT_TRUE(hop.messages().empty());
        }
    }
    // A new edit after Undo ends what Redo could return to.
    d->OnEditUndo();
    datTrangThai(*d, 5);
    d->luutam();
    hop.clear();
    d->OnEditRedo();
    EXPECT_EQ(trangThai(), 5);
    EXPECT_EQ(hop.messages().size(), 1u);
}

TEST_F(UndoRing, SnapshotHoldsTheProjectFileAndKeepsTheDocumentUnsaved) {
    dienDayDu(*d, 2);
    d->setPathName(Str("/somewhere/road.lvr"));
    d->setModifiedFlag(true);
    d->luutam();
    EXPECT_TRUE(d->isModified());
    EXPECT_EQ(d->pathName(), Str("/somewhere/road.lvr"));
    EXPECT_EQ(d->title(), Str("road.lvr"));
    EXPECT_EQ(docTep(d->duongdanluutam(1)), luu(*d));

    d->setModifiedFlag(false);
    d->luutam();
    EXPECT_FALSE(d->isModified());
}

TEST_F(UndoRing, UndoRestoresStoredFieldsAndMarksTheProjectChanged) {
    d->chedotracngang = 0;
    d->chedotracdoc = 1;
    d->giatridodoc = 0.1;
    d->luutam();
    d->chedotracdoc = 0;
    d->chedobinhdo = 1;
    d->giatridodoc = 0.7; // not stored: stays
    d->ketquatracngang.sodiemtn = 9;
    d->setPathName(Str("/p/a.lvr"));
    d->setModifiedFlag(false);
    d->OnEditUndo();
    EXPECT_EQ(d->chedotracdoc, 1);
    EXPECT_EQ(d->chedobinhdo, 0);
    EXPECT_DOUBLE_EQ(d->giatridodoc, 0.7);
    EXPECT_EQ(d->ketquatracngang.sodiemtn, 9);
    EXPECT_EQ(d->pathName(), Str("/p/a.lvr"));
    EXPECT_TRUE(d->isModified());
}

TEST_F(UndoRing, RingWrapsAfter100) {
    for (int k = 1; k <= 100; ++k) {
        datTrangThai(*d, k);
        d->luutam();
        EXPECT_EQ(d->soluutam, k);
    }
    EXPECT_FALSE(coTep(0));
    // The 101st edit writes snapshot 0.
    datTrangThai(*d, 101);
    d->luutam();
    EXPECT_EQ(d->soluutam, 0);
    EXPECT_TRUE(coTep(0));
    datTrangThai(*d, 102);

    // Undo at 0 opens 0 and leaves -1; the next opens 100 and leaves 99.
    d->OnEditUndo();
    EXPECT_EQ(d->soluutam, -1);
    EXPECT_EQ(trangThai(), 101);
    d->OnEditUndo();
    EXPECT_EQ(d->soluutam, 99);
    EXPECT_EQ(trangThai(), 100);
    // 100 steps back in all: the place of the oldest took the state left.
    for (int k = 3; k <= 100; ++k) d->OnEditUndo();
    EXPECT_EQ(trangThai(), 2);
    EXPECT_TRUE(hop.messages().empty());
    d->OnEditUndo();
    EXPECT_EQ(trangThai(), 2);
    EXPECT_EQ(hop.messages().size(), 1u);

    // And forward again, across the ring's end, to the newest state.
    for (int k = 1; k <= 100; ++k) d->OnEditRedo();
    EXPECT_EQ(trangThai(), 102);
    EXPECT_EQ(d->soluutam, 0);
    EXPECT_EQ(hop.messages().size(), 1u);
}

TEST_F(UndoRing, NewResetsTheCounterButNotTheFolder) {
    d->luutam();
    d->luutam();
    const Str folder = d->thumucluutam();
    ASSERT_TRUE(d->OnNewDocument());
    EXPECT_EQ(d->soluutam, 0);
    EXPECT_EQ(d->thumucluutam(), folder);
    // The snapshots of the project before are no steps of this one.
    d->OnEditUndo();
    EXPECT_EQ(hop.messages().size(), 1u);
}

TEST_F(UndoRing, WorkingFolderIsPrivatePerRunAndRemovedAtTheEnd) {
    const std::string folder = d->thumucluutam().toUtf8();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.rfind(runtime.path() + "/lumvira/thumucluutam/", 0), 0u) << folder;
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(d->duongdanluutam(7).toUtf8(), folder + "/lvrluutam7.tam");

    // A second program run never shares the ring.
    auto other = taoDoc();
    EXPECT_NE(other->thumucluutam().toUtf8(), folder);
    datTrangThai(*d, 5);
    d->luutam();
    datTrangThai(*other, 6);
    other->luutam();
    d->OnEditUndo();
    EXPECT_EQ(trangThai(), 5);

    d.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(UndoRing, SnapshotThatCannotBeWrittenIsReported) {
    const std::string folder = d->thumucluutam().toUtf8();
    ASSERT_FALSE(folder.empty());
    std::filesystem::remove_all(folder);
    datTrangThai(*d, 3);
    d->setModifiedFlag(true);
    d->luutam();
    EXPECT_EQ(d->soluutam, 1);
    ASSERT_EQ(hop.messages().size(), 1u);
    EXPECT_TRUE(d->isModified());
    EXPECT_EQ(trangThai(), 3);
}

TEST_F(UndoRing, UnusableRuntimeFolderFallsBackToTheCache) {
    ThuMucTam cache;
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string keep = oldCache ? oldCache : "";
    ::setenv("XDG_RUNTIME_DIR", (runtime.path() + "/missing/deeper").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    auto other = taoDoc();
    const std::string folder = other->thumucluutam().toUtf8();
    EXPECT_EQ(folder.rfind(cache.path() + "/lumvira/thumucluutam/", 0), 0u) << folder;
    datTrangThai(*other, 4);
    other->luutam();
    other->OnEditUndo();
    EXPECT_EQ(other->tracnganghienhanh, 4);
    EXPECT_TRUE(hop.messages().empty());
    other.reset();
    if (oldCache) ::setenv("XDG_CACHE_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_CACHE_HOME");
}
