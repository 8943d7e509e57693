#pragma once
// Station position lines: the short two-vertex polylines across the design
// centre line that mark the stations on the plan, and the geometry of a
// centre-line piece that places them.
#include "cad/entities.h"
#include "cad/types.h"
#include "text/str.h"

// Station kinds of a line's "TRACNGANG" mark besides the main points 1 to 5
// and the ordinary -1: a station put in with cc, named or not. An unnamed
// one put in by an earlier build carries kind -1 and the name box's text.
inline constexpr int kCocChenCoTen = 6;
inline constexpr int kCocChenKhongTen = 7;
inline constexpr char16_t kTenCocChenCu[] = u"Khoâng teân";
// Whether a line of this kind and name was put in with cc: the user's station,
// which no staking erases or names.
bool lacocchen(int loaicoc, const lv::Str& ten);

// The station lines' direction is tilted by this, not by an exact quarter turn.
inline constexpr double kGocVuongVach = 1.57079;

// Direction from a to b in radians, 0 to a whole turn.
double gochuong(const lv::cad::Point3d& a, const lv::cad::Point3d& b);

// A station position line at p across direction goc: vertex 0 one drawing
// unit along goc, vertex 1 one unit back, on the station-line layer, with its
// "TRACNGANG" mark; appended to model space. Its id.
lv::cad::ObjectId vevachtracngang(const lv::cad::Point3d& p, double goc, const lv::Str& lytrinh, int loaicoc,
                                  const lv::Str& ten);

// The middle of a curve piece: where the segment from its centre to the
// tangents' intersection meets it. false, said on the command line, when the
// two do not meet.
bool diemgiuaduongcong(const lv::cad::Polyline& thanh, const lv::cad::Point3d& tam, const lv::cad::Point3d& dinh,
                       lv::cad::Point3d& giua);
// The chainage in metres of a point on the piece, its start at dau metres,
// the piece drawn at 1:tyle.
double lytrinhtaidiem(const lv::cad::Polyline& thanh, double dau, const lv::cad::Point3d& p, double tyle);
// The chainage text "km+m" of the curve middle a curve's mark keeps.
lv::Str chuoilytrinhgiuaduongcong(double met);
// Half a unit of the last decimal the plan shows chainages with
// (CData::solebandodiahinh): a chainage as the program shows it lies within
// this of the true one.
double nuasocuoilytrinh();

// One centre-line piece: a straight (fewer than three vertices, no bulge at
// vertex 0), a circular arc (fewer than three vertices, bulged) or a curve
// with transitions (three vertices or more). A curve's centre and deflection
// angle come from its "TSDUONGCONG" mark (the origin and no turn without it).
class ThanhTimTuyen {
public:
    enum class Dang { Thang, CungTron, ChuyenTiep };
    static Dang dangCua(const lv::cad::Polyline& pl);

    explicit ThanhTimTuyen(lv::cad::Polyline& pl);

    Dang dang() const { return dang_; }
    double chieuDai() const;
    // The point at distance l along the piece and the direction of a station
    // line there, its vertex 0 on the right of travel. A distance just past
    // the drawn piece is taken at its nearer end.
    void diemVaHuong(double l, lv::cad::Point3d& p, double& goc) const;
    // Radial direction at p: towards the centre on a right-hand curve, away
    // from it on a left-hand one.
    double huongTam(const lv::cad::Point3d& p) const;

private:
    lv::cad::Polyline& pl_;
    Dang dang_;
    lv::cad::Point3d tam_{0, 0, 0};
    lv::Str goc_;
};
