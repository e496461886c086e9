// The search for serial ports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tessaline {

struct PortSearchFilter {
  enum Mode : int32_t { kAll, kByClass, kByInstanceId };  // any other selects nothing

  int32_t mode = kAll;
  std::wstring classDescription = {};  // a part of "Ports (COM & LPT)"
  std::wstring instanceIdPattern = {};
};

// Entries such as "USB Serial Device (ttyACM0)", which are also printed. A search by instance
// gives the identifiers instead, less as many leading characters as the pattern has.
std::vector<std::wstring> FindSerialPorts(const PortSearchFilter& filter);

}  // namespace Tessaline
