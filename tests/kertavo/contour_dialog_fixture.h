#pragma once
// What the tests of the contour dialog share for both programs' forms: the
// radio buttons checked, and one run that types a longest side and presses OK.
#include <vector>

#include "dlgveduongdongmuc.h"
#include "headless.h"

namespace lvtest {

class ContourDialogTest : public Headless {
protected:
    // The buttons checked, as indices 0..5 of radioIds.
    static std::vector<int> marked(lv::ui::DialogDriver& dr) {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (dr.checked(kertavo::dlgveduongdongmuc::radioIds[i])) out.push_back(i);
        return out;
    }

    struct Run {
        int result;  // what DoModal returned
        bool stayed; // OK left the dialog open (it was cancelled then)
    };
    // Types `typed` into the longest-side box and presses OK.
    Run typeLongestSide(kertavo::dlgveduongdongmuc& d, const char* typed) {
        bool stayed = false;
        ui.answerDialog(
            [&](lv::ui::DialogDriver& dr) {
                dr.type(19020, lv::Str(typed));
                dr.ok();
                stayed = !dr.ended();
                if (stayed) dr.cancel();
            },
            175);
        const int result = d.DoModal();
        return {result, stayed};
    }
};

} // namespace lvtest
