/*
 * Sends a monitor's control writes and reads its firmware version over one back-end. The setters
 * share Write, which checks the capability list and the pointer before it starts the retries. The
 * list is a copy made at construction, so a changed list needs a new MonitorFunctioner.
 */
#include "Calibration/monitor/MonitorFunctioner.h"

#include <QString>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/Timing.h"
#include "Calibration/monitor/VcpWrite.h"

MonitorFunctioner::MonitorFunctioner(std::shared_ptr<I2CAPIBase> p_api,
                                     const CapabilityList& capabilities)
    : p_api_(std::move(p_api)), capabilities_(capabilities) {}

bool MonitorFunctioner::GetFirmwareVersion(int& major, int& minor,
                                           bool skip_capability_check) const {
  if (!skip_capability_check && !CheckCapability(VcpCode::FirmwareLevel)) return false;
  RETURN_FALSE_IF_NULL(p_api_);
  for (int attempt = 0; attempt < MonitorTiming::kAttempts; ++attempt) {
    // The wait falls between attempts, not before the first or after the last.
    if (attempt > 0) MonitorTiming::Pause(MonitorTiming::kRetryWait);
    if (int level = 0; p_api_->GetVCP(VcpCode::FirmwareLevel, level)) {
      // The high byte is the major number: 0x0105 gives 1 and 5.
      major = level >> 8 & 0xFF;
      minor = level & 0xFF;
      LOG_LINE("Firmware version: ", major, ".", minor);
      return true;
    }
  }
  return false;
}

double MonitorFunctioner::ReadFirmwareNumber() const {
  int major = 0;
  int minor = 0;
  // The result can be ignored: on failure both numbers are still 0. The check is skipped so that
  // the version can be read before the capabilities are known.
  GetFirmwareVersion(major, minor, true);
  return QString("%1.%2").arg(major).arg(minor).toDouble();
}

bool MonitorFunctioner::SetOSDStatus(int status) const { return Write(VcpCode::OSD, status); }

bool MonitorFunctioner::SetEnergySaving() const {
  return Write(VcpCode::EnergySaving, kEnergySavingOff);
}

bool MonitorFunctioner::SetBrightness(int brightness) const {
  return Write(VcpCode::Luminance, brightness);
}

bool MonitorFunctioner::CheckCapability(VcpCode code) const {
  const bool is_listed = capabilities_.Contains(code);
  if (!is_listed) LOG_RED_LINE("The monitor's capability list lacks VCP ", ToString(code));
  return is_listed;
}

bool MonitorFunctioner::Write(VcpCode code, int value) const {
  if (!CheckCapability(code)) return false;
  RETURN_FALSE_IF_NULL(p_api_);
  return WriteVcpWithRetries(*p_api_, code, value);
}
