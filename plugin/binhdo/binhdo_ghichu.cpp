// At every position line of a plan: the natural elevations along the section,
// the station's name and chainage, and the joining lines to the next station.
#include <algorithm>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "text/number.h"
#include "ui/prompt.h"

using lv::Str;
using lv::cad::Point2d;
using lv::cad::Point3d;
using lv::cad::Polyline;

namespace {

constexpr double kNuaPi = 1.570796326795;

} // namespace

// Each drawn position line is paired with its row of the station table, then gets its elevations,
// a leader carrying name and chainage, and links to the following line. The position lines must
// already stand on lopTracNgang, since they are found by layer.
void htbinhdothongso::apCDTNghitencocghichuvacacduongnoi(float tyle, Str lopTracNgang, Str lopTextCaoDo,
                                                         Str lopDiemCaoDo, Str lopDuongGhiChu, Str lopTenCoc,
                                                         Str lopLyTrinh, Str lopChanTaLuy, Str lopVaiDuong,
                                                         Str lopMatHienHuu) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    const std::vector<binhdo::VachTracNgang> dong = binhdo::vachTheoLyTrinh(lopTracNgang);

    // Drawing units per metre: at a scale of 500, s is 2, so an offset of 3.5 m is drawn 7 units
    // from the line's point.
    const double s = 1000.0 / tyle;
    // The plan point of a section offset v (metres) at a line.
    auto Q = [s](Point2d P, double huong, double v) { return binhdo::cong(P, -v * s, huong); };
    using lv::cad::TextHorzMode;
    using lv::cad::TextVertMode;
    const int n = static_cast<int>(dong.size());
    for (int j = 1; j <= n; ++j) {
        const binhdo::VachTracNgang& d = dong[static_cast<std::size_t>(j - 1)];
        double huong = 0;
        if (!binhdo::huongVach(d.id, huong)) continue;
        // The row in the station table, while j is the place among the drawn lines. The two part
        // when a station has no line in the drawing, so the table's arrays are read with kk.
        const int k = d.tram;
        const auto kk = static_cast<std::size_t>(k);

        if (data.ghicaodotracngang != 0) {
            binhdo::veCaoDoTuNhien(doc.tunhien[kk], d.diem, huong, tyle, lopTextCaoDo, lopDiemCaoDo);
        }

        // The leader runs from A, c away from the line's point, to B, L further out, and the name
        // stands at H. The name's text grows towards the left side on both sides, so on the right
        // H moves 2.2 text heights past B to leave it room.
        const double c = data.kctencoc1, L = data.kctencocdh1, h = data.caochughichudh;
        Point2d A, B, H;
        auto trai = [&] {
            A = binhdo::cong(d.diem, c, huong);
            B = binhdo::cong(d.diem, c + L, huong);
            H = B;
        };
        auto phai = [&] {
            A = binhdo::cong(d.diem, -c, huong);
            B = binhdo::cong(d.diem, -(c + L), huong);
            H = binhdo::cong(d.diem, -(c + L + 2.2 * h), huong);
        };
        if (data.tencoctrai == 0) trai();
        if (data.tencocphai == 0) phai();
        // A later test overwrites an earlier one: with tencocsole at 0, odd lines are labelled
        // left and even ones right, whatever the two tests above chose.
        if (data.tencocsole == 0) (j % 2 == 0) ? phai() : trai();
        const Str nhan =
            data.khongghikm == 0 ? doc.lytrinhkm[kk] + Str("+") + doc.lytrinhm[kk] : Str("+") + doc.lytrinhm[kk];
        binhdo::veDoan(A, B, lopDuongGhiChu);
        binhdo::veChu({H.x, H.y, 0}, data.caochutencocdh, huong - kNuaPi, doc.tenmatcat[kk], TextHorzMode::Center,
                      TextVertMode::Bottom, lopTenCoc);
        binhdo::veChu({(A.x + B.x) / 2, (A.y + B.y) / 2, 0}, data.caochughichudh, huong, nhan, TextHorzMode::Center,
                      TextVertMode::Bottom, lopLyTrinh);

        // Joining lines to the next station of the table, at the next line.
        if (j >= doc.sotracngang || j >= n || k + 1 >= CDocData::kSoPhanTu) continue;
        // j counts from 1, so index j is already the following line.
        const binhdo::VachTracNgang& sau = dong[static_cast<std::size_t>(j)];
        if (sau.id == d.id) continue;
        const auto k1 = kk + 1;
        // A side is joined only when both stations have a value there; a gap at either one breaks
        // the joining line.
        auto noi = [&](int bat, const auto& coTrai, const auto& coPhai, const auto& vTrai, const auto& vPhai,
                       const Str& lopNoi) {
            if (bat == 0) return;
            double huongSau = 0;
            if (!binhdo::huongVach(sau.id, huongSau)) return;
            if (coTrai[kk] && coTrai[k1]) {
                // Q negates the offset, so a negative one falls on the side trai() uses. The
                // second point needs huongSau, because the lines turn along a curve.
                const Point2d a = Q(d.diem, huong, vTrai[kk]), b = Q(sau.diem, huongSau, vTrai[k1]);
                binhdo::veLine({a.x, a.y, 0}, {b.x, b.y, 0}, lopNoi);
            }
            if (coPhai[kk] && coPhai[k1]) {
                const Point2d a = Q(d.diem, huong, vPhai[kk]), b = Q(sau.diem, huongSau, vPhai[k1]);
                binhdo::veLine({a.x, a.y, 0}, {b.x, b.y, 0}, lopNoi);
            }
        };
        // One flag array serves both sides here: a station has both edges of this kind or neither.
        noi(data.vemathienhuu, doc.cohienhuu, doc.cohienhuu, doc.hienhuutrai, doc.hienhuuphai, lopMatHienHuu);
        noi(data.vechantaluy, doc.cochantaluytrai, doc.cochantaluyphai, doc.chantaluytrai, doc.chantaluyphai,
            lopChanTaLuy);
        noi(data.vevaiduong, doc.covaitrai, doc.covaiphai, doc.vaitrai, doc.vaiphai, lopVaiDuong);
    }
}
