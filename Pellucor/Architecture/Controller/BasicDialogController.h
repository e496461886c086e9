// The logic behind the basic window. It keeps no choice of its own: every menu and label is rebuilt
// from the monitor manager, the instruments delegate and the store of calibration targets.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "Pellucor/Dialog/Basic/BasicDialog.h"

class CalibrationDataCenter;
class CalibrationDelegate;
class Cie1931DiagramImage;
class ControlHelper;
class InstrumentsDelegate;
class MonitorManager;
class QGraphicsScene;
struct CieDiagramImageSetting;

class BasicDialogController : public QObject {
  Q_OBJECT

 public:
  BasicDialogController(std::shared_ptr<BasicDialog> dialog,
                        std::shared_ptr<MonitorManager> monitor_manager,
                        std::shared_ptr<CalibrationDelegate> calibration_delegate,
                        std::shared_ptr<InstrumentsDelegate> instruments_delegate,
                        std::shared_ptr<CalibrationDataCenter> calibration_data);

  // After the presets have been loaded; selects the first.
  bool InitUi();
  // Before the window is switched to.
  bool RefreshUi();
  // False when there is no preset to mark.
  bool UpdateMenuUiOnMonitorChange();
  bool UpdateMenuUiOnUSBChange(bool usb_device, bool usb_hub);

 private slots:
  void OnCalibrationClicked();
  void OnChangeLuminance(LuminanceType value);
  void OnChangeCalMode(CalModeType value);
  std::string OnPressedMonitorItem(int index);
  std::string OnPressedColorimeterItem(int index);
  BasicDialog::PresetChoice OnCalibrationProfileChanged(int index);
  void UpdateCalMode();

 private:
  bool UpdateMonitorMenu();
  void UpdateColorimeterMenu();
  bool UpdateCalibrationMenu();
  // The preset menu, the diagram and the slot rows.
  bool UpdatePresetStep();
  BasicDialog::PresetChoice UpdateCalibrationProfile();
  void UpdateDeviceLabel();
  void UpdateTargetInfo();
  void LoadPresetsOfCurrentMonitor();

  BasicDialogUi* p_ui_;
  std::shared_ptr<BasicDialog> p_dialog_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_;
  std::shared_ptr<ControlHelper> p_helper_;
  std::shared_ptr<QGraphicsScene> p_cie_scene_;
  std::shared_ptr<CieDiagramImageSetting> p_cie_setting_;
  std::shared_ptr<Cie1931DiagramImage> p_cie_diagram_;
};
