// The arithmetic of a measurement: which integration time to use, and how counts become XYZ.
#pragma once

#include <cstdint>
#include <optional>

#include "Calcurra/TlMatrix.h"
#include "TlLumidexWheel/TlLumidexWheel.h"

// True when the counts are usable as they are. Otherwise `time` becomes the one to repeat them
// with.
bool ChooseIntegrationTime(std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint8_t& time);

// 1, 3.7, 16 or 64; nothing for a code outside 0 to 3.
std::optional<double> GainFactor(int code);

// The time and gain factor of a reading, and those to which the application matrix refers.
struct Exposure {
  double norm_time = 0.0;
  double norm_gain = 0.0;
  double time = 0.0;
  double gain = 0.0;

  // An unknown gain code leaves its factor 0.
  static Exposure FromCodes(int norm_time, int norm_gain_code, int time, int gain_code);

  // Names the first of the four that is not a positive number.
  [[nodiscard]] TlLumidexWheelErrMsg Check() const;
  // k, which brings counts to the norm exposure.
  [[nodiscard]] double Scale() const { return norm_time * norm_gain / gain / time; }
};

// matrix · counts · k. Where that has a negative element, all three channels get the least whole
// count added that lifts it to 0, which is possible only while all row sums are positive; otherwise
// the negative element stays.
TlMatrix ConvertCounts(const TlMatrix& matrix, const TlMatrix& counts, double k);

inline TlLumidexWheel::Tristimulus ToTristimulus(const TlMatrix& xyz) {
  return {static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2])};
}
