/*
 * Puts the SDK on a simulated bus and a virtual clock, and wraps each device it opens so that
 * chosen frames can be refused. The refusal lives in the bus and the wrappers refer to it, so
 * Refuse also acts on a connection that is already open.
 */
#include "tests/TlLumidexWheel/WheelRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

class WheelRig::Cable final : public Bench::WheelBus {
 public:
  std::unique_ptr<Platform::HidDevice> Open(const std::string& path) override {
    auto p_device = WheelBus::Open(path);
    // A failed open stays null instead of becoming a wrapper around nothing.
    return p_device ? std::make_unique<Plug>(std::move(p_device), refused) : nullptr;
  }

  std::optional<Access> refused;

 private:
  class Plug final : public Platform::HidDevice {
   public:
    Plug(std::unique_ptr<HidDevice> p_device, std::optional<Access>& refused)
        : p_device_(std::move(p_device)), refused_(refused) {}

    bool Write(const Platform::HidReport& report) override {
      // Only reports with this id are inspected, and the frame is their byte 4. A refused report
      // is never forwarded, so the sensor does not see it.
      constexpr std::uint8_t kWriteReport = 0x14;
      return (report[0] != kWriteReport || Passes(report.at(4))) && p_device_->Write(report);
    }
    std::optional<Platform::HidReport> Read(std::chrono::milliseconds timeout) override {
      return p_device_->Read(timeout);
    }
    bool SetFeature(const Platform::HidReport& report) override {
      return p_device_->SetFeature(report);
    }
    std::optional<Platform::HidReport> GetFeature(std::uint8_t id) override {
      return p_device_->GetFeature(id);
    }

   private:
    // The frame after a pointer with its top bit set is that write's value.
    bool Passes(std::uint8_t frame) {
      // With Access{0xD0, 0x40, 5}, the frame 0xD0 alone does not match, as it has no value yet.
      // The 0x40 after it does, and uses up one skip.
      const Access seen = write_pointer_ ? Access{*write_pointer_, frame} : Access{frame};
      if (refused_ && refused_->pointer == seen.pointer && refused_->value == seen.value) {
        // At 0 the count stays there, so each later match is refused as well.
        if (refused_->skip == 0) return false;
        --refused_->skip;
      }
      // A value such as 0xBD also has its top bit set, but as it follows a pointer it clears the
      // pointer instead of becoming one.
      write_pointer_ = !write_pointer_ && frame >= 0x80 ? std::optional(frame) : std::nullopt;
      return true;
    }

    std::unique_ptr<HidDevice> p_device_;
    std::optional<Access>& refused_;
    std::optional<std::uint8_t> write_pointer_;
  };
};

WheelRig::WheelRig()
    : clock_(Platform::ClockSeam(), std::make_shared<Platform::VirtualClock>()),
      p_cable_(std::make_shared<Cable>()),
      hid_(Platform::HidSeam(), p_cable_),
      bridge(p_cable_->Add()) {
  // Runs before the light is installed, which keeps measurements of this call out of `times`.
  EXPECT_EQ(Initialize(), 0);
  Sensor().SetLight([this] {
    times.push_back(Sensor().Register(kTimeRegister));
    return light;
  });
}

WheelRig::~WheelRig() = default;

Bench::WheelBus& WheelRig::Bus() { return *p_cable_; }

int WheelRig::Initialize() { return Code(sdk.Initialize({"KZR214600043", 0x10C4, 0xEA90})); }

void WheelRig::Refuse(std::optional<Access> access) { p_cable_->refused = access; }

void WheelRig::ShowCounts(const Triple& counts) {
  const auto physics = Bench::TypicalFactoryCalibration().matrix;
  // The loop adds to the light, so it has to start from zero. Cell 5, for example, adds column 2
  // to Y, and 16 / (64 * 25) scales each product by 0.01.
  light = {};
  for (int cell = 0; cell < 9; ++cell)
    light[cell / 3] += physics[cell] * counts[cell % 3] * 16 / (64 * 25);
}

double WheelRig::ReadingError() const {
  // Needs a light without zero components. A reading still at its initial -1 gives an error above
  // 1, so it cannot pass for a good one.
  return std::max({std::abs(reading.X / light[0] - 1), std::abs(reading.Y / light[1] - 1),
                   std::abs(reading.Z / light[2] - 1)});
}
