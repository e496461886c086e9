/*
 * Builds ICC profiles from the readings of a simulated display whose light is known, and checks
 * them with Little CMS as an independent reader. ResultOf fills a record, a test may then change
 * its target or readings, and only after that does GenerateAndOpen make the profile, write it to a
 * path in the home directory and open it again. MeanPredictionError compares what the profile
 * predicts with the display's real light. The tests go from exact readings to noisy ones, then to
 * the video-card curves and to records that must be refused.
 */
#include "Calibration/ICCProfile/CalibrationResult.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <random>

#include "tests/support/Record/SampleRecord.h"

namespace {

using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

// Far from the target's 2.2 and different in each channel: only its readings can describe it.
const KnownDisplay kDisplay{.gamma = {2.45, 2.2, 1.95}, .luminance = 140.0, .contrast = 400.0};

CalibrationResult ResultOf(const CalibrationTarget& target) {
  CalibrationResult result;
  result.calibration_record = SampleRecord(target, kDisplay);
  return result;
}

// Returns a reference into the result, so that tests can change readings in place before the
// profile is made.
std::vector<ResultData>& Results(CalibrationResult& result) {
  return result.calibration_record.detail.measurement_data.result;
}

QString ProfilePath() { return QDir::home().filePath("made.icc"); }

Profile GenerateAndOpen(CalibrationResult& result) {
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failure
  // the handle may therefore be null, and unique_ptr then skips the closing.
  EXPECT_TRUE(result.GenerateICCProfile());
  EXPECT_EQ(result.icc_profile.Write(ProfilePath().toStdWString()), ErrorCode::Success);
  return {cmsOpenProfileFromFile(qPrintable(ProfilePath()), "r"), cmsCloseProfile};
}

// Little CMS owns what cmsReadTag returns: it must not be freed, is gone once the profile is
// closed and is null when the tag is missing. The cast is unchecked, so T has to be the type that
// the library uses for the tag.
template <typename T>
const T* Tag(const Profile& profile, cmsTagSignature tag) {
  return static_cast<const T*>(cmsReadTag(profile.get(), tag));
}

// Mean CIEDE2000, over patch set 0, between what Little CMS makes of the profile and the display's
// light carried to D50 by the profile's own 'chad'.
double MeanPredictionError(const Profile& profile) {
  const Profile lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
  cmsHTRANSFORM transform = cmsCreateTransform(profile.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL,
                                               INTENT_RELATIVE_COLORIMETRIC, 0);
  const auto* m = Tag<double>(profile, cmsSigChromaticAdaptationTag);
  double sum = 0.0;
  for (const RGBPattern& patch : PatternIEC61966().patterns) {
    cmsCIELab predicted{};
    cmsDoTransform(transform, std::array{patch.r, patch.g, patch.b}.data(), &predicted, 1);
    const TL::XYZ c = kDisplay.Light(patch);
    // Takes the index of a row's first element, since the nine values lie row by row. Dividing by
    // the display's luminance brings its white to a Y of about 1, the scale of the D50 white used
    // below.
    const auto row = [&](int i) {
      return (m[i] * c.X + m[i + 1] * c.Y + m[i + 2] * c.Z) / kDisplay.luminance;
    };
    const cmsCIEXYZ adapted{row(0), row(3), row(6)};
    cmsCIELab shown{};
    cmsXYZ2Lab(cmsD50_XYZ(), &shown, &adapted);
    sum += cmsCIE2000DeltaE(&shown, &predicted, 1, 1, 1);
  }
  cmsDeleteTransform(transform);
  // The divisor is fixed, so it holds only while the set has 32 patches.
  return sum / 32;
}

TEST(GeneratedProfile, PredictsTheDisplayInBothVersionsWithEveryAdaptationMethod) {
  // The first element of each method's published matrix from D65 to D50.
  const std::array kFirstElement{1.0478, 1.0161, 1.0425, 1.0401, 1.0699, 1.0144};
  for (const int version : {22, 40}) {
    for (int method = Bradford; method <= XYZScaling; ++method) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", method " << method);
      CalibrationTarget target = SampleTarget();
      target.SetIccVersion(version);
      target.SetChromaticAdaptationMethod(static_cast<ChromaticAdaptationMethod>(method));
      CalibrationResult result = ResultOf(target);
      const Profile profile = GenerateAndOpen(result);
      ASSERT_TRUE(profile);

      EXPECT_LT(MeanPredictionError(profile), 0.02);
      // Needed beside the prediction error, which adapts the display's light with this same matrix
      // and so could miss a wrong one. The array must follow the order of the enumeration; its
      // last entry, plain scaling, is 0.9642 / 0.9505 = 1.0144.
      EXPECT_NEAR(*Tag<double>(profile, cmsSigChromaticAdaptationTag), kFirstElement[method], 3e-4);
      EXPECT_NEAR(cmsGetProfileVersion(profile.get()), version / 10.0, 1e-9);
      EXPECT_EQ(cmsGetDeviceClass(profile.get()), cmsSigDisplayClass);
      // The version 2.2 profile keeps the D65 white here, with Z 1.089, and the version 4 profile
      // the D50 white of the connection space.
      EXPECT_NEAR(Tag<cmsCIEXYZ>(profile, cmsSigMediaWhitePointTag)->Z,
                  version == 22 ? 1.089 : 0.8249, 1e-4);
      EXPECT_NEAR(Tag<cmsCIEXYZ>(profile, cmsSigLuminanceTag)->Y, 140.0, 1e-3);
      EXPECT_TRUE(Tag<cmsMLU>(profile, cmsSigProfileDescriptionTag));
      EXPECT_TRUE(Tag<cmsMLU>(profile, cmsSigCopyrightTag));

      IccProfile read_back;
      EXPECT_EQ(read_back.Read(ProfilePath().toStdWString()), ErrorCode::Success);
      EXPECT_TRUE(read_back.GetTagAs<CurveDataEntry>("bTRC"));
    }
  }
}

