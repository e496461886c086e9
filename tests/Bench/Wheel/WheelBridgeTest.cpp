#include "Bench/Wheel/WheelBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Platform/Core/Clock.h"

namespace {

using namespace std::chrono_literals;
using Bench::TransferFault;
using Bench::UsbFault;
using Platform::HidReport;
using Reports = std::vector<HidReport>;

const HidReport kAskStatus = {0x15, 0x01};
const HidReport kForce = {0x12, 0, 1};
const HidReport kCancel = {0x17, 0x01};
// 100 kHz, own address 0x02, no automatic sending, no time-outs, no retry limit.
const HidReport kPowerOnConfig = {0x06, 0x00, 0x01, 0x86, 0xA0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0};

HidReport Frame(uint8_t byte) { return {0x14, 0x92, 2, 0x01, byte}; }
HidReport AddressRead(uint8_t command) { return {0x11, 0x92, 0, 1, 1, command}; }

// The input reports that have arrived.
Reports ArrivedAt(Platform::HidDevice& device) {
  Reports arrived;
  for (auto report = device.Read(0ms); report && !report->empty(); report = device.Read(0ms)) {
    arrived.push_back(*report);
  }
  return arrived;
}

class WheelBridge : public testing::Test {
 protected:
  static void Wait(std::chrono::microseconds time) { Platform::GetClock()->Sleep(time); }
  static std::chrono::microseconds Now() { return Platform::GetClock()->Now(); }

  void Send(const HidReport& report) { ASSERT_TRUE(p_device_->Write(report)); }

  // Status 0 and status 1 of the transfer.
  std::pair<int, int> Status() {
    const HidReport answer = StatusReport();
    return answer.size() >= 3 ? std::pair(int{answer[1]}, int{answer[2]}) : std::pair(-1, -1);
  }

  HidReport StatusReport() {
    Send(kAskStatus);
    return p_device_->Read(0ms).value_or(HidReport());
  }

  HidReport Forced() {
    Send(kForce);
    return p_device_->Read(0ms).value_or(HidReport());
  }

  Reports Arrived() { return ArrivedAt(*p_device_); }

  Platform::ScopedBackEnd<Platform::Clock> clock_{Platform::ClockSeam(),
                                                  std::make_shared<Platform::VirtualClock>()};
  std::shared_ptr<Bench::WheelBridge> p_bridge_ =
      std::make_shared<Bench::WheelBridge>(Bench::WheelSettings{});
  std::unique_ptr<Platform::HidDevice> p_device_ = p_bridge_->Open();
};

constexpr std::pair kBusy = {1, 3};
constexpr std::pair kComplete = {2, 5};

// A frame is 29 bit times at 100 kHz, and the sensor holds the clock for 20 µs after it, or for
// 3 ms while it stores a coefficient. It takes the next frame 300 µs after that.
TEST_F(WheelBridge, MovesAFrameInTheTimeOfItsBitsAndSaysBusyMeanwhile) {
  Send(Frame(0x05));
  EXPECT_EQ(Status(), kBusy);
  Wait(309us);
  EXPECT_EQ(Status(), kBusy);
  Wait(1us);
  EXPECT_EQ(Status(), kComplete);

  Wait(300us);
  Send(Frame(0xD5));
  Wait(310us + 300us);
  Send(Frame(0x10));
  Wait(310us + 2900us);
  EXPECT_EQ(Status(), kBusy);
  Wait(100us);
  EXPECT_EQ(Status(), kComplete);

  // At 400 kHz the bits take a quarter of the time.
  Wait(5ms);
  ASSERT_TRUE(p_device_->SetFeature({0x06, 0x00, 0x06, 0x1A, 0x80, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}));
  Send(Frame(0x05));
  Wait(72us + 20us);
  EXPECT_EQ(Status(), kComplete);
  EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x05, 0xD5, 0x10, 0x05}));
}

TEST_F(WheelBridge, IgnoresARequestWhileATransferIsUnderWay) {
  Send(Frame(0x85));
  Send(Frame(0x19));
  Send(AddressRead(0x02));
  Wait(1ms);
  EXPECT_EQ(Status(), kComplete) << "the status is that of the first frame";
  EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x85}));
}

// 39 bit times for the command and the byte read.
TEST_F(WheelBridge, GivesNoDataBeforeTheReadHasEnded) {
  p_bridge_->Sensor().SetRegister(0x05, 0x33);
  Send(Frame(0x05));
  Wait(1ms);
  Send(AddressRead(0x02));
  EXPECT_EQ(Forced(), (HidReport{0x13, 1, 0}));
  Wait(390us);
  EXPECT_EQ(Forced(), (HidReport{0x13, 2, 1, 0x33}));
}

