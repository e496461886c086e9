#include "Bench/Wheel/WheelBridge.h"

#include <gtest/gtest.h>

#include "Platform/Core/Clock.h"

namespace {

using namespace std::chrono_literals;
using Bench::TransferFault;
using Platform::HidReport;

const HidReport kAskStatus = {0x15, 0x01};
const HidReport kForce = {0x12, 0, 1};

HidReport Frame(uint8_t byte) { return {0x14, 0x92, 2, 0x01, byte}; }
HidReport AddressRead(uint8_t command) { return {0x11, 0x92, 0, 1, 1, command}; }

class WheelBridge : public testing::Test {
 protected:
  static void Wait(std::chrono::microseconds time) { Platform::GetClock()->Sleep(time); }

  void Send(const HidReport& report) { ASSERT_TRUE(p_device_->Write(report)); }

  // Status 0 and status 1 of the transfer.
  std::pair<int, int> Status() {
    Send(kAskStatus);
    const HidReport answer = p_device_->Read(0ms).value_or(HidReport());
    return answer.size() >= 3 ? std::pair(int{answer[1]}, int{answer[2]}) : std::pair(-1, -1);
  }

  HidReport Forced() {
    Send(kForce);
    return p_device_->Read(0ms).value_or(HidReport());
  }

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

}  // namespace