TEST(GeneratedProfile, PredictsTheDisplayFromNoisyReadingsOfEveryPatchSetAndTargetCurve) {
  // The fixed seed makes the readings repeatable. The generator lives across all cases, so adding
  // or removing one changes the noise of those after it.
  std::mt19937 random(1);
  std::normal_distribution noise(1.0, 0.001);
  for (int set = PatternSet::kIec61966; set <= PatternSet::kIec61966AndGamma; ++set) {
    for (const int curve : {180, 900, 911}) {
      // Without greys, the form of the curves has to come from the target.
      if (set == PatternSet::kSolidCoated && curve != 180) continue;
      SCOPED_TRACE(testing::Message() << "set " << set << ", curve " << curve);
      CalibrationTarget target = SampleTarget();
      target.SetVerificationPattern(set);
      target.SetTargetGamma(curve, 0.0);
      CalibrationResult result = ResultOf(target);
      for (ResultData& entry : Results(result)) {
        TL::XYZ& c = entry.measure_context.xyz;
        c = {c.X * noise(random), c.Y * noise(random), c.Z * noise(random)};
      }
      EXPECT_LT(MeanPredictionError(GenerateAndOpen(result)), 0.5);
    }
  }
}

TEST(GeneratedProfile, CarriesTheVideoCardCurvesExactlyWhenAsked) {
  CalibrationResult result = ResultOf(SampleTarget(CalibrationType::Software));
  EXPECT_FALSE(cmsIsTag(GenerateAndOpen(result).get(), cmsSigVcgtTag));

  result.use_vcgt = true;
  const Profile profile = GenerateAndOpen(result);
  const auto* p_curves = Tag<cmsToneCurve*>(profile, cmsSigVcgtTag);
  ASSERT_TRUE(p_curves);
  const VcgtData& vcgt = result.calibration_record.detail.vcgt_data;
  const std::array expected{vcgt.red, vcgt.green, vcgt.blue};
  for (int channel = 0; channel < 3; ++channel) {
    for (int level = 0; level < 256; ++level) {
      // The factor 257 spreads 8 bits exactly over 16, as 255 × 257 = 65535.
      ASSERT_NEAR(cmsEvalToneCurve16(p_curves[channel], level * 257),
                  expected[channel].at(level) * 65535, 1.0);
    }
  }
}

TEST(GeneratedProfile, IsRefusedAndLeavesNothingToSaveWhenTheRecordIsUnusable) {
  constexpr int kWhite = 7;
  constexpr int kRed = 10;
  constexpr int kGreen = 14;
  const auto reading = [](CalibrationResult& r, int index) -> TL::XYZ& {
    return Results(r)[index].measure_context.xyz;
  };
  // Each entry spoils one thing in a usable result. Cutting the results to 8 leaves indices 0 to
  // 7, with the white last and no primaries. Equal red and green give the matrix of primaries two
  // equal columns, so it has no inverse.
  const std::map<std::string, std::function<void(CalibrationResult&)>> faults{
      {"no results", [](auto& r) { Results(r).clear(); }},
      {"greys only", [](auto& r) { Results(r).resize(8); }},
      {"dark white", [&](auto& r) { reading(r, kWhite) = {}; }},
      {"red is not a number", [&](auto& r) { reading(r, kRed).X = std::nan(""); }},
      {"red equals green", [&](auto& r) { reading(r, kRed) = reading(r, kGreen); }},
      {"white outside the primaries",
       [&](auto& r) {
         // This is x = 20 / 180 = 0.11 and y = 140 / 180 = 0.78, far out on the green side.
         reading(r, kWhite) = {20, 140, 20};
       }},
      {"no video-card curves", [](auto& r) { r.use_vcgt = true; }},
  };
  for (const auto& [name, spoil] : faults) {
    SCOPED_TRACE(name);
    CalibrationResult result = ResultOf(SampleTarget());
    // A good profile is made first, so the refusal also has to discard that one. Setting a text
    // afterwards must not make the profile writable again.
    ASSERT_TRUE(result.GenerateICCProfile());
    spoil(result);
    EXPECT_FALSE(result.GenerateICCProfile());
    result.icc_profile.SetText("desc", L"named by the user");
    EXPECT_EQ(result.icc_profile.Write(ProfilePath().toStdWString()), ErrorCode::InvalidProfile);
    EXPECT_FALSE(QFile::exists(ProfilePath()));
  }
}

}  // namespace