TEST_F(WheelBridge, CanSpoilATransferInEachWayOfItsFaultTable) {
  struct Case {
    TransferFault fault;
    int extent;
    bool arrives;
    int busy_questions;  // after the transfer's own time
    std::pair<int, int> status;
  };
  for (const Case& c : {Case{TransferFault::kStaysBusy, 4, true, 4, kComplete},
                        Case{TransferFault::kCompletesLate, 5, true, 1, kComplete},
                        Case{TransferFault::kArrivesButFails, 0, true, 0, {3, 4}},
                        Case{TransferFault::kArrivesButFails, 1, true, 0, {3, 1}},
                        Case{TransferFault::kArrivesButFails, 2, true, 0, {3, 2}},
                        Case{TransferFault::kLost, 0, false, 1, {3, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    p_bridge_->FailTransfers(c.fault, 1, 1, c.extent);
    Send(Frame(0x01));
    Wait(1ms);
    Send(Frame(0x85));
    Wait(310us);
    for (int i = 0; i < c.busy_questions; ++i) {
      EXPECT_EQ(Status(), kBusy) << i;
    }
    Wait(c.fault == TransferFault::kCompletesLate ? 5ms : 310us);
    EXPECT_EQ(Status(), c.status);
    const std::vector<uint8_t> arrived =
        c.arrives ? std::vector<uint8_t>{0x01, 0x85} : std::vector<uint8_t>{0x01};
    EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), arrived);
    // A cancel ends whatever is under way.
    Send({0x17, 0x01});
    Send(Frame(0x05));
    Wait(1ms);
    EXPECT_EQ(Status(), kComplete);
    p_bridge_->Sensor().TakeFrames();
  }
}

// While the bus is held, the transfer waits, busy, and runs once its time has come and the host
// looks; a cancel before then keeps its frame from arriving.
TEST_F(WheelBridge, HoldsATransferThatStartsLateUntilItsTimeUnlessCancelled) {
  p_bridge_->FailTransfers(TransferFault::kStartsLate, 0, 2, 5);
  Send(Frame(0x85));
  Wait(4900us);
  EXPECT_EQ(Status(), kBusy);
  EXPECT_TRUE(p_bridge_->Sensor().TakeFrames().empty());
  Wait(100us);
  EXPECT_EQ(Status(), kBusy);
  Wait(310us);
  EXPECT_EQ(Status(), kComplete);
  EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x85}));

  Wait(300us);
  Send(AddressRead(0x00));
  Wait(1ms);
  Send(kCancel);
  Wait(10ms);
  EXPECT_EQ(Status(), std::pair(0, 0));
  Send(Frame(0x31));
  Wait(1ms);
  EXPECT_EQ(Status(), kComplete);
  EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x31}));
  EXPECT_EQ(p_bridge_->Struck().transfers, 2);
}

// The chip answers the status byte with bit 1 from the end of the frame's transfer, 290 + 20 µs,
// until the sensor's frame time of 300 µs has passed; it reads the byte when the request comes.
TEST_F(WheelBridge, ShowsTheSensorBusyFromTheEndOfAFrameOnTheBus) {
  const auto status_byte_at = [&](std::chrono::microseconds since_frame) {
    const auto start = Now();
    Send(Frame(0x85));
    Wait(since_frame);
    Send(AddressRead(0x00));
    Wait(1ms);
    const HidReport answer = Forced();
    Wait(start + 2ms - Now());
    Send(Frame(0x19));  // the value, so that the mailbox is idle again
    Wait(1ms);
    return answer;
  };
  EXPECT_EQ(status_byte_at(609us), (HidReport{0x13, 2, 1, 0x02}));
  EXPECT_EQ(status_byte_at(610us), (HidReport{0x13, 2, 1, 0x00}));
  EXPECT_EQ(p_bridge_->Sensor().Register(0x05), 0x19);
}

TEST_F(WheelBridge, EndsAFrameForABusySensorAsItsKindDoes) {
  struct Case {
    Bench::BusyFrames kind;
    std::pair<int, int> status;
  };
  for (const Case& c :
       {Case{Bench::BusyFrames::kRefused, {3, 0}}, Case{Bench::BusyFrames::kDropped, kComplete}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    p_bridge_->Sensor().SetKind(c.kind, Bench::ForeignValues::kIgnored);
    Send(Frame(0x85));
    Wait(310us);
    Send(Frame(0x33));
    Wait(310us);
    EXPECT_EQ(Status(), c.status);
    Send(Frame(0x19));
    Wait(1ms);
    EXPECT_EQ(Status(), kComplete);
    EXPECT_EQ(p_bridge_->Sensor().Register(0x05), 0x19) << "the mailbox still waited for it";
    EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x85, 0x19}));
  }
}

