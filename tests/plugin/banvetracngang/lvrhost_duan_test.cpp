// The sample project opened with opzq and saved with szq from host scripts:
// the first save is the one every later open and save gives again, and an open
// that reads no file leaves the project as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string docHet(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// opzq of a file with its sheets, profile and plan answered, then what a
// user does next (giua), then szq into luu; answers the saved bytes.
std::string moRoiLuu(const fs::path& tep, const std::string& giua, const fs::path& luu) {
    fs::remove(luu);
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + tep.string() +
                                               "\n@dialog 142 ok\n0,0\n@dialog 131 ok\n0,-300\n*cancel*\n" + giua +
                                               "szq\n@file " + luu.string() + "\n");
    const std::string bytes = docHet(luu);
    EXPECT_FALSE(bytes.empty()) << ra;
    return bytes;
}

TEST(DuAnLvrhost, OpenAndSaveGiveTheFirstSavesBytesAndARefusedOpenChangesNothing) {
    const fs::path dir = lvtest::processTempDir() / "duan-lvrhost";
    fs::create_directories(dir);
    const fs::path mau = fs::path(LV_SOURCE_DIR) / "examples" / "sample.lvr";
    const fs::path a = dir / "a.lvr";
    const std::string luuDau = moRoiLuu(mau, "", a);
    std::ofstream(a, std::ios::binary) << luuDau;

    // Another version, and bytes that are no project at all.
    const fs::path khac = dir / "2013.lvr";
    std::ofstream(khac, std::ios::binary) << std::string("\xdd\x07\0\0\x01\0\0\0", 8);
    const fs::path ngauNhien = dir / "ngaunhien.lvr";
    {
        std::mt19937 sinh(47);
        std::string b(4000, '\0');
        for (char& c : b) c = static_cast<char>(sinh() & 0xFF);
        std::ofstream(ngauNhien, std::ios::binary) << b;
    }
    const auto moLai = [](const fs::path& tep) { return "opzq\n@yes\n@file " + tep.string() + "\n@ok\n"; };
    struct Truong {
        const char* ten;
        fs::path tep;
        std::string giua;
    };
    const Truong bang[] = {
        {"the first save opened and saved", a, ""},
        {"a file of another version refused", mau, moLai(khac)},
        {"random bytes refused", mau, moLai(ngauNhien)},
        {"the file dialog cancelled", mau, "opzq\n@yes\n@file cancel\n"},
    };
    for (const Truong& b : bang) {
        const std::string luu = moRoiLuu(b.tep, b.giua, dir / "b.lvr");
        size_t khacNhau = 0;
        for (size_t k = 0; k < std::min(luu.size(), luuDau.size()); ++k) khacNhau += luu[k] != luuDau[k];
        EXPECT_EQ(luu.size(), luuDau.size()) << b.ten;
        EXPECT_EQ(khacNhau, 0u) << b.ten;
    }
    fs::remove_all(dir);
}

} // namespace
