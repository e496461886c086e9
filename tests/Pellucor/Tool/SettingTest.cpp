/*
 * Tests the settings file from the first start to a failed save, and the prompt that offers a
 * newer version. The file is checked through fresh Setting objects and as raw bytes, so a value
 * that lives merely in memory does not pass. Damage, an unreadable file and write errors are
 * produced on purpose, and each must leave the earlier settings intact or set aside, with a
 * message to the user. The update tests replace the server by a function and the web browser by a
 * handler for https links.
 */
#include "Pellucor/Tool/Setting.h"

#include <gmock/gmock.h>

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <random>

#include "Platform/WholeFile.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

// Takes the place of the web browser while it exists and records what would be opened.
// QDesktopServices calls the method by its name, so it must stay invokable and the string must
// follow any renaming.
class Browser : public QObject {
  Q_OBJECT

 public:
  Browser() { QDesktopServices::setUrlHandler("https", this, "Open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }

  Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(); }

  QStringList opened;
};

namespace {

using Answer = UpdateSource::Answer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

QString SettingsPath() {
  return QDir::homePath() + "/.config/Pellucor/Pellucor+/tl_calibration.ini";
}

auto AllValues() {
  // A new object each time, so the values come from the file and not from the object that set
  // them.
  const Setting setting;
  const CalibrationData profile = setting.LoadProfileSettings();
  return std::tuple(setting.GetCheckVersion(), setting.GetLanguage(), setting.GetDefaultMode(),
                    profile.chromatic_adaptation, profile.icc_version, profile.profile_matrix,
                    profile.test_pattern);
}

// What the user was told.
struct Told {
  std::vector<std::string> texts;
  // The function holds a pointer to this object, which must therefore outlive the Setting that is
  // given it.
  Setting::Notice Notice() {
    return [this](const QString& text) { texts.push_back(text.toStdString()); };
  }
};

std::vector<std::string> Texts(const std::vector<QString>& texts) {
  std::vector<std::string> converted;
  for (const QString& text : texts) converted.push_back(text.toStdString());
  return converted;
}

TEST(Setting, KeepsItsSevenKeysForTheNextStart) {
  CalibrationData profile;
  // Four different numbers, so two keys mixed up in saving or loading would show.
  std::tie(profile.chromatic_adaptation, profile.icc_version, profile.profile_matrix,
           profile.test_pattern) = std::tuple(4, 1, 2, 3);
  Setting setting;
  setting.SetCheckVersion(true);
  setting.SetLanguage("jp");
  setting.SetDefaultMode(2);
  setting.SaveProfileSettings(profile);

  EXPECT_EQ(AllValues(), std::tuple(true, "jp", 2, 4, 1, 2, 3));
  EXPECT_EQ(ReadFile(SettingsPath()),
            "[Settings]\nICCVersion=1\ncheck_version=true\nchromatic=4\ndefault_mode=2\n"
            "language=jp\nprofile_matrix=2\ntest_pattern=3\n");
}

TEST(Setting, ReadsBackEachOfManyQuickChanges) {
  Setting setting;
  for (int i = 0; i < 50; ++i) {
    setting.SetDefaultMode(i % 3);
    // A second object reads while the first still exists, so each change must be on disk when its
    // setter returns.
    ASSERT_EQ(Setting().GetDefaultMode(), i % 3);
  }
}

TEST(Setting, GivesDefaultsForWhatIsMissingOrGarbled) {
  const auto defaults = std::tuple(false, "en", 0, 0, 0, 0, 0);
  EXPECT_EQ(AllValues(), defaults);
  // Reading alone does not create the file.
  EXPECT_FALSE(QFile::exists(SettingsPath()));
  // The last text is well formed but holds values of the wrong kind: no proper boolean, an empty
  // language, a letter and a list for numbers. Each falls back to its own default.
  for (const QByteArray& text :
       {QByteArray("[Sett"), QByteArray::fromHex("00ff5b800a3d3d0a22"),
        QByteArray("[Settings]\ncheck_version=fa\nlanguage=\ndefault_mode=x\nchromatic=1,2")}) {
    WriteFile(SettingsPath(), text);
    EXPECT_EQ(AllValues(), defaults) << text.toStdString();
  }

  WriteFile(SettingsPath(), "[Settings]\nlanguage=jp\n\x01garbage\ndefault_m");
  {
    // This Setting has no notice function, so its message about the damaged file goes to a dialog,
    // which the script answers.
    const ModalScript user;
    Setting().SetDefaultMode(1);
  }
  // The line before the garbage survives the repair, and the new mode is added to it.
  EXPECT_EQ(AllValues(), std::tuple(false, "jp", 1, 0, 0, 0, 0));
}

TEST(Setting, KeepsTheOldValuesAndSaysSoWhenTheDiskIsFull) {
  Setting setting;
  setting.SetLanguage("jp");
  CapturedLog log;
  ModalScript user;
  (FullDisk(16), setting.SetDefaultMode(2));

  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("Failed to write")));
  // The message must name the cause as well as the failure, in words a user can act on.
  EXPECT_THAT(Texts(user.TakeMessages()),
              ElementsAre(HasSubstr("could not be saved (no space is left on the disk)")));
  EXPECT_EQ(AllValues(), std::tuple(false, "jp", 0, 0, 0, 0, 0));
}

