/*
 * Shows the stored preferences, passes changes on to Setting and runs the update check on request.
 * InitUi fills the widgets before the slots are connected by name; from then on each change by the
 * user reaches its slot. Choosing a language swaps the translator's contents, the resulting
 * LanguageChange event comes back through changeEvent to renew the texts, and OK stores the
 * language and hides the page.
 */
#include "Pellucor/Dialog/FormAbout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QTranslator>
#include <utility>

#include "Pellucor/Tool/LanguageTool.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/PictureButton.h"
#include "SoftwareFirmwareUpdate/VersionTool.h"

namespace {

// Empty when the user has answered the offer and seen the result.
QString Describe(UpdateOutcome outcome) {
  // There is no default case, so a compiler that checks switches over enums can point out an
  // outcome that has no text here.
  switch (outcome) {
    case UpdateOutcome::UpToDate:
      return FormAbout::tr("Software is already up to date.");
    case UpdateOutcome::NoServer:
      return FormAbout::tr(
          "This build has no update server, so it cannot look for a newer "
          "version.");
    case UpdateOutcome::UnderMaintenance:
      return FormAbout::tr("The update server is under maintenance. Please try again later.");
    case UpdateOutcome::DownloadFailed:
      return FormAbout::tr("Failed to download the update file.");
    case UpdateOutcome::TimedOut:
      return FormAbout::tr("The update server is too slow to answer. Please try again later.");
    case UpdateOutcome::UnreadableManifest:
      return FormAbout::tr("The update server's list of versions could not be read.");
    case UpdateOutcome::BrowserFailed:
      return FormAbout::tr("A newer version is available, but its download page did not open.");
    case UpdateOutcome::Declined:
    case UpdateOutcome::DownloadPageOpened:
      break;
  }
  return {};
}

}  // namespace

FormAbout::FormAbout(std::shared_ptr<Setting> setting, QWidget* parent)
    : QDialog(parent), setting_(std::move(setting)) {
  ui_.setupUi(this);
  InitUi();
  // Only now, so that showing the settings does not store them.
  QMetaObject::connectSlotsByName(this);

  // These slots lack the "on_" prefix that connectSlotsByName looks for, so they are connected by
  // hand.
  const TrackedButtonBase* p_ok = ui_.pushbutton_ok_small;
  connect(p_ok, &TrackedButtonBase::HoverEnter, this, &FormAbout::pushbutton_ok_small_hoverEnter);
  connect(p_ok, &TrackedButtonBase::HoverLeave, this, &FormAbout::pushbutton_ok_small_hoverLeave);
  connect(p_ok, &TrackedButtonBase::Press, this, &FormAbout::pushbutton_ok_small_pressed);
}

void FormAbout::ShowOkPicture(MethodType state) const {
  PictureButton::Show(ui_.pushbutton_ok_small, FormAboutUi::kOkPictures, state);
}

void FormAbout::InitUi() {
  std::string version;
  // If the version cannot be read, the label stays empty.
  if (VersionTool::GetApplicationVersion(QCoreApplication::applicationFilePath().toStdWString(),
                                         version)) {
    ui_.label_application_version->setText(QString::fromStdString(version));
  }
  ui_.combobox_select_page->setCurrentIndex(setting_->GetDefaultMode());
  ui_.checkbox_version->setChecked(setting_->GetCheckVersion());

  // Each entry shows the language's name and carries its file as data, which SelectedQmFile reads
  // back. If no file matches the stored language, the first entry stays selected, as QComboBox
  // selects the first item it is given.
  QComboBox* languages = ui_.combobox_select_language;
  for (const QString& file : LanguageTool::FindQmFiles()) {
    languages->addItem(LanguageTool::GetLanguageNameFromQmFile(file), file);
    if (LanguageTool::IsQmFileOfLanguage(setting_->GetLanguage(), file)) {
      languages->setCurrentIndex(languages->count() - 1);
    }
  }
}

QString FormAbout::SelectedQmFile() const {
  // Without any entry the data is invalid and this is an empty string.
  return ui_.combobox_select_language->currentData().toString();
}

void FormAbout::on_pushbutton_check_for_update_clicked() {
  // The check delivers events while it waits, and a second click must not start another.
  const QSignalBlocker blocker(ui_.pushbutton_check_for_update);
  // This value stands if the call returns without setting an outcome, so the user still gets a
  // message.
  UpdateOutcome outcome = UpdateOutcome::DownloadFailed;
  setting_->PromptSoftwareUpdate(true, &outcome);
  const QString text = Describe(outcome);
  if (text.isEmpty()) return;

  // The button stays disabled while the message is open, and its signals are blocked until the
  // method returns.
  ui_.pushbutton_check_for_update->setEnabled(false);
  QMessageBox box;
  box.setWindowIcon(QIcon(Theme::kWindowIcon));
  box.setText(text);
  RunMessageBox(box);
  ui_.pushbutton_check_for_update->setEnabled(true);
}

// A change that could not be saved is taken back, so that the page shows what the next start does.
void FormAbout::on_checkbox_version_stateChanged(int state) {
  // The state is a Qt::CheckState, not a bool, hence the comparison. On failure the box is set
  // back from the stored value, with its signals blocked so that this does not call the slot
  // again.
  if (setting_->SetCheckVersion(state == Qt::Checked)) return;
  const QSignalBlocker blocker(ui_.checkbox_version);
  ui_.checkbox_version->setChecked(setting_->GetCheckVersion());
}

void FormAbout::on_combobox_select_page_currentIndexChanged(int index) {
  // Works like the check box: a failed save puts the stored page back without another round
  // through this slot.
  if (setting_->SetDefaultMode(index)) return;
  const QSignalBlocker blocker(ui_.combobox_select_page);
  ui_.combobox_select_page->setCurrentIndex(setting_->GetDefaultMode());
}

void FormAbout::on_combobox_select_language_currentIndexChanged(int /*index*/) {
  QTranslator* translator = setting_->GetTranslator();
  // The one translator object is reused, so it is taken out before its contents are replaced. If
  // loading fails it stays out, and the failure is only logged.
  QCoreApplication::removeTranslator(translator);
  if (!translator->load(SelectedQmFile())) {
    qWarning() << "Failed to load qm file!" << SelectedQmFile();
  } else if (!QCoreApplication::installTranslator(translator)) {
    qWarning() << "Failed to install translator!";
  }
}

void FormAbout::on_pushbutton_ok_small_clicked() {
  // What is stored is the language code derived from the file, not the path. InitUi matches that
  // code against the files it finds next time.
  setting_->SetLanguage(LanguageTool::GetLanguageCodeFromQmFile(SelectedQmFile()));
  hide();
}

void FormAbout::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // This renews only the form's fixed texts. The version number and the names of the languages
  // stay as InitUi set them.
  if (event->type() == QEvent::LanguageChange) ui_.retranslateUi();
}
