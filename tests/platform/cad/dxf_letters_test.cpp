// The letters other writers put into drawing files: UTF-8 in a file that
// declares ANSI_1252 or names no code page at all, Vietnamese in ANSI_1258
// written apart or together. The host reads them, saves them as read, and
// never makes two names one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/dxf_codepage.h"
#include "cad/entities.h"
#include "cad/tables.h"
#include "dxf_audit.h"
#include "file_text.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::fileText;
using lvtest::tempPath;

std::string header(const std::string& variables) { return "  0\nSECTION\n  2\nHEADER\n" + variables + "  0\nENDSEC\n"; }

std::string releaseAndPage(const std::string& acadVer, const std::string& codePage) {
    return header("  9\n$ACADVER\n  1\n" + acadVer + "\n  9\n$DWGCODEPAGE\n  3\n" + codePage + "\n");
}

// A layer table of these layers (name and colour).
std::string layerTable(const std::vector<std::pair<std::string, int>>& layers) {
    std::string s = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n";
    for (const auto& [name, colour] : layers)
        s += "  0\nLAYER\n  2\n" + name + "\n 70\n0\n 62\n" + std::to_string(colour) + "\n  6\nContinuous\n";
    return s + "  0\nENDTAB\n  0\nENDSEC\n";
}

std::string entities(const std::string& records) {
    return "  0\nSECTION\n  2\nENTITIES\n" + records + "  0\nENDSEC\n  0\nEOF\n";
}

std::string line(const std::string& layer) {
    return "  0\nLINE\n  8\n" + layer + "\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
}

std::string text(const std::string& layer, const std::string& value) {
    return "  0\nTEXT\n  8\n" + layer + "\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n1.0\n  1\n" + value + "\n";
}

// A polyline of release 12: its vertices and SEQEND on its layer.
std::string polyline(const std::string& layer) {
    std::string s = "  0\nPOLYLINE\n  8\n" + layer + "\n 66\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n";
    for (const char* x : {"0.0", "1.0"})
        s += "  0\nVERTEX\n  8\n" + layer + "\n 10\n" + x + "\n 20\n" + x + "\n 30\n0.0\n";
    return s + "  0\nSEQEND\n  8\n" + layer + "\n";
}

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The drawing at original read and saved to copy; the copy read and saved
// again must give the same bytes. Null when the drawing is refused.
std::unique_ptr<Database> savedTwice(const std::string& original, const std::string& copy, const std::string& label) {
    Str why;
    auto db = readDxf(Str(original), nullptr, &why);
    EXPECT_TRUE(db) << label << ": " << why.toUtf8();
    if (!db) return nullptr;
    EXPECT_EQ(writeDxf(*db, Str(copy)), Status::Ok) << label;
    auto again = readDxf(Str(copy), nullptr, &why);
    EXPECT_TRUE(again) << label << ": its copy: " << why.toUtf8();
    if (again) {
        EXPECT_EQ(dxfText(*again), fileText(copy)) << label << ": saved again otherwise";
    }
    return db;
}

// For each file of a list joined by ';', as ezdxf's strict loader reads it:
// "FILE" and its path, its layer names and the layers of its entities, then
// the issues of its audit without handles ("REFUSED" and why when it cannot
// load it).
const char* const kReadStrictly = R"(import re, sys, ezdxf
out = []
for path in sys.argv[1].split(';'):
    out.append('FILE ' + path)
    try:
        d = ezdxf.readfile(path)
    except Exception as e:
        out.append('REFUSED ' + str(e))
        continue
    out += sorted('LAYER ' + l.dxf.name for l in d.layers)
    out += ['ON ' + e.dxftype() + ' ' + e.dxf.layer for e in d.modelspace()]
    a = d.audit()
    out += ['ISSUE %s %s' % (e.code, re.sub(r'#[0-9A-Fa-f]+', '#', e.message)) for e in list(a.errors) + list(a.fixes)]
sys.stdout.buffer.write(('\n'.join(out) + '\nFILE\n').encode('utf-8', 'surrogateescape'))
)";

// What kReadStrictly printed of one file.
std::string strictly(const std::string& report, const std::string& path) {
    const auto from = report.find("FILE " + path + "\n");
    if (from == std::string::npos) return "NOT READ\n" + report;
    const auto begin = from + 6 + path.size();
    return report.substr(begin, report.find("\nFILE", begin) + 1 - begin);
}

