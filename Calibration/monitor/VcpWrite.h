// Writing a VCP code to a monitor that may be busy.
#pragma once

#include "Calibration/monitor/I2CAPIBase.h"

// Repeats a refused write, and lets the monitor settle after the one that it takes.
[[nodiscard]] bool WriteVcpWithRetries(I2CAPIBase& api, VcpCode code, int value);
