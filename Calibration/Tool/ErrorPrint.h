// Reports a failed call to the operating system in the trace log.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tool {

// `error_code` is an errno value; the line also carries the system's text for it.
void ErrorPrint(std::string_view function_name, std::int32_t error_code);

}  // namespace Tool
