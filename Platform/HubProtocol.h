// The frames that pass over a hub bridge.
//
// Only the four commands marked "maker's" are known to be what a real scaler takes. All others are
// an encoding of our own, which only the bench understands: they must never reach a real monitor.
//
//   request   0x80 + n, then n bytes (direction, command, arguments), then 0xFF
//   reply     0x6E, 0x80 + n, then n bytes (direction, command, two zeros, data), then 0xFF
//
// Numbers of two bytes are big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform::HubProtocol {

inline constexpr std::uint8_t kLengthMark = 0x80;
inline constexpr std::uint8_t kEndMark = 0xFF;
inline constexpr std::uint8_t kReplyMark = 0x6E;
inline constexpr std::size_t kReplyHeaderSize = 6;

enum Direction : std::uint8_t { kWrite = 0x90, kRead = 0x91 };

// clang-format off
enum Command : std::uint8_t {    // written                        read: arguments -> data
  kVcp = 0x01,                   // code, value(2)                 code -> maximum(2), value(2)
  kCapabilities = 0x02,          //                                offset(2) -> text, zero-filled
  kOsdLock = 0x10,               // 1 or 0
  kEnterSlot = 0x20,             // slot
  kOperation = 0x21,             // kInitialize or kApply
  kPreGamma = 0x30,              // slot, format, offset(2), bytes
  kMatrix = 0x31,                // slot, format, 9 elements(2)    slot -> 9 elements(2)
  kPostGamma = 0x32,             // slot, format, channel, offset(2), bytes
  kTime = 0x40,                  // slot, time                     slot -> time (maker's)
  kUniformityStart = 0x70,       // slot (maker's)
  kUniformityGains = 0x71,       // slot, first point(2), points
  kUniformitySave = 0x73,        // nothing (maker's)
  kUniformitySwitch = 0x74,      // slot, 1 or 0 (maker's)
};
// clang-format on

inline constexpr std::uint8_t kInitialize = 0x00;
inline constexpr std::uint8_t kApply = 0xFF;

inline constexpr int kSlotCount = 3;

inline constexpr std::size_t kCapabilitiesChunkSize = 32;

// Day of the month, month (1 to 12), year − 2000, hour, minute. Day 0 means no time.
inline constexpr std::size_t kTimeSize = 5;

// A point is 40 bits: a zero, then the red, green and blue gain with 13 bits each.
inline constexpr std::size_t kGainPointSize = 5;
inline constexpr int kGainBits = 13;
inline constexpr double kGainUnit = 4096;

struct TableFormat {
  std::uint8_t code;
  std::size_t pre_gamma_size;
  std::size_t post_gamma_size;  // Of each channel.
  double matrix_unit;           // The signed element that stands for 1.
};

inline constexpr TableFormat kStandardFormat{0, 197, 2182, 4096};
inline constexpr TableFormat kCompactFormat{1, 101, 411, 1023};

inline void AppendWord(std::vector<std::uint8_t>& bytes, std::size_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  bytes.push_back(static_cast<std::uint8_t>(word));
}

[[nodiscard]] inline std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

}  // namespace Platform::HubProtocol
