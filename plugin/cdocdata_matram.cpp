#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "text/format.h"

namespace {

bool daDung(const CDocData& d, std::uint32_t ma) {
    return d.matramnghi.count(ma) != 0 || d.matramdoclai.count(ma) != 0;
}

} // namespace

std::uint32_t CDocData::capmatram() {
    for (;;) {
        // Past the last number a mark can carry (a damaged record's next
        // number), the free numbers from the first on.
        if (matramtiep == 0 || matramtiep > kMaTramToiDa) matramtiep = 1;
        const std::uint32_t ma = matramtiep++;
        if (!daDung(*this, ma) && timtracngangtheoma(ma) == 0) return ma;
    }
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

void CDocData::ghinhanmatram(std::uint32_t ma) {
    if (ma != 0 && ma >= matramtiep && timtracngangtheoma(ma) == 0) matramnghi.insert(ma);
}

int CDocData::timtracngangtheoma(std::uint32_t ma) const {
    if (ma == 0) return 0;
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i)
        if (matram[static_cast<size_t>(i)] == ma) return i;
    return 0;
}

CDocData::LoaiMaTram CDocData::loaimatram(std::uint32_t ma, int& i) const {
    i = timtracngangtheoma(ma);
    if (i != 0) return LoaiMaTram::CuaTram;
    if (ma != 0 && (matramnghi.count(ma) != 0 || ma >= matramtiep)) return LoaiMaTram::KhongTin;
    if (ma != 0 && matramdoclai.count(ma) != 0) return LoaiMaTram::DocLai;
    return LoaiMaTram::DaXoa;
}

namespace {

// A station as a project read knows it: its chainage to the millimetre and
// its name; the place among the stations of both tells those apart.
using KhoaDoc = std::tuple<long long, lv::Str, int>;

template <class Tram>
std::vector<KhoaDoc> khoaDoc(const CDocData& d, const std::vector<Tram>& ds) {
    std::vector<KhoaDoc> khoa;
    std::map<std::pair<long long, lv::Str>, int> dem;
    for (const Tram& t : ds) {
        const double c = d.laylytrinhtuchuoi(t.km + lv::Str("+") + t.m);
        const long long mm = std::isfinite(c) ? std::llround(c * 1000.0) : 0;
        khoa.emplace_back(mm, t.ten, ++dem[{mm, t.ten}]);
    }
    return khoa;
}

} // namespace

std::vector<CDocData::TramDoc> CDocData::cactramdoc() const {
    std::vector<TramDoc> ds;
    for (int i = 1; i <= std::clamp(sotracngang, 0, kSoTracNgangToiDa); ++i) {
        const auto k = static_cast<size_t>(i);
        ds.push_back({lytrinhkm[k], lytrinhm[k], tenmatcat[k], matram[k]});
    }
    return ds;
}

void CDocData::capmatramdoclai(const std::vector<TramDoc>& truoc) {
    const std::vector<TramDoc> moi = cactramdoc();
    const std::vector<KhoaDoc> khoaCu = khoaDoc(*this, truoc), khoaMoi = khoaDoc(*this, moi);
    std::map<KhoaDoc, std::uint32_t> soCu;
    for (std::size_t k = 0; k < truoc.size(); ++k)
        if (truoc[k].ma != 0) soCu.emplace(khoaCu[k], truoc[k].ma);
    std::unordered_set<std::uint32_t> giu;
    for (std::size_t k = 0; k < moi.size(); ++k) {
        const auto tim = soCu.find(khoaMoi[k]);
        const std::uint32_t ma = tim != soCu.end() ? tim->second : 0;
        matram[k + 1] = ma;
        if (ma != 0) giu.insert(ma);
    }
    for (const TramDoc& t : truoc)
        if (t.ma != 0 && giu.count(t.ma) == 0) matramdoclai.insert(t.ma);
    capmatramconthieu();
}

std::uint64_t CDocData::dinhdanhtram(int i) const {
    if (i < 0 || i >= kSoPhanTu) return 0;
    const auto k = static_cast<size_t>(i);
    return lv::duan::dauVetTuNhien(tenmatcat[k] + lv::Str(u"\u001f") + tunhien[k]);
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
    return v <= kMaTramToiDa ? static_cast<std::uint32_t>(v) : 0;
}
