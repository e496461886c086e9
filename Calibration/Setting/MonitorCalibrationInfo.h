// The monitor of a run, and whether its model and firmware support hardware calibration.
#pragma once

#include <QString>
#include <string>
#include <vector>

struct SupportedModel {
  std::string model;
  double minimum_firmware = 0.0;
  int support_type = 0;  // The model's class of presets: 0, 1 or 2.
  bool supported = false;
};

struct MonitorCalibrationInfo {
  // The answers of CheckFirmwareSupport.
  enum FirmwareSupport : int {
    kSupported = 1,
    kModelNotSupported = 2,
    kNotOfSeries = 3,
    kFirmwareTooOld = 4,
  };

  MonitorCalibrationInfo();

  // Matches whole names, ignoring case. An absent model gives an unsupported row without a name.
  SupportedModel FindSupportedModel(const std::string& model) const;
  // Also sets `supported` when the model is, whatever its firmware.
  int CheckFirmwareSupport();
  // Whether the monitor's scaler takes the compact table formats.
  bool UsesCompactTables() const;

  QString model_name;
  QString manufacturer_id;
  QString product_id;
  QString serial_number;
  int horizontal_resolution = 0;
  int vertical_resolution = 0;
  bool is_series = false;  // The EDID model name contains "QX".
  bool supported = false;
  double firmware_version = 0.0;
  std::vector<QString> model_names;
  std::vector<SupportedModel> supported_models;
};
