// The spectral response of the sensors that the bench can play, by serial number.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Bench {

struct FactoryCalibration {
  std::array<double, 9> matrix;  // row by row, from normalised counts to XYZ
  std::array<double, 3> nir_scale;
};

// Nothing for a serial whose calibration we do not have.
std::optional<FactoryCalibration> FindFactoryCalibration(std::string_view serial);

// That of KZR214600043, a sensor of the usual shape.
FactoryCalibration TypicalFactoryCalibration();

}  // namespace Bench
