// Defaults of the project record: start-up, New, and what only the constructor sets.
#include "lumviradoc_fixture.h"

using lv::Str;
using namespace lvtest;

namespace {

// Builds the font value the sheet settings are compared with; only the height differs between the
// expected fonts (50, 14 and 10). The copy writes the nine units of the face name and no
// terminator, so the rest of the array stays as LogFont initialises it.
lv::LogFont phong(int cao) {
    lv::LogFont f;
    f.lfHeight = cao;
    f.lfWeight = 400;
    f.lfClipPrecision = 16;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 18;
    const std::u16string ten = u"VNI-Helve";
    std::copy(ten.begin(), ten.end(), f.lfFaceName.begin());
    return f;
}

} // namespace

TEST(ClumviraDocDefaults, NewProjectStartsOnTheCrossSectionSheetEmpty) {
    auto d = taoDoc();
    // Exactly one of the three sheet flags is 1, which is how the record says which sheet is
    // showing.
    EXPECT_EQ(d->chedotracngang, 1);
    EXPECT_EQ(d->chedotracdoc, 0);
    EXPECT_EQ(d->chedobinhdo, 0);
    EXPECT_EQ(d->sotracngang, 0);
    EXPECT_EQ(d->tracnganghienhanh, 0);
    EXPECT_EQ(d->dichxbd, 400);
    EXPECT_EQ(d->dichybd, -400);
    // New gives 5 here, while the bare constructor gives 10, as the next test checks.
    EXPECT_FLOAT_EQ(d->kctencoc2, 5.0f);
    // These two tables count from 1: entry 7, for example, holds the number 7 and the length 1000.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(d->kmchieudai[i], i);
        EXPECT_EQ(d->chieudaikm[i], 1000.0f);
    }
    EXPECT_EQ(d->soluutam, 0);
    EXPECT_FALSE(d->isModified());
    EXPECT_TRUE(d->pathName().isEmpty());
}

TEST(ClumviraDocDefaults, ConstructorDiffersFromNewWhereTheRecordSaysSo) {
    // Builds the record directly instead of through taoDoc, so the constructor's own values can be
    // seen before OnNewDocument replaces some of them.
    auto d = std::make_unique<ClumviraDoc>();
    EXPECT_FLOAT_EQ(d->kctencoc2, 10.0f);
    EXPECT_EQ(d->dichxbd, 0);
    EXPECT_EQ(d->dichybd, 0);
    EXPECT_EQ(d->dichytd, -50); // start-up with a file keeps this unstored value
    EXPECT_EQ(d->ghidaokhuon, 1);
    EXPECT_EQ(d->tdaokhuon, Str("S ñaøo khuoân"));
    EXPECT_DOUBLE_EQ(d->giatridodoc, 0.499);
    EXPECT_FALSE(d->thumucchuongtrinh.isEmpty());

    // New leaves the constructor-only fields and the entries above the template.
    d->ghidaokhuon = 0;
    d->tdaokhuon = Str("x");
    d->giatridodoc = 2.0;
    d->daokhuon[7] = 1;
    d->daokhuon_hstrai[7] = Str("1:1");
    d->covaitrai[9] = 1;
    d->dayboviaphai[1250] = 0.2f;
    d->daokhuon[0] = 1;
    d->dichytd = 5;
    // Every field written above now differs from its default, so a field that still holds its odd
    // value was left alone by New, and one back at its default was set by it.
    ASSERT_TRUE(d->OnNewDocument());
    EXPECT_EQ(d->ghidaokhuon, 0);
    EXPECT_EQ(d->tdaokhuon, Str("x"));
    EXPECT_DOUBLE_EQ(d->giatridodoc, 2.0);
    EXPECT_EQ(d->daokhuon[7], 1);
    EXPECT_EQ(d->daokhuon_hstrai[7], Str("1:1"));
    EXPECT_EQ(d->covaitrai[9], 1);
    EXPECT_FLOAT_EQ(d->dayboviaphai[1250], 0.2f);
    // Entry 0 is the template for a new section and is cleared from 1 to 0, whereas entry 7 above
    // keeps its 1.
    EXPECT_EQ(d->daokhuon[0], 0);
    // Both the constructor and New set this one: the 5 written above is back at -50.
    EXPECT_EQ(d->dichytd, -50);
}

