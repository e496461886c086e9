// The values that are wider than a byte: result registers, matrices and NIR scales.
#include <array>
#include <bit>
#include <cstdio>
#include <optional>

#include "TlLumidexWheel/Timing.h"
#include "TlLumidexWheel/TlLumidexWheelImplement.h"

namespace {

using enum TlLumidexWheelErrMsg;
using Result = TlLumidexWheelErrMsg;

using Registers::kCellCount;

// Floats travel as the four bytes of their IEEE 754 form, most significant first. `place` is
// nothing, or the column and row of a matrix cell.
template <typename Reader, typename... Place>
std::optional<float> ReadFloat(TessalineI2C& i2c, Reader read, Place... place) {
  std::array<std::uint8_t, 4> bytes{};
  if (!(i2c.*read)(place..., bytes[0], bytes[1], bytes[2], bytes[3])) return std::nullopt;
  std::uint32_t bits = 0;
  for (const std::uint8_t byte : bytes) bits = bits << 8U | byte;
  return std::bit_cast<float>(bits);
}

template <typename Writer, typename... Place>
bool WriteFloat(TessalineI2C& i2c, double value, Writer write, Place... place) {
  const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
  const auto byte = [bits](unsigned shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return (i2c.*write)(place..., byte(24), byte(16), byte(8), byte(0));
}

}  // namespace

template <typename Register>
Result TlLumidexWheelImplement::TimedReadUInt16(const Register& word, std::uint16_t& value) {
  const Stopwatch reading;
  std::uint8_t high = 0;
  std::uint8_t low = 0;
  if (!(i2c_.*word.read)(high, low)) return word.id;
  value = static_cast<std::uint16_t>(high * 256 + low);
  std::printf("[MSG] %-13s took %8.3f ms to complete with hex 0x%04X\n", word.name,
              reading.Milliseconds(), value);
  return Success;
}

Result TlLumidexWheelImplement::TimedReadFloat(const Registers::CalFloat& number, float& value) {
  const Stopwatch reading;
  const std::optional<float> read = ReadFloat(i2c_, number.read);
  if (!read) return number.id;
  value = *read;
  std::printf("[MSG] %-13s took %8.3f ms to complete with hex 0x%08X and float %f.\n", number.name,
              reading.Milliseconds(), std::bit_cast<std::uint32_t>(value), value);
  return Success;
}

Result TlLumidexWheelImplement::ReadRaw(std::span<const Registers::RawChannel> channels,
                                        RawData& data) {
  for (const Registers::RawChannel& channel : channels) {
    RETURN_IF_ERROR(TimedReadUInt16(channel, cached_raw_.*channel.field));
    data.*channel.field = cached_raw_.*channel.field;
  }
  return Success;
}

Result TlLumidexWheelImplement::ReadCal(CalData& data) {
  CalData read;
  for (const Registers::CalFloat& number : Registers::kCalFloats) {
    RETURN_IF_ERROR(TimedReadFloat(number, read.*number.field));
  }
  for (const Registers::CalWord& word : Registers::kCalWords) {
    RETURN_IF_ERROR(TimedReadUInt16(word, read.*word.field));
  }
  data = cached_cal_ = read;
  return Success;
}

Result TlLumidexWheelImplement::ReadMatrix(const Registers::StoredMatrix& stored,
                                           TlMatrix& matrix) {
  matrix = TlMatrix(3, 3);
  for (int i = 0; i < kCellCount; ++i) {
    const std::optional<float> cell = ReadFloat(i2c_, stored.read, i % 3, i / 3);
    if (!cell) return stored.read_failure;
    matrix[i] = *cell;
  }
  return Success;
}

Result TlLumidexWheelImplement::WriteMatrix(const Registers::StoredMatrix& stored,
                                            const TlMatrix& matrix) {
  for (int i = 0; i < kCellCount; ++i) {
    if (!WriteFloat(i2c_, matrix[i], stored.write, i % 3, i / 3)) return stored.write_failure;
  }
  return Success;
}

Result TlLumidexWheelImplement::ReadApplicationMatrix(TlMatrix& matrix) {
  return ReadMatrix(Registers::kApplicationMatrix, matrix);
}

Result TlLumidexWheelImplement::WriteApplicationMatrix(const TlMatrix& matrix) {
  if (matrix.ElementNum() != kCellCount) return WrongApplicationMatrixSize;
  if (!(matrix[0] >= 0.0 && matrix[4] >= 0.0 && matrix[8] >= 0.0)) return NegativeDiagonal;
  RETURN_IF_ERROR(WriteMatrix(Registers::kApplicationMatrix, matrix));
  // Cell by cell, since the nine values may come as one row or one column.
  for (int i = 0; i < kCellCount; ++i) calibration_matrix_[i] = matrix[i];
  return Success;
}

Result TlLumidexWheelImplement::ReadNIRScale(TlMatrix& scales) {
  scales = TlMatrix(3, 1);
  for (int i = 0; const Registers::NirScale& scale : Registers::kNirScales) {
    const std::optional<float> value = ReadFloat(i2c_, scale.read);
    if (!value) return scale.read_failure;
    scales[i++] = *value;
  }
  return Success;
}

Result TlLumidexWheelImplement::WriteNIRScale(const TlMatrix& scales) {
  if (scales.ElementNum() != std::ssize(Registers::kNirScales)) return WrongNIRScaleSize;
  for (int i = 0; const Registers::NirScale& scale : Registers::kNirScales) {
    if (!WriteFloat(i2c_, scales[i++], scale.write)) return scale.write_failure;
  }
  return Success;
}

bool TlLumidexWheelImplement::IsSensorReset() const {
  const TlMatrix excess = calibration_matrix_ - TlMatrix::Identity(3);
  for (int i = 0; i < kCellCount; ++i) {
    if (excess[i] > MatrixZeroTolerance) return false;
  }
  return true;
}

// A reset leaves the identity, zeros or no numbers. No sensor's own last cell is any of these.
bool TlLumidexWheelImplement::IsRepairUnfinished() const {
  const double last_cell = calibration_matrix_[kCellCount - 1];
  return last_cell == 1.0 || !(last_cell > 0.0);
}