// Each pair of files (original, copy) read strictly by ezdxf: the copy loads
// whenever the original does, and its audit finds nothing it does not find in
// the original.
void expectReadStrictlyAsTheOriginals(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string list;
    for (const auto& [original, copy] : pairs) list += (list.empty() ? "" : ";") + original + ";" + copy;
    const std::string report = lvtest::runPython(kReadStrictly, list);
    if (report.find("No module named") != std::string::npos) GTEST_SKIP() << report;
    for (const auto& [original, copy] : pairs) {
        const std::string was = strictly(report, original), is = strictly(report, copy);
        ASSERT_EQ(is.find("NOT READ"), std::string::npos) << copy << "\n" << report;
        if (was.find("REFUSED") == std::string::npos) {
            EXPECT_EQ(is.find("REFUSED"), std::string::npos) << copy << "\n" << is;
        }
        for (std::size_t at = is.find("ISSUE "); at != std::string::npos; at = is.find("ISSUE ", at + 1)) {
            const std::string issue = is.substr(at, is.find('\n', at) + 1 - at);
            EXPECT_NE(was.find(issue), std::string::npos) << copy << ": " << issue << "original:\n" << was;
        }
    }
}

// "Đường", and a text in UTF-8 whose bytes include the five ANSI_1252 leaves
// free: Đ = C4 90, ờ = E1 BB 9D, ọ = E1 BB 8D, ề = E1 BB 81, ỏ = E1 BB 8F.
const std::string kRoad = "\xC4\x90\xC6\xB0\xE1\xBB\x9Dng";
const std::string kMark = "M\xE1\xBB\x91"
                          "c cao \xC4\x91\xE1\xBB\x99 \xE1\xBB\x8D \xE1\xBB\x81 \xE1\xBB\x8F";

} // namespace

