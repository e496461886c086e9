/*
 * Brings up the X server, the application and the desktop back-end, in that order. The server's
 * address goes into DISPLAY before the application connects, and the X tools find the server the
 * same way. With two outputs, xrandr lays out the screens first, so the back-end starts with both
 * in place.
 */
#include "tests/Platform/Desktop/OnDesktop.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "tests/support/Paths.h"

QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that does not start, or runs for over two minutes, fails here too.
  EXPECT_TRUE(process.waitForFinished(120000) && process.exitCode() == 0)
      << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

QByteArray RootProperty(const QString& name) {
  const QByteArray text = RunTool("xprop", {"-root", "-notype", name});
  QByteArray bytes;
  // xprop prints a value as "NAME = 1, 255", which splits into " 1" and " 255" and gives two
  // bytes.
  if (!text.contains(" = ")) return bytes;
  for (const QByteArray& number : text.mid(text.indexOf('=') + 1).split(',')) {
    bytes += static_cast<char>(number.trimmed().toInt());
  }
  return bytes;
}

void OnDesktop::SetUp() {
  server_.emplace();
  ASSERT_FALSE(server_->Display().isEmpty()) << "Xvfb did not start.";
  qputenv("DISPLAY", server_->Display());
  StartDesktop();
}

void OnDesktop::StartDesktop() {
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Qt keeps a reference to the argument count, hence a member and not a local variable.
  application_.emplace(argument_count_, nullptr);
  desktop_.emplace();
}

QString OnDesktop::InstallProfile(const QString& name) {
  EXPECT_TRUE(Colors()->Install(
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, "color/icc/colord/" + name)));
  return qEnvironmentVariable("XDG_DATA_HOME") + "/icc/" + name;
}

void OnTwoOutputs::SetUp() {
  server_.emplace(QByteArrayList{
      "Xorg", "-config", SourcePath("tests/Platform/Desktop/xorg-dummy.conf").toUtf8(), "-logfile",
      QDir::temp().filePath("xorg.log").toUtf8(), "-novtswitch", "-sharevts"});
  if (server_->Display().isEmpty()) {
    GTEST_SKIP() << "Xorg with the dummy driver did not start; it may need root here.";
  }
  qputenv("DISPLAY", server_->Display());
  // The mode has to exist before an output can be given it, and be given before it can be set.
  for (const char* arguments :
       {"--newmode m 148.5 1920 2008 2052 2200 1080 1084 1089 1125", "--addmode DUMMY0 m",
        "--addmode DUMMY1 m",
        "--output DUMMY0 --primary --mode m --pos 0x0 --output DUMMY1 --mode m --pos 1920x0"}) {
    RunTool("xrandr", QString(arguments).split(' '));
  }
  // The driver reports an output as connected only when it is probed with a mode set.
  RunTool("xrandr", {"--query"});
  StartDesktop();
}
