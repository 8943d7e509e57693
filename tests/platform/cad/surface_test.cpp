// Meshes, surfaces and materials: built in the host, written to the drawing
// file, read back the same, and read by an independent reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/material.h"
#include "cad/mesh.h"
#include "cad/surface.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

// Straight-line distance in drawing units. Where one point is the origin and the other lies in the
// plane z = 0, it is the radius, as the extrusion test uses it.
double distance(Point3d a, Point3d b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The distance from p to the nearest point of the row's polyline.
double toRow(const std::vector<Point3d>& row, Point3d p) {
    // The start value stays when the row has fewer than two points, so an empty row comes out as
    // hugely far away and fails a caller's "less than" check instead of passing it.
    double best = 1e300;
    for (std::size_t j = 0; j + 1 < row.size(); ++j) {
        const Point3d a = row[j], b = row[j + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const double l2 = dx * dx + dy * dy + dz * dz;
        // The place of p's foot along the segment, as a fraction of its length. Two equal
        // neighbouring points give l2 = 0; t = 0 then measures to the point itself and avoids
        // dividing by zero.
        double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / l2 : 0;
        // Keeps the foot on the segment. For a segment from x = 0 to x = 10 and p at x = 12, t is
        // 1.2 and is cut to 1, giving a distance of 2; without the cut the endless line would give
        // 0.
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, distance(p, {a.x + t * dx, a.y + t * dy, a.z + t * dz}));
    }
    return best;
}

std::unique_ptr<Polyline3d> poly3d(std::vector<Point3d> pts) {
    auto p = std::make_unique<Polyline3d>();
    p->vertices = std::move(pts);
    return p;
}

// Gives a path in this process's own temporary directory. Only the directory is made, and calling
// again when it exists does no harm; each test passes a different file name so that none
// overwrites another's drawing.
std::filesystem::path scratch(const char* name) {
    const auto dir = lvtest::processTempDir() / "cad_surface";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Writes db and reads it into a second database, so that comparisons are made with what the file
// holds. The checks are EXPECT because gtest's ASSERT needs a function returning void; callers
// must therefore test the returned pointer before using it.
std::unique_ptr<Database> saveAndRead(const Database& db, const std::filesystem::path& path) {
    EXPECT_EQ(writeDxf(db, Str(path.string())), Status::Ok);
    Status st;
    Str msg;
    auto back = readDxf(Str(path.string()), &st, &msg);
    EXPECT_EQ(st, Status::Ok) << msg.toUtf8();
    return back;
}

// Collects the model space entities of type T, in model space order, which is what lets tests
// index the result. Entities of other types are passed over. The pointers belong to db and must
// not be used after it is gone.
template <class T>
std::vector<const T*> allOf(const Database& db) {
    std::vector<const T*> out;
    for (ObjectId id : db.modelSpace())
        if (auto* e = db.peekAs<T>(id)) out.push_back(e);
    return out;
}

// The two rows differ in point count (4 and 5) and run in opposite directions: y goes from 5 up to
// 20 here and from 20 down to 0 in kRowB. A loft between them has to cope with both.
const std::vector<Point3d> kRowA{{10, 5, 5}, {10, 10, 1}, {10, 15, 7}, {10, 20, 2}};
const std::vector<Point3d> kRowB{{20, 20, 2}, {20, 15, 4}, {20, 10, 2}, {20, 5, 4}, {20, 0, 4}};

TEST(CadMesh, FaceListsAreCheckedAgainstTheVertices) {
    // Eight points at their default position, so the valid indices are 0 to 7. Lists over them are
    // still expected to be accepted, so the outcome turns on counts and indices, not on where the
    // points lie.
    const std::vector<Point3d> v(8);
    // A face list is a run of faces, each a count followed by that many vertex indices. {3, 0, 1,
    // 2, 4, 4, 5, 6, 7} is thus a triangle on 0, 1, 2 and then a quad on 4, 5, 6, 7.
    struct Case {
        std::vector<int> faces;
        int level;
        Status want;
    } cases[] = {
        {{8, 0, 1, 2, 3, 4, 5, 6, 7}, 0, Status::Ok},
        {{3, 0, 1, 2, 4, 4, 5, 6, 7}, 2, Status::Ok},
        {{}, 0, Status::Ok},
        {{8, 0, 1, 2, 3, 4, 5, 6}, 0, Status::InvalidInput}, // one index short
        {{3, 0, 1, 8}, 0, Status::InvalidInput},             // no vertex 8
        {{2, 0, 1}, 0, Status::InvalidInput},                // a face of two vertices
        {{3, 0, 1, 2}, -1, Status::InvalidInput},
    };
    for (const Case& c : cases) {
        SubDMesh m;
        EXPECT_EQ(m.setSubDMesh(v, c.faces, c.level), c.want) << c.faces.size();
        if (c.want != Status::Ok) {
            // A refused call must leave the new mesh empty, not holding the vertices without their
            // faces.
            EXPECT_TRUE(m.vertices().empty());
        }
    }
}

TEST(CadMesh, AMeshIsWrittenAsMeshAndReadBack) {
    Database db;
    auto m = std::make_unique<SubDMesh>();
    std::vector<Point3d> v = kRowA;
    // Adds four points to the four of kRowA, making the eight that the single face below refers to
    // as 0 to 7.
    v.insert(v.end(), {{20, 20, 2}, {20, 15, 4}, {20, 10, 2}, {20, 5, 4}});
    const std::vector<int> faces{8, 0, 1, 2, 3, 4, 5, 6, 7};
    ASSERT_EQ(m->setSubDMesh(v, faces, 0), Status::Ok);
    ASSERT_EQ(db.appendEntity(std::move(m)), Status::Ok);
    const auto path = scratch("mesh.dxf");
    auto back = saveAndRead(db, path);
    ASSERT_TRUE(back);
    const auto meshes = allOf<SubDMesh>(*back);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->vertices(), v);
    EXPECT_EQ(meshes[0]->faceList(), faces);
    EXPECT_EQ(meshes[0]->numFaces(), 1);
    // The audit has two results: ran tells whether the reader could be run at all, clean whether
    // it accepted the file. Stopping on the first keeps a missing tool from looking like a bad
    // drawing.
    const auto audit = lvtest::auditDxf(path.string());
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    // The Python reader lists a face as its indices alone, so the leading 8 of the face list is
    // not in the expected text.
    const std::string out = lvtest::runPython("import sys, ezdxf\n"
                                              "m = ezdxf.readfile(sys.argv[1]).modelspace().query('MESH')[0]\n"
                                              "print('MESH', len(m.vertices), [list(f) for f in m.faces])\n",
                                              path.string());
    EXPECT_NE(out.find("MESH 8 [[0, 1, 2, 3, 4, 5, 6, 7]]"), std::string::npos) << out;
}

TEST(CadSurface, ALoftPassesThroughEveryVertexOfItsSections) {
    // The sections are handed to createLofted as raw pointers, so these owners have to outlive the
    // call; c is also read again below for its vertices.
    auto a = poly3d(kRowA), b = poly3d(kRowB);
    auto c = poly3d({{30, 20, 2}, {30, 15, 4}, {30, 10, 2}, {30, 5, 4}});
    std::unique_ptr<Surface> s;
    ASSERT_EQ(Surface::createLofted({a.get(), b.get(), c.get()}, s), Status::Ok);
    ASSERT_EQ(s->rows().size(), 3u);
    const std::vector<Point3d>* sections[] = {&kRowA, &kRowB, &c->vertices};
    for (std::size_t k = 0; k < 3; ++k) {
        // Every row needs the same number of points although the sections have 4, 5 and 4, so that
        // points can be matched from row to row.
        EXPECT_EQ(s->rows()[k].size(), s->rows()[0].size());
        EXPECT_EQ(s->rows()[k].front(), sections[k]->front());
        EXPECT_EQ(s->rows()[k].back(), sections[k]->back());
        // A section's inner vertices need only lie on the row's polyline, since the row may divide
        // it at other places. The ends, checked above, must match exactly and in the section's own
        // direction.
        for (const Point3d& p : *sections[k]) EXPECT_LT(toRow(s->rows()[k], p), 1e-9);
    }
    std::vector<SubentId> edges;
    ASSERT_EQ(s->getAllSubentities(SubentType::Edge, edges), Status::Ok);
    // Two end sections and two sides. The middle section is not an edge, or there would be five.
    EXPECT_EQ(edges.size(), 4u);
}

TEST(CadSurface, DegenerateInputsMakeNoSurface) {
    auto a = poly3d(kRowA), same = poly3d(kRowA), dot = poly3d({{1, 1, 1}, {1, 1, 1}});
    PointEntity notACurve;
    struct Case {
        const char* what;
        std::vector<const Entity*> sections;
    } cases[] = {
        {"none", {}},
        {"one section", {a.get()}},
        {"coincident sections", {a.get(), same.get()}},
        {"a section of no length", {a.get(), dot.get()}},
        {"a point", {a.get(), &notACurve}},
        {"a null entity", {a.get(), nullptr}},
    };
    for (const Case& c : cases) {
        // A fresh pointer for each case, so that the check for null shows that the refused call
        // itself made nothing.
        std::unique_ptr<Surface> s;
        EXPECT_EQ(Surface::createLofted(c.sections, s), Status::InvalidInput) << c.what;
        EXPECT_FALSE(s) << c.what;
    }
    Database db;
    ObjectId id;
    EXPECT_EQ(Surface::createBlend(db, LoftProfile(*a), LoftProfile(*same), true, id), Status::InvalidInput);
    // The second profile names an edge but has a null object id, so there is no surface to take
    // the edge from.
    EXPECT_EQ(
        Surface::createBlend(db, LoftProfile(*a), LoftProfile(FullSubentPath{{}, {SubentType::Edge, 0}}), true, id),
        Status::InvalidInput);
    // createBlend appends its result to the database itself, so a refusal must also leave the
    // model space and the caller's id untouched.
    EXPECT_EQ(db.modelSpaceCount(), 0);
    EXPECT_TRUE(id.isNull());
}

// Two extrusions of circles joined by a blend from the top of the wide one to
// the bottom of the narrow one, leaving and entering along them.
TEST(CadSurface, ExtrusionsJoinedByABlendBetweenTheirEdges) {
    Database db;
    Circle low, high;
    // The lower wall has radius 10 and runs from z = 0 to 5, the upper has radius 5 and runs from
    // z = 10 to 15. That leaves a gap from 5 to 10 for the blend.
    low.radius = 10;
    high.center = {0, 0, 10};
    high.radius = 5;
    std::unique_ptr<Surface> s1, s2;
    ASSERT_EQ(Surface::createExtruded(low, {0, 0, 5}, s1), Status::Ok);
    ASSERT_EQ(Surface::createExtruded(high, {0, 0, 5}, s2), Status::Ok);
    ObjectId id1, id2, blend;
    ASSERT_EQ(db.appendEntity(std::move(s1), &id1), Status::Ok);
    ASSERT_EQ(db.appendEntity(std::move(s2), &id2), Status::Ok);
    const auto* lower = db.peekAs<Surface>(id1);
    std::vector<SubentId> edges;
    EXPECT_EQ(lower->getAllSubentities(SubentType::Edge, edges), lv::cad::Status::Ok);
    ASSERT_EQ(edges.size(), 2u); // a closed profile has no sides
    std::vector<Point3d> pts;
    Point3d out;
    // Edge 0 is the end the extrusion reaches (z = 5) and edge 1 the profile it started from (z =
    // 0). The third argument receives the direction that leads out of the surface across that
    // edge, here straight up.
    ASSERT_EQ(lower->edgeCurve(edges[0], pts, out), Status::Ok);
    EXPECT_EQ(pts.front().z, 5);
    EXPECT_EQ(out, (Point3d{0, 0, 1}));
    ASSERT_EQ(lower->edgeCurve(edges[1], pts, out), Status::Ok);
    EXPECT_EQ(pts.front().z, 0);
    EXPECT_NEAR(distance(pts.front(), {}), 10, 1e-9);

    // The profiles name edges through object ids, which is why both extrusions were appended
    // first. Edge 0 of the lower is its top at z = 5; edge 1 of the upper is its bottom at z = 10.
    ASSERT_EQ(Surface::createBlend(db, LoftProfile(FullSubentPath{id1, edges[0]}),
                                   LoftProfile(FullSubentPath{id2, {SubentType::Edge, 1}}), true, blend),
              Status::Ok);
    EXPECT_EQ(db.modelSpaceCount(), 3);
    const auto* b = db.peekAs<Surface>(blend);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isAssociative());
    const auto& rows = b->rows();
    EXPECT_EQ(rows.front().front().z, 5);
    EXPECT_NEAR(rows.back().front().z, 10, 1e-12);
    EXPECT_NEAR(std::hypot(rows.back().front().x, rows.back().front().y), 5, 1e-9);
    // Leaving upwards: the second row lies above the first at (about) the same radius.
    EXPECT_GT(rows[1].front().z, 5);
    // A straight cone between the edges would lose as much radius as it gains height, 5 over 5.
    // Staying above 9.5 in the second row shows that the blend sets out along the lower wall.
    EXPECT_GT(std::hypot(rows[1].front().x, rows[1].front().y), 9.5);
}

