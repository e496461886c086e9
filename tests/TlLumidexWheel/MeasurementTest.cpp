#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "tests/TlLumidexWheel/WheelRig.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::PrintToString;
using Gain = TlLumidexWheelFactory::Gain;

TEST(WheelMeasurement, GivesBackTheLightFromBrightToDark) {
  WheelRig rig;
  for (const double luminance : {500.0, 250.0, 100.0, 30.0}) {
    rig.light = D65(luminance);
    ASSERT_EQ(rig.Measure(), 0);
    EXPECT_LT(rig.ReadingError(), 0.001) << luminance;
  }
  // Below 30 cd/m² the reading holds few counts; in daylight the weakest channel is Z, and a
  // reading is kept once it holds about 15 of them, which leaves Y about twice as many.
  for (double luminance = 0.1; luminance < 30; luminance *= 1.01) {
    rig.light = D65(luminance);
    ASSERT_EQ(rig.Measure(), 0);
    EXPECT_NEAR(rig.reading.Y / luminance, 1, 0.02) << luminance;
  }
}

// A time whose outcome is unknown, as 0x84 for a dark patch, keeps the sensor for no longer than
// the faults last: the next measurement succeeds, and so does an initialisation after the sensor
// was plugged in again.
TEST(WheelMeasurement, MeasuresAgainOnceASettingOfUnknownOutcomeIsOver) {
  int unknown = 0;
  for (int skip = 0; skip < 20; ++skip) {
    SCOPED_TRACE(skip);
    WheelRig rig;
    rig.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, skip, 1'000'000);
    const int code = Code(rig.sdk.SetIntegrationTime(0x84));
    unknown += code == Code(TlLumidexWheelErrMsg::SensorStateUnknown);
    rig.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
    const uint8_t time = rig.Sensor().Register(kTimeRegister);
    EXPECT_TRUE(time == 0x84 || time == 25) << int{time};
    EXPECT_EQ(rig.Measure(), 0);
    EXPECT_LT(rig.ReadingError(), 0.001);
    rig.bridge.Unplug();
    rig.bridge.Plug();
    EXPECT_EQ(rig.Initialize(), 0);
    EXPECT_EQ(rig.Measure(), 0);
  }
  EXPECT_GT(unknown, 0);
}

TEST(WheelMeasurement, RepeatsOnlyADarkReadingAndNeverWithAShorterTime) {
  const std::pair<Triple, std::vector<int>> cases[] = {
      {{120, 130, 110}, {25}},  {{15, 15, 15}, {25}},     {{10, 200, 200}, {25}},
      {{0, 500, 500}, {25}},    {{250, 130, 9}, {25}},    {{5, 20, 3000}, {25}},
      {{15, 14, 15}, {25, 27}}, {{10, 60, 30}, {25, 38}}, {{8, 80, 8}, {25, 32}},
      {{3, 60, 60}, {25, 32}},  {{0, 50, 50}, {25, 255}}, {{1, 1, 1}, {25, 255}}};
  for (const auto& [counts, times] : cases) {
    SCOPED_TRACE(PrintToString(counts));
    WheelRig rig;
    rig.ShowCounts(counts);
    ASSERT_EQ(rig.Measure(), 0);
    EXPECT_EQ(rig.times, times);
    EXPECT_EQ(rig.Sensor().Register(kTimeRegister), 25);
    EXPECT_NEAR(rig.reading.Z / rig.light[2], 1, 0.05);
  }
}

TEST(WheelMeasurement, LiftsANegativeValueByWholeCountsOrRefusesTheReading) {
  WheelRig rig;
  rig.ShowCounts({100, 405, 200});  // k is 16 / (64 × 25) = 0.01.

  // X is −1.25 counts and gains 0.75: two are needed.
  ASSERT_EQ(Code(rig.sdk.SetApplicationMatrix({{1, -0.25, 0}, {0, 1, 0}, {0, 0, 2}})), 0);
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_NEAR(rig.reading.X, 0.0025, 1e-6);
  EXPECT_NEAR(rig.reading.Y, 4.07, 1e-6);
  EXPECT_NEAR(rig.reading.Z, 4.04, 1e-6);

  // A row that sums to 0 cannot lift X from −3.05, and no light gives that.
  ASSERT_EQ(Code(rig.sdk.SetApplicationMatrix({{1, -1, 0}, {0, 1, 0}, {0, 0, 2}})), 0);
  rig.reading = {};
  EXPECT_EQ(rig.Measure(), 31);
  EXPECT_EQ(rig.reading.Y, 0);
}

