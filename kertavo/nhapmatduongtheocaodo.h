#pragma once
// Design of the pavement by elevations: the dialog that shows the pavement
// rows in elevation form. The conversions and the grid rules (`luoi`) are
// the core's (MatDuongCaoDo).
#include "text/str.h"
#include "tracngang/matduongcaodo.h"
#include "tracngang/quytacluoi.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::tracngang::QuyTacLuoi;

using lv::Str;

class nhapmatduongtheocaodo : public lv::ui::Dialog, public lv::tracngang::MatDuongCaoDo {
public:
    nhapmatduongtheocaodo();

    Str caodothietke;  // design elevation at the centre line (edit 1072)
    Str chuoicaodo;    // pavement rows in elevation form (grid 1074)
    Str chuoimatduong; // pavement rows in slope form; rewritten when the window closes

    int DoModal() { return doModal(); }

    void OnKillfocusMatduong();

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void onDestroy() override;
};

} // namespace kertavo