// Writers that put UTF-8 into a drawing whose header declares ANSI_1252
// (GDAL's ogr2ogr, Inkscape's two writers): each byte is saved back as that
// byte, the five ANSI_1252 leaves free included, so the copy holds the
// writer's letters in the writer's bytes. Writers that name no release and no
// code page (gnuplot, Dia, makerjs, OpenSCAD without a header) and put UTF-8
// in: the drawing reads as UTF-8, and is saved in the first release of UTF-8
// texts, so that every reader shows the writer's letters. A drawing that names
// no release but holds bytes that are no UTF-8 reads as ANSI_1252, as before.
TEST(CadDxfLetters, DrawingsOfOtherWritersKeepTheirLetters) {
    const std::string tables = layerTable({{kRoad, 1}});
    const std::string gnuplotHeader =
        header("  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n  9\n$EXTMAX\n 10\n100.0\n 20\n100.0\n");
    struct Case {
        const char* writer;
        std::string drawing;
        bool utf8; // read as UTF-8, saved as AC1021; else saved in ANSI_1252 with the bytes as read
    };
    const Case cases[] = {
        {"gdal", releaseAndPage("AC1015", "ANSI_1252") + tables + entities(line(kRoad) + text(kRoad, kMark)), false},
        {"inkscape-r14", releaseAndPage("AC1014", "ANSI_1252") + tables + entities(line(kRoad) + text(kRoad, kMark)),
         false},
        {"inkscape-r12",
         releaseAndPage("AC1009", "ANSI_1252") + tables + entities(polyline(kRoad) + text(kRoad, kMark)), false},
        {"gnuplot", gnuplotHeader + tables + entities(line(kRoad) + text(kRoad, kMark)), true},
        {"no-header", entities(line(kRoad) + polyline(kRoad) + text(kRoad, kMark)), true},
        // A file that names its release only keeps today's reading.
        {"release-only", header("  9\n$ACADVER\n  1\nAC1009\n") + entities(polyline(kRoad) + text(kRoad, kMark)),
         false},
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Case& c : cases) {
        const std::string original = tempPath(std::string("letters-") + c.writer + ".dxf");
        const std::string copy = tempPath(std::string("letters-") + c.writer + "-saved.dxf");
        write(original, c.drawing);
        auto db = savedTwice(original, copy, c.writer);
        ASSERT_TRUE(db) << c.writer;
        pairs.emplace_back(original, copy);
        const std::string saved = fileText(copy);
        // The name and the text in the writer's own bytes, nothing escaped.
        EXPECT_NE(saved.find("\n  8\n" + kRoad + "\n"), std::string::npos) << c.writer << "\n" << saved;
        EXPECT_NE(saved.find("\n  1\n" + kMark + "\n"), std::string::npos) << c.writer << "\n" << saved;
        EXPECT_EQ(saved.find("\\U+"), std::string::npos) << c.writer << "\n" << saved;
        const auto* t = db->peekAs<Text>(db->modelSpace().back());
        ASSERT_TRUE(t) << c.writer;
        if (c.utf8) {
            EXPECT_TRUE(db->hasLayer(Str("Đường"))) << c.writer;
            EXPECT_EQ(t->layer(), Str("Đường")) << c.writer;
            EXPECT_EQ(t->text, Str("Mốc cao độ ọ ề ỏ")) << c.writer << ": " << t->text.toUtf8();
            EXPECT_NE(saved.find("$ACADVER\n  1\nAC1021\n"), std::string::npos) << c.writer;
        } else {
            EXPECT_NE(t->text, Str("Mốc cao độ ọ ề ỏ")) << c.writer;
            EXPECT_NE(saved.find("$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos)
                << c.writer;
        }
    }

    // ANSI_1252 bytes in a file without a header, as survey programs write
    // them: no UTF-8, so ANSI_1252 as before, even after UTF-8-like bytes.
    const std::string survey = entities(text("0", "Caf\xC3\xA9 Caf\xE9"));
    const std::string original = tempPath("letters-survey.dxf"), copy = tempPath("letters-survey-saved.dxf");
    write(original, survey);
    auto db = savedTwice(original, copy, "survey");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->peekAs<Text>(db->modelSpace()[0])->text, Str("CafÃ© Café"));
    EXPECT_NE(fileText(copy).find("ANSI_1252\n"), std::string::npos);
    EXPECT_NE(fileText(copy).find("\n  1\nCaf\xC3\xA9 Caf\xE9\n"), std::string::npos);
    pairs.emplace_back(original, copy);

    expectReadStrictlyAsTheOriginals(pairs);
}

// Read in memory, a file that names no release and holds UTF-8 reads as
// UTF-8 too; bytes that are no UTF-8 anywhere in it, after its header as
// before, read it as ANSI_1252 throughout.
TEST(CadDxfLetters, TheGuessOfUtf8HoldsForTheWholeFile) {
    auto utf8 = parseDxf(entities(text(kRoad, "a") + text("0", kMark)));
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->peekAs<Text>(utf8->modelSpace()[0])->layer(), Str("Đường"));
    auto mixed = parseDxf(entities(text(kRoad, "a") + text("0", "Caf\xE9")));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->peekAs<Text>(mixed->modelSpace()[0])->layer(), Str("Ä\u0090Æ°á»\u009Dng"));
    EXPECT_EQ(mixed->peekAs<Text>(mixed->modelSpace()[1])->text, Str("Café"));
    // A release named after a text beyond ASCII: that text reads in the page too.
    auto late =
        parseDxf(header("  9\n$MENU\n  1\n" + kRoad + "\n  9\n$ACADVER\n  1\nAC1015\n") + entities(text(kRoad, "a")));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->peekAs<Text>(late->modelSpace()[0])->layer(), Str("Ä\u0090Æ°á»\u009Dng"));
    const std::string saved = dxfText(*late);
    EXPECT_NE(saved.find("\n  1\n" + kRoad + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("ANSI_1252\n"), std::string::npos) << saved;
}

namespace {

const LayerRecord* layerNamed(const Database& db, const Str& name) {
    ObjectId id;
    auto* table = db.peekAs<SymbolTable>(db.layerTableId());
    return table && table->getAt(name, id) == Status::Ok ? db.peekAs<LayerRecord>(id) : nullptr;
}

} // namespace

