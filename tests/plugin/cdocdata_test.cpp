/*
 * Pins down the values a CDocData record holds straight after construction, before anything is
 * loaded or edited. The default constructor and the copy constructor give different starting
 * states, and the copy constructor sets its own defaults instead of duplicating its argument. The
 * tests therefore get their record through a helper that goes through both constructors. Single
 * fields are checked through tables of member pointers, one row per field with its expected value,
 * and the per-station arrays through the same kind of table at a few sample indices.
 */
#include "cdocdata.h"

#include <gtest/gtest.h>

#include <memory>

using lv::Str;

namespace {

// Gives each test its own record, owned by the caller, so a test may change it freely without
// affecting the others.
std::unique_ptr<CDocData> banGhiCuaBanVe() {
    // What a drawing receives: a copy of a default-constructed record.
    const auto mau = std::make_unique<CDocData>();
    // The copy constructor has to run here: returning the default-constructed record itself would
    // give tuyenhientai 0 and an empty tdaokhuon, where the tests expect 1 and the caption. The
    // source is destroyed on return, so the result has to stand on its own.
    return std::make_unique<CDocData>(*mau);
}

} // namespace

// Sets a default-constructed record beside a copied one. The first four checks cover the two
// fields that differ, and the loop covers fields on which both constructors must agree.
TEST(CDocData, ConstructorsDifferOnlyInRouteAndBoxCaption) {
    const auto macdinh = std::make_unique<CDocData>();
    const auto banve = banGhiCuaBanVe();

    EXPECT_EQ(macdinh->tuyenhientai, 0);
    EXPECT_TRUE(macdinh->tdaokhuon.isEmpty());
    EXPECT_EQ(banve->tuyenhientai, 1);
    EXPECT_EQ(banve->tdaokhuon, Str("S ñaøo khuoân"));
    // VNI caption kept one unit per byte: 'ñ' is byte F1.
    EXPECT_EQ(banve->tdaokhuon.at(2), u'\u00F1');

    // The list holds plain pointers only for the loop; the two unique_ptrs keep ownership and
    // outlive it.
    for (const CDocData* d : {macdinh.get(), banve.get()}) {
        EXPECT_EQ(d->canchontuyen, 1);
        EXPECT_EQ(d->sotracngang, 0);
        EXPECT_EQ(d->lytrinhdautuyen, Str("0+000"));
        EXPECT_EQ(d->lytrinhcuoituyen, Str("0+000"));
    }
}

// Guards the unusual rule that copying yields a fresh record. A memberwise copy constructor, such
// as a defaulted one, would fail here, because every field changed in the source would show up in
// the copy.
TEST(CDocData, CopyTakesNothingFromItsSource) {
    auto nguon = banGhiCuaBanVe();
    // Each value set from here on differs from the one a new copy starts with, for example 5
    // against 1 or 500 against 200, so a field carried over cannot pass unnoticed. Plain numbers,
    // texts, a small flag array and per-station arrays are all represented.
    nguon->tuyenhientai = 5;
    nguon->canchontuyen = 0;
    nguon->sotracngang = 3;
    nguon->tenmatcat[2] = Str("C2");
    nguon->tunhien[1] = Str("-2.560 \t2.560\r\n");
    nguon->tylengang = 500;
    nguon->vekyhieu[4] = 0;
    nguon->cong_duongkinh[0] = 2.0f;
    nguon->hatchbovia = Str("SOLID");

    // The copy must be made after the changes above; made earlier, it would hold the defaults even
    // if the constructor did duplicate its source.
    const auto banSao = std::make_unique<CDocData>(*nguon);
    EXPECT_EQ(banSao->tuyenhientai, 1);
    EXPECT_EQ(banSao->canchontuyen, 1);
    EXPECT_EQ(banSao->sotracngang, 0);
    EXPECT_TRUE(banSao->tenmatcat[2].isEmpty());
    EXPECT_TRUE(banSao->tunhien[1].isEmpty());
    EXPECT_EQ(banSao->tylengang, 200);
    EXPECT_EQ(banSao->vekyhieu[4], 1);
    // Entry 0 was set to 2.0 in the source, so this shows that the first entry of a station array
    // is reset as well, not just the later ones.
    EXPECT_EQ(banSao->cong_duongkinh[0], 1.0f);
    EXPECT_EQ(banSao->hatchbovia, Str("STEEL"));
}

