#include "Tessaline/TessalineI2C.h"

#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"
#include "Tessaline/StartUpReport.h"
#include "Tessaline/TessalineCommanderI2C.h"

using namespace Tessaline;

namespace {

using TessalineI2CEnum::ErrorCode;

bool Report(bool result, const TransactionStatus& record, ErrorCode& ec) {
  ec = ToErrorCode(record);
  return result;
}

bool Report(BridgeStatus status, ErrorCode& ec) {
  ec = ToErrorCode(status);
  return status == HID_SMBUS_SUCCESS;
}

// A field as its enumeration, which is 0 after a failure.
template <typename Value>
bool ReadField(TessalineI2C& sensor, TessalineI2C::Configuration field, Value& value,
               ErrorCode& ec) {
  uint8_t code = 0;
  const bool read = sensor.ReadConfiguration(field, code, ec);
  value = static_cast<Value>(code);
  return read;
}

template <typename Value>
bool ReadField(TessalineI2C& sensor, TessalineI2C::LEDConfig field, Value& value) {
  uint8_t code = 0;
  const bool read = sensor.ReadLEDConfig(field, code);
  value = static_cast<Value>(code);
  return read;
}

void ReportVersion() { WriteStartUpReport("[Tessaline] ", "Current version = "); }

}  // namespace

TessalineI2C::TessalineI2C() : commander_(std::make_shared<TessalineCommanderI2C>()) {
  const LogScope scope("TessalineI2C");
  ReportVersion();
}

TessalineI2C::TessalineI2C(std::shared_ptr<std::wofstream> log_file)
    : commander_(std::make_shared<TessalineCommanderI2C>()) {
  const LogScope scope("TessalineI2C");
  LogObject::Global().SetLogFile(std::move(log_file));
  ReportVersion();
}

void TessalineI2C::EnableRuntimeLog(bool enable) { LogObject::Global().SetEnabled(enable); }

void TessalineI2C::EndCallsBy(std::chrono::microseconds deadline) {
  commander_->EndCallsBy(deadline);
}

bool TessalineI2C::LastWriteOutcomeUnknown() const { return commander_->IsLastOutcomeUnknown(); }

bool TessalineI2C::EnumDevice(std::vector<std::string>& serials, uint16_t vid, uint16_t pid) {
  TessalineCommanderI2C::AppendSerials(serials, vid, pid);
  return !serials.empty();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): part of the exported interface
bool TessalineI2C::OpenDevice(std::string serial, uint16_t vid, uint16_t pid, ErrorCode& /*ec*/) {
  const LogScope scope("TessalineCommander::OpenDevice");
  BridgeStatus status = HID_SMBUS_DEVICE_NOT_FOUND;
  return commander_->OpenDevice(serial, vid, pid, status);
}

bool TessalineI2C::ResetDevice(ErrorCode& /*ec*/) {
  return commander_->ResetDevice() == HID_SMBUS_SUCCESS;
}

bool TessalineI2C::CloseDevice(ErrorCode& /*ec*/) {
  const LogScope scope("TessalineI2C::CloseDevice");
  return commander_->CloseDevice() == HID_SMBUS_SUCCESS;
}

bool TessalineI2C::SetTimeoutSetting(const TessalineI2CEnum::_TimeoutSetting& setting) {
  return commander_->SetTimeoutSetting(setting);
}

bool TessalineI2C::GetTimeoutSetting(TessalineI2CEnum::_TimeoutSetting& setting) {
  return commander_->GetTimeoutSetting(setting);
}

bool TessalineI2C::SetAutoReadResponse(const bool& enable) {
  const LogScope scope("TessalineI2C::SetAutoReadResponse");
  return commander_->SetAutoReadResponse(enable);
}

bool TessalineI2C::ObtainStatus(uint8_t& status, ErrorCode& ec) {
  TransactionStatus record;
  return Report(commander_->ObtainStatus(status, record), record, ec);
}

