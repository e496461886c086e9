// What the two main windows' controllers have in common: starting a run with the checks before it,
// menu entries, and what the diagrams draw for a record. It keeps no state of its own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Data/CalibrationData.h"
#include "Pellucor/UiComponent/MenuItem.h"

class InstrumentsDelegate;

// A native gamut has zero primaries, and a native white a chromaticity that is not a number.
struct TargetGamutInfo {
  Gamut gamut;
  TL::xyz white;
};

class ControlHelper {
 public:
  // The pictures for Icon::Normal, Icon::Hover and Icon::Clicked.
  using IconFiles = std::array<std::string, 3>;

  ControlHelper(std::shared_ptr<MonitorManager> p_monitor_manager,
                std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                std::shared_ptr<CalibrationDataCenter> p_calibration_data);

  // True when the run was started. What is missing for it is told in a box over `p_parent`.
  // Under Wayland a calibration is refused at once; a verification, which writes nothing to the
  // monitor, runs there too.
  bool StartCalibration(QWidget* p_parent, SenderDialogController sender);
  bool StartVerification(bool use_verification_store_target, QWidget* p_parent);
  // False, after a message, for a hardware target on a monitor that cannot take one.
  [[nodiscard]] bool PreCheck(QWidget* p_parent, SenderDialogController sender);

  // These write into the basic window's record, and refuse a value that is no choice.
  bool ChangeCalModeBasicMode(CalModeType mode);
  bool ChangeLuminanceBasicMode(LuminanceType luminance);

  // The browsed profile's colour space with `use_verification_store`, otherwise the one that a run
  // with `preset` aims at. The last two flags put the preset's CCT white or its custom white in the
  // place of the one it chooses.
  [[nodiscard]] TargetGamutInfo GetTargetGamut(const CalibrationData& preset,
                                               bool use_verification_store = false,
                                               bool use_preset_custom_white = false,
                                               bool use_store_custom_white = false) const;

  // Which list of presets the current monitor is offered.
  [[nodiscard]] CalibrationSupportType GetCalibrationSupportType() const;

  // When the slot of the current monitor was last calibrated, as "2024-03-05 09:07": empty when it
  // never was or the hub bridge cannot be used, and "Not calibrated" when the slot has been
  // initialised since that time was written. Without hardware calibration, or without a
  // functioner after enabling one, the monitor is not asked and a label keeps what it shows. This
  // switches the monitor to its hub bridge.
  struct CalibrationTime {
    enum class Outcome { Read, NoHardwareCalibration, NoFunctioner };
    Outcome outcome = Outcome::Read;
    QString text;
  };
  [[nodiscard]] CalibrationTime ReadCalibrationTime(CalModeType mode);

  [[nodiscard]] MenuItem MakeTextMenuItem(int id, const std::string& name) const;

  // These six make the device current for a moment, so they are not for use during a run.
  [[nodiscard]] std::vector<MenuItem> MakeColorimeterMenuItems();
  [[nodiscard]] MenuItem MakeColorimeterMenuItem(int id, const std::string& name);
  [[nodiscard]] MenuItem MakeMonitorMenuItem(int id, const std::string& name,
                                             const std::string& serial_number);
  [[nodiscard]] IconFiles GetColorimeterIcons(const std::string& name);
  [[nodiscard]] IconFiles GetMonitorIcons(const std::string& serial_number);
  // Always true; the manufacturer of an unknown monitor is empty.
  bool GetMonitorManufacturerName(const std::string& name, std::string& manufacturer);

  // Empty for an index outside the list.
  [[nodiscard]] std::string GetInstrumentName(int index) const;
  [[nodiscard]] std::string GetMonitorName(int index) const;
  [[nodiscard]] std::string GetCurrentMonitorModelName() const;
  [[nodiscard]] std::string GetCurrentMonitorName() const;

 private:
  [[nodiscard]] bool IsSoftwareCalibration(SenderDialogController sender) const;
  [[nodiscard]] bool StartWithCurrentInstrument(QWidget* p_parent, SenderDialogController sender,
                                                CalibrationType type,
                                                bool use_verification_store_target);

  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate_;
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_;
};
