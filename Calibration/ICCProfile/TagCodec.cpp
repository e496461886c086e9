/*
 * Decodes the bytes of one tag into a typed entry and encodes an entry into a Little CMS profile.
 * Read picks a reader by the type word at the start: numbers come from a memory stream over the
 * bytes, texts and video card curves from the tag objects of Little CMS, and other data stays raw.
 * Write picks by the class of the entry and mirrors those routes. Failure travels up as an empty
 * pointer or false, and IccProfile then gives up the whole profile.
 */
#include "Calibration/ICCProfile/TagCodec.h"

#include <lcms2_plugin.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Entry = std::shared_ptr<TagDataEntry>;
using Stream = std::unique_ptr<cmsIOHANDLER, decltype(&cmsCloseIOhandler)>;
using LocalizedText = std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)>;
using ToneCurve = std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)>;

constexpr std::size_t kTypeHeaderSize = 8;
constexpr std::size_t kFixedSize = 4;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kWordSize = 2;
constexpr double kWordFullScale = 65535.0;
constexpr double kGammaScale = 256.0;  // A lone curve entry is an 8.8 fixed-point exponent.
constexpr double kLargestFixed = 32767.0;
constexpr int kVideoCardLevels = 256;
constexpr cmsUInt32Number kMaxLanguages = 256;

cmsTagSignature ToLcms(IccSignature tag) { return static_cast<cmsTagSignature>(tag.value); }

// In mode "w" the stream writes into `bytes` in place, so the vector must outlive it and keep its
// size.
Stream OpenStream(Bytes& bytes, const char* mode) {
  return {cmsOpenIOhandlerFromMem(nullptr, bytes.data(), bytes.size(), mode), cmsCloseIOhandler};
}

// NaN fails the comparisons and is thus refused; an empty list passes.
bool AllWithin(const std::vector<double>& values, double low, double high) {
  return std::ranges::all_of(values, [=](double value) { return value >= low && value <= high; });
}

// Callers check the range first, since a product above 65535 would wrap in the cast. In a table
// 0.5 · 65535 = 32767.5 becomes 32768, and a gamma of 2.2 · 256 = 563.2 becomes 563.
std::vector<cmsUInt16Number> ToWords(const std::vector<double>& values, double scale) {
  std::vector<cmsUInt16Number> words;
  words.reserve(values.size());
  for (const double value : values) {
    words.push_back(static_cast<cmsUInt16Number>(std::lround(value * scale)));
  }
  return words;
}

// The lists of numbers go through the number codecs of Little CMS and not through its tag objects,
// which drop a list's length and turn a lone exponent into a parametric curve.

std::vector<double> ReadFixedNumbers(cmsIOHANDLER* p_stream, std::size_t size) {
  std::vector<double> values(size / kFixedSize);
  for (double& value : values) _cmsRead15Fixed16Number(p_stream, &value);
  return values;
}

Entry ReadXYZ(cmsIOHANDLER* p_stream, std::size_t size) {
  const std::vector<double> numbers = ReadFixedNumbers(p_stream, size);
  std::vector<TL::XYZ> values;
  // Numbers that do not fill a triple are dropped: seven of them give two values.
  for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
    values.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  }
  return std::make_shared<XYZDataEntry>(std::move(values));
}

Entry ReadCurve(cmsIOHANDLER* p_stream, std::size_t size) {
  cmsUInt32Number count = 0;
  // The read must come first: it fails on fewer than four bytes, so the subtraction cannot wrap.
  // The limit keeps a false count from allocating more than the tag can fill: with 516 bytes, (516
  // - 4) / 2 allows 256 words.
  if (!_cmsReadUInt32Number(p_stream, &count) || count > (size - kCountSize) / kWordSize) return {};
  std::vector<cmsUInt16Number> words(count);
  if (!_cmsReadUInt16Array(p_stream, count, words.data())) return {};
  std::vector<double> values(words.begin(), words.end());
  // A lone 563 becomes the exponent 563 / 256 = 2.199, while 65535 in a table becomes 1.0.
  for (double& value : values) value /= count == 1 ? kGammaScale : kWordFullScale;
  return std::make_shared<CurveDataEntry>(std::move(values));
}

