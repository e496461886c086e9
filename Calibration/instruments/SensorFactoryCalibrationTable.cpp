/*
 * Builds a lookup from serial number to factory calibration out of CSV text. Load chooses the
 * text, either the user's file or the table compiled into the program, and hands it to the
 * constructor, which splits it into rows and lets ParseEntry check the fields after the serial. A
 * bad row costs just itself, so the table may hold fewer entries than its text has rows.
 */
#include "Calibration/instruments/SensorFactoryCalibrationTable.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <optional>
#include <utility>

#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

namespace {

constexpr int kMatrixValueCount = 9;
constexpr int kNirScaleCount = 3;
constexpr qint64 kLargestFile = 16 << 20;

constexpr const char* kShippedTable =
#include "data/SensorFactoryCalibration.csv.inc"
    ;

// The sensor stores single-precision numbers, so each value must fit one.
std::optional<FactoryCalibrationEntry> ParseEntry(const QStringList& fields) {
  if (fields.size() != kMatrixValueCount + kNirScaleCount) return std::nullopt;
  FactoryCalibrationEntry entry;
  for (int i = 0; i < fields.size(); ++i) {
    bool is_number = false;
    // The range is tested as float but the value is kept as double: 1e39 is refused although a
    // double could hold it.
    if (!std::isfinite(fields[i].toFloat(&is_number)) || !is_number) return std::nullopt;
    (i < kMatrixValueCount ? entry.matrix : entry.nir_scale).push_back(fields[i].toDouble());
  }
  return entry;
}

}  // namespace

SensorFactoryCalibrationTable SensorFactoryCalibrationTable::Load() {
  const QString path = QDir(Platform::UserFolders::Data()).filePath(kFileName);
  if (const std::optional<QByteArray> bytes = Platform::ReadWholeFile(path, kLargestFile)) {
    return SensorFactoryCalibrationTable(bytes->toStdString());
  }
  // Having no file of one's own is the normal case and stays silent; the warning is for a file
  // that exists but could not be read.
  if (QFileInfo::exists(path)) {
    qWarning() << "Cannot read" << path << "- using the shipped factory calibrations";
  }
  return SensorFactoryCalibrationTable(kShippedTable);
}

SensorFactoryCalibrationTable::SensorFactoryCalibrationTable(std::string_view csv) {
  const QStringList lines = QString::fromUtf8(csv.data(), static_cast<int>(csv.size())).split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    // Trimming also takes off the carriage return of a file with Windows line ends.
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;

    QStringList fields = line.split(',');
    // split gives at least one field even without a comma, so there is something to take.
    const QString serial = fields.takeFirst().trimmed();
    std::optional<FactoryCalibrationEntry> entry = ParseEntry(fields);
    if (entry && !serial.isEmpty()) {
      entries_.try_emplace(serial.toStdString(), std::move(*entry));
    } else {
      // Blank lines and comments are counted too, so the number matches what a text editor shows.
      qWarning() << "Skipping line" << i + 1 << "of" << kFileName
                 << "- not a serial and twelve numbers";
    }
  }
}

const FactoryCalibrationEntry* SensorFactoryCalibrationTable::Find(
    const std::string& serial) const {
  const auto found = entries_.find(serial);
  return found == entries_.end() ? nullptr : &found->second;
}
