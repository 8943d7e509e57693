/*
 * Pins the values a CData record starts with and what its copy constructor does. Most tests read a
 * record made by copying a default one, because copying does not give quite the same values as
 * default construction. Scalar members are checked through tables of member pointers, one table
 * for each type, and list members by sampled indexes and by their sizes. Every test builds its own
 * records on the heap, so the tests share no state and can run in any order.
 */
#include "cdata.h"
#include "khelop.h"

#include <gtest/gtest.h>

#include <memory>

using lv::Str;

namespace {

// The second step matters: ve3dhientrang is 0 after default construction and 1 after copying. The
// template record dies on return and the caller owns the copy.
std::unique_ptr<CData> banGhiCuaBanVe() {
    const auto mau = std::make_unique<CData>();
    return std::make_unique<CData>(*mau);
}

} // namespace

TEST(CData, BandTableDefaults) {
    const auto d = banGhiCuaBanVe();
    // The names are compared character by character, so their spelling and accents must stay
    // exactly as the record has them. Row order is the band index, and moving a row breaks the
    // test.
    const struct {
        const char* ten;
        int cao;
    } bang[18] = {
        {"BÌNH ÑOÀ DUOÃI THAÚNG", 10},
        {"CAO ÑOÄ RAÕNH PHAÛI", 8},
        {"CAO ÑOÄ RAÕNH TRAÙI", 8},
        {"RAÕNH PHAÛI", 8},
        {"RAÕNH TRAÙI", 8},
        {"CAO ÑOÄ NAÉP HOÁ GA", 8},
        {"CAO ÑOÄ ÑAÙY HOÁ GA", 8},
        {"CÑ MIEÄNG COÁNG - ÑD COÁNG % - CD OÁNG COÁNG", 10},
        {"KC COÄNG DOÀN / KC TIM HOÁ GA", 10},
        {"TEÂN HOÁ GA", 5},
        {"ÑOÄ DOÁC (%) / KHOAÛNG CAÙCH (m)", 10},
        {"CAO ÑOÄ THIEÁT KEÁ", 8},
        {"CAO ÑOÄ THIEÂN NHIEÂN", 8},
        {"KHOAÛNG CAÙCH LEÛ", 5},
        {"KHOAÛNG CAÙCH COÄNG DOÀN (m)", 8},
        {"TEÂN COÏC", 5},
        {"COÏC KM", 5},
        {"ÑOAÏN THAÚNG ÑOAÏN CONG", 10},
    };
    // The record counts bands from 1 and this table from 0: band 18 is compared with bang[17],
    // whose height is 10.
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(d->tendongbang[i], Str(bang[i - 1].ten)) << i;
        EXPECT_EQ(d->caodongbang[i], bang[i - 1].cao) << i;
    }
    // Entry 0 belongs to no band and stays empty.
    EXPECT_TRUE(d->tendongbang[0].isEmpty());
}

