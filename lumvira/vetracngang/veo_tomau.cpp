// Cut and fill shading of a cell: the region between an outline and the
// ground, interval by interval between the breakpoints of both, each interval
// filled with the hatch of its zone.
#include <algorithm>
#include <array>
#include <functional>

#include "vetracngang/veo_ve.h"

namespace lumvira::vetracngang {

namespace {

// A view of a polyline that owns nothing: the points sit at indexes 1 to n and index 0 is padding.
// The arrays behind it must outlive the view and must not be reallocated while it is in use.
struct Duong {
    int n = 0;
    const float* x = nullptr;
    const float* y = nullptr;
};

enum class Tim { Dau, Cuoi }; // first or last matching segment

// Gives the height of an outline at offset x, or returns false with y untouched when no segment
// accepts x. Where several segments accept it, as at a step, Dau takes the height from the
// earliest and Cuoi from the latest, so the caller chooses the side of the step.
bool traCao(const lv::tracngang::LuoiMatCat& luoi, const Duong& d, float x, Tim tim, float& y) {
    bool thay = false;
    for (int k = 1; k <= d.n - 1; ++k) {
        float yt = 0;
        if (luoi.chotoadox_tinhcaodoy(x, d.x[k], d.y[k], d.x[k + 1], d.y[k + 1], yt)) {
            y = yt;
            thay = true;
            if (tim == Tim::Dau) break;
        }
    }
    return thay;
}

// Ascending; with a tolerance a pair is swapped only when the first exceeds
// the second by more than it, as a bubble sort would leave them.
void sapXep(std::vector<float>& a, float dungsai) {
    if (dungsai <= 0) {
        std::stable_sort(a.begin(), a.end());
        return;
    }
    const size_t n = a.size();
    // With a tolerance of 0.001 the pair 2.0004, 2 stays as it is while 2.002, 2 is swapped, so
    // neighbours in the result may still descend by up to the tolerance. The first pass without a
    // swap ends the work.
    for (size_t lan = 0; lan < n; ++lan) {
        bool doi = false;
        for (size_t j = 0; j + 1 < n; ++j)
            if (a[j] - a[j + 1] > dungsai) {
                std::swap(a[j], a[j + 1]);
                doi = true;
            }
        if (!doi) break;
    }
}

} // namespace

// The work sits in local helpers, defined first and run at the end. They share one scheme: collect
// the offsets of the points of the outlines involved, sort them, and treat both boundaries as
// straight between two neighbouring offsets, so that four heights describe one filled piece. The
// helpers differ in their outlines, zone test and pattern number.
void VeO::toMau() {
    const int mh = manhinh() ? 1 : 0;
    const int pdf = manhinh() ? 0 : o_.inpdf;
    const Duong N{kq_.sodiemnen, kq_.nen_x.data(), kq_.nen_y.data()};
    const Duong D{kq_.sodiemtk, kq_.tk_x.data(), kq_.tk_y.data()};

    // Fills every interval of the breakpoints that passes the zone test with
    // pattern kieu between outline A (above or below) and the ground N.
    const auto khoi = [&](std::vector<float> diem, float dungsai, const std::function<bool(float, float)>& trongvung,
                          const Duong& A, int kieu) {
        sapXep(diem, dungsai);
        for (size_t j = 0; j + 1 < diem.size(); ++j) {
            const float L = diem[j], R = diem[j + 1];
            // A zero-width interval has nothing to show.
            if (L == R || !trongvung(L, R)) continue;
            float aL = 0, aR = 0, bL = 0, bR = 0;
            // An interval is dropped whole when a boundary has no height at one of its ends, so
            // nothing is filled where only one of the two outlines exists.
            if (!traCao(luoi_, A, L, Tim::Dau, aL) || !traCao(luoi_, A, R, Tim::Dau, aR)) continue;
            if (!traCao(luoi_, N, L, Tim::Dau, bL) || !traCao(luoi_, N, R, Tim::Dau, bR)) continue;
            kertavo::tomaupolygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(bL), Yf(bR), kieu, mh, pdf);
        }
    };
    // The extra offsets in them are zone limits, needed because the zone tests judge whole
    // intervals. Points 0 and 4 with a limit at 3 give 0 to 3, accepted, and 3 to 4, rejected;
    // without the limit, 0 to 4 would fail and the part up to 3 would be lost.
    const auto diemCua = [](std::initializer_list<Duong> ds, std::initializer_list<float> them) {
        std::vector<float> v;
        for (const Duong& d : ds)
            for (int i = 1; i <= d.n; ++i) v.push_back(d.x[i]);
        v.insert(v.end(), them);
        return v;
    };
    // Outline d alone against the ground, within its own first and last offset.
    const auto theoDuong = [&](const Duong& d, float dungsai, int kieu) {
        // One point makes no segment, and the reads of the first and last offset below need the
        // outline not to be empty.
        if (d.n < 2) return;
        const float dau = d.x[1], cuoi = d.x[d.n];
        khoi(
            diemCua({N, d}, {}), dungsai, [&](float L, float R) { return L >= dau && R <= cuoi; }, d, kieu);
    };

