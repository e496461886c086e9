#include "Tessaline/HidSmbus.h"

#include <algorithm>

#include "Platform/Core/Clock.h"

namespace Tessaline {
namespace {

using namespace std::chrono_literals;
using Platform::HidReport;

enum ReportId : uint8_t {
  kReset = 0x01,
  kSmbusConfig = 0x06,
  kAddressRead = 0x11,
  kForceRead = 0x12,
  kReadResponse = 0x13,
  kWrite = 0x14,
  kStatusRequest = 0x15,
  kStatusResponse = 0x16,
  kCancelTransfer = 0x17,
  kLock = 0x20,
  kUsbConfig = 0x21,
  kManufacturingString = 0x22,
  kProductString = 0x23,
  kSerialString = 0x24,
};

// The only content of the reports that carry no data.
constexpr uint8_t kConfirm = 0x01;

constexpr std::size_t kSmbusConfigSize = 14;
constexpr std::size_t kUsbConfigSize = 9;
constexpr std::size_t kStatusResponseSize = 7;
constexpr std::size_t kLongestTarget = 16;

// A read response and a string both begin with the id and two more bytes.
constexpr std::size_t kHeaderSize = 3;
constexpr uint8_t kStringDescriptor = 0x03;
constexpr std::size_t kLongestString = 30;

// How long the reports must be quiet after an answer while answers are in doubt: a babbling bridge
// sends one in each USB frame of 1 ms.
constexpr std::chrono::milliseconds kQuietInDoubt{20};
// Answers stay in doubt for this many response time-outs.
constexpr int kDoubtLasts = 2;

// As many input reports as the kernel queues for a device.
constexpr int kInputQueueLength = 64;

constexpr uint8_t High(uint32_t word) { return static_cast<uint8_t>(word >> 8); }
constexpr uint8_t Low(uint32_t word) { return static_cast<uint8_t>(word); }
constexpr uint16_t Word(uint8_t high, uint8_t low) { return high << 8 | low; }

HidReport Joined(HidReport header, std::span<const uint8_t> data) {
  for (const uint8_t byte : data) header.push_back(byte);
  return header;
}

std::vector<Platform::HidDeviceInfo> ListBridges(uint16_t vid, uint16_t pid) {
  return Platform::HidSeam().Get()->List(vid, pid);
}

// The time left until `until`, cut short at the end of the running call, in whole milliseconds
// rounded up; never negative.
std::chrono::milliseconds LeftMs(const BridgeHandle& handle, std::chrono::microseconds until) {
  const auto left = std::min(until, handle->call_deadline) - Platform::GetClock()->Now();
  return std::chrono::ceil<std::chrono::milliseconds>(std::max(left, 0us));
}

// Whether the bridge may be spoken to: the pause asked for is over and the call has time left.
[[nodiscard]] bool WaitUntilQuiet(const BridgeHandle& handle) {
  const auto p_clock = Platform::GetClock();
  auto now = p_clock->Now();
  const auto until = std::min(handle->quiet_until, handle->call_deadline);
  if (until > now) {
    p_clock->Spin(until - now);
    now = p_clock->Now();
  }
  return now >= handle->quiet_until && now < handle->call_deadline;
}

BridgeStatus Send(const BridgeHandle& handle, const HidReport& report) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  if (!WaitUntilQuiet(handle)) return HID_SMBUS_WRITE_TIMED_OUT;
  return handle->p_device->Write(report) ? HID_SMBUS_SUCCESS : HID_SMBUS_WRITE_ERROR;
}

bool IsAnswer(const HidReport& report) {
  if (report.size() < kHeaderSize || report[1] > kTransferError) return false;
  if (report[0] == kStatusResponse) return report.size() >= kStatusResponseSize;
  return report[0] == kReadResponse &&
         report[2] <= std::min(kLongestTransfer, report.size() - kHeaderSize);
}

void Doubt(const BridgeHandle& handle) {
  handle->doubted_at = Platform::GetClock()->Now();
  ++handle->doubts;
}

// Pays the oldest question that the report can answer, and those before it lost theirs. Whether it
// paid the newest question.
bool Pay(const BridgeHandle& handle, const HidReport& report) {
  auto& owed = handle->owed;
  const auto p_question =
      IsAnswer(report) ? std::ranges::find(owed, report.front(), &OwedAnswer::id) : owed.end();
  if (p_question == owed.end() || p_question != owed.begin()) Doubt(handle);
  if (p_question == owed.end()) {
    if (report.front() == kStatusResponse) ++handle->unasked_statuses;
    return false;
  }
  const bool newest = p_question->number == handle->questions;
  owed.erase(owed.begin(), p_question + 1);
  return newest;
}

// Takes what has come. A failed read ends it: its report stays queued and pays later.
void TakeArrived(const BridgeHandle& handle) {
  for (int reports = 0; reports < kInputQueueLength; ++reports) {
    const auto report = handle->p_device->Read(0ms);
    if (!report || report->empty()) return;
    Pay(handle, *report);
  }
}

// Sends a question, which owes one answer of this id, unless it cannot be sent.
BridgeStatus Put(const BridgeHandle& handle, const HidReport& question, ReportId answer) {
  const BridgeStatus status = Send(handle, question);
  ++handle->questions;
  if (status == HID_SMBUS_SUCCESS) handle->owed.push_back({answer, handle->questions});
  return status;
}

// A transfer status and data sent by force leave the chip as it was; each answers a question of
// the other kind.
BridgeStatus AskTheOtherKind(const BridgeHandle& handle, ReportId id) {
  return id == kReadResponse ? Put(handle, {kStatusRequest, kConfirm}, kStatusResponse)
                             : Put(handle, {kForceRead, 0, 1}, kReadResponse);
}

// Waits until no question of this kind is owed, by questions of the other kind asked after the
// last of them. An answer pays the oldest question of its kind, so as many are asked as there are
// before, and one more whenever none comes for a while, twice as long each time. Gives up after a
// response time-out.
bool SettleAnswersOfKind(const BridgeHandle& handle, ReportId id) {
  const auto p_clock = Platform::GetClock();
  const auto until = p_clock->Now() + handle->response_timeout;
  std::chrono::microseconds patience = kQuietInDoubt;
  const ReportId other = id == kReadResponse ? kStatusResponse : kReadResponse;
  const auto& owed = handle->owed;
  while (true) {
    const auto last = std::ranges::find(owed.rbegin(), owed.rend(), id, &OwedAnswer::id);
    if (last == owed.rend()) return true;
    for (auto after = std::ranges::count(owed.rbegin(), last, other, &OwedAnswer::id),
              before = std::ranges::count(last, owed.rend(), other, &OwedAnswer::id);
         after <= before; ++after) {
      if (AskTheOtherKind(handle, id) != HID_SMBUS_SUCCESS) return false;
    }
    const auto report =
        handle->p_device->Read(LeftMs(handle, std::min(until, p_clock->Now() + patience)));
    if (!report) return false;
    if (!report->empty()) {
      Pay(handle, *report);
    } else if (LeftMs(handle, until).count() <= 0 ||
               AskTheOtherKind(handle, id) != HID_SMBUS_SUCCESS) {
      return false;
    } else {
      patience *= 2;
    }
  }
}

// Sends a question, which owes one answer of this id: even one that cannot be sent is the
// newest, so that no earlier answer is taken for its own.
BridgeStatus Ask(const BridgeHandle& handle, const HidReport& question, ReportId answer) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  if (WaitUntilQuiet(handle)) {
    TakeArrived(handle);
    if (!SettleAnswersOfKind(handle, answer)) {
      ++handle->questions;
      return HID_SMBUS_WRITE_TIMED_OUT;
    }
  }
  return Put(handle, question, answer);
}

