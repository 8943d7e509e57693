// The plan settings dialog (19005) and its copy from and to the route record.
#include "banghi.h"
#include "cdata.h"
#include "formwindow.h"
#include "htbinhdothongso.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    constexpr unsigned kO = cs::Border;
    constexpr unsigned kNhan = cs::GroupStart;
    // Each radio button starts a group of its own, so Windows does not clear the others when one
    // is chosen. The click handlers below do that through the members.
    constexpr unsigned kChon = cs::GroupStart;
    // Each row gives id, kind, caption, x, y, width, height and style. The ids tie a control to
    // its line in doDataExchange and to its handler in the constructor, so they must change
    // together; rows with -1 are labels and frames that are not exchanged. The captions are in the
    // VNI encoding, which reads correctly only in a VNI font such as the one named here, so text
    // and font belong together.
    return kertavo::dialogTemplate(
        htbinhdothongso::IDD, Str("NHAP SO LIEU DE VE BINH DO TU TN - TD"), Str("VNI-Helve"), 311, 174,
        {
            {1000, ControlKind::Check, Str("Ghi cao ñoä traéc ngang"), 208, 120, 73, 8, 0},
            {1, ControlKind::Button, Str("OK"), 139, 149, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 225, 149, 50, 14, 0},
            {19007, ControlKind::Check, Str("Veõ ñöôøng noái maët ñöôøng HH"), 208, 132, 89, 8, 0},
            {-1, ControlKind::Static, Str("Tyû leä baûn veõ bình ñoà"), 5, 5, 68, 8, kNhan},
            {1001, ControlKind::Edit, Str(), 71, 5, 40, 12, kO},
            {-1, ControlKind::Static, Str("Goùc ñònh höôùng"), 5, 53, 49, 8, kNhan},
            {1007, ControlKind::Edit, Str(), 61, 53, 50, 12, kO},
            {-1, ControlKind::Static, Str("Soá leû tính toaùn"), 5, 65, 45, 8, kNhan},
            {1021, ControlKind::Edit, Str(), 71, 65, 40, 12, kO},
            {19008, ControlKind::Check, Str("Veõ ñöôøng ñoàng möùc"), 114, 120, 88, 8, 0},
            {19009, ControlKind::Check, Str("Veõ ñöôøng noái tam giaùc ñieåm"), 114, 132, 92, 8, 0},
            {19010, ControlKind::Check, Str("Veõ chaân ta luy ñöôøng thieát keá"), 114, 108, 96, 8, 0},
            {19011, ControlKind::Check, Str("Veõ vai ñöôøng thieát keá"), 208, 108, 75, 8, 0},
            {-1, ControlKind::Group, Str("Nhaäp thoâng soá ñeå ghi teân coïc "), 112, 5, 192, 53, 0},
            {1006, ControlKind::Radio, Str("Veõ beân traùi"), 119, 20, 51, 9, kChon},
            {1008, ControlKind::Radio, Str("Veõ beân phaûi"), 184, 20, 55, 9, kChon},
            {1010, ControlKind::Radio, Str("Veõ so le"), 252, 20, 42, 10, kChon},
            {-1, ControlKind::Static, Str("Khoaûng caùch ñeán tim ñöôøng"), 117, 32, 93, 9, kNhan},
            {1004, ControlKind::Edit, Str(), 210, 32, 47, 13, kO},
            {1013, ControlKind::Edit, Str(), 258, 32, 41, 13, kO},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ ghi chuù"), 5, 17, 67, 8, kNhan},
            {119, ControlKind::Edit, Str(), 71, 17, 40, 12, kO},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ teân coïc"), 5, 29, 66, 8, kNhan},
            {120, ControlKind::Edit, Str(), 71, 29, 40, 12, kO},
            {109, ControlKind::Check, Str("Khoâng ghi lyù trình KM"), 174, 44, 85, 9, 0},
            {-1, ControlKind::Group, Str("Nhaäp thoâng soá ñöôøng cong"), 112, 58, 192, 43, 0},
            {1009, ControlKind::Radio, Str("Veã TS ñænh beân traùi"), 120, 73, 81, 9, kChon},
            {1011, ControlKind::Radio, Str("Veã TS ñænh beân phaûi"), 215, 73, 81, 9, kChon},
            {-1, ControlKind::Static, Str("Khoaûng caùch ñeán tim ñöôøng"), 117, 85, 93, 9, kNhan},
            {1005, ControlKind::Edit, Str(), 210, 84, 47, 13, kO},
            {1014, ControlKind::Edit, Str(), 258, 84, 41, 13, kO},
            {-1, ControlKind::Static, Str("Toïa ñoä X_goác"), 5, 77, 45, 8, kNhan},
            {1022, ControlKind::Edit, Str(), 71, 77, 40, 12, kO},
            {-1, ControlKind::Static, Str("Toïa ñoä y_goác"), 5, 89, 45, 8, kNhan},
            {1025, ControlKind::Edit, Str(), 71, 89, 40, 12, kO},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ cao ñoä"), 5, 41, 66, 8, kNhan},
            {1020, ControlKind::Edit, Str(), 71, 41, 40, 12, kO},
            {-1, ControlKind::Static, Str("Lyù trình baét ñaàu ÑPA"), 5, 101, 59, 8, kNhan},
            {1026, ControlKind::Edit, Str(), 71, 101, 40, 12, kO},
            {-1, ControlKind::Static, Str("Lyù trình keát thuùc CPA"), 5, 113, 62, 8, kNhan},
            {1027, ControlKind::Edit, Str(), 71, 113, 40, 12, kO},
            {-1, ControlKind::Group, Str("Xem 3D"), 3, 128, 107, 41, 0},
            {19012, ControlKind::Check, Str("Hieän traïng khaûo saùt 3D"), 13, 142, 75, 8, 0},
            {19013, ControlKind::Check, Str("Thieát keá 3D"), 13, 154, 75, 8, 0},
        });
}

