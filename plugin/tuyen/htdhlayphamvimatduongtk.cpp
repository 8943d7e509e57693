/*
 * Measures how far from the station point a drawn edge crosses the station position line and shows
 * each distance in a box. The dialog supplies the kind of edge, which decides the layer, and the
 * reach in metres. After OK the station lines are matched by chainage with the document's
 * stations, and for a match a segment of that reach is intersected with the layer's polylines.
 * Lengths turn from metres into drawing units for the search and back into metres for the text.
 */
#include "htdhlayphamvimatduongtk.h"

#include <cmath>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dsvachtracngang.h"
#include "formwindow.h"
#include "khelop.h"
#include "ui/prompt.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

// The labels are VNI-encoded to suit the VNI-Helve font; Unicode Vietnamese would show wrongly
// here, unlike in the command line messages.
lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    using H = htdhlayphamvimatduongtk;
    return kertavo::dialogTemplate(
        H::IDD, Str("LAY VI TRI THIET KE"), Str("VNI-Helve"), 250, 110,
        {
            {H::IDC_PVMATTHIETKE, ControlKind::Check, Str("Laáy vò trí, ñaùnh daáu phaïm vi maët ñöôøng thieát keá"),
             10, 8, 230, 10, 0},
            {H::IDC_PVMEPTRONGBOVIA, ControlKind::Check, Str("Laáy vò trí, ñaùnh daáu phaïm vi maët trong cuûa bo via"),
             10, 22, 230, 10, 0},
            {0, ControlKind::Group, Str("Phaïm vi xeùt"), 8, 38, 234, 42, 0},
            {0, ControlKind::Static, Str("Qua traùi "), 16, 52, 40, 8, 0},
            {H::IDC_PHAMVITRAI, ControlKind::Edit, Str(), 60, 50, 50, 12, cs::Border | cs::HScroll},
            {0, ControlKind::Static, Str("m"), 114, 52, 10, 8, 0},
            {0, ControlKind::Static, Str("Qua phaûi"), 130, 52, 40, 8, 0},
            {H::IDC_PHAMVIPHAI, ControlKind::Edit, Str(), 172, 50, 50, 12, cs::Border | cs::HScroll},
            {0, ControlKind::Static, Str("m"), 226, 52, 10, 8, 0},
            {1, ControlKind::Button, Str("OK"), 60, 88, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 140, 88, 50, 14, 0},
        });
}

} // namespace

// The two check boxes act as one choice: a click sets its own member and clears the other, so
// clicking a ticked box leaves it ticked. Both start at 0, and then nothing is measured.
htdhlayphamvimatduongtk::htdhlayphamvimatduongtk() : lv::ui::Dialog(mauHopThoai()) {
    on(IDC_PVMATTHIETKE, lv::ui::Notify::Clicked, [this] {
        doi([this] {
            pvmatthietke = 1;
            pvmeptrongbovia = 0;
        });
    });
    on(IDC_PVMEPTRONGBOVIA, lv::ui::Notify::Clicked, [this] {
        doi([this] {
            pvmatthietke = 0;
            pvmeptrongbovia = 1;
        });
    });
}

// Reads the controls first, so that a reach typed but not yet stored survives the write back.
template <class F>
void htdhlayphamvimatduongtk::doi(F&& f) {
    updateData(true);
    f();
    updateData(false);
}

void htdhlayphamvimatduongtk::doDataExchange(lv::ui::DataExchange& dx) {
    dx.check(IDC_PVMATTHIETKE, pvmatthietke);
    dx.check(IDC_PVMEPTRONGBOVIA, pvmeptrongbovia);
    dx.text(IDC_PHAMVIPHAI, phamviphai);
    dx.text(IDC_PHAMVITRAI, phamvitrai);
}

