// The application's side of a single step of the engine, on the test's own thread and virtual time.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "Calibration/Step/CalibrationCallbackFunctioner.h"
#include "Calibration/Step/CalibrationControl.h"
#include "Platform/Core/Clock.h"

// An ideal monitor with the sRGB primaries, D65 at 100 cd/m², gamma 2.2 and eight bits.
inline TL::XYZ IdealLight(const RGBPattern& patch) {
  const auto linear = [](double drive) {
    return 100 * std::pow(std::trunc(drive * 255) / 255, 2.2);
  };
  const double r = linear(patch.r);
  const double g = linear(patch.g);
  const double b = linear(patch.b);
  return {0.4124564 * r + 0.3575761 * g + 0.1804375 * b,
          0.2126729 * r + 0.7151522 * g + 0.072175 * b,
          0.0193339 * r + 0.119192 * g + 0.9503041 * b};
}

struct ScriptedSensor {
  ScriptedSensor() {
    callback.set_progress = [this](CalibrationManager*, const QString&, int value) {
      progress.push_back(value);
    };
    callback.measure_pattern = [this](CalibrationManager*, const RGBPattern& patch) {
      shown.push_back(patch);
      return MeasureContext{.xyz = light(patch)};
    };
  }

  std::function<TL::XYZ(const RGBPattern&)> light = IdealLight;
  std::vector<RGBPattern> shown;
  std::vector<int> progress;

  CalibrationControl control;
  CalibrationCallbackFunctioner callback;
  Platform::ScopedBackEnd<Platform::Clock> clock{Platform::ClockSeam(),
                                                 std::make_shared<Platform::VirtualClock>()};
};
