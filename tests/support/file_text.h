#pragma once
// A file's bytes as one text, for tests that compare what was written.
#include <fstream>
#include <iterator>
#include <string>

namespace lvtest {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace lvtest
