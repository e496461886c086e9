// Finding, opening, initialising and resetting a sensor, and its settings.
#include "TlLumidexWheel/TlLumidexWheelImplement.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "TlLumidexWheel/Timing.h"

namespace {

using enum TlLumidexWheelErrMsg;
using Result = TlLumidexWheelErrMsg;

constexpr std::uint16_t kMakerUsbVendorId = TL_MAKER_USB_VENDOR_ID;
// The udev rule in packaging/ lists the same ids.
constexpr std::array<TlLumidexWheelLibHIDInfo, 2> kAcceptedBridges = {{
    {0x10C4, 0xEA90, 0},  // The CP2112 as it leaves its factory.
    {kMakerUsbVendorId, 0xA018, 1},
}};

constexpr TessalineI2CEnum::_TimeoutSetting kBridgeTiming = {
    .timeout_us = 3'000'000,
    .check_ready_first = true,
    .response_timeout_us = 3'000'000,
    .ready_delay_us = 1000,
    .write_delay_us = 1000,
    .address_read_delay_us = 100,
    .force_read_delay_us = 100,
    .read_response_delay_us = 1000,
    .poll_interval_us = 1000,
    .write_attempts = 10,
    .read_attempts = 10,
    .fetch_delay_us = 1000,
};

constexpr float kConfigurationPauseUs = 500.0F;
constexpr float kResetPollPauseMs = 10.0F;
constexpr double kResetTimeoutMs = 15000.0;
constexpr float kFactoryResetWaitMs = 2000.0F;
constexpr std::uint8_t kFactoryResetProbeRegister = 0x02;
// A call of the SDK ends within a minute of bus time: its calls of the bridge library end by
// then, and the last three seconds are left for a wait of its own after the last of them, at most
// the 2 s of a factory reset or the 1.4 s of the longest measurement.
constexpr std::chrono::seconds kLongestCall{57};
constexpr std::chrono::milliseconds kShortestBridgeCall{100};

// A sensor that never became ready counts as one that could not be opened.
Result ConfigurationFailure(TessalineI2CEnum::ErrorCode error) {
  if (error == TessalineI2CEnum::WRITE_OUTCOME_UNKNOWN) return SensorStateUnknown;
  return error == TessalineI2CEnum::READ_WAIT_WRITABLE_OTHER ? OpenFailed : ConfigureFailed;
}

// Calls probe(round) until the sensor answers it.
template <typename Probe>
Result WaitForRestart(const TlLumidexWheelImplement& implement, const Stopwatch& since_start,
                      Probe probe) {
  for (int round = 0;; ++round) {
    if (!implement.HasTimeLeft()) return ResetTimeout;
    const bool answered = probe(round);
    DelayMilliseconds(kResetPollPauseMs);
    if (since_start.Milliseconds() > kResetTimeoutMs) return ResetTimeout;
    if (answered) return Success;
  }
}

}  // namespace

TlLumidexWheelImplement::CallScope::CallScope(TlLumidexWheelImplement& implement)
    : implement_(implement), outer_end_(implement.call_end_) {
  implement.call_end_ = std::min(outer_end_, Platform::GetClock()->Now() + kLongestCall);
  implement.i2c_.EndCallsBy(implement.call_end_);
}

TlLumidexWheelImplement::CallScope::~CallScope() {
  implement_.call_end_ = outer_end_;
  implement_.i2c_.EndCallsBy(outer_end_);
}

bool TlLumidexWheelImplement::HasTimeLeft() const {
  return call_end_ - Platform::GetClock()->Now() >= kShortestBridgeCall;
}

TlLumidexWheelImplement::TlLumidexWheelImplement() { i2c_.EnableRuntimeLog(false); }

TlLumidexWheelImplement::~TlLumidexWheelImplement() { Close(); }

bool TlLumidexWheelImplement::GetSensorList(std::vector<SensorHandle>& list) {
  return ListSensors(list, kAcceptedBridges);
}

bool TlLumidexWheelImplement::ListSensors(std::vector<SensorHandle>& list,
                                          std::span<const TlLumidexWheelLibHIDInfo> kinds) {
  list.clear();
  for (const TlLumidexWheelLibHIDInfo& kind : kinds) {
    std::vector<std::string> serials;
    i2c_.EnumDevice(serials, kind.VID, kind.PID);
    for (const std::string& serial : serials)
      list.push_back({serial, kind.VID, kind.PID, kind.type});
  }
  return !list.empty();
}

