#pragma once
// The transverse culvert of one cross-section (dialog 178): its mouth, pipe,
// grade, segments, headwalls and wing walls, with four standard pipes.
#include "giatricong.h"
#include "text/str.h"
#include "ui/dialog.h"

namespace kertavo {

class thongsocong : public lv::ui::Dialog, public GiaTriCong {
public:
    thongsocong();

    lv::ui::Control* loaiongcong = nullptr; // pipe list 1034

    int DoModal() { return doModal(); }

    void OnClickedLoaidcchuan();  // 1045: standard headwall and wing-wall sizes
    void OnSelendokLoaiongcong(); // 1034: one of the four standard pipes

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
