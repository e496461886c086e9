/*
 * Checks the exact text that the event log writes for colours, matrices, lists and panel tables.
 * CapturedLog must exist before the first write, and Take then returns one string per call of
 * WriteLog.
 */
#include "Calibration/Tool/EventLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/CapturedLog.h"

namespace {

using testing::ElementsAre;

TEST(EventLog, WritesEachValueAsOneMessageOfTwelveCharacterFields) {
  CapturedLog log;
  clsEventLog::WriteLog("white", TL::XYZ(95.047, 100, 108.883));
  // Floating-point values get six significant digits, so 1234567.0 becomes 1.23457e+06, while the
  // integer in the list below keeps all its digits. The first value fills its twelve characters
  // exactly; a longer one would touch its neighbour.
  clsEventLog::WriteLog("gain", TL::RGB{-0.000123456, 0.0000123, 1234567.0});
  clsEventLog::WriteLog("xyz", TL::xyz(0.25, 0.5, 0));
  clsEventLog::WriteLog("matrix", Matrix3x3<double>(1, 2, 3, 4, 5, 6, 7, 8, 9));
  clsEventLog::WriteLog("list", std::vector{-12, 1234567});
  EXPECT_THAT(log.Take(), ElementsAre("white\n      95.047         100     108.883\n",
                                      "gain\n-0.000123456    1.23e-05 1.23457e+06\n",
                                      "xyz\n        0.25         0.5           0\n",
                                      "matrix\n"
                                      "           1           2           3\n"
                                      "           4           5           6\n"
                                      "           7           8           9\n",
                                      "list\n         -12     1234567\n"));
}

TEST(EventLog, LeavesTheZerosOfTheFifthRecordOutOfItsTable) {
  CapturedLog log;
  // Each record is a column 17 characters wide, and each component a row. The 0.5 of the fifth
  // record is printed, but its zeros add nothing, not even blanks, so those rows end after the
  // fourth column.
  clsEventLog::WriteLog("panel", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {0, 0.5, 0});
  EXPECT_THAT(
      log.Take(),
      ElementsAre("panel\n"
                  "              Red            Green             Blue            White"
                  "  White_Normalize            Black\n"
                  "                1                4                7               10\n"
                  "                2                5                8               11"
                  "              0.5\n"
                  "                3                6                9               12\n"));
}

}  // namespace
