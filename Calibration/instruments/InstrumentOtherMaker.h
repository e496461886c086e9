// The driver that all instruments of other makers share. It reaches them through the platform.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Calibration/instruments/InstName.h"
#include "Calibration/instruments/Instruments.h"

namespace Platform {
// A forward declaration is enough for the shared pointer below and keeps the bus header out of the
// drivers' headers.
class InstrumentDevice;
}

class InstrumentOtherMaker : public Instruments {
 public:
  explicit InstrumentOtherMaker(InstName kind);
  ~InstrumentOtherMaker() override;

  [[nodiscard]] std::string GetName() const override;
  [[nodiscard]] std::string GetSerialNumber() const override;

  bool Detect() override;
  [[nodiscard]] bool IsDetected() const override;
  // Reopens the device even when it is already connected; false without an earlier successful
  // Detect.
  bool Connect() override;
  [[nodiscard]] bool IsConnected() const override;
  void Disconnect() override;

  [[nodiscard]] bool Measure() override;
  [[nodiscard]] double GetX() const override { return xyz_[0]; }
  [[nodiscard]] double GetY() const override { return xyz_[1]; }
  [[nodiscard]] double GetZ() const override { return xyz_[2]; }

  [[nodiscard]] bool NeedsCalibration() const override;
  [[nodiscard]] bool Calibrate() override;
  // Needs only a detected device, unlike the calibration and button queries, which answer false
  // until connected.
  [[nodiscard]] bool IsSpectrometer() const override;
  [[nodiscard]] bool IsButtonPressed() override;

 protected:
  // Null unless connected.
  [[nodiscard]] Platform::InstrumentDevice* ConnectedDevice() const;

 private:
  // Keeps the device, so Connect can open it again without a new search.
  void Close();

  InstName kind_;
  std::shared_ptr<Platform::InstrumentDevice> p_device_;
  // True only while p_device_ is set.
  bool connected_ = false;
  // Zero until a measurement has succeeded.
  std::array<double, 3> xyz_{};
};
