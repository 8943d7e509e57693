// The chainage model: chainage texts "km+m" against the kilometre-length
// table, the station search and sort, and rows of typed tables.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cdocdata.h"
#include "cdocdata_mang.h"
#include "duan/giuthietke.h"
#include "duan/thututram.h"
#include "khoiluong/baocao.h"
#include "text/format.h"
#include "text/number.h"

namespace {

double giatri(const lv::Str& s) { return lv::toDouble(s.units()); }
int songuyen(const lv::Str& s) { return lv::toInt(s.units()); }

// A number truncated toward zero, kept inside int range.
int catnguyen(double v) {
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Length of kilometre k: every table entry naming it counts; 1000 m when none.
double chieudai(const CDocData& d, int k) {
    double tong = 0.0;
    bool co = false;
    for (int j = 1; j <= 15; ++j) {
        if (d.kmchieudai[j] == k) {
            tong += static_cast<double>(d.chieudaikm[j]);
            co = true;
        }
    }
    return co ? tong : 1000.0;
}

// The first kilometre number from q on that the table names; INT_MAX when none.
// Every kilometre before it is 1000 m long.
int kmcotenketiep(const CDocData& d, int q) {
    int ketiep = INT_MAX;
    for (int j = 1; j <= 15; ++j)
        if (d.kmchieudai[j] >= q) ketiep = std::min(ketiep, d.kmchieudai[j]);
    return ketiep;
}

bool lametdon(const lv::Str& s) {
    const int cong = s.find(u'+');
    return s.length() < 3 || cong <= 0;
}

int sotram(const CDocData& d) { return std::clamp(d.sotracngang, 0, CDocData::kSoTracNgangToiDa); }

// Whether the chainage rule (timtracngangcuao) finds station i by its own
// texts: of the stations as near as it, the rule keeps the last one of those
// very texts, and one of other texts at the same chainage never takes its
// place. A chainage beyond a float's range is left to the name.
bool timduocbanglytrinh(const CDocData& d, int i) {
    const auto k = static_cast<size_t>(i);
    const float v = static_cast<float>(d.tinhlytrinhkm(songuyen(d.lytrinhkm[k])) + giatri(d.lytrinhm[k]));
    if (!std::isfinite(v)) return false;
    for (int j = i + 1; j <= sotram(d); ++j)
        if (d.lytrinhm[j] == d.lytrinhm[k] && d.lytrinhkm[j] == d.lytrinhkm[k]) return false;
    return true;
}

} // namespace

double CDocData::tinhlytrinhkm(int k) const {
    double tong = 0.0;
    int q = 0;
    while (q < k) {
        // Runs of kilometres the table does not name are added at once.
        const int ketiep = std::min(kmcotenketiep(*this, q), k);
        tong += 1000.0 * (static_cast<double>(ketiep) - q);
        if (ketiep >= k) break;
        tong += chieudai(*this, ketiep);
        q = ketiep + 1;
    }
    return tong;
}

double CDocData::doilytrinhrakm(double x, int& km) const {
    const double saiso = static_cast<double>(0.0001f);
    double dau = 0.0, truoc = 0.0;
    int q = 0;
    while (x + saiso > dau && q < INT_MAX) {
        // Before the next kilometre the table names, every kilometre is 1000 m:
        // step over all but the last whole one at once.
        const double trong = static_cast<double>(kmcotenketiep(*this, q)) - q;
        const double buoc = std::min(std::floor((x + saiso - dau) / 1000.0) - 1, trong);
        if (buoc >= 1) {
            const double n = std::min(buoc, static_cast<double>(INT_MAX - 1) - q);
            dau += 1000.0 * n;
            q += static_cast<int>(n);
        }
        truoc = dau;
        dau += chieudai(*this, q);
        ++q;
    }
    km = q - 1;
    return x - truoc;
}

double CDocData::lytrinhhetkm() const { return tinhlytrinhkm(lv::khoiluong::kKmLonNhat + 1); }

lv::Str CDocData::doimetsanglytrinh(double x, int n) const {
    int km = 0;
    const double m = doilytrinhrakm(x, km);
    return lv::format("%d+%s", km, doichuoi(n, m));
}

double CDocData::laylytrinhtuchuoi(lv::Str lytrinh) const {
    if (lametdon(lytrinh)) return giatri(lytrinh);
    const int cong = lytrinh.find(u'+');
    return tinhlytrinhkm(songuyen(lytrinh.left(cong))) + giatri(lytrinh.mid(cong + 1));
}

lv::Str CDocData::tachlytrinhkmvam(lv::Str lytrinh, int n, lv::Str& km) const {
    if (lametdon(lytrinh)) {
        km = lv::Str("0");
        return doichuoibo0(n, giatri(lytrinh));
    }
    const int cong = lytrinh.find(u'+');
    km = lytrinh.left(cong);
    return doichuoibo0(n, giatri(lytrinh.mid(cong + 1)));
}

int CDocData::timtracngangtheolytrinh(lv::Str km, lv::Str m) const {
    const float dich = static_cast<float>(tinhlytrinhkm(songuyen(km)) + giatri(m));
    int ketqua = 0;
    for (int i = 1; i <= sotram(*this); ++i) {
        const float v = static_cast<float>(tinhlytrinhkm(songuyen(lytrinhkm[i])) + giatri(lytrinhm[i]));
        if (v - 0.05f <= dich && dich <= v + 0.05f) ketqua = i;
    }
    return ketqua;
}

int CDocData::timtracngangcuao(const lv::Str& km, const lv::Str& m) const {
    const float dich = static_cast<float>(tinhlytrinhkm(songuyen(km)) + giatri(m));
    // A station of these very texts is at no distance, and of those as near
    // the rule keeps the last of them: found without a chainage worked out
    // for every station, as a mark of the chainage alone is read.
    if (std::isfinite(dich))
        for (int i = sotram(*this); i >= 1; --i)
            if (lytrinhm[i] == m && lytrinhkm[i] == km) return i;
    int ketqua = 0;
    float ganNhat = 0;
    bool trungChu = false;
    for (int i = 1; i <= sotram(*this); ++i) {
        const float v = static_cast<float>(tinhlytrinhkm(songuyen(lytrinhkm[i])) + giatri(lytrinhm[i]));
        if (!(v - 0.05f <= dich && dich <= v + 0.05f)) continue;
        const float cach = std::abs(v - dich);
        const bool chu = lytrinhkm[i] == km && lytrinhm[i] == m;
        if (ketqua == 0 || cach < ganNhat || (cach == ganNhat && (chu || !trungChu))) {
            ketqua = i;
            ganNhat = cach;
            trungChu = chu;
        }
    }
    return ketqua;
}

int CDocData::timtracngangcuaten(const lv::Str& km, const lv::Str& m, const lv::Str& ten, int thutu) const {
    int con = thutu;
    for (int i = 1; i <= sotram(*this) && con > 0; ++i)
        if (lytrinhm[i] == m && lytrinhkm[i] == km && tenmatcat[i] == ten && --con == 0) return i;
    return 0;
}

int CDocData::thututramcungten(int i) const {
    if (i < 1 || i > sotram(*this)) return 0;
    int thutu = 1;
    for (int j = 1; j < i; ++j)
        if (lytrinhm[j] == lytrinhm[i] && lytrinhkm[j] == lytrinhkm[i] && tenmatcat[j] == tenmatcat[i]) ++thutu;
    return thutu;
}

std::vector<lv::Str> CDocData::mucxdatalytrinhtn(int i) const {
    if (i < 0 || i >= kSoPhanTu) return {};
    const auto k = static_cast<size_t>(i);
    std::vector<lv::Str> muc{lytrinhkm[k], lytrinhm[k]};
    if (i < 1 || i > sotram(*this)) return muc;
    if (!timduocbanglytrinh(*this, i)) {
        muc.push_back(tenmatcat[k]);
        muc.push_back(lv::format("%d", thututramcungten(i)));
    }
    if (matram[k] != 0) muc.push_back(chumatram(matram[k]));
    return muc;
}

std::vector<std::vector<lv::Str>> CDocData::cacmucxdatalytrinhtn() const {
    const int n = sotram(*this);
    std::vector<std::vector<lv::Str>> ra(static_cast<std::size_t>(n) + 1);
    // Texts of a station as one key: a separator no text holds between them.
    const auto khoa = [](std::initializer_list<const lv::Str*> chu) {
        std::u16string k;
        for (const lv::Str* c : chu) k.append(c->units()).push_back(u'\0');
        return k;
    };
    // Whether a later station has a station's chainage texts (timduocbanglytrinh).
    std::vector<char> sauCo(static_cast<std::size_t>(n) + 1, 0);
    std::unordered_set<std::u16string> daGap;
    daGap.reserve(static_cast<std::size_t>(n));
    for (int i = n; i >= 1; --i)
        sauCo[static_cast<std::size_t>(i)] =
            !daGap.insert(khoa({&lytrinhkm[static_cast<std::size_t>(i)], &lytrinhm[static_cast<std::size_t>(i)]}))
                 .second;
    // A station's place among those of its texts and name (thututramcungten).
    std::unordered_map<std::u16string, int> soCungTen;
    soCungTen.reserve(static_cast<std::size_t>(n));
    // Where each kilometre starts, worked out once a kilometre.
    std::unordered_map<int, double> dauKm;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::vector<lv::Str>& muc = ra[k];
        muc = {lytrinhkm[k], lytrinhm[k]};
        const int thutu = ++soCungTen[khoa({&lytrinhkm[k], &lytrinhm[k], &tenmatcat[k]})];
        const int km = songuyen(lytrinhkm[k]);
        auto dau = dauKm.find(km);
        if (dau == dauKm.end()) dau = dauKm.emplace(km, tinhlytrinhkm(km)).first;
        const float v = static_cast<float>(dau->second + giatri(lytrinhm[k]));
        if (sauCo[k] || !std::isfinite(v)) {
            muc.push_back(tenmatcat[k]);
            muc.push_back(lv::format("%d", thutu));
        }
        if (matram[k] != 0) muc.push_back(chumatram(matram[k]));
    }
    return ra;
}

