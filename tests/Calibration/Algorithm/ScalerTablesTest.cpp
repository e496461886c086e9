// The four table formats, read back by a decoder that shares nothing with the encoder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"

namespace {

using testing::ElementsAre;
using Bytes = std::vector<unsigned char>;

// Output equals input, so a table made from it shows the grid and the scaling alone.
const CurveTable kStraight{{0, 0.5, 1}, {0, 0.5, 1}};

Bytes PreGamma(double exponent, int kind) {
  return CalibrationAlgorithm::CalculatePreGammaData(
      std::make_shared<ExponentialGamma>(GammaValue::Formula(GammaValue::kPower, exponent)), kind);
}

// Lets a test choose the light at exact inputs and so predict single entries.
Bytes PreGammaThrough(const std::vector<double>& levels, const std::vector<double>& light,
                      int kind) {
  return CalibrationAlgorithm::CalculatePreGammaData(
      std::make_shared<UserDefineCurveGamma>(GammaValue(GammaValue::kUserCurve, {levels}, {light})),
      kind);
}

std::array<Bytes, 3> PostGamma(bool compact, const CurveTable& red, const CurveTable& green,
                               const CurveTable& blue, int method = kSplineInterpolation) {
  // Red starts with 5000 stale bytes, more than either format needs, so the size checks prove that
  // the table is rebuilt and not just overwritten at the front.
  std::array<Bytes, 3> tables{Bytes(5000, 1), Bytes(), Bytes()};
  CalibrationAlgorithm::CalculatePostGammaData(method, tables[0], tables[1], tables[2], compact,
                                               red, green, blue);
  return tables;
}

// Slot `index` of a table that holds two values in every three bytes.
int Slot(const Bytes& table, int index) {
  // The even slot is the first byte and the high half of the second; the odd slot is the low half
  // of the second and the third byte. AB C1 23 reads as 0xABC and 0x123.
  const int at = index / 2 * 3;
  return index % 2 == 0 ? table.at(at) * 16 + table.at(at + 1) / 16
                        : table.at(at + 1) % 16 * 256 + table.at(at + 2);
}

// Sixteen-bit entries have their high byte first.
int Word(const Bytes& table, std::size_t index) {
  return table.at(2 * index) * 256 + table.at(2 * index + 1);
}

// The grid from 0 to `last`; the step changes at each of the given points.
std::vector<int> Grid(const std::map<int, int>& steps, int last) {
  std::vector<int> grid;
  // upper_bound finds the next change after the point, and the entry before it holds the step in
  // force. With {0, 1} and {4, 4} the grid starts 0, 1, 2, 3, 4, 8. The map needs a key of 0, or
  // the first point would have no entry to step back to.
  for (int point = 0; point <= last; point += std::prev(steps.upper_bound(point))->second) {
    grid.push_back(point);
  }
  return grid;
}

TEST(PreGamma, ChangesItsUnitTwiceInTheStandardTable) {
  const Bytes table = PreGamma(1.0, 0);
  ASSERT_EQ(table.size(), 197U);
  // Slot i stands for input i / 128. Up to slot 7 full light is 65535, up to 31 it is 16383, then
  // 4095. Slot 8 would be 4096 in the first unit, one more than twelve bits hold, so it becomes 8
  // / 128 · 16383 = 1024. Slot 129 only fills the last byte group.
  for (const auto& [index, entry] :
       {std::pair(0, 0), {7, 3584}, {8, 1024}, {31, 3968}, {32, 1024}, {128, 4095}, {129, 0}}) {
    EXPECT_EQ(Slot(table, index), entry) << index;
  }
  // The two bytes after the slots name the last slot of the first and of the second unit.
  EXPECT_THAT((std::array{table[195], table[196]}), ElementsAre(7, 31));
  EXPECT_EQ(PreGamma(1.0, 2), table);
}

TEST(PreGamma, ChangesItsUnitOnlyAbove1020InTheCompactTable) {
  const Bytes table = PreGamma(1.0, 1);
  ASSERT_EQ(table.size(), 101U);
  // Inputs go in steps of 1 / 64 and entries end at 1020, with full light at 16320, 4080 and 1020.
  // Slot 4 is exactly 1020 and keeps the first unit; slot 5 changes to 5 / 64 · 4080 = 319.
  for (const auto& [index, entry] :
       {std::pair(1, 255), {4, 1020}, {5, 319}, {16, 1020}, {17, 271}, {64, 1020}, {65, 0}}) {
    EXPECT_EQ(Slot(table, index), entry) << index;
  }
  EXPECT_THAT((std::array{table[99], table[100]}), ElementsAre(4, 16));
}

TEST(PreGamma, BoundsTheSegmentsOfAPowerCurveAndPacksPairsHighBitsFirst) {
  const Bytes standard = PreGamma(2.2, 0);
  const Bytes compact = PreGamma(2.2, 1);
  // At slot 36 the light is (36 / 128)^2.2, about 0.0614 or 4022 in the first unit; slot 37 would
  // pass 4095. The compact table covers the same inputs with half as many steps, so its bounds are
  // half as large.
  EXPECT_THAT((std::array{standard[195], standard[196], compact[99], compact[100]}),
              ElementsAre(36, 68, 18, 34));

  const auto head = [](const Bytes& table) { return Bytes(table.begin(), table.begin() + 3); };
  // The levels are the inputs of slots 0 and 1, and the light is a whole number of first units, so
  // the packed digits can be read straight from the bytes.
  EXPECT_THAT(head(PreGammaThrough({0, 1 / 128.0}, {0xABC / 65535.0, 0x123 / 65535.0}, 0)),
              ElementsAre(0xAB, 0xC1, 0x23));
  EXPECT_THAT(head(PreGammaThrough({0, 1 / 64.0}, {0x2BC / 16320.0, 0x123 / 16320.0}, 1)),
              ElementsAre(0x2B, 0xC1, 0x23));
}

TEST(PreGamma, SaturatesWhereACurveIsTooBrightForItsSegment) {
  const Bytes table = PreGammaThrough({0, 1}, {0.5, 1}, 0);
  // Even at input 0 the light is 0.5, too much for both finer units, yet each still gets one slot,
  // which stops at 4095. Slot 2 is the first in the coarse unit: (0.5 + 1 / 256) · 4095 is 2063
  // for slot 1, and 2079 one step later.
  EXPECT_THAT((std::array{Slot(table, 0), Slot(table, 1), Slot(table, 2)}),
              ElementsAre(4095, 4095, 2079));
  EXPECT_THAT((std::array{table[195], table[196]}), ElementsAre(0, 1));
}

TEST(PreGamma, HoldsOnlyTheLightAboveTheDicomCurvesBlack) {
  const auto p_curve = std::make_shared<DICOMGamma>(GammaValue::Formula(GammaValue::kDicom));
  // The range has to be set before the table is computed, since the curve's light depends on both
  // the white and the black luminance.
  p_curve->SetLuminanceRange(100, 0.5);
  const Bytes table = CalibrationAlgorithm::CalculatePreGammaData(p_curve, 0);
  EXPECT_EQ(Slot(table, 0), 0);
  // Half-way between the two JND indices, the standard has 16.11 cd/m².
  EXPECT_NEAR(0.5 + (100 - 0.5) * Slot(table, 64) / 16383.0, 16.11, 0.01);
  // Slot 0 at 0 and the last slot at full scale show that the table spans black to white and
  // leaves out the 0.5 cd/m² of black itself.
  EXPECT_EQ(Slot(table, 128), 4095);
}

TEST(PostGamma, SamplesEachChannelsInverseOnTheStandardGrid) {
  const std::vector<int> grid =
      Grid({{0, 1}, {4, 4}, {16, 16}, {256, 64}, {2048, 256}, {8192, 1024}}, 1 << 20);
  // Green rises so slowly at first that the finest steps of the grid show in its table.
  const auto [red, green, blue] = PostGamma(false, kStraight, {{0, 0.5, 1}, {0, 0.01, 1}},
                                            {{0, 0.5}, {0, 1}}, kLinearInterpolation);
  ASSERT_EQ(red.size(), 2182U);
  ASSERT_EQ(grid.size(), 1091U);
  for (std::size_t k = 0; k < grid.size(); ++k) {
    // The last grid point, 1048576, is one above full scale, hence the limit at 1.
    const double light = std::min(grid[k] / 1048575.0, 1.0);
    // The inverse of green's two straight pieces: 0.5 / 0.01 = 50 below the bend and 0.5 / 0.99 =
    // 1 / 1.98 above it. Blue's curve ends at drive 0.5, so its entries reach only half of 16368.
    const double green_drive = light < 0.01 ? light * 50 : 0.5 + (light - 0.01) / 1.98;
    ASSERT_NEAR(Word(red, k), light * 16368, 0.51) << k;
    ASSERT_NEAR(Word(green, k), green_drive * 16368, 0.51) << k;
    ASSERT_NEAR(Word(blue, k), light * 8184, 0.51) << k;
  }
  EXPECT_THAT((std::array{red[2180], red[2181]}), ElementsAre(0x3F, 0xF0));
}

TEST(PostGamma, FillsTheCompactTablesSlotsInTheMonitorsOrder) {
  // Up to the grid point 1023 this curve makes each entry equal to its grid point.
  const CurveTable steep{{0, 1}, {0, 1023 / 65535.0}};
  const auto [red, green, blue] = PostGamma(true, steep, kStraight, steep);
  ASSERT_EQ(red.size(), 411U);
  std::vector<int> leading;
  for (int slot = 0; slot < 20; ++slot) leading.push_back(Slot(red, slot));
  // Slots 6 and 7 hold 48 before 32, and zeros stand at slots 5, 8, 16 and 17, so the entries
  // don't simply ascend.
  EXPECT_THAT(leading, ElementsAre(0, 4, 8, 12, 16, 0, 48, 32, 0, 64, 128, 192, 256, 320, 384, 448,
                                   0, 0, 512, 768));
  // From slot 18 on the grid is regular, 256 per slot counted from slot 16. Slot 17 is left out
  // because it holds 0; the entry for 256 is in slot 12.
  for (int slot = 18; slot < 272; ++slot) {
    ASSERT_NEAR(Slot(green, slot), (slot - 16) * 256 / 65535.0 * 1023, 0.51) << slot;
  }
  EXPECT_THAT((std::array{Slot(green, 271), Slot(green, 272), Slot(green, 273)}),
              ElementsAre(1019, 0, 0));
}

}  // namespace
