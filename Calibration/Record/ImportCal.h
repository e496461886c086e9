// Writes a stored calibration back into the current monitor, one step per call.
#pragma once

#include <QString>
#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Gamma.h"
#include "Calibration/Record/CalibrationRecordTool.h"
#include "Calibration/Setting/CalibrationEnum.h"

class MonitorManager;
class ProfileInstallerInterface;
class RealtekHubAPI;

// Every step gives the outcome of its writes. Without a hub bridge it sends nothing and is false.
// `is_compact` chooses the smaller table formats.
class ImportCal {
 public:
  using Slot = CalibrationEnum::CalibrationMode;
  using Record = CalibrationRecordTool::CalibrationRecord;
  // Hears the share of a whole import that is done, in percent.
  using Progress = std::function<void(int percent)>;

  // Whether the record's detail holds all that goes into a slot. The first write wipes the slot, so
  // this must be known before.
  [[nodiscard]] static bool IsComplete(const Record& record);
  // From "yyyy-MM-dd hhmmss".
  [[nodiscard]] static std::tm CalendarTime(const QString& text);

  explicit ImportCal(std::shared_ptr<MonitorManager> p_monitor_manager = nullptr);
  void SetMonitorManager(std::shared_ptr<MonitorManager> p_monitor_manager);

  [[nodiscard]] bool SetOSDLock(bool is_locked);
  [[nodiscard]] bool CalibrationInitialize(Slot slot);
  [[nodiscard]] bool SetBrightness(int brightness);
  // A DICOM curve must have the record's luminance range: see CreateTargetGammaInRange.
  [[nodiscard]] bool WritePreGammaToScalar(const std::shared_ptr<Gamma>& p_gamma, Slot slot,
                                           bool is_compact);
  [[nodiscard]] bool WriteMatrixToScalar(const std::array<double, 9>& matrix, Slot slot,
                                         bool is_compact);
  [[nodiscard]] bool WritePostGammaToScalar(const std::vector<unsigned char>& red,
                                            const std::vector<unsigned char>& green,
                                            const std::vector<unsigned char>& blue, Slot slot,
                                            bool is_compact);
  // The operation 255 applies what has been written.
  [[nodiscard]] bool ApplyCalibration(int operation);
  // False, with nothing sent, when the mode is off.
  [[nodiscard]] bool WriteUniformityData(CalibrationEnum::UniformityMode mode, Slot slot,
                                         const std::vector<TL::RGB>& gains);
  [[nodiscard]] bool SetCalibrationTime(Slot slot, const std::tm& time);

  // All of the above for a complete record, in the order that the monitor needs, with `time` as
  // the slot's time, and the OSD unlocked at the end. At the first failure the OSD is unlocked and
  // the slot may be left incomplete.
  [[nodiscard]] bool WriteRecord(Record record, Slot slot, bool is_compact, const std::tm& time,
                                 const Progress& progress = {});
  // Makes the profile the current monitor's, over a linear gamma ramp.
  [[nodiscard]] bool InstallProfile(ProfileInstallerInterface& installer,
                                    const QString& path) const;

 private:
  [[nodiscard]] std::shared_ptr<RealtekHubAPI> Hub() const;

  std::shared_ptr<MonitorManager> p_monitor_manager_;
};
