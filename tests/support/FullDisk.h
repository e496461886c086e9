// Makes the disk look full to this process.
#pragma once

#include <sys/resource.h>

#include <csignal>

// While this object lives, a write fails as soon as its file would grow beyond `room` bytes. That
// includes a redirected test log, so check results after it is gone.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room) : previous_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_limit_);
    const rlimit limit{room, previous_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_limit_);
    std::signal(SIGXFSZ, previous_handler_);
  }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*previous_handler_)(int);
  rlimit previous_limit_{};
};
