/*
 * Associates colour profiles with outputs and checks the result in three places: the back end's
 * own answer, the property on the root window and, with colord, the daemon's view through its
 * command-line tool. OnDesktop tests run without the daemon. WithColord starts a private bus and a
 * colord on it before it rebuilds the desktop, so its tests go through the daemon.
 */
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "tests/Platform/Desktop/OnDesktop.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::HasSubstr;
using testing::Not;

QString CurrentProfile(const std::string& key) {
  // The call has to overwrite this text. An output without a profile gives an empty path, which
  // differs from a path that was never written.
  QString path = "unset";
  EXPECT_TRUE(Platform::ColorManagementSeam().Get()->GetCurrentProfile(key, path));
  return path;
}

TEST_F(OnDesktop, PublishesTheAssociatedProfileAlsoWithoutColord) {
  const QString first = InstallProfile("sRGB.icc");
  const QString second = InstallProfile("AdobeRGB1998.icc");
  EXPECT_EQ(CurrentProfile("screen"), "");
  ASSERT_TRUE(Colors()->Associate("screen", first));
  ASSERT_TRUE(Colors()->Associate("screen", second));
  // The second profile is the current one, so taking the first away must not change what is
  // published.
  EXPECT_TRUE(Colors()->Disassociate("screen", first));
  EXPECT_EQ(RootProperty("_ICC_PROFILE"), ReadFile(second));

  // Destroys the back ends and builds them anew, so the association has to come from storage and
  // not from memory.
  desktop_.emplace();
  EXPECT_EQ(CurrentProfile("screen"), second) << "after a new start of the program";
  EXPECT_TRUE(Colors()->Disassociate("screen", second));
  EXPECT_EQ(CurrentProfile("screen"), "");
  EXPECT_EQ(RootProperty("_ICC_PROFILE"), "");
  EXPECT_FALSE(Colors()->Associate("HDMI-9", first));
}

TEST_F(OnTwoOutputs, KeepsSeparateProfiles) {
  const QString left = InstallProfile("sRGB.icc");
  const QString right = InstallProfile("AdobeRGB1998.icc");
  ASSERT_TRUE(Colors()->Associate("DUMMY0", left));
  ASSERT_TRUE(Colors()->Associate("DUMMY1", right));
  EXPECT_EQ(RootProperty("_ICC_PROFILE"), ReadFile(left));
  // The property of the second output carries the suffix _1; the first has none.
  EXPECT_EQ(RootProperty("_ICC_PROFILE_1"), ReadFile(right));

  // Uninstalling a profile that is in use also ends its association and clears its property, while
  // the other output keeps its own.
  ASSERT_TRUE(Colors()->Uninstall(right, true));
  EXPECT_EQ(RootProperty("_ICC_PROFILE_1"), "");
  EXPECT_EQ(CurrentProfile("DUMMY1"), "");
  EXPECT_EQ(CurrentProfile("DUMMY0"), left);
}

// A daemon that does not outlive the test, even one that crashes.
class Daemon : public QProcess {
 private:
  void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

// The real daemon on a private bus, with an empty folder mounted over its databases.
class WithColord : public OnDesktop {
 protected:
  void SetUp() override {
    OnDesktop::SetUp();
    // Were polkit on that bus, it would still ask a caller without an active local session for an
    // administrator's password.
    if (geteuid() != 0) {
      GTEST_SKIP() << "colord asks polkit about every caller but root, and no polkit runs on the "
                      "private bus that these tests give colord. Mounting an empty folder over "
                      "colord's databases needs root as well.";
    }
    // A trial run with the same namespaces: where they are not permitted, the test is skipped and
    // does not fail later on.
    if (QProcess::execute("unshare", {"--mount", "--pid", "--fork", "true"}) != 0) {
      GTEST_SKIP() << "unshare cannot make the mount and process namespaces that keep colord's "
                      "databases and helpers to the test.";
    }
    // The bus prints its address as its first output, so the line has to arrive before it can be
    // read.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(bus_.waitForReadyRead(60000));
    // Must be set before colord starts, because the daemon and the tools inherit the address from
    // this process.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.readLine().trimmed());
    // In a process namespace of its own, the helpers that colord starts die with it.
    colord_.start("unshare", {"--mount", "--pid", "--fork", "--kill-child", "sh", "-c",
                              "mount -t tmpfs none /var/lib/colord && exec /usr/libexec/colord"});
    ASSERT_TRUE(QTest::qWaitFor([] { return IsColordUp(); }, 120000));
    // The base class built the desktop before there was a daemon, so it is built again now that
    // colord is on the bus.
    desktop_.emplace();
  }

