// Dialog 106 of the station-range object: the value to apply and the first
// and last station of the range, each chooser listing every station in order.
#include "banghi.h"
#include "cdocdata.h"
#include "formwindow.h"
#include "hthotroluachotuden.h"
#include "text/format.h"

using lv::Str;

namespace {

// Builds the layout in dialog units. The controls given id -1 are fixed captions that no code
// looks up, while the H:: ids are the ones doDataExchange binds, so the two must be changed
// together.
lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = hthotroluachotuden;
    const unsigned combo = cs::Sort | cs::VScroll;
    return kertavo::dialogTemplate(
        H::IDD, Str("XU LY SO LIEU"), Str("VNI-Helve"), 137, 108,
        {
            {H::IDC_DONGTIEUDE, ControlKind::Static, Str("Cho bieát möùc so saùnh thaáp hôn"), 5, 5, 121, 8, 0},
            {H::IDC_DONGDONVI, ControlKind::Static, Str("Cao ñoä tim ñöôøng bao nhieâu "), 5, 17, 82, 8, 0},
            {H::IDC_GIATRI, ControlKind::Edit, Str(), 88, 18, 40, 12, cs::Border},
            {-1, ControlKind::Group, Str("Chæ xöû lyù trong caùc maët caét"), 3, 35, 127, 49, 0},
            {-1, ControlKind::Static, Str("Töø lyù trình"), 10, 52, 30, 8, 0},
            {-1, ControlKind::Static, Str("Ñeán lyù trình"), 10, 66, 35, 8, 0},
            {H::IDC_COMBO_TU, ControlKind::Combo, Str(), 50, 52, 75, 92, combo},
            {H::IDC_COMBO_DEN, ControlKind::Combo, Str(), 50, 66, 75, 92, combo},
            {1, ControlKind::Button, Str("OK"), 16, 88, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 70, 88, 50, 14, 0},
        });
}

} // namespace

hthotroluachotuden::hthotroluachotuden() : lv::ui::Dialog(mauHopThoai()) {
    // Both choosers share one handler, since it reads the two selections afresh whichever of them
    // changed.
    on(IDC_COMBO_DEN, lv::ui::Notify::SelEndOk, [this] { OnSelendokComboTu(); });
    on(IDC_COMBO_TU, lv::ui::Notify::SelEndOk, [this] { OnSelendokComboTu(); });
}

void hthotroluachotuden::doDataExchange(lv::ui::DataExchange& dx) {
    dx.number(IDC_GIATRI, giatri);
    dx.text(IDC_DONGTIEUDE, dongtieude);
    dx.text(IDC_DONGDONVI, dongdonvi);
    dx.control(IDC_COMBO_DEN, comboden);
    dx.control(IDC_COMBO_TU, combotu);
}

bool hthotroluachotuden::onInitDialog() {
    // The base call stays first: the choosers bound in doDataExchange are dereferenced below.
    lv::ui::Dialog::onInitDialog();
    if (napmatcat == 1) {
        const CDocData& doc = layCDocData();
        // Stations are numbered from 1, so the last usable array index caps the count. With no
        // station the range becomes 1 to 0, which is empty.
        const int n = std::min(doc.sotracngang, CDocData::kSoPhanTu - 1);
        // By position, so the choosers' sort style never reorders the stations.
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Station 3 with the texts "1" and "250.00" is listed as "3 Km1+250.00".
            const Str dong = lv::format("%d Km%s+%s", i, doc.lytrinhkm[k], doc.lytrinhm[k]);
            // List position i - 1 holds station i in both choosers; OnSelendokComboTu adds 1 to
            // get back to the station number.
            combotu->insertString(i - 1, dong);
            comboden->insertString(i - 1, dong);
        }
        combotu->setCurSel(0);
        comboden->setCurSel(n - 1);
        tumatcat = 1;
        denmatcat = n;
    }
    if (khoagiatri != 0)
        if (lv::ui::Control* o = control(IDC_GIATRI)) o->enable(false);
    return true;
}

// Turns the list positions into station numbers, so position 4 gives station 5. The members go
// back to the controls only after a successful read, because otherwise the old value would
// overwrite the text still being typed.
void hthotroluachotuden::OnSelendokComboTu() {
    // A refused value keeps its text for OK to name; the range is taken anyway.
    const bool read = readDataQuietly();
    tumatcat = combotu->curSel() + 1;
    denmatcat = comboden->curSel() + 1;
    if (read) updateData(false);
}
