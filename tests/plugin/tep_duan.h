#pragma once
// A project file as the plug-in reads it back, for the host tests that look
// at what szq saved.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "banvetracngang/tepduan.h"
#include "file_text.h"
#include "o_tracngang.h"

namespace lvtest {

// The project of file p; null when it is missing or does not read whole.
inline std::unique_ptr<banvetracngang::TepDuAn> docDuAn(const std::filesystem::path& p) {
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    if (banvetracngang::docTep(fileBytes(p), *t) != httracngangthongso::KetQuaDocDuAn::Xong) return nullptr;
    return t;
}

// Name and design level of the stations of a project at chainage c (within
// 6 mm: the project keeps two decimals), in station order.
inline std::vector<std::pair<std::string, std::string>> tenVaCaoDoTai(const banvetracngang::TepDuAn& t, double c) {
    std::vector<std::pair<std::string, std::string>> ra;
    for (int i = 1; i <= t.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::abs(lytrinhCua(t.lytrinhkm[k], t.lytrinhm[k]) - c) < 0.006)
            ra.emplace_back(t.tenmatcat[k].toUtf8(), t.caodothietke[k].toUtf8());
    }
    return ra;
}

} // namespace lvtest
