// DDC/CI over a display's video cable: VCP codes and the capability string.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "Platform/Core/Seam.h"
#include "Platform/Displays.h"

namespace Platform {

struct VcpValue {
  std::uint16_t current = 0;
  std::uint16_t maximum = 0;
};

// Each call gives the cause of its failure as an errno value. The caller makes one call at a time.
class DdcCi {
 public:
  virtual ~DdcCi() = default;

  [[nodiscard]] virtual std::error_code GetVcp(const Display& display, std::uint8_t code,
                                               VcpValue& value) = 0;
  [[nodiscard]] virtual std::error_code SetVcp(const Display& display, std::uint8_t code,
                                               std::uint16_t value) = 0;
  [[nodiscard]] virtual std::error_code GetCapabilities(const Display& display,
                                                        std::string& capabilities) = 0;
};

// Empty until the desktop or the bench is installed.
inline Seam<DdcCi>& DdcCiSeam() {
  static Seam<DdcCi> seam;
  return seam;
}

}  // namespace Platform
