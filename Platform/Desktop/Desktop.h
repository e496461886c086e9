// The real machine behind the seams of displays, DDC/CI, colour management and keep-awake, and as
// the source of device events.
#pragma once

#include <memory>

namespace Platform {

// Make it on the GUI thread after the application object. It stands behind the seams while it
// lives.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

 private:
  struct BackEnds;
  std::unique_ptr<BackEnds> p_back_ends_;
};

}  // namespace Platform
