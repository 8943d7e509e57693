#pragma once
// The cross-section sheet object: the sheet parameters dialog (142), the
// layout of the sheets and the drawing of each station into its cell, the
// primitives every drawn entity goes through, project and exchange files of
// the current route, and spot heights from a coordinate file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "banvetracngang/khungtracngang.h"
#include "banvetracngang/phanbanve.h"
#include "cad/entities.h"
#include "cad/types.h"
#include "chung/thongbao.h"
#include "duan/ghichutracngang.h"
#include "duan/tomautracngang.h"
#include "text/str.h"
#include "ui/dialog.h"

class httracngangthongso : public lv::ui::Dialog, public lv::duan::GhiChuTracNgang, public lv::duan::ToMauTracNgang {
public:
    static constexpr int IDD = 142;
    // Pattern combo boxes.
    static constexpr int IDC_CB_HATCH_DDPN = 130;
    static constexpr int IDC_CB_HATCH_DDMR = 131;
    static constexpr int IDC_CB_HATCH_DDMD = 132;
    static constexpr int IDC_CB_HATCH_BOVIA = 133;
    static constexpr int IDC_CB_HATCH_VET = 134;
    static constexpr int IDC_CB_HATCH_DANHCAP = 135;

    httracngangthongso();

    // --- sheets (layout and erasing) ---------------------------------------
    // tn, atn, tstn and every redraw: copies the records in, shows the dialog
    // when hienthongso, asks for the start point when chondiembatdau, erases
    // what it drew last where it still stands (xoatracngang) and draws every
    // station into its cell; the sheets' place and what was drawn are then
    // kept (CData::khungtracngang). The user's cells (copied, moved) stay as
    // they are, their stations named once in a notice, with where they stand
    // when the new sheets lie over them.
    void vetracngang_tn();
    // Erases the current route's drawn sections (84 kinds on their layers) and
    // every LINE of no length in the drawing.
    static void xoatracngang();
    // A marked entity of the sheets a redraw leaves, with the station of the
    // cell it stands with, as the notices name it.
    struct BanVeGiu {
        lv::cad::ObjectId id;
        lv::Str ten;
    };
    // The same of the program's own entities of the sheets drawn at k
    // (none: not known) or where the records lay them out (PhanBanVe); the
    // marked entities of the route's cells it leaves are added to giu, the
    // user's, and khongRo, those it cannot tell from the program's.
    // Returns what stays of the pass over the drawing it judged by, for what
    // the redraw draws to be added to.
    static std::shared_ptr<BanVeDaGom> xoatracngang(const std::optional<KhungTracNgang>& k, std::vector<BanVeGiu>& giu,
                                                    std::vector<BanVeGiu>& khongRo,
                                                    std::vector<std::uint32_t>* khoaTram = nullptr);
    // The kinds and layers of those 84.
    static std::vector<std::pair<lv::Str, lv::Str>> loptracngang();
    // The route (1..8) whose sections' layers hold a layer of that name; 0 when none.
    static int tuyenCuaLop(const lv::Str& lop);
    // Where the records lay the sheets out now; none without a station or
    // with settings the layout cannot use.
    std::optional<KhungTracNgang> khungTheoBanGhi();
    // The corners of station i's cell as the records lay it out; false when
    // there is no such cell.
    bool oCuaTram(int i, lv::cad::Point2d& duoiTrai, lv::cad::Point2d& trenPhai);
    // One station into its cell: x the cell's centre line, y its bottom edge.
    void vequa_acad(double x, double y, int i);

    // The records' sheet settings into the members, and back.
    void layTuBanGhi();
    void ghiVaoBanGhi();

