/*
 * Stores capability strings in an ini file in the user's data folder, one entry per monitor, and
 * matches a monitor's device name to a Qt screen. The screen lookup works on a plain list, by
 * default the live one, so it can also run on a list made by the caller. Centring a window builds
 * on that lookup and falls back to the primary screen.
 */
#include "Pellucor/Tool/MonitorTool.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "Platform/IniFile.h"
#include "Platform/UserFolders.h"

namespace {

constexpr char kCapabilitiesTableFileName[] = "CapabilitiesTable.ini";

QString CachePath() {
  return QDir(Platform::UserFolders::Data()).filePath(kCapabilitiesTableFileName);
}

// QSettings takes both slashes for separators; a serial number may hold them.
QString CacheKey(const std::string& monitor) {
  // The slash before "capabilities" is added after the escaping, so it remains the only separator:
  // "AB/12" becomes "AB%2F12/capabilities".
  return QString::fromStdString(monitor).replace('/', "%2F").replace('\\', "%5C") + "/capabilities";
}

}  // namespace

bool MonitorTool::GetCapabilityString(const std::string& monitor, std::string& capabilities) {
  const auto cache = Platform::ReadIniFile(CachePath());
  // A cache that cannot be read counts as a miss, and the caller's old string is cleared either
  // way.
  capabilities = cache ? cache->value(CacheKey(monitor)).toStdString() : std::string();
  return !capabilities.empty();
}

bool MonitorTool::SetCapabilityString(const std::string& monitor, const std::string& capabilities) {
  // An empty string is not stored because GetCapabilityString could not tell it from a miss.
  if (capabilities.empty() || monitor.empty()) return false;
  const Platform::IniValues entry{{CacheKey(monitor), QString::fromStdString(capabilities)}};
  if (Platform::UpdateIniFile(CachePath(), entry)) return true;
  qWarning() << "Failed to write" << CachePath();
  return false;
}

std::vector<MonitorTool::Screen> MonitorTool::ListScreens() {
  std::vector<Screen> screens;
  for (const QScreen* p_screen : QGuiApplication::screens()) {
    screens.push_back({p_screen->name(), p_screen->availableGeometry(), p_screen->size()});
  }
  return screens;
}

bool MonitorTool::GetSelectedMonitorGlobalAvailableGeometry(const std::string& device_name,
                                                            QRect& rect, QSize& size,
                                                            const std::vector<Screen>& screens) {
  const QString name = QString::fromStdString(device_name);
  qDebug() << "Current monitor device name: " << name;
  // The name is not compared here, so a lone screen is accepted under any name. The caller must
  // have filled the outputs beforehand.
  if (screens.size() == 1) {
    qDebug() << "Only one monitor is listed, return true";
    return true;
  }

  qDebug() << screens.size() << "monitors are listed";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    qDebug().nospace() << "QScreen->name(): " << i << ": " << screens[i].name;
  }
  const auto match = std::ranges::find(screens, name, &Screen::name);
  // An empty list has no first screen to fall back on: the outputs stay untouched and the result
  // below is false.
  if (!screens.empty()) {
    const Screen& screen = match == screens.end() ? screens.front() : *match;
    rect = screen.available_geometry;
    size = screen.size;
  }
  if (match == screens.end()) {
    qWarning() << "Return false";
    return false;
  }
  qDebug() << "Return true. found =" << match - screens.begin();
  return true;
}

bool MonitorTool::CentreOnMonitor(QWidget& window, const std::string& device_name) {
  const QScreen* p_default_screen = QGuiApplication::primaryScreen();
  if (p_default_screen == nullptr) return false;
  // Filled before the lookup, which succeeds without writing to it when there is a single screen.
  QRect area = p_default_screen->availableGeometry();
  QSize screen_size;
  const bool is_found = GetSelectedMonitorGlobalAvailableGeometry(device_name, area, screen_size);
  if (!is_found) {
    qWarning() << "Failed to get selected monitor global available geometry.";
    // The failed lookup may have put the first listed screen's area here, so the default screen's
    // is restored.
    area = p_default_screen->availableGeometry();
  }
  // The window keeps its size: 800 x 600 in an area of 1920 x 1040 at the origin lands at 560,
  // 220.
  window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area));
  return is_found;
}
