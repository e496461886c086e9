// The CIE 1976 u′v′ diagram, whose plot spans 0 to 0.6 on both axes.
#pragma once

#include "Pellucor/Dialog/Diagram/CieDiagramImage.h"

class Cie1976DiagramImage : public CieDiagramImage {
 public:
  Cie1976DiagramImage(std::shared_ptr<QGraphicsScene> scene,
                      const std::shared_ptr<CieDiagramImageSetting>& setting);

  void DrawLegend() override;
  [[nodiscard]] std::pair<int, int> ChromaticityToPixel(ChromaticityPoint point) const override;
};
