/*
 * Turns a command word and its operands into file work and reports the result as an exit code
 * alone. Run picks the command; Copy, Delete and Update then check their operands, and a folder or
 * name that cannot be used ends in BadArguments before anything is changed. Copy and Delete reach
 * the disk through located paths and open folders. Update downloads into a temporary folder and
 * leaves the check and the installation to DecompressFile.
 */
#include "Raisewell/Commands/Commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "Raisewell/Commands/Files.h"
#include "Raisewell/Commands/Package.h"

namespace Raisewell {
namespace {

namespace fs = std::filesystem;

ExitCode Outcome(bool done) { return done ? ExitCode::Done : ExitCode::Failed; }

// The file name that `folder` + `name` has directly inside the folder; empty when it lies
// elsewhere.
std::string NameInside(const std::string& folder, const std::string& name) {
  const auto start = name.find_first_not_of('/');
  // Without a slash between them the two texts would run together: "/a/b" and "c" spell "/a/bc",
  // which lies beside the folder. "/a/b" with "/c" and "/a/b/" with "c" both give "c".
  if (start == std::string::npos || (start == 0 && !folder.ends_with('/'))) {
    return {};
  }
  return IsPlainName(name.substr(start)) ? name.substr(start) : std::string();
}

bool IsInside(const fs::path& file, const fs::path& folder) {
  // Whole path elements are compared, so "/a/bc" is not inside "/a/b", while the folder itself
  // counts as inside.
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first ==
         folder.end();
}

ExitCode Copy(const std::string& source_text, const std::string& folder_text,
              const std::string& name_text) {
  const auto folder = Locate(folder_text);
  const std::string name = NameInside(folder_text, name_text);
  if (!folder || name.empty()) {
    return ExitCode::BadArguments;
  }
  const auto source = Locate(source_text);
  // The folder is removed before the copy is made, and a source within it would go too.
  if (!source || IsInside(*source, *folder)) {
    return ExitCode::Failed;
  }
  const Descriptor source_folder = OpenFolder(source->parent_path());
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const Descriptor input(
      openat(source_folder.Get(), source->filename().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
  struct stat status {};
  // The source is proved to be an open regular file before the old folder is removed, so a wrong
  // source costs nothing. A failed openat ends here as well, since fstat rejects its descriptor.
  if (fstat(input.Get(), &status) != 0 || !S_ISREG(status.st_mode) || !RemoveFolder(*folder)) {
    return ExitCode::Failed;
  }
  const Descriptor target_folder = MakeFreshFolder(*folder);
  // The source is unlinked only after the copy is complete and synced. The mask lets 0644 pass and
  // turns 04777 into 0755.
  return Outcome(CopyToNewFile(input, target_folder, name, status.st_mode & kProgramMode) &&
                 unlinkat(source_folder.Get(), source->filename().c_str(), 0) == 0);
}

ExitCode Delete(const std::string& folder_text) {
  const auto folder = Locate(folder_text);
  return folder ? Outcome(RemoveFolder(*folder)) : ExitCode::BadArguments;
}

ExitCode Update(const std::string& program_text, const std::string& package_text,
                const UpdateSource& source) {
  const QFileInfo program(QFile::decodeName(program_text.c_str()));
  const QString base_name = program.completeBaseName();
  const QString package_name = QFile::decodeName(package_text.c_str());
  if (!IsPlainName(base_name.toStdString()) || !IsPlainName(package_text)) {
    return ExitCode::BadArguments;
  }
  const QTemporaryDir private_folder;
  if (source.server_base_folder.isEmpty() || source.public_key.isEmpty() ||
      !private_folder.isValid()) {
    return ExitCode::Failed;
  }
  // The base folder must end with a slash, as none is added. Encoding keeps each name a single
  // path element: "My Tool" becomes "My%20Tool".
  const QString link = source.server_base_folder + QUrl::toPercentEncoding(base_name) + "/" +
                       QUrl::toPercentEncoding(package_name) + ".Compressed";
  const QString package = private_folder.filePath(package_name + ".Compressed");
  const NetworkTool::DownloadOptions silent{.deadline = source.package_deadline,
                                            .write_log = false};
  NetworkTool::DownloadOptions signature_options = silent;
  signature_options.deadline = NetworkTool::kManifestDeadline;
  return Outcome(NetworkTool::DownloadFile(link, package, silent) &&
                 NetworkTool::DownloadFile(link + kSignatureSuffix, package + kSignatureSuffix,
                                           signature_options) &&
                 DecompressFile(package, program.absolutePath() + "/" + package_name,
                                {source.public_key, base_name, package_name}));
}

}  // namespace

void Silence() {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

ExitCode Run(const std::vector<std::string>& arguments, const UpdateSource& source) {
  // The word itself takes one place, so "copy" with three operands needs four arguments; further
  // ones are ignored. Too few fall through to BadArguments.
  const auto is = [&](const char* word, std::size_t operands) {
    return arguments.size() > operands && qstricmp(arguments[0].c_str(), word) == 0;
  };
  if (is("copy", 3)) {
    return Copy(arguments[1], arguments[2], arguments[3]);
  }
  if (is("delete", 1)) {
    return Delete(arguments[1]);
  }
  if (is("sw_update", 2)) {
    return Update(arguments[1], arguments[2], source);
  }
  return ExitCode::BadArguments;
}

}  // namespace Raisewell
