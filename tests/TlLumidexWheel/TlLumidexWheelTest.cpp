/*
 * Drives the SDK on the simulated wheel of a WheelRig and checks the codes it returns against the
 * registers, coefficients and open bridges left behind. Each test builds its own rig, whose
 * constructor has already initialised the SDK once, so a test starts from a sensor in use.
 * Failures are provoked through Refuse, FailFrames or Unplug.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tests/TlLumidexWheel/WheelRig.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Rows = std::vector<std::vector<double>>;

// The order is by kind first and by plugging second: "second" is plugged in last, yet comes before
// "makers", which is of kind 1. "foreign" appears only when its own two ids are passed, and then
// as kind 2.
TEST(WheelSdk, ListsTheAcceptedBridgesKindByKind) {
  WheelRig rig;
  rig.Bus().Add({.serial = "makers", .vendor_id = MAKER_USB_VENDOR_ID, .product_id = 0xA018});
  rig.Bus().Add({.serial = "foreign", .vendor_id = 0x1234, .product_id = 0x5678});
  rig.Bus().Add({.serial = "second"});

  // The list starts with one stale entry, so the checks also prove that GetSensorList replaces the
  // contents instead of appending.
  std::vector<TlLumidexWheel::SensorHandle> list(1);
  EXPECT_TRUE(rig.sdk.GetSensorList(list));
  EXPECT_THAT(list, ElementsAre(FieldsAre("KZR214600043", 0x10C4, 0xEA90, 0),
                                FieldsAre("second", 0x10C4, 0xEA90, 0),
                                FieldsAre("makers", MAKER_USB_VENDOR_ID, 0xA018, 1)));
  EXPECT_TRUE(rig.sdk.GetSensorList(list, 0x1234, 0x5678));
  EXPECT_THAT(list, ElementsAre(FieldsAre("foreign", 0x1234, 0x5678, 2)));
  // A product id of 0 matches nothing here, and the list must come back empty, not with the entry
  // of the call before.
  EXPECT_FALSE(rig.sdk.GetSensorList(list, 0x1234, 0));
  EXPECT_THAT(list, IsEmpty());
}

TEST(WheelSdk, InitializeConfiguresTheSensor) {
  WheelRig rig;
  // The rig's constructor has already configured the sensor, so the registers are spoilt first;
  // otherwise the values checked below could be left over from that earlier call.
  rig.Sensor().SetRegister(kConfigurationRegister, 0x40);
  rig.Sensor().SetRegister(kTimeRegister, 200);
  rig.Sensor().SetRegister(kLedRegister, 0x09);
  ASSERT_EQ(rig.Initialize(), 0);
  // Bit 1 is masked out, so both 0x3C and 0x3E pass.
  EXPECT_EQ(rig.Sensor().Register(kConfigurationRegister) & ~0x02, 0x3C);
  EXPECT_EQ(rig.Sensor().Register(kTimeRegister), 25);
  EXPECT_EQ(rig.Sensor().Register(kLedRegister), 0);
}

TEST(WheelSdk, NoFrameLostInInitializeErasesTheCalibrationOrSpoilsAReading) {
  for (int n = 0; n < 140; ++n) {
    SCOPED_TRACE(n);
    WheelRig rig;
    rig.Sensor().PowerOn();
    rig.Sensor().FailFrames(n);
    // Initialize or Measure may fail here. What must not happen is that both report success and
    // the reading is off by 0.1 % or more.
    if (rig.Initialize() == 0 && rig.Measure() == 0) {
      EXPECT_LT(rig.ReadingError(), 0.001);
    }
    // Checked whether or not the calls succeeded, and for exact equality, since the coefficient
    // must not have been rewritten at all.
    EXPECT_EQ(rig.Sensor().FloatCoefficient(kApplicationCell), 1.17163F);
  }
}

TEST(WheelSdk, HoldsOneBridgeAtATimeAndClosesItOnce) {
  WheelRig rig;
  const Bench::WheelBridge& second = rig.Bus().Add({.serial = "second"});
  // Initialising on another bridge closes the first one without a Disconnect.
  ASSERT_EQ(Code(rig.sdk.Initialize({"second", 0x10C4, 0xEA90})), 0);
  EXPECT_FALSE(rig.bridge.IsOpen());
  EXPECT_TRUE(second.IsOpen());

  EXPECT_TRUE(rig.sdk.Disconnect());
  EXPECT_FALSE(second.IsOpen());
  EXPECT_FALSE(rig.sdk.Disconnect());
  EXPECT_EQ(rig.Measure(), 1);
  EXPECT_EQ(Code(rig.sdk.WaitDataReady(0)), 5);

  // The temporary SDK is destroyed at the end of this statement, so the next line shows that its
  // destructor closes the bridge.
  ASSERT_EQ(Code(TlLumidexWheel().Initialize({"second", 0x10C4, 0xEA90})), 0);
  EXPECT_FALSE(second.IsOpen());
  rig.bridge.Unplug();
  EXPECT_EQ(rig.Initialize(), 2);
}

TEST(WheelSdk, ReportsVersionsAndTemperature) {
  WheelRig rig;
  rig.Sensor().SetRegister(0x00, 7);
  rig.Sensor().SetRegister(0x01, 9);
  rig.Sensor().SetRegister(0x06, 31);
  const auto hardware_version = [&rig] {
    // GetHWVersion hands over an array that the caller must delete. Both bytes are read even after
    // a failure, so the array has to exist then too, filled with zeros.
    unsigned char* p_bytes = nullptr;
    const int code = Code(rig.sdk.GetHWVersion(p_bytes));
    const std::unique_ptr<unsigned char[]> bytes(p_bytes);
    return std::array<int, 3>{code, bytes[0], bytes[1]};
  };
  // Register 0x01 comes first and register 0x00 second, hence 9 before 7.
  EXPECT_THAT(hardware_version(), ElementsAre(0, 9, 7));
  rig.Refuse(ReadOf(0x01));
  EXPECT_THAT(hardware_version(), ElementsAre(26, 0, 0));

  unsigned char temperature = 0;
  EXPECT_EQ(Code(rig.sdk.GetTemperature(temperature)), 0);
  EXPECT_EQ(temperature, 31);
  TlLumidexWheel::SDKVersion version;
  TlLumidexWheel::GetSDKVersion(version);
  EXPECT_THAT(version, FieldsAre(1, 2, 2, 0));
}

TEST(WheelSdk, WritesACalibrationRowByRow) {
  WheelRig rig;
  ASSERT_EQ(Code(rig.sdk.SetApplicationMatrix({{1, -2, 3}, {4, 5, 6}, {7, 8, 9.1}})), 0);
  // Only the first three values are stored: 99 is dropped, and the loop below finds coefficient 53
  // still at 0.
  ASSERT_EQ(Code(rig.sdk.SetNIRScale(std::vector{30.75, 31.0, 32.0, 99.0})), 0);
  for (std::uint8_t n = kApplicationCell;
       const float value : {1.F, -2.F, 3.F, 4.F, 5.F, 6.F, 7.F, 8.F, 9.1F}) {
    EXPECT_EQ(rig.Sensor().FloatCoefficient(n++), value);
  }
  for (std::uint8_t n = kNirCoefficient; const float value : {30.75F, 31.F, 32.F, 0.F}) {
    EXPECT_EQ(rig.Sensor().FloatCoefficient(n++), value);
  }
}

TEST(WheelSdk, RefusesABadCalibrationWithoutTouchingTheSensor) {
  WheelRig rig;
  // Takes away the frames of the rig's own Initialize, so that the last check sees only what the
  // refused calls sent.
  rig.Sensor().TakeFrames();
  EXPECT_EQ(Code(rig.sdk.SetNIRScale(std::vector{1.0, 2.0})), 35);
  EXPECT_EQ(Code(rig.sdk.SetNIRScale(TlMatrix(2, 2))), 35);
  EXPECT_EQ(Code(rig.sdk.SetProductMatrix(TlMatrix(3, 2))), 37);
  EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix(TlMatrix(3, 4))), 39);
  EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix(Rows{})), 39);
  EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix({{1, 0, 0}, {0, 1}, {0, 0, 1}})), 39);
  // Cells 0, 4 and 8 are the diagonal. A negative value is refused there, whereas the test above
  // stores -2 in cell 1.
  for (const int cell : {0, 4, 8}) {
    TlMatrix matrix = TlMatrix::Identity(3);
    matrix[cell] = -0.1;
    EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix(matrix)), 40);
  }
  EXPECT_THAT(rig.Sensor().TakeFrames(), IsEmpty());
}

TEST(WheelSdk, AMatrixThatFailsHalfWayIsPutBack) {
  WheelRig rig;
  std::array<float, 9> before{};
  for (int i = 0; i < 9; ++i) before[i] = rig.Sensor().FloatCoefficient(kApplicationCell + i);
  // 7.0 begins with the byte 0x40, which no old cell before the sixth does.
  rig.Refuse(Access{0xD0, 0x40, 5});
  // Five cells take the 7 and the sixth is refused. The refusal stays in force while the old
  // values are written back, which works because it matches only a value frame of 0x40.
  EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix(TlMatrix(3, 3) + 7.0)), 38);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(rig.Sensor().FloatCoefficient(kApplicationCell + i), before[i]);
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_LT(rig.ReadingError(), 0.001);
}

// Neither the matrix written in part nor the one it replaced is measured with, until the matrix
// is written whole and read again.
TEST(WheelSdk, AMatrixWrittenInPartThatCannotBePutBackIsNotUsed) {
  // Unlike the test before, the refusal names no value, so from the sixth on every write to 0xD0
  // fails, those that would restore the old cells included.
  WheelRig rig;
  TlMatrix factory;
  ASSERT_EQ(Code(rig.sdk.GetApplicationMatrix(factory)), 0);
  rig.Refuse(WriteOf(0x50, 5));
  EXPECT_EQ(Code(rig.sdk.SetApplicationMatrix(TlMatrix(3, 3) + 7.0)), 62);
  // Cells 0 to 4 hold the new 7 and cell 5 still its old value: the mixture that must not be
  // measured with.
  EXPECT_EQ(rig.Sensor().FloatCoefficient(kApplicationCell + 4), 7);
  EXPECT_EQ(rig.Sensor().FloatCoefficient(kApplicationCell + 5), -0.0392116F);
  const int measurements = rig.Sensor().MeasurementCount();
  EXPECT_EQ(rig.Measure(), 62);
  // The count is unchanged, so Measure gave up before starting a measurement.
  EXPECT_EQ(rig.Sensor().MeasurementCount(), measurements);

  rig.Refuse(std::nullopt);
  ASSERT_EQ(Code(rig.sdk.SetApplicationMatrix(factory)), 0);
  ASSERT_EQ(rig.Initialize(), 0);
  ASSERT_EQ(rig.Measure(), 0);
  EXPECT_LT(rig.ReadingError(), 0.001);
}

TEST(WheelSdk, ASensorIsResetUnlessACellExceedsTheIdentity) {
  EXPECT_TRUE(TlLumidexWheel().IsSensorReset());
  WheelRig rig;
  EXPECT_FALSE(rig.sdk.IsSensorReset());
  for (int cell = 0; cell < 9; ++cell) {
    // Only an excess above the identity counts, so -0.5 still reads as reset. 1 + 1e-10 rounds to
    // 1 as a float, so on the diagonal the last case passes only if the cell is compared in double
    // precision.
    for (const double excess : {-0.5, 0.0, 1e-12, 1e-10}) {
      TlMatrix matrix = TlMatrix::Identity(3);
      matrix[cell] += excess;
      ASSERT_EQ(Code(rig.sdk.SetApplicationMatrix(matrix)), 0);
      EXPECT_EQ(rig.sdk.IsSensorReset(), excess < 1e-11) << cell << " " << excess;
    }
  }
}

}  // namespace
