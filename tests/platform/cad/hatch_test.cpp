// Hatches as other programs see them: every standard pattern is written with
// its line families, scaled and turned as set; the boundary objects of an
// associative hatch keep it as their reactor across a save.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/hatch_patterns.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::tempPath;

// Runs a script of the independent reader on a file and returns what it printed.
std::string python(const std::string& script, const std::string& path) { return lvtest::runPython(script, path); }

// Adds a 10 by 10 square hatch to the model space. The pointer returned is for looking and
// changing: the database owns the hatch once it is appended.
Hatch* squareHatch(Database& db, const char* pattern, double scale, double angle) {
    auto h = std::make_unique<Hatch>();
    h->setPattern(HatchPatternType::Predefined, Str(pattern));
    h->patternScale = scale;
    h->setPatternAngle(angle);
    Hatch::Loop loop;
    loop.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    h->loops.push_back(loop);
    // Taken before the move, since the unique_ptr is empty afterwards.
    Hatch* raw = h.get();
    EXPECT_EQ(db.appendEntity(std::move(h)), Status::Ok);
    return raw;
}

// The order matters: the table of standard patterns is compared with this list index by index, and
// the drawing of every pattern is filled from it.
const char* const kNames[] = {
    "ANSI31",     "ANSI32",    "ANSI33",      "ANSI34",      "ANSI35",    "ANSI36",    "ANSI37",    "ANSI38",
    "ISO02W100",  "ISO03W100", "ISO04W100",   "ISO05W100",   "ISO06W100", "ISO07W100", "ISO08W100", "ISO09W100",
    "ISO10W100",  "ISO11W100", "ISO12W100",   "ISO13W100",   "ISO14W100", "ISO15W100", "SOLID",     "ANGLE",
    "AR-B816",    "AR-B816C",  "AR-B88",      "AR-BRELM",    "AR-BRSTD",  "AR-CONC",   "AR-HBONE",  "AR-PARQ1",
    "AR-RROOF",   "AR-RSHKE",  "AR-SAND",     "BOX",         "BRASS",     "BRICK",     "BRSTONE",   "CLAY",
    "CORK",       "CROSS",     "DASH",        "DOLMIK",      "DOTS",      "EARTH",     "ESCHER",    "FLEX",
    "GOST_GLASS", "GOST_WOOD", "GOST_GROUND", "GRASS",       "GRATE",     "GRAVEL",    "HEX",       "HONEY",
    "HOUND",      "INSUL",     "JIS_LC_20",   "JIS_LC_20A",  "JIS_LC_8",  "JIS_LC_8A", "JIS_RC_10", "JIS_RC_15",
    "JIS_RC_18",  "JIS_RC_30", "JIS_STN_1E",  "JIS_STN_2.5", "JIS_WOOD",  "LINE",      "MUDST",     "NET",
    "NET3",       "PLAST",     "PLASTI",      "SACNCR",      "SQUARE",    "STARS",     "STEEL",     "SWAMP",
    "TRANS",      "TRIANG"};

} // namespace

TEST(CadHatch, TheTableHoldsTheEightyTwoPatternsOfTheSheetListsInOrder) {
    const auto& all = standardHatchPatterns();
    // An ASSERT, because the loop below indexes kNames with the table's size and would run past
    // its end if the table were longer.
    ASSERT_EQ(all.size(), std::size(kNames));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_STREQ(all[i].name, kNames[i]);
        EXPECT_FALSE(all[i].lines.empty()) << kNames[i];
    }
    // Names are found whatever their case, and the result points into the shared table itself, not
    // to a copy. An unknown name gives null.
    EXPECT_EQ(findHatchPattern(Str("ansi31")), &all[0]);
    EXPECT_EQ(findHatchPattern(Str("NOSUCH")), nullptr);
}

