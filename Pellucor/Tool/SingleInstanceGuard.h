// Lets one copy of the program run per user. A running copy holds a lock on a file in the user's
// runtime folder and on another beside the settings and history, so that copies meet whichever
// temporary or runtime folder each was given. Only the user can make those files, and the kernel
// drops the locks when the copy ends, however it ends.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class SingleInstanceGuard {
 public:
  explicit SingleInstanceGuard(const QString& key);
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // True when this process now holds the lock. False when another copy does, or when the guard
  // cannot tell, which Failure then explains.
  [[nodiscard]] bool TryToRun();
  void Release();

  // Why the last TryToRun could not tell whether another copy runs, in the current language;
  // empty when it could.
  [[nodiscard]] QString Failure() const;

  // The SHA-1 digest of key and salt, as 40 hexadecimal digits.
  static QString GenerateKeyHash(const QString& key, const QString& salt);

  // The folders in which copies of one user meet: the runtime folder while it is the user's own
  // and closed to all others, and the configuration folder of the desktop and the bench.
  [[nodiscard]] static QStringList Folders();

 private:
  // Why a folder could not hold the lock: a text to translate, or else a system error.
  struct Refusal {
    QString folder;
    const char* p_reason;
    int error;
  };

  QString file_name_;
  std::vector<int> locks_;
  std::vector<Refusal> refusals_;
};
