// Drawing files: every entity kind, tables and extended data survive a save
// and a reopen, and an independent reader accepts every file written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <limits>
#include <numbers>
#include <random>

#include "cad/database.h"
#include "cad/dxf.h"
#include "dxf_audit.h"
#include "file_size_limit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::tempPath;

// Saves, runs the strict audit and compares the model-space count.
void expectAccepted(const Database& db, const std::string& name) {
    const std::string path = tempPath(name);
    // A fatal assertion leaves just this helper, so the calling test goes on after a failed write
    // or audit.
    ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok);
    lvtest::AuditResult a = lvtest::auditDxf(path);
    // The audit must have run before its verdict counts: without this stop, a checker that could
    // not start would be reported as a faulty drawing.
    ASSERT_TRUE(a.ran) << a.output;
    EXPECT_TRUE(a.clean) << a.output;
    // The auditor's own count is compared with the database's, so an entity that was dropped or
    // split without any complaint still shows.
    EXPECT_EQ(a.modelSpaceCount, db.modelSpaceCount()) << a.output;
}

// Takes the drawing through its text in memory, with no file involved. A refused text fails the
// test here with the reader's message, but the pointer is still returned and may be null, so
// callers that go on to use it assert it first.
std::unique_ptr<Database> reopen(const Database& db) {
    Status s;
    Str msg;
    auto back = parseDxf(dxfText(db), &s, &msg);
    EXPECT_EQ(s, Status::Ok) << msg.toUtf8();
    return back;
}

template <class T>
T* add(Database& db, std::unique_ptr<T> e) {
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // database owns the entity from then on, and the pointer lets a test go on reading or changing
    // it while that database lives.
    T* raw = e.get();
    EXPECT_EQ(db.appendEntity(std::move(e)), Status::Ok);
    return raw;
}

// One drawing with every entity kind the host keeps.
std::unique_ptr<Database> everyKind() {
    // The order of the appends below is part of the contract: the reopen test finds entities by
    // their place in model space, and the recorded byte-for-byte file starts from this drawing.
    // Inserting an entity in the middle shifts both.
    auto db = std::make_unique<Database>();
    EXPECT_EQ(db->addLayer(Str("LVRTIM1"), 1), lv::cad::Status::Ok);
    EXPECT_EQ(db->addLayer(Str("MATDUONG"), 3), lv::cad::Status::Ok);
    EXPECT_EQ(db->addTextStyle(Str("VemoRika"), Str("VNI-Helve"), 0), lv::cad::Status::Ok);
    EXPECT_EQ(db->regApp(Str("LYTRINHTN")), lv::cad::Status::Ok);

    auto line = std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10.5, -3.25, 0});
    EXPECT_EQ(line->setLayer(Str("LVRTIM1")), lv::cad::Status::Ok);
    // An extended data list starts with the application's name and its items follow. The name
    // counts as an item, so this list has three.
    EXPECT_EQ(line->setXData(
                  {{code::XAppName, Str("LYTRINHTN")}, {code::XString, Str("1")}, {code::XString, Str("250.000")}}),
              lv::cad::Status::Ok);
    add(*db, std::move(line));

    auto text = std::make_unique<Text>();
    text->position = {1, 2, 0};
    text->alignmentPoint = {1, 2, 0};
    text->height = 2.5;
    // This is a quarter turn rounded to twelve decimals, not the double nearest to pi / 2, so a
    // reader that snapped to the exact angle would be noticed.
    text->setRotation(1.570796326795);
    // One string meets several escapes at once: a caret followed by a digit, a literal "\U+" with
    // no four hex digits after it, letters within Latin-1 such as ñ, and letters beyond it such as
    // Đ.
    text->text = Str("Tuyeán ñöôøng ^1 \\U+ x, Đã đọc");
    text->style = Str("VemoRika");
    text->horizontalMode = TextHorzMode::Center;
    text->verticalMode = TextVertMode::Middle;
    add(*db, std::move(text));

    auto pl = std::make_unique<Polyline>();
    // The bulge 0.5 and the end width 0.8 differ from each other and from the zero between them,
    // so a mix-up of the per-vertex values shows on reopening.
    pl->addVertexAt(0, {0, 0}, 0.5, 0, 0.8);
    pl->addVertexAt(1, {5, 0});
    pl->addVertexAt(2, {5, 5}, -0.25);
    pl->closed = true;
    pl->elevation = 2;
    EXPECT_EQ(pl->setLayer(Str("MATDUONG")), lv::cad::Status::Ok);
    add(*db, std::move(pl));

    auto p2 = std::make_unique<Polyline2d>();
    // Each vertex repeats the polyline's elevation of 7 as its z, because a 2D polyline lies in
    // one plane.
    p2->vertices = {{{0, 0, 7}, 0}, {{1, 1, 7}, 0.3}, {{2, 0, 7}, 0}};
    p2->curve = PolylineCurve::CubicSpline;
    p2->elevation = 7;
    add(*db, std::move(p2));

    auto p3 = std::make_unique<Polyline3d>();
    // The three vertices have different z values, which is what sets this kind apart from the flat
    // polylines above.
    p3->vertices = {{0, 0, 1}, {1, 2, 3}, {4, 5, 6}};
    add(*db, std::move(p3));

    auto c = std::make_unique<Circle>();
    c->center = {3, 3, 0};
    c->radius = 1.5;
    add(*db, std::move(c));

    auto a = std::make_unique<Arc>();
    a->center = {0, 0, 0};
    a->radius = 2;
    a->setStartAngle(0);
    a->setEndAngle(std::numbers::pi / 2);
    add(*db, std::move(a));

    auto pt = std::make_unique<PointEntity>();
    pt->position = {1.25, 2.5, 101.375};
    add(*db, std::move(pt));

    auto sp = std::make_unique<Spline>();
    // This spline is given by fit points alone and the next by control points and knots, so both
    // ways of defining one are written and read.
    sp->fitPoints = {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {5, 4, 0}};
    add(*db, std::move(sp));

    auto sc = std::make_unique<Spline>();
    sc->degree = 3;
    sc->controlPoints = {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {5, 4, 0}};
    // Four control points of degree 3 need 4 + 3 + 1 = 8 knots. Repeating each end value four
    // times clamps the curve to its first and last control points.
    sc->knots = {0, 0, 0, 0, 1, 1, 1, 1};
    add(*db, std::move(sc));

    // The boundary lines are appended before the hatch because the hatch refers to them by the ids
    // that appendEntity hands back here.
    ObjectId edge[4];
    const Point2d q[4] = {{10, 10}, {14, 10}, {14, 12}, {10, 12}};
    // The index wraps with % 4, so the last line runs from q[3] back to q[0] and closes the
    // rectangle.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(db->appendEntity(std::make_unique<Line>(Point3d{q[i].x, q[i].y, 0},
                                                          Point3d{q[(i + 1) % 4].x, q[(i + 1) % 4].y, 0}),
                                   &edge[i]),
                  lv::cad::Status::Ok);
    auto solid = std::make_unique<Hatch>();
    solid->associative = true;
    // The loop holds its corner points, an empty bulge list for straight edges, and the ids of the
    // four lines it was made from. These ids have to become handles in the file and ids again on
    // reading.
    solid->loops.push_back({1, {q[0], q[1], q[2], q[3]}, {}, {edge[0], edge[1], edge[2], edge[3]}});
    EXPECT_EQ(
        solid->setXData({{code::XAppName, Str("LYTRINHTN")}, {code::XString, Str("2")}, {code::XString, Str("0.000")}}),
        lv::cad::Status::Ok);
    add(*db, std::move(solid));

    auto pattern = std::make_unique<Hatch>();
    pattern->setPattern(HatchPatternType::Predefined, Str("AR-SAND"));
    pattern->patternScale = 0.05;
    pattern->setPatternAngle(std::numbers::pi / 4);
    // There is one bulge for each vertex here, and just the edge leaving the second point is
    // curved. The source list is empty, so a loop without boundary objects is covered as well.
    pattern->loops.push_back({1, {{0, 20}, {5, 20}, {5, 25}}, {0, 0.4, 0}, {}});
    add(*db, std::move(pattern));

    auto f = std::make_unique<Face3d>();
    f->corners = {Point3d{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
    // DXF keeps edge visibility as bits, one for each edge, so 2 hides the second edge alone.
    f->invisibleEdges = 2;
    add(*db, std::move(f));

    auto mesh = std::make_unique<PolyfaceMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    // Face entries are vertex numbers counted from 1, and 0 means the face has no fourth corner. A
    // negative number names the same vertex but hides the edge starting there, so {1, -3, 4, 0} is
    // the triangle of vertices 1, 3 and 4 with one hidden edge.
    mesh->faces = {{1, 2, 3, 0}, {1, -3, 4, 0}};
    add(*db, std::move(mesh));
    return db;
}

} // namespace

