/*
 * Holds the station annotation settings while the user edits them and copies them to and from the
 * route record. A caller loads the members with napTuBanGhi, runs the dialog and, after OK, stores
 * them with luuVaoBanGhi. The radio settings are inverted, 0 meaning chosen, so nutChon translates
 * them for the buttons. Since each button is its own group, the click handlers clear the others,
 * leaving one of three name positions and one of two label sides.
 */
#include "htdientencoctracngang_dtc.h"

#include "banghi.h"
#include "cdata.h"
#include "formwindow.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdientencoctracngang_dtc;
    constexpr unsigned kO = cs::Border | cs::HScroll;
    // Every radio button is a group of its own: the handlers keep the choice.
    constexpr unsigned kNut = cs::GroupStart;
    // In both distance rows the left edit holds value 2 and the right edit value 1.
    return kertavo::dialogTemplate(
        H::IDD, Str("DIEN TEN COC TRAC NGANG"), Str("VNI-Helve"), 178, 171,
        {
            {0, ControlKind::Group, Str("Chieàu cao chöõ"), 4, 2, 170, 30, 0},
            {0, ControlKind::Static, Str("Teân coïc"), 8, 14, 30, 8, 0},
            {H::IDC_CAOCHUTENCOC, ControlKind::Edit, Str(), 8, 22, 30, 8, kO},
            {0, ControlKind::Static, Str("Ghi chuù"), 62, 14, 30, 8, 0},
            {H::IDC_CAOCHUGHICHU, ControlKind::Edit, Str(), 62, 22, 30, 8, kO},
            {0, ControlKind::Static, Str("Cao ñoä"), 116, 14, 30, 8, 0},
            {H::IDC_CAOCHUCAODO, ControlKind::Edit, Str(), 116, 22, 30, 8, kO},
            {0, ControlKind::Group, Str("Nhaäp thoâng soá ñeå ghi teân coïc caét ngang"), 4, 34, 170, 72, 0},
            {H::IDC_TENCOCPHAI, ControlKind::Radio, Str("Veõ beân phaûi"), 8, 44, 52, 10, kNut},
            {H::IDC_TENCOCTRAI, ControlKind::Radio, Str("Veõ beân traùi"), 62, 44, 52, 10, kNut},
            {H::IDC_TENCOCSOLE, ControlKind::Radio, Str("Veõ so le"), 116, 44, 52, 10, kNut},
            {0, ControlKind::Static, Str("Khoaûng caùch ñeán tim ñöôøng"), 8, 58, 90, 8, 0},
            {H::IDC_KCTENCOC2, ControlKind::Edit, Str(), 100, 56, 32, 12, kO},
            {H::IDC_KCTENCOC1, ControlKind::Edit, Str(), 136, 56, 32, 12, kO},
            {0, ControlKind::Static, Str("Ghi theâm kyù hieäu naøy vaøo coïc ñòa hình"), 8, 72, 126, 8, 0},
            {H::IDC_KYHIEUCOC, ControlKind::Edit, Str(), 136, 70, 32, 12, kO},
            {0, ControlKind::Static, Str("Thöù töï coïc ñaàu"), 8, 86, 90, 8, 0},
            {H::IDC_THUTUCOCDAU, ControlKind::Edit, Str(), 136, 84, 32, 12, kO},
            {H::IDC_KHONGGHIKM, ControlKind::Check, Str("Khoâng ghi lyù trình KM"), 8, 96, 120, 8, 0},
            {0, ControlKind::Group, Str("Nhaäp thoâng soá ñöôøng cong"), 4, 108, 170, 40, 0},
            {H::IDC_THONGSODINHTRAI, ControlKind::Radio, Str("Veã TS ñænh beân traùi"), 8, 118, 80, 10, kNut},
            {H::IDC_THONGSODINHPHAI, ControlKind::Radio, Str("Veã TS ñænh beân phaûi"), 90, 118, 80, 10, kNut},
            {0, ControlKind::Static, Str("Khoaûng caùch ñeán tim ñöôøng"), 8, 134, 90, 8, 0},
            {H::IDC_KCTHONGSODINH2, ControlKind::Edit, Str(), 100, 132, 32, 12, kO},
            {H::IDC_KCTHONGSODINH1, ControlKind::Edit, Str(), 136, 132, 32, 12, kO},
            {1, ControlKind::Button, Str("OK"), 30, 152, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 98, 152, 50, 14, 0},
        });
}

// A radio button of its own group: the member is 0 when it is checked, and
// an unchecked button reads back as -1.
void nutChon(lv::ui::DataExchange& dx, int id, int& giatri) {
    // To the screen, 0 becomes a ticked button and other values an unticked one. The member is
    // written only when saving, so a member of 1 shown unticked is still 1 after display but -1
    // after a read. Code using these settings must therefore test for 0, not for 1.
    int chon = giatri == 0 ? 1 : 0;
    dx.check(id, chon);
    if (dx.saving()) giatri = chon != 0 ? 0 : -1;
}

} // namespace

