/*
 * Reduces a project record to one 64-bit number that can be compared with an earlier one.
 * vantaytracdoc hands a BamVanTay to moiTepDuAn, whose walk reaches the exchange overloads, and
 * then feeds further arrays through bang and so. Each value ends in tron, which mixes it into the
 * single running state h_, so the order of calls is part of the result. Changing that order
 * changes the fingerprint of the same record.
 */
#include "tracdoc/vantay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "duan/tepduan.h"
#include "lumviradoc.h"

namespace lumvira {

namespace {

constexpr lv::duan::SucChua kSucChua{kSoMatCat,  kSoDiemTnTd,    kSoDinhTk,       kSoMucSoSanh, kSoDuongCongNam,
                                     kSoChuTd,   kSoCongTrinh,   kSoDuongThangTd, kSoRanhTd,    kSoHoGa,
                                     kSoCocTd,   kSoDiemTuyen,   kSoDiemCaoDoBd,  kSoChuBd,     kSoDuongThangBd,
                                     kSoTamGiac, kSoDiemTamGiac, kSoKmChieuDai,   kSoDongBang};

// Walks the project file's items in the storing direction, folding each into
// a 64-bit hash instead of writing it.
class BamVanTay {
public:
    // Two records alike give the same fingerprint in any fixed order of items.
    static constexpr bool kBatKyThuTu = true;

    // The seven fields to skip are known by their address in r, not by value, so the hasher works
    // only for the record it was built with. dau_ and cuoi_ hold the lowest and highest of these
    // addresses; std::less gives pointers a total order.
    explicit BamVanTay(const ClumviraRecord& r)
        : boqua_{&r.phongtotd, &r.dichxtd, &r.caochutd, &r.phongtobd, &r.dichxbd, &r.dichybd, &r.caochubd},
          dau_(*std::min_element(boqua_.begin(), boqua_.end(), std::less<>())),
          cuoi_(*std::max_element(boqua_.begin(), boqua_.end(), std::less<>())) {}

    void exchange(std::int32_t& v) {
        if (!boQua(&v)) tron(static_cast<std::uint32_t>(v));
    }
    void exchange(float& v) {
        if (!boQua(&v)) tron(bits(v));
    }
    void exchange(std::uint8_t& v) { tron(v); }
    void exchange(lv::Str& v) { chuoi(v); }
    void exchange(lv::LogFont& v) {
        // Both halves go through uint32 first: a negative lfWidth widened directly would set the
        // upper 32 bits and wipe out lfHeight.
        tron(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.lfHeight)) << 32 |
             static_cast<std::uint32_t>(v.lfWidth));
        tron(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.lfEscapement)) << 32 |
             static_cast<std::uint32_t>(v.lfOrientation));
        tron(static_cast<std::uint32_t>(v.lfWeight));
        std::uint64_t b = 0;
        for (std::uint8_t x : {v.lfItalic, v.lfUnderline, v.lfStrikeOut, v.lfCharSet, v.lfOutPrecision,
                               v.lfClipPrecision, v.lfQuality, v.lfPitchAndFamily})
            b = b << 8 | x;
        tron(b);
        for (char16_t c : v.lfFaceName) tron(c);
    }
    std::int32_t exchangeCount(std::int32_t& count, std::int32_t, const char*) {
        tron(static_cast<std::uint32_t>(count));
        return count;
    }

    template <class A>
    void bang(int dem, const A& a) {
        // The count goes in before the elements, so a longer list differs even if its extra values
        // are zero. Elements are 1-based: dem = 3 hashes a[1] to a[3], never a[0], and the loop
        // also stops at the array's end.
        tron(static_cast<std::uint32_t>(dem));
        for (int i = 1; i <= dem && i < static_cast<int>(a.size()); ++i) {
            if constexpr (std::is_same_v<typename A::value_type, lv::Str>) chuoi(a[static_cast<size_t>(i)]);
            else tron(bits(a[static_cast<size_t>(i)]));
        }
    }

    void so(int v) { tron(static_cast<std::uint32_t>(v)); }
    std::uint64_t ketqua() const { return h_; }

