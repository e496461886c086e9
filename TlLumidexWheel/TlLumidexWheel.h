// The wheel colorimeter for its users: finding sensors, measuring, and restoring a calibration.
// Every call blocks; one thread at a time uses an object. Traces go to standard output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Calcurra/TlMatrix.h"
#include "TlLumidexWheel/TlLumidexWheelErrMsg.h"

#define TL_LUMIDEX_WHEEL_API __attribute__((visibility("default")))

class TlLumidexWheelImplement;

class TL_LUMIDEX_WHEEL_API TlLumidexWheel {
 public:
  struct SensorHandle {
    std::string serial;
    std::uint16_t VID = 0;
    std::uint16_t PID = 0;
    std::uint8_t type = 0;  // 0 the bridge's default ids, 1 the maker's, 2 ids given by the caller.
  };
  // Y is in cd/m².
  struct Tristimulus {
    float X = 0.0F;
    float Y = 0.0F;
    float Z = 0.0F;
  };
  // The USB release version of the bridge.
  struct DeviceVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
  };
  struct SDKVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
    std::int32_t build = 0;
  };

  // `log` has no effect.
  explicit TlLumidexWheel(bool log = false);
  TlLumidexWheel(const TlLumidexWheel&) = delete;
  TlLumidexWheel& operator=(const TlLumidexWheel&) = delete;
  ~TlLumidexWheel();

  // Replaces the list by the attached sensors; true when there is one.
  bool GetSensorList(std::vector<SensorHandle>& list);
  // Opens that sensor in place of the one that is open, configures it and reads its calibration.
  [[nodiscard]] TlLumidexWheelErrMsg Initialize(const SensorHandle& handle);
  // False when no sensor was open.
  bool Disconnect();

  // Repeats a dark reading with a longer integration time. `result` is written on success only.
  [[nodiscard]] TlLumidexWheelErrMsg Measure(Tristimulus& result);

  // Hands out an array of two bytes, after a failure too. The caller frees it with delete[].
  [[nodiscard]] TlLumidexWheelErrMsg GetHWVersion(unsigned char*& version);
  [[nodiscard]] TlLumidexWheelErrMsg GetTemperature(unsigned char& temperature);
  [[nodiscard]] TlLumidexWheelErrMsg GetDeviceVersion(DeviceVersion& version);
  static void GetSDKVersion(SDKVersion& version);

  // The near-infrared scales for X, Y and Z. Of a longer vector the first three values count.
  [[nodiscard]] TlLumidexWheelErrMsg SetNIRScale(const TlMatrix& scales);
  [[nodiscard]] TlLumidexWheelErrMsg SetNIRScale(const std::vector<double>& scales);
  // The matrix from counts to XYZ. The write reads the old cells first and puts them back when it
  // fails half-way; SensorStateUnknown means that this failed too. The same holds for the scales.
  [[nodiscard]] TlLumidexWheelErrMsg SetApplicationMatrix(const TlMatrix& matrix);
  [[nodiscard]] TlLumidexWheelErrMsg SetApplicationMatrix(
      const std::vector<std::vector<double>>& rows);
  // Whether no cell of the application matrix, as last read or written, exceeds the identity's.
  [[nodiscard]] bool IsSensorReset();
  // Whether the last cell is still as a reset leaves it. A repair that broke off has written the
  // cells before it, so IsSensorReset no longer shows that the sensor reads wrongly.
  [[nodiscard]] bool IsRepairUnfinished();

 protected:
  [[nodiscard]] TlLumidexWheelImplement* GetImplementPtr() const;

 private:
  std::unique_ptr<TlLumidexWheelImplement> p_implement_;
};
