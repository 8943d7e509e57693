// The 3D station labels: a joining line along each position line, the
// station name and the chainage, all at the station's design elevation.
#include <cmath>
#include <memory>

#include "banghi.h"
#include "cad/entities.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "mohinh3d/mohinh3d.h"
#include "text/number.h"

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;

namespace mohinh3d {

int tramCuaVach(const binhdo::VachTracNgang& vach) { return vach.tram; }

void veNhanCoc3D(const std::vector<binhdo::VachTracNgang>& vach, const Str& lopDuong, const Str& lopTen,
                 const Str& lopLyTrinh) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    constexpr double kNuaPi = 1.570796326795;
    const double a = data.kctencoc1, b = a + data.kctencocdh1, c = b + 2.2 * data.caochughichudh;
    for (std::size_t k = 1; k <= vach.size(); ++k) {
        const binhdo::VachTracNgang& v = vach[k - 1];
        double huong = 0;
        if (!binhdo::huongVach(v.id, huong)) continue;
        const auto s = static_cast<std::size_t>(tramCuaVach(v));
        const double z = lv::toDouble(doc.caodothietke[s]);
        // Later rules win; with no side chosen at all the names go to the right.
        bool trai = false;
        if (data.tencoctrai == 0) trai = true;
        if (data.tencocphai == 0) trai = false;
        if (data.tencocsole == 0) trai = k % 2 == 1;
        const double ben = trai ? 1 : -1;
        const Point2d I = binhdo::cong(v.diem, ben * a, huong), O = binhdo::cong(v.diem, ben * b, huong);
        const Point2d N = trai ? O : binhdo::cong(v.diem, -c, huong);

        auto noi = std::make_unique<lv::cad::Polyline3d>();
        noi->curve = lv::cad::PolylineCurve::CubicSpline;
        noi->vertices = {{I.x, I.y, z}, {O.x, O.y, z}};
        // The plug-in makes its layers first; a missing one leaves the current layer.
        (void)noi->setLayer(lopDuong);
        htbinhdothongso::veraEntity(std::move(noi));
        binhdo::veChu({N.x, N.y, z}, data.caochutencocbd, huong - kNuaPi, doc.tenmatcat[s],
                      lv::cad::TextHorzMode::Center, lv::cad::TextVertMode::Bottom, lopTen);
        const Str nhan =
            data.khongghikm == 0 ? doc.lytrinhkm[s] + Str("+") + doc.lytrinhm[s] : Str("+") + doc.lytrinhm[s];
        binhdo::veChu({(I.x + O.x) / 2, (I.y + O.y) / 2, z}, data.caochughichubd, huong, nhan,
                      lv::cad::TextHorzMode::Center, lv::cad::TextVertMode::Bottom, lopLyTrinh);
    }
}

} // namespace mohinh3d
