#include "Tessaline/TessalineCommanderUART.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "Tessaline/AtReply.h"
#include "Tessaline/LogObject.h"

namespace Tessaline {
namespace {

// Frames an exchange with its log lines, which are irregular for three commands.
class ExchangeScope {
 public:
  explicit ExchangeScope(std::string_view name) : name_(name) {
    if (name_ != "SendFWS") Log("Enter FTessalineCommander::", name_);
  }

  ~ExchangeScope() {
    if (name_ == "SendFWS" || name_ == "ReadDATA") return;
    Log("Exit FTessalineCommander::", name_ == "ReadHWVersion" ? "ReadhWVersion" : name_);
  }

  ExchangeScope(const ExchangeScope&) = delete;
  ExchangeScope& operator=(const ExchangeScope&) = delete;

 private:
  std::string_view name_;
};

bool Reject(std::string_view name, std::string_view reply) {
  reply = reply.substr(0, reply.find('\0'));
  Log("Parse data error = ", name == "ReadXYZC" ? DecodeUtf8(reply) : Widen(reply));
  return false;
}

// An integer keeps as many of its low bits as `value` has.
template <typename Value>
bool Convert(std::string_view field, int base, Value& value) {
  if constexpr (std::is_floating_point_v<Value>) {
    const auto number = ParseFloating(field);
    value = number.value_or(0.0);
    return number.has_value();
  } else {
    const auto number = ParseInteger(field, base);
    value = static_cast<Value>(number.value_or(0));
    return number.has_value();
  }
}

std::string Cell(const std::string& matrix, int first, int second) {
  return matrix + std::to_string(first) + std::to_string(second);
}

// No request for a value that is not finite: the sensor might store it as 0.
std::string Assignment(const std::string& target, double value) {
  return std::isfinite(value) ? target + "=" + FormatFixed(value) : std::string();
}

}  // namespace

TessalineCommanderUART::TessalineCommanderUART(SendCallback send, ReadCallback read,
                                               TessalineCommandHandlerUART& handler)
    : send_(std::move(send)), read_(std::move(read)), handler_(handler) {}

bool TessalineCommanderUART::Send(std::string_view bytes) {
  return bytes.size() <= std::numeric_limits<uint8_t>::max() &&
         send_(handler_, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
               kReplyTimeoutMs);
}

void TessalineCommanderUART::Receive(std::string& buffer) {
  read_(handler_, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size(), kReplyTimeoutMs, true);
}

// False when the request did not go out; whatever arrives then is no reply to it.
bool TessalineCommanderUART::Exchange(const Command& command, std::string& reply) {
  reply.assign(command.reply_size, ' ');
  if (command.request.empty() || !Send(command.request + '\n')) return false;
  Receive(reply);
  return true;
}

// A command that is only acknowledged.
bool TessalineCommanderUART::Order(const Command& command) {
  const ExchangeScope scope(command.name);
  std::string reply;
  return (Exchange(command, reply) && IsAcknowledged(reply)) || Reject(command.name, reply);
}

// A command whose reply has one field for each value. Stores all of them or none.
template <typename... Values>
bool TessalineCommanderUART::Query(const Command& command, Values&... values) {
  const ExchangeScope scope(command.name);
  std::string reply;
  std::vector<std::string> fields;
  std::tuple<Values...> numbers;
  const auto convert = [&](Values&... number) {
    auto field = fields.begin();
    return (Convert(*field++, command.base, number) && ...);
  };
  if (!Exchange(command, reply) ||
      !CheckReplyFields(fields, sizeof...(Values), reply, command.delimiters) ||
      !std::apply(convert, numbers)) {
    return Reject(command.name, reply);
  }
  std::tie(values...) = numbers;
  return true;
}

// A command whose reply is the caller's to judge.
bool TessalineCommanderUART::Reset(const Command& command, std::string& reply) {
  const ExchangeScope scope(command.name);
  const bool sent = Exchange(command, reply);
  Log("read data = ", reply);
  return sent;
}

bool TessalineCommanderUART::ReadXYZC(double& x, double& y, double& z) {
  return Query({__func__, "ATXYZC", 32}, x, y, z);
}

bool TessalineCommanderUART::ReadLUXC(uint16_t& lux) {
  return Query({__func__, "ATLUXC", 16}, lux);
}

bool TessalineCommanderUART::ReadCCTC(uint16_t& cct) {
  return Query({__func__, "ATCCTC", 16}, cct);
}

bool TessalineCommanderUART::ReadSmallXYC(double& x, double& y) {
  return Query({__func__, "ATSMALLXYC", 24}, x, y);
}

bool TessalineCommanderUART::ReadUVPrimeC(double& v1, double& v2, double& v3, double& v4) {
  return Query({__func__, "ATUVPRIMEC", 40}, v1, v2, v3, v4);
}

bool TessalineCommanderUART::ReadDUVC(double& duv) { return Query({__func__, "ATDUVC", 16}, duv); }

bool TessalineCommanderUART::ReadXYZR(uint16_t& x, uint16_t& y, uint16_t& z) {
  return Query({__func__, "ATXYZR", 32}, x, y, z);
}

bool TessalineCommanderUART::ReadDATA(uint16_t& v1, uint16_t& v2, uint16_t& v3, uint16_t& v4,
                                      uint16_t& v5, uint16_t& v6) {
  return Query({__func__, "ATDATA", 64}, v1, v2, v3, v4, v5, v6);
}

bool TessalineCommanderUART::WriteINTTime(uint8_t time) {
  return Order({__func__, "ATINTTIME=" + std::to_string(time)});
}

bool TessalineCommanderUART::ReadINTTime(uint8_t& time) {
  return Query({__func__, "ATINTTIME", 8}, time);
}

bool TessalineCommanderUART::WriteINTRP(uint8_t value) {
  return Order({__func__, "ATINTRP=" + std::to_string(value)});
}

bool TessalineCommanderUART::ReadINTRP(uint8_t& value) {
  return Query({__func__, "ATINTRP", 8}, value);
}

bool TessalineCommanderUART::WriteGain(uint8_t gain) {
  return Order({__func__, "ATGAIN=" + std::to_string(gain)});
}

bool TessalineCommanderUART::ReadGain(uint8_t& gain) {
  return Query({__func__, "ATGAIN", 8}, gain);
}

bool TessalineCommanderUART::ReadTemp(uint8_t& temperature) {
  return Query({__func__, "ATTEMP", 8}, temperature);
}

bool TessalineCommanderUART::WriteCSMD(uint8_t mode) {
  return Order({__func__, "ATTCSMD=" + std::to_string(mode)});
}

bool TessalineCommanderUART::ReadCSMD(uint8_t& mode) {
  return Query({__func__, "ATTCSMD", 8}, mode);
}

bool TessalineCommanderUART::WriteINTRvl(uint8_t interval) {
  return Order({__func__, "ATINTRVL=" + std::to_string(interval)});
}

bool TessalineCommanderUART::ReadINTRvl(uint8_t& interval) {
  return Query({__func__, "ATINTRVL", 8}, interval);
}

bool TessalineCommanderUART::WriteBurst(uint8_t count, uint8_t burst) {
  return Order({__func__, "ATBURST=" + std::to_string(count) + "," + std::to_string(burst)});
}

bool TessalineCommanderUART::ReadBurst(uint8_t& count, uint8_t& burst) {
  return Query({__func__, "ATBURST", 16}, count, burst);
}

bool TessalineCommanderUART::ReadLED0(uint8_t& led) { return Query({__func__, "ATLED0", 8}, led); }

bool TessalineCommanderUART::WriteLED0(uint8_t led) {
  return Order({__func__, "ATLED0=" + std::to_string(led)});
}

bool TessalineCommanderUART::ReadLED1(uint8_t& led) { return Query({__func__, "ATLED1", 8}, led); }

bool TessalineCommanderUART::WriteLED1(uint8_t led) {
  return Order({__func__, "ATLED1=" + std::to_string(led)});
}

bool TessalineCommanderUART::ReadLEDC(uint8_t& value) {
  return Query({.name = __func__, .request = "ATLEDC", .reply_size = 8, .base = 16}, value);
}

bool TessalineCommanderUART::WriteLEDC(uint8_t value) {
  return Order({__func__, "ATLEDC=0x" + FormatHex(value)});
}

bool TessalineCommanderUART::ReadNormGain(uint8_t& gain) {
  return Query({__func__, "ATNORMGAIN", 8}, gain);
}

bool TessalineCommanderUART::WriteNormGain(uint8_t gain) {
  return Order({__func__, "ATNORMGAIN" + std::to_string(gain)});
}

bool TessalineCommanderUART::ReadNormINTT(uint8_t& time) {
  return Query({__func__, "ATNORMINTT", 8}, time);
}

bool TessalineCommanderUART::WriteNormINTT(uint8_t time) {
  return Order({__func__, "ATNORMINTT" + std::to_string(time)});
}

bool TessalineCommanderUART::ReadIRXS(double& value) {
  return Query({__func__, "ATIRXS", 16}, value);
}

bool TessalineCommanderUART::WriteIRXS(double value) {
  return Order({__func__, Assignment("ATIRXS", value)});
}

bool TessalineCommanderUART::ReadIRYS(double& value) {
  return Query({__func__, "ATIRYS", 16}, value);
}

bool TessalineCommanderUART::WriteIRYS(double value) {
  return Order({__func__, Assignment("ATIRYS", value)});
}

bool TessalineCommanderUART::ReadIRZS(double& value) {
  return Query({__func__, "ATIRZS", 16}, value);
}

bool TessalineCommanderUART::WriteIRZS(double value) {
  return Order({__func__, Assignment("ATIRZS", value)});
}

bool TessalineCommanderUART::ReadPM(int first, int second, double& value) {
  return Query({__func__, Cell("ATPM", first, second), 16}, value);
}

bool TessalineCommanderUART::WritePM(int first, int second, double value) {
  return Order({__func__, Assignment(Cell("ATPM", first, second), value)});
}

bool TessalineCommanderUART::ReadAM(int first, int second, double& value) {
  return Query({__func__, Cell("ATAM", first, second), 16}, value);
}

bool TessalineCommanderUART::WriteAM(int first, int second, double value) {
  return Order({__func__, Assignment(Cell("ATAM", first, second), value)});
}

bool TessalineCommanderUART::NOP() { return Order({__func__, "AT"}); }

bool TessalineCommanderUART::FactoryReset(std::string& reply) {
  return Reset({__func__, "ATFRST", 32}, reply);
}

bool TessalineCommanderUART::SWReset(std::string& reply) {
  return Reset({__func__, "ATSRST", 32}, reply);
}

bool TessalineCommanderUART::ReadSWVersion(uint8_t& first, uint8_t& second, uint8_t& third) {
  return Query({.name = __func__, .request = "ATVERSW", .reply_size = 16, .delimiters = "."}, first,
               second, third);
}

bool TessalineCommanderUART::ReadHWVersion(uint8_t& version) {
  return Query({.name = __func__, .request = "ATVERHW", .reply_size = 16, .base = 16}, version);
}

bool TessalineCommanderUART::WriteFWU(uint8_t value) {
  return Order({__func__, "ATFWU=" + std::to_string(value)});
}

bool TessalineCommanderUART::WriteFW(uint8_t value) {
  return Order({__func__, "ATFW=" + std::to_string(value)});
}

bool TessalineCommanderUART::FWUpdateToAdvance() { return Order({__func__, "ATFWA"}); }

bool TessalineCommanderUART::SendFWS() { return Order({__func__, "ATFWS"}); }

bool TessalineCommanderUART::WriteFWLock() { return Order({__func__, "ATFWL"}); }

bool TessalineCommanderUART::ReadFWCurrentState(uint8_t& state) {
  return Query({.name = __func__, .request = "ATFWC", .reply_size = 16, .base = 16}, state);
}

}  // namespace Tessaline
