/*
 * Drives the application's advanced window as a user would and reads back what it shows. Every
 * choice, entry and click goes through one check that the control is visible and enabled. Runs
 * build on this: Run clicks a start button and waits for the result page, and Calibrate and Verify
 * take what they need from that page and close it. Diagram turns scene items back into
 * chromaticities, so that tests can compare a drawing with published values.
 */
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"

#include <QAbstractItemView>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTest>
#include <stdexcept>

#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"
#include "Pellucor/Dialog/Diagram/Cie1976DiagramImage.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/Gui/PatchWindowUser.h"

namespace {

// The patch window's cube plays no part here, and OpenGL in software would take most of each run.
[[maybe_unused]] const bool kIsOpenGlOff = qputenv("QT_XCB_GL_INTEGRATION", "none");

// A failed check is recorded but does not stop the caller, so the action after it is still carried
// out.
void ExpectReachable(const QWidget* p_widget) {
  EXPECT_TRUE(p_widget->isVisible() && p_widget->isEnabled())
      << p_widget->objectName().toStdString() << " is hidden or disabled.";
}

// The way back from a place in the scene, through two points of a blank diagram of the same kind.
template <typename Image>
Xy ToChromaticity(const QGraphicsScene& scene, const QPointF& place) {
  // The blank diagram has the same scene rectangle as the real one, so both place a chromaticity
  // at the same pixel.
  const Image blank(std::make_shared<QGraphicsScene>(scene.sceneRect()),
                    std::make_shared<CieDiagramImageSetting>());
  const auto [x0, y0] = blank.ChromaticityToPixel({0.0, 0.0});
  const auto [x1, y1] = blank.ChromaticityToPixel({0.6, 0.6});
  // Each axis is inverted on its own as a straight line through the two points: a place at x0
  // gives 0, at x1 gives 0.6, and halfway between gives 0.3. An axis that runs downwards needs no
  // special case, as both differences change sign.
  return {0.6 * (place.x() - x0) / (x1 - x0), 0.6 * (place.y() - y0) / (y1 - y0)};
}

}  // namespace

Bench::BenchFile BenchWithModel(const std::string& model) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors[0].model = model;
  return file;
}

QStringList EntriesOf(const QComboBox* p_box) {
  QStringList entries;
  for (int i = 0; i < p_box->count(); ++i) entries << p_box->itemText(i);
  return entries;
}

