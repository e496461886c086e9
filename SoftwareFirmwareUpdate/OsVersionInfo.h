// Names the operating system for the run-time log.
#pragma once

#include <string>

#include "Platform/OperatingSystem.h"

class OsVersionInfo {
 public:
  [[nodiscard]] std::string GetName() const { return Platform::OperatingSystemName(version_); }

 private:
  Platform::OperatingSystemVersion version_;
};
