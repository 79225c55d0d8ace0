#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, this process cannot write a byte to any regular file: its file-size limit
// is 0 and SIGXFSZ is ignored, so every write fails as it does on a full disk or a
// read-only folder. The tests run as root, for whom file modes block nothing.
class NoFileWrites {
  public:
    NoFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    NoFileWrites(const NoFileWrites&) = delete;
    NoFileWrites& operator=(const NoFileWrites&) = delete;

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
