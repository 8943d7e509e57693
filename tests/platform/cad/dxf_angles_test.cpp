// Angles a drawing file gives in degrees come back as read when the drawing is
// saved, whichever of the degrees that give the same radians the file wrote,
// at no larger object; an angle a command changes is written from its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "dxf_audit.h"
#include "file_text.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::fileText;
using lvtest::tempPath;

std::unique_ptr<Database> parsed(const std::string& text) {
    Status s = Status::Ok;
    Str msg;
    auto db = parseDxf(text, &s, &msg);
    EXPECT_EQ(s, Status::Ok) << msg.toUtf8();
    return db;
}

// The groups of each record with a handle, by type and handle: those of the
// codes given for its type.
using RecordGroups = std::map<std::pair<std::string, std::string>, std::vector<std::pair<int, std::string>>>;
using CodesByType = std::map<std::string, std::vector<int>>;

RecordGroups recordGroups(const std::string& text, const CodesByType& codesByType) {
    RecordGroups groups;
    std::istringstream in(text);
    std::string code, value, type, handle;
    const std::vector<int>* codes = nullptr;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int c = std::stoi(code);
        if (c == 0) {
            type = value;
            handle.clear();
            const auto found = codesByType.find(type);
            codes = found == codesByType.end() ? nullptr : &found->second;
        } else if (c == 5 && handle.empty()) {
            handle = value;
        } else if (codes && std::find(codes->begin(), codes->end(), c) != codes->end()) {
            groups[{type, handle}].emplace_back(c, value);
        }
    }
    return groups;
}

// Every group that holds an angle in the records that have them.
const CodesByType kAngleCodes = {{"ARC", {50, 51}},
                                 {"TEXT", {50, 51}},
                                 {"ATTRIB", {50, 51}},
                                 {"ATTDEF", {50, 51}},
                                 {"INSERT", {50}},
                                 {"MTEXT", {50}},
                                 {"POINT", {50}},
                                 {"STYLE", {50}},
                                 {"HATCH", {52, 53}},
                                 {"VIEWPORT", {51}},
                                 {"DIMENSION", {50, 51, 52, 53}},
                                 {"ELLIPSE", {41, 42}}};

// A drawing ezdxf makes of that release with a script (given "path|release"),
// read by the host and saved as a copy.
struct EzdxfCopy {
    std::unique_ptr<Database> db;
    std::string original, copy;
};

EzdxfCopy ezdxfCopy(const char* script, const std::string& name, const std::string& version) {
    EzdxfCopy c{nullptr, tempPath(name + "-" + version + ".dxf"), tempPath(name + "-" + version + "-copy.dxf")};
    const std::string file = tempPath("make-" + name + ".py");
    std::ofstream(file) << script;
    lvtest::runPythonFile(file, {c.original + "|" + version});
    Status s = Status::Ok;
    Str why;
    c.db = readDxf(Str(c.original), &s, &why);
    if (!c.db) ADD_FAILURE() << version << ": " << why.toUtf8();
    else EXPECT_EQ(writeDxf(*c.db, Str(c.copy)), Status::Ok) << version;
    return c;
}

// Each record's groups in the original are the copy's, as text.
void expectGroupsAsRead(const EzdxfCopy& c, const CodesByType& codes, const std::string& version, std::size_t records) {
    const RecordGroups read = recordGroups(fileText(c.original), codes);
    const RecordGroups saved = recordGroups(fileText(c.copy), codes);
    EXPECT_GE(read.size(), records) << version;
    for (const auto& [record, groups] : read) {
        const auto found = saved.find(record);
        if (found == saved.end()) ADD_FAILURE() << version << " " << record.first << " " << record.second;
        else EXPECT_EQ(found->second, groups) << version << " " << record.first << " " << record.second;
    }
}

