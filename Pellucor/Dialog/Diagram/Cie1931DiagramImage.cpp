/*
 * Places points on the xy diagram. The constructor loads the picture and has the base class add it
 * to the scene, and the base's drawing methods then call ChromaticityToPixel for each point they
 * accept. The mapping follows the scene's current size.
 */
#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"

#include <QGraphicsScene>

namespace {

// In single precision, like the margins: the background picture is drawn to this very mapping.
constexpr float kSpanX = 0.8F;
constexpr float kSpanY = 0.9F;

}  // namespace

Cie1931DiagramImage::Cie1931DiagramImage(std::shared_ptr<QGraphicsScene> scene,
                                         const std::shared_ptr<CieDiagramImageSetting>& setting)
    : CieDiagramImage(std::move(scene), setting) {
  // InitScene dereferences the picture, so it has to be loaded first.
  p_background_image_ = std::make_shared<QImage>(":/Image/CIExy1931.png");
  InitScene();
}

void Cie1931DiagramImage::DrawLegend() {
  DrawLegendAt({.line_start = {200, 40}, .text = {242, 31}});
}

std::pair<int, int> Cie1931DiagramImage::ChromaticityToPixel(ChromaticityPoint point) const {
  const double width = p_scene_->width();
  const double height = p_scene_->height();
  // On a scene 510 wide the margins leave a plot of 454 pixels. There x = 0.3 lies 170 pixels
  // across, and with the left margin of 40.8 it lands on pixel 210.
  const auto plot_width = static_cast<int>(width - width * (margin_right_ + margin_left_));
  const auto plot_height = static_cast<int>(height - height * (margin_top_ + margin_bottom_));
  const auto across = static_cast<int>(plot_width * point.x / kSpanX);
  const auto up = static_cast<int>(plot_height * point.y / kSpanY);
  // Pixels count downwards while y grows upwards, so the height of the point is taken off the
  // scene's bottom edge.
  return {static_cast<int>(width * margin_left_ + across),
          static_cast<int>(static_cast<int>(height - up) - height * margin_bottom_)};
}