TEST(WheelMeasurement, AFailedDarkReadingLeavesTheNextBrightOneUnsaturated) {
  const std::pair<Access, int> cases[] = {
      {WriteOf(kTimeRegister), 48}, {WriteOf(kConfigurationRegister, 1), 1}, {ReadOf(0x0A, 1), 20}};
  for (const auto& [access, code] : cases) {
    WheelRig rig;
    rig.light = D65(0.01);
    rig.Refuse(access);
    EXPECT_EQ(rig.Measure(), code);
    EXPECT_EQ(rig.reading.Y, -1);
    EXPECT_EQ(rig.Sensor().Register(kTimeRegister), 25);

    rig.Refuse({});
    rig.light = D65(400);
    ASSERT_EQ(rig.Measure(), 0);
    EXPECT_LT(rig.ReadingError(), 0.001);
  }
}

TEST(WheelMeasurement, RefusesToMeasureUntilARaisedTimeIsRestored) {
  WheelRig rig;
  rig.ShowCounts({0, 50, 50});
  rig.Refuse(WriteOf(kTimeRegister, 1));
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_NEAR(rig.reading.Y / rig.light[1], 1, 0.03);

  rig.light = D65(400);
  EXPECT_EQ(rig.Measure(), 48);
  rig.Refuse({});
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_THAT(rig.times, ElementsAre(25, 255, 25));
  EXPECT_LT(rig.ReadingError(), 0.001);
}

// The sensor still holds the counts of a different light, so a stale reading would show.
TEST(WheelMeasurement, NoSingleLostFrameOrReportGivesAWrongReading) {
  const std::function<void(WheelRig&, int)> faults[] = {
      [](WheelRig& rig, int n) { rig.Sensor().FailFrames(n); },
      [](WheelRig& rig, int n) { rig.bridge.FailReports(Bench::WheelBridge::kAnyReport, n); }};
  for (const auto& lose : faults) {
    for (const double luminance : {50.0, 0.1}) {
      for (int n = 0; n < 400; ++n) {
        SCOPED_TRACE(testing::Message()
                     << "fault " << &lose - faults << " at " << n << " of " << luminance);
        WheelRig rig;
        ASSERT_EQ(rig.Measure(), 0);
        lose(rig, n);
        for (const double shown : {luminance, 300.0}) {
          rig.light = D65(shown);
          if (rig.Measure() == 0) {
            ASSERT_LT(rig.ReadingError(), 0.03);
          }
        }
        // And the SDK recovers by itself.
        rig.light = D65(200);
        ASSERT_TRUE(rig.Measure() == 0 || rig.Measure() == 0 || rig.Measure() == 0);
        ASSERT_LT(rig.ReadingError(), 0.001);
      }
    }
  }
}

TEST(WheelMeasurement, RestoresTheSettingsOfASensorThatLostItsPower) {
  WheelRig rig;
  rig.Sensor().PowerOn();
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_LT(rig.ReadingError(), 0.001);
}

TEST(WheelMeasurement, GivesUpAfterThreeSecondsWithoutData) {
  const std::function<void(WheelRig&)> faults[] = {
      [](WheelRig& rig) { rig.Sensor().FailMeasurements(0); },
      // The trigger reads the configuration twice; the poll after it is refused.
      [](WheelRig& rig) { rig.Refuse(ReadOf(kConfigurationRegister, 3)); }};
  for (const auto& fault : faults) {
    WheelRig rig;
    fault(rig);
    const auto start = Platform::GetClock()->Now();
    EXPECT_EQ(rig.Measure(), 6);
    EXPECT_GT(Platform::GetClock()->Now() - start, 3s);
    EXPECT_LT(Platform::GetClock()->Now() - start, 3500ms);
  }
}

