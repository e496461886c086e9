// The scaler's tables, matrix and uniformity gains on their way over the hub bridge.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/RealtekHubAPI.h"
#include "Calibration/monitor/Timing.h"
#include "Platform/HubProtocol.h"

namespace Hub = Platform::HubProtocol;
using namespace MonitorTiming;

namespace {

using Bytes = RealtekHubAPI::Bytes;

constexpr std::size_t kMatrixOrder = 3;
constexpr std::size_t kMaxGainPoints = 0x10000;  // A point's number has two bytes.

const Hub::TableFormat& Format(bool is_compact) {
  return is_compact ? Hub::kCompactFormat : Hub::kStandardFormat;
}

// The slot and the format code, with which table and matrix frames begin; the callers append the
// rest of the address.
Bytes TableAddress(int mode, bool is_compact) {
  return {static_cast<std::uint8_t>(mode), Format(is_compact).code};
}

// False for a wrong shape, and for an element that the scaler cannot hold.
bool AppendMatrix(Bytes& bytes, const RealtekHubAPI::MatrixRows& matrix, double unit) {
  if (matrix.size() != kMatrixOrder) return false;
  for (const auto& row : matrix) {
    if (row.size() != kMatrixOrder) return false;
    for (const double element : row) {
      const double units = std::round(element * unit);
      // Written as a negation so that NaN is refused as well. The test must precede the cast,
      // whose result is undefined for a value out of range.
      if (!(std::abs(units) <= std::numeric_limits<std::int16_t>::max())) return false;
      // By way of the signed type, since converting a negative double straight to an unsigned one
      // is undefined. If the unit were 4096, -0.25 would become -1024 and travel as 0xFC00.
      Hub::AppendWord(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(units)));
    }
  }
  return true;
}

// False for a gain that the scaler cannot hold.
bool AppendGainPoint(Bytes& bytes, std::initializer_list<double> gains) {
  std::uint64_t point = 0;
  for (const double gain : gains) {
    const double units = std::round(gain * Hub::kGainUnit);
    // The check comes after the rounding, so a gain that rounds up to the limit is refused, as is
    // NaN. A larger number would spill into the bits of its neighbour.
    if (!(units >= 0 && units < 1 << Hub::kGainBits)) return false;
    // Each gain pushes the earlier ones up, so the first ends in the highest bits and the last in
    // the lowest.
    point = point << Hub::kGainBits | static_cast<std::uint64_t>(units);
  }
  for (std::size_t remaining = Hub::kGainPointSize; remaining > 0; --remaining) {
    // The highest byte goes first: a point of four bytes would be shifted by 24, 16, 8 and 0.
    bytes.push_back(static_cast<std::uint8_t>(point >> 8 * (remaining - 1)));
  }
  return true;
}

}  // namespace

bool RealtekHubAPI::WritePreGammaToScalar(const Bytes& table, int mode, bool is_compact) {
  // Checked before the loop, so a table of the wrong size leaves the monitor untouched.
  RETURN_FALSE_IF_FAILED(IsSlot(mode) && table.size() == Format(is_compact).pre_gamma_size);
  const std::size_t chunk = is_compact ? kCompactPreGammaChunk : kPreGammaChunk;
  bool is_whole = true;
  for (std::size_t offset = 0; offset < table.size(); offset += chunk) {
    Bytes address = TableAddress(mode, is_compact);
    Hub::AppendWord(address, offset);
    // The &= still makes the call after an earlier failure, where a short-circuiting && would skip
    // it. The remaining frames are sent, and the result is false.
    is_whole &= WriteChunk(Hub::kPreGamma, address, table, offset, chunk);
    Pause(kPreGammaFrameWait);
  }
  return is_whole;
}

bool RealtekHubAPI::WritePostGammaToScalar(const Bytes& red, const Bytes& green, const Bytes& blue,
                                           int mode, bool is_compact) {
  const std::size_t size = Format(is_compact).post_gamma_size;
  RETURN_FALSE_IF_FAILED(IsSlot(mode));
  RETURN_FALSE_IF_FAILED(red.size() == size && green.size() == size && blue.size() == size);
  const std::size_t chunk = is_compact ? kCompactPostGammaChunk : kPostGammaChunk;
  bool is_whole = true;
  for (std::size_t offset = 0; offset < size; offset += chunk) {
    // The channel starts again at 0 for each offset, so red, green and blue go out as 0, 1 and 2
    // before the next stretch of the tables.
    for (std::uint8_t channel = 0; const Bytes* p_table : {&red, &green, &blue}) {
      Bytes address = TableAddress(mode, is_compact);
      address.push_back(channel++);
      Hub::AppendWord(address, offset);
      is_whole &= WriteChunk(Hub::kPostGamma, address, *p_table, offset, chunk);
      Pause(kPostGammaFrameWait);
    }
  }
  return is_whole;
}

