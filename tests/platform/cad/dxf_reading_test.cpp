// Drawing files of other writers: comments, signed 32-bit groups, texts in
// every encoding the format allows, and the files the host cannot read refused
// with a reason a user understands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/dxf.h"
#include "cad/dxf_codepage.h"
#include "cad/entities.h"
#include "cad/material.h"
#include "dxf_audit.h"
#include "file_text.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::fileText;
using lvtest::tempPath;

std::string header(const std::string& acadVer, const std::string& codePage) {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n" + acadVer + "\n  9\n$DWGCODEPAGE\n  3\n" + codePage +
           "\n  0\nENDSEC\n";
}

// A drawing with one layer and one text on it, both named by name.
std::string drawingNamed(const std::string& head, const std::string& name) {
    return head + "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\n" + name +
           "\n 70\n0\n 62\n7\n  6\nContinuous\n  0\nENDTAB\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n" +
           name + "\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n1.0\n  1\n" + name + "\n  0\nENDSEC\n  0\nEOF\n";
}

const Text* firstText(const Database& db) {
    return db.modelSpace().empty() ? nullptr : db.peekAs<Text>(db.modelSpace()[0]);
}

std::unique_ptr<Database> parsed(const std::string& text, Str* why = nullptr) {
    Status s = Status::Ok;
    Str msg;
    auto db = parseDxf(text, &s, &msg);
    if (why) *why = msg;
    EXPECT_EQ(db != nullptr, s == Status::Ok);
    return db;
}

// One record of a written file: the section it stands in, its type, handle,
// owner (the first 330 outside an application's groups), first name (2) and
// whether it marks itself paper space's (67).
struct WrittenRecord {
    std::string section, type, handle, owner, name;
    bool paper = false;
};

std::vector<WrittenRecord> writtenRecords(const std::string& text) {
    std::vector<WrittenRecord> records;
    std::istringstream in(text);
    std::string code, value, section;
    bool inApp = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int c = std::stoi(code);
        if (c == 0) {
            records.push_back({section, value, "", "", "", false});
            inApp = false;
            continue;
        }
        if (records.empty()) continue;
        WrittenRecord& r = records.back();
        if (c == 2 && r.type == "SECTION") section = value;
        if (c == 2 && r.name.empty()) r.name = value;
        if ((c == 5 || c == 105) && r.handle.empty()) r.handle = value;
        if (c == 102) inApp = !value.empty() && value[0] == '{';
        if (c == 330 && !inApp && r.owner.empty()) r.owner = value;
        if (c == 67) r.paper = value.find('1') != std::string::npos;
    }
    return records;
}

// The first save of the drawing a text holds, checked to be saved again
// alike once read back; empty when the text or its save is refused.
std::string savedAgainAlike(const std::string& text, const std::string& label) {
    auto db = parsed(text);
    EXPECT_TRUE(db) << label;
    if (!db) return {};
    const std::string once = dxfText(*db);
    auto back = parsed(once);
    EXPECT_TRUE(back) << label;
    if (back) {
        EXPECT_EQ(dxfText(*back), once) << label;
    }
    return once;
}

} // namespace

// Comments may stand anywhere, the first line included, as most writers put
// one there.
TEST(CadDxfReading, CommentsAreSkippedWherever) {
    const std::string line = "  0\nLINE\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n";
    const std::string withComments = "999\nwritten by another program\n" + header("AC1018", "ANSI_1252") +
                                     "999\nbetween sections\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n999\ninside\n"
                                     "  8\n0\n 10\n1.0\n999\n 10\n 20\n2.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n"
                                     "999\n\n  0\nENDSEC\n999\nlast\n  0\nEOF\n";
    Str why;
    auto db = parsed(withComments, &why);
    ASSERT_TRUE(db) << why.toUtf8();
    ASSERT_EQ(db->modelSpace().size(), 1u);
    const auto* l = db->peekAs<Line>(db->modelSpace()[0]);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->start, (Point3d{1, 2, 0}));
    EXPECT_EQ(l->end, (Point3d{3, 4, 0}));
    // A damaged group after a comment still gives its own line.
    auto bad = parsed("999\nc\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nxyz\n  0\nENDSEC\n  0\nEOF\n", &why);
    EXPECT_FALSE(bad);
    EXPECT_NE(why.toUtf8().find("near line 10:"), std::string::npos) << why.toUtf8();
}

// Groups 90 to 99 are signed 32 bits; every ezdxf drawing from R2000 on holds
// materials with negative colours in them, and other writers put the same bits
// unsigned.
TEST(CadDxfReading, Groups90To99AreSigned32BitsKeepingTheirBits) {
    const std::string material = "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n"
                                 "  3\nACAD_MATERIAL\n350\n20\n  0\nDICTIONARY\n  5\n20\n330\nC\n100\nAcDbDictionary\n"
                                 "  3\nRed\n350\n21\n  0\nMATERIAL\n  5\n21\n330\n20\n100\nAcDbMaterial\n  1\nRed\n"
                                 " 90\n@90\n 91\n@91\n 92\n@92\n  0\nENDSEC\n  0\nEOF\n";
    struct Case {
        std::string value;
        Rgb color;
    };
    const Case cases[] = {
        {"-1023410177", {255, 255, 255}}, // 0xC2FFFFFF signed, as ezdxf writes it
        {"3271557119", {255, 255, 255}},  // the same bits unsigned
        {"-1040187137", {0, 0, 255}},     // 0xC20000FF
        {"-2147483648", {0, 0, 0}},       // the smallest
        {"4294967295", {255, 255, 255}}   // the largest unsigned
    };
    for (const Case& c : cases) {
        std::string text = material;
        for (const char* at : {"@90", "@91", "@92"}) text.replace(text.find(at), 3, c.value);
        Str why;
        auto db = parsed(text, &why);
        ASSERT_TRUE(db) << c.value << ": " << why.toUtf8();
        const Material* m = nullptr;
        for (const auto& [k, id] : db->peekAs<Dictionary>(db->namedObjectsDictionaryId())->entries())
            if (const auto* d = db->peekAs<Dictionary>(id))
                for (const auto& [k2, id2] : d->entries())
                    if (!m) m = db->peekAs<Material>(id2);
        ASSERT_TRUE(m) << c.value;
        EXPECT_EQ(m->ambient.color, c.color) << c.value;
        EXPECT_EQ(m->diffuse.color, c.color) << c.value;
        EXPECT_EQ(m->specular.color, c.color) << c.value;
        // Written back signed, all three alike.
        const std::string saved = dxfText(*db);
        const std::string red = saved.substr(saved.find("AcDbMaterial"));
        const auto v91 = red.find("\n 91\n");
        ASSERT_NE(v91, std::string::npos);
        const std::string written = red.substr(v91 + 5, red.find('\n', v91 + 5) - v91 - 5);
        EXPECT_EQ(std::stoll(written),
                  static_cast<std::int32_t>(0xC2000000u | (c.color.r << 16) | (c.color.g << 8) | c.color.b))
            << c.value;
    }
    for (const char* outside : {"4294967296", "-2147483649"}) {
        std::string text = material;
        for (const char* at : {"@90", "@91", "@92"}) text.replace(text.find(at), 3, outside);
        EXPECT_FALSE(parsed(text)) << outside;
    }
}

