// The terrain commands reached through the program's routing: the triangle
// mesh over the sections and the spot heights (33203), the contours (33178,
// Ctrl+T) written to the working folder, and both drawn on the plan sheet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "diahinh/duongdongmuc.h"
#include "diahinh/luoitamgiac.h"
#include "gdi/recording_dc.h"
#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "mainfrm.h"
#include "tracdoc_mau.h"
#include "ui/keys.h"
#include "ui/prompt.h"
#include "vebinhdo.h"

using lv::Str;
using namespace lv::ui;
using lvtest::u8;
namespace bd = lv::diahinh;

namespace {

namespace fs = std::filesystem;

// Opening words shared by the notices for too many points and too many contour levels; each test
// appends its own ending, so the whole text is compared.
const char* const kQuaLon = "File của bạn quá lớn, bạn cắt ra để chạy phần này\n";

// Each test gets its own application, temporary folder and headless backend. Answers to forms and
// messages are queued on the backend before a command is dispatched, because the command opens its
// form and takes the answer inside that one call. The checks then read the document, the recorded
// events and the written files.
class TerrainCommands : public ::testing::Test {
protected:
    // The environment is pointed at the temporary folder before the application is built, so
    // start-up already sees those paths. Clearing the backend last lets a test count only what its
    // own commands bring up.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (fs::path(dir.path()) / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
        fs::create_directories(fs::path(dir.path()) / "config");
        app = std::make_unique<ClumviraApp>();
        ASSERT_TRUE(app->InitInstance(CommandLineInfo{}, false));
        backend.clear();
    }
    // Destroys the application while the backend, its scope and the temporary folder still exist.
    void TearDown() override { app.reset(); }
    ClumviraDoc& d() { return app->document(); }