bool RealtekHubAPI::WriteMatrixToScalar(const MatrixRows& matrix, int mode, bool is_compact) {
  const double unit = Format(is_compact).matrix_unit;
  Bytes arguments = TableAddress(mode, is_compact);
  RETURN_FALSE_IF_FAILED(IsSlot(mode) && AppendMatrix(arguments, matrix, unit));
  // The result is kept rather than returned at once, so that the wait and the comparison also
  // follow a failed write.
  const bool is_written = Write(Hub::kMatrix, arguments);
  Pause(kMatrixWait);
  CompareWithReadBack(matrix, mode, unit);
  return is_written;
}

bool RealtekHubAPI::WriteUniformityGainToScalar(const std::vector<double>& red,
                                                const std::vector<double>& green,
                                                const std::vector<double>& blue, int mode) {
  const std::size_t count = red.size();
  RETURN_FALSE_IF_FAILED(IsSlot(mode));
  RETURN_FALSE_IF_FAILED(green.size() == count && blue.size() == count && count <= kMaxGainPoints);
  Bytes points;
  for (std::size_t index = 0; index < count; ++index) {
    // All points are packed before the first frame leaves, so one unfit gain refuses the whole set
    // with nothing sent.
    RETURN_FALSE_IF_FAILED(AppendGainPoint(points, {red[index], green[index], blue[index]}));
  }
  bool is_whole = true;
  for (std::size_t first = 0; first < count; first += kGainPointsPerFrame) {
    Bytes address{static_cast<std::uint8_t>(mode)};
    // The address counts points, whereas the offset below counts bytes in the packed data. Empty
    // lists send no frame and give true.
    Hub::AppendWord(address, first);
    is_whole &= WriteChunk(Hub::kUniformityGains, address, points, first * Hub::kGainPointSize,
                           kGainPointsPerFrame * Hub::kGainPointSize);
    Pause(kGainFrameWait);
  }
  return is_whole;
}

bool RealtekHubAPI::WriteChunk(std::uint8_t command, Bytes address, const Bytes& table,
                               std::size_t offset, std::size_t chunk_size) {
  // The last chunk may be shorter. For a table of 1000 bytes in chunks of 300, the one at 900 ends
  // at 1000 and carries 100 bytes.
  const std::size_t end = std::min(offset + chunk_size, table.size());
  // The address is this method's own copy, so the data can be appended without changing the
  // caller's.
  std::copy(table.data() + offset, table.data() + end, std::back_inserter(address));
  const bool is_written = Write(command, address);
  if (!is_written) LOG_RED_LINE("Failed to write the frame at byte ", offset, " of the table");
  return is_written;
}

void RealtekHubAPI::CompareWithReadBack(const MatrixRows& matrix, int mode, double unit) {
  // The request names the slot but no format, so the unit must be the one with which the matrix
  // was written.
  const auto data =
      Read(Hub::kMatrix, {static_cast<std::uint8_t>(mode)}, 2 * kMatrixOrder * kMatrixOrder);
  if (!data) return;

  std::ostringstream returned;
  std::ostringstream differences;
  bool is_diagonal_equal = true;
  for (std::size_t row = 0; row < kMatrixOrder; ++row) {
    for (std::size_t column = 0; column < kMatrixOrder; ++column) {
      // Two bytes an element, row by row: row 1, column 2 starts at byte 10.
      const std::size_t offset = 2 * (row * kMatrixOrder + column);
      // The signed cast brings negative elements back: 0xFC00 is -1024 again, not 64512.
      const double element = static_cast<std::int16_t>(Hub::WordAt(*data, offset)) / unit;
      const double difference = element - matrix[row][column];
      returned << ' ' << element;
      differences << ' ' << difference;
      // Rounding alone accounts for at most half a step of 1 / unit, so a whole step on the
      // diagonal means another value. Differences off the diagonal appear in the log but do not
      // count here.
      is_diagonal_equal &= row != column || std::abs(difference) < 1 / unit;
    }
  }
  LOG_LINE("return matrix", returned.str());
  LOG_LINE("differ matrix", differences.str());
  LOG_IF_FAILED(is_diagonal_equal);
}
