// The advanced window's history page over a real history, on the bench.
#include <gmock/gmock.h>

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>

#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Platform/HubProtocol.h"
#include "Platform/UserFolders.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/Gui/ImportUser.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = CalibrationRecordTool::CalibrationRecord;

// Has to be the serial that wide.ini gives its first monitor, because TwoMonitors sets only that
// of the second.
constexpr char kFirst[] = "BENCH0001";
constexpr char kSecond[] = "BENCH0002";
constexpr char kOfAnotherMonitor[] =
    "This record belongs to another monitor than the one now chosen. Nothing was written.";

// The second monitor is a copy of the first with another serial, so the page can tell the two
// apart by nothing else. In WasWritten the first is 0 and the second 1.
Bench::BenchFile TwoMonitors() {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(file.monitors.front());
  file.monitors.back().serial = kSecond;
  return file;
}

// A record of that day in May 2023 that a monitor would take.
Record MakeRecord(int day, const QString& monitor_sn,
                  CalibrationType type = CalibrationType::Hardware) {
  Record record = SampleRecord(SampleTarget(type));
  // The day needs two digits, as Days cuts it out by position. The time also names the record and
  // its detail file, so two records of one test must not share a day.
  record.calibration_time = QString("2023-05-%1 142530").arg(day);
  record.profile_name = "sRGB";
  record.monitor_sn = monitor_sn;
  record.sensor_name = "SpyderX";
  record.sensor_sn = "S1";
  ScalarCalibrationData& data = record.detail.scalar_data;
  for (auto* p_table : {&data.red_gamma, &data.green_gamma, &data.blue_gamma}) {
    // A table that is empty stays empty, because lacking tables is what makes a software record
    // unfit for import.
    if (!p_table->empty()) p_table->resize(Platform::HubProtocol::kStandardFormat.post_gamma_size);
  }
  return record;
}

// Writes through a record tool of its own, behind the back of the page. The record therefore
// appears only once the page loads again, which is why tests call Open after storing.
void Store(const Record& record) {
  const QString profile = QDir::home().filePath("stored.icc");
  // QFile::copy does not overwrite, so a copy that is still there from an earlier record is used
  // again.
  QFile::copy("/usr/share/color/icc/sRGB.icc", profile);
  ASSERT_TRUE(CalibrationRecordTool().InsertCalibrationSettings(record, profile));
}

// An empty name gives the folder itself, which one test uses to list its files.
QString HistoryFile(const QString& name) {
  return Platform::UserFolders::Configuration() + "/" + name;
}

// The result page is a window of its own and not a child of the advanced one, so it is sought
// among all top-level widgets. Null means that none is visible, whether or not a closed one still
// exists.
QWidget* VisibleResultPage() {
  for (QWidget* p_window : QApplication::topLevelWidgets()) {
    if (qobject_cast<FormNewResultPage*>(p_window) && p_window->isVisible()) return p_window;
  }
  return nullptr;
}

// The advanced window, already shown on a bench with two monitors unless a test brings its own
// file. The window is up before any record is stored, so a test decides by Open or by another show
// when the page reads the history.
struct History : AdvancedWindow {
  explicit History(const Bench::BenchFile& file = TwoMonitors()) : AdvancedWindow(file) {
    window.show();
    // EXPECT and not ASSERT, since the latter cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Choosing the entry loads the list again even when the page is already open, and tests use it
  // as a reload. The events are processed so that the rows are laid out before CentreOfRow
  // measures them.
  void Open() const {
    Choose(window, AdvancedMenu::History);
    QCoreApplication::processEvents();
  }

  [[nodiscard]] QPoint CentreOfRow(int row) const {
    // The rectangle is in coordinates of the viewport, so the clicks have to go to the viewport
    // and not to the table. The row must exist.
    return table.visualItemRect(table.item(row, 1)).center();
  }

  void ClickRow(int row) const {
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, CentreOfRow(row));
  }

