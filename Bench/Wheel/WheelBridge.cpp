#include "Bench/Wheel/WheelBridge.h"

#include <algorithm>
#include <string_view>

#include "Platform/Core/Clock.h"

namespace Bench {
namespace {

using Platform::HidReport;

// The chip's side of the protocol is written down apart from the host's, so that a slip in either
// shows.
enum ReportId : uint8_t {
  kResetDevice = 0x01,
  kBusConfig = 0x06,
  kWriteThenRead = 0x11,
  kForceSend = 0x12,
  kData = 0x13,
  kWriteData = 0x14,
  kAskStatus = 0x15,
  kStatus = 0x16,
  kCancel = 0x17,
  kLockByte = 0x20,
  kUsbIds = 0x21,
  kManufacturerText = 0x22,
  kProductText = 0x23,
  kSerialText = 0x24,
};

constexpr uint8_t kBusy = 1;
constexpr uint8_t kComplete = 2;
constexpr uint8_t kError = 3;
// Status 1 while busy, and once a transfer has ended.
constexpr uint8_t kReading = 2;
constexpr uint8_t kWriting = 3;
constexpr uint8_t kNotAcknowledged = 0;
constexpr uint8_t kBusTimedOut = 1;
constexpr uint8_t kReadIncomplete = 3;
constexpr uint8_t kWriteIncomplete = 4;
constexpr uint8_t kSucceeded = 5;

constexpr uint8_t kSensorAddress = 0x92;
constexpr std::size_t kAutoSendOffset = 6;
constexpr std::size_t kLongestReport = 64;
constexpr std::size_t kLongestText = 30;
constexpr std::chrono::milliseconds kUsbFrame{1};
constexpr std::size_t kClockOffset = 1;
constexpr uint32_t kSlowestClock = 10'000;

// Each byte on the SMBus is eight bits and an acknowledgement; start, repeated start and stop are
// one bit time each.
constexpr int kBitsPerByte = 9;
constexpr int kWriteFraming = 2;
constexpr int kWriteThenReadFraming = 3;

// 100 kHz, own address 0x02, no automatic sending, no time-outs, no retry limit.
const HidReport kPowerOnBusConfig = {kBusConfig, 0x00, 0x01, 0x86, 0xA0, 0x02, 0,
                                     0,          0,    0,    0,    0,    0,    0};

HidReport TextReport(uint8_t id, std::string_view text) {
  text = text.substr(0, kLongestText);
  HidReport report = {id, static_cast<uint8_t>(2 + 2 * text.size()), 0x03};
  for (const char character : text) {
    report.push_back(character);
    report.push_back(0);
  }
  return report;
}

HidReport UsbIdsReport(uint16_t vendor_id, uint16_t product_id) {
  constexpr uint8_t k100Milliamperes = 50;
  return {kUsbIds,
          static_cast<uint8_t>(vendor_id),
          static_cast<uint8_t>(vendor_id >> 8),
          static_cast<uint8_t>(product_id),
          static_cast<uint8_t>(product_id >> 8),
          k100Milliamperes,
          0,
          1,
          0,
          0};
}

}  // namespace

class WheelBridge::Connection final : public Platform::HidDevice {
 public:
  Connection(std::shared_ptr<WheelBridge> p_bridge, int enumeration)
      : p_bridge_(std::move(p_bridge)), enumeration_(enumeration) {}

  ~Connection() override {
    const Lock lock(p_bridge_->mutex_);
    if (IsAlive()) --p_bridge_->connections_;
  }

  bool Write(const HidReport& report) override {
    Lock lock(p_bridge_->mutex_);
    if (!IsAlive() || !p_bridge_->Accepts(report)) return false;
    p_bridge_->HandleOutput(report, lock);
    return true;
  }

  std::optional<HidReport> Read(std::chrono::milliseconds timeout) override {
    Lock lock(p_bridge_->mutex_);
    if (!IsAlive()) return std::nullopt;
    return p_bridge_->NextInput(timeout, lock);
  }

