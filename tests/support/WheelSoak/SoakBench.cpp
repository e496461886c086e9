/*
 * Builds one simulated sensor behind a simulated bridge from a seed, spoils chosen calls on it and
 * reports which faults took effect. `Arm` draws faults from the caller's generator and sets them
 * on the bridge or the sensor; the soak then runs its call, takes the traffic, asks `Struck` about
 * each armed fault and lets `Calm` end them. A counting layer around the HID devices supplies the
 * traffic, which `Struck` needs for faults that have no counter of their own. Since the draws come
 * from seeded generators, their order matters: one more draw changes what a seed replays.
 */
#include "tests/support/WheelSoak/SoakBench.h"

#include <algorithm>
#include <utility>

namespace Soak {
namespace {

using namespace std::chrono_literals;
using Bench::TransferFault;
using Bench::UsbFault;
using Bench::WheelBridge;

// Stands for "without end": a fault with this count lasts until `Calm` replaces it with a count of
// 0.
constexpr int kForEver = 1'000'000;
constexpr uint8_t kAny = WheelBridge::kAnyReport;
constexpr uint8_t kWriteThenRead = 0x11;
constexpr uint8_t kWriteData = 0x14;
constexpr uint8_t kBusConfig = 0x06;

// Indexed by the value of `Fault`, so the order must follow the enum. A surplus name does not
// compile, but a missing one leaves a null pointer at the end.
constexpr const char* kNames[kFaultKinds] = {
    "busy",           "late",           "error but delivered", "lost transfer",    "late start",
    "refused report", "refused frames", "refused reads",       "output lost",      "read fails",
    "input late",     "input repeated", "input unasked",       "chip resets",      "feature fails",
    "slow frames",    "latency",        "silent sensor",       "lost measurement", "bridge reset",
    "restart",        "re-plug"};

// Answers later than the response time-out, and later than twice it.
constexpr int kLateMs[] = {1, 20, 500, 2999, 3001, 4500, 5999, 6001, 9000};
// The soak sleeps `kLatestAnswer` plus a second before its calm calls. A longer delay here would
// let a late answer reach them, so the largest value must stay last, where this check sees it.
static_assert(kLateMs[std::size(kLateMs) - 1] == kLatestAnswer.count());

// The faults of transfers are the bench's own, in its order.
static_assert(static_cast<int>(Fault::kStartsLate) ==
              static_cast<int>(Bench::TransferFault::kStartsLate));

// Faults that spoil events of the same kind share one window of the bench, so one call arms at
// most one of them.
int WindowOf(Fault fault) {
  // The five transfer faults share window 0 and any other fault has its own value as its window.
  // That works as long as no fault of the default branch has the value 0.
  switch (fault) {
    case Fault::kStaysBusy:
    case Fault::kCompletesLate:
    case Fault::kArrivesButFails:
    case Fault::kTransferLost:
    case Fault::kStartsLate:
      return 0;
    default:
      return static_cast<int>(fault);
  }
}

// A value listed twice is drawn twice as often: {1, 1, 2, 3, 12} gives 1 in two draws of five.
// Lists that mix `kAny` with plain literals need the explicit `<uint8_t>`, or the type cannot be
// deduced.
template <typename Value, std::size_t n>
Value AnyOf(Random& random, const Value (&values)[n]) {
  return values[random() % n];
}

// Mostly early in a call, but as far as a matrix goes.
int AnySkip(Random& random) {
  // Draws a magnitude first, then a skip below that power of two: 3 bits give 0 to 7, 10 bits give
  // 0 to 1023. Small skips thus come up far more often than an even draw would give.
  const int bits = static_cast<int>(random() % 11);
  return bits == 0 ? 0 : static_cast<int>(random() % (1U << bits));
}

int AnyCount(Random& random) { return AnyOf(random, {1, 1, 2, 3, 12}); }

}  // namespace

const char* NameOf(Fault fault) { return kNames[static_cast<int>(fault)]; }

// Wraps each device it opens. The counts live in the bus and not in the device, so they carry on
// when the program closes the bridge and opens it again.
class SoakBench::CountingBus final : public Bench::WheelBus {
 public:
  std::unique_ptr<Platform::HidDevice> Open(const std::string& path) override {
    auto p_device = WheelBus::Open(path);
    // A failed opening stays a null pointer, so the program sees it as it would without the
    // counting.
    return p_device ? std::make_unique<Counted>(std::move(p_device), traffic) : nullptr;
  }

