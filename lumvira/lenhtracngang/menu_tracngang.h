#pragma once
// Menu items and keys of the cross-section commands, for the main frame.
#include <vector>

#include "ui/keys.h"
#include "ui/menu.h"

namespace lumvira::lenhtracngang {

// Items of the cross-section commands in the "Trắc Ngang" popup.
std::vector<lv::ui::MenuEntry> mucMenuTracNgang();
// Adds the keys of the cross-section commands and of the function-key
// dispatchers they are reached through.
void themPhimTracNgang(lv::ui::AcceleratorTable& t);

} // namespace lumvira::lenhtracngang
