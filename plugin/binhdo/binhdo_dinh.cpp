// The plan's chainage range and the route's intersection points.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "banghi.h"
#include "binhdo/congnam.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "tdhtsuaduongcongnam.h"
#include "text/number.h"
#include "tracdoc/giuacong.h"
#include "tracdoc/tuyen.h"

using lv::Str;

namespace {

constexpr std::size_t z(int i) { return static_cast<std::size_t>(i); }

const Str kGocKhong("00d00'00.00\"");

// The chainage of station i: its kilometre by the table plus its metres.
double lyTrinhCoc(const CDocData& doc, int i) {
    const int km = static_cast<int>(lv::toDouble(doc.lytrinhkm[z(i)]));
    return doc.tinhlytrinhkm(km) + lv::toDouble(doc.lytrinhm[z(i)]);
}

// The chainage a single-precision value of the table was narrowed from, when
// the candidate narrows to it; the value itself otherwise.
double rong(float giaTri, double ungVien) { return static_cast<float>(ungVien) == giaTri ? ungVien : giaTri; }

} // namespace

void htbinhdothongso::timlytrinhbatdauvaketthuc() {
    const CDocData& doc = layCDocData();
    CData& data = layCData();
    data.lytrinhketthuc = 5000.0f;
    data.lytrinhbatdau = 1e8f;
    data.dc_lytrinhphangiac[0] = data.lytrinhbatdau;
    if (doc.sotracngang == 1) {
        data.lytrinhbatdau = static_cast<float>(lyTrinhCoc(doc, 1));
        data.lytrinhketthuc = static_cast<float>(lyTrinhCoc(doc, 1) + 5000.0);
        data.dc_lytrinhphangiac[0] = data.lytrinhbatdau;
    } else if (doc.sotracngang > 1) {
        data.lytrinhbatdau = static_cast<float>(lyTrinhCoc(doc, 1));
        data.lytrinhketthuc = static_cast<float>(lyTrinhCoc(doc, doc.sotracngang) + 0.01);
        data.dc_lytrinhphangiac[0] = data.lytrinhbatdau;
    }
    if (data.sodiemtntd >= 1 && data.lytrinhbatdau > data.lytrinhtntd[1]) data.lytrinhbatdau = data.lytrinhtntd[1];
    if (data.soduongcongnam >= 1 && data.lytrinhbatdau > data.dc_lytrinhnoidau[1])
        data.lytrinhbatdau = data.dc_lytrinhnoidau[1] - 0.2f;
}

bool htbinhdothongso::deNghiPhamViVaHoi() {
    CData& data = layCData();
    const float dau = data.lytrinhbatdau, cuoi = data.lytrinhketthuc, dinhDau = data.dc_lytrinhphangiac[0];
    timlytrinhbatdauvaketthuc();
    if (!hienthongso || nhapsolieuchokertavo() != 0) return true;
    data.lytrinhbatdau = dau;
    data.lytrinhketthuc = cuoi;
    data.dc_lytrinhphangiac[0] = dinhDau;
    return false;
}

void htbinhdothongso::tinhtoadocacdinhbd(double x0, double y0) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // Rows 0 and n + 1 hold the route's start and end: n may not pass the table.
    const int n = std::min(data.soduongcongnam, CData::kSoDuongCong - 2);
    lv::tracdoc::DauVaoTuyen<double> v;
    v.dau = {x0, y0};
    v.huong = data.gocdinhhuong;
    v.lytrinhDau = data.lytrinhbatdau;
    v.lytrinhCuoi = data.lytrinhketthuc;
    if (doc.sotracngang >= 1) {
        v.lytrinhDau = rong(data.lytrinhbatdau, lyTrinhCoc(doc, 1));
        v.lytrinhCuoi = doc.sotracngang == 1 ? rong(data.lytrinhketthuc, lyTrinhCoc(doc, 1) + 5000.0)
                                             : rong(data.lytrinhketthuc, lyTrinhCoc(doc, doc.sotracngang) + 0.01);
    }
    v.tyLe = 1000.0 / data.tylebinhdo;
    v.soDinhToiDa = n;
    const std::vector<double> giua = tracdoc::giuaCongDayDu(data, doc);
    const tdhtsuaduongcongnam dc;
    for (int j = 1; j <= n; ++j) {
        lv::tracdoc::CongTuyen c{giua[z(j)], data.dc_bankinh[z(j)], data.dc_lchuyentiep[z(j)], data.dc_goc[z(j)]};
        // The drawn transitions are longer than L, and the stations were
        // chained along them.
        const double goc = lv::tracdoc::TuyenPlugIn::docGoc(c.goc);
        if (c.R > 0 && c.L > 0 && goc != 0) c.nuaDai = binhdo::nuaDaiCongVe(c.R, c.L, goc, dc);
        v.cong.push_back(c);
    }
    const auto dinh = lv::tracdoc::datDinhTuyen<lv::tracdoc::TuyenPlugIn>(v, lv::ThongBao());
    noidau_.assign(dinh.size(), 0);
    noicuoi_.assign(dinh.size(), 0);
    for (std::size_t i = 0; i < dinh.size(); ++i) {
        const auto& p = dinh[i];
        noidau_[i] = p.cong == 0 ? p.lytrinh : p.lytrinh - p.K2;
        noicuoi_[i] = p.cong == 0 ? p.lytrinh : p.lytrinh + p.K2;
        data.toadodinh_x[i] = p.diem.x;
        data.toadodinh_y[i] = p.diem.y;
        if (p.cong == 0) {
            // The route's start and end rows.
            data.dc_lytrinhnoicuoi[i] = data.dc_lytrinhnoidau[i] = data.dc_lytrinhphangiac[i] =
                static_cast<float>(p.lytrinh);
            data.dc_bankinh[i] = 0;
            data.dc_lchuyentiep[i] = 0;
            data.dc_goc[i] = kGocKhong;
        } else {
            // The table keeps each curve's extent by its elements, as the
            // profile works it out.
            double P = 0, T = 0, K2 = 0;
            lv::tracdoc::TuyenPlugIn::yeuTo(data.dc_bankinh[i], data.dc_goc[i], data.dc_lchuyentiep[i], P, T, K2);
            const double giua = data.dc_lytrinhphangiac[i];
            data.dc_lytrinhnoidau[i] = static_cast<float>(giua - K2);
            data.dc_lytrinhnoicuoi[i] = static_cast<float>(giua + K2);
        }
    }
}
