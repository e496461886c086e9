/*
 * Drives the wheel sensor's SDK through a simulated bridge and sensor and checks codes, values,
 * bus frames and elapsed time. Most tests build their own WheelRig, so no registers, stored
 * coefficients or faults pass from one test to the next. The usual course is to prepare the sensor
 * or refuse one access, make the SDK call, and then compare the result with what the sensor itself
 * holds. TakeFrames empties the record of bus traffic, so it is called once before a step and
 * again after it to show that a refused argument sent nothing. The later tests cut calls off
 * midway or slow each transfer, to check what the SDK still knows afterwards and when it gives up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <tuple>

#include "tests/TlLumidexWheel/WheelRig.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Sdk = TlLumidexWheelFactory;
using Channels = std::array<int, 6>;

Channels ReadRaw(Sdk& sdk, int source, int expected_code = 0) {
  // Starts from 9 in each channel, so a 0 in the result was written by GetRaw and is not left over
  // from initialisation.
  Sdk::RawData data{9, 9, 9, 9, 9, 9};
  EXPECT_EQ(Code(sdk.GetRaw(data, static_cast<Sdk::DataSource>(source))), expected_code);
  return {data.X, data.Y, data.Z, data.NIR, data.DK, data.CL};
}

TEST(WheelFactory, ReadsTheRawChannelsOfEachSource) {
  WheelRig rig;
  // Channel n holds the bytes 1, n: 257 to 262.
  for (std::uint8_t n = 1; n <= 6; ++n) {
    // The high byte comes first: channel 2 has 1 at 0x0A and 2 at 0x0B, which makes 1 * 256 + 2 =
    // 258.
    rig.Sensor().SetRegister(0x06 + 2 * n, 1);
    rig.Sensor().SetRegister(0x07 + 2 * n, n);
  }
  const Channels all = {257, 258, 259, 260, 261, 262};
  EXPECT_EQ(ReadRaw(rig.sdk, 0), all);
  EXPECT_THAT(ReadRaw(rig.sdk, 1), ElementsAre(257, 258, 259, 0, 0, 0));
  EXPECT_THAT(ReadRaw(rig.sdk, 2), ElementsAre(0, 0, 0, 260, 261, 262));
  // Sources 3 to 8 pick one channel each, in the order of Channels; source 5, for instance, gives
  // {0, 0, 259, 0, 0, 0}.
  for (int channel = 0; channel < 6; ++channel) {
    Channels single{};
    single[channel] = all[channel];
    EXPECT_EQ(ReadRaw(rig.sdk, 3 + channel), single);
  }

  // 0x0A is the high byte of the second channel. Refusing it costs source 0 the whole result,
  // while source 1 keeps the 257 that it had read before the failure and gives 0 for the rest.
  rig.Refuse(ReadOf(0x0A));
  EXPECT_EQ(ReadRaw(rig.sdk, 0, 20), Channels{});
  EXPECT_THAT(ReadRaw(rig.sdk, 1, 20), ElementsAre(257, 0, 0, 0, 0, 0));
  rig.Sensor().TakeFrames();
  // Source 9 answers from the last good values, which the two failed reads above have not
  // disturbed. Source 12 selects nothing and still succeeds. Neither may touch the bus, although
  // the refusal is still in force.
  EXPECT_EQ(ReadRaw(rig.sdk, 9), all);
  EXPECT_EQ(ReadRaw(rig.sdk, 12), Channels{});
  EXPECT_THAT(rig.Sensor().TakeFrames(), IsEmpty());
}

TEST(WheelFactory, ReadsWhatTheSensorComputes) {
  WheelRig rig;
  Sdk::CalData data;
  ASSERT_EQ(Code(rig.sdk.GetCal(data, Sdk::DataSource::All)), 0);
  EXPECT_EQ(data.CalY, 0.0F);  // It was initialised in the dark.

  ASSERT_EQ(Code(rig.sdk.MeasureTrig()), 0);
  ASSERT_EQ(Code(rig.sdk.WaitDataReady(0)), 0);
  EXPECT_THAT(ReadRaw(rig.sdk, 1), ElementsAre(8429, 9044, 4088, 0, 0, 0));
  // Allows 0.2 percent either way, so 100 passes from 99.8 to 100.2.
  const auto near = [](float value) { return testing::FloatNear(value, value / 500); };
  // The chromaticities follow from the first three values: 95.047 / (95.047 + 100 + 108.883) =
  // 0.3127, and 4 * 95.047 / (95.047 + 15 * 100 + 3 * 108.883) = 0.1978.
  const auto is_d65 =
      FieldsAre(near(95.047), near(100), near(108.883), near(0.3127), near(0.3290), near(0.1978),
                near(0.4683), near(0.1978), near(0.3122), testing::FloatNear(0.0032, 0.0002),
                testing::AllOf(testing::Gt(6490), testing::Lt(6515)), 100);
  ASSERT_EQ(Code(rig.sdk.GetCal(data, Sdk::DataSource::All)), 0);
  EXPECT_THAT(data, is_d65);

  // Clearing the data shows who fills it: both failing calls must leave CalX at 0, and the cached
  // source must then bring back the whole earlier result while the register is still refused.
  data = {};
  rig.Refuse(ReadOf(0x38));
  EXPECT_EQ(Code(rig.sdk.GetCal(data, Sdk::DataSource::All)), 16);
  EXPECT_EQ(Code(rig.sdk.GetCal(data, Sdk::DataSource::RawZ)), 1);
  EXPECT_EQ(data.CalX, 0.0F);
  EXPECT_EQ(Code(rig.sdk.GetCal(data, Sdk::DataSource::Cached)), 0);
  EXPECT_THAT(data, is_d65);
}

TEST(WheelFactory, SetsGainAndConversionModeAndRefusesUnknownOnes) {
  WheelRig rig;
  for (int code = 0; code < 4; ++code) {
    ASSERT_EQ(Code(rig.sdk.SetGain(static_cast<Sdk::Gain>(code))), 0);
    // Gain and mode share one register, so each write has to keep the other's field. Running the
    // codes in opposite directions makes a mix-up visible: gain 1 with mode 2 must give 0x10 |
    // 0x08 = 0x18.
    ASSERT_EQ(Code(rig.sdk.SetConversionMode(static_cast<Sdk::CoversionMode>(3 - code))), 0);
    EXPECT_EQ(rig.Sensor().Register(kConfigurationRegister) & 0x3C, code << 4 | (3 - code) << 2);

    Sdk::Gain gain{};
    Sdk::CoversionMode mode{};
    ASSERT_EQ(Code(rig.sdk.GetGain(gain)), 0);
    ASSERT_EQ(Code(rig.sdk.GetConversionMode(mode)), 0);
    EXPECT_EQ(static_cast<int>(gain), code);
    EXPECT_EQ(static_cast<int>(mode), 3 - code);
  }
  rig.Sensor().TakeFrames();
  // Values just outside 0 to 3, on either side, are turned down before any frame is sent, each
  // setter with its own code.
  EXPECT_EQ(Code(rig.sdk.SetGain(static_cast<Sdk::Gain>(4))), 49);
  EXPECT_EQ(Code(rig.sdk.SetNormGain(static_cast<Sdk::Gain>(-1))), 44);
  EXPECT_EQ(Code(rig.sdk.SetConversionMode(static_cast<Sdk::CoversionMode>(4))), 51);
  EXPECT_THAT(rig.Sensor().TakeFrames(), IsEmpty());
}

TEST(WheelFactory, ReadsAndWritesTheStoredMatrices) {
  WheelRig rig;
  // The cells differ from one another, so swapped rows and columns would show: coefficient 1 must
  // be the -2 of row 0, column 1. All of them are exact as floats, which allows comparison without
  // a tolerance.
  const TlMatrix written({{0, -2, 3}, {4, 5, 6}, {7, 8, 0.5}});
  ASSERT_EQ(Code(rig.sdk.SetProductMatrix(written)), 0);
  EXPECT_EQ(rig.Sensor().FloatCoefficient(1), -2);

  TlMatrix read;
  ASSERT_EQ(Code(rig.sdk.GetProductMatrix(read)), 0);
  EXPECT_EQ(read.ToVec(), written.ToVec());
  ASSERT_EQ(Code(rig.sdk.GetApplicationMatrix(read)), 0);
  EXPECT_EQ(read(0, 1), -0.0547616F);
  // The same object held a 3 by 3 matrix until now; the scales must replace it with a single
  // column of three.
  ASSERT_EQ(Code(rig.sdk.GetNIRScale(read)), 0);
  EXPECT_EQ(read.ToVec(), TlMatrix({{30.75, 31, 30}}).Transpose().ToVec());
}

TEST(WheelFactory, OnlyAFactoryResetWithTheGuardErasesTheCalibration) {
  WheelRig rig;
  rig.Sensor().TakeFrames();
  constexpr std::uint32_t kGuard = Sdk::kFactoryResetGuard;
  // Only the first argument is wrong here, and that is enough to refuse. The accepted call further
  // down has the first one right and 1, 2, 3 for the others.
  EXPECT_EQ(Code(rig.sdk.FactoryReset(kGuard + 1, kGuard, kGuard, kGuard)), 55);
  EXPECT_THAT(rig.Sensor().TakeFrames(), IsEmpty());

  // A mark put straight into the sensor: its disappearance proves that the registers were reset,
  // and the accurate reading after it that the stored calibration survived.
  rig.Sensor().SetRegister(0x06, 99);
  ASSERT_EQ(Code(rig.sdk.SoftwareReset()), 0);
  EXPECT_NE(rig.Sensor().Register(0x06), 99);
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_LT(rig.ReadingError(), 0.001);

  ASSERT_EQ(Code(rig.sdk.FactoryReset(kGuard, 1, 2, 3)), 0);
  EXPECT_TRUE(rig.sdk.IsSensorReset());
  ASSERT_EQ(rig.Measure(), 0);
  // With the calibration erased, Y is a hundredth of its 9044 raw counts instead of the 100 that
  // the calibrated sensor gives for this light.
  EXPECT_NEAR(rig.reading.Y, 90.44, 0.01);
}

TEST(WheelFactory, AResetWaitsFifteenSecondsAndThenMeasuresNoMore) {
  WheelRig rig;
  // While register 0 cannot be read the reset cannot complete, so the call ends by its own time
  // limit, between 15 and 16 s on the platform's clock.
  rig.Refuse(ReadOf(0x00));
  const auto start = Platform::GetClock()->Now();
  EXPECT_EQ(Code(rig.sdk.SoftwareReset()), 56);
  EXPECT_GT(Platform::GetClock()->Now() - start, 15s);
  EXPECT_LT(Platform::GetClock()->Now() - start, 16s);
  EXPECT_NE(rig.Measure(), 0);
}

TEST(WheelFactory, ProgramsTheBridge) {
  WheelRig rig;
  ASSERT_EQ(Code(rig.sdk.SetBridgeUSBConfig(0x1234, 0x5678, 3, 4)), 0);
  EXPECT_TRUE(rig.bridge.HasIds(0x1234, 0x5678));
  std::uint16_t vid = 0;
  std::uint16_t pid = 0;
  Sdk::DeviceVersion release;
  ASSERT_EQ(Code(rig.sdk.GetBridgeUSBConfig(vid, pid, release.major, release.minor)), 0);
  EXPECT_THAT(std::tuple(vid, pid, release.major, release.minor), FieldsAre(0x1234, 0x5678, 3, 4));
  release = {};
  ASSERT_EQ(Code(rig.sdk.GetDeviceVersion(release)), 0);
  EXPECT_THAT(release, FieldsAre(3, 4));

  const std::tuple<decltype(&Sdk::SetBridgeProductName), decltype(&Sdk::GetBridgeProductName),
                   std::string>
      texts[] = {{&Sdk::SetBridgeManufacturer, &Sdk::GetBridgeManufacturer, "Pellucor bench"},
                 {&Sdk::SetBridgeProductName, &Sdk::GetBridgeProductName, "Simulated wheel sensor"},
                 {&Sdk::SetBridgeSerialNumber, &Sdk::GetBridgeSerialNumber, "KZR214600043"}};
  // 29 characters are the most that each text takes. Reading the text between the two writes shows
  // that the refused one of 30 left the former text in place.
  for (const auto& [set, get, before] : texts) {
    std::string text;
    EXPECT_EQ(Code((rig.sdk.*set)(std::string(30, 'x'))), 58);
    ASSERT_EQ(Code((rig.sdk.*get)(text)), 0);
    EXPECT_EQ(text, before);
    EXPECT_EQ(Code((rig.sdk.*set)(std::string(29, 'x'))), 0);
    ASSERT_EQ(Code((rig.sdk.*get)(text)), 0);
    EXPECT_EQ(text, std::string(29, 'x'));
  }

  unsigned char lock = 0;
  EXPECT_EQ(Code(rig.sdk.GetBridgeLockStatus(lock)), 0);
  EXPECT_EQ(lock, 0xFF);
  // Comes last because it closes the bridge, and the calls above need it open.
  EXPECT_EQ(Code(rig.sdk.ResetBridge()), 0);
  EXPECT_FALSE(rig.bridge.IsOpen());
}

TEST(WheelFactory, CalibratesASensorFromFourKnownLights) {
  WheelRig rig;
  // Each inner list is one light, and the transposition makes it a column. The fourth is three
  // quarters of the sum of the others, as in 0.75 * (165 + 143 + 72) = 285, so an exact linear fit
  // exists for all four.
  const TlMatrix reference =
      TlMatrix({{165, 85, 8}, {143, 286, 48}, {72, 29, 380}, {285, 300, 327}}).Transpose();
  TlMatrix raw(3, 4);
  for (int column = 0; column < 4; ++column) {
    rig.light = {reference(0, column), reference(1, column), reference(2, column)};
    ASSERT_EQ(rig.Measure(), 0);
    const Channels counts = ReadRaw(rig.sdk, 1);
    for (int row = 0; row < 3; ++row) raw(row, column) = counts[row];
  }

  TlMatrix matrix;
  ASSERT_EQ(Code(rig.sdk.CalculateCalibrationMatrix(matrix, raw, reference)), 0);
  for (int cell = 0; cell < 9; ++cell) {
    EXPECT_NEAR(matrix[cell], Bench::TypicalFactoryCalibration().matrix[cell], 2e-4);
  }
  rig.reading = {};
  // The rig still shows the fourth light, so the counts in the last column must give back that
  // light.
  ASSERT_EQ(Code(rig.sdk.CalculateTristimulus(rig.reading, raw.GetColumn(3, 3))), 0);
  EXPECT_LT(rig.ReadingError(), 0.001);
}

TEST(WheelFactory, CalculatesWithoutASensorAndChecksItsArguments) {
  Sdk sdk;
  const TlMatrix identity = TlMatrix::Identity(3);
  const TlMatrix counts = TlMatrix({{100, -20, 50}}).Transpose();
  Sdk::Tristimulus xyz;
  // The counts are scaled by 25 / 50: 100 becomes 50, and -20 becomes -10 without being cut off at
  // 0. A 0 in place of the 50 is refused below with 45.
  ASSERT_EQ(Code(sdk.CalculateTristimulus(xyz, counts, identity, 25, 1, 50, 1)), 0);
  EXPECT_THAT(xyz, FieldsAre(50, -10, 25));
  EXPECT_EQ(Code(sdk.CalculateTristimulus(xyz, counts.Transpose(), identity, 1, 1, 1, 1)), 61);
  EXPECT_EQ(Code(sdk.CalculateTristimulus(xyz, counts, TlMatrix(3, 2), 1, 1, 1, 1)), 61);
  EXPECT_EQ(Code(sdk.CalculateTristimulus(xyz, counts, identity, 1, 1, 0, 1)), 45);

  TlMatrix matrix;
  EXPECT_EQ(
      Code(sdk.CalculateCalibrationMatrix(matrix, TlMatrix(3, 4), TlMatrix(3, 5), 1, 1, 1, 1)), 60);
  EXPECT_EQ(Code(sdk.CalculateCalibrationMatrix(matrix, TlMatrix(2, 3), identity, 1, 1, 1, 1)), 61);
  EXPECT_EQ(Code(sdk.CalculateCalibrationMatrix(matrix, identity, identity, 0, 1, 1, 1)), 41);
}

}  // namespace

namespace {

// The frames that a call sends before its first frame `byte`, on a sensor that takes them all.
int FramesBefore(const std::function<int(Sdk&)>& call, std::uint8_t byte) {
  // A rig of its own, with the frames of its initialisation thrown away, makes the count start at
  // the call. If the byte never occurs, the result is the number of all frames.
  WheelRig rig;
  rig.Sensor().TakeFrames();
  EXPECT_EQ(call(rig.sdk), 0);
  const std::vector<std::uint8_t> frames = rig.Sensor().TakeFrames();
  return static_cast<int>(std::ranges::find(frames, byte) - frames.begin());
}

// A reset, or a write of the calibration, whose value may have reached the sensor leaves the SDK
// not knowing the calibration that the sensor holds: nothing is measured with the one read before
// until Initialize reads it again.
TEST(WheelFactory, AResetOrCalibrationOfUnknownOutcomeLeavesNoCalibrationToMeasureWith) {
  constexpr int kForEver = 1'000'000;
  constexpr std::uint8_t kStorePointer = 0xD5;
  // A reset whose value never arrives leaves the one-shot configuration holding its gain and INT
  // without a mode, which nothing but a new write of the configuration gives back: until then no
  // other setting is written either.
  const int kNoMode = Code(TlLumidexWheelErrMsg::SensorStateUnknown);
  // Each entry holds the call, the pointer byte whose value is to be lost, and the code expected
  // from the SetIntegrationTime that follows.
  const std::tuple<std::function<int(Sdk&)>, std::uint8_t, int> calls[] = {
      {[](Sdk& sdk) { return Code(sdk.SoftwareReset()); }, 0x84, kNoMode},
      {[](Sdk& sdk) { return Code(sdk.FactoryReset(Sdk::kFactoryResetGuard, 0, 0, 0)); }, 0x84,
       kNoMode},
      {[](Sdk& sdk) { return Code(sdk.SetNormGain(Sdk::Gain::X16)); }, kStorePointer, 0},
      {[](Sdk& sdk) { return Code(sdk.SetNormIntegrationTime(40)); }, kStorePointer, 0},
      {[](Sdk& sdk) { return Code(sdk.SetApplicationMatrix(TlMatrix::Identity(3) * 2.0)); },
       kStorePointer, 0}};
  for (const auto& [call, pointer, setting] : calls) {
    const int frames = FramesBefore(call, pointer);
    SCOPED_TRACE(frames);
    WheelRig rig;
    ASSERT_EQ(rig.Measure(), 0);
    // The pointer arrives, and its value never does.
    rig.Sensor().FailFrames(frames + 1, kForEver);
    EXPECT_EQ(call(rig.sdk), Code(TlLumidexWheelErrMsg::SensorStateUnknown));
    // The bus works again from here on, so the refusals below come from what the SDK remembers and
    // not from a new fault.
    rig.Sensor().FailFrames(0, 0);
    // A setting that is then written as asked does not tell what the calibration holds.
    ASSERT_EQ(Code(rig.sdk.SetIntegrationTime(25)), setting);
    const int measurements = rig.Sensor().MeasurementCount();
    EXPECT_EQ(rig.Measure(), Code(TlLumidexWheelErrMsg::SensorStateUnknown));
    // The refusal must come before the trigger; an unchanged count shows that no measurement was
    // started and then discarded.
    EXPECT_EQ(rig.Sensor().MeasurementCount(), measurements);
    ASSERT_EQ(rig.Initialize(), 0);
    EXPECT_EQ(rig.Measure(), 0);
  }
}

// Measure names the step of the initialisation that failed, not a calibration read that never
// happened.
TEST(WheelFactory, MeasureAfterAFailedInitializeGivesTheCodeOfTheStepThatFailed) {
  const std::pair<Access, int> steps[] = {{WriteOf(kConfigurationRegister), 3},
                                          {WriteOf(kLedRegister), 2},
                                          {WriteOf(5), 48},
                                          {LoadOf(kApplicationCell + 2), 31},
                                          {LoadOf(kNormTimeCoefficient), 41}};
  for (const auto& [access, code] : steps) {
    WheelRig rig;
    rig.Refuse(access);
    ASSERT_EQ(rig.Initialize(), code);
    // Lifts the fault before measuring, so the code can only be the one kept from Initialize.
    rig.Refuse(std::nullopt);
    // The plus turns the byte into an int, which is printed as a number rather than as a
    // character.
    EXPECT_EQ(rig.Measure(), code) << "pointer " << +access.pointer;
  }
}

// However slow the transfers, a call of the SDK that makes many calls of the bridge library, each
// of which may take up to 20 s, ends within a minute of bus time.
TEST(WheelFactory, NoCallLastsLongerThanAMinute) {
  const TlMatrix identity = TlMatrix::Identity(3);
  const std::pair<const char*, std::function<int(WheelRig&)>> calls[] = {
      {"Initialize", [](WheelRig& rig) { return rig.Initialize(); }},
      {"Measure", [](WheelRig& rig) { return rig.Measure(); }},
      {"SoftwareReset", [](WheelRig& rig) { return Code(rig.sdk.SoftwareReset()); }},
      {"FactoryReset",
       [](WheelRig& rig) { return Code(rig.sdk.FactoryReset(Sdk::kFactoryResetGuard, 0, 0, 0)); }},
      {"SetApplicationMatrix",
       [identity](WheelRig& rig) { return Code(rig.sdk.SetApplicationMatrix(identity * 2.0)); }},
      {"CalculateTristimulus", [](WheelRig& rig) {
         return Code(rig.sdk.CalculateTristimulus(rig.reading, TlMatrix(3, 1)));
       }}};
  for (const auto& [name, call] : calls) {
    // At 2900 ms a minute has room for 20 transfers, and at 900 ms for 66, so a call with more to
    // do must stop early.
    for (const int late_ms : {900, 2900}) {
      SCOPED_TRACE(testing::Message() << name << ", each transfer " << late_ms << " ms late");
      WheelRig rig;
      // Set after the rig has initialised the sensor at full speed, so only the call under test is
      // slowed.
      rig.bridge.FailTransfers(Bench::TransferFault::kCompletesLate, 0, 1'000'000, late_ms);
      const auto start = Platform::GetClock()->Now();
      // The code is ignored, since a slowed call may fail; only its duration counts.
      call(rig);
      EXPECT_LE(Platform::GetClock()->Now() - start, 60s);
    }
  }
}

}  // namespace
