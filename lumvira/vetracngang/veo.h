#pragma once
// One designed cross-section drawn into one cell of the cross-section sheet,
// on the screen or on paper, and the pens and fonts the sheet prepares for its
// cells.
//
// Sheet units are 0.1 mm with y upward (LoMetric). A cell is given by its
// horizontal centre and its bottom edge; the painter first computes its
// section and then draws only from the working record that leaves.
#include "gdi/dc.h"
#include "gdi/logfont.h"
#include "lumviradoc.h"

namespace lumvira::vetracngang {

enum class NoiVe { ManHinh, MayIn };

// The eight pens of the sheet, made for one paint or one print job.
struct ButVe {
    lv::gdi::Pen butrong, butthietke, butgiongthietke, buttunhien, butgiongtunhien, butmatduong, butkhung, butcong;
};

// netve: design line, natural line, pavement, design leaders, natural leaders, frame.
// On paper inmau chooses the colours; without it every pen is black.
ButVe taoButVe(const lumvira::Mang<int, 6>& netve, NoiVe noi, int inmau);

struct FontVe {
    lv::LogFont fontngang, fontdung, fontlon;
};

// The sheet font with escapements 0 and 2700 and the title one and a half
// times higher; every height times heso (the paper layout's zoom on screen,
// else 1), truncated.
FontVe taoFontVe(const lv::LogFont& goc, double heso, NoiVe noi);

// What the sheet hands to every cell of one paint or print job.
struct ThamSoO {
    NoiVe noi = NoiVe::ManHinh;
    int caoo = 0;           // cell height
    int rongo = 0;          // cell width
    float phongtotn = 1.0f; // screen zoom; paper has none
    int inpdf = 0;          // paper goes to a PDF printer: the large tiles
    ButVe but;
    FontVe font;
};

// Draws an already computed section (kq) into the cell centred on x with its
// bottom edge at y. Writes the band height into doc.caokhungghichu.
void veO(lv::gdi::DC& dc, lumvira::ClumviraRecord& doc, const lumvira::KetQuaTracNgang& kq, const ThamSoO& o, int x,
         int y, int matcat);

// Computes section matcat into the document's working record and draws it.
void veMatCat(lv::gdi::DC& dc, ClumviraDoc& doc, const ThamSoO& o, int x, int y, int matcat);

// Direction of the line from (x1, y1) to (x2, y2) in radians, by the plan's
// quadrant rules; false (goc untouched) when the points coincide.
bool tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc);

} // namespace lumvira::vetracngang
