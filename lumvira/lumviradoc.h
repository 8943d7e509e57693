#pragma once
// The project record of the desktop program: every setting of the three sheets,
// the cross-sections, the profile, plan and terrain lists and the working areas
// the computations fill. Every part of the program reads and writes the fields
// directly by name.
//
// Lists are a count and parallel fixed-capacity arrays used from index 1 to the
// count; a capacity of N elements holds at most N - 1 entries. In the
// per-section arrays element 0 is the template of a new section and the swap
// space of the chainage sort.
//
// The record is several megabytes: create it on the heap (std::make_unique),
// never as a local variable.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "archive/archive.h"
#include "duan/ghichutracngang.h"
#include "duan/tomautracngang.h"
#include "duan/truongmatcat.h"
#include "gdi/logfont.h"
#include "text/str.h"
#include "ui/document.h"

namespace lumvira {

// Capacities (elements, index 0 included).
inline constexpr int kSoMatCat = 1251;       // sections: at most 1250
inline constexpr int kSoDiemTnTd = 500;      // natural line of the profile
inline constexpr int kSoDinhTk = 1451;       // design line vertices
inline constexpr int kSoMucSoSanh = 50;      // datum levels
inline constexpr int kSoDuongCongNam = 250;  // horizontal curves
inline constexpr int kSoChuTd = 200;         // profile texts
inline constexpr int kSoCongTrinh = 250;     // structure marks
inline constexpr int kSoDuongThangTd = 201;  // profile straight lines
inline constexpr int kSoRanhTd = 450;        // ditch points, each side
inline constexpr int kSoHoGa = 450;          // manholes
inline constexpr int kSoCocTd = 901;         // profile station table
inline constexpr int kSoDiemTuyen = 251;     // route table
inline constexpr int kSoDiemCaoDoBd = 4000;  // spot heights
inline constexpr int kSoChuBd = 250;         // plan texts
inline constexpr int kSoDuongThangBd = 1001; // plan straight lines
inline constexpr int kSoTamGiac = 12510;     // terrain triangles
inline constexpr int kSoDiemTamGiac = 12510; // terrain points
inline constexpr int kSoKmChieuDai = 16;     // km-length table, entries 1..15
inline constexpr int kSoDongBang = 19;       // profile band rows, entries 1..18

template <class T, int N>
using Mang = std::array<T, static_cast<size_t>(N)>;

// The computed cross-section: what the cross-section computation leaves for the
// one section it computed last. Never stored.
struct KetQuaTracNgang {
    float caodotunhientim = 1000.0f;
    Mang<float, 6> vitrilechtam{};
    int sodiemtn = 0;
    Mang<float, 211> tn_x{}, tn_y{};
    int trangthaidaokhuon = 0;
    Mang<float, 6> khuon_x{}, khuon_y{};
    int sodiemnen = 0;
    Mang<float, 211> nen_x{}, nen_y{};
    int sodiemtk = 0;
    Mang<float, 161> tk_x{}, tk_y{};
    int sodiemtktrai = 0;
    Mang<float, 12> tktrai_x{}, tktrai_y{};
    int sodiemtkphai = 0;
    Mang<float, 12> tkphai_x{}, tkphai_y{};
    // The section's numeric settings as reals.
    struct ThongSoTinh {
        float mucsosanh = 0, lechtamtk = 0, mnentrai = 0, mnenphai = 0, bletrai = 0, blephai = 0, iletrai = 0,
              ilephai = 0, caodothietke = 0, bthemphai = 0, bthemtrai = 0, vethuuco_day = 0, danhcap_rong = 0,
              danhcap_doc = 0, vethuuco_themtrai = 0, vethuuco_themphai = 0, ranhtrai_docphai = 0, ranhtrai_doctrai = 0,
              ranhtrai_caododay = 0, ranhtrai_rongday = 0, ranhphai_doctrai = 0, ranhphai_docphai = 0,
              ranhphai_caododay = 0, ranhphai_rongday = 0, giacole_tongdayphai = 0, giacole_tongdaytrai = 0,
              giacole_rongphai = 0, giacole_rongtrai = 0;
    } thongsotinh;
    int comdtrenhh = 0;
    int comorongtrai = 0, comorongphai = 0;
    int covlmrthem = 0, covlhhthem = 0;
    Mang<float, 2> khoangmorongtrai{}, khoangmorongphai{};
    int sodiemmorongtrai = 0, sodiemmorongphai = 0;
    Mang<float, 170> morongtrai_x{}, morongtrai_y{}, morongphai_x{}, morongphai_y{};
    int sodanhdaumd = 0;
    Mang<float, 15> danhdaumd_x{};
    int solopvlhh = 0, solopvlmr = 0;
    Mang<float, 11> dayvlhh{}, dayvlmr{};
    Mang<float, 11> themvlhh{}, themvlmr{};
    float tongdayvlhh = 0, tongdayvlmr = 0;
    int sodiemmdtrenhh = 0;
    Mang<float, 170> mdtrenhh_x{}, mdtrenhh_y{};
    int sodiemhienhuu = 0;
    Mang<float, 170> hienhuu_x{}, hienhuu_y{};
    Mang<float, 1000> vettrai_x{}, vettrai_y{}, vetphai_x{}, vetphai_y{};
    Mang<float, 2000> captrai_x{}, captrai_y{}, capphai_x{}, capphai_y{};
    Mang<int, 4> sodiemranh{};
    int sodiemnenvet = 0;
    Mang<float, 2211> nenvet_x{}, nenvet_y{};
    Mang<float, 4> vitrikc{};
    int sodiembactrai = 0;
    Mang<float, 22> bactrai_x{}, bactrai_y{};
    int sodiemdaykctrai = 0;
    Mang<float, 20> daykctrai_x{}, daykctrai_y{};
    int sodiembacphai = 0;
    Mang<float, 22> bacphai_x{}, bacphai_y{};
    int sodiemdaykcphai = 0;
    Mang<float, 20> daykcphai_x{}, daykcphai_y{};
    float xngoaicungtrai = 0, xngoaicungphai = 0;
    float xviatrai = 0, xmeptrai = 0, xviaphai = 0, xmepphai = 0;
    int sodiemboviatrai = 0;
    Mang<float, 10> boviatrai_x{}, boviatrai_y{};
    int sodiemboviaphai = 0;
    Mang<float, 10> boviaphai_x{}, boviaphai_y{};
    float xkhetrai = 0, xkhephai = 0;
    int sodiemdayviatrai = 0;
    Mang<float, 10> dayviatrai_x{}, dayviatrai_y{};
    int sodiemdayviaphai = 0;
    Mang<float, 10> dayviaphai_x{}, dayviaphai_y{};
    float gctrai_ngoai = 0, gctrai_trong = 0, gcphai_ngoai = 0, gcphai_trong = 0;
    int solopgctrai = 0, solopgcphai = 0;
    Mang<float, 15> daygctrai{}, daygcphai{};
    int sodiemgctrai = 0;
    Mang<float, 170> gctrai_xduoi{}, gctrai_yduoi{}, gctrai_xtren{}, gctrai_ytren{};
    int sodiemgcphai = 0;
    Mang<float, 170> gcphai_xduoi{}, gcphai_yduoi{}, gcphai_xtren{}, gcphai_ytren{};
    Mang<float, 25> dientich{};
    // Layer areas 1..10: existing pavement, left widening, right widening, both widenings.
    Mang<Mang<float, 11>, 4> dientichlop{};
    float tongdientichdao = 0, tongdientichdap = 0;
    float xvaitrai = 0, xvaiphai = 0;
    Mang<float, 2> caodovai{};
    Mang<float, 2> caodochantaluy{};
    // Running layer totals the quantity commands keep.
    Mang<float, 10> tonglop{};
    Mang<float, 10> tonglop2{};
    Mang<float, 54> vitrighichu{};
};

// Everything the project record holds apart from the framework's document state
// (path, title, modified flag, views). Kept apart so a file can be read into a
// copy and taken over only when the whole read succeeded.
struct ClumviraRecord : lv::duan::GhiChuTracNgang, lv::duan::ToMauTracNgang {
    // --- Group 1: view state -------------------------------------------------
    int daveln = 0;
    int chedotracngang = 0;
    int chedotracdoc = 0;
    int chedobinhdo = 0;
    lv::LogFont fonttracngang{};

