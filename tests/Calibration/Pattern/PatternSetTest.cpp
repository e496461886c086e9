/*
 * Checks the lists of colour patches that are shown and measured: their number, their order and
 * their exact components. Patch turns 8-bit codes into the pattern type, so that expected colours
 * can be written as integers, and WriteUserPatches puts a file where the solid colours look for
 * the user's own list. Whether that file is accepted decides between its rows and the shipped
 * ones. The last tests cover the panel patches and the record that receives their measurements.
 */
#include "Calibration/Pattern/PatternSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Calibration/Pattern/CalibrationPatternData.h"
#include "Calibration/Pattern/MeasurementRecords.h"
#include "Platform/UserFolders.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;
using Codes = std::array<int, 3>;

RGBPattern Patch(const Codes& codes) { return RGBPattern(codes[0], codes[1], codes[2], 255.0); }

void WriteUserPatches(const QByteArray& text) {
  WriteFile(Platform::UserFolders::Data() + "/solid_coated_patches.csv", text);
}

TEST(RGBPattern, IsClassifiedByItsExactComponents) {
  // The first element spells out the pair type, from which the braced ones after it take theirs.
  // The comparison has no tolerance: 1e-9 of red is already red, not black.
  for (const auto& [patch, type] : {std::pair(RGBPattern(1, 1, 1), 0),
                                    {{0, 0, 0}, 1},
                                    {{1e-9, 0, 0}, 3},
                                    {{0, 0.5, 0}, 4},
                                    {{0, 0, 1}, 5},
                                    {{1, 1, 0}, 6},
                                    {{0.5, 0.5, 0.5001}, 6}}) {
    EXPECT_EQ(static_cast<int>(patch.color_type), type);
  }
}

TEST(PatternSet, HoldsTheDistinctPatchesOfItsCodeInMeasuringOrder) {
  // Per code: the size, and some patches by index.
  const std::vector<std::pair<std::size_t, std::map<int, Codes>>> sets{
      {32,
       {{0, {32, 32, 32}},
        {7, {255, 255, 255}},
        {8, {128, 0, 0}},
        {13, {64, 192, 64}},
        {18, {0, 0, 255}},
        {23, {255, 255, 128}},
        {24, {128, 0, 128}},
        {31, {128, 255, 255}}}},
      {134, {{1, {0, 0, 63}}, {38, {63, 127, 191}}, {125, {32, 32, 32}}, {133, {242, 242, 242}}}},
      {15, {{0, {255, 0, 0}}, {3, {255, 255, 255}}, {4, {254, 221, 0}}, {14, {61, 57, 53}}}},
      {129, {{0, {0, 0, 0}}, {31, {248, 248, 248}}, {33, {8, 0, 0}}, {128, {0, 0, 255}}}},
      {147, {{128, {0, 0, 255}}, {129, {192, 64, 64}}, {146, {128, 255, 255}}}}};
  // The position in the table is the code passed to MakePatternSet, so the rows must stay in code
  // order.
  for (int code = 0; code < std::ssize(sets); ++code) {
    SCOPED_TRACE(code);
    const std::vector<RGBPattern> patches = MakePatternSet(code)->patterns;
    std::set<std::array<double, 3>> distinct;
    for (const RGBPattern& patch : patches) distinct.insert({patch.r, patch.g, patch.b});
    // The set drops duplicates, so both sizes agree only if no patch occurs twice.
    EXPECT_EQ(distinct.size(), sets[code].first);
    ASSERT_EQ(patches.size(), sets[code].first);
    for (const auto& [i, codes] : sets[code].second) EXPECT_EQ(patches[i], Patch(codes)) << i;
  }
}

TEST(PatternSet, DividesAGammaRampIntoWholeSteps) {
  // The step is rounded down: 255 / 7 gives 36, and 7 * 36 = 252, so the ramp ends short of 255.
  EXPECT_EQ(PatternRGBGammaPattern(7).patterns.at(7), Patch({252, 252, 252}));
  // Zero steps must not divide by zero; black alone remains.
  EXPECT_THAT(PatternRGBGammaPattern(0).patterns, ElementsAre(Patch({0, 0, 0})));
}

TEST(SolidColours, ComeFromTheUsersFileWhenThereIsOne) {
  QByteArray text = "\xEF\xBB\xBF# saved by a spreadsheet\r\n\r\n";
  // The last row has i = 1344, which gives 1344 % 256 = 64 and 1344 / 256 = 5. The byte order
  // mark, comment, blank line, CRLF ends and space after a comma must all be tolerated.
  for (int i = 0; i < 1345; ++i) text += QString("%1, %2,7\r\n").arg(i % 256).arg(i / 256).toUtf8();
  WriteUserPatches(text);
  const PatternPantoneSolidCoatedPatterns set;
  ASSERT_EQ(set.patterns.size(), 1345U);
  EXPECT_EQ(set.patterns.back(), Patch({64, 5, 7}));
}

TEST(SolidColours, FallBackToTheShippedRowsWithAWarningWhenTheUsersFileIsBad) {
  // One bad row rejects the whole file, even after a good one. The last case has valid rows but
  // far too many of them.
  for (const QByteArray& text :
       {QByteArray("1,2,3\n256,0,0"), QByteArray("1,2"), QByteArray("1,2,-3"), QByteArray(),
        QByteArray("1,2,3\n").repeated(200000)}) {
    WriteUserPatches(text);
    CapturedLog log;
    EXPECT_EQ(PatternPantoneSolidCoatedPatterns().patterns.size(), 15U);
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("shipped patches")));
  }
}

TEST(CalibrationPatternData, ListsThePanelPatchesAndThreeRampsOfTenBitLevels) {
  CalibrationPatternData data;
  // Filling twice must give the same lists as filling once, so each fill replaces what was there.
  for (int repeat = 0; repeat < 2; ++repeat) {
    data.FillRGBWKPatterns();
    data.FillGammaPatterns();
  }
  EXPECT_EQ(data.pattern_rgbwk_vector,
            (std::vector<RGBPattern>{{1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  ASSERT_EQ(data.pattern_rgb_vector.size(), 57U);
  EXPECT_EQ(data.pattern_rgb_vector[18], RGBPattern(1, 0, 0));
  EXPECT_EQ(data.pattern_rgb_vector[19], RGBPattern(0, 8 / 1023.0, 0));
  std::vector<int> blue_codes;
  for (int i = 38; i < 57; ++i) {
    // The cast truncates: the first level, 8 / 1023 * 255 = 1.99, becomes 1.
    blue_codes.push_back(static_cast<int>(data.pattern_rgb_vector[i].b * 255));
  }
  EXPECT_THAT(blue_codes, ElementsAre(1, 5, 11, 23, 43, 67, 95, 123, 147, 171, 195, 215, 223, 231,
                                      237, 243, 247, 251, 255));
}

TEST(RGBWKMeasureData, LetsACopyWriteIntoTheRecordThatWasCopied) {
  RGBWKMeasureData panel;
  const RGBWKMeasureData copy = panel;
  // The copied pointer still points into panel, at contexts[3], so panel must outlive a copy that
  // is written through.
  copy.p_green->xyz.Y = 70.0;
  EXPECT_EQ(panel.contexts[3].xyz.Y, 70.0);
  EXPECT_EQ(copy.contexts[3].xyz.Y, 0.0);
}

}  // namespace
