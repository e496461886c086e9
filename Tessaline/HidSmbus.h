// The calls of the CP2112 HID-to-SMBus bridge, spoken as USB reports over the HID seam.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Core/Hid.h"

namespace Tessaline {

enum BridgeStatus : int32_t {
  HID_SMBUS_SUCCESS = 0x00,
  HID_SMBUS_DEVICE_NOT_FOUND = 0x01,
  HID_SMBUS_INVALID_HANDLE = 0x02,
  HID_SMBUS_INVALID_DEVICE_OBJECT = 0x03,
  HID_SMBUS_INVALID_PARAMETER = 0x04,
  HID_SMBUS_INVALID_REQUEST_LENGTH = 0x05,
  HID_SMBUS_DEVICE_ALREADY_OPENED = 0x06,
  HID_SMBUS_READ_ERROR = 0x10,
  HID_SMBUS_WRITE_ERROR = 0x11,
  HID_SMBUS_READ_TIMED_OUT = 0x12,
  HID_SMBUS_WRITE_TIMED_OUT = 0x13,
  HID_SMBUS_DEVICE_IO_FAILED = 0x14,
  HID_SMBUS_DEVICE_ACCESS_ERROR = 0x15,
  HID_SMBUS_DEVICE_NOT_SUPPORTED = 0x16,
  HID_SMBUS_UNKNOWN_ERROR = 0xFF,
};

std::wstring_view GetStatusName(BridgeStatus status);

// Transfer status 0 is idle, busy, complete or error.
constexpr uint8_t kTransferIdle = 0;
constexpr uint8_t kTransferBusy = 1;
constexpr uint8_t kTransferComplete = 2;
constexpr uint8_t kTransferError = 3;
// Status 1 of a transfer that failed because no slave answered to its address: nothing arrived.
constexpr uint8_t kAddressNotAcknowledged = 0;

// The most data that one report carries.
constexpr std::size_t kLongestTransfer = 61;

// A question to the bridge whose answer has not come yet.
struct OwedAnswer {
  uint8_t id;  // of the report that answers it
  uint64_t number;
};

// Answers come in the order of their questions but do not name them, and one may be lost, come
// late, or be sent when nobody asked. So an answer pays the oldest question of its kind, and the
// questions before that one lost theirs. No question is asked while one of its kind is still owed:
// a question of the other kind is asked first, and its answer shows that the earlier ones have
// come or never will. So no answer pays the wrong question however late it comes. Only one that
// nobody asked for can still be taken for the answer asked for, when it comes first or in place
// of a lost one: `doubted_at` tells of the first once the true answer shows, no host of the second.
struct OpenBridge {
  std::unique_ptr<Platform::HidDevice> p_device;
  std::chrono::milliseconds response_timeout{1000};
  // As the chip is configured: read data comes without a forced read. Nothing while it is not
  // known, as after a failed get or set of the configuration; the next read learns it.
  std::optional<bool> auto_send_read;
  std::deque<OwedAnswer> owed;
  uint64_t questions = 0;  // asked so far; the last one is the newest question
  // When a report last answered no question, or an answer went missing or came with a report right
  // behind it, on the clock seam: an answer taken since may be one that nobody asked for. For a
  // while after it, an answer counts only once the reports have been quiet.
  std::chrono::microseconds doubted_at = std::chrono::microseconds::min();
  uint64_t doubts = 0;  // how often that has happened
  // How many transfer statuses came that answered no question: one may have been the true status
  // of a frame that another, nobody's, answer confirmed.
  uint64_t unasked_statuses = 0;
  std::chrono::microseconds quiet_until{0};  // on the clock seam
  // Every wait for the bridge ends by this time on the clock seam: the end of the call that is
  // running, far in the future while none runs.
  std::chrono::microseconds call_deadline = std::chrono::microseconds::max();
};

// Null while closed; every call then gives HID_SMBUS_INVALID_DEVICE_OBJECT.
using BridgeHandle = std::unique_ptr<OpenBridge>;

struct TransferStatus {
  uint8_t status0 = 0;
  uint8_t status1 = 0;
  uint16_t retries = 0;
  uint16_t bytes_read = 0;
};

struct SmbusConfig {
  uint32_t bit_rate = 0;
  uint8_t address = 0;
  bool auto_read_respond = false;
  uint16_t write_timeout_ms = 0;
  uint16_t read_timeout_ms = 0;
  bool scl_low_timeout = false;
  uint16_t retries = 0;
};

struct UsbConfig {
  uint16_t vid = 0;
  uint16_t pid = 0;
  uint8_t power = 0;  // in units of 2 mA
  uint8_t power_mode = 0;
  uint16_t release_version = 0;  // major × 256 + minor
};

// Asks the bridge to be left alone this much longer: the next call that talks to it waits first.
// Pauses with nothing between them thus end in one wait, and a caller's own work counts towards
// them. Without an open bridge it waits at once.
void PauseBridge(const BridgeHandle& handle, std::chrono::microseconds duration);
// Whether the chip sends read data without a forced read, as far as it is known.
bool SendsReadDataByItself(const BridgeHandle& handle);

BridgeStatus HidSmbus_GetNumDevices(uint32_t& count, uint16_t vid, uint16_t pid);
// The serial string of a bridge that need not be open.
BridgeStatus HidSmbus_GetString(uint32_t index, uint16_t vid, uint16_t pid, std::string& serial);
BridgeStatus HidSmbus_Open(BridgeHandle& handle, uint32_t index, uint16_t vid, uint16_t pid);
BridgeStatus HidSmbus_Close(BridgeHandle& handle);
// The bridge comes back as a new USB device and has to be opened again.
BridgeStatus HidSmbus_Reset(const BridgeHandle& handle);
BridgeStatus HidSmbus_IsOpened(const BridgeHandle& handle, bool& opened);
BridgeStatus HidSmbus_GetTimeouts(const BridgeHandle& handle, uint32_t& response_timeout_ms);
BridgeStatus HidSmbus_SetTimeouts(const BridgeHandle& handle, uint32_t response_timeout_ms);

BridgeStatus HidSmbus_AddressReadRequest(const BridgeHandle& handle, uint8_t slave, uint16_t count,
                                         std::span<const uint8_t> target);
BridgeStatus HidSmbus_ForceReadResponse(const BridgeHandle& handle, uint16_t count);
BridgeStatus HidSmbus_GetReadResponse(const BridgeHandle& handle, uint8_t& status0,
                                      std::span<uint8_t, kLongestTransfer> buffer, uint8_t& count);
BridgeStatus HidSmbus_WriteRequest(const BridgeHandle& handle, uint8_t slave,
                                   std::span<const uint8_t> data);
BridgeStatus HidSmbus_TransferStatusRequest(const BridgeHandle& handle);
BridgeStatus HidSmbus_GetTransferStatusResponse(const BridgeHandle& handle, TransferStatus& status);
BridgeStatus HidSmbus_CancelTransfer(const BridgeHandle& handle);

BridgeStatus HidSmbus_GetSmbusConfig(const BridgeHandle& handle, SmbusConfig& config);
BridgeStatus HidSmbus_SetSmbusConfig(const BridgeHandle& handle, const SmbusConfig& config);
BridgeStatus HidSmbus_GetUsbConfig(const BridgeHandle& handle, UsbConfig& config);
// Programs only the fields in `mask`: from bit 0, vid, pid, power, power mode and release version.
BridgeStatus HidSmbus_SetUsbConfig(const BridgeHandle& handle, const UsbConfig& config,
                                   uint8_t mask);
BridgeStatus HidSmbus_GetLock(const BridgeHandle& handle, uint8_t& lock);

// `length` receives the number of characters stored, at most the size of `buffer`.
BridgeStatus HidSmbus_GetManufacturingString(const BridgeHandle& handle, std::span<char> buffer,
                                             std::size_t& length);
BridgeStatus HidSmbus_GetProductString(const BridgeHandle& handle, std::span<char> buffer,
                                       std::size_t& length);
BridgeStatus HidSmbus_GetSerialString(const BridgeHandle& handle, std::span<char> buffer,
                                      std::size_t& length);
BridgeStatus HidSmbus_SetManufacturingString(const BridgeHandle& handle, std::string_view text);
BridgeStatus HidSmbus_SetProductString(const BridgeHandle& handle, std::string_view text);
BridgeStatus HidSmbus_SetSerialString(const BridgeHandle& handle, std::string_view text);

}  // namespace Tessaline