TEST(CadSurface, SurfacesAreWrittenAsPolyfacesAndBuiltAgainFromTheirInputs) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("MAT"), 3), lv::cad::Status::Ok);
    auto a = poly3d(kRowA), b = poly3d(kRowB);
    std::unique_ptr<Surface> s;
    ASSERT_EQ(Surface::createLofted({a.get(), b.get()}, s), Status::Ok);
    ASSERT_EQ(s->setLayer(Str("MAT")), Status::Ok);
    ASSERT_EQ(s->setColorIndex(2), Status::Ok);
    // A copy, taken before the surface is moved into the database, to compare with the rows read
    // back.
    const auto rows = s->rows();
    ASSERT_EQ(db.appendEntity(std::move(s)), Status::Ok);
    ObjectId blend;
    // The profiles are curves the test holds, not entities of the database, so the blend is the
    // second and last entity in model space.
    ASSERT_EQ(Surface::createBlend(db, LoftProfile(*a), LoftProfile(*b), false, blend), Status::Ok);
    const auto path = scratch("surfaces.dxf");
    auto back = saveAndRead(db, path);
    ASSERT_TRUE(back);
    const auto surfaces = allOf<Surface>(*back);
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[0]->kind(), SurfaceKind::Lofted);
    EXPECT_EQ(surfaces[0]->rows(), rows);
    EXPECT_EQ(surfaces[0]->layer(), Str("MAT"));
    EXPECT_EQ(surfaces[0]->colorIndex(), 2);
    // The test attached no extended data, so none may show on the surface after the file is read.
    EXPECT_TRUE(surfaces[0]->allXData().empty());
    EXPECT_EQ(surfaces[1]->kind(), SurfaceKind::Blend);
    EXPECT_EQ(surfaces[1]->rows(), back->peekAs<Surface>(back->modelSpace()[1])->rows());
    const auto audit = lvtest::auditDxf(path.string());
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    const std::string out =
        lvtest::runPython("import sys, ezdxf\n"
                          "for p in ezdxf.readfile(sys.argv[1]).modelspace().query('POLYLINE'):\n"
                          "    print('PF', p.is_poly_face_mesh, p.dxf.layer, p.dxf.color, len(list(p.faces())))\n",
                          path.string());
    // Two sections make one strip, and a strip between rows of n points has n - 1 quads: rows of 6
    // points would give 5 faces.
    const std::size_t quads = rows[0].size() - 1;
    EXPECT_NE(out.find("PF True MAT 2 " + std::to_string(quads)), std::string::npos) << out;
}