  [[nodiscard]] std::vector<int> Days() const {
    std::vector<int> days;
    for (int row = 0; row < table.rowCount(); ++row) {
      // In "2023-05-12 142530" the two characters from position 8 are the day, 12.
      days.push_back(table.item(row, 0)->text().mid(8, 2).toInt());
    }
    return days;
  }

  // Nine labels make eight separators, so a page with nothing selected reads "||||||||".
  [[nodiscard]] QString Summary() const {
    QStringList texts;
    for (const QLabel* label :
         {ui.label_icc_profile_name, ui.label_monitor_name, ui.label_colorsensor_name,
          ui.label_calibration_profile, ui.label_calibration_date, ui.label_luminance,
          ui.label_white_point1, ui.label_gammut, ui.label_gamma}) {
      texts << label->text();
    }
    return texts.join("|");
  }

  // The captions of the enabled buttons.
  [[nodiscard]] std::vector<QString> Actions() const {
    std::vector<QString> actions;
    for (const QPushButton* button :
         {ui.pushbutton_view_detail, ui.pushbutton_import_cal, ui.pushbutton_delete_history}) {
      if (button->isEnabled()) actions.push_back(button->text());
    }
    return actions;
  }

  // Judges by the Initialize command: a monitor that never received one counts as not written.
  [[nodiscard]] bool WasWritten(std::size_t monitor) const {
    return !bench.GetMonitor(monitor).Received(Bench::Command::Initialize).empty();
  }

  QTableWidget& table = *ui.tablewidget_history;
  ModalScript user;
};

TEST(HistoryPage, ListsTheCurrentMonitorsRecordsOrAllAndOffersImportOnlyWhereItCanWork) {
  History page;
  EXPECT_THAT(page.Days(), IsEmpty());
  EXPECT_THAT(page.Actions(), IsEmpty());

  Store(MakeRecord(11, kSecond));
  Record first = MakeRecord(12, kFirst);
  first.target.SetUniformityMode(CalibrationEnum::UniformityMode::Grid5x5);
  // The summary shows whole nits, so 119.5 has to appear as 120.
  first.target.SetTargetLuminance(119.5);
  Store(first);
  Store(MakeRecord(13, kFirst, CalibrationType::Software));
  Store(MakeRecord(14, kFirst));
  // Only the detail file goes. The index still knows the record, so it has to stay in the list.
  ASSERT_TRUE(QFile::remove(HistoryFile("Record/2023-05-14 142530.dat")));
  page.Open();
  EXPECT_THAT(page.Days(), ElementsAre(12, 13, 14));
  QStringList cells;
  for (int column = 0; column < 5; ++column) cells << page.table.item(0, column)->text();
  EXPECT_EQ(cells.join("|"), "2023-05-12 142530|QX5111-4K|sRGB|5x5|stored.icc");
  // No row has been clicked yet: loading the list selects its first row by itself.
  EXPECT_EQ(page.Summary(),
            "stored.icc|QX5111-4K ( BENCH0001 )|SpyderX ( S1 )|sRGB|Date : 2023-05-12 14:25:30|"
            "120 Nits|D65|sRGB|2.20");
  EXPECT_THAT(page.Actions(), ElementsAre("Detail", "Import", "Delete"));

  Click(page.ui.pushbutton_history_all);
  EXPECT_THAT(page.Days(), ElementsAre(11, 12, 13, 14));
  EXPECT_TRUE(page.ui.label_list_all_history->font().bold());
  EXPECT_FALSE(page.ui.label_selected_monitor->font().bold());
  // Another monitor's record, one without tables, and one whose detail is lost.
  for (const int row : {0, 2, 3}) {
    // Row 1 can be imported, so going there first makes sure that it is the next row that disables
    // the button, not a leftover of the one before.
    page.ClickRow(1);
    EXPECT_TRUE(page.ui.pushbutton_import_cal->isEnabled());
    page.ClickRow(row);
    EXPECT_THAT(page.Actions(), ElementsAre("Detail", "Delete")) << row;
  }

  // The row that was selected before a reload is a new choice after it.
  page.Open();
  // Day 11 belongs to the second monitor, so the reopened page still lists all monitors and has
  // selected its first row.
  EXPECT_TRUE(page.Summary().contains("2023-05-11"));
  page.ClickRow(3);
  EXPECT_TRUE(page.Summary().contains("2023-05-14"));
}

