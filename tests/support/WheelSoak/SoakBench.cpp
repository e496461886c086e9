#include "tests/support/WheelSoak/SoakBench.h"

#include <numeric>
#include <utility>

namespace Soak {
namespace {

using namespace std::chrono_literals;
using Bench::Babble;
using Bench::TransferFault;
using Bench::UsbFault;
using Bench::WheelBridge;

constexpr int kForEver = 1'000'000;
constexpr uint8_t kAny = WheelBridge::kAnyReport;
constexpr uint8_t kWriteThenRead = 0x11;
constexpr uint8_t kWriteData = 0x14;

constexpr const char* kNames[kFaultKinds] = {"busy",
                                             "late",
                                             "error but delivered",
                                             "lost transfer",
                                             "refused report",
                                             "refused frames",
                                             "output lost",
                                             "read fails",
                                             "input late",
                                             "input repeated",
                                             "latency",
                                             "babbled answers",
                                             "babbled garbage",
                                             "silent sensor",
                                             "lost measurement",
                                             "restart",
                                             "re-plug"};

// Answers later than the response time-out come within twice it.
constexpr int kLateMs[] = {1, 20, 500, 2999, 3001, 4500, 5999};

template <typename Value, std::size_t n>
Value AnyOf(Random& random, const Value (&values)[n]) {
  return values[random() % n];
}

// Mostly early in a call, but as far as a matrix goes.
int AnySkip(Random& random) {
  const int bits = static_cast<int>(random() % 11);
  return bits == 0 ? 0 : static_cast<int>(random() % (1U << bits));
}

int AnyCount(Random& random) { return AnyOf(random, {1, 1, 2, 3, 12}); }

int Sum(const std::array<int, 256>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

int CountOf(const std::array<int, 256>& counts, uint8_t id) {
  return id == kAny ? Sum(counts) : counts[id];
}

}  // namespace

const char* NameOf(Fault fault) { return kNames[static_cast<int>(fault)]; }

class SoakBench::CountingBus final : public Bench::WheelBus {
 public:
  std::unique_ptr<Platform::HidDevice> Open(const std::string& path) override {
    auto p_device = WheelBus::Open(path);
    return p_device ? std::make_unique<Counted>(std::move(p_device), traffic) : nullptr;
  }

  Traffic traffic;

 private:
  class Counted final : public Platform::HidDevice {
   public:
    Counted(std::unique_ptr<HidDevice> p_device, Traffic& traffic)
        : p_device_(std::move(p_device)), traffic_(traffic) {}

