// One vertex of the plan's centre line: the horizontal curve fitted between two
// straight pieces, or the vertex labels when the row has no radius.
#include <algorithm>
#include <cmath>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "binhdo/congnam.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"
#include "tuyen/vachtracngang.h"

using binhdo::ba;
using binhdo::dinh;
using lv::Str;
using lv::cad::Opened;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kNuaPi = 1.570796326795;
// A polyline of the drawing held open for write while the vertex is built.
Opened<Polyline> moThanh(lv::cad::Database* db, lv::cad::ObjectId id) {
    // Without a database the result is an empty Opened, which the caller's check rejects like a
    // piece that did not open.
    return db ? Opened<Polyline>(*db, id, lv::cad::OpenMode::Write) : Opened<Polyline>();
}

} // namespace

// Joins two straight pieces at a vertex. idA is the piece arriving and idB the one leaving,
// because A's vertex 1 and B's vertex 0 are the ends that get moved. Both are first brought to the
// intersection of their lines; then either the vertex is labelled (R of 0 or less) or the ends are
// cut back and a curve polyline carrying its data is added between them.
void htbinhdothongso::dungduongcongtrongbinhdo(lv::cad::ObjectId idA, lv::cad::ObjectId idB, Str ten, Str gocText,
                                               double R, double Lct, double Lsc, Str morong, Str sieucao,
                                               Str lytrinhdau, Str lytrinhcuoi, Str lopTim) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    const Opened<Polyline> A = moThanh(db, idA), B = moThanh(db, idB);
    if (!A || !B || A->numVerts() < 2 || B->numVerts() < 2) return;

    std::vector<Point3d> giao;
    // ExtendBoth lets the pieces meet beyond their drawn ends, so they may stop short of each
    // other or overlap.
    const lv::cad::Status st = lv::cad::intersectWith(*A, *B, lv::cad::Intersect::ExtendBoth, giao);
    if (st != lv::cad::Status::Ok) lv::cad::commandLine().print(Str("\n 2 duong khong giao nhau"));
    if (st != lv::cad::Status::Ok || giao.empty()) {
        lv::cad::commandLine().print(Str("\nHai duong thang khong giao nhau ."));
        return;
    }
    const Point2d IP{giao[0].x, giao[0].y};
    // Directions and angle are taken from the vertices as drawn, before the two setPointAt calls
    // below change them.
    binhdo::DauVaoCong v = binhdo::giuaHaiCanh(dinh(*A, 0), dinh(*A, 1), dinh(*B, 0), dinh(*B, 1), IP);
    const double a1 = v.huong1, a2 = v.huong2, theta = v.goc;
    // Held for write with two vertices at least, checked above.
    (void)A->setPointAt(1, IP);
    (void)B->setPointAt(0, IP);
    const double s = 1000.0 / data.tylebinhdo;

    if (R <= 0) {
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(&*A, dau, cuoi)) {
            lv::cad::commandLine().print(Str("\nBạn chọn không phải tim đường"));
            return;
        }
        // The labels' axis through the vertex, halfway between the two pieces. With theta 0 it is
        // a1 plus a right angle; with a1 = 0 and theta = 1 it is about 1.07, and with a2 = 1 and
        // theta = -1 about 2.07.
        const double phi = theta < 0 ? a2 + (kPi + theta) / 2 : a1 + (kPi - theta) / 2;
        int km = 0;
        // The vertex takes the chainage at which the arriving piece A ends.
        const double m = doc.doilytrinhrakm(doc.laylytrinhtuchuoi(cuoi), km);
        const Str lytrinh = lv::format(u"%d+%.2f", km, m);
        const Str chuGoc = Str("I=") + gocText;
        const double h = data.caochughichubd, d1 = data.kcthongsodinh1, d2 = data.kcthongsodinh2;
        const Str lopGhiChu = binhdo::lop(kLopBdDuongGhiChu), lopChu = binhdo::lop(kLopBdTimSuonTuyen);
        using lv::cad::TextHorzMode;
        using lv::cad::TextVertMode;
        // One side: +1 along the label direction (left), -1 against it (right).
        auto mat = [&](double ben) {
            const Point2d P1 = binhdo::cong(IP, ben * d1, phi), P2 = binhdo::cong(IP, ben * (d1 + d2), phi);
            binhdo::veDoan(P1, P2, lopGhiChu);
            binhdo::veChu(ba({(P1.x + P2.x) / 2, (P1.y + P2.y) / 2}), h, phi, lytrinh, TextHorzMode::Center,
                          TextVertMode::Bottom, lopChu);
            // The letters rise along phi on both sides, so on the right they point back to the
            // leader and the text is set 1.5 heights further out. With d1 = 5, d2 = 20 and h = 2
            // it stands at 25 on the left and 28 on the right, inside a frame reaching 28.4.
            const Point2d viTri = ben > 0 ? P2 : binhdo::cong(IP, -(d1 + d2 + 1.5 * h), phi);
            binhdo::veChu(ba(viTri), h, phi - kNuaPi, chuGoc, TextHorzMode::Center, TextVertMode::Bottom, lopChu);
            const Point2d F1 = binhdo::cong(P2, ben * 6 * h, phi + kNuaPi),
                          F2 = binhdo::cong(P2, ben * 6 * h, phi - kNuaPi);
            const Point2d F3 = binhdo::cong(F1, ben * 1.7 * h, phi), F4 = binhdo::cong(F2, ben * 1.7 * h, phi);
            binhdo::veDoan(F1, F2, lopGhiChu);
            binhdo::veDoan(F1, F3, lopGhiChu);
            binhdo::veDoan(F2, F4, lopGhiChu);
            binhdo::veDoan(F3, F4, lopGhiChu);
        };
        if (data.thongsodinhtrai == 0) mat(1);
        if (data.thongsodinhphai == 0) mat(-1);
        return;
    }

    // The angle and directions are already in v from giuaHaiCanh; dungCong also needs the radius,
    // the transition length and the drawing units per metre, 2 at a plan scale of 500.
    v.R = R;
    v.L = Lct;
    v.k = s;
    binhdo::CongNam c = binhdo::dungCong(v, tdhtsuaduongcongnam());
    // Held for write with two vertices at least, checked above.
    (void)A->setPointAt(1, Lct <= 0 ? c.TD : c.ND);
    (void)B->setPointAt(0, Lct <= 0 ? c.TC : c.NC);
    // Only the polyline is moved out of c; its points and elements are still read below.
    std::unique_ptr<Polyline> cong = std::move(c.duong);
    const double P = c.P, T = c.T, K2 = c.K2;
    const Point2d TD = c.TD, TC = c.TC, ND = c.ND, NC = c.NC, C = c.O;
    // The curve's middle chainage, as psc writes it on the centre line's curves.
    Point3d giua;
    // The middle chainage is counted along the new curve from lytrinhdau; if no middle point is
    // found the text is 0+000.
    const Str lytrinhGiua = diemgiuaduongcong(*cong, ba(C), ba(IP), giua)
                                ? chuoilytrinhgiuaduongcong(lytrinhtaidiem(*cong, doc.laylytrinhtuchuoi(lytrinhdau),
                                                                           giua, static_cast<double>(data.tylebinhdo)))
                                : Str("0+000");
    // The data is attached while the polyline is still owned here, since veraEntity takes it over
    // at the end. ghichuduongcongbinhdo later reads the same fields in the same order, so both
    // calls have to change together.
    doc.ghixdatalytrinh(cong.get(), lytrinhdau, lytrinhcuoi);
    doc.ghixdatatsduongcong(cong.get(), ba(TD), ba(TC), ba(ND), ba(NC), ba(IP), ba(C), ten, gocText, R, Lct, Lsc,
                            morong, sieucao, P, T, K2, lytrinhGiua, data.solebd);
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)cong->setLayer(lopTim);
    veraEntity(std::move(cong));
}
