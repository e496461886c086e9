// The file "CustomProfileData" beside the settings: a record count, then the user's own targets.
#pragma once

#include <QString>
#include <vector>

#include "Pellucor/Data/CalibrationData.h"

namespace CustomTargetFile {

enum class State { Whole, Missing, Damaged, Unreadable };

struct Content {
  State state = State::Missing;
  std::vector<CalibrationData> records;  // Of a damaged file, those that are complete and valid.
};

[[nodiscard]] QString Path();

[[nodiscard]] Content Read();

// Makes the folder and replaces the file in one step; a failure leaves the old file as it was.
[[nodiscard]] bool Write(const std::vector<CalibrationData>& records);

// Keeps a copy of a damaged file under a new name and then puts the records that could be read in
// its place. Returns the copy's path; empty, with no copy, when the copy cannot be made. A failure
// to write the records leaves the damaged file where it was.
[[nodiscard]] QString Repair(const std::vector<CalibrationData>& records);

}  // namespace CustomTargetFile