    bool Write(const Platform::HidReport& report) override {
      ++traffic_.sent.at(report.at(0));
      return p_device_->Write(report);
    }
    std::optional<Platform::HidReport> Read(std::chrono::milliseconds timeout) override {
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
      bridge_(p_bus_->Add({.serial = serial_, .seed = seed})),
      latency_seed_(seed) {
  Random random(seed ^ 0x5EED5EEDU);
  const auto busy = random() % 2 == 0 ? Bench::BusyFrames::kRefused : Bench::BusyFrames::kDropped;
  const auto foreign =
      random() % 2 == 0 ? Bench::ForeignValues::kIgnored : Bench::ForeignValues::kStored;
  const auto frame = std::chrono::microseconds(AnyOf(random, {20, 200, 1000}));
  const auto store = std::chrono::microseconds(AnyOf(random, {3000, 12000}));
  Sensor().SetKind(busy, foreign);
  Sensor().SetFrameTime(frame, store);
  usual_latency_ = std::chrono::milliseconds(random() % 3);
  kind_ = std::string(busy == Bench::BusyFrames::kRefused ? "refuses" : "drops") +
          " frames while busy, " +
          (foreign == Bench::ForeignValues::kIgnored ? "ignores" : "stores") + " foreign values, " +
          std::to_string(frame.count()) + "/" + std::to_string(store.count()) +
          " µs a frame/store, latency up to " + std::to_string(usual_latency_.count()) + " ms";
  Calm();
  measurements_ = Sensor().MeasurementCount();
}

SoakBench::~SoakBench() = default;

std::vector<Armed> SoakBench::Arm(Random& random, std::string& described) {
  std::vector<Armed> armed;
  const int faults = static_cast<int>(random() % 4);
  for (int i = 0; i < faults; ++i) ArmOne(random, armed, described);
  // It strikes only a call that starts a measurement, which few do, so it comes often.
  if (random() % 3 == 0) {
    Sensor().FailMeasurements(0, 1);
    armed.push_back({Fault::kLostMeasurement});
    described += " lost measurement;";
  }
  return armed;
}

void SoakBench::ArmOne(Random& random, std::vector<Armed>& armed, std::string& described) {
  // Faults that spoil one event, and those that spoil a whole call, which are drawn less often:
  // a babbling bridge is also the slowest to simulate.
  static constexpr Fault kOfEvents[] = {
      Fault::kStaysBusy,     Fault::kCompletesLate, Fault::kArrivesButFails, Fault::kTransferLost,
      Fault::kRefusedReport, Fault::kRefusedFrames, Fault::kOutputLost,      Fault::kReadFails,
      Fault::kInputLate,     Fault::kInputRepeated};
  static constexpr Fault kOfCalls[] = {Fault::kLatency, Fault::kBabbledAnswers,
                                       Fault::kBabbledGarbage, Fault::kSilentSensor};
  constexpr int kWholeCallOneIn = 16;
  const Fault drawn =
      random() % kWholeCallOneIn == 0 ? AnyOf(random, kOfCalls) : AnyOf(random, kOfEvents);
  Armed one{drawn, AnySkip(random)};
  const int count = AnyCount(random);
  std::string detail = " at " + std::to_string(one.skip) + "+" + std::to_string(count);
  switch (one.fault) {
    case Fault::kStaysBusy:
    case Fault::kCompletesLate:
    case Fault::kArrivesButFails:
    case Fault::kTransferLost: {
      const auto fault = static_cast<TransferFault>(one.fault);
      const int extent = fault == TransferFault::kStaysBusy ? 1 + static_cast<int>(random() % 60)
                                                            : AnyOf(random, kLateMs);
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
      const int frames = AnyOf(random, {1, 2, 3, 12, kForEver, kForEver});
      Sensor().FailFrames(one.skip, frames);
      detail = " at " + std::to_string(one.skip) + "+" + std::to_string(frames);
      break;
    }
    case Fault::kOutputLost:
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
    case Fault::kLatency: {
      const int most = AnyOf(random, {5, 100, 2999, 4500, 5999});
      bridge_.SetLatency(0ms, std::chrono::milliseconds(most), static_cast<uint32_t>(random()));
      detail = " up to " + std::to_string(most) + " ms";
      break;
    }
    case Fault::kBabbledAnswers:
    case Fault::kBabbledGarbage:
      bridge_.SetBabbling(one.fault == Fault::kBabbledAnswers ? Babble::kAnswers
                                                              : Babble::kGarbage);
      babbling_ = true;
      detail.clear();
      break;
    case Fault::kSilentSensor:
      Sensor().SetSilent(true);
      detail.clear();
      break;
    case Fault::kLostMeasurement:
    case Fault::kRestart:
    case Fault::kReplug:
      break;
  }
  if (one.id != kAny) detail += " of id " + std::to_string(one.id);
  described += std::string(" ") + NameOf(one.fault) + detail + ";";
  armed.push_back(one);
}

void SoakBench::Calm() {
  bridge_.FailTransfers(TransferFault::kLost, 0, 0);
  bridge_.FailReports(kAny, 0, 0);
  for (const UsbFault fault : {UsbFault::kOutputLost, UsbFault::kReadFails, UsbFault::kInputLate,
                               UsbFault::kInputRepeated})
    bridge_.FailUsb(fault, kAny, 0, 0);
  bridge_.SetLatency(0ms, usual_latency_, ++latency_seed_);
  if (std::exchange(babbling_, false)) bridge_.SetBabbling(Babble::kQuiet);
  Sensor().FailFrames(0, 0);
  Sensor().SetSilent(false);
  Sensor().FailMeasurements(0, 0);
}

void SoakBench::Replug() {
  bridge_.Unplug();
  bridge_.Plug();
}

Traffic SoakBench::TakeTraffic() {
  Traffic traffic = std::exchange(p_bus_->traffic, {});
  const int measurements = Sensor().MeasurementCount();
  traffic.measurements = measurements - std::exchange(measurements_, measurements);
  return traffic;
}

bool SoakBench::Reached(const Armed& armed, const Traffic& traffic) {
  const int transfers = traffic.sent[kWriteThenRead] + traffic.sent[kWriteData];
  switch (armed.fault) {
    case Fault::kStaysBusy:
    case Fault::kCompletesLate:
    case Fault::kArrivesButFails:
    case Fault::kTransferLost:
      return transfers > armed.skip;
    case Fault::kRefusedReport:
      return CountOf(traffic.sent, armed.id) + CountOf(traffic.received, armed.id) > armed.skip;
    case Fault::kRefusedFrames:
      return traffic.sent[kWriteData] > armed.skip;
    case Fault::kOutputLost:
      return CountOf(traffic.sent, armed.id) > armed.skip;
    case Fault::kReadFails:
      return traffic.reads > armed.skip;
    case Fault::kInputLate:
    case Fault::kInputRepeated:
      return CountOf(traffic.received, armed.id) > armed.skip;
    case Fault::kLatency:
    case Fault::kBabbledAnswers:
    case Fault::kBabbledGarbage:
      return traffic.reads > 0;
    case Fault::kSilentSensor:
      return transfers > 0;
    case Fault::kLostMeasurement:
      return traffic.measurements > armed.skip;
    case Fault::kRestart:
    case Fault::kReplug:
      return true;
  }
  return false;
}

}  // namespace Soak
