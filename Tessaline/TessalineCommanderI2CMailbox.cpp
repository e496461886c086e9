// The sensor's mailbox: every access is a sequence of one-byte frames, status polls and fetches.
#include "Platform/Core/Clock.h"
#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

constexpr std::array<uint8_t, 2> FrameOf(uint8_t byte) { return {Mailbox::kFrameCommand, byte}; }

constexpr bool IsWritePointer(uint8_t byte) { return (byte & Mailbox::kWriteFlag) != 0; }

void LogFrame(uint8_t byte) { Log("Write request:", ToHexString(FrameOf(byte))); }

// An operation without a name fails without a line.
bool Sent(BridgeStatus status, std::string_view operation) {
  if (status != HID_SMBUS_SUCCESS && !operation.empty()) {
    Log("Exit ", operation, " due to WriteRequest fails,", GetStatusName(status));
  }
  return status == HID_SMBUS_SUCCESS;
}

bool FailAt(StepStatus& status, uint32_t step) {
  status.step = step;
  return false;
}

}  // namespace

bool TessalineCommanderI2C::ObtainStatus(uint8_t& status, TransactionStatus& record) {
  Log("ObtainStatus");
  AddressReadRequest(Mailbox::kStatusCommand);
  ForceReadResponse();
  ReadResponse response;
  if (GetReadResponse(response) != HID_SMBUS_SUCCESS || response.count != 1) {
    return record.Fail(Stage::kStatusRead);
  }
  status = response.bytes[0];
  return true;
}

bool TessalineCommanderI2C::ReadFromAddress(uint8_t address, uint8_t& value) {
  StepStatus status;
  return IsOpen() && !IsWritePointer(address) && ReadByte(address, value, status);
}

bool TessalineCommanderI2C::WaitForReady(Readiness rw, uint32_t& wait_step) {
  Log("Enter WaitForReady, Wait for receive ", ToHexString(rw));
  const bool ready = PollStatus(rw, wait_step);
  Log("Exit WaitForReady, rw = ", ToHexString(rw));
  return ready;
}

bool TessalineCommanderI2C::PollStatus(Readiness rw, uint32_t& wait_step) {
  const auto p_clock = Platform::GetClock();
  const auto deadline = p_clock->Now() + std::chrono::microseconds(timeout_setting_.timeout_us);
  do {
    if (const BridgeStatus status = AddressReadRequest(Mailbox::kStatusCommand)) {
      wait_step = WaitStep::kAddressRead;
      Log("Exit WaitForReady due to AddressReadRequest fails,", GetStatusName(status));
      return false;
    }
    Log("[WaitForReady] Start ForceReadResponse");
    if (const BridgeStatus status = ForceReadResponse()) {
      wait_step = WaitStep::kForceRead;
      Log("Exit WaitForReady due to ForceReadResponse falis,", GetStatusName(status));
      return false;
    }
    Log("[WaitForReady] [while] Start GetReadResponse");
    ReadResponse response;
    GetReadResponse(response);
    const uint8_t byte = response.bytes[0];
    Log("[WaitForReady] [while] GetReadResponse returns ", ToHexString(byte));
    if (response.count == 1 && (rw == WAIT_FOR_READ ? (byte & Mailbox::kDataWaiting) != 0
                                                    : (byte & Mailbox::kFramePending) == 0)) {
      Log("[WaitForReady] [while] Exit while");
      return true;
    }
    BusyWaitMicroseconds(timeout_setting_.poll_interval_us);
    Log("[WaitForReady] [while] End GetReadResponse");
  } while (p_clock->Now() < deadline);
  wait_step = WaitStep::kTimedOut;
  return false;
}

bool TessalineCommanderI2C::WaitUntilWritable() {
  uint32_t wait_step = 0;
  return WaitForReady(WAIT_FOR_WRITE, wait_step);
}

// The optional wait before a transaction's first frame.
bool TessalineCommanderI2C::CheckReadyFirst(uint32_t& wait_step) {
  if (!timeout_setting_.check_ready_first) return true;
  const bool ready = WaitForReady(WAIT_FOR_WRITE, wait_step);
  if (!ready) Log("WaitForReady(WAIT_FOR_WRITE) fail");
  BusyWaitMicroseconds(timeout_setting_.ready_delay_us);
  return ready;
}

bool TessalineCommanderI2C::ReadByte(uint8_t address, uint8_t& value, StepStatus& status) {
  Log("Enter ReadByte");
  Log("Start wait for write");
  if (!CheckReadyFirst(status.wait_step)) return FailAt(status, ReadStep::kWaitWritable);
  LogFrame(address);
  if (!FinishInterruptedWrite() ||
      !Sent(WriteRequest2(FrameOf(address), status.step), "ReadByte")) {
    return FailAt(status, ReadStep::kPointerWrite);
  }
  Log("Start wait for read");
  if (!WaitForReady(WAIT_FOR_READ, status.wait_step)) {
    Log("WaitForReady(WAIT_FOR_READ) fail");
    return FailAt(status, ReadStep::kWaitReadable);
  }
  BusyWaitMicroseconds(timeout_setting_.ready_delay_us);
  Log("Start AddressReadRequest");
  const BridgeStatus result = ReadResponseWithTimeout(Mailbox::kDataCommand, value, status.step);
  Log("Exit ReadByte");
  return result == HID_SMBUS_SUCCESS;
}

