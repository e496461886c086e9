/*
 * Looks up calibrations in a fixed table by exact serial, and hands out copies, so that a caller
 * may change its own without touching the table.
 */
#include "Bench/Wheel/FactoryCalibration.h"

namespace Bench {
namespace {

struct KnownSensor {
  std::string_view serial;
  FactoryCalibration calibration;
};

// The first entry doubles as the typical calibration, so further sensors belong after it.
constexpr KnownSensor kKnownSensors[] = {
    {"KZR214600043",
     {{1.17163, -0.0547616, 0.030349, 0.0298843, 1.09557, -0.0392116, -0.0458924, 0.018109,
       2.71826},
      {30.75, 31, 30}}},
    {"KZR214600044",
     {{1.07475, -0.0417703, 0.0198887, -0.0241169, 1.10472, -0.0139641, -0.0410742, 0.0113746,
       2.49447},
      {33, 33, 33}}},
    {"KZR220800018",
     {{0.343387, 0.00728646, 0.201462, 0.144405, 0.00306418, 0.0847208, 1.86887, 0.0396562,
       1.09645},
      {40.75, 41, 40}}},
    {"KZR220800113",
     {{1.18383, -0.0812837, 0.0106121, 0.0539861, 1.0483, -0.0522119, -0.0445502, 0.0216109,
       2.60106},
      {40, 40, 40}}},
};

}  // namespace

std::optional<FactoryCalibration> FindFactoryCalibration(std::string_view serial) {
  for (const KnownSensor& sensor : kKnownSensors) {
    if (sensor.serial == serial) return sensor.calibration;
  }
  // An unknown serial gets no substitute here; a caller content with one asks
  // TypicalFactoryCalibration.
  return std::nullopt;
}

FactoryCalibration TypicalFactoryCalibration() { return kKnownSensors[0].calibration; }

}  // namespace Bench
