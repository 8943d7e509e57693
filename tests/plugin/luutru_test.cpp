// The two stored records: what they file, in which order and types, and that a
// record comes back from a filer exactly as it went in.
#include "khelop.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

using luutru::Kieu;
using lv::Str;
using lv::cad::Filer;
using lv::cad::Status;

namespace {

template <class T>
std::unique_ptr<T> banGhiMoi() {
    const auto mau = std::make_unique<T>();
    return std::make_unique<T>(*mau);
}

// Puts a distinct value, different from every default, into each stored entry
// of the records (flags alternate 0 and 1; 16-bit fields stay within range).
struct DienGiaTri {
    CDocData& doc;
    CData& data;
    int n = 0;

    template <class R>
    R& lay() {
        if constexpr (std::is_base_of_v<R, CDocData>) return doc;
        else return data;
    }
    template <class V>
    void mot(Kieu k, V& v) {
        ++n;
        if constexpr (std::is_same_v<V, Str>) {
            v = Str("Tuyến ") + Str(std::to_string(n)) + Str("\r\n-2.560 \t2.560\r\n");
        } else if constexpr (std::is_same_v<V, int>) {
            if (k == Kieu::Bool || k == Kieu::BoolNeuBang1) v = n % 2;
            else if (k == Kieu::Int16) v = (n % 2 ? -1 : 1) * (1000 + n % 30000);
            else v = 100000 + n;
        } else if constexpr (std::is_same_v<V, float>) {
            v = static_cast<float>(n) + 0.1f;
        } else {
            v = n + 0.123456789012345;
        }
    }
    template <class R, class M, class OM, class O>
    void operator()(Kieu k, M R::*rp, OM O::*) {
        mot(k, lay<R>().*rp);
    }
    template <class R, class M, class OM, class O>
    void operator()(Kieu k, M R::*rp, OM O::*, int dau, int cuoi) {
        for (int i = dau; i <= cuoi; ++i) mot(k, (lay<R>().*rp)[i]);
    }
};

// Counts the stored entries that differ between two pairs of records.
struct SoSanh {
    const CDocData& docA;
    const CData& dataA;
    const CDocData& docB;
    const CData& dataB;
    int khac = 0;
    int daSoSanh = 0;

    template <class R>
    std::pair<const R&, const R&> lay() const {
        if constexpr (std::is_base_of_v<R, CDocData>) return {docA, docB};
        else return {dataA, dataB};
    }
    template <class R, class M, class OM, class O>
    void operator()(Kieu, M R::*rp, OM O::*) {
        auto [a, b] = lay<R>();
        ++daSoSanh;
        if (!(a.*rp == b.*rp)) ++khac;
    }
    template <class R, class M, class OM, class O>
    void operator()(Kieu, M R::*rp, OM O::*, int dau, int cuoi) {
        auto [a, b] = lay<R>();
        for (int i = dau; i <= cuoi; ++i) {
            ++daSoSanh;
            if (!((a.*rp)[i] == (b.*rp)[i])) ++khac;
        }
    }
};

// Reads a new object back from what a filer took.
template <class O>
void khuHoi(const Filer& dau, O& doiTuongMoi) {
    Filer f(dau.values());
    ASSERT_EQ(doiTuongMoi.readFields(f), Status::Ok);
    EXPECT_TRUE(f.atEnd());
}

} // namespace

TEST(StoredRecords, StationRecordFilesTheFieldsAndValuesOfItsLayout) {
    luutru::DemGiaTri dem;
    luudulieuquacad::fields(dem);
    auto g = [&](Kieu k) { return dem.soGiaTri[static_cast<size_t>(k)]; };
    auto t = [&](Kieu k) { return dem.soTruong[static_cast<size_t>(k)]; };
    int soTruong = 0;
    for (int n : dem.soTruong) soTruong += n;
    EXPECT_EQ(soTruong, 174);
    EXPECT_EQ(dem.tong(), 66026);
    // 84 single values (29 String, 19 Int16, 30 Bool, 6 Double), the km table
    // (15 Int16, 15 Double) and 88 station arrays of 749 values
    // (44 String, 30 Double, 13 Bool, 1 Int32).
    EXPECT_EQ(g(Kieu::String), 29 + 44 * 749);
    EXPECT_EQ(g(Kieu::Int16), 19 + 15);
    EXPECT_EQ(g(Kieu::Bool), 30 + 13 * 749);
    EXPECT_EQ(g(Kieu::Double), 6 + 15 + 30 * 749);
    EXPECT_EQ(g(Kieu::Int32), 749);
    EXPECT_EQ(t(Kieu::String), 29 + 44);
    EXPECT_EQ(t(Kieu::Int32), 1);
}

