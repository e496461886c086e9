#include "Pellucor/UiComponent/ListRegions.h"

#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/Pellucor/UiComponent/Panel.h"

namespace {

struct List {
  const char* name;
  std::unique_ptr<ListMenuRegion> (*make)(QObject*);
  const char* kind;
  int capacity;
  bool two_lines;
  bool icons;
  const char* lines_over_third;  // Empty for a list without separator lines.
};

template <typename Region>
std::unique_ptr<ListMenuRegion> Make(QObject* root) {
  return std::make_unique<Region>(root);
}

constexpr List kAdvancedMonitors{
    "AdvancedMonitors", Make<AdvancedMonitorMenuRegion>, "monitor", 3, false, true, ""};
constexpr List kAdvancedInstruments{
    "AdvancedInstruments", Make<AdvancedColorimeterMenuRegion>, "colorimeter", 3, false, true, ""};
constexpr List kBasicMonitors{
    "BasicMonitors", Make<BasicMonitorMenuRegion>, "monitor", 5, true, true, "..C"};
constexpr List kBasicInstruments{
    "BasicInstruments", Make<BasicColorimeterMenuRegion>, "colorimeter", 5, false, true, ".CC"};
constexpr List kPresets{
    "Presets", Make<BasicCalibrationMenuRegion>, "calibration", 10, false, false, "..C"};

void PrintTo(const List& list, std::ostream* p_stream) { *p_stream << list.name; }

// A list that is ready to be filled, and not yet shown.
struct Menu {
  explicit Menu(const List& list) : panel(list.kind), region(list.make(&panel)) {
    for (int id = 1; id <= list.capacity; ++id) {
      list.two_lines ? panel.AddItem<TrackedTwoLineTextButton>()
                     : panel.AddItem<TrackedTextButton>(list.icons);
      if (*list.lines_over_third) panel.AddLine();
    }
    region->Init();
    region->Connect();
    region->TurnOffAllButtons();
  }

  Panel panel;
  std::unique_ptr<ListMenuRegion> region;
};

class ListRegion : public testing::TestWithParam<List> {
 protected:
  // Expects these looks at the top of the list, and `rest` below them.
  void ExpectLooks(const QString& items, const QString& lines, QChar rest = '.') {
    const int count = GetParam().capacity;
    EXPECT_EQ(panel_.Looks(), items.leftJustified(count, rest));
    if (*GetParam().lines_over_third) {
      EXPECT_EQ(panel_.Lines(), lines.leftJustified(count, rest));
    }
  }

