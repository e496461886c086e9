// Lets one copy of the program run per user. The marker of a running copy is a shared-memory
// segment that exists for as long as that copy holds it.
#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

class SingleInstanceGuard {
 public:
  explicit SingleInstanceGuard(const QString& key);
  ~SingleInstanceGuard();

  // True when this process now owns the marker. False when another copy does, or when the guard
  // cannot tell, which Failure then explains.
  [[nodiscard]] bool TryToRun();
  void Release();

  // Why the last TryToRun could not tell whether another copy runs; empty when it could.
  [[nodiscard]] const QString& Failure() const { return failure_; }

  // The SHA-1 digest of key and salt, as 40 hexadecimal digits.
  static QString GenerateKeyHash(const QString& key, const QString& salt);

 private:
  [[nodiscard]] bool Fail(const QString& what, const QString& error);

  QString memory_lock_key_;
  QString shared_memory_key_;
  QSharedMemory shared_memory_;
  QSystemSemaphore memory_lock_;
  QString failure_;
};
