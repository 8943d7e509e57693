#pragma once
// The sections of the sample road that tests switch every cross-section
// feature on, as a designer would type them; shared by the desktop program's
// and the plug-in's tests, whose records carry the same per-section fields.
// Doc is the record of the sections, K the computed working record.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "text/format.h"
#include "text/str.h"

namespace lvtest {

template <class Doc, class K>
struct TinhNang {
    const char* ten;
    int matcat; // section of the sample it is put on
    std::function<void(Doc&, std::size_t)> bat;
    std::function<bool(const Doc&, const K&, std::size_t)> co;
};

namespace tinhnang {

// Ten structure layers; with widths, each layer steps out past the one above.
inline lv::Str muoiLop(bool bac) {
    lv::Str s;
    for (int i = 1; i <= 10; ++i) s += bac ? lv::format("0.050 0.100\r\n") : lv::Str("0.050\r\n");
    return s;
}

// Two lanes between kerbs: the kerb face V, the kerb back K, the pavement edges.
inline lv::Str matDuongBoVia() {
    return lv::Str("-4.000 \t2.000\tV\r\n-3.800 \t2.000\tK\r\n-3.500 \t2.000\t*\r\n"
                   "3.500 \t2.000\t*\r\n3.800 \t2.000\tK\r\n4.000 \t2.000\tV\r\n");
}

// The natural elevation of a section's centre row.
template <class Doc>
float caoTim(const Doc& d, std::size_t i) {
    const std::string rows = d.tunhien[i].toUtf8();
    const std::size_t p = rows.find("\n0.000 ");
    return p == std::string::npos ? 0.0f : std::stof(rows.substr(p + 7));
}

// Ground rows of a section falling steeply to the right, 1 m in 4.
inline lv::Str nenDoc(float tim) {
    lv::Str s;
    for (int o = -21; o <= 21; o += 3)
        s += lv::format("%0.3f \t%0.3f\r\n", static_cast<double>(o), static_cast<double>(tim - o / 4.0f));
    return s;
}

// Vertical steps of a line: the benching cuts steps into the ground.
template <class R>
bool coBac(int n, const R* x, const R* y) {
    for (int i = 1; i < n; ++i)
        if (std::fabs(x[i + 1] - x[i]) < R(0.01f) && std::fabs(y[i + 1] - y[i]) > R(0.05f)) return true;
    return false;
}

} // namespace tinhnang

template <class Doc, class K>
const std::vector<TinhNang<Doc, K>>& bangTinhNang() {
    using namespace tinhnang;
    static const std::vector<TinhNang<Doc, K>> b = {
        {"kerbs", 5,
         [](Doc& d, std::size_t i) {
             d.matduong[i] = matDuongBoVia();
             d.dayboviatrai[i] = d.dayboviaphai[i] = 0.3f;
         },
         [](const Doc&, const K& k, std::size_t) { return k.sodiemboviatrai > 0 && k.sodiemboviaphai > 0; }},
        {"layers under the kerbs", 5, [](Doc& d, std::size_t i) { d.vlmatduonghh[i] = muoiLop(false); },
         [](const Doc&, const K& k, std::size_t) { return k.sodiemdayviatrai > 0; }},
        {"ten layers", 9, [](Doc& d, std::size_t i) { d.vlmatduonghh[i] = muoiLop(false); },
         [](const Doc&, const K& k, std::size_t) { return k.solopvlhh == 10; }},
        {"stepped edges", 13, [](Doc& d, std::size_t i) { d.vlmatduonghh[i] = muoiLop(true); },
         [](const Doc&, const K& k, std::size_t) { return k.covlhhthem == 1; }},
        {"widening of an existing pavement", 17,
         [](Doc& d, std::size_t i) {
             // The existing pavement 2.5 m each side of the centre, marked in the ground rows.
             const std::string rows = d.tunhien[i].toUtf8();
             std::string tn;
             for (std::size_t a = 0; a < rows.size();) {
                 const std::size_t e = rows.find("\r\n", a);
                 if (e == std::string::npos) break;
                 std::string row = rows.substr(a, e - a);
                 if (row.rfind("-1.500 ", 0) == 0 || row.rfind("1.500 ", 0) == 0) row += "\t*";
                 tn += row + "\r\n";
                 a = e + 2;
             }
             d.tunhien[i] = lv::Str::fromUtf8(tn);
         },
         [](const Doc&, const K& k, std::size_t) { return k.comorongtrai == 1 && k.comorongphai == 1; }},
        {"shoulder strengthening", 21,
         [](Doc& d, std::size_t i) {
             d.giacole_daytrai[i] = d.giacole_dayphai[i] = lv::Str("0.100\r\n0.200\r\n");
             d.giacole_rongtrai[i] = d.giacole_rongphai[i] = lv::Str("1");
         },
         [](const Doc&, const K& k, std::size_t) { return k.solopgctrai == 2 && k.solopgcphai == 2; }},
        {"stripping", 25, [](Doc& d, std::size_t i) { d.vethuuco_day[i] = lv::Str("0.3"); },
         [](const Doc&, const K& k, std::size_t) { return k.sodiemranh[0] > 2 && k.sodiemranh[1] > 2; }},
        {"benching", 29,
         [](Doc& d, std::size_t i) {
             d.tunhien[i] = nenDoc(caoTim(d, i) - 2.0f);
             d.ranhtrai[i] = d.ranhphai[i] = 0;
         },
         [](const Doc&, const K& k, std::size_t) {
             return coBac(k.sodiemranh[2], k.captrai_x.data(), k.captrai_y.data()) ||
                    coBac(k.sodiemranh[3], k.capphai_x.data(), k.capphai_y.data());
         }},
        {"separate ditches", 45,
         [](Doc& d, std::size_t i) {
             d.ranhtrai[i] = d.ranhphai[i] = 1;
             d.bthemtrai[i] = d.bthemphai[i] = lv::Str("2");
             d.ranhtrai_caododay[i] = d.ranhphai_caododay[i] = lv::format("%0.3f", caoTim(d, i) - 1.0f);
         },
         [](const Doc&, const K& k, std::size_t) { return k.sodiemtktrai > 2 && k.sodiemtkphai > 2; }},
        {"transverse culvert", 33, [](Doc&, std::size_t) {},
         [](const Doc& d, const K&, std::size_t i) { return d.congngang[i] == 1 && d.cong_sodot[i] > 0; }},
        {"curve with superelevation", 20, [](Doc&, std::size_t) {},
         [](const Doc& d, const K& k, std::size_t i) {
             // The pavement leans to one side: its two edges stand at different heights.
             return d.thuocdcnam[i] == 1 && d.sieucao[i].toDouble() > 0 && k.sodiemtk > 2;
         }},
    };
    return b;
}

} // namespace lvtest