TEST(CadDxf, EveryKindIsAcceptedByAnIndependentReader) {
    auto db = everyKind();
    expectAccepted(*db, "every_kind.dxf");
}

// With no entities both counts are zero, so this case rests on the audit accepting the sections
// and tables that a bare database writes.
TEST(CadDxf, AnEmptyDrawingIsAccepted) {
    Database db;
    expectAccepted(db, "empty.dxf");
}

TEST(CadDxf, EveryKindSurvivesSaveAndReopen) {
    auto db = everyKind();
    auto back = reopen(*db);
    // The reader may have given null, and the size is checked next because the lookups below index
    // model space without a bounds check.
    ASSERT_TRUE(back);
    ASSERT_EQ(back->modelSpace().size(), db->modelSpace().size());
    // The same text again after a second save: nothing drifts.
    EXPECT_EQ(dxfText(*back), dxfText(*db));

    // Places in model space follow everyKind: 0 line, 1 text, 2 to 4 polylines, 5 circle, 6 arc, 7
    // point, 8 and 9 splines, 10 to 13 the rectangle's lines, 14 and 15 hatches, 16 face, 17 mesh.
    auto at = [&](int i) { return back->peek(back->modelSpace()[static_cast<std::size_t>(i)]); };
    auto* line = cast<Line>(at(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->end, (Point3d{10.5, -3.25, 0}));
    EXPECT_EQ(line->layer(), Str("LVRTIM1"));
    ValueList xd = line->xData(Str("LYTRINHTN"));
    // The application name is item 0, so the second string stands at index 2.
    ASSERT_EQ(xd.size(), 3u);
    EXPECT_EQ(*xd[2].str(), Str("250.000"));

    auto* text = cast<Text>(at(1));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, Str("Tuyeán ñöôøng ^1 \\U+ x, Đã đọc"));
    EXPECT_EQ(text->style, Str("VemoRika"));
    EXPECT_EQ(text->horizontalMode, TextHorzMode::Center);
    EXPECT_EQ(text->verticalMode, TextVertMode::Middle);
    // This comparison allows a few units in the last place, while the coordinates and bulges in
    // this test must come back exactly.
    EXPECT_DOUBLE_EQ(text->rotation(), 1.570796326795);

    auto* pl = cast<Polyline>(at(2));
    ASSERT_TRUE(pl);
    ASSERT_EQ(pl->numVerts(), 3);
    EXPECT_TRUE(pl->closed);
    // Plain equality on doubles is meant here: numbers are written with enough digits to give the
    // same bits, even for values such as 0.8 that binary cannot hold exactly.
    EXPECT_EQ(pl->vertices[0].bulge, 0.5);
    EXPECT_EQ(pl->vertices[0].endWidth, 0.8);
    EXPECT_EQ(pl->vertices[2].bulge, -0.25);
    EXPECT_EQ(pl->layer(), Str("MATDUONG"));

    EXPECT_EQ(cast<Polyline2d>(at(3))->curve, PolylineCurve::CubicSpline);
    EXPECT_EQ(cast<Polyline2d>(at(3))->vertices[1].bulge, 0.3);
    EXPECT_EQ(cast<Polyline3d>(at(4))->vertices[2], (Point3d{4, 5, 6}));
    EXPECT_EQ(cast<PointEntity>(at(7))->position.z, 101.375);
    EXPECT_EQ(cast<Spline>(at(8))->fitPoints.size(), 4u);
    EXPECT_EQ(cast<Spline>(at(9))->knots.size(), 8u);

    auto* solid = cast<Hatch>(at(14));
    ASSERT_TRUE(solid);
    EXPECT_TRUE(solid->isSolid());
    ASSERT_EQ(solid->loops.size(), 1u);
    EXPECT_EQ(solid->loops[0].sources.size(), 4u);
    // The source is compared with an id of the reopened drawing, not of the first one. Entry 10 is
    // the rectangle's first line, so this proves the handle was resolved to the right object in
    // the new database.
    EXPECT_EQ(solid->loops[0].sources[0], back->modelSpace()[10]);
    auto* pattern = cast<Hatch>(at(15));
    EXPECT_EQ(pattern->patternName, Str("AR-SAND"));
    EXPECT_EQ(pattern->loops[0].bulges[1], 0.4);
    EXPECT_EQ(cast<Face3d>(at(16))->invisibleEdges, 2);
    // The sign of the index has to survive, since it carries the hidden edge.
    EXPECT_EQ(cast<PolyfaceMesh>(at(17))->faces[1][1], -3);
}

// The writer first reserves room for a drawing of ordinary entities; one
// polyline of many vertices outgrows it many times over and is still whole.
TEST(CadDxf, ADrawingFarLargerThanItsFirstRoomIsWrittenWhole) {
    Database db;
    auto pl = std::make_unique<Polyline>();
    // The expected vertex text is built next to the polyline from the same values, so that it can
    // be searched for as one unbroken block.
    std::string vertices;
    constexpr unsigned kCount = 200000;
    for (unsigned i = 0; i < kCount; ++i) {
        // x grows by 1.5 from -70000 and y runs from 0 down to -0.999 in cycles of a thousand. The
        // last vertex, i = 199999, is therefore (229998.5, -0.999), which the check after the
        // reopen relies on.
        const Point2d p{i * 1.5 - 70000, -static_cast<double>(i % 1000) / 1000};
        const double bulge = (i % 3) * 0.25;
        pl->addVertexAt(i, p, bulge);
        // Each vertex is five groups in a fixed order: 10 and 20 for the point, 40 and 41 for the
        // widths, and 42 for the bulge.
        vertices += " 10\n" + formatDxfDouble(p.x) + "\n 20\n" + formatDxfDouble(p.y) + "\n 40\n0.0\n 41\n0.0\n 42\n" +
                    formatDxfDouble(bulge) + "\n";
    }
    add(db, std::move(pl));
    const std::string text = dxfText(db);
    // The block is searched together with the elevation group before it and the section's end
    // after it. A match thus rules out a lost, doubled or extra vertex at either end as well as in
    // the middle.
    EXPECT_NE(text.find(" 38\n0.0\n" + vertices + "  0\nENDSEC\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("  0\nEOF\n"));

    auto back = reopen(db);
    ASSERT_TRUE(back);
    auto* read = cast<Polyline>(back->peek(back->modelSpace()[0]));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->numVerts(), static_cast<int>(kCount));
    EXPECT_EQ(read->vertices[kCount - 1].point, (Point2d{(kCount - 1) * 1.5 - 70000, -0.999}));

    const std::string path = tempPath("large.dxf");
    ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok);
    std::ifstream f(path, std::ios::binary);
    // The comparison sits inside EXPECT_TRUE so that a failure does not print two texts of several
    // megabytes.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), {}) == text);
}