// Another window may choose another monitor while this one is hidden, or a display change while
// it is shown.
TEST(HistoryPage, FollowsTheCurrentMonitorWhenShownAgainAndSaysWhyItRefusesAnImport) {
  History page;
  MonitorManager& monitors = *page.p_monitor_manager;
  Store(MakeRecord(11, kFirst));
  page.Open();
  // The monitor changes while the window is hidden, so the new list can only come from the show
  // that follows.
  const auto show_again_for = [&](const char* serial) {
    page.window.hide();
    EXPECT_TRUE(monitors.SetCurrentMonitorBySN(serial));
    page.window.show();
  };
  show_again_for(kSecond);
  EXPECT_THAT(page.Days(), IsEmpty());
  EXPECT_THAT(page.Actions(), IsEmpty());
  EXPECT_EQ(page.Summary(), "||||||||");
  show_again_for(kFirst);
  EXPECT_THAT(page.Days(), ElementsAre(11));
  EXPECT_THAT(page.Actions(), ElementsAre("Detail", "Import", "Delete"));

  const ImportUser importer("Cal 1");
  // This time the window stays visible, so nothing has refreshed the page and its import button is
  // still enabled for the old record.
  ASSERT_TRUE(monitors.SetCurrentMonitorBySN(kSecond));
  Click(page.ui.pushbutton_import_cal);
  EXPECT_THAT(page.user.TakeMessages(), ElementsAre(kOfAnotherMonitor));
  // The refusal has to come before the import page opens, not after the user has picked a slot.
  EXPECT_EQ(importer.PageCount(), 0);
  // The refused press also brings the list up to date with the monitor now chosen, which has no
  // records.
  EXPECT_THAT(page.Days(), IsEmpty());
  EXPECT_FALSE(page.WasWritten(0) || page.WasWritten(1));
}

TEST(HistoryPage, ShowsNoDateForARecordWhoseNameIsNoTime) {
  History page;
  Store(MakeRecord(12, kFirst));
  // Adds a record called "old" that has nothing but a serial, which lets it pass the filter for
  // the current monitor. The temporary QSettings writes its file when it is destroyed at the end
  // of this statement, before the page reads it.
  QSettings(HistoryFile("tl_record.ini"), QSettings::IniFormat).setValue("old/monitor_sn", kFirst);
  page.Open();
  ASSERT_EQ(page.table.rowCount(), 2);
  page.ClickRow(1);
  EXPECT_EQ(page.ui.label_calibration_date->text(), "");
}

