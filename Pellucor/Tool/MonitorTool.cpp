#include "Pellucor/Tool/MonitorTool.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include "Platform/UserFolders.h"

namespace {

constexpr char kCapabilitiesTableFileName[] = "CapabilitiesTable.ini";

QString CachePath() {
  return QDir(Platform::UserFolders::Data()).filePath(kCapabilitiesTableFileName);
}

QString CacheKey(const std::string& monitor) {
  return QString::fromStdString(monitor) + "/capabilities";
}

}  // namespace

bool MonitorTool::GetCapabilityString(const std::string& monitor, std::string& capabilities) {
  const QSettings cache(CachePath(), QSettings::IniFormat);
  capabilities = cache.value(CacheKey(monitor)).toString().toStdString();
  return !capabilities.empty();
}

bool MonitorTool::SetCapabilityString(const std::string& monitor, const std::string& capabilities) {
  if (capabilities.empty() || monitor.empty()) return false;
  QSettings cache(CachePath(), QSettings::IniFormat);
  cache.setValue(CacheKey(monitor), QString::fromStdString(capabilities));
  cache.sync();
  if (cache.status() != QSettings::AccessError) return true;
  qWarning() << "Failed to write" << cache.fileName();
  return false;
}

bool MonitorTool::GetSelectedMonitorGlobalAvailableGeometry(const std::string& device_name,
                                                            QRect& rect, QSize& size) {
  const QString name = QString::fromStdString(device_name);
  qDebug() << "Current monitor device name: " << name;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() == 1) {
    qDebug() << "Only one monitor is listed, return true";
    return true;
  }

  qDebug() << screens.size() << "monitors are listed";
  int found = -1;
  for (int i = 0; i < screens.size(); ++i) {
    qDebug().nospace() << "QScreen->name(): " << i << ": " << screens[i]->name();
    if (found < 0 && screens[i]->name() == name) found = i;
  }
  if (const QScreen* p_screen = screens.value(qMax(found, 0))) {
    rect = p_screen->availableGeometry();
    size = p_screen->size();
  }
  if (found < 0) {
    qWarning() << "Return false";
    return false;
  }
  qDebug() << "Return true. found =" << found;
  return true;
}

void MonitorTool::CentreOnMonitor(QWidget& window, const std::string& device_name) {
  const QScreen* p_default_screen = QGuiApplication::primaryScreen();
  if (p_default_screen == nullptr) return;
  QRect area = p_default_screen->availableGeometry();
  QSize screen_size;
  if (!GetSelectedMonitorGlobalAvailableGeometry(device_name, area, screen_size)) {
    qWarning() << "Failed to get selected monitor global available geometry.";
    area = p_default_screen->availableGeometry();
  }
  window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area));
}
