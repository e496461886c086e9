/*
 * Finds out whether the server offers newer program files and collects their names. IsNeedUpdate
 * chooses the software folder, asks for the maintenance flag, downloads the manifest and compares
 * its entries with the installed files, in that order, and stops at the first step that rules out
 * the rest. Both downloads land in the user's data folder and are deleted after reading. The
 * reason for stopping stays in failure_, since the returned false alone cannot tell an error from
 * an up-to-date program.
 */
#include "SoftwareFirmwareUpdate/SoftwareUpdate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include "Calibration/Tool/Logger.h"
#include "Platform/IniFile.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"
#include "SoftwareFirmwareUpdate/VersionTool.h"
#include "SoftwareFirmwareUpdate/XmlTool.h"

namespace {

// This is 1 MiB; a larger file reads as a flag that is not set.
constexpr qint64 kMaxFlagFileSize = 1 << 20;
// Every line of a check names the operation that its caller called.
constexpr char kCheckName[] = "SoftwareUpdate::IsNeedUpdate";

// A text is true unless it is empty, "0" or "false" in any case.
bool ReadFlag(const QString& ini_file, const QString& key) {
  // A flag needs no escape, and a zero byte is no text.
  const std::optional<QByteArray> bytes = Platform::ReadWholeFile(ini_file, kMaxFlagFileSize);
  // The raw bytes are examined before the file is parsed, and whatever cannot be read here counts
  // as false.
  if (!bytes || bytes->contains('\\') || bytes->contains('\0')) return false;
  const std::optional<Platform::IniValues> values = Platform::ReadIniFile(ini_file);
  return values && QVariant(values->value(key)).toBool();
}

// Where the entry's file is installed; empty when the entry leads out of the program's folder.
QString LocalPath(const UpdateManifestItem& entry) {
  // The final slash makes the prefix test below respect whole names: with "/opt/app/" a path such
  // as "/opt/app2/x" does not match.
  const QString program_folder = QCoreApplication::applicationDirPath() + "/";
  // Manifest folders may use backslashes and carry line breaks: "\bin\" followed by a newline
  // becomes "/bin/".
  const QString folder = entry.ChildValue("folder").remove('\n').trimmed().replace('\\', '/');
  // The path is cleaned before the test so that ".." takes effect: from "/opt/app/" the folder
  // "../other" leads to "/opt/other" and is refused, while "lib/.." stays inside.
  const QString path = QDir::cleanPath(program_folder + folder + "/" + entry.value);
  return path.startsWith(program_folder) ? path : QString();
}

}  // namespace

SoftwareUpdate::SoftwareUpdate(UpdateSettings settings, Deadlines deadlines,
                               NetworkTool::DownloadOptions options)
    : settings_(std::move(settings)), deadlines_(deadlines), options_(options) {}

QString SoftwareUpdate::GetSoftwareFolder() const {
  const QString program_folder = QCoreApplication::applicationDirPath();
  qDebug() << "app path:" << program_folder;
  // The flag is read on each call, so a changed configuration counts from the next check. Without
  // a readable configuration the regular folder is used.
  return ReadFlag(program_folder + "/Config/AppConfig.ini", "Software/under_test")
             ? settings_.software_test_folder
             : settings_.software_folder;
}