    // Three independent switches. The pattern numbers follow them: 3 under ngoai, 5 under vet and
    // 6 under cap, while 1 and 2 belong to the main pavement and the widenings, and 4 to the
    // kerbs.
    const bool ngoai = doc_.vedaodapngoai != 0, vet = doc_.vevethuuco != 0, cap = doc_.vedanhcap != 0;
    const auto veNgoai = [&] {
        if (!ngoai) return;
        theoDuong({kq_.sodiemtktrai, kq_.tktrai_x.data(), kq_.tktrai_y.data()}, 0, 3);
        theoDuong({kq_.sodiemtkphai, kq_.tkphai_x.data(), kq_.tkphai_y.data()}, 0, 3);
    };
    const auto veVetCap = [&] {
        if (vet) {
            theoDuong({kq_.sodiemranh[0], kq_.vettrai_x.data(), kq_.vettrai_y.data()}, 0.001f, 5);
            theoDuong({kq_.sodiemranh[1], kq_.vetphai_x.data(), kq_.vetphai_y.data()}, 0, 5);
        }
        if (cap) {
            theoDuong({kq_.sodiemranh[2], kq_.captrai_x.data(), kq_.captrai_y.data()}, 0.001f, 6);
            theoDuong({kq_.sodiemranh[3], kq_.capphai_x.data(), kq_.capphai_y.data()}, 0, 6);
        }
    };
    const auto veTaLuy = [&] {
        if (!ngoai || D.n < 1) return;
        const float gtrai = kq_.xngoaicungtrai, gphai = kq_.xngoaicungphai;
        const float dau = D.x[1], cuoi = D.x[D.n];
        // Only the parts outward of gtrai and gphai pass the test. Those two must be breakpoints;
        // the four gc offsets merely divide the intervals further.
        khoi(
            diemCua({N, D}, {kq_.gctrai_ngoai, kq_.gcphai_ngoai, kq_.gctrai_trong, kq_.gcphai_trong, gtrai, gphai}), 0,
            [&](float L, float R) { return (L >= dau && R <= gtrai) || (R <= cuoi && L >= gphai); }, D, 3);
    };

