/*
 * Looks up the path of the library's own file and writes its version mark to the global log,
 * behind the caller's tag and text.
 */
#include "Tessaline/StartUpReport.h"

#include <cerrno>

#include "Platform/Core/Module.h"
#include "Tessaline/LogObject.h"

namespace Tessaline {
namespace {

// Empty for a file without a version mark.
std::string GetModuleFileVersion(const std::filesystem::path& file) {
  return Platform::ReadVersionMark(file).value_or("");
}

}  // namespace

void WriteStartUpReport(std::string_view tag, std::string_view version_text) {
  LogObject& log = LogObject::Global();
  const std::filesystem::path library = Platform::ModulePath(&log);
  // An empty path is only noted: the version line follows either way.
  if (library.empty()) log.WriteLine(tag, "GetModuleFileName failed, error = ", ENOENT);
  log.WriteLine(tag, version_text, GetModuleFileVersion(library));
}

}  // namespace Tessaline
