// Quick edits of the current section: the two ditch switches and its
// transverse culvert.
#include <algorithm>
#include <memory>

#include "lumviraview.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "thongsocong.h"
#include "ui/prompt.h"

using namespace lumvira;

namespace {

// The current section, or the template 0 when none is current; -1 for an
// index outside the store (only from a damaged file).
int matcathienhanh(const ClumviraDoc& d) {
    const int c = d.tracnganghienhanh;
    return c >= 0 && c < kSoMatCat ? c : -1;
}

} // namespace

void ClumviraView::OnTracngangChonranhbentrai() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    // A changed section is a change of the project: it can be undone and is saved.
    lumvira::LuotSua sua(*d);
    if (const int c = matcathienhanh(*d); c >= 0) {
        int& ranh = d->ranhtrai[static_cast<size_t>(c)];
        ranh = ranh == 0 ? 1 : 0;
    }
}

void ClumviraView::OnTracngangChonranhbenphai() {
    ClumviraDoc* d = GetDocument();
    if (!d) return;
    // A changed section is a change of the project: it can be undone and is saved.
    lumvira::LuotSua sua(*d);
    if (const int c = matcathienhanh(*d); c >= 0) {
        int& ranh = d->ranhphai[static_cast<size_t>(c)];
        ranh = ranh == 0 ? 1 : 0;
    }
}

void ClumviraDoc::OnTracngangThietkecongngangduong() {
    lumvira::LuotSua sua(*this);
    if (const int c = matcathienhanh(*this); c >= 0) {
        auto dlg = std::make_unique<kertavo::thongsocong>();
        lenhtracngang::capCong(*this, *dlg, lenhtracngang::vaoForm(c));
        if (dlg->DoModal() == lv::ui::IdOk) lenhtracngang::capCong(*this, *dlg, lenhtracngang::raMang(c));
    }
}