    // --- Group 2: cross-section sheet settings ---------------------------------
    int kieunhapdaydu = 0;
    int kieunhapsotracngang = 0;
    int nhaptheokcle = 0;
    int nhaptheosodocmia = 0;
    int nhaptheocaodo = 0;
    int nhaptheochenhcao = 0;
    int inmau = 0;
    int chantaluytraigannhat = 0;
    int chantaluyphaigannhat = 0;
    int ghidodoc = 0;
    double giatridodoc = 0;
    int tylengang = 0;
    int tyledung = 0;
    int sohang = 0;
    int socot = 0;
    int solecaodo = 0;
    int solekhoangcach = 0;
    int solekhoiluong = 0;
    int chuatren = 0;
    int chuaduoi = 0;
    int chuatrai = 0;
    int chuaphai = 0;
    int khungcaodotk = 0;
    int khungkcthietke = 0;
    int khungcaodotn = 0;
    int khungkctunhien = 0;
    int caokhungghichu = 0;
    Mang<int, 8> vekyhieu{};
    int vevlmorong = 0;
    int vevlgiacole = 0;
    // The stored annotation rows are the base lv::duan::GhiChuTracNgang.
    int ghivet = 0;
    int ghidaokhuon = 0;
    lv::Str tdaokhuon;
    Mang<int, 6> netve{};

