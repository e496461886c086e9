// The wheel colorimeter's USB reports. The bench's wheel answers, and the input says which of its
// reports are forged: a conversation holds thousands, and would not survive changes to a recording.

#include <QDataStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "Bench/Wheel/WheelBus.h"
#include "Platform/Core/Clock.h"
#include "Tessaline/HidSmbus.h"
#include "Tessaline/RegisterMap.h"
#include "TlLumidexWheel/TlLumidexWheelFactory.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"

namespace Fuzz {
namespace {

using Platform::HidReport;
using Answer = std::optional<HidReport>;

// The order counts: Pass treats everything before kReplaceForever as used up after one report, and
// kActionCount has to stay last because Advance divides by it.
enum Action : quint8 {
  kReplace,
  kFlipBits,
  kFail,
  kReplaceForever,
  kFlipBitsForever,
  kActionCount
};

// On the wire: the three numbers, then the bytes.
struct Forgery {
  quint16 skip = 0;  // The reports that pass before it.
  quint8 action = kReplace;
  HidReport bytes = {};
};

// QDataStream writes the highest byte first. A forgery with no skip, kFlipBits and four zero bytes
// becomes 00 00 01 04 00 00 00 00. The size has one byte, so a report may hold at most 255.
QByteArray Encode(const std::vector<Forgery>& forgeries) {
  QByteArray script;
  QDataStream stream(&script, QIODevice::WriteOnly);
  for (const Forgery& forgery : forgeries) {
    stream << forgery.skip << forgery.action << static_cast<quint8>(forgery.bytes.size());
    for (const quint8 byte : forgery.bytes) stream << byte;
  }
  return script;
}

// Walks through the script as reports come in. next_ is the forgery now waiting, and its skip is
// counted down in place; the constructor loads the first one, so Pass finds it ready.
class Forger {
 public:
  explicit Forger(const QByteArray& script) : stream_(script) { Advance(); }

  Answer Pass(Answer report) {
    // A missing or empty report goes through as it is. It is not recorded and does not count
    // towards the skip.
    if (!report || report->empty()) return report;
    genuine.push_back({.bytes = *report});
    // The stream fails once Advance reads past the end of the script, and from then on reports
    // pass unchanged. An empty script fails at once, so it forges nothing, and a forgery that is
    // cut short is dropped.
    if (stream_.status() != QDataStream::Ok) return report;
    // With a skip of 2 two reports pass and the third is forged.
    if (next_.skip > 0) {
      --next_.skip;
      return report;
    }
    report = Forge(*report);
    // A forever action is not replaced, and its skip stays 0, so it meets every later report.
    if (next_.action < kReplaceForever) Advance();
    return report;
  }

  // The script that puts every report so far in its own place.
  std::vector<Forgery> genuine;

 private:
  void Advance() {
    quint8 size = 0;
    stream_ >> next_.skip >> next_.action >> size;
    // Makes any byte a valid action: 7 becomes 2, which is kFail.
    next_.action %= kActionCount;
    next_.bytes.resize(size);
    for (quint8& byte : next_.bytes) stream_ >> byte;
  }

  [[nodiscard]] Answer Forge(HidReport report) const {
    if (next_.action == kFail) return std::nullopt;
    if (next_.action == kReplace || next_.action == kReplaceForever) return next_.bytes;
    // Only the length that both share is changed, so the report keeps its size. Zero bytes flip
    // nothing, which the conversation seeds rely on.
    for (std::size_t i = 0; i < std::min(report.size(), next_.bytes.size()); ++i) {
      report[i] ^= next_.bytes[i];
    }
    return report;
  }

  QDataStream stream_;
  Forgery next_;
};

// Stands between the driver and the bench's wheel. What the driver sends goes through untouched,
// and both ways of reading pass the forger. It only refers to the forger, which must outlive it.
class ForgedDevice : public Platform::HidDevice {
 public:
  ForgedDevice(std::unique_ptr<HidDevice> p_device, Forger& forger)
      : p_device_(std::move(p_device)), forger_(forger) {}

  bool Write(const HidReport& report) override { return p_device_->Write(report); }
  Answer Read(std::chrono::milliseconds timeout) override {
    return forger_.Pass(p_device_->Read(timeout));
  }
  bool SetFeature(const HidReport& report) override { return p_device_->SetFeature(report); }
  Answer GetFeature(std::uint8_t id) override { return forger_.Pass(p_device_->GetFeature(id)); }

 private:
  std::unique_ptr<HidDevice> p_device_;
  Forger& forger_;
};

// A bus with one wheel under constant light. The forger belongs to the bus and not to a device, so
// the script carries on if the driver closes the wheel and opens it again.
struct ForgedBus : Bench::WheelBus {
  explicit ForgedBus(const QByteArray& script) : forger(script) {
    Add({.light = [] { return std::array{95.0, 100.0, 109.0}; }});
  }

  std::unique_ptr<Platform::HidDevice> Open(const std::string& path) override {
    auto p_device = WheelBus::Open(path);
    return p_device ? std::make_unique<ForgedDevice>(std::move(p_device), forger) : nullptr;
  }

  Forger forger;
};

// Puts the forged bus and a virtual clock behind the program's seams for as long as it lives, so
// callers keep it as a local through the whole conversation. p_bus stands before hid because hid
// is made from it.
struct ForgedWheel {
  explicit ForgedWheel(const QByteArray& script) : p_bus(std::make_shared<ForgedBus>(script)) {}