// A report right behind an answer shows that the reports are not all answers, and then the
// answer may be one of the others. While answers are in doubt, as from a bridge that babbles, an
// answer counts only once the reports have been quiet for a while.
bool ReportFollows(const BridgeHandle& handle) {
  const auto p_clock = Platform::GetClock();
  const bool in_doubt =
      handle->doubted_at > p_clock->Now() - kDoubtLasts * handle->response_timeout;
  const auto report =
      handle->p_device->Read(in_doubt ? LeftMs(handle, p_clock->Now() + kQuietInDoubt) : 0ms);
  if (!report || report->empty()) return false;
  Doubt(handle);
  Pay(handle, *report);
  return true;
}

// Waits for the answer to the newest question, and gives it to `take`. Earlier answers that come
// meanwhile pay their own questions, and reports that answer nothing are passed over.
template <typename Take>
BridgeStatus AwaitAnswer(const BridgeHandle& handle, ReportId id, Take take) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  if (!WaitUntilQuiet(handle)) return HID_SMBUS_READ_TIMED_OUT;
  const auto deadline = Platform::GetClock()->Now() + handle->response_timeout;
  const auto owes_newest = [&] {
    return !handle->owed.empty() && handle->owed.back().number == handle->questions &&
           handle->owed.back().id == id;
  };
  while (owes_newest()) {
    const auto left = LeftMs(handle, deadline);
    if (left.count() <= 0) break;
    const auto report = handle->p_device->Read(left);
    if (!report) return HID_SMBUS_READ_ERROR;
    if (report->empty() || !Pay(handle, *report)) continue;
    if (ReportFollows(handle)) return HID_SMBUS_READ_ERROR;
    take(*report);
    return HID_SMBUS_SUCCESS;
  }
  // The answer may still come, and pays its own question then.
  if (owes_newest()) Doubt(handle);
  return HID_SMBUS_READ_TIMED_OUT;
}

