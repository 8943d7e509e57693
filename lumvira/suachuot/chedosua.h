#pragma once
// The mouse-editing modes of the profile and the plan: the view's edit state,
// the table of mode commands (one row a command: id, sheet, menu text,
// prompt, the flags it sets, key, image, the marks the sheet shows, and what
// the mode does at a left press, a pointer move and a left release), clearing
// every mode, and the menu popups built from the table.
#include <array>
#include <span>
#include <vector>

#include "banglenh.h"
#include "suachuot/cochedo.h"
#include "suachuot/danhdau.h"
#include "suachuot/malenh.h"
#include "text/str.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "vebinhdo.h"
#include "vetracdoc.h"

namespace lumvira {

namespace suachuot {
class ChuotTracDoc;
class ChuotBinhDo;
} // namespace suachuot

// Everything the view keeps between mouse events: the mode flags of both
// sheets (the painters read them to mark what a mode can pick), the pick
// flags, the click counts and points of the line and triangle modes, the pan.
struct CheDoSua : CheDoSuaTracDoc, CheDoSuaBinhDo {
    // Profile straight line: clicks taken (0 or 1) and the current first point.
    int solanbamtd = 0;
    float diem1xtd = 0, diem1ytd = 0;
    int davebangtd = 0;
    // Pick flags of the last press.
    int dachondiemtunhien = 0, dachondinhthietke = 0, dachonchu = 0, dachoncongtrinh = 0, dachonduongthang = 0;
    int dachondiemcaodobd = 0, dachonchubd = 0, dachonduongthangbd = 0;
    // Shared.
    float diemkeox = 0, diemkeoy = 0;
    int chisodoituongchon = 0;
    int dangkeo = 0;
    float chuotybd = 0, chuotxbd = 0;
    float diemcuoiy = 0, diemcuoix = 0;
    int vuabam = 0;
    // Plan lines and the three-click triangle.
    int davebangbd = 0;
    int solanbambd = 0;
    float diem1ybd = 0, diem1xbd = 0, diem1zbd = 0;
    float diem2ybd = 0, diem2xbd = 0, diem2zbd = 0;
    float diem3ybd = 0, diem3xbd = 0, diem3zbd = 0;
    // The picks of the drag-all mode, one index a kind (0: not picked).
    int chonduongtunhien = 0, chondinhthietke = 0, chonchu = 0, choncongtrinh = 0, chonduongthang = 0;
};

using CoCheDo = int CheDoSua::*;

enum class BanVe { TracDoc, BinhDo };

// What a mode does with the mouse on its sheet (members of the sheet's mouse
// context `C`), null where it does nothing.
template <class C>
struct ThaoTac {
    void (C::*bam)() = nullptr; // left press: picks the item the mode drags
    void (C::*keo)() = nullptr; // pointer move: the rubber band
    void (C::*nha)() = nullptr; // left release
};

// One mode command. A row with one flag is a mode of its own; a row with
// several (the group commands) turns on modes of other rows and has no
// actions or marks of its own.
struct LenhCheDo {
    int id;
    BanVe banve;
    const char* menu;    // menu text, key after a tab
    const char* nhacnho; // prompt of text 1009; nullptr keeps the prompt
    std::array<CoCheDo, 7> co;
    const char* phim = nullptr;              // the key that sends the id, nullptr for none
    int hinh = 0;                            // image beside the menu item, 0 for none
    DanhDau danhdau = DanhDau::Khong;        // what the sheet marks while the mode is on
    CoCheDo chon = nullptr;                  // the pick flag its press sets
    CoCheDo chiso = nullptr;                 // the picked item, where the drag-all mode keeps one a kind
    ThaoTac<suachuot::ChuotTracDoc> td = {}; // profile modes
    ThaoTac<suachuot::ChuotBinhDo> bd = {};  // plan modes
};

// The 59 mode commands, profile first, each sheet's modes in the order a
// press, a move and a release act on them when several are on.
std::span<const LenhCheDo> bangLenhCheDo();
const LenhCheDo* timLenhCheDo(int id);

// Calls f with every row of sheet b whose own mode is on, in table order; the
// flag is read as the walk reaches the row.
template <class F>
void moiCheDoBat(const CheDoSua& s, BanVe b, F&& f) {
    for (const LenhCheDo& l : bangLenhCheDo())
        if (l.banve == b && l.co[0] && !l.co[1] && s.*l.co[0]) f(l);
}
// Pick flags of sheet b: cleared, or true when one is set.
void xoaChon(CheDoSua& s, BanVe b);
bool dangChon(const CheDoSua& s, BanVe b);

// Every mode off, click counts and bands forgotten; first points, picks, the
// pan and the pointer positions stay.
void xoatatcachedo(CheDoSua& s);
// Sets the flags of the command (after clearing every mode).
void batCheDo(CheDoSua& s, const LenhCheDo& l);
// True when every flag of the command is set (its menu check and button state).
bool dangBat(const CheDoSua& s, const LenhCheDo& l);

// Popups of the profile and the plan popup, in their menu order.
std::vector<lv::ui::MenuEntry> popupSuaTracDoc();
std::vector<lv::ui::MenuEntry> popupSuaBinhDo();
// The plan's "Đường Đồng &Mức" popup: the triangle and contour display
// switches and the triangle mode.
std::vector<lv::ui::MenuEntry> mucdongmucbinhdo();

// The mode buttons of the profile toolbar and of the plan toolbar, 0 a separator.
std::vector<int> nutSuaTracDoc();
std::vector<int> nutSuaBinhDo();
// The keys of the modes and the images beside their items.
void themPhimCheDo(lv::ui::AcceleratorTable& t);
void ganHinhCheDo(lv::ui::Menu& m);
// The function-key dispatchers of the profile and the plan and the plan's
// display switches, bound on the view.
BangLenh bangLenhSuaChuot();

} // namespace lumvira
