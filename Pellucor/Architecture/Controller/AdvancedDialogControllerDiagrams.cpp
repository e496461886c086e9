// The chromaticity diagrams of the calibration page and of the verification page.
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStackedWidget>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Color/WhitePointTable.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"
#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"
#include "Pellucor/Dialog/Diagram/Cie1976DiagramImage.h"

namespace {

using Projection = ChromaticityPoint (*)(const TL::xyz&);

// These two let Draw serve both diagrams: the caller chooses the coordinates, and the markers and
// triangles pass through the same function.
ChromaticityPoint AsXy(const TL::xyz& point) { return point; }
ChromaticityPoint AsUpVp(const TL::xyz& point) { return XYZToUpVp(point); }

TL::xyz D65() { return TL::xyz(WhitePointTable::Instance().At(WhitePointTable::kD65)); }

// The view's image, made on first use.
template <typename Image>
Image& ImageOf(QGraphicsView* p_view, std::shared_ptr<QGraphicsScene>& p_scene,
               std::shared_ptr<Image>& p_image,
               const std::shared_ptr<CieDiagramImageSetting>& p_setting) {
  // The scene and image are made together, so testing the scene covers both. Later calls reuse
  // them.
  if (!p_scene) {
    p_scene = std::make_shared<QGraphicsScene>();
    p_image = std::make_shared<Image>(p_scene, p_setting);
    p_image->ShowIn(*p_view);
  }
  // Handed over on every call, because the legend text may have changed since the last drawing.
  p_image->SetSetting(p_setting);
  return *p_image;
}

// Marker 0 is D65 and marker 1 the given white. The position of a gamut in the list becomes its
// triangle's index, so the list must keep the order of the setting's entries.
void Draw(CieDiagramImage& image, Projection project, const TL::xyz& white,
          const std::vector<Gamut>& gamuts) {
  image.DrawPointMarker(0, project(D65()));
  image.DrawPointMarker(1, project(white));
  for (int index = 0; const Gamut& gamut : gamuts) {
    image.DrawGamutTriangle(index++, project(TL::xyz(gamut.red)), project(TL::xyz(gamut.green)),
                            project(TL::xyz(gamut.blue)));
  }
  image.DrawLegend();
}

}  // namespace

// Turning the page is enough: UpdateChromaticityDiagram draws both diagrams each time, so the
// hidden one is up to date.
void AdvancedDialogController::OnRadioCie1931Clicked() {
  p_ui_->stackWidget_chromaticity_diagram->setCurrentIndex(0);
}

void AdvancedDialogController::OnRadioCie1976Clicked() {
  p_ui_->stackWidget_chromaticity_diagram->setCurrentIndex(1);
}

void AdvancedDialogController::UpdateChromaticityDiagram(bool verification_target) {
  const CalibrationData& record = CurrentRecord();
  // The macro merely marks the text for translation; what is stored is the untranslated source
  // text.
  p_diagram_setting_->legend_texts[0] =
      record.gamut == GamutType::Native ? QT_TRANSLATE_NOOP("CieDiagramImage", "Target = Native")
                                        : QT_TRANSLATE_NOOP("CieDiagramImage", "Target");

  auto [gamut, white] = p_control_helper_->GetTargetGamut(record, verification_target);
  // A native white is zero until measured and has no place in the diagram, so D65 stands in and
  // both markers coincide. A browsed profile brings its own white, which is kept.
  if (!verification_target && record.white_point == WhitePointType::Native) white = D65();
  const std::vector<Gamut> gamuts{gamut, GamutTable::Instance().At(GamutTable::kSrgb),
                                  GamutTable::Instance().At(GamutTable::kAdobeRgb)};
  Draw(ImageOf(p_ui_->graphicsview_cie1931, p_cie1931_scene_, p_cie1931_image_, p_diagram_setting_),
       AsXy, white, gamuts);
  Draw(ImageOf(p_ui_->graphicsview_cie1976, p_cie1976_scene_, p_cie1976_image_, p_diagram_setting_),
       AsUpVp, white, gamuts);
}

// Has a scene and setting of its own, so drawing here leaves the calibration page's diagrams
// untouched.
void AdvancedDialogController::UpdateVerificationDiagram(const TargetGamutInfo& target) {
  Draw(ImageOf(p_ui_->graphicsview_cie_verification, p_verification_scene_, p_verification_image_,
               p_verification_diagram_setting_),
       AsXy, target.white, {target.gamut});
}
