#include "SoftwareFirmwareUpdate/VersionTool.h"

#include <QFile>
#include <QStringList>

#include "Platform/Core/Module.h"

namespace VersionTool {

bool GetApplicationVersion(const std::wstring& file_path, std::string& version) {
  const auto mark =
      Platform::ReadVersionMark(QFile::encodeName(QString::fromStdWString(file_path)).constData());
  if (mark) {
    version = *mark;
  }
  return mark.has_value();
}

bool GetVersion(const std::wstring& file_path, std::string& version) {
  static_cast<void>(GetApplicationVersion(file_path, version));
  return true;
}

bool CompareVersion(const QString& server_version, const QString& local_version) {
  if (server_version.isEmpty() || local_version.isEmpty()) {
    return !server_version.isEmpty();
  }
  const QStringList server_fields = server_version.split('.');
  const QStringList local_fields = local_version.split('.');
  for (int i = 0; i < std::min(server_fields.size(), local_fields.size()); ++i) {
    // Base 16 orders decimal fields as base 10 does; what is no number counts as 0.
    const int server = server_fields[i].toInt(nullptr, 16);
    const int local = local_fields[i].toInt(nullptr, 16);
    if (server != local) {
      return server > local;
    }
  }
  return false;
}

}  // namespace VersionTool
