#pragma once
// The one-value prompt (a title line, a unit line and one edit field), also
// the carrier of number-text and angle helpers called on an object of it that
// is never shown.
#include <functional>
#include <span>

#include "text/str.h"

namespace lv {
class TextFileWriter;
}
namespace lv::ui {
class DataExchange;
}

namespace kertavo {

using lv::Str;

class dlgselectiontd {
public:
    dlgselectiontd() = default;
    // trangTrinhCam: the plug-in's page, laid out for the VNI face in which
    // its callers write the caption lines.
    explicit dlgselectiontd(bool trangTrinhCam) : trangTrinhCam_(trangTrinhCam) {}
    virtual ~dlgselectiontd() = default;

    // The value: proposed by the caller, returned after OK (edit 1023).
    Str giatri;
    // The value is a number: OK refuses a text that is not one.
    bool laSo = false;
    // The caller's reading of the value: OK refuses a text for which it
    // gives a refusal, shown in its words, and the prompt stays open; it may
    // leave in the value the text as it reads it.
    std::function<Str(Str&)> kiemtra;
    // First caption line (static 1021).
    Str dongtieude;
    // Second caption line, usually a unit (static 1022).
    Str dongdonvi;

    // Shows the prompt (dialog 133): IdOk or IdCancel. After OK, giatri holds
    // the text left in the edit field.
    int DoModal();
    // Edit 1023 with giatri, statics 1021 and 1022 with the caption lines.
    void DoDataExchange(lv::ui::DataExchange& dx);

    // Fixed notation with 0..5 decimals.
    Str doichuoi(int sole, float v) const;
    // At most 3 decimals, trailing zeros and a trailing point dropped.
    Str doichuoibo0(int sole, float v) const;
    // At most 2 decimals, trailing zeros dropped; "0" when it prints as zero.
    Str doichuoibo0(float v) const;

    // Angle text ("30d15'20\"", or decimal degrees) to radians.
    float do_radian(Str goc) const;

    // Vertical and horizontal curves (lengths in metres, grades as ratios).
    // Elevation y at x on the line through (x1, y1)-(x2, y2): 1 when
    // x1 <= x <= x2; x1 == x2 gives y = -1111 and 0.
    int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const;
    // Tangent length of a vertical curve; kind 1 sag, 2 crest, 0 no change.
    float tinhtieptuyen(float i1, float i2, float R, int& loai) const;
    // Point at x on the vertical curve beginning at (xA, yA): 1 when R > 0.
    int tinhdiemgoctoado(float i1, float i2, float R, float xA, float yA, float x, float& xo, float& yo) const;
    // External distance P, tangent T and half length of a horizontal curve
    // with transition curves of length L (none when L <= 0 or there is no radius).
    void tinhthongsodcnam(float R, Str goc, float L, float& P, float& T, float& K2) const;
    // Start and end chainage of a horizontal curve around its middle m.
    int tinhlytrinhdcnam(float m, float R, float L, Str goc, float& dau, int& loaidau, float& cuoi,
                         int& loaicuoi) const;

    // DXF export: the fixed head and tail of the file, and one writer per
    // entity kind and layer. Handles are the caller's running number.
    void dxfdaufile(lv::TextFileWriter* file) const;
    void dxfcuoifile(lv::TextFileWriter* file) const;

    void dxfduongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfdongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfdongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongthietkephu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongkhung(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongkhungthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongthang(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongmoccaodo(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongvitricongtrinh(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongmucnuoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongdodocranhtd(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtkranhtrai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongdongranhtrai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtkranhphai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongdongranhphai(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduonghogacongdoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongdonghogacongdoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;

    void dxfdtronthietke(lv::TextFileWriter* file, float x, float y, float r, int handle) const;
    void dxfdtroncockm(lv::TextFileWriter* file, float x, float y, float r, int handle) const;

    void dxftextghichu0middleleft(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthietke0(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextranh0middlecenter(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthuong0(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextbottomright(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextmoccaodo(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextmucnuoc(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextcockm(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthietke90(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthuong90(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextranhtd90middlecenter(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                     int handle) const;
    void dxftextvitricongtrinh(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextranhtd90bottomleft(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                   int handle) const;
    void dxftextranhtd90topleft(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    // Top left, rotated by angle (degrees); the angle stands before the text.
    void dxftextthuong(lv::TextFileWriter* file, float x, float y, float height, float angle, Str text,
                       int handle) const;
    // The design frame curve through xs[1..count], ys[1..count].
    void dxfslinekhung(lv::TextFileWriter* file, std::span<const float> xs, std::span<const float> ys, int count,
                       int handle) const;

private:
    bool trangTrinhCam_ = false;
};

} // namespace kertavo
