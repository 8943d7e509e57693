#pragma once
// The plug-in's per-drawing station record: the current route's stations with
// their cross-section input, and the settings of the cross-section sheets.
// One record per open drawing; it holds one route at a time (tuyenhientai).
//
// The record is large (about 1.5 MB): keep it on the heap, never on the stack.
// Station i is entry i of every per-station array (1..sotracngang, at most 749);
// entry 0 is no station but the template of a new station and the exchange
// slot of the station sort.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "chung/thongbao.h"
#include "duan/ghichutracngang.h"
#include "duan/tomautracngang.h"
#include "duan/truongmatcat.h"
#include "text/str.h"
#include "tracngang/ketquatracngang.h"

namespace lv::cad {
struct TypedValue;
class Database;
class DbObject;
class Entity;
class Polyline;
struct Point3d;
} // namespace lv::cad

// A station's number (CDocData::matram) as the marks write it, and back:
// decimal digits, 1 to kMaTramToiDa; anything else (a number no record
// gives, a damaged text) reads as 0.
inline constexpr std::uint32_t kMaTramToiDa = 0x7FFFFFFFu;
lv::Str chumatram(std::uint32_t ma);
std::uint32_t somatram(const lv::Str& chu);

// A set of station numbers kept as ranges: a range of any span costs one
// entry.
class TapMaTram {
public:
    TapMaTram() = default;
    TapMaTram(std::initializer_list<std::uint32_t> ds);
    std::size_t count(std::uint32_t ma) const;
    void insert(std::uint32_t ma) { insert(ma, ma); }
    // dau..cuoi, both included; nothing when cuoi < dau.
    void insert(std::uint32_t dau, std::uint32_t cuoi);
    void insert(const TapMaTram& khac);
    void erase(std::uint32_t ma);
    void clear() { khoang_.clear(); }
    bool empty() const { return khoang_.empty(); }
    // The first number from ma on that the set does not hold (past the
    // largest uint32 where it holds every one from ma).
    std::uint64_t tiepNgoai(std::uint64_t ma) const;
    // Its ranges, first -> last, apart and in order.
    const std::map<std::uint32_t, std::uint32_t>& cacKhoang() const { return khoang_; }
    bool operator==(const TapMaTram&) const = default;

private:
    std::map<std::uint32_t, std::uint32_t> khoang_;
};

class CDocData : public lv::duan::GhiChuTracNgang, public lv::duan::ToMauTracNgang {
public:
    static constexpr int kSoPhanTu = 750;         // entries of a per-station array
    static constexpr int kSoTracNgangToiDa = 749; // stations 1..749

    template <class T>
    using Tram = std::array<T, kSoPhanTu>;

    // Defaults of the record, except tuyenhientai 0 and tdaokhuon empty.
    CDocData();
    // Reads nothing of its source: the default record, but with route 1 and the
    // box-excavation caption set. This is the record a drawing receives.
    CDocData(const CDocData&);
    CDocData& operator=(const CDocData&) = delete;

    // Computes the designed cross-section of station i (1..749) in double
    // precision into ketquatracngang and sets the station's eleven plan values;
    // defects of the data are shown in message boxes. Any other i does nothing.
    void tinhtoantracngang(int i);
    // The same, with the defects told to thongBao instead.
    void tinhtoantracngang(int i, const lv::ThongBao& thongBao);

    // --- number and angle texts (cdocdata_chuoiso.cpp) ----------------------
    lv::Str doichuoi(int n, double x) const;
    lv::Str doichuoi_st(int n, lv::Str x) const;
    lv::Str doichuoibo0(int n, double x) const;
    lv::Str doichuoibo0_2le(float x) const;
    lv::Str doiradiansangdophutgiay(double x) const;
    float doidophutgiaysangradian(lv::Str goc) const;
    double doisothapphandauphay(lv::Str so) const;
    lv::Str tinhmmaidoc(float i) const;
    int tinhmmaidocchuan(float i, lv::Str& m) const;