    // --- Group 3: km-length table (entries 1..15) --------------------------------
    Mang<int, kSoKmChieuDai> kmchieudai{};
    Mang<float, kSoKmChieuDai> chieudaikm{};

    // --- Group 4: sections -----------------------------------------------------
    int tracnganghienhanh = 0;
    int sotracngang = 0;
    // The per-section arrays, in file order (duan/truongmatcat.h).
#define LUMVIRA_MANG_MATCAT(ten, kieu, ...) Mang<kieu, kSoMatCat> ten{};
    LV_DUAN_TRUONG_MATCAT(LUMVIRA_MANG_MATCAT, LUMVIRA_MANG_MATCAT)
#undef LUMVIRA_MANG_MATCAT

    // --- Group 5: layout switch, working record ----------------------------------
    int veramayin = 0;
    KetQuaTracNgang ketquatracngang;

    // --- Group 6: curve-dialog memory ----------------------------------------------
    int dcnam_macdinh1 = 0;
    int dcnam_macdinh2 = 0;
    lv::Str dcnam_matduong;
    lv::LogFont fontchutd{};

    // --- Group 7: profile sheet settings ----------------------------------------
    lv::LogFont fonttracdoc{};
    Mang<lv::Str, kSoDongBang> tendongbang;
    Mang<int, kSoDongBang> caodongbang{};
    int maxghichu = 0;
    int rongghichu = 0;
    int veranhtrai = 0;
    int veranhphai = 0;
    int vecongdoc = 0;
    int chuadungtd1 = 0;
    int chuadungtd2 = 0;
    int chuadungtd3 = 0;
    int kchieucdtktn = 0;
    float gocxtd = 0;
    float gocytd = 0;
    float tylextd = 0;
    float tyleytd = 0;
    int vehieucd = 0;
    int chuadungtd4 = 0;
    int soletd = 0;
    int caothuocdong = 0;
    float chuadungtd5 = 0;
    float chuadungtd6 = 0;
    int tnvetaitim = 0;
    Mang<int, 4> chuatd{}; // bottom, right, left, top
    int caochutd = 0;
    int lytrinhtuongdoi = 0;
    int dichxtd = 0;
    int dichytd = 0;
    float phongtotd = 0;

    // --- Profile lists ----------------------------------------------------------
    int sodiemtntd = 0;
    Mang<float, kSoDiemTnTd> lytrinhtntd{}, caodotntd{};
    Mang<lv::Str, kSoDiemTnTd> tencoctntd;

    int sodinhtk = 0;
    Mang<float, kSoDinhTk> lytrinhtk{}, caodotk{}, bankinhdcdung{}, tiepcudcdung{};

    int somucsosanh = 0;
    Mang<float, kSoMucSoSanh> lytrinhmss{}, caodomss{};

    int soduongcongnam = 0;
    Mang<float, kSoDuongCongNam> dc_lytrinhphangiac{}, dc_bankinh{}, dc_lchuyentiep{};
    Mang<lv::Str, kSoDuongCongNam> dc_goc, dc_ten;
    Mang<int, kSoDuongCongNam> dc_thutu{};
    Mang<float, kSoDuongCongNam> dc_lnoisieucao{};
    Mang<lv::Str, kSoDuongCongNam> dc_morong, dc_sieucao, dc_matduong;
    Mang<int, kSoDuongCongNam> dc_rephai{}, dc_retrai{}, dc_cuontron{}, dc_cochuyentiep{};
    Mang<float, kSoDuongCongNam> dc_lytrinhnoidau{}, dc_lytrinhtiepdau{}, dc_lytrinhnoicuoi{}, dc_lytrinhtiepcuoi{},
        dc_t{}, dc_p{}, dc_kt2{};
    Mang<int, kSoDuongCongNam> dc_apvaotracngang{}, dc_morongcahaiben{}, dc_morongbung{}, dc_moronglung{};

