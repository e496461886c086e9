// The name of the operating system.
#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// Only Windows is known by its numbers; on Linux both stay 0.
struct OperatingSystemVersion {
  std::uint32_t major_number = 0;
  std::uint32_t minor_number = 0;
};

// For 0.0 the name in this system's release data; empty for numbers that are not known.
[[nodiscard]] std::string OperatingSystemName(OperatingSystemVersion version);

}  // namespace Platform
