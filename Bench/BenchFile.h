// A bench file: the INI file that says which simulated devices stand on the bench.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct PanelSettings {
  using Chromaticity = std::array<double, 2>;

  Chromaticity red{}, green{}, blue{}, white{};
  std::array<double, 3> gamma{}, bend{};  // Red, green, blue.
  std::array<double, 2> luminance{};      // In cd/m², at brightness 0 and 100.
  double contrast = 0;
  double falloff = 0;
};

struct MonitorSettings {
  std::string model;
  std::string serial;
  int firmware_major = 0;
  int firmware_minor = 0;
  std::array<int, 2> pixels{};
  std::array<int, 2> size_cm{};
  bool hub = false;
  bool ddc = false;
  PanelSettings panel;
};

struct SensorSettings {
  std::string kind;
  std::string serial;
  double noise = 0;
};

struct BenchFile {
  // Nothing for a bad file; `error` then names the file, the key and what is wrong with it.
  [[nodiscard]] static std::optional<BenchFile> Read(const QString& path, QString& error);

  bool virtual_clock = false;
  std::uint32_t seed = 1;
  std::vector<MonitorSettings> monitors;
  std::vector<SensorSettings> sensors;
};

}  // namespace Bench
