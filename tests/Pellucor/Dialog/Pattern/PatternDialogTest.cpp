/*
 * Tests the full-screen window that shows colour patches to a sensor, mostly by reading the X
 * server's pixels rather than the window's own state. The simulated monitor has 3840 × 2160 pixels
 * while the screen has 1920 × 1080, so the two sizes cannot be mistaken for each other. A run goes
 * through Init, ShowForCalibration, the placement prompt of ShowFormMessage and FinishPositioning,
 * after which patches and uniformity positions can be drawn; StartMeasuring does these steps in
 * that order.
 */
#include "Pellucor/Dialog/Pattern/PatternDialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Dialog/Pattern/RGBcube.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"

namespace {

using CalibrationEnum::UniformityMode;

// What the X server shows, whatever the window believes that it has painted.
QImage OnScreen(const QRect& rect) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// One deviating pixel is enough to fail. Both images are RGB32, since QImage takes images of
// different formats as unequal.
bool ShowsOnly(const QRect& rect, const QColor& color) {
  QImage plain(rect.size(), QImage::Format_RGB32);
  plain.fill(color);
  return OnScreen(rect) == plain;
}

class PatternDialogTest : public testing::Test {
 protected:
  static Bench::BenchFile Monitor4k() {
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.monitors[0].pixels = {3840, 2160};
    return file;
  }

  QSize Init(InstName kind = InstName::LumidexWheel) {
    QSize resolution;
    EXPECT_TRUE(window.Init(resolution.rwidth(), resolution.rheight(), kind, 0, 0, 1920, 1080));
    return resolution;
  }

  void StartMeasuring() {
    monitors->InitMonitor(true);
    Init();
    window.ShowForCalibration();
    // Answers the placement prompt, which ShowFormMessage waits for, and so must exist before that
    // call.
    const PatchWindowUser user;
    ASSERT_TRUE(window.ShowFormMessage());
    window.FinishPositioning();
  }

  // The cube as the X server shows it, once that has become what the cube's own state draws.
  QImage CubeOnScreenWhenSettled() const {
    auto& cube = *window.findChild<RGBcube*>();
    const QImage drawn = cube.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QRect rect(cube.mapToGlobal(QPoint(0, 0)), cube.size());
    QImage shown;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = OnScreen(rect)) == drawn; }, 10'000));
    return shown;
  }

  // Also used as screen coordinates, which works because Init places the window at 0, 0 of the
  // screen.
  QRect Outline() const { return Child<QLabel>(window, "label_colorsensor").geometry(); }

  // The captions of the buttons that can be clicked now, joined by blanks; hidden and disabled
  // ones are left out.
  QString Buttons() const {
    QStringList shown;
    for (const auto* p_button : window.findChildren<QPushButton*>()) {
      if (p_button->isVisible() && p_button->isEnabled()) shown << p_button->text();
    }
    return shown.join(' ');
  }

  OnBench bench{Monitor4k()};
  std::shared_ptr<MonitorManager> monitors = std::make_shared<MonitorManager>();
  PatternDialog window{monitors};
};

TEST_F(PatternDialogTest, TakesTheMonitorsMeasuresFromItsEdidOrElseFromTheScreen) {
  // The monitors are not initialised yet, so the size of the screen is reported.
  EXPECT_EQ(Init(), QSize(1920, 1080));
  window.ShowForCalibration();
  // The outline is 6.5 cm wide, which at 96 dots per inch makes about 246 pixels.
  EXPECT_NEAR(Outline().width(), 6.5 / 2.54 * 96, 1.0);

  monitors->InitMonitor(true);
  EXPECT_EQ(Init(), QSize(3840, 2160));
  window.ShowForCalibration();
  EXPECT_EQ(window.geometry(), QRect(0, 0, 1920, 1080));
  // Centred on the screen: 856 + 208 / 2 = 960 and 437 + 206 / 2 = 540.
  EXPECT_EQ(Outline(), QRect(856, 437, 208, 206));

  Init(InstName::CL200A);
  window.ShowForCalibration();
  EXPECT_EQ(Outline().size(), QSize(208, 206));
}

TEST_F(PatternDialogTest, HasThePatchAndNothingElseUnderTheSensorWhenSetColorReturns) {
  StartMeasuring();
  for (const QColor& color : {QColor(255, 255, 255), QColor(1, 0, 254), QColor(0, 0, 0)}) {
    window.SetColor(color);
    // Checked without any wait, because a measurement may begin as soon as SetColor returns.
    EXPECT_TRUE(ShowsOnly(Outline(), color));
  }
  for (const auto mode :
       {UniformityMode::Grid3x3, UniformityMode::Grid5x5, UniformityMode::Grid7x3}) {
    auto positions = GetUniformityPositions(mode);
    positions.push_back(GetUniformityCenterPosition(mode));
    QColor color = Qt::black;
    for (const auto& position : positions) {
      SCOPED_TRACE(testing::Message() << GetUniformityModeName(mode) << ' ' << position.order);
      window.DrawUniformityPosition(position, mode);
      // The outline must be visible over the previous patch here, and gone once SetColor has
      // returned below.
      EXPECT_FALSE(ShowsOnly(Outline(), color));
      // Turns a pixel into a cell: with three columns, x = 960 gives 960 * 3 / 1920 = 1.
      EXPECT_EQ(Outline().center().x() * GetUniformityColumnCount(mode) / 1920, position.column);
      EXPECT_EQ(Outline().center().y() * GetUniformityRowCount(mode) / 1080, position.row);
      // The red value follows the position, so a patch left from the one before would be noticed.
      color = QColor(position.order, 63, 127);
      window.SetColor(color);
      EXPECT_TRUE(ShowsOnly(Outline(), color));
    }
  }
}

