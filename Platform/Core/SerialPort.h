// A serial line: a real port or a pseudo-terminal, held exclusively while it is open.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "Platform/Core/Export.h"

namespace Platform {

class PLATFORM_CORE_EXPORT SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort() { Close(); }

  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Closes the port that was open before.
  [[nodiscard]] std::error_code Open(const std::string& path);
  void Close();

  // Raw bytes at 115200 baud, 8 data bits, no parity, one stop bit.
  [[nodiscard]] bool SetLine();
  void DiscardInput();

  // Each waits until some bytes can move and gives their number: 0 after the time-out, nothing
  // when the port is closed or its device has gone.
  [[nodiscard]] std::optional<std::size_t> Write(std::span<const uint8_t> bytes,
                                                 std::chrono::milliseconds timeout);
  [[nodiscard]] std::optional<std::size_t> Read(std::span<uint8_t> buffer,
                                                std::chrono::milliseconds timeout);

 private:
  int descriptor_ = -1;
};

}  // namespace Platform