// The shapes are the public standard ones: the independent reader ships the same
// definitions for every name but one, which is checked by its shape.
TEST(CadHatch, ShapesAgreeWithTheIndependentReadersDefinitions) {
    // Writes a row for each pattern: the name, then for each line family " | " and its angle,
    // base, offset and dashes. The script below splits on exactly these separators, so the two
    // must change together. 17 digits are enough to bring a double back unchanged.
    std::ostringstream table;
    table.precision(17);
    for (const auto& def : standardHatchPatterns()) {
        table << def.name;
        for (const auto& l : def.lines) {
            table << " | " << l.angle << ' ' << l.base.x << ' ' << l.base.y << ' ' << l.offset.x << ' ' << l.offset.y;
            for (double d : l.dashes) table << ' ' << d;
        }
        table << '\n';
    }
    const std::string path = tempPath("patterns.txt");
    {
        // The file has to be closed before the script starts, or rows still in the buffer would be
        // missing when it reads them.
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(table.str().c_str(), f);
        std::fclose(f);
    }
    // A pattern agrees when it has as many line families as the reader's own, each with as many
    // numbers, and every number within 1e-6. The script counts and prints and does not stop at a
    // difference, so one run names all the patterns that differ.
    const std::string out = python(
        "import sys\n"
        "import ezdxf.tools.pattern as p\n"
        "ref = p.load()\n"
        "bad = 0; checked = 0\n"
        "for row in open(sys.argv[1]):\n"
        "    parts = row.strip().split(' | ')\n"
        "    name = parts[0]\n"
        "    if name not in ref: print('MISSING', name); continue\n"
        "    mine = [[float(x) for x in s.split()] for s in parts[1:]]\n"
        "    theirs = [[a, b[0], b[1], o[0], o[1]] + list(d) for a, b, o, d in ref[name]]\n"
        "    ok = len(mine) == len(theirs) and all(len(m) == len(t) and all(abs(x - y) < 1e-6 for x, y in zip(m, t)) for m, t in zip(mine, theirs))\n"
        "    checked += 1\n"
        "    if not ok: bad += 1; print('DIFFERS', name)\n"
        "print('CHECKED', checked, 'BAD', bad)\n",
        path);
    // 82 patterns less DOLMIK, which the reader does not know, leave 81 to compare. Checking the
    // count as well keeps a reader that knows fewer names from passing with nothing bad.
    EXPECT_NE(out.find("CHECKED 81 BAD 0"), std::string::npos) << out;
    EXPECT_NE(out.find("MISSING DOLMIK"), std::string::npos) << out;
    // Rock layering: level lines 6.35 apart crossed by dashed lines at 45 degrees.
    const HatchPatternDef* d = findHatchPattern(Str("DOLMIK"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->lines.size(), 2u);
    EXPECT_EQ(d->lines[0].angle, 0.0);
    EXPECT_DOUBLE_EQ(d->lines[0].offset.y, 6.35);
    EXPECT_EQ(d->lines[1].angle, 45.0);
    EXPECT_EQ(d->lines[1].dashes.size(), 2u);
}

TEST(CadHatch, PatternLinesAreScaledAndTurnedAsTheHatchIsSet) {
    const HatchPatternDef* ansi31 = findHatchPattern(Str("ANSI31"));
    ASSERT_NE(ansi31, nullptr);
    // The same quarter turn is passed twice, in radians and in degrees. The family's angle becomes
    // 45 + 90 = 135 degrees, and the offset (x, y) turns to (-y, x), so (-2.245, 2.245) becomes
    // (-2.245, -2.245) before it is doubled.
    const auto placed = placedPatternLines(*ansi31, 2.0, std::numbers::pi / 2, 90.0);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].angle, 135.0, 1e-12);
    // The offset (-2.245, 2.245) turned a quarter and doubled.
    EXPECT_NEAR(placed[0].offset.x, -2 * 2.2450640303, 1e-9);
    EXPECT_NEAR(placed[0].offset.y, -2 * 2.2450640303, 1e-9);
    // Without a turn, the dash lengths show the scale alone: half of those in the table.
    const auto dashed = placedPatternLines(*findHatchPattern(Str("DASH")), 0.5, 0, 0);
    for (std::size_t k = 0; k < dashed[0].dashes.size(); ++k)
        EXPECT_DOUBLE_EQ(dashed[0].dashes[k], 0.5 * findHatchPattern(Str("DASH"))->lines[0].dashes[k]);
}

