#pragma once
// The profile sheet written as a DXF drawing in paper millimetres: the band
// table under the profile with its row numbers and captions. Every entity
// takes the next running handle.
#include "dlgselectiontd.h"
#include "text/str.h"

class ClumviraDoc;
namespace lv {
class TextFileWriter;
}

namespace lumvira::xuatdxf {

class BanVeTracDocDxf {
public:
    // The first entity written gets handle mucquan + 1.
    BanVeTracDocDxf(const ClumviraDoc& doc, lv::TextFileWriter& file, float caochu, int mucquan = 9000);

    // Head, band-table frame and captions, the alignment rows, tail.
    void ghi();
    // The band-table frame with its row numbers and captions; fills dayhang.
    void ghikhungbang();

    int mucquan() const { return mucquan_; }
    // Bottom of band row i (1..18), mm below the top of the table.
    float dayhang(int i) const { return dayhang_[static_cast<size_t>(i)]; }

    // Alignment rows, each writing nothing when its row is hidden.
    void ghikhoangcachle();      // row 14: partial distances, then ticks
    void ghitencoc();            // row 16: station names
    void ghitendinh();           // row 17: horizontal-curve vertex names
    void ghicaodotunhien();      // row 13: natural elevations
    void ghikhoangcachcongdon(); // row 15: cumulative distances
    void ghicaodothietke();      // row 12: design elevations
    void ghidodoc();             // row 11: grades, lengths and vertical curves
    void ghinhanduongcong();     // row 18: horizontal-curve labels
    void ghidoanthangcong();     // row 18: straight and curve symbols
    // Lines above the table, segment by segment of the datum list.
    void ghiduongtunhien();     // natural line, then its leaders
    void ghidadinhthietke();    // design tangent polygon, then its leaders
    void ghidauduongcongdung(); // vertical-curve ends: leaders and circles
    void ghitamgiacdinh();      // design vertex triangles
    void ghiduongthietke();     // design line
    void ghihieucd();           // design-minus-natural labels (vehieucd)
    void ghichutudo();          // the user's free texts
    void ghicongtrinh();        // structure markers
    void ghithuocdo();          // elevation ruler
    void ghimucsosanh();        // datum labels
    void ghiduongthang();       // the user's straight lines
    // Drainage, written last.
    void ghiranh(bool trai); // a side ditch: rows 5 and 3 (left) or 4 and 2 (right), line, leaders
    void ghicongdoc();       // longitudinal culvert: manholes, pipes, rows 6 to 10, pipe labels

private:
    int tiep() { return ++mucquan_; }
    bool hien(int i) const;
    float tren(int i) const { return -dayhang_[i - 1]; }
    float duoi(int i) const { return -dayhang_[i]; }
    float giuathat(int i) const { return -(dayhang_[i - 1] + dayhang_[i]) / 2.0f; }
    float giuabang(int i) const;
    float X(double c) const;
    float Y(float zz) const;
    float Yo(float zz) const;
    // Runs f(a, b) for every datum segment with mss_ set to its datum.
    template <class F>
    void moidoan(F f);
    lv::Str N(float v) const;
    // A chainage's text, from its value in double.
    lv::Str NLyTrinh(double v) const;
    void khung(float x1, float y1, float x2, float y2);
    // The grade and length of one stretch in band row r, with its diagonal
    // (or level) line; chenh is the rise and the level line is shortened by
    // rut at both ends.
    void dodocbang(int r, float ca, float cb, float chenh, float dai, float rut);
    void chu0(float x, float y, const lv::Str& s);
    void chu90(float x, float y, const lv::Str& s);

    const ClumviraDoc& doc_;
    lv::TextFileWriter& file_;
    kertavo::dlgselectiontd w_;
    float caochu_;
    int mucquan_;
    float dayhang_[19] = {};
    float mss_ = 0;
};

// The remembered path of the profile export for this program run ("*.dxf" at first).
lv::Str& tenfiletracdocdxf();

} // namespace lumvira::xuatdxf
