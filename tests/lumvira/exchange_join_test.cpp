// Joining another project file: lists appended, settings taken over, the
// terrain caps, the recomputation on every path, and refused files.
#include "lumviradoc_fixture.h"
#include "str_print.h"

using lv::Str;
using namespace lvtest;

namespace {

using lvtest::u8;

// n sections 1 m apart, nothing else.
void datMatCat(ClumviraDoc& d, int n) {
    d.sotracngang = n;
    for (int i = 1; i <= n; ++i) {
        d.tenmatcat[i] = so("M", i);
        d.lytrinhkm[i] = Str("0");
        d.lytrinhm[i] = Str(std::to_string(i));
        d.tunhien[i] = Str("-1.000 \t9.000\r\n0.000 \t10.000\r\n");
    }
}

class Join : public CoHopThoai {
protected:
    void SetUp() override { d = taoDoc(); }

    Str luuTep(ClumviraDoc& nguon, const char* ten) {
        const Str p = thuMuc.tep(ten);
        ghiTep(p, luu(nguon));
        return p;
    }

    void noi(const Str& path) {
        hop.answerFile(path);
        d->OnEditNoidulieutufilekhac();
    }

    ThuMucTam thuMuc;
    std::unique_ptr<ClumviraDoc> d;
};

} // namespace

TEST_F(Join, ProjectJoinedWithItselfHasEverySectionTwice) {
    dienDayDu(*d);
    d->kmchieudai[4] = 9;
    const Str p = luuTep(*d, "a.lvr");
    d->setModifiedFlag(false);
    noi(p);

    ASSERT_EQ(d->sotracngang, 6);
    for (int i = 1; i <= 6; i += 2) {
        EXPECT_EQ(u8(d->tenmatcat[i]), u8(d->tenmatcat[i + 1]));
        EXPECT_EQ(d->lytrinhmatcat(i), d->lytrinhmatcat(i + 1));
    }
    EXPECT_EQ(u8(d->tenmatcat[5]), "C3");
    // Every list doubled; the station table and the route are rebuilt.
    EXPECT_EQ(d->sodiemtntd, 6);
    // The profile rebuild keeps one design vertex per chainage.
    EXPECT_EQ(d->sodinhtk, 3);
    // Curves and manholes at one place are thinned to the later one.
    EXPECT_EQ(d->soduongcongnam, 3);
    EXPECT_EQ(d->sochutd, 6);
    EXPECT_EQ(d->sohoga, 1);
    EXPECT_EQ(d->sodiemcaodobd, 6);
    EXPECT_EQ(d->soduongthangbd, 6);
    EXPECT_EQ(d->sotamgiac, 6);
    EXPECT_EQ(d->sodiemtamgiac, 6);
    EXPECT_EQ(u8(d->chubd_noidung[5]), "B2");
    EXPECT_FLOAT_EQ(d->tg_z3[6], 3.9f);
    EXPECT_FLOAT_EQ(d->diemtg_z[4], 301.0f);
    // Stations 10, 20, 30, 40 and 60 m; route start, three curves, end.
    EXPECT_EQ(d->sococtd, 5);
    EXPECT_EQ(d->sodiemtuyen, 5);
    // Settings are the other file's, here the same.
    EXPECT_EQ(d->kmchieudai[4], 9);
    EXPECT_EQ(u8(d->tgoc), "Góc ạ");
    EXPECT_EQ(d->tracnganghienhanh, 2);
    EXPECT_TRUE(d->isModified());
}

TEST_F(Join, JoiningIntoAnEmptyProjectGivesTheOtherFilesListsAndSettings) {
    auto khac = taoDoc();
    dienDayDu(*khac, 2);
    khac->tvet = Str("S veùt ");
    khac->kmchieudai[1] = 0;
    khac->chieudaikm[1] = 900.0f;
    const Str p = luuTep(*khac, "b.lvr");
    noi(p);
    EXPECT_EQ(d->sotracngang, 2);
    EXPECT_EQ(u8(d->tenmatcat[1]), "C1");
    EXPECT_EQ(u8(d->tvet), "S veùt ");
    EXPECT_FLOAT_EQ(d->chieudaikm[1], 900.0f);
    // Both manholes lie at 0 m: the later one stays.
    EXPECT_EQ(d->sohoga, 1);
    EXPECT_EQ(u8(d->tenhoga[1]), "H2");
    EXPECT_EQ(d->sotamgiac, 2);
    // The path and title of the open project stay.
    EXPECT_TRUE(d->pathName().isEmpty());
}

