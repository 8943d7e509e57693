// Extended data as other writers' files give it: each item is read or the
// file refused with its line, but for integers beyond their code's range and
// items before any application's name, which are left out and said. Entities
// read one after another with the same data share one list, each its point
// beside it, and one entity may carry tens of thousands of applications.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/material.h"
#include "cad/opened.h"
#include "cad/tables.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

// The ENTITIES section of a file, holding these records: its first record's
// type stands on line 6, its first group's value on line 8.
std::string entities(const std::string& records) {
    return "  0\nSECTION\n  2\nENTITIES\n" + records + "  0\nENDSEC\n  0\nEOF\n";
}

// A line marked by the application KEPT (lines 7 to 10), then by APP (11 and
// 12) with the items given (their first value on line 14).
std::string markedLine(const std::string& items) {
    return entities("  0\nLINE\n1001\nKEPT\n1000\nv\n1001\nAPP\n" + items);
}

std::unique_ptr<Database> parsed(const std::string& text, Str* said = nullptr) {
    Status s = Status::Ok;
    Str msg;
    auto db = parseDxf(text, &s, &msg);
    if (said) *said = msg;
    return db;
}

ValueList xdataOf(const Database& db, std::size_t entity, const char* app) {
    return db.peek(db.modelSpace().at(entity))->xData(Str(app));
}

} // namespace

// An item no reader can take is no item of a sound file: the file is refused
// with its line, as an entity's own groups are, wherever the data stands. It
// was dropped with all the entity's other data, the station's mark among
// them, and nothing said.
TEST(CadDxfExtendedData, ItemsNoReaderCanTakeAreRefusedWithTheirLine) {
    struct Case {
        std::string items;
        const char* why;
    } cases[] = {
        {"1010\nabc\n", "line 14: group 1010 holds abc, which is no number"},
        {"1010\n1e309\n", "line 14: group 1010 holds 1e309, too large"},
        {"1010\n1\n1020\nxyz\n", "line 16: group 1020 holds xyz, which is no number"},
        {"1040\n1.5.2\n", "line 14: group 1040 holds 1.5.2, which is no number"},
        {"1042\n-1e400\n", "line 14: group 1042 holds -1e400, too large"},
        {"1020\n2\n1010\n1\n", "line 14: group 1020 follows no group 1010 of its point"},
        {"1010\n1\n1030\n3\n1020\n2\n", "line 18: group 1020 follows no group 1010 of its point"},
        {"1010\n1\n1020\n2\n1030\n3\n1030\n4\n", "line 20: group 1030 follows no group 1010 of its point"},
        {"1011\n1\n1020\n2\n", "line 16: group 1020 follows no group 1010 of its point"},
        {"1070\nabc\n", "line 14: group 1070 holds abc, which is no integer"},
        {"1071\n2.5\n", "line 14: group 1071 holds 2.5, which is no integer"},
        {"1071\n1e20\n", "line 14: group 1071 holds 1e20, which is no integer"},
        {"1070\n\n", "line 14: group 1070 holds , which is no integer"},
        {"1006\nx\n", "line 14: group 1006 is no code of extended data"},
        {"1009\nx\n", "line 14: group 1009 is no code of extended data"},
        {"1014\n1\n", "line 14: group 1014 is no code of extended data"},
        {"1039\n1\n", "line 14: group 1039 is no code of extended data"},
        {"1043\n1\n", "line 14: group 1043 is no code of extended data"},
        {"1060\n1\n", "line 14: group 1060 is no code of extended data"},
        {"1069\n1\n", "line 14: group 1069 is no code of extended data"},
        {"1000\nv\n150\n1\n", "line 16: group 150 is no code of extended data"},
    };
    for (const Case& c : cases) {
        Str why;
        EXPECT_FALSE(parsed(markedLine(c.items), &why)) << c.items;
        EXPECT_EQ(why.toUtf8(), std::string("The drawing file is damaged near ") + c.why) << c.items;
    }
    // A layer's data and a dictionary's object's are read by the same rules.
    const std::string layer = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nL1\n"
                              "1001\nAPP\n1070\n1.0\n  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n";
    Str why;
    EXPECT_FALSE(parsed(layer, &why));
    EXPECT_EQ(why.toUtf8(), "The drawing file is damaged near line 16: group 1070 holds 1.0, which is no integer");
}

