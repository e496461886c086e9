// The library's report of its own version, written whenever an exported object is made.
#pragma once

#include <string_view>

namespace Tessaline {

// `tag` stands before the line that says that the library's file was not found.
void WriteStartUpReport(std::string_view tag, std::string_view version_text);

}  // namespace Tessaline
