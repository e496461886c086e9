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
constexpr uint8_t kAddressRefused = 1;
constexpr uint8_t kReading = 2;
constexpr uint8_t kWriting = 3;
constexpr uint8_t kNotAcknowledged = 0;
constexpr uint8_t kBusTimedOut = 1;
constexpr uint8_t kArbitrationLost = 2;
constexpr uint8_t kReadIncomplete = 3;
constexpr uint8_t kWriteIncomplete = 4;
constexpr uint8_t kSucceeded = 5;

constexpr uint8_t kSensorAddress = 0x92;
constexpr std::size_t kAutoSendOffset = 6;
constexpr std::size_t kWriteTimeoutOffset = 7;
constexpr std::size_t kReadTimeoutOffset = 9;
constexpr std::size_t kRetriesOffset = 12;
constexpr std::size_t kLongestReport = 64;
constexpr std::size_t kLongestText = 30;
// As many input reports as the host keeps for a device that nobody reads.
constexpr std::size_t kHostQueueLength = 64;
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

constexpr std::array kOutputIds = {kWriteThenRead, kForceSend, kWriteData, kAskStatus, kCancel};
constexpr std::array kInputIds = {kData, kStatus};
constexpr std::array kFeatureIds = {kResetDevice,      kBusConfig,   kLockByte,  kUsbIds,
                                    kManufacturerText, kProductText, kSerialText};

bool CanStrike(UsbFault fault, uint8_t id) {
  const auto among = [id](const auto& ids) { return std::ranges::find(ids, id) != ids.end(); };
  switch (fault) {
    case UsbFault::kOutputLost:
    case UsbFault::kChipResets:
      return among(kOutputIds);
    case UsbFault::kFeatureFails:
      return among(kFeatureIds);
    case UsbFault::kReadFails:
    case UsbFault::kInputLate:
    case UsbFault::kInputRepeated:
    case UsbFault::kInputUnasked:
      return among(kInputIds);
  }
  return false;
}

constexpr uint8_t High(unsigned word) { return static_cast<uint8_t>(word >> 8); }
constexpr uint8_t Low(unsigned word) { return static_cast<uint8_t>(word); }

// A transfer status or read data with random content that the chip could have sent: status 1 fits
// status 0, and only a completed read carries a byte.
HidReport UnaskedAnswer(std::mt19937& random) {
  const auto draw = [&random](unsigned choices) {
    return static_cast<uint8_t>(random() % choices);
  };
  const uint8_t status0 = draw(4);
  if (draw(2) == 0) {
    HidReport data = {kData, status0, 0};
    if (status0 == kComplete && draw(2) == 1) data = {kData, status0, 1, draw(256)};
    return data;
  }
  uint8_t status1 = 0;
  if (status0 == kBusy) status1 = kReading + draw(2);
  if (status0 == kComplete) status1 = kSucceeded;
  if (status0 == kError) status1 = draw(kSucceeded);
  return {kStatus, status0, status1, 0, draw(4), 0, draw(2)};
}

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
  Connection(std::shared_ptr<WheelBridge> p_bridge, int enumeration, std::shared_ptr<Inbox> p_inbox)
      : p_bridge_(std::move(p_bridge)), enumeration_(enumeration), p_inbox_(std::move(p_inbox)) {}

  ~Connection() override {
    const Lock lock(p_bridge_->mutex_);
    if (IsAlive()) p_bridge_->Close(p_inbox_);
  }

  bool Write(const HidReport& report) override {
    Lock lock(p_bridge_->mutex_);
    return IsAlive() && p_bridge_->Write(report, lock);
  }

  std::optional<HidReport> Read(std::chrono::milliseconds timeout) override {
    Lock lock(p_bridge_->mutex_);
    if (!IsAlive()) return std::nullopt;
    return p_bridge_->NextInput(*p_inbox_, timeout, lock);
  }

  bool SetFeature(const HidReport& report) override {
    Lock lock(p_bridge_->mutex_);
    if (!IsAlive()) return false;
    p_bridge_->DeliverOutputs(lock);
    return IsAlive() && p_bridge_->SetFeature(report);
  }

  std::optional<HidReport> GetFeature(uint8_t id) override {
    Lock lock(p_bridge_->mutex_);
    if (!IsAlive()) return std::nullopt;
    p_bridge_->DeliverOutputs(lock);
    if (!IsAlive()) return std::nullopt;
    return p_bridge_->GetFeature(id);
  }

 private:
  bool IsAlive() const { return enumeration_ == p_bridge_->enumeration_; }

  const std::shared_ptr<WheelBridge> p_bridge_;
  const int enumeration_;
  const std::shared_ptr<Inbox> p_inbox_;
};