// Texts before the 2007 release are in the file's code page, from it on UTF-8;
// \U+XXXX escapes read in both, in either case.
TEST(CadDxfReading, TextsAreDecodedByTheFilesRelease) {
    struct Case {
        const char* acadVer;
        const char* codePage;
        std::string bytes;
        Str expected;
    };
    const Case cases[] = {
        {"AC1018", "ANSI_1251", "\xD0\xE5\xEB\xFC\xE5\xF4", Str("Рельеф")},
        {"AC1018", "ansi_1251", "\xD0\xE5\xEB\xFC\xE5\xF4", Str("Рельеф")},
        {"AC1018", "ANSI_1252",
         "Stra\xDF"
         "e \x80",
         Str("Straße €")},
        {"AC1018", "ANSI_1250", "\xA3\xF3\x64\x9F \x8A", Str("Łódź Š")},
        {"AC1018", "ANSI_1253", "\xC1\xE8\xDE\xED\xE1", Str("Αθήνα")},
        {"AC1018", "ANSI_1254", "\xDDstanbul", Str("İstanbul")},
        {"AC1018", "ANSI_1255", "\xF9\xEC\xE5\xED", Str("שלום")},
        {"AC1018", "ANSI_1256", "\xC7\xE1\xD8\xD1\xED\xDE", Str("الطريق")},
        {"AC1018", "ANSI_1257", "R\xEEga \xD0iauliai", Str("Rīga Šiauliai")},
        {"AC1018", "ANSI_874", "\xB6\xB9\xB9", Str("ถนน")},
        // Vietnamese in its code page, the tone marks combining: a letter the
        // page lacks reads as that letter, one it holds ("a" and a grave) as written.
        {"AC1015", "ANSI_1258", "C\xE2\xCCu \xD0\xFD a\xCC", Str(u"C\u1EA7u \u0110\u01B0 a\u0300")},
        {"AC1018", "ANSI_932", "\x93\xB9\x98H\x95\x5C", Str("道路表")}, // a trail byte that is a backslash
        {"AC1018", "ANSI_936", "\xB5\xC0\xC2\xB7", Str("道路")},
        {"AC1018", "ANSI_949", "\xB5\xB5\xB7\xCE", Str("도로")},
        {"AC1018", "ANSI_950",
         "\xB9"
         "D\xB8\xF4",
         Str("道路")},
        {"AC1021", "ANSI_1251", "Рельеф Đường", Str("Рельеф Đường")},
        {"AC1032", "ANSI_1252", "Cao độ 道", Str("Cao độ 道")},
        {"AC1021", "ANSI_1252", "\xE9t\xE9", Str("été")}, // bytes that are no UTF-8 read as ANSI_1252
        {"AC1018", "ANSI_1252", "\\U+0420\\U+0435", Str("Ре")},
        {"AC1018", "ANSI_1252", "\\U+0420\\U+1ed9", Str("Рộ")}, // digits in either case, as ezdxf writes them
        // "\\u+" is no escape: readers show it as written.
        {"AC1018", "ANSI_1252", "\\u+30c6", Str("\\u+30c6")},
        {"AC1021", "ANSI_1252", "\\U+0110\xE1\xBB\x99", Str("Độ")},
        {"AC1009", "ANSI_1252", "\\U+005CU+0041 ^ a", Str("\\U+0041 ^a")},
        {"AC1018", "UNKNOWN",
         "Stra\xDF"
         "e",
         Str("Straße")},
    };
    for (const Case& c : cases) {
        Str why;
        auto db = parsed(drawingNamed(header(c.acadVer, c.codePage), c.bytes), &why);
        ASSERT_TRUE(db) << c.codePage << ": " << why.toUtf8();
        EXPECT_TRUE(db->hasLayer(c.expected)) << c.codePage << " " << c.expected.toUtf8();
        const Text* t = firstText(*db);
        ASSERT_TRUE(t) << c.codePage;
        EXPECT_EQ(t->text, c.expected) << c.codePage << ": " << t->text.toUtf8();
        EXPECT_EQ(t->layer(), c.expected) << c.codePage;
        // Saved in the host's release, the names read back the same.
        auto back = parsed(dxfText(*db));
        ASSERT_TRUE(back) << c.codePage;
        EXPECT_EQ(firstText(*back)->text, c.expected) << c.codePage;
    }
    // A file with no header reads in ANSI_1252.
    auto db = parsed("  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\nStra\xDF"
                     "e\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(db);
    EXPECT_EQ(firstText(*db)->text, Str("Straße"));
}

// A drawing of a release before 2007 is saved in the code page it was read in,
// $DWGCODEPAGE kept: what the page holds goes back as its bytes, the rest as
// escapes. A file read as ANSI_1252 (naming it, no code page or one the host
// does not know) is saved so with its bytes as bytes; one that held only
// escapes, as the host's own files do, is saved all in ASCII again.
TEST(CadDxfReading, TextsAreSavedInTheCodePageTheyWereReadIn) {
    struct Case {
        const char* acadVer;
        const char* codePage; // as the file names it
        std::string bytes;
        const char* savedPage;
        std::string saved; // the text's bytes in the saved file
    };
    const Case cases[] = {
        {"AC1018", "ANSI_1251", "\xD0\xE5\xEB\xFC\xE5\xF4", "ANSI_1251", "\xD0\xE5\xEB\xFC\xE5\xF4"},
        {"AC1015", "ansi_1251", "\xD0\xE5\xEB\xFC\xE5\xF4 \\U+0110", "ANSI_1251", "\xD0\xE5\xEB\xFC\xE5\xF4 \\U+0110"},
        // Vietnamese as its code page has it, the tone marks combining; a
        // precomposed letter the page lacks is written so too, as Windows
        // programs write it; a letter no base and mark of the page give stays
        // an escape.
        {"AC1015", "ANSI_1258", "C\xE2\xCCu \xD0\xFD\xF5\xD2ng \\U+1edd a\xCC \\U+01B5", "ANSI_1258",
         "C\xE2\xCCu \xD0\xFD\xF5\xD2ng \xF5\xCC a\xCC \\U+01B5"},
        {"AC1009", "ANSI_1250", "\xA3\xF3\x64\x9F \x8A", "ANSI_1250", "\xA3\xF3\x64\x9F \x8A"},
        // A byte the page leaves free reads as the C1 control of its value and
        // is written back as that byte, as Windows maps it; an escape of a C1
        // control no byte gives stays an escape.
        {"AC1018", "ANSI_1251", "\x98 \\U+0080", "ANSI_1251", "\x98 \\U+0080"},
        {"AC1018", "ANSI_932", "\x93\xB9\x98H\x95\x5C", "ANSI_932", "\x93\xB9\x98H\x95\x5C"},
        {"AC1018", "ANSI_932", "\\U+00A5", "ANSI_932", "\\U+00A5"}, // no byte reads back as a yen sign
        // Trail bytes that are a backslash or a caret, one before what would
        // make an escape: neither is taken as one.
        {"AC1018", "ANSI_932", "\x83\x5CU+0041\x83\x5E", "ANSI_932", "\x83\x5CU+0041\x83\x5E"},
        {"AC1018", "ANSI_936", "\x81\x5C\x81\x5E", "ANSI_936", "\x81\x5C\x81\x5E"},
        {"AC1018", "ANSI_950", "\xA2\x5C\xA2\x5E", "ANSI_950", "\xA2\x5C\xA2\x5E"},
        {"AC1018", "ANSI_1251", "\\U+005CU+0041", "ANSI_1251", "\\U+005CU+0041"},
        // Another program's ANSI_1252: its bytes stay bytes, an escape of a
        // character the page holds becomes one, a byte the page leaves free
        // stays that byte.
        {"AC1018", "ANSI_1252",
         "Stra\xDF"
         "e \x80 \xA9 \xB0",
         "ANSI_1252",
         "Stra\xDF"
         "e \x80 \xA9 \xB0"},
        {"AC1015", "ansi_1252", "Caf\xE9 \\U+00FC \\U+0110 \x81", "ANSI_1252", "Caf\xE9 \xFC \\U+0110 \x81"},
        {"AC1009", "UNKNOWN", "Se\xF1or", "ANSI_1252", "Se\xF1or"},
        {"AC1018", "", "Se\xF1or", "ANSI_1252", "Se\xF1or"},
        // The host's own files name ANSI_1252 and hold escapes.
        {"AC1018", "ANSI_1252", "Stra\\U+00DFe \\U+20AC", "ANSI_1252", "Stra\\U+00DFe \\U+20AC"},
        {"AC1018", "UNKNOWN", "Stra\\U+00dfe", "ANSI_1252", "Stra\\U+00DFe"},
        // "\\u+" is no escape, and goes back as written.
        {"AC1018", "ANSI_1252", "\\u+30c6", "ANSI_1252", "\\u+30c6"},
        {"AC1018", "ANSI_1252", "\\u+30c6 \xE9", "ANSI_1252", "\\u+30c6 \xE9"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.codePage) + " " + c.bytes;
        const std::string saved = savedAgainAlike(drawingNamed(header(c.acadVer, c.codePage), c.bytes), label);
        EXPECT_NE(saved.find(std::string("$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n  3\n") + c.savedPage + "\n"),
                  std::string::npos)
            << label;
        for (const char* code : {"  2\n", "  8\n", "  1\n"})
            EXPECT_NE(saved.find(code + c.saved + "\n"), std::string::npos) << label << ": " << code << "\n" << saved;
    }
    // Files without a code page, or without a header, as survey programs write them.
    for (const std::string& head :
         {std::string(), std::string("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  "
                                     "9\n$INSBASE\n 10\n0.0\n 20\n0.0\n  0\nENDSEC\n")}) {
        const std::string saved = savedAgainAlike(drawingNamed(head, "Se\xF1or \xB0"), head);
        EXPECT_NE(saved.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos) << head;
        EXPECT_NE(saved.find("\n  1\nSe\xF1or \xB0\n"), std::string::npos) << head << "\n" << saved;
    }
    // A drawing the host made is saved in ASCII.
    Database made;
    ASSERT_EQ(made.addLayer(Str("Рельеф")), Status::Ok);
    const std::string saved = dxfText(made);
    EXPECT_NE(saved.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos);
    EXPECT_NE(saved.find("\n  2\n\\U+0420\\U+0435\\U+043B\\U+044C\\U+0435\\U+0444\n"), std::string::npos);
}

// Angles are kept in radians. Their degrees are written back as the file gave
// them, the shortest that give those radians or not; an angle a command turned
// is written from its new value.
TEST(CadDxfReading, AnglesAreWrittenBackAsRead) {
    auto drawing = [](const std::string& degrees) {
        return header("AC1018", "ANSI_1252") +
               "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n  0\nSTYLE\n  2\nSlanted\n 70\n0\n 40\n0.0\n"
               " 41\n1.0\n 50\n" +
               degrees +
               "\n  3\ntxt\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
               "  0\nARC\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 40\n3.0\n 50\n" +
               degrees + "\n 51\n" + degrees +
               "\n  0\nTEXT\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n1.0\n  1\nA\n 50\n" + degrees +
               "\n  0\nHATCH\n  8\n0\n  2\nNOPAT\n 70\n0\n 71\n0\n 91\n0\n 75\n0\n 76\n1\n 52\n" + degrees +
               "\n 41\n1.0\n 77\n0\n 78\n0\n 98\n0\n  0\nENDSEC\n  0\nEOF\n";
    };
    auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    // As written, and as a file may give them.
    const std::pair<const char*, const char*> angles[] = {
        {"12.51", "12.51"},
        {"33.69006752597977", "33.69006752597977"},
        {"33.690067525979764", "33.690067525979764"},
        {"-45.3", "-45.3"},
        {"359.99999999999994", "359.99999999999994"},
        {"1e-07", "1e-07"},
        {"90.0", "90"},
        {"0.10000000000000002", "0.10000000000000002"},
    };
    for (const auto& [written, given] : angles) {
        const std::string saved = savedAgainAlike(drawing(given), given);
        EXPECT_EQ(count(saved, std::string("\n 50\n") + written + "\n"), 3u) << given << "\n" << saved;
        EXPECT_EQ(count(saved, std::string("\n 51\n") + written + "\n"), 1u) << given;
        EXPECT_EQ(count(saved, std::string("\n 52\n") + written + "\n"), 1u) << given;
    }

    auto db = parsed(drawing("12.51"));
    ASSERT_TRUE(db);
    const double turn = dxfRadians(20);
    for (ObjectId id : db->modelSpace()) {
        Entity* e = nullptr;
        ASSERT_EQ(db->openAs(id, OpenMode::Write, e), Status::Ok);
        if (!cast<Hatch>(e)) {
            EXPECT_EQ(e->transformBy(Matrix3d::rotationZ(turn)), Status::Ok);
        }
        (void)e->close();
    }
    const std::string saved = dxfText(*db);
    EXPECT_EQ(count(saved, "\n 50\n12.51\n"), 1u) << saved; // the style's
    EXPECT_EQ(count(saved, "\n 51\n12.51\n"), 0u);
    auto back = parsed(saved);
    ASSERT_TRUE(back);
    const auto* t = back->peekAs<Text>(back->modelSpace()[1]);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->rotation(), dxfRadians(12.51) + turn, 1e-15);
}