    // --- chainages (cdocdata_lytrinh.cpp) -----------------------------------
    double tinhlytrinhkm(int k) const;
    double doilytrinhrakm(double x, int& km) const;
    lv::Str doimetsanglytrinh(double x, int n) const;
    double laylytrinhtuchuoi(lv::Str lytrinh) const;
    // Where the kilometres a station's km text can name end (the end of km
    // lv::khoiluong::kKmLonNhat): a chainage from there on has no texts.
    double lytrinhhetkm() const;
    lv::Str tachlytrinhkmvam(lv::Str lytrinh, int n, lv::Str& km) const;
    int timtracngangtheolytrinh(lv::Str km, lv::Str m) const;
    // The station a drawn cell tagged with km and m belongs to: the nearest
    // within 0.05 m; of two as near, the one whose texts are km and m.
    int timtracngangcuao(const lv::Str& km, const lv::Str& m) const;
    // The station a cell marked with its station's texts, name and place
    // among the stations of those texts and that name (thutu, from 1)
    // belongs to; 0 when none answers the mark.
    int timtracngangcuaten(const lv::Str& km, const lv::Str& m, const lv::Str& ten, int thutu) const;
    // Where station i stands among the stations of its chainage texts and
    // name, from 1; 0 for no station. The sort keeps it: stations of one
    // chainage keep their order.
    int thututramcungten(int i) const;
    // The items of the mark on station i's cells: its km and metre texts,
    // which alone are the mark earlier builds wrote and read; then its name
    // and thututramcungten, only where the texts alone would find another
    // station (a later one of the same texts); last its number (matram),
    // which is what this build reads. Empty for no entry i.
    std::vector<lv::Str> mucxdatalytrinhtn(int i) const;
    // The same of every station at once (entry i station i's, entry 0 none),
    // in one pass over the stations.
    std::vector<std::vector<lv::Str>> cacmucxdatalytrinhtn() const;
    // The station a drawn station line at this chainage text stands for, by
    // the same rule: a curve's middle beside a spacing station keeps its own.
    int timtracngangcuavach(const lv::Str& lytrinh) const;
    // A station line as its "TRACNGANG" mark gives it.
    struct VachTram {
        lv::Str lytrinh;
        lv::Str ten;
        std::uint32_t so = 0; // the station number it carries, 0 for none
    };
    // The station each line stands for (0 for none). Each station serves one
    // line: the station of the line's number first; then, of the stations
    // within 1 cm of a line, one of its name first,
    // then the nearest, then the first, the lines taken in their order; a line
    // left without one takes what timtracngangcuavach finds for it.
    std::vector<int> timtracngangcuacacvach(const std::vector<VachTram>& vach) const;
    // By chainage (duan/thututram.h); given choBanGhi (station i's place in
    // the record the stations were cut from, 0 for none, from entry 1), the
    // stations of one chainage that record held keep its order.
    void sapxeptracngang(const std::vector<int>& choBanGhi = {});
    // Every station entry from 1 takes what a new record holds there.
    void datLaiCacTram();
    int phantichchuoilytrinh(lv::Str hang, double& lytrinh, double& giatri, lv::Str& conlai) const;

    // --- extended-data marks (cdocdata_xdata.cpp, needs the drawing host) ---
    void ghixdatalytrinh(lv::cad::DbObject* dt, lv::Str lytrinhdau, lv::Str lytrinhcuoi);
    bool docxdatalytrinh(lv::cad::DbObject* dt, lv::Str& lytrinhdau, lv::Str& lytrinhcuoi);
    // Marks the entity as a cell of station i (mucxdatalytrinhtn) and ends
    // the caller's open; an i that is no entry leaves it unmarked.
    void ghixdatalytrinhtn(lv::cad::DbObject* dt, int i);
    // Marks a new entity of the sheets, its geometry final: with station i's
    // mark as ghixdatalytrinhtn gives it (none for an i that is no station
    // entry, as a sheet's side) and with the point it is drawn at
    // (banvetracngang/chove.h), held beside the mark its cell shares.
    void ghidauvetn(lv::cad::Entity& e, int i);
    // Marks an entity of an earlier build's sheets that a redraw found the
    // user's (moved or copied, it carries a cell's mark but no place), so
    // that every later redraw knows it by that mark alone: with where the
    // program drew it, where it stands less doi (how far the user's cell it
    // stands with was moved), or, where that is not known, as drawn elsewhere.
    // Opened for write by the caller.
    void ghichocu(lv::cad::Entity& e, const std::optional<lv::cad::Point3d>& doi);

private:
    void ghichove(lv::cad::Entity& e);
    // The mark of the station whose cell a DangVeO draws (tram -1 for none),
    // with the drawing's shared name of the mark's application there.
    struct DauDangVe {
        int tram = -1;
        std::vector<lv::Str> muc;
        lv::cad::Database* db = nullptr;
        // The whole mark, the drawing's name of its application first, which
        // the cell's entities hold between them.
        std::shared_ptr<const std::vector<lv::cad::TypedValue>> ds;
        // The drawing's name of the place's application, registered there.
        std::shared_ptr<const lv::Str> tenCho;
    };

public:
    // While one lives, ghixdatalytrinhtn marks station i's entities with the
    // items worked out when it began: a cell is hundreds of entities, each
    // with its station's mark, and a sheet holds up to 749 cells.
    class DangVeO {
    public:
        DangVeO(CDocData& d, int i);
        ~DangVeO();
        DangVeO(const DangVeO&) = delete;
        DangVeO& operator=(const DangVeO&) = delete;

