// The cross-section computation on the plug-in's station record: the
// station's entries in, the record's working area and the station's plan
// values out, messages as boxes; double precision with the plug-in's
// tolerances, agreeing with the desktop build.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "cdocdata.h"
#include "tracngang/khecong.h"
#include "tracngang/odientich.h"
#include "tracngang_mau.h"
#include "ui/prompt.h"

using lv::Str;
using lvtest::mau::dong;
using lvtest::mau::KetQua;
using lvtest::mau::lechVaRanh;
using lvtest::mau::MatCat;
using lvtest::mau::nenDao;
using lvtest::mau::vetVaCap;
namespace odt = lv::tracngang::odientich;

namespace {

// The reals the station record holds in single precision, rounded as the
// record rounds them, so that the engine run directly sees the same input.
MatCat quaFloat(MatCat m) {
    for (double* v : {&m.dayboviatrai, &m.dayboviaphai, &m.daokhuon_caododay, &m.cong_caodotdphai, &m.cong_caodotdtrai,
                      &m.cong_lechtim, &m.cong_dodoc, &m.cong_kcmieng, &m.cong_caotuongcanh, &m.cong_doctuongcanh,
                      &m.cong_rongdetd, &m.cong_rongdinhtd, &m.cong_caodetd, &m.cong_caodinhtd})
        *v = static_cast<float>(*v);
    return m;
}

// Writes a section into station i of the record.
void datTram(CDocData& d, int i, const MatCat& m) {
    const auto k = static_cast<size_t>(i);
    d.lytrinhkm[k] = m.lytrinhkm;
    d.lytrinhm[k] = m.lytrinhm;
    d.tunhien[k] = m.tunhien;
    d.mucsosanh[k] = m.mucsosanh;
    d.caodothietke[k] = m.caodothietke;
    d.lechtam[k] = m.lechtam;
    d.matduong[k] = m.matduong;
    d.bletrai[k] = m.bletrai;
    d.iletrai[k] = m.iletrai;
    d.blephai[k] = m.blephai;
    d.ilephai[k] = m.ilephai;
    d.dayboviatrai[k] = static_cast<float>(m.dayboviatrai);
    d.dayboviaphai[k] = static_cast<float>(m.dayboviaphai);
    d.mnentrai[k] = m.mnentrai;
    d.mnenphai[k] = m.mnenphai;
    d.bthemtrai[k] = m.bthemtrai;
    d.bthemphai[k] = m.bthemphai;
    d.ranhtrai[k] = m.ranhtrai;
    d.ranhphai[k] = m.ranhphai;
    d.ranhtrai_docphai[k] = m.ranhtrai_docphai;
    d.ranhtrai_doctrai[k] = m.ranhtrai_doctrai;
    d.ranhtrai_caododay[k] = m.ranhtrai_caododay;
    d.ranhtrai_rongday[k] = m.ranhtrai_rongday;
    d.ranhphai_doctrai[k] = m.ranhphai_doctrai;
    d.ranhphai_docphai[k] = m.ranhphai_docphai;
    d.ranhphai_caododay[k] = m.ranhphai_caododay;
    d.ranhphai_rongday[k] = m.ranhphai_rongday;
    d.vethuuco_day[k] = m.vethuuco_day;
    d.vethuuco_themtrai[k] = m.vethuuco_themtrai;
    d.vethuuco_themphai[k] = m.vethuuco_themphai;
    d.danhcap_doc[k] = m.danhcap_doc;
    d.danhcap_rong[k] = m.danhcap_rong;
    d.vlmatduonghh[k] = m.vlmatduonghh;
    d.vlmorong[k] = m.vlmorong;
    d.giacole_daytrai[k] = m.giacole_daytrai;
    d.giacole_dayphai[k] = m.giacole_dayphai;
    d.giacole_rongtrai[k] = m.giacole_rongtrai;
    d.giacole_rongphai[k] = m.giacole_rongphai;
    d.daokhuon[k] = m.daokhuon;
    d.daokhuon_hstrai[k] = m.daokhuon_hstrai;
    d.daokhuon_hsphai[k] = m.daokhuon_hsphai;
    d.daokhuon_rongtrai[k] = m.daokhuon_rongtrai;
    d.daokhuon_rongphai[k] = m.daokhuon_rongphai;
    d.daokhuon_caododay[k] = static_cast<float>(m.daokhuon_caododay);
    d.congngang[k] = m.congngang;
    d.cong_caodotdphai[k] = static_cast<float>(m.cong_caodotdphai);
    d.cong_caodotdtrai[k] = static_cast<float>(m.cong_caodotdtrai);
    d.cong_lechtim[k] = static_cast<float>(m.cong_lechtim);
    d.cong_dodoc[k] = static_cast<float>(m.cong_dodoc);
    d.cong_kcmieng[k] = static_cast<float>(m.cong_kcmieng);
    d.cong_sodot[k] = m.cong_sodot;
    d.cong_caotuongcanh[k] = static_cast<float>(m.cong_caotuongcanh);
    d.cong_doctuongcanh[k] = static_cast<float>(m.cong_doctuongcanh);
    d.cong_rongdetd[k] = static_cast<float>(m.cong_rongdetd);
    d.cong_rongdinhtd[k] = static_cast<float>(m.cong_rongdinhtd);
    d.cong_caodetd[k] = static_cast<float>(m.cong_caodetd);
    d.cong_caodinhtd[k] = static_cast<float>(m.cong_caodinhtd);
    d.chantaluytraigannhat = m.chantaluytraigannhat;
    d.chantaluyphaigannhat = m.chantaluyphaigannhat;
}

// Left and right differ in every value, so that a value bound to the wrong
// side shows: unequal shoulders, slopes, berms and ditches, fill on the left
// (its slope meets the ground twice and the farthest point is taken) and cut
// on the right.
MatCat batDoiXung() {
    MatCat m;
    m.tunhien = dong({"-25.000 7.500", "-12.000 4.000", "-8.000 8.000", "-6.000 8.600", "0.000 9.000", "6.000 10.400",
                      "25.000 11.500"});
    m.matduong = dong({"-3.000 \t2.000*", "4.000 \t3.000*"});
    m.caodothietke = "9.8";
    m.mucsosanh = "5";
    m.bletrai = "0.5";
    m.iletrai = "4";
    m.blephai = "1.25";
    m.ilephai = "8";
    m.mnentrai = "1.5";
    m.mnenphai = "0.75";
    m.bthemtrai = "1";
    m.bthemphai = "0.5";
    m.ranhphai = 1;
    m.ranhphai_doctrai = "1";
    m.ranhphai_docphai = "1.5";
    m.ranhphai_caododay = "9";
    m.ranhphai_rongday = "0.6";
    m.chantaluytraigannhat = 0;
    m.giacole_rongtrai = "0.75";
    m.giacole_daytrai = dong({"0.150", "0.100"});
    m.dayboviaphai = 0.25;
    return m;
}

// Box excavation under a fill, and a transverse culvert.
MatCat khuonVaCong() {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.daokhuon = 1;
    m.daokhuon_hstrai = "1";
    m.daokhuon_hsphai = "2";
    m.daokhuon_rongtrai = "4";
    m.daokhuon_rongphai = "5";
    m.daokhuon_caododay = 7.5;
    m.congngang = 1;
    m.cong_kcmieng = 2;
    m.cong_dodoc = 2;
    m.cong_sodot = 4;
    m.cong_lechtim = 1;
    m.cong_caodotdtrai = 9;
    m.cong_caodotdphai = 8.5;
    return m;
}

// Lists 1..n of two records are the same point for point.
template <class A>
void giongDuong(const char* ten, int n, int nRef, const A& x, const A& y, const A& xRef, const A& yRef) {
    ASSERT_EQ(n, nRef) << ten;
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
        EXPECT_EQ(x[i], xRef[i]) << ten << " " << i;
        EXPECT_EQ(y[i], yRef[i]) << ten << " " << i;
    }
}

