/*
 * Covers the life of the serial connection: finding ports, opening one by its listed name, sharing
 * and closing it, and giving up when the far end is silent, full or gone. A ScriptedSensor plays
 * the far end and puts a virtual clock in place, so pauses cost no real time and can be compared
 * exactly. The last test follows odd bytes into the log and its file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <termios.h>

#include <QTemporaryDir>
#include <fstream>

#include "Tessaline/FindSerialPorts.h"
#include "Tessaline/TessalineCommandHandlerUARTWin.h"
#include "Tessaline/TessalineUART.h"
#include "tests/Tessaline/CapturedLog.h"
#include "tests/Tessaline/Serial/ScriptedSensor.h"
#include "tests/support/Paths.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;
using Handler = Tessaline::TessalineCommandHandlerUARTWin;

std::chrono::microseconds Now() { return Platform::GetClock()->Now(); }

TEST(PortSearch, SelectsByClassOrByInstance) {
  using Tessaline::FindSerialPorts;
  ScriptedSensor sensor;
  sensor.Ports() = {{"ttyS0", "Serial Port", "/pnp0/00:04"}, {"ttyACM0", "Gerät", "/usb1/1-2"}};
  // Mode 0 ignores the class name, mode 1 needs the right one, and mode 2 gives what follows the
  // prefix: /usb1/1-2 without /usb1 is /1-2. Mode 3 finds nothing.
  const auto both = ElementsAre(L"Serial Port (ttyS0)", L"Gerät (ttyACM0)");
  EXPECT_THAT(FindSerialPorts({0, L"Mice"}), both);
  EXPECT_THAT(FindSerialPorts({1, L"(COM & LPT)"}), both);
  EXPECT_THAT(FindSerialPorts({1, L"Mice"}), IsEmpty());
  EXPECT_THAT(FindSerialPorts({2, L"", L"/usb1"}), ElementsAre(L"/1-2"));
  EXPECT_THAT(FindSerialPorts({3}), IsEmpty());
}

TEST(SerialLine, OpensOnlyTheFirstPortOfExactlyThatName) {
  ScriptedSensor sensor;
  const std::string forged = "Forged (" + sensor.Port() + ")";
  sensor.Ports() = {{"missing", "Twin", ""},
                    {sensor.Port(), "Twin", ""},
                    {"missing", forged, ""},
                    {sensor.Port(), "Wheel (v2)", ""}};
  TessalineUART uart;
  CapturedLog log;
  // Case and the whole name count. Twin and the full forged name do match an entry, but its port
  // is "missing", hence the two errors below; the later Twin with a working port is not tried.
  for (const std::wstring& name : {L"wheel (v2)"s, L"Wheel"s, L"Twin"s, L"Forged"s,
                                   std::wstring(forged.begin(), forged.end())}) {
    EXPECT_FALSE(uart.OpenDevice(name)) << name;
  }
  EXPECT_THAT(log.Take(), Contains("[Tessaline] error code:2\n").Times(2));

  ASSERT_TRUE(uart.OpenDevice(L"Wheel (v2)"));
  EXPECT_GE(Now(), 6s);
  EXPECT_THAT(log.Take(), Contains("[Tessaline] First read " + std::string(32, ' ') + "\n"));
  termios line{};
  ASSERT_EQ(tcgetattr(sensor.Descriptor(), &line), 0);
  EXPECT_EQ(cfgetospeed(&line), B115200);
  EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB), CS8);
  // With echo on, the terminal would send the sensor's own bytes back to it; in canonical mode,
  // reads would wait for a whole line.
  EXPECT_EQ(line.c_lflag & (ECHO | ICANON), 0U);
}

TEST(SerialLine, IsHeldByOneOwnerUntilItsLastCopyGoes) {
  ScriptedSensor sensor;
  TessalineUART rival;
  {
    TessalineUART uart;
    ASSERT_TRUE(uart.OpenDevice(L"Wheel Sensor"));
    EXPECT_TRUE(uart.OpenDevice(L"Wheel Sensor"));
    EXPECT_FALSE(rival.OpenDevice(L"Wheel Sensor"));
  }
  ASSERT_TRUE(rival.OpenDevice(L"Wheel Sensor"));
  // The copy shares the line with rival, and closing through either reports success. Afterwards a
  // command fails at once, without any pause on the clock.
  EXPECT_TRUE(TessalineUART(rival).CloseDevice());
  EXPECT_TRUE(rival.CloseDevice());
  const auto start = Now();
  EXPECT_FALSE(rival.NOP());
  EXPECT_EQ(Now(), start);
}

TEST(SerialLine, GivesUpOnASilentStalledOrUnpluggedDevice) {
  ScriptedSensor sensor;
  Handler handler;
  ASSERT_TRUE(handler.OpenDevice(L"Wheel Sensor"));
  std::vector<uint8_t> buffer(255, 'x');

  auto start = Now();
  EXPECT_TRUE(handler.ReadCommand(buffer.data(), 8, 300, false));
  // The same silence gives true after one round of 130 ms here and false after 390 ms, three such
  // rounds, below. Neither call touches the buffer.
  EXPECT_EQ(Now() - start, 130ms);
  start = Now();
  EXPECT_FALSE(handler.ReadCommand(buffer.data(), 8, 300, true));
  EXPECT_EQ(Now() - start, 390ms);
  EXPECT_THAT(buffer, Each('x'));

  // Nobody reads at the far end, so the terminal's buffer fills.
  int sent = 0;
  while (sent < 10'000 && handler.SendCommand(buffer.data(), 255, 50)) ++sent;
  EXPECT_THAT(sent, AllOf(Gt(0), Lt(10'000)));

  sensor.Unplug();
  start = Now();
  EXPECT_FALSE(handler.NOP());
  EXPECT_FALSE(handler.ReadCommand(buffer.data(), 8, 300, true));
  EXPECT_EQ(Now(), start);
}

TEST(SerialLine, SelfTestSendsTwoGreetings) {
  ScriptedSensor sensor;
  TessalineUART uart;
  ASSERT_TRUE(uart.OpenDevice(L"Wheel Sensor"));
  // Test runs in the background because the sensor must listen meanwhile. The future is declared
  // after uart, so its destructor waits for Test to end before uart goes.
  auto test = std::async(std::launch::async, [&] { uart.Test(); });
  // Each greeting is padded with zeros to ten bytes; without a newline, only the size of 20 ends
  // the hearing.
  EXPECT_EQ(sensor.Hear(20), "Hello\0\0\0\0\0Hello2\0\0\0\0"s);
  EXPECT_TRUE(sensor.Say("Hi"));
}

TEST(SerialLine, NoiseIsLoggedAndEndsNoLogFile) {
  ScriptedSensor sensor;
  const QTemporaryDir folder;
  const QString path = folder.filePath("log");
  TessalineUART uart(std::make_shared<std::wofstream>(path.toStdString()));
  ASSERT_TRUE(uart.OpenDevice(L"Wheel Sensor"));
  CapturedLog log;
  for (const std::string& noise : {"25 °C"s, "\xFF\xC3z\0tail"s + std::string(500, '?')}) {
    const auto request = sensor.Answer(noise);
    EXPECT_FALSE(uart.NOP());
  }
  // Eight bytes are read: "25 °C" takes six in UTF-8, so two spaces follow. Bytes that are not
  // UTF-8 appear as one character each.
  EXPECT_THAT(log.Take(),
              IsSupersetOf({"[Tessaline] Read data:25 °C  \n", "[Tessaline] Read data:ÿÃz",
                            "[Tessaline] Parse data error = ÿÃz\n"}));

  const TessalineUART no_file(nullptr);
  // A wide stream that fails to convert a character drops all later output, so NOP's exit as the
  // last line shows that the file survived the noise.
  EXPECT_THAT(ReadFile(path).toStdString(), AllOf(HasSubstr("Read data:ÿÃz\0tail\n"s),
                                                  EndsWith("Exit FTessalineCommander::NOP\n")));
}

}  // namespace