    // --- primitives: each entity on its layer, tagged with station i -------
    static void TextTN0BottomLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer, int i);
    static void TextTN0BottomRight(double x, double y, double h, const lv::Str& text, const lv::Str& layer, int i);
    static void TextTN0CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer, int i);
    static void TextTN90CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer, int i);
    static void TextTNgocCenterMid(double x, double y, double h, double goc, const lv::Str& text, const lv::Str& layer,
                                   int i);
    static void veraLineEntity(double x1, double y1, double x2, double y2, const lv::Str& layer, int i);
    static lv::cad::ObjectId verapolylineEntity(std::unique_ptr<lv::cad::Entity> entity, const lv::Str& layer, int i);
    // One associative HATCH over (x1, yA1), (x2, yA2), (x2, yB2), (x1, yB1) on
    // layerHatch, with its four boundary LINEs on layerBien.
    static void tohatch(double x1, double x2, double yA1, double yA2, double yB1, double yB2, const lv::Str& mau,
                        double tyle, const lv::Str& layerHatch, const lv::Str& layerBien, int i);
    // The strip between segment A and segment B over [x1, x2]: both sides of
    // their crossing, only where A is below B (cut), only where A is above B (fill).
    static void tomaupolygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2, const lv::Str& mau,
                             double tyle, const lv::Str& layerHatch, const lv::Str& layerBien, int i);
    static void tomau_dao_polygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2,
                                  const lv::Str& mau, double tyle, const lv::Str& layerHatch, const lv::Str& layerBien,
                                  int i);
    static void tomau_dap_polygon(double x1, double x2, double yA1, double yA2, double yB1, double yB2,
                                  const lv::Str& mau, double tyle, const lv::Str& layerHatch, const lv::Str& layerBien,
                                  int i);

    // The same line as the profile object's: one operation under two names.
    static void veraLineEntity(double x1, double y1, double x2, double y2, const lv::Str& layer);
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id);

    // --- project files -------------------------------------------------------
    // opzq: a project file of the desktop program into the records. True when
    // a file was read; false when none was (declined, cancelled, another
    // version, or a file that could not be read, each said to the user).
    bool Openfilevemorika2014();
    // szq: the records as a project file of the desktop program.
    void savequavemorika2014();
    // The file's bytes of the current records, and the reading of a file's
    // bytes into them (all or nothing: only a file read whole changes them).
    static std::vector<std::uint8_t> taoTepDuAn();
    enum class KetQuaDocDuAn { Xong, SaiPhienBan, KhongMo, QuaNhieuTracNgang, QuaDai, Hong };
    static KetQuaDocDuAn docTepDuAn(std::vector<std::uint8_t> bytes);

    // cdtep: asks for a text file of "name TAB x TAB y TAB z" lines and draws
    // each point as two POINTs and an elevation text on the route's spot-height layers.
    void taodiemcaotrinhtutepsolieu();
    // The drawing part of it, for one file already chosen; false when the file cannot be read.
    static bool vediemcaotrinhtutep(const std::string& path);
    // One line of the file: the point and its elevation text.
    struct DiemCaoTrinh {
        double x = 0, y = 0, z = 0;
        lv::Str chu;
    };
    static DiemCaoTrinh docDiemCaoTrinh(lv::Str dong);

    // snova: writes the current route as a NovaTDN file chosen in a save dialog.
    void OnGhiquahaihoa();
    // The writing part of it; false when the file cannot be written.
    static bool ghiTepNova(const std::string& path);

    // onova: reads a NovaTDN file into the current route, which must have no
    // station yet, then sets every station's datum 3 m below its centre level.
    void OnDocdulieuhaihoa();
    // The reading part of it. A file with more stations or curve apexes than
    // the records hold, a station with more ground rows than a section holds,
    // or a row the reader refuses (LyTrinhHong: a chainage past the
    // kilometres its texts can name, a number field that is not wholly a
    // number, a station block written twice; the refusal, naming the line,
    // then put in vuot), changes nothing.
    enum class KetQuaDocNova { Xong, KhongMo, QuaNhieuCoc, QuaNhieuCong, QuaNhieuDiem, LyTrinhHong };
    static KetQuaDocNova docTepNova(const std::string& path, lv::Str* vuot = nullptr);
    // The same from the file's lines as docDong gives them (false at the end).
    static KetQuaDocNova docNova(const std::function<bool(lv::Str&)>& docDong, lv::Str* vuot = nullptr);

    // --- members: working copies of the sheet settings ---------------------
    int kieunhapdaydu = 1;
    int kieunhapsotracngang = 0;
    int tylengang = 0;
    int tyledung = 0;
    int sohang = 0;
    int socot = 0;
    int khungcaodotk = 0;
    int khungkcthietke = 0;
    int khungcaodotn = 0;
    int khungkctunhien = 0;
    int chuatren = 0;
    int chuaduoi = 0;
    int chuatrai = 0;
    int chuaphai = 0;
    double caotranggiay = 0;
    double rongtranggiay = 0;
    double caochutracngang = 0;
    double khoangcachtrang = 0;
    int sotrangcot = 0;
    double caoomatcat = 0;
    double rongomatcat = 0;
    int tongcaokhung = 0;
    bool hienthongso = true;
    bool chondiembatdau = true;
    // Where the computation's notices go while a station is drawn; boxes when unset.
    lv::ThongBao thongBaoMatCat;
    // The stations a notice of this command named already as standing away
    // from the sheets (a command that draws the sheets twice names them once).
    std::vector<lv::Str>* daNeuNgoai = nullptr;
    int chantaluytraigannhat = 0;
    int chantaluyphaigannhat = 0;
    // The stored annotation rows are the base lv::duan::GhiChuTracNgang.
    int ghivet = 0;
    int solecaodo = 2;
    int solekhoangcach = 2;
    int solekhoiluong = 2;
    lv::Str hatchdaodapmathh{"AR-HBONE"};
    double tylehatchdaodapmathh = 0.3;
    lv::Str hatchdaodapmorong{"GRAVEL"};
    double tylehatchdaodapmorong = 5.0;
    lv::Str hatchdaodapngoai{"AR-SAND"};
    double tylehatchdaodapngoai = 0.5;
    lv::Str hatchdanhcap{"SACNCR"};
    double tylehatchdanhcap = 7.0;
    lv::Str hatchvethuuco{"DASH"};
    double tylehatchvethuuco = 5.0;
    lv::Str hatchbovia{"STEEL"};
    double tylehatchbovia = 10.0;
    int vevlmorong = 1;
    int vevlgiacole = 1;
    std::array<int, 8> vekyhieu{1, 1, 1, 1, 1, 1, 1, 1};
    int ghidodoc = 1;
    struct MauHatch {
        lv::Str mau;
        double tyle;
    };
    // Structure layers 1..8 (entries 0..7): held only here, never shown.
    std::array<MauHatch, 8> hatchkclop{{{lv::Str("ANSI38"), 3.0},
                                        {lv::Str("ANSI37"), 5.0},
                                        {lv::Str("TRIANG"), 2.0},
                                        {lv::Str("HONEY"), 3.0},
                                        {lv::Str("HEX"), 2.0},
                                        {lv::Str("AR-CONC"), 0.1},
                                        {lv::Str("GOST_WOOD"), 0.2},
                                        {lv::Str("BRSTONE"), 1.5}}};
    lv::ui::Control* cbhatchddmd = nullptr;
    lv::ui::Control* cbhatchddmr = nullptr;
    lv::ui::Control* cbhatchddpn = nullptr;
    lv::ui::Control* cbhatchdanhcap = nullptr;
    lv::ui::Control* cbhatchvet = nullptr;
    lv::ui::Control* cbhatchbovia = nullptr;
    int ghidaokhuon = 1;
    lv::Str tdaokhuon{"S ñaøo khuoân"};
    double giatri368 = 0.0;

    // Element k of vekyhieu (check box 1158 + k) is element kyHieuBanGhi[k] of
    // the record's vekyhieu.
    static constexpr std::array<int, 8> kyHieuBanGhi{0, 1, 2, 3, 4, 7, 5, 6};

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

