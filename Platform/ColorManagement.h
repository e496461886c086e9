// The colour folder with its installed ICC profiles, and which of them belongs to which display.
//
// Profiles are named by a path, of which all but Install use only the file name: they act on the
// file of that name in the colour folder and on nothing outside it.
#pragma once

#include <QString>
#include <string>

#include "Platform/Core/Seam.h"

namespace Platform {

class ColorManagement {
 public:
  static constexpr qint64 kMaxProfileSize = 64 << 20;

  virtual ~ColorManagement() = default;

  // Made when it is missing.
  [[nodiscard]] QString Folder() const;

  // Copies the file into the folder, unless it lies there already.
  [[nodiscard]] bool Install(const QString& path);
  // Takes the profile away from every display. An unknown profile is no failure.
  [[nodiscard]] bool Uninstall(const QString& path, bool delete_file);

  // Makes an installed profile the current one of the display.
  [[nodiscard]] bool Associate(const std::string& display_key, const QString& path);
  // A profile that is not associated is no failure.
  [[nodiscard]] bool Disassociate(const std::string& display_key, const QString& path);

  // False for an unknown display; `path` is empty when the display has no profile.
  [[nodiscard]] virtual bool GetCurrentProfile(const std::string& display_key, QString& path) = 0;

 private:
  [[nodiscard]] QString InstalledPath(const QString& path) const;

  [[nodiscard]] virtual QString FolderPath() const = 0;
  // In these three, `installed` is a path in the folder.
  [[nodiscard]] virtual bool Attach(const std::string& display_key, const QString& installed) = 0;
  [[nodiscard]] virtual bool Detach(const std::string& display_key, const QString& installed) = 0;
  [[nodiscard]] virtual bool DetachEverywhere(const QString& installed) = 0;
};

// Empty until the desktop or the bench is installed.
Seam<ColorManagement>& ColorManagementSeam();

}  // namespace Platform
