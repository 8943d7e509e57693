#pragma once
// Batch design (dialog 159): one set of design values and a range of
// sections chosen in two lists; the batch command writes the values into
// every section of the range after OK.
#include <vector>

#include "sectionrange.h"
#include "text/str.h"
#include "quytacluoi.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::Str;

class dlgthamsohieuchinh : public lv::ui::Dialog {
public:
    dlgthamsohieuchinh();

    // The grid rules its boxes are tidied by.
    QuyTacLuoi luoi;

    int tumatcat = 0;         // first section of the range, 1-based
    // On entry the number of listed sections; after OK the last of the range.
    int denmatcat = 0;
    int laysolieuranh = 0;    // take the two ditch switches
    int laytatcasolieu = 0;   // take every field, empty ones too
    Str mucsosanh;
    Str caodothietke;
    Str lechtam;
    Str chuoimatduong;
    Str rongletrai;
    Str docletrai;
    Str ronglephai;
    Str doclephai;
    Str mnentrai;
    Str mnenphai;
    // Texts of sections 1..1250 (entry 0 unused).
    std::vector<Str> lytrinhkm;
    std::vector<Str> lytrinhm;
    std::vector<Str> tenmatcat;
    Str rongthemphai;
    Str rongthemtrai;
    Str chuoivlmr;
    Str chuoivlmd;
    Str danhcap_doc;
    Str danhcap_rong;
    Str giacole_rongtrai;
    Str giacole_rongphai;
    Str giacole_daytrai;
    Str giacole_dayphai;
    Str vethuuco_beday;
    Str vethuuco_themtrai;
    Str vethuuco_themphai;
    int thietkeranhtrai = 0;
    int thietkeranhphai = 0;
    Str ranhphai_rongday;
    Str ranhtrai_rongday;
    Str ranhphai_caododay;
    Str ranhtrai_caododay;
    Str ranhphai_doctrai;
    Str ranhtrai_docphai;
    Str ranhphai_docphai;
    Str ranhtrai_doctrai;
    float dayboviatrai = 0.0f;
    float dayboviaphai = 0.0f;
    lv::ui::Control* comboden = nullptr;  // 19058
    lv::ui::Control* combotu = nullptr;   // 19057
    int thietkedaokhuon = 0;
    Str daokhuon_taluytrai;
    Str daokhuon_taluyphai;
    Str daokhuon_rongdaytrai;
    Str daokhuon_rongdayphai;
    double daokhuon_caododay = 0.0;
    int laysolieudaokhuon = 0;  // take the trough switch

    int DoModal() { return doModal(); }

    void OnOpenKetcaumat();
    void OnSaveKetcaumat();
    void OnKillfocusMatduong();
    void OnKillfocusVlmd();
    void OnKillfocusVlmr();
    void OnKillfocusGiacoledaytraitn();
    void OnKillfocusGiacoledayphaitn();
    void OnSelendokComboDen();
    void OnSelendokComboTu();

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    // Normalises the five grids, also after Cancel.
    void onDestroy() override;
};

} // namespace kertavo
