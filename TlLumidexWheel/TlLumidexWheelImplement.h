// The state and the engine behind both exported classes: the bridge, the sensor's settings as last
// read or written, and the steps that use them. A step is tried once; a write of several cells that
// fails puts back the cells it wrote.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "Tessaline/TessalineI2C.h"
#include "TlLumidexWheel/Conversion.h"
#include "TlLumidexWheel/Registers.h"
#include "TlLumidexWheel/TlLumidexWheelFactory.h"

// Leaves the function with the code of a step that fails.
#define RETURN_IF_ERROR(step)                                             \
  do {                                                                    \
    const TlLumidexWheelErrMsg step_result = (step);                      \
    if (step_result != TlLumidexWheelErrMsg::Success) return step_result; \
  } while (false)

[[nodiscard]] inline TlLumidexWheelErrMsg SuccessOr(bool succeeded, TlLumidexWheelErrMsg failure) {
  return succeeded ? TlLumidexWheelErrMsg::Success : failure;
}

// The USB ids of one kind of bridge, and the type that its handles carry.
struct TlLumidexWheelLibHIDInfo {
  std::uint16_t VID;
  std::uint16_t PID;
  std::uint8_t type;
};

class TlLumidexWheelImplement {
 public:
  using Result = TlLumidexWheelErrMsg;
  using CalData = TlLumidexWheelFactory::CalData;
  using Gain = TlLumidexWheelFactory::Gain;
  using RawData = TlLumidexWheelFactory::RawData;
  using SensorHandle = TlLumidexWheel::SensorHandle;

  TlLumidexWheelImplement();
  TlLumidexWheelImplement(const TlLumidexWheelImplement&) = delete;
  TlLumidexWheelImplement& operator=(const TlLumidexWheelImplement&) = delete;
  ~TlLumidexWheelImplement();

  TessalineI2C& I2C() { return i2c_; }

  // While one lives, the call of the SDK that made it ends within a minute of bus time, and so do
  // its calls of the bridge library. One made inside another keeps the outer end.
  class CallScope {
   public:
    explicit CallScope(TlLumidexWheelImplement& implement);
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope();

   private:
    TlLumidexWheelImplement& implement_;
    std::chrono::microseconds outer_end_;
  };
  // Whether the running call of the SDK has time left for one more call of the bridge library.
  [[nodiscard]] bool HasTimeLeft() const;

  // Calls an operation of the bridge library whose last argument is its error code, for callers
  // that go by the result alone.
  template <typename Operation, typename... Arguments>
  [[nodiscard]] Result Call(Result failure, Operation operation, Arguments&&... arguments) {
    TessalineI2CEnum::ErrorCode ignored = TessalineI2CEnum::NO_ERROR;
    return SuccessOr(HasTimeLeft() && (i2c_.*operation)(arguments..., ignored), failure);
  }
  // The same for a write of the sensor, which may fail without knowing what the sensor holds.
  template <typename Operation, typename... Arguments>
  [[nodiscard]] Result CallWrite(Result failure, Operation operation, Arguments&&... arguments) {
    TessalineI2CEnum::ErrorCode ignored = TessalineI2CEnum::NO_ERROR;
    if (!HasTimeLeft()) return failure;
    return (i2c_.*operation)(arguments..., ignored) ? Result::Success : WriteFailure(failure);
  }
  // `failure`, or SensorStateUnknown when the last write failed where the sensor may have taken it.
  [[nodiscard]] Result WriteFailure(Result failure) const;

  bool GetSensorList(std::vector<SensorHandle>& list);
  bool ListSensors(std::vector<SensorHandle>& list,
                   std::span<const TlLumidexWheelLibHIDInfo> kinds);
  [[nodiscard]] Result Open(const SensorHandle& handle);
  bool Close();
  [[nodiscard]] Result InitSensor();
  [[nodiscard]] Result SoftwareReset();
  [[nodiscard]] Result FactoryReset(std::uint32_t guard);

