// Readers of the 2012 and 2013 project files and of the older program's
// ".vgn" and ".vgd" files, from files written here after their layouts.
#include <functional>
#include <sstream>

#include "lenhtracngang_fixture.h"
#include "lumviradoc_fixture.h"
#include "str_print.h"
#include "ui/script.h"

using lv::Archive;
using lv::Str;
using namespace lvtest;

namespace {

using lvtest::u8;

void ints(Archive& a, int first, int n) {
    for (int i = 0; i < n; ++i) a.writeInt32(first + i);
}

void font(Archive& a, char16_t face) {
    lv::LogFont f{};
    f.lfHeight = -13;
    f.lfFaceName[0] = face;
    a.writeFont(f);
}

void kmTable(Archive& a) {
    for (int k = 1; k <= 15; ++k) {
        a.writeInt32(k == 1 ? 2 : 100 + k);
        a.writeFloat(k == 1 ? 950.5f : 1000.0f);
    }
}

// A section of a file: its name, its chainage and its bridge-end mark.
struct Tram {
    std::string ten, km, m;
    int daucau = 0;
};

// Sections S1..Sn at n * 20 m of km 0, in reverse order when nguoc.
std::vector<Tram> tramDeu(int n, bool nguoc) {
    std::vector<Tram> t;
    for (int k = 1; k <= n; ++k) {
        const int i = nguoc ? n + 1 - k : k;
        t.push_back({"S" + std::to_string(i), "0", std::to_string(i * 20), i});
    }
    return t;
}

// Values 1 to 34 of the section record of t.
void sectionStart(Archive& a, const Tram& t) {
    a << Str::fromUtf8(t.ten) << Str::fromUtf8(t.km) << Str::fromUtf8(t.m);
    a.writeInt32(t.daucau);
    a << Str("95") << Str("-5 \t9\r\n0 \t10\r\n5 \t9.5\r\n") << Str("10.5") << Str("0")
      << Str("-3.5 \t2\r\n3.5 \t2\r\n") << Str("1") << Str("6") << Str("1.5") << Str("4") << Str("1.5") << Str("1.75");
    a.writeInt32(1);
    a.writeInt32(0);
    for (int k = 0; k < 8; ++k) a << Str("r" + std::to_string(k));
    for (int k = 0; k < 7; ++k) a << Str("v" + std::to_string(k));
}

enum class Ed { Y2012, Y2013 };

std::vector<uint8_t> oldEdition(Ed ed, const std::vector<Tram>& tram) {
    const int sections = static_cast<int>(tram.size());
    Archive a;
    ints(a, 0, 1);
    ints(a, 1, 1);
    ints(a, 0, 1);
    for (int k = 0; k < 5; ++k) a << Str("bo");
    ints(a, 1, 2);
    font(a, u'A');
    ints(a, 101, 19);
    ints(a, 201, 6);
    ints(a, 301, 19);
    for (int k = 1; k <= 17; ++k) a << Str("t" + std::to_string(k));
    a << Str("TK") << Str("TN");
    kmTable(a);
    a.writeInt32(2);
    a.writeInt32(sections);
    for (int k = 1; k <= sections; ++k) {
        sectionStart(a, tram[static_cast<size_t>(k - 1)]);
        a << Str("0.8") << Str("0.12");
        if (ed == Ed::Y2013) {
            a.writeInt32(1);
            for (int k = 0; k < 5; ++k) a.writeFloat(10.0f + k);
            a.writeInt32(3);
            for (int k = 0; k < 10; ++k) a.writeFloat(20.0f + k);
        }
        a.writeFloat(0.15f);
        a.writeFloat(0.2f);
    }
    a.writeInt32(7);
    font(a, u'B');
    font(a, u'C');
    for (int k = 6; k <= 18; ++k) {
        a << Str("R" + std::to_string(k));
        a.writeInt32(k);
    }
    ints(a, 401, 6);
    if (ed == Ed::Y2013) a.writeInt32(1);
    ints(a, 411, 4);
    for (float f : {1.5f, 2.5f, 3.5f, 4.5f}) a.writeFloat(f);
    ints(a, 421, 4);
    a.writeFloat(5.5f);
    a.writeInt32(1);
    a.writeFloat(6.5f);
    ints(a, 431, 7);
    a.writeFloat(7.5f);
    a.writeInt32(12); // station count only
    a.writeInt32(1);  // natural line
    a.writeFloat(15.0f);
    a.writeFloat(9.5f);
    a << Str("N1");
    a.writeInt32(2); // design line
    for (float f : {10.0f, 11.0f, 0.0f, 30.0f, 12.0f, 0.0f}) a.writeFloat(f);
    a.writeInt32(0); // datums
    a.writeInt32(1); // curves
    a.writeFloat(40.0f);
    a.writeFloat(300.0f);
    a.writeFloat(50.0f);
    a << Str("20d0'0\"");
    a.writeInt32(1); // profile texts
    a.writeFloat(1);
    a.writeFloat(2);
    a.writeInt32(0);
    a << Str("chu");
    a.writeInt32(3);
    a.writeInt32(4);
    a.writeByte(1);
    a.writeByte(0);
    a.writeByte(1);
    a.writeInt32(1); // structures
    ints(a, 1, 4);
    a << Str("d") << Str("t");
    a.writeFloat(3);
    a.writeFloat(4);
    a.writeInt32(0); // profile lines
    a.writeInt32(1); // left ditch
    a.writeFloat(20);
    a.writeFloat(8.5f);
    a.writeInt32(1);
    a.writeInt32(0); // right ditch
    if (ed == Ed::Y2013) {
        a.writeInt32(1); // manholes
        a << Str("HG1");
        for (int k = 0; k < 6; ++k) a.writeFloat(1.0f + k);
        a << Str("D800");
        a.writeFloat(1.2f);
        a.writeInt32(1);
        a.writeInt32(0);
    }
    // Plan settings.
    ints(a, 501, 3);
    a.writeFloat(8.5f);
    ints(a, 504, 3);
    a.writeFloat(9.5f);
    ints(a, 507, 1);
    a.writeFloat(10.5f);
    a.writeFloat(11.5f);
    ints(a, 508, 2);
    for (float f : {1.0f, 2.0f, 500.0f, 0.0f, 60.0f, 60.0f}) a.writeFloat(f);
    a << Str("30d0'0\"");
    a.writeFloat(1000.0f);
    a.writeFloat(2000.0f);
    ints(a, 511, 7);
    a.writeFloat(1.25f);
    a.writeInt32(14);
    font(a, u'D');
    ints(a, 521, 2);
    a.writeInt32(1); // route
    a.writeInt32(1);
    for (int k = 0; k < 5; ++k) a.writeFloat(1.0f);
    a << Str("BD");
    a.writeInt32(2); // spot heights, each with the count again
    for (int k = 1; k <= 2; ++k) {
        a.writeInt32(2);
        a.writeFloat(5.0f * k);
        a << Str("H" + std::to_string(k));
        a.writeFloat(1);
        a.writeFloat(2);
    }
    a.writeInt32(0); // plan texts
    a.writeInt32(1); // plan lines
    a.writeInt32(1);
    for (int k = 0; k < 4; ++k) a.writeFloat(3.0f);
    return a.takeBytes();
}

// Section k of the file is station k, or station sections + 1 - k when nguoc.
std::vector<uint8_t> oldEdition(Ed ed, int sections, bool nguoc = false) {
    return oldEdition(ed, tramDeu(sections, nguoc));
}

std::vector<uint8_t> vgn(const std::vector<Tram>& tram) {
    const int sections = static_cast<int>(tram.size());
    Archive a;
    for (int k = 0; k < 29; ++k) a.writeByte(static_cast<uint8_t>(k));
    ints(a, 101, 13);
    a.writeInt32(2);
    a.writeInt32(3);
    kmTable(a);
    ints(a, 301, 14);
    a.writeInt32(sections);
    for (int k = 1; k <= sections; ++k) {
        sectionStart(a, tram[static_cast<size_t>(k - 1)]);
        a << Str("0.8") << Str("0.12");
        a.writeFloat(9.0f);
        a.writeFloat(9.0f);
    }
    return a.takeBytes();
}

std::vector<uint8_t> vgn(int sections, bool nguoc = false) { return vgn(tramDeu(sections, nguoc)); }

std::vector<uint8_t> vgd(int curves) {
    Archive a;
    a.writeInt32(99);
    a.writeInt32(33);
    for (int k = 0; k < 58; ++k) a.writeByte(7);
    a.writeFloat(4.25f);
    for (int k = 1; k <= 13; ++k) {
        a << Str("V" + std::to_string(k));
        a.writeInt32(20 + k);
    }
    ints(a, 601, 4);
    ints(a, 0, 2);
    ints(a, 611, 4);
    for (float f : {1.5f, 2.5f, 3.5f, 4.5f}) a.writeFloat(f);
    ints(a, 621, 5);
    a.writeFloat(2.75f);
    kmTable(a);
    a.writeInt32(2); // stations
    for (int k = 1; k <= 2; ++k) {
        a.writeFloat(k * 10.0f);
        a.writeFloat(5);
        a << Str("C");
    }
    a.writeInt32(1); // design line
    a.writeFloat(5);
    a.writeFloat(6);
    a.writeFloat(0);
    a.writeInt32(1); // datums
    a.writeFloat(0);
    a.writeFloat(90);
    a.writeInt32(curves);
    for (int k = 1; k <= curves; ++k) {
        a.writeFloat(100.0f * k);
        a.writeFloat(250.0f);
        a.writeFloat(30.0f);
        a << Str("15d0'0\"");
    }
    a.writeInt32(0); // profile texts
    a.writeInt32(0); // structures
    a.writeInt32(2); // design elevations
    for (int k = 0; k < 4; ++k) a.writeFloat(1.0f);
    a.writeInt32(1); // profile lines
    a.writeInt32(2);
    for (int k = 0; k < 4; ++k) a.writeFloat(8.0f);
    return a.takeBytes();
}

class Import : public CoHopThoai {
protected:
    void SetUp() override {
        d = taoDoc();
        // What the files do not hold must survive the import, each section's
        // on its own chainage: 0+40 first, then 0+20.
        d->sotracngang = 2;
        for (int i = 1; i <= 2; ++i) {
            d->cong_duongkinh[i] = 1.5f + static_cast<float>(i);
            d->daokhuon_hstrai[i] = Str("1:" + std::to_string(i));
            d->tenmatcat[i] = Str("old");
            d->lytrinhkm[i] = Str("0");
            d->lytrinhm[i] = Str(std::to_string(60 - 20 * i));
        }
        d->sotamgiac = 4;
        d->sodiemtamgiac = 5;
        d->vekyhieu[0] = 77;
        d->tendongbang[2] = Str("giữ");
        d->caodongbang[2] = 9;
        d->tendongbang[15] = Str("hàng 15");
        d->caodongbang[15] = 15;
        d->dc_lnoisieucao[1] = 33.0f;
        d->dc_ten[1] = Str("Đ1");
        d->sodiemtntd = 1;
        d->lytrinhtntd[1] = 3.0f;
        d->tencoctntd[1] = Str("giữ");
        d->setModifiedFlag(false);
    }

