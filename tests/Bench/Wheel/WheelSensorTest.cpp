#include "Bench/Wheel/WheelSensor.h"

#include <gtest/gtest.h>

#include <bit>

#include "Platform/Core/Clock.h"

namespace {

using namespace std::chrono_literals;
using Counts = std::array<int, 3>;

constexpr uint8_t kOneShot = 0x0C;

class WheelSensor : public testing::Test {
 protected:
  static std::array<double, 3> D65() { return {95.047, 100.0, 108.883}; }
  static void Wait(std::chrono::microseconds time) { Platform::GetClock()->Sleep(time); }

  // As the host does, waits until the sensor is ready for the next frame.
  static void Send(Bench::WheelSensor& sensor, uint8_t byte) {
    ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, byte}));
    while ((sensor.Read(0x00).value_or(0) & 0x02) != 0) Wait(10us);
  }

  static void Write(Bench::WheelSensor& sensor, uint8_t address, uint8_t value) {
    Send(sensor, address | 0x80);
    Send(sensor, value);
  }

  static uint32_t Number(Bench::WheelSensor& sensor, uint8_t address, int size) {
    uint32_t number = 0;
    for (int i = 0; i < size; ++i) number = number << 8 | sensor.Register(address + i);
    return number;
  }

  static Counts Measure(Bench::WheelSensor& sensor, uint8_t time, uint8_t gain) {
    Write(sensor, 0x05, time);
    Write(sensor, 0x04, kOneShot | gain << 4);
    Wait(time * 5600us);
    return {int(Number(sensor, 0x08, 2)), int(Number(sensor, 0x0A, 2)),
            int(Number(sensor, 0x0C, 2))};
  }

  Platform::ScopedBackEnd<Platform::Clock> clock_{Platform::ClockSeam(),
                                                  std::make_shared<Platform::VirtualClock>()};
  Bench::WheelSensor sensor_{{.light = D65}};
};

TEST_F(WheelSensor, CountsFollowTheExposureAndNotTheCoefficientStore) {
  EXPECT_EQ(Measure(sensor_, 25, 3), (Counts{8429, 9044, 4088}));
  const auto computed = [&](uint8_t address) {
    return std::bit_cast<float>(Number(sensor_, address, 4));
  };
  EXPECT_NEAR(computed(0x18), 100.0, 0.02);
  EXPECT_NEAR(computed(0x20), 0.3127, 1e-4);
  EXPECT_NEAR(computed(0x2C), 0.4683, 1e-4);
  EXPECT_NEAR(computed(0x38), 0.0032, 1e-4);
  EXPECT_NEAR(Number(sensor_, 0x3E, 2), 6504, 5);

  sensor_.EraseCalibration();
  EXPECT_EQ(Measure(sensor_, 100, 2), (Counts{8429, 9044, 4088}));
  EXPECT_EQ(Measure(sensor_, 250, 3)[1], 65535);
}

TEST_F(WheelSensor, DataIsReadyOnlyAfterTheIntegrationTime) {
  Measure(sensor_, 25, 3);
  sensor_.SetLight({});
  Write(sensor_, 0x04, kOneShot | 0x02);
  Wait(139ms);
  EXPECT_EQ(sensor_.Register(0x04), kOneShot);
  EXPECT_EQ(Number(sensor_, 0x0A, 2), 9044U);
  Wait(1ms);
  EXPECT_EQ(sensor_.Register(0x04), kOneShot | 0x02);
  EXPECT_EQ(Number(sensor_, 0x0A, 2), 0U);
}

TEST_F(WheelSensor, DitherRevealsAFractionOfACountAndRepeatsWithTheSeed) {
  Bench::WheelSensor dithered({.dither = true, .seed = 5, .light = D65});
  Bench::WheelSensor twin({.dither = true, .seed = 5, .light = D65});
  double sum = 0.0;
  for (int i = 0; i < 400; ++i) {
    const Counts counts = Measure(dithered, 1, 0);
    ASSERT_EQ(Measure(twin, 1, 0), counts);
    sum += counts[1];
  }
  EXPECT_NEAR(sum / 400, 9044.0 / (25 * 64), 0.08);
}

TEST_F(WheelSensor, IsDeafDuringAResetAndOnlyTheFactoryResetErasesTheStore) {
  for (const auto& [reset, first_cell] : {std::pair(0x80, 1.17163F), {0x01, 1.0F}}) {
    Write(sensor_, 0x04, reset);
    EXPECT_EQ(sensor_.Read(0x00), std::nullopt);
    Wait(3s);
    EXPECT_EQ(sensor_.Read(0x00), 0);
    EXPECT_EQ(sensor_.Register(0x04), 0);
    EXPECT_EQ(sensor_.FloatCoefficient(16), first_cell);
  }
}

}  // namespace
