/*
 * Places points on the u′v′ diagram with a fixed scale and border, whatever the size of the scene.
 */
#include "Pellucor/Dialog/Diagram/Cie1976DiagramImage.h"

namespace {

constexpr double kSpan = 0.6;
// The span takes 0.6 * 490 = 294 pixels, and a border of 16 on both sides makes 326, the size in
// the picture's name.
constexpr double kPixelsPerUnit = 490.0;
constexpr double kBorder = 16.0;

}  // namespace

Cie1976DiagramImage::Cie1976DiagramImage(std::shared_ptr<QGraphicsScene> scene,
                                         const std::shared_ptr<CieDiagramImageSetting>& setting)
    : CieDiagramImage(std::move(scene), setting) {
  p_background_image_ = std::make_shared<QImage>(":/Image/326x326_CIE_1976_UCS.png");
  InitScene();
}

void Cie1976DiagramImage::DrawLegend() {
  DrawLegendAt({.line_start = {204, 240}, .text = {250, 231}});
}

std::pair<int, int> Cie1976DiagramImage::ChromaticityToPixel(ChromaticityPoint point) const {
  // The second axis is turned over because pixels count downwards: (0.25, 0.45) becomes 138.5 and
  // 89.5, cut to (138, 89).
  return {static_cast<int>(point.x * kPixelsPerUnit + kBorder),
          static_cast<int>((kSpan - point.y) * kPixelsPerUnit + kBorder)};
}
