// Whole runs in which the bench's sensor reads the pixels of the real patch window.
#include <gmock/gmock.h>

#include <QDir>

#include "Pellucor/Dialog/FormImportPage.h"
#include "tests/Pellucor/Architecture/Controller/PatchWindowOnBench.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Bench::Signal kWhite{255, 255, 255};
// Middle of the corner cell of a screen divided three by three: a cell is 1/3 wide and high, so
// its centre lies at 1/6 both ways.
constexpr Bench::Position kCornerCell{1 / 6.0, 1 / 6.0};

// Joins a bench, its patch window and a main window for one run. The factory below captures this,
// so a Road has to stay where it was built.
struct Road : PatchWindowOnBench {
  explicit Road(const char* bench_file) : PatchWindowOnBench(ShippedBench(bench_file)) {
    // The factory is handed the finished run, and the copy lets a test look at it afterwards. A
    // run that is broken off leaves result empty.
    p_calibration_delegate->SetResultPageFactory([this](const RunResult& finished) {
      result = finished;
      return std::make_shared<QWidget>();
    });
    p_calibration_data->SetCurrentIndex(IndexOf("sRGB"));
    main_window.show();
  }

  // Returns whether a run was started. The wait has to succeed and the patch window has to be
  // hidden in either case, so a refused start can be tested with it too.
  bool Calibrate() {
    const bool is_started = helper.StartCalibration(&main_window, SenderDialogController::Advanced);
    EXPECT_TRUE(WaitForRunEnd());
    EXPECT_FALSE(p_window->isVisible());
    return is_started;
  }

  // Needs a finished run, since result.value() throws on an empty one. The ASSERT macros leave
  // only this function, so after a failure here the calling test goes on.
  void SaveAndImportInto(const char* slot) {
    const QString profile = QDir::home().filePath("run.icc");
    ASSERT_EQ(p_calibration_delegate->SaveICCProfile(profile, "run"), ErrorCode::Success);
    CalibrationRecordTool history;
    ASSERT_TRUE(history.InsertCalibrationSettings(result.value().record, profile));
    const auto stored = history.GetCalibrationRecords().back();

    FormImportPage page(p_monitor_manager);
    page.SetCalibrationRecord(stored, stored.target.monitor_info_);
    page.SetProfileInstaller(result.value().p_profile_installer);
    Child<QComboBox>(page, "combobox_import_cal").setCurrentText(slot);
    Child(page, "pushbutton_import_yes").click();
  }

  // Gives nine numbers, X, Y and Z for white, a colour and a dark grey, in a fixed order so that
  // two samples can be compared item by item. They are read in the corner, where a lost uniformity
  // correction would show too.
  std::vector<double> SampleLight() const {
    std::vector<double> values;
    for (const Bench::Signal signal : {kWhite, {200, 40, 90}, {30, 30, 30}}) {
      const Bench::Xyz light = monitor.TrueLight(signal, kCornerCell);
      values.insert(values.end(), {light.X, light.Y, light.Z});
    }
    return values;
  }

  Bench::Monitor& monitor = bench.GetMonitor();
  QWidget main_window;
  ModalScript messages;
  std::optional<RunResult> result;
};

