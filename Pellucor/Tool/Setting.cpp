#include "Pellucor/Tool/Setting.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/WaitCursor.h"
#include "Platform/IniFile.h"
#include "Platform/UserFolders.h"
#include "SoftwareFirmwareUpdate/SoftwareUpdate.h"

namespace {

constexpr char kCheckVersionKey[] = "Settings/check_version";
constexpr char kLanguageKey[] = "Settings/language";
constexpr char kDefaultModeKey[] = "Settings/default_mode";
constexpr std::pair<const char*, int CalibrationData::*> kProfileKeys[] = {
    {"Settings/chromatic", &CalibrationData::chromatic_adaptation},
    {"Settings/ICCVersion", &CalibrationData::icc_version},
    {"Settings/profile_matrix", &CalibrationData::profile_matrix},
    {"Settings/test_pattern", &CalibrationData::test_pattern},
};
constexpr char kDownloadQuery[] = "utm_source=software&utm_medium=pellucorplus&utm_campaign=update";

QString Read(const QString& path, const QString& key) {
  return Platform::ReadIniFile(path).value_or(Platform::IniValues()).value(key);
}

void Write(const QString& path, const Platform::IniValues& values) {
  if (!Platform::UpdateIniFile(path, values)) qWarning() << "Failed to write" << path;
}

// Why no versions could be compared: the library's failure, the source's answer and the outcome
// of the check, which all bear its name.
struct FailedCheck {
  SoftwareUpdate::Failure failure;
  UpdateSource::Answer answer;
  UpdateOutcome outcome;
};

constexpr FailedCheck kFailedChecks[] = {
    {SoftwareUpdate::Failure::NoServer, UpdateSource::Answer::NoServer, UpdateOutcome::NoServer},
    {SoftwareUpdate::Failure::UnderMaintenance, UpdateSource::Answer::UnderMaintenance,
     UpdateOutcome::UnderMaintenance},
    {SoftwareUpdate::Failure::DownloadFailed, UpdateSource::Answer::DownloadFailed,
     UpdateOutcome::DownloadFailed},
    {SoftwareUpdate::Failure::UnreadableManifest, UpdateSource::Answer::UnreadableManifest,
     UpdateOutcome::UnreadableManifest},
};

UpdateSource::Answer AskUpdateServer() {
  SoftwareUpdate update;
  if (update.IsNeedUpdate()) return UpdateSource::Answer::Newer;
  const auto* p_check =
      std::ranges::find(kFailedChecks, update.GetFailure(), &FailedCheck::failure);
  return p_check == std::end(kFailedChecks) ? UpdateSource::Answer::NothingNewer : p_check->answer;
}

// A check that could not be made has the outcome of the same name.
std::optional<UpdateOutcome> OutcomeOfFailedCheck(UpdateSource::Answer answer) {
  const auto* p_check = std::ranges::find(kFailedChecks, answer, &FailedCheck::answer);
  if (p_check == std::end(kFailedChecks)) return std::nullopt;
  return p_check->outcome;
}

bool AskToUpdate() {
  QMessageBox box;
  box.setWindowIcon(QIcon(Theme::kWindowIcon));
  box.setIcon(QMessageBox::Question);
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setWindowTitle(QObject::tr("Confirm update to new version"));
  box.setText(QObject::tr("A new software version is available. Would you like to update?"));
  return RunMessageBox(box, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace

UpdateSource UpdateSource::FromBuildSettings() {
  return {AskUpdateServer, QUrl(PELLUCOR_DOWNLOAD_PAGE)};
}

Setting::Setting(UpdateSource update_source)
    : path_(Platform::UserFolders::Configuration() + "/tl_calibration.ini"),
      update_source_(std::move(update_source)) {}

bool Setting::GetCheckVersion() const {
  const QString text = Read(path_, kCheckVersionKey);
  return text.compare("true", Qt::CaseInsensitive) == 0 || text.toInt() != 0;
}

void Setting::SetCheckVersion(bool check_at_start) {
  Write(path_, {{kCheckVersionKey, check_at_start ? "true" : "false"}});
}

QString Setting::GetLanguage() const {
  const QString language = Read(path_, kLanguageKey);
  return language.isEmpty() ? "en" : language;
}

bool Setting::SetLanguage(const QString& language) {
  Write(path_, {{kLanguageKey, language}});
  return true;
}

int Setting::GetDefaultMode() const { return Read(path_, kDefaultModeKey).toInt(); }

bool Setting::SetDefaultMode(int mode) {
  Write(path_, {{kDefaultModeKey, QString::number(mode)}});
  return true;
}

CalibrationData Setting::LoadProfileSettings() const {
  CalibrationData record;
  for (const auto& [key, field] : kProfileKeys) record.*field = Read(path_, key).toInt();
  return record;
}

bool Setting::SaveProfileSettings(const CalibrationData& record) {
  Platform::IniValues values;
  for (const auto& [key, field] : kProfileKeys) values[key] = QString::number(record.*field);
  Write(path_, values);
  return true;
}

QTranslator* Setting::GetTranslator() const {
  static QPointer<QTranslator> p_translator;
  if (p_translator.isNull()) p_translator = new QTranslator(QCoreApplication::instance());
  return p_translator;
}

bool Setting::PromptSoftwareUpdate(bool fail_without_update, UpdateOutcome* p_outcome) {
  const UpdateOutcome outcome = OfferUpdate();
  if (p_outcome != nullptr) *p_outcome = outcome;
  if (outcome == UpdateOutcome::Declined || outcome == UpdateOutcome::DownloadPageOpened) {
    return true;
  }
  // Nothing to offer: no newer version, or no check that could tell.
  return outcome != UpdateOutcome::BrowserFailed && !fail_without_update;
}

UpdateOutcome Setting::OfferUpdate() const {
  const UpdateSource::Answer answer = [this] {
    const WaitCursor wait_cursor;
    return update_source_.check();
  }();
  if (const std::optional<UpdateOutcome> failure = OutcomeOfFailedCheck(answer)) return *failure;
  if (answer == UpdateSource::Answer::NothingNewer) return UpdateOutcome::UpToDate;
  if (!AskToUpdate()) return UpdateOutcome::Declined;

  QUrl page = update_source_.download_page;
  page.setQuery(kDownloadQuery);
  if (page.scheme() == "https" && QDesktopServices::openUrl(page)) {
    return UpdateOutcome::DownloadPageOpened;
  }
  qWarning() << "Failed to open the download page" << update_source_.download_page;
  return UpdateOutcome::BrowserFailed;
}
