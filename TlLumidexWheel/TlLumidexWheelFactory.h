// The wheel colorimeter for production and service: every register and coefficient, the resets,
// the bridge's own settings, and the calculation of a calibration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TlLumidexWheel/TlLumidexWheel.h"

class TL_LUMIDEX_WHEEL_API TlLumidexWheelFactory : public TlLumidexWheel {
 public:
  enum class DataSource : std::int32_t {
    All = 0,
    RawXYZ = 1,
    RawNirDarkClear = 2,
    RawX = 3,
    RawY = 4,
    RawZ = 5,
    RawNIR = 6,
    RawDK = 7,
    RawCL = 8,
    Cached = 9,  // Each value as it was last read from the sensor.
  };
  enum class Gain : std::int32_t { X1 = 0, X3_7 = 1, X16 = 2, X64 = 3 };
  // The sensor's measurement modes.
  enum class CoversionMode : std::int32_t { Mode0 = 0, Mode1 = 1, Mode2 = 2, OneShot = 3 };

  struct RawData {
    std::uint16_t X = 0;
    std::uint16_t Y = 0;
    std::uint16_t Z = 0;
    std::uint16_t NIR = 0;
    std::uint16_t DK = 0;
    std::uint16_t CL = 0;
  };
  // What the sensor computes itself.
  struct CalData {
    float CalX = 0.0F;
    float CalY = 0.0F;
    float CalZ = 0.0F;
    float CalSmallX = 0.0F;
    float CalSmallY = 0.0F;
    float CalUPrime = 0.0F;
    float CalVPrime = 0.0F;
    float CalSmallU = 0.0F;
    float CalSmallV = 0.0F;
    float DUV = 0.0F;
    std::uint16_t CCT = 0;
    std::uint16_t LUX = 0;
  };

  // The first word of FactoryReset: "WIPE" in ASCII. It guards against accidents and is no secret.
  static constexpr std::uint32_t kFactoryResetGuard = 0x57495045;

  TlLumidexWheelFactory();

  using TlLumidexWheel::GetSensorList;
  bool GetSensorList(std::vector<SensorHandle>& list, std::uint16_t vid, std::uint16_t pid);

  [[nodiscard]] TlLumidexWheelErrMsg MeasureTrig();
  // A time-out of 0 means three seconds.
  [[nodiscard]] TlLumidexWheelErrMsg WaitDataReady(double timeout_us);
  // Channels that the source does not name are 0.
  [[nodiscard]] TlLumidexWheelErrMsg GetRaw(RawData& data, DataSource source);
  // Serves the sources All and Cached. `data` is written on success only.
  [[nodiscard]] TlLumidexWheelErrMsg GetCal(CalData& data, DataSource source);

  [[nodiscard]] TlLumidexWheelErrMsg GetGain(Gain& gain) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetGain(Gain gain);
  [[nodiscard]] TlLumidexWheelErrMsg GetIntegrationTime(unsigned char& time) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetIntegrationTime(unsigned char time);
  [[nodiscard]] TlLumidexWheelErrMsg GetConversionMode(CoversionMode& mode) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetConversionMode(CoversionMode mode);

  // The gain and time to which the application matrix refers.
  [[nodiscard]] TlLumidexWheelErrMsg GetNormGain(Gain& gain) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetNormGain(Gain gain);
  [[nodiscard]] TlLumidexWheelErrMsg GetNormIntegrationTime(unsigned char& time) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetNormIntegrationTime(unsigned char time);

  [[nodiscard]] TlLumidexWheelErrMsg GetNIRScale(TlMatrix& scales);
  [[nodiscard]] TlLumidexWheelErrMsg GetProductMatrix(TlMatrix& matrix);
  [[nodiscard]] TlLumidexWheelErrMsg SetProductMatrix(const TlMatrix& matrix);
  [[nodiscard]] TlLumidexWheelErrMsg GetApplicationMatrix(TlMatrix& matrix);

  // Both wait up to 15 s for the sensor to answer again, and then initialise it.
  [[nodiscard]] TlLumidexWheelErrMsg SoftwareReset();
  // Erases the sensor's calibration, provided that `w0` is kFactoryResetGuard.
  [[nodiscard]] TlLumidexWheelErrMsg FactoryReset(std::uint32_t w0, std::uint32_t w1,
                                                  std::uint32_t w2, std::uint32_t w3);

  // The setters program the bridge's one-time memory. A text has at most 29 characters.
  [[nodiscard]] TlLumidexWheelErrMsg GetBridgeUSBConfig(std::uint16_t& vid, std::uint16_t& pid,
                                                        std::uint8_t& release_major,
                                                        std::uint8_t& release_minor) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetBridgeUSBConfig(std::uint16_t vid, std::uint16_t pid,
                                                        std::uint8_t release_major,
                                                        std::uint8_t release_minor);
  [[nodiscard]] TlLumidexWheelErrMsg GetBridgeManufacturer(std::string& text) const;
  [[nodiscard]] TlLumidexWheelErrMsg GetBridgeProductName(std::string& text) const;
  [[nodiscard]] TlLumidexWheelErrMsg GetBridgeSerialNumber(std::string& text) const;
  [[nodiscard]] TlLumidexWheelErrMsg SetBridgeManufacturer(const std::string& text);
  [[nodiscard]] TlLumidexWheelErrMsg SetBridgeProductName(const std::string& text);
  [[nodiscard]] TlLumidexWheelErrMsg SetBridgeSerialNumber(const std::string& text);
  [[nodiscard]] TlLumidexWheelErrMsg GetBridgeLockStatus(unsigned char& lock);
  [[nodiscard]] TlLumidexWheelErrMsg ResetBridge();

  // The calculations use k = norm_time · norm_gain / (time · gain), with the gains as factors.
  // The overloads without these four read them, and the application matrix, from the sensor.

  // matrix = reference · raw⁺ / k, the least-squares fit of 3 × N counts to 3 × N XYZ values.
  [[nodiscard]] TlLumidexWheelErrMsg CalculateCalibrationMatrix(TlMatrix& matrix,
                                                                const TlMatrix& raw,
                                                                const TlMatrix& reference,
                                                                double norm_time, double norm_gain,
                                                                double time, double gain);
  [[nodiscard]] TlLumidexWheelErrMsg CalculateCalibrationMatrix(TlMatrix& matrix,
                                                                const TlMatrix& raw,
                                                                const TlMatrix& reference);
  // result = matrix · raw · k for 3 × 1 counts. Unlike Measure it lets negative values stand.
  [[nodiscard]] TlLumidexWheelErrMsg CalculateTristimulus(Tristimulus& result, const TlMatrix& raw,
                                                          const TlMatrix& matrix, double norm_time,
                                                          double norm_gain, double time,
                                                          double gain);
  [[nodiscard]] TlLumidexWheelErrMsg CalculateTristimulus(Tristimulus& result, const TlMatrix& raw);
};
