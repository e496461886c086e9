// What a simulated monitor can be asked, and the record of its being asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace Bench {

enum class Command {
  // Over DDC/CI or the hub bridge.
  Brightness,
  OsdStatus,
  EnergySaving,
  Firmware,
  Capabilities,
  // Over the hub bridge.
  OsdLock,
  EnterSlot,
  Initialize,
  Apply,
  SetTime,
  GetTime,
  PreGamma,
  Matrix,
  ReadMatrix,
  PostGamma,
  UniformityStart,
  UniformityGains,
  UniformitySave,
  UniformitySwitch,
  // Anything else over either; it is refused.
  Unknown,
  // These do not reach the monitor's controller and are not recorded, but they can fail.
  OpenHub,
  GammaRamp,
  AssociateProfile,
};

struct Transfer {
  Command command = Command::Unknown;
  bool over_hub = false;
  // The hub frame; over DDC/CI the VCP code, and the two bytes of a written value.
  std::vector<std::uint8_t> bytes;
  bool accepted = false;
  std::chrono::microseconds time{};  // On the platform's clock.
};

}  // namespace Bench