int CDocData::timtracngangcuavach(const lv::Str& lytrinh) const {
    lv::Str km;
    const lv::Str m = tachlytrinhkmvam(lytrinh, 5, km);
    return timtracngangcuao(km, m);
}

std::vector<int> CDocData::timtracngangcuacacvach(const std::vector<VachTram>& vach) const {
    std::vector<lv::duan::TramGhep> tram{{}}, dong{{}};
    for (int i = 1; i <= sotram(*this); ++i)
        tram.push_back({laylytrinhtuchuoi(lytrinhkm[i] + lv::Str("+") + lytrinhm[i]), tenmatcat[i], 0, 0,
                        matram[static_cast<size_t>(i)]});
    for (const VachTram& v : vach) dong.push_back({laylytrinhtuchuoi(v.lytrinh), v.ten, 0, 0, v.so});
    const std::vector<int> ghep = lv::duan::ghepTram(tram, dong);
    std::vector<int> ketqua;
    ketqua.reserve(vach.size());
    for (std::size_t j = 1; j < dong.size(); ++j)
        ketqua.push_back(ghep[j] != 0 ? ghep[j] : timtracngangcuavach(vach[j - 1].lytrinh));
    return ketqua;
}

void CDocData::sapxeptracngang(const std::vector<int>& choBanGhi) {
    const int n = sotram(*this);
    // Keys are computed once and travel with their stations; the order is the
    // one both programs keep (duan/thututram.h), the arrays then rearranged once.
    std::vector<float> khoa(static_cast<size_t>(n) + 1, 0.0f);
    for (int j = 1; j <= n; ++j)
        khoa[static_cast<size_t>(j)] =
            static_cast<float>(tinhlytrinhkm(catnguyen(giatri(lytrinhkm[j]))) + giatri(lytrinhm[j]));
    const lv::duan::ThuTuTram thuTu =
        choBanGhi.empty() ? lv::duan::thuTuTheoLyTrinh(std::move(khoa)) : lv::duan::thuTuTheoLyTrinh(khoa, choBanGhi);
    if (thuTu.cuoi == 0) return;
    moiMangTram(*this, [&](auto& a) { lv::duan::theoThuTu(a, thuTu); });
    // Entry 0 keeps the last value moved through it, but never a station's
    // number, which a new station would copy.
    matram[0] = 0;
}