BridgeStatus SetFeature(const BridgeHandle& handle, const HidReport& report) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  if (!WaitUntilQuiet(handle)) return HID_SMBUS_DEVICE_IO_FAILED;
  return handle->p_device->SetFeature(report) ? HID_SMBUS_SUCCESS : HID_SMBUS_DEVICE_IO_FAILED;
}

// Gets a feature report of at least `least_size` bytes, and gives it to `take`.
template <typename Take>
BridgeStatus GetFeature(const BridgeHandle& handle, ReportId id, std::size_t least_size,
                        Take take) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  if (!WaitUntilQuiet(handle)) return HID_SMBUS_DEVICE_IO_FAILED;
  const HidReport report = handle->p_device->GetFeature(id).value_or(HidReport());
  if (report.size() < least_size || report[0] != id) return HID_SMBUS_DEVICE_IO_FAILED;
  take(report);
  return HID_SMBUS_SUCCESS;
}

BridgeStatus GetText(const BridgeHandle& handle, ReportId id, std::span<char> buffer,
                     std::size_t& length) {
  return GetFeature(handle, id, kHeaderSize, [&](const HidReport& report) {
    const std::size_t claimed = std::max(report[1] - 2, 0) / 2;
    length = std::min({claimed, (report.size() - kHeaderSize) / 2, buffer.size()});
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t at = kHeaderSize + 2 * i;
      buffer[i] = report[at + 1] == 0 ? static_cast<char>(report[at]) : '?';
    }
  });
}

BridgeStatus SetText(const BridgeHandle& handle, ReportId id, std::string_view text) {
  if (text.size() > kLongestString) return HID_SMBUS_INVALID_PARAMETER;
  HidReport report = {id, Low(2 + 2 * text.size()), kStringDescriptor};
  report.resize(kHeaderSize + 2 * kLongestString);  // a feature report has a fixed size
  for (std::size_t i = 0; i < text.size(); ++i) report[kHeaderSize + 2 * i] = text[i];
  return SetFeature(handle, report);
}

}  // namespace

std::wstring_view GetStatusName(BridgeStatus status) {
  static constexpr std::pair<BridgeStatus, std::wstring_view> kNames[] = {
      {HID_SMBUS_SUCCESS, L"HID_SMBUS_SUCCESS"},
      {HID_SMBUS_DEVICE_NOT_FOUND, L"HID_SMBUS_DEVICE_NOT_FOUND"},
      {HID_SMBUS_INVALID_HANDLE, L"HID_SMBUS_INVALID_HANDLE"},
      {HID_SMBUS_INVALID_DEVICE_OBJECT, L"HID_SMBUS_INVALID_DEVICE_OBJECT"},
      {HID_SMBUS_INVALID_PARAMETER, L"HID_SMBUS_INVALID_PARAMETER"},
      {HID_SMBUS_INVALID_REQUEST_LENGTH, L"HID_SMBUS_INVALID_REQUEST_LENGTH"},
      {HID_SMBUS_DEVICE_ALREADY_OPENED, L"HID_SMBUS_DEVICE_ALREADY_OPENED"},
      {HID_SMBUS_READ_ERROR, L"HID_SMBUS_READ_ERROR"},
      {HID_SMBUS_WRITE_ERROR, L"HID_SMBUS_WRITE_ERROR"},
      {HID_SMBUS_READ_TIMED_OUT, L"HID_SMBUS_READ_TIMED_OUT"},
      {HID_SMBUS_WRITE_TIMED_OUT, L"HID_SMBUS_WRITE_TIMED_OUT"},
      {HID_SMBUS_DEVICE_IO_FAILED, L"HID_SMBUS_DEVICE_IO_FAILED"},
      {HID_SMBUS_DEVICE_ACCESS_ERROR, L"HID_SMBUS_DEVICE_ACCESS_ERROR"},
      {HID_SMBUS_DEVICE_NOT_SUPPORTED, L"HID_SMBUS_DEVICE_NOT_SUPPORTED"},
      {HID_SMBUS_UNKNOWN_ERROR, L"HID_SMBUS_UNKNOWN_ERROR"},
  };
  for (const auto& [code, name] : kNames) {
    if (code == Low(status)) return name;
  }
  return L"Not in map";
}

