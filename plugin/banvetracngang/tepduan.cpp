// The desktop program's project file in the drawing: the items are read and
// written in the core's order (duan/tepduan.h) through a record of the file's
// items; what the plug-in keeps of them, and what it writes in place of what it
// does not keep, is the plug-in's own rule (banGhiVaoTep, tepVaoBanGhi).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/tepduan.h"
#include "duan/truongmatcat.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "lenh.h"
#include "tepduan.h"
#include "text/files.h"
#include "text/format.h"
#include "tracdoc/yeutocong.h"
#include "tuyen/dsvachtracngang.h"
#include "ui/document.h"
#include "ui/prompt.h"

using lv::Str;

using namespace banvetracngang;

namespace {

// Leads the file as a 32-bit integer: taoTepDuAn writes it before the first item, and docTep
// refuses a file that starts with any other value before it reads an item. Changing it makes every
// file written with the old value answer SaiPhienBan.
constexpr int kPhienBan = 2014;

// Slot d of the file's legend switches is element kVeKyHieu[d] of the plug-in's.
constexpr std::array<std::size_t, 8> kVeKyHieu{0, 1, 2, 3, 4, 7, 5, 6};

} // namespace

// One font serves all four font items of the file. The records' own text settings play no part in
// it, and tepVaoBanGhi reads none of the four back. The fields not set here stay zero from the
// value initialisation.
lv::LogFont banvetracngang::fontGhi() {
    lv::LogFont f{};
    f.lfHeight = 50;
    f.lfWeight = 400;
    f.lfClipPrecision = 16;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 18;
    lv::setFaceName(f, u"VNI-Helve");
    return f;
}