// Every pattern of the list, written into one drawing, is read by the
// independent reader with its lines; a strict audit finds nothing.
TEST(CadHatch, EveryPatternIsWrittenWithItsLinesAndPassesTheStrictAudit) {
    Database db;
    for (const char* name : kNames) squareHatch(db, name, 0.5, 0.3);
    const std::string path = tempPath("every_pattern.dxf");
    ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok);
    const std::string out =
        python("import sys, ezdxf\n"
               "d = ezdxf.readfile(sys.argv[1]); a = d.audit()\n"
               "print('AUDIT', len(a.errors), len(a.fixes))\n"
               "for h in d.modelspace().query('HATCH'):\n"
               "    n = len(h.pattern.lines) if h.pattern else 0\n"
               "    print('PAT', h.dxf.pattern_name, h.dxf.solid_fill, n, '%g' % h.dxf.pattern_scale)\n",
               path);
    // Both numbers must be 0: the first counts errors, the second the things the reader had to put
    // right by itself.
    EXPECT_NE(out.find("AUDIT 0 0"), std::string::npos) << out;
    for (const auto& def : standardHatchPatterns()) {
        // SOLID is the exception: it has a line family in the table but reaches the file as a
        // solid fill without lines, and its scale reads 1 although 0.5 was set. The others read as
        // not solid, with their number of families and scale 0.5.
        const bool solid = std::string(def.name) == "SOLID";
        const std::string want =
            "PAT " + std::string(def.name) + (solid ? " 1 0 1" : " 0 " + std::to_string(def.lines.size()) + " 0.5");
        // The line end is part of the search, so a scale or count that merely starts with the same
        // digits does not match.
        EXPECT_NE(out.find(want + "\n"), std::string::npos) << want;
    }
}

TEST(CadHatch, AnUnknownPatternKeepsTheLinesItWasReadWith) {
    Database db;
    Hatch* h = squareHatch(db, "ANSI37", 3, 0.7);
    h->patternName = Str("MYOWN");
    // The name is in no table, so the lines cannot be looked up again when the file is read. They
    // have to travel with the hatch, already scaled and turned, and come back equal number for
    // number.
    h->patternLines = placedPatternLines(*findHatchPattern(Str("ANSI37")), 3, 0.7, dxfDegrees(0.7));
    Status s;
    Str msg;
    auto back = parseDxf(dxfText(db), &s, &msg);
    ASSERT_EQ(s, Status::Ok) << msg.toUtf8();
    auto* bh = back->peekAs<Hatch>(back->modelSpace().at(0));
    ASSERT_NE(bh, nullptr);
    ASSERT_EQ(bh->patternLines.size(), h->patternLines.size());
    for (std::size_t i = 0; i < bh->patternLines.size(); ++i) EXPECT_EQ(bh->patternLines[i], h->patternLines[i]);
    // Writing the drawing that was read gives the same text as the first time, so nothing else
    // about the hatch is lost or altered on the way.
    EXPECT_EQ(dxfText(*back), dxfText(db));
}

