// The monitor controls that the program reads and writes.
#pragma once

#include <cstdint>
#include <string>

enum class VcpCode : std::uint8_t {
  Luminance = 0x10,
  FirmwareLevel = 0xC9,
  OSD = 0xCA,
  EnergySaving = 0xF5,
};

// The value of VcpCode::EnergySaving that turns it off.
inline constexpr int kEnergySavingOff = 1;

// As "0xCA".
[[nodiscard]] inline std::string ToString(VcpCode code) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const auto number = static_cast<unsigned>(code);
  return {'0', 'x', kDigits[number / 16], kDigits[number % 16]};
}
