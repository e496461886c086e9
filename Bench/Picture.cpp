/*
 * Works out the light that falls on a sensor. Look finds the pixel, its place on the screen and
 * the monitors that show it, and Light passes these to a monitor's TrueLight. On the GUI thread a
 * known window is read afresh and cached in view_; otherwise the cached view serves. SetSignal and
 * SetPosition replace the window until an outline is drawn again.
 */
#include "Bench/Picture.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "Bench/Screens.h"

namespace Bench {
namespace {

// What was last painted into a window that is on the screen. A colour whose painting is still
// pending is not in it, just as a real sensor would not see it.
const QImage* PaintedImage(const QWidget& window) {
  const bool is_on_screen = window.isVisible() && window.windowHandle() != nullptr &&
                            window.windowHandle()->isExposed() && window.backingStore() != nullptr;
  return is_on_screen ? dynamic_cast<const QImage*>(window.backingStore()->paintDevice()) : nullptr;
}

Signal PixelAt(QWidget& window, QPoint point) {
  const QImage* const p_image = PaintedImage(window);
  // The backing image counts device pixels: at a ratio of 2, point (100, 50) is pixel (200, 100).
  const QPoint in_image = point * window.devicePixelRatioF();
  const QColor colour = p_image != nullptr && p_image->valid(in_image)
                            ? p_image->pixelColor(in_image)
                            : window.grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
  return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

Picture::Picture(std::vector<std::shared_ptr<Monitor>> monitors) : monitors_(std::move(monitors)) {
  LeaveWindow();
}

void Picture::OnOutlineDrawn(QWidget* p_window, QPoint centre) {
  const std::lock_guard lock(mutex_);
  // Kept relative to the top-level window, whose backing store is read later; the outline may be
  // drawn in a child widget.
  p_window_ = p_window->window();
  centre_ = p_window->mapTo(p_window_, centre);
}

void Picture::SetSignal(Signal signal) {
  const std::lock_guard lock(mutex_);
  LeaveWindow();
  view_.signal = signal;
}

void Picture::SetPosition(Position position) {
  const std::lock_guard lock(mutex_);
  LeaveWindow();
  view_.position = position;
}

Xyz Picture::Light(std::optional<std::size_t> monitor_index) const {
  const View view = Look();
  for (std::size_t index = 0; index < monitors_.size(); ++index) {
    const Monitor& monitor = *monitors_[index];
    // A monitor asked for by index answers even if it does not show the picture, then with the
    // light of a black signal.
    if (monitor_index ? index == *monitor_index : view.is_shown[index] && monitor.IsPlugged()) {
      return monitor.TrueLight(view.is_shown[index] ? view.signal : Signal(), view.position);
    }
  }
  return {};
}

Picture::View Picture::Look() const {
  std::unique_lock lock(mutex_);
  const QCoreApplication* const p_application = QCoreApplication::instance();
  const bool is_gui_thread = p_application && p_application->thread() == QThread::currentThread();
  if (!is_gui_thread || !p_window_) return view_;
  QWidget& window = *p_window_;
  const QPoint centre = centre_;
  // Painting may announce the outline again.
  lock.unlock();

  const QPoint on_desktop = window.mapToGlobal(centre);
  const QScreen* const p_screen = QGuiApplication::screenAt(on_desktop);
  View view{PixelAt(window, centre), {}, {}};
  for (std::size_t index = 0; index < monitors_.size(); ++index) {
    view.is_shown.push_back(ScreenOfMonitor(index) == p_screen);
  }
  if (p_screen != nullptr) {
    const QRectF area = p_screen->geometry();
    // A fraction of the screen: x = 2880 on a screen that starts at 1920 and is 1920 wide gives
    // 0.5.
    view.position = {(on_desktop.x() - area.x()) / area.width(),
                     (on_desktop.y() - area.y()) / area.height()};
  }
  lock.lock();
  return view_ = view;
}

// Callers hold mutex_, except the constructor. is_shown needs an entry for each monitor, as Light
// indexes it.
void Picture::LeaveWindow() {
  p_window_.clear();
  view_.is_shown.assign(monitors_.size(), true);
}

}  // namespace Bench
