/*
 * Stores a correction, replays it on a fresh simulated monitor, and compares the light of the two.
 * MakeRecord builds the correction; Calibrate writes it straight to the hub in slot 1, as the
 * reference, while Import sends the same record through ImportCal to slot 2. LightOf turns the
 * state of the monitor into numbers that can be compared. The remaining tests inject failures,
 * unusable input or an unplugged hub, and read the step names that Import returns. In each test
 * the bench is built before the monitors are looked for.
 */
#include "Calibration/Record/ImportCal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Record/TargetResult.h"
#include "Calibration/monitor/MonitorManager.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using Bench::Command;
using CalibrationEnum::UniformityMode;
using Record = CalibrationRecordTool::CalibrationRecord;

constexpr int kSlot = 2;
// 32 columns by 18 rows make 576 blocks, each 60 by 60 pixels.
constexpr std::size_t kBlockCount = std::size_t{32} * 18;  // Of 1920 × 1080 pixels.

std::shared_ptr<MonitorManager> FindMonitors() {
  auto p_manager = std::make_shared<MonitorManager>();
  // Detection has to succeed with the hub unplugged too, because the last test calls this in that
  // state.
  EXPECT_TRUE(p_manager->InitMonitor(true));
  return p_manager;
}

CurveTable Response(double exponent) {
  // The first list holds signals, the second the light at each. Response(2.0) gives 0, 0.0625,
  // 0.25 and 1.
  return {{0, 0.25, 0.5, 1}, {0, std::pow(0.25, exponent), std::pow(0.5, exponent), 1}};
}

// A correction in which every part, and every channel, changes the light in its own way.
Record MakeRecord(int tone_curve, bool is_compact) {
  CalibrationTarget target = SampleTarget();
  // Code -1 takes 2.345 as its exponent, whereas codes such as 220 and 900 bring their own curve
  // and ignore it.
  target.SetTargetGamma(tone_curve, 2.345);
  target.SetUniformityMode(UniformityMode::Grid3x3);
  target.brightness_ = 37;
  Record record = SampleRecord(target);
  ScalarCalibrationData& data = record.detail.scalar_data;
  // Fills the three channel tables of the record. The exponents differ, so swapped channels would
  // change the light.
  CalibrationAlgorithm::CalculatePostGammaData(kLinearInterpolation, data.red_gamma,
                                               data.green_gamma, data.blue_gamma, is_compact,
                                               Response(2.4), Response(2.2), Response(2.0));
  data.uniformity_gain.clear();
  for (std::size_t block = 0; block < kBlockCount; ++block) {
    // Falls from 1.0 at block 0 to 0.8275 at block 575. No two blocks share a gain, so gains
    // written in the wrong order would show.
    const double gain = 1.0 - 0.0003 * static_cast<double>(block);
    data.uniformity_gain.push_back({gain, gain, gain});
  }
  return record;
}

// Writes the correction into slot 1 as a run does, without ImportCal and the history.
bool Calibrate(RealtekHubAPI& hub, Record record, bool is_compact) {
  // The names bind by position, so they must follow the member order of the scalar data. The
  // references point into the by-value parameter and last as long as the call.
  const auto& [matrix, red, green, blue, gains] = record.detail.scalar_data;
  const auto p_curve =
      CreateTargetGammaInRange(record.target, record.max_luminance, record.min_luminance);
  std::array<std::vector<double>, 3> split;
  // The record holds one triple per block, but the hub wants one list per channel.
  SplitRGBVector(gains, split[0], split[1], split[2]);
  // The chain stops at the first write that fails. The tables are applied before the uniformity
  // part starts, and the gains are switched on only once they are saved.
  return hub.CalibrationInitialize(1) && hub.SetBrightness(record.target.GetBrightness()) &&
         hub.WritePreGammaToScalar(CalibrationAlgorithm::CalculatePreGammaData(p_curve, is_compact),
                                   1, is_compact) &&
         hub.WriteMatrixToScalar(Matrix3x3ToVector(Matrix3x3<double>(matrix)), 1, is_compact) &&
         hub.WritePostGammaToScalar(red, green, blue, 1, is_compact) &&
         hub.OpCalInitOrApply(RealtekHubAPI::kApply) && hub.UniformityStart(1) &&
         hub.WriteUniformityGainToScalar(split[0], split[1], split[2], 1) && hub.UniformitySave() &&
         hub.UniformityOnOff(1, 1);
}

// Goes on after a failure, and gives the names of the steps that failed.
std::vector<std::string> Import(ImportCal import, const Record& record, bool is_compact) {
  const auto& [matrix, red, green, blue, gains] = record.detail.scalar_data;
  // Zeroed first, since strptime is asked for date, hour and minute only and the seconds would
  // otherwise be undefined.
  std::tm time{};
  strptime("2023-05-17 14:25", "%F %R", &time);
  std::vector<std::string> failed;
  // The result is computed before the lambda runs, so a failed step is noted and the next one
  // still goes out.
  const auto step = [&](const char* name, bool succeeded) {
    if (!succeeded) failed.emplace_back(name);
  };
  step("lock", import.SetOSDLock(true));
  step("initialize", import.CalibrationInitialize(kSlot));
  step("brightness", import.SetBrightness(record.target.GetBrightness()));
  step("pre-gamma", import.WritePreGammaToScalar(record.target.GetGamma(), kSlot, is_compact));
  step("matrix", import.WriteMatrixToScalar(matrix, kSlot, is_compact));
  step("post-gamma", import.WritePostGammaToScalar(red, green, blue, kSlot, is_compact));
  step("apply", import.ApplyCalibration(255));
  step("uniformity", import.WriteUniformityData(record.target.GetUniformityMode(), kSlot, gains));
  step("time", import.SetCalibrationTime(kSlot, time));
  step("unlock", import.SetOSDLock(false));
  return failed;
}