TEST(CadMaterial, MaterialsTheirTexturesAndAnEntitysMaterialSurviveTheFile) {
    Database db;
    Dictionary* dict = nullptr;
    ASSERT_EQ(getMaterialDictionary(db, dict, OpenMode::Write), Status::Ok);
    auto m = std::make_unique<Material>();
    m->name = Str("TestGeneric");
    // The channel value 153 is 0x99, which is why the Python output below is expected to show
    // 0x999999. The factor of 0.5 is stored beside the colour, not multiplied into it.
    const MaterialColor grey{MaterialColor::kOverride, 0.5, {153, 153, 153}};
    m->setAmbient(grey);
    m->setSpecular(grey, MaterialMap{}, 0.5);
    // The texture is a tree of named values: the two colours are elements of map1 and map2, which
    // in turn become elements of def. The comparison after reading covers the nesting as well as
    // the values.
    Variant def, map1, map2;
    def.setElem(Str("Shader"), Variant::fromString(Str("Checker")));
    def.setElem(Str("Soften"), Variant::fromDouble(0.0));
    map1.setElem(Str("Color"), Variant::fromColor({255, 0, 0}));
    map2.setElem(Str("Color"), Variant::fromColor({0, 0, 255}));
    def.setElem(Str("Map1"), map1);
    def.setElem(Str("Map2"), map2);
    MaterialMap checker;
    checker.setTexture(GenericTexture{def});
    m->setDiffuse(MaterialColor{}, checker);
    ObjectId mid;
    ASSERT_EQ(dict->setAt(Str("TestGeneric"), std::move(m), &mid), Status::Ok);
    // Ends the write access from getMaterialDictionary, once the material is in place and before
    // the line looks it up by name.
    EXPECT_EQ(dict->close(), lv::cad::Status::Ok);

    ObjectId lid;
    ASSERT_EQ(db.appendEntity(std::make_unique<Line>(Point3d{}, Point3d{1, 1, 0}), &lid), Status::Ok);
    Line* line = nullptr;
    ASSERT_EQ(db.openAs<Line>(lid, OpenMode::Write, line), Status::Ok);
    const Str missing("Nothing");
    // An unknown name and a null pointer are refused with different statuses. Both are tried
    // before the valid name, so the line still ends up with TestGeneric.
    EXPECT_EQ(line->setMaterial(&missing), Status::KeyNotFound);
    EXPECT_EQ(line->setMaterial(nullptr), Status::InvalidInput);
    const Str name("TestGeneric");
    ASSERT_EQ(line->setMaterial(&name), Status::Ok);
    MaterialMapper mapper;
    mapper.projection = MaterialMapper::kSphere;
    mapper.transform[3] = 0.25;
    ASSERT_EQ(line->setMaterialMapper(mapper), Status::Ok);
    EXPECT_EQ(line->close(), lv::cad::Status::Ok);

    const auto path = scratch("material.dxf");
    auto back = saveAndRead(db, path);
    ASSERT_TRUE(back);
    const ObjectId found = findMaterial(*back, name);
    ASSERT_FALSE(found.isNull());
    const auto* read = back->peekAs<Material>(found);
    EXPECT_EQ(read->name, name);
    EXPECT_EQ(read->ambient, grey);
    EXPECT_EQ(read->specular, grey);
    EXPECT_EQ(read->gloss, 0.5);
    EXPECT_EQ(read->diffuse, MaterialColor{});
    ASSERT_TRUE(read->diffuseMap.texture);
    EXPECT_EQ(read->diffuseMap.texture->definition, def);
    // The specular colour was set with an empty map, so no texture may appear there, such as the
    // diffuse one read into the wrong place.
    EXPECT_FALSE(read->specularMap.texture);
    const auto lines = allOf<Line>(*back);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->material(), name);
    ASSERT_TRUE(lines[0]->materialMapper());
    EXPECT_EQ(*lines[0]->materialMapper(), mapper);
    EXPECT_TRUE(lines[0]->allXData().empty());

    const auto audit = lvtest::auditDxf(path.string());
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    const std::string out =
        lvtest::runPython("import sys, ezdxf\n"
                          "d = ezdxf.readfile(sys.argv[1])\n"
                          "for m in d.objects.query('MATERIAL'):\n"
                          "    x = m.dxf\n"
                          "    if x.name != 'TestGeneric': continue\n"
                          "    print('MAT', x.name, x.ambient_color_method, x.ambient_color_factor,\n"
                          "          hex(x.ambient_color_value & 0xffffff), x.specular_gloss_factor, m.dxf.handle)\n"
                          "l = d.modelspace().query('LINE')[0]\n"
                          "print('LINE', l.dxf.get('material_handle'))\n",
                          path.string());
    // Fields are matched in the order the script prints them: name, colour method, factor, colour,
    // gloss. The handle comes last on that line and is left out here because its value is not
    // fixed.
    EXPECT_NE(out.find("MAT TestGeneric 1 0.5 0x999999 0.5"), std::string::npos) << out;
    const auto h = out.find("MAT TestGeneric");
    ASSERT_NE(h, std::string::npos) << out;
    // Cuts out the last word of the MAT line, the material's handle. With the last space at 40 and
    // the line end at 43, substr(41, 2) takes the two characters between them.
    const std::size_t eol = out.find('\n', h), sp = out.rfind(' ', eol);
    const std::string handle = out.substr(sp + 1, eol - sp - 1);
    // In the file the line refers to its material by handle, while the host's material() gives a
    // name. Finding the same handle on the LINE row proves that the reference points at this very
    // material.
    EXPECT_NE(out.find("LINE " + handle), std::string::npos) << out;
}

} // namespace