Result TlLumidexWheelImplement::Open(const SensorHandle& handle) {
  const CallScope scope(*this);
  Close();
  RETURN_IF_ERROR(
      Call(OpenFailed, &TessalineI2C::OpenDevice, handle.serial, handle.VID, handle.PID));
  i2c_.SetTimeoutSetting(kBridgeTiming);
  opened_ = true;
  return InitSensor();
}

bool TlLumidexWheelImplement::Close() {
  TessalineI2CEnum::ErrorCode ignored = TessalineI2CEnum::NO_ERROR;
  return std::exchange(opened_, false) && i2c_.CloseDevice(ignored);
}

Result TlLumidexWheelImplement::InitSensor() {
  const CallScope scope(*this);
  calibration_ = Configure();
  if (calibration_ == Success) calibration_ = ReadCalibration();
  return calibration_;
}

Result TlLumidexWheelImplement::Configure() {
  TessalineI2CEnum::ErrorCode error = TessalineI2CEnum::NO_ERROR;
  if (!HasTimeLeft() || !i2c_.WriteConfigurationINT(TessalineI2CEnum::Disable, error))
    return WriteFailure(ConfigurationFailure(error));
  DelayMicroseconds(kConfigurationPauseUs);
  if (!HasTimeLeft() ||
      !i2c_.WriteConfigurationMeasurementMode(TessalineI2CEnum::MODE_ONE_SHOT, error)) {
    return WriteFailure(ConfigurationFailure(error));
  }
  DelayMicroseconds(kConfigurationPauseUs);
  if (!HasTimeLeft() || !i2c_.WriteLEDConfig(0)) return WriteFailure(OpenFailed);
  DelayMicroseconds(kConfigurationPauseUs);
  RETURN_IF_ERROR(WriteIntegrationTime(kUsualIntegrationTime));
  DelayMicroseconds(kConfigurationPauseUs);
  RETURN_IF_ERROR(WriteGain(Gain::X64));
  DelayMicroseconds(kConfigurationPauseUs);
  return Success;
}

// Into locals first, so that a read that breaks off leaves the cached calibration whole.
Result TlLumidexWheelImplement::ReadCalibration() {
  TlMatrix matrix;
  std::uint8_t norm_time = 0;
  Gain norm_gain{};
  RETURN_IF_ERROR(ReadApplicationMatrix(matrix));
  RETURN_IF_ERROR(ReadNormIntegrationTime(norm_time));
  RETURN_IF_ERROR(ReadNormGain(norm_gain));
  calibration_matrix_ = matrix;
  norm_integration_time_ = norm_time;
  norm_gain_ = norm_gain;
  return Success;
}

Result TlLumidexWheelImplement::DistrustIfUnknown(Result reset) {
  if (reset == SensorStateUnknown) calibration_ = reset;
  return reset;
}

Result TlLumidexWheelImplement::SoftwareReset() {
  const CallScope scope(*this);
  RETURN_IF_ERROR(DistrustIfUnknown(CallWrite(
      WriteSoftwareResetFailed, &TessalineI2C::WriteConfigurationSRST, TessalineI2CEnum::Enable)));
  calibration_ = ResetTimeout;

  const Stopwatch polling;
  const auto probe = [this](int round) {
    const Stopwatch reading;
    std::array<std::uint8_t, 2> version{};
    const bool answered = i2c_.ReadHWVersion(version[0], version[1]);
    std::printf("[TlLumidexWheel] SoftwareReset Round %d took %f ms.\n", round,
                reading.Milliseconds());
    return answered;
  };
  RETURN_IF_ERROR(WaitForRestart(*this, polling, probe));
  std::printf("[TlLumidexWheel] SoftwareReset took %f ms.\n", polling.Milliseconds());
  DelayMicroseconds(kConfigurationPauseUs);
  return InitSensor();
}