// Fills t in memory from the two records, which stay unchanged; the archive pass in taoTepDuAn
// does the writing. An item is copied, converted (the frame sizes, the legend switches, the
// computed curves) or given a constant. Each conversion has its inverse in tepVaoBanGhi, and the
// two must change together, or a project saved and opened again comes back altered.
void banvetracngang::banGhiVaoTep(const CDocData& d, const CData& c, TepDuAn& t) {
    t.chedotracngang = 1;
    t.chedotracdoc = 0;
    t.chedobinhdo = 0;
    // The desktop's lists the plug-in does not keep are written empty.
    t.sochutd = t.socongtrinh = t.soduongthangtd = 0;
    t.sodiemtuyen = t.sodiemcaodobd = t.sochubd = t.soduongthangbd = t.sotamgiac = t.sodiemtamgiac = 0;
    t.nhaptheocaodo = d.nhaptheocaodo;
    t.nhaptheochenhcao = d.nhaptheochenhcao;
    t.fonttracngang = t.fontchutd = t.fonttracdoc = t.fontbinhdo = fontGhi();
    t.sohang = d.sohang;
    t.socot = d.socot;
    // The file holds tenths of a millimetre.
    t.chuatren = d.chuatren * 10;
    // The same factor holds for all eight margins and frame heights, and tepVaoBanGhi divides the
    // same eight by 10: a margin of 15 is written as 150 and read back as 15.
    t.chuaduoi = d.chuaduoi * 10;
    t.chuatrai = d.chuatrai * 10;
    t.chuaphai = d.chuaphai * 10;
    t.khungcaodotk = d.khungcaodotk * 10;
    t.khungkcthietke = d.khungkcthietke * 10;
    t.khungcaodotn = d.khungcaodotn * 10;
    t.khungkctunhien = d.khungkctunhien * 10;
    // Taken from t, not from d, so it is already in the file's unit and has to follow the line
    // above. It has no field of its own in the records and is not read back.
    t.caokhungghichu = t.khungkctunhien;
    t.tylengang = d.tylengang;
    t.tyledung = d.tyledung;
    t.solecaodo = d.solecaodo;
    t.kieunhapdaydu = d.kieunhapdaydu;
    t.kieunhapsotracngang = d.kieunhapsotracngang;
    t.nhaptheokcle = d.nhaptheokcle;
    t.nhaptheosodocmia = d.nhaptheosodocmia;
    t.inmau = 1;
    t.chantaluytraigannhat = d.chantaluytraigannhat;
    t.chantaluyphaigannhat = d.chantaluyphaigannhat;
    t.ghidodoc = d.ghidodoc;
    // Items 31 to 36 in file order: 1, 1, 2, 5, 5, 2.
    t.netve[3] = 1;
    // The assignments run in the file's order, not by index: items 31 to 36 are slots 3, 4, 5, 2,
    // 0 and 1. Read by index, slots 0 to 5 end as 5, 2, 5, 1, 1, 2.
    t.netve[4] = 1;
    t.netve[5] = 2;
    t.netve[2] = 5;
    t.netve[0] = 5;
    t.netve[1] = 2;
    t.toMauTracNgang() = d.toMauTracNgang();
    t.ghiChuTracNgang() = d.ghiChuTracNgang();
    t.kmchieudai = d.kmchieudai;
    t.chieudaikm = d.chieudaikm;
    t.tracnganghienhanh = 2;
    t.sotracngang = d.sotracngang;
    // Stations count from 1, so slot 0 is never written here: with sotracngang 3, slots 1, 2 and 3
    // are copied. The second bound keeps the index below kSoPhanTu whatever the count says.
    for (int i = 1; i <= d.sotracngang && i < CDocData::kSoPhanTu; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The lambda runs once for each field of a section. The argument's type alone names the
        // field, and mangCua picks that field's array in t or in d. A field added to that list is
        // therefore carried without a line here.
        lv::duan::moiTruongMatCat([&](auto tr) {
            using T = decltype(tr);
            // Has to be a reference: the assignment below must land in t's array, not in a local
            // copy.
            auto& o = lv::duan::mangCua<T>(t)[s];
            // The desktop's spare slots, which the plug-in does not keep, are written as 0.
            if constexpr (T::nhom == lv::duan::NhomTruong::ChoTrong) o = typename T::Kieu{};
            else o = lv::duan::mangCua<T>(d)[s];
        });
    }
    t.veramayin = 0;
    t.dcnam_macdinh1 = d.dcnam_macdinh1;
    t.dcnam_macdinh2 = d.dcnam_macdinh2;
    t.dcnam_matduong = d.dcnam_matduong;
    t.tendongbang = c.tendongbang;
    t.caodongbang = c.caodongbang;
    t.maxghichu = c.maxghichu;
    t.rongghichu = c.rongghichu;
    t.vevlmorong = c.vevlmorong;
    t.vevlgiacole = c.vevlgiacole;
    t.veranhtrai = c.veranhtrai;
    t.veranhphai = c.veranhphai;
    t.vecongdoc = c.vecongdoc;
    t.chuadungtd1 = t.chuadungtd2 = t.chuadungtd3 = 1;
    t.kchieucdtktn = c.kchieucdtktn;
    t.gocxtd = c.gocxtd;
    t.gocytd = c.gocytd;
    t.tylextd = c.tylextd;
    t.tyleytd = c.tyleytd;
    t.vehieucd = c.vehieucd;
    t.chuadungtd4 = 1;
    t.soletd = c.soletd;
    t.caothuocdong = c.caothuocdong;
    t.chuadungtd5 = 6.0f;
    t.chuadungtd6 = 5.0f;
    // Slots 0 to 4 are the same on both sides; the last three are rotated: file slot 5 takes the
    // record's 7, slot 6 takes 5 and slot 7 takes 6. The table names each index from 0 to 7 once,
    // so no switch is lost or doubled.
    for (std::size_t k = 0; k < 8; ++k) t.vekyhieu[k] = d.vekyhieu[kVeKyHieu[k]];
    t.tnvetaitim = c.tnvetaitim;
    t.chuatd = {1, 1, 1, 1};
    t.caochutd = 1;
    t.lytrinhtuongdoi = c.lytrinhtuongdoi;
    t.dichxtd = 300;
    t.phongtotd = 3.0f;
    // The profile's station table is computed, not stored: its count is
    // that of the records as they stand, whichever command computed it last.
    t.sococtd = httracdocthongso::soCocTracDoc(c, d);
    t.sodiemtntd = c.sodiemtntd;
    t.lytrinhtntd = c.lytrinhtntd;
    t.caodotntd = c.caodotntd;
    t.tencoctntd = c.tencoctntd;
    t.sodinhtk = c.sodinhtk;
    t.lytrinhtk = c.lytrinhtk;
    t.caodotk = c.caodotk;
    t.bankinhdcdung = c.bankinhdcdung;
    t.somucsosanh = c.somucsosanh;
    t.lytrinhmss = c.lytrinhmss;
    t.caodomss = c.caodomss;
    // The curve lists must all be in t before the loop below, which recomputes each curve there. A
    // list copied after that loop would put the record's values back over the recomputed ones. The
    // record c is const here and keeps its own.
    t.soduongcongnam = c.soduongcongnam;
    t.dc_lytrinhphangiac = c.dc_lytrinhphangiac;
    t.dc_bankinh = c.dc_bankinh;
    t.dc_lchuyentiep = c.dc_lchuyentiep;
    t.dc_goc = c.dc_goc;
    t.dc_ten = c.dc_ten;
    t.dc_thutu = c.dc_thutu;
    t.dc_lnoisieucao = c.dc_lnoisieucao;
    t.dc_morong = c.dc_morong;
    t.dc_sieucao = c.dc_sieucao;
    t.dc_matduong = c.dc_matduong;
    t.dc_rephai = c.dc_rephai;
    t.dc_retrai = c.dc_retrai;
    t.dc_cuontron = c.dc_cuontron;
    t.dc_cochuyentiep = c.dc_cochuyentiep;
    t.dc_lytrinhnoidau = c.dc_lytrinhnoidau;
    t.dc_lytrinhtiepdau = c.dc_lytrinhtiepdau;
    t.dc_lytrinhnoicuoi = c.dc_lytrinhnoicuoi;
    t.dc_lytrinhtiepcuoi = c.dc_lytrinhtiepcuoi;
    t.dc_t = c.dc_t;
    t.dc_p = c.dc_p;
    t.dc_kt2 = c.dc_kt2;
    t.dc_apvaotracngang = c.dc_apvaotracngang;
    t.dc_morongcahaiben = c.dc_morongcahaiben;
    t.dc_morongbung = c.dc_morongbung;
    t.dc_moronglung = c.dc_moronglung;
    // A curve's computed values are the profile's, from its main values: the
    // plan's layout leaves its own in the list after the profile has run.
    for (int k = 1; k <= t.soduongcongnam && k < CData::kSoDuongCong; ++k)
        tracdoc::tinhCongTheoTracDoc(d, t, static_cast<std::size_t>(k));
    t.soranhtraitd = c.soranhtraitd;
    t.lytrinhranhtrai = c.lytrinhranhtrai;
    t.caodoranhtrai = c.caodoranhtrai;
    t.kieuranhtrai = c.kieuranhtrai;
    t.soranhphaitd = c.soranhphaitd;
    t.lytrinhranhphai = c.lytrinhranhphai;
    t.caodoranhphai = c.caodoranhphai;
    t.kieuranhphai = c.kieuranhphai;
    t.sohoga = c.sohoga;
    t.tenhoga = c.tenhoga;
    // The record names the manhole columns by number and the file by use, so only these lines say
    // which belongs to which. The numbers do not run straight through: hoga_chuoi stands between
    // hoga_so6 and hoga_so7. tepVaoBanGhi repeats the pairing in reverse, and a change to one
    // alone would exchange columns on reopening.
    t.lytrinhhoga = c.hoga_so1;
    t.caododayhoga = c.hoga_so2;
    t.caododinhhoga = c.hoga_so3;
    t.caodomiengcongphai = c.hoga_so4;
    t.caodomiengcongtrai = c.hoga_so5;
    t.duongkinhtrong = c.hoga_so6;
    t.ghichucongtrai = c.hoga_chuoi;
    t.beronghoga = c.hoga_so7;
    t.vehoga = c.hoga_co1;
    t.veongtrai = c.hoga_co2;
    t.khoangdongmuccm = c.khoangdongmuc;
    t.phongtobd = 3.0f;
    t.caochubd = 20;
    t.dichxbd = -400;
    t.dichybd = 400;
    t.tylebinhdo = 1000.0f;
    t.chuadungbd1 = 1.25f;
    t.chuadungbd2 = 2.5f;
    // The file's angle for the plug-in's zero orientation: tepVaoBanGhi takes a quarter turn off,
    // so 90 degrees here is read back as 0.
    t.gocdinhhuong = Str("90d00'00.00\"");
    t.solebd = c.solebd;
    t.ghitencoc = 1;
    t.tencocphai = c.tencocphai;
    t.tencoctrai = c.tencoctrai;
    t.tencocsole = c.tencocsole;
    t.kctencoc1 = c.kctencoc1;
    t.kctencoc2 = c.kctencoc2;
    t.ghithongsodinh = 1;
    t.thongsodinhtrai = c.thongsodinhtrai;
    t.thongsodinhphai = c.thongsodinhphai;
    t.kcthongsodinh2 = c.kcthongsodinh2;
    t.kcthongsodinh1 = c.kcthongsodinh1;
    t.vediemcaodo = t.ghicaodo = t.ghisothutu = t.ghitendiem = 1;
    t.ghicaodotracngang = c.ghicaodotracngang;
    t.vemathienhuu = c.vemathienhuu;
    t.vedongmuc = c.vedongmuc;
    t.veluoitamgiac = c.veluoitamgiac;
    t.vechantaluy = c.vechantaluy;
    t.vevaiduong = c.vevaiduong;
    t.khongghikm = 1;
    t.toadoxgoc = t.toadoygoc = 0.0f;
    t.lytrinhbatdau = c.lytrinhbatdau;
    t.lytrinhketthuc = c.lytrinhketthuc;
    t.chieudaituyen = 0.0f;
    t.caodonhonhat = -1000.0f;
    t.caodolonnhat = 1000.0f;
    t.canhtamgiacmax = c.canhtamgiacmax;
    t.datinhluoitamgiac = 0;
}

