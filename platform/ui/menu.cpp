/*
 * Turns rows of a menu table into a tree of items and edits that tree. A popup row builds a nested
 * menu from its children, so a single constructor call makes all levels. Changes by id search the
 * popups too, while changes by position stay within one menu and, insertion apart, refuse a
 * position outside it. Two helpers split an item's text at the tab into its label and its key
 * name.
 */
#include "ui/menu.h"

namespace lv::ui {
namespace {

MenuItem makeItem(const MenuEntry& e) {
    MenuItem it;
    it.kind = e.kind;
    // Only a command keeps its id: a popup row with id 5 becomes an item with id 0.
    it.id = e.kind == MenuItem::Kind::Command ? e.id : 0;
    it.text = e.text;
    // The constructor appends each child row, which comes back here for nested popups until a row
    // has no children.
    if (e.kind == MenuItem::Kind::Popup) it.popup = std::make_unique<Menu>(e.children);
    return it;
}

} // namespace

Menu::Menu(const std::vector<MenuEntry>& table) {
    for (const auto& e : table) append(e);
}

void Menu::append(const MenuEntry& entry) { items_.push_back(makeItem(entry)); }

void Menu::insert(int position, const MenuEntry& entry) {
    // Any position outside the menu means the end: with three items, -1 and 7 both become 3.
    if (position < 0 || position > count()) position = count();
    items_.insert(items_.begin() + position, makeItem(entry));
}

bool Menu::removeAt(int position) {
    if (position < 0 || position >= count()) return false;
    items_.erase(items_.begin() + position);
    return true;
}

MenuItem* Menu::at(int position) {
    // The pointer goes into the vector, so do not keep it across an append, insert or removal.
    return (position >= 0 && position < count()) ? &items_[static_cast<size_t>(position)] : nullptr;
}

const MenuItem* Menu::at(int position) const {
    return (position >= 0 && position < count()) ? &items_[static_cast<size_t>(position)] : nullptr;
}

Menu* Menu::subMenu(int position) {
    MenuItem* it = at(position);
    return it ? it->popup.get() : nullptr;
}

MenuItem* Menu::findById(int id) {
    for (auto& it : items_) {
        // The kind is tested as well because separators and popups have id 0, which a search for 0
        // must not return.
        if (it.kind == MenuItem::Kind::Command && it.id == id) return &it;
        if (it.popup) {
            if (MenuItem* found = it.popup->findById(id)) return found;
        }
    }
    return nullptr;
}

const MenuItem* Menu::findById(int id) const { return const_cast<Menu*>(this)->findById(id); }

int Menu::positionOf(int id) const {
    for (int i = 0; i < count(); ++i) {
        const MenuItem& it = items_[static_cast<size_t>(i)];
        if (it.kind == MenuItem::Kind::Command && it.id == id) return i;
    }
    return -1;
}

bool Menu::enableById(int id, bool enabled) {
    MenuItem* it = findById(id);
    if (!it) return false;
    it->enabled = enabled;
    return true;
}

bool Menu::enableByPosition(int position, bool enabled) {
    MenuItem* it = at(position);
    if (!it) return false;
    it->enabled = enabled;
    return true;
}

bool Menu::checkById(int id, bool checked) {
    MenuItem* it = findById(id);
    if (!it) return false;
    it->checked = checked;
    return true;
}

bool Menu::setTextById(int id, const Str& text) {
    MenuItem* it = findById(id);
    if (!it) return false;
    it->text = text;
    return true;
}

bool Menu::modifyByPosition(int position, int id, const Str& text) {
    MenuItem* it = at(position);
    if (!it) return false;
    it->kind = MenuItem::Kind::Command;
    // Destroys the whole nested menu, so pointers from subMenu() or findById() into it end here.
    it->popup.reset();
    it->id = id;
    it->text = text;
    return true;
}

Str menuLabel(const Str& text) {
    Str out;
    const int tab = text.find(u'\t');
    const int end = tab < 0 ? text.length() : tab;
    for (int i = 0; i < end; ++i) {
        const char16_t c = text.at(i);
        if (c == u'&') {
            // A doubled mark stands for a real ampersand, a single one is dropped: "Save && E&xit"
            // gives "Save & Exit".
            if (text.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += c;
    }
    return out;
}

Str menuKeyText(const Str& text) {
    const int tab = text.find(u'\t');
    return tab < 0 ? Str() : text.mid(tab + 1);
}

} // namespace lv::ui
