#include "Pellucor/Dialog/Pattern/RGBcube.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/QtPrinters.h"

namespace {

TEST(RGBcube, CutsAwayTheCornerAboveTheColour) {
  ASSERT_TRUE(RGBcube::IsAvailable());
  RGBcube cube({0, 0, 300, 200}, nullptr, 12, 30000);
  cube.show();
  // The eye looks along the grey diagonal, at the wall of the notch. In one channel that has the
  // last of the levels 0/11 to 11/11 that is not above the colour.
  for (const auto& [cut, level] : {std::pair{1.0, 255}, {100 / 255.0, 93}, {0.0, 0}}) {
    cube.SetSpecifiedColor(cut, cut, cut);
    const QImage picture = cube.grabFramebuffer();
    const QColor middle = picture.pixelColor(151, 101);
    EXPECT_EQ(std::min({middle.red(), middle.green(), middle.blue()}), level);
    EXPECT_EQ(picture.pixelColor(45, 100), QColor(100, 100, 100));
  }

  const QImage still = cube.grabFramebuffer();
  EXPECT_EQ(cube.grabFramebuffer(), still);
  cube.EnableRotate();
  cube.grabFramebuffer();
  EXPECT_NE(cube.grabFramebuffer(), still);
}

}  // namespace