// ezdxf writes an integer a program gives it whatever its size, and LibreCAD
// a style's font family (1071) with no application's name before it: such a
// drawing opens with every other item, and the reading says what it left
// out, by line. Saved, it holds what was kept and reads back with nothing
// left out.
TEST(CadDxfExtendedData, ItemsTheDrawingCannotHoldAreLeftOutAndSaid) {
    struct Case {
        std::string items;
        const char* said;
    } cases[] = {
        {"1070\n70000\n", "line 16: group 1070 holds 70000, outside -32768..32767"},
        {"1070\n-32769\n", "line 16: group 1070 holds -32769, outside -32768..32767"},
        {"1071\n2147483648\n", "line 16: group 1071 holds 2147483648, outside -2147483648..2147483647"},
        {"1071\n -2147483649\n", "line 16: group 1071 holds  -2147483649, outside -2147483648..2147483647"},
        {"1071\n99999999999999999999\n",
         "line 16: group 1071 holds 99999999999999999999, outside -2147483648..2147483647"},
    };
    const ValueList kept{{code::XAppName, Str("KEPT")}, {code::XString, Str("v")}};
    const ValueList app{{code::XAppName, Str("APP")},
                        {code::XString, Str("before")},
                        {code::XInt16, std::int16_t{-32768}},
                        {code::XInt32, std::int32_t{2147483647}},
                        {code::XString, Str("after")}};
    for (const Case& c : cases) {
        Str said;
        const auto db =
            parsed(markedLine("1000\nbefore\n" + c.items + "1070\n-32768\n1071\n2147483647\n1000\nafter\n"), &said);
        ASSERT_TRUE(db) << said.toUtf8();
        EXPECT_EQ(said.toUtf8(),
                  std::string("The drawing opened without 1 item of extended data it cannot hold: ") + c.said);
        EXPECT_EQ(xdataOf(*db, 0, "KEPT"), kept);
        EXPECT_EQ(xdataOf(*db, 0, "APP"), app);
        const auto again = parsed(dxfText(*db), &said);
        ASSERT_TRUE(again);
        EXPECT_TRUE(said.isEmpty()) << said.toUtf8();
        EXPECT_EQ(xdataOf(*again, 0, "APP"), app);
    }

    // Items before any application's name: an entity's, and a style's as LibreCAD writes it.
    const std::string file = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n  0\nSTYLE\n  2\nArial\n"
                             "  3\narial.ttf\n  4\n\n1071\n34\n  0\nENDTAB\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n1000\nlost\n1001\nAPP\n1000\nv\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    Str said;
    const auto db = parsed(file, &said);
    ASSERT_TRUE(db);
    EXPECT_EQ(said.toUtf8(), "The drawing opened without 2 items of extended data it cannot hold: line 18: group "
                             "1071 holds 34 before any application's name (1001); line 30: group 1000 holds lost "
                             "before any application's name (1001)");
    EXPECT_TRUE(db->hasTextStyle(Str("Arial")));
    EXPECT_EQ(xdataOf(*db, 0, "APP"), (ValueList{{code::XAppName, Str("APP")}, {code::XString, Str("v")}}));

    // Many are counted; the first five are named.
    std::string many;
    for (int k = 0; k < 7; ++k) many += "1070\n" + std::to_string(40000 + k) + "\n";
    ASSERT_TRUE(parsed(markedLine(many), &said));
    EXPECT_EQ(said.toUtf8().rfind("The drawing opened without 7 items of extended data it cannot hold: line 14: "
                                  "group 1070 holds 40000, outside -32768..32767; line 16: ",
                                  0),
              0u)
        << said.toUtf8();
    EXPECT_NE(said.toUtf8().find("; line 22: group 1070 holds 40004, outside -32768..32767; and 2 more"),
              std::string::npos)
        << said.toUtf8();
}