    int sochutd = 0;
    Mang<float, kSoChuTd> chutd_x{}, chutd_y{};
    Mang<int, kSoChuTd> chutd_goc{};
    Mang<lv::Str, kSoChuTd> chutd_noidung;
    Mang<int, kSoChuTd> chutd_cao{}, chutd_dam{};
    Mang<uint8_t, kSoChuTd> chutd_nghieng{}, chutd_gachchan{}, chutd_gachngang{};

    int socongtrinh = 0;
    Mang<int, kSoCongTrinh> ct_congtrinh{}, ct_caodomatnuoc{}, ct_cockm{}, ct_moccaodo{};
    Mang<lv::Str, kSoCongTrinh> ct_chuduoi, ct_chutren;
    Mang<float, kSoCongTrinh> ct_caodo{}, ct_lytrinh{};

    int soduongthangtd = 0;
    Mang<int, kSoDuongThangTd> dttd_net{};
    Mang<float, kSoDuongThangTd> dttd_x1{}, dttd_x2{}, dttd_y1{}, dttd_y2{};

    int soranhtraitd = 0;
    Mang<float, kSoRanhTd> lytrinhranhtrai{}, caodoranhtrai{};
    Mang<int, kSoRanhTd> kieuranhtrai{};
    int soranhphaitd = 0;
    Mang<float, kSoRanhTd> lytrinhranhphai{}, caodoranhphai{};
    Mang<int, kSoRanhTd> kieuranhphai{};

    int sohoga = 0;
    Mang<lv::Str, kSoHoGa> tenhoga;
    Mang<float, kSoHoGa> lytrinhhoga{}, caododayhoga{}, caododinhhoga{}, caodomiengcongphai{}, caodomiengcongtrai{},
        duongkinhtrong{};
    Mang<lv::Str, kSoHoGa> ghichucongtrai;
    Mang<float, kSoHoGa> beronghoga{};
    Mang<int, kSoHoGa> vehoga{}, veongtrai{};

    // Station table: the count is stored, the arrays are rebuilt.
    int sococtd = 0;
    Mang<double, kSoCocTd> lytrinhcoctd{};
    Mang<float, kSoCocTd> caodotntaicoc{};
    Mang<lv::Str, kSoCocTd> tencoctd;

    // Derived profile tables of the profile rebuild (not stored). Arrays of a
    // table with count soXXX are named XXX_x, XXX_y (and XXX_z for a third).
    // Chainages are double, far along the kilometre table as near Km0.
    int sodinhtkmss = 0; // grade split at datums
    Mang<double, 1501> dinhtkmss_x{};
    Mang<float, 1501> dinhtkmss_y{};
    int sodoanmss = 0; // datum segments
    Mang<double, 51> doanmss_x{};
    Mang<float, 51> doanmss_y{};
    int socaodotk = 0; // design elevations
    Mang<double, 2150> caodotk_x{};
    Mang<float, 2150> caodotk_y{};
    int sodiemtieptk = 0; // grade by tangent points
    Mang<double, 1501> diemtieptk_x{};
    Mang<float, 1501> diemtieptk_y{}, diemtieptk_z{};
    int sotnmss = 0; // natural split at datums
    Mang<double, 2150> tnmss_x{};
    Mang<float, 2150> tnmss_y{};
    int socaodotn = 0; // natural elevations
    Mang<double, 2150> caodotn_x{};
    Mang<float, 2150> caodotn_y{};
    int somepmattrai = 0; // left pavement edge
    Mang<double, 901> mepmattrai_x{};
    Mang<float, 901> mepmattrai_y{};
    int somepmatphai = 0; // right pavement edge
    Mang<double, 901> mepmatphai_x{};
    Mang<float, 901> mepmatphai_y{};
    int sodiemvetk = 0; // grade drawing points
    Mang<double, 3500> diemvetk_x{};
    Mang<float, 3500> diemvetk_y{};
    int sodiemdcnam = 0; // alignment band: kind in x, chainage in y
    Mang<float, 502> diemdcnam_x{};
    Mang<double, 502> diemdcnam_y{};
    int soranhtraimss = 0; // left ditch at datums
    Mang<double, 450> ranhtraimss_x{};
    Mang<float, 450> ranhtraimss_y{}, ranhtraimss_z{};
    int socaodoranhtrai = 0; // left ditch elevations
    Mang<double, 2150> caodoranhtrai_x{};
    Mang<float, 2150> caodoranhtrai_y{};
    int soranhphaimss = 0; // right ditch at datums
    Mang<double, 450> ranhphaimss_x{};
    Mang<float, 450> ranhphaimss_y{}, ranhphaimss_z{};
    int socaodoranhphai = 0; // right ditch elevations
    Mang<double, 2150> caodoranhphai_x{};
    Mang<float, 2150> caodoranhphai_y{};