bool TessalineI2C::ReadFromAddress(uint8_t address, uint8_t& value) {
  const LogScope scope("TessalineCommander::ReadFromAddress");
  return commander_->ReadFromAddress(address, value);
}

bool TessalineI2C::WriteToAddress(uint8_t address, uint8_t value) {
  const LogScope scope("FTessalineCommander::WriteFromAddress");
  return commander_->WriteToAddress(address, value);
}

bool TessalineI2C::ReadHWVersion(uint8_t& first, uint8_t& second) {
  return commander_->ReadHWVersion(first, second);
}

bool TessalineI2C::ReadConfiguration(uint8_t& value, ErrorCode& ec) {
  TransactionStatus record;
  return Report(commander_->ReadConfiguration(value, record), record, ec);
}

bool TessalineI2C::ReadConfiguration(Configuration field, uint8_t& value, ErrorCode& ec) {
  TransactionStatus record;
  return Report(commander_->ReadConfigurationField(field, value, record), record, ec);
}

bool TessalineI2C::ReadConfigurationDATA_RDY(BitEnable& value, ErrorCode& ec) {
  return ReadField(*this, Configuration::DATA_RDY, value, ec) || ec != ErrorCode::DEVICE_NOT_OPENED;
}

bool TessalineI2C::ReadConfigurationMeasurementMode(TessalineI2CEnum::MeasurementMode& value,
                                                    ErrorCode& ec) {
  return ReadField(*this, Configuration::MeasurementMode, value, ec);
}

bool TessalineI2C::ReadConfigurationGain(TessalineI2CEnum::GAIN& value, ErrorCode& ec) {
  return ReadField(*this, Configuration::Gain, value, ec);
}

bool TessalineI2C::ReadConfigurationINT(BitEnable& value, ErrorCode& ec) {
  return ReadField(*this, Configuration::INT, value, ec);
}

bool TessalineI2C::ReadConfigurationSRST(BitEnable& value, ErrorCode& ec) {
  return ReadField(*this, Configuration::SRST, value, ec);
}

bool TessalineI2C::WriteConfiguration(uint8_t value, ErrorCode& ec) {
  TransactionStatus record;
  return Report(commander_->WriteConfiguration(value, record), record, ec);
}

bool TessalineI2C::WriteConfiguration(Configuration field, uint8_t value, ErrorCode& ec) {
  TransactionStatus record;
  return Report(commander_->WriteConfiguration(field, value, record), record, ec);
}

bool TessalineI2C::WriteConfigurationFRST(BitEnable value, ErrorCode& ec) {
  return WriteConfiguration(Configuration::FRST, value, ec);
}

bool TessalineI2C::WriteConfigurationMeasurementMode(TessalineI2CEnum::MeasurementMode value,
                                                     ErrorCode& ec) {
  return WriteConfiguration(Configuration::MeasurementMode, value, ec);
}

bool TessalineI2C::WriteConfigurationGain(TessalineI2CEnum::GAIN value, ErrorCode& ec) {
  return WriteConfiguration(Configuration::Gain, value, ec);
}

bool TessalineI2C::WriteConfigurationINT(BitEnable value, ErrorCode& ec) {
  return WriteConfiguration(Configuration::INT, value, ec);
}

bool TessalineI2C::WriteConfigurationSRST(BitEnable value, ErrorCode& ec) {
  return WriteConfiguration(Configuration::SRST, value, ec);
}

bool TessalineI2C::ReadIntegrationTime(uint8_t& value) {
  return commander_->ReadRegisters(Register::kIntegrationTime, {&value});
}

bool TessalineI2C::WriteIntegrationTime(uint8_t value) {
  return commander_->WriteToAddress(Register::kIntegrationTime, value);
}

bool TessalineI2C::ReadTemperature(uint8_t& value) {
  return commander_->ReadRegisters(Register::kTemperature, {&value});
}

bool TessalineI2C::ReadLEDConfig(uint8_t& value) {
  return commander_->ReadRegisters(Register::kLedConfig, {&value});
}

