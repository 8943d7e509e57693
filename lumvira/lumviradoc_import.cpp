// Readers of the program's 2012 and 2013 project files and of the older
// program's cross-section (".vgn") and profile (".vgd") files. Each reads its
// own layout over a copy of the open project and takes the copy over only when
// the whole file was read and every count fitted its list.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "duan/giuthietke.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "malenh.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

using lumvira::ClumviraRecord;
using lv::Archive;
using lv::Str;

namespace {

// The comma fold runs left to right, so the argument order of each call is the order of the values
// in the file. An argument's type decides how its value is read, so swapping two arguments of
// different types, or changing a field's type, can shift everything read after it.
template <class... T>
void doc(Archive& ar, T&... v) {
    (ar.exchange(v), ...);
}

// A list count, refused when the list cannot hold it.
int docDem(Archive& ar, int& dem, int succhua, const char* ten) {
    // List elements are numbered from 1 and slot 0 holds none of them, so a capacity of 100 admits
    // a count of 99 at most. The count is stored in the record before any element is read.
    dem = ar.readCount(succhua - 1, ten);
    return dem;
}

// Strings vary in length, so the only way past them is to read each one and drop it.
void boChuoi(Archive& ar, int n) {
    for (int i = 0; i < n; ++i) ar.readString();
}

// n has to be exact to the byte: the readers look for no markers, so after a wrong skip every
// later value would be taken from the wrong place.
void boByte(Archive& ar, int n) {
    for (int i = 0; i < n; ++i) ar.readByte();
}

// Both editions go through docPhienBanCu, and this value is tested at the three places where they
// differ: the cong_ values of a section, vecongdoc, and the manhole list.
enum class PhienBanCu { Nam2012, Nam2013 };

// Values 1 to 34 of a section record of the 2012 and 2013 editions and of the
// older program's cross-section file, which share them.
void docMatCatChung(Archive& ar, ClumviraRecord& r, int i) {
    // r begins as a copy of the open project, so a field that is neither read nor cleared here
    // still holds the value of that project's section i, which may lie somewhere else entirely.
    doc(ar, r.tenmatcat[i], r.lytrinhkm[i], r.lytrinhm[i], r.daucau[i]);
    doc(ar, r.mucsosanh[i], r.tunhien[i], r.caodothietke[i], r.lechtam[i], r.matduong[i], r.bletrai[i], r.iletrai[i],
        r.blephai[i], r.ilephai[i], r.mnentrai[i], r.mnenphai[i]);
    // The file has no value for these two. They are emptied so that section i of the open project
    // does not lend its text to the section being read.
    r.bthemphai[i] = Str();
    r.bthemtrai[i] = Str();
    doc(ar, r.ranhtrai[i], r.ranhphai[i]);
    doc(ar, r.ranhtrai_docphai[i], r.ranhtrai_doctrai[i], r.ranhtrai_caododay[i], r.ranhtrai_rongday[i],
        r.ranhphai_doctrai[i], r.ranhphai_docphai[i], r.ranhphai_caododay[i], r.ranhphai_rongday[i]);
    // These four are not in the file either; in the layout vethuuco_day follows directly on
    // ranhphai_rongday.
    r.chuadung29[i] = 0;
    r.chuadung28[i] = 0;
    r.chuadung27[i] = 0;
    r.daokhuon_caododay[i] = 0;
    doc(ar, r.vethuuco_day[i], r.vethuuco_themtrai[i], r.vethuuco_themphai[i], r.danhcap_doc[i], r.danhcap_rong[i],
        r.vlmorong[i], r.vlmatduonghh[i]);
}

void docMatCatCu(Archive& ar, ClumviraRecord& r, int i, PhienBanCu pb) {
    docMatCatChung(ar, r, i);
    r.daokhuon[i] = 0;
    doc(ar, r.giacole_rongphai[i], r.giacole_dayphai[i]);
    // The file holds one pair of values, which serves both sides. The line end is added before the
    // copy, so a text "15" becomes "15" plus CR LF on the right and on the left; docTracNgangCu
    // copies its text without adding one.
    r.giacole_dayphai[i] += Str(u"\r\n");
    r.giacole_daytrai[i] = r.giacole_dayphai[i];
    r.giacole_rongtrai[i] = r.giacole_rongphai[i];
    // None of the values from here to sieucao is read. For those in the group Nhap fileCuGiuTruong
    // answers false, so the cleared value stands and is not refilled from the open project's
    // section at the same chainage.
    r.thuocdcnam[i] = 0;
    r.dcrephai[i] = 0;
    r.dcretrai[i] = 0;
    r.bankinhr[i] = 0;
    r.idocphai[i] = Str();
    r.idoctrai[i] = Str();
    r.morongw[i] = Str();
    r.gocchuyenhuong[i] = Str();
    r.lnoisieucao[i] = 0;
    r.lchuyentiep[i] = 0;
    r.sieucao[i] = Str();
    // These values stand in the middle of the record, before dayboviatrai, so the test cannot move
    // to the end. In a 2012 import the fields are left alone here and giuThietKe settles them,
    // because fileCuGiuTruong reports them as kept.
    if (pb == PhienBanCu::Nam2013) {
        doc(ar, r.congngang[i], r.cong_caodotdphai[i], r.cong_caodotdtrai[i], r.cong_lechtim[i], r.cong_dodoc[i],
            r.cong_kcmieng[i], r.cong_sodot[i], r.cong_caotuongcanh[i], r.cong_doctuongcanh[i], r.cong_rongdetd[i],
            r.cong_rongdinhtd[i], r.cong_caodetd[i], r.cong_caodinhtd[i], r.cong_daylot[i], r.cong_dayde[i],
            r.cong_daythanh[i], r.cong_duongkinh[i]);
    }
    doc(ar, r.dayboviatrai[i], r.dayboviaphai[i]);
}

void docDuongCong(Archive& ar, ClumviraRecord& r, int i) {
    // The three layouts with curves store these same four values for each one; what else a curve
    // needs is up to the caller.
    doc(ar, r.dc_lytrinhphangiac[i], r.dc_bankinh[i], r.dc_lchuyentiep[i], r.dc_goc[i]);
}

void docChuTd(Archive& ar, ClumviraRecord& r) {
    // The initialiser runs once, so the count is read ahead of the first element and the bound
    // stays fixed. A count of 0 reads no element. The other counted lists here are read the same
    // way.
    for (int i = 1, n = docDem(ar, r.sochutd, lumvira::kSoChuTd, "profile texts"); i <= n; ++i)
        doc(ar, r.chutd_x[i], r.chutd_y[i], r.chutd_goc[i], r.chutd_noidung[i], r.chutd_cao[i], r.chutd_dam[i],
            r.chutd_nghieng[i], r.chutd_gachchan[i], r.chutd_gachngang[i]);
}

void docCongTrinh(Archive& ar, ClumviraRecord& r) {
    for (int i = 1, n = docDem(ar, r.socongtrinh, lumvira::kSoCongTrinh, "structures"); i <= n; ++i)
        doc(ar, r.ct_congtrinh[i], r.ct_caodomatnuoc[i], r.ct_cockm[i], r.ct_moccaodo[i], r.ct_chuduoi[i],
            r.ct_chutren[i], r.ct_caodo[i], r.ct_lytrinh[i]);
}

void docDuongThangTd(Archive& ar, ClumviraRecord& r) {
    for (int i = 1, n = docDem(ar, r.soduongthangtd, lumvira::kSoDuongThangTd, "profile lines"); i <= n; ++i)
        doc(ar, r.dttd_net[i], r.dttd_x1[i], r.dttd_x2[i], r.dttd_y1[i], r.dttd_y2[i]);
}

void docThietKeMucSoSanh(Archive& ar, ClumviraRecord& r) {
    // Two lists stand back to back, each led by its own count, so the second count is found only
    // after every element of the first has been read.
    for (int i = 1, n = docDem(ar, r.sodinhtk, lumvira::kSoDinhTk, "design line"); i <= n; ++i)
        doc(ar, r.lytrinhtk[i], r.caodotk[i], r.bankinhdcdung[i]);
    for (int i = 1, n = docDem(ar, r.somucsosanh, lumvira::kSoMucSoSanh, "datum levels"); i <= n; ++i)
        doc(ar, r.lytrinhmss[i], r.caodomss[i]);
}

void docKmChieuDai(Archive& ar, ClumviraRecord& r) {
    // This table has no count in the file: kSoKmChieuDai - 1 pairs are read, starting at index 1.
    // Changing that constant would therefore change the layout these readers expect.
    for (int k = 1; k < lumvira::kSoKmChieuDai; ++k) doc(ar, r.kmchieudai[k], r.chieudaikm[k]);
}

// The 2012 layout, with the three insertions of the 2013 edition.
void docPhienBanCu(Archive& ar, ClumviraRecord& r, PhienBanCu pb) {
    doc(ar, r.chedotracngang, r.chedotracdoc, r.chedobinhdo);
    // The record takes none of these five strings, but they lie between chedobinhdo and
    // nhaptheocaodo and have to be consumed.
    boChuoi(ar, 5);
    doc(ar, r.nhaptheocaodo, r.nhaptheochenhcao);
    doc(ar, r.fonttracngang);
    doc(ar, r.sohang, r.socot, r.chuatren, r.chuaduoi, r.chuatrai, r.chuaphai, r.khungcaodotk, r.khungkcthietke,
        r.khungcaodotn, r.khungkctunhien, r.caokhungghichu, r.tylengang, r.tyledung, r.solecaodo, r.kieunhapdaydu,
        r.kieunhapsotracngang, r.nhaptheokcle, r.nhaptheosodocmia, r.inmau);
    // The file stores netve in the order 3, 4, 5, 2, 0, 1. Listing the arguments by index would
    // read without an error and put all six values in the wrong place.
    doc(ar, r.netve[3], r.netve[4], r.netve[5], r.netve[2], r.netve[0], r.netve[1]);
    doc(ar, r.vevlmathh, r.vedanhcap, r.vedaodapmathh, r.vedaodapmorong, r.vedaodapngoai, r.vevethuuco, r.ghidaodapmdmr,
        r.ghidanhcap, r.ghimorong, r.ghicapchitiet, r.ghihieucd, r.ghidaodapngoai, r.ghisieucao, r.ghityle,
        r.ghivetchitiet, r.ghivlmdvlmr, r.ghitongdao, r.ghitongdap, r.veduongtntk);
    doc(ar, r.tdaodapngoai, r.donvidientich, r.ttongdao, r.ttongdap, r.ttyle, r.tvet, r.tveth, r.tap, r.tat, r.tcap,
        r.tb, r.tgoc, r.tdanhcap, r.tdaodapmd, r.tdaodapmr, r.tvlmd, r.tvlmr);
    doc(ar, r.tduongtk, r.tduongtn);
    docKmChieuDai(ar, r);

    doc(ar, r.tracnganghienhanh);
    for (int i = 1, n = docDem(ar, r.sotracngang, lumvira::kSoMatCat, "sections"); i <= n; ++i)
        docMatCatCu(ar, r, i, pb);

    doc(ar, r.veramayin);
    // The file does not hold these three settings. They get fixed values, so the result does not
    // depend on the project that happened to be open.
    r.dcnam_macdinh1 = 60;
    r.dcnam_macdinh2 = 2;
    r.dcnam_matduong = Str(u"-3.500\t4.000*\r\n3.500\t\t4.000*\r\n");
    doc(ar, r.fontchutd, r.fonttracdoc);
    // The table rows in this layout start at 6. Rows 1 to 5 get height 0 below and keep the names
    // they had in the open project.
    for (int k = 6; k < lumvira::kSoDongBang; ++k) doc(ar, r.tendongbang[k], r.caodongbang[k]);
    for (int k = 1; k <= 5; ++k) r.caodongbang[k] = 0;
    doc(ar, r.maxghichu, r.rongghichu, r.vevlmorong, r.vevlgiacole, r.veranhtrai, r.veranhphai);
    // Reading this from a 2012 file would consume the beginning of chuadungtd1 and shift all that
    // follows.
    if (pb == PhienBanCu::Nam2013) doc(ar, r.vecongdoc);
    doc(ar, r.chuadungtd1, r.chuadungtd2, r.chuadungtd3, r.kchieucdtktn);
    doc(ar, r.gocxtd, r.gocytd, r.tylextd, r.tyleytd);
    doc(ar, r.vehieucd, r.chuadungtd4, r.soletd, r.caothuocdong);
    doc(ar, r.chuadungtd5, r.vekyhieu[1], r.chuadungtd6);
    doc(ar, r.chuatd[0], r.chuatd[1], r.chuatd[2], r.chuatd[3], r.caochutd, r.lytrinhtuongdoi, r.dichxtd);
    doc(ar, r.phongtotd);
    // Only the count stands here. No station values follow it, unlike in docTracDocCu; the next
    // thing in the file is the count of the natural line.
    docDem(ar, r.sococtd, lumvira::kSoCocTd, "profile stations");

    for (int i = 1, n = docDem(ar, r.sodiemtntd, lumvira::kSoDiemTnTd, "natural line"); i <= n; ++i)
        doc(ar, r.lytrinhtntd[i], r.caodotntd[i], r.tencoctntd[i]);
    docThietKeMucSoSanh(ar, r);
    for (int i = 1, n = docDem(ar, r.soduongcongnam, lumvira::kSoDuongCongNam, "curves"); i <= n; ++i) {
        docDuongCong(ar, r, i);
        // Not in the file, and cleared so that curve i does not inherit them from the open
        // project's curve i.
        r.dc_lnoisieucao[i] = 0;
        r.dc_apvaotracngang[i] = 0;
    }
    docChuTd(ar, r);
    docCongTrinh(ar, r);
    docDuongThangTd(ar, r);
    for (int i = 1, n = docDem(ar, r.soranhtraitd, lumvira::kSoRanhTd, "left ditch"); i <= n; ++i)
        doc(ar, r.lytrinhranhtrai[i], r.caodoranhtrai[i], r.kieuranhtrai[i]);
    for (int i = 1, n = docDem(ar, r.soranhphaitd, lumvira::kSoRanhTd, "right ditch"); i <= n; ++i)
        doc(ar, r.lytrinhranhphai[i], r.caodoranhphai[i], r.kieuranhphai[i]);
    // With a 2012 file the manholes are not touched, so the open project's list stays as it was,
    // count included.
    if (pb == PhienBanCu::Nam2013) {
        for (int i = 1, n = docDem(ar, r.sohoga, lumvira::kSoHoGa, "manholes"); i <= n; ++i)
            doc(ar, r.tenhoga[i], r.lytrinhhoga[i], r.caododayhoga[i], r.caododinhhoga[i], r.caodomiengcongphai[i],
                r.caodomiengcongtrai[i], r.duongkinhtrong[i], r.ghichucongtrai[i], r.beronghoga[i], r.vehoga[i],
                r.veongtrai[i]);
    }

    doc(ar, r.vemathienhuu, r.ghicaodotracngang, r.ghitencoc, r.kctencoc1, r.tencocphai, r.tencoctrai, r.tencocsole,
        r.kctencoc2, r.ghithongsodinh, r.kcthongsodinh2, r.kcthongsodinh1, r.thongsodinhtrai, r.thongsodinhphai,
        r.chuadungbd1, r.chuadungbd2, r.tylebinhdo, r.lytrinhbatdau, r.lytrinhketthuc, r.chieudaituyen, r.gocdinhhuong,
        r.toadoxgoc, r.toadoygoc, r.solebd, r.vedongmuc, r.veluoitamgiac, r.vediemcaodo, r.ghicaodo, r.ghitendiem,
        r.vekyhieu[7], r.phongtobd, r.caochubd, r.fontbinhdo, r.dichxbd, r.dichybd);

    for (int i = 1, n = docDem(ar, r.sodiemtuyen, lumvira::kSoDiemTuyen, "route"); i <= n; ++i)
        doc(ar, r.tuyen_stt[i], r.tuyen_chuadung[i], r.tuyen_toadox[i], r.tuyen_toadoy[i], r.tuyen_giatri1[i],
            r.tuyen_giatri2[i], r.tuyen_ten[i]);
    for (int i = 1, n = docDem(ar, r.sodiemcaodobd, lumvira::kSoDiemCaoDoBd, "spot heights"); i <= n; ++i) {
        // Every element repeats the count; the copy is read and ignored, so a
        // damaged copy cannot stretch the list past the count checked above.
        ar.readInt32();
        doc(ar, r.cdbd_caodo[i], r.cdbd_ten[i], r.cdbd_x[i], r.cdbd_y[i]);
    }
    for (int i = 1, n = docDem(ar, r.sochubd, lumvira::kSoChuBd, "plan texts"); i <= n; ++i)
        doc(ar, r.chubd_x[i], r.chubd_y[i], r.chubd_goc[i], r.chubd_noidung[i], r.chubd_cao[i], r.chubd_dam[i],
            r.chubd_nghieng[i], r.chubd_gachchan[i], r.chubd_gachngang[i]);
    for (int i = 1, n = docDem(ar, r.soduongthangbd, lumvira::kSoDuongThangBd, "plan lines"); i <= n; ++i)
        doc(ar, r.dtbd_net[i], r.dtbd_x1[i], r.dtbd_x2[i], r.dtbd_y1[i], r.dtbd_y2[i]);
}

// The older program's cross-section file.
void docTracNgangCu(Archive& ar, ClumviraRecord& r) {
    boByte(ar, 29);
    // The group begins as in docPhienBanCu but ends at tyledung. The settings that follow it
    // there, from solecaodo to inmau, are not read from this file and stay as in the open project.
    doc(ar, r.sohang, r.socot, r.chuatren, r.chuaduoi, r.chuatrai, r.chuaphai, r.khungcaodotk, r.khungkcthietke,
        r.khungcaodotn, r.khungkctunhien, r.caokhungghichu, r.tylengang, r.tyledung);
    doc(ar, r.tracnganghienhanh, r.veramayin);
    docKmChieuDai(ar, r);
    doc(ar, r.ghidaodapmdmr, r.ghidanhcap, r.ghimorong, r.ghicapchitiet, r.ghihieucd, r.ghidaodapngoai, r.ghisieucao,
        r.ghityle, r.ghivet, r.ghivetchitiet, r.ghivlmdvlmr, r.ghitongdao, r.ghitongdap, r.veduongtntk);
    for (int i = 1, n = docDem(ar, r.sotracngang, lumvira::kSoMatCat, "sections"); i <= n; ++i) {
        // The shared part clears what it does not find, but the further fields that docMatCatCu
        // clears are left alone here. giuThietKe deals with them afterwards, by chainage.
        docMatCatChung(ar, r, i);
        doc(ar, r.giacole_rongphai[i]);
        r.giacole_rongtrai[i] = r.giacole_rongphai[i];
        doc(ar, r.giacole_dayphai[i]);
        r.giacole_daytrai[i] = r.giacole_dayphai[i];
        // Two more values close each section record. They are not used, but without these reads
        // the next section would start inside this one.
        ar.readFloat();
        ar.readFloat();
    }
}

// The older program's profile file.
void docTracDocCu(Archive& ar, ClumviraRecord& r) {
    ar.readInt32();
    doc(ar, r.caochutd);
    boByte(ar, 58);
    doc(ar, r.chuadungtd6);
    // Here rows 1 to 13 all have a name and a height in the file, so no row needs to be zeroed as
    // in docPhienBanCu.
    for (int k = 1; k <= 13; ++k) doc(ar, r.tendongbang[k], r.caodongbang[k]);
    doc(ar, r.maxghichu, r.rongghichu, r.vevlmorong, r.vevlgiacole);
    ar.readInt32();
    ar.readInt32();
    doc(ar, r.chuadungtd1, r.chuadungtd2, r.chuadungtd3, r.kchieucdtktn);
    doc(ar, r.gocxtd, r.gocytd, r.tylextd, r.tyleytd);
    doc(ar, r.vehieucd, r.chuadungtd4, r.lytrinhtuongdoi, r.dichxtd, r.dichytd);
    doc(ar, r.phongtotd);
    docKmChieuDai(ar, r);
    // The file holds the derived tables' chainages in single precision.
    float x = 0;
    for (int i = 1, n = docDem(ar, r.sococtd, lumvira::kSoCocTd, "profile stations"); i <= n; ++i) {
        // x is a float so that doc reads a single-precision value; passing lytrinhcoctd[i] itself
        // would read by that array's own type. The same detour serves caodotk_x further down.
        doc(ar, x, r.caodotntaicoc[i], r.tencoctd[i]);
        r.lytrinhcoctd[i] = x;
    }
    docThietKeMucSoSanh(ar, r);
    for (int i = 1, n = docDem(ar, r.soduongcongnam, lumvira::kSoDuongCongNam, "curves"); i <= n; ++i)
        docDuongCong(ar, r, i);
    docChuTd(ar, r);
    docCongTrinh(ar, r);
    // The bound comes from the array's own length, and docDem again takes one off for slot 0.
    for (int i = 1, n = docDem(ar, r.socaodotk, static_cast<int>(r.caodotk_x.size()), "design elevations"); i <= n;
         ++i) {
        doc(ar, x, r.caodotk_y[i]);
        r.caodotk_x[i] = x;
    }
    docDuongThangTd(ar, r);
}

// Whether the open project keeps field ten of its sections through a file of
// kind loai: the file does not hold it, nor does the reader set it.
bool fileCuGiuTruong(ClumviraDoc::FileCu loai, std::string_view ten, lv::duan::NhomTruong nhom) {
    using FileCu = ClumviraDoc::FileCu;
    // Computed again after the import, and the spare slots: no file holds them.
    if (nhom != lv::duan::NhomTruong::Nhap) return true;
    const auto trong = [ten](std::initializer_list<std::string_view> cac) {
        return std::find(cac.begin(), cac.end(), ten) != cac.end();
    };
    // The box excavation's slopes and widths came after every older layout.
    if (trong({"daokhuon_hstrai", "daokhuon_hsphai", "daokhuon_rongtrai", "daokhuon_rongphai"})) return true;
    // The prefix covers names such as cong_dodoc, while congngang has no underscore and needs its
    // own test. A new section field starting with cong_ falls under this rule without a change
    // here.
    const bool cong = ten == "congngang" || ten.starts_with("cong_");
    switch (loai) {
        // A 2012 file lacks just this group among the fields still in question, and the 2013
        // reader fills it, so nothing more is kept there.
        case FileCu::Nam2012: return cong;
        case FileCu::Nam2013: return false;
        case FileCu::TracNgang:
            // These are the fields that docTracNgangCu neither reads nor clears, so the list and
            // that reader must change together. A field newly read there but still named here
            // would be reported as kept, although the file now supplies it.
            return cong || trong({"daokhuon", "thuocdcnam", "dcrephai", "dcretrai", "bankinhr", "idocphai", "idoctrai",
                                  "morongw", "gocchuyenhuong", "lnoisieucao", "lchuyentiep", "sieucao", "dayboviatrai",
                                  "dayboviaphai"});
        case FileCu::TracDoc: return true;
    }
    return true;
}

// The chainages of sections 1..sotracngang of d, by d's kilometre table, in
// double precision; entry 0 unused.
std::vector<double> lyTrinhCacMatCat(const ClumviraDoc& d) {
    // The placeholder makes the index equal to the section number, so callers get the number of
    // sections as size() - 1.
    std::vector<double> c{0.0};
    for (int i = 1; i <= d.sotracngang; ++i) {
        const double km = lv::toDouble(d.lytrinhkm[i]);
        // Converting a double outside the range of int is undefined, so such a value becomes
        // kilometre 0; a NaN fails both comparisons and ends there too. 2147483647.9 still passes,
        // as it truncates to the largest int.
        const int k = km > -2147483648.0 && km < 2147483648.0 ? static_cast<int>(km) : 0;
        // For kilometre 3 and metre 250.5 the entry is 250.5 plus what d's own table gives for
        // kilometre 3. Two projects with different tables can thus place the same texts at
        // different chainages.
        c.push_back(lv::toDouble(d.lytrinhm[i]) + d.tinhlytrinhkm(k));
    }
    return c;
}

struct LenhNhap {
    Str tieude;
    Str duoi; // default extension, without the point
    Str locfile;
    // A reference to one of the static strings below, so the assignment in chayLenhNhap outlives
    // this temporary description of the command.
    Str& nho;                                       // the file name this command remembers for the run
    // Left empty, it makes chayLenhNhap skip giuThietKe altogether.
    std::optional<ClumviraDoc::FileCu> matCat = {}; // the kind, when the file holds sections
};

// The file's sections replace the open project's; what the file does not hold
// of a section stays with the open project's section at the same chainage, and
// the designs left without a section are named.
void giuThietKe(ClumviraDoc& moi, const std::vector<double>& lyTrinhCu, const ClumviraRecord& cu,
                ClumviraDoc::FileCu loai) {
    // By now moi holds the imported data, so these chainages use the imported kilometre table. The
    // old ones were computed beforehand from the old table and arrive as lyTrinhCu.
    const std::vector<double> lyTrinhMoi = lyTrinhCacMatCat(moi);
    const auto tram = [](const std::vector<double>& lyTrinh, const ClumviraRecord& r) {
        // The empty first entry keeps station i at index i, in step with the section arrays.
        std::vector<lv::duan::TramGhep> t{{}};
        for (std::size_t i = 1; i < lyTrinh.size(); ++i) t.push_back({lyTrinh[i], r.tenmatcat[i], 0});
        return t;
    };
    const std::vector<int> nguon = lv::duan::ghepTram(tram(lyTrinhCu, cu), tram(lyTrinhMoi, moi));
    // The field's name and group are static members of its tag type, so the parameter t is needed
    // only for its type.
    const auto giu = [loai](auto t) { return fileCuGiuTruong(loai, decltype(t)::ten, decltype(t)::nhom); };
    std::vector<Str> bo;
    // The indices returned refer to the old project, so the name and chainage texts have to come
    // from cu; in moi the same index may be a different section.
    for (const int i : lv::duan::thietKeBiBo(cu, static_cast<int>(lyTrinhCu.size()) - 1, nguon, giu))
        bo.push_back(lv::duan::tenTram(cu.tenmatcat[i], cu.lytrinhkm[i], cu.lytrinhm[i]));
    lv::duan::chuyenThietKe(static_cast<ClumviraRecord&>(moi), cu, nguon, giu);
    if (bo.empty()) return;
    // One name a line: a name stays with its chainage, and the box lists them.
    Str text(u"Các mặt cắt sau của dự án đang mở không có trong file, thiết kế của chúng không được giữ lại:");
    for (const Str& ten : bo) text += Str("\n") + ten;
    lv::ui::messageBox(text);
}

// The file dialog and the reading of the chosen file, inside the command's
// edit. False when the file could not be read whole: the reason has been shown
// and the open project is as it was.
template <class Doc>
bool chayLenhNhap(ClumviraDoc& d, const LenhNhap& lenh, Doc&& docTep) {
    lv::ui::FileDialogRequest hoi;
    hoi.open = true;
    hoi.defaultExt = lenh.duoi;
    hoi.fileName = lenh.nho;
    hoi.filter = lenh.locfile;
    hoi.title = lenh.tieude;
    Str duongdan;
    // Cancelling is not a failure: the result is true, nothing has been replaced, and the calling
    // command goes on to its recalculation.
    if (!lv::ui::fileDialog(hoi, duongdan)) return true;
    // Stored before the file is opened, so the next dialog offers this name even if the reading
    // fails.
    lenh.nho = duongdan;

    std::vector<uint8_t> bytes;
    if (!lv::readFile(duongdan.toUtf8(), bytes)) {
        lv::ui::messageBox(lv::ui::Document::cannotOpenMessage(duongdan));
        return false;
    }
    Archive ar(std::move(bytes));
    // Only the record part of the document is copied. The reader writes into this copy alone, so
    // an exception halfway through leaves d untouched.
    auto ban = std::make_unique<ClumviraRecord>(static_cast<const ClumviraRecord&>(d));
    try {
        docTep(ar, *ban);
    } catch (const lv::ArchiveError& e) {
        Str text = lv::ui::Document::readFailedMessage(duongdan);
        // BadCount comes from a list count beyond its capacity and gets its own text, since such a
        // file need not be damaged; other kinds are reported as a cut or malformed file.
        text += e.kind() == lv::ArchiveError::Kind::BadCount
                    ? Str("\nMột danh sách trong tệp dài hơn sức chứa của chương trình.")
                    : Str("\nTệp bị cắt ngắn hoặc sai cấu trúc.");
        lv::ui::messageBox(text + Str("\nDự án đang mở vẫn giữ nguyên."));
        return false;
    }
    // ban keeps the project as it was, for the designs the file does not hold.
    const std::vector<double> lyTrinhCu = lyTrinhCacMatCat(d);
    // After the swap d holds the imported data and ban the former project. The old chainages had
    // to be computed before this point, because they need d's former sections and kilometre table.
    std::swap(static_cast<ClumviraRecord&>(d), *ban);
    if (lenh.matCat) giuThietKe(d, lyTrinhCu, *ban, *lenh.matCat);
    return true;
}

// A function-local static keeps its value for the whole run. The wildcard is what the first dialog
// shows, until a chosen path replaces it.
Str& nho2012() {
    static Str s("*.lvr");
    return s;
}
// Separate from nho2012 although the extension is the same, so each command returns to its own
// last file.
Str& nho2013() {
    static Str s("*.lvr");
    return s;
}
Str& nhoVgn() {
    static Str s("*.vgn");
    return s;
}
Str& nhoVgd() {
    static Str s("*.vgd");
    return s;
}

const char* const kTieuDeSolBerin = "TÌM FILE CŨ CỦA PHẦN MỀM SOL BERIN";

} // namespace

