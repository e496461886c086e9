// The process-wide trace log, and one macro for each form of line. Lines are UTF-8; the file is
// opened, appended to and closed for each, so that other writers can share it.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class Logger {
 public:
  // What follows the time stamp: an ordinary line, a failure after which the function carries on
  // (red text), and one that makes it return false (red background).
  static constexpr const char* kPlainMarker = "     ";
  static constexpr const char* kCarryOnMarker = "     \033[31m";
  static constexpr const char* kReturnFalseMarker = "     \033[41m";
  static constexpr const char* kResetColor = "\033[m";

  static Logger* Instance();
  // Local time, as "2022-04-18 09:05:03.007".
  static std::string GetTimeStamp(
      std::chrono::system_clock::time_point time = std::chrono::system_clock::now());
  // "Class::Method" out of the compiler's full signature.
  static std::string FunctionName(std::string_view signature);

  // One line made of the items as they are: narrow, wide and Qt texts, numbers, pointers.
  template <typename... Items>
  void Log(const Items&... items) {
    WriteLine(sizeof...(items), [&] { (Write(ToText(items)), ...); });
  }
  void LogFailure(std::string_view function, int line, std::string_view call, bool returns_false);

  // Steps of a line: they write to the current target without lock or check.
  void Write(std::string_view text);
  void WriteLocation(int line, std::string_view message);

  bool enabled_ = true;
  bool to_file_ = true;
  std::string file_name_ = "temp_log";
  std::shared_ptr<std::ostream> console_stream_;
  std::ofstream file_stream_;

 private:
  Logger();

  template <typename Item>
  static std::string ToText(const Item& item) {
    if constexpr (std::is_same_v<Item, QString> || std::is_same_v<Item, QByteArray>) {
      return item.toStdString();
    } else if constexpr (std::is_same_v<Item, wchar_t>) {
      return ToUtf8({&item, 1});
    } else if constexpr (std::is_convertible_v<Item, std::wstring_view>) {
      return ToUtf8(item);
    } else if constexpr (std::is_enum_v<Item> || std::is_same_v<Item, unsigned char> ||
                         std::is_same_v<Item, signed char>) {
      return std::to_string(static_cast<long long>(item));
    } else {
      std::ostringstream text;
      text << item;
      return text.str();
    }
  }
  static std::string ToUtf8(std::wstring_view text);

  void WriteLine(std::size_t item_count, const std::function<void()>& write_items);
  bool OpenFile(std::size_t item_count);
  std::ostream& Target();

  std::mutex mutex_;
};

#define LOG_FUNCTION_NAME ::Logger::FunctionName(__PRETTY_FUNCTION__)

// A line that names another operation than the one it is written in, such as the operation that
// the caller called.
#define LOG_TAGGED_LINE(tag, marker, ...)                                               \
  ::Logger::Instance()->Log(::Logger::GetTimeStamp(), marker, tag, ":", __LINE__, "\t", \
                            __VA_ARGS__, ::Logger::kResetColor)

#define LOG_MARKED_LINE(marker, ...) LOG_TAGGED_LINE(LOG_FUNCTION_NAME, marker, __VA_ARGS__)

// An ordinary line: LOG_LINE("Set current monitor SN: ", serial);
#define LOG_LINE(...) LOG_MARKED_LINE(::Logger::kPlainMarker, __VA_ARGS__)

// A failure in the caller's own words.
#define LOG_RED_LINE(...) LOG_MARKED_LINE(::Logger::kCarryOnMarker, __VA_ARGS__)

// Makes the call; when it fails, logs "Failed in: <call>" and carries on.
#define LOG_IF_FAILED(...) LOG_TAGGED_IF_FAILED(LOG_FUNCTION_NAME, __VA_ARGS__)

#define LOG_TAGGED_IF_FAILED(tag, ...)                                      \
  do {                                                                      \
    if (!(__VA_ARGS__)) {                                                   \
      ::Logger::Instance()->LogFailure(tag, __LINE__, #__VA_ARGS__, false); \
    }                                                                       \
  } while (false)

// Makes the call; when it fails, logs "Failed in: <call>, return false." and returns false.
#define RETURN_FALSE_IF_FAILED(...)                                                      \
  do {                                                                                   \
    if (!(__VA_ARGS__)) {                                                                \
      ::Logger::Instance()->LogFailure(LOG_FUNCTION_NAME, __LINE__, #__VA_ARGS__, true); \
      return false;                                                                      \
    }                                                                                    \
  } while (false)

// Logs "Null ptr: <pointer>, return false." and returns false when the pointer is null.
#define RETURN_FALSE_IF_NULL(pointer)                                                           \
  do {                                                                                          \
    if (!(pointer)) {                                                                           \
      LOG_MARKED_LINE(::Logger::kReturnFalseMarker, "Null ptr: ", #pointer, ", return false."); \
      return false;                                                                             \
    }                                                                                           \
  } while (false)
