/*
 * Compares the patches measured at each grid position with the reference patches of the same
 * index, giving colour differences and a luminance difference. The results are kept in the object
 * and also returned, and each calculation replaces the last.
 */
#include "Calibration/Algorithm/UniformityResultData.h"

#include <algorithm>

#include "Calibration/Color/ColorDifference.h"

namespace {

UniformityCompareResult Compare(const TL::XYZ& reference, const MeasureContext& measured,
                                const TL::XYZ& white) {
  // Both readings are divided by their own Y, so the delta E values ignore a mere difference in
  // brightness. That shows only in delta_luminance: a reference of 200 against 190 gives 10,
  // positive where the position is darker.
  const TL::XYZ normalized = RelativeXYZ(reference, reference.Y);
  const TL::Lab reference_lab = XYZToLab(normalized, white);
  const TL::Lab measure_lab = XYZToLab(RelativeXYZ(measured.xyz, measured.xyz.Y), white);
  return {.measure_context = measured,
          .reference_lab = reference_lab,
          .measure_lab = measure_lab,
          .reference_normalized_xyz = normalized,
          .delta_e_2000 = CalculateDeltaE2000(reference_lab, measure_lab),
          .delta_e_1994 = CalculateDeltaE94(reference_lab, measure_lab),
          .delta_e_1976 = CalculateDeltaE76(reference_lab, measure_lab),
          .delta_luminance = reference.Y - measured.xyz.Y};
}

}  // namespace

// The reference measurements stay.
void UniformityResultData::Clear() {
  fogra_measure_data_vector_.clear();
  compare_result_vector_.clear();
}

std::vector<std::vector<UniformityCompareResult>> UniformityResultData::CalculateUniformityResult(
    TL::XYZ white) {
  const std::vector<MeasureContext>& references = reference_measure_data_.measure_contexts;
  compare_result_vector_.clear();
  for (const FograMeasurementData& position : fogra_measure_data_vector_) {
    // Added even when no patch can be compared, so that entry i still belongs to position i.
    std::vector<UniformityCompareResult>& results = compare_result_vector_.emplace_back();
    // Patches without a partner in the other list are left out.
    const std::size_t count = std::min(references.size(), position.measure_contexts.size());
    for (std::size_t patch = 0; patch < count; ++patch) {
      results.push_back(Compare(references[patch].xyz, position.measure_contexts[patch], white));
    }
  }
  return compare_result_vector_;
}
