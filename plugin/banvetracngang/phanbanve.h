#pragma once
// The entities on the current route's section layers, told apart before a
// redraw erases: the program's sheets, still standing where a build drew
// them, and what the user copied, moved or wrote there, which stays.
//
// Each entity is judged by what it carries and where it stands, never by the
// entities before or after it in the drawing (another program writes them in
// another order). A cell's entities carry its station's mark; its frame is
// found from its frame lines wherever they come in the drawing (three of the
// four sides are enough: one may have moved or gone with a neighbouring cell
// whose side it also is). A cell stands where the program drew it while its
// frame stands on the frame the last redraw drew its station in (the sheets'
// record, KhungTracNgang::o), or on the frame the records lay its station out
// in now (another build drew it there). Anywhere else it is the user's: moved
// (its frame off every frame of the sheets) or copied (beside the sheets,
// under them, into another station's frame or a frame left empty). Where the
// record of the cells does not fit the drawing or is lost, the drawing's own
// frames tell: the program drew the stations in their order, one a frame,
// so the longest run of cells standing in the frames in their stations'
// order is the program's, and a cell out of that order was copied there.
// Positions are compared within a thousandth of a unit: another program's
// rounding of the reals is no move.
//
// A marked entity is its cell's where it lies in that cell's frame, or in
// what the cell drew beyond it (the record keeps a box of that for each cell,
// so that a label left behind where its cell was moved from is told from the
// moved one). One that the user moved with a neighbouring cell (a window
// takes the lines the two cells share) stands in that cell's new frame and
// stood on its own cell's side before the move: it is the user's. Of an
// earlier build's drawing, which keeps no such box, a label beyond a frame
// goes with the nearest cell of its mark.
//
// Of the unmarked entities the program draws only the sheets' sides (lines on
// a side of a sheet of the sheets) and a hatch's boundary lines (lines on the
// boundary of a hatch the program drew): every other unmarked entity is the
// user's, wherever it lies.
//
// All of the above is how an earlier build's sheets are told, once: this
// build marks every entity it draws on the sheets with where it drew it
// (banvetracngang/chove.h), and such an entity is the program's exactly
// while it stands there. Without an earlier build's sheets in the drawing,
// an entity without that mark is the user's wherever it lies and on
// whatever layer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "banvetracngang/chove.h"
#include "banvetracngang/khungtracngang.h"
#include "cad/database.h"
#include "cad/geometry.h"
#include "cad/value.h"
#include "text/str.h"

// The key of a cell's mark: its items (the station's chainage texts, name,
// place and number, as written). Never 0.
std::uint32_t khoaDauVe(const std::vector<lv::Str>& muc);
// The same of the items [dau, cuoi) of an extended data list.
std::uint32_t khoaDauVe(const lv::cad::ValueList& ds, std::size_t dau, std::size_t cuoi);

// What a pass over the drawing gathers of the current route's section
// entities. It holds while the drawing's entity and table stamps are those it
// was gathered at: a pick's pass serves the redraw of its command, and what
// a redraw left and drew serves the next command.
struct BanVeDaGom {
    // What an unmarked entity may be by its kind and layer.
    // BienHatchCT: a hatch's boundary line found the program's.
    enum class Loai : std::uint8_t { Khac, CanhTo, BienHatch, BienHatchCT };
    struct DoiTuong {
        const lv::cad::Entity* e;   // as the drawing holds it while this lives
        std::uint32_t khoa;         // its mark's key; 0 without a mark
        Loai loai = Loai::Khac;     // of an unmarked one: a line on the sheets' layer, or on a hatch's
        ChoVe cho = ChoVe::KhongCo; // what its mark says of where it stands
        lv::cad::ObjectId id() const { return e->objectId(); }
    };
    // A marked line across or down the frames' layer: a cell's side, maybe.
    struct CanhKhung {
        std::uint32_t khoa;
        double x1, y1, x2, y2; // from the left, or from the bottom
        bool ngang;
        const lv::cad::ValueList* dau;
        const lv::cad::Entity* e;
        ChoVe cho = ChoVe::KhongCo;
    };