struct Mau {
    const char* ten;
    MatCat m;
};

std::vector<Mau> cacMau() {
    return {{"nenDap", lvtest::mau::nenDapDoiXung()},
            {"nenDao", nenDao()},
            {"vetVaCap", vetVaCap()},
            {"lechVaRanh", lechVaRanh()},
            {"batDoiXung", batDoiXung()},
            {"khuonVaCong", khuonVaCong()}};
}

class TinhToanTram : public ::testing::Test {
protected:
    std::unique_ptr<CDocData> d = std::make_unique<CDocData>();
    lv::ui::HeadlessBackend hb;
    lv::ui::BackendScope scope{hb};
};

// Every section computed on a station gives exactly what the double build of
// the engine gives from the same texts and values: nothing is lost or
// misbound on the way in or out.
TEST_F(TinhToanTram, GiongHetMayTinhBanDoi) {
    d->sotracngang = CDocData::kSoTracNgangToiDa;
    int tram = 1;
    for (const Mau& c : cacMau()) {
        SCOPED_TRACE(c.ten);
        const MatCat m = quaFloat(c.m);
        KetQua<double, lv::tracngang::BanPlugIn> ref;
        ref.tinh(m);
        datTram(*d, tram, m);
        hb.clear();
        d->tinhtoantracngang(tram);
        const auto& kq = d->ketquatracngang;
        EXPECT_EQ(hb.messages(), ref.thongbao);
        EXPECT_EQ(kq.caodotunhientim, ref.kq.caodotunhientim);
        EXPECT_EQ(kq.sodiemtn, ref.kq.sodiemtn);
        EXPECT_EQ(kq.sodiemnen, ref.kq.sodiemnen);
        const auto& r = ref.kq;
        // The settings as read: 28 reals, compared bit for bit.
        static_assert(sizeof(kq.thongsotinh) == 28 * sizeof(double));
        EXPECT_EQ(std::memcmp(&kq.thongsotinh, &r.thongsotinh, sizeof(kq.thongsotinh)), 0);
        giongDuong("tn", kq.sodiemtn, r.sodiemtn, kq.tn_x, kq.tn_y, r.tn_x, r.tn_y);
        giongDuong("nen", kq.sodiemnen, r.sodiemnen, kq.nen_x, kq.nen_y, r.nen_x, r.nen_y);
        giongDuong("tk", kq.sodiemtk, r.sodiemtk, kq.tk_x, kq.tk_y, r.tk_x, r.tk_y);
        giongDuong("tktrai", kq.sodiemtktrai, r.sodiemtktrai, kq.tktrai_x, kq.tktrai_y, r.tktrai_x, r.tktrai_y);
        giongDuong("tkphai", kq.sodiemtkphai, r.sodiemtkphai, kq.tkphai_x, kq.tkphai_y, r.tkphai_x, r.tkphai_y);
        giongDuong("nenvet", kq.sodiemnenvet, r.sodiemnenvet, kq.nenvet_x, kq.nenvet_y, r.nenvet_x, r.nenvet_y);
        giongDuong("boviatrai", kq.sodiemboviatrai, r.sodiemboviatrai, kq.boviatrai_x, kq.boviatrai_y, r.boviatrai_x,
                   r.boviatrai_y);
        giongDuong("boviaphai", kq.sodiemboviaphai, r.sodiemboviaphai, kq.boviaphai_x, kq.boviaphai_y, r.boviaphai_x,
                   r.boviaphai_y);
        giongDuong("gctrai", kq.sodiemgctrai, r.sodiemgctrai, kq.gctrai_xtren, kq.gctrai_ytren, r.gctrai_xtren,
                   r.gctrai_ytren);
        giongDuong("gcphai", kq.sodiemgcphai, r.sodiemgcphai, kq.gcphai_xduoi, kq.gcphai_yduoi, r.gcphai_xduoi,
                   r.gcphai_yduoi);
        EXPECT_EQ(kq.trangthaidaokhuon, ref.kq.trangthaidaokhuon);
        EXPECT_EQ(kq.sodiemranh, ref.kq.sodiemranh);
        EXPECT_EQ(kq.sodiemnenvet, ref.kq.sodiemnenvet);
        EXPECT_EQ(kq.dientich, ref.kq.dientich);
        EXPECT_EQ(kq.dientichlop, ref.kq.dientichlop);
        EXPECT_EQ(kq.tongdientichdao, ref.kq.tongdientichdao);
        EXPECT_EQ(kq.tongdientichdap, ref.kq.tongdientichdap);
        EXPECT_EQ(kq.caodovai, ref.kq.caodovai);
        EXPECT_EQ(kq.caodochantaluy, ref.kq.caodochantaluy);
        EXPECT_EQ(kq.vitrilechtam, ref.kq.vitrilechtam);
        EXPECT_EQ(kq.vitrikc, ref.kq.vitrikc);
        if (m.congngang) {
            for (std::size_t i = 0; i <= lv::tracngang::cong::kDinhKhayPhai; ++i)
                EXPECT_EQ(kq.vitrighichu[i], ref.kq.vitrighichu[i]) << i;
        }
        const auto k = static_cast<size_t>(tram);
        EXPECT_EQ(d->cohienhuu[k], ref.gt.cohienhuu);
        EXPECT_EQ(d->hienhuutrai[k], static_cast<float>(ref.gt.hienhuutrai));
        EXPECT_EQ(d->hienhuuphai[k], static_cast<float>(ref.gt.hienhuuphai));
        EXPECT_EQ(d->covaitrai[k], ref.gt.covaitrai);
        EXPECT_EQ(d->vaitrai[k], static_cast<float>(ref.gt.vaitrai));
        EXPECT_EQ(d->covaiphai[k], ref.gt.covaiphai);
        EXPECT_EQ(d->vaiphai[k], static_cast<float>(ref.gt.vaiphai));
        EXPECT_EQ(d->cochantaluytrai[k], ref.gt.cochantaluytrai);
        EXPECT_EQ(d->chantaluytrai[k], static_cast<float>(ref.gt.chantaluytrai));
        EXPECT_EQ(d->cochantaluyphai[k], ref.gt.cochantaluyphai);
        EXPECT_EQ(d->chantaluyphai[k], static_cast<float>(ref.gt.chantaluyphai));
        tram += 148; // 1, 149, ... 741: stations across the whole record
    }
}