// Entities read one after another with the same data share one list, and a
// last application whose data is one point or one 32-bit integer (1071) is
// held beside it, however the groups before gave the same list: a list
// ending in such an application holds it beside where nothing follows. An
// integer the list could not hold is left out and said as in the list.
TEST(CadDxfExtendedData, EntitiesReadAlikeShareTheirListAndHoldTheirPointsOrIntegersBeside) {
    const std::string a = "1001\nA\n1000\nv\n";
    const auto point = [](const char* app, int x) {
        return std::string("1001\n") + app + "\n1010\n" + std::to_string(x) + "\n1020\n2\n1030\n3\n";
    };
    const auto integer = [](const char* app, const char* v) {
        return std::string("1001\n") + app + "\n1071\n" + v + "\n";
    };
    enum class Held { None, Point, Integer };
    struct Entity {
        std::string data;
        std::size_t listSize; // items of the list
        Held held;
        const char* heldApp; // the application held beside
        int x;               // its point's x (its y 2, its z 3), or its integer
        bool shared;         // the list of the entity before
    } entities_[] = {
        {a + point("P", 1), 2, Held::Point, "P", 1, false},
        {a + point("P", 4), 2, Held::Point, "P", 4, true},
        {a + point("P", 7) + point("Q", 5), 4, Held::Point, "Q", 5, false},
        {a + point("P", 7) + point("Q", 6), 4, Held::Point, "Q", 6, true},
        {a + point("P", 7), 2, Held::Point, "P", 7, false},
        {a + point("P", 7) + "1001\nEMPTY\n" + point("Q", 8), 4, Held::Point, "Q", 8, false},
        {a + point("P", 7) + "1001\nEMPTY\n", 2, Held::Point, "P", 7, false},
        {a + point("P", 7) + "1001\nEMPTY\n", 2, Held::Point, "P", 7, true},
        {point("P", 9), 0, Held::Point, "P", 9, false},
        {a, 2, Held::None, nullptr, 0, false},
        {a + "100\nAcDbSub\n" + point("P", 2), 2, Held::Point, "P", 2, true},
        {a + integer("D", "5"), 2, Held::Integer, "D", 5, true},
        {a + integer("D", "-6"), 2, Held::Integer, "D", -6, true},
        {a + integer("D", " -2147483648 "), 2, Held::Integer, "D", -2147483647 - 1, true},
        {a + integer("D", "2147483648"), 2, Held::None, nullptr, 0, true},
        {a + integer("D", "2147483647"), 2, Held::Integer, "D", 2147483647, true},
        {a + point("P", 7) + integer("D", "8"), 4, Held::Integer, "D", 8, false},
        {a + point("P", 7) + integer("D", "9"), 4, Held::Integer, "D", 9, true},
        {a + integer("D", "8") + point("P", 9), 4, Held::Point, "P", 9, false},
        {a + integer("D", "8") + integer("E", "1"), 4, Held::Integer, "E", 1, true},
        {a + integer("D", "8"), 2, Held::Integer, "D", 8, false},
        {a + "1001\nD\n1071\n1\n1071\n2\n", 5, Held::None, nullptr, 0, false},
        {a + "1001\nD\n1070\n1\n", 4, Held::None, nullptr, 0, false},
        {a + "1001\nD\n1071\n1\n1001\nEMPTY\n", 2, Held::Integer, "D", 1, false},
        {a + integer("D", "8") + "100\nx\n" + integer("E", "1"), 4, Held::Integer, "E", 1, false},
        {a + integer("D", "8") + "100\nx\n", 2, Held::Integer, "D", 8, false},
        {integer("D", "3"), 0, Held::Integer, "D", 3, false},
    };
    std::string records;
    for (const Entity& e : entities_) records += "  0\nLINE\n" + e.data;
    Str said;
    const auto db = parsed(entities(records), &said);
    ASSERT_TRUE(db) << said.toUtf8();
    EXPECT_NE(said.toUtf8().find("without 1 item of extended data it cannot hold: line "), std::string::npos)
        << said.toUtf8();
    EXPECT_NE(said.toUtf8().find(": group 1071 holds 2147483648, outside -2147483648..2147483647"), std::string::npos)
        << said.toUtf8();
    ASSERT_EQ(db->modelSpace().size(), std::size(entities_));
    const ValueList* before = nullptr;
    for (std::size_t k = 0; k < std::size(entities_); ++k) {
        const Entity& e = entities_[k];
        const DbObject* o = db->peek(db->modelSpace()[k]);
        EXPECT_EQ(o->allXData().size(), e.listSize) << k;
        EXPECT_EQ(&o->allXData() == before, e.shared) << k;
        before = &o->allXData();
        ASSERT_EQ(o->xdataPoint() != nullptr, e.held == Held::Point) << k;
        ASSERT_EQ(o->xdataLong() != nullptr, e.held == Held::Integer) << k;
        if (e.held == Held::Point) {
            EXPECT_EQ(*o->xdataPoint()->app, Str(e.heldApp)) << k;
            EXPECT_EQ(o->xdataPoint()->point, (Point3d{double(e.x), 2, 3})) << k;
        } else if (e.held == Held::Integer) {
            EXPECT_EQ(*o->xdataLong()->app, Str(e.heldApp)) << k;
            EXPECT_EQ(o->xdataLong()->value, e.x) << k;
        }
    }
    const std::string saved = dxfText(*db);
    const auto again = parsed(saved, &said);
    ASSERT_TRUE(again);
    EXPECT_TRUE(said.isEmpty()) << said.toUtf8();
    EXPECT_EQ(dxfText(*again), saved);
}

