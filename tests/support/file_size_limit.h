#pragma once
// A disk that fills up, for one scope: the process may not write files beyond
// `bytes` (RLIMIT_FSIZE), so a write fails part-way as on a full disk, without
// a mount or a privilege. The signal such a write raises is ignored, so the
// write returns its error instead.
#include <sys/resource.h>

#include <csignal>

namespace lvtest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before_;
        small.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    struct rlimit before_ {};
    void (*handler_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace lvtest
