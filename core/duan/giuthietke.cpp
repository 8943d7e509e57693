#include "duan/giuthietke.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <unordered_map>

#include "text/format.h"
#include "text/vni.h"

namespace lv::duan {

namespace {

Str tenGhep(const Str& ten) {
    Str t = ten;
    t.trim();
    Str thuong = t;
    return thuong.makeLowerAscii() == Str("khongten") ? Str() : t;
}

// A chainage typed to the centimetre must meet its own even after the sum of
// km and metres has rounded.
constexpr double kDungSai = kCungLyTrinh + 1e-6;

// Pairs each new station j still without an old one, at chainage noi(j) when
// that has a value, with a free old station i within 1 cm of it that hop(j, i)
// allows: one of the same name and kind first, then the nearest, then the first.
template <class Noi, class Hop>
void ghepTai(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi, Noi&& noi, Hop&& hop,
             std::vector<int>& nguon, std::vector<bool>& daDung) {
    std::vector<std::tuple<bool, double, std::size_t, std::size_t>> cap; // other name, distance, new, old
    for (std::size_t j = 1; j < moi.size(); ++j) {
        const std::optional<double> c = noi(j);
        if (nguon[j] != 0 || !c) continue;
        for (std::size_t i = 1; i < cu.size(); ++i) {
            const double cach = std::fabs(*c - cu[i].lyTrinh);
            if (!daDung[i] && cach <= kDungSai && hop(j, i))
                cap.emplace_back(!cungTenVaKieu(moi[j], cu[i]), cach, j, i);
        }
    }
    std::sort(cap.begin(), cap.end());
    for (const auto& [khac, cach, j, i] : cap) {
        if (nguon[j] != 0 || daDung[i]) continue;
        nguon[j] = static_cast<int>(i);
        daDung[i] = true;
    }
}

} // namespace

bool cungTenVaKieu(const TramGhep& a, const TramGhep& b) {
    if (a.kieu != 0 && b.kieu != 0 && a.kieu != b.kieu) return false;
    return tenGhep(a.ten) == tenGhep(b.ten);
}

std::vector<int> ghepTram(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi) {
    return ghepTram(cu, moi, {});
}

namespace {

// The pairing's first steps, which the numbers and the kept grounds decide.
struct GhepDau {
    std::vector<int> nguon;
    std::vector<bool> daDung;
    std::unordered_map<std::uint32_t, std::size_t> cuTheoSo;
};

GhepDau ghepTheoSo(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                   const std::vector<std::optional<TramGiu>>& truoc) {
    GhepDau g{std::vector<int>(std::max<std::size_t>(moi.size(), 1), 0), std::vector<bool>(cu.size(), false), {}};
    const auto giu = [&](std::size_t j) { return j < truoc.size() && truoc[j] ? &*truoc[j] : nullptr; };
    // A station is the old station of its number (the first of that
    // number). Of new stations of one number (a line copied with its
    // number), the nearest to the old station's chainage, then the first.
    for (std::size_t i = 1; i < cu.size(); ++i)
        if (cu[i].so != 0) g.cuTheoSo.emplace(cu[i].so, i);
    std::unordered_map<std::size_t, std::size_t> moiCua; // old station -> its new one
    for (std::size_t j = 1; j < moi.size(); ++j) {
        const auto i = moi[j].so != 0 ? g.cuTheoSo.find(moi[j].so) : g.cuTheoSo.end();
        if (i == g.cuTheoSo.end()) continue;
        const auto [co, moiDau] = moiCua.emplace(i->second, j);
        const double c = cu[i->second].lyTrinh;
        if (!moiDau && std::fabs(moi[j].lyTrinh - c) < std::fabs(moi[co->second].lyTrinh - c)) co->second = j;
    }
    for (const auto& [i, j] : moiCua) {
        g.nguon[j] = static_cast<int>(i);
        g.daDung[i] = true;
    }
    // A kept station named by its ground is that old station and no other.
    ghepTai(
        cu, moi,
        [&](std::size_t j) {
            const TramGiu* t = giu(j);
            return t && t->dauVet ? std::optional<double>(t->lyTrinh) : std::nullopt;
        },
        [&](std::size_t j, std::size_t i) { return cu[i].dauVet == *giu(j)->dauVet; }, g.nguon, g.daDung);
    return g;
}

// Old station i, which new station j claims merged into it, was merged into
// none where its line still stands: the new station k returned (0 where
// none). That is a line of its number or kept ground (paired already), or
// where its line's number cannot be read or names no old station, a station
// of its name and kind on its chainage that nothing else names (a line
// without a number was put in since). Lines merge on one point: where the
// line claiming the station stands off its chainage, a line on that chainage
// that nothing else names, still standing where its section was cut and
// without that number merged into it, is the station's, whatever its name
// (dtc names the lines) or number.
std::size_t vachConDung(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                        const std::vector<int>& nguon, std::size_t i, std::size_t j) {
    const bool xaCho = std::fabs(moi[j].lyTrinh - cu[i].lyTrinh) > kDungSai;
    for (std::size_t k = 1; k < moi.size(); ++k) {
        if (k == j || nguon[k] != 0 || std::fabs(moi[k].lyTrinh - cu[i].lyTrinh) > kDungSai) continue;
        if ((moi[k].so != 0 || moi[k].soHong) && cungTenVaKieu(moi[k], cu[i])) return k;
        if (xaCho && moi[k].dungChoCat && std::find(moi[k].gop.begin(), moi[k].gop.end(), cu[i].so) == moi[k].gop.end())
            return k;
    }
    return 0;
}

} // namespace

std::vector<int> ghepTram(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                          const std::vector<std::optional<TramGiu>>& truoc) {
    GhepDau g = ghepTheoSo(cu, moi, truoc);
    std::vector<int>& nguon = g.nguon;
    std::vector<bool>& daDung = g.daDung;
    const auto& cuTheoSo = g.cuTheoSo;
    const auto giu = [&](std::size_t j) { return j < truoc.size() && truoc[j] ? &*truoc[j] : nullptr; };
    const auto moiTram = [](std::size_t, std::size_t) { return true; };
    // A station without a design of its own takes the design of the first
    // station merged into it that has one and whose line no longer stands
    // (vachConDung); its own old station stays spent, so that no other
    // station takes its number.
    std::vector<std::tuple<std::size_t, double, std::size_t, std::size_t>> gop; // place in list, distance, new, old
    for (std::size_t j = 1; j < moi.size(); ++j) {
        if (nguon[j] != 0 && cu[static_cast<std::size_t>(nguon[j])].coThietKe) continue;
        for (std::size_t k = 0; k < moi[j].gop.size(); ++k) {
            const auto i = cuTheoSo.find(moi[j].gop[k]);
            if (i != cuTheoSo.end() && !daDung[i->second] && cu[i->second].coThietKe &&
                vachConDung(cu, moi, nguon, i->second, j) == 0)
                gop.emplace_back(k, std::fabs(moi[j].lyTrinh - cu[i->second].lyTrinh), j, i->second);
        }
    }
    std::sort(gop.begin(), gop.end());
    std::vector<bool> daGop(moi.size(), false);
    for (const auto& [k, cach, j, i] : gop) {
        if (daGop[j] || daDung[i]) continue;
        nguon[j] = static_cast<int>(i);
        daDung[i] = daGop[j] = true;
    }
    // A station whose own old station of its name and kind stands on its new
    // chainage already was cut there (by a build that leaves the kept chainage
    // behind): an earlier build's kept chainage is out of date. Names alone do
    // not decide, since naming the stations again may have renumbered them.
    const auto cuCuaNo = [&](std::size_t j) {
        for (std::size_t i = 1; i < cu.size(); ++i)
            if (std::fabs(moi[j].lyTrinh - cu[i].lyTrinh) <= kDungSai && cungTenVaKieu(moi[j], cu[i])) return true;
        return false;
    };
    ghepTai(
        cu, moi,
        [&](std::size_t j) {
            const TramGiu* t = giu(j);
            return t && !t->dauVet && !cuCuaNo(j) ? std::optional<double>(t->lyTrinh) : std::nullopt;
        },
        moiTram, nguon, daDung);
    ghepTai(
        cu, moi, [&](std::size_t j) { return std::optional<double>(moi[j].lyTrinh); }, moiTram, nguon, daDung);
    return nguon;
}

std::vector<int> tramConDung(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                             const std::vector<std::optional<TramGiu>>& truoc) {
    const GhepDau g = ghepTheoSo(cu, moi, truoc);
    std::vector<int> dung(g.nguon.size(), 0);
    for (std::size_t j = 1; j < moi.size(); ++j)
        for (const std::uint32_t so : moi[j].gop) {
            const auto i = g.cuTheoSo.find(so);
            if (i == g.cuTheoSo.end() || g.daDung[i->second]) continue;
            if (const std::size_t k = vachConDung(cu, moi, g.nguon, i->second, j); k != 0 && dung[k] == 0)
                dung[k] = static_cast<int>(i->second);
        }
    return dung;
}

int tramCuaVachDoi(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& vach,
                   const std::vector<std::optional<TramGiu>>& truoc, std::size_t j) {
    if (j == 0 || j >= vach.size() || (j < truoc.size() && truoc[j])) return 0;
    const auto tai = [](double a, double b) { return std::fabs(a - b) <= kDungSai; };
    int tram = 0;
    for (std::size_t i = 1; i < cu.size(); ++i) {
        if (vach[j].so != 0 && cu[i].so == vach[j].so) return 0;
        if (!tai(cu[i].lyTrinh, vach[j].lyTrinh) || !cungTenVaKieu(vach[j], cu[i])) continue;
        if (tram != 0) return 0;
        tram = static_cast<int>(i);
    }
    if (tram == 0) return 0;
    const TramGhep& t = cu[static_cast<std::size_t>(tram)];
    for (std::size_t k = 1; k < vach.size(); ++k) {
        if (k == j) continue;
        if ((tai(vach[k].lyTrinh, vach[j].lyTrinh) && cungTenVaKieu(vach[k], vach[j])) ||
            (t.so != 0 && vach[k].so == t.so) || (k < truoc.size() && truoc[k] && tai(truoc[k]->lyTrinh, t.lyTrinh)))
            return 0;
    }
    return tram;
}

std::uint32_t soGiuLai(const TramGhep& moi, const TramGhep& cu) {
    const bool gop = moi.so != 0 && std::find(moi.gop.begin(), moi.gop.end(), cu.so) != moi.gop.end();
    return gop ? moi.so : cu.so;
}

int tramGopVao(const std::vector<TramGhep>& moi, const TramGhep& cu) {
    if (cu.so == 0) return 0;
    for (std::size_t j = 1; j < moi.size(); ++j)
        if (std::find(moi[j].gop.begin(), moi[j].gop.end(), cu.so) != moi[j].gop.end()) return static_cast<int>(j);
    return 0;
}

std::uint64_t dauVetTuNhien(const Str& tunhien) {
    // FNV-1a over the UTF-16 units.
    std::uint64_t h = 14695981039346656037ull;
    const auto them = [&h](char16_t c) {
        h ^= static_cast<std::uint64_t>(c);
        h *= 1099511628211ull;
    };
    const auto laTrang = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    bool trang = false, dau = true;
    for (const char16_t c : tunhien.units()) {
        if (laTrang(c)) {
            trang = !dau;
            continue;
        }
        if (trang) them(u' ');
        them(c);
        trang = dau = false;
    }
    return h;
}

Str chuDauVet(std::uint64_t dauVet) {
    std::string t(16, '0');
    for (int k = 15; k >= 0; --k, dauVet >>= 4) t[static_cast<std::size_t>(k)] = "0123456789abcdef"[dauVet & 0xF];
    return Str(t.c_str());
}

std::optional<std::uint64_t> docChuDauVet(const Str& chu) {
    if (chu.length() != 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char16_t c : chu.units()) {
        const int so = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : -1;
        if (so < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint64_t>(so);
    }
    return v;
}

std::vector<int> ghepTheoLyTrinh(const std::vector<double>& cu, const std::vector<double>& moi) {
    const auto tram = [](const std::vector<double>& l) {
        std::vector<TramGhep> t;
        t.reserve(l.size());
        for (const double x : l) t.push_back({x, Str(), 0});
        return t;
    };
    return ghepTram(tram(cu), tram(moi));
}

Str tenTram(const Str& ten, const Str& km, const Str& m) {
    Str thuong = ten;
    // cc's name box offers "Không tên" in the VNI face: kept, it names no station.
    const bool coTen =
        !ten.isEmpty() && thuong.makeLowerAscii() != Str("khongten") && ten != Str(u"Kho\u00e2ng te\u00e2n");
    const Str lyTrinh = lv::format("Km%s+%s", km, m);
    return coTen ? lv::vniToUnicode(ten) + Str(" ") + lyTrinh : lyTrinh;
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
