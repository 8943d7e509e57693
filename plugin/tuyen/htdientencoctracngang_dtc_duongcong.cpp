// The curve labels along the route: for every horizontal curve its tangents,
// the mark at its intersection point and the boxed elements beside the
// middle of the curve; at every bend between two straights its chainage and
// deflection angle.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/database.h"
#include "cad/document.h"
#include "cad/entities.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htcamcoccatngangtrentuyen.h"
#include "htdientencoctracngang_dtc.h"
#include "khelop.h"
#include "text/format.h"
#include "text/number.h"
#include "vachtracngang.h"

using lv::Str;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kQ = 1.570796326795;
constexpr double kPi = 3.14159265359;

Point2d p2(const Point3d& p) { return {p.x, p.y}; }

// The label settings of one run.
struct KieuNhan {
    double h, hn, d1, d2;
    Str lopChu, lopDuong;
};

void chu(const KieuNhan& k, Point2d p, double cao, double xoay, const Str& noiDung) {
    binhdo::veChu({p.x, p.y, 0}, cao, xoay, noiDung, lv::cad::TextHorzMode::Center, lv::cad::TextVertMode::Bottom,
                  k.lopChu);
}

// The leader from B and its chainage text; the leader's end.
Point2d veDuongDan(const KieuNhan& k, Point2d B, double s, double theta, const Str& lytrinh) {
    const Point2d dau = binhdo::cong(B, s * k.d2, theta), cuoi = binhdo::cong(B, s * (k.d2 + k.d1), theta);
    binhdo::veDoan(dau, cuoi, k.lopDuong);
    chu(k, {(dau.x + cuoi.x) / 2, (dau.y + cuoi.y) / 2}, k.h, theta, lytrinh);
    return cuoi;
}

// The box around a label block, from the leader's end outwards.
void veKhung(const KieuNhan& k, Point2d cuoi, double s, double theta, double b, double D) {
    const Point2d d1 = binhdo::cong(cuoi, s * b, theta + kQ), d2 = binhdo::cong(cuoi, s * b, theta - kQ);
    const Point2d d3 = binhdo::cong(d1, s * D, theta), d4 = binhdo::cong(d2, s * D, theta);
    binhdo::veDoan(d1, d2, k.lopDuong);
    binhdo::veDoan(d1, d3, k.lopDuong);
    binhdo::veDoan(d2, d4, k.lopDuong);
    binhdo::veDoan(d3, d4, k.lopDuong);
}

struct DuLieuCong {
    Point3d td, tc, nd, nc, dinh, tam;
    Str ten, goc, morong, sieucao, giua;
    double R = 0, Lct = 0, Lsc = 0, P = 0, T = 0, K2 = 0;
};

// One block of a curve: s = +1 on the left of the route, -1 on the right.
void veKhoiCong(const KieuNhan& k, Point2d B, double s, double theta, const Str& lytrinh, const DuLieuCong& d,
                bool chuyenTiep) {
    const Point2d cuoi = veDuongDan(k, B, s, theta, lytrinh);
    const double h = k.h;
    const bool trai = s > 0;
    const double buoc = trai ? 1.4 : 1.5;
    // Lines by their place counted from the leader's end (left) or towards it (right).
    auto f = [&](double trai1, double phai1) { return h * (trai ? trai1 : phai1) * buoc; };
    struct Dong {
        Str noiDung;
        double f, cao;
    };
    const double fR = chuyenTiep ? f(4.0, 2.0) : f(3.0, 3.0);
    const double fLct = chuyenTiep ? f(3.0, 3.0) : f(4.0, 2.0);
    const Dong dong[] = {
        {lv::format("KT/2=%0.2f", d.K2), f(0, 6.0), h},
        {lv::format("P=%0.2f T=%0.2f", d.P, d.T), f(1.0, 5.0), h},
        {lv::format("W=%0.2f Isc=%0.2f", lv::toDouble(d.morong), lv::toDouble(d.sieucao)), f(2.0, 4.0), h},
        {lv::format("R=%0.2f", d.R), fR, h},
        {lv::format("Lct=%0.2f", d.Lct), fLct, h},
        {Str("I=") + d.goc, f(5.0, 1.0), h},
        {d.ten, f(6.1, 7.3), k.hn},
    };
    for (const Dong& l : dong) chu(k, binhdo::cong(B, s * (k.d2 + k.d1 + l.f), theta), l.cao, theta - kQ, l.noiDung);
    veKhung(k, cuoi, s, theta, 6.5 * h, (trai ? 8.5 : 8.9) * h);
}

double huong(const Polyline& pl) {
    Point3d a, b;
    // A piece has two vertices at least.
    (void)pl.getPointAt(0, a);
    (void)pl.getPointAt(1, b);
    return gochuong(a, b);
}

bool laThang(const Polyline& pl) { return ThanhTimTuyen::dangCua(pl) == ThanhTimTuyen::Dang::Thang; }

} // namespace

