#include "Tessaline/FindSerialPorts.h"

#include <cstdio>

#include "Platform/Core/SerialPortSearch.h"
#include "Tessaline/Text.h"

namespace Tessaline {

std::vector<std::wstring> FindSerialPorts(const PortSearchFilter& filter) {
  constexpr std::wstring_view kPortClass = L"Ports (COM & LPT)";
  const bool by_name = filter.mode == PortSearchFilter::kAll ||
                       (filter.mode == PortSearchFilter::kByClass &&
                        kPortClass.find(filter.classDescription) != std::wstring_view::npos);
  std::vector<std::wstring> found;
  for (const Platform::SerialPortInfo& port : Platform::SerialPortSearchSeam().Get()->List()) {
    const std::wstring instance = DecodeUtf8(port.instance_id);
    if (by_name) {
      found.push_back(DecodeUtf8(port.device_name) + L" (" + DecodeUtf8(port.port) + L")");
      std::printf("szName = %s\n", EncodeUtf8(found.back()).c_str());
    } else if (filter.mode == PortSearchFilter::kByInstanceId &&
               instance.find(filter.instanceIdPattern) != std::wstring::npos) {
      found.push_back(instance.substr(filter.instanceIdPattern.size()));
    }
  }
  return found;
}

}  // namespace Tessaline
