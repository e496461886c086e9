// The program's entry: one copy per user, the run-time log, the desktop or the bench, and then the
// application object.
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Bench/Workbench.h"
#include "Calibration/Tool/Logger.h"
#include "Pellucor/Application/Pellucor.h"
#include "Pellucor/System/NativeEvent/WakeUpServer.h"
#include "Pellucor/Tool/RuntimeLog.h"
#include "Pellucor/Tool/SingleInstanceGuard.h"
#include "Pellucor/Tool/TemporaryFolder.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/main/QuitOnSignal.h"
#include "Platform/Desktop/Desktop.h"
#include "SoftwareFirmwareUpdate/OsVersionInfo.h"
#include "SoftwareFirmwareUpdate/VersionTool.h"

namespace {

constexpr int kExitAlreadyRunning = 1;
constexpr int kExitBadBenchFile = 2;
constexpr int kExitCannotStart = 3;

// Needs the QApplication object, since applicationFilePath depends on it. An empty log path
// switches the Logger off.
void StartLog() {
  const QString path = RuntimeLogPath();
  Logger* p_logger = Logger::Instance();
  p_logger->enabled_ = !path.isEmpty();
  p_logger->to_file_ = true;
  p_logger->file_name_ = QFile::encodeName(path).toStdString();

  // Read before the log is truncated or installed, as either may change the file's time; the line
  // logged below is meant to tell when the previous run last wrote.
  const QDateTime last_modified = QFileInfo(path).lastModified();
  const QDateTime now = QDateTime::currentDateTime();
  TruncateStaleRuntimeLog(path, now);
  InstallRuntimeLog(path);

  const QString program = QCoreApplication::applicationFilePath();
  std::string version;
  VersionTool::GetVersion(program.toStdWString(), version);
  const QString time_format = "yyyy-MM-dd hh:mm:ss";
  qDebug() << "\033[47;30m------------------ Start Pellucor+ ------------------\033[m";
  qDebug() << "Log last_modified time =" << last_modified.toString(time_format);
  qDebug() << "Log current_time =" << now.toString(time_format);
  qDebug() << "OS Version:" << QString::fromStdString(OsVersionInfo().GetName());
  qDebug() << "App Version:" << QString::fromStdString(version);
  qDebug() << "App path:" << program;
}

void LogTemporaryFolder(const QString& unusable) {
  if (unusable.isEmpty()) return;
  // If tempPath still names the unusable folder, or nothing at all, no replacement was made.
  if (const QString folder = QDir::tempPath(); folder.isEmpty() || folder == unusable) {
    qWarning() << "The temporary folder" << unusable
               << "cannot be used, and the cache folder cannot stand in for it";
  } else {
    qWarning() << "The temporary folder" << unusable << "cannot be used;" << QDir::tempPath()
               << "stands in for it";
  }
}

// The guard could tell neither way; a second copy could do harm, and the user must learn why
// there is none.
int RefuseToStart(const SingleInstanceGuard& guard) {
  qCritical() << "Pellucor cannot start:" << guard.Failure();
  // Must precede the translate call, which looks the text up at once in the translators installed
  // by then.
  SetupLanguageSupport();
  ShowMessage(nullptr,
              QCoreApplication::translate("main",
                                          "Pellucor cannot start, because it cannot make sure "
                                          "that no other copy of it runs: %1.")
                  .arg(guard.Failure()),
              "Pellucor");
  return kExitCannotStart;
}

// A worker that is still waiting for the monitor would wake among destroyed objects, Qt's own and
// the static ones included. The monitors have been released, so the process ends without that.
[[noreturn]] void ExitUnderWorker(int exit_code, SingleInstanceGuard& guard) {
  // _Exit runs no destructors and need not flush streams, so the guard is released and the output
  // flushed by hand first.
  guard.Release();
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

// Expects the guard to be held and the desktop or the bench to exist already; both outlive the
// Pellucor object, which is local to this function.
int Run(SingleInstanceGuard& guard) {
  Pellucor pellucor;
  pellucor.CheckVersionAtStart();
  pellucor.Init();
  pellucor.ShowFirstDialog();
  pellucor.SetOSDStatusOfAllMonitors(false);
  // The lambda borrows the local object. It is called from the event loop, so pellucor has to
  // outlive exec, as it does by being declared above it.
  QuitOnTerminationSignal([&pellucor] { pellucor.Quit(); });
  qDebug() << "The start-up is complete.";
  const int exit_code = QApplication::exec();
  // Asked while pellucor still exists. ExitUnderWorker does not return, so its destructor is
  // skipped in that case.
  if (pellucor.IsRunUnderWay()) ExitUnderWorker(exit_code, guard);
  return exit_code;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::optional<Bench::BenchFile> bench_file;
  // Read before anything else is set up, so a bad bench file ends the program with a line on
  // stderr, without a window or a log entry.
  if (const QString path = qEnvironmentVariable("PELLUCOR_BENCH"); !path.isEmpty()) {
    QString error;
    bench_file = Bench::BenchFile::Read(path, error);
    if (!bench_file) {
      std::fprintf(stderr, "Pellucor: %s\n", qUtf8Printable(error));
      return kExitBadBenchFile;
    }
  }

  // Done before the log runs, so the result is kept and reported by LogTemporaryFolder once
  // StartLog has returned.
  const QString unusable_temporary_folder = ReplaceUnusableTemporaryFolder();
  QApplication::setApplicationName("Pellucor");
  // Declared before the guard, the desktop and the bench, and therefore destroyed after them.
  const QApplication application(argc, argv);
  SingleInstanceGuard guard("Pellucor");
  const bool is_first = guard.TryToRun();
  // TryToRun has three outcomes: true lets this copy run, false without a failure text means that
  // another copy runs, and false with one means that it could not be decided.
  if (!is_first && guard.Failure().isEmpty()) {
    // Returning before StartLog keeps this copy from truncating the log that the running one may
    // be writing.
    ActivateRunningInstance();
    return kExitAlreadyRunning;
  }
  StartLog();
  LogTemporaryFolder(unusable_temporary_folder);
  // Refused only now, so that the reason reaches the log as well as the user.
  if (!is_first) return RefuseToStart(guard);

  if (bench_file) {
    // Takes the place of the desktop, which is then not created. The named object lives until Run
    // has returned.
    const Bench::Workbench bench(*bench_file);
    return Run(guard);
  }
  const Platform::Desktop desktop;
  return Run(guard);
}
