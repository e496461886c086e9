/*
 * Checks how CalibrationDataCenter combines the presets for a kind of monitor with the targets
 * that the user saved. Started plays one program start: it loads the saved targets, then sets the
 * support type, which decides what the list offers. A later Started reads what an earlier
 * SaveCustom wrote, so the saved file links the centers within a test. Three selections, for the
 * Advanced window, the Basic window and the verification, are kept apart over the same targets.
 */
#include "Pellucor/Data/CalibrationDataCenter.h"

#include <gmock/gmock.h>

#include "Pellucor/Data/Presets.h"

namespace {

using Support = CalibrationSupportType;
using testing::ElementsAre;

std::vector<std::string> Names(const CalibrationDataCenter& center) {
  std::vector<std::string> names;
  for (const CalibrationData& record : center.GetCalibrationDataList()) {
    names.push_back(record.name);
  }
  return names;
}

std::unique_ptr<CalibrationDataCenter> Started(Support type) {
  auto p_center = std::make_unique<CalibrationDataCenter>();
  p_center->LoadCustom(type);
  p_center->SetCalibrationSupportType(type);
  return p_center;
}

// Sets luminance but not basic_luminance, which lets tests see that a reload fills the second from
// the first.
CalibrationData Target(const std::string& name, LuminanceType luminance = LuminanceType::Cd200) {
  CalibrationData record;
  record.name = name;
  record.luminance = luminance;
  record.is_custom = true;
  return record;
}

// Its four presets come first, so the user's targets have the indexes from 4 on.
class TargetStore : public testing::Test {
 protected:
  void Add(std::initializer_list<CalibrationData> records) {
    for (const CalibrationData& record : records) ASSERT_TRUE(center_.AddCustomData(record));
    ASSERT_TRUE(center_.SaveCustom());
  }

