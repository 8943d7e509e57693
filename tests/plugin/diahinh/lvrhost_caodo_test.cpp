// Contour-line definitions and spot heights from a host script: dndm on a
// lightweight polyline, an old 2D polyline and a LINE picked together; the
// existing-pavement kind; nt with three and with two fields, and rows that are
// not numbers; bcd twice; xcd.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

using namespace lv::cad;
using lv::Str;

namespace {

// Runs one scripted host session on a drawing built in memory, then checks the session's printed
// text and the two drawings it saved. The input is written as DXF, the script picks entities and
// answers dialogs, and each saved drawing is audited before it is read back. The helper collects
// the unerased entities of one class on one layer in model-space order, and the checks by index
// rely on that order. The first saved drawing holds the contour lines, spot heights and labels;
// the second is saved after xcd and shows what that command removes and what it leaves.
template <class T>
std::vector<const T*> tren(const Database& db, const char* layer) {
    std::vector<const T*> ra;
    for (ObjectId id : db.modelSpace())
        if (auto* e = db.peekAs<T>(id); e && !e->isErased() && e->layer() == Str(layer)) ra.push_back(e);
    return ra;
}

TEST(CaoDoLvrhost, DefinitionsAndSpotHeights) {
    const auto dir = lvtest::processTempDir() / "lv_dndm";
    std::filesystem::create_directories(dir);
    const auto vao = dir / "vao.dxf", mot = dir / "mot.dxf", hai = dir / "hai.dxf";
    {
        Database db;
        // Through the pick box at (5, 5): a lightweight polyline, a closed 2D
        // polyline with an arc and a LINE. Another polyline at (100, 0).
        auto lw = std::make_unique<Polyline>();
        lw->addVertexAt(0, Point2d{0, 5});
        lw->addVertexAt(1, Point2d{10, 5});
        EXPECT_EQ(db.appendEntity(std::move(lw)), lv::cad::Status::Ok);
        auto cu = std::make_unique<Polyline2d>();
        // The 0.5 bulge makes the first segment an arc, so the later check for zero bulges has
        // something to prove.
        cu->vertices = {{{5, 5, 0}, 0.5}, {{20, 5, 0}, 0}, {{20, 20, 0}, 0}};
        cu->closed = true;
        EXPECT_EQ(db.appendEntity(std::move(cu)), lv::cad::Status::Ok);
        auto line = std::make_unique<Line>();
        line->start = Point3d{5, 0, 0};
        line->end = Point3d{5, 10, 0};
        EXPECT_EQ(db.appendEntity(std::move(line)), lv::cad::Status::Ok);
        auto mep = std::make_unique<Polyline>();
        mep->addVertexAt(0, Point2d{100, 0});
        mep->addVertexAt(1, Point2d{110, 0});
        // A height other than 0, so the 0.0 expected later can't simply be the value the polyline
        // came in with.
        mep->elevation = 7;
        EXPECT_EQ(db.appendEntity(std::move(mep)), lv::cad::Status::Ok);
        ASSERT_EQ(writeDxf(db, Str(vao.string().c_str())), Status::Ok);
    }
    // Commands run in the order written, each followed by its answers. The two @ok after the pick
    // at 5,5 close the two refusal boxes, and each refused nt row needs one @ok of its own. The
    // first SAVEAS must come before xcd, or the spot heights would be gone from both files. Of the
    // refused rows, 1e999 is too large for a double and "1 2 3 4" has one field too many.
    const std::string chay = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\n"
                                                 "dndm\n@dialog 104 type 111 125.5 ok\n5,5\n@ok\n@ok\n"
                                                 "dndm\n@dialog 104 type 111 99 click 112 ok\n105,0\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"1000.5 2000.25 12.3456\" ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"1010.5 2000.25\" ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"6 6 abc\" ok\n@ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"7 7 1e999\" ok\n@ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"9 9 nan\" ok\n@ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"x y z\" ok\n@ok\n"
                                                 "nt\n3,3\n@dialog 133 type 1023 \"1 2 3 4\" ok\n@ok\n"
                                                 "bcd\nbcd\nSAVEAS " +
                                                     mot.string() + "\nxcd\nSAVEAS " + hai.string() + "\n",
                                                 vao.string());
    for (const auto& p : {mot, hai}) {
        const auto kiem = lvtest::auditDxf(p.string());
        ASSERT_TRUE(kiem.ran) << kiem.output;
        EXPECT_TRUE(kiem.clean) << kiem.output;
    }
    // One box and line for the 2D polyline, one for the LINE; none for the polyline.
    int hop = 0;
    // The search resumes one byte past the last hit, so each message is counted once and the loop
    // ends at npos.
    for (std::size_t at = chay.find("[Message] Bạn chọn không phải là LWpolyline"); at != std::string::npos;
         at = chay.find("[Message] Bạn chọn không phải là LWpolyline", at + 1))
        ++hop;
    EXPECT_EQ(hop, 2) << chay;
    // Rows that are not numbers are refused, each by name, and make no spot height.
    for (const char* hang : {"6 6 abc", "7 7 1e999", "9 9 nan", "x y z", "1 2 3 4"})
        EXPECT_NE(chay.find(std::string("[Message] Dòng \"") + hang +
                            "\" không phải là các số: tọa độ X, tọa độ Y và cao độ.\nĐiểm cao độ không được tạo."),
                  std::string::npos)
            << hang << chay;
    auto db = readDxf(Str(mot.string().c_str()));
    ASSERT_TRUE(db) << chay;
    const auto dm = tren<Polyline>(*db, "DM");
    // Fatal on a mismatch, because dm[0] and dm[1] are read below.
    ASSERT_EQ(dm.size(), 2u) << chay;
    for (const Polyline* p : dm) EXPECT_EQ(p->elevation, 125.5);
    EXPECT_EQ(dm[0]->numVerts(), 2);
    EXPECT_EQ(dm[1]->numVerts(), 3) << "the 2D polyline's vertices";
    EXPECT_TRUE(dm[1]->closed);
    for (int i = 0; i < 3; ++i) {
        // Starts at 1 so that a call leaving b untouched fails the zero check.
        double b = 1;
        EXPECT_EQ(dm[1]->getBulgeAt(i, b), Status::Ok);
        EXPECT_EQ(b, 0) << i;
    }
    int polyline2d = 0, line = 0;
    for (ObjectId id : db->modelSpace()) {
        if (auto* e = db->peekAs<Polyline2d>(id); e && !e->isErased()) ++polyline2d;
        if (auto* e = db->peekAs<Line>(id); e && !e->isErased() && e->layer() == Str("0")) ++line;
    }
    EXPECT_EQ(polyline2d, 0);
    EXPECT_EQ(line, 1) << "the LINE is left as it was";
    const auto mep = tren<Polyline>(*db, "LVRDHMATDUONGHH1");
    ASSERT_EQ(mep.size(), 1u);
    // Drawn at 7 with 99 typed in the box, yet 0 is expected.
    EXPECT_EQ(mep[0]->elevation, 0.0) << "whatever the elevation box holds";

