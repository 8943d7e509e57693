// The chainage model: kilometre numbers and metres within the kilometre, with
// kilometres whose length the km-length table may override.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "chuoi/sogo.h"
#include "docsogo.h"
#include "duan/thututram.h"
#include "lumviradoc.h"
#include "mangnhapmatcat.h"
#include "text/number.h"

using lv::Str;

namespace {

// The kilometre walks take one step per kilometre. Road chainages stay far
// below this; a damaged or absurd input stops here instead of hanging.
constexpr int kSoKmToiDa = ClumviraDoc::kKmCuoi;

int kmTuChuoi(const Str& km) { return lv::toInt(km); }

// The integer part of a Km text read as a number, toward zero.
int kmTuSo(const Str& km) {
    const double v = lv::toDouble(km);
    if (!(v > -2147483648.0)) return v != v ? 0 : INT32_MIN;
    if (!(v < 2147483648.0)) return INT32_MAX;
    return static_cast<int>(v);
}

// Removes leading blanks (code 32 only) one at a time, at most n.
void boTrangDau(Str& s, int n) {
    for (int i = 0; i < n && s.at(0) == u' '; ++i) s.remove(0, 1);
}

} // namespace

// Adds the length of kilometre i to sum, one table entry at a time with the
// single-precision rounding after every addition; 1000 m when no entry lists i.
static float themCaySo(const lumvira::ClumviraRecord& r, int i, float sum) {
    bool coMuc = false;
    for (int j = 1; j < lumvira::kSoKmChieuDai; ++j) {
        if (r.kmchieudai[j] == i) {
            sum = static_cast<float>(sum + r.chieudaikm[j]);
            coMuc = true;
        }
    }
    if (!coMuc) sum = static_cast<float>(sum + 1000.0f);
    return sum;
}

float ClumviraDoc::chieudaicayso(int k) const { return themCaySo(*this, k, 0.0f); }

float ClumviraDoc::tinhlytrinhkm(int k) const {
    k = std::min(k, kSoKmToiDa);
    float sum = 0.0f;
    for (int i = 0; i < k; ++i) sum = themCaySo(*this, i, sum);
    return sum;
}

float ClumviraDoc::doilytrinhrakm(float x, int& km) const {
    float sum = 0.0f;
    float truoc = 0.0f;
    int i = 0;
    while (sum < static_cast<double>(x) + 0.0001 && i <= kSoKmToiDa) {
        truoc = sum;
        sum = themCaySo(*this, i, sum);
        ++i;
    }
    km = i - 1;
    return static_cast<float>(x - truoc);
}

// The length of kilometre i as the table holds it, summed in double.
static double caySoKep(const lumvira::ClumviraRecord& r, int i) {
    double dai = 0.0;
    bool coMuc = false;
    for (int j = 1; j < lumvira::kSoKmChieuDai; ++j) {
        if (r.kmchieudai[j] == i) {
            dai += static_cast<double>(r.chieudaikm[j]);
            coMuc = true;
        }
    }
    return coMuc ? dai : 1000.0;
}

// Whether x lies at or past the end of the last kilometre, either way
// (lytrinhhetkmkep). The walk takes a step per kilometre: the end is first
// told from the table's entries, which give it to a millimetre, and walked
// only for a chainage that close to it.
static bool quaHetKm(const ClumviraDoc& d, double x) {
    double uoc = 1000.0 * (ClumviraDoc::kKmCuoi + 1.0);
    for (int j = 1; j < lumvira::kSoKmChieuDai; ++j) {
        const int km = d.kmchieudai[j];
        bool daTinh = km < 0 || km > ClumviraDoc::kKmCuoi;
        for (int k = 1; k < j && !daTinh; ++k) daTinh = d.kmchieudai[k] == km;
        if (!daTinh) uoc += caySoKep(d, km) - 1000.0;
    }
    const double a = std::abs(x);
    if (a < uoc - 1.0) return false;
    if (a > uoc + 1.0) return true;
    return !(a < d.lytrinhhetkmkep());
}

double ClumviraDoc::tinhlytrinhkmkep(int k) const {
    k = std::min(k, kSoKmToiDa);
    double sum = 0.0;
    for (int i = 0; i < k; ++i) sum += caySoKep(*this, i);
    return sum;
}

double ClumviraDoc::lytrinhhetkmkep() const { return tinhlytrinhkmkep(kSoKmToiDa) + caySoKep(*this, kSoKmToiDa); }

double ClumviraDoc::doilytrinhrakmkep(double x, int& km) const {
    double sum = 0.0;
    double truoc = 0.0;
    int i = 0;
    while (sum < x + 0.0001 && i <= kSoKmToiDa) {
        truoc = sum;
        sum += caySoKep(*this, i);
        ++i;
    }
    km = i - 1;
    return x - truoc;
}

float ClumviraDoc::lytrinhmatcat(int i) const {
    return static_cast<float>(lv::toDouble(lytrinhm[i]) + tinhlytrinhkm(kmTuSo(lytrinhkm[i])));
}

double ClumviraDoc::lytrinhmatcatkep(int i) const {
    return lv::toDouble(lytrinhm[i]) + tinhlytrinhkmkep(kmTuSo(lytrinhkm[i]));
}

