// The chainage model: kilometre numbers and metres within the kilometre, with
// kilometres whose length the km-length table may override.
#include <algorithm>
#include <utility>
#include <vector>

#include "lumviradoc.h"
#include "mangnhapmatcat.h"
#include "text/number.h"

using lv::Str;

namespace {

// The kilometre walks take one step per kilometre. Road chainages stay far
// below this; a damaged or absurd input stops here instead of hanging.
constexpr int kSoKmToiDa = 100000;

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

float ClumviraDoc::lytrinhmatcat(int i) const {
    return static_cast<float>(lv::toDouble(lytrinhm[i]) + tinhlytrinhkm(kmTuSo(lytrinhkm[i])));
}

double ClumviraDoc::lytrinhmatcatkep(int i) const {
    return lv::toDouble(lytrinhm[i]) + tinhlytrinhkm(kmTuSo(lytrinhkm[i]));
}

double ClumviraDoc::doilytrinhrakmkep(double x, int& km) const {
    float sum = 0.0f;
    float truoc = 0.0f;
    int i = 0;
    while (sum < x + 0.0001 && i <= kSoKmToiDa) {
        truoc = sum;
        sum = themCaySo(*this, i, sum);
        ++i;
    }
    km = i - 1;
    return x - truoc;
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
    // so each is computed once and moved along with its station.
    std::vector<float> c(static_cast<size_t>(std::max(n, 0)) + 1);
    for (int i = 1; i <= n; ++i) c[static_cast<size_t>(i)] = lytrinhmatcat(i);
    for (int lan = 0; lan < n; ++lan) {
        for (int j = 1; j < n; ++j) {
            if (!(c[j + 1] < c[j])) continue;
            std::swap(c[j], c[j + 1]);
            // Through element 0, which is left holding the station that moved up.
            lumvira::cacMangNhap(*this, [j](auto& a) {
                a[0] = std::move(a[j]);
                a[j] = std::move(a[j + 1]);
                a[j + 1] = a[0];
            });
        }
    }
    setModifiedFlag(true);
}

float ClumviraDoc::laylytrinhtuchuoi(Str t) const {
    const int cong = t.find(u'+');
    if (t.length() > 2 && cong > 0)
        return static_cast<float>(lv::toDouble(t.mid(cong + 1)) + tinhlytrinhkm(kmTuChuoi(t.left(cong))));
    return static_cast<float>(lv::toDouble(t));
}

int ClumviraDoc::phantichchuoilytrinh(Str chuoi, float& lytrinh, float& giatri, Str& ten) const {
    lytrinh = 0;
    giatri = 0;
    ten = Str(" ");

    boTrangDau(chuoi, 9);
    const int trang = chuoi.find(u' ');
    if (chuoi.length() <= 2 || trang <= 0) return 0;

    const Str so1 = chuoi.left(trang + 1);
    chuoi = chuoi.mid(trang + 1);
    boTrangDau(chuoi, 24);

    Str so2;
    Str so3;
    if (chuoi.find(u' ', 1) < 0) {
        so2 = chuoi;
        so3 = Str(" ");
    } else {
        const int p = chuoi.find(u' ');
        so2 = chuoi.left(p);
        so3 = chuoi.mid(p + 1);
    }
    if (so1.isEmpty() || so2.isEmpty()) return 0;

    if (so1.length() < 3 || so1.find(u'+', 1) < 0) {
        lytrinh = static_cast<float>(lv::toDouble(so1));
    } else {
        const int cong = so1.find(u'+');
        const Str stsotruoc = so1.left(cong);
        const Str stsosau = so1.mid(cong + 1);
        lytrinh = static_cast<float>(lv::toDouble(stsosau) + tinhlytrinhkm(kmTuChuoi(stsotruoc)));
    }
    giatri = static_cast<float>(lv::toDouble(so2));

    if (so3.length() > 2)
        for (int i = 0; i < 9 && so3.length() > 2 && so3.at(0) == u' '; ++i) so3.remove(0, 1);
    ten = so3;
    return 1;
}
