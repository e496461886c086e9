#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <utility>

#include "Platform/UserFolders.h"

namespace {

// A folder that may hold the lock, or why it may not: a text to translate, or a system error.
struct Place {
  QString folder;
  const char* p_reason = nullptr;
  int error = 0;
};

// The runtime folder must be the user's and closed to all others (mode 0700), or another user
// could make or hold the lock in it.
Place RuntimePlace() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty()) {
    return {folder, QT_TRANSLATE_NOOP("SingleInstanceGuard", "XDG_RUNTIME_DIR is not set")};
  }
  struct stat status {};
  if (stat(QFile::encodeName(folder).constData(), &status) != 0) return {folder, nullptr, errno};
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return {folder,
            QT_TRANSLATE_NOOP("SingleInstanceGuard", "it is not a folder of this user's alone")};
  }
  return {folder};
}

// The settings and history of the desktop and the bench lie here, so that two copies which were
// given different runtime folders, or none, still meet beside them.
Place ConfigurationPlace() {
  const QString folder = Platform::UserFolders::ConfigurationRoot();
  QDir().mkpath(folder);
  return {folder};
}

void CloseAll(std::vector<int>& files) {
  for (const int file : std::exchange(files, {})) close(file);
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : file_name_(GenerateKeyHash(key, "semaphore_key_") + ".lock") {}

SingleInstanceGuard::~SingleInstanceGuard() { Release(); }

bool SingleInstanceGuard::TryToRun() {
  if (!locks_.empty()) return true;
  refusals_.clear();
  std::vector<int> taken;
  const auto give_back = qScopeGuard([&taken] { CloseAll(taken); });
  for (const Place& place : {RuntimePlace(), ConfigurationPlace()}) {
    if (place.p_reason != nullptr || place.error != 0) {
      refusals_.push_back({place.folder, place.p_reason, place.error});
      continue;
    }
    // Reading is enough to lock, and leaves a file that exists already usable on a full disk or in
    // a folder that has become read-only.
    const QByteArray path = QFile::encodeName(place.folder + '/' + file_name_);
    const int file = open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0) {
      taken.push_back(file);
      continue;
    }
    const int error = errno;
    if (file >= 0) close(file);
    if (error == EWOULDBLOCK) {
      refusals_.clear();
      return false;
    }
    refusals_.push_back({place.folder, nullptr, error});
  }
  if (taken.empty()) return false;
  refusals_.clear();
  locks_ = std::exchange(taken, {});
  return true;
}

void SingleInstanceGuard::Release() { CloseAll(locks_); }

QString SingleInstanceGuard::Failure() const {
  if (refusals_.size() < 2) return {};
  QStringList parts;
  for (const auto& [folder, p_reason, error] : refusals_) {
    parts << (folder.isEmpty()
                  ? QCoreApplication::translate("SingleInstanceGuard", "the runtime folder")
                  : folder)
          << (p_reason != nullptr ? QCoreApplication::translate("SingleInstanceGuard", p_reason)
                                  : qt_error_string(error));
  }
  return QCoreApplication::translate("SingleInstanceGuard",
                                     "its lock can be taken neither in %1 (%2) nor in %3 (%4)")
      .arg(parts[0], parts[1], parts[2], parts[3]);
}

QString SingleInstanceGuard::GenerateKeyHash(const QString& key, const QString& salt) {
  return QCryptographicHash::hash(key.toUtf8() + salt.toUtf8(), QCryptographicHash::Sha1).toHex();
}

QStringList SingleInstanceGuard::Folders() {
  QStringList folders;
  for (const Place& place : {RuntimePlace(), ConfigurationPlace()}) {
    if (place.p_reason == nullptr && place.error == 0) folders << place.folder;
  }
  return folders;
}
