/*
 * Turns instrument names into kinds and hands each request to the manager, which acts on whichever
 * instrument is current. Asking or repairing another instrument therefore means making it current
 * first, as the sensor check does before it puts the former one back. MakeCurrent carries out
 * these switches and keeps the settle time in step. Positions refer to the list of connected
 * kinds, read afresh at each call, so an index holds only while the same instruments stay
 * connected. The button wait polls in a loop that another thread ends through the atomic flag.
 */
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"

#include <QDebug>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "Calibration/Tool/Logger.h"
#include "Calibration/instruments/InstrumentModelNameTable.h"
#include "Calibration/instruments/Instrumenti1DisplayPro.h"
#include "Calibration/instruments/InstrumentsManager.h"
#include "Calibration/instruments/SensorFactoryCalibrationTable.h"
#include "Platform/Core/Clock.h"

namespace {

constexpr std::uint16_t kDetectTimeoutS = 65535;
constexpr std::uint16_t kDetectIntervalMs = 100;
constexpr std::uint16_t kDetectTries = 10;
constexpr std::chrono::milliseconds kWaitBeforeConnect{400};
// Also roughly how long a stop request can go unnoticed, since the wait looks at the flag once per
// round.
constexpr std::chrono::milliseconds kButtonPollInterval{20};

// Places in the i1 Display Pro's own list of display types.
constexpr int kUsualDisplayType = 4;
constexpr int kQx5110DisplayType = 5;

// SetCurrentInstWithName compares these strings exactly, so a changed spelling must reach everyone
// who passes a name in.
std::string DisplayName(InstName kind) {
  if (kind == InstName::LumidexWheel) return "Lumidex® Wheel";
  if (kind == InstName::ColorMunki) return "i1Studio/ColorMunki";
  return DriverName(kind);
}

int SettleTimeMs(InstName kind) {
  if (kind == InstName::i1DisplayPro) return 350;
  if (kind == InstName::SpyderX) return 100;
  return 0;
}

}  // namespace

InstrumentsDelegate::InstrumentsDelegate()
    : p_instruments_manager_(std::make_shared<InstrumentsManager>()) {}

// `name` is a key of the model table, not a display name. Detection works on the current
// instrument, so the wanted kind is made current first and the former one is put back if nothing
// is found.
bool InstrumentsDelegate::Init(const std::string& name) {
  qDebug() << "Init instrument: " << name.c_str();
  const auto model = InstrumentModelNameTable.find(name);
  if (model == InstrumentModelNameTable.end()) {
    qWarning() << "instrument mapping fail for" << name.c_str() << "return false.";
    return false;
  }
  const InstName previous = GetCurrentInstKind();
  MakeCurrent(model->second);
  if (!p_instruments_manager_->DetectCurrentWithPolling(kDetectTimeoutS, kDetectIntervalMs,
                                                        kDetectTries)) {
    qWarning() << "instrument detect fail";
    MakeCurrent(previous);
    return false;
  }
  Platform::GetClock()->Sleep(kWaitBeforeConnect);
  p_instruments_manager_->ConnectCurrent();
  CheckAndFixSensor();
  // The new instrument need not end up current: with two connected, the first in the manager's
  // list is chosen. True says that some instrument is connected.
  return SetInstrumentToDefault();
}

bool InstrumentsDelegate::DeInit(const std::string& name) {
  const auto model = InstrumentModelNameTable.find(name);
  if (model == InstrumentModelNameTable.end()) {
    qWarning() << "instrument mapping fail";
    return false;
  }
  MakeCurrent(model->second);
  p_instruments_manager_->DisconnectCurrent();
  // Disconnecting the last instrument also ends here with false, because none is left to make
  // current.
  return SetInstrumentToDefault();
}

bool InstrumentsDelegate::InitAll() {
  // Both kinds are switched off before DetectAll, so that it passes over them.
  p_instruments_manager_->SetInstrumentEnabled(InstName::CL200A, false);
  p_instruments_manager_->SetInstrumentEnabled(InstName::CS2000A, false);
  p_instruments_manager_->DetectAll();
  CheckAndFixSensor();
  return SetInstrumentToDefault();
}

// With nothing connected the manager keeps its current kind, so a kind alone does not prove that
// an instrument is there.
bool InstrumentsDelegate::SetInstrumentToDefault() {
  const std::vector<InstName> kinds = ConnectedKinds();
  if (kinds.empty()) {
    qWarning() << "Detected vector is empty, return false";
    return false;
  }
  MakeCurrent(kinds.front());
  return true;
}

void InstrumentsDelegate::CheckAndFixSensor() {
  const InstName previous = GetCurrentInstKind();
  // The list is a copy taken once, so switching the current instrument inside the loop does not
  // disturb the iteration.
  for (const InstName kind : ConnectedKinds()) {
    qDebug() << static_cast<int>(kind);
    MakeCurrent(kind);
    const QString name = QString::fromStdString(DisplayName(kind));
    if (IsSensorReset()) {
      qDebug() << "\033[31mSensor" << name << "is reset!\033[0m";
      RestoreFactoryCalibration();
    } else {
      qDebug() << "Hooray! Sensor" << name << "is fine.";
    }
  }
  MakeCurrent(previous);
}

