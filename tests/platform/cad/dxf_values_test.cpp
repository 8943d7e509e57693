// Values of other writers' drawings that the host once filled in, dropped or
// could not bear: a text's absent alignment point, a polyline's vertex heads,
// a solid fill's angle, a point without its y, handles at the top of the
// range, numbers that are no finite numbers, and what follows a file's EOF.
// Every copy is checked by ezdxf's strict loader against its original.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/selection.h"
#include "cad/surface.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::tempPath;

std::unique_ptr<Database> parsed(const std::string& text, Str* why = nullptr) {
    Status s = Status::Ok;
    Str msg;
    auto db = parseDxf(text, &s, &msg);
    if (why) *why = msg;
    return db;
}

struct Group {
    int code;
    std::string value;
};

// The groups of a file, values without the blanks about them.
std::vector<Group> groupsOf(const std::string& text) {
    std::vector<Group> out;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r') value.pop_back();
        const auto b = value.find_first_not_of(' ');
        out.push_back({std::stoi(code), b == std::string::npos ? "" : value.substr(b)});
    }
    return out;
}

// The groups of the first record of a type in the ENTITIES section, up to the next record.
std::vector<Group> recordOf(const std::string& text, const std::string& type, int nth = 0) {
    const auto all = groupsOf(text);
    bool inEntities = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].code == 2 && all[i].value == "ENTITIES") inEntities = true;
        if (!inEntities || all[i].code != 0 || all[i].value != type || nth-- > 0) continue;
        std::vector<Group> r;
        for (std::size_t k = i + 1; k < all.size() && all[k].code != 0; ++k) r.push_back(all[k]);
        return r;
    }
    return {};
}

const Group* find(const std::vector<Group>& record, int code) {
    for (const Group& g : record)
        if (g.code == code) return &g;
    return nullptr;
}

// Writes the original and the host's copy of it, checks that the copy saves
// again to the same bytes and that ezdxf's strict loader reads the copy with no
// audit finding the original lacks (any finding, when ezdxf refuses the
// original). Answers the copy's text.
std::string copyChecked(const std::string& name, const std::string& original) {
    const std::string in = tempPath(name + ".dxf"), out = tempPath(name + "-copy.dxf");
    std::ofstream(in, std::ios::binary) << original;
    Str why;
    auto db = readDxf(Str(in), nullptr, &why);
    EXPECT_TRUE(db) << name << ": " << why.toUtf8();
    if (!db) return {};
    EXPECT_EQ(writeDxf(*db, Str(out)), Status::Ok);
    const std::string copy = dxfText(*db);
    auto again = parsed(copy);
    EXPECT_TRUE(again) << name;
    if (again) {
        EXPECT_EQ(dxfText(*again), copy) << name << ": the second save differs";
    }
    const std::string script = tempPath("audit_pair.py");
    std::ofstream(script) << "import sys, ezdxf\n"
                             "def findings(path):\n"
                             "    doc = ezdxf.readfile(path)\n"
                             "    audit = doc.audit()\n"
                             "    return {int(i.code) for i in list(audit.errors) + list(audit.fixes)}\n"
                             "try:\n"
                             "    before = findings(sys.argv[1])\n"
                             "except Exception:\n"
                             "    before = set()\n"
                             "new = findings(sys.argv[2]) - before\n"
                             "print('NEW %s' % sorted(new) if new else 'CLEAN')\n";
    const std::string report = lvtest::runPythonFile(script, {in, out});
    EXPECT_NE(report.find("CLEAN"), std::string::npos) << name << ":\n" << report;
    return copy;
}

std::string entities(const std::string& body) {
    return "  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n";
}

// A release-2000 drawing with layers A and B (after the tables given) and the given entities.
std::string drawing2000(const std::string& body, const std::string& tables = "") {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\n200\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nTABLES\n" +
           tables +
           "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n2\n"
           "  0\nLAYER\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nA\n 70\n0\n 62\n1\n  6\n"
           "Continuous\n"
           "  0\nLAYER\n  5\n11\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nB\n 70\n0\n 62\n3\n  6\n"
           "Continuous\n  0\nENDTAB\n  0\nENDSEC\n" +
           entities(body);
}

