/*
 * Drives the instrument manager and its drivers against simulated sensors on a bench. Desk sets up
 * the sensors, shows white, detects them and makes the first connected kind current; a test then
 * changes the bench and watches how the manager reacts. MeasuringError takes a new reading and
 * compares it with the true light of the sensor. Kinds are numbered from 0 to 9, and the manager
 * lists the connected ones by these numbers. After plugging or unplugging, a new detection brings
 * that list up to date.
 */
#include "Calibration/instruments/InstrumentsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Calibration/instruments/InstrumentLumidexWheel.h"
#include "Calibration/instruments/Instrumenti1DisplayPro.h"
#include "Calibration/instruments/SensorFactoryCalibrationTable.h"
#include "Platform/Core/Clock.h"
#include "tests/support/Bench/OnBench.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kWheel = "Lumidex Wheel";

// A white screen under sensors without noise, and a manager that has detected them.
struct Desk {
  Desk(std::initializer_list<Bench::SensorSettings> sensors) : Desk(FileWith(sensors)) {}
  // White has to be on the screen before a reading is taken, because readings are compared
  // relative to the true light.
  explicit Desk(const Bench::BenchFile& file) : bench(file) {
    bench.SetSignal({255, 255, 255});
    Detect();
  }

  static Bench::BenchFile FileWith(std::vector<Bench::SensorSettings> sensors) {
    Bench::BenchFile file = ShippedBench("wide.ini");
    // Replaces the sensors of the shipped bench, so that only those named by the test are present.
    file.sensors = std::move(sensors);
    return file;
  }

  // Makes the first connected kind current.
  std::vector<int> Detect() {
    manager.DetectAll();
    std::vector<int> connected = manager.GetConnectedInstruments();
    // If nothing is connected, the current kind stays as it was.
    if (!connected.empty()) manager.SetCurrentInstrument(connected.front());
    return connected;
  }

  // The largest relative error of a new reading.
  double MeasuringError() {
    // A failed reading is reported here, but the comparison still runs, on the value from before.
    EXPECT_TRUE(manager.MeasureCurrent());
    const TL::XYZ read = manager.GetCurrentXYZ();
    const Bench::Xyz light = bench.GetSensor().TrueLight();
    return std::max({std::abs(read.X / light.X - 1), std::abs(read.Y / light.Y - 1),
                     std::abs(read.Z / light.Z - 1)});
  }

  template <typename Driver>
  Driver& Current() {
    // Throws if the current instrument is of another class, which ends the test.
    return dynamic_cast<Driver&>(*manager.GetCurrentInstrument());
  }

  // Declared before the manager, so it is there when the manager is built and is destroyed after
  // it.
  OnBench bench;
  InstrumentsManager manager;
};

TEST(InstrumentsManager, EveryKindIsDetectedInItsPlaceAndMeasuresTheLight) {
  // The place of a name in this list is the number of its kind, which the loop and the expected
  // lists below rely on.
  const std::vector<std::string> names = {"ColorMunki", "i1 Display Pro", "i1 Pro2", "i1 Pro3",
                                          "SpyderX",    kWheel,           "CL-200A", "Spyder5",
                                          "CS-2000A",   "CA-310"};
  std::vector<int> spectrometers;
  std::vector<int> with_button;
  for (int kind = 0; kind < kInstrumentKindCount; ++kind) {
    SCOPED_TRACE(names[kind]);
    Desk desk{{names[kind], "KZR214600044"}};
    ASSERT_THAT(desk.manager.GetConnectedInstruments(), ElementsAre(kind));
    EXPECT_EQ(desk.manager.GetCurrentName(), names[kind]);
    EXPECT_EQ(desk.manager.GetCurrentSerialNumber(), "KZR214600044");
    EXPECT_FALSE(desk.manager.IsCurrentSensorReset());
    EXPECT_TRUE(desk.manager.CalibrateCurrent());
    EXPECT_LT(desk.MeasuringError(), 0.001);

    // The wheel is not reached through GetOtherInstrument, so no button is pressed for it.
    if (names[kind] != kWheel) desk.bench.GetOtherInstrument().PressButton();
    if (desk.manager.IsCurrentButtonPressed()) with_button.push_back(kind);
    // Asking once uses the press up, so the second question gets no for every kind.
    EXPECT_FALSE(desk.manager.IsCurrentButtonPressed());
    if (desk.manager.IsCurrentSpectrometer()) spectrometers.push_back(kind);
  }
  EXPECT_THAT(spectrometers, ElementsAre(0, 2, 3, 8));
  EXPECT_THAT(with_button, ElementsAre(0, 2, 3, 6));
}