// The same sections in the desktop's single-precision build give the same
// areas within the tolerances by which the builds differ.
TEST_F(TinhToanTram, GiongBanDesktop) {
    d->sotracngang = 3;
    for (const Mau& c : cacMau()) {
        SCOPED_TRACE(c.ten);
        KetQua<float> desk;
        desk.tinh(c.m);
        datTram(*d, 3, c.m);
        hb.clear();
        d->tinhtoantracngang(3);
        const auto& kq = d->ketquatracngang;
        EXPECT_EQ(hb.messages(), desk.thongbao);
        EXPECT_EQ(kq.sodiemtk, desk.kq.sodiemtk);
        EXPECT_NEAR(kq.caodotunhientim, desk.kq.caodotunhientim, 1e-4);
        for (int i = 0; i < 25; ++i) EXPECT_NEAR(kq.dientich[i], desk.kq.dientich[i], 0.01) << i;
        EXPECT_NEAR(kq.tongdientichdao, desk.kq.tongdientichdao, 0.01);
        EXPECT_NEAR(kq.tongdientichdap, desk.kq.tongdientichdap, 0.01);
        for (int a = 0; a < 4; ++a)
            for (int l = 1; l <= 10; ++l) EXPECT_NEAR(kq.dientichlop[a][l], desk.kq.dientichlop[a][l], 1e-3);
        EXPECT_NEAR(kq.caodovai[0], desk.kq.caodovai[0], 1e-4);
        EXPECT_NEAR(kq.caodovai[1], desk.kq.caodovai[1], 1e-4);
        EXPECT_EQ(d->covaitrai[3], desk.gt.covaitrai);
        EXPECT_EQ(d->cochantaluyphai[3], desk.gt.cochantaluyphai);
        EXPECT_NEAR(d->chantaluytrai[3], desk.gt.chantaluytrai, 1e-4);
        EXPECT_NEAR(d->chantaluyphai[3], desk.gt.chantaluyphai, 1e-4);
    }
}