// One run of requests: a read pointer, the read, its data forced out, the status, a cancel and
// the status again. Whichever output report is lost, the others go on as if it had never been
// sent.
// A chip that retries a refused address tries again after its 11 bits, 110 µs: a busy sensor
// takes the frame once it is ready, a silent one never, until a cancel, the retry limit or the
// time-out of the bus configuration ends the transfer.
TEST_F(WheelBridge, RetriesARefusedAddressAsItsKindAndItsBusConfigurationSay) {
  constexpr std::pair kRetrying = {1, 1};
  constexpr std::pair kRefused = {3, 0};
  p_bridge_->SetKind(Bench::RefusedAddresses::kRetried);
  Send(Frame(0x85));
  Wait(310us);
  Send(Frame(0x33));
  EXPECT_EQ(Status(), kRetrying) << "the sensor is busy until 610 µs";
  Wait(300us);
  EXPECT_EQ(Status(), kBusy) << "taken now: 290 µs of bits";
  Wait(310us);
  EXPECT_EQ(Status(), kComplete);
  EXPECT_EQ(p_bridge_->Sensor().Register(0x05), 0x33);
  EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x85, 0x33}));

  struct Case {
    const char* name;
    HidReport config;
    std::chrono::microseconds wait;
    int questions;  // after which it still retries
  };
  // Three retries; a write time-out of 25 ms.
  const HidReport three_retries = {0x06, 0x00, 0x01, 0x86, 0xA0, 0x02, 0, 0, 0, 0, 0, 0, 0, 3};
  const HidReport write_time_out = {0x06, 0x00, 0x01, 0x86, 0xA0, 0x02, 0, 0, 25, 0, 0, 0, 0, 0};
  for (const Case& c :
       {Case{"no limit", kPowerOnConfig, 10s, 100}, Case{"three retries", three_retries, 320us, 2},
        Case{"a time-out", write_time_out, 24ms, 5}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(p_device_->SetFeature(c.config));
    p_bridge_->Sensor().SetSilent(true);
    Wait(1ms);
    Send(Frame(0x85));
    for (int i = 0; i < c.questions; ++i) {
      Wait(c.wait / c.questions);
      ASSERT_EQ(Status(), kRetrying) << i;
    }
    const bool cancelled = c.config == kPowerOnConfig;
    if (cancelled) Send(kCancel);
    Wait(1ms);
    const std::pair ended = cancelled ? std::pair{0, 0} : kRefused;
    EXPECT_EQ(Status(), ended);
    p_bridge_->Sensor().SetSilent(false);
    EXPECT_EQ(Status(), ended);
    EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), std::vector<uint8_t>()) << "nothing arrived";
  }
}

TEST_F(WheelBridge, LosesAnOutputReportAfterTakingIt) {
  const Reports run = {Frame(0x05), AddressRead(0x02), kForce, kAskStatus, kCancel, kAskStatus};
  const HidReport data = {0x13, 2, 1, 0x33};
  const HidReport read_one = {0x16, 2, 5, 0, 0, 0, 1};
  const HidReport idle = {0x16, 0, 0, 0, 0, 0, 0};
  struct Case {
    uint8_t id;
    int skip;
    int lost;  // the index of the lost report in the run, or -1
    Reports answers;
  };
  for (const Case& c : {
           Case{0x13, 0, -1, {data, read_one, idle}},  // an input report is never struck
           // Without its pointer the read gives the byte that a sensor holds at power-on.
           Case{0x14, 0, 0, {{0x13, 2, 1, 0x00}, read_one, idle}},
           Case{0x11, 0, 1, {{0x13, 2, 0}, {0x16, 2, 5, 0, 0, 0, 0}, idle}},
           Case{0x12, 0, 2, {read_one, idle}},
           Case{0x15, 0, 3, {data, idle}},
           Case{0x17, 0, 4, {data, read_one, read_one}},
           Case{0x15, 1, 5, {data, read_one}},
           Case{Bench::WheelBridge::kAnyReport, 2, 2, {read_one, idle}},
       }) {
    SCOPED_TRACE(std::to_string(c.id) + " after " + std::to_string(c.skip));
    const auto p_bridge = std::make_shared<Bench::WheelBridge>(Bench::WheelSettings{});
    const auto p_device = p_bridge->Open();
    p_bridge->Sensor().SetRegister(0x05, 0x33);
    p_bridge->FailUsb(UsbFault::kOutputLost, c.id, c.skip);
    Reports answers;
    for (const HidReport& report : run) {
      ASSERT_TRUE(p_device->Write(report));
      Wait(1ms);
      for (const HidReport& answer : ArrivedAt(*p_device)) answers.push_back(answer);
    }
    EXPECT_EQ(answers, c.answers);
    Reports taken = run;
    if (c.lost >= 0) taken.erase(taken.begin() + c.lost);
    EXPECT_EQ(p_bridge->TakeReports(), taken);
    EXPECT_EQ(p_bridge->Sensor().TakeFrames().size(), c.lost == 0 ? 0U : 1U);
  }

  // A report that the chip does not know is not one that the fault strikes.
  p_bridge_->FailUsb(UsbFault::kOutputLost, Bench::WheelBridge::kAnyReport, 0);
  Send({0x30, 0x01});
  Send(kAskStatus);
  EXPECT_EQ(p_bridge_->TakeReports(), (Reports{{0x30, 0x01}}));
  EXPECT_EQ(Arrived(), Reports());
}

