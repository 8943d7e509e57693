#pragma once
// The project file (".lvr") after its version word: every stored item in one
// fixed order. One description serves storing and loading (the archive's
// exchange works both ways), and both deliverables: the desktop exchanges its
// project record, the plug-in a record of the file's items filled from and
// into its drawing records. A record type names its items as the fields below;
// the capacities say how long each list may be on loading.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "archive/archive.h"
#include "duan/truongmatcat.h"
#include "tracdoc/dongduongcong.h"

namespace lv::duan {

// Elements of each list, index 0 included: a list holds at most N - 1 entries.
struct SucChua {
    int matCat;
    int diemTnTd;
    int dinhTk;
    int mucSoSanh;
    int duongCongNam;
    int chuTd;
    int congTrinh;
    int duongThangTd;
    int ranhTd;
    int hoGa;
    int cocTd;
    int diemTuyen;
    int diemCaoDoBd;
    int chuBd;
    int duongThangBd;
    int tamGiac;
    int diemTamGiac;
    int kmChieuDai;
    int dongBang;
};

// The name the station list's count goes by when the file holds more
// stations than the record (ArchiveError::list()).
inline constexpr const char kDanhSachMatCat[] = "sections";

namespace chitiet {

// A list count: written as it is, or read and checked against the capacity.
template <class Ar>
int dem(Ar& ar, int& count, int capacity, const char* what) {
    return ar.exchangeCount(count, capacity - 1, what);
}

template <class Ar, class... T>
void moi(Ar& ar, T&... v) {
    (ar.exchange(v), ...);
}

// The 90 items of section i, in the order of the section's field list.
template <class Ar, class R>
void matCat(Ar& ar, R& r, int i) {
    moiTruongMatCat([&](auto t) { ar.exchange(mangCua<decltype(t)>(r)[static_cast<std::size_t>(i)]); });
}

// The 25 items of horizontal curve i.
template <class Ar, class R>
void duongCongNam(Ar& ar, R& r, int i) {
    lv::tracdoc::moiMangDuongCong([&ar, i](auto& m) { ar.exchange(m[static_cast<std::size_t>(i)]); }, r);
}

// Sections 1..n. A section's items lie in some ninety lists apart, more
// streams than the processor follows by itself, so loading and storing ask for the
// places of a later section's items while it reads the present one's.
// A walker that folds the items whatever their order (kBatKyThuTu) takes
// them list by list instead: each list is then one run through memory.
template <class Ar, class R>
void matCatTu1Den(Ar& ar, R& r, int n) {
    if constexpr (requires { Ar::kBatKyThuTu; }) {
        moiTruongMatCat([&](auto t) {
            auto& mang = mangCua<decltype(t)>(r);
            for (int i = 1; i <= n; ++i) ar.exchange(mang[static_cast<std::size_t>(i)]);
        });
    } else {
        for (int i = 1; i <= n; ++i) matCat(ar, r, i);
    }
}

// The entries of section i + 4 are asked for first; two sections later, with
// the entries at hand, the text they hold is asked for. Storing reads the
// same places as loading writes, so it asks for them the same way.
template <class Ar, class R>
requires std::is_same_v<Ar, lv::ArchiveLoadRun> || std::is_same_v<Ar, lv::ArchiveStoreRun>
void matCatTu1Den(Ar& ar, R& r, int n) {
    constexpr int kGhi = std::is_same_v<Ar, lv::ArchiveLoadRun> ? 1 : 0;
    constexpr int kTruoc = 4;
    for (int i = 1; i <= n; ++i) {
        const auto xa = static_cast<std::size_t>(i + kTruoc < n ? i + kTruoc : n);
        const auto gan = static_cast<std::size_t>(i + kTruoc / 2 < n ? i + kTruoc / 2 : n);
        moiTruongMatCat([&](auto t) {
            auto& mang = mangCua<decltype(t)>(r);
            __builtin_prefetch(&mang[xa], kGhi);
            if constexpr (std::is_same_v<typename decltype(t)::Kieu, lv::Str>)
                __builtin_prefetch(mang[gan].units().data(), kGhi);
            ar.exchange(mang[static_cast<std::size_t>(i)]);
        });
    }
}

template <class Ar, class R>
void tepDuAn(Ar& ar, R& r, const SucChua& c);

// Checking, loading and storing run through a reader or writer held in the
// frame of one function with every item inlined, so its position stays in a
// register for the whole file.
template <class R>
[[gnu::flatten]] void kiemTepDuAn(lv::ArchiveScan& ar, R& r, const SucChua& c) {
    lv::ArchiveScan chay = ar;
    tepDuAn(chay, r, c);
    chay.end();
    ar = chay;
}

template <class R>
[[gnu::flatten]] void napTepDuAn(lv::Archive& ar, R& r, const SucChua& c) {
    lv::ArchiveLoadRun chay(ar);
    tepDuAn(chay, r, c);
}

template <class R>
[[gnu::flatten]] void luuTepDuAn(lv::Archive& ar, R& r, const SucChua& c) {
    lv::ArchiveStoreRun chay(ar);
    tepDuAn(chay, r, c);
}

} // namespace chitiet

// Every item after the version word, in file order.
template <class Ar, class R>
void moiTepDuAn(Ar& ar, R& r, const SucChua& c) {
    if constexpr (std::is_same_v<Ar, lv::ArchiveScan>) {
        chitiet::kiemTepDuAn(ar, r, c);
    } else if constexpr (std::is_same_v<Ar, lv::Archive>) {
        if (ar.isLoading()) chitiet::napTepDuAn(ar, r, c);
        else chitiet::luuTepDuAn(ar, r, c);
    } else {
        chitiet::tepDuAn(ar, r, c);
    }
}

template <class Ar, class R>
void chitiet::tepDuAn(Ar& ar, R& r, const SucChua& c) {
    using chitiet::dem;
    using chitiet::moi;

    // Cross-section sheet.
    moi(ar, r.chedotracngang, r.chedotracdoc, r.chedobinhdo, r.nhaptheocaodo, r.nhaptheochenhcao);
    moi(ar, r.fonttracngang);
    moi(ar, r.sohang, r.socot, r.chuatren, r.chuaduoi, r.chuatrai, r.chuaphai, r.khungcaodotk, r.khungkcthietke,
        r.khungcaodotn, r.khungkctunhien, r.caokhungghichu, r.tylengang, r.tyledung, r.solecaodo, r.kieunhapdaydu,
        r.kieunhapsotracngang, r.nhaptheokcle, r.nhaptheosodocmia, r.inmau, r.chantaluytraigannhat,
        r.chantaluyphaigannhat, r.tomaubovia, r.ghidodoc);
    moi(ar, r.netve[3], r.netve[4], r.netve[5], r.netve[2], r.netve[0], r.netve[1]);
    moi(ar, r.vevlmathh, r.vedanhcap, r.vedaodapmathh, r.vedaodapmorong, r.vedaodapngoai, r.vevethuuco, r.ghidaodapmdmr,
        r.ghidanhcap, r.ghimorong, r.ghicapchitiet, r.ghihieucd, r.ghidaodapngoai, r.ghisieucao, r.ghityle,
        r.ghivetchitiet, r.ghivlmdvlmr, r.ghitongdao, r.ghitongdap, r.veduongtntk);
    moi(ar, r.tdaodapngoai, r.donvidientich, r.ttongdao, r.ttongdap, r.ttyle, r.tvet, r.tveth, r.tap, r.tat, r.tcap,
        r.tb, r.tgoc, r.tdanhcap, r.tdaodapmd, r.tdaodapmr, r.tvlmd, r.tvlmr);
    moi(ar, r.ghigiacole);
    moi(ar, r.tgiacole, r.tduongtk, r.tduongtn);
    for (auto& t : r.tduongcong) moi(ar, t);

    // Km-length table.
    for (int k = 1; k < c.kmChieuDai; ++k) moi(ar, r.kmchieudai[k], r.chieudaikm[k]);

    // Sections.
    moi(ar, r.tracnganghienhanh);
    chitiet::matCatTu1Den(ar, r, dem(ar, r.sotracngang, c.matCat, kDanhSachMatCat));

    // Profile settings.
    moi(ar, r.veramayin, r.dcnam_macdinh1, r.dcnam_macdinh2);
    moi(ar, r.dcnam_matduong);
    moi(ar, r.fontchutd, r.fonttracdoc);
    for (int k = 1; k < c.dongBang; ++k) moi(ar, r.tendongbang[k], r.caodongbang[k]);
    moi(ar, r.maxghichu, r.rongghichu, r.vevlmorong, r.vevlgiacole, r.veranhtrai, r.veranhphai, r.vecongdoc,
        r.chuadungtd1, r.chuadungtd2, r.chuadungtd3, r.kchieucdtktn);
    moi(ar, r.gocxtd, r.gocytd, r.tylextd, r.tyleytd);
    moi(ar, r.vehieucd, r.chuadungtd4, r.soletd, r.caothuocdong);
    moi(ar, r.chuadungtd5, r.vekyhieu[1], r.chuadungtd6, r.vekyhieu[0], r.vekyhieu[2], r.vekyhieu[3]);
    moi(ar, r.tnvetaitim, r.chuatd[0], r.chuatd[1], r.chuatd[2], r.chuatd[3], r.caochutd, r.lytrinhtuongdoi, r.dichxtd);
    moi(ar, r.phongtotd);
    dem(ar, r.sococtd, c.cocTd, "profile stations");

    // Profile lists.
    for (int i = 1, n = dem(ar, r.sodiemtntd, c.diemTnTd, "natural line"); i <= n; ++i)
        moi(ar, r.lytrinhtntd[i], r.caodotntd[i], r.tencoctntd[i]);
    for (int i = 1, n = dem(ar, r.sodinhtk, c.dinhTk, "design line"); i <= n; ++i)
        moi(ar, r.lytrinhtk[i], r.caodotk[i], r.bankinhdcdung[i]);
    for (int i = 1, n = dem(ar, r.somucsosanh, c.mucSoSanh, "datum levels"); i <= n; ++i)
        moi(ar, r.lytrinhmss[i], r.caodomss[i]);
    for (int i = 1, n = dem(ar, r.soduongcongnam, c.duongCongNam, "curves"); i <= n; ++i)
        chitiet::duongCongNam(ar, r, i);
    for (int i = 1, n = dem(ar, r.sochutd, c.chuTd, "profile texts"); i <= n; ++i)
        moi(ar, r.chutd_x[i], r.chutd_y[i], r.chutd_goc[i], r.chutd_noidung[i], r.chutd_cao[i], r.chutd_dam[i],
            r.chutd_nghieng[i], r.chutd_gachchan[i], r.chutd_gachngang[i]);
    for (int i = 1, n = dem(ar, r.socongtrinh, c.congTrinh, "structures"); i <= n; ++i)
        moi(ar, r.ct_congtrinh[i], r.ct_caodomatnuoc[i], r.ct_cockm[i], r.ct_moccaodo[i], r.ct_chuduoi[i],
            r.ct_chutren[i], r.ct_caodo[i], r.ct_lytrinh[i]);
    for (int i = 1, n = dem(ar, r.soduongthangtd, c.duongThangTd, "profile lines"); i <= n; ++i)
        moi(ar, r.dttd_net[i], r.dttd_x1[i], r.dttd_x2[i], r.dttd_y1[i], r.dttd_y2[i]);
    for (int i = 1, n = dem(ar, r.soranhtraitd, c.ranhTd, "left ditch"); i <= n; ++i)
        moi(ar, r.lytrinhranhtrai[i], r.caodoranhtrai[i], r.kieuranhtrai[i]);
    for (int i = 1, n = dem(ar, r.soranhphaitd, c.ranhTd, "right ditch"); i <= n; ++i)
        moi(ar, r.lytrinhranhphai[i], r.caodoranhphai[i], r.kieuranhphai[i]);
    for (int i = 1, n = dem(ar, r.sohoga, c.hoGa, "manholes"); i <= n; ++i)
        moi(ar, r.tenhoga[i], r.lytrinhhoga[i], r.caododayhoga[i], r.caododinhhoga[i], r.caodomiengcongphai[i],
            r.caodomiengcongtrai[i], r.duongkinhtrong[i], r.ghichucongtrai[i], r.beronghoga[i], r.vehoga[i],
            r.veongtrai[i]);

    // Plan settings.
    moi(ar, r.khoangdongmuccm, r.phongtobd, r.caochubd, r.dichxbd, r.dichybd);
    moi(ar, r.fontbinhdo);
    moi(ar, r.tylebinhdo, r.chuadungbd1, r.chuadungbd2, r.gocdinhhuong, r.solebd, r.vekyhieu[7], r.ghitencoc,
        r.tencocphai, r.tencoctrai, r.tencocsole, r.kctencoc1, r.kctencoc2, r.ghithongsodinh, r.thongsodinhtrai,
        r.thongsodinhphai, r.kcthongsodinh2, r.kcthongsodinh1);
    moi(ar, r.vediemcaodo, r.ghicaodo, r.ghisothutu, r.ghitendiem, r.ghicaodotracngang, r.vemathienhuu, r.vedongmuc,
        r.veluoitamgiac, r.vechantaluy, r.vevaiduong, r.khongghikm, r.vekyhieu[4], r.vekyhieu[5], r.vekyhieu[6]);
    moi(ar, r.toadoxgoc, r.toadoygoc, r.lytrinhbatdau, r.lytrinhketthuc, r.chieudaituyen);

    // Plan and terrain lists.
    for (int i = 1, n = dem(ar, r.sodiemtuyen, c.diemTuyen, "route"); i <= n; ++i)
        moi(ar, r.tuyen_stt[i], r.tuyen_chuadung[i], r.tuyen_toadox[i], r.tuyen_toadoy[i], r.tuyen_giatri1[i],
            r.tuyen_giatri2[i], r.tuyen_ten[i]);
    for (int i = 1, n = dem(ar, r.sodiemcaodobd, c.diemCaoDoBd, "spot heights"); i <= n; ++i) {
        // Every element repeats the count. It is read and ignored, so a damaged
        // copy can never stretch the list past the count checked above.
        std::int32_t banSao = n;
        moi(ar, banSao);
        moi(ar, r.cdbd_caodo[i], r.cdbd_ten[i], r.cdbd_x[i], r.cdbd_y[i]);
    }
    for (int i = 1, n = dem(ar, r.sochubd, c.chuBd, "plan texts"); i <= n; ++i)
        moi(ar, r.chubd_x[i], r.chubd_y[i], r.chubd_goc[i], r.chubd_noidung[i], r.chubd_cao[i], r.chubd_dam[i],
            r.chubd_nghieng[i], r.chubd_gachchan[i], r.chubd_gachngang[i]);
    for (int i = 1, n = dem(ar, r.soduongthangbd, c.duongThangBd, "plan lines"); i <= n; ++i)
        moi(ar, r.dtbd_net[i], r.dtbd_x1[i], r.dtbd_x2[i], r.dtbd_y1[i], r.dtbd_y2[i]);
    moi(ar, r.caodonhonhat, r.caodolonnhat, r.canhtamgiacmax, r.datinhluoitamgiac);
    // Every corner is stored y, x, elevation.
    for (int i = 1, n = dem(ar, r.sotamgiac, c.tamGiac, "triangles"); i <= n; ++i)
        moi(ar, r.tg_y1[i], r.tg_x1[i], r.tg_z1[i], r.tg_y2[i], r.tg_x2[i], r.tg_z2[i], r.tg_y3[i], r.tg_x3[i],
            r.tg_z3[i]);
    for (int i = 1, n = dem(ar, r.sodiemtamgiac, c.diemTamGiac, "terrain points"); i <= n; ++i)
        moi(ar, r.diemtg_y[i], r.diemtg_x[i], r.diemtg_z[i]);
}

} // namespace lv::duan