void InstrumentsDelegate::RestoreFactoryCalibration() {
  const auto table = SensorFactoryCalibrationTable::Load();
  const FactoryCalibrationEntry* p_entry = table.Find(GetSerialNumber());
  // Without an entry for this serial number nothing is written, and the sensor goes on counting as
  // reset.
  if (p_entry == nullptr) {
    qWarning() << "No factory calibration for sensor" << GetSerialNumber().c_str();
    return;
  }
  // Nine values, row by row: m[3] opens the second row and m[8] ends the third. The indexing is
  // unchecked and relies on all nine being present.
  const std::vector<double>& m = p_entry->matrix;
  const bool has_matrix = p_instruments_manager_->SetCurrentApplicationMatrix(
      {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}});
  qDebug() << (has_matrix ? "Write calibration matrix data successfully"
                          : "\033[31mFailed to set application matrix\033[0m");
  // Attempted even when the matrix was refused. Both outcomes go only to the log; a caller learns
  // the result by asking IsSensorReset.
  const bool has_scales = p_instruments_manager_->SetCurrentNirScale(p_entry->nir_scale);
  qDebug() << (has_scales ? "Write temperature data successfully"
                          : "\033[31mFailed to set temperature matrix\033[0m");
}

std::vector<std::string> InstrumentsDelegate::GetAllInstName() const {
  const std::vector<InstName> kinds = ConnectedKinds();
  qDebug() << "Get current instrument index:" << static_cast<int>(GetCurrentInstKind())
           << "Detected list size:" << kinds.size();
  std::vector<std::string> names;
  for (const InstName kind : kinds) {
    names.push_back(DisplayName(kind));
    qDebug() << "push" << names.back().c_str() << "to vector";
  }
  return names;
}

bool InstrumentsDelegate::SetCurrentInstWithName(const std::string& name) {
  const std::vector<InstName> kinds = ConnectedKinds();
  // DisplayName is applied to each kind before comparing, so the whole name must match, case
  // included: "ColorMunki" does not find "i1Studio/ColorMunki".
  const auto match = std::ranges::find(kinds, name, DisplayName);
  if (match == kinds.end()) return false;
  MakeCurrent(*match);
  return true;
}

InstName InstrumentsDelegate::GetCurrentInstKind() const {
  return p_instruments_manager_->GetCurrentIndex();
}

int InstrumentsDelegate::GetCurrentInstIndex() const {
  const std::vector<InstName> kinds = ConnectedKinds();
  const auto current = std::ranges::find(kinds, GetCurrentInstKind());
  // With SpyderX and i1DisplayPro connected in that order and the latter current, this gives 1. A
  // current kind that is not connected gives -1.
  return current == kinds.end() ? -1 : static_cast<int>(current - kinds.begin());
}

std::string InstrumentsDelegate::GetCurrentInstName() const {
  return ConnectedKinds().empty() ? std::string() : GetCurrentInstDisplayName();
}

std::string InstrumentsDelegate::GetCurrentInstDisplayName() const {
  return DisplayName(GetCurrentInstKind());
}

std::string InstrumentsDelegate::GetSerialNumber() const {
  return p_instruments_manager_->GetCurrentSerialNumber();
}

bool InstrumentsDelegate::IsConnected() const {
  return p_instruments_manager_->IsCurrentConnected();
}

bool InstrumentsDelegate::NeedsCalibration() const {
  return p_instruments_manager_->CurrentNeedsCalibration();
}

bool InstrumentsDelegate::IsSpectrometer() const {
  return p_instruments_manager_->IsCurrentSpectrometer();
}

bool InstrumentsDelegate::IsSensorReset() const {
  return p_instruments_manager_->IsCurrentSensorReset();
}

// Despite its name this returns nothing: it sets the display type in the driver. For any other
// kind of instrument the cast gives null and nothing happens. The model must equal one of the
// three spellings exactly; any other text, an empty one included, selects the usual type.
void InstrumentsDelegate::GetModelParameter(const std::string& model) {
  auto* p_driver =
      dynamic_cast<Instrumenti1DisplayPro*>(p_instruments_manager_->GetCurrentInstrument());
  if (p_driver == nullptr) return;
  const bool is_qx5110 = model == "QX5110 SERIES" || model == "QX5110" || model == "QX5110-2K";
  const int display_type = is_qx5110 ? kQx5110DisplayType : kUsualDisplayType;
  LOG_IF_FAILED(p_driver->SetCalibration(display_type));
}

bool InstrumentsDelegate::Calibrate() { return p_instruments_manager_->CalibrateCurrent(); }

bool InstrumentsDelegate::Measure() { return p_instruments_manager_->MeasureCurrent(); }

TL::XYZ InstrumentsDelegate::GetXYZ() const { return p_instruments_manager_->GetCurrentXYZ(); }

bool InstrumentsDelegate::WaitForButtonPressed() {
  while (!p_instruments_manager_->IsCurrentButtonPressed()) {
    // The exchange reads and withdraws the request in one step, so that it ends this wait and not
    // the next one too. The button is asked first in each round, so a press wins over a request
    // made at the same time.
    if (stop_wait_for_button_.exchange(false)) return false;
    Platform::GetClock()->Sleep(kButtonPollInterval);
  }
  // A request made during the last round would otherwise end the next wait at once.
  ClearStopWaitForButton();
  return true;
}

void InstrumentsDelegate::MakeCurrent(InstName kind) {
  p_instruments_manager_->SetCurrentInstrument(kind);
  settle_time_ms_ = SettleTimeMs(kind);
}

// Keeps the manager's order, which decides both the positions given out and which instrument is
// the default.
std::vector<InstName> InstrumentsDelegate::ConnectedKinds() const {
  std::vector<InstName> kinds;
  for (const int kind : p_instruments_manager_->GetConnectedInstruments()) {
    kinds.push_back(static_cast<InstName>(kind));
  }
  return kinds;
}