TEST_F(WheelBridge, FailsAReadAndKeepsItsReportForTheNext) {
  p_bridge_->SetLatency(5ms);
  p_bridge_->FailUsb(UsbFault::kReadFails, 0x16, 0, 2);
  Send(kAskStatus);
  Send(kForce);
  const auto start = Now();
  EXPECT_EQ(p_device_->Read(4ms), HidReport()) << "a read that comes too early is no failure";
  EXPECT_EQ(p_device_->Read(10ms), std::nullopt);
  EXPECT_EQ(Now() - start, 5ms) << "it fails when the report comes";
  EXPECT_EQ(p_device_->Read(10ms), std::nullopt);
  EXPECT_EQ(p_device_->Read(10ms), (HidReport{0x16, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p_device_->Read(10ms), (HidReport{0x13, 0, 0}));

  p_bridge_->FailUsb(UsbFault::kReadFails, Bench::WheelBridge::kAnyReport, 1, 1);
  Send(kAskStatus);
  Send(kForce);
  EXPECT_EQ(p_device_->Read(10ms), (HidReport{0x16, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p_device_->Read(10ms), std::nullopt);
  EXPECT_EQ(p_device_->Read(10ms), (HidReport{0x13, 0, 0}));
  EXPECT_EQ(Now() - start, 10ms);
}

// With a latency of 2 ms, a status 7 ms late comes at 9 ms, and the reports behind it with it.
TEST_F(WheelBridge, DelaysAnInputReportAndThoseBehindIt) {
  p_bridge_->SetLatency(2ms);
  p_bridge_->FailUsb(UsbFault::kInputLate, 0x16, 1, 1, 7);
  const auto start = Now();
  Send(kAskStatus);
  Send(kAskStatus);
  Send(kForce);
  Wait(1ms);
  Send(kAskStatus);
  std::vector<std::chrono::microseconds> arrivals;
  Reports ids;
  for (int i = 0; i < 4; ++i) {
    ids.push_back({p_device_->Read(1h).value_or(HidReport()).at(0)});
    arrivals.push_back(Now() - start);
  }
  EXPECT_EQ(ids, (Reports{{0x16}, {0x16}, {0x13}, {0x16}}));
  EXPECT_EQ(arrivals, (std::vector<std::chrono::microseconds>{2ms, 9ms, 9ms, 9ms}));
  Wait(20ms - (Now() - start));
  Send(kAskStatus);
  ASSERT_TRUE(p_device_->Read(1h));
  EXPECT_EQ(Now() - start, 22ms);
}

// Later than twice a response time-out of 3 s: reads of 3 s find nothing, and at 9 s the status
// comes with the data behind it, still in order.
TEST_F(WheelBridge, DelaysAnInputReportBeyondTwiceAResponseTimeOutInOrder) {
  for (const int late_ms : {6001, 9000}) {
    SCOPED_TRACE(late_ms);
    p_bridge_->FailUsb(UsbFault::kInputLate, 0x16, 0, 1, late_ms);
    const auto start = Now();
    Send(kAskStatus);
    Send(kForce);
    Send(kAskStatus);
    EXPECT_EQ(p_device_->Read(3000ms), HidReport());
    EXPECT_EQ(p_device_->Read(3000ms), HidReport());
    Reports arrived;
    for (int i = 0; i < 3; ++i) arrived.push_back(p_device_->Read(3000ms).value_or(HidReport()));
    EXPECT_EQ(arrived, (Reports{{0x16, 0, 0, 0, 0, 0, 0}, {0x13, 0, 0}, {0x16, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Now() - start, std::chrono::milliseconds(late_ms));
  }
}

TEST_F(WheelBridge, RepeatsAnInputReportAtTheSameTime) {
  p_bridge_->SetLatency(3ms);
  p_bridge_->FailUsb(UsbFault::kInputRepeated, Bench::WheelBridge::kAnyReport, 1, 1);
  const auto start = Now();
  for (const HidReport& request : {kAskStatus, kForce, kAskStatus}) {
    Send(request);
    Wait(1ms);
  }
  std::vector<std::pair<int, std::chrono::microseconds>> arrivals;
  for (auto report = p_device_->Read(10ms); report && !report->empty();
       report = p_device_->Read(10ms)) {
    arrivals.emplace_back(report->at(0), Now() - start);
  }
  EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::chrono::microseconds>>{
                          {0x16, 3ms}, {0x13, 4ms}, {0x13, 4ms}, {0x16, 5ms}}));
}

// Before each answer struck, a transfer status or read data that the chip could have sent: its
// status 1 and its length fit its status 0, and only a completed read carries a byte.
TEST_F(WheelBridge, SendsAWellFormedAnswerThatNobodyAskedForBeforeAnAnswer) {
  std::set<std::pair<int, int>> kinds;
  std::set<int> bytes;
  for (int seed = 0; seed < 40; ++seed) {
    p_bridge_->FailUsb(UsbFault::kInputUnasked, Bench::WheelBridge::kAnyReport, 1, 1, seed);
    Send(kAskStatus);
    Send(kForce);
    const Reports arrived = Arrived();
    ASSERT_EQ(arrived.size(), 3U);
    EXPECT_EQ(arrived[0], (HidReport{0x16, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(arrived[2], (HidReport{0x13, 0, 0}));
    const HidReport& unasked = arrived[1];
    ASSERT_GE(unasked.size(), 3U);
    const int status0 = unasked[1];
    kinds.insert({unasked[0], status0});
    if (unasked[0] == 0x13) {
      ASSERT_EQ(unasked.size(), 3U + unasked[2]);
      if (unasked[2] == 1) {
        EXPECT_EQ(status0, 2);
        bytes.insert(unasked[3]);
      }
    } else {
      ASSERT_EQ(unasked[0], 0x16);
      ASSERT_EQ(unasked.size(), 7U);
      const int status1 = unasked[2];
      EXPECT_TRUE(status0 == 0 || (status0 == 1 && status1 >= 2 && status1 <= 3) ||
                  (status0 == 2 && status1 == 5) || (status0 == 3 && status1 <= 4))
          << status0 << " " << status1;
    }
  }
  EXPECT_EQ(kinds.size(), 8U) << "both answers, with every status 0";
  EXPECT_GT(bytes.size(), 1U);

  // It leaves as the question comes, however late the answer is.
  p_bridge_->FailUsb(UsbFault::kInputUnasked, 0x13, 0, 1, 7);
  p_bridge_->FailUsb(UsbFault::kInputLate, 0x13, 0, 1, 5000);
  const auto start = Now();
  Send(kForce);
  ASSERT_TRUE(p_device_->Read(1h));
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(p_device_->Read(1h), (HidReport{0x13, 0, 0}));
  EXPECT_EQ(Now() - start, 5s);
}

// The host keeps 64 reports that nobody read for each connection, and what it had received goes
// with the connection; a report still on its way when the last closes comes to the next.
TEST_F(WheelBridge, KeepsSixtyFourReportsForAConnectionAndOnlyThoseOnTheirWayForTheNext) {
  for (int i = 0; i < 70; ++i) Send(kAskStatus);
  EXPECT_EQ(Arrived().size(), 64U);

  p_bridge_->FailUsb(UsbFault::kInputLate, 0x13, 0, 1, 5);
  const auto start = Now();
  Send(kAskStatus);
  Send(kForce);
  Wait(1ms);
  p_device_.reset();
  p_device_ = p_bridge_->Open();
  EXPECT_EQ(p_device_->Read(1h), (HidReport{0x13, 0, 0}));
  EXPECT_EQ(Now() - start, 5ms);
  EXPECT_EQ(Arrived(), Reports());

  // Each connection gets every report that comes while it is open, and none from before.
  const auto p_other = p_bridge_->Open();
  Send(kAskStatus);
  Wait(1ms);
  EXPECT_EQ(ArrivedAt(*p_other), (Reports{{0x16, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(Arrived(), (Reports{{0x16, 0, 0, 0, 0, 0, 0}}));
  Send(kAskStatus);
  Wait(1ms);
  p_device_ = p_bridge_->Open();
  EXPECT_EQ(Arrived(), Reports());
  EXPECT_EQ(ArrivedAt(*p_other).size(), 1U);
}

// Every fault counts only the reports that it can strike, whatever the others do: the first
// status is lost, the next is 4 ms late, the first read of data fails and the third question is
// lost on its way.
TEST_F(WheelBridge, KeepsAWindowForEachFault) {
  p_bridge_->FailTransfers(TransferFault::kStaysBusy, 0, 1, 1);
  p_bridge_->FailReports(0x16, 0);
  p_bridge_->FailUsb(UsbFault::kInputLate, 0x16, 0, 1, 4);
  p_bridge_->FailUsb(UsbFault::kReadFails, 0x13, 0);
  p_bridge_->FailUsb(UsbFault::kOutputLost, 0x15, 2);
  Send(Frame(0x05));
  Wait(1ms);
  const auto start = Now();
  for (const HidReport& request : {kAskStatus, kAskStatus, kForce, kAskStatus}) Send(request);
  EXPECT_EQ(p_device_->Read(1h), (HidReport{0x16, 2, 5, 0, 0, 0, 0}))
      << "the lost answer said busy";
  EXPECT_EQ(Now() - start, 4ms);
  EXPECT_EQ(p_device_->Read(1h), std::nullopt);
  EXPECT_EQ(p_device_->Read(1h), (HidReport{0x13, 2, 0}));
  EXPECT_EQ(p_device_->Read(10ms), HidReport());
  EXPECT_EQ(p_bridge_->TakeReports().size(), 4U);
  const Bench::WheelBridge::FaultCounts struck = p_bridge_->Struck();
  EXPECT_EQ(std::pair(struck.reports, struck.transfers), std::pair(1, 1));
  EXPECT_EQ(struck.usb, (std::array<int, Bench::kUsbFaultKinds>{1, 1, 1, 0, 0, 0, 0}))
      << "lost, failed, late";
  p_bridge_->FailUsb(UsbFault::kInputLate, 0x16, 0, 1, 4);
  EXPECT_EQ(p_bridge_->Struck().usb[2], 0) << "counted since it was set";
}

TEST_F(WheelBridge, DrawsEachLatencyAnewAndKeepsTheOrder) {
  const auto latencies = [&](uint32_t seed) {
    p_bridge_->SetLatency(1ms, 9ms, seed);
    std::vector<std::chrono::microseconds> drawn;
    for (int i = 0; i < 1000; ++i) {
      const auto start = Now();
      Send(kAskStatus);
      EXPECT_TRUE(p_device_->Read(1h));
      drawn.push_back(Now() - start);
    }
    return drawn;
  };
  const auto drawn = latencies(7);
  std::map<int, int> per_millisecond;
  std::chrono::microseconds sum{0};
  for (const auto latency : drawn) {
    ASSERT_GE(latency, 1ms);
    ASSERT_LE(latency, 9ms);
    ++per_millisecond[std::chrono::floor<std::chrono::milliseconds>(latency - 1ms).count()];
    sum += latency;
  }
  // Uniform: a mean of 5 ms within about three standard errors of 0.073 ms, and 125 in each
  // millisecond within four standard deviations of 10.5.
  EXPECT_NEAR(sum.count() / 1000.0, 5000.0, 250.0);
  for (int ms = 0; ms < 8; ++ms) EXPECT_NEAR(per_millisecond[ms], 125, 42) << ms;
  EXPECT_EQ(latencies(7), drawn);
  EXPECT_NE(latencies(8), drawn);

  // Sent 0.1 ms apart, many answers wait behind an earlier one that was drawn later.
  p_bridge_->SetLatency(1ms, 9ms, 7);
  const auto start = Now();
  for (int i = 0; i < 50; ++i) {
    Send(kAskStatus);
    Wait(100us);
  }
  auto previous = start;
  int waited = 0;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(p_device_->Read(1h));
    const auto sent = start + i * 100us;
    EXPECT_GE(Now(), std::max(previous, sent + 1ms));
    if (Now() > sent + 9ms) {
      EXPECT_EQ(Now(), previous);
    }
    waited += Now() == previous;
    previous = Now();
  }
  EXPECT_GT(waited, 10);

  p_bridge_->SetLatency(4ms);
  for (int i = 0; i < 5; ++i) {
    const auto asked = Now();
    Send(kAskStatus);
    ASSERT_TRUE(p_device_->Read(1h));
    EXPECT_EQ(Now() - asked, 4ms);
  }
}

// A frame sent with an output latency of 3 ms starts its transfer when it reaches the chip, and a
// status asked behind it answers for it; a reset of the chip loses what is still on its way.
TEST_F(WheelBridge, LetsAnOutputReportActOnlyOnceItReachesTheChipAndKeepsTheirOrder) {
  p_bridge_->SetOutputLatency(3ms, 3ms, 1);
  const auto start = Now();
  Send(Frame(0x05));
  Send(kAskStatus);
  EXPECT_EQ(p_bridge_->TakeReports(), Reports()) << "nothing has reached the chip yet";
  EXPECT_EQ(p_device_->Read(2ms), HidReport());
  const auto status = p_device_->Read(1h);
  ASSERT_TRUE(status);
  EXPECT_EQ(Now() - start, 3ms);
  EXPECT_EQ((std::pair(int{status->at(1)}, int{status->at(2)})), kBusy)
      << "the frame's transfer runs";
  EXPECT_EQ(p_bridge_->TakeReports(), (Reports{Frame(0x05), kAskStatus}));
  Wait(310us);
  Send(kAskStatus);
  EXPECT_EQ(p_device_->Read(1h).value_or(HidReport()).at(1), kComplete.first);

  // Drawn anew, in order: a report never overtakes one sent before it.
  p_bridge_->SetOutputLatency(0ms, 9ms, 7);
  std::vector<std::chrono::microseconds> answered;
  for (int i = 0; i < 40; ++i) {
    Send(kAskStatus);
    Wait(100us);
  }
  const auto sent = Now();
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(p_device_->Read(1h));
    answered.push_back(Now());
  }
  EXPECT_TRUE(std::ranges::is_sorted(answered));
  EXPECT_LE(answered.back() - sent, 9ms);
  EXPECT_GT(answered.back() - answered.front(), 1ms) << "the latencies differ";

  p_bridge_->SetOutputLatency(5ms, 5ms, 1);
  Send(kAskStatus);
  p_bridge_->ResetItself();
  Wait(Bench::WheelBridge::kReenumeration);
  const auto p_again = p_bridge_->Open();
  ASSERT_TRUE(p_again);
  EXPECT_EQ(p_again->Read(10ms), HidReport()) << "the report was lost with the reset";
}

// Bytes 5 and 6 after the id give, big-endian, the bytes that the transfer read.
TEST_F(WheelBridge, CountsTheBytesThatATransferReadUntilTheNextOrACancel) {
  struct Case {
    const char* name;
    std::function<void(Bench::WheelBridge&)> spoil;
    HidReport request;
    HidReport status;
  };
  const auto none = [](Bench::WheelBridge&) {};
  for (const Case& c : {Case{"write", none, Frame(0x05), {0x16, 2, 5, 0, 0, 0, 0}},
                        Case{"read", none, AddressRead(0x02), {0x16, 2, 5, 0, 0, 0, 1}},
                        Case{"refused",
                             [](auto& b) { b.Sensor().SetSilent(true); },
                             AddressRead(0x02),
                             {0x16, 3, 0, 0, 0, 0, 0}},
                        Case{"incomplete",
                             [](auto& b) { b.FailTransfers(TransferFault::kArrivesButFails, 0); },
                             AddressRead(0x02),
                             {0x16, 3, 3, 0, 0, 0, 0}},
                        Case{"lost",
                             [](auto& b) { b.FailTransfers(TransferFault::kLost, 0); },
                             AddressRead(0x02),
                             {0x16, 3, 1, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    const auto p_bridge = std::make_shared<Bench::WheelBridge>(Bench::WheelSettings{});
    p_device_ = p_bridge->Open();
    c.spoil(*p_bridge);
    Send(c.request);
    EXPECT_EQ(StatusReport()[6], 0) << "nothing read yet";
    Wait(1ms);
    EXPECT_EQ(StatusReport(), c.status);
  }

  p_bridge_->Sensor().SetRegister(0x05, 0x33);
  p_device_ = p_bridge_->Open();
  Send(Frame(0x05));
  Wait(1ms);
  Send(AddressRead(0x02));
  Wait(1ms);
  EXPECT_EQ(Forced(), (HidReport{0x13, 2, 1, 0x33}));
  EXPECT_EQ(Forced(), (HidReport{0x13, 2, 0}));
  EXPECT_EQ(StatusReport(), (HidReport{0x16, 2, 5, 0, 0, 0, 1})) << "kept after it was sent";
  Send(kCancel);
  EXPECT_EQ(StatusReport(), (HidReport{0x16, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Forced(), (HidReport{0x13, 0, 0}));

  // A cancel also ends a read that is under way, and leaves nothing of it to send.
  Send(Frame(0x05));
  Wait(1ms);
  Send(AddressRead(0x02));
  Send(kCancel);
  Wait(1ms);
  EXPECT_EQ(StatusReport(), (HidReport{0x16, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Forced(), (HidReport{0x13, 0, 0}));
}

TEST_F(WheelBridge, GoesBackToItsPowerOnBusConfigurationWhenReset) {
  EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig);
  // 400 kHz, sending read data by itself, time-outs of 25 ms, 3 retries.
  const HidReport fast = {0x06, 0x00, 0x06, 0x1A, 0x80, 0x02, 1, 0, 25, 0, 25, 1, 0, 3};
  ASSERT_TRUE(p_device_->SetFeature(fast));
  EXPECT_EQ(p_device_->GetFeature(0x06), fast);
  Send(AddressRead(0x00));
  Wait(1ms);
  EXPECT_EQ(Arrived(), (Reports{{0x13, 2, 1, 0x00}}));

  ASSERT_TRUE(p_device_->SetFeature({0x01, 0x01}));
  EXPECT_FALSE(p_device_->Write(kAskStatus)) << "the chip left the bus";
  Wait(Bench::WheelBridge::kReenumeration);
  p_device_ = p_bridge_->Open();
  EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig);
  Send(AddressRead(0x00));
  Wait(389us);
  EXPECT_EQ(Status(), (std::pair{1, 2})) << "39 bits at 100 kHz again";
  Wait(1us);
  EXPECT_EQ(Status(), kComplete);
  EXPECT_EQ(Arrived(), Reports()) << "the data waits to be forced out";
}

// Asked for, by itself, or as a report comes: the chip leaves the USB bus for 1.5 s, and the
// sensor, which keeps its power, still waits for the value of register 5.
TEST_F(WheelBridge, ComesBackAfterAResetWhileTheSensorKeepsItsMailbox) {
  const std::pair<const char*, std::function<void()>> resets[] = {
      {"asked for",
       [&] {
         ASSERT_TRUE(p_device_->SetFeature({0x01, 0x01}));
       }},
      {"by itself", [&] { p_bridge_->ResetItself(); }},
      {"as a report comes",
       [&] {
         p_bridge_->FailUsb(UsbFault::kChipResets, Bench::WheelBridge::kAnyReport, 1);
         Send(kAskStatus);
         EXPECT_EQ(Arrived(), (Reports{{0x16, 2, 5, 0, 0, 0, 0}}));
         Send(kAskStatus);
       }},
  };
  for (const auto& [name, reset] : resets) {
    SCOPED_TRACE(name);
    p_bridge_->Sensor().SetRegister(0x05, 0x33);
    Send(Frame(0x85));
    Wait(1ms);
    reset();
    EXPECT_FALSE(p_device_->Write(kAskStatus)) << "the chip left the bus";
    EXPECT_FALSE(p_bridge_->IsListed());
    EXPECT_EQ(p_bridge_->Open(), nullptr);
    Wait(Bench::WheelBridge::kReenumeration - 1us);
    EXPECT_EQ(p_bridge_->Open(), nullptr);
    Wait(1us);
    EXPECT_TRUE(p_bridge_->IsListed());
    p_device_ = p_bridge_->Open();
    ASSERT_NE(p_device_, nullptr);
    EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig);
    Send(Frame(0x19));
    Wait(1ms);
    EXPECT_EQ(p_bridge_->Sensor().Register(0x05), 0x19) << "the frame was the value";
    EXPECT_EQ(p_bridge_->Sensor().TakeFrames(), (std::vector<uint8_t>{0x85, 0x19}));
  }
}

// A get fails and changes nothing; a set fails, after the chip took it or before.
TEST_F(WheelBridge, FailsAFeatureReportBeforeOrAfterTheChipTookIt) {
  const HidReport fast = {0x06, 0x00, 0x06, 0x1A, 0x80, 0x02, 1, 0, 25, 0, 25, 1, 0, 3};
  constexpr uint8_t kAny = Bench::WheelBridge::kAnyReport;
  p_bridge_->FailUsb(UsbFault::kFeatureFails, kAny, 1, 1);
  Send(kAskStatus);
  EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig) << "output reports pass";
  EXPECT_EQ(p_device_->GetFeature(0x06), std::nullopt);
  EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig);

  p_bridge_->FailUsb(UsbFault::kFeatureFails, 0x06, 0, 1, 0);
  EXPECT_FALSE(p_device_->SetFeature(fast));
  EXPECT_EQ(p_device_->GetFeature(0x06), kPowerOnConfig);
  p_bridge_->FailUsb(UsbFault::kFeatureFails, 0x06, 0, 1, 1);
  EXPECT_FALSE(p_device_->SetFeature(fast));
  EXPECT_EQ(p_device_->GetFeature(0x06), fast);

  p_bridge_->FailUsb(UsbFault::kFeatureFails, 0x01, 0, 1, 1);
  EXPECT_FALSE(p_device_->SetFeature({0x01, 0x01}));
  EXPECT_FALSE(p_bridge_->IsListed()) << "the reset was taken";
  EXPECT_EQ(p_bridge_->TakeReports(), (Reports{kAskStatus, fast, fast, {0x01, 0x01}}));
}

TEST_F(WheelBridge, PowersTheSensorOnAfreshWhenPluggedIn) {
  Bench::WheelSensor& sensor = p_bridge_->Sensor();
  sensor.SetRegister(0x07, 0x15);
  sensor.SetFloatCoefficient(16, 2.5F);
  Send(Frame(0x85));
  Wait(400us);  // the sensor is busy, and waits for the value of register 5
  p_bridge_->Unplug();
  EXPECT_FALSE(p_device_->Write(kAskStatus));
  p_bridge_->Plug(2s);
  EXPECT_FALSE(p_bridge_->IsListed());
  Wait(2s);
  p_device_ = p_bridge_->Open();
  ASSERT_NE(p_device_, nullptr);
  Send(Frame(0x19));
  Wait(1ms);
  EXPECT_EQ(Status(), kComplete) << "not busy";
  Send(AddressRead(0x00));
  Wait(1ms);
  EXPECT_EQ(Forced(), (HidReport{0x13, 2, 1, 0x01})) << "0x19 was a read pointer";
  EXPECT_EQ(sensor.Register(0x05), 0xFF);
  EXPECT_EQ(sensor.Register(0x07), 0x00);
  EXPECT_EQ(sensor.Register(0x19), 0x00);
  EXPECT_EQ(sensor.FloatCoefficient(16), 2.5F) << "the store outlives the power";
}

}  // namespace
