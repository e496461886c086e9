#include <algorithm>
#include <functional>
#include <map>
#include <thread>

#include "tests/Tessaline/OpenWheel.h"

namespace {

using namespace std::chrono_literals;
using namespace TessalineI2CEnum;
using TessalineI2CEnum::ErrorCode;
using Four = Bench::WheelSensor::CoefficientBytes;
using Store = std::vector<Four>;

enum Report : uint8_t {
  kAddressRead = 0x11,
  kForce = 0x12,
  kData = 0x13,
  kWrite = 0x14,
  kStatus = 0x16
};

// A babbling bridge that has stopped answering: a well-formed answer that nobody asked for comes at
// once, and the answers asked for come an hour late, in order behind it.
void BabbleInPlaceOfAnswers(Bench::WheelBridge& bridge) {
  bridge.FailUsb(Bench::UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, 0, kForEver, 1);
  bridge.FailUsb(Bench::UsbFault::kInputLate, Bench::WheelBridge::kAnyReport, 0, kForEver,
                 3'600'000);
}

// Of the answers with this id, the one after `skip` comes `late_ms` late, behind a well-formed one
// that nobody asked for, whose content `seed` draws.
void SendUnaskedAhead(Bench::WheelBridge& bridge, uint8_t id, int skip, int seed, int late_ms) {
  bridge.FailUsb(Bench::UsbFault::kInputUnasked, id, skip, 1, seed);
  bridge.FailUsb(Bench::UsbFault::kInputLate, id, skip, 1, late_ms);
}

int UnaskedStruck(const Bench::WheelBridge& bridge) {
  return bridge.Struck().usb[static_cast<std::size_t>(Bench::UsbFault::kInputUnasked)];
}

// Runs `check` on a wheel of its own for each of the first `answers` answers of this id coming
// `late_ms` late behind one that nobody asked for, drawn by each of `seeds` seeds; `prepare` runs
// first. Gives how many of those answers struck.
int ForEveryUnaskedAhead(uint8_t id, int answers, int seeds, int late_ms,
                         const std::function<void(OpenWheel&)>& prepare,
                         const std::function<void(OpenWheel&)>& check) {
  int struck = 0;
  for (int skip = 0; skip < answers; ++skip) {
    for (int seed = 0; seed < seeds; ++seed) {
      SCOPED_TRACE("answer " + std::to_string(skip) + " seed " + std::to_string(seed));
      OpenWheel wheel;
      wheel.i2c.EnableRuntimeLog(false);
      prepare(wheel);
      SendUnaskedAhead(wheel.bridge, id, skip, seed, late_ms);
      check(wheel);
      struck += UnaskedStruck(wheel.bridge);
    }
  }
  return struck;
}

Store StoreOf(const Bench::WheelSensor& sensor) {
  Store store;
  for (int number = 0; number < 256; ++number) store.push_back(sensor.Coefficient(number));
  return store;
}

// Runs `check` with a burst of lost reports, or of refused frames or reads, beginning at every
// point of a transaction, and with a bridge that answers just in time or too late.
void ForEveryFault(
    const std::function<void(OpenWheel&, const std::function<void()>& heal)>& check) {
  const auto run = [&](const std::string& name, const auto& spoil) {
    SCOPED_TRACE(name);
    OpenWheel wheel;
    wheel.i2c.EnableRuntimeLog(false);
    spoil(wheel);
    check(wheel, [&] {
      wheel.bridge.FailReports(0, 0, 0);
      wheel.sensor.FailFrames(0, 0);
      wheel.sensor.FailReads(0, 0);
      wheel.bridge.SetLatency(0ms);
    });
  };
  for (const int count : {1, 2, 3, 10, 25, kForEver}) {
    for (int skip = 0; skip < 100; ++skip) {
      const std::string window = std::to_string(skip) + "+" + std::to_string(count);
      run("reports " + window,
          [&](OpenWheel& w) { w.bridge.FailReports(Bench::WheelBridge::kAnyReport, skip, count); });
      if (skip > 12) continue;
      run("frames " + window, [&](OpenWheel& w) { w.sensor.FailFrames(skip, count); });
      run("reads " + window, [&](OpenWheel& w) { w.sensor.FailReads(skip, count); });
      run("data " + window, [&](OpenWheel& w) { w.bridge.FailReports(kData, skip, count); });
      run("confirmations " + window,
          [&](OpenWheel& w) { w.bridge.FailReports(kStatus, skip, count); });
    }
  }
  for (const auto latency : {2999ms, 3001ms, 4500ms, 7000ms}) {
    run("latency " + std::to_string(latency.count()),
        [&](OpenWheel& w) { w.bridge.SetLatency(latency); });
  }
}

TEST(Faults, EachFailingStepHasItsErrorCode) {
  struct Case {
    bool write;
    Report report;
    int skip;
    int code;
  };
  // A lost confirmation or value leaves the write of a raw value without an outcome: the sensor
  // may hold it, or take the next frame for it. A chip that tells nothing of its transfers bears
  // out no status byte, so the wait before the pointer fails, and nothing is sent.
  for (const Case& c : std::initializer_list<Case>{{false, kAddressRead, 0, 4},
                                                   {false, kForce, 0, 5},
                                                   {false, kData, 0, 6},
                                                   {false, kAddressRead, 1, 7},
                                                   {false, kForce, 1, 8},
                                                   {false, kData, 1, 9},
                                                   {false, kWrite, 0, 10},
                                                   {false, kAddressRead, 2, 11},
                                                   {false, kForce, 2, 12},
                                                   {false, kData, 2, 14},
                                                   {true, kWrite, 0, 18},
                                                   {true, kStatus, 0, 17},
                                                   {true, kStatus, 1, 29},
                                                   {true, kWrite, 1, 29}}) {
    OpenWheel wheel;
    wheel.bridge.FailReports(c.report, c.skip, kForEver);
    uint8_t byte = 0x10;
    EXPECT_FALSE(c.write ? wheel.i2c.WriteConfiguration(byte, wheel.ec)
                         : wheel.i2c.ReadConfiguration(byte, wheel.ec))
        << c.code;
    EXPECT_EQ(wheel.ec, c.code);
    EXPECT_EQ(byte, 0x10);
  }
}

// A busy sensor may take a frame and drop it, so a frame goes out only after its wait. A write
// whose value cannot follow says that its outcome is unknown, and the next transaction brings the
// mailbox back.
TEST(Faults, AValueGoesOutOnlyAfterItsWaitSucceeded) {
  for (const Report report : {kAddressRead, kForce, kData}) {
    OpenWheel wheel;
    // The first report of each id belongs to the wait before the pointer, the next to the wait
    // before the value.
    wheel.bridge.FailReports(report, 1, kForEver);
    EXPECT_FALSE(wheel.i2c.WriteConfiguration(0x10, wheel.ec)) << int{report};
    EXPECT_EQ(wheel.ec, WRITE_OUTCOME_UNKNOWN);
    EXPECT_EQ(wheel.sensor.TakeFrames(), Bytes{0x84});

    wheel.bridge.FailReports(report, 0, 0);
    uint8_t time = 0;
    EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
    EXPECT_EQ(time, 0xFF);
    // Answers that went missing leave the next ones in doubt, so the read is taken twice.
    EXPECT_EQ(wheel.sensor.TakeFrames(),
              (report == kData ? Bytes{0x10, 0x05, 0x05} : Bytes{0x10, 0x05}));
    EXPECT_EQ(wheel.sensor.Register(0x04), 0x10);
  }
}

TEST(Faults, PassingOnesAreRiddenOut) {
  OpenWheel wheel;
  wheel.sensor.FailFrames(0, 9);
  EXPECT_TRUE(wheel.i2c.WriteConfiguration(0x10, wheel.ec)) << "the tenth attempt arrives";
  wheel.bridge.FailReports(kAddressRead, 0);
  EXPECT_TRUE(wheel.i2c.WriteConfiguration(0x20, wheel.ec)) << "the first wait may fail";
  wheel.bridge.FailReports(kStatus, 0);
  EXPECT_TRUE(wheel.i2c.WriteConfiguration(0x30, wheel.ec));
  // Without its confirmation the pointer may not have arrived: the value goes out as a read
  // pointer, which a mailbox that waits for a value stores and an idle one answers with a data
  // byte. A lost answer leaves the next ones in doubt, so the register is read back.
  EXPECT_EQ(wheel.sensor.TakeFrames(), (Bytes{0x84, 0x10, 0x84, 0x20, 0x84, 0x30, 0x04}));

  uint8_t byte = 0;
  wheel.bridge.FailReports(kData, 2, 1);
  EXPECT_TRUE(wheel.i2c.ReadConfiguration(byte, wheel.ec));
  EXPECT_EQ(byte, 0x30);
  EXPECT_EQ(wheel.ec, NO_ERROR);
}

TEST(Faults, ADeadDeviceFailsWithinItsTimeOut) {
  struct Case {
    const char* name;
    void (*spoil)(OpenWheel&);
    int code;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"silent", [](OpenWheel& w) { w.sensor.SetSilent(true); }, 6},
           {"unplugged", [](OpenWheel& w) { w.bridge.Unplug(); }, 4},
           {"slow", [](OpenWheel& w) { w.bridge.SetLatency(1h); }, 6},
           {"babbling", [](OpenWheel& w) { BabbleInPlaceOfAnswers(w.bridge); }, 6}}) {
    SCOPED_TRACE(c.name);
    OpenWheel wheel;
    c.spoil(wheel);
    const auto start = wheel.Now();
    uint8_t byte = 0;
    EXPECT_FALSE(wheel.i2c.ReadConfiguration(byte, wheel.ec));
    EXPECT_EQ(wheel.ec, c.code);
    // Three response time-outs: the answer that did not come, the time it is still awaited, and
    // the next one.
    EXPECT_LT(wheel.Now() - start, 9100ms);
    EXPECT_FALSE(wheel.i2c.ObtainStatus(byte, wheel.ec));
    EXPECT_EQ(wheel.ec, 24);

    const Store before = StoreOf(wheel.sensor);
    EXPECT_FALSE(wheel.i2c.WriteIRScalarX(1, 2, 3, 4));
    EXPECT_EQ(StoreOf(wheel.sensor), before);
    EXPECT_LT(wheel.Now() - start, 1min);
  }
}

