/*
 * Plays a measuring instrument on top of a shared Sensor, with its abilities taken from a table of
 * kinds. Open comes first, then Calibrate for the kinds that need it; until then Measure returns
 * nothing. Close forgets the calibration, the button press and the display type. The mutex guards
 * this state but is not held while the sensor is read.
 */
#include "Bench/OtherInstrument.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "Platform/Core/Clock.h"

namespace Bench {
namespace {

// The CA-310 is zeroed by hand, so it never asks for a calibration.
constexpr std::array<InstrumentKind, 9> kKinds = {{
    {.name = "ColorMunki", .is_spectrometer = true, .needs_calibration = true, .has_button = true},
    {.name = "i1 Display Pro", .display_type_count = 8},
    {.name = "i1 Pro2", .is_spectrometer = true, .needs_calibration = true, .has_button = true},
    {.name = "i1 Pro3", .is_spectrometer = true, .needs_calibration = true, .has_button = true},
    {.name = "SpyderX", .needs_calibration = true},
    {.name = "CL-200A", .has_button = true},
    {.name = "Spyder5"},
    {.name = "CS-2000A", .is_spectrometer = true},
    {.name = "CA-310"},
}};

constexpr std::chrono::milliseconds kReadingTime{200};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run. The name must
// match exactly.
const InstrumentKind* FindOtherInstrumentKind(std::string_view name) {
  const auto* p_kind = std::ranges::find(kKinds, name, &InstrumentKind::name);
  return p_kind == kKinds.end() ? nullptr : p_kind;
}

OtherInstrument::OtherInstrument(const InstrumentKind& kind, std::shared_ptr<Sensor> p_sensor)
    : kind_(kind), p_sensor_(std::move(p_sensor)) {}

bool OtherInstrument::IsAttachedAs(std::string_view driver_name) const {
  return kind_.name == driver_name && p_sensor_->IsPlugged();
}

bool OtherInstrument::IsOpen() const {
  const std::lock_guard lock(mutex_);
  return is_open_;
}

void OtherInstrument::PressButton() {
  const std::lock_guard lock(mutex_);
  // One flag, not a count: two presses before TakeButtonPress are one, and a press on a closed
  // instrument leaves nothing pending.
  was_pressed_ = kind_.has_button && is_open_;
}

void OtherInstrument::FailCalibrations(Fault fault) {
  const std::lock_guard lock(mutex_);
  calibration_fault_ = fault;
}

int OtherInstrument::CalibrationCount() const {
  const std::lock_guard lock(mutex_);
  return calibration_count_;
}

int OtherInstrument::DisplayType() const {
  const std::lock_guard lock(mutex_);
  return display_type_;
}

std::string OtherInstrument::Serial() const { return p_sensor_->Settings().serial; }

bool OtherInstrument::Open() {
  // Asked before locking, so the sensor is not called with mutex_ held.
  const bool is_plugged = p_sensor_->IsPlugged();
  const std::lock_guard lock(mutex_);
  is_open_ = is_plugged;
  return is_open_;
}

void OtherInstrument::Close() {
  const std::lock_guard lock(mutex_);
  is_open_ = is_calibrated_ = was_pressed_ = false;
  display_type_ = 0;
}

std::optional<std::array<double, 3>> OtherInstrument::Measure() {
  if (!IsOpen() || NeedsCalibration()) return std::nullopt;
  const std::optional<Xyz> light = p_sensor_->Read();
  // A failed reading takes the 200 ms too. No lock is held, so other threads can close the
  // instrument or press its button meanwhile.
  Platform::GetClock()->Sleep(kReadingTime);
  if (!light) return std::nullopt;
  return std::array{light->X, light->Y, light->Z};
}

bool OtherInstrument::NeedsCalibration() const {
  const std::lock_guard lock(mutex_);
  return kind_.needs_calibration && !is_calibrated_;
}

bool OtherInstrument::Calibrate() {
  const std::lock_guard lock(mutex_);
  // Counted before the outcome is known, so that failures are included. A closed instrument fails
  // without asking the fault.
  ++calibration_count_;
  is_calibrated_ = is_open_ && !calibration_fault_.Strikes();
  return is_calibrated_;
}

bool OtherInstrument::TakeButtonPress() {
  const std::lock_guard lock(mutex_);
  return std::exchange(was_pressed_, false);
}

bool OtherInstrument::SelectDisplayType(int index) {
  const std::lock_guard lock(mutex_);
  // With 8 display types the valid indices are 0 to 7; a count of 0 refuses every index.
  if (!is_open_ || index < 0 || index >= kind_.display_type_count) return false;
  display_type_ = index;
  return true;
}

}  // namespace Bench
