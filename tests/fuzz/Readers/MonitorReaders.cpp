// What a monitor says about itself.

#include <algorithm>
#include <numeric>
#include <tuple>

#include "Calibration/monitor/MonitorDiscovery.h"
#include "Calibration/monitor/MonitorManager.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"
#include "tests/support/Bench/OnBench.h"

namespace Fuzz {
namespace {

constexpr int kEdidBlockSize = 128;

// Sets up one bench at a time and takes it down before the next. Monitors without an answer give
// an empty one, which is dropped at the end.
template <typename Ask>
QByteArrayList AskBenchMonitors(Ask ask) {
  QByteArrayList answers;
  for (const char* name : {"wide.ini", "compact.ini", "office.ini"}) {
    const OnBench bench(name);
    answers << ask(bench.GetMonitor());
  }
  answers.removeAll({});
  return answers;
}

QByteArrayList EdidSeeds() {
  return AskBenchMonitors([](Bench::Monitor& monitor) { return ToByteArray(monitor.Edid()); });
}

// Mutated bytes rarely keep a valid checksum, so this repairs the first block. Its 128 bytes must
// sum to a multiple of 256: if the first 127 sum to 1000, the last becomes 24. Shorter input stays
// as it is.
std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> edid) {
  if (edid.size() >= kEdidBlockSize) {
    edid[kEdidBlockSize - 1] = -std::accumulate(edid.begin(), edid.begin() + kEdidBlockSize - 1, 0);
  }
  return edid;
}

bool IsPrintable(const std::string& text) {
  return std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

// Describes the same bytes twice, repaired and raw. When the raw checksum is already right, the
// two displays have identical EDIDs, and their names and serial numbers must still differ.
bool ReadEdid(const QByteArray& bytes) {
  const std::vector<Platform::Display> displays{{"DP-1", "1", {}, WithChecksum(ToVector(bytes))},
                                                {"DP-2", "2", {}, ToVector(bytes)}};
  const std::vector<MonitorInfo> monitors = DescribeMonitors(displays, false);
  const MonitorInfo& monitor = monitors.at(0);
  Require(monitor.unique_name != monitors.at(1).unique_name &&
              monitor.serial_number != monitors.at(1).serial_number,
          "two monitors can be told apart");

  const EDID& edid = monitor.edid;
  Require(IsPrintable(monitor.unique_name + monitor.serial_number + edid.GetProductID()),
          "a monitor's names are printable");
  Require(std::min(edid.GetHorizontalActivePixels(), edid.GetVerticalActivePixels()) >= 0 &&
              std::min(edid.GetMaxHorizontalImageSize(), edid.GetMaxVerticalImageSize()) >= 0,
          "no size is negative");
  if (IsSampled(bytes)) std::ignore = edid.GetManufacturerName();
  std::ignore = SupportsHardwareCal(monitor);
  // Acceptance is judged by the repaired display.
  return !edid.IsEmpty();
}

QByteArrayList CapabilitySeeds() {
  return AskBenchMonitors([](Bench::Monitor& monitor) {
    return QByteArray::fromStdString(monitor.GetCapabilities().value_or(""));
  });
}

bool ReadCapabilityString(const QByteArray& bytes) {
  // An exact copy without QByteArray's closing zero, so that AddressSanitizer can notice a parser
  // reading past the end.
  const std::vector<char> text(bytes.begin(), bytes.end());
  const auto list = CapabilityList::Parse({text.data(), text.size()});
  if (!list) return false;
  Require(list->Count() > 0, "an accepted string lists a code");
  std::ignore = list->Contains(VcpCode::FirmwareLevel);
  return true;
}

}  // namespace

// The binary form keeps the custom mutator to libFuzzer's own changes; the text form below also
// gets hard numbers.
constexpr Reader kEdid{"edid", Form::Binary, EdidSeeds, ReadEdid};
constexpr Reader kCapabilityString{"capability-string", Form::Text, CapabilitySeeds,
                                   ReadCapabilityString};

}  // namespace Fuzz
