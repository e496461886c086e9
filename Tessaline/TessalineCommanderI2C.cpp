// The connection to the bridge and the single requests to it.
#include "Tessaline/TessalineCommanderI2C.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "Platform/Core/Clock.h"
#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"

namespace Tessaline {
namespace {

constexpr uint32_t kMicrosecondsPerMillisecond = 1000;
// Before asking how a write went, after a failed attempt, and around a new SMBus configuration.
constexpr uint32_t kSettleUs = 1000;
// Between two questions about a transfer that is still under way: a third of a frame's bits at
// 100 kHz.
constexpr uint32_t kBusyPollUs = 100;
// A read of one byte after a one-byte command is 39 bit times, 390 µs at the bridge's usual
// 100 kHz, which OpenDevice leaves as it is. Its answer is not asked for sooner, or it would only
// say busy.
constexpr uint32_t kOneByteReadUs = 400;
// A cancel that is lost is sent again.
constexpr int kClearAttempts = 3;
// Closing a bridge whose mailbox is out of step tries this long to bring it back.
constexpr std::chrono::milliseconds kLastTryAtClosing{2000};

// The sensors by serial, for the life of the process. A serial that goes missing from a listing
// tells nothing new: a mailbox that an ended call left out of step may already have lost its power.
std::shared_ptr<TessalineCommanderI2C::Sensor> KnownSensor(const std::string& serial) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<TessalineCommanderI2C::Sensor>> sensors;
  const std::lock_guard lock(mutex);
  auto& p_sensor = sensors[serial];
  if (!p_sensor) p_sensor = std::make_shared<TessalineCommanderI2C::Sensor>();
  return p_sensor;
}

// The serials by device index; nothing for a bridge that has gone since it was counted.
std::vector<std::optional<std::string>> ListSerials(uint16_t vid, uint16_t pid) {
  uint32_t count = 0;
  if (HidSmbus_GetNumDevices(count, vid, pid) != HID_SMBUS_SUCCESS) return {};
  std::vector<std::optional<std::string>> serials(count);
  for (uint32_t index = 0; index < count; ++index) {
    std::string serial;
    if (HidSmbus_GetString(index, vid, pid, serial) == HID_SMBUS_SUCCESS) serials[index] = serial;
  }
  return serials;
}

std::optional<uint32_t> EnumDevice(const std::string& serial, uint16_t vid, uint16_t pid) {
  const auto serials = ListSerials(vid, pid);
  const auto found = std::ranges::find(serials, serial);
  if (found == serials.end()) return std::nullopt;
  return static_cast<uint32_t>(found - serials.begin());
}

}  // namespace

void TessalineCommanderI2C::Pause(uint32_t microseconds) {
  PauseBridge(device_, std::chrono::microseconds(static_cast<int32_t>(microseconds)));
}

TessalineCommanderI2C::CallScope::CallScope(TessalineCommanderI2C& commander,
                                            std::chrono::microseconds longest)
    : commander_(commander),
      p_sensor_(commander.p_sensor_),
      lock_(p_sensor_->calls),
      outer_deadline_(commander.call_deadline_) {
  commander.EndCallsBy(std::min(outer_deadline_, Platform::GetClock()->Now() + longest));
}

TessalineCommanderI2C::CallScope::~CallScope() { commander_.EndCallsBy(outer_deadline_); }

void TessalineCommanderI2C::EndCallsBy(std::chrono::microseconds deadline) {
  call_deadline_ = deadline;
  if (device_) device_->call_deadline = deadline;
}

std::chrono::microseconds TessalineCommanderI2C::Until(std::chrono::microseconds duration) const {
  const auto now = Platform::GetClock()->Now();
  return call_deadline_ - now < duration ? call_deadline_ : now + duration;
}

bool TessalineCommanderI2C::CallEnded() const {
  return Platform::GetClock()->Now() >= call_deadline_;
}

