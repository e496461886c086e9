// The advanced window on its own: pages, lists, editors and pictures.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>
#include <fstream>
#include <string>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Most tests here leave the window hidden. The menu test calls Show because it measures geometry,
// and the test of the editors calls window.show() itself to count what a show sets off.
class AdvancedDialogTest : public testing::Test, public AdvancedWindow {
 protected:
  // Returns void because the ASSERT macros can only be used in such functions.
  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  [[nodiscard]] QString Page() const { return ui.stackedWidget->currentWidget()->objectName(); }
};

// The ids start at 1 and each name repeats its id, while the current entry is set by an index from
// 0: index 2 marks the entry "3".
std::vector<MenuItem> Items(int count) {
  std::vector<MenuItem> items;
  for (int id = 1; id <= count; ++id) items.emplace_back(id, std::to_string(id));
  return items;
}

// Puts the context before every text.
struct ContextTranslator : QTranslator {
  // A QTranslator that has loaded no file counts as empty, and Qt announces no language change for
  // an empty one. Without this override the window would never retranslate.
  [[nodiscard]] bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* text, const char*, int) const override {
    // Both values go into one arg call, so a "%1" inside a translated text is not taken for a
    // placeholder.
    return QString("%1/%2").arg(context, text);
  }
};

TEST_F(AdvancedDialogTest, MenuTurnsThePagesAndItsFirstEntryGrowsAtItsFirstClick) {
  Show();
  EXPECT_EQ(Page(), "widget_page_home");
  EXPECT_EQ(window.minimumSize(), QSize(1024, 768));
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  EXPECT_EQ(window.maximumSize(), QSize(1024, 768));

  const std::pair<AdvancedMenu, const char*> pages[] = {
      {AdvancedMenu::Calibration, "widget_page_calibration"},
      {AdvancedMenu::Verification, "widget_page_verification"},
      {AdvancedMenu::History, "widget_page_history"}};
  for (const auto& [entry, page] : pages) {
    Choose(window, entry);
    EXPECT_EQ(Page(), page);
  }
  // None of the three other entries may have changed the height of the first one. Only its own
  // first click, below, takes it from 70 to 120.
  EXPECT_EQ(ui.button_item1_text->height(), 70);

  Choose(window, AdvancedMenu::Devices);
  // Lets the layout settle before heights and positions are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(Page(), "widget_page_device_selection");
  EXPECT_EQ(ui.button_item1_text->height(), 120);
  // The arrow has to stay level with the fourth entry after the first one has grown by 50 pixels.
  EXPECT_EQ(Find(window, "label_menu_arrow4")->y(), Find(window, "widget_menu_item4")->y());

  const QSignalSpy switches(&window, &AdvancedDialog::SwitchToBasicMode);
  Choose(window, AdvancedMenu::Basic);
  // The icon has to work like the entry itself, so the two presses make two requests.
  Click(Find(window, "button_item6_icon"));
  EXPECT_EQ(switches.count(), 2);

  // Has to be queued before the entry is chosen: the about window is modal, and the timer fires in
  // the event loop that runs while it is open.
  QTimer::singleShot(0, [] {
    EXPECT_TRUE(QApplication::activeModalWidget()->inherits("FormAbout"));
    QApplication::activeModalWidget()->close();
  });
  Choose(window, AdvancedMenu::About);
  EXPECT_EQ(Page(), "widget_page_device_selection");
}

TEST_F(AdvancedDialogTest, ListsShowAsManyEntriesAsFitAndMarkOnlyAValidIndex) {
  // Fewer entries than slots come first, so the longer lists below also show that the slots are
  // filled again.
  window.SetMonitorMenuItems(Items(1));
  window.SetColorimeterMenuItems({});
  EXPECT_THAT(ListEntries(window, "monitor"), ElementsAre("1"));
  EXPECT_THAT(ListEntries(window, "colorimeter"), IsEmpty());

  window.SetMonitorMenuItems(Items(4));
  window.SetColorimeterMenuItems(Items(5));
  EXPECT_TRUE(window.SetMonitorMenuCurrent(0));
  EXPECT_TRUE(window.SetColorimeterMenuCurrent(2));
  // A refused index must leave the earlier mark alone, which is why "*1" and "*3" are still
  // expected afterwards.
  EXPECT_FALSE(window.SetMonitorMenuCurrent(-1));
  EXPECT_FALSE(window.SetColorimeterMenuCurrent(-1));
  EXPECT_THAT(ListEntries(window, "monitor"), ElementsAre("*1", "2", "3"));
  EXPECT_THAT(ListEntries(window, "colorimeter"), ElementsAre("1", "2", "*3"));
}