    // A frame the lines of one mark (or the sheets' unmarked sides) make: at
    // least three of its four sides, none of it inside another.
    struct KhungTimDuoc {
        std::array<double, 4> khung;
        int soCanh;
        std::size_t canh; // one of its sides, in canh
    };

    const lv::cad::Database* db = nullptr;
    std::uint64_t dauDoi = 0, dauBang = 0; // the drawing's entity and table stamps
    int tuyen = 0;                         // the route whose layers it read
    std::vector<DoiTuong> dt;              // in the drawing's order
    std::vector<CanhKhung> canh;
    std::vector<const lv::cad::Entity*> canhNgoai;              // unmarked lines on the sheets' layer
    std::vector<DoiTuong> hatch;                                // the marked hatches
    std::unordered_map<std::uint32_t, std::uint32_t> soCuaKhoa; // how many entities carry a mark
    // The frames those lines make, found once a pass: the cells' (all marks'),
    // the sheets'.
    std::optional<std::vector<KhungTimDuoc>> khungO;
    std::optional<std::vector<std::pair<std::array<double, 4>, const lv::cad::Entity*>>> khungTo; // and a side of each

    // The pass over d's model space, for the current route.
    static std::shared_ptr<BanVeDaGom> cua(const lv::cad::Database& d);
    // Adds the section entities among ids (what was drawn since the pass),
    // in their order, each also to moi where given, and holds for the
    // drawing as it stands now.
    void them(std::span<const lv::cad::ObjectId> ids, const std::function<void(const DoiTuong&)>& moi = {});
    // Gathered from d as it stands, for the current route.
    bool conDung(const lv::cad::Database& d) const;
    // Of truoc's lines, hatches and the frames its lines make, those of the
    // entities dt holds (what an erase left of truoc's), with their counts;
    // truoc's lists are taken for their room and left empty.
    void giuLai(BanVeDaGom& truoc);
    // Adds the frames of the cells a redraw drew: each at frame khung[i] of
    // the station of key khoa[i], of the lines from canh's entry tu on.
    void themKhungVe(std::size_t tu, const std::vector<std::uint32_t>& khoa,
                     const std::vector<std::array<double, 4>>& khung);
    // The same of the sheets it drew (their frames to), of the sides from
    // canhNgoai's entry tu on.
    void themToVe(std::size_t tu, const std::vector<std::array<double, 4>>& to);
};

class PhanBanVe {
public:
    enum class Cua : std::uint8_t { ChuongTrinh, NguoiDung, KhongRo };
    using Hop = std::array<double, 4>; // left, bottom, right, top
    using Loai = BanVeDaGom::Loai;
    using DoiTuong = BanVeDaGom::DoiTuong;

    // A cell standing in the drawing: a frame of one mark's lines.
    struct O {
        std::uint32_t khoa = 0;
        Hop khung{};
        Cua cua = Cua::NguoiDung;
        bool trongKhungO = false; // on a frame of the sheets' cells
        // Of a cell the user moved or copied, where it stood (its station's
        // frame) when that is known.
        std::optional<Hop> tu;
        const lv::cad::ValueList* dau = nullptr; // the mark of its lines
        const lv::cad::Entity* canh = nullptr;   // one of them
        ChoVe cho = ChoVe::KhongCo;              // where that one stands
    };