    void nhap(void (ClumviraDoc::*lenh)(), const char* ten, const std::vector<uint8_t>& bytes) {
        const Str p = thuMuc.tep(ten);
        ghiTep(p, bytes);
        hop.answerFile(p);
        (d.get()->*lenh)();
    }

    ThuMucTam thuMuc;
    std::unique_ptr<ClumviraDoc> d;
};

} // namespace

TEST_F(Import, Edition2012FillsTheRecordAndSetsItsDefaults) {
    nhap(&ClumviraDoc::OnFileOpenfilecu2012, "a2012.lvr", oldEdition(Ed::Y2012, 3));
    EXPECT_EQ(u8(hop.events()[0].file.title), "TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2012");
    ASSERT_EQ(d->sotracngang, 3);
    EXPECT_EQ(u8(d->tenmatcat[3]), "S3");
    EXPECT_EQ(d->chedotracdoc, 1);
    EXPECT_EQ(d->nhaptheocaodo, 1);
    EXPECT_EQ(d->fonttracngang.lfFaceName[0], u'A');
    EXPECT_EQ(d->sohang, 101);
    EXPECT_EQ(d->inmau, 119);
    EXPECT_EQ(d->netve[3], 201);
    EXPECT_EQ(d->netve[1], 206);
    EXPECT_EQ(d->veduongtntk, 319);
    EXPECT_EQ(u8(d->tvlmr), "t17");
    EXPECT_EQ(u8(d->tduongtn), "TN");
    EXPECT_EQ(d->kmchieudai[1], 2);
    EXPECT_FLOAT_EQ(d->chieudaikm[1], 950.5f);
    EXPECT_EQ(d->tracnganghienhanh, 2);
    // Section defaults of the older layout.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(u8(d->bthemphai[i]), "");
        EXPECT_EQ(u8(d->bthemtrai[i]), "");
        EXPECT_EQ(u8(d->giacole_dayphai[i]), "0.12\r\n");
        EXPECT_EQ(u8(d->giacole_daytrai[i]), "0.12\r\n");
        EXPECT_EQ(u8(d->giacole_rongtrai[i]), "0.8");
        EXPECT_EQ(d->daokhuon[i], 0);
        // The profile rebuild after the import writes the curve the sections lie on.
        EXPECT_EQ(d->bankinhr[i], d->dc_bankinh[1]);
        EXPECT_EQ(u8(d->sieucao[i]), "");
        EXPECT_FLOAT_EQ(d->dayboviaphai[i], 0.2f);
        EXPECT_EQ(u8(d->ranhphai_rongday[i]), "r7");
        EXPECT_EQ(u8(d->vlmatduonghh[i]), "v6");
    }
    // Culverts and box-excavation sides of the open project stay on their
    // chainages; the section the project did not have takes a new section's.
    EXPECT_FLOAT_EQ(d->cong_duongkinh[1], 3.5f);
    EXPECT_FLOAT_EQ(d->cong_duongkinh[2], 2.5f);
    EXPECT_FLOAT_EQ(d->cong_duongkinh[3], 1.0f);
    EXPECT_EQ(u8(d->daokhuon_hstrai[1]), "1:2");
    EXPECT_EQ(u8(d->daokhuon_hstrai[2]), "1:1");
    EXPECT_EQ(u8(d->daokhuon_hstrai[3]), "");
    // Profile settings and defaults.
    EXPECT_EQ(d->veramayin, 7);
    EXPECT_EQ(d->dcnam_macdinh1, 60);
    EXPECT_EQ(u8(d->dcnam_matduong), "-3.500\t4.000*\r\n3.500\t\t4.000*\r\n");
    EXPECT_EQ(d->fonttracdoc.lfFaceName[0], u'C');
    EXPECT_EQ(u8(d->tendongbang[2]), "giữ");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d->caodongbang[k], 0) << k;
    EXPECT_EQ(u8(d->tendongbang[18]), "R18");
    EXPECT_EQ(d->caodongbang[6], 6);
    EXPECT_EQ(d->veranhphai, 406);
    EXPECT_EQ(d->chuadungtd1, 411);
    EXPECT_FLOAT_EQ(d->tyleytd, 4.5f);
    EXPECT_EQ(d->caothuocdong, 424);
    EXPECT_EQ(d->vekyhieu[1], 1);
    EXPECT_EQ(d->vekyhieu[0], 77);
    EXPECT_EQ(d->dichxtd, 437);
    EXPECT_FLOAT_EQ(d->phongtotd, 7.5f);
    // Lists.
    EXPECT_EQ(d->sodiemtntd, 1);
    EXPECT_EQ(u8(d->tencoctntd[1]), "N1");
    EXPECT_EQ(d->sodinhtk, 2);
    ASSERT_EQ(d->soduongcongnam, 1);
    EXPECT_FLOAT_EQ(d->dc_bankinh[1], 300.0f);
    EXPECT_EQ(u8(d->dc_goc[1]), "20d0'0\"");
    EXPECT_EQ(d->dc_lnoisieucao[1], 0.0f);
    EXPECT_EQ(d->dc_apvaotracngang[1], 0);
    EXPECT_EQ(u8(d->dc_ten[1]), "Đ1");
    EXPECT_EQ(u8(d->chutd_noidung[1]), "chu");
    EXPECT_EQ(u8(d->ct_chutren[1]), "t");
    EXPECT_EQ(d->soranhtraitd, 1);
    EXPECT_EQ(d->sohoga, 0);
    // Plan settings.
    EXPECT_EQ(d->vemathienhuu, 501);
    EXPECT_FLOAT_EQ(d->kctencoc1, 8.5f);
    EXPECT_EQ(d->tencocsole, 506);
    EXPECT_FLOAT_EQ(d->kcthongsodinh1, 11.5f);
    EXPECT_EQ(d->thongsodinhphai, 509);
    EXPECT_FLOAT_EQ(d->tylebinhdo, 500.0f);
    EXPECT_EQ(u8(d->gocdinhhuong), "30d0'0\"");
    EXPECT_FLOAT_EQ(d->toadoygoc, 2000.0f);
    EXPECT_EQ(d->vekyhieu[7], 517);
    EXPECT_EQ(d->caochubd, 14);
    EXPECT_EQ(d->fontbinhdo.lfFaceName[0], u'D');
    EXPECT_EQ(d->dichybd, 522);
    EXPECT_EQ(d->sodiemcaodobd, 2);
    EXPECT_EQ(u8(d->cdbd_ten[2]), "H2");
    EXPECT_EQ(d->soduongthangbd, 1);
    // Terrain stays; the route is rebuilt: start, the one curve, end.
    EXPECT_EQ(d->sotamgiac, 4);
    EXPECT_EQ(d->sodiemtamgiac, 5);
    EXPECT_EQ(d->sodiemtuyen, 3);
    EXPECT_FLOAT_EQ(d->tuyen_toadox[1], 1000.0f);
    EXPECT_TRUE(d->isModified());
}