// Worked by hand: cut 2 m deep under a 7 m pavement with 1:1 slopes is two
// 2 x 2 triangles and the 7 x 2 box between them (plus the 0.0005 m steps at
// the two pavement marks).
TEST_F(TinhToanTram, NenDaoTinhTay) {
    d->sotracngang = 1;
    datTram(*d, 1, nenDao());
    d->tinhtoantracngang(1);
    const auto& kq = d->ketquatracngang;
    EXPECT_NEAR(kq.tk_x[1], -5.5, 1e-9);
    EXPECT_NEAR(kq.dientich[odt::kDaoTaLuy], 4, 1e-6);
    EXPECT_NEAR(kq.dientich[odt::kDaoMatCu], 14 + 2 * 0.0005 * 2, 1e-6);
    EXPECT_NEAR(kq.tongdientichdao, 18.002, 1e-6);
    EXPECT_EQ(kq.tongdientichdap, 0);
    EXPECT_TRUE(hb.messages().empty());
}

// The plug-in build's own tolerances are in force: on ground that crosses a
// level pavement within 0.001 m the plug-in takes each strip whole, where the
// desktop comparison splits it at the crossing.
TEST_F(TinhToanTram, DungSaiCuaPlugIn) {
    MatCat m;
    m.tunhien = dong({"-20.000 10.0004", "0.000 10.000", "20.000 9.9996"});
    m.matduong = dong({"-3.500 \t0.000*", "3.500 \t0.000*"});
    m.caodothietke = "10";
    m.mnentrai = m.mnenphai = "1";
    KetQua<double, lv::tracngang::BanPlugIn> plugin;
    KetQua<double, lv::tracngang::BanChuongTrinh> desktop;
    plugin.tinh(m);
    desktop.tinh(m);
    ASSERT_NE(plugin.kq.dientich, desktop.kq.dientich);
    d->sotracngang = 1;
    datTram(*d, 1, m);
    d->tinhtoantracngang(1);
    EXPECT_EQ(d->ketquatracngang.dientich, plugin.kq.dientich);
}