// What the host keeps as read carries no escape of another writer's form into
// the saved file, which strict readers refuse. A file of release AC1021 or
// later is saved in its release with its texts in UTF-8, as ezdxf's strict
// loader reads them; an earlier one holds nothing above ASCII.
TEST(CadDxfReading, TextsKeptAsReadAreWrittenInTheFormOfTheirRelease) {
    struct Case {
        const char* release;
        const char* line; // the text's group as saved
        bool ascii;
    };
    const Case cases[] = {
        {"AC1021", "\n  1\nĐường фộ \\x\n", false},
        {"AC1024", "\n  1\nĐường фộ \\x\n", false},
        {"AC1018", "\n  1\n\\U+0110\\U+01B0\\U+1EDDng \\U+0444\\U+1ED9 \\x\n", true},
    };
    for (const Case& c : cases) {
        const std::string source = c.ascii ? "\\U+0110\\U+01B0\\U+1EDDng" : "Đường";
        const std::string text = header(c.release, "ANSI_1252") +
                                 "  0\nSECTION\n  2\nENTITIES\n  0\nWIPEOUT\n  5\nF0\n  8\n0\n  1\n" + source +
                                 " \\U+0444\\U+1ed9 \\x\n  0\nENDSEC\n  0\nEOF\n";
        auto db = parsed(text);
        ASSERT_TRUE(db) << c.release;
        const std::string saved = dxfText(*db);
        EXPECT_NE(saved.find(c.line), std::string::npos) << c.release << "\n" << saved;
        EXPECT_NE(saved.find(std::string("$ACADVER\n  1\n") + (c.ascii ? "AC1018" : c.release)), std::string::npos)
            << c.release;
        EXPECT_EQ(saved.find("\\u+"), std::string::npos) << c.release;
        EXPECT_EQ(
            std::all_of(saved.begin(), saved.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }),
            c.ascii)
            << c.release;
        EXPECT_EQ(dxfText(*parsed(saved)), saved) << c.release;
    }
}

// The kind of an entity the host does not model is a text like any other: a
// caret in it survives any number of saves as it was.
TEST(CadDxfReading, KindNamesOfUnknownEntitiesRoundTripExactly) {
    for (const std::string kind : {"FOO^ BAR", "FOO^BAR", "ĐƯỜNG"}) {
        auto db = parsed(header("AC1021", "ANSI_1252") + "  0\nSECTION\n  2\nENTITIES\n  0\n" + kind +
                         "\n  8\n0\n  0\nENDSEC\n  0\nEOF\n");
        ASSERT_TRUE(db) << kind;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back) << kind;
        ASSERT_EQ(back->modelSpace().size(), 1u);
        EXPECT_EQ(back->peekAs<Entity>(back->modelSpace()[0])->dxfName(),
                  db->peekAs<Entity>(db->modelSpace()[0])->dxfName())
            << kind;
        EXPECT_EQ(dxfText(*back), once) << kind;
    }
}

// A fuzz finding: saved in a release of UTF-8 texts, a literal backslash
// before "U+0041" was written bare, so the file read it back as "A".
TEST(CadDxfReading, LiteralBackslashBeforeUPlusStaysLiteralInUtf8Releases) {
    for (const std::string escaped : {"c\\U+005CU+0041", "\\U+005CU+00C9 \\U+005C"}) {
        auto db = parsed(header("AC1021", "ANSI_1252") + "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n 40\n1\n  1\n" +
                         escaped + "\n  0\nENDSEC\n  0\nEOF\n");
        ASSERT_TRUE(db && firstText(*db)) << escaped;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back && firstText(*back)) << escaped;
        EXPECT_EQ(firstText(*back)->text, firstText(*db)->text) << escaped;
        EXPECT_EQ(firstText(*db)->text.find(Str(u"\\U+00")), escaped[0] == 'c' ? 1 : 0) << escaped;
        EXPECT_EQ(dxfText(*back), once) << escaped;
    }
}

// A fuzz finding: a release name that is no release ("QC1018", "AC10_8") sorted
// after AC1021, so its texts were written in UTF-8 and read back as ANSI_1252.
// Another: a release name beyond ASCII, read as ANSI_1252 and written back in
// UTF-8, grew at every save.
TEST(CadDxfReading, TextsOfAFileWithAStrangeReleaseNameReadBackAsWritten) {
    for (const std::string& release :
         {std::string("QC1018"), std::string("AC10_8"), std::string("AC1021"), std::string("AC1015"),
          std::string("AC10\xC5"
                      "6"),
          std::string("ACw\0\0\0", 6) + "1018", std::string("AC\t1024")}) {
        auto db = parsed(header(release, "ANSI_1252") +
                         "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n 40\n1\n  1\nD\\U+00D9\n  0\nENDSEC\n  0\nEOF\n");
        ASSERT_TRUE(db && firstText(*db)) << release;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back && firstText(*back)) << release;
        EXPECT_EQ(firstText(*back)->text, firstText(*db)->text) << release;
        EXPECT_EQ(dxfText(*back), once) << release;
    }
}

// A fuzz finding: a header variable named by "$" alone, or by nothing, gained
// a "$" at every save.
TEST(CadDxfReading, HeaderVariableNamedByItsDollarAloneStaysSo) {
    for (const std::string name : {"", "$"}) {
        savedAgainAlike("  0\nSECTION\n  2\nHEADER\n  9\n" + name + "\n 21\n1\n  0\nENDSEC\n  0\nEOF\n", name);
    }
}

// An older version of LibreCAD's DXF library put most header variables after
// the header's ENDSEC, then a second ENDSEC; six drawings of LibreCAD's parts
// library are such. They are the header's variables, up to the next group 0.
TEST(CadDxfReading, HeaderVariablesAfterTheHeadersEndAreTheHeaders) {
    const std::string head = "999\ndxflib 2.0.0.0\n  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n"
                             "  9\n$HANDSEED\n  5\nFFFF\n  0\nENDSEC\n"
                             "  9\n$DIMASZ\n 40\n2.5\n  9\n$INSUNITS\n 70\n4\n"
                             "  9\n$PLIMMAX\n 10\n210.0\n 20\n297.0\n 30\n0.0\n";
    const std::string entities =
        "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n5.0\n 21\n5.0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    struct Case {
        const char* label;
        std::string text;
    };
    const Case cases[] = {
        {"ended by a second ENDSEC", head + "  0\nENDSEC\n" + entities},
        {"followed by the next section", head + entities},
    };
    for (const Case& c : cases) {
        Str why;
        auto db = parsed(c.text, &why);
        ASSERT_TRUE(db) << c.label << ": " << why.toUtf8();
        TypedValue units;
        EXPECT_EQ(db->getVar(Str("INSUNITS"), units), Status::Ok) << c.label;
        EXPECT_EQ(units.number(), 4) << c.label;
        EXPECT_EQ(db->modelSpace().size(), 1u) << c.label;
        const std::string once = savedAgainAlike(c.text, c.label);
        const std::string header = once.substr(0, once.find("ENDSEC"));
        EXPECT_NE(header.find("$DIMASZ\n 40\n2.5\n"), std::string::npos) << c.label;
        EXPECT_NE(header.find("$PLIMMAX\n 10\n210.0\n 20\n297.0\n 30\n0.0\n"), std::string::npos) << c.label;
    }

    const std::string library = "/usr/share/librecad/patterns/misc01.dxf";
    Status status = Status::Ok;
    Str why;
    auto db = readDxf(Str(library), &status, &why);
    ASSERT_TRUE(db) << why.toUtf8();
    const std::string saved = tempPath("misc01.dxf");
    ASSERT_EQ(writeDxf(*db, Str(saved)), Status::Ok);
    const lvtest::AuditResult audit = lvtest::auditDxf(saved);
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    EXPECT_EQ(audit.modelSpaceCount, static_cast<int>(db->modelSpace().size()));
    EXPECT_NE(lvtest::runPython("import sys, ezdxf\nprint(ezdxf.readfile(sys.argv[1]).header['$DIMEXE'])", saved)
                  .find("1.25"),
              std::string::npos);
}

// A fuzz finding: the kind name of an object no application registers was read
// back raw, so a control character written as "^@" came back as a caret and
// gained a blank at every save, with one more CLASS record for it.
TEST(CadDxfReading, KindNamesOfUnknownObjectsRoundTripExactly) {
    for (const std::string& kind : {std::string("\0Y", 2), std::string("FOO^BAR"), std::string("FOO^ BAR")}) {
        savedAgainAlike("  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  3\nA\n350\n1B\n  0\n" + kind +
                            "\n  5\n1B\n  0\nENDSEC\n  0\nEOF\n",
                        kind);
    }
}

