/*
 * Parses the two observer tables compiled in as text and samples one of them into a locus. Each
 * table is parsed once per process, and each SpectralLocus keeps its own copies.
 * CalculateChromaticities has to run before GetLocusPoints, which is empty until then.
 */
#include "Calibration/Color/SpectralLocus.h"

#include <QByteArray>
#include <QList>

namespace {

constexpr const char* kCie1931Rows =
#include "data/cie1931_2deg_1nm.csv.inc"
    ;
constexpr const char* kCie1964Rows =
#include "data/cie1964_10deg_1nm.csv.inc"
    ;

// A heading, then lines of "nm,x,y,z".
ColorMatchingTable ParseObserver(const QByteArray& text) {
  ColorMatchingTable table;
  // Trimming the text first removes a final newline, which would otherwise yield an empty line
  // without the fields read below. mid(1) skips the heading.
  for (const QByteArray& line : text.trimmed().split('\n').mid(1)) {
    const QList<QByteArray> fields = line.trimmed().split(',');
    table[fields[0].toInt()] = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
  }
  return table;
}

}  // namespace

ColorMatchingTable CieColorMatchingTable1931() {
  static const ColorMatchingTable kTable = ParseObserver(kCie1931Rows);
  return kTable;
}

ColorMatchingTable CieColorMatchingTable1964() {
  static const ColorMatchingTable kTable = ParseObserver(kCie1964Rows);
  return kTable;
}

SpectralLocus::SpectralLocus() {
  observers_[kCie1931] = CieColorMatchingTable1931();
  observers_[kCie1964] = CieColorMatchingTable1964();
}

void SpectralLocus::CalculateChromaticities(int observer) {
  locus_.clear();
  for (int wavelength = start_wavelength_; wavelength <= end_wavelength_; wavelength += step_) {
    // The map's operator[] inserts a zero row for an observer or wavelength it lacks, so this
    // method cannot be const. From 360 to 830 in steps of 5 it adds 95 rows.
    locus_.push_back(observers_[observer][wavelength]);
  }
}

std::vector<TL::xyz> SpectralLocus::GetLocusPoints() const {
  std::vector<TL::xyz> points;
  points.reserve(locus_.size());
  for (const TL::XYZ& row : locus_) points.emplace_back(row);
  return points;
}