int ClumviraDoc::timtracngangtheolytrinh(Str km, Str m) const {
    const float dich = static_cast<float>(lv::toDouble(m) + tinhlytrinhkm(kmTuChuoi(km)));
    int timthay = 0;
    for (int i = 1; i <= sotracngang; ++i) {
        const float c = lytrinhmatcat(i);
        if (c - 1.0f <= dich && dich <= c + 1.0f) timthay = i;
    }
    return timthay;
}

void ClumviraDoc::sapxeptracngang() {
    const int n = sotracngang;
    // A station's chainage depends only on its own texts, which travel with it,
    // so each is computed once; the order is the one both programs keep
    // (duan/thututram.h), entry 0 left holding the last station moved up.
    std::vector<float> c(static_cast<size_t>(std::max(n, 0)) + 1);
    for (int i = 1; i <= n; ++i) c[static_cast<size_t>(i)] = lytrinhmatcat(i);
    const lv::duan::ThuTuTram thuTu = lv::duan::thuTuTheoLyTrinh(std::move(c));
    lumvira::cacMangNhap(*this, [&](auto& a) { lv::duan::theoThuTu(a, thuTu); });
    setModifiedFlag(true);
}

float ClumviraDoc::laylytrinhtuchuoi(Str t) const {
    const int cong = t.find(u'+');
    if (t.length() > 2 && cong > 0)
        return static_cast<float>(lv::toDouble(t.mid(cong + 1)) + tinhlytrinhkm(kmTuChuoi(t.left(cong))));
    return static_cast<float>(lv::toDouble(t));
}

std::optional<float> ClumviraDoc::lytrinhgo(const Str& t) const {
    if (!loilytrinhgo(t).isEmpty()) return std::nullopt;
    return laylytrinhtuchuoi(*lv::sogo::chuLyTrinh(t));
}

Str ClumviraDoc::loilytrinhgo(const Str& t) const {
    const std::optional<Str> chu = lv::sogo::chuLyTrinh(t);
    if (!chu || !std::isfinite(laylytrinhtuchuoi(*chu))) return lumvira::loilytrinh(t);
    // The kilometre walk ends with Km kKmCuoi: a km past it used to be read
    // as kKmCuoi, metres past its end were kept as typed.
    const int cong = chu->find(u'+', 1);
    double x = lv::toDouble(cong > 0 ? chu->mid(cong + 1) : *chu);
    if (cong > 0) {
        const double km = lv::toDouble(chu->left(cong));
        if (km > kKmCuoi) return lumvira::loilytrinhxa(t, kKmCuoi);
        x += tinhlytrinhkmkep(static_cast<int>(km));
    }
    if (quaHetKm(*this, x)) return lumvira::loilytrinhxa(t, kKmCuoi);
    return Str();
}

namespace {

// A row's fields: the chainage (with the blank after it), the value and the
// rest, as the prompts' rows have always been cut; nothing when the row
// lacks a field. Only the blank separates them, a tab is a character.
struct HangGo {
    Str so1, so2, so3;
};

std::optional<HangGo> tachHang(Str chuoi) {
    boTrangDau(chuoi, 9);
    const int trang = chuoi.find(u' ');
    if (chuoi.length() <= 2 || trang <= 0) return std::nullopt;

    HangGo h;
    h.so1 = chuoi.left(trang + 1);
    chuoi = chuoi.mid(trang + 1);
    boTrangDau(chuoi, 24);
    if (chuoi.find(u' ', 1) < 0) {
        h.so2 = chuoi;
        h.so3 = Str(" ");
    } else {
        const int p = chuoi.find(u' ');
        h.so2 = chuoi.left(p);
        h.so3 = chuoi.mid(p + 1);
    }
    if (h.so1.isEmpty() || h.so2.isEmpty()) return std::nullopt;
    return h;
}

const char* const kCachGoHang = "Bạn gõ lý trình rồi giá trị, cách nhau bằng dấu cách.";

} // namespace

int ClumviraDoc::phantichchuoilytrinh(Str chuoi, float& lytrinh, float& giatri, Str& ten) const {
    lytrinh = 0;
    giatri = 0;
    ten = Str(" ");
    const std::optional<HangGo> h = tachHang(std::move(chuoi));
    if (!h) return 0;
    const std::optional<float> lt = lytrinhgo(h->so1);
    const std::optional<float> gt = lumvira::sogo(h->so2);
    if (!lt || !gt) return 0;
    lytrinh = *lt;
    giatri = *gt;
    Str so3 = h->so3;
    if (so3.length() > 2)
        for (int i = 0; i < 9 && so3.length() > 2 && so3.at(0) == u' '; ++i) so3.remove(0, 1);
    ten = so3;
    return 1;
}

Str ClumviraDoc::loichuoilytrinh(const Str& chuoi, bool coTen) const {
    const std::optional<HangGo> h = tachHang(chuoi);
    if (!h) {
        Str dau = chuoi;
        dau.trim();
        if (const int trang = dau.find(u' '); trang > 0) dau = dau.left(trang);
        return dau.isEmpty() || lytrinhgo(dau) ? lumvira::loithieu(chuoi, kCachGoHang) : loilytrinhgo(dau);
    }
    if (const Str loi = loilytrinhgo(h->so1); !loi.isEmpty()) return loi;
    if (!lumvira::sogo(h->so2)) return lumvira::loiso(h->so2);
    Str thua = h->so3;
    if (!coTen && !thua.trim().isEmpty()) return lumvira::loithua(thua, kCachGoHang);
    return {};
}
