// The DXF side of the prompt class: the fixed head and tail, and the writers
// of the profile sheet, each bound to one entity kind and one layer.
#include "dlgselectiontd.h"

#include "dxfrecords.h"
#include "text/textfile.h"

namespace kertavo {

using dxf::TextLayout;

// Writes a DXF drawing entity by entity: lines, circles, texts and one spline. Each line, circle
// and text method names a fixed layer, and for text a fixed layout, builds one record and passes
// it to dxf::write; the object's own fields play no part. A drawing needs dxfdaufile first, then
// the entities, then dxfcuoifile. Handles are passed on unchanged and no counter is kept here, so
// the caller must give each entity a different one.
void dlgselectiontd::dxfdaufile(lv::TextFileWriter* file) const { dxf::writeHead(file); }

// Has to come after the last entity, since what it writes ends the drawing.
void dlgselectiontd::dxfcuoifile(lv::TextFileWriter* file) const { dxf::writeTail(file); }

// Layer DUONGTHIETKE also takes the circles of dxfdtronthietke, so switching it off in a drawing
// hides both.
void dlgselectiontd::dxfduongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                     int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTHIETKE", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                     int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTUNHIEN", x1, y1, x2, y2, handle));
}

// DONGTHIETKE and DUONGTHIETKE are two separate layers whose names differ by one letter; a slip
// here moves the lines to the other layer without any error.
void dlgselectiontd::dxfdongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                    int handle) const {
    dxf::write(file, dxf::lineRecord("DONGTHIETKE", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfdongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                    int handle) const {
    dxf::write(file, dxf::lineRecord("DONGTUNHIEN", x1, y1, x2, y2, handle));
}

// Kept on a layer of its own so that these lines can be shown or styled apart from those of
// DUONGTHIETKE.
void dlgselectiontd::dxfduongthietkephu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                        int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTHIETKEPHU", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongkhung(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGKHUNG", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongkhungthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                          int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGKHUNGTHIETKE", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongthang(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTHANG", x1, y1, x2, y2, handle));
}

// The layer is shared with dxftextmoccaodo, which keeps the lines and their texts together; rename
// it in both methods or in neither.
void dlgselectiontd::dxfduongmoccaodo(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                      int handle) const {
    dxf::write(file, dxf::lineRecord("MOCCAODO", x1, y1, x2, y2, handle));
}

// Shares its layer with the texts of dxftextvitricongtrinh.
void dlgselectiontd::dxfduongvitricongtrinh(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                            int handle) const {
    dxf::write(file, dxf::lineRecord("VITRICONGTRINH", x1, y1, x2, y2, handle));
}

// Shares its layer with the texts of dxftextmucnuoc.
void dlgselectiontd::dxfduongmucnuoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                     int handle) const {
    dxf::write(file, dxf::lineRecord("MUCNUOC", x1, y1, x2, y2, handle));
}

// The layer name is shorter than the method name, without the ending "td"; no other method here
// writes to it.
void dlgselectiontd::dxfduongdodocranhtd(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                         int handle) const {
    dxf::write(file, dxf::lineRecord("DODOCRANH", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongtkranhtrai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                        int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTKRANHTRAI", x1, y1, x2, y2, handle));
}

// The layer is spelled DDONGRANHTRAI, not as in the method name, and drawings are matched by the
// layer's spelling.
void dlgselectiontd::dxfduongdongranhtrai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                          int handle) const {
    dxf::write(file, dxf::lineRecord("DDONGRANHTRAI", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongtkranhphai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                        int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTKRANHPHAI", x1, y1, x2, y2, handle));
}

// Spelled with the same short form as DDONGRANHTRAI, so the two sides stay a matching pair of
// layers.
void dlgselectiontd::dxfduongdongranhphai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                          int handle) const {
    dxf::write(file, dxf::lineRecord("DDONGRANHPHAI", x1, y1, x2, y2, handle));
}

// This layer and DONGHOGAONGCONG below form a pair; both names differ from those of their methods.
void dlgselectiontd::dxfduonghogacongdoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                         int handle) const {
    dxf::write(file, dxf::lineRecord("HOGAONGCONG", x1, y1, x2, y2, handle));
}

void dlgselectiontd::dxfduongdonghogacongdoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                             int handle) const {
    dxf::write(file, dxf::lineRecord("DONGHOGAONGCONG", x1, y1, x2, y2, handle));
}

