#pragma once
// The field-book form: the two sides of a cross-section as typed in a
// levelling field book, converted into the natural-ground rows of the section
// and back.
#include "text/str.h"

namespace lv::ui {
class DataExchange;
}

namespace kertavo {

using lv::Str;

class FormWindow;

// What one deliverable's field-book form does otherwise than the desktop
// program's: its caption, the id of the odd-distance check box and its page.
struct KieuSoTracNgang {
    const char* tieude = "NHẬP SỐ LIỆU THEO SỔ TRẮC NGANG";
    int oKhoangCachLe = 1041;
    // The plug-in's page: the datum, the centre elevation and the instrument
    // height inside the field-book group, the odd-distance box without a
    // group of its own.
    bool trangTrinhCam = false;

    static KieuSoTracNgang chuongTrinh() { return {}; }
    static KieuSoTracNgang trinhCam() { return {"NHAP SO LIEU THEO SO TRAC NGANG", 1051, true}; }
};

class dlgnhaptheocdmia {
public:
    explicit dlgnhaptheocdmia(KieuSoTracNgang kieu = KieuSoTracNgang::chuongTrinh()) : kieu_(kieu) {}
    virtual ~dlgnhaptheocdmia() = default;

    Str chuoibenphai;        // field-book rows, right side
    Str chuoibentrai;        // field-book rows, left side
    Str caodotim;            // ground elevation at the centre line
    Str chuoibenphaicongdon; // right rows with accumulated distances
    Str chuoibentraicongdon; // left rows with accumulated distances
    Str chieucaomay;         // instrument height over the centre stake
    Str chuoitunhien;        // result: the natural-ground rows
    int daucau = 0;
    Str mucsosanh;
    Str lytrinhkm;
    Str lytrinhm;
    Str tenmatcat;
    int khoangcachle = 0; // distances from the previous point
    int theosodocmia = 0; // readings are staff readings
    int theocaodo = 1;    // readings are elevations
    int theochenhcao = 0; // readings are height differences
    Str nhanchieucaomay;
    Str nhankhoangcachphai;
    Str nhansolieuphai;
    Str nhankhoangcachtrai;
    Str nhansolieutrai;

    // ---- the form (dialog 157) ----
    // Shows the form: IdOk or IdCancel. The caller reads the members after OK.
    int DoModal();
    void DoDataExchange(lv::ui::DataExchange& dx);
    // Handlers: each reads the controls, works on the members, writes them back.
    void OnKillfocusEditBentrai();  // 1021: convert both grids
    void OnKillfocusEditBenphai();  // 1027: the same
    void OnCheckKhoangcachle();     // odd-distance box: distance headings
    void OnRadioNhaptheocaodomia(); // 19004: staff readings
    void OnRadioNhaptheocaodo();    // 19003: elevations
    void OnRadioNhaptheochenhcao(); // 19005: height differences

    // Field-book grids to natural-ground rows, working on the members.
    void xulysolieudauvao();
    // Review: the natural-ground rows back into the two field-book grids, in
    // the current distance and reading modes.
    void OnClickedButtonKiemtrasltnnv();

    // Blank-separated records: centre, left and right.
    Str haihoa_duongtunhien(Str tim, Str trai, Str phai);
    // The second blank-separated field of s, with the blank that ends it.
    Str haihoa_tencoc(Str s) const;
    Str haihoa_khoangcachle(Str s) const;

protected:
    // Exchange between the members and the form's controls; without a shown
    // form there are no controls.
    virtual bool readControls();
    // The read of a box's rework when it loses the focus: a refused value shows
    // nothing there (OK will) and the boxes stay as typed.
    bool readControlsQuietly();
    virtual void writeControls();

private:
    void rebuildFieldBook();
    // Headings of the distance columns, by khoangcachle.
    void distanceCaptions();
    // Headings of the reading columns and the instrument-height edit, by mode.
    void staffCaptions();
    void elevationCaptions();
    void differenceCaptions();
    void enableInstrumentHeight(bool on);

    KieuSoTracNgang kieu_;
    // The open window during DoModal, else null.
    FormWindow* window_ = nullptr;
};

} // namespace kertavo
