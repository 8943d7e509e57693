#pragma once
// The natural-line table of the profile (form 132): rows of chainage,
// elevation and station name, typed or pasted.
#include "ui/dialog.h"

namespace kertavo {

class bangtunhientd : public lv::ui::Dialog {
public:
    bangtunhientd();

    lv::Str bangtunhien; // edit 1019, rows end with CR LF

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override { dx.text(1019, bangtunhien); }
};

} // namespace kertavo