TEST_F(Join, ListsAreAppendedBehindTheOpenProjectsAndEmptyListsChangeNothing) {
    dienDayDu(*d, 2);
    auto khac = taoDoc();
    khac->sotracngang = 1;
    khac->tenmatcat[1] = Str("Z");
    khac->lytrinhkm[1] = Str("0");
    khac->lytrinhm[1] = Str("5");
    khac->tunhien[1] = Str("0.000 \t1.000\r\n");
    khac->sochubd = 1;
    khac->chubd_noidung[1] = Str("moi");
    const Str p = luuTep(*khac, "c.lvr");
    const Str tam = d->tenmatcat[0];
    noi(p);
    ASSERT_EQ(d->sotracngang, 3);
    // Sorted by chainage: 5 m comes before 20 and 40.
    EXPECT_EQ(u8(d->tenmatcat[1]), "Z");
    EXPECT_EQ(u8(d->tenmatcat[3]), "C2");
    EXPECT_EQ(d->sochubd, 3);
    EXPECT_EQ(u8(d->chubd_noidung[1]), "B1");
    EXPECT_EQ(u8(d->chubd_noidung[3]), "moi");
    EXPECT_EQ(d->sohoga, 1);
    EXPECT_EQ(u8(d->tenhoga[1]), "H2");
    EXPECT_EQ(d->sotamgiac, 2);
}

TEST_F(Join, TerrainCapsAt8000TrianglesAnd6000Points) {
    struct Case {
        int coSan, noiThem, tamGiacSau;
        bool thongBao;
    };
    const Case cases[] = {{7999, 1, 8000, false}, {7999, 2, 7999, true}, {0, 3, 3, false}};
    for (const Case& c : cases) {
        d = taoDoc();
        hop.clear();
        d->sotamgiac = c.coSan;
        d->tg_x1[1] = 42.0f;
        d->sodiemtamgiac = 5999;
        auto khac = taoDoc();
        khac->sotamgiac = c.noiThem;
        khac->tg_x1[1] = 7.0f;
        khac->tg_x1[2] = 8.0f;
        khac->sodiemtamgiac = c.noiThem;
        noi(luuTep(*khac, "t.lvr"));
        EXPECT_EQ(d->sotamgiac, c.tamGiacSau) << c.coSan << "+" << c.noiThem;
        EXPECT_FLOAT_EQ(d->tg_x1[1], c.coSan ? 42.0f : 7.0f);
        if (c.tamGiacSau == 8000) {
            EXPECT_FLOAT_EQ(d->tg_x1[8000], 7.0f);
        }
        // 5999 + 1 points fit; more are left out.
        EXPECT_EQ(d->sodiemtamgiac, c.noiThem == 1 ? 6000 : 5999);
        const auto m = hop.messages();
        const bool coTamGiac = std::any_of(m.begin(), m.end(), [](const Str& s) {
            return s == Str("Số tam giác điểm vượt quá 8.000 tam giác\n Số tam giác điểm sẽ bị xóa");
        });
        const bool coDiem = std::any_of(m.begin(), m.end(), [](const Str& s) {
            return s == Str("Số điểm để vẽ lưới tam giác vượt quá 6.000 điểm\n Số điểm cao độ sẽ bị xóa");
        });
        EXPECT_EQ(coTamGiac, c.thongBao);
        EXPECT_EQ(coDiem, c.noiThem > 1);
    }
}

TEST_F(Join, CancelStillSnapshotsRecomputesAndMarksModified) {
    dienDayDu(*d);
    d->lytrinhm[1] = Str("100"); // out of order: the recomputation sorts
    d->setModifiedFlag(false);
    const int truoc = d->soluutam;
    d->OnEditNoidulieutufilekhac(); // the file dialog is cancelled
    EXPECT_EQ(d->soluutam, truoc + 1);
    EXPECT_EQ(u8(d->tenmatcat[3]), "C1");
    EXPECT_EQ(d->sodiemtuyen, 5);
    EXPECT_TRUE(d->isModified());
    const auto& f = hop.events().front().file;
    EXPECT_EQ(u8(f.title), "TÌM FILE CẦN GHÉP NỐI");
    EXPECT_EQ(u8(f.filter), "Files (*.lvr)|*.lvr||");
    EXPECT_TRUE(f.open);
}

