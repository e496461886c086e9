#include "TlLumidexWheel/TlLumidexWheel.h"

#include <algorithm>

#include "TlLumidexWheel/TlLumidexWheelImplement.h"

using enum TlLumidexWheelErrMsg;

TlLumidexWheel::TlLumidexWheel(bool /*log*/)
    : p_implement_(std::make_unique<TlLumidexWheelImplement>()) {}

TlLumidexWheel::~TlLumidexWheel() = default;

TlLumidexWheelImplement* TlLumidexWheel::GetImplementPtr() const { return p_implement_.get(); }

bool TlLumidexWheel::GetSensorList(std::vector<SensorHandle>& list) {
  return p_implement_->GetSensorList(list);
}

TlLumidexWheelErrMsg TlLumidexWheel::Initialize(const SensorHandle& handle) {
  return p_implement_->Open(handle);
}

bool TlLumidexWheel::Disconnect() { return p_implement_->Close(); }

TlLumidexWheelErrMsg TlLumidexWheel::Measure(Tristimulus& result) {
  return p_implement_->Measure(result);
}

TlLumidexWheelErrMsg TlLumidexWheel::GetHWVersion(unsigned char*& version) {
  version = new unsigned char[2]{};
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  if (!p_implement_->I2C().ReadHWVersion(first, second)) return ReadHWVersionFailed;
  version[0] = second;
  version[1] = first;
  return Success;
}

TlLumidexWheelErrMsg TlLumidexWheel::GetTemperature(unsigned char& temperature) {
  return SuccessOr(p_implement_->I2C().ReadTemperature(temperature), ReadTemperatureFailed);
}

TlLumidexWheelErrMsg TlLumidexWheel::GetDeviceVersion(DeviceVersion& version) {
  std::uint16_t vid = 0;
  std::uint16_t pid = 0;
  return p_implement_->Call(ReadBridgeFailed, &TessalineI2C::ReadUSBConfig, vid, pid, version.major,
                            version.minor);
}

void TlLumidexWheel::GetSDKVersion(SDKVersion& version) {
  version = {TL_LUMIDEX_WHEEL_VERSION_NUMBERS};
}

TlLumidexWheelErrMsg TlLumidexWheel::SetNIRScale(const TlMatrix& scales) {
  return p_implement_->WriteNIRScale(scales);
}

TlLumidexWheelErrMsg TlLumidexWheel::SetNIRScale(const std::vector<double>& scales) {
  if (scales.size() < 3) return WrongNIRScaleSize;
  return SetNIRScale(TlMatrix(std::vector<std::vector<double>>{scales}).GetColumn(0, 2));
}

TlLumidexWheelErrMsg TlLumidexWheel::SetApplicationMatrix(const TlMatrix& matrix) {
  return p_implement_->WriteApplicationMatrix(matrix);
}

TlLumidexWheelErrMsg TlLumidexWheel::SetApplicationMatrix(
    const std::vector<std::vector<double>>& rows) {
  const auto has_three = [](const auto& values) { return values.size() == 3; };
  if (!has_three(rows) || !std::ranges::all_of(rows, has_three)) return WrongApplicationMatrixSize;
  return SetApplicationMatrix(TlMatrix(rows));
}

bool TlLumidexWheel::IsSensorReset() { return p_implement_->IsSensorReset(); }

bool TlLumidexWheel::IsRepairUnfinished() { return p_implement_->IsRepairUnfinished(); }
