// The last pass of the plan: every curve's tangents, the mark at its
// intersection point and its label blocks beside the middle of the curve.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "text/format.h"
#include "text/number.h"
#include "tuyen/vachtracngang.h"

using lv::Str;
using lv::cad::Opened;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kQ = 1.570796326795;

// The curve data docxdatatsduongcong reads back from a piece. The points keep the order in which
// dungduongcongtrongbinhdo writes them: TD, TC, ND, NC, the intersection point, the centre. chu
// receives the stored middle chainage, but the labels use one worked out anew from the geometry.
struct DuLieuCong {
    Point3d p[6];
    Str ten, goc, morong, sieucao, chu;
    double R = 0, Lct = 0, Lsc = 0, P = 0, T = 0, K2 = 0;
};

// One text row of a label block; laTen selects the station name height caochutencocbd in place of
// the normal note height.
struct DongChu {
    Str noiDung;
    double f; // distance beyond the leader's end, in text heights
    bool laTen;
};

// A leader or frame line of a label block: flat on the plan, or a 3D polyline
// at the block's elevation when the block is lifted.
void veDuongKhoi(Point2d a, Point2d b, const Str& lop, const double* z) {
    // A null z means a flat block; otherwise both ends take the same elevation, so the line stays
    // level.
    if (!z) {
        binhdo::veDoan(a, b, lop);
        return;
    }
    auto p = std::make_unique<lv::cad::Polyline3d>();
    p->vertices = {{a.x, a.y, *z}, {b.x, b.y, *z}};
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)p->setLayer(lop);
    htbinhdothongso::veraEntity(std::move(p));
}

// One label block on a side (+1 along u, -1 against it), at elevation *z when given.
void veKhoi(double ben, Point2d M, double E, const Str& lytrinh, const DuLieuCong& d, bool chuyenTiep,
            const double* z) {
    // All positions are measured from M along E, with ben choosing the side. The leader runs from
    // k1 to k1 + k2 and carries the chainage; the rows and the frame start at its outer end X.
    // With k1 = 5, k2 = 20 and h = 2 the leader spans 5 to 25, and the row with f = 2.8 stands at
    // 30.6 from M.
    const CData& data = layCData();
    const double k1 = data.kcthongsodinh1, k2 = data.kcthongsodinh2, h = data.caochughichubd;
    const double cao = z ? *z : 0;
    const Str lopDuong = binhdo::lop(kLopBdDuongGhiChu), lopChu = binhdo::lop(kLopBdTimSuonTuyen);
    const Point2d W = binhdo::cong(M, ben * k1, E), X = binhdo::cong(M, ben * (k1 + k2), E);
    veDuongKhoi(W, X, lopDuong, z);
    binhdo::veChu({(W.x + X.x) / 2, (W.y + X.y) / 2, cao}, h, E, lytrinh, lv::cad::TextHorzMode::Center,
                  lv::cad::TextVertMode::Bottom, lopChu);

    const Str kt2 = lv::format(u"KT/2=%0.2f", d.K2);
    const Str pt = lv::format(u"P=%0.2f T=%0.2f", d.P, d.T);
    const Str w = lv::format(u"W=%0.2f Isc=%0.2f", lv::toDouble(d.morong), lv::toDouble(d.sieucao));
    const Str r = lv::format(u"R=%0.2f", d.R);
    const Str lct = lv::format(u"Lct=%0.2f", d.Lct);
    const Str i = Str("I=") + d.goc;
    std::vector<DongChu> dong;
    // The letters' upward direction is E on both sides. On the + side they rise away from the
    // leader, so the first row can start at 0 and the name comes out on top. On the - side they
    // rise back towards the leader, so the order is reversed and the nearest row needs 1.5 heights
    // of room. A curve with transitions swaps the places of Lct and R.
    if (ben > 0) {
        dong = {{kt2, 0, false}, {pt, 1.4, false}, {w, 2.8, false}};
        if (chuyenTiep) dong.insert(dong.end(), {{lct, 4.2, false}, {r, 5.6, false}});
        else dong.insert(dong.end(), {{r, 4.2, false}, {lct, 5.6, false}});
        dong.insert(dong.end(), {{i, 7.0, false}, {d.ten, 8.4, true}});
    } else {
        dong = {{d.ten, 10.8, true}, {kt2, 9.0, false}, {pt, 7.5, false}, {w, 6.0, false}};
        if (chuyenTiep) dong.insert(dong.end(), {{lct, 4.5, false}, {r, 3.0, false}});
        else dong.insert(dong.end(), {{r, 4.5, false}, {lct, 3.0, false}});
        dong.push_back({i, 1.5, false});
    }
    for (const DongChu& c : dong) {
        const Point2d p = binhdo::cong(M, ben * (k1 + k2 + c.f * h), E);
        binhdo::veChu({p.x, p.y, cao}, c.laTen ? data.caochutencocbd : h, E - kQ, c.noiDung,
                      lv::cad::TextHorzMode::Center, lv::cad::TextVertMode::Bottom, lopChu);
    }
    // The frame is 13 h wide and centred on the leader. Its depth differs by side to suit the row
    // distances above; the name's baseline is at 8.4 of 8.5 on the + side and at 10.8, beyond 8.9,
    // on the - side.
    const double b = ben > 0 ? 8.5 : 8.9;
    const Point2d A = binhdo::cong(X, 6.5 * h, E + kQ), B = binhdo::cong(X, -6.5 * h, E + kQ);
    const Point2d A2 = binhdo::cong(A, ben * b * h, E), B2 = binhdo::cong(B, ben * b * h, E);
    veDuongKhoi(A, B, lopDuong, z);
    veDuongKhoi(A, A2, lopDuong, z);
    veDuongKhoi(B, B2, lopDuong, z);
    veDuongKhoi(A2, B2, lopDuong, z);
}

} // namespace

