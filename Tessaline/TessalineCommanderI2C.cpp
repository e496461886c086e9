// The connection to the bridge and the single requests to it.
#include "Tessaline/TessalineCommanderI2C.h"

#include <algorithm>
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
  for (uint32_t index = 0; index < serials.size(); ++index) {
    if (serials[index] == serial) return index;
  }
  return std::nullopt;
}

}  // namespace

void BusyWaitMicroseconds(uint32_t microseconds) {
  const std::chrono::microseconds duration(static_cast<int32_t>(microseconds));
  if (duration.count() > 0) Platform::GetClock()->Spin(duration);
}

void TessalineCommanderI2C::Pause(uint32_t microseconds) {
  PauseBridge(device_, std::chrono::microseconds(static_cast<int32_t>(microseconds)));
}

TessalineCommanderI2C::~TessalineCommanderI2C() {
  if (IsOpen()) CloseDevice();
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
  if (IsOpen()) CloseDevice();
  if (const auto index = EnumDevice(serial, vid, pid))
    status = HidSmbus_Open(device_, *index, vid, pid);
  if (IsOpen()) {
    // What the host knows of a mailbox holds for the sensor it learnt it from.
    if (std::exchange(serial_, serial) != serial) {
      worlds_ = {World{}};
      fillers_.clear();
    }
    InstallResponseTimeout();
    ProbeDataByte();
  }
  Log("OpenDevice status = ", status);
  return IsOpen();
}

// Closing talks to the sensor no more: a mailbox left out of step is brought back by the next
// transaction, with a value that does not change what the sensor holds.
BridgeStatus TessalineCommanderI2C::CloseDevice() {
  const LogScope scope("CloseDevice()");
  const BridgeStatus status = HidSmbus_Close(device_);
  Log("CloseDevice status = ", status);
  return status;
}

BridgeStatus TessalineCommanderI2C::ResetDevice() {
  Log("Enter ResetDevice()");
  const BridgeStatus status = HidSmbus_Reset(device_);
  Log("ResetDevice status = ", status);
  return status;
}

bool TessalineCommanderI2C::SetTimeoutSetting(const TimeoutSetting& setting) {
  Log("Enter SetTimeoutSetting()");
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
  if (!IsOpen()) return false;
  uint32_t timeout_ms = 0;
  Log("HidSmbus_GetTimeouts returns ", GetStatusName(HidSmbus_GetTimeouts(device_, timeout_ms)));
  Log("HidSmbus_GetTimeouts obtians responsetimeout_ms", timeout_ms);
  timeout_setting_.response_timeout_us = timeout_ms * kMicrosecondsPerMillisecond;
  setting = timeout_setting_;
  return true;
}

bool TessalineCommanderI2C::SetAutoReadResponse(bool enable) {
  SmbusConfig config;
  if (HidSmbus_GetSmbusConfig(device_, config) != HID_SMBUS_SUCCESS) return false;
  Pause(kSettleUs);
  config.auto_read_respond = enable;
  const bool accepted = HidSmbus_SetSmbusConfig(device_, config) == HID_SMBUS_SUCCESS;
  Pause(kSettleUs);
  if (accepted) is_auto_read_response_ = enable;
  return accepted;
}

bool TessalineCommanderI2C::IsOpen() const {
  bool opened = false;
  return HidSmbus_IsOpened(device_, opened) == HID_SMBUS_SUCCESS && opened;
}

void TessalineCommanderI2C::InstallResponseTimeout() {
  uint32_t timeout_ms = 0;
  HidSmbus_GetTimeouts(device_, timeout_ms);
  Log("default response_timeout = ", timeout_ms);
  timeout_ms = timeout_setting_.response_timeout_us / kMicrosecondsPerMillisecond;
  HidSmbus_SetTimeouts(device_, timeout_ms);
  HidSmbus_GetTimeouts(device_, timeout_ms);
  Log("response_timeout = ", timeout_ms);
}