// The list has three slots, so only the fourth of four entries fails, once in each of the five
// calls that fill a slot. ElementsAre also fixes the order and allows no further line, so the
// three entries that fit must log nothing.
TEST_F(AdvancedDialogTest, LogsEveryCallThatFindsNoSlotForAnEntry) {
  Logger& logger = *Logger::Instance();
  const std::string path = QDir::home().filePath("trace.log").toStdString();
  const std::string usual = std::exchange(logger.file_name_, path);
  window.SetMonitorMenuItems(Items(4));
  // Put back before the first expectation, so that neither a failure nor a later test writes to
  // this file.
  logger.file_name_ = usual;

  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // The log spells out the failed call with its arguments, between the escape codes that turn the
  // text red and back. Changing such a call in SetMenuToRegion therefore means changing the
  // expected text here.
  const auto failure = [](const std::string& call) {
    return AllOf(HasSubstr("     \033[31mAdvancedDialog::SetMenuToRegion:"),
                 EndsWith("\tFailed in: " + call + "\033[m"));
  };
  EXPECT_THAT(
      lines,
      ElementsAre(
          failure(
              "region->SetTextButtonNameWithId(item.Id(), QString::fromStdString(item.Name()))"),
          failure("region->SetIconButtonVariantWithId(item.Id(), MethodType::Normal, "
                  "QString::fromStdString(item.IconQrcPath(Icon::Normal)))"),
          failure("region->SetIconButtonVariantWithId(item.Id(), MethodType::Hovered, "
                  "QString::fromStdString(item.IconQrcPath(Icon::Hover)))"),
          failure("region->SetIconButtonVariantWithId(item.Id(), MethodType::Clicked, "
                  "QString::fromStdString(item.IconQrcPath(Icon::Clicked)))"),
          failure(
              "region->SetIconButtonImageWithId(item.Id(), QString::fromStdString(item.Name()), "
              "QString::fromStdString(item.IconQrcPath(Icon::Normal)))")));
  EXPECT_THAT(ListEntries(window, "monitor"), ElementsAre("1", "2", "3"));
}

TEST_F(AdvancedDialogTest, NamesThePressedMonitorAndOffersALongNameAsToolTip) {
  std::vector<std::string> names = {"QX5102", std::string(40, 'W'), ""};
  // The window asks for the name through the return value of its signal, so the connected lambda
  // has to answer directly. The index counts from 0: the button of monitor 2 asks for names[1].
  QObject::connect(&window, &AdvancedDialog::PressedMonitorItem,
                   [&](int index) { return names.at(index); });
  Click(Find(window, "button_monitor2_text"));
  // Forty wide letters do not fit the line, so it ends in an ellipsis and the tool tip carries the
  // whole name.
  EXPECT_TRUE(ui.button_item1_text->line2_text_.endsWith("…"));
  EXPECT_EQ(ui.button_item1_text->toolTip().toStdString(), names[1]);

  Click(Find(window, "button_monitor1_icon"));
  // The third name is empty. Such an answer must leave the line of the first monitor standing, and
  // the tool tip of the long name must be gone by then.
  Click(Find(window, "button_monitor3_text"));
  EXPECT_EQ(ui.button_item1_text->line2_text_, "QX5102");
  EXPECT_EQ(ui.button_item1_text->toolTip(), "");
}

TEST_F(AdvancedDialogTest, ShowsEachInstrumentsOwnPicture) {
  const auto shown = [&] { return ui.label_colorimeter_picture->pixmap(Qt::ReturnByValue); };
  const std::pair<const char*, QString> pictures[] = {
      {"i1 Pro2", "Preview_i1Pro2"},         {"i1Studio/ColorMunki", "Preview_i1Studio"},
      {"i1 Display Pro", "CS-XRi1_Preview"}, {"SpyderX", "Preview_spyderX"},
      {"Spyder5", "Preview_spyder5"},        {"Lumidex® Wheel", "Preview_LumidexWheel"},
      {"i1 Pro3", "Preview_i1Pro3"}};
  for (const auto& [name, file] : pictures) {
    window.ShowColorimeterPicture(name);
    // Checked first because two null images are equal: a missing picture would otherwise pass the
    // comparison below.
    ASSERT_FALSE(shown().isNull()) << name;
    EXPECT_EQ(shown().toImage(), QPixmap(":/Image/" + file + ".png").toImage()) << name;
  }

  // Emptying the list removes the picture but keeps the name last shown.
  window.SetColorimeterMenuItems({});
  EXPECT_TRUE(shown().isNull());
  EXPECT_EQ(ui.button_item1_text->line3_text_, "i1 Pro3");
  // Gives the unknown instrument a picture to remove. Without this step the label would still be
  // empty from the call above.
  window.ShowColorimeterPicture("SpyderX");
  window.ShowColorimeterPicture("CA-310");
  EXPECT_TRUE(shown().isNull());
  EXPECT_EQ(ui.button_item1_text->line3_text_, "CA-310");
}