TargetsApp::TargetsApp(const Bench::BenchFile& file, int default_mode)
    : RunningApp(default_mode, file) {
  // The switch has to come first, since the calibration page is then chosen from the advanced
  // window's menu.
  if (default_mode == Setting::kBasicMode) {
    ::Click(p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
  }
  OpenCalibrationPage();
}

void TargetsApp::OpenCalibrationPage() const {
  ::Choose(*p_advance_dialog_, AdvancedMenu::Calibration);
}

void TargetsApp::OpenVerificationPage() const {
  ::Choose(*p_advance_dialog_, AdvancedMenu::Verification);
}

// Through the box's list, so that its signals come in Qt's own order.
void TargetsApp::Choose(QComboBox* p_box, const QString& entry) {
  ExpectReachable(p_box);
  const int row = p_box->findText(entry);
  // An unknown entry ends only this function: the box keeps its entry, the test is marked as
  // failed and the caller goes on.
  ASSERT_GE(row, 0) << entry.toStdString();
  p_box->showPopup();
  // This only moves the highlight in the open list; the Enter key below makes it the box's choice.
  p_box->view()->setCurrentIndex(p_box->model()->index(row, 0));
  QTest::keyClick(p_box->view(), Qt::Key_Enter);
}

void TargetsApp::Enter(QDoubleSpinBox* p_box, double value) {
  ExpectReachable(p_box);
  // The box itself clamps the value to its range and rounds it to its number of decimals.
  p_box->setValue(value);
}

void TargetsApp::Click(QPushButton* p_button) {
  ExpectReachable(p_button);
  p_button->click();
}

void TargetsApp::SaveAs(const QString& name) const {
  ExpectReachable(ui.lineedit_calibration_settings);
  ui.lineedit_calibration_settings->setText(name);
  Click(ui.pushbutton_calibration_save);
}

// The rows are red, green and blue, each as x and then y, so primaries[1][0] goes to green's x.
void TargetsApp::EnterPrimaries(const Primaries& primaries) const {
  Choose(ui.combobox_gamut, "Custom");
  Enter(ui.spinbox_red_x, primaries[0][0]);
  Enter(ui.spinbox_red_y, primaries[0][1]);
  Enter(ui.spinbox_green_x, primaries[1][0]);
  Enter(ui.spinbox_green_y, primaries[1][1]);
  Enter(ui.spinbox_blue_x, primaries[2][0]);
  Enter(ui.spinbox_blue_y, primaries[2][1]);
}

void TargetsApp::Browse(const QString& path) {
  // The answer is laid ready first, because choosing the entry below brings up the file dialog.
  user.ChooseFile(path);
  Choose(ui.combobox_profile, "Browsing ICC Profile");
}

FormNewResultPage& TargetsApp::Run(QPushButton* p_start) {
  // Declared before the click, so that it is there for the whole run and gone once this function
  // returns.
  const PatchWindowUser at_the_patches;
  Click(p_start);
  // Throwing ends the test here; the callers use the returned page without any check.
  if (!WaitForRunEnd() || !ResultPage()) throw std::runtime_error("The run gave no result.");
  return *ResultPage();
}

QString TargetsApp::Calibrate(const QString& profile_name) {
  FormNewResultPage& page = Run(ui.pushbutton_start_calibration);
  user.ChooseFile(profile_name);
  page.findChild<QPushButton*>("pushbutton_save_report")->click();
  EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Save ICC and record successfully."));
  page.close();
  // The path is read from the bench monitor's state, not built from the name passed in.
  return bench.GetMonitor().State().profile;
}

double TargetsApp::Verify() {
  FormNewResultPage& page = Run(ui.pushbutton_start_verification);
  bool is_number = false;
  const double mean =
      page.findChild<QLabel*>("label_average_measured")->text().toDouble(&is_number);
  // Text that is no number converts to 0, which would pass as an excellent mean in a test for an
  // upper limit.
  EXPECT_TRUE(is_number);
  page.close();
  return mean;
}

QString TargetsApp::VerificationFigures() const {
  QStringList texts;
  for (const QLabel* p_label :
       {ui.label_white_point_cct_value, ui.label_white_point_x_value, ui.label_white_point_y_value,
        ui.label_white_point_red_x_value, ui.label_white_point_red_y_value,
        ui.label_white_point_green_x_value, ui.label_white_point_green_y_value,
        ui.label_white_point_blue_x_value, ui.label_white_point_blue_y_value}) {
    texts << p_label->text();
  }
  return texts.join(' ');
}

DiagramContent TargetsApp::Diagram(const QGraphicsView* p_view) const {
  const QGraphicsScene& scene = *p_view->scene();
  const auto read = [&](const QPointF& place) {
    return p_view == ui.graphicsview_cie1976 ? ToChromaticity<Cie1976DiagramImage>(scene, place)
                                             : ToChromaticity<Cie1931DiagramImage>(scene, place);
  };
  const QColor target_color =
      p_view == ui.graphicsview_cie_verification ? QColor(127, 127, 127) : QColor(Qt::yellow);

  DiagramContent content;
  // From the bottom up, so that the target's marker comes after that of D65.
  for (QGraphicsItem* p_item : scene.items(Qt::AscendingOrder)) {
    // A hidden triangle is skipped here, which is what leaves the target empty.
    if (!p_item->isVisible()) continue;
    if (const auto* p_marker = qgraphicsitem_cast<QGraphicsEllipseItem*>(p_item)) {
      // Item coordinates are read as scene coordinates, which agree as long as items stay at the
      // scene's origin. With several visible ellipses the last one wins.
      content.white = read(p_marker->rect().center());
    } else if (const auto* p_text = qgraphicsitem_cast<QGraphicsTextItem*>(p_item)) {
      // Prepending turns the drawing order round: texts stacked A, then B, give the legend B, A.
      content.legend.prepend(p_text->toPlainText());
    } else if (const auto* p_triangle = qgraphicsitem_cast<QGraphicsPolygonItem*>(p_item)) {
      ++content.triangle_count;
      // Other triangles count, but only the one with the target's pen colour gives corners.
      if (p_triangle->pen().color() != target_color) continue;
      const QPolygonF corners = p_triangle->polygon();
      content.target = {read(corners[0]), read(corners[1]), read(corners[2])};
    }
  }
  return content;
}

Bench::Xyz TargetsApp::Light(int red, int green, int blue) const {
  return bench.GetMonitor().TrueLight({red, green, blue});
}