uint32_t TessalineCommanderI2C::Attempts() const {
  return std::max<uint32_t>(timeout_setting_.write_attempts, 1) +
         std::max<uint32_t>(timeout_setting_.read_attempts, 1);
}

TessalineCommanderI2C::~TessalineCommanderI2C() {
  const CallScope scope(*this);
  CloseQuietly();
}

void TessalineCommanderI2C::AppendSerials(std::vector<std::string>& serials, uint16_t vid,
                                          uint16_t pid) {
  for (const auto& serial : ListSerials(vid, pid)) {
    if (serial) serials.push_back(*serial);
  }
}

bool TessalineCommanderI2C::OpenDevice(const std::string& serial, uint16_t vid, uint16_t pid,
                                       BridgeStatus& status) {
  const LogScope scope("OpenDevice()");
  if (IsOpen()) {
    const CallScope closing(*this);
    CloseQuietly();
  }
  if (const auto index = EnumDevice(serial, vid, pid))
    status = HidSmbus_Open(device_, *index, vid, pid);
  if (IsOpen()) {
    p_sensor_ = KnownSensor(serial);
    const CallScope opening(*this);
    chip_ = Chip::kUnknown;
    uint32_t timeout_ms = 0;
    HidSmbus_GetTimeouts(device_, timeout_ms);
    Log("default response_timeout = ", timeout_ms);
    timeout_ms = timeout_setting_.response_timeout_us / kMicrosecondsPerMillisecond;
    HidSmbus_SetTimeouts(device_, timeout_ms);
    HidSmbus_GetTimeouts(device_, timeout_ms);
    Log("response_timeout = ", timeout_ms);
    // Takes a byte that may have been left in the mailbox, where it would pass for the next answer.
    uint8_t byte = 0;
    ReadOneByte(Mailbox::kDataCommand, byte);
    Log("Read byte:", Hex(byte));
  }
  Log("OpenDevice status = ", status);
  return IsOpen();
}

// A mailbox left out of step is given one short try to come back, so that the next program to
// open the sensor, which cannot know how it stands, finds it idle.
void TessalineCommanderI2C::CloseQuietly() {
  if (!IsOpen()) return;
  if (!Doubt().IsInStep()) {
    const CallScope last_try(*this, kLastTryAtClosing);
    const auto saved = timeout_setting_;
    const auto limit_us = static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(kLastTryAtClosing).count() / 8);
    timeout_setting_.timeout_us = std::min(timeout_setting_.timeout_us, limit_us);
    timeout_setting_.response_timeout_us = std::min(timeout_setting_.response_timeout_us, limit_us);
    HidSmbus_SetTimeouts(device_,
                         timeout_setting_.response_timeout_us / kMicrosecondsPerMillisecond);
    while (!Doubt().IsInStep() && !CallEnded() && BringInStep()) {
    }
    timeout_setting_ = saved;
    if (!Doubt().IsInStep()) Log("The mailbox stays out of step: ", Doubt().Describe());
  }
  HidSmbus_Close(device_);
}

BridgeStatus TessalineCommanderI2C::CloseDevice() {
  const LogScope scope("CloseDevice()");
  const CallScope call(*this);
  const bool was_open = IsOpen();
  CloseQuietly();
  const BridgeStatus status = was_open ? HID_SMBUS_SUCCESS : HidSmbus_Close(device_);
  Log("CloseDevice status = ", status);
  return status;
}

// The chip comes back with its power-on configuration, as a new device to be opened again.
BridgeStatus TessalineCommanderI2C::ResetDevice() {
  Log("Enter ResetDevice()");
  const CallScope call(*this);
  const BridgeStatus status = HidSmbus_Reset(device_);
  if (status == HID_SMBUS_SUCCESS) chip_ = Chip::kUnknown;
  Log("ResetDevice status = ", status);
  return status;
}

