#pragma once
// A section's design stays with its chainage when a command builds the
// station list anew (sections cut again from the plan, a file read into the
// open project). The command writes its own fields (name, chainage, ground,
// what the file holds); every other field of a new station comes from the old
// station at the same chainage (or the old station a staking kept for a
// station it re-chained), or is a new section's value when there was none.
// The old designs left without a station are named, never moved onto another
// station but the one left on their station's point when the lines on that
// point were merged.
//
// Arrays are indexed from 1, as the records hold their stations: entry 0 of
// every list below is unused.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "duan/truongmatcat.h"
#include "text/str.h"

namespace lv::duan {

// Two stations stand on one place when their chainages differ by 1 cm at most.
inline constexpr double kCungLyTrinh = 0.01;

// A station as the pairing sees it: its chainage, its name ("" and the
// staking's "khongten" are no name), its kind where the list knows it (0
// where it does not), for an old station the mark of its ground
// (dauVetTuNhien), which a station a staking kept may name, and its number
// where it has one (0 where not): a number given when the station was made,
// which no edit changes. A new station also lists the numbers of the
// stations whose lines went because its line stood on their point, in the
// order they went, whether its line carries a number that cannot be read
// (soHong, so 0) and whether its line stands where the section of its
// chainage was cut (dungChoCat: a line a staking drew elsewhere, or one put
// in since, does not say so); an old station says whether it holds a design
// (coThietKe, below).
struct TramGhep {
    double lyTrinh = 0;
    Str ten;
    int kieu = 0;
    std::uint64_t dauVet = 0;
    std::uint32_t so = 0;
    std::vector<std::uint32_t> gop{};
    bool coThietKe = false;
    bool soHong = false;
    bool dungChoCat = false;
};

// The mark of a section's natural-ground text, the same wherever the text is
// read again (a run of white space counts as one space, none at the ends):
// ground cut at another place gives another mark. A station line keeps it for
// the section it stood for, which it thus tells from the other sections of
// its chainage whatever their names. Stored in drawings: never change it.
std::uint64_t dauVetTuNhien(const Str& tunhien);

// A mark as drawings store it: 16 lower-case hex digits; nothing for a text
// that is not one.
Str chuDauVet(std::uint64_t dauVet);
std::optional<std::uint64_t> docChuDauVet(const Str& chu);

// The old station a staking kept on a station it re-chained: the chainage the
// old list knew it by and, where the staking could tell, its ground's mark.
struct TramGiu {
    double lyTrinh = 0;
    std::optional<std::uint64_t> dauVet;
};

// Whether two stations carry one name and, where both kinds are known, one
// kind; two unnamed stations count as one name.
bool cungTenVaKieu(const TramGhep& a, const TramGhep& b);

// For every new station j, the old station i on its place (chainages within
// 1 cm), 0 when none. Each old station serves one new station at most: of the
// old stations on a new one's place, one of the same name and kind first,
// then the nearest, then the first.
std::vector<int> ghepTram(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi);

// A new station with a number is the old station of that number first,
// wherever either stands; only those the numbers leave meet as below. A new
// station whose own old station holds no design, or that has none, takes the
// first station merged into it whose old station holds one and still has no
// line of its own: none of that number, none a staking kept by its ground
// (below), none of its name and kind on its chainage that nothing else names
// and whose number cannot be read or names no old station, and, where the
// station it is merged into stands off that chainage, none on that chainage
// that nothing else names, standing where its section was cut and not
// carrying that number merged into it (its number mark taken off, or its name
// changed since: a line's merged stations stood on its point). Its own old
// station stays its all the same.
//
// The same, where a staking re-chained some of the new stations as the same
// station: truoc[j], when it has a value, is the old station j was. Where it
// names the ground, station j takes the old station on that chainage with
// that ground's mark, or none by it when no old station has it there (the
// sections were cut again since, the mark is out of date). Where it holds the
// chainage alone (an earlier build's mark), station j takes an old station on
// that chainage (of its name and kind before another), unless an old station
// of its name and kind stands on its new chainage already. The stations left
// then meet on their own chainages as above.
std::vector<int> ghepTram(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                          const std::vector<std::optional<TramGiu>>& truoc);

// The new stations whose line still stands for an old station that another
// new station claims merged into it (its number among the claimant's gop),
// as ghepTram tells it whatever the designs: for each new station, that old
// station, 0 where none. A staking that draws such a line again elsewhere,
// where the line carries no number it can read, gives the line it draws the
// old station's number, so that the claim stays refused.
std::vector<int> tramConDung(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& moi,
                             const std::vector<std::optional<TramGiu>>& truoc);

// A station line moved off its place whose number names no old station (an
// earlier build rewrote the stored list, the drawing lost its record), cannot
// be read, or that carries none (its mark taken off, an earlier build's
// line): the old station it surely is, by the chainage and name it
// carried before it was moved (vach[j]; vach lists every line so, each with
// its number and truoc[k] the station a staking kept on it). That is the one
// old station of that chainage and name, where no other line carries that
// chainage and name, nor the station's number, nor a kept mark of its
// chainage. 0 where it is not sure.
int tramCuaVachDoi(const std::vector<TramGhep>& cu, const std::vector<TramGhep>& vach,
                   const std::vector<std::optional<TramGiu>>& truoc, std::size_t j);

// The number new station moi keeps, paired with old station cu: its own
// where it took cu as a station merged into it, else cu's.
std::uint32_t soGiuLai(const TramGhep& moi, const TramGhep& cu);

// The new station whose line the line of old station cu was merged into (cu's
// number among those merged into it), 0 when none.
int tramGopVao(const std::vector<TramGhep>& moi, const TramGhep& cu);

// The same over chainages alone.
std::vector<int> ghepTheoLyTrinh(const std::vector<double>& cu, const std::vector<double>& moi);

// A station as the notices name it: "Km149+060", after its name when it has
// one ("C12 Km149+060"); the staking's "khongten" and cc's name box default
// ("Không tên" in the VNI face) are no name. A name kept in VNI letters
// reads as the user typed it.
Str tenTram(const Str& ten, const Str& km, const Str& m);

// The stations named one after another, ", " between.
Str noiTenTram(const std::vector<Str>& cac);

// Every field of record R that giu(T{}) keeps takes, at new station j, the
// value of old station nguon[j] in cu, or a new section's value when nguon[j]
// is 0. cu may be moi itself: each array is read whole before it is written.
template <class R, class Giu>
void chuyenThietKe(R& moi, const R& cu, const std::vector<int>& nguon, Giu&& giu) {
    moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::template coTrong<R>) {
            if (!giu(t)) return;
            const auto truoc = mangCua<T>(cu);
            auto& mang = mangCua<T>(moi);
            for (std::size_t j = 1; j < nguon.size(); ++j) {
                const auto i = static_cast<std::size_t>(nguon[j]);
                mang[j] = i != 0 ? truoc[i] : T::macDinh();
            }
        }
    });
}