TEST(Faults, NeverStoreAWrongCoefficient) {
  int failures = 0;
  ForEveryFault([&](OpenWheel& wheel, const auto& heal) {
    const Store before = StoreOf(wheel.sensor);
    Store wanted = before;
    // Taken for pointers, these bytes would store coefficient 16 and reset the sensor.
    wanted[21] = {0xD5, 0x10, 0x84, 0x01};
    const bool written = wheel.i2c.WriteApplicationMatrix(2, 1, 0xD5, 0x10, 0x84, 0x01);
    if (written) {
      EXPECT_EQ(StoreOf(wheel.sensor), wanted);
    }
    failures += !written;

    // The next transaction must not be taken for the rest of the broken one.
    heal();
    Platform::GetClock()->Sleep(1min);
    uint8_t time = 0;
    EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
    EXPECT_EQ(time, 0xFF);
    const Store after = StoreOf(wheel.sensor);
    EXPECT_TRUE(after == before || after == wanted);
  });
  EXPECT_GT(failures, 100);
}

TEST(Faults, NeverPassAWrongByteAsRead) {
  ForEveryFault([](OpenWheel& wheel, const auto& /*heal*/) {
    const Four stored = {0x3F, 0x95, 0xF7, 0xF9};
    wheel.sensor.SetCoefficient(16, stored);
    Four b{};
    if (wheel.i2c.ReadApplicationMatrix(0, 0, b[0], b[1], b[2], b[3])) {
      EXPECT_EQ(b, stored);
    }
  });
}

TEST(Faults, AFactoryResetThatFailedDoesNotHappenLater) {
  OpenWheel wheel;
  const Store before = StoreOf(wheel.sensor);
  wheel.sensor.SetRegister(0x04, 0x3C);
  // The two reads of the configuration and the pointer go out; its value never does.
  wheel.bridge.FailReports(kWrite, 3, kForEver);
  EXPECT_FALSE(wheel.i2c.WriteConfigurationFRST(Enable, wheel.ec));
  EXPECT_EQ(wheel.ec, WRITE_OUTCOME_UNKNOWN);
  EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());

  // The sensor still waits for the value. Giving back the one-shot mode would start a
  // measurement, so it is given the configuration's gain and INT, and neither a reset nor a
  // measurement starts. Nothing can then give the configuration its mode back, so the call that
  // left it without one does not succeed, and the reset's outcome stays unknown after the next.
  wheel.bridge.FailReports(kWrite, 0, 0);
  const int measurements = wheel.sensor.MeasurementCount();
  uint8_t time = 0;
  EXPECT_FALSE(wheel.i2c.ReadIntegrationTime(time));
  for (const bool first : {true, false}) {
    if (!first) {
      EXPECT_TRUE(wheel.i2c.WriteLEDConfig(0x15));
    }
    EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());
    EXPECT_EQ(StoreOf(wheel.sensor), before);
    EXPECT_EQ(wheel.sensor.Register(0x04), 0x30);
    EXPECT_EQ(wheel.sensor.MeasurementCount(), measurements);
  }

  // Writing the configuration again ends the doubt.
  EXPECT_TRUE(wheel.i2c.WriteConfiguration(0x30, wheel.ec));
  EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
  EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
  EXPECT_EQ(time, 0xFF);
  EXPECT_EQ(StoreOf(wheel.sensor), before);
  EXPECT_EQ(wheel.sensor.MeasurementCount(), measurements);
}

// Each transfer of a write in turn stays busy, ends late, fails after its frame arrived or is
// lost. A write that succeeds has stored its value; one that fails has stored nothing, unless it
// says that it cannot know; and the next transaction stores nothing that was reported as not
// stored.
TEST(Faults, AWriteTellsWhatTheSensorHoldsWhicheverTransferGoesWrong) {
  using Bench::TransferFault;
  struct Write {
    const char* name;
    std::function<bool(TessalineI2C&)> run;
    std::function<bool(Bench::WheelSensor&)> stored;
  };
  // −1.5 is BF C0 00 00, and 0x99 and 0xBF are pointers to registers 0x19 and 0x3F when taken
  // for the next frame.
  const Write writes[] = {
      {"cell", [](TessalineI2C& i2c) { return i2c.WriteApplicationMatrix(0, 0, 0xBF, 0xC0, 0, 0); },
       [](Bench::WheelSensor& s) {
         return s.Coefficient(16) == Four{0xBF, 0xC0, 0, 0};
       }},
      {"time", [](TessalineI2C& i2c) { return i2c.WriteIntegrationTime(0x99); },
       [](Bench::WheelSensor& s) { return s.Register(0x05) == 0x99; }},
      {"gain",
       [](TessalineI2C& i2c) {
         ErrorCode ec = NO_ERROR;
         return i2c.WriteConfigurationGain(GAIN_16X, ec);
       },
       // The one-shot mode starts a measurement, which sets the data-ready bit when it ends.
       [](Bench::WheelSensor& s) { return (s.Register(0x04) & ~0x02) == 0x2C; }}};
  int unknown = 0;
  for (const Write& write : writes) {
    for (const auto& [fault, extent] : {std::pair(TransferFault::kStaysBusy, 1),
                                        {TransferFault::kStaysBusy, 50},
                                        {TransferFault::kCompletesLate, 2},
                                        {TransferFault::kCompletesLate, 4000},
                                        {TransferFault::kArrivesButFails, 0},
                                        {TransferFault::kLost, 0},
                                        {TransferFault::kStartsLate, 2},
                                        {TransferFault::kStartsLate, 4000}}) {
      for (int skip = 0; skip < 40; ++skip) {
        SCOPED_TRACE(std::string(write.name) + ", fault " + std::to_string(int(fault)) + " of " +
                     std::to_string(extent) + " at " + std::to_string(skip));
        OpenWheel wheel;
        wheel.sensor.SetRegister(0x04, 0x0C);
        const Store before = StoreOf(wheel.sensor);
        const uint8_t time = wheel.sensor.Register(0x05);
        wheel.bridge.FailTransfers(fault, skip, 1, extent);
        const bool written = write.run(wheel.i2c);
        const bool stored = write.stored(wheel.sensor);
        const bool known = !wheel.i2c.LastWriteOutcomeUnknown();
        unknown += !known;
        if (written || known) {
          EXPECT_EQ(stored, written);
        }
        const Store after = StoreOf(wheel.sensor);
        const uint8_t time_after = wheel.sensor.Register(0x05);
        if (!written && known) {
          EXPECT_EQ(after, before);
          EXPECT_EQ(time_after, time);
        }

        // The next transaction, free of faults, brings the mailbox back.
        wheel.bridge.FailTransfers(fault, 0, 0);
        uint8_t temperature = 0;
        EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
        if (known) {
          EXPECT_EQ(StoreOf(wheel.sensor), after);
          EXPECT_EQ(wheel.sensor.Register(0x05), time_after);
        }
        EXPECT_EQ(wheel.sensor.Register(0x19), 0);
        EXPECT_EQ(wheel.sensor.Register(0x3F), 0);
      }
    }
  }
  // Neither the old time 0xFF nor the new one is a read pointer, but 0xFF opens register 0x7F,
  // whose content is one.
  EXPECT_EQ(unknown, 0) << "every write here can be brought back in step with a harmless frame";
}

// Closing talks to the sensor only while its mailbox is out of step, and then for at most 2 s; the
// mailbox belongs to the sensor, so that another object that opens it brings it back.
TEST(Faults, ClosingAndDestroyingTakeAtMostTwoSecondsWhateverTheSensorDoes) {
  for (const auto& spoil : std::initializer_list<std::function<void(OpenWheel&)>>{
           [](OpenWheel& w) { w.sensor.SetSilent(true); },
           [](OpenWheel& w) { BabbleInPlaceOfAnswers(w.bridge); },
           [](OpenWheel& w) {
             w.bridge.FailTransfers(Bench::TransferFault::kStaysBusy, 1, kForEver, kForEver);
           },
           [](OpenWheel& w) { w.bridge.FailReports(kStatus, 1, kForEver); },
           [](OpenWheel& w) { w.bridge.FailReports(kWrite, 1, kForEver); }}) {
    OpenWheel wheel;
    spoil(wheel);
    EXPECT_FALSE(wheel.i2c.WriteIntegrationTime(0x99));
    const bool in_step = !wheel.i2c.LastWriteOutcomeUnknown();
    auto start = wheel.Now();
    EXPECT_TRUE(wheel.i2c.CloseDevice(wheel.ec));
    EXPECT_LE(wheel.Now() - start, 2s);
    if (in_step) {
      EXPECT_EQ(wheel.Now() - start, 0us);
    }

    auto p_other = std::make_unique<TessalineI2C>();
    ASSERT_TRUE(p_other->OpenDevice(kSerial, kVid, kPid, wheel.ec));
    start = wheel.Now();
    p_other.reset();
    EXPECT_LE(wheel.Now() - start, 2s);
    EXPECT_FALSE(wheel.bridge.IsOpen());
  }
}

}  // namespace