  Menu menu_{GetParam()};
  Panel& panel_ = menu_.panel;
  ListMenuRegion& region_ = *menu_.region;
  QSignalSpy presses_{&region_, &ListMenuRegion::ButtonPressed};
};

INSTANTIATE_TEST_SUITE_P(All, ListRegion,
                         testing::Values(kAdvancedMonitors, kAdvancedInstruments, kBasicMonitors,
                                         kBasicInstruments, kPresets));

TEST_P(ListRegion, LightsTheEntryUnderThePointer) {
  Enter(panel_.TextButton(1));
  ExpectLooks("h", "C");
  Leave(panel_.TextButton(1));
  Enter(panel_.TextButton(3));
  ExpectLooks("..h", GetParam().lines_over_third);
  Leave(panel_.TextButton(3));
  ExpectLooks("", "");
  EXPECT_TRUE(presses_.isEmpty());
}

TEST_P(ListRegion, ChoosesOnThePressAndKeepsTheChoice) {
  QTest::mouseClick(panel_.TextButton(1), Qt::LeftButton);
  QWidget* third = GetParam().icons ? panel_.IconButton(3) : panel_.TextButton(3);
  QTest::mousePress(third, Qt::LeftButton);
  EXPECT_EQ(presses_, (QList<QVariantList>{{1}, {3}}));
  QTest::mouseRelease(third, Qt::LeftButton);
  Leave(third);
  region_.TurnOffAllButtons();
  Enter(panel_.TextButton(2));
  EXPECT_EQ(panel_.Looks().left(3), ".hC");
  Leave(panel_.TextButton(2));
  ExpectLooks("..C", ".CC");
  EXPECT_EQ(Ground(third), 'C');

  QTest::mouseClick(third, Qt::LeftButton);
  EXPECT_EQ(presses_, (QList<QVariantList>{{1}, {3}, {3}}));
}

TEST_P(ListRegion, TakesAChoiceFromTheProgramWithoutEmitting) {
  region_.ForceTurnOnButton(3);
  ExpectLooks("..C", ".CC");
  region_.ForceTurnOnButton(1);
  ExpectLooks("C", "C");
  region_.ForceTurnOnButton(11);
  ExpectLooks("", "");
  EXPECT_TRUE(presses_.isEmpty());
}

TEST_P(ListRegion, HidesTheLastEntriesWithTheirLines) {
  ASSERT_EQ(region_.ItemCapacity(), GetParam().capacity);
  EXPECT_TRUE(region_.HideUnusedItems(11));
  ExpectLooks("", "", ' ');
  EXPECT_TRUE(region_.HideUnusedItems(region_.ItemCapacity() - 2));
  ExpectLooks("..", "..", ' ');

  const bool shows_all = GetParam().make == kPresets.make;
  EXPECT_EQ(region_.HideUnusedItems(-1), shows_all);
  ExpectLooks("..", "..", shows_all ? '.' : ' ');
}

TEST_P(ListRegion, FillsOnlyTheButtonsThatItHas) {
  for (const int id : {2, GetParam().capacity + 1}) {
    const bool has_icon = id == 2 && GetParam().icons;
    EXPECT_EQ(region_.SetTextButtonNameWithId(id, "Name"), id == 2);
    EXPECT_EQ(region_.SetIconButtonImageWithId(id, "Name", {}), has_icon);
    EXPECT_EQ(region_.SetIconButtonVariantWithId(id, MethodType::Normal, {}), has_icon);
  }
  EXPECT_EQ(panel_.TextButton(2)->text(), "Name");
}

TEST(MonitorList, AnIconSetBeforeTheFirstShowStaysAndFollowsThePointer) {
  Menu menu(kBasicMonitors);
  menu.region->SetItem({1,
                        "Monitor",
                        {{Icon::Normal, "Icon_Hardware_G.png"},
                         {Icon::Hover, "Icon_Hardware_B.png"},
                         {Icon::Clicked, "Icon_Hardware_W.png"}}});
  menu.panel.show();
  QAbstractButton* button = menu.panel.IconButton(1);
  const auto shows = [&](const QString& name) {
    return button->icon().pixmap(42).toImage() == QIcon(":/Image/" + name).pixmap(42).toImage();
  };
  EXPECT_TRUE(shows("Icon_Hardware_G.png"));
  Enter(button);
  EXPECT_TRUE(shows("Icon_Hardware_B.png"));
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_TRUE(shows("Icon_Hardware_W.png"));

  menu.region->SetIconButtonVariantWithId(1, MethodType::Normal, {});
  menu.region->ForceTurnOnButton(2);
  EXPECT_TRUE(button->icon().isNull());
}

TEST(MonitorList, TheAdvancedOneElidesALongNameAndOffersItAsToolTip) {
  Menu menu(kAdvancedMonitors);
  menu.panel.show();
  const QAbstractButton* button = menu.panel.TextButton(1);
  const QString name(60, 'M');
  menu.region->SetTextButtonNameWithId(1, name);
  EXPECT_TRUE(button->text().endsWith("…"));
  EXPECT_EQ(button->toolTip(), name);
  menu.region->SetTextButtonNameWithId(1, "Short");
  EXPECT_EQ(button->text(), "Short");
  EXPECT_EQ(button->toolTip(), "");
}

TEST(MonitorList, TheBasicOneNeverPaintsASecondLineToTheEdge) {
  Menu menu(kBasicMonitors);
  menu.panel.show();
  auto& region = dynamic_cast<BasicMonitorMenuRegion&>(*menu.region);
  QAbstractButton* button = menu.panel.TextButton(1);
  const QRect edge(button->width() - 10, 0, 10, button->height());
  const QImage empty = button->grab(edge).toImage();
  for (QString text = "M"; text.size() <= 30; text += 'M') {
    ASSERT_TRUE(region.SetElidedTextWithId(1, text));
    EXPECT_EQ(button->grab(edge).toImage(), empty) << text.size();
    const bool cut = dynamic_cast<TrackedTwoLineTextButton&>(*button).sub_text_.endsWith("…");
    EXPECT_EQ(button->toolTip(), cut ? text : QString());
  }
  EXPECT_FALSE(region.SetElidedTextWithId(6, "M"));
}

TEST(MonitorList, TheBasicOneCanStartWithAChoiceWithoutEmitting) {
  Menu menu(kBasicMonitors);
  const QSignalSpy presses(menu.region.get(), &ListMenuRegion::ButtonPressed);
  dynamic_cast<BasicMonitorMenuRegion&>(*menu.region)
      .ButtonPressedWhenInit(menu.panel.TextButton(1));
  menu.region->TurnOffAllButtons();
  EXPECT_EQ(menu.panel.Looks(), "C....");
  EXPECT_TRUE(presses.isEmpty());
}

}  // namespace
