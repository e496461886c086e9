// The firmware of a simulated monitor: its controls, its three calibration slots, and the hub
// frames that it understands.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Bench/BenchFile.h"
#include "Bench/Command.h"
#include "Bench/GainGrid.h"
#include "Bench/MonitorState.h"
#include "Bench/Scaler.h"
#include "Platform/DdcCi.h"

namespace Bench {

class Controller {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Arguments = std::span<const std::uint8_t>;

  explicit Controller(MonitorSettings settings);

  [[nodiscard]] static Command CommandOfVcp(std::uint8_t code);
  [[nodiscard]] static Command CommandOfFrame(const Bytes& frame);

  [[nodiscard]] std::optional<Platform::VcpValue> GetVcp(std::uint8_t code) const;
  [[nodiscard]] bool SetVcp(std::uint8_t code, std::uint16_t value);
  [[nodiscard]] std::string Capabilities() const;
  // The reply, which is empty for a write; nothing when the frame is refused.
  [[nodiscard]] std::optional<Bytes> Execute(const Bytes& frame);

  // Slots are numbered from 1.
  bool SelectSlot(int number);
  // Fills in the controller's own fields.
  [[nodiscard]] MonitorState State() const;
  // `signal` runs from 0 to 1.
  [[nodiscard]] Xyz Light(const Channels& signal, Position position) const;

 private:
  struct Slot {
    explicit Slot(const MonitorSettings& settings);

    int brightness;
    std::array<std::uint8_t, Platform::HubProtocol::kTimeSize> time{};
    ScalerMemory memory;
    std::optional<Scaler> scaler;  // Made from the memory when the calibration is applied.
    GainGrid gains;
    bool uniformity_on = false;
  };

  // Gains take effect only when they are saved.
  struct GainUpload {
    int slot;
    GainGrid gains;
  };

  [[nodiscard]] Slot* FindSlot(int number);
  [[nodiscard]] std::optional<Bytes> Answer(Command command, Arguments arguments);
  [[nodiscard]] bool Perform(Command command, Arguments arguments);
  [[nodiscard]] bool PerformOnSlot(Command command, int number, Arguments arguments);

  MonitorSettings settings_;
  std::vector<Slot> slots_;
  std::size_t active_ = 0;
  std::optional<GainUpload> upload_;
  std::uint16_t osd_status_ = 0;
  bool osd_locked_ = false;
  bool energy_saving_ = true;
};

}  // namespace Bench
