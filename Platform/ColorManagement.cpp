/*
 * Keeps profile files in the colour folder and leaves the link between profile and display to the
 * virtual calls that a derived class supplies. Install, Uninstall, Associate and Disassociate
 * first map the given path to the same file name in the folder, so that /tmp/a.icc and a.icc name
 * one profile. Associate accepts a profile only once its file is there.
 */
#include "Platform/ColorManagement.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "Platform/WholeFile.h"

namespace Platform {

QString ColorManagement::Folder() const {
  QString folder = FolderPath();
  if (!QDir().mkpath(folder)) {
    qWarning() << "Cannot make the colour folder" << folder;
  }
  return folder;
}

bool ColorManagement::Install(const QString& path) {
  const auto content = ReadWholeFile(path, kMaxProfileSize);
  if (!content) {
    qWarning() << "Cannot read the profile" << path;
    return false;
  }
  const QString installed = InstalledPath(path);
  // A missing target has an empty canonical path, which differs from that of the source just read,
  // so the copy goes ahead.
  if (QFileInfo(installed).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
    return true;
  }
  // Writing through a link would overwrite a file outside the folder.
  if (QFileInfo(installed).isSymLink() && !QFile::remove(installed)) {
    qWarning() << "Cannot replace the link" << installed;
    return false;
  }
  if (ReplaceFile(installed, *content) != WriteOutcome::Written) {
    qWarning() << "Cannot copy" << path << "to" << installed;
    return false;
  }
  return true;
}

bool ColorManagement::Uninstall(const QString& path, bool delete_file) {
  const QString installed = InstalledPath(path);
  // Detaching comes first: if it fails, the file stays, and no display is left with a profile
  // whose file is gone.
  if (!DetachEverywhere(installed)) {
    return false;
  }
  // A file that is already missing skips the removal and counts as success.
  if (delete_file && QFileInfo(installed).isFile() && !QFile::remove(installed)) {
    qWarning() << "Cannot delete the profile" << installed;
    return false;
  }
  return true;
}

bool ColorManagement::Associate(const std::string& display_key, const QString& path) {
  const QString installed = InstalledPath(path);
  if (!QFileInfo(installed).isFile()) {
    qWarning() << "The profile" << path << "is not installed";
    return false;
  }
  return Attach(display_key, installed);
}

bool ColorManagement::Disassociate(const std::string& display_key, const QString& path) {
  return Detach(display_key, InstalledPath(path));
}

QString ColorManagement::InstalledPath(const QString& path) const {
  return Folder() + '/' + QFileInfo(path).fileName();
}

Seam<ColorManagement>& ColorManagementSeam() {
  static Seam<ColorManagement> seam;
  return seam;
}

}  // namespace Platform
