// What a monitor tells about itself in the base block of its EDID.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// An empty record gives empty texts and zeros.
class EDID {
 public:
  EDID() = default;
  // Empty unless the bytes are whole blocks and the first has the header and a right checksum.
  explicit EDID(std::span<const std::uint8_t> bytes);

  [[nodiscard]] bool IsEmpty() const { return block_.empty(); }

  // Descriptor texts of at most 13 characters; empty when the monitor has no such descriptor.
  [[nodiscard]] std::string GetModelName() const;
  [[nodiscard]] std::string GetSN() const;

  [[nodiscard]] std::uint32_t GetNumericSerial() const;
  // Three letters.
  [[nodiscard]] std::string GetManufacturerID() const;
  // The three letters and the product code as four upper-case hexadecimal digits.
  [[nodiscard]] std::string GetProductID() const;
  // From the system's list of manufacturers; the three letters when the list lacks them.
  [[nodiscard]] std::string GetManufacturerName() const;

  // Of the first detailed timing.
  [[nodiscard]] std::int64_t GetHorizontalActivePixels() const;
  [[nodiscard]] std::int64_t GetVerticalActivePixels() const;

  // In centimetres.
  [[nodiscard]] int GetMaxHorizontalImageSize() const;
  [[nodiscard]] int GetMaxVerticalImageSize() const;

 private:
  [[nodiscard]] unsigned Byte(std::size_t offset) const;
  [[nodiscard]] std::string DescriptorText(std::uint8_t tag) const;
  [[nodiscard]] std::int64_t ActivePixels(std::size_t offset) const;

  std::vector<std::uint8_t> block_;
};
