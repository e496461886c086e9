/*
 * Clicks through the dialog that offers the basic and the advanced mode, and checks the signals it
 * emits, the default mode it leaves in the shared Setting and the look of its buttons. Each mode
 * has a picture and a caption as separate buttons, which must act and light up as one. The tests
 * reach the buttons by object name, so renaming one in the dialog breaks them.
 */
#include "Pellucor/Dialog/SelectDialog.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Pellucor/Tool/Setting.h"
#include "tests/support/Gui/Child.h"

namespace {

TEST(SelectDialog, ReportsTheChoiceAndStoresItOnlyWhenAskedTo) {
  // A tick in the box stores 1 for basic or 2 for advanced, and a second click takes the tick
  // back, so 0 stays. From -1 the choice is stored without a click on the box.
  const struct {
    int stored;
    int clicks_on_box;
    const char* button;
    bool is_basic;
    int stored_afterwards;
  } cases[] = {
      {0, 0, "pushbutton_basic_icon", true, 0},      {0, 1, "pushbutton_basic_text", true, 1},
      {0, 1, "pushbutton_advanced_icon", false, 2},  {0, 2, "pushbutton_advanced_text", false, 0},
      {-1, 0, "pushbutton_advanced_text", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const auto setting = std::make_shared<Setting>();
    setting->SetDefaultMode(c.stored);
    SelectDialog dialog(setting);
    const QSignalSpy basic(&dialog, &SelectDialog::SelectBasic);
    const QSignalSpy advanced(&dialog, &SelectDialog::SelectAdvanced);
    for (int i = 0; i < c.clicks_on_box; ++i) {
      Child<QCheckBox>(dialog, "checkbox_skip_option").click();
    }
    // The box alone stores nothing; the value changes with the click on a mode.
    EXPECT_EQ(setting->GetDefaultMode(), c.stored);

    Child(dialog, c.button).click();
    EXPECT_EQ(basic.count(), c.is_basic ? 1 : 0);
    EXPECT_EQ(advanced.count(), c.is_basic ? 0 : 1);
    EXPECT_EQ(setting->GetDefaultMode(), c.stored_afterwards);
  }
}

TEST(SelectDialog, LightsAModesPictureAndCaptionTogether) {
  SelectDialog dialog(std::make_shared<Setting>());
  dialog.show();
  auto& caption = Child<TrackedTextButton>(dialog, "pushbutton_basic_text");
  const auto look = [&](const char* name) { return Child(dialog, name).grab().toImage(); };
  const QImage at_rest = look("pushbutton_basic_icon");
  const QImage caption_at_rest = look("pushbutton_basic_text");
  const QImage other = look("pushbutton_advanced_icon");

  // Emitting the signal stands in for the pointer, whose real position would make the pictures
  // depend on the desktop.
  emit caption.HoverEnter();
  const QImage hovered = look("pushbutton_basic_icon");
  EXPECT_NE(hovered, at_rest);
  EXPECT_NE(look("pushbutton_basic_text"), caption_at_rest);
  EXPECT_EQ(look("pushbutton_advanced_icon"), other);

  QTest::mousePress(&caption, Qt::LeftButton);
  EXPECT_NE(look("pushbutton_basic_icon"), hovered);
  EXPECT_NE(look("pushbutton_basic_icon"), at_rest);
  QTest::mouseRelease(&caption, Qt::LeftButton);
  // The release returns to the hovered look, not to rest, because no HoverLeave has come yet.
  EXPECT_EQ(look("pushbutton_basic_icon"), hovered);
  emit caption.HoverLeave();
  EXPECT_EQ(look("pushbutton_basic_icon"), at_rest);
}

}  // namespace