// Degrees as ezdxf writes them (Python's repr), of which a and c are not the
// shortest of the degrees that give their radians (33.69006752597977 gives
// a's), and b's radians turned back give 12.509999999999998.
const char* const kMakeDrawing = R"(import sys, ezdxf
path, version = sys.argv[1].split('|')
a, b, c = 33.690067525979764, 12.51, 195.92252110654266
d = ezdxf.new(version)
d.styles.new('SLANT', dxfattribs={'font': 'txt', 'oblique': b})
msp = d.modelspace()
msp.add_arc((1, 2), 3, a, c)
msp.add_text('T', dxfattribs={'rotation': a, 'oblique': b, 'style': 'SLANT'})
msp.add_point((5, 5), dxfattribs={'angle': c})
blk = d.blocks.new('B')
blk.add_attdef('TAG', (0, 0), dxfattribs={'rotation': b, 'oblique': a})
blk.add_arc((0, 0), 1, c, b)
msp.add_blockref('B', (10, 10), dxfattribs={'rotation': a}).add_auto_attribs({'TAG': 'v'})
msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(7, 3), angle=a).render()
msp.add_aligned_dim(p1=(0, 0), p2=(3, 4), distance=1).render()
if version != 'R12':
    msp.add_ellipse((0, 0), (2, 1), 0.5, 0.1, 2.9)
    msp.add_mtext('M', dxfattribs={'rotation': c})
    # Pattern lines at the pattern's angle: ezdxf rounds them to ten digits.
    for name, scale, angle, lines in (('ANSI31', 2.5, a, None), ('BRICK', 0.7, b, None),
            ('MINE', 1, c, [[b, (0, 0), (0.3, 1.7), [1.2, -0.4]], [a, (0.5, 0), (-1.1, 0.9), []]])):
        h = msp.add_hatch()
        h.set_pattern_fill(name, scale=scale, angle=angle, definition=lines, style=0)
        h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
    vp = d.layout('Layout1').add_viewport((5, 5), (8, 6), (0, 0), 20)
    vp.dxf.view_twist_angle = c
d.saveas(path)
)";

// Records of one text and one hatch of a standard pattern (its line at 45 +
// the hatch's degrees: ezdxf rounds it to ten digits) in a section of their own.
std::string textAndHatch(const std::string& rotation, const std::string& pattern, const std::string& before = "") {
    return "  0\nSECTION\n  2\nENTITIES\n" + before +
           "  0\nTEXT\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n1.0\n  1\nA\n 50\n" + rotation +
           "\n  0\nHATCH\n  8\n0\n 62\n256\n  2\nANSI31\n 70\n0\n 71\n0\n 91\n0\n 75\n0\n 76\n1\n 52\n33.690067525979764\n"
           " 41\n2.5\n 77\n0\n 78\n1\n 53\n" +
           pattern +
           "\n 43\n0.0\n 44\n0.0\n 45\n-7.7833591134\n 46\n1.5566718227\n 79\n0\n 98\n0\n"
           "  0\nENDSEC\n  0\nEOF\n";
}

Status transformed(Database& db, ObjectId id, const Matrix3d& m) {
    Entity* e = nullptr;
    if (const Status s = db.openAs(id, OpenMode::Write, e); s != Status::Ok) return s;
    const Status s = e->transformBy(m);
    (void)e->close();
    return s;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The heap chunk glibc's malloc gives an object of that size.
constexpr std::size_t heapChunk(std::size_t size) { return std::max<std::size_t>(32, (size + 8 + 15) / 16 * 16); }

// The entities as they were laid out before they kept the degrees read.
struct ArcBefore : Entity {
    Point3d center;
    double radius, startAngle, endAngle;
    Point3d normal;
};
struct TextBefore : Entity {
    Point3d position, alignmentPoint;
    double height, rotation, widthFactor;
    Str text;
    decltype(Text::style) style;
    int horizontalMode, verticalMode;
};
struct HatchBefore : Entity {
    Str patternName;
    HatchPatternType patternType;
    double patternScale, patternAngle;
    std::vector<HatchPatternLine> patternLines;
    bool associative;
    double elevation;
    Point3d normal;
    std::vector<Hatch::Loop> loops;
};

} // namespace

// ezdxf's drawings of release 12 and 2000 with every kind of angle the format
// has, modelled by the host or kept as read: each angle group of the saved copy
// is the original's text.
TEST(CadDxfAngles, EzdxfDrawingsAreSavedWithEveryAngleAsRead) {
    for (const std::string version : {"R12", "R2000"}) {
        const EzdxfCopy c = ezdxfCopy(kMakeDrawing, "angles", version);
        ASSERT_TRUE(c.db);
        // The host models the arcs, texts and hatches itself.
        int modelled = 0;
        for (ObjectId id : c.db->modelSpace()) {
            const auto* e = c.db->peekAs<Entity>(id);
            modelled += cast<Arc>(e) || cast<Text>(e) || cast<Hatch>(e);
        }
        EXPECT_EQ(modelled, version == "R12" ? 2 : 5) << version;
        expectGroupsAsRead(c, kAngleCodes, version, version == "R12" ? 15u : 22u);
    }
}