    // --- Group 8: plan sheet settings -------------------------------------------
    int khoangdongmuccm = 0;
    float phongtobd = 0;
    int caochubd = 0;
    int dichxbd = 0;
    int dichybd = 0;
    lv::LogFont fontbinhdo{};
    float tylebinhdo = 0;
    float chuadungbd1 = 0;
    float chuadungbd2 = 0;
    lv::Str gocdinhhuong;
    int solebd = 0;
    int ghitencoc = 0;
    int tencocphai = 0;
    int tencoctrai = 0;
    int tencocsole = 0;
    float kctencoc1 = 0;
    float kctencoc2 = 0;
    int ghithongsodinh = 0;
    int thongsodinhtrai = 0;
    int thongsodinhphai = 0;
    float kcthongsodinh2 = 0;
    float kcthongsodinh1 = 0;
    int vediemcaodo = 0;
    int ghicaodo = 0;
    int ghisothutu = 0;
    int ghitendiem = 0;
    int ghicaodotracngang = 0;
    int vemathienhuu = 0;
    int vedongmuc = 0;
    int veluoitamgiac = 0;
    int vechantaluy = 0;
    int vevaiduong = 0;
    int khongghikm = 0;
    float toadoxgoc = 0;
    float toadoygoc = 0;
    float lytrinhbatdau = 0;
    float lytrinhketthuc = 0;
    float chieudaituyen = 0;

    // --- Plan and terrain lists ---------------------------------------------------
    int sodiemtuyen = 0;
    Mang<int, kSoDiemTuyen> tuyen_stt{};
    Mang<float, kSoDiemTuyen> tuyen_chuadung{}, tuyen_toadox{}, tuyen_toadoy{}, tuyen_giatri1{}, tuyen_giatri2{};
    Mang<lv::Str, kSoDiemTuyen> tuyen_ten;

    int sodiemcaodobd = 0;
    Mang<float, kSoDiemCaoDoBd> cdbd_caodo{};
    Mang<lv::Str, kSoDiemCaoDoBd> cdbd_ten;
    Mang<float, kSoDiemCaoDoBd> cdbd_x{}, cdbd_y{};

    int sochubd = 0;
    Mang<float, kSoChuBd> chubd_x{}, chubd_y{};
    Mang<int, kSoChuBd> chubd_goc{};
    Mang<lv::Str, kSoChuBd> chubd_noidung;
    Mang<int, kSoChuBd> chubd_cao{}, chubd_dam{};
    Mang<uint8_t, kSoChuBd> chubd_nghieng{}, chubd_gachchan{}, chubd_gachngang{};

    int soduongthangbd = 0;
    Mang<int, kSoDuongThangBd> dtbd_net{};
    Mang<float, kSoDuongThangBd> dtbd_x1{}, dtbd_x2{}, dtbd_y1{}, dtbd_y2{};

    float caodonhonhat = 0;
    float caodolonnhat = 0;
    float canhtamgiacmax = 0;
    int datinhluoitamgiac = 0;

    int sotamgiac = 0;
    Mang<float, kSoTamGiac> tg_x1{}, tg_y1{}, tg_z1{}, tg_x2{}, tg_y2{}, tg_z2{}, tg_x3{}, tg_y3{}, tg_z3{};

    int sodiemtamgiac = 0;
    Mang<float, kSoDiemTamGiac> diemtg_x{}, diemtg_y{}, diemtg_z{};

    // Route working tables of the route computation (not stored), parallel to
    // the route table.
    Mang<float, kSoDiemTuyen> dinh_huong{}, dinh_lytrinh{}, dinh_t{}, dinh_kt2{}, dinh_p{}, dinh_xtam{}, dinh_ytam{},
        dinh_xpg{}, dinh_ypg{};
    Mang<lv::Str, kSoDiemTuyen> dinh_goc, dinh_morong, dinh_sieucao;
    // Curve points k = 0..13 of each route point: [k][point].
    Mang<Mang<float, kSoDiemTuyen>, 14> diemcong_lytrinh{}, diemcong_x{}, diemcong_y{};

