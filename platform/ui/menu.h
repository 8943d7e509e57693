#pragma once
// Menus built from tables: popups, command items whose text carries a
// mnemonic ("&File") and, after a tab, the key name ("&New\tCtrl+N"),
// separators, and command items directly on the menu bar. Items are reached
// by command id (searching popups too) or by position within one menu.
#include <initializer_list>
#include <memory>
#include <vector>

#include "text/str.h"

namespace lv::ui {

class Menu;

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    int id = 0; // command id; 0 for separators and popups
    Str text;
    bool enabled = true;
    bool checked = false;
    int bitmap = 0;              // image resource shown beside the item, 0 for none
    std::unique_ptr<Menu> popup; // Kind::Popup only

    bool isSeparator() const { return kind == Kind::Separator; }
    bool isPopup() const { return kind == Kind::Popup; }
};

// One row of a menu table.
struct MenuEntry {
    MenuItem::Kind kind = MenuItem::Kind::Command;
    int id = 0;
    Str text;
    std::vector<MenuEntry> children;
};

inline MenuEntry menuItem(int id, const Str& text) { return {MenuItem::Kind::Command, id, text, {}}; }
inline MenuEntry menuSeparator() { return {MenuItem::Kind::Separator, 0, {}, {}}; }
inline MenuEntry menuPopup(const Str& text, std::vector<MenuEntry> children) {
    return {MenuItem::Kind::Popup, 0, text, std::move(children)};
}

class Menu {
public:
    Menu() = default;
    explicit Menu(const std::vector<MenuEntry>& table);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    Menu(Menu&&) = default;
    Menu& operator=(Menu&&) = default;

    void append(const MenuEntry& entry);
    void insert(int position, const MenuEntry& entry);
    bool removeAt(int position);
    void clear() { items_.clear(); }

    int count() const { return static_cast<int>(items_.size()); }
    // nullptr when the position is outside the menu.
    MenuItem* at(int position);
    const MenuItem* at(int position) const;
    Menu* subMenu(int position);
    // First command item with the id, searching popups depth first.
    MenuItem* findById(int id);
    const MenuItem* findById(int id) const;
    // Position of the command item with the id in this menu only; -1 if absent.
    int positionOf(int id) const;

    // Item changes by id (anywhere below) or by position (this menu). False
    // when there is no such item.
    bool enableById(int id, bool enabled);
    bool enableByPosition(int position, bool enabled);
    bool checkById(int id, bool checked);
    bool setTextById(int id, const Str& text);
    // Turns the item at the position into a command item with this id and
    // text (a popup there loses its popup); id 0 gives an item no command reaches.
    bool modifyByPosition(int position, int id, const Str& text);

    // Calls f(item) for every item, popups first-to-last, depth first.
    template <class F>
    void forEach(F&& f) {
        for (auto& it : items_) {
            f(it);
            if (it.popup) it.popup->forEach(f);
        }
    }

private:
    std::vector<MenuItem> items_;
};

// The item text without mnemonic marks and without the key part after a tab.
Str menuLabel(const Str& text);
// The key part after the tab, empty when there is none.
Str menuKeyText(const Str& text);

} // namespace lv::ui
