/*
 * Works out how a cross-section's pavement changes inside a curve: the widening and the
 * superelevation at station x. The curve's parameters give four stations P, Z, Y and U; the effect
 * grows from P to Z, holds to Y and fades to U. Grid texts are parsed into rows, the section's
 * marked rows give way to the curve's pavement, and the result is shifted outwards by the widening
 * and printed again.
 */
#include "sieucaomorong.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chuoi/angletext.h"
#include "text/format.h"
#include "tracdoc/duongcong.h"
#include "tracngang/luoimatcat.h"

namespace kertavo::duongcong {

namespace {

// pi as the plan geometry holds it: the single-precision 3.1415927.
constexpr double kPi = static_cast<double>(3.1415927f);

float so(const Str& t) { return static_cast<float>(t.toDouble()); }

struct Dong {
    float kc = 0;
    float doc = 0;
    bool sao = false;
    Str nguyen; // the row as it stood, without its line break
};

// Rows of a pavement grid: at most 98, up to nine leading blanks skipped, a
// last row without a line break and rows under four units passed over.
std::vector<Dong> docDong(const Str& chuoi) {
    std::vector<Dong> ra;
    Str con = chuoi;
    for (int n = 0; n < 98 && !con.isEmpty(); ++n) {
        for (int b = 0; b < 9 && con.at(0) == u' '; ++b) con.remove(0);
        const int cr = con.find(u'\r');
        if (cr < 0) break;
        Str dong = con.left(cr);
        con = con.mid(con.at(cr + 1) == u'\n' ? cr + 2 : cr + 1);
        if (dong.length() < 4) continue;
        Dong d;
        // The first blank splits distance from slope; inDong prints one before its tab, so its
        // rows parse again. Without a blank the slope is 0.
        const int blank = dong.find(u' ');
        d.kc = so(blank > 0 ? dong.left(blank) : dong);
        d.doc = blank > 0 ? so(dong.mid(blank + 1)) : 0.0f;
        d.sao = dong.find(u'*') > 0;
        d.nguyen = dong;
        ra.push_back(d);
    }
    return ra;
}

Str inDong(float kc, float doc, bool sao) {
    Str s = lv::format("%0.3f \t%0.3f", kc, doc);
    if (sao) s += u'*';
    return s + Str("\r\n");
}

Str inDong(float kc, const Str& doc, bool sao) {
    Str s = lv::format("%0.3f \t", kc) + doc;
    if (sao) s += u'*';
    return s + Str("\r\n");
}

} // namespace

float layToaDoTuChuoi(const Str& chuoi) {
    const int cong = chuoi.find(u'+');
    // "1+250.5" gives 1 * 1000 + 250.5 = 1250.5; a text with the plus sign in first place or under
    // three characters is read as a plain number.
    if (chuoi.length() >= 3 && cong > 0)
        return static_cast<float>(chuoi.left(cong).toDouble() * 1000.0 + chuoi.mid(cong + 1).toDouble());
    return so(chuoi);
}

void tinhCacThongSo(float giua, float R, const Str& goc, float L, float Lnoi, const Str& morong, float& P, float& T,
                    float& K2, float& ND, float& TD, float& TC, float& NC) {
    lv::tracdoc::tinhcacthongsoduongcong(giua, R, lv::angletext::toRadians(goc, kPi), L, Lnoi, so(morong), P, T, K2, ND,
                                         TD, TC, NC);
}

void tinhCacThongSo(double giua, float R, const Str& goc, float L, float Lnoi, const Str& morong, float& P, float& T,
                    float& K2, double& ND, double& TD, double& TC, double& NC) {
    lv::tracdoc::tinhcacthongsoduongcong(giua, R, lv::angletext::toRadians(goc, kPi), L, Lnoi, so(morong), P, T, K2, ND,
                                         TD, TC, NC);
}

Str apMoRongSieuCao(float x, const Str& matduong, float giua, float R, const Str& goc, float L, float Lnoi,
                    const Str& matduongdc, const Str& morong, const Str& sieucao, int rephai, int retrai, int cahaiben,
                    int bung, int lung, Str& idoctrai, Str& idocphai) {
    float Pe, T, K2, ND, TD, TC, NC;
    tinhCacThongSo(giua, R, goc, L, Lnoi, morong, Pe, T, K2, ND, TD, TC, NC);
    const float w = so(morong);
    const float sc = so(sieucao);
    float P, Z, Y, U;
    if (L > 7.0f) {
        P = ND;
        Z = TD;
        Y = TC;
        U = NC;
    } else {
        // With L at 7 or less the run is Lnoi, or ten times the widening, laid half on either side
        // of TD and TC. A widening of 0.6 gives a run of 6: TD at 100 puts P at 97 and Z at 103,
        // though neither Z nor Y passes giua.
        const float chay = Lnoi > 3.01f ? Lnoi : 10.0f * w;
        P = TD - chay / 2.0f;
        Z = std::min(P + chay, giua);
        U = TC + chay / 2.0f;
        Y = std::max(U - chay, giua);
    }
    // Later assignments win: cahaiben splits the widening in halves, but a turn with bung or lung
    // puts it all on one side, and the sides swap between right and left turns.
    float wL = 0, wR = 0;
    if (cahaiben) wL = wR = w / 2.0f;
    if (rephai) {
        if (bung) wR = w, wL = 0;
        if (lung) wL = w, wR = 0;
    }
    if (retrai) {
        if (bung) wL = w, wR = 0;
        if (lung) wR = w, wL = 0;
    }
    const bool trongvung = P < x && x < U;
    const std::vector<Dong> dongdc = docDong(matduongdc);
    float iL = 0, iR = 0, cL = 0, cR = 0;
    if (trongvung) {
        int gap = 0;
        for (const Dong& d : dongdc) {
            // Only the first two marked rows count: their slopes are the left and right values the
            // run starts from.
            if (!d.sao) continue;
            if (gap == 0) iL = d.doc;
            else if (gap == 1) iR = d.doc;
            ++gap;
        }
        float dichL = 0, dichR = 0;
        if (rephai) dichL = -sc, dichR = sc;
        if (retrai) dichL = sc, dichR = -sc;
        if (x < Z) {
            // P < x < Z holds here, so the divisor is above zero. Slopes of -2 on both sides and a
            // superelevation of 4 with rephai give -3 and 1 at t = 0.5.
            const float t = (x - P) / (Z - P);
            cL = iL + t * (dichL - iL);
            cR = iR + t * (dichR - iR);
        } else if (x <= Y) {
            cL = dichL;
            cR = dichR;
        } else {
            const float t = (U - x) / (U - Y);
            cL = iL + t * (dichL - iL);
            cR = iR + t * (dichR - iR);
        }
    }
    // Set before the early return below, so a station outside the zone still yields 0.000 on both
    // sides when a positive superelevation is given, and empty texts otherwise.
    if (!sieucao.isEmpty() && sc > 0.0f) {
        idoctrai = lv::format("%0.3f", cL);
        idocphai = lv::format("%0.3f", cR);
    } else {
        idoctrai = Str();
        idocphai = Str();
    }
    if (!trongvung) return matduong;

    const lv::tracngang::LuoiMatCat sapxep;
    Str dongcong = matduongdc;
    if (sc > 0.0f) {
        dongcong = Str();
        for (const Dong& d : dongdc) dongcong += inDong(d.kc, d.kc < 0 ? idoctrai : idocphai, d.sao);
        dongcong = sapxep.sapxepchuoinho_lon(dongcong);
    }
    if (x < Z) {
        const float t = (x - P) / (Z - P);
        wL *= t;
        wR *= t;
    } else if (Y < x) {
        const float t = (U - x) / (U - Y);
        wL *= t;
        wR *= t;
    }
    const std::vector<Dong> dongmc = docDong(matduong);
    int dau = -1, cuoi = -1;
    for (int i = 0; i < static_cast<int>(dongmc.size()); ++i)
        if (dongmc[static_cast<size_t>(i)].sao) {
            if (dau < 0) dau = i;
            cuoi = i;
        }
    // The marked rows and whatever lies between them give way to dongcong; rows ahead are printed
    // anew without a mark, rows behind go in as they stood.
    Str ghep;
    // Without edge rows the section's own rows all count as outer rows.
    const int truoc = dau < 0 ? static_cast<int>(dongmc.size()) : dau;
    for (int i = 0; i < truoc; ++i)
        ghep += inDong(dongmc[static_cast<size_t>(i)].kc, dongmc[static_cast<size_t>(i)].doc, false);
    ghep += dongcong;
    if (dau >= 0)
        for (int i = cuoi + 1; i < static_cast<int>(dongmc.size()); ++i)
            ghep += dongmc[static_cast<size_t>(i)].nguyen + Str("\r\n");
    ghep = sapxep.sapxepchuoinho_lon(ghep);

    Str ra;
    // Each side moves outwards: with wL at 0.4, a row at -3.5 ends at -3.9.
    for (const Dong& d : docDong(ghep)) ra += inDong(d.kc < 0 ? d.kc - wL : d.kc + wR, d.doc, d.sao);
    return sapxep.sapxepchuoinho_lon(ra);
}

} // namespace kertavo::duongcong