// Driver, library, bridge reports and sensor together, on every grey of a panel of 500 cd/m²
// whose black is 0.1 cd/m².
TEST(InstrumentLumidexWheel, GivesBackTheLightOfEveryGreyFromWhiteToBlack) {
  Bench::BenchFile file = Desk::FileWith({{kWheel, "KZR214600043"}});
  file.monitors.front().panel.luminance = {500, 500};
  // 500 cd/m² divided by 5000 gives the black of 0.1 cd/m².
  file.monitors.front().panel.contrast = 5000;
  Desk desk(file);
  double bright_error = 0;
  double dark_error = 0;
  // Counts down so that the loop ends on black, whose light is checked right after it.
  for (int level = 255; level >= 0; --level) {
    desk.bench.SetSignal({level, level, level});
    const double error = desk.MeasuringError();
    const double y = desk.bench.GetSensor().TrueLight().Y;
    // From 30 cd/m² upwards X, Y and Z must all be within 0.1 %. Below that only Y is judged, with
    // a wider limit.
    if (y >= 30) {
      bright_error = std::max(bright_error, error);
    } else {
      dark_error = std::max(dark_error, std::abs(desk.manager.GetCurrentXYZ().Y / y - 1));
    }
  }
  EXPECT_NEAR(desk.bench.GetSensor().TrueLight().Y, 0.1, 1e-3);
  EXPECT_LT(bright_error, 0.001);
  // A reading is kept once each channel holds 15 whole counts, where half a count is 3.3 %; Y rests
  // mostly on its own channel, which holds more.
  EXPECT_LT(dark_error, 0.025);
}

TEST(InstrumentsManager, AFailedOrUnpluggedInstrumentReportsItAndComesBack) {
  for (const char* kind : {kWheel, "Spyder5"}) {
    SCOPED_TRACE(kind);
    Desk desk{{kind, "1"}};
    ASSERT_TRUE(desk.manager.MeasureCurrent());
    const TL::XYZ white = desk.manager.GetCurrentXYZ();
    // Changes the light, so that the old white reading can be told from a new one.
    desk.bench.SetSignal({200, 100, 150});
    desk.bench.GetSensor().FailReadings({.count = 1});
    EXPECT_FALSE(desk.manager.MeasureCurrent());
    // A failed measurement leaves the last good reading in place.
    EXPECT_EQ(desk.manager.GetCurrentXYZ(), white);
    // Only one reading was set to fail, so the next one works without a new detection.
    EXPECT_LT(desk.MeasuringError(), 0.001);

    desk.bench.GetSensor().SetPlugged(false);
    EXPECT_FALSE(desk.manager.MeasureCurrent());
    EXPECT_FALSE(desk.manager.DetectCurrentWithPolling(1, 1, 1));
    EXPECT_FALSE(desk.manager.IsCurrentConnected());
    EXPECT_THAT(desk.manager.GetConnectedInstruments(), IsEmpty());
    EXPECT_FALSE(desk.manager.ConnectCurrent());

    desk.bench.GetSensor().SetPlugged(true);
    // Plugging in alone is not enough; the instrument has to be detected again before it measures.
    ASSERT_THAT(desk.Detect(), testing::SizeIs(1));
    EXPECT_LT(desk.MeasuringError(), 0.001);
  }
}

TEST(InstrumentsManager, ListsKindsInTheOrderTheyConnectedAndSkipsDisabledOnes) {
  Desk desk{{"Spyder5", "1"}, {kWheel, "2"}, {"ColorMunki", "3"}};
  InstrumentsManager& manager = desk.manager;
  // Sorted by kind, although the bench names the Spyder5 first.
  EXPECT_THAT(manager.GetConnectedInstruments(), ElementsAre(0, 5, 7));
  manager.DisconnectCurrent();
  // The current kind is the ColorMunki, which is the third sensor on the bench.
  EXPECT_FALSE(desk.bench.GetOtherInstrument(2).IsOpen());
  EXPECT_FALSE(manager.MeasureCurrent());

  ASSERT_TRUE(manager.DetectCurrentWithPolling(1, 1, 1));
  EXPECT_TRUE(manager.ConnectCurrent());
  // Connecting twice succeeds and adds no second entry. The reconnected kind 0 moves to the end of
  // the list.
  EXPECT_TRUE(manager.ConnectCurrent());
  EXPECT_THAT(manager.GetConnectedInstruments(), ElementsAre(5, 7, 0));

  manager.SetInstrumentEnabled(InstName::ColorMunki, false);
  // A disabled kind is not found although it is plugged in, and the next full detection drops it
  // from the list.
  EXPECT_FALSE(manager.DetectCurrentWithPolling(1, 1, 1));
  EXPECT_THAT(desk.Detect(), ElementsAre(5, 7));
  // Valid numbers run from 0 to 9. A refused number leaves the current kind, here 5, unchanged.
  EXPECT_FALSE(manager.SetCurrentInstrument(10));
  EXPECT_FALSE(manager.SetCurrentInstrument(-1));
  EXPECT_EQ(manager.GetCurrentIndex(), InstName::LumidexWheel);
}