TEST(CadDxf, LayerStatesAndVariablesSurvive) {
    Database db;
    ObjectId id;
    EXPECT_EQ(db.addLayer(Str("LOCKED"), 5, &id), lv::cad::Status::Ok);
    // The record is changed in place through the pointer into the database, so the three flags are
    // set without appending anything again.
    auto* rec = db.peekAs<LayerRecord>(id);
    rec->isLocked = true;
    rec->isOff = true;
    rec->isFrozen = true;
    EXPECT_EQ(db.addTextStyle(Str("VemoRika"), Str("VNI-Helve"), 10), lv::cad::Status::Ok);
    // The number in front is the DXF group code of the value, 7 for a style name and 8 for a layer
    // name. Both variables name records added above.
    ASSERT_EQ(db.setVar(Str("TEXTSTYLE"), {7, Str("VemoRika")}), Status::Ok);
    ASSERT_EQ(db.setVar(Str("CLAYER"), {8, Str("LOCKED")}), Status::Ok);
    expectAccepted(db, "layers.dxf");
    auto back = reopen(db);
    ObjectId lid;
    // The layer was added as "LOCKED" and is asked for as "locked": lookup in the table ignores
    // letter case.
    ASSERT_EQ(back->peekAs<SymbolTable>(back->layerTableId())->getAt(Str("locked"), lid), Status::Ok);
    auto* l = back->peekAs<LayerRecord>(lid);
    EXPECT_TRUE(l->isLocked && l->isOff && l->isFrozen);
    // In DXF a layer that is off is marked by a negative colour number. The colour must come back
    // as plain 5, with the sign turned into isOff.
    EXPECT_EQ(l->colorIndex, 5);
    TypedValue v;
    EXPECT_EQ(back->getVar(Str("TEXTSTYLE"), v), lv::cad::Status::Ok);
    EXPECT_EQ(*v.str(), Str("VemoRika"));
    EXPECT_EQ(back->getVar(Str("CLAYER"), v), lv::cad::Status::Ok);
    EXPECT_EQ(*v.str(), Str("LOCKED"));
}

// Names outside ASCII are written as \U+XXXX, the file form of this release,
// which this host reads back; the independent checker does not decode names, so
// this drawing is checked by reading it back only.
TEST(CadDxf, NamesOutsideAsciiSurviveAReopen) {
    // The layer name, the application name and a string inside the extended data all leave ASCII
    // here, so three different places in the file need the escape.
    Database db;
    EXPECT_EQ(db.addLayer(Str("Mặt đường"), 3), lv::cad::Status::Ok);
    EXPECT_EQ(db.regApp(Str("LÝTRÌNH")), lv::cad::Status::Ok);
    auto line = std::make_unique<Line>();
    ASSERT_EQ(line->setLayer(Str("Mặt đường")), Status::Ok);
    EXPECT_EQ(line->setXData({{code::XAppName, Str("LÝTRÌNH")}, {code::XString, Str("ĐỈNH")}}), lv::cad::Status::Ok);
    EXPECT_EQ(db.appendEntity(std::move(line)), lv::cad::Status::Ok);
    auto back = reopen(db);
    const auto* l = back->peekAs<Line>(back->modelSpace()[0]);
    EXPECT_EQ(l->layer(), Str("Mặt đường"));
    // Two items are the application name and its one string. Finding them at all shows that the
    // name decoded to the same text it is looked up by.
    EXPECT_EQ(l->xData(Str("LÝTRÌNH")).size(), 2u);
}

TEST(CadDxf, ExtendedDataOfEveryTypeSurvives) {
    Database db;
    EXPECT_EQ(db.regApp(Str("TSDUONGCONG")), lv::cad::Status::Ok);
    auto line = std::make_unique<Line>();
    // The list puts a line break inside a string, both integer widths, a point, and an empty
    // string between braces. The empty string needs an item of its own, or the list would come
    // back shorter.
    const ValueList list = {{code::XAppName, Str("TSDUONGCONG")},
                            {code::XString, Str("Đỉnh 1\r\nhai dòng")},
                            {code::XReal, 1234.567890123},
                            {code::XInt16, std::int16_t{-7}},
                            {code::XInt32, std::int32_t{100000}},
                            {code::XPoint, Point3d{1, 2, 3}},
                            {code::XControl, Str("{")},
                            {code::XString, Str("")},
                            {code::XControl, Str("}")}};
    ASSERT_EQ(line->setXData(list), Status::Ok);
    // Data under a second application name joins the first list instead of replacing it. "OTHER"
    // was not passed to regApp, and the strict audit must accept the file all the same.
    ASSERT_EQ(line->setXData({{code::XAppName, Str("OTHER")}, {code::XString, Str("x")}}), Status::Ok);
    EXPECT_EQ(db.appendEntity(std::move(line)), lv::cad::Status::Ok);
    expectAccepted(db, "xdata.dxf");
    auto back = reopen(db);
    const DbObject* l = back->peek(back->modelSpace()[0]);
    // Comparing whole lists checks the number and order of the items along with their values.
    EXPECT_EQ(l->xData(Str("TSDUONGCONG")), list);
    EXPECT_EQ(l->xData(Str("OTHER")).size(), 2u);
}

// The entities of a cross-section cell, some hundreds, each carry their
// station's mark: those given one list as drawn, and those marked alike one
// after another as read from a file, hold one list between them, and a change
// of one entity's mark is its own.
TEST(CadDxf, EntitiesMarkedAlikeShareOneListAndChangeTheirOwn) {
    // Builds a fresh list on each call, so two calls with the same argument give equal contents at
    // different addresses. The checks below depend on that difference.
    const auto mark = [](const char* so) {
        return ValueList{{code::XAppName, Str("LYTRINHTN")},
                         {code::XString, Str("12")},
                         {code::XString, Str("480")},
                         {code::XString, Str(so)}};
    };
    Database db;
    EXPECT_EQ(db.regApp(Str("LYTRINHTN")), Status::Ok);
    // The parameter is generic so that one helper can pass either a shared pointer to a list or a
    // plain list, and setXData can treat the two differently.
    const auto marked = [&db](const auto& list) {
        auto l = std::make_unique<Line>();
        EXPECT_EQ(l->setXData(list), Status::Ok);
        return add(db, std::move(l));
    };
    // Given one list, two entities hold it; given equal lists, each its own.
    const auto seven = std::make_shared<const ValueList>(mark("7"));
    const Line* a = marked(seven);
    const Line* b = marked(seven);
    // Addresses are compared here, not contents: sharing means the very same list object in
    // memory.
    EXPECT_EQ(&a->allXData(), &b->allXData());
    EXPECT_EQ(&a->allXData(), seven.get());
    // The contents equal those held by b, yet a list given by value is stored separately at this
    // stage. It is joined with its neighbours when the drawing is read from a file.
    EXPECT_NE(&marked(mark("7"))->allXData(), &b->allXData());
    // 0.0 and -0.0 compare equal, so sharing decided by == could hand one entity the other's zero.
    // The sign bits are therefore read directly.
    const Line* zero = marked(ValueList{{code::XAppName, Str("LYTRINHTN")}, {code::XReal, 0.0}});
    const Line* minusZero = marked(ValueList{{code::XAppName, Str("LYTRINHTN")}, {code::XReal, -0.0}});
    EXPECT_TRUE(std::signbit(std::get<double>(minusZero->allXData()[1].value)));
    EXPECT_FALSE(std::signbit(std::get<double>(zero->allXData()[1].value)));

    // Read from a file, the entities marked alike one after another hold one list.
    auto back = reopen(db);
    const std::vector<ObjectId>& ids = back->modelSpace();
    // The five are the two sharing one list, the one with an equal list of its own, and the two
    // zeros.
    ASSERT_EQ(ids.size(), 5u);
    const auto list = [&](std::size_t k) { return &back->peek(ids[k])->allXData(); };
    EXPECT_EQ(list(0), list(1));
    // The third entity had its own list before the save. Reading finds it equal to the one just
    // before it and lets it hold the same one.
    EXPECT_EQ(list(1), list(2));
    EXPECT_EQ(back->peek(ids[1])->xData(Str("LYTRINHTN")), mark("7"));
    // The run of equal marks ends here. Entries 3 and 4 are not compared, since both zeros are
    // written as "0.0" and their difference is not in the file.
    EXPECT_NE(list(2), list(3));

    // A change of one holder's mark is its own.
    Line e, f;
    ASSERT_EQ(e.setXData(seven), Status::Ok);
    ASSERT_EQ(f.setXData(seven), Status::Ok);
    // Both lines hold the shared list at this point. Writing the new mark into that list in place
    // would change e and the test's own pointer too, which the next three checks rule out.
    ASSERT_EQ(f.setXData(mark("8")), Status::Ok);
    EXPECT_EQ(e.xData(Str("LYTRINHTN")), mark("7"));
    EXPECT_EQ(f.xData(Str("LYTRINHTN")), mark("8"));
    EXPECT_EQ(*seven, mark("7"));
    // Adding a second application also changes the list, so this too has to happen on e's own copy
    // while the shared one stays as it was.
    ASSERT_EQ(e.setXData(ValueList{{code::XAppName, Str("OTHER")}, {code::XString, Str("x")}}), Status::Ok);
    EXPECT_EQ(e.xData(Str("OTHER")).size(), 2u);
    EXPECT_EQ(*seven, mark("7"));

    // The same independence is checked for lists given by value, where the two lines start out
    // equal but were not handed a common pointer.
    Line c, d;
    ASSERT_EQ(c.setXData(mark("7")), Status::Ok);
    ASSERT_EQ(d.setXData(mark("7")), Status::Ok);
    ASSERT_EQ(d.setXData(mark("8")), Status::Ok);
    EXPECT_EQ(c.xData(Str("LYTRINHTN")), mark("7"));
    EXPECT_EQ(d.xData(Str("LYTRINHTN")), mark("8"));
    ASSERT_EQ(c.setXData({{code::XAppName, Str("OTHER")}, {code::XString, Str("x")}}), Status::Ok);
    ASSERT_EQ(d.setXData(mark("7")), Status::Ok);
    // A list holding nothing but the application name removes that application's data. The data
    // under "OTHER" on the same line must stay, as must the other line's data under the removed
    // name.
    ASSERT_EQ(c.setXData({{code::XAppName, Str("LYTRINHTN")}}), Status::Ok);
    EXPECT_TRUE(c.xData(Str("LYTRINHTN")).empty());
    EXPECT_EQ(c.xData(Str("OTHER")).size(), 2u);
    EXPECT_EQ(d.xData(Str("LYTRINHTN")), mark("7"));
    EXPECT_TRUE(d.xData(Str("OTHER")).empty());
}