bool TessalineI2C::WriteLEDConfig(uint8_t value) {
  return commander_->WriteToAddress(Register::kLedConfig, value);
}

bool TessalineI2C::ReadLEDConfig(LEDConfig field, uint8_t& value) {
  return commander_->ReadLEDConfigField(field, value);
}

bool TessalineI2C::WriteLEDConfig(LEDConfig field, uint8_t value) {
  return commander_->WriteLEDConfigField(field, value);
}

bool TessalineI2C::ReadLEDConfigEnableLED_IND(BitEnable& value) {
  uint8_t code = value;
  const bool read = ReadLEDConfig(LEDConfig::EnableLED_IND, code);
  value = static_cast<BitEnable>(code);
  return read;
}

bool TessalineI2C::ReadLEDConfigLED_IND_CURRENT_LIMIT(
    TessalineI2CEnum::LED_IND_Current_Limit& value) {
  return ReadField(*this, LEDConfig::LED_IND_CURRENT_LIMIT, value);
}

bool TessalineI2C::ReadLEDConfigEnableLED_DRV(BitEnable& value) {
  return ReadField(*this, LEDConfig::EnableLED_DRV, value);
}

bool TessalineI2C::ReadLEDConfigLED_DRV_CURRENT_LIMIT(
    TessalineI2CEnum::LED_DRV_Current_Limit& value) {
  return ReadField(*this, LEDConfig::LED_DRV_CURRENT_LIMIT, value);
}

bool TessalineI2C::ReadLEDConfigREAD_ERR(BitEnable& value) {
  return ReadField(*this, LEDConfig::READ_ERR, value);
}

bool TessalineI2C::WriteLEDConfigEnableLED_IND(BitEnable value) {
  return WriteLEDConfig(LEDConfig::EnableLED_IND, value);
}

bool TessalineI2C::WriteLEDConfigLED_IND_CURRENT_LIMIT(
    TessalineI2CEnum::LED_IND_Current_Limit value) {
  return WriteLEDConfig(LEDConfig::LED_IND_CURRENT_LIMIT, value);
}

bool TessalineI2C::WriteLEDConfigEnableLED_DRV(BitEnable value) {
  return WriteLEDConfig(LEDConfig::EnableLED_DRV, value);
}

bool TessalineI2C::WriteLEDConfigLED_DRV_CURRENT_LIMIT(
    TessalineI2CEnum::LED_DRV_Current_Limit value) {
  return WriteLEDConfig(LEDConfig::LED_DRV_CURRENT_LIMIT, value);
}

bool TessalineI2C::ReadRawX(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawX, {&high, &low});
}

bool TessalineI2C::ReadRawY(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawY, {&high, &low});
}

bool TessalineI2C::ReadRawZ(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawZ, {&high, &low});
}

bool TessalineI2C::ReadRawNIR(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawNir, {&high, &low});
}

bool TessalineI2C::ReadRawDK(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawDark, {&high, &low});
}

bool TessalineI2C::ReadRawCL(uint8_t& high, uint8_t& low) {
  return commander_->ReadRegisters(Register::kRawClear, {&high, &low});
}

bool TessalineI2C::ReadCalX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadCalX(b1, b2, b3, b4);
}