private:
    void chonMau(lv::ui::Control* cb, lv::Str& mau);
    // The records' layout valid (counts and scales of at least 1, else false,
    // said in a box when bao), the cell sizes worked out from it.
    bool kichThuocO(bool bao);
    // The sheets laid out from the start point: khung(x, y) for each sheet at
    // its top-left corner, o(x, y, i) for each station i at its cell's centre
    // line and bottom edge, in drawing order.
    template <class Khung, class O>
    void boCuc(Khung&& khung, O&& o) const;
    // The sheets from the stored start point with the members' settings, none counted yet.
    KhungTracNgang khungTuDiemBatDau() const;
    // What a redraw draws, kept in k as its section entities come (them, with
    // their marks' keys) and then summed up (xong): each station's cell (the
    // key of its mark, from khoaTram, and how many entities carry it, the box
    // of what it drew beyond its frame) and the boxes of what lies outside
    // the sheets.
    class GhiO {
    public:
        GhiO(KhungTracNgang& k, const std::vector<std::uint32_t>& khoaTram);
        void them(const BanVeDaGom::DoiTuong& d);
        void xong();

    private:
        KhungTracNgang& k_;
        std::unordered_map<std::uint32_t, std::size_t> oCuaKhoa_;
        std::vector<std::array<double, 4>> tam_;
        bool coO_ = false;
        KhungTracNgang::To gan_;
        std::uint32_t khoaTruoc_ = 0;
        std::size_t oTruoc_ = SIZE_MAX, oKhung_ = SIZE_MAX;
        std::array<double, 4> khung_{};
    };
    // The notices of the user's cells a redraw left (giu), once a station:
    // those the new sheets moi lie over, with where they stand, and the rest;
    // then those it could not tell from the program's (khongRo), with where
    // they stand.
    void baoBanVeGiu(const lv::cad::Database& db, const std::vector<BanVeGiu>& giu,
                     const std::vector<BanVeGiu>& khongRo, const KhungTracNgang& moi);
};

