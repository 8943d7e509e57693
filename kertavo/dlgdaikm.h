#pragma once
// The fifteen kilometre-length entries of the project (dialog 140).
#include <array>

#include "ui/dialog.h"

namespace kertavo {

class dlgdaikm : public lv::ui::Dialog {
public:
    dlgdaikm();

    std::array<int, 15> sokm{};         // kilometre numbers, 0 to 5000
    std::array<float, 15> chieudaikm{}; // lengths, 0 to 5000 m

    int DoModal() { return doModal(); }

    static constexpr int kmIds[15] = {1095, 1099, 1103, 1107, 1111, 1114, 1116, 1118,
                                      1120, 1122, 1124, 1126, 1128, 1130, 1132};
    static constexpr int lengthIds[15] = {1098, 1101, 1105, 1109, 1113, 1115, 1117, 1119,
                                          1121, 1123, 1125, 1127, 1129, 1131, 1133};

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
    // The length box of row i (from 0): the form holds the length in single
    // precision.
    virtual void exchangeLength(lv::ui::DataExchange& dx, int i);
};

} // namespace kertavo