// The index lost the end of its last record, and with it the profile and the target.
TEST(HistoryPage, ShowsARecordThatLostItsSettingsAsDamagedAndTellsOnceWhereTheIndexWasKept) {
  History page;
  Store(MakeRecord(11, kFirst));
  Store(MakeRecord(12, kFirst));
  const QString index = HistoryFile("tl_record.ini");
  QByteArray damaged;
  {
    QFile file(index);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    damaged = file.readAll();
  }
  // Cuts everything from the last "monitor_name=" to the end: with 1000 bytes and a match at 900,
  // it chops 100. The match lies in the record of day 12, so that of day 11 stays whole.
  damaged.chop(damaged.size() - damaged.lastIndexOf("monitor_name="));
  {
    QFile file(index);
    // Truncates, since the new content is shorter and the old tail would otherwise remain.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
  }
  page.Open();
  QCoreApplication::processEvents();

  ASSERT_THAT(page.Days(), ElementsAre(11, 12));
  const std::vector<QString> messages = page.user.TakeMessages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_TRUE(messages[0].startsWith("The calibration history was damaged."));
  const QStringList asides = QDir(HistoryFile("")).entryList({"tl_record.ini.damaged-*"});
  ASSERT_EQ(asides.size(), 1);
  EXPECT_TRUE(messages[0].contains(HistoryFile(asides[0])));
  QFile aside(HistoryFile(asides[0]));
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  // What was set aside has to be the damaged index byte for byte, so nothing more is lost by the
  // repair.
  EXPECT_EQ(aside.readAll(), damaged);

  EXPECT_EQ(page.table.item(0, 2)->text(), "sRGB");
  EXPECT_EQ(page.table.item(1, 2)->text(), "Damaged");
  page.ClickRow(1);
  EXPECT_EQ(page.Summary(),
            "|||Damaged: some of its settings were lost.|Date : 2023-05-12 14:25:30||||");
  // There is nothing left to show or import, but the user must still be able to get rid of the
  // record.
  EXPECT_THAT(page.Actions(), ElementsAre("Delete"));
  // A double click is a second way to the result, so it has to refuse as the disabled button does.
  QTest::mouseDClick(page.table.viewport(), Qt::LeftButton, {}, page.CentreOfRow(1));
  EXPECT_EQ(VisibleResultPage(), nullptr);
  page.ClickRow(0);
  EXPECT_THAT(page.Actions(), ElementsAre("Detail", "Import", "Delete"));

  page.Open();
  QCoreApplication::processEvents();
  // The damaged record is still listed, but its loss has already been told.
  EXPECT_THAT(page.user.TakeMessages(), IsEmpty());
  page.ClickRow(1);
  page.user.Answer(QMessageBox::Yes);
  Click(page.ui.pushbutton_delete_history);
  EXPECT_THAT(page.Days(), ElementsAre(11));
}

TEST(HistoryPage, ListsTheRecordsOfAMonitorWithoutSerialText) {
  Bench::BenchFile file = TwoMonitors();
  file.monitors[0].serial = "";
  History page(file);
  // Stores the record under whatever serial the manager reports for such a monitor, because that
  // is what the page has to filter by.
  Store(MakeRecord(12, QString::fromStdString(page.p_monitor_manager->GetCurrentMonitorSN())));
  page.Open();
  EXPECT_THAT(page.Days(), ElementsAre(12));
}

TEST(HistoryPage, DeletesTheSelectedRecordOfAFilteredListAfterAsking) {
  History page;
  Store(MakeRecord(11, kSecond));
  Store(MakeRecord(12, kFirst));
  Store(MakeRecord(13, kFirst));
  page.Open();
  // In the filtered list row 1 is day 13, but among all records it is day 12. Deleting by the row
  // of the full list would remove the wrong one.
  page.ClickRow(1);
  // The answers are used up in order, one for each of the three presses below.
  page.user.Answer(QMessageBox::No).Answer(QMessageBox::Yes).Answer(QMessageBox::Yes);
  Click(page.ui.pushbutton_delete_history);
  EXPECT_THAT(page.user.TakeMessages(), ElementsAre("Are you sure to delete this profile ?"));
  EXPECT_THAT(page.Days(), ElementsAre(12, 13));
  // No row is clicked again: after a refusal the selection must still be on day 13, and after a
  // deletion on a row that is left.
  Click(page.ui.pushbutton_delete_history);
  EXPECT_THAT(page.Days(), ElementsAre(12));

  Click(page.ui.pushbutton_delete_history);
  EXPECT_THAT(page.Actions(), IsEmpty());
  EXPECT_EQ(page.Summary(), "||||||||");
  Click(page.ui.pushbutton_history_all);
  // The record of the other monitor must have survived the emptying of the filtered list.
  EXPECT_THAT(page.Days(), ElementsAre(11));
}