    // Section positions on the plan (not stored).
    Mang<float, kSoMatCat> tuyen_x{}, tuyen_y{}, tuyen_goc{};
};

} // namespace lumvira

class ClumviraDoc : public lv::ui::Document, public lumvira::ClumviraRecord {
public:
    ClumviraDoc();
    ~ClumviraDoc() override;
    ClumviraDoc(const ClumviraDoc&) = delete;
    ClumviraDoc& operator=(const ClumviraDoc&) = delete;

    // --- Program folder and undo ring (not stored) ---------------------------------
    // Folder of the running program.
    lv::Str thumucchuongtrinh;
    // Number of the newest undo snapshot, 0..100.
    int soluutam = 0;
    // The steps Undo and Redo can take from the project as it stands: the
    // snapshots behind the counter, and those in front of it that Undo wrote
    // of the states it left.
    struct BuocLuuTam {
        int lui = 0;
        int toi = 0;
    };
    BuocLuuTam buocluutam;

    // --- Lifecycle -----------------------------------------------------------------
    // File New and start-up without a file: an empty project with the defaults.
    bool OnNewDocument();
    bool onNewDocument() override { return OnNewDocument(); }

    // The project file, both directions, one item order. Loading checks the
    // whole file first and reads it into the record only when it is sound.
    void Serialize(lv::Archive& ar);
    void serialize(lv::Archive& ar) override { Serialize(ar); }

    // Opens a project file into the record. A file that cannot be read, has
    // another version, is cut short or holds a list longer than its capacity is
    // refused with a message and leaves the record, its modified flag, path and
    // title as they were.
    bool onOpenDocument(const lv::Str& path) override;

    // --- Undo ring -----------------------------------------------------------------
    // Writes the next snapshot of the project; called first by every editing command.
    void luutam();
    // Undo keeps the state it leaves, so Redo returns to it; either says so
    // when it has no step left.
    void OnEditUndo(); // Ctrl+Z
    void OnEditRedo(); // Ctrl+Y
    // Private working folder of this program run (snapshots, contour files),
    // created on first use and removed when the record is destroyed. Empty when
    // no folder could be made.
    lv::Str thumucluutam();
    // Path of snapshot n in the working folder.
    lv::Str duongdanluutam(int n);
    // Writes the project as snapshot n; false after saying it could not.
    bool ghiluutam(int n);

    // --- Chainage ------------------------------------------------------------------
    float tinhlytrinhkm(int k) const;
    float doilytrinhrakm(float x, int& km) const;
    // The same two in double, the table's lengths summed without rounding:
    // far along the table a float steps by centimetres.
    double tinhlytrinhkmkep(int k) const;
    double doilytrinhrakmkep(double x, int& km) const;
    // The walks end with Km kKmCuoi: a chainage from lytrinhhetkmkep() on
    // has no kilometre texts.
    static constexpr int kKmCuoi = 100000;
    double lytrinhhetkmkep() const;
    int timtracngangtheolytrinh(lv::Str km, lv::Str m) const;
    void sapxeptracngang();
    float laylytrinhtuchuoi(lv::Str t) const;
    // A chainage as the user types it in a prompt, read through the reader
    // both programs share (chuoi/sogo.h: a decimal comma is the point): its
    // metres, nothing for a text that is no chainage or one the kilometre
    // walk does not reach (loilytrinhgo).
    std::optional<float> lytrinhgo(const lv::Str& t) const;
    // Why such a text cannot be taken, in the words of the box: no chainage,
    // or past the end of Km kKmCuoi (a km after it, or metres beyond it
    // either way); empty when it can.
    lv::Str loilytrinhgo(const lv::Str& t) const;
    // A typed row: a chainage, a value and, after them, a name, separated by
    // blanks. 1 when both numbers read as typed; else 0, with chainage 0,
    // value 0 and name " ".
    int phantichchuoilytrinh(lv::Str chuoi, float& lytrinh, float& giatri, lv::Str& ten) const;
    // Why a prompt cannot take the row, in the words of its box; empty when
    // it can. coTen: the prompt takes a name after the value; otherwise a
    // field after the value is one too many.
    lv::Str loichuoilytrinh(const lv::Str& chuoi, bool coTen) const;