    // Sections every 20 m along a straight route, ground falling 5 % to each
    // side of a centre that rises 0.1 m per section.
    void matCat(int n) {
        for (int i = 0; i < n; ++i) {
            // Rows are stored under the index returned for the new section, not under i. For i = 2
            // the section stands at 40 m, with 20.2 at the centre and 19.45 at both ends.
            const int k = lvtest::themMatCat(d(), 20.0f * static_cast<float>(i));
            Str rows;
            // Seven offsets from -15 to 15 give seven points per section, with the centre as the
            // fourth; the point counts and the index 4 used in the mesh test rest on this.
            for (int o = -15; o <= 15; o += 5)
                rows += lv::format("%0.3f \t%0.3f\r\n", static_cast<float>(o),
                                   20.0f + 0.1f * static_cast<float>(i) - 0.05f * static_cast<float>(std::abs(o)));
            d().tunhien[k] = rows;
        }
    }
    // The contour form with the longest side and an interval button.
    void form(const char* canh, int nut = 19012) {
        // The lambda keeps only the pointer canh and runs later, during the dispatch, so the text
        // must live until then; string literals do.
        backend.answerDialog([canh, nut](DialogDriver& drv) { drv.type(19020, Str(canh)).check(nut, 1).ok(); }, 175);
    }
    // Reads in binary so that the \r\n line ends are compared as written. A file that cannot be
    // opened gives an empty string, which the comparisons and counts then reject.
    std::string docTep(const char* ten) {
        std::ifstream f(fs::path(d().thumucluutam().toUtf8()) / ten, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    HeadlessBackend backend;
    BackendScope scope{backend};
    lvtest::ThuMucTam dir;
    std::unique_ptr<ClumviraApp> app;
};

TEST_F(TerrainCommands, MenuItemsKeyAndToolbar) {
    const struct {
        int id;
        const char* text;
    } items[] = {{33203, "Tín&h Toán Bố Trí Lưới Tam Giác"}, {33178, "&Tính Toán Đường Đồng Mức\tCtrl+T"}};
    for (const auto& it : items) {
        const MenuItem* m = app->mainFrame().menu().findById(it.id);
        ASSERT_NE(m, nullptr) << it.id;
        EXPECT_EQ(u8(m->text), it.text);
        EXPECT_TRUE(app->isEnabled(it.id)) << it.id;
    }
    const auto ctrlT = parseKeyChord(Str("Ctrl+T"));
    ASSERT_TRUE(ctrlT.has_value());
    // The key shown after the tab in the menu text is only a label, so the binding is checked
    // separately in the accelerator table.
    EXPECT_EQ(app->mainFrame().accelerators().find(*ctrlT), 33178);
}

TEST_F(TerrainCommands, MeshOverSectionsAndSpotHeights) {
    matCat(6);
    d().sodiemcaodobd = 2;
    // Spot heights are filled from index 1, like the point and triangle arrays read below. One
    // lies above and one below all section ground, which runs from 19.25 to 20.5, so both extremes
    // must come from them.
    d().cdbd_x[1] = 30, d().cdbd_y[1] = 40, d().cdbd_caodo[1] = 25.5f;
    d().cdbd_x[2] = 35, d().cdbd_y[2] = 42, d().cdbd_caodo[2] = 8.0f;
    d().setModifiedFlag(false);
    const int truoc = d().soluutam;
    form("30", 19011);
    ASSERT_TRUE(app->dispatch(33203));
    // After the form, the wait box stood over the search (and closed with it).
    ASSERT_FALSE(backend.events().empty());
    EXPECT_EQ(backend.events().back().kind, HeadlessBackend::Event::Kind::Modeless);
    EXPECT_EQ(backend.events().back().dialogId, 19009);
    EXPECT_EQ(backend.waitDepth(), 0);
    // The counter goes up by one per run and wraps after 100, so 100 is followed by 0.
    EXPECT_EQ(d().soluutam, (truoc + 1) % 101);
    EXPECT_TRUE(d().isModified());
    // Six sections of seven points plus two spot heights make 44, so index 44 below is the second
    // spot height.
    ASSERT_EQ(d().sodiemtamgiac, 6 * 7 + 2);
    // The centre of the first section is its station; spot heights come last.
    EXPECT_FLOAT_EQ(d().diemtg_x[4], d().tuyen_x[1]);
    EXPECT_FLOAT_EQ(d().diemtg_y[4], d().tuyen_y[1]);
    EXPECT_FLOAT_EQ(d().diemtg_z[44], 8.0f);
    EXPECT_FLOAT_EQ(d().caodonhonhat, 8.0f);
    EXPECT_FLOAT_EQ(d().caodolonnhat, 25.5f);
    // The 50 cm interval follows from button 19011 chosen in the form.
    EXPECT_EQ(d().khoangdongmuccm, 50);
    EXPECT_EQ(d().canhtamgiacmax, 30.0f);
    EXPECT_EQ(d().datinhluoitamgiac, 1);
    EXPECT_EQ(d().veluoitamgiac, 1);
    EXPECT_EQ(d().vedongmuc, 0);

    // The stored list is the search's list over the stored points.
    std::vector<bd::DiemDiaHinh> diem;
    // Copies the document's points from index 1 into a list from index 0, in the same order, so
    // the direct search gets the same input as the command.
    for (int i = 1; i <= d().sodiemtamgiac; ++i) diem.push_back({d().diemtg_x[i], d().diemtg_y[i], d().diemtg_z[i]});
    std::vector<bd::DiemTuyen> tuyen;
    for (int s = 1; s <= d().sotracngang; ++s) tuyen.push_back({d().tuyen_x[s], d().tuyen_y[s]});
    const auto luoi = bd::bolotamgiacvetcan(diem, tuyen, 30.0f);
    ASSERT_EQ(d().sotamgiac, static_cast<int>(luoi.ds.size()));
    // Keeps the comparison below from passing on an empty or nearly empty mesh.
    ASSERT_GT(d().sotamgiac, 20);
    for (int i = 1; i <= d().sotamgiac; ++i) {
        // A triangle is nine numbers, x, y, z for each corner in turn. Entries 0, 5 and 7 are
        // therefore x of corner 1, z of corner 2 and y of corner 3, which samples every corner and
        // every axis.
        const auto& t = luoi.ds[static_cast<size_t>(i - 1)];
        EXPECT_EQ(d().tg_x1[i], t[0]);
        EXPECT_EQ(d().tg_z2[i], t[5]);
        EXPECT_EQ(d().tg_y3[i], t[7]);
    }

    // Cancel: points and extremes again, triangles kept, still marked.
    const int sotg = d().sotamgiac;
    // Without spot heights a fresh collection must give 6 * 7 = 42 points and a top of 20.5, the
    // centre of the sixth section. Clearing the modified flag next shows that the cancelled run
    // sets it again.
    d().sodiemcaodobd = 0;
    d().setModifiedFlag(false);
    backend.answerDialog([](DialogDriver& drv) { drv.cancel(); }, 175);
    ASSERT_TRUE(app->dispatch(33203));
    EXPECT_EQ(d().sodiemtamgiac, 42);
    EXPECT_FLOAT_EQ(d().caodolonnhat, 20.5f);
    EXPECT_EQ(d().sotamgiac, sotg);
    EXPECT_TRUE(d().isModified());
}

TEST_F(TerrainCommands, ShortSideGivesNoTriangle) {
    matCat(3);
    // Neighbouring points are at least 5 m apart, so a longest side of 1 m rules out every
    // triangle. The run still counts as done and shows no message.
    form("1");
    ASSERT_TRUE(app->dispatch(33203));
    EXPECT_EQ(d().sotamgiac, 0);
    EXPECT_EQ(d().datinhluoitamgiac, 1);
    EXPECT_TRUE(backend.messages().empty());
}

TEST_F(TerrainCommands, TooManyPointsAreRefusedWithOneNotice) {
    // 13 sections of 981 rows would give 12753 points, the rows beyond 98 are
    // never read; 130 sections of 98 rows give 12740.
    for (int i = 0; i < 130; ++i) {
        const int k = lvtest::themMatCat(d(), static_cast<float>(i));
        Str rows;
        for (int r = 0; r < 100; ++r) rows += lv::format("%d \t%d\r\n", r - 50, r);
        d().tunhien[k] = rows;
    }
    // The spot height comes after the section points, which already fill the list, so its 500 must
    // not reach the highest level checked at the end.
    d().sodiemcaodobd = 1;
    d().cdbd_caodo[1] = 500.0f;
    backend.answerMessage(IdOk);
    // Cancelling keeps the triangle search from running over the full list; the point count and
    // extremes are set regardless.
    backend.answerDialog([](DialogDriver& drv) { drv.cancel(); }, 175);
    ASSERT_TRUE(app->dispatch(33203));
    EXPECT_EQ(d().sodiemtamgiac, bd::kToiDaDiemTamGiac);
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(u8(backend.messages()[0]),
              std::string(kQuaLon) + " Số điểm cao độ vượt quá giới hạng >12510 điểm.\nCảm ơn.");
    EXPECT_LT(d().caodolonnhat, 500.0f);
}

TEST_F(TerrainCommands, ContoursNeedTheMeshFirst) {
    d().setModifiedFlag(false);
    backend.answerMessage(IdOk);
    ASSERT_TRUE(app->dispatch(33178));
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(u8(backend.messages()[0]),
              "Tính toán bố trí lưới tam giác trước khi \"Tính đường toán đường đồng mức\".\nCảm ơn.");
    // The refusal does not hold back the display switch: contours are turned on, the mesh off, and
    // the document is marked as modified.
    EXPECT_EQ(d().vedongmuc, 1);
    EXPECT_EQ(d().veluoitamgiac, 0);
    EXPECT_TRUE(d().isModified());
}

TEST_F(TerrainCommands, ContourFilesOfTwoTriangles) {
    auto& doc = d();
    // Setting the flag and triangles by hand replaces a mesh run, so the expected files depend on
    // known corners alone.
    doc.datinhluoitamgiac = 1;
    doc.sotamgiac = 2;
    // The two triangles share the edge from (10, 0) to (0, 10) and form a 10 by 10 square, with
    // the shared corners at the same heights in both.
    const float t[2][9] = {{0, 0, 10.3f, 10, 0, 12.0f, 0, 10, 11.0f}, {10, 0, 12.0f, 10, 10, 13.0f, 0, 10, 11.0f}};
    for (size_t i = 1; i <= 2; ++i) {
        const float* v = t[i - 1];
        doc.tg_x1[i] = v[0], doc.tg_y1[i] = v[1], doc.tg_z1[i] = v[2];
        doc.tg_x2[i] = v[3], doc.tg_y2[i] = v[4], doc.tg_z2[i] = v[5];
        doc.tg_x3[i] = v[6], doc.tg_y3[i] = v[7], doc.tg_z3[i] = v[8];
    }
    doc.caodonhonhat = 10.3f;
    doc.caodolonnhat = 13.0f;
    doc.khoangdongmuccm = 100;
    // Ctrl+T, 1 m: levels 9 (below the mesh) to 12.
    backend.answerDialog([](DialogDriver& drv) { drv.ok(); }, 175);
    // Goes through the key handling instead of dispatch, so the path from accelerator to command
    // is covered too.
    ASSERT_TRUE(app->keyDown(*parseKeyChord(Str("Ctrl+T"))));
    ASSERT_FALSE(backend.events().empty());
    EXPECT_EQ(backend.events().back().kind, HeadlessBackend::Event::Kind::Modeless);
    EXPECT_EQ(backend.events().back().dialogId, 19009);
    EXPECT_EQ(doc.vedongmuc, 1);
    EXPECT_EQ(doc.veluoitamgiac, 0);
    // Level 11 crosses the first triangle from corner 2 (the last case that
    // applies) and touches the second at corner 3; level 12 touches the first
    // at corner 2 and crosses the second from corner 2.
    EXPECT_EQ(docTep("dongmuc.txt"), "DONGMUC\t11.000\t4.117646217\t0.000000000\t0.000000000\t10.000000000\r\n"
                                     "DONGMUC\t11.000\t0.000000000\t10.000000000\t0.000000000\t10.000000000\r\n"
                                     "DONGMUC\t12.000\t10.000000000\t0.000000000\t10.000000000\t0.000000000\r\n"
                                     "DONGMUC\t12.000\t10.000000000\t0.000000000\t5.000000000\t10.000000000\r\n");
    // Here the segments of a level are joined into one run of points after a MOI line: the first
    // segment gives both ends, the next only its far end. A segment that merely touches a corner
    // has equal ends, hence the repeated points. The 5.000000 is level 12 halfway between heights
    // 13 and 11 on the second triangle's top edge.
    EXPECT_EQ(docTep("vedongmuc.txt"), "MOI\t11.000\r\n"
                                       "DONGMUC\t11.000\t4.117646\t0.000000\r\n"
                                       "DONGMUC\t11.000\t0.000000\t10.000000\r\n"
                                       "DONGMUC\t11.000\t0.000000\t10.000000\r\n"
                                       "MOI\t12.000\r\n"
                                       "DONGMUC\t12.000\t10.000000\t0.000000\r\n"
                                       "DONGMUC\t12.000\t10.000000\t0.000000\r\n"
                                       "DONGMUC\t12.000\t5.000000\t10.000000\r\n");
}

TEST_F(TerrainCommands, StartLevelsAndJoinTolerance) {
    const struct {
        float c, z0;
    } cases[] = {{1.0f, 9.0f}, {0.5f, 9.0f}, {0.1f, 9.0f}, {2.0f, 8.0f}, {5.0f, 5.0f}, {0.2f, 9.0f}};
    // For a lowest height of 10.3, the 1, 2 and 5 m intervals start one interval below 10, at 9, 8
    // and 5; the intervals under 1 m start at 9 as well.
    for (const auto& c : cases) EXPECT_EQ(bd::mucdongmucdautien(10.3f, c.c), c.z0) << c.c;
    // An interval of 3 m gets no rounding: the lowest height itself comes back.
    EXPECT_EQ(bd::mucdongmucdautien(10.3f, 3.0f), 10.3f);
    // No endless search far beyond the whole numbers of single precision.
    EXPECT_TRUE(std::isfinite(bd::mucdongmucdautien(1.0e9f + 64.0f, 5.0f)));
    EXPECT_TRUE(std::isnan(bd::mucdongmucdautien(std::nanf(""), 2.0f)));
}

TEST_F(TerrainCommands, EndlessLevelRangeStopsWithANotice) {
    auto& doc = d();
    doc.datinhluoitamgiac = 1;
    doc.sotamgiac = 1;
    doc.tg_x2[1] = 10, doc.tg_y3[1] = 10, doc.tg_z3[1] = 1;
    // Near 100000000, neighbouring single precision values are 8 apart, so adding 1 would leave
    // such a level unchanged. The command has to end by its own limit with a notice, not by
    // reaching the top.
    backend.answerDialog(
        [](DialogDriver& drv) { drv.type(19015, Str("-100000000")).type(19016, Str("100000000")).ok(); }, 175);
    backend.answerMessage(IdOk);
    ASSERT_TRUE(app->dispatch(33178));
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(u8(backend.messages()[0]), std::string(kQuaLon) + "Số mức đường đồng mức vượt quá giới hạng.\nCảm ơn.");
    EXPECT_EQ(doc.vedongmuc, 1);
}

TEST_F(TerrainCommands, PlanSheetDrawsTrianglesThenContours) {
    matCat(5);
    d().chedotracngang = 0;
    d().chedobinhdo = 1;
    form("30");
    ASSERT_TRUE(app->dispatch(33203));
    ASSERT_GT(d().sotamgiac, 0);
    // Each call draws the sheet anew on an empty recording, so two counts differ only by what was
    // changed in the document in between.
    auto lines = [&] {
        lv::gdi::RecordingDC dc({960, 720});
        lumvira::VeBinhDo(dc, d(), nullptr).ve();
        return std::count_if(dc.ops().begin(), dc.ops().end(),
                             [](const lv::gdi::DrawOp& o) { return o.kind == lv::gdi::DrawOp::Kind::Line; });
    };
    const auto voiTamGiac = lines();
    d().veluoitamgiac = 0;
    // Each triangle is drawn as three lines of its own, so an edge shared by two triangles counts
    // twice.
    EXPECT_EQ(lines(), voiTamGiac - 3 * d().sotamgiac);
    form("30");
    ASSERT_TRUE(app->dispatch(33178));
    const std::string doan = docTep("dongmuc.txt");
    // Every segment is one line of the file, so the newline count equals the number of segments.
    const auto soDoan = std::count(doan.begin(), doan.end(), '\n');
    ASSERT_GT(soDoan, 10);
    d().vedongmuc = 1;
    const auto voiDongMuc = lines();
    d().vedongmuc = 0;
    // Only the contour flag differs between the two counts, so the drop must be exactly one drawn
    // line per segment in the file.
    EXPECT_EQ(lines(), voiDongMuc - soDoan);
}

} // namespace