// Two layers of an ANSI_1258 drawing whose names are alike only once a letter
// and its tone mark are joined ("Cao độ" as an escape of ộ, and as ô and a
// combining dot below; ờ as ơ and a grave given apart in escapes, and as an
// escape of ờ) stay two layers, each with its colour and its entities, in the
// drawing and in its copy, over any number of saves.
TEST(CadDxfLetters, NamesAlikeOnlyOnceTheirToneMarksJoinStayApart) {
    struct Case {
        const char* label;
        std::string first, second; // as the file gives them
        Str firstName, secondName; // as the host reads them
    };
    const Case cases[] = {
        {"escape and page", "Cao \\U+1ED9", "Cao \xF4\xF2", Str(u"Cao \u1ED9"), Str(u"Cao \u00F4\u0323")},
        {"page and escape", "Cao \xF4\xF2", "Cao \\U+1ED9", Str(u"Cao \u00F4\u0323"), Str(u"Cao \u1ED9")},
        {"escapes apart and together", "\\U+01A1\\U+0300", "\\U+1EDD", Str(u"\u01A1\u0300"), Str(u"\u1EDD")},
        {"lower case", "cao \xF4\xF2", "CAO \\U+1ED9", Str(u"cao \u00F4\u0323"), Str(u"CAO \u1ED9")},
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Case& c : cases) {
        const std::string drawing = releaseAndPage("AC1015", "ANSI_1258") + layerTable({{c.first, 1}, {c.second, 3}}) +
                                    entities(line(c.first) + line(c.second) + polyline(c.second));
        const std::string original = tempPath(std::string("apart-") + std::to_string(pairs.size()) + ".dxf");
        const std::string copy = tempPath(std::string("apart-") + std::to_string(pairs.size()) + "-saved.dxf");
        write(original, drawing);
        auto db = savedTwice(original, copy, c.label);
        ASSERT_TRUE(db) << c.label;
        pairs.emplace_back(original, copy);
        for (const Database* d : {db.get(), readDxf(Str(copy)).release()}) {
            std::unique_ptr<const Database> owned(d == db.get() ? nullptr : d);
            ASSERT_TRUE(d) << c.label;
            const LayerRecord* red = layerNamed(*d, c.firstName);
            const LayerRecord* green = layerNamed(*d, c.secondName);
            ASSERT_TRUE(red && green) << c.label;
            EXPECT_NE(red, green) << c.label;
            EXPECT_EQ(red->colorIndex, 1) << c.label;
            EXPECT_EQ(green->colorIndex, 3) << c.label;
            ASSERT_EQ(d->modelSpace().size(), 3u) << c.label;
            EXPECT_EQ(d->peekAs<Entity>(d->modelSpace()[0])->layer(), c.firstName) << c.label;
            EXPECT_EQ(d->peekAs<Entity>(d->modelSpace()[1])->layer(), c.secondName) << c.label;
            EXPECT_EQ(d->peekAs<Entity>(d->modelSpace()[2])->layer(), c.secondName) << c.label;
        }
    }
    expectReadStrictlyAsTheOriginals(pairs);
}

// A Vietnamese letter written fully apart (u, a combining horn, a combining
// grave, as some writers give it) is saved as ANSI_1258 holds it, ư and the
// grave, as a letter given together is: no escape is left in a name, where the
// strict reader refuses one on a SEQEND's layer. Two layers whose letters are
// alike once joined stay two.
TEST(CadDxfLetters, LettersWrittenApartAreSavedInThePagesOwnForm) {
    const std::string apart = "\\U+0110u\\U+031Bo\\U+031B\\U+0300ng"; // Đ u ̛ o ̛ ̀ ng
    const std::string together = "\\U+0110\\U+01B0\\U+1EDDng";        // Đườ... as one letter each
    const std::string circumflex = "Cao \\U+0111o\\U+0302\\U+0323";   // Cao đ o ̂ ̣
    const std::string original = tempPath("apart-letters.dxf"), copy = tempPath("apart-letters-saved.dxf");
    write(original, releaseAndPage("AC1009", "ANSI_1258") + layerTable({{apart, 1}, {circumflex, 2}}) +
                        entities(polyline(apart) + polyline(circumflex) + text("0", "u\\U+031B")));
    auto db = savedTwice(original, copy, "apart");
    ASSERT_TRUE(db);
    const std::string saved = fileText(copy);
    // Đ = D0, ư = FD, ơ = F5, grave = CC; đ = F0, ô = F4, dot below = F2.
    EXPECT_NE(saved.find("\n  8\n\xD0\xFD\xF5\xCCng\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n  8\nCao \xF0\xF4\xF2\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n  1\n\xFD\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\\U+"), std::string::npos) << saved;
    auto copyDb = readDxf(Str(copy));
    ASSERT_TRUE(copyDb);
    EXPECT_TRUE(layerNamed(*copyDb, Str("Đường")));
    EXPECT_TRUE(layerNamed(*copyDb, Str("Cao độ")));

    // Written apart and given together in one table: two layers still.
    const std::string both = tempPath("apart-both.dxf"), bothCopy = tempPath("apart-both-saved.dxf");
    write(both, releaseAndPage("AC1009", "ANSI_1258") + layerTable({{apart, 1}, {together, 3}}) +
                    entities(polyline(apart) + polyline(together)));
    auto twice = savedTwice(both, bothCopy, "both");
    ASSERT_TRUE(twice);
    auto bothBack = readDxf(Str(bothCopy));
    ASSERT_TRUE(bothBack);
    auto* layers = bothBack->peekAs<SymbolTable>(bothBack->layerTableId());
    EXPECT_EQ(layers->recordIds().size(), 3u); // with "0"
    const LayerRecord* green = layerNamed(*bothBack, Str("Đường"));
    ASSERT_TRUE(green);
    EXPECT_EQ(green->colorIndex, 3);
    expectReadStrictlyAsTheOriginals({{original, copy}, {both, bothCopy}});
}