    // Chainage in metres of section i from its Km and metre texts.
    float lytrinhmatcat(int i) const;
    // The same in double, as the profile places it (tinhlytrinhkmkep): far
    // along the kilometre table a float steps by 1/8 m (past Km1048), while
    // the texts hold the metres in full.
    double lytrinhmatcatkep(int i) const;
    // Length in metres of kilometre k through the km-length table.
    float chieudaicayso(int k) const;

    // --- Cross-section computation -------------------------------------------------
    // Designs section index (1..sotracngang) into ketquatracngang and leaves its
    // eleven plan values in the section.
    void tinhtoantracngang(int index);

    // --- Joining, NovaTDN exchange and older files ---------------------------------
    void OnEditNoidulieutufilekhac(); // join another project file
    void OnFileGhiquanovatdn();       // write a NovaTDN file
    void OnFileDocdulieunovatdn();    // read a NovaTDN file
    void OnFileOpenfilecu2012();      // 2012 edition project file
    void OnFileOpenfilecu2013();      // 2013 edition project file
    void OnFileDocfiletracngangcu();  // older program's ".vgn"
    void OnFileDocfiletracdoccu();    // older program's ".vgd"
    // Binds the seven commands above to their ids in the document's routing.
    void ganlenhtraodoi();

    // --- Cross-section commands ---------------------------------------------------
    void OnTracngangTaomatcatmoi();          // new section (F3)
    void OnBinhdoTaomatcatmoi();             // the same from the plan
    void OnTracngangSuamatcathienhanh();     // edit the current section (F4)
    void OnTracngangXoamatcathienhanh();     // delete the current section
    void OnTracngangTimmatcat();             // current section by number
    void OnEditXoatheolytrinh();             // delete inside a chainage range
    void OnTracngangThietkenhieucatngang();  // batch design
    void OnTracngangNhapthongso();           // cross-section settings (F8)
    void OnEditNhapchieudaicayso();          // kilometre lengths
    void OnTracngangNangcaodotunhien();      // raise the natural ground
    void OnTracngangTinhmucsosanh();         // datum below the centre ground
    void OnTracngangThietkecongngangduong(); // culvert of the current section
    void OnEditSualytrinh();                 // chainage shift over a range
    // Reports the first pair of neighbouring sections at one chainage and makes
    // the second of them current, once for each duplicate found.
    void kiemtratracngangtrung();
    // The duplicate reported last (section number and chainage texts), so a
    // repaint does not report it again nor take the current section back to
    // it. Not stored.
    lv::Str tracngangtrungdabao;
    // Removes section k (1..sotracngang): later sections move down one place.
    void xoamatcat(int k);
    // Binds the cross-section commands above to their ids.
    void ganlenhtracngang();

    // --- Profile and route rebuilds -------------------------------------------------
    // Tidies the profile lists, rebuilds the derived profile tables and writes
    // design elevations, curve fields and ditch bottoms into the sections.
    void tinhtoantracdoc();
    // The rebuild a paint of the profile starts with: skipped while the project
    // is as the last one left it (lumvira/tracdoc/vantay.h), since the sheet is
    // repainted far more often than the project changes.
    void capnhattracdoc();
    // Rebuilds the plan route table from the horizontal curves and the route
    // start, and places every section's station on it.
    void tinhtoadotuyen();
    // Plan point and the route direction (pointing back along the route) at the
    // chainage of a km text and a metre text; 1 when the chainage is on the route.
    int tinhtoadotheolytrinh(const lv::Str& km, const lv::Str& m, float& x, float& y, float& huong) const;

    // --- Profile commands -----------------------------------------------------------
    void OnTracdocLytrinhtuongdoi(); // Ctrl+D
    void OnUpdateTracdocLytrinhtuongdoi(lv::ui::CommandUI& ui) const;
    void OnTracdocXoatatcaduongtunhien();
    void OnTracdocXoatatcaduongthietke();
    void OnTracdocXoatatcaduongcongnam();
    void OnTracdocXoatatcachu();
    void OnTracdocXoatatcaduongthang();
    void OnTracdocNanghacdtunhien();
    void OnTracdocNangcdddsovdtunhien();
    void OnTracdocNangcdddsovduongdocu();
    void OnTracdocGhifiletext();
    void OnTracdocBangtunhien();
    // Binds the profile commands above to their ids.
    void ganlenhtracdoc();

