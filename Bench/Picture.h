// What the simulated monitors show at the place where the sensors lie: a pixel of the patch window,
// or a signal that was set directly.
#pragma once

#include <QPointer>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Bench/Light.h"
#include "Bench/Monitor.h"
#include "Platform/SensorPlacement.h"

namespace Bench {

class Picture final : public Platform::SensorPlacement {
 public:
  explicit Picture(std::vector<std::shared_ptr<Monitor>> monitors);

  void OnOutlineDrawn(QWidget* p_window, QPoint centre) override;
  void SetSignal(Signal signal);
  void SetPosition(Position position);

  // Of that monitor, or else of the first that shows the picture. Only the GUI thread can look at
  // the window; other threads get the pixel that it saw last.
  [[nodiscard]] Xyz Light(std::optional<std::size_t> monitor_index) const;

 private:
  struct View {
    Signal signal;
    Position position;
    std::vector<bool> is_shown;  // By each monitor; the others are black.
  };

  [[nodiscard]] View Look() const;
  void LeaveWindow();

  const std::vector<std::shared_ptr<Monitor>> monitors_;

  mutable std::mutex mutex_;
  QPointer<QWidget> p_window_;
  QPoint centre_;
  mutable View view_;
};

}  // namespace Bench
