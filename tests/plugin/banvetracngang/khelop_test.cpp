// Each named layer slot holds the layer its name says: the slot's name
// format in the route's layer table.
#include <gtest/gtest.h>

#include <string>

#include "khelop.h"
#include "tdhtsuaduongcongnam.h"

namespace {

// Pairs each slot constant with a name format written out by hand and uses the constant as an
// index into the route's layer table, so the constants and the order of the table are held
// together. An entry put in or taken out of the table without renumbering the constants makes the
// cases behind it fail. The formats can't be built from the constants' names, because the spelling
// isn't regular: kLopDanhCapTn has "DANHCAPTNTKT" but kLopHatchDanhCapTn has "HATCHDANHCAPNTKT",
// one T fewer. The "%d" is compared as it stands, not filled in. A slot left out of the list isn't
// compared here.
TEST(KheLop, EachNameIsTheSlotOfItsLayer) {
    const struct {
        int khe;
        const char* mauTen;
    } cases[] = {
        {kLopAnTn, "LVR_AN_TNTKT%d"},
        {kLopKhungNgoaiTn, "LVRKHUNGNGOAITNTKT%d"},
        {kLopKhungTrongTn, "LVRKHUNGTRONGTNTKT%d"},
        {kLopTimDuongTn, "LVRTIMDUONGTNTKT%d"},
        {kLopDuongTuNhienTn, "LVRDUONGTUNHIENTNTKT%d"},
        {kLopTextThietKeTn, "LVRTEXTTHIETKETNTKT%d"},
        {kLopDongTuNhienTn, "LVRDONGTUNHIENTNTKT%d"},
        {kLopMatHienHuuTn, "LVRMATHIENHUUTNTKT%d"},
        {kLopKichThuocTn, "LVRKICHTHUOCTNTKT%d"},
        {kLopDuongGiaCoTn, "LVRDUONGGIACOTNTKT%d"},
        {kLopDuongBoViaTn, "LVRDUONGBOVIATNTKT%d"},
        {kLopDuongThietKeTn, "LVRDUONGTHIETKETNTKT%d"},
        {kLopVetHuuCoTn, "LVRVETHUUCOTNTKT%d"},
        {kLopDanhCapTn, "LVRDANHCAPTNTKT%d"},
        {kLopKetCauHienHuuTn, "LVRKETCAUHIENHUUTNTKT%d"},
        {kLopKetCauMoRongTn, "LVRKETCAUMORONGTNTKT%d"},
        {kLopDongThietKeTn, "LVRDONGTHIETKETNTKT%d"},
        {kLopTextGhiChuTn, "LVRTEXTGHICHUTNTKT%d"},
        {kLopThanCongTn, "LVRTHANCONGTNTKT%d"},
        {kLopOngCongTn, "LVRONGCONGTNTKT%d"},
        {kLopKtCongTn, "LVRKTCONGTNTKT%d"},
        {kLopDaoKhuonTn, "LVRDAOKHUONTNTKT%d"},
        {kLopHatchDaoDapNgoaiTn, "LVRHATCHDDPNTNTKT%d"},
        {kLopHatchDaoDapMatDuongTn, "LVRHATCHDDMDTNTKT%d"},
        {kLopHatchDaoDapMoRongTn, "LVRHATCHDDMRTNTKT%d"},
        {kLopHatchBoViaTn, "LVRHATCHBOVIATNTKT%d"},
        {kLopHatchVetHuuCoTn, "LVRHATCHVETHUCOTNTKT%d"},
        {kLopHatchDanhCapTn, "LVRHATCHDANHCAPNTKT%d"},
        {kLopHatchKcLop1MatDuongTn, "LVRHATCHKCLOP1MDTNTKT%d"},
        {kLopHatchKcLop1MoRongTn, "LVRHATCHKCLOP1MRTNTKT%d"},
        {kLopHatchKcLop1GiaCoTn, "LVRHATCHKCLOP1GCTNTKT%d"},
        {kLopTdTam, "LVRTDTAM%d"},
        {kLopTdXanhTam, "LVRTDXANHTAM%d"},
        {kLopDuongKhungTd, "LVRDUONGKHUNGTDT%d"},
        {kLopTextGhiChuTd, "LVRTEXTGHICHUTDT%d"},
        {kLopTextThietKeTd, "LVRTEXTTHIETKETDT%d"},
        {kLopKhungThietKeTd, "LVRKHUNGTHIETKETDT%d"},
        {kLopDuongTuNhienTd, "LVRDUONGTUNHIENTDT%d"},
        {kLopDongTuNhienTd, "LVRDONGTUNHIENTDT%d"},
        {kLopThietKePhuTd, "LVRTHIETKEPHUTDT%d"},
        {kLopDongThietKeTd, "LVRDONGTHIETKETDT%d"},
        {kLopThietKeChinhTd, "LVRTHIETKECHINHTDT%d"},
        {kLopRanhTraiTd, "LVRRANHTRAITDT%d"},
        {kLopDongRanhTraiTd, "LVRDONGRANHTRAITDT%d"},
        {kLopRanhPhaiTd, "LVRRANHPHAITDT%d"},
        {kLopDongRanhPhaiTd, "LVRDONGRANHPHAITDT%d"},
        {kLopCongDocTd, "LVRCONGDOCTDT%d"},
        {kLopBdTextCCaoDo, "LVRBDTEXTCCAODO%d"},
        {kLopBdDuongGhiChu, "LVRBDDUONGGHICHUTKT%d"},
        {kLopBdGhiChuTenCoc, "LVRBDGHICHUTENCOCTKT%d"},
        {kLopBdGhiChuLyTrinh, "LVRBDGHICHULYTRINHTKT%d"},
        {kLopBdTimSuonTuyen, "LVRBDTIMSUONTUYEN%d"},
        {kLopBdDChanTaLuy, "LVRBDDCHANTALUY%d"},
        {kLopBdDVaiDuong, "LVRBDDVAIDUONG%d"},
        {kLopBdMatDuongHh, "LVRBDMATDUONGHH%d"},
        {kLopBdTimTuyen, "LVRBDTIMTUYENTKT%d"},
        {kLopBdViTriCatNgang, "LVRBDVITRICATNGANGTKT%d"},
        {kLopBdCdPhanBinhDo, "LVRBDCDPHANBINHDO%d"},
        {kLopBdDongMucChinh, "LVRBDDONGMUCHINHBD%d"},
        {kLopBdDongMucPhu, "LVRBDDONGMUPHUBD%d"},
        {kLopSurfaceMatHh3d, "LVRBDSURPFACEMATHH3D%d"},
        {kLopSurfaceHh3d, "LVRBDSURPFACEHH3D%d"},
        {kLopVaiDuong3d, "LVRBDVAIDUONG3D%d"},
        {kLopGiaCoLe3d, "LVRBDGIACOLE3D%d"},
        {kLopBoVia3d, "LVRBDBOVIA3D%d"},
        {kLopMatDuong3d, "LVRBDMATDUONG3D%d"},
        {kLopDuongGhiChu3d, "LVRBDDUONGGHICHU3D%d"},
        {kLopGhiChuTenCoc3d, "LVRBDGHICHUTENCOC3D%d"},
        {kLopGhiChuLyTrinh3d, "LVRBDGHICHULYTRINH3D%d"},
        {kLopTimTuyen3d, "LVRBDTIMTUYEN3D%d"},
        {kLopViTriCatNgang3d, "LVRBDVITRICATNGANG3D%d"},
        {kLopGiaiPhanCach3d, "LVRBDGIAIPHANCACH3D%d"},
        {kLopTimTuyen, "LVRTIMTUYENTKT%d"},
        {kLopTimSuonTuyen, "LVRTIMSUONTUYENTKT%d"},
        {kLopViTriCatNgang, "LVRVITRICATNGANGTKT%d"},
        {kLopDuongGhiChu, "LVRDUONGGHICHUTKT%d"},
        {kLopGhiChuLyTrinhBd, "LVRGHICHULYTRINHBDTKT%d"},
        {kLopGhiChuTenCoc, "LVRGHICHUTENCOCTKT%d"},
        {kLopCdPhanDiaHinh, "LVRCDPHANDIAHINH%d"},
        {kLopTextCdPhanDiaHinh, "LVRTEXTCDPHANDIAHINH%d"},
        {kLopDongMucChinhDh, "LVRDONGMUCHINHDH%d"},
        {kLopDongMucPhuDh, "LVRDONGMUPHUDH%d"},
        {kLopDongMucChinhBdDh, "LVRDONGMUCHINHBDDH%d"},
        {kLopDongMucPhuBdDh, "LVRDONGMUPHUBDDH%d"},
        {kLopDhCdCaoTrinh, "LVRDHCDCAOTRINH%d"},
        {kLopDhCdCaoTrinhText, "LVRDHCDCTRINHTEXT%d"},
        {kLopDhCdLuoiTamGiac, "LVRDHCDLUOITAMGIAC%d"},
        {kLopDhMatDuongHh, "LVRDHMATDUONGHH%d"},
        {kLopDhDChanTaLuy, "LVRDHDCHANTALUY%d"},
        {kLopDhDVaiDuong, "LVRDHDVAIDUONG%d"},
        {kLopDhRanhMatDuongTk, "LVRDHRANHMATDUONGTK%d"},
        {kLopDhMepTrongBoVia, "LVRDHMEPTRONGBOVIA%d"},
    };
    // Turning mauTen into a std::string makes the comparison one of characters, not of pointers.
    // EXPECT_EQ lets the loop go on after a mismatch, and the slot number is printed with it, so a
    // shifted stretch of the table shows as a run of neighbouring numbers, while one misspelt name
    // shows alone. The cases name just the first structure layer of a group; layer n of the group
    // is reached as the first slot plus n - 1. The check after the loop takes n = 8: first slot +
    // 7 must give "KCLOP8GC", so an entry lost or added between layers 1 and 8 of that group is
    // caught.
    for (const auto& c : cases) EXPECT_EQ(std::string(tdhtsuaduongcongnam::kLopTuyen[c.khe].mauTen), c.mauTen) << c.khe;
    // The structure layers of a group follow its first one.
    EXPECT_EQ(std::string(tdhtsuaduongcongnam::kLopTuyen[kLopHatchKcLop1GiaCoTn + 7].mauTen),
              "LVRHATCHKCLOP8GCTNTKT%d");
}

} // namespace
