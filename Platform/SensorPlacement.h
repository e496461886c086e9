// Tells the world where the user is asked to put the sensor. A real user sees the outline on the
// screen, so the desktop has nothing behind this seam; a simulated sensor goes where it is told.
#pragma once

#include <QPoint>

#include "Platform/Core/Seam.h"

class QWidget;

namespace Platform {

class SensorPlacement {
 public:
  virtual ~SensorPlacement() = default;

  virtual void OnOutlineDrawn(QWidget* p_window, QPoint centre) = 0;
};

inline Seam<SensorPlacement>& SensorPlacementSeam() {
  static Seam<SensorPlacement> seam;
  return seam;
}

// The patch window calls this, on the GUI thread, whenever it places the sensor's outline. The
// centre is in the window's coordinates. The window may be hidden or destroyed afterwards.
inline void AnnounceSensorOutline(QWidget* p_window, QPoint centre) {
  if (const auto p_placement = SensorPlacementSeam().Get()) {
    p_placement->OnOutlineDrawn(p_window, centre);
  }
}

}  // namespace Platform
