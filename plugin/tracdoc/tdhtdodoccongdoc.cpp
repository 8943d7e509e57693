#include "tdhtdodoccongdoc.h"

#include <cmath>

#include "banghi.h"
#include "hthotroluachon1o.h"
#include "httracdocthongso.h"
#include "toadotracdoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr size_t z(int i) { return static_cast<size_t>(i); }

// Span j runs from manhole j - 1 to manhole j: its mid chainage and its clear
// length, centre to centre less half of each manhole's width.
float giuaNhip(const CData& d, int j) { return (d.hoga_so1[z(j - 1)] + d.hoga_so1[z(j)]) / 2; }
float daiNhip(const CData& d, int j) {
    return (d.hoga_so1[z(j)] - d.hoga_so1[z(j - 1)]) - d.hoga_so7[z(j)] / 2 - d.hoga_so7[z(j - 1)] / 2;
}

} // namespace

void tdhtdodoccongdoc::suadodoccongdoc_congdoc() {
    httracdocthongso ve;
    ve.hienthongso = false;
    ve.chondiembatdau = false;
    ve.vetracdoc_td();

    CData& d = layCData();
    const ToaDoTracDoc td(d);
    // The middle of band row 8 (culvert mouths, grades and lengths).
    const double y = d.diembatdauvetd_y - (ve.daydongbang[6] + ve.daydongbang[7]) / 2.0;
    for (int j = 2; j <= d.sohoga; ++j) hthotroluachon1o::vecaihoproixoa(td.X(giuaNhip(d, j)), y);

    lv::cad::Point3d p;
    if (!chonDiemTrenTracDoc(Str("\nKích vào ô màu trắng trong khung để sửa độ dốc : "), p)) return;
    const ToaDoTracDoc::CuaSo w = td.cuaSo(p.x);
    int j = 2;
    while (j <= d.sohoga && !w.chua(giuaNhip(d, j))) ++j;
    if (j > d.sohoga) return;

    const float dai = daiNhip(d, j);
    caodomiengphai = d.hoga_so4[z(j - 1)];
    caodomiengtrai = d.hoga_so5[z(j)];
    // Manholes that touch leave no length for a grade: it shows as 0.
    dodoc = dai != 0 ? (caodomiengtrai - caodomiengphai) / dai * 100 : 0.0f;
    chieudaicong = std::fabs(dai);
    if (DoModal() != lv::ui::IdOk) return;
    d.hoga_so4[z(j - 1)] = caodomiengphai;
    d.hoga_so5[z(j)] = caodomiengtrai;
    veLaiTracDoc();
}
