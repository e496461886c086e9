/*
 * Keeps the table of known models and judges the run's monitor by it. The constructor fills the
 * table and the list of names; CheckFirmwareSupport then looks up the model and compares firmware
 * versions, so the series flag, model name and firmware version must be set before it is called.
 */
#include "Calibration/Setting/MonitorCalibrationInfo.h"

// Each row gives the name, the lowest accepted firmware, the class of presets and whether the
// model is supported.
MonitorCalibrationInfo::MonitorCalibrationInfo()
    : supported_models{
          {"QX5101", 0.0, 0, false},        {"QX5102", 2.0, 0, true},
          {"QX5103 SERIES", 16.0, 0, true}, {"QX5103A", 0.0, 0, true},
          {"QX5104-4K", 0.0, 0, false},     {"QX5105-2K", 0.0, 0, false},
          {"QX5105-4K", 0.0, 0, false},     {"QX5106 SERIES", 6.1, 0, true},
          {"QX5106-4K", 1.0, 0, true},      {"QX5106A", 0.0, 0, true},
          {"QX5106a-4K", 0.0, 0, true},     {"QX5107", 7.0, 0, true},
          {"QX5108", 255.0, 2, true},       {"QX5109", 0.0, 1, true},
          {"QX5110", 3.0, 2, true},         {"QX5110 SERIES", 3.0, 2, true},
          {"QX5110-2K", 1.0, 2, true},      {"QX5111-4K", 0.0, 2, true},
          {"QX5112-4K", 0.0, 0, false},     {"QX5113-4K", 5.0, 0, true},
          {"QX5113a-4K", 0.0, 0, true},     {"QX5114a", 0.0, 0, true},
          {"QX5115", 1.0, 0, true},         {"QX5115A", 0.0, 0, true},
          {"QX5116", 2.0, 0, true},         {"QX5116a", 0.0, 0, true},
      } {
  // The names keep the table's order and include the unsupported models.
  for (const SupportedModel& row : supported_models) {
    model_names.push_back(QString::fromStdString(row.model));
  }
}

SupportedModel MonitorCalibrationInfo::FindSupportedModel(const std::string& model) const {
  const QString wanted = QString::fromStdString(model).toUpper();
  for (const SupportedModel& row : supported_models) {
    if (QString::fromStdString(row.model).toUpper() == wanted) return row;
  }
  // Lies above every minimum in the table, the highest being 255.
  constexpr double kAboveEveryFirmware = 256.0;
  return {"", kAboveEveryFirmware, 0, false};
}

int MonitorCalibrationInfo::CheckFirmwareSupport() {
  if (!is_series) return kNotOfSeries;
  const SupportedModel row = FindSupportedModel(model_name.toStdString());
  // Tested before the firmware, so an unknown model is reported as unsupported and not as too old.
  // For "QX5106 SERIES", whose minimum is 6.1, firmware 6.0 gives kFirmwareTooOld and 6.2 gives
  // kSupported.
  if (!row.supported) return kModelNotSupported;
  supported = true;
  return firmware_version >= row.minimum_firmware ? kSupported : kFirmwareTooOld;
}

bool MonitorCalibrationInfo::UsesCompactTables() const { return model_name == "QX5102"; }