// The names heading extended data are held once per drawing: however long the
// name, each entity's data reads back as given, is replaced and removed on its
// own entity only, and survives a reopen.
TEST(CadDxf, ApplicationNamesOfEveryLengthHeadTheirOwnEntitysData) {
    // The lengths are 7, 8, 9, 13 and again 9 characters, and the last name holds letters outside
    // ASCII, so it takes more bytes than characters.
    const char* const names[] = {"LYTRINH", "LYTRINHT", "LYTRINHTN", "TSDUONGCONGXY", "LÝTRÌNHTN"};
    Database db;
    std::vector<ObjectId> ids;
    for (const char* name : names) {
        ASSERT_EQ(db.regApp(Str(name)), Status::Ok);
        // Two lines are made for each name, which puts the pair for name n at ids[2 * n] and ids[2
        // * n + 1]. The edits and checks below count on this layout.
        for (const char* item : {"1", "2"}) {
            ObjectId id;
            ASSERT_EQ(db.appendEntity(std::make_unique<Line>(), &id), Status::Ok);
            // The data is set on a line already in the database, opened for writing and closed
            // again, which is a different way in from setting it before the append.
            Line* l = nullptr;
            ASSERT_EQ(db.openAs(id, OpenMode::Write, l), Status::Ok);
            EXPECT_EQ(l->setXData({{code::XAppName, Str(name)}, {code::XString, Str(item)}}), Status::Ok) << name;
            EXPECT_EQ(l->close(), Status::Ok);
            ids.push_back(id);
        }
    }
    // The assertion inside returns from the lambda alone, so a failed open ends this edit and the
    // loop goes on to the next one.
    auto edit = [&](ObjectId id, const ValueList& list) {
        DbObject* o = nullptr;
        ASSERT_EQ(db.open(id, OpenMode::Write, o), Status::Ok);
        EXPECT_EQ(o->setXData(list), Status::Ok);
        EXPECT_EQ(o->close(), Status::Ok);
    };
    // The first entity of each name gets new data under the name in other
    // case, the second loses its own.
    auto lower = [](const char* name) {
        Str s(name);
        s.makeLowerAscii();
        return s;
    };
    for (std::size_t n = 0; n < std::size(names); ++n) {
        // The same application under lower-case letters must replace the old data, not stand
        // beside it as a second list.
        edit(ids[2 * n], {{code::XAppName, lower(names[n])}, {code::XString, Str("3")}, {code::XReal, 4.5}});
        // The name with no items after it removes the data, leaving the second line of the pair
        // with nothing.
        edit(ids[2 * n + 1], {{code::XAppName, Str(names[n])}});
    }
    // Entities are found by their place in model space and not by the ids kept above, so the same
    // check serves both the edited drawing and the reopened one.
    auto check = [&](const Database& d, const char* when) {
        for (std::size_t n = 0; n < std::size(names); ++n) {
            const DbObject* first = d.peek(d.modelSpace()[2 * n]);
            const DbObject* second = d.peek(d.modelSpace()[2 * n + 1]);
            const ValueList expected = {
                {code::XAppName, lower(names[n])}, {code::XString, Str("3")}, {code::XReal, 4.5}};
            // The data is looked up by the first spelling while it was stored under the lower-case
            // one, so the lookup has to ignore case and still return the name as last given.
            EXPECT_EQ(first->xData(Str(names[n])), expected) << names[n] << when;
            ASSERT_FALSE(first->allXData().empty()) << names[n] << when;
            EXPECT_EQ(*first->allXData().front().str(), lower(names[n]))
                << "the name as last given, " << names[n] << when;
            EXPECT_TRUE(second->allXData().empty()) << names[n] << when;
        }
    };
    check(db, "");
    auto back = reopen(db);
    check(*back, " after a reopen");
}

// A text's style is a name shared with the drawing's other texts of that
// style; giving one text another style leaves the others as they were.
TEST(CadDxf, TextStylesAreKeptPerTextThroughEditsAndAReopen) {
    Database db;
    ASSERT_EQ(db.addTextStyle(Str("VemoRika"), Str("VNI-Helve"), 0), Status::Ok);
    struct Case {
        const char* given;   // null: none, the current style at the append
        const char* current; // TEXTSTYLE when appended
        const char* held;
    };
    // With no style given, a text takes the current TEXTSTYLE at the append. A given name is kept
    // as spelled, even in another case ("vemorika") or when no such style exists ("KHONGCO"). The
    // first and last rows both end on "Standard", which the sharing check below needs.
    const Case cases[] = {
        {nullptr, "Standard", "Standard"},    {nullptr, "VemoRika", "VemoRika"},  {"VemoRika", "Standard", "VemoRika"},
        {"vemorika", "Standard", "vemorika"}, {"KHONGCO", "VemoRika", "KHONGCO"}, {nullptr, "Standard", "Standard"},
    };
    std::vector<Text*> texts;
    for (const Case& c : cases) {
        // The current style is set before the append because that is when a text without a style
        // picks it up. Later rounds change the variable again, and the texts already appended must
        // not follow.
        ASSERT_EQ(db.setVar(Str("TEXTSTYLE"), {7, Str(c.current)}), Status::Ok);
        auto t = std::make_unique<Text>();
        if (c.given) t->style = Str(c.given);
        texts.push_back(add(db, std::move(t)));
        EXPECT_EQ(texts.back()->style, Str(c.held)) << texts.size();
    }
    // Texts 0 and 5 both hold "Standard". Changing the first through its pointer must not reach
    // the other, even though they share the name.
    texts[0]->style = Str("VemoRika");
    EXPECT_EQ(texts[5]->style, Str("Standard")) << "another text of the style it left";
    EXPECT_EQ(texts[0]->style, Str("VemoRika"));

    auto back = reopen(db);
    ASSERT_EQ(back->modelSpace().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Row 0 no longer matches the table, as its text was given "VemoRika" after the append.
        const Str held = i == 0 ? Str("VemoRika") : Str(cases[i].held);
        EXPECT_EQ(back->peekAs<Text>(back->modelSpace()[i])->style, held) << i;
    }
    EXPECT_TRUE(back->hasTextStyle(Str("KHONGCO"))) << "a style a text names is in the file's table";
}

