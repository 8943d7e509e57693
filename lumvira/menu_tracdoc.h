#pragma once
// The "Trắc Dọc" and "Bình Đồ" popups of the main menu: the items of every
// group of profile and plan commands, one list per group.
#include "ui/menu.h"

lv::ui::MenuEntry popupTracDoc();
lv::ui::MenuEntry popupBinhDo();
