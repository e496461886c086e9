/*
 * Finds a serial port by its device's name, opens it and moves raw bytes over it within time
 * limits. AT commands go from this class to its commander, which is given SendCommand and
 * ReadCommand to reach the line, so they share one port with direct callers. A send throws away
 * input not yet read, so a reply has to be read before the next send. Opening sleeps, then takes
 * one read and logs what the device said first.
 */
#include "Tessaline/TessalineCommandHandlerUARTWin.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Core/Clock.h"
#include "Tessaline/FindSerialPorts.h"
#include "Tessaline/LogObject.h"

namespace Tessaline {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// Slept through once the port is open and before the greeting is read, so a successful OpenDevice
// blocks for at least six seconds.
constexpr auto kStartUpPause = 6000ms;
// A read ends at a gap between two bytes, or when its total time is up.
constexpr auto kLongestGap = 50ms;
// With the base below, a buffer of 32 bytes is given 32 * 10 + 50 = 370 ms in all.
constexpr auto kReadTimePerByte = 10ms;
constexpr auto kReadTimeBase = 50ms;

constexpr uint8_t kGreetingSize = 32;
constexpr uint16_t kTimeoutMs = TessalineCommanderUART::kReplyTimeoutMs;

class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds time) : end_(Platform::GetClock()->Now() + time) {}

  [[nodiscard]] std::chrono::milliseconds Left() const {
    // Rounding up keeps a last fraction of a millisecond as 1 ms, so HasPassed() does not turn
    // true early.
    return std::chrono::ceil<std::chrono::milliseconds>(end_ - Platform::GetClock()->Now());
  }
  [[nodiscard]] bool HasPassed() const { return Left() <= 0ms; }

 private:
  Platform::Clock::Duration end_;
};

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An entry reads "name (port)". The device chooses its name, so only the last parentheses count.
std::optional<std::string> FindPort(const std::wstring& name) {
  for (const std::wstring& entry : FindSerialPorts({PortSearchFilter::kByClass, L"(COM & LPT)"})) {
    const std::size_t split = entry.rfind(L" (");
    if (entry.substr(0, split) == name) {
      // Leaves out the opening " (" and the closing parenthesis: "Wheel (ttyS0)" has 13 characters
      // and splits at 5, so 13 - 5 - 3 = 5 characters from position 7 give "ttyS0".
      return EncodeUtf8(entry.substr(split + 2, entry.size() - split - 3));
    }
  }
  return std::nullopt;
}

}  // namespace

TessalineCommandHandlerUARTWin::TessalineCommandHandlerUARTWin()
    : commander_(&TessalineCommandHandlerUART::SendCommand,
                 &TessalineCommandHandlerUART::ReadCommand, *this) {}

bool TessalineCommandHandlerUARTWin::OpenDevice(const std::wstring& name) {
  Log("Enter TessalineCommandHandlerUARTWin::OpenDevice");
  const auto port = FindPort(name);
  const bool opened = port && OpenPort(*port);
  Log("Exit TessalineCommandHandlerUARTWin::OpenDevice, ret = ", opened);
  return opened;
}

bool TessalineCommandHandlerUARTWin::OpenPort(const std::string& port) {
  std::printf("[] Search COM %s\n", port.c_str());
  if (const std::error_code error = port_.Open("/dev/" + port)) {
    Log("error code:", error.value());
    return false;
  }
  // The value is the failure flag. The time-outs are this class's own and cannot fail.
  Log("set_comport_timout:", false);
  if (port_.SetLine()) Log("set_comport_parameter:", false);
  Platform::GetClock()->Sleep(kStartUpPause);
  // ReadCommand leaves the bytes it did not receive as they were, so a short greeting is logged
  // padded with spaces.
  std::vector<uint8_t> greeting(kGreetingSize, ' ');
  ReadCommand(greeting.data(), kGreetingSize, kTimeoutMs, false);
  Log("First read ", AsText(greeting));
  return true;
}

bool TessalineCommandHandlerUARTWin::CloseDevice() {
  const LogScope scope("TessalineCommandHandlerUARTWin::CloseDevice");
  port_.Close();
  return true;
}

void TessalineCommandHandlerUARTWin::Test() {
  // Five letters and five zero bytes, all ten of which sizeof sends.
  constexpr uint8_t kHello[10] = "Hello";
  SendCommand(kHello, sizeof kHello, kTimeoutMs);
  uint8_t first_answer[kGreetingSize] = {};
  ReadCommand(first_answer, kGreetingSize, kTimeoutMs, false);

  // The sv literal keeps its four zeros, so this request is ten bytes long too.
  commander_.Send("Hello2\0\0\0\0"sv);
  std::string second_answer(kGreetingSize, '\0');
  commander_.Receive(second_answer);
}

void TessalineCommandHandlerUARTWin::SetLogFile(std::shared_ptr<std::wofstream> p_file) {
  LogObject::Global().SetLogFile(std::move(p_file));
}

bool TessalineCommandHandlerUARTWin::SendCommand(const uint8_t* p_data, uint8_t length,
                                                 const uint16_t& timeout) {
  const LogScope scope("TessalineCommandHandlerUARTWin::SendCommand");
  std::span unsent(p_data, length);
  Log("Write data:", DecodeUtf8(AsText(unsent)));
  // The rest of a long reply, or a late one, would pass for the answer to this request.
  port_.DiscardInput();
  const Deadline deadline{std::chrono::milliseconds(timeout)};
  // The port may take a part at a time. The first write comes before the clock is checked, so even
  // a zero time-out gets one try.
  do {
    const auto written = port_.Write(unsent, deadline.Left());
    if (!written) return false;
    unsent = unsent.subspan(*written);
  } while (!unsent.empty() && !deadline.HasPassed());
  return unsent.empty();
}

bool TessalineCommandHandlerUARTWin::ReadCommand(uint8_t* p_buffer, uint8_t size,
                                                 const uint16_t& timeout, bool wait) {
  const LogScope scope("TessalineCommandHandlerUARTWin::ReadCommand");
  const std::span buffer(p_buffer, size);
  const Deadline deadline{std::chrono::milliseconds(timeout)};
  // A failed port gives no count, which differs from 0 and so ends the wait at once. The time-out
  // is checked only between tries, so the last one may run past it; without `wait` there is a
  // single try.
  auto count = ReadOnce(buffer);
  while (wait && count == 0U && !buffer.empty() && !deadline.HasPassed()) count = ReadOnce(buffer);
  Log("Read data:", DecodeUtf8(AsText(buffer)));
  return count && (*count > 0 || !wait);
}

// The number of bytes received; nothing when the port failed before the first.
std::optional<std::size_t> TessalineCommandHandlerUARTWin::ReadOnce(std::span<uint8_t> buffer) {
  const Deadline deadline(kReadTimePerByte * std::ssize(buffer) + kReadTimeBase);
  std::size_t count = 0;
  while (count < buffer.size() && !deadline.HasPassed()) {
    const auto patience = count > 0 ? std::min(deadline.Left(), kLongestGap) : deadline.Left();
    const auto received = port_.Read(buffer.subspan(count), patience);
    if (!received && count == 0) return std::nullopt;
    // A gap and a failure after the first byte end the read alike, and the bytes already received
    // are kept.
    if (received.value_or(0) == 0) break;
    count += received.value_or(0);
  }
  return count;
}

}  // namespace Tessaline
