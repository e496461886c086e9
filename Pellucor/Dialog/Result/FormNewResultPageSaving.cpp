// The result page's two buttons: exporting the report, and saving the profile with its record.
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/UiComponent/FileDialogs.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

void FormNewResultPage::on_pushbutton_export_report_clicked(bool /*is_checked*/) {
  const QString folder = Platform::UserFolders::Configuration() + "/report/";
  QDir().mkpath(folder);
  calibration_record_.calibration_time.remove(':');
  const QString path =
      ChooseFileToSave(this, tr("Save File"), folder + calibration_record_.calibration_time,
                       tr("html (*.htm)"), "htm");
  if (path.isEmpty()) return;

  const QString html = BuildDeltaEReportHtml(Results(), kXyzColumns | kLabColumns,
                                             kDeltaE2000 | kDeltaE1994 | kDeltaE1976);
  if (Platform::ReplaceFile(path, html.toUtf8()) != Platform::WriteOutcome::Written) {
    qWarning("Couldn't open save file.");
    ShowMessage(this, tr("Couldn't open save file."));
  }
}

bool FormNewResultPage::on_pushbutton_save_report_clicked(bool /*is_checked*/) {
  const auto fail = [this](const QString& message) {
    ShowMessage(this, message);
    return false;
  };

  std::wstring color_directory;
  if (p_profile_installer_) p_profile_installer_->GetColorDirectory(color_directory);
  const QString folder = QString::fromStdWString(color_directory);
  qDebug() << "default icc path string: " << folder;
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    return fail(tr("Create ICC profile path failed."));
  }

  const QString path =
      ChooseFileToSave(this, tr("Save ICC Profile"), folder, "ICC Profile (*.icc *.icm)", "icc");
  if (path.isEmpty()) return fail(tr("Cancel generate ICC profile and save the record."));
  if (!WriteProfile(path) || !ActivateAndRecordProfile(path)) {
    return fail(tr("Save ICC profile fail."));
  }
  ShowMessage(this, tr("Save ICC and record successfully."));
  is_icc_saved_ = true;
  return true;
}

// A profile of the same name stays in place, and in use, until the new one is complete.
bool FormNewResultPage::WriteProfile(const QString& path) {
  const QString draft =
      QString("%1.%2.tmp").arg(path, QString::number(QCoreApplication::applicationPid()));
  // A signal without a receiver answers Success too, but leaves no file.
  bool is_written =
      emit SignalSaveICCProfile(draft, QFileInfo(path).fileName()) == ErrorCode::Success &&
      QFile::exists(draft);
  if (is_written) {
    qDebug() << "Disassociate ICC Profile:" << path << "from device.";
    p_profile_installer_->DisassociateProfile(path.toStdWString());
    qDebug() << "Uninstall ICC Profile.";
    p_profile_installer_->UninstallProfile(path.toStdWString(), /*delete_file=*/false);
    // Unlike QFile::rename, this replaces the old file in one step.
    is_written = std::rename(QFile::encodeName(draft), QFile::encodeName(path)) == 0;
  }
  if (!is_written) QFile::remove(draft);
  return is_written;
}

bool FormNewResultPage::ActivateAndRecordProfile(const QString& path) const {
  return p_profile_installer_->InstallProfile(path.toStdWString()) &&
         p_profile_installer_->AssociateProfile(path.toStdWString()) &&
         CalibrationRecordTool().InsertCalibrationSettings(calibration_record_, path);
}
