/*
 * Checks raw EDID bytes and decodes the base block. The constructor keeps the first 128 bytes if
 * the whole input passes IsEdid and otherwise stays empty. The getters read through Byte, which
 * answers 0 for an empty record, so they can run on one without touching the vector.
 */
#include "Calibration/monitor/EDID.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kMaxBlocks = 256;
constexpr std::array<std::uint8_t, 8> kHeader{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

constexpr std::size_t kManufacturerOffset = 8;
constexpr std::size_t kProductOffset = 10;
constexpr std::size_t kSerialOffset = 12;
constexpr std::size_t kImageSizeOffset = 21;
// Four descriptors of 18 bytes each; the last one ends at byte 126, ahead of the block's two
// closing bytes.
constexpr std::array<std::size_t, 4> kDescriptorOffsets{54, 72, 90, 108};
constexpr std::size_t kTextOffset = 5;
constexpr std::size_t kTextSize = 13;

constexpr std::uint8_t kNameTag = 0xFC;
constexpr std::uint8_t kSerialTag = 0xFF;

// The size tests must come first, because the header and checksum tests read the first block
// without looking at the length. The checksums of later blocks are not examined.
bool IsEdid(std::span<const std::uint8_t> bytes) {
  return !bytes.empty() && bytes.size() % kBlockSize == 0 &&
         bytes.size() <= kMaxBlocks * kBlockSize &&
         std::equal(kHeader.begin(), kHeader.end(), bytes.begin()) &&
         std::accumulate(bytes.begin(), bytes.begin() + kBlockSize, 0) % 256 == 0;
}

}  // namespace

EDID::EDID(std::span<const std::uint8_t> bytes) {
  if (IsEdid(bytes)) block_.assign(bytes.begin(), bytes.begin() + kBlockSize);
}

std::string EDID::GetModelName() const { return DescriptorText(kNameTag); }

std::string EDID::GetSN() const { return DescriptorText(kSerialTag); }

// The lowest byte comes first: 01 02 00 00 gives 0x0201, which is 513.
std::uint32_t EDID::GetNumericSerial() const {
  return Byte(kSerialOffset) | Byte(kSerialOffset + 1) << 8 | Byte(kSerialOffset + 2) << 16 |
         Byte(kSerialOffset + 3) << 24;
}

std::string EDID::GetManufacturerID() const {
  if (IsEmpty()) return {};
  // Five bits for each letter, where 1 is A.
  const unsigned packed = Byte(kManufacturerOffset) << 8 | Byte(kManufacturerOffset + 1);
  const auto letter = [packed](int shift) {
    // The bytes 04 43 make 0x0443, whose groups are 1, 2 and 3: "ABC".
    const unsigned number = packed >> shift & 0x1F;
    return number >= 1 && number <= 26 ? static_cast<char>('A' + number - 1) : '?';
  };
  return {letter(10), letter(5), letter(0)};
}

std::string EDID::GetProductID() const {
  if (IsEmpty()) return {};
  // Low byte first, unlike the manufacturer's two bytes: 34 12 prints as 1234.
  const unsigned code = Byte(kProductOffset) | Byte(kProductOffset + 1) << 8;
  return GetManufacturerID() + QString::asprintf("%04X", code).toStdString();
}

std::string EDID::GetManufacturerName() const {
  const std::string id = GetManufacturerID();
  QFile list(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "hwdata/pnp.ids"));
  // locate gives an empty path when there is no list, and exists() is then false. An empty record
  // has to leave here too, as its search text would be a bare tab.
  if (IsEmpty() || !list.exists() || !list.open(QIODevice::ReadOnly)) return id;

  const QByteArray start = QByteArray::fromStdString(id) + '\t';
  // readLine keeps the line feed, so a blank line within the list does not end the loop.
  for (QByteArray line = list.readLine(); !line.isEmpty(); line = list.readLine()) {
    if (line.startsWith(start)) return line.mid(start.size()).trimmed().toStdString();
  }
  return id;
}

std::int64_t EDID::GetHorizontalActivePixels() const {
  return ActivePixels(kDescriptorOffsets[0] + 2);
}

std::int64_t EDID::GetVerticalActivePixels() const {
  return ActivePixels(kDescriptorOffsets[0] + 5);
}

int EDID::GetMaxHorizontalImageSize() const { return static_cast<int>(Byte(kImageSizeOffset)); }

int EDID::GetMaxVerticalImageSize() const { return static_cast<int>(Byte(kImageSizeOffset + 1)); }

// The offset is not checked against the block; the largest one in use is 108 + 5 + 12 = 125.
unsigned EDID::Byte(std::size_t offset) const { return IsEmpty() ? 0 : block_[offset]; }

std::string EDID::DescriptorText(std::uint8_t tag) const {
  // A descriptor that is no timing starts with a pixel clock of zero.
  const auto* const p_start = std::ranges::find_if(kDescriptorOffsets, [&](std::size_t start) {
    return Byte(start) == 0 && Byte(start + 1) == 0 && Byte(start + 3) == tag;
  });
  if (p_start == kDescriptorOffsets.end()) return {};

  std::string text;
  for (std::size_t index = 0; index < kTextSize; ++index) {
    const unsigned letter = Byte(*p_start + kTextOffset + index);
    if (letter == '\n' || letter == 0) break;
    text += letter >= ' ' && letter <= '~' ? static_cast<char>(letter) : '?';
  }
  // Some monitors pad with blanks and leave the line feed out.
  text.erase(text.find_last_not_of(' ') + 1);
  // A text of blanks alone is empty by now: find_last_not_of gave npos, and npos + 1 is 0.
  return text;
}

std::int64_t EDID::ActivePixels(std::size_t offset) const {
  // When the first descriptor holds no timing, its bytes mean something else and must not be read
  // as pixels. With a timing, a low byte of 0x80 and a later byte of 0x70 give 0x780, which is
  // 1920.
  const bool is_timing = Byte(kDescriptorOffsets[0]) != 0 || Byte(kDescriptorOffsets[0] + 1) != 0;
  // The upper four of twelve bits are the high nibble two bytes on.
  return is_timing ? Byte(offset) | (Byte(offset + 2) & 0xF0) << 4 : 0;
}
