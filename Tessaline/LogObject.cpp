#include "Tessaline/LogObject.h"

#include <fstream>
#include <locale>
#include <stdexcept>

#include "Platform/Core/DebugOutput.h"

namespace Tessaline {
namespace {

// Made when the library loads, so that it outlives the static objects of the library's users.
LogObject global_log;

// In the "C" locale a wide file fails for good at its first character beyond ASCII.
void EncodeAsUtf8(std::wofstream& file) {
  try {
    file.imbue(std::locale(file.getloc(), "C.UTF-8", std::locale::ctype));
  } catch (const std::runtime_error& error) {
    Log("The log file keeps its encoding: ", error.what());
  }
}

}  // namespace

LogObject& LogObject::Global() { return global_log; }

void LogObject::SetLogFile(std::shared_ptr<std::wofstream> p_file) {
  if (p_file) EncodeAsUtf8(*p_file);
  const std::lock_guard lock(mutex_);
  p_file_ = std::move(p_file);
}

void LogObject::Flush(const std::wstring& line) {
  const std::lock_guard lock(mutex_);
  if (p_file_) *p_file_ << line;
  Platform::WriteDebugOutput(EncodeUtf8(std::wstring_view(line).substr(0, line.find(L'\0'))));
}

}  // namespace Tessaline
