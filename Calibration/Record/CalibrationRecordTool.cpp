#include "Calibration/Record/CalibrationRecordTool.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "Calibration/Record/RecordCipher.h"
#include "Calibration/Record/RecordFields.h"
#include "Calibration/Record/RecordIndex.h"
#include "Calibration/Record/RecordJson.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using Detail = CalibrationRecordTool::CalibrationRecordDetail;
using IndexRepair = CalibrationRecordTool::IndexRepair;
using RecordFields::kTimeFormat;
using RecordFields::ParseTime;

constexpr qint64 kMaxDetailFileSize = qint64{32} << 20;
constexpr qint64 kMaxIndexFileSize = qint64{64} << 20;

QString KeyPath() { return Platform::UserFolders::Configuration() + "/tl_record.key"; }
QString DetailFolder() { return Platform::UserFolders::Configuration() + "/Record"; }
QString DetailPath(const QString& time) { return DetailFolder() + '/' + time + ".dat"; }

QString FirstFreeTime(const RecordIndex& index, QDateTime time) {
  while (index.Contains(QLocale::c().toString(time, kTimeFormat))) time = time.addSecs(1);
  return QLocale::c().toString(time, kTimeFormat);
}

// The first step that fails gives the file and the errno of that step.
std::optional<CalibrationRecordTool::Failure> WriteDetail(const Record& record) {
  using Failure = CalibrationRecordTool::Failure;
  errno = 0;
  if (!QDir().mkpath(DetailFolder())) return Failure{DetailFolder(), errno};
  errno = 0;
  const std::optional<QByteArray> key = RecordCipher::ReadOrMakeKey(KeyPath());
  if (!key) return Failure{KeyPath(), errno};
  const QString path = DetailPath(record.calibration_time);
  const std::optional<QByteArray> file =
      RecordCipher::Seal(RecordJson::Encode(record.detail), *key, record.calibration_time);
  if (!file) return Failure{path, 0};
  errno = 0;
  if (Platform::ReplaceFile(path, *file) != Platform::WriteOutcome::Written) {
    return Failure{path, errno};
  }
  return std::nullopt;
}

std::optional<Detail> ReadDetail(const Record& record) {
  const QString& time = record.calibration_time;
  const std::optional<QByteArray> file =
      ParseTime(time).isValid() ? Platform::ReadWholeFile(DetailPath(time), kMaxDetailFileSize)
                                : std::nullopt;
  if (!file) {
    qWarning("Couldn't open save file.");
    return std::nullopt;
  }
  const std::optional<QByteArray> key = RecordCipher::ReadKey(KeyPath());
  if (!key) {
    qWarning() << "The record key is missing or damaged:" << KeyPath();
    return std::nullopt;
  }
  const std::optional<QByteArray> json = RecordCipher::Open(*file, *key, time);
  std::optional<Detail> detail = json ? RecordJson::Decode(*json, record) : std::nullopt;
  if (!detail) qWarning() << "The record file is damaged or has another key:" << DetailPath(time);
  return detail;
}

// The times of the detail files that the index does not list.
QStringList UnlistedTimes(const RecordIndex& index) {
  QStringList times;
  for (const QString& name : QDir(DetailFolder()).entryList({"*.dat"}, QDir::Files, QDir::Name)) {
    const QString time = name.chopped(4);
    if (ParseTime(time).isValid() && !index.Contains(time)) times << time;
  }
  return times;
}

// A detail file tells how its run corrected the monitor, and nothing else of the index's fields.
RecordFields::Fields FieldsOfDetail(const QString& time) {
  Record record;
  record.calibration_time = time;
  RecordFields::Fields fields{{"record_name", {}}};
  const std::optional<Detail> detail = ReadDetail(record);
  if (!detail) return fields;
  const bool is_hardware = !detail->scalar_data.red_gamma.empty();
  const bool is_software = !detail->vcgt_data.red.empty();
  if (is_hardware == is_software) return fields;
  record.vcgt = is_software;
  record.target.SetCalibrationType(is_software ? CalibrationType::Software
                                               : CalibrationType::Hardware);
  const RecordFields::Fields all = RecordFields::Encode(record);
  for (const char* key : {"calibration_type", "vcgt"}) fields[key] = all[key];
  return fields;
}

