// The verification page: its target, from a record or a browsed profile, its patches and its grid.
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "Calibration/ICCProfile/IccProfile.h"
#include "Calibration/Pattern/PatternSet.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Controller/ProfileTarget.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/SettingValueMaps.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Advanced/QuietEdits.h"
#include "Pellucor/Tool/ColorTool.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

bool IsUsable(const Gamut& target) {
  const TL::XYZ& red = target.red;
  return red.X + red.Y + red.Z != 0 && (red.X != 0 || red.Y != 0);
}

// The entry of the verification record among the records that can be verified, or -1.
int EntryOfVerificationRecord(CalibrationDataCenter& records) {
  const int position = records.GetCurrentVerIndex();
  if (position < 0 || !CalibrationDataCenter::IsVerifiable(records.GetCurrentVerData())) return -1;
  const auto first = records.GetCalibrationDataList().begin();
  return static_cast<int>(
      std::count_if(first, first + position, CalibrationDataCenter::IsVerifiable));
}

void ShowProfileName(const AdvancedDialogUi& ui, const QString& name) {
  QLabel* p_label = ui.label_profile_name;
  const int width = ui.widget_verification_top->width() + ui.widget_verification_top->x() -
                    ui.widget_cie->layout()->contentsMargins().right() - p_label->x();
  p_label->setText(p_label->fontMetrics().elidedText(name, Qt::ElideRight, width));
  p_label->setToolTip(p_label->text() == name ? QString() : name);
}

void ShowChromaticity(QLabel* p_x_label, QLabel* p_y_label, const TL::xyz& point) {
  p_x_label->setText(QString::number(point.x, 'f', 3));
  p_y_label->setText(QString::number(point.y, 'f', 3));
}

}  // namespace

bool AdvancedDialogController::UpdateProfileCombobox() {
  const std::vector<CalibrationData>& records = p_calibration_data_->GetCalibrationDataList();
  if (records.empty()) return false;

  QComboBox* p_box = p_ui_->combobox_profile;
  const QSignalBlocker blocker(p_box);
  p_box->clear();
  for (const CalibrationData& record : records) {
    if (CalibrationDataCenter::IsVerifiable(record)) {
      p_box->addItem(QString::fromStdString(record.name));
    }
  }
  p_box->addItem(tr("Browsing ICC Profile"));

  // The box now shows its first entry, so that is what a verification must take: an earlier record
  // may be gone, and a browsed profile must be chosen again.
  ChooseVerificationRecord(0);
  return true;
}

void AdvancedDialogController::OnVerificationProfileChanged(int index) {
  if (index >= 1 && index == p_ui_->combobox_profile->count() - 1) {
    BrowseProfile();
  } else {
    ChooseVerificationRecord(index);
  }
}

// Qt reports a change of entry before the activation, which must then not browse a second time.
void AdvancedDialogController::OnVerificationProfileSelected(int index) {
  if (index == p_ui_->combobox_profile->count() - 1 && !is_profile_browsing_) {
    OnVerificationProfileChanged(index);
  }
  is_profile_browsing_ = false;
}

void AdvancedDialogController::ChooseVerificationRecord(int index) {
  is_profile_target_ = false;
  ShowProfileName(*p_ui_, {});
  LOG_IF_FAILED(p_calibration_data_->SetCurrentVerIndex(index));
  SetQuietly(p_ui_->combobox_profile, EntryOfVerificationRecord(*p_calibration_data_));
  UpdateVerificationTarget(false);
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::BrowseProfile() {
  std::wstring directory;
  p_dialog_->GetProfileInstaller()->GetColorDirectory(directory);
  const QString folder = QString::fromStdWString(directory);
  qDebug() << "Default icc path string: " << folder;

  is_profile_browsing_ = true;
  // Qt's own dialog separates the patterns of a filter by spaces.
  const QString path =
      QFileDialog::getOpenFileName(nullptr, tr("Browsing ICC Profile"), folder,
                                   tr("ICC Profile (*.icc;*.icm)").replace(';', ' '));
  double luminance = 0;
  const Gamut target = path.isEmpty() ? Gamut() : ComputeVerificationTarget(path, &luminance);
  if (!IsUsable(target)) {
    ChooseVerificationRecord(0);
    return;
  }

  const QString name = QFileInfo(path).baseName();
  VerificationDataCenter& store = *p_calibration_delegate_->GetVerificationDataCenter();
  if (luminance != 0) store.SetLuminance(luminance);
  store.SetGammaType(GammaType::Custom);
  store.SetGammaValue(target.gamma.GetExponent());
  store.SetGamut(target);
  store.SetProfileName(name.toStdString());

  is_profile_target_ = true;
  // A refresh may have selected a record while the dialog was open.
  SetQuietly(p_ui_->combobox_profile, p_ui_->combobox_profile->count() - 1);
  ShowProfileName(*p_ui_, name);
  UpdateVerificationTarget(true);
  UpdateChromaticityDiagram(true);
}

Gamut AdvancedDialogController::ComputeVerificationTarget(const QString& path,
                                                          double* p_luminance) {
  // A file that cannot be read leaves the profile without tags.
  IccProfile profile;
  profile.Read(path.toStdWString());
  const std::optional<ProfileTarget> target = ToProfileTarget(profile);
  if (!target) {
    ShowMessage(nullptr, tr("The ICC profile is not supported for verification!"));
    return {};
  }
  *p_luminance = target->luminance;
  return target->gamut;
}

void AdvancedDialogController::OnTestPatternChanged(int index) {
  if (index < 0) return;
  const std::map<int, int>& codes = SettingValueMaps::TestPatternChoiceMap;
  if (codes.contains(index)) {
    p_ui_->label_pattern_value->setText(
        QString::number(MakePatternSet(codes.at(index))->patterns.size()));
  }
  p_calibration_delegate_->GetVerificationDataCenter()->SetTestPattern(index);
}

void AdvancedDialogController::OnUniformityVerificationChanged(int index) {
  if (index < 0) return;
  const int grid = SettleUniformityGrid(p_ui_->combobox_uniformity, index);
  p_calibration_delegate_->GetVerificationDataCenter()->SetUniformityVerification(grid);
}

bool AdvancedDialogController::UpdateVerificationTarget(bool from_profile) {
  const AdvancedDialogUi& ui = *p_ui_;
  const TargetGamutInfo target =
      p_control_helper_->GetTargetGamut(p_calibration_data_->GetCurrentVerData(), from_profile);
  const double kelvin = std::round(ColorTool::ChromaticityToCct(target.white, ColorTool::kMcCamy));
  ui.label_white_point_cct_value->setText(QString::number(kelvin, 'g', 6) + " K");
  ShowChromaticity(ui.label_white_point_x_value, ui.label_white_point_y_value, target.white);
  ShowChromaticity(ui.label_white_point_red_x_value, ui.label_white_point_red_y_value,
                   TL::xyz(target.gamut.red));
  ShowChromaticity(ui.label_white_point_green_x_value, ui.label_white_point_green_y_value,
                   TL::xyz(target.gamut.green));
  ShowChromaticity(ui.label_white_point_blue_x_value, ui.label_white_point_blue_y_value,
                   TL::xyz(target.gamut.blue));
  UpdateVerificationDiagram(target);

  const VerificationDataCenter& store = *p_calibration_delegate_->GetVerificationDataCenter();
  SetQuietly(ui.combobox_uniformity, store.GetUniformityVerification());
  SetQuietly(ui.combobox_test_pattern, store.GetTestPattern());
  OnTestPatternChanged(store.GetTestPattern());
  return true;
}
