// Keeps the screen saver and the displays' power saving away.
#pragma once

#include <memory>

#include "Platform/Core/Seam.h"

namespace Platform {

// Requests are counted. One that cannot be met is logged and otherwise harmless.
class KeepAwake {
 public:
  virtual ~KeepAwake() = default;

  virtual void Request() = 0;
  virtual void Withdraw() = 0;
};

// Empty until the desktop or the bench is installed.
inline Seam<KeepAwake>& KeepAwakeSeam() {
  static Seam<KeepAwake> seam;
  return seam;
}

// One request, for as long as this object lives.
class StayAwake {
 public:
  StayAwake() {
    if (p_back_end_) {
      p_back_end_->Request();
    }
  }
  ~StayAwake() {
    if (p_back_end_) {
      p_back_end_->Withdraw();
    }
  }

  StayAwake(const StayAwake&) = delete;
  StayAwake& operator=(const StayAwake&) = delete;

 private:
  std::shared_ptr<KeepAwake> p_back_end_ = KeepAwakeSeam().Get();
};

}  // namespace Platform