    // Cut and fill under the pavement over the existing road and the widenings:
    // the surface lowered by the layers inside the pavement strips, against
    // the ground after stripping (cut) and after box excavation (fill).
    const Duong C{kq_.sodiemnenvet, kq_.nenvet_x.data(), kq_.nenvet_y.data()};
    std::array<float, 15> dau{};
    // Same pairing of strip ends as in veKetCau, with 1000 keeping unused strips from matching.
    dau.fill(1000.0f);
    for (int m = 1; m <= std::min(kq_.sodanhdaumd, 14); ++m) dau[static_cast<size_t>(m)] = kq_.danhdaumd_x[m];
    const auto duoiKetCau = [&](const Duong& mat, float T) {
        std::vector<float> x(1, 0.0f), y(1, 0.0f);
        const auto them = [&](float a, float b) {
            x.push_back(a);
            y.push_back(b);
        };
        for (int k = 1; k <= mat.n; ++k) {
            const float o = mat.x[k], e = mat.y[k];
            bool trong = false;
            for (int d = 1; d <= 7 && !trong; ++d) trong = dau[2 * d - 1] - 0.0005f < o && o < dau[2 * d] + 0.0005f;
            if (!trong) {
                them(o, e);
                continue;
            }
            const auto gan = [&](int m) { return dau[m] - 0.0005f < o && o < dau[m] + 0.0005f; };
            for (int m = 1; m <= kq_.sodanhdaumd; m += 2)
                if (gan(m)) them(o - 0.0005f, e);
            them(o, e - T);
            // Even marks are right ends, where the line climbs back to the surface. For a strip
            // ending at 3.5 with the surface at 10 and T 0.5, the points are (3.5, 9.5) and then
            // (3.5005, 10).
            for (int m = 2; m <= kq_.sodanhdaumd; m += 2)
                if (gan(m)) them(o + 0.0005f, e);
        }
        return std::make_pair(std::move(x), std::move(y));
    };
    const auto chia = [&](const Duong& mat, float T, Tim timA, int kieu) {
        // A only points into dx and dy, so both must stay alive and unchanged until the loop has
        // finished. Its count is one less than their size because slot 0 is padding.
        const auto [dx, dy] = duoiKetCau(mat, T);
        const Duong A{static_cast<int>(dx.size()) - 1, dx.data(), dy.data()};
        if (A.n < 1) return;
        std::vector<float> diem = diemCua({N, A, C}, {});
        sapXep(diem, 0);
        for (size_t j = 0; j + 1 < diem.size(); ++j) {
            const float L = diem[j], R = diem[j + 1];
            if (L == R || !(L >= A.x[1] && R <= A.x[A.n])) continue;
            float aL = 0, aR = 0;
            if (!traCao(luoi_, A, L, timA, aL) || !traCao(luoi_, A, R, timA, aR)) continue;
            float cL = 0, cR = 0;
            // At a step in C the left end takes the height after the step and the right end the
            // height before it, so the piece sees only the ground within its own interval. In an
            // interval of 0.00001 or less both ends take the first match.
            if (traCao(luoi_, C, L, R <= L + 0.00001f ? Tim::Dau : Tim::Cuoi, cL) && traCao(luoi_, C, R, Tim::Dau, cR))
                kertavo::tomau_dao_polygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(cL), Yf(cR), kieu, mh, pdf);
            // Fill is tried even when the lookup for the cut failed, so an interval covered by
            // only one of C and N still gets its part.
            float nL = 0, nR = 0;
            if (traCao(luoi_, N, L, Tim::Cuoi, nL) && traCao(luoi_, N, R, Tim::Cuoi, nR))
                kertavo::tomau_dap_polygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(nL), Yf(nR), kieu, mh, pdf);
        }
    };
    // The split blocks of the construction zones: outline A (a left and a
    // right outline joined into one) against the ground, within the zones.
    const auto chiaVung = [&](std::initializer_list<Duong> dsdiem, std::initializer_list<float> them, const Duong& A,
                              const std::function<bool(float, float)>& trongvung) {
        // Same scheme as chia, but the pattern is fixed at 3, the caller supplies the zone, and A
        // is read with Cuoi at both ends.
        std::vector<float> diem = diemCua(dsdiem, them);
        sapXep(diem, 0);
        for (size_t j = 0; j + 1 < diem.size(); ++j) {
            const float L = diem[j], R = diem[j + 1];
            if (L == R || !trongvung(L, R)) continue;
            float aL = 0, aR = 0;
            if (!traCao(luoi_, A, L, Tim::Cuoi, aL) || !traCao(luoi_, A, R, Tim::Cuoi, aR)) continue;
            float cL = 0, cR = 0;
            if (traCao(luoi_, C, L, R <= L + 0.00001f ? Tim::Dau : Tim::Cuoi, cL) && traCao(luoi_, C, R, Tim::Dau, cR))
                kertavo::tomau_dao_polygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(cL), Yf(cR), 3, mh, pdf);
            float nL = 0, nR = 0;
            if (traCao(luoi_, N, L, Tim::Cuoi, nL) && traCao(luoi_, N, R, Tim::Cuoi, nR))
                kertavo::tomau_dap_polygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(nL), Yf(nR), 3, mh, pdf);
        }
    };
    // Joining also creates a segment from the last point of a to the first point of b: a left
    // outline ending at -5 and a right one starting at 5 give a segment across the middle. The
    // zone test of each caller must therefore keep that gap out.
    const auto noi = [](const Duong& a, const Duong& b, std::vector<float>& x, std::vector<float>& y) {
        x.assign(1, 0.0f);
        y.assign(1, 0.0f);
        for (const Duong* d : {&a, &b})
            for (int i = 1; i <= d->n; ++i) {
                x.push_back(d->x[i]);
                y.push_back(d->y[i]);
            }
        return Duong{static_cast<int>(x.size()) - 1, x.data(), y.data()};
    };
    // The zone tests need the outer limit to be the smaller one on the left and the larger one on
    // the right; in any other order the zone between them is empty.
    const float ngoaitrai = kq_.vitrikc[0], trongtrai = kq_.vitrikc[1];
    const float ngoaiphai = kq_.vitrikc[2], trongphai = kq_.vitrikc[3];
    const Duong GT{kq_.sodiemgctrai, kq_.gctrai_xduoi.data(), kq_.gctrai_yduoi.data()};
    const Duong GP{kq_.sodiemgcphai, kq_.gcphai_xduoi.data(), kq_.gcphai_yduoi.data()};
    const Duong KT{kq_.sodiemboviatrai, kq_.boviatrai_x.data(), kq_.boviatrai_y.data()};
    const Duong KP{kq_.sodiemboviaphai, kq_.boviaphai_x.data(), kq_.boviaphai_y.data()};
    // These buffers are shared by the helpers below, and each call of noi overwrites them. A
    // joined outline is valid only until the next call, so each helper finishes with its own
    // before returning.
    std::vector<float> jx, jy;
    const auto veDuoiGiaCo = [&] {
        if (!ngoai) return;
        const Duong A = noi(GT, GP, jx, jy);
        // On each side this zone ends at the outer limit, where the zone of veDuoiMep begins, so
        // the two meet without overlapping.
        chiaVung({N, GT, GP, C}, {ngoaitrai, ngoaiphai}, A, [&](float L, float R) {
            return (L >= kq_.gctrai_ngoai && R <= ngoaitrai) || (L >= ngoaiphai && R <= kq_.gcphai_ngoai);
        });
    };
    const auto veDuoiMep = [&] {
        if (!ngoai) return;
        const Duong LT{kq_.sodiemdaykctrai, kq_.daykctrai_x.data(), kq_.daykctrai_y.data()};
        const Duong LP{kq_.sodiemdaykcphai, kq_.daykcphai_x.data(), kq_.daykcphai_y.data()};
        const Duong A = noi(LT, LP, jx, jy);
        chiaVung({N, LT, LP, C}, {ngoaitrai, ngoaiphai}, A, [&](float L, float R) {
            return (L >= ngoaitrai && R <= trongtrai) || (L >= trongphai && R <= ngoaiphai);
        });
    };
    // Against the stepped layer ends: from the strengthening's bottom when the
    // side has one (fill only), else from the design outline.
    const auto veBac = [&](bool trai) {
        if (!ngoai) return;
        const auto& ts = kq_.thongsotinh;
        // Strengthening counts only when both its width and its total thickness exceed 0.001; a
        // side with just one of them falls back to the design outline.
        const bool giaco = trai ? (ts.giacole_rongtrai > 0.001f && ts.giacole_tongdaytrai > 0.001f)
                                : (ts.giacole_rongphai > 0.001f && ts.giacole_tongdayphai > 0.001f);
        const Duong B = trai ? Duong{kq_.sodiembactrai, kq_.bactrai_x.data(), kq_.bactrai_y.data()}
                             : Duong{kq_.sodiembacphai, kq_.bacphai_x.data(), kq_.bacphai_y.data()};
        const Duong A = giaco ? (trai ? GT : GP) : D;
        const float dau = trai ? ngoaitrai : trongphai, cuoi = trai ? trongtrai : ngoaiphai;
        std::vector<float> diem = diemCua({B, A}, {trai ? ngoaitrai : trongphai, trai ? trongtrai : ngoaiphai});
        sapXep(diem, 0);
        for (size_t j = 0; j + 1 < diem.size(); ++j) {
            const float L = diem[j], R = diem[j + 1];
            if (L == R || !(L >= dau && R <= cuoi)) continue;
            float aL = 0, aR = 0, bL = 0, bR = 0;
            if (!traCao(luoi_, A, L, Tim::Dau, aL) || !traCao(luoi_, A, R, Tim::Dau, aR)) continue;
            if (!traCao(luoi_, B, L, Tim::Dau, bL) || !traCao(luoi_, B, R, Tim::Dau, bR)) continue;
            if (giaco) kertavo::tomau_dap_polygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(bL), Yf(bR), 3, mh, pdf);
            else kertavo::tomaupolygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(bL), Yf(bR), 3, mh, pdf);
        }
    };
    const auto veDuoiVia = [&] {
        if (!ngoai) return;
        const Duong A = noi(KT, KP, jx, jy);
        // No zone limits are added as breakpoints here, so an interval that crosses one is dropped
        // whole. The outlines passed in must have points at these offsets for the zone to be
        // filled up to its ends.
        chiaVung({N, KT, KP, C}, {}, A, [&](float L, float R) {
            return (L >= kq_.xviatrai && R <= kq_.xkhetrai) || (L >= kq_.xkhephai && R <= kq_.xviaphai);
        });
    };
    const auto veMongVia = [&] {
        if (!ngoai) return;
        const Duong MT{kq_.sodiemdayviatrai, kq_.dayviatrai_x.data(), kq_.dayviatrai_y.data()};
        const Duong MP{kq_.sodiemdayviaphai, kq_.dayviaphai_x.data(), kq_.dayviaphai_y.data()};
        const Duong A = noi(MT, MP, jx, jy);
        // Continues from the offsets where veDuoiVia stops, up to the pavement edge on each side.
        chiaVung({N, MT, MP, C}, {}, A, [&](float L, float R) {
            return (L >= kq_.xkhetrai && R <= kq_.xmeptrai) || (L >= kq_.xmepphai && R <= kq_.xkhephai);
        });
    };
    // The kerbs themselves, between the design outline and their bottom line.
    const auto veBoVia = [&] {
        // The kerbs have their own switch and are filled even when ngoai is off.
        if (doc_.tomaubovia == 0) return;
        const auto mot = [&](const Duong& K, float dau, float cuoi) {
            std::vector<float> diem = diemCua({K, D}, {});
            sapXep(diem, 0);
            for (size_t j = 0; j + 1 < diem.size(); ++j) {
                const float L = diem[j], R = diem[j + 1];
                if (L == R || !(L >= dau && R <= cuoi)) continue;
                float aL = 0, aR = 0, bL = 0, bR = 0;
                if (!traCao(luoi_, D, L, Tim::Dau, aL) || !traCao(luoi_, D, R, Tim::Dau, aR)) continue;
                if (!traCao(luoi_, K, L, Tim::Dau, bL) || !traCao(luoi_, K, R, Tim::Dau, bR)) continue;
                kertavo::tomaupolygon(&dc_, Xf(L), Xf(R), Yf(aL), Yf(aR), Yf(bL), Yf(bR), 4, mh, pdf);
            }
        };
        mot(KT, kq_.xviatrai, kq_.xmeptrai);
        mot(KP, kq_.xmepphai, kq_.xviaphai);
    };

    // Layers are numbered from 1 and capped at 10; thicknesses 0.05, 0.07 and 0.3 give 0.42.
    const auto tong = [](const lumvira::Mang<float, 11>& day, int n) {
        float t = 0;
        for (int k = 1; k <= std::min(n, 10); ++k) t += day[static_cast<size_t>(k)];
        return t;
    };
    const auto veMatDuong = [&] {
        if (doc_.vedaodapmathh != 0 && kq_.sodiemmdtrenhh >= 2)
            chia({kq_.sodiemmdtrenhh, kq_.mdtrenhh_x.data(), kq_.mdtrenhh_y.data()}, tong(kq_.dayvlhh, kq_.solopvlhh),
                 Tim::Cuoi, 1);
        if (doc_.vedaodapmorong == 0) return;
        // With the total thickness, chia compares the ground with the bottom of the whole
        // structure and not with single layers.
        const float T = tong(kq_.dayvlmr, kq_.solopvlmr);
        if (kq_.comorongtrai != 0)
            chia({kq_.sodiemmorongtrai, kq_.morongtrai_x.data(), kq_.morongtrai_y.data()}, T,
                 manhinh() ? Tim::Dau : Tim::Cuoi, 2);
        if (kq_.comorongphai != 0)
            chia({kq_.sodiemmorongphai, kq_.morongphai_x.data(), kq_.morongphai_y.data()}, T, Tim::Cuoi, 2);
    };

    // Both branches make the same calls in a different order, so a new helper has to be added to
    // both. veMatDuong closes each branch, and the kerbs follow after either one.
    if (manhinh()) {
        veNgoai();
        veVetCap();
        veTaLuy();
        veDuoiGiaCo();
        veDuoiMep();
        veBac(true);
        veBac(false);
        veDuoiVia();
        veMongVia();
        veMatDuong();
    } else {
        // On paper later patterns cover earlier ones: the narrow zones first.
        veDuoiVia();
        veMongVia();
        veBac(true);
        veBac(false);
        veDuoiGiaCo();
        veDuoiMep();
        veTaLuy();
        veNgoai();
        veVetCap();
        veMatDuong();
    }
    veBoVia();
}

} // namespace lumvira::vetracngang