int CDocData::phantichchuoilytrinh(lv::Str hang, double& lytrinh, double& giatrira, lv::Str& conlai) const {
    lytrinh = 0.0;
    giatrira = 0.0;
    conlai = lv::Str(" ");
    lv::Str s = hang;
    for (int k = 0; k < 9 && s.at(0) == u' '; ++k) s.remove(0);
    const int trang = s.find(u' ');
    if (s.length() <= 2 || trang < 0 || trang == 0) return 0;
    const lv::Str truong1 = s.left(trang + 1);
    s = s.mid(trang + 1);
    for (int k = 0; k < 24 && s.at(0) == u' '; ++k) s.remove(0);
    lv::Str truong2, du = lv::Str(" ");
    const int trang2 = s.find(u' ');
    if (trang2 > 0) {
        truong2 = s.left(trang2);
        du = s.mid(trang2 + 1);
    } else {
        truong2 = s;
    }
    if (truong1.isEmpty() || truong2.isEmpty()) return 0;
    const int cong = truong1.find(u'+');
    if (truong1.length() <= 2 || cong <= 0) lytrinh = giatri(truong1);
    else lytrinh = tinhlytrinhkm(catnguyen(giatri(truong1.left(cong)))) + giatri(truong1.mid(cong + 1));
    giatrira = giatri(truong2);
    for (int k = 0; k < 9 && du.length() > 2 && du.at(0) == u' '; ++k) du.remove(0);
    conlai = du;
    return 1;
}
