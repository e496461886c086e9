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
  if (!HasTimeLeft() || !(i2c_.*word.read)(high, low)) return word.id;
  value = static_cast<std::uint16_t>(high * 256 + low);
  std::printf("[MSG] %-13s took %8.3f ms to complete with hex 0x%04X\n", word.name,
              reading.Milliseconds(), value);
  return Success;
}

Result TlLumidexWheelImplement::TimedReadFloat(const Registers::CalFloat& number, float& value) {
  const Stopwatch reading;
  if (!HasTimeLeft()) return number.id;
  const std::optional<float> read = ReadFloat(i2c_, number.read);
  if (!read) return number.id;
  value = *read;
  std::printf("[MSG] %-13s took %8.3f ms to complete with hex 0x%08X and float %f.\n", number.name,
              reading.Milliseconds(), std::bit_cast<std::uint32_t>(value), value);
  return Success;
}

Result TlLumidexWheelImplement::ReadRaw(std::span<const Registers::RawChannel> channels,
                                        RawData& data) {
  const CallScope scope(*this);
  for (const Registers::RawChannel& channel : channels) {
    RETURN_IF_ERROR(TimedReadUInt16(channel, cached_raw_.*channel.field));
    data.*channel.field = cached_raw_.*channel.field;
  }
  return Success;
}

Result TlLumidexWheelImplement::ReadCal(CalData& data) {
  const CallScope scope(*this);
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
  const CallScope scope(*this);
  matrix = TlMatrix(3, 3);
  for (int i = 0; i < kCellCount; ++i) {
    if (!HasTimeLeft()) return stored.read_failure;
    const std::optional<float> cell = ReadFloat(i2c_, stored.read, i % 3, i / 3);
    if (!cell) return stored.read_failure;
    matrix[i] = *cell;
  }
  return Success;
}

template <typename Write>
Result TlLumidexWheelImplement::WriteAllOrNone(std::span<const double> values,
                                               std::span<const double> old,
                                               std::span<const Result> failures, Write write) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!HasTimeLeft() && i == 0) return failures[i];
    if (HasTimeLeft() && write(i, values[i])) continue;
    const std::size_t touched = i2c_.LastWriteOutcomeUnknown() ? i + 1 : i;
    for (std::size_t j = 0; j < touched; ++j) {
      if (!HasTimeLeft() || !write(j, old[j])) return SensorStateUnknown;
    }
    return failures[i];
  }
  return Success;
}

// The old cells are read first, so that a write that fails half-way can put them back.
Result TlLumidexWheelImplement::WriteMatrix(const Registers::StoredMatrix& stored,
                                            const TlMatrix& matrix) {
  const CallScope scope(*this);
  TlMatrix old;
  if (ReadMatrix(stored, old) != Success) return stored.write_failure;
  std::array<double, kCellCount> values{};
  std::array<double, kCellCount> olds{};
  for (int i = 0; i < kCellCount; ++i) {
    values[i] = matrix[i];
    olds[i] = old[i];
  }
  std::array<Result, kCellCount> failures{};
  failures.fill(stored.write_failure);
  return WriteAllOrNone(values, olds, failures, [&](std::size_t i, double value) {
    return WriteFloat(i2c_, value, stored.write, static_cast<int>(i % 3), static_cast<int>(i / 3));
  });
}

Result TlLumidexWheelImplement::ReadApplicationMatrix(TlMatrix& matrix) {
  return ReadMatrix(Registers::kApplicationMatrix, matrix);
}

Result TlLumidexWheelImplement::WriteApplicationMatrix(const TlMatrix& matrix) {
  if (matrix.ElementNum() != kCellCount) return WrongApplicationMatrixSize;
  if (!(matrix[0] >= 0.0 && matrix[4] >= 0.0 && matrix[8] >= 0.0)) return NegativeDiagonal;
  RETURN_IF_ERROR(DistrustIfUnknown(WriteMatrix(Registers::kApplicationMatrix, matrix)));
  // Cell by cell, since the nine values may come as one row or one column.
  for (int i = 0; i < kCellCount; ++i) calibration_matrix_[i] = matrix[i];
  return Success;
}

Result TlLumidexWheelImplement::ReadNIRScale(TlMatrix& scales) {
  const CallScope scope(*this);
  scales = TlMatrix(3, 1);
  for (int i = 0; const Registers::NirScale& scale : Registers::kNirScales) {
    if (!HasTimeLeft()) return scale.read_failure;
    const std::optional<float> value = ReadFloat(i2c_, scale.read);
    if (!value) return scale.read_failure;
    scales[i++] = *value;
  }
  return Success;
}

Result TlLumidexWheelImplement::WriteNIRScale(const TlMatrix& scales) {
  constexpr std::size_t kCount = Registers::kNirScales.size();
  if (scales.ElementNum() != static_cast<int>(kCount)) return WrongNIRScaleSize;
  const CallScope scope(*this);
  TlMatrix old;
  if (ReadNIRScale(old) != Success) return Registers::kNirScales[0].write_failure;
  std::array<double, kCount> values{};
  std::array<double, kCount> olds{};
  std::array<Result, kCount> failures{};
  for (std::size_t i = 0; i < kCount; ++i) {
    values[i] = scales[static_cast<int>(i)];
    olds[i] = old[static_cast<int>(i)];
    failures[i] = Registers::kNirScales[i].write_failure;
  }
  return WriteAllOrNone(values, olds, failures, [&](std::size_t i, double value) {
    return WriteFloat(i2c_, value, Registers::kNirScales[i].write);
  });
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
