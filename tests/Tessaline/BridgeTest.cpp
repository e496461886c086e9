#include "Tessaline/HidSmbus.h"
#include "tests/Tessaline/OpenWheel.h"

namespace {

using namespace std::chrono_literals;
using namespace TessalineI2CEnum;
using testing::ElementsAre;

struct Bridge : testing::Test, OpenWheel {};

TEST_F(Bridge, IsListedByItsIdsAndOpenedByItsSerial) {
  Bench::WheelBridge& second = p_bus->Add({.serial = "B"});
  Bench::WheelBridge& twin = p_bus->Add({.serial = "B"});
  p_bus->Add({.serial = "C", .product_id = 1});

  std::vector<std::string> serials;
  EXPECT_FALSE(i2c.EnumDevice(serials, 1, 1));
  serials = {"kept"};
  EXPECT_TRUE(i2c.EnumDevice(serials, kVid, kPid));
  EXPECT_THAT(serials, ElementsAre("kept", kSerial, "B", "B"));

  ec = FIELD_NOT_READABLE;
  EXPECT_TRUE(i2c.OpenDevice("B", kVid, kPid, ec));
  EXPECT_FALSE(bridge.IsOpen());
  EXPECT_TRUE(second.IsOpen());
  EXPECT_FALSE(twin.IsOpen());
  // A transfer that another program left is cancelled and the bridge seen idle before the probe.
  EXPECT_EQ(second.TakeReports(),
            (Reports{{0x17, 0x01}, {0x15, 0x01}, {0x11, 0x92, 0, 1, 1, 0x02}, {0x12, 0, 1}}));

  EXPECT_FALSE(i2c.OpenDevice("C", kVid, kPid, ec));
  second.Sensor().SetSilent(true);
  EXPECT_TRUE(i2c.OpenDevice("B", kVid, kPid, ec)) << "the probe may fail";
  EXPECT_TRUE(i2c.ResetDevice(ec));
  EXPECT_EQ(second.TakeReports().back(), (Bytes{0x01, 0x01}));
  EXPECT_TRUE(i2c.CloseDevice(ec));
  EXPECT_FALSE(i2c.CloseDevice(ec));
  EXPECT_EQ(ec, FIELD_NOT_READABLE);
}

TEST_F(Bridge, ClosesWithTheLastCopy) {
  {
    TessalineI2C copy;
    copy = i2c;
    i2c = TessalineI2C();
    EXPECT_TRUE(copy.WriteIntegrationTime(7));
  }
  EXPECT_FALSE(bridge.IsOpen());
}

TEST_F(Bridge, RefusesEverythingWhileClosed) {
  ASSERT_TRUE(i2c.CloseDevice(ec));
  uint8_t byte = 9;
  uint16_t id = 0;
  BitEnable ready = Enable;
  _TimeoutSetting setting;
  EXPECT_FALSE(i2c.ReadRawX(byte, byte) || i2c.WriteIntegrationTime(1) || i2c.ReadNormGain(byte) ||
               i2c.WriteIRScalarX(1, 2, 3, 4) || i2c.WriteLEDConfigEnableLED_DRV(Enable) ||
               i2c.SetTimeoutSetting({}) || i2c.GetTimeoutSetting(setting) ||
               i2c.SetAutoReadResponse(true) || i2c.ResetDevice(ec));
  EXPECT_EQ(byte, 9);
  EXPECT_FALSE(i2c.ReadConfigurationDATA_RDY(ready, ec));
  EXPECT_EQ(ready, Disable);
  EXPECT_EQ(ec, 1);
  EXPECT_FALSE(i2c.ObtainStatus(byte, ec));
  EXPECT_EQ(ec, 24);
  EXPECT_FALSE(i2c.ReadUSBConfig(id, id, byte, byte, ec));
  EXPECT_EQ(ec, 27);
  EXPECT_FALSE(i2c.WriteConfigurationGain(GAIN_16X, ec));
  EXPECT_EQ(ec, 1);
  EXPECT_EQ(bridge.TakeReports(), Reports());
}

TEST_F(Bridge, CarriesARegisterAccessAsTheseReportsAtThisPace) {
  const Bytes poll = {0x11, 0x92, 0, 1, 1, 0x00};
  const Bytes fetch = {0x11, 0x92, 0, 1, 1, 0x02};
  const Bytes force = {0x12, 0, 1};
  const Bytes confirm = {0x15, 0x01};
  const auto frame = [](uint8_t byte) { return Bytes{0x14, 0x92, 2, 0x01, byte}; };

  // Both frames are confirmed, and a poll sees the sensor take the value. The chip bears out each
  // status byte that ends a wait.
  auto start = Now();
  ASSERT_TRUE(i2c.WriteIntegrationTime(0x19));
  EXPECT_EQ(bridge.TakeReports(), (Reports{poll, force, confirm, frame(0x85), confirm, poll, force,
                                           confirm, frame(0x19), confirm, poll, force, confirm}));
  // Each poll: 400 µs for the 39 bits of the read at 100 kHz, 100 µs and 1000 µs before the chip
  // is asked how the read ended; then 1000 µs for the ready delay and 1000 µs before each
  // confirmation. A pause at the end of a call is taken before the next request: here the 100 µs
  // after the probe of the opening.
  EXPECT_EQ(Now() - start, 100us + 1500us + 1000us + 1000us + 1500us + 1000us + 1500us);

  uint8_t time = 0;
  start = Now();
  ASSERT_TRUE(i2c.ReadIntegrationTime(time));
  EXPECT_EQ(time, 0x19);
  EXPECT_EQ(bridge.TakeReports(), (Reports{poll, force, confirm, frame(0x05), confirm, poll, force,
                                           confirm, fetch, force, confirm}));
  // The fetch waits 1000 µs between forcing and fetching, and 1000 µs after its answer. The chip
  // then tells how the read ended: where an answer that nobody asked for came first, the true one
  // comes before that.
  EXPECT_EQ(Now() - start, 1500us + 1000us + 1000us + 1500us + 1000us + 1500us + 1000us);

  // A bridge that answers by itself is not forced to. The wait before the pointer stays, since a
  // busy sensor may drop a frame.
  ASSERT_TRUE(i2c.SetTimeoutSetting({}));
  ASSERT_TRUE(i2c.SetAutoReadResponse(true));
  bridge.TakeReports();
  time = 0;
  ASSERT_TRUE(i2c.ReadIntegrationTime(time));
  EXPECT_EQ(time, 0x19);
  EXPECT_EQ(bridge.TakeReports(),
            (Reports{poll, confirm, frame(0x05), confirm, poll, confirm, fetch, confirm}));
}

TEST_F(Bridge, KeepsItsResponseTimeOutInWholeMilliseconds) {
  _TimeoutSetting setting = kTimeouts;
  setting.response_timeout_us = 2500;
  ASSERT_TRUE(i2c.SetTimeoutSetting(setting));
  _TimeoutSetting read;
  ASSERT_TRUE(i2c.GetTimeoutSetting(read));
  setting.response_timeout_us = 2000;
  EXPECT_EQ(read, setting);
}

TEST_F(Bridge, ChangesOnlyTheAutoReadFlagOfAConfigurationItCouldRead) {
  bridge.SetFeatureReport({0x06, 1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 1, 12, 13});
  bridge.FailReports(0x06, 0);
  EXPECT_FALSE(i2c.SetAutoReadResponse(true));
  EXPECT_EQ(bridge.TakeReports(), Reports());

  bridge.FailReports(0x06, 1);
  EXPECT_FALSE(i2c.SetAutoReadResponse(true));
  uint8_t byte = 0;
  EXPECT_TRUE(i2c.ReadTemperature(byte)) << "reads must still be forced";

  bridge.TakeReports();
  EXPECT_TRUE(i2c.SetAutoReadResponse(true));
  EXPECT_EQ(bridge.TakeReports(), (Reports{{0x06, 1, 2, 3, 4, 5, 1, 7, 8, 9, 10, 1, 12, 13}}));
}

// A reset puts the chip back to its power-on configuration, and the library then forces reads
// again; a program that opens a bridge left answering by itself knows it too.
TEST_F(Bridge, KnowsWhetherTheChipAnswersByItselfAfterAResetAndAtOpening) {
  ASSERT_TRUE(i2c.SetAutoReadResponse(true));
  ASSERT_TRUE(i2c.ResetDevice(ec));
  Platform::GetClock()->Sleep(Bench::WheelBridge::kReenumeration);
  ASSERT_TRUE(i2c.OpenDevice(kSerial, kVid, kPid, ec));
  ASSERT_TRUE(i2c.SetTimeoutSetting(kTimeouts));
  uint8_t byte = 0;
  auto start = Now();
  EXPECT_TRUE(i2c.ReadTemperature(byte));
  EXPECT_LT(Now() - start, 100ms);

  ASSERT_TRUE(i2c.SetAutoReadResponse(true));
  TessalineI2C later;
  ASSERT_TRUE(later.OpenDevice(kSerial, kVid, kPid, ec));
  ASSERT_TRUE(later.SetTimeoutSetting(kTimeouts));
  bridge.TakeReports();
  start = Now();
  EXPECT_TRUE(later.ReadTemperature(byte));
  EXPECT_LT(Now() - start, 100ms);
  for (const Bytes& report : bridge.TakeReports()) EXPECT_NE(report[0], 0x12) << "no forced read";
}

TEST_F(Bridge, ProgramsAndReportsItsIdsReleaseAndLock) {
  ASSERT_TRUE(i2c.WriteUSBConfig(0x1234, 0x5678, 3, 4, ec));
  EXPECT_EQ(bridge.TakeReports(), (Reports{{0x21, 0x34, 0x12, 0x78, 0x56, 0, 0, 3, 4, 0x13}}));
  uint16_t vid = 0, pid = 0;
  uint8_t major = 0, minor = 0, lock = 0;
  ASSERT_TRUE(i2c.ReadUSBConfig(vid, pid, major, minor, ec));
  EXPECT_EQ(std::tuple(vid, pid, major, minor), std::tuple(0x1234, 0x5678, 3, 4));

  bridge.SetFeatureReport({0x20, 0xA5});
  ASSERT_TRUE(i2c.ReadLockStatus(lock, ec));
  EXPECT_EQ(lock, 0xA5);
  bridge.SetFeatureReport({0x20});
  EXPECT_FALSE(i2c.ReadLockStatus(lock, ec));
  EXPECT_EQ(ec, NO_ERROR) << "an I/O failure has no code";
}

TEST_F(Bridge, TakesStringsOfUpTo29CharactersAndGivesAtMost30) {
  using I = TessalineI2C;
  for (const auto& [id, write, read] :
       {std::tuple(uint8_t{0x22}, &I::WriteManufacturingName, &I::ReadManufacturingName),
        std::tuple(uint8_t{0x23}, &I::WriteProductName, &I::ReadProductName),
        std::tuple(uint8_t{0x24}, &I::WriteSerialNumber, &I::ReadSerialNumber)}) {
    SCOPED_TRACE(int{id});
    for (const std::size_t size : {30, 256 + 3}) {
      EXPECT_FALSE((i2c.*write)(std::string(size, 'x'), ec));
      EXPECT_EQ(ec, 28);
    }
    ASSERT_TRUE((i2c.*write)("Hi", ec));
    Bytes expected = {id, 6, 0x03, 'H', 0, 'i', 0};
    expected.resize(63);
    EXPECT_EQ(bridge.TakeReports(), Reports{expected});

    std::string text;
    EXPECT_TRUE((i2c.*write)(std::string(29, 'y'), ec) && (i2c.*read)(text, ec));
    EXPECT_EQ(text, std::string(29, 'y'));
    bridge.TakeReports();

    Bytes overlong = {id, 0xFF, 0x03};
    overlong.resize(200);
    bridge.SetFeatureReport(overlong);
    EXPECT_TRUE((i2c.*read)(text, ec));
    EXPECT_EQ(text.size(), 30U);
  }
}

}  // namespace