// Natural rows (-5, 10.0), (0, 11.0), (1, 12.3), (6, 13.0) with the design
// centre 1 m right: offsets shifted by -1, the level read under the design
// centre, no message.
TEST_F(TinhToanTram, LechTamDocCaoDoTaiTimThietKe) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-5.000 10.000", "0.000 11.000", "1.000 12.300", "6.000 13.000"});
    m.lechtam = "1";
    d->sotracngang = 1;
    datTram(*d, 1, m);
    d->tinhtoantracngang(1);
    const auto& kq = d->ketquatracngang;
    ASSERT_EQ(kq.sodiemtn, 4);
    const double x[] = {-6, -1, 0, 5};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(kq.tn_x[static_cast<size_t>(i) + 1], x[i]);
    EXPECT_DOUBLE_EQ(kq.caodotunhientim, 12.3);
    EXPECT_TRUE(hb.messages().empty());
}

// Defects of the data are shown in message boxes, in order, and the
// computation goes on with the stated values.
TEST_F(TinhToanTram, ThongBaoQuaHopThoai) {
    d->sotracngang = 2;
    MatCat khongTim = lvtest::mau::nenDapDoiXung();
    khongTim.tunhien = dong({"-20.000 8.000", "20.000 8.000"});
    datTram(*d, 1, khongTim);
    d->tinhtoantracngang(1);
    ASSERT_EQ(hb.messages().size(), 1u);
    EXPECT_EQ(hb.messages()[0], Str("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI"));
    EXPECT_EQ(d->ketquatracngang.caodotunhientim, 1000);
    // The rest of the section is still computed.
    EXPECT_GT(d->ketquatracngang.sodiemtk, 0);

    hb.clear();
    MatCat ngoai = lvtest::mau::nenDapDoiXung();
    ngoai.lytrinhkm = "2";
    ngoai.lytrinhm = "350.00";
    ngoai.tunhien = dong({"-5.000 8.000", "0.000 8.000", "2.000 8.000"});
    ngoai.lechtam = "2.5";
    datTram(*d, 2, ngoai);
    d->tinhtoantracngang(2);
    ASSERT_EQ(hb.messages().size(), 2u);
    EXPECT_EQ(hb.messages()[0], Str("THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\n"
                                    "Xem dữ liệu \nCó thể kiểm tra và phục hồi dữ liệu cũ !"));
    EXPECT_EQ(hb.messages()[1], Str("Trắc ngang tại Km2+350.00  không thể tính được cao độ tự nhiên tại tim "
                                    "đường. Cần xem lại"));
    EXPECT_EQ(d->ketquatracngang.caodotunhientim, 1000);

    hb.clear();
    MatCat lop = lvtest::mau::nenDapDoiXung();
    lop.vlmatduonghh = dong({"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"});
    datTram(*d, 1, lop);
    d->tinhtoantracngang(1);
    ASSERT_EQ(hb.messages().size(), 1u);
    EXPECT_EQ(hb.messages()[0], Str("Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu mặt đường, mặt "
                                    "cắt này nhiều hơn 10 lớp."));
    EXPECT_EQ(d->ketquatracngang.solopvlhh, 10);
    for (const auto& e : hb.events()) EXPECT_EQ(e.message.buttons, lv::ui::Buttons::Ok);
}

