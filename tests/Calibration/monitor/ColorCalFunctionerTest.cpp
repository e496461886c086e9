/*
 * Sends gamma tables, a colour matrix and uniformity gains to a simulated monitor and measures the
 * light that comes out. Helpers build tables in a compact and a wide format whose results can be
 * worked out by hand: pre-gamma squares the signal, the matrix mixes the channels, and post-gamma
 * takes a square root that a panel of gamma 2 undoes. The fixture opens the hub and initialises
 * one slot before a test starts; gamma tables and matrix then go to that slot and act once
 * applied. The functioner shares the hub with the tests, which use both.
 */
#include "Calibration/monitor/ColorCalFunctioner.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "Platform/Core/Clock.h"
#include "tests/support/Bench/OnBench.h"

namespace {

using namespace std::chrono_literals;
using Bench::Command;
using Bytes = ColorCalFunctioner::Bytes;
using Segments = std::vector<std::array<int, 3>>;

constexpr int kSlot = 2;
const RealtekHubAPI::MatrixRows kMatrix{{0.75, 0.25, 0}, {-0.25, 1, 0}, {0, 0.5, 1}};

// Two values of 12 bits fill three bytes, high bits first: 0x123 and 0x456 become 0x12, 0x34,
// 0x56. An odd count is padded with a zero so that the last value has a partner. Values above 4095
// would lose bits, so callers must scale theirs to fit.
Bytes Pack(std::vector<int> places) {
  places.resize((places.size() + 1) / 2 * 2);
  Bytes bytes;
  for (std::size_t index = 0; index < places.size(); index += 2) {
    bytes.push_back(places[index] >> 4);
    bytes.push_back((places[index] & 15) << 4 | places[index + 1] >> 8);
    bytes.push_back(places[index + 1] & 255);
  }
  return bytes;
}

// The square of the signal. It passes 1/16 and 1/4, where the scale changes, at 1/4 and 1/2.
Bytes SquareTable(bool is_compact) {
  const int last = is_compact ? 64 : 128;
  // Darker entries get a larger scale, which keeps their precision while they still fit 12 bits.
  // In the wide table entry 31 is (31/128)² × 65535 ≈ 3844, and entry 32, on the next scale, is
  // 1/16 × 16383 ≈ 1024.
  const auto scales = is_compact ? std::array{16320, 4080, 1020} : std::array{65535, 16383, 4095};
  std::vector<int> entries;
  for (int index = 0; index <= last; ++index) {
    const int scale = scales[index < last / 4 ? 0 : index < last / 2 ? 1 : 2];
    entries.push_back(static_cast<int>(std::lround(std::pow(1.0 * index / last, 2) * scale)));
  }
  Bytes table = Pack(entries);
  // The two closing bytes name the last entry on the first and on the second scale: 15 and 31 for
  // compact, 31 and 63 for wide. They must match the choice of scale in the loop.
  table.push_back(last / 4 - 1);
  table.push_back(last / 2 - 1);
  return table;
}

// A segment is a start, a step and a count, so {16, 16, 3} samples 16, 32 and 48; grid_unit is the
// position of full light. The grids are finest near zero, where a square root is steepest.
std::vector<int> SampleRoot(const Segments& grid, double grid_unit, double top) {
  std::vector<int> entries;
  for (const auto& [start, step, count] : grid) {
    for (int point = 0; point < count; ++point) {
      // The last wide point is 8192 + 1016 × 1024 = 1048576, one above its grid unit, hence the
      // clamp.
      const double linear = std::min(1.0, (start + point * step) / grid_unit);
      entries.push_back(static_cast<int>(std::lround(std::sqrt(linear) * top)));
    }
  }
  return entries;
}

// The drive at which a panel of gamma 2 gives `share` times the linear value.
Bytes RootTable(bool is_compact, double share) {
  // The panel squares the drive, so the share enters as its root. For 0.5 the wide top is 16368 ×
  // 0.7071 ≈ 11574, which gives half the light.
  if (is_compact) {
    const auto e = SampleRoot(
        {{0, 4, 4}, {16, 16, 3}, {64, 64, 7}, {512, 256, 14}, {4096, 256, 48}, {16384, 256, 192}},
        65535, 1023 * std::sqrt(share));
    // The first 14 samples sit among zero fillers, with e[6] ahead of e[5]. From e[14], at grid
    // position 512, the order is regular.
    std::vector<int> places{e[0], e[1], e[2], e[3],  e[4],  0,     e[6],  e[5], 0,
                            e[7], e[8], e[9], e[10], e[11], e[12], e[13], 0,    0};
    std::copy(e.begin() + 14, e.end(), std::back_inserter(places));
    // 18 leading places and 254 samples make 272; two more zeros complete 137 groups of three
    // bytes, 411 bytes in all.
    places.resize(2 * 137);
    return Pack(places);
  }
  Bytes table;
  for (const int entry : SampleRoot(
           {{0, 1, 4}, {4, 4, 3}, {16, 16, 15}, {256, 64, 28}, {2048, 256, 24}, {8192, 1024, 1017}},
           1048575, 16368 * std::sqrt(share))) {
    // Wide entries are not packed: each takes two bytes, high byte first, so 1091 entries make
    // 2182 bytes.
    table.push_back(entry >> 8);
    table.push_back(entry & 255);
  }
  return table;
}

// A panel of gamma 2 whose primaries are X, Y and Z themselves, so that each channel's light can be
// read off: 100 times the square of its drive.
Bench::BenchFile TransparentPanel(bool is_compact) {
  Bench::BenchFile file = ShippedBench(is_compact ? "compact.ini" : "wide.ini");
  file.monitors[0].panel = {.red = {1, 0},
                            .green = {0, 1},
                            .blue = {0, 0},
                            .white = {1 / 3.0, 1 / 3.0},
                            .gamma = {2, 2, 2},
                            .luminance = {0, 100},
                            .contrast = 1e12};
  return file;
}

class ScalerFormat : public testing::TestWithParam<bool> {
 protected:
  // A fatal failure here keeps the test body from running on a slot that was not initialised.
  void SetUp() override {
    ASSERT_TRUE(p_hub_->Open());
    ASSERT_TRUE(p_hub_->CalibrationInitialize(kSlot));
  }

