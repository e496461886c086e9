// The history page: listing, viewing, importing and deleting stored calibrations.
#include <QApplication>
#include <QDebug>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/StoreNotices.h"
#include "Pellucor/Data/DisplayNames.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/FormImportPage.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/Tool/MonitorTool.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using enum HistoryPageUi::HistoryColumn;

constexpr int kRowHeight = 28;
constexpr char kSelectedStyle[] =
    "font-weight: bold; font-size: 18px; font-family: 'Calibri'; color: #29abe2";
constexpr char kUnselectedStyle[] = "font-size: 18px; font-family: 'Calibri'; color: #333333;";

// Takes what follows the last slash: "a/b/c.icc" gives "c.icc", and a name without a slash comes
// back whole.
QString ProfileFileName(const Record& record) { return record.record_name.section('/', -1); }

// Empty unless the time has the length of "yyyy-MM-dd hhmmss".
QString DateText(const QString& time) {
  // The fixed positions below rely on this length: ten characters of date, a space at index 10,
  // then two digits each for hours, minutes and seconds. A time part of 142530 is shown as
  // 14:25:30.
  if (time.size() != 17) return {};
  return AdvancedDialog::tr("Date : %1 %2:%3:%4")
      .arg(time.left(10), time.mid(11, 2), time.mid(13, 2), time.mid(15, 2));
}

void AppendRow(QTableWidget& table, const Record& record) {
  // The count before the insertion is the index of the new last row.
  const int row = table.rowCount();
  table.insertRow(row);
  const auto set = [&](int column, const QString& text) {
    // The table takes ownership of the item. The date cell must hold the calibration time
    // unchanged, because RecordOfRow reads it back as the key of the record.
    table.setItem(row, column, new QTableWidgetItem(text));
  };
  set(kDateColumn, record.calibration_time);
  set(kMonitorColumn, record.target.monitor_info_.model_name);
  set(kCalibrationColumn, record.is_whole ? record.profile_name : AdvancedDialog::tr("Damaged"));
  set(kUniformityColumn,
      record.is_whole
          ? QString::fromStdString(GetUniformityModeName(record.target.GetUniformityMode()))
          : QString());
  set(kProfileColumn, ProfileFileName(record));
  // The item exists even for a damaged record, since an empty text is stored as an item too.
  table.item(row, kUniformityColumn)->setTextAlignment(Qt::AlignCenter);
}

void MarkSwitchSide(const HistoryPageUi& ui, bool lists_all) {
  ui.label_list_all_history->setStyleSheet(lists_all ? kSelectedStyle : kUnselectedStyle);
  ui.label_selected_monitor->setStyleSheet(lists_all ? kUnselectedStyle : kSelectedStyle);
}

// 0 when the monitor does not answer.
double ReadFirmwareVersion(const MonitorManager& monitors) {
  const auto p_functioner = monitors.GetMonitorFunctioner();
  return p_functioner ? p_functioner->ReadFirmwareNumber() : 0.0;
}

}  // namespace

void AdvancedDialog::SetUpHistory() {
  QTableWidget* table = ui_.tablewidget_history;
  // One whole row at a time, because viewing, importing and deleting work on the table's current
  // row.
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  for (const int column : {kMonitorColumn, kCalibrationColumn, kUniformityColumn}) {
    table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
  }
  // The page starts with the list of the selected monitor. OnHistoryAllClicked moves the mark
  // later.
  MarkSwitchSide(ui_, false);

  connect(table, &QTableWidget::itemSelectionChanged, this,
          &AdvancedDialog::OnItemSelectionChanged);
  // A double click leads to the same slot as the button, but is not stopped when the button is
  // disabled.
  connect(table, &QTableWidget::cellDoubleClicked, this, &AdvancedDialog::OnViewDetailClicked);
  connect(ui_.pushbutton_history_all, &QPushButton::clicked, this,
          &AdvancedDialog::OnHistoryAllClicked);
  connect(ui_.pushbutton_view_detail, &QPushButton::clicked, this,
          &AdvancedDialog::OnViewDetailClicked);
  connect(ui_.pushbutton_import_cal, &QPushButton::clicked, this,
          &AdvancedDialog::OnImportCalClicked);
  connect(ui_.pushbutton_delete_history, &QPushButton::clicked, this,
          &AdvancedDialog::OnDeleteHistoryClicked);
}

