/*
 * Works the about page through its child widgets and checks what reaches the Setting object, the
 * language in use and the messages shown. Disk errors come from a write fault and update answers
 * from a function handed to Setting, so both can be chosen by a test. ModalScript answers the
 * message boxes and collects their texts. The language belongs to the whole application, so a test
 * that changes it goes back to English before it ends.
 */
#include "Pellucor/Dialog/FormAbout.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <cerrno>

#include "Pellucor/Tool/Setting.h"
#include "Platform/Core/Module.h"
#include "Platform/WholeFile.h"
#include "SoftwareFirmwareUpdate/UpdateSettings.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::ElementsAre;
using Answer = UpdateSource::Answer;

// Without a translation, translate returns its source text, so "English" stands for the
// untranslated program; the Japanese texts give "日本語".
QString LanguageInUse() { return QCoreApplication::translate("LanguageName", "English"); }

TEST(FormAbout, ShowsTheVersionThatIsMarkedInTheProgram) {
  // Nothing reads this constant by name, so without the attribute it could be dropped from the
  // binary. The label shows what follows the prefix.
  [[gnu::used]] static constexpr char kMark[] = PELLUCOR_VERSION_MARK_PREFIX "4.3.2.1";
  const FormAbout page(std::make_shared<Setting>());
  EXPECT_EQ(Child<QLabel>(page, "label_application_version").text(), "4.3.2.1");
}

TEST(FormAbout, StoresTheStartPageAndTheStartUpCheckAsTheyChange) {
  const auto setting = std::make_shared<Setting>();
  // No entry belongs to 7. The box then shows no choice (-1), and opening the page must not
  // replace the stored value.
  setting->SetDefaultMode(7);
  setting->SetCheckVersion(true);
  FormAbout page(setting);
  auto& start_page = Child<QComboBox>(page, "combobox_select_page");
  auto& check = Child<QCheckBox>(page, "checkbox_version");
  EXPECT_EQ(start_page.currentIndex(), -1);
  EXPECT_EQ(setting->GetDefaultMode(), 7);
  EXPECT_TRUE(check.isChecked());

  start_page.setCurrentText("Basic Page");
  check.click();
  EXPECT_EQ(setting->GetDefaultMode(), Setting::kBasicMode);
  EXPECT_FALSE(setting->GetCheckVersion());
}

TEST(FormAbout, TakesBackAndExplainsAChangeThatTheDiskRefused) {
  const auto setting = std::make_shared<Setting>();
  // Stored while writing still works, so there is a known value to go back to.
  ASSERT_TRUE(setting->SetDefaultMode(Setting::kAdvancedMode));
  FormAbout page(setting);
  auto& start_page = Child<QComboBox>(page, "combobox_select_page");
  auto& check = Child<QCheckBox>(page, "checkbox_version");
  ModalScript user;
  // Every write step fails with ENOSPC, which the message turns into words. The fault is set after
  // the page is built and removed before the checks, so only the two changes meet it.
  Platform::SetWriteFault([](const QString&, Platform::WriteStep) { return ENOSPC; });
  start_page.setCurrentText("Basic Page");
  check.click();
  Platform::SetWriteFault({});

  const std::vector<QString> messages = user.TakeMessages();
  // An ASSERT, as the lines below index into the list.
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_TRUE(messages[0].startsWith(
      "The change to the settings could not be saved (no space is left on the disk)."));
  EXPECT_EQ(messages[1], messages[0]);
  // The widgets return to the stored values too, so the page does not show a choice that was never
  // saved.
  EXPECT_EQ(start_page.currentIndex(), Setting::kAdvancedMode);
  EXPECT_FALSE(check.isChecked());
  EXPECT_EQ(setting->GetDefaultMode(), Setting::kAdvancedMode);
  EXPECT_FALSE(setting->GetCheckVersion());
}