// A write of unknown outcome locks nothing: once the faults stop, the next call brings the mailbox
// back and succeeds, whether it comes from the same object, after closing and opening again, after
// another sensor was opened in between, from a new object as after a restart, or after the sensor
// was unplugged. The register then holds its old value or the new one.
TEST(Faults, AWriteOfUnknownOutcomeLocksNothing) {
  using Bench::TransferFault;
  struct Next {
    const char* name;
    std::function<void(OpenWheel&)> prepare;
    bool powers_on = false;  // the sensor starts again with its power-on time 0xFF
  };
  const Next nexts[] = {{"same object", [](OpenWheel&) {}},
                        {"closed and opened",
                         [](OpenWheel& w) {
                           EXPECT_TRUE(w.i2c.CloseDevice(w.ec));
                           EXPECT_TRUE(w.i2c.OpenDevice(kSerial, kVid, kPid, w.ec));
                           EXPECT_TRUE(w.i2c.SetTimeoutSetting(kTimeouts));
                         }},
                        {"another sensor between",
                         [](OpenWheel& w) {
                           w.p_bus->Add({.serial = "B"});
                           EXPECT_TRUE(w.i2c.OpenDevice("B", kVid, kPid, w.ec));
                           EXPECT_TRUE(w.i2c.OpenDevice(kSerial, kVid, kPid, w.ec));
                           EXPECT_TRUE(w.i2c.SetTimeoutSetting(kTimeouts));
                         }},
                        {"unplugged",
                         [](OpenWheel& w) {
                           w.bridge.Unplug();
                           w.bridge.Plug();
                           std::vector<std::string> serials;
                           EXPECT_TRUE(w.i2c.EnumDevice(serials, kVid, kPid));
                           EXPECT_TRUE(w.i2c.OpenDevice(kSerial, kVid, kPid, w.ec));
                           EXPECT_TRUE(w.i2c.SetTimeoutSetting(kTimeouts));
                         },
                         true}};
  int unknown = 0;
  for (const Next& next : nexts) {
    for (int skip = 0; skip < 16; ++skip) {
      SCOPED_TRACE(std::string(next.name) + ", from transfer " + std::to_string(skip));
      OpenWheel wheel;
      wheel.bridge.FailTransfers(TransferFault::kArrivesButFails, skip, kForEver);
      const bool written = wheel.i2c.WriteIntegrationTime(0x85);
      const bool known = !wheel.i2c.LastWriteOutcomeUnknown();
      unknown += !known;
      wheel.bridge.FailTransfers(TransferFault::kLost, 0, 0);
      next.prepare(wheel);
      uint8_t time = 0;
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      if (next.powers_on) {
        EXPECT_EQ(time, 0xFF);
      } else if (known) {
        EXPECT_EQ(time, written ? 0x85 : 0xFF);
      } else {
        EXPECT_TRUE(time == 0x85 || time == 0xFF) << int{time};
      }
      EXPECT_EQ(wheel.sensor.Register(0x05), time);
      EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x84));
      EXPECT_EQ(wheel.sensor.Register(0x05), 0x84);
      TessalineI2C restarted;
      ASSERT_TRUE(restarted.OpenDevice(kSerial, kVid, kPid, wheel.ec));
      ASSERT_TRUE(restarted.SetTimeoutSetting(kTimeouts));
      EXPECT_TRUE(restarted.WriteApplicationMatrix(0, 0, 0x3F, 0x80, 0, 0));
      EXPECT_EQ(wheel.sensor.Coefficient(16), (Four{0x3F, 0x80, 0, 0}));
    }
  }
  EXPECT_GT(unknown, 0) << "no write of unknown outcome was tried";
}

// The look of a write of the LED configuration of unknown outcome finds its old value, which the
// write had not read first: the next call would give the register the new value, as it may hold
// a filler. A sensor unplugged meanwhile holds its power-on values, which no frame of the host
// left: the next call, which writes no LED configuration, leaves it as it is.
TEST(Faults, ARegisterThatTheSensorSetAtPowerOnIsNotRepaired) {
  int unknown = 0;
  for (const auto fault : {Bench::TransferFault::kArrivesButFails, Bench::TransferFault::kLost}) {
    for (int transfer = 0; transfer < 6; ++transfer) {
      for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + ", transfer " +
                     std::to_string(transfer) + ", frames from " + std::to_string(frames));
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        // The sensor keeps the byte of the LED configuration after its fetch, and the filler
        // 0x27 makes one of the same value wait: only a look tells whether the pointer arrived.
        wheel.sensor.SetKind(Bench::BusyFrames::kRefused, Bench::ForeignValues::kIgnored,
                             Bench::FetchedBytes::kKept);
        wheel.sensor.SetRegister(0x07, 0x60);
        wheel.sensor.SetRegister(0x27, 0x60);
        uint8_t led = 0;
        ASSERT_TRUE(wheel.i2c.ReadLEDConfig(led));
        wheel.bridge.FailTransfers(fault, transfer, 1);
        wheel.sensor.FailFrames(frames, kForEver);
        unknown += !wheel.i2c.WriteLEDConfig(0xA7) && wheel.i2c.LastWriteOutcomeUnknown();
        wheel.bridge.FailTransfers(fault, 0, 0);
        wheel.sensor.FailFrames(0, 0);
        wheel.bridge.Unplug();
        wheel.bridge.Plug();
        const uint8_t at_power_on = wheel.sensor.Register(0x07);
        std::vector<std::string> serials;
        EXPECT_TRUE(wheel.i2c.EnumDevice(serials, kVid, kPid));
        ASSERT_TRUE(wheel.i2c.OpenDevice(kSerial, kVid, kPid, wheel.ec));
        ASSERT_TRUE(wheel.i2c.SetTimeoutSetting(kTimeouts));
        uint8_t configuration = 0;
        EXPECT_TRUE(wheel.i2c.ReadConfiguration(configuration, wheel.ec));
        EXPECT_EQ(wheel.sensor.Register(0x07), at_power_on);
      }
    }
  }
  EXPECT_GT(unknown, 0) << "no write of unknown outcome was tried";
}

namespace {

using Bench::BusyFrames;
using Bench::FetchedBytes;
using Bench::ForeignValues;

// With a sensor that keeps its byte after a fetch, status bit 0 stays set from the first read on
// and says nothing of the next one. Every call still works and tells the truth, also after a
// write whose value frame arrived while its transfer failed.
TEST(Faults, EitherKindOfFetchServesEveryCall) {
  for (const FetchedBytes fetch : {FetchedBytes::kCleared, FetchedBytes::kKept}) {
    for (const uint8_t value : {0x19, 0x85, 0x87}) {
      SCOPED_TRACE(std::to_string(int(fetch)) + ", value " + std::to_string(value));
      OpenWheel wheel;
      wheel.sensor.SetKind(BusyFrames::kRefused, ForeignValues::kIgnored, fetch);
      wheel.sensor.SetRegister(0x06, 0x2E);
      uint8_t time = 0;
      uint8_t temperature = 0;
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      EXPECT_EQ(time, 0xFF);
      ASSERT_TRUE(wheel.i2c.ReadTemperature(temperature));
      EXPECT_EQ(temperature, 0x2E);
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      EXPECT_EQ(time, 0xFF);

      // The value frame is the pointer's second transfer: the read of the old value comes first
      // where the new one is a write pointer.
      wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, value < 0x80 ? 1 : 3, 1);
      const bool written = wheel.i2c.WriteIntegrationTime(value);
      const bool known = !wheel.i2c.LastWriteOutcomeUnknown();
      wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
      const uint8_t held = wheel.sensor.Register(0x05);
      if (written) {
        EXPECT_EQ(held, value);
      } else if (known) {
        EXPECT_EQ(held, 0xFF);
      }
      const auto start = wheel.Now();
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      EXPECT_EQ(time, wheel.sensor.Register(0x05));
      EXPECT_TRUE(time == value || time == 0xFF) << int{time};
      ASSERT_TRUE(wheel.i2c.ReadTemperature(temperature));
      EXPECT_EQ(temperature, 0x2E);
      EXPECT_TRUE(wheel.i2c.WriteLEDConfig(0x15));
      EXPECT_EQ(wheel.sensor.Register(0x07), 0x15);
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      EXPECT_EQ(time, wheel.sensor.Register(0x05));
      EXPECT_LT(wheel.Now() - start, 2s);
    }
  }
}

// A reset of the bridge, asked for or its own, takes it off the USB bus for a while, but the sensor
// keeps its power and its mailbox still waits for the value of a half-done write. The serial that
// goes missing meanwhile does not make the host forget that.
TEST(Faults, ABridgeResetKeepsWhatTheHostKnowsOfTheMailbox) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "ResetDevice" : "the chip resets itself");
    OpenWheel wheel;
    wheel.sensor.SetRegister(0x07, 0x2A);
    // The pointer 0x85 arrives; its value never goes.
    wheel.bridge.FailReports(kWrite, 1, kForEver);
    EXPECT_FALSE(wheel.i2c.WriteIntegrationTime(0x19));
    wheel.bridge.FailReports(kWrite, 0, 0);
    if (asked) {
      EXPECT_TRUE(wheel.i2c.ResetDevice(wheel.ec));
    } else {
      wheel.bridge.ResetItself();
    }
    std::vector<std::string> serials;
    EXPECT_FALSE(wheel.i2c.EnumDevice(serials, kVid, kPid)) << "still away from the USB bus";
    EXPECT_TRUE(wheel.i2c.CloseDevice(wheel.ec));
    Platform::GetClock()->Sleep(2s);
    ASSERT_TRUE(wheel.i2c.EnumDevice(serials, kVid, kPid));
    ASSERT_TRUE(wheel.i2c.OpenDevice(kSerial, kVid, kPid, wheel.ec));
    ASSERT_TRUE(wheel.i2c.SetTimeoutSetting(kTimeouts));

    EXPECT_TRUE(wheel.i2c.WriteLEDConfig(0x15));
    EXPECT_EQ(wheel.sensor.Register(0x07), 0x15);
    const uint8_t time = wheel.sensor.Register(0x05);
    EXPECT_TRUE(time == 0xFF || time == 0x19) << int{time};
  }
}