  bool WritePreGamma() {
    return functioner_.WritePreGammaToScalar(SquareTable(is_compact_), kSlot, is_compact_);
  }
  bool WritePostGamma() {
    return functioner_.WritePostGammaToScalar(RootTable(is_compact_, 1),
                                              RootTable(is_compact_, 0.8),
                                              RootTable(is_compact_, 0.5), kSlot, is_compact_);
  }
  void WriteAll() {
    ASSERT_TRUE(WritePreGamma() && p_hub_->WriteMatrixToScalar(kMatrix, kSlot, is_compact_) &&
                WritePostGamma());
  }
  void ExpectLight(Bench::Signal signal, Bench::Xyz light, Bench::Position position = {}) {
    const Bench::Xyz actual = monitor_.TrueLight(signal, position);
    // The compact format has coarser entries and gets 1 % instead of 0.2 %. The fixed 0.002 leaves
    // room where the expected light is zero.
    const double share = is_compact_ ? 0.01 : 0.002;
    EXPECT_NEAR(actual.X, light.X, light.X * share + 0.002);
    EXPECT_NEAR(actual.Y, light.Y, light.Y * share + 0.002);
    EXPECT_NEAR(actual.Z, light.Z, light.Z * share + 0.002);
  }

  // Members are initialised in this order and depend on it: the format picks the bench, the bench
  // supplies the monitor, the monitor's key goes to the hub, and the functioner shares that hub.
  const bool is_compact_ = GetParam();
  OnBench bench_{TransparentPanel(is_compact_)};
  Bench::Monitor& monitor_ = bench_.GetMonitor();
  std::shared_ptr<RealtekHubAPI> p_hub_ = std::make_shared<RealtekHubAPI>(monitor_.Key());
  ColorCalFunctioner functioner_{p_hub_};
};

// Bool() runs each ScalerFormat test twice, with false for wide and true for compact.
INSTANTIATE_TEST_SUITE_P(Compact, ScalerFormat, testing::Bool());

TEST_P(ScalerFormat, GivesTheLightThatHandArithmeticPredicts) {
  WriteAll();
  // The tables are written but not yet applied, so this is the bare panel: 100 × (51/255)² = 4.
  ExpectLight({51, 102, 204}, {4, 16, 64});
  ASSERT_TRUE(p_hub_->OpCalInitOrApply(RealtekHubAPI::kApply));

  // Squares (0.04, 0.16, 0.64), one from each scale; matrix (0.07, 0.15, 0.72); shares 1, 0.8, 0.5.
  ExpectLight({51, 102, 204}, {7, 12, 36});
  // The matrix gives (0.75, −0.25, 0) and (0.25, 1, 1.5), which are clipped.
  ExpectLight({255, 0, 0}, {75, 0, 0});
  ExpectLight({0, 255, 255}, {25, 80, 50});
  // The darkest greys run through the irregular start of the tables.
  for (int level = 4; level <= 32; level += 4) {
    // The first matrix row sums to 1, so a grey keeps its X, while red alone gets 0.75 of it. The
    // tolerance is purely relative, so that even level 4, with a light of about 0.025, is held to
    // 3 %.
    const double light = 100 * std::pow(level / 255.0, 2);
    EXPECT_NEAR(monitor_.TrueLight({level, level, level}).X, light, 0.03 * light) << level;
    EXPECT_NEAR(monitor_.TrueLight({level, 0, 0}).X, 0.75 * light, 0.03 * light) << level;
  }
}

TEST_P(ScalerFormat, KeepsEachSlotToItselfUntilItIsInitialisedAgain) {
  WriteAll();
  ASSERT_TRUE(p_hub_->OpCalInitOrApply(RealtekHubAPI::kApply) && p_hub_->SetBrightness(50));
  // Initialising slot 3 also makes it the current one, at full brightness, so neither the tables
  // nor the dimming of kSlot show.
  ASSERT_TRUE(p_hub_->CalibrationInitialize(3));
  ExpectLight({255, 0, 0}, {100, 0, 0});
  monitor_.SelectSlot(kSlot);
  // 75 from the matrix at half brightness is 37.5, so the brightness came back with the slot.
  ExpectLight({255, 0, 0}, {37.5, 0, 0});
  ASSERT_TRUE(p_hub_->CalibrationInitialize(kSlot));
  ExpectLight({255, 0, 0}, {100, 0, 0});
}

TEST_P(ScalerFormat, SendsTablesInPacedFramesAndFailsWhenAnyOneIsLost) {
  const std::vector<double> gains(32 * 18, 1.0);
  ASSERT_TRUE(functioner_.UniformityStart(kSlot));
  const struct {
    Command command;
    int frames;
    std::chrono::milliseconds wait;
    std::function<bool()> write;
  } tables[] = {
      {Command::PreGamma, is_compact_ ? 4 : 2, 50ms, [&] { return WritePreGamma(); }},
      {Command::PostGamma, is_compact_ ? 45 : 57, 80ms, [&] { return WritePostGamma(); }},
      {Command::Matrix, 1, 200ms,
       [&] { return p_hub_->WriteMatrixToScalar(kMatrix, kSlot, is_compact_); }},
      {Command::UniformityGains, 29, 50ms,
       [&] { return p_hub_->WriteUniformityGainToScalar(gains, gains, gains, kSlot); }},
  };
  for (const auto& table : tables) {
    const auto start = Platform::GetClock()->Now();
    ASSERT_TRUE(table.write());
    // Each frame costs one full wait, the first and last included: 4 compact pre-gamma frames take
    // exactly 200 ms, 57 wide post-gamma frames 4560 ms.
    EXPECT_EQ(Platform::GetClock()->Now() - start, table.frames * table.wait);
    EXPECT_EQ(std::ssize(monitor_.Received(table.command)), table.frames);
    for (int frame = 0; frame < table.frames; ++frame) {
      // Lets `frame` frames through and loses the next, so that the loss falls on each position in
      // turn. A write that looked at its last frame alone would fail here.
      monitor_.Fail(table.command, {.after = frame, .count = 1});
      EXPECT_FALSE(table.write()) << frame;
    }
  }
}

// What does not depend on the format.
using HubCommands = ScalerFormat;
// The alias gives the same fixture a second suite name, run once with is_compact_ false.
INSTANTIATE_TEST_SUITE_P(Standard, HubCommands, testing::Values(false));

TEST_P(HubCommands, RefuseWithoutTrafficWhatTheScalerCannotHold) {
  // SetUp has already caused traffic, which would spoil the check for silence at the end.
  monitor_.ClearReceived();
  const Bytes good = RootTable(false, 1);
  EXPECT_FALSE(functioner_.WritePreGammaToScalar(SquareTable(true), kSlot, false));
  EXPECT_FALSE(functioner_.WritePostGammaToScalar(good, good, Bytes(5), kSlot, false));
  EXPECT_FALSE(p_hub_->WriteMatrixToScalar({{1, 0, 0}, {0, 1}, {0, 0, 1}}, kSlot, false));
  EXPECT_FALSE(p_hub_->WriteUniformityGainToScalar({1, 1}, {1}, {1, 1}, kSlot));
  // 8 is already out of range. NaN compares false with any bound, so a check of the form "below
  // minimum or above maximum" would let it pass.
  for (const double bad : {std::nan(""), 8.0, -9.0}) {
    EXPECT_FALSE(p_hub_->WriteMatrixToScalar({{1, 0, 0}, {0, bad, 0}, {0, 0, 1}}, kSlot, false));
    EXPECT_FALSE(p_hub_->WriteUniformityGainToScalar({1}, {bad}, {1}, kSlot));
  }
  // 258 cut down to one byte would be 2, a valid slot, so the range must be checked before any
  // narrowing.
  for (const int slot : {0, 4, 256 + kSlot}) EXPECT_FALSE(p_hub_->CalibrationInitialize(slot));
  // Empty lists of equal length count as success with nothing to send.
  EXPECT_TRUE(p_hub_->WriteUniformityGainToScalar({}, {}, {}, kSlot));
  EXPECT_TRUE(monitor_.Received().empty());
}

TEST_P(HubCommands, FailOnlyForStepsThatTheCalibrationNeeds) {
  monitor_.Fail(Command::ReadMatrix);
  EXPECT_TRUE(p_hub_->WriteMatrixToScalar(kMatrix, kSlot, false));
  for (const auto& [command, is_needed] : {std::pair{Command::EnterSlot, true},
                                           {Command::Initialize, true},
                                           {Command::Brightness, false}}) {
    monitor_.Fail(command, {.count = 1});
    // Two bools that must differ: losing a needed step makes initialisation fail, losing the
    // brightness step does not.
    EXPECT_NE(p_hub_->CalibrationInitialize(kSlot), is_needed);
  }
  // The slot's time tells of a finished calibration, which an initialised slot does not hold.
  EXPECT_TRUE(monitor_.Received(Command::SetTime).empty());
}

TEST_P(HubCommands, SendTheMakersBytesAndReportARefusal) {
  monitor_.ClearReceived();
  // && runs the calls from left to right, which fixes the order of the frames compared below. The
  // time request adds the fourth.
  EXPECT_TRUE(functioner_.UniformityStart(3) && functioner_.UniformitySave() &&
              functioner_.UniformityOnOff(3, 1));
  // No month has a day 0, so it marks a slot without a stored time.
  EXPECT_EQ(functioner_.GetCalibrationTime(3).tm_mday, 0);
  std::vector<Bytes> frames;
  std::ranges::transform(monitor_.Received(), std::back_inserter(frames), &Bench::Transfer::bytes);
  EXPECT_EQ(frames, (std::vector<Bytes>{{0x83, 0x90, 0x70, 3, 0xFF},
                                        {0x82, 0x90, 0x73, 0xFF},
                                        {0x84, 0x90, 0x74, 3, 1, 0xFF},
                                        {0x83, 0x91, 0x40, 3, 0xFF}}));
  monitor_.Silence();
  EXPECT_FALSE(functioner_.UniformityStart(3));
  EXPECT_FALSE(functioner_.UniformitySave());
  EXPECT_FALSE(functioner_.UniformityOnOff(3, 1));
  EXPECT_FALSE(functioner_.SetEnergySaving());
}

TEST_P(HubCommands, StoreATimeInEachSlot) {
  std::tm time{};
  ASSERT_NE(strptime("2023-12-31 23:59:58", "%F %T", &time), nullptr);
  ASSERT_TRUE(p_hub_->SetCalibrationTime(1, time));
  const auto stored = [&](int slot) {
    const std::tm read = functioner_.GetCalibrationTime(slot);
    return std::array{read.tm_year, read.tm_mon, read.tm_mday,
                      read.tm_hour, read.tm_min, read.tm_sec};
  };
  // std::tm counts years from 1900 and months from 0, hence 123 and 11. The 58 seconds come back
  // as 0, as the stored time does not keep them.
  EXPECT_EQ(stored(1), (std::array{123, 11, 31, 23, 59, 0}));
  EXPECT_EQ(stored(3), (std::array<int, 6>{}));
  EXPECT_EQ(stored(kSlot), (std::array<int, 6>{})) << "initialising stores no time";
  ASSERT_TRUE(functioner_.SetCalibrationTime(kSlot));
  EXPECT_NE(stored(kSlot)[2], 0) << "the present time";

  // 99 stands for 1999, which must be refused.
  time.tm_year = 99;
  EXPECT_FALSE(p_hub_->SetCalibrationTime(1, time));
  monitor_.Fail(Command::GetTime);
  // A failed read looks the same to the caller as a slot without a time.
  EXPECT_EQ(stored(1), (std::array<int, 6>{}));
}

TEST_P(HubCommands, PutUniformityGainsWhereTheirNodesLie) {
  // 32 × 18 nodes; the first lies at pixel (−32, −4).
  std::vector<double> red;
  std::vector<double> green;
  // Nodes go row by row. Red falls along the columns and green along the rows, so swapped axes
  // would show, and linear ramps make values between nodes predictable.
  for (int row = 0; row < 18; ++row) {
    for (int column = 0; column < 32; ++column) {
      red.push_back(1 - column / 64.0);
      green.push_back(1 - row / 32.0);
    }
  }
  const std::vector<double> blue(red.size(), 1.25);
  ASSERT_TRUE(functioner_.UniformityStart(kSlot) && functioner_.UniformityOnOff(kSlot, 1) &&
              p_hub_->WriteUniformityGainToScalar(red, green, blue, kSlot));
  // The gains are written and switched on, yet the light changes only after UniformitySave().
  ExpectLight({255, 255, 255}, {100, 100, 100});
  ASSERT_TRUE(functioner_.UniformitySave());
  // Pixel (480, 540) is column 8 and row 8.5; pixel (1920, 1080) is column 30.5 and row 16.9375.
  ExpectLight({255, 255, 255}, {87.5, 73.4375, 125}, {0.25, 0.5});
  ExpectLight({255, 255, 255}, {52.34375, 47.0703, 125}, {1, 1});
  ASSERT_TRUE(functioner_.UniformityOnOff(kSlot, 0));
  ExpectLight({255, 255, 255}, {100, 100, 100}, {1, 1});
}

}  // namespace
