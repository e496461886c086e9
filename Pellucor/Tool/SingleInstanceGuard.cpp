#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>

namespace {

constexpr int kMarkerBytes = 8;

// Qt keeps its key files in the temporary folder, which all users share. Without the user's number
// one user's files would lock every other user out.
QString UserKey(const QString& key, const QString& salt) {
  return SingleInstanceGuard::GenerateKeyHash(key, salt) + '_' + QString::number(geteuid());
}

// Releases the lock at the end of the scope only when it was acquired.
[[nodiscard]] auto Hold(QSystemSemaphore& lock, bool& is_held) {
  is_held = lock.acquire();
  return qScopeGuard([&lock, is_held] {
    if (is_held) lock.release();
  });
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : memory_lock_key_(UserKey(key, "semaphore_key_")),
      shared_memory_key_(UserKey(key, "shared_memory_key_")),
      shared_memory_(shared_memory_key_),
      memory_lock_(memory_lock_key_, 1) {
  // A System V segment outlives a crash. Qt removes it when the last handle detaches, so attaching
  // and dropping one clears a marker that nobody holds.
  bool is_held = false;
  const auto held = Hold(memory_lock_, is_held);
  if (is_held) QSharedMemory(shared_memory_key_).attach();
}

SingleInstanceGuard::~SingleInstanceGuard() { Release(); }

bool SingleInstanceGuard::TryToRun() {
  failure_.clear();
  bool is_held = false;
  const auto held = Hold(memory_lock_, is_held);
  if (!is_held) return Fail("lock", memory_lock_.errorString());
  if (shared_memory_.isAttached()) return true;
  if (shared_memory_.attach()) {
    shared_memory_.detach();
    return false;
  }
  // A marker that exists but is closed to this user is no copy of this user's.
  if (shared_memory_.error() != QSharedMemory::NotFound) {
    return Fail("marker", shared_memory_.errorString());
  }
  if (shared_memory_.create(kMarkerBytes)) return true;
  // Another copy may have made it in between.
  if (shared_memory_.error() == QSharedMemory::AlreadyExists) return false;
  return Fail("marker", shared_memory_.errorString());
}

void SingleInstanceGuard::Release() {
  bool is_held = false;
  const auto held = Hold(memory_lock_, is_held);
  if (shared_memory_.isAttached()) shared_memory_.detach();
}

bool SingleInstanceGuard::Fail(const QString& what, const QString& error) {
  // Qt keeps the key files in the temporary folder, and names none while TMPDIR names a missing
  // one.
  const QString folder = QDir::tempPath().isEmpty()
                             ? qEnvironmentVariable("TMPDIR", "/tmp") + ", which is missing"
                             : QDir::tempPath();
  failure_ = QString("the %1 of the single-instance guard cannot be made in %2: %3")
                 .arg(what, folder, error);
  return false;
}

QString SingleInstanceGuard::GenerateKeyHash(const QString& key, const QString& salt) {
  return QCryptographicHash::hash(key.toUtf8() + salt.toUtf8(), QCryptographicHash::Sha1).toHex();
}
