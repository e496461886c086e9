/*
 * Calls the layout functions with fixed screen, grid and panel sizes and compares the rectangles,
 * lines and fonts they give back, so no window is opened. The last test covers the progress text:
 * it puts a translator into the application and checks which part of a line goes through it.
 */
#include "Pellucor/Dialog/Pattern/PatternLayout.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTranslator>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Pellucor/Dialog/Pattern/ProgressText.h"
#include "tests/support/QtPrinters.h"

namespace {

using namespace PatternLayout;
using CalibrationEnum::UniformityMode;

constexpr QSize kPanel(541, 331);

TEST(PatternLayout, GivesTheOutlineTheInstrumentsTrueSize) {
  const QSize screen(2560, 1440);
  const auto size = [&](QSize edid_cm, QSizeF system_mm) {
    const auto picture =
        SensorPictureOf(InstName::i1DisplayPro, screen, ImageSize(edid_cm, system_mm, screen));
    return picture ? picture->size : QSize();
  };
  // Both sources give a size here and the EDID wins: 2560 pixels over 600 mm make 4.27 per mm, so
  // 164 pixels are about 38 mm. The 300 mm of the system would give 328, as in the next case.
  EXPECT_EQ(size({60, 34}, {300, 170}), QSize(164, 275));
  // An EDID with one zero holds an aspect ratio, not a size.
  EXPECT_EQ(size({79, 0}, {300, 170}), QSize(328, 550));
  EXPECT_EQ(size({0, 0}, {0, 0}), QSize(145, 245));
  EXPECT_FALSE(SensorPictureOf(InstName::CS2000A, screen, {60, 34}));
}

TEST(PatternLayout, DrawsTheGridsLinesBetweenItsCells) {
  std::vector<int> xs;
  std::vector<int> ys;
  for (const QLine& line : GridLines({1920, 1080}, {7, 3})) {
    (line.dx() == 0 ? xs : ys).push_back(line.dx() == 0 ? line.x1() : line.y1());
  }
  // A line takes the last pixel before a cell boundary: 1920 / 7 is 274 rounded down, which gives
  // 273, and 1080 / 3 gives 359.
  EXPECT_THAT(xs, testing::ElementsAre(273, 547, 821, 1096, 1370, 1644));
  EXPECT_THAT(ys, testing::ElementsAre(359, 719));
}

TEST(PatternLayout, KeepsTheStatusPanelClearOfTheSensorAndItsButtonsOnTheScreen) {
  EXPECT_EQ(StatusPanelRect({1920, 1080}, kPanel, false, {}), QRect(689, 0, 541, 331));
  EXPECT_EQ(StatusPanelRect({1920, 1080}, kPanel, true, {}), QRect(689, 749, 541, 331));

  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080)}) {
    for (const auto mode :
         {UniformityMode::Grid3x3, UniformityMode::Grid5x5, UniformityMode::Grid7x3}) {
      const QSize grid(GetUniformityColumnCount(mode), GetUniformityRowCount(mode));
      for (const auto& cell : GetUniformityPositions(mode)) {
        SCOPED_TRACE(testing::Message()
                     << screen.width() << ' ' << grid.width() << ' ' << cell.order);
        const QRect sensor = SensorRect(screen, grid, cell.column, cell.row, {240, 220});
        const QRect panel = StatusPanelRect(screen, kPanel, cell.upper_part == 1, sensor);
        EXPECT_FALSE(panel.intersects(sensor));
        // Only the left 310 of the panel's 541 columns may leave the screen; the other 231 have to
        // stay on it, over the full height.
        EXPECT_TRUE(QRect({}, screen).contains(panel.adjusted(310, 0, 0, 0)));
      }
    }
  }
}

TEST(PatternLayout, SizesACellsTextsForTheGridAndTheScreen) {
  // QFont answers -1 for the unit its size was not set in, which tells a size in points from one
  // in pixels.
  const auto numbers = [](const CellText& text) {
    return std::array{text.font.pointSize(), text.font.pixelSize(), text.before_offset,
                      text.verify_offset};
  };
  using Numbers = std::array<int, 4>;
  EXPECT_EQ(numbers(CellTextOf(UniformityMode::Grid3x3, {1920, 1080}, 360, 144)),
            (Numbers{16, -1, 324, 294}));
  EXPECT_EQ(numbers(CellTextOf(UniformityMode::Grid7x3, {1920, 1080}, 360, 144)),
            (Numbers{10, -1, 334, 314}));
  EXPECT_EQ(numbers(CellTextOf(UniformityMode::Grid5x5, {3840, 2160}, 432, 96)),
            (Numbers{-1, 26, 396, 356}));
}

TEST(ProgressText, TranslatesTheSentenceAndKeepsTheReading) {
  struct Brackets : QTranslator {
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override {
      return QString("[%1:%2]").arg(context, text);
    }
  } translator;
  QCoreApplication::installTranslator(&translator);
  EXPECT_EQ(TranslateProgress("Start verification."), "[PatternDialog:Start verification.]");
  EXPECT_EQ(TranslateProgress("Verify. "), "[PatternDialog:Verify.] ");
  // Only the sentence is looked up. The reading comes back unchanged, though its numbers hold full
  // stops too.
  EXPECT_EQ(TranslateProgress("Verify patterns. X = 1.5 Y = 2.0"),
            "[PatternDialog:Verify patterns.] X = 1.5 Y = 2.0");
}

}  // namespace
