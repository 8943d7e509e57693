#pragma once
// Small helpers of the DXF writer tests: a record split into its lines, and a
// file written through the program's text file and read back as bytes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "text/str.h"
#include "text/textfile.h"

namespace lvtest {

// The lines of a record whose lines all end with LF (bytes as Latin-1).
inline std::vector<std::string> linesOf(const lv::Str& record) {
    std::vector<std::string> out;
    std::string cur;
    for (const char16_t c : record.units()) {
        if (c == u'\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<char>(c);
        }
    }
    if (!cur.empty()) out.push_back(cur + "<no line end>");
    return out;
}

inline std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("lv_dxf_" + std::to_string(::getpid()) + "_" + name)).string();
}

// Removes a file when the test is done with it.
struct RemovedAtEnd {
    std::string path;
    ~RemovedAtEnd() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// Runs fill on a fresh file and returns its bytes; the file is removed unless
// the caller keeps it for a further check.
inline std::string writeFile(const std::string& path, const std::function<void(lv::TextFileWriter*)>& fill,
                             bool keep = false) {
    {
        lv::TextFileWriter f(path);
        fill(&f);
        f.close();
    }
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!keep) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return bytes;
}

// The lines of a file's bytes; every line must end with CR LF.
inline std::vector<std::string> crlfLines(const std::string& bytes, bool* allCrLf = nullptr) {
    std::vector<std::string> out;
    bool ok = true;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            ok = false;
            out.push_back(bytes.substr(start));
            break;
        }
        if (lf == start || bytes[lf - 1] != '\r') ok = false;
        out.push_back(bytes.substr(start, lf - start - (lf > start && bytes[lf - 1] == '\r' ? 1 : 0)));
        start = lf + 1;
    }
    if (allCrLf) *allCrLf = ok;
    return out;
}

} // namespace lvtest