// Dia writes a TEXT with an alignment but no alignment point (group 11): the
// copy leaves it out as well, so every reader places the text as it placed
// the original's. A text given one, or moved to one, keeps it.
TEST(CadDxfValues, TextWithoutAlignmentPointIsSavedWithoutOne) {
    const std::string dia = entities("  0\nTEXT\n  8\n0\n 10\n3.0\n 20\n4.0\n 30\n0.0\n 40\n1.0\n  1\nDia\n 72\n1\n");
    const std::string copy = copyChecked("text_no_11", dia);
    const auto text = recordOf(copy, "TEXT");
    ASSERT_FALSE(text.empty()) << copy;
    EXPECT_FALSE(find(text, 11)) << copy;
    EXPECT_EQ(find(text, 72)->value, "1");

    auto db = parsed(dia);
    ASSERT_TRUE(db);
    auto* t = db->peekAs<Text>(db->modelSpace()[0]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->alignmentPoint, (Point3d{3, 4, 0}));
    t->alignmentPoint = {5, 6, 0};
    const auto moved = recordOf(dxfText(*db), "TEXT");
    ASSERT_TRUE(find(moved, 11));
    EXPECT_EQ(find(moved, 11)->value, "5.0");

    const std::string given = entities(
        "  0\nTEXT\n  8\n0\n 10\n3.0\n 20\n4.0\n 30\n0.0\n 40\n1.0\n  1\nDia\n 72\n1\n 11\n3.0\n 21\n4.0\n 31\n0.0\n");
    EXPECT_TRUE(find(recordOf(copyChecked("text_11", given), "TEXT"), 11));

    // A left, baseline text's alignment point means nothing: it is written as
    // the host writes it, as the copies of such texts always were.
    const std::string left = entities("  0\nTEXT\n  8\n0\n 10\n3.0\n 20\n4.0\n 30\n0.0\n 40\n1.0\n  1\nLeft\n");
    const auto plain = recordOf(copyChecked("text_left", left), "TEXT");
    ASSERT_TRUE(find(plain, 11));
    EXPECT_EQ(find(plain, 11)->value, "3.0");
}

// A POLYLINE's VERTEXs and SEQEND keep their handles, their own layer and the
// flags the writer gave them (32, a 3D vertex's, on a 2D polyline's vertex);
// new handles come after them.
TEST(CadDxfValues, PolylineVerticesKeepTheirHandlesLayersAndFlags) {
    const std::string vertex = "100\nAcDbEntity\n  8\nB\n100\nAcDbVertex\n100\nAcDb2dVertex\n";
    const std::string body = "  0\nPOLYLINE\n  5\n20\n330\n1F\n100\nAcDbEntity\n  8\nA\n100\nAcDb2dPolyline\n 66\n1\n"
                             " 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n0\n"
                             "  0\nVERTEX\n  5\n1A0\n330\n20\n" +
                             vertex + " 10\n1.0\n 20\n2.0\n 30\n0.0\n 70\n32\n  0\nVERTEX\n  5\n1A1\n330\n20\n" +
                             vertex +
                             " 10\n3.0\n 20\n4.0\n 30\n0.0\n 70\n32\n"
                             "  0\nSEQEND\n  5\n1A2\n330\n20\n100\nAcDbEntity\n  8\nB\n"
                             "  0\nLINE\n  5\n30\n330\n1F\n100\nAcDbEntity\n  8\nA\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n"
                             " 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
    const std::string copy = copyChecked("polyline_heads", drawing2000(body));
    for (int i = 0; i < 2; ++i) {
        const auto v = recordOf(copy, "VERTEX", i);
        ASSERT_FALSE(v.empty()) << copy;
        EXPECT_EQ(find(v, 5)->value, i == 0 ? "1A0" : "1A1");
        EXPECT_EQ(find(v, 8)->value, "B");
        EXPECT_EQ(find(v, 70)->value, "32");
    }
    const auto end = recordOf(copy, "SEQEND");
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(find(end, 5)->value, "1A2");
    EXPECT_EQ(find(end, 8)->value, "B");
    EXPECT_EQ(find(recordOf(copy, "POLYLINE"), 8)->value, "A");

    // An entity added to the drawing takes a handle past the SEQEND's.
    auto db = parsed(copy);
    ASSERT_TRUE(db);
    ObjectId id;
    ASSERT_EQ(db->appendEntity(std::make_unique<Line>(Point3d{}, Point3d{1, 0, 0}), &id), Status::Ok);
    EXPECT_GT(id.handle, 0x1A2u);
    std::set<std::string> handles;
    for (const Group& g : groupsOf(dxfText(*db))) {
        if (g.code == 5) {
            EXPECT_TRUE(handles.insert(g.value).second) << "handle " << g.value << " given twice";
        }
    }
}

