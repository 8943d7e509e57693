// Zoom, pan, presets, homes and the profile font, reached through the frame's
// routing from their menu items.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "lumviraview.h"
#include "mainfrm.h"
#include "phongto.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;

namespace {

namespace fs = std::filesystem;

// Fixture that starts the whole program with windows replaced by a headless backend, so each test
// sends menu command ids and reads the document and view afterwards.
class Zoom : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        // The settings and runtime paths must point into the test's own directory before the
        // application is built and started, so a run neither reads nor changes the user's
        // settings.
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    // The application goes first, while the backend and the temporary directory still exist.
    void TearDown() override { app.reset(); }

    ClumviraDoc& doc() { return app->document(); }
    // Sets the three sheet flags directly instead of dispatching a sheet command. Callers pass
    // exactly one 1: cross-section, profile or plan.
    void sheet(int tn, int td, int bd) {
        doc().chedotracngang = tn;
        doc().chedotracdoc = td;
        doc().chedobinhdo = bd;
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

} // namespace

TEST(ZoomLadder, OriginCorrectionOfTheProfile) {
    // Out from 2 about a 1920-pixel screen; In from 0.75 about 0.
    EXPECT_EQ(lumvira::dichxsaukhiphongto(300, 2.0f, 3.0f, 1920), -240);
    // Both results fit x - (width - x) * (to - from) / to: 300 - 1620 / 3 = -240, and 300 - (-300)
    // * (-0.5) = 150.
    EXPECT_EQ(lumvira::dichxsaukhiphongto(300, 0.75f, 0.5f, 0), 150);
    // Direction 1 steps to a larger factor. The end rungs 0.5 and 9 return themselves, and 1.0,
    // which is not a rung, comes back unchanged both ways. The values are exact in binary, so
    // comparing floats with equality is sound.
    const struct {
        float from;
        int dir;
        float to;
    } cases[] = {{0.5f, 1, 0.75f},   {0.75f, 1, 1.25f}, {6.0f, 1, 9.0f}, {9.0f, 1, 9.0f}, {9.0f, -1, 6.0f},
                 {1.25f, -1, 0.75f}, {0.5f, -1, 0.5f},  {1.0f, 1, 1.0f}, {1.0f, -1, 1.0f}};
    for (const auto& c : cases) EXPECT_EQ(lumvira::backetiep(c.from, c.dir), c.to) << c.from << " " << c.dir;
}

TEST_F(Zoom, MenuItemsOfTheProfileAndPlanPopups) {
    const struct {
        int id;
        const char* text;
    } items[] = {
        {32995, "&300%\t+ hoặc -"}, {33010, "&Fit\t+ hoặc -"},  {33011, "&Trở Về Tọa Độ Gốc\tF11"},
        {33080, "50%\t+ &hoặc -"},  {33082, "&Fit \t+ hoặc -"}, {33084, "&Trở Về Tọa Độ Gốc\tF11"},
    };
    for (const auto& it : items) {
        // The whole text is compared, including mnemonic, tab and blanks: the plan's Fit item has
        // a blank before its tab, the profile's has none.
        const MenuItem* m = app->mainFrame().menu().findById(it.id);
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(m->text.toUtf8(), it.text);
    }
}

TEST_F(Zoom, ProfilePanAndZoomThroughTheFrame) {
    sheet(0, 1, 0);
    doc().phongtotd = 3.0f;
    doc().rongghichu = 90;
    doc().dichxtd = 700;
    // Left never takes the origin past trunc(90 x 3) + 500.
    ASSERT_TRUE(app->dispatch(32914));
    // A full step would give 700 + 200 = 900, so the limit 270 + 500 = 770 applies.
    EXPECT_EQ(doc().dichxtd, 770);
    EXPECT_EQ(app->view().gioihanxtd, 270);
    ASSERT_TRUE(app->dispatch(32916));
    // The opposite pan is a plain step of 200 from the clamped value.
    EXPECT_EQ(doc().dichxtd, 570);
    const int y = doc().dichytd;
    ASSERT_TRUE(app->dispatch(32918));
    EXPECT_EQ(doc().dichytd, y - 100);
    // In from 0.75: origin about 0.
    doc().phongtotd = 0.75f;
    // Zoom goes from 0.75 to 0.5, and the origin from 300 to 150 as in the ladder test.
    doc().dichxtd = 300;
    ASSERT_TRUE(app->dispatch(32922));
    EXPECT_EQ(doc().phongtotd, 0.5f);
    EXPECT_EQ(doc().dichxtd, 150);
    // In at the bottom rung resets the origin.
    ASSERT_TRUE(app->dispatch(32922));
    EXPECT_EQ(doc().phongtotd, 0.5f);
    EXPECT_EQ(doc().dichxtd, 200);
    EXPECT_EQ(doc().dichytd, -200);
    // A zoom off the ladder is left alone and checks no preset.
    doc().phongtotd = 1.0f;
    ASSERT_TRUE(app->dispatch(32924));
    EXPECT_EQ(doc().phongtotd, 1.0f);
    // An unset check state counts as unchecked.
    EXPECT_FALSE(app->updateCommand(33007).checked().value_or(0));
    // Presets; Fit also moves the origin.
    ASSERT_TRUE(app->dispatch(33007));
    EXPECT_EQ(doc().phongtotd, 3.0f);
    EXPECT_TRUE(app->updateCommand(33007).checked().value_or(0));
    // A value Fit does not produce, so the 200 below must come from the command.
    doc().dichxtd = 1;
    ASSERT_TRUE(app->dispatch(33010));
    EXPECT_EQ(doc().phongtotd, 0.5f);
    EXPECT_EQ(doc().dichxtd, 200);
    // Home: zoom 2, caption column at the left.
    ASSERT_TRUE(app->dispatch(33011));
    EXPECT_EQ(doc().phongtotd, 2.0f);
    // rongghichu 90 times the new zoom 2.
    EXPECT_EQ(doc().dichxtd, 180);
    // Panning and zooming must not leave the document asking to be saved.
    EXPECT_FALSE(doc().isModified());
}

TEST_F(Zoom, CrossSectionSheetStepsSectionsAndScales) {
    sheet(1, 0, 0);
    doc().sotracngang = 2;
    doc().tracnganghienhanh = 2;
    doc().tylengang = doc().tyledung = 100;
    ASSERT_TRUE(app->dispatch(32920));
    // Already on the last of two sections, so the step forward changes nothing.
    EXPECT_EQ(doc().tracnganghienhanh, 2);
    ASSERT_TRUE(app->dispatch(32914));
    EXPECT_EQ(doc().tracnganghienhanh, 1);
    ASSERT_TRUE(app->dispatch(32924));
    EXPECT_EQ(doc().tylengang, 90);
    EXPECT_EQ(doc().tyledung, 90);
    ASSERT_TRUE(app->dispatch(32922));
    EXPECT_EQ(doc().tylengang, 100);
    // Out stops before the scales would reach zero.
    doc().tylengang = doc().tyledung = 10;
    // One step is 10, so 10 would become 0; both scales stay.
    ASSERT_TRUE(app->dispatch(32924));
    EXPECT_EQ(doc().tylengang, 10);
    EXPECT_EQ(doc().tyledung, 10);
}

TEST_F(Zoom, PlanHomeAndPresets) {
    sheet(0, 0, 1);
    doc().sodiemtuyen = 0;
    doc().tylebinhdo = 1000;
    ASSERT_TRUE(app->dispatch(33084));
    EXPECT_EQ(doc().phongtobd, 0.5f);
    // (0, 0) at the centre of the screen-sized area.
    EXPECT_GT(doc().dichxbd, 0);
    // The centre depends on the screen size, so just the signs are checked.
    EXPECT_LT(doc().dichybd, 0);
    ASSERT_TRUE(app->dispatch(32924));
    EXPECT_EQ(doc().phongtobd, 0.75f);
    ASSERT_TRUE(app->dispatch(33082));
    EXPECT_EQ(doc().phongtobd, 0.5f);
    EXPECT_EQ(doc().dichxbd, 0);
    EXPECT_EQ(doc().dichybd, -200);
    const int x = doc().dichxbd;
    ASSERT_TRUE(app->dispatch(32914));
    // The same command that moves the profile left adds 200 here too.
    EXPECT_EQ(doc().dichxbd, x + 200);
}

TEST_F(Zoom, ProfileFontMarksModifiedOnOkAndCancel) {
    sheet(0, 1, 0);
    lv::LogFont f = doc().fonttracdoc;
    f.lfHeight = -20;
    backend.answerFont(f);
    ASSERT_TRUE(app->dispatch(33013));
    EXPECT_EQ(doc().fonttracdoc.lfHeight, -20);
    EXPECT_TRUE(doc().isModified());
    // Cleared so that the check after the cancelled dialog shows what that dialog alone does.
    doc().setModifiedFlag(false);
    backend.cancelFont();
    ASSERT_TRUE(app->dispatch(33013));
    // Cancelling keeps the height accepted before, yet the document is marked modified again.
    EXPECT_EQ(doc().fonttracdoc.lfHeight, -20);
    EXPECT_TRUE(doc().isModified());
}
