/*
 * Paints a histogram off screen at a fixed size and reads single pixel columns of the picture, to
 * check the height, place and outline of its bars.
 */
#include "Pellucor/Dialog/Histogram/Histogram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Pellucor/Dialog/Histogram/HistogramModel.h"

namespace {

QImage Paint(const QVector<HistogramItem>& items) {
  HistogramModel model;
  model.SetItems(&items);
  Histogram histogram;
  histogram.resize(850, 453);
  histogram.SetShowValueLines(false);
  histogram.SetModel(&model);
  return histogram.grab().toImage();
}

// How many pixels of the column are red; the x axis darkens the lowest.
int RedHeight(const QImage& picture, int x) {
  // Accepts darkened red too, so a full bar counts to its last row.
  int height = 0;
  for (int y = 0; y < picture.height(); ++y) {
    height += qRed(picture.pixel(x, y)) > 0 && qGreen(picture.pixel(x, y)) == 0;
  }
  return height;
}

TEST(Histogram, ScalesItsBarsToTheLargestAndSpreadsThemOverThePlot) {
  QVector<HistogramItem> items(24, HistogramItem("n", Qt::red, 1.0));
  items[1] = HistogramItem("n", Qt::red, 4.0);
  const QImage picture = Paint(items);

  // Bars of 15 pixels start at 70, 100, 130, …; the plot is 383 high.
  EXPECT_EQ(RedHeight(picture, 77), 383 / 4);
  EXPECT_EQ(RedHeight(picture, 92), 0);
  EXPECT_EQ(RedHeight(picture, 107), 383);
  EXPECT_EQ(RedHeight(picture, 70 + 23 * 30 + 7), 383 / 4);
}

TEST(Histogram, ShowsTheBarOfAWhitePatch) {
  const QImage picture = Paint({{"n", Qt::white, 1.0}});
  // Column 70 is the bar's edge, which must be darker than its white fill.
  EXPECT_LT(qGray(picture.pixel(70, 100)), 220);
  EXPECT_EQ(picture.pixelColor(77, 100), Qt::white);
}

TEST(Histogram, GivesNoHeightToValuesThatHaveNoScale) {
  EXPECT_EQ(RedHeight(Paint({{"n", Qt::red, 0.0}}), 77), 0);
  for (const double undefined : {std::nan(""), HUGE_VAL}) {
    const QImage picture = Paint({{"n", Qt::red, undefined}, {"n", Qt::red, 2.0}});
    // The undefined value must not become the largest, or the 2.0 would lose its full height.
    EXPECT_EQ(RedHeight(picture, 77), 0);
    EXPECT_EQ(RedHeight(picture, 772), 383);
  }
}

}  // namespace
