// Superelevation and widening of one horizontal curve applied at one station.
#include <algorithm>
#include <vector>

#include "cdocdata.h"
#include "text/format.h"
#include "text/number.h"

namespace {

double giatri(const lv::Str& s) { return lv::toDouble(s.units()); }

// The rows of a point text: up to 9 leading blanks dropped, each row up to and
// including its CR, the character after the CR passed over, rows of 3
// characters or fewer left out.
std::vector<lv::Str> cacHang(const lv::Str& chuoi) {
    std::vector<lv::Str> hang;
    lv::Str conlai = chuoi;
    while (!conlai.isEmpty()) {
        for (int k = 0; k < 9 && conlai.at(0) == u' '; ++k) conlai.remove(0);
        const int cr = conlai.find(u'\r');
        lv::Str h;
        if (cr < 0) {
            h = conlai;
            conlai.clear();
        } else {
            h = conlai.left(cr + 1);
            conlai = conlai.mid(cr + 2);
        }
        if (h.length() > 3) hang.push_back(h);
    }
    return hang;
}

float toadox(const lv::Str& hang) { return static_cast<float>(giatri(hang.left(hang.find(u' ') + 1))); }
float doc(const lv::Str& hang) { return static_cast<float>(giatri(hang.mid(hang.find(u' ') + 1))); }
bool codau(const lv::Str& hang) { return hang.find(u'*') > 0; }

lv::Str hangMoi(float x, const lv::Str& doc, bool dau) {
    return lv::format("%0.3f", x) + " \t" + doc + (dau ? "*" : "") + "\r\n";
}

} // namespace

lv::Str CDocData::apsieucaomorongtaicoc(float x, lv::Str matduongcoc, float lmid, float r, lv::Str goc, float lct,
                                        float lsc, lv::Str matduongcong, lv::Str morong, lv::Str sieucao, int rephai,
                                        int retrai, int morongcahaiben, int morongbung, int moronglung,
                                        lv::Str& idoctrai_ra, lv::Str& idocphai_ra) const {
    const float w = static_cast<float>(giatri(morong));
    const float s = static_cast<float>(giatri(sieucao));

    // 1. Run-off: the transitions when they are long enough, else Lsc (or 10 w)
    // centred on the ends of the arc and never past the curve middle.
    float p, t, k2, a, b, c, d;
    tinhlytrinhduongcong(lmid, r, goc, lct, lsc, morong, p, t, k2, a, b, c, d);
    if (!(lct > 7)) {
        const float daucung = b, cuoicung = c;
        const float l = lsc > 3.01f ? lsc : 10.0f * w;
        a = daucung - l / 2.0f;
        b = std::min(a + l, lmid);
        d = cuoicung + l / 2.0f;
        c = std::max(d - l, lmid);
    }
    const bool trong = a < x && x < d;

    // 2. Full widening per side; later rules override earlier ones.
    float wtrai = 0, wphai = 0;
    if (morongcahaiben) wtrai = wphai = w / 2.0f;
    if (rephai && morongbung) {
        wphai = w;
        wtrai = 0;
    }
    if (rephai && moronglung) {
        wtrai = w;
        wphai = 0;
    }
    if (retrai && morongbung) {
        wtrai = w;
        wphai = 0;
    }
    if (retrai && moronglung) {
        wphai = w;
        wtrai = 0;
    }

    const std::vector<lv::Str> hangcong = cacHang(matduongcong);

    // 3. Normal crossfalls at the two pavement edges of the curve's pavement.
    float itrai = 0, iphai = 0;
    if (trong) {
        size_t k = 0;
        for (int canh = 0; canh < 2; ++canh) {
            while (k < hangcong.size() && hangcong[k].find(u'*') < 0) ++k;
            if (k >= hangcong.size()) break;
            if (codau(hangcong[k])) (canh == 0 ? itrai : iphai) = doc(hangcong[k]);
            ++k;
        }
    }

    // 4. Crossfalls at the station.
    float ctrai = 0, cphai = 0;
    if (trong) {
        if (x < b || x > c) {
            const float tyle = x < b ? (x - a) / (b - a) : (d - x) / (d - c);
            if (rephai) {
                ctrai = itrai + tyle * (-s - itrai);
                cphai = iphai + tyle * (s - iphai);
            }
            if (retrai) {
                ctrai = itrai + tyle * (s - itrai);
                cphai = iphai + tyle * (-s - iphai);
            }
        } else {
            if (rephai) {
                ctrai = -s;
                cphai = s;
            }
            if (retrai) {
                ctrai = s;
                cphai = -s;
            }
        }
    }

    // 5. Crossfall texts.
    const bool cosieucao = !sieucao.isEmpty() && s > 0;
    idoctrai_ra = cosieucao ? lv::format("%0.3f", ctrai) : lv::Str();
    idocphai_ra = cosieucao ? lv::format("%0.3f", cphai) : lv::Str();

    // 6. The curve's pavement carrying the station's crossfalls.
    lv::Str matcong = matduongcong;
    if (cosieucao && trong) {
        lv::Str moi;
        for (const lv::Str& h : hangcong) {
            const float ox = toadox(h);
            moi += hangMoi(ox, ox < 0 ? idoctrai_ra : idocphai_ra, codau(h));
        }
        matcong = sapxepchuoinho_lon(moi);
    }

    // 7. Widening reached at the station.
    if (trong) {
        const float tyle = x < b ? (x - a) / (b - a) : (x > c ? (d - x) / (d - c) : 1.0f);
        wtrai *= tyle;
        wphai *= tyle;
    }

    // 8. The station's own rows outside its pavement edges, around the curve's
    // pavement. A station without marked rows has no edges to keep rows
    // outside of: it takes the curve's rows alone rather than its own twice.
    lv::Str trai, phai;
    if (trong && matduongcoc.find(u'*') >= 0) {
        for (const lv::Str& h : cacHang(matduongcoc)) {
            if (h.find(u'*') >= 0) break;
            trai += hangMoi(toadox(h), lv::format("%0.3f", doc(h)), false);
        }
        phai = matduongcoc;
        while (phai.find(u'*') > 0 && phai.length() >= 3) {
            const int cr = phai.find(u'\r');
            phai = cr < 0 ? lv::Str() : phai.mid(cr + 2);
        }
    }
    const lv::Str gop = sapxepchuoinho_lon(trai + matcong + phai);
    if (!trong) return gop;

    // 9. Every point moved outward by its side's widening.
    lv::Str ketqua;
    for (const lv::Str& h : cacHang(gop)) {
        const float ox = toadox(h);
        const float moi = ox < 0 ? ox - wtrai : ox + wphai;
        ketqua += hangMoi(moi, lv::format("%0.3f", doc(h)), codau(h));
    }
    return sapxepchuoinho_lon(ketqua);
}