// A text that holds "\U+" with fewer than four hex digits after it is no
// escape; in an ANSI_1252 drawing with its letters as bytes, as in one of the
// host's own, the copy saves again alike and reads back as written.
TEST(CadDxfLetters, ShortEscapesStayAsWrittenOverSaves) {
    const std::string values[] = {"\\U+",         "\\U+1",          "\\U+12",
                                  "\\U+123",      "\\U+12G4",       "a\\U+",
                                  "\\U+\\U+00E9", "\\U+00\\U+0041", "\\U+4E\\U+0032\\U+0033",
                                  "\\U+1^J",      "\\U+12 \xE9"};
    for (const std::string& v : values) {
        for (const bool bytes : {false, true}) {
            const std::string value = bytes ? v + " \xE9" : v;
            auto db = parseDxf(releaseAndPage("AC1018", "ANSI_1252") + entities(text("0", value)));
            ASSERT_TRUE(db) << value;
            const std::string once = dxfText(*db);
            auto back = parseDxf(once);
            ASSERT_TRUE(back) << value;
            EXPECT_EQ(dxfText(*back), once) << value;
            EXPECT_EQ(back->peekAs<Text>(back->modelSpace()[0])->text, db->peekAs<Text>(db->modelSpace()[0])->text)
                << value;
        }
    }
    // "\u+30c6" is no escape: it goes back as written, in a drawing of escapes
    // alone as in one of bytes.
    for (const std::string& value : {std::string("\\u+30c6"), std::string("\\u+30c6 \xE9")}) {
        auto db = parseDxf(releaseAndPage("AC1018", "ANSI_1252") + entities(text("0", value)));
        ASSERT_TRUE(db);
        EXPECT_EQ(db->peekAs<Text>(db->modelSpace()[0])->text.left(7), Str("\\u+30c6"));
        EXPECT_NE(dxfText(*db).find("\n  1\n" + value + "\n"), std::string::npos) << value;
    }
}

