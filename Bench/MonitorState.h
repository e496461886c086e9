// What a test can see of a simulated monitor, apart from its light.
#pragma once

#include <QString>

#include "Platform/Displays.h"

namespace Bench {

struct MonitorState {
  int brightness = 0;
  int osd_status = 0;  // The last value of VCP code 0xCA.
  bool osd_locked = false;
  bool energy_saving = false;
  int slot = 0;                // In use, 1 to 3.
  bool calibrated = false;     // That slot's tables are applied.
  bool uniformity_on = false;  // That slot's correction.
  bool hub_open = false;
  Platform::GammaRamp ramp{};
  QString profile;  // The path of the associated profile.
};

}  // namespace Bench
