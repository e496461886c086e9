// Decides whether the update server holds a newer version of any installed file. It installs
// nothing and keeps nothing that it downloaded. Make a fresh object for every check.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "SoftwareFirmwareUpdate/NetworkTool.h"
#include "SoftwareFirmwareUpdate/UpdateSettings.h"

struct UpdateManifestItem;

class SoftwareUpdate {
 public:
  // How long the two downloads of a check may take each.
  struct Deadlines {
    std::chrono::milliseconds flag_file;
    std::chrono::milliseconds manifest;
  };
  static constexpr Deadlines kOnRequest{NetworkTool::kFlagFileDeadline,
                                        NetworkTool::kManifestDeadline};
  static constexpr Deadlines kAtStart{NetworkTool::kFlagFileDeadlineAtStart,
                                      NetworkTool::kManifestDeadlineAtStart};

  explicit SoftwareUpdate(UpdateSettings settings = {}, Deadlines deadlines = kOnRequest,
                          NetworkTool::DownloadOptions options = {});

  // True when a listed file is newer on the server or missing here. Blocks during the downloads.
  [[nodiscard]] bool IsNeedUpdate();

  // Whether the last check got as far as comparing versions. If not, its false does not mean that
  // the program is up to date, and GetFailure says why.
  [[nodiscard]] bool HasComparedVersions() const { return has_compared_versions_; }

  enum class Failure {
    None,
    NoServer,            // The build names no update server.
    UnderMaintenance,    // The server's flag file says so.
    DownloadFailed,      // The manifest could not be fetched or stored.
    TimedOut,            // The flag file or the manifest did not come within its deadline.
    UnreadableManifest,  // The manifest lists no entry that could be compared.
  };
  [[nodiscard]] Failure GetFailure() const { return failure_; }

  // The server's folder for this program: the test folder when Config/AppConfig.ini asks for it.
  [[nodiscard]] QString GetSoftwareFolder() const;

 private:
  // Without a value when the flag file did not come in time.
  [[nodiscard]] std::optional<bool> IsUnderMaintenance(const QString& source_path,
                                                       const QString& target_path) const;
  void CompareWithManifest(const QString& target_path);

  UpdateSettings settings_;
  Deadlines deadlines_;
  NetworkTool::DownloadOptions options_;
  QStringList update_files_;
  bool has_compared_versions_ = false;
  Failure failure_ = Failure::None;
};
