/*
 * Writes trace lines to the console or a file, and shortens compiler signatures to the names shown
 * in them. Log and LogFailure pass WriteLine a callback that writes the items; WriteLine locks,
 * checks the switch, opens the file if one is used, runs the callback and ends the line. Write and
 * WriteLocation rely on being called from there.
 */
#include "Calibration/Tool/Logger.h"

#include <ctime>
#include <iomanip>
#include <iostream>

namespace {

// Where the last "(...)" or "<...>" of the text opens; the text ends with its closing bracket.
std::size_t FindOpening(std::string_view text, char opening, char closing) {
  int depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == closing) ++depth;
    // Counting the depth skips nested pairs: for "F(int (*)(int))" the result is the bracket right
    // after F.
    if (text[i] == opening && --depth == 0) return i;
  }
  return text.size();
}

std::string_view WithoutParameters(std::string_view signature) {
  // Cutting from the last parameter list also drops what follows it: "bool A::B(int) const"
  // becomes "bool A::B".
  const std::size_t end = signature.rfind(')');
  if (end == std::string_view::npos) return signature;
  return signature.substr(0, FindOpening(signature.substr(0, end + 1), '(', ')'));
}

// The name begins after the last blank that is outside all brackets.
std::string_view WithoutReturnType(std::string_view declaration) {
  // The scan starts before an operator's name, because names such as "operator bool" contain a
  // blank of their own.
  const std::size_t end = std::min(declaration.find("::operator"), declaration.size());
  int depth = 0;
  for (std::size_t i = end; i-- > 0;) {
    const char character = declaration[i];
    if (character == '>' || character == ')') ++depth;
    if (character == '<' || character == '(') --depth;
    if (character == ' ' && depth == 0) {
      return declaration.substr(declaration.find_first_not_of(" *&", i));
    }
  }
  return declaration;
}

}  // namespace

// Shares the buffer of std::cout but has its own state, so clearing its error flags leaves
// std::cout alone.
Logger::Logger() : console_stream_(std::make_shared<std::ostream>(std::cout.rdbuf())) {}

Logger* Logger::Instance() {
  // Never destroyed: a worker thread or a static's destructor may still log at exit.
  static Logger* const p_instance = new Logger;
  return p_instance;
}

std::string Logger::GetTimeStamp(std::chrono::system_clock::time_point time) {
  // Rounding down keeps the milliseconds within 0 to 999 even before 1970: -1 ms is second -1 and
  // 999 ms.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time - seconds);
  const std::time_t calendar_time = std::chrono::system_clock::to_time_t(seconds);
  std::tm local{};
  localtime_r(&calendar_time, &local);

  std::ostringstream text;
  text << std::put_time(&local, "%F %T") << '.' << std::setfill('0') << std::setw(3)
       << milliseconds.count();
  return text.str();
}

std::string Logger::FunctionName(std::string_view signature) {
  // The template arguments go first, since their text may hold brackets and blanks that would
  // mislead the searches below.
  signature = signature.substr(0, signature.find(" [with "));
  // A lambda is named after its enclosing function: "void A::B()::<lambda(int)>" becomes
  // "A::B::<lambda>".
  const std::size_t lambda = signature.find("::<lambda");
  std::string name(WithoutReturnType(WithoutParameters(signature.substr(0, lambda))));
  return lambda == std::string_view::npos ? name : name + "::<lambda>";
}

void Logger::LogFailure(std::string_view function, int line, std::string_view call,
                        bool returns_false) {
  // The error line counts the items that the same line would take through Log.
  const std::size_t item_count = returns_false ? 10 : 9;
  WriteLine(item_count, [&] {
    Write(GetTimeStamp());
    Write(returns_false ? kReturnFalseMarker : kCarryOnMarker);
    Write(function);
    WriteLocation(line,
                  "Failed in: " + std::string(call) + (returns_false ? ", return false." : ""));
  });
}

void Logger::Write(std::string_view text) { Target() << text; }

void Logger::WriteLocation(int line, std::string_view message) {
  Target() << ':' << line << '\t' << message << kResetColor;
}

std::string Logger::ToUtf8(std::wstring_view text) {
  return QString::fromWCharArray(text.data(), static_cast<int>(text.size())).toStdString();
}

void Logger::WriteLine(std::size_t item_count, const std::function<void()>& write_items) {
  // Held for the whole line, so that lines of different threads do not mix. The mutex is not
  // recursive: `write_items` must not start another line.
  const std::scoped_lock lock(mutex_);
  if (!enabled_) return;
  // One failed write must not silence the lines after it.
  Target().clear();
  if (to_file_ && !OpenFile(item_count)) return;
  write_items();
  Target() << std::endl;
  if (to_file_) file_stream_.close();
}

bool Logger::OpenFile(std::size_t item_count) {
  if (!file_stream_.is_open()) {
    // Opening the buffer directly leaves the stream's error flags as they are; WriteLine has
    // cleared them just before.
    file_stream_.rdbuf()->open(file_name_, std::ios::out | std::ios::app);
  }
  if (file_stream_.is_open()) return true;
  std::cerr << "!!!!!!! output file error: " << file_name_ << ": " << file_stream_.is_open()
            << " | " << file_stream_.bad() << " | " << file_stream_.fail()
            << " | size of args: " << item_count << '\n';
  return false;
}

std::ostream& Logger::Target() { return to_file_ ? file_stream_ : *console_stream_; }
