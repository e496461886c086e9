#include "Pellucor/Dialog/Result/ProfileSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "Calibration/monitor/ProfileInstallerInterface.h"

namespace {

using Outcome = ProfileSaveOutcome;
using Step = ProfileSaveOutcome::Step;
using Record = CalibrationRecordTool::CalibrationRecord;

// A name beside the file that no other running copy uses.
QString Beside(const QString& path, const char* suffix) {
  return QString("%1.%2.%3").arg(path, QString::number(QCoreApplication::applicationPid()), suffix);
}

Outcome Failed(Step step, QString path = {}, int error = 0) {
  Outcome outcome;
  outcome.failed_step = step;
  outcome.path = std::move(path);
  outcome.error = error;
  return outcome;
}

bool Exists(const QString& path) {
  const QFileInfo file(path);
  return file.exists() || file.isSymLink();
}

bool SamePath(const QString& first, const QString& second) {
  const QString canonical = QFileInfo(first).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// Unlike QFile::rename, this replaces the file at `to` in one step.
bool Rename(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

// A second name for the file's present content, which a replacement of the file does not touch.
bool KeepAs(const QString& path, const QString& second_name) {
  QFile::remove(second_name);
  if (linkat(AT_FDCWD, QFile::encodeName(path), AT_FDCWD, QFile::encodeName(second_name), 0) == 0) {
    return true;
  }
  // Some file systems have no links.
  const int error = errno;
  if (QFile::copy(path, second_name)) return true;
  errno = error;
  return false;
}

// A file that the save replaces: the chosen one and, when that lies elsewhere, its installed copy.
struct Replaced {
  QString path;
  QString earlier;  // The earlier content while the save lasts; empty when there was no file.
};

class Transaction {
 public:
  Transaction(ProfileInstallerInterface& installer, QString path)
      : installer_(installer), path_(std::move(path)), draft_(Beside(path_, "tmp")) {}

  Outcome Run(const ProfileWriter& write_profile, const Record& record) {
    errno = 0;
    const ErrorCode code = write_profile(draft_);
    const int error = errno;
    // A writer that is not there answers Success too, but leaves no file.
    if (code != ErrorCode::Success || !QFileInfo(draft_).isFile()) {
      QFile::remove(draft_);
      return Failed(Step::WriteProfile, path_, error);
    }
    if (std::optional<Outcome> failure = KeepEarlier()) return *failure;
    LetGoOfEarlier();

    if (errno = 0; !Rename(draft_, path_)) {
      return Undo(Failed(Step::WriteProfile, path_, errno));
    }
    if (!installer_.InstallProfile(Wide(path_))) {
      return Undo(Failed(Step::Install, InstalledPath()));
    }
    if (!installer_.AssociateProfile(Wide(path_))) return Undo(Failed(Step::Associate));
    CalibrationRecordTool history;
    if (!history.InsertCalibrationSettings(record, path_)) {
      const CalibrationRecordTool::Failure& failure = history.GetLastFailure();
      return Undo(Failed(Step::StoreRecord, failure.path, failure.error));
    }
    ForgetEarlier();
    return {};
  }

 private:
  static std::wstring Wide(const QString& text) { return text.toStdWString(); }

  [[nodiscard]] QString CurrentProfile() const {
    std::wstring path;
    installer_.GetCurrentProfile(0, path);
    return QString::fromStdWString(path);
  }

  [[nodiscard]] QString InstalledPath() const {
    std::wstring folder;
    installer_.GetColorDirectory(folder);
    return QString::fromStdWString(folder) + '/' + QFileInfo(path_).fileName();
  }

  std::optional<Outcome> KeepEarlier() {
    const QString installed = InstalledPath();
    earlier_current_ = CurrentProfile();
    QStringList paths{path_};
    if (!SamePath(QFileInfo(path_).absolutePath(), QFileInfo(installed).absolutePath())) {
      paths.append(installed);
    }
    for (const QString& path : paths) {
      Replaced replaced{path, {}};
      if (Exists(path)) {
        replaced.earlier = Beside(path, "old");
        if (errno = 0; !KeepAs(path, replaced.earlier)) {
          const int error = errno;
          ForgetEarlier();
          QFile::remove(draft_);
          return Failed(Step::WriteProfile, path, error);
        }
      }
      replaced_.push_back(replaced);
    }
    return std::nullopt;
  }

  // No display may go on using a profile whose file changes under it.
  void LetGoOfEarlier() const {
    qDebug() << "Disassociate ICC Profile:" << path_ << "from device.";
    installer_.DisassociateProfile(Wide(path_));
    qDebug() << "Uninstall ICC Profile.";
    installer_.UninstallProfile(Wide(path_), /*delete_file=*/false);
  }

  Outcome Undo(Outcome outcome) {
    qWarning() << "Saving" << path_ << "failed; the earlier state is put back.";
    LetGoOfEarlier();
    QFile::remove(draft_);
    for (const Replaced& replaced : replaced_) {
      if (replaced.earlier.isEmpty()) {
        if (Exists(replaced.path) && !QFile::remove(replaced.path)) {
          outcome.new_profile_left = replaced.path;
        }
      } else if (Rename(replaced.earlier, replaced.path)) {
        // Where nothing had replaced the file, both names still lead to it.
        QFile::remove(replaced.earlier);
      } else {
        outcome.new_profile_left = replaced.path;
        outcome.earlier_kept_as = replaced.earlier;
      }
    }
    // The display's profile before the save, unless that is the file that could not be put back.
    const bool is_lost = !outcome.earlier_kept_as.isEmpty() && SamePath(earlier_current_, path_);
    if (!earlier_current_.isEmpty() && !is_lost && !SamePath(CurrentProfile(), earlier_current_) &&
        !installer_.AssociateProfile(Wide(earlier_current_))) {
      outcome.profile_not_given_back = earlier_current_;
    }
    if (!outcome.IsUndone()) qWarning() << "The earlier state could not be put back whole.";
    return outcome;
  }

  void ForgetEarlier() const {
    for (const Replaced& replaced : replaced_) {
      if (!replaced.earlier.isEmpty()) QFile::remove(replaced.earlier);
    }
  }

  ProfileInstallerInterface& installer_;
  QString path_;
  QString draft_;
  std::vector<Replaced> replaced_;
  QString earlier_current_;  // The display's profile before the save.
};

}  // namespace

ProfileSaveOutcome SaveProfileWithRecord(ProfileInstallerInterface& installer,
                                         const ProfileWriter& write_profile, const QString& path,
                                         const CalibrationRecordTool::CalibrationRecord& record) {
  return Transaction(installer, path).Run(write_profile, record);
}
