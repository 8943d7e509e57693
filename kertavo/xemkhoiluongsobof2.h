#pragma once
// A large text box with a title set by the caller (dialog 19006): reports to
// read or copy, and tables pasted in by the user.
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class xemkhoiluongsobof2 : public lv::ui::Dialog {
public:
    xemkhoiluongsobof2();

    Str tieude;  // window title
    Str noidung; // text of edit 19055

    int DoModal() { return doModal(); }

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