namespace {

// A Vietnamese vowel with no tone mark, then with the grave, acute, tilde,
// hook and dot below, each one letter; its Latin letter and its circumflex,
// breve or horn (0 when none).
struct Vowel {
    char16_t latin, shape;
    std::u16string_view toned;
};
constexpr Vowel kVowels[] = {
    {u'a', 0, u"aàáãảạ"},      {u'a', 0x0306, u"ăằắẵẳặ"}, {u'a', 0x0302, u"âầấẫẩậ"}, {u'e', 0, u"eèéẽẻẹ"},
    {u'e', 0x0302, u"êềếễểệ"}, {u'i', 0, u"iìíĩỉị"},      {u'o', 0, u"oòóõỏọ"},      {u'o', 0x0302, u"ôồốỗổộ"},
    {u'o', 0x031B, u"ơờớỡởợ"}, {u'u', 0, u"uùúũủụ"},      {u'u', 0x031B, u"ưừứữửự"}, {u'y', 0, u"yỳýỹỷỵ"},
    {u'A', 0, u"AÀÁÃẢẠ"},      {u'A', 0x0306, u"ĂẰẮẴẲẶ"}, {u'A', 0x0302, u"ÂẦẤẪẨẬ"}, {u'E', 0, u"EÈÉẼẺẸ"},
    {u'E', 0x0302, u"ÊỀẾỄỂỆ"}, {u'I', 0, u"IÌÍĨỈỊ"},      {u'O', 0, u"OÒÓÕỎỌ"},      {u'O', 0x0302, u"ÔỒỐỖỔỘ"},
    {u'O', 0x031B, u"ƠỜỚỠỞỢ"}, {u'U', 0, u"UÙÚŨỦỤ"},      {u'U', 0x031B, u"ƯỪỨỮỬỰ"}, {u'Y', 0, u"YỲÝỸỶỴ"},
};
constexpr char16_t kTones[] = {0, 0x0300, 0x0301, 0x0303, 0x0309, 0x0323};

// How a drawing gives its letters: one code point each; Latin letter and
// marks in Unicode's canonical order (a horn before the dot below, the dot
// below before a circumflex or breve, these before another tone mark); the
// marks the other way round; as ANSI_1258 holds them: a letter of the page and
// one tone mark; and the same with the toned letters the page holds as one.
enum class Form { Composed, Decomposed, Reordered, PageApart, PageHeld };

// text as an ANSI_1258 file holds it, as ezdxf writes it: the page's bytes for
// what the page holds, an escape for the rest.
std::string inAnsi1258(std::u16string_view text) {
    static constexpr char16_t kMoved[][2] = {
        {0x0102, 0xC3}, {0x0300, 0xCC}, {0x0110, 0xD0}, {0x0309, 0xD2}, {0x01A0, 0xD5}, {0x01AF, 0xDD}, {0x0303, 0xDE},
        {0x0103, 0xE3}, {0x0301, 0xEC}, {0x0111, 0xF0}, {0x0323, 0xF2}, {0x01A1, 0xF5}, {0x01B0, 0xFD}, {0x20AB, 0xFE},
    };
    std::string out;
    for (const char16_t c : text) {
        int byte = c < 0x80 ? c : -1;
        for (const auto& m : kMoved) {
            if (m[0] == c) byte = m[1];
            if (m[1] == c) byte = -2; // its byte holds another character
        }
        if (byte == -1 && c >= 0xC0 && c < 0x100) byte = c;
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out;
}

std::u16string letterIn(Form form, const Vowel& v, std::size_t tone) {
    const char16_t mark = kTones[tone];
    const std::u16string one(1, v.toned[tone]);
    switch (form) {
        case Form::Composed: return one;
        case Form::PageHeld:
            if (inAnsi1258(one).find('\\') == std::string::npos) return one;
            [[fallthrough]];
        case Form::PageApart: return mark ? std::u16string{v.toned[0], mark} : std::u16string(1, v.toned[0]);
        case Form::Decomposed:
        case Form::Reordered: break;
    }
    std::u16string marks;
    if (v.shape) marks += v.shape;
    if (mark) marks.insert(mark == 0x0323 && v.shape != 0x031B ? 0 : marks.size(), 1, mark);
    if (form == Form::Reordered) std::reverse(marks.begin(), marks.end());
    return v.latin + marks;
}

// The name of a vowel's layer and its text: the vowel with each tone mark,
// small and capital (ezdxf tells layers apart regardless of case).
std::u16string vowelName(Form form, std::size_t small) {
    std::u16string name;
    for (const std::size_t v : {small, small + std::size(kVowels) / 2}) {
        if (!name.empty()) name += u' ';
        for (std::size_t tone = 0; tone < std::size(kTones); ++tone) name += letterIn(form, kVowels[v], tone);
    }
    return name;
}

// For each file of a list joined by ';', as ezdxf's strict loader reads it,
// every text in NFC: its layer names, then its entities' kinds, texts and
// layers ("REFUSED" and why when it cannot load it).
const char* const kReadLetters = R"(import sys, unicodedata, ezdxf
nfc = lambda s: unicodedata.normalize('NFC', s)
out = []
for path in sys.argv[1].split(';'):
    out.append('FILE ' + path)
    try:
        d = ezdxf.readfile(path)
    except Exception as e:
        out.append('REFUSED ' + str(e))
        continue
    out += sorted('LAYER ' + nfc(l.dxf.name) for l in d.layers)
    out += ['%s %s ON %s' % (e.dxftype(), nfc(e.dxf.text) if e.dxftype() == 'TEXT' else '', nfc(e.dxf.layer))
            for e in d.modelspace()]
sys.stdout.buffer.write(('\n'.join(out) + '\nFILE\n').encode('utf-8', 'surrogateescape'))
)";

} // namespace