TEST_F(Import, Edition2013ReadsCulvertsKerbSwitchAndManholes) {
    nhap(&ClumviraDoc::OnFileOpenfilecu2013, "a2013.lvr", oldEdition(Ed::Y2013, 2));
    EXPECT_EQ(u8(hop.events()[0].file.title), "TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2013");
    ASSERT_EQ(d->sotracngang, 2);
    EXPECT_EQ(d->congngang[1], 1);
    EXPECT_FLOAT_EQ(d->cong_caodotdphai[2], 10.0f);
    EXPECT_FLOAT_EQ(d->cong_kcmieng[2], 14.0f);
    EXPECT_EQ(d->cong_sodot[1], 3);
    EXPECT_FLOAT_EQ(d->cong_duongkinh[1], 29.0f);
    EXPECT_FLOAT_EQ(d->dayboviatrai[2], 0.15f);
    EXPECT_EQ(u8(d->giacole_dayphai[2]), "0.12\r\n");
    EXPECT_EQ(d->vecongdoc, 1);
    EXPECT_EQ(d->chuadungtd1, 411);
    ASSERT_EQ(d->sohoga, 1);
    EXPECT_EQ(u8(d->tenhoga[1]), "HG1");
    EXPECT_EQ(u8(d->ghichucongtrai[1]), "D800");
    EXPECT_EQ(d->vehoga[1], 1);
    EXPECT_EQ(d->vemathienhuu, 501);
}