TEST(ClumviraDocDefaults, ConstructorClearsEveryEntryOfTheComputedAndKerbSlots) {
    auto d = std::make_unique<ClumviraDoc>();
    // Probes the two ends, the first entry after the template and the middle, so a clearing loop
    // that stops short or starts at 1 is noticed. Index 1250 must therefore be a valid entry of
    // each array read here.
    for (int i : {0, 1, 625, 1250}) {
        EXPECT_EQ(d->daokhuon[i], 0);
        EXPECT_TRUE(d->daokhuon_rongphai[i].isEmpty());
        EXPECT_EQ(d->daokhuon_caododay[i], 0.0f);
        EXPECT_EQ(d->cochantaluyphai[i], 0);
        EXPECT_EQ(d->vaiphai[i], 0.0f);
        EXPECT_EQ(d->dayboviatrai[i], 0.0f);
    }
}

// Entry 0 of each section array is the template. Its numbers are kept as text, so "1.50" and "1.5"
// would count as different values here.
TEST(ClumviraDocDefaults, TemplateOfANewSection) {
    auto d = taoDoc();
    EXPECT_EQ(d->ranhtrai_docphai[0], Str("1.50"));
    EXPECT_EQ(d->ranhtrai_doctrai[0], Str("1.00"));
    EXPECT_EQ(d->ranhphai_doctrai[0], Str("1.00"));
    EXPECT_EQ(d->ranhphai_docphai[0], Str("1.50"));
    EXPECT_EQ(d->ranhtrai_rongday[0], Str("0.60"));
    EXPECT_EQ(d->ranhphai_rongday[0], Str("0.60"));
    EXPECT_EQ(d->vethuuco_day[0], Str("0.2"));
    EXPECT_EQ(d->vethuuco_themtrai[0], Str("0.2"));
    EXPECT_EQ(d->vethuuco_themphai[0], Str("0.2"));
    EXPECT_EQ(d->danhcap_doc[0], Str("12"));
    EXPECT_EQ(d->danhcap_rong[0], Str("0.75"));
    // One number per line, and each line, the last included, ends with CR LF.
    EXPECT_EQ(d->vlmorong[0], Str("0.070\r\n0.200\r\n0.300\r\n"));
    EXPECT_EQ(d->vlmatduonghh[0], Str("0.070\r\n0.200\r\n"));
    EXPECT_TRUE(d->tenmatcat[0].isEmpty());
    EXPECT_TRUE(d->matduong[0].isEmpty());
    // The expected values pair with the array below purely by position, so a field added or moved
    // in one must be added or moved in the other.
    const float congmau[] = {0.3f, 1.5f, 0.5f, 0.25f, 0.7f, 0.3f, 0.1f, 0.25f, 0.1f, 1.0f};
    const float thuc[] = {d->cong_caotuongcanh[0], d->cong_doctuongcanh[0], d->cong_rongdetd[0], d->cong_rongdinhtd[0],
                          d->cong_caodetd[0],      d->cong_caodinhtd[0],    d->cong_daylot[0],   d->cong_dayde[0],
                          d->cong_daythanh[0],     d->cong_duongkinh[0]};
    // The floats are compared exactly, which works because both sides should come from the same
    // literals. A failure prints k plus 78, so the third value (k = 2) is reported as slot 80.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(thuc[k], congmau[k]) << "culvert slot " << 78 + k;
    EXPECT_EQ(d->congngang[0], 0);
    EXPECT_EQ(d->cong_sodot[0], 0);
}

TEST(ClumviraDocDefaults, NewForgetsTheTemplateTheLastProjectLeft) {
    // An untouched new record serves as the reference, so the test needs no list of expected
    // template values.
    auto moi = taoDoc();
    auto d = taoDoc();
    dienDayDu(*d, 3);
    // The sort moves sections through the template entry, which keeps the last one moved.
    d->lytrinhm[1] = Str("90");
    // With 90 in its entry, section 1 sorts behind the other two: C1 ends at position 3 and a copy
    // of it stays in entry 0. The two ASSERTs prove that the template really is dirty before New
    // runs.
    d->sapxeptracngang();
    ASSERT_EQ(d->tenmatcat[3], Str("C1"));
    ASSERT_EQ(d->tenmatcat[0], Str("C1"));
    ASSERT_TRUE(d->OnNewDocument());
    // The visitor calls the lambda with one tag object per section field. The tag's type selects
    // the matching array in both records, so a field added to that list is covered without
    // touching this test.
    lv::duan::moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        // Only the template entry is compared; T::ten puts the field's name in the failure text.
        EXPECT_TRUE(lv::duan::mangCua<T>(*d)[0] == lv::duan::mangCua<T>(*moi)[0]) << T::ten;
    });
}