// A vertex handle another record holds too (given twice by the file, held by
// a record read later, or by one the save adds) is not kept: the copy gives
// the vertex a fresh handle, which the next save keeps.
TEST(CadDxfValues, VertexHandlesHeldElsewhereAreGivenAfresh) {
    const std::string body = "  0\nPOLYLINE\n  5\n20\n  8\nA\n 66\n1\n 70\n0\n"
                             "  0\nVERTEX\n  5\n30\n  8\nB\n 10\n1\n 20\n2\n 70\n32\n"
                             "  0\nVERTEX\n  5\n30\n  8\nB\n 10\n3\n 20\n4\n 70\n32\n"
                             "  0\nSEQEND\n  5\n31\n  8\nB\n"
                             "  0\nLINE\n  5\n31\n  8\nA\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                             // 12 is the handle of the model space's BLOCK the copy adds.
                             "  0\nPOLYLINE\n  5\n40\n  8\nA\n 66\n1\n 70\n0\n"
                             "  0\nVERTEX\n  5\n41\n  8\nB\n 10\n1\n 20\n2\n  0\nSEQEND\n  5\n12\n  8\nB\n";
    const std::string copy = copyChecked("vertex_handles_twice", drawing2000(body));
    std::set<std::string> handles;
    for (const Group& g : groupsOf(copy)) {
        if (g.code == 5) {
            EXPECT_TRUE(handles.insert(g.value).second) << "handle " << g.value << " given twice";
        }
    }
    EXPECT_EQ(find(recordOf(copy, "VERTEX", 0), 5)->value, "30");
    EXPECT_EQ(find(recordOf(copy, "LINE"), 5)->value, "31");
}

// A solid fill keeps the pattern angle (52) a file gave it.
TEST(CadDxfValues, SolidHatchKeepsItsPatternAngle) {
    const std::string body =
        "  0\nHATCH\n  5\n40\n330\n1F\n100\nAcDbEntity\n  8\nA\n100\nAcDbHatch\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
        "210\n0.0\n220\n0.0\n230\n1.0\n  2\nSOLID\n 70\n1\n 71\n0\n 91\n1\n 92\n2\n 72\n0\n 73\n1\n 93\n3\n"
        " 10\n0.0\n 20\n0.0\n 10\n4.0\n 20\n0.0\n 10\n4.0\n 20\n3.0\n 97\n0\n 75\n0\n 76\n1\n 52\n30.0\n 98\n0\n";
    const std::string copy = copyChecked("solid_angle", drawing2000(body));
    const auto hatch = recordOf(copy, "HATCH");
    ASSERT_TRUE(find(hatch, 52)) << copy;
    EXPECT_EQ(find(hatch, 52)->value, "30.0");
}

// Dia writes an ELLIPSE whose major axis lacks its y (21): it is read as 0,
// as lenient readers take it, and the copy gives it, so that strict readers
// read the copy where they refuse the original.
TEST(CadDxfValues, EllipseLackingACoordinateIsSavedWhole) {
    const std::string dia = entities("  0\nELLIPSE\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n5.0\n 31\n0.0\n"
                                     " 40\n0.5\n 41\n0.0\n 42\n6.283185307179586\n");
    const std::string copy = copyChecked("ellipse_no_21", dia);
    const auto e = recordOf(copy, "ELLIPSE");
    ASSERT_FALSE(e.empty()) << copy;
    std::vector<int> codes;
    for (const Group& g : e)
        if (g.code >= 10 && g.code <= 31) codes.push_back(g.code);
    EXPECT_EQ(codes, (std::vector<int>{10, 20, 30, 11, 21, 31}));
    EXPECT_EQ(find(e, 21)->value, "0.0");
}

