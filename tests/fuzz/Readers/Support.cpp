/*
 * Gives the readers their common steps: writing an input to disk, turning a broken promise into an
 * exception, and computing with a target. A reader puts its bytes in place with PutFile, runs the
 * program's own code on them and checks the outcome with Require. The counter in PutFile is the
 * only state kept from one call to the next.
 */
#include "tests/fuzz/Readers/Support.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <stdexcept>
#include <tuple>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Record/TargetResult.h"
#include "Pellucor/Data/DisplayNames.h"
#include "Pellucor/Dialog/Result/SummaryTexts.h"
#include "tests/support/Paths.h"
#include "tests/support/Record/SampleRecord.h"

namespace Fuzz {

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

// The choice depends on the bytes alone, so a finding behind a slow check comes back when its
// input is run again. A hash of 48 is sampled, one of 49 is not.
bool IsSampled(const QByteArray& bytes) { return qHash(bytes) % 16 == 0; }

void PutFile(const QString& path, const QByteArray& bytes) {
  // Shared by all paths and raised by a whole second for each write: the first file is stamped 1,
  // the next 2. The real clock could give two quick writes the same time.
  static qint64 version = 0;
  WriteFile(path, bytes);
  QFile file(path);
  // Opened again because Qt sets a file's time only through an open file.
  Require(file.open(QIODevice::ReadOnly) &&
              file.setFileTime(QDateTime::fromSecsSinceEpoch(++version, Qt::UTC),
                               QFile::FileModificationTime),
          "the sandbox takes a file");
}

std::vector<std::uint8_t> ToVector(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The bytes are copied, so the result may outlive the vector.
QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())};
}

void UseTarget(const CalibrationTarget& target) {
  const KnownDisplay display;
  const double black = display.Light({}).Y;
  // The calculations get a copy, so the texts and coverages below describe the target just as it
  // was read.
  CalibrationTarget run_target = target;
  std::vector<ResultData> results;
  for (const RGBPattern& patch : {RGBPattern(0, 0, 0), RGBPattern(0.5, 0.5, 0.5),
                                  RGBPattern(1, 0.25, 0), RGBPattern(1, 1, 1)}) {
    results.push_back(CalculateTargetResultData(true, run_target, {display.Light(patch), patch},
                                                display.luminance, black));
  }
  CalibrationAlgorithm::CalculatePreGammaData(run_target.GetGamma(),
                                              CalibrationAlgorithm::kCompactTable);

  const Gamut space = target.GetUserTargetColorSpace();
  std::ignore = DescribeGamma(target, results);
  std::ignore = Coverage(space, SampleTarget().GetUserTargetColorSpace());
  std::ignore = Coverage(target.GetPanelColorSpace(), target.GetActualTargetColorSpace());
  std::ignore = XyText(space.white) + CctText(space.white);
  std::ignore = ToColorSpaceDisplayName(target.GetGamutType()) +
                ToWhitePointDisplayName(target.GetWhitePointType()) +
                ToGammaDisplayName(target.GetGammaType(), target.GetGammaValue());
}

}  // namespace Fuzz
