#pragma once
// The NovaTDN import options: how the distances and the elevations of a
// NovaTDN file are to be read. Each pair of boxes behaves like two option
// buttons: exactly one of them is ticked, and a click never clears the box
// that was clicked.
#include "ui/dialog.h"

namespace kertavo {

class docfiledulieunova : public lv::ui::Dialog {
public:
    static constexpr int IDD = 19007;
    static constexpr int IDC_CHECK_KC_TINHTAITIM = 19056;
    static constexpr int IDC_CHECK_KC_LE = 19057;
    static constexpr int IDC_CHECK_CD_CAODO = 19058;
    static constexpr int IDC_CHECK_CD_CHENHCAO = 19059;

    docfiledulieunova();
    ~docfiledulieunova() override = default;

    int khoangcachtaitim = 1; // offsets are distances from the centre line
    int khoangcachle = 0;     // offsets are distances from the previous point
    int theocaodo = 1;        // elevations are ground elevations
    int theochenhcao = 0;     // elevations are height differences to the previous point

    void OnClickedCheckKcTinhtaitim();
    void OnClickedCheckKcLe();
    void OnClickedCheckCdCaodo();
    void OnClickedCheckCdChenhcao();

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    // Reads the boxes, sets the clicked member and clears its partner, shows them again.
    void chonCap(int& chon, int& boChon);
};

} // namespace kertavo
