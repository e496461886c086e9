/*
 * Adapts the wheel's SDK to the driver interface, turning its error codes into a bool and a log
 * line. Detect fills the sensor list, SelectSensor may move the selection, Connect opens the
 * selected entry, and Measure fills the reading that the getters return. Whenever the open sensor
 * would cease to be the selected one, Close runs first, so an open connection belongs to the
 * selected serial.
 */
#include "Calibration/instruments/InstrumentLumidexWheel.h"

#include <algorithm>
#include <memory>

#include "Calibration/Tool/Logger.h"
#include "Calibration/instruments/InstName.h"

namespace {

bool Succeeded(const char* operation, TlLumidexWheelErrMsg result) {
  if (result == TlLumidexWheelErrMsg::Success) return true;
  LOG_RED_LINE("TlLumidexWheel::", operation, " failed with code ", result);
  return false;
}

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

}  // namespace

std::string InstrumentLumidexWheel::GetName() const { return DriverName(InstName::LumidexWheel); }

std::string InstrumentLumidexWheel::GetSerialNumber() const {
  // After Disconnect the list is empty while selected_ keeps its old value, so the index may be
  // used only behind this check.
  return IsDetected() ? sensors_[selected_].serial : std::string();
}

std::string InstrumentLumidexWheel::GetDeviceInformation() {
  unsigned char* p_bytes = nullptr;
  const TlLumidexWheelErrMsg result = sdk_.GetHWVersion(p_bytes);
  // Takes ownership before the result is examined, so the array is freed on the failure path too.
  const std::unique_ptr<unsigned char[]> version(p_bytes);
  if (!Succeeded("GetHWVersion", result)) return {};
  return "Hardware version " + VersionText(version[0], version[1]);
}

std::string InstrumentLumidexWheel::GetVersion() {
  TlLumidexWheel::DeviceVersion version;
  if (!Succeeded("GetDeviceVersion", sdk_.GetDeviceVersion(version))) return {};
  return VersionText(version.major, version.minor);
}

// The serial decides which calibration a reset sensor is repaired with, so it must never be that
// of another sensor than the open one.
bool InstrumentLumidexWheel::Detect() {
  // Must be read before the list is refilled, because it is looked up through the old list. If
  // sensor B was selected at index 1 and the new list is B, A, the selection moves to 0 and the
  // connection stays open.
  const std::string serial = GetSerialNumber();
  sdk_.GetSensorList(sensors_);
  const auto same = std::ranges::find(sensors_, serial, &TlLumidexWheel::SensorHandle::serial);
  if (same == sensors_.end()) {
    Close();
    selected_ = 0;
  } else {
    selected_ = static_cast<std::size_t>(same - sensors_.begin());
  }
  return IsDetected();
}

bool InstrumentLumidexWheel::SelectSensor(std::size_t index) {
  if (index >= sensors_.size()) return false;
  // Choosing the selected sensor again keeps its connection.
  if (index != selected_) Close();
  selected_ = index;
  return true;
}

bool InstrumentLumidexWheel::Connect() {
  if (!IsDetected() || !Succeeded("Initialize", sdk_.Initialize(sensors_[selected_]))) {
    // A failed attempt also ends any earlier connection, so connected_ cannot stay true after a
    // false return.
    Close();
    return false;
  }
  connected_ = true;
  return true;
}

void InstrumentLumidexWheel::Disconnect() {
  Close();
  sensors_.clear();
}

bool InstrumentLumidexWheel::Measure() { return Succeeded("Measure", sdk_.Measure(reading_)); }

// Without a sensor the SDK holds no matrix of one, and would call that reset.
bool InstrumentLumidexWheel::IsSensorReset() {
  return connected_ && (sdk_.IsSensorReset() || sdk_.IsRepairUnfinished());
}

bool InstrumentLumidexWheel::SetApplicationMatrix(const std::vector<std::vector<double>>& rows) {
  return Succeeded("SetApplicationMatrix", sdk_.SetApplicationMatrix(rows));
}

bool InstrumentLumidexWheel::SetNirScale(const std::vector<double>& scales) {
  return Succeeded("SetNIRScale", sdk_.SetNIRScale(scales));
}

void InstrumentLumidexWheel::Close() {
  // Called without asking connected_, so the SDK receives it even when nothing is open.
  sdk_.Disconnect();
  connected_ = false;
}
