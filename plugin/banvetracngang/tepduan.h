#pragma once
// The desktop program's project file as the plug-in reads and writes it: a
// record of the file's items under the names of the core's order
// (duan/tepduan.h), and the plug-in's rule of what it keeps of them and what
// it writes in place of what it does not keep.
#include <array>
#include <cstdint>
#include <vector>

#include "cdata.h"
#include "cdocdata.h"
#include "duan/ghichutracngang.h"
#include "duan/tepduan.h"
#include "duan/tomautracngang.h"
#include "duan/truongmatcat.h"
#include "gdi/logfont.h"
#include "httracngangthongso.h"
#include "text/str.h"

namespace banvetracngang {

using lv::Str;

// A list the plug-in does not keep: every element read lands in one scratch
// value and is thrown away.
template <class T>
struct BoQua {
    T tam{};
    T& operator[](int) { return tam; }
};

// Lists the plug-in does not keep are read through whatever their length.
inline constexpr int kKhongGioiHan = 1 << 30;

// The file's items under the names the core's order uses.
struct TepDuAn : lv::duan::GhiChuTracNgang, lv::duan::ToMauTracNgang {
    template <class T>
    using Tram = std::array<T, CDocData::kSoPhanTu>;
    template <class T, int N>
    using Mang = std::array<T, static_cast<std::size_t>(N)>;

    int chedotracngang = 0, chedotracdoc = 0, chedobinhdo = 0, nhaptheocaodo = 0, nhaptheochenhcao = 0;
    lv::LogFont fonttracngang{};
    int sohang = 0, socot = 0, chuatren = 0, chuaduoi = 0, chuatrai = 0, chuaphai = 0, khungcaodotk = 0,
        khungkcthietke = 0, khungcaodotn = 0, khungkctunhien = 0, caokhungghichu = 0, tylengang = 0, tyledung = 0,
        solecaodo = 0, kieunhapdaydu = 0, kieunhapsotracngang = 0, nhaptheokcle = 0, nhaptheosodocmia = 0, inmau = 0,
        chantaluytraigannhat = 0, chantaluyphaigannhat = 0, ghidodoc = 0;
    std::array<int, 6> netve{};
    // The fill switches and annotation rows are the bases lv::duan::ToMauTracNgang
    // and lv::duan::GhiChuTracNgang.
    std::array<int, 16> kmchieudai{};
    std::array<float, 16> chieudaikm{};
    int tracnganghienhanh = 0, sotracngang = 0;

    // Every per-section item of the file, the desktop's spare slots included.
#define TEPDUAN_MANG_TRAM(ten, kieu, ...) Tram<kieu> ten{};
    LV_DUAN_TRUONG_MATCAT(TEPDUAN_MANG_TRAM, TEPDUAN_MANG_TRAM)
#undef TEPDUAN_MANG_TRAM

    int veramayin = 0, dcnam_macdinh1 = 0, dcnam_macdinh2 = 0;
    Str dcnam_matduong;
    lv::LogFont fontchutd{}, fonttracdoc{};
    Mang<Str, CData::kSoDongBang> tendongbang;
    Mang<int, CData::kSoDongBang> caodongbang{};
    int maxghichu = 0, rongghichu = 0, vevlmorong = 0, vevlgiacole = 0, veranhtrai = 0, veranhphai = 0, vecongdoc = 0,
        chuadungtd1 = 0, chuadungtd2 = 0, chuadungtd3 = 0, kchieucdtktn = 0;
    float gocxtd = 0, gocytd = 0, tylextd = 0, tyleytd = 0;
    int vehieucd = 0, chuadungtd4 = 0, soletd = 0, caothuocdong = 0;
    float chuadungtd5 = 0, chuadungtd6 = 0;
    std::array<int, 8> vekyhieu{}; // in the file's meaning of each slot
    int tnvetaitim = 0;
    std::array<int, 4> chuatd{};
    int caochutd = 0, lytrinhtuongdoi = 0, dichxtd = 0;
    float phongtotd = 0;
    int sococtd = 0;

    int sodiemtntd = 0;
    Mang<float, CData::kSoDiemTnTd> lytrinhtntd{}, caodotntd{};
    Mang<Str, CData::kSoDiemTnTd> tencoctntd;
    int sodinhtk = 0;
    Mang<float, CData::kSoDinhTk> lytrinhtk{}, caodotk{}, bankinhdcdung{};
    int somucsosanh = 0;
    Mang<float, CData::kSoMucSoSanh> lytrinhmss{}, caodomss{};
    int soduongcongnam = 0;
    Mang<float, CData::kSoDuongCong> dc_lytrinhphangiac{}, dc_bankinh{}, dc_lchuyentiep{};
    Mang<Str, CData::kSoDuongCong> dc_goc, dc_ten;
    Mang<int, CData::kSoDuongCong> dc_thutu{};
    Mang<float, CData::kSoDuongCong> dc_lnoisieucao{};
    Mang<Str, CData::kSoDuongCong> dc_morong, dc_sieucao, dc_matduong;
    Mang<int, CData::kSoDuongCong> dc_rephai{}, dc_retrai{}, dc_cuontron{}, dc_cochuyentiep{};
    Mang<float, CData::kSoDuongCong> dc_lytrinhnoidau{}, dc_lytrinhtiepdau{}, dc_lytrinhnoicuoi{}, dc_lytrinhtiepcuoi{},
        dc_t{}, dc_p{}, dc_kt2{};
    Mang<int, CData::kSoDuongCong> dc_apvaotracngang{}, dc_morongcahaiben{}, dc_morongbung{}, dc_moronglung{};

