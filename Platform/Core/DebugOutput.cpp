#include "Platform/Core/DebugOutput.h"

#include <cstdio>
#include <cstdlib>

namespace Platform {
namespace {

class StandardErrorSink final : public DebugSink {
 public:
  void Write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
};

}  // namespace

Seam<DebugSink>& DebugOutputSeam() {
  // Never destroyed: the libraries still trace while they are being unloaded.
  static auto* const p_seam = new Seam<DebugSink>(
      std::getenv("PELLUCOR_TRACE") != nullptr ? std::make_shared<StandardErrorSink>() : nullptr);
  return *p_seam;
}

void WriteDebugOutput(std::string_view text) {
  if (const auto p_sink = DebugOutputSeam().Get()) {
    p_sink->Write(text);
  }
}

}  // namespace Platform
