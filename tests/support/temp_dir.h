#pragma once
// A temporary folder of this test process, made on first use and removed when
// the process ends. Tests of several checkouts run side by side on one
// machine, so a fixed name under /tmp would be shared between them.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lvtest {

class ProcessTempDir {
public:
    ProcessTempDir() {
        std::string mau = (std::filesystem::temp_directory_path() / "lv-test-XXXXXX").string();
        if (::mkdtemp(mau.data())) path_ = mau;
    }
    ~ProcessTempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ProcessTempDir(const ProcessTempDir&) = delete;
    ProcessTempDir& operator=(const ProcessTempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder itself; fails loudly (empty path) only when /tmp cannot be written.
inline const std::filesystem::path& processTempDir() {
    static const ProcessTempDir dir;
    return dir.path();
}

// A file of the test's own in that folder.
inline std::string tempPath(const std::string& name) { return (processTempDir() / name).string(); }

} // namespace lvtest
