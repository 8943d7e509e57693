// One station drawn into its cell: the computation first, then the hatched
// areas, the cell frame with its band table and centre-line mark, the natural
// ground with its band values, the box excavation and the title, then the
// labels and lines over them, the structure layers, the band annotation of
// the design points, the notes and the culvert.
#include <cstddef>

#include "banghi.h"
#include "banvetracngang/vequa_bove.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "otracngang/tunhien.h"
#include "vequa_nhom.h"
#include "vequa_o.h"

using lv::Str;

using banvetracngang::AnhXa;

void httracngangthongso::vequa_acad(double x, double y, int i) {
    CDocData& doc = layCDocData();
    const CData& data = layCData();
    const CDocData::DangVeO dangVe(doc, i);
    if (thongBaoMatCat) doc.tinhtoantracngang(i, thongBaoMatCat);
    else doc.tinhtoantracngang(i);
    auto& kq = doc.ketquatracngang;
    const std::size_t si = static_cast<std::size_t>(i);

    tongcaokhung = khungcaodotk + khungcaodotn + khungkcthietke + khungkctunhien;
    const double T = tongcaokhung;
    const double W = rongomatcat;
    const double H = caoomatcat;
    const double h = caochutracngang;
    const AnhXa m{x, y, T, static_cast<double>(kq.thongsotinh.mucsosanh), doc.tylengang, doc.tyledung};
    const Str& lopKhung = data.tenlayer[kLopKhungTrongTn];
    const Str& lopTim = data.tenlayer[kLopTimDuongTn];
    const Str& lopChu = data.tenlayer[kLopTextThietKeTn];
    const Str& lopKhuon = data.tenlayer[kLopDaoKhuonTn];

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

    // Group 9: the natural ground clipped to the cell. The edge points stay
    // in the work area's list, as far as it has room.
    const banvetracngang::O o{*this, doc, data, i, m};
    banvetracngang::BoVeQuaBang ve(o);
    const double xl = -(W / 2) * doc.tylengang / 1000;
    const double xr = (W / 2) * doc.tylengang / 1000;
    lv::otracngang::QuyTacCat quytac;
    quytac.sucChua = kq.tn_x.size() - 1;
    const auto tn = lv::otracngang::catTuNhien<double>(kq.tn_x.data(), kq.tn_y.data(), kq.sodiemtn, xl, xr, quytac);
    kq.sodiemtn = static_cast<int>(tn.du.size());
    for (std::size_t k = 0; k < tn.du.size(); ++k) {
        kq.tn_x[k + 1] = tn.du[k].x;
        kq.tn_y[k + 1] = tn.du[k].y;
    }
    lv::otracngang::veTuNhien<double>(ve, tn);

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

    lv::otracngang::ghiBangTuNhien<double>(ve, tn, xl, xr);

    TextTN0CenterMid(x, Yt + 2.6 * h, 1.1 * h, Str("KM") + doc.lytrinhkm[si] + Str("+") + doc.lytrinhm[si], lopChu, i);
    TextTN0CenterMid(x, Yt + 4.5 * h, 1.5 * h, doc.tenmatcat[si], lopChu, i);

    // Groups 10 to 14: labels, then the outline lines over everything before.
    banvetracngang::veNhan(*this, m, i);
    banvetracngang::veDuong(m, i);

    // Groups 15 to 22.
    banvetracngang::veKetCauMatDuong(o);
    banvetracngang::veKetCauDuoiBoVia(o);
    banvetracngang::veBacKetCau(o);
    banvetracngang::veGhiThietKe(o);
    banvetracngang::veRanhRieng(o);
    banvetracngang::veTimCu(o);
    banvetracngang::veGhiChu(o);
    banvetracngang::veCong(o);
}