// The marker text starts as "C"; the other defaults stand in the class.
htdientencoctracngang_dtc::htdientencoctracngang_dtc() : lv::ui::Dialog(mauHopThoai()), kyhieucocdh("C") {
    using lv::ui::Notify;
    // The arguments follow the order right, left, staggered, with 0 for the chosen one. The
    // handlers keep a copy of this lambda, which holds only the dialog pointer, so it outlives the
    // constructor; the inner lambda may capture by reference because doi runs it at once.
    auto ben = [this](int phai, int trai, int sole) {
        doi([&] {
            tencocphaidh = phai;
            tencoctraidh = trai;
            tencocsoledh = sole;
        });
    };
    on(IDC_TENCOCPHAI, Notify::Clicked, [ben] { ben(0, 1, 1); });
    on(IDC_TENCOCTRAI, Notify::Clicked, [ben] { ben(1, 0, 1); });
    on(IDC_TENCOCSOLE, Notify::Clicked, [ben] { ben(1, 1, 0); });
    // The label side works the same way; vethongsoduongcongkhicolytrinhcactim draws a side whose
    // member is 0.
    on(IDC_THONGSODINHPHAI, Notify::Clicked, [this] {
        doi([this] {
            thongsodinhtraidh = 1;
            thongsodinhphaidh = 0;
        });
    });
    on(IDC_THONGSODINHTRAI, Notify::Clicked, [this] {
        doi([this] {
            thongsodinhtraidh = 0;
            thongsodinhphaidh = 1;
        });
    });
}

// The read comes first to save typed edits. Right after a click both the old and the new button
// may read as chosen, so f has to assign the whole group before the write back clears the old one.
template <class F>
void htdientencoctracngang_dtc::doi(F&& f) {
    updateData(true);
    f();
    updateData(false);
}

bool htdientencoctracngang_dtc::onInitDialog() { return lv::ui::Dialog::onInitDialog(); }

// Radio members go through nutChon because dx.check alone would show 0, the chosen state, as
// unticked. The elevation text height is exchanged here although the two record copies below leave
// it out.
void htdientencoctracngang_dtc::doDataExchange(lv::ui::DataExchange& dx) {
    dx.text(IDC_CAOCHUGHICHU, caochughichudh);
    dx.text(IDC_CAOCHUTENCOC, caochutencocdh);
    dx.text(IDC_KCTENCOC1, kctencocdh1);
    dx.text(IDC_KCTENCOC2, kctencocdh2);
    nutChon(dx, IDC_TENCOCPHAI, tencocphaidh);
    nutChon(dx, IDC_TENCOCTRAI, tencoctraidh);
    nutChon(dx, IDC_TENCOCSOLE, tencocsoledh);
    dx.check(IDC_KHONGGHIKM, khongghikmdh);
    dx.text(IDC_KYHIEUCOC, kyhieucocdh);
    dx.text(IDC_THUTUCOCDAU, thutucocdaudh);
    nutChon(dx, IDC_THONGSODINHTRAI, thongsodinhtraidh);
    nutChon(dx, IDC_THONGSODINHPHAI, thongsodinhphaidh);
    dx.text(IDC_KCTHONGSODINH1, kcthongsodinhdh1);
    dx.text(IDC_KCTHONGSODINH2, kcthongsodinhdh2);
    dx.text(IDC_CAOCHUCAODO, caochucaododh);
}

// Run before doModal, or the dialog shows the class defaults. caochucaododh is not copied, so a
// caller that needs it loads it separately, as duaCDTNvaobandodiahinh does. The list must match
// luuVaoBanGhi: a setting missing from one of them would not survive from one run to the next.
void htdientencoctracngang_dtc::napTuBanGhi() {
    const CData& d = layCData();
    tencocphaidh = d.tencocphaidh;
    tencoctraidh = d.tencoctraidh;
    tencocsoledh = d.tencocsoledh;
    caochughichudh = d.caochughichudh;
    caochutencocdh = d.caochutencocdh;
    kctencocdh1 = d.kctencocdh1;
    kctencocdh2 = d.kctencocdh2;
    khongghikmdh = d.khongghikmdh;
    kyhieucocdh = d.kyhieucocdh;
    thutucocdaudh = d.thutucocdaudh;
    thongsodinhtraidh = d.thongsodinhtraidh;
    thongsodinhphaidh = d.thongsodinhphaidh;
    kcthongsodinhdh1 = d.kcthongsodinhdh1;
    kcthongsodinhdh2 = d.kcthongsodinhdh2;
}

// Meant for after OK, so that Cancel leaves the record as it was. An unchosen radio setting can be
// stored as 1 or as -1.
void htdientencoctracngang_dtc::luuVaoBanGhi() const {
    CData& d = layCData();
    d.tencocphaidh = tencocphaidh;
    d.tencoctraidh = tencoctraidh;
    d.tencocsoledh = tencocsoledh;
    d.caochughichudh = caochughichudh;
    d.caochutencocdh = caochutencocdh;
    d.kctencocdh1 = kctencocdh1;
    d.kctencocdh2 = kctencocdh2;
    d.khongghikmdh = khongghikmdh;
    d.kyhieucocdh = kyhieucocdh;
    d.thutucocdaudh = thutucocdaudh;
    d.thongsodinhtraidh = thongsodinhtraidh;
    d.thongsodinhphaidh = thongsodinhphaidh;
    d.kcthongsodinhdh1 = kcthongsodinhdh1;
    d.kcthongsodinhdh2 = kcthongsodinhdh2;
}