TEST_F(Import, CrossSectionFileOfTheOlderProgram) {
    nhap(&ClumviraDoc::OnFileDocfiletracngangcu, "a.vgn", vgn(3));
    const auto& f = hop.events()[0].file;
    EXPECT_EQ(u8(f.title), "TÌM FILE CŨ CỦA PHẦN MỀM SOL BERIN");
    EXPECT_EQ(u8(f.filter), "Files (*.vgn)|*.vgn||");
    EXPECT_EQ(u8(f.defaultExt), "vgn");
    ASSERT_EQ(d->sotracngang, 3);
    EXPECT_EQ(d->sohang, 101);
    EXPECT_EQ(d->tyledung, 113);
    EXPECT_EQ(d->tracnganghienhanh, 2);
    EXPECT_EQ(d->veramayin, 3);
    EXPECT_EQ(d->ghidaodapmdmr, 301);
    EXPECT_EQ(d->ghivet, 309);
    EXPECT_EQ(d->veduongtntk, 314);
    EXPECT_EQ(u8(d->giacole_rongtrai[3]), "0.8");
    // The thickness is kept as read, without a line end.
    EXPECT_EQ(u8(d->giacole_dayphai[3]), "0.12");
    EXPECT_EQ(u8(d->giacole_daytrai[3]), "0.12");
    EXPECT_EQ(u8(d->bthemtrai[1]), "");
    EXPECT_EQ(d->daokhuon_caododay[1], 0.0f);
    // Kerbs, box excavation and culverts stay with their chainages.
    EXPECT_EQ(d->dayboviaphai[1], 0.0f);
    EXPECT_FLOAT_EQ(d->cong_duongkinh[1], 3.5f);
    EXPECT_EQ(u8(d->daokhuon_hstrai[2]), "1:1");
    EXPECT_EQ(u8(d->daokhuon_hstrai[3]), "");
    EXPECT_EQ(d->sodiemtntd, 1);
    // No curve: the route runs straight from its start to its end.
    EXPECT_EQ(d->sodiemtuyen, 2);
}