TEST(StoredRecords, SettingsRecordFilesTheFieldsAndValuesOfItsLayout) {
    luutru::DemGiaTri dem;
    luudulieuquacad2::fields(dem);
    auto g = [&](Kieu k) { return dem.soGiaTri[static_cast<size_t>(k)]; };
    auto t = [&](Kieu k) { return dem.soTruong[static_cast<size_t>(k)]; };
    EXPECT_EQ(dem.tong(), 11156);
    EXPECT_EQ(t(Kieu::Int16), 24);
    EXPECT_EQ(g(Kieu::Int16), 250);
    EXPECT_EQ(t(Kieu::Bool), 39);
    EXPECT_EQ(g(Kieu::Bool), 2203);
    EXPECT_EQ(t(Kieu::Double), 59);
    EXPECT_EQ(g(Kieu::Double), 7184);
    EXPECT_EQ(t(Kieu::String), 13);
    EXPECT_EQ(g(Kieu::String), 1519);
    EXPECT_EQ(t(Kieu::Int32), 0);
}

TEST(StoredRecords, StationRecordComesBackWholeThroughTheFiler) {
    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    DienGiaTri dien{*doc, *data};
    luudulieuquacad::fields(dien);
    doc->sotracngang = 3;

    luudulieuquacad ra;
    ra.chepTuBanGhi(*doc);
    Filer f;
    ASSERT_EQ(ra.writeFields(f), Status::Ok);
    EXPECT_EQ(f.values().size(), 1u + 66026u);

    luudulieuquacad vao;
    khuHoi(f, vao);
    auto docMoi = banGhiMoi<CDocData>();
    vao.chepVaoBanGhi(*docMoi);

    SoSanh ss{*doc, *data, *docMoi, *data};
    luudulieuquacad::fields(ss);
    EXPECT_EQ(ss.daSoSanh, 66026);
    EXPECT_EQ(ss.khac, 0);
    // All 749 entries are stored whatever the station count says.
    EXPECT_EQ(docMoi->tenmatcat[749], doc->tenmatcat[749]);
    EXPECT_EQ(docMoi->tunhien[4], doc->tunhien[4]);
    EXPECT_EQ(docMoi->sotracngang, 3);
}

TEST(StoredRecords, SettingsRecordComesBackWholeThroughTheFiler) {
    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    DienGiaTri dien{*doc, *data};
    luudulieuquacad2::fields(dien);
    // Each list's count within its places: a count beyond them is damage.
    data->sodiemtntd = 249;
    data->sodinhtk = 750;
    data->somucsosanh = 29;
    data->soduongcongnam = 209;
    data->soranhtraitd = 149;
    data->soranhphaitd = 148;
    data->sohoga = 99;

    luudulieuquacad2 ra;
    ra.chepTuBanGhi(*doc, *data);
    Filer f;
    ASSERT_EQ(ra.writeFields(f), Status::Ok);
    EXPECT_EQ(f.values().size(), 1u + 11156u);

    luudulieuquacad2 vao;
    khuHoi(f, vao);
    auto docMoi = banGhiMoi<CDocData>();
    auto dataMoi = banGhiMoi<CData>();
    vao.chepVaoBanGhi(*docMoi, *dataMoi);

    SoSanh ss{*doc, *data, *docMoi, *dataMoi};
    luudulieuquacad2::fields(ss);
    EXPECT_EQ(ss.daSoSanh, 11156);
    EXPECT_EQ(ss.khac, 0);
    EXPECT_EQ(dataMoi->caodotk[750], data->caodotk[750]);
    EXPECT_EQ(dataMoi->dc_ten[0], data->dc_ten[0]);
}

