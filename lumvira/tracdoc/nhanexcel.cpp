// The view command that appends the manholes pasted from a spreadsheet.
#include "tracdoc/nhanexcel.h"

#include "docsogo.h"
#include "lumviradoc.h"
#include "lumviraview.h"
#include "luotsua.h"
#include "thongso_congdoc.h"
#include "ui/prompt.h"
#include "xemkhoiluongsobof2.h"

using lv::Str;

namespace lumvira::tracdoc {

// Turns text pasted from a spreadsheet into manhole rows and appends them to the document. The
// splitter runs twice: inside the dialog's check, where the first cell that is not a number
// returns its error text, and again on the accepted text. Only rows with a chainage, top and
// bottom survive it, so the check and the import see rows chosen by the same rule. Each kept row
// becomes one new index across the document's parallel manhole arrays.
std::vector<std::array<Str, 8>> tachhangexcel(Str w) {
    // A comma in the first two places stops the replacing: every search finds it first.
    for (int k = 0; k < 199; ++k) {
        const int phay = w.find(u',');
        if (phay >= 2) w.setAt(phay, u'.');
    }
    std::vector<std::array<Str, 8>> hang;
    for (int lan = 0; lan < 518 && w.length() >= 16; ++lan) {
        for (int k = 0; k < 19 && w.at(0) == u' '; ++k) w.remove(0);
        for (int k = 0; k < 19 && w.at(0) == u'\t'; ++k) w.remove(0);
        const int cr = w.find(u'\r');
        // The cut takes the CR and the character after it, so a CR LF pair leaves together with
        // its row.
        Str dong = w.left(cr + 2);
        w = w.mid(cr + 2);
        if (dong.length() <= 15) continue;
        std::array<Str, 8> o;
        for (int f = 0; f < 7; ++f) {
            const int tab = dong.find(u'\t');
            if (tab < 0) continue;
            o[static_cast<size_t>(f)] = dong.left(tab + 1);
            dong = dong.mid(tab + 1);
        }
        o[7] = dong;
        // The lengths include the closing tab: "12" counts 3 and passes, a single digit counts 2
        // and the row is dropped.
        if (o[1].length() > 2 && o[3].length() > 2 && o[4].length() > 2) hang.push_back(o);
    }
    return hang;
}

} // namespace lumvira::tracdoc

void ClumviraView::OnTracdocNhansolieutuexcel() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    const kertavo::thongso_congdoc cong;
    lumvira::HopSoGo<kertavo::xemkhoiluongsobof2> dlg;
    // Every cell after the name is a number as typed, or blank (0).
    dlg.kiemtra(19055, [so = lumvira::laso(true)](Str& bang) {
        for (const auto& o : lumvira::tracdoc::tachhangexcel(bang))
            for (std::size_t c = 1; c < o.size(); ++c) {
                Str o1 = o[c];
                if (Str loi = so(o1); !loi.isEmpty()) return loi;
            }
        return Str();
    });
    dlg.tieude = Str("COPY SỐ LIỆU TỪ EXCEL VÀO ĐÂY");
    if (dlg.DoModal() != lv::ui::IdOk) return;
    const auto hang = lumvira::tracdoc::tachhangexcel(dlg.noidung);
    if (hang.empty()) return;
    // Created only once there are rows to add; cancelling or pasting nothing returns before it.
    lumvira::LuotSua sua(*d);
    // Blank cells become 0 here, as the check allowed them.
    const auto so = [](const Str& t) { return lumvira::sogo(t).value_or(0.0f); };
    for (const auto& o : hang) {
        // The list keeps the mouse editor's limit of 250 manholes.
        if (d->sohoga >= kGioiHanHoGa) {
            lv::ui::messageBox(Str("Số hố ga đã đến giới hạn 250, các hàng còn lại không được nhận."));
            break;
        }
        // The count is raised first because the lists start at 1: with 249 manholes the next row
        // takes slot 250 and the one after it meets the limit.
        const size_t n = static_cast<size_t>(++d->sohoga);
        d->tenhoga[n] = o[0];
        d->lytrinhhoga[n] = so(o[1]);
        d->beronghoga[n] = so(o[2]);
        d->caododinhhoga[n] = so(o[3]);
        d->caododayhoga[n] = so(o[4]);
        d->caodomiengcongtrai[n] = so(o[5]);
        d->caodomiengcongphai[n] = so(o[6]);
        cong.quydoiduongkinhcong(so(o[7]), d->ghichucongtrai[n], d->duongkinhtrong[n]);
        d->vehoga[n] = 1;
        d->veongtrai[n] = 1;
    }
}
