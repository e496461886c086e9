// The main window of the advanced mode. It keeps its menus and editors consistent and reports the
// user's choices to AdvancedDialogController; only the history page acts on its own.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"
#include "Pellucor/UiComponent/MainWindow.h"
#include "Pellucor/UiComponent/MethodBase.h"

class AdvancedColorimeterMenuRegion;
class AdvancedMenuRegion;
class AdvancedMonitorMenuRegion;
class CalibrationDataCenter;
class CalibrationDelegate;
class ControlHelper;
class FormNewResultPage;
class InstrumentsDelegate;
class MonitorManager;
class ProfileInstallerWin;
class Setting;

class AdvancedDialog : public MainWindow {
  Q_OBJECT

 public:
  // The kinds of ShowUniformityNotSupported.
  enum RefusedGrids : int { kRefuse5x5And7x3 = 1, kRefuse7x3 = 2 };

  AdvancedDialog(std::shared_ptr<MenuSystem> p_menu_system,
                 std::shared_ptr<MonitorManager> p_monitor_manager,
                 std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                 std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                 std::shared_ptr<CalibrationDataCenter> p_calibration_data,
                 std::shared_ptr<Setting> p_setting, QWidget* parent = nullptr);

  [[nodiscard]] const AdvancedDialogUi* GetUi() const { return &ui_; }
  [[nodiscard]] std::shared_ptr<ProfileInstallerWin> GetProfileInstaller() const {
    return p_profile_installer_;
  }

  // These four give true, but for a negative index.
  bool SetMonitorMenuItems(const std::vector<MenuItem>& items);
  bool SetColorimeterMenuItems(const std::vector<MenuItem>& items);
  bool SetMonitorMenuCurrent(int index);
  bool SetColorimeterMenuCurrent(int index);

  // Moves the slider to the place of the box's value, without a signal.
  static void SyncSliderWithSpinBox(const QDoubleSpinBox* box, QSlider* slider);

  void ShowUniformityNotSupported(int kind);
  void ShowColorSpaceNotSupported(int gamut_choice);
  void ShowColorimeterNotFound();

  // The form's sheets hold for every language, so there is nothing to adjust.
  void UpdateStyleSheet() {}

 signals:
  void SwitchToBasicMode();
  // The directly connected receiver answers with the name of the device that is current afterwards.
  std::string PressedMonitorItem(int index);
  std::string PressedColorimeterItem(int index);
  void LuminanceCustomChanged(int value);
  void CctCustomChanged(double value);
  void WhitePointXChanged(double value);
  void WhitePointYChanged(double value);
  void RedXChanged(double value);
  void RedYChanged(double value);
  void GreenXChanged(double value);
  void GreenYChanged(double value);
  void BlueXChanged(double value);
  void BlueYChanged(double value);
  void GammaChanged(double value);
  // At every show and after an import: the slot's time may have changed in the meantime.
  void UpdateCalMode();
  void RetranslateProfileCombobox();

 public slots:
  // Also names the instrument in the first menu item, unless the name is empty.
  void ShowColorimeterPicture(const std::string& inst_name);
  void ShowCheckSettingsFail();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void OnMenuClicked(int id);
  void OnAppInfoClicked();
  void OnSwitchClicked() { emit SwitchToBasicMode(); }
  void OnMonitorItemPressed(int id);
  void OnColorimeterItemPressed(int id);

  void OnLuminanceChangedSpinBox(double value);
  void OnLuminanceChangedSlider(int position);
  void OnCctChangedSpinBox(double value) { FollowSpinBox(kCct, value); }
  void OnCctChangedSlider(int position) { FollowSlider(kCct, position); }
  void OnWhitePointXChangedSpinBox(double value) { FollowSpinBox(kWhitePointX, value); }
  void OnWhitePointXChangedSlider(int position) { FollowSlider(kWhitePointX, position); }
  void OnWhitePointYChangedSpinBox(double value) { FollowSpinBox(kWhitePointY, value); }
  void OnWhitePointYChangedSlider(int position) { FollowSlider(kWhitePointY, position); }
  void OnRedXChangedSpinBox(double value) { FollowSpinBox(kRedX, value); }
  void OnRedXChangedSlider(int position) { FollowSlider(kRedX, position); }
  void OnRedYChangedSpinBox(double value) { FollowSpinBox(kRedY, value); }
  void OnRedYChangedSlider(int position) { FollowSlider(kRedY, position); }
  void OnGreenXChangedSpinBox(double value) { FollowSpinBox(kGreenX, value); }
  void OnGreenXChangedSlider(int position) { FollowSlider(kGreenX, position); }
  void OnGreenYChangedSpinBox(double value) { FollowSpinBox(kGreenY, value); }
  void OnGreenYChangedSlider(int position) { FollowSlider(kGreenY, position); }
  void OnBlueXChangedSpinBox(double value) { FollowSpinBox(kBlueX, value); }
  void OnBlueXChangedSlider(int position) { FollowSlider(kBlueX, position); }
  void OnBlueYChangedSpinBox(double value) { FollowSpinBox(kBlueY, value); }
  void OnBlueYChangedSlider(int position) { FollowSlider(kBlueY, position); }
  void OnGammaChangedSpinBox(double value) { FollowSpinBox(kGamma, value); }
  void OnGammaChangedSlider(int position) { FollowSlider(kGamma, position); }