// One radio button of a group of its own: 0 when chosen, -1 when read as clear.
void radio(lv::ui::DataExchange& dx, int id, int& giatri) {
    // Zero means chosen, the reverse of a check box, so the value is turned round before and after
    // the exchange. A member holding 1 shows as clear and is read back as -1, so code that uses
    // these members should compare with 0 and not tell 1 from -1.
    int chon = giatri == 0 ? 1 : 0;
    dx.check(id, chon);
    if (dx.saving()) giatri = chon ? 0 : -1;
}

// The 28 settings, between the record and the object, in the record's order.
template <class A, class B>
void chep(A& tu, B& den) {
    // The same list runs in both directions, record to dialog and dialog to record, so a new
    // setting needs one line here and cannot be loaded without also being saved. It also needs a
    // line in doDataExchange to reach its control.
    den.tylebinhdo = tu.tylebinhdo;
    den.caochughichubd = tu.caochughichubd;
    den.caochutencocbd = tu.caochutencocbd;
    den.caochucaodobd = tu.caochucaodobd;
    den.gocdinhhuong = tu.gocdinhhuong;
    den.solebd = tu.solebd;
    den.toadoxgoc = tu.toadoxgoc;
    den.toadoygoc = tu.toadoygoc;
    den.ghicaodotracngang = tu.ghicaodotracngang;
    den.vemathienhuu = tu.vemathienhuu;
    den.vedongmuc = tu.vedongmuc;
    den.veluoitamgiac = tu.veluoitamgiac;
    den.vechantaluy = tu.vechantaluy;
    den.vevaiduong = tu.vevaiduong;
    den.tencocphai = tu.tencocphai;
    den.tencoctrai = tu.tencoctrai;
    den.tencocsole = tu.tencocsole;
    den.kctencoc1 = tu.kctencoc1;
    den.kctencoc2 = tu.kctencoc2;
    den.khongghikm = tu.khongghikm;
    den.thongsodinhtrai = tu.thongsodinhtrai;
    den.thongsodinhphai = tu.thongsodinhphai;
    den.kcthongsodinh2 = tu.kcthongsodinh2;
    den.kcthongsodinh1 = tu.kcthongsodinh1;
    // The record keeps both chainages as float; the cast takes whatever type the destination has,
    // which lets this line compile in both directions.
    den.lytrinhbatdau = static_cast<decltype(den.lytrinhbatdau)>(tu.lytrinhbatdau);
    den.lytrinhketthuc = static_cast<decltype(den.lytrinhketthuc)>(tu.lytrinhketthuc);
    den.ve3dhientrang = tu.ve3dhientrang;
    den.ve3dthietke = tu.ve3dthietke;
}

} // namespace

// Just the controls that exclude one another need a handler. The other fields wait in their
// controls until the next exchange.
htbinhdothongso::htbinhdothongso() : lv::ui::Dialog(mauHopThoai()) {
    using lv::ui::Notify;
    on(1006, Notify::Clicked, [this] { OnClickedRadioVetencocbentrai(); });
    on(1008, Notify::Clicked, [this] { OnClickedRadioVetencocbenphai(); });
    on(1010, Notify::Clicked, [this] { OnClickedRadioVetencocsole(); });
    on(1009, Notify::Clicked, [this] { OnClickedRadioVetsdinhbentrai2(); });
    on(1011, Notify::Clicked, [this] { OnClickedRadioVetsdinhbenphai2(); });
    on(19012, Notify::Clicked, [this] { OnClickedCheck3dhientrangkhaosat(); });
    on(19013, Notify::Clicked, [this] { OnClickedCheck3dthietke(); });
}

