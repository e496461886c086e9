#include "Pellucor/Tool/Setting.h"

#include <gmock/gmock.h>

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>

#include "tests/support/CapturedLog.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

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

QString SettingsPath() {
  return QDir::homePath() + "/.config/Pellucor/Pellucor+/tl_calibration.ini";
}

auto AllValues() {
  const Setting setting;
  const CalibrationData profile = setting.LoadProfileSettings();
  return std::tuple(setting.GetCheckVersion(), setting.GetLanguage(), setting.GetDefaultMode(),
                    profile.chromatic_adaptation, profile.icc_version, profile.profile_matrix,
                    profile.test_pattern);
}

TEST(Setting, KeepsItsSevenKeysForTheNextStart) {
  CalibrationData profile;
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
    ASSERT_EQ(Setting().GetDefaultMode(), i % 3);
  }
}

TEST(Setting, GivesDefaultsForWhatIsMissingOrGarbled) {
  const auto defaults = std::tuple(false, "en", 0, 0, 0, 0, 0);
  EXPECT_EQ(AllValues(), defaults);
  EXPECT_FALSE(QFile::exists(SettingsPath()));
  for (const QByteArray& text :
       {QByteArray("[Sett"), QByteArray::fromHex("00ff5b800a3d3d0a22"),
        QByteArray("[Settings]\ncheck_version=fa\nlanguage=\ndefault_mode=x\nchromatic=1,2")}) {
    WriteFile(SettingsPath(), text);
    EXPECT_EQ(AllValues(), defaults) << text.toStdString();
  }

  WriteFile(SettingsPath(), "[Settings]\nlanguage=jp\n\x01garbage\ndefault_m");
  Setting().SetDefaultMode(1);
  EXPECT_EQ(AllValues(), std::tuple(false, "jp", 1, 0, 0, 0, 0));
}

TEST(Setting, KeepsTheOldValuesAndSaysSoWhenTheDiskIsFull) {
  Setting setting;
  setting.SetLanguage("jp");
  CapturedLog log;
  (FullDisk(16), setting.SetDefaultMode(2));

  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("Failed to write")));
  EXPECT_EQ(AllValues(), std::tuple(false, "jp", 0, 0, 0, 0, 0));
}

TEST(UpdatePrompt, TellsEveryOutcomeApart) {
  const QString page = "https://example.org/get";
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
      {Answer::UnreadableManifest, QMessageBox::NoButton, page, UpdateOutcome::UnreadableManifest,
       true, false},
      {Answer::NothingNewer, QMessageBox::NoButton, page, UpdateOutcome::UpToDate, true, false},
      {Answer::Newer, QMessageBox::No, page, UpdateOutcome::Declined, true, true},
      {Answer::Newer, QMessageBox::Yes, page, UpdateOutcome::DownloadPageOpened, true, true},
      {Answer::Newer, QMessageBox::Yes, "", UpdateOutcome::BrowserFailed, false, false},
  };
  Browser browser;
  for (const auto& test : cases) {
    const auto check = [&] {
      EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
      return test.answer;
    };
    for (const bool is_requested : {false, true}) {
      ModalScript user;
      if (test.button != QMessageBox::NoButton) user.Answer(test.button);
      UpdateOutcome outcome{};
      EXPECT_EQ(Setting({check, test.download_page}).PromptSoftwareUpdate(is_requested, &outcome),
                is_requested ? test.result_on_request : test.result_at_start);
      EXPECT_EQ(outcome, test.outcome);
    }
  }
  const QString opened = page + "?utm_source=software&utm_medium=pellucorplus&utm_campaign=update";
  EXPECT_EQ(browser.opened, QStringList({opened, opened}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

#include "SettingTest.moc"