// Lays the file's items over the records field by field. A field with no assignment here keeps
// what it held, which is why Openfilevemorika2014 sets its defaults first. Nothing is checked on
// the way, so t must be one that docTep answered Xong for: after any other answer it may be filled
// only in part.
void banvetracngang::tepVaoBanGhi(const TepDuAn& t, CDocData& d, CData& c) {
    d.nhaptheocaodo = t.nhaptheocaodo;
    d.nhaptheochenhcao = t.nhaptheochenhcao;
    d.sohang = t.sohang;
    d.socot = t.socot;
    // The inverse of the tenfold written by banGhiVaoTep, for the same eight sizes: 150 in the
    // file becomes 15 here.
    d.chuatren = t.chuatren / 10;
    d.chuaduoi = t.chuaduoi / 10;
    d.chuatrai = t.chuatrai / 10;
    d.chuaphai = t.chuaphai / 10;
    d.khungcaodotk = t.khungcaodotk / 10;
    d.khungkcthietke = t.khungkcthietke / 10;
    d.khungcaodotn = t.khungcaodotn / 10;
    d.khungkctunhien = t.khungkctunhien / 10;
    d.tylengang = t.tylengang;
    d.tyledung = t.tyledung;
    d.solecaodo = t.solecaodo;
    d.kieunhapdaydu = t.kieunhapdaydu;
    d.kieunhapsotracngang = t.kieunhapsotracngang;
    d.nhaptheokcle = t.nhaptheokcle;
    d.nhaptheosodocmia = t.nhaptheosodocmia;
    d.chantaluytraigannhat = t.chantaluytraigannhat;
    d.chantaluyphaigannhat = t.chantaluyphaigannhat;
    d.ghidodoc = t.ghidodoc;
    d.toMauTracNgang() = t.toMauTracNgang();
    d.ghiChuTracNgang() = t.ghiChuTracNgang();
    // Starts at 1, so slot 0 of both tables in the record stays as it was, though banGhiVaoTep
    // writes the tables whole.
    for (std::size_t k = 1; k < d.kmchieudai.size(); ++k) {
        d.kmchieudai[k] = t.kmchieudai[k];
        d.chieudaikm[k] = t.chieudaikm[k];
    }
    // A copy of the stations as they stand, taken before the count and the arrays below are
    // overwritten. capmatramdoclai needs this earlier list once the new stations are in; taken
    // after the loop, it would only show the new ones.
    const std::vector<CDocData::TramDoc> truoc = d.cactramdoc();
    d.sotracngang = t.sotracngang;
    // Bounded by the file's count alone. The limit is kept earlier: docTep reads with kSucChua and
    // answers QuaNhieuTracNgang for too long a list of sections, so such a file never gets here.
    for (int i = 1; i <= t.sotracngang; ++i) {
        const auto s = static_cast<std::size_t>(i);
        lv::duan::moiTruongMatCat([&](auto tr) {
            using T = decltype(tr);
            // The desktop's spare slots are passed over at compile time, so the record needs no
            // array for them and nothing in it is cleared on their account.
            if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong)
                lv::duan::mangCua<T>(d)[s] = lv::duan::mangCua<T>(t)[s];
        });
    }
    // Has to follow the loop: the earlier stations are held against those now in d. What
    // capmatramdoclai returns goes straight to baokhongcomatram.
    d.baokhongcomatram(d.capmatramdoclai(truoc));
    d.dcnam_macdinh1 = t.dcnam_macdinh1;
    d.dcnam_macdinh2 = t.dcnam_macdinh2;
    d.dcnam_matduong = t.dcnam_matduong;
    c.tendongbang = t.tendongbang;
    c.caodongbang = t.caodongbang;
    c.maxghichu = t.maxghichu;
    c.rongghichu = t.rongghichu;
    c.vevlmorong = t.vevlmorong;
    c.vevlgiacole = t.vevlgiacole;
    c.veranhtrai = t.veranhtrai;
    c.veranhphai = t.veranhphai;
    c.vecongdoc = t.vecongdoc;
    c.kchieucdtktn = t.kchieucdtktn;
    c.gocxtd = t.gocxtd;
    c.gocytd = t.gocytd;
    c.tylextd = t.tylextd;
    c.tyleytd = t.tyleytd;
    c.vehieucd = t.vehieucd;
    c.soletd = t.soletd;
    c.caothuocdong = t.caothuocdong;
    // Here the table indexes the left side, which undoes the rotation made on writing: file slot 5
    // goes back to the record's 7, 6 to 5 and 7 to 6.
    for (std::size_t k = 0; k < 8; ++k) d.vekyhieu[kVeKyHieu[k]] = t.vekyhieu[k];
    c.tnvetaitim = t.tnvetaitim;
    c.lytrinhtuongdoi = t.lytrinhtuongdoi;
    // Taken as the file has it, while banGhiVaoTep does not write this field but counts the
    // stations afresh.
    c.sococtd = t.sococtd;
    c.sodiemtntd = t.sodiemtntd;
    c.lytrinhtntd = t.lytrinhtntd;
    c.caodotntd = t.caodotntd;
    c.tencoctntd = t.tencoctntd;
    c.sodinhtk = t.sodinhtk;
    // Copies every slot from 0, not only the sodinhtk in use. The size of the file's lytrinhtk
    // bounds all three tables.
    for (std::size_t k = 0; k < t.lytrinhtk.size(); ++k) {
        c.lytrinhtk[k] = t.lytrinhtk[k];
        c.caodotk[k] = t.caodotk[k];
        c.bankinhdcdung[k] = t.bankinhdcdung[k];
    }
    c.somucsosanh = t.somucsosanh;
    c.lytrinhmss = t.lytrinhmss;
    c.caodomss = t.caodomss;
    c.soduongcongnam = t.soduongcongnam;
    c.dc_lytrinhphangiac = t.dc_lytrinhphangiac;
    c.dc_bankinh = t.dc_bankinh;
    c.dc_lchuyentiep = t.dc_lchuyentiep;
    c.dc_goc = t.dc_goc;
    c.dc_ten = t.dc_ten;
    c.dc_thutu = t.dc_thutu;
    c.dc_lnoisieucao = t.dc_lnoisieucao;
    c.dc_morong = t.dc_morong;
    c.dc_sieucao = t.dc_sieucao;
    c.dc_matduong = t.dc_matduong;
    c.dc_rephai = t.dc_rephai;
    c.dc_retrai = t.dc_retrai;
    c.dc_cuontron = t.dc_cuontron;
    c.dc_cochuyentiep = t.dc_cochuyentiep;
    c.dc_lytrinhnoidau = t.dc_lytrinhnoidau;
    c.dc_lytrinhtiepdau = t.dc_lytrinhtiepdau;
    c.dc_lytrinhnoicuoi = t.dc_lytrinhnoicuoi;
    c.dc_lytrinhtiepcuoi = t.dc_lytrinhtiepcuoi;
    c.dc_t = t.dc_t;
    c.dc_p = t.dc_p;
    c.dc_kt2 = t.dc_kt2;
    c.dc_apvaotracngang = t.dc_apvaotracngang;
    c.dc_morongcahaiben = t.dc_morongcahaiben;
    c.dc_morongbung = t.dc_morongbung;
    c.dc_moronglung = t.dc_moronglung;
    c.soranhtraitd = t.soranhtraitd;
    c.lytrinhranhtrai = t.lytrinhranhtrai;
    c.caodoranhtrai = t.caodoranhtrai;
    c.kieuranhtrai = t.kieuranhtrai;
    c.soranhphaitd = t.soranhphaitd;
    c.lytrinhranhphai = t.lytrinhranhphai;
    c.caodoranhphai = t.caodoranhphai;
    c.kieuranhphai = t.kieuranhphai;
    c.sohoga = t.sohoga;
    c.tenhoga = t.tenhoga;
    c.hoga_so1 = t.lytrinhhoga;
    c.hoga_so2 = t.caododayhoga;
    c.hoga_so3 = t.caododinhhoga;
    c.hoga_so4 = t.caodomiengcongphai;
    c.hoga_so5 = t.caodomiengcongtrai;
    c.hoga_so6 = t.duongkinhtrong;
    c.hoga_chuoi = t.ghichucongtrai;
    c.hoga_so7 = t.beronghoga;
    c.hoga_co1 = t.vehoga;
    c.hoga_co2 = t.veongtrai;
    c.khoangdongmuc = t.khoangdongmuccm;
    c.tylebinhdo = t.tylebinhdo;
    // The file keeps these two text heights under spare names. banGhiVaoTep writes the constants
    // 1.25 and 2.5 there, so a file saved by this code brings those two values, whatever the
    // record held when it was saved.
    c.caochughichubd = t.chuadungbd1;
    c.caochutencocbd = t.chuadungbd2;
    // The file's orientation is measured a quarter turn from the plug-in's.
    const float goc = d.doidophutgiaysangradian(t.gocdinhhuong) - d.doidophutgiaysangradian(Str("90d00'00\""));
    // Both angles were turned into radians before the subtraction, and the result goes back to
    // text: a file angle of 135 degrees gives 45 here, and one of 90 gives 0.
    c.gocdinhhuong = d.doiradiansangdophutgiay(goc);
    c.solebd = t.solebd;
    c.tencocphai = t.tencocphai;
    c.tencoctrai = t.tencoctrai;
    c.tencocsole = t.tencocsole;
    c.kctencoc1 = t.kctencoc1;
    c.kctencoc2 = t.kctencoc2;
    c.thongsodinhtrai = t.thongsodinhtrai;
    c.thongsodinhphai = t.thongsodinhphai;
    c.kcthongsodinh2 = t.kcthongsodinh2;
    c.kcthongsodinh1 = t.kcthongsodinh1;
    c.ghicaodotracngang = t.ghicaodotracngang;
    c.vemathienhuu = t.vemathienhuu;
    c.vedongmuc = t.vedongmuc;
    c.veluoitamgiac = t.veluoitamgiac;
    c.vechantaluy = t.vechantaluy;
    c.vevaiduong = t.vevaiduong;
    c.canhtamgiacmax = t.canhtamgiacmax;
}

