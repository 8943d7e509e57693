/*
 * Builds the text of DXF entities and writes them between a fixed head and tail. The record
 * functions only return strings; a caller writes the head, then the records, then the tail, all to
 * the same writer. Lines, circles and texts share one opening block, while splines carry their
 * own. A record begins with the bare entity name, because the group code 0 announcing it was
 * already written by whatever came before.
 */
#include "dxfrecords.h"

#include <algorithm>

#include "dxftemplate.h"
#include "text/format.h"
#include "text/textfile.h"
#include "text/vni.h"

namespace kertavo::dxf {

namespace {

// Coordinates and sizes get five decimals, so 1.5 is written as 1.50000.
Str real5(float v) { return lv::format("%0.5f", v); }

// Lines 1 to 11 of LINE, CIRCLE and TEXT: name, handle, owner, layer, linetype.
Str entityStart(const char* name, std::string_view layer, int handle) {
    Str s(name);
    s += "\n  5\n";
    s += lv::format("%d", handle);
    s += "\n330\nB6\n100\nAcDbEntity\n  8\n";
    s += Str(layer);
    s += "\n  6\nContinuous\n";
    return s;
}

// A label as one value line. Labels are kept as VNI units; one typed in
// Unicode (a unit above 0xFF can only be that) is written in VNI like the
// others, since the file holds one byte per character. A line break would end
// the value line and shift every later group, so it becomes a blank.
Str valueLine(const Str& text) {
    // One unit above 0xFF is enough to convert the whole label. A label without any is taken as
    // VNI already and keeps its units.
    const auto& u = text.units();
    Str v = std::any_of(u.begin(), u.end(), [](char16_t c) { return c > 0xFF; }) ? lv::unicodeToVni(text) : text;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

// The parts of a TEXT record that depend on the layout. A nullptr leaves the whole group out, both
// code and value. The strings go into the file as they stand, so their leading blanks are part of
// the output.
struct Placement {
    const char* firstX;
    const char* firstY;
    const char* rotation;   // lines after the text, or nullptr
    const char* horizontal; // " 72" lines, or nullptr
    const char* secondXCode;
    const char* vertical;
};

Placement placement(TextLayout layout) {
    static const char* const kProfile[2] = {"-9.541666666666667", "10.58333333333333"};
    static const char* const kSheet[2] = {"251.8750005", "-48.14583741666666"};
    switch (layout) {
        case TextLayout::T1: return {"-97", "-7.27083", nullptr, nullptr, "11", "     2"};
        case TextLayout::T2: return {"-2.791666666666666", "-5.875", nullptr, "     1", " 11", "     2"};
        case TextLayout::T3: return {kProfile[0], kProfile[1], nullptr, "     2", " 11", "     1"};
        case TextLayout::T4: return {kProfile[0], kProfile[1], nullptr, nullptr, " 11", "     1"};
        case TextLayout::T5: return {kSheet[0], kSheet[1], nullptr, nullptr, " 11", "     1"};
        case TextLayout::T6: return {kSheet[0], kSheet[1], "90.0", "     1", " 11", "     2"};
        case TextLayout::T7: return {kSheet[0], kSheet[1], "90.0", nullptr, " 11", "     1"};
        case TextLayout::T8: return {kSheet[0], kSheet[1], "90.0", nullptr, " 11", "     3"};
        case TextLayout::T9: return {kSheet[0], kSheet[1], "", nullptr, " 11", "     3"};
    }
    // Reached only by a value outside the listed layouts, which is then placed like T5.
    return {kSheet[0], kSheet[1], nullptr, nullptr, " 11", "     1"};
}

// The counts at the end have to agree with the lists in the next constant: degree 3, 9 knots and 5
// control points, where 5 + 3 + 1 = 9. Adding or removing a point or knot there means changing
// them here.
const char* const kSplineFixed = "100\nAcDbEntity\n  8\nDUONGKHUNGTHIETKE\n100\nAcDbSpline\n"
                                 "210\n0.0\n220\n0.0\n230\n-1.0\n"
                                 " 70\n     8\n 71\n     3\n 72\n     9\n 73\n     5\n";
const char* const kSplineKnotsAndControlPoints =
    " 42\n0.0000001\n 43\n0.0000001\n 44\n0.0000000001\n"
    " 40\n0.0\n 40\n0.0\n 40\n0.0\n 40\n0.0\n 40\n215.6371129609067\n"
    " 40\n420.0719273886442\n 40\n420.0719273886442\n 40\n420.0719273886442\n 40\n420.0719273886442\n"
    " 10\n68.85040206440328\n 20\n63.13895439253065\n 30\n0.0\n"
    " 10\n117.4131284849473\n 20\n139.9927587955455\n 30\n0.0\n"
    " 10\n212.0157588328305\n 20\n289.7078300995153\n 30\n0.0\n"
    " 10\n321.8636893812379\n 20\n153.4411110670068\n 30\n0.0\n"
    " 10\n375.3229658354772\n 20\n87.12470284791152\n 30\n0.0\n";

void writeChunks(lv::TextFileWriter* file, std::span<const std::string_view> chunks) {
    for (const std::string_view c : chunks) file->write(Str::fromLatin1(c));
}

} // namespace

Str lineRecord(std::string_view layer, float x1, float y1, float x2, float y2, int handle) {
    Str s = entityStart("LINE", layer, handle);
    s += "100\nAcDbLine\n 10\n";
    s += real5(x1);
    s += "\n 20\n";
    s += real5(y1);
    s += "\n  30\n0.0\n 11\n";
    s += real5(x2);
    s += "\n  21\n";
    s += real5(y2);
    // The closing 0 is the group code for the next entity's name, so records can be joined in any
    // order without a separator. The other record functions end the same way.
    s += "\n   31\n0.0\n  0\n";
    return s;
}

Str circleRecord(std::string_view layer, float x, float y, float r, int handle) {
    Str s = entityStart("CIRCLE", layer, handle);
    s += "100\nAcDbCircle\n 10\n";
    s += real5(x);
    s += "\n 20\n";
    s += real5(y);
    s += "\n 30\n0.0\n 40\n";
    s += real5(r);
    s += "\n  0\n";
    return s;
}

// The caller's x and y go into the second point, groups 11 and 21, while the first point is a
// constant of the layout. This works because each layout writes a nonzero vertical alignment in
// group 73, and DXF then places the text by the second point.
Str textRecord(TextLayout layout, std::string_view layer, float x, float y, float height, float angle, const Str& text,
               int handle) {
    const Placement p = placement(layout);
    Str s = entityStart("TEXT", layer, handle);
    s += "100\nAcDbText\n 10\n";
    s += p.firstX;
    s += "\n 20\n";
    s += p.firstY;
    s += "\n 30\n0.0\n 40\n";
    s += real5(height);
    s += "\n  1\n";
    s += valueLine(text);
    s += u'\n';
    if (p.rotation) {
        s += " 50\n";
        // Only T9 uses the angle argument; its table entry merely has to be non-null for the group
        // to be written. T6 to T8 take their fixed angle, and the remaining layouts ignore the
        // argument.
        s += layout == TextLayout::T9 ? real5(angle) : Str(p.rotation);
        s += u'\n';
    }
    if (p.horizontal) {
        s += " 72\n";
        s += p.horizontal;
        s += u'\n';
    }
    s += p.secondXCode;
    s += u'\n';
    s += real5(x);
    s += "\n 21\n";
    s += real5(y);
    s += "\n 31\n0.0\n100\nAcDbText\n 73\n";
    s += p.vertical;
    s += "\n  0\n";
    return s;
}

Str splineRecord(std::span<const float> xs, std::span<const float> ys, int count, int handle) {
    // Index 0 is not a point: the arrays hold count + 1 elements.
    const int available = static_cast<int>(std::min(xs.size(), ys.size())) - 1;
    // Limits the count to the points the shorter array really holds. With 6 elements in each array
    // and count 10, available is 5 and n is 5. Empty arrays give -1, which the inner max raises to
    // 0, since clamp needs an upper bound not below the lower one. A negative count also gives 0.
    const int n = std::clamp(count, 0, std::max(available, 0));
    Str s("SPLINE\n  5\n");
    s += lv::format("%d", handle);
    s += u'\n';
    s += kSplineFixed;
    // The number of fit points is written ahead of the points, so it must be the limited n and not
    // count.
    s += lv::format(" 74\n%6d\n", n);
    s += kSplineKnotsAndControlPoints;
    // Starts at 1 and includes n, in keeping with the unused element 0. These points get three
    // decimals, not the five of real5.
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        s += lv::format(" 11\n%0.3f\n 21\n%0.3f\n 31\n0.0\n", xs[k], ys[k]);
    }
    s += "  0\n";
    return s;
}

// Must come before any record, as it has to leave the file at the point where an entity name is
// expected.
void writeHead(lv::TextFileWriter* file) { writeChunks(file, headChunks()); }

// Comes after the last record, whose closing 0 already announces the first line of the tail.
void writeTail(lv::TextFileWriter* file) { writeChunks(file, tailChunks()); }

void write(lv::TextFileWriter* file, const Str& record) { file->write(record); }

} // namespace kertavo::dxf