private:
    // Hashes the bit pattern, not the numeric value, so 0.0 and -0.0 count as different.
    static std::uint32_t bits(float v) {
        std::uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    static std::uint64_t bits(double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    bool boQua(const void* p) const {
        // Two comparisons settle any address outside the range of the skipped fields, so the
        // search runs only for items between them.
        if (std::less<>()(p, dau_) || std::less<>()(cuoi_, p)) return false;
        for (const void* q : boqua_)
            if (p == q) return true;
        return false;
    }
    void tron(std::uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdULL;
    }
    void chuoi(const lv::Str& s) {
        const std::u16string& u = s.units();
        // The length keeps neighbouring strings apart: "ab","c" and "a","bc" hash differently. Six
        // units give the length, one word of units 0 to 3, then units 4 and 5 singly.
        tron(u.size());
        size_t i = 0;
        for (; i + 4 <= u.size(); i += 4)
            tron(static_cast<std::uint64_t>(u[i]) | static_cast<std::uint64_t>(u[i + 1]) << 16 |
                 static_cast<std::uint64_t>(u[i + 2]) << 32 | static_cast<std::uint64_t>(u[i + 3]) << 48);
        for (; i < u.size(); ++i) tron(u[i]);
    }

    // Must stay declared before dau_ and cuoi_, whose initializers read it.
    std::array<const void*, 7> boqua_;
    const void* dau_;
    const void* cuoi_;
    std::uint64_t h_ = 0x84222325cbf29ce4ULL;
};

} // namespace

std::uint64_t vantaytracdoc(ClumviraRecord& r) {
    BamVanTay b(r);
    lv::duan::moiTepDuAn(b, r, kSucChua);
    // What the rebuild leaves outside the file: the station table's arrays and
    // the derived tables.
    b.bang(r.sococtd, r.lytrinhcoctd);
    b.bang(r.sococtd, r.caodotntaicoc);
    b.bang(r.sococtd, r.tencoctd);
    b.bang(r.sodinhtk, r.tiepcudcdung);
    // The comma fold runs left to right, one bang per array: (n, x, y) mixes n, the x values, n
    // again, then the y values.
    const auto bangs = [&b](int dem, const auto&... t) { (b.bang(dem, t), ...); };
    bangs(r.sodinhtkmss, r.dinhtkmss_x, r.dinhtkmss_y);
    bangs(r.sodoanmss, r.doanmss_x, r.doanmss_y);
    bangs(r.socaodotk, r.caodotk_x, r.caodotk_y);
    bangs(r.sodiemtieptk, r.diemtieptk_x, r.diemtieptk_y, r.diemtieptk_z);
    bangs(r.sotnmss, r.tnmss_x, r.tnmss_y);
    bangs(r.socaodotn, r.caodotn_x, r.caodotn_y);
    bangs(r.somepmattrai, r.mepmattrai_x, r.mepmattrai_y);
    bangs(r.somepmatphai, r.mepmatphai_x, r.mepmatphai_y);
    bangs(r.sodiemvetk, r.diemvetk_x, r.diemvetk_y);
    bangs(r.sodiemdcnam, r.diemdcnam_x, r.diemdcnam_y);
    bangs(r.soranhtraimss, r.ranhtraimss_x, r.ranhtraimss_y, r.ranhtraimss_z);
    bangs(r.soranhphaimss, r.ranhphaimss_x, r.ranhphaimss_y, r.ranhphaimss_z);
    bangs(r.socaodoranhtrai, r.caodoranhtrai_x, r.caodoranhtrai_y);
    bangs(r.socaodoranhphai, r.caodoranhphai_x, r.caodoranhphai_y);
    b.so(r.ketquatracngang.sodiemtn);
    return b.ketqua();
}

} // namespace lumvira
