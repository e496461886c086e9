// The simulated CP2112 bridge, with its wheel sensor on the SMBus side: one whole instrument.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Bench/Wheel/FaultWindow.h"
#include "Bench/Wheel/History.h"
#include "Bench/Wheel/WheelSensor.h"
#include "Platform/Core/Hid.h"

namespace Bench {

// How a fault spoils one SMBus transfer, a write or a write-then-read of the sensor.
enum class TransferFault {
  kStaysBusy,        // the frame arrives, and the status still says busy for `extent` questions
  kCompletesLate,    // the frame arrives, and the transfer ends `extent` ms late
  kArrivesButFails,  // the frame arrives, but the status says that the transfer failed half-way,
                     // or with `extent` 1 that the bus timed out, with 2 that arbitration was lost
  kLost,             // the frame never arrives, and the status says that the bus timed out
  kStartsLate,       // the bus is held: the transfer starts `extent` ms late, busy until then,
                     // and a cancel meanwhile keeps its frame from arriving
};

// How a fault spoils one report on the USB side, beside a report that is refused (FailReports).
enum class UsbFault {
  kOutputLost,     // an output report is taken, Write says true, and it has no effect
  kReadFails,      // a read of an input report fails, and the report stays queued for the next
  kInputLate,      // an input report comes `extent` ms later than it would, and those after it too
  kInputRepeated,  // an input report comes twice: nothing asked for the second copy
  kChipResets,     // the chip resets itself as an output report comes, which is lost
  kFeatureFails,   // a get or set of a feature report fails; with `extent` 1 the set took effect
  kInputUnasked,   // a well-formed answer that nobody asked for comes before an input report, as
                   // its question reached the chip; `extent` seeds what the answers say
};

inline constexpr std::size_t kUsbFaultKinds = static_cast<std::size_t>(UsbFault::kInputUnasked) + 1;

// Made by WheelBus::Add, plugged in. Safe to use from several threads.
//
// Like the chip, it moves one SMBus transfer at a time and takes as long as the bits need at the
// configured clock, plus the time for which the sensor holds the clock. Meanwhile the transfer
// status says busy, a forced read gives no data, and a new transfer request is ignored.
class WheelBridge : public std::enable_shared_from_this<WheelBridge> {
 public:
  // For FailReports: reports of every id count.
  static constexpr uint8_t kAnyReport = 0;

  explicit WheelBridge(const WheelSettings& settings);

  WheelSensor& Sensor() { return sensor_; }

  // Unplugging kills the open connection for good; plugging in powers the sensor on afresh, and
  // the host lists the bridge after `enumeration`, as it does a real one after a second or two.
  void Plug(std::chrono::milliseconds enumeration = {});
  void Unplug();
  bool IsPlugged() const;
  // Plugged in and on the USB bus: a reset leaves the bus for kReenumeration, while the sensor
  // keeps its power and its mailbox.
  bool IsListed() const;
  bool IsOpen() const;
  // The chip resets by itself, as after a brown-out or its watchdog: the same as a reset that
  // the host asks for.
  void ResetItself();
  // How often the chip has left the USB bus, reset or unplugged, as the host sees it go.
  int Departures() const;

  static constexpr std::chrono::milliseconds kReenumeration{1500};

  // Of the reports with this id, lets `skip` through and fails the next `count`. An output or
  // feature report is refused and has no effect; an input report is lost.
  void FailReports(uint8_t id, int skip, int count = 1);
  // Of the transfers that start, lets `skip` through and spoils the next `count`.
  void FailTransfers(TransferFault fault, int skip, int count = 1, int extent = 0);
  // Of the reports with this id (kAnyReport: all) that the fault can strike, lets `skip` through
  // and spoils the next `count`. Each fault keeps its own window. The output faults strike reports
  // 0x11, 0x12, 0x14, 0x15 and 0x17 that are not refused; the input faults strike the bridge's
  // answers 0x13 and 0x16 that are not lost, and kReadFails counts reads, not reports.
  // kChipResets strikes the output reports as kOutputLost does, kFeatureFails the feature reports.
  void FailUsb(UsbFault fault, uint8_t id, int skip, int count = 1, int extent = 0);
  // As WheelSettings gives it at construction.
  void SetKind(RefusedAddresses refused_addresses);
  // How many events each fault has spoiled since it was last set.
  struct FaultCounts {
    int reports = 0;
    int transfers = 0;
    std::array<int, kUsbFaultKinds> usb{};
  };
  FaultCounts Struck() const;
  // Input reports arrive this much later.
  void SetLatency(std::chrono::milliseconds latency);
  // Each input report arrives after a latency drawn anew from `least` to `most`, seeded; reports
  // still leave in order.
  void SetLatency(std::chrono::milliseconds least, std::chrono::milliseconds most, uint32_t seed);
  // Each output report reaches the chip after a latency drawn anew from `least` to `most`, seeded,
  // in the order sent; feature reports go at once. Until then it has no effect.
  void SetOutputLatency(std::chrono::milliseconds least, std::chrono::milliseconds most,
                        uint32_t seed);
  // Replaces the content of a feature report, whose id is its first byte.
  void SetFeatureReport(const Platform::HidReport& report);
  // The output and feature reports accepted since the last call.
  std::vector<Platform::HidReport> TakeReports();