    private:
        CDocData& d_;
        DauDangVe truoc_;
    };
    // The station of a cell's mark: the station of its number where it
    // ends with one; an earlier build's mark by its name and place, else by
    // its chainage where that finds one station. false, with i 0, when the
    // mark names no station: its number is no station's (the station was
    // deleted) or cannot be read, its chainage, name or place cannot be read,
    // or more stations have its chainage texts (said on the command line).
    // false, with the chainage rule's station of two empty texts, when the
    // entity has no mark.
    bool docxdatalytrinhtn(lv::cad::DbObject* dt, int& i);
    // The same of a mark's list (its 1001 head first), said on the command
    // line only with bao.
    bool tramcuadau(const std::vector<lv::cad::TypedValue>& ds, int& i, bool bao);
    void ghixdatatracngang(lv::cad::DbObject* dt, lv::Str x, lv::Str y, lv::Str lytrinh, int kieu, lv::Str ten);
    void docxdatatracngang(lv::cad::DbObject* dt, double& x, double& y, lv::Str& lytrinh, int& kieu, lv::Str& ten);
    void ghixdatatsduongcong(lv::cad::DbObject* dt, const lv::cad::Point3d& p1, const lv::cad::Point3d& p2,
                             const lv::cad::Point3d& p3, const lv::cad::Point3d& p4, const lv::cad::Point3d& p5,
                             const lv::cad::Point3d& p6, lv::Str ten, lv::Str goc, double r, double lct, double lsc,
                             lv::Str morong, lv::Str sieucao, double p, double t, double k2, lv::Str cuoi, int n);
    bool docxdatatsduongcong(lv::cad::DbObject* dt, lv::cad::Point3d& p1, lv::cad::Point3d& p2, lv::cad::Point3d& p3,
                             lv::cad::Point3d& p4, lv::cad::Point3d& p5, lv::cad::Point3d& p6, lv::Str& ten,
                             lv::Str& goc, double& r, double& lct, double& lsc, lv::Str& morong, lv::Str& sieucao,
                             double& p, double& t, double& k2, lv::Str& cuoi);
    // Whether the entity carries a curve's mark: a look-up over pieces that
    // may be straights, which says nothing when there is none.
    bool coxdatatsduongcong(const lv::cad::DbObject* dt) const;
    // The curve middle's chainage (value 23) into a curve's mark, its other
    // values kept as they are; the open ends here. false when there is no mark.
    bool ghilytrinhgiuaduongcong(lv::cad::DbObject* dt, lv::Str giua);
    void ghixdatathututhanh(lv::cad::DbObject* dt, int thutu);
    void docxdatathututhanh(lv::cad::DbObject* dt, int& thutu);

    // --- erasing drawn items (cdocdata_xoa.cpp, needs the drawing host) -----
    void xoadoituongtheolayer(lv::Str loai, lv::Str layer);
    // Every entity of one of the (kind, layer) pairs, in one pass over the drawing.
    void xoadoituongtheocap(const std::vector<std::pair<lv::Str, lv::Str>>& cap);

    // --- section geometry (cdocdata_hinhhoc.cpp) ----------------------------
    int chotoadox_tinhcaodoy(double x, double x1, double y1, double x2, double y2, double& y) const;
    int noisuycaodo(float x, float x1, float y1, float x2, float y2, float& y) const;
    int chogiaodiemgiua(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y) const;
    int chogiaodiemphai(double m, double x0, double y0, double x1, double y1, double x2, double y2, double& x,
                        double& y) const;
    int chogiaodiemtrai(double m, double x0, double y0, double x1, double y1, double x2, double y2, double& x,
                        double& y) const;
    int chogiaodiemx_ranhphai(double m, double l, double x0, double y0, double& x, double& y) const;
    int chogiaodiemx_ranhtrai(double m, double l, double x0, double y0, double& x, double& y) const;
    int hamvethuuco(double gioihan, double x1, double y1, double x2, double y2, double& goc) const;
    int tinhkhoiluong(double xa, double xb, double tkya, double tkyb, double tnya, double tnyb, double& dao,
                      double& dap) const;
    int tinhgocphuongvi(float x1, float y1, float x2, float y2, float& a) const;
    int tinhtoadodinhketiep(float x1, float y1, float x2, float y2, lv::Str goc, float l, float& dx, float& dy) const;
    // Needs the drawing host (cdocdata_giaodiem.cpp).
    int chogiaodiemhaipolyline(const lv::cad::Polyline& pl1, const lv::cad::Polyline& pl2,
                               std::vector<lv::cad::Point3d>& diem) const;

