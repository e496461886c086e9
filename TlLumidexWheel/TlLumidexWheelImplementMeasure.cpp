// The measurement: trigger, wait, read, and once more for longer when the light is too dim.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "TlLumidexWheel/Timing.h"
#include "TlLumidexWheel/TlLumidexWheelImplement.h"

namespace {

using enum TlLumidexWheelErrMsg;
using Result = TlLumidexWheelErrMsg;

// A measurement lasts at most this long for each unit of integration time.
constexpr std::chrono::microseconds kIntegrationUnit{5600};
constexpr double kDataReadyTimeoutUs = 3'000'000.0;
constexpr float kPollPauseMs = 1.0F;

void TraceMatrix(const char* title, const TlMatrix& matrix) {
  std::printf("[TlLumidexWheel] %s:\n", title);
  for (const std::vector<double>& row : matrix.ToVec()) {
    for (const double element : row) std::printf("%8.4g,", element);
    std::printf("\n");
  }
}

void TraceExposure(const Exposure& exposure) {
  std::printf("[TlLumidexWheel] INTT: %.0f\n", exposure.time);
  std::printf("[TlLumidexWheel] nINTT: %.0f\n", exposure.norm_time);
  std::printf("[TlLumidexWheel] Gain: %f\n", exposure.gain);
  std::printf("[TlLumidexWheel] nGain: %f\n", exposure.norm_gain);
}

}  // namespace

// Nothing is measured while a register may hold a value that nobody asked for; a read brings the
// sensor back first where it can.
Result TlLumidexWheelImplement::Trigger() {
  std::uint8_t time = 0;
  if (i2c_.LastWriteOutcomeUnknown() &&
      (!HasTimeLeft() || !i2c_.ReadIntegrationTime(time) || i2c_.LastWriteOutcomeUnknown())) {
    return SensorStateUnknown;
  }
  const Result result = CallWrite(TriggerFailed, &TessalineI2C::WriteConfigurationMeasurementMode,
                                  TessalineI2CEnum::MODE_ONE_SHOT);
  DelayMilliseconds(kPollPauseMs);
  return result;
}

Result TlLumidexWheelImplement::WaitDataReady(double timeout_us) {
  const CallScope scope(*this);
  const double limit_us = timeout_us == 0.0 ? kDataReadyTimeoutUs : timeout_us;
  const Stopwatch waiting;
  Platform::GetClock()->Sleep(integration_time_ * kIntegrationUnit);
  // On an open bridge a failed read counts as not ready, so the wait goes on through it.
  TessalineI2CEnum::BitEnable ready = TessalineI2CEnum::Disable;
  while (ready != TessalineI2CEnum::Enable) {
    DelayMilliseconds(kPollPauseMs);
    RETURN_IF_ERROR(Call(ReadDataReadyFailed, &TessalineI2C::ReadConfigurationDATA_RDY, ready));
    if (!(waiting.Microseconds() <= limit_us)) return DataReadyTimeout;
    DelayMilliseconds(kPollPauseMs);
  }
  return Success;
}

Result TlLumidexWheelImplement::ReadCounts(RawData& counts) {
  RETURN_IF_ERROR(Trigger());
  RETURN_IF_ERROR(WaitDataReady(0.0));
  return ReadRaw(std::span(Registers::kRawChannels).first(3), counts);
}

// The usual time is written back whatever happens, or the next bright patch would saturate. Even
// a write that was reported as failed may have reached the sensor.
Result TlLumidexWheelImplement::ReadCountsFor(std::uint8_t time, RawData& counts) {
  std::printf("[TlLumidexWheel] Into Dynamic INTT.\n");
  Result result = WriteIntegrationTime(time);
  if (result == Success) result = ReadCounts(counts);
  if (result == Success) {
    std::printf("[TlLumidexWheel] XYZ(mod): %d, %d, %d\n", counts.X, counts.Y, counts.Z);
  }
  time_left_raised_ = WriteIntegrationTime(kUsualIntegrationTime) != Success;
  return result;
}

// The sensor does not confirm the value of a register write, and loses its settings with its power.
// Counts taken with another time or gain than the cached ones would be scaled wrongly unnoticed.
Result TlLumidexWheelImplement::RestoreSettings() {
  if (time_left_raised_) RETURN_IF_ERROR(WriteIntegrationTime(kUsualIntegrationTime));
  std::uint8_t time = 0;
  Gain gain{};
  // A read refused while a register may hold a value that nobody asked for says so.
  if (!HasTimeLeft() || !i2c_.ReadIntegrationTime(time) || ReadGain(gain) != Success)
    return WriteFailure(TriggerFailed);
  if (time != integration_time_) RETURN_IF_ERROR(WriteIntegrationTime(integration_time_));
  return gain == gain_ ? Success : WriteGain(gain_);
}

Exposure TlLumidexWheelImplement::ExposureFor(std::uint8_t time) const {
  return Exposure::FromCodes(norm_integration_time_, static_cast<int>(norm_gain_), time,
                             static_cast<int>(gain_));
}

Result TlLumidexWheelImplement::Measure(TlLumidexWheel::Tristimulus& result) {
  const CallScope scope(*this);
  RETURN_IF_ERROR(RestoreSettings());
  RETURN_IF_ERROR(calibration_);

  RawData counts;
  std::uint8_t time = integration_time_;
  RETURN_IF_ERROR(ReadCounts(counts));
  std::printf("[TlLumidexWheel] XYZ: %d, %d, %d\n", counts.X, counts.Y, counts.Z);
  std::printf("[TlLumidexWheel] INTT(org): %d\n", time);
  RETURN_IF_ERROR(ExposureFor(time).Check());
  if (!ChooseIntegrationTime(counts.X, counts.Y, counts.Z, time)) {
    RETURN_IF_ERROR(ReadCountsFor(time, counts));
  }

  const Exposure exposure = ExposureFor(time);
  TraceExposure(exposure);
  TlMatrix raw(3, 1);
  raw[0] = counts.X;
  raw[1] = counts.Y;
  raw[2] = counts.Z;
  const TlMatrix xyz = ConvertCounts(calibration_matrix_, raw, exposure.Scale());
  TraceMatrix("Calibration Matrix", calibration_matrix_);
  TraceMatrix("Conversed Tristimulus", xyz);

  const TlLumidexWheel::Tristimulus reading = ToTristimulus(xyz);
  // Only a matrix with a row sum that is not positive leaves a value below 0, which no light gives.
  const bool is_light = reading.X >= 0.0F && reading.Y >= 0.0F && reading.Z >= 0.0F;
  if (!is_light || !std::isfinite(reading.X + reading.Y + reading.Z)) {
    return ReadApplicationMatrixFailed;
  }
  result = reading;
  return Success;
}
