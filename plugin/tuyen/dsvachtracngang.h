#pragma once
// The route's station position lines as the annotation commands read them:
// gathered from the drawing, ordered by chainage, and those lying on the
// point of their neighbour erased.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "cad/types.h"
#include "dauvachtracngang.h"
#include "text/str.h"

struct VachTN {
    lv::cad::ObjectId id;
    double x = 0, y = 0; // the station's point on the centre line
    lv::Str lytrinh;
    int loaicoc = -1;
    lv::Str ten;
    std::uint32_t so = 0;             // the station number the line carries (docmatram)
    std::vector<std::uint32_t> gop{}; // the numbers merged into the line (docmatramgop)
    double khoa = 0;                  // metres of the chainage text
    int thutu = 0;                    // place in chainage order
};

// 1 cm on the terrain plan, in drawing units: how far a line may stand from
// a place and still stand there.
double motCm();

// The position lines on the route's station-line layer; false when the drawing has none.
bool chonvachtracngang(std::vector<lv::cad::ObjectId>& chon);

// Every station line of the current route (the notice "Ban chua cam coc..."
// when there is none), in chainage order, equal chainages in drawing order
// but those whose numbers name stations of the record, which keep the
// record's order among the places they hold (duan::theoBanGhi).
// Lines on one point (within 0.001) are one station, and the others are
// erased from the drawing, except the lines put in with cc: each is a station
// of the user's, kept beside a main-point line or another cc line on its
// point, and an ordinary line there of its chainage goes (a cc line whose
// chainage the route no longer holds keeps the route's line beside it). Of
// the other lines, a main-point line stays, else the later one. A line erased
// that carried a station's number hands it, with those merged into it, to
// every line left on its point (ghimatramgop). More than gioihan lines: the
// box of the limit, nothing erased, false. daXoa, when given, receives the
// count erased.
bool laycacvachtracngang(int gioihan, std::vector<VachTN>& ds, int* daXoa = nullptr);

// A station line with its marks, as the passes of a staking below read it.
// A staking reads the lines once before it changes any and once after, and
// each pass takes those: the drawing holds some hundreds of lines.
struct VachCamCoc {
    lv::cad::ObjectId id;
    double lytrinh = 0, x = 0, y = 0;
    bool coDiemCat = false;
    double xCat = 0, yCat = 0;
    int loai = -1;
    lv::Str chuLyTrinh, ten;
    std::optional<LyTrinhCu> cu;
    std::uint32_t so = 0;
    bool soHong = false; // it carries a number that cannot be read
    std::vector<std::uint32_t> gop{};
};
// The lines on the route's station-line layer that carry a station mark, in
// chainage order.
std::vector<VachCamCoc> docvachcamcoc();

// Where the route's sections were cut, as the station lines say before a
// staking changes them: for each line whose chainage has a section, that
// chainage and the place its mark says the section was cut, or the line's own
// point when it has no mark. Empty when the route has no section.
struct DiemCat {
    double lytrinh, x, y;
};
std::vector<DiemCat> laydiemcat(const std::vector<VachCamCoc>& vach);
// After the staking: every line whose chainage has a section and a place in
// truoc is marked as standing for a section cut there (the nearest of them
// when there are more), so that a line that moved says so; vach are told of
// the marks written.
void chuyendiemcat(std::vector<VachCamCoc>& vach, const std::vector<DiemCat>& truoc);

// How many of the route's sections (the stations of CDocData) were cut where
// no station line of their chainage stands now: no line of the chainage, or
// one that moved more than 1 cm from the place of the cut; each line answers
// for one section. 0 when the drawing has no station line. Reads the drawing
// only; the second form counts on lines read already.
int demmatcatngoaicoc();
int demmatcatngoaicoc(const std::vector<VachCamCoc>& vach);
// The command-line line saying so, with the count, when there is one.
void baomatcatngoaicoc();
void baomatcatngoaicoc(const std::vector<VachCamCoc>& vach);

// The numbers the staking's ordinary lines carry, their own and those merged
// into them, read before a staking erases them (vach in chainage order): the
// line it draws again on such a line's chainage is that station staked
// again, which still stands, so that no merge or copy claims its number. A
// line without a number it can read stands for the section whose number
// another line claims merged into it, where the sections would not believe
// that claim (lv::duan::tramConDung): it carries that section's number.
struct SoVachThuong {
    lv::cad::ObjectId id;
    double lytrinh = 0;
    std::uint32_t so = 0;
    std::vector<std::uint32_t> gop{};
};
std::vector<SoVachThuong> laysovachthuong(const std::vector<VachCamCoc>& vach);
// After the staking: each ordinary line without a number on the chainage (to
// the plan's decimals) of a line of truoc the staking erased takes that
// line's numbers, one line each; vach are told of the numbers written.
void giusovachthuong(std::vector<VachCamCoc>& vach, const std::vector<SoVachThuong>& truoc);

// The old station each station line stands for, read before a staking changes
// any line: the section of the line's number where it carries one, else the
// one its kept mark names where the line holds one that still names an old
// section (or an earlier build's mark, which names the chainage alone), else
// the section standing for the line on its own chainage, each section for one
// line; lines without one are left out. A mark that names no section any more
// (the sections were cut again by a build that leaves it behind) is taken off
// its line.
std::map<lv::cad::ObjectId, LyTrinhCu> laytramcuavach(const std::vector<VachCamCoc>& vach);

// The main points of the curves as their lines stand before a staking draws
// them again: place, kind and the old station the line stands for (tram);
// only those that stand for one.
struct CocChinhCu {
    double x, y;
    int loai;
    LyTrinhCu cu;
    std::uint32_t so = 0;             // the number the line carried
    std::vector<std::uint32_t> gop{}; // and those merged into it
};
std::vector<CocChinhCu> laycocchinh(const std::vector<VachCamCoc>& vach,
                                    const std::map<lv::cad::ObjectId, LyTrinhCu>& tram);
// After the staking: a main point drawn again at the place of one of truoc
// (within 1 cm, same kind) carries that one's station number and the
// numbers merged into it, and under
// another chainage keeps that one's old station as the one the sections of
// earlier builds know it by.
void giulytrinhcocchinh(const std::vector<VachCamCoc>& vach, const std::vector<CocChinhCu>& truoc);
