#pragma once
// Shared by the fuzz targets: message boxes and file dialogs answer at once and
// keep nothing, so a million inputs run in constant memory.
#include <cstddef>
#include <cstdint>

#include "ui/prompt.h"

namespace lvfuzz {

class QuietBackend : public lv::ui::Backend {
public:
    int messageBox(const lv::ui::MessageRequest&) override { return lv::ui::IdOk; }
    bool fileDialog(const lv::ui::FileDialogRequest&, lv::Str&) override { return false; }
};

// Installed once for the whole run.
inline void quietPrompts() {
    static QuietBackend quiet;
    static lv::ui::BackendScope scope(quiet);
}

} // namespace lvfuzz