  [[nodiscard]] Result ReadGain(Gain& gain);
  [[nodiscard]] Result WriteGain(Gain gain);
  [[nodiscard]] Result WriteIntegrationTime(std::uint8_t time);
  [[nodiscard]] Result ReadNormGain(Gain& gain);
  [[nodiscard]] Result WriteNormGain(Gain gain);
  [[nodiscard]] Result ReadNormIntegrationTime(std::uint8_t& time);
  [[nodiscard]] Result WriteNormIntegrationTime(std::uint8_t time);

  [[nodiscard]] Result ReadMatrix(const Registers::StoredMatrix& stored, TlMatrix& matrix);
  // Of any shape that has nine elements.
  [[nodiscard]] Result WriteMatrix(const Registers::StoredMatrix& stored, const TlMatrix& matrix);
  // Writes the values in order and, when one fails, writes back the old values of those before
  // it, and of the failed one where the sensor may have taken it.
  template <typename Write>
  [[nodiscard]] Result WriteAllOrNone(std::span<const double> values, std::span<const double> old,
                                      std::span<const Result> failures, Write write);
  [[nodiscard]] Result ReadApplicationMatrix(TlMatrix& matrix);
  [[nodiscard]] Result WriteApplicationMatrix(const TlMatrix& matrix);
  [[nodiscard]] Result ReadNIRScale(TlMatrix& scales);
  [[nodiscard]] Result WriteNIRScale(const TlMatrix& scales);
  [[nodiscard]] bool IsSensorReset() const;
  [[nodiscard]] bool IsRepairUnfinished() const;

  // Each channel goes into `data` as soon as it is read.
  [[nodiscard]] Result ReadRaw(std::span<const Registers::RawChannel> channels, RawData& data);
  // `data` is written on success only.
  [[nodiscard]] Result ReadCal(CalData& data);
  [[nodiscard]] const RawData& CachedRaw() const { return cached_raw_; }
  [[nodiscard]] const CalData& CachedCal() const { return cached_cal_; }

  [[nodiscard]] Result Trigger();
  [[nodiscard]] Result WaitDataReady(double timeout_us);
  [[nodiscard]] Result Measure(TlLumidexWheel::Tristimulus& result);

 private:
  static constexpr std::uint8_t kUsualIntegrationTime = 25;

  template <typename Register>
  [[nodiscard]] Result TimedReadUInt16(const Register& word, std::uint16_t& value);
  [[nodiscard]] Result TimedReadFloat(const Registers::CalFloat& number, float& value);
  [[nodiscard]] Result Configure();
  [[nodiscard]] Result ReadCalibration();
  // After a reset or a write of the calibration that failed: one that may have been taken leaves
  // the calibration untrusted until an initialisation reads it again.
  [[nodiscard]] Result DistrustIfUnknown(Result reset);
  [[nodiscard]] Result RestoreSettings();
  [[nodiscard]] Result ReadCounts(RawData& counts);
  [[nodiscard]] Result ReadCountsFor(std::uint8_t time, RawData& counts);
  [[nodiscard]] Exposure ExposureFor(std::uint8_t time) const;

  TessalineI2C i2c_;
  bool opened_ = false;
  std::uint8_t integration_time_ = 0;
  // The sensor may still hold the long time of a dark reading.
  bool time_left_raised_ = false;
  Gain gain_ = Gain::X64;
  std::uint8_t norm_integration_time_ = 0;
  Gain norm_gain_ = Gain::X3_7;
  CalData cached_cal_;
  RawData cached_raw_;
  TlMatrix calibration_matrix_{3, 3};
  // Success once an initialisation has read the whole calibration (matrix, norm time and gain);
  // else the code with which Measure fails: that of the step that failed, or SensorStateUnknown
  // after a reset or a write of the calibration that may have been taken.
  Result calibration_ = Result::ReadApplicationMatrixFailed;
  std::chrono::microseconds call_end_ = std::chrono::microseconds::max();
};
