#include "text/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>

namespace lv {

namespace detail {

// The temporaries being written now: what the clean-up of an ending signal
// removes. lv_text is linked into several shared libraries of one process
// (lv_cad, lv_ui, the plug-in); as an inline variable the list is one for all
// of them, whichever copy's handler runs.
inline std::array<std::atomic<const char*>, 64> liveTemporaries{};
static_assert(std::atomic<const char*>::is_always_lock_free, "read by a signal handler");

} // namespace detail

namespace {

// Ctrl+C, kill and a closed terminal: each ends the program by default.
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe steps: the paths were prepared before. The handler
// was reset to the default action as it started (SA_RESETHAND), so the signal,
// raised again, ends the program as it would have.
void removeTemporariesAndEnd(int sig) {
    for (const auto& slot : detail::liveTemporaries)
        if (const char* path = slot.load()) ::unlink(path);
    ::raise(sig);
}

// A signal the program ignores or handles itself is left to it.
void removeTemporariesOnEndingSignals() {
    for (const int sig : kEndingSignals) {
        struct sigaction now {};
        if (::sigaction(sig, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_DFL) continue;
        struct sigaction clean {};
        clean.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&clean.sa_mask);
        for (const int other : kEndingSignals) sigaddset(&clean.sa_mask, other);
        clean.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &clean, nullptr);
    }
}

// A temporary without a slot (all taken) is still removed by its owner, only
// not by the clean-up of a signal.
void markTemporary(const char* path) {
    for (auto& slot : detail::liveTemporaries) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) return;
    }
}

void unmarkTemporary(const char* path) {
    for (auto& slot : detail::liveTemporaries) {
        const char* mine = path;
        if (slot.compare_exchange_strong(mine, nullptr)) return;
    }
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The file that a save replaces: a link is followed, so that saving through
// it updates the file it points to and leaves the link in place. A link whose
// file does not exist yet is followed too, so the save makes that file. A link
// names its target relative to its own folder.
std::filesystem::path saveTarget(const std::string& path) {
    std::filesystem::path p(path);
    // As many links as the system itself follows; a longer chain or a loop is
    // left as it is and refused as no regular file.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) break;
        const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() || !p.has_parent_path() ? next : p.parent_path() / next;
    }
    return p;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool replaceable(const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folderOf(target), ec)) return false;
    const auto st = std::filesystem::status(target, ec);
    if (st.type() == std::filesystem::file_type::not_found) return true;
    // Only a regular file is replaced: a folder, a device or a pipe of that name is
    // left alone. A write-protected file stays protected, as with a save in place.
    return st.type() == std::filesystem::file_type::regular && ::access(target.c_str(), W_OK) == 0;
}

} // namespace

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t r = ::read(fd.get(), chunk, sizeof chunk);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + r);
    }
    out = std::move(bytes);
    return true;
}

bool canWriteFile(const std::string& path) { return replaceable(saveTarget(path)); }

AtomicFile::AtomicFile(const std::string& path) {
    const std::filesystem::path target = saveTarget(path);
    const std::filesystem::path folder = folderOf(target);
    if (!replaceable(target)) return;
    target_ = target.string();
    folder_ = folder.string();

    removeTemporariesOnEndingSignals();
    // A fresh name beside the target, so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        // The name is kept short, so a long file name still leaves room for it.
        tmp_ = (folder / ("." + target.filename().string().substr(0, 100) + ".tmp" + std::to_string(::getpid()) + "_" +
                          std::to_string(counter++)))
                   .string();
        // Marked before it exists, so that no moment of its life escapes the clean-up.
        markTemporary(tmp_.c_str());
        fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        const int why = errno;
        unmarkTemporary(tmp_.c_str());
        if (why != EEXIST) return;
    }
    if (fd_ < 0) return;

    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    ok_ = true;
}

AtomicFile::~AtomicFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
    unmarkTemporary(tmp_.c_str());
}

bool AtomicFile::write(std::span<const uint8_t> bytes) {
    if (ok_) ok_ = writeAll(fd_, bytes.data(), bytes.size());
    return ok_;
}

bool AtomicFile::writeAt(std::uint64_t offset, std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    while (ok_ && n > 0) {
        const ssize_t w = ::pwrite(fd_, p, n, static_cast<off_t>(offset));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) ok_ = false;
        else {
            p += w;
            n -= static_cast<std::size_t>(w);
            offset += static_cast<std::uint64_t>(w);
        }
    }
    return ok_;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    Fd fd(fd_);
    fd_ = -1;
    if (!(ok_ && ::fsync(fd.get()) == 0 && fd.close() && ::rename(tmp_.c_str(), target_.c_str()) == 0)) {
        ok_ = false;
        ::unlink(tmp_.c_str());
        unmarkTemporary(tmp_.c_str());
        return false;
    }
    unmarkTemporary(tmp_.c_str());
    ok_ = false;
    // Make the rename itself durable; a failure here no longer endangers the data.
    Fd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeFileAtomically(path, std::span<const uint8_t>(bytes));
}

} // namespace lv