namespace {

// Cells of lines as the sheets mark them: each cell's lines share their
// station's mark, each line holds its own integer beside it.
constexpr int kCells = 3, kCellLines = 4;

std::int32_t digestOf(int line) {
    const std::int32_t some[] = {-2147483647 - 1, 2147483647, 0, -1, 20240131};
    return some[line % std::size(some)] ^ (line / 5);
}

std::unique_ptr<Database> cellsWithIntegers() {
    auto db = std::make_unique<Database>();
    EXPECT_EQ(db->regApp(Str("LYTRINHTN")), Status::Ok);
    EXPECT_EQ(db->regApp(Str("CHOVE")), Status::Ok);
    const SharedText digest = db->sharedName(u"CHOVE");
    for (int cell = 0; cell < kCells; ++cell) {
        const auto mark = std::make_shared<const ValueList>(ValueList{
            {code::XAppName, db->sharedName(u"LYTRINHTN")}, {code::XString, Str("KM" + std::to_string(cell))}});
        for (int k = 0; k < kCellLines; ++k) {
            const int i = cell * kCellLines + k;
            auto l = std::make_unique<Line>(Point3d{double(i), 0, 0}, Point3d{double(i), 5, 0});
            EXPECT_EQ(l->setXData(mark), Status::Ok);
            EXPECT_EQ(l->setXDataLong(digest, digestOf(i)), Status::Ok);
            EXPECT_EQ(db->appendEntity(std::move(l)), Status::Ok);
        }
    }
    return db;
}

} // namespace

