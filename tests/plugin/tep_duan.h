#pragma once
// A project file as the plug-in reads it back, for the host tests that look
// at what szq saved.
#include <filesystem>
#include <memory>

#include "banvetracngang/tepduan.h"
#include "file_text.h"

namespace lvtest {

// The project of file p; null when it is missing or does not read whole.
inline std::unique_ptr<banvetracngang::TepDuAn> docDuAn(const std::filesystem::path& p) {
    auto t = std::make_unique<banvetracngang::TepDuAn>();
    if (banvetracngang::docTep(fileBytes(p), *t) != httracngangthongso::KetQuaDocDuAn::Xong) return nullptr;
    return t;
}

} // namespace lvtest
