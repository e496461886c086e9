// The wheel sensor as it shows on the SMBus: its mailbox, its registers and its coefficient store.
#pragma once

#include <cstdint>

namespace Tessaline {

namespace Mailbox {

constexpr uint8_t kSlaveAddress = 0x92;  // 0x49, shifted

constexpr uint8_t kStatusCommand = 0x00;
constexpr uint8_t kFrameCommand = 0x01;
constexpr uint8_t kDataCommand = 0x02;

// In the status byte.
constexpr uint8_t kDataWaiting = 0x01;
constexpr uint8_t kFramePending = 0x02;

// Set in a register number, it makes the next frame that register's new value.
constexpr uint8_t kWriteFlag = 0x80;

// A read pointer sent where what it reads is of no account.
constexpr uint8_t kNeutralPointer = 0x00;

}  // namespace Mailbox

// Wider values take consecutive registers, most significant byte first.
namespace Register {

constexpr uint8_t kHardwareVersion = 0x00;
// Read only to see that the sensor answers again after a factory reset; its content is printed.
constexpr uint8_t kAnswerCheck = 0x02;
constexpr uint8_t kConfiguration = 0x04;
constexpr uint8_t kIntegrationTime = 0x05;
constexpr uint8_t kTemperature = 0x06;
constexpr uint8_t kLedConfig = 0x07;
constexpr uint8_t kRawX = 0x08;
constexpr uint8_t kRawY = 0x0A;
constexpr uint8_t kRawZ = 0x0C;
constexpr uint8_t kRawNir = 0x0E;
constexpr uint8_t kRawDark = 0x10;
constexpr uint8_t kRawClear = 0x12;
constexpr uint8_t kCalX = 0x14;
constexpr uint8_t kCalY = 0x18;
constexpr uint8_t kCalZ = 0x1C;
constexpr uint8_t kCalSmallX = 0x20;
constexpr uint8_t kCalSmallY = 0x24;
constexpr uint8_t kCalUPrime = 0x28;
constexpr uint8_t kCalVPrime = 0x2C;
constexpr uint8_t kCalSmallU = 0x30;
constexpr uint8_t kCalSmallV = 0x34;
constexpr uint8_t kDuv = 0x38;
constexpr uint8_t kLux = 0x3C;
constexpr uint8_t kCct = 0x3E;
constexpr uint8_t kCoefficientData = 0x50;
// Writing a coefficient's number to a port loads it into the data registers, or stores them as it.
constexpr uint8_t kCoefficientReadPort = 0x54;
constexpr uint8_t kCoefficientWritePort = 0x55;

}  // namespace Register

// Written to the configuration, these two bits start a reset; read, they are a protect indication.
// They are taken out of every value read, so that a field write never repeats a reset.
constexpr uint8_t kResetBits = 0x81;
// The configuration's one-shot mode: every write of it starts a measurement.
constexpr uint8_t kOneShotMode = 0x0C;

// Whether storing this value in the configuration starts a reset or a measurement.
constexpr bool StartsSomething(uint8_t configuration) {
  return (configuration & kResetBits) != 0 || (configuration & kOneShotMode) == kOneShotMode;
}

// What the sensor measures or computes, which changes with each measurement and its warmth.
constexpr bool IsMeasured(uint8_t address) {
  return address == Register::kTemperature || (address >= Register::kRawX && address < 0x40);
}

// Addresses whose content nothing reads for its value: the answer check, and those that the
// sensor's map leaves without a register.
constexpr bool HoldsNothingOfAccount(uint8_t address) {
  return address == Register::kAnswerCheck || address == 0x03 ||
         (address >= 0x40 && address < Register::kCoefficientData) ||
         (address > Register::kCoefficientWritePort && address < 0x80);
}

// The registers that stage a coefficient: what they hold counts only for a store.
constexpr bool IsCoefficientData(uint8_t address) {
  return address >= Register::kCoefficientData && address < Register::kCoefficientReadPort;
}

// The registers that the sensor lets the host write, besides the coefficient ports.
constexpr bool IsWritable(uint8_t address) {
  return address == Register::kConfiguration || address == Register::kIntegrationTime ||
         address == Register::kLedConfig || IsCoefficientData(address);
}

namespace Coefficient {

constexpr uint8_t kNormGain = 48;
constexpr uint8_t kNormIntegrationTime = 49;
constexpr uint8_t kIrScalarX = 50;
constexpr uint8_t kIrScalarY = 51;
constexpr uint8_t kIrScalarZ = 52;

// In eight bits and without a range check: column 3 of row 0 is column 0 of row 1.
constexpr uint8_t ProductionCell(int column, int row) {
  return static_cast<uint8_t>(3U * row + column);
}
constexpr uint8_t ApplicationCell(int column, int row) {
  return static_cast<uint8_t>(16 + ProductionCell(column, row));
}

}  // namespace Coefficient

}  // namespace Tessaline
