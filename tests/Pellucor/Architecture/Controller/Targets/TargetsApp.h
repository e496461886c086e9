// The application in its advanced window, and a user at its calibration and verification pages who
// can reach only the controls that are shown and enabled.
#pragma once

#include <gmock/gmock.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Pellucor/UiComponent/TrackedWidgets.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

// The wide-gamut bench, with its monitor posing as that model.
[[nodiscard]] Bench::BenchFile BenchWithModel(const std::string& model);

[[nodiscard]] QStringList EntriesOf(const QComboBox* p_box);

// What a chromaticity diagram shows, in its own coordinates.
struct DiagramContent {
  std::optional<Primaries> target;  // Empty while the triangle is hidden.
  Xy white{};
  int triangle_count = 0;
  QStringList legend;
};

class TargetsApp : public RunningApp {
 public:
  // Started in that window; from the basic window the user switches to the advanced one.
  explicit TargetsApp(const Bench::BenchFile& file = ShippedBench("wide.ini"),
                      int default_mode = Setting::kAdvancedMode);

  void OpenCalibrationPage() const;
  void OpenVerificationPage() const;

  static void Choose(QComboBox* p_box, const QString& entry);
  static void Enter(QDoubleSpinBox* p_box, double value);
  static void Click(QPushButton* p_button);

  void Select(const QString& target) const { Choose(ui.combobox_calibration_settings, target); }
  void Add() const { Click(ui.pushbutton_calibration_add); }
  void Edit() const { Click(ui.pushbutton_calibration_edit); }
  void Cancel() const { Click(ui.pushbutton_calibration_cancel); }
  void SaveAs(const QString& name) const;
  void EnterPrimaries(const Primaries& primaries) const;
  // An empty path cancels the dialog.
  void Browse(const QString& path);

  // These run to the end and close the result page. A calibration's profile is saved under that
  // name; the result is its path.
  QString Calibrate(const QString& profile_name = "calibrated");
  // The mean CIEDE2000 on the result page.
  [[nodiscard]] double Verify();

  // The verification page's figures: CCT, white, red, green and blue.
  [[nodiscard]] QString VerificationFigures() const;
  [[nodiscard]] DiagramContent Diagram(const QGraphicsView* p_view) const;
  [[nodiscard]] Bench::Xyz Light(int red, int green, int blue) const;

  const AdvancedDialogUi& ui = *p_advance_dialog_->GetUi();
  ModalScript user;

 private:
  [[nodiscard]] FormNewResultPage& Run(QPushButton* p_start);
};

// To the diagrams' resolution of about 450 pixels per unit.
MATCHER_P(IsDrawnAt, expected, "") {
  return std::abs(arg[0] - expected[0]) < 0.004 && std::abs(arg[1] - expected[1]) < 0.004;
}

inline auto IsTriangle(const Primaries& corners) {
  return testing::Optional(
      testing::ElementsAre(IsDrawnAt(corners[0]), IsDrawnAt(corners[1]), IsDrawnAt(corners[2])));
}