TEST(CData, NewDrawingRecord) {
    const auto d = banGhiCuaBanVe();
    // All lists start with a count of zero, even those whose entries are already filled with
    // default values; the count, not the entries, tells whether there is data.
    for (int dem : {d->sodiemtntd, d->sodinhtk, d->somucsosanh, d->soduongcongnam, d->soranhtraitd, d->soranhphaitd,
                    d->sohoga, d->sodanhsachgop, d->sococtd})
        EXPECT_EQ(dem, 0);
    for (const Str& ten : d->tenlayer) EXPECT_TRUE(ten.isEmpty());
    // Slots run from 0 to 112 and are picked by the kLop constants, so a new constant beyond 112
    // needs a larger array.
    EXPECT_EQ(d->tenlayer.size(), 113u);

    // The text in ten is printed on failure, since a member pointer would not tell which field was
    // wrong.
    struct SoNguyen {
        const char* ten;
        int CData::*truong;
        int macDinh;
    };
    // Some pairs are mirrored between the plain fields and those ending in dh: tencocphai is 0 and
    // tencoctrai 1, but tencocphaidh is 1 and tencoctraidh 0. The thongsodinh pairs are crossed in
    // the same way, so don't copy values from one group to the other.
    const SoNguyen cacSo[] = {
        {"maxghichu", &CData::maxghichu, 5000},
        {"rongghichu", &CData::rongghichu, 90},
        {"vevlmorong", &CData::vevlmorong, 1},
        {"lytrinhtuongdoi", &CData::lytrinhtuongdoi, 1},
        {"soletd", &CData::soletd, 2},
        {"vehieucd", &CData::vehieucd, 1},
        {"kchieucdtktn", &CData::kchieucdtktn, 7},
        {"caothuocdong", &CData::caothuocdong, 10},
        {"vevlgiacole", &CData::vevlgiacole, 1},
        {"veranhtrai", &CData::veranhtrai, 1},
        {"veranhphai", &CData::veranhphai, 1},
        {"tnvetaitim", &CData::tnvetaitim, 0},
        {"vecongdoc", &CData::vecongdoc, 1},
        {"tylebandodiahinh", &CData::tylebandodiahinh, 1000},
        {"solebandodiahinh", &CData::solebandodiahinh, 2},
        {"camcocduongcong", &CData::camcocduongcong, 1},
        {"tencocphaidh", &CData::tencocphaidh, 1},
        {"tencoctraidh", &CData::tencoctraidh, 0},
        {"tencocsoledh", &CData::tencocsoledh, 1},
        {"khongghikmdh", &CData::khongghikmdh, 1},
        {"thutucocdaudh", &CData::thutucocdaudh, 1},
        {"thongsodinhtraidh", &CData::thongsodinhtraidh, 0},
        {"thongsodinhphaidh", &CData::thongsodinhphaidh, 1},
        {"chenthemcoc", &CData::chenthemcoc, 1},
        {"laygiaotamgiac", &CData::laygiaotamgiac, 1},
        {"khoangdongmuc", &CData::khoangdongmuc, 50},
        {"solebd", &CData::solebd, 2},
        {"ghicaodotracngang", &CData::ghicaodotracngang, 1},
        {"vemathienhuu", &CData::vemathienhuu, 1},
        {"vedongmuc", &CData::vedongmuc, 1},
        {"veluoitamgiac", &CData::veluoitamgiac, 1},
        {"vechantaluy", &CData::vechantaluy, 1},
        {"vevaiduong", &CData::vevaiduong, 1},
        {"tencocphai", &CData::tencocphai, 0},
        {"tencoctrai", &CData::tencoctrai, 1},
        {"tencocsole", &CData::tencocsole, 1},
        {"khongghikm", &CData::khongghikm, 1},
        {"thongsodinhtrai", &CData::thongsodinhtrai, 1},
        {"thongsodinhphai", &CData::thongsodinhphai, 0},
        {"ve3dhientrang", &CData::ve3dhientrang, 1},
        {"ve3dthietke", &CData::ve3dthietke, 0},
    };
    // The raw pointer is needed because unique_ptr offers no ->* operator.
    for (const auto& c : cacSo) EXPECT_EQ(d.get()->*(c.truong), c.macDinh) << c.ten;

    struct SoDon {
        const char* ten;
        float CData::*truong;
        float macDinh;
    };
    // Exact comparison works because each of these values, 1.75 and 1.25 included, has an exact
    // binary form. A default such as 0.1 would need the f suffix to match a float member.
    const SoDon cacDon[] = {
        {"tylextd", &CData::tylextd, 1000.0f},
        {"tyleytd", &CData::tyleytd, 100.0f},
        {"gocxtd", &CData::gocxtd, -10.0f},
        {"gocytd", &CData::gocytd, -200.0f},
        {"caochutracdoc", &CData::caochutracdoc, 1.75f},
        {"khoangcachcoc", &CData::khoangcachcoc, 20.0f},
        {"canhtamgiacmax", &CData::canhtamgiacmax, 100.0f},
        {"tylebinhdo", &CData::tylebinhdo, 1000.0f},
        {"caochughichubd", &CData::caochughichubd, 1.25f},
        {"caochutencocbd", &CData::caochutencocbd, 1.75f},
        {"caochucaodobd", &CData::caochucaodobd, 1.0f},
        {"kctencoc1", &CData::kctencoc1, 40.0f},
        {"kctencoc2", &CData::kctencoc2, 10.0f},
        {"kcthongsodinh2", &CData::kcthongsodinh2, 10.0f},
        {"kcthongsodinh1", &CData::kcthongsodinh1, 50.0f},
    };
    for (const auto& c : cacDon) EXPECT_EQ(d.get()->*(c.truong), c.macDinh) << c.ten;

    struct SoKep {
        const char* ten;
        double CData::*truong;
        double macDinh;
    };
    // These members are double, while their counterparts ending in bd are float. The distances
    // differ in order too: kcthongsodinh1 is 50 and kcthongsodinh2 is 10, but kcthongsodinhdh1 is
    // 10 and kcthongsodinhdh2 is 50.
    const SoKep cacKep[] = {
        {"caochughichudh", &CData::caochughichudh, 1.25},
        {"caochutencocdh", &CData::caochutencocdh, 1.75},
        {"kctencocdh1", &CData::kctencocdh1, 6.0},
        {"kctencocdh2", &CData::kctencocdh2, 40.0},
        {"kcthongsodinhdh1", &CData::kcthongsodinhdh1, 10.0},
        {"kcthongsodinhdh2", &CData::kcthongsodinhdh2, 50.0},
        {"layquaphai", &CData::layquaphai, 20.0},
        {"layquatrai", &CData::layquatrai, 20.0},
        {"khoangcachchen", &CData::khoangcachchen, 5.0},
        {"caochucaododh", &CData::caochucaododh, 1.0},
        {"toadoxgoc", &CData::toadoxgoc, 0.0},
        {"toadoygoc", &CData::toadoygoc, 0.0},
    };
    for (const auto& c : cacKep) EXPECT_EQ(d.get()->*(c.truong), c.macDinh) << c.ten;

    // Chainages and the angle are kept as formatted text, so the number of digits is part of the
    // default.
    EXPECT_EQ(d->chuoidutru1, Str("0+000"));
    EXPECT_EQ(d->chuoidutru2, Str("0+000"));
    EXPECT_EQ(d->kyhieucocdh, Str("C"));
    EXPECT_EQ(d->gocdinhhuong, Str("00d00'00.00\""));
}