void ClumviraDoc::tinhtoanlaisaukhinhap() {
    // This comes before the loop, so tinhtoantracngang(i) runs on the numbering that it leaves.
    // The profile and the route follow once every section has been calculated. The join command
    // ends with the same sequence.
    sapxeptracngang();
    for (int i = 1; i <= sotracngang; ++i) tinhtoantracngang(i);
    tinhtoantracdoc();
    tinhtoadotuyen();
}

void ClumviraDoc::docFileCu(Archive& ar, ClumviraRecord& r, FileCu loai) {
    // This member gives code outside the unnamed namespace a way to its readers. It fills r and
    // catches nothing: an ArchiveError goes to the caller and r may then be half filled, so r
    // should be a copy.
    switch (loai) {
        case FileCu::Nam2012: docPhienBanCu(ar, r, PhienBanCu::Nam2012); break;
        case FileCu::Nam2013: docPhienBanCu(ar, r, PhienBanCu::Nam2013); break;
        case FileCu::TracNgang: docTracNgangCu(ar, r); break;
        case FileCu::TracDoc: docTracDocCu(ar, r); break;
    }
}

void ClumviraDoc::OnFileOpenfilecu2012() {
    lv::ui::WaitCursor cho;
    // The edit is opened before the import and spans the recalculation too, so both belong to one
    // edit of the document.
    lumvira::LuotSua sua(*this);
    if (!chayLenhNhap(*this,
                      {Str("TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2012"), Str("lvr"), Str("Files (*.lvr)|*.lvr||"),
                       nho2012(), FileCu::Nam2012},
                      [](Archive& ar, ClumviraRecord& r) { docFileCu(ar, r, FileCu::Nam2012); })) {
        // On failure the project is unchanged, so the edit is told so and the recalculation is
        // skipped.
        sua.khongDoi();
        return;
    }
    tinhtoanlaisaukhinhap();
}

