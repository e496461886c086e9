#include "Pellucor/Dialog/FormLoading.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <functional>

#include "tests/support/Gui/Child.h"
#include "tests/support/QtPrinters.h"

namespace {

QImage OnScreen(const QRect& rect) {
  return QGuiApplication::primaryScreen()->grabWindow(0).copy(rect).toImage();
}

// The display server draws what the program sent in its own time, which a busy machine stretches:
// the screen is looked at again, for up to two seconds, until it shows what is wanted. No event of
// the program is handled meanwhile.
QImage OnScreenOnce(const QRect& rect, const std::function<bool(const QImage&)>& shown) {
  QImage image = OnScreen(rect);
  for (int look = 0; look < 200 && !shown(image); ++look) {
    QThread::msleep(10);
    image = OnScreen(rect);
  }
  return image;
}

TEST(FormLoading, ShowsEachTextInTheMiddleOfTheScreenWithoutAnEventLoop) {
  FormLoading frame;
  EXPECT_EQ(frame.geometry(), QRect((1920 - 789) / 2, (1080 - 496) / 2, 789, 496));

  frame.SetProgressText("Initializing..5%");
  const QImage first = OnScreenOnce(
      frame.geometry(), [](const QImage& image) { return image.pixelColor(60, 60) == Qt::white; });
  EXPECT_EQ(first.pixelColor(60, 60), Qt::white);
  frame.SetProgressText("Initializing..35%");
  EXPECT_NE(OnScreenOnce(frame.geometry(), [&](const QImage& image) { return image != first; }),
            first);

  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&frame, &change);
  EXPECT_EQ(Child<QLabel>(frame, "label_status").text(), "Initializing..35%");
}

}  // namespace