    // --- point texts (cdocdata_chuoitn.cpp) ---------------------------------
    lv::Str sapxepchuoinho_lon(lv::Str chuoi) const;
    int chotoadox_tinhcaodoy_st(double x, lv::Str hang1, lv::Str hang2, double& y) const;
    int tinhcaodotrenchuoiTN(double x, lv::Str chuoitn, lv::Str& caodo) const;
    void laycaodotimduong(lv::Str chuoitn, float& caodo) const;

    // --- curve elements (cdocdata_duongcong.cpp) ----------------------------
    void tinhyeutoduongcong(float r, lv::Str goc, float lct, float& p, float& t, float& k2) const;
    void tinhlytrinhduongcong(float lmid, float r, lv::Str goc, float lct, float lsc, lv::Str morong, float& p,
                              float& t, float& k2, float& dausieucao, float& daucong, float& cuoicong,
                              float& cuoisieucao) const;
    // The same main points around a middle held in double.
    void tinhlytrinhduongcong(double lmid, float r, lv::Str goc, float lct, float lsc, lv::Str morong, float& p,
                              float& t, float& k2, double& dausieucao, double& daucong, double& cuoicong,
                              double& cuoisieucao) const;
    int tinhphamviduongcong(float lmid, float r, float lct, lv::Str goc, float& dau, int& kieu, float& cuoi,
                            float& thu4) const;
    float tinhtduongcongdung(float i1, float i2, float r, int& kieu) const;
    int tinhcaododuongcongdung(float i1, float i2, float r, float x0, float y0, float x, float& lytrinh,
                               float& caodo) const;

    // --- superelevation and widening (cdocdata_sieucao.cpp) -----------------
    lv::Str apsieucaomorongtaicoc(float x, lv::Str matduongcoc, float lmid, float r, lv::Str goc, float lct, float lsc,
                                  lv::Str matduongcong, lv::Str morong, lv::Str sieucao, int rephai, int retrai,
                                  int morongcahaiben, int morongbung, int moronglung, lv::Str& idoctrai_ra,
                                  lv::Str& idocphai_ra) const;

    // --- header -------------------------------------------------------------
    int tuyenhientai;
    int canchontuyen;
    lv::Str lytrinhdautuyen;
    int dcnam_macdinh1;
    int dcnam_macdinh2;
    lv::Str dcnam_matduong;
    lv::Str lytrinhcuoituyen;
    int tylengang;
    int tyledung;
    int sohang;
    int socot;
    int khungcaodotk;
    int khungkcthietke;
    int khungcaodotn;
    int khungkctunhien;
    int chuatren;
    int chuaduoi;
    int chuatrai;
    int chuaphai;
    double caotranggiay;
    double rongtranggiay;
    double caochutracngang;
    double khoangcachtrang;
    int sotrangcot;
    int kieunhapsotracngang;
    int kieunhapdaydu;
    int nhaptheosodocmia;
    int nhaptheochenhcao;
    int nhaptheocaodo;
    int nhaptheokcle;
    int chantaluytraigannhat;
    int chantaluyphaigannhat;
    // The stored annotation rows are the base lv::duan::GhiChuTracNgang.
    int ghivet;
    int ghidaokhuon;
    lv::Str tdaokhuon;
    int solecaodo;
    int solekhoangcach;
    int solekhoiluong;
    std::array<int, 8> vekyhieu;
    int ghidodoc;
    double giatri368;
    double diembatdauve_x;
    double diembatdauve_y;
    std::array<int, 16> kmchieudai;   // entries 1..15; entry 0 never set
    std::array<float, 16> chieudaikm; // entries 1..15
    int sotracngang;

