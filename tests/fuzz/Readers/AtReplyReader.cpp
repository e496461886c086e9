// The serial sensor's replies. The first byte of an input chooses the AT command that gets one.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "Tessaline/AtReply.h"
#include "Tessaline/TessalineCommandHandlerUARTWin.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"

namespace Fuzz {
namespace {

using Commander = Tessaline::TessalineCommanderUART;

// Types other than floating point have no NaN or infinity, so they pass.
template <typename Value>
bool IsFinite(const Value& value) {
  if constexpr (std::is_floating_point_v<Value>) return std::isfinite(value);
  return true;
}

// Deduces the command's result types from its signature and keeps one value of each in a tuple, so
// a single function can drive commands of different shapes.
template <typename... Parameters>
bool Call(Commander& commander, bool (Commander::*command)(Parameters...)) {
  using Values = std::tuple<std::decay_t<Parameters>...>;
  // The tuple starts its numbers at zero, which lets the check below notice a failed command that
  // wrote something.
  Values values;
  const bool succeeded =
      std::apply([&](auto&... value) { return (commander.*command)(value...); }, values);
  Require(succeeded || values == Values(), "a failed command writes no result");
  Require(std::apply([](auto&... value) { return (IsFinite(value) && ...); }, values),
          "a result is a number");
  return succeeded;
}

// The plus turns each lambda into a plain function pointer, which gives all the array's elements
// one type.
#define FUZZ_CALL(name, parameters, arguments) \
  +[](Commander& commander) { return Call(commander, &Commander::name); },
constexpr std::array kCommands{TESSALINE_AT_COMMANDS(FUZZ_CALL)};
#undef FUZZ_CALL

bool ReadReply(const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  const QByteArray reply = bytes.mid(1);
  const auto send = [](auto&&...) { return true; };
  const auto receive = [&](auto&, std::uint8_t* p_buffer, std::uint8_t size, auto&&...) {
    // A short reply fills only the front of the buffer, and a long one is cut at size; receiving
    // succeeds either way.
    std::copy_n(reply.begin(), std::min<int>(size, reply.size()), p_buffer);
    return true;
  };
  Tessaline::TessalineCommandHandlerUARTWin handler;
  Commander commander(send, receive, handler);
  // The cast keeps bytes above 127 from becoming negative, and the remainder maps every byte to a
  // command.
  return kCommands.at(static_cast<std::uint8_t>(bytes[0]) % kCommands.size())(commander);
}

// For each command, the first of these replies that it takes.
QByteArrayList ReplySeeds() {
  const QByteArray number = QByteArray::fromStdString(Tessaline::FormatFixed(-0.25));
  const QByteArrayList replies{number + " OK\n", "20 OK\n", "1.2.3 OK\n", "1.5, 2 OK\n",
                               "1, 2, 3, 4, 5, 65535 OK\n"};
  QByteArrayList seeds;
  // The index itself serves as the first byte, so ReadReply picks exactly this command.
  for (char command = 0; command < std::ssize(kCommands); ++command) {
    const auto reply = std::ranges::find_if(
        replies, [&](const QByteArray& text) { return ReadReply(command + text); });
    // Stops a new command whose reply has a shape missing from the list above.
    Require(reply != replies.end(), "every command takes some reply");
    seeds << command + *reply;
  }
  return seeds;
}

}  // namespace

constexpr Reader kAtReply{"at-reply", Form::Text, ReplySeeds, ReadReply};

}  // namespace Fuzz
