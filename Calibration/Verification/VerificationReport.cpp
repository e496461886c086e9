// The report that a verification leaves in the log.
#include <algorithm>

#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"

namespace {

// Formats one patch as a block of text. Components are stored as fractions and shown on a scale of
// 255, so 1.0 becomes 255. The target XYZ is relative to white and is scaled to the unit of the
// measurement: a target Y of 0.5 under a white of 200 prints as 100.
QString PatchText(const ResultData& result, double white_luminance) {
  const auto& [measured, patch] = result.measure_context;
  const TL::XYZ& target = result.target_xyz;
  const auto lab = [](const char* format, const TL::Lab& color) {
    return FillColumns(format, color.L, color.a, color.b);
  };
  return FillColumns("Pattern R: %1 G: %2 B: %3\n", patch.r * 255, patch.g * 255, patch.b * 255) +
         FillColumns("measure X: %1 Y: %2 Z: %3\n", measured.X, measured.Y, measured.Z) +
         FillColumns(" target X: %1 Y: %2 Z: %3\n", target.X * white_luminance,
                     target.Y * white_luminance, target.Z * white_luminance) +
         lab("measure L: %1 a: %2 b: %3\n", result.measure_lab) +
         lab(" target L: %1 a: %2 b: %3\n", result.target_lab) +
         QString("Delta Lv: %1. Delta Lv percentage: %2%\ndeltaE00: %3\n\n")
             .arg(result.delta_lv)
             .arg(result.delta_lv_ratio * 100)
             .arg(result.delta_e_2000);
}

// An empty list returns early, since the averages would divide by zero and there would be no best
// or worst element to dereference. The search for these needs comparable values, which holds for
// Verify's list because MeasurePatches rejects differences that are not finite.
QString SummaryText(const std::vector<ResultData>& results) {
  const QString count_text = QString("Pattern count: %1").arg(results.size());
  if (results.empty()) return count_text + '\n';

  double delta_e_sum = 0.0;
  double delta_lv_sum = 0.0;
  double ratio_sum = 0.0;
  for (const ResultData& result : results) {
    delta_e_sum += result.delta_e_2000;
    // Summed with their signs, so patches that are too bright and too dark offset each other in
    // the total.
    delta_lv_sum += result.delta_lv;
    ratio_sum += result.delta_lv_ratio;
  }
  // The first of the best and the last of the worst.
  const auto [best, worst] = std::ranges::minmax_element(results, {}, &ResultData::delta_e_2000);
  const RGBPattern& patch = worst->measure_context.pattern_rgb;
  const auto count = static_cast<double>(results.size());
  // The worst patch is printed with its stored fractions, not scaled to 255 as in PatchText.
  // Ratios of 0.02 and 0.04 give an average of 3 %.
  return count_text + QString(
                          " average deltaE00= %1\nmax= %2( %3, %4, %5) min= %6\n"
                          "Total Delta Lv : %7 Average Delta Lv Percentage : %8 %\n")
                          .arg(delta_e_sum / count)
                          .arg(worst->delta_e_2000)
                          .arg(patch.r)
                          .arg(patch.g)
                          .arg(patch.b)
                          .arg(best->delta_e_2000)
                          .arg(delta_lv_sum)
                          .arg(ratio_sum / count * 100);
}

}  // namespace

void clsEventLog::WriteLog(const QString& text, double white_luminance,
                           const std::vector<ResultData>& results) {
  QString report = "[Write log]\n";
  for (const ResultData& result : results) report += PatchText(result, white_luminance);
  // One call writes the whole report: the patch blocks, then the caller's text, then the summary.
  WriteLog(report + text + SummaryText(results));
}
