/*
 * Shows the result page with sample records and reads back what a user would see: label texts,
 * tabs, curves, scene items and single pixels. Apart from the test of the tab list, a test shapes
 * a record and hands it to Show, which builds a new page for it; the finders then look up widgets
 * by object name and scene items by type. What depends on the size of a tab's view is read only
 * after OpenTab, when the tab has been laid out.
 */
#include "Pellucor/Dialog/Result/FormNewResultPage.h"

#include <gmock/gmock.h>

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using CalibrationEnum::UniformityMode;
using testing::ElementsAre;
using Record = CalibrationRecordTool::CalibrationRecord;

class ResultPage : public testing::Test {
 protected:
  // The page takes its patch set and uniformity mode when it is built, so another record needs
  // another page. A second call destroys the first page, and references obtained from Find end
  // with it.
  void Show(const Record& record) {
    p_page_ = std::make_unique<FormNewResultPage>(record.target.GetVerificationPatternType(),
                                                  record.target.GetUniformityMode());
    p_page_->SetCalibrationRecord(record);
    p_page_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p_page_.get()));
  }

  // The widget has to exist under exactly this object name and with this type.
  template <typename Widget>
  Widget& Find(const char* name) const {
    return *p_page_->findChild<Widget*>(name);
  }

  QString Text(const char* label) const { return Find<QLabel>(label).text(); }

  void OpenTab(const char* tab) const {
    Find<QTabWidget>("tabWidget").setCurrentWidget(&Find<QWidget>(tab));
    // Handles the pending resize and layout events, so that sizes and positions are final when the
    // test reads them.
    QCoreApplication::processEvents();
  }

  // Hidden items are left out, so a count stands for what is drawn. The view lists the topmost
  // item first.
  template <typename Item>
  std::vector<Item*> Items(const char* view) const {
    std::vector<Item*> found;
    for (QGraphicsItem* p_item : Find<QGraphicsView>(view).items()) {
      if (auto* p_typed = dynamic_cast<Item*>(p_item); p_typed && p_item->isVisible()) {
        found.push_back(p_typed);
      }
    }
    return found;
  }

  QList<QtCharts::QAbstractSeries*> Curves() const {
    return Items<QtCharts::QChart>("graphics_view_gamma").at(0)->series();
  }

  std::vector<QString> CurveNames() const {
    std::vector<QString> names;
    for (const auto* p_series : Curves()) names.push_back(p_series->name());
    return names;
  }

  std::unique_ptr<FormNewResultPage> p_page_;
};

Record RecordWithPatchSet(int code) {
  CalibrationTarget target = SampleTarget();
  target.SetVerificationPattern(code);
  return SampleRecord(target);
}

TEST_F(ResultPage, SetsWhatWasMeasuredBesideTheTarget) {
  Record record =
      SampleRecord(SampleTarget(), {.gamma{2.4, 2.4, 2.4}, .luminance = 118.5, .contrast = 1e9});
  // A target triangle whose green lies twice as far from the red-blue side as the display's.
  record.target.user_target_color_space_.green = {0.205, 1.005, -0.21};
  // A target of 0 asks for no particular luminance and is shown as "Native".
  record.target.SetTargetLuminance(0);
  Show(record);

  EXPECT_EQ(Text("label_target_green_xy"), "(0.2050,1.0050)");
  EXPECT_EQ(Text("label_achieved_green_xy"), "(0.3000,0.6000)");
  EXPECT_EQ(Text("label_achieved_white_xy"), "(0.3127,0.3290)");
  EXPECT_EQ(Text("label_target_gamma"), "2.20");
  EXPECT_EQ(Text("label_achieved_gamma"), "2.40");
  EXPECT_EQ(Text("label_target_luminance"), "Native");
  EXPECT_EQ(Text("label_achieved_luminance"), "118.50");
  // Both triangles stand on the same red-blue side, so their areas are in the ratio of their
  // heights: half the height covers 50 %. The last character, the sign after the number, is cut
  // off first.
  EXPECT_NEAR(Text("label_colorspace_coverage").chopped(1).toDouble(), 50.0, 0.01);

  // The record has no panel colour space, like that of a verification.
  const auto red_corner = [this] {
    return Items<QGraphicsPolygonItem>("graphicsview_cie").at(0)->polygon().first();
  };
  EXPECT_EQ(Items<QGraphicsPolygonItem>("graphicsview_cie").size(), 2U);
  EXPECT_EQ(red_corner(), QPointF(271, 225));
  // Red has other coordinates in the Luv diagram, so the corner has to move when the diagram is
  // switched.
  Find<QRadioButton>("radiobutton_Luv").click();
  EXPECT_EQ(red_corner(), QPointF(236, 53));
}

TEST_F(ResultPage, LeavesOutTheTabsThatHaveNothingToShow) {
  const auto tabs = [](int patch_set, UniformityMode mode) {
    // The page is never shown: its constructor alone decides on the tabs.
    const FormNewResultPage page(patch_set, mode);
    const auto* p_tabs = page.findChild<QTabWidget*>();
    std::vector<QString> names;
    for (int tab = 0; tab < p_tabs->count(); ++tab) names.push_back(p_tabs->tabText(tab));
    return names;
  };
  EXPECT_THAT(tabs(0, UniformityMode::Grid3x3),
              ElementsAre("Summary", "Gamma", "Delta E", "Uniformity"));
  EXPECT_THAT(tabs(2, UniformityMode::Off), ElementsAre("Summary", "Delta E"));
}