  Traffic traffic;

 private:
  class Counted final : public Platform::HidDevice {
   public:
    Counted(std::unique_ptr<HidDevice> p_device, Traffic& traffic)
        : p_device_(std::move(p_device)), traffic_(traffic) {}

    bool Write(const Platform::HidReport& report) override {
      // Counted before the device is asked, so a write that fails counts as sent too. The first
      // byte is the report's id; `at(0)` throws on an empty report.
      ++traffic_.sent.at(report.at(0));
      return p_device_->Write(report);
    }
    std::optional<Platform::HidReport> Read(std::chrono::milliseconds timeout) override {
      // Counts attempts, including those that time out, whereas `received` below counts only
      // reports that hold at least an id.
      ++traffic_.reads;
      auto report = p_device_->Read(timeout);
      if (report && !report->empty()) ++traffic_.received.at(report->at(0));
      return report;
    }
    bool SetFeature(const Platform::HidReport& report) override {
      ++traffic_.sent.at(report.at(0));
      return p_device_->SetFeature(report);
    }
    std::optional<Platform::HidReport> GetFeature(uint8_t id) override {
      // Counts the request by its id, whether or not the device then answers it.
      ++traffic_.received.at(id);
      return p_device_->GetFeature(id);
    }

   private:
    std::unique_ptr<HidDevice> p_device_;
    Traffic& traffic_;
  };
};

SoakBench::SoakBench(uint32_t seed)
    : serial_("SOAK" + std::to_string(seed)),
      clock_(Platform::ClockSeam(), std::make_shared<Platform::VirtualClock>()),
      p_bus_(std::make_shared<CountingBus>()),
      hid_(Platform::HidSeam(), p_bus_),
      // A third of the sensors show the protect indication in their configuration.
      bridge_(p_bus_->Add({.serial = serial_, .seed = seed, .shows_protection = seed % 3 == 0})),
      latency_seed_(seed) {
  // A generator apart from the one that the soak seeds with the plain seed, so the sensor's kind
  // does not depend on how many numbers the calls draw.
  Random random(seed ^ 0x5EED5EEDU);
  const auto busy = random() % 2 == 0 ? Bench::BusyFrames::kRefused : Bench::BusyFrames::kDropped;
  const auto foreign =
      random() % 2 == 0 ? Bench::ForeignValues::kIgnored : Bench::ForeignValues::kStored;
  const auto frame = std::chrono::microseconds(AnyOf(random, {20, 200, 1000}));
  const auto store = std::chrono::microseconds(AnyOf(random, {3000, 12000}));
  const auto fetch = random() % 2 == 0 ? Bench::FetchedBytes::kCleared : Bench::FetchedBytes::kKept;
  const auto refused =
      random() % 2 == 0 ? Bench::RefusedAddresses::kEnd : Bench::RefusedAddresses::kRetried;
  // The six draws allow 2 × 2 × 3 × 2 × 2 × 2 = 96 kinds, before the protect indication and the
  // latencies.
  Sensor().SetKind(busy, foreign, fetch);
  bridge_.SetKind(refused);
  Sensor().SetFrameTime(frame, store);
  // Each usual latency is at most 0, 1 or 2 ms. These are what `Calm` goes back to, so calls
  // without faults still see some delay.
  usual_latency_ = std::chrono::milliseconds(random() % 3);
  usual_output_latency_ = std::chrono::milliseconds(random() % 3);
  kind_ = std::string(busy == Bench::BusyFrames::kRefused ? "refuses" : "drops") +
          " frames while busy, " +
          (foreign == Bench::ForeignValues::kIgnored ? "ignores" : "stores") + " foreign values, " +
          (fetch == Bench::FetchedBytes::kKept ? "keeps" : "clears") + " a fetched byte, " +
          "behind a chip that " + (refused == Bench::RefusedAddresses::kEnd ? "ends" : "retries") +
          " a refused transfer, " + (seed % 3 == 0 ? "shows protection, " : "") +
          std::to_string(frame.count()) + "/" + std::to_string(store.count()) +
          " µs a frame/store, latency up to " + std::to_string(usual_latency_.count()) +
          " ms in, " + std::to_string(usual_output_latency_.count()) + " ms out";
  // Puts the usual latencies into effect, so it must come after they are drawn.
  Calm();
  // The baseline for the first `TakeTraffic`, which reports only the measurements started since.
  measurements_ = Sensor().MeasurementCount();
}

SoakBench::~SoakBench() = default;

// Appends to `described` and returns what it armed, for `Struck` to be asked about later. The list
// may be empty: with no draw (one in four) and no lost measurement (two in three), one call in six
// has no fault.
std::vector<Armed> SoakBench::Arm(Random& random, std::string& described) {
  std::vector<Armed> armed;
  const int faults = static_cast<int>(random() % 4);
  for (int i = 0; i < faults; ++i) ArmOne(random, armed, described);
  // It strikes only a call that starts a measurement, which few do, so it comes often.
  if (random() % 3 == 0) {
    // Skips none and spoils one: the first measurement that the call starts.
    Sensor().FailMeasurements(0, 1);
    armed.push_back({Fault::kLostMeasurement});
    described += " lost measurement;";
  }
  return armed;
}

// Half of the openings go undisturbed; the others get one feature fault, after 0 to 3 feature
// reports that pass.
std::vector<Armed> SoakBench::ArmOpening(Random& random, std::string& described) {
  if (random() % 2 == 0) return {};
  Armed one{Fault::kFeatureFails, static_cast<int>(random() % 4)};
  std::string detail;
  ArmFeatureFault(random, one, detail);
  described += std::string(" ") + NameOf(one.fault) + detail + " at opening;";
  return {one};
}

// Shared by `ArmOpening` and `ArmOne`. The caller sets `one.skip` first; this sets `one.id` and
// replaces `detail`, for example with " at 2+1, a set taken of id 6".
void SoakBench::ArmFeatureFault(Random& random, Armed& one, std::string& detail) {
  // The bus configuration is what a program gets and sets; a failed set may have been taken.
  one.id = AnyOf<uint8_t>(random, {kAny, kBusConfig, kBusConfig});
  const int count = AnyOf(random, {1, 1, 2, kForEver});
  const int taken = static_cast<int>(random() % 2);
  bridge_.FailUsb(UsbFault::kFeatureFails, one.id, one.skip, count, taken);
  detail = " at " + std::to_string(one.skip) + "+" + std::to_string(count) +
           (taken != 0 ? ", a set taken" : "");
  if (one.id != kAny) detail += " of id " + std::to_string(one.id);
}

// Draws one fault, sets it on the bridge or the sensor and records it in `armed` and `described`.
// A fault whose window is taken is dropped and not drawn again, so a call may get fewer faults
// than `Arm` asked for.
void SoakBench::ArmOne(Random& random, std::vector<Armed>& armed, std::string& described) {
  // Faults that spoil one event, and those that spoil a whole call, which are drawn less often.
  static constexpr Fault kOfEvents[] = {
      Fault::kStaysBusy,    Fault::kCompletesLate, Fault::kArrivesButFails, Fault::kTransferLost,
      Fault::kStartsLate,   Fault::kRefusedReport, Fault::kRefusedFrames,   Fault::kRefusedReads,
      Fault::kOutputLost,   Fault::kReadFails,     Fault::kInputLate,       Fault::kInputRepeated,
      Fault::kInputUnasked, Fault::kChipResets,    Fault::kFeatureFails,    Fault::kSlowFrames};
  static constexpr Fault kOfCalls[] = {Fault::kLatency, Fault::kSilentSensor};
  constexpr int kWholeCallOneIn = 16;
  // Each of the two whole-call faults comes up in 1 draw of 32, each of the sixteen others in 15
  // of 256.
  const Fault drawn =
      random() % kWholeCallOneIn == 0 ? AnyOf(random, kOfCalls) : AnyOf(random, kOfEvents);
  if (std::ranges::any_of(
          armed, [&](const Armed& one) { return WindowOf(one.fault) == WindowOf(drawn); })) {
    return;
  }
  Armed one{drawn, AnySkip(random)};
  const int count = AnyCount(random);
  // Reads as skip+count: " at 5+2" lets five events pass and spoils the next two. Cases that draw
  // their own count must write this text anew.
  std::string detail = " at " + std::to_string(one.skip) + "+" + std::to_string(count);
  switch (one.fault) {
    case Fault::kStaysBusy:
    case Fault::kCompletesLate:
    case Fault::kArrivesButFails:
    case Fault::kTransferLost:
    case Fault::kStartsLate: {
      // The cast relies on both enums giving the five transfer faults the same values.
      const auto fault = static_cast<TransferFault>(one.fault);
      int extent = AnyOf(random, kLateMs);
      // What the extent may be depends on the fault: 1 to 60 here, 0 to 2 for `kArrivesButFails`,
      // and a value of `kLateMs` for the other three.
      if (fault == TransferFault::kStaysBusy) extent = 1 + static_cast<int>(random() % 60);
      if (fault == TransferFault::kArrivesButFails) extent = static_cast<int>(random() % 3);
      bridge_.FailTransfers(fault, one.skip, count, extent);
      detail += " of " + std::to_string(extent);
      break;
    }
    case Fault::kRefusedReport:
      one.id = AnyOf<uint8_t>(random, {kAny, kAny, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17});
      bridge_.FailReports(one.id, one.skip, count);
      break;
    case Fault::kRefusedFrames: {
      // A sensor that stops answering within a write leaves its outcome unknown.
      one.skip = AnySkip(random) % 256;
      // A third of these draws refuse frames until `Calm`, so retries within the call cannot
      // outlast them.
      const int frames = AnyOf(random, {1, 2, 3, 12, kForEver, kForEver});
      Sensor().FailFrames(one.skip, frames);
      detail = " at " + std::to_string(one.skip) + "+" + std::to_string(frames);
      break;
    }
    case Fault::kRefusedReads: {
      // A sensor that answers no question about its state takes frames that cannot be confirmed.
      one.skip = AnySkip(random) % 256;
      const int reads = AnyOf(random, {1, 2, 3, 12, 40, kForEver});
      Sensor().FailReads(one.skip, reads);
      detail = " at " + std::to_string(one.skip) + "+" + std::to_string(reads);
      break;
    }
    case Fault::kOutputLost:
      // Leaves out 0x13 and 0x16, the ids that the input faults below draw.
      one.id = AnyOf<uint8_t>(random, {kAny, kAny, 0x11, 0x12, 0x14, 0x15, 0x17});
      bridge_.FailUsb(UsbFault::kOutputLost, one.id, one.skip, count);
      break;
    case Fault::kReadFails:
      bridge_.FailUsb(UsbFault::kReadFails, kAny, one.skip, count);
      break;
    case Fault::kInputLate: {
      one.id = AnyOf<uint8_t>(random, {kAny, 0x13, 0x16});
      const int extent = AnyOf(random, kLateMs);
      bridge_.FailUsb(UsbFault::kInputLate, one.id, one.skip, count, extent);
      detail += " by " + std::to_string(extent) + " ms";
      break;
    }
    case Fault::kInputRepeated:
      one.id = AnyOf<uint8_t>(random, {kAny, 0x13, 0x16});
      bridge_.FailUsb(UsbFault::kInputRepeated, one.id, one.skip, count);
      break;
    case Fault::kInputUnasked: {
      // Mostly one, as a chip that stumbles once; or a few. Half of them come ahead of a true
      // answer that takes a few milliseconds longer than usual.
      one.id = AnyOf<uint8_t>(random, {kAny, 0x13, 0x16});
      const int unasked = AnyOf(random, {1, 1, 1, 3});
      bridge_.FailUsb(UsbFault::kInputUnasked, one.id, one.skip, unasked,
                      static_cast<int>(random()));
      // Late input has a single window, so the companion delay is added only if no late input is
      // armed yet.
      const bool late_free = std::ranges::none_of(
          armed, [](const Armed& other) { return other.fault == Fault::kInputLate; });
      if (late_free && random() % 2 == 0) {
        const int late_ms = 1 + static_cast<int>(random() % 3);
        // Takes the same id, skip and count as the unasked input, so that the delay falls on the
        // answers it is meant to precede.
        bridge_.FailUsb(UsbFault::kInputLate, one.id, one.skip, unasked, late_ms);
        // Recorded as a fault of its own, so that it is tallied and a later draw of late input in
        // this call is dropped.
        armed.push_back({Fault::kInputLate, one.skip, one.id});
        detail += ", ahead of answers " + std::to_string(late_ms) + " ms late";
      }
      break;
    }
    case Fault::kChipResets:
      bridge_.FailUsb(UsbFault::kChipResets, kAny, one.skip, 1);
      detail = " at " + std::to_string(one.skip);
      break;
    case Fault::kFeatureFails:
      // Keeps the skip within 0 to 3, as at an opening; a larger one would rarely be reached.
      one.skip %= 4;
      ArmFeatureFault(random, one, detail);
      break;
    case Fault::kSlowFrames: {
      // A sensor busy with a frame for longer than one wait for it, or than two.
      one.skip = AnySkip(random) % 256;
      const int frames = AnyOf(random, {1, 1, 2, 3});
      const int busy_ms = AnyOf(random, {200, 2999, 3001, 4500, 6500});
      Sensor().SlowFrames(one.skip, frames, std::chrono::milliseconds(busy_ms));
      detail = " at " + std::to_string(one.skip) + "+" + std::to_string(frames) + " for " +
               std::to_string(busy_ms) + " ms";
      break;
    }
    case Fault::kLatency: {
      const int most = AnyOf(random, {5, 100, 2999, 4500, 5999, 9000});
      // No latency here may exceed `kLatestAnswer`, 9000 ms, on which the soak's wait before calm
      // calls rests; the assertion on `kLateMs` does not cover this list.
      bridge_.SetLatency(0ms, std::chrono::milliseconds(most), static_cast<uint32_t>(random()));
      // The chip may also be slow to take output reports, as when its buffers are full.
      const int most_out = AnyOf(random, {1, 5, 20});
      bridge_.SetOutputLatency(0ms, std::chrono::milliseconds(most_out),
                               static_cast<uint32_t>(random()));
      detail = " up to " + std::to_string(most) + " ms in, " + std::to_string(most_out) + " ms out";
      break;
    }
    case Fault::kSilentSensor:
      Sensor().SetSilent(true);
      detail.clear();
      break;
    // Never drawn here: `Arm` sets the lost measurement itself, and the soak brings about the
    // other three between calls.
    case Fault::kLostMeasurement:
    case Fault::kBridgeReset:
    case Fault::kRestart:
    case Fault::kReplug:
      break;
  }
  // `ArmFeatureFault` has already added its id. Ids print in decimal, so 0x13 shows as 19.
  if (one.id != kAny && one.fault != Fault::kFeatureFails) {
    detail += " of id " + std::to_string(one.id);
  }
  described += std::string(" ") + NameOf(one.fault) + detail + ";";
  armed.push_back(one);
}

// Must undo whatever `ArmOne` and `Arm` can set: a fault missing here would run on into the calls
// that count as free of faults.
void SoakBench::Calm() {
  // One call is enough for all five transfer faults, as they share a window; the USB faults have
  // one for each kind and need the loop.
  bridge_.FailTransfers(TransferFault::kLost, 0, 0);
  bridge_.FailReports(kAny, 0, 0);
  for (std::size_t fault = 0; fault < Bench::kUsbFaultKinds; ++fault)
    bridge_.FailUsb(static_cast<UsbFault>(fault), kAny, 0, 0);
  // A new seed each time gives each call other delays, yet the same ones when the soak's seed is
  // run again.
  bridge_.SetLatency(0ms, usual_latency_, ++latency_seed_);
  bridge_.SetOutputLatency(0ms, usual_output_latency_, ++latency_seed_);
  Sensor().FailFrames(0, 0);
  Sensor().FailReads(0, 0);
  Sensor().SlowFrames(0, 0, 0us);
  Sensor().SetSilent(false);
  Sensor().FailMeasurements(0, 0);
}

// The bridge takes `kReenumeration` to come back, a time that the soak's recovery limit includes.
void SoakBench::Replug() {
  bridge_.Unplug();
  bridge_.Plug(Bench::WheelBridge::kReenumeration);
}

// Returns what happened since the previous take and starts afresh, so the soak also calls it just
// to discard what came before a call.
Traffic SoakBench::TakeTraffic() {
  // Empties the bus's record in place; open devices refer to that same object and go on counting
  // in it.
  Traffic traffic = std::exchange(p_bus_->traffic, {});
  const int measurements = Sensor().MeasurementCount();
  // The sensor's count only grows between takes, so the difference is what is new: 7 at the last
  // take and 9 now give 2, and 9 becomes the next baseline.
  traffic.measurements = measurements - std::exchange(measurements_, measurements);
  traffic.values = Sensor().TakeValues();
  return traffic;
}

// Tells whether a fault armed for the call met anything to spoil. The soak asks this after the
// call and before `Calm`.
bool SoakBench::Struck(const Armed& armed, const Traffic& traffic) const {
  const Bench::WheelBridge::FaultCounts bridge = bridge_.Struck();
  const Bench::WheelSensor::FaultCounts sensor = bridge_.Sensor().Struck();
  const auto usb = [&](UsbFault fault) { return bridge.usb.at(static_cast<std::size_t>(fault)); };
  switch (armed.fault) {
    case Fault::kStaysBusy:
    case Fault::kCompletesLate:
    case Fault::kArrivesButFails:
    case Fault::kTransferLost:
    case Fault::kStartsLate:
      // One counter serves all five, which is enough because a call has at most one of them armed.
      return bridge.transfers > 0;
    case Fault::kRefusedReport:
      return bridge.reports > 0;
    case Fault::kRefusedFrames:
      return sensor.frames > 0;
    case Fault::kRefusedReads:
      return sensor.reads > 0;
    case Fault::kSlowFrames:
      return sensor.slow_frames > 0;
    case Fault::kOutputLost:
      return usb(UsbFault::kOutputLost) > 0;
    case Fault::kReadFails:
      return usb(UsbFault::kReadFails) > 0;
    case Fault::kInputLate:
      return usb(UsbFault::kInputLate) > 0;
    case Fault::kInputRepeated:
      return usb(UsbFault::kInputRepeated) > 0;
    case Fault::kInputUnasked:
      return usb(UsbFault::kInputUnasked) > 0;
    case Fault::kChipResets:
      return usb(UsbFault::kChipResets) > 0;
    case Fault::kFeatureFails:
      return usb(UsbFault::kFeatureFails) > 0;
    case Fault::kLatency:
      // Latency has no counter, so any attempt to read, even one that timed out, counts as having
      // met it.
      return traffic.reads > 0;
    case Fault::kSilentSensor:
      // A silent sensor shows only if the program addressed it, which these two reports stand for.
      return traffic.sent[kWriteThenRead] + traffic.sent[kWriteData] > 0;
    case Fault::kLostMeasurement:
      return sensor.measurements > 0;
    case Fault::kBridgeReset:
    case Fault::kRestart:
    case Fault::kReplug:
      // These are done outright and not armed to wait for an event, so they have struck by the
      // time they are recorded.
      return true;
  }
  return false;
}

}  // namespace Soak
