// The installed program as a process of its own, under a window manager and a real pointer.
//
// The process tells nobody where its buttons are, so the road is first rehearsed in this process,
// which notes the place of each click.
#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTest>
#include <optional>
#include <utility>

#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

constexpr int kLimitMs = 240'000;

struct Click {
  QSize window;
  QPoint position;
  bool is_in_another_window;  // Than the click before it.
};

// The mode, the monitor, the colorimeter, a preset, Start, Next and Save.
std::vector<Click> Rehearse() {
  std::vector<Click> clicks;
  const QWidget* p_last_window = nullptr;
  const auto note = [&](QWidget& window, const char* name) {
    auto* p_widget = window.findChild<QWidget*>(name);
    clicks.push_back({window.size(), p_widget->mapTo(&window, p_widget->rect().center()),
                      std::exchange(p_last_window, &window) != &window});
    return p_widget;
  };
  const auto click = [&](QWidget& window, const char* name) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kLimitMs));
    QCoreApplication::processEvents();
    QTest::mouseClick(note(window, name), Qt::LeftButton);
  };

  RunningApp app(Setting::kSelectMode);
  const PatchWindowUser patch_user([&](QWidget& window, int /*wait*/) {
    return note(window, "form_message_next_button") != nullptr;
  });
  click(*app.p_select_dialog_, "pushbutton_basic_icon");
  for (const char* name : {"button_monitor1_text", "button_colorimeter1_text",
                           "button_calibration2_text", "pushbutton_start_calibration_basic"}) {
    click(*app.p_basic_dialog_, name);
  }
  if (app.WaitForRunEnd() && RunningApp::ResultPage()) {
    note(*RunningApp::ResultPage(), "pushbutton_save_report");
  }
  return clicks;
}

// Its output; nothing when it fails.
std::optional<QString> Execute(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  const bool is_good = process.waitForFinished(kLimitMs) &&
                       process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return is_good ? std::optional(QString(process.readAllStandardOutput())) : std::nullopt;
}

bool Xdotool(const QString& command) { return Execute("xdotool", command.split(' ')).has_value(); }

// Waits for a window in front whose description holds the text, and which is not `other_than`.
std::optional<QString> WaitForActiveWindow(const QString& text, const QString& other_than = {}) {
  QString window;
  const auto is_in_front = [&] {
    window = Execute("xdotool", {"getactivewindow"}).value_or("").trimmed();
    if (window.isEmpty() || window == other_than) return false;
    const auto description =
        Execute("xdotool", {"getwindowname", window, "getwindowgeometry", window});
    return description && description->contains(text);
  };
  return QTest::qWaitFor(is_in_front, kLimitMs) ? std::optional(window) : std::nullopt;
}

// Gives the window that was clicked.
std::optional<QString> Perform(const Click& click, const QString& last_window) {
  const auto window = WaitForActiveWindow(
      QString("Geometry: %1x%2\n").arg(click.window.width()).arg(click.window.height()),
      click.is_in_another_window ? last_window : QString());
  const bool is_done = window && Xdotool(QString("mousemove --window %1 %2 %3 click 1")
                                             .arg(*window)
                                             .arg(click.position.x())
                                             .arg(click.position.y()));
  return is_done ? window : std::nullopt;
}

QStringList FilesNamed(const QString& pattern) {
  QStringList paths;
  QDirIterator files(QDir::homePath(), {pattern}, QDir::Files | QDir::Hidden,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) paths << files.next();
  return paths;
}

TEST(InstalledProgram, LeadsRealClicksFromItsFirstWindowToASavedProfile) {
  const std::vector<Click> clicks = Rehearse();
  ASSERT_EQ(clicks.size(), 7U);

  // Moved after the installation: the tree must run from anywhere. Naming the one component keeps
  // the build folder's list of what its user has installed, which the uninstall reads.
  const QString manifest = BuildPath("install_manifest.txt");
  const QByteArray installed = QFile::exists(manifest) ? ReadFile(manifest) : "none";
  ASSERT_TRUE(Execute("cmake", {"--install", BuildPath(""), "--component", "Unspecified",
                                "--prefix", QDir::temp().filePath("first")}));
  EXPECT_EQ(QFile::exists(manifest) ? ReadFile(manifest) : "none", installed);
  ASSERT_TRUE(QDir::temp().rename("first", "moved"));
  const QString bench = QDir::temp().filePath("bench.ini");
  WriteFile(bench, ReadFile(SourcePath("Bench/wide.ini")).replace("= real", "= virtual"));

  QProcess window_manager;
  window_manager.start("openbox", QStringList());
  ASSERT_TRUE(QTest::qWaitFor([] { return Xdotool("get_desktop"); }, kLimitMs));
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PELLUCOR_BENCH", bench);
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QDir::temp().filePath("moved/bin/Pellucor"), QStringList());

  std::optional<QString> window = "";
  for (std::size_t step = 0; step < clicks.size(); ++step) {
    window = Perform(clicks[step], *window);
    ASSERT_TRUE(window) << "click " << step;
  }
  ASSERT_TRUE(WaitForActiveWindow("Save ICC Profile"));
  ASSERT_TRUE(Xdotool("type studio") && Xdotool("key Return"));

  // The history's index is written last.
  ASSERT_TRUE(QTest::qWaitFor([] { return !FilesNamed("tl_record.ini").isEmpty(); }, kLimitMs));
  const QStringList profiles = FilesNamed("studio.icc");
  ASSERT_EQ(profiles.size(), 1);
  EXPECT_EQ(ReadFile(profiles[0]).mid(36, 4), "acsp");
  const QByteArray history = ReadFile(FilesNamed("tl_record.ini").at(0));
  EXPECT_TRUE(history.contains("studio.icc") && history.contains("sRGB")) << history.data();

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(kLimitMs));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  window_manager.terminate();
  window_manager.waitForFinished();
}

}  // namespace
