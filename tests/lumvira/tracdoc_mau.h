#pragma once
// Small projects for the profile rebuild and route table tests.
#include <string>

#include "lumviradoc.h"
#include "lumviradoc_fixture.h"
#include "str_print.h"
#include "text/format.h"

namespace lvtest {

using lv::Str;

// Appends a section at the chainage (in metres, km 0) with a flat ground line
// through the centre at the elevation, and returns its index.
inline int themMatCat(ClumviraDoc& d, float lytrinh, float tunhien = 100.0f) {
    const int i = ++d.sotracngang;
    d.tenmatcat[i] = lv::format("C%d", i);
    d.lytrinhkm[i] = Str("0");
    d.lytrinhm[i] = lv::format("%0.3f", lytrinh);
    d.tunhien[i] = lv::format("-10.000 \t%0.3f\r\n0.000 \t%0.3f\r\n10.000 \t%0.3f\r\n", tunhien, tunhien, tunhien);
    d.lechtam[i] = Str();
    d.caodothietke[i] = Str("0.000");
    d.matduong[i] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    return i;
}

inline void themDinh(ClumviraDoc& d, float x, float y, float R = 0) {
    const int i = ++d.sodinhtk;
    d.lytrinhtk[i] = x;
    d.caodotk[i] = y;
    d.bankinhdcdung[i] = R;
    d.tiepcudcdung[i] = 0;
}

inline int themDuongCong(ClumviraDoc& d, float giua, float R, float L, const char* goc) {
    const int h = ++d.soduongcongnam;
    d.dc_lytrinhphangiac[h] = giua;
    d.dc_bankinh[h] = R;
    d.dc_lchuyentiep[h] = L;
    d.dc_goc[h] = Str(goc);
    d.dc_ten[h] = lv::format("D%d", h);
    d.dc_lnoisieucao[h] = 0;
    d.dc_morong[h] = Str("0");
    d.dc_sieucao[h] = Str();
    d.dc_matduong[h] = Str("-3.500 \t2.000*\r\n3.500 \t2.000*\r\n");
    const bool trai = Str(goc).find(u'-') >= 0;
    d.dc_rephai[h] = trai ? 0 : 1;
    d.dc_retrai[h] = trai ? 1 : 0;
    d.dc_apvaotracngang[h] = 0;
    d.dc_morongcahaiben[h] = 1;
    d.dc_morongbung[h] = d.dc_moronglung[h] = 0;
    return h;
}

// An empty project with headless prompts: no sheet settings matter here.
class DuAn : public lvtest::CoHopThoai {
protected:
    std::unique_ptr<ClumviraDoc> d = lvtest::taoDoc();
    void SetUp() override {
        d->gocxtd = 0;
        d->gocytd = 90;
        d->tnvetaitim = 0;
    }
};

} // namespace lvtest