// A fuzz finding: a file that gives its layer table twice came back with two
// layer tables, and the second save doubled the kept groups of every layer.
TEST(CadDxfReading, LayerTableGivenTwiceIsSavedOnceAndStaysSavedAlike) {
    const std::string layerTable = "  0\nTABLE\n  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\nbText\n 70\n0\n 62\n7\n"
                                   "  6\nContinuous\n 73\n2\n  0\nENDTAB\n";
    auto db = parsed(header("AC1018", "ANSI_1252") + "  0\nSECTION\n  2\nTABLES\n" + layerTable + layerTable +
                     "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(db);
    const std::string once = dxfText(*db);
    std::size_t tables = 0;
    for (std::size_t at = once.find("TABLE\n  2\nLAYER\n"); at != std::string::npos;
         at = once.find("TABLE\n  2\nLAYER\n", at + 1))
        ++tables;
    EXPECT_EQ(tables, 1u);
    auto back = parsed(once);
    ASSERT_TRUE(back);
    EXPECT_EQ(dxfText(*back), once);
}

// A fuzz finding: a kept record whose handle has no next one (the largest
// 64-bit handle) or is no 64-bit number made the reopened drawing count the
// seed from 0, so the handle the first save gave the table head was given out
// again: the second save differed, and a new object would take a held handle.
TEST(CadDxfReading, HandleWithNoNextOneLeavesTheSeedPastEveryHandleWritten) {
    for (const char* handle : {"FFFFFFFFFFFFFFFF", "19eeeeeeeeeeeeeee"}) {
        auto db = parsed(std::string("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\ne\n  0\n\n  5\n") + handle +
                         "\n  0\nENDSEC\n  0\nEOF\n");
        ASSERT_TRUE(db) << handle;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back) << handle;
        EXPECT_EQ(dxfText(*back), once) << handle;
        // The save gave the table head the drawing's next handle; the reopened one counts past it.
        EXPECT_GT(back->handseed(), db->handseed()) << handle;
    }
}

// Survey programs write release-12 files whose records have no handle, and
// some writers give handles to a part of them only. After every handle the
// file gave, the drawing's own records the file lacks take the next handles
// (root dictionary, the three tables, "0", "Standard", "ACAD"), then the
// records without one in the order read, a layer an entity names but no
// table holds among them; a file handle among the ones the reader holds back
// meanwhile is given out with them. No handle is given twice, and the first
// save saves again alike.
TEST(CadDxfReading, RecordsWithoutHandlesTakeTheNextHandlesInTheOrderRead) {
    struct Entity {
        const char* handle; // "" for none
        const char* layer;
    };
    struct Case {
        const char* what;
        std::vector<Entity> entities;
        std::uint64_t own;                  // the root dictionary's handle, the first of the drawing's own
        std::vector<std::uint64_t> handles; // of the entities, in the order read
        std::uint64_t layerA;               // the handle layer "A" takes
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"no handle at all", {{"", "0"}, {"", "A"}, {"", "0"}}, 0x20, {0x27, 0x29, 0x2A}, 0x28, 0x2B},
        {"some handles, out of order",
         {{"", "0"}, {"40", "0"}, {"", "A"}, {"30", "A"}, {"", "0"}},
         0x41,
         {0x48, 0x40, 0x4A, 0x30, 0x4B},
         0x49,
         0x4C},
        {"a handle among those held back",
         {{"", "0"}, {"FFFFFFFF00000009", "A"}, {"", "0"}},
         0x20,
         {0x27, 0x29, 0x2A},
         0x28,
         0x2B},
    };
    for (const Case& c : cases) {
        std::string text = "  0\nSECTION\n  2\nENTITIES\n";
        for (const Entity& e : c.entities)
            text += std::string("  0\nLINE\n") + (*e.handle ? std::string("  5\n") + e.handle + "\n" : "") + "  8\n" +
                    e.layer + "\n 10\n1.0\n 11\n2.0\n";
        text += "  0\nENDSEC\n  0\nEOF\n";
        auto db = parsed(text);
        ASSERT_TRUE(db) << c.what;
        std::vector<std::uint64_t> handles;
        for (ObjectId id : db->modelSpace()) handles.push_back(id.handle);
        EXPECT_EQ(handles, c.handles) << c.what;
        ObjectId layerA;
        ASSERT_EQ(db->peekAs<SymbolTable>(db->layerTableId())->getAt(Str("A"), layerA), Status::Ok) << c.what;
        EXPECT_EQ(layerA.handle, c.layerA) << c.what;
        EXPECT_EQ(db->handseed(), c.seed) << c.what;
        EXPECT_EQ(db->namedObjectsDictionaryId().handle, c.own) << c.what;
        EXPECT_EQ(db->regAppTableId().handle, c.own + 3) << c.what;

        std::set<std::uint64_t> given;
        db->forEachObject([&](std::uint64_t h, const DbObject*) {
            EXPECT_TRUE(given.insert(h).second) << c.what << ": " << h;
            EXPECT_LT(h, db->handseed()) << c.what;
        });
        std::set<std::string> written;
        for (const WrittenRecord& r : writtenRecords(savedAgainAlike(text, c.what))) {
            if (!r.handle.empty()) {
                EXPECT_TRUE(written.insert(r.handle).second) << c.what << ": " << r.handle;
            }
        }
    }
}

// ezdxf's release-12 files hold a layer numbered after every entity, ahead of
// the entities; links between records find the records they name whatever
// order their handles come in.
TEST(CadDxfReading, LinksFindTheirRecordsWhateverOrderTheHandlesComeIn) {
    auto line = [](const std::string& handle, const std::vector<std::string>& reactors) {
        std::string text = "  0\nLINE\n  5\n" + handle + "\n";
        if (!reactors.empty()) {
            text += "102\n{ACAD_REACTORS\n";
            for (const std::string& r : reactors) text += "330\n" + r + "\n";
            text += "102\n}\n";
        }
        return text + "  8\nA\n 11\n1.0\n";
    };
    const std::string text = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n91\n  0\nLAYER\n  5\n92\n"
                             "  2\nA\n 70\n0\n 62\n7\n  6\nContinuous\n  0\nENDTAB\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n" +
                             line("60", {"40", "50", "7F"}) + line("40", {"60", "92"}) + line("50", {}) +
                             "  0\nENDSEC\n  0\nEOF\n";
    auto db = parsed(text);
    ASSERT_TRUE(db);
    ObjectId layer;
    ASSERT_EQ(db->peekAs<SymbolTable>(db->layerTableId())->getAt(Str("A"), layer), Status::Ok);
    EXPECT_EQ(layer.handle, 0x92u);
    auto reactorsOf = [&](std::uint64_t h) {
        std::vector<std::uint64_t> out;
        if (const DbObject* o = db->peek(ObjectId{h}))
            for (ObjectId r : o->persistentReactors()) out.push_back(r.handle);
        return out;
    };
    EXPECT_EQ(reactorsOf(0x60), (std::vector<std::uint64_t>{0x40, 0x50}));
    EXPECT_EQ(reactorsOf(0x40), (std::vector<std::uint64_t>{0x60, 0x92}));
    savedAgainAlike(text, "handles out of order");
}

// Fuzz findings: tables the host completes when it saves them, each once given
// a handle at every save that the saved file then lost, so the second save's
// seed differed: a table head with neither handle nor name, block records
// without the model space's and paper space's, whose handles the host's blocks
// and entities name as their owners, the paper space's record that the
// host's own paper-space block did not take as its owner, and table heads
// whose name comes late or after a handle that is no number, where the
// handle given after the name was not read back as the head's.
TEST(CadDxfReading, TablesTheHostCompletesSaveAgainAlike) {
    const std::string tables[] = {
        "  9\nDT\n0\nTABLE\n  0\nB\n  5\n1\n",
        "  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n11\n",
        "  0\nTABLE\n  2\nBLOCK_RECORD\n  0\nBLOCK_RECORD\n  5\n11\n  2\n*Paper_Space\n",
        "  0\nTABLE\n  6\n5\n330\n0\n  2\nLTYPE\n  0\nLTYPE\n  5\n16\n330\n5\n  2\nDASHED\n  0\nENDTAB\n",
        "  0\nTABLE\n  5\nzz\n  2\nLTYPE\n  0\nLTYPE\n  5\n16\n330\n5\n  2\nDASHED\n  0\nENDTAB\n",
    };
    for (const std::string& t : tables) savedAgainAlike("  0\nSECTION\n  2\nTABLES\n" + t + "0\nENDSEC\n  0\nEOF\n", t);
}