// The boundary of an associative hatch names the hatch as its reactor, in the
// host and in the file; an erased hatch is no longer named.
TEST(CadHatch, BoundaryObjectsKeepTheirHatchAsReactorAcrossASave) {
    Database db;
    auto pl = std::make_unique<Polyline>();
    pl->addVertexAt(0, {0, 0});
    pl->addVertexAt(1, {10, 0});
    pl->addVertexAt(2, {10, 10});
    pl->closed = true;
    Polyline* boundary = pl.get();
    ASSERT_EQ(db.appendEntity(std::move(pl)), Status::Ok);
    Hatch* h = squareHatch(db, "ANSI31", 1, 0);
    h->associative = true;
    // The link has two directions, set separately: the loop names its boundary object here, and
    // the boundary names the hatch as its reactor below.
    h->loops[0].sources.push_back(boundary->objectId());
    Polyline* open = nullptr;
    // The boundary is open for writing while its reactors change, and stays so until the close at
    // the end of the test.
    ASSERT_EQ(db.openAs(boundary->objectId(), OpenMode::Write, open), Status::Ok);
    boundary->addPersistentReactor(h->objectId());
    boundary->addPersistentReactor(h->objectId()); // once only
    ASSERT_EQ(boundary->persistentReactors().size(), 1u);

    const std::string path = tempPath("reactors.dxf");
    ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok);
    // Compares handles inside the file: the hatch's own handle has to be among the reactors listed
    // with the polyline.
    const std::string out = python("import sys, ezdxf\n"
                                   "d = ezdxf.readfile(sys.argv[1]); a = d.audit()\n"
                                   "print('AUDIT', len(a.errors), len(a.fixes))\n"
                                   "pl = d.modelspace().query('LWPOLYLINE')[0]; h = d.modelspace().query('HATCH')[0]\n"
                                   "print('REACTS', h.dxf.handle in pl.get_reactors())\n",
                                   path);
    EXPECT_NE(out.find("AUDIT 0 0"), std::string::npos) << out;
    EXPECT_NE(out.find("REACTS True"), std::string::npos) << out;

    Status s;
    Str msg;
    auto back = parseDxf(dxfText(db), &s, &msg);
    ASSERT_EQ(s, Status::Ok) << msg.toUtf8();
    const DbObject* bb = back->peek(back->modelSpace().at(0));
    ASSERT_EQ(bb->persistentReactors().size(), 1u);
    // The polyline was appended first and the hatch second, so they come back at places 0 and 1 of
    // the model space. The reactor must be the id the hatch has in the database that was read.
    EXPECT_EQ(bb->persistentReactors()[0], back->modelSpace().at(1));

    // The erased hatch leaves the drawing at its close: only its id is used after.
    const ObjectId hatchId = h->objectId();
    Hatch* openHatch = nullptr;
    ASSERT_EQ(db.openAs(hatchId, OpenMode::Write, openHatch), Status::Ok);
    ASSERT_EQ(openHatch->erase(), Status::Ok);
    EXPECT_EQ(openHatch->close(), lv::cad::Status::Ok);
    EXPECT_EQ(db.peek(hatchId), nullptr);
    const std::string text = dxfText(db);
    // The search is limited to the text between the two section names, since reactor groups of the
    // OBJECTS section have nothing to do with the boundary.
    const auto entities = text.find("ENTITIES"), objects = text.find("OBJECTS");
    EXPECT_EQ(text.substr(entities, objects - entities).find("{ACAD_REACTORS"), std::string::npos);
    // The reactor is removed by its id, which works although no object answers to that id any
    // more.
    boundary->removePersistentReactor(hatchId);
    EXPECT_TRUE(boundary->persistentReactors().empty());
    EXPECT_EQ(open->close(), lv::cad::Status::Ok);
}

// A loop's corners and boundary ids live inside the loop up to four and on the
// heap beyond: both kinds must survive a copy, a move and a move onto a loop
// that already holds some, and a moved-from loop is empty and usable again.
TEST(HatchLoop, PointsAndSourcesSurviveCopyAndMove) {
    // The sizes stand around the limit of four: none, fewer than fit, exactly as many as fit, and
    // more, which need the heap.
    for (const std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{9}}) {
        SCOPED_TRACE(n);
        Hatch::Loop loop;
        for (std::size_t k = 0; k < n; ++k) {
            loop.points.push_back({double(k), -double(k)});
            loop.sources.push_back(ObjectId{k + 1});
        }
        // The copy is made before the loop is moved away and compared after it, so it must hold
        // its own points and not share those of the original.
        const Hatch::Loop copy = loop;
        Hatch::Loop target;
        // Six points are enough to put the target on the heap. The move onto it has to drop them:
        // for n = 0 the result must be empty and not the six old ones.
        for (std::size_t k = 0; k < 6; ++k) target.points.push_back({100, 100});
        target = std::move(loop);
        Hatch::Loop moved(std::move(target));
        // The moved loop has been through a move assignment and then a move construction, so one
        // comparison covers both steps.
        for (const Hatch::Loop* l : std::array<const Hatch::Loop*, 2>{&copy, &moved}) {
            ASSERT_EQ(l->points.size(), n);
            ASSERT_EQ(l->sources.size(), n);
            for (std::size_t k = 0; k < n; ++k) {
                EXPECT_EQ(l->points[k].x, double(k));
                EXPECT_EQ(l->points[k].y, -double(k));
                EXPECT_EQ(l->sources[k], ObjectId{k + 1});
            }
        }
        // The standard promises no particular state for a moved-from object in general; here an
        // empty one is part of what the loop guarantees, and adding to it must work as with a new
        // loop.
        EXPECT_TRUE(target.points.empty());
        target.points.push_back({7, 8});
        EXPECT_EQ(target.points.front().x, 7);
        EXPECT_EQ(target.points.back().y, 8);
    }
}
