/*
 * Builds ICC profiles in memory and checks the calibration target that ToProfileTarget derives
 * from them. SrgbWith fills a profile with sRGB tags except where a test supplies or leaves out
 * its own, so a case names just what differs. The outcomes are kept apart: a usable target, no
 * target for a profile that describes no display, and a target with an empty gamut where the
 * adaptation cannot be undone.
 */
#include "Pellucor/Architecture/Controller/ProfileTarget.h"

#include <gmock/gmock.h>

#include <cmath>

#include "Calibration/Color/ToneCurve.h"
#include "Calibration/ICCProfile/IccProfile.h"
#include "tests/support/ChromaticityMatchers.h"

namespace {

using Tags = std::map<IccSignature, std::shared_ptr<TagDataEntry>>;

auto Xyz(double x, double y, double z) {
  return std::make_shared<XYZDataEntry>(std::vector<TL::XYZ>{{x, y, z}});
}
// The number of values decides what the entry means: none is a straight line, one is an exponent,
// and more are samples at equal steps from 0 to 1.
auto Curve(std::vector<double> values) {
  return std::make_shared<CurveDataEntry>(std::move(values));
}
auto Numbers(std::vector<double> values) {
  return std::make_shared<S15Fixed16ArrayDataEntry>(std::move(values));
}

// The published Bradford matrix from D65 to D50.
auto D65ToD50() {
  return Numbers({1.047886, 0.022919, -0.050216, 0.029582, 0.990484, -0.017079, -0.009252, 0.015073,
                  0.751678});
}

// sRGB with its published colorants and a plain power curve. A null entry leaves that tag out.
std::optional<ProfileTarget> SrgbWith(Tags tags) {
  // insert skips a key that is already there, so the tags of the test win over these. A null entry
  // also holds its key and thereby keeps the default out. The three colorants add up to the D50
  // white, so they are already adapted.
  tags.insert({{"wtpt", Xyz(0.95045, 1.0, 1.08905)},
               {"rXYZ", Xyz(0.43607, 0.22249, 0.01392)},
               {"gXYZ", Xyz(0.38515, 0.71687, 0.09708)},
               {"bXYZ", Xyz(0.14307, 0.06061, 0.71410)},
               {"rTRC", Curve({2.2})},
               {"gTRC", Curve({2.2})},
               {"bTRC", Curve({2.2})}});
  IccProfile profile;
  for (const auto& [tag, p_entry] : tags) profile.AddTag(tag, p_entry);
  return ToProfileTarget(profile);
}

TEST(ProfileTarget, FindsTheDisplaysOwnColoursHoweverTheProfileRecordsItsAdaptation) {
  const std::map<std::string, Tags> cases = {
      {"own white only", {}},
      {"own white and matrix", {{"chad", D65ToD50()}}},
      {"adapted white and matrix", {{"chad", D65ToD50()}, {"wtpt", Xyz(0.9642, 1.0, 0.8249)}}},
  };
  for (const auto& [name, tags] : cases) {
    SCOPED_TRACE(name);
    const Gamut gamut = SrgbWith(tags).value().gamut;
    EXPECT_THAT(gamut, HasPrimaries(Published::kSrgb));
    EXPECT_THAT(gamut.white, HasXy(Published::kD65));
  }
  // Without a matrix the recorded white is taken as the display's own, so D50 stays D50.
  EXPECT_THAT(SrgbWith({{"wtpt", Xyz(0.9642, 1.0, 0.8249)}}).value().gamut.white,
              HasXy(Published::kD50));
}

TEST(ProfileTarget, TakesTheLuminanceAndOfThreeExponentsTheRedOne) {
  const ProfileTarget target = SrgbWith({{"lumi", Xyz(0, 140, 0)}, {"rTRC", Curve({1.8})}}).value();
  EXPECT_EQ(target.luminance, 140);
  EXPECT_EQ(target.gamut.gamma, GammaValue(GammaValue::kPower, 1.8, 0, 8));
  EXPECT_EQ(SrgbWith({}).value().luminance, 0);
}

TEST(ProfileTarget, GivesEachChannelItsOwnCurveWhenTheirFormsDiffer) {
  const GammaValue curve =
      SrgbWith({{"rTRC", Curve({2.0})}, {"gTRC", Curve({})}, {"bTRC", Curve({0, 0, 0.2, 0.6, 1})}})
          .value()
          .gamut.gamma;
  // The three forms in turn: 0.3 squared is 0.09, an empty curve returns its input, and 0.625 lies
  // halfway between the samples 0.2 at 0.5 and 0.6 at 0.75, which gives 0.4.
  EXPECT_NEAR(EvaluateToneCurve(0.3, curve, 0), 0.09, 1e-5);
  EXPECT_NEAR(EvaluateToneCurve(0.3, curve, 1), 0.3, 1e-12);
  EXPECT_NEAR(EvaluateToneCurve(0.625, curve, 2), 0.4, 1e-12);
  EXPECT_EQ(curve.table[2][1], 1e-8);
}

TEST(ProfileTarget, RefusesWhatDescribesNoDisplay) {
  // Some cases pass a simple look at the tags. The white -2, 1, 1 adds up to 0, so x and y would
  // divide by 0, and the matrix with -1 in its middle turns a white of Y = 1 into one of Y = -1.
  std::map<std::string, Tags> cases = {
      {"empty colorant", {{"gXYZ", std::make_shared<XYZDataEntry>(std::vector<TL::XYZ>())}}},
      {"black colorant", {{"bXYZ", Xyz(0, 0, 0)}}},
      {"short matrix", {{"chad", Numbers({1, 0, 0, 0, 1, 0, 0, 0})}}},
      {"long matrix", {{"chad", Numbers({1, 0, 0, 0, 1, 0, 0, 0, 1, 0})}}},
      {"dark white", {{"wtpt", Xyz(0.95, 0, 1.09)}}},
      {"white without a chromaticity", {{"wtpt", Xyz(-2, 1, 1)}, {"chad", D65ToD50()}}},
      {"white turned dark",
       {{"wtpt", Xyz(0.9642, 1.0, 0.8249)}, {"chad", Numbers({1, 0, 0, 0, -1, 0, 0, 0, 1})}}},
      {"negative luminance", {{"lumi", Xyz(0, -80, 0)}}},
      {"exponent 0", {{"gTRC", Curve({0})}}},
      {"falling table", {{"bTRC", Curve({0, 0.5, 0.4, 1})}}},
  };
  for (const IccSignature tag :
       std::array<IccSignature, 7>{"wtpt", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC"}) {
    // The null entry is what removes the tag, since an absent key would be filled with the
    // default.
    cases["without tag " + std::to_string(tag.value)] = {{tag, nullptr}};
  }
  for (const auto& [name, tags] : cases) EXPECT_FALSE(SrgbWith(tags)) << name;
}

TEST(ProfileTarget, IsZeroWhenTheAdaptationCannotBeUndone) {
  testing::internal::CaptureStdout();
  // The second row is twice the first, so the matrix has no inverse. The printed text is compared
  // letter by letter, its spelling included.
  const auto singular = SrgbWith({{"chad", Numbers({1, 2, 3, 2, 4, 6, 0, 0, 1})}});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Singular Matrix \nreturn zero matirx \n");
  EXPECT_EQ(singular.value().gamut, Gamut());
  // A white with Z = 0 is not refused either, since its Y is 1, but its gamut comes out empty too.
  EXPECT_EQ(SrgbWith({{"wtpt", Xyz(0.95, 1, 0)}}).value().gamut, Gamut());
}

}  // namespace