TEST(RunInPatchWindow, MakesAWideGamutMonitorAnEvenSrgbOneAndAnImportRestoresThat) {
  Road road("wide.ini");
  road.p_calibration_data->GetCurrentData().uniformity = 1;
  // Returning false means that Next is not pressed for this wait. At wait 4 the user goes back one
  // position instead, which adds two waits to the count below.
  const PatchWindowUser user([](QWidget& window, int wait) {
    if (wait == 4) Child(window, "pushbutton_previous").click();
    return wait != 4;
  });
  ASSERT_TRUE(road.Calibrate());
  ASSERT_TRUE(road.result);
  // Next, two walks of nine, and the step back with its repeated position.
  EXPECT_EQ(user.WaitCount(), 1 + 2 * 9 + 2);

  const Bench::Xyz white = road.monitor.TrueLight(kWhite);
  EXPECT_THAT(white, HasXyWithin(Published::kD65, 0.004));
  EXPECT_THAT(road.monitor.TrueLight({0, 255, 0}), HasXyWithin(Published::kSrgb[1], 0.004));
  EXPECT_NEAR(white.Y, 120, 3);
  // (128/255 + 0.055) / 1.055 is 0.528, and 0.528 to the power 2.4 is 0.2159, the share of white
  // that the sRGB curve gives to grey 128.
  EXPECT_NEAR(road.monitor.TrueLight({128, 128, 128}).Y / white.Y, 0.2159, 0.005);
  EXPECT_NEAR(road.monitor.TrueLight(kWhite, kCornerCell).Y / white.Y, 1, 0.02);

  const std::vector<double> calibrated = road.SampleLight();
  road.SaveAndImportInto("Cal 3");
  EXPECT_EQ(road.monitor.State().slot, 3);
  EXPECT_THAT(road.SampleLight(), testing::Pointwise(testing::DoubleNear(1e-6), calibrated));
  EXPECT_THAT(road.messages.TakeMessages(), IsEmpty());
}

TEST(RunInPatchWindow, AnImportRestoresADicomCurveInTheCompactTables) {
  Road road("compact.ini");
  road.p_calibration_data->GetCurrentData().gamma = GammaType::Dicom;
  const PatchWindowUser user;
  ASSERT_TRUE(road.Calibrate());
  ASSERT_TRUE(road.result);

  const std::vector<double> calibrated = road.SampleLight();
  road.SaveAndImportInto("Cal 2");
  EXPECT_EQ(road.monitor.State().slot, 2);
  EXPECT_THAT(road.SampleLight(), testing::Pointwise(testing::DoubleNear(0.02), calibrated));
  EXPECT_THAT(road.messages.TakeMessages(), IsEmpty());
}

TEST(RunInPatchWindow, NoRunStartsWhenTheWindowIsClosedInPlaceOfNext) {
  Road road("wide.ini");
  const int readings = road.bench.GetSensor().ReadingCount();
  const PatchWindowUser user([](QWidget& window, int /*wait*/) {
    window.close();
    return false;
  });
  EXPECT_FALSE(road.Calibrate());
  EXPECT_EQ(road.bench.GetSensor().ReadingCount(), readings);
  EXPECT_FALSE(road.monitor.State().osd_locked);
  EXPECT_TRUE(road.main_window.isVisible());
}

TEST(RunInPatchWindow, EndsWithoutAResultWhenCancelledClosedOrWhenTheSensorFails) {
  const std::function<void(Road&)> interruptions[] = {
      [](Road& road) { Child(*road.p_window, "pushbutton_cancel_calibration").click(); },
      [](Road& road) { road.p_window->close(); },
      [](Road& road) { road.bench.GetSensor().FailReadings(); },
  };
  for (const auto& interrupt : interruptions) {
    // The pointer difference is the index of the interruption, 0 to 2, which a failure message
    // then shows.
    SCOPED_TRACE(&interrupt - interruptions);
    Road road("wide.ini");
    int patches = 0;
    QObject::connect(road.p_calibration_delegate.get(), &CalibrationDelegate::SetColor,
                     &road.controller, [&] {
                       // The count passes 8 once, so the interruption happens a single time even
                       // if further patches follow.
                       if (++patches == 8) interrupt(road);
                     });
    const PatchWindowUser user;
    EXPECT_TRUE(road.Calibrate());
    // The run did start, so Calibrate returns true, but it did not finish and so left no result.
    EXPECT_FALSE(road.result);
    EXPECT_THAT(road.messages.TakeMessages(), SizeIs(1));
    EXPECT_THAT(road.monitor.Received(Bench::Command::Matrix), IsEmpty());
    EXPECT_FALSE(road.monitor.State().osd_locked);
    EXPECT_TRUE(road.main_window.isVisible());
  }
}

}  // namespace
