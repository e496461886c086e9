/*
 * Drives the result page through saving, closing and exporting, then compares the messages, the
 * files on disk, the monitor's profile and the calibration history. The fixture answers the page's
 * save signal itself and writes a profile whose description ends in the time of the run, so a test
 * can tell which run a file on disk came from. Failures come from the answer to that signal, the
 * bench monitor, a hook in the file writer, directory modes or a full disk. Answers to dialogs are
 * queued before the click or close that opens them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <cerrno>
#include <map>
#include <set>

#include "Calibration/ICCProfile/CalibrationResult.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared in full with the page's message, down to the blanks around the question mark.
constexpr char kQuestion[] =
    "You have not save the icc profile yet. Do you want to save the icc profile now ? ";
constexpr char kSaved[] = "Save ICC and record successfully.";
constexpr char kFailed[] = "Save ICC profile fail.";
// Ends a failure message only where the save was undone completely; a save that leaves something
// behind says what instead.
constexpr char kNothingSaved[] =
    "Nothing was saved: your earlier profiles and calibration history are as they were.";

QString InHistory(const QString& name) {
  return Platform::UserFolders::Configuration() + '/' + name;
}

// The inner parentheses make a QString first; without them two character pointers would be added,
// which does not compile. A cause "X." gives "Save ICC profile fail.", an empty line, "X." and
// then the line that nothing was saved.
QString Failure(const QString& cause) { return kFailed + ("\n\n" + cause + '\n') + kNothingSaved; }
QString NoSpaceFor(const QString& path) {
  return Failure("There is no space left on the disk for " + path + '.');
}
QString NoAccessTo(const QString& path) {
  return Failure("Pellucor may not read or write " + path + '.');
}

// The description of a profile that reads back whole, or why it does not.
std::string DescriptionOf(const QString& path) {
  IccProfile profile;
  if (profile.Read(path.toStdWString()) != ErrorCode::Success) return "(unreadable)";
  const auto p_text = profile.GetTagAs<TextDescriptionDataEntry>("desc");
  return p_text ? p_text->GetDescription() : "(none)";
}

using Files = std::map<QString, QByteArray>;

// Every file below the folders, with its bytes.
Files FilesIn(const QStringList& folders) {
  Files files;
  for (const QString& folder : folders) {
    // Hidden files and subfolders count too, so that a leftover temporary file or a stray record
    // shows up as a difference.
    QDirIterator entry(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
      const QString path = entry.next();
      files[path] = ReadFile(path);
    }
  }
  return files;
}

// The files that were added, changed or removed.
std::vector<QString> Differences(const Files& before, const Files& after) {
  // The first loop finds what was added or changed, the second what was removed. Paths are
  // returned rather than a bool, so that a failing test prints the files concerned.
  std::vector<QString> paths;
  for (const auto& [path, bytes] : after) {
    if (!before.contains(path) || before.at(path) != bytes) paths.push_back(path);
  }
  for (const auto& [path, bytes] : before) {
    if (!after.contains(path)) paths.push_back(path);
  }
  return paths;
}

// Asks a record tool of its own, not the page, for the history. The tests rely on the order,
// earlier runs first.
std::vector<QString> RecordTimes() {
  std::vector<QString> times;
  for (const auto& record : CalibrationRecordTool().GetCalibrationRecords()) {
    times.push_back(record.calibration_time);
  }
  return times;
}

// Joins a page, a profile installer and a bench monitor. The slot below reads record_ and
// write_result_ at the moment of the save, so a test may change either one between two saves.
class ResultSaving : public testing::Test {
 protected:
  ResultSaving() {
    // The key ties the installer to the bench's monitor; that is why an association or a gamma
    // ramp set through it can be read back from Monitor().State().
    p_installer_->SetMonitorDevice({}, QString::fromStdString(Monitor().Key()).toStdWString());
    std::wstring folder;
    p_installer_->GetColorDirectory(folder);
    folder_.setPath(QString::fromStdWString(folder));

    page_.SetProfileInstaller(p_installer_);
    page_.SetCalibrationRecord(record_);
    page_.is_save_enabled_ = true;
    // As the calibration delegate does, with a profile of the page's run.
    QObject::connect(&page_, &FormNewResultPage::SignalSaveICCProfile,
                     [this](const QString& path, const QString& name) {
                       // The returned code is the result of the emitted signal and so reaches the
                       // page. A failure set by the test returns before anything is written to the
                       // path.
                       if (write_result_ != ErrorCode::Success) return write_result_;
                       CalibrationResult result;
                       result.use_vcgt = record_.vcgt;
                       result.calibration_record = record_;
                       if (!result.GenerateICCProfile()) return ErrorCode::InvalidProfile;
                       // The time tells which run a profile on disk belongs to.
                       result.icc_profile.SetText(
                           "desc", (name + ' ' + record_.calibration_time).toStdWString());
                       return result.icc_profile.Write(path.toStdWString());
                     });
    QObject::connect(&page_, &FormNewResultPage::SignalClose, [this] { ++close_count_; });
    page_.show();
  }

  [[nodiscard]] Bench::Monitor& Monitor() const { return bench_.GetMonitor(); }
  void Click(const char* button) const { page_.findChild<QPushButton*>(button)->click(); }

  // The file name has to be queued first, because the click runs the whole save, dialogs included,
  // before it returns. The page adds a missing suffix: "studio" and "studio.icc" lead to the same
  // file.
  void SaveAs(const QString& name) {
    user_.ChooseFile(name);
    Click("pushbutton_save_report");
  }

  // The page shows another run.
  void ShowNextRun(const QString& time) {
    record_ = SampleRecord(SampleTarget(CalibrationType::Software));
    record_.calibration_time = time;
    page_.SetCalibrationRecord(record_);
    // Cleared by hand, since a flag left from the earlier run would let the page close without its
    // question.
    page_.is_icc_saved_ = false;
  }

  // Takes in both places a save writes to, the colour folder and the history. Taken before and
  // after a save, two of these go to Differences.
  [[nodiscard]] Files AllFiles() const {
    return FilesIn({folder_.path(), Platform::UserFolders::Configuration()});
  }

  // Members are built in this order and destroyed in reverse, so the bench outlives the installer
  // and the page that work on it.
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
  EXPECT_EQ(DescriptionOf(path), "studio.icc " + record_.calibration_time.toStdString());
  // Neither a temporary file nor a kept copy of the earlier profile may stay beside the new one.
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
  // The earlier profile has to be in use beforehand, or the check of the monitor's profile below
  // would say nothing about the failed save.
  ASSERT_TRUE(p_installer_->AssociateProfile(path.toStdWString()));
  write_result_ = ErrorCode::CannotWriteFile;
  SaveAs("studio.icc");

  EXPECT_THAT(user_.TakeMessages(), ElementsAre(Failure(path + " could not be read or written.")));
  EXPECT_EQ(ReadFile(path), "earlier");
  EXPECT_THAT(folder_.entryList(QDir::Files), ElementsAre("studio.icc"));
  EXPECT_EQ(Monitor().State().profile, path);
  EXPECT_THAT(CalibrationRecordTool().GetCalibrationRecords(), IsEmpty());
}

TEST_F(ResultSaving, IsNoSuccessUnlessTheProfileIsAssociatedAndTheRecordStored) {
  // The first save uses this failure up, so the second one can fail only on the file that blocks
  // the Record folder.
  Monitor().Fail(Bench::Command::AssociateProfile, {.count = 1});
  SaveAs("first");
  // A file where the history's folder belongs.
  WriteFile(Platform::UserFolders::Configuration() + "/Record", "");
  SaveAs("second");

  EXPECT_THAT(
      user_.TakeMessages(),
      ElementsAre(Failure("The profile could not be made the monitor's profile."),
                  Failure(InHistory("Record") + " could not be read or written: File exists.")));
  EXPECT_FALSE(page_.is_icc_saved_);
  EXPECT_THAT(CalibrationRecordTool().GetCalibrationRecords(), IsEmpty());
  EXPECT_THAT(folder_.entryList(QDir::Files), IsEmpty());
  // The association was either refused or taken back, so the monitor ends as it began, without a
  // profile.
  EXPECT_EQ(Monitor().State().profile, "");
}

TEST_F(ResultSaving, AHistoryThatCannotBeWrittenKeepsTheEarlierProfileInPlaceAndInUseAndSaysWhy) {
  // The time names the record file, as in "Record/2024-03-01 100000.dat", so the two runs of a
  // test need different times.
  record_.calibration_time = "2024-03-01 100000";
  page_.SetCalibrationRecord(record_);
  SaveAs("studio");
  ASSERT_THAT(user_.TakeMessages(), ElementsAre(kSaved));
  const QString path = folder_.filePath("studio.icc");
  const QString history = Platform::UserFolders::Configuration();
  const Files saved = AllFiles();

  ShowNextRun("2024-03-02 100000");
  // Without write permission on the folder its files can still be read, but none can be created,
  // renamed or removed there.
  ASSERT_EQ(chmod(qPrintable(history), 0555), 0);
  {
    // Mode bits do not stop root, so the saves run while this object is in scope.
    const ObeyPermissions user;
    // In its place, after the question to replace it, and under a new name.
    SaveAs("studio");
    SaveAs("other");
    user_.Answer(QMessageBox::Discard);
    EXPECT_TRUE(page_.close());
  }
  ASSERT_EQ(chmod(qPrintable(history), 0755), 0);
  const QString index = InHistory("tl_record.ini");
  // Both saves name the index as the cause, and the question follows because neither of them
  // counted as saved.
  EXPECT_THAT(user_.TakeMessages(), ElementsAre(NoAccessTo(index), NoAccessTo(index), kQuestion));
  EXPECT_THAT(Differences(saved, AllFiles()), IsEmpty());
  EXPECT_EQ(Monitor().State().profile, path);
  EXPECT_THAT(RecordTimes(), ElementsAre("2024-03-01 100000"));
}

TEST_F(ResultSaving, AFailureInAnyStepOfAnyFileOfASaveLeavesEverySavedFileWhole) {
  // The message has to name the final file given by path, while is_it recognises the name that is
  // really written. The two differ for the profile, which is written as "studio.icc.*.tmp" and
  // then renamed.
  struct File {
    const char* kind;
    // The lambdas capture nothing, so that they convert to plain function pointers; the colour
    // folder, known only to the running test, comes in as an argument.
    QString (*path)(const QDir& colours);
    bool (*is_it)(const QString& name);
  };
  const File files[] = {
      {"profile", [](const QDir& colours) { return colours.filePath("studio.icc"); },
       [](const QString& name) { return name.startsWith("studio.icc.") && name.endsWith(".tmp"); }},
      {"record file", [](const QDir&) { return InHistory("Record/2024-03-02 100000.dat"); },
       [](const QString& name) { return name.endsWith(".dat"); }},
      {"index", [](const QDir&) { return InHistory("tl_record.ini"); },
       [](const QString& name) { return name == "tl_record.ini"; }},
      // Made with the first record of a history.
      {"key", [](const QDir&) { return InHistory("tl_record.key"); },
       [](const QString& name) { return name == "tl_record.key"; }},
  };
  int case_number = 0;
  for (const File& file : files) {
    for (const auto step : {Platform::WriteStep::Open, Platform::WriteStep::Write,
                            Platform::WriteStep::Flush, Platform::WriteStep::Rename}) {
      SCOPED_TRACE(testing::Message() << file.kind << ", step " << static_cast<int>(step));
      // Each case starts without history and profile, so that nothing carries over from the case
      // before.
      QDir(Platform::UserFolders::Configuration()).removeRecursively();
      QFile::remove(folder_.filePath("studio.icc"));
      const bool is_first_record = QString(file.kind) == "key";
      record_.calibration_time = "2024-03-01 100000";
      page_.SetCalibrationRecord(record_);
      SaveAs("studio");
      // Only a history without records gets a key, so the history is removed again after the first
      // save. The next save then makes the key anew, while the profile of the first run stays in
      // use.
      if (is_first_record) QDir(Platform::UserFolders::Configuration()).removeRecursively();
      ASSERT_THAT(user_.TakeMessages(), ElementsAre(kSaved));
      const Files saved = AllFiles();

      ShowNextRun("2024-03-02 100000");
      // The errors alternate, starting with EACCES for case 1. With four steps to a file, Open and
      // Flush fail with EACCES and Write and Rename with ENOSPC, for every file alike.
      const int error = ++case_number % 2 == 0 ? ENOSPC : EACCES;
      int faults = 0;
      // The writer calls this before a step; a value other than 0 makes the step fail with that
      // errno.
      Platform::SetWriteFault([&](const QString& path, Platform::WriteStep at) {
        const bool fails = at == step && file.is_it(QFileInfo(path).fileName());
        faults += fails ? 1 : 0;
        return fails ? error : 0;
      });
      SaveAs("studio");
      // The hook refers to locals of this round and would also fail the second try below, so it is
      // taken out at once.
      Platform::SetWriteFault({});

      // With 0 the step was never reached and the checks below would prove nothing; more than 1
      // would mean that the save ran into the fault again.
      ASSERT_EQ(faults, 1);
      const QString named = file.path(folder_);
      EXPECT_THAT(user_.TakeMessages(),
                  ElementsAre(error == ENOSPC ? NoSpaceFor(named) : NoAccessTo(named)));
      EXPECT_THAT(Differences(saved, AllFiles()), IsEmpty());
      EXPECT_EQ(Monitor().State().profile, folder_.filePath("studio.icc"));
      EXPECT_EQ(DescriptionOf(folder_.filePath("studio.icc")), "studio.icc 2024-03-01 100000");
      EXPECT_THAT(RecordTimes(), is_first_record ? std::vector<QString>{}
                                                 : std::vector<QString>{"2024-03-01 100000"});
      EXPECT_FALSE(page_.is_icc_saved_);

      // Nothing stands in the way of the next try.
      SaveAs("studio");
      EXPECT_THAT(user_.TakeMessages(), ElementsAre(kSaved));
      EXPECT_EQ(DescriptionOf(folder_.filePath("studio.icc")), "studio.icc 2024-03-02 100000");
      // Only the last time is compared, because the history holds one record in the key's case and
      // two in the others.
      EXPECT_EQ(RecordTimes().back(), "2024-03-02 100000");
    }
  }
}

TEST_F(ResultSaving, ADiskThatFillsUpInAnyFileOfASaveLeavesEverySavedFileWhole) {
  record_.calibration_time = "2024-03-01 100000";
  page_.SetCalibrationRecord(record_);
  SaveAs("studio");
  ASSERT_THAT(user_.TakeMessages(), ElementsAre(kSaved));
  // A long name makes the index the largest file, so that the room can run out in each of them.
  ShowNextRun("2024-03-02 100000");
  record_.profile_name = QString(60000, 'x');
  page_.SetCalibrationRecord(record_);

  std::set<QString> full;
  // The room doubles from 256 up to 524288, twelve rounds at most. A round either fails and has to
  // leave everything as it was, or succeeds and ends the loop.
  for (rlim_t room = 256; room < 1024 * 1024; room *= 2) {
    const Files saved = AllFiles();
    {
      // The block ends the shortage before the messages and files are looked at.
      const FullDisk disk(room);
      SaveAs("studio");
    }
    const std::vector<QString> messages = user_.TakeMessages();
    ASSERT_EQ(messages.size(), 1U);
    if (messages[0] == kSaved) break;
    SCOPED_TRACE(room);
    EXPECT_THAT(Differences(saved, AllFiles()), IsEmpty());
    const QString start = QString(kFailed) + "\n\nThere is no space left on the disk for ";
    ASSERT_TRUE(messages[0].startsWith(start)) << messages[0].toStdString();
    // Cuts the path out of the message. The separator is a full stop with a line break, since the
    // path has full stops of its own, as in "studio.icc".
    full.insert(messages[0].mid(start.size()).section(".\n", 0, 0));
    EXPECT_EQ(Monitor().State().profile, folder_.filePath("studio.icc"));
    EXPECT_THAT(RecordTimes(), ElementsAre("2024-03-01 100000"));
  }
  // The set is sorted, so the order is that of the paths and not of the failures: "Record" comes
  // before "tl_record", and the configuration folder before the colour folder.
  EXPECT_THAT(full, ElementsAre(InHistory("Record/2024-03-02 100000.dat"),
                                InHistory("tl_record.ini"), folder_.filePath("studio.icc")));
  // Holds only if some round had enough room; a loop that ran out would leave the second time
  // missing.
  EXPECT_THAT(RecordTimes(), ElementsAre("2024-03-01 100000", "2024-03-02 100000"));
}

TEST_F(ResultSaving, SaysWhatIsLeftWhereAFailedSaveCannotBeUndone) {
  const QString path = folder_.filePath("studio.icc");
  const QString index = InHistory("tl_record.ini");
  record_.calibration_time = "2024-03-01 100000";
  page_.SetCalibrationRecord(record_);
  SaveAs("studio");
  ASSERT_THAT(user_.TakeMessages(), ElementsAre(kSaved));

  // The display refuses the new profile and then the earlier one.
  ShowNextRun("2024-03-02 100000");
  Monitor().Fail(Bench::Command::AssociateProfile, {.count = 2});
  SaveAs("studio");
  EXPECT_THAT(user_.TakeMessages(),
              ElementsAre(kFailed +
                          QString("\n\nThe profile could not be made the monitor's "
                                  "profile.\nThe monitor could not be given back its "
                                  "earlier profile ") +
                          path + '.'));
  // File and association are undone separately: the earlier profile is back on disk although the
  // monitor refused to take it again.
  EXPECT_EQ(DescriptionOf(path), "studio.icc 2024-03-01 100000");
  EXPECT_EQ(Monitor().State().profile, "");

  // The colour folder stops taking changes while the record is written.
  ASSERT_TRUE(p_installer_->AssociateProfile(path.toStdWString()));
  const ObeyPermissions user;
  // The save opens the index after the new profile has taken its place and the earlier one was set
  // aside as ".old". Locking the colour folder at that moment makes the record fail and also keeps
  // the two files from being changed back.
  Platform::SetWriteFault([&](const QString& written, Platform::WriteStep step) {
    if (written != index || step != Platform::WriteStep::Open) return 0;
    chmod(qPrintable(folder_.path()), 0555);
    return ENOSPC;
  });
  SaveAs("studio");
  Platform::SetWriteFault({});
  chmod(qPrintable(folder_.path()), 0755);
  // The middle of the kept file's name is not known beforehand, so it is searched for and then
  // used in the expected message. If nothing matches, value(0) gives an empty string and the next
  // line stops the test.
  const QString kept = folder_.entryList({"studio.icc.*.old"}).value(0);
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_THAT(user_.TakeMessages(),
              ElementsAre(kFailed + ("\n\nThere is no space left on the disk for " + index +
                                     ".\nThe new profile stays in " + path +
                                     " without a record; the earlier one is kept as " +
                                     folder_.filePath(kept) + '.')));
  EXPECT_EQ(DescriptionOf(path), "studio.icc 2024-03-02 100000");
  EXPECT_EQ(DescriptionOf(folder_.filePath(kept)), "studio.icc 2024-03-01 100000");
  EXPECT_THAT(RecordTimes(), ElementsAre("2024-03-01 100000"));

  // Closing then says that something is on disk.
  user_.Answer(QMessageBox::No);
  // The question differs from kQuestion here because the profile of this run did reach the disk.
  // Answering No keeps the page open.
  EXPECT_FALSE(page_.close());
  EXPECT_THAT(user_.TakeMessages(),
              ElementsAre("The profile of this run is in " + path +
                          ", but not in the calibration history. Do you want to save it again "
                          "now?"));
}

TEST_F(ResultSaving, ClosingUnsavedNeedsASaveOrADiscard) {
  user_.Answer(QMessageBox::No);
  EXPECT_FALSE(page_.close());
  // An empty name stands for a cancelled file dialog. Wanting to save is not enough: without a
  // file the page stays open and does not emit SignalClose.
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
    // Any ramp that differs from the linear one will do; the comparison below then shows whether
    // discarding has reset it.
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
  // Closing succeeds even when the reset fails: the reason is shown after the question, but it
  // does not hold the page open.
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
  // The same discard now fails for another reason, and the message has to name the session and the
  // way out of it.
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
  // The page adds ".htm" and creates the report folder, which the test itself never makes.
  const QByteArray report = ReadFile(QFileInfo(proposed).path() + "/mine.htm");
  EXPECT_EQ(report.count("<tr>"), 1 + 32);
  // The literal is compared byte by byte, so this also shows that the report keeps characters
  // outside Latin-1.
  EXPECT_TRUE(report.contains("\u3000"));

  // Only the proposed folder is created; a chosen one that does not exist makes the export fail.
  user_.ChooseFile("missing/mine");
  Click("pushbutton_export_report");
  EXPECT_THAT(user_.TakeMessages(), ElementsAre("Couldn't open save file."));
}

}  // namespace
