// The transport behind TessalineI2C, in three layers: requests to the bridge, the sensor's mailbox
// transactions, and its registers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tessaline/HidSmbus.h"
#include "Tessaline/TessalineI2CEnum.h"
#include "Tessaline/TransactionStatus.h"

namespace Tessaline {

// The duration counts as signed, and a negative one is no pause.
void BusyWaitMicroseconds(uint32_t microseconds);

// A byte handed out by reference keeps its value when its read fails.
class TessalineCommanderI2C {
 public:
  using Configuration = TessalineI2CEnum::Configuration;
  using LEDConfig = TessalineI2CEnum::LEDConfig;
  using TimeoutSetting = TessalineI2CEnum::_TimeoutSetting;
  using OutBytes = std::initializer_list<uint8_t*>;

  TessalineCommanderI2C() = default;
  ~TessalineCommanderI2C();

  TessalineCommanderI2C(const TessalineCommanderI2C&) = delete;
  TessalineCommanderI2C& operator=(const TessalineCommanderI2C&) = delete;

  // The connection.
  static void AppendSerials(std::vector<std::string>& serials, uint16_t vid, uint16_t pid);
  bool OpenDevice(const std::string& serial, uint16_t vid, uint16_t pid, BridgeStatus& status);
  BridgeStatus CloseDevice();
  BridgeStatus ResetDevice();
  bool SetTimeoutSetting(const TimeoutSetting& setting);
  bool GetTimeoutSetting(TimeoutSetting& setting);
  bool SetAutoReadResponse(bool enable);

  // The bridge's own settings.
  BridgeStatus ReadLockStatus(uint8_t& lock);
  BridgeStatus ReadUSBConfig(uint16_t& vid, uint16_t& pid, uint8_t& release_major,
                             uint8_t& release_minor);
  BridgeStatus WriteUSBConfig(uint16_t vid, uint16_t pid, uint8_t release_major,
                              uint8_t release_minor);
  BridgeStatus ReadManufacturingName(std::string& text);
  BridgeStatus ReadProductName(std::string& text);
  BridgeStatus ReadSerialNumber(std::string& text);
  BridgeStatus WriteManufacturingName(const std::string& text);
  BridgeStatus WriteProductName(const std::string& text);
  BridgeStatus WriteSerialNumber(const std::string& text);

  // The sensor's registers. A read of several bytes tries them all, even after a failure.
  bool ObtainStatus(uint8_t& status, TransactionStatus& record);
  bool ReadFromAddress(uint8_t address, uint8_t& value);
  bool WriteToAddress(uint8_t address, uint8_t value);
  bool ReadRegisters(uint8_t address, OutBytes bytes);
  bool ReadHWVersion(uint8_t& first, uint8_t& second);
  bool ReadCalX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadLUX(uint8_t& high, uint8_t& low);
  bool ReadCCT(uint8_t& high, uint8_t& low);
  bool ReadConfiguration(uint8_t& value, TransactionStatus& record);
  bool ReadConfigurationField(Configuration field, uint8_t& value, TransactionStatus& record);
  bool WriteConfiguration(uint8_t value, TransactionStatus& record);
  bool WriteConfiguration(Configuration field, uint8_t value, TransactionStatus& record);
  bool ReadLEDConfigField(LEDConfig field, uint8_t& value);
  bool WriteLEDConfigField(LEDConfig field, uint8_t value);

  // The coefficient store.
  bool ReadCoefficient(uint8_t number, OutBytes bytes);
  bool ReadApplicationMatrix(int column, int row, uint8_t& b1, uint8_t& b2, uint8_t& b3,
                             uint8_t& b4);
  bool WriteCoefficient(uint8_t number, uint8_t value);
  bool WriteCoefficient(uint8_t number, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);

 private:
  using Frame = std::array<uint8_t, 2>;

  enum Readiness : uint8_t { WAIT_FOR_READ = 1, WAIT_FOR_WRITE = 2 };

  // A register's value goes out unconfirmed; a byte on its way into the coefficient store may not.
  enum class ValueKind { kRegister, kStaged };

  struct ReadResponse {
    uint8_t status0 = 0;
    uint8_t count = 0;
    std::array<uint8_t, kLongestTransfer> bytes{};
  };

  // The confirmed write gave up without learning whether its frame arrived.
  static constexpr BridgeStatus kOutcomeUnknown = HID_SMBUS_UNKNOWN_ERROR;

  bool IsOpen() const;
  void InstallResponseTimeout();
  void ProbeDataByte();

  // Bridge requests. The sensor is read one byte at a time.
  BridgeStatus AddressReadRequest(uint8_t command);
  BridgeStatus ForceReadResponse();
  BridgeStatus GetReadResponse(ReadResponse& response);
  BridgeStatus WriteRequest(const Frame& frame);
  BridgeStatus WriteRequest2(const Frame& frame, uint32_t& step);
  BridgeStatus ReadResponseWithTimeout(uint8_t command, uint8_t& value, uint32_t& step);
  static BridgeStatus ConcludeRequest(std::string_view call, BridgeStatus status,
                                      uint32_t pause_us);

  // Mailbox transactions.
  bool WaitForReady(Readiness rw, uint32_t& wait_step);
  bool PollStatus(Readiness rw, uint32_t& wait_step);
  bool WaitUntilWritable();
  bool CheckReadyFirst(uint32_t& wait_step);
  bool ReadByte(uint8_t address, uint8_t& value, StepStatus& status);
  bool WriteByte(uint8_t address, uint8_t value, StepStatus& status,
                 ValueKind kind = ValueKind::kRegister);
  bool ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value);
  bool WriteCoefDataByte(uint8_t index, uint8_t value);
  bool WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes);
  bool WritePort(uint8_t port, uint8_t index, std::string_view operation);
  BridgeStatus BeginWrite(uint8_t address, uint8_t fallback_value, uint32_t& step);
  bool FinishInterruptedWrite();

  bool ReadLogged(std::string_view operation, uint8_t address, OutBytes bytes);

  TimeoutSetting timeout_setting_;
  bool is_auto_read_response_ = false;
  BridgeHandle device_;
  // Set while the sensor may be waiting for the second frame of a write.
  std::optional<uint8_t> owed_value_;
};

}  // namespace Tessaline
