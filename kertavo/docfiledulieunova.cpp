/*
 * Shows two pairs of check boxes that say how distances and elevations are to be read, and keeps
 * each pair exclusive. The four click handlers all go through chonCap, naming the clicked member
 * first and its partner second. The members hold the result for the caller, and doDataExchange is
 * the only link between them and the boxes.
 */
#include "docfiledulieunova.h"

#include "ui/prompt.h"

namespace kertavo {

namespace {

using lv::Str;
using lv::ui::ControlKind;
using lv::ui::ControlSpec;

lv::ui::DialogTemplate khuon() {
    namespace cs = lv::ui::cs;
    lv::ui::DialogTemplate t;
    t.id = docfiledulieunova::IDD;
    t.caption = Str("ĐỌC FILE DỮ LIỆU NOVA");
    t.fontName = Str("Tahoma");
    t.fontSize = 8;
    t.cx = 147;
    t.cy = 172;
    // The group start flags on the first box of each pair and on OK split the controls into
    // distance, elevation and button groups. The order of the list therefore matters, as a group
    // runs on until the next such flag.
    t.controls = {
        ControlSpec{-1, ControlKind::Static, Str("Tùy theo cấu trúc cơ sở dữ liệu NoVa đã "), 7, 7, 133, 8},
        ControlSpec{-1, ControlKind::Static, Str("lưu, Bạn phải chọn kiểu dữ liệu của phần"), 7, 16, 133, 8},
        ControlSpec{-1, ControlKind::Static, Str("mềm NoVa cho phù hợp. Có các dạng sau."), 7, 25, 133, 8},
        ControlSpec{-1, ControlKind::Group, Str("Kiểu số liệu về khoảng cách"), 7, 38, 133, 44},
        ControlSpec{docfiledulieunova::IDC_CHECK_KC_TINHTAITIM, ControlKind::Check, Str("&Khoảng cách tính tại tim"),
                    15, 51, 118, 10, cs::GroupStart},
        ControlSpec{docfiledulieunova::IDC_CHECK_KC_LE, ControlKind::Check, Str("K&hoảng cách lẻ"), 15, 65, 118, 10},
        ControlSpec{-1, ControlKind::Group, Str("Kiểu số liệu về cao độ"), 7, 88, 133, 52},
        ControlSpec{docfiledulieunova::IDC_CHECK_CD_CAODO, ControlKind::Check, Str("&Số liệu theo cao độ"), 15, 101,
                    118, 10, cs::GroupStart},
        ControlSpec{docfiledulieunova::IDC_CHECK_CD_CHENHCAO, ControlKind::Check,
                    Str("Số liệ&u chênh cao với điểm kế cận"), 15, 115, 118, 18},
        ControlSpec{lv::ui::IdOk, ControlKind::Button, Str("OK"), 15, 150, 50, 14, cs::DefaultButton | cs::GroupStart},
        ControlSpec{lv::ui::IdCancel, ControlKind::Button, Str("Cancel"), 82, 150, 50, 14},
    };
    return t;
}

} // namespace

docfiledulieunova::docfiledulieunova() : lv::ui::Dialog(khuon()) {
    using lv::ui::Notify;
    on(IDC_CHECK_KC_TINHTAITIM, Notify::Clicked, [this] { OnClickedCheckKcTinhtaitim(); });
    on(IDC_CHECK_KC_LE, Notify::Clicked, [this] { OnClickedCheckKcLe(); });
    on(IDC_CHECK_CD_CAODO, Notify::Clicked, [this] { OnClickedCheckCdCaodo(); });
    on(IDC_CHECK_CD_CHENHCAO, Notify::Clicked, [this] { OnClickedCheckCdChenhcao(); });
}

void docfiledulieunova::doDataExchange(lv::ui::DataExchange& dx) {
    // Each box has its own member and nothing here enforces the pairing. A caller that presets one
    // member must set its partner to the opposite value.
    dx.check(IDC_CHECK_CD_CAODO, theocaodo);
    dx.check(IDC_CHECK_CD_CHENHCAO, theochenhcao);
    dx.check(IDC_CHECK_KC_LE, khoangcachle);
    dx.check(IDC_CHECK_KC_TINHTAITIM, khoangcachtaitim);
}

// Both parameters refer to members that the read itself overwrites, so they can only be set after
// it. If the ticked box is clicked, the read gives 0 and 0, and the next two lines make it 1 and 0
// again. The read also brings in the other pair, so showing the form does not undo it.
void docfiledulieunova::chonCap(int& chon, int& boChon) {
    updateData(true);
    chon = 1;
    boChon = 0;
    updateData(false);
}

void docfiledulieunova::OnClickedCheckKcTinhtaitim() { chonCap(khoangcachtaitim, khoangcachle); }
void docfiledulieunova::OnClickedCheckKcLe() { chonCap(khoangcachle, khoangcachtaitim); }
void docfiledulieunova::OnClickedCheckCdCaodo() { chonCap(theocaodo, theochenhcao); }
void docfiledulieunova::OnClickedCheckCdChenhcao() { chonCap(theochenhcao, theocaodo); }

} // namespace kertavo
