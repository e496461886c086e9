/*
 * Builds lists of test patches from fixed levels, from the rows of a text or from other sets, and
 * makes the set that belongs to a code. Each constructor fills `patterns` completely, so a set
 * needs no further call. Eight-bit codes become drives in Patch, by the same division, so equal
 * codes give equal drives and the exact comparison in AddPattern finds them. Only the combined set
 * uses that test; the others append directly.
 */
#include "Calibration/Pattern/PatternSet.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

namespace {

constexpr int kFullCode = 255;
constexpr int kGammaStepCount = 32;
constexpr qint64 kMaxPatchFileSize = qint64{1} << 20;

constexpr const char* kShippedSolidColors =
#include "data/solid_coated_patches.csv.inc"
    ;

// Which of red, green and blue a hue lights.
using Hue = std::array<bool, 3>;
constexpr Hue kGray{true, true, true};
constexpr Hue kRed{true, false, false};
constexpr Hue kGreen{false, true, false};
constexpr Hue kBlue{false, false, true};
constexpr Hue kYellow{true, true, false};
constexpr Hue kMagenta{true, false, true};
constexpr Hue kCyan{false, true, true};

RGBPattern Patch(double red, double green, double blue) { return {red, green, blue, kFullCode}; }

RGBPattern Tone(const Hue& hue, int lit, int others = 0) {
  return Patch(hue[0] ? lit : others, hue[1] ? lit : others, hue[2] ? lit : others);
}

// Empty, after a warning, when a row is bad.
std::vector<RGBPattern> ParsePatches(const QString& text, const QString& source) {
  const QRegularExpression row_form(R"(^(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})$)");
  std::vector<RGBPattern> patches;
  int line_number = 0;
  for (const QString& line : text.split('\n')) {
    ++line_number;
    // Trimming also takes off the carriage return of a Windows line end, which the row form would
    // refuse.
    const QString row = line.trimmed();
    if (row.isEmpty() || row.startsWith('#')) continue;
    const QRegularExpressionMatch match = row_form.match(row);
    const RGBPattern patch =
        Patch(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The form lets 256 to 999 through, so the range is tested too: 256 / 255 is above 1. A row
    // that does not match reads as 0, 0, 0 and would pass for black without the first test.
    if (!match.hasMatch() || std::max({patch.r, patch.g, patch.b}) > 1.0) {
      qWarning() << "Line" << line_number << "of" << source << "is not R,G,B from 0 to 255";
      return {};
    }
    patches.push_back(patch);
  }
  return patches;
}

std::vector<RGBPattern> ReadUserPatches(const QString& file_name) {
  const QString path = QDir(Platform::UserFolders::Data()).filePath(file_name);
  // A missing file is the normal case and gives no warning; one that is there but yields no
  // patches does.
  if (!QFile::exists(path)) return {};
  const QByteArray text = Platform::ReadWholeFile(path, kMaxPatchFileSize).value_or(QByteArray());
  std::vector<RGBPattern> patches = ParsePatches(QString::fromUtf8(text), path);
  if (patches.empty()) qWarning() << "Using the shipped patches in place of" << path;
  return patches;
}

}  // namespace

void PatternSet::AddPattern(RGBPattern pattern) {
  const auto is_same = [&pattern](const RGBPattern& held) {
    return held.HasComponents(pattern.r, pattern.g, pattern.b);
  };
  if (std::ranges::none_of(patterns, is_same)) patterns.push_back(pattern);
}

PatternIEC61966::PatternIEC61966() {
  for (const int level : {32, 64, 96, 128, 160, 192, 224, 255})
    patterns.push_back(Tone(kGray, level));
  // Dark, desaturated, full and light.
  constexpr std::array<std::pair<int, int>, 4> kTones{{{128, 0}, {192, 64}, {255, 0}, {255, 128}}};
  for (const Hue& hue : {kRed, kGreen, kBlue, kYellow, kMagenta, kCyan}) {
    for (const auto& [lit, others] : kTones) patterns.push_back(Tone(hue, lit, others));
  }
}

PatternISO12646::PatternISO12646() {
  constexpr std::array kCubeLevels{0, 63, 127, 191, 255};
  for (const int red : kCubeLevels) {
    for (const int green : kCubeLevels) {
      for (const int blue : kCubeLevels) patterns.push_back(Patch(red, green, blue));
    }
  }
  // None of these greys is on a cube level, so the set has no duplicates.
  for (const int level : {32, 98, 131, 157, 178, 196, 213, 228, 242}) {
    patterns.push_back(Tone(kGray, level));
  }
}

PatternPantoneSolidCoatedPatterns::PatternPantoneSolidCoatedPatterns() {
  patterns = ReadUserPatches(kFileName);
  if (patterns.empty()) patterns = ParsePatches(kShippedSolidColors, kFileName);
}

PatternRGBGammaPattern::PatternRGBGammaPattern(int step_count) {
  patterns.push_back(Tone(kGray, 0));
  for (const Hue& hue : {kGray, kRed, kGreen, kBlue}) {
    for (int k = 1; k <= step_count; ++k) {
      // With 32 steps the levels are 8, 16 and so on; the last, 256, is capped at 255. The
      // division drops the remainder, so a count that does not divide 256 ends lower: 10 steps
      // reach 250.
      patterns.push_back(Tone(hue, std::min(k * (256 / step_count), kFullCode)));
    }
  }
}

PatternIEC61966AndGamma::PatternIEC61966AndGamma(int step_count) {
  patterns = PatternRGBGammaPattern(step_count).patterns;
  const PatternIEC61966 iec;
  // With 32 steps the ramps hold 129 patches and already contain the eight greys and two tones
  // each of red, green and blue; the other 18 are added, which makes 147.
  for (const RGBPattern& pattern : iec.patterns) AddPattern(pattern);
}

std::shared_ptr<PatternSet> MakePatternSet(int code) {
  switch (code) {
    case PatternSet::kIec61966:
      return std::make_shared<PatternIEC61966>();
    case PatternSet::kIso12646:
      return std::make_shared<PatternISO12646>();
    case PatternSet::kSolidCoated:
      return std::make_shared<PatternPantoneSolidCoatedPatterns>();
    case PatternSet::kRgbGamma:
      return std::make_shared<PatternRGBGammaPattern>(kGammaStepCount);
    case PatternSet::kIec61966AndGamma:
      return std::make_shared<PatternIEC61966AndGamma>(kGammaStepCount);
    default:
      return nullptr;
  }
}
