/*
 * Hatches the strips between outlines, interval by interval, and builds a variant of an outline
 * lowered under the paving. The merged break offsets from gopDiem are meant to feed toTheoKhoang,
 * which walks neighbouring pairs and reads elevations through caoDoHaiDau and caoDo. Outlines are
 * read from entry 1, so a DiemRieng made by haTrongMatDuong fits the same loops. Interpolation and
 * pavement marks both come from the shared record behind layCDocData.
 */
#include "tomaukhoang.h"

#include <algorithm>
#include <cstddef>

#include "banghi.h"
#include "cdocdata.h"

namespace banvetracngang {

namespace {

// The width up to which the left end of an interval is read on the first segment
// of the ground after stripping.
constexpr double kHep = 0.00001;

} // namespace

bool caoDo(const Duong& d, double o, Tim tim, float& z) {
    const CDocData& doc = layCDocData();
    bool thay = false;
    // Each step reads entry k + 1, so a list of fewer than two points finds nothing and leaves z
    // untouched.
    for (int k = 1; k < d.n; ++k) {
        double y = 0;
        if (doc.chotoadox_tinhcaodoy(o, d.x[k], d.y[k], d.x[k + 1], d.y[k + 1], y) != 1) continue;
        z = static_cast<float>(y);
        thay = true;
        // Without this stop a later segment overwrites z, which is how Tim::Cuoi gets the last
        // one.
        if (tim == Tim::Dau) break;
    }
    return thay;
}

bool caoDoHaiDau(const Duong& d, double a, double b, Tim tim, float& za, float& zb) {
    if (tim != Tim::NenVet) return caoDo(d, a, tim, za) && caoDo(d, b, tim, zb);
    const bool thayA = caoDo(d, a, b <= a + kHep ? Tim::Dau : Tim::Cuoi, za);
    const bool thayB = caoDo(d, b, Tim::Dau, zb);
    return thayA && thayB;
}

std::vector<double> gopDiem(std::initializer_list<Duong> ds, std::initializer_list<double> them, double dungsai) {
    std::vector<double> v;
    for (const Duong& d : ds)
        for (int k = 1; k <= d.n; ++k) v.push_back(d.x[k]);
    v.insert(v.end(), them);
    // Duplicates stay in the list, so equal neighbours reach toTheoKhoang as intervals of zero
    // width.
    sapXepNoiBot(v, dungsai);
    return v;
}

void sapXepNoiBot(std::vector<double>& a, double dungsai) {
    // Without a tolerance the passes leave the order a stable sort gives.
    if (dungsai <= 0) {
        std::stable_sort(a.begin(), a.end());
        return;
    }
    for (std::size_t lan = 0; lan < a.size(); ++lan) {
        bool doi = false;
        // With a tolerance of 0.01, 1.005 ahead of 1.000 is not swapped, so an interval may run
        // slightly backwards.
        for (std::size_t k = 0; k + 1 < a.size(); ++k)
            if (a[k] - a[k + 1] > dungsai) {
                std::swap(a[k], a[k + 1]);
                doi = true;
            }
        // A pass without a swap leaves every later pass without one.
        if (!doi) break;
    }
}

void toTheoKhoang(const std::vector<double>& diem, std::initializer_list<Vung> vung, Tim timA,
                  std::initializer_list<LanTo> lan, const AnhXa& m, const KieuTo& kieu) {
    for (std::size_t k = 0; k + 1 < diem.size(); ++k) {
        const double a = diem[k], b = diem[k + 1];
        const Vung* v = nullptr;
        // An interval must fit wholly in one part: 4 to 6 against a part 0 to 5 is skipped, so
        // part limits need to be among the offsets.
        for (const Vung& p : vung)
            if (a >= p.trai && b <= p.phai) {
                v = &p;
                break;
            }
        if (!v) continue;
        float aA = 0, aB = 0;
        if (!caoDoHaiDau(v->A, a, b, timA, aA, aB)) continue;
        for (const LanTo& l : lan) {
            float bA = 0, bB = 0;
            // A missing B skips this call only, while a missing A drops the interval for every
            // call.
            if (!caoDoHaiDau(l.B, a, b, l.timB, bA, bB)) continue;
            l.to(m.X(a), m.X(b), m.Y(aA), m.Y(aB), m.Y(bA), m.Y(bB), kieu.mau, kieu.tyle, kieu.lopHatch, kieu.lopBien,
                 kieu.i);
        }
    }
}

} // namespace banvetracngang

namespace banvetracngang {

DiemRieng haTrongMatDuong(const Duong& d, double t, double e) {
    const auto& kq = layCDocData().ketquatracngang;
    const std::array<double, 15> mep = dauMatDuong(kq);
    const int soDau = std::min(kq.sodanhdaumd, 14);
    const auto gan = [&](int k, double o) {
        return mep[static_cast<std::size_t>(k)] - e < o && o < mep[static_cast<std::size_t>(k)] + e;
    };
    DiemRieng r;
    for (int j = 1; j <= d.n; ++j) {
        const double o = d.x[j], z = d.y[j];
        bool trong = false;
        for (int k = 1; k <= 7 && !trong; ++k)
            trong = mep[static_cast<std::size_t>(2 * k - 1)] - e < o && o < mep[static_cast<std::size_t>(2 * k)] + e;
        if (!trong) {
            r.them(o, z);
            continue;
        }
        // Left step, lowered point, right step keeps offsets ascending. With t = 0.5 and a left
        // mark at -3, the point (-3, 10) becomes (-3.0005, 10) and (-3, 9.5).
        for (int k = 1; k <= soDau; k += 2)
            if (gan(k, o)) r.them(o - e, z);
        r.them(o, z - t);
        for (int k = 2; k <= soDau; k += 2)
            if (gan(k, o)) r.them(o + e, z);
    }
    return r;
}

} // namespace banvetracngang
