/*
 * Drives an instrument through a device object that the platform's bus finds by the driver's name.
 * A device that is present means detected, and connected_ means that it was opened. Close resets
 * connected_ before the device is replaced or released, so the other methods may dereference the
 * device after checking connected_ alone.
 */
#include "Calibration/instruments/InstrumentOtherMaker.h"

#include <utility>

#include "Platform/InstrumentBus.h"

InstrumentOtherMaker::InstrumentOtherMaker(InstName kind) : kind_(kind) {}

InstrumentOtherMaker::~InstrumentOtherMaker() { Close(); }

std::string InstrumentOtherMaker::GetName() const { return DriverName(kind_); }

std::string InstrumentOtherMaker::GetSerialNumber() const {
  return p_device_ ? p_device_->Serial() : std::string();
}

bool InstrumentOtherMaker::Detect() {
  const auto p_bus = Platform::InstrumentBusSeam().Get();
  auto p_found = p_bus ? p_bus->Find(GetName()) : nullptr;
  // Finding the same object again keeps the connection. Otherwise the old device is closed while
  // p_device_ still points to it.
  if (p_found != p_device_) Close();
  p_device_ = std::move(p_found);
  return IsDetected();
}

bool InstrumentOtherMaker::IsDetected() const { return p_device_ != nullptr; }

bool InstrumentOtherMaker::Connect() {
  Close();
  connected_ = p_device_ && p_device_->Open();
  return connected_;
}

bool InstrumentOtherMaker::IsConnected() const { return connected_; }

void InstrumentOtherMaker::Disconnect() {
  Close();
  p_device_.reset();
}

bool InstrumentOtherMaker::Measure() {
  const auto reading = connected_ ? p_device_->Measure() : std::nullopt;
  // A failed or impossible measurement keeps the previous values.
  xyz_ = reading.value_or(xyz_);
  return reading.has_value();
}

bool InstrumentOtherMaker::NeedsCalibration() const {
  return connected_ && p_device_->NeedsCalibration();
}

bool InstrumentOtherMaker::Calibrate() { return connected_ && p_device_->Calibrate(); }

bool InstrumentOtherMaker::IsSpectrometer() const {
  return p_device_ && p_device_->IsSpectrometer();
}

bool InstrumentOtherMaker::IsButtonPressed() { return connected_ && p_device_->TakeButtonPress(); }

Platform::InstrumentDevice* InstrumentOtherMaker::ConnectedDevice() const {
  return connected_ ? p_device_.get() : nullptr;
}

void InstrumentOtherMaker::Close() {
  // The exchange makes a repeated Close harmless and keeps a null device from being dereferenced.
  if (std::exchange(connected_, false)) p_device_->Close();
}