  bool OnHistoryAllClicked(bool is_checked);
  void OnViewDetailClicked();
  void OnImportCalClicked();
  void OnDeleteHistoryClicked();
  void OnItemSelectionChanged();
  void OnReloadHistory() { ShowHistoryRecord(); }
  // Looking at a stored result changes no record, so the table stays as it is.
  void ShowAndReloadHistory() { show(); }

  // The history table's own signals are not connected to these three.
  void cellSelected(int row, int column);
  void OnCellClicked(int row, int /*column*/) { ShowHistoryDetail(row); }
  void On_tableWidget_currentCellChanged(int row, int column, int previous_row,
                                         int previous_column);

  void OnMoreSettingsPressed() { ShowIcon(kMoreSettings, MethodType::Clicked); }
  void OnMoreSettingsHoverEnter() { ShowIcon(kMoreSettings, MethodType::Hovered); }
  void OnMoreSettingsHoverLeave() { ShowIcon(kMoreSettings, MethodType::Normal); }
  void OnStartCalibrationPressed() { ShowIcon(kStartCalibration, MethodType::Clicked); }
  void OnStartCalibrationHoverEnter() { ShowIcon(kStartCalibration, MethodType::Hovered); }
  void OnStartCalibrationHoverLeave() { ShowIcon(kStartCalibration, MethodType::Normal); }
  void OnStartVerificationPressed() { ShowIcon(kStartVerification, MethodType::Clicked); }
  void OnStartVerificationHoverEnter() { ShowIcon(kStartVerification, MethodType::Hovered); }
  void OnStartVerificationHoverLeave() { ShowIcon(kStartVerification, MethodType::Normal); }
  void OnViewDetailPressed() { ShowIcon(kViewDetail, MethodType::Clicked); }
  void OnViewDetailHoverEnter() { ShowIcon(kViewDetail, MethodType::Hovered); }
  void OnViewDetailHoverLeave() { ShowIcon(kViewDetail, MethodType::Normal); }
  void OnImportCalPressed() { ShowIcon(kImportCal, MethodType::Clicked); }
  void OnImportCalHoverEnter() { ShowIcon(kImportCal, MethodType::Hovered); }
  void OnImportCalHoverLeave() { ShowIcon(kImportCal, MethodType::Normal); }
  void OnDeleteHistoryPressed() { ShowIcon(kDeleteHistory, MethodType::Clicked); }
  void OnDeleteHistoryHoverEnter() { ShowIcon(kDeleteHistory, MethodType::Hovered); }
  void OnDeleteHistoryHoverLeave() { ShowIcon(kDeleteHistory, MethodType::Normal); }

 private:
  using Record = CalibrationRecordTool::CalibrationRecord;

  // The editors whose slider is a coarse position over the range of their spin box.
  enum Editor : int {
    kCct,
    kWhitePointX,
    kWhitePointY,
    kRedX,
    kRedY,
    kGreenX,
    kGreenY,
    kBlueX,
    kBlueY,
    kGamma
  };
  enum Action : int {
    kMoreSettings,
    kStartCalibration,
    kStartVerification,
    kViewDetail,
    kImportCal,
    kDeleteHistory
  };
  struct EditorRow;
  struct ActionRow;
  static const EditorRow kEditors[];
  static const ActionRow kActions[];

  void SetUpMenus();
  // Logs each call that finds no button, and goes on.
  bool SetMenuToRegion(RegionAbstract& region, const std::vector<MenuItem>& items) const override;
  void ReloadMenu();
  void ConnectActionIcons();
  void ShowIcon(Action action, MethodType state) const;

  void FillChoices() const;
  void SetUpCalibrationControls();
  void InitCalibrationPage() const;
  void FollowSpinBox(Editor editor, double value);
  void FollowSlider(Editor editor, int position);

  void SetUpHistory();
  void ShowHistoryRecord();
  // Fills the table again when another monitor has become current since.
  void FollowCurrentMonitorInHistory();
  void ShowHistoryDetail(int row);
  void ShowSelectedHistoryDetail();
  void ShowDamagedHistoryDetail(const Record& record);
  void ClearHistoryDetail() const;
  // A record whose time is "none" when the history has no such record.
  [[nodiscard]] Record FindHistoryRecord(const QString& calibration_time) const;
  // Empty when the table has no such row.
  [[nodiscard]] std::optional<Record> RecordOfRow(int row) const;
  [[nodiscard]] bool IsOfCurrentMonitor(const Record& record) const;
  void ShowRecordToResult(Record record);
  [[nodiscard]] bool ImportPreCheck();
  [[nodiscard]] bool SwitchToHubBridge();

  AdvancedDialogUi ui_;
  std::shared_ptr<AdvancedMenuRegion> p_menu_region_;
  std::shared_ptr<MenuSystem> p_menu_system_;
  std::shared_ptr<AdvancedMonitorMenuRegion> p_monitor_region_;
  std::shared_ptr<AdvancedColorimeterMenuRegion> p_colorimeter_region_;
  bool is_first_menu_click_ = true;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate_;
  std::vector<Record> calibration_records_;  // All of the history, whatever the table lists.
  std::string history_monitor_sn_;           // The current monitor when the table was filled.
  std::shared_ptr<FormNewResultPage> p_result_page_;
  std::shared_ptr<ProfileInstallerWin> p_profile_installer_;
  bool has_been_shown_ = false;
  int selected_row_ = -1;
  MonitorCalibrationInfo monitor_calibration_info_;
  std::shared_ptr<ControlHelper> p_control_helper_;
  std::shared_ptr<Setting> p_setting_;
};
