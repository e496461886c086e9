/*
 * Connects four combo boxes to four fields of the current calibration record. Bindings is the
 * table behind this: the constructor, LoadSettings and OnUserDefault all walk it. A choice by the
 * user goes from the box through its slot to Store and into the record, while LoadSettings goes
 * the other way with the signals blocked.
 */
#include "Pellucor/Dialog/MoreSettingDialog.h"

#include <QEvent>
#include <utility>

#include "Calibration/Pattern/PatternSet.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/SettingValueMaps.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/PictureButton.h"

MoreSettingDialog::MoreSettingDialog(std::shared_ptr<CalibrationDataCenter> calibration_data_center,
                                     std::shared_ptr<Setting> setting, QWidget* parent)
    : QDialog(parent),
      calibration_data_center_(std::move(calibration_data_center)),
      setting_(std::move(setting)) {
  ui_.setupUi(this);
  // Connected after setupUi has filled the boxes. Adding the first item to an empty box changes
  // its index, and that would otherwise overwrite the record.
  for (const Binding& binding : Bindings()) {
    connect(binding.box, qOverload<int>(&QComboBox::currentIndexChanged), this, binding.on_change);
  }
  ConnectButtons();
  setWindowModality(Qt::ApplicationModal);
}

void MoreSettingDialog::ConnectButtons() {
  using Self = MoreSettingDialog;
  const TrackedButtonBase* p_default = ui_.pushbutton_user_default;
  connect(p_default, &QPushButton::clicked, this, &Self::OnUserDefault);
  connect(p_default, &TrackedButtonBase::Press, this, &Self::OnUserDefaultPressed);
  // Goes back to the hover picture once the click is over. The OK button has no such connection,
  // because OnOk sets its picture itself.
  connect(p_default, &TrackedButtonBase::Clicked, this, &Self::OnUserDefaultHoverEnter);
  connect(p_default, &TrackedButtonBase::HoverEnter, this, &Self::OnUserDefaultHoverEnter);
  connect(p_default, &TrackedButtonBase::HoverLeave, this, &Self::OnUserDefaultHoverLeave);

  const TrackedButtonBase* p_ok = ui_.pushbutton_ok_2;
  connect(p_ok, &QPushButton::clicked, this, &Self::OnOk);
  connect(p_ok, &TrackedButtonBase::Press, this, &Self::OnOkPressed);
  connect(p_ok, &TrackedButtonBase::HoverEnter, this, &Self::OnOkHoverEnter);
  connect(p_ok, &TrackedButtonBase::HoverLeave, this, &Self::OnOkHoverLeave);
}

void MoreSettingDialog::ShowDefaultPicture(MethodType state) const {
  PictureButton::Show(ui_.pushbutton_user_default, MoreSettingDialogUi::kDefaultPictures, state);
}

void MoreSettingDialog::ShowOkPicture(MethodType state) const {
  PictureButton::Show(ui_.pushbutton_ok_2, MoreSettingDialogUi::kOkPictures, state);
}

// A further setting needs one entry here, with its box, its field and its slot. The box pointers
// are copied from ui_, so setupUi must have run.
std::array<MoreSettingDialog::Binding, 4> MoreSettingDialog::Bindings() const {
  using Self = MoreSettingDialog;
  return {{
      {ui_.chromatic_adaptation.box, &CalibrationData::chromatic_adaptation,
       &Self::OnChromaticAdaptationChanged},
      {ui_.iccprofile_version.box, &CalibrationData::icc_version,
       &Self::OnIccprofileVersionChanged},
      {ui_.profile_type.box, &CalibrationData::profile_matrix, &Self::OnProfileType},
      {ui_.patches.box, &CalibrationData::test_pattern, &Self::OnTestPatternChanged},
  }};
}

bool MoreSettingDialog::LoadSettings(bool reload) {
  // The record is a reference and is written to, whereas the source is a copy. With reload only
  // the four bound fields are taken over; the rest of the record stays.
  CalibrationData& record = calibration_data_center_->GetCurrentData();
  const CalibrationData source = reload ? setting_->LoadProfileSettings() : record;
  for (const Binding& binding : Bindings()) {
    const int choice = source.*binding.field;
    // The patch box has four items, so 3 is kept, while -1 or 7 becomes 0. The corrected value
    // also goes into the record.
    record.*binding.field = choice >= 0 && choice < binding.box->count() ? choice : 0;
    // Keeps setCurrentIndex from calling the slots while the boxes are being filled.
    // OnTestPatternChanged is therefore silent too, which is why the patch count is refreshed
    // after the loop.
    const QSignalBlocker blocker(binding.box);
    binding.box->setCurrentIndex(record.*binding.field);
  }
  ShowPatchCount();
  return true;
}

void MoreSettingDialog::OnChromaticAdaptationChanged(int index) {
  Store(&CalibrationData::chromatic_adaptation, index);
}

void MoreSettingDialog::OnIccprofileVersionChanged(int index) {
  Store(&CalibrationData::icc_version, index);
}

void MoreSettingDialog::OnProfileType(int index) { Store(&CalibrationData::profile_matrix, index); }

void MoreSettingDialog::OnTestPatternChanged(int index) {
  ShowPatchCount();
  Store(&CalibrationData::test_pattern, index);
}

// A combo box reports -1 when nothing is selected, and the field then keeps its value. The current
// record is asked for at each call, so the choice goes to the one that is current now.
void MoreSettingDialog::Store(int CalibrationData::*field, int index) {
  if (index >= 0) calibration_data_center_->GetCurrentData().*field = index;
}

// Goes by the box, not the record: the index is mapped to a pattern code, and the set for that
// code is built just to count its patterns.
void MoreSettingDialog::ShowPatchCount() {
  const int code = SettingValueMaps::ToCode(SettingValueMaps::TestPatternChoiceMap,
                                            ui_.patches.box->currentIndex());
  ui_.label_patches_value->setText(QString::number(MakePatternSet(code)->patterns.size()));
}

void MoreSettingDialog::OnUserDefault() {
  for (const Binding& binding : Bindings()) Store(binding.field, 0);
  // Passes false because true would replace the zeros just written with the stored settings.
  LoadSettings(false);
}

void MoreSettingDialog::OnOk() {
  // The dialog is opened again, and the picture of a pressed button is white on white.
  ShowOkPicture(MethodType::Normal);
  hide();
  emit ClickedOk();
}

void MoreSettingDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui_.retranslateUi();
}
