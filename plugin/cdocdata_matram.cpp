#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "cdocdata.h"
#include "text/format.h"

std::uint32_t CDocData::capmatram() {
    if (matramtiep == 0) matramtiep = 1;
    return matramtiep++;
}

void CDocData::capmatramconthieu() {
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    // A number handed out before must never come again, whatever the count says.
    for (int i = 1; i <= n; ++i)
        if (matram[static_cast<size_t>(i)] >= matramtiep) matramtiep = matram[static_cast<size_t>(i)] + 1;
    std::unordered_set<std::uint32_t> co;
    for (int i = 1; i <= n; ++i) {
        std::uint32_t& ma = matram[static_cast<size_t>(i)];
        if (ma == 0 || !co.insert(ma).second) ma = capmatram();
        co.insert(ma);
    }
}

void CDocData::capmatrammoi() {
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i) matram[static_cast<size_t>(i)] = capmatram();
}

int CDocData::timtracngangtheoma(std::uint32_t ma) const {
    if (ma == 0) return 0;
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i)
        if (matram[static_cast<size_t>(i)] == ma) return i;
    return 0;
}

lv::Str chumatram(std::uint32_t ma) { return lv::format("%u", static_cast<unsigned>(ma)); }

std::uint32_t somatram(const lv::Str& chu) {
    const std::u16string_view t = chu.units();
    if (t.empty() || t.size() > 10 || t[0] == u'0') return 0;
    std::uint64_t v = 0;
    for (const char16_t c : t) {
        if (c < u'0' || c > u'9') return 0;
        v = v * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    return v <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(v) : 0;
}
