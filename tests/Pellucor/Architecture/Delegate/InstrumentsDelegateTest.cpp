/*
 * Puts measuring instruments on a simulated bench and drives InstrumentsDelegate through listing,
 * selecting, removing, measuring and waiting for a button. BenchWith builds the bench description,
 * OnBench has to exist before the delegate looks for instruments, and InitAll comes before the
 * calls that need a current one. The bench object stays the test's way to unplug a sensor, wipe
 * its calibration or press its button while the delegate is in use.
 */
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"

#include <gmock/gmock.h>

#include <cmath>
#include <future>

#include "Bench/OtherInstrument.h"
#include "Bench/Wheel/WheelBridge.h"
#include "Platform/Core/Clock.h"
#include "tests/support/Bench/OnBench.h"

namespace {

using testing::ElementsAre;

// The kinds all get the serial of the shipped bench's first sensor, and GetSensor(index) counts
// them in the order given here.
Bench::BenchFile BenchWith(std::initializer_list<const char*> kinds) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  const std::string serial = file.sensors[0].serial;
  file.sensors.clear();
  for (const char* kind : kinds) file.sensors.push_back({kind, serial, 0});
  return file;
}

TEST(InstrumentsDelegate, ListsWhatIsConnectedAndGivesEachItsSettleTime) {
  OnBench bench(BenchWith({"Lumidex Wheel", "SpyderX", "i1 Display Pro", "CL-200A", "CS-2000A"}));
  InstrumentsDelegate instruments;
  EXPECT_EQ(instruments.GetCurrentInstName(), "");
  EXPECT_EQ(instruments.GetCurrentInstIndex(), -1);
  const auto current = [&] {
    return std::tuple(instruments.GetCurrentInstName(), instruments.GetCurrentInstIndex(),
                      instruments.GetSettleTimeMs());
  };

  ASSERT_TRUE(instruments.InitAll());
  // The list has an order of its own: the wheel comes last although the bench names it first, and
  // InitAll leaves CL-200A and CS-2000A out.
  EXPECT_THAT(instruments.GetAllInstName(),
              ElementsAre("i1 Display Pro", "SpyderX", "Lumidex® Wheel"));
  EXPECT_EQ(current(), std::tuple("i1 Display Pro", 0, 350));

  EXPECT_TRUE(instruments.SetCurrentInstWithName("Lumidex® Wheel"));
  EXPECT_FALSE(instruments.SetCurrentInstWithName("spyderx"));
  EXPECT_EQ(current(), std::tuple("Lumidex® Wheel", 2, 0));

  // DeInit takes a name that differs from the listed one. The wheel was current at index 2, but
  // the selection goes back to index 0 of the shortened list.
  EXPECT_TRUE(instruments.DeInit("i1Display3"));
  EXPECT_EQ(current(), std::tuple("SpyderX", 0, 100));
}

TEST(InstrumentsDelegate, KeepsTheCurrentInstrumentWhenANamedOneIsNotThere) {
  OnBench bench(BenchWith({"SpyderX", "Lumidex Wheel", "ColorMunki"}));
  bench.GetSensor(2).SetPlugged(false);
  InstrumentsDelegate instruments;
  ASSERT_TRUE(instruments.InitAll() && instruments.SetCurrentInstWithName("Lumidex® Wheel"));

  EXPECT_FALSE(instruments.Init("i1Studio") || instruments.Init("SpyderX"));
  EXPECT_EQ(instruments.GetCurrentInstName(), "Lumidex® Wheel");

  bench.GetSensor(2).SetPlugged(true);
  EXPECT_TRUE(instruments.Init("i1Studio"));
  EXPECT_THAT(instruments.GetAllInstName(),
              ElementsAre("SpyderX", "Lumidex® Wheel", "i1Studio/ColorMunki"));
}

TEST(InstrumentsDelegate, RepairsAResetWheelOnlyFromItsOwnFactoryCalibration) {
  for (const auto& [serial, is_known] :
       {std::pair{"KZR220800113", true}, {"KZR000000001", false}}) {
    Bench::BenchFile file = BenchWith({"Lumidex Wheel"});
    file.sensors[0].serial = serial;
    OnBench bench(file);
    bench.GetWheel().Sensor().EraseCalibration();
    bench.SetSignal({255, 128, 200});
    InstrumentsDelegate instruments;

    ASSERT_TRUE(instruments.InitAll() && instruments.Measure());

    const TL::XYZ reading = instruments.GetXYZ();
    const Bench::Xyz light = bench.GetSensor().TrueLight();
    const double error = std::hypot(reading.X - light.X, reading.Y - light.Y, reading.Z - light.Z);
    // The limit is half a percent of the true Y. The comparison cuts both ways: the unknown serial
    // must miss the limit, which shows that no other calibration was borrowed.
    EXPECT_EQ(error < light.Y / 200, is_known) << serial << ": " << error;
  }
}

TEST(InstrumentsDelegate, AStopThatMeetsAPressDoesNotEndTheNextWait) {
  OnBench bench(BenchWith({"i1 Pro3"}));
  InstrumentsDelegate instruments;
  ASSERT_TRUE(instruments.InitAll());
  // A stop with no wait under way is kept and ends the next one.
  instruments.StopWaitForButton();
  EXPECT_FALSE(instruments.WaitForButtonPressed());

  instruments.StopWaitForButton();
  bench.GetOtherInstrument().PressButton();
  // The press wins over the pending stop, and the stop has to be used up here too, or the wait
  // below would end at once.
  EXPECT_TRUE(instruments.WaitForButtonPressed());

  // The wait advances the virtual clock for as long as it lasts.
  const auto later = Platform::GetClock()->Now() + std::chrono::seconds(1);
  auto wait = std::async(std::launch::async, [&] { return instruments.WaitForButtonPressed(); });
  while (Platform::GetClock()->Now() < later) {
    ASSERT_EQ(wait.wait_for(std::chrono::milliseconds(1)), std::future_status::timeout);
  }
  bench.GetOtherInstrument().PressButton();
  EXPECT_TRUE(wait.get());
}

}  // namespace
