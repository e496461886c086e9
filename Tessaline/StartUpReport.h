// The library's report of its own version, written whenever an exported object is made.
#pragma once

#include <string_view>

namespace Tessaline {

// `tag` stands before each line, and `version_text` before the version.
void WriteStartUpReport(std::string_view tag, std::string_view version_text);

}  // namespace Tessaline
