// The sensor's registers, their bit fields and its coefficients.
#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

struct BitField {
  int shift;
  uint8_t mask;
};

// Indexed by Configuration and by LEDConfig.
constexpr BitField kConfigurationFields[] = {{0, 0x01}, {1, 0x02}, {2, 0x0C},
                                             {4, 0x30}, {6, 0x40}, {7, 0x80}};
constexpr BitField kLedFields[] = {{0, 0x01}, {1, 0x06}, {3, 0x08}, {4, 0x30}, {7, 0x80}};

// A selector that names no field reads the whole register.
template <typename Selector>
uint8_t Extract(std::span<const BitField> fields, Selector selector, uint8_t content) {
  const auto index = static_cast<uint32_t>(selector);
  return index < fields.size() ? (content & fields[index].mask) >> fields[index].shift : content;
}

// A selector that names no field sets the value's bits.
template <typename Selector>
uint8_t Insert(std::span<const BitField> fields, Selector selector, uint8_t content,
               uint8_t value) {
  const auto index = static_cast<uint32_t>(selector);
  if (index >= fields.size()) return content | value;
  const auto [shift, mask] = fields[index];
  return (content & ~mask) | (value << shift & mask);
}

}  // namespace

bool TessalineCommanderI2C::WriteToAddress(uint8_t address, uint8_t value) {
  const CallScope call(*this);
  StepStatus status;
  return NoteOutcome(IsOpen() ? WriteByte(address, value, status) : Outcome::kKept);
}

bool TessalineCommanderI2C::ReadRegisters(uint8_t address, OutBytes bytes) {
  const CallScope call(*this);
  bool all_read = true;
  for (uint8_t* const p_byte : bytes) all_read &= ReadFromAddress(address++, *p_byte);
  return all_read;
}

bool TessalineCommanderI2C::ReadLogged(std::string_view operation, uint8_t address,
                                       OutBytes bytes) {
  Log("Enter ", operation);
  if (!IsOpen()) return false;
  const bool read = ReadRegisters(address, bytes);
  Log("Exit ", operation);
  return read;
}

bool TessalineCommanderI2C::ReadHWVersion(uint8_t& first, uint8_t& second) {
  const CallScope call(*this);
  return IsOpen() && ReadLogged("ReadHWVersion", Register::kHardwareVersion, {&first, &second});
}

bool TessalineCommanderI2C::ReadCalX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4) {
  const CallScope call(*this);
  return ReadLogged("ReadCalX", Register::kCalX, {&b1, &b2, &b3, &b4});
}

bool TessalineCommanderI2C::ReadLUX(uint8_t& high, uint8_t& low) {
  const CallScope call(*this);
  return ReadLogged("ReadLUX", Register::kLux, {&high, &low});
}

bool TessalineCommanderI2C::ReadCCT(uint8_t& high, uint8_t& low) {
  const CallScope call(*this);
  return ReadLogged("ReadCCT", Register::kCct, {&high, &low});
}

bool TessalineCommanderI2C::ReadConfiguration(uint8_t& value, TransactionStatus& record,
                                              bool twice) {
  const CallScope call(*this);
  if (!IsOpen()) return record.Fail(Stage::kNotOpen);
  const LogScope scope("ReadConfiguration");
  const bool read = ReadByte(Register::kConfiguration, value, record.read,
                             twice ? Agreement::kTwice : Agreement::kWhereDoubted);
  Log("is_protect_enalbe = ", (value & kResetBits) != 0);
  value &= ~kResetBits;
  return read || record.Fail(Stage::kRead);
}

bool TessalineCommanderI2C::ReadConfigurationField(Configuration field, uint8_t& value,
                                                   TransactionStatus& record) {
  const CallScope call(*this);
  if (!IsOpen()) return record.Fail(Stage::kNotOpen);
  const bool read = ReadConfiguration(value, record);
  if (field == Configuration::FRST) {
    LogObject::Global().WriteLine("Configuration::FRST is NOT readable");
    return record.Fail(Stage::kFieldNotReadable);
  }
  if (read) value = Extract(kConfigurationFields, field, value);
  return read;
}

