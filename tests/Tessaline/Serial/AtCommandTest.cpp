/*
 * Checks the text protocol of the serial device: which request line each method sends, which
 * replies it accepts and what its out-arguments then hold. Read, ReadCell and Write wrap a method
 * as a Call, so that commands of different signatures fit one table of Exchange rows. Check runs
 * the rows in order, with ScriptedSensor answering from a background thread while the command
 * waits for its reply. The tests after the tables cover leftover bytes, numbers that are not sent,
 * resets and the firmware commands of the handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Tessaline/TessalineCommandHandlerUARTWin.h"
#include "Tessaline/TessalineUART.h"
#include "tests/Tessaline/Serial/ScriptedSensor.h"

namespace {

using namespace std::string_literals;
using U = TessalineUART;
using Numbers = std::vector<double>;
// Runs a command and gives what its out-arguments hold afterwards.
using Call = std::function<bool(U&, Numbers&)>;

// Out-arguments start with this value, which no reply in the tables yields, so one that a command
// left alone can be told from one it wrote.
constexpr int kUntouched = 77;

// The out-argument types are deduced from the method. The tuple keeps them as real variables that
// the method can fill by reference; they are copied to `numbers` after the call, also when it
// failed, so that a bad reply can be checked too.
template <typename... Values>
Call Read(bool (U::*method)(Values&...)) {
  return [method](U& uart, Numbers& numbers) {
    std::tuple values{static_cast<Values>(kUntouched)...};
    return std::apply(
        [&](Values&... value) {
          const bool result = (uart.*method)(value...);
          numbers = {static_cast<double>(value)...};
          return result;
        },
        values);
  };
}

// emplace_back hands the method a reference into the vector, which stays valid because nothing
// else is added during the call.
Call ReadCell(bool (U::*method)(int, int, double&), int first, int second) {
  return [=](U& uart, Numbers& numbers) {
    return (uart.*method)(first, second, numbers.emplace_back(kUntouched));
  };
}

// type_identity_t keeps the values out of the deduction, so the method alone decides the types and
// a plain 255 converts to the parameter's type.
template <typename... Values>
Call Write(bool (U::*method)(Values...), std::type_identity_t<Values>... values) {
  return [=](U& uart, Numbers& /*numbers*/) { return (uart.*method)(values...); };
}

// The request is given without its newline, which Check adds. The defaults suit a write: a plain
// OK and no numbers.
struct Exchange {
  Call call;
  std::string request;
  std::string reply = "OK\n";
  Numbers numbers = {};
};

class AtCommands : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(uart_.OpenDevice(L"Wheel Sensor")); }

  // The answer has to be set up before the call, which waits for it. Getting the request then
  // joins the background thread, so two rows never read the line at once. A command that sends
  // nothing makes this wait until Hear runs out of patience.
  void Check(bool result, const std::vector<Exchange>& exchanges) {
    for (const Exchange& exchange : exchanges) {
      SCOPED_TRACE(exchange.request + " answered " + exchange.reply);
      auto request = sensor_.Answer(exchange.reply);
      Numbers numbers;
      EXPECT_EQ(exchange.call(uart_, numbers), result);
      EXPECT_EQ(request.get(), exchange.request + "\n");
      EXPECT_EQ(numbers, exchange.numbers);
    }
  }

  // Declared before uart_, so that the port and the replaced clock exist before the device and
  // outlast it.
  ScriptedSensor sensor_;
  U uart_;
};

