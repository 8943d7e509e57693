/*
 * Turns the rows of a command table into handlers, menu items, keys, prompts and images. The
 * functions that register or attach something walk the whole table and skip rows whose field for
 * that purpose is empty, while the menu functions find a row by id through timDong.
 */
#include "banglenh.h"

#include "lumvira.h"
#include "lumviradoc.h"
#include "lumviraview.h"

using lv::Str;

namespace lumvira {

const DongLenh* timDong(BangLenh bang, int id) {
    for (const DongLenh& d : bang)
        if (d.id == id) return &d;
    return nullptr;
}

void dangKyLenh(BangLenh bang, ClumviraDoc& d) {
    // The handler pointer is copied into the lambda but the document is held by reference, so it
    // must live as long as the registration.
    for (const DongLenh& r : bang)
        if (r.taiLieu) d.onCommand(r.id, [&d, f = r.taiLieu] { (d.*f)(); });
}

void dangKyLenh(BangLenh bang, ClumviraView& v) {
    for (const DongLenh& r : bang)
        if (r.khung) v.onCommand(r.id, [&v, f = r.khung] { (v.*f)(); });
}

void dangKyLenh(BangLenh bang, ClumviraApp& a) {
    for (const DongLenh& r : bang)
        if (r.ungDung) a.onCommand(r.id, [&a, f = r.ungDung] { (a.*f)(); });
}

lv::ui::MenuEntry mucLenh(BangLenh bang, int id) {
    const DongLenh* r = timDong(bang, id);
    // An id without a row, or a row without text, still gives an item, with an empty label.
    return lv::ui::menuItem(id, r && r->chu ? Str(r->chu) : Str());
}

std::vector<lv::ui::MenuEntry> mucLenh(BangLenh bang, std::initializer_list<int> ids) {
    std::vector<lv::ui::MenuEntry> muc;
    for (int id : ids) muc.push_back(id == 0 ? lv::ui::menuSeparator() : mucLenh(bang, id));
    return muc;
}

void themPhim(BangLenh bang, lv::ui::AcceleratorTable& t) {
    for (const DongLenh& r : bang)
        for (const char* p : r.phim)
            if (p) t.add(Str(p), r.id);
}

void ganNhac(BangLenh bang, lv::ui::Frame& f) {
    for (const DongLenh& r : bang)
        if (r.nhac) f.setCommandString(r.id, Str(r.nhac));
}

void ganHinh(BangLenh bang, lv::ui::Menu& m) {
    for (const DongLenh& r : bang)
        if (r.hinh != 0)
            if (lv::ui::MenuItem* it = m.findById(r.id)) it->bitmap = r.hinh;
}

} // namespace lumvira
