// A chromaticity diagram in its owner's scene: the background picture, up to three gamut triangles,
// two point markers and a legend. Drawing an item again moves it.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPen>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "Calibration/Color/ColorRecords.h"

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsPolygonItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QGraphicsView;

struct CieDiagramImageSetting {
  std::array<QColor, 3> gamut_line_colors{};
  std::array<QColor, 2> marker_colors{};
  // Of the triangles, as source texts of the context "CieDiagramImage"; an empty one has no entry.
  std::array<QString, 3> legend_texts{};
};

// (x, y) on the 1931 diagram, (u′, v′) on the 1976 diagram.
struct ChromaticityPoint {
  ChromaticityPoint(double first, double second) : x(first), y(second) {}
  // NOLINTBEGIN(google-explicit-constructor): both records are such a point.
  ChromaticityPoint(const TL::xyz& point) : x(point.x), y(point.y) {}
  ChromaticityPoint(const TL::UpVp& point) : x(point.up), y(point.vp) {}
  // NOLINTEND(google-explicit-constructor)

  double x;
  double y;
};

class CieDiagramImage : public QObject {
 public:
  CieDiagramImage(std::shared_ptr<QGraphicsScene> scene,
                  const std::shared_ptr<CieDiagramImageSetting>& setting);

  virtual void DrawLegend() = 0;
  [[nodiscard]] virtual std::pair<int, int> ChromaticityToPixel(ChromaticityPoint point) const = 0;

  // Takes over legend text 0 only.
  void SetSetting(const std::shared_ptr<CieDiagramImageSetting>& setting);

  // False without a scene. A point that is not defined hides the item until it is drawn again.
  bool DrawPointMarker(int index, ChromaticityPoint point);
  bool DrawGamutTriangle(int index, ChromaticityPoint red, ChromaticityPoint green,
                         ChromaticityPoint blue);

  // Gives the scene the view's size and shows it there, in the view's language.
  void ShowIn(QGraphicsView& view);

 protected:
  // Where legend entry 0 stands.
  struct LegendPlace {
    QPoint line_start;
    QPoint text;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;

  bool InitScene();
  void DrawLegendAt(const LegendPlace& place);

  std::shared_ptr<QGraphicsScene> p_scene_;
  std::shared_ptr<QImage> p_background_image_;
  // Fractions of the scene's size that lie outside the plotted area.
  float margin_left_ = 0.08F;
  float margin_right_ = 0.029F;
  float margin_top_ = 0.018F;
  float margin_bottom_ = 0.09F;

 private:
  [[nodiscard]] std::optional<QPoint> PixelOf(ChromaticityPoint point) const;

  // The scene owns the items.
  QGraphicsPixmapItem* p_background_item_ = nullptr;
  std::array<QGraphicsPolygonItem*, 3> p_triangle_items_{};
  std::array<QGraphicsEllipseItem*, 2> p_marker_items_{};
  std::array<QGraphicsTextItem*, 3> p_legend_text_items_{};
  std::array<QGraphicsLineItem*, 3> p_legend_line_items_{};
  int marker_radius_ = 4;
  std::array<QPen, 3> triangle_pens_;
  std::array<QPen, 2> marker_pens_;
  std::array<QString, 3> legend_texts_;
};