TEST_F(Join, WrongVersionShowsItsMessageReadsNothingAndStillRecomputes) {
    dienDayDu(*d);
    d->lytrinhm[1] = Str("100");
    auto bytes = luu(*d);
    bytes[0] = 0xDC; // 2012
    const Str p = thuMuc.tep("cu.lvr");
    ghiTep(p, bytes);
    noi(p);
    EXPECT_EQ(d->sotracngang, 3);
    EXPECT_EQ(u8(d->tenmatcat[3]), "C1");
    ASSERT_FALSE(hop.messages().empty());
    EXPECT_EQ(u8(hop.messages().front()),
              "Bạn mở file không đúng version\nCó thể bạn vào Menu -> File -> Open file của phần mền cũ "
              "VEMORIKA.....\nSau đó save lại thì bạn mới thực hiện được công việc này.");
    // The remembered path is offered by the next join.
    d->OnEditNoidulieutufilekhac();
    EXPECT_EQ(u8(hop.events().back().file.fileName), u8(p));
}

TEST_F(Join, RefusedFilesLeaveTheProjectAsItWas) {
    dienDayDu(*d);
    datMatCat(*d, 1000);
    d->setModifiedFlag(false);
    const auto truoc = luu(*d);

    auto bytes = truoc;
    bytes.resize(bytes.size() - 3);
    const Str catNgan = thuMuc.tep("cut.lvr");
    ghiTep(catNgan, bytes);

    auto khac = taoDoc();
    datMatCat(*khac, 251); // 1000 + 251 sections do not fit
    const Str lon = luuTep(*khac, "big.lvr");

    const Str khongCo = thuMuc.tep("missing.lvr");

    for (const Str& p : {catNgan, lon, khongCo}) {
        hop.clear();
        noi(p);
        EXPECT_EQ(luu(*d), truoc) << u8(p);
        EXPECT_FALSE(d->isModified()) << u8(p);
        ASSERT_EQ(hop.messages().size(), 1u) << u8(p);
    }
    EXPECT_NE(u8(hop.messages()[0]).find("missing.lvr"), std::string::npos);
    hop.clear();
    noi(lon);
    EXPECT_NE(u8(hop.messages()[0]).find("1251"), std::string::npos);
    EXPECT_NE(u8(hop.messages()[0]).find("1250"), std::string::npos);
}

TEST_F(Join, ExactlyFullSectionListIsAccepted) {
    datMatCat(*d, 1000);
    auto khac = taoDoc();
    datMatCat(*khac, 250);
    noi(luuTep(*khac, "full.lvr"));
    EXPECT_EQ(d->sotracngang, 1250);
}

// The profile rebuild after a join: points below -1000 m dropped, the lists in
// chainage order with every field of an element moving with it, one design
// vertex per chainage.
TEST_F(Join, ProfileRebuildOrdersTheJoinedLists) {
    d->sodinhtk = 5;
    const float tk[] = {0, 300, -2000, 100, 300, 200}; // elevations 1..5 by index
    for (int i = 1; i <= 5; ++i) {
        d->lytrinhtk[i] = tk[i];
        d->caodotk[i] = static_cast<float>(i);
    }
    d->soduongcongnam = 4;
    const float dc[] = {0, 400, 100, 300, 100};
    for (int i = 1; i <= 4; ++i) {
        d->dc_lytrinhphangiac[i] = dc[i];
        d->dc_ten[i] = so("D", i);
        d->dc_bankinh[i] = 10.0f * i;
        d->dc_goc[i] = Str("10d00'00\"");
    }
    d->tinhtoantracdoc();
    ASSERT_EQ(d->sodinhtk, 3);
    EXPECT_EQ(d->lytrinhtk[1], 100.0f);
    EXPECT_EQ(d->caodotk[1], 3.0f);
    EXPECT_EQ(d->lytrinhtk[2], 200.0f);
    EXPECT_EQ(d->caodotk[2], 5.0f);
    // Of the two vertices at 300 m the later stays.
    EXPECT_EQ(d->lytrinhtk[3], 300.0f);
    EXPECT_EQ(d->caodotk[3], 4.0f);
    // Of the two curves at 100 m the later stays.
    ASSERT_EQ(d->soduongcongnam, 3);
    const char* ten[] = {"", "D4", "D3", "D1"};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(u8(d->dc_ten[i]), ten[i]) << i;
        EXPECT_EQ(d->dc_bankinh[i], 10.0f * (ten[i][1] - '0')) << i;
    }
}
