// The line work the computation laid out: the strengthening's bottom and layer
// joints, the kerb bases, the design line, the stripping and the benching.
#include <cstddef>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "vequa_nhom.h"

using lv::Str;

namespace banvetracngang {

namespace {

// The single-precision value of 0.01.
constexpr double kMotPhanTram = static_cast<double>(0.01f);

// One line per segment, every elevation raised by len.
void cacDoan(const AnhXa& m, const Duong& d, double len, const Str& lop, int i) {
    for (int j = 1; j < d.n; ++j)
        httracngangthongso::veraLineEntity(m.X(d.x[j]), m.Y(d.y[j] + len), m.X(d.x[j + 1]), m.Y(d.y[j + 1] + len), lop,
                                           i);
}

} // namespace

void veDuong(const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    const auto& kq = doc.ketquatracngang;
    const auto& ts = kq.thongsotinh;
    const auto si = static_cast<std::size_t>(i);

    // The strengthening: its bottom, then the joints from the bottom layer up,
    // closed by a line at its outer end (first on the left, last on the right).
    const auto giaCo = [&](const Duong& day, int soLop, const auto& dayLop, double tong, bool trai) {
        const Str& lop = data.tenlayer[9];
        const auto dong = [&](int k) {
            const double o = day.x[k], z = day.y[k];
            httracngangthongso::veraLineEntity(m.X(o), m.Y(z), m.X(o), m.Y(z + tong), lop, i);
        };
        if (trai && day.n >= 1) dong(1);
        double a = 0;
        for (int k = soLop; k >= 1; --k) {
            cacDoan(m, day, a, lop, i);
            a += dayLop[static_cast<std::size_t>(k)];
        }
        if (!trai && day.n >= 1) dong(day.n);
    };
    if (ts.giacole_rongtrai > kMotPhanTram && ts.giacole_tongdaytrai > 0)
        giaCo({kq.sodiemgctrai, kq.gctrai_xduoi.data(), kq.gctrai_yduoi.data()}, kq.solopgctrai, kq.daygctrai,
              ts.giacole_tongdaytrai, true);
    if (ts.giacole_rongphai > kMotPhanTram && ts.giacole_tongdayphai > 0)
        giaCo({kq.sodiemgcphai, kq.gcphai_xduoi.data(), kq.gcphai_yduoi.data()}, kq.solopgcphai, kq.daygcphai,
              ts.giacole_tongdayphai, false);

    if (doc.dayboviatrai[si] > 0.01f)
        cacDoan(m, {kq.sodiemboviatrai, kq.boviatrai_x.data(), kq.boviatrai_y.data()}, 0, data.tenlayer[10], i);
    if (doc.dayboviaphai[si] > 0.01f)
        cacDoan(m, {kq.sodiemboviaphai, kq.boviaphai_x.data(), kq.boviaphai_y.data()}, 0, data.tenlayer[10], i);

    cacDoan(m, {kq.sodiemtk, kq.tk_x.data(), kq.tk_y.data()}, 0, data.tenlayer[11], i);
    cacDoan(m, {kq.sodiemranh[0], kq.vettrai_x.data(), kq.vettrai_y.data()}, 0, data.tenlayer[12], i);
    cacDoan(m, {kq.sodiemranh[1], kq.vetphai_x.data(), kq.vetphai_y.data()}, 0, data.tenlayer[12], i);
    cacDoan(m, {kq.sodiemranh[2], kq.captrai_x.data(), kq.captrai_y.data()}, 0, data.tenlayer[13], i);
    cacDoan(m, {kq.sodiemranh[3], kq.capphai_x.data(), kq.capphai_y.data()}, 0, data.tenlayer[13], i);
}

} // namespace banvetracngang