// Where neither value of a write of unknown outcome is a read pointer, the next call may have to
// put a filler in its register for a moment. A call never returns true while a register that it
// does not write holds one; where it cannot put the register back, the earlier write's outcome
// stays unknown, also for a field write that reads its own register first, and the next call
// without faults repairs it.
TEST(Faults, NoCallSucceedsWhileARegisterItDoesNotWriteHoldsAFiller) {
  const auto is_old_or_new = [](uint8_t time) { return time == 0xA7 || time == 0x85; };
  const std::pair<const char*, std::function<bool(TessalineI2C&)>> calls[] = {
      {"ReadTemperature",
       [](TessalineI2C& i2c) {
         uint8_t temperature = 0;
         return i2c.ReadTemperature(temperature);
       }},
      {"WriteConfigurationINT",
       [](TessalineI2C& i2c) {
         ErrorCode ec = NO_ERROR;
         return i2c.WriteConfigurationINT(TessalineI2CEnum::Enable, ec);
       }},
      {"WriteLEDConfigEnableLED_DRV",
       [](TessalineI2C& i2c) { return i2c.WriteLEDConfigEnableLED_DRV(TessalineI2CEnum::Enable); }},
  };
  int fillers_seen = 0;
  for (int skip = 0; skip < 40; ++skip) {
    for (const auto& [name, call] : calls) {
      for (const bool frames : {true, false}) {
        SCOPED_TRACE(std::string(name) + (frames ? ", frames from " : ", reports from ") +
                     std::to_string(skip));
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        // 0xA7 opens a register that holds a pointer to itself: no bridge can close.
        wheel.sensor.SetRegister(0x27, 0xA7);
        // The old value is read, then the pointer 0x85 arrives; the transfer of the value fails
        // after the value may have arrived.
        ASSERT_TRUE(wheel.EndAWriteUnknown(0xA7, 0x85));

        if (frames) {
          wheel.sensor.FailFrames(skip, kForEver);
        } else {
          wheel.bridge.FailReports(Bench::WheelBridge::kAnyReport, skip, kForEver);
        }
        const bool succeeded = call(wheel.i2c);
        const uint8_t time = wheel.sensor.Register(0x05);
        if (!is_old_or_new(time)) {
          ++fillers_seen;
          EXPECT_FALSE(succeeded) << "register 0x05 holds " << int{time};
          EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());
        }

        wheel.sensor.FailFrames(0, 0);
        wheel.bridge.FailReports(Bench::WheelBridge::kAnyReport, 0, 0);
        uint8_t temperature = 0;
        EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
        EXPECT_TRUE(is_old_or_new(wheel.sensor.Register(0x05))) << int{wheel.sensor.Register(0x05)};
        EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x11));
        EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
      }
    }
  }
  EXPECT_GT(fillers_seen, 0) << "no fault kept a filler in the register";
}

// One deadline covers a whole call: a read of four registers, or of a coefficient, from a sensor
// that stopped answering or a bridge that babbles ends within 20 s however many steps it has.
TEST(Faults, NoCallTakesLongerThanTwentySeconds) {
  for (const auto& spoil : std::initializer_list<std::function<void(OpenWheel&)>>{
           [](OpenWheel& w) { w.sensor.SetSilent(true); },
           [](OpenWheel& w) { BabbleInPlaceOfAnswers(w.bridge); },
           [](OpenWheel& w) { w.bridge.SetLatency(1h); }}) {
    OpenWheel wheel;
    spoil(wheel);
    Four b{};
    const std::function<bool()> calls[] = {
        [&] { return wheel.i2c.ReadCalX(b[0], b[1], b[2], b[3]); },
        [&] { return wheel.i2c.ReadApplicationMatrix(1, 1, b[0], b[1], b[2], b[3]); },
        [&] { return wheel.i2c.WriteIRScalarY(1, 2, 3, 4); }};
    for (const auto& call : calls) {
      const auto start = wheel.Now();
      EXPECT_FALSE(call());
      EXPECT_LE(wheel.Now() - start, 20s);
    }
    // A caller may bound its calls more tightly, for an operation of many calls.
    const auto start = wheel.Now();
    wheel.i2c.EndCallsBy(start + 5s);
    for (const auto& call : calls) EXPECT_FALSE(call());
    EXPECT_LE(wheel.Now() - start, 5s);
    wheel.i2c.EndCallsBy(std::chrono::microseconds::max());
  }
}

// Objects on one serial share what the host knows of its mailbox; each call on the sensor is the
// only one on its mailbox while it runs, whichever thread makes it.
TEST(Faults, TwoThreadsOnOneSensorDoNotMixTheirFrames) {
  OpenWheel wheel;
  TessalineI2C other;
  ASSERT_TRUE(other.OpenDevice(kSerial, kVid, kPid, wheel.ec));
  ASSERT_TRUE(other.SetTimeoutSetting(kTimeouts));
  const auto run = [](TessalineI2C& i2c, bool time, int& wrong) {
    for (int round = 0; round < 30; ++round) {
      const uint8_t value = static_cast<uint8_t>(time ? 0x10 + round : 0x20 + round % 16);
      uint8_t read = 0;
      const bool ok = time ? i2c.WriteIntegrationTime(value) && i2c.ReadIntegrationTime(read)
                           : i2c.WriteLEDConfig(value) && i2c.ReadLEDConfig(read);
      wrong += !ok || read != value;
    }
  };
  int wrong_time = 0;
  int wrong_led = 0;
  std::thread first([&] { run(wheel.i2c, true, wrong_time); });
  std::thread second([&] { run(other, false, wrong_led); });
  first.join();
  second.join();
  EXPECT_EQ(wrong_time, 0);
  EXPECT_EQ(wrong_led, 0);
  EXPECT_EQ(wheel.sensor.Register(0x05), 0x10 + 29);
  EXPECT_EQ(wheel.sensor.Register(0x07), 0x20 + 29 % 16);
  ErrorCode ec = NO_ERROR;
  EXPECT_TRUE(other.CloseDevice(ec));
}

}  // namespace

namespace {

// A well-formed answer that nobody asked for may come just ahead of a real one, or near one that
// was lost, and tell of another transfer or carry another byte. No call takes it for its own
// answer: a read that returns true gives what the sensor holds, and a write that returns true has
// stored its value.
TEST(Faults, AnAnswerThatNobodyAskedForPassesForNone) {
  int struck = 0;
  for (const uint8_t lost :
       {uint8_t{Bench::WheelBridge::kAnyReport}, uint8_t{kData}, uint8_t{kStatus}}) {
    for (int skip = 0; skip < 30; ++skip) {
      for (int after = 0; after < 3; ++after) {
        SCOPED_TRACE("lost " + std::to_string(lost) + " at " + std::to_string(skip) + ", unasked " +
                     std::to_string(after) + " later");
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        wheel.sensor.SetRegister(0x05, 0x40);
        wheel.sensor.SetRegister(0x06, 0x2E);
        const Four cell = {0x3F, 0x95, 0xF7, 0xF9};
        wheel.sensor.SetCoefficient(16, cell);
        if (lost != Bench::WheelBridge::kAnyReport) wheel.bridge.FailReports(lost, skip, 1);
        wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, lost, skip + after, 1, skip + 1);
        const uint8_t value = skip % 2 == 0 ? 0x19 : 0x87;
        const bool written = wheel.i2c.WriteIntegrationTime(value);
        const uint8_t time = wheel.sensor.Register(0x05);
        if (written) {
          EXPECT_EQ(time, value);
        } else if (!wheel.i2c.LastWriteOutcomeUnknown()) {
          EXPECT_EQ(time, 0x40);
        }
        uint8_t read = 0;
        if (wheel.i2c.ReadTemperature(read)) {
          EXPECT_EQ(read, 0x2E);
        }
        Four b{};
        if (wheel.i2c.ReadApplicationMatrix(0, 0, b[0], b[1], b[2], b[3])) {
          EXPECT_EQ(b, cell);
        }
        EXPECT_EQ(wheel.sensor.Register(0x06), 0x2E);
        EXPECT_EQ(wheel.sensor.Coefficient(16), cell);
        struck += wheel.bridge.Struck().usb[static_cast<int>(Bench::UsbFault::kInputUnasked)] > 0;
      }
    }
  }
  EXPECT_GT(struck, 100);
}

// A bridge that sends a well-formed answer nobody asked for before every answer of its own, which
// follows a millisecond or two later: each call gives what the sensor holds or fails, and ends
// within its 20 s.
TEST(Faults, ABridgeThatBabblesBeforeEveryAnswerTellsTheTruthOrFails) {
  OpenWheel wheel;
  wheel.i2c.EnableRuntimeLog(false);
  // The true answer comes within the pause that follows each fetch.
  auto timing = kTimeouts;
  timing.read_response_delay_us = 3000;
  ASSERT_TRUE(wheel.i2c.SetTimeoutSetting(timing));
  wheel.sensor.SetRegister(0x05, 0x40);
  wheel.sensor.SetRegister(0x06, 0x2E);
  const Four cal = {0x12, 0x9C, 0x3B, 0xE4};
  for (int byte = 0; byte < 4; ++byte) wheel.sensor.SetRegister(0x14 + byte, cal[byte]);
  const Four cell = {0x3F, 0x95, 0xF7, 0xF9};
  wheel.sensor.SetCoefficient(16, cell);
  int struck = 0;
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, 0,
                         kForEver, seed);
    wheel.bridge.FailUsb(Bench::UsbFault::kInputLate, Bench::WheelBridge::kAnyReport, 0, kForEver,
                         1 + seed % 2);
    const std::function<void()> calls[] = {
        [&] {
          uint8_t read = 0;
          if (wheel.i2c.ReadTemperature(read)) {
            EXPECT_EQ(read, 0x2E);
          }
        },
        [&] {
          Four read{};
          if (wheel.i2c.ReadCalX(read[0], read[1], read[2], read[3])) {
            EXPECT_EQ(read, cal);
          }
        },
        [&] {
          Four read{};
          if (wheel.i2c.ReadApplicationMatrix(0, 0, read[0], read[1], read[2], read[3])) {
            EXPECT_EQ(read, cell);
          }
        },
        [&] {
          const uint8_t old = wheel.sensor.Register(0x05);
          const uint8_t value = static_cast<uint8_t>(0x19 + seed);
          if (wheel.i2c.WriteIntegrationTime(value)) {
            EXPECT_EQ(wheel.sensor.Register(0x05), value);
          } else if (!wheel.i2c.LastWriteOutcomeUnknown()) {
            EXPECT_EQ(wheel.sensor.Register(0x05), old);
          }
        }};
    for (const auto& call : calls) {
      const auto start = wheel.Now();
      call();
      EXPECT_LE(wheel.Now() - start, 20s);
    }
    EXPECT_EQ(wheel.sensor.Register(0x06), 0x2E);
    EXPECT_EQ(wheel.sensor.Coefficient(16), cell);
    struck += wheel.bridge.Struck().usb[static_cast<int>(Bench::UsbFault::kInputUnasked)];
  }
  EXPECT_GT(struck, 100);
}