bool TessalineCommanderI2C::SetTimeoutSetting(const TimeoutSetting& setting) {
  Log("Enter SetTimeoutSetting()");
  const CallScope call(*this);
  if (!IsOpen()) return false;
  timeout_setting_ = setting;
  uint32_t timeout_ms = setting.response_timeout_us / kMicrosecondsPerMillisecond;
  Log("HidSmbus_SetTimeouts returns ", GetStatusName(HidSmbus_SetTimeouts(device_, timeout_ms)));
  Log("HidSmbus_GetTimeouts returns ", GetStatusName(HidSmbus_GetTimeouts(device_, timeout_ms)));
  Log("HidSmbus_GetTimeouts obtians responsetimeout_ms = ", timeout_ms);
  return true;
}

bool TessalineCommanderI2C::GetTimeoutSetting(TimeoutSetting& setting) {
  const LogScope scope("GetTimeoutSetting()");
  const CallScope call(*this);
  if (!IsOpen()) return false;
  uint32_t timeout_ms = 0;
  Log("HidSmbus_GetTimeouts returns ", GetStatusName(HidSmbus_GetTimeouts(device_, timeout_ms)));
  Log("HidSmbus_GetTimeouts obtians responsetimeout_ms", timeout_ms);
  timeout_setting_.response_timeout_us = timeout_ms * kMicrosecondsPerMillisecond;
  setting = timeout_setting_;
  return true;
}

bool TessalineCommanderI2C::SetAutoReadResponse(bool enable) {
  const CallScope call(*this);
  SmbusConfig config;
  if (HidSmbus_GetSmbusConfig(device_, config) != HID_SMBUS_SUCCESS) return false;
  Pause(kSettleUs);
  config.auto_read_respond = enable;
  const bool accepted = HidSmbus_SetSmbusConfig(device_, config) == HID_SMBUS_SUCCESS;
  Pause(kSettleUs);
  return accepted;
}

bool TessalineCommanderI2C::IsOpen() const {
  bool opened = false;
  return HidSmbus_IsOpened(device_, opened) == HID_SMBUS_SUCCESS && opened;
}

BridgeStatus TessalineCommanderI2C::ConcludeRequest(std::string_view call, BridgeStatus status,
                                                    uint32_t pause_us, std::string_view request) {
  Log(call, " returns ", GetStatusName(status));
  if (status == HID_SMBUS_SUCCESS) Pause(pause_us);
  Log("Exit ", request);
  return status;
}

BridgeStatus TessalineCommanderI2C::AddressReadRequest(uint8_t command) {
  Log("Enter AddressReadRequest");
  return ConcludeRequest(
      "HidSmbus_AddressReadRequest",
      HidSmbus_AddressReadRequest(device_, Mailbox::kSlaveAddress, 1, {&command, 1}),
      std::max(timeout_setting_.address_read_delay_us, kOneByteReadUs), "AddressReadRequest");
}

// Cancels whatever the chip may still hold and sees it idle. A cancel that is lost is sent again;
// a bridge that does not answer is not asked again.
TessalineCommanderI2C::ReadFailure TessalineCommanderI2C::ClearTheChip() {
  for (int attempt = 0; attempt < kClearAttempts && !CallEnded(); ++attempt) {
    if (HidSmbus_CancelTransfer(device_) != HID_SMBUS_SUCCESS ||
        HidSmbus_TransferStatusRequest(device_) != HID_SMBUS_SUCCESS) {
      Pause(kSettleUs);
      continue;
    }
    TransferStatus transfer;
    if (HidSmbus_GetTransferStatusResponse(device_, transfer) != HID_SMBUS_SUCCESS) break;
    if (transfer.status0 == kTransferIdle) {
      chip_ = Chip::kIdle;
      return ReadFailure::kNone;
    }
    Pause(kSettleUs);
  }
  Log("The bridge could not be seen idle");
  return ReadFailure::kNoAnswer;
}

BridgeStatus TessalineCommanderI2C::ForceReadResponse() {
  Log("Enter ForceReadResponse");
  if (SendsReadDataByItself(device_)) {
    Log("End ForceReadResponse() due to is_auto_read_response_ is true");
    return HID_SMBUS_SUCCESS;
  }
  return ConcludeRequest("HidSmbus_ForceReadResponse", HidSmbus_ForceReadResponse(device_, 1),
                         timeout_setting_.force_read_delay_us, "ForceReadResponse");
}

