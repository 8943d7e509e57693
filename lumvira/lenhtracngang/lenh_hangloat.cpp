// One set of design values written into every section of a range.
#include <algorithm>

#include "dlgthamsohieuchinh.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lumvira;

void ClumviraDoc::OnTracngangThietkenhieucatngang() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    kertavo::dlgthamsohieuchinh dlg;
    // Entry 0 is the template, so sections start at 1 and the form has room for size() - 1 of
    // them.
    const int n = std::min(sotracngang, static_cast<int>(dlg.lytrinhkm.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<size_t>(i);
        dlg.lytrinhkm[k] = lytrinhkm[k];
        dlg.lytrinhm[k] = lytrinhm[k];
        dlg.tenmatcat[k] = tenmatcat[k];
    }
    dlg.tumatcat = 1;
    dlg.denmatcat = std::max(n, 0);
    if (dlg.DoModal() == lv::ui::IdOk) {
        cho.restore();
        // A typed range of 0 to 500 with 40 sections becomes 1 to 40; a start beyond the end
        // leaves nothing to write.
        const int tu = std::max(dlg.tumatcat, 1);
        const int den = std::min({dlg.denmatcat, sotracngang, kSoMatCat - 1});
        kertavo::ghiHangLoat(*this, dlg, tu, den);
    }
    // Runs after Cancel too.
    sapxeptracngang();
}