TEST_F(AtCommands, EveryReadSendsItsRequestAndParsesItsReply) {
  // Integers wrap to their type: 300 is read as 300 - 256 = 44 in a byte, 65537 as 1 and -1 as
  // 65535 in 16 bits. In the ATXYZR row empty fields are skipped and the fourth number is ignored.
  // A leading zero does not mean octal, so 025 is 25, while ATLEDC, ATVERHW and ATFWC are read as
  // hexadecimal: 1F is 31. Cell indices are joined without a separator, so 1 and 12 become 112.
  Check(true, {
                  {Read(&U::ReadXYZC), "ATXYZC", "1.5, 2.25, -3e-1\nOK\n", {1.5, 2.25, -0.3}},
                  {Read(&U::ReadLUXC), "ATLUXC", "12345\r\nOK\n", {12345}},
                  {Read(&U::ReadCCTC), "ATCCTC", "10000 OK\n", {10000}},
                  {Read(&U::ReadSmallXYC), "ATSMALLXYC", "0.3127,0.3290\nOK\n", {0.3127, 0.329}},
                  {Read(&U::ReadUVPrimeC),
                   "ATUVPRIMEC",
                   "0.1978, 0.4683, +.1978, 0.3122 OK\n",
                   {0.1978, 0.4683, 0.1978, 0.3122}},
                  {Read(&U::ReadDUVC), "ATDUVC", "-0.0032\nOK\n", {-0.0032}},
                  {Read(&U::ReadXYZR), "ATXYZR", " ,1,, 65537 ,-1,4\nOK\n", {1, 1, 65535}},
                  {Read(&U::ReadDATA),
                   "ATDATA",
                   "65535, 65534, 65533, 65532, 65531, 0\nOK\n",
                   {65535, 65534, 65533, 65532, 65531, 0}},
                  {Read(&U::ReadINTTime), "ATINTTIME", "300\nOK\n", {44}},
                  {Read(&U::ReadINTRP), "ATINTRP", "\r\n1\nOK\n", {1}},
                  {Read(&U::ReadGain), "ATGAIN", "3\nOK\n", {3}},
                  {Read(&U::ReadTemp), "ATTEMP", "025\nOK\n", {25}},
                  {Read(&U::ReadTCSMD), "ATTCSMD", "2\nOK\n", {2}},
                  {Read(&U::ReadINTRvl), "ATINTRVL", "255\nOK\n", {255}},
                  {Read(&U::ReadBurst), "ATBURST", "100, 1\nOK\n", {100, 1}},
                  {Read(&U::ReadLED0), "ATLED0", "1\nOK\n", {1}},
                  {Read(&U::ReadLED1), "ATLED1", "100\nOK\n", {100}},
                  {Read(&U::ReadLEDC), "ATLEDC", "0X1a OK\n", {26}},
                  {Read(&U::ReadNormGain), "ATNORMGAIN", "2\nOK\n", {2}},
                  {Read(&U::ReadNormINTT), "ATNORMINTT", "16\nOK\n", {16}},
                  {Read(&U::ReadIRXS), "ATIRXS", "30.750000\nOK\n", {30.75}},
                  {Read(&U::ReadIRYS), "ATIRYS", "31\nOK\n", {31}},
                  {Read(&U::ReadIRZS), "ATIRZS", "3.0E+1\nOK\n", {30}},
                  {ReadCell(&U::ReadPM, 1, 12), "ATPM112", "1.171630\nOK\n", {1.17163}},
                  {ReadCell(&U::ReadAM, -1, 0), "ATAM-10", "-0.054762\nOK\n", {-0.054762}},
                  {Read(&U::ReadSWVersion), "ATVERSW", "2.10.7\nOK\n", {2, 10, 7}},
                  {Read(&U::ReadHWVersion), "ATVERHW", "1F\nOK\n", {31}},
                  {Read(&U::ReadFWCurrentState), "ATFWC", "0x80\nOK\n", {128}},
              });
}

TEST_F(AtCommands, EveryWriteSendsItsRequest) {
  // Floating-point values go out with six decimals, rounded: 1234.5678916 becomes 1234.567892.
  // ATNORMGAIN and ATNORMINTT take their value without an equals sign. The last row finds its OK
  // behind a zero byte, which the `s` literal keeps in the string.
  Check(true, {
                  {Write(&U::WriteINTTime, 255), "ATINTTIME=255"},
                  {Write(&U::WriteINTRP, 0), "ATINTRP=0"},
                  {Write(&U::WriteGain, U::GAIN::GAIN_64X), "ATGAIN=3"},
                  {Write(&U::WriteTCSMD, U::TCSMD::MODE_2), "ATTCSMD=2"},
                  {Write(&U::WriteINTRvl, 65), "ATINTRVL=65"},
                  {Write(&U::WriteBurst, 5, U::BURST::BURST_1), "ATBURST=5,1"},
                  {Write(&U::WriteLED0, U::LED::ON), "ATLED0=1"},
                  {Write(&U::WriteLED1, U::LED::OFF), "ATLED1=0"},
                  {Write(&U::WriteLEDC, 26), "ATLEDC=0x1A"},
                  {Write(&U::WriteNormGain, U::GAIN::GAIN_1X), "ATNORMGAIN0"},
                  {Write(&U::WriteNormINTT, 25), "ATNORMINTT25"},
                  {Write(&U::WriteIRXS, -0.125), "ATIRXS=-0.125000"},
                  {Write(&U::WriteIRYS, 1.0), "ATIRYS=1.000000"},
                  {Write(&U::WriteIRZS, 1234.5678916), "ATIRZS=1234.567892"},
                  {Write(&U::WritePM, 2, 1, -12.0), "ATPM21=-12.000000"},
                  {Write(&U::WriteAM, 0, 2, 0.25), "ATAM02=0.250000"},
                  {Write(&U::NOP), "AT", "x\0OK\nx"s},
              });
}