TEST_F(Import, ProfileFileOfTheOlderProgram) {
    d->sodiemtuyen = 5; // the profile file does not rebuild the route
    nhap(&ClumviraDoc::OnFileDocfiletracdoccu, "a.vgd", vgd(2));
    EXPECT_EQ(u8(hop.events()[0].file.filter), "Files (*.vgd)|*.vgd||");
    EXPECT_EQ(d->caochutd, 33);
    EXPECT_FLOAT_EQ(d->chuadungtd6, 4.25f);
    EXPECT_EQ(u8(d->tendongbang[13]), "V13");
    EXPECT_EQ(d->caodongbang[1], 21);
    EXPECT_EQ(u8(d->tendongbang[15]), "hàng 15");
    EXPECT_EQ(d->caodongbang[15], 15);
    EXPECT_EQ(d->maxghichu, 601);
    EXPECT_EQ(d->kchieucdtktn, 614);
    EXPECT_EQ(d->dichytd, 625);
    EXPECT_FLOAT_EQ(d->phongtotd, 2.75f);
    ASSERT_EQ(d->soduongcongnam, 2);
    EXPECT_FLOAT_EQ(d->dc_lytrinhphangiac[2], 200.0f);
    EXPECT_EQ(u8(d->dc_goc[1]), "15d0'0\"");
    // The other fields of a curve keep what the curve of that index had.
    EXPECT_FLOAT_EQ(d->dc_lnoisieucao[1], 33.0f);
    EXPECT_EQ(u8(d->dc_ten[1]), "Đ1");
    EXPECT_EQ(d->somucsosanh, 1);
    EXPECT_EQ(d->soduongthangtd, 1);
    // The natural line is the project's own; the stations come from the sections.
    EXPECT_EQ(d->sodiemtntd, 1);
    EXPECT_EQ(u8(d->tencoctntd[1]), "giữ");
    EXPECT_EQ(d->sococtd, 3);
    EXPECT_EQ(u8(d->tencoctd[1]), "giữ");
    EXPECT_EQ(u8(d->tencoctd[2]), "old");
    EXPECT_EQ(d->sodiemtuyen, 5);
    EXPECT_EQ(d->sotracngang, 2);
    EXPECT_TRUE(d->isModified());
}

