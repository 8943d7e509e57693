// The dialog side of the plan parameters: template, data exchange and handlers.
#include "formwindow.h"
#include "thamsochuongtrinh_binhdo.h"
#include "ui/prompt.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate planTemplate() {
    TemplateBuilder b(19016, Str("THONG SO BINH DO"), Str("Tahoma"), 430, 152);
    // Numbers on the left.
    b.labelledEdit(1003, Str("Lý Trình Bắt Đầu "), 7, 6, 80, 60);
    b.labelledEdit(1005, Str("Lý Trình Kết Thúc"), 7, 20, 80, 60);
    b.labelledEdit(1009, Str("Toạ Độ X_Gốc"), 7, 34, 80, 60);
    b.labelledEdit(1012, Str("Toạ Độ Y_Gốc"), 7, 48, 80, 60);
    b.labelledEdit(1016, Str("Chiều Dài Tuyến"), 7, 62, 80, 60);
    b.labelledEdit(1001, Str("Tỷ lệ bản vẽ bình đồ"), 7, 76, 80, 60);
    b.labelledEdit(1007, Str("Góc định hướng"), 7, 90, 80, 60);
    b.labelledEdit(1021, Str("Số lẻ tính toán"), 7, 104, 80, 60);
    // Plan drawing switches in the middle.
    b.check(1000, Str("Ghi cao độ trắc ngang"), 154, 6, 130);
    b.check(19007, Str("Vẽ đường nối mặt đường hiện hữu"), 154, 19, 130);
    b.check(19008, Str("Vẽ đường đồng mức trên bản vẽ"), 154, 32, 130);
    b.check(19009, Str("Vẽ đường nối tam giác điểm"), 154, 45, 130);
    b.check(19010, Str("Vẽ chân ta luy đường thiết kế"), 154, 58, 130);
    b.check(19011, Str("Vẽ vai đường thiết kế"), 154, 71, 130);
    b.check(19058, Str("Không ghi lý trình KM"), 154, 84, 130);
    // Station names and vertex parameters on the right.
    b.group(Str(""), 290, 2, 134, 58);
    b.check(1002, Str("Ghi tên cọc"), 295, 10, 80);
    // GroupStart stands on the first button only, so 1008, 1006 and 1010 form one group, and 1022
    // with 1027 form the next one.
    b.add(1008, ControlKind::Radio, Str("Vẽ bên phải"), 295, 22, 60, 10, cs::GroupStart);
    b.add(1006, ControlKind::Radio, Str("Vẽ bên trái"), 358, 22, 60, 10);
    b.add(1010, ControlKind::Radio, Str("Vẽ so le"), 295, 33, 60, 10);
    b.label(Str("Khg cách đến tim đường"), 295, 46, 80);
    b.edit(1004, 376, 44, 22, 12);
    b.edit(1013, 400, 44, 22, 12);
    b.group(Str(""), 290, 62, 134, 56);
    b.check(1017, Str("Ghi thông số đỉnh"), 295, 69, 80);
    b.add(1022, ControlKind::Radio, Str("Vẽ TS đỉnh bên trái"), 295, 80, 120, 10, cs::GroupStart);
    b.add(1027, ControlKind::Radio, Str("Vẽ TS đỉnh bên phải"), 295, 90, 120, 10);
    b.label(Str("Khg cách đến tim đường"), 295, 104, 80);
    b.edit(1034, 376, 102, 22, 12);
    b.edit(1037, 400, 102, 22, 12);
    // Spot heights at the bottom left.
    b.group(Str("Điểm cao độ"), 7, 118, 200, 30);
    b.check(19022, Str("Vẽ điểm cao độ"), 12, 126, 90);
    b.check(19024, Str("Ghi cao độ"), 110, 126, 90);
    b.check(19023, Str("Ghi số thứ tự điểm"), 12, 137, 90);
    b.check(19025, Str("Ghi tên điểm"), 110, 137, 90);
    b.add(1029, ControlKind::Button, Str("&Font Chữ Cho Bản Vẽ"), 214, 116, 70, 30, cs::Image);
    b.okCancel(Str("OK"), Str("Cancel"), 310, 130);
    DialogTemplate t = b.get();
    // The picture is set on the finished control list, because the add call for the button carries
    // only its style and place.
    for (auto& c : t.controls)
        if (c.id == 1029) c.image = thamsochuongtrinh_binhdo::kBitmapFont;
    return t;
}

// One button of a radio group held as a flag: 0 this one chosen, 1 another
// of the group chosen, -1 none chosen.
void radioFlag(DataExchange& dx, Dialog& dlg, int id, int& flag, std::initializer_list<int> group) {
    // Both 1 and -1 show as an unchecked button; only 0 checks it.
    int checked = flag == 0 ? 1 : 0;
    dx.check(id, checked);
    // Loading stops here without touching the flag, so a -1 stays -1 until the controls are read
    // back.
    if (!dx.saving()) return;
    if (checked) {
        flag = 0;
        return;
    }
    bool other = false;
    // The other buttons are looked up in the dialog and not through their flags, since those flags
    // may not have been exchanged yet in this pass.
    for (int g : group)
        if (g != id && dlg.control(g) && dlg.control(g)->check()) other = true;
    // With 1006 checked, the three calls for the station names give 1 for 1008, 0 for 1006 and 1
    // for 1010. With nothing checked in the group, -1 and 1 stay as they are, while 0 becomes 1
    // because that button is no longer chosen.
    flag = other ? 1 : (flag == 0 ? 1 : flag);
}

} // namespace

