#pragma once
// The cross-section form: the members of one cross-section record, and the
// grid parsers, number texts, plane geometry, pavement-structure file and
// cut/fill fills that the rest of the program calls on an object of it that
// is never shown.
#include <cstdint>
#include <vector>

#include "dlgnhaptheocdmia.h"
#include "quytacluoi.h"
#include "text/str.h"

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

class f3f4dlg {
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
    int thietkecongngang = 0;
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

    // ---- transverse culvert, edited through its own form ----
    float caododinhtuongdauphai = 0.0f;
    float caododinhtuongdautrai = 0.0f;
    float ongconglechtim = 0.0f;
    float dodoccong = 0.0f;
    float khoangcachtimdenmiengcong = 0.0f;
    int tongsodotcong = 0;
    float chieucaotuongcanh = 0.3f;
    float dodoctuongcanh = 1.5f;
    float berongdetuongdau = 0.5f;
    float berongdinhtuongdau = 0.25f;
    float chieucaodetuongdau = 0.7f;
    float chieucaodinhtuongdau = 0.3f;
    float bedaybetonglot = 0.1f;
    float bedaydecong = 0.25f;
    float bedaythanhcong = 0.1f;
    float duongkinhongcong = 1.0f;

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

    // ---- cross-section text grids (natural ground) ----
    Str xulychuoitunhien(Str chuoi) const;
    Str sapxepchuoinho_lon(Str chuoi) const;
    int chentimduong(Str chuoi, Str& ketqua) const;
    Str dichtimchuoi(Str chuoi, float d) const;
    Str nangcaodochuoi(Str chuoi, float dz) const;
    int tinhcaodotrenchuoiTN(float x, Str chuoi, Str& z) const;
    void laycaodotimduong(Str chuoi, float& z) const;

    // ---- pavement, layer and strengthening grids ----
    Str xulychuoimatduong(Str chuoi) const;
    // The plug-in's pavement codes (QuyTacLuoi::maMatDuongTrinhCam).
    Str xulychuoimatduongTrinhCam(Str chuoi) const;
    Str xulychuoivlmrvlmd(Str chuoi) const;
    Str xulychuoigiacole(Str chuoi) const;

    // ---- number texts ----
    Str doichuoi(int sole, float v) const;
    Str doichuoibo0(float v) const;
    Str doichuoibo0(int sole, float v) const;
    Str doichuoibo0(int sole, Str v) const;

    // ---- plane geometry; -1111 marks a missing point ----
    static constexpr float khongco = -1111.0f;
    int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const;
    int chotoadox_tinhcaodoy_st(float x, Str dong1, Str dong2, float& y) const;
    int chogiaodiemgiua(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                        float& y) const;
    int chogiaodiemtrai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x, float& y) const;
    int chogiaodiemphai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x, float& y) const;
    int chogiaodiemx_ranhtrai(float m, float caodo, float xA, float yA, float& x, float& y) const;
    int chogiaodiemx_ranhphai(float m, float caodo, float xA, float yA, float& x, float& y) const;
    int hamvethuuco(float gioihan, float x1, float y1, float x2, float y2, float& goc) const;
    int tinhkhoiluong(float x1, float x2, float a1, float a2, float b1, float b2, float& s1, float& s2) const;
    Str tinhmmaidoc(float i) const;
    int dodocthietke(float i, Str& m) const;

    // ---- pavement-structure file (.mat) ----
    void OnClickedSaveKetcaumat();
    void OnClickedOpenKetcaumat();
    // The 29 texts of the file, in file order; stores or loads them.
    void exchangeKetcaumat(lv::Archive& ar);
    // The names last confirmed in the Save and Open dialogs, shared by every
    // form object for the life of the process; both start as "tn.mat".
    static Str& tenfileluuketcaumat();
    static Str& tenfilemoketcaumat();

    // ---- NovaTDN exchange ----
    // Writes the "TARGETL" and "TARGETR" rows of one natural-ground grid:
    // left points from the centre outward, then right points in grid order.
    void savetracnganghaihoa(lv::TextFileWriter* file, Str chuoi) const;

    // ---- cut and fill fills ----
    // Hatch the strip x1..x2 between line A (a1 at x1, a2 at x2) and line B
    // (b1, b2), in device coordinates, with pattern kieu (1..14; 1..3 for the
    // cut and fill parts) of the PDF, screen or print set. An unknown pattern
    // fills with the brush the caller selected.
    void tomaupolygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                      int manhinh, int pdf) const;
    // Only where A is on or above B (the fill when A is the design line).
    void tomau_dap_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                           int manhinh, int pdf) const;
    // Only where B is on or above A (the cut).
    void tomau_dao_polygon(lv::gdi::DC* dc, float x1, float x2, float a1, float a2, float b1, float b2, int kieu,
                           int manhinh, int pdf) const;

    const KieuF3F4& kieu() const { return kieu_; }

protected:
    // Exchange between the members and the form's controls. Without a shown
    // form there are no controls: reading succeeds and writing does nothing.
    virtual bool readControls();
    virtual void writeControls();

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