TEST(WheelMeasurement, RefusesSettingsThatGiveNoMeaningfulReading) {
  const std::pair<std::function<void(Bench::WheelSensor&)>, int> cases[] = {
      {[](auto& sensor) { sensor.SetCoefficient(kNormTimeCoefficient, {0}); }, 41},
      {[](auto& sensor) { sensor.SetCoefficient(kNormGainCoefficient, {4}); }, 46},
      {[](auto& sensor) {
         sensor.SetCoefficient(kApplicationCell + 4, {0xFF, 0xFF, 0xFF, 0xFF});
       },
       31}};
  for (const auto& [spoil, code] : cases) {
    WheelRig rig;
    spoil(rig.Sensor());
    ASSERT_EQ(rig.Initialize(), 0);
    EXPECT_EQ(rig.Measure(), code);
    EXPECT_EQ(rig.reading.Y, -1);
  }
  WheelRig rig;
  ASSERT_EQ(Code(rig.sdk.SetIntegrationTime(0)), 0);
  EXPECT_EQ(rig.Measure(), 45);
}

TEST(WheelMeasurement, NeverUsesACalibrationThatWasReadInPart) {
  // Each step of the calibration's read, and the code of its failure.
  const std::pair<Access, int> refusals[] = {{LoadOf(kApplicationCell + 5), 31},
                                             {LoadOf(kNormTimeCoefficient), 41},
                                             {LoadOf(kNormGainCoefficient), 46}};
  for (const auto& [refused, code] : refusals) {
    SCOPED_TRACE(code);
    WheelRig rig;
    TlLumidexWheelFactory fresh;
    rig.Refuse(refused);
    ASSERT_EQ(Code(fresh.Initialize({"KZR214600043", 0x10C4, 0xEA90})), code);
    // The cells read before the refusal were not kept: the cache is still the zero matrix.
    EXPECT_TRUE(fresh.IsSensorReset());
    rig.Refuse({});
    ASSERT_EQ(Code(fresh.SetNormIntegrationTime(50)), 0);
    EXPECT_EQ(Code(fresh.Measure(rig.reading)), code);
    EXPECT_EQ(rig.reading.Y, -1);

    ASSERT_EQ(Code(fresh.Initialize({"KZR214600043", 0x10C4, 0xEA90})), 0);
    ASSERT_EQ(Code(fresh.Measure(rig.reading)), 0);
    // The norm time scales every reading by 50 / 16.
    for (int i = 0; i < 3; ++i) rig.light[i] *= 50.0 / 16.0;
    EXPECT_LT(rig.ReadingError(), 0.001);
  }
}

TEST(WheelMeasurement, ScalesByTheSettingsThatWereWrittenAndNotByThoseThatFailed) {
  WheelRig rig;
  rig.light = D65(400);
  ASSERT_EQ(Code(rig.sdk.SetIntegrationTime(100)), 0);
  for (const Gain gain : {Gain::X1, Gain::X3_7, Gain::X16}) {
    ASSERT_EQ(Code(rig.sdk.SetGain(gain)), 0);
    ASSERT_EQ(rig.Measure(), 0);
    EXPECT_LT(rig.ReadingError(), 0.001);
  }

  ASSERT_EQ(Code(rig.sdk.SetNormGain(Gain::X16)), 0);
  ASSERT_EQ(Code(rig.sdk.SetNormIntegrationTime(2)), 0);
  rig.Refuse(WriteOf(0x50));
  EXPECT_EQ(Code(rig.sdk.SetNormGain(Gain::X64)), 44);
  EXPECT_EQ(Code(rig.sdk.SetNormIntegrationTime(99)), 43);
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_NEAR(rig.reading.Y, 800, 0.5);  // 2 × 16 in place of 16 × 1.
}

}  // namespace