// A chip left answering by itself is known as such even when its configuration cannot be read as
// the bridge opens: the next read learns it, and no call waits for an answer that never comes.
TEST_F(Bridge, LearnsHowTheChipAnswersWhenItsConfigurationCouldNotBeReadAtOpening) {
  ASSERT_TRUE(i2c.SetAutoReadResponse(true));
  ASSERT_TRUE(i2c.CloseDevice(ec));
  bridge.FailUsb(Bench::UsbFault::kFeatureFails, 0x06, 0, 1);
  ASSERT_TRUE(i2c.OpenDevice(kSerial, kVid, kPid, ec));
  ASSERT_TRUE(i2c.SetTimeoutSetting(kTimeouts));
  for (const uint8_t time : {0x21, 0x5C, 0x07}) {
    const auto start = Now();
    ASSERT_TRUE(i2c.WriteIntegrationTime(time));
    uint8_t read = 0;
    ASSERT_TRUE(i2c.ReadIntegrationTime(read));
    EXPECT_EQ(read, time);
    EXPECT_EQ(sensor.Register(0x05), time);
    EXPECT_LT(Now() - start, 100ms);
  }
}

// However late an answer comes, it pays only its own question, even where the answer to the next
// question of its kind is lost: each read that succeeds gives what the register holds, and once
// the answers come in time again, the reads succeed.
TEST(BridgeAnswers, ComeLaterThanTwiceTheResponseTimeOutAndPayOnlyTheirOwnQuestions) {
  for (const uint8_t id : {0x13, 0x16}) {
    for (const int skip : {0, 2, 5}) {
      for (const int late_ms : {6500, 9000}) {
        SCOPED_TRACE(testing::Message()
                     << "answer " << int{id} << " after " << skip << ", " << late_ms << " ms late");
        OpenWheel wheel;
        wheel.sensor.SetRegister(0x05, 0x42);
        wheel.sensor.SetRegister(0x06, 0x17);
        wheel.bridge.FailUsb(Bench::UsbFault::kInputLate, id, skip, 1, late_ms);
        wheel.bridge.FailReports(id, skip + 1, 1);
        int succeeded = 0;
        for (int call = 0; call < 8; ++call) {
          uint8_t value = 0;
          const bool time = call % 2 == 0;
          if (!(time ? wheel.i2c.ReadIntegrationTime(value) : wheel.i2c.ReadTemperature(value)))
            continue;
          EXPECT_EQ(value, time ? 0x42 : 0x17) << "call " << call;
          ++succeeded;
        }
        EXPECT_GE(succeeded, 4);
      }
    }
  }
}

