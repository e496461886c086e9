// A monitor's controls through the operating system's DDC/CI.
#pragma once

#include "Calibration/monitor/I2CAPIBase.h"
#include "Platform/Displays.h"

// Keeps its own description of the display and no open connection: Open only tests that DDC/CI is
// present, and each request looks it up again.
class WinI2CAPI final : public I2CAPIBase {
 public:
  explicit WinI2CAPI(Platform::Display display);

  [[nodiscard]] I2CType GetType() const override { return I2CType::OS; }
  [[nodiscard]] bool Open() override;
  [[nodiscard]] bool GetVCP(VcpCode code, int& value) override;
  [[nodiscard]] bool SetVCP(VcpCode code, int value) override;
  [[nodiscard]] bool GetCapabilityString(std::string& capabilities) override;

 private:
  Platform::Display display_;
};
