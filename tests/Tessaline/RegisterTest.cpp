/*
 * Drives TessalineI2C against a simulated sensor and checks the values handed to the caller as
 * well as the bytes that crossed the bus. Tests put values straight into the sensor's registers,
 * call the library, then compare results, registers and recorded frames. In a frame list, an
 * address with its top bit set is a write and its value follows, while one without it is a read
 * pointer. Taking the frames empties the record, so an expectation lists only what was sent since
 * the last one.
 */
#include "tests/Tessaline/OpenWheel.h"

namespace {

using namespace TessalineI2CEnum;
using I = TessalineI2C;
using Four = Bench::WheelSensor::CoefficientBytes;

// The OpenWheel base opens the device before a test body runs and heals injected faults
// afterwards, so a test may leave a fault armed.
struct Registers : testing::Test, OpenWheel {};

TEST_F(Registers, EveryValueComesFromItsAddressesInOrder) {
  // Every register gets a different value, 0xA0 up to 0xDF, so a wrong address or swapped bytes
  // cannot pass unnoticed.
  for (uint8_t address = 0; address < 0x40; ++address) sensor.SetRegister(address, 0xA0 + address);
  const auto from = [](uint8_t at) {
    return Four{uint8_t(0xA0 + at), uint8_t(0xA1 + at), uint8_t(0xA2 + at), uint8_t(0xA3 + at)};
  };
  Four b{};
  // The first entry fixes the pair's type for the whole list, so each method here must take two
  // byte references. ReadRawX at 0x08, for example, has to give 0xA8 and then 0xA9.
  for (const auto& [read, at] : {std::pair(&I::ReadHWVersion, 0x00),
                                 {&I::ReadRawX, 0x08},
                                 {&I::ReadRawY, 0x0A},
                                 {&I::ReadRawZ, 0x0C},
                                 {&I::ReadRawNIR, 0x0E},
                                 {&I::ReadRawDK, 0x10},
                                 {&I::ReadRawCL, 0x12},
                                 {&I::ReadLUX, 0x3C},
                                 {&I::ReadCCT, 0x3E}}) {
    EXPECT_TRUE((i2c.*read)(b[0], b[1]));
    EXPECT_EQ((Bytes{b[0], b[1]}), (Bytes{from(at)[0], from(at)[1]}));
  }
  for (const auto& [read, at] : {std::pair(&I::ReadCalX, 0x14),
                                 {&I::ReadCalY, 0x18},
                                 {&I::ReadCalZ, 0x1C},
                                 {&I::ReadCalSmallX, 0x20},
                                 {&I::ReadCalSmallY, 0x24},
                                 {&I::ReadCalUPrime, 0x28},
                                 {&I::ReadCalVPrime, 0x2C},
                                 {&I::ReadCalSmallU, 0x30},
                                 {&I::ReadCalSmallV, 0x34},
                                 {&I::ReadDUV, 0x38}}) {
    EXPECT_TRUE((i2c.*read)(b[0], b[1], b[2], b[3]));
    EXPECT_EQ(b, from(at));
  }
  // Four neighbouring one-byte registers, 0x04 to 0x07, fill b in address order, so the result can
  // be compared like one wide read.
  EXPECT_TRUE(i2c.ReadFromAddress(0x04, b[0]) && i2c.ReadIntegrationTime(b[1]) &&
              i2c.ReadTemperature(b[2]) && i2c.ReadLEDConfig(b[3]));
  EXPECT_EQ(b, from(0x04));
}

TEST_F(Registers, AWriteToAnAddressWithItsTopBitSetStoresInTheRegisterBelow) {
  EXPECT_TRUE(i2c.WriteToAddress(0x85, 0x20));
  EXPECT_EQ(sensor.Register(0x05), 0x20);
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0x85, 0x20}));
  // A value that cannot serve as a read pointer makes the write read the old value first.
  EXPECT_TRUE(i2c.WriteToAddress(0x85, 0xA0));
  EXPECT_EQ(sensor.Register(0x05), 0xA0);
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0x05, 0x85, 0xA0}));
}

TEST_F(Registers, AReadOfAWritePointerSendsNothing) {
  uint8_t byte = 0;
  // The top bit marks a write, so the call is refused before any report leaves. The empty list
  // relies on the OpenWheel constructor having taken the reports of the opening.
  EXPECT_FALSE(i2c.ReadFromAddress(0x80, byte));
  EXPECT_EQ(bridge.TakeReports(), Reports());
}

TEST_F(Registers, AWideReadGoesOnAfterAFailedByte) {
  for (uint8_t i = 0; i < 4; ++i) sensor.SetRegister(0x14 + i, 1 + i);
  // Every attempt of the second byte's pointer is refused.
  sensor.FailFrames(1, 20);
  // The 9s mark what the caller had before. Register 0x15 holds 2, but its byte stays 9 while its
  // neighbours are stored, so after a false result the four bytes may mix new and old.
  Four b = {9, 9, 9, 9};
  EXPECT_FALSE(i2c.ReadCalX(b[0], b[1], b[2], b[3]));
  EXPECT_EQ(b, (Four{1, 9, 3, 4}));
}