TEST(ClumviraDocDefaults, SheetSettingsCaptionsAndFonts) {
    auto d = taoDoc();
    EXPECT_EQ(d->fonttracngang, phong(50));
    EXPECT_EQ(d->fonttracdoc, phong(14));
    EXPECT_EQ(d->fontbinhdo, phong(10));
    EXPECT_EQ(d->fontchutd, d->fonttracdoc);
    EXPECT_EQ(d->tvet, Str("S veùt "));
    // Counting from 0, the units are S, space, v, e, then this one, so index 4 is the accented
    // letter.
    EXPECT_EQ(d->tvet.at(4), u'\u00F9'); // one VNI byte per unit
    EXPECT_EQ(d->donvidientich, Str(" (m²)"));
    EXPECT_EQ(d->tduongcong[1], Str("Goùc I="));
    EXPECT_EQ(d->tduongcong[5], Str("Isc="));
    EXPECT_EQ(d->netve, (lumvira::Mang<int, 6>{5, 2, 5, 1, 1, 2}));
    for (int v : d->vekyhieu) EXPECT_EQ(v, 1);
    EXPECT_EQ(d->chuatd, (lumvira::Mang<int, 4>{200, 0, 300, 200}));
    EXPECT_EQ(d->gocdinhhuong, Str("90d00'00\""));
    EXPECT_EQ(d->dcnam_matduong, Str("-3.500 \t4.000*\r\n3.500 \t4.000*\r\n"));
    EXPECT_EQ(d->dcnam_macdinh1, 60);
    EXPECT_EQ(d->dcnam_macdinh2, 2);
    // The two tables share an index: entry 10 pairs its caption with 5, entries 1 and 18 pair
    // theirs with 10. A shift in either table breaks a pair.
    EXPECT_EQ(d->tendongbang[1], Str("BÌNH ÑOÀ DUOÃI THAÚNG"));
    EXPECT_EQ(d->caodongbang[1], 10);
    EXPECT_EQ(d->tendongbang[10], Str("TEÂN HOÁ GA"));
    EXPECT_EQ(d->caodongbang[10], 5);
    EXPECT_EQ(d->tendongbang[18], Str("ÑOAÏN THAÚNG ÑOAÏN CONG"));
    EXPECT_EQ(d->caodongbang[18], 10);
    EXPECT_FLOAT_EQ(d->tylextd, 1000.0f);
    EXPECT_FLOAT_EQ(d->phongtotd, 3.0f);
    EXPECT_FLOAT_EQ(d->chuadungtd5, 6.0f);
    EXPECT_FLOAT_EQ(d->chuadungbd2, 2.5f);
    EXPECT_EQ(d->caochubd, 20);
    EXPECT_EQ(d->khoangdongmuccm, 50);
}

TEST(ClumviraDocDefaults, ListsAreEmptyAndTerrainSettingsSet) {
    auto d = std::make_unique<ClumviraDoc>();
    dienDayDu(*d);
    // Non-zero counts are planted first, so the zeros expected below must come from OnNewDocument
    // and not from the constructor.
    d->sococtd = 5;
    d->sodoanmss = 3;
    d->sodiemvetk = 9;
    ASSERT_TRUE(d->OnNewDocument());
    // The array copies the counts, so it has to be filled after OnNewDocument has run.
    const int dem[] = {d->sotracngang,    d->sodiemtntd,  d->sodinhtk,       d->somucsosanh,   d->soduongcongnam,
                       d->sochutd,        d->socongtrinh, d->soduongthangtd, d->soranhtraitd,  d->soranhphaitd,
                       d->sohoga,         d->sococtd,     d->sodiemtuyen,    d->sodiemcaodobd, d->sochubd,
                       d->soduongthangbd, d->sotamgiac,   d->sodiemtamgiac,  d->sodoanmss,     d->socaodotn,
                       d->sodiemvetk,     d->sodiemdcnam};
    for (int n : dem) EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(d->caodonhonhat, -1000.0f);
    EXPECT_FLOAT_EQ(d->caodolonnhat, 1000.0f);
    EXPECT_FLOAT_EQ(d->canhtamgiacmax, 30.0f);
    EXPECT_EQ(d->datinhluoitamgiac, 0);
    // A design vertex added up to 750 has no vertical curve until one is entered.
    EXPECT_EQ(d->bankinhdcdung[1], 0.0f);
    EXPECT_EQ(d->bankinhdcdung[750], 0.0f);
    EXPECT_EQ(d->tiepcudcdung[750], 0.0f);
    // The default name is a single space, not an empty string; 1 and 899 are the sample entries
    // checked.
    EXPECT_EQ(d->tencoctd[1], Str(" "));
    EXPECT_EQ(d->tencoctd[899], Str(" "));
}
