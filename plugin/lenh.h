#pragma once
// The plug-in's command table and the handlers behind it. A handler holds no
// road-design logic: it makes sure the drawing's route is chosen and loaded,
// runs one feature, and writes the records back into the route's stored
// objects, as its pattern says.
#include <array>
#include <functional>

#include "text/str.h"

enum class MauLenh {
    A,         // route check, feature, write-back
    B,         // route check, feature
    C,         // feature alone, on the records as they are
    ChonTuyen, // cs: the route dialog
    MoDuAn,    // opzq: pattern A around four features
    Mau,       // the three sample commands of "MyGroup"
};

struct DongLenh {
    const char* ten;
    MauLenh mau;
    const char* lop;        // the feature object's class
    const char* phuongThuc; // the method called on it
    int hienthongso;        // switch set before the call; -1 keeps the constructor's value
    int chondiembatdau;
};

inline constexpr int kSoLenh = 99;
inline constexpr const char* kNhomLenh = "lumviraarx";
inline constexpr const char* kNhomMau = "MyGroup";

// The 99 rows in registration order.
const std::array<DongLenh, kSoLenh>& bangLenh();
const char* nhomCua(const DongLenh& d);
lv::Str tenDiaPhuongCua(const DongLenh& d);
int coCua(const DongLenh& d);

// A feature: called with the row of the command that runs it.
using TinhNang = std::function<void(const DongLenh&)>;
// Puts the feature behind lop::phuongThuc; an empty function takes it away.
// A command whose feature is not there says so on the command line and changes nothing.
void datTinhNang(const char* lop, const char* phuongThuc, TinhNang f);

// Runs the feature behind the row's class and method with its switches, as a
// command would; false, with nothing done, when that feature is not there.
bool goiTinhNang(const DongLenh& d);
// Whether the feature of d is the command d.ten's own work, not a step that
// another command (bdtntd drawing the profile) runs under its name.
bool laTinhNangCuaLenh(const DongLenh& d);

// Thrown by a feature whose command cannot go on (a file that could not be
// read, say), after it has told the user why: the command ends there, with no
// later step run and nothing written back.
struct KetThucLenh {};

// Thrown when the user ends a command with Esc at a prompt partway: no later
// step runs, and what the steps before it made is written back as at a normal end.
struct DungLenh {};

// Tells the user that the file the command was to write could not be
// written, and the host that the command did not do its work.
void baoKhongGhiDuoc(const lv::Str& duongDan);

// The handler of a row.
void chayLenh(const DongLenh& d);
// Adds every row to the host's command stack, in order; and takes them away.
void dangKyBangLenh();
void huyBangLenh();
