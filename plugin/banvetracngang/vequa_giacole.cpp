// The layers of the shoulder strengthening, each hatched with its material
// between the surface lowered by the layers above it and by itself too.
#include <cstddef>
#include <vector>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "vequa_nhom.h"

namespace banvetracngang {

namespace {

// Layers this thin are not hatched; segment ends may lie this far outside the surface's ends.
constexpr double kMotPhanNghin = 0.001;

} // namespace

void veGiaCoLe(const httracngangthongso& o, const AnhXa& m, int i) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    if (data.vevlgiacole == 0) return;
    const auto& kq = doc.ketquatracngang;
    const auto& ts = kq.thongsotinh;
    // Offsets in single precision, as the strengthening surface is kept; its
    // elevations are lowered layer by layer in single precision.
    const auto X = [&](float x) { return m.x + static_cast<double>(x * 1000.0f / static_cast<float>(m.tylengang)); };
    const auto mot = [&](int n, const auto& xt, const auto& yt, int soLop, const auto& day, double rong, double tong) {
        if (soLop <= 0 || n <= 1 || !(rong > 0) || !(tong > 0)) return;
        std::vector<float> x(static_cast<std::size_t>(n) + 1), z(x.size());
        for (std::size_t k = 1; k < x.size(); ++k) {
            x[k] = static_cast<float>(xt[k]);
            z[k] = static_cast<float>(yt[k]);
        }
        // The surface lowered by ha, read at offset p on the first segment holding it.
        const auto cao = [&](float p, double ha, float& kq) {
            for (int j = 1; j < n; ++j) {
                const auto a = static_cast<std::size_t>(j);
                double y = 0;
                if (doc.chotoadox_tinhcaodoy(p, x[a], z[a] - ha, x[a + 1], z[a + 1] - ha, y) == 1) {
                    kq = static_cast<float>(y);
                    return true;
                }
            }
            return false;
        };
        const auto N = static_cast<std::size_t>(n);
        for (int k = 1; k <= 8; ++k) {
            const double t = day[static_cast<std::size_t>(k)];
            if (t > kMotPhanNghin && soLop >= k) {
                const auto& mau = o.hatchkclop[static_cast<std::size_t>(k - 1)];
                for (std::size_t p = 1; p < N; ++p) {
                    if (!(x[p] >= x[1] - kMotPhanNghin && x[p + 1] <= x[N] + kMotPhanNghin)) continue;
                    float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
                    if (!cao(x[p], 0, a1) || !cao(x[p + 1], 0, a2) || !cao(x[p], t, b1) || !cao(x[p + 1], t, b2))
                        continue;
                    httracngangthongso::tomaupolygon(
                        X(x[p]), X(x[p + 1]), m.Y(a1), m.Y(a2), m.Y(b1), m.Y(b2), mau.mau, mau.tyle,
                        data.tenlayer[static_cast<std::size_t>(kLopHatchKcLop1GiaCoTn + k - 1)],
                        data.tenlayer[kLopAnTn], i);
                }
            }
            if (k <= 7)
                for (std::size_t p = 1; p <= N; ++p) z[p] = static_cast<float>(z[p] - t);
        }
    };
    mot(kq.sodiemgctrai, kq.gctrai_xtren, kq.gctrai_ytren, kq.solopgctrai, kq.daygctrai, ts.giacole_rongtrai,
        ts.giacole_tongdaytrai);
    mot(kq.sodiemgcphai, kq.gcphai_xtren, kq.gcphai_ytren, kq.solopgcphai, kq.daygcphai, ts.giacole_rongphai,
        ts.giacole_tongdayphai);
}

} // namespace banvetracngang
