/*
 * Writes one monitor control value, pausing 50 ms after success and 200 ms after each refusal, the
 * fifth and last included, so a write refused throughout blocks the caller for at least a second.
 */
#include "Calibration/monitor/VcpWrite.h"

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/Timing.h"

bool WriteVcpWithRetries(I2CAPIBase& api, VcpCode code, int value) {
  using namespace MonitorTiming;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (api.SetVCP(code, value)) {
      LOG_LINE("Set VCP ", ToString(code), " to ", value);
      Pause(kSettleWait);
      return true;
    }
    LOG_RED_LINE("Failed to set VCP ", ToString(code), " to ", value, ", attempt ", attempt);
    Pause(kRetryWait);
  }
  return false;
}