// The cube leaves out the small cubes above the patch. Looking along the grey diagonal, the middle
// pixel then shows the last level of 0/11 … 11/11 that is not above it: 93 for the window's grey
// of 100, before any patch is shown.
TEST_F(PatternDialogTest, ShowsTheCubeOfTheWindowsGreyAtThePlacementPromptOfEveryRun) {
  monitors->InitMonitor(true);
  // A finished run ends on black; a cancelled one wherever it was, here on white.
  for (const QColor& last_patch : {QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0)}) {
    SCOPED_TRACE(last_patch.name().toStdString());
    Init();
    window.ShowForCalibration();
    QImage at_prompt;
    const PatchWindowUser user([&](QWidget& /*window*/, int wait) {
      // The picture is taken at the first wait only, while the placement prompt is up.
      if (wait == 0) at_prompt = CubeOnScreenWhenSettled();
      return true;
    });
    ASSERT_TRUE(window.ShowFormMessage());
    const QColor middle = at_prompt.pixelColor(at_prompt.width() / 2, at_prompt.height() / 2);
    // A grey of 100 is 4.3 elevenths of 255, so the last level not above it is 4/11, which is 93.
    EXPECT_EQ(std::min({middle.red(), middle.green(), middle.blue()}), 93);

    window.FinishPositioning();
    window.SetColor(last_patch);
    window.CloseDialog();
  }
}

TEST_F(PatternDialogTest, OffersTheButtonsThatAPositionAllows) {
  const QSignalSpy resume(&window, &PatternDialog::SignalSetResume);
  StartMeasuring();
  EXPECT_EQ(Buttons(), "Cancel");
  const auto mode = UniformityMode::Grid3x3;
  window.DrawUniformityPosition(GetUniformityPositions(mode)[0], mode);
  EXPECT_EQ(Buttons(), "Measure Cancel");
  window.DrawUniformityPosition(GetUniformityPositions(mode)[1], mode);
  // From the second position on, Previous takes the place of Cancel.
  EXPECT_EQ(Buttons(), "Measure Previous");
  Child(window, "pushbutton_measure").click();
  // After a click no button is left until the next position is drawn, so a second click cannot get
  // in.
  EXPECT_EQ(Buttons(), "");
  EXPECT_EQ(resume.count(), 1);
  window.DrawUniformityPosition(GetUniformityPositions(mode)[2], mode);
  Child(window, "pushbutton_previous").click();
  EXPECT_EQ(Buttons(), "");
  window.DrawUniformityPosition(GetUniformityPositions(mode)[1], mode);
  EXPECT_EQ(Buttons(), "Measure Previous");
  // The centre position offers no Measure button, only Cancel.
  window.DrawUniformityPosition(GetUniformityCenterPosition(mode), mode);
  EXPECT_EQ(Buttons(), "Cancel");
}

TEST_F(PatternDialogTest, WritesEachLuminanceIntoTheCellWhereItWasMeasured) {
  StartMeasuring();
  UniformityResultData data;
  // Two luminances before and, after the pop_back, one for the verification, so that the two lines
  // of a cell can be told apart.
  data.fogra_measure_data_vector_.assign(2, {{{.xyz = {95, 100, 108}}}});
  window.SetBeforeUniformityData(data);
  data.fogra_measure_data_vector_.pop_back();
  window.SetVerifyUniformityData(data);
  const auto mode = UniformityMode::Grid3x3;
  window.DrawUniformityPosition(GetUniformityPositions(mode)[8], mode);
  window.SetColor(Qt::black);

  // Tells whether a cell, 640 × 360 pixels large, has its first line (before) and its second
  // (verification), by looking for anything not black in two small strips. For cell 1, 1 these
  // start at 650, 702 and 650, 682.
  const auto lines = [](int column, int row) {
    const QPoint corner(column * 640 + 10, row * 360);
    return std::pair{!ShowsOnly({corner + QPoint(0, 342), QSize(30, 10)}, Qt::black),
                     !ShowsOnly({corner + QPoint(0, 322), QSize(30, 10)}, Qt::black)};
  };
  // The first luminance belongs to the centre cell and the second to the top left one; the cell
  // between them has none.
  EXPECT_EQ(lines(1, 1), std::pair(true, true));
  EXPECT_EQ(lines(0, 0), std::pair(true, false));
  EXPECT_EQ(lines(1, 0), std::pair(false, false));

  window.DrawUniformityPosition({}, UniformityMode::Off);
  // The area covers the strips of the two cells that held text, so switching the mode off must
  // have erased it.
  EXPECT_TRUE(ShowsOnly({0, 340, 680, 400}, Qt::black));
}

}  // namespace
