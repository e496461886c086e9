// The transport behind TessalineI2C, in three layers: requests to the bridge, the sensor's mailbox
// transactions, and its registers.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tessaline/HidSmbus.h"
#include "Tessaline/MailboxDoubt.h"
#include "Tessaline/TessalineI2CEnum.h"
#include "Tessaline/TransactionStatus.h"

namespace Tessaline {

// A byte handed out by reference keeps its value when its read fails.
class TessalineCommanderI2C {
 public:
  using Configuration = TessalineI2CEnum::Configuration;
  using LEDConfig = TessalineI2CEnum::LEDConfig;
  using TimeoutSetting = TessalineI2CEnum::_TimeoutSetting;
  using OutBytes = std::initializer_list<uint8_t*>;

  ~TessalineCommanderI2C();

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
  bool ReadConfiguration(uint8_t& value, TransactionStatus& record, bool twice = false);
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
  // next write; also after a call that could not put back a filler, until one does.
  bool IsLastOutcomeUnknown() const { return last_outcome_unknown_; }

  // One sensor, as every object of the process that opens its serial shares it: what the host
  // knows of its mailbox, and the lock that makes each call on it exclusive.
  // A register that an ended write left holding a filler which nothing could replace; no value
  // where it is not known.
  struct StandingFiller {
    uint8_t address;
    std::optional<uint8_t> value;
  };
  struct Sensor {
    std::recursive_mutex calls;
    MailboxDoubt mailbox;
    std::optional<StandingFiller> filler;
  };

  // Outside a call: every call ends by `deadline`, or kLongestCall after it began.
  void EndCallsBy(std::chrono::microseconds deadline);

