// The plan's chainage range and the route's intersection points.
#include <cmath>
#include <cstddef>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "text/number.h"

using lv::Str;

namespace {

constexpr std::size_t z(int i) { return static_cast<std::size_t>(i); }

const Str kGocKhong("00d00'00.00\"");

// The chainage of station i: its kilometre by the table plus its metres.
double lyTrinhCoc(const CDocData& doc, int i) {
    const int km = static_cast<int>(lv::toDouble(doc.lytrinhkm[z(i)]));
    return doc.tinhlytrinhkm(km) + lv::toDouble(doc.lytrinhm[z(i)]);
}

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

void htbinhdothongso::tinhtoadocacdinhbd(double x0, double y0) {
    const CDocData& doc = layCDocData();
    CData& data = layCData();
    // Rows 0 and n + 1 hold the route's start and end: n may not pass the table.
    const int n = std::min(data.soduongcongnam, CData::kSoDuongCong - 2);
    const float s = 1000.0f / data.tylebinhdo;
    auto T = [&](int j, float& t, float& k) {
        float p = 0;
        doc.tinhyeutoduongcong(data.dc_bankinh[z(j)], data.dc_goc[z(j)], data.dc_lchuyentiep[z(j)], p, t, k);
    };
    auto diem = [&](int j) {
        return std::pair<float, float>(float(data.toadodinh_x[z(j)]), float(data.toadodinh_y[z(j)]));
    };
    auto datCuoi = [&](int j) {
        data.dc_lytrinhnoicuoi[z(j)] = data.dc_lytrinhnoidau[z(j)] = data.dc_lytrinhphangiac[z(j)] =
            data.lytrinhketthuc;
        data.dc_bankinh[z(j)] = 0;
        data.dc_lchuyentiep[z(j)] = 0;
        data.dc_goc[z(j)] = kGocKhong;
    };

    data.dc_bankinh[0] = 0;
    data.dc_lchuyentiep[0] = 0;
    data.dc_goc[0] = kGocKhong;
    data.toadodinh_x[0] = x0;
    data.toadodinh_y[0] = y0;
    data.dc_lytrinhphangiac[0] = data.lytrinhbatdau;
    data.dc_lytrinhnoicuoi[0] = data.dc_lytrinhphangiac[0];
    data.dc_lytrinhnoidau[0] = data.dc_lytrinhnoicuoi[0];

    const float huong0 = doc.doidophutgiaysangradian(data.gocdinhhuong);
    auto chanDau = [&](float L) {
        data.toadodinh_x[1] = x0 + static_cast<double>(L * s * std::cos(huong0));
        data.toadodinh_y[1] = y0 + static_cast<double>(L * s * std::sin(huong0));
    };
    if (n == 0) {
        chanDau(data.lytrinhketthuc - data.lytrinhbatdau);
        datCuoi(1);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        float t = 0, k = 0;
        T(i, t, k);
        const float pg = data.dc_lytrinhphangiac[z(i)];
        if (i == 1) {
            chanDau(pg - data.dc_lytrinhphangiac[0] - k + t);
        } else {
            float tt = 0, kt = 0;
            T(i - 1, tt, kt);
            const float L = pg - data.dc_lytrinhphangiac[z(i - 1)] - kt + tt - k + t;
            float dx = 0, dy = 0;
            const auto [xa, ya] = diem(i - 2);
            const auto [xb, yb] = diem(i - 1);
            doc.tinhtoadodinhketiep(xa, ya, xb, yb, data.dc_goc[z(i - 1)], L * s, dx, dy);
            data.toadodinh_x[z(i)] = data.toadodinh_x[z(i - 1)] + dx;
            data.toadodinh_y[z(i)] = data.toadodinh_y[z(i - 1)] + dy;
        }
        data.dc_lytrinhnoidau[z(i)] = pg - k;
        data.dc_lytrinhnoicuoi[z(i)] = pg + k;
    }
    float t = 0, k = 0;
    T(n, t, k);
    const float L = data.lytrinhketthuc - data.dc_lytrinhphangiac[z(n)] - k + t;
    float dx = 0, dy = 0;
    const auto [xa, ya] = diem(n - 1);
    const auto [xb, yb] = diem(n);
    doc.tinhtoadodinhketiep(xa, ya, xb, yb, data.dc_goc[z(n)], L * s, dx, dy);
    data.toadodinh_x[z(n + 1)] = data.toadodinh_x[z(n)] + dx;
    data.toadodinh_y[z(n + 1)] = data.toadodinh_y[z(n)] + dy;
    datCuoi(n + 1);
}