    // --- per-station arrays -------------------------------------------------
    // In file order (duan/truongmatcat.h), without the desktop's spare slots.
#define CDOCDATA_MANG_TRAM(ten, kieu, ...) Tram<kieu> ten{};
#define CDOCDATA_KHONG_GIU(...)
    LV_DUAN_TRUONG_MATCAT(CDOCDATA_MANG_TRAM, CDOCDATA_KHONG_GIU)
#undef CDOCDATA_KHONG_GIU
#undef CDOCDATA_MANG_TRAM

    // --- station identities (cdocdata_matram.cpp) ----------------------------
    // Every station has a number of its own from the moment it is made, which
    // no edit of its chainage, name or ground changes: its station line and
    // its cells carry it, and the commands that rebuild the list or edit a
    // station from its sheet go by it. 0 is no number. They travel with their
    // stations through the sort and the delete (moiMangTram); entry 0 keeps
    // none of them for a new station.
    Tram<std::uint32_t> matram{};
    std::uint32_t matramtiep = 1; // the next number given
    // Numbers the drawing's lines and cells may carry that are believed of
    // no station: a number is believed only where it surely is that
    // station's. matramnghi: numbers an earlier build may have moved to
    // another station (it rewrote the stored list, or two stations claimed
    // one number), or that no record of the route gave (copied from another
    // drawing): a line or cell of such a number goes by the rules of the
    // marks without one. matramdoclai: numbers of stations a project read
    // into the route replaced: their cells were drawn before that project.
    // Neither is ever given again.
    TapMaTram matramnghi, matramdoclai;
    // Numbers held when the route was read: its stations', those the
    // drawing's lines and cells carry (of any route: a number is one route's
    // alone) and those the other routes' records give or set aside; and
    // those seen since on the route's lines. None is given; not stored.
    TapMaTram matramdaco;
    // A number no station of the route has had, nor the drawing holds: the
    // next one on, or past the last number a mark can carry (a damaged
    // record) the first free one from 1; 0 when every number is taken.
    std::uint32_t capmatram();
    // Stations 1..sotracngang without a number, or with one an earlier
    // station holds, get a new one. Returns those left without one (every
    // number taken), for the command to name (baokhongcomatram).
    std::vector<int> capmatramconthieu();
    // Names the stations that got no number because none was left: their
    // lines and cells then go by their texts, as an earlier build's do.
    void baokhongcomatram(const std::vector<int>& tram) const;
    // A number seen on the route's lines or cells: one the route never gave
    // is not believed, and neither is given again.
    void ghinhanmatram(std::uint32_t ma);
    // Every number the drawing's station lines and cells carry, in one pass:
    // those on the layers lop (the current route's) as ghinhanmatram takes
    // them; all of them held (matramdaco), the next number above them.
    void ghinhanmatramtrenbanve(const lv::cad::Database& db, const std::set<lv::Str>& lop);
    // The station of that number, 0 for none.
    int timtracngangtheoma(std::uint32_t ma) const;
    // What a number a mark carries says.
    enum class LoaiMaTram { CuaTram, KhongTin, DocLai, DaXoa };
    LoaiMaTram loaimatram(std::uint32_t ma, int& i) const;
    // A station as a project read gives it: its chainage texts, its name,
    // and its number.
    struct TramDoc {
        lv::Str km, m, ten;
        std::uint32_t ma = 0;
    };
    std::vector<TramDoc> cactramdoc() const;
    // Stations 1..sotracngang just read from a project: those that are the
    // stations truoc held (the same chainage, name and place among the
    // stations of that chainage and name) keep their numbers, the others get
    // new ones; the numbers of truoc's stations left over are those of
    // stations the project replaced. Returns the stations left without a
    // number, as capmatramconthieu.
    std::vector<int> capmatramdoclai(const std::vector<TramDoc>& truoc);
    // The mark of station i's name and ground, by which the stored list
    // tells whether the station at an entry is still the one it numbered.
    std::uint64_t dinhdanhtram(int i) const;

    // --- hatch table --------------------------------------------------------
    lv::Str hatchdaodapmathh;
    double tylehatchdaodapmathh;
    lv::Str hatchdaodapmorong;
    double tylehatchdaodapmorong;
    lv::Str hatchdaodapngoai;
    double tylehatchdaodapngoai;
    lv::Str hatchdanhcap;
    double tylehatchdanhcap;
    lv::Str hatchvethuuco;
    double tylehatchvethuuco;
    lv::Str hatchbovia;
    double tylehatchbovia;

    // --- working area -------------------------------------------------------
    // The cross-section computed last; valid only for that station, never stored.
    lv::tracngang::KetQuaTracNgang<double> ketquatracngang;

private:
    DauDangVe dauDangVe_;
};
