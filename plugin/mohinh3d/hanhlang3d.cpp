// The 3D corridor: for every two neighbouring position lines, a surface of
// the existing ground, of the existing pavement and of each part of the
// designed road, each lofted through one section curve per station; then the
// stations' labels.
#include <cmath>
#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/entities.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"
#include "mohinh3d/mohinh3d.h"

using lv::Str;
using lv::cad::Point3d;

namespace {

// Where a point of a section goes: by the sign of its offset (right, positive,
// to the line's first vertex), or always to the first or the second vertex's side.
enum class Ben { TheoDau, Dau, Sau };

struct Loai {
    int so;         // 1..12
    bool hienTrang; // drawn with the existing survey, else with the design
    int lop;        // layer slot
    double dungSai; // neighbouring vertices closer than this are merged; 0: none
    int toiThieu;   // fewest vertices of a curve
    bool spline;
    Ben ben;
};

constexpr Loai kLoai[] = {
    {1, true, kLopSurfaceHh3d, 0, 3, true, Ben::TheoDau},
    {2, true, kLopSurfaceMatHh3d, 0, 2, true, Ben::TheoDau},
    {3, false, kLopSurfaceHh3d, 0.03, 2, true, Ben::TheoDau},
    {4, false, kLopSurfaceHh3d, 0.01, 2, true, Ben::TheoDau},
    {5, false, kLopGiaiPhanCach3d, 0.0005, 2, false, Ben::TheoDau},
    {6, false, kLopMatDuong3d, 0.0005, 2, true, Ben::TheoDau},
    {7, false, kLopBoVia3d, 0.01, 2, false, Ben::Dau},
    {8, false, kLopBoVia3d, 0.01, 2, false, Ben::Sau},
    {9, false, kLopGiaCoLe3d, 0.01, 2, true, Ben::Dau},
    {10, false, kLopGiaCoLe3d, 0.01, 2, true, Ben::Sau},
    {11, false, kLopVaiDuong3d, 0.001, 2, false, Ben::Sau},
    {12, false, kLopVaiDuong3d, 0.001, 2, false, Ben::Dau},
};

struct Diem {
    double o, z; // offset (metres, positive right) and elevation
};

using KetQua = lv::tracngang::KetQuaTracNgang<double>;

// Every segment of the line that holds X gives one vertex at X (step by step,
// ends included; a vertical segment none).
void taiX(const CDocData& doc, const double* x, const double* y, int n, double X, std::vector<Diem>& ra) {
    for (int k = 1; k < n; ++k) {
        double z = 0;
        if (doc.chotoadox_tinhcaodoy(X, x[k], y[k], x[k + 1], y[k + 1], z)) ra.push_back({X, z});
    }
}

// The design line's vertices strictly between a and b.
void giua(const KetQua& kq, double a, double b, std::vector<Diem>& ra) {
    for (int k = 1; k <= kq.sodiemtk; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (kq.tk_x[i] > a && kq.tk_x[i] < b) ra.push_back({kq.tk_x[i], kq.tk_y[i]});
    }
}

// The section points of a kind (and strip i) at a station whose work area is
// computed; false when the kind has no strip i there.
bool diemCuaLoai(int loai, int i, const CDocData& doc, int tram, std::vector<Diem>& ra) {
    const KetQua& kq = doc.ketquatracngang;
    const double* tkx = kq.tk_x.data();
    const double* tky = kq.tk_y.data();
    const int ntk = kq.sodiemtk;
    const auto& m = kq.danhdaumd_x;
    const int sm = kq.sodanhdaumd;
    switch (loai) {
        case 1:
            for (const auto& p : binhdo::diemTuNhien(doc.tunhien[static_cast<std::size_t>(tram)]))
                ra.push_back({p.x, p.y});
            return true;
        case 2:
            for (int k = 1; k <= kq.sodiemhienhuu; ++k)
                ra.push_back(
                    {kq.hienhuu_x[static_cast<std::size_t>(k)], kq.hienhuu_y[static_cast<std::size_t>(k)] + 0.2});
            return true;
        case 3: {
            const double X = tkx[ntk];
            taiX(doc, kq.tn_x.data(), kq.tn_y.data(), kq.sodiemtn, X, ra);
            for (int k = 1; k <= kq.sodiemtn; ++k)
                if (kq.tn_x[static_cast<std::size_t>(k)] > X - 0.01)
                    ra.push_back({kq.tn_x[static_cast<std::size_t>(k)], kq.tn_y[static_cast<std::size_t>(k)]});
            return true;
        }
        case 4: {
            const double X = tkx[1];
            for (int k = 1; k <= kq.sodiemtn; ++k)
                if (kq.tn_x[static_cast<std::size_t>(k)] < X + 0.01)
                    ra.push_back({kq.tn_x[static_cast<std::size_t>(k)], kq.tn_y[static_cast<std::size_t>(k)]});
            taiX(doc, kq.tn_x.data(), kq.tn_y.data(), kq.sodiemtn, X, ra);
            return true;
        }
        case 5:
            if (!(sm > 2 && i < sm - 1)) return false;
            giua(kq, m[static_cast<std::size_t>(i)] - 0.0005, m[static_cast<std::size_t>(i + 1)] + 0.0005, ra);
            return true;
        case 6:
            if (!(sm > 1 && i < sm)) return false;
            giua(kq, m[static_cast<std::size_t>(i)] - 0.0005, m[static_cast<std::size_t>(i + 1)] + 0.0005, ra);
            return true;
        case 7: giua(kq, kq.xmepphai - 0.01, kq.xviaphai + 0.01, ra); return true;
        case 8: giua(kq, kq.xviatrai - 0.01, kq.xmeptrai + 0.01, ra); return true;
        case 9:
            giua(kq, kq.xviaphai - 0.01, kq.gcphai_ngoai + 0.01, ra);
            taiX(doc, tkx, tky, ntk, kq.gcphai_ngoai, ra);
            return true;
        case 10:
            taiX(doc, tkx, tky, ntk, kq.gctrai_ngoai, ra);
            giua(kq, kq.gctrai_ngoai - 0.01, kq.xviatrai + 0.01, ra);
            return true;
        case 11:
            for (int k = 1; k <= ntk; ++k)
                if (tkx[k] < kq.gctrai_ngoai + 0.01) ra.push_back({tkx[k], tky[k]});
            taiX(doc, tkx, tky, ntk, kq.gctrai_ngoai, ra);
            return true;
        case 12:
            taiX(doc, tkx, tky, ntk, kq.gcphai_ngoai, ra);
            for (int k = 1; k <= ntk; ++k)
                if (tkx[k] > kq.gcphai_ngoai - 0.01) ra.push_back({tkx[k], tky[k]});
            return true;
        default: return false;
    }
}

// Four passes; a vertex within the tolerance of the next one in x and in y
// goes, and the walk goes on past the one that took its place.
void lamSach(std::vector<Point3d>& p, double dungSai) {
    for (int lan = 0; lan < 4; ++lan)
        for (std::size_t j = 0; j + 1 < p.size(); ++j)
            if (std::abs(p[j].x - p[j + 1].x) < dungSai && std::abs(p[j].y - p[j + 1].y) < dungSai)
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(j));
}