TEST(InstrumentsManager, TheI1Pro2AndTheCa310ExcludeEachOther) {
  Desk desk{{"i1 Pro2", "1"}, {"CA-310", "2"}};
  // The i1 Pro2 is kind 2 and the CA-310 kind 9. The first detection takes kind 2 and leaves the
  // other out.
  EXPECT_THAT(desk.manager.GetConnectedInstruments(), ElementsAre(2));
  desk.bench.GetSensor().SetPlugged(false);
  EXPECT_THAT(desk.Detect(), ElementsAre(9));
  desk.bench.GetSensor().SetPlugged(true);
  // The one already connected wins, so the returning i1 Pro2 does not push the CA-310 out.
  EXPECT_THAT(desk.Detect(), ElementsAre(9));
}

TEST(InstrumentsManager, PollsUntilTheTriesOrTheTimeAreUsedUp) {
  Desk desk{{kWheel, "1"}};
  // No SpyderX is on this bench, so polling runs until its limits.
  desk.manager.SetCurrentInstrument(InstName::SpyderX);
  const auto start = Platform::GetClock()->Now();
  EXPECT_FALSE(desk.manager.DetectCurrentWithPolling(65535, 100, 10));
  // Ten tries have nine pauses of 100 ms between them; none follows the last try. The first
  // argument, in seconds, is far from reached.
  EXPECT_EQ(Platform::GetClock()->Now() - start, 900ms);
  EXPECT_FALSE(desk.manager.DetectCurrentWithPolling(2, 500, 1000));
  // Now the limit of 2 seconds ends the polling long before the 1000 tries.
  EXPECT_EQ(Platform::GetClock()->Now() - start, 900ms + 2s);
}

TEST(InstrumentsManager, OtherMakersAreNeverDetectedOnTheDesktop) {
  // There is no bench in this test, so the manager meets the plain platform. The wheel is disabled
  // to leave only the other kinds.
  InstrumentsManager manager;
  manager.SetInstrumentEnabled(InstName::LumidexWheel, false);
  manager.DetectAll();
  EXPECT_THAT(manager.GetConnectedInstruments(), IsEmpty());
  EXPECT_FALSE(manager.MeasureCurrent());
  EXPECT_FALSE(manager.CalibrateCurrent());
}

TEST(InstrumentOtherMaker, MeasuresOnlyAfterItsOwnCalibrationSucceeded) {
  Desk desk{{"i1 Pro3", "1"}};
  desk.bench.GetOtherInstrument().FailCalibrations({.count = 1});
  EXPECT_FALSE(desk.manager.CalibrateCurrent());
  EXPECT_TRUE(desk.manager.CurrentNeedsCalibration());
  // After the failed calibration a measurement is refused until one succeeds.
  EXPECT_FALSE(desk.manager.MeasureCurrent());

  EXPECT_TRUE(desk.manager.CalibrateCurrent());
  EXPECT_FALSE(desk.manager.CurrentNeedsCalibration());
  EXPECT_TRUE(desk.manager.MeasureCurrent());
  // This kind of instrument does not take such a scale.
  EXPECT_FALSE(desk.manager.SetCurrentNirScale({1, 2, 3}));
}

TEST(Instrumenti1DisplayPro, ChoosesAmongTheDisplayTypesThatTheInstrumentReported) {
  Desk desk{{"i1 Display Pro", "1"}};
  auto& driver = desk.Current<Instrumenti1DisplayPro>();
  EXPECT_TRUE(driver.SetCalibration(5));
  EXPECT_FALSE(driver.SetCalibration(-1));
  // The count itself is one past the last valid number. Both refusals leave type 5 selected.
  EXPECT_FALSE(driver.SetCalibration(desk.bench.GetOtherInstrument().DisplayTypeCount()));
  EXPECT_EQ(desk.bench.GetOtherInstrument().DisplayType(), 5);
  driver.Disconnect();
  // The number would be valid, but there is no connection to send it over.
  EXPECT_FALSE(driver.SetCalibration(4));
}

