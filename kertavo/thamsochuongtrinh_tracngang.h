/*
 * Keeps the choices of the cross-section sheet as public members, so a caller can set them before
 * DoModal and read them after it returns. The dialog moves them to and from its controls through
 * doDataExchange. Two radio handlers respond to the choice of input mode, and the font button's
 * handler works on the font kept beside the texts.
 */
#pragma once
// Settings of the cross-section sheet (dialog 158): input mode, scales, page
// layout, bands, decimals, pen widths, annotation switches and captions, and
// the font of the sheet.
#include "gdi/logfont.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class thamsochuongtrinh_tracngang : public lv::ui::Dialog {
public:
    // The image of the font button 1062, the library's bitmap.
    static constexpr int kBitmapFont = 19030;

    thamsochuongtrinh_tracngang();

    // The input mode is held as two separate ints, not as one index; a new object starts in the
    // first mode, with 1 and 0.
    int kieunhapdaydu = 1;
    int kieunhaptheoso = 0;
    int inmau = 0;
    // Both scales start at 0, so they need real values before anything divides by them.
    int tylengang = 0;
    int tyledung = 0;
    int socot = 0;
    int sohang = 0;
    int caokhungcaodotk = 0;
    int caokhungcaodotn = 0;
    int caokhungkhoangcachtk = 0;
    int caokhungkhoangcach2 = 0;
    int chuatren = 0;
    int chuaduoi = 0;
    int chuatrai = 0;
    int chuaphai = 0;
    int chantaluyphaigannhat = 1;
    int chantaluytraigannhat = 1;
    int solecaodo = 2;
    int solekhoangcach = 2;
    int solekhoiluong = 2;
    int duadodoclentracngang = 1;
    int ghidaodapmdmr = 1;
    int ghidanhcap = 1;
    int ghimorong = 1;
    int ghicap = 1;
    int ghihieucaodo = 1;
    int ghidaodapphanngoai = 1;
    int ghisieucao = 1;
    int ghityle = 1;
    int ghivet = 1;
    int ghichuvet = 1;
    int ghivlmdvlmr = 1;
    int ghitongdao = 1;
    int ghitongdap = 1;
    int veduongtntk = 1;
    // A GDI pen of width 0 is drawn one pixel wide whatever the mapping mode, so 0 still gives a
    // visible line.
    int netdongtk = 0;
    int netdongtn = 0;
    int netkhung = 0;
    int netmatduong = 0;
    int netthietke = 0;
    int nettunhien = 0;
    Str textdaodapphanngoai;
    Str donvidientich;
    Str texttongdao;
    Str texttongdap;
    Str texttyle;
    Str textvet;
    Str textvet1;
    Str textvet3;
    Str textvet2;
    Str textcap1;
    Str textcap3;
    Str textcap2;
    Str textdanhcap;
    Str textdaodapmd;
    Str textdaodapmr;
    Str textvlmd;
    Str textvlmr;
    Str textduongtk;
    Str textduongtn;
    int chondaodapmdhh = 0;
    int chondaodapmr = 0;
    int chondaodapngoai = 0;
    int chonvlmdhh = 0;
    int chonvlmr = 0;
    int chonvetco = 0;
    int chondanhcap = 0;
    int chonvlgiacole = 0;
    int vekhdanhcap = 1;
    int vekhdaodapmdhh = 1;
    int vekhdaodapmr = 1;
    int vekhdaodapngoai = 1;
    int vekhvetco = 1;
    Str textghichu2;
    Str textghichu1;
    Str textghichu4;
    Str textghichu5;
    Str textghichu3;
    Str textghichu6;
    int ghivlgiacole = 1;
    Str textvlgiacole;
    int tomaubovia = 0;
    // These three start off while the vekh switches further up start on, so a reset cannot give
    // the whole group one value.
    int vekhvlmdhh = 0;
    int vekhvlmr = 0;
    int vekhvlgiacole = 0;
    int ghidaokhuon = 1;
    Str textdaokhuon;
    double giatridodoc = 0.0;

    // The font of the sheet texts; the font button edits it.
    lv::LogFont phongchu;
    // Null until the dialog binds it to the control.
    lv::ui::Control* buttonfont = nullptr; // 1062

    int DoModal() { return doModal(); }

    void OnRadioKieunhapthietke(); // 1025
    void OnRadioKieunhapsl625();   // 1037
    void OnClickedButtonfont3();   // 1062

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