// The answer that nobody asked for may come a millisecond or two before the true one, which then
// shows only after the host has judged by the first: a frame that arrived is not taken for
// refused and sent again, and a byte read is not the other answer's.
TEST(Faults, AnAnswerThatNobodyAskedForJustAheadOfTheTrueOneIsNotTaken) {
  const Four cal = {0x12, 0x9C, 0x3B, 0xE4};
  // The true answer comes within the pause that follows each fetch.
  auto timing = kTimeouts;
  timing.read_response_delay_us = 3000;
  int struck = 0;
  for (const uint8_t id : {uint8_t{kData}, uint8_t{kStatus}}) {
    for (const int late_ms : {1, 2}) {
      for (int skip = 0; skip < 40; ++skip) {
        for (int seed = 0; seed < 24; ++seed) {
          SCOPED_TRACE("report " + std::to_string(id) + " " + std::to_string(skip) + ", " +
                       std::to_string(late_ms) + " ms late, seed " + std::to_string(seed));
          OpenWheel wheel;
          wheel.i2c.EnableRuntimeLog(false);
          ASSERT_TRUE(wheel.i2c.SetTimeoutSetting(timing));
          wheel.sensor.SetRegister(0x05, 0x40);
          wheel.sensor.SetRegister(0x07, 0x2A);
          for (int byte = 0; byte < 4; ++byte) wheel.sensor.SetRegister(0x14 + byte, cal[byte]);
          SendUnaskedAhead(wheel.bridge, id, skip, seed, late_ms);
          const uint8_t led = 0x15;
          if (wheel.i2c.WriteLEDConfig(led)) {
            EXPECT_EQ(wheel.sensor.Register(0x07), led);
          } else if (!wheel.i2c.LastWriteOutcomeUnknown()) {
            EXPECT_EQ(wheel.sensor.Register(0x07), 0x2A);
          }
          Four read{};
          if (wheel.i2c.ReadCalX(read[0], read[1], read[2], read[3])) {
            EXPECT_EQ(read, cal);
          }
          if (wheel.i2c.WriteIntegrationTime(0x87)) {
            EXPECT_EQ(wheel.sensor.Register(0x05), 0x87);
          } else if (!wheel.i2c.LastWriteOutcomeUnknown()) {
            EXPECT_EQ(wheel.sensor.Register(0x05), 0x40);
          }
          EXPECT_THAT(wheel.sensor.Register(0x07), testing::AnyOf(led, 0x2A));
          struck += wheel.bridge.Struck().usb[static_cast<int>(Bench::UsbFault::kInputUnasked)] > 0;
        }
      }
    }
  }
  EXPECT_GT(struck, 400);
}

// A status byte that nobody asked for may show the sensor ready while the chip still reads the true
// one, whose transfer ends late: the fetch that follows finds the chip busy and is not made, and
// the true status byte, coming late, would pass for the data byte, as the chip's word on the
// transfer, a one-byte read that ended well, would bear it out. The wait goes on until the chip
// bears the status byte out.
TEST(Faults, AStatusByteThatNobodyAskedForEndsNoWaitBeforeTheChipBearsItOut) {
  int read = 0;
  // The answer that nobody asked for comes about where the late transfer's would.
  for (int transfer = 0; transfer < 6; ++transfer) {
    for (int answer = std::max(0, transfer - 2); answer <= transfer; ++answer) {
      for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE("transfer " + std::to_string(transfer) + ", answer " + std::to_string(answer) +
                     ", seed " + std::to_string(seed));
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        for (const bool automatic : {false, true}) {
          ASSERT_TRUE(wheel.i2c.SetAutoReadResponse(automatic));
          wheel.sensor.SetRegister(0x26, 0x7A);
          wheel.sensor.SlowFrames(0, 1, 5ms);
          wheel.bridge.FailTransfers(Bench::TransferFault::kCompletesLate, transfer, 1, 2999);
          wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, kData, answer, 1, seed);
          uint8_t value = 0;
          if (wheel.i2c.ReadFromAddress(0x26, value)) {
            EXPECT_EQ(value, 0x7A);
            ++read;
          }
          wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
          wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, kData, 0, 0);
          Platform::GetClock()->Sleep(10s);
        }
      }
    }
  }
  EXPECT_GT(read, 0);
}

// A reset of the configuration whose value frame is lost leaves the mailbox waiting for a value.
// Where the old configuration starts a measurement, no filler keeps it, and none may start the
// reset later: the call that put the filler in does not succeed, the reset's outcome stays
// unknown while the filler stands, and a new write of the configuration ends the doubt.
TEST(Faults, AFillerInTheConfigurationAfterALostResetIsNoSuccess) {
  constexpr uint8_t kOneShot = 0x4C;
  int fillers_seen = 0;
  for (const bool software : {true, false}) {
    for (int transfer = 0; transfer < 12; ++transfer) {
      SCOPED_TRACE((software ? "software reset, transfer " : "factory reset, transfer ") +
                   std::to_string(transfer));
      OpenWheel wheel;
      wheel.i2c.EnableRuntimeLog(false);
      wheel.sensor.SetRegister(0x04, kOneShot);
      wheel.sensor.TakeFrames();
      wheel.bridge.FailTransfers(Bench::TransferFault::kLost, transfer, kForEver);
      ErrorCode ec = NO_ERROR;
      const bool reset = software ? wheel.i2c.WriteConfigurationSRST(Enable, ec)
                                  : wheel.i2c.WriteConfigurationFRST(Enable, ec);
      wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
      if (reset || !wheel.i2c.LastWriteOutcomeUnknown()) continue;
      const uint8_t reset_value = software ? kOneShot | 0x80 : kOneShot | 0x01;
      const bool reset_arrived = std::ranges::count(wheel.sensor.TakeFrames(), reset_value) > 0;
      uint8_t temperature = 0;
      const bool read = wheel.i2c.ReadTemperature(temperature);
      const uint8_t configuration = wheel.sensor.Register(0x04);
      if (configuration == kOneShot || reset_arrived) continue;
      ++fillers_seen;
      const int measurements = wheel.sensor.MeasurementCount();
      EXPECT_FALSE(read) << "the configuration holds " << int{configuration};
      EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());
      EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
      EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());
      EXPECT_TRUE(wheel.i2c.WriteConfiguration(kOneShot, ec));
      EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
      EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
      EXPECT_EQ(wheel.sensor.Register(0x04) & 0x7C, kOneShot);
      EXPECT_EQ(wheel.sensor.MeasurementCount(), measurements + 1);
    }
  }
  EXPECT_GT(fillers_seen, 0);
}

// The values that the frames store, one register after another, from a mailbox that waits for the
// value of `awaiting` where it is given; read pointers store nothing.
std::vector<std::pair<uint8_t, uint8_t>> StoresOf(const std::vector<uint8_t>& frames,
                                                  std::optional<uint8_t> awaiting) {
  std::vector<std::pair<uint8_t, uint8_t>> stores;
  for (const uint8_t frame : frames) {
    if (awaiting) {
      stores.emplace_back(*awaiting, frame);
      awaiting.reset();
    } else if ((frame & 0x80) != 0) {
      awaiting = static_cast<uint8_t>(frame & 0x7F);
    }
  }
  return stores;
}

// A sensor that took the pointer and stays busy for longer than one wait is waited for once more,
// rather than left waiting for a value that the next call would have to replace.
TEST(Faults, ASensorBusyWithThePointerGetsItsValue) {
  OpenWheel wheel;
  wheel.sensor.SetFrameTime(4s, 4s);
  EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x19));
  EXPECT_EQ(wheel.sensor.Register(0x05), 0x19);
  wheel.sensor.SetFrameTime(300us, 5ms);
}

// Neither 0xA0 nor 0xD6 is a read pointer, 0xA0 opens a calibrated value and 0xD6 an address
// without a register that holds no read pointer either. When the pointer of the write of 0xD6 may
// have arrived, the next write of the same register brings the mailbox back through that address,
// so that the register takes its old value, the pending one or the new one, and no filler.
TEST(Faults, TheNextWriteOfARegisterPutsNoFillerInIt) {
  OpenWheel wheel;
  wheel.i2c.EnableRuntimeLog(false);
  wheel.sensor.SetRegister(0x56, 0x90);
  // The old value is read, then the pointer arrives and its transfer fails.
  bool waiting = false;
  for (int transfer = 0; transfer < 20 && !waiting; ++transfer) {
    wheel.sensor.SetRegister(0x05, 0xA0);
    wheel.sensor.TakeFrames();
    wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, transfer, 1);
    const bool unknown =
        !wheel.i2c.WriteIntegrationTime(0xD6) && wheel.i2c.LastWriteOutcomeUnknown();
    wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
    const std::vector<uint8_t> frames = wheel.sensor.TakeFrames();
    waiting = unknown && !frames.empty() && frames.back() == 0x85;
    uint8_t time = 0;
    if (!waiting) {
      ASSERT_TRUE(wheel.i2c.ReadIntegrationTime(time));
    }
  }
  ASSERT_TRUE(waiting) << "no fault left the mailbox waiting for the value";
  EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0xE2));
  EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
  EXPECT_EQ(wheel.sensor.Register(0x05), 0xE2);
  for (const auto& [address, value] : StoresOf(wheel.sensor.TakeFrames(), 0x05)) {
    if (address == 0x05) {
      EXPECT_TRUE(value == 0xA0 || value == 0xD6 || value == 0xE2) << int{value};
    }
  }
}

