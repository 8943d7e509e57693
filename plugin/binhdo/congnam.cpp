/*
 * Builds the polyline of a horizontal curve from two tangents, a radius and a transition length.
 * giuaHaiCanh turns the tangents' end points into directions and a signed deflection; the caller
 * adds R, L and k, and dungCong computes the points and vertices. Lengths are worked out in metres
 * and multiplied by k when laid on the plan. nuaDaiCongVe runs the same construction on made-up
 * tangents to measure its length. Callers must check coTam before using the curve.
 */
#include "binhdo/congnam.h"

#include <cmath>
#include <vector>

#include "binhdo/binhdo_chung.h"
#include "tdhtsuaduongcongnam.h"
#include "tracdoc/tuyen.h"

namespace binhdo {

namespace {

using lv::cad::Point2d;
using lv::cad::Polyline;

constexpr double kPi = 3.14159265359;

// One turn is enough for the difference of two directions that each lie within a single turn: 350
// degrees becomes -10.
double chuanHoa(double g) {
    if (g < -kPi) g += 2 * kPi;
    if (g > kPi) g -= 2 * kPi;
    return g;
}

// The point at a distance along a polyline from its start; off its ends, on the
// line of its first segment.
Point2d diemTaiKhoangCach(const Polyline& pl, double d) {
    double thamSo = 0;
    lv::cad::Point3d p;
    if (pl.getParamAtDist(d, thamSo) == lv::cad::Status::Ok && pl.getPointAtParam(thamSo, p) == lv::cad::Status::Ok)
        return {p.x, p.y};
    Point2d a, b;
    // A tangent has two vertices.
    (void)pl.getPointAt(0, a);
    (void)pl.getPointAt(1, b);
    return cong(a, d, goc(a, b));
}

// The transition points of one side turned by a direction and moved to a point.
std::vector<Point2d> xoayDoi(const std::vector<Point2d>& cucBo, double huong, Point2d goc) {
    // The rotation is about the origin, so the points must be given relative to the transition's
    // own start and are moved only afterwards.
    Polyline tam;
    for (const Point2d& p : cucBo) tam.addVertexAt(tam.numVerts(), p);
    // A polyline takes any move.
    (void)tam.transformBy(lv::cad::Matrix3d::rotationZ(huong));
    std::vector<Point2d> ra;
    for (const auto& v : tam.vertices) ra.push_back({v.point.x + goc.x, v.point.y + goc.y});
    return ra;
}

double don(double x, bool donChinhXac) { return donChinhXac ? static_cast<double>(static_cast<float>(x)) : x; }

} // namespace

DauVaoCong giuaHaiCanh(Point2d A0, Point2d A1, Point2d B0, Point2d B1, Point2d S) {
    DauVaoCong v;
    v.F1 = A0;
    v.S = S;
    v.F2 = B1;
    v.huong1 = goc(A0, A1);
    v.huong2 = goc(B0, B1);
    // Directions of 10 and 350 degrees give -340, then 20: a right turn across the zero direction.
    // Exactly half a turn stays positive.
    double delta = v.huong1 - v.huong2;
    if (delta < 0) delta += 2 * kPi;
    if (delta > kPi) delta -= 2 * kPi;
    v.goc = delta;
    return v;
}

Point2d dinh(const Polyline& pl, int i) {
    Point2d p;
    // Vertices within the polyline.
    (void)pl.getPointAt(i, p);
    return p;
}

CongNam dungCong(const DauVaoCong& v, const tdhtsuaduongcongnam& dc) {
    CongNam c;
    const double R = v.R, L = v.L, s = v.k;
    double P = 0, T = 0, K2 = 0;
    dc.tinhthongsodcnam(R, v.goc, P, T, K2);
    const double dai1 = khoangCach(v.S, v.F1), dai2 = khoangCach(v.S, v.F2);
    // Ends of the plain circular arc, T back from S along each tangent. With transitions they only
    // serve to find O and the directions to TD and TC.
    const Point2d TDc = cong(v.S, T * s, goc(v.S, v.F1)), TCc = cong(v.S, T * s, goc(v.S, v.F2));
    c.vuaTiepTuyen = T * s <= dai1 && T * s <= dai2;
    c.coTam = dc.tinhtoado_tamduongtron(v.F1.x, v.F1.y, v.F2.x, v.F2.y, TDc.x, TDc.y, TCc.x, TCc.y, c.O.x, c.O.y) == 1;
    const Point2d O = c.O;
    // The sign carries the side of the turn into the bulge, tan of a quarter of the angle: a
    // quarter turn gives about 0.414, negative when clockwise.
    const double delta = chuanHoa(goc(O, TCc) - goc(O, TDc));

    c.duong = std::make_unique<Polyline>();
    Polyline& cong = *c.duong;
    if (L <= 0) {
        c.TD = TDc;
        c.TC = TCc;
        c.P = P;
        c.T = T;
        c.K2 = K2;
        cong.addVertexAt(0, TDc, std::tan(delta / 4));
        cong.addVertexAt(1, TCc);
        return c;
    }

    Polyline tam;
    tam.addVertexAt(0, TDc, std::tan(delta / 4));
    tam.addVertexAt(1, TCc);
    // Half of L / R: for R = 100 and L = 50, beta is 0.25. R is a divisor from here on, so it must
    // not be zero.
    const double beta = don(don(L / R, v.donChinhXac) / 2, v.donChinhXac);
    double daiCung = 0, cuoiThamSo = 0;
    // A curve with vertices has an end and a length.
    (void)tam.getEndParam(cuoiThamSo);
    (void)tam.getDistAtParam(cuoiThamSo, daiCung);
    // R * beta is L / 2, so M1 and M2 lie 25 m inside the arc's ends in that example. Only their
    // directions from O are used.
    const Point2d M1 = diemTaiKhoangCach(tam, R * beta * s), M2 = diemTaiKhoangCach(tam, daiCung - R * beta * s);
    // p is the transition's offset from the tangent at its end, 4.17 for the same figures. O lies
    // R from the tangent, so TD lies R - p from it square to the tangent, and dividing by
    // cos(beta) gives the distance along the ray, about 98.9.
    const double p = don(don(L * L / 6, v.donChinhXac) / R, v.donChinhXac);
    const double rho = (R - p) / std::cos(beta);
    c.TD = binhdo::cong(O, rho * s, goc(O, M1));
    c.TC = binhdo::cong(O, rho * s, goc(O, M2));
    const double delta2 = chuanHoa(goc(O, c.TC) - goc(O, c.TD));
    dc.tinhthongsodcnam(R, v.goc, L, c.P, c.T, c.K2);
    c.ND = binhdo::cong(v.S, c.T * s, goc(v.S, v.F1));
    c.NC = binhdo::cong(v.S, c.T * s, goc(v.S, v.F2));
    c.vuaTiepTuyen =
        c.vuaTiepTuyen && c.T * s <= dai1 && c.T * s <= dai2 && R * beta * s <= daiCung && rho > 0 && rho <= R;

    // Length of the transition measured along the tangent: 50 - 0.3125 = 49.6875 in the example.
    const double Xe = don(L - don(L * L * L / (40 * R * R), v.donChinhXac), v.donChinhXac);
    // Local x runs along the tangent with y to its left, so a left turn, with negative deflection,
    // bends towards positive y.
    const double dau = v.goc < 0 ? 1 : -1;
    std::vector<Point2d> vao, ra;
    for (const double l : lv::tracdoc::buocHaiMet(Xe, lv::tracdoc::kSoDiemHaiMet)) {
        const double x = lv::tracdoc::xChuyenTiep(l, R, L), y = lv::tracdoc::yChuyenTiep(l, R, L);
        vao.push_back({x * s, dau * y * s});
        ra.push_back({-x * s, dau * y * s});
    }
    vao = xoayDoi(vao, v.huong1, c.ND);
    ra = xoayDoi(ra, v.huong2, c.NC);
    cong.addVertexAt(cong.numVerts(), c.ND);
    for (const Point2d& q : vao) cong.addVertexAt(cong.numVerts(), q);
    cong.addVertexAt(cong.numVerts(), c.TD, std::tan(delta2 / 4));
    cong.addVertexAt(cong.numVerts(), c.TC);
    // The exit transition was computed from NC inwards, so it is added backwards to keep the
    // vertices running from ND to NC.
    for (auto it = ra.rbegin(); it != ra.rend(); ++it) cong.addVertexAt(cong.numVerts(), *it);
    cong.addVertexAt(cong.numVerts(), c.NC);
    return c;
}

// The sign of the deflection does not change the length, so a right turn at the origin stands for
// both. k stays 1, which keeps the result in metres.
double nuaDaiCongVe(double R, double L, double goc, const tdhtsuaduongcongnam& dc) {
    DauVaoCong v;
    v.S = {0, 0};
    v.goc = std::fabs(goc);
    v.huong1 = 0;
    v.huong2 = -v.goc;
    v.R = R;
    v.L = L;
    // Tangents long enough for any curve that can be drawn.
    double P = 0, T = 0, K2 = 0;
    dc.tinhthongsodcnam(R, v.goc, L, P, T, K2);
    const double canh = 2 * (std::fabs(T) + R + L) + 100;
    v.F1 = {-canh, 0};
    v.F2 = binhdo::cong(v.S, canh, v.huong2);
    const CongNam c = dungCong(v, dc);
    double cuoi = 0, dai = 0;
    // A failed or non-finite length also gives 0, so callers have one value to test.
    if (!c.coTam || c.duong->getEndParam(cuoi) != lv::cad::Status::Ok ||
        c.duong->getDistAtParam(cuoi, dai) != lv::cad::Status::Ok || !std::isfinite(dai))
        return 0;
    return dai / 2;
}

} // namespace binhdo
