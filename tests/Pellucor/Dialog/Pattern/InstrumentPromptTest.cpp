/*
 * Tests the message boxes that lead a user through calibrating an instrument before a run. A
 * Prompt joins a simulated instrument to a pattern window, and its Run plays the user: a timer
 * fires inside the modal box's own event loop, compares the box with the next expected step and
 * carries out that step's clicks or button presses. The first tests check the outcome and the
 * number of calibrations, the later ones the place and size of the boxes under a real window
 * manager.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <deque>
#include <functional>

#include "Bench/OtherInstrument.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "Pellucor/Tool/LanguageTool.h"
#include "tests/support/App/AppParts.h"
#include "tests/support/Gui/WindowManager.h"
#include "tests/support/QtPrinters.h"

namespace {

// These texts are compared with the whole text of a box, and they are also the keys by which the
// Japanese ones are looked up below.
constexpr char kFirst[] = "<p>Please calibration first.</p>";
constexpr char kDialToZero[] = "<p>Please turn to calibrate-zero mode .</p>";
constexpr char kDialBack[] = "Please turn to measure mode then click next.";
constexpr char kProbe[] =
    "Please do zero-calibrate CA310 first manually ,then click OK to calibrate monitor.";
constexpr char kFailed[] =
    "The instrument could not be calibrated. Please check it and start again.";

// In place of a button's caption: the button on the instrument itself.
constexpr char kPress[] = "press";

// One expected box and what is done to it, in order: captions to click, or kPress.
struct Step {
  QString text;
  QStringList actions;
};

Bench::BenchFile BenchWith(InstName kind) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.sensors[0].kind = DriverName(kind);
  return file;
}

struct Prompt {
  explicit Prompt(InstName kind) : app(BenchWith(kind)) {
    // Init reports the monitor's resolution through its first two arguments, which no test here
    // needs.
    int unused = 0;
    window.Init(unused, unused, kind, 0, 0, 1920, 1080);
  }

  void Act(QMessageBox& box, const QString& action) {
    if (action == kPress) return app.bench.GetOtherInstrument().PressButton();
    for (QAbstractButton* p_button : box.buttons()) {
      if (p_button->text() == action) return p_button->click();
    }
    // Rejecting the box ends its modal loop, so a wrong caption fails the test instead of hanging
    // it.
    ADD_FAILURE() << "No such button: " << action.toStdString();
    box.reject();
  }

  // Expects exactly these boxes, looks at each one and does its actions.
  bool Run(std::deque<Step> steps, const std::function<void(QMessageBox&)>& look = {}) {
    // The timer keeps firing while a box stays open, so the text tells whether it was dealt with
    // already. Two boxes in a row with the same text would therefore count as one.
    QString last_text;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* p_box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!p_box || p_box->text() == last_text) return;
      // Must precede the look below, which may process events and so let this timer fire again for
      // the same box.
      last_text = p_box->text();
      // The main window is hidden at this point.
      EXPECT_FALSE(p_box->testAttribute(Qt::WA_QuitOnClose));
      for (const QAbstractButton* p_button : p_box->buttons()) {
        EXPECT_TRUE(p_button->icon().isNull()) << p_button->text().toStdString();
      }
      if (steps.empty() || steps.front().text != last_text) {
        ADD_FAILURE() << "Unexpected box: " << last_text.toStdString();
        return p_box->reject();
      }
      if (look) look(*p_box);
      for (const QString& action : steps.front().actions) Act(*p_box, action);
      steps.pop_front();
    });
    user.start(5);
    // Blocks until the last box is closed; the steps run from the timer meanwhile.
    const bool may_start = window.CalibrateInstrument(app.p_instruments_delegate);
    // Steps left over are boxes that never appeared.
    EXPECT_EQ(steps.size(), 0U);
    // Work still in the thread pool must end before the window and the instrument are destroyed.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60'000));
    return may_start;
  }

  AppParts app;
  PatternDialog window{app.p_monitor_manager};
};

TEST(InstrumentPrompt, LetsARunStartOnlyWithACalibratedInstrument) {
  using enum InstName;
  // Calibrations counts attempts, failed ones included: the cases that end in kFailed expect 1. A
  // ColorMunki cancelled at its second box also has 1, since the calibration came before that box.
  // An empty list of steps means that no box may appear.
  const struct {
    InstName kind;
    std::deque<Step> steps;
    bool may_start;
    int calibrations;
    bool calibration_fails = false;
  } cases[] = {
      {i1DisplayPro, {}, true, 0},
      {i1Pro2, {{kFirst, {"&Calibrate"}}}, true, 1},
      {i1Pro2, {{kFirst, {"Cancel"}}}, false, 0},
      {i1Pro3, {{kFirst, {kPress}}}, true, 1},
      {i1Pro3, {{kFirst, {kPress}}, {kFailed, {"OK"}}}, false, 1, true},
      {SpyderX, {{kFirst, {"&Yes"}}}, true, 1},
      {SpyderX, {{kFirst, {"Cancel"}}}, false, 0},
      {ColorMunki, {{kDialToZero, {kPress}}, {kDialBack, {"Next"}}}, true, 1},
      {ColorMunki, {{kDialToZero, {"Cancel"}}}, false, 0},
      {ColorMunki, {{kDialToZero, {"&Calibrate"}}, {kFailed, {"OK"}}}, false, 1, true},
      // A press that comes together with the click must not answer the second step.
      {ColorMunki, {{kDialToZero, {kPress, "&Calibrate"}}, {kDialBack, {"Cancel"}}}, false, 1},
      {CA310, {{kProbe, {"OK"}}}, true, 1},
      {CA310, {{kProbe, {"OK"}}, {kFailed, {"OK"}}}, false, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // A new instrument for each case, so planted failures and leftover presses do not reach the
    // next one.
    Prompt prompt(c.kind);
    Bench::OtherInstrument& instrument = prompt.app.bench.GetOtherInstrument();
    const int before = instrument.CalibrationCount();
    if (c.calibration_fails) instrument.FailCalibrations();
    EXPECT_EQ(prompt.Run(c.steps), c.may_start);
    EXPECT_EQ(instrument.CalibrationCount() - before, c.calibrations);
  }
}

TEST(InstrumentPrompt, WatchesTheButtonAgainAfterAStopRequestThatCameTooLate) {
  Prompt prompt(InstName::i1Pro2);
  // Nothing is waiting yet, so this request must not end the watch that starts later.
  prompt.app.p_instruments_delegate->StopWaitForButton();
  // Time enough for a stale request to end the watch.
  QTimer::singleShot(200, &prompt.window,
                     [&] { prompt.app.bench.GetOtherInstrument().PressButton(); });
  // Ends the box if the press is never noticed, so that the test fails instead of hanging. The
  // timer belongs to the window and dies with it when the test passes.
  QTimer::singleShot(30'000, &prompt.window, [] { QApplication::activeModalWidget()->close(); });
  // The step has no action: only the instrument's button can answer the box.
  EXPECT_TRUE(prompt.Run({{kFirst, {}}}));
  // The press was consumed by the prompt and is not left for the measurements that follow.
  EXPECT_FALSE(prompt.app.bench.GetOtherInstrument().TakeButtonPress());
}

// Beside the patch that the instrument will see. A window manager keeps that place only if the box
// asks for it at every turn, so the place is read from the X server.
TEST(InstrumentPrompt, StandsAtTheLeftEdgeOfTheScreenVerticallyCentred) {
  const WindowManager manager;
  ASSERT_TRUE(manager.IsRunning());
  using enum InstName;
  const struct {
    InstName kind;
    std::deque<Step> steps;
  } cases[] = {
      {ColorMunki, {{kDialToZero, {"&Calibrate"}}, {kDialBack, {"Next"}}}},
      {i1Pro2, {{kFirst, {"Cancel"}}}},
      {i1Pro3, {{kFirst, {"&Calibrate"}}}},
      {SpyderX, {{kFirst, {"Cancel"}}}},
  };
  // Whether the window manager's first report comes before the box's own requests is a race, so
  // each prompt is shown a few times.
  for (const auto& c : cases) {
    SCOPED_TRACE(DriverName(c.kind));
    for (int turn = 0; turn < 5; ++turn) {
      Prompt prompt(c.kind);
      prompt.Run(c.steps, [](QMessageBox& box) {
        // Lives outside the lambda so that the failure message can give the last place seen.
        QRect place;
        const auto is_centred_at_left = [&] {
          place = WindowManager::PlaceOf(box);
          return box.windowHandle()->isExposed() && !place.isEmpty() && place.left() == 0 &&
                 place.top() == (1080 - place.height()) / 2;
        };
        // The place is polled while events are handled, because the window manager moves the box
        // in its own time. A box 480 high has to end up at y = 300.
        EXPECT_TRUE(QTest::qWaitFor(is_centred_at_left, 5'000))
            << box.text().toStdString() << " at " << place.x() << ", " << place.y() << ", "
            << place.width() << " × " << place.height();
      });
    }
  }
}

// The height of the band of plain background between the lowest picture or text and the buttons.
int BlankAboveTheButtons(QMessageBox& box) {
  // Finds the top of the highest button, in the coordinates of the box.
  int buttons_top = box.height();
  for (const QAbstractButton* p_button : box.buttons()) {
    buttons_top = std::min(buttons_top, p_button->mapTo(&box, QPoint()).y());
  }
  const QImage picture = box.grab().toImage();
  // The bottom left corner is taken as plain background.
  const QRgb background = picture.pixel(0, picture.height() - 1);
  int row = buttons_top - 1;
  const auto is_plain = [&](int y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != background) return false;
    }
    return true;
  };
  while (row >= 0 && is_plain(row)) --row;
  // With buttons from row 200 and the lowest text in row 179, rows 180 to 199 are blank: 200 - 1 -
  // 179 = 20. If nothing is drawn above the buttons, row ends at -1 and the result is buttons_top.
  return buttons_top - 1 - row;
}

// The box is as tall as its picture, its text and its buttons need at its width, in the language of
// the text: no line is cut off, and no band wider than two lines of text is left blank.
TEST(InstrumentPrompt, FitsItsTextInEitherLanguage) {
  const WindowManager manager;
  ASSERT_TRUE(manager.IsRunning());
  using enum InstName;
  // A width of 0 means that the width is not checked.
  const struct {
    InstName kind;
    std::deque<Step> steps;
    int width;
  } cases[] = {
      {ColorMunki, {{kDialToZero, {"&Calibrate"}}, {kDialBack, {"Next"}}}, 1000},
      {i1Pro2, {{kFirst, {"Cancel"}}}, 950},
      {i1Pro3, {{kFirst, {"Cancel"}}}, 950},
      {SpyderX, {{kFirst, {"Cancel"}}}, 0},
  };
  for (const bool is_japanese : {false, true}) {
    QTranslator japanese;
    if (is_japanese) {
      ASSERT_TRUE(japanese.load(LanguageTool::GetQmFileForLanguage("jp")));
      // Has to be installed before the prompts are made, so that their texts come out in Japanese.
      QCoreApplication::installTranslator(&japanese);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << DriverName(c.kind) << (is_japanese ? " in Japanese" : ""));
      Prompt prompt(c.kind);
      // A copy, because the cases keep the English texts.
      std::deque<Step> steps = c.steps;
      if (is_japanese) {
        for (Step& step : steps) {
          // A text without a translation comes back unchanged.
          step.text = QCoreApplication::translate("PatternDialog", qPrintable(step.text));
          for (QString& action : step.actions) {
            action = QCoreApplication::translate("PatternDialog", qPrintable(action));
          }
        }
      }
      prompt.Run(steps, [&](QMessageBox& box) {
        // This is the name that Qt gives to the text label inside a QMessageBox.
        const auto* p_label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(p_label, nullptr);
        // The label must be at least as tall as its wrapped text needs at its present width.
        // Polled, since the layout may still change after the box is first shown.
        const auto fits = [&] {
          return box.windowHandle()->isExposed() && (c.width == 0 || box.width() == c.width) &&
                 p_label->height() >= p_label->heightForWidth(p_label->width()) &&
                 BlankAboveTheButtons(box) < 2 * box.fontMetrics().height();
        };
        const bool has_fitted = QTest::qWaitFor(fits, 5000);
        EXPECT_TRUE(has_fitted) << box.width() << " × " << box.height() << ", text "
                                << p_label->height() << " of "
                                << p_label->heightForWidth(p_label->width()) << " needed, "
                                << BlankAboveTheButtons(box) << " blank above the buttons";
      });
    }
    // Without effect in the English pass, where nothing was installed.
    QCoreApplication::removeTranslator(&japanese);
  }
}

}  // namespace