void ClumviraDoc::OnFileOpenfilecu2013() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    // The kind is given twice and must agree: in the description it decides which section fields
    // are kept, in the lambda it selects the layout.
    if (!chayLenhNhap(*this,
                      {Str("TÌM FILE CŨ CỦA PHẦN MỀM VEMO RIKA 2013"), Str("lvr"), Str("Files (*.lvr)|*.lvr||"),
                       nho2013(), FileCu::Nam2013},
                      [](Archive& ar, ClumviraRecord& r) { docFileCu(ar, r, FileCu::Nam2013); })) {
        sua.khongDoi();
        return;
    }
    tinhtoanlaisaukhinhap();
}

void ClumviraDoc::OnFileDocfiletracngangcu() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    // The reader already has the signature chayLenhNhap calls, so it is passed without a lambda.
    if (!chayLenhNhap(*this,
                      {Str(kTieuDeSolBerin), Str("vgn"), Str("Files (*.vgn)|*.vgn||"), nhoVgn(), FileCu::TracNgang},
                      docTracNgangCu)) {
        sua.khongDoi();
        return;
    }
    tinhtoanlaisaukhinhap();
}

void ClumviraDoc::OnFileDocfiletracdoccu() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    // No kind is given for this file, so matCat stays empty and no designs are moved between
    // sections.
    if (!chayLenhNhap(*this, {Str(kTieuDeSolBerin), Str("vgd"), Str("Files (*.vgd)|*.vgd||"), nhoVgd()},
                      docTracDocCu)) {
        sua.khongDoi();
        return;
    }
    // The profile file touches no section and no route data.
    sapxeptracngang();
    tinhtoantracdoc();
}

void ClumviraDoc::ganlenhtraodoi() { lumvira::dangKyLenh(lumvira::bangLenhKhung(), *this); }
