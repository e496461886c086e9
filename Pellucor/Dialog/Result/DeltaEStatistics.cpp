/*
 * Sums the chosen colour difference over the patches and keeps the largest in the same pass.
 */
#include "Pellucor/Dialog/Result/DeltaEStatistics.h"

#include <algorithm>
#include <cmath>

std::optional<DeltaEStatistics> CalculateDeltaEStatistics(const std::vector<ResultData>& results,
                                                          DeltaEFormat format) {
  if (results.empty()) return std::nullopt;
  double sum = 0.0;
  double maximum = 0.0;
  for (const ResultData& result : results) {
    sum += DeltaEOf(result, format);
    maximum = std::max(maximum, DeltaEOf(result, format));
  }
  // std::max passes over a NaN here, because comparing with it is false, but the sum keeps it.
  return DeltaEStatistics{.average = sum / static_cast<double>(results.size()),
                          .maximum = std::isnan(sum) ? sum : maximum};
}
