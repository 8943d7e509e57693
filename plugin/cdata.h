#pragma once
// The plug-in's per-drawing route record: profile (band table, natural line,
// grade points, datums, ditches, manholes), the horizontal-curve table, the
// terrain, plan and 3D settings, and the layer names of the current route.
// One record per open drawing, holding the route CDocData::tuyenhientai names.
//
// Lists are parallel fixed arrays after their count; a list indexed from 1
// leaves entry 0 without data. The curve table is indexed from 1 too; the plan
// keeps the route's start chainage in entry 0 of its apex chainages.
// The record is large: keep it on the heap, never on the stack.
#include <array>
#include <memory>
#include <optional>

#include "banvetracngang/khungtracngang.h"
#include "text/str.h"

struct BanVeDaGom;

class CData {
public:
    static constexpr int kSoLayer = 113;
    static constexpr int kSoDongBang = 19;    // band rows 1..18
    static constexpr int kSoDiemTnTd = 250;   // natural-line points 1..249
    static constexpr int kSoDinhTk = 751;     // grade points 1..750
    static constexpr int kSoMucSoSanh = 30;   // datum entries 1..29
    static constexpr int kSoDuongCong = 210;  // curves, entries 0..209
    static constexpr int kSoDiemRanh = 150;   // ditch points 1..149
    static constexpr int kSoHoGa = 100;       // manholes 1..99
    static constexpr int kSoDanhSachGop = 31; // merged datum entries
    static constexpr int kSoCocTd = 751;      // profile stations 1..750

    // Every default of the record; the two 3D switches are left at 0.
    CData();
    // Reads nothing of its source: the default record, plus the defaults of the
    // two 3D switches. This is the record a drawing receives.
    CData(const CData&);
    CData& operator=(const CData&) = delete;

    // Layer names of the current route, slots 0..112.
    std::array<lv::Str, kSoLayer> tenlayer;

    // Profile drawing settings.
    int maxghichu;
    int rongghichu;
    int vevlmorong;
    std::array<lv::Str, kSoDongBang> tendongbang;
    std::array<int, kSoDongBang> caodongbang;
    float tylextd;
    float tyleytd;
    float gocxtd;
    float gocytd;
    int lytrinhtuongdoi;
    int soletd;
    int vehieucd;
    int kchieucdtktn;
    int caothuocdong;
    int vevlgiacole;
    int veranhtrai;
    int veranhphai;
    int tnvetaitim;
    int vecongdoc;
    float caochutracdoc;
    float diembatdauvetd_x;
    float diembatdauvetd_y;

    // Profile natural line.
    int sodiemtntd;
    std::array<float, kSoDiemTnTd> lytrinhtntd;
    std::array<float, kSoDiemTnTd> caodotntd;
    std::array<lv::Str, kSoDiemTnTd> tencoctntd;

    // Profile design line.
    int sodinhtk;
    std::array<float, kSoDinhTk> lytrinhtk;
    std::array<float, kSoDinhTk> caodotk;
    std::array<float, kSoDinhTk> bankinhdcdung;
    std::array<float, kSoDinhTk> tiepcudcdung;

    // Datum list.
    int somucsosanh;
    std::array<float, kSoMucSoSanh> lytrinhmss;
    std::array<float, kSoMucSoSanh> caodomss;

    // Horizontal-curve table.
    int soduongcongnam;
    std::array<float, kSoDuongCong> dc_lytrinhphangiac;
    std::array<float, kSoDuongCong> dc_bankinh;
    std::array<float, kSoDuongCong> dc_lchuyentiep;
    std::array<lv::Str, kSoDuongCong> dc_goc;
    std::array<lv::Str, kSoDuongCong> dc_ten;
    std::array<int, kSoDuongCong> dc_thutu;
    std::array<float, kSoDuongCong> dc_lnoisieucao;
    std::array<lv::Str, kSoDuongCong> dc_morong;
    std::array<lv::Str, kSoDuongCong> dc_sieucao;
    std::array<lv::Str, kSoDuongCong> dc_matduong;
    std::array<int, kSoDuongCong> dc_rephai;
    std::array<int, kSoDuongCong> dc_retrai;
    std::array<int, kSoDuongCong> dc_cuontron;
    std::array<int, kSoDuongCong> dc_cochuyentiep;
    std::array<float, kSoDuongCong> dc_lytrinhnoidau;
    std::array<float, kSoDuongCong> dc_lytrinhtiepdau;
    std::array<float, kSoDuongCong> dc_lytrinhnoicuoi;
    std::array<float, kSoDuongCong> dc_lytrinhtiepcuoi;
    std::array<float, kSoDuongCong> dc_t;
    std::array<float, kSoDuongCong> dc_p;
    std::array<float, kSoDuongCong> dc_kt2;
    std::array<int, kSoDuongCong> dc_apvaotracngang;
    std::array<int, kSoDuongCong> dc_morongcahaiben;
    std::array<int, kSoDuongCong> dc_morongbung;
    std::array<int, kSoDuongCong> dc_moronglung;

