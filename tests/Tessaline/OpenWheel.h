// A simulated wheel instrument in virtual time, opened with the time-outs that the SDK uses.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "Bench/Wheel/WheelBus.h"
#include "Platform/Core/Clock.h"
#include "Tessaline/TessalineI2C.h"

using Bytes = std::vector<uint8_t>;
using Reports = std::vector<Platform::HidReport>;

constexpr uint16_t kVid = 0x10C4;
constexpr uint16_t kPid = 0xEA90;
constexpr char kSerial[] = "KZR214600043";
constexpr int kForEver = 1'000'000;
constexpr TessalineI2CEnum::_TimeoutSetting kTimeouts = {
    3'000'000, true, 3'000'000, 1000, 1000, 100, 100, 1000, 1000, 10, 10, 1000};

struct OpenWheel {
  OpenWheel() {
    EXPECT_TRUE(i2c.OpenDevice(kSerial, kVid, kPid, ec));
    EXPECT_TRUE(i2c.SetTimeoutSetting(kTimeouts));
    bridge.TakeReports();
  }

  // Heals the bench and closes, so that no test leaves the sensor's mailbox out of step for the
  // next one, which opens a sensor of the same serial.
  ~OpenWheel() {
    bridge.FailReports(Bench::WheelBridge::kAnyReport, 0, 0);
    bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
    bridge.SetLatency(std::chrono::milliseconds(0));
    bridge.FailUsb(Bench::UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, 0, 0);
    bridge.FailUsb(Bench::UsbFault::kInputLate, Bench::WheelBridge::kAnyReport, 0, 0);
    sensor.FailFrames(0, 0);
    sensor.FailReads(0, 0);
    sensor.SetSilent(false);
    i2c.CloseDevice(ec);
    i2c.EnableRuntimeLog(true);
  }

  static std::chrono::microseconds Now() { return Platform::GetClock()->Now(); }

  // Writes `value` over `old` in the integration time, each time with a transfer that breaks off
  // after its frame arrived one place later, until the write ends of unknown outcome; `before`
  // runs before each try. False when none does.
  bool EndAWriteUnknown(uint8_t old, uint8_t value, const std::function<void()>& before = nullptr) {
    for (int transfer = 0; transfer < 20; ++transfer) {
      sensor.SetRegister(0x05, old);
      if (before) before();
      bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, transfer, 1);
      const bool unknown = !i2c.WriteIntegrationTime(value) && i2c.LastWriteOutcomeUnknown();
      bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
      if (unknown) return true;
      uint8_t time = 0;
      if (!i2c.ReadIntegrationTime(time)) return false;
    }
    return false;
  }

  Platform::ScopedBackEnd<Platform::Clock> clock{Platform::ClockSeam(),
                                                 std::make_shared<Platform::VirtualClock>()};
  std::shared_ptr<Bench::WheelBus> p_bus = std::make_shared<Bench::WheelBus>();
  Platform::ScopedBackEnd<Platform::HidBus> hid{Platform::HidSeam(), p_bus};
  Bench::WheelBridge& bridge = p_bus->Add();
  Bench::WheelSensor& sensor = bridge.Sensor();
  TessalineI2C i2c;
  TessalineI2CEnum::ErrorCode ec = TessalineI2CEnum::NO_ERROR;
};
