#pragma once
// The table of the cross-section commands and their items in the main menu.
#include <vector>

#include "banglenh.h"
#include "lenhtracngang/malenh.h"
#include "ui/menu.h"

namespace lumvira::lenhtracngang {

// One row a command: handler, menu text, keys, image.
BangLenh bangLenh();
// Items of the cross-section commands in the "Trắc Ngang" popup.
std::vector<lv::ui::MenuEntry> mucMenuTracNgang();

} // namespace lumvira::lenhtracngang
