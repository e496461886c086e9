/*
 * Keeps the user's settings in one ini file and runs the offer of a software update. Getters read
 * the file afresh on each call and fall back to defaults, while setters all pass through one write
 * path that first moves a damaged file away and saves what can still be read from it. Failures to
 * read or save reach the user through a replaceable notice function. The update offer asks a
 * replaceable source for an answer, turns it into an outcome, and opens the download page only
 * after the user agrees.
 */
#include "Pellucor/Tool/Setting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <utility>

#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/WaitCursor.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"
#include "SoftwareFirmwareUpdate/SoftwareUpdate.h"

namespace {

constexpr char kCheckVersionKey[] = "Settings/check_version";
constexpr char kLanguageKey[] = "Settings/language";
constexpr char kDefaultModeKey[] = "Settings/default_mode";
// Loading, saving and the rescue of a damaged file all loop over this table, so a further int
// field of the record needs just one more row.
constexpr std::pair<const char*, int CalibrationData::*> kProfileKeys[] = {
    {"Settings/chromatic", &CalibrationData::chromatic_adaptation},
    {"Settings/ICCVersion", &CalibrationData::icc_version},
    {"Settings/profile_matrix", &CalibrationData::profile_matrix},
    {"Settings/test_pattern", &CalibrationData::test_pattern},
};
constexpr char kDownloadQuery[] = "utm_source=software&utm_medium=pellucorplus&utm_campaign=update";

// An unreadable file, a missing file and a missing key all give an empty string, which the getters
// turn into their defaults.
QString Read(const QString& path, const QString& key) {
  return Platform::ReadIniFile(path).value_or(Platform::IniValues()).value(key);
}

// The context must be the same "Setting" that the QT_TRANSLATE_NOOP marks carry, or the lookup
// finds nothing and the English text is shown.
QString Translate(const char* text) { return QCoreApplication::translate("Setting", text); }

// Why the system refused, in the user's words.
QString Cause(int error) {
  // The broad kinds are tried first; only what they leave as Other is told apart by its number.
  switch (Platform::KindOfFileError(error)) {
    case Platform::FileErrorKind::NoSpace:
      return Translate(QT_TRANSLATE_NOOP("Setting", "no space is left on the disk"));
    case Platform::FileErrorKind::NoAccess:
      return Translate(QT_TRANSLATE_NOOP("Setting", "no access"));
    case Platform::FileErrorKind::Other:
      break;
  }
  switch (error) {
    case EISDIR:
      return Translate(QT_TRANSLATE_NOOP("Setting", "a folder stands in its place"));
    case EINVAL:
      return Translate(QT_TRANSLATE_NOOP("Setting", "it is damaged"));
    default:
      return Translate(QT_TRANSLATE_NOOP("Setting", "system error %1")).arg(error);
  }
}

// The keys of the file, so that a damaged one passes on only what the program itself wrote.
QStringList Keys() {
  // A key that is left out here is lost from the settings when a damaged file is replaced.
  QStringList keys{kCheckVersionKey, kLanguageKey, kDefaultModeKey};
  for (const auto& [key, field] : kProfileKeys) keys << key;
  return keys;
}

// Over the window that the user sees, which a desktop without a window manager never activates.
void ShowNotice(const QString& text) {
  // The active window is preferred, then the first visible top-level one. With neither, the notice
  // gets a null parent.
  QWidget* p_window = QApplication::activeWindow();
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto visible = std::find_if(windows.begin(), windows.end(), [](const QWidget* p_widget) {
    return p_widget->isVisible() && p_widget->isWindow();
  });
  if (p_window == nullptr && visible != windows.end()) p_window = *visible;
  ShowMessage(p_window, text);
}

// Why no versions could be compared: the library's failure, the source's answer and the outcome
// of the check, which all bear its name.
struct FailedCheck {
  SoftwareUpdate::Failure failure;
  UpdateSource::Answer answer;
  UpdateOutcome outcome;
};

// Searched by failure in AskUpdateServer and by answer in OutcomeOfFailedCheck. A failure without
// a row is reported as NothingNewer, so a new one needs a row here.
constexpr FailedCheck kFailedChecks[] = {
    {SoftwareUpdate::Failure::NoServer, UpdateSource::Answer::NoServer, UpdateOutcome::NoServer},
    {SoftwareUpdate::Failure::UnderMaintenance, UpdateSource::Answer::UnderMaintenance,
     UpdateOutcome::UnderMaintenance},
    {SoftwareUpdate::Failure::DownloadFailed, UpdateSource::Answer::DownloadFailed,
     UpdateOutcome::DownloadFailed},
    {SoftwareUpdate::Failure::TimedOut, UpdateSource::Answer::TimedOut, UpdateOutcome::TimedOut},
    {SoftwareUpdate::Failure::UnreadableManifest, UpdateSource::Answer::UnreadableManifest,
     UpdateOutcome::UnreadableManifest},
};

UpdateSource::Answer AskUpdateServer(UpdateSource::Occasion occasion) {
  SoftwareUpdate update({}, occasion == UpdateSource::Occasion::AtStart
                                ? SoftwareUpdate::kAtStart
                                : SoftwareUpdate::kOnRequest);
  if (update.IsNeedUpdate()) return UpdateSource::Answer::Newer;
  // A "no" from IsNeedUpdate can mean an up-to-date program or a failed check; the recorded
  // failure tells which.
  const auto* p_check =
      std::ranges::find(kFailedChecks, update.GetFailure(), &FailedCheck::failure);
  return p_check == std::end(kFailedChecks) ? UpdateSource::Answer::NothingNewer : p_check->answer;
}

// A check that could not be made has the outcome of the same name.
std::optional<UpdateOutcome> OutcomeOfFailedCheck(UpdateSource::Answer answer) {
  const auto* p_check = std::ranges::find(kFailedChecks, answer, &FailedCheck::answer);
  // Newer and NothingNewer have no row, so they give no outcome here and OfferUpdate goes on to
  // judge them.
  if (p_check == std::end(kFailedChecks)) return std::nullopt;
  return p_check->outcome;
}

bool AskToUpdate() {
  QMessageBox box;
  box.setWindowIcon(QIcon(Theme::kWindowIcon));
  box.setIcon(QMessageBox::Question);
  // CustomizeWindowHint switches off the default decorations, which leaves the title and the close
  // button named here.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setWindowTitle(QObject::tr("Confirm update to new version"));
  box.setText(QObject::tr("A new software version is available. Would you like to update?"));
  // Any result other than Yes counts as a refusal.
  return RunMessageBox(box, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace

UpdateSource UpdateSource::FromBuildSettings() {
  return {AskUpdateServer, QUrl(PELLUCOR_DOWNLOAD_PAGE)};
}

// An empty notice function is replaced by ShowNotice, so the other methods can call notice_
// without testing it.
Setting::Setting(UpdateSource update_source, Notice notice)
    : path_(Platform::UserFolders::Configuration() + "/tl_calibration.ini"),
      update_source_(std::move(update_source)),
      notice_(notice ? std::move(notice) : ShowNotice) {}

bool Setting::GetCheckVersion() const {
  const QString text = Read(path_, kCheckVersionKey);
  // "True" and "1" switch the check on. "false", "yes" and a missing entry leave it off, as toInt
  // gives 0 for text that is no number.
  return text.compare("true", Qt::CaseInsensitive) == 0 || text.toInt() != 0;
}

bool Setting::SetCheckVersion(bool check_at_start) {
  return Write({{kCheckVersionKey, check_at_start ? "true" : "false"}});
}

QString Setting::GetLanguage() const {
  const QString language = Read(path_, kLanguageKey);
  return language.isEmpty() ? "en" : language;
}

bool Setting::SetLanguage(const QString& language) { return Write({{kLanguageKey, language}}); }

// A missing or non-numeric entry gives mode 0.
int Setting::GetDefaultMode() const { return Read(path_, kDefaultModeKey).toInt(); }

bool Setting::SetDefaultMode(int mode) { return Write({{kDefaultModeKey, QString::number(mode)}}); }

CalibrationData Setting::LoadProfileSettings() const {
  CalibrationData record;
  // A missing entry sets its field to 0, whatever value a new record starts with.
  for (const auto& [key, field] : kProfileKeys) record.*field = Read(path_, key).toInt();
  return record;
}

bool Setting::SaveProfileSettings(const CalibrationData& record) {
  Platform::IniValues values;
  // The values are gathered first so that a single update of the file takes them all.
  for (const auto& [key, field] : kProfileKeys) values[key] = QString::number(record.*field);
  return Write(values);
}

// Tells the user about a damaged or unreadable file. The result is the state as found: Damaged is
// returned even when the file has just been set aside and replaced.
Platform::IniFileState Setting::CheckFile() {
  const Platform::IniFileState state = Platform::InspectIniFile(path_);
  // Copied at once, because logging, translating and the notice may all change errno before the
  // cause is worded.
  const int error = errno;
  if (state == Platform::IniFileState::Damaged) {
    SetDamagedFileAside();
  } else if (state == Platform::IniFileState::Unreadable) {
    qWarning() << "The settings file cannot be read:" << path_ << Cause(error);
    notice_(
        Translate(QT_TRANSLATE_NOOP(
                      "Setting",
                      "The settings file %1 cannot be read (%2). The default settings are in use, "
                      "and changes to them cannot be saved."))
            .arg(QDir::toNativeSeparators(path_), Cause(error)));
  }
  return state;
}

// Merges the changes into the file and leaves its other entries alone. The state is inspected on
// each write, since the file may have been damaged after CheckFile ran.
bool Setting::Write(const Platform::IniValues& changes) {
  // Whatever a damaged file still holds is kept, but not by writing over it.
  if (Platform::InspectIniFile(path_) == Platform::IniFileState::Damaged &&
      !SetDamagedFileAside()) {
    // SetDamagedFileAside has already told the user, so no second notice follows.
    return false;
  }
  if (Platform::UpdateIniFile(path_, changes)) return true;
  const int error = errno;
  qWarning() << "Failed to write" << path_ << Cause(error);
  notice_(Translate(QT_TRANSLATE_NOOP(
                        "Setting",
                        "The change to the settings could not be saved (%1). The settings file %2 "
                        "keeps the earlier settings."))
              .arg(Cause(error), QDir::toNativeSeparators(path_)));
  return false;
}

// Renames the damaged file and starts a new one with the known entries that could still be read.
// True means that the path is free for writing; the user gets a notice in either case.
bool Setting::SetDamagedFileAside() {
  Platform::IniValues kept;
  // The values must be read before the rename, after which nothing is left at this path.
  if (const std::optional<Platform::IniValues> values = Platform::ReadIniFile(path_)) {
    for (const QString& key : Keys()) {
      // Only entries that are present are copied. An absent one stays absent, so its getter
      // returns the default.
      if (values->contains(key)) kept[key] = values->value(key);
    }
  }
  const QString aside = Platform::DamagedFilePath(path_);
  // QFile::rename does not overwrite an existing file, so an earlier damaged copy cannot be lost
  // to a later one.
  if (!QFile::rename(path_, aside)) {
    const int error = errno;
    qWarning() << "The settings file is damaged and cannot be set aside:" << path_ << Cause(error);
    notice_(
        Translate(QT_TRANSLATE_NOOP(
                      "Setting",
                      "The settings file %1 is damaged and cannot be set aside (%2). Settings that "
                      "could not be read are at their defaults, and changes cannot be saved."))
            .arg(QDir::toNativeSeparators(path_), Cause(error)));
    return false;
  }
  qWarning() << "The settings file is damaged; it is set aside as" << aside << "keeping"
             << kept.keys();
  // With nothing rescued no new file is made, and the next write starts from none. A failure here
  // is only logged and the result stays true, because the damaged file is out of the way, which is
  // what Write waits for.
  if (!kept.isEmpty() && !Platform::ReplaceIniFile(path_, kept)) {
    qWarning() << "Failed to write" << path_ << Cause(errno);
  }
  notice_(
      Translate(QT_TRANSLATE_NOOP(
                    "Setting",
                    "The settings file was damaged. Settings that could not be read are back at "
                    "their defaults. The damaged file is kept as %1."))
          .arg(QDir::toNativeSeparators(aside)));
  return true;
}

QTranslator* Setting::GetTranslator() const {
  // One translator serves every Setting. The application owns it and deletes it at its end; the
  // QPointer then turns null, so a later call makes a new one instead of returning a dangling
  // pointer.
  static QPointer<QTranslator> p_translator;
  if (p_translator.isNull()) p_translator = new QTranslator(QCoreApplication::instance());
  return p_translator;
}

// The flag also picks the occasion: true stands for a check on request, false for the one at
// start. Declined and DownloadPageOpened give true for both, BrowserFailed gives false for both.
// UpToDate and the failed checks depend on the flag: TimedOut gives true at start but false on
// request. The exact outcome goes to p_outcome, which may be null.
bool Setting::PromptSoftwareUpdate(bool fail_without_update, UpdateOutcome* p_outcome) {
  const UpdateOutcome outcome = OfferUpdate(fail_without_update ? UpdateSource::Occasion::OnRequest
                                                                : UpdateSource::Occasion::AtStart);
  if (p_outcome != nullptr) *p_outcome = outcome;
  if (outcome == UpdateOutcome::Declined || outcome == UpdateOutcome::DownloadPageOpened) {
    return true;
  }
  // Nothing to offer: no newer version, or no check that could tell.
  return outcome != UpdateOutcome::BrowserFailed && !fail_without_update;
}

UpdateOutcome Setting::OfferUpdate(UpdateSource::Occasion occasion) const {
  // The lambda limits the wait cursor to the check itself, so it is gone before the question
  // appears.
  const UpdateSource::Answer answer = [&] {
    const WaitCursor wait_cursor;
    return update_source_.check(occasion);
  }();
  // Failed checks and NothingNewer must leave before the question, which is meant for Newer alone.
  if (const std::optional<UpdateOutcome> failure = OutcomeOfFailedCheck(answer)) return *failure;
  if (answer == UpdateSource::Answer::NothingNewer) return UpdateOutcome::UpToDate;
  if (!AskToUpdate()) return UpdateOutcome::Declined;

  QUrl page = update_source_.download_page;
  // Works on a copy and replaces any query that the configured address has; the warning below logs
  // the address without this one.
  page.setQuery(kDownloadQuery);
  // An address with another scheme is never handed to the desktop and ends as BrowserFailed, just
  // like a browser that does not open.
  if (page.scheme() == "https" && QDesktopServices::openUrl(page)) {
    return UpdateOutcome::DownloadPageOpened;
  }
  qWarning() << "Failed to open the download page" << update_source_.download_page;
  return UpdateOutcome::BrowserFailed;
}