// ANSI_1258 drawings of both releases whose layer names and texts hold every
// Vietnamese vowel with each tone mark, in one code point, decomposed, with
// the marks the other way round, and already as the page holds them: each
// copy is in the page's own form, a letter of the page and at most one tone
// mark, with no escape left, so that ezdxf's strict loader reads it with the
// same letters; a drawing already in that form keeps its bytes.
TEST(CadDxfLetters, EveryVowelIsSavedInThePagesOwnFormWhateverTheOrderOfItsMarks) {
    struct Drawing {
        Form form;
        const char* label;
    };
    const Drawing forms[] = {{Form::Composed, "composed"},
                             {Form::Decomposed, "decomposed"},
                             {Form::Reordered, "reordered"},
                             {Form::PageApart, "page-apart"},
                             {Form::PageHeld, "page-held"}};
    std::string list;
    std::vector<std::string> copies;
    for (const char* release : {"AC1015", "AC1018"}) {
        for (const Drawing& f : forms) {
            const std::string label = std::string(release) + "-" + f.label;
            std::vector<std::pair<std::string, int>> layers;
            std::string records;
            for (std::size_t v = 0; v < std::size(kVowels) / 2; ++v) {
                const std::string name = inAnsi1258(vowelName(f.form, v));
                layers.emplace_back(name, static_cast<int>(v + 1));
                records += line(name) + polyline(name) + text(name, name);
            }
            const std::string original = tempPath("vowels-" + label + ".dxf");
            const std::string copy = tempPath("vowels-" + label + "-saved.dxf");
            write(original, releaseAndPage(release, "ANSI_1258") + layerTable(layers) + entities(records));
            ASSERT_TRUE(savedTwice(original, copy, label)) << label;
            const std::string saved = fileText(copy);
            EXPECT_EQ(saved.find("\\U+"), std::string::npos) << label << "\n" << saved;
            for (std::size_t v = 0; v < std::size(kVowels) / 2; ++v) {
                const std::string pageForm = inAnsi1258(vowelName(Form::PageApart, v));
                if (f.form == Form::PageHeld) {
                    EXPECT_NE(saved.find("\n  2\n" + layers[v].first + "\n"), std::string::npos) << label << " " << v;
                    EXPECT_NE(saved.find("\n  1\n" + layers[v].first + "\n"), std::string::npos) << label << " " << v;
                } else {
                    // Held toned letters given apart ("a" and a grave) stay apart.
                    const bool apart = f.form != Form::Composed;
                    const std::string written = apart ? pageForm : inAnsi1258(vowelName(Form::PageHeld, v));
                    EXPECT_NE(saved.find("\n  2\n" + written + "\n"), std::string::npos) << label << " " << v;
                    EXPECT_NE(saved.find("\n  8\n" + written + "\n"), std::string::npos) << label << " " << v;
                    EXPECT_NE(saved.find("\n  1\n" + written + "\n"), std::string::npos) << label << " " << v;
                }
            }
            list += (list.empty() ? "" : ";") + copy;
            copies.push_back(copy);
        }
    }
    const std::string report = lvtest::runPython(kReadLetters, list);
    if (report.find("No module named") != std::string::npos) GTEST_SKIP() << report;
    for (const std::string& copy : copies) {
        const std::string read = strictly(report, copy);
        EXPECT_EQ(read.find("REFUSED"), std::string::npos) << copy << "\n" << read;
        for (std::size_t v = 0; v < std::size(kVowels) / 2; ++v) {
            const std::string name = Str(vowelName(Form::Composed, v)).toUtf8();
            EXPECT_NE(read.find("LAYER " + name + "\n"), std::string::npos) << copy << "\n" << read;
            EXPECT_NE(read.find("TEXT " + name + " ON " + name + "\n"), std::string::npos) << copy << "\n" << read;
        }
    }
}