// Handles at the very top of the range (FFFFFFFFFFFFFFFF and the one below)
// leave no room after them: a record kept as read keeps its handle, a modelled
// one takes the next handle of the drawing, and no handle of the copy or of a
// new entity wraps to 0.
TEST(CadDxfValues, HandlesAtTheTopOfTheRangeNeverWrapToZero) {
    const std::string line = "100\nAcDbEntity\n  8\nA\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n"
                             "1.0\n 31\n0.0\n";
    for (const char* top : {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFE"}) {
        SCOPED_TRACE(top);
        const std::string body = "  0\nLINE\n  5\n" + std::string(top) + "\n330\n1F\n" + line +
                                 "  0\nLINE\n  5\nFFFFFFFFFFFFFFFD\n330\n1F\n" + line + "  0\nLINE\n" + line;
        const std::string viewports =
            "  0\nTABLE\n  2\nVPORT\n  5\n8\n 70\n1\n  0\nVPORT\n  5\n" + std::string(top) +
            "\n330\n8\n100\nAcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n  2\n*Active\n"
            " 70\n0\n  0\nENDTAB\n";
        const std::string copy = copyChecked("top_handles", drawing2000(body, viewports));
        std::set<std::string> handles;
        for (const Group& g : groupsOf(copy))
            if (g.code == 5) {
                EXPECT_NE(g.value, "0");
                EXPECT_TRUE(handles.insert(g.value).second) << "handle " << g.value << " given twice";
            }
        auto db = parsed(copy);
        ASSERT_TRUE(db);
        EXPECT_EQ(db->modelSpace().size(), 3u);
        ObjectId id;
        ASSERT_EQ(db->appendEntity(std::make_unique<Line>(Point3d{}, Point3d{1, 0, 0}), &id), Status::Ok);
        EXPECT_NE(id.handle, 0u);
        EXPECT_LT(id.handle, 0xFFFF'FFFF'0000'0000u);
    }
}

// nan, inf and infinity in any case read as numbers to a C library; a drawing
// holding one in a real group (a coordinate, a radius, an angle, extended data,
// a record kept as read) is refused with its line, as a text that is no number.
TEST(CadDxfValues, NonFiniteRealsAreRefusedWithTheirLine) {
    struct Case {
        std::string record;
        const char* message;
    } cases[] = {
        {"  0\nLINE\n 10\nnan\n",
         "The drawing file is damaged near line 8: group 10 holds nan, which is no finite number"},
        {"  0\nLINE\n 10\n0\n 20\n-Infinity\n",
         "The drawing file is damaged near line 10: group 20 holds -Infinity, which is no finite number"},
        {"  0\nCIRCLE\n 40\n INF\n",
         "The drawing file is damaged near line 8: group 40 holds  INF, which is no finite number"},
        {"  0\nARC\n 50\nNaN\n",
         "The drawing file is damaged near line 8: group 50 holds NaN, which is no finite number"},
        {"  0\nHATCH\n  2\nANSI31\n 52\ninf\n",
         "The drawing file is damaged near line 10: group 52 holds inf, which is no finite number"},
        {"  0\nLINE\n1001\nAPP\n1040\ninfinity\n",
         "The drawing file is damaged near line 10: group 1040 holds infinity, which is no finite number"},
        {"  0\nDIMENSION\n 13\nnan\n",
         "The drawing file is damaged near line 8: group 13 holds nan, which is no finite number"},
    };
    for (const Case& c : cases) {
        Str why;
        EXPECT_FALSE(parsed(entities(c.record), &why)) << c.message;
        EXPECT_EQ(why.toUtf8(), c.message);
    }
    // Texts and integers that merely start alike are no reals: read as before.
    auto db = parsed(entities("  0\nTEXT\n  1\nnan\n  7\ninf\n 10\n1.0\n 20\n2.0\n"));
    ASSERT_TRUE(db);
    EXPECT_EQ(db->peekAs<Text>(db->modelSpace()[0])->text, Str("nan"));
}

// DOS programs end their files with ^Z, others with blank lines after the EOF:
// the drawing ends at its EOF and what follows is not read.
TEST(CadDxfValues, WhatFollowsTheEofIsNotRead) {
    const std::string plain = entities("  0\nLINE\n  8\n0\n 10\n1.0\n 20\n2.0\n 11\n3.0\n 21\n4.0\n");
    auto reference = parsed(plain);
    ASSERT_TRUE(reference);
    const std::string expected = dxfText(*reference);
    for (const char* tail : {"\x1A", "\n\n", "\r\n\x1A", "\x1A\x1A\n", "garbage\nmore garbage\n"}) {
        Str why;
        auto db = parsed(plain + tail, &why);
        ASSERT_TRUE(db) << why.toUtf8();
        EXPECT_EQ(dxfText(*db), expected);
    }
    const std::string crlf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n\x1A";
    EXPECT_TRUE(parsed(crlf));
    EXPECT_TRUE(copyChecked("after_eof", plain + "\r\n\x1A").size() > 0);
}

// An arc whose angles lie very far apart (1e15 degrees, or a start of 1e15
// degrees against an end of -1e308) is walked in one step, not a turn at a
// time: picks and surfaces through it end.
TEST(CadDxfValues, ArcsWithHugeAnglesArePickedAndLoftedAtOnce) {
    const double huge[][2] = {{dxfRadians(1e15), 0}, {dxfRadians(1e15), -1e308}, {1e300, -1e300}, {0, -1e17}};
    for (const auto& angles : huge) {
        SCOPED_TRACE(angles[0]);
        auto makeArc = [&] {
            auto arc = std::make_unique<Arc>();
            arc->radius = 1;
            arc->setStartAngle(angles[0]);
            arc->setEndAngle(angles[1]);
            return arc;
        };
        Database db;
        ObjectId id;
        ASSERT_EQ(db.appendEntity(makeArc(), &id), Status::Ok);
        const auto copy = makeArc();
        std::vector<ObjectId> ids;
        const std::vector<Point2d> box{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        (void)selectWindowPolygon(db, box, WindowMode::Crossing, {}, ids);
        for (const Point3d& p : entityPoints(*copy)) EXPECT_FALSE(std::isinf(p.x));
        Line line({0, 0, 1}, {1, 0, 1});
        std::unique_ptr<Surface> s;
        (void)Surface::createLofted({copy.get(), &line}, s);
    }
}

} // namespace