// A line's integer is written after its list as its application's data,
// and read back beside a list the cell's lines share again; a saved drawing
// saves to the same bytes. The host's own record of a mapper goes after it.
TEST(CadDxfExtendedData, IntegersHeldBesideTheListAreWrittenAfterItAndReadBackBesideIt) {
    const auto db = cellsWithIntegers();
    {
        auto mapped = std::make_unique<Line>(Point3d{}, Point3d{1, 1, 0});
        ASSERT_EQ(mapped->setXData({{code::XAppName, Str("LYTRINHTN")}, {code::XString, Str("KM9")}}), Status::Ok);
        ASSERT_EQ(mapped->setXDataLong(Str("CHOVE"), 99), Status::Ok);
        MaterialMapper mapper;
        mapper.projection = MaterialMapper::kSphere;
        ASSERT_EQ(mapped->setMaterialMapper(mapper), Status::Ok);
        ASSERT_EQ(db->appendEntity(std::move(mapped)), Status::Ok);
    }
    const std::string saved = dxfText(*db);
    const auto dataAt = [&saved](std::size_t from) { return saved.substr(from, saved.find("  0\n", from) - from); };
    const std::size_t first = saved.find("1001\nLYTRINHTN\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(dataAt(first), "1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n-2147483648\n");
    EXPECT_EQ(dataAt(saved.find("1001\nLYTRINHTN\n", first + 1)),
              "1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n2147483647\n");
    const std::size_t mapped = saved.find("1000\nKM9\n");
    ASSERT_NE(mapped, std::string::npos);
    EXPECT_EQ(saved.substr(mapped, saved.find("1001\nLVRMAPPER\n1070\n4\n") - mapped),
              "1000\nKM9\n1001\nCHOVE\n1071\n99\n");

    Str said;
    const auto back = parsed(saved, &said);
    ASSERT_TRUE(back) << said.toUtf8();
    EXPECT_TRUE(said.isEmpty()) << said.toUtf8();
    ASSERT_EQ(back->modelSpace().size(), std::size_t{kCells * kCellLines + 1});
    for (int i = 0; i < kCells * kCellLines; ++i) {
        const DbObject* o = back->peek(back->modelSpace()[static_cast<std::size_t>(i)]);
        const DbObject* cellsFirst =
            back->peek(back->modelSpace()[static_cast<std::size_t>(i / kCellLines * kCellLines)]);
        ASSERT_NE(o->xdataLong(), nullptr) << i;
        EXPECT_EQ(*o->xdataLong()->app, Str("CHOVE")) << i;
        EXPECT_EQ(o->xdataLong()->value, digestOf(i)) << i;
        EXPECT_EQ(o->xData(Str("CHOVE")), (ValueList{{code::XAppName, Str("CHOVE")}, {code::XInt32, digestOf(i)}}));
        EXPECT_EQ(o->xData(Str("LYTRINHTN"))[1],
                  (TypedValue{code::XString, Str("KM" + std::to_string(i / kCellLines))}));
        EXPECT_EQ(&o->allXData(), &cellsFirst->allXData()) << i << ": one list a cell";
        if (i >= kCellLines && i % kCellLines == 0) {
            EXPECT_NE(&o->allXData(), &back->peek(back->modelSpace()[static_cast<std::size_t>(i - 1)])->allXData());
        }
    }
    EXPECT_EQ(back->peek(back->modelSpace().back())->xData(Str("CHOVE")),
              (ValueList{{code::XAppName, Str("CHOVE")}, {code::XInt32, std::int32_t{99}}}));
    EXPECT_EQ(dxfText(*back), saved);
}

// ezdxf reads each line's integer as its application's data after the
// list's, and audits the file clean.
TEST(CadDxfExtendedData, EzdxfReadsTheIntegersHeldBesideTheList) {
    const auto db = cellsWithIntegers();
    const std::string path = (lvtest::processTempDir() / "xdata_integers.dxf").string();
    ASSERT_EQ(writeDxf(*db, Str(path)), Status::Ok);
    const lvtest::AuditResult audit = lvtest::auditDxf(path);
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    const char* const read = R"(import sys, ezdxf
d = ezdxf.readfile(sys.argv[1])
for e in d.modelspace():
    print('LINE', [tuple(t) for t in e.get_xdata('LYTRINHTN')], [tuple(t) for t in e.get_xdata('CHOVE')],
          list(e.xdata.data))
)";
    std::string expected;
    for (int i = 0; i < kCells * kCellLines; ++i)
        expected += "LINE [(1000, 'KM" + std::to_string(i / kCellLines) + "')] [(1071, " + std::to_string(digestOf(i)) +
                    ")] ['LYTRINHTN', 'CHOVE']\n";
    EXPECT_EQ(lvtest::reportLines(lvtest::runPython(read, path), "LINE "), expected);
}