// The units of a text as they stand in the file: bytes, or UTF-16. Little CMS reports their number,
// but joins each surrogate pair into one wchar_t and leaves the spare places at the end undefined.
std::u16string ReadUnits(const cmsMLU* p_text, const char* language, const char* country) {
  const cmsUInt32Number size = cmsMLUgetWide(p_text, language, country, nullptr, 0);
  std::vector<wchar_t> characters(size / sizeof(wchar_t));
  cmsMLUgetWide(p_text, language, country, characters.data(), size);
  std::u16string units;
  // `characters` has one place per unit and one for the terminator. A text of just U+1F600 reports
  // three places: its one character yields two units, 2 + 1 < 3 is false, and the undefined second
  // place is not read. A size of 0 skips the loop.
  for (std::size_t i = 0; units.size() + 1 < characters.size() && characters[i] != 0; ++i) {
    const wchar_t character = characters[i];
    if (character > 0xFFFF) {
      units += {QChar::highSurrogate(character), QChar::lowSurrogate(character)};
    } else {
      units += static_cast<char16_t>(character);
    }
  }
  return units;
}

Entry ReadDescription(const cmsMLU* p_text, IccSignature type) {
  if (p_text == nullptr) return {};
  const std::u16string units = ReadUnits(p_text, cmsNoLanguage, cmsNoCountry);
  auto p_entry = std::make_shared<TextDescriptionDataEntry>(type);
  p_entry->SetDescription({units.begin(), units.end()});
  return p_entry;
}

Entry ReadLocalized(const cmsMLU* p_text) {
  if (p_text == nullptr || cmsMLUtranslationsCount(p_text) > kMaxLanguages) return {};
  std::vector<MultiLocalizedUnicodeDataEntry::Record> records;
  for (cmsUInt32Number i = 0; i < cmsMLUtranslationsCount(p_text); ++i) {
    std::array<char, 3> language{};
    std::array<char, 3> country{};
    cmsMLUtranslationsCodes(p_text, i, language.data(), country.data());
    const auto text = QString::fromStdU16String(ReadUnits(p_text, language.data(), country.data()));
    records.push_back({language.data(), country.data(), text.toStdWString()});
  }
  auto p_entry = std::make_shared<MultiLocalizedUnicodeDataEntry>();
  p_entry->SetRecords(std::move(records));
  return p_entry;
}

Entry ReadVideoCardGamma(const cmsToneCurve* const* p_curves) {
  if (p_curves == nullptr) return {};
  VideoCardGammaDataEntry::Curves curves;
  for (std::size_t channel = 0; channel < curves.size(); ++channel) {
    for (int level = 0; level < kVideoCardLevels; ++level) {
      // The factor 257 stretches 8 bits over 16: 128 becomes 32896 and 255 becomes 65535.
      // Evaluating the curve gives 256 values per channel, whether the tag holds a table of
      // another length or a formula.
      const auto input = static_cast<cmsUInt16Number>(level * 257);
      curves[channel].push_back(cmsEvalToneCurve16(p_curves[channel], input) / kWordFullScale);
    }
  }
  return std::make_shared<VideoCardGammaDataEntry>(std::move(curves));
}

// `size` must be the exact number of bytes that `write` produces, because the whole buffer goes
// into the tag. cmsWriteRawTag copies it, so the buffer may end with this call.
bool WriteNumbers(cmsHPROFILE profile, IccSignature tag, IccSignature type, std::size_t size,
                  const std::function<bool(cmsIOHANDLER*)>& write) {
  Bytes bytes(kTypeHeaderSize + size);
  const Stream p_stream = OpenStream(bytes, "w");
  return p_stream && _cmsWriteTypeBase(p_stream.get(), cmsTagTypeSignature(type.value)) &&
         write(p_stream.get()) && cmsWriteRawTag(profile, ToLcms(tag), bytes.data(), bytes.size());
}

