/*
 * Checks which error code the wheel SDK returns when an access, a frame or a bridge report fails
 * on a simulated sensor and bridge. A table pairs each SDK call with the accesses to refuse and
 * the code for each; its test makes the call once unhindered, then again with the access refused.
 * The other tests cut a setting off before its value, silence the sensor, or fail the bridge's
 * reports. A fresh rig for each case keeps one failure from touching the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/TlLumidexWheel/WheelRig.h"

namespace {

using Sdk = TlLumidexWheelFactory;
using Operation = std::function<int(WheelRig&)>;

// Calls a member with a value of its own to fill, and any further arguments.
template <typename Out, typename Member, typename... Arguments>
Operation Get(Member member, Arguments... arguments) {
  // Copies the member and its arguments, so that the operation can outlive this call and sit in a
  // table. The filled value is dropped, since only the code is compared.
  return [=](WheelRig& rig) {
    Out out{};
    return Code(std::invoke(member, rig.sdk, out, arguments...));
  };
}

template <typename Member, typename... Arguments>
Operation Do(Member member, Arguments... arguments) {
  return [=](WheelRig& rig) { return Code(std::invoke(member, rig.sdk, arguments...)); };
}

// One SDK call with the accesses that can fail in it. The same access may give another code in
// another call: a refused configuration write is 3 in Initialize, 1 in Measure and 52 in
// SoftwareReset.
struct Steps {
  const char* name;
  Operation operation;
  std::vector<std::pair<Access, int>> codes;
};

std::vector<Steps> SensorSteps() {
  const Access read_configuration = ReadOf(kConfigurationRegister);
  const Access write_configuration = WriteOf(kConfigurationRegister);
  // Shared by both calculations below, which must report the same code for the same refused
  // access.
  const std::vector<std::pair<Access, int>> exposure = {
      {read_configuration, 46}, {LoadOf(48), 46}, {ReadOf(5), 45}, {LoadOf(49), 41}};
  const TlMatrix identity = TlMatrix::Identity(3);
  const auto tristimulus = [](WheelRig& rig) {
    return Code(rig.sdk.CalculateTristimulus(rig.reading, TlMatrix(3, 1)));
  };
  return {
      {"Initialize",
       &WheelRig::Initialize,
       {{write_configuration, 3},
        {WriteOf(4, 1), 3},
        {WriteOf(7), 2},
        {WriteOf(5), 48},
        {WriteOf(4, 2), 49},
        {LoadOf(24), 31},
        {LoadOf(49), 41},
        {LoadOf(48), 46}}},
      {"Measure",
       &WheelRig::Measure,
       {{write_configuration, 1}, {ReadOf(0x08), 19}, {ReadOf(0x0B), 20}, {ReadOf(0x0C), 21}}},
      {"MeasureTrig", Do(&Sdk::MeasureTrig), {{write_configuration, 1}}},
      {"GetRaw",
       Get<Sdk::RawData>(&Sdk::GetRaw, Sdk::DataSource::All),
       {{ReadOf(0x0E), 22}, {ReadOf(0x10), 23}, {ReadOf(0x13), 24}}},
      {"GetCal",
       Get<Sdk::CalData>(&Sdk::GetCal, Sdk::DataSource::All),
       {{ReadOf(0x14), 7},
        {ReadOf(0x19), 8},
        {ReadOf(0x1E), 9},
        {ReadOf(0x23), 10},
        {ReadOf(0x24), 11},
        {ReadOf(0x28), 12},
        {ReadOf(0x2C), 13},
        {ReadOf(0x30), 14},
        {ReadOf(0x34), 15},
        {ReadOf(0x38), 16},
        {ReadOf(0x3C), 17},
        {ReadOf(0x3E), 18}}},
      {"GetTemperature", Get<unsigned char>(&Sdk::GetTemperature), {{ReadOf(6), 25}}},
      {"GetNIRScale",
       Get<TlMatrix>(&Sdk::GetNIRScale),
       {{LoadOf(50), 27}, {LoadOf(51), 28}, {LoadOf(52), 29}}},
      {"GetProductMatrix", Get<TlMatrix>(&Sdk::GetProductMatrix), {{LoadOf(8), 30}}},
      {"GetApplicationMatrix", Get<TlMatrix>(&Sdk::GetApplicationMatrix), {{LoadOf(16), 31}}},
      // The second write stages 3.0 for each scale and 2.0 on the diagonal, which begin with the
      // byte 0x40, over zeros and the identity, which can then be put back. A refused store leaves
      // the sensor waiting for the number of the coefficient, which only that number may follow.
      {"SetNIRScale",
       [n = 0](WheelRig& rig) mutable {
         // The counter lives on in the table through all the codes, with two calls to each. So the
         // even call, before the refusal, writes 0.0 and the odd one, which meets it, writes 3.0.
         // A third call for one code would swap the two.
         return Code(rig.sdk.SetNIRScale(TlMatrix(3, 1) + (n++ % 2 == 0 ? 0.0 : 3.0)));
       },
       {{{0xD0, 0x40, 0}, 32}, {{0xD0, 0x40, 1}, 33}, {{0xD0, 0x40, 2}, 34}, {StoreOf(51), 62}}},
      {"SetProductMatrix",
       [n = 0, identity](WheelRig& rig) mutable {
         return Code(rig.sdk.SetProductMatrix(identity * (n++ % 2 == 0 ? 1.0 : 2.0)));
       },
       {{{0xD0, 0x40, 2}, 36}, {StoreOf(8), 62}}},
      {"GetGain", Get<Sdk::Gain>(&Sdk::GetGain), {{read_configuration, 46}}},
      {"SetGain",
       Do(&Sdk::SetGain, Sdk::Gain::X1),
       {{read_configuration, 49}, {write_configuration, 49}}},
      {"SetIntegrationTime", Do(&Sdk::SetIntegrationTime, 30), {{WriteOf(5), 48}}},
      {"GetConversionMode",
       Get<Sdk::CoversionMode>(&Sdk::GetConversionMode),
       {{read_configuration, 51}}},
      {"SetConversionMode",
       Do(&Sdk::SetConversionMode, Sdk::CoversionMode::Mode1),
       {{write_configuration, 51}}},
      {"SoftwareReset",
       Do(&Sdk::SoftwareReset),
       {{write_configuration, 52}, {ReadOf(0), 56}, {WriteOf(5), 48}}},
      {"FactoryReset",
       Do(&Sdk::FactoryReset, Sdk::kFactoryResetGuard, 0, 0, 0),
       {{write_configuration, 54}, {ReadOf(2), 56}, {WriteOf(5), 48}}},
      {"CalculateCalibrationMatrix",
       [identity](WheelRig& rig) {
         TlMatrix matrix;
         return Code(rig.sdk.CalculateCalibrationMatrix(matrix, identity, identity));
       },
       exposure},
      {"CalculateTristimulus", tristimulus, exposure},
      {"CalculateTristimulus", tristimulus, {{LoadOf(20), 31}}},
  };
}

TEST(WheelFailures, EachFailingSensorStepGivesItsOwnCode) {
  for (const auto& [name, operation, codes] : SensorSteps()) {
    for (const auto& [access, code] : codes) {
      WheelRig rig;
      // A success first shows that the call works on this rig, so that the code below comes from
      // the refusal. A failure here ends the whole test, not just this step.
      ASSERT_EQ(operation(rig), 0) << name;
      rig.Refuse(access);
      EXPECT_EQ(operation(rig), code) << name << ", pointer " << +access.pointer;
    }
  }
}

// A value that never arrives leaves the sensor waiting for it, and the pointer of the following
// write would be taken for it, as a factory reset. So the next call gives the sensor a read
// pointer: the old value where it starts nothing, or else the new one, which starts no more than
// the measurement that its write asked for. The setting says that its outcome is unknown.
TEST(WheelFailures, ASettingWhoseValueIsLostFailsAndErasesNothing) {
  constexpr int kForEver = 1'000'000;
  // Keeps bits 4 to 6 of the configuration, so the last column of the cases holds just these bits.
  constexpr uint8_t kGainAndInt = 0x70;
  // Each case gives the call, the frames that pass before the value is lost, and the masked
  // configuration accepted besides the old one. The mode and the gain need two reads and a
  // pointer, 2 + 1 = 3; the time needs its pointer alone, 1.
  const std::tuple<Operation, int, uint8_t> cases[] = {
      // A field write reads the configuration twice before its pointer.
      {Do(&Sdk::SetConversionMode, Sdk::CoversionMode::Mode1), 3, 0x30},
      {Do(&Sdk::SetGain, Sdk::Gain::X1), 3, 0x00},
      {Do(&Sdk::SetIntegrationTime, 30), 1, 0x30}};
  for (const auto& [operation, frames_before_value, asked] : cases) {
    SCOPED_TRACE(frames_before_value);
    WheelRig rig;
    const uint8_t configuration = rig.Sensor().Register(kConfigurationRegister) & kGainAndInt;
    rig.Sensor().FailFrames(frames_before_value, kForEver);
    EXPECT_EQ(operation(rig), 62);
    rig.Sensor().FailFrames(0, 0);
    // Counted after the failed call, so that the limit below covers the recovery alone.
    const int measurements = rig.Sensor().MeasurementCount();
    // 25 differs from the 30 that the third case asked for, so a late value of the failed call
    // would show in the register.
    EXPECT_EQ(Code(rig.sdk.SetIntegrationTime(25)), 0);
    EXPECT_EQ(rig.Sensor().Register(kTimeRegister), 25);
    const uint8_t now = rig.Sensor().Register(kConfigurationRegister) & kGainAndInt;
    EXPECT_TRUE(now == configuration || now == asked) << int{now};
    EXPECT_LE(rig.Sensor().MeasurementCount(), measurements + 1);
    EXPECT_EQ(rig.Sensor().FloatCoefficient(kApplicationCell), 1.17163F);
  }
}

TEST(WheelFailures, ASensorThatNeverAnswersCountsAsNotOpened) {
  WheelRig rig;
  rig.Sensor().SetSilent(true);
  // A silent sensor is told apart from one that refuses the first write of Initialize, which gives
  // 3 in the table.
  EXPECT_EQ(rig.Initialize(), 2);
}

TEST(WheelFailures, EachFailingBridgeStepGivesItsOwnCode) {
  // Reads give 57, writes 58 and the reset 59, whichever item is asked for.
  const std::pair<Operation, int> steps[] = {{Get<Sdk::DeviceVersion>(&Sdk::GetDeviceVersion), 57},
                                             {Get<std::string>(&Sdk::GetBridgeManufacturer), 57},
                                             {Get<std::string>(&Sdk::GetBridgeProductName), 57},
                                             {Get<std::string>(&Sdk::GetBridgeSerialNumber), 57},
                                             {Get<unsigned char>(&Sdk::GetBridgeLockStatus), 57},
                                             {Do(&Sdk::SetBridgeUSBConfig, 1, 2, 3, 4), 58},
                                             {Do(&Sdk::SetBridgeManufacturer, "text"), 58},
                                             {Do(&Sdk::SetBridgeProductName, "text"), 58},
                                             {Do(&Sdk::SetBridgeSerialNumber, "text"), 58},
                                             {Do(&Sdk::ResetBridge), 59}};
  for (const auto& step : steps) {
    WheelRig rig;
    // The faults begin with the first report after the rig was set up and last for 100, so a
    // repeated report would fail too.
    rig.bridge.FailReports(Bench::WheelBridge::kAnyReport, 0, 100);
    EXPECT_EQ(step.first(rig), step.second) << "step " << &step - steps;
  }
}

}  // namespace
