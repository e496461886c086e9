/*
 * Checks how the settings dialog passes four choices between the settings file, its combo boxes
 * and the current record of the data centre. Store writes the file, LoadSettings brings it into
 * the dialog, and Shown and Current read the boxes and the record back for comparison. The choices
 * travel as four indexes in one fixed order.
 */
#include "Pellucor/Dialog/MoreSettingDialog.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "Calibration/Pattern/PatternSet.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Tool/Setting.h"
#include "Platform/UserFolders.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/QtPrinters.h"

namespace {

using Choices = std::array<int, 4>;

// The order is that of ChoicesOf and Store; changing it in one place alone would compare unrelated
// settings.
constexpr const char* kBoxes[] = {"combobox_chromatic_adaptation", "combobox_iccprofile_version",
                                  "combobox_profile_type", "combobox_patches"};

Choices ChoicesOf(const CalibrationData& record) {
  return {record.chromatic_adaptation, record.icc_version, record.profile_matrix,
          record.test_pattern};
}

class MoreSettingDialogTest : public testing::Test {
 protected:
  MoreSettingDialogTest() { center->SetCalibrationSupportType(CalibrationSupportType::Srgb); }

  void Store(const Choices& choices) {
    CalibrationData record;
    record.chromatic_adaptation = choices[0];
    record.icc_version = choices[1];
    record.profile_matrix = choices[2];
    record.test_pattern = choices[3];
    setting->SaveProfileSettings(record);
  }
  QComboBox& Box(int index) { return Child<QComboBox>(dialog, kBoxes[index]); }
  Choices Shown() {
    return {Box(0).currentIndex(), Box(1).currentIndex(), Box(2).currentIndex(),
            Box(3).currentIndex()};
  }
  Choices Current() { return ChoicesOf(center->GetCurrentData()); }
  QString PatchCount() { return Child<QLabel>(dialog, "label_patches_value").text(); }

  // Both are declared before the dialog, which is built from them.
  std::shared_ptr<CalibrationDataCenter> center = std::make_shared<CalibrationDataCenter>();
  std::shared_ptr<Setting> setting = std::make_shared<Setting>();
  MoreSettingDialog dialog{center, setting};
};

TEST_F(MoreSettingDialogTest, LoadsTheStoredChoicesAndTakesUnknownOnesForTheFirst) {
  // Pairs of stored and expected choices. An unknown index falls back to 0 by itself: in {6, 5, 1,
  // -1} the valid 1 survives while the other three become 0.
  const std::pair<Choices, Choices> cases[] = {
      {{5, 1, 0, 3}, {5, 1, 0, 3}}, {{6, 5, 1, -1}, {0, 0, 1, 0}}, {{2, -1, 2, 4}, {2, 0, 0, 0}}};
  for (const auto& [stored, expected] : cases) {
    Store(stored);
    EXPECT_TRUE(dialog.LoadSettings(true));
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Current(), expected);
  }
}

TEST_F(MoreSettingDialogTest, ChangesTheRecordAtOnceButNeverTheSettingsFile) {
  const QSignalSpy ok(&dialog, &MoreSettingDialog::ClickedOk);
  Store({1, 0, 1, 1});
  dialog.LoadSettings(true);
  dialog.show();
  Box(0).setCurrentText("Sharp CAT");
  Box(1).setCurrentText("4.0");
  Box(2).setCurrentText("Matrix");
  Box(3).setCurrentText("RGB Gamma");
  // The texts chosen above stand at indexes 4, 1, 0 and 3 of their boxes.
  EXPECT_EQ(Current(), (Choices{4, 1, 0, 3}));

  Child(dialog, "pushbutton_user_default").click();
  EXPECT_EQ(Current(), Choices{});
  EXPECT_EQ(Shown(), Choices{});
  dialog.close();
  EXPECT_EQ(ok.count(), 0);

  // Loads the file again: the choices stored at the start must return, although the boxes and the
  // record have changed twice since.
  dialog.LoadSettings(true);
  dialog.show();
  EXPECT_EQ(Shown(), (Choices{1, 0, 1, 1}));
  Child(dialog, "pushbutton_ok_2").click();
  EXPECT_EQ(ok.count(), 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MoreSettingDialogTest, ShowsHowManyPatchesASetReallyHas) {
  ASSERT_TRUE(QDir().mkpath(Platform::UserFolders::Data()));
  QFile own_set(Platform::UserFolders::Data() + '/' + PatternPantoneSolidCoatedPatterns::kFileName);
  ASSERT_TRUE(own_set.open(QIODevice::WriteOnly));
  own_set.write("10,20,30\n40,50,60\n70,80,90\n");
  // Closing flushes the three lines to disk before the dialog counts them.
  own_set.close();

  dialog.LoadSettings(true);
  std::vector<QString> counts;
  for (int index = 0; index < Box(3).count(); ++index) {
    Box(3).setCurrentIndex(index);
    counts.push_back(PatchCount());
  }
  // The 3 is the file written above, one patch a line. The list also fixes the number of entries
  // in the box at four.
  EXPECT_THAT(counts, testing::ElementsAre("32", "134", "3", "129"));
}

}  // namespace