// The open project has 44 sections at 0+20 ... 0+880, each with its own kerb,
// culvert and box-excavation sides, and one more at 0+900 with a culvert; the
// file brings the 44 in reverse order. What the file does not hold stays on
// each section's chainage, what it holds comes from the file, and the section
// at 0+900 is named; a section there with a new section's values only is not.
TEST_F(Import, EverySectionKeepsOnItsChainageWhatTheFileDoesNotHold) {
    struct Ca {
        const char* ten;
        void (ClumviraDoc::*lenh)();
        std::vector<uint8_t> bytes;
        bool giuCong, giuBoVia; // the file holds no culvert, no kerb
    };
    const Ca bang[] = {
        {"b.vgn", &ClumviraDoc::OnFileDocfiletracngangcu, vgn(44, true), true, true},
        {"b2012.lvr", &ClumviraDoc::OnFileOpenfilecu2012, oldEdition(Ed::Y2012, 44, true), true, false},
        {"b2013.lvr", &ClumviraDoc::OnFileOpenfilecu2013, oldEdition(Ed::Y2013, 44, true), false, false},
    };
    for (const Ca& c : bang) {
        SCOPED_TRACE(c.ten);
        d = taoDoc();
        d->sotracngang = 46;
        for (int i = 1; i <= 46; ++i) {
            const int tram = i <= 44 ? 45 - i : i; // stations 44..1, then 45 and 46 not in the file
            d->tenmatcat[i] = Str("C" + std::to_string(tram));
            d->lytrinhkm[i] = Str("0");
            d->lytrinhm[i] = Str(std::to_string(tram * 20));
            if (tram == 46) continue; // a section with a new section's values
            d->congngang[i] = 1;
            d->cong_duongkinh[i] = 0.5f + 0.01f * static_cast<float>(tram);
            d->dayboviatrai[i] = 0.01f * static_cast<float>(tram);
            d->daokhuon_hstrai[i] = Str("1:" + std::to_string(tram));
        }
        const std::size_t truoc = hop.events().size();
        nhap(c.lenh, c.ten, c.bytes);
        ASSERT_EQ(d->sotracngang, 44);
        for (int i = 1; i <= 44; ++i) {
            ASSERT_EQ(u8(d->tenmatcat[i]), "S" + std::to_string(i));
            ASSERT_EQ(u8(d->lytrinhm[i]), std::to_string(20 * i));
            EXPECT_EQ(d->daucau[i], i);
            EXPECT_EQ(u8(d->ranhphai_rongday[i]), "r7");
            EXPECT_EQ(u8(d->daokhuon_hstrai[i]), "1:" + std::to_string(i));
            if (c.giuCong) {
                EXPECT_EQ(d->congngang[i], 1) << i;
                EXPECT_FLOAT_EQ(d->cong_duongkinh[i], 0.5f + 0.01f * static_cast<float>(i)) << i;
            } else {
                EXPECT_FLOAT_EQ(d->cong_duongkinh[i], 29.0f) << i;
            }
            EXPECT_FLOAT_EQ(d->dayboviatrai[i], c.giuBoVia ? 0.01f * static_cast<float>(i) : 0.15f) << i;
        }
        ASSERT_EQ(hop.events().size(), truoc + 2);
        const auto& bao = hop.events().back();
        ASSERT_EQ(bao.kind, lv::ui::HeadlessBackend::Event::Kind::Message);
        EXPECT_EQ(u8(bao.message.text), "Các mặt cắt sau của dự án đang mở không có trong file, thiết kế của chúng "
                                        "không được giữ lại:\nC45 Km0+900");
    }
}