  void TearDown() override {
    // The desktop goes first, while its bus address is still valid; later tests then find no
    // system bus.
    desktop_.reset();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
  }

  static bool IsColordUp() {
    return RunTool("dbus-send", {"--system", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                 "org.freedesktop.DBus.ListNames"})
        .contains("ColorManager");
  }

  // Splits at each space, so no single argument may contain one.
  static std::string Colormgr(const QString& arguments) {
    return RunTool("colormgr", arguments.split(' ')).toStdString();
  }

  // Declared before the daemon that uses it and so destroyed after it.
  Daemon bus_;
  Daemon colord_;
};

// A profile that the daemon does not know from the system's own folder.
QString InstallOwnProfile(const QString& name, const QString& source, char mark) {
  constexpr int kIdOffset = 84;
  QByteArray content = ReadFile(source);
  content.replace(kIdOffset, 16, QByteArray(16, mark));
  const QString path = QFileInfo(source).dir().filePath(name);
  WriteFile(path, content);
  return path;
}

TEST_F(WithColord, MakesTheProfileTheDefaultOfTheDisplay) {
  const QString first = InstallOwnProfile("first.icc", InstallProfile("sRGB.icc"), 0x11);
  const QString second = InstallOwnProfile("second.icc", first, 0);
  const QString copy = InstallOwnProfile("copy.icc", first, 0x11);
  // The copy has the content and ID of the first profile under another path, so the path has to
  // decide. The first one comes twice to show that a known profile can become the default again.
  for (const QString& path : {first, second, first, copy}) {
    ASSERT_TRUE(Colors()->Associate("screen", path)) << path.toStdString();
    EXPECT_THAT(Colormgr("device-get-default-profile xrandr-screen"),
                HasSubstr(path.toStdString()));
    EXPECT_EQ(CurrentProfile("screen"), path);
    EXPECT_EQ(RootProperty("_ICC_PROFILE"), ReadFile(path));
  }

  desktop_.emplace();
  EXPECT_TRUE(Colors()->Disassociate("screen", copy));
  EXPECT_TRUE(Colors()->Uninstall(first, true));
  const std::string devices = Colormgr("get-devices");
  EXPECT_THAT(devices, Not(HasSubstr("copy.icc")));
  EXPECT_THAT(devices, Not(HasSubstr("first.icc")));
  // The copy is disassociated and the first uninstalled, which leaves the second as the current
  // one.
  EXPECT_EQ(CurrentProfile("screen"), second);
}

TEST_F(WithColord, UsesTheDeviceThatTheDesktopMade) {
  RunTool("dbus-send", {"--system", "--print-reply", "--dest=org.freedesktop.ColorManager",
                        "/org/freedesktop/ColorManager",
                        "org.freedesktop.ColorManager.CreateDevice", "string:xrandr-Maker-Model",
                        "string:normal", "dict:string:string:Kind,display,XRANDR_name,screen"});
  // The device made above names the output in XRANDR_name, and the profile has to go to it instead
  // of to a second device for the same output.
  const QString path = InstallOwnProfile("own.icc", InstallProfile("sRGB.icc"), 0x22);
  ASSERT_TRUE(Colors()->Associate("screen", path));
  EXPECT_THAT(Colormgr("device-get-default-profile xrandr-Maker-Model"), HasSubstr("own.icc"));
  EXPECT_THAT(Colormgr("get-devices"), Not(HasSubstr("xrandr-screen")));
}

TEST_F(WithColord, FailsAndPublishesNothingWhenTheDaemonRefuses) {
  const QString path = Colors()->Folder() + "/broken.icc";
  // Two hundred equal bytes form no valid profile.
  WriteFile(path, QByteArray(200, 'x'));
  EXPECT_FALSE(Colors()->Associate("screen", path));
  EXPECT_EQ(RootProperty("_ICC_PROFILE"), "");
}

}  // namespace
