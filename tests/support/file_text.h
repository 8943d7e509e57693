#pragma once
// A file's bytes as one text, for tests that compare what was written, or as
// bytes, for the readers that take them; its lines (a CR before the LF
// dropped) and a line's tab-separated fields, as a NovaTDN file holds them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace lvtest {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> ra;
    std::ifstream in(path, std::ios::binary);
    for (std::string dong; std::getline(in, dong);) {
        if (!dong.empty() && dong.back() == '\r') dong.pop_back();
        ra.push_back(dong);
    }
    return ra;
}

inline std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> ra;
    std::istringstream s(line);
    for (std::string t; std::getline(s, t, '\t');) ra.push_back(t);
    return ra;
}

} // namespace lvtest