// Each row first moves the slider and reads the box, then types into the box and reads the slider.
// The rows of the primaries fit value = 0.001 + 0.009 * position, with the fraction of a position
// dropped and the value capped at 0.9: position 10 gives 0.091, and 0.33 gives 329 / 9 = 36.6, so
// 36. In a new row the position must differ from the slider's present one, because setValue
// reports only a change.
TEST_F(AdvancedDialogTest, EachSliderAndSpinBoxMovesTheOtherAndReportsOnce) {
  const struct {
    QString subject;
    const char* signal;
    int position;
    double value_there;
    double typed;
    int position_there;
  } editors[] = {
      {"luminance", SIGNAL(LuminanceCustomChanged(int)), 123, 123, 250, 250},
      {"cct", SIGNAL(CctCustomChanged(double)), 50, 9500, 6500, 22},
      {"white_point_x", SIGNAL(WhitePointXChanged(double)), 33, 0.332, 0.6, 100},
      {"white_point_y", SIGNAL(WhitePointYChanged(double)), 100, 0.6, 0.2, 0},
      {"red_x", SIGNAL(RedXChanged(double)), 1, 0.01, 0.64, 71},
      {"red_y", SIGNAL(RedYChanged(double)), 10, 0.091, 0.33, 36},
      {"green_x", SIGNAL(GreenXChanged(double)), 20, 0.181, 0.3, 33},
      {"green_y", SIGNAL(GreenYChanged(double)), 30, 0.271, 0.6, 66},
      {"blue_x", SIGNAL(BlueXChanged(double)), 40, 0.361, 0.15, 16},
      {"blue_y", SIGNAL(BlueYChanged(double)), 100, 0.9, 0.06, 6},
      {"gamma", SIGNAL(GammaChanged(double)), 40, 1.8, 2.35, 67},
  };
  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.subject.toStdString());
    auto* slider = Find<QSlider>(window, "slider_" + editor.subject);
    auto* box = Find<QDoubleSpinBox>(window, "spinbox_" + editor.subject);
    // The signals are named by text because one carries an int and the others a double, which one
    // column of member pointers could not hold.
    const QSignalSpy reports(&window, editor.signal);
    slider->setValue(editor.position);
    EXPECT_DOUBLE_EQ(box->value(), editor.value_there);
    box->setValue(editor.typed);
    EXPECT_EQ(slider->value(), editor.position_there);
    // The slider is coarser than the box. Position 36 stands for 0.325, and writing that back
    // would spoil a typed 0.33.
    EXPECT_DOUBLE_EQ(box->value(), editor.typed);
    // One report for each of the two edits; an echo between slider and box would add more.
    // Asserted because the next lines index into the list.
    ASSERT_EQ(reports.count(), 2);
    EXPECT_DOUBLE_EQ(reports[0][0].toDouble(), editor.value_there);
    EXPECT_DOUBLE_EQ(reports[1][0].toDouble(), editor.typed);
  }
}

// The primaries start at SMPTE-C, and no show replaces what a controller has set since.
TEST_F(AdvancedDialogTest, PreparesTheEditorsOnceAndAsksForTheSlotsTimeAtEveryShow) {
  const QDoubleSpinBox* primaries[] = {ui.spinbox_red_x,   ui.spinbox_red_y,  ui.spinbox_green_x,
                                       ui.spinbox_green_y, ui.spinbox_blue_x, ui.spinbox_blue_y};
  const auto values = [&] {
    std::vector<double> shown;
    for (const QDoubleSpinBox* p_box : primaries) shown.push_back(p_box->value());
    return shown;
  };
  EXPECT_THAT(values(), ElementsAre(0.63, 0.34, 0.31, 0.595, 0.155, 0.07));
  // Set before the first show, as a controller would, so a show that filled in the defaults again
  // would be caught.
  ui.spinbox_green_x->setValue(0.21);
  ui.spinbox_green_y->setValue(0.71);

  std::vector<double> reported;
  for (const auto signal : {&AdvancedDialog::RedXChanged, &AdvancedDialog::RedYChanged,
                            &AdvancedDialog::GreenXChanged, &AdvancedDialog::GreenYChanged,
                            &AdvancedDialog::BlueXChanged, &AdvancedDialog::BlueYChanged}) {
    QObject::connect(&window, signal, [&](double value) { reported.push_back(value); });
  }
  // Both this spy and the connections above have to be in place before the show, since their point
  // is what the show itself emits.
  const QSignalSpy time_requests(&window, &AdvancedDialog::UpdateCalMode);
  window.show();
  EXPECT_THAT(reported, IsEmpty());
  EXPECT_THAT(values(), ElementsAre(0.63, 0.34, 0.21, 0.71, 0.155, 0.07));
  // The slider has followed the 0.21 set above: 209 / 9 = 23.2, so 23.
  EXPECT_EQ(ui.slider_green_x->value(), 23);
  EXPECT_EQ(ui.slider_cct->value(), 100);
  EXPECT_TRUE(ui.widget_gamma_custom->isHidden());
  EXPECT_EQ(time_requests.count(), 1);

  // A change made after the first show has to outlive hiding and showing as well, while the
  // request for the time is repeated.
  ui.spinbox_red_x->setValue(0.7);
  window.hide();
  window.show();
  EXPECT_EQ(ui.spinbox_red_x->value(), 0.7);
  EXPECT_EQ(time_requests.count(), 2);
}

