// One road to one monitor's controls. Every operation may be called from any thread.
#pragma once

#include <string>

#include "Calibration/monitor/VcpCode.h"

enum class I2CType { OS = 0, RealtekHub = 1 };

class I2CAPIBase {
 public:
  virtual ~I2CAPIBase() = default;

  [[nodiscard]] virtual I2CType GetType() const = 0;
  // May be repeated; false when the road is not there.
  [[nodiscard]] virtual bool Open() = 0;

  // One attempt each.
  [[nodiscard]] virtual bool GetVCP(VcpCode code, int& value) = 0;
  [[nodiscard]] virtual bool SetVCP(VcpCode code, int value) = 0;
  [[nodiscard]] virtual bool GetCapabilityString(std::string& capabilities) = 0;
};