// Takes a byte that may have been left in the mailbox, where it would pass for the next answer.
void TessalineCommanderI2C::ProbeDataByte() {
  AddressReadRequest(Mailbox::kDataCommand);
  Pause(timeout_setting_.address_read_delay_us);
  ForceReadResponse();
  Pause(timeout_setting_.force_read_delay_us);
  ReadResponse response;
  FetchAnswer(response);
  Log("Read byte:", Hex(response.bytes[0]));
}

BridgeStatus TessalineCommanderI2C::ConcludeRequest(std::string_view call, BridgeStatus status,
                                                    uint32_t pause_us) {
  Log(call, " returns ", GetStatusName(status));
  if (status == HID_SMBUS_SUCCESS) Pause(pause_us);
  return status;
}

BridgeStatus TessalineCommanderI2C::AddressReadRequest(uint8_t command) {
  const LogScope scope("AddressReadRequest");
  BridgeStatus status = HID_SMBUS_WRITE_ERROR;
  if (FreeTheBus()) {
    status = HidSmbus_AddressReadRequest(device_, Mailbox::kSlaveAddress, 1, {&command, 1});
    transfer_open_ = status == HID_SMBUS_SUCCESS;
  }
  return ConcludeRequest("HidSmbus_AddressReadRequest", status,
                         std::max(timeout_setting_.address_read_delay_us, kOneByteReadUs));
}

// The chip moves one transfer at a time: it ignores a request while another is under way, and its
// status then speaks of the other one. So a transfer whose end the host has not seen is cancelled
// before the next request.
bool TessalineCommanderI2C::FreeTheBus() {
  return !transfer_open_ || CancelTransfer() == HID_SMBUS_SUCCESS;
}

BridgeStatus TessalineCommanderI2C::CancelTransfer() {
  const BridgeStatus status = HidSmbus_CancelTransfer(device_);
  if (status == HID_SMBUS_SUCCESS) transfer_open_ = false;
  return status;
}

BridgeStatus TessalineCommanderI2C::ForceReadResponse() {
  Log("Enter ForceReadResponse");
  if (is_auto_read_response_) {
    Log("End ForceReadResponse() due to is_auto_read_response_ is true");
    return HID_SMBUS_SUCCESS;
  }
  const BridgeStatus status =
      ConcludeRequest("HidSmbus_ForceReadResponse", HidSmbus_ForceReadResponse(device_, 1),
                      timeout_setting_.force_read_delay_us);
  Log("Exit ForceReadResponse");
  return status;
}

BridgeStatus TessalineCommanderI2C::GetReadResponse(ReadResponse& response) {
  Log("Enter GetReadResponse()");
  const BridgeStatus status = ConcludeRequest(
      "HidSmbus_GetReadResponse",
      HidSmbus_GetReadResponse(device_, response.status0, response.bytes, response.count),
      timeout_setting_.read_response_delay_us);
  Log("Exit GetReadResponse");
  return status;
}

// A transfer that is still under way is asked about again, until it ends or the response
// time-out has passed since it was first found busy.
BridgeStatus TessalineCommanderI2C::FetchAnswer(ReadResponse& response) {
  BridgeStatus status = GetReadResponse(response);
  const auto p_clock = Platform::GetClock();
  const auto deadline =
      p_clock->Now() + std::chrono::microseconds(timeout_setting_.response_timeout_us);
  // The pause after each fetch spaces the questions.
  while (status == HID_SMBUS_SUCCESS && response.status0 == kTransferBusy &&
         p_clock->Now() < deadline) {
    if (!is_auto_read_response_ && (status = ForceReadResponse()) != HID_SMBUS_SUCCESS) break;
    status = GetReadResponse(response);
  }
  if (status == HID_SMBUS_SUCCESS &&
      (response.status0 == kTransferComplete || response.status0 == kTransferError)) {
    transfer_open_ = false;
  }
  return status;
}

