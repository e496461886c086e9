// Adding, editing and deleting the user's own targets. Until Save, every change goes into the data
// centre's editing copy.
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <algorithm>

#include "Calibration/Tool/Logger.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/RecordTarget.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

// The comparison is exact, so "Office" and "office" count as two names. The list is held by
// reference, which keeps the found position and the end in the same container.
bool IsTaken(const CalibrationDataCenter& center, const QString& name) {
  const std::vector<CalibrationData>& records = center.GetCalibrationDataList();
  return std::ranges::find(records, name.toStdString(), &CalibrationData::name) != records.end();
}

}  // namespace

void AdvancedDialogController::OnCalibrationAddClicked() {
  // When no editing copy can be made, nothing has been changed yet and the window stays as it was.
  if (!p_calibration_data_->BeginEdit()) return;
  is_adding_ = true;
  UpdateEditState();
  QLineEdit* p_name = p_ui_->lineedit_calibration_settings;
  // Just a suggestion, "Office" giving "Office(1)". It may already be taken; that is checked on
  // saving.
  p_name->setText(p_ui_->combobox_calibration_settings->currentText() + "(1)");
  p_name->setFocus(Qt::OtherFocusReason);
  UpdateProfileCombobox();
}

void AdvancedDialogController::OnCalibrationEditClicked() {
  // The copy must exist before the controls are refreshed, because the current record is the copy
  // from then on.
  if (!p_calibration_data_->BeginEdit()) return;
  is_editing_ = true;
  UpdateCalibrationControls(false, false, false);
  UpdateEditState();
}

void AdvancedDialogController::OnCalibrationCancelClicked() {
  p_calibration_data_->ReturnToPreviousIndex();
  is_editing_ = is_adding_ = false;
  UpdateCalibrationControls(true, true, false);
  UpdateCustomValueWidgets();
  UpdateEditState();
}

void AdvancedDialogController::OnCalibrationSaveClicked() {
  const QString name = p_ui_->lineedit_calibration_settings->text();
  // Both checks run while the copy is still open, as they read it. If one fails, the edit stays
  // open and the user can correct the entry.
  if (!CheckEditedName(name) || !CheckEditedSettings()) return;

  // Ends the edit and hands back the edited values. From here on the copy must not be read; the
  // record below carries them.
  CalibrationData record = p_calibration_data_->CancelEdit();
  record.name = name.toStdString();
  // The flag still tells a new target from a changed one here, so it may be cleared only after
  // this choice.
  if (is_adding_) {
    LOG_IF_FAILED(p_calibration_data_->AddCustomData(record));
  } else {
    LOG_IF_FAILED(p_calibration_data_->EditCustomData(record));
  }
  // The result is kept until the window has been refreshed, so that the message appears over the
  // final state.
  const bool is_written = p_calibration_data_->SaveCustom();
  p_calibration_data_->RestoreDefault(p_calibration_data_->GetCurrentIndex());

  is_editing_ = is_adding_ = false;
  UpdateCalibrationSettings();
  UpdateCalibrationControls(false, false, false);
  UpdateEditState();
  UpdateProfileCombobox();
  if (!is_written) ShowCustomTargetsNotWritten();
}

void AdvancedDialogController::OnCalibrationMinusClicked() {
  // "No" is the default button, so a hasty Enter deletes nothing. A record that the data centre
  // does not remove also ends the method, before anything is written.
  const bool is_confirmed = AskYesNo(
      p_dialog_.get(), QObject::tr("Are you sure to delete this profile ?"), QMessageBox::No);
  if (!is_confirmed || !p_calibration_data_->RemoveCustomData(CurrentRecord())) return;

  const bool is_written = p_calibration_data_->SaveCustom();
  // The removal can shift the current index, so it is read again, and the slot is called directly
  // to show the record now found there.
  OnCalibrationProfileChanged(p_calibration_data_->GetCurrentIndex());
  UpdateProfileCombobox();
  if (!is_written) ShowCustomTargetsNotWritten();
}

void AdvancedDialogController::ShowCustomTargetsNotWritten() {
  ShowMessage(p_dialog_.get(), tr("The calibration settings could not be written to disk. This "
                                  "change will be lost."));
}

bool AdvancedDialogController::CheckEditedName(const QString& name) {
  if (name.isEmpty()) {
    qDebug() << "empty line edit calibration settings, return";
    return false;
  }
  // An edited target may keep its own name. A new one has none to keep, and the empty string
  // stands for that: it cannot match, since an empty input was turned away above.
  const std::string own_name = is_adding_ ? "" : p_calibration_data_->GetEditingData().name;
  if (!CheckIsSameProfileSetting(name, QString::fromStdString(own_name))) return true;

  ShowMessage(nullptr, tr("The profile name can't same as all profile name ."));
  // Puts a free name into the field and selects it, so the user can accept it with Save or type
  // over it.
  p_ui_->lineedit_calibration_settings->setText(MakeUniqueProfileName(name));
  p_ui_->lineedit_calibration_settings->selectAll();
  return false;
}

bool AdvancedDialogController::CheckEditedSettings() {
  // A throwaway target, filled from the editing copy so that the delegate can judge the settings
  // before anything is stored.
  CalibrationTarget target;
  ApplyRecordToTarget(p_calibration_data_->GetEditingData(), target);
  if (p_calibration_delegate_->CheckSettings(target)) return true;
  p_dialog_->ShowCheckSettingsFail();
  return false;
}

bool AdvancedDialogController::CheckIsSameProfileSetting(const QString& name,
                                                         const QString& excepted_name) const {
  // Must come before the search, which would find the edited target itself in the list and report
  // a clash.
  if (name == excepted_name) {
    qDebug() << "profile name:" << name << "== excepted name:" << excepted_name << ". return false";
    return false;
  }
  if (IsTaken(*p_calibration_data_, name)) {
    qWarning() << "Found profile with the same file name:" << name << "return true";
    return true;
  }
  qDebug() << "Not found profile with the same file name, return false";
  return false;
}

// The number is appended to the whole base: if "Office(1)" is taken, the first try is
// "Office(1)(1)", then "Office(1)(2)". The loop ends because the list is finite, so some number is
// free.
QString AdvancedDialogController::MakeUniqueProfileName(const QString& base) const {
  for (int number = 1;; ++number) {
    QString name = base + QString("(%1)").arg(number);
    if (!IsTaken(*p_calibration_data_, name)) return name;
  }
}
