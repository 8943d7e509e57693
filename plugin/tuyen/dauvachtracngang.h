#pragma once
// Marks a station line carries besides its "TRACNGANG" data, each under an
// application of its own so that a rewrite of "TRACNGANG" (dtc names the
// stations) keeps them and a reader that does not know them skips them.
#include <cstdint>
#include <optional>
#include <vector>

#include "cad/object.h"
#include "cad/types.h"
#include "text/str.h"

// How cc placed the station: at a typed chainage, or at a point picked on the
// centre line. A station without the mark (put in by an earlier build) reads
// as picked: it stays where it was drawn.
enum class CachChenCoc { TaiDiem, TheoLyTrinh };
void ghicachchencoc(lv::cad::DbObject& vach, CachChenCoc cach);
CachChenCoc doccachchencoc(const lv::cad::DbObject& vach);

// Where the section of the line's chainage was cut, written by the cutting
// of the natural sections and carried by psc to the line that next stands
// for that chainage; false when the line has no such mark.
void ghidiemcat(lv::cad::DbObject& vach, double x, double y);
void xoadiemcat(lv::cad::DbObject& vach);
bool docdiemcat(const lv::cad::DbObject& vach, double& x, double& y);
// Opens the line for write and marks it cut at (x, y); nothing when it cannot be opened.
void ghidiemcat(lv::cad::ObjectId vach, double x, double y);

// The station the sections knew a line by, written by a staking that keeps
// the station (same line, or a main point at the same place) but gives it
// another chainage, so that the next cutting of the sections carries the
// station's design to its new chainage: the chainage of its section and the
// mark of that section's ground (lv::duan::dauVetTuNhien), which tells it
// from other sections of that chainage. Earlier builds wrote the chainage
// alone. The cutting of the sections removes it.
struct LyTrinhCu {
    lv::Str lytrinh;
    std::optional<std::uint64_t> dauVet;
};
// Replaces the line's mark.
void ghilytrinhcu(lv::cad::DbObject& vach, const LyTrinhCu& cu);
// The line's mark. A mark whose chainage is no chainage text, or whose ground
// mark is not one (a damaged drawing, or one another program wrote), is no mark.
std::optional<LyTrinhCu> doclytrinhcu(const lv::cad::DbObject& vach);
void xoalytrinhcu(lv::cad::DbObject& vach);
// Opens the line for write and removes the mark; nothing when it cannot be opened.
void xoalytrinhcu(lv::cad::ObjectId vach);

// The number of the station the line stands for (CDocData::matram), given
// when the section of the line is first cut and carried by a staking to the
// line that keeps the station: the sections know the line by it, whatever
// chainage, name or ground the station has since. 0 when the line has none
// (put in since the last cutting, or by an earlier build) or one that cannot
// be read.
void ghimatram(lv::cad::DbObject& vach, std::uint32_t ma);
std::uint32_t docmatram(const lv::cad::DbObject& vach);
// Opens the line for write and writes the number; nothing when it cannot be opened.
void ghimatram(lv::cad::ObjectId vach, std::uint32_t ma);

// The numbers of the stations whose lines the merging of lines on one point
// erased because this line stands there, in the order they went, each
// followed by those merged into it before: the next cutting of the sections
// gives the line's station the design of the first of them that holds one,
// where the station holds none of its own. Numbers that cannot be read are
// left out. The cutting of the sections removes the mark.
void ghimatramgop(lv::cad::DbObject& vach, const std::vector<std::uint32_t>& gop);
std::vector<std::uint32_t> docmatramgop(const lv::cad::DbObject& vach);
// Opens the line for write and removes the mark; nothing when it cannot be opened.
void xoamatramgop(lv::cad::ObjectId vach);

// Whether the text is a chainage as a line stores it (lv::sogo::laLyTrinhLuu).
bool lalytrinh(const lv::Str& lytrinh);
