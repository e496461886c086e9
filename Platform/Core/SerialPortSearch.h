// The seam that lists the machine's serial ports.
#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Export.h"
#include "Platform/Core/Seam.h"

namespace Platform {

struct SerialPortInfo {
  std::string port;         // the node below /dev, such as "ttyACM0"
  std::string device_name;  // UTF-8 chosen by the device: never to be trusted
  std::string instance_id;  // its place in the device tree
};

class PLATFORM_CORE_EXPORT SerialPortSearch {
 public:
  virtual ~SerialPortSearch() = default;

  virtual std::vector<SerialPortInfo> List() = 0;
};

// Holds the search through udev until it is replaced.
PLATFORM_CORE_EXPORT Seam<SerialPortSearch>& SerialPortSearchSeam();

}  // namespace Platform