// The answer to a forced read comes later than twice the response time-out, and the answer to the
// next forced read is lost: the late one, which says that there was no data, is not taken for the
// next answer, which would have brought the byte read.
TEST_F(Bridge, TakesNoLateAnswerForTheAnswerToALaterQuestion) {
  ASSERT_TRUE(i2c.CloseDevice(ec));
  Tessaline::BridgeHandle handle;
  ASSERT_EQ(Tessaline::HidSmbus_Open(handle, 0, kVid, kPid), Tessaline::HID_SMBUS_SUCCESS);
  ASSERT_EQ(Tessaline::HidSmbus_SetTimeouts(handle, 1000), Tessaline::HID_SMBUS_SUCCESS);
  Tessaline::SmbusConfig config;
  ASSERT_EQ(Tessaline::HidSmbus_GetSmbusConfig(handle, config), Tessaline::HID_SMBUS_SUCCESS);
  bridge.FailUsb(Bench::UsbFault::kInputLate, 0x13, 0, 1, 2500);
  bridge.FailReports(0x13, 1, 1);
  uint8_t status0 = 0;
  uint8_t count = 0;
  std::array<uint8_t, Tessaline::kLongestTransfer> data{};
  ASSERT_EQ(Tessaline::HidSmbus_ForceReadResponse(handle, 1), Tessaline::HID_SMBUS_SUCCESS);
  EXPECT_EQ(Tessaline::HidSmbus_GetReadResponse(handle, status0, data, count),
            Tessaline::HID_SMBUS_READ_TIMED_OUT);

  const uint8_t status_command = 0x00;
  for (int question = 0; question < 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_EQ(Tessaline::HidSmbus_AddressReadRequest(handle, 0x92, 1, {&status_command, 1}),
              Tessaline::HID_SMBUS_SUCCESS);
    Platform::GetClock()->Sleep(1ms);
    if (Tessaline::HidSmbus_ForceReadResponse(handle, 1) != Tessaline::HID_SMBUS_SUCCESS ||
        Tessaline::HidSmbus_GetReadResponse(handle, status0, data, count) !=
            Tessaline::HID_SMBUS_SUCCESS) {
      EXPECT_LT(question, 2) << "the answers come again";
      continue;
    }
    EXPECT_EQ(std::pair(status0, count), std::pair(Tessaline::kTransferComplete, uint8_t{1}));
  }
}

