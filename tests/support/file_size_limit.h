// Makes writes beyond a given file size fail (EFBIG) for as long as it lives, so that tests
// can see a write fail part-way even when running as root, whom folder permissions do not
// stop.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace orvik::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
    // Without this the process would end with SIGXFSZ instead of seeing the error.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old_;
    limit.rlim_cur = bytes;
    ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool ok() const { return ok_; }

 private:
  struct rlimit old_ {};
  void (*handler_)(int) = SIG_DFL;
  bool ok_ = false;
};

}  // namespace orvik::testing
