#pragma once
// A structure, water-level, km-post or benchmark marker of the profile (dialog 171).
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class vitricongtrinhtd : public lv::ui::Dialog {
public:
    vitricongtrinhtd();

    Str chuduoi;      // 1069
    Str chutren;      // 1067
    Str lytrinh;      // 1060
    float toadoy = 0; // 1028
    // Each kind button is exchanged on its own: 1 when it is the chosen one.
    int congtrinh = 1;    // 1063
    int caodomatnuoc = 0; // 1065
    int cockm = 0;        // 1066
    int moccaodo = 0;     // 1064

    int DoModal() { return doModal(); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