  // The longest that one call may take, whatever the faults: 20 s, less a little for the last
  // wait for the bridge, which counts in whole milliseconds.
  static constexpr std::chrono::milliseconds kLongestCall{19'980};

 private:
  using Delivery = MailboxDoubt::Delivery;
  using Outcome = MailboxDoubt::Outcome;

  enum Readiness : uint8_t { WAIT_FOR_READ = 1, WAIT_FOR_WRITE = 2 };

  struct ReadResponse {
    uint8_t status0 = 0;
    uint8_t count = 0;
    std::array<uint8_t, kLongestTransfer> bytes{};
  };

  // What the chip's last transfer is known to be. A new request is trusted to have started a
  // transfer of its own only when the status it leaves cannot be that of the one before: after a
  // read whose data came, a write's status differs in the bytes read; after a cancel, the chip is
  // idle. After a write, a read's status differs in the bytes read.
  enum class Chip { kUnknown, kIdle, kReadEnded, kWriteEnded };

  // Why a read of one byte failed; it gives the step of the error code.
  enum class ReadFailure { kNone, kAddressRead, kForceRead, kNoAnswer, kNoData };

  // Each public call holds one: the sensor is its own while it runs, and every wait ends by the
  // call's deadline. A call made inside another keeps the outer one's deadline, or a nearer one.
  class CallScope {
   public:
    explicit CallScope(TessalineCommanderI2C& commander,
                       std::chrono::microseconds longest = kLongestCall);
    ~CallScope();

   private:
    TessalineCommanderI2C& commander_;
    std::shared_ptr<Sensor> p_sensor_;
    std::unique_lock<std::recursive_mutex> lock_;
    std::chrono::microseconds outer_deadline_;
  };

  bool IsOpen() const;
  void CloseQuietly();

  // Bridge requests. The sensor is read one byte at a time.
  BridgeStatus AddressReadRequest(uint8_t command);
  BridgeStatus ForceReadResponse();
  BridgeStatus GetReadResponse(ReadResponse& response);
  BridgeStatus FetchAnswer(ReadResponse& response);
  ReadFailure ClearTheChip();
  ReadFailure ReadOneByte(uint8_t command, uint8_t& byte);
  Delivery WriteFrame(uint8_t byte);
  Delivery AwaitTransfer(Chip before);
  // A status that a write request which never started a transfer leaves: the chip idle, the read
  // before it complete, or its address not acknowledged.
  static bool SaysNothingStarted(const TransferStatus& transfer);
  // Logs the status of `call`, pauses after one that succeeded, and logs the exit of `request`.
  BridgeStatus ConcludeRequest(std::string_view call, BridgeStatus status, uint32_t pause_us,
                               std::string_view request);
  // The protocol's pauses, joined where nothing comes between them.
  void Pause(uint32_t microseconds);
  // The end of a wait of this length, or of the call when that comes first.
  std::chrono::microseconds Until(std::chrono::microseconds duration) const;
  bool CallEnded() const;
  // How many frames or fetches one transaction may try.
  uint32_t Attempts() const;
  MailboxDoubt& Doubt() { return p_sensor_->mailbox; }

  // Mailbox transactions.
  std::optional<uint8_t> WaitFor(Readiness rw, uint32_t& wait_step);
  std::optional<bool> DrainDataByte(uint32_t& wait_step, std::optional<uint8_t>& byte);
  // Since `since`, an answer that nobody asked for may have been taken for one that was lost.
  bool Doubted(std::chrono::microseconds since) const;
  // Whether the chip, asked how its transfer stands after the data of a one-byte read came, says
  // nothing against them. Since answers keep their order, every answer to a question asked before
  // has come, or never will, once it answers; and a transfer still under way, or one that failed
  // or read another count, shows that the data taken were not its own.
  bool ReadBorneOut();
  // How often a byte must be read alike before it counts: once where no answer may have been one
  // that nobody asked for, or always twice, for a byte that a write is built on.
  enum class Agreement { kWhereDoubted, kTwice };
  bool ReadAgreeing(const std::function<bool(uint8_t&)>& read, uint8_t& value,
                    Agreement agreement = Agreement::kWhereDoubted);
  bool ReadByte(uint8_t address, uint8_t& value, StepStatus& status,
                Agreement agreement = Agreement::kWhereDoubted);
  bool ReadOnce(uint8_t address, uint8_t& value, StepStatus& status);
  Outcome WriteByte(uint8_t address, uint8_t value, StepStatus& status,
                    std::optional<uint8_t> original = std::nullopt);
  struct Bridge {
    uint8_t pointer;
    std::vector<MailboxDoubt::Hop> hops;
    bool last_resort = false;
  };
  std::optional<uint8_t> ReadOriginal(uint8_t address, StepStatus& status);
  std::optional<Bridge> FindBridge(uint8_t address, uint8_t value, std::optional<uint8_t> original);
  std::optional<Bridge> FollowBridge(uint8_t address, uint8_t pointer);
  Outcome Pursue(StepStatus& status);
  bool SendWriteFrames(StepStatus& status);
  // A transaction about to begin: the write of `value` to `address`, or with no value its read.
  struct Next {
    uint8_t address;
    std::optional<uint8_t> value = std::nullopt;
  };
  bool SendFiller(uint32_t& wait_step, std::optional<Next> next = std::nullopt);
  bool BringInStep(std::optional<Next> next = std::nullopt);
  bool FillerStands(std::optional<Next> next);
  void KeepStandingFiller();
  bool ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value);
  bool ReadCoefDataOnce(uint8_t index, uint8_t address, uint8_t& value);
  bool WriteCoefDataByte(uint8_t index, uint8_t value);
  bool WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes);
  bool WriteStaged(uint8_t index, std::span<const uint8_t> bytes, std::string_view operation);
  bool NoteOutcome(Outcome outcome);
  bool RefusalDoubted();
  // What a write that failed at reading its register left.
  Outcome AfterFailedRead(const StepStatus& read) const;

  bool ReadLogged(std::string_view operation, uint8_t address, OutBytes bytes);

  TimeoutSetting timeout_setting_;
  BridgeHandle device_;
  Chip chip_ = Chip::kUnknown;
  // The last frame that the bridge said did not arrive, and when it was sent.
  struct RefusedFrame {
    uint8_t byte;
    std::chrono::microseconds sent;
  };
  std::optional<RefusedFrame> refused_;
  // How many doubts the reports had raised when the status byte last showed the sensor ready.
  uint64_t doubts_when_ready_ = 0;
  // The sensor last opened.
  std::shared_ptr<Sensor> p_sensor_ = std::make_shared<Sensor>();
  std::chrono::microseconds call_deadline_ = std::chrono::microseconds::max();
  bool last_outcome_unknown_ = false;
  // Only whether the last write started a measurement is unknown: the next call ends that.
  bool start_unknown_ = false;
  // Bringing the mailbox back sent the value of the write about to begin, which may have arrived.
  bool value_lent_ = false;
};

}  // namespace Tessaline
