// The factory calibrations of wheel sensors by serial number, from which a sensor that has been
// reset is repaired.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FactoryCalibrationEntry {
  std::vector<double> matrix;     // The application matrix: nine values, row by row.
  std::vector<double> nir_scale;  // X, Y, Z.
};

class SensorFactoryCalibrationTable {
 public:
  // A file of this name in the user's data folder replaces the table that comes with the program.
  static constexpr const char* kFileName = "SensorFactoryCalibration.csv";

  // Reads the user's file, or the program's own when there is none.
  [[nodiscard]] static SensorFactoryCalibrationTable Load();

  // One row for each sensor: serial, nine matrix values, three NIR scales. Lines that begin with
  // '#' are comments. A malformed row is skipped with a warning; of a repeated serial the first
  // row holds.
  explicit SensorFactoryCalibrationTable(std::string_view csv);

  // Null when the table lacks exactly this serial. The entry lives as long as the table.
  [[nodiscard]] const FactoryCalibrationEntry* Find(const std::string& serial) const;
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, FactoryCalibrationEntry> entries_;
};
