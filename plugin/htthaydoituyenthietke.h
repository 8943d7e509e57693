#pragma once
// The route manager: dialog 102, in which the designer chooses which of the
// drawing's eight routes is current, and the operations that read, create and
// write back the current route's two stored records.
#include "text/str.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

class htthaydoituyenthietke : public lv::ui::Dialog {
public:
    static constexpr int IDD = 102;
    static constexpr int IDC_COMBO_TUYEN = 100;
    static constexpr int IDC_LOINHAC = 124;

    htthaydoituyenthietke();

    // The route choice. True when the designer confirmed a route: it is then
    // current, its layers exist and its records are loaded (or created). False
    // after Cancel (nothing but the layer locks has changed) or when napTuyen
    // could not read the chosen route's records.
    bool thaydoituyenthietke();
    // Makes route tuyen current without a dialog: layers, text style, then its
    // records read from the drawing or created from the records in memory.
    // False when a stored record of the route cannot be read (loiDoc says
    // why): the records in memory are then no route's own, so nothing is
    // written back from them and the next command asks for a route again.
    bool napTuyen(int tuyen);
    // Unlocks every layer of the working drawing.
    void mokhoatatcacacplyer();

    // What reading the current route's stored records found: no route
    // dictionary, the records read into the records in memory, or a record of
    // the class that the host keeps unread (made by a newer version, read
    // while the plug-in was not loaded, or damaged).
    enum class KetQuaDoc { KhongCo, DaDoc, PhienBanMoi, ChuaNap, Hong };
    KetQuaDoc docMyObjects();
    KetQuaDoc docMyObjects2();
    // Add a stored record filled from the records in memory.
    void taomoiMyObjects();
    void taomoiMyObjects2();
    // Write the records in memory into every stored record of the route; false
    // when the drawing has no route dictionary for them.
    bool ghiMyObjects();
    bool ghiMyObjects2();
    // Writes where the sheets were drawn last (CData::khungtracngang) alone
    // into the route's stored settings record, for a command that writes no
    // other record back; false as ghiMyObjects2.
    bool ghiKhungTracNgangVaoBanGhi();

    // Route keys of the named-objects dictionary; empty outside 1..8.
    static lv::Str khoaTram(int tuyen);
    static lv::Str khoaThongSo(int tuyen);
    // The settings record never stores a longer band line than this.
    static constexpr int kMaxGhiChuToiDa = 32767;

    lv::ui::Control* combotuyenduonghienhanh = nullptr;
    lv::Str loinhacchontuyen;
    // Why the last napTuyen could not read the route's records; empty when it could.
    lv::Str loiDoc;
    int tuyenduonghienhanh = 1;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    void OnSelendokComboTuyenduonghienhanh();
};
