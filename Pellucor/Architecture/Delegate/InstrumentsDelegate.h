// The application's one way to the measuring instruments, by their display names. Everything but
// the button wait belongs on the GUI thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/instruments/InstName.h"

class InstrumentsManager;

class InstrumentsDelegate {
 public:
  InstrumentsDelegate();

  // These take a name of InstrumentModelNameTable. Like InitAll they end with the first connected
  // instrument current, and are false when there is none. A failed Init changes nothing.
  bool Init(const std::string& name);
  bool DeInit(const std::string& name);
  // Detects and connects all kinds but the two on serial ports.
  bool InitAll();
  bool SetInstrumentToDefault();
  // Gives a wheel sensor that has been reset its factory calibration again, if that is known.
  void CheckAndFixSensor();

  // The connected instruments' display names, in UTF-8.
  [[nodiscard]] std::vector<std::string> GetAllInstName() const;
  // False, with the current instrument unchanged, when no connected one has exactly that name.
  bool SetCurrentInstWithName(const std::string& name);

  [[nodiscard]] InstName GetCurrentInstKind() const;
  // The position in GetAllInstName, or -1.
  [[nodiscard]] int GetCurrentInstIndex() const;
  // Empty when no instrument is connected.
  [[nodiscard]] std::string GetCurrentInstName() const;
  [[nodiscard]] std::string GetCurrentInstDisplayName() const;
  [[nodiscard]] std::string GetSerialNumber() const;
  // How long a patch must stand before the current instrument measures it.
  [[nodiscard]] int GetSettleTimeMs() const { return settle_time_ms_; }

  [[nodiscard]] bool IsConnected() const;
  [[nodiscard]] bool NeedsCalibration() const;
  [[nodiscard]] bool IsSpectrometer() const;
  // True for a wheel sensor that CheckAndFixSensor could not repair; its readings are far off.
  [[nodiscard]] bool IsSensorReset() const;

  // Lets an i1 Display Pro use the display-type calibration for that monitor model.
  void GetModelParameter(const std::string& model);
  // The instrument's own calibration.
  [[nodiscard]] bool Calibrate();
  // After a failed Measure, GetXYZ still gives an earlier reading.
  [[nodiscard]] bool Measure();
  [[nodiscard]] TL::XYZ GetXYZ() const;

  // For a thread of its own, while no other uses the instruments: true at a press of the button,
  // false after StopWaitForButton.
  [[nodiscard]] bool WaitForButtonPressed();
  void StopWaitForButton() { stop_wait_for_button_ = true; }
  // A request can come just after the wait has ended by a press. Whoever starts a wait withdraws
  // it with this while no wait is under way.
  void ClearStopWaitForButton() { stop_wait_for_button_ = false; }

 private:
  void MakeCurrent(InstName kind);
  [[nodiscard]] std::vector<InstName> ConnectedKinds() const;
  void RestoreFactoryCalibration();

  std::shared_ptr<InstrumentsManager> p_instruments_manager_;
  std::atomic<bool> stop_wait_for_button_ = false;
  int settle_time_ms_ = 0;
};
