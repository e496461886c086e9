// The steps of a hardware calibration on a monitor that is reached through its hub bridge.
// RealtekHubAPI describes their arguments and results.
#pragma once

#include <ctime>
#include <memory>

#include "Calibration/monitor/RealtekHubAPI.h"

class ColorCalFunctioner {
 public:
  using Bytes = RealtekHubAPI::Bytes;

  // The back-end must not be empty.
  explicit ColorCalFunctioner(std::shared_ptr<RealtekHubAPI> p_hub_api);

  [[nodiscard]] const std::shared_ptr<RealtekHubAPI>& GetHubApi() const { return p_hub_api_; }

  // Turns energy saving off, whatever the argument.
  bool SetEnergySaving(int unused = 0) const;

  // Stores the present local time in the slot.
  [[nodiscard]] bool SetCalibrationTime(int mode) const;
  [[nodiscard]] std::tm GetCalibrationTime(int mode) const;

  [[nodiscard]] bool WritePreGammaToScalar(const Bytes& table, int mode, bool is_compact) const;
  [[nodiscard]] bool WritePostGammaToScalar(const Bytes& red, const Bytes& green, const Bytes& blue,
                                            int mode, bool is_compact) const;

  [[nodiscard]] bool UniformityStart(int mode) const;
  [[nodiscard]] bool UniformitySave() const;
  [[nodiscard]] bool UniformityOnOff(int mode, int is_on) const;

 private:
  std::shared_ptr<RealtekHubAPI> p_hub_api_;
};
