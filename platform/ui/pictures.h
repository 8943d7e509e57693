#pragma once
// The pictures of image resources, found by number as a dialog's image button
// (cs::Image) names them. A library adds its pictures when it loads; a backend
// that shows pictures looks them up here, one that does not keeps the caption.
#include <optional>

#include "gdi/types.h"
#include "text/str.h"

namespace lv::ui {

// Words in the ink colour, centred on a width by height pixel sheet of paper;
// '\n' starts a new line.
struct Picture {
    int width = 0;
    int height = 0;
    Str words;
    gdi::Color ink = gdi::colors::black;
    gdi::Color paper = gdi::colors::white;
};

// A later picture under the same number replaces the earlier one.
void addPicture(int id, Picture picture);
std::optional<Picture> findPicture(int id);

} // namespace lv::ui
