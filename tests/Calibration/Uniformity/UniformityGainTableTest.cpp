/*
 * Checks how luminance readings on a 3x3, 5x5 or 7x3 grid become one gain per screen block. The
 * helper feeds rising luminances through Initialize and CalculateGain, which returns the dimmest
 * one, and the tests inspect the matrix left in the table.
 */
#include "Calibration/Uniformity/UniformityGainTable.h"

#include <gmock/gmock.h>

namespace {

using enum CalibrationEnum::UniformityMode;

// Position i, counted row by row, has the luminance 100 + i.
Matrix GainsOfRisingGrid(int width, int height, CalibrationEnum::UniformityMode mode, int count) {
  std::vector<FograMeasurementData> positions;
  for (int i = 0; i < count; ++i) positions.push_back({{MeasureContext{.xyz = {0, 100.0 + i, 0}}}});
  UniformityGainTable table;
  table.Initialize(width, height, positions, mode);
  EXPECT_EQ(table.CalculateGain(), 100.0);
  return table.gain_matrix_;
}

TEST(UniformityGainTable, DimsEachPositionsBlocksToTheDimmestPosition) {
  struct Case {
    CalibrationEnum::UniformityMode mode;
    std::vector<int> first_columns, first_rows;
  };
  for (const auto& [mode, columns, rows] :
       {Case{Grid3x3, {4, 14, 24}, {1, 6, 11}}, Case{Grid5x5, {2, 8, 14, 20, 26}, {0, 3, 6, 9, 12}},
        Case{Grid7x3, {1, 5, 9, 14, 18, 22, 26}, {1, 6, 11}}}) {
    const Matrix gains = GainsOfRisingGrid(1920, 1080, mode, columns.size() * rows.size());
    ASSERT_EQ(gains.ColumnCount(), 32);
    ASSERT_EQ(gains.RowCount(), 18);
    double luminance = 100;
    for (const int row : rows) {
      for (const int column : columns) {
        // The gain is the dimmest luminance divided by that of the position, so 104 gives 100 /
        // 104. Two blocks of each measured patch are checked, and the luminance moves on after the
        // second.
        EXPECT_DOUBLE_EQ(gains[row][column], 100 / luminance) << row << ' ' << column;
        EXPECT_DOUBLE_EQ(gains[row + 2][column + 3], 100 / luminance++) << row << ' ' << column;
      }
    }
  }
}

TEST(UniformityGainTable, FillsTheGapsInStraightLinesUpToABorderOfOne) {
  const Matrix gains = GainsOfRisingGrid(1920, 1080, Grid3x3, 9);
  // Row 5 is midway between patches in rows 4 and 6. In the next line column 9 lies 2 blocks from
  // column 7 and 5 from column 14, hence the weights 5 and 2.
  EXPECT_NEAR(gains[5][14], (100 / 101.0 + 100 / 104.0) / 2, 1e-12);
  EXPECT_NEAR(gains[6][9], (5 * 100 / 103.0 + 2 * 100 / 104.0) / 7, 1e-12);
  // Column 0 is fixed at 1 and the patch starts at column 4, so column 1 takes three parts of 1.
  EXPECT_NEAR(gains[6][1], (3 + 100 / 103.0) / 4, 1e-12);
  EXPECT_THAT(gains[17], testing::Each(1.0));
}

TEST(UniformityGainTable, StaysInsideTheGridOfATinyScreen) {
  for (const int pixels : {0, 64, 200, 400}) {
    const Matrix gains = GainsOfRisingGrid(pixels, pixels, Grid7x3, 21);
    for (const auto& row : gains.rows) {
      // The brightest of 21 positions has 120, so no gain may fall below 100 / 120 = 0.833.
      EXPECT_THAT(row, testing::Each(testing::AllOf(testing::Gt(0.8), testing::Le(1.0)))) << pixels;
    }
  }
}

}  // namespace
