// A monitor's image processor: pre-gamma table, matrix and post-gamma tables, decoded from the
// bytes that it was sent.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Bench/Panel.h"
#include "Platform/HubProtocol.h"

namespace Bench {

// What the frames fill in. Bytes that never arrived are zero.
struct ScalerMemory {
  explicit ScalerMemory(const Platform::HubProtocol::TableFormat& table_format);

  Platform::HubProtocol::TableFormat format;
  std::vector<std::uint8_t> pre_gamma;
  std::vector<std::uint8_t> matrix;
  std::array<std::vector<std::uint8_t>, 3> post_gamma;
};

class Scaler {
 public:
  // Straight lines between points of rising x, and level beyond them.
  struct Curve {
    [[nodiscard]] double At(double input) const;

    std::vector<double> x;
    std::vector<double> y;
  };

  explicit Scaler(const ScalerMemory& memory);

  // The panel's drive for a signal, both from 0 to 1.
  [[nodiscard]] Channels Process(const Channels& signal) const;

 private:
  Curve pre_gamma_;
  std::array<Channels, 3> matrix_{};
  std::array<Curve, 3> post_gamma_;
};

}  // namespace Bench