// The confirmed write. A frame is sent again only when it cannot have reached the sensor; once it
// may have arrived, the caller decides what comes next.
TessalineCommanderI2C::Delivery TessalineCommanderI2C::WriteRequest2(uint8_t byte, uint32_t& step) {
  Log("Before HidSmbus_WriteRequest2()");
  const Frame frame = {Mailbox::kFrameCommand, byte};
  for (int32_t attempt = 0; attempt < static_cast<int32_t>(timeout_setting_.write_attempts);
       ++attempt) {
    if (FreeTheBus() &&
        HidSmbus_WriteRequest(device_, Mailbox::kSlaveAddress, frame) == HID_SMBUS_SUCCESS) {
      transfer_open_ = true;
      const Delivery delivery = AwaitTransfer();
      if (delivery != Delivery::kRefused) return delivery;
    }
    Pause(kSettleUs);
  }
  step = WriteStep::kAttemptsExhausted;
  return Delivery::kRefused;
}

// Busy is asked about again until the response time-out has passed since it was first seen; an
// error, an answer that does not come or the time-out ends the transfer.
TessalineCommanderI2C::Delivery TessalineCommanderI2C::AwaitTransfer() {
  const auto p_clock = Platform::GetClock();
  const auto timeout = std::chrono::microseconds(timeout_setting_.response_timeout_us);
  Pause(kSettleUs);
  Delivery delivery = Delivery::kUnsure;
  std::optional<std::chrono::microseconds> busy_since;
  for (auto deadline = p_clock->Now() + timeout; p_clock->Now() < deadline;) {
    TransferStatus transfer;
    if (HidSmbus_TransferStatusRequest(device_) != HID_SMBUS_SUCCESS ||
        HidSmbus_GetTransferStatusResponse(device_, transfer) != HID_SMBUS_SUCCESS) {
      break;
    }
    if (transfer.status0 == kTransferComplete || transfer.status0 == kTransferError)
      transfer_open_ = false;
    if (transfer.status0 == kTransferComplete) return Delivery::kTaken;
    if (transfer.status0 == kTransferError) {
      Log("Transfer failed, status 1 = ", transfer.status1);
      if (transfer.status1 == kAddressNotAcknowledged) delivery = Delivery::kRefused;
      break;
    }
    if (transfer.status0 != kTransferBusy) break;
    // A slow answer does not shorten the time that the transfer is given.
    if (!busy_since) deadline = *(busy_since = p_clock->Now()) + timeout;
    Pause(kBusyPollUs);
  }
  CancelTransfer();
  return delivery;
}

// The read with retry. Only a failed fetch is tried again, not a failed request; asking for the
// data byte again is harmless, since the sensor keeps it.
BridgeStatus TessalineCommanderI2C::ReadResponseWithTimeout(uint8_t command, uint8_t& value,
                                                            uint32_t& step) {
  for (int32_t attempt = 0; attempt < static_cast<int32_t>(timeout_setting_.read_attempts);
       ++attempt) {
    BridgeStatus status = AddressReadRequest(command);
    if (status != HID_SMBUS_SUCCESS) {
      step = ReadStep::kAddressRead;
      Log("Exit ReadByte due to AddressReadRequest fails,", GetStatusName(status));
      return status;
    }
    if (!is_auto_read_response_) status = ForceReadResponse();
    if (status != HID_SMBUS_SUCCESS) {
      step = ReadStep::kForceRead;
      Log("Exit ReadByte due to ForceReadRequest fails,", GetStatusName(status));
      return status;
    }
    Pause(timeout_setting_.fetch_delay_us);
    ReadResponse response;
    status = FetchAnswer(response);
    if (status == HID_SMBUS_SUCCESS && response.status0 == kTransferComplete &&
        response.count == 1) {
      value = response.bytes[0];
      return status;
    }
    if (status == HID_SMBUS_READ_TIMED_OUT) step = ReadStep::kTimedOut;
    Log("GetReadResponse ", status == HID_SMBUS_READ_TIMED_OUT ? "timeout" : "fail");
    CancelTransfer();
    Pause(kSettleUs);
  }
  step = ReadStep::kAttemptsExhausted;
  return HID_SMBUS_READ_ERROR;
}

}  // namespace Tessaline
