// One vertex of the plan's centre line: the horizontal curve fitted between two
// straight pieces, or the vertex labels when the row has no radius.
#include <algorithm>
#include <cmath>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "tdhtsuaduongcongnam.h"
#include "text/format.h"

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kNuaPi = 1.570796326795;
// The transition point lists' places on each side.
constexpr int kSoDiemChuyenTiep = 2000;

// A polyline of the drawing held open for write while the vertex is built.
class ThanhMo {
public:
    ThanhMo(lv::cad::Database* db, lv::cad::ObjectId id) {
        if (db && db->openAs<Polyline>(id, lv::cad::OpenMode::Write, pl_) != lv::cad::Status::Ok) pl_ = nullptr;
    }
    ~ThanhMo() {
        if (pl_) pl_->close();
    }
    ThanhMo(const ThanhMo&) = delete;
    ThanhMo& operator=(const ThanhMo&) = delete;
    Polyline* operator->() const { return pl_; }
    Polyline& operator*() const { return *pl_; }
    explicit operator bool() const { return pl_ != nullptr; }

private:
    Polyline* pl_ = nullptr;
};

Point2d dinh(const Polyline& pl, int i) {
    Point2d p;
    pl.getPointAt(i, p);
    return p;
}

// The point at a distance along a polyline from its start; off its ends, on the
// line of its first segment (a tangent shorter than the curve needs).
Point2d diemTaiKhoangCach(const Polyline& pl, double d) {
    double thamSo = 0;
    lv::cad::Point3d p;
    if (pl.getParamAtDist(d, thamSo) == lv::cad::Status::Ok && pl.getPointAtParam(thamSo, p) == lv::cad::Status::Ok)
        return {p.x, p.y};
    const Point2d a = dinh(pl, 0), b = dinh(pl, 1);
    return binhdo::cong(a, d, binhdo::goc(a, b));
}

double chuanHoa(double g) {
    if (g < -kPi) g += 2 * kPi;
    if (g > kPi) g -= 2 * kPi;
    return g;
}

Point3d ba(Point2d p) { return {p.x, p.y, 0}; }

// The transition points of one side turned by a direction and moved to a point.
std::vector<Point2d> xoayDoi(const std::vector<Point2d>& cucBo, double huong, Point2d goc) {
    Polyline tam;
    for (const Point2d& p : cucBo) tam.addVertexAt(tam.numVerts(), p);
    tam.transformBy(lv::cad::Matrix3d::rotationZ(huong));
    std::vector<Point2d> ra;
    for (const auto& v : tam.vertices) ra.push_back({v.point.x + goc.x, v.point.y + goc.y});
    return ra;
}

} // namespace