// One list both fills the controls and reads them, depending on the direction held in dx. The
// radio buttons go through radio() because of their reversed values, while the check boxes use 1
// for ticked directly.
void htbinhdothongso::doDataExchange(lv::ui::DataExchange& dx) {
    dx.text(1001, tylebinhdo);
    dx.text(119, caochughichubd);
    dx.text(120, caochutencocbd);
    dx.text(1020, caochucaodobd);
    dx.text(1007, gocdinhhuong);
    dx.text(1021, solebd);
    dx.text(1022, toadoxgoc);
    dx.text(1025, toadoygoc);
    dx.check(1000, ghicaodotracngang);
    dx.check(19007, vemathienhuu);
    dx.check(19008, vedongmuc);
    dx.check(19009, veluoitamgiac);
    dx.check(19010, vechantaluy);
    dx.check(19011, vevaiduong);
    radio(dx, 1008, tencocphai);
    radio(dx, 1006, tencoctrai);
    radio(dx, 1010, tencocsole);
    dx.text(1004, kctencoc1);
    dx.text(1013, kctencoc2);
    dx.check(109, khongghikm);
    radio(dx, 1011, thongsodinhphai);
    radio(dx, 1009, thongsodinhtrai);
    dx.text(1014, kcthongsodinh2);
    dx.text(1005, kcthongsodinh1);
    dx.text(1026, lytrinhbatdau);
    dx.text(1027, lytrinhketthuc);
    dx.check(19012, ve3dhientrang);
    dx.check(19013, ve3dthietke);
}

// Shared path of the click handlers: read the controls, change a few members, show the result. The
// read has to come first, because the final call rewrites every exchanged control from the members
// and would otherwise wipe out numbers typed since the last exchange. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything and receive the object as an
// argument.
void htbinhdothongso::nhan(void (*dat)(htbinhdothongso&)) {
    updateData(true);
    dat(*this);
    updateData(false);
}

// The three station-name buttons form one choice spread over three members. Each handler sets all
// three, giving 0 to its own and 1 to the other two; here left becomes 0 while right and staggered
// become 1.
void htbinhdothongso::OnClickedRadioVetencocbentrai() {
    nhan([](htbinhdothongso& h) { h.tencocphai = 1, h.tencoctrai = 0, h.tencocsole = 1; });
}

void htbinhdothongso::OnClickedRadioVetencocbenphai() {
    nhan([](htbinhdothongso& h) { h.tencocphai = 0, h.tencoctrai = 1, h.tencocsole = 1; });
}

void htbinhdothongso::OnClickedRadioVetencocsole() {
    nhan([](htbinhdothongso& h) { h.tencocphai = 1, h.tencoctrai = 1, h.tencocsole = 0; });
}

// The apex-data pair works in the same way but apart from the station names, so choosing a side
// here leaves tencoctrai, tencocphai and tencocsole as read.
void htbinhdothongso::OnClickedRadioVetsdinhbentrai2() {
    nhan([](htbinhdothongso& h) { h.thongsodinhphai = 1, h.thongsodinhtrai = 0; });
}

void htbinhdothongso::OnClickedRadioVetsdinhbenphai2() {
    nhan([](htbinhdothongso& h) { h.thongsodinhphai = 0, h.thongsodinhtrai = 1; });
}

// For these two check boxes 1 means ticked, unlike the radio members. The handler sets its own box
// whatever state the click left it in, so after a click on either box exactly one of the two is
// ticked.
void htbinhdothongso::OnClickedCheck3dhientrangkhaosat() {
    nhan([](htbinhdothongso& h) { h.ve3dhientrang = 1, h.ve3dthietke = 0; });
}

void htbinhdothongso::OnClickedCheck3dthietke() {
    nhan([](htbinhdothongso& h) { h.ve3dhientrang = 0, h.ve3dthietke = 1; });
}

// Returns 1 after OK and 0 otherwise. The dialog works on this object's members, not on the
// record.
int htbinhdothongso::nhapsolieuchokertavo() {
    CData& data = layCData();
    chep(data, *this);
    if (doModal() != lv::ui::IdOk) return 0;
    // Reached only after OK, so a cancelled dialog leaves the route record untouched even if
    // handlers have already changed the members.
    chep(*this, data);
    return 1;
}
