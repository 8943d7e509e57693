/*
 * Fills a station record with its defaults. Both constructors run one shared filler, which sets
 * the header, the kilometre and hatch tables and the station arrays, and then set the two fields
 * in which they differ. The station reset is also used alone to empty the list, from entry 1, so
 * that the template in entry 0 survives.
 */
#include "cdocdata.h"

#include <algorithm>
#include <cstddef>

#include "duan/truongmatcat.h"

namespace {

// The station entries from tu on hold a new station's values.
void datTramMoi(CDocData& d, std::size_t tu) {
    lv::duan::moiTruongMatCat([&d, tu](auto t) {
        using T = decltype(t);
        // Discarded at compile time for the ChoTrong group, so mangCua is never instantiated for
        // those fields.
        if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong) {
            auto& mang = lv::duan::mangCua<T>(d);
            std::fill(mang.begin() + static_cast<std::ptrdiff_t>(tu), mang.end(), T::macDinh());
        }
    });
    // matram is declared outside the field list, so the loop above misses it; 0 marks the entries
    // as unnumbered.
    std::fill(d.matram.begin() + static_cast<std::ptrdiff_t>(tu), d.matram.end(), 0u);
}

// Every field of the record but the two that differ between the constructors.
void datMacDinh(CDocData& d) {
    d.canchontuyen = 1;
    d.lytrinhdautuyen = lv::Str("0+000");
    d.dcnam_macdinh1 = 60;
    d.dcnam_macdinh2 = 2;
    d.dcnam_matduong = lv::Str();
    d.lytrinhcuoituyen = lv::Str("0+000");
    d.tylengang = 200;
    d.tyledung = 200;
    d.sohang = 2;
    d.socot = 1;
    d.khungcaodotk = 9;
    d.khungkcthietke = 5;
    d.khungcaodotn = 9;
    d.khungkctunhien = 5;
    d.chuatren = 20;
    d.chuaduoi = 20;
    d.chuatrai = 30;
    d.chuaphai = 10;
    d.caotranggiay = 297.0;
    d.rongtranggiay = 420.0;
    d.caochutracngang = 1.75;
    d.khoangcachtrang = 20.0;
    d.sotrangcot = 5;
    d.kieunhapsotracngang = 0;
    d.kieunhapdaydu = 1;
    d.nhaptheosodocmia = 0;
    d.nhaptheochenhcao = 0;
    d.nhaptheocaodo = 1;
    d.nhaptheokcle = 1;
    d.chantaluytraigannhat = 1;
    d.chantaluyphaigannhat = 1;
    d.toMauTracNgang() = {};
    d.ghiChuTracNgang() = {};
    d.ghivet = 1;
    d.ghidaokhuon = 1;
    d.solecaodo = 2;
    d.solekhoangcach = 2;
    d.solekhoiluong = 2;
    d.vekyhieu.fill(1);
    d.ghidodoc = 1;
    d.giatri368 = 0.499;
    d.diembatdauve_x = 0.0;
    d.diembatdauve_y = 0.0;
    // Entry 0 is not part of the kilometre table; it is zeroed only so that it
    // never holds an indeterminate value.
    d.kmchieudai[0] = 0;
    d.chieudaikm[0] = 0.0f;
    for (int i = 1; i <= 15; ++i) {
        d.kmchieudai[i] = i;
        d.chieudaikm[i] = 1000.0f;
    }
    d.sotracngang = 0;
    // Numbering starts at 1 because 0 means no number.
    d.matramtiep = 1;

    datTramMoi(d, 0);

    d.hatchdaodapmathh = lv::Str("AR-HBONE");
    d.tylehatchdaodapmathh = 0.3;
    d.hatchdaodapmorong = lv::Str("GRAVEL");
    d.tylehatchdaodapmorong = 5.0;
    d.hatchdaodapngoai = lv::Str("AR-SAND");
    d.tylehatchdaodapngoai = 0.5;
    d.hatchdanhcap = lv::Str("SACNCR");
    d.tylehatchdanhcap = 7.0;
    d.hatchvethuuco = lv::Str("DASH");
    d.tylehatchvethuuco = 5.0;
    d.hatchbovia = lv::Str("STEEL");
    d.tylehatchbovia = 10.0;
}

} // namespace

CDocData::CDocData() {
    datMacDinh(*this);
    // The shared filler skips tuyenhientai, which has no initialiser: each constructor must set
    // it, or it stays indeterminate.
    tuyenhientai = 0;
    tdaokhuon = lv::Str();
}

// Leaves sotracngang and matramtiep alone, so numbers already given are not handed out again.
void CDocData::datLaiCacTram() { datTramMoi(*this, 1); }

// Copying a record of 300 stations gives one with sotracngang 0, so never pass a record by value
// to carry its data.
CDocData::CDocData(const CDocData&) {
    datMacDinh(*this);
    tuyenhientai = 1;
    tdaokhuon = lv::Str("S ñaøo khuoân");
}