TEST_F(Registers, FieldsAreReadFromTheirBits) {
  // Traced for 0xE7: bits 7 and 0 are dropped, which leaves 0x66; bit 1 gives ready 1, bits 3-2
  // mode 1, bits 5-4 gain 2 and bit 6 interrupt 1. The reset field reads 0 although bit 7 is set.
  // In 0x9C, bits 2-1 give 2, bit 3 gives 1, bits 5-4 give 1 and bit 7 is the read error.
  for (const auto& [configuration, leds, expected] :
       {std::tuple(0xE7, 0x9C, Bytes{0x66, 1, 1, 2, 1, 0, /* LEDs */ 0, 2, 1, 1, 1}),
        std::tuple(0x18, 0x63, Bytes{0x18, 0, 2, 1, 0, 0, /* LEDs */ 1, 1, 0, 2, 0})}) {
    sensor.SetRegister(0x04, configuration);
    sensor.SetRegister(0x07, leds);
    uint8_t whole = 0;
    BitEnable ready{}, interrupt{}, reset{}, ind{}, drv{}, error{};
    MeasurementMode mode{};
    GAIN gain{};
    LED_IND_Current_Limit ind_limit{};
    LED_DRV_Current_Limit drv_limit{};
    EXPECT_TRUE(
        i2c.ReadConfiguration(whole, ec) && i2c.ReadConfigurationDATA_RDY(ready, ec) &&
        i2c.ReadConfigurationMeasurementMode(mode, ec) && i2c.ReadConfigurationGain(gain, ec) &&
        i2c.ReadConfigurationINT(interrupt, ec) && i2c.ReadConfigurationSRST(reset, ec) &&
        i2c.ReadLEDConfigEnableLED_IND(ind) && i2c.ReadLEDConfigLED_IND_CURRENT_LIMIT(ind_limit) &&
        i2c.ReadLEDConfigEnableLED_DRV(drv) && i2c.ReadLEDConfigLED_DRV_CURRENT_LIMIT(drv_limit) &&
        i2c.ReadLEDConfigREAD_ERR(error));
    EXPECT_EQ(
        (Bytes{whole, ready, mode, gain, interrupt, reset, ind, ind_limit, drv, drv_limit, error}),
        expected);
  }
}

// The register is read until two reads agree, since a write is built on it.
TEST_F(Registers, AFieldWriteKeepsTheOtherFieldsAndRepeatsNoReset) {
  // The register is set after the power-on, so that `before` is what the write finds. The expected
  // frames are two read pointers, then one write: for address 4 that is 4, 4, 0x84 and the new
  // value.
  const auto check = [&](uint8_t address, uint8_t before, uint8_t after, const auto& write) {
    sensor.PowerOn();
    sensor.SetRegister(address, before);
    EXPECT_TRUE(write());
    EXPECT_EQ(sensor.TakeFrames(), (Bytes{address, address, uint8_t(address + 0x80), after}));
  };
  // 0x8F loses its reset bits 7 and 0 and becomes 0x0E; gain 2 in bits 5-4 adds 0x20, which makes
  // 0x2E. Writing the old bits back would start a reset nobody asked for.
  check(4, 0x8F, 0x2E, [&] { return i2c.WriteConfigurationGain(GAIN_16X, ec); });
  check(4, 0x78, 0x74, [&] { return i2c.WriteConfigurationMeasurementMode(MODE_1, ec); });
  check(4, 0x30, 0x70, [&] { return i2c.WriteConfigurationINT(Enable, ec); });
  check(4, 0x0D, 0x8C, [&] { return i2c.WriteConfigurationSRST(Enable, ec); });
  check(4, 0x90, 0x11, [&] { return i2c.WriteConfigurationFRST(Enable, ec); });
  // A value too wide for its field is cut to it: the low two bits of 0xFD are 1, so only 0x10 is
  // written and no neighbouring field changes.
  check(4, 0x00, 0x10, [&] { return i2c.WriteConfiguration(Configuration::Gain, 0xFD, ec); });
  check(7, 0xC1, 0xE1, [&] { return i2c.WriteLEDConfigLED_DRV_CURRENT_LIMIT(DRV_LIMIT_2); });
  check(7, 0xFF, 0xFB, [&] { return i2c.WriteLEDConfigLED_IND_CURRENT_LIMIT(IND_LIMIT_1); });
  check(7, 0xFF, 0xFE, [&] { return i2c.WriteLEDConfigEnableLED_IND(Disable); });
  check(7, 0x01, 0x09, [&] { return i2c.WriteLEDConfigEnableLED_DRV(Enable); });
}

