/*
 * Gives a route record its starting state and copies manhole entries within it. Both constructors
 * run datMacDinh, which sets the counts to zero, fills the parallel lists and stores the default
 * drawing settings; the copy constructor then switches one 3D view on. The plain numbers and
 * arrays have no initialisers in the class, so a member added there needs a line in datMacDinh as
 * well. The optional frames and the shared pointer start empty by themselves.
 */
#include "cdata.h"

#include "tracdoc/dongbang.h"

namespace {

// Fills from entry 1 on and leaves entry 0 alone, for lists whose entry 0 carries no data.
template <class A, class T>
void datTu1(A& a, const T& v) {
    for (std::size_t i = 1; i < a.size(); ++i) a[i] = v;
}

// Every default of the record. Values the record leaves without a default
// (entry 0 of the lists indexed from 1, the working lists, the plan's computed
// points) are zeroed so that nothing is ever indeterminate.
void datMacDinh(CData& d) {
    d.tenlayer.fill(lv::Str());

    d.maxghichu = 5000;
    d.rongghichu = 90;
    d.vevlmorong = 1;
    d.tendongbang[0] = lv::Str();
    d.caodongbang[0] = 0;
    constexpr auto bang = lumvira::tracdoc::dongBangMacDinh(lumvira::tracdoc::KieuDongBang::trinhCam());
    for (int i = 1; i <= lumvira::tracdoc::kSoDongBangMacDinh; ++i) {
        // The default table counts from 0 and the band rows from 1, so bang[0] becomes row 1.
        d.tendongbang[i] = lv::Str(bang[static_cast<std::size_t>(i - 1)].ten);
        d.caodongbang[i] = bang[static_cast<std::size_t>(i - 1)].cao;
    }
    d.tylextd = 1000.0f;
    d.tyleytd = 100.0f;
    // Chainage drawn at the sheet's left origin. At scale 1000, chainage 0 therefore falls 10
    // units to the right of diembatdauvetd_x.
    d.gocxtd = -10.0f;
    d.gocytd = -200.0f;
    d.lytrinhtuongdoi = 1;
    d.soletd = 2;
    d.vehieucd = 1;
    d.kchieucdtktn = 7;
    d.caothuocdong = 10;
    d.vevlgiacole = 1;
    d.veranhtrai = 1;
    d.veranhphai = 1;
    d.tnvetaitim = 0;
    d.vecongdoc = 1;
    d.caochutracdoc = 1.75f;
    d.diembatdauvetd_x = 0.0f;
    d.diembatdauvetd_y = 0.0f;

    d.sodiemtntd = 0;
    d.lytrinhtntd.fill(0.0f);
    d.caodotntd.fill(0.0f);
    d.tencoctntd.fill(lv::Str());

    d.sodinhtk = 0;
    d.lytrinhtk.fill(0.0f);
    d.caodotk.fill(0.0f);
    d.bankinhdcdung.fill(0.0f);
    d.tiepcudcdung.fill(0.0f);

    d.somucsosanh = 0;
    d.lytrinhmss.fill(0.0f);
    d.caodomss.fill(0.0f);

    d.soduongcongnam = 0;
    // Reaches entry 0 too, where the plan keeps the route's start chainage, so that also reads 1
    // until it is set.
    d.dc_lytrinhphangiac.fill(1.0f);
    d.dc_bankinh.fill(0.0f);
    d.dc_lchuyentiep.fill(0.0f);
    d.dc_goc.fill(lv::Str());
    d.dc_ten.fill(lv::Str());
    d.dc_thutu.fill(0);
    d.dc_lnoisieucao.fill(0.0f);
    d.dc_morong.fill(lv::Str());
    d.dc_sieucao.fill(lv::Str());
    d.dc_matduong.fill(lv::Str());
    d.dc_rephai.fill(0);
    d.dc_retrai.fill(1);
    d.dc_cuontron.fill(1);
    d.dc_cochuyentiep.fill(1);
    d.dc_lytrinhnoidau.fill(0.0f);
    d.dc_lytrinhtiepdau.fill(0.0f);
    d.dc_lytrinhnoicuoi.fill(0.0f);
    d.dc_lytrinhtiepcuoi.fill(0.0f);
    d.dc_t.fill(0.0f);
    d.dc_p.fill(0.0f);
    d.dc_kt2.fill(0.0f);
    d.dc_apvaotracngang.fill(1);
    d.dc_morongcahaiben.fill(1);
    d.dc_morongbung.fill(1);
    d.dc_moronglung.fill(1);

    d.soranhtraitd = 0;
    d.lytrinhranhtrai.fill(0.0f);
    d.caodoranhtrai.fill(0.0f);
    // Two steps on purpose: the whole list is zeroed, then entries 1 to 149 get 1, which leaves
    // entry 0 at 0. The right ditch and the two manhole flags follow the same pattern.
    d.kieuranhtrai.fill(0);
    datTu1(d.kieuranhtrai, 1);
    d.soranhphaitd = 0;
    d.lytrinhranhphai.fill(0.0f);
    d.caodoranhphai.fill(0.0f);
    d.kieuranhphai.fill(0);
    datTu1(d.kieuranhphai, 1);

    d.sohoga = 0;
    d.tenhoga.fill(lv::Str());
    d.hoga_so1.fill(0.0f);
    d.hoga_so2.fill(0.0f);
    d.hoga_so3.fill(0.0f);
    d.hoga_so4.fill(0.0f);
    d.hoga_so5.fill(0.0f);
    d.hoga_so6.fill(0.0f);
    d.hoga_chuoi.fill(lv::Str());
    d.hoga_so7.fill(0.0f);
    d.hoga_co1.fill(0);
    datTu1(d.hoga_co1, 1);
    d.hoga_co2.fill(0);
    datTu1(d.hoga_co2, 1);

    d.sodanhsachgop = 0;
    d.danhsachgop_x.fill(0.0);
    d.danhsachgop_y.fill(0.0f);
    d.sococtd = 0;
    d.lytrinhcoctd.fill(0.0);
    d.caodotntaicoc.fill(0.0f);
    d.tencoctd.fill(lv::Str());
    // Stations 1 to 750 start with a single space as their name, while entry 0 keeps the default
    // string.
    datTu1(d.tencoctd, lv::Str(" "));

    d.tylebandodiahinh = 1000;
    d.solebandodiahinh = 2;
    d.khoangcachcoc = 20.0f;
    d.chuoidutru1 = lv::Str("0+000");
    d.chuoidutru2 = lv::Str("0+000");
    d.camcocduongcong = 1;
    d.tencocphaidh = 1;
    d.tencoctraidh = 0;
    d.tencocsoledh = 1;
    d.caochughichudh = 1.25;
    d.caochutencocdh = 1.75;
    d.kctencocdh1 = 6.0;
    d.kctencocdh2 = 40.0;
    d.khongghikmdh = 1;
    d.kyhieucocdh = lv::Str("C");
    d.thutucocdaudh = 1;
    d.thongsodinhtraidh = 0;
    d.thongsodinhphaidh = 1;
    d.kcthongsodinhdh1 = 10.0;
    d.kcthongsodinhdh2 = 50.0;
    d.layquaphai = 20.0;
    d.layquatrai = 20.0;
    d.chenthemcoc = 1;
    d.laygiaotamgiac = 1;
    d.khoangcachchen = 5.0;
    d.caochucaododh = 1.0;
    d.khoangdongmuc = 50;
    d.canhtamgiacmax = 100.0f;

    d.tylebinhdo = 1000.0f;
    d.caochughichubd = 1.25f;
    d.caochutencocbd = 1.75f;
    d.caochucaodobd = 1.0f;
    d.gocdinhhuong = lv::Str("00d00'00.00\"");
    d.solebd = 2;
    d.toadoxgoc = 0.0;
    d.toadoygoc = 0.0;
    d.ghicaodotracngang = 1;
    d.vemathienhuu = 1;
    d.vedongmuc = 1;
    d.veluoitamgiac = 1;
    d.vechantaluy = 1;
    d.vevaiduong = 1;
    // In the plan settings 0 marks the chosen option, so station names start on the right; by the
    // same rule thongsodinhphai = 0 puts the apex data on the right.
    d.tencocphai = 0;
    d.tencoctrai = 1;
    d.tencocsole = 1;
    d.kctencoc1 = 40.0f;
    d.kctencoc2 = 10.0f;
    d.khongghikm = 1;
    d.thongsodinhtrai = 1;
    d.thongsodinhphai = 0;
    d.kcthongsodinh2 = 10.0f;
    d.kcthongsodinh1 = 50.0f;
    d.ve3dhientrang = 0;
    d.ve3dthietke = 0;
    d.toadodinh_x.fill(0.0);
    d.toadodinh_y.fill(0.0);
    d.lytrinhbatdau = 0.0f;
    d.lytrinhketthuc = 0.0f;
}

} // namespace