// The plain plan: the route's own centre line layer, and no elevation function, so the blocks are
// drawn flat.
bool htbinhdothongso::ghichuduongcongbinhdo() { return ghichuduongcongbinhdo(binhdo::lop(kLopBdTimTuyen), {}); }

// Goes through the polylines on lopTim and annotates those that carry curve data; straight pieces
// and polylines without chainage data are passed over. Returns false when the layer has no centre
// line or a curve's middle is not found, and whatever was drawn before that stays in the drawing.
bool htbinhdothongso::ghichuduongcongbinhdo(const Str& lopTim, const std::function<double(double)>& caoDoNhan) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::vector<lv::cad::ObjectId> ids;
    if (!binhdo::chonTheoLop("LWPOLYLINE", lopTim, ids)) {
        lv::cad::commandLine().print(Str("\nChua co tim tuyen "));
        return false;
    }
    const Str lopChu = binhdo::lop(kLopBdTimSuonTuyen);
    for (const lv::cad::ObjectId id : ids) {
        if (!db) continue;
        const Opened<Polyline> pl(*db, id, lv::cad::OpenMode::Read);
        if (!pl) continue;
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(pl.get(), dau, cuoi)) {
            lv::cad::commandLine().print(Str("\nBạn chọn không phải tim đường"));
            continue;
        }
        double bulge0 = 0;
        // A piece has a first vertex.
        (void)pl->getBulgeAt(0, bulge0);
        // Three vertices or more mark a curve with transitions. A piece of two vertices is a plain
        // arc if its first bulge is not 0 and a straight otherwise, which is dropped before its
        // curve data is read.
        const bool chuyenTiep = pl->numVerts() >= 3;
        DuLieuCong d;
        if ((!chuyenTiep && bulge0 == 0) ||
            !doc.docxdatatsduongcong(pl.get(), d.p[0], d.p[1], d.p[2], d.p[3], d.p[4], d.p[5], d.ten, d.goc, d.R, d.Lct,
                                     d.Lsc, d.morong, d.sieucao, d.P, d.T, d.K2, d.chu)) {
            continue;
        }
        const Point3d& dinh = d.p[4];
        const Point3d& tam = d.p[5];
        // The tangent lines start where the curve meets the straights: ND and NC with transitions,
        // TD and TC for a plain arc. The z values are set to 0 to keep the lines flat.
        const Point3d& t1 = chuyenTiep ? d.p[2] : d.p[0];
        const Point3d& t2 = chuyenTiep ? d.p[3] : d.p[1];
        binhdo::veLine({t1.x, t1.y, 0}, {dinh.x, dinh.y, 0}, lopChu);
        binhdo::veLine({t2.x, t2.y, 0}, {dinh.x, dinh.y, 0}, lopChu);
        // A small triangle around the intersection point, in fixed drawing units that do not
        // follow the plan scale.
        const Point3d q{dinh.x, dinh.y + 1, 0}, r{dinh.x - 1, dinh.y - 1, 0}, s{dinh.x + 1, dinh.y - 1, 0};
        binhdo::veLine(q, r, lopChu);
        binhdo::veLine(q, s, lopChu);
        binhdo::veLine(r, s, lopChu);

        Point3d giua;
        if (!diemgiuaduongcong(*pl, tam, dinh, giua)) return false;
        const Point2d M{giua.x, giua.y};
        // The sign in the angle text decides which way the + side faces: without a minus E runs
        // from the centre to the intersection point, with one it runs the other way. For a centre
        // at (0, 0) and an intersection at (0, 10), E is pi/2 or 3 pi/2.
        const double E = d.goc.find(u'-') < 0 ? binhdo::goc({tam.x, tam.y}, {dinh.x, dinh.y})
                                              : binhdo::goc({dinh.x, dinh.y}, {tam.x, tam.y});
        const Str lytrinh = chuoilytrinhgiuaduongcong(
            lytrinhtaidiem(*pl, doc.laylytrinhtuchuoi(dau), giua, static_cast<double>(data.tylebinhdo)));
        // Lifted blocks stand at the elevation the caller gives for the piece's start.
        double cao = 0;
        if (caoDoNhan) cao = caoDoNhan(doc.laylytrinhtuchuoi(dau));
        // Points at the local cao, which outlives both veKhoi calls; it is null when no elevation
        // function was given.
        const double* z = caoDoNhan ? &cao : nullptr;
        // A setting of 0 turns the block on that side on; other values leave it out.
        if (data.thongsodinhtrai == 0) veKhoi(1, M, E, lytrinh, d, chuyenTiep, z);
        if (data.thongsodinhphai == 0) veKhoi(-1, M, E, lytrinh, d, chuyenTiep, z);
    }
    return true;
}
