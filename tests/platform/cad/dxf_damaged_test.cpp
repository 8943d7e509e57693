// A drawing whose structure is damaged (a section, table, block or vertex
// list that lost its closing pair, a SECTION or EOF amid a section, a closing
// pair given twice, a table that lost its TABLE or has it twice) is either refused by lvrhost with the line where it breaks
// and nothing saved, or read whole and saved as a drawing a strict reader
// takes with everything the undamaged drawing held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dxf_audit.h"
#include "file_text.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string script(const std::string& name) {
    return (fs::path(LV_SOURCE_DIR) / "tests" / "platform" / "cad" / "scripts" / name).string();
}

// The plug-in drawing of an earlier build (stored route records) with ezdxf's
// survey drawing added (blocks, attributed INSERTs, polylines with their
// vertices, a mesh, paper space, layouts, groups), opened and saved by the host.
const fs::path& fullDrawing() {
    static const fs::path saved = [] {
        const fs::path dir = lvtest::processTempDir() / "damaged";
        fs::create_directories(dir);
        const fs::path plugin = dir / "plugin.dxf", survey = dir / "survey.dxf", full = dir / "full.dxf";
        const std::string unpack = "gzip -dc '" + std::string(LV_SOURCE_DIR) +
                                   "/tests/plugin/data/blank_station.dxf.gz' > '" + plugin.string() + "'";
        if (std::system(unpack.c_str()) != 0) return fs::path();
        const std::string made = lvtest::runPythonFile(script("make_survey_drawing.py"),
                                                       {survey.string(), "R2004", "lf", "flat", plugin.string()});
        if (made.find("OK") == std::string::npos) return fs::path();
        lvtest::chayLvrhost("SAVEAS " + full.string() + "\nQUIT\n", survey.string());
        return full;
    }();
    return saved;
}

// The drawing's lines, and where its group pairs stand.
struct Lines {
    std::vector<std::string> all;

    explicit Lines(const std::string& text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            all.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
    }
    static std::string trimmed(const std::string& s) {
        const std::size_t b = s.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : s.substr(b);
    }
    // The pair index (from 0) of the group 0 of value type, the nth from pair
    // `from` on; -1 when there is none.
    int find(const std::string& type, int from = 0, int nth = 1) const {
        for (std::size_t p = static_cast<std::size_t>(from); 2 * p + 1 < all.size(); ++p)
            if (trimmed(all[2 * p]) == "0" && all[2 * p + 1] == type && --nth == 0) return static_cast<int>(p);
        return -1;
    }
    // The nth group 0 of any record from pair `from` on.
    int record(int from, int nth) const {
        for (std::size_t p = static_cast<std::size_t>(from); 2 * p + 1 < all.size(); ++p)
            if (trimmed(all[2 * p]) == "0" && --nth == 0) return static_cast<int>(p);
        return -1;
    }
    // The last group 0 of value type before pair `before`.
    int last(const std::string& type, int before) const {
        int found = -1;
        for (int p = find(type); p >= 0 && p < before; p = find(type, p + 1)) found = p;
        return found;
    }
    // The group 0 of type of the record whose name (its first group 2) is name.
    int named(const std::string& type, const std::string& name) const {
        for (int p = find(type); p >= 0; p = find(type, p + 1))
            for (std::size_t q = static_cast<std::size_t>(p) + 1; 2 * q + 1 < all.size(); ++q) {
                const std::string code = trimmed(all[2 * q]);
                if (code == "0") break;
                if (code == "2") {
                    if (all[2 * q + 1] == name) return p;
                    break;
                }
            }
        return -1;
    }
    // The first pair of a record of type from pair `from` whose group 0 follows
    // a record of kind before (INSERT, POLYLINE...): the end of that unit.
    int after(const std::string& type, const std::string& before, int from) const {
        for (int p = find(before, from); p >= 0; p = find(before, p + 1)) {
            const int end = find(type, p + 1);
            int other = p + 1;
            while (other < end && !(trimmed(all[2 * other]) == "0" && all[2 * other + 1] != "VERTEX" &&
                                    all[2 * other + 1] != "ATTRIB"))
                ++other;
            if (end >= 0 && other == end && end > p + 1) return end;
        }
        return -1;
    }
    std::string text() const {
        std::string t;
        for (const std::string& l : all) t += l + "\n";
        return t;
    }
};

enum class Edit {
    Cut,
    Twice,
    InsertSection,
    InsertEof,
    CutRecord, // the pair with the groups that follow it up to the next group 0
    CutCode,   // the pair's code line alone
    CutValue,  // its value line alone
    CodeTwice, // its code line given twice
    ValueTwice // its value line given twice
};

