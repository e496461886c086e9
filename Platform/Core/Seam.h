// A seam holds the back-end that currently stands behind one interface to the outside world.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Platform {

template <typename Interface>
class Seam {
 public:
  explicit Seam(std::shared_ptr<Interface> p_back_end = nullptr)
      : p_back_end_(std::move(p_back_end)) {}

  // The caller's share keeps the back-end alive while another thread replaces it.
  [[nodiscard]] std::shared_ptr<Interface> Get() const {
    const std::lock_guard lock(mutex_);
    return p_back_end_;
  }

  // Returns the back-end that stood there before.
  std::shared_ptr<Interface> Replace(std::shared_ptr<Interface> p_back_end) {
    const std::lock_guard lock(mutex_);
    return std::exchange(p_back_end_, std::move(p_back_end));
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<Interface> p_back_end_;
};

// Puts a back-end behind a seam for its own lifetime.
template <typename Interface>
class ScopedBackEnd {
 public:
  template <typename BackEnd>
  ScopedBackEnd(Seam<Interface>& seam, std::shared_ptr<BackEnd> p_back_end)
      : seam_(seam), p_previous_(seam.Replace(std::move(p_back_end))) {}
  ~ScopedBackEnd() { seam_.Replace(std::move(p_previous_)); }

  ScopedBackEnd(const ScopedBackEnd&) = delete;
  ScopedBackEnd& operator=(const ScopedBackEnd&) = delete;

 private:
  Seam<Interface>& seam_;
  std::shared_ptr<Interface> p_previous_;
};

}  // namespace Platform
