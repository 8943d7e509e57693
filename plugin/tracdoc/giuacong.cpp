/*
 * Recovers the full-precision middle chainage of each row in the curve table. The pieces of the
 * route's centre line are read from the drawing into a list, then every row looks for the piece
 * whose value narrows to its own. A row without a match keeps its stored value.
 */
#include "tracdoc/giuacong.h"

#include <algorithm>
#include <cstddef>

#include "binhdo/binhdo_chung.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "khelop.h"

using lv::Str;

namespace {

// A middle chainage the route's centre line holds in full: a curve's, with
// the elements that tell it from the others, or a straight's end (R = 0).
struct GiuaTimTuyen {
    double giua;
    float R, L;
    Str goc;
    // Set once a row has taken this piece, so two rows with equal values take two different
    // pieces.
    bool daDung = false;
};

std::vector<GiuaTimTuyen> giuaTrenTimTuyen(CDocData& doc) {
    std::vector<GiuaTimTuyen> ra;
    std::vector<lv::cad::ObjectId> ids;
    lv::cad::Database* db = lv::cad::workingDatabase();
    // With no drawing or no centre line selected the list stays empty, and every row then falls
    // back to its stored value.
    if (!db || !binhdo::chonTheoLop("LWPOLYLINE", binhdo::lop(kLopTimTuyen), ids)) return ra;
    for (const lv::cad::ObjectId id : ids) {
        const lv::cad::Opened<lv::cad::Polyline> pl(*db, id, lv::cad::OpenMode::Read);
        if (!pl) continue;
        lv::cad::Point3d p[6];
        Str ten, goc, morong, sieucao, giua, dau, cuoi;
        double r = 0, lct = 0, lsc = 0, P = 0, T = 0, K2 = 0;
        // Curve data is tried first; a piece without readable curve data counts as a straight and
        // gives its end chainage with R = 0.
        if (doc.coxdatatsduongcong(pl.get()) &&
            doc.docxdatatsduongcong(pl.get(), p[0], p[1], p[2], p[3], p[4], p[5], ten, goc, r, lct, lsc, morong,
                                    sieucao, P, T, K2, giua))
            ra.push_back({doc.laylytrinhtuchuoi(giua), static_cast<float>(r), static_cast<float>(lct), goc});
        else if (doc.docxdatalytrinh(pl.get(), dau, cuoi)) ra.push_back({doc.laylytrinhtuchuoi(cuoi), 0, 0, Str()});
    }
    return ra;
}

double giuaCong(const CData& data, std::size_t j, std::vector<GiuaTimTuyen>& tim) {
    const float giua = data.dc_lytrinhphangiac[j], R = data.dc_bankinh[j];
    for (GiuaTimTuyen& t : tim) {
        // Compared after narrowing to float: a piece at 20000.123 matches a row holding
        // 20000.123046875, the nearest float, and the row gets 20000.123 back.
        if (t.daDung || static_cast<float>(t.giua) != giua) continue;
        const bool cung = R > 0 && t.R == R && t.L == data.dc_lchuyentiep[j] && t.goc == data.dc_goc[j];
        // A curve row needs equal radius, transition length and angle text; a row without a radius
        // accepts only a piece without one.
        if (!cung && !(R <= 0 && t.R <= 0)) continue;
        t.daDung = true;
        return t.giua;
    }
    return giua;
}

} // namespace

std::vector<double> tracdoc::giuaCongDayDu(const CData& data, CDocData& doc) {
    // Keeps a bad count from reading past the table; the result has one entry more than n because
    // rows start at 1.
    const int n = std::clamp(data.soduongcongnam, 0, CData::kSoDuongCong - 1);
    std::vector<double> ra(static_cast<std::size_t>(n) + 1);
    ra[0] = data.dc_lytrinhphangiac[0];
    if (n < 1) return ra;
    std::vector<GiuaTimTuyen> tim = giuaTrenTimTuyen(doc);
    for (std::size_t j = 1; j < ra.size(); ++j) ra[j] = giuaCong(data, j, tim);
    return ra;
}