TEST_F(ResultPage, PagesThroughTheBarsInTheFormulaOfEitherBox) {
  Record record = SampleRecord();
  std::vector<ResultData>& results = record.detail.measurement_data.result;
  // A chart holds 32 bars, so these fill the first one and leave nothing to page to. The 33rd
  // result below opens a second chart.
  results.assign(32, {.delta_e_2000 = 1.0, .delta_e_1994 = 3.0});
  Show(record);
  EXPECT_FALSE(Find<QPushButton>("pushbutton_next_chart").isEnabled());

  results.push_back(
      {.measure_context = {{}, {1, 0, 0}}, .delta_e_2000 = 0.0, .delta_e_1994 = 36.0});
  Show(record);
  OpenTab("tab_delta_e");
  auto& previous = Find<QPushButton>("pushbutton_previous_chart");
  auto& next = Find<QPushButton>("pushbutton_next_chart");
  EXPECT_FALSE(previous.isEnabled());
  next.click();
  EXPECT_TRUE(previous.isEnabled());
  EXPECT_FALSE(next.isEnabled());

  // Samples one pixel where the first bar of the chart stands. It is white while the red patch has
  // a difference of 0 and red once the other formula gives it 36.
  const auto first_bar = [this] {
    auto& view = Find<QGraphicsView>("graphics_view_delta_e");
    return view.grab().toImage().pixelColor(view.mapFromScene(77, 200));
  };
  EXPECT_EQ(first_bar(), Qt::white);
  // Changing one box has to carry over to the other box and to both sets of labels.
  Find<QComboBox>("combobox_deltaE2").setCurrentIndex(1);
  EXPECT_EQ(first_bar(), Qt::red);
  EXPECT_EQ(Find<QComboBox>("combobox_deltaE").currentText(), "Delta-E 1994");
  // The average runs over all 33 results, not just the chart in view: (32 * 3 + 36) / 33 = 4. The
  // two labels are joined, hence "4.004.00".
  EXPECT_EQ(Text("label_average_measured") + Text("label_average_measured2"), "4.004.00");
  EXPECT_EQ(Text("label_maximum_measured") + Text("label_maximum_measured2"), "36.0036.00");
}

TEST_F(ResultPage, DrawsTheRampsThatWereMeasuredAndAreTicked) {
  Show(RecordWithPatchSet(PatternSet::kIec61966));
  EXPECT_THAT(CurveNames(), ElementsAre("Reference Gamma", "White Gamma"));
  EXPECT_TRUE(Find<QCheckBox>("checkbox_red").isHidden());

  Show(RecordWithPatchSet(PatternSet::kRgbGamma));
  // The boxes start ticked, so a click takes the curve away.
  Find<QCheckBox>("checkbox_white").click();
  Find<QCheckBox>("checkbox_green").click();
  EXPECT_THAT(CurveNames(), ElementsAre("Reference Gamma", "Red Gamma", "Blue Gamma"));
}

TEST_F(ResultPage, FitsADicomReferenceToTheRecordsRange) {
  Record record = SampleRecord();
  record.target.SetTargetGamma(ColorSupport::kGammaDicom, 0);
  record.max_luminance = 200;
  record.min_luminance = 2;
  Show(record);

  const auto* p_reference = qobject_cast<QtCharts::QLineSeries*>(Curves().first());
  ASSERT_EQ(p_reference->count(), 256);
  // The curve is relative to the record's maximum: it starts at 2 / 200 = 0.01 and ends at 200 /
  // 200 = 1.
  EXPECT_NEAR(p_reference->at(0).y(), 0.01, 1e-3);
  EXPECT_NEAR(p_reference->at(255).y(), 1.0, 1e-3);
}

TEST_F(ResultPage, SpreadsTheUniformityCellsOverTheViewOnceItsTabIsOpened) {
  Record record = SampleRecord();
  record.target.SetUniformityMode(UniformityMode::Grid7x3);
  UniformityResultData& data = record.detail.measurement_data.uniformity_result;
  for (int cell = 0; cell < 21; ++cell) {
    // The second patch rises by 1 with each cell, from 20 to 40, so a luminance tells which cell a
    // text belongs to.
    data.fogra_measure_data_vector_.push_back({{{{95, 100, 109}}, {{20, 20.0 + cell, 20}}}});
  }
  data.reference_measure_data_ = data.fogra_measure_data_vector_[10];
  Show(record);
  OpenTab("tab_uniformity");

  const auto place_of = [this](const QString& text) {
    for (const auto* p_text : Items<QGraphicsTextItem>("graphicsView_uniformity")) {
      if (p_text->toPlainText() == text) return p_text->pos().toPoint();
    }
    // No cell starts at a negative position, so a missing text fails the comparison.
    return QPoint(-1, -1);
  };
  // The view's frame takes one pixel on each side.
  const QSize area = Find<QGraphicsView>("graphicsView_uniformity").size() - QSize(2, 2);
  ASSERT_GT(area.width(), 600);
  EXPECT_EQ(Find<QGraphicsView>("graphicsView_uniformity").sceneRect().size(), area);
  // Seven columns need six lines between them and three rows need two.
  EXPECT_EQ(Items<QGraphicsLineItem>("graphicsView_uniformity").size(), 6U + 2U);

  Find<QComboBox>("combobox_pattern_uniformity").setCurrentText("Gray");
  // 40 is the reading of cell 20, the last one, which belongs in the last column and row. Cell 10,
  // in the middle of the 21, is the reference and so deviates from itself by 0 %; that text stands
  // 30 below the top of its cell.
  EXPECT_EQ(place_of("40.00 cd/m²"), QPoint(6 * area.width() / 7, 2 * area.height() / 3));
  EXPECT_EQ(place_of("0.00%"), QPoint(3 * area.width() / 7, area.height() / 3 + 30));
}

}  // namespace