CData::CData() { datMacDinh(*this); }

// Since the source is ignored, passing or returning a CData by copy would yield an empty route
// with default settings. Hand the record on by reference, and do not use this to duplicate a
// route.
CData::CData(const CData&) {
    datMacDinh(*this);
    // Must follow datMacDinh, which has just set both switches to 0.
    ve3dhientrang = 1;
    ve3dthietke = 0;
}

// Both numbers must lie within 0 to 99, as the casts and array accesses do no checking. The source
// entry stays in place and sohoga is not changed, so the caller keeps the count. To close a gap at
// 3, copy upwards in order, 4 over 3 and then 5 over 4; the other order would overwrite entries
// before they are moved. A new manhole array needs its own line here.
void CData::chepHoGa(int den, int tu) {
    const auto a = static_cast<size_t>(den), b = static_cast<size_t>(tu);
    tenhoga[a] = tenhoga[b];
    hoga_so1[a] = hoga_so1[b];
    hoga_so2[a] = hoga_so2[b];
    hoga_so3[a] = hoga_so3[b];
    hoga_so4[a] = hoga_so4[b];
    hoga_so5[a] = hoga_so5[b];
    hoga_so6[a] = hoga_so6[b];
    hoga_chuoi[a] = hoga_chuoi[b];
    hoga_so7[a] = hoga_so7[b];
    hoga_co1[a] = hoga_co1[b];
    hoga_co2[a] = hoga_co2[b];
}