// An answer that comes twice shows that not every report is an answer: the answer taken may have
// been one that nobody asked for, and the bridge says that it cannot be sure. The next question
// still gets its own answer.
TEST_F(Bridge, SaysWhenAnAnswerMayHaveBeenOneThatNobodyAskedFor) {
  ASSERT_TRUE(i2c.CloseDevice(ec));
  Tessaline::BridgeHandle handle;
  ASSERT_EQ(Tessaline::HidSmbus_Open(handle, 0, kVid, kPid), Tessaline::HID_SMBUS_SUCCESS);
  const auto start = Now();
  Tessaline::TransferStatus status;
  ASSERT_EQ(Tessaline::HidSmbus_TransferStatusRequest(handle), Tessaline::HID_SMBUS_SUCCESS);
  ASSERT_EQ(Tessaline::HidSmbus_GetTransferStatusResponse(handle, status),
            Tessaline::HID_SMBUS_SUCCESS);
  EXPECT_LT(handle->doubted_at, start) << "no doubt without a fault";

  bridge.FailUsb(Bench::UsbFault::kInputRepeated, 0x16, 0, 1);
  ASSERT_EQ(Tessaline::HidSmbus_TransferStatusRequest(handle), Tessaline::HID_SMBUS_SUCCESS);
  Platform::GetClock()->Sleep(1ms);
  EXPECT_EQ(Tessaline::HidSmbus_GetTransferStatusResponse(handle, status),
            Tessaline::HID_SMBUS_READ_ERROR);
  EXPECT_GE(handle->doubted_at, start);

  const uint8_t status_command = 0x00;
  ASSERT_EQ(Tessaline::HidSmbus_AddressReadRequest(handle, 0x92, 1, {&status_command, 1}),
            Tessaline::HID_SMBUS_SUCCESS);
  Platform::GetClock()->Sleep(1ms);
  ASSERT_EQ(Tessaline::HidSmbus_TransferStatusRequest(handle), Tessaline::HID_SMBUS_SUCCESS);
  ASSERT_EQ(Tessaline::HidSmbus_GetTransferStatusResponse(handle, status),
            Tessaline::HID_SMBUS_SUCCESS);
  EXPECT_EQ(std::tuple(status.status0, status.bytes_read),
            std::tuple(Tessaline::kTransferComplete, uint16_t{1}));
}
