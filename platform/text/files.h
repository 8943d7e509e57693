#pragma once
// Whole files. Every file the programs write goes through writeFileAtomically:
// the bytes go to a temporary file beside the target, are flushed to the disk,
// and only then is the temporary renamed over the target. A write that fails
// on the way (a full disk, a file-size limit, a missing folder) therefore
// leaves the old file byte for byte as it was, or no file when there was none.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// False (out untouched) when the file cannot be opened or read.
bool readFile(const std::string& path, std::vector<uint8_t>& out);

// What writeFileAtomically checks before it writes: the folder exists, and the
// target is absent or a regular file that may be written.
bool canWriteFile(const std::string& path);

// False when the whole file could not be written; the target is then unchanged.
// A link is followed and stays a link, the file it names made when it does not
// exist yet; a replaced file keeps its permissions; a write-protected file or a
// folder is refused.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
bool writeFileAtomically(const std::string& path, std::string_view bytes);
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

// The same write in pieces, for data made while it is written: the pieces go
// to the temporary file, and commit puts it in place only when every piece and
// the flush succeeded. Without a successful commit the temporary is removed
// and the target stays as it was. A program ended by Ctrl+C, kill or a closed
// terminal (SIGINT, SIGTERM, SIGHUP) removes its temporaries too, and then
// ends by that signal as it would have; making a temporary sets that up for
// each of those signals that the program leaves at its default action.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False once any piece failed; later pieces are then dropped.
    bool write(std::span<const uint8_t> bytes);
    // Writes bytes again over what was written at offset (a length fixed
    // only at the end); false, and the file is not kept, where it fails.
    bool writeAt(std::uint64_t offset, std::span<const uint8_t> bytes);
    bool commit();

private:
    std::string target_;
    std::string folder_;
    std::string tmp_;
    int fd_ = -1;
    bool ok_ = false;
};

} // namespace lv