TEST(CadDxf, TextsEncodeAndDecodeExactly) {
    struct Case {
        Str text;
        std::string encoded;
    };
    // Control characters become a caret and a letter, counted from A = 1: carriage return 13 is
    // ^M, line feed 10 is ^J and tab 9 is ^I. A real caret becomes "^ " to stay distinct. A
    // backslash is escaped just where it would start a code: left alone, the text "\U+0041" would
    // read back as "A".
    const Case cases[] = {
        {Str("plain"), "plain"},
        {Str("a\r\nb\tc"), "a^M^Jb^Ic"},
        {Str("x^y"), "x^ y"},
        {Str::fromLatin1("\xF9"), "\\U+00F9"},
        {Str("Đã"), "\\U+0110\\U+00E3"},
        {Str("\\U+0041"), "\\U+005CU+0041"},
        {Str("back\\slash"), "back\\slash"},
        {Str(""), ""},
    };
    for (const Case& c : cases) {
        // Both directions are tested against the fixed string, since two errors that cancel out
        // would pass a plain round trip.
        EXPECT_EQ(encodeDxfText(c.text), c.encoded) << c.encoded;
        EXPECT_EQ(decodeDxfText(c.encoded), c.text) << c.encoded;
    }
}

TEST(CadDxf, DoublesAreWrittenSoTheyReadBackExactly) {
    // The last value is a float widened to double. It is not the double 0.1 and needs many more
    // digits to read back as itself.
    for (double v : {0.1, 1.0 / 3.0, 1e-12, 123456789.123456789, -2.5, 0.0, static_cast<double>(0.1f)}) {
        const std::string s = formatDxfDouble(v);
        EXPECT_EQ(std::stod(s), v) << s;
    }
}

// Numbers are written as the shortest digits that read back, laid out as
// std::to_chars lays them out, with ".0" after a whole number and "0.0" for
// zero, nan and infinity. Short decimals take a quicker way to those digits.
TEST(CadDxf, DoublesAreWrittenAsToCharsWritesThem) {
    // This is the reference the writer is held to. It handles zero and non-finite values first,
    // because to_chars would give "0", "-0", "nan" or "inf" for them.
    auto expected = [](double v) -> std::string {
        if (!std::isfinite(v) || v == 0) return "0.0";
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        std::string s(buf, r.ptr);
        // ".0" is added only when there is neither a point nor an exponent. 10000 gives "10000"
        // and becomes "10000.0", while 100000 gives the shorter "1e+05" and stays as it is.
        return s.find_first_of(".e") == std::string::npos ? s + ".0" : s;
    };
    // Many of these sit where the layout changes. to_chars picks the shorter of fixed and
    // scientific form and fixed on a tie: 0.001 stays "0.001" but 1e-4 becomes "1e-04", and 120000
    // stays fixed where 100000 does not. Others lie around fifteen digits or at the limits of a
    // double.
    const double awkward[] = {-0.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              1e15,
                              999999999999999.0,
                              999999999999999.9,
                              123456789012345.0,
                              1234567890123456.0,
                              1e14,
                              1.5e14,
                              100000,
                              10000,
                              120000,
                              1e-5,
                              9.99999e-6,
                              1.00001e-5,
                              1e-4,
                              0.001,
                              0.00125,
                              0.1,
                              0.2 + 0.1,
                              1.0 / 3,
                              2.5e15,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              12.5,
                              -12.5,
                              1200,
                              9.5,
                              0.5,
                              99999.5,
                              1e100,
                              1.25e-100,
                              static_cast<double>(0.1f),
                              static_cast<double>(1234.567f),
                              123456789.125,
                              -1e-7};
    for (double v : awkward) EXPECT_EQ(formatDxfDouble(v), expected(v)) << v;

    // A sweep: decimals of up to 15 digits at every scale, whole numbers,
    // values from single precision and arbitrary bit patterns.
    std::mt19937_64 bits(20);
    // Gives a whole number from 0 to n - 1. The generator's seed is fixed, so a failure in the
    // sweep can be repeated.
    auto below = [&bits](std::uint64_t n) { return bits() % n; };
    // The entries run from 10^0 to 10^15, so below(16) covers exactly the indexes of this table.
    static constexpr double kTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int mismatches = 0;
    auto check = [&](double v) {
        // The counter goes up only on a mismatch, and the first nine are printed. The rest are
        // just counted, so a broken formatter does not flood the output with up to a million
        // lines.
        if (formatDxfDouble(v) != expected(v) && ++mismatches < 10) ADD_FAILURE() << std::setprecision(17) << v;
    };
    for (int i = 0; i < 200000; ++i) {
        const double digits = static_cast<double>(below(1000000000000000));
        // The first division and the rounding choose how many digits remain, and the second places
        // the decimal point. For example 123456789012345 with 10^10 and then 10^3 gives 12346 and
        // then 12.346.
        const double decimal = std::round(digits / kTen[below(16)]) / kTen[below(16)];
        check(decimal);
        // Multiplying can leave a value a rounding step away from the short decimal, so these
        // values also try numbers that merely look short.
        check(-decimal * kTen[below(8)]);
        check(static_cast<double>(below(100000000)) * std::pow(10.0, static_cast<int>(below(40)) - 20));
        check(static_cast<double>(static_cast<float>(below(1000000)) / 1000.0f));
        // Random bits reach exponents the decimal cases do not. Patterns that are infinite or not
        // a number are skipped here, as the list above covers them.
        const double any = std::bit_cast<double>(bits());
        if (std::isfinite(any)) check(any);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CadDxf, BrokenFilesAreRefusedWithTheLine) {
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"  0\nSECTION\n  2\nENTITIES\nabc\nLINE\n", "a group code that is no number"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\n", "a code without its value"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n", "a section without its end"},
    };
    // The result must be null as well as carry the status, so a caller cannot end up with a
    // half-read drawing.
    for (const Case& c : cases) {
        Status s;
        Str msg;
        EXPECT_FALSE(parseDxf(c.text, &s, &msg)) << c.why;
        EXPECT_EQ(s, Status::BadDxfFile) << c.why;
        EXPECT_NE(msg.toUtf8().find("line"), std::string::npos) << c.why;
    }
    Status s;
    // A missing file has a status of its own, distinct from one that exists but cannot be parsed.
    EXPECT_FALSE(readDxf(Str(tempPath("does-not-exist.dxf")), &s));
    EXPECT_EQ(s, Status::FileNotFound);
}