bool SoftwareUpdate::IsNeedUpdate() {
  LOG_LINE("Enter SoftwareUpdate::IsNeedUpdate()");
  // These are reset first, so that an early return does not report the result of an earlier check.
  has_compared_versions_ = false;
  failure_ = Failure::None;
  if (settings_.server_base_folder.isEmpty()) {
    LOG_LINE("This build has no update server.");
    failure_ = Failure::NoServer;
    return false;
  }
  const QString software_folder = GetSoftwareFolder();
  // The server base folder must bring its own final slash, while the software folder gets one
  // here.
  const QString server_folder = settings_.server_base_folder + software_folder + "/";
  const QString local_folder = Platform::UserFolders::Data() + "/" + software_folder + "/";
  QDir().mkpath(local_folder);

  // Three answers are possible: no value for a timeout, true for maintenance, and false to go on,
  // which includes a flag file that could not be fetched.
  const std::optional<bool> maintenance = IsUnderMaintenance(
      server_folder + settings_.flag_file_name, local_folder + settings_.flag_file_name);
  // A server that trickles the flag file would trickle the manifest too.
  if (!maintenance) {
    LOG_LINE("The update server is too slow.");
    failure_ = Failure::TimedOut;
    return false;
  }
  if (*maintenance) {
    LOG_LINE("Under maintenance.");
    failure_ = Failure::UnderMaintenance;
    return false;
  }

  const QString source_path = server_folder + settings_.manifest_file_name;
  const QString target_path = local_folder + settings_.manifest_file_name;
  qDebug() << "source_path = " << source_path;
  qDebug() << "target_path = " << target_path;
  // Only the deadline differs from the options given at construction; the size limit and the other
  // timers apply unchanged.
  NetworkTool::DownloadOptions options = options_;
  options.deadline = deadlines_.manifest;
  if (const NetworkTool::DownloadOutcome outcome =
          NetworkTool::Download(source_path, target_path, options);
      outcome != NetworkTool::DownloadOutcome::Done) {
    LOG_LINE("Failed to download the update file.");
    const bool has_timed_out = outcome == NetworkTool::DownloadOutcome::TimedOut;
    failure_ = has_timed_out ? Failure::TimedOut : Failure::DownloadFailed;
    return false;
  }
  CompareWithManifest(target_path);
  QFile::remove(target_path);
  // An empty list alone would pass for an up-to-date program, so a manifest without one usable
  // entry is reported as a failure.
  if (!has_compared_versions_) failure_ = Failure::UnreadableManifest;

  LOG_LINE("Exit SoftwareUpdate::IsNeedUpdate()");
  return !update_files_.isEmpty();
}

std::optional<bool> SoftwareUpdate::IsUnderMaintenance(const QString& source_path,
                                                       const QString& target_path) const {
  NetworkTool::DownloadOptions options = options_;
  options.deadline = deadlines_.flag_file;
  const NetworkTool::DownloadOutcome outcome =
      NetworkTool::Download(source_path, target_path, options);
  if (outcome != NetworkTool::DownloadOutcome::Done) {
    // A server without a flag file is not under maintenance, so an ordinary failure gives false
    // and the manifest download decides.
    return outcome == NetworkTool::DownloadOutcome::TimedOut ? std::nullopt : std::optional(false);
  }
  const bool maintenance = ReadFlag(target_path, "SoftwareUpdate/maintenance");
  QFile::remove(target_path);
  return maintenance;
}

void SoftwareUpdate::CompareWithManifest(const QString& target_path) {
  std::vector<UpdateManifestItem> form_items = XmlTool::MakeManifestForm();
  // A parsing failure is only logged. What counts is whether the loop below finds a usable entry.
  LOG_TAGGED_IF_FAILED(kCheckName, XmlTool::ParseXmlItemWithFile(target_path, form_items));

  for (const UpdateManifestItem& entry : form_items) {
    const QString local_path = LocalPath(entry);
    if (entry.value.isEmpty() || local_path.isEmpty()) {
      continue;
    }
    // Only a usable entry counts: an error page sent as the manifest says nothing about versions.
    has_compared_versions_ = true;
    // A file that is not installed needs no version comparison and is listed at once.
    if (!QFile::exists(local_path)) {
      LOG_TAGGED_LINE(kCheckName, Logger::kPlainMarker, entry.value, "is not exist.");
      update_files_.append(entry.value);
      continue;
    }
    const QString server_version = entry.ChildValue("fileversion");
    std::string installed_version;
    VersionTool::GetVersion(local_path.toStdWString(), installed_version);
    if (VersionTool::CompareVersion(server_version, QString::fromStdString(installed_version))) {
      LOG_TAGGED_LINE(kCheckName, Logger::kPlainMarker, entry.value, "last_version version is",
                      server_version, ", current_version is", installed_version);
      // The list holds the names as the manifest gives them, not the local paths.
      update_files_.append(entry.value);
    }
  }
}