namespace {

// The defaults a project opened into the drawing starts from.
void macDinhMoTep(CDocData& d, CData& c) {
    // tepVaoBanGhi takes none of these five sheet settings from the file, so an opened project
    // keeps the values given here.
    d.caochutracngang = 1.75;
    d.caotranggiay = 297;
    d.rongtranggiay = 420;
    d.khoangcachtrang = 20;
    d.sotrangcot = 5;
    c.caochutracdoc = 1.75f;
    // From here on, values the file also carries stand among values it does not. tepVaoBanGhi
    // replaces tylebinhdo or solebd, for example, while caochucaodobd, toadoxgoc, toadoygoc and
    // khongghikm stay as set. Run after it, this function would put defaults over what was read: a
    // solebd of 3 from the file would become 2.
    c.tylebinhdo = 1000;
    c.caochughichubd = 1.25f;
    c.caochutencocbd = 1.75f;
    c.caochucaodobd = 1.0f;
    c.toadoygoc = 0;
    c.toadoxgoc = 0;
    c.gocdinhhuong = Str("00d00'00.00\"");
    c.solebd = 2;
    c.tencocphai = 0;
    c.tencoctrai = 1;
    c.tencocsole = 1;
    c.kctencoc1 = 40;
    c.kctencoc2 = 10;
    c.thongsodinhphai = 0;
    c.thongsodinhtrai = 1;
    c.kcthongsodinh2 = 10;
    c.kcthongsodinh1 = 50;
    c.khongghikm = 1;
    c.ghicaodotracngang = c.vemathienhuu = c.vedongmuc = c.veluoitamgiac = c.vechantaluy = c.vevaiduong = 1;
}

// One string for the whole session, made at the first call. It is handed out by reference, so a
// name stored through it is what the next opening starts from.
Str& tepMoCuoi() {
    static Str ten("*.lvr");
    return ten;
}

} // namespace

