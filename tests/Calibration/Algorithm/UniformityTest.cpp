/*
 * Checks the uniformity grids and the comparison of their measurements. A grid is walked in
 * measuring order starting at the centre, and sorting by grid turns readings taken in that order
 * back into rows. The expected orders are written out by hand, and each reading carries its own
 * number as luminance, so a misplaced one is visible. The result test compares measured sets with
 * a reference patch by patch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Algorithm/UniformityResultData.h"

namespace {

using CalibrationEnum::UniformityMode;
using CalibrationEnum::UniformityPosition;

// Describes one expected grid. The orders are listed by cell, and each value tells when that cell
// is measured, with 0 for the centre.
struct Grid {
  UniformityMode mode;
  const char* name;
  int columns;
  // Counts the leading cells, row by row, that are flagged as upper. The middle row belongs to
  // them: 6 of 9 cells in the 3x3 grid.
  int upper_count;
  std::vector<int> orders;  // Row by row.
};

const std::vector<Grid> kGrids{
    {UniformityMode::Grid3x3, "3x3", 3, 6, {1, 2, 3, 5, 0, 4, 6, 7, 8}},
    {UniformityMode::Grid5x5, "5x5", 5, 15, {1,  2,  3,  4,  5,  10, 9,  8,  7,  6,  11, 12, 0,
                                             13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24}},
    {UniformityMode::Grid7x3, "7x3", 7, 14, {1,  2, 3, 4,  5,  6,  7,  13, 12, 11, 0,
                                             10, 9, 8, 14, 15, 16, 17, 18, 19, 20}}};

FograMeasurementData Reading(double luminance) { return {{{{0, luminance, 0}}}}; }

TEST(UniformityGrid, IsWalkedFromTheCentreInASerpentineAndSortedBackIntoRows) {
  for (const auto& [mode, name, columns, upper_count, orders] : kGrids) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GetUniformityModeName(mode), name);
    const std::vector<UniformityPosition> positions = GetUniformityPositions(mode);
    ASSERT_EQ(positions.size(), orders.size());
    // The centre asked for on its own has the place of the first position, but 255 in the order
    // field.
    EXPECT_EQ(GetUniformityCenterPosition(mode),
              (UniformityPosition{positions[0].row, positions[0].column, 255, 1}));

    std::vector<FograMeasurementData> measured;
    std::vector<FograMeasurementData> in_rows;
    for (int i = 0; i < std::ssize(orders); ++i) {
      // Reads the table both ways: cell i must be found at index orders[i] of the walk. In the 3x3
      // grid cell 3 has order 5, so positions[5] is row 1, column 0.
      EXPECT_EQ(positions[orders[i]],
                (UniformityPosition{i / columns, i % columns, orders[i], i < upper_count}));
      measured.push_back(Reading(i));
      in_rows.push_back(Reading(orders[i]));
    }
    EXPECT_EQ(SortUniformityMeasurementsByGrid(measured, mode), in_rows);
    // With one reading missing the cells can't be assigned, so the input comes back in the order
    // given.
    measured.pop_back();
    EXPECT_EQ(SortUniformityMeasurementsByGrid(measured, mode), measured);
  }
}

TEST(UniformityGrid, HasNoPositionsWhenOffOrUnknown) {
  for (const auto& [mode, name] :
       {std::pair(UniformityMode::Off, "N/A"), {static_cast<UniformityMode>(0x0304), ""}}) {
    EXPECT_EQ(GetUniformityModeName(mode), name);
    EXPECT_TRUE(GetUniformityPositions(mode).empty());
    // Without a grid the centre falls back to row 0, column 0, still with order 255 and the upper
    // flag.
    EXPECT_EQ(GetUniformityCenterPosition(mode), (UniformityPosition{0, 0, 255, 1}));
  }
}

TEST(UniformityResult, ComparesChromaticityAndLuminanceApart) {
  UniformityResultData data;
  data.reference_measure_data_ = {{{{100, 100, 100}}, {{20, 20, 20}}}};
  // A dimmer white, a grey with X raised by 1.02³, and a patch that the reference lacks.
  data.fogra_measure_data_vector_ = {data.reference_measure_data_,
                                     {{{{80, 80, 80}}, {{21.22416, 20, 20}}, {{5, 5, 5}}}}};
  // Called twice on purpose: the second run must replace the results, or four sets would come back
  // instead of two.
  data.CalculateUniformityResult({1, 1, 1});
  const auto results = data.CalculateUniformityResult({1, 1, 1});
  ASSERT_THAT(results, testing::ElementsAre(testing::SizeIs(2), testing::SizeIs(2)));
  // Chromaticity is compared with luminance divided out, so the dimmer white differs by nothing
  // there and by 100 - 80 = 20 in luminance.
  EXPECT_EQ(results[1][0].delta_e_2000, 0.0);
  EXPECT_EQ(results[1][0].delta_luminance, 20.0);
  // X / Y is 1.02³, its cube root 1.02, and a = 500 · (1.02 - 1) = 10. CIE94 gives the same 10
  // since the reference is neutral; CIEDE2000 stretches a at low chroma and gives more.
  EXPECT_NEAR(results[1][1].measure_lab.a, 10.0, 1e-9);
  EXPECT_NEAR(results[1][1].delta_e_1976, 10.0, 1e-9);
  EXPECT_NEAR(results[1][1].delta_e_1994, 10.0, 1e-9);
  EXPECT_NEAR(results[1][1].delta_e_2000, 11.205, 1e-3);

  data.Clear();
  EXPECT_TRUE(data.fogra_measure_data_vector_.empty() && data.compare_result_vector_.empty());
  // The reference outlives Clear, so new measurements can be compared with it.
  EXPECT_EQ(data.reference_measure_data_.measure_contexts.size(), 2U);
}

}  // namespace