// The disk full at the first bytes, or after pieces of a large drawing went.
TEST(CadDxf, SavingOnAFullDiskKeepsTheOldDrawing) {
    // The process id in the name keeps test runs going on at the same time from using one
    // another's file, and makes the search for leftovers below specific to this test.
    const std::string path = tempPath("full-disk-" + std::to_string(::getpid()) + ".dxf");
    const std::string old = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    // Each round first puts the old drawing back. One line fails within the first bytes written,
    // while 50000 lines fail after a whole piece has already gone out.
    for (const int lines : {1, 50000}) {
        { std::ofstream(path, std::ios::binary) << old; }
        Database db;
        for (int i = 0; i < lines; ++i)
            EXPECT_EQ(db.appendEntity(std::make_unique<Line>(Point3d{i * 1.0, 0, 0}, Point3d{i * 1.0, 1, 0})),
                      lv::cad::Status::Ok);
        // The large one past its first piece of 4 MiB.
        const rlim_t room = lines == 1 ? 64 : (4 << 20) + 1000;
        // The text must be larger than the limit. Otherwise the save would simply succeed and the
        // test would prove nothing.
        ASSERT_GT(dxfText(db).size(), room);
        Str msg;
        Status s = Status::Ok;
        {
            // The limit is confined to this block, so the checks and the test's own output come
            // after it has ended. The status is declared outside for the same reason.
            lvtest::FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            s = writeDxf(db, Str(path), &msg);
        }
        EXPECT_EQ(s, Status::FileAccessError) << lines;
        EXPECT_EQ(msg, Str("Cannot write the drawing file ") + Str(path));
        std::ifstream in(path, std::ios::binary);
        // The old bytes must still be there in full, so a save may not open the target and cut it
        // short before the new text is complete.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << lines;
        // The search is for the file's name with a dot in front, the form a temporary file beside
        // the target would take. The drawing itself lacks the dot and does not match.
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
            EXPECT_EQ(e.path().filename().string().find(".full-disk-"), std::string::npos) << e.path();
    }
    std::filesystem::remove(path);
}

// A polyline whose flags group holds 6.7e53: refused at the line of the value.
TEST(CadDxf, PolylineFlagsBeyondAnIntAreRefusedWithTheirLine) {
    Status s = Status::Ok;
    Str msg;
    // LV_SOURCE_DIR has to be a string literal from the build, since it is joined to the path by
    // placing the two side by side.
    EXPECT_FALSE(readDxf(Str(LV_SOURCE_DIR "/tests/platform/cad/data/dxf_polyline70_float_cast.dxf"), &s, &msg));
    EXPECT_EQ(s, Status::BadDxfFile);
    EXPECT_NE(msg.toUtf8().find("near line 36: group 70 holds 6666"), std::string::npos) << msg.toUtf8();
}

// Every numeric group the reader turns into a number: a value outside the
// group's range is refused with the line of the value, never cut by chance.
TEST(CadDxf, OutOfRangeNumbersAreRefusedWithTheirLine) {
    struct Case {
        std::string records; // the entities; "@" marks the bad value
        const char* why;
    };
    // The deeper cases first lead the reader to the group in question: a hatch needs its loop
    // count 91 and flags 92 before the vertex count 93 is read, and a face index needs a polyline
    // flagged 64 and a vertex flagged 128. Two counts fit an int but are refused anyway:
    // 2000000000 because the record has no such number of vertices, and -1 because it is negative.
    // 40000 is refused as larger than 32767.
    const Case cases[] = {
        {"  0\nLINE\n 62\n@6.7e53\n", "entity colour"},
        {"  0\nLINE\n 67\n@6.7e53\n", "paper-space flag"},
        {"  0\nLINE\n 10\n@1e400\n", "coordinate beyond a double"},
        {"  0\nCIRCLE\n 40\n@-1e999\n", "radius beyond a double"},
        {"  0\nLWPOLYLINE\n 70\n@6.7e53\n", "lightweight polyline flags"},
        {"  0\nLWPOLYLINE\n 10\n1\n 20\n@1e309\n", "lightweight vertex"},
        {"  0\nTEXT\n 72\n@6.7e53\n", "text alignment"},
        {"  0\nTEXT\n 73\n@-6.7e53\n", "text vertical alignment"},
        {"  0\nSPLINE\n 71\n@6.7e53\n", "spline degree"},
        {"  0\nSPLINE\n 40\n@1e400\n", "spline knot"},
        {"  0\n3DFACE\n 70\n@6.7e53\n", "face edges"},
        {"  0\nHATCH\n 76\n@6.7e53\n", "hatch pattern type"},
        {"  0\nHATCH\n 71\n@6.7e53\n", "hatch associativity"},
        {"  0\nHATCH\n 91\n@6.7e53\n", "hatch loop count"},
        {"  0\nHATCH\n 91\n1\n 92\n@6.7e53\n", "hatch loop flags"},
        {"  0\nHATCH\n 91\n1\n 92\n2\n 72\n@6.7e53\n", "hatch bulge flag"},
        {"  0\nHATCH\n 91\n1\n 92\n2\n 93\n@2000000000\n", "hatch vertex count beyond the record"},
        {"  0\nHATCH\n 91\n1\n 92\n2\n 93\n@-1\n", "negative hatch vertex count"},
        {"  0\nHATCH\n 91\n1\n 92\n2\n 93\n0\n 97\n@6.7e53\n", "hatch source count"},
        {"  0\nHATCH\n  2\nNOPAT\n 91\n0\n 78\n@6.7e53\n", "hatch pattern line count"},
        {"  0\nHATCH\n  2\nNOPAT\n 91\n0\n 78\n1\n 53\n@1e400\n", "hatch pattern line angle"},
        {"  0\nHATCH\n  2\nNOPAT\n 91\n0\n 78\n1\n 53\n0\n 79\n@-6.7e53\n", "hatch dash count"},
        {"  0\nPOLYLINE\n 75\n@6.7e53\n  0\nSEQEND\n", "polyline curve type"},
        {"  0\nPOLYLINE\n 70\n0\n  0\nVERTEX\n 70\n@6.7e53\n  0\nSEQEND\n", "vertex flags"},
        {"  0\nPOLYLINE\n 70\n64\n  0\nVERTEX\n 70\n128\n 71\n@6.7e53\n  0\nSEQEND\n", "face index"},
        {"  0\nPOLYLINE\n 70\n64\n  0\nVERTEX\n 70\n128\n 74\n@40000\n  0\nSEQEND\n", "face index beyond 16 bits"},
        {"  0\nPOLYLINE\n 70\n0\n  0\nVERTEX\n 42\n@1e400\n  0\nSEQEND\n", "vertex bulge"},
    };
    const std::string before = "  0\nSECTION\n  2\nENTITIES\n";
    const std::string after = "  0\nENDSEC\n  0\nEOF\n";
    for (const Case& c : cases) {
        std::string text = before + c.records + after;
        const auto at = text.find('@');
        ASSERT_NE(at, std::string::npos) << c.why;
        const int line =
            static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
        // The marker must go before parsing, or the value would be refused for not being a number
        // instead of for its size.
        text.erase(at, 1);
        Status s = Status::Ok;
        Str msg;
        EXPECT_FALSE(parseDxf(text, &s, &msg)) << c.why;
        EXPECT_EQ(s, Status::BadDxfFile) << c.why;
        EXPECT_NE(msg.toUtf8().find("line " + std::to_string(line) + ":"), std::string::npos)
            << c.why << ": " << msg.toUtf8();
    }
}

TEST(CadDxf, OutOfRangeNumbersOutsideTheEntitiesAreRefusedToo) {
    // These cover the header, classes and tables sections. In the last two it is the group code
    // itself that is out of range, one too large for a 64-bit integer and one a small number that
    // is still refused.
    const std::string cases[] = {
        "  0\nSECTION\n  2\nHEADER\n  9\n$PDMODE\n 70\n6.7e53\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nHEADER\n  9\n$TEXTSIZE\n 40\n1e400\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n 90\n6.7e53\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n281\n6.7e53\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nTABLES\n  0\nLAYER\n  2\nA\n 62\n6.7e53\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nTABLES\n  0\nLAYER\n  2\nA\n 70\n6.7e53\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nTABLES\n  0\nSTYLE\n  2\nA\n 40\n1e400\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nENTITIES\n99999999999999999999\nLINE\n  0\nENDSEC\n  0\nEOF\n",
        "  0\nSECTION\n  2\nENTITIES\n2000\nLINE\n  0\nENDSEC\n  0\nEOF\n",
    };
    for (const std::string& text : cases) {
        Status s = Status::Ok;
        Str msg;
        EXPECT_FALSE(parseDxf(text, &s, &msg)) << text;
        EXPECT_EQ(s, Status::BadDxfFile) << text;
        EXPECT_NE(msg.toUtf8().find("near line "), std::string::npos) << msg.toUtf8();
    }
}

