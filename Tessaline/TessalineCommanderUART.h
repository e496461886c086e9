// The AT commands of the serial sensor: each sends one request line and checks one reply.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Tessaline/AtCommands.h"

namespace Tessaline {

class TessalineCommandHandlerUART;

// A command writes its results only when the whole reply is valid.
class TessalineCommanderUART {
 public:
  // The handler, the bytes, their number, the time-out and, for a read, whether to wait for a byte.
  using SendCallback =
      std::function<bool(TessalineCommandHandlerUART&, const uint8_t*, uint8_t, const uint16_t&)>;
  using ReadCallback =
      std::function<bool(TessalineCommandHandlerUART&, uint8_t*, uint8_t, const uint16_t&, bool)>;

  static constexpr uint16_t kReplyTimeoutMs = 10000;

  TessalineCommanderUART(SendCallback send, ReadCallback read,
                         TessalineCommandHandlerUART& handler);

#define TESSALINE_DECLARE(name, parameters, arguments) bool name parameters;
  TESSALINE_AT_COMMANDS(TESSALINE_DECLARE)
#undef TESSALINE_DECLARE

  // The bare callbacks. What arrives overwrites the beginning of `buffer`.
  bool Send(std::string_view bytes);
  void Receive(std::string& buffer);

 private:
  struct Command {
    std::string_view name;
    std::string request;  // without its line feed
    uint8_t reply_size = 8;
    std::string_view delimiters = ", ";
    int base = 10;  // of the reply's integers
  };

  bool Exchange(const Command& command, std::string& reply);
  bool Order(const Command& command);
  template <typename... Values>
  bool Query(const Command& command, Values&... values);
  bool Reset(const Command& command, std::string& reply);

  SendCallback send_;
  ReadCallback read_;
  TessalineCommandHandlerUART& handler_;
};

}  // namespace Tessaline
