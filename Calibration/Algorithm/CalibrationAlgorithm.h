// The computations that turn measurements into a correction. The scaler applies it in three
// stages: a pre-gamma table (signal to linear light), a matrix, and a post-gamma table for each
// channel (linear light to the panel's drive). A software calibration uses a gamma ramp instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Calibration/Algorithm/CalibrationRunData.h"
#include "Calibration/Color/CurveTable.h"
#include "Calibration/Color/Gamma.h"
#include "Calibration/Color/Gamut.h"
#include "Calibration/Color/Matrix.h"
#include "Calibration/Color/Matrix3x3.h"
#include "Calibration/Pattern/MeasurementRecords.h"

struct CalculateMatrixMoveToTargetResult {
  Matrix3x3<double> panel_matrix{};  // Panel RGB to XYZ, with white at Y = 1.
  Matrix3x3<double> move_matrix{};   // Target RGB to panel RGB, both linear.
  Matrix3x1<double> rgb_gain{};      // The panel RGB that shows the target white.
};

// The measured responses: drive level against luminance above black, both 0 to 1.
struct GammaDataStorage {
  CurveTable red_curve{};
  CurveTable green_curve{};
  CurveTable blue_curve{};
  CurveTable white_curve{};
};

struct InsertPostGammaParameter {
  double white_luminance = 0.0;  // Maps to y = 1.
  double black_luminance = 0.0;  // Maps to y = 0.
  CurveTable* target_curve = nullptr;
  double signal_level = 0.0;
  double measured_luminance = 0.0;
};

// The correction of a software calibration, for the display and for the run's record.
struct SoftwareGammaTable {
  explicit SoftwareGammaTable(VcgtData& record_curves) : vcgt(record_curves) {}

  std::array<std::array<std::uint16_t, 256>, 3> ramp{};  // Red, green, blue.
  VcgtData& vcgt;
};

class CalibrationAlgorithm {
 public:
  // The kinds of pre-gamma table.
  static constexpr int kStandardTable = 0;
  static constexpr int kCompactTable = 1;

  CalibrationAlgorithm() = delete;

  // Reads the record's own slots. Collinear primaries give a zero move matrix and zero gains.
  static CalculateMatrixMoveToTargetResult CalculateMatrixMoveToTarget(
      const RGBWKMeasureData& measured, const Matrix3x3<double>& target_matrix);
  // From the last white, red, green and blue among the results, relative to the white's luminance.
  static Gamut GetMeasuredGamut(const std::vector<ResultData>& results);
  // The largest of the gains must be 1.
  static void NormalizeRGBGain(SoftwareGammaTable& table, const Matrix3x1<double>& gains,
                               const GammaDataStorage* p_storage,
                               const std::shared_ptr<Gamma>& p_target_gamma);

  // The curve's light above the panel's black: 101 bytes for kCompactTable, otherwise 197.
  static std::vector<unsigned char> CalculatePreGammaData(
      const std::shared_ptr<Gamma>& p_target_gamma, int kind);
  // Makes curves of (0, 0) and the first `point_count` − 1 entries of each ramp; an empty ramp is
  // passed over. Blue comes before green. False, with nothing stored, when a ramp is too short or
  // its top is not above black.
  [[nodiscard]] static bool CalculatePostGamma(GammaDataStorage& storage, double black_luminance,
                                               int point_count, const GammaRampRecord& red,
                                               const GammaRampRecord& blue,
                                               const GammaRampRecord& green,
                                               const GammaRampRecord& white);
  // Adds the point where it lies strictly between its neighbours; otherwise leaves the curve as it
  // is and logs why.
  static void InsertPostGamma(InsertPostGammaParameter parameter);
  // 411 bytes for each channel when compact, otherwise 2182.
  static void CalculatePostGammaData(int method, std::vector<unsigned char>& red_table,
                                     std::vector<unsigned char>& green_table,
                                     std::vector<unsigned char>& blue_table, bool compact,
                                     const CurveTable& red_curve, const CurveTable& green_curve,
                                     const CurveTable& blue_curve);

  // The block gains row by row, lowered by target / minimum when the target is below the minimum.
  static std::vector<TL::RGB> FromUniformityAluMatrixToVector(const Matrix& block_gains,
                                                              double minimum_luminance,
                                                              double target_luminance);
};

void SplitRGBVector(const std::vector<TL::RGB>& triples, std::vector<double>& red,
                    std::vector<double>& green, std::vector<double>& blue);