TEST(CadDxf, NumbersAtTheEdgeOfTheirRangeStillRead) {
    // -32768 is the lowest 16-bit value and 1e308 lies just below the largest double. A hatch that
    // declares zero loops is also accepted, so the refusal of bad counts does not extend to zero.
    const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 62\n-32768\n 10\n1e308\n  0\n"
                             "HATCH\n 91\n0\n  0\nENDSEC\n  0\nEOF\n";
    Status s = Status::Ok;
    auto db = parseDxf(text, &s);
    ASSERT_TRUE(db) << static_cast<int>(s);
    ASSERT_EQ(db->modelSpace().size(), 2u);
    auto* line = cast<Line>(db->peek(db->modelSpace()[0]));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->colorIndex(), -32768);
    EXPECT_EQ(line->start.x, 1e308);
}

TEST(CadDxf, EntitiesOfUnknownKindsAreKeptAsRead) {
    Database db;
    EXPECT_EQ(db.appendEntity(std::make_unique<Line>()), lv::cad::Status::Ok);
    std::string text = dxfText(db);
    const std::string foreign =
        "  0\nWIPEOUT\n  5\nF00\n330\n10\n100\nAcDbEntity\n  8\n0\n100\nAcDbWipeout\n 90\n0\n 10\n1.5\n 20\n2.0\n 30\n0.0\n";
    // The search for the section's end starts from "ENTITIES" because earlier sections end with
    // the same two lines. The foreign record therefore lands after the line already there and
    // becomes entity 1.
    text.insert(text.find("  0\nENDSEC\n", text.find("ENTITIES")), foreign);
    auto back = parseDxf(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->modelSpace().size(), 2u);
    auto* proxy = cast<ProxyEntity>(back->peek(back->modelSpace()[1]));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->dxfName(), Str("WIPEOUT"));
    const std::string again = dxfText(*back);
    // The groups that belong to the unknown kind must come out in the same order and with the same
    // digits, so they are matched as one piece of text.
    EXPECT_NE(again.find("AcDbWipeout\n 90\n0\n 10\n1.5\n 20\n2.0\n"), std::string::npos);
}

namespace {

int unitsOf(const Database& db) {
    TypedValue v;
    EXPECT_EQ(db.getVar(Str("INSUNITS"), v), Status::Ok);
    return static_cast<int>(v.number());
}

std::string withUnitsLine(std::string text, const std::string& units) {
    const std::string key = "$INSUNITS\n 70\n";
    const auto at = text.find(key);
    EXPECT_NE(at, std::string::npos);
    // The text here is "  9\n$INSUNITS\n 70\n4\n". The value starts right after the key, and end
    // is the newline that closes its line.
    const auto end = text.find('\n', at + key.size());
    // An empty string removes the variable altogether. Four characters before the name are the "
    // 9\n" that introduces it, and the erased range includes the newline after the value, so the
    // groups around it still pair up.
    if (units.empty()) {
        text.erase(at - 4, end + 1 - (at - 4)); // "  9\n" before the name
    } else {
        // Only the digits are replaced and the newline stays, which keeps the number of lines the
        // same.
        text.replace(at + key.size(), end - (at + key.size()), units);
    }
    return text;
}

} // namespace

// Sheets are laid out in paper millimetres, so a new drawing says so; a drawing
// read from a file keeps the units it had, none included.
TEST(CadDxf, NewDrawingsAreInMillimetresAndOpenedOnesKeepTheirUnits) {
    Database fresh;
    EXPECT_EQ(unitsOf(fresh), 4);
    EXPECT_NE(dxfText(fresh).find("$INSUNITS\n 70\n4\n"), std::string::npos);
    EXPECT_EQ(unitsOf(*reopen(fresh)), 4);

    // The empty entry stands for a file without the variable. It must read as 0, not as the 4 a
    // new drawing starts with.
    const struct {
        std::string line;
        int units;
    } cases[] = {{"6", 6}, {"1", 1}, {"0", 0}, {"", 0}};
    for (const auto& c : cases) {
        Status s;
        Str msg;
        auto back = parseDxf(withUnitsLine(dxfText(fresh), c.line), &s, &msg);
        ASSERT_EQ(s, Status::Ok) << msg.toUtf8();
        EXPECT_EQ(unitsOf(*back), c.units) << "units line '" << c.line << "'";
        // A second save and reopen makes sure the units are also written back, and that the
        // default does not return by that way.
        EXPECT_EQ(unitsOf(*reopen(*back)), c.units) << "saved again, units line '" << c.line << "'";
    }
}

// A viewer that sizes the page from the drawing's units (LibreCAD's converter,
// without fit-to-page) gives an A3 sheet drawn by the host a page of paper; in
// metres the same sheet asked for a page a thousand times too large.
TEST(CadDxf, ASheetPrintsOnAPaperSizedPageInAnotherProgram) {
    Database db;
    // These are the corners of an A3 sheet, 420 by 297, in drawing units that are meant as
    // millimetres.
    const Point3d q[4] = {{0, 0, 0}, {420, 0, 0}, {420, 297, 0}, {0, 297, 0}};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(db.appendEntity(std::make_unique<Line>(q[i], q[(i + 1) % 4])), Status::Ok);
    const std::string dxf = tempPath("a3_units.dxf");
    const std::string pdf = tempPath("a3_units.pdf");
    ASSERT_EQ(writeDxf(db, Str(dxf)), Status::Ok);
    // A PDF left from an earlier run has to go, or pdfinfo would measure that one if the
    // conversion failed.
    std::filesystem::remove(pdf);
    // The offscreen platform lets the program run without a display, and the timeout keeps a hang
    // from blocking the tests. The ";" runs pdfinfo even after a failed conversion, and its error
    // text is captured so that the assertion below can show it.
    const std::string cmd = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -o '" + pdf + "' '" + dxf +
                            "' >/dev/null 2>&1; pdfinfo '" + pdf + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    const auto at = out.find("Page size:");
    ASSERT_NE(at, std::string::npos) << "librecad and pdfinfo are installed by tools/setup.sh:\n" << out;
    double w = 0, h = 0;
    // A space in the format matches any run of blanks, so the padding pdfinfo puts after the label
    // does not matter.
    ASSERT_EQ(std::sscanf(out.c_str() + at, "Page size: %lf x %lf", &w, &h), 2) << out;
    // Between A5 and A0, in points.
    EXPECT_GE(std::min(w, h), 419.0) << out;
    // Taking the smaller and the larger side makes the check independent of orientation. A3 is
    // about 842 by 1191 points, well inside the limits, while a page a thousand times larger is
    // far outside.
    EXPECT_LE(std::max(w, h), 3371.0) << out;
}

