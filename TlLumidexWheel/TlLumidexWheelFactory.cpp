#include "TlLumidexWheel/TlLumidexWheelFactory.h"

#include <array>
#include <span>

#include "TlLumidexWheel/TlLumidexWheelImplement.h"

namespace {

using enum TlLumidexWheelErrMsg;
using Result = TlLumidexWheelErrMsg;
using DataSource = TlLumidexWheelFactory::DataSource;

constexpr std::uint8_t kCallersBridgeType = 2;

// The channels of the sources RawXYZ to RawCL; none for any other.
std::span<const Registers::RawChannel> ChannelsOf(DataSource source) {
  const std::span channels(Registers::kRawChannels);
  if (source == DataSource::RawXYZ) return channels.first(3);
  if (source == DataSource::RawNirDarkClear) return channels.last(3);
  if (source < DataSource::RawX || source > DataSource::RawCL) return {};
  return channels.subspan(
      static_cast<std::size_t>(source) - static_cast<std::size_t>(DataSource::RawX), 1);
}

Result ReadExposure(const TlLumidexWheelFactory& sensor, Exposure& exposure) {
  TlLumidexWheelFactory::Gain gain{};
  TlLumidexWheelFactory::Gain norm_gain{};
  unsigned char time = 0;
  unsigned char norm_time = 0;
  RETURN_IF_ERROR(sensor.GetGain(gain));
  RETURN_IF_ERROR(sensor.GetNormGain(norm_gain));
  RETURN_IF_ERROR(sensor.GetIntegrationTime(time));
  RETURN_IF_ERROR(sensor.GetNormIntegrationTime(norm_time));
  exposure =
      Exposure::FromCodes(norm_time, static_cast<int>(norm_gain), time, static_cast<int>(gain));
  return Success;
}

bool HasShape(const TlMatrix& matrix, int rows, int columns) {
  return matrix.RowSize() == rows && matrix.ColumnSize() == columns;
}

}  // namespace

TlLumidexWheelFactory::TlLumidexWheelFactory() = default;

bool TlLumidexWheelFactory::GetSensorList(std::vector<SensorHandle>& list, std::uint16_t vid,
                                          std::uint16_t pid) {
  return GetImplementPtr()->ListSensors(
      list, std::array{TlLumidexWheelLibHIDInfo{vid, pid, kCallersBridgeType}});
}

Result TlLumidexWheelFactory::MeasureTrig() { return GetImplementPtr()->Trigger(); }

Result TlLumidexWheelFactory::WaitDataReady(double timeout_us) {
  return GetImplementPtr()->WaitDataReady(timeout_us);
}

Result TlLumidexWheelFactory::GetRaw(RawData& data, DataSource source) {
  data = source == DataSource::Cached ? GetImplementPtr()->CachedRaw() : RawData();
  if (source != DataSource::All) return GetImplementPtr()->ReadRaw(ChannelsOf(source), data);
  RawData all;
  RETURN_IF_ERROR(GetImplementPtr()->ReadRaw(Registers::kRawChannels, all));
  data = all;
  return Success;
}

Result TlLumidexWheelFactory::GetCal(CalData& data, DataSource source) {
  if (source == DataSource::All) return GetImplementPtr()->ReadCal(data);
  if (source != DataSource::Cached) return TriggerFailed;
  data = GetImplementPtr()->CachedCal();
  return Success;
}

Result TlLumidexWheelFactory::GetGain(Gain& gain) const {
  return GetImplementPtr()->ReadGain(gain);
}

Result TlLumidexWheelFactory::SetGain(Gain gain) { return GetImplementPtr()->WriteGain(gain); }

Result TlLumidexWheelFactory::GetIntegrationTime(unsigned char& time) const {
  return SuccessOr(GetImplementPtr()->I2C().ReadIntegrationTime(time), ReadIntegrationTimeFailed);
}

Result TlLumidexWheelFactory::SetIntegrationTime(unsigned char time) {
  return GetImplementPtr()->WriteIntegrationTime(time);
}

Result TlLumidexWheelFactory::GetConversionMode(CoversionMode& mode) const {
  TessalineI2CEnum::MeasurementMode read = TessalineI2CEnum::MODE_0;
  RETURN_IF_ERROR(GetImplementPtr()->Call(ConversionModeFailed,
                                          &TessalineI2C::ReadConfigurationMeasurementMode, read));
  mode = static_cast<CoversionMode>(read);
  return Success;
}

Result TlLumidexWheelFactory::SetConversionMode(CoversionMode mode) {
  if (mode < CoversionMode::Mode0 || mode > CoversionMode::OneShot) return ConversionModeFailed;
  return GetImplementPtr()->CallWrite(ConversionModeFailed,
                                      &TessalineI2C::WriteConfigurationMeasurementMode,
                                      static_cast<TessalineI2CEnum::MeasurementMode>(mode));
}

Result TlLumidexWheelFactory::GetNormGain(Gain& gain) const {
  return GetImplementPtr()->ReadNormGain(gain);
}

Result TlLumidexWheelFactory::SetNormGain(Gain gain) {
  return GetImplementPtr()->WriteNormGain(gain);
}

Result TlLumidexWheelFactory::GetNormIntegrationTime(unsigned char& time) const {
  return GetImplementPtr()->ReadNormIntegrationTime(time);
}

Result TlLumidexWheelFactory::SetNormIntegrationTime(unsigned char time) {
  return GetImplementPtr()->WriteNormIntegrationTime(time);
}

Result TlLumidexWheelFactory::GetNIRScale(TlMatrix& scales) {
  return GetImplementPtr()->ReadNIRScale(scales);
}