TEST(InstrumentLumidexWheel, AResetSensorReadsWronglyUntilItsFactoryValuesAreWrittenBack) {
  Desk desk{{kWheel, "KZR220800113"}};
  desk.bench.GetWheel().Sensor().EraseCalibration();
  // The manager learns of the erased values by detecting again.
  desk.Detect();
  EXPECT_TRUE(desk.manager.IsCurrentSensorReset());
  EXPECT_GT(desk.MeasuringError(), 0.5);

  const auto table = SensorFactoryCalibrationTable::Load();
  // Find returns a pointer that is used unchecked, so this serial number has to be in the table.
  const auto& [m, nir_scale] = *table.Find(desk.manager.GetCurrentSerialNumber());
  // The nine values in a single row are refused. The matrix must come as three rows of three,
  // which the next call cuts out of the flat list.
  EXPECT_FALSE(desk.manager.SetCurrentApplicationMatrix({m}));
  EXPECT_TRUE(desk.manager.SetCurrentApplicationMatrix(
      {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}}));
  EXPECT_TRUE(desk.manager.SetCurrentNirScale(nir_scale));
  // Detects again, so that the reset flag is judged by what the sensor now holds.
  desk.Detect();
  EXPECT_FALSE(desk.manager.IsCurrentSensorReset());
  EXPECT_LT(desk.MeasuringError(), 0.001);
  EXPECT_EQ(desk.bench.GetWheel().Sensor().FloatCoefficient(52), 40);
}

TEST(InstrumentLumidexWheel, ASensorWhoseRepairBrokeOffStillCountsAsReset) {
  // The old cells are read first: each byte takes the two frames of a load and one of a read.
  constexpr int kFramesToReadTheMatrix = 9 * 4 * 3;
  constexpr int kFramesPerCell = 10;
  // Breaks off after the first cell and just before the last of nine, so the failure starts after
  // 118 or 188 frames.
  for (const int cells_written : {1, 8}) {
    Desk desk{{kWheel, "KZR220800113"}};
    Bench::WheelSensor& sensor = desk.bench.GetWheel().Sensor();
    sensor.EraseCalibration();
    // Every attempt of one frame is refused.
    sensor.FailFrames(kFramesToReadTheMatrix + cells_written * kFramesPerCell, 20);
    ASSERT_FALSE(desk.manager.SetCurrentApplicationMatrix({{1.2, 0, 0}, {0, 1.1, 0}, {0, 0, 2.6}}));
    ASSERT_EQ(sensor.FloatCoefficient(16), 1.0F) << "the cells written are put back";
    desk.Detect();
    EXPECT_TRUE(desk.manager.IsCurrentSensorReset()) << cells_written;
  }
}

TEST(InstrumentLumidexWheel, ASensorThatCannotBeInitialisedIsNotConnected) {
  Desk desk{{kWheel, "1"}};
  desk.bench.GetWheel().Sensor().SetSilent(true);
  // The sensor was connected before it fell silent; connecting again must notice that, close it
  // and take it off the list.
  EXPECT_FALSE(desk.manager.ConnectCurrent());
  EXPECT_THAT(desk.manager.GetConnectedInstruments(), IsEmpty());
  EXPECT_FALSE(desk.bench.GetWheel().IsOpen());
  EXPECT_EQ(desk.Current<InstrumentLumidexWheel>().GetDeviceInformation(), "");
}

TEST(InstrumentLumidexWheel, ItsSerialIsAlwaysThatOfTheOpenSensor) {
  Desk desk{{kWheel, "first"}, {kWheel, "second"}};
  auto& driver = desk.Current<InstrumentLumidexWheel>();
  EXPECT_EQ(driver.GetSerialNumber(), "first");
  EXPECT_EQ(driver.GetDeviceInformation(), "Hardware version 2.1");
  EXPECT_EQ(driver.GetVersion(), "1.0");
  // Two wheels have the numbers 0 and 1, so 2 is refused and the selection stays.
  EXPECT_FALSE(driver.SelectSensor(2));
  ASSERT_TRUE(driver.SelectSensor(1));
  // Selecting another sensor closes the open one, and Connect must follow before the new one is
  // used.
  EXPECT_FALSE(desk.bench.GetWheel(0).IsOpen());
  ASSERT_TRUE(driver.Connect());

  desk.bench.GetSensor(0).SetPlugged(false);
  // The sensor in front is gone, yet the open one is kept and measures without a new Connect.
  ASSERT_TRUE(driver.Detect());
  EXPECT_EQ(driver.GetSerialNumber(), "second");
  EXPECT_TRUE(driver.Measure());

  desk.bench.GetSensor(0).SetPlugged(true);
  desk.bench.GetSensor(1).SetPlugged(false);
  // This time the open sensor is the one removed. Detect turns to the remaining one and reports
  // its serial, but does not connect it.
  ASSERT_TRUE(driver.Detect());
  EXPECT_EQ(driver.GetSerialNumber(), "first");
  EXPECT_FALSE(driver.IsConnected());
}

}  // namespace
