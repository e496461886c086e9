/*
 * Owns one driver for each kind and forwards the calls about the current instrument to the one
 * that current_ selects. Detection and connection also work on current_, so DetectAll moves it
 * from kind to kind. The list of connected kinds is kept beside the drivers' own state, and the
 * detect, connect and disconnect steps therefore update it after calling a driver.
 */
#include "Calibration/instruments/InstrumentsManager.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Calibration/Tool/Logger.h"
#include "Calibration/instruments/InstrumentLumidexWheel.h"
#include "Calibration/instruments/Instrumenti1DisplayPro.h"
#include "Platform/Core/Clock.h"

namespace {

std::unique_ptr<Instruments> MakeDriver(InstName kind) {
  if (kind == InstName::LumidexWheel) return std::make_unique<InstrumentLumidexWheel>();
  if (kind == InstName::i1DisplayPro) return std::make_unique<Instrumenti1DisplayPro>();
  return std::make_unique<InstrumentOtherMaker>(kind);
}

// The kind that cannot be used beside this one.
std::optional<InstName> RivalOf(InstName kind) {
  // The pair is listed in both directions, so whichever of the two is detected first blocks the
  // other.
  if (kind == InstName::i1Pro2) return InstName::CA310;
  if (kind == InstName::CA310) return InstName::i1Pro2;
  return std::nullopt;
}

}  // namespace

InstrumentsManager::InstrumentsManager() {
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    // A driver's place is its kind's number, so the enumerators have to run from 0 without gaps.
    // Each kind also gets an entry in enabled_, which the later lookup with at() relies on.
    const auto kind = static_cast<InstName>(i);
    drivers_[i] = MakeDriver(kind);
    enabled_[kind] = true;
  }
}

void InstrumentsManager::DetectAll() {
  connected_.clear();
  // The map runs in ascending order of kind. With both rivals attached and neither detected yet,
  // i1Pro2 (2) is therefore found before CA310 (9), which is then refused.
  for (const auto& [kind, enabled] : enabled_) {
    if (!enabled || !SetCurrentInstrument(kind)) continue;
    DisconnectCurrent();
    LOG_LINE(" Start to detect #", kind);
    if (!DetectCurrent()) continue;
    LOG_LINE(" Start to initialize #", kind);
    ConnectCurrent();
  }
}

bool InstrumentsManager::DetectCurrentWithPolling(std::uint16_t timeout_s,
                                                  std::uint16_t interval_ms,
                                                  std::uint16_t max_tries) {
  using std::chrono::milliseconds;
  if (!enabled_.at(current_)) return false;

  const auto p_clock = Platform::GetClock();
  const auto start = p_clock->Now();
  // The time is checked after an attempt, so a timeout of 0 still allows one, while max_tries of 0
  // allows none. With 2 s, 500 ms and ten tries, and detection that takes no time, attempts fall
  // at 0, 500, 1000, 1500 and 2000 ms, and the fifth is the last.
  for (int attempt = 1; attempt <= max_tries; ++attempt) {
    if (attempt > 1) p_clock->Sleep(milliseconds(interval_ms));
    const bool detected = DetectCurrent();
    const auto elapsed = std::chrono::duration_cast<milliseconds>(p_clock->Now() - start);
    // Checked before the timeout, so a late success still counts.
    if (detected) {
      LOG_LINE("Detected with ", elapsed.count(), " ms");
      return true;
    }
    LOG_LINE("Polling: (", attempt, ", ", elapsed.count(), " ms)");
    if (elapsed >= std::chrono::seconds(timeout_s)) break;
  }
  return false;
}

bool InstrumentsManager::DetectCurrent() {
  const std::optional<InstName> rival = RivalOf(current_);
  // A detected rival ends the search before this kind's driver is asked.
  if (rival && Driver(*rival).IsDetected()) return false;
  const bool detected = Driver(current_).Detect();
  // Detecting can close a connection when the instrument has gone or changed, so the list has to
  // follow.
  if (!IsCurrentConnected()) std::erase(connected_, static_cast<int>(current_));
  return detected;
}

bool InstrumentsManager::ConnectCurrent() {
  const int kind = static_cast<int>(current_);
  if (!Driver(current_).Connect()) {
    std::erase(connected_, kind);
    return false;
  }
  // A kind that reconnects keeps its place and is not listed twice.
  if (std::ranges::find(connected_, kind) == connected_.end()) connected_.push_back(kind);
  return true;
}

void InstrumentsManager::DisconnectCurrent() {
  if (Driver(current_).IsDetected()) Driver(current_).Disconnect();
  std::erase(connected_, static_cast<int>(current_));
}

bool InstrumentsManager::SetCurrentInstrument(int kind) {
  // Checked before the cast, as current_ later serves as an index into the drivers. A refused
  // number leaves the current kind unchanged.
  if (kind < 0 || kind >= kInstrumentKindCount) return false;
  current_ = static_cast<InstName>(kind);
  return true;
}

void InstrumentsManager::SetInstrumentEnabled(InstName kind, bool enabled) {
  // Affects later detection by DetectAll and polling; an open connection is not closed.
  enabled_[kind] = enabled;
}

Instruments& InstrumentsManager::Driver(InstName kind) const {
  return *drivers_.at(static_cast<std::size_t>(kind));
}

Instruments* InstrumentsManager::GetCurrentInstrument() const { return &Driver(current_); }

std::string InstrumentsManager::GetCurrentName() const { return Driver(current_).GetName(); }

std::string InstrumentsManager::GetCurrentSerialNumber() const {
  return Driver(current_).GetSerialNumber();
}

bool InstrumentsManager::MeasureCurrent() { return Driver(current_).Measure(); }

TL::XYZ InstrumentsManager::GetCurrentXYZ() const {
  const Instruments& driver = Driver(current_);
  // After a failed measurement these are still the earlier values, so the result of MeasureCurrent
  // has to be checked first.
  return {driver.GetX(), driver.GetY(), driver.GetZ()};
}

bool InstrumentsManager::CalibrateCurrent() { return Driver(current_).Calibrate(); }

bool InstrumentsManager::IsCurrentConnected() const { return Driver(current_).IsConnected(); }

bool InstrumentsManager::IsCurrentSpectrometer() const { return Driver(current_).IsSpectrometer(); }

bool InstrumentsManager::CurrentNeedsCalibration() const {
  return Driver(current_).NeedsCalibration();
}

bool InstrumentsManager::IsCurrentButtonPressed() { return Driver(current_).IsButtonPressed(); }

bool InstrumentsManager::IsCurrentSensorReset() { return Driver(current_).IsSensorReset(); }

bool InstrumentsManager::SetCurrentApplicationMatrix(const std::vector<std::vector<double>>& rows) {
  // Kinds other than the wheel inherit the default, which returns false; the same goes for the NIR
  // scale and the reset query.
  return Driver(current_).SetApplicationMatrix(rows);
}

bool InstrumentsManager::SetCurrentNirScale(const std::vector<double>& scales) {
  return Driver(current_).SetNirScale(scales);
}
