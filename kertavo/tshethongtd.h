#pragma once
// Profile sheet settings (dialog 131): scales, origin, band rows, switches,
// margins and the font of the profile sheet.
#include <array>

#include "gdi/logfont.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class tshethongtd : public lv::ui::Dialog {
public:
    // The desktop's form (scales checked, paper margins, font button) or the
    // plug-in's (its control ids, the relative-chainage switch and the text
    // height in place of margins and font, no range checks).
    enum class BoTri { ChuongTrinh, PlugIn };

    explicit tshethongtd(BoTri botri = BoTri::ChuongTrinh);

    static constexpr int kSoHang = 18;

    float tylex = 0;                         // 1003, 0..100000
    float tyley = 0;                         // 1004, 0..100000
    float toadogocx = 0;                     // 1006
    float toadogocy = 0;                     // 1007
    int vehieucaodo = 1;                     // 1013
    int khoangcachvehieu = 0;                // 1012, -100..1000
    int chieucaothuocdung = 10;              // 1017, 0..101
    int sole = 0;                            // 1014, 0..6
    int veranhtrai = 1;                      // 19010
    int veranhphai = 1;                      // 19011
    int vecongdoc = 1;                       // 19012
    int chuaduoi = 0;                        // 1040
    int chuaphai = 0;                        // 1064
    int chuatrai = 0;                        // 1061
    int chuatren = 0;                        // 1033
    int tunhientaitimkhaosat = 0;            // 19016
    lv::LogFont phongchu{};                  // button 1052
    int maxghichu = 0;                       // 1049
    int rongghichu = 0;                      // 1050
    std::array<Str, kSoHang + 1> textghichu; // rows 1..18
    std::array<int, kSoHang + 1> caohang{};  // rows 1..18, 0..100 each
    lv::ui::Control* nutfont = nullptr;      // 1052
    // Plug-in form only.
    int lytrinhtuongdoi = 1; // 1049
    float caochu = 1.75f;    // 1050

    int DoModal() { return doModal(); }

    // Edits of band row r (1..18).
    static int textId(int r);
    static int heightId(int r);
    static int textIdPlugIn(int r);
    static int heightIdPlugIn(int r);

    static constexpr int kBitmapFont = 19029;

protected:
    const BoTri botri_;
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void OnButtonFont();
    void doDataExchangePlugIn(lv::ui::DataExchange& dx);
};

} // namespace kertavo