bool TessalineCommanderI2C::WriteByte(uint8_t address, uint8_t value, StepStatus& status,
                                      ValueKind kind) {
  Log("Enter WriteByte");
  if (!CheckReadyFirst(status.wait_step)) status.step = WriteStep::kWaitWritable;
  LogFrame(address | Mailbox::kWriteFlag);
  const bool staged = kind == ValueKind::kStaged;
  // What a data register holds does not matter once its coefficient is not going to be stored, and
  // a reset that was reported as failed must not happen later.
  uint8_t fallback = staged ? 0 : value;
  if (address == Register::kConfiguration) fallback &= ~kResetBits;
  if (!Sent(BeginWrite(address, fallback, status.step), "WriteByte")) {
    return FailAt(status, WriteStep::kPointerWrite);
  }
  if (!WaitForReady(WAIT_FOR_WRITE, status.wait_step))
    return FailAt(status, WriteStep::kWaitForValue);
  const Frame frame = FrameOf(value);
  if (!Sent(staged ? WriteRequest2(frame, status.step) : WriteRequest(frame), "WriteByte")) {
    return FailAt(status, WriteStep::kValueWrite);
  }
  owed_value_.reset();
  LogFrame(value);
  Log("Exit WriteByte");
  return true;
}

bool TessalineCommanderI2C::ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value) {
  Log("Enter ReadCoefDataByte");
  StepStatus status;
  CheckReadyFirst(status.wait_step);
  LogFrame(Register::kCoefficientReadPort | Mailbox::kWriteFlag);
  if (!WritePort(Register::kCoefficientReadPort, index, "ReadCoefDataByte")) return false;
  const bool read = ReadByte(address, value, status);
  Log("Read byte:", ToHexString(value));
  Log("Exit ReadCoefDataByte");
  return read;
}

bool TessalineCommanderI2C::WriteCoefDataByte(uint8_t index, uint8_t value) {
  Log("Enter WriteCoefDataByte");
  StepStatus status;
  if (!WriteByte(Register::kCoefficientData, value, status, ValueKind::kStaged)) return false;
  LogFrame(Register::kCoefficientWritePort);
  CheckReadyFirst(status.wait_step);
  if (!WritePort(Register::kCoefficientWritePort, index, "WriteCoefDataByte")) return false;
  Log("Exit WriteCoefDataByte");
  return true;
}

bool TessalineCommanderI2C::WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes) {
  Log("Enter WriteCoefData4Byte");
  uint8_t address = Register::kCoefficientData;
  for (const uint8_t byte : bytes) {
    StepStatus status;
    if (!WriteByte(address++, byte, status, ValueKind::kStaged)) return false;
  }
  LogFrame(Register::kCoefficientWritePort);
  if (!WritePort(Register::kCoefficientWritePort, index, {})) return false;
  Log("Exit WriteCoefData4Byte");
  return true;
}

// Hands a coefficient's number to a port; both frames are confirmed and waited for.
bool TessalineCommanderI2C::WritePort(uint8_t port, uint8_t index, std::string_view operation) {
  uint32_t step = 0;
  if (!Sent(BeginWrite(port, index, step), operation) || !WaitUntilWritable()) return false;
  if (port == Register::kCoefficientWritePort) LogFrame(index);
  if (!Sent(WriteRequest2(FrameOf(index), step), operation)) return false;
  owed_value_.reset();
  return WaitUntilWritable();
}

// Sends a write pointer. From then on the sensor is owed a value, and gets `fallback_value` later
// if the caller cannot deliver.
BridgeStatus TessalineCommanderI2C::BeginWrite(uint8_t address, uint8_t fallback_value,
                                               uint32_t& step) {
  if (!FinishInterruptedWrite()) return HID_SMBUS_WRITE_ERROR;
  const BridgeStatus status = WriteRequest2(FrameOf(address | Mailbox::kWriteFlag), step);
  // Should the pointer not have arrived after all, a value below 0x80 is a harmless read request.
  if (status == HID_SMBUS_SUCCESS ||
      (status == kOutcomeUnknown && !IsWritePointer(fallback_value))) {
    owed_value_ = fallback_value;
  }
  return status;
}

// After a write that broke off half-way the sensor would take the first frame of the next
// transaction as the missing value: as a coefficient's number, or as a configuration with the
// factory-reset bit set.
bool TessalineCommanderI2C::FinishInterruptedWrite() {
  if (!owed_value_) return true;
  const uint8_t value = *owed_value_;
  if (!WaitUntilWritable()) return false;
  uint32_t step = 0;
  const BridgeStatus status = WriteRequest2(FrameOf(value), step);
  if (status == HID_SMBUS_SUCCESS || (status == kOutcomeUnknown && IsWritePointer(value)))
    owed_value_.reset();
  if (!Sent(status, "FinishInterruptedWrite") || !WaitUntilWritable()) return false;
  ProbeDataByte();
  return true;
}

}  // namespace Tessaline