// Turns the bytes into t and every archive error into an answer, so callers need no handler for
// those. soTracNgang may be null and is set only with QuaNhieuTracNgang. KhongMo never comes from
// here: it belongs to the caller that could not read the file.
httracngangthongso::KetQuaDocDuAn banvetracngang::docTep(std::vector<std::uint8_t> bytes, TepDuAn& t,
                                                         int* soTracNgang) {
    using K = httracngangthongso::KetQuaDocDuAn;
    lv::Archive ar(std::move(bytes));
    try {
        // Inside the try, so that an archive error while reading the version itself is also
        // answered and does not leave the function.
        if (ar.readInt32() != kPhienBan) return K::SaiPhienBan;
        lv::duan::moiTepDuAn(ar, t, kSucChua);
    } catch (const lv::ArchiveError& e) {
        // Only a bad count says which list was at fault and how long it claims to be; any other
        // kind means the contents cannot be followed.
        if (e.kind() != lv::ArchiveError::Kind::BadCount) return K::Hong;
        // Compared as text. Too many sections gets an answer of its own because the message can
        // then give the number; any other list that is too long is QuaDai.
        if (std::string_view(e.list()) != lv::duan::kDanhSachMatCat) return K::QuaDai;
        if (soTracNgang) *soTracNgang = e.count();
        return K::QuaNhieuTracNgang;
    }
    return K::Xong;
}