// Emits the button's signals directly, so the result does not depend on where the pointer is or
// whether the window is visible.
TEST_F(AdvancedDialogTest, EnabledActionButtonsChangeTheirPictureUnderThePointer) {
  const std::pair<TrackedIconButton*, QString> actions[] = {
      {ui.pushbutton_more_settings, "Setting"},
      {ui.pushbutton_start_calibration, "Calibration Setting"},
      {ui.pushbutton_start_verification, "Calibration Setting"},
      {ui.pushbutton_view_detail, "Detail"},
      {ui.pushbutton_import_cal, "Export"},
      {ui.pushbutton_delete_history, "Delete"}};
  for (const auto& action : actions) {
    TrackedIconButton* button = action.first;
    SCOPED_TRACE(button->objectName().toStdString());
    const auto shows = [&](const char* ending) {
      const QIcon expected(":/Image/Icon_" + action.second + ending);
      // QIcon has no comparison, so both icons are rendered at the same size and compared as
      // images.
      return button->icon().pixmap(32).toImage() == expected.pixmap(32).toImage();
    };
    emit button->Press();
    EXPECT_TRUE(shows("_W.png"));
    emit button->Clicked();
    // After a click the settings button goes on to its "_B" picture, while the others keep the
    // pressed one.
    EXPECT_TRUE(shows(button == ui.pushbutton_more_settings ? "_B.png" : "_W.png"));
    emit button->HoverEnter();
    EXPECT_TRUE(shows("_B.png"));
    emit button->HoverLeave();
    // A disabled button must show its "_G" picture even when the pointer enters it.
    button->setEnabled(false);
    emit button->HoverEnter();
    EXPECT_TRUE(shows("_G.png"));
  }
}

TEST_F(AdvancedDialogTest, FollowsALanguageChangeAndKeepsTheBrowsedProfilesName) {
  ui.label_profile_name->setText("mine");
  const QSignalSpy refills(&window, &AdvancedDialog::RetranslateProfileCombobox);
  // Its destructor takes it out of the application again, so later tests see plain texts.
  ContextTranslator translator;
  QCoreApplication::installTranslator(&translator);
  // Qt posts the language change to the windows, so it arrives only when events run. The texts
  // below mean nothing before that.
  ASSERT_TRUE(QTest::qWaitFor([&] { return refills.count() > 0; }));

  EXPECT_EQ(TextOf(window, "label_whitepoint"), "widget_advanced_mode/White point:");
  EXPECT_EQ(TextOf(window, "pushbutton_import_cal"), "widget_advanced_mode/Import");
  // The menu entries are translated in a context of their own, not in that of the window.
  EXPECT_EQ(TextOf(window, "button_item4_text"), "AdvancedMenuRegion/History");
  EXPECT_EQ(ui.tablewidget_history->horizontalHeaderItem(4)->text(),
            "widget_advanced_mode/Profile");
  // The translator prefixes whatever it is asked for, so a plain text shows that this label, like
  // the list entry below, is not translated.
  EXPECT_EQ(TextOf(window, "label_red"), "Red xy:");
  EXPECT_EQ(ui.combobox_luminance->itemText(6), "Native");
  EXPECT_EQ(ui.label_profile_name->text(), "mine");
}

TEST_F(AdvancedDialogTest, NamesTheRefusedColorSpaceByItsChoice) {
  ModalScript user;
  for (const int choice : {1, 5, 42}) window.ShowColorSpaceNotSupported(choice);
  // Choice 42 has no name, and the gap it leaves accounts for the two spaces in the last message.
  EXPECT_THAT(user.TakeMessages(),
              ElementsAre("This color space AdobeRGB is not supported on this monitor !",
                          "This color space DCI_P3 is not supported on this monitor !",
                          "This color space  is not supported on this monitor !"));
}

}  // namespace
