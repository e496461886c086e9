// The user's settings in "tl_calibration.ini", the translator of the user's language, and the
// prompt for a newer version. Nothing is cached: every call opens the file afresh.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "Pellucor/Data/CalibrationData.h"

class QTranslator;

// Where newer versions come from.
struct UpdateSource {
  // The first four say why no versions were compared.
  enum class Answer {
    NoServer,
    UnderMaintenance,
    DownloadFailed,
    UnreadableManifest,
    NothingNewer,
    Newer,
  };

  // The update server and the download page that the program was built with.
  [[nodiscard]] static UpdateSource FromBuildSettings();

  std::function<Answer()> check;
  QUrl download_page;
};

enum class UpdateOutcome {
  // No check could be made, for the reason of the answer of the same name.
  NoServer,
  UnderMaintenance,
  DownloadFailed,
  UnreadableManifest,
  UpToDate,
  Declined,
  DownloadPageOpened,
  BrowserFailed,
};

class Setting {
 public:
  // The values of the default mode; any other also asks the user.
  enum DefaultMode : int { kSelectMode = 0, kBasicMode = 1, kAdvancedMode = 2 };

  explicit Setting(UpdateSource update_source = UpdateSource::FromBuildSettings());

  // A missing file or key gives false, "en" and 0. A setter that cannot write logs a warning and
  // still returns true.
  [[nodiscard]] bool GetCheckVersion() const;
  void SetCheckVersion(bool check_at_start);
  [[nodiscard]] QString GetLanguage() const;
  bool SetLanguage(const QString& language);
  [[nodiscard]] int GetDefaultMode() const;
  bool SetDefaultMode(int mode);

  // A default record with the stored chromatic adaptation, ICC version, profile matrix and test
  // pattern. The stored numbers are not checked.
  [[nodiscard]] CalibrationData LoadProfileSettings() const;
  bool SaveProfileSettings(const CalibrationData& record);

  // One translator serves all Setting objects, so that a new language replaces the old one. It
  // lives as long as the application object of Qt.
  [[nodiscard]] QTranslator* GetTranslator() const;

  // Asks for a newer version and offers its download page. False when the browser did not start,
  // and with `fail_without_update` also when there was nothing to offer; `p_outcome` tells which.
  bool PromptSoftwareUpdate(bool fail_without_update, UpdateOutcome* p_outcome = nullptr);

 private:
  [[nodiscard]] UpdateOutcome OfferUpdate() const;

  QString path_;
  UpdateSource update_source_;
};
