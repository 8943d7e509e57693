// One station drawn into its cell: the computation first, then the hatched
// areas, the cell frame with its band table and centre-line mark, the natural
// ground with its band values, the box excavation and the title, then the
// labels and lines over them.
#include <cstddef>
#include <vector>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "vequa_nhom.h"

using lv::Str;

using banvetracngang::AnhXa;

void httracngangthongso::vequa_acad(double x, double y, int i) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    doc.tinhtoantracngang(i);
    auto& kq = doc.ketquatracngang;
    const std::size_t si = static_cast<std::size_t>(i);

    tongcaokhung = khungcaodotk + khungcaodotn + khungkcthietke + khungkctunhien;
    const double T = tongcaokhung;
    const double W = rongomatcat;
    const double H = caoomatcat;
    const double h = caochutracngang;
    const AnhXa m{x, y, T, static_cast<double>(kq.thongsotinh.mucsosanh), doc.tylengang, doc.tyledung};
    const Str& lopKhung = data.tenlayer[2];
    const Str& lopTim = data.tenlayer[3];
    const Str& lopTuNhien = data.tenlayer[4];
    const Str& lopChu = data.tenlayer[5];
    const Str& lopDongTn = data.tenlayer[6];
    const Str& lopKhuon = data.tenlayer[21];

    // Groups 1 to 7: the hatched areas, under everything drawn after them.
    banvetracngang::veDaoDapNgoai(m, i);
    banvetracngang::veVetDanhCap(m, i);
    banvetracngang::veDaoDapMatDuong(m, i);
    banvetracngang::veBoVia(m, i);
    banvetracngang::veGiaCoLe(*this, m, i);

    // Group 8: cell frame, band lines, row numbers, centre-line mark.
    veraLineEntity(x - W / 2, y + H, x + W / 2, y + H, lopKhung, i);
    veraLineEntity(x - W / 2, y, x + W / 2, y, lopKhung, i);
    veraLineEntity(x - W / 2, y + H, x - W / 2, y, lopKhung, i);
    veraLineEntity(x + W / 2, y + H, x + W / 2, y, lopKhung, i);
    const int d1 = khungkctunhien;
    const int d2 = d1 + khungcaodotn;
    const int d3 = d2 + khungcaodotk;
    for (const double yb : {y + d1, y + d2, y + d3, y + T}) veraLineEntity(x - W / 2, yb, x + W / 2, yb, lopKhung, i);
    veraLineEntity(x - W / 2 + 6, y + T, x - W / 2 + 6, y, lopKhung, i);
    // Half a band height in single precision, as the rows have always been centred.
    const auto nua = [](int cao) { return static_cast<double>(static_cast<float>(cao) / 2.0f); };
    const double xSo = x - W / 2 + 3;
    TextTN0CenterMid(xSo, y + d3 + nua(khungkcthietke), h, Str("1"), lopChu, i);
    TextTN0CenterMid(xSo, y + d2 + nua(khungcaodotk), h, Str("2"), lopChu, i);
    TextTN0CenterMid(xSo, y + d1 + nua(khungcaodotn), h, Str("3"), lopChu, i);
    TextTN0CenterMid(xSo, y + nua(khungkctunhien), h, Str("4"), lopChu, i);

    const double Yt = y + T + (H - T) * 2 / 3;
    veraLineEntity(x, y + T, x, Yt, lopTim, i);
    veraLineEntity(x - 3, Yt - 3, x + 3, Yt + 3, lopTim, i);
    veraLineEntity(x + 5, Yt + 1, x + 3, Yt + 3, lopTim, i);
    veraLineEntity(x + 5, Yt + 1, x + 1, Yt + 1, lopTim, i);
    veraLineEntity(x + 3, Yt - 3, x - 3, Yt + 3, lopTim, i);
    veraLineEntity(x - 5, Yt + 1, x - 3, Yt + 3, lopTim, i);
    veraLineEntity(x - 5, Yt + 1, x - 1, Yt + 1, lopTim, i);

    // Group 9: the natural ground clipped to the cell.
    const double xl = -(W / 2) * doc.tylengang / 1000;
    const double xr = (W / 2) * doc.tylengang / 1000;
    // The list holds kSoTn - 1 points: a full list takes no more edge points.
    const int toiDa = static_cast<int>(kq.tn_x.size()) - 1;
    const int n = kq.sodiemtn;
    for (int k = 1; k < n; ++k) {
        const std::size_t a = static_cast<std::size_t>(k);
        for (const double canh : {xl, xr}) {
            double yc = 0;
            if (kq.sodiemtn >= toiDa ||
                doc.chotoadox_tinhcaodoy(canh, kq.tn_x[a], kq.tn_y[a], kq.tn_x[a + 1], kq.tn_y[a + 1], yc) != 1)
                continue;
            ++kq.sodiemtn;
            kq.tn_x[static_cast<std::size_t>(kq.sodiemtn)] = canh;
            kq.tn_y[static_cast<std::size_t>(kq.sodiemtn)] = yc;
        }
    }
    for (int lan = 0; lan < kq.sodiemtn; ++lan)
        for (int k = 1; k < kq.sodiemtn; ++k) {
            const std::size_t a = static_cast<std::size_t>(k);
            if (kq.tn_x[a] > kq.tn_x[a + 1]) {
                std::swap(kq.tn_x[a], kq.tn_x[a + 1]);
                std::swap(kq.tn_y[a], kq.tn_y[a + 1]);
            }
        }
    struct Diem {
        double x, y;
    };
    std::vector<Diem> P;
    for (int k = 1; k <= kq.sodiemtn; ++k) {
        const std::size_t a = static_cast<std::size_t>(k);
        if (kq.tn_x[a] >= xl && kq.tn_x[a] <= xr) P.push_back({kq.tn_x[a], kq.tn_y[a]});
    }
    for (std::size_t k = 0; k + 1 < P.size(); ++k)
        veraLineEntity(m.X(P[k].x), m.Y(P[k].y), m.X(P[k + 1].x), m.Y(P[k + 1].y), lopTuNhien, i);

    const bool coKhuon = doc.daokhuon[si] != 0 && !doc.daokhuon_hstrai[si].isEmpty() &&
                         !doc.daokhuon_hsphai[si].isEmpty() && !doc.daokhuon_rongtrai[si].isEmpty() &&
                         !doc.daokhuon_rongphai[si].isEmpty() &&
                         kq.caodotunhientim > static_cast<double>(doc.daokhuon_caododay[si]);
    if (coKhuon)
        for (int k = 1; k < kq.trangthaidaokhuon; ++k) {
            const std::size_t a = static_cast<std::size_t>(k);
            veraLineEntity(m.X(kq.khuon_x[a]), m.Y(kq.khuon_y[a]), m.X(kq.khuon_x[a + 1]), m.Y(kq.khuon_y[a + 1]),
                           lopKhuon, i);
        }

    for (const Diem& p : P) veraLineEntity(m.X(p.x), y + T, m.X(p.x), m.Y(p.y), lopDongTn, i);
    for (const Diem& p : P) veraLineEntity(m.X(p.x), y, m.X(p.x), y + khungkctunhien, lopKhung, i);
    for (const Diem& p : P)
        if (p.x > xl && p.x < xr)
            TextTN90CenterMid(m.X(p.x), y + khungkctunhien + khungcaodotn / 2.0, h, doc.doichuoi(doc.solecaodo, p.y),
                              lopChu, i);
    for (std::size_t k = 0; k + 1 < P.size(); ++k)
        TextTN0CenterMid(m.X((P[k].x + P[k + 1].x) / 2), y + khungkctunhien / 2.0, h,
                         doc.doichuoibo0(doc.solekhoangcach, P[k + 1].x - P[k].x), lopChu, i);

    TextTN0CenterMid(x, Yt + 2.6 * h, 1.1 * h, Str("KM") + doc.lytrinhkm[si] + Str("+") + doc.lytrinhm[si], lopChu, i);
    TextTN0CenterMid(x, Yt + 4.5 * h, 1.5 * h, doc.tenmatcat[si], lopChu, i);

    // Groups 10 to 14: labels, then the outline lines over everything before.
    banvetracngang::veNhan(*this, m, i);
    banvetracngang::veDuong(m, i);
}
