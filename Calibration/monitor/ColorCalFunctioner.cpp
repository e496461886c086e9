/*
 * Hands the steps of a hardware calibration to a shared RealtekHubAPI and returns its results
 * unchanged; SetEnergySaving alone adds a wait. The object holds no state but that pointer, and
 * neither checks it nor opens the bridge, so whoever creates one must do both first, as
 * MonitorManager::CreateColorCalFunctioner does.
 */
#include "Calibration/monitor/ColorCalFunctioner.h"

#include "Calibration/monitor/Timing.h"

ColorCalFunctioner::ColorCalFunctioner(std::shared_ptr<RealtekHubAPI> p_hub_api)
    : p_hub_api_(std::move(p_hub_api)) {}

bool ColorCalFunctioner::SetEnergySaving(int /*unused*/) const {
  const bool is_written = p_hub_api_->SetVCP(VcpCode::EnergySaving, kEnergySavingOff);
  // The wait blocks the caller and follows a failed write as well; the result tells about the
  // write alone.
  MonitorTiming::Pause(MonitorTiming::kSettleWait);
  return is_written;
}

bool ColorCalFunctioner::SetCalibrationTime(int mode) const {
  return p_hub_api_->SetCalibrationTime(mode);
}

std::tm ColorCalFunctioner::GetCalibrationTime(int mode) const {
  return p_hub_api_->GetCalibrationTime(mode);
}

bool ColorCalFunctioner::WritePreGammaToScalar(const Bytes& table, int mode,
                                               bool is_compact) const {
  return p_hub_api_->WritePreGammaToScalar(table, mode, is_compact);
}

bool ColorCalFunctioner::WritePostGammaToScalar(const Bytes& red, const Bytes& green,
                                                const Bytes& blue, int mode,
                                                bool is_compact) const {
  return p_hub_api_->WritePostGammaToScalar(red, green, blue, mode, is_compact);
}

bool ColorCalFunctioner::UniformityStart(int mode) const {
  return p_hub_api_->UniformityStart(mode);
}

bool ColorCalFunctioner::UniformitySave() const { return p_hub_api_->UniformitySave(); }

bool ColorCalFunctioner::UniformityOnOff(int mode, int is_on) const {
  return p_hub_api_->UniformityOnOff(mode, is_on);
}
