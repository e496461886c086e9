#include "TlLumidexWheel/Conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The counts that a reading should reach: in every channel, in a single one, in a pair's sum.
constexpr double kEveryChannelCounts = 15.0;
constexpr double kSingleChannelCounts = 100.0;
constexpr double kPairCounts = 150.0;
constexpr std::uint8_t kLongestTime = 255;

constexpr std::array kGainFactors = {1.0, 3.7, 16.0, 64.0};

bool IsPositive(double value) { return value > 0.0 && std::isfinite(value); }

}  // namespace

bool ChooseIntegrationTime(std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint8_t& time) {
  const int weakest = std::min({x, y, z});
  const int weakest_pair = std::min({x + y, y + z, x + z});
  if (weakest >= kEveryChannelCounts || weakest_pair >= kPairCounts) return true;
  if (weakest == 0) {
    time = kLongestTime;
    return false;
  }

  const std::array scales = {kEveryChannelCounts / weakest, kSingleChannelCounts / x,
                             kSingleChannelCounts / y,      kSingleChannelCounts / z,
                             kPairCounts / (x + y),         kPairCounts / (y + z),
                             kPairCounts / (x + z)};
  std::printf("\n[Dynamic INTT] Candidate of scales:\n");
  for (std::size_t i = 0; i < scales.size(); ++i) std::printf("\t%zu: %f\n", i, scales[i]);
  std::printf("\n\n");

  const double smallest = std::ranges::min(scales);
  if (smallest <= 1.0) return true;
  time = static_cast<std::uint8_t>(std::min<double>(std::ceil(time * smallest), kLongestTime));
  return false;
}

std::optional<double> GainFactor(int code) {
  if (code < 0 || code >= std::ssize(kGainFactors)) return std::nullopt;
  return kGainFactors[static_cast<std::size_t>(code)];
}

Exposure Exposure::FromCodes(int norm_time, int norm_gain_code, int time, int gain_code) {
  return {.norm_time = static_cast<double>(norm_time),
          .norm_gain = GainFactor(norm_gain_code).value_or(0.0),
          .time = static_cast<double>(time),
          .gain = GainFactor(gain_code).value_or(0.0)};
}

TlLumidexWheelErrMsg Exposure::Check() const {
  using enum TlLumidexWheelErrMsg;
  if (!IsPositive(gain) || !IsPositive(norm_gain)) return ReadGainFailed;
  if (!IsPositive(time)) return ReadIntegrationTimeFailed;
  if (!IsPositive(norm_time)) return ReadNormIntegrationTimeFailed;
  return Success;
}

TlMatrix ConvertCounts(const TlMatrix& matrix, const TlMatrix& counts, double k) {
  const TlMatrix xyz = matrix * counts * k;
  const TlMatrix per_count = matrix * (TlMatrix(3, 1) + 1.0) * k;
  if (!(xyz.Min() < 0.0 && per_count.Min() > 0.0)) return xyz;
  TlMatrix lifted = xyz + per_count * std::ceil(-xyz.HadamardDivision(per_count).Min());
  // Rounding may leave a value that was lifted exactly to 0 a hair below it.
  for (int i = 0; i < lifted.ElementNum(); ++i) lifted[i] = std::max(lifted[i], 0.0);
  return lifted;
}
