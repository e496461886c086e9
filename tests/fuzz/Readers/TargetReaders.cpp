// The files from which a run takes its target: an ICC profile, and the user's own targets.

#include <array>
#include <tuple>

#include "Calibration/ICCProfile/CalibrationResult.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Controller/ProfileTarget.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/CustomTargetFile.h"
#include "Pellucor/Data/Presets.h"
#include "Pellucor/Data/RecordTarget.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"
#include "tests/support/Paths.h"
#include "tests/support/Record/SampleRecord.h"

namespace Fuzz {
namespace {

// The ICC header keeps the profile ID, a digest of the file, in bytes 84 to 99.
constexpr int kProfileIdOffset = 84;
constexpr int kProfileIdSize = 16;

// The windows show a target before it is checked, so a refused one is used as well.
void CheckAndUse(const CalibrationTarget& target) {
  // Built once, on the first target, and used for all later inputs, which saves setting up the
  // data centers and monitors each time.
  static const CalibrationDelegate kDelegate(std::make_shared<CalibrationDataCenter>(),
                                             std::make_shared<VerificationDataCenter>(),
                                             std::make_shared<MonitorManager>());
  std::ignore = kDelegate.CheckSettings(target);
  UseTarget(target);
}

// Only a software run puts a vcgt into the profile, so the two types give files with different
// tags. The version is set on the record's own target, from which the profile is made.
IccProfile ProfileOfRun(CalibrationType type, int version) {
  CalibrationResult result;
  result.use_vcgt = type == CalibrationType::Software;
  result.calibration_record = SampleRecord(SampleTarget(type));
  result.calibration_record.target.SetIccVersion(version);
  Require(result.GenerateICCProfile(), "a run gives a profile");
  return result.icc_profile;
}

// With exponents for tables, nearly every byte of the file is structure.
IccProfile WithPowerCurves(IccProfile profile) {
  // These are the ICC tags for the red, green and blue tone curves. A curve with a single value
  // stands for an exponent, here 2.2, and takes a few bytes where a table takes many.
  for (const IccSignature tag : std::array<IccSignature, 3>{"rTRC", "gTRC", "bTRC"}) {
    profile.AddTag(tag, std::make_shared<CurveDataEntry>(std::vector{2.2}));
  }
  return profile;
}

// Two ICC versions, each with a software profile that keeps its curves and a hardware profile with
// exponents: four seeds.
QByteArrayList ProfileSeeds() {
  QByteArrayList seeds;
  for (const int version : {CalibrationTarget::kIccVersion2, CalibrationTarget::kIccVersion4}) {
    for (const IccProfile& profile :
         {ProfileOfRun(CalibrationType::Software, version),
          WithPowerCurves(ProfileOfRun(CalibrationType::Hardware, version))}) {
      Require(profile.Write(L"seed.icc") == ErrorCode::Success, "a run's profile is written");
      seeds << ReadFile("seed.icc");
    }
  }
  return seeds;
}

bool ReadProfile(const QByteArray& bytes) {
  IccProfile profile;
  ErrorCode outcome = profile.ReadBytes(bytes);
  // Nearly any change to a profile breaks its digest, so without a second try the fuzzer would
  // seldom get past this check. The ID is blanked in a copy, at the same length, so the tags keep
  // their offsets.
  if (outcome == ErrorCode::ProfileIdMismatch) {
    // A profile without a digest is not checked against one.
    outcome = profile.ReadBytes(QByteArray(bytes).replace(kProfileIdOffset, kProfileIdSize,
                                                          QByteArray(kProfileIdSize, '\0')));
  }
  if (outcome != ErrorCode::Success) {
    // Tags left over from a failed reading could be taken for those of a valid profile.
    Require(profile.GetTags().empty(), "a refused profile leaves no tags");
    return false;
  }
  // The outcome is ignored, because a profile that can be read need not be one that can be
  // written.
  std::ignore = profile.Write(L"copy.icc");

  const std::optional<ProfileTarget> described = ToProfileTarget(profile);
  // A readable profile may still lack what a target needs. Such an input counts as refused.
  if (!described) return false;
  // Starts from a complete sample, so that whatever a profile does not state already has a usable
  // value.
  CalibrationTarget target = SampleTarget(CalibrationType::Verification);
  target.SetTargetGamma(ColorSupport::kGammaUser, described->gamut.gamma.GetExponent());
  target.SetUserTargetColorSpace(described->gamut);
  target.SetTargetLuminance(described->luminance);
  CheckAndUse(target);
  return true;
}

QByteArrayList CustomTargetSeeds() {
  std::vector<CalibrationData> targets = GetPresets(CalibrationSupportType::AdobeRgbAndDciP3);
  // A copy of the first preset, changed to use custom values throughout, so that the file holds
  // the fields which presets leave unused.
  CalibrationData own = targets.front();
  own.is_custom = true;
  own.luminance = LuminanceType::Custom;
  own.gamma = GammaType::Custom;
  own.gamut = GamutType::Custom;
  // Each primary is given as x, y and z, which add up to 1: 0.64 + 0.33 + 0.03.
  own.custom_primaries = {{0.64, 0.33, 0.03}, {0.3, 0.6, 0.1}, {0.15, 0.06, 0.79}};
  QByteArrayList seeds;
  for (const WhitePointType white :
       {WhitePointType::Native, WhitePointType::Custom, WhitePointType::Cct}) {
    own.white_point = white;
    Require(CustomTargetFile::Write({own, targets.back()}), "targets are written");
    seeds << ReadFile(CustomTargetFile::Path());
    // Gives the next seed another preset as its second target. With five presets the seeds take
    // the fifth, the fourth and the third. The loop runs three times, so it needs at least three
    // presets.
    targets.pop_back();
  }
  return seeds;
}

bool ReadCustomTargets(const QByteArray& bytes) {
  PutFile(CustomTargetFile::Path(), bytes);
  const auto [state, records] = CustomTargetFile::Read();
  for (const CalibrationData& record : records) {
    // A new target for each record, so that nothing of the one before carries over. Records are
    // used even if the file as a whole is damaged.
    CalibrationTarget target;
    ApplyRecordToTarget(record, target);
    CheckAndUse(target);
  }
  if (IsSampled(bytes)) {
    // A second pass over the same file, as the program makes it: load, choose the type, adjust the
    // luminance, save. The file must then read as whole, even if the input was damaged.
    CalibrationDataCenter center;
    center.LoadCustom(CalibrationSupportType::AdobeRgbAndDciP3);
    center.SetCalibrationSupportType(CalibrationSupportType::AdobeRgbAndDciP3);
    center.SyncBasicLuminance();
    Require(center.SaveCustom() && CustomTargetFile::Read().state == CustomTargetFile::State::Whole,
            "the next saving repairs a damaged file");
  }
  return state == CustomTargetFile::State::Whole;
}

}  // namespace

constexpr Reader kIccProfile{"icc-profile", Form::Binary, ProfileSeeds, ReadProfile};
constexpr Reader kCustomTargets{"custom-targets", Form::Binary, CustomTargetSeeds,
                                ReadCustomTargets};

}  // namespace Fuzz
