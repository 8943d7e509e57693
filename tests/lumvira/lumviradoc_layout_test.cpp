// The project file's item order, written out independently of the record's own
// description: every field gets a distinct value, the expected bytes are built
// item by item in the documented order, and the record's save must match them.
// A round trip alone cannot see two fields that trade places; this can, and
// the drawing-host plug-in reads the same bytes.
#include "lumviradoc_fixture.h"

using lv::Str;
using namespace lvtest;

namespace {

// Gives a record's fields their values and writes the expected bytes in the same step. The order
// of the calls is therefore the file layout under test, and moving a call changes what the test
// demands.
class Golden {
public:
    lv::Archive ar;

    void i(int& v) {
        // Takes the next number, so the first field filled in the test below gets 1001.
        v = 1000 + ++k_;
        ar.writeInt32(v);
    }
    void f(float& v) {
        // Whole numbers plus a half are exact in a float at this size, so no rounding blurs the
        // comparison.
        v = 0.5f + static_cast<float>(++k_);
        ar.writeFloat(v);
    }
    void s(Str& v) {
        v = so("s", ++k_);
        ar.writeString(v);
    }
    void b(uint8_t& v) {
        // Only the low eight bits fit, so byte values repeat after 256 steps; neighbouring bytes
        // still differ.
        v = static_cast<uint8_t>(++k_ & 0xFF);
        ar.writeByte(v);
    }
    void font(lv::LogFont& v) {
        // Here the counter moves once for the whole font. The first font is the sixth item taken,
        // so it gets height 1006 and, from 6 % 26, the face letter G.
        v.lfHeight = 1000 + ++k_;
        v.lfWeight = 700;
        v.lfItalic = 1;
        v.lfFaceName[0] = static_cast<char16_t>(u'A' + k_ % 26);
        ar.writeFont(v);
    }
    // A list count of one element.
    void one(int& count) {
        // The count stays 1 and takes no number from the counter: a value such as 1113 would
        // promise that many entries, while the test writes just the one at position 1.
        count = 1;
        ar.writeInt32(1);
    }

private:
    // Shared by all the value types, so two fields of the same kind do not receive the same
    // number, apart from bytes, which wrap.
    int k_ = 0;
};

} // namespace