WheelBridge::WheelBridge(const WheelSettings& settings)
    : sensor_(settings), refused_addresses_(settings.refused_addresses) {
  for (const HidReport& report : {kPowerOnBusConfig, HidReport{kLockByte, 0xFF},
                                  UsbIdsReport(settings.vendor_id, settings.product_id),
                                  TextReport(kManufacturerText, "Pellucor bench"),
                                  TextReport(kProductText, "Simulated wheel sensor"),
                                  TextReport(kSerialText, settings.serial)}) {
    features_[report[0]] = report;
  }
}

void WheelBridge::Plug(std::chrono::milliseconds enumeration) {
  const Lock lock(mutex_);
  if (std::exchange(plugged_, true)) return;
  sensor_.PowerOn();
  listed_from_ = Platform::GetClock()->Now() + enumeration;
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

bool WheelBridge::IsListed() const {
  const Lock lock(mutex_);
  return plugged_ && Platform::GetClock()->Now() >= listed_from_;
}

void WheelBridge::ResetItself() {
  const Lock lock(mutex_);
  Reset();
}

int WheelBridge::Departures() const {
  const Lock lock(mutex_);
  return enumeration_;
}

bool WheelBridge::IsOpen() const {
  const Lock lock(mutex_);
  return !inboxes_.empty();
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

WheelBridge::FaultCounts WheelBridge::Struck() const {
  const Lock lock(mutex_);
  FaultCounts strikes{faults_.struck, transfer_faults_.struck};
  for (std::size_t i = 0; i < kUsbFaultKinds; ++i)
    strikes.usb.at(i) = usb_faults_.at(i).window.struck;
  return strikes;
}

void WheelBridge::SetKind(RefusedAddresses refused_addresses) {
  const Lock lock(mutex_);
  refused_addresses_ = refused_addresses;
}

void WheelBridge::SetLatency(std::chrono::milliseconds latency) {
  const Lock lock(mutex_);
  input_latency_.least = latency;
  input_latency_.most = latency;
}

void WheelBridge::FailUsb(UsbFault fault, uint8_t id, int skip, int count, int extent) {
  const Lock lock(mutex_);
  usb_faults_.at(static_cast<std::size_t>(fault)) = {id, {skip, count}, extent};
  if (fault == UsbFault::kInputUnasked) unasked_random_.seed(static_cast<uint32_t>(extent));
}

void WheelBridge::SetLatency(std::chrono::milliseconds least, std::chrono::milliseconds most,
                             uint32_t seed) {
  const Lock lock(mutex_);
  input_latency_.Set(least, most, seed);
}

void WheelBridge::SetOutputLatency(std::chrono::milliseconds least, std::chrono::milliseconds most,
                                   uint32_t seed) {
  const Lock lock(mutex_);
  output_latency_.Set(least, most, seed);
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
  if (!plugged_ || Platform::GetClock()->Now() < listed_from_) return nullptr;
  // What was on its way while nothing was open comes to the first connection.
  auto p_inbox = std::make_shared<Inbox>(std::exchange(unclaimed_, {}));
  inboxes_.push_back(p_inbox);
  return std::make_unique<Connection>(shared_from_this(), enumeration_, std::move(p_inbox));
}

bool WheelBridge::Fails(uint8_t id) {
  return (failing_id_ == kAnyReport || failing_id_ == id) && faults_.NextFails();
}

bool WheelBridge::Refuses(const HidReport& report) {
  return report.size() < 2 || report.size() > kLongestReport || Fails(report[0]);
}

bool WheelBridge::Accepts(const HidReport& report) {
  if (Refuses(report)) return false;
  reports_.Add(report);
  return true;
}

bool WheelBridge::Strikes(UsbFault fault, uint8_t id) {
  UsbFaultWindow& window = usb_faults_.at(static_cast<std::size_t>(fault));
  // Most reports meet no fault, so the count is looked at first.
  return window.window.count > 0 && CanStrike(fault, id) &&
         (window.id == kAnyReport || window.id == id) && window.window.NextFails();
}

// A lost output report left the host, so the write succeeded, but the chip never got it.
bool WheelBridge::Write(const HidReport& report, Lock& lock) {
  RetryRefused(lock);
  if (Refuses(report)) return false;
  if (Strikes(UsbFault::kOutputLost, report[0])) return true;
  const bool resets = Strikes(UsbFault::kChipResets, report[0]);
  const auto latency = output_latency_.Draw();
  last_output_due_ = std::max(Platform::GetClock()->Now() + latency, last_output_due_);
  outbox_.push_back({last_output_due_, report, resets});
  DeliverOutputs(lock);
  return true;
}

// The output reports that have reached the chip, in order. While one runs its transfer, with the
// lock given up, those behind it wait for it.
void WheelBridge::DeliverOutputs(Lock& lock) {
  if (delivering_) return;
  delivering_ = true;
  while (!outbox_.empty() && outbox_.front().due <= Platform::GetClock()->Now()) {
    PendingOutput output = std::move(outbox_.front());
    outbox_.pop_front();
    if (output.resets) {
      Reset();
      continue;
    }
    reports_.Add(output.report);
    HandleOutput(output.report, lock);
  }
  delivering_ = false;
}

// A read of the host waits for the output reports that reach the chip before its input comes, or
// its time-out ends, and lets each have its effect when it arrives.
void WheelBridge::AwaitOutputs(const Inbox& inbox, std::chrono::microseconds& wait, Lock& lock) {
  for (;;) {
    const auto now = Platform::GetClock()->Now();
    if (outbox_.empty() || outbox_.front().due - now > wait ||
        (!inbox.empty() && inbox.front().due <= outbox_.front().due)) {
      return;
    }
    const auto until = outbox_.front().due - now;
    lock.unlock();
    Platform::GetClock()->Sleep(until);
    lock.lock();
    wait -= std::min(wait, Platform::GetClock()->Now() - now);
    RetryRefused(lock);
    DeliverOutputs(lock);
  }
}

// A set that fails after the chip took it leaves the host unsure of it.
bool WheelBridge::SetFeature(const HidReport& report) {
  if (!Accepts(report)) return false;
  if (!Strikes(UsbFault::kFeatureFails, report[0])) return HandleFeature(report);
  if (usb_faults_.at(static_cast<std::size_t>(UsbFault::kFeatureFails)).extent != 0) {
    HandleFeature(report);
  }
  return false;
}

std::optional<HidReport> WheelBridge::GetFeature(uint8_t id) {
  if (Fails(id) || Strikes(UsbFault::kFeatureFails, id) || !features_.contains(id)) {
    return std::nullopt;
  }
  return features_[id];
}

void WheelBridge::HandleOutput(const HidReport& report, Lock& lock) {
  switch (report[0]) {
    case kWriteData:
    case kWriteThenRead: {
      if (IsBusy()) break;
      const auto bus_time = BusTime(report);
      const bool spoiled = transfer_faults_.NextFails();
      if (spoiled && transfer_fault_ == TransferFault::kStartsLate) {
        transfer_ = {kBusy,
                     report[0] == kWriteThenRead ? kReading : kWriting,
                     {},
                     report[0] == kWriteThenRead};
        transfer_.held = report;
        transfer_.ends_at = Platform::GetClock()->Now() + std::chrono::milliseconds(fault_extent_);
        break;
      }
      if (!spoiled) {
        Start(report, lock);
        break;
      }
      Transfer transfer;
      if (transfer_fault_ != TransferFault::kLost) {
        lock.unlock();
        transfer = RunTransfer(report, bus_time);
        lock.lock();
      }
      transfer.ends_at += Platform::GetClock()->Now() + bus_time;
      Spoil(transfer, bus_time);
      Finish(std::move(transfer), report);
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
      // The bytes received count once the read is over, and stay until the next transfer.
      const bool busy = IsBusy(true);
      const unsigned bytes = busy ? 0 : transfer_.bytes_read;
      const uint8_t busy_with = transfer_.retried ? kAddressRefused
                                : transfer_.reads ? kReading
                                                  : kWriting;
      SendInput({kStatus, busy ? kBusy : transfer_.status0, busy ? busy_with : transfer_.status1, 0,
                 0, High(bytes), Low(bytes)});
      break;
    }
    case kCancel:
      // Idle, with nothing left to send.
      transfer_ = {};
      break;
    default:
      break;
  }
}

void WheelBridge::Start(const HidReport& report, Lock& lock) {
  const auto bus_time = BusTime(report);
  // The sensor may ask for the light, and whoever supplies that may be looking at the bridge.
  lock.unlock();
  Transfer transfer = RunTransfer(report, bus_time);
  lock.lock();
  if (IsRefused(transfer) && refused_addresses_ == RefusedAddresses::kRetried) {
    transfer_ = {kBusy, kAddressRefused, {}, report[0] == kWriteThenRead};
    transfer_.retried = report;
    transfer_.attempts = 1;
    transfer_.ends_at = Platform::GetClock()->Now();
  } else {
    transfer.ends_at += Platform::GetClock()->Now() + bus_time;
    Finish(std::move(transfer), report);
  }
}

void WheelBridge::Finish(Transfer transfer, const HidReport& report) {
  transfer.bytes_read = static_cast<uint16_t>(transfer.data.size());
  transfer_ = std::move(transfer);
  if (report[0] == kWriteThenRead && features_[kBusConfig].at(kAutoSendOffset) != 0) {
    SendReadData(transfer_.ends_at);
  }
}

bool WheelBridge::IsRefused(const Transfer& transfer) {
  return transfer.status0 == kError && transfer.status1 == kNotAcknowledged;
}

// The chip tries a refused address again after the time of its bits, until the sensor takes
// it, or the retry limit or the time-out of the bus configuration ends the transfer. The sensor is
// asked when the host looks, which it does often enough for the moment to matter little.
void WheelBridge::RetryRefused(Lock& lock) {
  StartHeld(lock);
  if (!transfer_.retried) return;
  const HidReport report = *transfer_.retried;
  const HidReport& config = features_.at(kBusConfig);
  const auto now = Platform::GetClock()->Now();
  const auto started = transfer_.ends_at;
  const std::size_t timeout_offset =
      report[0] == kWriteData ? kWriteTimeoutOffset : kReadTimeoutOffset;
  const auto timeout =
      std::chrono::milliseconds(config.at(timeout_offset) << 8 | config.at(timeout_offset + 1));
  const int retries = config.at(kRetriesOffset) << 8 | config.at(kRetriesOffset + 1);
  const auto interval = RetryInterval();
  const auto tried = 1 + (now - started) / interval;
  if (retries != 0 && tried > retries) {
    transfer_ = {kError, kNotAcknowledged, {}, transfer_.reads, started + retries * interval};
    return;
  }
  if (timeout.count() != 0 && now - started >= timeout) {
    transfer_ = {kError, kNotAcknowledged, {}, transfer_.reads, started + timeout};
    return;
  }
  const int attempt = ++transfer_.attempts;
  const auto bus_time = BusTime(report);
  lock.unlock();
  Transfer taken = RunTransfer(report, bus_time);
  lock.lock();
  // A cancel or a reset may have come meanwhile.
  if (!transfer_.retried || transfer_.attempts != attempt || IsRefused(taken)) return;
  taken.ends_at += Platform::GetClock()->Now() + bus_time;
  Finish(std::move(taken), report);
}

// A transfer held back by the bus runs once its time has come, unless a cancel or a reset came
// first. As with a refused address, that is seen when the host looks.
void WheelBridge::StartHeld(Lock& lock) {
  if (!transfer_.held || transfer_.attempts != 0 || Platform::GetClock()->Now() < transfer_.ends_at)
    return;
  transfer_.attempts = 1;  // under way: busy still, and started once
  const HidReport report = *transfer_.held;
  Start(report, lock);
}

// The address byte with its start and stop.
std::chrono::microseconds WheelBridge::RetryInterval() const {
  return std::chrono::microseconds((kBitsPerByte + kWriteFraming) * 1'000'000LL / ClockRate());
}

// Runs at once what the bus would carry over the transfer's time; `ends_at` holds the time for
// which the sensor then holds the clock.
WheelBridge::Transfer WheelBridge::RunTransfer(const HidReport& report,
                                               std::chrono::microseconds bus_time) {
  if (report[1] == kSensorAddress && report[0] == kWriteData) {
    if (report.size() >= 3 && report.size() >= 3U + report[2]) {
      const auto bits_end = Platform::GetClock()->Now() + bus_time;
      if (const auto hold = sensor_.Write(std::span(report).subspan(3, report[2]), bits_end)) {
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
    case TransferFault::kArrivesButFails: {
      // The status may blame the bus or a lost arbitration as well as the data.
      constexpr std::array kBlamed = {kBusTimedOut, kArbitrationLost};
      transfer.data.clear();
      transfer.status0 = kError;
      transfer.status1 = fault_extent_ > 0 && fault_extent_ <= 2
                             ? kBlamed.at(static_cast<std::size_t>(fault_extent_ - 1))
                         : transfer.reads ? kReadIncomplete
                                          : kWriteIncomplete;
      break;
    }
    case TransferFault::kLost:
      transfer.status0 = kError;
      transfer.status1 = kBusTimedOut;
      transfer.ends_at += bus_time;
      break;
    case TransferFault::kStartsLate:
      break;  // held back before it runs
  }
}

// A question about a transfer that the sensor holds busy after its time uses up one of its answers.
bool WheelBridge::IsBusy(bool question) {
  if (transfer_.status0 == 0) return false;
  if (transfer_.retried || transfer_.held) return true;
  if (Platform::GetClock()->Now() < transfer_.ends_at) return true;
  if (transfer_.busy_questions == 0) return false;
  if (question) --transfer_.busy_questions;
  return true;
}

uint32_t WheelBridge::ClockRate() const {
  const HidReport& config = features_.at(kBusConfig);
  uint32_t clock = 0;
  for (std::size_t i = 0; i < 4; ++i) clock = clock << 8 | config.at(kClockOffset + i);
  return std::max(clock, kSlowestClock);
}

std::chrono::microseconds WheelBridge::BusTime(const HidReport& report) const {
  const uint32_t clock = ClockRate();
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

// Reports leave in order; `due` holds back a report and those after it. Every open connection
// gets each report, as a file of the host does, and keeps a queue of 64 that nobody has read: a
// report that finds it full is lost. While none is open, they wait for the next.
void WheelBridge::SendInput(HidReport report, std::chrono::microseconds due) {
  if (Fails(report[0])) return;
  const auto now = Platform::GetClock()->Now();
  std::vector<PendingInput> sent;
  // An answer that nobody asked for leaves as the question comes, however late the answer is.
  if (Strikes(UsbFault::kInputUnasked, report[0])) {
    last_due_ = std::max(now + input_latency_.Draw(), last_due_);
    sent.push_back({last_due_, UnaskedAnswer(unasked_random_)});
  }
  due = std::max(due, now) + input_latency_.Draw();
  if (Strikes(UsbFault::kInputLate, report[0])) {
    due += std::chrono::milliseconds(
        usb_faults_.at(static_cast<std::size_t>(UsbFault::kInputLate)).extent);
  }
  due = std::max(due, last_due_);
  last_due_ = due;
  if (Strikes(UsbFault::kInputRepeated, report[0])) sent.push_back({due, report});
  sent.push_back({due, std::move(report)});
  const auto deliver = [&](Inbox& inbox) {
    for (const PendingInput& one : sent) {
      if (inbox.size() < kHostQueueLength) inbox.push_back(one);
    }
  };
  if (inboxes_.empty()) deliver(unclaimed_);
  for (const auto& p_inbox : inboxes_) deliver(*p_inbox);
}

void WheelBridge::Latency::Set(std::chrono::milliseconds from, std::chrono::milliseconds to,
                               uint32_t seed) {
  least = from;
  most = std::max(from, to);
  random.seed(seed);
}

std::chrono::microseconds WheelBridge::Latency::Draw() {
  if (most <= least) return least;
  std::uniform_int_distribution<std::chrono::microseconds::rep> draw(least.count(), most.count());
  return std::chrono::microseconds(draw(random));
}

// What the host had received goes with the connection; when it was the last, what is still on
// its way comes to the next.
void WheelBridge::Close(const std::shared_ptr<Inbox>& p_inbox) {
  std::erase(inboxes_, p_inbox);
  if (!inboxes_.empty()) return;
  const auto now = Platform::GetClock()->Now();
  for (PendingInput& pending : *p_inbox) {
    if (pending.due > now) unclaimed_.push_back(std::move(pending));
  }
}

// Empty when nothing came in time; nothing when the read failed.
std::optional<HidReport> WheelBridge::NextInput(Inbox& inbox, std::chrono::milliseconds timeout,
                                                Lock& lock) {
  RetryRefused(lock);
  DeliverOutputs(lock);
  std::chrono::microseconds wait = timeout;
  AwaitOutputs(inbox, wait, lock);
  std::optional<HidReport> report = NextQueuedInput(inbox, wait);
  lock.unlock();
  if (wait.count() > 0) Platform::GetClock()->Sleep(wait);
  return report;
}

// `wait` comes as the time-out and leaves as the time until the read returns.
std::optional<HidReport> WheelBridge::NextQueuedInput(Inbox& inbox,
                                                      std::chrono::microseconds& wait) {
  const auto now = Platform::GetClock()->Now();
  if (inbox.empty() || inbox.front().due - now > wait) return HidReport();
  wait = inbox.front().due - now;
  if (Strikes(UsbFault::kReadFails, inbox.front().report[0])) return std::nullopt;
  HidReport report = std::move(inbox.front().report);
  inbox.pop_front();
  return report;
}

// The chip leaves the USB bus and, if it still has power, comes back as a new device once the
// host has enumerated it again.
void WheelBridge::Reset() {
  ++enumeration_;
  listed_from_ = Platform::GetClock()->Now() + kReenumeration;
  inboxes_.clear();
  unclaimed_.clear();
  outbox_.clear();
  features_[kBusConfig] = kPowerOnBusConfig;
  transfer_ = {};
}

}  // namespace Bench
