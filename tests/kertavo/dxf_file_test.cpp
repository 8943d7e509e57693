// Whole exported DXF files: the fixed head and tail, the running entity
// handle, and a check of the result by an independent DXF reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "dlgdxf.h"
#include "dlgselectiontd.h"
#include "dxf_audit.h"
#include "dxf_support.h"
#include "file_size_limit.h"

using namespace kertavo;
using lv::Str;
using lvtest::crlfLines;
using lvtest::tempPath;
using lvtest::writeFile;
using Lines = std::vector<std::string>;
using File = lv::TextFileWriter;

namespace {

Lines fileLines(const std::string& name, const std::function<void(File*)>& fill, std::string* bytes = nullptr) {
    const std::string b = writeFile(tempPath(name), fill);
    if (bytes) *bytes = b;
    bool crlf = false;
    Lines l = crlfLines(b, &crlf);
    EXPECT_TRUE(crlf) << name << ": every line ends with CR LF";
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](char c) { return c == '\r' || c == '\n' || (c >= 32 && c < 127); }))
        << name << ": printable ASCII only";
    return l;
}

size_t countOf(const Lines& l, const std::string& s) { return static_cast<size_t>(std::count(l.begin(), l.end(), s)); }

// The value lines after every occurrence of a group-code line (no value of
// these files reads like a group code).
Lines valuesOf(const Lines& l, const std::string& code) {
    Lines out;
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i] == code) out.push_back(l[i + 1]);
    return out;
}