// The sheets' place and cells (CData::khungtracngang) ride on the route's
// stored settings record as extended data, so that a drawing saved and opened
// again erases what the program drew where it drew it, whatever the settings
// say since; each written only when it changes. A record without them (an
// earlier build's, or lost) gives none: the records' layout and the cells'
// marks then tell what the program drew.
void docKhungTracNgang(const lv::cad::DbObject& banGhi);
void ghiKhungTracNgang(lv::cad::DbObject& banGhi);

// Whether an entity lies in the sheets k, by its defining points: one of them
// inside a sheet, off its sides (a line of a high fill drawn on past its
// sheet's frame belongs to it), or all on a sheet (its frame lines). A copy
// of a sheet put beside the sheets, even touching them, does not.
// With gan, as KhungTracNgang::chua takes it.
bool trongKhungTracNgang(const KhungTracNgang& k, const lv::cad::Entity& e, KhungTracNgang::To* gan = nullptr);

// A pick at p on entity e of the sheets k (none: not known): whether the
// program drew e and it still stands where it was drawn, or where the records
// lay its station out (PhanBanVe), and the entity whose mark names the cell
// picked (a frame line two cells of a column share: the lower cell's).
struct ChonBanVe {
    bool cuaChuongTrinh = false;
    lv::cad::ObjectId dau;
};
ChonBanVe chonTrenBanVe(const KhungTracNgang* k, const lv::cad::Database& db, const lv::cad::Entity& e,
                        const lv::cad::Point3d& p);

// The station of the cell an entity was drawn for, by the mark it carries, as
// the notices name it; empty for an entity without one.
lv::Str tenTramCuaDauVe(const lv::cad::Entity& e);