TEST_F(Import, CancelStillSortsAndRebuildsAndUndoReturns) {
    d->lytrinhm[1] = Str("50");
    d->tenmatcat[1] = Str("first");
    const int truoc = d->soluutam;
    d->OnFileOpenfilecu2012();
    EXPECT_EQ(d->soluutam, truoc + 1);
    EXPECT_EQ(u8(d->tenmatcat[2]), "first");
    EXPECT_TRUE(d->isModified());
    d->OnFileDocfiletracdoccu();
    EXPECT_EQ(d->soluutam, truoc + 2);
}

// Every kind of file, cut short or with a count larger than its list, is
// refused with a message and leaves the open project exactly as it was.
TEST_F(Import, TruncatedAndOversizedFilesAreRefused) {
    struct Case {
        const char* ten;
        void (ClumviraDoc::*lenh)();
        std::vector<uint8_t> bytes;
    };
    auto cut = [](std::vector<uint8_t> b) {
        b.pop_back();
        return b;
    };
    auto tooManyStrings = oldEdition(Ed::Y2012, 1251);
    const Case cases[] = {
        {"c2012.lvr", &ClumviraDoc::OnFileOpenfilecu2012, cut(oldEdition(Ed::Y2012, 2))},
        {"c2013.lvr", &ClumviraDoc::OnFileOpenfilecu2013, cut(oldEdition(Ed::Y2013, 2))},
        {"w2013.lvr", &ClumviraDoc::OnFileOpenfilecu2013, oldEdition(Ed::Y2012, 2)},
        {"c.vgn", &ClumviraDoc::OnFileDocfiletracngangcu, cut(vgn(2))},
        {"c.vgd", &ClumviraDoc::OnFileDocfiletracdoccu, cut(vgd(1))},
        {"o2012.lvr", &ClumviraDoc::OnFileOpenfilecu2012, tooManyStrings},
        {"o.vgn", &ClumviraDoc::OnFileDocfiletracngangcu, vgn(1251)},
        {"o.vgd", &ClumviraDoc::OnFileDocfiletracdoccu, vgd(250)},
    };
    const auto truoc = luu(*d);
    for (const Case& c : cases) {
        hop.clear();
        nhap(c.lenh, c.ten, c.bytes);
        EXPECT_EQ(luu(*d), truoc) << c.ten;
        EXPECT_FALSE(d->isModified()) << c.ten;
        ASSERT_EQ(hop.messages().size(), 1u) << c.ten;
        EXPECT_NE(u8(hop.messages()[0]).find("Dự án đang mở vẫn giữ nguyên."), std::string::npos) << c.ten;
    }
    // Full lists are accepted.
    nhap(&ClumviraDoc::OnFileDocfiletracdoccu, "f.vgd", vgd(249));
    EXPECT_EQ(d->soduongcongnam, 249);
}

