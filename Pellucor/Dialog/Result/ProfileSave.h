// Saving a run's profile together with its history record as one step: afterwards either the
// profile is in place, installed, the display's own and recorded, or all is as it was before, with
// an earlier profile of the same name back in its place and in use.
#pragma once

#include <QString>
#include <functional>

#include "Calibration/ICCProfile/ErrorCode.h"
#include "Calibration/Record/CalibrationRecordTool.h"

class ProfileInstallerInterface;

struct ProfileSaveOutcome {
  // The first step that failed.
  enum class Step { None, WriteProfile, Install, Associate, StoreRecord };

  [[nodiscard]] bool IsSaved() const { return failed_step == Step::None; }
  // After a failure: whether undoing it left everything as it was.
  [[nodiscard]] bool IsUndone() const {
    return new_profile_left.isEmpty() && earlier_kept_as.isEmpty() &&
           profile_not_given_back.isEmpty();
  }

  Step failed_step = Step::None;
  QString path;   // The file that refused, when a file did.
  int error = 0;  // Its errno; 0 when the system gave none.

  // Only where undoing the failure failed too.
  QString new_profile_left;        // The new profile could not be taken away again and lies here.
  QString earlier_kept_as;         // The earlier profile could not be put back and lies here.
  QString profile_not_given_back;  // The display's profile before, which it could not get back.
};

// Writes the profile to the path given; after a failure errno holds the cause.
using ProfileWriter = std::function<ErrorCode(const QString& path)>;

// `path` is the file that the user chose. The installer is set to the display.
[[nodiscard]] ProfileSaveOutcome SaveProfileWithRecord(
    ProfileInstallerInterface& installer, const ProfileWriter& write_profile, const QString& path,
    const CalibrationRecordTool::CalibrationRecord& record);