namespace lumvira::vetracngang {

// Fills the strengthening layers of each side from the top down, each between the current top line
// and the same line lowered by the layer's thickness.
void VeO::toMauGiaCo() {
    namespace colors = lv::gdi::colors;
    const int mh = manhinh() ? 1 : 0;
    const int pdf = manhinh() ? 0 : o_.inpdf;
    if (inmau()) dc_.setTextColor(colors::magenta);
    const auto mot = [&](int n, const float* xt, const float* yt, int c, const float* t, float rong, float tong) {
        if (doc_.vevlgiacole == 0 || c < 1 || n < 2 || !(rong > 0) || !(tong > 0)) return;
        // The layers are lowered on a copy: the working record stays as computed.
        std::vector<float> x(xt, xt + n + 1), y(yt, yt + n + 1);
        // ha lowers the line for this lookup only; the copy itself moves at the end of each layer.
        const auto tra = [&](float o, float ha, float& kq) {
            for (int j = 1; j <= n - 1; ++j)
                if (luoi_.chotoadox_tinhcaodoy(o, x[j], y[j] - ha, x[j + 1], y[j + 1] - ha, kq)) return true;
            return false;
        };
        for (int k = 1; k <= 8; ++k) {
            // On screen layer 1 keeps the colour that is current on entry, which is why black is
            // set again between the two sides.
            if (manhinh() && k >= 2) dc_.setTextColor(k % 2 == 0 ? colors::blue : colors::magenta);
            if (inmau()) dc_.setTextColor(k == 1 || k % 2 == 1 ? colors::magenta : colors::blue);
            // Read for k up to 8 whatever c is, so t must hold at least nine values.
            const float dk = t[k];
            if (dk > 0.001f && c >= k) {
                for (int i = 1; i <= n - 1; ++i) {
                    if (!(x[i] >= x[1] - 0.001f && x[i + 1] <= x[n] + 0.001f)) continue;
                    float ya1 = 0, yb1 = 0, ya2 = 0, yb2 = 0;
                    if (!tra(x[i], 0, ya1) || !tra(x[i + 1], 0, yb1) || !tra(x[i], dk, ya2) || !tra(x[i + 1], dk, yb2))
                        continue;
                    kertavo::tomaupolygon(&dc_, Xf(x[i]), Xf(x[i + 1]), Yf(ya1), Yf(yb1), Yf(ya2), Yf(yb2), 6 + k, mh,
                                          pdf);
                }
            }
            // Moves the line to the bottom of layer k, which is the top of the next: from 10,
            // thicknesses 0.2 and 0.15 fill 10 to 9.8 and then 9.8 to 9.65. This has to follow the
            // filling, and it also happens for a layer too thin to draw.
            if (k <= 7)
                for (int i = 1; i <= n; ++i) y[i] -= dk;
        }
    };
    const auto& ts = kq_.thongsotinh;
    mot(kq_.sodiemgctrai, kq_.gctrai_xtren.data(), kq_.gctrai_ytren.data(), kq_.solopgctrai, kq_.daygctrai.data(),
        ts.giacole_rongtrai, ts.giacole_tongdaytrai);
    if (manhinh() || inmau()) dc_.setTextColor(colors::black);
    mot(kq_.sodiemgcphai, kq_.gcphai_xtren.data(), kq_.gcphai_ytren.data(), kq_.solopgcphai, kq_.daygcphai.data(),
        ts.giacole_rongphai, ts.giacole_tongdayphai);
    if (manhinh() || inmau()) dc_.setTextColor(colors::black);
}

} // namespace lumvira::vetracngang
