// A monitor's everyday controls over one I2C back-end, with their retries and waits. A code that
// the monitor's capability list lacks is refused without traffic.
#pragma once

#include <memory>

#include "Calibration/monitor/CapabilityList.h"
#include "Calibration/monitor/I2CAPIBase.h"

class MonitorFunctioner {
 public:
  MonitorFunctioner(std::shared_ptr<I2CAPIBase> p_api, const CapabilityList& capabilities);

  // Leaves both numbers as they are on failure.
  bool GetFirmwareVersion(int& major, int& minor, bool skip_capability_check = false) const;
  // As the table of supported models writes it: 1 and 5 give 1.5, 1 and 10 give 1.1. It is 0 when
  // the monitor does not answer. The capability list is not asked.
  [[nodiscard]] double ReadFirmwareNumber() const;
  bool SetOSDStatus(int status) const;
  // Turns energy saving off.
  bool SetEnergySaving() const;
  [[nodiscard]] bool SetBrightness(int brightness) const;

 private:
  [[nodiscard]] bool CheckCapability(VcpCode code) const;
  [[nodiscard]] bool Write(VcpCode code, int value) const;

  std::shared_ptr<I2CAPIBase> p_api_;
  CapabilityList capabilities_;
};