// Both points are flattened to z = 0 so that heights play no part. chuoi is emptied at the start
// and stays empty when the result is false.
bool laykhoangcachgiaodiem(const Point3d& a, const Point3d& b, int tyle, const Str& lop, Str& chuoi) {
    chuoi.clear();
    bool co = false;
    const lv::cad::Line tam(Point3d{a.x, a.y, 0}, Point3d{b.x, b.y, 0});
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<lv::cad::ObjectId> ids;
    lv::cad::SelectionFilter loc;
    loc.kinds = {Str("LWPOLYLINE")};
    loc.layers = {lop};
    // Without a database or a selection the list is emptied, so the loop below does not run and db
    // is not dereferenced when null; the count is then printed as 0.
    if (!db || lv::cad::selectAll(*db, loc, ids) != lv::cad::InputStatus::Normal) {
        lv::cad::commandLine().printf(u"\nTrên bản vẽ không chọn được LWPOLYLINE có layer %s.", lop);
        ids.clear();
    }
    lv::cad::commandLine().printf(u"\nCo %d thanh LWPOLYLINE có layer %s", static_cast<int>(ids.size()), lop);
    for (const lv::cad::ObjectId& id : ids) {
        const lv::cad::Opened<Polyline> pl(*db, id, lv::cad::OpenMode::Read);
        if (!pl) continue;
        std::vector<Point3d> diem;
        if (lv::cad::intersectWith(tam, *pl, lv::cad::Intersect::OnBothOperands, diem) == lv::cad::Status::Ok &&
            !diem.empty()) {
            co = true;
            const double d = std::hypot(diem[0].x - b.x, diem[0].y - b.y);
            // Drawing units to metres: 15 units at 1:500 give 15 * 500 / 1000 = 7.5.
            chuoi = layCDocData().doichuoibo0(3, d * tyle / 1000.0);
        }
    }
    return co;
}

void htdhlayphamvimatduongtk::laysolieuviahematduong() {
    if (doModal() != lv::ui::IdOk) return;
    std::vector<VachTN> ds;
    if (!laycacvachtracngang(kSoVachToiDa, ds)) return;

    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    // The two kinds of edge are one choice; each has a layer of its own.
    const Str lop = pvmatthietke != 0 ? data.tenlayer[kLopDhRanhMatDuongTk] : data.tenlayer[kLopDhMepTrongBoVia];
    const bool doDo = pvmatthietke != 0 || pvmeptrongbovia != 0;
    for (const VachTN& v : ds) {
        for (int m = 1; m <= doc.sotracngang; ++m) {
            const auto mm = static_cast<size_t>(m);
            const double cm = doc.tinhlytrinhkm(doc.lytrinhkm[mm].toInt()) + doc.lytrinhm[mm].toDouble();
            // Chainages are compared with a tolerance of 0.02 because both are computed decimals:
            // a station at 1250.00 accepts a line from 1249.98 to 1250.02.
            if (v.khoa < cm - 0.02 || v.khoa > cm + 0.02) continue;
            if (!db) continue;
            Point3d v0, v1;
            {
                // The inner block ends this read before the search opens polylines and a box waits
                // for the user.
                const lv::cad::Opened<Polyline> pl(*db, v.id, lv::cad::OpenMode::Read);
                if (!pl) continue;
                // A station line or route piece has two vertices at least.
                (void)pl->getPointAt(0, v0);
                (void)pl->getPointAt(1, v1);
            }
            const double a = gochuong(v0, v1);
            // Metres to drawing units, the inverse of the conversion in laykhoangcachgiaodiem: 30
            // m at 1:500 is 30 * 1000 / 500 = 60 units.
            const double r = phamvitrai * 1000.0 / data.tylebandodiahinh;
            // The search point lies r from the station point in the direction of the line's first
            // two vertices, so the vertex order decides which side is searched.
            const Point3d A{v.x + r * std::cos(a), v.y + r * std::sin(a), 0};
            Str chuoi;
            if (doDo && laykhoangcachgiaodiem(A, {v.x, v.y, 0}, data.tylebandodiahinh, lop, chuoi))
                lv::ui::messageBox(chuoi, lv::ui::Buttons::OkCancel);
        }
    }
}
