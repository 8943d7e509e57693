// Station position lines on one centre-line piece: every station of the
// spacing that lies on the piece and in the staking range, and on a straight
// its two ends.
#include <algorithm>
#include <cmath>
#include <memory>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "htcamcoccatngangtrentuyen.h"
#include "text/format.h"

using lv::Str;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

// The station lines are tilted by this, not by an exact quarter turn.
constexpr double kGocVuong = 1.57079;

// A piece's chainages and the staking range, in metres.
struct PhamVi {
    double s0, s1, a, b;
    bool chua(double g) const { return a - 0.01 < g && g < b + 0.01 && s0 - 0.01 < g && g < s1 + 0.01; }
};

PhamVi docPhamVi(Polyline& thanh, const Str& tu, const Str& den, bool inThongBao)
{
    CDocData& doc = layCDocData();
    Str dau, cuoi;
    doc.docxdatalytrinh(&thanh, dau, cuoi);
    if (inThongBao)
        lv::cad::commandLine().printf("\nDoc duoc xdata LYTRINH co ltdauthanh = %s ltcuoithanh %s", dau, cuoi);
    return {doc.laylytrinhtuchuoi(dau), doc.laylytrinhtuchuoi(cuoi), doc.laylytrinhtuchuoi(tu),
            doc.laylytrinhtuchuoi(den)};
}

// The curve's centre and deflection-angle text; the centre stays at the
// origin when the piece has no curve data.
void docTamVaGoc(Polyline& thanh, Point3d& tam, Str& goc)
{
    Point3d p[5];
    Str ten, morong, sieucao, giua;
    double r, lct, lsc, pp, t, k2;
    tam = Point3d{0, 0, 0};
    layCDocData().docxdatatsduongcong(&thanh, p[0], p[1], p[2], p[3], p[4], tam, ten, goc, r, lct, lsc, morong,
                                      sieucao, pp, t, k2, giua);
}

// The piece's length in drawing units.
double chieuDai(const Polyline& thanh)
{
    double cuoi = 0, dai = 0;
    thanh.getEndParam(cuoi);
    thanh.getDistAtParam(cuoi, dai);
    return dai;
}

// The point at distance l along the piece; a station that falls just past
// the drawn piece (within the chainage tolerance) is put at its nearer end.
Point3d diemTai(const Polyline& thanh, double l)
{
    l = std::clamp(l, 0.0, chieuDai(thanh));
    double thamso = 0;
    Point3d p{0, 0, 0};
    if (thanh.getParamAtDist(l, thamso) == lv::cad::Status::Ok) thanh.getPointAtParam(thamso, p);
    return p;
}

double khoangCachTheoTuyen(double g, double s0)
{
    return (g - s0) / static_cast<double>(layCData().tylebandodiahinh) * 1000.0;
}

// Radial direction at p: towards the centre on a right-hand curve, away from
// it on a left-hand one, so vertex 0 is on the right of travel either way.
double gocHuongTam(const Point3d& p, const Point3d& tam, const Str& goc)
{
    return goc.find(u'-') >= 0 ? gochuong(tam, p) : gochuong(p, tam);
}

// The station loop shared by the three shapes: lines at every station of the
// spacing within the piece and the range; huong gives a station's point and
// direction from its distance along the piece.
template <class Huong>
Str datCacCoc(htcamcoccatngangtrentuyen& lop, const PhamVi& pv, Str chay, Huong huong)
{
    const CDocData& doc = layCDocData();
    double g = doc.laylytrinhtuchuoi(chay);
    while (pv.chua(g)) {
        Point3d p;
        double goc = 0;
        huong(khoangCachTheoTuyen(g, pv.s0), p, goc);
        vevachtracngang(p, goc, chay, -1, Str("khongten"));
        chay = lop.lytrinhcoctieptheo(chay);
        const double sau = doc.laylytrinhtuchuoi(chay);
        // A spacing too small to move the chainage on would never end.
        if (!(sau > g)) break;
        g = sau;
    }
    return chay;
}

} // namespace

