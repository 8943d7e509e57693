/*
 * Asks for the sheet layout of a DXF export and writes the export's single records. The form's
 * five numbers are only held here: none of the writing methods reads them, so a caller has to
 * apply sheet sizes and text height to the coordinates and heights it passes. Each line or text
 * method fixes one name, and for texts one layout, then hands the finished record to the given
 * file. The last method stands apart and writes plain rows of text led by a number instead of DXF
 * records.
 */
#include "dlgdxf.h"

#include "dxfrecords.h"
#include "formwindow.h"
#include "text/format.h"
#include "text/textfile.h"

namespace kertavo {

using namespace lv::ui;
using dxf::TextLayout;

namespace {

DialogTemplate sheetTemplate() {
    TemplateBuilder b(142, Str("DINH TRANG GIAY TREN acad.dwg"), Str("VNI-Helve"), 211, 117);
    b.group(Str("Nhaäp Soá Lieäu"), 7, 7, 191, 85);
    b.label(Str("&Roäng trang giaáy (mm) _____________ :"), 15, 24, 130, 11);
    b.edit(1066, 149, 21, 41, 12, cs::HScroll);
    b.label(Str("&Cao trang giaáy   (mm) _____________:"), 15, 38, 133, 11);
    b.edit(1067, 149, 35, 41, 12, cs::HScroll);
    b.label(Str("&Khoaûng caùch giöõa 2 trang giaáy (mm) _:"), 16, 52, 130, 11);
    b.edit(1068, 149, 48, 41, 12, cs::HScroll);
    b.label(Str("Soá &trang treân moät coät _____________:"), 16, 64, 130, 11);
    b.edit(1069, 149, 61, 41, 12, cs::HScroll);
    b.label(Str("Ch&ieàu cao chöõ (chuaån = 1.75)______:"), 16, 77, 130, 11);
    b.edit(1070, 149, 74, 41, 12, cs::HScroll);
    b.button(IdCancel, Str("&CANCEL"), 30, 95, 46, 13);
    b.button(IdOk, Str("&OK"), 128, 95, 46, 13, cs::DefaultButton);
    return b.get();
}

} // namespace

dlgdxf::dlgdxf() : Dialog(sheetTemplate()) {}

// Each range check follows the exchange of its own value, so on reading it tests the number just
// typed. The order is not that of the boxes on the form, which starts with the width, 1066.
void dlgdxf::doDataExchange(DataExchange& dx) {
    dx.text(1067, caotranggiay);
    dx.minMax(caotranggiay, 0.0f, 2001.0f);
    dx.text(1070, chieucaochu);
    dx.minMax(chieucaochu, 0.0f, 1000.0f);
    dx.text(1068, khoangcachtranggiay);
    dx.minMax(khoangcachtranggiay, 0.0f, 1000.0f);
    dx.text(1066, rongtranggiay);
    dx.minMax(rongtranggiay, 0.0f, 1000.0f);
    dx.text(1069, sotrangmotcot);
    // The only whole number and the only one that may not be zero: a column holds at least one
    // sheet.
    dx.minMax(sotrangmotcot, 1, 201);
}

// The pattern for all the line methods below: coordinates and handle go into the record as given,
// without scaling or offset, and only the name differs. No handle is counted or stored here, so
// numbering them is up to the caller.
void dlgdxf::dxfdongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DONGTHIETKE", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfdongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DONGTUNHIEN", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTHIETKE", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTUNHIEN", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongkhung(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGKHUNG", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongkhungthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGKHUNGTHIETKE", x1, y1, x2, y2, handle));
}

// The name written is DUONGPHUTK, shorter than the method's own; search for the string, not the
// method, when tracing a line in a drawing.
void dlgdxf::dxfduongthietkephu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGPHUTK", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongtim(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGTIM", x1, y1, x2, y2, handle));
}

// The word order differs between the method and the name it writes, DUONGDICHTIM.
void dlgdxf::dxfduongtimdich(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGDICHTIM", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduonglopketcau(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGLOPKETCAU", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongvethuuco(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGVETHUUCO", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongdanhcap(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGDANHCAP", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongmatduonghienhuu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2,
                                     int handle) const {
    // This name has no DUONG in front, unlike most of its neighbours.
    dxf::write(file, dxf::lineRecord("MDHIENHUU", x1, y1, x2, y2, handle));
}

// Writes KICHTHUOCTN, which the method's name does not show.
void dlgdxf::dxfduongkichthuoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("KICHTHUOCTN", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongbovia(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGBOVIA", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduonggiaco(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGGIACO", x1, y1, x2, y2, handle));
}

// Writes TUONGDAUCONG, again not to be guessed from the method's name.
void dlgdxf::dxfduongtdcong(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("TUONGDAUCONG", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongongcong(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGONGCONG", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfktcongtren(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("KTCONGTREN", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfktcongduoi(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("KTCONGDUOI", x1, y1, x2, y2, handle));
}

void dlgdxf::dxfduongcongnam(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const {
    dxf::write(file, dxf::lineRecord("DUONGCONGNAM", x1, y1, x2, y2, handle));
}

// Differs from the next method only in the layout, T2 against T6; both write the same name and
// pass 0.0f after the height.
void dlgdxf::dxftextthietke0(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T2, "TEXTTHIETKE", x, y, height, 0.0f, text, handle));
}

void dlgdxf::dxftextthietke90(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T6, "TEXTTHIETKE", x, y, height, 0.0f, text, handle));
}

void dlgdxf::dxftextthuong0bottomleft(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                      int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T5, "TEXTTHUONG", x, y, height, 0.0f, text, handle));
}

// Unlike the bottom-left method, this one changes the name as well as the layout: TEXTTHUONG2 with
// T3 instead of TEXTTHUONG with T5.
void dlgdxf::dxftextthuong0bottomright(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                       int handle) const {
    dxf::write(file, dxf::textRecord(TextLayout::T3, "TEXTTHUONG2", x, y, height, 0.0f, text, handle));
}

// Writes each usable row of a CR LF text behind the number so. With so = 12.5, the row "100 200*a"
// is cut at its star and comes out as "12.5000  100 200". The file must not be null once a row
// qualifies, as it is used directly.
void dlgdxf::savefiletextbinhdo1(lv::TextFileWriter* file, float so, Str chuoi) const {
    Str rest = chuoi;
    for (int dem = 1; rest.length() >= 3;) {
        // The counter is raised before the test, so the first row sees 2 and the 99th stops the
        // loop: at most 98 rows are looked at, skipped ones included.
        if (++dem == 100) return;
        const int cr = rest.find(u'\r');
        // An empty or one-character row ends the whole scan, not just that row, and so does a
        // remainder without a CR; a last row must therefore have its line end to be written.
        if (cr < 2) return;
        Str row = rest.left(cr);
        const int star = row.find(u'*');
        // Text from the star on is dropped, but a star among the first three characters stays in
        // the row.
        if (star >= 3) row = row.left(star);
        // A row needs a blank after its first character. One parted by tabs alone is passed over
        // and the scan goes on. The line written ends in LF only.
        if (row.find(u' ', 1) > 0 && row.length() > 2) file->write(lv::format("%0.4f  %s\n", so, row));
        // Steps over the CR and the LF after it, so rows must end with both or the next one loses
        // its first character.
        rest = rest.mid(cr + 2);
    }
}

} // namespace kertavo
