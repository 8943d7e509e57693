#pragma once
// The table of a command group: one row a command, with its id, the object
// that handles it, the text of its menu item, the keys that send it and the
// image beside its item. A group's handler registration, menu items, keys and
// images are made from its rows, so each id is written once, in its group's
// header of ids.
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "ui/command.h"
#include "ui/frame.h"
#include "ui/keys.h"
#include "ui/menu.h"

class ClumviraApp;
class ClumviraDoc;
class ClumviraView;

namespace lumvira {

struct DongLenh {
    int id = 0;
    // The handler, on the one object that answers the command; none when the
    // command is answered elsewhere (the framework, a range or a mode table).
    void (ClumviraDoc::*taiLieu)() = nullptr;
    void (ClumviraView::*khung)() = nullptr;
    void (ClumviraApp::*ungDung)() = nullptr;
    // The menu text, mnemonic and the key shown after a tab; nullptr for a
    // command with no menu item of its own.
    const char* chu = nullptr;
    // The keys that send the id, in the order they are added.
    std::array<const char*, 3> phim{};
    // The image beside the menu item, 0 for none.
    int hinh = 0;
    // The command's string: its status-bar prompt, then after "\n" the
    // tooltip of its button where that differs; nullptr leaves both to the
    // menu label.
    const char* nhac = nullptr;
};

using BangLenh = std::span<const DongLenh>;

// The row of the id; nullptr when the table has none.
const DongLenh* timDong(BangLenh bang, int id);

// Registers every handler the rows give for this kind of object.
void dangKyLenh(BangLenh bang, ClumviraDoc& d);
void dangKyLenh(BangLenh bang, ClumviraView& v);
void dangKyLenh(BangLenh bang, ClumviraApp& a);

// The menu item of the id with the row's text.
lv::ui::MenuEntry mucLenh(BangLenh bang, int id);
// Items in the order of the ids, 0 giving a separator.
std::vector<lv::ui::MenuEntry> mucLenh(BangLenh bang, std::initializer_list<int> ids);

// Adds the keys of every row.
void themPhim(BangLenh bang, lv::ui::AcceleratorTable& t);
// Puts each row's image beside the first item of its id in the menu.
void ganHinh(BangLenh bang, lv::ui::Menu& m);
// Gives the frame the string of every row that has one.
void ganNhac(BangLenh bang, lv::ui::Frame& f);

} // namespace lumvira
