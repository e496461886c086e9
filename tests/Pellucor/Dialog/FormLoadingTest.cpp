#include "Pellucor/Dialog/FormLoading.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/support/Gui/Child.h"
#include "tests/support/QtPrinters.h"

namespace {

QImage OnScreen(const QRect& rect) {
  return QGuiApplication::primaryScreen()->grabWindow(0).copy(rect).toImage();
}

TEST(FormLoading, ShowsEachTextInTheMiddleOfTheScreenWithoutAnEventLoop) {
  FormLoading frame;
  EXPECT_EQ(frame.geometry(), QRect((1920 - 789) / 2, (1080 - 496) / 2, 789, 496));

  frame.SetProgressText("Initializing..5%");
  const QImage first = OnScreen(frame.geometry());
  EXPECT_EQ(first.pixelColor(60, 60), Qt::white);
  frame.SetProgressText("Initializing..35%");
  EXPECT_NE(OnScreen(frame.geometry()), first);

  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&frame, &change);
  EXPECT_EQ(Child<QLabel>(frame, "label_status").text(), "Initializing..35%");
}

}  // namespace
