#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "Pellucor/UiComponent/AdvancedMenuRegion.h"
#include "Pellucor/UiComponent/BasicMenuRegion.h"
#include "Pellucor/UiComponent/MenuSystem.h"
#include "tests/Pellucor/UiComponent/Panel.h"

namespace {

// Puts the context before every text.
class ContextTranslator : public QTranslator {
 public:
  ContextTranslator() { QCoreApplication::installTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* text, const char* /*disambiguation*/,
                    int /*count*/) const override {
    return QString("%1:%2").arg(context, text);
  }
};

void Fill(RegionAbstract& region, const char* menu) {
  MenuSystem menus;
  std::vector<MenuItem> items;
  ASSERT_TRUE(menus.Enter(menu) && menus.GetItems(items));
  for (const MenuItem& item : items) region.SetItem(item);
  region.TurnOffAllButtons();
}

// Works an item that only gives feedback: `pattern` is the panel's looks with %1 for that item.
void ExpectFeedbackOnly(const Panel& panel, int id, const QString& pattern) {
  QWidget* button = panel.IconButton(id);
  Enter(button);
  EXPECT_EQ(panel.Looks(), pattern.arg('h'));
  QTest::mousePress(button, Qt::LeftButton);
  EXPECT_EQ(panel.Looks(), pattern.arg('C'));
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_EQ(panel.Looks(), pattern.arg('h'));
  Leave(button);
  EXPECT_EQ(panel.Looks(), pattern.arg('.'));
}

class AdvancedMenu : public testing::Test {
 protected:
  AdvancedMenu() {
    for (int id = 1; id <= 6; ++id) {
      QHBoxLayout* row = id == 1 ? panel_.AddItem<TrackedThreeLineTextButton>()
                                 : panel_.AddItem<TrackedTextButton>();
      if (id > 4) continue;
      arrows_ << Form::Add<TrackedArrowLabel>(row, QString("label_menu_arrow%1").arg(id),
                                              Form::Width(20));
    }
    region_.Init();
    region_.Connect();
    Fill(region_, "advance");
    QObject::connect(&region_, &AdvancedMenuRegion::ButtonClicked,
                     [this](int id) { emitted_ << QString::number(id); });
    QObject::connect(&region_, &AdvancedMenuRegion::ReloadHistory,
                     [this] { emitted_ << "reload"; });
  }

  QString Arrows() const {
    QString grounds;
    for (QWidget* arrow : arrows_) grounds += Ground(arrow);
    return grounds;
  }

  Panel panel_{"item"};
  AdvancedMenuRegion region_{&panel_};
  QList<QWidget*> arrows_;
  QStringList emitted_;
};

TEST_F(AdvancedMenu, AClickSelectsOnePageAndTheHistoryAlsoAsksForAReload) {
  for (const int id : {3, 1, 4, 2}) {
    QTest::mouseClick(panel_.TextButton(id), Qt::LeftButton);
    Leave(panel_.TextButton(id));
    const QString looks = QString("......").replace(id - 1, 1, 'C');
    EXPECT_EQ(panel_.Looks(), looks);
    EXPECT_EQ(Arrows(), looks.left(4));
    EXPECT_EQ(Ground(panel_.IconButton(id)), 'C');
  }
  EXPECT_EQ(emitted_.join(' '), "3 1 4 reload 2");
}

TEST_F(AdvancedMenu, HoverAndActionsLeaveTheSelectionAloneAndEmitNothing) {
  region_.ForceTurnOnButton(3);
  Enter(panel_.IconButton(1));
  EXPECT_EQ(panel_.Looks(), "h.C...");
  ExpectFeedbackOnly(panel_, 6, "..C..%1");
  EXPECT_EQ(Arrows(), "..C.");
  EXPECT_TRUE(emitted_.isEmpty());
  EXPECT_EQ(panel_.TextButton(4)->font().pixelSize(), 19);
  EXPECT_EQ(panel_.TextButton(5)->font().pixelSize(), 17);
}

TEST_F(AdvancedMenu, TranslatesCaptionsAndToolTipsInTheirOwnContexts) {
  const ContextTranslator translator;
  Fill(region_, "advance");
  EXPECT_EQ(panel_.TextButton(1)->text(), "AdvancedMenuRegion:Device Selection");
  EXPECT_EQ(panel_.TextButton(4)->text(), "AdvancedMenuRegion:History");
  EXPECT_EQ(panel_.IconButton(4)->toolTip(), "QObject:History");
}

class BasicMenu : public testing::Test {
 protected:
  BasicMenu() {
    for (int id = 1; id <= 3; ++id) panel_.AddItem<TrackedTextButton>();
    for (int id = 4; id <= 6; ++id) panel_.AddItem<TrackedTwoLineTextButton>();
    region_.Init();
    region_.Connect();
    Fill(region_, "basic");
    region_.UpdateDecorationWithId(4);
  }

  Panel panel_{"item"};
  BasicMenuRegion region_{&panel_};
};

TEST_F(BasicMenu, OnlyAClickOnAStepMovesTheDecoration) {
  ExpectFeedbackOnly(panel_, 3, "..%1C..");
  region_.ForceTurnOnButton(6);
  EXPECT_FALSE(region_.HideUnusedItems(2));
  EXPECT_EQ(panel_.Looks(), "...C..");

  QTest::mouseClick(panel_.IconButton(5), Qt::LeftButton);
  Leave(panel_.IconButton(5));
  EXPECT_EQ(panel_.Looks(), "....C.");
  EXPECT_EQ(Ground(panel_.IconButton(4)), '.');
  EXPECT_EQ(Ground(panel_.IconButton(5)), 'C');
}

TEST_F(BasicMenu, ARegionWithoutInitTranslatesThePanelAndLeavesItWorking) {
  {
    const ContextTranslator translator;
    BasicMenuRegion fresh(&panel_);
    Fill(fresh, "basic");
    EXPECT_FALSE(fresh.SetTextButtonNameWithId(7, "Monitor"));
  }
  EXPECT_EQ(panel_.TextButton(2)->text(), "BasicMenuRegion:Application Information");
  EXPECT_EQ(panel_.TextButton(4)->text(), "BasicMenuRegion:Monitor");
  ExpectFeedbackOnly(panel_, 2, ".%1.C..");
}

}  // namespace
