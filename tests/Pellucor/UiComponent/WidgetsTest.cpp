/*
 * Drives buttons, style methods, a message box and link labels with simulated pointer events, then
 * checks signals, painted pixels and geometry. Buttons stand alone or in a Panel row. The link
 * tests register a Browser object as the process's https handler, so that a click ends in a list
 * that the test can read. Checks that depend on late layout or placement run the event loop until
 * they hold.
 */
#include <gmock/gmock.h>

#include <QDesktopServices>
#include <QTest>

#include "Pellucor/UiComponent/LinkLabel.h"
#include "Pellucor/UiComponent/StyleMethods.h"
#include "Pellucor/UiComponent/TLMessageBox.h"
#include "tests/Pellucor/UiComponent/Panel.h"

namespace {

TEST(TrackedButton, ReportsThePointerAndEveryMouseButton) {
  TrackedTextButton button;
  QStringList emitted;
  // The slots run during the later pointer calls, so the list is captured by reference and the
  // name by value.
  const auto record = [&](auto signal, const char* name) {
    QObject::connect(&button, signal, [&emitted, name] { emitted << name; });
  };
  record(&TrackedButtonBase::HoverEnter, "Enter");
  record(&TrackedButtonBase::HoverLeave, "Leave");
  record(&TrackedButtonBase::Press, "Press");
  record(&TrackedButtonBase::Clicked, "Clicked");
  record(&QAbstractButton::clicked, "clicked");

  Enter(&button);
  QTest::mouseClick(&button, Qt::LeftButton);
  // This release has no press before it and must add nothing to the list. The right click after it
  // gives Press and Clicked, but not Qt's own clicked.
  QTest::mouseRelease(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::RightButton);
  Leave(&button);
  EXPECT_EQ(emitted.join(' '), "Enter Press Clicked clicked Press Clicked Leave");
}

TEST(ThreeLineButton, PaintsItsFurtherLinesOnlyInThreeLineModeWhichEnlargesItsRow) {
  Panel panel("item");
  panel.AddItem<TrackedThreeLineTextButton>();
  panel.show();
  auto* button = panel.findChild<TrackedThreeLineTextButton*>();
  button->method_->ApplyNormal();
  // A full block glyph fills its cell, so the text colour shows up as whole pixels and not just as
  // blended edges.
  button->line2_text_ = "█";
  EXPECT_FALSE(Paints(button, Theme::kAccent));

  button->SetThreeLineMode(true);
  EXPECT_TRUE(Paints(button, Theme::kAccent));
  EXPECT_EQ(button->parentWidget()->height(), 120);
  EXPECT_EQ(panel.IconButton(1)->height(), 120);
  // With the second line empty, an accent pixel can come from the third line alone.
  button->line2_text_.clear();
  button->line3_text_ = "█";
  EXPECT_TRUE(Paints(button, Theme::kAccent));
}

TEST(StyleMethod, FailsWithoutAWidgetAndLeavesOneOfAnotherClassAlone) {
  EXPECT_FALSE(TextButtonMethod().ApplyHovered());
  TrackedThreeLineTextButton button;
  button.method_->ApplyNormal();
  // A widget of another class counts as success, not as failure; the empty style sheet below shows
  // that nothing was applied.
  EXPECT_TRUE(MakeMethod<TextButtonMethod>(&button)->ApplyClicked());
  EXPECT_TRUE(MakeMethod<TextTwoLineButtonMethod>(&button)->ApplyClicked());
  EXPECT_EQ(button.styleSheet(), "");
  EXPECT_FALSE(Paints(&button, Theme::kAccent));
}

TEST(TLMessageBox, KeepsItsWidthAndPlaceWhenTheTextGrowsAndCanBeAnsweredInCode) {
  TLMessageBox box;
  box.setText("Short");
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  box.SetFixedSize(400, 0);
  box.PlaceAtLeftEdge({100, 20, 800, 1000});
  box.show();
  EXPECT_EQ(box.width(), 400);
  const int height = box.height();
  const auto is_centred_at_left = [&] {
    // The box is centred in the height of the area: a box 200 high would stand at y = 20 + (1000 -
    // 200) / 2 = 420.
    return box.x() == 100 && box.y() == 20 + (1000 - box.height()) / 2;
  };
  EXPECT_TRUE(QTest::qWaitFor(is_centred_at_left));
  box.setText(QString("A much longer text<br>").repeated(10));
  EXPECT_TRUE(QTest::qWaitFor([&] { return box.width() == 400 && box.height() > height; }));
  EXPECT_TRUE(QTest::qWaitFor(is_centred_at_left));

  box.ClickButton(nullptr);
  EXPECT_TRUE(box.isVisible());
  box.ClickButton(box.button(QMessageBox::Ok));
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QMessageBox::Ok);
}

class Browser : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by its name through the meta-object, so Open has to stay invokable. The
  // registration holds for the whole process, hence the destructor takes it back.
  Browser() { QDesktopServices::setUrlHandler("https", this, "Open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }

  Q_INVOKABLE void Open(const QUrl& url) { opened_ << url.toString(); }

  QStringList opened_;
};

TEST(LinkLabel, OpensItsPageOnceForADoubleClick) {
  Browser browser;
  LinkLabel label(nullptr, QUrl("https://maker.example/"));
  QTest::mouseClick(&label, Qt::LeftButton);
  QTest::mouseDClick(&label, Qt::LeftButton);
  // The release ends the second click of the pair, which must not open the page again.
  QTest::mouseRelease(&label, Qt::LeftButton);
  EXPECT_EQ(browser.opened_.join(' '), "https://maker.example/");
}

TEST(LinkLabel, OffersAClickOnlyWhileThePointerIsOverALabelWithAnAddress) {
  Browser browser;
  // The events go straight to the label, so the result does not depend on where the real pointer
  // is. The pair holds the cursor shape during the visit and after it.
  const auto cursor_over = [](LinkLabel& label) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &enter);
    const Qt::CursorShape over = label.cursor().shape();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    return std::pair(over, label.cursor().shape());
  };
  LinkLabel link(nullptr, QUrl("https://maker.example/"));
  EXPECT_EQ(cursor_over(link), std::pair(Qt::PointingHandCursor, Qt::ArrowCursor));

  LinkLabel mark(nullptr, QUrl());
  EXPECT_EQ(cursor_over(mark), std::pair(Qt::ArrowCursor, Qt::ArrowCursor));
  QTest::mouseClick(&mark, Qt::LeftButton);
  EXPECT_TRUE(browser.opened_.isEmpty());
}

}  // namespace

#include "WidgetsTest.moc"
