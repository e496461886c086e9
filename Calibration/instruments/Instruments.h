// The interface of an instrument driver. One thread at a time uses a driver.
#pragma once

#include <string>
#include <vector>

class Instruments {
 public:
  Instruments() = default;
  Instruments(const Instruments&) = delete;
  Instruments& operator=(const Instruments&) = delete;
  virtual ~Instruments() = default;

  [[nodiscard]] virtual std::string GetName() const = 0;
  [[nodiscard]] virtual std::string GetSerialNumber() const = 0;

  // Looks for the instrument; IsDetected repeats the answer until the next search or Disconnect.
  virtual bool Detect() = 0;
  [[nodiscard]] virtual bool IsDetected() const = 0;
  virtual bool Connect() = 0;
  [[nodiscard]] virtual bool IsConnected() const = 0;
  virtual void Disconnect() = 0;

  // X, Y and Z are those of the last measurement that succeeded; Y is in cd/m².
  [[nodiscard]] virtual bool Measure() = 0;
  [[nodiscard]] virtual double GetX() const = 0;
  [[nodiscard]] virtual double GetY() const = 0;
  [[nodiscard]] virtual double GetZ() const = 0;

  // The instrument's own calibration, against its white tile or in the dark.
  [[nodiscard]] virtual bool NeedsCalibration() const { return false; }
  [[nodiscard]] virtual bool Calibrate() { return IsConnected(); }

  [[nodiscard]] virtual bool IsSpectrometer() const { return false; }
  [[nodiscard]] virtual bool IsButtonPressed() { return false; }

  // Only the wheel colorimeter keeps a factory calibration that can be lost and written back.
  [[nodiscard]] virtual bool IsSensorReset() { return false; }
  [[nodiscard]] virtual bool SetApplicationMatrix(
      const std::vector<std::vector<double>>& /*rows*/) {
    return false;
  }
  [[nodiscard]] virtual bool SetNirScale(const std::vector<double>& /*scales*/) { return false; }
};
