// What the application keeps around the monitor layer: a cache of the capability strings, which
// take a monitor seconds to send, and the screen that belongs to a monitor.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QWidget;

class MonitorTool {
 public:
  struct Screen {
    QString name;
    QRect available_geometry;
    QSize size;
  };

  [[nodiscard]] static std::vector<Screen> ListScreens();

  // Overwrites `capabilities`; true when the cache had a string for the monitor.
  static bool GetCapabilityString(const std::string& monitor, std::string& capabilities);

  // False for an empty argument and for a cache that cannot be written.
  static bool SetCapabilityString(const std::string& monitor, const std::string& capabilities);

  // The available geometry and the size of the screen with that name. With a single screen the
  // outputs stay as they are and the result is true; without a match they are the first screen's
  // and the result is false.
  static bool GetSelectedMonitorGlobalAvailableGeometry(
      const std::string& device_name, QRect& rect, QSize& size,
      const std::vector<Screen>& screens = ListScreens());

  // Centres the window on the screen with that name, else (false) on the default screen.
  static bool CentreOnMonitor(QWidget& window, const std::string& device_name);
};