TEST(CDocData, HeaderDefaults) {
    const auto d = banGhiCuaBanVe();
    // Pairs a field with its expected value. The member pointer's type admits only int fields, so
    // changing a field's type in CDocData stops this table from compiling. The name is there for
    // the failure message.
    struct SoNguyen {
        const char* ten;
        int CDocData::*truong;
        int macDinh;
    };
    // A field added to CDocData is not picked up by itself; it is checked only once it has a row
    // here.
    const SoNguyen cacSo[] = {
        {"dcnam_macdinh1", &CDocData::dcnam_macdinh1, 60},
        {"dcnam_macdinh2", &CDocData::dcnam_macdinh2, 2},
        {"tylengang", &CDocData::tylengang, 200},
        {"tyledung", &CDocData::tyledung, 200},
        {"sohang", &CDocData::sohang, 2},
        {"socot", &CDocData::socot, 1},
        {"khungcaodotk", &CDocData::khungcaodotk, 9},
        {"khungkcthietke", &CDocData::khungkcthietke, 5},
        {"khungcaodotn", &CDocData::khungcaodotn, 9},
        {"khungkctunhien", &CDocData::khungkctunhien, 5},
        {"chuatren", &CDocData::chuatren, 20},
        {"chuaduoi", &CDocData::chuaduoi, 20},
        {"chuatrai", &CDocData::chuatrai, 30},
        {"chuaphai", &CDocData::chuaphai, 10},
        {"sotrangcot", &CDocData::sotrangcot, 5},
        {"kieunhapsotracngang", &CDocData::kieunhapsotracngang, 0},
        {"kieunhapdaydu", &CDocData::kieunhapdaydu, 1},
        {"nhaptheosodocmia", &CDocData::nhaptheosodocmia, 0},
        {"nhaptheochenhcao", &CDocData::nhaptheochenhcao, 0},
        {"nhaptheocaodo", &CDocData::nhaptheocaodo, 1},
        {"nhaptheokcle", &CDocData::nhaptheokcle, 1},
        {"chantaluytraigannhat", &CDocData::chantaluytraigannhat, 1},
        {"chantaluyphaigannhat", &CDocData::chantaluyphaigannhat, 1},
        {"tomaubovia", &CDocData::tomaubovia, 1},
        {"vevlmathh", &CDocData::vevlmathh, 1},
        {"vedanhcap", &CDocData::vedanhcap, 1},
        {"vedaodapmathh", &CDocData::vedaodapmathh, 1},
        {"vedaodapmorong", &CDocData::vedaodapmorong, 1},
        {"vedaodapngoai", &CDocData::vedaodapngoai, 1},
        {"vevethuuco", &CDocData::vevethuuco, 1},
        {"ghidaodapmdmr", &CDocData::ghidaodapmdmr, 1},
        {"ghidaodapngoai", &CDocData::ghidaodapngoai, 1},
        {"ghivet", &CDocData::ghivet, 1},
        {"ghidanhcap", &CDocData::ghidanhcap, 1},
        {"ghivlmdvlmr", &CDocData::ghivlmdvlmr, 1},
        {"ghigiacole", &CDocData::ghigiacole, 1},
        {"ghidaokhuon", &CDocData::ghidaokhuon, 1},
        {"veduongtntk", &CDocData::veduongtntk, 1},
        {"ghityle", &CDocData::ghityle, 1},
        {"ghivetchitiet", &CDocData::ghivetchitiet, 1},
        {"ghicapchitiet", &CDocData::ghicapchitiet, 1},
        {"ghitongdao", &CDocData::ghitongdao, 1},
        {"ghitongdap", &CDocData::ghitongdap, 1},
        {"ghihieucd", &CDocData::ghihieucd, 1},
        {"ghimorong", &CDocData::ghimorong, 1},
        {"ghisieucao", &CDocData::ghisieucao, 1},
        {"solecaodo", &CDocData::solecaodo, 2},
        {"solekhoangcach", &CDocData::solekhoangcach, 2},
        {"solekhoiluong", &CDocData::solekhoiluong, 2},
        {"ghidodoc", &CDocData::ghidodoc, 1},
    };
    // unique_ptr has no ->* operator, hence the get(). EXPECT_EQ does not stop the test, so one
    // run reports every wrong field by name.
    for (const auto& c : cacSo) EXPECT_EQ(d.get()->*(c.truong), c.macDinh) << c.ten;

    struct SoThuc {
        const char* ten;
        double CDocData::*truong;
        double macDinh;
    };
    const SoThuc cacThuc[] = {
        {"caotranggiay", &CDocData::caotranggiay, 297.0},
        {"rongtranggiay", &CDocData::rongtranggiay, 420.0},
        {"caochutracngang", &CDocData::caochutracngang, 1.75},
        {"khoangcachtrang", &CDocData::khoangcachtrang, 20.0},
        {"giatri368", &CDocData::giatri368, 0.499},
        {"diembatdauve_x", &CDocData::diembatdauve_x, 0.0},
        {"diembatdauve_y", &CDocData::diembatdauve_y, 0.0},
        {"tylehatchdaodapmathh", &CDocData::tylehatchdaodapmathh, 0.3},
        {"tylehatchdaodapmorong", &CDocData::tylehatchdaodapmorong, 5.0},
        {"tylehatchdaodapngoai", &CDocData::tylehatchdaodapngoai, 0.5},
        {"tylehatchdanhcap", &CDocData::tylehatchdanhcap, 7.0},
        {"tylehatchvethuuco", &CDocData::tylehatchvethuuco, 5.0},
        {"tylehatchbovia", &CDocData::tylehatchbovia, 10.0},
    };
    // The comparison is exact, with no tolerance. A default that passed through single precision
    // would fail: 0.3f widened to double is about 0.300000012, not 0.3.
    for (const auto& c : cacThuc) EXPECT_EQ(d.get()->*(c.truong), c.macDinh) << c.ten;

    struct Chu {
        const char* ten;
        Str CDocData::*truong;
        const char* macDinh;
    };
    // Spaces count in these texts: "S veùt " ends with one and "S gia coá leà" does not, and
    // trimming either side of the comparison would break the match.
    const Chu cacChu[] = {
        {"dcnam_matduong", &CDocData::dcnam_matduong, ""},
        {"tdaodapmd", &CDocData::tdaodapmd, "MÑ (Ñaøo/Ñaép) "},
        {"tdaodapmr", &CDocData::tdaodapmr, "MR (Ñaøo/Ñaép) "},
        {"tdaodapngoai", &CDocData::tdaodapngoai, "PN (Ñaøo/Ñaép)"},
        {"tvet", &CDocData::tvet, "S veùt "},
        {"tdanhcap", &CDocData::tdanhcap, "S caáp "},
        {"tvlmd", &CDocData::tvlmd, "W vlmd "},
        {"tvlmr", &CDocData::tvlmr, "W vlmr "},
        {"tgiacole", &CDocData::tgiacole, "S gia coá leà"},
        {"tduongtk", &CDocData::tduongtk, "Ñöôøng Thieát Keá "},
        {"tduongtn", &CDocData::tduongtn, "Ñöôøng Töï Nhieân "},
        {"ttyle", &CDocData::ttyle, "Tyû Leä (X,Y)"},
        {"tveth", &CDocData::tveth, "Veùt H="},
        {"tap", &CDocData::tap, "Ap="},
        {"tat", &CDocData::tat, "At="},
        {"tcap", &CDocData::tcap, "Caáp "},
        {"tb", &CDocData::tb, "B="},
        {"tgoc", &CDocData::tgoc, "Goùc="},
        {"ttongdao", &CDocData::ttongdao, "S toång ñaøo "},
        {"ttongdap", &CDocData::ttongdap, "S toång ñaép "},
        {"donvidientich", &CDocData::donvidientich, " (m²)"},
        {"hatchdaodapmathh", &CDocData::hatchdaodapmathh, "AR-HBONE"},
        {"hatchdaodapmorong", &CDocData::hatchdaodapmorong, "GRAVEL"},
        {"hatchdaodapngoai", &CDocData::hatchdaodapngoai, "AR-SAND"},
        {"hatchdanhcap", &CDocData::hatchdanhcap, "SACNCR"},
        {"hatchvethuuco", &CDocData::hatchvethuuco, "DASH"},
        {"hatchbovia", &CDocData::hatchbovia, "STEEL"},
    };
    for (const auto& c : cacChu) EXPECT_EQ(d.get()->*(c.truong), Str(c.macDinh)) << c.ten;

    const char* duongCong[6] = {"R=", "Goùc I=", "Lct=", "Lsc=", "Wmr=", "Isc="};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d->tduongcong[i], Str(duongCong[i])) << i;
    // All eight flags start at 1. The copy test clears entry 4 in its source and relies on this
    // same default.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d->vekyhieu[i], 1) << i;
    // Every caption is a single-byte VNI text: no unit above 0xFF.
    for (const auto& c : cacChu)
        for (char16_t u : (d.get()->*(c.truong)).units()) EXPECT_LE(u, 0xFF) << c.ten;
}