TEST(StoredRecords, FiledValuesStandWhereTheLayoutPutsThem) {
    auto doc = banGhiMoi<CDocData>();
    doc->sotracngang = 3;
    doc->tenmatcat[1] = Str("C1");
    doc->dayboviaphai[749] = 0.25f;
    luudulieuquacad ra;
    ra.chepTuBanGhi(*doc);
    Filer f;
    ASSERT_EQ(ra.writeFields(f), Status::Ok);
    const auto& v = f.values();
    ASSERT_EQ(v.size(), 66027u);
    // The version word first, unsigned 32-bit.
    EXPECT_EQ(std::get<std::uint32_t>(v[0].value), 2014u);
    EXPECT_EQ(*v[1].str(), Str("0+000"));              // route start
    EXPECT_EQ(std::get<std::int16_t>(v[2].value), 60); // design speed
    EXPECT_EQ(std::get<std::int16_t>(v[6].value), 1);  // km table, entry 1
    EXPECT_EQ(std::get<double>(v[21].value), 1000.0);  // km lengths, entry 1
    // Station count after 5 + 15 + 15 + 78 values.
    EXPECT_EQ(std::get<std::int16_t>(v[114].value), 3);
    EXPECT_EQ(*v[115].str(), Str("C1"));               // first station name
    EXPECT_EQ(std::get<double>(v.back().value), 0.25); // last kerb value
}

TEST(StoredRecords, SettingsLayoutKeepsItsOddOrders) {
    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    doc->vekyhieu = {0, 1, 0, 1, 1, 1, 1, 1};
    data->kcthongsodinh2 = 11.0f;
    data->kcthongsodinh1 = 22.0f;
    luudulieuquacad2 ra;
    ra.chepTuBanGhi(*doc, *data);
    Filer f;
    ASSERT_EQ(ra.writeFields(f), Status::Ok);
    const auto& v = f.values();
    // Version, fields 1-3, 18 band captions, 18 heights, fields 6-15 (10 values):
    // the show switch of element 1 is the 50th value, elements 0 and 2 follow the ditch flags.
    EXPECT_EQ(std::get<bool>(v[50].value), true);
    EXPECT_EQ(std::get<bool>(v[53].value), false);
    EXPECT_EQ(std::get<bool>(v[54].value), false);
    // The plan's second curve-parameter distance is stored before the first.
    EXPECT_EQ(std::get<double>(v[v.size() - 2].value), 11.0);
    EXPECT_EQ(std::get<double>(v.back().value), 22.0);
}

TEST(StoredRecords, FlagConversions) {
    auto doc = banGhiMoi<CDocData>();
    doc->daucau[1] = 2;
    doc->congngang[1] = 2;
    doc->congngang[2] = 1;
    doc->ghityle = 2;
    luudulieuquacad o;
    o.chepTuBanGhi(*doc);
    EXPECT_TRUE(o.daucau[1]);
    EXPECT_FALSE(o.congngang[1]); // the culvert flag counts only when exactly 1
    EXPECT_TRUE(o.congngang[2]);
    auto ve = banGhiMoi<CDocData>();
    o.chepVaoBanGhi(*ve);
    EXPECT_EQ(ve->daucau[1], 1);
    EXPECT_EQ(ve->congngang[1], 0);
    EXPECT_EQ(ve->congngang[2], 1);
    EXPECT_EQ(ve->ghityle, 1);
}

TEST(StoredRecords, SixteenBitFieldsSaturateInsteadOfWrapping) {
    struct Ca {
        int giaTri;
        int luu;
    };
    const Ca cacCa[] = {{32767, 32767},   {32768, 32767}, {50000, 32767}, {-32768, -32768},
                        {-40000, -32768}, {-1, -1},       {0, 0}};
    for (const Ca& c : cacCa) {
        auto doc = banGhiMoi<CDocData>();
        auto data = banGhiMoi<CData>();
        doc->tylengang = c.giaTri;
        data->tylebandodiahinh = c.giaTri;
        luudulieuquacad o1;
        luudulieuquacad2 o2;
        o1.chepTuBanGhi(*doc);
        o2.chepTuBanGhi(*doc, *data);
        Filer f1, f2;
        ASSERT_EQ(o1.writeFields(f1), Status::Ok);
        ASSERT_EQ(o2.writeFields(f2), Status::Ok);
        luudulieuquacad v1;
        luudulieuquacad2 v2;
        khuHoi(f1, v1);
        khuHoi(f2, v2);
        EXPECT_EQ(v1.tylengang, c.luu) << c.giaTri;
        EXPECT_EQ(v2.tylebandodiahinh, c.luu) << c.giaTri;
    }
    // The 32-bit culvert count is stored whole.
    auto doc = banGhiMoi<CDocData>();
    doc->cong_sodot[5] = 70000;
    luudulieuquacad o;
    o.chepTuBanGhi(*doc);
    Filer f;
    ASSERT_EQ(o.writeFields(f), Status::Ok);
    luudulieuquacad v;
    khuHoi(f, v);
    EXPECT_EQ(v.cong_sodot[5], 70000);
}

