#include "vachtracngang.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "text/format.h"

using lv::Str;
using lv::cad::Point3d;
using lv::cad::Polyline;

bool lacocchen(int loaicoc, const Str& ten) {
    return loaicoc == kCocChenCoTen || loaicoc == kCocChenKhongTen || (loaicoc == -1 && ten == Str(kTenCocChenCu));
}

double nuasocuoilytrinh() { return 0.5 * std::pow(10.0, -std::clamp(layCData().solebandodiahinh, 0, 6)); }

double gochuong(const Point3d& a, const Point3d& b) {
    double g = std::atan2(b.y - a.y, b.x - a.x);
    if (g < 0) g += 2.0 * M_PI;
    return g;
}

lv::cad::ObjectId vevachtracngang(const Point3d& p, double goc, const Str& lytrinh, int loaicoc, const Str& ten) {
    auto vach = std::make_unique<Polyline>();
    vach->addVertexAt(0, {p.x + std::cos(goc), p.y + std::sin(goc)});
    vach->addVertexAt(1, {p.x - std::cos(goc), p.y - std::sin(goc)});
    // The plug-in makes its layers first; a missing one leaves the current layer.
    (void)vach->setLayer(layCData().tenlayer[kLopViTriCatNgang]);
    layCDocData().ghixdatatracngang(vach.get(), lv::format("%.6f", p.x), lv::format("%.6f", p.y), lytrinh, loaicoc,
                                    ten);
    return htbinhdothongso::veraEntity(std::move(vach));
}

bool diemgiuaduongcong(const Polyline& thanh, const Point3d& tam, const Point3d& dinh, Point3d& giua) {
    Polyline doan;
    doan.addVertexAt(0, {tam.x, tam.y});
    doan.addVertexAt(1, {dinh.x, dinh.y});
    std::vector<Point3d> giao;
    if (lv::cad::intersectWith(thanh, doan, lv::cad::Intersect::OnBothOperands, giao) != lv::cad::Status::Ok ||
        giao.empty()) {
        lv::cad::commandLine().print(Str("\nKhong co giao diem."));
        return false;
    }
    giua = Point3d{giao.front().x, giao.front().y, 0};
    return true;
}

double lytrinhtaidiem(const Polyline& thanh, double dau, const Point3d& p, double tyle) {
    double d = 0;
    // The point lies on the piece.
    (void)thanh.getDistAtPoint(p, d);
    return dau + d * tyle / 1000.0;
}

Str chuoilytrinhgiuaduongcong(double met) {
    int km = 0;
    const double m = layCDocData().doilytrinhrakm(met, km);
    return lv::format("%d+%.2f", km, m);
}

ThanhTimTuyen::Dang ThanhTimTuyen::dangCua(const Polyline& pl) {
    if (pl.numVerts() >= 3) return Dang::ChuyenTiep;
    double phinh = 0;
    // A piece has a first vertex.
    (void)pl.getBulgeAt(0, phinh);
    return phinh != 0 ? Dang::CungTron : Dang::Thang;
}

ThanhTimTuyen::ThanhTimTuyen(Polyline& pl) : pl_(pl), dang_(dangCua(pl)) {
    if (dang_ == Dang::Thang) return;
    Point3d p[5];
    Str ten, morong, sieucao, giua;
    double r, lct, lsc, pp, t, k2;
    layCDocData().docxdatatsduongcong(&pl, p[0], p[1], p[2], p[3], p[4], tam_, ten, goc_, r, lct, lsc, morong, sieucao,
                                      pp, t, k2, giua);
}

double ThanhTimTuyen::chieuDai() const {
    double cuoi = 0, dai = 0;
    // A piece with vertices has an end and a length.
    (void)pl_.getEndParam(cuoi);
    (void)pl_.getDistAtParam(cuoi, dai);
    return dai;
}

double ThanhTimTuyen::huongTam(const Point3d& p) const {
    return goc_.find(u'-') >= 0 ? gochuong(tam_, p) : gochuong(p, tam_);
}

void ThanhTimTuyen::diemVaHuong(double l, Point3d& p, double& goc) const {
    l = std::clamp(l, 0.0, chieuDai());
    double thamso = 0;
    p = Point3d{0, 0, 0};
    // A length within the piece has a point.
    if (pl_.getParamAtDist(l, thamso) == lv::cad::Status::Ok) (void)pl_.getPointAtParam(thamso, p);
    auto huongDoan = [&](int i) {
        Point3d a{0, 0, 0}, b{0, 0, 0};
        // Vertices within the piece.
        (void)pl_.getPointAt(i, a);
        (void)pl_.getPointAt(i + 1, b);
        return gochuong(a, b) - kGocVuongVach;
    };
    switch (dang_) {
        case Dang::Thang: goc = huongDoan(0); return;
        case Dang::CungTron: goc = huongTam(p); return;
        case Dang::ChuyenTiep: break;
    }
    // The segment that takes the station: d(i) < l <= d(i+1); one at the very
    // start belongs to the first segment, one past the end to the last.
    const int n = pl_.numVerts();
    int doan = 0;
    for (int i = 0; i + 1 < n; ++i) {
        Point3d vj;
        double dj = 0;
        (void)pl_.getPointAt(i + 1, vj);
        // A vertex lies on its own piece.
        (void)pl_.getDistAtPoint(vj, dj);
        doan = i;
        if (l <= dj) break;
    }
    double phinh = 0;
    // A segment of the piece.
    (void)pl_.getBulgeAt(doan, phinh);
    goc = phinh == 0 ? huongDoan(doan) : huongTam(p);
}
