// What the result page computes, apart from its widgets.
#include <gmock/gmock.h>

#include <cmath>

#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Pellucor/Dialog/Result/SummaryTexts.h"
#include "Pellucor/Dialog/Result/UniformityCells.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using CalibrationEnum::UniformityMode;
using testing::ElementsAre;

// A grey patch of a display with that exponent and a white of 100 cd/m².
ResultData Grey(double level, double exponent) {
  // X and Z stay 0; the luminance alone carries the exponent. Dividing Y by the white of 100 and
  // taking the logarithm to the base `level` gives `exponent` back: level 0.5 with exponent 2
  // reads 25 cd/m², and log 0.25 / log 0.5 = 2.
  return {.measure_context = {{0, 100.0 * std::pow(level, exponent), 0}, {level, level, level}}};
}

TEST(SummaryTexts, ShowAColourOnlyWhereItHasAChromaticity) {
  // The sum X + Y + Z is 100 here, so x = 64 / 100 and y = 33 / 100, printed with four decimals.
  EXPECT_EQ(XyText({64, 33, 3}), "(0.6400,0.3300)");
  // McCamy's formula at x 0.3127, y 0.3290, by hand.
  EXPECT_EQ(CctText({31.27, 32.90, 35.83}), "(6505.08K)");
  // A reading of zero has the sum 0, so x and y would be 0 / 0. The texts are then empty instead
  // of showing a NaN, and the coverage of an empty gamut has no value rather than 0 %.
  EXPECT_EQ(XyText({}), "");
  EXPECT_EQ(CctText({}), "");
  EXPECT_EQ(Coverage(Gamut(), SampleTarget().GetUserTargetColorSpace()), std::nullopt);
}

TEST(SummaryTexts, TakeTheAchievedGammaFromTheFirstMidGreyPatch) {
  struct Case {
    int code;
    std::vector<ResultData> results;
    QString target;
    QString achieved;
  };
  // The first row fixes the window: 0.47 and 0.53 are passed over, 0.48 is taken, and the equally
  // grey 0.5 after it no longer counts. The second shows that 0.52 still belongs. An infinite
  // exponent makes the luminance 0, which has no usable logarithm, so no text is given. The named
  // curves repeat their name as the achieved gamma, even without results.
  const Case cases[] = {
      {220, {Grey(0.47, 1.5), Grey(0.53, 1.6), Grey(0.48, 2.31), Grey(0.5, 1.7)}, "2.20", "2.31"},
      {235, {Grey(0.52, 2.4)}, "2.35", "2.40"},
      {-1, {Grey(0.47, 2.2), Grey(0.53, 2.2)}, "1.95", ""},
      {220, {Grey(0.5, HUGE_VAL)}, "2.20", ""},
      {900, {Grey(0.5, 2.2)}, "sRGB", "sRGB"},
      {910, {}, "Rec709", "Rec709"},
      {911, {}, "GSDF", "GSDF"},
  };
  for (const Case& c : cases) {
    CalibrationTarget target;
    // The second argument matters for the code -1 alone, which shows it as 1.95. The other codes
    // are either a hundredfold exponent, such as 235 for 2.35, or a named curve.
    target.SetTargetGamma(c.code, 1.95);
    // This must equal the white that Grey() assumes, or the exponents would not come back as they
    // were put in.
    target.measured_white_luminance_ = 100.0;
    const GammaTexts texts = DescribeGamma(target, c.results);
    EXPECT_EQ(texts.target, c.target);
    EXPECT_EQ(texts.achieved, c.achieved) << c.target.toStdString();
  }
}

TEST(SummaryTexts, ReadATableTargetAtHalfLevelWhenNoPatchIsMidGrey) {
  CalibrationTarget target;
  target.SetGammaType(ColorSupport::kGammaUser);
  // The table maps 0.5 to 0.125, and log 0.125 / log 0.5 = 3. With no patch to name a level, the
  // exponent is read at one half.
  target.user_target_color_space_.gamma = {GammaValue::kUserCurve, {{0, 0.5, 1}}, {{0, 0.125, 1}}};

  const GammaTexts texts = DescribeGamma(target, {});
  EXPECT_EQ(texts.target, "3.00");
  EXPECT_EQ(texts.achieved, "");
  EXPECT_THAT(texts.table_exponent, testing::Optional(testing::DoubleNear(3.0, 1e-9)));
}

TEST(DeltaEStatistics, FollowTheFormulaAndDoNotPassOverAnUndefinedDifference) {
  std::vector<ResultData> results{{.delta_e_2000 = 1, .delta_e_1994 = 7, .delta_e_1976 = 9},
                                  {.delta_e_2000 = 6, .delta_e_1994 = 4, .delta_e_1976 = 0},
                                  {.delta_e_2000 = 2, .delta_e_1994 = 1, .delta_e_1976 = 6}};
  // The fields are the mean and the maximum: (1 + 6 + 2) / 3 = 3 and 6. Each formula has its
  // maximum in a different row from its neighbour in this list or gives another mean, so reading
  // the wrong member would show.
  EXPECT_THAT(*CalculateDeltaEStatistics(results, kDeltaE2000), testing::FieldsAre(3, 6));
  EXPECT_THAT(*CalculateDeltaEStatistics(results, kDeltaE1994), testing::FieldsAre(4, 7));
  EXPECT_THAT(*CalculateDeltaEStatistics(results, kDeltaE1976), testing::FieldsAre(5, 9));
  EXPECT_FALSE(CalculateDeltaEStatistics({}, kDeltaE2000));

  // The NaN sits between two numbers on purpose. A maximum found by comparisons alone could step
  // over it and report 2, hiding a patch whose difference is unknown.
  results[1].delta_e_2000 = std::nan("");
  EXPECT_THAT(*CalculateDeltaEStatistics(results, kDeltaE2000),
              testing::FieldsAre(testing::IsNan(), testing::IsNan()));
}