// A fuzz finding: a space's block record that another table (the line types')
// held was read as the space's, while the writer, finding no block records'
// table, wrote the spaces' records itself, under handles of its own where the
// file's records held the fixed ones. The entities the held record owned were
// kept as paper space's and reopened as model space's, so the second save
// differed; the model space's record was written under the held one's handle,
// and the spaces' blocks, and a line marked paper space's, named the held
// handles as their owners.
TEST(CadDxfReading, ABlockRecordInAnotherTableNamesNoSpaceAndSavesAgainAlike) {
    auto rec = [](const std::string& type, const std::string& handle, const std::string& owner,
                  const std::string& rest) {
        return "  0\n" + type + "\n  5\n" + handle + "\n330\n" + owner + "\n" + rest;
    };
    auto blockRecord = [&](const std::string& h, const std::string& name) {
        return rec("BLOCK_RECORD", h, "1",
                   "100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n  2\n" + name + "\n");
    };
    auto lineTypes = [&](const std::string& held) {
        return "  0\nSECTION\n  2\nTABLES\n" + rec("TABLE", "5", "0", "  2\nLTYPE\n 70\n2\n") +
               rec("LTYPE", "16", "5", "  2\nContinuous\n 70\n0\n  3\n\n 72\n65\n 73\n0\n 40\n0.0\n") + held +
               "  0\nENDTAB\n  0\nENDSEC\n";
    };
    auto block = [&](const std::string& begin, const std::string& end, const std::string& owner,
                     const std::string& name) {
        const std::string begins = "100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n  2\n" + name +
                                   "\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\n" + name + "\n  1\n\n";
        return rec("BLOCK", begin, owner, begins) +
               rec("ENDBLK", end, owner, "100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n");
    };
    auto blocks = [&](const std::string& model, const std::string& paper) {
        return "  0\nSECTION\n  2\nBLOCKS\n" + block("12", "13", model, "*Model_Space") +
               block("14", "15", paper, "*Paper_Space") + "  0\nENDSEC\n";
    };
    // The second line marks itself paper space's with paperMark.
    auto lines = [&](const std::string& ownerA, const std::string& ownerB, const std::string& paperMark = "") {
        const std::string body = "  8\n0\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n";
        return "  0\nSECTION\n  2\nENTITIES\n" + rec("LINE", "20", ownerA, "100\nAcDbEntity\n" + body) +
               rec("LINE", "21", ownerB, "100\nAcDbEntity\n" + paperMark + body) + "  0\nENDSEC\n  0\nEOF\n";
    };
    const std::string head = header("AC1018", "ANSI_1252");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"the paper space's, with the blocks",
         head + lineTypes(blockRecord("11", "*Paper_Space")) + blocks("10", "11") + lines("10", "11")},
        // As the fuzzer found it, made small: no blocks, a line owned by the held record.
        {"the paper space's, without blocks",
         fileText(LV_SOURCE_DIR "/tests/platform/cad/data/dxf_block_record_in_line_types.dxf")},
        {"the model space's",
         head + lineTypes(blockRecord("1F", "*Model_Space")) + blocks("1F", "11") + lines("1F", "11")},
        {"the paper space's, owning a line marked paper space's",
         head + lineTypes(blockRecord("11", "*Paper_Space")) + blocks("10", "11") + lines("10", "11", " 67\n1\n")},
    };
    for (const auto& c : cases) {
        auto db = parsed(c.text);
        ASSERT_TRUE(db) << c.what;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(dxfText(*back), once) << c.what;

        const std::vector<WrittenRecord> records = writtenRecords(once);
        std::set<std::string> handles;
        std::map<std::string, std::string> spaces; // name -> handle, in the block records' table
        std::string table;
        for (const WrittenRecord& r : records) {
            if (!r.handle.empty()) {
                EXPECT_TRUE(handles.insert(r.handle).second) << c.what << ": " << r.handle;
            }
            if (r.type == "TABLE") table = r.name;
            if (r.type == "BLOCK_RECORD" && table == "BLOCK_RECORD") spaces[r.name] = r.handle;
        }
        ASSERT_EQ(spaces.size(), 2u) << c.what;
        std::string space;
        int modelLines = 0;
        for (const WrittenRecord& r : records) {
            if (r.section == "BLOCKS" && r.type == "BLOCK") space = r.name;
            if (r.section == "BLOCKS" && (r.type == "BLOCK" || r.type == "ENDBLK")) {
                EXPECT_EQ(r.owner, spaces[space]) << c.what << ": " << r.type << " " << r.handle;
            }
            // The held record owns nothing: a line is its space's.
            if (r.section == "ENTITIES" && r.type == "LINE") {
                EXPECT_EQ(r.owner, spaces[r.paper ? "*Paper_Space" : "*Model_Space"]) << c.what << ": " << r.handle;
                modelLines += r.paper ? 0 : 1;
            }
        }

        const std::string path = tempPath("block_record_of_another_table.dxf");
        std::ofstream(path, std::ios::binary) << once;
        lvtest::AuditResult a = lvtest::auditDxf(path);
        ASSERT_TRUE(a.ran) << a.output;
        EXPECT_TRUE(a.clean) << c.what << "\n" << a.output;
        EXPECT_EQ(a.modelSpaceCount, modelLines) << c.what << "\n" << a.output;
    }
}

// A record's owner is the 330 at its head; one after a subclass marker is a
// link of that subclass. An older DXF library writes a placeholder with no
// owner into a dictionary the host keeps as read: the saved copy names that
// dictionary as its owner, which strict readers require of every object.
TEST(CadDxfReading, ObjectsKeepTheLinksOfTheirPartsAndGetAnOwner) {
    const std::string text = "  0\nSECTION\n  2\nOBJECTS\n"
                             "  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n281\n1\n  3\nACAD_PLOTSTYLENAME\n350\nE\n"
                             "  3\nLINKED\n350\n20\n"
                             "  0\nACDBDICTIONARYWDFLT\n  5\nE\n100\nAcDbDictionary\n281\n1\n  3\nNormal\n350\nF\n"
                             "100\nAcDbDictionaryWithDefault\n340\nF\n"
                             "  0\nACDBPLACEHOLDER\n  5\nF\n"
                             "  0\nLINKEDTHING\n  5\n20\n100\nAcDbLinkedThing\n  1\nname\n330\n1F\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    const std::string once = savedAgainAlike(text, "objects");
    std::map<std::string, std::string> owners;
    for (const WrittenRecord& r : writtenRecords(once)) owners[r.type] = r.owner;
    EXPECT_EQ(owners["ACDBPLACEHOLDER"], "E");
    EXPECT_EQ(owners["LINKEDTHING"], "C");
    EXPECT_NE(once.find("AcDbLinkedThing\n  1\nname\n330\n1F\n"), std::string::npos);
}

// A fuzz finding: a polyface mesh whose records are not its vertices and then
// its faces (a face among the vertices, a record of neither kind) gave what
// each record keeps to the record the host writes in its place, so a face's
// flags went to a vertex and the copy read back another mesh. Such a mesh is
// kept as read; one in the host's order is still modelled.
TEST(CadDxfReading, PolyfaceMeshRecordsOutOfTheHostsOrderSaveAlike) {
    const std::string vertex = "  0\nVERTEX\n  8\n0\n 10\n1\n 20\n2\n 30\n0\n 70\n192\n";
    const std::string face = "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 70\n146\n 71\n1\n 72\n2\n 73\n3\n";
    const std::string neither = "  0\nVERTEX\n  8\n0\n 10\n5\n 20\n5\n 30\n0\n 70\n0\n";
    const struct {
        const char* label;
        std::string records;
        bool modelled;
    } cases[] = {
        {"vertices, then a face", vertex + vertex + vertex + face, true},
        {"a face among the vertices", vertex + vertex + face + vertex, false},
        {"a record of neither kind", vertex + neither + vertex + vertex + face, false},
    };
    for (const auto& c : cases) {
        Str why;
        auto db = parsed("  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n64\n 71\n3\n 72\n1\n" +
                             c.records + "  0\nSEQEND\n  8\n0\n  0\nENDSEC\n  0\nEOF\n",
                         &why);
        ASSERT_TRUE(db) << c.label << ": " << why.toUtf8();
        ASSERT_EQ(db->modelSpace().size(), 1u) << c.label;
        EXPECT_EQ(cast<PolyfaceMesh>(db->peekAs<Entity>(db->modelSpace()[0])) != nullptr, c.modelled) << c.label;
        const std::string once = dxfText(*db);
        EXPECT_NE(once.find(" 70\n146\n"), std::string::npos) << c.label;
        auto back = parsed(once);
        ASSERT_TRUE(back) << c.label;
        EXPECT_EQ(dxfText(*back), once) << c.label;
    }
}

// A fuzz finding: a vertex whose handle another record holds had a later group
// 5 of it ("12.0") written as its handle, which the next save gave afresh, so
// the copy saved otherwise. A vertex keeps one handle, the first it may keep,
// also when a writer gives it after the owner.
TEST(CadDxfReading, AVertexKeepsOneHandleAndSavesAlike) {
    const struct {
        const char* label;
        std::string vertex;
        const char* kept; // the handle the saved vertex keeps, or empty
    } cases[] = {
        {"a second handle after one a table holds", "  5\nFFD\n330\n70\n  5\n12.0\n", ""},
        {"a second handle after its own", "  5\n7B\n330\n70\n  5\n7C\n", "7B"},
        {"its handle after the owner", "330\n70\n  5\n7C\n", "7C"},
    };
    for (const auto& c : cases) {
        Str why;
        auto db = parsed("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  5\nFFD\n  2\nLTYPE\n  0\nENDTAB\n  0\nENDSEC\n"
                         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n7A\n 11\n1\n  0\nPOLYLINE\n  5\n70\n 66\n1\n"
                         " 70\n8\n  0\nVERTEX\n" +
                             c.vertex + " 10\n1\n 20\n2\n 70\n32\n  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n",
                         &why);
        ASSERT_TRUE(db) << c.label << ": " << why.toUtf8();
        const std::string once = dxfText(*db);
        const std::size_t vertex = once.find("VERTEX\n  5\n");
        ASSERT_NE(vertex, std::string::npos) << c.label;
        const std::string handle = once.substr(vertex + 11, once.find('\n', vertex + 11) - vertex - 11);
        if (*c.kept) EXPECT_EQ(handle, c.kept) << c.label;
        else EXPECT_TRUE(handle != "FFD" && handle != "12") << c.label << ": " << handle;
        auto back = parsed(once);
        ASSERT_TRUE(back) << c.label;
        EXPECT_EQ(dxfText(*back), once) << c.label;
    }
}

// A fuzz finding: a group dictionary whose entries have no key, or name no
// object the file holds, was read as an empty dictionary of the drawing's and
// saved under its handle; reopened, an empty group dictionary is the writer's
// own, given the writer's handle, so the second save differed.
TEST(CadDxfReading, GroupDictionaryWithNoEntryReadIsTheWritersOwnFromTheFirstSave) {
    const std::string groupBodies[] = {
        "350\nD\n",           // a handle with no key before it
        "  3\nG1\n350\n7F\n", // a key naming no object of the file
        "  3\n\n350\nA\n",    // an empty key
    };
    for (const std::string& body : groupBodies) {
        auto db = parsed("  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nA\n330\n0\n  3\nACAD_GROUP\n350\nC\n"
                         "  0\nDICTIONARY\n  5\nC\n330\nA\n" +
                         body + "  0\nENDSEC\n  0\nEOF\n");
        ASSERT_TRUE(db) << body;
        const std::string once = dxfText(*db);
        auto back = parsed(once);
        ASSERT_TRUE(back) << body;
        EXPECT_EQ(dxfText(*back), once) << body;
    }
}

