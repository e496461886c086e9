// The CIE 1931 xy diagram, whose plot spans x from 0 to 0.8 and y from 0 to 0.9.
#pragma once

#include "Pellucor/Dialog/Diagram/CieDiagramImage.h"

class Cie1931DiagramImage : public CieDiagramImage {
 public:
  Cie1931DiagramImage(std::shared_ptr<QGraphicsScene> scene,
                      const std::shared_ptr<CieDiagramImageSetting>& setting);

  void DrawLegend() override;
  [[nodiscard]] std::pair<int, int> ChromaticityToPixel(ChromaticityPoint point) const override;
};
