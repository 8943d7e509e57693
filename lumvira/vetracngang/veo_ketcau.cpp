// Structure layers under the pavement surface: each layer's bottom line
// inside the pavement strips, with the hatch of its material between the
// bottom and the top of the layer.
#include <algorithm>
#include <array>
#include <cmath>

#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

// Each surface (main pavement, left widening, right widening) goes through nhom, which redraws the
// surface line once per layer, lowered to that layer's bottom wherever it lies inside a pavement
// strip and left at surface height elsewhere.
void VeO::veKetCau() {
    namespace colors = lv::gdi::colors;
    const int mh = manhinh() ? 1 : 0;
    const int pdf = manhinh() ? 0 : o_.inpdf;
    std::array<float, 15> dau{};
    // Marks are numbered from 1 and pair up as strip ends: (1,2), (3,4) up to (13,14). Unused
    // slots hold 1000, so an empty strip matches nothing but a point at 1000 itself. With an odd
    // count the last strip stays open up to 1000 on its right.
    dau.fill(1000.0f);
    const int sodau = std::min(kq_.sodanhdaumd, 14);
    for (int m = 1; m <= sodau; ++m) dau[static_cast<size_t>(m)] = kq_.danhdaumd_x[m];
    const auto trongDai = [&](float x, float dungsai) {
        for (int d = 1; d <= 7; ++d)
            if (dau[2 * d - 1] - dungsai < x && x < dau[2 * d] + dungsai) return true;
        return false;
    };
    // Layer 1 is black on screen but magenta in a colour print; when neither output applies, the
    // current colour stays.
    const auto mauLop = [&](int i) {
        if (manhinh()) dc_.setTextColor(i == 1 ? colors::black : (i % 2 == 0 ? colors::blue : colors::magenta));
        else if (inmau()) dc_.setTextColor(i % 2 == 0 ? colors::blue : colors::magenta);
    };
    enum class Them { Khong, CuoiTrai, DauPhai };
    const auto nhom = [&](int n, const float* px, const float* py, int solop, const lumvira::Mang<float, 11>& t,
                          int kyhieu, Them them) {
        double d = 0;
        for (int i = 1; i <= std::min(solop, 10); ++i) {
            const float ti = t[static_cast<size_t>(i)];
            // Depth from the surface to the bottom of layer i: thicknesses 0.05 and 0.07 give
            // 0.05, then 0.12.
            d += ti;
            std::vector<std::pair<float, float>> q;
            // A right widening starts with its first point at surface height, so the line also
            // runs down the face at px[1]. A left widening gets the same at its last point, after
            // the loop.
            if (them == Them::DauPhai && n >= 1) q.emplace_back(px[1], py[1]);
            for (int j = 1; j <= n; ++j) {
                const float x = px[j], y = py[j];
                if (!trongDai(x, 0.0005f)) {
                    q.emplace_back(x, y);
                    continue;
                }
                const auto gan = [&](int m) { return dau[m] - 0.0005f < x && x < dau[m] + 0.0005f; };
                // Odd marks are left ends. The extra point 0.0005 outside the strip, still at
                // surface height, makes the line drop almost vertically at the edge instead of
                // sloping down from the previous surface point. Even marks do the same on the way
                // back up.
                for (int m = 1; m <= sodau; m += 2)
                    if (gan(m)) q.emplace_back(x - 0.0005f, y);
                q.emplace_back(x, static_cast<float>(y - d));
                for (int m = 2; m <= sodau; m += 2)
                    if (gan(m)) q.emplace_back(x + 0.0005f, y);
            }
            if (them == Them::CuoiTrai && n >= 1) q.emplace_back(px[n], py[n]);
            for (size_t s = 0; s + 1 < q.size(); ++s) {
                const auto [xa, ya] = q[s];
                const auto [xb, yb] = q[s + 1];
                // The tolerance 0.0004 is smaller than the 0.0005 shift of the helper points, so
                // these count as outside and the steep edge pieces get a line but no hatch. The
                // width test also leaves out the vertical faces added for the widenings.
                if (trongDai(xa, 0.0004f) && trongDai(xb, 0.0004f) && kyhieu != 0 && std::fabs(xb - xa) > 0.001f &&
                    i <= 8) {
                    mauLop(i);
                    // ya and yb already lie on the layer's bottom, so adding ti gives its top:
                    // with the surface at 10, d 0.12 and ti 0.07, layer 2 fills 9.88 to 9.95.
                    kertavo::tomaupolygon(&dc_, Xf(xa), Xf(xb), Yf(ya), Yf(yb), Yf(ya + ti), Yf(yb + ti), 6 + i, mh,
                                          pdf);
                }
                line(X(xa), Y(ya), X(xb), Y(yb));
            }
        }
    };
    if (kq_.sodiemmdtrenhh >= 2)
        nhom(kq_.sodiemmdtrenhh, kq_.mdtrenhh_x.data(), kq_.mdtrenhh_y.data(), kq_.solopvlhh, kq_.dayvlhh,
             doc_.vevlmathh, Them::Khong);
    dc_.setTextColor(colors::black);
    if (kq_.comorongtrai != 0)
        nhom(kq_.sodiemmorongtrai, kq_.morongtrai_x.data(), kq_.morongtrai_y.data(), kq_.solopvlmr, kq_.dayvlmr,
             doc_.vevlmorong, Them::CuoiTrai);
    dc_.setTextColor(colors::black);
    if (kq_.comorongphai != 0)
        nhom(kq_.sodiemmorongphai, kq_.morongphai_x.data(), kq_.morongphai_y.data(), kq_.solopvlmr, kq_.dayvlmr,
             doc_.vevlmorong, Them::DauPhai);
    dc_.setTextColor(colors::black);
}

