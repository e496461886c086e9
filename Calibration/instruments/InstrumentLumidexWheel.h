// The driver of the maker's own wheel colorimeter, over its SDK.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Calibration/instruments/Instruments.h"
#include "TlLumidexWheel/TlLumidexWheel.h"

class InstrumentLumidexWheel : public Instruments {
 public:
  [[nodiscard]] std::string GetName() const override;
  // That of the selected sensor.
  [[nodiscard]] std::string GetSerialNumber() const override;
  // The sensor's hardware version and its bridge's release; empty when they cannot be read.
  [[nodiscard]] std::string GetDeviceInformation();
  [[nodiscard]] std::string GetVersion();

  // Selects the first sensor, unless the one selected before is still there.
  bool Detect() override;
  [[nodiscard]] bool IsDetected() const override { return !sensors_.empty(); }
  // Chooses among the detected sensors the one that Connect opens, and closes any other.
  [[nodiscard]] bool SelectSensor(std::size_t index);
  bool Connect() override;
  [[nodiscard]] bool IsConnected() const override { return connected_; }
  void Disconnect() override;

  [[nodiscard]] bool Measure() override;
  [[nodiscard]] double GetX() const override { return reading_.X; }
  [[nodiscard]] double GetY() const override { return reading_.Y; }
  [[nodiscard]] double GetZ() const override { return reading_.Z; }

  [[nodiscard]] bool IsSensorReset() override;
  [[nodiscard]] bool SetApplicationMatrix(const std::vector<std::vector<double>>& rows) override;
  [[nodiscard]] bool SetNirScale(const std::vector<double>& scales) override;

 private:
  void Close();

  TlLumidexWheel sdk_{false};
  std::vector<TlLumidexWheel::SensorHandle> sensors_;
  std::size_t selected_ = 0;
  bool connected_ = false;
  TlLumidexWheel::Tristimulus reading_;
};
