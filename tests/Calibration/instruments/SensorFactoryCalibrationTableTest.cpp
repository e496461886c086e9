/*
 * Checks how the sensor calibration table is loaded and searched. Without a user's file, Load()
 * yields four shipped rows, which must agree with what the bench holds for the same serials. With
 * a file in the data folder it yields that file's usable rows alone.
 */
#include "Calibration/instruments/SensorFactoryCalibrationTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Bench/Wheel/FactoryCalibration.h"
#include "Platform/UserFolders.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(SensorFactoryCalibrationTable, ShipsTheFourKnownSensorsUnderTheirExactSerials) {
  const auto table = SensorFactoryCalibrationTable::Load();
  for (const char* serial : {"KZR214600043", "KZR214600044", "KZR220800018", "KZR220800113"}) {
    const FactoryCalibrationEntry* p_entry = table.Find(serial);
    ASSERT_NE(p_entry, nullptr) << serial;
    const Bench::FactoryCalibration physics = Bench::FindFactoryCalibration(serial).value();
    EXPECT_THAT(p_entry->matrix, ElementsAreArray(physics.matrix));
    EXPECT_THAT(p_entry->nir_scale, ElementsAreArray(physics.nir_scale));
  }
  // Near misses: other case, a trailing space, one character too few, one too many, and nothing at
  // all. Lookup must compare whole serials, without trimming or prefix matching.
  for (const char* serial : {"kzr214600043", "KZR214600043 ", "KZR21460004", "KZR2146000430", ""}) {
    EXPECT_EQ(table.Find(serial), nullptr) << serial;
  }
  EXPECT_EQ(table.size(), 4U);
}

TEST(SensorFactoryCalibrationTable, AUsersFileReplacesItAndMalformedRowsAreSkippedWithAWarning) {
  // The byte order mark, the CRLF, the blanks after commas and the missing final newline must be
  // tolerated, or "first" or "last" would not be found.
  WriteFile(Platform::UserFolders::Data() + "/" + SensorFactoryCalibrationTable::kFileName,
            "\xEF\xBB\xBF"
            "first, 1,2,3, 4,5,6, 7,8,9.5, 30,31,32\r\n"
            "# a comment\n"
            "\n"
            "short,1,2,3,4,5,6,7,8,9,30,31\n"
            "long,1,2,3,4,5,6,7,8,9,30,31,32,33\n"
            "gap,1,2,3,4,,6,7,8,9,30,31,32\n"
            "nan,1,2,3,4,nan,6,7,8,9,30,31,32\n"
            "huge,1,2,3,4,1e99,6,7,8,9,30,31,32\n"
            ",1,2,3,4,5,6,7,8,9,30,31,32\n"
            "first,9,9,9,9,9,9,9,9,9,9,9,9\n"
            "last,1,0,0,0,1,0,0,0,1,40,40,40");
  CapturedLog log;
  const auto table = SensorFactoryCalibrationTable::Load();

  EXPECT_THAT(log.Take(), testing::SizeIs(6));
  EXPECT_EQ(table.size(), 2U);
  EXPECT_NE(table.Find("last"), nullptr);
  ASSERT_NE(table.Find("first"), nullptr);
  // The later row of nines under the same serial must not overwrite these values.
  EXPECT_THAT(table.Find("first")->matrix, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9.5));
  EXPECT_THAT(table.Find("first")->nir_scale, ElementsAre(30, 31, 32));
}

}  // namespace