// The degrees read live in a byte of the arc, text and hatch, in room their
// allocation already had; nothing else is kept for them.
TEST(CadDxfAngles, TheDegreesReadTakeNoLargerObjectAndNoKeptRecord) {
    EXPECT_EQ(heapChunk(sizeof(Arc)), heapChunk(sizeof(ArcBefore)));
    EXPECT_EQ(heapChunk(sizeof(Text)), heapChunk(sizeof(TextBefore)));
    EXPECT_EQ(heapChunk(sizeof(Hatch)), heapChunk(sizeof(HatchBefore)));

    // Degrees that are not the shortest of their radians, and the line a save computes.
    auto db = parsed(textAndHatch("33.690067525979764", "78.69006752597977",
                                  "  0\nARC\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 40\n3.0\n"
                                  " 50\n195.92252110654266\n 51\n133.18385995730853\n"));
    ASSERT_TRUE(db);
    ASSERT_EQ(db->modelSpace().size(), 3u);
    EXPECT_TRUE(db->peekAs<Arc>(db->modelSpace()[0]) && db->peekAs<Hatch>(db->modelSpace()[2]));
    EXPECT_EQ(db->peekAs<Entity>(db->modelSpace()[0])->keptGroups(), nullptr);
    EXPECT_EQ(db->peekAs<Entity>(db->modelSpace()[1])->keptGroups(), nullptr);
    const std::string saved = dxfText(*db);
    EXPECT_EQ(count(saved, "\n 50\n195.92252110654266\n"), 1u) << saved;
    EXPECT_EQ(count(saved, "\n 51\n133.18385995730853\n"), 1u);
    EXPECT_EQ(count(saved, "\n 50\n33.690067525979764\n"), 1u);
    EXPECT_EQ(count(saved, "\n 52\n33.690067525979764\n"), 1u);
    EXPECT_EQ(count(saved, "\n 53\n78.69006752597977\n"), 1u);

    // Degrees too far from their radians for a step (no radians give them
    // back) are kept as read, beside the other groups a record keeps.
    auto far = parsed("  0\nSECTION\n  2\nENTITIES\n  0\nARC\n  8\n0\n 62\n256\n 10\n1.0\n 20\n2.0\n 30\n0.0\n"
                      " 40\n3.0\n 50\n1e308\n 51\n90.0\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(far);
    EXPECT_EQ(count(dxfText(*far), "\n 50\n" + formatDxfDouble(1e308) + "\n"), 1u) << dxfText(*far);
}

// An angle a command changes, and only such an angle, is written as its new
// value gives it; a pattern's lines follow their hatch's angle.
TEST(CadDxfAngles, AChangedAngleIsWrittenFromItsNewValue) {
    auto db = parsed(textAndHatch("12.51", "78.690067526"));
    ASSERT_TRUE(db);
    auto* text = db->peekAs<Text>(db->modelSpace().at(0));
    auto* hatch = db->peekAs<Hatch>(db->modelSpace().at(1));
    ASSERT_TRUE(text && hatch);

    // Moved, not turned: the angles stay as read.
    ASSERT_EQ(transformed(*db, db->modelSpace().at(0), Matrix3d::translation(4, 5)), Status::Ok);
    text->setRotation(text->rotation());
    hatch->setPatternAngle(hatch->patternAngle());
    std::string saved = dxfText(*db);
    EXPECT_EQ(count(saved, "\n 50\n12.51\n"), 1u) << saved;
    EXPECT_EQ(count(saved, "\n 52\n33.690067525979764\n"), 1u);
    EXPECT_EQ(count(saved, "\n 53\n78.690067526\n"), 1u);

    // 0.7 degrees set in radians: the step that gave 12.51 would give 0.7000000000000001.
    text->setRotation(dxfRadians(0.7));
    hatch->setPatternAngle(dxfRadians(0.7));
    saved = dxfText(*db);
    EXPECT_EQ(count(saved, "\n 50\n0.7\n"), 1u) << saved;
    EXPECT_EQ(count(saved, "\n 52\n0.7\n"), 1u);
    EXPECT_EQ(count(saved, "\n 53\n45.7\n"), 1u);

    // Turned by a command: written as the sum gives it.
    auto turned = parsed(textAndHatch("12.51", "78.690067526"));
    ASSERT_TRUE(turned);
    ASSERT_EQ(transformed(*turned, turned->modelSpace().at(0), Matrix3d::rotationZ(dxfRadians(20))), Status::Ok);
    saved = dxfText(*turned);
    EXPECT_EQ(count(saved, "\n 50\n" + formatDxfDouble(dxfDegrees(dxfRadians(12.51) + dxfRadians(20))) + "\n"), 1u)
        << saved;
    EXPECT_EQ(count(saved, "\n 50\n12.51\n"), 0u);

    // Another pattern of as many lines: its own lines' angles, not the degrees read for the other's.
    auto other = parsed(textAndHatch("12.51", "78.690067526"));
    ASSERT_TRUE(other);
    other->peekAs<Hatch>(other->modelSpace().at(1))->setPattern(HatchPatternType::Predefined, Str("LINE"));
    saved = dxfText(*other);
    EXPECT_EQ(count(saved, "\n 53\n33.690067525979764\n"), 1u) << saved;
}

namespace {

// A hatch's pattern: its name, angle, scale and every group of its lines.
const CodesByType kPatternCodes = {{"HATCH", {2, 52, 41, 78, 53, 43, 44, 45, 46, 79, 49}}};

std::vector<std::pair<int, std::string>> patternGroups(const std::string& text) {
    return recordGroups(text, kPatternCodes).at({"HATCH", "A1"});
}

// Standard patterns at scales and angles whose lines ezdxf rounds to ten
// digits (a tenth of a millimetre's pattern at 0.001 among them, and "-0.0"
// where a line turned a quarter leaves a length of nothing), and a pattern of
// the file's own.
const char* const kMakeHatches = R"(import sys, ezdxf
path, version = sys.argv[1].split('|')
d = ezdxf.new(version)
msp = d.modelspace()
mine = [[12.51, (0, 0), (0.3, 1.7), [1.2, -0.4]], [33.690067525979764, (0.5, 0), (-1.1, 0.9), []]]
for name, scale, angle, lines in (('ANSI31', 2.5, 33.690067525979764, None), ('BRICK', 1, 12.51, None),
        ('BRICK', 2, 90, None), ('ANSI33', 0.37, 21.3, None), ('DASH', 1 / 3, 7, None),
        ('ANSI37', 0.001, 195.92252110654266, None), ('MINE', 1.7, 21.3, mine)):
    h = msp.add_hatch()
    h.set_pattern_fill(name, scale=scale, angle=angle, definition=lines, style=0)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
d.saveas(path)
)";

// One hatch of a standard pattern, its lines as the file gives them.
std::string hatchRecord(const std::string& pattern, const std::string& degrees, const std::string& scale,
                        const std::string& lines) {
    return "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  5\nA1\n  8\n0\n  2\n" + pattern +
           "\n 70\n0\n 71\n0\n 91\n0\n 75\n0\n 76\n1\n 52\n" + degrees + "\n 41\n" + scale + "\n 77\n0\n" + lines +
           " 98\n0\n  0\nENDSEC\n  0\nEOF\n";
}

// ANSI31 at 2.5 and 33.690067525979764 degrees as ezdxf writes it.
const std::string kAnsi31Lines =
    " 78\n1\n 53\n78.690067526\n 43\n0.0\n 44\n0.0\n 45\n-7.7833591134\n 46\n1.5566718227\n"
    " 79\n0\n";

// The groups a save computes for a hatch's lines.
std::vector<std::pair<int, std::string>> computedGroups(const Hatch& h, double degrees) {
    std::vector<std::pair<int, std::string>> groups = {
        {2, h.patternName.toUtf8()}, {52, formatDxfDouble(degrees)}, {41, formatDxfDouble(h.patternScale)}};
    const auto lines = placedPatternLines(*findHatchPattern(h.patternName), h.patternScale, h.patternAngle(), degrees);
    groups.emplace_back(78, std::to_string(lines.size()));
    for (const HatchPatternLine& l : lines) {
        for (const auto& [code, v] : std::initializer_list<std::pair<int, double>>{
                 {53, l.angle}, {43, l.base.x}, {44, l.base.y}, {45, l.offset.x}, {46, l.offset.y}})
            groups.emplace_back(code, formatDxfDouble(v));
        groups.emplace_back(79, std::to_string(l.dashes.size()));
        for (double d : l.dashes) groups.emplace_back(49, formatDxfDouble(d));
    }
    return groups;
}

} // namespace