TEST(DeltaEReport, HasOneShadedRowForEachPatch) {
  // The values are distinct so that a swapped column shows. The target XYZ is on a scale of 0 to 1
  // and is printed times 100, while the measured one is printed as it stands. The channel 0.5
  // becomes 127.5 in its cell but is cut to 127, or 7f, in the swatch.
  const ResultData orange{.measure_context = {{4, 5, 6}, {1, 0.5, 0}},
                          .target_lab = {7, 8, 9},
                          .measure_lab = {10, 11, -12},
                          .target_xyz = {0.01, 0.02, 0.03},
                          .delta_e_2000 = 0.125,
                          .delta_e_1994 = 14,
                          .delta_e_1976 = 15,
                          .white_luminance = 100};
  // The 3 asks for the XYZ and the Lab columns, the 7 for the three formulas. Splitting at the row
  // tag leaves the preamble, the heading and one piece for each patch.
  const QStringList rows = BuildDeltaEReportHtml({orange, orange}, 3, 7).split("<tr>");
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[0].startsWith("<html><body><style type=text/css>"));
  EXPECT_EQ(rows[1],
            "<th width=30>No</th><th colspan=4 width=150>Color</th>"
            "<th colspan=3 width=150>Target XYZ</th><th colspan=3 width=150>Measured XYZ</th>"
            "<th colspan=3 width=150>Target Lab</th><th colspan=3 width=150>Measured Lab</th>"
            "<th style=text-align:center>DeltaE 2000 </th>"
            "<th style=text-align:center>DeltaE 1994 </th>"
            "<th style=text-align:center>DeltaE 1976 </th></tr>");
  EXPECT_EQ(rows[2],
            "<td class=e>1</td><td><div style='background-color:#ff7f00;color:#ff7f00'>"
            "\u3000\u3000</div></td><td class=e width=30>255</td><td class=e width=30>127.5</td>"
            "<td class=e width=30>0</td><td class=e>1.00</td><td class=e>2.00</td>"
            "<td class=e>3.00</td><td class=e>4.00</td><td class=e>5.00</td><td class=e>6.00</td>"
            "<td class=e>7.00</td><td class=e>8.00</td><td class=e>9.00</td><td class=e>10.00</td>"
            "<td class=e>11.00</td><td class=e>-12.00</td>"
            "<td style=text-align:center class=e>0.13</td>"
            "<td style=text-align:center class=e>14.00</td>"
            "<td style=text-align:center class=e>15.00</td></tr>");
  // The class alternates between e and o from row to row, which gives the shading.
  EXPECT_TRUE(rows[3].startsWith("<td class=o>2</td>"));
  EXPECT_TRUE(rows[3].endsWith("</tr></table></body></html>"));

  const QString narrow = BuildDeltaEReportHtml({orange}, kLabColumns, kDeltaE1994);
  // Two fixed headings, two for Lab and one for the formula. Below them, a patch has its number,
  // the swatch and three channels, then six Lab values and one difference.
  EXPECT_EQ(narrow.count("<th"), 2 + 2 + 1);
  EXPECT_EQ(narrow.count("<td"), 5 + 6 + 1);
}

TEST(UniformityCells, CompareWithTheCentreAndOmitWhatIsNotDefined) {
  // `x` is X relative to the luminance. It shifts the colour without touching the luminance, so
  // the two can be checked apart.
  const auto reading = [](double luminance, double x = 1.0) {
    return MeasureContext{{x * luminance, luminance, luminance}};
  };
  UniformityResultData data;
  data.reference_measure_data_ = {{reading(200), reading(40)}};
  data.fogra_measure_data_vector_.assign(9, {{reading(200), reading(0)}});
  // a* = 500 · (∛1.030301 − 1) = 5.
  data.fogra_measure_data_vector_[0] = {{reading(180, 1.030301), reading(38)}};
  // This cell has a white reading but no grey one, so its list for grey is empty.
  data.fogra_measure_data_vector_[8] = {{reading(210)}};
  // The scale of the target white must not shrink the differences.
  const auto cells = [&](FograResultData::ColorPatchs patch) {
    return UniformityCellTexts(data, {120, 120, 120}, UniformityMode::Grid3x3, patch, kDeltaE1976);
  };

  const auto white = cells(FograResultData::White);
  // The deviation is |180 − 200| / 200 = 10 %, without a sign: the brighter cell 8 gives 5.00% as
  // well. Cell 8 also shows that luminance alone adds nothing to the colour difference.
  EXPECT_THAT(white[0], ElementsAre("180.00 cd/m²", "Delta76=5.00", "10.00%"));
  EXPECT_THAT(white[4], ElementsAre("200.00 cd/m²", "Delta76=0.00", "0.00%"));
  EXPECT_THAT(white[8], ElementsAre("210.00 cd/m²", "Delta76=0.00", "5.00%"));

  const auto grey = cells(FograResultData::Gray);
  EXPECT_THAT(grey[0], ElementsAre("38.00 cd/m²", "Delta76=0.00", ""));
  // A black reading still shows its luminance but has no colour to compare. The blank entries
  // remain, so the list keeps its length of three.
  EXPECT_THAT(grey[4], ElementsAre("0.00 cd/m²", "", ""));
  EXPECT_TRUE(grey[8].isEmpty());
}

}  // namespace