void htbinhdothongso::dungduongcongtrongbinhdo(lv::cad::ObjectId idA, lv::cad::ObjectId idB, Str ten, Str gocText,
                                               double R, double Lct, double Lsc, Str morong, Str sieucao,
                                               Str lytrinhdau, Str lytrinhcuoi, Str lopTim) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::cad::Database* db = lv::cad::workingDatabase();
    ThanhMo A(db, idA), B(db, idB);
    if (!A || !B || A->numVerts() < 2 || B->numVerts() < 2) return;

    std::vector<Point3d> giao;
    const lv::cad::Status st = lv::cad::intersectWith(*A, *B, lv::cad::Intersect::ExtendBoth, giao);
    if (st != lv::cad::Status::Ok) lv::cad::commandLine().print(Str("\n 2 duong khong giao nhau"));
    if (st != lv::cad::Status::Ok || giao.empty()) {
        lv::cad::commandLine().print(Str("\nHai duong thang khong giao nhau ."));
        return;
    }
    const Point2d IP{giao[0].x, giao[0].y};
    const Point2d A0 = dinh(*A, 0), A1 = dinh(*A, 1), B0 = dinh(*B, 0), B1 = dinh(*B, 1);
    (void)B0;
    const double a1 = binhdo::goc(A0, A1), a2 = binhdo::goc(B0, B1);
    double theta = a1 - a2;
    if (theta < 0) theta += 2 * kPi;
    if (theta > kPi) theta -= 2 * kPi;
    A->setPointAt(1, IP);
    B->setPointAt(0, IP);
    const double s = 1000.0 / data.tylebinhdo;

    if (R <= 0) {
        Str dau, cuoi;
        if (!doc.docxdatalytrinh(&*A, dau, cuoi)) {
            lv::cad::commandLine().print(Str("\nBạn chọn không phải tim đường"));
            return;
        }
        const double phi = theta < 0 ? a2 + (kPi + theta) / 2 : a1 + (kPi - theta) / 2;
        int km = 0;
        const double m = doc.doilytrinhrakm(doc.laylytrinhtuchuoi(cuoi), km);
        const Str lytrinh = lv::format(u"%d+%.2f", km, m);
        const Str chuGoc = Str("I=") + gocText;
        const double h = data.caochughichubd, d1 = data.kcthongsodinh1, d2 = data.kcthongsodinh2;
        const Str lopGhiChu = binhdo::lop(69), lopChu = binhdo::lop(72);
        using lv::cad::TextHorzMode;
        using lv::cad::TextVertMode;
        // One side: +1 along the label direction (left), -1 against it (right).
        auto mat = [&](double ben) {
            const Point2d P1 = binhdo::cong(IP, ben * d1, phi), P2 = binhdo::cong(IP, ben * (d1 + d2), phi);
            binhdo::veDoan(P1, P2, lopGhiChu);
            binhdo::veChu(ba({(P1.x + P2.x) / 2, (P1.y + P2.y) / 2}), h, phi, lytrinh, TextHorzMode::Center,
                          TextVertMode::Bottom, lopChu);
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

    const tdhtsuaduongcongnam dc;
    double P = 0, T = 0, K2 = 0;
    dc.tinhthongsodcnam(R, theta, P, T, K2);
    const double dA = binhdo::khoangCach(A0, IP);
    const Point2d TDc = diemTaiKhoangCach(*A, dA - T * s), TCc = diemTaiKhoangCach(*B, T * s);
    Point2d C;
    dc.tinhtoado_tamduongtron(A0.x, A0.y, B1.x, B1.y, TDc.x, TDc.y, TCc.x, TCc.y, C.x, C.y);
    const double delta = chuanHoa(binhdo::goc(C, TCc) - binhdo::goc(C, TDc));

    auto cong = std::make_unique<Polyline>();
    Point2d TD = TDc, TC = TCc, ND, NC;
    if (Lct <= 0) {
        A->setPointAt(1, TDc);
        B->setPointAt(0, TCc);
        cong->addVertexAt(0, TDc, std::tan(delta / 4));
        cong->addVertexAt(1, TCc);
    } else {
        Polyline tam;
        tam.addVertexAt(0, TDc, std::tan(delta / 4));
        tam.addVertexAt(1, TCc);
        const double beta = Lct / (2 * R);
        double dai = 0, cuoiThamSo = 0;
        tam.getEndParam(cuoiThamSo);
        tam.getDistAtParam(cuoiThamSo, dai);
        const Point2d Q1 = diemTaiKhoangCach(tam, R * beta * s), Q2 = diemTaiKhoangCach(tam, dai - R * beta * s);
        const double rho = (R - Lct * Lct / (6 * R)) / std::cos(beta);
        TD = binhdo::cong(C, rho * s, binhdo::goc(C, Q1));
        TC = binhdo::cong(C, rho * s, binhdo::goc(C, Q2));
        const double delta2 = chuanHoa(binhdo::goc(C, TC) - binhdo::goc(C, TD));
        dc.tinhthongsodcnam(R, theta, Lct, P, T, K2);
        ND = diemTaiKhoangCach(*A, dA - T * s);
        NC = diemTaiKhoangCach(*B, T * s);

        const double Xe = Lct - Lct * Lct * Lct / (40 * R * R);
        const double dau = theta < 0 ? 1 : -1;
        std::vector<Point2d> vao, ra;
        for (double l = 2; l < Xe && static_cast<int>(vao.size()) < kSoDiemChuyenTiep; l += 2) {
            const double x = l - l * l * l / (40 * R * R), y = l * l / (6 * R);
            vao.push_back({x * s, dau * y * s});
            ra.push_back({-x * s, dau * y * s});
        }
        vao = xoayDoi(vao, a1, ND);
        ra = xoayDoi(ra, a2, NC);
        A->setPointAt(1, ND);
        B->setPointAt(0, NC);
        cong->addVertexAt(cong->numVerts(), ND);
        for (const Point2d& p : vao) cong->addVertexAt(cong->numVerts(), p);
        cong->addVertexAt(cong->numVerts(), TD, std::tan(delta2 / 4));
        cong->addVertexAt(cong->numVerts(), TC);
        for (auto it = ra.rbegin(); it != ra.rend(); ++it) cong->addVertexAt(cong->numVerts(), *it);
        cong->addVertexAt(cong->numVerts(), NC);
    }
    doc.ghixdatalytrinh(cong.get(), lytrinhdau, lytrinhcuoi);
    doc.ghixdatatsduongcong(cong.get(), ba(TD), ba(TC), ba(ND), ba(NC), ba(IP), ba(C), ten, gocText, R, Lct, Lsc,
                            morong, sieucao, P, T, K2, Str("0+000"), data.solebd);
    cong->setLayer(lopTim);
    veraEntity(std::move(cong));
}
