// The profile settings: chromatic adaptation, ICC version, profile type and patch set. A choice
// changes the current record at once; storing them after ClickedOk is left to the owner.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "Pellucor/Dialog/MoreSettingDialogUi.h"
#include "Pellucor/UiComponent/MethodBase.h"

class CalibrationDataCenter;
class Setting;
struct CalibrationData;

class MoreSettingDialog : public QDialog {
  Q_OBJECT

 public:
  MoreSettingDialog(std::shared_ptr<CalibrationDataCenter> calibration_data_center,
                    std::shared_ptr<Setting> setting, QWidget* parent = nullptr);

  // Shows the current record's choices, which with `reload` are first replaced by the stored ones.
  // A choice that its box does not offer becomes the first. Always true.
  bool LoadSettings(bool reload);

 signals:
  // The dialog is hidden by then.
  void ClickedOk();

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void OnChromaticAdaptationChanged(int index);
  void OnIccprofileVersionChanged(int index);
  void OnProfileType(int index);
  void OnTestPatternChanged(int index);
  void OnOk();
  void OnUserDefault();
  void OnUserDefaultPressed() { ShowDefaultPicture(MethodType::Clicked); }
  void OnUserDefaultHoverEnter() { ShowDefaultPicture(MethodType::Hovered); }
  void OnUserDefaultHoverLeave() { ShowDefaultPicture(MethodType::Normal); }
  void OnOkPressed() { ShowOkPicture(MethodType::Clicked); }
  void OnOkHoverEnter() { ShowOkPicture(MethodType::Hovered); }
  void OnOkHoverLeave() { ShowOkPicture(MethodType::Normal); }

 private:
  struct Binding {
    QComboBox* box;
    int CalibrationData::*field;
    void (MoreSettingDialog::*on_change)(int index);
  };

  [[nodiscard]] std::array<Binding, 4> Bindings() const;
  void Store(int CalibrationData::*field, int index);
  void ShowPatchCount();
  void ConnectButtons();
  void ShowDefaultPicture(MethodType state) const;
  void ShowOkPicture(MethodType state) const;

  MoreSettingDialogUi ui_;
  std::shared_ptr<CalibrationDataCenter> calibration_data_center_;
  std::shared_ptr<Setting> setting_;
};