void htdientencoctracngang_dtc::vethongsoduongcongkhicolytrinhcactim() {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    std::array<ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1> ids{};
    const int n = laythanhtimtuyen(ids);
    const KieuNhan k{caochughichudh,
                     caochutencocdh,
                     kcthongsodinhdh1,
                     kcthongsodinhdh2,
                     data.tenlayer[kLopTimSuonTuyen],
                     data.tenlayer[kLopDuongGhiChu]};
    const bool coTrai = thongsodinhtraidh == 0, coPhai = thongsodinhphaidh == 0;

    for (int i = 1; i <= n; ++i) {
        Opened<Polyline> pl(*db, ids[static_cast<size_t>(i)], OpenMode::Read);
        if (!pl) continue;
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(pl.get(), dau, cuoi)) {
            lv::cad::commandLine().print(Str(u"\nBạn chọn không phải tim đường"));
            continue;
        }
        const auto dang = ThanhTimTuyen::dangCua(*pl);
        DuLieuCong d;
        // A curve piece without its curve data has nothing to label.
        if (dang == ThanhTimTuyen::Dang::Thang ||
            !doc.docxdatatsduongcong(pl.get(), d.td, d.tc, d.nd, d.nc, d.dinh, d.tam, d.ten, d.goc, d.R, d.Lct, d.Lsc,
                                     d.morong, d.sieucao, d.P, d.T, d.K2, d.giua)) {
            continue;
        }
        const bool chuyenTiep = dang == ThanhTimTuyen::Dang::ChuyenTiep;
        const Point3d& a = chuyenTiep ? d.nd : d.td;
        const Point3d& b = chuyenTiep ? d.nc : d.tc;
        binhdo::veLine({a.x, a.y, 0}, {d.dinh.x, d.dinh.y, 0}, k.lopChu);
        binhdo::veLine({b.x, b.y, 0}, {d.dinh.x, d.dinh.y, 0}, k.lopChu);
        const double x = d.dinh.x, y = d.dinh.y;
        binhdo::veLine({x, y + 1, 0}, {x - 1, y - 1, 0}, k.lopChu);
        binhdo::veLine({x, y + 1, 0}, {x + 1, y - 1, 0}, k.lopChu);
        binhdo::veLine({x - 1, y - 1, 0}, {x + 1, y - 1, 0}, k.lopChu);

        Point3d B;
        if (!diemgiuaduongcong(*pl, d.tam, d.dinh, B)) return;
        const double theta = d.goc.find(u'-') < 0 ? gochuong(d.tam, d.dinh) : gochuong(d.dinh, d.tam);
        const double giua =
            lytrinhtaidiem(*pl, doc.laylytrinhtuchuoi(dau), B, static_cast<double>(data.tylebandodiahinh));
        const Str lytrinh = chuoilytrinhgiuaduongcong(giua);
        if (coTrai) veKhoiCong(k, p2(B), 1, theta, lytrinh, d, chuyenTiep);
        if (coPhai) veKhoiCong(k, p2(B), -1, theta, lytrinh, d, chuyenTiep);
        // Written once after both blocks; the writer closes the piece. The data
        // keeps the six decimals psc wrote: the curve list and the plan are laid
        // out from it, and centimetres would bend the plan off the stations.
        if (coTrai || coPhai)
            doc.ghixdatatsduongcong(pl.release(), d.td, d.tc, d.nd, d.nc, d.dinh, d.tam, d.ten, d.goc, d.R, d.Lct,
                                    d.Lsc, d.morong, d.sieucao, d.P, d.T, d.K2, binhdo::lyTrinhSauSo(giua),
                                    data.solebd);
    }

    // The bends between two straights.
    for (int j = 1; j < n; ++j) {
        const Opened<Polyline> P(*db, ids[static_cast<size_t>(j)], OpenMode::Write);
        if (!P) continue;
        const Opened<Polyline> C(*db, ids[static_cast<size_t>(j + 1)], OpenMode::Write);
        if (!C) continue;
        P->elevation = 0.0;
        C->elevation = 0.0;
        std::vector<Point3d> giao;
        if (doc.chogiaodiemhaipolyline(*P, *C, giao) == 0 || giao.empty()) {
            lv::cad::commandLine().print(Str("\nKhong co giao diem."));
            continue;
        }
        const Point3d V = giao[0];
        lv::cad::commandLine().printf(u"\nĐiểm giao cạnh đầu tiên với cạnh thứ 2 là : %.6f %.6f %.6f", V.x, V.y, V.z);
        if (P->numVerts() > 2 || C->numVerts() > 2 || !laThang(*P) || !laThang(*C)) {
            continue;
        }
        const double a1 = huong(*P), a2 = huong(*C);
        double dg = a1 - a2;
        if (dg < 0) dg += 2 * kPi;
        if (dg > kPi) dg -= 2 * kPi;
        const Str goc = doc.doiradiansangdophutgiay(dg);
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(P.get(), dau, cuoi)) {
            lv::cad::commandLine().print(Str(u"\nBạn chọn không phải tim đường"));
            continue;
        }
        // Two straights in one line make no bend to label.
        if (dg == 0) {
            continue;
        }
        const double theta = dg < 0 ? a2 + (kPi + dg) / 2 : a1 + (kPi - dg) / 2;
        int km = 0;
        const double met = doc.doilytrinhrakm(doc.laylytrinhtuchuoi(cuoi), km);
        const Str lytrinh = lv::format("%d+%.2f", km, met);
        for (const double s : {1.0, -1.0}) {
            if ((s > 0 && !coTrai) || (s < 0 && !coPhai)) continue;
            const Point2d dauDan = veDuongDan(k, p2(V), s, theta, lytrinh);
            const double f = s > 0 ? 0 : k.h * 1.0 * 1.5;
            chu(k, binhdo::cong(p2(V), s * (k.d2 + k.d1 + f), theta), k.h, theta - kQ, Str("I=") + goc);
            veKhung(k, dauDan, s, theta, 6.0 * k.h, 1.7 * k.h);
        }
    }
}
