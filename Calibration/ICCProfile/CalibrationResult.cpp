/*
 * Turns a calibration record into an ICC profile. GenerateICCProfile starts a new profile, fits a
 * display model to the record and checks the optional video-card curves before it adds the texts;
 * AddModel then writes the white, the primaries and the tone curves. A failed check returns before
 * any tag is added here.
 */
#include "Calibration/ICCProfile/CalibrationResult.h"

#include <QtGlobal>
#include <algorithm>

#include "Calibration/Color/ChromaticAdaptation.h"
#include "Calibration/ICCProfile/DisplayModel.h"

namespace {

constexpr wchar_t kCopyright[] = L"Made with Pellucor. No copyright is claimed.";
// Both lists run red, green, blue, like the matrix columns and model.curves that AddModel indexes
// along with them.
constexpr std::array<IccSignature, 3> kColorantTags{"rXYZ", "gXYZ", "bXYZ"};
constexpr std::array<IccSignature, 3> kCurveTags{"rTRC", "gTRC", "bTRC"};

void AddXYZ(IccProfile& profile, IccSignature tag, const TL::XYZ& value) {
  profile.AddTag(tag, std::make_shared<XYZDataEntry>(std::vector{value}));
}

void AddModel(IccProfile& profile, const DisplayModel& model, const Matrix3x3<double>& to_d50) {
  // Version 4 wants the adapted white in 'wtpt'; the display's own follows from 'chad'.
  AddXYZ(profile, "wtpt", profile.GetMajorVersion() >= 4 ? IccProfile::kD50 : model.white);
  AddXYZ(profile, "lumi", {0.0, model.white_luminance, 0.0});
  profile.AddTag("chad", std::make_shared<S15Fixed16ArrayDataEntry>(
                             std::vector(to_d50.values.begin(), to_d50.values.end())));
  // Each column is a primary's XYZ; multiplying by to_d50 from the left adapts all three to D50.
  const Matrix3x3<double> adapted = MultiplyMatrix3x3(to_d50, model.to_xyz);
  for (std::size_t c = 0; c < model.curves.size(); ++c) {
    AddXYZ(profile, kColorantTags[c], {adapted(0, c), adapted(1, c), adapted(2, c)});
    profile.AddTag(kCurveTags[c], std::make_shared<CurveDataEntry>(model.curves[c]));
  }
}

// NaN fails both comparisons and so rules a curve out.
bool IsVideoCardCurve(const std::vector<double>& curve) {
  return curve.size() >= 2 &&
         std::ranges::all_of(curve, [](double value) { return value >= 0.0 && value <= 1.0; });
}

}  // namespace

bool CalibrationResult::GenerateICCProfile() {
  const CalibrationRecordTool::CalibrationRecord& record = calibration_record;
  // Replaces the profile first, so that the tags of an earlier call do not survive a failure
  // below.
  icc_profile =
      IccProfile(record.target.GetIccVersion() == CalibrationTarget::kIccVersion2 ? 2 : 4);

  const std::optional<DisplayModel> model = FitDisplayModel(record);
  if (!model) {
    qWarning("No profile: the results hold no usable white and primaries.");
    return false;
  }
  if (use_vcgt) {
    const VcgtData& vcgt = record.detail.vcgt_data;
    const VideoCardGammaDataEntry::Curves curves{vcgt.red, vcgt.green, vcgt.blue};
    if (!std::ranges::all_of(curves, IsVideoCardCurve)) {
      qWarning("No profile: the record holds no usable video-card curves.");
      return false;
    }
    icc_profile.AddTag("vcgt", std::make_shared<VideoCardGammaDataEntry>(curves));
  }

  // trimmed() removes the space that is left over when the name or the time is empty.
  const QString default_name = (record.monitor_name + ' ' + record.calibration_time).trimmed();
  icc_profile.SetText("desc", description.empty() ? default_name.toStdWString() : description);
  icc_profile.SetText("cprt", kCopyright);
  AddModel(icc_profile, *model,
           ChromaticAdaptation::GetChromaticAdaptationMatrix(
               record.target.chromatic_adaptation_method_, model->white, IccProfile::kD50));
  return true;
}
