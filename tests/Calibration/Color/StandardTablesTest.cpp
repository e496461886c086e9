// The compiled-in standards, against the chromaticities and check sums that define them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Color/SpectralLocus.h"
#include "Calibration/Color/WhitePointTable.h"

namespace {

struct Point {
  double x;
  double y;
};

// Compares x and y only, since z follows from them as 1 − x − y.
void ExpectAt(const TL::xyz& color, Point expected, double tolerance) {
  EXPECT_NEAR(color.x, expected.x, tolerance);
  EXPECT_NEAR(color.y, expected.y, tolerance);
}

TEST(WhitePointTable, HoldsThePublishedChromaticities) {
  const std::vector<Point> published{{0.44757, 0.40745}, {0.34850, 0.35170}, {0.31006, 0.31616},
                                     {0.34567, 0.35850}, {0.34570, 0.35854}, {0.33242, 0.34743},
                                     {0.31400, 0.35100}, {0.31271, 0.32902}, {0.29902, 0.31485},
                                     {0.28315, 0.29711}, {0.33333, 0.33333}, {0.37208, 0.37513},
                                     {0.31285, 0.32918}, {0.38054, 0.37691}};
  // The position in the list is the key of the table, so the order of the rows above matters. A
  // new standard has to be added at the end of both, and the key 14 below then becomes valid.
  for (int entry = 0; entry < std::ssize(published); ++entry) {
    SCOPED_TRACE(entry);
    const TL::XYZ white = WhitePointTable::Instance().At(entry);
    // The whites are stored at luminance 1, which the tolerance does not cover.
    EXPECT_EQ(white.Y, 1.0);
    ExpectAt(TL::xyz(white), published[entry], 1e-4);
  }
  EXPECT_THAT([] { WhitePointTable::Instance().At(14); },
              testing::ThrowsMessage<std::out_of_range>("invalid map<K, T> key"));
}

TEST(GamutTable, HoldsThePublishedPrimariesWhitesAndCurves) {
  struct Standard {
    std::array<Point, 3> primaries;
    Point white;
    int curve;
    double exponent;
  };
  constexpr std::array<Point, 3> kP3{{{0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}}};
  constexpr std::array<Point, 3> kRec709{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}};
  constexpr Point kD65{0.3127, 0.3290};
  constexpr Point kDci{0.314, 0.351};
  // As above, the position is the key. Several entries differ only in white or exponent, such as
  // the three that follow the first, so a swapped pair shows only through those columns.
  const std::vector<Standard> standards{
      {{{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}}, kD65, 0, 2.19921875},
      {kP3, kD65, 0, 2.6},
      {kP3, kDci, 0, 2.6},
      {kP3, kDci, 0, 2.2},
      {{{{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}}}, kD65, 0, 2.35},
      {kRec709, kD65, 1, 2.2},
      {{{{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}}, kD65, 1, 2.2},
      {{{{0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}}}, kD65, 0, 2.2},
      {kRec709, kD65, 2, 2.2}};
  for (int entry = 0; entry < std::ssize(standards); ++entry) {
    SCOPED_TRACE(entry);
    const Gamut gamut = GamutTable::Instance().At(entry);
    // Entries with curve 1 or 2 are expected to carry the exponent 2.2 as well, because the whole
    // GammaValue is compared.
    const auto& [primaries, white, curve, exponent] = standards[entry];
    ExpectAt(TL::xyz(gamut.red), primaries[0], 1e-6);
    ExpectAt(TL::xyz(gamut.green), primaries[1], 1e-6);
    // The blue of Rec. 2020 is held less exactly than the other primaries and gets a wider
    // tolerance, which should not be extended to the rest.
    ExpectAt(TL::xyz(gamut.blue), primaries[2], entry == GamutTable::kRec2020 ? 3e-5 : 1e-6);
    ExpectAt(TL::xyz(gamut.white), white, 3e-5);
    EXPECT_EQ(gamut.gamma, GammaValue(curve, exponent, 0, 8));
  }
  EXPECT_THROW(GamutTable::Instance().At(9), std::out_of_range);
}

void ExpectColumnSums(const ColorMatchingTable& table, const TL::XYZ& expected) {
  // One row per nanometre from 360 to 830 makes 830 − 360 + 1 = 471.
  EXPECT_EQ(table.size(), 471U);
  for (const auto column : {&TL::XYZ::X, &TL::XYZ::Y, &TL::XYZ::Z}) {
    double sum = 0.0;
    // A wrong digit in a single row moves the sum of its column, so the sums guard the rows that
    // the checkpoints do not name.
    for (const auto& [wavelength, row] : table) sum += row.*column;
    EXPECT_NEAR(sum, expected.*column, 1e-6);
  }
}

TEST(Observers, MatchTheCheckpointsAndColumnSumsOfTheCie) {
  const ColorMatchingTable two = CieColorMatchingTable1931();
  EXPECT_EQ(two.at(360), TL::XYZ(0.0001299, 0.000003917, 0.0006061));
  // The Y column peaks at exactly 1, here at 555 nm and for the 1964 observer at 557 nm.
  EXPECT_EQ(two.at(555), TL::XYZ(0.5120501, 1.0, 0.005749999));
  EXPECT_EQ(two.at(830), TL::XYZ(0.000001251141, 0.00000045181, 0));
  ExpectColumnSums(two, {106.865469, 106.856917, 106.892251});

  const ColorMatchingTable ten = CieColorMatchingTable1964();
  EXPECT_EQ(ten.at(360), TL::XYZ(0.0000001222, 0.000000013398, 0.000000535027));
  EXPECT_EQ(ten.at(557), TL::XYZ(0.651901, 1.0, 0.000407));
  EXPECT_EQ(ten.at(830), TL::XYZ(0.00000155314, 0.0000006297, 0));
  ExpectColumnSums(ten, {116.64852, 116.661877, 116.673981});
}

TEST(SpectralLocus, HoldsTheLastObserversChromaticitiesAtEveryFifthNanometre) {
  SpectralLocus locus;
  locus.CalculateChromaticities(SpectralLocus::kCie1964);
  ExpectAt(locus.GetLocusPoints().at(0), {0.1822, 0.0200}, 1e-4);
  // The second calculation must replace the points of the first. If it added to them, there would
  // be 190 instead of 95.
  locus.CalculateChromaticities(SpectralLocus::kCie1931);
  const std::vector<TL::xyz> points = locus.GetLocusPoints();
  ASSERT_EQ(points.size(), 95U);
  ExpectAt(points[0], {0.1756, 0.0053}, 1e-4);
  // Index i stands for 360 + 5i nanometres, so 39 is 555 nm. From the row checked above, x =
  // 0.51205 / (0.51205 + 1 + 0.00575) = 0.3374. The last index, 94, is 830 nm.
  ExpectAt(points[39], {0.3374, 0.6588}, 1e-4);
  ExpectAt(points[94], {0.7347, 0.2653}, 1e-4);
}

}  // namespace
