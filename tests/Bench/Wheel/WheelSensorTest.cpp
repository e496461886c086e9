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

// After a frame the sensor holds the clock for 20 µs, or 3 ms while it stores a coefficient, and
// then shows bit 1 of its status for its frame time, or its store time. Meanwhile it still
// answers its status and its data byte, but a read pointer's byte waits only after that time.
TEST_F(WheelSensor, ShowsThatItIsNotReadyForAFrameUntilItsFrameTimeHasPassed) {
  struct Case {
    const char* name;
    std::vector<uint8_t> before;
    uint8_t frame;
    bool stores;
  };
  struct Times {
    bool set;
    std::chrono::microseconds frame;
    std::chrono::microseconds store;
  };
  for (const auto& [set, frame_time, store_time] :
       {Times{false, 300us, 5ms}, Times{true, 450us, 8ms}, Times{true, 0us, 0us}}) {
    for (const Case& c :
         {Case{"read pointer", {}, 0x05, false}, Case{"write pointer", {}, 0x85, false},
          Case{"value", {0x85}, 0x33, false}, Case{"load index", {0xD4}, 16, false},
          Case{"store index", {0xD5}, 16, true}}) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(frame_time.count()) + " µs");
      Bench::WheelSensor sensor({});
      if (set) sensor.SetFrameTime(frame_time, store_time);
      for (const uint8_t byte : c.before) Send(sensor, byte);
      const auto hold = c.stores ? 3ms : 20us;
      const auto busy = hold + (c.stores ? store_time : frame_time);
      EXPECT_EQ(sensor.Write(std::array<uint8_t, 2>{0x01, c.frame}), hold);
      const uint8_t waiting = c.frame == 0x05 ? 0x01 : 0x00;
      if (busy > 0us) {
        Wait(busy - 1us);
        EXPECT_EQ(sensor.Read(0x00), 0x02);
      }
      Wait(1us);
      EXPECT_EQ(sensor.Read(0x00), waiting);
    }
  }

  Bench::WheelSensor sensor({});
  ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, 0x05}));
  EXPECT_EQ(sensor.Read(0x02), 0x00) << "the byte before, none since power-on";
  Wait(320us);
  EXPECT_EQ(sensor.Read(0x00), 0x01);
  EXPECT_EQ(sensor.Read(0x02), 0xFF) << "the integration time at power-on";
  EXPECT_EQ(sensor.Read(0x00), 0x00);
}

// The byte is in place once the sensor has worked on its pointer, also when nobody asked for the
// status meanwhile and the next frame has come.
TEST_F(WheelSensor, PutsAPointersByteInPlaceAtTheEndOfItsFrameTime) {
  Bench::WheelSensor sensor({});
  sensor.SetRegister(0x05, 0x33);
  ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, 0x05}));
  Wait(400us);
  ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, 0x87}));
  EXPECT_EQ(sensor.Read(0x00), 0x03) << "busy with the write pointer, the byte waiting";
  EXPECT_EQ(sensor.Read(0x02), 0x33);
}

// A busy sensor either refuses a frame or takes it and forgets it; either way the mailbox stands
// as it stood, and the next frame after its frame time is the value.
TEST_F(WheelSensor, RefusesOrDropsAFrameWhileBusyAsItsKindDoes) {
  using Bench::BusyFrames;
  using Bench::ForeignValues;
  struct Case {
    const char* name;
    Bench::WheelSettings settings;
    std::optional<BusyFrames> later;
    std::optional<std::chrono::microseconds> hold;
  };
  for (const Case& c : {
           Case{"refused by default", {}, {}, {}},
           Case{"dropped", {.busy_frames = BusyFrames::kDropped}, {}, 20us},
           Case{"refused later", {.busy_frames = BusyFrames::kDropped}, BusyFrames::kRefused, {}},
           Case{"dropped later", {}, BusyFrames::kDropped, 20us},
       }) {
    SCOPED_TRACE(c.name);
    Bench::WheelSensor sensor(c.settings);
    if (c.later) sensor.SetKind(*c.later, ForeignValues::kIgnored);
    ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, 0x85}));
    Wait(319us);
    EXPECT_EQ(sensor.Write(std::array<uint8_t, 2>{0x01, 0x33}), c.hold);
    EXPECT_EQ(sensor.Read(0x00), 0x02) << "a dropped frame does not make it busy for longer";
    Wait(1us);
    Send(sensor, 0x19);
    EXPECT_EQ(sensor.Register(0x05), 0x19);
    EXPECT_EQ(sensor.TakeFrames(), (std::vector<uint8_t>{0x85, 0x19}));
  }
}