bool SendsReadDataByItself(const BridgeHandle& handle) {
  return handle && handle->auto_send_read.value_or(false);
}

void PauseBridge(const BridgeHandle& handle, std::chrono::microseconds duration) {
  if (duration.count() <= 0) return;
  const auto p_clock = Platform::GetClock();
  if (!handle) {
    p_clock->Spin(duration);
    return;
  }
  handle->quiet_until = std::max(handle->quiet_until, p_clock->Now()) + duration;
}

BridgeStatus HidSmbus_GetNumDevices(uint32_t& count, uint16_t vid, uint16_t pid) {
  count = ListBridges(vid, pid).size();
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_GetString(uint32_t index, uint16_t vid, uint16_t pid, std::string& serial) {
  const auto bridges = ListBridges(vid, pid);
  if (index >= bridges.size()) return HID_SMBUS_DEVICE_NOT_FOUND;
  serial = bridges[index].serial;
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_Open(BridgeHandle& handle, uint32_t index, uint16_t vid, uint16_t pid) {
  const auto bridges = ListBridges(vid, pid);
  if (index >= bridges.size()) return HID_SMBUS_DEVICE_NOT_FOUND;
  auto p_device = Platform::HidSeam().Get()->Open(bridges[index].path);
  if (!p_device) return HID_SMBUS_DEVICE_ACCESS_ERROR;
  handle = std::make_unique<OpenBridge>();
  handle->p_device = std::move(p_device);
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_Close(BridgeHandle& handle) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  handle.reset();
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_Reset(const BridgeHandle& handle) {
  const BridgeStatus status = SetFeature(handle, {kReset, kConfirm});
  // The chip starts again with its power-on configuration, or may have.
  if (handle)
    handle->auto_send_read = status == HID_SMBUS_SUCCESS ? std::optional(false) : std::nullopt;
  return status;
}

BridgeStatus HidSmbus_IsOpened(const BridgeHandle& handle, bool& opened) {
  opened = handle != nullptr;
  return opened ? HID_SMBUS_SUCCESS : HID_SMBUS_INVALID_DEVICE_OBJECT;
}

BridgeStatus HidSmbus_GetTimeouts(const BridgeHandle& handle, uint32_t& response_timeout_ms) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  response_timeout_ms = handle->response_timeout.count();
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_SetTimeouts(const BridgeHandle& handle, uint32_t response_timeout_ms) {
  if (!handle) return HID_SMBUS_INVALID_DEVICE_OBJECT;
  handle->response_timeout = std::chrono::milliseconds(response_timeout_ms);
  return HID_SMBUS_SUCCESS;
}

BridgeStatus HidSmbus_AddressReadRequest(const BridgeHandle& handle, uint8_t slave, uint16_t count,
                                         std::span<const uint8_t> target) {
  if (count == 0 || target.empty() || target.size() > kLongestTarget)
    return HID_SMBUS_INVALID_REQUEST_LENGTH;
  const HidReport request =
      Joined({kAddressRead, slave, High(count), Low(count), Low(target.size())}, target);
  if (handle && !handle->auto_send_read) {
    SmbusConfig config;
    if (const BridgeStatus status = HidSmbus_GetSmbusConfig(handle, config);
        status != HID_SMBUS_SUCCESS)
      return status;
  }
  return SendsReadDataByItself(handle) ? Ask(handle, request, kReadResponse)
                                       : Send(handle, request);
}

BridgeStatus HidSmbus_ForceReadResponse(const BridgeHandle& handle, uint16_t count) {
  return Ask(handle, {kForceRead, High(count), Low(count)}, kReadResponse);
}

BridgeStatus HidSmbus_GetReadResponse(const BridgeHandle& handle, uint8_t& status0,
                                      std::span<uint8_t, kLongestTransfer> buffer, uint8_t& count) {
  return AwaitAnswer(handle, kReadResponse, [&](const HidReport& report) {
    status0 = report[1];
    count = report[2];
    std::copy_n(report.begin() + kHeaderSize, count, buffer.begin());
  });
}

BridgeStatus HidSmbus_WriteRequest(const BridgeHandle& handle, uint8_t slave,
                                   std::span<const uint8_t> data) {
  if (data.empty() || data.size() > kLongestTransfer) return HID_SMBUS_INVALID_REQUEST_LENGTH;
  return Send(handle, Joined({kWrite, slave, Low(data.size())}, data));
}

BridgeStatus HidSmbus_TransferStatusRequest(const BridgeHandle& handle) {
  return Ask(handle, {kStatusRequest, kConfirm}, kStatusResponse);
}

BridgeStatus HidSmbus_GetTransferStatusResponse(const BridgeHandle& handle,
                                                TransferStatus& status) {
  return AwaitAnswer(handle, kStatusResponse, [&](const HidReport& report) {
    status = {report[1], report[2], Word(report[3], report[4]), Word(report[5], report[6])};
  });
}

BridgeStatus HidSmbus_CancelTransfer(const BridgeHandle& handle) {
  return Send(handle, {kCancelTransfer, kConfirm});
}

BridgeStatus HidSmbus_GetSmbusConfig(const BridgeHandle& handle, SmbusConfig& config) {
  return GetFeature(handle, kSmbusConfig, kSmbusConfigSize, [&](const HidReport& report) {
    config = {.bit_rate = uint32_t{Word(report[1], report[2])} << 16 | Word(report[3], report[4]),
              .address = report[5],
              .auto_read_respond = report[6] != 0,
              .write_timeout_ms = Word(report[7], report[8]),
              .read_timeout_ms = Word(report[9], report[10]),
              .scl_low_timeout = report[11] != 0,
              .retries = Word(report[12], report[13])};
    handle->auto_send_read = config.auto_read_respond;
  });
}

BridgeStatus HidSmbus_SetSmbusConfig(const BridgeHandle& handle, const SmbusConfig& config) {
  const BridgeStatus status =
      SetFeature(handle, {kSmbusConfig, High(config.bit_rate >> 16), Low(config.bit_rate >> 16),
                          High(config.bit_rate), Low(config.bit_rate), config.address,
                          config.auto_read_respond, High(config.write_timeout_ms),
                          Low(config.write_timeout_ms), High(config.read_timeout_ms),
                          Low(config.read_timeout_ms), config.scl_low_timeout, High(config.retries),
                          Low(config.retries)});
  // A set that failed may still have been taken.
  if (handle) {
    handle->auto_send_read =
        status == HID_SMBUS_SUCCESS ? std::optional(config.auto_read_respond) : std::nullopt;
  }
  return status;
}

BridgeStatus HidSmbus_GetUsbConfig(const BridgeHandle& handle, UsbConfig& config) {
  return GetFeature(handle, kUsbConfig, kUsbConfigSize, [&](const HidReport& report) {
    config = {.vid = Word(report[2], report[1]),
              .pid = Word(report[4], report[3]),
              .power = report[5],
              .power_mode = report[6],
              .release_version = Word(report[7], report[8])};
  });
}

BridgeStatus HidSmbus_SetUsbConfig(const BridgeHandle& handle, const UsbConfig& config,
                                   uint8_t mask) {
  return SetFeature(handle, {kUsbConfig, Low(config.vid), High(config.vid), Low(config.pid),
                             High(config.pid), config.power, config.power_mode,
                             High(config.release_version), Low(config.release_version), mask});
}

BridgeStatus HidSmbus_GetLock(const BridgeHandle& handle, uint8_t& lock) {
  return GetFeature(handle, kLock, 2, [&](const HidReport& report) { lock = report[1]; });
}

BridgeStatus HidSmbus_GetManufacturingString(const BridgeHandle& handle, std::span<char> buffer,
                                             std::size_t& length) {
  return GetText(handle, kManufacturingString, buffer, length);
}

BridgeStatus HidSmbus_SetManufacturingString(const BridgeHandle& handle, std::string_view text) {
  return SetText(handle, kManufacturingString, text);
}

BridgeStatus HidSmbus_GetProductString(const BridgeHandle& handle, std::span<char> buffer,
                                       std::size_t& length) {
  return GetText(handle, kProductString, buffer, length);
}

BridgeStatus HidSmbus_SetProductString(const BridgeHandle& handle, std::string_view text) {
  return SetText(handle, kProductString, text);
}

BridgeStatus HidSmbus_GetSerialString(const BridgeHandle& handle, std::span<char> buffer,
                                      std::size_t& length) {
  return GetText(handle, kSerialString, buffer, length);
}

BridgeStatus HidSmbus_SetSerialString(const BridgeHandle& handle, std::string_view text) {
  return SetText(handle, kSerialString, text);
}

}  // namespace Tessaline