    // --- Profile and plan settings ---------------------------------------------------
    void OnTracdocThongso();               // F8 on the profile sheet
    void OnTracdocNhapnhanhduongcongnam(); // horizontal curves from a table
    void OnBinhdoDinhdangthongsoghichu();  // F8 on the plan sheet
    void OnBinhdoXuatfiledxf();            // Alt+X on the plan sheet: a notice only
    void ganlenhthongso();

    // --- Terrain model and contours ------------------------------------------------
    void OnBinhdoTinhtoanluoitamgiac();  // triangle mesh of the terrain points
    void OnBinhdoTinhtoanduongdongmuc(); // Ctrl+T: contours of the mesh
    // Binds the two terrain commands to their ids.
    void ganlenhdiahinh();

    // Identifying bytes at the start of every project file.
    static constexpr int32_t kPhienBan = 2014;
    // Message for a file of another version.
    static lv::Str thongbaosaiphienban();

    // The readers of the exchange commands, without dialogs or an undo snapshot.
    // Each reads into r and throws lv::ArchiveError when the bytes do not read whole.
    // The current project file after its version number (items 2 to 45).
    static void exchangeFile(lv::Archive& ar, lumvira::ClumviraRecord& r);
    // The older editions of the project file (2012, 2013), the older program's
    // cross-section (.vgn) and profile (.vgd) files.
    enum class FileCu { Nam2012, Nam2013, TracNgang, TracDoc };
    static void docFileCu(lv::Archive& ar, lumvira::ClumviraRecord& r, FileCu loai);
    // Join: the other project file's settings replace those of duan and
    // its lists go behind duan's. duan changes only when the result is DaNoi;
    // Loi leaves the reason in loi; SaiPhienBan has told the user already.
    enum class KetQuaNoi { DaNoi, SaiPhienBan, Loi };
    static KetQuaNoi noiFile(std::vector<uint8_t> bytes, const lv::Str& duongdan, lumvira::ClumviraRecord& duan,
                             lv::Str& loi);
    // Its two steps. The other file read over ketqua, which the caller made a
    // copy of the open project (DaNoi when it was read whole) ...
    static KetQuaNoi docFileNoi(std::vector<uint8_t> bytes, const lv::Str& duongdan, lumvira::ClumviraRecord& ketqua,
                                lv::Str& loi);
    // ... then the open project's lists put in front of ketqua's: DaNoi when
    // every merged list fits, and ketqua then holds the joined project.
    static KetQuaNoi ghepFileNoi(const lumvira::ClumviraRecord& duan, lumvira::ClumviraRecord& ketqua,
                                 const lv::Str& duongdan, lv::Str& loi);
    // The rows of a NovaTDN file, read into this project's sections and
    // curves; the text of the list that overflowed, empty when every row was read.
    struct TuyChonNova {
        int khoangcachtaitim = 1, khoangcachle = 0, theocaodo = 1, theochenhcao = 0;
    };
    lv::Str docNova(const std::function<bool(lv::Str&)>& docDong, const TuyChonNova& tuychon);

    // The profile sheet written as a DXF drawing, bound by ganlenhxuatdxf.
    void OnTracdocXuatfiledxf();
    void ganlenhxuatdxf();

private:
    // Traces the contours of the stored mesh into the two contour files of the
    // working folder; false (after a message) when a file could not be written.
    bool vedongmucvaofile(float thap, float cao, float buoc, int buoccm, float canh);
    void xoatatca(int& dem);
    void nangtheophamvi(const lv::Str& tieude, bool xacnhan, const std::function<void(float, float, float)>& lam);
    void datmacdinh(bool tuHamDung);
    // After an import or a join: sort, compute every section, rebuild the
    // profile and the route (the command's edit redraws the views).
    void tinhtoanlaisaukhinhap();

    // The working folder of one program run: made on first use with owner-only
    // access, removed with everything in it when the record goes.
    class ThuMucLuuTam {
    public:
        ThuMucLuuTam() = default;
        ~ThuMucLuuTam();
        ThuMucLuuTam(const ThuMucLuuTam&) = delete;
        ThuMucLuuTam& operator=(const ThuMucLuuTam&) = delete;
        const lv::Str& duongdan();

    private:
        lv::Str duongdan_;
        bool dathu_ = false;
    };
    ThuMucLuuTam thumucluutam_;
    // Fingerprint of the project as the last rebuild of a paint left it.
    std::optional<std::uint64_t> vantaytracdoc_;
};