// Fills the record and the expected archive side by side, then saves the record once at the end
// and compares. A new stored field needs a call here at its exact place, otherwise the sizes
// differ.
TEST(ProjectFileLayout, EveryItemInTheDocumentedOrder) {
    auto dp = taoDoc();
    ClumviraDoc& d = *dp;
    Golden g;
    // The version word is not a field of the record, so it is written straight into the archive.
    g.ar.writeInt32(2014); // 1
    g.i(d.chedotracngang);
    g.i(d.chedotracdoc);
    g.i(d.chedobinhdo);
    g.i(d.nhaptheocaodo);
    g.i(d.nhaptheochenhcao); // 2
    g.font(d.fonttracngang); // 3
    // The order in this list is the order in the file. The 23 ints take 92 bytes, the same 23 * 4
    // that the serialize test uses to find the pen widths.
    for (int* p : {&d.sohang,
                   &d.socot,
                   &d.chuatren,
                   &d.chuaduoi,
                   &d.chuatrai,
                   &d.chuaphai,
                   &d.khungcaodotk,
                   &d.khungkcthietke,
                   &d.khungcaodotn,
                   &d.khungkctunhien,
                   &d.caokhungghichu,
                   &d.tylengang,
                   &d.tyledung,
                   &d.solecaodo,
                   &d.kieunhapdaydu,
                   &d.kieunhapsotracngang,
                   &d.nhaptheokcle,
                   &d.nhaptheosodocmia,
                   &d.inmau,
                   &d.chantaluytraigannhat,
                   &d.chantaluyphaigannhat,
                   &d.tomaubovia,
                   &d.ghidodoc})
        g.i(*p);                                      // 4
    // The pen widths are not stored by index: netve[3] comes first with 1030, and netve[0] and
    // netve[1] come last with 1034 and 1035.
    for (int e : {3, 4, 5, 2, 0, 1}) g.i(d.netve[e]); // 5
    for (int* p :
         {&d.vevlmathh, &d.vedanhcap, &d.vedaodapmathh, &d.vedaodapmorong, &d.vedaodapngoai, &d.vevethuuco,
          &d.ghidaodapmdmr, &d.ghidanhcap, &d.ghimorong, &d.ghicapchitiet, &d.ghihieucd, &d.ghidaodapngoai,
          &d.ghisieucao, &d.ghityle, &d.ghivetchitiet, &d.ghivlmdvlmr, &d.ghitongdao, &d.ghitongdap, &d.veduongtntk})
        g.i(*p); // 6
    for (Str* p : {&d.tdaodapngoai, &d.donvidientich, &d.ttongdao, &d.ttongdap, &d.ttyle, &d.tvet, &d.tveth, &d.tap,
                   &d.tat, &d.tcap, &d.tb, &d.tgoc, &d.tdanhcap, &d.tdaodapmd, &d.tdaodapmr, &d.tvlmd, &d.tvlmr})
        g.s(*p);       // 7
    // One int stands between two runs of texts, which is why the texts are not written in a single
    // loop.
    g.i(d.ghigiacole); // 8
    g.s(d.tgiacole);
    g.s(d.tduongtk);
    g.s(d.tduongtn);
    for (int e = 0; e < 6; ++e) g.s(d.tduongcong[e]); // 9
    // Fifteen pairs of kilometre and length with no count in front. The members of a pair
    // alternate, so the first pair holds 1082 and 83.5.
    for (int k = 1; k <= 15; ++k) {
        g.i(d.kmchieudai[k]);
        g.f(d.chieudaikm[k]);
    } // 10
    // The current section precedes the section count. It gets 1112 although the list holds one
    // section, so the save has to write it unchanged.
    g.i(d.tracnganghienhanh);
    g.one(d.sotracngang); // 11
    {                     // 12
        // List entries start at position 1; element 0 is not written to the file. The name of this
        // section becomes s113.
        const int i = 1;
        g.s(d.tenmatcat[i]);
        g.s(d.lytrinhkm[i]);
        g.s(d.lytrinhm[i]);
        g.i(d.daucau[i]);
        for (auto* a : {&d.mucsosanh, &d.tunhien, &d.caodothietke, &d.lechtam, &d.matduong, &d.bletrai, &d.iletrai,
                        &d.blephai, &d.ilephai, &d.mnentrai, &d.mnenphai, &d.bthemphai, &d.bthemtrai})
            g.s((*a)[i]);
        g.i(d.ranhtrai[i]);
        g.i(d.ranhphai[i]);
        // The two sides are not mirrored: the ranhtrai texts start with docphai and the ranhphai
        // texts with doctrai. Putting both in the same order would swap two texts of equal form.
        for (auto* a : {&d.ranhtrai_docphai, &d.ranhtrai_doctrai, &d.ranhtrai_caododay, &d.ranhtrai_rongday,
                        &d.ranhphai_doctrai, &d.ranhphai_docphai, &d.ranhphai_caododay, &d.ranhphai_rongday})
            g.s((*a)[i]);
        g.f(d.daokhuon_caododay[i]);
        // These three floats are stored like the others; leaving one out would move every later
        // byte by four.
        g.f(d.chuadung27[i]);
        g.f(d.chuadung28[i]);
        g.f(d.chuadung29[i]);
        for (auto* a : {&d.vethuuco_day, &d.vethuuco_themtrai, &d.vethuuco_themphai, &d.danhcap_doc, &d.danhcap_rong,
                        &d.vlmorong, &d.vlmatduonghh})
            g.s((*a)[i]);
        g.i(d.daokhuon[i]);
        // The daokhuon texts go left before right, the giacole texts right before left.
        for (auto* a : {&d.daokhuon_hstrai, &d.daokhuon_hsphai, &d.daokhuon_rongtrai, &d.daokhuon_rongphai,
                        &d.giacole_dayphai, &d.giacole_daytrai, &d.giacole_rongphai, &d.giacole_rongtrai})
            g.s((*a)[i]);
        g.i(d.thuocdcnam[i]);
        g.i(d.dcrephai[i]);
        g.i(d.dcretrai[i]);
        g.f(d.bankinhr[i]);
        g.s(d.idocphai[i]);
        g.s(d.idoctrai[i]);
        g.s(d.morongw[i]);
        g.s(d.gocchuyenhuong[i]);
        g.f(d.lnoisieucao[i]);
        g.f(d.lchuyentiep[i]);
        g.s(d.sieucao[i]);
        g.i(d.cohienhuu[i]);
        // The floats chuadung60 and chuadung62 stand between and after the hienhuu values and keep
        // their places in the file.
        g.f(d.hienhuutrai[i]);
        g.f(d.chuadung60[i]);
        g.f(d.hienhuuphai[i]);
        g.f(d.chuadung62[i]);
        g.i(d.cochantaluytrai[i]);
        g.f(d.chantaluytrai[i]);
        g.i(d.cochantaluyphai[i]);
        g.f(d.chantaluyphai[i]);
        g.i(d.covaitrai[i]);
        g.f(d.vaitrai[i]);
        g.i(d.covaiphai[i]);
        g.f(d.vaiphai[i]);
        g.i(d.congngang[i]);
        for (auto* a : {&d.cong_caodotdphai, &d.cong_caodotdtrai, &d.cong_lechtim, &d.cong_dodoc, &d.cong_kcmieng})
            g.f((*a)[i]);
        g.i(d.cong_sodot[i]);
        for (auto* a : {&d.cong_caotuongcanh, &d.cong_doctuongcanh, &d.cong_rongdetd, &d.cong_rongdinhtd,
                        &d.cong_caodetd, &d.cong_caodinhtd, &d.cong_daylot, &d.cong_dayde, &d.cong_daythanh,
                        &d.cong_duongkinh, &d.dayboviatrai, &d.dayboviaphai})
            g.f((*a)[i]);
    }
    g.i(d.veramayin);
    g.i(d.dcnam_macdinh1);
    g.i(d.dcnam_macdinh2); // 13
    g.s(d.dcnam_matduong); // 14
    g.font(d.fontchutd);
    g.font(d.fonttracdoc); // 15
    // Eighteen text and int pairs, again from position 1 and without a count.
    for (int k = 1; k <= 18; ++k) {
        g.s(d.tendongbang[k]);
        g.i(d.caodongbang[k]);
    } // 16
    for (int* p : {&d.maxghichu, &d.rongghichu, &d.vevlmorong, &d.vevlgiacole, &d.veranhtrai, &d.veranhphai,
                   &d.vecongdoc, &d.chuadungtd1, &d.chuadungtd2, &d.chuadungtd3, &d.kchieucdtktn})
        g.i(*p); // 17
    g.f(d.gocxtd);
    g.f(d.gocytd);
    g.f(d.tylextd);
    g.f(d.tyleytd); // 18
    g.i(d.vehieucd);
    g.i(d.chuadungtd4);
    g.i(d.soletd);
    g.i(d.caothuocdong); // 19
    g.f(d.chuadungtd5);
    // The eight elements of vekyhieu are spread over four places: element 1 here, then 0, 2 and 3
    // after the next float, 7 in item 36, and 4, 5 and 6 in item 37.
    g.i(d.vekyhieu[1]);
    g.f(d.chuadungtd6);
    g.i(d.vekyhieu[0]);
    g.i(d.vekyhieu[2]);
    g.i(d.vekyhieu[3]); // 20
    g.i(d.tnvetaitim);
    for (int e = 0; e < 4; ++e) g.i(d.chuatd[e]);
    g.i(d.caochutd);
    g.i(d.lytrinhtuongdoi);
    g.i(d.dichxtd);   // 21
    g.f(d.phongtotd); // 22
    // Set by hand to 7 with no entries behind it; the next item follows at once.
    d.sococtd = 7;
    g.ar.writeInt32(7); // 23
    // Each list is written entry by entry, with the fields of one entry together, and not as one
    // whole array after another.
    g.one(d.sodiemtntd);
    g.f(d.lytrinhtntd[1]);
    g.f(d.caodotntd[1]);
    g.s(d.tencoctntd[1]); // 24
    g.one(d.sodinhtk);
    g.f(d.lytrinhtk[1]);
    g.f(d.caodotk[1]);
    g.f(d.bankinhdcdung[1]); // 25
    g.one(d.somucsosanh);
    g.f(d.lytrinhmss[1]);
    g.f(d.caodomss[1]);      // 26
    g.one(d.soduongcongnam); // 27
    g.f(d.dc_lytrinhphangiac[1]);
    g.f(d.dc_bankinh[1]);
    g.f(d.dc_lchuyentiep[1]);
    g.s(d.dc_goc[1]);
    g.s(d.dc_ten[1]);
    g.i(d.dc_thutu[1]);
    g.f(d.dc_lnoisieucao[1]);
    g.s(d.dc_morong[1]);
    g.s(d.dc_sieucao[1]);
    g.s(d.dc_matduong[1]);
    g.i(d.dc_rephai[1]);
    g.i(d.dc_retrai[1]);
    g.i(d.dc_cuontron[1]);
    g.i(d.dc_cochuyentiep[1]);
    for (auto* a : {&d.dc_lytrinhnoidau, &d.dc_lytrinhtiepdau, &d.dc_lytrinhnoicuoi, &d.dc_lytrinhtiepcuoi, &d.dc_t,
                    &d.dc_p, &d.dc_kt2})
        g.f((*a)[1]);
    g.i(d.dc_apvaotracngang[1]);
    g.i(d.dc_morongcahaiben[1]);
    g.i(d.dc_morongbung[1]);
    g.i(d.dc_moronglung[1]);
    g.one(d.sochutd); // 28
    g.f(d.chutd_x[1]);
    g.f(d.chutd_y[1]);
    g.i(d.chutd_goc[1]);
    g.s(d.chutd_noidung[1]);
    g.i(d.chutd_cao[1]);
    g.i(d.chutd_dam[1]);
    // Three single bytes end the entry, so later items need not begin at a multiple of four.
    g.b(d.chutd_nghieng[1]);
    g.b(d.chutd_gachchan[1]);
    g.b(d.chutd_gachngang[1]);
    g.one(d.socongtrinh); // 29
    g.i(d.ct_congtrinh[1]);
    g.i(d.ct_caodomatnuoc[1]);
    g.i(d.ct_cockm[1]);
    g.i(d.ct_moccaodo[1]);
    g.s(d.ct_chuduoi[1]);
    g.s(d.ct_chutren[1]);
    g.f(d.ct_caodo[1]);
    g.f(d.ct_lytrinh[1]);
    g.one(d.soduongthangtd); // 30
    g.i(d.dttd_net[1]);
    g.f(d.dttd_x1[1]);
    g.f(d.dttd_x2[1]);
    g.f(d.dttd_y1[1]);
    g.f(d.dttd_y2[1]);
    g.one(d.soranhtraitd); // 31
    g.f(d.lytrinhranhtrai[1]);
    g.f(d.caodoranhtrai[1]);
    g.i(d.kieuranhtrai[1]);
    g.one(d.soranhphaitd); // 32
    g.f(d.lytrinhranhphai[1]);
    g.f(d.caodoranhphai[1]);
    g.i(d.kieuranhphai[1]);
    g.one(d.sohoga); // 33
    g.s(d.tenhoga[1]);
    for (auto* a : {&d.lytrinhhoga, &d.caododayhoga, &d.caododinhhoga, &d.caodomiengcongphai, &d.caodomiengcongtrai,
                    &d.duongkinhtrong})
        g.f((*a)[1]);
    g.s(d.ghichucongtrai[1]);
    g.f(d.beronghoga[1]);
    g.i(d.vehoga[1]);
    g.i(d.veongtrai[1]);
    g.i(d.khoangdongmuccm);
    g.f(d.phongtobd);
    g.i(d.caochubd);
    g.i(d.dichxbd);
    g.i(d.dichybd);       // 34
    g.font(d.fontbinhdo); // 35
    g.f(d.tylebinhdo);
    g.f(d.chuadungbd1);
    g.f(d.chuadungbd2);
    g.s(d.gocdinhhuong);
    g.i(d.solebd);
    g.i(d.vekyhieu[7]);
    g.i(d.ghitencoc);
    g.i(d.tencocphai);
    g.i(d.tencoctrai);
    g.i(d.tencocsole);
    g.f(d.kctencoc1);
    g.f(d.kctencoc2);
    g.i(d.ghithongsodinh);
    g.i(d.thongsodinhtrai);
    g.i(d.thongsodinhphai);
    // The second distance is stored before the first here, while kctencoc1 and kctencoc2 above go
    // in number order.
    g.f(d.kcthongsodinh2);
    g.f(d.kcthongsodinh1); // 36
    for (int* p : {&d.vediemcaodo, &d.ghicaodo, &d.ghisothutu, &d.ghitendiem, &d.ghicaodotracngang, &d.vemathienhuu,
                   &d.vedongmuc, &d.veluoitamgiac, &d.vechantaluy, &d.vevaiduong, &d.khongghikm, &d.vekyhieu[4],
                   &d.vekyhieu[5], &d.vekyhieu[6]})
        g.i(*p); // 37
    g.f(d.toadoxgoc);
    g.f(d.toadoygoc);
    g.f(d.lytrinhbatdau);
    g.f(d.lytrinhketthuc);
    g.f(d.chieudaituyen); // 38
    g.one(d.sodiemtuyen); // 39
    g.i(d.tuyen_stt[1]);
    g.f(d.tuyen_chuadung[1]);
    g.f(d.tuyen_toadox[1]);
    g.f(d.tuyen_toadoy[1]);
    g.f(d.tuyen_giatri1[1]);
    g.f(d.tuyen_giatri2[1]);
    g.s(d.tuyen_ten[1]);
    g.one(d.sodiemcaodobd); // 40
    // Each entry of this list begins with a copy of the count, here 1. It is no field of the
    // record, so it goes straight to the archive.
    g.ar.writeInt32(1);
    g.f(d.cdbd_caodo[1]);
    g.s(d.cdbd_ten[1]);
    g.f(d.cdbd_x[1]);
    g.f(d.cdbd_y[1]);
    g.one(d.sochubd); // 41
    g.f(d.chubd_x[1]);
    g.f(d.chubd_y[1]);
    g.i(d.chubd_goc[1]);
    g.s(d.chubd_noidung[1]);
    g.i(d.chubd_cao[1]);
    g.i(d.chubd_dam[1]);
    g.b(d.chubd_nghieng[1]);
    g.b(d.chubd_gachchan[1]);
    g.b(d.chubd_gachngang[1]);
    g.one(d.soduongthangbd); // 42
    g.i(d.dtbd_net[1]);
    g.f(d.dtbd_x1[1]);
    g.f(d.dtbd_x2[1]);
    g.f(d.dtbd_y1[1]);
    g.f(d.dtbd_y2[1]);
    g.f(d.caodonhonhat);
    g.f(d.caodolonnhat);
    g.f(d.canhtamgiacmax);
    g.i(d.datinhluoitamgiac); // 43
    g.one(d.sotamgiac);       // 44
    // Corners are stored y, x, z. The numbers follow the file order, so tg_y1 receives a smaller
    // value than tg_x1 and a swap would show.
    g.f(d.tg_y1[1]);
    g.f(d.tg_x1[1]);
    g.f(d.tg_z1[1]);
    g.f(d.tg_y2[1]);
    g.f(d.tg_x2[1]);
    g.f(d.tg_z2[1]);
    g.f(d.tg_y3[1]);
    g.f(d.tg_x3[1]);
    g.f(d.tg_z3[1]);
    g.one(d.sodiemtamgiac); // 45
    g.f(d.diemtg_y[1]);
    g.f(d.diemtg_x[1]);
    g.f(d.diemtg_z[1]);

    const auto actual = luu(d);
    const auto& expected = g.ar.bytes();
    // Equal sizes are required first, so that the byte loop cannot run past the end of the
    // expected bytes.
    ASSERT_EQ(actual.size(), expected.size());
    // Stops at the first difference, because one missing or extra item shifts everything behind
    // it.
    for (size_t p = 0; p < actual.size(); ++p) ASSERT_EQ(actual[p], expected[p]) << "first difference at byte " << p;

    // And the same bytes read into a fresh record give the same record back.
    auto fresh = std::make_unique<ClumviraDoc>();
    // The bytes are passed by value, so the expected ones remain intact for the next comparison.
    doc(*fresh, expected);
    EXPECT_EQ(luu(*fresh), expected);
    // vekyhieu is stored out of order and in pieces, so its elements are also compared directly.
    EXPECT_EQ(fresh->vekyhieu, d.vekyhieu);
    EXPECT_EQ(fresh->chuatd, d.chuatd);
    EXPECT_EQ(fresh->daokhuon_caododay[1], d.daokhuon_caododay[1]);
}
