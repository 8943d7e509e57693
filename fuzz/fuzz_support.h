#pragma once
// Shared by the fuzz targets: message boxes and file dialogs answer at once and
// keep nothing, so a million inputs run in constant memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/str.h"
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

// The lines of a text file as lv::TextFileReader gives them: one unit per
// byte, each line without its LF or CR LF, the last one even without an end.
inline std::vector<lv::Str> lines(const uint8_t* data, size_t size) {
    std::vector<lv::Str> out;
    std::u16string line;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            if (!line.empty() && line.back() == u'\r') line.pop_back();
            out.emplace_back(std::move(line));
            line.clear();
        } else {
            line += static_cast<char16_t>(data[i]);
        }
    }
    if (!line.empty()) out.emplace_back(std::move(line));
    return out;
}

} // namespace lvfuzz