    // daVe: where the sheets were drawn last, as the route's record keeps
    // it (none: unknown); theoBanGhi: where the records lay them out now;
    // daGom: a pass over the drawing made before, taken where it still holds.
    // Each entity is judged when asked, so that a redraw's erase reads it once.
    PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
              const std::optional<KhungTracNgang>& theoBanGhi, std::shared_ptr<BanVeDaGom> daGom = nullptr);
    // The same, for a pick of entity chi.
    PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
              const std::optional<KhungTracNgang>& theoBanGhi, lv::cad::ObjectId chi,
              std::shared_ptr<BanVeDaGom> daGom = nullptr);

    // The entities on the route's section layers, in the drawing's order.
    const std::vector<DoiTuong>& doiTuong() const { return g_->dt; }
    // The pass it was judged by.
    const std::shared_ptr<BanVeDaGom>& daGom() const { return g_; }
    // The keys of the stations' marks now, from 1.
    const std::vector<std::uint32_t>& khoaTram() const { return khoaNay_; }
    // The cells standing in the drawing.
    const std::vector<O>& o() const { return o_; }
    // What entity j of doiTuong() is.
    Cua cua(std::size_t j) const { return cua(g_->dt[j]); }
    // What the entity is: the user's for one not on those layers.
    Cua cua(lv::cad::ObjectId id) const;
    // The mark a kept entity is named by: that of the cell it stands with (a
    // frame line the user moved with a neighbouring cell is named by that
    // cell), else its own; null for an unmarked one.
    // With doi, for an entity without a place, how far the user's cell it
    // stands with was moved from where the program drew it, where known.
    const lv::cad::ValueList* dauTen(std::size_t j, std::optional<lv::cad::Point3d>* doi = nullptr) const;
    // For a pick at p on entity chi (of the second constructor), the host
    // taking what lies within tam of p: the entity whose mark names the cell
    // picked. A pick on a side two cells share (within tam of it, whichever
    // of the entities there the host took: the side, a tick of a band that
    // ends on it) takes the cell below it or right of it, the later station
    // as the cells are drawn.
    lv::cad::ObjectId oChon(const lv::cad::Point3d& p, double tam) const;

    static constexpr double kLe = 1e-3;

