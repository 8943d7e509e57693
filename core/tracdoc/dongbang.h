#pragma once
// The profile's band table as a new project starts it: 18 rows, each a caption
// and a height in millimetres. Captions are VNI text (each VNI byte is the
// character of the same code), as the drawings have always carried them.
#include <array>

namespace lumvira::tracdoc {

struct DongBang {
    const char* ten;
    int cao;
};

// What the two programs name differently. The plug-in's sheet shows only the
// kilometre stations in row 17; the desktop's shows the vertex stations too.
struct KieuDongBang {
    const char* dong17 = "COÏC KM - COÏC ÑÆNH";
    static constexpr KieuDongBang chuongTrinh() { return {}; }
    static constexpr KieuDongBang trinhCam() { return {"COÏC KM"}; }
};

inline constexpr int kSoDongBangMacDinh = 18;

// Rows 1..18 at entries 0..17.
constexpr std::array<DongBang, kSoDongBangMacDinh> dongBangMacDinh(KieuDongBang kieu) {
    return {{
        {"BÌNH ÑOÀ DUOÃI THAÚNG", 10},
        {"CAO ÑOÄ RAÕNH PHAÛI", 8},
        {"CAO ÑOÄ RAÕNH TRAÙI", 8},
        {"RAÕNH PHAÛI", 8},
        {"RAÕNH TRAÙI", 8},
        {"CAO ÑOÄ NAÉP HOÁ GA", 8},
        {"CAO ÑOÄ ÑAÙY HOÁ GA", 8},
        {"CÑ MIEÄNG COÁNG - ÑD COÁNG % - CD OÁNG COÁNG", 10},
        {"KC COÄNG DOÀN / KC TIM HOÁ GA", 10},
        {"TEÂN HOÁ GA", 5},
        {"ÑOÄ DOÁC (%) / KHOAÛNG CAÙCH (m)", 10},
        {"CAO ÑOÄ THIEÁT KEÁ", 8},
        {"CAO ÑOÄ THIEÂN NHIEÂN", 8},
        {"KHOAÛNG CAÙCH LEÛ", 5},
        {"KHOAÛNG CAÙCH COÄNG DOÀN (m)", 8},
        {"TEÂN COÏC", 5},
        {kieu.dong17, 5},
        {"ÑOAÏN THAÚNG ÑOAÏN CONG", 10},
    }};
}

} // namespace lumvira::tracdoc