// Only what cannot be read is refused, and the message says why.
TEST(CadDxfReading, UnreadableFilesAreRefusedWithTheirReason) {
    struct Case {
        std::string text;
        const char* message; // the whole message, or its start when it ends with "..."
    };
    const std::string sections = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n";
    const Case cases[] = {
        {std::string("AutoCAD Binary DXF\r\n\x1A\0\x00\x00", 24),
         "The drawing file is a binary DXF drawing, which this host does not read: save it as ASCII DXF and open that."},
        {std::string("AC1018\0\0\0\0\0\x0F\x01", 13),
         "The drawing file is a DWG drawing, which this host does not read: save it as ASCII DXF and open that."},
        {"", "The drawing file is empty"},
        {"\n\n  \r\n", "The drawing file is empty"},
        {"\xEF\xBB\xBF", "The drawing file is empty"},
        {"  0\nEOF\n", "The drawing file holds no SECTION: it is no DXF drawing"},
        {"999\nonly a comment\n", "The drawing file holds no SECTION: it is no DXF drawing"},
        {sections, "The drawing file ends at line 6 without its EOF: it is incomplete"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nxyz\n  0\nENDSEC\n  0\nEOF\n",
         "The drawing file is damaged near line 8: group 10 holds xyz, which is no number"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 40\n\n  0\nENDSEC\n  0\nEOF\n",
         "The drawing file is damaged near line 8: group 40 holds , which is no number"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1e400\n  0\nENDSEC\n  0\nEOF\n",
         "The drawing file is damaged near line 8: group 10 holds 1e400, too large"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n", "The drawing file is damaged near line 6: unexpected end of file"},
        // A section that lost its ENDSEC would take the next section's records as its own.
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  0\nSECTION\n  2\nOBJECTS\n  0\nENDSEC\n  0\nEOF\n",
         "The drawing file is damaged near line 8: the section ENTITIES of line 2 has no ENDSEC before this SECTION"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  0\nEOF\n",
         "The drawing file is damaged near line 8: the section ENTITIES of line 2 has no ENDSEC before this EOF"},
    };
    for (const Case& c : cases) {
        Status s = Status::Ok;
        Str msg;
        EXPECT_FALSE(parseDxf(c.text, &s, &msg)) << c.message;
        EXPECT_EQ(s, Status::BadDxfFile) << c.message;
        EXPECT_EQ(msg.toUtf8(), c.message);
    }
    // As lvrhost opens them from a file.
    const std::string empty = tempPath("empty.dxf");
    { std::ofstream(empty, std::ios::binary); }
    Status s = Status::Ok;
    Str msg;
    EXPECT_FALSE(readDxf(Str(empty), &s, &msg));
    EXPECT_EQ(msg, Str("The drawing file is empty"));
}

// What sound files of other writers leave out, and a reader can do without,
// still reads, and the copy saved holds it whole: a table that ends where the
// next begins, a polyline whose vertices end at the next entity.
TEST(CadDxfReading, StructureWritersLeaveOutStillReadsAndSavesSound) {
    struct Case {
        const char* label;
        std::string tables;
        std::string entities;
        std::size_t entityCount;
    };
    const std::string layer = "  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nROAD\n 70\n0\n 62\n3\n  6\nContinuous\n";
    const std::string style = "  0\nTABLE\n  2\nSTYLE\n  0\nSTYLE\n  2\nNOTE\n 70\n0\n 40\n0.0\n 41\n1.0\n"
                              " 50\n0.0\n 71\n0\n 42\n2.5\n  3\ntxt\n  4\n\n  0\nENDTAB\n";
    const std::string line = "  0\nLINE\n  8\nROAD\n 10\n0\n 20\n0\n 30\n0\n 11\n5\n 21\n5\n 31\n0\n";
    const std::string vertex = "  0\nVERTEX\n  8\nROAD\n 10\n1\n 20\n2\n 30\n0\n";
    const Case cases[] = {
        {"a table without ENDTAB", layer + style, line, 1},
        {"the last table without ENDTAB", style + layer, line, 1},
        {"a polyline without SEQEND", layer + "  0\nENDTAB\n",
         "  0\nPOLYLINE\n  8\nROAD\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n" + vertex + vertex + line, 2},
    };
    for (const Case& c : cases) {
        Str why;
        auto db = parsed("  0\nSECTION\n  2\nTABLES\n" + c.tables + "  0\nENDSEC\n" + "  0\nSECTION\n  2\nENTITIES\n" +
                             c.entities + "  0\nENDSEC\n  0\nEOF\n",
                         &why);
        ASSERT_TRUE(db) << c.label << ": " << why.toUtf8();
        EXPECT_EQ(db->modelSpace().size(), c.entityCount) << c.label;
        const std::string path = tempPath("structure.dxf");
        ASSERT_EQ(writeDxf(*db, Str(path)), Status::Ok) << c.label;
        const lvtest::AuditResult audit = lvtest::auditDxf(path);
        ASSERT_TRUE(audit.ran) << audit.output;
        EXPECT_TRUE(audit.clean) << c.label << ":\n" << audit.output;
        EXPECT_EQ(audit.modelSpaceCount, static_cast<int>(c.entityCount)) << c.label;
    }
}

// Code lines are read in every form writers give them: padded, with CR LF, with
// leading zeros or a blank after; a code out of range or no number is refused
// with the line as written.
TEST(CadDxfReading, CodeLinesOfEveryFormReadAlike) {
    struct Case {
        std::string codeLine; // the layer's group code line, its line end included
        const char* message;  // empty when the drawing reads
    };
    const Case cases[] = {
        {"  8\n", ""},
        {"8\n", ""},
        {"8\r\n", ""},
        {"      8\n", ""},
        {"008\n", ""},
        {"0000008\n", ""}, // more digits than a code has
        {" 8 \n", ""},
        {"1072\n", "The drawing file is damaged near line 7: group code 1072 out of range"},
        {"  1072\r\n", "The drawing file is damaged near line 7: group code   1072 out of range"},
        {"1234567\n", "The drawing file is damaged near line 7: group code 1234567 out of range"},
        {"8x\n", "The drawing file is damaged near line 7: group code expected"},
        {"8\r\r\n", "The drawing file is damaged near line 7: group code expected"},
    };
    for (const Case& c : cases) {
        const std::string text =
            "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n" + c.codeLine + "Edge\n 10\n1.0\n  0\nENDSEC\n  0\nEOF\n";
        Status s = Status::Ok;
        Str msg;
        auto db = parseDxf(text, &s, &msg);
        EXPECT_EQ(msg.toUtf8(), c.message) << c.codeLine;
        if (*c.message) continue;
        ASSERT_TRUE(db) << c.codeLine;
        ASSERT_EQ(db->modelSpace().size(), 1u) << c.codeLine;
        EXPECT_EQ(db->peekAs<Line>(db->modelSpace()[0])->layer(), Str("Edge")) << c.codeLine;
    }
}

// Each entity is on the layer its own record names, whatever its neighbour's
// was, spelt as it spells it: alike, in other letter case, escaped, or not at all.
TEST(CadDxfReading, EachEntityIsOnItsOwnLayerAfterItsNeighbours) {
    struct Case {
        const char* layerGroup; // the record's layer group, or "" for none
        Str layer;
    };
    const Case cases[] = {
        {"  8\nWalls\n", Str("Walls")},  {"  8\nWalls\n", Str("Walls")},
        {"  8\nWALLS\n", Str("WALLS")},  {"", Str("0")},
        {"  8\nWalls\n", Str("Walls")},  {"  8\n\\U+0110i\n", Str("Đi")},
        {"  8\n\\U+0110i\n", Str("Đi")}, {"", Str("0")},
        {"  8\nEdge\n", Str("Edge")},    {"  8\n\n", Str("0")},
        {"  8\n\n", Str("0")},
    };
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    for (const Case& c : cases) text += std::string("  0\nLINE\n") + c.layerGroup + " 11\n1.0\n";
    text += "  0\nENDSEC\n  0\nEOF\n";
    auto db = parsed(text);
    ASSERT_TRUE(db);
    ASSERT_EQ(db->modelSpace().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Line* line = db->peekAs<Line>(db->modelSpace()[i]);
        ASSERT_TRUE(line) << i;
        EXPECT_EQ(line->layer(), cases[i].layer) << i;
        EXPECT_TRUE(db->hasLayer(cases[i].layer)) << i;
    }
}

// An empty layer name (no table keeps one) put the entity on a layer the
// writer had to add, under a fresh handle at every save.
TEST(CadDxfReading, EntitiesOnAnEmptyLayerNameSaveAgainAlike) {
    const char* entities[] = {
        "  0\nLINE\n  5\n20\n  8\n\n 11\n1.0\n",
        "  0\nLWPOLYLINE\n  5\n20\n330\n10\n100\nAcDbEntity\n  8\n\n",
        "  0\nLINE\n  5\n20\n  8\n\n 11\n1.0\n  0\nTEXT\n  5\n21\n  8\n\n  1\nA\n",
    };
    const std::string emptyLayer = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  5\n30\n  2\n\n"
                                   " 70\n0\n 62\n7\n  6\nContinuous\n  0\nENDTAB\n  0\nENDSEC\n";
    for (const char* e : entities)
        for (const std::string& tables : {std::string(), emptyLayer}) {
            const std::string once =
                savedAgainAlike(header("AC1018", "ANSI_1252") + tables + "  0\nSECTION\n  2\nENTITIES\n" + e +
                                    "  0\nENDSEC\n  0\nEOF\n",
                                e + tables);
            for (const WrittenRecord& r : writtenRecords(once))
                EXPECT_FALSE(r.type == "LAYER" && r.name.empty()) << e << tables;
        }
}

// A subclass marker amid an entity's extended data is not written back, so an
// application it alone followed was written with nothing and lost at the
// next reading: the second save differed from the first.
TEST(CadDxfReading, ExtendedDataWithAStraySubclassMarkerSavesAgainAlike) {
    const std::string line = "  0\nLINE\n  5\n20\n  8\n0\n 11\n1.0\n";
    const std::string xdata[] = {
        "1001\nNEWAPP\n100\nx\n",
        "1001\nNEWAPP\n100\nx\n1001\nKEPT\n1000\nv\n100\ny\n",
        "1001\nKEPT\n100\ny\n1000\nv\n",
    };
    for (const std::string& x : xdata) {
        const std::string once = savedAgainAlike(
            header("AC1018", "ANSI_1252") + "  0\nSECTION\n  2\nENTITIES\n" + line + x + "  0\nENDSEC\n  0\nEOF\n", x);
        EXPECT_EQ(once.find("NEWAPP"), std::string::npos) << x;
        EXPECT_EQ(once.find("1001\nKEPT\n1000\nv\n") != std::string::npos, x.find("KEPT") != std::string::npos) << x;
    }
}

