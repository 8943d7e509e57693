#pragma once
// The program's about box: the desktop's help commands and the plug-in's
// information commands show it.
#include "ui/dialog.h"

class hopthongtin : public lv::ui::Dialog {
public:
    hopthongtin();
};
