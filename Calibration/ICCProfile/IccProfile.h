// An ICC profile in memory: its header fields and a map from tag signature to tag data.
#pragma once

#include <QByteArray>
#include <map>
#include <memory>
#include <string>

#include "Calibration/ICCProfile/ErrorCode.h"
#include "Calibration/ICCProfile/TagDataEntry.h"

// Copies share their tag entries; AddTag replaces an entry in one copy only.
class IccProfile {
 public:
  using TagMap = std::map<IccSignature, std::shared_ptr<TagDataEntry>>;

  // The white of the profile connection space.
  static inline const TL::XYZ kD50{0.9642, 1.0, 0.8249};

  // An RGB display profile without tags, of version 2 or 4.
  explicit IccProfile(int major_version = 2);

  [[nodiscard]] int GetMajorVersion() const;
  [[nodiscard]] TL::XYZ GetPcsIlluminant() const { return header_.illuminant; }
  [[nodiscard]] const TagMap& GetTags() const { return tags_; }

  // Empty when the tag is absent.
  [[nodiscard]] std::shared_ptr<TagDataEntry> GetTag(IccSignature tag) const;

  // Empty when the tag is absent or holds another type of data.
  template <typename Entry>
  [[nodiscard]] std::shared_ptr<Entry> GetTagAs(IccSignature tag) const {
    return std::dynamic_pointer_cast<Entry>(GetTag(tag));
  }

  // Sets or replaces a tag, unless this version of the format forbids the entry's type in it.
  ErrorCode AddTag(IccSignature tag, std::shared_ptr<TagDataEntry> p_entry);

  // Sets a text tag ("desc", "cprt") in the type that this version of the format asks for.
  ErrorCode SetText(IccSignature tag, const std::wstring& text);

  // Reads a regular file of bounded size. After any failure the tag map is empty.
  ErrorCode Read(const std::wstring& path);
  ErrorCode ReadBytes(const QByteArray& bytes);

  // Replaces the file atomically. A profile that holds no more than its texts describes no device
  // and is refused.
  [[nodiscard]] ErrorCode Write(const std::wstring& path) const;

 private:
  struct Header {
    std::uint32_t version = 0;
    IccSignature device_class = "mntr";
    IccSignature color_space = "RGB ";
    IccSignature connection_space = "XYZ ";
    TL::XYZ illuminant = kD50;
  };

  [[nodiscard]] QByteArray Encode() const;

  Header header_;
  TagMap tags_;
};
