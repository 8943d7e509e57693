#pragma once
// Pavement edges from the plan (command slvh, dialog 114): at every station,
// how far left of the centre line the drawn design pavement edge, or the
// inner edge of the kerb, crosses the station position line.
#include "cad/types.h"
#include "text/str.h"
#include "ui/dialog.h"

class htdhlayphamvimatduongtk : public lv::ui::Dialog {
public:
    static constexpr int IDD = 114;
    static constexpr int IDC_PVMATTHIETKE = 131;
    static constexpr int IDC_PVMEPTRONGBOVIA = 132;
    static constexpr int IDC_PHAMVITRAI = 133;
    static constexpr int IDC_PHAMVIPHAI = 134;
    static constexpr int kSoVachToiDa = 1000;

    htdhlayphamvimatduongtk();

    // slvh.
    void laysolieuviahematduong();

    int pvmatthietke = 0;
    int pvmeptrongbovia = 0;
    double phamvitrai = 30.0;
    double phamviphai = 30.0;

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    template <class F>
    void doi(F&& f);
};

// Where the segment from a (the search point) to b (the station point) meets
// a polyline of the layer: its distance from b in metres at the plan scale
// tyle, as text; the last polyline in drawing order that meets it counts.
// False when none meets it.
bool laykhoangcachgiaodiem(const lv::cad::Point3d& a, const lv::cad::Point3d& b, int tyle, const lv::Str& lop,
                           lv::Str& chuoi);
