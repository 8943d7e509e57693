#pragma once
// What the cross-section computation reads of one section: its texts as the
// cross-section form left them and its flags and reals, plus the two sheet
// settings that choose the side-slope point. A member named as a field of the
// section (duan/truongmatcat.h) is filled from that field of either program's
// record (banghi.h); the texts are views into the owner's storage and must
// outlive the computation.
#include <string_view>

namespace lv::tracngang {

template <class R>
struct DauVaoMatCat {
    using Txt = std::u16string_view;

    Txt lytrinhkm, lytrinhm;
    Txt tunhien, mucsosanh;
    Txt caodothietke, lechtam;
    Txt matduong, bletrai, iletrai, blephai, ilephai;
    R dayboviatrai{}, dayboviaphai{};
    Txt mnentrai, mnenphai, bthemtrai, bthemphai;
    int ranhtrai = 0, ranhphai = 0;
    Txt ranhtrai_docphai, ranhtrai_doctrai, ranhtrai_caododay, ranhtrai_rongday;
    Txt ranhphai_doctrai, ranhphai_docphai, ranhphai_caododay, ranhphai_rongday;
    Txt vethuuco_day, vethuuco_themtrai, vethuuco_themphai, danhcap_doc, danhcap_rong;
    Txt vlmatduonghh, vlmorong, giacole_daytrai, giacole_dayphai, giacole_rongtrai, giacole_rongphai;
    int daokhuon = 0;
    Txt daokhuon_hstrai, daokhuon_hsphai, daokhuon_rongtrai, daokhuon_rongphai;
    R daokhuon_caododay{};
    int congngang = 0;
    R cong_caodotdphai{}, cong_caodotdtrai{}, cong_lechtim{}, cong_dodoc{}, cong_kcmieng{};
    int cong_sodot = 0;
    R cong_caotuongcanh{}, cong_doctuongcanh{}, cong_rongdetd{}, cong_rongdinhtd{};
    R cong_caodetd{}, cong_caodinhtd{};

    // Document settings of the cross-section sheet.
    int chantaluytraigannhat = 1, chantaluyphaigannhat = 1;
};

} // namespace lv::tracngang