namespace {

// The program started without a window; the imports run from a script, as
// `lumvira --script` runs them.
class NhapKichBan : public LenhTracNgang {
protected:
    // The project's kilometre lengths as the files above hold them.
    void bangKm() {
        for (int k = 1; k <= 15; ++k) {
            doc().kmchieudai[k] = k == 1 ? 2 : 100 + k;
            doc().chieudaikm[k] = k == 1 ? 950.5f : 1000.0f;
        }
    }
    int timTen(const char* ten) {
        for (int i = 1; i <= doc().sotracngang; ++i)
            if (u8(doc().tenmatcat[i]) == ten) return i;
        return 0;
    }
};

} // namespace

// The interval stake C12 and the curve's TD1 stand both at Km149+060; the file
// brings them in the other order than the open project, and lacks C14 and C15.
// Each section keeps by its name what the file does not hold (the box
// excavation's sides, and the culvert and the kerbs where the format has
// none): they used to change places. The box names the two designs lost, one a
// line, so a name stays with its chainage.
TEST_F(NhapKichBan, TwoSectionsOnOneChainageKeepEachItsOwnByName) {
    const std::vector<Tram> tep = {
        {"C11", "149", "40", 0}, {"TD1", "149", "60", 0}, {"C12", "149", "60", 1}, {"C13", "149", "80", 0}};
    const char* const duAn[] = {"C11", "C12", "TD1", "C13", "C14", "C15"};
    const char* const lyTrinh[] = {"40", "60", "60", "80", "100", "120"};
    const struct {
        const char* tep;
        int lenh;
        std::function<std::vector<uint8_t>()> viet;
        bool giuCong, giuBoVia; // the file holds no culvert, no kerb
    } bang[] = {
        {"a.vgn", 33265, [&] { return vgn(tep); }, true, true},
        {"a2012.lvr", 33223, [&] { return oldEdition(Ed::Y2012, tep); }, true, false},
        {"a2013.lvr", 33231, [&] { return oldEdition(Ed::Y2013, tep); }, false, false},
    };
    for (const auto& c : bang) {
        SCOPED_TRACE(c.tep);
        doc().OnNewDocument();
        doc().chedotracngang = 0;
        doc().chedotracdoc = 1;
        bangKm();
        doc().sotracngang = 6;
        for (int k = 1; k <= 6; ++k) {
            doc().tenmatcat[k] = Str(duAn[k - 1]);
            doc().lytrinhkm[k] = Str("149");
            doc().lytrinhm[k] = Str(lyTrinh[k - 1]);
            doc().congngang[k] = 1;
            doc().cong_duongkinh[k] = 1.0f + 0.1f * static_cast<float>(k);
            doc().dayboviatrai[k] = 0.1f + 0.01f * static_cast<float>(k);
            doc().daokhuon_hstrai[k] = Str("1:" + std::to_string(k));
        }
        ui.clear();
        const Str duongDan = dir.tep(c.tep);
        ghiTep(duongDan, c.viet());
        ASSERT_EQ(chay("file " + duongDan.toUtf8() + "\nmessage ok\ncommand " + std::to_string(c.lenh) + "\n"), 0)
            << err.str();
        ASSERT_EQ(doc().sotracngang, 4);
        for (int k = 1; k <= 4; ++k) {
            const char* ten = duAn[k - 1];
            const int i = timTen(ten);
            ASSERT_NE(i, 0) << ten;
            EXPECT_EQ(u8(doc().lytrinhm[i]), lyTrinh[k - 1]) << ten;
            EXPECT_EQ(u8(doc().daokhuon_hstrai[i]), "1:" + std::to_string(k)) << ten;
            EXPECT_FLOAT_EQ(doc().cong_duongkinh[i], c.giuCong ? 1.0f + 0.1f * static_cast<float>(k) : 29.0f) << ten;
            EXPECT_FLOAT_EQ(doc().dayboviatrai[i], c.giuBoVia ? 0.1f + 0.01f * static_cast<float>(k) : 0.15f) << ten;
        }
        // What the file holds comes from the file, each section its own.
        EXPECT_EQ(doc().daucau[timTen("C12")], 1);
        EXPECT_EQ(doc().daucau[timTen("TD1")], 0);
        EXPECT_EQ(messages(), std::vector<std::string>{"Các mặt cắt sau của dự án đang mở không có trong file, thiết "
                                                       "kế của chúng không được giữ lại:\nC14 Km149+100\nC15 "
                                                       "Km149+120"});
    }
}
