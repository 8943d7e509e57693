#pragma once
// Shared helpers of the quantity tests: a stand-in computation that gives
// each section the areas a test chooses, and reading a written table back as
// lines of cells.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "khoiluong/khoiluong.h"
#include "lumviradoc.h"
#include "lumviradoc_fixture.h"

namespace lvtest {

// The areas one section's computation leaves in the working record.
struct DienTich {
    std::map<int, float> muc;                 // entry 1..25 -> area
    std::map<std::pair<int, int>, float> lop; // (array 1..4, layer 1..10) -> area
    float dao = 0, dap = 0;
};

// Stands in for the cross-section computation: clears the working record as
// the computation does, then puts in the chosen areas of the section.
struct TinhGia {
    std::map<int, DienTich> matcat;
    std::vector<int> daTinh; // sections in the order they were computed

    lumvira::khoiluong::TinhMatCat ham() {
        return [this](ClumviraDoc& d, int i) {
            daTinh.push_back(i);
            auto& k = d.ketquatracngang;
            k.dientich = {};
            for (auto& a : k.dientichlop) a = {};
            k.tongdientichdao = k.tongdientichdap = 0;
            const auto it = matcat.find(i);
            if (it == matcat.end()) return;
            for (const auto& [muc, v] : it->second.muc) k.dientich[static_cast<size_t>(muc - 1)] = v;
            for (const auto& [ml, v] : it->second.lop)
                k.dientichlop[static_cast<size_t>(ml.first - 1)][static_cast<size_t>(ml.second)] = v;
            k.tongdientichdao = it->second.dao;
            k.tongdientichdap = it->second.dap;
        };
    }
};

// Sections named, at km text "0" and the given metre texts.
inline void datMatCat(ClumviraDoc& d, const std::vector<std::pair<const char*, const char*>>& tenVaM) {
    d.sotracngang = static_cast<int>(tenVaM.size());
    for (size_t i = 0; i < tenVaM.size(); ++i) {
        d.tenmatcat[i + 1] = lv::Str(tenVaM[i].first);
        d.lytrinhkm[i + 1] = lv::Str("0");
        d.lytrinhm[i + 1] = lv::Str(tenVaM[i].second);
        d.daucau[i + 1] = 0;
    }
}

inline std::string docBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The file's lines without their CR LF; a line end other than CR LF fails the test.
inline std::vector<std::string> docDong(const std::string& path) {
    const std::string b = docBytes(path);
    std::vector<std::string> dong;
    size_t dau = 0;
    while (dau < b.size()) {
        const size_t lf = b.find('\n', dau);
        if (lf == std::string::npos) {
            ADD_FAILURE() << "last line without an end";
            dong.push_back(b.substr(dau));
            break;
        }
        EXPECT_TRUE(lf > dau && b[lf - 1] == '\r') << "line " << dong.size() + 1 << " ends without CR";
        const size_t cuoi = (lf > dau && b[lf - 1] == '\r') ? lf - 1 : lf;
        dong.push_back(b.substr(dau, cuoi - dau));
        dau = lf + 1;
    }
    return dong;
}

inline std::vector<std::string> o(const std::string& dong) {
    std::vector<std::string> c;
    size_t dau = 0;
    for (;;) {
        const size_t tab = dong.find('\t', dau);
        c.push_back(dong.substr(dau, tab == std::string::npos ? std::string::npos : tab - dau));
        if (tab == std::string::npos) return c;
        dau = tab + 1;
    }
}

// Cells written comma-separated, as the worked examples show them.
inline std::vector<std::string> cs(const std::string& s) {
    std::vector<std::string> c;
    size_t dau = 0;
    for (;;) {
        const size_t p = s.find(',', dau);
        c.push_back(s.substr(dau, p == std::string::npos ? std::string::npos : p - dau));
        if (p == std::string::npos) return c;
        dau = p + 1;
    }
}

} // namespace lvtest
