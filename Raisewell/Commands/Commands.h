// The three commands of the elevated file tool. Its exit code is its only report.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "SoftwareFirmwareUpdate/NetworkTool.h"

namespace Raisewell {

enum class ExitCode { Done = 0, BadArguments = 1, Failed = 2 };

struct UpdateSource {
  QString server_base_folder;
  QByteArray public_key;  // Ed25519, 32 bytes.
  // For the package; its signature is as small as a manifest.
  std::chrono::milliseconds package_deadline = NetworkTool::kPackageDeadline;
};

// Drops Qt's own messages.
void Silence();

// `arguments` begins with the command word:
//   copy SOURCE FOLDER NAME     empties FOLDER and moves SOURCE to FOLDER + NAME
//   delete FOLDER
//   sw_update PROGRAM PACKAGE   installs the server's signed PACKAGE beside PROGRAM
[[nodiscard]] ExitCode Run(const std::vector<std::string>& arguments, const UpdateSource& source);

}  // namespace Raisewell