void VeO::veBacMep() {
    namespace colors = lv::gdi::colors;
    const int mh = manhinh() ? 1 : 0;
    const int pdf = manhinh() ? 0 : o_.inpdf;
    const float bietrai = kq_.vitrilechtam[4], biephai = kq_.vitrilechtam[5];
    const auto mauLop = [&](int k) {
        if (manhinh()) {
            if (k == 1) dc_.setTextColor(colors::black);
            else if (k <= 6) dc_.setTextColor(k % 2 == 0 ? colors::blue : colors::magenta);
        } else if (inmau()) {
            dc_.setTextColor(k % 2 == 0 && k <= 6 ? colors::blue : colors::magenta);
        }
    };
    // The layers reach beyond the pavement edge at xmep by their extra widths.
    const auto mot = [&](float xmep, float r, int huong) {
        // The main pavement's layers apply when r lies between the two limits, or everywhere when
        // the limits are equal; otherwise the widening's layers apply.
        const bool hh = (bietrai <= r && r <= biephai) || bietrai == biephai;
        if ((hh ? kq_.covlhhthem : kq_.covlmrthem) == 0) return;
        float ymep = 0;
        const DuongGap d = thietKe();
        bool thay = false;
        for (int j = 1; j <= d.n - 1 && !thay; ++j)
            thay = luoi_.chotoadox_tinhcaodoy(xmep, d.x[j], d.y[j], d.x[j + 1], d.y[j + 1], ymep) != 0;
        if (!thay) return;
        const int n = std::min(hh ? kq_.solopvlhh : kq_.solopvlmr, 10);
        const auto& t = hh ? kq_.dayvlhh : kq_.dayvlmr;
        const auto& w = hh ? kq_.themvlhh : kq_.themvlmr;
        const int kyhieu = hh ? doc_.vevlmathh : doc_.vevlmorong;
        double sau = 0;
        for (int k = 1; k <= n; ++k) {
            const auto i = static_cast<size_t>(k);
            // A layer without extra width is not drawn but still adds to sau, so the layers below
            // it keep their true depth.
            if (w[i] > 0.0005f) {
                const float xn = xmep + huong * w[i];
                const double tren = ymep - sau, duoi = ymep - sau - t[i];
                // Layers 9 and 10 have no symbol of their own.
                if (kyhieu != 0 && k <= 8) {
                    mauLop(k);
                    const float x1 = huong < 0 ? xn : xmep, x2 = huong < 0 ? xmep : xn;
                    kertavo::tomaupolygon(&dc_, Xf(x1), Xf(x2), Yf(tren), Yf(tren), Yf(duoi), Yf(duoi), 6 + k, mh, pdf);
                }
                // Three sides only: the side at xmep stays open towards the pavement.
                dc_.moveTo({X(xmep), Y(tren)});
                dc_.lineTo({X(xn), Y(tren)});
                dc_.lineTo({X(xn), Y(duoi)});
                dc_.lineTo({X(xmep), Y(duoi)});
            }
            sau += t[i];
        }
    };
    // Under the kerb zone: the layers below the kerb's bottom, from the
    // structure bottom up, each filled up to the next boundary or the kerb.
    const auto duoiVia = [&](int n, const float* px, const float* py, float xmep, float dayvia) {
        const bool hh = (bietrai <= xmep && xmep <= biephai) || bietrai == biephai;
        const int N = std::min(hh ? kq_.solopvlhh : kq_.solopvlmr, 10);
        const auto& t = hh ? kq_.dayvlhh : kq_.dayvlmr;
        const int kyhieu = hh ? doc_.vevlmathh : doc_.vevlmorong;
        float ymep = 0;
        const DuongGap d = thietKe();
        bool thay = false;
        for (int j = 1; j <= d.n - 1 && !thay; ++j)
            thay = luoi_.chotoadox_tinhcaodoy(xmep, d.x[j], d.y[j], d.x[j + 1], d.y[j + 1], ymep) != 0;
        if (!thay) return;
        // Height of the kerb's bottom, where the filling has to stop.
        const double Lk = static_cast<double>(ymep) - dayvia;
        for (int s = 1; s <= n - 1; ++s) {
            const float xa = px[s], ya = py[s], xb = px[s + 1], yb = py[s + 1];
            double h = 0;
            for (int k = N; k >= 2; --k) {
                const auto i = static_cast<size_t>(k);
                // h grows only with a layer that passes this test, so once the stack reaches Lk
                // the rest of the segment is skipped. With ya and yb at 10, Lk 10.25 and layers of
                // 0.15, the fills are 10 to 10.15 and 10.15 to 10.25 (clipped); the next would
                // start at 10.3 and is left out.
                if (!(yb + h < Lk)) continue;
                // Layers 9 and 10 have no symbol of their own.
                if (kyhieu != 0 && k <= 8) {
                    const double tren = Lk > ya + h + t[i] ? ya + h + t[i] : Lk;
                    if ((manhinh() || inmau()) && k <= 6) dc_.setTextColor(k % 2 == 0 ? colors::blue : colors::magenta);
                    kertavo::tomaupolygon(&dc_, Xf(xa), Xf(xb), Yf(ya + h), Yf(ya + h), Yf(tren), Yf(tren), 6 + k, mh,
                                          pdf);
                }
                line(X(xa), Y(ya + h), X(xb), Y(yb + h));
                h += t[i];
            }
        }
    };
    const auto i = static_cast<size_t>(matcat_);
    // A section without a kerb thickness counts as 0, which puts Lk at the design height of the
    // pavement edge.
    duoiVia(kq_.sodiemdayviatrai, kq_.dayviatrai_x.data(), kq_.dayviatrai_y.data(), kq_.xmeptrai,
            i < doc_.dayboviatrai.size() ? doc_.dayboviatrai[i] : 0.0f);
    dc_.setTextColor(colors::black);
    duoiVia(kq_.sodiemdayviaphai, kq_.dayviaphai_x.data(), kq_.dayviaphai_y.data(), kq_.xmepphai,
            i < doc_.dayboviaphai.size() ? doc_.dayboviaphai[i] : 0.0f);
    dc_.setTextColor(colors::black);

    // Stepped ends are drawn only on a side where the kerb takes no width, that is, where its
    // outer offset does not lie beyond the pavement edge.
    if (kq_.xviatrai >= kq_.xmeptrai) mot(kq_.xmeptrai, kq_.vitrikc[1], -1);
    dc_.setTextColor(colors::black);
    if (kq_.xviaphai <= kq_.xmepphai) mot(kq_.xmepphai, kq_.vitrikc[3], 1);
}

} // namespace lumvira::vetracngang