// The fields the profile rebuild writes from the curve table into the
// stations a curve covers, clearing them first on every station
// (lv::tracdoc::boDuongCongKhoiCoc): they follow the curves, not a station.
constexpr bool laTruongTuDuongCong(std::string_view ten) {
    for (const std::string_view t : {"thuocdcnam", "dcrephai", "dcretrai", "bankinhr", "lnoisieucao", "lchuyentiep",
                                     "idocphai", "idoctrai", "morongw", "gocchuyenhuong", "sieucao"})
        if (t == ten) return true;
    return false;
}

// Whether station i of r holds a design in the fields giu keeps: an entered
// value other than a new section's and other than blank (a record's entries
// before any section was made there). Computed plan values and what the
// curves write are no design of the station's own.
template <class R, class Giu>
bool coThietKe(const R& r, int i, Giu&& giu) {
    bool co = false;
    moiTruongMatCat([&](auto t) {
        using T = decltype(t);
        if constexpr (T::template coTrong<R> && T::nhom == NhomTruong::Nhap && !laTruongTuDuongCong(T::ten)) {
            if (co || !giu(t)) return;
            const auto& v = mangCua<T>(r)[static_cast<std::size_t>(i)];
            const auto gt = static_cast<typename T::Kieu>(v);
            co = gt != T::macDinh() && gt != typename T::Kieu{};
        }
    });
    return co;
}

// The old stations 1..soCu of cu that hold a design and serve no new station.
template <class R, class Giu>
std::vector<int> thietKeBiBo(const R& cu, int soCu, const std::vector<int>& nguon, Giu&& giu) {
    std::vector<bool> dung(static_cast<std::size_t>(soCu > 0 ? soCu : 0) + 1, false);
    for (std::size_t j = 1; j < nguon.size(); ++j)
        if (nguon[j] > 0 && nguon[j] <= soCu) dung[static_cast<std::size_t>(nguon[j])] = true;
    std::vector<int> bo;
    for (int i = 1; i <= soCu; ++i)
        if (!dung[static_cast<std::size_t>(i)] && coThietKe(cu, i, giu)) bo.push_back(i);
    return bo;
}

} // namespace lv::duan