// Keeps the damaged index under another name, as the key is kept: a copy while it can be read, so
// that the index stays in place until its replacement is whole; otherwise the file itself, which
// `Restore` puts back. Empty when neither works.
QString SetAside(bool& is_moved) {
  const QString aside = Platform::DamagedFilePath(CalibrationRecordTool::IndexPath());
  if (const std::optional<QByteArray> bytes =
          Platform::ReadWholeFile(CalibrationRecordTool::IndexPath(), kMaxIndexFileSize)) {
    is_moved = false;
    return Platform::ReplaceFile(aside, *bytes) == Platform::WriteOutcome::Written ? aside
                                                                                   : QString();
  }
  is_moved = true;
  return QDir().rename(CalibrationRecordTool::IndexPath(), aside) ? aside : QString();
}

std::mutex repair_mutex;
std::optional<IndexRepair> pending_repair;
bool has_told_of_unrepaired_index = false;

// An index that stays damaged is told of once, until it reads whole again or is repaired.
void Report(const std::optional<IndexRepair>& repair) {
  const std::lock_guard lock(repair_mutex);
  if (!repair || repair->is_repaired) {
    has_told_of_unrepaired_index = false;
  } else if (std::exchange(has_told_of_unrepaired_index, true)) {
    return;
  }
  if (repair) pending_repair = repair;
}

struct LoadedIndex {
  RecordIndex index;
  bool is_writable = true;  // False while a damaged index stands that could not be kept aside.
  int error = 0;            // Then the errno of the step that failed, or 0.
};

LoadedIndex Recovered(RecordIndex index, IndexRepair& repair) {
  for (const QString& time : UnlistedTimes(index)) {
    index.AddRecovered(time, FieldsOfDetail(time));
    ++repair.recovered_count;
  }
  return {std::move(index)};
}

// A damaged index is set aside and rebuilt from what it and the detail files still hold, so that
// writing it loses nothing. An empty file is damaged only if detail files remain that it does not
// list: that is also what removing every record leaves, but a saved calibration matters more than
// one that comes back after it was deleted. An index that the system does not let us read is not
// damaged: it stays as it is, and nothing is written until it can be read.
LoadedIndex LoadIndex() {
  errno = 0;
  std::optional<RecordIndex> index = RecordIndex::Load(CalibrationRecordTool::IndexPath());
  const int read_error = errno;
  if (index && !index->IsDamaged() &&
      !(index->WasEmptyFile() && !UnlistedTimes(*index).isEmpty())) {
    Report(std::nullopt);
    return {*std::move(index)};
  }
  IndexRepair repair;
  LoadedIndex loaded = Recovered(index.value_or(RecordIndex()), repair);
  if (!index && (read_error == EACCES || read_error == EPERM)) {
    repair.error = loaded.error = read_error;
    loaded.is_writable = false;
    qWarning() << "No access to the history index; records listed from their files:"
               << repair.recovered_count;
    Report(repair);
    return loaded;
  }
  bool is_moved = false;
  errno = 0;
  repair.aside_path = SetAside(is_moved);
  repair.is_repaired =
      !repair.aside_path.isEmpty() && loaded.index.Save(CalibrationRecordTool::IndexPath());
  loaded.error = repair.is_repaired ? 0 : errno;
  if (!repair.is_repaired && is_moved && !repair.aside_path.isEmpty() &&
      QDir().rename(repair.aside_path, CalibrationRecordTool::IndexPath())) {
    repair.aside_path.clear();
  }
  loaded.is_writable = !repair.aside_path.isEmpty();
  qWarning() << "The history index was damaged; kept as" << repair.aside_path
             << "rebuilt:" << repair.is_repaired << "records recovered:" << repair.recovered_count;
  Report(repair);
  return loaded;
}

}  // namespace

