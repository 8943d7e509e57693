#pragma once
// The transverse culvert of one cross-section (dialog 178): its mouth, pipe,
// grade, segments, headwalls and wing walls, with four standard pipes.
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

class thongsocong : public lv::ui::Dialog {
public:
    thongsocong();

    float caododinhtuongdauphai = 0.0f;
    float caododinhtuongdautrai = 0.0f;
    float ongconglechtim = 0.0f;
    float dodoccong = 0.0f;
    float khoangcachtimdenmiengcong = 0.0f;
    int tongsodotcong = 0;
    int thietkecongngang = 0;
    float chieucaotuongcanh = 0.3f;
    float dodoctuongcanh = 1.5f;
    float berongdetuongdau = 0.5f;
    float berongdinhtuongdau = 0.25f;
    float chieucaodetuongdau = 0.7f;
    float chieucaodinhtuongdau = 0.3f;
    lv::ui::Control* loaiongcong = nullptr; // pipe list 1034
    float bedaybetonglot = 0.1f;
    float bedaydecong = 0.25f;
    float bedaythanhcong = 0.1f;
    float duongkinhongcong = 1.0f;

    int DoModal() { return doModal(); }

    void OnClickedLoaidcchuan();  // 1045: standard headwall and wing-wall sizes
    void OnSelendokLoaiongcong(); // 1034: one of the four standard pipes

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