// A letter whose marks come partly in the letter itself and partly apart, in
// any order, is written as ANSI_1258 holds it (what earlier builds saved of
// "ộ", ọ and an escaped circumflex, included); marks that make no letter of
// the page, and other pages, are written as before.
TEST(CadDxfLetters, LettersPartlyJoinedAreWrittenAsThePageHoldsThem) {
    struct Case {
        const char* text; // in the host's form
        const char* ansi1258;
    };
    const Case cases[] = {
        {"\\U+1ECD\\U+0302", "\xF4\xF2"},                   // ọ, circumflex: ô, dot below
        {"\\U+00F3\\U+0302", "\xF4\xEC"},                   // ó (a byte of the page), circumflex: ô, acute
        {"\\U+00E0\\U+0306", "\xE3\xCC"},                   // à, breve: ă, grave
        {"\\U+1EE5\\U+031B", "\xFD\xF2"},                   // ụ, horn: ư, dot below
        {"U\\U+0309\\U+031B", "\xDD\xD2"},                  // U, hook, horn: Ư, hook
        {"\\U+00C2\\U+0323", "\xC2\xF2"},                   // Â, dot below, as before
        {"a\\U+0301", "a\xEC"},                             // á apart stays apart
        {"\\U+00E1", "\xE1"},                               // á the page holds
        {"a\\U+031B\\U+0323", "a\\U+031B\xF2"},             // no a with a horn
        {"x\\U+0323\\U+0302", "x\xF2\\U+0302"},             // nor an x with a circumflex
        {"o\\U+0301\\U+0323\\U+0302", "o\xEC\xF2\\U+0302"}, // two tone marks
        {"\\U+1ED9\\U+0302", "\xF4\xF2\\U+0302"},           // two circumflexes
        {"o\\U+0302\\U+0302", "\xF4\\U+0302"},
    };
    const DxfCodePage page = *DxfCodePage::known("ANSI_1258");
    for (const Case& c : cases) {
        std::string bytes;
        page.encode(c.text, bytes);
        EXPECT_EQ(bytes, c.ansi1258) << c.text;
    }
    std::string latin;
    DxfCodePage::known("ANSI_1252")->encode("o\\U+0323\\U+0302 \\U+1ECD\\U+0302", latin);
    EXPECT_EQ(latin, "o\\U+0323\\U+0302 \\U+1ECD\\U+0302");
}

// Layers whose names become the same bytes only once their marks are put in
// the page's order stay apart, each with its colour: the first written in
// the page, the others with their escapes, as with letters joined.
TEST(CadDxfLetters, NamesAlikeOnlyOnceTheirMarksAreOrderedStayApart) {
    // ọ and an escaped circumflex, as earlier builds saved "ộ"; o and the two
    // marks in escapes; ộ in one escape.
    const std::string names[] = {"Cao o\xF2\\U+0302", "Cao o\\U+0302\\U+0323", "Cao \\U+1ED9"};
    const std::string original = tempPath("ordered-names.dxf"), copy = tempPath("ordered-names-saved.dxf");
    write(original, releaseAndPage("AC1015", "ANSI_1258") + layerTable({{names[0], 1}, {names[1], 2}, {names[2], 3}}) +
                        entities(line(names[0]) + line(names[1]) + line(names[2])));
    ASSERT_TRUE(savedTwice(original, copy, "ordered"));
    const std::string saved = fileText(copy);
    EXPECT_NE(saved.find("\n  2\nCao \xF4\xF2\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n  2\nCao o\\U+0302\\U+0323\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n  2\nCao \\U+1ED9\n"), std::string::npos) << saved;
    auto back = readDxf(Str(copy));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->peekAs<SymbolTable>(back->layerTableId())->recordIds().size(), 4u); // with "0"
    const Str read[] = {Str(u"Cao \u00F4\u0323"), Str(u"Cao o\u0302\u0323"), Str(u"Cao \u1ED9")};
    for (int k = 0; k < 3; ++k) {
        const LayerRecord* layer = layerNamed(*back, read[k]);
        ASSERT_TRUE(layer) << k;
        EXPECT_EQ(layer->colorIndex, k + 1);
        EXPECT_EQ(back->peekAs<Entity>(back->modelSpace()[static_cast<std::size_t>(k)])->layer(), read[k]) << k;
    }
}