TEST_F(AtCommands, ABadReplyStoresNothing) {
  const double u = kUntouched;
  // Two numbers where three are needed store none of them. The end must be exactly OK and a
  // newline, so OK\r\n is refused, as are nan and 1e999, which overflows a double. ReadBurst
  // differs: its second out-argument becomes 0 while the first keeps its old value.
  Check(false, {
                   {Read(&U::ReadXYZC), "ATXYZC", "ERROR\n", {u, u, u}},
                   {Read(&U::ReadXYZC), "ATXYZC", "1, 2 OK\n", {u, u, u}},
                   {Read(&U::ReadXYZR), "ATXYZR", "1,2\nOK\n", {u, u, u}},
                   {Read(&U::ReadSmallXYC), "ATSMALLXYC", "0.3,nan\nOK\n", {u, u}},
                   {Read(&U::ReadUVPrimeC), "ATUVPRIMEC", "1,2,3,4\nOK\r\n", {u, u, u, u}},
                   {Read(&U::ReadDUVC), "ATDUVC", "1e999\nOK\n", {u}},
                   {Read(&U::ReadDUVC), "ATDUVC", "--1\nOK\n", {u}},
                   {Read(&U::ReadTemp), "ATTEMP", "OK\n", {u}},
                   {Read(&U::ReadTemp), "ATTEMP", "\0 1 OK\n"s, {u}},
                   {Read(&U::ReadTemp), "ATTEMP", "25\r\n\r\nOK\n", {u}},
                   {Read(&U::ReadHWVersion), "ATVERHW", "OK\n", {u}},
                   {Read(&U::ReadSWVersion), "ATVERSW", "2.10\nOK\n", {u, u, u}},
                   {Read(&U::ReadBurst), "ATBURST", "5\nOK\n", {u, 0}},
                   {Write(&U::WriteINTTime, 1), "ATINTTIME=1", "ERROR\n"},
               });
}

TEST_F(AtCommands, TheRestOfALongReplyDoesNotAnswerTheNextCommand) {
  // The first OK comes after eight other bytes and does not count. If it stayed in the line, the
  // second command would find it and succeed, although its own answer is ERROR.
  Check(false, {{Write(&U::NOP), "AT", "12345678OK\n"}, {Write(&U::NOP), "AT", "ERROR\n"}});
}

TEST_F(AtCommands, ANumberThatCannotBeWrittenIsNotSent) {
  EXPECT_FALSE(uart_.WriteIRXS(std::numeric_limits<double>::quiet_NaN()));
  // The largest double has 309 digits before the point. The exchange below proves that nothing was
  // sent: the next line the sensor hears must be AT.
  EXPECT_FALSE(uart_.WriteAM(0, 0, -std::numeric_limits<double>::max()));
  Check(true, {{Write(&U::NOP), "AT"}});
}

TEST_F(AtCommands, AResetHandsOnItsReplyAndFailsOnlyUnsent) {
  for (const auto& [reset, line] :
       {std::pair(&U::FactoryReset, "ATFRST\n"), {&U::SWReset, "ATSRST\n"}}) {
    auto request = sensor_.Answer("BYE\n");
    std::string reply;
    EXPECT_TRUE((uart_.*reset)(reply));
    EXPECT_EQ(request.get(), line);
    // A reset succeeds without an OK, and the reply comes padded with spaces to 32 characters,
    // here 4 + 28.
    EXPECT_EQ(reply, "BYE\n" + std::string(28, ' '));
    // A device that was never opened cannot send, the one case here in which a reset gives false.
    EXPECT_FALSE((U().*reset)(reply));
  }
}

TEST(FirmwareCommands, AreReachedThroughTheHandler) {
  // A sensor of its own, because the fixture's open uart_ would hold the port against the handler.
  ScriptedSensor sensor;
  Tessaline::TessalineCommandHandlerUARTWin handler;
  ASSERT_TRUE(handler.OpenDevice(L"Wheel Sensor"));
  const auto check = [&](const char* line, const auto& call) {
    auto request = sensor.Answer("OK\n");
    EXPECT_TRUE(call());
    EXPECT_EQ(request.get(), line);
  };
  check("ATFWU=7\n", [&] { return handler.WriteFWU(7); });
  check("ATFW=255\n", [&] { return handler.WriteFW(255); });
  check("ATFWA\n", [&] { return handler.FWUpdateToAdvance(); });
  check("ATFWS\n", [&] { return handler.SendFWS(); });
  check("ATFWL\n", [&] { return handler.WriteFWLock(); });
}

}  // namespace
