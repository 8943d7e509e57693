#include "cdocdata.h"

namespace {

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

    const lv::Str rong;
    d.tenmatcat.fill(rong);
    d.lytrinhkm.fill(rong);
    d.lytrinhm.fill(rong);
    d.daucau.fill(0);
    d.mucsosanh.fill(rong);
    d.tunhien.fill(rong);
    d.caodothietke.fill(rong);
    d.lechtam.fill(rong);
    d.matduong.fill(rong);
    d.bletrai.fill(rong);
    d.iletrai.fill(rong);
    d.blephai.fill(rong);
    d.ilephai.fill(rong);
    d.mnentrai.fill(rong);
    d.mnenphai.fill(rong);
    d.bthemphai.fill(rong);
    d.bthemtrai.fill(rong);
    d.ranhtrai.fill(0);
    d.ranhphai.fill(0);
    d.ranhtrai_docphai.fill(lv::Str("1.50"));
    d.ranhtrai_doctrai.fill(lv::Str("1.00"));
    d.ranhtrai_caododay.fill(rong);
    d.ranhtrai_rongday.fill(lv::Str("0.60"));
    d.ranhphai_doctrai.fill(lv::Str("1.00"));
    d.ranhphai_docphai.fill(lv::Str("1.50"));
    d.ranhphai_caododay.fill(rong);
    d.ranhphai_rongday.fill(lv::Str("0.60"));
    d.chuadung27.fill(0.0f);
    d.chuadung28.fill(0.0f);
    d.chuadung29.fill(0.0f);
    d.vethuuco_day.fill(lv::Str("0.2"));
    d.vethuuco_themtrai.fill(lv::Str("0.2"));
    d.vethuuco_themphai.fill(lv::Str("0.2"));
    d.danhcap_doc.fill(lv::Str("12"));
    d.danhcap_rong.fill(lv::Str("0.75"));
    d.vlmorong.fill(lv::Str("0.070\r\n0.200\r\n0.300\r\n"));
    d.vlmatduonghh.fill(lv::Str("0.070\r\n0.200\r\n"));
    d.daokhuon.fill(0);
    d.daokhuon_hstrai.fill(rong);
    d.daokhuon_hsphai.fill(rong);
    d.daokhuon_rongtrai.fill(rong);
    d.daokhuon_rongphai.fill(rong);
    d.daokhuon_caododay.fill(0.0f);
    d.giacole_dayphai.fill(rong);
    d.giacole_daytrai.fill(rong);
    d.giacole_rongphai.fill(rong);
    d.giacole_rongtrai.fill(rong);
    d.thuocdcnam.fill(0);
    d.dcrephai.fill(0);
    d.dcretrai.fill(0);
    d.bankinhr.fill(0.0f);
    d.idocphai.fill(rong);
    d.idoctrai.fill(rong);
    d.morongw.fill(rong);
    d.gocchuyenhuong.fill(rong);
    d.lnoisieucao.fill(0.0f);
    d.lchuyentiep.fill(0.0f);
    d.sieucao.fill(rong);
    d.cohienhuu.fill(0);
    d.hienhuutrai.fill(0.0f);
    d.hienhuuphai.fill(0.0f);
    d.cochantaluytrai.fill(0);
    d.chantaluytrai.fill(0.0f);
    d.cochantaluyphai.fill(0);
    d.chantaluyphai.fill(0.0f);
    d.covaitrai.fill(0);
    d.vaitrai.fill(0.0f);
    d.covaiphai.fill(0);
    d.vaiphai.fill(0.0f);
    d.congngang.fill(0);
    d.cong_caodotdphai.fill(0.0f);
    d.cong_caodotdtrai.fill(0.0f);
    d.cong_lechtim.fill(0.0f);
    d.cong_dodoc.fill(0.0f);
    d.cong_kcmieng.fill(0.0f);
    d.cong_sodot.fill(0);
    d.cong_caotuongcanh.fill(0.3f);
    d.cong_doctuongcanh.fill(1.5f);
    d.cong_rongdetd.fill(0.5f);
    d.cong_rongdinhtd.fill(0.25f);
    d.cong_caodetd.fill(0.7f);
    d.cong_caodinhtd.fill(0.3f);
    d.cong_daylot.fill(0.1f);
    d.cong_dayde.fill(0.25f);
    d.cong_daythanh.fill(0.1f);
    d.cong_duongkinh.fill(1.0f);
    d.dayboviatrai.fill(0.0f);
    d.dayboviaphai.fill(0.0f);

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
    tuyenhientai = 0;
    tdaokhuon = lv::Str();
}

CDocData::CDocData(const CDocData&) {
    datMacDinh(*this);
    tuyenhientai = 1;
    tdaokhuon = lv::Str("S ñaøo khuoân");
}
