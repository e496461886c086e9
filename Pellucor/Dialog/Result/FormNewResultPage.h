// The window that shows the outcome of a run or a stored calibration, exports its report and saves
// its profile. All that it shows comes from its own copy of the record.
#pragma once

#include <QGraphicsScene>
#include <QWidget>
#include <memory>

#include "Calibration/ICCProfile/ErrorCode.h"
#include "Calibration/Record/CalibrationRecordTool.h"
#include "Pellucor/Dialog/Histogram/HistogramModel.h"
#include "Pellucor/Dialog/Result/Ui_FormNewResultPage.h"
#include "Pellucor/Dialog/Result/UniformityCells.h"
#include "Pellucor/UiComponent/WindowDrag.h"

class CieDiagramImage;
class ProfileInstallerInterface;
struct CieDiagramImageSetting;
struct ProfileSaveOutcome;

class FormNewResultPage : public QWidget {
  Q_OBJECT

 public:
  using DeltaEFormat = ::DeltaEFormat;

  // The two codes decide whether there is a Gamma and a Uniformity tab.
  FormNewResultPage(int verification_pattern_type, CalibrationEnum::UniformityMode uniformity_mode,
                    QWidget* parent = nullptr);
  ~FormNewResultPage() override;

  // With its detail. The next show displays it.
  void SetCalibrationRecord(CalibrationRecordTool::CalibrationRecord record);
  void SetProfileInstaller(std::shared_ptr<ProfileInstallerInterface> p_profile_installer);

  // The opener sets these before the page is shown. While the first is false, closing asks.
  bool is_icc_saved_ = false;
  bool is_save_enabled_ = false;

 signals:
  void SignalClose();
  // Asks the directly connected receiver to write the run's profile, described by that name.
  ErrorCode SignalSaveICCProfile(QString icc_profile_path, QString icc_profile_name);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Those named on_… are connected by the names of the form's widgets.
 private slots:
  bool on_pushbutton_save_report_clicked(bool is_checked);
  void on_pushbutton_export_report_clicked(bool is_checked);
  void on_pushbutton_next_chart_clicked(bool /*is_checked*/) { TurnChartPage(1); }
  void on_pushbutton_previous_chart_clicked(bool /*is_checked*/) { TurnChartPage(-1); }
  void on_combobox_deltaE_currentIndexChanged(int index);
  void on_combobox_deltaE2_currentIndexChanged(int index);
  void on_checkbox_white_stateChanged(int state) { ChooseCurve(show_white_, state); }
  void on_checkbox_red_stateChanged(int state) { ChooseCurve(show_red_, state); }
  void on_checkbox_green_stateChanged(int state) { ChooseCurve(show_green_, state); }
  void on_checkbox_blue_stateChanged(int state) { ChooseCurve(show_blue_, state); }
  void on_combobox_pattern_uniformity_currentIndexChanged(int index);
  void OnRadioButtonxyYLuvToggled(bool is_on);

 private:
  void FillChoices() const;
  void MakeDiagrams();
  [[nodiscard]] bool ConfirmClose();
  // Why a discarded run's correction is still in the ramp.
  [[nodiscard]] static QString RampNotResetText();
  [[nodiscard]] const std::vector<ResultData>& Results() const;
  [[nodiscard]] DeltaEFormat ChosenFormat() const;
  [[nodiscard]] FograResultData::ColorPatchs ChosenPattern() const;

  void ShowAchievedInfomation();
  void ShowCoverage() const;
  void ShowGammaValues();
  void ShowCieDiagram(bool is_cie1931);

  void GetAverageAndMaxAndMinDeltaE(DeltaEFormat format) const;
  void UpdateChartPageButtons() const;
  void TurnChartPage(int step);
  void ShowDeltaEChart();
  void ChooseCurve(bool& is_wanted, int check_state);
  void ShowGammaChart();
  void ShowUniformity(FograResultData::ColorPatchs pattern, DeltaEFormat format);

  // What the user is told when a save fails: the cause, and what is on disk afterwards.
  [[nodiscard]] static QString SaveFailureText(const ProfileSaveOutcome& outcome);

  CalibrationRecordTool::CalibrationRecord calibration_record_;
  // A profile of this run that a failed save could not take away again, so that it lies on disk
  // without its record.
  QString unrecorded_profile_;
  Ui_FormNewResultPage ui_;
  std::shared_ptr<ProfileInstallerInterface> p_profile_installer_;
  WindowDrag drag_;
  int chart_page_ = 0;
  int patches_per_chart_ = 32;
  DeltaEFormat uniformity_format_ = kDeltaE2000;  // In which the grid was last drawn.
  // The measured curves that are wanted in the Gamma chart.
  bool show_white_ = true;
  bool show_red_ = true;
  bool show_green_ = true;
  bool show_blue_ = true;

  bool is_cie1931_ = true;
  std::shared_ptr<QGraphicsScene> p_cie1931_scene_ = std::make_shared<QGraphicsScene>();
  std::shared_ptr<QGraphicsScene> p_cie1976_scene_ = std::make_shared<QGraphicsScene>();
  std::shared_ptr<CieDiagramImageSetting> p_cie_setting_;
  std::shared_ptr<CieDiagramImage> p_cie1931_image_;
  std::shared_ptr<CieDiagramImage> p_cie1976_image_;
  std::shared_ptr<CieDiagramImage> p_current_cie_image_;

  // These two outlive the histogram, which `delta_e_scene_` owns.
  QVector<HistogramItem> histogram_items_;
  HistogramModel histogram_model_;
  QGraphicsScene gamma_scene_;
  QGraphicsScene delta_e_scene_;
  QGraphicsScene uniformity_scene_;
};