// 0xA7 and 0x86 open registers that a measurement fills. The second holds a pointer to itself;
// the first holds a read pointer, or a write pointer to another that holds one. Where a frame of
// the write of 0x86 may not have arrived, the mailbox is brought back through those registers,
// each given its own content: the register written takes only its old value or the new one, and
// nothing else changes, whether the sensor ignores values for registers that are not writable or
// stores them.
TEST(Faults, AWriteBridgesThroughMeasuredRegistersRatherThanPutAFillerInItsOwn) {
  using Contents = std::map<uint8_t, uint8_t>;
  for (const Contents& contents :
       {Contents{{0x06, 0x86}, {0x27, 0x31}}, Contents{{0x06, 0x86}, {0x27, 0xB0}, {0x30, 0x31}}}) {
    int bridged = 0;
    for (const auto foreign : {Bench::ForeignValues::kIgnored, Bench::ForeignValues::kStored}) {
      for (const auto fault :
           {Bench::TransferFault::kArrivesButFails, Bench::TransferFault::kLost}) {
        for (int transfer = 0; transfer < 20; ++transfer) {
          SCOPED_TRACE(std::to_string(contents.size() - 1) + " hops, sensor " +
                       std::to_string(static_cast<int>(foreign)) + ", fault " +
                       std::to_string(static_cast<int>(fault)) + ", transfer " +
                       std::to_string(transfer));
          OpenWheel wheel;
          wheel.i2c.EnableRuntimeLog(false);
          wheel.sensor.SetKind(Bench::BusyFrames::kRefused, foreign);
          wheel.sensor.SetRegister(0x05, 0xA7);
          for (const auto& [address, content] : contents)
            wheel.sensor.SetRegister(address, content);
          wheel.sensor.TakeValues();
          wheel.bridge.FailTransfers(fault, transfer, 1);
          const bool written = wheel.i2c.WriteIntegrationTime(0x86);
          const bool unknown = wheel.i2c.LastWriteOutcomeUnknown();
          wheel.bridge.FailTransfers(fault, 0, 0);
          const uint8_t left = wheel.sensor.Register(0x05);
          if (written) {
            EXPECT_EQ(left, 0x86);
          } else if (!unknown) {
            EXPECT_EQ(left, 0xA7);
          }
          uint8_t time = 0;
          EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
          EXPECT_EQ(time, wheel.sensor.Register(0x05));
          for (const auto& [address, value] : wheel.sensor.TakeValues()) {
            if (address == 0x05) {
              EXPECT_TRUE(value == 0xA7 || value == 0x86) << int{value};
            } else {
              ASSERT_TRUE(contents.contains(address)) << int{address};
              EXPECT_EQ(value, contents.at(address));
              ++bridged;
            }
          }
          for (const auto& [address, content] : contents) {
            EXPECT_EQ(wheel.sensor.Register(address), content);
          }
        }
      }
    }
    EXPECT_GT(bridged, 0);
  }
}

// Runs `check` on a fresh wheel for each transfer, of the first `transfers`, that breaks off after
// its frame arrived or loses its frame; `check` arms the fault itself.
void ForEachBrokenTransfer(
    int transfers,
    const std::function<void(OpenWheel&, Bench::TransferFault fault, int transfer)>& check) {
  for (const auto fault : {Bench::TransferFault::kArrivesButFails, Bench::TransferFault::kLost}) {
    for (int transfer = 0; transfer < transfers; ++transfer) {
      SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + ", transfer " +
                   std::to_string(transfer));
      OpenWheel wheel;
      wheel.i2c.EnableRuntimeLog(false);
      check(wheel, fault, transfer);
    }
  }
}

// 0x85 is the write pointer of the integration time itself. Asked for it while it holds it, the
// library reads the register and sends no frame whose doubt only a third value could end.
TEST(Faults, AWriteOfARegistersOwnPointerThatItHoldsPutsNoOtherValueInIt) {
  ForEachBrokenTransfer(12, [](OpenWheel& wheel, Bench::TransferFault fault, int transfer) {
    wheel.sensor.SetRegister(0x05, 0x85);
    wheel.sensor.TakeValues();
    wheel.bridge.FailTransfers(fault, transfer, 1);
    const bool written = wheel.i2c.WriteIntegrationTime(0x85);
    wheel.bridge.FailTransfers(fault, 0, 0);
    EXPECT_TRUE(written || wheel.i2c.WriteIntegrationTime(0x85));
    EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x31));
    EXPECT_EQ(wheel.sensor.Register(0x05), 0x31);
    for (const auto& [address, value] : wheel.sensor.TakeValues()) {
      EXPECT_EQ(address, 0x05);
      EXPECT_TRUE(value == 0x85 || value == 0x31) << int{value};
    }
  });
}

// Where reads stop after the pointer of a write went in, the mailbox waits for the value across
// calls, and the next write of the register brings it back. Neither value of the write is a read
// pointer: 0x87 opens the LED configuration, which the sensor sets afresh at power-on, so its
// content is not known after the call, and 0xA7 a measured register, but 0xFF an address without a
// register; 0xD4 opens the read port, which only fills the data registers, where 0x85 opens the
// register itself and 0xD5 the write port. The register takes only values that the calls may leave.
TEST(Faults, AMailboxLeftWaitingAcrossCallsIsBroughtBackWithoutAThirdValue) {
  struct Case {
    uint8_t old_value;
    uint8_t ended;
    uint8_t next;
  };
  for (const Case c : {Case{0x87, 0xFF, 0xA7}, Case{0xD4, 0x85, 0xD5}}) {
    int unknown = 0;
    for (const auto foreign : {Bench::ForeignValues::kIgnored, Bench::ForeignValues::kStored}) {
      for (int skip = 0; skip < 16; ++skip) {
        SCOPED_TRACE("old " + std::to_string(c.old_value) + ", sensor " +
                     std::to_string(static_cast<int>(foreign)) + ", reads " + std::to_string(skip));
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        wheel.sensor.SetKind(Bench::BusyFrames::kDropped, foreign);
        wheel.sensor.SetRegister(0x05, c.old_value);
        wheel.sensor.SetRegister(0x07, 0x4B);
        wheel.sensor.TakeValues();
        wheel.sensor.FailReads(skip, 1000000);
        wheel.i2c.WriteIntegrationTime(c.ended);
        unknown += wheel.i2c.LastWriteOutcomeUnknown();
        wheel.sensor.FailReads(0, 0);
        EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(c.next));
        EXPECT_EQ(wheel.sensor.Register(0x05), c.next);
        EXPECT_EQ(wheel.sensor.Register(0x07), 0x4B);
        for (const auto& [address, value] : wheel.sensor.TakeValues()) {
          if (address != 0x05) continue;
          EXPECT_TRUE(value == c.old_value || value == c.ended || value == c.next) << int{value};
        }
      }
    }
    EXPECT_GT(unknown, 0);
  }
}

// Where a frame of a write whose old and new values are both write pointers may not have arrived,
// the mailbox is brought back through the registers that they open, and a sensor that stores
// values for registers that are not writable is sent as few as can be:
// - 0xDF opens an address without a register, 0xD1 a register that stages a coefficient, which
//   takes values: the bridge goes through that one;
// - 0xBA and 0xB3 both open measured registers. 0x3A holds a write pointer to 0x25, which holds a
//   read pointer; 0x33 holds a read pointer. The bridge goes through 0x33 alone: through 0x3A, a
//   mailbox that waited for the value would go on to 0x25 and store one there where the pointer
//   had arrived after all.
TEST(Faults, AWriteBridgesThroughTheFewestRegistersThatTakeNoValues) {
  struct Case {
    uint8_t old_value;
    uint8_t value;
    std::map<uint8_t, uint8_t> contents;
    uint8_t bridge;
    std::optional<uint8_t> closed_with;
  };
  for (const Case& c : {Case{0xDF, 0xD1, {{0x5F, 0x3B}}, 0x51, std::nullopt},
                        Case{0xBA, 0xB3, {{0x3A, 0xA5}, {0x25, 0x49}, {0x33, 0x31}}, 0x33, 0x31}}) {
    int bridged = 0;
    ForEachBrokenTransfer(20, [&](OpenWheel& wheel, Bench::TransferFault fault, int transfer) {
      SCOPED_TRACE("old " + std::to_string(c.old_value));
      wheel.sensor.SetKind(Bench::BusyFrames::kRefused, Bench::ForeignValues::kStored);
      wheel.sensor.SetRegister(0x05, c.old_value);
      for (const auto& [address, content] : c.contents) wheel.sensor.SetRegister(address, content);
      wheel.sensor.TakeValues();
      wheel.bridge.FailTransfers(fault, transfer, 1);
      wheel.i2c.WriteIntegrationTime(c.value);
      wheel.bridge.FailTransfers(fault, 0, 0);
      uint8_t time = 0;
      EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
      for (const auto& [address, value] : wheel.sensor.TakeValues()) {
        if (address == 0x05) {
          EXPECT_TRUE(value == c.old_value || value == c.value) << int{value};
        } else {
          EXPECT_EQ(address, c.bridge);
          if (c.closed_with) {
            EXPECT_EQ(value, *c.closed_with);
          }
          ++bridged;
        }
      }
    });
    EXPECT_GT(bridged, 0);
  }
}

// A reset whose value frame may or may not have arrived is made within its call: its configuration
// may take a filler on the way, which the reset then replaces, and the calls after it go on.
TEST(Faults, AResetWhoseValueMayBeLostIsMadeWithinItsCall) {
  constexpr uint8_t kOneShot = 0x2C;
  for (int transfer = 0; transfer < 8; ++transfer) {
    SCOPED_TRACE("transfer " + std::to_string(transfer));
    OpenWheel wheel;
    wheel.i2c.EnableRuntimeLog(false);
    wheel.sensor.SetRegister(0x04, kOneShot);
    wheel.bridge.FailTransfers(Bench::TransferFault::kLost, transfer, 1);
    ErrorCode ec = NO_ERROR;
    const bool reset = wheel.i2c.WriteConfigurationSRST(Enable, ec);
    wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
    EXPECT_TRUE(reset || wheel.i2c.LastWriteOutcomeUnknown());
    Platform::GetClock()->Sleep(100ms);
    EXPECT_TRUE(wheel.i2c.WriteLEDConfig(0x15));
    EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
    EXPECT_EQ(wheel.sensor.Register(0x07) & 0x7F, 0x15);
  }
}

