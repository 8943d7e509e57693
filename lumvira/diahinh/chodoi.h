#pragma once
// The wait cursor and the library's wait box for the life of the object: the
// terrain commands compute on the window's thread behind them. The box is
// shown once and not refreshed; deleting it closes its window.
#include "dlgvuilongdoi.h"
#include "ui/prompt.h"

namespace lumvira {

class ChoDoi {
public:
    ChoDoi() { hop_.create(); }
    ChoDoi(const ChoDoi&) = delete;
    ChoDoi& operator=(const ChoDoi&) = delete;

private:
    lv::ui::WaitCursor con_;
    kertavo::dlgvuilongdoi hop_;
};

} // namespace lumvira