TEST(FormAbout, AppliesALanguageAtOnceKeepsTheStartPageAndStoresTheLanguageWithOk) {
  const auto setting = std::make_shared<Setting>();
  setting->SetDefaultMode(Setting::kAdvancedMode);
  FormAbout page(setting);
  page.show();
  auto& languages = Child<QComboBox>(page, "combobox_select_language");
  EXPECT_EQ(languages.currentText(), "English");

  languages.setCurrentText("日本語");
  // Delivers events that the change of language has posted, before the texts and the start page
  // are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(LanguageInUse(), "日本語");
  // The entries get new texts, but the chosen index must stay, and the change must not be stored
  // as a choice of the user.
  EXPECT_EQ(Child<QComboBox>(page, "combobox_select_page").currentIndex(), 2);
  EXPECT_EQ(setting->GetDefaultMode(), Setting::kAdvancedMode);
  EXPECT_EQ(setting->GetLanguage(), "en");

  Child(page, "pushbutton_ok_small").click();
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(setting->GetLanguage(), "jp");

  // A new page on the same settings has to pick the language up from the stored "jp".
  const FormAbout again(setting);
  auto& languages_again = Child<QComboBox>(again, "combobox_select_language");
  EXPECT_EQ(languages_again.currentText(), "日本語");
  languages_again.setCurrentText("English");
  EXPECT_EQ(LanguageInUse(), "English");
}

TEST(FormAbout, SaysUpToDateOnlyAfterACompletedCheckThatFoundNothing) {
  // The function inside the page's settings reads this by reference, so it is declared before the
  // page and outlives it.
  Answer answer{};
  // Without a download page no browser can start.
  std::vector<UpdateSource::Occasion> occasions;
  FormAbout page(std::make_shared<Setting>(UpdateSource{[&](UpdateSource::Occasion occasion) {
                                                          occasions.push_back(occasion);
                                                          return answer;
                                                        },
                                                        {}}));
  ModalScript user;
  // Sets the answer, clicks, and returns only the messages of this one check.
  const auto check = [&](Answer next) {
    answer = next;
    Child(page, "pushbutton_check_for_update").click();
    return user.TakeMessages();
  };
  const QString offer = "A new software version is available. Would you like to update?";

  EXPECT_THAT(check(Answer::NothingNewer), ElementsAre("Software is already up to date."));
  // Each failure has its own text; none may end in "already up to date", which would be a false
  // promise.
  const std::pair<Answer, QString> failures[] = {
      {Answer::NoServer, "This build has no update server, so it cannot look for a newer version."},
      {Answer::UnderMaintenance, "The update server is under maintenance. Please try again later."},
      {Answer::DownloadFailed, "Failed to download the update file."},
      {Answer::TimedOut, "The update server is too slow to answer. Please try again later."},
      {Answer::UnreadableManifest, "The update server's list of versions could not be read."},
  };
  for (const auto& [failure, message] : failures) {
    EXPECT_THAT(check(failure), ElementsAre(message));
  }
  // The reply has to be set before the click. No ends after the offer, while Yes goes on to the
  // download page and adds a second message.
  user.Answer(QMessageBox::No);
  EXPECT_THAT(check(Answer::Newer), ElementsAre(offer));
  user.Answer(QMessageBox::Yes);
  EXPECT_THAT(
      check(Answer::Newer),
      ElementsAre(offer, "A newer version is available, but its download page did not open."));
  // A check started by the button never passes for one of another occasion.
  EXPECT_THAT(occasions, testing::Each(UpdateSource::Occasion::OnRequest));
}

TEST(FormAbout, SaysInEitherLanguageThatABuildWithoutAnUpdateServerCannotCheck) {
  // With a server set, the click would ask that server and the message would depend on its answer.
  if (!UpdateSettings().server_base_folder.isEmpty()) GTEST_SKIP() << "Built with a server.";
  FormAbout page(std::make_shared<Setting>());
  page.show();
  ModalScript user;
  Child(page, "pushbutton_check_for_update").click();
  EXPECT_THAT(user.TakeMessages(),
              ElementsAre("This build has no update server, so it cannot look for a newer "
                          "version."));

  // The same page is used again, so the message has to be translated at the click and not when the
  // page is built.
  Child<QComboBox>(page, "combobox_select_language").setCurrentText("日本語");
  Child(page, "pushbutton_check_for_update").click();
  EXPECT_THAT(
      user.TakeMessages(),
      ElementsAre("このビルドには更新サーバーがないため、新しいバージョンを確認できません。"));
  // The checks above are EXPECTs, so this line is reached even when one of them fails.
  Child<QComboBox>(page, "combobox_select_language").setCurrentText("English");
}

}  // namespace