// A press that leaves nothing to import or delete disables its own button at once.
TEST(HistoryPage, GivesAButtonThatItsOwnPressDisabledItsPictureAtRest) {
  History page;
  QPushButton* import = page.ui.pushbutton_import_cal;
  QPushButton* erase = page.ui.pushbutton_delete_history;
  const auto picture = [](QWidget* button) { return button->grab().toImage(); };
  page.Open();
  // Taken while the history is empty, these are the looks of disabled buttons that no pointer has
  // touched, and the later pictures are measured against them.
  const QImage import_disabled = picture(import);
  const QImage delete_disabled = picture(erase);
  Store(MakeRecord(11, kFirst));
  page.Open();
  const QImage import_enabled = picture(import);
  // If the two looks were the same, the comparisons below would prove nothing.
  ASSERT_NE(import_enabled, import_disabled);

  // As choosing the other monitor in the basic window does, with this page left open.
  ASSERT_TRUE(page.p_monitor_manager->SetCurrentMonitorBySN(kSecond));
  // The press is refused because the record belongs to the first monitor, and the reload that
  // follows finds nothing for the second. The button is thus disabled while its own click is still
  // being handled.
  Click(import);
  EXPECT_FALSE(import->isEnabled());
  EXPECT_EQ(picture(import), import_disabled);
  ASSERT_TRUE(page.p_monitor_manager->SetCurrentMonitorBySN(kFirst));
  page.Open();
  // The picture for the enabled state must have come through unharmed too.
  EXPECT_EQ(picture(import), import_enabled);

  page.user.Answer(QMessageBox::Yes);
  Click(erase);
  EXPECT_FALSE(erase->isEnabled());
  EXPECT_EQ(picture(erase), delete_disabled);
}

TEST(HistoryPage, DoubleClickOpensThatRecordsResultInThePlaceOfTheWindow) {
  History page;
  Store(MakeRecord(11, kFirst));
  // The luminance of 87 tells this record from the other one, so the result page can be shown to
  // belong to the clicked row. Its serial is the sample's own, which has to be that of the current
  // monitor for the row to be listed.
  Record dim = SampleRecord(SampleTarget(), {.luminance = 87});
  dim.calibration_time = "2023-05-12 142530";
  Store(dim);
  page.Open();
  page.ClickRow(1);
  QTest::mouseDClick(page.table.viewport(), Qt::LeftButton, {}, page.CentreOfRow(1));

  QWidget* p_result = VisibleResultPage();
  ASSERT_NE(p_result, nullptr);
  EXPECT_FALSE(page.window.isVisible());
  EXPECT_TRUE(p_result->findChild<QLabel*>("label_achieved_luminance")->text().startsWith("87"));
  EXPECT_FALSE(p_result->findChild<QPushButton*>("pushbutton_save_report")->isEnabled());
  // Closing the result has to bring the hidden window back, or the user would be left with none.
  EXPECT_TRUE(p_result->close());
  EXPECT_TRUE(page.window.isVisible());
  EXPECT_THAT(page.user.TakeMessages(), IsEmpty());

  // As a second start of the program does it.
  page.window.GetUi()->pushbutton_view_detail->click();
  ASSERT_NE(VisibleResultPage(), nullptr);
  page.window.showNormal();
  EXPECT_EQ(VisibleResultPage(), nullptr);
}

