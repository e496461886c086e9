// The result page's two buttons: exporting the report, and saving the profile with its record.
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/Dialog/Result/ProfileSave.h"
#include "Pellucor/UiComponent/FileDialogs.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

void FormNewResultPage::on_pushbutton_export_report_clicked(bool /*is_checked*/) {
  const QString folder = Platform::UserFolders::Configuration() + "/report/";
  QDir().mkpath(folder);
  // Some file systems forbid a colon in a file name, so a time such as 12:30:05 is suggested as
  // 123005.
  calibration_record_.calibration_time.remove(':');
  const QString path =
      ChooseFileToSave(this, tr("Save File"), folder + calibration_record_.calibration_time,
                       tr("html (*.htm)"), "htm");
  // An empty path means that the dialog was cancelled, and the export then ends without a message.
  if (path.isEmpty()) return;

  // The columns and the three colour difference formulas are fixed here, whatever is selected on
  // the page.
  const QString html = BuildDeltaEReportHtml(Results(), kXyzColumns | kLabColumns,
                                             kDeltaE2000 | kDeltaE1994 | kDeltaE1976);
  if (Platform::ReplaceFile(path, html.toUtf8()) != Platform::WriteOutcome::Written) {
    qWarning("Couldn't open save file.");
    ShowMessage(this, tr("Couldn't open save file."));
  }
}

// Returns true only once the profile and its record are both stored. On cancelling and on each
// failure a message is shown and false is returned, so the caller need not report anything itself.
bool FormNewResultPage::on_pushbutton_save_report_clicked(bool /*is_checked*/) {
  const auto fail = [this](const QString& message) {
    ShowMessage(this, message);
    return false;
  };

  std::wstring color_directory;
  // Without an installer the directory stays empty and the check below returns. That check is what
  // makes it valid to dereference p_profile_installer_ further down.
  if (p_profile_installer_) p_profile_installer_->GetColorDirectory(color_directory);
  const QString folder = QString::fromStdWString(color_directory);
  qDebug() << "default icc path string: " << folder;
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    return fail(tr("Create ICC profile path failed."));
  }

  const QString path =
      ChooseFileToSave(this, tr("Save ICC Profile"), folder, "ICC Profile (*.icc *.icm)", "icc");
  if (path.isEmpty()) return fail(tr("Cancel generate ICC profile and save the record."));
  // The writer gets a draft path such as display.icc.4321.tmp, so the final name, display.icc, has
  // to travel beside it.
  const QString name = QFileInfo(path).fileName();
  const ProfileSaveOutcome outcome = SaveProfileWithRecord(
      *p_profile_installer_,
      [this, &name](const QString& draft) { return emit SignalSaveICCProfile(draft, name); }, path,
      calibration_record_);
  if (!outcome.IsSaved()) {
    // Empty when the undo took the new profile away again, which also drops a path left from an
    // earlier attempt.
    unrecorded_profile_ = outcome.new_profile_left;
    return fail(SaveFailureText(outcome));
  }
  unrecorded_profile_.clear();
  ShowMessage(this, tr("Save ICC and record successfully."));
  is_icc_saved_ = true;
  return true;
}

// Joins two independent findings: the cause, from the failed step and its errno, and the state of
// the disk and display after the undo.
QString FormNewResultPage::SaveFailureText(const ProfileSaveOutcome& outcome) {
  using Step = ProfileSaveOutcome::Step;
  const QString file = QDir::toNativeSeparators(outcome.path);
  QString cause;
  // Asked first because this outcome carries neither a path nor an error, and the texts below
  // would name no file.
  if (outcome.failed_step == Step::Associate) {
    cause = tr("The profile could not be made the monitor's profile.");
  } else if (Platform::KindOfFileError(outcome.error) == Platform::FileErrorKind::NoSpace) {
    cause = tr("There is no space left on the disk for %1.").arg(file);
  } else if (Platform::KindOfFileError(outcome.error) == Platform::FileErrorKind::NoAccess) {
    cause = tr("Pellucor may not read or write %1.").arg(file);
  } else if (outcome.error != 0) {
    cause = tr("%1 could not be read or written: %2.")
                .arg(file, QString::fromLocal8Bit(std::strerror(outcome.error)));
  } else {
    // Reached for instance when installing fails, which names a file but gives no errno.
    cause = tr("%1 could not be read or written.").arg(file);
  }

  QString state;
  // The order matters: whenever earlier_kept_as is set, new_profile_left is set too, so the case
  // with both must be asked before the one with the new profile alone. What remains at the end is
  // a display without its earlier profile.
  if (outcome.IsUndone()) {
    state =
        tr("Nothing was saved: your earlier profiles and calibration history are as they were.");
  } else if (!outcome.earlier_kept_as.isEmpty()) {
    state = tr("The new profile stays in %1 without a record; the earlier one is kept as %2.")
                .arg(QDir::toNativeSeparators(outcome.new_profile_left),
                     QDir::toNativeSeparators(outcome.earlier_kept_as));
  } else if (!outcome.new_profile_left.isEmpty()) {
    state = tr("The new profile stays in %1 without a record.")
                .arg(QDir::toNativeSeparators(outcome.new_profile_left));
  } else {
    state = tr("The monitor could not be given back its earlier profile %1.")
                .arg(QDir::toNativeSeparators(outcome.profile_not_given_back));
  }
  return tr("Save ICC profile fail.") + "\n\n" + cause + "\n" + state;
}
