// The user's settings in "tl_calibration.ini", the translator of the user's language, and the
// prompt for a newer version. Nothing is cached: every call opens the file afresh.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "Pellucor/Data/CalibrationData.h"
#include "Platform/IniFile.h"

class QTranslator;

// Where newer versions come from.
struct UpdateSource {
  // The first five say why no versions were compared.
  enum class Answer {
    NoServer,
    UnderMaintenance,
    DownloadFailed,
    TimedOut,
    UnreadableManifest,
    NothingNewer,
    Newer,
  };
  // At start the server is given less time, since the windows wait for it.
  enum class Occasion { AtStart, OnRequest };

  // The update server and the download page that the program was built with.
  [[nodiscard]] static UpdateSource FromBuildSettings();

  std::function<Answer(Occasion)> check;
  QUrl download_page;
};

enum class UpdateOutcome {
  // No check could be made, for the reason of the answer of the same name.
  NoServer,
  UnderMaintenance,
  DownloadFailed,
  TimedOut,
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

  // Tells the user what became of the settings file. The usual one shows a message box.
  using Notice = std::function<void(const QString& text)>;

  explicit Setting(UpdateSource update_source = UpdateSource::FromBuildSettings(),
                   Notice notice = {});

  // A missing file or key gives false, "en" and 0; so do the keys of a damaged file that cannot be
  // read. A setter that cannot write tells the user why and returns false; the file then holds
  // the earlier settings.
  [[nodiscard]] bool GetCheckVersion() const;
  bool SetCheckVersion(bool check_at_start);
  [[nodiscard]] QString GetLanguage() const;
  bool SetLanguage(const QString& language);
  [[nodiscard]] int GetDefaultMode() const;
  bool SetDefaultMode(int mode);

  // A default record with the stored chromatic adaptation, ICC version, profile matrix and test
  // pattern. The stored numbers are not checked.
  [[nodiscard]] CalibrationData LoadProfileSettings() const;
  bool SaveProfileSettings(const CalibrationData& record);

  // Looks at the file, as the start does once. A damaged file is kept beside it under a name of its
  // own and replaced by the settings that it still holds; the user is told of that, and of a file
  // that cannot be read at all.
  Platform::IniFileState CheckFile();

  // One translator serves all Setting objects, so that a new language replaces the old one. It
  // lives as long as the application object of Qt.
  [[nodiscard]] QTranslator* GetTranslator() const;

  // Asks for a newer version and offers its download page. False when the browser did not start,
  // and with `fail_without_update` also when there was nothing to offer; `p_outcome` tells which.
  // Without `fail_without_update` it is the check at start.
  bool PromptSoftwareUpdate(bool fail_without_update, UpdateOutcome* p_outcome = nullptr);

 private:
  [[nodiscard]] UpdateOutcome OfferUpdate(UpdateSource::Occasion occasion) const;
  [[nodiscard]] bool Write(const Platform::IniValues& changes);
  // False when the file could not be moved, and so stays as it is.
  bool SetDamagedFileAside();

  QString path_;
  UpdateSource update_source_;
  Notice notice_;
};
