// The frameless window that covers the monitor during a run. It shows the test patches, where the
// sensor must lie, the run's progress and the uniformity grid. Its controller drives it, and what
// an operation changes is on the screen when the operation returns.
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/Setting/CalibrationEnum.h"
#include "Calibration/instruments/InstName.h"
#include "Pellucor/Dialog/Pattern/PatternDialogUi.h"

class InstrumentsDelegate;
class MonitorManager;
class RGBcube;

class PatternDialog : public QWidget {
  Q_OBJECT

 public:
  explicit PatternDialog(std::shared_ptr<MonitorManager> p_monitor_manager);

  // Prepares a run on the screen that holds the middle of the rectangle, and gives the current
  // monitor's best resolution. The window stays hidden.
  bool Init(int& best_resolution_x, int& best_resolution_y, InstName inst_name, int x, int y,
            int width, int height);
  // Leads the user through the instrument's own calibration, if it has one. After false, which
  // follows a refusal or a failure, no run may start.
  [[nodiscard]] bool CalibrateInstrument(const std::shared_ptr<InstrumentsDelegate>& p_instruments);

  void ShowForCalibration();
  // Asks the user to place the sensor and waits for Next; false when the window is closed instead.
  [[nodiscard]] bool ShowFormMessage();
  void FinishPositioning();
  void CloseDialog();
  // False also while the window is minimised or on another workspace, as of the last events.
  [[nodiscard]] bool IsOnScreen() const;

  // Also takes the outline away: a patch is shown to be measured.
  void SetColor(const QColor& color);
  void SetColorSensorVisible(bool is_visible);
  void SetProgressMessage(const QString& message, int progress_value);

  // Shows the grid with the outline in that cell; the mode Off ends the grid.
  void DrawUniformityPosition(CalibrationEnum::UniformityPosition position,
                              CalibrationEnum::UniformityMode mode);
  // Previous and Cancel take turns.
  void ShowPreviousButton(bool is_show);
  // The positions must be in measuring order. They show at the next repaint.
  void SetBeforeUniformityData(const UniformityResultData& data) { before_uniformity_data_ = data; }
  void SetVerifyUniformityData(const UniformityResultData& data) { verify_uniformity_data_ = data; }

  void ShowCheckSettingsFail();

  // The outline of the run's instrument. For a kind without one the outputs stay as they are.
  void GetColorSensorPixel(int& width, int& height, QString& image_path, QSize screen_size) const;

 signals:
  void SignalSetResume(bool is_resume);
  void SignalCalibrationCancel();
  void SignalPrevious();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void click_pushbutton_uniformity_measure();
  void click_pushbutton_cancel_calibration();
  void click_pushbutton_uniformity_previous();
  void on_form_message_next_button_clicked(bool is_checked);

 private:
  void MoveToScreen(QScreen* p_screen);
  void PlaceSensor(QSize grid, const CalibrationEnum::UniformityPosition& position);
  void ShowPreviousInPlaceOfCancel(bool is_previous);
  void WithdrawPositionButtons() const;
  void SetCubeColor(const QColor& color);
  void Present();
  void PaintGrid(QPainter& painter) const;

  [[nodiscard]] bool PromptForCalibration(InstrumentsDelegate& instruments);
  [[nodiscard]] bool Calibrate(InstrumentsDelegate& instruments);
  void Tell(const QString& text);

  PatternDialogUi ui_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  RGBcube* p_rgb_cube_ = nullptr;  // Null without OpenGL.
  InstName inst_name_ = InstName::i1DisplayPro;
  QColor pattern_color_;
  QRect screen_rect_;  // In desktop coordinates.
  QSizeF image_size_cm_;
  QSize color_sensor_size_{0, 0};

  bool is_uniformity_ = false;
  CalibrationEnum::UniformityMode uniformity_style_ = CalibrationEnum::UniformityMode::Off;
  QSize grid_;  // Columns by rows.
  std::vector<CalibrationEnum::UniformityPosition> uniformity_positions_;
  UniformityResultData before_uniformity_data_;
  UniformityResultData verify_uniformity_data_;
};