TEST(DxfFile, HeadIsTheFixedOpeningOfARelease2004Drawing) {
    const Lines l = fileLines("head", [](File* f) { dlgselectiontd().dxfdaufile(f); });
    ASSERT_EQ(l.size(), 3189u);
    EXPECT_EQ(Lines(l.end() - 4, l.end()), (Lines{"SECTION", "  2", "ENTITIES", "  0"}));
    EXPECT_EQ(countOf(l, "  9"), 211u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 7), (Lines{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1"}));
    EXPECT_EQ(l[7], "AC1018");
    // The last variable has an empty value.
    const auto last = std::find(l.begin(), l.end(), "$PROJECTNAME");
    ASSERT_NE(last, l.end());
    EXPECT_EQ(*(last + 1), "  1");
    EXPECT_EQ(*(last + 2), "");
    EXPECT_EQ(*(last + 3), "  0");
    EXPECT_EQ(*(last + 4), "ENDSEC");
    const auto find = [&](const char* name) { return std::find(l.begin(), l.end(), name); };
    EXPECT_EQ(*(find("$CLAYER") + 2), "0");
    EXPECT_EQ(*(find("$DIMDSEP") + 2), "    46");
    EXPECT_EQ(*(find("$HANDSEED") + 1), "  5");
    // Above every handle a decimal counter can give when read as hexadecimal.
    EXPECT_EQ(*(find("$HANDSEED") + 2), "A000000000");
    EXPECT_EQ(*(find("$FINGERPRINTGUID") + 2), "{9A188814-5AB5-4163-9536-325CA46E9FC9}");
    EXPECT_EQ(*(find("$CELWEIGHT") + 2), "    -1");
    EXPECT_EQ(countOf(l, "CLASS"), 8u);
    EXPECT_EQ(valuesOf(l, " 91"), (Lines{"        1", "        3", "       26", "        1", "        8", "       17",
                                         "        1", "        1"}));
    EXPECT_EQ(countOf(l, "VHELVEN.TTF"), 1u);
    EXPECT_EQ(*(find("VNI-Helve") + 1), "1071");
    EXPECT_EQ(*(find("VNI-Helve") + 2), "        2");
}

TEST(DxfFile, HeadDeclaresTheFiftyFourLayers) {
    const Lines l = fileLines("layers", [](File* f) { dlgselectiontd().dxfdaufile(f); });
    Lines names, colours, dicts;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        if (l[i] != "  0" || l[i + 1] != "LAYER") continue;
        dicts.push_back(l[i + 7]);
        names.push_back(l[i + 17]);
        colours.push_back(l[i + 21]);
        EXPECT_EQ(Lines(l.begin() + static_cast<long>(i) + 22, l.begin() + static_cast<long>(i) + 28),
                  (Lines{"  6", "CONTINUOUS", "370", "    -3", "390", "8F"}));
    }
    ASSERT_EQ(names.size(), 54u);
    EXPECT_EQ(names.front(), "0");
    EXPECT_EQ(colours.front(), "     7");
    EXPECT_EQ(names[19], "DUONGKHUNG");
    EXPECT_EQ(colours[19], "     5");
    EXPECT_EQ(names.back(), "DUONGCONGNAM");
    EXPECT_EQ(dicts.front(), "8059");
    EXPECT_EQ(dicts[1], "805B");
    EXPECT_EQ(dicts.back(), "80C3");
    for (const char* undeclared :
         {"DODOCRANH", "DUONGBOVIA", "DUONGDICHTIM", "DUONGPHUTK", "KICHTHUOCTN", "TEXTTHUONG1", "TEXTTHUONG3"})
        EXPECT_EQ(countOf(names, undeclared), 0u) << undeclared;
}

TEST(DxfFile, TailClosesTheEntitiesAndEndsWithEof) {
    std::string bytes;
    const Lines l = fileLines(
        "tail", [](File* f) { dlgselectiontd().dxfcuoifile(f); }, &bytes);
    ASSERT_EQ(l.size(), 2641u);
    EXPECT_EQ(l.front(), "ENDSEC");
    EXPECT_EQ(Lines(l.end() - 4, l.end()), (Lines{"  0", "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "EOF\r\n");
    EXPECT_EQ(countOf(l, "VISUALSTYLE"), 16u);
    EXPECT_EQ(countOf(l, "3D Hidden"), 2u); // dictionary key and style name
    EXPECT_EQ(countOf(l, " 16777215"), 15u);
    EXPECT_EQ(countOf(l, "  8421504"), 2u);
    EXPECT_EQ(countOf(l, "  7895160"), 1u);
    EXPECT_EQ(countOf(l, "<All"), 1u);
    EXPECT_EQ(valuesOf(l, " 94"), (Lines{"       63", "       63", "       63", "      512"}));
}

TEST(DxfFile, HeadAndTailAloneMakeAnEmptyDrawingThatReadersAccept) {
    const std::string path = tempPath("empty.dxf");
    const lvtest::RemovedAtEnd removed{path};
    bool crlf = false;
    const Lines l = crlfLines(writeFile(
                                  path,
                                  [](File* f) {
                                      const dlgselectiontd d;
                                      d.dxfdaufile(f);
                                      d.dxfcuoifile(f);
                                  },
                                  true),
                              &crlf);
    ASSERT_EQ(l.size(), 3189u + 2641u);
    EXPECT_EQ(Lines(l.begin() + 3187, l.begin() + 3190), (Lines{"ENTITIES", "  0", "ENDSEC"}));
    const auto audit = lvtest::auditDxf(path);
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    EXPECT_EQ(audit.modelSpaceCount, 0);
}

TEST(DxfFile, AFailedWriteIsReportedWhenTheFileIsClosed) {
    const dlgselectiontd d;
    {
        // The disk fills up while the drawing is written: nothing is left behind.
        const std::string path = tempPath("full.dxf");
        std::filesystem::remove(path);
        File full(path);
        ASSERT_TRUE(full.ok());
        d.dxfdaufile(&full);
        d.dxfduongkhung(&full, 0, 0, 1, 1, 9001);
        d.dxfcuoifile(&full);
        lvtest::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(full.close());
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    File missing("/nonexistent-folder/out.dxf");
    EXPECT_FALSE(missing.ok());
    d.dxfdaufile(&missing);
    d.dxftextcockm(&missing, 0, 0, 1, Str("K"), 9001);
    EXPECT_FALSE(missing.close());
}

// A small export as the program writes one: the handle counter starts at 9000
// and is raised before every writer call.
TEST(DxfFile, ASmallExportIsAcceptedWithEveryEntityInModelSpace) {
    const std::string path = tempPath("small.dxf");
    const lvtest::RemovedAtEnd removed{path};
    int written = 0;
    const Lines l = crlfLines(writeFile(
        path,
        [&](File* f) {
            const dlgselectiontd p;
            const dlgdxf s;
            int handle = 9000;
            const std::array<float, 4> xs = {0, 10, 20, 30};
            const std::array<float, 4> ys = {0, 5, 8, 5};
            p.dxfdaufile(f);
            p.dxfduongkhung(f, 0, 0, 420, 0, ++handle);
            p.dxfduongthietke(f, 10, 10, 100, 12.5f, ++handle);
            p.dxfduongdodocranhtd(f, 10, 8, 100, 9, ++handle);
            p.dxfdtroncockm(f, 50, 50, 1.5f, ++handle);
            p.dxftextghichu0middleleft(f, 5, 5, 1.75f, Str("CAO DO"), ++handle);
            p.dxftextthuong(f, 60, 60, 1.75f, 30, Str("12.35"), ++handle);
            p.dxftextranhtd90topleft(f, 70, 60, 1.75f, Str("i=0.5%"), ++handle);
            p.dxfslinekhung(f, xs, ys, 3, ++handle);
            s.dxfduongkichthuoc(f, 0, 100, 50, 100, ++handle);
            s.dxftextthuong0bottomleft(f, 0, 110, 2, Str("KM0+100"), ++handle);
            s.dxftextthietke90(f, 10, 110, 2, Str("1.50"), ++handle);
            p.dxfcuoifile(f);
            written = handle - 9000;
        },
        true));
    ASSERT_EQ(written, 11);
    // Handles 9001 on, in order, none of them a handle of the head or tail.
    Lines handles;
    for (size_t i = 3188; i + 2 < l.size(); ++i)
        if ((l[i] == "LINE" || l[i] == "CIRCLE" || l[i] == "TEXT" || l[i] == "SPLINE") && l[i - 1] == "  0")
            handles.push_back(l[i + 2]);
    EXPECT_EQ(handles, (Lines{"9001", "9002", "9003", "9004", "9005", "9006", "9007", "9008", "9009", "9010", "9011"}));
    std::set<std::string> fixed;
    for (const Lines& part : {fileLines("h", [](File* f) { dlgselectiontd().dxfdaufile(f); }),
                              fileLines("t", [](File* f) { dlgselectiontd().dxfcuoifile(f); })})
        for (const std::string& h : valuesOf(part, "  5")) fixed.insert(h);
    EXPECT_GT(fixed.size(), 80u);
    for (const std::string& h : handles) EXPECT_EQ(fixed.count(h), 0u) << h;
    const auto audit = lvtest::auditDxf(path);
    ASSERT_TRUE(audit.ran) << audit.output;
    EXPECT_TRUE(audit.clean) << audit.output;
    EXPECT_EQ(audit.modelSpaceCount, written);
}

} // namespace
