// The curve object's superelevation and widening at a station: one operation
// with the station record's, which the profile computation runs.
#include "banghi.h"
#include "tdhtsuaduongcongnam.h"

lv::Str tdhtsuaduongcongnam::apmorongsieucaochocatngang(float x, lv::Str matduongcoc, float lmid, float r, lv::Str goc,
                                                        float lct, float lsc, lv::Str matduongcong, lv::Str morong,
                                                        lv::Str sieucao, int rephai, int retrai, int morongcahaiben,
                                                        int morongbung, int moronglung, lv::Str& idoctrai,
                                                        lv::Str& idocphai) const {
    return layCDocData().apsieucaomorongtaicoc(x, std::move(matduongcoc), lmid, r, std::move(goc), lct, lsc,
                                               std::move(matduongcong), std::move(morong), std::move(sieucao), rephai,
                                               retrai, morongcahaiben, morongbung, moronglung, idoctrai, idocphai);
}
