#pragma once
// The sheet layout of the cross-section DXF export (dialog 142), and the
// writers of the cross-section sheets, each bound to one entity kind and one
// layer. The writers use no member: any object serves, shown or not.
#include "text/str.h"
#include "ui/dialog.h"

namespace lv {
class TextFileWriter;
}

namespace kertavo {

using lv::Str;

class dlgdxf : public lv::ui::Dialog {
public:
    dlgdxf();

    float caotranggiay = 0;        // sheet height, mm (edit 1067, 0 to 2001)
    float chieucaochu = 0;         // text height (edit 1070, 0 to 1000)
    float khoangcachtranggiay = 0; // gap between two sheets, mm (edit 1068, 0 to 1000)
    float rongtranggiay = 0;       // sheet width, mm (edit 1066, 0 to 1000)
    int sotrangmotcot = 0;         // sheets in one column (edit 1069, 1 to 201)

    int DoModal() { return doModal(); }

    void dxfdongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfdongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtunhien(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongkhung(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongkhungthietke(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongthietkephu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtim(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtimdich(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduonglopketcau(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongvethuuco(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongdanhcap(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongmatduonghienhuu(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongkichthuoc(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongbovia(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduonggiaco(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongtdcong(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongongcong(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfktcongtren(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfktcongduoi(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;
    void dxfduongcongnam(lv::TextFileWriter* file, float x1, float y1, float x2, float y2, int handle) const;

    void dxftextthietke0(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthietke90(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthuong0bottomleft(lv::TextFileWriter* file, float x, float y, float height, Str text, int handle) const;
    void dxftextthuong0bottomright(lv::TextFileWriter* file, float x, float y, float height, Str text,
                                   int handle) const;

    // Writes each usable row of a CR LF text as "%0.4f  row": rows holding a
    // blank after their first unit and longer than two units; a "*" from the
    // fourth unit on ends the row. The first row shorter than two units, a
    // row without CR and the 99th row end the output.
    void savefiletextbinhdo1(lv::TextFileWriter* file, float so, Str chuoi) const;

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
