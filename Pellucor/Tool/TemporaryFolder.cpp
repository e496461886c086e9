/*
 * Checks the temporary folder and, when it cannot be used, points TMPDIR at the user's cache
 * folder for later lookups in this process.
 */
#include "Pellucor/Tool/TemporaryFolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Making files takes write and search permission together, and access alone would also accept a
// plain file.
bool IsUsable(const QString& folder) {
  return access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) == 0 &&
         QFileInfo(folder).isDir();
}

}  // namespace

QString ReplaceUnusableTemporaryFolder() {
  // Qt gives no temporary folder at all while TMPDIR names a missing one.
  const QString folder = QDir::tempPath();
  if (!folder.isEmpty() && IsUsable(folder)) return {};
  // Read before TMPDIR is overwritten below, since the caller is given the old name.
  const QString named = qEnvironmentVariable("TMPDIR", "/tmp");
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (!cache.isEmpty() && QDir().mkpath(cache) && IsUsable(cache)) {
    qputenv("TMPDIR", QFile::encodeName(cache));
  }
  return named;
}