bool WriteFixedNumbers(cmsHPROFILE profile, IccSignature tag, IccSignature type,
                       const std::vector<double>& values) {
  return AllWithin(values, -kLargestFixed, kLargestFixed) &&
         WriteNumbers(profile, tag, type, values.size() * kFixedSize, [&](cmsIOHANDLER* p_stream) {
           return std::ranges::all_of(
               values, [=](double value) { return _cmsWrite15Fixed16Number(p_stream, value); });
         });
}

bool WriteXYZ(cmsHPROFILE profile, IccSignature tag, const XYZDataEntry& entry) {
  std::vector<double> numbers;
  for (const TL::XYZ& xyz : entry.GetXYZ()) numbers.insert(numbers.end(), {xyz.X, xyz.Y, xyz.Z});
  return WriteFixedNumbers(profile, tag, entry.GetType(), numbers);
}

bool WriteCurve(cmsHPROFILE profile, IccSignature tag, const CurveDataEntry& entry) {
  const std::vector<double>& values = entry.GetCurve();
  const double scale = values.size() == 1 ? kGammaScale : kWordFullScale;
  // The upper limit is the value that 65535 encodes: 1.0 in a table, about 255.996 for a lone
  // exponent.
  if (!AllWithin(values, 0.0, kWordFullScale / scale)) return false;
  const std::vector<cmsUInt16Number> words = ToWords(values, scale);
  return WriteNumbers(
      profile, tag, entry.GetType(), kCountSize + words.size() * kWordSize,
      [&](cmsIOHANDLER* p_stream) {
        // The identity is a count of 0 with nothing behind it. data() of an empty vector may be
        // null, so it is not passed on.
        return _cmsWriteUInt32Number(p_stream, words.size()) &&
               (words.empty() || _cmsWriteUInt16Array(p_stream, words.size(), words.data()));
      });
}

bool WriteDescription(cmsHPROFILE profile, IccSignature tag, const std::string& text) {
  const LocalizedText p_text(cmsMLUalloc(nullptr, 1), cmsMLUfree);
  // The type of the entry is not handed over: Little CMS chooses it from the tag and the profile's
  // version, which Encode has set by now.
  return p_text && cmsMLUsetASCII(p_text.get(), cmsNoLanguage, cmsNoCountry, text.c_str()) &&
         cmsWriteTag(profile, ToLcms(tag), p_text.get());
}

bool WriteLocalized(cmsHPROFILE profile, IccSignature tag,
                    const MultiLocalizedUnicodeDataEntry& entry) {
  const LocalizedText p_text(cmsMLUalloc(nullptr, entry.GetRecords().size()), cmsMLUfree);
  if (!p_text) return false;
  // The loop works on copies, because the codes are cut or zero-padded to the two characters that
  // cmsMLUsetWide reads: "eng" becomes "en".
  for (auto [language, country, text] : entry.GetRecords()) {
    language.resize(2);
    country.resize(2);
    // Little CMS writes the low 16 bits of each wchar_t.
    const std::u16string utf16 = QString::fromStdWString(text).toStdU16String();
    // Gives each UTF-16 unit a wchar_t of its own, the reverse of ReadUnits. U+1F600 in one piece
    // would be cut to F600.
    const std::wstring units(utf16.begin(), utf16.end());
    if (!cmsMLUsetWide(p_text.get(), language.c_str(), country.c_str(), units.c_str())) {
      return false;
    }
  }
  return cmsWriteTag(profile, ToLcms(tag), p_text.get());
}

bool WriteVideoCardGamma(cmsHPROFILE profile, const VideoCardGammaDataEntry& entry) {
  // `owned` frees the curves on every return, also halfway through the loop. `curves` is the array
  // of three plain pointers that cmsWriteTag expects for this tag.
  std::vector<ToneCurve> owned;
  std::vector<cmsToneCurve*> curves;
  for (const std::vector<double>& values : entry.GetCurves()) {
    if (values.size() < 2 || !AllWithin(values, 0.0, 1.0)) return false;
    const std::vector<cmsUInt16Number> words = ToWords(values, kWordFullScale);
    owned.emplace_back(cmsBuildTabulatedToneCurve16(nullptr, words.size(), words.data()),
                       cmsFreeToneCurve);
    if (!owned.back()) return false;
    curves.push_back(owned.back().get());
  }
  return cmsWriteTag(profile, cmsSigVcgtTag, static_cast<const void*>(curves.data()));
}

}  // namespace

