// The transport behind TessalineI2C, in three layers: requests to the bridge, the sensor's mailbox
// transactions, and its registers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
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

  // True after a write that returned false without knowing whether the sensor took it, until the
  // next write.
  bool IsLastOutcomeUnknown() const { return last_outcome_unknown_; }

 private:
  using Frame = std::array<uint8_t, 2>;

  enum Readiness : uint8_t { WAIT_FOR_READ = 1, WAIT_FOR_WRITE = 2 };

  struct ReadResponse {
    uint8_t status0 = 0;
    uint8_t count = 0;
    std::array<uint8_t, kLongestTransfer> bytes{};
  };

  // What became of a frame: the bridge says that the sensor took it; it cannot have reached the
  // sensor (the bridge refused the request, or the sensor did not acknowledge its address); or it
  // may have arrived.
  enum class Delivery { kTaken, kRefused, kUnsure };

  // How a write ended.
  enum class Outcome { kStored, kNotStored, kUnknown, kOutOfStep };

  // One way the sensor's mailbox may stand: idle, or waiting for the value of a register. Within
  // a write, also whether the register being written holds the new value.
  struct World {
    static constexpr uint8_t kIdle = 0xFF;
    uint8_t awaiting = kIdle;
    bool holds_goal = false;
    bool operator==(const World&) const = default;
  };

  // The register and value of the write under way, and the register's old value if known.
  struct Goal {
    uint8_t address;
    uint8_t value;
    std::optional<uint8_t> original;
  };

  bool IsOpen() const;
  void InstallResponseTimeout();
  void ProbeDataByte();

  // Bridge requests. The sensor is read one byte at a time.
  BridgeStatus AddressReadRequest(uint8_t command);
  BridgeStatus ForceReadResponse();
  BridgeStatus GetReadResponse(ReadResponse& response);
  BridgeStatus FetchAnswer(ReadResponse& response);
  bool FreeTheBus();
  BridgeStatus CancelTransfer();
  Delivery WriteRequest2(uint8_t byte, uint32_t& step);
  Delivery AwaitTransfer();
  BridgeStatus ReadResponseWithTimeout(uint8_t command, uint8_t& value, uint32_t& step);
  BridgeStatus ConcludeRequest(std::string_view call, BridgeStatus status, uint32_t pause_us);
  // The protocol's pauses, joined where nothing comes between them.
  void Pause(uint32_t microseconds);

  // Mailbox transactions.
  bool WaitForReady(Readiness rw, uint32_t& wait_step);
  bool PollStatus(Readiness rw, uint32_t& wait_step);
  bool WaitUntilWritable();
  bool CheckReadyFirst(uint32_t& wait_step);
  bool ReadByte(uint8_t address, uint8_t& value, StepStatus& status);
  Outcome WriteByte(uint8_t address, uint8_t value, StepStatus& status,
                    std::optional<uint8_t> original = std::nullopt);
  bool ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value);
  bool WriteCoefDataByte(uint8_t index, uint8_t value);
  bool WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes);
  bool WriteStaged(uint8_t index, std::span<const uint8_t> bytes, std::string_view operation);
  bool Concluded(Outcome outcome);
  uint32_t ResendLimit() const;

  // Keeping track of the mailbox.
  Delivery SendFrame(uint8_t byte, uint32_t& step);
  bool IsInStep() const;
  bool BringInStep();
  std::optional<uint8_t> ChooseFiller() const;
  bool IsHarmless(uint8_t address, uint8_t byte) const;
  Outcome Settle();

  bool ReadLogged(std::string_view operation, uint8_t address, OutBytes bytes);

  TimeoutSetting timeout_setting_;
  bool is_auto_read_response_ = false;
  BridgeHandle device_;
  std::string serial_;
  // A transfer was requested, and the host has not seen it end.
  bool transfer_open_ = false;
  // Every way the mailbox may stand; one, idle, when the host is in step with it.
  std::vector<World> worlds_ = {World{}};
  std::optional<Goal> goal_;
  // For a register left waiting, a value that it may be given without harm.
  std::map<uint8_t, uint8_t> fillers_;
  bool last_outcome_unknown_ = false;
};

}  // namespace Tessaline