Result TlLumidexWheelImplement::FactoryReset(std::uint32_t guard) {
  const CallScope scope(*this);
  const Stopwatch writing;
  Result result = WrongFactoryResetGuard;
  if (guard == TlLumidexWheelFactory::kFactoryResetGuard) {
    result = CallWrite(WriteFactoryResetFailed, &TessalineI2C::WriteConfigurationFRST,
                       TessalineI2CEnum::Enable);
    std::printf("[TlLumidexWheel] FactoryReset implement, result: %d.\n",
                result == Success ? 1 : 0);
  } else {
    std::printf("[TlLumidexWheel] FactoryReset fail, key is incorrect.\n");
  }
  std::printf("[TlLumidexWheel] FactoryReset took %f ms.\n", writing.Milliseconds());
  RETURN_IF_ERROR(DistrustIfUnknown(result));
  calibration_ = ResetTimeout;

  const Stopwatch waiting;
  DelayMilliseconds(kFactoryResetWaitMs);
  std::printf("[TlLumidexWheel] FactoryReset Wait %f ms.\n", waiting.Milliseconds());

  const Stopwatch polling;
  const auto probe = [this](int round) {
    const Stopwatch reading;
    std::uint8_t value = 0;
    const bool answered = i2c_.ReadFromAddress(kFactoryResetProbeRegister, value);
    std::printf("[TlLumidexWheel] FactoryReset While Round %d took %f ms. (Data = 0x%02X)\n", round,
                reading.Milliseconds(), value);
    return answered;
  };
  RETURN_IF_ERROR(WaitForRestart(*this, polling, probe));
  std::printf("[TlLumidexWheel] FactoryReset Ready took %f ms.\n", polling.Milliseconds());
  DelayMilliseconds(kResetPollPauseMs);

  const Stopwatch initialising;
  result = InitSensor();
  std::printf("[TlLumidexWheel] InitSensor took %f ms.\n", initialising.Milliseconds());
  return result;
}

Result TlLumidexWheelImplement::WriteFailure(Result failure) const {
  return i2c_.LastWriteOutcomeUnknown() ? SensorStateUnknown : failure;
}

Result TlLumidexWheelImplement::ReadGain(Gain& gain) {
  TessalineI2CEnum::GAIN code = TessalineI2CEnum::GAIN_1X;
  RETURN_IF_ERROR(Call(ReadGainFailed, &TessalineI2C::ReadConfigurationGain, code));
  gain = static_cast<Gain>(code);
  return Success;
}

Result TlLumidexWheelImplement::WriteGain(Gain gain) {
  if (!GainFactor(static_cast<int>(gain))) return WriteGainFailed;
  RETURN_IF_ERROR(CallWrite(WriteGainFailed, &TessalineI2C::WriteConfigurationGain,
                            static_cast<TessalineI2CEnum::GAIN>(gain)));
  gain_ = gain;
  return Success;
}

Result TlLumidexWheelImplement::WriteIntegrationTime(std::uint8_t time) {
  if (!HasTimeLeft()) return WriteIntegrationTimeFailed;
  if (!i2c_.WriteIntegrationTime(time)) return WriteFailure(WriteIntegrationTimeFailed);
  integration_time_ = time;
  time_left_raised_ = false;
  return Success;
}

Result TlLumidexWheelImplement::ReadNormGain(Gain& gain) {
  std::uint8_t code = 0;
  if (!HasTimeLeft() || !i2c_.ReadNormGain(code)) return ReadGainFailed;
  gain = static_cast<Gain>(code);
  return Success;
}

Result TlLumidexWheelImplement::WriteNormGain(Gain gain) {
  if (!GainFactor(static_cast<int>(gain))) return WriteNormGainFailed;
  if (!HasTimeLeft()) return WriteNormGainFailed;
  if (!i2c_.WriteNormGain(static_cast<std::uint8_t>(gain)))
    return DistrustIfUnknown(WriteFailure(WriteNormGainFailed));
  norm_gain_ = gain;
  return Success;
}

Result TlLumidexWheelImplement::ReadNormIntegrationTime(std::uint8_t& time) {
  return SuccessOr(HasTimeLeft() && i2c_.ReadNormIntegrationTime(time),
                   ReadNormIntegrationTimeFailed);
}

Result TlLumidexWheelImplement::WriteNormIntegrationTime(std::uint8_t time) {
  if (!HasTimeLeft()) return WriteNormIntegrationTimeFailed;
  if (!i2c_.WriteNormIntegrationTime(time))
    return DistrustIfUnknown(WriteFailure(WriteNormIntegrationTimeFailed));
  norm_integration_time_ = time;
  return Success;
}