// A save wrote each application's name once more for every name before it:
// 40,000 applications on one entity took 13 seconds. The entity's data comes
// back whole, item for item, the applications' names in their table.
TEST(CadDxfExtendedData, AnEntityWithTwentyThousandApplicationsSavesAndReadsBackWhole) {
    constexpr int kApps = 20000;
    std::string records = "  0\nLINE\n";
    for (int k = 0; k < kApps; ++k)
        records += "1001\nAPP" + std::to_string(k) + "\n1000\nv" + std::to_string(k) + "\n1070\n" +
                   std::to_string(k % 30000) + "\n";
    records += "1001\nPLACE\n1010\n1.5\n1020\n2.5\n1030\n0.0\n";
    const auto db = parsed(entities(records));
    ASSERT_TRUE(db);
    const std::string saved = dxfText(*db);
    const auto back = parsed(saved);
    ASSERT_TRUE(back);
    const DbObject* read = db->peek(db->modelSpace()[0]);
    const DbObject* again = back->peek(back->modelSpace()[0]);
    ASSERT_EQ(read->allXData().size(), 3u * kApps);
    EXPECT_TRUE(again->allXData() == read->allXData());
    ASSERT_NE(again->xdataPoint(), nullptr);
    EXPECT_EQ(again->xdataPoint()->point, (Point3d{1.5, 2.5, 0}));
    const auto* apps = back->peekAs<SymbolTable>(back->regAppTableId());
    ASSERT_TRUE(apps);
    EXPECT_TRUE(apps->has(Str("APP0")));
    EXPECT_TRUE(apps->has(Str("APP19999")));
    EXPECT_TRUE(apps->has(Str("PLACE")));
    EXPECT_EQ(dxfText(*back), saved);
}

// The data ezdxf writes, of every code, reads as written; an integer beyond
// its code's range, which ezdxf writes as it is given, is left out and said.
TEST(CadDxfExtendedData, FilesEzdxfWritesWithExtendedDataRead) {
    const std::string dir = lvtest::processTempDir().string();
    const char* const make = R"(import sys, ezdxf
for version in ('R12', 'R2000', 'R2018'):
    d = ezdxf.new(version)
    for name in ('LYTRINHTN', 'CHOVETN', 'WIDE'):
        d.appids.new(name)
    msp = d.modelspace()
    line = msp.add_line((0, 0), (10, 5))
    line.set_xdata('LYTRINHTN', [(1000, 'KM0+20.5'), (1002, '{'), (1003, '0'), (1005, 'FF'), (1002, '}'),
                                 (1004, b'\x01\xab'), (1011, (1, 2, 3)), (1012, (4, 5)), (1013, (6, 7, 8)),
                                 (1040, 20.5), (1041, 2.25), (1042, 0.5), (1070, -7), (1071, 123456)])
    line.set_xdata('WIDE', [(1000, 'a'), (1070, 70000), (1000, 'b')])
    line.set_xdata('CHOVETN', [(1010, (0.125, 5.5, 0))])
    d.layers.add('L1').set_xdata('LYTRINHTN', [(1000, 'layer')])
    d.saveas(sys.argv[1] + '/ezdxf_xdata_' + version + '.dxf')
print('MADE')
)";
    const std::string made = lvtest::runPython(make, dir);
    ASSERT_NE(made.find("MADE"), std::string::npos) << made;
    const ValueList mark{{code::XAppName, Str("LYTRINHTN")},
                         {code::XString, Str("KM0+20.5")},
                         {code::XControl, Str("{")},
                         {code::XLayerName, Str("0")},
                         {code::XHandle, Str("FF")},
                         {code::XControl, Str("}")},
                         {1004, Str("01AB")},
                         {1011, Point3d{1, 2, 3}},
                         {1012, Point3d{4, 5, 0}},
                         {1013, Point3d{6, 7, 8}},
                         {code::XReal, 20.5},
                         {code::XDistance, 2.25},
                         {code::XScale, 0.5},
                         {code::XInt16, std::int16_t{-7}},
                         {code::XInt32, std::int32_t{123456}}};
    for (const char* version : {"R12", "R2000", "R2018"}) {
        Status s = Status::Ok;
        Str said;
        const auto db = readDxf(Str(dir + "/ezdxf_xdata_" + version + ".dxf"), &s, &said);
        ASSERT_TRUE(db) << version << ": " << said.toUtf8();
        ASSERT_EQ(db->modelSpace().size(), 1u) << version;
        EXPECT_EQ(xdataOf(*db, 0, "LYTRINHTN"), mark) << version;
        EXPECT_EQ(xdataOf(*db, 0, "WIDE"),
                  (ValueList{{code::XAppName, Str("WIDE")}, {code::XString, Str("a")}, {code::XString, Str("b")}}))
            << version;
        const DbObject::XDataPoint* place = db->peek(db->modelSpace()[0])->xdataPoint();
        ASSERT_NE(place, nullptr) << version;
        EXPECT_EQ(place->point, (Point3d{0.125, 5.5, 0})) << version;
        EXPECT_NE(said.toUtf8().find("without 1 item of extended data it cannot hold: line "), std::string::npos)
            << version << ": " << said.toUtf8();
        EXPECT_NE(said.toUtf8().find(": group 1070 holds 70000, outside -32768..32767"), std::string::npos)
            << version << ": " << said.toUtf8();
        ObjectId layer;
        ASSERT_EQ(db->peekAs<SymbolTable>(db->layerTableId())->getAt(Str("L1"), layer), Status::Ok);
        EXPECT_EQ(db->peek(layer)->xData(Str("LYTRINHTN")).size(), 2u) << version;
    }
}