// The table is read from index 1, where the index equals the kilometre number: entry 7 must name
// kilometre 7 with a length of 1000.
TEST(CDocData, KilometreTableNamesKilometres1To15Of1000m) {
    const auto d = banGhiCuaBanVe();
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(d->kmchieudai[i], i);
        EXPECT_EQ(d->chieudaikm[i], 1000.0f);
    }
    // Kilometre 0 is named by no entry of the table.
    for (int i = 1; i <= 15; ++i) EXPECT_NE(d->kmchieudai[i], 0);
}

TEST(CDocData, EveryStationEntryIncludingTheTemplateHoldsTheDefaults) {
    const auto d = banGhiCuaBanVe();
    // Here the member pointer selects a whole station array; the index is applied afterwards, so
    // one row serves every sampled station.
    struct ChuTram {
        const char* ten;
        CDocData::Tram<Str> CDocData::*mang;
        const char* macDinh;
    };
    // Multi-row defaults end every row with \r\n, the last one included: vlmorong holds three rows
    // and vlmatduonghh two.
    const ChuTram cacChu[] = {
        {"tenmatcat", &CDocData::tenmatcat, ""},
        {"tunhien", &CDocData::tunhien, ""},
        {"matduong", &CDocData::matduong, ""},
        {"ranhtrai_docphai", &CDocData::ranhtrai_docphai, "1.50"},
        {"ranhtrai_doctrai", &CDocData::ranhtrai_doctrai, "1.00"},
        {"ranhtrai_caododay", &CDocData::ranhtrai_caododay, ""},
        {"ranhtrai_rongday", &CDocData::ranhtrai_rongday, "0.60"},
        {"ranhphai_doctrai", &CDocData::ranhphai_doctrai, "1.00"},
        {"ranhphai_docphai", &CDocData::ranhphai_docphai, "1.50"},
        {"ranhphai_rongday", &CDocData::ranhphai_rongday, "0.60"},
        {"vethuuco_day", &CDocData::vethuuco_day, "0.2"},
        {"vethuuco_themtrai", &CDocData::vethuuco_themtrai, "0.2"},
        {"vethuuco_themphai", &CDocData::vethuuco_themphai, "0.2"},
        {"danhcap_doc", &CDocData::danhcap_doc, "12"},
        {"danhcap_rong", &CDocData::danhcap_rong, "0.75"},
        {"vlmorong", &CDocData::vlmorong, "0.070\r\n0.200\r\n0.300\r\n"},
        {"vlmatduonghh", &CDocData::vlmatduonghh, "0.070\r\n0.200\r\n"},
        {"sieucao", &CDocData::sieucao, ""},
    };
    // The expected value is a float like the array's elements. Were it a double, 0.3 would not
    // equal a stored 0.3f and the exact comparison would fail.
    struct ThucTram {
        const char* ten;
        CDocData::Tram<float> CDocData::*mang;
        float macDinh;
    };
    const ThucTram cacThuc[] = {
        {"chuadung27", &CDocData::chuadung27, 0.0f},
        {"bankinhr", &CDocData::bankinhr, 0.0f},
        {"vaiphai", &CDocData::vaiphai, 0.0f},
        {"cong_caotuongcanh", &CDocData::cong_caotuongcanh, 0.3f},
        {"cong_doctuongcanh", &CDocData::cong_doctuongcanh, 1.5f},
        {"cong_rongdetd", &CDocData::cong_rongdetd, 0.5f},
        {"cong_rongdinhtd", &CDocData::cong_rongdinhtd, 0.25f},
        {"cong_caodetd", &CDocData::cong_caodetd, 0.7f},
        {"cong_caodinhtd", &CDocData::cong_caodinhtd, 0.3f},
        {"cong_daylot", &CDocData::cong_daylot, 0.1f},
        {"cong_dayde", &CDocData::cong_dayde, 0.25f},
        {"cong_daythanh", &CDocData::cong_daythanh, 0.1f},
        {"cong_duongkinh", &CDocData::cong_duongkinh, 1.0f},
        {"dayboviaphai", &CDocData::dayboviaphai, 0.0f},
    };
    // Has no column for the expected value, because every int array listed must start at 0.
    struct NguyenTram {
        const char* ten;
        CDocData::Tram<int> CDocData::*mang;
    };
    const NguyenTram cacNguyen[] = {
        {"daucau", &CDocData::daucau},       {"ranhtrai", &CDocData::ranhtrai},
        {"daokhuon", &CDocData::daokhuon},   {"thuocdcnam", &CDocData::thuocdcnam},
        {"congngang", &CDocData::congngang}, {"cong_sodot", &CDocData::cong_sodot},
        {"covaiphai", &CDocData::covaiphai},
    };
    // Samples the template entry 0, the first entry after it, one in the middle and the last,
    // since 750 entries end at index 749. A fill loop that starts at 1 or stops one short would be
    // caught at the ends.
    for (int i : {0, 1, 374, 749}) {
        // The outer parentheses are required: [] binds tighter than ->*, so without them the index
        // would be applied to the member pointer instead of the array.
        for (const auto& c : cacChu) EXPECT_EQ((d.get()->*(c.mang))[i], Str(c.macDinh)) << c.ten << " " << i;
        for (const auto& c : cacThuc) EXPECT_EQ((d.get()->*(c.mang))[i], c.macDinh) << c.ten << " " << i;
        for (const auto& c : cacNguyen) EXPECT_EQ((d.get()->*(c.mang))[i], 0) << c.ten << " " << i;
    }
    // Ties the sampled indices to the array's length; if the size changes, 749 in the loop above
    // has to change with it.
    EXPECT_EQ(d->tenmatcat.size(), 750u);
}