bool TessalineCommanderI2C::WriteConfiguration(uint8_t value, TransactionStatus& record) {
  const CallScope call(*this);
  if (!IsOpen()) return NoteOutcome(Outcome::kKept) || record.Fail(Stage::kNotOpen);
  return NoteOutcome(WriteByte(Register::kConfiguration, value, record.write)) ||
         record.Fail(Stage::kWrite);
}

bool TessalineCommanderI2C::WriteConfiguration(Configuration field, uint8_t value,
                                               TransactionStatus& record) {
  const CallScope call(*this);
  Log("Enter WriteConfiguration");
  // The field is set in what the register holds, and an answer that nobody asked for, or one
  // given twice, must not stand in for it: the configuration counts once two reads agree.
  uint8_t content = 0;
  if (!ReadConfiguration(content, record, true)) return NoteOutcome(AfterFailedRead(record.read));
  Log("after ReadConfiguration()");
  if (field == Configuration::DATA_RDY) {
    LogObject::Global().WriteLine("Configuration::DATA_RDY is NOT writable");
    return NoteOutcome(Outcome::kKept) || record.Fail(Stage::kFieldNotWritable);
  }
  const uint8_t original = content;
  content = Insert(kConfigurationFields, field, content, value);
  Log("after Switch");
  const bool written =
      NoteOutcome(WriteByte(Register::kConfiguration, content, record.write, original)) ||
      record.Fail(Stage::kWrite);
  Log("after WriteByte()");
  return written;
}

bool TessalineCommanderI2C::ReadLEDConfigField(LEDConfig field, uint8_t& value) {
  const CallScope call(*this);
  if (!ReadFromAddress(Register::kLedConfig, value)) return false;
  value = Extract(kLedFields, field, value);
  return true;
}

bool TessalineCommanderI2C::WriteLEDConfigField(LEDConfig field, uint8_t value) {
  const CallScope call(*this);
  uint8_t content = 0;
  StepStatus read;
  if (!IsOpen()) return NoteOutcome(Outcome::kKept);
  if (!ReadByte(Register::kLedConfig, content, read, Agreement::kTwice))
    return NoteOutcome(AfterFailedRead(read));
  if (field == LEDConfig::READ_ERR) {
    LogObject::Global().WriteLine("LEDConfig::READ_ERR is NOT writable");
    return NoteOutcome(Outcome::kKept);
  }
  StepStatus status;
  return NoteOutcome(
      WriteByte(Register::kLedConfig, Insert(kLedFields, field, content, value), status, content));
}

bool TessalineCommanderI2C::ReadCoefficient(uint8_t number, OutBytes bytes) {
  const CallScope call(*this);
  if (!IsOpen()) return false;
  bool all_read = true;
  uint8_t address = Register::kCoefficientData;
  for (uint8_t* const p_byte : bytes) all_read &= ReadCoefDataByte(number, address++, *p_byte);
  return all_read;
}

bool TessalineCommanderI2C::ReadApplicationMatrix(int column, int row, uint8_t& b1, uint8_t& b2,
                                                  uint8_t& b3, uint8_t& b4) {
  const CallScope call(*this);
  Log("Enter ReadApplicationMatrix");
  if (!IsOpen()) return false;
  const bool read =
      ReadCoefficient(Coefficient::ApplicationCell(column, row), {&b1, &b2, &b3, &b4});
  Log("Exit ReadApplicationMatrix");
  return read;
}

bool TessalineCommanderI2C::WriteCoefficient(uint8_t number, uint8_t value) {
  const CallScope call(*this);
  return IsOpen() ? WriteCoefDataByte(number, value) : NoteOutcome(Outcome::kKept);
}

bool TessalineCommanderI2C::WriteCoefficient(uint8_t number, uint8_t b1, uint8_t b2, uint8_t b3,
                                             uint8_t b4) {
  const CallScope call(*this);
  return IsOpen() ? WriteCoefData4Byte(number, {b1, b2, b3, b4}) : NoteOutcome(Outcome::kKept);
}

}  // namespace Tessaline