// Tries three moments in turn: the monitor changes before the press, then during the import, then
// not at all. Only the last may write, and only to the first monitor.
TEST(HistoryPage, NeverImportsIntoAnotherMonitorThanTheRecords) {
  History page;
  MonitorManager& monitors = *page.p_monitor_manager;
  Store(MakeRecord(11, kFirst));
  Store(MakeRecord(12, kSecond));
  page.Open();
  {
    const ImportUser importer("Cal 2");
    ASSERT_TRUE(monitors.SetCurrentMonitorBySN(kSecond));
    Click(page.ui.pushbutton_import_cal);
    EXPECT_EQ(importer.PageCount(), 0);
    EXPECT_THAT(page.user.TakeMessages(), ElementsAre(kOfAnotherMonitor));
    // The refusal has reloaded the list for the second monitor and selected day 12, which the next
    // import then uses without a click.
    EXPECT_THAT(page.Days(), ElementsAre(12));
  }
  {
    // Here the switch happens in the course of the import, when the check at the press has already
    // passed. The monitor must therefore be checked again before anything is written.
    const ImportUser importer("Cal 2", [&] { monitors.SetCurrentMonitorBySN(kFirst); });
    Click(page.ui.pushbutton_import_cal);
    EXPECT_THAT(
        page.user.TakeMessages(),
        ElementsAre("The monitor of this record is no longer connected. Nothing was written."));
  }
  EXPECT_FALSE(page.WasWritten(0) || page.WasWritten(1));

  const ImportUser importer("Cal 2");
  const QSignalSpy time_requests(&page.window, &AdvancedDialog::UpdateCalMode);
  // The switch above has made the first monitor current again, so this load selects day 11.
  page.Open();
  Click(page.ui.pushbutton_import_cal);
  EXPECT_THAT(page.user.TakeMessages(), IsEmpty());
  EXPECT_EQ(page.bench.GetMonitor(0).State().slot, 2);
  EXPECT_FALSE(page.WasWritten(1));
  // The import has to ask for the slot's time anew, and exactly once even with the load counted
  // in.
  EXPECT_EQ(time_requests.count(), 1);
}

TEST(HistoryPage, RefusesAnImportThatTheMonitorOrTheRecordCannotServe) {
  constexpr char kOldFirmware[] = "The monitor firmware is not supported";
  const struct {
    const char* model;
    int firmware_minor;  // The minimum of "QX5106 SERIES" is 6.1.
    const char* preset;
    std::optional<Bench::Command> failing;
    // Null stands for an import that has to succeed. The firmware rows show 6.1 accepted and 6.0
    // refused for the QX5106, where a version that cannot be read is refused like an old one. The
    // QX5111-4K is imported into even when that reading fails.
    const char* message;
  } cases[] = {
      {"QX5106 SERIES", 1, "sRGB", {}, nullptr},
      {"QX5106 SERIES", 0, "sRGB", {}, kOldFirmware},
      {"QX5106 SERIES", 1, "sRGB", Bench::Command::Firmware, kOldFirmware},
      {"QX5111-4K", 1, "sRGB", Bench::Command::Firmware, nullptr},
      {"QX5111-4K", 1, "Software Calibration", {}, "Only supports models with hardware"},
      {"QX5111-4K", 1, "sRGB", Bench::Command::OpenHub, "The detection of USB Hub"},
  };
  for (const auto& c : cases) {
    // The distance from the start of the array is the row's number, which names the case in a
    // failure.
    SCOPED_TRACE(&c - cases);
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.monitors[0].model = c.model;
    file.monitors[0].firmware_major = 6;
    file.monitors[0].firmware_minor = c.firmware_minor;
    History page(file);
    // The cases share one history folder, so the record of the previous case has to go first.
    QFile::remove(HistoryFile("tl_record.ini"));
    Record record = MakeRecord(11, kFirst);
    record.profile_name = c.preset;
    Store(record);
    page.Open();
    page.p_monitor_manager->CloseMonitorFunctioner();
    ASSERT_TRUE(page.p_monitor_manager->ChangeCurrentI2CApi(I2CType::OS));
    // Set only now, so that loading the page and changing the interface run undisturbed and the
    // failure meets the import itself.
    if (c.failing) page.bench.GetMonitor().Fail(*c.failing);

    const ImportUser importer("Cal 1");
    Click(page.ui.pushbutton_import_cal);
    // Checked for every case: a refusal has to leave the monitor untouched, and a silent success
    // must really have written.
    EXPECT_EQ(page.WasWritten(0), c.message == nullptr);
    const std::vector<QString> messages = page.user.TakeMessages();
    // Asserted because the first message is read next, and because a successful import must show
    // none.
    ASSERT_EQ(messages.size(), c.message ? 1U : 0U);
    if (c.message) {
      EXPECT_THAT(messages[0].toStdString(), testing::StartsWith(c.message));
    }
  }
}

}  // namespace