// Goes to the layer of dxfduongthietke, so the circles take on whatever colour or line type that
// layer has.
void dlgselectiontd::dxfdtronthietke(lv::TextFileWriter* file, float x, float y, float r, int handle) const {
    dxf::write(file, dxf::circleRecord("DUONGTHIETKE", x, y, r, handle));
}

// Shares layer COCKM with the texts of dxftextcockm, so a circle and its text are switched on and
// off together.
void dlgselectiontd::dxfdtroncockm(lv::TextFileWriter* file, float x, float y, float r, int handle) const {
    dxf::write(file, dxf::circleRecord("COCKM", x, y, r, handle));
}

// The only user of layout T1. As in the other text writers except dxftextthuong, the angle handed
// over is a constant 0.
void dlgselectiontd::dxftextghichu0middleleft(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                              int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T1, "TEXTGHICHU", x, y, height, 0.0f, text, handle));
}

// Layer TEXTTHIETKE is shared with dxftextthietke90; the two methods differ in layout alone, T2
// here and T6 there.
void dlgselectiontd::dxftextthietke0(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                     int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T2, "TEXTTHIETKE", x, y, height, 0.0f, text, handle));
}

// One of four writers to layer TEXTRANHTD, which use layouts T2, T6, T7 and T8; a change to the
// layer name has to reach all four.
void dlgselectiontd::dxftextranh0middlecenter(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                              int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T2, "TEXTRANHTD", x, y, height, 0.0f, text, handle));
}

// Has the same layout, T3, as dxftextbottomright; only the layer tells the two apart, TEXTTHUONG1
// here and TEXTTHUONG2 there.
void dlgselectiontd::dxftextthuong0(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                    int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T3, "TEXTTHUONG1", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextbottomright(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                        int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T3, "TEXTTHUONG2", x, y, height, 0.0f, text, handle));
}

// Layout T4 is common to this method, dxftextmucnuoc and dxftextcockm, so a change to that layout
// moves the texts on three layers.
void dlgselectiontd::dxftextmoccaodo(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                     int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T4, "MOCCAODO", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextmucnuoc(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                    int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T4, "MUCNUOC", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextcockm(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                  int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T4, "COCKM", x, y, height, 0.0f, text, handle));
}

// The angle argument is 0 here too, so any turn of the text has to come from layout T6 and not
// from this call.
void dlgselectiontd::dxftextthietke90(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                      int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T6, "TEXTTHIETKE", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextthuong90(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                     int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T6, "TEXTTHUONG3", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextranhtd90middlecenter(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                                 int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T6, "TEXTRANHTD", x, y, height, 0.0f, text, handle));
}

// Uses layout T7, as dxftextranhtd90bottomleft does, but on the layer that also holds the lines of
// dxfduongvitricongtrinh.
void dlgselectiontd::dxftextvitricongtrinh(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                           int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T7, "VITRICONGTRINH", x, y, height, 0.0f, text, handle));
}

void dlgselectiontd::dxftextranhtd90bottomleft(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                               int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T7, "TEXTRANHTD", x, y, height, 0.0f, text, handle));
}

// The only user of layout T8; its layer is the same as that of the T7 and T6 writers above.
void dlgselectiontd::dxftextranhtd90topleft(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                            int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T8, "TEXTRANHTD", x, y, height, 0.0f, text, handle));
}

// The one text writer that passes on an angle from its caller. Angle and height are both floats
// side by side, so swapping them still compiles.
void dlgselectiontd::dxftextthuong(lv::TextFileWriter* file, float x, float y, float height, float angle, Str text,
                                   int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T9, "TENCAODOTUNHIENBD", x, y, height, angle, text, handle));
}

// The points count from 1, so each span must hold at least count + 1 values: with count 3, entries
// 1, 2 and 3 are the curve and entry 0 is a filler. No layer is named here; that is left to
// splineRecord.
void dlgselectiontd::dxfslinekhung(lv::TextFileWriter* file, std::span<const float> xs, std::span<const float> ys,
                                   int count, int handle) const {
    dxf::write(file, dxf::splineRecord(xs, ys, count, handle));
}

} // namespace kertavo
