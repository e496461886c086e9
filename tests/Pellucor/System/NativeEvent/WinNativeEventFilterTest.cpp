/*
 * Raises device events by hand and checks which of them the filter passes to its callback, and
 * when. A virtual clock replaces the real one, so pauses of many seconds cost no time and the
 * limits can be tested to the millisecond. The last test uses the real socket through which a
 * second copy of the program wakes the first.
 */
#include "Pellucor/System/NativeEvent/WinNativeEventFilter.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QWidget>

#include "Pellucor/System/NativeEvent/WakeUpServer.h"
#include "Platform/DeviceEvents.h"
#include "tests/support/EventLoop.h"
#include "tests/support/Paths.h"

namespace {

using namespace std::chrono_literals;
using Kind = Platform::DeviceEvent::Kind;
using Action = Platform::DeviceEvent::Action;
using testing::ElementsAre;
using testing::IsEmpty;

class NativeEvents : public testing::Test {
 protected:
  NativeEvents() {
    EXPECT_TRUE(filter_.RegisterUsbEvent(&first_) && filter_.RegisterUsbEvent(&second_));
    filter_.SetCallback([this](EventType type, const std::string& name) {
      EXPECT_EQ(name, "");
      reported_.push_back(type);
    });
    QCoreApplication::instance()->installNativeEventFilter(&filter_);
  }

  // What is reported for an event that comes so long after the last.
  std::vector<EventType> After(std::chrono::milliseconds pause, Kind kind,
                               Action action = Action::Arrived) {
    // The pause comes before the event, so the times of successive calls add up.
    Platform::GetClock()->Sleep(pause);
    Platform::DeviceEvents::Raise({kind, action, "device"});
    QCoreApplication::processEvents();
    // The list is emptied with each call, so a result holds nothing from an earlier event.
    return std::exchange(reported_, {});
  }

  // Declared before the filter, so the virtual clock is in place when the filter is built and
  // outlives it.
  Platform::ScopedBackEnd<Platform::Clock> clock_{Platform::ClockSeam(),
                                                  std::make_shared<Platform::VirtualClock>()};
  QWidget first_;
  QWidget second_;
  WinNativeEventFilter filter_;
  std::vector<EventType> reported_;
};

TEST_F(NativeEvents, ReportEveryUsbDeviceOnceAndNeverAsAHub) {
  EXPECT_THAT(After(0s, Kind::UsbDevice), ElementsAre(EventType::UsbAdd));
  // A removal is reported with the same type as an arrival.
  EXPECT_THAT(After(60s, Kind::UsbDevice, Action::Removed), ElementsAre(EventType::UsbAdd));
  EXPECT_THAT(After(0s, Kind::UsbHub), ElementsAre(EventType::UsbHub));
}

TEST_F(NativeEvents, DropDisplayChangesWithinTenSecondsOfTheStartOrTheLastReportedOne) {
  // Events come at 3 s, 10 s and 10.001 s; exactly ten seconds is still too early. The second
  // round shows that the wait starts anew from the reported change.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(After(3s, Kind::Display), IsEmpty());
    EXPECT_THAT(After(7s, Kind::Display, Action::Removed), IsEmpty());
    EXPECT_THAT(After(1ms, Kind::Display, Action::Changed), ElementsAre(EventType::DisplayChange));
  }
}

TEST_F(NativeEvents, ReportAHubHalfASecondLaterAndAtMostEveryFiveSeconds) {
  EXPECT_THAT(After(5s, Kind::UsbHub), IsEmpty());
  EXPECT_THAT(After(1s, Kind::UsbHub), ElementsAre(EventType::UsbHub));
  // The event came at 6 s and its report moved the clock on by the half second.
  EXPECT_EQ(Platform::GetClock()->Now(), 6500ms);
  // This is 11 s, exactly five after the event at 6 s, and still dropped. The wait counts from
  // that event, not from its report at 6.5 s.
  EXPECT_THAT(After(4500ms, Kind::UsbHub, Action::Removed), IsEmpty());
  EXPECT_THAT(After(1ms, Kind::UsbHub, Action::Removed), ElementsAre(EventType::UsbHub));
}

TEST_F(NativeEvents, NeverReadTheWindowSystemsOwnEvents) {
  NativeMessage looks_like_a_wake_up;
  EXPECT_FALSE(filter_.nativeEventFilter("xcb_generic_event_t", &looks_like_a_wake_up, nullptr));
  EXPECT_THAT(reported_, IsEmpty());
}

TEST_F(NativeEvents, ReportASecondCopyEvenWhereACrashLeftItsSocket) {
  // A plain file takes the place of the socket, and the first call finds nobody listening.
  // Listening must still succeed afterwards.
  WriteFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/Pellucor.wake", "");
  ActivateRunningInstance();
  filter_.ListenForWakeUps();

  ActivateRunningInstance();
  ASSERT_TRUE(RunEventsUntil([this] { return !reported_.empty(); }));
  EXPECT_THAT(reported_, ElementsAre(EventType::ShowWindow));
}

}  // namespace
