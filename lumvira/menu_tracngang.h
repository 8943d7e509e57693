#pragma once
// The "Trắc Ngang" popup of the main menu: the items of every group of
// cross-section commands, one list per group.
#include "ui/menu.h"

lv::ui::MenuEntry popupTracNgang();
