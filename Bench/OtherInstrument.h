// One simulated instrument that plays any kind of another maker.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "Bench/Fault.h"
#include "Bench/Sensor.h"
#include "Platform/InstrumentBus.h"

namespace Bench {

// What sets one kind apart from the others.
struct InstrumentKind {
  std::string_view name;
  bool is_spectrometer = false;
  bool needs_calibration = false;  // After each opening, before it measures.
  bool has_button = false;
  int display_type_count = 0;
};

// Null for a name that is no other maker's driver.
[[nodiscard]] const InstrumentKind* FindOtherInstrumentKind(std::string_view name);

// Everything here may be called from any thread.
class OtherInstrument final : public Platform::InstrumentDevice {
 public:
  OtherInstrument(const InstrumentKind& kind, std::shared_ptr<Sensor> p_sensor);

  [[nodiscard]] bool IsAttachedAs(std::string_view driver_name) const;
  [[nodiscard]] bool IsOpen() const;

  // Does nothing to a kind without a button.
  void PressButton();
  // A calibration that fails also spoils the one before.
  void FailCalibrations(Fault fault = {});
  // Failed ones included.
  [[nodiscard]] int CalibrationCount() const;
  [[nodiscard]] int DisplayType() const;

  [[nodiscard]] std::string Serial() const override;
  [[nodiscard]] bool IsSpectrometer() const override { return kind_.is_spectrometer; }
  [[nodiscard]] bool Open() override;
  void Close() override;
  [[nodiscard]] std::optional<std::array<double, 3>> Measure() override;
  [[nodiscard]] bool NeedsCalibration() const override;
  [[nodiscard]] bool Calibrate() override;
  [[nodiscard]] bool TakeButtonPress() override;
  [[nodiscard]] int DisplayTypeCount() const override { return kind_.display_type_count; }
  [[nodiscard]] bool SelectDisplayType(int index) override;

 private:
  const InstrumentKind kind_;
  const std::shared_ptr<Sensor> p_sensor_;

  mutable std::mutex mutex_;
  bool is_open_ = false;
  bool is_calibrated_ = false;
  bool was_pressed_ = false;
  Fault calibration_fault_{.count = 0};
  int calibration_count_ = 0;
  int display_type_ = 0;
};

}  // namespace Bench