// A text needs rewriting into the host's form when any of its bytes lies above
// ASCII or is a backslash, wherever that byte stands.
TEST(CadDxfReading, TextsNeedRewritingForAnyByteAboveAsciiOrBackslash) {
    std::string ascii;
    for (int c = 1; c < 0x80; ++c)
        if (c != '\\') ascii += static_cast<char>(c);
    EXPECT_FALSE(DxfCodePage::needsRewrite(ascii));
    EXPECT_FALSE(DxfCodePage::needsRewrite(""));
    for (const char odd : {'\\', '\x80', '\xDC', '\xC3', '\xFF'}) {
        for (std::size_t size = 1; size <= 20; ++size) {
            for (std::size_t at = 0; at < size; ++at) {
                std::string text(size, '[');
                for (std::size_t k = 0; k < size; ++k) text[k] = "[]|]Z"[k % 5];
                text[at] = odd;
                EXPECT_TRUE(DxfCodePage::needsRewrite(text)) << int(static_cast<unsigned char>(odd)) << " " << at;
            }
        }
    }
}

// Other programs write layers of colour 0; the host's own layers never take
// it, and a layer read with it was once saved as 7. Each colour goes back as read.
TEST(CadDxfReading, LayerColoursIncludingZeroAreSavedAsRead) {
    struct Case {
        const char* name;
        const char* color;
    };
    const Case cases[] = {{"Zero", "0"}, {"Red", "1"}, {"White", "7"}, {"HiddenBlue", "-5"}};
    std::string layers;
    for (const Case& c : cases)
        layers += std::string("  0\nLAYER\n  2\n") + c.name + "\n 70\n0\n 62\n" + c.color + "\n  6\nContinuous\n";
    auto db = parsed(header("AC1018", "ANSI_1252") + "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n4\n" +
                     layers + "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(db);
    const std::string once = dxfText(*db);
    for (const Case& c : cases)
        EXPECT_NE(once.find(std::string("  2\n") + c.name + "\n 70\n0\n 62\n" + c.color + "\n"), std::string::npos)
            << c.name;
    auto back = parsed(once);
    ASSERT_TRUE(back);
    EXPECT_EQ(dxfText(*back), once);
}

// Other programs spell the records every drawing has in their own case
// ("standard", "acad"); the saved file keeps their spelling.
TEST(CadDxfReading, RecordsEveryDrawingHasKeepTheFilesSpellingOfTheirNames) {
    auto db = parsed(header("AC1018", "ANSI_1252") +
                     "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n 70\n1\n  0\nSTYLE\n  5\n46\n  2\nstandard\n"
                     " 70\n0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n  3\ntxt\n  0\nENDTAB\n  0\nTABLE\n  2\nAPPID\n 70\n1\n"
                     "  0\nAPPID\n  5\n47\n  2\nacad\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
                     "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(db);
    const std::string once = dxfText(*db);
    for (const char* record : {"AcDbTextStyleTableRecord\n  2\nstandard\n", "AcDbRegAppTableRecord\n  2\nacad\n"})
        EXPECT_NE(once.find(record), std::string::npos) << record;
    auto back = parsed(once);
    ASSERT_TRUE(back);
    EXPECT_EQ(dxfText(*back), once);
}

// lvrhost reads a drawing file through a buffer of its own, refilled as it goes:
// a file several times that size, whose lines and CR LF ends fall across the
// buffer's edges at every offset, and a text longer than the buffer, read from
// the file as from its whole text.
TEST(CadDxfReading, ADrawingReadFromItsFileReadsAsItsWholeText) {
    std::string lines;
    for (int i = 0; i < 3000; ++i) {
        const std::string h = std::to_string(100 + i);
        lines += "  0\r\nLINE\r\n  5\r\n" + h + "\r\n  8\r\nEdge\r\n 10\r\n" + h + ".25\r\n 20\r\n-" + h +
                 ".5\r\n 30\r\n0.0\r\n 11\r\n1.0\r\n 21\r\n2.0\r\n 31\r\n3.0\r\n";
    }
    const std::string longText(5 << 18, 'q');
    for (int shift = 0; shift < 12; ++shift) {
        // The comment moves everything after it one byte further each time.
        const std::string text = "999\r\n" + std::string(static_cast<std::size_t>(shift), '#') +
                                 "\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + lines + lines + lines +
                                 "  0\r\nTEXT\r\n 10\r\n0\r\n 20\r\n0\r\n 40\r\n1\r\n  1\r\n" + longText + "\r\n" +
                                 lines + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        const std::string path = tempPath("buffered.dxf");
        std::ofstream(path, std::ios::binary) << text;
        Str why;
        auto fromFile = readDxf(Str(path), nullptr, &why);
        ASSERT_TRUE(fromFile) << shift << ": " << why.toUtf8();
        auto whole = parsed(text);
        ASSERT_TRUE(whole) << shift;
        ASSERT_EQ(fromFile->modelSpace().size(), 4u * 3000 + 1) << shift;
        const auto* t = fromFile->peekAs<Text>(fromFile->modelSpace()[3 * 3000]);
        ASSERT_TRUE(t) << shift;
        EXPECT_EQ(t->text.length(), 5 << 18) << shift;
        EXPECT_TRUE(dxfText(*fromFile) == dxfText(*whole)) << shift;
    }
}

namespace {

// Writes drawings with ezdxf, each "path|release|encoding" of a list joined by
// ';', with Vietnamese and Cyrillic names; prints "OK" when it could.
const char* const kMakeDrawings = R"(import sys, ezdxf
for job in sys.argv[1].split(';'):
    path, version, encoding = job.split('|')
    d = ezdxf.new(version)
    if encoding: d.encoding = encoding
    for name in NAMES:
        d.layers.add(name)
        d.styles.add(name + ' st', font='arial.ttf')
        d.modelspace().add_text(name, dxfattribs={'layer': name, 'style': name + ' st'})
    d.saveas(path)
print('OK')
)";

// For each drawing of a list joined by ';': "FILE" and its path, then its layer
// names and texts as ezdxf's recovering loader reads them (it decodes
// \U+XXXX, which its strict loader leaves as written), one a line, then the
// issues of the strict loader's audit.
const char* const kReadNames = R"(import sys, ezdxf, unicodedata
from ezdxf import recover
out = []
for path in sys.argv[1].split(';'):
    d, _ = recover.readfile(path)
    names = ['LAYER ' + l.dxf.name for l in d.layers]
    names += ['STYLE ' + s.dxf.name for s in d.styles]
    names += ['TEXT ' + t.dxf.text + ' @' + t.dxf.layer for t in d.modelspace()]
    names = [unicodedata.normalize('NFC', n) for n in names]
    a = ezdxf.readfile(path).audit()
    out += ['FILE ' + path] + sorted(names) + ['ISSUE ' + e.message for e in list(a.errors) + list(a.fixes)]
sys.stdout.buffer.write(('\n'.join(out) + '\nFILE\n').encode('utf-8'))
)";

std::string pythonList(const std::vector<std::string>& names) {
    std::string s = "[";
    for (const auto& n : names) s += "'" + n + "',";
    return s + "]";
}

} // namespace

// Drawings ezdxf writes in each release, with names in the code page of the
// file (ANSI_1251, ANSI_1258) or in UTF-8: they open with every name equal,
// and the saved copy reads back equal in ezdxf's loader and passes its audit.
TEST(CadDxfReading, EzdxfDrawingsInEveryReleaseKeepTheirNames) {
    const std::vector<std::string> names = {"Рельеф", "Đường đỏ", "Cao độ", "Mặt cắt", "Plain"};
    struct Case {
        const char* version;
        const char* encoding;
    };
    const Case cases[] = {{"R12", ""},   {"R2000", "cp1251"}, {"R2004", "cp1258"}, {"R2004", ""},      {"R2007", ""},
                          {"R2010", ""}, {"R2013", ""},       {"R2018", ""},       {"R2000", "cp1252"}};
    std::string make = kMakeDrawings;
    make.replace(make.find("NAMES"), 5, pythonList(names));
    auto tagOf = [](const Case& c) { return std::string(c.version) + "-" + c.encoding; };
    std::string jobs, savedList;
    for (const Case& c : cases) {
        jobs += (jobs.empty() ? "" : ";") + tempPath("ezdxf-" + tagOf(c) + ".dxf") + "|" + c.version + "|" + c.encoding;
        savedList += (savedList.empty() ? "" : ";") + tempPath("saved-" + tagOf(c) + ".dxf");
    }
    const std::string made = lvtest::runPython(make, jobs);
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;

    for (const Case& c : cases) {
        const std::string tag = tagOf(c);
        Status s = Status::Ok;
        Str why;
        auto db = readDxf(Str(tempPath("ezdxf-" + tag + ".dxf")), &s, &why);
        ASSERT_TRUE(db) << tag << ": " << why.toUtf8();
        ASSERT_EQ(db->modelSpace().size(), names.size()) << tag;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto* t = db->peekAs<Text>(db->modelSpace()[i]);
            ASSERT_TRUE(t) << tag;
            EXPECT_EQ(t->text, Str(names[i])) << tag << ": " << t->text.toUtf8();
            EXPECT_EQ(t->layer(), Str(names[i])) << tag;
            EXPECT_TRUE(db->hasLayer(Str(names[i]))) << tag;
            EXPECT_TRUE(db->hasTextStyle(Str(names[i] + " st"))) << tag;
        }
        ASSERT_EQ(writeDxf(*db, Str(tempPath("saved-" + tag + ".dxf"))), Status::Ok);
    }

    const std::string read = lvtest::runPython(kReadNames, savedList);
    for (const Case& c : cases) {
        const std::string tag = tagOf(c);
        const std::string saved = tempPath("saved-" + tag + ".dxf");
        const auto from = read.find("FILE " + saved + "\n");
        ASSERT_NE(from, std::string::npos) << tag << ": " << read;
        const std::string after = read.substr(from, read.find("\nFILE", from + 1) + 1 - from);
        // The strict audit flags names that hold an escape, as it flags those of
        // ezdxf's own files of this release; nothing else. A Vietnamese letter
        // ANSI_1258 lacks is written as its base and tone mark, as Windows
        // programs write it: no name of that copy holds an escape.
        for (std::size_t at = after.find("\nISSUE "); at != std::string::npos; at = after.find("\nISSUE ", at + 1)) {
            const std::string issue = after.substr(at + 1, after.find('\n', at + 1) - at - 1);
            EXPECT_NE(issue.find("\\U+"), std::string::npos) << tag << ": " << issue;
            if (std::string(c.encoding) == "cp1258") {
                EXPECT_NE(issue.find("\\U+04"), std::string::npos) << tag << ": " << issue;
            }
        }
        for (const auto& n : names) {
            EXPECT_NE(after.find("\nLAYER " + n + "\n"), std::string::npos) << tag << ": " << n << "\n" << after;
            EXPECT_NE(after.find("\nSTYLE " + n + " st\n"), std::string::npos) << tag << ": " << n;
            EXPECT_NE(after.find("\nTEXT " + n + " @" + n + "\n"), std::string::npos) << tag << ": " << n;
        }
        // Open, save, open, save: the same file.
        auto again = readDxf(Str(saved));
        ASSERT_TRUE(again) << tag;
        EXPECT_EQ(dxfText(*again), fileText(saved)) << tag;
        // ... whose names read back as the letters saved.
        for (std::size_t i = 0; i < names.size() && i < again->modelSpace().size(); ++i)
            if (const auto* t = again->peekAs<Text>(again->modelSpace()[i])) {
                EXPECT_EQ(t->layer(), Str(names[i])) << tag << ": " << t->layer().toUtf8();
            }
    }
}

