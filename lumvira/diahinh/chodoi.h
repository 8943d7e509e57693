#pragma once
// The wait cursor and the library's wait box for the life of the object: the
// terrain commands compute on the window's thread behind them.
#include "ui/prompt.h"

namespace lumvira {

class ChoDoi {
public:
    ChoDoi() = default;
    ChoDoi(const ChoDoi&) = delete;
    ChoDoi& operator=(const ChoDoi&) = delete;

private:
    lv::ui::WaitCursor con_;
};

} // namespace lumvira
