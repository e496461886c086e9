// The three commands of the elevated file tool. Its exit code is its only report.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace Raisewell {

enum class ExitCode { Done = 0, BadArguments = 1, Failed = 2 };

struct UpdateSource {
  QString server_base_folder;
  QByteArray public_key;  // Ed25519, 32 bytes.
};

// Drops Qt's own messages.
void Silence();

// `arguments` begins with the command word:
//   copy SOURCE FOLDER NAME     empties FOLDER and moves SOURCE to FOLDER + NAME
//   delete FOLDER
//   sw_update PROGRAM PACKAGE   installs the server's signed PACKAGE beside PROGRAM
[[nodiscard]] ExitCode Run(const std::vector<std::string>& arguments, const UpdateSource& source);

}  // namespace Raisewell