    int sochutd = 0;
    BoQua<float> chutd_x, chutd_y;
    BoQua<int> chutd_goc, chutd_cao, chutd_dam;
    BoQua<Str> chutd_noidung;
    BoQua<std::uint8_t> chutd_nghieng, chutd_gachchan, chutd_gachngang;
    int socongtrinh = 0;
    BoQua<int> ct_congtrinh, ct_caodomatnuoc, ct_cockm, ct_moccaodo;
    BoQua<Str> ct_chuduoi, ct_chutren;
    BoQua<float> ct_caodo, ct_lytrinh;
    int soduongthangtd = 0;
    BoQua<int> dttd_net;
    BoQua<float> dttd_x1, dttd_x2, dttd_y1, dttd_y2;

    int soranhtraitd = 0;
    Mang<float, CData::kSoDiemRanh> lytrinhranhtrai{}, caodoranhtrai{};
    Mang<int, CData::kSoDiemRanh> kieuranhtrai{};
    int soranhphaitd = 0;
    Mang<float, CData::kSoDiemRanh> lytrinhranhphai{}, caodoranhphai{};
    Mang<int, CData::kSoDiemRanh> kieuranhphai{};
    int sohoga = 0;
    Mang<Str, CData::kSoHoGa> tenhoga, ghichucongtrai;
    Mang<float, CData::kSoHoGa> lytrinhhoga{}, caododayhoga{}, caododinhhoga{}, caodomiengcongphai{},
        caodomiengcongtrai{}, duongkinhtrong{}, beronghoga{};
    Mang<int, CData::kSoHoGa> vehoga{}, veongtrai{};

    int khoangdongmuccm = 0;
    float phongtobd = 0;
    int caochubd = 0, dichxbd = 0, dichybd = 0;
    lv::LogFont fontbinhdo{};
    float tylebinhdo = 0, chuadungbd1 = 0, chuadungbd2 = 0;
    Str gocdinhhuong;
    int solebd = 0, ghitencoc = 0, tencocphai = 0, tencoctrai = 0, tencocsole = 0;
    float kctencoc1 = 0, kctencoc2 = 0;
    int ghithongsodinh = 0, thongsodinhtrai = 0, thongsodinhphai = 0;
    float kcthongsodinh2 = 0, kcthongsodinh1 = 0;
    int vediemcaodo = 0, ghicaodo = 0, ghisothutu = 0, ghitendiem = 0, ghicaodotracngang = 0, vemathienhuu = 0,
        vedongmuc = 0, veluoitamgiac = 0, vechantaluy = 0, vevaiduong = 0, khongghikm = 0;
    float toadoxgoc = 0, toadoygoc = 0, lytrinhbatdau = 0, lytrinhketthuc = 0, chieudaituyen = 0;

    int sodiemtuyen = 0;
    BoQua<int> tuyen_stt;
    BoQua<float> tuyen_chuadung, tuyen_toadox, tuyen_toadoy, tuyen_giatri1, tuyen_giatri2;
    BoQua<Str> tuyen_ten;
    int sodiemcaodobd = 0;
    BoQua<float> cdbd_caodo, cdbd_x, cdbd_y;
    BoQua<Str> cdbd_ten;
    int sochubd = 0;
    BoQua<float> chubd_x, chubd_y;
    BoQua<int> chubd_goc, chubd_cao, chubd_dam;
    BoQua<Str> chubd_noidung;
    BoQua<std::uint8_t> chubd_nghieng, chubd_gachchan, chubd_gachngang;
    int soduongthangbd = 0;
    BoQua<int> dtbd_net;
    BoQua<float> dtbd_x1, dtbd_x2, dtbd_y1, dtbd_y2;
    float caodonhonhat = 0, caodolonnhat = 0, canhtamgiacmax = 0;
    int datinhluoitamgiac = 0;
    int sotamgiac = 0;
    BoQua<float> tg_y1, tg_x1, tg_z1, tg_y2, tg_x2, tg_z2, tg_y3, tg_x3, tg_z3;
    int sodiemtamgiac = 0;
    BoQua<float> diemtg_y, diemtg_x, diemtg_z;
};

inline constexpr lv::duan::SucChua kSucChua{CDocData::kSoPhanTu, CData::kSoDiemTnTd,  CData::kSoDinhTk,
                                            CData::kSoMucSoSanh, CData::kSoDuongCong, kKhongGioiHan,
                                            kKhongGioiHan,       kKhongGioiHan,       CData::kSoDiemRanh,
                                            CData::kSoHoGa,      CData::kSoCocTd,     kKhongGioiHan,
                                            kKhongGioiHan,       kKhongGioiHan,       kKhongGioiHan,
                                            kKhongGioiHan,       kKhongGioiHan,       16,
                                            CData::kSoDongBang};

// The font block written for every font of the file.
lv::LogFont fontGhi();
// The current records as the file's items: the fields the plug-in keeps and
// fixed values in place of what it does not keep.
void banGhiVaoTep(const CDocData& d, const CData& c, TepDuAn& t);
// What the plug-in keeps of a file read whole.
void tepVaoBanGhi(const TepDuAn& t, CDocData& d, CData& c);
// The file's bytes into t; Xong only when the whole file was read. A file
// with more stations than the record holds gives their number in soTracNgang.
httracngangthongso::KetQuaDocDuAn docTep(std::vector<std::uint8_t> bytes, TepDuAn& t, int* soTracNgang = nullptr);

} // namespace banvetracngang