Result TlLumidexWheelFactory::GetProductMatrix(TlMatrix& matrix) {
  return GetImplementPtr()->ReadMatrix(Registers::kProductMatrix, matrix);
}

Result TlLumidexWheelFactory::SetProductMatrix(const TlMatrix& matrix) {
  if (matrix.ElementNum() != Registers::kCellCount) return WrongProductMatrixSize;
  return GetImplementPtr()->WriteMatrix(Registers::kProductMatrix, matrix);
}

Result TlLumidexWheelFactory::GetApplicationMatrix(TlMatrix& matrix) {
  return GetImplementPtr()->ReadApplicationMatrix(matrix);
}

Result TlLumidexWheelFactory::SoftwareReset() { return GetImplementPtr()->SoftwareReset(); }

Result TlLumidexWheelFactory::FactoryReset(std::uint32_t w0, std::uint32_t /*w1*/,
                                           std::uint32_t /*w2*/, std::uint32_t /*w3*/) {
  return GetImplementPtr()->FactoryReset(w0);
}

Result TlLumidexWheelFactory::GetBridgeUSBConfig(std::uint16_t& vid, std::uint16_t& pid,
                                                 std::uint8_t& release_major,
                                                 std::uint8_t& release_minor) const {
  return GetImplementPtr()->Call(ReadBridgeFailed, &TessalineI2C::ReadUSBConfig, vid, pid,
                                 release_major, release_minor);
}

Result TlLumidexWheelFactory::SetBridgeUSBConfig(std::uint16_t vid, std::uint16_t pid,
                                                 std::uint8_t release_major,
                                                 std::uint8_t release_minor) {
  return GetImplementPtr()->Call(WriteBridgeFailed, &TessalineI2C::WriteUSBConfig, vid, pid,
                                 release_major, release_minor);
}

Result TlLumidexWheelFactory::GetBridgeManufacturer(std::string& text) const {
  return GetImplementPtr()->Call(ReadBridgeFailed, &TessalineI2C::ReadManufacturingName, text);
}

Result TlLumidexWheelFactory::GetBridgeProductName(std::string& text) const {
  return GetImplementPtr()->Call(ReadBridgeFailed, &TessalineI2C::ReadProductName, text);
}

Result TlLumidexWheelFactory::GetBridgeSerialNumber(std::string& text) const {
  return GetImplementPtr()->Call(ReadBridgeFailed, &TessalineI2C::ReadSerialNumber, text);
}

Result TlLumidexWheelFactory::SetBridgeManufacturer(const std::string& text) {
  return GetImplementPtr()->Call(WriteBridgeFailed, &TessalineI2C::WriteManufacturingName, text);
}

Result TlLumidexWheelFactory::SetBridgeProductName(const std::string& text) {
  return GetImplementPtr()->Call(WriteBridgeFailed, &TessalineI2C::WriteProductName, text);
}

Result TlLumidexWheelFactory::SetBridgeSerialNumber(const std::string& text) {
  return GetImplementPtr()->Call(WriteBridgeFailed, &TessalineI2C::WriteSerialNumber, text);
}

Result TlLumidexWheelFactory::GetBridgeLockStatus(unsigned char& lock) {
  return GetImplementPtr()->Call(ReadBridgeFailed, &TessalineI2C::ReadLockStatus, lock);
}

Result TlLumidexWheelFactory::ResetBridge() {
  return GetImplementPtr()->Call(ResetBridgeFailed, &TessalineI2C::ResetDevice);
}

Result TlLumidexWheelFactory::CalculateCalibrationMatrix(TlMatrix& matrix, const TlMatrix& raw,
                                                         const TlMatrix& reference,
                                                         double norm_time, double norm_gain,
                                                         double time, double gain) {
  if (raw.RowSize() != 3 || reference.RowSize() != 3) return WrongMatrixShape;
  if (raw.ColumnSize() != reference.ColumnSize()) return ColumnCountsDiffer;
  const Exposure exposure{norm_time, norm_gain, time, gain};
  RETURN_IF_ERROR(exposure.Check());
  matrix = reference * raw.Inv() / exposure.Scale();
  return Success;
}

Result TlLumidexWheelFactory::CalculateCalibrationMatrix(TlMatrix& matrix, const TlMatrix& raw,
                                                         const TlMatrix& reference) {
  const TlLumidexWheelImplement::CallScope scope(*GetImplementPtr());
  Exposure exposure;
  RETURN_IF_ERROR(ReadExposure(*this, exposure));
  return CalculateCalibrationMatrix(matrix, raw, reference, exposure.norm_time, exposure.norm_gain,
                                    exposure.time, exposure.gain);
}

Result TlLumidexWheelFactory::CalculateTristimulus(Tristimulus& result, const TlMatrix& raw,
                                                   const TlMatrix& matrix, double norm_time,
                                                   double norm_gain, double time, double gain) {
  if (!HasShape(raw, 3, 1) || !HasShape(matrix, 3, 3)) return WrongMatrixShape;
  const Exposure exposure{norm_time, norm_gain, time, gain};
  RETURN_IF_ERROR(exposure.Check());
  result = ToTristimulus(matrix * raw * exposure.Scale());
  return Success;
}

Result TlLumidexWheelFactory::CalculateTristimulus(Tristimulus& result, const TlMatrix& raw) {
  const TlLumidexWheelImplement::CallScope scope(*GetImplementPtr());
  Exposure exposure;
  TlMatrix matrix;
  RETURN_IF_ERROR(ReadExposure(*this, exposure));
  RETURN_IF_ERROR(GetApplicationMatrix(matrix));
  return CalculateTristimulus(result, raw, matrix, exposure.norm_time, exposure.norm_gain,
                              exposure.time, exposure.gain);
}
