#include <gmock/gmock.h>

#include <QDir>
#include <QPushButton>

#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Platform/UserFolders.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kQuestion[] =
    "You have not save the icc profile yet. Do you want to save the icc profile now ? ";
constexpr char kSaved[] = "Save ICC and record successfully.";
constexpr char kFailed[] = "Save ICC profile fail.";

class ResultSaving : public testing::Test {
 protected:
  ResultSaving() {
    p_installer_->SetMonitorDevice({}, QString::fromStdString(Monitor().Key()).toStdWString());
    std::wstring folder;
    p_installer_->GetColorDirectory(folder);
    folder_.setPath(QString::fromStdWString(folder));

    page_.SetProfileInstaller(p_installer_);
    page_.SetCalibrationRecord(record_);
    page_.is_save_enabled_ = true;
    QObject::connect(&page_, &FormNewResultPage::SignalSaveICCProfile,
                     [this](const QString& path, const QString& name) {
                       WriteFile(path, "profile named " + name.toUtf8());
                       return write_result_;
                     });
    QObject::connect(&page_, &FormNewResultPage::SignalClose, [this] { ++close_count_; });
    page_.show();
  }

  [[nodiscard]] Bench::Monitor& Monitor() const { return bench_.GetMonitor(); }
  void Click(const char* button) const { page_.findChild<QPushButton*>(button)->click(); }

  void SaveAs(const QString& name) {
    user_.ChooseFile(name);
    Click("pushbutton_save_report");
  }

  OnBench bench_;
  ModalScript user_;
  std::shared_ptr<ProfileInstallerWin> p_installer_ = std::make_shared<ProfileInstallerWin>();
  QDir folder_;
  CalibrationRecordTool::CalibrationRecord record_ =
      SampleRecord(SampleTarget(CalibrationType::Software));
  FormNewResultPage page_{0, CalibrationEnum::UniformityMode::Off};
  ErrorCode write_result_ = ErrorCode::Success;
  int close_count_ = 0;
};

TEST_F(ResultSaving, WritesAssociatesAndRecordsTheProfileAndThenClosesWithoutAQuestion) {
  const QString path = folder_.filePath("studio.icc");
  WriteFile(path, "earlier");
  SaveAs("studio");

  EXPECT_THAT(user_.TakeMessages(), ElementsAre(kSaved));
  EXPECT_EQ(ReadFile(path), "profile named studio.icc");
  EXPECT_THAT(folder_.entryList(QDir::Files), ElementsAre("studio.icc"));
  EXPECT_EQ(Monitor().State().profile, path);
  const auto records = CalibrationRecordTool().GetCalibrationRecords();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].record_name, path);
  EXPECT_TRUE(page_.close());
  EXPECT_EQ(close_count_, 1);
}

TEST_F(ResultSaving, AFailedWriteLeavesTheEarlierProfileInUse) {
  const QString path = folder_.filePath("studio.icc");
  WriteFile(path, "earlier");
  ASSERT_TRUE(p_installer_->AssociateProfile(path.toStdWString()));
  write_result_ = ErrorCode::CannotWriteFile;
  SaveAs("studio.icc");

  EXPECT_THAT(user_.TakeMessages(), ElementsAre(kFailed));
  EXPECT_EQ(ReadFile(path), "earlier");
  EXPECT_THAT(folder_.entryList(QDir::Files), ElementsAre("studio.icc"));
  EXPECT_EQ(Monitor().State().profile, path);
  EXPECT_THAT(CalibrationRecordTool().GetCalibrationRecords(), IsEmpty());
}

TEST_F(ResultSaving, IsNoSuccessUnlessTheProfileIsAssociatedAndTheRecordStored) {
  Monitor().Fail(Bench::Command::AssociateProfile, {.count = 1});
  SaveAs("first");
  // A file where the history's folder belongs.
  WriteFile(Platform::UserFolders::Configuration() + "/Record", "");
  SaveAs("second");

  EXPECT_THAT(user_.TakeMessages(), ElementsAre(kFailed, kFailed));
  EXPECT_FALSE(page_.is_icc_saved_);
  EXPECT_THAT(CalibrationRecordTool().GetCalibrationRecords(), IsEmpty());
}

TEST_F(ResultSaving, ClosingUnsavedNeedsASaveOrADiscard) {
  user_.Answer(QMessageBox::No);
  EXPECT_FALSE(page_.close());
  user_.Answer(QMessageBox::Yes).ChooseFile({});
  EXPECT_FALSE(page_.close());
  EXPECT_EQ(close_count_, 0);
  user_.Answer(QMessageBox::Yes).ChooseFile("studio");
  EXPECT_TRUE(page_.close());
  EXPECT_THAT(user_.TakeMessages(),
              ElementsAre(kQuestion, kQuestion, "Cancel generate ICC profile and save the record.",
                          kQuestion, kSaved));
}

TEST_F(ResultSaving, DiscardingTakesBackTheRampOfASoftwareRunOnly) {
  for (const bool vcgt : {false, true}) {
    ASSERT_TRUE(p_installer_->SetGammaRamp({}));
    record_.vcgt = vcgt;
    page_.SetCalibrationRecord(record_);
    page_.show();
    user_.Answer(QMessageBox::Discard);
    EXPECT_TRUE(page_.close());
    EXPECT_EQ(Monitor().State().ramp == Platform::LinearGammaRamp(), vcgt);
  }
}

TEST_F(ResultSaving, DiscardingSaysWhyTheRampCouldNotBeTakenBack) {
  record_.vcgt = true;
  page_.SetCalibrationRecord(record_);
  const auto discard = [this] {
    page_.show();
    user_.Answer(QMessageBox::Discard);
    EXPECT_TRUE(page_.close());
    return user_.TakeMessages();
  };
  Monitor().Fail(Bench::Command::GammaRamp, {.count = 1});
  EXPECT_THAT(discard(),
              ElementsAre(kQuestion,
                          "The correction of this run could not be taken back from the monitor's "
                          "gamma."));
  bench_.PlayWaylandSession();
  const auto messages = discard();
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_TRUE(messages[1].startsWith("The monitor's gamma cannot be set under Wayland"));
  EXPECT_TRUE(messages[1].contains("an X11 session (\"GNOME on Xorg\" under the gear button"));
}

TEST_F(ResultSaving, ExportsTheReportOrSaysThatItCouldNot) {
  const QString proposed =
      Platform::UserFolders::Configuration() + "/report/" + record_.calibration_time;
  user_.ChooseFile("mine");
  Click("pushbutton_export_report");
  EXPECT_EQ(user_.ProposedPath(), proposed);
  EXPECT_THAT(user_.TakeMessages(), IsEmpty());
  const QByteArray report = ReadFile(QFileInfo(proposed).path() + "/mine.htm");
  EXPECT_EQ(report.count("<tr>"), 1 + 32);
  EXPECT_TRUE(report.contains("\u3000"));

  user_.ChooseFile("missing/mine");
  Click("pushbutton_export_report");
  EXPECT_THAT(user_.TakeMessages(), ElementsAre("Couldn't open save file."));
}

}  // namespace
