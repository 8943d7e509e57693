/*
 * Gives each station a number that follows it through sorting and re-reading, and keeps sets of
 * numbers as ranges. 0 means "no number" throughout. After a re-read, capmatramdoclai hands old
 * numbers to the stations it recognises, sets the rest aside in matramdoclai and ends in
 * capmatramconthieu, which fills gaps and duplicates through capmatram. That search starts at
 * matramtiep and skips what the three sets or a station hold. ghinhanmatram feeds two of those
 * sets, and loaimatram reads them to tell what a number stands for.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "cdocdata.h"
#include "duan/giuthietke.h"
#include "text/format.h"

TapMaTram::TapMaTram(std::initializer_list<std::uint32_t> ds) {
    for (const std::uint32_t ma : ds) insert(ma);
}

std::size_t TapMaTram::count(std::uint32_t ma) const {
    // Only the range before the first one starting past ma can hold it. With 1..3 and 7..9, 8 is
    // found in 7..9, while 5 is compared with 1..3 and refused.
    const auto k = khoang_.upper_bound(ma);
    return k != khoang_.begin() && std::prev(k)->second >= ma ? 1 : 0;
}

// khoang_ maps each range's first number to its last, with at least one free number between
// ranges. Adding 4..6 to 1..3 and 7..9 leaves the single range 1..9.
void TapMaTram::insert(std::uint32_t dau, std::uint32_t cuoi) {
    if (cuoi < dau) return;
    // The ranges that meet or touch dau..cuoi join it.
    auto k = khoang_.upper_bound(dau);
    // The sum is taken in 64 bits because a range ending at UINT32_MAX would otherwise wrap to 0.
    if (k != khoang_.begin() && std::uint64_t{std::prev(k)->second} + 1 >= dau) --k;
    while (k != khoang_.end() && std::uint64_t{k->first} <= std::uint64_t{cuoi} + 1) {
        dau = std::min(dau, k->first);
        cuoi = std::max(cuoi, k->second);
        k = khoang_.erase(k);
    }
    khoang_.emplace(dau, cuoi);
}

void TapMaTram::insert(const TapMaTram& khac) {
    for (const auto& [dau, cuoi] : khac.khoang_) insert(dau, cuoi);
}

void TapMaTram::erase(std::uint32_t ma) {
    auto k = khoang_.upper_bound(ma);
    if (k == khoang_.begin() || std::prev(k)->second < ma) return;
    --k;
    // The ends are copied before the range is erased. Taking 5 out of 3..8 leaves 3..4 and 6..8;
    // the two tests skip an empty side and keep ma - 1 and ma + 1 from wrapping.
    const auto [dau, cuoi] = *k;
    khoang_.erase(k);
    if (dau < ma) khoang_.emplace(dau, ma - 1);
    if (ma < cuoi) khoang_.emplace(ma + 1, cuoi);
}

// Returns ma itself when it is free, otherwise the number after its range. That can be one past
// UINT32_MAX, hence the 64-bit result.
std::uint64_t TapMaTram::tiepNgoai(std::uint64_t ma) const {
    if (ma > UINT32_MAX) return ma;
    const auto k = khoang_.upper_bound(static_cast<std::uint32_t>(ma));
    if (k == khoang_.begin() || std::prev(k)->second < ma) return ma;
    return std::uint64_t{std::prev(k)->second} + 1;
}

// Returns 0 when no number is free. The caller must store the result in matram, since no set
// records it here.
std::uint32_t CDocData::capmatram() {
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    std::uint32_t lonNhat = 0;
    for (int i = 1; i <= n; ++i) lonNhat = std::max(lonNhat, matram[static_cast<size_t>(i)]);
    std::vector<std::uint32_t> cuaTram; // the stations' numbers, sorted when first needed
    // The first number from ma on that nothing holds: each step passes a
    // range or a station's number, so the search ends.
    const auto tuDo = [&](std::uint64_t ma) {
        for (;;) {
            // Leaving one set may land in another, so rounds repeat until one changes nothing.
            // With 5..6 in matramnghi and 7 in matramdoclai, 5 becomes 8.
            std::uint64_t tiep = matramdaco.tiepNgoai(matramdoclai.tiepNgoai(matramnghi.tiepNgoai(ma)));
            if (tiep <= lonNhat) {
                if (cuaTram.empty()) {
                    for (int i = 1; i <= n; ++i) cuaTram.push_back(matram[static_cast<size_t>(i)]);
                    std::sort(cuaTram.begin(), cuaTram.end());
                }
                if (std::binary_search(cuaTram.begin(), cuaTram.end(), static_cast<std::uint32_t>(tiep))) ++tiep;
            }
            if (tiep == ma) return ma;
            ma = tiep;
        }
    };
    if (matramtiep == 0) matramtiep = 1;
    std::uint64_t ma = tuDo(matramtiep);
    // Past the last number a mark can carry (a damaged record's next
    // number), the free numbers from the first on, once round.
    if (ma > kMaTramToiDa) {
        ma = tuDo(1);
        if (ma > kMaTramToiDa || ma >= matramtiep) return 0;
    }
    matramtiep = static_cast<std::uint32_t>(ma + 1);
    return static_cast<std::uint32_t>(ma);
}

std::vector<int> CDocData::capmatramconthieu() {
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    // A number handed out before must never come again, whatever the count says.
    for (int i = 1; i <= n; ++i)
        if (matram[static_cast<size_t>(i)] >= matramtiep) matramtiep = matram[static_cast<size_t>(i)] + 1;
    std::unordered_set<std::uint32_t> co;
    std::vector<int> khongCo;
    for (int i = 1; i <= n; ++i) {
        std::uint32_t& ma = matram[static_cast<size_t>(i)];
        // The first station holding a number keeps it. Numbers 4, 4, 0 raise matramtiep to 5, and
        // stations 2 and 3 get 5 and 6 if those are free.
        if (ma == 0 || !co.insert(ma).second) {
            ma = capmatram();
            if (ma == 0) khongCo.push_back(i);
        }
        co.insert(ma);
    }
    // These are the stations still without a number because capmatram found none.
    return khongCo;
}

void CDocData::ghinhanmatram(std::uint32_t ma) {
    if (ma == 0) return;
    matramdaco.insert(ma);
    // A number from matramtiep on that no station has was not reached by the count. matramnghi
    // remembers it, so loaimatram still answers KhongTin after the count passes it.
    if (ma >= matramtiep && timtracngangtheoma(ma) == 0) matramnghi.insert(ma);
}

int CDocData::timtracngangtheoma(std::uint32_t ma) const {
    if (ma == 0) return 0;
    const int n = std::clamp(sotracngang, 0, kSoTracNgangToiDa);
    for (int i = 1; i <= n; ++i)
        if (matram[static_cast<size_t>(i)] == ma) return i;
    return 0;
}

CDocData::LoaiMaTram CDocData::loaimatram(std::uint32_t ma, int& i) const {
    // A station's own number outranks the sets, so this search comes first.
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
        // Rounding lets "250" and "250.0" give one key. A chainage that is not finite counts as 0,
        // as llround has no defined result for it.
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

// truoc must be taken with cactramdoc before the re-read, and this called once the arrays hold the
// new stations.
std::vector<int> CDocData::capmatramdoclai(const std::vector<TramDoc>& truoc) {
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
    // Dropped numbers are set aside before new ones are given, so a new station cannot receive
    // one.
    for (const TramDoc& t : truoc)
        if (t.ma != 0 && giu.count(t.ma) == 0) matramdoclai.insert(t.ma);
    return capmatramconthieu();
}

std::uint64_t CDocData::dinhdanhtram(int i) const {
    if (i < 0 || i >= kSoPhanTu) return 0;
    const auto k = static_cast<size_t>(i);
    // The separator keeps "A1" with "2" apart from "A" with "12".
    return lv::duan::dauVetTuNhien(tenmatcat[k] + lv::Str(u"\u001f") + tunhien[k]);
}

lv::Str chumatram(std::uint32_t ma) { return lv::format("%u", static_cast<unsigned>(ma)); }

std::uint32_t somatram(const lv::Str& chu) {
    const std::u16string_view t = chu.units();
    // Ten digits fit easily in 64 bits, so v cannot overflow before the limit is tested. Refusing
    // a leading zero leaves one spelling for each number, the one chumatram writes.
    if (t.empty() || t.size() > 10 || t[0] == u'0') return 0;
    std::uint64_t v = 0;
    for (const char16_t c : t) {
        if (c < u'0' || c > u'9') return 0;
        v = v * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    return v <= kMaTramToiDa ? static_cast<std::uint32_t>(v) : 0;
}