    const auto diem = tren<PointEntity>(*db, "LVRDHCDCAOTRINH1");
    ASSERT_EQ(diem.size(), 2u);
    EXPECT_EQ(diem[0]->position, (Point3d{1000.5, 2000.25, 12.3456}));
    // The row with two fields gives X and Y only, and the height becomes 0.
    EXPECT_EQ(diem[1]->position, (Point3d{1010.5, 2000.25, 0}));
    const auto nhan = tren<Text>(*db, "LVRDHCDCTRINHTEXT1");
    ASSERT_EQ(nhan.size(), 2u) << "bcd twice: one label per spot height";
    // 12.3456 is shown to two decimals as 12.35, while the label itself lies at height 0.
    EXPECT_EQ(nhan[0]->text, Str("12.35"));
    EXPECT_EQ(nhan[0]->alignmentPoint, (Point3d{1000.5, 2000.25, 0}));
    EXPECT_EQ(nhan[1]->text, Str("0.00"));

    // The vectors above point into the first database, so they must not be used once db is
    // replaced.
    db = readDxf(Str(hai.string().c_str()));
    ASSERT_TRUE(db);
    EXPECT_TRUE(tren<PointEntity>(*db, "LVRDHCDCAOTRINH1").empty());
    EXPECT_TRUE(tren<Text>(*db, "LVRDHCDCTRINHTEXT1").empty());
    EXPECT_EQ(tren<Polyline>(*db, "DM").size(), 2u) << "xcd leaves the contour lines";
    EXPECT_EQ(tren<Polyline>(*db, "LVRDHMATDUONGHH1").size(), 1u);
}

} // namespace
