// What a hardware run that ends early gives back: initialising the slot has wiped its tables and
// turned its brightness up, and the slot still shows the time of the calibration that it held.
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <tuple>
#include <vector>

#include "Calibration/Flow/CalibrationThread.h"
#include "Calibration/Record/ImportCal.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/StepSupport.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using Restore = CalibrationThread::SlotRestore::Outcome;

// A slot keeps its time to the minute. A run's record is stamped a moment after the run has set the
// slot's time, perhaps in the next minute, and perhaps a few seconds on when that second was taken.
constexpr qint64 kLatestStampSeconds = 120;

QDateTime ToDateTime(const std::tm& time) {
  return {QDate(1900 + time.tm_year, time.tm_mon + 1, time.tm_mday),
          QTime(time.tm_hour, time.tm_min)};
}

bool HasTime(const std::tm& time) { return time.tm_mday != 0; }

// The saved hardware calibration of the monitor that the slot's time names, with all that an
// import needs; of several, one made for this slot, and then the one stamped nearest the time.
std::optional<Record> FindSavedCalibration(const QString& serial, const std::tm& slot_time,
                                           int slot) {
  const QDateTime shown = ToDateTime(slot_time);
  std::optional<Record> found;
  std::tuple<bool, qint64> best_rank;
  for (Record& record : CalibrationRecordTool().GetCalibrationRecords()) {
    if (record.monitor_sn != serial || record.vcgt) continue;
    const QDateTime stamp =
        QLocale::c().toDateTime(record.calibration_time, QStringLiteral("yyyy-MM-dd hhmmss"));
    const qint64 seconds = shown.secsTo(stamp);
    if (!stamp.isValid() || seconds < 0 || seconds >= kLatestStampSeconds) continue;
    const std::tuple rank(record.target.calibration_mode_ != slot, seconds);
    if (found && rank >= best_rank) continue;
    record.GetCalibrationRecordResult();
    if (!ImportCal::IsComplete(record)) {
      qWarning() << "The record of the slot's calibration is incomplete:"
                 << record.calibration_time;
    } else if (!QFileInfo(record.record_name).isFile()) {
      qWarning() << "The profile of the slot's calibration is missing:" << record.record_name;
    } else {
      found = std::move(record);
      best_rank = rank;
    }
  }
  return found;
}

}  // namespace

bool CalibrationThread::NoteSlotBefore() {
  const auto p_hub = HubOf(p_monitor_manager_);
  if (!p_hub) return true;  // Initialising will find that out.
  const int slot = calibration_target_.calibration_mode_;
  slot_before_.time = p_hub->GetCalibrationTime(slot);
  slot_before_.had_lost_its_calibration = p_hub->HasLostItsCalibration(slot);
  // Each slot has a brightness of its own.
  if (!p_hub->EnterSlot(slot)) {
    qWarning() << "The monitor refused to enter slot" << slot;
    return false;
  }
  int brightness = 0;
  if (p_hub->GetVCP(VcpCode::Luminance, brightness)) {
    slot_before_.brightness = brightness;
  } else {
    qWarning() << "Couldn't read the brightness of slot" << slot;
  }
  return true;
}

void CalibrationThread::RestoreSlot() {
  if (!slot_before_.is_initialised) return;
  LogStepBanner("Restore the slot");
  SlotRestore& restore = slot_restore_;
  restore.slot = calibration_target_.calibration_mode_;
  restore.outcome = ReapplySavedCalibration();
  restore.brightness = slot_before_.brightness;
  if (restore.brightness) {
    const auto p_hub = HubOf(p_monitor_manager_);
    restore.is_brightness_restored = p_hub && p_hub->SetBrightness(*restore.brightness);
  }
  qInfo() << "Slot" << restore.slot << "restore:" << static_cast<int>(restore.outcome)
          << "brightness:" << restore.brightness.value_or(-1) << restore.is_brightness_restored;
}

CalibrationThread::SlotRestore::Outcome CalibrationThread::ReapplySavedCalibration() {
  const std::tm& time = slot_before_.time;
  if (!HasTime(time) || slot_before_.had_lost_its_calibration) return Restore::kHadNoCalibration;
  slot_restore_.time = ToDateTime(time).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
  const int slot = calibration_target_.calibration_mode_;
  const std::optional<Record> record =
      FindSavedCalibration(monitor_info_.serial_number, time, slot);
  if (!record) return Restore::kNotInHistory;
  qInfo() << "Re-applying" << record->calibration_time << "to slot" << slot;
  ImportCal monitor(p_monitor_manager_);
  if (!monitor.WriteRecord(*record, slot, monitor_info_.UsesCompactTables(), time)) {
    return Restore::kWriteFailed;
  }
  if (!p_profile_installer_ ||
      !monitor.InstallProfile(*p_profile_installer_, record->record_name)) {
    return Restore::kProfileNotInstalled;
  }
  return Restore::kRestored;
}
