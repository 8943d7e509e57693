// Every layer-bound writer of the profile and cross-section exports writes
// one record of its kind on its own layer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dlgdxf.h"
#include "dlgselectiontd.h"
#include "dxf_support.h"

using namespace kertavo;
using lv::Str;
using lvtest::crlfLines;
using lvtest::tempPath;
using lvtest::writeFile;
using Lines = std::vector<std::string>;

namespace {

using File = lv::TextFileWriter;

// The lines one writer call leaves in a file.
Lines written(const std::string& name, const std::function<void(File*)>& call) {
    // Starts false and is overwritten by crlfLines, which sets it to whether each line of the file
    // ended in CR LF.
    bool crlf = false;
    // writeFile is called without its keep flag, so the temporary file is read back into memory
    // and removed before the lines are split. The CR and LF are stripped here, which lets the
    // tests compare bare text.
    const Lines l = crlfLines(writeFile(tempPath(name), call), &crlf);
    EXPECT_TRUE(crlf) << name;
    return l;
}

// The line writers share this signature: two points, then the integer that comes back as the value
// at index 2 of the record. That lets one loop call them through a member pointer. The trailing
// const is part of the type, so a writer that lost it would no longer fit the tables.
template <class C>
using LineWriter = void (C::*)(File*, float, float, float, float, int) const;
template <class C>
using TextWriter = void (C::*)(File*, float, float, float, Str, int) const;

// Templated on the class because a member pointer belongs to one class; the profile and section
// tables therefore have distinct types but share the check function.
template <class C>
struct LineCase {
    // Filled from the writer's own identifier by the macro. It also becomes part of the temporary
    // file name in written().
    const char* name;
    LineWriter<C> fn;
    const char* layer;
};
template <class C>
struct TextCase {
    const char* name;
    TextWriter<C> fn;
    const char* layer;
    // Expected length of the whole record. It varies by writer because an optional group adds a
    // code line and a value line, so the lengths go up in twos: 34, 36 or 38.
    size_t lines;
    // Vertical justification as DXF numbers it: 1 is bottom, 2 is middle, 3 is top. The leading
    // blanks are part of the expected line, since the comparison is on exact text.
    const char* vertical;
};

// One entry per writer; the name is only for failure messages.
#define LINE_CASE(C, f, layer)                                                                                         \
    LineCase<C> { #f, &C::f, layer }
// The same stringising as above, with the record length and the padded justification value added
// per writer.
#define TEXT_CASE(C, f, layer, n, v)                                                                                   \
    TextCase<C> { #f, &C::f, layer, n, v }

// Layer names can't be derived from the writer names: dxfduongmoccaodo writes to MOCCAODO and
// dxfduongdongranhtrai to DDONGRANHTRAI. A new writer needs its layer spelled out here.
const LineCase<dlgselectiontd> kProfileLines[] = {
    LINE_CASE(dlgselectiontd, dxfduongthietke, "DUONGTHIETKE"),
    LINE_CASE(dlgselectiontd, dxfduongtunhien, "DUONGTUNHIEN"),
    LINE_CASE(dlgselectiontd, dxfdongthietke, "DONGTHIETKE"),
    LINE_CASE(dlgselectiontd, dxfdongtunhien, "DONGTUNHIEN"),
    LINE_CASE(dlgselectiontd, dxfduongthietkephu, "DUONGTHIETKEPHU"),
    LINE_CASE(dlgselectiontd, dxfduongkhung, "DUONGKHUNG"),
    LINE_CASE(dlgselectiontd, dxfduongkhungthietke, "DUONGKHUNGTHIETKE"),
    LINE_CASE(dlgselectiontd, dxfduongthang, "DUONGTHANG"),
    LINE_CASE(dlgselectiontd, dxfduongmoccaodo, "MOCCAODO"),
    LINE_CASE(dlgselectiontd, dxfduongvitricongtrinh, "VITRICONGTRINH"),
    LINE_CASE(dlgselectiontd, dxfduongmucnuoc, "MUCNUOC"),
    LINE_CASE(dlgselectiontd, dxfduongdodocranhtd, "DODOCRANH"),
    LINE_CASE(dlgselectiontd, dxfduongtkranhtrai, "DUONGTKRANHTRAI"),
    LINE_CASE(dlgselectiontd, dxfduongdongranhtrai, "DDONGRANHTRAI"),
    LINE_CASE(dlgselectiontd, dxfduongtkranhphai, "DUONGTKRANHPHAI"),
    LINE_CASE(dlgselectiontd, dxfduongdongranhphai, "DDONGRANHPHAI"),
    LINE_CASE(dlgselectiontd, dxfduonghogacongdoc, "HOGAONGCONG"),
    LINE_CASE(dlgselectiontd, dxfduongdonghogacongdoc, "DONGHOGAONGCONG"),
};

// Several writers share a layer, for example four on TEXTRANHTD. What tells them apart in this
// table is the record length and the justification, so both must be kept exact.
const TextCase<dlgselectiontd> kProfileTexts[] = {
    TEXT_CASE(dlgselectiontd, dxftextghichu0middleleft, "TEXTGHICHU", 34, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextthietke0, "TEXTTHIETKE", 36, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextranh0middlecenter, "TEXTRANHTD", 36, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextthuong0, "TEXTTHUONG1", 36, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextbottomright, "TEXTTHUONG2", 36, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextmoccaodo, "MOCCAODO", 34, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextmucnuoc, "MUCNUOC", 34, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextcockm, "COCKM", 34, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextthietke90, "TEXTTHIETKE", 38, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextthuong90, "TEXTTHUONG3", 38, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextranhtd90middlecenter, "TEXTRANHTD", 38, "     2"),
    TEXT_CASE(dlgselectiontd, dxftextvitricongtrinh, "VITRICONGTRINH", 36, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextranhtd90bottomleft, "TEXTRANHTD", 36, "     1"),
    TEXT_CASE(dlgselectiontd, dxftextranhtd90topleft, "TEXTRANHTD", 36, "     3"),
};

// Not interchangeable with the profile table even where names match: dxfduongthietkephu writes to
// DUONGPHUTK here but to DUONGTHIETKEPHU there.
const LineCase<dlgdxf> kSectionLines[] = {
    LINE_CASE(dlgdxf, dxfdongthietke, "DONGTHIETKE"),
    LINE_CASE(dlgdxf, dxfdongtunhien, "DONGTUNHIEN"),
    LINE_CASE(dlgdxf, dxfduongthietke, "DUONGTHIETKE"),
    LINE_CASE(dlgdxf, dxfduongtunhien, "DUONGTUNHIEN"),
    LINE_CASE(dlgdxf, dxfduongkhung, "DUONGKHUNG"),
    LINE_CASE(dlgdxf, dxfduongkhungthietke, "DUONGKHUNGTHIETKE"),
    LINE_CASE(dlgdxf, dxfduongthietkephu, "DUONGPHUTK"),
    LINE_CASE(dlgdxf, dxfduongtim, "DUONGTIM"),
    LINE_CASE(dlgdxf, dxfduongtimdich, "DUONGDICHTIM"),
    LINE_CASE(dlgdxf, dxfduonglopketcau, "DUONGLOPKETCAU"),
    LINE_CASE(dlgdxf, dxfduongvethuuco, "DUONGVETHUUCO"),
    LINE_CASE(dlgdxf, dxfduongdanhcap, "DUONGDANHCAP"),
    LINE_CASE(dlgdxf, dxfduongmatduonghienhuu, "MDHIENHUU"),
    LINE_CASE(dlgdxf, dxfduongkichthuoc, "KICHTHUOCTN"),
    LINE_CASE(dlgdxf, dxfduongbovia, "DUONGBOVIA"),
    LINE_CASE(dlgdxf, dxfduonggiaco, "DUONGGIACO"),
    LINE_CASE(dlgdxf, dxfduongtdcong, "TUONGDAUCONG"),
    LINE_CASE(dlgdxf, dxfduongongcong, "DUONGONGCONG"),
    LINE_CASE(dlgdxf, dxfktcongtren, "KTCONGTREN"),
    LINE_CASE(dlgdxf, dxfktcongduoi, "KTCONGDUOI"),
    LINE_CASE(dlgdxf, dxfduongcongnam, "DUONGCONGNAM"),
};

const TextCase<dlgdxf> kSectionTexts[] = {
    TEXT_CASE(dlgdxf, dxftextthietke0, "TEXTTHIETKE", 36, "     2"),
    TEXT_CASE(dlgdxf, dxftextthietke90, "TEXTTHIETKE", 38, "     2"),
    TEXT_CASE(dlgdxf, dxftextthuong0bottomleft, "TEXTTHUONG", 34, "     1"),
    TEXT_CASE(dlgdxf, dxftextthuong0bottomright, "TEXTTHUONG2", 36, "     1"),
};

#undef LINE_CASE
#undef TEXT_CASE

// Taking the table as an array reference lets N be deduced, so an added row is checked without any
// count to update.
template <class C, size_t N>
void checkLines(const C& w, const LineCase<C> (&cases)[N]) {
    for (const auto& c : cases) {
        // The four coordinates differ, so a writer that mixed them up would put the wrong number
        // at one of the checked positions.
        const Lines l = written(c.name, [&](File* f) { (w.*c.fn)(f, 1.0f, 2.0f, 3.0f, 4.0f, 9001); });
        // Must come before the indexing below, because it leaves the function when the record is
        // too short. The remaining rows of the table are then not run.
        ASSERT_EQ(l.size(), 26u) << c.name;
        // The record starts with the entity name, without the group code in front of it. Values
        // therefore sit at even indices and group codes at odd ones.
        EXPECT_EQ(l[0], "LINE") << c.name;
        EXPECT_EQ(l[2], "9001") << c.name;
        EXPECT_EQ(l[8], c.layer) << c.name;
        // Index 14 is the first x and index 22 the second y, so the two checks pin both ends of
        // the coordinate block. Numbers are written with five decimals.
        EXPECT_EQ(l[14], "1.00000") << c.name;
        EXPECT_EQ(l[22], "4.00000") << c.name;
    }
}

template <class C, size_t N>
void checkTexts(const C& w, const TextCase<C> (&cases)[N]) {
    for (const auto& c : cases) {
        // The height 1.75 is exact in binary, so its five-decimal text does not depend on
        // rounding.
        const Lines l = written(c.name, [&](File* f) { (w.*c.fn)(f, 1.0f, 2.0f, 1.75f, Str("K1"), 9002); });
        ASSERT_EQ(l.size(), c.lines) << c.name;
        EXPECT_EQ(l[0], "TEXT") << c.name;
        EXPECT_EQ(l[8], c.layer) << c.name;
        EXPECT_EQ(l[20], "1.75000") << c.name;
        EXPECT_EQ(l[22], "K1") << c.name;
        // Counted from the end because the record length varies. The last line is a group code, so
        // the last value is the one before it: index 32 of 34 lines, or 36 of 38.
        EXPECT_EQ(l[l.size() - 2], c.vertical) << c.name;
    }
}

TEST(DxfWriters, ProfileLineWritersEachWriteTheirLayer) { checkLines(dlgselectiontd(), kProfileLines); }

TEST(DxfWriters, ProfileTextWritersEachWriteTheirLayerAndPlacement) { checkTexts(dlgselectiontd(), kProfileTexts); }

TEST(DxfWriters, SectionLineWritersEachWriteTheirLayer) { checkLines(dlgdxf(), kSectionLines); }

TEST(DxfWriters, SectionTextWritersEachWriteTheirLayerAndPlacement) { checkTexts(dlgdxf(), kSectionTexts); }

TEST(DxfWriters, CircleWritersAndTheRotatedText) {
    const dlgselectiontd w;
    // Circle writers take a centre and a radius, one float fewer than the line writers, so they
    // need their own pointer type and table.
    const struct {
        const char* name;
        void (dlgselectiontd::*fn)(File*, float, float, float, int) const;
        const char* layer;
    } circles[] = {{"dxfdtronthietke", &dlgselectiontd::dxfdtronthietke, "DUONGTHIETKE"},
                   {"dxfdtroncockm", &dlgselectiontd::dxfdtroncockm, "COCKM"}};
    for (const auto& c : circles) {
        const Lines l = written(c.name, [&](File* f) { (w.*c.fn)(f, 5.0f, 6.0f, 0.5f, 9003); });
        ASSERT_EQ(l.size(), 22u) << c.name;
        EXPECT_EQ(l[0], "CIRCLE") << c.name;
        EXPECT_EQ(l[8], c.layer) << c.name;
        EXPECT_EQ(l[20], "0.50000") << c.name;
    }
    // This writer takes the angle as an extra argument between the height and the text, so it
    // can't join the text table.
    const Lines t =
        written("dxftextthuong", [&](File* f) { w.dxftextthuong(f, 1, 2, 1.75f, 345.5f, Str("5.20"), 9004); });
    ASSERT_EQ(t.size(), 36u);
    EXPECT_EQ(t[8], "TENCAODOTUNHIENBD");
    // Group code 50 is the rotation angle in DXF. Checking the code line as well as its value
    // shows that 345.5 was written as an angle.
    EXPECT_EQ(t[23], " 50");
    EXPECT_EQ(t[24], "345.50000");
    EXPECT_EQ(t[34], "     3");
}

// The layer is found at index 6 here, not at 8 as in the other records, because one code and value
// pair fewer precedes it.
TEST(DxfWriters, SplineIsAlwaysOnTheDesignFrameLayer) {
    const std::array<float, 4> xs = {0, 1, 2, 3};
    const std::array<float, 4> ys = {0, 4, 5, 6};
    const Lines l = written("spline", [&](File* f) { dlgselectiontd().dxfslinekhung(f, xs, ys, 3, 9005); });
    ASSERT_EQ(l.size(), 98u);
    EXPECT_EQ(l[0], "SPLINE");
    EXPECT_EQ(l[6], "DUONGKHUNGTHIETKE");
}

TEST(DxfWriters, NamesakesOfTheTwoClassesWriteTheSameRecords) {
    const dlgselectiontd p;
    const dlgdxf s;
    // Compares the complete records, not selected lines, so a difference in layer, number format
    // or group order fails. The suffixes give the two files separate names.
    auto same = [](const char* name, const std::function<void(File*)>& a, const std::function<void(File*)>& b) {
        EXPECT_EQ(written(std::string(name) + "_a", a), written(std::string(name) + "_b", b)) << name;
    };
    same(
        "dxfduongkhung", [&](File* f) { p.dxfduongkhung(f, 1, 2, 3, 4, 5); },
        [&](File* f) { s.dxfduongkhung(f, 1, 2, 3, 4, 5); });
    same(
        "dxfdongtunhien", [&](File* f) { p.dxfdongtunhien(f, 1, 2, 3, 4, 5); },
        [&](File* f) { s.dxfdongtunhien(f, 1, 2, 3, 4, 5); });
    same(
        "dxftextthietke90", [&](File* f) { p.dxftextthietke90(f, 1, 2, 3, Str("a"), 5); },
        [&](File* f) { s.dxftextthietke90(f, 1, 2, 3, Str("a"), 5); });
    // The names differ between the classes, but both writers use layer TEXTTHUONG2 with the same
    // length and justification.
    same(
        "bottomright", [&](File* f) { p.dxftextbottomright(f, 1, 2, 3, Str("a"), 5); },
        [&](File* f) { s.dxftextthuong0bottomright(f, 1, 2, 3, Str("a"), 5); });
}

} // namespace