// The section curve of a kind at a position line; null when it has too few vertices.
std::unique_ptr<lv::cad::Polyline3d> duongMatCat(const Loai& l, int i, const binhdo::VachTracNgang& v, double donVi) {
    CDocData& doc = layCDocData();
    const int tram = mohinh3d::tramCuaVach(v);
    if (l.so != 1) doc.tinhtoantracngang(tram);
    double huong = 0;
    binhdo::huongVach(v.id, huong);
    std::vector<Diem> ds;
    if (!diemCuaLoai(l.so, i, doc, tram, ds)) return nullptr;
    const double c = std::cos(huong), s = std::sin(huong);
    std::vector<Point3d> p;
    for (const Diem& d : ds) {
        const double k = std::abs(d.o) * donVi;
        const bool dau = l.ben == Ben::Dau || (l.ben == Ben::TheoDau && d.o > 0);
        const double ben = dau ? -1 : 1;
        p.push_back({v.diem.x + ben * k * c, v.diem.y + ben * k * s, d.z});
    }
    if (l.dungSai > 0) lamSach(p, l.dungSai);
    if (static_cast<int>(p.size()) < l.toiThieu) return nullptr;
    auto dg = std::make_unique<lv::cad::Polyline3d>();
    dg->vertices = std::move(p);
    dg->curve = l.spline ? lv::cad::PolylineCurve::CubicSpline : lv::cad::PolylineCurve::Simple;
    return dg;
}

} // namespace

void htbinhdothongso::apCDTNghitencocghichuvacacduongnoi_3d(float tyle, Str lopTracNgang, Str lopDuongGhiChu,
                                                            Str lopTenCoc, Str lopLyTrinh) {
    const CData& data = layCData();
    const std::vector<binhdo::VachTracNgang> vach = binhdo::vachTheoLyTrinh(lopTracNgang);
    const int n = static_cast<int>(vach.size());
    // Without a scale no section point has a place: the surfaces are left out.
    const bool coTyLe = tyle > 0;
    const double donVi = coTyLe ? 1000.0 / tyle : 0;
    for (const Loai& l : kLoai) {
        if (!coTyLe || (l.hienTrang ? data.ve3dhientrang == 0 : data.ve3dthietke == 0)) continue;
        std::vector<int> dai{0};
        if (l.so == 5) dai = {2, 4, 6, 8, 10, 12};
        if (l.so == 6) dai = {1, 3, 5, 7, 9, 11, 13};
        for (int i : dai)
            for (int pos = 1; pos < n; ++pos) {
                auto c1 = duongMatCat(l, i, vach[static_cast<std::size_t>(pos - 1)], donVi);
                auto c2 = duongMatCat(l, i, vach[static_cast<std::size_t>(pos)], donVi);
                if (!c1 || !c2) continue;
                std::vector<std::unique_ptr<lv::cad::Entity>> cap;
                cap.push_back(std::move(c1));
                cap.push_back(std::move(c2));
                vevaxoacrossSectionCurves(std::move(cap), binhdo::lop(l.lop));
            }
    }
    mohinh3d::veNhanCoc3D(vach, lopDuongGhiChu, lopTenCoc, lopLyTrinh);
}