TEST(StoredRecords, SinglePrecisionSurvivesWideningAndRounding) {
    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    data->khoangcachcoc = 0.1f;
    data->dc_bankinh[0] = 123.456f;
    doc->chieudaikm[3] = 999.9f;
    luudulieuquacad2 o2;
    o2.chepTuBanGhi(*doc, *data);
    luudulieuquacad o1;
    o1.chepTuBanGhi(*doc);
    Filer f1, f2;
    ASSERT_EQ(o1.writeFields(f1), Status::Ok);
    ASSERT_EQ(o2.writeFields(f2), Status::Ok);
    luudulieuquacad v1;
    luudulieuquacad2 v2;
    khuHoi(f1, v1);
    khuHoi(f2, v2);
    EXPECT_EQ(v2.khoangcachcoc, 0.1f);
    EXPECT_EQ(v2.dc_bankinh[0], 123.456f);
    EXPECT_EQ(v1.chieudaikm[3], 999.9f);
}

TEST(StoredRecords, ReadLeavesEntryZeroAndUnstoredFieldsAlone) {
    auto nguon = banGhiMoi<CDocData>();
    auto nguonData = banGhiMoi<CData>();
    nguon->tenmatcat[0] = Str("mẫu");
    luudulieuquacad o1;
    o1.chepTuBanGhi(*nguon);
    luudulieuquacad2 o2;
    o2.chepTuBanGhi(*nguon, *nguonData);

    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    doc->tuyenhientai = 4;
    doc->canchontuyen = 0;
    doc->tenmatcat[0] = Str("T0");
    doc->cong_duongkinh[0] = 9.0f;
    doc->ghidaokhuon = 0;
    doc->tdaokhuon = Str("x");
    doc->vekyhieu = {0, 0, 0, 0, 0, 0, 0, 0};
    doc->ghidodoc = 0;
    doc->giatri368 = 7.0;
    doc->hatchbovia = Str("SOLID");
    doc->kmchieudai[0] = 77;
    data->tenlayer[kLopTextThietKeTn] = Str("LVR5");
    data->tendongbang[0] = Str("B0");
    data->lytrinhtntd[0] = 5.0f;
    data->ve3dthietke = 1;
    data->sococtd = 9;
    data->toadodinh_x[3] = 8.0;

    o1.chepVaoBanGhi(*doc);
    // Reading the station record alone leaves the show switches as they were.
    EXPECT_EQ(doc->vekyhieu[0], 0);
    o2.chepVaoBanGhi(*doc, *data);

    EXPECT_EQ(doc->tuyenhientai, 4);
    EXPECT_EQ(doc->canchontuyen, 0);
    EXPECT_EQ(doc->tenmatcat[0], Str("T0"));
    EXPECT_EQ(doc->cong_duongkinh[0], 9.0f);
    EXPECT_EQ(doc->ghidaokhuon, 0);
    EXPECT_EQ(doc->tdaokhuon, Str("x"));
    EXPECT_EQ(doc->ghidodoc, 0);
    EXPECT_EQ(doc->giatri368, 7.0);
    EXPECT_EQ(doc->hatchbovia, Str("SOLID"));
    EXPECT_EQ(doc->kmchieudai[0], 77);
    // Elements 0..2 of the show switches come from the settings record, 3..7 stay.
    EXPECT_EQ(doc->vekyhieu[0], 1);
    EXPECT_EQ(doc->vekyhieu[1], 1);
    EXPECT_EQ(doc->vekyhieu[2], 1);
    EXPECT_EQ(doc->vekyhieu[3], 0);
    EXPECT_EQ(doc->vekyhieu[7], 0);
    EXPECT_EQ(data->tenlayer[kLopTextThietKeTn], Str("LVR5"));
    EXPECT_EQ(data->tendongbang[0], Str("B0"));
    EXPECT_EQ(data->lytrinhtntd[0], 5.0f);
    EXPECT_EQ(data->ve3dthietke, 1);
    EXPECT_EQ(data->sococtd, 9);
    EXPECT_EQ(data->toadodinh_x[3], 8.0);
}