// Builds the whole file in memory: the version, then the items in the order docTep reads them. The
// same moiTepDuAn serves both directions, so the order cannot differ between them. The new TepDuAn
// starts value-initialised, so an item that banGhiVaoTep leaves out does not hold chance memory.
std::vector<std::uint8_t> httracngangthongso::taoTepDuAn() {
    auto t = std::make_unique<TepDuAn>();
    banGhiVaoTep(layCDocData(), layCData(), *t);
    lv::Archive ar;
    ar.writeInt32(kPhienBan);
    lv::duan::moiTepDuAn(ar, *t, kSucChua);
    return ar.takeBytes();
}

// Reads a project from bytes with no dialog. The records change only on Xong. Unlike
// Openfilevemorika2014, it sets no opening defaults and neither sorts nor recomputes the stations.
httracngangthongso::KetQuaDocDuAn httracngangthongso::docTepDuAn(std::vector<std::uint8_t> bytes) {
    auto t = std::make_unique<TepDuAn>();
    const KetQuaDocDuAn kq = docTep(std::move(bytes), *t);
    if (kq == KetQuaDocDuAn::Xong) tepVaoBanGhi(*t, layCDocData(), layCData());
    return kq;
}

namespace {

// Why a file that was chosen is not read; empty when it was read whole.
Str loiMoTep(httracngangthongso::KetQuaDocDuAn kq, const Str& duongDan, int soTracNgang) {
    using K = httracngangthongso::KetQuaDocDuAn;
    Str loi;
    switch (kq) {
        case K::Xong:
        case K::SaiPhienBan: return loi;
        case K::KhongMo: loi = lv::ui::Document::cannotOpenMessage(duongDan); break;
        case K::QuaNhieuTracNgang:
            // The file is sound (the desktop holds one station more): say so, not that it is damaged.
            loi = lv::format(u"Tệp %s có %d trắc ngang, chương trình trong bản vẽ chỉ nhận tối đa %d trắc ngang.",
                             duongDan, soTracNgang, CDocData::kSoTracNgangToiDa);
            break;
        case K::QuaDai:
            loi = lv::ui::Document::readFailedMessage(duongDan) +
                  Str("\nMột danh sách trong tệp dài hơn sức chứa của chương trình.");
            break;
        case K::Hong:
            loi = lv::ui::Document::readFailedMessage(duongDan) + Str("\nTệp bị cắt ngắn hoặc sai cấu trúc.");
            break;
    }
    // Reached only by the answers that break out of the switch. The promise that the route's data
    // is kept holds because the caller shows this before it touches the records.
    return loi + Str("\nDữ liệu của tuyến vẫn giữ nguyên.");
}

} // namespace