  // The USB side, for WheelBus.
  bool HasIds(uint16_t vendor_id, uint16_t product_id) const;
  std::string Serial() const;
  // Null when unplugged. Like a hidraw node, the bridge can be opened more than once.
  std::unique_ptr<Platform::HidDevice> Open();

 private:
  class Connection;
  using Lock = std::unique_lock<std::mutex>;

  struct PendingInput {
    std::chrono::microseconds due;
    Platform::HidReport report;
  };
  using Inbox = std::deque<PendingInput>;

  // Drawn anew for each report, uniformly and seeded.
  struct Latency {
    std::chrono::microseconds least{0};
    std::chrono::microseconds most{0};
    std::mt19937 random = {};
    void Set(std::chrono::milliseconds from, std::chrono::milliseconds to, uint32_t seed);
    std::chrono::microseconds Draw();
  };

  struct PendingOutput {
    std::chrono::microseconds due;
    Platform::HidReport report;
    bool resets;  // the chip resets itself as the report comes, which is lost
  };

  // The last SMBus transfer, with the status it ends with.
  struct Transfer {
    uint8_t status0 = 0;
    uint8_t status1 = 0;
    std::vector<uint8_t> data = {};
    bool reads = false;
    std::chrono::microseconds ends_at{0};
    int busy_questions = 0;
    uint16_t bytes_read = 0;                                    // kept when the data has been sent
    std::optional<Platform::HidReport> retried = std::nullopt;  // whose address was refused
    int attempts = 0;
    std::optional<Platform::HidReport> held = std::nullopt;  // that starts at `ends_at`
  };

  struct UsbFaultWindow {
    uint8_t id = kAnyReport;
    FaultWindow window = {};
    int extent = 0;
  };

  bool Fails(uint8_t id);
  bool Refuses(const Platform::HidReport& report);
  bool Accepts(const Platform::HidReport& report);
  bool Strikes(UsbFault fault, uint8_t id);
  bool Write(const Platform::HidReport& report, Lock& lock);
  bool SetFeature(const Platform::HidReport& report);
  std::optional<Platform::HidReport> GetFeature(uint8_t id);
  void HandleOutput(const Platform::HidReport& report, Lock& lock);
  void DeliverOutputs(Lock& lock);
  void AwaitOutputs(const Inbox& inbox, std::chrono::microseconds& wait, Lock& lock);
  Transfer RunTransfer(const Platform::HidReport& report, std::chrono::microseconds bus_time);
  void Finish(Transfer transfer, const Platform::HidReport& report);
  static bool IsRefused(const Transfer& transfer);
  void RetryRefused(Lock& lock);
  void StartHeld(Lock& lock);
  // Runs the transfer now; a refused address the chip may try again.
  void Start(const Platform::HidReport& report, Lock& lock);
  std::chrono::microseconds RetryInterval() const;
  uint32_t ClockRate() const;
  void Spoil(Transfer& transfer, std::chrono::microseconds bus_time);
  bool IsBusy(bool question = false);
  std::chrono::microseconds BusTime(const Platform::HidReport& report) const;
  bool HandleFeature(const Platform::HidReport& report);
  void ProgramUsbConfig(const Platform::HidReport& report);
  void SendReadData(std::chrono::microseconds due = {});
  void SendInput(Platform::HidReport report, std::chrono::microseconds due = {});
  void Close(const std::shared_ptr<Inbox>& p_inbox);
  std::optional<Platform::HidReport> NextInput(Inbox& inbox, std::chrono::milliseconds timeout,
                                               Lock& lock);
  std::optional<Platform::HidReport> NextQueuedInput(Inbox& inbox, std::chrono::microseconds& wait);
  void Reset();

  WheelSensor sensor_;

  mutable std::mutex mutex_;
  RefusedAddresses refused_addresses_;
  bool plugged_ = true;
  std::chrono::microseconds listed_from_{0};
  int enumeration_ = 0;  // connections made before the last unplugging or reset are dead
  std::vector<std::shared_ptr<Inbox>> inboxes_;  // of the connections open
  Inbox unclaimed_;                              // on its way while none is open
  std::chrono::microseconds last_due_{0};
  std::map<uint8_t, Platform::HidReport> features_;
  Transfer transfer_;
  uint8_t failing_id_ = kAnyReport;
  FaultWindow faults_;
  FaultWindow transfer_faults_;
  TransferFault transfer_fault_ = TransferFault::kLost;
  int fault_extent_ = 0;
  std::array<UsbFaultWindow, kUsbFaultKinds> usb_faults_;
  Latency input_latency_;
  std::deque<PendingOutput> outbox_;  // on its way to the chip
  std::chrono::microseconds last_output_due_{0};
  Latency output_latency_;
  bool delivering_ = false;
  std::mt19937 unasked_random_;
  History<Platform::HidReport> reports_;
};

}  // namespace Bench
