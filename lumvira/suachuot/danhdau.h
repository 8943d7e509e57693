#pragma once
// The marks a sheet shows while edit modes are on: each mode row of the mode
// table names the kind of item it can pick, and the sheet marks every item of
// a kind once when any mode naming that kind is on.
#include <cstdint>

namespace lumvira {

struct CheDoSuaTracDoc;
struct CheDoSuaBinhDo;

enum class DanhDau : std::uint8_t {
    Khong,
    // Profile.
    DocCong, // pipe middles between manholes
    HoGa,
    RanhPhai,
    RanhTrai,
    DinhThietKe,
    DiemTuNhien,
    CongTrinh,
    ChuTracDoc,
    CongNam,
    DuongThangTracDoc,
    MucSoSanh,
    // Plan.
    DiemTuyen, // route points, for the curves
    TracNgang,
    DiemChinh, // the main points of the curves
    DiemTamGiac,
    DiemCaoDo,
    ChuBinhDo,
    DuongThangBinhDo,
};

// True when a mode of the sheet whose mark is m is on.
bool hienDanhDau(const CheDoSuaTracDoc& f, DanhDau m);
bool hienDanhDau(const CheDoSuaBinhDo& f, DanhDau m);

} // namespace lumvira
