// The 3D model in the test process: the corridor's surfaces between the
// stations, the 3D station labels, the natural level of the curve labels,
// the materials, hoc and the surface commands h1 to h4.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "../binhdo/nenbinhdo.h"
#include "cad/dictionary.h"
#include "cad/material.h"
#include "cad/mesh.h"
#include "cad/surface.h"
#include "htbinhdothongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "mohinh3d/mohinh3d.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

double khoangCach(Point3d a, Point3d b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The distance from p to the polyline through the points.
double toiDuong(const std::vector<Point3d>& row, Point3d p) {
    // The start value survives when the row has fewer than two points, so such a row can never win
    // a minimum taken over several rows.
    double best = 1e300;
    for (std::size_t j = 0; j + 1 < row.size(); ++j) {
        const Point3d a = row[j], b = row[j + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z, l2 = dx * dx + dy * dy + dz * dz;
        // The foot of the perpendicular is clamped to the segment. For a = (0,0,0), b = (10,0,0)
        // and p = (13,4,0) the raw value 1.3 becomes 1, and the distance is 5, measured from b. A
        // segment of zero length uses its start point and avoids dividing by zero.
        const double t =
            l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, khoangCach(p, {a.x + t * dx, a.y + t * dy, a.z + t * dz}));
    }
    return best;
}

class MoHinh3D : public NenBinhDo {
protected:
    // A position line across +X at x (first vertex on the right, below), for station text "0+m".
    ObjectId vach(double x, const char* lytrinh) {
        // The vertex order carries the side: the line points along +Y from its first vertex, so
        // right offsets come out at negative y in the tests below.
        auto p = std::make_unique<Polyline>();
        p->addVertexAt(0, {x, -1});
        p->addVertexAt(1, {x, 1});
        EXPECT_EQ(p->setLayer(lop(kLopViTriCatNgang3d)), lv::cad::Status::Ok);
        layCDocData().ghixdatatracngang(p.get(), lv::format("%g", x), Str("0"), Str(lytrinh), 1, Str("C"));
        return htbinhdothongso::veraEntity(std::move(p));
    }
    // Works on the position lines already in the drawing, so vach has to be called first. The
    // scale alone varies between tests; the four layers are the ones the lines and labels are then
    // looked up on.
    void hanhLang(float tyle = 1000) {
        htbinhdothongso().apCDTNghitencocghichuvacacduongnoi_3d(tyle, lop(kLopViTriCatNgang3d), lop(kLopDuongGhiChu3d),
                                                                lop(kLopGhiChuTenCoc3d), lop(kLopGhiChuLyTrinh3d));
    }
    // Two stations at 0 and 20 with natural ground rows as given, lines at x = 0 and 20.
    void haiCoc(const char* tuNhien) {
        themCoc(0, "C1");
        themCoc(20, "C2");
        // The station tables are filled from index 1, in step with the two themCoc calls above.
        for (int k = 1; k <= 2; ++k) layCDocData().tunhien[static_cast<std::size_t>(k)] = Str(tuNhien);
        vach(0, "0+0");
        vach(20, "0+20");
    }
    // Tests take back() of this list as the surface drawn last.
    std::vector<Surface*> matTren(int slot) { return sua<Surface>(lop(slot)); }
};

TEST_F(MoHinh3D, ExistingGroundIsPlacedByOffsetSideAndScale) {
    haiCoc("-5 \t100\r\n0 \t101\r\n5 \t102\r\n");
    layCData().ve3dhientrang = 1;
    layCData().ve3dthietke = 0;
    struct Case {
        float tyle;
        // 5 m times 1000 / tyle: 5 units at 1:1000 and 10 units at 1:500.
        double d; // drawing units of 5 m
    } cases[] = {{1000, 5}, {500, 10}};
    for (const Case& c : cases) {
        // The drawing is not reset between the scales, so the second run adds its surface to the
        // first one's. Counting before the run keeps the check to exactly one new surface.
        const std::size_t truoc = matTren(82).size();
        hanhLang(c.tyle);
        const auto mat = matTren(82);
        ASSERT_EQ(mat.size(), truoc + 1) << c.tyle;
        // The first input is the section at the first station, its points running from the left
        // offset -5 to the right offset 5.
        const auto& dau = mat.back()->inputs()[0];
        ASSERT_EQ(dau.size(), 3u);
        // 5 m right goes towards the first vertex (y < 0), 5 m left away from it; z as typed.
        EXPECT_LT(khoangCach(dau[2], {0, -c.d, 102}), 1e-9) << c.tyle;
        EXPECT_LT(khoangCach(dau[0], {0, c.d, 100}), 1e-9) << c.tyle;
        EXPECT_LT(khoangCach(mat.back()->inputs()[1][1], {20, 0, 101}), 1e-9);
    }
    // With ve3dthietke at 0 nothing may reach the layer of the design pavement, kLopMatDuong3d.
    EXPECT_TRUE(matTren(86).empty());
    EXPECT_NE(commandLine().text().find(Str("Co 2 thanh TN")), -1);
}

TEST_F(MoHinh3D, TooFewGroundRowsOrOneLineOrNoSwitchMakeNoSurfaceButLabels) {
    struct Case {
        // Each case breaks one condition for a surface. In the first, the row "ab" cannot be read
        // as an offset and a level, which leaves two usable rows where the previous test had
        // three. The last two cases keep the three good rows, so only the switches or the missing
        // second line can be the cause.
        const char* what;
        const char* tuNhien;
        int hienTrang, thietKe;
        bool motVach;
    } cases[] = {
        {"two usable rows", "-5 \t100\r\n0 \t101\r\nab\r\n", 1, 0, false},
        {"both switches off", "-5 \t100\r\n0 \t101\r\n5 \t102\r\n", 0, 0, false},
        {"one position line", "-5 \t100\r\n0 \t101\r\n5 \t102\r\n", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is torn down and set up by hand so that each case starts from an empty
        // drawing. The calls stay paired, since the framework makes the first SetUp and the last
        // TearDown.
        TearDown();
        SetUp();
        themCoc(0, "C1");
        themCoc(20, "C2");
        for (int k = 1; k <= 2; ++k) layCDocData().tunhien[static_cast<std::size_t>(k)] = Str(c.tuNhien);
        vach(0, "0+0");
        if (!c.motVach) vach(20, "0+20");
        layCData().ve3dhientrang = c.hienTrang;
        layCData().ve3dthietke = c.thietKe;
        hanhLang();
        for (int slot = 81; slot <= 86; ++slot) EXPECT_TRUE(matTren(slot).empty()) << slot;
        // Labels follow the position lines and not the station table: in the one-line case two
        // stations are in the table but only one label is drawn.
        EXPECT_EQ(sua<Text>(lop(kLopGhiChuTenCoc3d)).size(), c.motVach ? 1u : 2u);
        EXPECT_EQ(sua<Polyline3d>(lop(kLopDuongGhiChu3d)).size(), c.motVach ? 1u : 2u);
    }
}

// The joining line, the name and the chainage of each station by the side
// rules, at the station's design elevation.
TEST_F(MoHinh3D, StationLabelsBySideRuleAtTheDesignElevation) {
    // In the three side switches 0 means chosen and -1 not chosen. Alternate is stronger than
    // right, right is stronger than left, and right is also used when nothing is chosen.
    struct Case {
        const char* what;
        int trai, phai, sole, khongKm;
        // Positive is along u, the left side. The leader starts at kctencoc1 = 40 and ends
        // kctencocdh1 = 6 farther out, at 46. On the left the name stands at that end; on the
        // right it stands 2.75 beyond it, at -48.75. The alternate rule puts station 1 on the left
        // and station 2 on the right.
        double trong[2], ngoai[2], ten[2]; // signed distances from P along u, for lines 1 and 2
        const char* nhan;
    } cases[] = {
        {"right (default)", -1, 0, -1, 0, {-40, -40}, {-46, -46}, {-48.75, -48.75}, "0+20.00"},
        {"left", 0, -1, -1, 0, {40, 40}, {46, 46}, {46, 46}, "0+20.00"},
        {"right wins over left", 0, 0, -1, 1, {-40, -40}, {-46, -46}, {-48.75, -48.75}, "+20.00"},
        {"alternate wins", 0, 0, 0, 0, {40, -40}, {46, -46}, {46, -48.75}, "0+20.00"},
        {"no rule chosen: right", -1, -1, -1, 0, {-40, -40}, {-46, -46}, {-48.75, -48.75}, "0+20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        themCoc(0, "C1");
        themCoc(20, "C2");
        CDocData& doc = layCDocData();
        doc.lytrinhm[2] = Str("20.00");
        doc.caodothietke[1] = Str("152.3");
        // The text after the number is ignored: the labels of this station are expected at 98.75.
        doc.caodothietke[2] = Str("98.75 x");
        CData& data = layCData();
        // With both switches off the run draws no surfaces, which leaves the labels to be tested
        // on their own.
        data.ve3dhientrang = data.ve3dthietke = 0;
        data.kctencoc1 = 40;
        data.kctencocdh1 = 6;
        data.caochughichudh = 1.25;
        data.tencoctrai = c.trai;
        data.tencocphai = c.phai;
        data.tencocsole = c.sole;
        data.khongghikm = c.khongKm;
        // Drawn out of order: the table is in chainage order.
        vach(20, "0+20");
        vach(0, "0+0");
        hanhLang(500); // the label distances do not follow the scale
        const auto noi = sua<Polyline3d>(lop(kLopDuongGhiChu3d));
        const auto ten = sua<Text>(lop(kLopGhiChuTenCoc3d));
        const auto lt = sua<Text>(lop(kLopGhiChuLyTrinh3d));
        ASSERT_EQ(noi.size(), 2u);
        ASSERT_EQ(ten.size(), 2u);
        ASSERT_EQ(lt.size(), 2u);
        const double x[] = {0, 20}, z[] = {152.3, 98.75};
        for (int k = 0; k < 2; ++k) {
            // u runs along +Y here.
            EXPECT_EQ(noi[k]->curve, PolylineCurve::CubicSpline);
            EXPECT_LT(khoangCach(noi[k]->vertices[0], {x[k], c.trong[k], z[k]}), 1e-9) << k;
            EXPECT_LT(khoangCach(noi[k]->vertices[1], {x[k], c.ngoai[k], z[k]}), 1e-9) << k;
            EXPECT_LT(khoangCach(ten[k]->position, {x[k], c.ten[k], z[k]}), 1e-9) << k;
            EXPECT_EQ(ten[k]->alignmentPoint, ten[k]->position);
            // The line runs at a quarter turn and the text is turned back by a quarter turn
            // written to 12 decimals. What remains is about 1e-13, so the name is level in plan
            // and the tolerance must stay above that.
            EXPECT_NEAR(ten[k]->rotation(), std::numbers::pi / 2 - 1.570796326795, 1e-12);
            // The chainage is centred on the leader: between -40 and -46 it stands at -43.
            EXPECT_LT(khoangCach(lt[k]->position, {x[k], (c.trong[k] + c.ngoai[k]) / 2, z[k]}), 1e-9) << k;
            EXPECT_EQ(lt[k]->horizontalMode, TextHorzMode::Center);
            EXPECT_EQ(lt[k]->verticalMode, TextVertMode::Bottom);
        }
        EXPECT_EQ(ten[0]->text, Str("C1"));
        EXPECT_EQ(lt[1]->text, Str(c.nhan));
    }
}

TEST_F(MoHinh3D, NaturalLevelAtAChainageFromTheProfileTable) {
    CData& d = layCData();
    d.sococtd = 4;
    // Rows are used from index 1; the leading zeros only fill index 0. Rows 2 and 3 share chainage
    // 20 with levels 102 and 50, a vertical step in the ground.
    const float ly[] = {0, 10, 20, 20, 40}, cao[] = {0, 100, 102, 50, 60};
    for (int i = 1; i <= 4; ++i) {
        d.lytrinhcoctd[static_cast<std::size_t>(i)] = ly[i];
        d.caodotntaicoc[static_cast<std::size_t>(i)] = cao[i];
    }
    // Inside a segment the level is linear: 15 lies halfway from 10 to 20, giving 101, and 30 lies
    // halfway from 20 to 40, giving 50 + 5 = 55. At 20 the segment from 10 to 20 is met first, so
    // the answer is 102 and not 50. Outside the table the answer is 1000.
    struct Case {
        double lytrinh, z;
    } cases[] = {
        {10, 100}, {15, 101},  {20, 102}, // the first segment that holds the chainage wins
        {30, 55},                         // past the segment of equal chainages
        {5, 1000}, {41, 1000},            // outside the table
    };
    for (const Case& c : cases) {
        // The value -1 is none of the expected results, so it shows up if the function returns
        // without writing z.
        double z = -1;
        caodotunhientheolytrinh(d, c.lytrinh, z);
        EXPECT_DOUBLE_EQ(z, c.z) << c.lytrinh;
    }
    // One row makes no segment, so even the chainage of that very row gives 1000.
    d.sococtd = 1;
    double z = -1;
    caodotunhientheolytrinh(d, 10, z);
    EXPECT_EQ(z, 1000);
}

// The sample project in 3D: every design point of every station lies on the
// corridor's surfaces, and the view commands are queued.
TEST_F(MoHinh3D, SampleCorridorPassesThroughTheDesignPoints) {
    // Binary mode keeps the project's bytes as they are, with no newline translation before the
    // parser sees them.
    std::ifstream in(std::string(LV_SOURCE_DIR) + "/examples/sample.lvr", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(httracngangthongso::docTepDuAn(bytes), httracngangthongso::KetQuaDocDuAn::Xong);
    // Loading the project may already have queued something, so the view commands are checked
    // relative to this count.
    const std::size_t hangDoi = host().queuedExpressions().size();
    // The answer has to be registered before the command runs, because the dialog takes it while
    // lenh is still executing. Click 19013 selects the design model.
    ui_.answerDialog([](lv::ui::DialogDriver& d) { d.click(19013).ok(); }, htbinhdothongso::IDD);
    ASSERT_EQ(lenh("3dht"), Status::Ok);
    const auto& q = host().queuedExpressions();
    ASSERT_EQ(q.size(), hangDoi + 3);
    EXPECT_EQ(q[hangDoi], Str("(command \"-VIEW\" \"_SWISO\")"));
    EXPECT_EQ(q[hangDoi + 1], Str("(command \"_VSCURRENT\" \"REALISTIC\")"));
    EXPECT_EQ(q[hangDoi + 2], Str("(command \"_3DORBIT\")"));

    std::vector<const Surface*> mat;
    // The points are searched over the surfaces of all these layers together, since a design point
    // may lie on any of them.
    for (int slot : {83, 84, 85, 86, 92})
        for (const Surface* s : matTren(slot)) mat.push_back(s);
    ASSERT_FALSE(mat.empty());
    EXPECT_TRUE(matTren(81).empty()); // the existing survey is off
    CDocData& doc = layCDocData();
    const auto vachs = binhdo::vachTheoLyTrinh(lop(kLopViTriCatNgang3d));
    ASSERT_GT(vachs.size(), 2u);
    // Drawing units per metre: 1 at 1:1000, 2 at 1:500.
    const double donVi = 1000.0 / layCData().tylebinhdo;
    int kiem = 0;
    for (const auto& v : vachs) {
        // Fills doc.ketquatracngang for this one station. Every pass overwrites it, so kq must be
        // read after this call and before the next.
        doc.tinhtoantracngang(mohinh3d::tramCuaVach(v));
        double huong = 0;
        ASSERT_TRUE(binhdo::huongVach(v.id, huong));
        const auto& kq = doc.ketquatracngang;
        for (int k = 1; k <= kq.sodiemtk; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Vertices the cleaning merges into a neighbour are not part of the curves.
            const bool gan = (k > 1 && std::abs(kq.tk_x[i] - kq.tk_x[i - 1]) * donVi < 0.03) ||
                             (k < kq.sodiemtk && std::abs(kq.tk_x[i + 1] - kq.tk_x[i]) * donVi < 0.03);
            if (gan) continue;
            // Positive offsets lie on the right, against the direction of the line, hence the
            // change of sign. An offset of 3.5 m at 1:500 becomes -7 units along huong.
            const double d = std::abs(kq.tk_x[i]) * donVi * (kq.tk_x[i] > 0 ? -1 : 1);
            const Point3d p{v.diem.x + d * std::cos(huong), v.diem.y + d * std::sin(huong), kq.tk_y[i]};
            double best = 1e300;
            for (const Surface* s : mat)
                for (const auto& row : s->rows()) best = std::min(best, toiDuong(row, p));
            EXPECT_LT(best, 0.001) << v.lytrinh.toUtf8() << " offset " << kq.tk_x[i];
            ++kiem;
        }
    }
    // Without this the test would pass even if nearly every point had been skipped as too close to
    // its neighbour.
    EXPECT_GT(kiem, 100);
}

TEST_F(MoHinh3D, CheckerMaterialsKeepAmbientAndSpecular) {
    htbinhdothongso bd;
    bd.createGenericTexture(Str("TestGeneric"));
    // The first material's id is kept here because looking the name up later finds only the second
    // one.
    const ObjectId dau = findMaterial(db(), Str("TestGeneric"));
    bd.taovatlieuchobanve();
    const ObjectId id = findMaterial(db(), Str("TestGeneric"));
    // A second material under the same name takes the entry; the first goes.
    ASSERT_NE(id, dau);
    // An erased object can still be reached by its id, which also lets the old texture be read
    // further down.
    EXPECT_TRUE(db().peek(dau)->isErased());
    const auto* m = db().peekAs<Material>(id);
    // The factor 0.5 goes with an override colour of 153 in each channel; ambient and specular
    // have to match in all three parts.
    const MaterialColor xam{MaterialColor::kOverride, 0.5, {153, 153, 153}};
    EXPECT_EQ(m->ambient, xam);
    EXPECT_EQ(m->specular, xam);
    EXPECT_EQ(m->gloss, 0.5);
    // The checker material leaves its diffuse colour at the default and carries its colours in the
    // diffuse map instead.
    EXPECT_EQ(m->diffuse, MaterialColor{});
    EXPECT_EQ(m->mode, Material::kRealistic);
    ASSERT_TRUE(m->diffuseMap.texture);
    const Variant& t = m->diffuseMap.texture->definition;
    EXPECT_EQ(t.getElem(Str("Shader"))->asString(), Str("Checker"));
    EXPECT_EQ(t.getElem(Str("Soften"))->asDouble(), 0.0);
    EXPECT_EQ(t.getElem(Str("Map1"))->getElem(Str("Color"))->asColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(t.getElem(Str("Map2"))->getElem(Str("Color"))->asColor(), (Rgb{0, 0, 255}));
    // The two materials differ in Map2, red in the first and blue in the second. This shows that
    // the second call built a new texture and did not change the first material's.
    const auto* cu = db().peekAs<Material>(dau);
    EXPECT_EQ(cu->diffuseMap.texture->definition.getElem(Str("Map2"))->getElem(Str("Color"))->asColor(),
              (Rgb{255, 0, 0}));
    // The plain material keeps its grey diffuse colour at full strength.
    const ObjectId tron = bd.createMaterial(Str("Plain"));
    EXPECT_EQ(db().peekAs<Material>(tron)->diffuse, (MaterialColor{MaterialColor::kOverride, 1.0, {153, 153, 153}}));
    EXPECT_FALSE(db().peekAs<Material>(tron)->diffuseMap.texture);
}

TEST_F(MoHinh3D, HocGivesThePickedEntityTheMaterialAndASphereMapping) {
    // The line is the only entity drawn by the test, so "last" in the second hoc can mean nothing
    // else.
    ObjectId id = htbinhdothongso::veraEntity(std::make_unique<Line>(Point3d{}, Point3d{5, 5, 0}));
    ASSERT_EQ(lenh("hoc", {"*cancel*"}), Status::Ok);
    // A cancelled pick still returns Ok, but it must end before the material is created.
    EXPECT_TRUE(findMaterial(db(), Str("TestGeneric")).isNull());
    EXPECT_EQ(commandLine().text().find(Str("Assertion")), -1);
    ASSERT_EQ(lenh("hoc", {"last"}), Status::Ok);
    const auto* e = db().peekAs<Line>(id);
    EXPECT_EQ(e->material(), Str("TestGeneric"));
    ASSERT_TRUE(e->materialMapper());
    const MaterialMapper& m = *e->materialMapper();
    EXPECT_EQ(m.projection, MaterialMapper::kSphere);
    EXPECT_EQ(m.autoTransform, MaterialMapper::kNone);
    EXPECT_EQ(m.uTiling, MaterialMapper::kTile);
    EXPECT_EQ(m.vTiling, MaterialMapper::kTile);
    EXPECT_EQ(m.transform, MaterialMapper{}.transform); // the identity
    // Map2 is red here, as createGenericTexture leaves it. A blue one would mean that hoc had gone
    // through taovatlieuchobanve.
    const auto* mat = db().peekAs<Material>(findMaterial(db(), Str("TestGeneric")));
    EXPECT_EQ(mat->diffuseMap.texture->definition.getElem(Str("Map2"))->getElem(Str("Color"))->asColor(),
              (Rgb{255, 0, 0}));
}

TEST_F(MoHinh3D, SurfaceCommandsAddTheirGeometryOnEveryRun) {
    // The second round shows that the commands add to the drawing: each count grows with lan, and
    // the newest entities stand at the end of each list.
    for (int lan = 1; lan <= 2; ++lan) {
        for (const char* c : {"h1", "h2", "h3", "h4"}) ASSERT_EQ(lenh(c), Status::Ok) << c;
        const auto meshes = sua<SubDMesh>(Str("0"));
        ASSERT_EQ(meshes.size(), static_cast<std::size_t>(lan));
        // The leading 8 is the number of corners and the indices follow, so the mesh is one face
        // with eight corners.
        EXPECT_EQ(meshes.back()->faceList(), (std::vector<int>{8, 0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(meshes.back()->colorIndex(), kColorByLayer);
        const auto mat = sua<Surface>(Str("0"));
        ASSERT_EQ(mat.size(), 5u * lan); // h2 three, h3 one, h4 one
        // Skips the surfaces of earlier rounds: in round 2 it points at index 5. It points into
        // mat, so mat must stay unchanged while it is in use.
        const Surface* const* dot = mat.data() + 5 * (lan - 1);
        // h2: radius 10 from z 0 to 5, radius 5 from 10 to 15, the blend between them.
        EXPECT_EQ(dot[0]->kind(), SurfaceKind::Extruded);
        EXPECT_EQ(dot[0]->rows().front().front(), (Point3d{10, 0, 0}));
        EXPECT_EQ(dot[0]->rows().back().front(), (Point3d{10, 0, 5}));
        EXPECT_EQ(dot[1]->rows().front().front(), (Point3d{5, 0, 10}));
        EXPECT_EQ(dot[1]->rows().back().front(), (Point3d{5, 0, 15}));
        EXPECT_EQ(dot[2]->kind(), SurfaceKind::Blend);
        EXPECT_TRUE(dot[2]->isAssociative());
        // The blend starts on the top edge of the wide cylinder, at z 5, and ends on the bottom
        // edge of the narrow one, at z 10.
        EXPECT_EQ(dot[2]->rows().front().front(), (Point3d{10, 0, 5}));
        EXPECT_EQ(dot[2]->rows().back().front(), (Point3d{5, 0, 10}));
        // h3: the blend, then its two polylines.
        EXPECT_EQ(dot[3]->kind(), SurfaceKind::Blend);
        EXPECT_EQ(dot[3]->rows().back().front(), (Point3d{7, 5, 15}));
        // h4: the loft alone, colour 2.
        EXPECT_EQ(dot[4]->kind(), SurfaceKind::Lofted);
        EXPECT_EQ(dot[4]->inputs().size(), 4u);
        EXPECT_EQ(dot[4]->colorIndex(), 2);
        for (const Surface* s : mat) EXPECT_TRUE(s->kind() == SurfaceKind::Lofted || s->colorIndex() == kColorByLayer);
        const auto duong = sua<Polyline3d>(Str("0"));
        ASSERT_EQ(duong.size(), 2u * lan);
        // Counted from the end, so the check sees this round's pair: colour 100 is drawn before
        // colour 200.
        EXPECT_EQ(duong[duong.size() - 2]->colorIndex(), 100);
        EXPECT_EQ(duong.back()->colorIndex(), 200);
        EXPECT_EQ(duong.back()->vertices.size(), 6u);
    }
    const std::string dong = commandLine().text().toUtf8();
    // h2 and h3 each print the message once in each round, which makes 2 * 2 = 4; h1 and h4 must
    // not print it.
    std::size_t n = 0;
    for (std::size_t at = dong.find("Created blended surface !"); at != std::string::npos;
         at = dong.find("Created blended surface !", at + 1))
        ++n;
    EXPECT_EQ(n, 4u);
    // Per round one mesh, five surfaces and two polylines, so 16 in all. Profile curves left
    // behind in model space would raise the total.
    EXPECT_EQ(db().modelSpaceCount(), 2 * (1 + 5 + 2));
}

TEST_F(MoHinh3D, LoftGoesOnTheLayerGivenOrNowhere) {
    // Builds a two-point section line at x. Two of them at different x can be lofted; two at the
    // same x coincide.
    auto duong = [](double x) {
        auto p = std::make_unique<Polyline3d>();
        p->vertices = {{x, 0, 0}, {x, 10, 1}};
        return p;
    };
    std::vector<std::unique_ptr<Entity>> hai;
    hai.push_back(duong(0));
    hai.push_back(duong(10));
    // The curves are handed over by move, so the list must not be used afterwards; each attempt
    // builds its own.
    htbinhdothongso().vevaxoacrossSectionCurves(std::move(hai), lop(kLopMatDuong3d));
    std::vector<std::unique_ptr<Entity>> trung;
    trung.push_back(duong(0));
    trung.push_back(duong(0));
    htbinhdothongso().vevaxoacrossSectionCurves(std::move(trung), lop(kLopMatDuong3d));
    std::vector<std::unique_ptr<Entity>> mot;
    mot.push_back(duong(0));
    htbinhdothongso().vevaxoacrossSectionCurves(std::move(mot), lop(kLopMatDuong3d));
    EXPECT_EQ(matTren(86).size(), 1u);
    // Only the first call draws anything. The total covers every layer, so the coincident pair and
    // the single curve leave neither a surface nor their own lines, and the good loft does not
    // leave its two section lines either.
    EXPECT_EQ(db().modelSpaceCount(), 1);
}

} // namespace
