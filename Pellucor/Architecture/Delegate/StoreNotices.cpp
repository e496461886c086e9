/*
 * Words and shows the messages about a damaged or unreadable history or custom-target file. Each
 * store holds a pending notice until it is taken here, and taking it is what keeps the same
 * trouble from being told twice. The text depends on how far the repair got, because that decides
 * whether the user can still save changes.
 */
#include "Pellucor/Architecture/Delegate/StoreNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/CustomTargetFile.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks. Qt's extraction tool collects the
// literals from those marks, not from calls to this wrapper, and a text filed under another
// context would appear untranslated.
QString Translate(const char* text) { return QCoreApplication::translate("StoreNotices", text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString CustomTargetText(const CalibrationDataCenter::CustomFileNotice& notice) {
  const QString file = Shown(CustomTargetFile::Path());
  // Asked before the aside path, which is empty for an unreadable file too; the other order would
  // call such a file damaged.
  if (notice.state == CustomTargetFile::State::Unreadable) {
    return Translate(QT_TRANSLATE_NOOP("StoreNotices",
                                       "Your own calibration settings could not be "
                                       "read:\n%1\n\nThey are not shown, and "
                                       "changes to them cannot be saved."))
        .arg(file);
  }
  // Damaged with no copy set aside: LoadCustom then blocks writing, which is why the text says
  // that changes cannot be saved.
  if (notice.aside_path.isEmpty()) {
    return Translate(QT_TRANSLATE_NOOP("StoreNotices",
                                       "Your own calibration settings are damaged on disk, and no "
                                       "copy of them could be "
                                       "kept:\n%1\n\nThose that could still be read (%2) are "
                                       "shown, but changes to them "
                                       "cannot be saved."))
        .arg(file)
        .arg(notice.kept_count);
  }
  // Each arg fills the lowest marker left, so the count goes in before the path, the reverse of
  // the text above.
  return Translate(
             QT_TRANSLATE_NOOP("StoreNotices",
                               "Your own calibration settings were damaged on disk. Those that "
                               "could still be read "
                               "(%1) are kept, and a copy of the damaged file was kept as:\n%2"))
      .arg(notice.kept_count)
      .arg(Shown(notice.aside_path));
}

}  // namespace

QString HistoryRepairText(const CalibrationRecordTool::IndexRepair& repair) {
  // Denied access comes first because the file itself may be whole, and calling it damaged would
  // mislead. Systems report a denial by either code.
  if (repair.error == EACCES || repair.error == EPERM) {
    return Translate(
               QT_TRANSLATE_NOOP(
                   "StoreNotices",
                   "The calibration history cannot be read, because access to it is denied:\n%1\n\n"
                   "Its records are listed from their record files, without their settings, and no "
                   "calibration can be added to the history or removed from it until the file can "
                   "be "
                   "read."))
        .arg(Shown(CalibrationRecordTool::IndexPath()));
  }
  if (!repair.is_repaired) {
    return Translate(
               QT_TRANSLATE_NOOP(
                   "StoreNotices",
                   "The calibration history is damaged and could not be repaired:\n%1\n\nThe "
                   "records "
                   "that could still be read are listed, but no calibration can be added to the "
                   "history or removed from it until its folder can be written."))
        .arg(Shown(CalibrationRecordTool::IndexPath()));
  }
  // Reached only after a finished repair, so the path of the copy is shown without a test for an
  // empty one.
  return Translate(
             QT_TRANSLATE_NOOP(
                 "StoreNotices",
                 "The calibration history was damaged. A copy of it was kept as:\n%1\n\nThe "
                 "history "
                 "was rebuilt from what could still be read. Records marked \"Damaged\" lack some "
                 "of "
                 "their settings and can only be deleted; calibrations that you had deleted may be "
                 "listed again."))
      .arg(Shown(repair.aside_path));
}

void ShowStoreNotices(QWidget* parent, CalibrationDataCenter& targets) {
  ShowCustomTargetNotice(parent, targets);
  ShowHistoryNotice(parent);
}

void ShowHistoryNotice(QWidget* parent) {
  // An empty optional means there is nothing to tell, and no box appears.
  if (const auto repair = CalibrationRecordTool::TakeIndexRepair()) {
    ShowMessage(parent, HistoryRepairText(*repair));
  }
}

// LoadCustom leaves this notice, so the call belongs after the targets have been loaded.
void ShowCustomTargetNotice(QWidget* parent, CalibrationDataCenter& targets) {
  if (const auto notice = targets.TakeCustomFileNotice()) {
    ShowMessage(parent, CustomTargetText(*notice));
  }
}