// A sensor resets once it has worked on the frame that asks for it, which may take long, also
// longer than one wait for a ready sensor: the reset's call ends only after the reset began, so
// that it changes nothing that a later call reports on.
TEST(Faults, AResetHasBegunWhenItsCallEnds) {
  for (const auto slow : {2000ms, 4500ms}) {
    for (const bool software : {true, false}) {
      SCOPED_TRACE(std::string(software ? "software reset" : "factory reset") + ", busy for " +
                   std::to_string(slow.count()) + " ms");
      OpenWheel wheel;
      wheel.sensor.SetRegister(0x04, 0x10);
      // The configuration is read twice, then the pointer; the value keeps the sensor busy.
      wheel.sensor.SlowFrames(3, 1, slow);
      ErrorCode ec = NO_ERROR;
      EXPECT_TRUE(software ? wheel.i2c.WriteConfigurationSRST(Enable, ec)
                           : wheel.i2c.WriteConfigurationFRST(Enable, ec));
      EXPECT_EQ(wheel.sensor.Struck().slow_frames, 1);
      EXPECT_EQ(wheel.sensor.Register(0x04), 0x00) << "the reset has not begun";
      wheel.sensor.SlowFrames(0, 0, 0us);
    }
  }
}

// A one-shot configuration written over itself starts a measurement wherever its value arrived,
// though it reads back the same: where a frame may have arrived unseen, the write is no failure,
// and the next call finds nothing left unknown.
TEST(Faults, AOneShotWrittenOverItselfIsNeverAFailureThatMeasured) {
  constexpr uint8_t kOneShot = 0x0C;
  int unknown = 0;
  for (const Bench::FetchedBytes fetch :
       {Bench::FetchedBytes::kCleared, Bench::FetchedBytes::kKept}) {
    for (int transfer = 0; transfer < 10; ++transfer) {
      for (const auto fault :
           {Bench::TransferFault::kCompletesLate, Bench::TransferFault::kArrivesButFails}) {
        for (const int count : {1, 2, 4, kForEver}) {
          OpenWheel wheel;
          wheel.i2c.EnableRuntimeLog(false);
          wheel.sensor.SetKind(BusyFrames::kRefused, ForeignValues::kIgnored, fetch);
          wheel.sensor.SetRegister(0x04, kOneShot);
          const int measurements = wheel.sensor.MeasurementCount();
          wheel.bridge.FailTransfers(fault, transfer, count, 5000);
          ErrorCode ec = NO_ERROR;
          const bool written = wheel.i2c.WriteConfiguration(kOneShot, ec);
          wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
          const bool started = wheel.sensor.MeasurementCount() > measurements;
          unknown += wheel.i2c.LastWriteOutcomeUnknown();
          EXPECT_TRUE(!started || written || wheel.i2c.LastWriteOutcomeUnknown())
              << "transfer " << transfer << "+" << count;
          uint8_t time = 0;
          EXPECT_TRUE(wheel.i2c.ReadIntegrationTime(time));
          if (count == 1) {
            EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown()) << "transfer " << transfer;
          }
        }
      }
    }
  }
  EXPECT_GT(unknown, 0);
}

// A status byte that shows the sensor ready may be an answer that nobody asked for, come in front
// of the true one while the sensor is still busy, here storing a coefficient, and a sensor that
// takes a frame while busy drops it: the value that follows a dropped pointer opens another
// register. Wherever such an answer comes and whatever it says, a write leaves every other
// register as it was, and returns true only where its own holds the value.
TEST(Faults, AReadyStatusThatNobodyAskedForDropsNoFrameUnseen) {
  int struck = 0;
  for (const bool auto_read : {false, true}) {
    for (int skip = 0; skip < 12; ++skip) {
      for (int seed = 0; seed < 32; ++seed) {
        SCOPED_TRACE(std::string(auto_read ? "auto-read, " : "") + "answer " +
                     std::to_string(skip) + " seed " + std::to_string(seed));
        OpenWheel wheel;
        wheel.i2c.EnableRuntimeLog(false);
        EXPECT_TRUE(wheel.i2c.SetAutoReadResponse(auto_read));
        wheel.sensor.SetKind(BusyFrames::kDropped, ForeignValues::kStored);
        wheel.sensor.SetFrameTime(std::chrono::microseconds(20), std::chrono::milliseconds(12));
        // The true answer may come well after the one that stands in for it.
        wheel.bridge.SetLatency(std::chrono::milliseconds(0), std::chrono::milliseconds(3), seed);
        ASSERT_TRUE(wheel.i2c.WriteNormIntegrationTime(0x23));
        std::array<uint8_t, 0x80> before{};
        for (int address = 0; address < 0x80; ++address)
          before[address] = wheel.sensor.Register(static_cast<uint8_t>(address));
        wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, skip,
                             1, seed);
        const bool written = wheel.i2c.WriteToAddress(0x50, 0xEA);
        struck += UnaskedStruck(wheel.bridge);
        wheel.bridge.FailUsb(Bench::UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, 0, 0);
        uint8_t staged = 0;
        EXPECT_TRUE(wheel.i2c.ReadFromAddress(0x50, staged));
        if (written) {
          EXPECT_EQ(wheel.sensor.Register(0x50), 0xEA);
        }
        for (int address = 0; address < 0x80; ++address) {
          if (address >= 0x50 && address <= 0x53) continue;
          EXPECT_EQ(wheel.sensor.Register(static_cast<uint8_t>(address)), before[address])
              << "register " << address;
        }
      }
    }
  }
  EXPECT_GT(struck, 0);
}

}  // namespace

// A one-shot configuration written over itself whose value may have arrived cannot be told by a
// look: it is neither looked at for ever nor sent again once the looks run out, so one write
// starts one measurement at most, and none that it does not own to.
TEST(Faults, AOneShotWriteStartsOneMeasurementAtMost) {
  constexpr uint8_t kOneShotMode = 0x0C;
  for (int transfer = 0; transfer < 8; ++transfer) {
    for (const auto fault :
         {Bench::TransferFault::kArrivesButFails, Bench::TransferFault::kCompletesLate}) {
      SCOPED_TRACE("transfer " + std::to_string(transfer));
      OpenWheel wheel;
      wheel.i2c.EnableRuntimeLog(false);
      wheel.sensor.SetRegister(0x04, kOneShotMode);
      wheel.bridge.FailTransfers(fault, transfer, 1, 5000);
      const int measurements = wheel.sensor.MeasurementCount();
      ErrorCode ec = NO_ERROR;
      const bool written = wheel.i2c.WriteConfiguration(kOneShotMode, ec);
      const int started = wheel.sensor.MeasurementCount() - measurements;
      EXPECT_LE(started, 1);
      EXPECT_TRUE(started == 0 || written || wheel.i2c.LastWriteOutcomeUnknown());
    }
  }
}

// Where a write of unknown outcome left the mailbox waiting for its value, the next write of the
// same register lends its own value to bring it back. That value is no filler to give the old one
// back over: a later call leaves it, and the write that lent it owns to it where it fails.
TEST(Faults, AValueLentToBringTheMailboxBackIsNotRepaired) {
  OpenWheel wheel;
  wheel.sensor.SetRegister(0x05, 0x24);
  // The pointer 0x85 is taken, and the sensor stays busy for longer than the value is given.
  wheel.sensor.SlowFrames(1, 1, std::chrono::seconds(7));
  // Kept: the old value is given back as the filler.
  EXPECT_FALSE(wheel.i2c.WriteIntegrationTime(0xD4));
  EXPECT_FALSE(wheel.i2c.LastWriteOutcomeUnknown());
  EXPECT_EQ(wheel.sensor.Register(0x05), 0x24);

  // The lent value arrives; every frame after it is refused.
  wheel.sensor.FailFrames(1, kForEver);
  EXPECT_FALSE(wheel.i2c.WriteIntegrationTime(0x38));
  EXPECT_TRUE(wheel.i2c.LastWriteOutcomeUnknown());
  EXPECT_EQ(wheel.sensor.Register(0x05), 0x38);

  wheel.sensor.FailFrames(0, 0);
  uint8_t temperature = 0;
  EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
  EXPECT_EQ(wheel.sensor.Register(0x05), 0x38);
}

