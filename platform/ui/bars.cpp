/*
 * Finds dialog bar texts and status panes by id with linear scans in which the first match wins.
 */
#include "ui/bars.h"

namespace lv::ui {

// A text stored by setText takes precedence over the template's caption, which stays unchanged in
// the layout.
Str DialogBar::text(int controlId) const {
    for (const auto& [id, t] : texts) {
        if (id == controlId) return t;
    }
    for (const auto& c : layout.controls) {
        if (c.id == controlId) return c.caption;
    }
    return {};
}

void DialogBar::setText(int controlId, const Str& text) {
    for (auto& [id, t] : texts) {
        if (id == controlId) {
            t = text;
            return;
        }
    }
    texts.emplace_back(controlId, text);
}

StatusPane* StatusBar::pane(int id) {
    for (auto& p : panes) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const StatusPane* StatusBar::pane(int id) const { return const_cast<StatusBar*>(this)->pane(id); }

} // namespace lv::ui