    // Ditches of the profile.
    int soranhtraitd;
    std::array<float, kSoDiemRanh> lytrinhranhtrai;
    std::array<float, kSoDiemRanh> caodoranhtrai;
    std::array<int, kSoDiemRanh> kieuranhtrai;
    int soranhphaitd;
    std::array<float, kSoDiemRanh> lytrinhranhphai;
    std::array<float, kSoDiemRanh> caodoranhphai;
    std::array<int, kSoDiemRanh> kieuranhphai;

    // Manholes of the longitudinal culvert.
    int sohoga;
    std::array<lv::Str, kSoHoGa> tenhoga;
    std::array<float, kSoHoGa> hoga_so1;
    std::array<float, kSoHoGa> hoga_so2;
    std::array<float, kSoHoGa> hoga_so3;
    std::array<float, kSoHoGa> hoga_so4;
    std::array<float, kSoHoGa> hoga_so5;
    std::array<float, kSoHoGa> hoga_so6;
    std::array<lv::Str, kSoHoGa> hoga_chuoi;
    std::array<float, kSoHoGa> hoga_so7;
    std::array<int, kSoHoGa> hoga_co1;
    std::array<int, kSoHoGa> hoga_co2;
    // Copies manhole tu with its eleven values over manhole den.
    void chepHoGa(int den, int tu);

    // Working lists of the profile computation, rebuilt before every use;
    // their chainages in double, far along the kilometre table as near Km0.
    int sodanhsachgop;
    std::array<double, kSoDanhSachGop> danhsachgop_x;
    std::array<float, kSoDanhSachGop> danhsachgop_y;
    int sococtd;
    std::array<double, kSoCocTd> lytrinhcoctd;
    std::array<float, kSoCocTd> caodotntaicoc;
    std::array<lv::Str, kSoCocTd> tencoctd;

    // Terrain drawing, station placement, sections from the terrain model.
    int tylebandodiahinh;
    int solebandodiahinh;
    float khoangcachcoc;
    lv::Str chuoidutru1;
    lv::Str chuoidutru2;
    int camcocduongcong;
    int tencocphaidh;
    int tencoctraidh;
    int tencocsoledh;
    double caochughichudh;
    double caochutencocdh;
    double kctencocdh1;
    double kctencocdh2;
    int khongghikmdh;
    lv::Str kyhieucocdh;
    int thutucocdaudh;
    int thongsodinhtraidh;
    int thongsodinhphaidh;
    double kcthongsodinhdh1;
    double kcthongsodinhdh2;
    double layquaphai;
    double layquatrai;
    int chenthemcoc;
    int laygiaotamgiac;
    double khoangcachchen;
    double caochucaododh;
    int khoangdongmuc;
    float canhtamgiacmax;

    // Plan drawing.
    float tylebinhdo;
    float caochughichubd;
    float caochutencocbd;
    float caochucaodobd;
    lv::Str gocdinhhuong;
    int solebd;
    double toadoxgoc;
    double toadoygoc;
    int ghicaodotracngang;
    int vemathienhuu;
    int vedongmuc;
    int veluoitamgiac;
    int vechantaluy;
    int vevaiduong;
    int tencocphai;
    int tencoctrai;
    int tencocsole;
    float kctencoc1;
    float kctencoc2;
    int khongghikm;
    int thongsodinhtrai;
    int thongsodinhphai;
    float kcthongsodinh2; // declared before the first, as stored
    float kcthongsodinh1;
    int ve3dhientrang;
    int ve3dthietke;
    std::array<double, kSoDuongCong> toadodinh_x;
    std::array<double, kSoDuongCong> toadodinh_y;
    float lytrinhbatdau;
    float lytrinhketthuc;
    // Where the route's cross-section sheets were drawn last, and as the
    // route's stored record holds it (read or written last): the record is
    // written again only where they differ.
    std::optional<KhungTracNgang> khungtracngang, khungdaghi;
    // The last pass over the sheets (a pick's, or what the last redraw left
    // and drew), for the next command to read the drawing through while
    // nothing of it has changed.
    std::shared_ptr<BanVeDaGom> banvedagom;
};
