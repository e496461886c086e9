// The calibration history: the index tl_record.ini and one encrypted detail file per run, in the
// user's configuration folder.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Calibration/Algorithm/CalibrationRunData.h"
#include "Calibration/Color/Matrix3x3.h"
#include "Calibration/Setting/CalibrationTarget.h"

class CalibrationRecordTool {
 public:
  // The bulk of a record, which is read only when it is asked for.
  struct CalibrationRecordDetail {
    QString calibration_time;  // Of the record that it belongs to; empty until filled or read.
    ScalarCalibrationData scalar_data;
    VcgtData vcgt_data;
    RecordMeasurementData measurement_data;
  };

  // One calibration or verification.
  struct CalibrationRecord {
    // Completes the record at the end of a run and stamps it with the present time. Only a hardware
    // run keeps the scaler data; only a software run keeps the video-card curves and sets `vcgt`.
    void SetCalibrationRecordResult(VcgtData vcgt_data, RecordMeasurementData measurement_data,
                                    const Matrix3x3<double>& matrix, CalibrationTarget run_target,
                                    const MonitorCalibrationInfo& monitor_info,
                                    double white_luminance, double black_luminance,
                                    ScalarCalibrationData scalar_data);

    // Returns the detail, reading it into `detail` first if it is not there yet. A detail file that
    // is missing or damaged gives a warning and an empty detail, and leaves the record as it was.
    CalibrationRecordDetail GetCalibrationRecordResult();

    QString calibration_time;  // "yyyy-MM-dd hhmmss"; names the record.
    QString profile_name;      // The name of the target preset.
    QString record_name;       // The path of the ICC profile saved with the run.
    QString monitor_name;
    QString monitor_sn;
    QString vendor_id;
    QString product_id;
    QString sensor_name;
    QString sensor_sn;
    double max_luminance = 0.0;  // cd/m²
    double min_luminance = 0.0;
    bool vcgt = false;  // The correction lives in the video card and not in the monitor.
    // False when the index lacked some of the record's fields: what it says of its run cannot be
    // trusted, and its detail cannot be compared with its target.
    bool is_whole = true;
    CalibrationTarget target;
    CalibrationRecordDetail detail;
  };

  // A damaged index, found by any reading or writing of the history, is kept aside under the name
  // `aside_path` and rebuilt from the records that it and the detail files still hold; records of
  // which it lacked fields, and those known only from their detail files, are not whole. While a
  // damaged index cannot be kept aside, or the system refuses to let us read it, the history lists
  // what it can and refuses every change.
  struct IndexRepair {
    QString aside_path;        // Empty when the damaged index could not be kept.
    int recovered_count = 0;   // Records that only their detail files still showed.
    bool is_repaired = false;  // A whole index stands in its place.
    int error = 0;             // EACCES or EPERM: the index was not read, and is left as it is.
  };

  [[nodiscard]] static QString IndexPath();

  // What the user has not yet been told of a damaged index: each repair once, and a damaged index
  // that could not be repaired once until a repair succeeds.
  [[nodiscard]] static std::optional<IndexRepair> TakeIndexRepair();

  // A file of the history that could not be read or written, and the errno that the system gave
  // (0 when it gave none, as for a damaged file or one that stands where a folder belongs).
  struct Failure {
    QString path;
    int error = 0;
  };

  // Adds the record with the path of its profile. It never replaces another: when its time is
  // taken, it gets the next free second. After false the history is as it was, and
  // GetLastFailure() says why.
  [[nodiscard]] bool InsertCalibrationSettings(CalibrationRecord record,
                                               const QString& icc_profile_path);
  [[nodiscard]] const Failure& GetLastFailure() const { return last_failure_; }

  // Oldest first, without their details.
  [[nodiscard]] std::vector<CalibrationRecord> GetCalibrationRecords() const;

  // Takes the record out of the index; its detail file stays. False if the index cannot be written.
  bool RemoveCalibrationSettings(const QString& calibration_time);

 private:
  bool Refuse(Failure failure);

  Failure last_failure_;
};
