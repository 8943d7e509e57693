#pragma once
// The cross-section form: the members of one cross-section record, the
// pavement-structure file and the cut/fill fills. Its grid parsers, number
// texts and plane geometry are the core's (LuoiMatCat), here speaking through
// message boxes.
#include <cstdint>
#include <vector>

#include "dlgnhaptheocdmia.h"
#include "giatricong.h"
#include "text/str.h"
#include "tomau.h"
#include "tracngang/luoimatcat.h"
#include "tracngang/quytacluoi.h"

namespace lv {
class Archive;
class TextFileWriter;
namespace gdi {
class DC;
}
namespace ui {
class DataExchange;
}
} // namespace lv

namespace kertavo {

using lv::Str;
using lv::tracngang::QuyTacLuoi;

class FormWindow;

// What one deliverable's form does otherwise than the desktop program's.
struct KieuF3F4 {
    QuyTacLuoi luoi;
    const char* tieude = "THÔNG SỐ TRONG MẶT CẮT NGANG ĐƯỜNG";
    // The trough's bottom elevation: the last of the five trough boxes
    // (1117), or the first (1113) with the four others after it.
    bool caoDoKhuonTruoc = false;
    // The field-book form its field-book button opens.
    KieuSoTracNgang soTracNgang;
    // The plug-in's page: 479 by 292 units, the pavement details and the
    // ditches each in a group of their own.
    bool trangTrinhCam = false;

    static KieuF3F4 chuongTrinh() { return {}; }
    static KieuF3F4 trinhCam() {
        return {QuyTacLuoi::trinhCam(), "THONG SO MAT CAT NGANG", true, KieuSoTracNgang::trinhCam(), true};
    }
};

// The transverse culvert's values (GiaTriCong) are edited through the culvert
// form the form opens.
class f3f4dlg : public lv::tracngang::LuoiMatCat, public GiaTriCong {
public:
    explicit f3f4dlg(KieuF3F4 kieu = KieuF3F4::chuongTrinh());
    virtual ~f3f4dlg() = default;

    // ---- members exchanged with the form's controls ----
    Str tenmatcat;
    Str lytrinhkm;
    Str lytrinhm;
    int daucau = 0;
    Str mucsosanh;
    Str chuoitunhien;
    Str caodothietke;
    Str lechtam;
    Str chuoimatduong;
    Str rongletrai;
    Str docletrai;
    Str ronglephai;
    Str doclephai;
    Str mnentrai;
    Str mnenphai;
    Str ranhphai_rongday;
    Str rongthemphai;
    Str rongthemtrai;
    Str ranhphai_caododay;
    Str ranhtrai_caododay;
    Str danhcap_rong;
    Str danhcap_doc;
    Str ranhphai_doctrai;
    Str ranhtrai_docphai;
    Str ranhphai_docphai;
    Str ranhtrai_doctrai;
    Str giacole_dayphai;
    Str giacole_daytrai;
    Str giacole_rongphai;
    Str giacole_rongtrai;
    Str vethuuco_themphai;
    Str vethuuco_themtrai;
    Str vethuuco_beday;
    int thietkeranhphai = 0;
    int thietkeranhtrai = 0;
    float bankinh = 0.0f;
    Str idocphai;
    Str idoctrai;
    Str morong;
    Str chuoivlmd;
    Str chuoivlmr;
    Str ranhtrai_rongday;
    int thuocduongcong = 0;
    int retrai = 0;
    int rephai = 1;
    Str gocchuyenhuong;
    float lnoisieucao = 0.0f;
    float lchuyentiep = 0.0f;
    Str sieucao;
    float dayboviatrai = 0.0f;
    float dayboviaphai = 0.0f;
    int thietkedaokhuon = 0;
    Str daokhuon_taluytrai;
    Str daokhuon_taluyphai;
    Str daokhuon_rongdaytrai;
    Str daokhuon_rongdayphai;
    double daokhuon_caododay = 0.0;

    // ---- the form (dialog 130) ----
    // Shows the form: IdOk or IdCancel. The caller reads the members after OK.
    int DoModal();
    void DoDataExchange(lv::ui::DataExchange& dx);
    // Handlers of the form's controls. Shown or not, each reads the controls
    // (when there are any), works on the members and writes them back.
    void OnClickedButtonNangcaodo();       // 1007: raise the natural ground
    void OnClickedButtonNanghacdtheotim(); // 1008: raise it to a centre elevation
    void OnClickedButtonDichDtn();         // 1014: shift it sideways
    void OnClickedNhaptheocdmia();         // 1010: field book
    void OnClickedNhaptheocaodo();         // 1055: pavement by elevations
    void OnClickedCoNhaptscongngang();     // 1086: transverse culvert
    void OnKillfocusTunhien();             // 1070
    void OnKillfocusMatduong();            // 1074
    void OnKillfocusLytrinhm();            // 1065
    void OnKillfocusVlmrtn();              // 1106
    void OnKillfocusVlmdtn();              // 1108
    void OnKillfocusGiacoledaytraitn();    // 1088
    void OnKillfocusGiacoledayphaitn();    // 1090
    void OnClickedCheckTnDcRetrai();       // 19050
    void OnClickedCheckTnDcRephai();       // 19051

    // ---- pavement-structure file (.mat) ----
    void OnClickedSaveKetcaumat();
    void OnClickedOpenKetcaumat();
    // The 29 texts of the file, in file order; stores or loads them.
    void exchangeKetcaumat(lv::Archive& ar);
    // The names last confirmed in the Save and Open dialogs, shared by every
    // form object for the life of the process; both start as "tn.mat".
    static Str& tenfileluuketcaumat();
    static Str& tenfilemoketcaumat();

    // ---- cut and fill fills (tomau.h) ----
    void tomaupolygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                      int manhinh, int pdf) const {
        kertavo::tomaupolygon(dc, x1, x2, a1, a2, b1, b2, kieu, manhinh, pdf);
    }
    void tomau_dap_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                           int manhinh, int pdf) const {
        kertavo::tomau_dap_polygon(dc, x1, x2, a1, a2, b1, b2, kieu, manhinh, pdf);
    }
    void tomau_dao_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                           int manhinh, int pdf) const {
        kertavo::tomau_dao_polygon(dc, x1, x2, a1, a2, b1, b2, kieu, manhinh, pdf);
    }

    const KieuF3F4& kieu() const { return kieu_; }

protected:
    // Exchange between the members and the form's controls. Without a shown
    // form there are no controls: reading succeeds and writing does nothing.
    virtual bool readControls();
    virtual void writeControls();
    // The read of a box's normalisation when it loses the focus: a refused
    // value shows nothing there (OK will) and the handler then leaves every
    // box as typed.
    bool readControlsQuietly();

private:
    KieuF3F4 kieu_;
    // The open window during DoModal, else null.
    FormWindow* window_ = nullptr;
    // The natural-ground grid as it stands in the window (the member when
    // the form is not shown).
    Str tunhienText() const;
    void setTunhienText(const Str& text);
};

} // namespace kertavo