  std::shared_ptr<ForgedBus> p_bus;
  Platform::ScopedBackEnd<Platform::Clock> clock{Platform::ClockSeam(),
                                                 std::make_shared<Platform::VirtualClock>()};
  Platform::ScopedBackEnd<Platform::HidBus> hid{Platform::HidSeam(), p_bus};
};

// Every bridge call that reads a report, once.
bool AskBridge() {
  using namespace Tessaline;
  const Bench::WheelSettings ids;
  BridgeHandle handle;
  TransferStatus transfer;
  SmbusConfig smbus;
  UsbConfig usb;
  std::array<std::uint8_t, kLongestTransfer> data{};
  std::array<char, 16> text{};
  std::uint8_t byte = 0;
  std::uint8_t count = 0;
  std::size_t length = 0;
  // A braced list is evaluated from left to right, so the wheel is opened first. No call depends
  // on the one before having succeeded: after a failure the rest still run and meet their reports.
  const std::array statuses{
      HidSmbus_Open(handle, 0, ids.vendor_id, ids.product_id),
      HidSmbus_AddressReadRequest(handle, Mailbox::kSlaveAddress, 1, std::span(data).first(1)),
      HidSmbus_TransferStatusRequest(handle),
      HidSmbus_GetTransferStatusResponse(handle, transfer),
      HidSmbus_ForceReadResponse(handle, 1),
      HidSmbus_GetReadResponse(handle, byte, data, count),
      HidSmbus_GetSmbusConfig(handle, smbus),
      HidSmbus_GetUsbConfig(handle, usb),
      HidSmbus_GetLock(handle, byte),
      HidSmbus_GetManufacturingString(handle, text, length),
      HidSmbus_GetProductString(handle, text, length),
      HidSmbus_GetSerialString(handle, text, length)};
  // Checked whatever the calls returned, since a forged report could state more bytes than the
  // buffer has.
  Require(count <= data.size() && length <= text.size(), "a length lies within its buffer");
  return std::ranges::count(statuses, HID_SMBUS_SUCCESS) == std::ssize(statuses);
}

// Runs once without forgeries and turns the recorded reports into a script that replaces each with
// itself. The reader accepts it, and every byte of every report lies open to changes.
QByteArrayList ReportSeeds() {
  const ForgedWheel wheel({});
  AskBridge();
  return {Encode(wheel.p_bus->forger.genuine)};
}

bool ReadReports(const QByteArray& bytes) {
  const ForgedWheel wheel(bytes);
  return AskBridge();
}

// As the driver does, from finding the sensor to a reading.
bool ConnectAndMeasure() {
  TlLumidexWheelFactory sdk;
  std::vector<TlLumidexWheel::SensorHandle> sensors;
  // The list is asked for first, since front() needs at least one sensor.
  if (!sdk.GetSensorList(sensors) ||
      sdk.Initialize(sensors.front()) != TlLumidexWheelErrMsg::Success) {
    return false;
  }
  TlLumidexWheel::DeviceVersion version;
  std::string serial;
  // These three may fail under forged reports without ending the conversation, so that the
  // measurement is still reached.
  std::ignore = sdk.GetDeviceVersion(version);
  std::ignore = sdk.GetBridgeSerialNumber(serial);
  std::ignore = sdk.IsSensorReset();

  TlLumidexWheel::Tristimulus reading;
  if (sdk.Measure(reading) != TlLumidexWheelErrMsg::Success) return false;
  // Looks at the reading only after the driver has called it a success: a forged report may make
  // Measure fail, but not pass off NaN, infinity or a negative value as light.
  for (const float value : {reading.X, reading.Y, reading.Z}) {
    Require(std::isfinite(value) && value >= 0, "a reading is an amount of light");
  }
  return true;
}

// Forgeries that change nothing yet, spread over the conversation.
QByteArrayList ConversationSeeds() {
  constexpr int kSeedCount = 16;
  const ForgedWheel wheel({});
  ConnectAndMeasure();
  // If a conversation has 3200 reports, the step is 200, and seed 3 starts after 600 of them.
  const std::size_t step = wheel.p_bus->forger.genuine.size() / kSeedCount;
  QByteArrayList seeds;
  for (int index = 0; index < kSeedCount; ++index) {
    // Four forgeries of four zero bytes each. The first waits for its place, the next two take the
    // reports right after it, and the last stays for the rest, so the fuzzer can turn single or
    // lasting changes on by altering bytes.
    std::vector<Forgery> forgeries(4, {0, kFlipBits, HidReport(4)});
    forgeries.front().skip = index * step;
    forgeries.back().action = kFlipBitsForever;
    seeds << Encode(forgeries);
  }
  return seeds;
}

bool ReadConversation(const QByteArray& bytes) {
  const ForgedWheel wheel(bytes);
  return ConnectAndMeasure();
}

}  // namespace

// The two differ in reach: the first takes each bridge call once, the second runs the whole driver
// on top of them.
constexpr Reader kUsbReport{"usb-report", Form::Binary, ReportSeeds, ReadReports};
constexpr Reader kUsbConversation{"usb-conversation", Form::Binary, ConversationSeeds,
                                  ReadConversation};

}  // namespace Fuzz
