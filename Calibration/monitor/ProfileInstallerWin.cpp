/*
 * Hands profile and gamma ramp requests on to the platform's colour management and display
 * services, fetching the service anew for each call and giving false when there is none.
 * SetMonitorDevice stores the key of the chosen display; the calls that concern one display take a
 * copy of it through DisplayKey, so it has to come before them. Installing, uninstalling and
 * finding the folder do not depend on that choice.
 */
#include "Calibration/monitor/ProfileInstallerWin.h"

#include <QFileInfo>

#include "Calibration/Tool/Logger.h"
#include "Platform/ColorManagement.h"

namespace {

QString Text(const std::wstring& text) { return QString::fromStdWString(text); }

}  // namespace

bool ProfileInstallerWin::SetMonitorDevice(const std::wstring& device_name,
                                           const std::wstring& device_key) {
  LOG_LINE("Monitor device: ", device_name, ", key: ", device_key);
  const std::lock_guard lock(mutex_);
  // The key alone picks the display later, kept as UTF-8; the name goes no further than the log.
  display_key_ = Text(device_key).toStdString();
  return true;
}

bool ProfileInstallerWin::GetColorDirectory(std::wstring& directory) {
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  const QString folder = p_colors->Folder();
  // The path is handed out even when the check below then gives false.
  directory = folder.toStdWString();
  return QFileInfo(folder).isDir();
}

bool ProfileInstallerWin::InstallProfile(const std::wstring& path) {
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  RETURN_FALSE_IF_FAILED(p_colors->Install(Text(path)));
  return true;
}

bool ProfileInstallerWin::UninstallProfile(const std::wstring& path, bool delete_file) {
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  RETURN_FALSE_IF_FAILED(p_colors->Uninstall(Text(path), delete_file));
  return true;
}

bool ProfileInstallerWin::AssociateProfile(const std::wstring& path) {
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  RETURN_FALSE_IF_FAILED(p_colors->Associate(DisplayKey(), Text(path)));
  return true;
}

bool ProfileInstallerWin::DisassociateProfile(const std::wstring& path) {
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  RETURN_FALSE_IF_FAILED(p_colors->Disassociate(DisplayKey(), Text(path)));
  return true;
}

bool ProfileInstallerWin::GetCurrentProfile(int /*unused*/, std::wstring& path) {
  // Cleared first, so that a failure leaves no earlier path behind.
  path.clear();
  const auto p_colors = Platform::ColorManagementSeam().Get();
  RETURN_FALSE_IF_NULL(p_colors);
  QString current;
  RETURN_FALSE_IF_FAILED(p_colors->GetCurrentProfile(DisplayKey(), current));
  path = current.toStdWString();
  return true;
}

bool ProfileInstallerWin::SetGammaRamp(const GammaRamp& ramp) {
  const auto p_displays = Platform::DisplaysSeam().Get();
  RETURN_FALSE_IF_NULL(p_displays);
  RETURN_FALSE_IF_FAILED(p_displays->SetGammaRamp(DisplayKey(), ramp));
  return true;
}

// The linear ramp takes the same way as any other, so it needs the chosen display and fails in the
// same cases.
bool ProfileInstallerWin::ResetGammaRamp() { return SetGammaRamp(Platform::LinearGammaRamp()); }

std::string ProfileInstallerWin::DisplayKey() const {
  // The lock covers just the copying. A call already under way keeps its display when another is
  // chosen meanwhile.
  const std::lock_guard lock(mutex_);
  return display_key_;
}