TEST_F(Registers, OneWayFieldsAreRefusedAfterTheRead) {
  uint8_t byte = 0;
  EXPECT_FALSE(i2c.WriteConfiguration(Configuration::DATA_RDY, 1, ec));
  EXPECT_EQ(ec, 2);
  EXPECT_FALSE(i2c.ReadConfiguration(Configuration::FRST, byte, ec));
  EXPECT_EQ(ec, 3);
  EXPECT_FALSE(i2c.WriteLEDConfig(LEDConfig::READ_ERR, 1));
  // The refused writes each read their register twice and the refused read once; no 0x84 or 0x87
  // follows, so nothing was written.
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0x04, 0x04, 0x04, 0x07, 0x07}));
}

TEST_F(Registers, AFailedReadIsNeitherAFieldNorTheBaseOfAWrite) {
  // Arms the fault and then hands out the device, so the failure is in place before the chained
  // call starts.
  const auto failing = [&]() -> TessalineI2C& {
    bridge.FailReports(0x11, 0, kForEver);
    return i2c;
  };
  GAIN gain{};
  BitEnable bit = Enable;
  EXPECT_FALSE(failing().ReadConfigurationGain(gain, ec));
  EXPECT_FALSE(failing().ReadLEDConfigEnableLED_IND(bit));
  EXPECT_FALSE(failing().ReadLEDConfigREAD_ERR(bit));
  EXPECT_FALSE(failing().WriteLEDConfigEnableLED_DRV(Enable));
  EXPECT_FALSE(failing().WriteConfigurationGain(GAIN_64X, ec));
  EXPECT_EQ(sensor.TakeFrames(), Bytes());

  // The sensor does have data-ready set, so the Disable below comes from the failed read. This
  // getter returns true all the same, and only the error code 4 tells the failure.
  sensor.SetRegister(0x04, 0x02);
  bit = Enable;
  EXPECT_TRUE(failing().ReadConfigurationDATA_RDY(bit, ec)) << "the caller polls on";
  EXPECT_EQ(bit, Disable);
  EXPECT_EQ(ec, 4);
}

TEST_F(Registers, CoefficientsTravelThroughThePorts) {
  // The four bytes go to 0xD0-0xD3 first, and the coefficient's number written to 0xD5 then stores
  // them. Column 0, row 2 is number 3 * 2 + 0 = 6.
  ASSERT_TRUE(i2c.WriteProductionMatrix(0, 2, 0xBF, 0x80, 3, 4));
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0xD0, 0xBF, 0xD1, 0x80, 0xD2, 3, 0xD3, 4, 0xD5, 6}));
  ASSERT_TRUE(i2c.WriteNormGain(2) && i2c.WriteNormIntegrationTime(200));
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0xD0, 2, 0xD5, 48, 0xD0, 200, 0xD5, 49}));

  Four b{};
  ASSERT_TRUE(i2c.ReadNormGain(b[0]) && i2c.ReadNormIntegrationTime(b[1]));
  EXPECT_EQ(b, (Four{2, 200}));
  EXPECT_EQ(sensor.TakeFrames(), (Bytes{0xD4, 48, 0x50, 0xD4, 49, 0x50}));
  // The number goes to 0xD4 again before each byte is read, so every byte is fetched anew.
  ASSERT_TRUE(i2c.ReadProductionMatrix(0, 2, b[0], b[1], b[2], b[3]));
  EXPECT_EQ(b, (Four{0xBF, 0x80, 3, 4}));
  EXPECT_EQ(sensor.TakeFrames(),
            (Bytes{0xD4, 6, 0x50, 0xD4, 6, 0x51, 0xD4, 6, 0x52, 0xD4, 6, 0x53}));

  ASSERT_TRUE(i2c.WriteApplicationMatrix(2, 1, 5, 6, 7, 8) &&
              i2c.ReadApplicationMatrix(2, 1, b[0], b[1], b[2], b[3]));
  // Application cells start at 16, so column 2, row 1 is 16 + 3 * 1 + 2 = 21.
  EXPECT_EQ(sensor.Coefficient(21), (Four{5, 6, 7, 8}));
  EXPECT_EQ(b, (Four{5, 6, 7, 8}));
  for (const auto& [number, write, read] :
       {std::tuple(uint8_t{50}, &I::WriteIRScalarX, &I::ReadIRScalarX),
        std::tuple(uint8_t{51}, &I::WriteIRScalarY, &I::ReadIRScalarY),
        std::tuple(uint8_t{52}, &I::WriteIRScalarZ, &I::ReadIRScalarZ)}) {
    ASSERT_TRUE((i2c.*write)(1, 2, 3, number) && (i2c.*read)(b[0], b[1], b[2], b[3]));
    EXPECT_EQ(sensor.Coefficient(number), (Four{1, 2, 3, number}));
    EXPECT_EQ(b, (Four{1, 2, 3, number}));
  }
}

}  // namespace