BridgeStatus TessalineCommanderI2C::GetReadResponse(ReadResponse& response) {
  Log("Enter GetReadResponse()");
  return ConcludeRequest(
      "HidSmbus_GetReadResponse",
      HidSmbus_GetReadResponse(device_, response.status0, response.bytes, response.count),
      timeout_setting_.read_response_delay_us, "GetReadResponse");
}

// A transfer that is still under way is asked about again, until it ends or the response
// time-out has passed since it was first found busy.
BridgeStatus TessalineCommanderI2C::FetchAnswer(ReadResponse& response) {
  BridgeStatus status = GetReadResponse(response);
  const auto deadline = Until(std::chrono::microseconds(timeout_setting_.response_timeout_us));
  // The pause after each fetch spaces the questions.
  while (status == HID_SMBUS_SUCCESS && response.status0 == kTransferBusy &&
         Platform::GetClock()->Now() < deadline) {
    if (!SendsReadDataByItself(device_) && (status = ForceReadResponse()) != HID_SMBUS_SUCCESS)
      break;
    status = GetReadResponse(response);
  }
  return status;
}

// One read transfer of a byte after a one-byte command. The chip is cleared first when it may
// still hold a transfer of its own, whose data would otherwise pass for this one's.
TessalineCommanderI2C::ReadFailure TessalineCommanderI2C::ReadOneByte(uint8_t command,
                                                                      uint8_t& byte) {
  if (chip_ == Chip::kUnknown) {
    if (const ReadFailure failure = ClearTheChip(); failure != ReadFailure::kNone) return failure;
  }
  if (AddressReadRequest(command) != HID_SMBUS_SUCCESS) return ReadFailure::kAddressRead;
  chip_ = Chip::kUnknown;
  if (ForceReadResponse() != HID_SMBUS_SUCCESS) return ReadFailure::kForceRead;
  if (command == Mailbox::kDataCommand) Pause(timeout_setting_.fetch_delay_us);
  ReadResponse response;
  if (FetchAnswer(response) != HID_SMBUS_SUCCESS) return ReadFailure::kNoAnswer;
  if (response.status0 != kTransferComplete || response.count != 1) return ReadFailure::kNoData;
  chip_ = Chip::kReadEnded;
  byte = response.bytes[0];
  return ReadFailure::kNone;
}

// One write of a frame. A chip whose last transfer was a write, or is not known, is cleared first,
// so that the status that follows belongs to this frame.
// Where an earlier frame may have arrived after all (RefusalDoubted), the new one is not sent.
TessalineCommanderI2C::Delivery TessalineCommanderI2C::WriteFrame(uint8_t byte) {
  Log("Before HidSmbus_WriteRequest2()");
  if (RefusalDoubted()) return Delivery::kRefused;
  if (chip_ != Chip::kIdle && chip_ != Chip::kReadEnded && ClearTheChip() != ReadFailure::kNone)
    return Delivery::kRefused;
  const std::array<uint8_t, 2> frame = {Mailbox::kFrameCommand, byte};
  const auto sent = Platform::GetClock()->Now();
  if (HidSmbus_WriteRequest(device_, Mailbox::kSlaveAddress, frame) != HID_SMBUS_SUCCESS) {
    Pause(kSettleUs);
    return Delivery::kRefused;
  }
  const Chip before = std::exchange(chip_, Chip::kUnknown);
  const Delivery delivery = AwaitTransfer(before);
  // A sensor that takes a frame while busy may drop it: where a report that came after the status
  // byte that showed it ready put the reports in doubt, that status may have been an answer that
  // nobody asked for.
  if (delivery == Delivery::kTaken && device_->doubts != doubts_when_ready_)
    return Delivery::kUnsure;
  if (delivery != Delivery::kRefused) return delivery;
  // A refusal counts once the chip, asked again, still says that nothing started: where an answer
  // that nobody asked for said so, the true one comes before the second.
  TransferStatus again;
  if (HidSmbus_TransferStatusRequest(device_) != HID_SMBUS_SUCCESS ||
      HidSmbus_GetTransferStatusResponse(device_, again) != HID_SMBUS_SUCCESS ||
      !SaysNothingStarted(again) || Doubted(sent)) {
    chip_ = Chip::kUnknown;
    return Delivery::kUnsure;
  }
  refused_ = RefusedFrame{byte, sent};
  return delivery;
}