bool TessalineI2C::ReadCalY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalY, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalZ(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalZ, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalSmallX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalSmallX, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalSmallY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalSmallY, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalUPrime(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalUPrime, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalVPrime(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalVPrime, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalSmallU(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalSmallU, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadCalSmallV(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kCalSmallV, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadDUV(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadRegisters(Register::kDuv, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadLUX(uint8_t& high, uint8_t& low) { return commander_->ReadLUX(high, low); }

bool TessalineI2C::ReadCCT(uint8_t& high, uint8_t& low) { return commander_->ReadCCT(high, low); }

bool TessalineI2C::ReadProductionMatrix(int column, int row, uint8_t& b1, uint8_t& b2, uint8_t& b3,
                                        uint8_t& b4) {
  return commander_->ReadCoefficient(Coefficient::ProductionCell(column, row),
                                     {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadApplicationMatrix(int column, int row, uint8_t& b1, uint8_t& b2, uint8_t& b3,
                                         uint8_t& b4) {
  return commander_->ReadApplicationMatrix(column, row, b1, b2, b3, b4);
}

bool TessalineI2C::WriteProductionMatrix(int column, int row, uint8_t b1, uint8_t b2, uint8_t b3,
                                         uint8_t b4) {
  return commander_->WriteCoefficient(Coefficient::ProductionCell(column, row), b1, b2, b3, b4);
}

bool TessalineI2C::WriteApplicationMatrix(int column, int row, uint8_t b1, uint8_t b2, uint8_t b3,
                                          uint8_t b4) {
  return commander_->WriteCoefficient(Coefficient::ApplicationCell(column, row), b1, b2, b3, b4);
}

bool TessalineI2C::ReadNormGain(uint8_t& value) {
  return commander_->ReadCoefficient(Coefficient::kNormGain, {&value});
}

bool TessalineI2C::WriteNormGain(uint8_t value) {
  return commander_->WriteCoefficient(Coefficient::kNormGain, value);
}

bool TessalineI2C::ReadNormIntegrationTime(uint8_t& value) {
  return commander_->ReadCoefficient(Coefficient::kNormIntegrationTime, {&value});
}

bool TessalineI2C::WriteNormIntegrationTime(uint8_t value) {
  return commander_->WriteCoefficient(Coefficient::kNormIntegrationTime, value);
}

bool TessalineI2C::ReadIRScalarX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadCoefficient(Coefficient::kIrScalarX, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadIRScalarY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadCoefficient(Coefficient::kIrScalarY, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::ReadIRScalarZ(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  return commander_->ReadCoefficient(Coefficient::kIrScalarZ, {&b1, &b2, &b3, &b4});
}

bool TessalineI2C::WriteIRScalarX(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
  return commander_->WriteCoefficient(Coefficient::kIrScalarX, b1, b2, b3, b4);
}

bool TessalineI2C::WriteIRScalarY(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
  return commander_->WriteCoefficient(Coefficient::kIrScalarY, b1, b2, b3, b4);
}

bool TessalineI2C::WriteIRScalarZ(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
  return commander_->WriteCoefficient(Coefficient::kIrScalarZ, b1, b2, b3, b4);
}

bool TessalineI2C::ReadLockStatus(uint8_t& lock, ErrorCode& ec) {
  return Report(commander_->ReadLockStatus(lock), ec);
}

bool TessalineI2C::ReadUSBConfig(uint16_t& vid, uint16_t& pid, uint8_t& release_major,
                                 uint8_t& release_minor, ErrorCode& ec) {
  return Report(commander_->ReadUSBConfig(vid, pid, release_major, release_minor), ec);
}

bool TessalineI2C::WriteUSBConfig(uint16_t vid, uint16_t pid, uint8_t release_major,
                                  uint8_t release_minor, ErrorCode& ec) {
  return Report(commander_->WriteUSBConfig(vid, pid, release_major, release_minor), ec);
}

bool TessalineI2C::ReadManufacturingName(std::string& text, ErrorCode& ec) {
  return Report(commander_->ReadManufacturingName(text), ec);
}

bool TessalineI2C::ReadProductName(std::string& text, ErrorCode& ec) {
  return Report(commander_->ReadProductName(text), ec);
}

bool TessalineI2C::ReadSerialNumber(std::string& text, ErrorCode& ec) {
  return Report(commander_->ReadSerialNumber(text), ec);
}

bool TessalineI2C::WriteManufacturingName(const std::string& text, ErrorCode& ec) {
  return Report(commander_->WriteManufacturingName(text), ec);
}

bool TessalineI2C::WriteProductName(const std::string& text, ErrorCode& ec) {
  return Report(commander_->WriteProductName(text), ec);
}

bool TessalineI2C::WriteSerialNumber(const std::string& text, ErrorCode& ec) {
  return Report(commander_->WriteSerialNumber(text), ec);
}