  std::unique_ptr<CalibrationDataCenter> p_center_ = Started(Support::Srgb);
  CalibrationDataCenter& center_ = *p_center_;
};

TEST(Presets, FollowWhatTheMonitorCanShow) {
  EXPECT_THAT(
      Names(*Started(Support::AdobeRgbAndDciP3)),
      ElementsAre("AdobeRGB", "sRGB", "DCI-P3", "photography", "web Design", "printing_AdobeRGB"));
  EXPECT_THAT(Names(*Started(Support::DciP3)),
              ElementsAre("sRGB", "DCI-P3", "photography", "web Design", "printing_AdobeRGB"));
  EXPECT_THAT(Names(*Started(Support::Srgb)),
              ElementsAre("sRGB", "photography", "web Design", "printing"));
  EXPECT_THAT(Names(*Started(Support::SoftwareOnly)), ElementsAre("Software Calibration"));

  EXPECT_EQ(ToCalibrationSupportType(true, "QX5111-4K"), Support::AdobeRgbAndDciP3);
  // An unknown model counts as sRGB, while a false first argument gives SoftwareOnly even for a
  // known model.
  EXPECT_EQ(ToCalibrationSupportType(true, "no such model"), Support::Srgb);
  EXPECT_EQ(ToCalibrationSupportType(false, "QX5111-4K"), Support::SoftwareOnly);
}

TEST_F(TargetStore, OffersTheSavedTargetsAfterARestart) {
  Add({Target("mine"), Target("DCI-P3")});
  // A name may be used once, and the names of the presets on offer are taken as well. DCI-P3 was
  // free above because an sRGB monitor has no such preset.
  EXPECT_FALSE(center_.AddCustomData(Target("mine")));
  EXPECT_FALSE(center_.AddCustomData(Target("sRGB")));

  const auto p_next = Started(Support::Srgb);
  EXPECT_THAT(Names(*p_next),
              ElementsAre("sRGB", "photography", "web Design", "printing", "mine", "DCI-P3"));
  EXPECT_EQ(p_next->GetCalibrationDataList()[4].basic_luminance, LuminanceType::Cd200);
}

TEST_F(TargetStore, KeepsTheTargetsThatAnotherMonitorIsNotOffered) {
  Add({Target("mine"), Target("DCI-P3")});
  const auto p_software = Started(Support::SoftwareOnly);
  EXPECT_THAT(Names(*p_software), ElementsAre("Software Calibration"));
  // Saving from a center that hides targets must write those too. The wide monitor hides the
  // user's DCI-P3 behind the preset of that name.
  ASSERT_TRUE(p_software->SaveCustom());
  const auto p_wide = Started(Support::DciP3);
  EXPECT_THAT(Names(*p_wide), testing::Contains("DCI-P3").Times(1));
  ASSERT_TRUE(p_wide->SaveCustom());

  EXPECT_EQ(Names(*Started(Support::Srgb)), Names(center_));
}

TEST_F(TargetStore, SelectionsStayWithTheirRecordsWhenTheListChanges) {
  Add({Target("a"), Target("b"), Target("c")});
  ASSERT_TRUE(center_.SetCurrentIndex(4) && center_.SetCurrentIndexBasicMode(5) &&
              center_.SetCurrentVerIndex(6));
  const auto selected = [&] {
    return std::vector{center_.GetCurrentData().name, center_.GetCurrentDataBasicMode().name,
                       center_.GetCurrentVerData().name};
  };

  // Removing "a" moves "b" and "c" one index down, and their selections go with them. The
  // selection that stood on "a" falls back to the first preset.
  ASSERT_TRUE(center_.RemoveCustomData(Target("a")));
  EXPECT_THAT(selected(), ElementsAre("sRGB", "b", "c"));
  // Each addition also becomes the Advanced selection, and a list that grows by forty may move its
  // records in memory.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(center_.AddCustomData(Target(std::to_string(i))));
  EXPECT_THAT(selected(), ElementsAre("39", "b", "c"));
  ASSERT_TRUE(center_.RemoveCustomData(Target("b")));
  EXPECT_THAT(selected(), ElementsAre("39", "sRGB", "c"));

  EXPECT_FALSE(center_.RemoveCustomData(Target("sRGB")));
  // Four presets, "c" and the forty make 45 records, so 45 is the first index past the end.
  EXPECT_FALSE(center_.SetCurrentIndex(-1) || center_.SetCurrentIndex(45) ||
               center_.SetCurrentIndexBasicMode(-1) || center_.SetCurrentIndexBasicMode(45));
  EXPECT_THAT(selected(), ElementsAre("39", "sRGB", "c"));
}

TEST_F(TargetStore, CountsOnlyVerifiableTargetsForTheVerification) {
  CalibrationData native_white = Target("white");
  native_white.white_point = WhitePointType::Native;
  CalibrationData native_gamut = Target("gamut");
  native_gamut.gamut = GamutType::Native;
  Add({native_white, native_gamut, Target("plain")});

  // Targets with a native white or gamut have no verification index: after the presets at 0 to 3,
  // "plain" is 4 although it is seventh in the list.
  ASSERT_TRUE(center_.SetCurrentVerIndex(4));
  EXPECT_FALSE(center_.SetCurrentVerIndex(5) || center_.SetCurrentVerIndex(-1));
  EXPECT_EQ(center_.GetCurrentVerData().name, "plain");
}

TEST_F(TargetStore, EditsOnACopyUntilTheEditIsTakenOver) {
  Add({Target("old")});
  ASSERT_TRUE(center_.BeginEdit());
  // During an edit the index is -1 and GetCurrentData gives the working copy, from which the
  // helper reads the custom luminance too.
  EXPECT_EQ(center_.GetCurrentIndex(), -1);
  center_.GetCurrentData().custom_luminance = 77;
  EXPECT_EQ(center_.GetCalibrationDataHelper()->ToLuminanceValue(LuminanceType::Custom), 77);
  // Called with -1, it must leave the working copy as it is.
  center_.RestoreDefault(center_.GetCurrentIndex());
  EXPECT_EQ(center_.CancelEdit().custom_luminance, 77);
  EXPECT_EQ(center_.GetCurrentIndex(), 4);
  EXPECT_EQ(center_.GetCurrentData().custom_luminance, 120);

  ASSERT_TRUE(center_.BeginEdit());
  ASSERT_TRUE(center_.EditCustomData(Target("new", LuminanceType::Cd250)));
  ASSERT_TRUE(center_.ReturnToPreviousIndex() && center_.SaveCustom());
  EXPECT_EQ(center_.GetCurrentData().name, "new");
  const std::vector<CalibrationData> stored = Started(Support::Srgb)->GetCalibrationDataList();
  // Four presets and one target: the edited record took the place of "old" instead of being added.
  ASSERT_EQ(stored.size(), 5U);
  EXPECT_EQ(stored[4].name, "new");
  EXPECT_EQ(stored[4].basic_luminance, LuminanceType::Cd250);
}

TEST_F(TargetStore, AnEditDoesNotOutliveTheListThatItBeganIn) {
  Add({Target("mine")});
  ASSERT_TRUE(center_.BeginEdit());
  center_.SetCalibrationSupportType(Support::AdobeRgbAndDciP3);

  // The edit began at index 4, where the new list has the preset "web Design"; taking the edit
  // over by index would replace that preset.
  EXPECT_FALSE(center_.EditCustomData(Target("mine")));
  EXPECT_EQ(Names(center_)[4], "web Design");
}

TEST_F(TargetStore, RestoresAPresetToItsValuesAndATargetToItsSavedState) {
  Add({Target("a", LuminanceType::Cd100), Target("b", LuminanceType::Cd160)});
  // Not saved, so the file still has "a" first while "b" is now the first target in the list.
  // Matching the two by position would give "b" the luminance of "a".
  ASSERT_TRUE(center_.RemoveCustomData(Target("a")));
  for (const auto& [index, luminance] :
       {std::pair{0, LuminanceType::Cd120}, std::pair{4, LuminanceType::Cd160}}) {
    ASSERT_TRUE(center_.SetCurrentIndex(index));
    center_.GetCurrentData().luminance = LuminanceType::Native;
    center_.RestoreDefault(index);
    EXPECT_EQ(center_.GetCurrentData().luminance, luminance);
  }
  // The list now ends at index 4, so this must change nothing.
  center_.RestoreDefault(5);
  EXPECT_EQ(Names(center_).back(), "b");
}

}  // namespace
