/*
 * Edits the start parameters of a route and refuses a start chainage that cannot be used. The
 * members are paired with two shared records: the chainage and the design speed with the
 * document's, the plan scale, decimals and text heights with the settings'. Edits travel through
 * doDataExchange, but the speed has no line there: it is shown by onInitDialog and changed only by
 * the combo's handler. onOK checks the chainage before the dialog may close.
 */
#include "htdhthamsobandauphandiahinh.h"

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "chuoi/sogo.h"
#include "formwindow.h"
#include "khoiluong/baocao.h"
#include "mohopthoai.h"
#include "text/format.h"
#include "tuyen/lytrinhgo.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// The index here is also the combo row, so 60 is row 3. The loops in onInitDialog and the range
// test in the handler use the count 7 and must change with this table.
constexpr int kVanToc[] = {20, 30, 40, 60, 80, 100, 120};

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdhthamsobandauphandiahinh;
    return kertavo::dialogTemplate(
        H::IDD, Str("THAM SO BAN DAU CHO TUYEN THIET KE"), Str("VNI-Helve"), 200, 150,
        {
            {-1, ControlKind::Static, Str("Vaän toác thieát keá "), 10, 10, 100, 8, 0},
            {H::IDC_VANTOC, ControlKind::Combo, Str(), 115, 8, 75, 80, cs::VScroll | cs::Border},
            {-1, ControlKind::Static, Str("Lyù trình ñaàu tuyeán"), 10, 26, 100, 8, 0},
            {H::IDC_LYTRINHDAUTUYEN, ControlKind::Edit, Str(), 115, 24, 75, 12, cs::Border},
            {-1, ControlKind::Static, Str("Tyû leä bình ñoà     1: "), 10, 42, 100, 8, 0},
            {H::IDC_TYLE, ControlKind::Edit, Str(), 115, 40, 75, 12, cs::Border},
            {-1, ControlKind::Static, Str("Soá leû tính toaùn cho bình ñoà"), 10, 58, 100, 8, 0},
            {H::IDC_SOLE, ControlKind::Edit, Str(), 115, 56, 75, 12, cs::Border},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ ghi chuù"), 10, 74, 100, 8, 0},
            {H::IDC_CAOCHUGHICHU, ControlKind::Edit, Str(), 115, 72, 75, 12, cs::Border},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ teân coïc"), 10, 90, 100, 8, 0},
            {H::IDC_CAOCHUTENCOC, ControlKind::Edit, Str(), 115, 88, 75, 12, cs::Border},
            {-1, ControlKind::Static, Str("Chieàu cao chöõ cao ñoä"), 10, 106, 100, 8, 0},
            {H::IDC_CAOCHUCAODO, ControlKind::Edit, Str(), 115, 104, 75, 12, cs::Border},
            {1, ControlKind::Button, Str("OK"), 40, 126, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 110, 126, 50, 14, 0},
        });
}

} // namespace

htdhthamsobandauphandiahinh::htdhthamsobandauphandiahinh() : lv::ui::Dialog(mauHopThoai()), lytrinhdautuyen("Km0+000") {
    on(IDC_VANTOC, lv::ui::Notify::SelEndOk, [this] { OnSelendokComboVantoctk(); });
}

// The control line binds combovantoctk, which is null until an exchange has run.
void htdhthamsobandauphandiahinh::doDataExchange(lv::ui::DataExchange& dx) {
    dx.text(IDC_LYTRINHDAUTUYEN, lytrinhdautuyen);
    dx.control(IDC_VANTOC, combovantoctk);
    dx.text(IDC_TYLE, tylebandodiahinh);
    dx.text(IDC_SOLE, solebandodiahinh);
    dx.text(IDC_CAOCHUGHICHU, caochughichudh);
    dx.text(IDC_CAOCHUTENCOC, caochutencocdh);
    dx.text(IDC_CAOCHUCAODO, caochucaododh);
}

// The base call comes first because the rows are inserted through combovantoctk without a null
// test. A speed outside the table, such as 50, selects no row and stays in vantocthietke until the
// user picks another.
bool htdhthamsobandauphandiahinh::onInitDialog() {
    lv::ui::Dialog::onInitDialog();
    for (int i = 0; i < 7; ++i) combovantoctk->insertString(i, lv::format("%d km/h", kVanToc[i]));
    for (int i = 0; i < 7; ++i)
        if (kVanToc[i] == vantocthietke) combovantoctk->setCurSel(i);
    updateData(false);
    return true;
}

void htdhthamsobandauphandiahinh::onOK() {
    if (!updateData(true)) return;
    // A decimal comma is read as cc reads it.
    Str chu = lytrinhdautuyen;
    // Works on a copy, so a refused text stays in the edit as it was typed.
    chu.replace(u',', u'.');
    // An empty message means that the chainage is accepted.
    const Str loi = loiLyTrinhGo(layCDocData(), chu, lytrinhdautuyen, Str(u"Lý trình đầu tuyến"), kKmDauLonNhat);
    if (!loi.isEmpty()) {
        lv::ui::messageBox(loi);
        gotoControl(IDC_LYTRINHDAUTUYEN);
        return;
    }
    // The member takes the text with the dot only after the check: "Km1+250,5" is kept as
    // "Km1+250.5".
    lytrinhdautuyen = chu;
    endDialog(lv::ui::IdOk);
}

// Reads the edits before the speed changes and writes them back after it, so typed values are not
// lost. Row 4 gives 80; with no row selected curSel is taken as negative and the old speed stays.
void htdhthamsobandauphandiahinh::OnSelendokComboVantoctk() {
    updateData(true);
    const int chon = combovantoctk ? combovantoctk->curSel() : -1;
    if (chon >= 0 && chon < 7) vantocthietke = kVanToc[chon];
    updateData(false);
}

void htdhthamsobandauphandiahinh::nhapthamsochotuyenthietkephandiahinh() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // The callback is generic because the pairs hold text, int and double. A new setting needs its
    // pair here as well as its line in doDataExchange.
    kertavo::moVoiBanGhi(*this, [&](auto&& ghep) {
        ghep(lytrinhdautuyen, doc.lytrinhdautuyen);
        ghep(tylebandodiahinh, data.tylebandodiahinh);
        // The design speed is kept in the document record under the name dcnam_macdinh1.
        ghep(vantocthietke, doc.dcnam_macdinh1);
        ghep(solebandodiahinh, data.solebandodiahinh);
        ghep(caochughichudh, data.caochughichudh);
        ghep(caochutencocdh, data.caochutencocdh);
        ghep(caochucaododh, data.caochucaododh);
    });
}
