// The stations' position lines across the centre line of a plan.
#include <algorithm>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

using lv::Str;
using lv::cad::Opened;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kNuaPi = 1.57079; // as the plan writes it
// A station at the meeting of two pieces stands on both: their chainages
// carry six decimals, and a curve's half length from its angle text can
// stand a micrometre off the station staked there.
constexpr double kSaiSoDau = 1e-5;

struct TamCong {
    Point2d tam;
    bool retrai = false; // the deflection text holds "-"
};

// Across an arc: towards the centre on a right turn, away from it on a left one.
double huongCung(Point2d P, const TamCong& c) { return c.retrai ? binhdo::goc(c.tam, P) : binhdo::goc(P, c.tam); }

// The direction of the station's line at distance d along a piece of three or
// more vertices; false when no segment holds the distance.
bool huongThanhCong(const Polyline& pl, double d, Point2d P, const TamCong& c, double& a) {
    for (int k = 0; k + 1 < pl.numVerts(); ++k) {
        Point3d vk, vk1;
        double dk = 0, dk1 = 0;
        // Vertices within the piece.
        (void)pl.getPointAt(k, vk);
        (void)pl.getPointAt(k + 1, vk1);
        if (pl.getDistAtPoint(vk, dk) != lv::cad::Status::Ok || pl.getDistAtPoint(vk1, dk1) != lv::cad::Status::Ok)
            continue;
        if (!(dk < d && d <= dk1)) continue;
        double bulge = 0;
        (void)pl.getBulgeAt(k, bulge);
        a = bulge != 0 ? huongCung(P, c) : binhdo::goc({vk.x, vk.y}, {vk1.x, vk1.y}) - kNuaPi;
        return true;
    }
    return false;
}

} // namespace

void htbinhdothongso::timtimduongroivethanhtracngang(float tyle, Str lopTim, Str lopTracNgang) {
    CDocData& doc = layCDocData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<lv::cad::ObjectId> ids;
    if (!binhdo::chonTheoLop("LWPOLYLINE", lopTim, ids)) {
        lv::cad::commandLine().print(Str("\nChưa có tim tuyến"));
        lv::ui::messageBox(Str("Chưa có tim tuyến"), lv::ui::Buttons::OkCancel);
    }
    lv::cad::commandLine().printf("\nCo %d thanh tim tuyến", static_cast<int>(ids.size()));
    for (const lv::cad::ObjectId id : ids) {
        if (!db) continue;
        const Opened<Polyline> pl(*db, id, lv::cad::OpenMode::Read);
        if (!pl) continue;
        Str dau, cuoi;
        doc.docxdatalytrinh(pl.get(), dau, cuoi);
        const double S = doc.laylytrinhtuchuoi(dau), E = doc.laylytrinhtuchuoi(cuoi);
        double bulge0 = 0;
        // A piece has a first vertex.
        (void)pl->getBulgeAt(0, bulge0);
        const bool thang = pl->numVerts() <= 2 && bulge0 == 0;
        TamCong tam;
        if (!thang) {
            Point3d p[6];
            Str ten, goc, morong, sieucao, chu;
            double r = 0, lct = 0, lsc = 0, P = 0, T = 0, K2 = 0;
            doc.docxdatatsduongcong(pl.get(), p[0], p[1], p[2], p[3], p[4], p[5], ten, goc, r, lct, lsc, morong,
                                    sieucao, P, T, K2, chu);
            tam = {{p[5].x, p[5].y}, goc.find(u'-') >= 0};
        }
        double dai = 0, cuoiThamSo = 0;
        // A piece with vertices has an end and a length.
        (void)pl->getEndParam(cuoiThamSo);
        (void)pl->getDistAtParam(cuoiThamSo, dai);
        for (int i = 1; i <= doc.sotracngang; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double C = doc.tinhlytrinhkm(lv::toInt(doc.lytrinhkm[k])) + lv::toDouble(doc.lytrinhm[k]);
            if (!(S - kSaiSoDau < C && C < E + kSaiSoDau)) continue;
            // A station a hair outside the piece stands at its end.
            const double d = std::clamp((C - S) / tyle * 1000.0, 0.0, dai);
            double thamSo = 0;
            Point3d p3;
            if (pl->getParamAtDist(d, thamSo) != lv::cad::Status::Ok ||
                pl->getPointAtParam(thamSo, p3) != lv::cad::Status::Ok)
                continue;
            const Point2d P{p3.x, p3.y};
            double a = 0;
            if (thang) {
                Point2d v0, v1;
                // A station line or route piece has two vertices at least.
                (void)pl->getPointAt(0, v0);
                (void)pl->getPointAt(1, v1);
                a = binhdo::goc(v0, v1) - kNuaPi;
            } else if (pl->numVerts() <= 2) {
                a = huongCung(P, tam);
            } else if (!huongThanhCong(*pl, d, P, tam, a)) {
                continue;
            }
            auto vach = binhdo::duongGap({binhdo::cong(P, 1, a), binhdo::cong(P, -1, a)});
            // The plug-in makes its layers first; a missing one leaves the current layer.
            (void)vach->setLayer(lopTracNgang);
            doc.ghixdatatracngang(vach.get(), lv::format(u"%.6f", P.x), lv::format(u"%.6f", P.y),
                                  doc.lytrinhkm[k] + Str("+") + doc.lytrinhm[k], -1, doc.tenmatcat[k]);
            veraEntity(std::move(vach));
        }
    }
}