void CalibrationRecordTool::CalibrationRecord::SetCalibrationRecordResult(
    VcgtData vcgt_data, RecordMeasurementData measurement_data, const Matrix3x3<double>& matrix,
    CalibrationTarget run_target, const MonitorCalibrationInfo& monitor_info,
    double white_luminance, double black_luminance, ScalarCalibrationData scalar_data) {
  target = std::move(run_target);
  calibration_time = QLocale::c().toString(QDateTime::currentDateTime(), kTimeFormat);
  monitor_name = monitor_info.model_name;
  vendor_id = monitor_info.manufacturer_id;
  product_id = monitor_info.product_id;
  monitor_sn = monitor_info.serial_number;
  max_luminance = white_luminance;
  min_luminance = black_luminance;
  vcgt = target.GetCalibrationType() == CalibrationType::Software;

  Detail filled;
  filled.calibration_time = calibration_time;
  if (target.GetCalibrationType() == CalibrationType::Hardware) {
    filled.scalar_data = std::move(scalar_data);
  }
  if (vcgt) filled.vcgt_data = std::move(vcgt_data);
  filled.scalar_data.matrix = matrix.values;
  filled.measurement_data = std::move(measurement_data);
  detail = std::move(filled);
}

Detail CalibrationRecordTool::CalibrationRecord::GetCalibrationRecordResult() {
  if (!calibration_time.isEmpty() && detail.calibration_time == calibration_time) return detail;
  std::optional<Detail> stored = ReadDetail(*this);
  if (!stored) return {};
  detail = std::move(*stored);
  return detail;
}

bool CalibrationRecordTool::InsertCalibrationSettings(CalibrationRecord record,
                                                      const QString& icc_profile_path) {
  last_failure_ = {};
  const QDateTime time = ParseTime(record.calibration_time);
  if (!time.isValid()) {
    qWarning() << "Not a calibration time:" << record.calibration_time;
    return Refuse({DetailFolder(), EINVAL});
  }
  LoadedIndex loaded = LoadIndex();
  if (!loaded.is_writable) return Refuse({IndexPath(), loaded.error});
  RecordIndex* index = &loaded.index;

  record.calibration_time = FirstFreeTime(*index, time);
  record.record_name = icc_profile_path;
  // A key made for this record alone goes with it.
  const bool had_key = QFileInfo::exists(KeyPath());
  std::optional<Failure> failure = WriteDetail(record);
  if (!failure) {
    index->Add(record);
    errno = 0;
    if (index->Save(IndexPath())) return true;
    failure = Failure{IndexPath(), errno};
    QFile::remove(DetailPath(record.calibration_time));
  }
  if (!had_key) QFile::remove(KeyPath());
  return Refuse(*failure);
}

std::vector<Record> CalibrationRecordTool::GetCalibrationRecords() const {
  return LoadIndex().index.GetRecords();
}

bool CalibrationRecordTool::Refuse(Failure failure) {
  qWarning() << "Couldn't store the record in" << failure.path << ":"
             << (failure.error == 0 ? "damaged or in the way" : std::strerror(failure.error));
  last_failure_ = std::move(failure);
  return false;
}

bool CalibrationRecordTool::RemoveCalibrationSettings(const QString& calibration_time) {
  LoadedIndex loaded = LoadIndex();
  if (!loaded.is_writable) return false;
  if (!loaded.index.Contains(calibration_time)) return true;
  loaded.index.Remove(calibration_time);
  return loaded.index.Save(CalibrationRecordTool::IndexPath());
}

QString CalibrationRecordTool::IndexPath() {
  return Platform::UserFolders::Configuration() + "/tl_record.ini";
}

std::optional<CalibrationRecordTool::IndexRepair> CalibrationRecordTool::TakeIndexRepair() {
  const std::lock_guard lock(repair_mutex);
  return std::exchange(pending_repair, std::nullopt);
}
