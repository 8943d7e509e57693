#pragma once
// The quick table of up to nine horizontal curves (form 134): chainage,
// radius, deflection angle and transition length of each row, as texts.
#include <array>

#include "ui/dialog.h"

namespace kertavo {

class dlgnhapduongcongnamtd : public lv::ui::Dialog {
public:
    dlgnhapduongcongnamtd();

    // Rows 1..9; entry 0 is not used.
    std::array<lv::Str, 10> lytrinh;
    std::array<lv::Str, 10> bankinh;
    std::array<lv::Str, 10> gocduongcong;
    std::array<lv::Str, 10> lchuyentiep;

    int DoModal() { return doModal(); }

    // Edit of row r (1..9), column c (0 chainage, 1 radius, 2 angle, 3 transition).
    static int editId(int r, int c) {
        if (r == 1) return c == 0 ? 1059 : 1023 + c;
        return 1027 + 4 * (r - 2) + c;
    }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
