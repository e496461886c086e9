#include "Calibration/ICCProfile/DisplayModel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Calibration/Algorithm/ProfileTagData.h"
#include "Calibration/Color/CurveTable.h"
#include "Calibration/Color/RGBToXYZMatrix.h"
#include "Calibration/Record/TargetResult.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;

constexpr int kLevels = 256;

// In the xy plane, where sRGB covers 0.112. Below this the sensor cannot have seen the patches.
constexpr double kSmallestGamutArea = 0.005;

// Keeps logarithms finite where a response is at or below black.
constexpr double kDarkestResponse = 1e-6;

// One reading seen from one channel. `light` is 0 at black and 1 at full drive.
struct Sample {
  double level = 0.0;
  double light = 0.0;
  bool is_grey = false;
};

bool IsLight(const TL::XYZ& color) {
  const double sum = color.X + color.Y + color.Z;
  return std::isfinite(sum) && sum > 0.0 && color.Y > 0.0;
}

TL::XYZ Minus(const TL::XYZ& a, const TL::XYZ& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

ProfileTagData FindCornerPatches(const std::vector<ResultData>& results) {
  ProfileTagData corners;
  InitProfileTagData(corners);
  for (const ResultData& result : results) {
    const RGBPattern& patch = result.measure_context.pattern_rgb;
    if (patch.HasComponents(1, 1, 1)) corners.white = result;
    if (patch.HasComponents(1, 0, 0)) corners.red = result;
    if (patch.HasComponents(0, 1, 0)) corners.green = result;
    if (patch.HasComponents(0, 0, 1)) corners.blue = result;
    if (patch.HasComponents(0, 0, 0)) corners.black = result;
  }
  return corners;
}

// For a patch set without black: the record's black luminance in the colour of white, kept below
// the darkest patch.
TL::XYZ EstimateBlack(const Record& record, const TL::XYZ& white) {
  const RecordMeasurementData& data = record.detail.measurement_data;
  double luminance = data.black_luminance.value_or(record.min_luminance);
  for (const ResultData& result : data.result) {
    luminance = std::min(luminance, 0.9 * result.measure_context.xyz.Y);
  }
  return luminance > 0.0 ? RelativeXYZ(white, white.Y / luminance) : TL::XYZ();
}

double GamutArea(const TL::xyz& r, const TL::xyz& g, const TL::xyz& b) {
  return std::abs((g.x - r.x) * (b.y - r.y) - (b.x - r.x) * (g.y - r.y)) / 2.0;
}

// Every reading includes the light of black, which belongs to no primary.
std::optional<Matrix3x3<double>> FitMatrix(const ProfileTagData& corners, const TL::XYZ& black,
                                           const TL::XYZ& white) {
  const TL::XYZ red = Minus(corners.red.measure_context.xyz, black);
  const TL::XYZ green = Minus(corners.green.measure_context.xyz, black);
  const TL::XYZ blue = Minus(corners.blue.measure_context.xyz, black);
  if (!IsLight(red) || !IsLight(green) || !IsLight(blue) ||
      GamutArea(TL::xyz(red), TL::xyz(green), TL::xyz(blue)) < kSmallestGamutArea) {
    return std::nullopt;
  }
  const auto matrix = VectorToMatrix3x3(CalculateRGBToXYZMatrixFromXYZ(red, green, blue, white));
  const bool encloses_white = matrix(1, 0) > 0.0 && matrix(1, 1) > 0.0 && matrix(1, 2) > 0.0;
  return encloses_white ? std::optional(matrix) : std::nullopt;
}

// The curve that the run aimed at, from 0 at black to 1 at white. It gives the measured curves
// their shape between the readings.
class Shape {
 public:
  explicit Shape(const Record& record) {
    CalibrationTarget target = record.target;
    p_curve_ = CreateTargetGammaInRange(target, record.max_luminance, record.min_luminance);
    if (const double middle = At(0.5); !(middle > kDarkestResponse && middle < 1.0)) {
      p_curve_ = std::make_shared<ExponentialGamma>(GammaValue());
    }
  }

  double At(double level) const {
    const double bottom = p_curve_->Decode(0.0, 0);
    const double light =
        (p_curve_->Decode(level, 0) - bottom) / (p_curve_->Decode(1.0, 0) - bottom);
    return std::clamp(light, 0.0, 1.0);
  }

 private:
  std::shared_ptr<Gamma> p_curve_;
};

// A channel's response is shape(level) ^ power(level). Each grey gives the power at its level. A
// set without greys gives one power for all levels, by least squares weighted towards bright
// samples, since a channel's dark share of a mixed colour drowns in the noise of the others.
CurveTable FitPowers(const std::vector<Sample>& samples, const Shape& shape) {
  std::map<double, double> at_greys;
  double products = 0.0;
  double squares = 0.0;
  for (const Sample& sample : samples) {
    const double expected = shape.At(sample.level);
    if (!(expected > 0.0 && expected < 1.0 && std::isfinite(sample.light))) continue;
    const double log_expected = std::log(expected);
    const double log_measured = std::log(std::clamp(sample.light, kDarkestResponse, 1.0));
    if (sample.is_grey) at_greys[sample.level] = log_measured / log_expected;
    products += expected * expected * log_expected * log_measured;
    squares += expected * expected * log_expected * log_expected;
  }
  if (at_greys.empty()) return {{0.5}, {squares > 0.0 ? products / squares : 1.0}};

  CurveTable powers;
  for (const auto& [level, power] : at_greys) {
    powers.x.push_back(level);
    powers.y.push_back(power);
  }
  return powers;
}

std::vector<double> SampleCurve(const Shape& shape, const CurveTable& powers, double black) {
  std::vector<double> curve{black};
  for (int code = 1; code < kLevels; ++code) {
    const double level = code / (kLevels - 1.0);
    const double light = std::pow(shape.At(level), InterpolateLinear(powers, level));
    curve.push_back(std::clamp(black + (1.0 - black) * light, curve.back(), 1.0));
  }
  return curve;
}

void FitCurves(const Record& record, const TL::XYZ& black, DisplayModel& model) {
  const Matrix3x3<double> to_rgb = InverseMatrix3x3(model.to_xyz);
  const auto linear_rgb = [&](const TL::XYZ& color) {
    return MultiplyMatrix3x3Vector(to_rgb, XYZToVector(RelativeXYZ(color, model.white_luminance)));
  };
  const Shape shape(record);
  for (std::size_t channel = 0; channel < model.curves.size(); ++channel) {
    const double bottom = std::clamp(linear_rgb(black)[channel], 0.0, 1.0);
    std::vector<Sample> samples;
    for (const ResultData& result : record.detail.measurement_data.result) {
      const auto& [xyz, patch] = result.measure_context;
      samples.push_back({std::array{patch.r, patch.g, patch.b}[channel],
                         (linear_rgb(xyz)[channel] - bottom) / (1.0 - bottom),
                         patch.color_type == PatternColorType::Gray});
    }
    model.curves[channel] = SampleCurve(shape, FitPowers(samples, shape), bottom);
  }
}

}  // namespace

std::optional<DisplayModel> FitDisplayModel(const Record& record) {
  const ProfileTagData corners = FindCornerPatches(record.detail.measurement_data.result);
  const TL::XYZ& white = corners.white.measure_context.xyz;
  if (!IsLight(white) || white.X <= 0.0 || white.Z <= 0.0) return std::nullopt;
  const TL::XYZ& black_patch = corners.black.measure_context.xyz;
  const TL::XYZ black = IsLight(black_patch) ? black_patch : EstimateBlack(record, white);

  DisplayModel model;
  model.white = RelativeXYZ(white, white.Y);
  model.white_luminance = white.Y;
  const std::optional<Matrix3x3<double>> matrix = FitMatrix(corners, black, model.white);
  if (!matrix) return std::nullopt;
  model.to_xyz = *matrix;
  FitCurves(record, black, model);
  return model;
}
