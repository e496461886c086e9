/*
 * Builds the user's folder paths from the standard locations and one shared suffix, which
 * SetSubFolder changes for later calls.
 */
#include "Platform/UserFolders.h"

#include <QStandardPaths>

namespace Platform::UserFolders {
namespace {

QString& Suffix() {
  static QString suffix;
  return suffix;
}

}  // namespace

QString Configuration() { return ConfigurationRoot() + Suffix(); }

QString ConfigurationRoot() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/Pellucor/Pellucor+";
}

QString Data() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Pellucor" +
         Suffix();
}

// The slash is stored with the name, so "run" makes Configuration() end in "/Pellucor+/run".
void SetSubFolder(const QString& name) { Suffix() = name.isEmpty() ? QString() : "/" + name; }

}  // namespace Platform::UserFolders
