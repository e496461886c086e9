// The table of instrument drivers, one for each kind, with the kind that is current and the kinds
// that are connected. One thread at a time uses it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/instruments/InstName.h"
#include "Calibration/instruments/Instruments.h"

class InstrumentsManager {
 public:
  InstrumentsManager();

  // Disconnects, detects and connects every enabled kind in turn. The last one stays current.
  void DetectAll();
  // Repeats the current kind's detection until it succeeds or the tries or the time are used up.
  [[nodiscard]] bool DetectCurrentWithPolling(std::uint16_t timeout_s, std::uint16_t interval_ms,
                                              std::uint16_t max_tries);
  // True when the current instrument is connected afterwards.
  bool ConnectCurrent();
  void DisconnectCurrent();

  // False for a number that is no kind.
  bool SetCurrentInstrument(int kind);
  bool SetCurrentInstrument(InstName kind) { return SetCurrentInstrument(static_cast<int>(kind)); }
  void SetInstrumentEnabled(InstName kind, bool enabled);

  // The numbers of the connected kinds, in the order in which they connected.
  [[nodiscard]] std::vector<int> GetConnectedInstruments() const { return connected_; }
  [[nodiscard]] InstName GetCurrentIndex() const { return current_; }
  // Never null; the manager keeps the driver.
  [[nodiscard]] Instruments* GetCurrentInstrument() const;
  [[nodiscard]] std::string GetCurrentName() const;
  [[nodiscard]] std::string GetCurrentSerialNumber() const;

  [[nodiscard]] bool MeasureCurrent();
  // The last measurement that succeeded.
  [[nodiscard]] TL::XYZ GetCurrentXYZ() const;
  [[nodiscard]] bool CalibrateCurrent();

  [[nodiscard]] bool IsCurrentConnected() const;
  [[nodiscard]] bool IsCurrentSpectrometer() const;
  [[nodiscard]] bool CurrentNeedsCalibration() const;
  [[nodiscard]] bool IsCurrentButtonPressed();

  [[nodiscard]] bool IsCurrentSensorReset();
  [[nodiscard]] bool SetCurrentApplicationMatrix(const std::vector<std::vector<double>>& rows);
  [[nodiscard]] bool SetCurrentNirScale(const std::vector<double>& scales);

 private:
  [[nodiscard]] Instruments& Driver(InstName kind) const;
  bool DetectCurrent();

  std::array<std::unique_ptr<Instruments>, kInstrumentKindCount> drivers_;
  std::map<InstName, bool> enabled_;
  std::vector<int> connected_;
  InstName current_ = InstName::ColorMunki;
};