double gochuong(const Point3d& a, const Point3d& b)
{
    double g = std::atan2(b.y - a.y, b.x - a.x);
    if (g < 0) g += 2.0 * M_PI;
    return g;
}

void vevachtracngang(const Point3d& p, double goc, const Str& lytrinh, int loaicoc, const Str& ten)
{
    auto vach = std::make_unique<Polyline>();
    vach->addVertexAt(0, {p.x + std::cos(goc), p.y + std::sin(goc)});
    vach->addVertexAt(1, {p.x - std::cos(goc), p.y - std::sin(goc)});
    vach->setLayer(layCData().tenlayer[95]);
    layCDocData().ghixdatatracngang(vach.get(), lv::format("%.6f", p.x), lv::format("%.6f", p.y), lytrinh, loaicoc,
                                    ten);
    htbinhdothongso::veraEntity(std::move(vach));
}

Str htcamcoccatngangtrentuyen::vevitricatngang_duongthang(Polyline& thanh, Str tu, Str den, Str chay)
{
    const PhamVi pv = docPhamVi(thanh, tu, den, true);
    Str dau, cuoi;
    layCDocData().docxdatalytrinh(&thanh, dau, cuoi);
    Point3d v0, v1;
    thanh.getPointAt(0, v0);
    thanh.getPointAt(std::max(thanh.numVerts() - 1, 0), v1);
    const double goc = gochuong(v0, v1) - kGocVuong;
    if (pv.a - 0.01 < pv.s0 && pv.s0 < pv.b + 0.01) vevachtracngang(v0, goc, dau, -1, Str("khongten"));
    chay = datCacCoc(*this, pv, chay, [&](double l, Point3d& p, double& g) {
        p = diemTai(thanh, l);
        g = goc;
    });
    if (pv.a - 0.01 < pv.s1 && pv.s1 < pv.b + 0.01) vevachtracngang(v1, goc, cuoi, -1, Str("khongten"));
    return chay;
}

Str htcamcoccatngangtrentuyen::vevitricatngang_duongcongtron(Polyline& thanh, Str tu, Str den, Str chay)
{
    const PhamVi pv = docPhamVi(thanh, tu, den, true);
    Point3d tam;
    Str goc;
    docTamVaGoc(thanh, tam, goc);
    return datCacCoc(*this, pv, chay, [&](double l, Point3d& p, double& g) {
        p = diemTai(thanh, l);
        g = gocHuongTam(p, tam, goc);
    });
}

Str htcamcoccatngangtrentuyen::vevitricatngang_duongcongchuyentiep(Polyline& thanh, Str tu, Str den, Str chay)
{
    const PhamVi pv = docPhamVi(thanh, tu, den, false);
    Point3d tam;
    Str goc;
    docTamVaGoc(thanh, tam, goc);
    const int n = thanh.numVerts();
    return datCacCoc(*this, pv, chay, [&](double l, Point3d& p, double& g) {
        p = diemTai(thanh, l);
        // The segment that takes the station: d(i) < l <= d(i+1); a station
        // at the very start belongs to the first segment.
        int doan = 0;
        for (int i = 0; i + 1 < n; ++i) {
            Point3d vi, vj;
            double di = 0, dj = 0;
            thanh.getPointAt(i, vi);
            thanh.getPointAt(i + 1, vj);
            thanh.getDistAtPoint(vi, di);
            thanh.getDistAtPoint(vj, dj);
            if (di < l && l <= dj) {
                doan = i;
                break;
            }
            if (l > dj) doan = i;
        }
        double phinh = 0;
        thanh.getBulgeAt(doan, phinh);
        if (phinh == 0) {
            Point3d a, b;
            thanh.getPointAt(doan, a);
            thanh.getPointAt(doan + 1, b);
            g = gochuong(a, b) - kGocVuong;
        } else {
            g = gocHuongTam(p, tam, goc);
        }
    });
}