TEST(StoredRecords, NewerVersionIsLeftUnreadForAProxy) {
    struct Ca {
        std::uint32_t phienBan;
        Status ketQua;
    };
    for (const Ca& c : {Ca{2015, Status::MakeMeProxy}, Ca{0xFFFFFFFFu, Status::MakeMeProxy}, Ca{2014, Status::Ok},
                        Ca{2013, Status::Ok}}) {
        auto doc = banGhiMoi<CDocData>();
        doc->lytrinhdautuyen = Str("3+250");
        luudulieuquacad ra;
        ra.chepTuBanGhi(*doc);
        Filer f;
        ASSERT_EQ(ra.writeFields(f), Status::Ok);
        auto values = f.values();
        values[0].value = c.phienBan;
        Filer doc2(values);
        luudulieuquacad vao;
        EXPECT_EQ(vao.readFields(doc2), c.ketQua) << c.phienBan;
        EXPECT_EQ(vao.lytrinhdautuyen, c.ketQua == Status::Ok ? Str("3+250") : Str("0+000")) << c.phienBan;
    }
}

TEST(StoredRecords, ShortStreamReportsItsErrorAndLeavesTheRestAlone) {
    auto doc = banGhiMoi<CDocData>();
    doc->lytrinhdautuyen = Str("1+100");
    doc->lytrinhcuoituyen = Str("9+900");
    luudulieuquacad ra;
    ra.chepTuBanGhi(*doc);
    Filer f;
    ASSERT_EQ(ra.writeFields(f), Status::Ok);
    auto values = f.values();
    values.resize(3); // version, route start, design speed
    Filer ngan(values);
    luudulieuquacad vao;
    EXPECT_NE(vao.readFields(ngan), Status::Ok);
    EXPECT_EQ(vao.lytrinhdautuyen, Str("1+100"));
    EXPECT_EQ(vao.lytrinhcuoituyen, Str("0+000"));

    Filer rong;
    luudulieuquacad vao2;
    EXPECT_EQ(vao2.readFields(rong), Status::EndOfFile);
}

TEST(StoredRecords, NewObjectsStartAsTheirConstructorsSay) {
    luudulieuquacad o;
    EXPECT_EQ(o.lytrinhdautuyen, Str("0+000"));
    EXPECT_EQ(o.lytrinhcuoituyen, Str("0+000"));
    EXPECT_EQ(o.dcnam_macdinh1, 60);
    EXPECT_EQ(o.dcnam_macdinh2, 2);
    EXPECT_EQ(o.dcnam_matduong, Str(" "));
    EXPECT_EQ(o.sotracngang, 0);
    luudulieuquacad2 o2;
    EXPECT_TRUE(o2.tendongbang[1].isEmpty());
    EXPECT_EQ(o2.maxghichu, 0);
}

namespace {

// What reading back gives for a station record with three entered stations
// and a route record with four curves, their counts set as given.
Status docLaiVoiSo(int soTram, int soCong) {
    auto doc = banGhiMoi<CDocData>();
    auto data = banGhiMoi<CData>();
    for (int i = 1; i <= 3; ++i)
        doc->tenmatcat[static_cast<std::size_t>(i)] = Str("C") + Str(std::to_string(i).c_str());
    doc->sotracngang = soTram;
    data->soduongcongnam = soCong;
    luudulieuquacad ra;
    ra.chepTuBanGhi(*doc);
    luudulieuquacad2 ra2;
    ra2.chepTuBanGhi(*doc, *data);
    Filer f, f2;
    EXPECT_EQ(ra.writeFields(f), Status::Ok);
    EXPECT_EQ(ra2.writeFields(f2), Status::Ok);
    Filer vao(f.values()), vao2(f2.values());
    luudulieuquacad o;
    luudulieuquacad2 o2;
    const Status s = o.readFields(vao);
    return s != Status::Ok ? s : o2.readFields(vao2);
}

} // namespace