// The writer puts an entity's items straight into the file: each kind of
// value, the point held beside the list and the host's own record of a
// material's mapper are written as they always were, byte for byte.
TEST(CadDxfExtendedData, EveryKindOfItemIsWrittenAsBefore) {
    Database db;
    auto l = std::make_unique<Line>(Point3d{}, Point3d{1, 1, 0});
    MaterialMapper mapper;
    mapper.projection = MaterialMapper::kSphere;
    mapper.transform[3] = 0.25;
    ASSERT_EQ(l->setMaterialMapper(mapper), Status::Ok);
    ASSERT_EQ(l->setXData(ValueList{{code::XAppName, Str("ALL")},
                                    {code::XString, Str("Đỉnh\r\n^x\\y")},
                                    {code::XString, db.sharedName(u"shared")},
                                    {1011, Point3d{1e-300, -0.0, 1.0 / 3}},
                                    {code::XReal, 123456789.125},
                                    {code::XInt16, std::int16_t{-7}},
                                    {code::XInt32, std::int32_t{-2147483647 - 1}},
                                    {code::XInt32, std::uint32_t{4000000000u}},
                                    {code::XInt16, true},
                                    {code::XString, TypedValue::Value{}},
                                    {code::XDistance, std::numeric_limits<double>::quiet_NaN()}}),
              Status::Ok);
    ASSERT_EQ(l->setXDataPoint(Str("PT"), Point3d{0.1, 2.5e15, -1e-7}), Status::Ok);
    ASSERT_EQ(db.appendEntity(std::move(l)), Status::Ok);
    const std::string text = dxfText(db);
    const std::size_t from = text.find("1001\nALL\n");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(text.substr(from, text.find("  0\n", from) - from),
              "1001\nALL\n1000\n\\U+0110\\U+1EC9nh^M^J^ x\\y\n1000\nshared\n1011\n1e-300\n1021\n0.0\n1031\n"
              "0.3333333333333333\n1040\n123456789.125\n1070\n-7\n1071\n-2147483648\n1071\n4000000000\n1070\n1\n"
              "1000\n\n1041\n0.0\n1001\nPT\n1010\n0.1\n1020\n2.5e+15\n1030\n-1e-07\n1001\nLVRMAPPER\n1070\n4\n"
              "1070\n1\n1070\n1\n1070\n1\n1040\n1.0\n1040\n0.0\n1040\n0.0\n1040\n0.25\n1040\n0.0\n1040\n1.0\n"
              "1040\n0.0\n1040\n0.0\n1040\n0.0\n1040\n0.0\n1040\n1.0\n1040\n0.0\n1040\n0.0\n1040\n0.0\n1040\n0.0\n"
              "1040\n1.0\n");
}