std::vector<double> LightOf(const Bench::Monitor& monitor) {
  std::vector<double> values;
  // Four signals at two positions with three values each give 24 numbers. The second position
  // makes the gains count at more than one block.
  for (const Bench::Signal signal :
       {Bench::Signal{255, 255, 255}, {20, 20, 20}, {200, 0, 0}, {30, 140, 220}}) {
    for (const Bench::Position position : {Bench::Position{}, {0.1, 0.9}}) {
      const Bench::Xyz light = monitor.TrueLight(signal, position);
      values.insert(values.end(), {light.X, light.Y, light.Z});
    }
  }
  return values;
}

TEST(ImportCal, MakesAResetMonitorGiveTheLightThatItGaveWhenTheRecordWasStored) {
  for (const auto& [file, is_compact, tone_curve] :
       {std::tuple("wide.ini", false, -1), {"wide.ini", false, 911}, {"compact.ini", true, 900}}) {
    SCOPED_TRACE(tone_curve);
    std::vector<double> calibrated;
    {
      const OnBench bench(file);
      const Record record = MakeRecord(tone_curve, is_compact);
      ASSERT_TRUE(Calibrate(*FindMonitors()->GetCurrentHubApi(), record, is_compact));
      calibrated = LightOf(bench.GetMonitor());
      ASSERT_TRUE(CalibrationRecordTool().InsertCalibrationSettings(record, "stored.icc"));
    }
    const OnBench bench(file);
    // Shows that the new bench starts without the correction; otherwise the equality below would
    // prove nothing.
    ASSERT_NE(LightOf(bench.GetMonitor()), calibrated);
    const auto p_manager = FindMonitors();
    // The newest record is the last one in the list.
    Record stored = CalibrationRecordTool().GetCalibrationRecords().back();
    stored.GetCalibrationRecordResult();

    EXPECT_THAT(Import(ImportCal(p_manager), stored, is_compact), testing::IsEmpty());
    // Compares doubles exactly: the same data must give identical light, although it now sits in
    // slot 2 and not in slot 1.
    EXPECT_EQ(LightOf(bench.GetMonitor()), calibrated);
    EXPECT_EQ(bench.GetMonitor().State().slot, kSlot);
    EXPECT_FALSE(bench.GetMonitor().State().osd_locked);
    const std::tm time = p_manager->GetCurrentHubApi()->GetCalibrationTime(kSlot);
    // tm_year counts from 1900 and tm_mon from 0, so May 2023 reads 123 and 4.
    EXPECT_THAT((std::array{time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min}),
                testing::ElementsAre(123, 4, 17, 14, 25));
    CalibrationRecordTool().RemoveCalibrationSettings(stored.calibration_time);
  }
}

TEST(ImportCal, ReportsTheStepWhoseWriteFailedAndSwitchesNoPartialGainsOn) {
  // Three uniformity commands share one step, because WriteUniformityData sends them all.
  for (const auto& [command, step] : {std::pair(Command::Initialize, "initialize"),
                                      {Command::PreGamma, "pre-gamma"},
                                      {Command::Matrix, "matrix"},
                                      {Command::PostGamma, "post-gamma"},
                                      {Command::Apply, "apply"},
                                      {Command::UniformityStart, "uniformity"},
                                      {Command::UniformityGains, "uniformity"},
                                      {Command::UniformitySave, "uniformity"},
                                      {Command::SetTime, "time"}}) {
    const OnBench bench;
    const ImportCal import(FindMonitors());
    // Set after detection, so that only the import meets the failure.
    bench.GetMonitor().Fail(command);
    // Looks for the step among the failed ones, as Import goes on and later steps may fail as a
    // result.
    EXPECT_THAT(Import(import, MakeRecord(220, false), false), testing::Contains(step));
    // The names are C strings; the std::string makes this compare text and not pointers.
    if (step == std::string("uniformity")) {
      EXPECT_FALSE(bench.GetMonitor().State().uniformity_on);
    }
  }
}

TEST(ImportCal, SendsNoFlatCurveAndNoUniformityThatIsOffOrMissing) {
  const OnBench bench;
  ImportCal import(FindMonitors());
  // Drops what detection sent, so that the final check sees only the calls below.
  bench.GetMonitor().ClearReceived();
  CalibrationTarget without_range;
  without_range.SetTargetGamma(ColorSupport::kGammaDicom, 0.0);
  // A null pointer, a DICOM curve whose luminance range was never set, and the curve of a target
  // for which no gamma was chosen.
  for (const auto& p_curve : {std::shared_ptr<Gamma>(), without_range.GetGamma(),
                              CalibrationTarget().CreateTargetGamma()}) {
    EXPECT_FALSE(import.WritePreGammaToScalar(p_curve, kSlot, false));
  }
  // Here gains are present but the mode is off; the next call has a mode but no gains. Either one
  // alone is refused.
  EXPECT_FALSE(import.WriteUniformityData(UniformityMode::Off, kSlot, {{1, 1, 1}}));
  EXPECT_FALSE(import.WriteUniformityData(UniformityMode::Grid3x3, kSlot, {}));
  EXPECT_TRUE(bench.GetMonitor().Received().empty());
}

TEST(ImportCal, FailsEveryStepWithoutAHubBridge) {
  const OnBench bench;
  bench.GetMonitor().SetHubPlugged(false);
  // The first has no manager at all, the second a manager whose monitor has no hub. Ten is the
  // number of steps in Import, lock and unlock included.
  for (const ImportCal& import : {ImportCal(), ImportCal(FindMonitors())}) {
    EXPECT_EQ(Import(import, MakeRecord(220, false), false).size(), 10U);
  }
}

}  // namespace
