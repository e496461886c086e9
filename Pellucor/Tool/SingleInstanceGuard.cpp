#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QScopeGuard>

namespace {

constexpr int kMarkerBytes = 8;

// Qt keeps its key files in the temporary folder, which all users share. Without the user's number
// one user's files would lock every other user out.
QString UserKey(const QString& key, const QString& salt) {
  return SingleInstanceGuard::GenerateKeyHash(key, salt) + '_' + QString::number(geteuid());
}

[[nodiscard]] auto Hold(QSystemSemaphore& lock) {
  lock.acquire();
  return qScopeGuard([&lock] { lock.release(); });
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : memory_lock_key_(UserKey(key, "semaphore_key_")),
      shared_memory_key_(UserKey(key, "shared_memory_key_")),
      shared_memory_(shared_memory_key_),
      memory_lock_(memory_lock_key_, 1) {
  // A System V segment outlives a crash. Qt removes it when the last handle detaches, so attaching
  // and dropping one clears a marker that nobody holds.
  const auto held = Hold(memory_lock_);
  QSharedMemory(shared_memory_key_).attach();
}

SingleInstanceGuard::~SingleInstanceGuard() { Release(); }

bool SingleInstanceGuard::TryToRun() {
  const auto held = Hold(memory_lock_);
  if (shared_memory_.isAttached()) return true;
  if (shared_memory_.attach()) {
    shared_memory_.detach();
    return false;
  }
  return shared_memory_.create(kMarkerBytes);
}

void SingleInstanceGuard::Release() {
  const auto held = Hold(memory_lock_);
  if (shared_memory_.isAttached()) shared_memory_.detach();
}

QString SingleInstanceGuard::GenerateKeyHash(const QString& key, const QString& salt) {
  return QCryptographicHash::hash(key.toUtf8() + salt.toUtf8(), QCryptographicHash::Sha1).toHex();
}
