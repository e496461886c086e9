// Where the libraries' traces go. They are dropped unless PELLUCOR_TRACE is set in the
// environment, which sends them to standard error, or a sink is put behind the seam.
#pragma once

#include <string_view>

#include "Platform/Core/Export.h"
#include "Platform/Core/Seam.h"

namespace Platform {

class PLATFORM_CORE_EXPORT DebugSink {
 public:
  virtual ~DebugSink() = default;

  // `text` is UTF-8 and carries its own line ends.
  virtual void Write(std::string_view text) = 0;
};

PLATFORM_CORE_EXPORT Seam<DebugSink>& DebugOutputSeam();

PLATFORM_CORE_EXPORT void WriteDebugOutput(std::string_view text);

}  // namespace Platform