// Asks, chooses, reads and only then replaces: each return of false comes before the first change
// to the records, and true means the stations are replaced, sorted and recomputed.
bool httracngangthongso::Openfilevemorika2014() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    if (doc.sotracngang > 0) {
        const Str hoi = lv::format(
            "\nTrong bộ nhớ đang có dữ liệu của tuyến đường %d, \nbạn có thể vào menu <<Khai Báo Thay Đổi Tuyến>> "
            "đển tạo tuyến đường mới, nếu bạn tiếp tục thực hiện, dữ liệu cũ sẽ mất, không khôi phục được.\nBạn "
            "muốn tiếp tục?.",
            doc.tuyenhientai);
        lv::cad::commandLine().print(hoi);
        // Anything but an explicit Yes, closing the box included, ends the command.
        if (lv::ui::messageBox(hoi, lv::ui::Buttons::YesNo, lv::ui::Icon::Error) != lv::ui::IdYes) return false;
    }
    // The file is read whole before anything changes: a file that is not read
    // (cancelled, another version, damaged) leaves the project as it was,
    // settings and stations alike; only a file read whole brings the opening
    // defaults and the recomputed stations.
    Str duongDan;
    if (!lv::ui::fileDialogFor(true, "lvr", Str("TÌM FILE CỦA PHẦN MỀM VEMO RIKA"), tepMoCuoi(), duongDan))
        return false;
    auto t = std::make_unique<TepDuAn>();
    // Stands if readFile fails, since docTep is then never called; loiMoTep turns it into the
    // cannot-open message.
    KetQuaDocDuAn kq = KetQuaDocDuAn::KhongMo;
    int soTracNgang = 0;
    std::vector<std::uint8_t> bytes;
    if (lv::readFile(duongDan.toUtf8(), bytes)) kq = docTep(std::move(bytes), *t, &soTracNgang);
    // Handled before the other failures because loiMoTep gives an empty text for this answer.
    if (kq == KetQuaDocDuAn::SaiPhienBan) {
        lv::ui::messageBox(Str("Bạn mở file không đúng version\nCó thể bạn vào Menu -> File -> Open file của "
                               "phần mền cũ VEMORIKA....."),
                           lv::ui::Buttons::OkCancel);
        return false;
    }
    if (kq != KetQuaDocDuAn::Xong) {
        lv::ui::messageBox(loiMoTep(kq, duongDan, soTracNgang));
        return false;
    }
    // The defaults go first, so that the file's values win wherever both set a field.
    macDinhMoTep(doc, data);
    tepVaoBanGhi(*t, doc, data);
    // Sorted before the loop, since tinhtoantracngang works by index and the indexes must be final
    // by then.
    doc.sapxeptracngang();
    for (int i = 1; i <= doc.sotracngang; ++i) doc.tinhtoantracngang(i);
    return true;
}

void httracngangthongso::savequavemorika2014() {
    lv::ui::FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("lvr");
    hoi.fileName = Str("khongten.lvr");
    hoi.filter = Str("Files (*.lvr)|*.lvr||");
    hoi.title = Str("CHO ĐƯỜNG DẪN  VÀ TÊN FILE CẦN GHI");
    hoi.overwritePrompt = true;
    // Sections left where a staking moved the stations are saved as they are,
    // but not without saying so.
    baomatcatngoaicoc();
    Str duongDan;
    if (!lv::ui::fileDialog(hoi, duongDan)) return;
    // The file's bytes are built only once a path is chosen, so a cancelled dialog costs nothing.
    // A failed write is reported with the path.
    if (!lv::writeFileAtomically(duongDan.toUtf8(), taoTepDuAn())) baoKhongGhiDuoc(duongDan);
}
