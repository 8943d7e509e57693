// The desktop program's project file opened into the drawing (opzq) and saved
// from it (szq): what the plug-in keeps, what it writes in place of what it
// does not keep, and files it must refuse without losing anything.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "banghi.h"
#include "banvetracngang/tepduan.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "plugin_tuyen1.h"
#include "text/files.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;
using K = httracngangthongso::KetQuaDocDuAn;

namespace {

std::vector<std::uint8_t> docBytes(const std::filesystem::path& p) {
    std::vector<std::uint8_t> b;
    EXPECT_TRUE(lv::readFile(p.string(), b)) << p;
    return b;
}

// The file of the items in t.
std::vector<std::uint8_t> tepCua(banvetracngang::TepDuAn& t) {
    lv::Archive ar;
    ar.writeInt32(2014);
    lv::duan::moiTepDuAn(ar, t, banvetracngang::kSucChua);
    return ar.takeBytes();
}

std::filesystem::path mau() { return std::filesystem::path(LV_SOURCE_DIR) / "examples" / "sample.lvr"; }

class TepDuAn : public lvtest::PlugInTuyen1 {
protected:
    // opzq's opening alone, answering its file dialog.
    void moTep(const std::filesystem::path& p) {
        ui_.answerFile(Str(p.string()));
        httracngangthongso().Openfilevemorika2014();
    }
};

TEST_F(TepDuAn, DesktopSampleIsReadWithThePlugInsRules) {
    const auto goc = docBytes(mau());
    banvetracngang::TepDuAn t;
    ASSERT_EQ(banvetracngang::docTep(goc, t), K::Xong);
    ASSERT_GT(t.sotracngang, 0);
    layCData().lytrinhbatdau = 123.0f;
    moTep(mau());
    EXPECT_TRUE(ui_.messages().empty());
    const CDocData& d = layCDocData();
    const CData& c = layCData();
    EXPECT_EQ(d.sotracngang, t.sotracngang);
    // Frame and margins are stored in tenths of a millimetre.
    EXPECT_EQ(d.chuatren, t.chuatren / 10);
    EXPECT_EQ(d.khungkctunhien, t.khungkctunhien / 10);
    // The file's legend slots 5, 6, 7 are the plug-in's 7, 5, 6.
    EXPECT_EQ(d.vekyhieu[7], t.vekyhieu[5]);
    EXPECT_EQ(d.vekyhieu[5], t.vekyhieu[6]);
    EXPECT_EQ(d.vekyhieu[6], t.vekyhieu[7]);
    EXPECT_EQ(c.sodiemtntd, t.sodiemtntd);
    EXPECT_EQ(c.soduongcongnam, t.soduongcongnam);
    EXPECT_EQ(c.tylebinhdo, t.tylebinhdo);
    // Read and thrown away: the route's start and end keep their values.
    EXPECT_EQ(c.lytrinhbatdau, 123.0f);
    // The opening defaults.
    EXPECT_EQ(d.caotranggiay, 297.0);
    EXPECT_EQ(d.sotrangcot, 5);
    EXPECT_EQ(c.kctencoc1, t.kctencoc1);
    // Every station was sorted and computed.
    for (int i = 2; i <= d.sotracngang; ++i)
        EXPECT_LE(
            d.laylytrinhtuchuoi(d.lytrinhkm[static_cast<size_t>(i - 1)] + Str("+") +
                                d.lytrinhm[static_cast<size_t>(i - 1)]),
            d.laylytrinhtuchuoi(d.lytrinhkm[static_cast<size_t>(i)] + Str("+") + d.lytrinhm[static_cast<size_t>(i)]));
}

// The plug-in's file equals the desktop's except in the items the plug-in does
// not keep and those its profile computes: the desktop's file with exactly
// these items replaced by what the plug-in writes is the plug-in's file, byte
// for byte.
TEST_F(TepDuAn, SavedFileDiffersFromTheDesktopsOnlyInItemsThePlugInDoesNotKeep) {
    layCData().lytrinhbatdau = 7.0f;
    layCData().lytrinhketthuc = 8.0f;
    moTep(mau());
    const auto cuaPlugIn = httracngangthongso::taoTepDuAn();

    auto t = std::make_unique<banvetracngang::TepDuAn>();
    ASSERT_EQ(banvetracngang::docTep(docBytes(mau()), *t), K::Xong);
    auto& r = *t;
    const lv::LogFont f = banvetracngang::fontGhi();
    EXPECT_EQ(f.lfHeight, 50);
    EXPECT_EQ(f.lfWeight, 400);
    EXPECT_EQ(f.lfFaceName[0], u'V');
    // Items 2-4, the four fonts, 18, 26, 31-36.
    r.chedotracngang = 1;
    r.chedotracdoc = r.chedobinhdo = 0;
    r.fonttracngang = r.fontchutd = r.fonttracdoc = r.fontbinhdo = f;
    for (int* v : {&r.chuatren, &r.chuaduoi, &r.chuatrai, &r.chuaphai, &r.khungcaodotk, &r.khungkcthietke,
                   &r.khungcaodotn, &r.khungkctunhien})
        *v = *v / 10 * 10;
    r.caokhungghichu = r.khungkctunhien;
    r.inmau = 1;
    r.netve = {5, 2, 5, 1, 1, 2};
    // Items 84, 87, each station's two spare floats.
    r.tracnganghienhanh = 2;
    r.veramayin = 0;
    // The computation of every station on opening fills its eleven plan values.
    const CDocData& d = layCDocData();
    for (int i = 1; i <= r.sotracngang; ++i) {
        const auto s = static_cast<size_t>(i);
        r.chuadung60[s] = r.chuadung62[s] = 0.0f;
        r.cohienhuu[s] = d.cohienhuu[s];
        r.hienhuutrai[s] = d.hienhuutrai[s];
        r.hienhuuphai[s] = d.hienhuuphai[s];
        r.cochantaluytrai[s] = d.cochantaluytrai[s];
        r.chantaluytrai[s] = d.chantaluytrai[s];
        r.cochantaluyphai[s] = d.cochantaluyphai[s];
        r.chantaluyphai[s] = d.chantaluyphai[s];
        r.covaitrai[s] = d.covaitrai[s];
        r.vaitrai[s] = d.vaitrai[s];
        r.covaiphai[s] = d.covaiphai[s];
        r.vaiphai[s] = d.vaiphai[s];
    }
    // The profile's station count and each curve's P, T, K/2 and run
    // chainages are what the plug-in's profile computation makes of the
    // records (the desktop saved the sample before building its profile).
    httracdocthongso td;
    td.laytucdata(layCData());
    td.tinhtoantd();
    const CData& c = layCData();
    EXPECT_EQ(r.sococtd, 0);
    EXPECT_EQ(c.sococtd, r.sotracngang);
    r.sococtd = c.sococtd;
    ASSERT_GT(r.soduongcongnam, 0);
    for (int k = 1; k <= r.soduongcongnam; ++k) {
        const auto s = static_cast<size_t>(k);
        r.dc_p[s] = c.dc_p[s];
        r.dc_t[s] = c.dc_t[s];
        r.dc_kt2[s] = c.dc_kt2[s];
        r.dc_lytrinhnoidau[s] = c.dc_lytrinhnoidau[s];
        r.dc_lytrinhtiepdau[s] = c.dc_lytrinhtiepdau[s];
        r.dc_lytrinhtiepcuoi[s] = c.dc_lytrinhtiepcuoi[s];
        r.dc_lytrinhnoicuoi[s] = c.dc_lytrinhnoicuoi[s];
    }
    // Items 101-103, 110, 113, 115, 120-124, 126, 127.
    r.chuadungtd1 = r.chuadungtd2 = r.chuadungtd3 = r.chuadungtd4 = 1;
    r.chuadungtd5 = 6.0f;
    r.chuadungtd6 = 5.0f;
    r.chuatd = {1, 1, 1, 1};
    r.caochutd = 1;
    r.dichxtd = 300;
    r.phongtotd = 3.0f;
    // Lists A to I, empty.
    r.sochutd = r.socongtrinh = r.soduongthangtd = r.sodiemtuyen = r.sodiemcaodobd = r.sochubd = 0;
    r.soduongthangbd = r.sotamgiac = r.sodiemtamgiac = 0;
    // Items 140-143, 145-148, 151, 157, 162-165, 172, 176-180, 185, 186, 188.
    r.phongtobd = 3.0f;
    r.caochubd = 20;
    r.dichxbd = -400;
    r.dichybd = 400;
    r.tylebinhdo = 1000.0f;
    r.chuadungbd1 = 1.25f;
    r.chuadungbd2 = 2.5f;
    r.gocdinhhuong = Str("90d00'00.00\"");
    r.ghitencoc = r.ghithongsodinh = 1;
    r.vediemcaodo = r.ghicaodo = r.ghisothutu = r.ghitendiem = 1;
    r.khongghikm = 1;
    r.toadoxgoc = r.toadoygoc = r.chieudaituyen = 0.0f;
    r.lytrinhbatdau = 7.0f; // read and thrown away: the route's own values are written
    r.lytrinhketthuc = 8.0f;
    r.caodonhonhat = -1000.0f;
    r.caodolonnhat = 1000.0f;
    r.datinhluoitamgiac = 0;

    lv::Archive ar;
    ar.writeInt32(2014);
    lv::duan::moiTepDuAn(ar, r, banvetracngang::kSucChua);
    EXPECT_EQ(ar.bytes(), cuaPlugIn);
}

TEST_F(TepDuAn, BothFilesReadBackToTheSameRecords) {
    moTep(mau());
    const auto tuDesktop = httracngangthongso::taoTepDuAn();
    const auto tep = thuMuc() / "plugin.lvr";
    ASSERT_TRUE(lv::writeFileAtomically(tep.string(), tuDesktop));
    layCDocData().sotracngang = 0;
    moTep(tep);
    EXPECT_EQ(httracngangthongso::taoTepDuAn(), tuDesktop);
    // The orientation written as 90 degrees reads back as 0.
    EXPECT_EQ(layCData().gocdinhhuong, Str("0d0'0.00\""));
    EXPECT_EQ(layCData().caochutencocbd, 2.5f);
}

TEST_F(TepDuAn, EmptyRouteAndFrameValuesInTenths) {
    CDocData& d = layCDocData();
    d.sotracngang = 0;
    d.khungkctunhien = 5;
    d.chuatren = 20;
    const auto b = httracngangthongso::taoTepDuAn();
    banvetracngang::TepDuAn t;
    ASSERT_EQ(banvetracngang::docTep(b, t), K::Xong);
    EXPECT_EQ(t.sotracngang, 0);
    EXPECT_EQ(t.khungkctunhien, 50);
    EXPECT_EQ(t.caokhungghichu, 50);
    // A stored 205 reads back as 20.
    t.chuatren = 205;
    lv::Archive ar;
    ar.writeInt32(2014);
    lv::duan::moiTepDuAn(ar, t, banvetracngang::kSucChua);
    ASSERT_EQ(httracngangthongso::docTepDuAn(ar.takeBytes()), K::Xong);
    EXPECT_EQ(d.chuatren, 20);
}

// A file that cannot be read whole changes nothing and says why.
TEST_F(TepDuAn, DamagedOrOversizedFilesLeaveTheRecordsAsTheyWere) {
    moTep(mau());
    const auto truoc = httracngangthongso::taoTepDuAn();
    const double caoChu = layCDocData().caochutracngang = 2.25;
    const int soCoc = layCDocData().sotracngang;

    const auto goc = docBytes(mau());
    std::vector<std::uint8_t> ngan(goc.begin(), goc.begin() + static_cast<long>(goc.size() / 2));
    // A file whose profile natural line holds more points than the record's
    // 249: two files differing only in that count show where it lies.
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    const auto viet = [&](int so) {
        t->sodiemtntd = so;
        return tepCua(*t);
    };
    const auto a = viet(0), b1 = viet(1);
    size_t o = 0;
    while (o < a.size() && a[o] == b1[o]) ++o;
    std::vector<std::uint8_t> lon = a;
    lon[o] = 250; // 250 points
    struct Truong {
        const char* ten;
        std::vector<std::uint8_t> bytes;
        const char* loi;
    };
    const Truong bang[] = {
        {"cut short", ngan, "Tệp bị cắt ngắn hoặc sai cấu trúc."},
        {"too long a list", lon, "dài hơn sức chứa"},
        {"empty", {}, "Tệp bị cắt ngắn"},
    };
    for (const Truong& b : bang) {
        const auto tep = thuMuc() / "hong.lvr";
        ASSERT_TRUE(lv::writeFileAtomically(tep.string(), b.bytes));
        ui_.clear();
        ui_.answerMessage(lv::ui::IdYes);
        moTep(tep);
        ASSERT_EQ(ui_.messages().size(), 2u) << b.ten;
        EXPECT_NE(ui_.messages()[1].find(Str(b.loi)), -1) << b.ten << ui_.messages()[1].toUtf8();
        EXPECT_NE(ui_.messages()[1].find(Str("Dữ liệu của tuyến vẫn giữ nguyên.")), -1) << b.ten;
        EXPECT_EQ(layCDocData().sotracngang, soCoc) << b.ten;
        EXPECT_EQ(layCDocData().caochutracngang, caoChu) << b.ten;
        EXPECT_EQ(httracngangthongso::taoTepDuAn(), truoc) << b.ten;
    }
}

TEST_F(TepDuAn, AnotherVersionOrARefusalReadsNothing) {
    moTep(mau());
    const int soCoc = layCDocData().sotracngang;
    ASSERT_GT(soCoc, 0);

    // Stations in memory and the answer No: nothing changes, no file dialog.
    ui_.clear();
    ui_.answerMessage(lv::ui::IdNo);
    httracngangthongso().Openfilevemorika2014();
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(host().commandLine().text().find(Str("Trong bộ nhớ đang có dữ liệu của tuyến đường 1")), -1);
    EXPECT_EQ(layCDocData().sotracngang, soCoc);

    // Version 2013: the message, nothing read; the stations stay.
    const auto tep = thuMuc() / "2013.lvr";
    lv::Archive ar;
    ar.writeInt32(2013);
    ar.writeInt32(1);
    ASSERT_TRUE(lv::writeFileAtomically(tep.string(), ar.takeBytes()));
    ui_.clear();
    ui_.answerMessage(lv::ui::IdYes);
    moTep(tep);
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_NE(ui_.messages()[1].find(Str("Bạn mở file không đúng version")), -1);
    EXPECT_EQ(layCDocData().sotracngang, soCoc);
}

// A file that is not read changes nothing: not the settings the opening
// defaults would set, not the stations; the message says why. A project of
// 750 stations is sound (the desktop holds it): the message says so.
TEST_F(TepDuAn, UnreadFilesKeepEverySettingAndSayWhy) {
    moTep(mau());
    CDocData& d = layCDocData();
    CData& c = layCData();
    const int soCoc = d.sotracngang;
    ASSERT_GT(soCoc, 0);

    // The station list of a file of 750 stations, spliced from files of none and of one.
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    const auto viet = [&](int so) {
        t->sotracngang = so;
        return tepCua(*t);
    };
    t->tenmatcat[1] = Str("C1");
    const auto khong = viet(0), mot = viet(1);
    size_t o = 0;
    while (o < khong.size() && khong[o] == mot[o]) ++o;
    const std::vector<std::uint8_t> coc(mot.begin() + static_cast<long>(o + 4),
                                        mot.begin() + static_cast<long>(o + 4 + mot.size() - khong.size()));
    std::vector<std::uint8_t> bayTramNamMuoi(khong.begin(), khong.begin() + static_cast<long>(o));
    for (std::uint8_t b : {0xEE, 0x02, 0x00, 0x00}) bayTramNamMuoi.push_back(b);
    for (int i = 0; i < 750; ++i) bayTramNamMuoi.insert(bayTramNamMuoi.end(), coc.begin(), coc.end());
    bayTramNamMuoi.insert(bayTramNamMuoi.end(), khong.begin() + static_cast<long>(o + 4), khong.end());
    const std::vector<std::uint8_t> phienBanKhac{0xDD, 0x07, 0, 0, 1, 0, 0, 0};

    struct Truong {
        const char* ten;
        const std::vector<std::uint8_t>* bytes; // null: the file dialog is cancelled
        const char* loi;
    };
    const Truong bang[] = {
        {"cancelled", nullptr, nullptr},
        {"another version", &phienBanKhac, "Bạn mở file không đúng version"},
        {"750 stations", &bayTramNamMuoi,
         "có 750 trắc ngang, chương trình trong bản vẽ chỉ nhận tối đa 749 trắc ngang."},
    };
    for (const Truong& b : bang) {
        d.caochutracngang = 2.5;
        d.sotrangcot = 3;
        c.caochutracdoc = 3.0f;
        c.caochucaodobd = 2.0f;
        c.toadoxgoc = 5.0f;
        c.gocdinhhuong = Str("10d00'00.00\"");
        c.tencocphai = 1;
        c.tencoctrai = 0;
        c.kctencoc1 = 25;
        c.vedongmuc = c.veluoitamgiac = 0;
        d.tenmatcat[1] = Str("giu nguyen");
        const auto truoc = httracngangthongso::taoTepDuAn();
        ui_.clear();
        ui_.answerMessage(lv::ui::IdYes);
        if (b.bytes) {
            const auto tep = thuMuc() / "khong_doc.lvr";
            ASSERT_TRUE(lv::writeFileAtomically(tep.string(), *b.bytes));
            moTep(tep);
        } else {
            ui_.cancelFile();
            EXPECT_FALSE(httracngangthongso().Openfilevemorika2014());
        }
        if (b.loi) {
            ASSERT_EQ(ui_.messages().size(), 2u) << b.ten;
            EXPECT_NE(ui_.messages()[1].find(Str(b.loi)), -1) << b.ten << ui_.messages()[1].toUtf8();
            EXPECT_EQ(ui_.messages()[1].find(Str("bị hỏng")), -1) << b.ten;
        }
        EXPECT_EQ(d.sotracngang, soCoc) << b.ten;
        EXPECT_EQ(d.tenmatcat[1], Str("giu nguyen")) << b.ten;
        EXPECT_EQ(d.caochutracngang, 2.5) << b.ten;
        EXPECT_EQ(d.sotrangcot, 3) << b.ten;
        EXPECT_EQ(c.caochutracdoc, 3.0f) << b.ten;
        EXPECT_EQ(c.caochucaodobd, 2.0f) << b.ten;
        EXPECT_EQ(c.toadoxgoc, 5.0f) << b.ten;
        EXPECT_EQ(c.gocdinhhuong, Str("10d00'00.00\"")) << b.ten;
        EXPECT_EQ(httracngangthongso::taoTepDuAn(), truoc) << b.ten;
    }
}

TEST_F(TepDuAn, SzqWritesWhereTheUserSaysAndOpzqReadsItBack) {
    moTep(mau());
    const auto tep = thuMuc() / "luu.lvr";
    ui_.answerFile(Str(tep.string()));
    ASSERT_EQ(host().commands().run(Str("szq")), Status::Ok);
    EXPECT_EQ(docBytes(tep), httracngangthongso::taoTepDuAn());
    // A folder that does not exist: the message, nothing written.
    ui_.clear();
    ui_.answerFile(Str((thuMuc() / "khong" / "co.lvr").string()));
    ASSERT_EQ(host().commands().run(Str("szq")), Status::Ok);
    ASSERT_EQ(ui_.messages().size(), 1u);
}

} // namespace