bool TessalineCommanderI2C::SaysNothingStarted(const TransferStatus& transfer) {
  return transfer.status0 == kTransferIdle ||
         (transfer.status0 == kTransferComplete && transfer.bytes_read != 0) ||
         (transfer.status0 == kTransferError && transfer.status1 == kAddressNotAcknowledged);
}

// A frame of the write under way that was called refused by an answer which, as the reports that
// came since show, may have been one that nobody asked for, may have arrived after all: the
// mailbox is told so before anything else goes out, and before the write's outcome is taken.
bool TessalineCommanderI2C::RefusalDoubted() {
  const auto refused = std::exchange(refused_, std::nullopt);
  if (!refused || !Doubted(refused->sent) || !Doubt().IsWriting() || Doubt().HasEnded())
    return false;
  Log("A frame taken for refused may have arrived");
  Doubt().Sent(refused->byte, Delivery::kUnsure);
  return true;
}

bool TessalineCommanderI2C::ReadBorneOut() {
  TransferStatus transfer;
  return HidSmbus_TransferStatusRequest(device_) == HID_SMBUS_SUCCESS &&
         HidSmbus_GetTransferStatusResponse(device_, transfer) == HID_SMBUS_SUCCESS &&
         (transfer.status0 == kTransferIdle ||
          (transfer.status0 == kTransferComplete && transfer.bytes_read == 1));
}

bool TessalineCommanderI2C::Doubted(std::chrono::microseconds since) const {
  return device_ && device_->doubted_at >= since;
}

// Busy is asked about again until the response time-out has passed since it was first seen; an
// answer that does not come is asked for again, since the chip keeps the status of its transfer.
// A status that the transfer before can have left says that the request never started one.
TessalineCommanderI2C::Delivery TessalineCommanderI2C::AwaitTransfer(Chip before) {
  const auto p_clock = Platform::GetClock();
  const auto timeout = std::chrono::microseconds(timeout_setting_.response_timeout_us);
  Pause(kSettleUs);
  bool busy_seen = false;
  for (auto deadline = Until(timeout); p_clock->Now() < deadline;) {
    TransferStatus transfer;
    if (HidSmbus_TransferStatusRequest(device_) != HID_SMBUS_SUCCESS ||
        HidSmbus_GetTransferStatusResponse(device_, transfer) != HID_SMBUS_SUCCESS) {
      Pause(kSettleUs);
      continue;
    }
    switch (transfer.status0) {
      case kTransferIdle:
        chip_ = Chip::kIdle;
        Log("The write request never reached the bridge");
        return Delivery::kRefused;
      case kTransferComplete:
        if (transfer.bytes_read != 0) {
          chip_ = before;
          Log("The write request never reached the bridge");
          return Delivery::kRefused;
        }
        chip_ = Chip::kWriteEnded;
        return Delivery::kTaken;
      case kTransferError:
        Log("Transfer failed, status 1 = ", transfer.status1);
        return transfer.status1 == kAddressNotAcknowledged ? Delivery::kRefused : Delivery::kUnsure;
      default:
        // A slow answer does not shorten the time that the transfer is given.
        if (!std::exchange(busy_seen, true)) deadline = Until(timeout);
        Pause(kBusyPollUs);
    }
  }
  Log("The end of the transfer was not seen");
  return Delivery::kUnsure;
}

}  // namespace Tessaline