namespace TagCodec {

Entry Read(cmsHPROFILE profile, IccSignature tag, Bytes bytes) {
  if (bytes.size() < kTypeHeaderSize) return {};
  const Stream p_stream = OpenStream(bytes, "r");
  cmsUInt32Number type_code = 0;
  // The seek passes over the four reserved bytes behind the type, so that the readers start at the
  // data.
  if (!p_stream || !_cmsReadUInt32Number(p_stream.get(), &type_code) ||
      !p_stream->Seek(p_stream.get(), kTypeHeaderSize)) {
    return {};
  }
  const IccSignature type(type_code);
  const std::size_t size = bytes.size() - kTypeHeaderSize;

  if (type == "XYZ ") return ReadXYZ(p_stream.get(), size);
  if (type == "curv") return ReadCurve(p_stream.get(), size);
  if (type == "sf32") {
    return std::make_shared<S15Fixed16ArrayDataEntry>(ReadFixedNumbers(p_stream.get(), size));
  }
  // What cmsReadTag points to depends on the tag, so the cast holds for "vcgt" alone. The same
  // type in another tag stays raw.
  if (tag == "vcgt" && type == "vcgt") {
    return ReadVideoCardGamma(static_cast<cmsToneCurve**>(cmsReadTag(profile, cmsSigVcgtTag)));
  }
  // Text types in other tags stay raw too, such as 'mluc' in "dmnd".
  if ((tag == "desc" || tag == "cprt") && (type == "mluc" || type == "desc" || type == "text")) {
    const auto* p_text = static_cast<const cmsMLU*>(cmsReadTag(profile, ToLcms(tag)));
    return type == "mluc" ? ReadLocalized(p_text) : ReadDescription(p_text, type);
  }
  // The bytes still include the type header, which is why Write can hand them to cmsWriteRawTag
  // unchanged.
  return std::make_shared<RawDataEntry>(type, std::move(bytes));
}

bool Write(cmsHPROFILE profile, IccSignature tag, const TagDataEntry& entry) {
  if (const auto* p = dynamic_cast<const XYZDataEntry*>(&entry)) return WriteXYZ(profile, tag, *p);
  // The concrete class is tested and not NumberListDataEntry, since 'curv' and 'sf32' share that
  // base but are encoded differently.
  if (const auto* p = dynamic_cast<const CurveDataEntry*>(&entry)) {
    return WriteCurve(profile, tag, *p);
  }
  if (const auto* p = dynamic_cast<const S15Fixed16ArrayDataEntry*>(&entry)) {
    return WriteFixedNumbers(profile, tag, p->GetType(), p->GetCurve());
  }
  if (const auto* p = dynamic_cast<const TextDescriptionDataEntry*>(&entry)) {
    return WriteDescription(profile, tag, p->GetDescription());
  }
  if (const auto* p = dynamic_cast<const MultiLocalizedUnicodeDataEntry*>(&entry)) {
    return WriteLocalized(profile, tag, *p);
  }
  if (const auto* p = dynamic_cast<const VideoCardGammaDataEntry*>(&entry)) {
    // WriteVideoCardGamma writes to "vcgt" whatever the caller's tag, so any other tag is refused
    // here.
    return tag == "vcgt" && WriteVideoCardGamma(profile, *p);
  }
  const auto* p_raw = dynamic_cast<const RawDataEntry*>(&entry);
  return p_raw != nullptr &&
         cmsWriteRawTag(profile, ToLcms(tag), p_raw->GetBytes().data(), p_raw->GetBytes().size());
}

}  // namespace TagCodec
