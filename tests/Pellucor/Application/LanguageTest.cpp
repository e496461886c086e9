// The two languages, in the windows of the running application.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <set>

#include "Pellucor/Dialog/FormAbout.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::set<QString>;

// Handed to RunningApp to prepare the bench, so that the language is stored before the application
// reads its settings.
void StoreJapanese(OnBench& /*bench*/) { Setting().SetLanguage("jp"); }

// Collects the texts that a widget keeps in items, tabs, headers or a scene, where its "text"
// property does not reach them. Other widgets give an empty list.
QStringList ItemTextsOf(const QWidget* p_widget) {
  QStringList texts;
  if (const auto* p_box = qobject_cast<const QComboBox*>(p_widget)) {
    for (int i = 0; i < p_box->count(); ++i) texts << p_box->itemText(i);
  } else if (const auto* p_tabs = qobject_cast<const QTabWidget*>(p_widget)) {
    for (int i = 0; i < p_tabs->count(); ++i) texts << p_tabs->tabText(i);
  } else if (const auto* p_table = qobject_cast<const QTableWidget*>(p_widget)) {
    for (int i = 0; i < p_table->columnCount(); ++i) {
      texts << p_table->model()->headerData(i, Qt::Horizontal).toString();
    }
  } else if (const auto* p_view = qobject_cast<const QGraphicsView*>(p_widget)) {
    for (QGraphicsItem* p_item : p_view->items()) {
      if (auto* p_text = qgraphicsitem_cast<QGraphicsTextItem*>(p_item)) {
        texts << p_text->toPlainText();
      }
    }
  }
  return texts;
}

// Of every window there is, shown or not.
Texts AllTexts() {
  Texts texts;
  for (const QWidget* p_widget : QApplication::allWidgets()) {
    QStringList own = ItemTextsOf(p_widget);
    // A widget without a "text" property gives an empty string here, which does no harm in the
    // set.
    own << p_widget->property("text").toString() << p_widget->toolTip();
    if (p_widget->isWindow()) own << p_widget->windowTitle();
    for (const QString& text : own) {
      // Rich text is reduced to what the user reads; otherwise tag names such as "span" would pass
      // for English words.
      texts.insert(QTextDocumentFragment::fromHtml(text).toPlainText());
    }
  }
  return texts;
}

// The texts with an English word and no Japanese one, but for those that are the same in both
// languages: paths, names of things, and the choices of a target as its records hold them.
Texts EnglishAmong(Texts texts) {
  // A letter followed by two small ones counts as a word, so "Save" does, but "RGB" and "OK" do
  // not.
  static const QRegularExpression kWord("[A-Za-z][a-z]{2}");
  static const QRegularExpression kJapanese(R"([\p{Hiragana}\p{Katakana}\p{Han}])");
  static const QRegularExpression kKept(
      "Pellucor|Copyright .*|English|Lumidex® Wheel|Initializing..100%|^/.*|"
      "Adobe|photography|printing|web Design|Cal \\d|Native|Custom|Off|Rec709|\\w+ xy:|"
      "Bradford|VonKires|Sharp CAT|XYZ Scaling|Matrix|Pantone Solid Coated|RGB Gamma|"
      "Delta|White|Dark|Gray|ICC Profile \\(.*");
  // The text is taken by value because remove changes it. The kept phrases are cut out and the
  // rest is searched: "Cal 1" leaves nothing, while "Save Cal 1" leaves "Save " and is reported.
  std::erase_if(texts, [](QString text) {
    return text.contains(kJapanese) || !text.remove(kKept).contains(kWord);
  });
  return texts;
}

// Adds all texts to `seen` whenever a dialog opens.
class DialogReader : public QObject {
 public:
  // A filter on the application sees the events of every widget, including dialogs that do not
  // exist yet. QObject takes the filter out again on destruction, and `seen` must outlive the
  // reader.
  explicit DialogReader(Texts& seen) : seen_(seen) { qApp->installEventFilter(this); }

 private:
  // Returning false lets each event go on to its receiver, so reading does not alter how a dialog
  // behaves.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->inherits("QDialog")) seen_.merge(AllTexts());
    return false;
  }

  Texts& seen_;
};

void ChooseLanguage(RunningApp& app, const QString& name) {
  FormAbout about(app.p_setting_);
  about.show();
  Child<QComboBox>(about, "combobox_select_language").setCurrentText(name);
  QCoreApplication::processEvents();
  // Checked while the About window is still open, so its own texts are covered, and the switch
  // must work before OK is clicked.
  if (name == "日本語") {
    EXPECT_THAT(EnglishAmong(AllTexts()), IsEmpty());
  }
  Child(about, "pushbutton_ok_small").click();
}

TEST(Language, EveryWindowFollowsASwitchEitherWayAndAJapaneseStartShowsTheSame) {
  // The splash has gone for good, and keeps its last status.
  const auto window_texts = [] {
    Texts texts = AllTexts();
    std::erase_if(texts, [](const QString& text) { return text.endsWith("100%"); });
    return texts;
  };
  Texts english;
  Texts japanese;
  {
    RunningApp app(Setting::kAdvancedMode);
    english = window_texts();
    ChooseLanguage(app, "日本語");
    japanese = window_texts();
    EXPECT_THAT(japanese,
                IsSupersetOf({"詳細モード", "キャリブレーション開始", "検証開始", "測定"}));
    ChooseLanguage(app, "English");
    EXPECT_EQ(window_texts(), english);
    // Leaves Japanese as the stored language. The block then ends the first application, and the
    // second one starts in Japanese without being told to.
    ChooseLanguage(app, "日本語");
  }
  RunningApp app(Setting::kAdvancedMode);
  EXPECT_THAT(AllTexts(), Contains("初期化中... 100%"));
  // A start in Japanese and a switch to it must give the same set of texts, so a text translated
  // on just one of the two ways is found here.
  EXPECT_EQ(window_texts(), japanese);
  ChooseLanguage(app, "English");
  EXPECT_EQ(window_texts(), english);
}

TEST(Language, AJapaneseRunShowsNoEnglishFromItsFirstPromptToTheSavedProfile) {
  RunningApp app(Setting::kAdvancedMode, ShippedBench("wide.ini"), StoreJapanese);
  const AdvancedDialogUi& ui = *app.p_advance_dialog_->GetUi();
  ui.combobox_uniformity_correction->setCurrentText("3 x 3");

  Texts seen;
  const auto& progress = Child<QLabel>(*app.p_pattern_dialog_, "label_calibration");
  // Reads the label and not the arguments of the signal, so what is collected is the text as
  // shown. Progress texts replace one another, and a single look at the end would miss the earlier
  // ones.
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::DialogSetProgress,
                   &progress, [&] { seen.insert(progress.text()); });
  const PatchWindowUser patch_user;
  ModalScript user;
  ui.pushbutton_start_calibration->click();
  ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
  EXPECT_THAT(seen, Contains("ガンマデータを書き込み中 "));
  seen.merge(AllTexts());

  // Set up after the run, to catch the dialogs that closing the unsaved result page opens. They
  // are gone again when close returns.
  const DialogReader reader(seen);
  user.Answer(QMessageBox::Yes).ChooseFile("mine");
  app.ResultPage()->close();
  EXPECT_THAT(user.TakeMessages(), testing::SizeIs(2));
  EXPECT_THAT(seen, IsSupersetOf({"はい(&Y)", "破棄", "保存(&S)", "ファイル名(&N):"}));
  EXPECT_THAT(EnglishAmong(seen), IsEmpty());
}

}  // namespace