// A message "the section ENTITIES of line # has no ..." matches the text with
// digits for the star.
bool matches(const std::string& text, const std::string& pattern) {
    const std::size_t star = pattern.find('#');
    if (star == std::string::npos) return text.find(pattern) != std::string::npos;
    const std::size_t head = text.find(pattern.substr(0, star));
    if (head == std::string::npos) return false;
    std::size_t at = head + star;
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > digits && text.compare(at, pattern.size() - star - 1, pattern.substr(star + 1)) == 0;
}

} // namespace

TEST(CadDxfDamaged, EachStructuralPairCutOrDoubledIsRefusedAtItsLineOrReadWhole) {
    const fs::path& full = fullDrawing();
    ASSERT_FALSE(full.empty());
    ASSERT_TRUE(fs::exists(full));
    const Lines drawing(lvtest::fileText(full.string()));
    const int blocks = drawing.named("SECTION", "BLOCKS");
    const int entities = drawing.named("SECTION", "ENTITIES");
    const int station = drawing.named("BLOCK", "STATION");
    ASSERT_GE(blocks, 0);
    ASSERT_GE(entities, 0);
    ASSERT_GE(station, 0);

    struct Case {
        std::string label;
        Edit edit;
        int pair;            // the pair cut, doubled, or before which the insert goes
        std::string message; // what follows "near line N: " when refused; empty when read whole
        int breaksAt = 1;    // the group 0 from the edit on (the first, or the second) the message names
        int lineAfter = -1;  // else the line the message names, counted from the pair's code line
    };
    std::vector<Case> cases = {
        {"ENDSEC of HEADER", Edit::Cut, drawing.find("ENDSEC", 0, 1),
         "the section HEADER of line # has no ENDSEC before this SECTION"},
        {"ENDSEC of CLASSES", Edit::Cut, drawing.find("ENDSEC", 0, 2),
         "the section CLASSES of line # has no ENDSEC before this SECTION"},
        {"ENDSEC of TABLES", Edit::Cut, drawing.find("ENDSEC", 0, 3),
         "the section TABLES of line # has no ENDSEC before this SECTION"},
        {"ENDSEC of BLOCKS", Edit::Cut, drawing.find("ENDSEC", blocks),
         "the section BLOCKS of line # has no ENDSEC before this SECTION"},
        {"ENDSEC of ENTITIES", Edit::Cut, drawing.find("ENDSEC", entities),
         "the section ENTITIES of line # has no ENDSEC before this SECTION"},
        {"ENDSEC of OBJECTS", Edit::Cut, drawing.find("ENDSEC", entities, 2),
         "the section OBJECTS of line # has no ENDSEC before this EOF"},
        // A table ends where the next begins: nothing is lost.
        {"ENDTAB of LAYER", Edit::Cut, drawing.find("ENDTAB", drawing.named("TABLE", "LAYER")), ""},
        {"ENDTAB of the last table", Edit::Cut, drawing.last("ENDTAB", blocks), ""},
        {"ENDBLK before the next BLOCK", Edit::Cut, drawing.find("ENDBLK", drawing.named("BLOCK", "SURVEY_POINT")),
         "the block SURVEY_POINT of line # has no ENDBLK before this BLOCK"},
        {"ENDBLK of the last block", Edit::Cut, drawing.last("ENDBLK", entities),
         "the block *Paper_Space0 of line # has no ENDBLK before this ENDSEC"},
        {"SEQEND of a polyline in a block", Edit::Cut, drawing.after("SEQEND", "POLYLINE", blocks),
         "the POLYLINE of line # has no SEQEND before this ENDBLK"},
        {"SEQEND of an attributed INSERT", Edit::Cut, drawing.after("SEQEND", "INSERT", entities),
         "the INSERT of line # has no SEQEND before this "},
        // The host writes the vertices of a polyline it models, and their SEQEND.
        {"SEQEND of a polyline", Edit::Cut, drawing.after("SEQEND", "POLYLINE", entities), ""},
        {"SECTION inside a section", Edit::InsertSection, drawing.named("TABLE", "STYLE"),
         "the section TABLES of line # has no ENDSEC before this SECTION"},
        {"EOF inside a section", Edit::InsertEof, entities + 40,
         "the section ENTITIES of line # has no ENDSEC before this EOF"},
        {"ENDSEC twice", Edit::Twice, drawing.find("ENDSEC", entities), "SECTION expected", 2},
        {"SECTION twice", Edit::Twice, entities, "the SECTION of line # names no section", 2},
        {"ENDBLK twice", Edit::Twice, drawing.find("ENDBLK", station), "this ENDBLK ends no block", 2},
        {"BLOCK twice", Edit::Twice, station, "the block of line # has no ENDBLK before this BLOCK", 2},
        {"ENDTAB twice", Edit::Twice, drawing.find("ENDTAB"), ""},
        {"SEQEND twice", Edit::Twice, drawing.after("SEQEND", "POLYLINE", entities), ""},
        {"SEQEND of an attributed INSERT twice", Edit::Twice, drawing.after("SEQEND", "INSERT", entities), ""},
        {"EOF twice", Edit::Twice, drawing.find("EOF"), ""},
    };
    // A table whose TABLE is cut or given twice reads whole: the groups of its
    // head after an ENDTAB (or the section's name) name it. With its head cut
    // too, the records of a table kept as read would stand in no table.
    for (const char* name : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"}) {
        const std::string table = std::string("TABLE of ") + name;
        const int pair = drawing.named("TABLE", name);
        cases.push_back({table + " cut", Edit::Cut, pair, ""});
        cases.push_back({table + " twice", Edit::Twice, pair, ""});
    }
    for (const char* name : {"VPORT", "LTYPE", "DIMSTYLE", "BLOCK_RECORD"}) {
        cases.push_back({std::string("TABLE of ") + name + " cut with its head", Edit::CutRecord,
                         drawing.named("TABLE", name), std::string("this ") + name + " stands in no table"});
    }
    // A line of the pair cut or given twice leaves a code line that is no number.
    for (const char* name : {"VPORT", "BLOCK_RECORD"}) {
        const std::string table = std::string("TABLE of ") + name;
        const int pair = drawing.named("TABLE", name);
        cases.push_back({table + ": its 0 cut", Edit::CutCode, pair, "group code expected", 1, 0});
        cases.push_back({table + ": its TABLE cut", Edit::CutValue, pair, "group code expected", 1, 2});
        cases.push_back({table + ": its 0 twice", Edit::CodeTwice, pair, "group code expected", 1, 2});
        cases.push_back({table + ": its TABLE twice", Edit::ValueTwice, pair, "group code expected", 1, 2});
    }
    const fs::path dir = full.parent_path();
    std::vector<std::string> copies;
    std::vector<std::string> labels;
    for (const Case& c : cases) {
        ASSERT_GT(c.pair, 0) << c.label;
        Lines damaged = drawing;
        const auto at = damaged.all.begin() + 2 * c.pair;
        switch (c.edit) {
            case Edit::Cut: damaged.all.erase(at, at + 2); break;
            case Edit::Twice: damaged.all.insert(at, {drawing.all[2 * c.pair], drawing.all[2 * c.pair + 1]}); break;
            case Edit::InsertSection: damaged.all.insert(at, {"  0", "SECTION", "  2", "ENTITIES"}); break;
            case Edit::InsertEof: damaged.all.insert(at, {"  0", "EOF"}); break;
            case Edit::CutRecord: damaged.all.erase(at, damaged.all.begin() + 2 * drawing.record(c.pair + 1, 1)); break;
            case Edit::CutCode: damaged.all.erase(at); break;
            case Edit::CutValue: damaged.all.erase(at + 1); break;
            case Edit::CodeTwice: damaged.all.insert(at, std::string(*at)); break;
            case Edit::ValueTwice: damaged.all.insert(at + 1, std::string(*(at + 1))); break;
        }
        const std::string name = std::to_string(labels.size());
        const fs::path cut = dir / ("cut" + name + ".dxf"), copy = dir / ("copy" + name + ".dxf");
        std::ofstream(cut, std::ios::binary) << damaged.text();
        // A refused drawing stops the script at its OPEN (status 2), so its SAVEAS never runs.
        const std::string said =
            lvtest::chayLvrhost("CLOSE\nOPEN " + cut.string() + "\nSAVEAS " + copy.string() + "\nQUIT\n", std::string(),
                                c.message.empty() ? 0 : 2);
        if (!c.message.empty()) {
            // A record cut of its group 0 gives its groups to the record before:
            // the file breaks at the next record.
            const int breaks = damaged.record(c.pair, c.breaksAt);
            const std::string line = std::to_string(c.lineAfter >= 0 ? 2 * c.pair + 1 + c.lineAfter : 2 * breaks + 2);
            EXPECT_TRUE(matches(said, "The drawing file is damaged near line " + line + ": " + c.message))
                << c.label << " (line " << line << "):\n"
                << said.substr(0, 2000);
            EXPECT_FALSE(fs::exists(copy)) << c.label;
            labels.push_back(c.label);
        } else {
            EXPECT_TRUE(fs::exists(copy)) << c.label << ":\n" << said.substr(0, 2000);
            copies.push_back(copy.string());
            labels.push_back(c.label);
        }
    }
    // Every copy saved holds every entity, block, layer and stored record of
    // the undamaged drawing, equal in every value, and passes the strict audit.
    std::vector<std::string> args{full.string()};
    args.insert(args.end(), copies.begin(), copies.end());
    const std::string report = lvtest::runPythonFile(script("compare_saved.py"), args);
    for (const std::string& copy : copies) EXPECT_NE(report.find("DONE " + copy), std::string::npos) << report;
    EXPECT_EQ(lvtest::reportLines(report, "DIFF "), "");
}
