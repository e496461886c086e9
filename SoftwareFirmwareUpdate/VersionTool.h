// Reads the version of a program or library file and compares dotted versions.
#pragma once

#include <QString>
#include <string>

namespace VersionTool {

// Four numbers joined by "."; false, with `version` unchanged, for a file without a version mark.
[[nodiscard]] bool GetApplicationVersion(const std::wstring& file_path, std::string& version);

// As above, but always true.
bool GetVersion(const std::wstring& file_path, std::string& version);

// True when the server's version is the newer one. Fields that only one of them has are ignored.
[[nodiscard]] bool CompareVersion(const QString& server_version, const QString& local_version);

}  // namespace VersionTool