// Reads the stored records again, refills the table by the switch and the current monitor, selects
// the first row and shows its details. It serves the first show, a change of monitor, the switch
// and a deletion, so it takes its state from the widgets and not from arguments.
void AdvancedDialog::ShowHistoryRecord() {
  calibration_records_ = CalibrationRecordTool().GetCalibrationRecords();
  // Kept so that FollowCurrentMonitorInHistory can tell at a later show whether the filter still
  // fits.
  history_monitor_sn_ = p_monitor_manager_->GetCurrentMonitorSN();
  qDebug() << "size of record vector: " << calibration_records_.size();

  QTableWidget* table = ui_.tablewidget_history;
  // Emptying and selecting would otherwise trigger OnItemSelectionChanged in the middle of the
  // refill. The details are shown once, at the end, by a direct call.
  const QSignalBlocker blocker(table);
  table->setRowCount(0);
  const bool lists_all = ui_.pushbutton_history_all->isChecked();
  for (const Record& record : calibration_records_) {
    // A damaged record that lost its monitor could be of any.
    const bool is_of_unknown_monitor = !record.is_whole && record.monitor_sn.isEmpty();
    if (lists_all || IsOfCurrentMonitor(record) || is_of_unknown_monitor) {
      AppendRow(*table, record);
    }
  }
  table->setCurrentCell(0, kDateColumn,
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // In an empty table no cell can become current, and this stores -1. Otherwise it is 0, so
  // selecting the first row again does not count as a change.
  selected_row_ = table->currentRow();

  const bool has_rows = table->rowCount() > 0;
  // The date column takes the width of its texts when there are some. Without rows it shares the
  // free width with the other stretched columns.
  table->horizontalHeader()->setSectionResizeMode(
      kDateColumn, has_rows ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
  ui_.pushbutton_view_detail->setEnabled(has_rows);
  ui_.pushbutton_delete_history->setEnabled(has_rows);
  // Stays off unless the detail call below finds a row that may be imported.
  ui_.pushbutton_import_cal->setEnabled(false);
  ShowSelectedHistoryDetail();
  // Not from within a show event, where a box would open before the window is on the screen, nor
  // over another box: the notice waits for the next chance.
  if (!isVisible()) return;
  // The delay of 0 lets the current event finish first. With the dialog as context the call is
  // dropped if the dialog is destroyed before.
  QTimer::singleShot(0, this, [this] {
    if (QApplication::activeModalWidget() == nullptr) ShowHistoryNotice(this);
  });
}

void AdvancedDialog::FollowCurrentMonitorInHistory() {
  // Comparing serial numbers keeps the selected row, and saves reading the store, when the window
  // returns with the same monitor.
  if (p_monitor_manager_->GetCurrentMonitorSN() != history_monitor_sn_) ShowHistoryRecord();
}

Record AdvancedDialog::FindHistoryRecord(const QString& calibration_time) const {
  // The calibration time is the key. If two records had the same time, the first one would be
  // found.
  const auto found =
      std::ranges::find(calibration_records_, calibration_time, &Record::calibration_time);
  if (found != calibration_records_.end()) return *found;
  Record none;
  none.calibration_time = "none";
  return none;
}

std::optional<Record> AdvancedDialog::RecordOfRow(int row) const {
  // The rows of a filtered list are not the positions in `calibration_records_`.
  const QTableWidgetItem* date = ui_.tablewidget_history->item(row, kDateColumn);
  // Also the way out when nothing is selected, since the current row is then -1 and has no item.
  if (date == nullptr) return std::nullopt;
  return FindHistoryRecord(date->text());
}

bool AdvancedDialog::IsOfCurrentMonitor(const Record& record) const {
  // A run records this serial number, which a monitor has even when its EDID holds no serial text.
  return record.monitor_sn.toStdString() == p_monitor_manager_->GetCurrentMonitorSN();
}

void AdvancedDialog::ShowSelectedHistoryDetail() {
  ShowHistoryDetail(ui_.tablewidget_history->currentRow());
}

void AdvancedDialog::ShowHistoryDetail(int row) {
  std::optional<Record> record = RecordOfRow(row);
  if (!record) return ClearHistoryDetail();
  if (!record->is_whole) return ShowDamagedHistoryDetail(*record);
  ui_.pushbutton_view_detail->setEnabled(true);
  // Writing a record back needs the monitor it was made on and a stored red curve. The monitor is
  // tested first, so the results of a foreign record are not fetched here.
  ui_.pushbutton_import_cal->setEnabled(
      IsOfCurrentMonitor(*record) &&
      !record->GetCalibrationRecordResult().scalar_data.red_gamma.empty());

  const QString device = "%1 ( %2 )";
  // The two-argument form of arg fills both places in one pass, so a percent sign with a digit
  // inside a device name is left as it is.
  ui_.label_monitor_name->setText(device.arg(record->monitor_name, record->monitor_sn));
  ui_.label_colorsensor_name->setText(device.arg(record->sensor_name, record->sensor_sn));
  ui_.label_icc_profile_name->setText(ProfileFileName(*record));
  ui_.label_calibration_profile->setText(record->profile_name);
  ui_.label_calibration_date->setText(DateText(record->calibration_time));

  const CalibrationTarget& target = record->target;
  const std::pair<QLabel*, std::string> values[] = {
      {ui_.label_luminance,
       ToLuminanceDisplayName(static_cast<int>(std::lround(target.GetTargetLuminance())))},
      {ui_.label_gamma, ToGammaDisplayName(target.GetGammaType(), target.GetGammaValue())},
      {ui_.label_gammut, ToColorSpaceDisplayName(target.GetGamutType())},
      {ui_.label_white_point1, ToWhitePointDisplayName(target.GetWhitePointType())},
  };
  for (const auto& [label, text] : values) label->setText(QString::fromStdString(text));
}

// Without its settings the record has nothing to show or apply that could be trusted.
void AdvancedDialog::ShowDamagedHistoryDetail(const Record& record) {
  // Only some of the labels are filled below. Without clearing, the sensor, luminance and gamma of
  // the row shown before would appear to belong to this record.
  ClearHistoryDetail();
  ui_.pushbutton_view_detail->setEnabled(false);
  ui_.pushbutton_import_cal->setEnabled(false);
  ui_.label_icc_profile_name->setText(ProfileFileName(record));
  // With both parts empty the label stays blank, not a pair of empty brackets.
  if (!record.monitor_name.isEmpty() || !record.monitor_sn.isEmpty()) {
    ui_.label_monitor_name->setText(
        QString("%1 ( %2 )").arg(record.monitor_name, record.monitor_sn));
  }
  ui_.label_calibration_profile->setText(tr("Damaged: some of its settings were lost."));
  ui_.label_calibration_date->setText(DateText(record.calibration_time));
}

void AdvancedDialog::ClearHistoryDetail() const {
  // A new detail label has to join this list, or it keeps the text of the previous record when a
  // damaged one or none is shown.
  for (QLabel* label :
       {ui_.label_monitor_name, ui_.label_colorsensor_name, ui_.label_icc_profile_name,
        ui_.label_calibration_profile, ui_.label_calibration_date, ui_.label_luminance,
        ui_.label_gamma, ui_.label_gammut, ui_.label_white_point1}) {
    label->clear();
  }
}

void AdvancedDialog::OnItemSelectionChanged() {
  const int row = ui_.tablewidget_history->currentRow();
  // The new row is stored in any case, and the details are rebuilt only if it differs from the old
  // one. Going from row 2 to row 4 shows row 4, while losing the selection stores -1 and changes
  // no label.
  if (std::exchange(selected_row_, row) != row && row >= 0) ShowSelectedHistoryDetail();
}

void AdvancedDialog::On_tableWidget_currentCellChanged(int row, int /*column*/, int previous_row,
                                                       int /*previous_column*/) {
  if (row != previous_row) ShowHistoryDetail(row);
}

void AdvancedDialog::cellSelected(int row, int /*column*/) {
  if (std::exchange(selected_row_, row) == row) return;
  std::optional<Record> record = RecordOfRow(row);
  if (record && record->is_whole) ShowRecordToResult(*std::move(record));
}

bool AdvancedDialog::OnHistoryAllClicked(bool is_checked) {
  // The button has already changed its state when the click is reported, so the refill reads the
  // new side from it. The argument only marks the labels.
  ShowHistoryRecord();
  MarkSwitchSide(ui_, is_checked);
  return true;
}

void AdvancedDialog::OnViewDetailClicked() {
  const int row = ui_.tablewidget_history->currentRow();
  std::optional<Record> record = RecordOfRow(row);
  // Needed in addition to the disabled button, because a double click on a damaged row arrives
  // here as well.
  if (!record || !record->is_whole) return;
  ShowRecordToResult(*std::move(record));
  selected_row_ = row;
}

void AdvancedDialog::ShowRecordToResult(Record record) {
  // Destroys the old page before the new one is built. A plain assignment would build the new page
  // first, and both would exist for a moment.
  p_result_page_.reset();
  p_result_page_ = std::make_shared<FormNewResultPage>(record.target.GetVerificationPatternType(),
                                                       record.target.GetUniformityMode());
  // The return value is dropped, so the call matters only for what it leaves in the record. It has
  // to come before the record is moved into the page.
  record.GetCalibrationRecordResult();
  p_result_page_->SetProfileInstaller(p_profile_installer_);
  p_result_page_->SetCalibrationRecord(std::move(record));
  p_result_page_->is_icc_saved_ = true;
  connect(p_result_page_.get(), &FormNewResultPage::SignalClose, this,
          &AdvancedDialog::ShowAndReloadHistory);

  std::wstring device_name;
  std::wstring device_key;
  p_monitor_manager_->GetCurrentMonitorDeviceNameAndKey(device_name, device_key);
  // Failing to centre the page is only logged, and the page still opens.
  if (!MonitorTool::CentreOnMonitor(*p_result_page_,
                                    QString::fromStdWString(device_name).toStdString())) {
    qWarning() << "Get selected monitor global available geomerty returns false.";
  }
  p_result_page_->show();
  p_result_page_->activateWindow();
  // Hidden last, so that one of the two windows is on the screen throughout. The close signal of
  // the page brings this one back.
  hide();
}

void AdvancedDialog::OnImportCalClicked() {
  std::optional<Record> record = RecordOfRow(ui_.tablewidget_history->currentRow());
  if (!record || !record->is_whole) return;
  // Another monitor may have become current since the table was filled.
  if (!IsOfCurrentMonitor(*record)) {
    ShowHistoryRecord();
    return ShowMessage(this, QObject::tr("This record belongs to another monitor than the one now "
                                         "chosen. Nothing was written."));
  }
  if (!p_control_helper_->PreCheck(this, SenderDialogController::Advanced)) return;
  if (record->profile_name == "Software Calibration") {
    return ShowMessage(this, QObject::tr("Only supports models with hardware color calibration."));
  }
  // The order matters: the hub bridge has to be chosen before ImportPreCheck runs, and a failure
  // of the first skips the second.
  if (!SwitchToHubBridge() || !ImportPreCheck()) return;

  FormImportPage page(p_monitor_manager_, this);
  page.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
  page.setAttribute(Qt::WA_TranslucentBackground);
  page.setWindowModality(Qt::WindowModal);
  // The monitor info was filled by ImportPreCheck just before, so the page must not be prepared
  // without that call. The record is moved out and is not used afterwards.
  page.SetCalibrationRecord(*std::move(record), monitor_calibration_info_);
  page.SetProfileInstaller(p_profile_installer_);
  page.exec();
  emit UpdateCalMode();
}

bool AdvancedDialog::SwitchToHubBridge() {
  if (p_monitor_manager_->ChangeCurrentI2CApi(I2CType::RealtekHub)) return true;
  ShowMessage(this, QObject::tr("The detection of USB Hub is not configured correctly. Please "
                                "unplug & replug the USB cable to retry again."));
  return false;
}

bool AdvancedDialog::ImportPreCheck() {
  // A reference to the member, so what is gathered here is still there when OnImportCalClicked
  // passes it to the page.
  MonitorCalibrationInfo& info = monitor_calibration_info_;
  info.model_name = QString::fromStdString(p_monitor_manager_->GetCurrentMonitorModelName());
  info.is_series = info.model_name.contains("QX");
  info.firmware_version = ReadFirmwareVersion(*p_monitor_manager_);
  switch (info.CheckFirmwareSupport()) {
    case MonitorCalibrationInfo::kSupported:
      if (!SwitchToHubBridge()) return false;
      p_monitor_manager_->EnableColorCalFunctioner();
      return true;
    case MonitorCalibrationInfo::kFirmwareTooOld:
      ShowMessage(this, QObject::tr("The monitor firmware is not supported for calibration, please "
                                    "go to tolvane update the new firmware then retry!"));
      return false;
    default:
      // For any other answer the import goes on through the interface of the operating system. A
      // failed switch is logged and does not stop it.
      LOG_IF_FAILED(p_monitor_manager_->ChangeCurrentI2CApi(I2CType::OS));
      return true;
  }
}

void AdvancedDialog::OnDeleteHistoryClicked() {
  // The record is copied before the question is asked, so the answer applies to the row that was
  // selected then. There is no test for a whole record, so damaged ones can be deleted too.
  const std::optional<Record> record = RecordOfRow(ui_.tablewidget_history->currentRow());
  if (!record || !AskYesNo(this, QObject::tr("Are you sure to delete this profile ?"))) return;
  LOG_IF_FAILED(CalibrationRecordTool().RemoveCalibrationSettings(record->calibration_time));
  // Reads the store again even after a failed removal, so the table shows what is really left.
  ShowHistoryRecord();
}
