/*
 * Checks on the test machine's own devices that the desktop back ends for HID and serial ports
 * refuse what is no such device.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "Platform/Core/Hid.h"
#include "Platform/Core/SerialPort.h"
#include "Platform/Core/SerialPortSearch.h"

namespace {

TEST(DesktopHid, TakesNoIdAsAWildcardAndOpensOnlyDevices) {
  const auto p_bus = Platform::HidSeam().Get();
  EXPECT_TRUE(p_bus->List(0, 0).empty());
  EXPECT_EQ(p_bus->Open("/dev/no-such-device"), nullptr);
}

TEST(DesktopSerial, ListsNoConsoleAndOpensOnlyTerminals) {
  for (const Platform::SerialPortInfo& info : Platform::SerialPortSearchSeam().Get()->List()) {
    EXPECT_FALSE(info.port == "console" || info.port == "tty0" || info.port == "ptmx") << info.port;
  }
  // This device can be opened, but it is no terminal, hence ENOTTY.
  EXPECT_EQ(Platform::SerialPort().Open("/dev/zero").value(), ENOTTY);
}

}  // namespace