  bool SetFeature(const HidReport& report) override {
    const Lock lock(p_bridge_->mutex_);
    return IsAlive() && p_bridge_->Accepts(report) && p_bridge_->HandleFeature(report);
  }

  std::optional<HidReport> GetFeature(uint8_t id) override {
    const Lock lock(p_bridge_->mutex_);
    if (!IsAlive() || p_bridge_->Fails(id) || !p_bridge_->features_.contains(id))
      return std::nullopt;
    return p_bridge_->features_[id];
  }

 private:
  bool IsAlive() const { return enumeration_ == p_bridge_->enumeration_; }

  const std::shared_ptr<WheelBridge> p_bridge_;
  const int enumeration_;
};

WheelBridge::WheelBridge(const WheelSettings& settings) : sensor_(settings) {
  for (const HidReport& report : {kPowerOnBusConfig, HidReport{kLockByte, 0xFF},
                                  UsbIdsReport(settings.vendor_id, settings.product_id),
                                  TextReport(kManufacturerText, "Pellucor bench"),
                                  TextReport(kProductText, "Simulated wheel sensor"),
                                  TextReport(kSerialText, settings.serial)}) {
    features_[report[0]] = report;
  }
}

void WheelBridge::Plug() {
  const Lock lock(mutex_);
  if (!std::exchange(plugged_, true)) sensor_.PowerOn();
}

void WheelBridge::Unplug() {
  const Lock lock(mutex_);
  plugged_ = false;
  Reset();
}

bool WheelBridge::IsPlugged() const {
  const Lock lock(mutex_);
  return plugged_;
}

bool WheelBridge::IsOpen() const {
  const Lock lock(mutex_);
  return connections_ > 0;
}

void WheelBridge::FailReports(uint8_t id, int skip, int count) {
  const Lock lock(mutex_);
  failing_id_ = id;
  faults_ = {skip, count};
}

void WheelBridge::FailTransfers(TransferFault fault, int skip, int count, int extent) {
  const Lock lock(mutex_);
  transfer_fault_ = fault;
  transfer_faults_ = {skip, count};
  fault_extent_ = extent;
}

void WheelBridge::SetLatency(std::chrono::milliseconds latency) {
  const Lock lock(mutex_);
  latency_ = latency;
}

void WheelBridge::FailUsb(UsbFault, uint8_t, int, int, int) {}

void WheelBridge::SetLatency(std::chrono::milliseconds least, std::chrono::milliseconds, uint32_t) {
  SetLatency(least);
}

void WheelBridge::SetBabbling(Babble babble) { SetBabbling(babble != Babble::kQuiet); }

void WheelBridge::SetBabbling(bool babbling) {
  const Lock lock(mutex_);
  babble_ = babbling ? std::optional(std::mt19937()) : std::nullopt;
  input_.clear();
}

void WheelBridge::SetFeatureReport(const HidReport& report) {
  const Lock lock(mutex_);
  features_[report.at(0)] = report;
}

std::vector<HidReport> WheelBridge::TakeReports() {
  const Lock lock(mutex_);
  return reports_.Take();
}

bool WheelBridge::HasIds(uint16_t vendor_id, uint16_t product_id) const {
  const Lock lock(mutex_);
  const HidReport& ids = features_.at(kUsbIds);
  return ids.at(1) + 256 * ids.at(2) == vendor_id && ids.at(3) + 256 * ids.at(4) == product_id;
}

std::string WheelBridge::Serial() const {
  const Lock lock(mutex_);
  const HidReport& report = features_.at(kSerialText);
  std::string serial;
  for (std::size_t i = 3; i < report.size() && i <= report[1]; i += 2) {
    serial += static_cast<char>(report[i]);
  }
  return serial;
}

std::unique_ptr<Platform::HidDevice> WheelBridge::Open() {
  const Lock lock(mutex_);
  if (!plugged_) return nullptr;
  ++connections_;
  return std::make_unique<Connection>(shared_from_this(), enumeration_);
}

bool WheelBridge::Fails(uint8_t id) {
  return (failing_id_ == kAnyReport || failing_id_ == id) && faults_.NextFails();
}

bool WheelBridge::Accepts(const HidReport& report) {
  if (report.size() < 2 || report.size() > kLongestReport || Fails(report[0])) return false;
  reports_.Add(report);
  return true;
}

void WheelBridge::HandleOutput(const HidReport& report, Lock& lock) {
  switch (report[0]) {
    case kWriteData:
    case kWriteThenRead: {
      if (IsBusy()) break;
      const auto bus_time = BusTime(report);
      const bool spoiled = transfer_faults_.NextFails();
      Transfer transfer;
      if (!spoiled || transfer_fault_ != TransferFault::kLost) {
        // The sensor may ask for the light, and whoever supplies that may be looking at the bridge.
        lock.unlock();
        transfer = RunTransfer(report);
        lock.lock();
      }
      transfer.ends_at += Platform::GetClock()->Now() + bus_time;
      if (spoiled) Spoil(transfer, bus_time);
      transfer_ = std::move(transfer);
      if (report[0] == kWriteThenRead && features_[kBusConfig].at(kAutoSendOffset) != 0) {
        SendReadData(transfer_.ends_at);
      }
      break;
    }
    case kForceSend:
      if (IsBusy(true)) {
        SendInput({kData, kBusy, 0});
      } else {
        SendReadData();
      }
      break;
    case kAskStatus: {
      const bool busy = IsBusy(true);
      SendInput({kStatus, busy ? kBusy : transfer_.status0,
                 busy ? (transfer_.reads ? kReading : kWriting) : transfer_.status1, 0, 0, 0,
                 static_cast<uint8_t>(transfer_.data.size())});
      break;
    }
    case kCancel:
      transfer_ = {};
      break;
    default:
      break;
  }
}

// Runs at once what the bus would carry over the transfer's time; `ends_at` holds the time for
// which the sensor then holds the clock.
WheelBridge::Transfer WheelBridge::RunTransfer(const HidReport& report) {
  if (report[1] == kSensorAddress && report[0] == kWriteData) {
    if (report.size() >= 3 && report.size() >= 3U + report[2]) {
      if (const auto hold = sensor_.Write(std::span(report).subspan(3, report[2]))) {
        return {kComplete, kSucceeded, {}, false, *hold};
      }
    }
  } else if (report[1] == kSensorAddress) {
    // The sensor knows only reads of one byte after a one-byte command.
    if (report.size() >= 6 && report[2] == 0 && report[3] == 1 && report[4] == 1) {
      if (const auto byte = sensor_.Read(report[5])) return {kComplete, kSucceeded, {*byte}, true};
    }
  }
  return {kError, kNotAcknowledged, {}, report[0] == kWriteThenRead};
}

void WheelBridge::Spoil(Transfer& transfer, std::chrono::microseconds bus_time) {
  transfer.reads = transfer.reads || !transfer.data.empty();
  switch (transfer_fault_) {
    case TransferFault::kStaysBusy:
      transfer.busy_questions = fault_extent_;
      break;
    case TransferFault::kCompletesLate:
      transfer.ends_at += std::chrono::milliseconds(fault_extent_);
      break;
    case TransferFault::kArrivesButFails:
      transfer.data.clear();
      transfer.status0 = kError;
      transfer.status1 = transfer.reads ? kReadIncomplete : kWriteIncomplete;
      break;
    case TransferFault::kLost:
      transfer.status0 = kError;
      transfer.status1 = kBusTimedOut;
      transfer.ends_at += bus_time;
      break;
  }
}

// A question about a transfer that the sensor holds busy after its time uses up one of its answers.
bool WheelBridge::IsBusy(bool question) {
  if (transfer_.status0 == 0) return false;
  if (Platform::GetClock()->Now() < transfer_.ends_at) return true;
  if (transfer_.busy_questions == 0) return false;
  if (question) --transfer_.busy_questions;
  return true;
}

std::chrono::microseconds WheelBridge::BusTime(const HidReport& report) const {
  const HidReport& config = features_.at(kBusConfig);
  uint32_t clock = 0;
  for (std::size_t i = 0; i < 4; ++i) clock = clock << 8 | config.at(kClockOffset + i);
  clock = std::max(clock, kSlowestClock);
  int bits = 0;
  if (report[0] == kWriteData && report.size() >= 3) {
    bits = kBitsPerByte * (1 + report[2]) + kWriteFraming;
  } else if (report.size() >= 5) {
    bits = kBitsPerByte * (2 + report[4] + (report[2] << 8 | report[3])) + kWriteThenReadFraming;
  }
  return std::chrono::microseconds(bits * 1'000'000LL / clock);
}

bool WheelBridge::HandleFeature(const HidReport& report) {
  switch (report[0]) {
    case kResetDevice:
      if (report[1] == 0x01) Reset();
      return true;
    case kBusConfig:
      if (report.size() < kPowerOnBusConfig.size()) return false;
      features_[kBusConfig] = report;
      return true;
    case kUsbIds:
      if (report.size() < features_[kUsbIds].size()) return false;
      ProgramUsbConfig(report);
      return true;
    case kManufacturerText:
    case kProductText:
    case kSerialText:
      if (report[1] < 2 || report.size() <= report[1] || report[2] != 0x03) return false;
      features_[report[0]] = report;
      return true;
    default:
      return false;
  }
}

void WheelBridge::ProgramUsbConfig(const HidReport& report) {
  // For each byte after the id, the bit of the mask that selects its field.
  constexpr std::array<uint8_t, 8> kSelectedBy = {0x01, 0x01, 0x02, 0x02, 0x04, 0x08, 0x10, 0x10};
  const uint8_t mask = report.at(kSelectedBy.size() + 1);
  for (std::size_t i = 0; i < kSelectedBy.size(); ++i) {
    if ((mask & kSelectedBy[i]) != 0) features_[kUsbIds].at(i + 1) = report[i + 1];
  }
}

void WheelBridge::SendReadData(std::chrono::microseconds due) {
  HidReport report = {kData, transfer_.status0, static_cast<uint8_t>(transfer_.data.size())};
  for (const uint8_t byte : std::exchange(transfer_.data, {})) report.push_back(byte);
  SendInput(std::move(report), due);
}

// Reports leave in order; `due` holds back a report and those after it.
void WheelBridge::SendInput(HidReport report, std::chrono::microseconds due) {
  if (babble_ || Fails(report[0])) return;
  due = std::max(due, Platform::GetClock()->Now()) + latency_;
  if (!input_.empty()) due = std::max(due, input_.back().due);
  input_.push_back({due, std::move(report)});
}

HidReport WheelBridge::NextInput(std::chrono::milliseconds timeout, Lock& lock) {
  const auto p_clock = Platform::GetClock();
  HidReport report;
  std::chrono::microseconds wait = timeout;
  if (babble_) {
    report.resize(1 + (*babble_)() % kLongestReport);
    std::ranges::generate(report, [this] { return static_cast<uint8_t>((*babble_)()); });
    wait = std::min(timeout, kUsbFrame);
  } else if (!input_.empty() && input_.front().due - p_clock->Now() <= timeout) {
    wait = input_.front().due - p_clock->Now();
    report = std::move(input_.front().report);
    input_.pop_front();
  }
  lock.unlock();
  if (wait.count() > 0) p_clock->Sleep(wait);
  return report;
}

// The chip leaves the USB bus and, if it still has power, comes back as a new device.
void WheelBridge::Reset() {
  ++enumeration_;
  connections_ = 0;
  features_[kBusConfig] = kPowerOnBusConfig;
  transfer_ = {};
  input_.clear();
}

}  // namespace Bench
