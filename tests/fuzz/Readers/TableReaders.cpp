// The two data tables that a user can replace.

#include <algorithm>
#include <cmath>

#include "Calibration/Pattern/PatternSet.h"
#include "Calibration/instruments/SensorFactoryCalibrationTable.h"
#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Platform/UserFolders.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"
#include "tests/support/Paths.h"

namespace Fuzz {
namespace {

using PatchTable = PatternPantoneSolidCoatedPatterns;
using SensorTable = SensorFactoryCalibrationTable;

// Each table class names its own file, so one template puts either of them into the user's data
// folder.
template <typename Table>
void PutTable(const QByteArray& bytes) {
  PutFile(Platform::UserFolders::Data() + '/' + Table::kFileName, bytes);
}

// One row more than the shipped table, which tells the two apart.
QByteArrayList PatchTableSeeds() {
  return {ReadFile(SourcePath("Calibration/Pattern/data/") + PatchTable::kFileName) + "1,2,3\n"};
}

bool ReadPatchTable(const QByteArray& bytes) {
  // Counted on the first call, before any input is put in place, and kept for all later ones.
  static const std::size_t kShippedCount = PatchTable().patterns.size();
  PutTable<PatchTable>(bytes);
  const std::vector<RGBPattern> patches = MakePatternSet(PatternSet::kSolidCoated)->patterns;
  // Holds for a damaged table as well: whatever the file contains, a verification must still get
  // something to measure.
  Require(!patches.empty(), "a verification has patches");
  for (const RGBPattern& patch : patches) {
    const auto [lowest, highest] = std::minmax({patch.r, patch.g, patch.b});
    Require(lowest >= 0.0 && highest <= 1.0 && PatchColor(patch).isValid(), "a patch can be shown");
  }
  // The count is the only sign that the user's table was taken. The seed has one row more and so
  // passes; a table with exactly the shipped number of rows is reported as refused.
  return patches.size() != kShippedCount;
}

QByteArrayList SensorTableSeeds() {
  return {ReadFile(SourcePath("Calibration/instruments/data/") + SensorTable::kFileName)};
}

// Tests the value as a float, not as a double: 1e39 is finite as a double but beyond the largest
// float, about 3.4e38, and so fails.
bool AreStorable(const std::vector<double>& values, std::size_t count) {
  return values.size() == count && std::ranges::all_of(values, [](double value) {
           return std::isfinite(static_cast<float>(value));
         });
}

bool ReadSensorTable(const QByteArray& bytes) {
  PutTable<SensorTable>(bytes);
  const SensorTable table = SensorTable::Load();
  // The table is asked for the names that stand before the first comma of the input's own lines. A
  // name that it does not know is fine, but a row that it kept must have all 9 and 3 values.
  for (const QByteArray& line : bytes.split('\n')) {
    const auto* p_entry = table.Find(line.left(line.indexOf(',')).trimmed().toStdString());
    Require(!p_entry || (AreStorable(p_entry->matrix, 9) && AreStorable(p_entry->nir_scale, 3)),
            "a sensor can store its row");
  }
  return table.size() > 0;
}

}  // namespace

constexpr Reader kPatchTable{"patch-table", Form::Text, PatchTableSeeds, ReadPatchTable};
constexpr Reader kSensorTable{"sensor-table", Form::Text, SensorTableSeeds, ReadSensorTable};

}  // namespace Fuzz