// 0x87 opens the LED configuration, which holds the read pointer 0x76, so a write of 0x99 over
// 0x87 whose frames may not have arrived is brought back through it. Where the mailbox may still
// wait for the LED configuration's content, the next write of the integration time does not lend
// its own value: it would go into the LED configuration, which no call writes.
TEST(Faults, AValueIsNotLentWhereTheMailboxMayWaitForABridgesContent) {
  int unknown = 0;
  for (const auto fetched : {FetchedBytes::kCleared, FetchedBytes::kKept}) {
    for (const int refused : {4, 5, 6, kForEver}) {
      for (const int count : {1, 12}) {
        for (int transfer = 0; transfer < 24; ++transfer) {
          SCOPED_TRACE("fetched " + std::to_string(static_cast<int>(fetched)) + ", frames from " +
                       std::to_string(refused) + ", transfers " + std::to_string(transfer) + "+" +
                       std::to_string(count));
          OpenWheel wheel;
          wheel.i2c.EnableRuntimeLog(false);
          wheel.sensor.SetKind(BusyFrames::kRefused, ForeignValues::kIgnored, fetched);
          wheel.sensor.SetRegister(0x05, 0x87);
          wheel.sensor.SetRegister(0x07, 0x76);
          wheel.sensor.TakeValues();
          wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, transfer, count);
          wheel.sensor.FailFrames(refused, kForEver);
          unknown += !wheel.i2c.WriteIntegrationTime(0x99) && wheel.i2c.LastWriteOutcomeUnknown();
          wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, 0, 0);
          wheel.sensor.FailFrames(0, 0);
          EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x04));
          EXPECT_EQ(wheel.sensor.Register(0x05), 0x04);
          EXPECT_EQ(wheel.sensor.Register(0x07), 0x76);
          for (const auto& [address, value] : wheel.sensor.TakeValues()) {
            if (address == 0x07) {
              EXPECT_EQ(value, 0x76);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(unknown, 0) << "no write of unknown outcome was tried";
}

// The confirmation of a value may be an answer that nobody asked for, come well before the true
// one, which says that the frame was lost. The write waits for the sensor to take the value
// before it returns, so the true answer shows, and it returns true only where it was stored.
TEST(Faults, AWriteConfirmedByAnAnswerNobodyAskedForIsTrueOnlyWhereStored) {
  constexpr uint8_t kTransferStatus = 0x16;
  const auto prepare = [](OpenWheel& wheel) {
    wheel.sensor.SetRegister(0x05, 0x40);
    // A poll, the pointer and a poll go through; the value never arrives.
    wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 3, 1);
  };
  const auto check = [](OpenWheel& wheel) {
    if (wheel.i2c.WriteIntegrationTime(0x19)) {
      EXPECT_EQ(wheel.sensor.Register(0x05), 0x19);
    }
  };
  EXPECT_GT(ForEveryUnaskedAhead(kTransferStatus, 6, 48, 20, prepare, check), 0);
}

// The data of a read may come behind an answer that nobody asked for, which says that the read
// ended with another byte. The chip is asked how its read ended before the byte counts, and the
// true answer comes before its reply: a read that returns true gives the register's content.
TEST(Faults, AReadAnsweredAheadByAnAnswerNobodyAskedForGivesOnlyTheContent) {
  constexpr uint8_t kReadData = 0x13;
  const auto prepare = [](OpenWheel& wheel) { wheel.sensor.SetRegister(0x05, 0x40); };
  const auto check = [](OpenWheel& wheel) {
    uint8_t time = 0;
    if (wheel.i2c.ReadIntegrationTime(time)) {
      EXPECT_EQ(time, 0x40);
    }
  };
  EXPECT_GT(ForEveryUnaskedAhead(kReadData, 6, 48, 3, prepare, check), 0);
}

// 0x99 and 0xAE open registers that hold pointers to themselves: no bridge can close.
void OpenNoBridge(Bench::WheelSensor& sensor) {
  sensor.SetRegister(0x19, 0x99);
  sensor.SetRegister(0x2E, 0xAE);
}

// A write whose value is a write pointer must be able to give the register's old value back, since
// a frame that may not have arrived could leave a filler there that only the old value or the new
// one replaces. One that cannot read the old value does not begin: no later call can then hand
// the register the value of a write whose outcome was left unknown.
TEST(Faults, AWriteThatCannotReadTheValueToGiveBackDoesNotBegin) {
  int unknown = 0;
  for (int refused = 1; refused <= 24; ++refused) {
    for (int spoiled = 0; spoiled < 16; ++spoiled) {
      SCOPED_TRACE("refused " + std::to_string(refused) + " spoiled " + std::to_string(spoiled));
      OpenWheel wheel;
      wheel.i2c.EnableRuntimeLog(false);
      OpenNoBridge(wheel.sensor);
      wheel.sensor.SetRegister(0x05, 0x99);
      wheel.bridge.FailReports(kAddressRead, 0, refused);
      wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, spoiled, 1);
      const bool written = wheel.i2c.WriteIntegrationTime(0xAE);
      unknown += wheel.i2c.LastWriteOutcomeUnknown();
      const uint8_t left = wheel.sensor.Register(0x05);
      EXPECT_EQ(left, written ? 0xAE : left);
      wheel.bridge.FailReports(kAddressRead, 0, 0);
      wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, 0, 0);
      uint8_t first = 0;
      uint8_t second = 0;
      EXPECT_TRUE(wheel.i2c.ReadHWVersion(first, second));
      // The read gives back the old value where a filler stands, and changes nothing else.
      const uint8_t now = wheel.sensor.Register(0x05);
      EXPECT_TRUE(now == left || now == 0x99) << int{now};
    }
  }
  EXPECT_GT(unknown, 0);
}

// The look that brings a mailbox back in step, after a write whose pointer may not have arrived,
// may be answered by one that nobody asked for. It then tells nothing, and no call that does not
// write the register leaves it holding a filler and returns true.
TEST(Faults, ALookAnsweredByOneNobodyAskedForTellsNothing) {
  constexpr uint8_t kReadData = 0x13;
  int struck = 0;
  for (int spoiled = 0; spoiled < 8; ++spoiled) {
    SCOPED_TRACE("spoiled " + std::to_string(spoiled));
    uint8_t left = 0;
    const auto prepare = [&](OpenWheel& wheel) {
      OpenNoBridge(wheel.sensor);
      wheel.sensor.SetRegister(0x05, 0x99);
      wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, spoiled, 1);
      wheel.i2c.WriteIntegrationTime(0xAE);
      wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, 0, 0);
      left = wheel.sensor.Register(0x05);
    };
    const auto check = [&](OpenWheel& wheel) {
      uint8_t temperature = 0;
      if (wheel.i2c.ReadTemperature(temperature)) {
        const uint8_t now = wheel.sensor.Register(0x05);
        EXPECT_TRUE(now == left || now == 0x99 || now == 0xAE) << int{now};
      }
    };
    struck += ForEveryUnaskedAhead(kReadData, 8, 16, 3, prepare, check);
  }
  EXPECT_GT(struck, 0);
}

// Writes `value` to the integration time of a sensor that stores values for registers that are
// not writable, of each kind that the busy and fetched bytes allow, holding `registers`, where a
// transfer breaks off after its frame arrived at each of 16 places and the sensor then refuses
// every frame after each of 8; then heals the faults and runs `check`.
void AfterEveryBrokenWrite(const std::map<uint8_t, uint8_t>& registers, uint8_t value,
                           const std::function<void(OpenWheel&)>& check) {
  for (const auto busy : {Bench::BusyFrames::kRefused, Bench::BusyFrames::kDropped}) {
    for (const auto fetched : {Bench::FetchedBytes::kCleared, Bench::FetchedBytes::kKept}) {
      for (int transfer = 0; transfer < 16; ++transfer) {
        for (int refused = 0; refused < 8; ++refused) {
          SCOPED_TRACE("busy " + std::to_string(static_cast<int>(busy)) + ", fetched " +
                       std::to_string(static_cast<int>(fetched)) + ", transfer " +
                       std::to_string(transfer) + ", refused after " + std::to_string(refused));
          OpenWheel wheel;
          wheel.i2c.EnableRuntimeLog(false);
          wheel.sensor.SetKind(busy, Bench::ForeignValues::kStored, fetched);
          for (const auto& [address, content] : registers)
            wheel.sensor.SetRegister(address, content);
          wheel.sensor.TakeValues();
          wheel.bridge.FailTransfers(Bench::TransferFault::kArrivesButFails, transfer, 1);
          wheel.sensor.FailFrames(refused, kForEver);
          EXPECT_FALSE(wheel.i2c.WriteIntegrationTime(value) &&
                       wheel.sensor.Register(0x05) != value);
          wheel.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
          wheel.sensor.FailFrames(0, 0);
          check(wheel);
        }
      }
    }
  }
}

// 0x99 and 0xBF are both write pointers; 0x99 opens a register that holds a pointer to itself, so
// no bridge closes there, and 0xBF opens a calculated value, which holds a read pointer. A write of
// 0xBF whose frames break off may leave the mailbox waiting for that value, on the bridge. The next
// write of the same register closes the bridge with its content before it lends its own value, so
// that a sensor storing values for registers that are not writable keeps what the calculated value
// held.
TEST(Faults, AWriteClosesAnOpenBridgeBeforeItLendsItsValue) {
  constexpr uint8_t kCalculated = 0x3F;
  constexpr uint8_t kContent = 0x2E;
  int bridged = 0;
  AfterEveryBrokenWrite({{0x05, 0x99}, {0x19, 0x99}, {kCalculated, kContent}}, 0xBF,
                        [&](OpenWheel& wheel) {
                          EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0x55));
                          EXPECT_EQ(wheel.sensor.Register(0x05), 0x55);
                          EXPECT_EQ(wheel.sensor.Register(kCalculated), kContent);
                          for (const auto& [address, value] : wheel.sensor.TakeValues()) {
                            if (address != kCalculated) continue;
                            EXPECT_EQ(value, kContent);
                            ++bridged;
                          }
                        });
  EXPECT_GT(bridged, 0);
}

// 0xFF and 0x84 are both write pointers; 0x84 opens the configuration, whose bridge a call that
// ends out of step drops, as the sensor may have lost its power since. A write of 0x84 whose frames
// break off may leave the mailbox waiting for the value. The next write of the same register,
// 0xA7, opens a measured register; the old value opens an address without a register, so that a
// way waiting for the value takes the old value, and no third value stands there on the way.
TEST(Faults, AWriteAfterOneLeftWaitingBridgesThroughTheOldValue) {
  int waited = 0;
  AfterEveryBrokenWrite({{0x05, 0xFF}}, 0x84, [&](OpenWheel& wheel) {
    const auto before = wheel.sensor.TakeValues();
    const bool waiting =
        std::ranges::none_of(before, [](const auto& taken) { return taken.first == 0x05; });
    EXPECT_TRUE(wheel.i2c.WriteIntegrationTime(0xA7));
    EXPECT_EQ(wheel.sensor.Register(0x05), 0xA7);
    for (const auto& [address, value] : wheel.sensor.TakeValues()) {
      if (address != 0x05) continue;
      EXPECT_TRUE(value == 0xFF || value == 0x84 || value == 0xA7) << int{value};
      if (waiting && value == 0xFF) ++waited;
    }
  });
  EXPECT_GT(waited, 0);
}
