// Profiles and gamma ramps through the operating system's colour management.
#pragma once

#include <mutex>
#include <string>

#include "Calibration/monitor/ProfileInstallerInterface.h"

// Keeps one chosen display for the calls that follow, and leaves the work itself to the platform
// services.
class ProfileInstallerWin : public ProfileInstallerInterface {
 public:
  bool SetMonitorDevice(const std::wstring& device_name, const std::wstring& device_key) override;
  bool GetColorDirectory(std::wstring& directory) override;
  [[nodiscard]] bool InstallProfile(const std::wstring& path) override;
  bool UninstallProfile(const std::wstring& path, bool delete_file) override;
  [[nodiscard]] bool AssociateProfile(const std::wstring& path) override;
  bool DisassociateProfile(const std::wstring& path) override;
  bool GetCurrentProfile(int unused, std::wstring& path) override;
  [[nodiscard]] bool SetGammaRamp(const GammaRamp& ramp) override;
  [[nodiscard]] bool ResetGammaRamp() override;

 private:
  [[nodiscard]] std::string DisplayKey() const;

  // Guards the key, since a run's worker may set a ramp while another thread chooses a display.
  // Mutable, because DisplayKey is const.
  mutable std::mutex mutex_;
  // Empty until the first SetMonitorDevice.
  std::string display_key_;
};