thamsochuongtrinh_binhdo::thamsochuongtrinh_binhdo() : Dialog(planTemplate()), gocdinhhuong("00d00'00\"") {
    // The rest of the font record starts at zero; 400 is the normal weight. The caller may replace
    // the whole font before showing the form.
    phongchu.lfWeight = 400;
    phongchu.lfQuality = 2;
    phongchu.lfPitchAndFamily = 0x12;
    lv::setFaceName(phongchu, u"VNI-Helve");
    // Radio clicks need handlers because one click changes the flags of the whole group, not just
    // that of the button pressed.
    on(1008, Notify::Clicked, [this] { OnRadioVetencocbenphai(); });
    on(1006, Notify::Clicked, [this] { OnRadioVetencocbentrai(); });
    on(1010, Notify::Clicked, [this] { OnRadioVetencocsole(); });
    on(1027, Notify::Clicked, [this] { OnRadioVetsdinhbenphai(); });
    on(1022, Notify::Clicked, [this] { OnRadioVetsdinhbentrai(); });
    on(1029, Notify::Clicked, [this] { OnClickedButtonfont(); });
}

// One list serves both directions, loading the controls from the members and saving them back. An
// id here must match the one given to the control in planTemplate.
void thamsochuongtrinh_binhdo::doDataExchange(DataExchange& dx) {
    dx.text(1003, lytrinhbatdau);
    dx.text(1005, lytrinhketthuc);
    dx.text(1009, toadoxgoc);
    dx.text(1012, toadoygoc);
    dx.text(1016, chieudaituyen);
    dx.text(1001, tylebando);
    dx.text(1007, gocdinhhuong);
    dx.text(1021, sole);
    // The range check comes straight after the exchange of the same field, so that it applies to
    // the number just read.
    dx.minMax(sole, 0, 6);
    dx.check(1000, ghicaodotracngang);
    dx.check(19007, venoimatduonghienhuu);
    dx.check(19008, veduongdongmuc);
    dx.check(19009, venoitamgiac);
    dx.check(1002, ghitencoc);
    // The three calls get the same group list; a button missing from it would not count as another
    // choice, and the flags could stay at -1.
    radioFlag(dx, *this, 1008, vetencocbenphai, {1008, 1006, 1010});
    radioFlag(dx, *this, 1006, vetencocbentrai, {1008, 1006, 1010});
    radioFlag(dx, *this, 1010, vetencocsole, {1008, 1006, 1010});
    dx.text(1004, khoangcachtencoc1);
    dx.text(1013, khoangcachtencoc2);
    dx.check(1017, ghithongsodinh);
    radioFlag(dx, *this, 1022, vetsdinhbentrai, {1022, 1027});
    radioFlag(dx, *this, 1027, vetsdinhbenphai, {1022, 1027});
    dx.text(1037, khoangcachtsdinh2);
    dx.text(1034, khoangcachtsdinh1);
    dx.check(19024, ghicaodo);
    dx.check(19023, ghisothutudiem);
    dx.check(19022, vediemcaodo);
    dx.check(19025, ghitendiem);
    dx.check(19010, vechantaluy);
    dx.check(19011, vevaiduong);
    dx.check(19058, khongghilytrinhkm);
    // Ties nutfont to the button control itself; no value is exchanged.
    dx.control(1029, nutfont);
}

bool thamsochuongtrinh_binhdo::onInitDialog() {
    Dialog::onInitDialog();
    return true;
}

void thamsochuongtrinh_binhdo::chonNut(int* chosen, std::initializer_list<int*> group) {
    // Reading first keeps what the user has typed in the other fields, which the write-back below
    // would otherwise replace with old values. The flags must be set after this read, or it would
    // overwrite them.
    updateData(true);
    // The comparison is between addresses, not values, so chosen must be one of the pointers in
    // group. For &vetencocbentrai the station flags become 1, 0, 1 in the order of the list.
    for (int* f : group) *f = f == chosen ? 0 : 1;
    updateData(false);
}

void thamsochuongtrinh_binhdo::OnRadioVetencocbenphai() {
    chonNut(&vetencocbenphai, {&vetencocbenphai, &vetencocbentrai, &vetencocsole});
}
void thamsochuongtrinh_binhdo::OnRadioVetencocbentrai() {
    chonNut(&vetencocbentrai, {&vetencocbenphai, &vetencocbentrai, &vetencocsole});
}
void thamsochuongtrinh_binhdo::OnRadioVetencocsole() {
    chonNut(&vetencocsole, {&vetencocbenphai, &vetencocbentrai, &vetencocsole});
}
void thamsochuongtrinh_binhdo::OnRadioVetsdinhbenphai() {
    chonNut(&vetsdinhbenphai, {&vetsdinhbentrai, &vetsdinhbenphai});
}
void thamsochuongtrinh_binhdo::OnRadioVetsdinhbentrai() {
    chonNut(&vetsdinhbentrai, {&vetsdinhbentrai, &vetsdinhbenphai});
}

void thamsochuongtrinh_binhdo::OnClickedButtonfont() {
    // The edit runs on a copy, so leaving the font dialog without a choice keeps the present font.
    // No updateData is needed, as the font has no field in the exchange.
    lv::LogFont f = phongchu;
    if (fontDialog(f)) phongchu = f;
}

} // namespace kertavo
