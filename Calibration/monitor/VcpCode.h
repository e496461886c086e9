// The monitor controls that the program reads and writes.
#pragma once

#include <cstdint>

enum class VcpCode : std::uint8_t {
  Luminance = 0x10,
  FirmwareLevel = 0xC9,
  OSD = 0xCA,
  EnergySaving = 0xF5,
};
