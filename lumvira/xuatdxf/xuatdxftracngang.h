#pragma once
// The cross-section sheet written as a DXF drawing in paper millimetres:
// sheets of cells side by side in columns of sheets, one section a cell, each
// cell recomputed and written with the entity writers of the dialog library.
// Every entity takes the next running handle; one handle is skipped before
// every cell.
#include <functional>
#include <vector>

#include "dlgdxf.h"
#include "otracngang/tunhien.h"
#include "text/str.h"
#include "tracngang/luoimatcat.h"

class ClumviraDoc;
namespace lumvira {
struct KetQuaTracNgang;
}
namespace lv {
class TextFileWriter;
}

namespace lumvira::xuatdxf {

// The page settings of the export, kept by the view for the program run.
struct TrangDxf {
    float dxfcaoo = 0;  // cell height, mm (derived)
    float dxfrongo = 0; // cell width, mm (derived)
    float dxfcaotrang = 297.0f;
    float dxfcaochu = 2.0f;
    float dxfkhoangcach = 10.0f;
    float dxfrongtrang = 210.0f;
    int dxfsotrang = 5;
    // The cell size from the sheet size, the grid and the margins (whole mm).
    void tinhO(const ClumviraDoc& doc);
};

class BanVeTracNgangDxf {
public:
    BanVeTracNgangDxf(ClumviraDoc& doc, lv::TextFileWriter& file, const TrangDxf& trang, int mucquan = 9000);

    // Head, every sheet with its cells, trailer.
    void ghi();
    // The sheets alone.
    void ghitrang();
    // One section into the cell centred on x0 with its bottom edge at y0.
    void vequadxf(float x0, float y0, int matcat);
    // The cell of an already computed section.
    void ghiO(const lumvira::KetQuaTracNgang& kq, float x0, float y0, int matcat);

    int mucquan() const { return mucquan_; }

private:
    using Str = lv::Str;
    int tiep() { return ++mucquan_; }
    float X(float o) const;
    float Y(float e) const;

    // Each writes one entity with the next handle.
    using Viet = void (kertavo::dlgdxf::*)(lv::TextFileWriter*, float, float, float, float, int) const;
    void duong(Viet v, float x1, float y1, float x2, float y2);
    void khung(Viet v, float trai, float tren, float phai, float duoi); // top, bottom, left, right
    void duongm(Viet v, float x1, float y1, float x2, float y2);        // ends in metres of the section
    void gap(Viet v, int n, const float* x, const float* y);            // a polyline in metres, 1-based
    void chu0(float x, float y, const Str& s, float cao = 0);
    void chu90(float x, float y, const Str& s);

    // The writer as the back end of the cell's description.
    class BoVeDxf;

    void catTuNhien();
    void ghiDuongKetCau();
    void ghiLopKetCau();
    void ghiHangDiem();
    void ghiRanh(int n, const float* x, const float* y);
    void ghiDoDoc(int n, const float* x, const float* y, bool kepdouble);
    Str chuDoDoc(float s) const;
    void ghiTieuDe();
    void ghiDuongCong(bool rephai, float& y);
    void ghiCong();

    ClumviraDoc& doc_;
    lv::TextFileWriter& file_;
    TrangDxf trang_;
    kertavo::dlgdxf w_;
    const lv::tracngang::LuoiMatCat luoi_;
    int mucquan_;
    // The cell being written.
    const lumvira::KetQuaTracNgang* kq_ = nullptr;
    int matcat_ = 0;
    float x0_ = 0, y0_ = 0, ch_ = 0, cw_ = 0, th_ = 0;
    float B_ = 0, r1_ = 0, r2_ = 0, r3_ = 0, r4_ = 0, w_m_ = 0;
    lv::otracngang::TuNhienCat<float> tn_;
};

// Writes a file whole or not at all: ghi writes it as text, then it replaces
// the file at duongdan in one step. False when it could not be written.
bool ghifileantoan(const lv::Str& duongdan, const std::function<void(lv::TextFileWriter&)>& ghi);

// The save dialog of a DXF export: its title, the remembered path first,
// overwriting asked. False when the user cancels.
bool hoiduongdandxf(const lv::Str& tieude, const lv::Str& nho, lv::Str& duongdan);

// The remembered path of the cross-section export for this program run.
lv::Str& tenfiletracngangdxf();

} // namespace lumvira::xuatdxf