namespace {

// The drawing of the recorded files: every kind, numbers at the edges of
// their form, texts with escapes, and foreign entities read from another
// program's file (unknown kinds, layers, line types, styles and applications
// the tables lack).
std::unique_ptr<Database> recordedDrawing() {
    // The recorded file depends on each value and on the order of the appends here, so a change to
    // this drawing or to everyKind means the recorded file no longer matches.
    auto db = everyKind();
    const double numbers[] = {-0.0, 1e-300, 1e20, 100000, 123456789.125, 0.1, -1e-7, 5e-324, 1.0 / 3, 2.5e15};
    // The loop stops one short because each line also uses the next number, so ten numbers make
    // nine lines. The end points carry a nan and an infinity, which the writer puts out as "0.0".
    for (std::size_t i = 0; i + 1 < std::size(numbers); ++i)
        add(*db, std::make_unique<Line>(Point3d{numbers[i], numbers[i + 1], -numbers[i]},
                                        Point3d{std::numeric_limits<double>::quiet_NaN(),
                                                std::numeric_limits<double>::infinity(), numbers[i] * 7}));
    auto text = std::make_unique<Text>();
    // The text holds a tab, a caret, a literal escape code and a backslash that starts none. Then
    // come characters on both sides of the limits: "~" ends printable ASCII, U+00FF ends Latin-1
    // and U+0100 is the first beyond it.
    text->text = Str(u"a\tb^c\\U+0041 \\d ~\u00ff\u0100\u1ea1");
    text->height = 0.125;
    add(*db, std::move(text));
    auto hatch = std::make_unique<Hatch>();
    hatch->setPattern(HatchPatternType::Predefined, Str("ANSI31"));
    hatch->patternScale = 0.5;
    hatch->loops.push_back({1, {{0, 0}, {8, 0}, {8, 5}, {0, 5}}, {}, {}});
    add(*db, std::move(hatch));

    // The drawing is written, given the foreign records and parsed again, so what the tests save
    // has been through the reader. The result may be null, which the caller has to check.
    std::string file = dxfText(*db);
    const std::string foreign =
        "  0\nWIPEOUT\n  5\nF00\n330\n10\n100\nAcDbEntity\n  8\n0\n100\nAcDbWipeout\n 90\n0\n 10\n1.5\n 20\n2.0\n 30\n0.0\n"
        "  0\nLINE\n  5\nF01\n330\n10\n100\nAcDbEntity\n  8\nNOTABLE\n  6\nDASHED\n 62\n5\n100\nAcDbLine\n"
        " 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n1001\nNEWAPP\n1000\nx\n"
        "  0\nTEXT\n  5\nF02\n330\n10\n100\nAcDbEntity\n  8\nNOTABLE\n100\nAcDbText\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
        " 40\n1.0\n  1\nabc\n  7\nOTHERSTYLE\n100\nAcDbText\n";
    file.insert(file.find("  0\nENDSEC\n", file.find("ENTITIES")), foreign);
    return parseDxf(file);
}

// A file that cannot be opened gives an empty string, which is why callers assert that the text is
// not empty before they compare.
std::string recorded(const std::string& name) {
    std::ifstream f(std::filesystem::path(LV_SOURCE_DIR) / "tests" / "platform" / "cad" / "data" / name,
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The first line where two files differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    // The form with both ends stops at the shorter text, so a file that breaks off early is
    // reported at the place where it ends.
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto line = std::count(a.begin(), at.first, '\n') + 1;
    // The search for the line's start begins one character before the difference, so that a
    // difference at a newline belongs to the line it ends. At the very beginning nothing is
    // subtracted, because the unsigned position would wrap round. For "ab\ncd" differing at "d",
    // the newline at 2 is found and the line shown is "cd".
    const auto from = a.rfind('\n', static_cast<std::size_t>(at.first - a.begin()) - (at.first == a.begin() ? 0 : 1));
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    // The two texts agree up to the difference, so the line start found in one serves for the
    // other. Forty characters keep the message short.
    return "line " + std::to_string(line) + ": \"" + a.substr(start, 40) + "\" against \"" + b.substr(start, 40) + "\"";
}

} // namespace

// What the writer puts out is fixed byte for byte: other programs read these
// files, and a change to how it is written must not change what is written.
TEST(CadDxf, WrittenFilesAreTheRecordedOnesByteForByte) {
    auto db = recordedDrawing();
    ASSERT_TRUE(db);
    const std::string written = dxfText(*db);
    const std::string expected = recorded("written_every_kind.dxf");
    ASSERT_FALSE(expected.empty());
    // The comparison is made once, and the first differing line is worked out only for a failure
    // message.
    EXPECT_TRUE(written == expected) << firstDifference(written, expected);

    // Written to a file, the same bytes.
    const std::string path = tempPath("recorded.dxf");
    ASSERT_EQ(writeDxf(*db, Str(path)), Status::Ok);
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), {}) == expected);
}

// The next free handle goes in the header, which comes first; the vertices'
// handles given out while writing carry it past a further hex digit here.
TEST(CadDxf, TheHandleSeedIsRightWhenItGainsADigitWhileWriting) {
    Database empty;
    std::string file = dxfText(empty);
    // A drawing of another program whose last handle is FEF.
    file.insert(file.find("  0\nENDSEC\n", file.find("ENTITIES")),
                "  0\nLINE\n  5\nFEF\n330\n10\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n");
    auto db = parseDxf(file);
    ASSERT_TRUE(db);
    // The seed is the next free handle, so reading FEF as the highest one must give FF0.
    ASSERT_EQ(db->handseed(), 0xFF0u);
    auto p = std::make_unique<Polyline3d>();
    for (int i = 0; i < 20; ++i) p->vertices.push_back({i * 1.0, i * 2.0, 0});
    add(*db, std::move(p));
    const std::string written = dxfText(*db);
    // From FF0, the polyline takes one handle when appended. Its twenty vertices and the record
    // closing their sequence take 21 more while it is written. That is 22, or hex 16, and FF0 + 16
    // = 1006, a digit longer than the seed before the save.
    EXPECT_NE(written.find("$HANDSEED\n  5\n1006\n"), std::string::npos);
    const std::string expected = recorded("written_handseed.dxf");
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(written == expected) << firstDifference(written, expected);
}

// A save sends the text to the file a piece at a time, the header (and its
// handle seed, known last) long gone when the entities are written: the file
// holds the text whole all the same, whether the 3D polylines' vertices move
// the seed on within its digits or past a further one.
TEST(CadDxf, ALargeDrawingSavedInPiecesIsItsWholeText) {
    struct Case {
        const char* label;
        int lines, polylines;
        std::size_t seedDigits; // in the header as first written
    };
    // Each polyline takes one handle when appended and three more while written, for two vertices
    // and the sequence's end. The first case goes from about 30000 to 60000, still four hex
    // digits. The second goes from about 27000 to 102000, past FFFF and so to five.
    const Case cases[] = {
        {"the seed moves on within its digits", 20000, 10000, 4},
        {"the seed gains a digit", 2000, 25000, 4},
    };
    for (const Case& c : cases) {
        Database db;
        for (int i = 0; i < c.lines; ++i)
            add(db, std::make_unique<Line>(Point3d{i * 1.5, 0.25, 0}, Point3d{i * 1.5, 7.125, 0}));
        for (int i = 0; i < c.polylines; ++i) {
            auto p = std::make_unique<Polyline3d>();
            p->vertices = {{i * 2.0, 1.0, 0.5}, {i * 2.0 + 1, 3.0, 0.75}};
            add(db, std::move(p));
        }
        char seed[24];
        const auto r = std::to_chars(seed, seed + sizeof seed, db.handseed(), 16);
        // This confirms the starting width, so that a change in how many handles a new drawing
        // uses cannot quietly turn the cases into something else.
        ASSERT_EQ(static_cast<std::size_t>(r.ptr - seed), c.seedDigits) << c.label;
        // The drawing is turned to text here and saved to a file below. The two can only match if
        // handles given out during writing do not move the database's own seed.
        const std::string text = dxfText(db);
        // The size must pass the 4 MiB piece, or the whole text would go out at once and the
        // header would still be in memory when the seed is known.
        ASSERT_GT(text.size(), 5u << 20) << c.label; // more than a piece
        const std::string path = tempPath("pieces.dxf");
        ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok) << c.label;
        std::ifstream f(path, std::ios::binary);
        const std::string saved{std::istreambuf_iterator<char>(f), {}};
        EXPECT_TRUE(saved == text) << c.label << ": " << firstDifference(saved, text);
        std::filesystem::remove(path);
    }
}
