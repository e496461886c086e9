// DDC/CI through libddcutil. A display is found on its I2C bus by its EDID.
#pragma once

#include <QString>
#include <atomic>
#include <functional>

#include "Platform/DdcCi.h"

namespace Platform {

class DdcUtil final : public DdcCi {
 public:
  // The folder holds the I2C device nodes.
  explicit DdcUtil(QString device_folder = "/dev");

  std::error_code GetVcp(const Display& display, std::uint8_t code, VcpValue& value) override;
  std::error_code SetVcp(const Display& display, std::uint8_t code, std::uint16_t value) override;
  std::error_code GetCapabilities(const Display& display, std::string& capabilities) override;

  // Makes the next call search the buses again, which takes seconds. From any thread.
  void ForgetDisplays() { is_stale_ = true; }

 private:
  // Opens the display for the call, which takes the library's handle and gives its status.
  [[nodiscard]] std::error_code WithDisplay(const Display& display,
                                            const std::function<int(void*)>& call);

  QString device_folder_;
  bool has_searched_ = false;
  std::atomic<bool> is_stale_ = false;
};

}  // namespace Platform
