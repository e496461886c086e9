#include "Calibration/Record/CalibrationRecordTool.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <optional>

#include "Calibration/Record/RecordCipher.h"
#include "Calibration/Record/RecordIndex.h"
#include "Calibration/Record/RecordJson.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using Detail = CalibrationRecordTool::CalibrationRecordDetail;

constexpr char kTimeFormat[] = "yyyy-MM-dd hhmmss";
constexpr qint64 kMaxDetailFileSize = qint64{32} << 20;

QString IndexPath() { return Platform::UserFolders::Configuration() + "/tl_record.ini"; }
QString KeyPath() { return Platform::UserFolders::Configuration() + "/tl_record.key"; }
QString DetailFolder() { return Platform::UserFolders::Configuration() + "/Record"; }
QString DetailPath(const QString& time) { return DetailFolder() + '/' + time + ".dat"; }

// Invalid unless the text is exactly a time, which also keeps it from being a path. It is taken as
// UTC only because there no hour is skipped or repeated.
QDateTime ParseTime(const QString& text) {
  const QDateTime time(QDate::fromString(text.left(10), "yyyy-MM-dd"),
                       QTime::fromString(text.mid(11), "hhmmss"), Qt::UTC);
  return QLocale::c().toString(time, kTimeFormat) == text ? time : QDateTime();
}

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
  errno = 0;
  std::optional<RecordIndex> index = RecordIndex::Load(IndexPath());
  if (!index) return Refuse({IndexPath(), errno});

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
  const std::optional<RecordIndex> index = RecordIndex::Load(IndexPath());
  return index ? index->GetRecords() : std::vector<Record>();
}

bool CalibrationRecordTool::Refuse(Failure failure) {
  qWarning() << "Couldn't store the record in" << failure.path << ":"
             << (failure.error == 0 ? "damaged or in the way" : std::strerror(failure.error));
  last_failure_ = std::move(failure);
  return false;
}

bool CalibrationRecordTool::RemoveCalibrationSettings(const QString& calibration_time) {
  std::optional<RecordIndex> index = RecordIndex::Load(IndexPath());
  if (!index) return false;
  if (!index->Contains(calibration_time)) return true;
  index->Remove(calibration_time);
  return index->Save(IndexPath());
}
