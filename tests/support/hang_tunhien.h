#pragma once
// The rows of a section's natural-ground text as the plug-in stores it.
#include <string>
#include <vector>

#include "text/str.h"

namespace lvtest {

struct Hang {
    double offset, z;
};

// The rows "offset \televation" of a natural-ground text.
inline std::vector<Hang> docHang(const lv::Str& tn) {
    std::vector<Hang> ra;
    const std::string s = tn.toUtf8();
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = s.find('\n', i);
        if (j == std::string::npos) j = s.size();
        const std::string dong = s.substr(i, j - i);
        i = j + 1;
        const std::size_t trang = dong.find(' ');
        if (trang == std::string::npos) continue;
        ra.push_back({std::stod(dong.substr(0, trang)), std::stod(dong.substr(trang + 1))});
    }
    return ra;
}

} // namespace lvtest
