#pragma once
// The entities on the current route's section layers, told apart before a
// redraw erases: the program's sheets, still standing where a build drew
// them, and the cells the user copied or moved, which stay.
//
// A cell's entities carry its station's mark and come one after another in
// the drawing, whatever program saved it since: a run of one mark is one
// cell, drawn or copied (a copy comes after what it copies). A cell's first
// four frame lines give where it stands. It is the program's where it stands
// on the frame the last redraw drew its station in (the sheets' record,
// KhungTracNgang::o), or on the frame the records lay its station out in now
// (another build drew it there). It is the user's anywhere else: moved
// (its frame off every frame of the sheets), or copied into another
// station's frame. Where the record of the cells does not fit the drawing
// (most of what it names stands in other stations' frames, or nothing of the
// drawing is named by it) or is lost, a cell standing in a frame of the
// sheets that is not its station's cannot be told: it stays and is named as
// such. Positions are compared within a thousandth of a unit: another
// program's rounding of the reals is no move.
//
// Unmarked entities (sheets' frames, a hatch's boundary lines) go with the
// cell after them (the last cell for those after every cell); the program's
// are those on a frame of the sheets or within their cell's extent. A run
// without a whole frame (part of a cell) is the program's where it lies in
// its station's frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "banvetracngang/khungtracngang.h"
#include "cad/database.h"
#include "cad/value.h"
#include "text/str.h"

// The key of a cell's mark: its items (the station's chainage texts, name,
// place and number, as written). Never 0.
std::uint32_t khoaDauVe(const std::vector<lv::Str>& muc);
// The same of the items [dau, cuoi) of an extended data list.
std::uint32_t khoaDauVe(const lv::cad::ValueList& ds, std::size_t dau, std::size_t cuoi);

class PhanBanVe {
public:
    enum class Cua : std::uint8_t { ChuongTrinh, NguoiDung, KhongRo };
    struct DoiTuong {
        const lv::cad::Entity* e; // as the drawing holds it while this lives
        std::uint32_t dam;        // its run, from 0
        bool coDau;               // it carries a mark
        lv::cad::ObjectId id() const { return e->objectId(); }
    };
    struct Dam {
        Cua cua = Cua::NguoiDung;
        std::uint32_t khoa = 0;
        std::optional<std::array<double, 4>> khung; // its frame, where it has one
        bool trongKhungO = false;                   // that frame is one of the sheets' cells'
        // Of the program's with a frame: where its entities may lie (its
        // frame, what its cell drew beyond it); one beyond was moved.
        std::vector<std::array<double, 4>> vung;
        std::array<double, 4> tam; // where its marked entities lie
    };

    // daVe: where the sheets were drawn last, as the route's record keeps
    // it (none: unknown); theoBanGhi: where the records lay them out now.
    // The runs are judged; each entity when asked, so that a redraw's erase
    // reads it once.
    PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
              const std::optional<KhungTracNgang>& theoBanGhi);
    // Only what entity chi is, for a pick: every run is gathered, as the
    // record is judged by them all, but only chi's judged and no list of
    // entities kept where its run needs none.
    PhanBanVe(const lv::cad::Database& db, const std::optional<KhungTracNgang>& daVe,
              const std::optional<KhungTracNgang>& theoBanGhi, lv::cad::ObjectId chi);

    // The entities on the route's section layers, in the drawing's order,
    // with their runs.
    const std::vector<DoiTuong>& doiTuong() const { return dt_; }
    const std::vector<Dam>& dam() const { return dam_; }
    // What entity j of doiTuong() is.
    Cua cua(std::size_t j) const { return cua(dt_[j]); }
    // What the entity is: the user's for one not on those layers.
    Cua cua(lv::cad::ObjectId id) const;

    static constexpr double kLe = 1e-3;

private:
    void khoiDau(const std::optional<KhungTracNgang>& daVe, const std::optional<KhungTracNgang>& theoBanGhi);
    void gomDam(const lv::cad::Database& db, bool ghiDoiTuong);
    void muonBoCuc();
    Cua cua(const DoiTuong& d) const;
    void xetBanGhi();
    void chuanBiPhan();
    void phanDam(std::size_t dam);
    bool trongO(std::size_t dam, const std::array<double, 4>& o) const;
    bool trongViTriCu(std::size_t dam) const;
    bool trongVung(const Dam& dam, const lv::cad::Entity& e) const;
    // e lies in the frame of a cell other than run tru that stands.
    bool trongODung(const lv::cad::Entity& e, std::size_t tru) const;
    int tramCuaDam(std::size_t dam);
    // Station c (from 1) is run dam's now: by its key or else by its mark
    // (an earlier build's mark of other items), the latter found once a run.
    bool laTram(std::size_t dam, int c);

    std::optional<KhungTracNgang> daVe_, theoBanGhi_;
    std::vector<DoiTuong> dt_;
    std::vector<Dam> dam_;
    std::vector<std::size_t> damDau_;            // each run's first entity
    std::vector<const lv::cad::ValueList*> dau_; // each run's mark list
    std::vector<std::uint32_t> khoaNay_;         // the stations' keys now, from 1
    bool tinO_ = false;                          // the record of the cells drawn was believed
    std::vector<int> tramDam_;                   // each run's station by its mark, -1 not yet found
    // The entity a pick asks of, with its run once gathered.
    lv::cad::ObjectId chi_;
    std::optional<DoiTuong> dtChi_;
    // What judging a run takes: the layouts with cells, their counts, the
    // cells by mark key.
    const KhungTracNgang *p_ = nullptr, *l_ = nullptr;
    int soTram_ = 0, nP_ = 0, nL_ = 0;
    std::unordered_map<std::uint32_t, int> oCuaKhoa_, tramCuaKhoa_;
};