// A count that runs past its list or below zero does not match what the record
// holds: the record is not read, and the host keeps it as it stands. A counted
// station that holds only a new station's values is a blank station (the
// desktop's F3 with nothing typed adds one): the record is read.
TEST(StoredRecords, CountsThatDoNotFitTheirListsLeaveTheRecordUnread) {
    const struct {
        const char* ten;
        int soTram, soCong;
        bool doc;
    } bang[] = {
        {"as entered", 3, 4, true},
        {"none", 0, 0, true},
        {"209 curves, the list's places", 3, 209, true},
        {"900 stations of 749 places", 900, 4, false},
        {"-5 stations", -5, 4, false},
        {"a fourth station left blank", 4, 4, true},
        {"300 curves of 209 places", 3, 300, false},
        {"-1 curves", 3, -1, false},
    };
    for (const auto& c : bang) EXPECT_EQ(docLaiVoiSo(c.soTram, c.soCong) == Status::Ok, c.doc) << c.ten;
}

// The numbers set aside beside the station record come back as they went,
// each range one item whatever its span.
TEST(StoredRecords, NumbersSetAsideComeBackAsTheirRangesOfAnySpan) {
    auto doc = banGhiMoi<CDocData>();
    doc->sotracngang = 0;
    doc->matramtiep = 80000001;
    doc->matramnghi = {3};
    for (std::uint32_t k = 0; k < 40; ++k) doc->matramnghi.insert(2000000 * k + 10, 2000000 * k + 1000009);
    doc->matramnghi.insert(2000000000, kMaTramToiDa);
    doc->matramdoclai.insert(5, 6);
    luudulieuquacad o;
    o.chepTuBanGhi(*doc);
    const lv::cad::ValueList ds = o.xData(Str("MATRAM"));
    ASSERT_EQ(ds.size(), 1u + 1 + 1 + 1 + 42 + 1 + 1);
    EXPECT_EQ(*ds[4].str(), Str("3"));
    EXPECT_EQ(*ds[5].str(), Str("10-1000009"));
    EXPECT_EQ(*ds[45].str(), Str("2000000000-2147483647"));
    EXPECT_EQ(*ds[47].str(), Str("5-6"));
    auto ve = banGhiMoi<CDocData>();
    o.chepVaoBanGhi(*ve);
    EXPECT_TRUE(ve->matramnghi == doc->matramnghi);
    EXPECT_TRUE(ve->matramdoclai == doc->matramdoclai);
    EXPECT_EQ(ve->matramtiep, 80000001u);
}

// The list as an earlier build writes it for a route of no stations, with
// ranges wider than a million numbers: every number of each range is set
// aside, none given.
TEST(StoredRecords, AnEarlierBuildsRangesOfNumbersSetAsideAreReadWhole) {
    namespace code = lv::cad::code;
    luudulieuquacad cu;
    ASSERT_EQ(cu.setXData({{code::XAppName, Str("MATRAM")},
                           {code::XString, Str("9")},
                           {code::XString, Str("#2")},
                           {code::XString, Str("#NGHI")},
                           {code::XString, Str("7")},
                           {code::XString, Str("20-1500000")},
                           {code::XString, Str("#DOCLAI")},
                           {code::XString, Str("8")},
                           {code::XString, Str("1600000-2147483646")}}),
              Status::Ok);
    auto ve = banGhiMoi<CDocData>();
    cu.chepVaoBanGhi(*ve);
    for (const std::uint32_t ma : {7u, 20u, 1500000u}) EXPECT_EQ(ve->matramnghi.count(ma), 1u) << ma;
    for (const std::uint32_t ma : {8u, 1600000u, 2147483646u}) EXPECT_EQ(ve->matramdoclai.count(ma), 1u) << ma;
    for (const std::uint32_t ma : {9u, 19u, 1500001u, 1599999u})
        EXPECT_EQ(ve->matramnghi.count(ma) + ve->matramdoclai.count(ma), 0u) << ma;
    EXPECT_EQ(ve->capmatram(), 9u);
    EXPECT_EQ(ve->capmatram(), 10u);
}