// A value for a register that is not writable: ignored, or stored whole by the other kind. The
// writable registers, the LED configuration's read-only bit 7 and the ports are the same for both.
TEST_F(WheelSensor, StoresAValueForARegisterThatIsNotWritableOnlyIfItsKindDoes) {
  using Bench::ForeignValues;
  struct Case {
    uint8_t address;
    uint8_t before;
    uint8_t value;
    uint8_t ignored;
    uint8_t stored;
  };
  const Case cases[] = {
      {0x00, 0x01, 0xA5, 0x01, 0xA5}, {0x02, 0x10, 0x00, 0x10, 0x00},
      {0x03, 0x00, 0x7E, 0x00, 0x7E}, {0x06, 0x19, 0xFF, 0x19, 0xFF},
      {0x08, 0x00, 0x80, 0x00, 0x80}, {0x27, 0x00, 0x42, 0x00, 0x42},
      {0x3F, 0x00, 0x01, 0x00, 0x01}, {0x4F, 0x00, 0x99, 0x00, 0x99},
      {0x56, 0x00, 0x12, 0x00, 0x12}, {0x7F, 0x00, 0xFF, 0x00, 0xFF},
      {0x05, 0xFF, 0x33, 0x33, 0x33}, {0x52, 0x00, 0xC3, 0xC3, 0xC3},
      {0x07, 0x80, 0x15, 0x95, 0x95}, {0x07, 0x00, 0xBF, 0x3F, 0x3F},
      {0x04, 0x00, 0x30, 0x30, 0x30},
  };
  for (const bool at_run_time : {false, true}) {
    for (const ForeignValues kind : {ForeignValues::kIgnored, ForeignValues::kStored}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + (at_run_time ? " set later" : ""));
        Bench::WheelSensor sensor({.foreign_values = at_run_time ? ForeignValues::kIgnored : kind});
        if (at_run_time) sensor.SetKind(Bench::BusyFrames::kRefused, kind);
        sensor.SetRegister(c.address, c.before);
        Write(sensor, c.address, c.value);
        EXPECT_EQ(sensor.Register(c.address),
                  kind == ForeignValues::kStored ? c.stored : c.ignored);
      }

      // The ports: 0x54 loads a coefficient into 0x50 to 0x53, 0x55 stores them.
      Bench::WheelSensor sensor({.foreign_values = kind});
      sensor.SetFloatCoefficient(20, -1.5F);
      Write(sensor, 0x54, 20);
      EXPECT_EQ(sensor.Register(0x50), 0xBF);
      EXPECT_EQ(sensor.Register(0x51), 0xC0);
      EXPECT_EQ(sensor.Register(0x54), 0x00);
      Write(sensor, 0x55, 30);
      EXPECT_EQ(sensor.FloatCoefficient(30), -1.5F);
      EXPECT_EQ(sensor.Register(0x55), 0x00);
    }
  }
}

// The protect indication is the sensor's own: reads through the mailbox show it, a write keeps
// it, and the register holds only what was written.
TEST_F(WheelSensor, ShowsTheProtectIndicationInItsConfigurationIfItsKindDoes) {
  for (const bool shows : {false, true}) {
    SCOPED_TRACE(shows);
    Bench::WheelSensor sensor({.shows_protection = shows});
    Write(sensor, 0x04, 0x30);
    Send(sensor, 0x04);
    EXPECT_EQ(sensor.Read(0x02), shows ? 0x31 : 0x30);
    EXPECT_EQ(sensor.MailboxByte(0x04), shows ? 0x31 : 0x30);
    EXPECT_EQ(sensor.Register(0x04), 0x30);
    Send(sensor, 0x05);
    EXPECT_EQ(sensor.Read(0x02), 0xFF) << "only the configuration";
  }
}

// A fetch clears status bit 0, or leaves it and the byte until the next read pointer; a write
// pointer or a value is no read pointer.
TEST_F(WheelSensor, KeepsAFetchedByteUntilTheNextReadPointerIfItsKindDoes) {
  using Bench::FetchedBytes;
  for (const bool at_run_time : {false, true}) {
    for (const FetchedBytes kind : {FetchedBytes::kCleared, FetchedBytes::kKept}) {
      SCOPED_TRACE(std::string(kind == FetchedBytes::kKept ? "kept" : "cleared") +
                   (at_run_time ? " set later" : ""));
      Bench::WheelSensor sensor({.fetched_bytes = at_run_time ? FetchedBytes::kCleared : kind});
      if (at_run_time) {
        sensor.SetKind(Bench::BusyFrames::kRefused, Bench::ForeignValues::kIgnored, kind);
      }
      const uint8_t waiting = kind == FetchedBytes::kKept ? 0x01 : 0x00;
      sensor.SetRegister(0x05, 0x33);
      Send(sensor, 0x05);
      EXPECT_EQ(sensor.Read(0x00), 0x01);
      EXPECT_EQ(sensor.Read(0x02), 0x33);
      EXPECT_EQ(sensor.Read(0x00), waiting);
      EXPECT_EQ(sensor.Read(0x02), 0x33);
      Write(sensor, 0x07, 0x15);
      EXPECT_EQ(sensor.Read(0x00), waiting) << "after a write pointer and its value";
      EXPECT_EQ(sensor.Read(0x02), 0x33);
      Send(sensor, 0x07);
      EXPECT_EQ(sensor.Read(0x00), 0x01);
      EXPECT_EQ(sensor.Read(0x02), 0x15) << "the next read pointer's byte";
      EXPECT_EQ(sensor.Read(0x00), waiting);
    }
  }
}

TEST_F(WheelSensor, ComesBackFromPowerOnWithAnIdleMailboxAndItsStore) {
  Bench::WheelSensor sensor({});
  Write(sensor, 0x05, 0x40);
  sensor.SetFloatCoefficient(17, 0.25F);
  Send(sensor, 0x85);
  ASSERT_TRUE(sensor.Write(std::array<uint8_t, 2>{0x01, 0x07}));  // busy, a byte waiting
  sensor.PowerOn();
  EXPECT_EQ(sensor.Read(0x00), 0x00);
  Send(sensor, 0x19);
  EXPECT_EQ(sensor.Register(0x05), 0xFF);
  EXPECT_EQ(sensor.Read(0x00), 0x01) << "0x19 was a read pointer";
  EXPECT_EQ(sensor.FloatCoefficient(17), 0.25F);
}

}  // namespace
