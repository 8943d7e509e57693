#pragma once
// The entity records written between the fixed head and tail of an exported
// DXF file: LINE, CIRCLE, TEXT in nine placements and the frame SPLINE. Each
// record starts with its entity name and ends with the "  0" that introduces
// the next record or the tail. Handles are the caller's running number written
// in decimal; coordinates are paper millimetres with five decimals.
#include <span>
#include <string_view>

#include "text/str.h"

namespace lv {
class TextFileWriter;
}

namespace kertavo::dxf {

using lv::Str;

// Placements of a TEXT record. The caller's point is the second alignment
// point; the vertical justification is never "baseline", so the fixed first
// point of each placement does not move the text.
enum class TextLayout {
    T1, // middle left, 0 degrees
    T2, // middle centre, 0 degrees
    T3, // bottom right, 0 degrees
    T4, // bottom left, 0 degrees
    T5, // bottom left, 0 degrees (the cross-section sheets' first point)
    T6, // middle centre, 90 degrees
    T7, // bottom left, 90 degrees
    T8, // top left, 90 degrees
    T9, // top left, rotated by the caller's angle
};

Str lineRecord(std::string_view layer, float x1, float y1, float x2, float y2, int handle);
Str circleRecord(std::string_view layer, float x, float y, float r, int handle);
// angle is read by T9 only. The text is written as it is kept (VNI units);
// a text typed in Unicode is written in VNI, and line breaks become blanks.
Str textRecord(TextLayout layout, std::string_view layer, float x, float y, float height, float angle, const Str& text,
               int handle);
// Fit points xs[1..count], ys[1..count] (element 0 is not read). The knots and
// control points of the record are fixed; the count declared is the count of
// fit points written, never more than the arrays hold.
Str splineRecord(std::span<const float> xs, std::span<const float> ys, int count, int handle);

void writeHead(lv::TextFileWriter* file);
void writeTail(lv::TextFileWriter* file);
void write(lv::TextFileWriter* file, const Str& record);

} // namespace kertavo::dxf
