#pragma once
// The bars of a frame: toolbars (command buttons from an id list, 0 for a
// separator), the dialog bar (a strip of controls from a dialog template whose
// buttons send commands) and the status bar (a message pane and panes by id).
#include <vector>

#include "gdi/logfont.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace lv::ui {

struct ToolBar {
    int id = 0;               // resource id: 128, 328, 401...
    std::vector<int> buttons; // command ids, 0 for a separator
    bool visible = true;
    Str title;
};

struct DialogBar {
    int id = 0;
    DialogTemplate layout; // buttons send their id as a command
    Str title;
    bool visible = true;
    // Current texts of the controls, by id.
    Str text(int controlId) const;
    void setText(int controlId, const Str& text);

    std::vector<std::pair<int, Str>> texts;
};

struct StatusPane {
    int id = 0;   // 0: the message pane
    Str sizeText; // text whose width sizes the pane
    Str text;
};

struct StatusBar {
    std::vector<StatusPane> panes;
    Str idleText; // shown in the message pane when nothing else is
    LogFont font;
    StatusPane* pane(int id);
    const StatusPane* pane(int id) const;
};

} // namespace lv::ui
