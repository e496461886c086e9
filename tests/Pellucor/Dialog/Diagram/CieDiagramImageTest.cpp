/*
 * Checks where the two CIE diagram images put chromaticities, shapes and legend entries. The
 * fixture gives them a common scene and settings object; the tests draw through an image and then
 * read the result back from the scene's items.
 */
#include <gmock/gmock.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <cmath>

#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"
#include "Pellucor/Dialog/Diagram/Cie1976DiagramImage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class CieDiagram : public testing::Test {
 protected:
  // Items come with the topmost first, and hidden ones are left out, so an empty result can also
  // mean that an item exists but is hidden.
  template <typename Item>
  std::vector<Item*> Visible() const {
    std::vector<Item*> found;
    for (QGraphicsItem* p_item : p_scene_->items()) {
      auto* p_typed = dynamic_cast<Item*>(p_item);
      if (p_typed && p_typed->isVisible()) found.push_back(p_typed);
    }
    return found;
  }

  // As large as the background picture, so scene coordinates are its pixels.
  std::shared_ptr<QGraphicsScene> p_scene_ = std::make_shared<QGraphicsScene>(0, 0, 344, 385);
  std::shared_ptr<CieDiagramImageSetting> p_setting_ = std::make_shared<CieDiagramImageSetting>(
      CieDiagramImageSetting{.legend_texts = {"first", "", "third"}});
};

TEST_F(CieDiagram, MapsChromaticitiesToThePixelsOfItsBackground) {
  const Cie1931DiagramImage xy(p_scene_, p_setting_);
  // The y axis is turned round, as scene rows count downwards. In x, 0.8 spans 332 - 27 = 305
  // pixels, so 0.3127 lies about 119 pixels right of 27, at 146.
  EXPECT_THAT(xy.ChromaticityToPixel({0.0, 0.0}), Pair(27, 350));
  EXPECT_THAT(xy.ChromaticityToPixel({0.8, 0.9}), Pair(332, 7));
  EXPECT_THAT(xy.ChromaticityToPixel({0.3127, 0.3290}), Pair(146, 225));
  EXPECT_EQ(Visible<QGraphicsPixmapItem>().at(0)->pixmap().size(), QSize(344, 385));

  const Cie1976DiagramImage uv(p_scene_, p_setting_);
  EXPECT_THAT(uv.ChromaticityToPixel({0.0, 0.0}), Pair(16, 310));
  EXPECT_THAT(uv.ChromaticityToPixel({0.6, 0.6}), Pair(310, 16));
  EXPECT_THAT(uv.ChromaticityToPixel({0.1978, 0.4683}), Pair(112, 80));
}

TEST_F(CieDiagram, MovesItemsAndHidesThemWhileAPointIsNotDefined) {
  Cie1976DiagramImage image(p_scene_, p_setting_);
  // 1e300 is finite, but its pixel would not fit into an int. From the second round on, the shapes
  // of the round before are visible and have to be hidden.
  for (const double undefined : {std::nan(""), HUGE_VAL, 1e300}) {
    image.DrawGamutTriangle(1, {0.1, 0.1}, {undefined, 0.2}, {0.3, 0.3});
    image.DrawPointMarker(0, {0.1, undefined});
    EXPECT_THAT(Visible<QGraphicsPolygonItem>(), IsEmpty());
    EXPECT_THAT(Visible<QGraphicsEllipseItem>(), IsEmpty());

    image.DrawGamutTriangle(1, {0.0, 0.0}, {0.6, 0.6}, {0.0, 0.6});
    image.DrawPointMarker(0, {0.0, 0.0});
    image.DrawGamutTriangle(3, {0.0, 0.0}, {0.6, 0.6}, {0.0, 0.6});
    image.DrawPointMarker(2, {0.0, 0.0});
    // The background, one triangle and one marker: the calls with 3 and 2 add no item.
    ASSERT_EQ(p_scene_->items().size(), 3);
    EXPECT_THAT(Visible<QGraphicsPolygonItem>().at(0)->polygon(),
                ElementsAre(QPointF(16, 310), QPointF(310, 16), QPointF(16, 16)));
    // The marker is 8 pixels wide around (16, 310), so its corner is 4 less each way.
    EXPECT_EQ(Visible<QGraphicsEllipseItem>().at(0)->rect(), QRectF(12, 306, 8, 8));
  }
}

TEST_F(CieDiagram, ANewSettingChangesOnlyTheFirstLegendEntry) {
  Cie1931DiagramImage image(p_scene_, p_setting_);
  image.DrawLegend();
  p_setting_->legend_texts = {"new", "second", "other"};
  image.SetSetting(p_setting_);
  image.DrawLegend();

  std::vector<std::pair<QString, QPointF>> entries;
  for (const QGraphicsTextItem* p_text : Visible<QGraphicsTextItem>()) {
    entries.emplace_back(p_text->toPlainText(), p_text->pos());
  }
  // The order is open because the scene returns items by stacking. "second" must not appear, as
  // its text was empty at first.
  EXPECT_THAT(entries,
              UnorderedElementsAre(Pair("new", QPointF(242, 31)), Pair("third", QPointF(242, 63))));
  // One line for each visible entry; drawing the legend twice must not double them.
  EXPECT_EQ(Visible<QGraphicsLineItem>().size(), 2U);
}

}  // namespace
