// A display's ICC profiles and its gamma ramp. Every failure is logged with its cause.
#pragma once

#include <string>

#include "Platform/Displays.h"

class ProfileInstallerInterface {
 public:
  using GammaRamp = Platform::GammaRamp;

  virtual ~ProfileInstallerInterface() = default;

  // Chooses the display, as MonitorManager::GetCurrentMonitorDeviceNameAndKey names it.
  virtual bool SetMonitorDevice(const std::wstring& device_name,
                                const std::wstring& device_key) = 0;

  // The folder exists afterwards. The path has no "/" at its end.
  virtual bool GetColorDirectory(std::wstring& directory) = 0;

  // Copies the file into the colour directory, unless it lies there already.
  [[nodiscard]] virtual bool InstallProfile(const std::wstring& path) = 0;
  // These three act on the file of the same name in the colour directory. Removing a profile that
  // is not there is no failure.
  virtual bool UninstallProfile(const std::wstring& path, bool delete_file) = 0;
  [[nodiscard]] virtual bool AssociateProfile(const std::wstring& path) = 0;
  virtual bool DisassociateProfile(const std::wstring& path) = 0;
  // `path` is empty when the display has no profile.
  virtual bool GetCurrentProfile(int unused, std::wstring& path) = 0;

  // These two may be called from a run's worker.
  [[nodiscard]] virtual bool SetGammaRamp(const GammaRamp& ramp) = 0;
  [[nodiscard]] virtual bool ResetGammaRamp() = 0;
};
