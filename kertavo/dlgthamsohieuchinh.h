#pragma once
// Batch design (dialog 159): one set of design values and a range of
// sections chosen in two lists; the batch command writes the values into
// every section of the range after OK.
#include <type_traits>
#include <vector>

#include "sectionrange.h"
#include "text/str.h"
#include "tracngang/quytacluoi.h"
#include "ui/dialog.h"

namespace kertavo {

using lv::tracngang::QuyTacLuoi;

using lv::Str;

// What one deliverable's batch form does otherwise than the desktop program's.
struct KieuHangLoat {
    QuyTacLuoi luoi;
    const char* tieude = "SỐ LIỆU THIẾT KẾ HÀNG LOẠT";
    int idTu = 19057, idDen = 19058; // the two section lists
    // List rows "%d Km%s+%s", without the section's name.
    bool dongKhongTen = false;
    // The trough's bottom elevation in the first trough box (1113), the
    // slopes and widths in 1114..1117.
    bool caoDoKhuonTruoc = false;
    // The plug-in's page: VNI texts, the shoulders, slopes, berms and the
    // file buttons in the design-road group, the kerbs among the pavement
    // details, lists with an edit part.
    bool trangTrinhCam = false;

    static KieuHangLoat chuongTrinh() { return {}; }
    static KieuHangLoat trinhCam() {
        return {QuyTacLuoi::trinhCam(), "SO LIEU THIET KE HANG LOAT", 115, 116, true, true, true};
    }
};

class dlgthamsohieuchinh : public lv::ui::Dialog {
public:
    explicit dlgthamsohieuchinh(KieuHangLoat kieu = KieuHangLoat::chuongTrinh());

    const KieuHangLoat& kieu() const { return kieu_; }

    int tumatcat = 0; // first section of the range, 1-based
    // On entry the number of listed sections; after OK the last of the range.
    int denmatcat = 0;
    int laysolieuranh = 0;  // take the two ditch switches
    int laytatcasolieu = 0; // take every field, empty ones too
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
    lv::ui::Control* comboden = nullptr; // 19058
    lv::ui::Control* combotu = nullptr;  // 19057
    int thietkedaokhuon = 0;
    Str daokhuon_taluytrai;
    Str daokhuon_taluyphai;
    Str daokhuon_rongdaytrai;
    Str daokhuon_rongdayphai;
    double daokhuon_caododay = 0.0;
    int laysolieudaokhuon = 0; // take the trough switch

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

private:
    KieuHangLoat kieu_;
};

// Writes the batch form's values into sections tu..den of a record whose
// per-section arrays bear the station record's names: each text that holds
// something (every one with take-all), the kerbs when above 0, the trough
// bottom when not about 0, the ditch and trough switches only with their
// own take boxes.
template <class R>
void ghiHangLoat(R& r, const dlgthamsohieuchinh& d, int tu, int den) {
    const bool tatca = d.laytatcasolieu != 0;
    auto ghi = [tu, den](auto& mang, const auto& giatri) {
        using T = typename std::remove_reference_t<decltype(mang)>::value_type;
        for (int i = tu; i <= den; ++i) mang[static_cast<size_t>(i)] = static_cast<T>(giatri);
    };
    auto text = [&](auto& mang, const Str& giatri) {
        if (!giatri.isEmpty() || tatca) ghi(mang, giatri);
    };
    text(r.mucsosanh, d.mucsosanh);
    text(r.caodothietke, d.caodothietke);
    text(r.lechtam, d.lechtam);
    text(r.matduong, d.chuoimatduong);
    text(r.bletrai, d.rongletrai);
    text(r.iletrai, d.docletrai);
    text(r.blephai, d.ronglephai);
    text(r.ilephai, d.doclephai);
    text(r.mnentrai, d.mnentrai);
    text(r.mnenphai, d.mnenphai);
    text(r.ranhtrai_docphai, d.ranhtrai_docphai);
    text(r.ranhtrai_doctrai, d.ranhtrai_doctrai);
    text(r.ranhtrai_caododay, d.ranhtrai_caododay);
    text(r.ranhtrai_rongday, d.ranhtrai_rongday);
    text(r.ranhphai_doctrai, d.ranhphai_doctrai);
    text(r.ranhphai_docphai, d.ranhphai_docphai);
    text(r.ranhphai_caododay, d.ranhphai_caododay);
    text(r.ranhphai_rongday, d.ranhphai_rongday);
    text(r.vethuuco_day, d.vethuuco_beday);
    text(r.vethuuco_themtrai, d.vethuuco_themtrai);
    text(r.vethuuco_themphai, d.vethuuco_themphai);
    text(r.danhcap_doc, d.danhcap_doc);
    text(r.danhcap_rong, d.danhcap_rong);
    text(r.vlmorong, d.chuoivlmr);
    text(r.vlmatduonghh, d.chuoivlmd);
    text(r.bthemphai, d.rongthemphai);
    text(r.bthemtrai, d.rongthemtrai);
    text(r.giacole_rongtrai, d.giacole_rongtrai);
    text(r.giacole_rongphai, d.giacole_rongphai);
    text(r.giacole_daytrai, d.giacole_daytrai);
    text(r.giacole_dayphai, d.giacole_dayphai);
    if (d.dayboviatrai > 0 || tatca) ghi(r.dayboviatrai, d.dayboviatrai);
    if (d.dayboviaphai > 0 || tatca) ghi(r.dayboviaphai, d.dayboviaphai);
    text(r.daokhuon_hstrai, d.daokhuon_taluytrai);
    text(r.daokhuon_hsphai, d.daokhuon_taluyphai);
    text(r.daokhuon_rongtrai, d.daokhuon_rongdaytrai);
    text(r.daokhuon_rongphai, d.daokhuon_rongdayphai);
    if (d.daokhuon_caododay > 0.0001 || d.daokhuon_caododay < -0.0001 || tatca)
        ghi(r.daokhuon_caododay, d.daokhuon_caododay);
    if (d.laysolieuranh != 0) {
        ghi(r.ranhtrai, d.thietkeranhtrai);
        ghi(r.ranhphai, d.thietkeranhphai);
    }
    if (d.laysolieudaokhuon != 0) ghi(r.daokhuon, d.thietkedaokhuon);
}

} // namespace kertavo
