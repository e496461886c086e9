/*
 * Turns a version pair into a name through a fixed table, with the running system's own name under
 * 0.0.
 */
#include "Platform/OperatingSystem.h"

#include <QString>
#include <QSysInfo>
#include <map>

namespace Platform {

std::string OperatingSystemName(OperatingSystemVersion version) {
  const std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> names = {
      {{0, 0}, QSysInfo::prettyProductName().toStdString()},
      {{10, 0}, "Windows 10"},
      {{6, 3}, "Windows 8.1"},
      {{6, 2}, "Windows 8"},
      {{6, 1}, "Windows 7"},
      {{6, 0}, "Windows Vista"},
      {{5, 2}, "Windows XP 64-Bit Edition"},
      {{5, 1}, "Windows XP"},
      {{5, 0}, "Windows 2000"}};
  // Both numbers must match: 6.1 gives "Windows 7", while 10.1 finds nothing and gives an empty
  // string.
  const auto found = names.find({version.major_number, version.minor_number});
  return found != names.end() ? found->second : std::string();
}

}  // namespace Platform