private:
    using CanhKhung = BanVeDaGom::CanhKhung;

    using KhungTimDuoc = BanVeDaGom::KhungTimDuoc;
    struct KhungTim {
        Hop khung;
        int soCanh;
        const CanhKhung* canh; // one of its sides
    };
    static std::vector<KhungTim> timKhung(const std::vector<const CanhKhung*>& ngang,
                                          const std::vector<const CanhKhung*>& doc);

    void khoiDau(const std::optional<KhungTracNgang>& daVe, const std::optional<KhungTracNgang>& theoBanGhi);
    void gom(const lv::cad::Database& db);
    void phanTich();
    void timO();
    void muonBoCuc();
    void xetBanGhi();
    void phanO();
    // The cells standing in k's first n frames, with their frames (from 1).
    std::vector<std::pair<std::size_t, int>> viTriTheo(const KhungTracNgang& k, int n) const;
    // The cells standing in the sheets the drawing holds (frames of their
    // sides), each with its place in the order the program draws them.
    std::vector<std::pair<std::size_t, int>> viTriTheoTo() const;
    void timToVe();
    // Of cells at those places, the longest run in their stations' order,
    // marks in khongLay left out.
    std::vector<std::size_t> xetChuoi(const std::vector<std::pair<std::size_t, int>>& viTri,
                                      const std::unordered_set<std::uint32_t>& khongLay) const;
    void chuanBiKhongDau();
    void chuanBiBienHatch();
    void chuanBiChongLen();
    Cua cua(const DoiTuong& d) const;
    std::span<const O> oCua(std::uint32_t khoa) const;
    Cua cuaCoDau(const DoiTuong& d, const Hop& b, const O** theo) const;
    // A marked entity without a place beyond every frame of its mark.
    Cua cuaNgoaiKhung(const DoiTuong& d, const Hop& b, const O** theo) const;
    Cua cuaKhongDau(const DoiTuong& d) const;
    // The user's cell of another mark that entity (mark khoa, box b) was
    // moved or copied with; null for none.
    const O* quetTheo(std::uint32_t khoa, const Hop& b) const;
    // Station c (from 1) is key khoa's now: by the key or else by the mark
    // dau (an earlier build's mark of other items), the latter found once.
    bool laTram(std::uint32_t khoa, const lv::cad::ValueList* dau, int c) const;
    int tramCuaDau(std::uint32_t khoa, const lv::cad::ValueList* dau) const;
    // Where the program drew key khoa's cell: its frames and what it drew beyond them.
    // With ngoaiChuaTin, what the record kept of a cell whose count of
    // entities no longer holds, there.
    void vungChuongTrinh(std::uint32_t khoa, const lv::cad::ValueList* dau, std::vector<Hop>& khung,
                         std::vector<Hop>& ngoaiKhung, std::vector<Hop>* ngoaiChuaTin = nullptr) const;
    // Box b and the cell o the user moved by (dx, dy) stand in a sheet the
    // drawing holds that stood where a layout put a sheet, moved as the cell was.
    bool trongToDoiTheo(const O& o, double dx, double dy, const Hop& b) const;
    // A sheet the drawing holds stands on a sheet of the place the sheets
    // were drawn at, as the drawing bears it out (true where it is not known).
    bool laToDaVe(const Hop& t) const;
    static bool trenLuoi(const KhungTracNgang& d, const Hop& t);
    // The place luoi_ names; null where it is not known.
    const KhungTracNgang* khungLuoi() const;
    void xetLuoi();
    // Box h lies in a sheet the drawing holds off that place (moved by the
    // user), and in none on it.
    bool trongToDoi(const Hop& h) const;
    // The entity lies in the place of an earlier build's sheets that no layout fits.
    bool theoViTriCu(const lv::cad::Entity& e) const;
    // Entity d (box b) standing where the user's copy chep of its cell lies
    // over that cell: whether its twin stands among the entities of its mark
    // where the copy's move takes it back (huong -1: it is the copy's) or on
    // (huong 1: it is what the copy was made of).
    struct CungDau;
    bool laBanSao(const DoiTuong& d, const Hop& b, const O& chep, const CungDau& cungDau, int huong) const;

    std::optional<KhungTracNgang> daVe_, theoBanGhi_;
    // The place the sheets were drawn at, as the drawing bears it out: daVe_,
    // or the settings' where an earlier build drew them there.
    enum class Luoi { KhongRo, DaVe, TheoBanGhi } luoi_ = Luoi::KhongRo;
    const lv::cad::Database* db_ = nullptr;
    std::shared_ptr<BanVeDaGom> g_;
    std::vector<O> o_;
    // The cells of a mark: where they stand one after another in o_.
    std::unordered_map<std::uint32_t, std::pair<std::size_t, std::size_t>> oCuaKhoa_;
    mutable std::uint32_t khoaTruoc_ = 0;
    mutable std::span<const O> oTruoc_;
    std::vector<std::size_t> oNguoiDung_;                // the user's cells
    std::vector<std::uint32_t> khoaNay_;                 // the stations' keys now, from 1
    std::unordered_map<std::uint32_t, int> tramCuaKhoa_; // and the other way
    bool tinO_ = false;                                  // the record of the cells drawn was believed
    bool coBanCu_ = false; // an earlier build's cells, which mark no place, stand as the program's
    const KhungTracNgang *p_ = nullptr, *l_ = nullptr;
    int nP_ = 0, nL_ = 0;
    std::unordered_map<std::uint32_t, int> oGhiCuaKhoa_; // the record's cell of a mark, from 1
    std::unordered_set<std::uint32_t> tamTin_;           // the marks whose cells' record of what they drew beyond holds
    mutable std::unordered_map<std::uint32_t, int> tramDau_;
    // The unmarked lines an earlier build drew on the boundaries of its hatches.
    // What the entities of a mark a copy of the user's lies over are, judged
    // before any is erased.
    std::unordered_map<const lv::cad::Entity*, std::pair<Cua, const O*>> chongLen_;
    // The entities without a place of a mark, with their boxes, found by
    // their corners.
    struct CungDau {
        std::vector<DoiTuong> ds;
        std::vector<Hop> hop;
        std::vector<std::pair<std::uint64_t, std::size_t>> theoGoc;
        void them(const DoiTuong& d);
        void xep();
    };
    // An entity without a place that a cell of the user's without places
    // was copied with (its twin stands where the copy's move takes it back).
    std::unordered_map<const lv::cad::Entity*, const O*> banSao_;
    // An entity without a place standing in a cell of the user's of another
    // mark that was not moved with it: its twin went with that cell's move.
    std::unordered_set<const lv::cad::Entity*> goc_;
    std::vector<Hop> toVe_; // the sheets their frames show
    // A sheet's side: which (the layout, or the drawing's frames, the sheet
    // and the side), the sheet, and what the line on it is.
    struct CanhTo {
        std::uint64_t khoa;
        Hop to;
        bool chiCuaBanVe; // a sheet no layout gives
        Cua cua = Cua::ChuongTrinh;
    };
    std::unordered_map<const lv::cad::Entity*, CanhTo> canhCua_;
    // The entity a pick asks of.
    lv::cad::ObjectId chi_;
    std::optional<DoiTuong> dtChi_;
};
