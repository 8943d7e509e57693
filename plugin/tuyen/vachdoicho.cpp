/*
 * Finds station lines that no longer stand at the point their data records, and moves that data to
 * where they now cross the centre line. cat() takes the lines one by one and notes the moved ones
 * in doi_. Once all are read, tachBanSao() goes through doi_ to settle which still stand for their
 * old station and which are new. bao() comes last, since it prints the names the other two have
 * gathered.
 */
#include "vachdoicho.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "banghi.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "dauvachtracngang.h"
#include "dsvachtracngang.h"
#include "duan/giuthietke.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

// The middle of a line, where it stands.
Point3d giua(const Polyline& vach) {
    double cuoi = 0;
    Point3d p{0, 0, 0};
    // A polyline's parameter grows by one per segment, so a two-vertex line ends at 1 and its
    // middle is at 0.5. On failure the origin is returned.
    if (vach.getEndParam(cuoi) == lv::cad::Status::Ok) (void)vach.getPointAtParam(cuoi / 2, p);
    return p;
}

} // namespace

const std::vector<VachDoiCho::Thanh>& VachDoiCho::cacThanh() {
    if (daDocThanh_) return thanh_;
    // Set before reading, so a drawing that yields no pieces is not searched again for the next
    // moved line.
    daDocThanh_ = true;
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    lv::cad::Database* db = lv::cad::workingDatabase();
    // The ids are filled from slot 1. A piece whose chainages can't be read is left out, as no
    // station could be placed on it.
    for (int i = 1; i <= n && db; ++i) {
        Opened<Polyline> pl(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        Thanh t{ids[static_cast<size_t>(i)]};
        if (pl && lytrinhthanh(*pl, t.s, t.e)) thanh_.push_back(t);
    }
    return thanh_;
}

// True means the line may stay among the sections, not that it was changed: it is also returned
// for a line that is in place, has no mark or can't be opened.
bool VachDoiCho::cat(ObjectId id) {
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return true;
    CDocData& doc = layCDocData();
    double x = 0, y = 0;
    Str lytrinh, ten;
    int kieu = 0;
    Point3d dung;
    double lyTrinhCu = 0;
    bool catTim = false;
    {
        // This block ends the read opening before the same line is opened for writing below.
        Opened<Polyline> vach(*db, id, OpenMode::Read);
        // A line without the data is the cutting's to tell.
        if (!vach || vach->xData(Str("TRACNGANG")).empty()) return true;
        doc.docxdatatracngang(vach.get(), x, y, lytrinh, kieu, ten);
        // Taken before lytrinh is overwritten with the new chainage; matching against the old
        // stations needs the former one.
        lyTrinhCu = doc.laylytrinhtuchuoi(lytrinh);
        Point3d gan;
        if (lv::cad::nearestPoint(*vach, {x, y, 0}, gan) != lv::cad::Status::Ok ||
            std::hypot(gan.x - x, gan.y - y) <= motCm())
            return true;
        dung = giua(*vach);
        // The first piece that the line crosses and that gives a chainage decides, and only the
        // first crossing point on it is used.
        for (const Thanh& t : cacThanh()) {
            const Opened<Polyline> thanh(*db, t.id, OpenMode::Read);
            std::vector<Point3d> giao;
            double c = 0;
            if (!thanh ||
                lv::cad::intersectWith(*vach, *thanh, lv::cad::Intersect::OnBothOperands, giao) !=
                    lv::cad::Status::Ok ||
                giao.empty() || !lytrinhdiemtrenthanh(*thanh, t.s, t.e, giao.front(), c))
                continue;
            x = giao.front().x;
            y = giao.front().y;
            lytrinh = doc.doimetsanglytrinh(c, layCData().solebandodiahinh);
            catTim = true;
            break;
        }
    }
    Str km;
    if (!catTim) {
        const Str m = doc.tachlytrinhkmvam(lytrinh, layCData().solebandodiahinh, km);
        boRa_.push_back(lv::duan::tenTram(ten, km, m) + lv::format(u" tại X=%.2f Y=%.2f", dung.x, dung.y));
        return false;
    }
    Opened<Polyline> vach(*db, id, OpenMode::Write);
    if (!vach) return true;
    // Both changes to the marks must come before the record writer, which takes the line over and
    // closes it.
    xoadiemcat(*vach);
    if (lacocchen(kieu, ten)) ghicachchencoc(*vach, CachChenCoc::TaiDiem);
    // The record writer closes the line.
    doc.ghixdatatracngang(vach.release(), lv::format("%.6f", x), lv::format("%.6f", y), lytrinh, kieu, ten);
    const Str m = doc.tachlytrinhkmvam(lytrinh, layCData().solebandodiahinh, km);
    doi_.push_back({id, lv::duan::tenTram(ten, km, m), lyTrinhCu});
    return true;
}

std::vector<lv::duan::TramGhep> VachDoiCho::vachDaDoc(const std::vector<ObjectId>& vach,
                                                      const std::vector<std::uint32_t>& so) const {
    const CDocData& doc = layCDocData();
    // An empty entry fills slot 0, so that entry k is station k, as in vach and so.
    std::vector<lv::duan::TramGhep> ds{{}};
    for (std::size_t k = 1; k < vach.size(); ++k) {
        const auto d = std::find_if(doi_.begin(), doi_.end(), [&](const Doi& x) { return x.id == vach[k]; });
        // For a moved line the document already holds the new chainage. One moved from 2+350 to
        // 2+400 is listed here at 2350, where the old stations know it.
        const double c =
            d != doi_.end() ? d->lyTrinhCu : doc.laylytrinhtuchuoi(doc.lytrinhkm[k] + Str("+") + doc.lytrinhm[k]);
        ds.push_back({c, doc.tenmatcat[k], 0, 0, so[k]});
    }
    return ds;
}

void VachDoiCho::tachBanSao(const std::vector<ObjectId>& vach, std::vector<std::uint32_t>& so,
                            std::vector<std::optional<lv::duan::TramGiu>>& truoc,
                            const std::vector<lv::duan::TramGhep>& cu) {
    std::vector<lv::duan::TramGhep> daDoc; // every line as it was read, a moved one where it stood
    for (const Doi& d : doi_) {
        const auto j = static_cast<std::size_t>(std::find(vach.begin(), vach.end(), d.id) - vach.begin());
        if (j >= vach.size()) continue;
        // Counted afresh for each line, so an earlier clearing matters: if two moved lines alone
        // share number 5, the first may lose it and the second is then its only carrier.
        const bool mot = so[j] != 0 && std::count(so.begin() + 1, so.end(), so[j]) == 1;
        // A number is believed only if one of the old stations carries it.
        const bool tin = mot && std::any_of(cu.begin(), cu.end(), [&](const auto& t) { return t.so == so[j]; });
        // A line without a number (its mark taken off, or drawn by an earlier
        // build) is no copy for that alone: what it carried may still name it.
        if ((mot && !tin) || so[j] == 0) {
            // Built once, at the first line that needs it, so numbers cleared later in the loop
            // still stand in it.
            if (daDoc.empty()) daDoc = vachDaDoc(vach, so);
            if (const int i = lv::duan::tramCuaVachDoi(cu, daDoc, truoc, j); i != 0) {
                const lv::duan::TramGhep& t = cu[static_cast<std::size_t>(i)];
                // Only truoc names the old station; so[j] is left as it was.
                truoc[j] = lv::duan::TramGiu{t.lyTrinh, t.dauVet};
                continue;
            }
        }
        // A number that no other line carries stays, whether or not an old station was found.
        if (mot) continue;
        // Number and kept station go together, otherwise the copy would still be tied to the
        // station it was copied from.
        so[j] = 0;
        truoc[j].reset();
        daDoi_.push_back(d.ten);
    }
}

void VachDoiCho::bao() const {
    // Each notice is printed only when it has lines to name.
    if (!daDoi_.empty())
        lv::cad::commandLine().print(
            Str(u"\nCác vạch trắc ngang sau đã bị dời khỏi vị trí ghi trong dữ liệu của chúng, "
                u"trắc ngang được cắt tại vị trí mới: ") +
            lv::duan::noiTenTram(daDoi_) + Str("."));
    if (!boRa_.empty())
        lv::cad::commandLine().print(
            Str(u"\nCác vạch trắc ngang sau đã bị dời khỏi vị trí ghi trong dữ liệu của chúng và "
                u"không cắt tim tuyến, không lấy trắc ngang: ") +
            lv::duan::noiTenTram(boRa_) + Str("."));
}
