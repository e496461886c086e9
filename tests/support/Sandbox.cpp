#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "tests/support/Paths.h"

// The leak check's record of a thread's dynamic TLS can hold a range that does not exist, and its
// scan then fails the whole process now and then. Without the record, that memory is still found
// through the thread's own table of it.
constexpr char kSanitizerOptions[] = "intercept_tls_get_addr=0";

extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return kSanitizerOptions;
}

namespace {

void MakeFolder(const char* variable, const QString& path) {
  QDir().mkpath(path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv(variable, QFile::encodeName(path));
}

class FreshHome : public testing::EmptyTestEventListener {
 public:
  explicit FreshHome(QString home) : home_(std::move(home)) { Make(); }

  void OnTestEnd(const testing::TestInfo&) override {
    QDir(home_).removeRecursively();
    Make();
  }

 private:
  void Make() const {
    MakeFolder("HOME", home_);
    MakeFolder("XDG_CONFIG_HOME", home_ + "/.config");
    MakeFolder("XDG_DATA_HOME", home_ + "/.local/share");
  }

  QString home_;
};

}  // namespace

Sandbox::Sandbox() : root_(QDir::tempPath() + "/pellucor-test-XXXXXX") {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshHome(root_.filePath("home")));
  MakeFolder("XDG_CACHE_HOME", root_.filePath("cache"));
  MakeFolder("XDG_RUNTIME_DIR", root_.filePath("run"));
  MakeFolder("TMPDIR", root_.filePath("tmp"));
  QDir::setCurrent(root_.path());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
  qputenv("LC_ALL", "C.UTF-8");
  // A sanitized program would refuse a library loaded before its runtime.
  qputenv("LD_PRELOAD", QFile::encodeName(BuildPath("lib/libKeepLoaded.so")));
  qputenv("ASAN_OPTIONS",
          qgetenv("ASAN_OPTIONS") + ":verify_asan_link_order=0:" + kSanitizerOptions);
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "LANGUAGE",
                               "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "PELLUCOR_BENCH"}) {
    qunsetenv(variable);
  }
  QCoreApplication::setApplicationName("Pellucor");
  if (!qEnvironmentVariableIsSet("PELLUCOR_TEST_LOG")) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
      }
    });
  }
}
