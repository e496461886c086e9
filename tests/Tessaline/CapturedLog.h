// Collects the debugger output for its own lifetime.
#pragma once

#include <string>
#include <vector>

#include "Platform/Core/DebugOutput.h"

class CapturedLog {
 public:
  // The messages since the last call.
  std::vector<std::string> Take() { return std::exchange(p_sink_->messages, {}); }

 private:
  struct Sink : Platform::DebugSink {
    void Write(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
  };

  std::shared_ptr<Sink> p_sink_ = std::make_shared<Sink>();
  Platform::ScopedBackEnd<Platform::DebugSink> scope_{Platform::DebugOutputSeam(), p_sink_};
};
