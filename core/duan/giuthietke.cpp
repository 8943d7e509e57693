#include "duan/giuthietke.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "text/format.h"

namespace lv::duan {

std::vector<int> ghepTheoLyTrinh(const std::vector<double>& cu, const std::vector<double>& moi) {
    // A chainage typed to the centimetre must meet its own even after the
    // sum of km and metres has rounded.
    constexpr double kDungSai = kCungLyTrinh + 1e-6;
    std::vector<std::tuple<double, std::size_t, std::size_t>> cap; // distance, new, old
    for (std::size_t j = 1; j < moi.size(); ++j)
        for (std::size_t i = 1; i < cu.size(); ++i) {
            const double cach = std::fabs(moi[j] - cu[i]);
            if (cach <= kDungSai) cap.emplace_back(cach, j, i);
        }
    std::sort(cap.begin(), cap.end());
    std::vector<int> nguon(std::max<std::size_t>(moi.size(), 1), 0);
    std::vector<bool> daDung(cu.size(), false);
    for (const auto& [cach, j, i] : cap) {
        if (nguon[j] != 0 || daDung[i]) continue;
        nguon[j] = static_cast<int>(i);
        daDung[i] = true;
    }
    return nguon;
}

Str tenTram(const Str& ten, const Str& km, const Str& m) {
    Str thuong = ten;
    const bool coTen = !ten.isEmpty() && thuong.makeLowerAscii() != Str("khongten");
    const Str lyTrinh = lv::format("Km%s+%s", km, m);
    return coTen ? ten + Str(" ") + lyTrinh : lyTrinh;
}

Str noiTenTram(const std::vector<Str>& cac) {
    Str s;
    for (const Str& t : cac) {
        if (!s.isEmpty()) s += Str(", ");
        s += t;
    }
    return s;
}

} // namespace lv::duan
