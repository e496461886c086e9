/*
 * Tests the cache that keeps a capability string for each monitor in an INI file, and the search
 * for a screen by name. The cache tests go through the real file in the home folder, so they also
 * check what is left on disk after a refusal or a failed write. The screen search gets its list of
 * screens as an argument and needs no such hardware.
 */
#include "Pellucor/Tool/MonitorTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/ValuesOtherThanText.h"

namespace {

QString CachePath() { return QDir::homePath() + "/.local/share/Pellucor/CapabilitiesTable.ini"; }

std::string Cached(const std::string& monitor) {
  // The old content shows whether a failed search clears the string, as the check below demands.
  std::string capabilities = "stale";
  const bool is_found = MonitorTool::GetCapabilityString(monitor, capabilities);
  EXPECT_EQ(is_found, !capabilities.empty());
  return capabilities;
}

TEST(CapabilityCache, KeepsOneStringForEachMonitorWhateverItsSerialNumberHolds) {
  EXPECT_FALSE(MonitorTool::SetCapabilityString("A", ""));
  EXPECT_FALSE(MonitorTool::SetCapabilityString("", "(vcp(10))"));
  EXPECT_EQ(Cached("A"), "");
  // Neither refused call may leave a file behind.
  EXPECT_FALSE(QFile::exists(CachePath()));

  // The first three would fall together if slashes were dropped or replaced. The fourth is made of
  // INI syntax, and General is a section name that QSettings treats specially.
  const std::string monitors[] = {"A", "A/", "A\\", "[x] = 1", "General"};
  ASSERT_TRUE(MonitorTool::SetCapabilityString("A", "replaced below"));
  for (const std::string& monitor : monitors) {
    ASSERT_TRUE(MonitorTool::SetCapabilityString(monitor, "(vcp(10 CA), \"x\";" + monitor));
  }
  for (const std::string& monitor : monitors) {
    EXPECT_EQ(Cached(monitor), "(vcp(10 CA), \"x\";" + monitor);
  }
  EXPECT_TRUE(ReadFile(CachePath()).contains("[A]\ncapabilities="));
}

TEST(CapabilityCache, LosesNothingOnAFullDisk) {
  ASSERT_TRUE(MonitorTool::SetCapabilityString("B", "(vcp(10 CA))"));
  // The comma keeps the temporary FullDisk alive until the end of the whole expression, so the
  // disk is full during the call and free again for the checks after it.
  EXPECT_FALSE((FullDisk(20), MonitorTool::SetCapabilityString("A", "(vcp(10))")));
  EXPECT_EQ(Cached("B"), "(vcp(10 CA))");
  EXPECT_EQ(Cached("A"), "");
}

TEST(CapabilityCache, NeitherDecodesNorOverwritesAValueThatIsNotText) {
  for (const QByteArray& value : kValuesOtherThanText) {
    const QByteArray cache = "[A]\ncapabilities=(vcp(10))\n[B]\ncapabilities=" + value + "\n";
    WriteFile(CachePath(), cache);
    // A has proper text, yet it is not returned either: one such value puts the entire file out of
    // use, and the file stays byte for byte as it was.
    EXPECT_EQ(Cached("A"), "") << value.toStdString();
    EXPECT_EQ(Cached("B"), "") << value.toStdString();
    EXPECT_FALSE(MonitorTool::SetCapabilityString("C", "(vcp(10))"));
    EXPECT_EQ(ReadFile(CachePath()), cache);
  }
}

TEST(MonitorTool, FindsAScreenByItsExactNameAmongThree) {
  const std::vector<MonitorTool::Screen> screens = {{"DP-1", {0, 30, 800, 570}, {800, 600}},
                                                    {"DP-2", {800, 0, 640, 480}, {640, 480}},
                                                    {"HDMI-1", {1440, 0, 1024, 700}, {1024, 768}}};
  // The comparison heeds case. Where no name matches, the call returns false but still fills in
  // the first screen, hence the index 0.
  for (const auto& [name, is_found, index] :
       {std::tuple{"HDMI-1", true, 2}, {"DP-2", true, 1}, {"hdmi-1", false, 0}}) {
    QRect rect;
    QSize size;
    EXPECT_EQ(MonitorTool::GetSelectedMonitorGlobalAvailableGeometry(name, rect, size, screens),
              is_found);
    EXPECT_EQ(rect, screens[index].available_geometry) << name;
    EXPECT_EQ(size, screens[index].size) << name;
  }
}

TEST(MonitorTool, CentresOnTheOnlyScreenWhateverItsName) {
  QWidget window;
  window.resize(400, 200);
  MonitorTool::CentreOnMonitor(window, "no such output");
  // (1920 − 400) / 2 = 760 and (1080 − 200) / 2 = 440, for a screen of 1920 × 1080.
  EXPECT_EQ(window.geometry(), QRect(760, 440, 400, 200));
}

}  // namespace
