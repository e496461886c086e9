/*
 * Runs ProfileInstallerWin against a bench monitor and checks the profile files, the association
 * and the gamma ramp that result. The fixture chooses the display and writes a source profile
 * outside the colour folder; installing copies it to installed_, and associating needs that copy
 * to be there. The tests then look at the files and the monitor themselves and not only at the
 * returned values.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "Calibration/monitor/ProfileInstallerWin.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

class ProfileInstaller : public testing::Test {
 protected:
  void SetUp() override {
    installer_.SetMonitorDevice(L"any", QString::fromStdString(monitor_.Key()).toStdWString());
    std::wstring folder;
    ASSERT_TRUE(installer_.GetColorDirectory(folder));
    installed_ = QString::fromStdWString(folder) + "/色 1.icc";
    WriteFile(outside_, "profile");
  }

  // The path starts as "unset", so an empty result shows that the call has cleared it and not
  // merely left it alone.
  QString Current() {
    std::wstring path = L"unset";
    EXPECT_TRUE(installer_.GetCurrentProfile(0, path));
    return QString::fromStdWString(path);
  }

  // Members are initialised in this order: monitor_ refers into bench_, and path_ is made from
  // outside_.
  OnBench bench_;
  Bench::Monitor& monitor_ = bench_.GetMonitor();
  ProfileInstallerWin installer_;
  const QString outside_ = QDir::home().filePath("documents/色 1.icc");
  const std::wstring path_ = outside_.toStdWString();
  QString installed_;
};

TEST_F(ProfileInstaller, InstallsAssociatesAndRemovesOnlyItsOwnCopy) {
  EXPECT_FALSE(installer_.AssociateProfile(path_)) << "not installed yet";
  ASSERT_TRUE(installer_.InstallProfile(path_) && installer_.AssociateProfile(path_));
  // Here source and target are the same file, which must survive being installed onto itself.
  EXPECT_TRUE(installer_.InstallProfile(installed_.toStdWString()));
  EXPECT_EQ(ReadFile(installed_), "profile");
  EXPECT_EQ(Current(), installed_);

  // With false the association goes and the copy stays; with true the copy goes too.
  EXPECT_TRUE(installer_.UninstallProfile(path_, false));
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(QFile::exists(installed_));
  EXPECT_TRUE(installer_.UninstallProfile(path_, true));
  EXPECT_FALSE(QFile::exists(installed_));
  // Removing what is no longer there counts as success, as do an empty path and "..", and the
  // source outside the folder is left alone.
  for (const std::wstring& path : {path_, std::wstring(), std::wstring(L"..")}) {
    EXPECT_TRUE(installer_.UninstallProfile(path, true));
  }
  EXPECT_EQ(ReadFile(outside_), "profile");
}

TEST_F(ProfileInstaller, NeverWritesThroughALinkInTheFolder) {
  const QString victim = QDir::home().filePath("victim");
  WriteFile(victim, "precious");
  // Writing straight to installed_ would follow the link and overwrite the victim, so the link
  // itself has to be replaced.
  ASSERT_TRUE(QFile::link(victim, installed_));
  EXPECT_TRUE(installer_.InstallProfile(path_));
  EXPECT_EQ(ReadFile(installed_), "profile");
  EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(ProfileInstaller, KeepsTheInstalledProfileWhenCopyingFails) {
  WriteFile(installed_, "older");
  bool is_installed = true;
  {
    // The block ends the disk shortage before the next steps, so the second failure comes from the
    // missing source alone.
    const FullDisk disk(3);
    is_installed = installer_.InstallProfile(path_);
  }
  EXPECT_FALSE(is_installed);
  QFile::remove(outside_);
  EXPECT_FALSE(installer_.InstallProfile(path_));
  EXPECT_EQ(ReadFile(installed_), "older");
}

TEST_F(ProfileInstaller, LoadsAndResetsTheRampOfItsDisplay) {
  const double grey = monitor_.TrueLight({100, 100, 100}).Y;
  ProfileInstallerInterface::GammaRamp ramp;
  // With 100 * 256 in every entry, any signal comes out as grey 100 does under the initial ramp.
  // After the reset the last entry is 255 * 256 = 65280.
  for (auto& channel : ramp) channel.fill(100 * 256);
  ASSERT_TRUE(installer_.SetGammaRamp(ramp));
  EXPECT_EQ(monitor_.TrueLight({255, 0, 7}).Y, grey);
  ASSERT_TRUE(installer_.ResetGammaRamp());
  EXPECT_EQ(monitor_.State().ramp[2][255], 65280);

  monitor_.Fail(Bench::Command::GammaRamp);
  EXPECT_FALSE(installer_.ResetGammaRamp());
  // The repair comes first, so that the refusal below can only come from the missing display.
  monitor_.Repair();
  EXPECT_FALSE(ProfileInstallerWin().ResetGammaRamp()) << "no display chosen";
}

}  // namespace