namespace {

// Writes drawings with ezdxf, each "path|release|encoding" of a list joined by
// ';': layers, text styles, blocks with an attribute and texts named in the
// letters of the code page (Vietnamese as its drawings spell it, the tone marks
// combining; Japanese with trail bytes that are a backslash and a caret), the
// same in an MTEXT, an attribute, extended data and a header variable the host
// does not model, and a name outside the page.
const char* const kMakeCodePageDrawings = R"(import sys, ezdxf
NAMES = {
    'cp1251': ['\u0420\u0435\u043b\u044c\u0435\u0444', '\u0414\u043e\u0440\u043e\u0433\u0430 \u2116 1'],
    'cp1258': ['\u0110\u01b0\u01a1\u0300ng \u0111o\u0309', 'M\u0103\u0323t c\u0103\u0301t', 'Cao \u0111\u00f4\u0323'],
    'cp1250': ['\u0141\u00f3d\u017a', 'P\u0159\u00ed\u010dn\u00fd \u0159ez'],
    'cp1252': ['Caf\u00e9 M\u00fcller', 'Se\u00f1or \u00a9 25\u00b0'],
    'cp932': ['\u30bd\u30bf\u8868', '\u9053\u8def \u80fd'],
}
for job in sys.argv[1].split(';'):
    path, version, encoding = job.split('|')
    d = ezdxf.new(version)
    d.encoding = encoding
    d.appids.new('LVTEST')
    d.header['$MENU'] = NAMES[encoding][0]
    msp = d.modelspace()
    for i, name in enumerate(NAMES[encoding] + ['Plain']):
        d.layers.add(name)
        d.styles.add(name + ' st', font='arial.ttf')
        block = d.blocks.new(name + ' B')
        block.add_line((0, 0), (1, 1))
        block.add_attdef('T', (0, 0))
        text = msp.add_text(name, dxfattribs={'layer': name, 'style': name + ' st'})
        text.set_xdata('LVTEST', [(1000, name)])
        if version != 'R12':
            msp.add_mtext(name + '\\P' + name, dxfattribs={'layer': name})
        msp.add_blockref(name + ' B', (i, 0), dxfattribs={'layer': name}).add_attrib('T', name + ' a', (i, 0))
    outside = '\u0e16\u0e19\u0e19'
    d.layers.add(outside)
    msp.add_text(outside, dxfattribs={'layer': outside})
    d.saveas(path)
print('OK')
)";

// For each drawing of a list joined by ';', as ezdxf's strict loader reads it:
// "FILE" and its path, the code page and $MENU, the names of layers, styles
// and blocks, the texts, MTEXTs and block references with their layers, the
// attributes and extended data, sorted, then the issues of its audit. Escapes
// are shown with upper-case digits, as the host writes them.
const char* const kReadStrictly = R"(import re, sys, ezdxf
out = []
for path in sys.argv[1].split(';'):
    d = ezdxf.readfile(path)
    msp = d.modelspace()
    names = ['LAYER ' + l.dxf.name for l in d.layers]
    names += ['STYLE ' + s.dxf.name for s in d.styles]
    names += ['BLOCK ' + b.name for b in d.blocks if not b.name.startswith('*')]
    names += ['TEXT ' + t.dxf.text + ' @' + t.dxf.layer for t in msp.query('TEXT')]
    names += ['MTEXT ' + t.text + ' @' + t.dxf.layer for t in msp.query('MTEXT')]
    names += ['INSERT ' + t.dxf.name + ' @' + t.dxf.layer for t in msp.query('INSERT')]
    names += ['ATTRIB ' + a.dxf.text for t in msp.query('INSERT') for a in t.attribs]
    names += ['XDATA ' + str(v) for t in msp.query('TEXT') if t.has_xdata('LVTEST') for c, v in t.get_xdata('LVTEST')]
    a = d.audit()
    out += ['FILE ' + path, 'CODEPAGE ' + d.header.get('$DWGCODEPAGE', ''), 'MENU ' + d.header.get('$MENU', '')]
    out += sorted(names) + ['ISSUE ' + e.message for e in list(a.errors) + list(a.fixes)]
text = re.sub(r'\\U\+([0-9a-fA-F]{4})', lambda m: '\\U+' + m.group(1).upper(), '\n'.join(out))
sys.stdout.buffer.write((text + '\nFILE\n').encode('utf-8'))
)";

} // namespace

// ezdxf drawings of releases before 2007 in a code page (ANSI_1252 with its
// letters as bytes too): saved by the host, a strict reader reads every name
// and text back as it reads the original's, the code page kept, and the saved
// copy saves again alike.
TEST(CadDxfReading, EzdxfDrawingsInACodePageAreSavedInIt) {
    struct Case {
        const char* version;
        const char* encoding;
    };
    const Case cases[] = {{"R2000", "cp1251"}, {"R2004", "cp1258"}, {"R12", "cp1258"}, {"R2000", "cp1250"},
                          {"R2000", "cp1252"}, {"R12", "cp1252"},   {"R2004", "cp932"}};
    auto tagOf = [](const Case& c) { return std::string(c.version) + "-" + c.encoding; };
    std::string jobs, both;
    for (const Case& c : cases) {
        const std::string original = tempPath("page-" + tagOf(c) + ".dxf");
        jobs += (jobs.empty() ? "" : ";") + original + "|" + c.version + "|" + c.encoding;
        both += (both.empty() ? "" : ";") + original + ";" + tempPath("page-saved-" + tagOf(c) + ".dxf");
    }
    const std::string made = lvtest::runPython(kMakeCodePageDrawings, jobs);
    if (made.find("No module named") != std::string::npos) GTEST_SKIP() << made;
    ASSERT_NE(made.find("OK"), std::string::npos) << made;

    for (const Case& c : cases) {
        Str why;
        auto db = readDxf(Str(tempPath("page-" + tagOf(c) + ".dxf")), nullptr, &why);
        ASSERT_TRUE(db) << tagOf(c) << ": " << why.toUtf8();
        ASSERT_EQ(writeDxf(*db, Str(tempPath("page-saved-" + tagOf(c) + ".dxf"))), Status::Ok) << tagOf(c);
    }

    const std::string read = lvtest::runPython(kReadStrictly, both);
    // What the reader printed of a file, one line each.
    auto section = [&read](const std::string& path) {
        const auto from = read.find("FILE " + path + "\n");
        if (from == std::string::npos) return std::string();
        const auto begin = from + 6 + path.size();
        return read.substr(begin, read.find("\nFILE", begin) + 1 - begin);
    };
    for (const Case& c : cases) {
        const std::string tag = tagOf(c);
        const std::string saved = tempPath("page-saved-" + tag + ".dxf");
        const std::string original = section(tempPath("page-" + tag + ".dxf")), copy = section(saved);
        ASSERT_NE(copy, "") << tag << ": " << read;
        const std::string names = copy.substr(0, copy.find("ISSUE "));
        EXPECT_EQ(names, original.substr(0, original.find("ISSUE "))) << tag;
        EXPECT_NE(names.find("CODEPAGE ANSI_"), std::string::npos) << tag << "\n" << names;
        // Only the name outside the code page is escaped, and the strict audit
        // flags that one alone, as in the original.
        EXPECT_EQ(names.find("\\U+"), names.find("\\U+0E16\\U+0E19\\U+0E19")) << tag << "\n" << names;
        const std::string issues = copy.substr(names.size());
        for (std::size_t at = issues.find("ISSUE "); at != std::string::npos; at = issues.find("ISSUE ", at + 1))
            EXPECT_NE(issues.substr(at, issues.find('\n', at) - at).find("\\U+0E16"), std::string::npos)
                << tag << ": " << issues;
        auto again = readDxf(Str(saved));
        ASSERT_TRUE(again) << tag;
        EXPECT_EQ(dxfText(*again), fileText(saved)) << tag;
    }
}
