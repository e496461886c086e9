// Answers the calibration delegate's requests with the patch window and the current instrument,
// and passes the window's buttons back. Everything here runs on the GUI thread.
#pragma once

#include <QColor>
#include <QObject>
#include <memory>
#include <optional>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/Setting/CalibrationEnum.h"
#include "Calibration/instruments/InstName.h"

class CalibrationDataCenter;
class CalibrationDelegate;
class InstrumentsDelegate;
class PatternDialog;
class Setting;

class PatternDialogController : public QObject {
  Q_OBJECT

 public:
  PatternDialogController(std::shared_ptr<PatternDialog> p_pattern_dialog,
                          std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                          std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                          std::shared_ptr<CalibrationDataCenter> p_calibration_data_center,
                          std::shared_ptr<Setting> p_setting);

 public slots:
  void ShowCheckSettingsFail();
  // False when the current instrument is not connected.
  bool InitPatternPosition(int& best_resolution_x, int& best_resolution_y,
                           InstName& current_inst_name, int x, int y, int width, int height);
  // True once the instrument is calibrated and the user has placed it.
  bool StartCalibration();
  void SetProgressMessage(const QString& message, int progress_value);
  // Returns when the patch has stood for the instrument's settle time.
  void SetColor(const QColor& color);
  // Repeats a reading that fails, is taken while the window is off the screen, or still equals the
  // last patch's. Cancels the run when the last try fails; a cancelled run gets zero at once.
  TL::XYZ Measure();
  void SetColorSensorVisible(bool is_visible);
  void DialogDrawUniformityPosition(CalibrationEnum::UniformityPosition uniformity_position,
                                    CalibrationEnum::UniformityMode k_uniformity_style);
  void DialogShowPreviousButton(bool is_show);
  void ReceiveBeforeUniformityData(const UniformityResultData& data);
  void ReceiveVerifyUniformityData(const UniformityResultData& data);
  void FinishCalibration();
  void CancelCalibration();

 private:
  void ConnectDelegate();
  [[nodiscard]] std::optional<TL::XYZ> Read(const char* failure_warning);
  [[nodiscard]] std::optional<TL::XYZ> ReadAgain(int retry, const std::optional<TL::XYZ>& reading);

  std::shared_ptr<PatternDialog> p_pattern_dialog_;
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate_;
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_center_;
  std::shared_ptr<Setting> p_setting_;
  TL::XYZ last_xyz_{};
  QColor last_color_;
  int measure_interval_ = 250;  // In milliseconds.
  bool is_cancelled_ = false;
};