TEST(CData, ListDefaults) {
    const auto d = banGhiCuaBanVe();
    // The curve table is set over all 210 entries, entry 0 included.
    for (int i : {0, 1, 209}) {
        // An unused curve entry stands at chainage 1, not 0, and has its switches on, while radius
        // and angle are blank. Finding a nonzero chainage therefore doesn't mean that a curve
        // exists.
        EXPECT_EQ(d->dc_lytrinhphangiac[i], 1.0f) << i;
        EXPECT_EQ(d->dc_retrai[i], 1) << i;
        EXPECT_EQ(d->dc_cuontron[i], 1) << i;
        EXPECT_EQ(d->dc_cochuyentiep[i], 1) << i;
        EXPECT_EQ(d->dc_apvaotracngang[i], 1) << i;
        EXPECT_EQ(d->dc_morongcahaiben[i], 1) << i;
        EXPECT_EQ(d->dc_morongbung[i], 1) << i;
        EXPECT_EQ(d->dc_moronglung[i], 1) << i;
        EXPECT_EQ(d->dc_bankinh[i], 0.0f) << i;
        EXPECT_TRUE(d->dc_goc[i].isEmpty()) << i;
    }
    // The first entry in use and the last one of an array of 150.
    for (int i : {1, 149}) {
        EXPECT_EQ(d->kieuranhtrai[i], 1) << i;
        EXPECT_EQ(d->kieuranhphai[i], 1) << i;
    }
    for (int i : {1, 99}) {
        EXPECT_EQ(d->hoga_co1[i], 1) << i;
        EXPECT_EQ(d->hoga_co2[i], 1) << i;
        EXPECT_TRUE(d->tenhoga[i].isEmpty()) << i;
    }
    // Profile station names start as a single blank, not as empty texts.
    for (int i : {1, 375, 750}) EXPECT_EQ(d->tencoctd[i], Str(" ")) << i;
    // Each size is one more than the highest valid index: 751 gives stations 1 to 750 with entry 0
    // spare. The indexes sampled above depend on these sizes and must change with them.
    EXPECT_EQ(d->lytrinhtntd.size(), 250u);
    EXPECT_EQ(d->lytrinhtk.size(), 751u);
    EXPECT_EQ(d->lytrinhmss.size(), 30u);
    EXPECT_EQ(d->dc_ten.size(), 210u);
    EXPECT_EQ(d->lytrinhranhtrai.size(), 150u);
    EXPECT_EQ(d->hoga_so7.size(), 100u);
    EXPECT_EQ(d->danhsachgop_x.size(), 31u);
    EXPECT_EQ(d->tencoctd.size(), 751u);
}

TEST(CData, CopyTakesNothingFromItsSourceAndSets3DSwitches) {
    const auto macdinh = std::make_unique<CData>();
    // The default constructor leaves this switch at 0, so the 1 found in the copy further down can
    // come neither from the source nor from this default.
    EXPECT_EQ(macdinh->ve3dhientrang, 0);

    auto nguon = banGhiCuaBanVe();
    // Each value differs from what a new record holds, for instance 250 against 0 and 12345
    // against 5000, so anything carried over by the copy would show.
    nguon->soduongcongnam = 2;
    nguon->dc_bankinh[1] = 250.0f;
    nguon->sodinhtk = 4;
    nguon->caodotk[3] = 12.5f;
    nguon->tenlayer[kLopAnTn] = Str("LVRTIMTUYENTKT1");
    nguon->ve3dhientrang = 0;
    nguon->ve3dthietke = 1;
    nguon->maxghichu = 12345;

    // Copying yields a new blank record. Passing or storing a CData by value therefore loses its
    // data, and code that needs the contents must work through a reference or pointer.
    const auto banSao = std::make_unique<CData>(*nguon);
    EXPECT_EQ(banSao->soduongcongnam, 0);
    EXPECT_EQ(banSao->dc_bankinh[1], 0.0f);
    EXPECT_EQ(banSao->sodinhtk, 0);
    EXPECT_EQ(banSao->caodotk[3], 0.0f);
    EXPECT_TRUE(banSao->tenlayer[kLopAnTn].isEmpty());
    // Both switches end opposite to the source, which had 0 and 1.
    EXPECT_EQ(banSao->ve3dhientrang, 1);
    EXPECT_EQ(banSao->ve3dthietke, 0);
    EXPECT_EQ(banSao->maxghichu, 5000);
}

TEST(CData, StationSpacingIsSinglePrecision) {
    auto d = banGhiCuaBanVe();
    // The nearest float to 20.1 is about 20.1000004. Widened to double it keeps that error, so it
    // equals 20.1f but not 20.1, and chainages summed from this spacing carry the difference
    // along.
    d->khoangcachcoc = static_cast<float>(20.1);
    EXPECT_EQ(d->khoangcachcoc, 20.1f);
    EXPECT_NE(static_cast<double>(d->khoangcachcoc), 20.1);
}