// Only entry i of the eleven plan arrays is written, and every one of them is
// reset first: a section whose edges are not found leaves zeros, not what the
// station held before.
TEST_F(TinhToanTram, GiaTriTuyenChiOTramNay) {
    d->sotracngang = 3;
    for (int i = 1; i <= 3; ++i) datTram(*d, i, lvtest::mau::nenDapDoiXung());
    d->tinhtoantracngang(1);
    d->tinhtoantracngang(2);
    d->tinhtoantracngang(3);
    ASSERT_EQ(d->covaitrai[2], 1);
    ASSERT_EQ(d->cochantaluyphai[2], 1);
    d->cohienhuu[2] = 1;
    d->hienhuutrai[2] = -9;
    d->hienhuuphai[2] = 9;

    // No pavement, no shoulders, slopes that meet no ground.
    MatCat trong;
    trong.tunhien = dong({"-1.000 8.000", "0.000 8.000", "1.000 8.000"});
    trong.caodothietke = "10";
    datTram(*d, 2, trong);
    d->tinhtoantracngang(2);
    EXPECT_EQ(d->cohienhuu[2], 0);
    EXPECT_EQ(d->hienhuutrai[2], 0);
    EXPECT_EQ(d->hienhuuphai[2], 0);
    EXPECT_EQ(d->covaitrai[2], 0);
    EXPECT_EQ(d->vaitrai[2], 0);
    EXPECT_EQ(d->covaiphai[2], 0);
    EXPECT_EQ(d->vaiphai[2], 0);
    EXPECT_EQ(d->cochantaluytrai[2], 0);
    EXPECT_EQ(d->chantaluytrai[2], 0);
    EXPECT_EQ(d->cochantaluyphai[2], 0);
    EXPECT_EQ(d->chantaluyphai[2], 0);
    for (size_t i : {1u, 3u}) {
        EXPECT_EQ(d->covaitrai[i], 1) << i;
        EXPECT_NEAR(d->vaitrai[i], -4.5, 1e-6) << i;
        EXPECT_EQ(d->cochantaluyphai[i], 1) << i;
        EXPECT_NEAR(d->chantaluyphai[i], 7.305, 1e-5) << i;
    }
}

// Plan values are measured from the surveyed centre line: the design
// centre's offset is added back.
TEST_F(TinhToanTram, GiaTriTuyenTuTimKhaoSat) {
    MatCat m = lvtest::mau::nenDapDoiXung();
    m.tunhien = dong({"-20.000 8.000", "-3.000 8.000*", "0.000 8.000", "3.000 8.000*", "20.000 8.000"});
    m.lechtam = "0.5";
    d->sotracngang = 1;
    datTram(*d, 1, m);
    d->tinhtoantracngang(1);
    EXPECT_EQ(d->covaitrai[1], 1);
    EXPECT_NEAR(d->vaitrai[1], -4.5 + 0.5, 1e-6);
    EXPECT_NEAR(d->vaiphai[1], 4.5 + 0.5, 1e-6);
    EXPECT_EQ(d->cochantaluyphai[1], 1);
    EXPECT_NEAR(d->chantaluyphai[1], 7.305 + 0.5, 1e-5);
    EXPECT_EQ(d->cohienhuu[1], 1);
    EXPECT_FLOAT_EQ(d->hienhuutrai[1], -3);
    EXPECT_FLOAT_EQ(d->hienhuuphai[1], 3);
}

// The first and the last station of a full record both compute; an index
// outside 1..749 touches nothing, not even the template entry 0.
TEST_F(TinhToanTram, ChiSoTram) {
    d->sotracngang = CDocData::kSoTracNgangToiDa;
    KetQua<double, lv::tracngang::BanPlugIn> ref;
    ref.tinh(lvtest::mau::nenDapDoiXung());
    ASSERT_GT(ref.kq.tongdientichdap, 0);
    for (int i : {1, CDocData::kSoTracNgangToiDa}) {
        SCOPED_TRACE(i);
        datTram(*d, i, lvtest::mau::nenDapDoiXung());
        d->ketquatracngang.sodiemtk = -1;
        d->tinhtoantracngang(i);
        EXPECT_EQ(d->ketquatracngang.sodiemtk, 7);
        EXPECT_EQ(d->ketquatracngang.tongdientichdap, ref.kq.tongdientichdap);
        EXPECT_EQ(d->covaitrai[static_cast<size_t>(i)], 1);
    }
    datTram(*d, 0, lvtest::mau::nenDapDoiXung());
    d->covaitrai[0] = 5;
    d->ketquatracngang.sodiemtk = -1;
    hb.clear();
    for (int i : {0, -1, CDocData::kSoTracNgangToiDa + 1, 100000, -100000}) {
        d->tinhtoantracngang(i);
        EXPECT_EQ(d->ketquatracngang.sodiemtk, -1) << i;
    }
    EXPECT_EQ(d->covaitrai[0], 5);
    EXPECT_TRUE(hb.events().empty());
}

} // namespace
