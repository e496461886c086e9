/*
 * Turns the bytes of an ICC profile into header fields and a tag map, and the two back into bytes.
 * Reading first measures the raw bytes, then lets Little CMS open them, compares the digest and
 * has TagCodec decode the tags one by one; the members are filled once the last check has passed.
 * Writing builds a fresh Little CMS profile from the members, saves it to memory and replaces the
 * file. AddTag holds callers to the type rules of the version, whereas reading fills the map
 * without consulting them.
 */
#include "Calibration/ICCProfile/IccProfile.h"

#include <QCryptographicHash>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <optional>

#include "Calibration/ICCProfile/TagCodec.h"
#include "Platform/WholeFile.h"

namespace {

using Handle = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

// The major version sits in the top byte and the minor in the next four bits, so 0x02200000 is
// 2.2.
constexpr std::uint32_t kVersion2 = 0x02200000;
constexpr std::uint32_t kVersion4 = 0x04000000;

// Far above the largest display profiles, whose look-up tables take a few megabytes.
constexpr qint64 kMaxFileSize = qint64{32} << 20;

// Tags may share their data, so together they can be larger than the file.
constexpr qint64 kMaxTotalTagSize = 2 * kMaxFileSize;

constexpr std::array kHeaderSignatureOffsets{12, 16, 20};  // Class and the two colour spaces.
constexpr int kFlagsOffset = 44;
constexpr int kIntentOffset = 64;
constexpr int kIlluminantOffset = 68;
constexpr int kProfileIdOffset = 84;
constexpr int kProfileIdSize = 16;
// The header takes 128 bytes, and the four-byte count and the table follow it, so fewer than 132
// bytes cannot even hold a count.
constexpr int kTagCountOffset = 128;
constexpr int kTagTableOffset = 132;
constexpr int kTagTableRowSize = 12;

struct TagRule {
  IccSignature tag;
  IccSignature version2_type;
  IccSignature version4_type;
};

// Just "desc" and "cprt" change type with the version. A tag missing here may hold any type, while
// a listed one refuses the rest: a 'para' entry for "rTRC" is turned down in both versions.
constexpr std::array<TagRule, 13> kTagRules{{
    {"desc", "desc", "mluc"},
    {"cprt", "text", "mluc"},
    {"wtpt", "XYZ ", "XYZ "},
    {"bkpt", "XYZ ", "XYZ "},
    {"lumi", "XYZ ", "XYZ "},
    {"rXYZ", "XYZ ", "XYZ "},
    {"gXYZ", "XYZ ", "XYZ "},
    {"bXYZ", "XYZ ", "XYZ "},
    {"rTRC", "curv", "curv"},
    {"gTRC", "curv", "curv"},
    {"bTRC", "curv", "curv"},
    {"chad", "sf32", "sf32"},
    {"vcgt", "vcgt", "vcgt"},
}};

// No value for a tag that may hold any type.
std::optional<IccSignature> RequiredType(IccSignature tag, int major_version) {
  const auto* p_rule = std::ranges::find(kTagRules, tag, &TagRule::tag);
  if (p_rule == kTagRules.end()) return std::nullopt;
  return major_version < 4 ? p_rule->version2_type : p_rule->version4_type;
}

// The caller must make sure that four bytes exist at `offset`. The 64-bit result lets offsets and
// sizes be added and multiplied without wrapping at 32 bits.
qint64 WordAt(const QByteArray& bytes, qint64 offset) {
  return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// Signed 16.16 fixed point: a stored 0x0000F6D6 is 63190, and 63190 / 65536 gives 0.9642, the X of
// D50.
double FixedAt(const QByteArray& bytes, int offset) {
  return qFromBigEndian<qint32>(bytes.constData() + offset) / 65536.0;
}

// Little CMS passes over a tag that lies outside the file; to us that is a damaged profile.
bool TagsLieInside(const QByteArray& bytes) {
  const qint64 table_end = kTagTableOffset + WordAt(bytes, kTagCountOffset) * kTagTableRowSize;
  if (table_end > bytes.size()) return false;
  qint64 total_size = 0;
  // A row holds the signature, the offset at +4 and the size at +8. Shared data counts once per
  // row, because ReadTags copies it once per row.
  for (qint64 row = kTagTableOffset; row < table_end; row += kTagTableRowSize) {
    const qint64 size = WordAt(bytes, row + 8);
    total_size += size;
    if (WordAt(bytes, row + 4) + size > bytes.size()) return false;
  }
  return total_size <= kMaxTotalTagSize;
}

// Signatures are ASCII. Little CMS hands them out as enumerations that cannot hold a 32nd bit.
bool SignaturesFit(const QByteArray& bytes) {
  // Needs TagsLieInside to have passed, since the walk over the table does not check its bounds.
  const auto fits = [&](qint64 offset) { return WordAt(bytes, offset) <= INT32_MAX; };
  for (qint64 tag = 0; tag < WordAt(bytes, kTagCountOffset); ++tag) {
    if (!fits(kTagTableOffset + tag * kTagTableRowSize)) return false;
  }
  return std::ranges::all_of(kHeaderSignatureOffsets, fits);
}

// The digest leaves out the flags, the rendering intent and the profile ID itself.
QByteArray ComputeProfileId(QByteArray bytes) {
  std::fill_n(bytes.begin() + kFlagsOffset, 4, '\0');
  std::fill_n(bytes.begin() + kIntentOffset, 4, '\0');
  std::fill_n(bytes.begin() + kProfileIdOffset, kProfileIdSize, '\0');
  return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// An ID of zeros means that none was computed, and such a profile passes. Any other ID must match,
// whatever the version.
bool ProfileIdHolds(const QByteArray& bytes) {
  const QByteArray id = bytes.mid(kProfileIdOffset, kProfileIdSize);
  const bool is_computed = id.count('\0') != kProfileIdSize;
  return !is_computed || id == ComputeProfileId(bytes);
}

std::optional<IccProfile::TagMap> ReadTags(cmsHPROFILE profile) {
  IccProfile::TagMap tags;
  for (cmsInt32Number i = 0; i < cmsGetTagCount(profile); ++i) {
    const cmsTagSignature signature = cmsGetTagSignature(profile, i);
    const IccSignature tag(signature);
    // Little CMS finds a tag by its signature, so a second row with the same one would yield the
    // first row's data again.
    if (tags.contains(tag)) return std::nullopt;
    // Without a buffer the call returns the tag's size. An empty tag makes the second call return
    // 0 and so rejects the profile.
    std::vector<std::uint8_t> bytes(cmsReadRawTag(profile, signature, nullptr, 0));
    if (cmsReadRawTag(profile, signature, bytes.data(), bytes.size()) == 0) return std::nullopt;
    tags[tag] = TagCodec::Read(profile, tag, std::move(bytes));
    if (!tags[tag]) return std::nullopt;
  }
  return tags;
}

}  // namespace

IccProfile::IccProfile(int major_version) {
  header_.version = major_version < 4 ? kVersion2 : kVersion4;
}

int IccProfile::GetMajorVersion() const { return static_cast<int>(header_.version >> 24U); }

std::shared_ptr<TagDataEntry> IccProfile::GetTag(IccSignature tag) const {
  const auto found = tags_.find(tag);
  return found == tags_.end() ? nullptr : found->second;
}

ErrorCode IccProfile::AddTag(IccSignature tag, std::shared_ptr<TagDataEntry> p_entry) {
  const std::optional<IccSignature> required = RequiredType(tag, GetMajorVersion());
  // Refusing null here, as ReadTags does, keeps it out of the map; Encode dereferences the entries
  // unchecked.
  if (!p_entry || (required && *required != p_entry->GetType())) {
    return ErrorCode::TagTypeNotAllowed;
  }
  tags_[tag] = std::move(p_entry);
  return ErrorCode::Success;
}

ErrorCode IccProfile::SetText(IccSignature tag, const std::wstring& text) {
  if (GetMajorVersion() >= 4) {
    auto p_entry = std::make_shared<MultiLocalizedUnicodeDataEntry>();
    p_entry->SetRecords({{"en", "US", text}});
    return AddTag(tag, p_entry);
  }
  auto p_entry = std::make_shared<TextDescriptionDataEntry>(tag == "cprt" ? "text" : "desc");
  p_entry->SetDescription(QString::fromStdWString(text).toStdString());
  return AddTag(tag, p_entry);
}

ErrorCode IccProfile::Read(const std::wstring& path) {
  // Clearing before the file is opened empties the map on CannotOpenFile as well. The header keeps
  // its former values after a failure.
  tags_.clear();
  const std::optional<QByteArray> bytes =
      Platform::ReadWholeFile(QString::fromStdWString(path), kMaxFileSize);
  return bytes ? ReadBytes(*bytes) : ErrorCode::CannotOpenFile;
}

ErrorCode IccProfile::ReadBytes(const QByteArray& bytes) {
  tags_.clear();
  if (bytes.size() < kTagTableOffset) return ErrorCode::InvalidProfile;
  const qint64 size = WordAt(bytes, 0);
  if (size < kTagTableOffset || size > bytes.size()) return ErrorCode::InvalidProfile;
  // Bytes behind the declared size are cut off, so they neither widen the bounds nor enter the
  // digest. Of 1000 bytes that declare 900 the first 900 remain; a declared 1100 is damage.
  const QByteArray body = bytes.left(static_cast<int>(size));
  if (!TagsLieInside(body) || !SignaturesFit(body)) return ErrorCode::InvalidProfile;

  const Handle p_profile(cmsOpenProfileFromMem(body.constData(), body.size()), cmsCloseProfile);
  if (!p_profile) return ErrorCode::InvalidProfile;
  if (!ProfileIdHolds(body)) return ErrorCode::ProfileIdMismatch;
  std::optional<TagMap> tags = ReadTags(p_profile.get());
  if (!tags) return ErrorCode::InvalidProfile;

  header_ = {cmsGetEncodedICCversion(p_profile.get()),
             IccSignature(cmsGetDeviceClass(p_profile.get())),
             IccSignature(cmsGetColorSpace(p_profile.get())),
             IccSignature(cmsGetPCS(p_profile.get())),
             {FixedAt(body, kIlluminantOffset), FixedAt(body, kIlluminantOffset + 4),
              FixedAt(body, kIlluminantOffset + 8)}};
  tags_ = std::move(*tags);
  return ErrorCode::Success;
}

ErrorCode IccProfile::Write(const std::wstring& path) const {
  // With just "desc" and "cprt" this is 2 > 2, without tags 0 > 0, and with "desc" and "rXYZ" 2 >
  // 1.
  const bool describes_device = tags_.size() > tags_.count("desc") + tags_.count("cprt");
  const QByteArray bytes = describes_device ? Encode() : QByteArray();
  if (bytes.isEmpty()) return ErrorCode::InvalidProfile;
  using Platform::WriteOutcome;
  const WriteOutcome outcome = Platform::ReplaceFile(QString::fromStdWString(path), bytes);
  if (outcome == WriteOutcome::NotOpened) return ErrorCode::CannotOpenFile;
  return outcome == WriteOutcome::Written ? ErrorCode::Success : ErrorCode::CannotWriteFile;
}

QByteArray IccProfile::Encode() const {
  const Handle p_profile(cmsCreateProfilePlaceholder(nullptr), cmsCloseProfile);
  if (!p_profile) return {};
  cmsHPROFILE profile = p_profile.get();
  // The version has to be set before the tags, because cmsWriteTag picks the type of a tag by it.
  cmsSetEncodedICCversion(profile, header_.version);
  cmsSetDeviceClass(profile, static_cast<cmsProfileClassSignature>(header_.device_class.value));
  cmsSetColorSpace(profile, static_cast<cmsColorSpaceSignature>(header_.color_space.value));
  cmsSetPCS(profile, static_cast<cmsColorSpaceSignature>(header_.connection_space.value));
  for (const auto& [tag, p_entry] : tags_) {
    if (!TagCodec::Write(profile, tag, *p_entry)) return {};
  }

  cmsUInt32Number size = 0;
  if (!cmsSaveProfileToMem(profile, nullptr, &size)) return {};
  QByteArray bytes(static_cast<int>(size), '\0');
  if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) return {};
  // Before version 4 the place of the profile ID is reserved and stays zero.
  if (GetMajorVersion() >= 4) {
    // The digest goes in last, since it covers the finished bytes. Replacing 16 bytes by 16 moves
    // nothing behind them.
    bytes.replace(kProfileIdOffset, kProfileIdSize, ComputeProfileId(bytes));
  }
  return bytes;
}