QStringList SettingsFolder() {
  return QDir(QFileInfo(SettingsPath()).path())
      .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(Setting, SetsADamagedFileAsideOnceKeepsWhatItStillHoldsAndSaysWhere) {
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(30);
  QByteArray noise(4096, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  // What can still be read is kept, with two limits. A value that is not text costs the whole
  // file, so the default_mode=2 beside it is lost too. A key in another section does not count, so
  // the language stays "en" in the last row.
  const struct {
    QByteArray text;
    std::tuple<bool, QString, int, int, int, int, int> kept;
  } cases[] = {
      {noise, {false, "en", 0, 0, 0, 0, 0}},
      {"[Settings]\nlanguage=jp\nICCVersion=1\ndefault_m", {false, "jp", 0, 0, 1, 0, 0}},
      {"[Settings]\nlanguage=\\x40Variant(\\0\\0\\0\\x9\\0\\x7f\\xff\\xff\\xff)\ndefault_mode=2\n",
       {false, "en", 0, 0, 0, 0, 0}},
      {QByteArray("[Settings]\ncheck_version=true\n[Other]\nlanguage=jp\n") + '\0',
       {true, "en", 0, 0, 0, 0, 0}},
  };
  for (const auto& [text, kept] : cases) {
    // Files set aside by an earlier case would spoil the count below.
    QDir(QFileInfo(SettingsPath()).path()).removeRecursively();
    WriteFile(SettingsPath(), text);
    Told told;
    Setting setting({}, told.Notice());
    EXPECT_EQ(setting.CheckFile(), Platform::IniFileState::Damaged) << text.left(60).toStdString();
    EXPECT_EQ(AllValues(), kept) << text.left(60).toStdString();

    const QStringList files = SettingsFolder();
    // If nothing could be kept, the folder holds just the file set aside. Otherwise a new settings
    // file with the kept values stands beside it.
    ASSERT_EQ(files.size(), kept == std::tuple(false, "en", 0, 0, 0, 0, 0) ? 1 : 2)
        << files.join(' ').toStdString();
    const QString aside = files.filter(".damaged-").value(0);
    EXPECT_EQ(ReadFile(QFileInfo(SettingsPath()).dir().filePath(aside)), text);
    ASSERT_EQ(told.texts.size(), 1U);
    EXPECT_THAT(told.texts[0], AllOf(HasSubstr("damaged"), HasSubstr(aside.toStdString())));

    // The damaged file has been moved away, so neither a second check nor a save may tell the user
    // again.
    EXPECT_NE(setting.CheckFile(), Platform::IniFileState::Damaged);
    EXPECT_TRUE(setting.SetDefaultMode(1));
    EXPECT_EQ(told.texts.size(), 1U) << "once";
  }
}

TEST(Setting, NeitherWritesOverNorIgnoresAFileThatCannotBeRead) {
  // Making a folder at the path of the file is a sure way to have it unreadable, whatever rights
  // the tests run with.
  ASSERT_TRUE(QDir().mkpath(SettingsPath()));
  Told told;
  Setting setting({}, told.Notice());
  EXPECT_EQ(setting.CheckFile(), Platform::IniFileState::Unreadable);
  // The save is refused and reported by itself, so the user gets two messages with the same cause.
  EXPECT_FALSE(setting.SetLanguage("jp"));
  EXPECT_THAT(told.texts,
              ElementsAre(HasSubstr("cannot be read (a folder stands in its place)"),
                          HasSubstr("could not be saved (a folder stands in its place)")));
  EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
}

// Whichever step of a save fails, the file keeps the settings saved before, whole, and the user
// learns the cause.
TEST(Setting, KeepsTheEarlierFileWholeWhicheverStepOfASaveFails) {
  ASSERT_TRUE(Setting().SetLanguage("jp"));
  ASSERT_TRUE(Setting().SetDefaultMode(2));
  // These bytes are the measure for each of the eight rounds, four steps with two errors each.
  const QByteArray before = ReadFile(SettingsPath());
  for (const Platform::WriteStep step : {Platform::WriteStep::Open, Platform::WriteStep::Write,
                                         Platform::WriteStep::Flush, Platform::WriteStep::Rename}) {
    for (const auto& [error, cause] :
         {std::pair{ENOSPC, "no space is left on the disk"}, std::pair{EACCES, "no access"}}) {
      Told told;
      Setting setting({}, told.Notice());
      // The fault strikes the settings file at one step; 0 lets other paths and steps go on. It
      // refers to variables of this round, so it must be cleared before they go out of scope.
      Platform::SetWriteFault([&](const QString& path, Platform::WriteStep at) {
        return path == SettingsPath() && at == step ? error : 0;
      });
      CalibrationData profile;
      // The default is 0, so a 1 that slipped through would appear in the values read back.
      profile.icc_version = 1;
      EXPECT_FALSE(setting.SaveProfileSettings(profile));
      EXPECT_FALSE(setting.SetLanguage("en"));
      Platform::SetWriteFault({});

      EXPECT_EQ(ReadFile(SettingsPath()), before);
      EXPECT_EQ(Platform::InspectIniFile(SettingsPath()), Platform::IniFileState::Whole);
      EXPECT_EQ(AllValues(), std::tuple(false, "jp", 2, 0, 0, 0, 0));
      EXPECT_EQ(SettingsFolder(), QStringList{"tl_calibration.ini"})
          << "nothing half-written stays";
      EXPECT_THAT(
          told.texts,
          testing::Each(HasSubstr(QString("could not be saved (%1)").arg(cause).toStdString())));
      // Each() also holds for an empty list, so the count is needed: one message for each of the
      // two failed saves.
      EXPECT_EQ(told.texts.size(), 2U);
    }
  }
}

TEST(UpdatePrompt, TellsEveryOutcomeApart) {
  const QString page = "https://example.org/get";
  // At the start of the program a failed check is no reason to complain, so the result is true
  // unless the browser fails. On request it is true only when a newer version was found and the
  // user either declined or got the page.
  const struct {
    Answer answer;
    QMessageBox::StandardButton button;
    QString download_page;
    UpdateOutcome outcome;
    bool result_at_start;
    bool result_on_request;
  } cases[] = {
      {Answer::NoServer, QMessageBox::NoButton, page, UpdateOutcome::NoServer, true, false},
      {Answer::UnderMaintenance, QMessageBox::NoButton, page, UpdateOutcome::UnderMaintenance, true,
       false},
      {Answer::DownloadFailed, QMessageBox::NoButton, page, UpdateOutcome::DownloadFailed, true,
       false},
      {Answer::TimedOut, QMessageBox::NoButton, page, UpdateOutcome::TimedOut, true, false},
      {Answer::UnreadableManifest, QMessageBox::NoButton, page, UpdateOutcome::UnreadableManifest,
       true, false},
      {Answer::NothingNewer, QMessageBox::NoButton, page, UpdateOutcome::UpToDate, true, false},
      {Answer::Newer, QMessageBox::No, page, UpdateOutcome::Declined, true, true},
      {Answer::Newer, QMessageBox::Yes, page, UpdateOutcome::DownloadPageOpened, true, true},
      {Answer::Newer, QMessageBox::Yes, "", UpdateOutcome::BrowserFailed, false, false},
  };
  Browser browser;
  for (const auto& test : cases) {
    for (const bool is_requested : {false, true}) {
      const auto check = [&](UpdateSource::Occasion occasion) {
        // The changed pointer must be in place while the check runs, as it may take a while. The
        // last line of the test makes sure that it is gone afterwards.
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(occasion, is_requested ? UpdateSource::Occasion::OnRequest
                                         : UpdateSource::Occasion::AtStart);
        return test.answer;
      };
      ModalScript user;
      // Only a newer version leads to a question, so the other answers need no scripted button.
      if (test.button != QMessageBox::NoButton) user.Answer(test.button);
      UpdateOutcome outcome{};
      EXPECT_EQ(Setting({check, test.download_page}).PromptSoftwareUpdate(is_requested, &outcome),
                is_requested ? test.result_on_request : test.result_at_start);
      EXPECT_EQ(outcome, test.outcome);
    }
  }
  const QString opened = page + "?utm_source=software&utm_medium=pellucorplus&utm_campaign=update";
  // Of the nine cases, one opens the page, once at the start and once on request. The empty page
  // of the last case must not reach the handler.
  EXPECT_EQ(browser.opened, QStringList({opened, opened}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

#include "SettingTest.moc"
