/*
 * Draws the parts of a chromaticity diagram that do not depend on its kind. A subclass sets the
 * background picture, calls InitScene and supplies the mapping; markers and triangles then pass
 * each point through PixelOf to that mapping. Their items are made on first use and moved
 * afterwards, while the legend's items are replaced at each drawing. ShowIn sets the scene's size
 * and does not move what is already drawn, so a mapping that reads the size needs ShowIn before
 * the points are drawn.
 */
#include "Pellucor/Dialog/Diagram/CieDiagramImage.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <algorithm>
#include <cmath>

namespace {

// Far off any diagram, and still safe to turn into pixels.
constexpr double kLargestCoordinate = 1000.0;

// Higher layers cover lower ones. The background and the markers keep Qt's default of 0, so they
// lie beneath the triangles.
constexpr int kLowerTriangleLayer = 2;
constexpr int kTopTriangleLayer = 3;
constexpr int kLegendLayer = 4;

constexpr int kLegendLineLength = 40;
constexpr int kLegendLinePitch = 15;
constexpr int kLegendTextPitch = 16;

QPen SolidPen(const QColor& color, int width) {
  return {QBrush(color), static_cast<qreal>(width), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin};
}

// The legend keeps source texts and translates them only here, so drawing it again is enough to
// follow a new language.
QString Translated(const QString& text) {
  return QCoreApplication::translate("CieDiagramImage", qUtf8Printable(text));
}

}  // namespace

// The setting must not be null. The picture does not exist yet at this point, which is why the
// subclass calls InitScene and not this constructor.
CieDiagramImage::CieDiagramImage(std::shared_ptr<QGraphicsScene> scene,
                                 const std::shared_ptr<CieDiagramImageSetting>& setting)
    : p_scene_(std::move(scene)), legend_texts_(setting->legend_texts) {
  std::ranges::transform(setting->gamut_line_colors, triangle_pens_.begin(),
                         [](const QColor& color) { return SolidPen(color, 3); });
  std::ranges::transform(setting->marker_colors, marker_pens_.begin(),
                         [](const QColor& color) { return SolidPen(color, 1); });
}

bool CieDiagramImage::InitScene() {
  if (!p_scene_) return false;
  p_background_item_ = p_scene_->addPixmap(QPixmap::fromImage(*p_background_image_));
  p_background_item_->setTransformationMode(Qt::SmoothTransformation);
  // A null pointer tells the drawing methods that the item has yet to be made.
  p_triangle_items_ = {};
  p_marker_items_ = {};
  return true;
}

void CieDiagramImage::SetSetting(const std::shared_ptr<CieDiagramImageSetting>& setting) {
  // A legend that is already drawn keeps its old text until DrawLegend runs again.
  legend_texts_[0] = setting->legend_texts[0];
}

void CieDiagramImage::ShowIn(QGraphicsView& view) {
  // The view receives the language change, and the filter passes it on to the legend.
  view.installEventFilter(this);
  if (!p_scene_) return;
  p_scene_->setSceneRect(0, 0, view.width(), view.height());
  view.setRenderHint(QPainter::Antialiasing);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scene fits at a scale of 1. Asking the view to fit it would go by the viewport, which has
  // no real size before the first show.
  view.resetTransform();
  // The view does not take ownership of the scene; p_scene_ keeps it alive.
  view.setScene(p_scene_.get());
}

std::optional<QPoint> CieDiagramImage::PixelOf(ChromaticityPoint point) const {
  // Comparisons with NaN are false, so NaN is refused together with infinity and anything from
  // 1000 upwards in size. Converting such values to int would be undefined.
  const bool is_defined =
      std::abs(point.x) < kLargestCoordinate && std::abs(point.y) < kLargestCoordinate;
  if (!is_defined) return std::nullopt;
  const auto [x, y] = ChromaticityToPixel(point);
  return QPoint(x, y);
}

bool CieDiagramImage::DrawPointMarker(int index, ChromaticityPoint point) {
  if (!p_scene_) return false;
  // Only a missing scene counts as failure: index 2 draws no marker and still returns true.
  if (index < 0 || index >= std::ssize(p_marker_items_)) return true;

  // A reference to the array's slot, so that an item made here is found again at the next call.
  QGraphicsEllipseItem*& p_marker = p_marker_items_[index];
  if (!p_marker) p_marker = p_scene_->addEllipse({}, marker_pens_[index]);
  const std::optional<QPoint> centre = PixelOf(point);
  p_marker->setVisible(centre.has_value());
  if (centre) {
    // The rectangle starts one radius before the centre: a centre of (100, 50) gives an 8 by 8 box
    // from (96, 46).
    p_marker->setRect(centre->x() - marker_radius_, centre->y() - marker_radius_,
                      2 * marker_radius_, 2 * marker_radius_);
  }
  return true;
}

bool CieDiagramImage::DrawGamutTriangle(int index, ChromaticityPoint red, ChromaticityPoint green,
                                        ChromaticityPoint blue) {
  if (!p_scene_) return false;
  if (index < 0 || index >= std::ssize(p_triangle_items_)) return true;

  QPolygonF corners;
  for (const ChromaticityPoint& corner : {red, green, blue}) {
    // An undefined corner is left out. The polygon then has fewer than three corners and is hidden
    // below, so no partial triangle appears.
    if (const std::optional<QPoint> pixel = PixelOf(corner)) corners << *pixel;
  }
  QGraphicsPolygonItem*& p_triangle = p_triangle_items_[index];
  if (!p_triangle) p_triangle = p_scene_->addPolygon({}, triangle_pens_[index]);
  p_triangle->setPolygon(corners);
  p_triangle->setVisible(corners.size() == 3);
  // Triangle 0 stays above the other two, in whatever order they are drawn.
  p_triangle->setZValue(index == 0 ? kTopTriangleLayer : kLowerTriangleLayer);
  return true;
}

bool CieDiagramImage::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Without a text item for entry 0 nothing is redrawn, so a language change does not bring up a
  // legend that was never drawn. Returning false lets the view handle the event as well.
  if (event->type() == QEvent::LanguageChange && p_legend_text_items_[0]) DrawLegend();
  return false;
}

void CieDiagramImage::DrawLegendAt(const LegendPlace& place) {
  if (!p_scene_) return;
  for (int entry = static_cast<int>(legend_texts_.size()) - 1; entry >= 0; --entry) {
    // An empty entry keeps its place: the entries below it do not move up.
    if (legend_texts_[entry].isEmpty()) continue;
    QGraphicsTextItem*& p_text = p_legend_text_items_[entry];
    QGraphicsLineItem*& p_line = p_legend_line_items_[entry];
    // Deleting an item also takes it out of the scene, and on the first drawing the pointers are
    // null, which delete accepts.
    delete p_text;
    delete p_line;

    p_text = p_scene_->addText(Translated(legend_texts_[entry]), QFont("Times", 8));
    p_text->setDefaultTextColor(Qt::black);
    // Texts and lines have their own pitch. With the 1931 diagram's places, entry 2 has its text
    // at 31 + 2 * 16 = 63 and its line at 40 + 2 * 15 = 70.
    p_text->setPos(place.text + QPoint(0, entry * kLegendTextPitch));
    p_text->setZValue(kLegendLayer);
    const QPoint start = place.line_start + QPoint(0, entry * kLegendLinePitch);
    p_line = p_scene_->addLine(QLineF(start, start + QPoint(kLegendLineLength, 0)),
                               triangle_pens_[entry]);
    p_line->setZValue(kLegendLayer);
  }
}