// ezdxf's hatches of standard patterns at odd scales and angles, and of a
// pattern of their own, are saved with every group of their lines as read;
// the copy passes the strict audit.
TEST(CadDxfPatternLines, EzdxfHatchesAreSavedWithTheirLinesAsRead) {
    for (const std::string version : {"R2000", "R2018"}) {
        const EzdxfCopy c = ezdxfCopy(kMakeHatches, "hatches", version);
        ASSERT_TRUE(c.db);
        int hatches = 0;
        for (ObjectId id : c.db->modelSpace()) hatches += c.db->peekAs<Hatch>(id) != nullptr;
        EXPECT_EQ(hatches, 7) << version;
        expectGroupsAsRead(c, kPatternCodes, version, 7);
        const lvtest::AuditResult audit = lvtest::auditDxf(c.copy);
        EXPECT_TRUE(audit.clean) << audit.output;
    }
}

// A hatch given another scale, angle or pattern, or read with lines that are
// not its pattern's, is saved with the lines a save computes; a changed scale
// leaves the lines' angles as read. Lines the file gives as a save writes
// them are not kept.
TEST(CadDxfPatternLines, OtherLinesThanReadAreWrittenAsComputed) {
    const double degrees = 33.690067525979764;
    const auto asRead = patternGroups(hatchRecord("ANSI31", "33.690067525979764", "2.5", kAnsi31Lines));
    struct Case {
        const char* what;
        std::string lines;
        void (*change)(Hatch&);
        bool anglesAsRead;
    };
    const Case cases[] = {
        {"scale", kAnsi31Lines, [](Hatch& h) { h.patternScale = 3; }, true},
        {"angle", kAnsi31Lines, [](Hatch& h) { h.setPatternAngle(dxfRadians(40)); }, false},
        // As many lines at the same angle, 3 times as far apart.
        {"pattern", kAnsi31Lines, [](Hatch& h) { h.setPattern(HatchPatternType::Predefined, Str("ANSI32")); }, false},
        // Four decimals: 4e-5 off, more than a writer's rounding of a line of 7.9.
        {"far off", " 78\n1\n 53\n78.690067526\n 43\n0.0\n 44\n0.0\n 45\n-7.7834\n 46\n1.5567\n 79\n0\n", [](Hatch&) {},
         false},
        {"a line short", " 78\n1\n 53\n78.690067526\n 43\n0.0\n 44\n0.0\n 45\n-7.7833591134\n 79\n0\n", [](Hatch&) {},
         false},
        {"a dash more",
         " 78\n1\n 53\n78.690067526\n 43\n0.0\n 44\n0.0\n 45\n-7.7833591134\n 46\n1.5566718227\n"
         " 79\n1\n 49\n1.0\n",
         [](Hatch&) {}, false},
    };
    for (const Case& c : cases) {
        auto db = parsed(hatchRecord("ANSI31", "33.690067525979764", "2.5", c.lines));
        ASSERT_TRUE(db) << c.what;
        auto* h = db->peekAs<Hatch>(db->modelSpace().at(0));
        ASSERT_TRUE(h) << c.what;
        c.change(*h);
        const auto saved = patternGroups(dxfText(*db));
        auto want = computedGroups(*h, h->patternDegreesRead().isRead() ? degrees : dxfDegrees(h->patternAngle()));
        if (c.anglesAsRead)
            for (std::size_t i = 0; i < want.size(); ++i)
                if (want[i].first == 53) want[i].second = asRead[i].second;
        EXPECT_EQ(saved, want) << c.what;
    }

    // Six decimals, as printf writes them, are a writer's rounding.
    const std::string sixDecimals =
        hatchRecord("ANSI31", "33.690067525979764", "2.5",
                    " 78\n1\n 53\n78.690068\n 43\n0.0\n 44\n0.0\n 45\n-7.783359\n 46\n1.556672\n 79\n0\n");
    auto rounded = parsed(sixDecimals);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(patternGroups(dxfText(*rounded)), patternGroups(sixDecimals));

    // Lines given as a save writes them: the hatch keeps nothing for them.
    auto db = parsed(hatchRecord("ANSI31", "33.690067525979764", "2.5", kAnsi31Lines));
    ASSERT_TRUE(db);
    db->peekAs<Hatch>(db->modelSpace().at(0))->setPatternAngle(dxfRadians(40));
    const std::string saved = dxfText(*db);
    auto again = parsed(saved);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->peekAs<Entity>(again->modelSpace().at(0))->keptGroups(), nullptr);
    EXPECT_EQ(dxfText(*again), saved);
}
