// The library's one run-time log: each line goes to the debugger output and to an optional file.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "Tessaline/Text.h"

namespace Tessaline {

// Bytes for a line, turned into hexadecimal text only when the line is written.
struct Hex {
  explicit Hex(uint8_t byte) : bytes{byte, 0}, count(1) {}
  explicit Hex(const std::array<uint8_t, 2>& frame) : bytes(frame), count(2) {}

  std::array<uint8_t, 2> bytes;
  uint8_t count;
};

class LogObject {
 public:
  // Lives until the library is unloaded.
  static LogObject& Global();

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The file is written as UTF-8 and never flushed; null ends the output to a file.
  void SetLogFile(std::shared_ptr<std::wofstream> p_file);

  // Joins texts, numbers and truth values without a separator. A narrow text ends at a zero byte.
  template <typename... Items>
  void WriteLine(const Items&... items) {
    if (enabled_) Flush((ToWide(items) + ...) + L'\n');
  }

 private:
  static std::wstring ToWide(int64_t number) { return std::to_wstring(number); }
  static std::wstring ToWide(std::string_view text) {
    return Widen(text.substr(0, text.find('\0')));
  }
  static std::wstring ToWide(std::wstring_view text) { return std::wstring(text); }
  static std::wstring ToWide(const Hex& hex) {
    return ToHexString(std::span(hex.bytes).first(hex.count));
  }

  void Flush(const std::wstring& line);

  std::atomic<bool> enabled_ = true;
  std::mutex mutex_;  // sensors on different threads share the file
  std::shared_ptr<std::wofstream> p_file_;
};

// A line with the library's tag in front.
template <typename... Items>
void Log(const Items&... items) {
  LogObject::Global().WriteLine("[Tessaline] ", items...);
}

// Frames an operation with its Enter and Exit lines.
class LogScope {
 public:
  explicit LogScope(std::string_view name) : name_(name) { Log("Enter ", name_); }
  ~LogScope() { Log("Exit ", name_); }

  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;

 private:
  std::string_view name_;
};

}  // namespace Tessaline
