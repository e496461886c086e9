#include "Pellucor/UiComponent/ButtonGear.h"

#include <gmock/gmock.h>

#include "tests/Pellucor/UiComponent/Panel.h"

namespace {

using testing::ElementsAre;

TEST(ButtonGear, LightsAWidgetUnderBothItsIdsAndKeepsTheLastItemUnlessToldOtherwise) {
  QWidget root;
  auto* line = new TrackedLineWidget(&root);
  line->setProperty("id", 3);
  line->setProperty("id2", 5);
  auto* unnumbered = new TrackedLineWidget(&root);
  unnumbered->setProperty("id", -1);
  ButtonGear gear(std::make_shared<UiAddressTable>(&root));

  gear.mode_ = MethodType::Hovered;
  EXPECT_TRUE(gear.TurnOnWithId(5));
  EXPECT_EQ(Ground(line), 'C');
  EXPECT_FALSE(gear.IsHighlighted(line));

  EXPECT_TRUE(gear.TurnOn(unnumbered));
  EXPECT_EQ(Ground(line), '.');
  EXPECT_THAT(gear.lit_ids_, ElementsAre());

  EXPECT_TRUE(gear.TurnOn(line) && gear.TurnOff(line));
  EXPECT_EQ(Ground(line), 'C');
  gear.keep_last_ = false;
  EXPECT_TRUE(gear.TurnOff(line));
  EXPECT_EQ(Ground(line), '.');
}

TEST(ButtonGear, FailsOnlyWithoutATableOrAWidget) {
  QWidget root;
  (new QLabel(&root))->setProperty("id", 1);
  (new TrackedBlankLabel(&root))->setProperty("id", 2);
  ButtonGear gear(std::make_shared<UiAddressTable>(&root));
  EXPECT_TRUE(gear.TurnOnWithId(1));
  EXPECT_THAT(gear.lit_ids_, ElementsAre());
  EXPECT_TRUE(gear.TurnOnWithId(2));
  EXPECT_THAT(gear.lit_ids_, ElementsAre(2));

  EXPECT_FALSE(gear.TurnOn(nullptr));
  EXPECT_FALSE(gear.TurnOff(nullptr));
  EXPECT_FALSE(ButtonGear(nullptr).TurnOnWithId(1));
}

}  // namespace
